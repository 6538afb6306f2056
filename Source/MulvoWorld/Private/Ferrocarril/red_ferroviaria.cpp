/*
 * Builds the railway network around a point: it finds pairs of towns to join, lays their lines,
 * adds high-speed lines to some, and gives each an axis, a track layout, stops and a height
 * profile. Ids, states and opening years come from hashes of the towns, so the same towns give the
 * same answers. Axes and profiles are first computed in parallel as if each line stood alone; a
 * serial walk then lays the lines in order, reusing that work unless a line branches off an
 * earlier one. Infrastructure is derived last, from the finished network.
 */
#include "Ferrocarril/red_ferroviaria.h"

#include "Ferrocarril/perfil_de_via.h"
#include "Ferrocarril/trazado_en_planta.h"
#include "Geo/azar.h"
#include "Municipios/municipios_cercanos.h"
#include "Terreno/carreteras.h"
#include "Geo/aritmetica.h"
#include "Platform/Tasks.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	std::optional<TramoDeCarretera> ferrocarril_entre_zonas(int64_t ZonaAX, int64_t ZonaAY, int64_t ZonaBX, int64_t ZonaBY)
	{
		const SitioDePoblacion A = sitio_de_poblacion(ZonaAX, ZonaAY);
		const SitioDePoblacion B = sitio_de_poblacion(ZonaBX, ZonaBY);
		// Both zones need a settlement of rank above 1, otherwise no line is considered.
		if (!A.Encontrado || !B.Encontrado || A.Rango <= 1 || B.Rango <= 1) return std::nullopt;
		if (!trazado_viable(A.X, A.Y, B.X, B.Y, 25)) return std::nullopt;
		// The ends run from A to B; construir_red_ferroviaria finds the second town by matching
		// this far end.
		return TramoDeCarretera{A.X, A.Y, B.X, B.Y, 5, 25};
	}

	// Fixed by the id, so a line keeps its answer: about one id in seven is slow.
	bool linea_de_via_lenta(uint64_t Id) { return splitmix64(Id ^ 0xFE5E) % 7 == 0; }

	// The mark wins over the slow-line hash, so a marked line is state 1 even if its id would make
	// it slow.
	uint8_t estado_de_linea(uint64_t Id, bool Marcada) { return Marcada ? 1 : linea_de_via_lenta(Id) ? 2 : 0; }

	std::string nombre_del_lugar_en(double X, double Y)
	{
		// Points in the same cell of 1,000,000 units share a name: X = 2,300,000 and 2,900,000
		// both give 2.
		const int64_t Kx = int64_t(X) / 1000000, Ky = int64_t(Y) / 1000000;
		return nombre_de_lugar(mezcla64((uint64_t(Kx) * 40503u) ^ uint64_t(Ky)), false);
	}
}

namespace mulvo::escena::ferrovia
{
	namespace
	{
		// The length is repeated as the modulus in ano_de_alta_velocidad; the two must change
		// together.
		constexpr int32_t AnosDeAltaVelocidad[14] = {1992, 2003, 2005, 2007, 2008, 2010, 2011, 2013, 2015, 2019, 2021, 2023, 2026, 2030};

		// What a pair of towns' line is, from the two towns alone: its id, whether trains run on it now,
		// and the high-speed line a pair may have beside it (its id and the year it opens).
		uint64_t id_de_la_linea(const Municipio& R, const Municipio& P) { return (clave_de_municipio(P) * 5u) ^ clave_de_municipio(R); }
		bool linea_abierta(const Municipio& R, const Municipio& P) { return mezcla64((clave_de_municipio(P) * 7u) ^ clave_de_municipio(R)) % 10 < 7; }
		bool con_alta_velocidad(const Municipio& R, const Municipio& P, uint64_t Id)
		{
			return std::max(R.Clase, P.Clase) > 2 && mezcla64(Id ^ 0xa7e1) % 3 == 0;
		}
		uint64_t id_de_alta_velocidad(uint64_t Id) { return Id ^ 0xa7e1a7e1u; }
		int32_t ano_de_alta_velocidad(uint64_t Id) { return AnosDeAltaVelocidad[mezcla64(Id ^ 0xa7e2) % 14]; }

