/*
 * Works out what line signals show, finds where a railway crosses the roads, and builds the meshes
 * for both. Signal aspects come from the occupied stretches of line and go to malla_de_senal as a
 * number from 0 to 3. For crossings, enlaces_de_cruce turns road stretches into straight links,
 * cruces_con_enlaces intersects them with the railway's polyline, and the resulting records feed
 * two meshes: the standing equipment, and the lamps and barrier arms that change with Activo. Both
 * meshes take their positions from esquinas, so the moving parts land on the fixed ones.
 */
#include "Ferrocarril/senales_y_pasos.h"
#include "Ferrocarril/enlaces_de_cruce.h"

#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Serves both signal types, which need sentido and posicion. Signals of one direction must
		// come in order of travel: rising when sentido is nonzero, falling when it is zero, since
		// each block runs to the next signal of that direction in the list. With signals at 0,
		// 1000, 2000 and 3000, a length of 4000 and a train at 3200 to 3300, the aspects are 3, 2,
		// 1, 0.
		template <class Senal>
		std::vector<uint8_t> aspectos_de(const std::vector<Senal>& Senales, double Longitud, const std::vector<std::pair<double, double>>& Ocupados)
		{
			std::vector<uint8_t> Aspectos(Senales.size(), 3);
			for (const uint8_t Sentido : {uint8_t(1), uint8_t(0)})
			{
				std::vector<size_t> Indices;
				for (size_t I = 0; I < Senales.size(); ++I)
					if ((Senales[I].sentido != 0) == (Sentido != 0)) Indices.push_back(I);
				std::vector<bool> Ocupado(Indices.size(), false);
				for (size_t K = 0; K < Indices.size(); ++K)
				{
					const double A = Senales[Indices[K]].posicion;
					// The last signal has no successor, so its block reaches the end of the line
					// in its direction.
					const double B = K + 1 < Indices.size() ? Senales[Indices[K + 1]].posicion : (Sentido ? Longitud : 0.0);
					const double Bajo = std::min(A, B), Alto = std::max(A, B);
					// Both limits count as inside, so a train standing exactly at a signal
					// occupies the blocks on both sides of it.
					for (const auto& [Inicio, Fin] : Ocupados)
						if (Bajo <= Fin && Alto >= Inicio) Ocupado[K] = true;
				}
				// A second pass, because an aspect depends on the two blocks ahead and their
				// occupation has to be known first. The nearest occupied block wins.
				for (size_t K = 0; K < Indices.size(); ++K)
				{
					uint8_t& A = Aspectos[Indices[K]];
					if (Ocupado[K]) A = 0;
					else if (K + 1 < Indices.size() && Ocupado[K + 1]) A = 1;
					else if (K + 2 < Indices.size() && Ocupado[K + 2]) A = 2;
				}
			}
			return Aspectos;
		}
	}

	std::vector<uint8_t> aspectos_de_senales(const std::vector<ferrovia::SenalDeLinea>& Senales, double Longitud,
		const std::vector<std::pair<double, double>>& Ocupados)
	{
		return aspectos_de(Senales, Longitud, Ocupados);
	}

	std::vector<uint8_t> aspectos_de_senales(const std::vector<ferrovia::SenalDeMarcha>& Senales, double Longitud,
		const std::vector<std::pair<double, double>>& Ocupados)
	{
		return aspectos_de(Senales, Longitud, Ocupados);
	}
}

namespace mulvo::escena::ferrovia
{
	namespace
	{
		// An upright box of the given sides centred on (x, y), from z0 to z1.
		void poste(geo::MallaGeo& M, float X, float Y, float AnchoX, float AnchoY, float Z0, float Z1, const geo::ColorLineal& C)
		{
			M.Caja({X - AnchoX / 2, Y - AnchoY / 2, Z0}, {X + AnchoX / 2, Y + AnchoY / 2, Z1}, C);
		}

