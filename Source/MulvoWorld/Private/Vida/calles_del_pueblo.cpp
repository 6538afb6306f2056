#include "Vida/calles_del_pueblo.h"

#include "RedVial/eje_via.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t SemiAnchoDeCalle = 2500;

		ObraDeCalle obra_de(const SegmentoDeCalle& S, uint8_t Acceso)
		{
			ObraDeCalle O;
			O.X0 = S.X0, O.Y0 = S.Y0, O.X1 = S.X1, O.Y1 = S.Y1;
			O.Anchos[0] = O.Anchos[1] = S.SemiAncho;
			O.Acceso = Acceso;
			return O;
		}
	}

	CallesDelPueblo colocar_objetos_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, const int64_t Entrada[2], uint8_t Bandera,
		const std::vector<PlantillaDeCalle>& Plantillas, const std::vector<EjeVia>& Ejes)
	{
		(void)Bandera, (void)Ejes;
		CallesDelPueblo C;
		if (Sitios.empty()) return C;
		const auto Plaza = std::find_if(Sitios.begin(), Sitios.end(), [](const SitioDelPueblo& S) { return S.Clase == 4; });
		const SitioDelPueblo& Destino = Plaza != Sitios.end() ? *Plaza : Sitios.front();
		SegmentoDeCalle Mayor{Entrada[0], Entrada[1], Destino.Puerta.X, Destino.Puerta.Y, SemiAnchoDeCalle};
		C.Tramos.push_back(Mayor);
		C.Obras.push_back(obra_de(Mayor, 0));
		for (const PlantillaDeCalle& P : Plantillas)
		{
			C.Tramos.push_back(P.Segmento);
			C.Obras.push_back(obra_de(P.Segmento, 0));
		}
		return C;
	}

	void enlazar_con_la_red(CallesDelPueblo& Calles, const std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios)
	{
		if (Calles.Tramos.empty()) return;
		const double Px = double(Calles.Tramos.front().X0), Py = double(Calles.Tramos.front().Y0);
		double Mejor = std::numeric_limits<double>::infinity(), Fx = 0, Fy = 0;
		for (const EjeVia& E : Ejes)
		{
			if (E.Clase == 8) continue;
			const double Ax = double(E.X0), Ay = double(E.Y0), Dx = double(E.X1) - Ax, Dy = double(E.Y1) - Ay;
			const double L2 = Dx * Dx + Dy * Dy;
			const double T = L2 > 0 ? std::clamp(((Px - Ax) * Dx + (Py - Ay) * Dy) / L2, 0.0, 1.0) : 0.0;
			const double Qx = Ax + Dx * T, Qy = Ay + Dy * T, D = (Px - Qx) * (Px - Qx) + (Py - Qy) * (Py - Qy);
			if (D < Mejor) Mejor = D, Fx = Qx, Fy = Qy;
		}
		if (!std::isfinite(Mejor)) return;
		const int64_t A[2] = {int64_t(Px), int64_t(Py)}, B[2] = {std::llround(Fx), std::llround(Fy)};
		for (const SitioDelPueblo& S : Sitios)
			if (S.Edificio && S.CruzaSegmento(A, B, 0.0)) return;
		const SegmentoDeCalle Enlace{B[0], B[1], A[0], A[1], SemiAnchoDeCalle};
		Calles.Tramos.push_back(Enlace);
		Calles.Obras.push_back(obra_de(Enlace, 1));
	}

	bool acceso_marcado_a_la_red(const CallesDelPueblo& Calles, const std::vector<EjeVia>& Ejes, EjeVia& Acceso)
	{
		const auto Enlace = std::find_if(Calles.Obras.rbegin(), Calles.Obras.rend(), [](const ObraDeCalle& O) { return O.Acceso != 0; });
		if (Enlace == Calles.Obras.rend()) return false;
		const double Px = double(Enlace->X0), Py = double(Enlace->Y0);
		const EjeVia* Mejor = nullptr;
		double MejorD = 0, Fx = 0, Fy = 0, Fz = 0;
		for (const EjeVia& E : Ejes)
		{
			if (E.Clase < 0 || E.Clase > 3) continue;
			const double Ax = double(E.X0), Ay = double(E.Y0), Dx = double(E.X1) - Ax, Dy = double(E.Y1) - Ay;
			const double L2 = Dx * Dx + Dy * Dy;
			const double T = L2 > 0 ? std::clamp(((Px - Ax) * Dx + (Py - Ay) * Dy) / L2, 0.0, 1.0) : 0.0;
			const double Qx = Ax + Dx * T, Qy = Ay + Dy * T, D = (Px - Qx) * (Px - Qx) + (Py - Qy) * (Py - Qy);
			if (Mejor && D >= MejorD) continue;
			Mejor = &E, MejorD = D, Fx = Qx, Fy = Qy;
			Fz = double(E.Z0) + double(E.Z1 - E.Z0) * T;
		}
		if (!Mejor) return false;
		Acceso = EjeVia();
		Acceso.X0 = std::llround(Fx), Acceso.Y0 = std::llround(Fy);
		Acceso.X1 = Enlace->X1, Acceso.Y1 = Enlace->Y1;
		Acceso.Z0 = Acceso.Z1 = std::llround(Fz);
		Acceso.SemiAncho = (Enlace->Anchos[0] + Enlace->Anchos[1]) / 2;
		Acceso.Clase = 3;
		Acceso.Clave = ~uint64_t(0);
		return true;
	}

	std::vector<EjeVia> ejes_de_las_obras(const std::vector<ObraDeCalle>& Obras)
	{
		std::vector<EjeVia> R;
		for (const ObraDeCalle& O : Obras)
		{
			EjeVia E;
			E.X0 = O.X0, E.Y0 = O.Y0, E.X1 = O.X1, E.Y1 = O.Y1;
			E.SemiAncho = (O.Anchos[0] + O.Anchos[1]) / 2;
			E.Clase = 3;
			R.push_back(E);
		}
		return R;
	}

	int32_t calles_terminadas(const std::vector<ObraDeCalle>& Obras, int32_t Dia, double Hora)
	{
		int32_t N = 0;
		const double Hoy = std::clamp(Hora * 0.1 - 0.8, 0.0, 1.0);
		for (const ObraDeCalle& O : Obras)
		{
			if (O.DiasDeTrabajo <= 0)
			{
				++N;
				continue;
			}
			double Hechos = 0;
			for (int32_t D = O.DiaDeInicio; D <= Dia && Hechos < O.DiasDeTrabajo; ++D)
			{
				const int32_t Semana = ((D % 7) + 7) % 7;
				if (Semana == 5 || Semana == 6) continue;
				Hechos += D == Dia ? Hoy : 1.0;
			}
			N += Hechos / double(O.DiasDeTrabajo) >= 1.0;
		}
		return N;
	}
}