		double rumbo_de(const LineaDeTransporte& L)
		{
			// Needs a route that is not empty; the parent search checks for at least two points
			// before calling it.
			return std::atan2(L.Trazado.back().Y - L.Trazado.front().Y, L.Trazado.back().X - L.Trazado.front().X);
		}

		// A line traced and profiled ahead, on a worker, as if it were laid on its own track (no parent
		// line): the network's own walk, line after line, takes it when it asks for exactly that trace
		// and that profile, and makes it itself otherwise.
		struct LineaAnticipada
		{
			// construir_red_ferroviaria fills these fields by position, so their order matters.
			uint64_t Id = 0;
			PuntoXY A, B;
			uint8_t Clase = 0;
			double Lado = 0.0, Minimo = 0.0;
			bool Existente = false;
			// Kept without its profile beside the profiled copy, because Perfilar compares it with
			// the axis the walk has just laid.
			EjeFerroviario Trazado;
			std::vector<double> Paradas;
			EjeFerroviario Perfilado;
		};

		// The stops along an axis: the small towns and the player's place beside it, between 8 % and 92 %.
		std::vector<std::pair<double, std::string>> paradas_del_eje(const EjeFerroviario& Eje, const std::vector<Municipio>& Municipios, double X,
			double Y, const std::string& NombreDelLugar)
		{
			std::vector<std::pair<double, std::string>> Halladas;
			// Towns above class 1 are left out here; they are where the walk starts its lines.
			for (const Municipio& M : Municipios)
				if (M.Clase <= 1) AnadirParadaCandidata(Halladas, Eje, double(M.NodoX) * 1e6, double(M.NodoY) * 1e6, M.Nombre);
			AnadirParadaCandidata(Halladas, Eje, X, Y, NombreDelLugar);
			return Halladas;
		}

		struct Constructor
		{
			// References only: the network, the cache and the prepared lines must outlive the
			// constructor object, and the prepared list must not grow while it is in use.
			RedFerroviaria& Red;
			CacheDeCarreteras& Cache;
			const TrazadoDeLaRed& Trazado;
			const std::vector<LineaAnticipada>& Anticipadas;

			const LineaAnticipada* Anticipada(uint64_t Id) const
			{
				for (const LineaAnticipada& L : Anticipadas)
					if (L.Id == Id) return &L;
				return nullptr;
			}

			void Trazar(LineaDeTransporte& Linea, PuntoPlano A, PuntoPlano B, double Lado, double Minimo, bool Principal, int64_t TamanoA,
				int64_t TamanoB)
			{
				TrazarLineaFerroviaria(Red, Linea, A, B, Lado, Minimo, Principal, TamanoA, TamanoB, Trazado);
			}

			void Perfilar(const LineaDeTransporte& Linea)
			{
				// Trazar must have run first, or the lookup would create an empty axis here. Eje
				// refers to the stored one, so profiling changes the network in place.
				EjeFerroviario& Eje = Red.Ejes[Linea.Id];
				const DisposicionDeVia& D = Red.Disposiciones[Linea.Id];
				const EjeFerroviario* Padre = nullptr;
				// A line that shares track with a parent is profiled against the parent's axis,
				// which is why lines are laid and profiled one by one.
				if (D.LineaCompartida != 0)
					if (const auto It = Red.Ejes.find(D.LineaCompartida); It != Red.Ejes.end()) Padre = &It->second;
				const uint8_t Clase = clase_de_linea(Red.EstadoDeLinea(Linea));
				// Profiled ahead from the same axis, class and stops, with no parent: taken as it is.
				if (const LineaAnticipada* A = Anticipada(Linea.Id); A && !Padre && D.TramoCompartido == 0.0 && A->Clase == Clase &&
					A->Existente == (Linea.tren_abierto != 0) && A->Paradas == Linea.Paradas && A->Trazado == Eje)
				{
					Eje = A->Perfilado;
					return;
				}
				perfilar_eje(Eje, Clase, Linea.tren_abierto != 0, Linea.Paradas, Padre, D.TramoCompartido, carreteras_del_eje(Eje, Cache),
					suelo_de_la_region());
			}

