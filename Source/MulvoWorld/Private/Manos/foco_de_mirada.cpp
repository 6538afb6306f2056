/*
 * Holds small independent rules for what the player looks at, holds and feels, from aiming angles
 * and door keys to the selection wheel. They keep no state: results depend on the arguments, and
 * the wheel's pointer belongs to the caller.
 */
#include "Manos/foco_de_mirada.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	double radio_de_candidato(const FBox& Caja) { return std::clamp(Caja.GetSize().Size() * 0.5, 25.0, 150.0); }

	double angulo_de_mirada(uint8_t EstiloDeMando, bool bAyudaAlApuntar)
	{
		return (EstiloDeMando == 0 ? 6.0 : 10.0) * (bAyudaAlApuntar ? 2.0 : 1.0);
	}

	bool tiene_llave_de(int32_t NumeroDeCasa, bool bLlaveDeCasa, uint32_t LlavesVecinas)
	{
		if (NumeroDeCasa <= 0) return bLlaveDeCasa;
		// House 3 tests bit 2. The limit of 32 keeps the shift within the width of the mask.
		return NumeroDeCasa <= 32 && (LlavesVecinas >> (NumeroDeCasa - 1) & 1u) != 0;
	}

	std::string_view verbo_de_mantener(const MantenerSobreFoco& F)
	{
		if (!F.HayFoco || F.EsAsiento || F.Sentado) return {};
		std::string_view Verbo;
		switch (F.Tipo)
		{
			case TipoDeFoco::Vecino: Verbo = "saludar"; break;
			case TipoDeFoco::Puerta: Verbo = F.PuertaConLlave ? "entreabrir" : "llamar al timbre"; break;
			case TipoDeFoco::Coche: Verbo = "abrir el maletero"; break;
			case TipoDeFoco::Cosa: Verbo = "ver ficha"; break;
			case TipoDeFoco::Cartel: break;
		}
		// A ladder overrides the verb chosen above, and a fallen one offers none; a load over 14
		// kg comes next.
		if (F.HayEscalera) return F.EscaleraCaida ? std::string_view() : std::string_view("recoger la escalera");
		if (F.HayBulto && F.KgDelBulto > 14.0) Verbo = "arrastrar";
		return Verbo;
	}

	// Rounds first, then halves and drops the remainder: 1000 gives 2.72, then 3, then 1.
	int32_t caballos_de(double Vatios) { return int32_t(std::floor(Vatios * 0.0027192386 + 0.5)) / 2; }

	int32_t consejo_que_toca(uint32_t Vistos, const bool (&Condiciones)[8])
	{
		for (int32_t I = 0; I < 8; ++I)
			if (Condiciones[I] && !(Vistos >> I & 1u)) return I;
		return -1;
	}

	PulsoDeVibracion pulso_de_vibracion(uint8_t Tipo)
	{
		static constexpr PulsoDeVibracion Pulsos[] = {
			{0.35f, 0.6f, 0.15f}, // a kick
			{0.6f, 0.2f, 0.2f},   // landing from a fall
			{0.1f, 0.4f, 0.12f},  // a throw
			{0.3f, 0.1f, 0.15f},  // the load turns heavy
			{1.0f, 0.5f, 0.45f},  // a bad fall
		};
		return Tipo < std::size(Pulsos) ? Pulsos[Tipo] : PulsoDeVibracion{};
	}

	double velocidad_de_patada(double Kg) { return Kg > 0.0 ? std::min(30.0 / Kg, 7.0) : 0.0; }

	FVector pie_de_escalera(const FVector& Posicion, const FVector& Delante, double Longitud)
	{
		return Posicion - Delante * (0.134 * Longitud + 45.0) - FVector(0, 0, 0.5 * Longitud);
	}

	void mover_puntero_de_rueda(double (&Puntero)[2], double DX, double DY, int32_t& Seleccion)
	{
		Puntero[0] += DX, Puntero[1] += DY;
		double L = std::hypot(Puntero[0], Puntero[1]);
		if (L > 4.0) Puntero[0] *= 4.0 / L, Puntero[1] *= 4.0 / L, L = 4.0;
		// Too near the centre for a clear direction, so the earlier selection stays.
		if (L < 0.6) return;
		// X comes first, so the angle starts at +Y and grows towards +X.
		double A = std::atan2(Puntero[0], Puntero[1]);
		if (A < 0.0) A += 2.0 * 3.14159265358979323846;
		// Sectors are 60 degrees wide and centred on their direction: 45 degrees gives 1, and 350
		// gives 6, which wraps to 0.
		Seleccion = int32_t(std::floor(A / (3.14159265358979323846 / 3.0) + 0.5)) % 6;
	}
}