		// The two opposite corners where the crossing's equipment stands, cm from the origin.
		std::array<geo::Vector2f, 2> esquinas(const CruceConCarretera& C, double OrigenX, double OrigenY)
		{
			const double X = (C.x - OrigenX) * 0.1, Y = (C.y - OrigenY) * 0.1;
			std::array<geo::Vector2f, 2> E;
			for (int32_t I = 0; I < 2; ++I)
			{
				const double s = I == 0 ? -1.0 : 1.0;
				// Each corner is 600 along the road and 480 to its side, mirrored by s. For a road
				// heading (1, 0) they fall at (600, 480) and (-600, -480) from the crossing.
				E[size_t(I)] = {float(X + s * (-600.0 * C.carretera_x + 480.0 * C.carretera_y)), float(Y + s * (-600.0 * C.carretera_y - 480.0 * C.carretera_x))};
			}
			return E;
		}
	}

	void malla_de_senal(geo::MallaGeo& M, float x, float y, float Base, float lx, float ly, float ax, float ay, bool Luminosa, uint8_t Aspecto)
	{
		const float X = x + 260.f * lx + 8.f * ax, Y = y + 260.f * ly + 8.f * ay;
		if (Luminosa)
		{
			const geo::ColorLineal Apagada = geo::color_lineal(30, 30, 30);
			// Aspect 2 lights green and yellow together; the other three light one lamp.
			const bool Verde = Aspecto == 2 || Aspecto == 3, Roja = Aspecto == 0, Amarilla = Aspecto == 1 || Aspecto == 2;
			poste(M, X, Y, 18, 18, Base + 486.f, Base + 504.f, Verde ? geo::color_lineal(40, 255, 110) : Apagada);
			poste(M, X, Y, 18, 18, Base + 446.f, Base + 464.f, Roja ? geo::color_lineal(255, 30, 20) : Apagada);
			poste(M, X, Y, 18, 18, Base + 406.f, Base + 424.f, Amarilla ? geo::color_lineal(255, 190, 20) : Apagada);
			return;
		}
		// Without lamps just two positions exist: the arm, 90 long, lies level for aspect 0 and
		// has its tip raised by 60 for the rest.
		const bool Alzado = Aspecto != 0;
		M.Cilindro({X, Y, Base + 600.f}, {X - 90.f * ay, Y + 90.f * ax, Base + 600.f + (Alzado ? 60.f : 0.f)}, 9.f, 9.f,
			Alzado ? geo::color_lineal(200, 40, 30) : geo::color_lineal(255, 30, 20), 4);
	}

	void malla_de_barreras(geo::MallaGeo& M, const CruceConCarretera& C, uint8_t Equipo, bool Activo, double OrigenX, double OrigenY, float Base)
	{
		// A crossing with just a sign has nothing that changes with Activo, so it adds no geometry
		// here.
		if (Equipo == PasoConCartel) return;
		const geo::ColorLineal Luz = Activo ? geo::color_lineal(255, 40, 30) : geo::color_lineal(70, 20, 20);
		const geo::ColorLineal Rojo = geo::color_lineal(220, 30, 30), Blanco = geo::color_lineal(240, 240, 240);
		const auto Esquinas = esquinas(C, OrigenX, OrigenY);
		for (int32_t I = 0; I < 2; ++I)
		{
			const geo::Vector2f P = Esquinas[size_t(I)];
			const float s = I == 0 ? -1.f : 1.f;
			for (const float Dx : {-14.f, 14.f}) poste(M, P.X + Dx, P.Y, 16, 20, Base + 212.f, Base + 228.f, Luz);
			if (Equipo != PasoConBarreras) continue;
			for (int32_t K = 0; K < 7; ++K)
			{
				const geo::ColorLineal& Color = K % 2 == 0 ? Rojo : Blanco;
				if (Activo)
				{
					// Lowered, the seven pieces are centred from 30 to 330 out from the post, and
					// s turns them back over the road. Raised, they stack from 120 to 470,
					// starting where the barrier's base box in malla_de_paso_a_nivel ends.
					const float D = 30.f + 50.f * float(K);
					poste(M, P.X + s * D * float(-C.carretera_y), P.Y + s * D * float(C.carretera_x), 50, 50, Base + 95.f, Base + 105.f, Color);
				}
				else
					M.Caja({P.X + 18.f, P.Y - 5.f, Base + 120.f + 50.f * float(K)}, {P.X + 28.f, P.Y + 5.f, Base + 170.f + 50.f * float(K)}, Color);
			}
		}
	}