			// The small towns and the player's place beside the route, between 8 % and 92 % of it.
			void Paradas(LineaDeTransporte& Linea, double X, double Y)
			{
				for (const auto& [F, Nombre] : paradas_del_eje(Red.Ejes[Linea.Id], Red.Municipios, X, Y, Red.NombreDelLugar))
				{
					// Fractions and names are parallel lists and must grow together.
					Linea.Paradas.push_back(F);
					Linea.NombresDeParadas.push_back(Nombre);
				}
			}

			void Par(const Municipio& R, const Municipio& P, double X, double Y)
			{
				LineaDeTransporte Linea;
				Linea.Id = id_de_la_linea(R, P);
				Linea.Tipo = 1;
				Linea.tren_abierto = uint8_t(linea_abierta(R, P));
				Linea.NombreDeOrigen = R.Nombre;
				Linea.NombreDeDestino = P.Nombre;

				const auto [A, B] = estaciones_del_par(R, P, 40000.0, Trazado);
				// Equal points are the sign from estaciones_del_par that the two stopping places
				// coincide, so there is no line to lay.
				if (A == B) return;
				const bool Principal = std::max(R.Clase, P.Clase) > 2;
				// The 40000 and the side 1.0 must equal those used for the prepared lines;
				// otherwise nothing matches and the line is traced a second time. Stops come
				// before the profile, which takes them as input.
				Trazar(Linea, A, B, 1.0, 40000.0, Principal, R.Clase, P.Clase);
				Paradas(Linea, X, Y);
				Perfilar(Linea);

				if (Linea.LongitudKm >= 25.0 && con_alta_velocidad(R, P, Linea.Id))
				{
					// The 25 km test needs the traced length, so it comes only now; an axis
					// prepared for a shorter pair simply goes unused.
					const int32_t Ano = ano_de_alta_velocidad(Linea.Id);
					LineaDeTransporte H;
					H.Id = id_de_alta_velocidad(Linea.Id);
					H.Tipo = 1;
					H.NombreDeOrigen = Linea.NombreDeOrigen;
					H.NombreDeDestino = Linea.NombreDeDestino;
					H.InicioDeObras = Ano - 2000;
					// Counted from 1996: the year 2010 gives works from 10 and opening at 14. Of
					// the years in the table only 1992 gives a line already open.
					H.Apertura = Ano - 1996;
					H.tren_abierto = uint8_t(Ano <= 1996);
					// Must come before Trazar, because the line's state, and from it its class, is
					// read from this set.
					Red.Marcadas.insert(H.Id);
					const auto [Ha, Hb] = estaciones_del_par(R, P, -100000.0, Trazado);
					Trazar(H, Ha, Hb, -1.0, 100000.0, true, R.Clase, P.Clase);
					Perfilar(H);
					// The ordinary line is added after this one, so the high-speed line cannot
					// find it as a parent.
					Red.Lineas.push_back(std::move(H));
				}
				Red.Lineas.push_back(std::move(Linea));
			}
		};
	}

	uint8_t RedFerroviaria::EstadoDeLinea(const LineaDeTransporte& Linea) const
	{
		return estado_de_linea(Linea.Id, Marcadas.count(Linea.Id) != 0);
	}

	PuntoPlano parada_del_municipio(const Municipio& M, int64_t RadioConstruido, double X, double Y)
	{
		const double Cx = double(M.NodoX) * 1e6, Cy = double(M.NodoY) * 1e6;
		// At least 1, so a target on the town centre does not divide by zero.
		const double D = std::max(std::hypot(X - Cx, Y - Cy), 1.0);
		// The stop lies on the straight line towards the target, 30000 beyond the built radius but
		// never past the target: radius 200000 with the target 1,000,000 away gives 230000, and
		// with it 100000 away gives 100000.
		const double R = std::min(double(RadioConstruido) + 30000.0, D);
		return {Cx + (X - Cx) / D * R, Cy + (Y - Cy) / D * R};
	}

	PuntoPlano TrazadoDeLaRed::PuntoDeParada(const Municipio& M, double X, double Y) const
	{
		// Without a radius function the town counts as having radius 0.
		return parada_del_municipio(M, RadioConstruido ? RadioConstruido(M) : 0, X, Y);
	}

