/*
 * Finds where things can stand in and around a town and which ground they occupy.
 * sitio_de_instalacion picks one side of the town for a large installation, and
 * claros_de_instalacion turns that rectangle into a row of clearings.
 * puntos_de_calle_del_municipio gathers those clearings with the ones for streets, plots and the
 * bypass road, while sitios_en_anillos searches rings around a point for free places. Plan cells
 * are 10000 local units wide; the clearings use units ten times finer, so a cell is 100000 and a
 * node 1000000.
 */
#include "Municipios/sitios_del_municipio.h"

#include "Edificios/medidas_de_casa.h"
#include "Municipios/capas_del_plan.h"
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Plantas/plantas_de_celda.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Pi = std::numbers::pi;

		double distancia_a_segmento(double PX, double PY, const SegmentoEnMm& S)
		{
			const double DX = S.X1 - S.X0, DY = S.Y1 - S.Y0, L2 = DX * DX + DY * DY;
			double T = 0;
			// A segment of zero length keeps T at 0 and is measured as a point, which avoids
			// dividing by zero.
			if (L2 > 0) T = std::clamp(((PX - S.X0) * DX + (PY - S.Y0) * DY) / L2, 0.0, 1.0);
			return std::hypot(PX - (S.X0 + T * DX), PY - (S.Y0 + T * DY));
		}
	}

	void sitio_de_instalacion(SitioDeInstalacion& Sitio, const PlanMunicipal& Plan, const MuestreoDelSuelo& Suelo)
	{
		Sitio = SitioDeInstalacion{};
		if (Plan.Solares.empty()) return;
		// Starting from 0 keeps the origin cell inside the extent even when no plot lies there.
		int64_t MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
		for (const SolarDelPlan& S : Plan.Solares)
		{
			MinX = std::min<int64_t>(MinX, S.X), MaxX = std::max<int64_t>(MaxX, S.X);
			MinY = std::min<int64_t>(MinY, S.Y), MaxY = std::max<int64_t>(MaxY, S.Y);
		}
		// Centre and outward direction for each side. With MaxX = 3 the town ends at 40000 and the
		// centre is at 50000; half the length of 19000 reaches back to 40500, leaving 500 clear.
		const float Centros[4][4] = {
			{float(MaxX * 10000 + 20000), 5000.f, 1.f, 0.f},
			{5000.f, float(MaxY * 10000 + 20000), 0.f, 1.f},
			{float((MinX - 1) * 10000), 5000.f, -1.f, 0.f},
			{5000.f, float((MinY - 1) * 10000), 0.f, -1.f},
		};
		bool Hay = false;
		double Mejor = 0;
		for (int32_t I = 0; I < 4; ++I)
		{
			// Smallest angle between this side and any road exit. The remainder wraps the
			// difference round the circle, so an exit at 6.2 rad is only 0.08 from side 0, and
			// that side is dropped for being under 0.35.
			double Holgura = Pi;
			for (const SalidaDeCarretera& S : Plan.Salidas)
				Holgura = std::min(Holgura, std::abs(std::remainder(S.Angulo - I * Pi / 2, 2 * Pi)));
			if (Holgura < 0.35) continue;
			const float CX = Centros[I][0], CY = Centros[I][1], AX = Centros[I][2], AY = Centros[I][3];
			double Puntuacion;
			if (Suelo)
			{
				float Bajo = 0, Alto = 0;
				bool Primero = true;
				// Nine heights over the corners, edge middles and centre of the rectangle; a
				// spread above 600 rules the side out, and otherwise the flattest side wins.
				for (const float A : {-0.5f, 0.f, 0.5f})
					for (const float B : {-0.5f, 0.f, 0.5f})
					{
						const float H = Suelo(CX + A * 19000.f * AX + B * 8400.f * AY, CY + A * 19000.f * AY - B * 8400.f * AX);
						Bajo = Primero ? H : std::min(Bajo, H), Alto = Primero ? H : std::max(Alto, H);
						Primero = false;
					}
				if (Alto - Bajo > 600.f) continue;
				Puntuacion = double(Alto - Bajo);
			}
			else Puntuacion = -Holgura;
			// The small margin leaves ties with the earlier side, so rounding noise does not
			// change the choice.
			if (!Hay || Puntuacion < Mejor - 1e-9)
			{
				Hay = true, Mejor = Puntuacion;
				Sitio = SitioDeInstalacion{CX, CY, AX, AY, 19000.f, 8400.f, 1};
			}
		}
	}

	void claros_de_instalacion(std::vector<Claro>& Salida, const Municipio& M, const SitioDeInstalacion& Sitio)
	{
		if (!Sitio.Encontrado) return;
		const double Mi = std::min(Sitio.Largo, Sitio.Ancho);
		// For 19000 by 8400 this gives 3 clearings, centred at -5300, 3100 and 11500 along the
		// axis. Each reaches half the short side plus a margin of 2000 in the finer units.
		const int64_t Cuantos = std::max<int64_t>(1, int64_t(std::ceil(Sitio.Largo / Mi)));
		for (int64_t I = 0; I < Cuantos; ++I)
		{
			const double D = (double(I) + 0.5) * Mi - Sitio.Largo / 2.0;
			Salida.push_back({M.NodoX * 1000000 + int64_t((Sitio.CX + D * Sitio.EjeX) * 10.0),
			                  M.NodoY * 1000000 + int64_t((Sitio.CY + D * Sitio.EjeY) * 10.0), int64_t(Mi * 5) + 2000});
		}
	}

	void puntos_de_calle_del_municipio(std::vector<Claro>& Salida, const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E,
	                                   const MuestreoDelSuelo& Suelo)
	{
		const size_t N = Plan.Solares.size();
		std::vector<uint8_t> EnObra(N, 0);
		for (const ObraMunicipal& O : E.Obras)
			if (O.Parcela >= 0 && size_t(O.Parcela) < N) EnObra[size_t(O.Parcela)] = 1;
		// H is the outermost occupied ring plus one. Fixed plots within it get points along their
		// streets; the rest get a single central point, and only if occupied, under works or in
		// state 2 or 3.
		int64_t H = 0;
		for (size_t I = 0; I < N && I < E.Ocupacion.size(); ++I)
			if (E.Ocupacion[I] != 0) H = std::max<int64_t>(H, std::max(std::abs(int64_t(Plan.Solares[I].X)), std::abs(int64_t(Plan.Solares[I].Y))) + 1);
		const int64_t BaseX = M.NodoX * 10, BaseY = M.NodoY * 10;
		const SolaresALaVista Vista = solares_a_la_vista(Plan, E);

		for (size_t I = 0; I < N; ++I)
		{
			const SolarDelPlan& S = Plan.Solares[I];
			if (S.Fija != 0 && std::max(std::abs(int64_t(S.X)), std::abs(int64_t(S.Y))) <= H)
			{
				if (!Vista.Vistos.count({S.X, S.Y})) continue;
				struct Calle { int64_t Linea; uint8_t O; int64_t Bloque; };
				const Calle Calles[4] = {{S.X, 1, S.Y}, {S.X + 1, 1, S.Y}, {S.Y, 0, S.X}, {S.Y + 1, 0, S.X}};
				for (const Calle& C : Calles)
				{
					const int64_t R = int64_t(medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, C.Linea, C.O, C.Bloque)).MedioAnchoDeCalle * 10.f + 2200.f);
					// Runs past the end and clamps, so the far corner is always covered: R = 30000
					// gives 0, 30000, 60000, 90000 and 100000. The minimum step of 1 keeps the
					// loop moving.
					for (int64_t Paso = 0; Paso <= 100000 + R; Paso += std::max<int64_t>(R, 1))
					{
						const int64_t A = std::min<int64_t>(Paso, 100000);
						if (C.O == 1) Salida.push_back({(BaseX + C.Linea) * 100000, (BaseY + C.Bloque) * 100000 + A, R});
						else Salida.push_back({(BaseX + C.Bloque) * 100000 + A, (BaseY + C.Linea) * 100000, R});
					}
				}
				continue;
			}
			const uint8_t Estado = I < E.EstadoDeParcela.size() ? E.EstadoDeParcela[I] : 0;
			if ((I < E.Ocupacion.size() && E.Ocupacion[I] != 0) || EnObra[I] || Estado == 2 || Estado == 3)
				Salida.push_back({(BaseX + S.X) * 100000 + 50000, (BaseY + S.Y) * 100000 + 50000, 50000});
		}

		SitioDeInstalacion Sitio;
		sitio_de_instalacion(Sitio, Plan, Suelo);
		if (E.Poblacion >= 300) claros_de_instalacion(Salida, M, Sitio);

		const VarianteDeCarretera& V = E.Variante;
		if (V.Fase == 2 || V.Fase == 3)
		{
			double Arco = V.AnguloFinal - V.AnguloInicial;
			if (Arco < 0) Arco -= 2 * Pi * std::floor(Arco / (2 * Pi)); // raised by whole turns, in one step
			// About one point per 10000 of arc and at least two stretches, both ends included.
			// Points stay under 15000 apart, so neighbours reaching 8000 overlap.
			const int64_t Cuantos = std::max<int64_t>(2, int64_t(Arco * V.Radio * 0.0001));
			for (int64_t I = 0; I <= Cuantos; ++I)
			{
				const double A = V.AnguloInicial + Arco * double(I) / double(Cuantos);
				Salida.push_back({M.NodoX * 1000000 + int64_t(V.Radio * std::cos(A)), M.NodoY * 1000000 + int64_t(V.Radio * std::sin(A)), 8000});
			}
		}
	}

	void sitios_en_anillos(std::vector<PuntoEnMm>& Salida, const PuntoEnMm& Centro, const std::vector<RectanguloEnMm>& Rectangulos,
	                       const std::vector<SegmentoEnMm>& Segmentos, uint64_t Cuantos, int64_t RadioMaximo)
	{
		// Half the diagonal of a 40000 by 25000 footprint, about 23585, so the clearance holds
		// however the footprint is turned.
		const double T = std::hypot(40000.0, 25000.0) / 2.0;
		const int64_t Medio = int64_t(T) + 5000;
		// Entries already in Salida count towards Cuantos and also keep new points at a distance.
		for (int64_t D = 120000; D <= RadioMaximo && Salida.size() < Cuantos; D += 20000)
			for (int32_t I = 0; I < 24 && Salida.size() < Cuantos; ++I)
			{
				// 24 places per ring, 15 degrees apart; every other ring is turned by half a step
				// so that places do not line up radially.
				const double A = I * 0.2618 + ((D / 20000) % 2 != 0 ? 0.1309 : 0.0);
				const PuntoEnMm P{Centro.X + int64_t(double(D) * std::cos(A)), Centro.Y + int64_t(double(D) * std::sin(A))};
				bool Libre = true;
				for (const RectanguloEnMm& R : Rectangulos)
					if (R.XMin <= P.X + Medio && R.XMax >= P.X - Medio && R.YMin <= P.Y + Medio && R.YMax >= P.Y - Medio) { Libre = false; break; }
				for (size_t K = 0; Libre && K < Segmentos.size(); ++K)
					if (distancia_a_segmento(double(P.X), double(P.Y), Segmentos[K]) <= T + 15000) Libre = false;
				for (size_t K = 0; Libre && K < Salida.size(); ++K)
					if (std::hypot(double(P.X - Salida[K].X), double(P.Y - Salida[K].Y)) <= 2.2 * T) Libre = false;
				if (Libre) Salida.push_back(P);
			}
	}
}
