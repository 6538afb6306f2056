/*
 * Keeps the goods a player has in hand and in Existencias, and gives the figures for carrying,
 * throwing and placing them. The hand holds one kind at a time, as the pair ManoCosa and
 * ManoCantidad, and the methods here read it through CosaEnLaMano, which treats an invalid pair as
 * empty. Moving goods must keep the total: what leaves the hand is added to Existencias, and the
 * reverse.
 */
#include "Jugador/mano_y_mochila.h"

#include "Jugador/vida_del_jugador.h"
#include "Modelos/cargas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	int32_t capacidad_de_mano(uint8_t Cosa) { return Cosa >= 1 && Cosa <= 5 ? capacidad_de_carga(Cosa) : 0; }

	double kg_por_unidad(uint8_t Cosa) { return peso_de_carga(Cosa, 1); }

	double litros_por_unidad(uint8_t Cosa)
	{
		const FichaDeCarga F = ficha_de_carga(Cosa);
		// Dividing by 1000 turns cubic centimetres into litres: 50 x 40 x 10 gives 20.
		return F.Largo * F.Ancho * F.Alto / 1000.0;
	}

	std::string texto_de_carga(uint8_t Cosa, int32_t Cantidad)
	{
		const FichaDeCarga F = ficha_de_carga(Cosa);
		char B[96];
		const std::string_view N = Cantidad == 1 ? F.Singular : F.Plural;
		// A string_view need not end in a null, so its length is passed with it.
		std::snprintf(B, sizeof B, "%d %.*s", int(Cantidad), int(N.size()), N.data());
		return B;
	}

	const char* material_de_carga(uint8_t Cosa)
	{
		static const char* const M[6] = {"", "madera", "chapa de cinc", "piedra", "mimbre", "esparto"};
		return Cosa <= 5 ? M[Cosa] : "";
	}

	// Full charge is reached after 0.8 seconds; 0.4 seconds gives 0.5.
	double carga_del_lanzamiento(double Segundos) { return std::clamp(Segundos * 1.25, 0.0, 1.0); }

	double velocidad_de_lanzamiento(double Kg, double Carga)
	{
		// Up to 1.28 kg there is no loss of speed. At 5 kg the factor is about 0.51, so a full
		// throw drops from 12 to about 6.1. Zero weight must not reach the division.
		const double Factor = Kg > 0.0 ? std::min(1.0, 1.6 * std::sqrt(0.5 / Kg)) : 1.0;
		return Factor * (3.0 + 9.0 * std::clamp(Carga, 0.0, 1.0));
	}

	Colocacion veredicto_de_colocacion(bool bGolpe, double DistanciaCm, double PendienteGrados, bool bOcupado)
	{
		// The first obstacle found is the one reported. Exactly 300 cm and exactly 30 degrees
		// still pass.
		if (!bGolpe) return Colocacion::SinSuelo;
		if (DistanciaCm * DistanciaCm > 90000.0) return Colocacion::Lejos;
		if (PendienteGrados > 30.0) return Colocacion::Empinado;
		if (bOcupado) return Colocacion::Ocupado;
		return Colocacion::Cabe;
	}

	const char* texto_de_colocacion(Colocacion V)
	{
		switch (V)
		{
		case Colocacion::SinSuelo: return "no hay suelo";
		case Colocacion::Lejos: return "demasiado lejos";
		case Colocacion::Empinado: return "demasiado empinado: rodaria";
		case Colocacion::Ocupado: return "no cabe: hay algo";
		case Colocacion::Cabe: return "cabe";
		}
		return "";
	}
}

using namespace mulvo::escena;

void quitar_entradas_vacias(std::vector<Hoyo>& Hoyos)
{
	// An entry stays while either its depth or its count of Espuertas is above zero.
	std::erase_if(Hoyos, [](const Hoyo& H) { return H.Profundidad <= 0 && H.Espuertas <= 0; });
}

CosaYCantidad VidaDelJugador::CosaEnLaMano() const
{
	if (ManoCosa < 1 || ManoCosa > 5 || ManoCantidad <= 0) return {};
	return {ManoCosa, ManoCantidad};
}

int32_t VidaDelJugador::ExistenciasDe(uint8_t Cosa) const
{
	const int32_t I = indice_de_existencia(Cosa);
	return I < 0 ? 0 : Existencias[I];
}

