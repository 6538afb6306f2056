#pragma once
// The outer shape and the livery of an aircraft, chosen by its type key; the
// geometry model, the cockpits and the passenger cabins are built from them.
//
// Lengths in metres, angles in degrees; fractions are of the fuselage length
// measured from the nose unless a field says otherwise.
#include "Geo/vectores.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct DisposicionDeCabina
	{
		double LongitudDeCabina = 0;
		double FraccionDeMorro = 0;
		double FraccionDeCola = 0;
		int32_t Filas = 0;
		double PasoDeFilas = 0;
		uint8_t Avioneta = 0; // small aircraft: the first row sits nearer the nose
	};

	// The x of each seat row, from XReferencia aft; no row stands beyond 1 - 0.85 x the
	// tail fraction of the cabin, and a cabin without length has none.
	std::vector<double> filas_de_asientos(const DisposicionDeCabina& Cabina, double XReferencia);
}

namespace mulvo::escena::aviacion
{
	enum class MontajeDeMotores : uint8_t { Ninguno = 0, HeliceEnElMorro = 1, HelicesEnLasAlas = 2, ReactoresBajoLasAlas = 3, ReactoresEnLaCola = 4 };

	struct FormaDeAvion
	{
		double LongitudFuselaje = 8; // corrected by the model build until the model has the type's length
		double AnchoFuselaje = 1.1;
		double AltoFuselaje = 1.3;
		double FraccionDeMorro = 0.18;
		double FraccionDeCola = 0.4;
		double SubidaDeCola = 0.35; // the tail end's centre rises by this x height / 2
		uint8_t ColocacionDeAla = 0; // 0 high, 1 mid, 2 low wing
		double FraccionDeAla = 0.3;  // nose to wing-root leading edge
		double Envergadura = 11;
		double CuerdaRaiz = 1.6;
		double CuerdaPunta = 1.1;
		double FlechaAla = 0;
		double DiedroAla = 1.5;
		double EspesorAla = 0.12;
		double InicioAlerones = 0.62; // of the half-span; the ailerons end at 0.96
		double FinFlaps = 0.58;       // of the half-span; the flaps start at the fuselage side
		uint8_t Montantes = 0;
		uint8_t Cola = 0; // 0 stabiliser on the fuselage, 1 T-tail, 2 cruciform
		double EnvergaduraEstabilizador = 3.4;
		double CuerdaRaizEstabilizador = 1.2;
		double CuerdaPuntaEstabilizador = 0.8;
		double FlechaEstabilizador = 5;
		double AlturaDeriva = 1.5;
		double CuerdaRaizDeriva = 1.4;
		double CuerdaPuntaDeriva = 0.7;
		double FlechaDeriva = 35;
		MontajeDeMotores Motores = MontajeDeMotores::HeliceEnElMorro;
		int32_t NumMotores = 1; // placed alternately left and right, the first on the left
		int32_t Palas = 2;
		double DiametroDeHelice = 1.9; // or a jet nacelle's reference diameter
		double LongitudGondola = 1.8;
		double PosicionGondola = 0; // of the half-span
		int32_t Ventanillas = 2;    // per side
		double PasoDeVentanillas = 0.9;
		uint8_t CabinaLigera = 1; // canopy glazing; 0 an airliner windscreen

		// The fields under the model builder's and the cockpits' names.
		double anchura_maxima() const { return AnchoFuselaje; }
		double altura_maxima() const { return AltoFuselaje; }
		double fraccion_de_morro() const { return FraccionDeMorro; }
		double fraccion_de_cola() const { return FraccionDeCola; }
		int32_t posicion_del_ala() const { return ColocacionDeAla; }
		double fraccion_de_cabina() const { return FraccionDeAla; }
		uint8_t cabina_de_avioneta() const { return CabinaLigera; }

		bool operator==(const FormaDeAvion&) const = default;
	};

	// Base: upper fuselage, wings, stabiliser, nacelles, struts; Franja: cheat line and
	// spinners; Deriva: fin and rudder; Panza: the fuselage's underside.
	struct ColoresDeAvion
	{
		geo::ColorLineal Base;
		geo::ColorLineal Franja;
		geo::ColorLineal Deriva;
		geo::ColorLineal Panza;
	};

	// The row of the type with that key (same length and bytes); any other key, the empty
	// one too, gives the default shape.
	FormaDeAvion forma_de_avion(std::string_view Clave);
	// Chosen the same way; the defaults are a red cheat line on white.
	ColoresDeAvion colores_de_avion(std::string_view Clave);
	// Relative size of the fuselage section at fraction t from the nose: 0.04 at the tip,
	// 1 in the cylindrical middle, 0.18 at the tail end. The nose wins where the nose and
	// tail sections overlap.
	double perfil_de_fuselaje(const FormaDeAvion& Forma, double T);
	// The x of each side window's centre, front to back, for a nose at X0 (metres): one by each
	// seat row of the fuselage's cabin, the first 2.5 m behind the nose section (0.3 m under a
	// light canopy), then one each window pitch, none past 1 - 0.85 x the tail fraction.
	std::vector<double> ventanillas_de_fuselaje(const FormaDeAvion& Forma, double X0);
}