	void malla_de_paso_a_nivel(MallaMunicipio& Malla, const CruceConCarretera& C, uint8_t Equipo, double OrigenX, double OrigenY, float Base)
	{
		geo::MallaGeo& M = Malla.Cerca;
		MallaMunicipio::Rectangulo(M, float((C.x - OrigenX) * 0.1), float((C.y - OrigenY) * 0.1), float(C.carretera_x), float(C.carretera_y), 450.f,
			380.f, Base + 30.f, Base + 64.f, geo::color_lineal(70, 70, 72));
		const geo::ColorLineal Blanco = geo::color_lineal(236, 236, 236);
		for (const geo::Vector2f P : esquinas(C, OrigenX, OrigenY))
		{
			poste(M, P.X, P.Y, 12, 12, Base, Base + 300.f, Blanco);
			if (Equipo == PasoConCartel)
			{
				poste(M, P.X, P.Y, 100, 6, Base + 230.f, Base + 260.f, Blanco);
				// The red panel is narrower and lower but 2 cm deeper than the white one, so it
				// shows on both faces with a white border.
				poste(M, P.X, P.Y, 92, 8, Base + 238.f, Base + 252.f, geo::color_lineal(200, 30, 30));
				continue;
			}
			poste(M, P.X, P.Y, 60, 16, Base + 200.f, Base + 240.f, geo::color_lineal(20, 20, 20));
			if (Equipo == PasoConBarreras) poste(M, P.X, P.Y, 50, 50, Base, Base + 120.f, geo::color_lineal(240, 200, 40));
		}
	}

	std::vector<EnlaceDeCruce> enlaces_de_cruce(const std::vector<TramoDeCarretera>& Tramos, bool Principales)
	{
		std::vector<EnlaceDeCruce> Usados;
		for (const TramoDeCarretera& T : Tramos)
		{
			// Class 0 is always main; class 1 is main if either end reaches 47000. A stretch thus
			// falls in exactly one of the two groups, and calling with true and then false covers
			// the list without repeats.
			const bool Principal = T.Clase == 0 ||
				(T.Clase == 1 && (aptitud_de_asentamiento(T.X0, T.Y0) >= 47000 || aptitud_de_asentamiento(T.X1, T.Y1) >= 47000));
			if (Principal != Principales) continue;
			// A link runs between the centres of its two settlements' km squares, as the roads are laid.
			const EnlaceDeCruce E{double(T.X0) * 1e6 + 5e5, double(T.Y0) * 1e6 + 5e5, double(T.X1) * 1e6 + 5e5, double(T.Y1) * 1e6 + 5e5, T.Clase};
			if (std::hypot(E.X1 - E.X0, E.Y1 - E.Y0) >= 1.0) Usados.push_back(E);
		}
		return Usados;
	}

