/*
 * Builds the region's bus and urban lines and gives the small texts, speeds and departure checks
 * used with them. Routes are lists of points in millimetres, and the length is measured once a
 * route is complete. Lines between towns and urban lines are appended to the shared result, with
 * the keys of their ends added in the same step, so both lists must stay matched by index. The
 * line of the player's stop is returned on its own instead, and may be absent.
 */
#include "Ferrocarril/lineas_de_la_comarca.h"

#include "Ferrocarril/red_ferroviaria.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		PuntoPlano centro_de(const Municipio& M) { return {double(M.NodoX) * 1e6, double(M.NodoY) * 1e6}; }

		// The point of segment AB closest to P.
		PuntoPlano mas_cercano_en(PuntoPlano A, PuntoPlano B, PuntoPlano P)
		{
			const PuntoPlano D = B - A;
			const double L2 = punto_escalar(D, D);
			// A segment of zero length has no direction to project on, so its start is the answer;
			// this also avoids dividing by zero.
			if (!(L2 > 0.0)) return A;
			return A + D * std::clamp(punto_escalar(P - A, D) / L2, 0.0, 1.0);
		}

		double distancia(PuntoPlano A, PuntoPlano B) { return std::hypot(A.X - B.X, A.Y - B.Y); }
	}

	double longitud_en_km(const std::vector<PuntoPlano>& Trazado)
	{
		double L = 0.0;
		for (size_t I = 1; I < Trazado.size(); ++I) L += distancia(Trazado[I - 1], Trazado[I]);
		return L * 1e-6;
	}

	std::optional<LineaDeTransporte> linea_del_pueblo(const ParadaDeLaComarca& P, const std::string& Lugar, const Municipio& M,
		const std::vector<TramoDeCarretera>& Carreteras, const RadioDeMunicipio& Radio)
	{
		const PuntoPlano Centro = centro_de(M);
		// The limit is 15 km, written so that a distance that is not a number is refused too.
		if (!(distancia(P.Punto, Centro) < 15000000.0)) return std::nullopt;
		LineaDeTransporte L;
		L.Id = clave_de_municipio(M) ^ 0x9e3u;
		L.Tipo = 0;
		L.NombreDeOrigen = Lugar;
		L.NombreDeDestino = M.Nombre;
		L.DelPueblo = 1;
		L.servicio_garantizado = 1;
		L.en_servicio = 1;
		L.servicios = 1;
		// Out in front of the stop, then along the street toward the town's side.
		const PuntoPlano A = P.Punto + P.Frente * 5500.0;
		const double Lado = punto_escalar(P.Derecha, Centro - P.Punto) >= 0.0 ? 1.0 : -1.0;
		// The route begins 5.5 m in front of the stop and runs 50 m along the street, toward the
		// side where the town lies.
		L.Trazado = {A, A + P.Derecha * (50000.0 * Lado)};
		// Along the nearest link that reaches the town's centre, when it passes within 3 km.
		std::optional<PuntoPlano> Enlace;
		double Mejor = 3000000.0;
		for (const TramoDeCarretera& T : Carreteras)
		{
			const bool Llega = (T.X0 == M.NodoX && T.Y0 == M.NodoY) || (T.X1 == M.NodoX && T.Y1 == M.NodoY);
			if (!Llega) continue;
			const PuntoPlano Q = mas_cercano_en({double(T.X0) * 1e6, double(T.Y0) * 1e6}, {double(T.X1) * 1e6, double(T.Y1) * 1e6}, A);
			const double D = distancia(Q, A);
			// Mejor starts at the 3 km limit and shrinks with each hit; on a tie the later link
			// wins.
			if (D > Mejor) continue;
			Mejor = D;
			Enlace = Q;
		}
		if (Enlace) L.Trazado.push_back(*Enlace);
		// The town stop is chosen by the last point so far, so the link point must already be in
		// the route.
		L.Trazado.push_back(ferrovia::parada_del_municipio(M, Radio(M), L.Trazado.back().X, L.Trazado.back().Y));
		L.LongitudKm = longitud_en_km(L.Trazado);
		return L;
	}

	void lineas_entre_municipios(LineasDeLaComarca& S, const std::vector<Municipio>& Municipios,
		const std::function<std::vector<TramoDeCarretera>(int64_t, int64_t)>& CarreterasDelNodo, const RadioDeMunicipio& Radio)
	{
		for (const Municipio& A : Municipios)
			for (const TramoDeCarretera& T : CarreterasDelNodo(A.ZonaX, A.ZonaY))
			{
				// Only links that start at A are taken, so a link is not listed again from its far
				// end.
				if (T.X0 != A.NodoX || T.Y0 != A.NodoY) continue;
				for (const Municipio& B : Municipios)
				{
					if (B.NodoX != T.X1 || B.NodoY != T.Y1) continue;
					const uint64_t KA = clave_de_municipio(A), KB = clave_de_municipio(B);
					LineaDeTransporte L;
					// Multiplying one key by 3 keeps the Id from being the same for A to B and B
					// to A.
					L.Id = KA ^ (KB * 3u);
					L.Tipo = 0;
					L.NombreDeOrigen = A.Nombre;
					L.NombreDeDestino = B.Nombre;
					L.Trazado = {ferrovia::parada_del_municipio(A, Radio(A), double(B.NodoX) * 1e6, double(B.NodoY) * 1e6),
						ferrovia::parada_del_municipio(B, Radio(B), double(A.NodoX) * 1e6, double(A.NodoY) * 1e6)};
					L.LongitudKm = longitud_en_km(L.Trazado);
					S.Lineas.push_back(std::move(L));
					S.Extremos.emplace_back(KA, KB);
				}
			}
	}

	void lineas_urbanas(LineasDeLaComarca& S, const std::vector<Municipio>& Municipios)
	{
		for (const Municipio& M : Municipios)
		{
			if (M.Clase <= 1) continue;
			const uint64_t K = clave_de_municipio(M);
			LineaDeTransporte L;
			L.Id = K ^ 0xba5u;
			L.Tipo = 2;
			L.urbana = 1;
			L.NombreDeOrigen = L.NombreDeDestino = M.Nombre;
			// A square around the centre, half its side in whole 100 m, at least 200 m.
			const double G = double(std::max<int64_t>(2, int64_t(std::floor(double(M.Radio) * 100000.0 / 200000.0)))) * 100000.0;
			const PuntoPlano C = centro_de(M);
			// The first corner is repeated to close the ring, so the length covers all four sides:
			// a Radio of 7 gives G = 300 m and 2.4 km in all.
			L.Trazado = {{C.X - G, C.Y - G}, {C.X + G, C.Y - G}, {C.X + G, C.Y + G}, {C.X - G, C.Y + G}, {C.X - G, C.Y - G}};
			L.LongitudKm = longitud_en_km(L.Trazado);
			S.Lineas.push_back(std::move(L));
			S.Extremos.emplace_back(K, K);
		}
	}

	// The factor turns km per minute into cm per second; the trip time includes the allowance for
	// stops, so this is below running speed.
	double velocidad_media_de_linea(const LineaDeTransporte& L) { return L.LongitudKm * 1666.6666666666667 / double(L.MinutosDeViaje()); }

	double limite_de_velocidad_de_linea(uint8_t Estado)
	{
		// These are metres per second: 350, 90 and 160 km/h.
		return Estado == 1 ? 97.22222222222221 : Estado == 2 ? 25.0 : 44.44444444444444;
	}

	// Squared distances are compared to avoid a root: the reach is 60000 for type 1 and 20000 for
	// the others, with the limit itself excluded.
	bool al_alcance_para_subir(uint8_t Tipo, double Dx, double Dy) { return Dx * Dx + Dy * Dy < (Tipo == 1 ? 3.6e9 : 4e8); }

	std::string hora_de_llegada(int32_t Salida, int32_t Minutos)
	{
		// Arrivals after midnight wrap round: 1430 + 25 = 1455 gives "00:15".
		const int32_t A = Salida + Minutos;
		char B[16];
		std::snprintf(B, sizeof(B), "%02d:%02d", ((A / 60) % 24 + 24) % 24, (A % 60 + 60) % 60);
		return B;
	}

	std::optional<int32_t> proxima_salida(const std::vector<int32_t>& Salidas, double Minuto)
	{
		// The first match is returned, so Salidas must be in ascending order. The half minute of
		// grace still offers the 600 departure at 600.4.
		for (const int32_t H : Salidas)
			if (double(H) >= Minuto - 0.5) return H;
		return std::nullopt;
	}
}

namespace mulvo::escena
{
	std::string rotulo_de_linea(const LineaDeTransporte& L)
	{
		const char* Prefijo = L.Tipo == 1 ? "Tren " : L.Tipo == 2 ? "Urbano " : "Linea ";
		return Prefijo + L.NombreDeOrigen + (L.urbana || L.NombreDeDestino.empty() ? std::string() : " - " + L.NombreDeDestino);
	}

	std::string frecuencia_de_linea(const LineaDeTransporte& L)
	{
		const int32_t N = L.servicios;
		if (L.Tipo == 1) return std::to_string(N) + (N == 1 ? " tren al dia" : " trenes al dia");
		// The interval spreads 990 minutes of service over the runs, in whole minutes: 48 runs
		// give 20. The floor of 1 avoids dividing by zero when the line is not running.
		if (L.Tipo == 2) return "urbano cada " + std::to_string(990 / std::max(N, 1)) + " min";
		return std::to_string(N) + (N == 1 ? " coche al dia" : " coches al dia");
	}
}
