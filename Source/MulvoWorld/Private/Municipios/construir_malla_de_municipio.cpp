/*
 * Builds the drawable mesh of a town around the player. A preparation object gathers the inputs
 * and derived values, and the passes read it while appending to one shared mesh: plots first, then
 * crossing signals, the bypass and the sports ground. The derived values must be filled before the
 * passes run, and the labels are sorted only after the passes that take the whole mesh have
 * finished. A second, lighter entry point runs just the street pass over flat ground and returns
 * its streets and pieces.
 */
#include "Municipios/construir_malla_de_municipio.h"

#include "Edificios/locales.h"
#include "Municipios/instalaciones_del_dia.h"
#include "Geo/malla_geo.h"
#include "Geo/azar.h"
#include "Municipios/estado_municipio.h"
#include "Municipios/instalaciones_deportivas.h"
#include "Municipios/medidas_del_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"
#include "Municipios/sitios_del_municipio.h"
#include "Terreno/provincias.h"
#include "Municipios/ocio_del_lugar.h"
#include "preparacion_de_la_malla.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace mulvo::escena
{
	const uint8_t PaletaDeMuros[3][4][3] = {
		{{70, 98, 66}, {112, 74, 46}, {150, 150, 146}, {60, 76, 104}},
		{{238, 233, 218}, {228, 210, 168}, {244, 242, 236}, {222, 196, 150}},
		{{172, 112, 82}, {196, 176, 146}, {186, 186, 180}, {160, 128, 100}},
	};

	ColoresDelMunicipio colores_del_municipio()
	{
		ColoresDelMunicipio C;
		C.Teja = geo::color_lineal(166, 82, 52);
		C.Ronda = geo::color_lineal(82, 82, 84);
		C.Tierra = geo::color_lineal(150, 112, 74);
		C.Maquina = geo::color_lineal(230, 170, 30);
		C.Piedra = geo::color_lineal(176, 172, 164);
		C.Arena = geo::color_lineal(170, 150, 108);
		C.Valla = geo::color_lineal(120, 128, 120);
		C.Obra = geo::color_lineal(168, 168, 162);
		C.ObraParada = geo::color_lineal(118, 116, 110);
		C.Grua = geo::color_lineal(222, 182, 40);
		C.ParedDeNave = geo::color_lineal(150, 156, 162);
		C.TejadoDeNave = geo::color_lineal(96, 112, 128);
		return C;
	}

	namespace
	{
		constexpr double Pi = std::numbers::pi;

		// Both the activity list and the sports ground build their context here with the same key,
		// so they work from the same town identity.
		OcioDelMunicipio contexto_de_ocio(const Municipio& M, const EstadoMunicipio& E, uint64_t Clave)
		{
			OcioDelMunicipio C;
			C.id = Clave;
			C.habitantes = int32_t(E.Poblacion);
			C.miembros = E.Servicios;
			marcar_requisito(C, M.Tipo);
			C.poblacion = E.PoblacionPorAno;
			return C;
		}

		// The street signals at the corners of the drawn plots near the player.
		void esquinas(MallaMunicipio& Malla, const PreparacionDeLaMalla& P)
		{
			// A set, because adjoining plots share corners: plot (2, 3) gives (2, 3), (2, 4), (3,
			// 3) and (3, 4), and each corner must produce its signals once.
			std::set<std::pair<int64_t, int64_t>> Esquinas;
			for (const auto& [X, Y] : P.Vista.Vistos)
				for (const int64_t DX : {0, 1})
					for (const int64_t DY : {0, 1}) Esquinas.insert({X + DX, Y + DY});
			// A street piece exists when a plot in sight lies on either side of it. For
			// orientation 1 the line is an x position, so the plots are Linea - 1 and Linea; for
			// orientation 0 the same holds in y.
			const PiezaDeCalleExiste Existe = [&V = P.Vista.Vistos](int64_t Linea, uint8_t O, int64_t Posicion) {
				if (O == 1) return V.count({Linea - 1, Posicion}) > 0 || V.count({Linea, Posicion}) > 0;
				return V.count({Posicion, Linea - 1}) > 0 || V.count({Posicion, Linea}) > 0;
			};
			std::vector<SenalDeCruce> Nuevas;
			for (const auto& [A, B] : Esquinas)
			{
				// A plot is 10000 mesh units wide, a tenth of its size on the map.
				if (std::hypot(double(A) * 10000.0 - P.JugadorX, double(B) * 10000.0 - P.JugadorY) > P.RadioDeDetalle) continue;
				Nuevas.clear();
				senales_de_cruce(Nuevas, P.M, A, B, Existe);
				for (SenalDeCruce& S : Nuevas)
				{
					S.Z = P.Suelo(S.X, S.Y) + 15;
					Malla.Senales.push_back(S);
				}
			}
		}

		void variante(MallaMunicipio& Malla, const PreparacionDeLaMalla& P)
		{
			const VarianteDeCarretera& V = P.E.Variante;
			if (V.Fase != 2 && V.Fase != 3) return;
			const bool Abierta = V.Fase == 3;
			const ColoresDelMunicipio& C = P.Colores;
			double Arco = V.AnguloFinal - V.AnguloInicial;
			// An arc of -Pi/2 has floor(-0.25) = -1 and becomes 3 Pi/2, so the road always runs
			// from the initial angle towards increasing angles.
			if (Arco < 0) Arco -= 2 * Pi * std::floor(Arco / (2 * Pi)); // raised by whole turns, in one step
			// At least two segments, however short the arc; otherwise one per 20000 units of arc
			// length.
			const int32_t N = std::max(2, int32_t(Arco * V.Radio * 0.00005));
			// Share of the road already finished. The duration is raised to at least 1, so a zero
			// duration cannot divide by zero.
			const double Hecho = Abierta ? 1.0 : std::clamp(double(V.MesesDeObra) / double(std::max(1, V.Duracion)), 0.0, 1.0);
			// The factor 0.1 turns the radius from map units into mesh units.
			const auto punto = [&](double F) {
				const double A = V.AnguloInicial + Arco * F;
				return std::pair<double, double>{V.Radio * std::cos(A) * 0.1, V.Radio * std::sin(A) * 0.1};
			};
			for (int32_t I = 0; I < N; ++I)
			{
				const auto [AX, AY] = punto(double(I) / N);
				const auto [BX, BY] = punto(double(I + 1) / N);
				const float CX = float((AX + BX) / 2), CY = float((AY + BY) / 2);
				const float DX = float(BX - AX), DY = float(BY - AY), L = std::hypot(DX, DY);
				const float G = P.Suelo(CX, CY);
				// A segment counts as built once progress passes its middle. With 10 segments and
				// progress 0.48, segment 4 (0.45) is built and segment 5 (0.55) is still earth.
				const bool Construido = Hecho >= (I + 0.5) / N;
				// Rectangulo takes half lengths; the extra 20 makes neighbouring segments overlap
				// at the bends. A segment of zero length falls back to direction (1, 0) and a
				// length of 1, which avoids dividing by zero.
				MallaMunicipio::Rectangulo(Malla.Lejos, CX, CY, L > 0 ? DX / L : 1.f, L > 0 ? DY / L : 0.f, std::max(L, 1.f) / 2 + 20, 500, G - 40,
				                           G + (Construido ? 25.f : 10.f), Construido ? C.Ronda : C.Tierra);
				Malla.CuentaDeTramosDeRonda += 1;
				// The machine stands just ahead of the finished part: at 0.48 of 10 segments, only
				// on segment 5. Segment 0 never has one, so at zero progress it waits on segment
				// 1.
				if (!Construido && I > 0 && Hecho >= double(I - 1) / N)
					Malla.Lejos.Caja({CX - 250, CY - 120, G}, {CX + 250, CY + 120, G + 260}, C.Maquina);
			}
			for (const double F : {0.0, 1.0})
			{
				const auto [PX, PY] = punto(F);
				const float X = float(PX), Y = float(PY), G = P.Suelo(X, Y);
				// Sixteen straight pieces laid along the tangent form the ring at radius 2200.
				// Their half length of 460 exceeds the 438 or so needed to meet on the centre
				// line.
				for (int32_t J = 0; J < 16; ++J)
				{
					const double A = Pi / 16 + J * Pi / 8;
					MallaMunicipio::Rectangulo(Malla.Lejos, X + 2200.f * float(std::cos(A)), Y + 2200.f * float(std::sin(A)), float(-std::sin(A)),
					                           float(std::cos(A)), 460, 380, G - 40, G + 28, Abierta ? C.Ronda : C.Tierra);
				}
				if (Abierta)
				{
					// The corners of this square lie about 1768 from the centre, inside the ring's
					// inner edge at 2200 - 380 = 1820.
					Malla.Lejos.Caja({X - 1250, Y - 1250, G}, {X + 1250, Y + 1250, G + 45}, C.Cesped);
					Malla.Lejos.Caja({X - 150, Y - 150, G + 45}, {X + 150, Y + 150, G + 500}, C.Monumento);
				}
				Malla.CuentaDeGlorietas += 1;
			}
		}

		void campo_de_deportes(MallaMunicipio& Malla, const PreparacionDeLaMalla& P)
		{
			SitioDeInstalacion Sitio;
			sitio_de_instalacion(Sitio, P.Plan, P.Suelo);
			if (!Sitio.Encontrado) return;
			const InstalacionesDelDia F = instalaciones_del_dia(contexto_de_ocio(P.M, P.E, P.Clave), P.Dia);
			if (!(F[0] || F[1] || F[2] || F[3] || F[4] || F[5])) return;
			const double D = std::hypot(double(Sitio.CX) - P.JugadorX, double(Sitio.CY) - P.JugadorY);
			// The ground is still drawn somewhat beyond the detail radius; inside RadioCercano it
			// goes to the near mesh, otherwise to the far one.
			if (D > 1.5 * P.RadioDeDetalle) return;
			instalaciones_deportivas(D <= P.RadioCercano ? Malla.Cerca : Malla.Lejos, Sitio, F, P.Suelo, mezcla64(P.Clave ^ 0xde9u));
			Malla.CuentaDeInstalaciones += 1;
		}
	}

	// Distant labels get smaller textures: half size beyond 15000, a quarter beyond 30000. It
	// changes the sizes in place, so a second call on the same labels would shrink them again.
	void reducir_rotulos(std::vector<RotuloDeTexto>& Rotulos, float JugadorX, float JugadorY)
	{
		for (RotuloDeTexto& R : Rotulos)
		{
			const double D = std::hypot(double(R.Posicion.X) - JugadorX, double(R.Posicion.Y) - JugadorY);
			if (D <= 15000) continue;
			const int32_t Divisor = D > 30000 ? 4 : 2;
			// Rounded up to a multiple of 4 and never below 16: a width of 250 halves to 125 and
			// becomes 128.
			R.Ficha.AnchoPx = std::max(16, ((R.Ficha.AnchoPx / Divisor + 3) / 4) * 4);
			R.Ficha.AltoPx = std::max(16, ((R.Ficha.AltoPx / Divisor + 3) / 4) * 4);
		}
	}

	// Must run before any pass over the plots. ObraDeSolar holds the index of the work on each
	// plot, or -1 for none; if two works name the same plot, the later one stays.
	void preparar_solares(PreparacionDeLaMalla& P)
	{
		P.RadioConstruido = radio_construido(P.Plan, P.E);
		P.ObraDeSolar.assign(P.Plan.Solares.size(), -1);
		for (size_t I = 0; I < P.E.Obras.size(); ++I)
			if (P.E.Obras[I].Parcela >= 0 && size_t(P.E.Obras[I].Parcela) < P.ObraDeSolar.size()) P.ObraDeSolar[size_t(P.E.Obras[I].Parcela)] = int32_t(I);
		P.Vista = solares_a_la_vista(P.Plan, P.E);
	}

	CallesDeLaMalla calles_de_la_malla(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, const std::vector<ViaQueCruza>& Vias)
	{
		// Flat ground and zero radii are enough here, because the mesh is discarded except for its
		// street lists.
		PreparacionDeLaMalla P{M, Plan, E, MuestreoDelSuelo([](float, float) { return 0.f; }), 0.f, 0.f, 0.f, 0.f, 0, Vias, FechasDeTecnologia{}, nullptr};
		preparar_solares(P);
		MallaMunicipio Malla;
		calles_de_los_solares(Malla, P);
		return CallesDeLaMalla{std::move(Malla.Calles), std::move(Malla.Tramos)};
	}

	MallaMunicipio malla_de_municipio(const Municipio& M, const PlanMunicipal& Plan, const EstadoMunicipio& E, const MuestreoDelSuelo& Altura,
	                                  float JugadorX, float JugadorY, float RadioDeDetalle, float RadioCercano, uint64_t Semilla,
	                                  const std::vector<ViaQueCruza>& Vias, const FechasDeTecnologia& Fechas, std::vector<LocalDelJugador>* Locales)
	{
		// Every ground sample calls the sampler: without one the town stands on flat ground.
		MuestreoDelSuelo Suelo = Altura ? Altura : MuestreoDelSuelo([](float, float) { return 0.f; });
		PreparacionDeLaMalla P{M, Plan, E, std::move(Suelo), JugadorX, JugadorY, RadioDeDetalle, RadioCercano, Semilla, Vias, Fechas, Locales};
		// The key comes first: the leisure context, the activities and the sports ground use it.
		P.Clave = clave_de_municipio(M);
		P.Anio = (E.Paso + 6) / 12 + 1996;
		// 30.4375 is the mean length of a month in days, so step 12 falls on day 365.
		P.Dia = int32_t(double(E.Paso) * 30.4375);
		P.ContextoDeOcio = contexto_de_ocio(M, E, P.Clave);
		P.Actividades.Clave = P.Clave;
		P.Actividades.Hoy = P.Dia;
		P.Actividades.Entradas = actividades_disponibles(P.ContextoDeOcio, P.Dia);
		P.AnosDePlan = anos_de_plan_por_solar(Plan, E);
		P.HashDeProvincia = semilla_de_provincia(M.NodoX, M.NodoY).Hash;
		P.Colores = colores_del_municipio();
		preparar_solares(P);

		MallaMunicipio Malla;
		pasada_de_solares(Malla, P);
		esquinas(Malla, P);
		variante(Malla, P);

		const auto distancia = [&](const RotuloDeTexto& R) { return std::hypot(double(R.Posicion.X) - JugadorX, double(R.Posicion.Y) - JugadorY); };
		// Nearest labels first; the stable sort keeps labels at equal distance in the order they
		// were added, so the result does not vary between runs.
		std::stable_sort(Malla.Rotulos.begin(), Malla.Rotulos.end(), [&](const RotuloDeTexto& A, const RotuloDeTexto& B) { return distancia(A) < distancia(B); });

		campo_de_deportes(Malla, P);

		reducir_rotulos(Malla.Rotulos, JugadorX, JugadorY);
		return Malla;
	}
}
