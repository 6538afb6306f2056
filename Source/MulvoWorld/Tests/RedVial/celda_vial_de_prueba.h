#pragma once
// A flat near cell (3, -2) under the origin 0 with a national road crossing it
// from west to east at y = -1,500 km + 0.5 km, for the road cell tests.
#include "RedVial/eje_via.h"
#include "RedVial/ejes_de_prueba.h"
#include "RedVial/red_enlazada.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Urbanismo/red_de_celda.h"
#include "Vegetacion/celdas_de_prueba.h"

#include <cmath>
#include <vector>

namespace mulvo::prueba
{
	inline constexpr int64_t CeldaVialX = 3, CeldaVialY = -2;
	inline constexpr int64_t BordeX = 3031250, BordeY = -1968750; // the first sample

	inline MallaCelda celda_vial_llana(uint8_t Nivel = 0, int64_t X = CeldaVialX, int64_t Y = CeldaVialY)
	{
		return celda_sintetica(X, Y, {0, 0, 0}, Nivel, Nivel == 0 ? 10 : 1, [](int64_t, int64_t) { return 0; },
		                       [](int64_t, int64_t) { return std::uint8_t(0); });
	}

	inline std::vector<EjeVia> ejes_de_la_celda_vial()
	{
		return {escena::prueba::Eje(2500000, -1500000, 4500000, -1500000, 1, 77)};
	}

	// A road input of the given axes as they stand, one piece per axis through Puntos (the
	// axis's two ends when empty) with the fractions growing evenly, and the day's incidents
	// as given: the passes of the dressing see only what the test puts there.
	struct PiezaDePrueba
	{
		PiezaDePrueba(EjeVia E, std::vector<escena::PuntoPlano> P = {}) : Eje(std::move(E)), Puntos(std::move(P)) {}
		EjeVia Eje;
		std::vector<escena::PuntoPlano> Puntos;
	};

	inline RedEnlazada red_sintetica(const std::vector<PiezaDePrueba>& Piezas, int32_t Dia = -1)
	{
		RedEnlazada R;
		R.Dia = Dia;
		for (const PiezaDePrueba& P : Piezas)
		{
			TramoDeCalzada T;
			T.Eje = R.Ejes.size();
			R.Ejes.push_back(P.Eje);
			T.Puntos = P.Puntos;
			if (T.Puntos.empty()) T.Puntos = {{double(P.Eje.X0), double(P.Eje.Y0)}, {double(P.Eje.X1), double(P.Eje.Y1)}};
			double Total = 0;
			for (size_t I = 1; I < T.Puntos.size(); ++I) Total += std::hypot(T.Puntos[I].X - T.Puntos[I - 1].X, T.Puntos[I].Y - T.Puntos[I - 1].Y);
			double Hecho = 0;
			for (size_t I = 0; I < T.Puntos.size(); ++I)
			{
				if (I) Hecho += std::hypot(T.Puntos[I].X - T.Puntos[I - 1].X, T.Puntos[I].Y - T.Puntos[I - 1].Y);
				T.Parametros.push_back(Total > 0 ? Hecho / Total : 0.0);
			}
			T.Semiancho = double(P.Eje.SemiAncho);
			T.Clase = P.Eje.Clase;
			const auto unidad = [](escena::PuntoPlano A, escena::PuntoPlano B) {
				const double L = std::hypot(B.X - A.X, B.Y - A.Y);
				return L > 0 ? escena::PuntoPlano{(B.X - A.X) / L, (B.Y - A.Y) / L} : escena::PuntoPlano{1, 0};
			};
			T.DireccionInicial = unidad(T.Puntos[0], T.Puntos[1]);
			T.DireccionFinal = unidad(T.Puntos[T.Puntos.size() - 2], T.Puntos.back());
			R.Tramos.push_back(std::move(T));
		}
		return R;
	}

	// A marker post at (X, Y, Z) mm facing (DX, DY), built as the dressing builds the posts it keeps:
	// on a straight axis through it, its blocks on its own ground.
	inline escena::HitoDeArista hito_de_prueba(int32_t X, int32_t Y, int32_t Z, double DX, double DY)
	{
		escena::HitoDeArista H;
		H.X = X, H.Y = Y, H.Z = Z, H.DirX = DX, H.DirY = DY;
		escena::TramoDeCalzada Eje;
		Eje.Puntos = {{X - 1000.0, double(Y)}, {X + 1000.0, double(Y)}};
		escena::hitos_de_arista(Eje, 1000, 0, 1000, 0, {X - 1000.0, Y - 1000.0, 2000}, {{X, Y, Z}}, nullptr, H.Bloques);
		return H;
	}
}
