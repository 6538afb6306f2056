#pragma once
// The dressing of one street piece: asphalt strips, road paint, kerbs and
// medians, trees, bollards, tram rails and the parking bays with their cars.
#include "Edificios/medidas_de_casa.h"
#include "Geo/vectores.h"
#include "Municipios/calles.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// The dresser of one span (Desde..Hasta along) of a street piece.
	struct ConstructorDePintura
	{
		geo::MallaGeo& Pintura;   // flat marks, the type-0 surface; the asphalt when no asphalt mesh is given
		geo::MallaGeo& Solidos;   // kerbs, medians, barriers, trees, bollards, rails, poles
		geo::MallaGeo& Asfalto;   // textured asphalt (the paint mesh when none is given)
		const MuestreoDelSuelo& Suelo;
		int64_t LineaDeCalle = 0;
		uint8_t Orientacion = 0;
		int64_t Manzana = 0;
		uint8_t PavimentarNegativa = 0;
		uint8_t PavimentarPositiva = 0;
		uint8_t Cerca = 0;
		std::vector<CorteDeCalle> Cortes;
		uint8_t AparcamientoRegulado = 0;
		uint64_t SemillaDeAparcamiento = 0;
		int32_t Dia = 0;
		float Desde = 0, Hasta = 0;
		float CoordenadaDeLinea = 0;  // street line x 10,000
		float FactorDePaso = 1;       // 1 with near detail, 10 without

		// The town-frame point of (along, across) and the ground under it.
		geo::Vector2f Punto(float A, float C) const;
		float Altura(float A, float C) const;
		// A box over the along range A0..A1 and the across range C0..C1, from Z0 to Z1.
		void CajaEnCalle(float A0, float A1, float C0, float C1, float Z0, float Z1, const geo::ColorLineal& Color) const;

		void Bordillo(float C0, float C1, float Alto, const geo::ColorLineal& Color) const;
		void Arboles(float C, CuentasDeCalles& Cuentas) const;
		void Flechas(float C, int32_t Sentido, CuentasDeCalles& Cuentas) const;
		void Linea(float C, float Trazo, float Hueco, CuentasDeCalles& Cuentas) const;
		void PasoDeCebra(float En, int32_t Sentido, float MedioAncho, CuentasDeCalles& Cuentas) const;
	};

	// The stations along Desde..Hasta of a strip over the ground: every 500 x the step factor and Hasta;
	// given lines across (C values), only those where the ground under one of them leaves the straight
	// line between the stations kept by more than ToleranciaDeTramosSobreElSuelo.
	std::vector<float> estaciones_de_franja(const ConstructorDePintura& P, float Desde, float Hasta, const std::vector<float>& Lineas);
	// A strip laid over the ground from Desde to Hasta along and C0 to C1 across, Elevacion
	// above it: a quad between each two stations, each corner on the ground. Into the asphalt
	// mesh it is white with world-tiled texture coordinates, its stations those of its two edges
	// (or the given ones); into the paint mesh it carries the colour, a quad every step.
	void franja_sobre_el_terreno(const ConstructorDePintura& P, float Desde, float Hasta, float C0, float C1, const geo::ColorLineal& Color,
	                             float Elevacion, bool EnElAsfalto, const std::vector<float>* Estaciones = nullptr);
	// The asphalt of Desde..Hasta on the halves of the piece that are paved.
	void franjas_a_los_lados(const ConstructorDePintura& P, float Desde, float Hasta, float MedioAncho);

	// The paint job of one street piece.
	struct TramoDePintura
	{
		geo::MallaGeo& Pintura;
		geo::MallaGeo& Solidos;
		const MuestreoDelSuelo& Suelo;
		const CalleDeManzana& Calle;
		MedidasDeCasa Perfil;
		float Mediana = 0;
		float& InicioDeManzana;
		float& FinDeManzana;
		CuentasDeCalles& Cuentas;
		std::vector<CocheAparcado>* Coches = nullptr;

		// Dresses Desde..Hasta by the piece's type and detail.
		void Pintar(float Desde, float Hasta, bool ManzanaEntera, bool CebraAlPrincipio, bool CebraAlFinal);
	};
}
