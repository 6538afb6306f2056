// Signs naming the place the road enters: a town's name and end with the 50 km/h
// limit inside, the boundary panels of provinces and communities, and the panels at
// the entry into a natural park.
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"
#include "Geo/aritmetica.h"
#include "Terreno/provincias.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/rotulacion_de_destinos.h"

#include <cmath>
#include <cstring>
#include <map>

namespace mulvo::escena
{
	namespace
	{
		// The place in the list is the group number given by grupo_de. The spelling must match the
		// keys of the accent table below, or the name is shown without accents.
		constexpr const char* Comunidades[15] = {"Castilla-La Mancha", "Castilla y Leon", "Extremadura", "Andalucia", "Aragon",
		                                         "Comunidad Valenciana", "Region de Murcia", "Cataluna", "Galicia", "Principado de Asturias",
		                                         "Cantabria", "Pais Vasco", "Navarra", "La Rioja", "Comunidad de Madrid"};

		// The names as stored lack their accents; signs show them.
		std::string con_acentos(const char* Nombre)
		{
			static constexpr const char* Tabla[][2] = {{"Leon", "León"}, {"Caceres", "Cáceres"}, {"Cordoba", "Córdoba"}, {"Jaen", "Jaén"},
			                                           {"Malaga", "Málaga"}, {"Castellon", "Castellón"}, {"Alava", "Álava"}, {"Avila", "Ávila"},
			                                           {"Castilla y Leon", "Castilla y León"}, {"Andalucia", "Andalucía"}, {"Aragon", "Aragón"},
			                                           {"Region de Murcia", "Región de Murcia"}, {"Cataluna", "Cataluña"},
			                                           {"Pais Vasco", "País Vasco"}, {"Comunidad Valenciana", "Comunidad Valenciana"}};
			// The whole name must match, so the entry for "Leon" does nothing for "Castilla y
			// Leon", which needs its own. A name with no entry is returned unchanged.
			for (const auto& F : Tabla)
				if (std::strcmp(F[0], Nombre) == 0) return F[1];
			return Nombre;
		}

		int64_t grupo_de(uint64_t Fila) { return std::clamp<int64_t>(provincia(Fila).Comunidad, 0, 14); }

		int provincias_de_la_comunidad(int64_t Grupo)
		{
			int N = 0;
			for (uint64_t F = 0; F < NumProvincias; ++F) N += grupo_de(F) == Grupo;
			return N;
		}

		// Floor, not a bare cast, keeps the squares even across zero: -0.5 km falls in square -1,
		// where a cast would give 0.
		int64_t km(double Mm) { return int64_t(std::floor(Mm / 1000000.0)); }
	}

	namespace
	{
		// The park of one 160 km square, if it has one: it depends on the square alone.
		ParqueNatural parque_del_cuadrado(int64_t CX, int64_t CY)
		{
			static constexpr const char* Costa[2] = {"Doñana", "Islas Atlánticas"};
			static constexpr const char* Media[3] = {"Monfragüe", "Cabañeros", "Sierra de las Nieves"};
			static constexpr const char* Alta[5] = {"Picos de Europa", "Ordesa y Monte Perdido", "Sierra Nevada", "Sierra de Guadarrama", "Aigüestortes"};
			// One hash decides everything about the square: separate stretches of its bits give
			// existence, position, name and radius. Changing a shift moves or renames parks
			// everywhere.
			const uint64_t W = splitmix64((uint64_t(CX) * GoldenGamma) ^ splitmix64(uint64_t(CY) ^ 0x9a2c3eull));
			if (W % 3 == 0) return {};
			// Sixteen bits are scaled to 0..112 and shifted by 24, so the node lies 24 to 136 km
			// into the square. With a radius of at most 16 km, the circle stays inside its own
			// square.
			const int64_t NX = CX * 160 + int64_t(double((W >> 8) & 0xffff) * 112.0 / 65535.0 + 24.0);
			const int64_t NY = CY * 160 + int64_t(double((W >> 24) & 0xffff) * 112.0 / 65535.0 + 24.0);
			const int64_t H = altura_de_nodo(NX, NY);
			if (H < 0) return {};
			const bool bCosta = clase_de_terreno(NX, NY) == 0;
			// Inland a park needs a height of at least 700; on the coast any height from zero up
			// will do.
			if (!bCosta && H < 700) return {};
			const uint32_t F = uint32_t(W >> 40);
			// The height chooses the inland list: 900 takes a name from Media, 1100 already one
			// from Alta.
			const char* Nombre = bCosta ? Costa[F & 1] : H < 1100 ? Media[F % 3] : Alta[F % 5];
			return {Nombre, double(NX) * 1000000.0 + 500000.0, double(NY) * 1000000.0 + 500000.0,
			        double((W >> 48) & 0xff) * (8000000.0 / 255.0) + 8000000.0, true};
		}

		// The few squares a cell's roads ask about, kept per thread (the dressing runs on workers).
		const ParqueNatural& parque_guardado(int64_t CX, int64_t CY)
		{
			thread_local std::map<std::pair<int64_t, int64_t>, ParqueNatural> Guardados;
			// Clearing happens before the lookup, so the reference returned below is good only
			// until a later call. The caller copies the park out before asking for another.
			if (Guardados.size() > 256) Guardados.clear();
			// A square without a park is stored too, so its heights are not worked out again while
			// the entry lasts.
			const auto [It, bNuevo] = Guardados.try_emplace({CX, CY});
			if (bNuevo) It->second = parque_del_cuadrado(CX, CY);
			return It->second;
		}
	}

