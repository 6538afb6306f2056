/*
 * Works out who is moving on a municipality's streets near a point at a given moment. Nothing is
 * remembered between calls: position, speed and heading come from the time and a hash of zone,
 * place and index, so the same inputs give the same movers. The first pass sends walkers (Clase 0)
 * round occupied plots and notes how far the occupied cells reach along every row and column.
 * coches_por_calles then takes those reaches as streets and appends cars (Clase 1) to the same
 * list.
 */
#include "Aldea/trafico_del_municipio.h"

#include "Edificios/medidas_de_casa.h"
#include "Geo/azar.h"
#include "Municipios/calles.h"
#include "Municipios/cruces_de_calles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Pi = std::numbers::pi_v<float>;

		bool dentro(float X, float Y, float Cx, float Cy, float Radio) { return (X - Cx) * (X - Cx) + (Y - Cy) * (Y - Cy) <= Radio * Radio; }

		// std::fmod keeps the sign of A, so -30 over 100 gives -30; adding B and reducing again
		// gives 70. B must be above zero.
		float modulo(float A, float B) { return std::fmod(std::fmod(A, B) + B, B); }
	}

	double densidad_de_calle(double H)
	{
		if (H < 6) return 0.05;
		if (H < 7) return 0.25;
		if (H < 10) return 0.7;
		if (H < 14) return 1.0;
		if (H < 17) return 0.55;
		if (H < 22) return 1.0;
		return 0.3;
	}

	void trafico_del_municipio(std::vector<MovilDeCalle>& Salida, const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E,
	                           double Hora, double Segundos, float X, float Y, float Radio)
	{
		Salida.clear();
		const double Densidad = densidad_de_calle(Hora);
		const uint64_t T = mezcla64((como_u64(M.ZonaY) * 0xD1B54A32D192ED03ull) ^ (como_u64(M.ZonaX) * 0x9E3779B97F4A7C15ull));
		const float Q = float(std::fmod(Segundos, 100000.0));
		MapaDeCalles Filas, Columnas;
		// Holds the lowest and highest V seen per key: 4, 2, 7 leaves {2, 7}. Gaps between them
		// are not kept.
		const auto anotar = [](MapaDeCalles& Mapa, int64_t Clave, int64_t V) {
			const auto [It, Nuevo] = Mapa.try_emplace(Clave, V, V);
			if (!Nuevo) It->second = {std::min(It->second.first, V), std::max(It->second.second, V)};
		};
		for (size_t I = 0; I < Plan.Solares.size(); ++I)
		{
			const uint8_t Nivel = I < E.Ocupacion.size() ? E.Ocupacion[I] : 0;
			if (Nivel == 0) continue;
			const SolarDelPlan& S = Plan.Solares[I];
			// Noted before the distance test, so a street's length does not depend on the viewer;
			// otherwise cars would jump as X and Y change.
			anotar(Filas, S.Y, S.X);
			anotar(Columnas, S.X, S.Y);
			const float Cx = float(S.X) * 10000.f + 5000.f, Cy = float(S.Y) * 10000.f + 5000.f;
			if (!dentro(Cx, Cy, X, Y, Radio + 10000.f)) continue;
			const int64_t N = std::lround(std::min(double(Nivel) * 2.4, 14.0) * Densidad);
			LimitesDeSolar L;
			limites_de_solar(L, M, S.X, S.Y);
			const float W = L.Oeste - 110.f, Es = L.Este + 110.f, Su = L.Sur - 110.f, No = L.Norte + 110.f;
			const float Ancho = Es - W, Alto = No - Su, P = 2.f * Ancho + 2.f * Alto;
			if (!(P > 0.f)) continue;
			for (int64_t J = 0; J < N; ++J)
			{
				const uint64_t R = mezcla64(T ^ (131ull * I) ^ (40503ull * uint64_t(J)));
				const float V = float(R % 40 + 110);
				const bool Atras = (R >> 7) & 1u;
				const float Pos = modulo(Q * (Atras ? -V : V) + float((R >> 9) % 40000), P);
				MovilDeCalle Mv;
				// Pos unrolls the loop: south side eastward, then east, north and west. With Ancho
				// 4000 and Alto 3000, Pos 5000 lies 1000 up the east side.
				if (Pos < Ancho) { Mv.X = W + Pos; Mv.Y = Su; Mv.Rumbo = 0.f; }
				else if (Pos < Ancho + Alto) { Mv.X = Es; Mv.Y = Su + (Pos - Ancho); Mv.Rumbo = Pi / 2.f; }
				else if (Pos < 2.f * Ancho + Alto) { Mv.X = Es - (Pos - Ancho - Alto); Mv.Y = No; Mv.Rumbo = Pi; }
				else { Mv.X = W; Mv.Y = No - (Pos - 2.f * Ancho - Alto); Mv.Rumbo = -Pi / 2.f; }
				if (Atras) Mv.Rumbo += Pi;
				Mv.Velocidad = V;
				Mv.Clase = 0;
				Mv.Hash = R;
				if (dentro(Mv.X, Mv.Y, X, Y, Radio)) Salida.push_back(Mv);
			}
		}
		coches_por_calles(Salida, M, Filas, true, T, Q, Densidad, X, Y, Radio);
		coches_por_calles(Salida, M, Columnas, false, T, Q, Densidad, X, Y, Radio);
	}

	void coches_por_calles(std::vector<MovilDeCalle>& Salida, const Municipio& M, const MapaDeCalles& Calles, bool Filas, uint64_t T, float Q,
	                       double Densidad, float X, float Y, float Radio)
	{
		const uint8_t Orientacion = Filas ? 0 : 1;
		const uint64_t Sal = Filas ? 5 : 9;
		for (const auto& [K, Extension] : Calles)
		{
			const float C = float(Extension.first) * 10000.f;
			const float L = std::max(float(Extension.second + 1) * 10000.f - C, 10000.f);
			// Six cells give 7.2, which at density 1 rounds to 7 cars; the cap of 8 holds long
			// streets down.
			const int64_t N = std::lround(std::min(double(L) * 0.0001 * 1.2, 8.0) * Densidad);
			for (int64_t I = 0; I < N; ++I)
			{
				const uint64_t R = mezcla64((como_u64(K + 1000) << 8) ^ T ^ 0xC0C4Eull ^ (977ull * uint64_t(I)) ^ Sal);
				const float V = float(R % 300 + 700);
				bool Adelante = ((R >> 5) & 1u) == 0;
				const float G = modulo(Q * V + float((R >> 11) % 100000), L);
				float D = Adelante ? G : L - G;
				const auto pieza = [&](float Dist) { return int64_t(std::floor((C + Dist) * 0.0001f)); };
				MedidasDeCasa Tipo = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, K, Orientacion, pieza(D)));
				if (Tipo.SentidoUnico)
				{
					// The street number alone sets a one-way direction: remainders 0 and 1 run
					// forward, 2 and 3 back, and -3 counts as 1. Turning a car round mirrors its
					// place, so the street type is read again there.
					Adelante = ((K % 4) + 4) % 4 <= 1;
					D = Adelante ? G : L - G;
					Tipo = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, K, Orientacion, pieza(D)));
				}
				if (!Tipo.ConTrafico) continue;
				float Lado = Tipo.SentidoUnico ? 0.f : (float(Tipo.Carriles) - 0.5f) * Tipo.AnchoDeCarril + Tipo.Mediana;
				if (!Adelante) Lado = -Lado;
				MovilDeCalle Mv;
				if (Filas)
				{
					Mv.X = C + D;
					Mv.Y = float(K) * 10000.f + Lado;
					Mv.Rumbo = Adelante ? 0.f : Pi;
				}
				else
				{
					// Minus here and plus for rows puts cars on the same side of their heading in
					// both cases.
					Mv.X = float(K) * 10000.f - Lado;
					Mv.Y = C + D;
					Mv.Rumbo = Adelante ? Pi / 2.f : -Pi / 2.f;
				}
				Mv.Velocidad = V;
				Mv.Clase = 1;
				Mv.Hash = R;
				if (dentro(Mv.X, Mv.Y, X, Y, Radio)) Salida.push_back(Mv);
			}
		}
	}
}