	TrazadoDeLaRed trazado_de_la_region(std::function<int64_t(const Municipio&)> RadioConstruido)
	{
		TrazadoDeLaRed T;
		T.RadioConstruido = std::move(RadioConstruido);
		T.TrazarRamal = [](const EjeFerroviario& Padre, double Empalme, PuntoXY Fin, uint8_t Clase, bool Existente, double Lado, DesvioEnVia& Desvio) {
			return eje_de_ramal(Padre, Empalme, Fin, Clase, Existente, Lado, &Desvio);
		};
		T.TrazarVia = [](PuntoXY A, PuntoXY B, uint8_t Clase, double Lado, double Minimo, bool Existente) {
			return trazar_eje(A, B, Clase, Lado, Minimo, Existente);
		};
		return T;
	}

	std::pair<PuntoPlano, PuntoPlano> estaciones_del_par(const Municipio& R, const Municipio& P, double Desplazamiento, const TrazadoDeLaRed& Trazado)
	{
		PuntoPlano A = Trazado.PuntoDeParada(R, double(P.NodoX) * 1e6, double(P.NodoY) * 1e6);
		PuntoPlano B = Trazado.PuntoDeParada(P, double(R.NodoX) * 1e6, double(R.NodoY) * 1e6);
		const double D = std::hypot(B.X - A.X, B.Y - A.Y);
		// No direction can be taken between coinciding points; returning the same point twice is
		// what callers test for.
		if (!(D > 0.0)) return {A, A};
		const PuntoPlano U = (B - A) * (1.0 / D);
		// Each station moves in by 12 % of the distance, at most 400000: for D = 1,000,000 that is
		// 120000 at each end.
		const double T = std::min(0.12 * D, 400000.0);
		// The normal points left of the way from R to P, so the ordinary line at +40000 and the
		// high-speed line at -100000 lie on opposite sides.
		const PuntoPlano N{-U.Y, U.X};
		return {A + U * T + N * Desplazamiento, B - U * T + N * Desplazamiento};
	}

	// A parent of 9000 branches at 3000; from 10500 on the junction stays at 3500.
	double empalme_de_ramal(double Longitud) { return std::min(Longitud / 3.0, 3500.0); }