int32_t VidaDelJugador::Cantidad(uint8_t Cosa) const
{
	if (indice_de_existencia(Cosa) < 0) return 0;
	const CosaYCantidad M = CosaEnLaMano();
	return ExistenciasDe(Cosa) + (M.Cosa == Cosa ? M.Cantidad : 0);
}

void VidaDelJugador::GuardarLoDeLaMano()
{
	const CosaYCantidad M = CosaEnLaMano();
	// The goods are added to the stock before the hand is cleared. No weight or volume limit is
	// applied here.
	if (M.Cosa != 0) Existencias[indice_de_existencia(M.Cosa)] += M.Cantidad;
	VaciarLaMano();
}

void VidaDelJugador::CogerEnLaMano(uint8_t Cosa, int32_t N)
{
	if (indice_de_existencia(Cosa) < 0 || N <= 0) return;
	if (CosaEnLaMano().Cosa != Cosa) GuardarLoDeLaMano();
	const int32_t Llevadas = CosaEnLaMano().Cantidad;
	// Whatever the hand cannot take goes to the stock. With room for 3, 2 in hand and 4 more
	// picked up, 1 goes to the hand and 3 to the stock.
	const int32_t Cogidas = std::min(N, std::max(capacidad_de_mano(Cosa) - Llevadas, 0));
	if (Llevadas + Cogidas > 0) ManoCosa = Cosa, ManoCantidad = Llevadas + Cogidas;
	else VaciarLaMano();
	Existencias[indice_de_existencia(Cosa)] += N - Cogidas;
}

bool VidaDelJugador::SacarALaMano(uint8_t Cosa)
{
	const int32_t I = indice_de_existencia(Cosa);
	if (I < 0) return false;
	int32_t Llevadas = 0;
	// The stock is checked before the current load is put away, so a failed request leaves the
	// hand as it was.
	if (CosaEnLaMano().Cosa == Cosa) Llevadas = ManoCantidad;
	else if (Existencias[I] < 1) return false;
	else GuardarLoDeLaMano();
	const int32_t Movidas = std::max(std::min(capacidad_de_mano(Cosa) - Llevadas, Existencias[I]), 0);
	Existencias[I] -= Movidas;
	if (Llevadas + Movidas > 0) ManoCosa = Cosa, ManoCantidad = Llevadas + Movidas;
	return CosaEnLaMano().Cosa == Cosa;
}

PesoYVolumen VidaDelJugador::PesoYVolumenDeMochila() const
{
	PesoYVolumen P;
	for (uint8_t Cosa = 1; Cosa <= 5; ++Cosa)
	{
		const int32_t N = std::max(ExistenciasDe(Cosa), 0);
		P.Kg += N * kg_por_unidad(Cosa);
		P.Litros += N * litros_por_unidad(Cosa);
	}
	return P;
}

int32_t VidaDelJugador::CabenEnLaMochila(PesoYVolumen Carga, uint8_t Cosa)
{
	if (indice_de_existencia(Cosa) < 0) return 0;
	constexpr double Mucho = 1.0e9;
	const double Kg = kg_por_unidad(Cosa), L = litros_por_unidad(Cosa);
	// The small addend keeps a quotient such as 2.9999999999 from being floored to 2. A load
	// already over the limit gives a negative number, which ends as 0.
	const double PorPeso = Kg > 0.0 ? std::floor((KgDeMochila - Carga.Kg) / Kg + 0.000000001) : Mucho;
	const double PorVolumen = L > 0.0 ? std::floor((LitrosDeMochila - Carga.Litros) / L + 0.000000001) : Mucho;
	return int32_t(std::max(0.0, std::min({PorPeso, PorVolumen, Mucho})));
}

void VidaDelJugador::GuardarYSacar(uint8_t Cosa)
{
	if (Cosa != 0)
	{
		SacarALaMano(Cosa);
		return;
	}
	const CosaYCantidad M = CosaEnLaMano();
	if (M.Cosa == 0) return;
	// Only what fits by weight and volume is stored; the rest stays in the hand.
	const int32_t Caben = std::min(CabenEnLaMochila(PesoYVolumenDeMochila(), M.Cosa), M.Cantidad);
	Existencias[indice_de_existencia(M.Cosa)] += Caben;
	ManoCantidad -= Caben;
	if (ManoCantidad <= 0) VaciarLaMano();
}