	ParqueNatural espacio_natural_en(double X, double Y)
	{
		const int64_t SX = int64_t(std::floor(X / 160000000.0)), SY = int64_t(std::floor(Y / 160000000.0));
		// The point's own square and its eight neighbours are tried in a fixed order, and the
		// first circle holding the point wins. A point exactly on the rim counts as inside.
		for (int64_t A = -1; A <= 1; ++A)
			for (int64_t B = -1; B <= 1; ++B)
			{
				const ParqueNatural& P = parque_guardado(SX + A, SY + B);
				if (P.Encontrado && std::hypot(X - P.X, Y - P.Y) <= P.Radio) return P;
			}
		return {};
	}

	void ColocadorDeSenales::SenalesDePoblado(const ZonaUrbana& Z)
	{
		// A town whose circle the piece never enters has no edge on it: every sample lies outside.
		if (DistanciaAlTramo({Z.X, Z.Y}) >= Z.Radio) return;
		const auto dentro = [&](double S) {
			const PuntoDelEje P = punto_del_eje_a_distancia(*Tramo, S);
			return std::hypot(P.X - Z.X, P.Y - Z.Y) < Z.Radio;
		};
		bool Antes = dentro(0);
		// The edge is found by sampling every 10 m, so S is the first sample past it, up to 10 m
		// late. Each change of side gives its own set of signs, so a road that crosses the town
		// gets them at both edges.
		for (double S = 10000.0; S <= Longitud; S += 10000.0)
		{
			const bool Ahora = dentro(S);
			if (Ahora == Antes) continue;
			Antes = Ahora;
			const int F = Ahora ? 1 : -1;
			// F is the direction that enters the town; G measures the edge along F and H along the
			// opposite way. The extra 10 m picks the neighbouring sample, the first past the edge
			// for traffic going against the axis. Entering at S = 400 m on a 1 km piece gives G =
			// 400 m and H = 610 m.
			const double G = F > 0 ? S : Longitud - S + 10000.0, H = F > 0 ? Longitud - S + 10000.0 : S;
			Colocar(9, Z.Nombre, G - 20000.0, F, false, true);
			if (!(Seccion.MedianaMedia() > 0)) Colocar(33, "", G - 150000.0, F);
			Colocar(0, "50", G + 30000.0, F, false, true);
			// The end sign is for traffic leaving, hence the reversed direction and the distance
			// H.
			Colocar(10, Z.Nombre, H + 10000.0, -F, false, true);
		}
	}

	std::string ColocadorDeSenales::PanelDeProvincia(uint64_t Dejada, uint64_t Entrada) const
	{
		DescripcionDeCartel C;
		const bool bAutopista = Seccion.Codigo == 0 || Seccion.Codigo == 9;
		C.Tamano = bAutopista ? 300 : 200, C.Holgado = bAutopista;
		const int64_t G0 = grupo_de(Dejada), G1 = grupo_de(Entrada);
		const auto fila_de_provincia = [&] { return panel_de_dos_lineas("PROVINCIA DE", nombre_de_destino(con_acentos(provincia(Entrada).Nombre), true)).Fila(); };
		// Within one community only the province is named. Across communities the community comes
		// first with its shield, and the province follows only if that community has at least two.
		if (G0 == G1)
			C.Filas.push_back(fila_de_provincia());
		else
		{
			FilaDeCartel F = fila_de_nombre("", nombre_de_destino(con_acentos(Comunidades[G1]), true));
			// Shields count from one, so group 0 carries shield 1.
			F.Escudo = int32_t(G1 + 1);
			C.Filas.push_back(std::move(F));
			if (provincias_de_la_comunidad(G1) >= 2) C.Filas.push_back(fila_de_provincia());
		}
		return escribir_cartel(C);
	}

	void ColocadorDeSenales::SenalesDeProvincia(int Sentido)
	{
		if (Celda.Malla.Muestras.empty() || Longitud < 500000.0) return;
		const auto fila = [&](double D) {
			const PuntoDeSenal P = EnElEje(D, Sentido);
			// Cell coordinates become world ones before the lookup, so neighbouring cells agree on
			// the province of the same ground.
			const double GX = double(Celda.OrigenX) + double(std::llround(P.X)), GY = double(Celda.OrigenY) + double(std::llround(P.Y));
			return semilla_de_provincia(km(GX), km(GY)).Hash % NumProvincias;
		};
		uint64_t Antes = fila(0);
		for (double D = 100000.0; D <= Longitud; D += 100000.0)
		{
			const uint64_t Ahora = fila(D);
			// The change is seen at the first 100 m sample past the boundary and the panel goes 50
			// m further on: a boundary at 730 m is noticed at 800 m and signed at 850 m.
			if (Ahora != Antes) Colocar(36, PanelDeProvincia(Antes, Ahora), D + 50000.0, Sentido, false, true);
			Antes = Ahora;
		}
	}

	void ColocadorDeSenales::SenalesDeEspacioNatural(int Sentido)
	{
		if (Celda.Malla.Muestras.empty() || Longitud < 500000.0) return;
		const auto en = [&](double D) {
			const PuntoDeSenal P = EnElEje(D, Sentido);
			return espacio_natural_en(double(Celda.OrigenX) + P.X, double(Celda.OrigenY) + P.Y);
		};
		bool Antes = en(0).Encontrado;
		for (double D = 100000.0; D <= Longitud; D += 100000.0)
		{
			const ParqueNatural E = en(D);
			// Only the step from outside to inside is signed. A piece that starts within a park
			// gets no panel for it, nor does passing from one park straight into another.
			if (E.Encontrado && !Antes)
			{
				Colocar(42, PanelDeNombre({E.Nombre}, 2), D + 50000.0, Sentido, false, true);
				++Red.Reservado[3];
			}
			Antes = E.Encontrado;
		}
	}
}