	void TrazarLineaFerroviaria(RedFerroviaria& Red, LineaDeTransporte& Linea, PuntoPlano A, PuntoPlano B, double Lado, double Minimo,
		bool Principal, int64_t TamanoA, int64_t TamanoB, const TrazadoDeLaRed& Trazado)
	{
		const uint8_t Estado = Red.EstadoDeLinea(Linea);
		const uint8_t C = clase_de_linea(Estado);
		const bool Existente = Linea.tren_abierto != 0;
		ViaDeLinea D;
		D.TamanoEnOrigen = int32_t(TamanoA);
		D.TamanoEnDestino = int32_t(TamanoB);
		if (C == 1)
		{
			D.Vias = 2;
			// A class 1 line opening from 2000 on and not yet running gets the wider track
			// spacing.
			D.Entrevia = Linea.AnoDeApertura(Estado) >= 2000 && !Existente ? 4700.0 : 4300.0;
			D.ViaALaIzquierda = 0;
		}
		else if (Principal)
		{
			D.Vias = 2;
			D.Entrevia = C == 2 ? 3500.0 : 3800.0;
		}
		const double Rumbo = std::atan2(B.Y - A.Y, B.X - A.X);
		EjeFerroviario Eje;
		// The first older line of the same origin that qualifies is the parent; when no branch can be
		// laid off it, the line gets its own track (no other parent is tried).
		for (const LineaDeTransporte& E : Red.Lineas)
		{
			const auto ItEje = Red.Ejes.find(E.Id);
			if (ItEje == Red.Ejes.end() || E.Trazado.size() < 2 || E.NombreDeOrigen != Linea.NombreDeOrigen) continue;
			const uint8_t EstadoE = Red.EstadoDeLinea(E);
			if (clase_de_linea(EstadoE) != C || E.AnoDeApertura(EstadoE) > Linea.AnoDeApertura(Estado)) continue;
			// The remainder folds the difference into half a turn each way, so headings 3.1 and
			// -3.1 differ by about 0.08, not 6.2. The limit of 0.87 rad is about 50 degrees.
			if (std::abs(std::remainder(rumbo_de(E) - Rumbo, 2.0 * std::numbers::pi)) >= 0.87) continue;
			const EjeFerroviario& Padre = ItEje->second;
			if (Padre.Longitud() < 9000.0) continue;
			DisposicionDeVia& DP = Red.Disposiciones[E.Id];
			const double Empalme = empalme_de_ramal(Padre.Longitud());
			DesvioEnVia Desvio;
			// On a parent with two tracks the branch is offset by half their spacing: 4300 gives
			// 2150.
			Eje = Trazado.TrazarRamal(Padre, Empalme, {B.X, B.Y}, C, Existente, DP.Vias >= 2 ? DP.Entrevia / 2.0 : 0.0, Desvio);
			if (!Eje.Usable()) break;
			D.TramoCompartido = Empalme;
			D.LineaCompartida = E.Id;
			D.Bifurcacion = "Bif. " + Linea.NombreDeOrigen;
			// The junction is recorded on both lines, and only once the branch is usable, so a
			// failed attempt adds nothing to the parent.
			DP.Bifurcaciones.push_back({Bifurcacion, Empalme, D.Bifurcacion});
			DP.Desvios.push_back(Desvio);
			break;
		}
		// Only here is the start A used for the axis; a branch starts on its parent instead.
		if (!Eje.Usable()) Eje = Trazado.TrazarVia({A.X, A.Y}, {B.X, B.Y}, C, Lado, Minimo, Existente);
		Linea.Trazado.clear();
		for (const PuntoDeEje& P : Eje.Puntos) Linea.Trazado.push_back({P.X, P.Y});
		Linea.LongitudKm = Eje.Longitud() * 0.001;
		Red.Disposiciones[Linea.Id] = std::move(D);
		Red.Ejes[Linea.Id] = std::move(Eje);
	}

	void AnadirParadaCandidata(std::vector<std::pair<double, std::string>>& Candidatas, const EjeFerroviario& Eje, double X, double Y,
		const std::string& Nombre)
	{
		double Distancia = 0.0;
		const double F = kilometro_mas_cercano(Eje, X, Y, Distancia) / std::max(Eje.Longitud(), 1.0);
		// Written as a negation so that a result that is not a number is rejected too.
		if (!(F > 0.08 && F < 0.92 && Distancia < 1500000.0)) return;
		std::pair<double, std::string> Candidata{F, Nombre};
		// Inserting at the upper bound keeps the stops in order along the axis, then by name.
		Candidatas.insert(std::upper_bound(Candidatas.begin(), Candidatas.end(), Candidata), std::move(Candidata));
	}

