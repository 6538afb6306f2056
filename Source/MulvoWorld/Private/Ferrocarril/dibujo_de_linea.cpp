/*
 * Draws the railway lines around a viewpoint: ballast, slopes, rails, signals, overhead line and
 * sleepers. dibujar_vias_de_lineas runs one job per line, each filling its own mesh and its own
 * DibujoDeLinea, and then joins the meshes. Within a job dibujar_via_de_linea comes first, because
 * the overhead line and the sleeper faces read the tracks and ranges it leaves in that record.
 * Positions along an axis are in metres, axis coordinates in millimetres and meshes in centimetres
 * relative to the origin in ContextoDeVia. Ground heights come from a cache shared by all threads.
 */
#include "Ferrocarril/dibujo_de_linea.h"

#include "Ferrocarril/catenaria.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Platform/Tasks.h"
#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		double distancia2(const PuntoDeEje& P, double X, double Y) { return (P.X - X) * (P.X - X) + (P.Y - Y) * (P.Y - Y); }

		// Fills Salida.Senales with the line's signals and adds a view and a mesh for those near
		// the viewer.
		void senales(geo::MallaGeo& Lejos, const LineaADibujar& E, const ContextoDeVia& C, const DisposicionDeVia& D, double S0,
			DibujoDeLinea& Salida)
		{
			const LineaDeTransporte& L = E.Linea;
			Salida.ConSenales = true;
			Salida.Senales = senales_de_linea(L.LongitudKm * 1000.0, L.Paradas, 200.0);
			const int32_t Q = ano_de_electrificacion(L.Id, E.Clase, L.Apertura + 1996);
			// Light signals come with electrification or in 1990, whichever is earlier.
			const uint8_t Luminosa = uint8_t(C.Ano >= std::min(Q, 1990));
			const bool Bloqueos = E.Clase != 1 || (C.Ano >= 2008 && C.Ano <= 2010 && L.Apertura + 1996 >= 2003);
			const bool Doble = D.Vias > 1;
			for (size_t I = 0; I < Salida.Senales.size(); ++I)
			{
				const SenalDeLinea& S = Salida.Senales[I];
				// Skipped signals stay in Salida.Senales, so Vista.Indice is an index into that
				// full list and not into Vistas.
				if ((S.tipo == SenalDeBloqueo && !Bloqueos) || S.posicion < S0) continue;
				const PuntoDeEje P = E.Eje.PuntoEn(S.posicion);
				// Squared millimetres: 6.25e12 is 2500 m.
				if (distancia2(P, C.X, C.Y) > 6.25e12) continue;
				const double Sigma = S.sentido == 1 ? 1.0 : -1.0;
				// W moves the signal sideways from the axis to the track of its direction,
				// positive to the left. With an Entrevia of 4000 and left-hand running, direction
				// 1 stands 2000 to the left and the other 2000 to the right.
				double W = Doble ? (S.sentido == 1 ? D.Entrevia * 0.5 : -D.Entrevia * 0.5) : 0.0;
				if (D.ViaALaIzquierda == 0) W = -W;
				// The post goes on the outer side of a double track: left of the direction of
				// travel when trains keep left, right otherwise. A single track has it on the
				// right.
				const double V = Doble && D.ViaALaIzquierda ? -1.0 : 1.0;
				SenalVista Vista;
				Vista.Linea = Salida.Indice;
				Vista.Indice = int32_t(I);
				Vista.Posicion = {float((P.X - P.DirY * W - C.Ox) * 0.1), float((P.Y + P.DirX * W - C.Oy) * 0.1), float((P.Z - C.Oz) * 0.1)};
				Vista.Lado = {float(V * Sigma * P.DirY), float(-V * Sigma * P.DirX)};
				// The face looks against the direction of travel, towards the oncoming train.
				Vista.Frente = {float(-Sigma * P.DirX), float(-Sigma * P.DirY)};
				Vista.Luminosa = Luminosa;
				Salida.Vistas.push_back(Vista);
				if (Luminosa)
					senal_luminosa(Lejos, Vista.Posicion.X, Vista.Posicion.Y, Vista.Posicion.Z, Vista.Lado, Vista.Frente);
				else
					poste_de_senal(Lejos, Vista.Posicion.X, Vista.Posicion.Y, Vista.Posicion.Z, Vista.Lado);
			}
		}
	}

	VentanasDeLinea ventanas_de_linea(double D, double S0, double L)
	{
		// The wide window reaches 6000 m each way and the near one 1600 m, both cut to the drawn
		// stretch. With D at 1000, S0 at 0 and L at 20000 they are 0 to 7000 and 0 to 2600.
		return {std::max(D - 6000.0, S0), std::min(D + 6000.0, L), std::max(D - 1600.0, S0), std::min(D + 1600.0, L)};
	}

	void dibujar_via_de_linea(MallaMunicipio& Malla, const LineaADibujar& E, const ContextoDeVia& C, DibujoDeLinea& Salida)
	{
		// Reset before any early return, so a line that isn't drawn keeps nothing of an earlier
		// drawing but gets its index.
		Salida = DibujoDeLinea{};
		Salida.Indice = E.Indice;
		const LineaDeTransporte& Linea = E.Linea;
		const EjeFerroviario& Eje = E.Eje;
		if (!Eje.Usable()) return;
		double L = Eje.Longitud();
		const uint8_t Clase = E.Clase;
		const bool Construida = Linea.tren_abierto != 0;
		const double Ox = C.Ox, Oy = C.Oy, Oz = C.Oz;

		// A line under construction stands as far as its works have come.
		if (!Construida)
		{
			const double Anos = double(C.Dia) / 365.0;
			if (Linea.InicioDeObras < 0 || Anos < double(Linea.InicioDeObras)) return;
			const double F = std::clamp((Anos - Linea.InicioDeObras) / double(std::max(Linea.Apertura - Linea.InicioDeObras, 1)), 0.02, 1.0);
			// From here on L is the end of the works, so the windows and everything drawn inside
			// them stop there.
			L *= F;
			const PuntoDeEje Frente = Eje.PuntoEn(L);
			if (distancia2(Frente, C.X, C.Y) < 3.6e13)
				caja_en_marco(Malla.Cerca, marco_de_via(Frente, Ox, Oy, Oz, false, 1668), {-120, 0, -250}, {120, 260, 250},
					geo::color_lineal(230, 170, 30), true);
		}

		double Distancia = 0.0;
		// D is the viewer's nearest position along the axis in metres, Distancia how far off it
		// lies in millimetres; lines beyond 6 km are dropped.
		const double D = Eje.Proyectar(C.X, C.Y, &Distancia);
		if (Distancia > 6000000.0) return;

		const DisposicionDeVia Disposicion = E.Disposicion ? *E.Disposicion : DisposicionDeVia{};
		const double S0 = E.Disposicion ? Disposicion.TramoCompartido : 0.0;
		const VentanasDeLinea V = ventanas_de_linea(D, S0, L);
		if (V.Vacia()) return;
		const double Lo = V.Lo, Hi = V.Hi, NLo = V.NLo, NHi = V.NHi;

		for (const double Desplazamiento : Disposicion.Desplazamientos())
			Salida.Vias.push_back(Desplazamiento == 0.0 ? Eje : eje_desplazado(Eje, Desplazamiento));

		Salida.AnoDeApertura = Linea.AnoDeApertura(Clase);
		const EquipoDeVia Equipo = equipo_de_via(Clase, C.Ano, Salida.AnoDeApertura, Linea.Id);
		const ColoresDeVia Colores;
		const uint32_t Antes = Malla.Lejos.NumVertices();

		const float Extra = float((Disposicion.Vias > 1 ? Disposicion.Entrevia * 0.5 : 0.0) * 0.1);
		balasto(Malla.Lejos, Eje, Lo, Hi, Equipo, Colores, Ox, Oy, Oz, Extra);

		const float Formacion = Extra + (Clase == 1 ? 430.f : Clase == 2 ? 300.f : 360.f);
		const geo::ColorLineal Tierra = geo::color_lineal(132, 118, 96);
		// Slopes are drawn from 1500 m outwards on both sides of the viewer and left out in
		// between.
		if (Lo < D - 1500.0) taludes(Malla.Lejos, Eje, Lo, D - 1500.0, Formacion, Tierra, Ox, Oy, Oz, C.Suelo);
		if (D + 1500.0 < Hi) taludes(Malla.Lejos, Eje, D + 1500.0, Hi, Formacion, Tierra, Ox, Oy, Oz, C.Suelo);

		if (Construida)
			for (const EjeFerroviario& Via : Salida.Vias)
			{
				// The three ranges meet at NLo and NHi without overlapping, so the flag that
				// differs between near and far rails never draws a stretch twice.
				carriles(Malla.Lejos, Via, NLo, NHi, Equipo, Colores, Ox, Oy, Oz, true);
				if (NLo > Lo) carriles(Malla.Lejos, Via, Lo, NLo, Equipo, Colores, Ox, Oy, Oz, false);
				if (NHi < Hi) carriles(Malla.Lejos, Via, NHi, Hi, Equipo, Colores, Ox, Oy, Oz, false);
			}
		Salida.Vertices = int32_t(Malla.Lejos.NumVertices() - Antes);
		Salida.ConVia = Construida;
		// The later passes take their ranges from these fields instead of working them out again.
		Salida.Cercana = D, Salida.Desde = S0, Salida.Largo = L, Salida.NLo = NLo, Salida.NHi = NHi;
		Salida.Equipo = Equipo;

		if (Construida) senales(Malla.Lejos, E, C, Disposicion, S0, Salida);

		// With works in progress the viewer may be nearest to a point past their end, where there
		// is no track to place the piece on.
		if (Distancia < 1600000.0 && D <= L)
		{
			const PuntoDeEje P = Eje.PuntoEn(D);
			Salida.ConPieza = true;
			Salida.PiezaPosicion = {(P.X - Ox) * 0.1, (P.Y - Oy) * 0.1, (P.Z - Oz) * 0.1 + 50.0};
			Salida.PiezaDireccion = {-P.DirY, P.DirX, 0.0};
		}
		Salida.ConEstaciones = Construida;

		const auto claro = [&](const PuntoDeEje& P, int64_t Radio) { Salida.Claros.push_back({int64_t(P.X), int64_t(P.Y), Radio}); };
		const double CHasta = std::min(D + 3000.0, L);
		const double CDesde = std::max(D - 3000.0, S0);
		// Clearings every 10 m, at most 601 of them. Positions come from the whole number K, so
		// rounding doesn't build up, and the 1e-9 keeps the point that falls on the end.
		for (int64_t K = 0; CDesde + 10.0 * double(K) <= CHasta + 1e-9; ++K) claro(Eje.PuntoEn(CDesde + 10.0 * double(K)), 6000);
		// Both ends of the full axis are cleared, even when the works haven't reached the far one.
		claro(Eje.PuntoEn(0.0), 70000);
		claro(Eje.Puntos.back(), 70000);
	}

	// Needs the record left by dibujar_via_de_linea, and adds nothing when that drew no rails or
	// the year is too early for poles.
	void catenaria_de_linea(geo::MallaGeo& Lejos, const LineaADibujar& E, const ContextoDeVia& C, const DibujoDeLinea& R)
	{
		if (!R.ConVia) return;
		const int32_t Q = ano_de_electrificacion(E.Linea.Id, E.Clase, E.Linea.Apertura + 1996);
		const uint8_t Modo = modo_de_catenaria(Q, C.Ano);
		if (Modo == 0) return;
		const std::vector<double> Desplazamientos = (E.Disposicion ? *E.Disposicion : DisposicionDeVia{}).Desplazamientos();
		for (size_t I = 0; I < R.Vias.size() && I < Desplazamientos.size(); ++I)
			Lejos.Anadir(catenaria(R.Vias[I], std::max(R.Cercana - 2500.0, R.Desde), std::min(R.Cercana + 2500.0, R.Largo), C.Ox, C.Oy, C.Oz, E.Clase,
				Modo, Desplazamientos[I] < 0.0 ? -1.f : 1.f));
	}

	void caras_de_traviesas_de_linea(geo::MallaGeo& Lejos, const LineaADibujar& E, const ContextoDeVia& C, DibujoDeLinea& R)
	{
		(void)E;
		if (!R.ConVia) return;
		const uint32_t Antes = Lejos.NumVertices();
		const ColoresDeVia Colores;
		for (const EjeFerroviario& Via : R.Vias) caras_de_traviesas(Lejos, Via, R.NLo, R.NHi, R.Equipo, Colores, C.Ox, C.Oy, C.Oz);
		// Adds to the count from the first pass, so it has to run after it, and once.
		R.Vertices += int32_t(Lejos.NumVertices() - Antes);
	}

	// Sleepers within 350 m of the viewer. It works from the line alone and needs no earlier
	// drawing.
	void traviesas_cerca(geo::MallaGeo& Malla, const LineaADibujar& E, const ContextoDeVia& C)
	{
		if (E.Linea.Tipo != 1 || !E.Linea.tren_abierto || !E.Eje.Usable()) return;
		double Distancia = 0.0;
		const double S = E.Eje.Proyectar(C.X, C.Y, &Distancia);
		if (Distancia > 350000.0) return;
		const EquipoDeVia Equipo = equipo_de_via(E.Clase, C.Ano, E.Linea.AnoDeApertura(E.Clase), E.Linea.Id);
		const DisposicionDeVia D = E.Disposicion ? *E.Disposicion : DisposicionDeVia{};
		const double S0 = E.Disposicion ? D.TramoCompartido : 0.0;
		// Nothing to lay when the line's own stretch starts beyond the window.
		if (!(S0 < S + 350.0)) return;
		const ColoresDeVia Colores;
		for (const double Desplazamiento : D.Desplazamientos())
		{
			const EjeFerroviario Via = Desplazamiento == 0.0 ? E.Eje : eje_desplazado(E.Eje, Desplazamiento);
			// An offset track differs in length from the axis on curves, so the end is cut by the
			// track's own length.
			traviesas(Malla, Via, std::max(S - 350.0, S0), std::min(Via.Longitud(), S + 350.0), Equipo, Colores, C.Ox, C.Oy, C.Oz, C.X, C.Y, 120.0);
		}
	}

	float suelo_de_la_region_en_cm(double X, double Y, double Oz)
	{
		struct Clave
		{
			int64_t X, Y;
			bool operator==(const Clave&) const = default;
		};
		struct Dispersion
		{
			size_t operator()(const Clave& C) const { return size_t(uint64_t(C.X) * 0x9e3779b97f4a7c15ull ^ (uint64_t(C.Y) + 0x632be59bd9b4e019ull)); }
		};
		using FAlturas = std::unordered_map<Clave, double, Dispersion>;
		// In shards, each under a lock of its own that nobody waits for: with it held elsewhere the height
		// is worked out again, the same value. The pool's threads drawing the lines ask it thousands of
		// times a rebuild, and the game thread's builders along them too; one of those threads put aside by
		// the system while it held a single lock held the game thread's frame for milliseconds.
		struct FTrozo
		{
			std::mutex Cerrojo;
			FAlturas Alturas;
		};
		constexpr size_t Trozos = 64;
		static FTrozo Cache[Trozos];
		// Points are grouped by whole millimetre. floor, unlike a plain cast, sends -0.5 to -1, so
		// the cell around zero is no wider than the others.
		const Clave K{int64_t(std::floor(X)), int64_t(std::floor(Y))};
		// The shift by 58 leaves the top 6 bits, 0 to 63, one for each of the 64 shards. Trozos
		// and the shift must change together.
		FTrozo& T = Cache[size_t((uint64_t(Dispersion{}(K)) * 0x9e3779b97f4a7c15ull) >> 58)];
		{
			const std::unique_lock<std::mutex> Cierre(T.Cerrojo, std::try_to_lock);
			if (Cierre.owns_lock())
				if (const auto It = T.Alturas.find(K); It != T.Alturas.end()) return float((It->second - Oz) * 0.1);
		}
		// Computed from the key and not from X and Y, so every point of a cell gets the same
		// height whoever asks first. The height is stored without Oz, which leaves entries valid
		// when the origin moves.
		const double H = altura_procedural(K.X, K.Y);
		FAlturas Viejas; // a full shard is emptied, and freed once its lock is let go
		{
			const std::unique_lock<std::mutex> Cierre(T.Cerrojo, std::try_to_lock);
			if (Cierre.owns_lock())
			{
				// The limit is 4687 entries a shard.
				if (T.Alturas.size() >= 300000 / Trozos) Viejas.swap(T.Alturas);
				// If another thread has put the key in meanwhile, emplace leaves that entry, which
				// holds the same height.
				T.Alturas.emplace(K, H);
			}
		}
		return float((H - Oz) * 0.1);
	}

	void dibujar_vias_de_lineas(MallaMunicipio& Malla, const std::vector<LineaADibujar>& Lineas, const ContextoDeVia& C, std::vector<DibujoDeLinea>& Salida,
		const DibujoPorLinea& Dibujar)
	{
		// Both vectors get their full size before the threads start: each job writes to its own
		// slot without a lock, and the pointers taken below stay valid.
		Salida.assign(Lineas.size(), DibujoDeLinea{});
		std::vector<MallaMunicipio> Partes(Lineas.size());
		const DibujoPorLinea Entera = [](MallaMunicipio& M, const LineaADibujar& E, const ContextoDeVia& Ctx, DibujoDeLinea& R) {
			dibujar_via_de_linea(M, E, Ctx, R);
			catenaria_de_linea(M.Lejos, E, Ctx, R);
			caras_de_traviesas_de_linea(M.Lejos, E, Ctx, R);
		};
		// An empty Dibujar means the whole drawing. A caller's own function takes over all three
		// passes.
		const DibujoPorLinea& Dibujo = Dibujar ? Dibujar : Entera;
		ParallelFor(int32_t(Lineas.size()), [&](int32_t I) { Dibujo(Partes[size_t(I)], Lineas[size_t(I)], C, Salida[size_t(I)]); });
		// The lines' some 800k vertices, appended one line after another, grew the arrays by copies and
		// fresh pages many times over: put in at once, the arrays side by side.
		std::vector<const geo::MallaGeo*> Cerca, Lejos;
		// Collected in the order of Lineas, so the joined mesh doesn't depend on which thread
		// finished first.
		for (const MallaMunicipio& P : Partes)
		{
			Cerca.push_back(&P.Cerca);
			Lejos.push_back(&P.Lejos);
		}
		Malla.Cerca.AnadirTodas(Cerca, ParallelFor);
		Malla.Lejos.AnadirTodas(Lejos, ParallelFor);
	}
}
