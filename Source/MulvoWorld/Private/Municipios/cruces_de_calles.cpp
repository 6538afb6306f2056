/*
 * Decides which signals stand at a street crossing, and finds the usable limits of a plot and the
 * position of the town hall. Everything starts from the street type of each block, which gives
 * both the street's width and its rank. Crossings first classify their four arms and only then
 * place signals, since an arm's signal depends on the ranks of both streets. Plot positions here
 * are mesh units relative to the town's node, and only the town hall is returned in map units.
 */
#include "Municipios/cruces_de_calles.h"

#include "Edificios/medidas_de_casa.h"
#include "Municipios/calles.h"
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Municipios/vecinas_de_calle.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Manzana = 10000.f;

		// Rank of a street type at a crossing; the pedestrian street has none.
		int32_t rango_de_calle(uint8_t Tipo)
		{
			switch (Tipo)
			{
			case 1: case 2: return 1;
			case 3: return 2;
			case 4: case 6: return 3;
			case 5: return 4;
			case 7: return 5;
			default: return -1;
			}
		}

		float medio_ancho(const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Bloque)
		{
			return medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, Linea, Orientacion, Bloque)).MedioAnchoDeCalle;
		}

		struct SitioEnBrazo
		{
			float CX = 0, CY = 0;  // the corner
			float Retranqueo = 0;  // back from the corner along the arm
			float Lado = 0;        // out from the arm's axis
		};

		// A stop, give-way or light on the arm's right, facing the traffic that comes in.
		void senal_en_brazo(std::vector<SenalDeCruce>& Senales, const SitioEnBrazo& S, const BrazoDeCruce& Brazo, uint8_t Tipo, int32_t Fase)
		{
			const float DX = Brazo.DirX, DY = Brazo.DirY;
			Senales.push_back({Tipo, S.CX - S.Retranqueo * DX - S.Lado * DY, S.CY - S.Retranqueo * DY + S.Lado * DX, -DX, -DY, Fase, 0.f});
		}
	}

	void senales_de_cruce(std::vector<SenalDeCruce>& Senales, const Municipio& M, int64_t A, int64_t B, const PiezaDeCalleExiste& Existe)
	{
		// Each arm is the block next to the corner on one street, with its direction pointing into
		// the crossing. The first is the block before B on line A, travelled towards increasing y.
		const BrazoDeCruce Brazos[4] = {
			{1, A, B - 1, 0.f, 1.f},
			{1, A, B, 0.f, -1.f},
			{0, B, A - 1, 1.f, 0.f},
			{0, B, A, -1.f, 0.f},
		};
		bool Presente[4] = {};
		bool Entrante[4] = {};
		uint8_t Tipos[4] = {};
		int32_t Rango[2] = {-1, -1}; // by orientation: x street, y street
		for (int32_t I = 0; I < 4; ++I)
		{
			const BrazoDeCruce& Br = Brazos[I];
			// Arms without a street piece keep type 0 and are skipped in both loops; Presente
			// tells them apart from a real street of type 0.
			Presente[I] = Existe(Br.Linea, Br.Orientacion, Br.Manzana);
			if (!Presente[I]) continue;
			const uint8_t T = tipo_de_casa_en_calle(M, Br.Linea, Br.Orientacion, Br.Manzana);
			Tipos[I] = T;
			bool Entra = T != 0;
			if (T == 2)
			{
				// One-way direction goes by pairs of lines: remainders 0 and 1 run forward, 2 and
				// 3 backward. Adding 4 keeps negative lines in range, so line -1 gives 3 and runs
				// backward. The arm brings traffic in only if that matches its own direction.
				const float S = ((Br.Linea % 4) + 4) % 4 <= 1 ? 1.f : -1.f;
				Entra = S * (Br.Orientacion == 1 ? Br.DirY : Br.DirX) > 0.f;
			}
			Entrante[I] = Entra;
			if (Entra) Rango[Br.Orientacion] = std::max(Rango[Br.Orientacion], rango_de_calle(T));
		}
		const bool Semaforos = Rango[0] >= 2 && Rango[1] >= 2;
		// On a tie, orientation 1 gives way. Ranks {3, 1} also make it the minor street, and {1,
		// 3} make it orientation 0.
		const uint8_t Menor = Rango[0] >= Rango[1] ? 1 : 0;
		const int32_t RangoMayor = std::max(Rango[0], Rango[1]);

		for (int32_t I = 0; I < 4; ++I)
		{
			if (!Presente[I]) continue;
			const BrazoDeCruce& Br = Brazos[I];
			SitioEnBrazo S;
			S.CX = float(A) * Manzana;
			S.CY = float(B) * Manzana;
			S.Retranqueo = medida_mayor_entre_vecinas(M, Br.Linea, Br.Orientacion, Br.Orientacion == 1 ? B : A) + 900.f;
			S.Lado = medidas_de_tipo_de_casa(Tipos[I]).MedioAnchoDeCalle + 110.f;
			const auto placa = [&](uint8_t Tipo)
			{
				Senales.push_back({Tipo, S.CX - S.Retranqueo * Br.DirX + S.Lado * Br.DirY, S.CY - S.Retranqueo * Br.DirY - S.Lado * Br.DirX,
					Br.DirX, Br.DirY, 0, 0.f});
			};
			if (Tipos[I] == 0) placa(4);
			else if (Tipos[I] == 2)
			{
				// On a one-way street, the arm that leads out gets neither plate nor signal.
				if (!Entrante[I]) continue;
				placa(3);
			}
			// Priority only matters when both streets bring ranked traffic in.
			if (!Entrante[I] || Rango[0] < 0 || Rango[1] < 0) continue;
			// With lights, every entering arm gets one and the two streets get different phases.
			// Otherwise only the minor street is signed: ranks {3, 1} give type 0, ranks {1, 1}
			// type 1.
			if (Semaforos) senal_en_brazo(Senales, S, Br, 2, Br.Orientacion == 0 ? 1 : 0);
			else if (Br.Orientacion == Menor) senal_en_brazo(Senales, S, Br, RangoMayor < 3 ? 1 : 0, 0);
		}
	}

	// Each side is drawn in by half the width of its own street plus 220. Half widths of 500 all
	// round leave 10000 - 2 * 720 = 8560 on each axis.
	void limites_de_solar(LimitesDeSolar& L, const Municipio& M, int64_t A, int64_t B)
	{
		const float X = float(A) * Manzana, Y = float(B) * Manzana;
		L.Oeste = X + medio_ancho(M, A, 1, B) + 220.f;
		L.Este = X + Manzana - medio_ancho(M, A + 1, 1, B) - 220.f;
		L.Sur = Y + medio_ancho(M, B, 0, A) + 220.f;
		L.Norte = Y + Manzana - medio_ancho(M, B + 1, 0, A) - 220.f;
	}

	std::optional<PuntoPlano> sitio_del_ayuntamiento(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E)
	{
		// Equal sizes make the index valid for UsoDeParcela; Ocupacion is checked separately in
		// the loop.
		if (E.UsoDeParcela.size() != Plan.Solares.size()) return std::nullopt;
		for (size_t I = 0; I < Plan.Solares.size(); ++I)
		{
			if (E.UsoDeParcela[I] != UsoAyuntamiento || I >= E.Ocupacion.size() || E.Ocupacion[I] == 0) continue;
			LimitesDeSolar L;
			limites_de_solar(L, M, Plan.Solares[I].X, Plan.Solares[I].Y);
			// The first occupied town hall plot wins. The point lies 27.5 % of the way from west
			// to east and 2050 below the north limit; the factor 10 turns mesh units into map
			// units.
			return PuntoPlano{double(M.NodoX) * 1000000.0 + (double(L.Oeste) + 0.275 * double(L.Este - L.Oeste)) * 10.0,
				double(M.NodoY) * 1000000.0 + (double(L.Norte) - 2050.0) * 10.0};
		}
		return std::nullopt;
	}
}
