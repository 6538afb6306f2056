/*
 * Builds airline routes between two destinations and spreads their daily flights over the clock. A
 * route's demand comes from population, distance and season; half of it, one direction's share,
 * picks the aircraft and the number of flights, and the distance gives cruise levels and block
 * time. The timetable is then expanded from that stored route once per direction. Identifiers seed
 * the hashes that stand in for chance, so the same inputs give the same airline, numbers and
 * departures.
 */
#include "Aviacion/rutas_de_aerolinea.h"

#include "Aviacion/datos_de_vuelo.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr std::string_view Regional = "turbohelice_regional", PasilloUnico = "pasillo_unico", FuselajeAncho = "fuselaje_ancho";

		// Keeps the top 53 bits, as many as a double holds exactly, giving a value in [0, 1).
		double u01(uint64_t H) { return double(H >> 11) * 0x1.0p-53; }

		double rumbo_entre(double X0, double Y0, double X1, double Y1)
		{
			// East goes first in atan2, so the angle runs clockwise from +Y: due +X is 90 degrees.
			double R = std::atan2(X1 - X0, Y1 - Y0) * 57.29577951308232;
			if (R < 0) R += 360;
			return R;
		}
	}

	Aerolinea aerolinea_de(const DestinoAereo& A)
	{
		const uint64_t H = splitmix64(A.Identificador ^ 0xc0a1ULL);
		Aerolinea L;
		// Two letters taken from different bits of the hash. Only 676 codes exist, so two airlines
		// can share one; IdCasa is what tells them apart.
		L.Codigo = {char('A' + H % 26), char('A' + (H >> 8) % 26)};
		const bool bInternacional = A.Clase == Categoria::Internacional || A.Clase == Categoria::InternacionalMayor;
		L.Nombre = (bInternacional ? "Lineas Aereas de " : "Aero ") + A.Nombre;
		L.IdCasa = A.Identificador;
		// One hue feeds both livery colours, so they differ only in saturation and brightness.
		const double Tono = u01(splitmix64(H ^ 7));
		const std::array<double, 3> C1 = color_desde_hsv(Tono, 0.85, 0.65), C2 = color_desde_hsv(Tono, 0.9, 0.55);
		L.Colores = {C1[0], C1[1], C1[2], C2[0], C2[1], C2[2], 0.78, 0.78, 0.8};
		return L;
	}

	// Works in flight levels (hundreds of feet) and returns metres, 30.48 per level. The base
	// levels have an odd tens figure, which suits headings below 180; other headings go up by 10.
	// At 400 km, heading 90 gives 330, or 10058.4 m, and heading 270 gives 340, or 10363.2 m.
	double nivel_de_crucero(double Km, double Rumbo, std::string_view ClaveDeAvion)
	{
		int32_t L;
		if (ClaveDeAvion == Regional)
			L = Km >= 250 ? 210 : 150;
		else
			L = Km < 300 ? 230 : Km < 700 ? 330 : Km < 2500 ? 350 : 370;
		const bool bEste = Rumbo < 180;
		const bool bImpar = (L / 10) % 2 == 1;
		if (bEste != bImpar) L += 10;
		return L * 30.48;
	}

	// Q is the daily demand in one direction. From 600 km on the regional type is no longer a
	// choice, however low the demand.
	std::pair<std::string_view, int32_t> avion_de_ruta(double Km, double Q)
	{
		if (Km >= 600) return (Km > 5000 || Q >= 6000) ? std::pair{FuselajeAncho, 290} : std::pair{PasilloUnico, 180};
		if (Q < 450) return {Regional, 70};
		if (Q >= 6000) return {FuselajeAncho, 290};
		return {PasilloUnico, 180};
	}

	int32_t vuelos_por_dia(double Q, int32_t Asientos, double Km)
	{
		if (Asientos <= 0) return 0;
		// Assumes 78 % of the seats are filled: 500 passengers on 180 seats give 3.56, rounded to
		// 4 flights.
		const double F = Q / (Asientos * 0.78);
		// Written as a negation so that a NaN ratio also yields no flights.
		if (!(F >= 1) || Km < 250) return 0;
		return int32_t(std::min(std::round(F), 24.0));
	}

	RutaAerea ruta_entre(const DestinoAereo& P, const DestinoAereo& Q, int32_t Mes)
	{
		// The lower identifier becomes the first end, so swapping the arguments describes the same
		// route with the same outbound direction.
		const DestinoAereo& A = P.Identificador <= Q.Identificador ? P : Q;
		const DestinoAereo& B = &A == &P ? Q : P;
		RutaAerea R;
		R.IdPrimero = A.Identificador;
		R.IdSegundo = B.Identificador;
		// Coordinates are in millimetres; the factor brings them to kilometres.
		const double D = std::hypot(A.X - B.X, A.Y - B.Y) * 0.000001;
		R.Distancia = D;
		// A gravity model with distance floored at 30 km, so close pairs do not blow up. Two towns
		// of 200000 people 600 km apart make both powers 1 and give 500.
		double Demanda = std::pow(600 / std::max(D, 30.0), 1.3) * std::pow(A.Poblacion * B.Poblacion * 2.5e-11, 0.9) * 500;
		const int32_t MesDelAno = int32_t(mod_piso(Mes, 12));
		if ((A.Costera || B.Costera) && MesDelAno >= 5 && MesDelAno <= 8) Demanda *= 1.8;
		if (A.Lejano || B.Lejano) Demanda *= 2.5;
		// The share that flies rather than drives or takes the train.
		Demanda /= 1 + std::exp((3.3 + 0.001532051282051282 * D - (D / 95 + (D > 500 ? 1 : 0))) * 5 / 3);
		R.Demanda = Demanda;
		const double Q1 = Demanda * 0.5;
		const auto [Clave, Asientos] = avion_de_ruta(D, Q1);
		R.ClaveDeAvion = Clave;
		R.Asientos = Asientos;
		R.Vuelos = vuelos_por_dia(Q1, Asientos, D);
		// The more populous end is home to the airline; on a tie it is the end with the lower
		// identifier.
		R.Aerolinea = aerolinea_de(B.Poblacion > A.Poblacion ? B : A);
		R.AltitudDeIda = nivel_de_crucero(D, rumbo_entre(A.X, A.Y, B.X, B.Y), Clave);
		R.AltitudDeVuelta = nivel_de_crucero(D, rumbo_entre(B.X, B.Y, A.X, A.Y), Clave);
		const double K = Clave == Regional ? 21.0 / 170 : Clave == PasilloUnico ? 63.0 / 830 : 63.0 / 905;
		// Minutes per kilometre by aircraft plus a fixed 45: 830 km in the single-aisle type take
		// 63 + 45 = 108.
		R.MinutosDeBloque = D * K + 45;
		return R;
	}

	int64_t precio_de_vuelo(double Km)
	{
		// The first 2500 km cost 0.3 each and the rest 0.15. Rounding comes before the factor of
		// 100, so prices are multiples of 100: 3000 km give 70 + 750 + 75 = 895, hence 89500.
		return 100 * std::llround(70 + 0.3 * std::min(Km, 2500.0) + 0.15 * std::max(Km - 2500, 0.0));
	}

	std::vector<VueloDeLinea> vuelos_de_la_ruta(const RutaAerea& Ruta, const DestinoAereo& Origen, const DestinoAereo& Destino)
	{
		std::vector<VueloDeLinea> Vuelos;
		const int32_t N = Ruta.Vuelos;
		if (N < 1) return Vuelos;
		const uint64_t I1 = Ruta.IdPrimero, I2 = Ruta.IdSegundo;
		// The direction is read from the identifiers, so Origen and Destino must be the two ends
		// of Ruta.
		const bool bVuelta = Origen.Identificador != I1;
		const uint64_t Sal = bVuelta ? 2023 : 474;
		const double Hueco = 960.0 / N;
		const double Bloque = Ruta.MinutosDeBloque;
		const double Rumbo = rumbo_entre(Origen.X, Origen.Y, Destino.X, Destino.Y);
		// The XOR is the same both ways, so both directions share a block of numbers; the outbound
		// ones are even and the return ones odd, and steps of 2 keep them apart.
		const int32_t Base = (bVuelta ? 101 : 100) + int32_t(splitmix64(I2 ^ I1) % 800) * 10;
		Vuelos.reserve(size_t(N));
		for (int32_t I = 0; I < N; ++I)
		{
			const uint64_t H = splitmix64(splitmix64((uint64_t(I) * 40503u) ^ (I1 * 31u) ^ I2 ^ Sal));
			const double U = double(H >> 11) * 0x1.0p-54; // [0, 0.5)
			// Moves return flights later by at most half a slot. With U below 0.5, a departure
			// still falls within its own slot.
			const double Desfase = bVuelta ? 0.5 * std::min(Bloque + 40, Hueco) : 0.0;
			VueloDeLinea V;
			V.NumeroDeVuelo = Ruta.Aerolinea.Codigo + std::to_string(Base + 2 * I);
			V.Origen = Origen.Identificador;
			V.Destino = Destino.Identificador;
			// Minutes of the day, rounded to 5 and counted from 390 (06:30). With 4 flights the
			// slot is 240; outbound flight 1 with U = 0.25 leaves at 390 + 240 + 60 = 690, or
			// 11:30.
			V.Salida = 5 * std::round(78 + 0.2 * (I * Hueco + std::fmod(U * Hueco + Desfase, Hueco)));
			// Not wrapped at midnight, so a late flight can arrive past minute 1440.
			V.Llegada = V.Salida + Bloque;
			V.ClaveDeAvion = Ruta.ClaveDeAvion;
			V.Altitud = bVuelta ? Ruta.AltitudDeVuelta : Ruta.AltitudDeIda;
			V.Rumbo = Rumbo;
			V.CodigoDeAerolinea = Ruta.Aerolinea.Codigo;
			V.NombreDeAerolinea = Ruta.Aerolinea.Nombre;
			V.IdAerolinea = Ruta.Aerolinea.IdCasa;
			V.Librea = Ruta.Aerolinea.Colores;
			Vuelos.push_back(std::move(V));
		}
		return Vuelos;
	}
}
