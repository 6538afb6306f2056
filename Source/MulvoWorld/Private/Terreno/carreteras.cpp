/*
 * Generates the regional road links between settlement sites, one site per zone of 32 km. Each
 * node tries its east and north links, and both diagonals when either is missing; a block gathers
 * the links of the nine nodes around it. The tests on a finished link work from its end kilometres
 * alone.
 */
#include "Terreno/carreteras.h"

#include "Terreno/viabilidad.h"
#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <map>

namespace mulvo::escena
{
	namespace
	{
		// The settlement sites asked for while one block's links are made.
		class Sitios
		{
		public:
			// References stay valid while other sites are added, because map nodes do not move.
			// Tramo depends on this, since it holds two of them at once.
			const SitioDePoblacion& De(int64_t ZX, int64_t ZY)
			{
				const auto Llave = std::make_pair(ZX, ZY);
				auto It = Hechos.find(Llave);
				if (It == Hechos.end()) It = Hechos.emplace(Llave, sitio_de_poblacion(ZX, ZY)).first;
				return It->second;
			}

		private:
			std::map<std::pair<int64_t, int64_t>, SitioDePoblacion> Hechos;
		};

		std::optional<TramoDeCarretera> Tramo(Sitios& S, int64_t ZX0, int64_t ZY0, int64_t ZX1, int64_t ZY1)
		{
			return tramo_entre_sitios(S.De(ZX0, ZY0), S.De(ZX1, ZY1), altura_de_nodo);
		}

		// The four directions tried contain no opposite pair, so no link is produced twice from
		// its two ends.
		void DelNodo(Sitios& S, int64_t ZX, int64_t ZY, std::vector<TramoDeCarretera>& Salida)
		{
			const std::optional<TramoDeCarretera> Este = Tramo(S, ZX, ZY, ZX + 1, ZY);
			const std::optional<TramoDeCarretera> Norte = Tramo(S, ZX, ZY, ZX, ZY + 1);
			if (Este) Salida.push_back(*Este);
			if (Norte) Salida.push_back(*Norte);
			if (Este && Norte) return;
			// A gap in the grid is bridged by the diagonals.
			if (const auto D = Tramo(S, ZX, ZY, ZX + 1, ZY + 1)) Salida.push_back(*D);
			if (const auto D = Tramo(S, ZX, ZY, ZX + 1, ZY - 1)) Salida.push_back(*D);
		}
	}

	bool trazado_viable(int64_t X0, int64_t Y0, int64_t X1, int64_t Y1, int64_t Pendiente)
	{
		return trazado_viable_sobre(altura_de_nodo, X0, Y0, X1, Y1, Pendiente);
	}

	std::optional<TramoDeCarretera> tramo_entre_nodos(int64_t ZX0, int64_t ZY0, int64_t ZX1, int64_t ZY1)
	{
		Sitios S;
		return Tramo(S, ZX0, ZY0, ZX1, ZY1);
	}

	std::vector<TramoDeCarretera> carreteras_del_nodo(int64_t ZX, int64_t ZY)
	{
		Sitios S;
		std::vector<TramoDeCarretera> Salida;
		DelNodo(S, ZX, ZY, Salida);
		return Salida;
	}

	std::vector<TramoDeCarretera> carreteras_del_bloque(int64_t SX, int64_t SY)
	{
		// The centre of the 62.5 m sample, in mm, to km, to zone.
		const auto Zona = [](int64_t S) { return div_piso(div_piso(62500 * S + 31250, 1000000), 32); };
		const int64_t BX = Zona(SX), BY = Zona(SY);
		Sitios S;
		std::vector<TramoDeCarretera> Salida;
		for (int64_t ZX = BX - 1; ZX <= BX + 1; ++ZX)
			for (int64_t ZY = BY - 1; ZY <= BY + 1; ++ZY) DelNodo(S, ZX, ZY, Salida);
		return Salida;
	}

	// Clips the centre line against the square enlarged by Ensanche, one axis at a time. Ends sit
	// at the middle of their kilometre, so X0 = 3 means 3500000 mm.
	bool TramoDeCarretera::CruzaCuadrado(double X, double Y, double MedioLado, double Ensanche) const
	{
		const double H = MedioLado + Ensanche;
		const double A[2] = {double(X0) * 1e6 + 500000.0, double(Y0) * 1e6 + 500000.0};
		const double B[2] = {double(X1) * 1e6 + 500000.0, double(Y1) * 1e6 + 500000.0};
		const double C[2] = {X, Y};
		double T0 = 0.0, T1 = 1.0;
		for (int K = 0; K < 2; ++K)
		{
			const double D = B[K] - A[K], Lo = C[K] - H, Hi = C[K] + H;
			if (D == 0.0)
			{
				if (A[K] < Lo || A[K] > Hi) return false;
				continue;
			}
			double E = (Lo - A[K]) / D, S = (Hi - A[K]) / D;
			// A link running towards lower coordinates meets the high side first, so entry and
			// exit are swapped.
			if (E > S) std::swap(E, S);
			T0 = std::max(T0, E);
			T1 = std::min(T1, S);
			if (T0 > T1) return false;
		}
		return true;
	}

	bool TramoDeCarretera::NacionalDeGranCiudad() const
	{
		if (Clase != 1) return false;
		// One end of top rank is enough.
		return std::max(rango_de_puntuacion(aptitud_de_asentamiento(X1, Y1)), rango_de_puntuacion(aptitud_de_asentamiento(X0, Y0))) == 3;
	}
}