	RedFerroviaria construir_red_ferroviaria(double X, double Y, CacheDeCarreteras& Carreteras, const TrazadoDeLaRed& Trazado)
	{
		RedFerroviaria Red;
		Red.NombreDelLugar = nombre_del_lugar_en(X, Y);
		Red.Municipios = municipios_en_radio(int64_t(X), int64_t(Y), 40);
		// The pairs of towns a line joins, in the walk's order.
		std::vector<std::pair<size_t, size_t>> Pares;
		// Four of the eight neighbours are enough: the opposite steps are tried from the other
		// zone, so no pair of zones comes up twice.
		constexpr int64_t Pasos[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
		for (size_t I = 0; I < Red.Municipios.size(); ++I)
		{
			const Municipio& R = Red.Municipios[I];
			if (R.Clase <= 1) continue;
			for (const auto& Paso : Pasos)
			{
				const std::optional<TramoDeCarretera> Enlace = ferrocarril_entre_zonas(R.ZonaX, R.ZonaY, R.ZonaX + Paso[0], R.ZonaY + Paso[1]);
				if (!Enlace) continue;
				for (size_t J = 0; J < Red.Municipios.size(); ++J)
					if (Red.Municipios[J].NodoX == Enlace->X1 && Red.Municipios[J].NodoY == Enlace->Y1) Pares.emplace_back(I, J);
			}
		}
		// A town's built radius is asked once (on this thread, in the walk's order): the stations of both
		// lines of a pair, and the walk itself, read it again.
		std::map<uint64_t, int64_t> Radios;
		TrazadoDeLaRed Propio = Trazado;
		// The lambda refers to locals of this function, so Propio must not be kept after it
		// returns.
		Propio.RadioConstruido = [&Radios, &Trazado](const Municipio& M) {
			const auto [It, bNuevo] = Radios.try_emplace(clave_de_municipio(M), 0);
			if (bNuevo) It->second = Trazado.RadioConstruido ? Trazado.RadioConstruido(M) : 0;
			return It->second;
		};
		// Each pair's line, and its high-speed line where it may have one, traced and profiled ahead side by
		// side on the workers as if on a track of its own: the costly part of the build. The walk below lays
		// the lines one after another, as each may branch off one laid before it.
		std::vector<LineaAnticipada> Anticipadas;
		for (const auto& [I, J] : Pares)
		{
			const Municipio &R = Red.Municipios[I], &P = Red.Municipios[J];
			const uint64_t Id = id_de_la_linea(R, P);
			const auto [A, B] = estaciones_del_par(R, P, 40000.0, Propio);
			if (A == B) continue;
			// The mark is given by hand, false here and true for the high-speed line, because the
			// network's set of marked lines is still empty.
			Anticipadas.push_back({Id, {A.X, A.Y}, {B.X, B.Y}, clase_de_linea(estado_de_linea(Id, false)), 1.0, 40000.0, linea_abierta(R, P), {}, {}, {}});
			if (con_alta_velocidad(R, P, Id))
			{
				const uint64_t Ha = id_de_alta_velocidad(Id);
				const auto [Ea, Eb] = estaciones_del_par(R, P, -100000.0, Propio);
				Anticipadas.push_back({Ha, {Ea.X, Ea.Y}, {Eb.X, Eb.Y}, clase_de_linea(estado_de_linea(Ha, true)), -1.0, 100000.0,
					ano_de_alta_velocidad(Id) <= 1996, {}, {}, {}});
			}
		}
		// Each worker writes only its own element, and the list is not resized while they run.
		ParallelFor(int32(Anticipadas.size()), [&](int32 K) {
			LineaAnticipada& L = Anticipadas[size_t(K)];
			L.Trazado = Trazado.TrazarVia(L.A, L.B, L.Clase, L.Lado, L.Minimo, L.Existente);
			// The high-speed line takes no stops.
			if (L.Lado > 0.0)
				for (const auto& [F, Nombre] : paradas_del_eje(L.Trazado, Red.Municipios, X, Y, Red.NombreDelLugar)) L.Paradas.push_back(F);
			// Profiling works on a copy, leaving the plain trace for the comparisons in the walk.
			L.Perfilado = L.Trazado;
			perfilar_eje(L.Perfilado, L.Clase, L.Existente, L.Paradas, nullptr, 0.0, carreteras_del_eje(L.Perfilado, Carreteras), suelo_de_la_region());
		});
		// Installed after the workers finish, as it reads their results. Exact comparison of the
		// numbers works because both passes compute them with the same calls; any difference falls
		// back to tracing anew.
		Propio.TrazarVia = [&Anticipadas, &Trazado](PuntoXY A, PuntoXY B, uint8_t Clase, double Lado, double Minimo, bool Existente) {
			for (const LineaAnticipada& L : Anticipadas)
				if (L.A == A && L.B == B && L.Clase == Clase && L.Lado == Lado && L.Minimo == Minimo && L.Existente == Existente) return L.Trazado;
			return Trazado.TrazarVia(A, B, Clase, Lado, Minimo, Existente);
		};
		Constructor C{Red, Carreteras, Propio, Anticipadas};
		// One at a time and in order, since each line may branch off those already laid.
		for (const auto& [I, J] : Pares) C.Par(Red.Municipios[I], Red.Municipios[J], X, Y);
		Red.Infraestructuras = construir_infraestructuras(Red.Lineas, Red.Ejes, Red.Disposiciones,
			[&Red](const LineaDeTransporte& L) { return Red.EstadoDeLinea(L); }, Red.Municipios);
		return Red;
	}
}