	// Coordinates are in millimetres. Crossings closer than 300 m to either end of the railway, or
	// closer than Holgura to either end of the link, are dropped. The distances are summed over
	// the whole polyline beforehand, so the window skips segments without shifting those limits.
	std::vector<CruceConCarretera> cruces_con_enlaces(const std::vector<PuntoPlano>& P, const std::vector<EnlaceDeCruce>& Usados, double Holgura,
		const std::optional<VentanaDeCruces>& Ventana)
	{
		std::vector<CruceConCarretera> Cruces;
		if (P.size() < 2) return Cruces;
		std::vector<double> Acumulado(P.size(), 0.0);
		for (size_t I = 1; I < P.size(); ++I) Acumulado[I] = Acumulado[I - 1] + std::hypot(P[I].X - P[I - 1].X, P[I].Y - P[I - 1].Y);
		const double Total = Acumulado.back();

		for (size_t I = 0; I + 1 < P.size(); ++I)
		{
			const double Ax = P[I].X, Ay = P[I].Y, Dx = P[I + 1].X - Ax, Dy = P[I + 1].Y - Ay;
			const double Largo = std::hypot(Dx, Dy);
			if (Largo < 1.0) continue;
			if (Ventana && (std::max(Ax, Ax + Dx) < Ventana->X0 || std::min(Ax, Ax + Dx) > Ventana->X1 || std::max(Ay, Ay + Dy) < Ventana->Y0 ||
							   std::min(Ay, Ay + Dy) > Ventana->Y1))
				continue;
			for (const EnlaceDeCruce& E : Usados)
			{
				if (std::max(E.X0, E.X1) < std::min(Ax, Ax + Dx) || std::min(E.X0, E.X1) > std::max(Ax, Ax + Dx) ||
					std::max(E.Y0, E.Y1) < std::min(Ay, Ay + Dy) || std::min(E.Y0, E.Y1) > std::max(Ay, Ay + Dy))
					continue;
				const double Ex = E.X1 - E.X0, Ey = E.Y1 - E.Y0, LargoDelEnlace = std::hypot(Ex, Ey);
				const double Cruz = Dx * Ey - Dy * Ex;
				// Cruz is the product of both lengths and the sine of the angle between them, so
				// this compares the sine with 1e-9 and avoids dividing by almost zero for parallel
				// lines.
				if (std::abs(Cruz) < Largo * 1e-9 * LargoDelEnlace) continue;
				const double Qx = E.X0 - Ax, Qy = E.Y0 - Ay;
				// T and U are the fractions along the railway segment and the link. For a segment
				// (0, 0) to (10, 0) and a link (5, -5) to (5, 5), Cruz is 100 and both come out as
				// 0.5.
				const double T = (Qx * Ey - Qy * Ex) / Cruz, U = (Qx * Dy - Qy * Dx) / Cruz;
				if (T < 0.0 || T > 1.0 || U < 0.0 || U > 1.0) continue;
				const double S = Acumulado[I] + T * Largo;
				if (S < 300000.0 || Total - S < 300000.0) continue;
				if (U * LargoDelEnlace < Holgura || (1.0 - U) * LargoDelEnlace < Holgura) continue;
				CruceConCarretera C;
				C.x = Ax + T * Dx, C.y = Ay + T * Dy;
				C.via_x = Dx / Largo, C.via_y = Dy / Largo;
				C.carretera_x = Ex / LargoDelEnlace, C.carretera_y = Ey / LargoDelEnlace;
				C.clase = E.Clase;
				// The key comes from the position rounded to the metre. A crossing right on a
				// vertex is found in both adjoining segments, and the equal key keeps just the
				// first.
				C.clave = splitmix64(uint64_t(std::llround(C.x / 1000.0)) ^ (uint64_t(std::llround(C.y / 1000.0)) << 24));
				if (std::none_of(Cruces.begin(), Cruces.end(), [&](const CruceConCarretera& O) { return O.clave == C.clave; })) Cruces.push_back(C);
			}
		}
		return Cruces;
	}

	std::vector<CruceConCarretera> cruces_con_carreteras(const std::vector<PuntoPlano>& P, const std::vector<TramoDeCarretera>& Tramos,
		bool Principales, double Holgura)
	{
		if (P.size() < 2) return {};
		return cruces_con_enlaces(P, enlaces_de_cruce(Tramos, Principales), Holgura);
	}
}
