// Motorway exits and splits: the exit panel a kilometre before, the gantries at 500 m and at
// the exit, the lane-arrow panels of a split and the exit number in the gore, with what each
// panel says: the roads leaving, their towns, and the motorway's own towns ahead.
#include "Urbanismo/colocador_de_senales.h"

#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Geo/aritmetica.h"
#include "RedVial/altura_en_celda.h"
#include "Urbanismo/composicion_de_cartel.h"
#include "Urbanismo/rotulacion_de_destinos.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool es_autovia(const EjeVia& E)
		{
			const uint8_t K = seccion_del_eje(E).Codigo;
			return K == 0 || K == 9;
		}

		// The sign tells the side: positive is the side of T on which the kilometre posts stand
		// for the axis direction, and the exit tests below rely on it.
		double cruz(PuntoPlano T, double DX, double DY) { return T.X * DY - T.Y * DX; }

		// The roads leaving the junction J but the one the motorway goes on by.
		std::vector<RamaDeCruce> sin_la_que_sigue(std::vector<RamaDeCruce> Ramas, PuntoPlano T)
		{
			size_t Mejor = Ramas.size();
			// For unit directions 0.7 is about 45 degrees. If no branch lies closer to straight
			// ahead than that, Mejor stays at the size and nothing is removed.
			double Producto = 0.7;
			for (size_t I = 0; I < Ramas.size(); ++I)
			{
				const double C = Ramas[I].DirX * T.X + Ramas[I].DirY * T.Y;
				if (C > Producto && (Mejor == Ramas.size() || C > Ramas[Mejor].DirX * T.X + Ramas[Mejor].DirY * T.Y)) Mejor = I, Producto = C;
			}
			if (Mejor < Ramas.size()) Ramas.erase(Ramas.begin() + std::ptrdiff_t(Mejor));
			return Ramas;
		}

		uint8_t color_de_rama(uint8_t Codigo)
		{
			switch (Codigo)
			{
			case 0:
			case 9: return 0;
			case 3: return 2;
			case 4: return 4;
			case 12: return 3;
			default: return 1;
			}
		}

		constexpr std::array<const char*, 12> RutasEuropeas{"E-1",  "E-5",   "E-15",  "E-70",  "E-80",  "E-82",
		                                                     "E-90", "E-801", "E-803", "E-804", "E-901", "E-902"};
	}

	void ramas_de_salida(std::vector<RamaDeCruce>& Ramas, PuntoPlano T)
	{
		// Two kinds of branch go: those leading back within about 45 degrees of where the traffic
		// came from, and motorways not strictly on the positive side. Other roads, and branches
		// with no axis, stay whichever side they leave on.
		std::erase_if(Ramas, [&](const RamaDeCruce& R) {
			const double C = R.DirX * T.X + R.DirY * T.Y;
			if (C < -0.7) return true;
			return R.Eje && es_autovia(*R.Eje) && !(cruz(T, R.DirX, R.DirY) > 0);
		});
	}

	float ColocadorDeSenales::BrazoHastaElCarrilExterior() const
	{
		const double N = Seccion.CarrilesPorSentido(), W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior;
		// This is the reach from a post 1.5 m beyond the paved edge to the middle of the outermost
		// lane, turned from millimetres to centimetres. With 3.5 m lanes and an edge 2.5 m past
		// the last one, 1750 + 2500 + 1500 = 5750 mm gives 575.
		return float((AnchoHastaElBorde() + 1500.0 - ((std::max(N - 1.0, 0.0) + 0.5) * W + M + I)) * 0.1);
	}

	bool ColocadorDeSenales::SenalEnPunto(const PuntoDeSenal& P, uint8_t Tipo, std::string Texto, SenalEnCelda& S) const
	{
		// Half-open bounds give a sign on a shared border to one cell. On any refusal S is left
		// untouched, so callers must test the result before using it.
		if (P.X < Celda.X0 || P.X >= Celda.X0 + Celda.Lado || P.Y < Celda.Y0 || P.Y >= Celda.Y0 + Celda.Lado) return false;
		const int64_t X = std::llround(P.X), Y = std::llround(P.Y);
		const AlturaEnCelda A = altura_en_celda(Celda.Malla, X, Y);
		// Nothing is planted on bridges or in tunnels, nor where the mesh has no ground.
		if (!A.Encontrada || A.Terreno == uint8_t(TerrenoDeVia::Puente) || A.Terreno == uint8_t(TerrenoDeVia::Tunel)) return false;
		S = {};
		S.Tipo = Tipo, S.Estilo = ColorDeDesignacion, S.Texto = std::move(Texto);
		S.Grande = 1;
		S.X = int32_t(X), S.Y = int32_t(Y), S.Z = A.Altura;
		S.DirX = -P.DX, S.DirY = -P.DY;
		return true;
	}

	std::vector<RamaDeSalida> ColocadorDeSenales::DestinosDeSalida(PuntoPlano J, PuntoPlano T) const
	{
		// The road going on must be taken out first: ramas_de_salida does not drop an ordinary
		// road that leads straight ahead.
		std::vector<RamaDeCruce> Ramas = sin_la_que_sigue(RamasEnCruce(J), T);
		ramas_de_salida(Ramas, T);
		std::vector<RamaDeSalida> Salida;
		for (const RamaDeCruce& R : Ramas)
		{
			RamaDeSalida E;
			E.Direccion = {R.DirX, R.DirY};
			if (R.Eje)
			{
				const uint8_t K = seccion_del_eje(*R.Eje).Codigo;
				E.Color = color_de_rama(K);
				E.HaciaAutovia = K == 0 || K == 9;
				E.Designacion = designacion_de_via(*R.Eje).Texto;
				for (const PoblacionDeRuta& P : principales_de_ruta(PoblacionesDeRuta(*R.Eje, J, {R.X, R.Y}, 6), 2)) E.Destinos.push_back(P.Nombre);
			}
			// A branch without an axis, or whose route yields no town, falls back on a search
			// along the branch itself.
			if (E.Destinos.empty())
			{
				PuntoPlano P{R.X, R.Y}, D{R.DirX, R.DirY};
				for (const Destino& N : DestinosPorRama(P, D, R.Longitud, 1)) E.Destinos.push_back(N.Nombre);
			}
			// A branch with neither town nor number has nothing to show. The result can therefore
			// be shorter than the list of branches, or empty.
			if (E.Destinos.empty() && E.Designacion.empty()) continue;
			Salida.push_back(std::move(E));
		}
		return Salida;
	}

	DescripcionDeCartel ColocadorDeSenales::PanelDeContinuacion(const std::vector<std::string>& Rotulados, int Sentido) const
	{
		DescripcionDeCartel D;
		D.Tamano = 400, D.Holgado = true, D.Punta = 0;
		// The panel spans the lanes less 600 mm: two lanes of 3.5 m ask for at least 6400 mm.
		D.AnchoMinimo = std::max(Seccion.CarrilesPorSentido(), 1) * Seccion.AnchoDeCarril - 600.0;
		// The European number goes with the road: the same one, or none, in every cell.
		if (const uint64_t R = Eje->IdDeCarretera; R != 0 && mezclar_splitmix(R ^ 0xe0e0u) % 2 == 0)
			D.Titulo = RutasEuropeas[mezclar_splitmix(R) % RutasEuropeas.size()];
		FilaDeCartel F;
		F.Tipo = 0, F.Esquema = 0, F.Centrada = true;
		if (!Designacion.empty())
		{
			LineaDeCartel L;
			L.Placas.push_back(placa_de_carretera(*Eje));
			F.Lineas.push_back(std::move(L));
		}
		const PuntoPlano A{double(Eje->X0), double(Eje->Y0)}, B{double(Eje->X1), double(Eje->Y1)};
		// The route runs between the ends of the whole axis, not of the piece, and is swapped so
		// that it follows the traffic.
		std::vector<PoblacionDeRuta> Ruta = PoblacionesDeRuta(*Eje, Sentido > 0 ? A : B, Sentido > 0 ? B : A, 8);
		// Towns already on the exit panel are removed before the two main ones are chosen, so the
		// next town can take the free place and no name is signed both ways.
		std::erase_if(Ruta, [&](const PoblacionDeRuta& P) { return std::find(Rotulados.begin(), Rotulados.end(), P.Nombre) != Rotulados.end(); });
		const std::vector<PoblacionDeRuta> Principales = principales_de_ruta(Ruta, 2);
		for (size_t I = 0; I < Principales.size(); ++I)
		{
			LineaDeCartel L;
			L.Destino = nombre_de_destino(Principales[I].Nombre, false);
			// The last line is the primary one: with two towns the first is secondary, and a
			// single town is primary.
			L.Secundaria = I + 1 < Principales.size();
			F.Lineas.push_back(std::move(L));
		}
		D.Filas.push_back(std::move(F));
		return D;
	}

	void ColocadorDeSenales::SenalesDeSalida(int Sentido)
	{
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		if (!Fin.PasoADistintoNivel() || !(Seccion.Codigo == 0 || Seccion.Codigo == 9)) return;
		// Every cell within a kilometre of the piece runs this; only those holding one of the
		// sequence's stations go on to the towns, the costly part.
		const double C = Longitud - 350000.0, Margen = 100000.0;
		bool bAqui = false;
		// These are the stations of the signs placed below and in SenalesDeBifurcacion, whose lane
		// panels account for -955 and -455 m. A sign moved or added needs its station here, or a
		// cell holding only that sign may skip it. On a 5 km piece C is 4.65 km, so the first
		// panel stands at 3.65 km and the exit number at 4.686 km.
		for (const double D : {C - 1000000.0, C - 955000.0, C - 500000.0, C - 455000.0, C - 205000.0, C + 36000.0})
		{
			if (!(D >= 0) || D > Longitud) continue;
			const PuntoDeSenal P = EnElEje(D, Sentido);
			// The margin of 100 m allows for signs standing off the axis: the axis point may lie
			// outside a cell that holds the post.
			bAqui = bAqui || (P.X >= Celda.X0 - Margen && P.X < Celda.X0 + Celda.Lado + Margen && P.Y >= Celda.Y0 - Margen &&
			                  P.Y < Celda.Y0 + Celda.Lado + Margen);
		}
		if (!bAqui) return;

		const PuntoDeSenal J = CruceAlFinal(Sentido);
		const PuntoPlano T{J.DX, J.DY};
		std::vector<RamaDeCruce> Ramas = sin_la_que_sigue(RamasEnCruce({J.X, J.Y}), T);
		ramas_de_salida(Ramas, T);
		if (Ramas.empty()) return;

		const std::vector<RamaDeSalida> Entradas = DestinosDeSalida({J.X, J.Y}, T);
		// The exit number comes from the parameter at the end ahead, or from 1 or 0 if the piece
		// has no parameters. It is the nearest whole kilometre, so 12.6 gives exit 13.
		const double F = Tramo->Parametros.empty() ? (Sentido > 0 ? 1.0 : 0.0) : (Sentido > 0 ? Tramo->Parametros.back() : Tramo->Parametros.front());
		const std::string Numero = std::to_string(std::llround(Eje->PuntoKilometrico(F) * 0.001));

		if (Ramas.size() == 1)
		{
			const RamaDeCruce& R = Ramas.front();
			// A split is a single motorway branch leaving on the positive side and still fairly
			// ahead, within about 70 degrees for unit directions. Anything else is signed as an
			// ordinary exit.
			if (R.Eje && es_autovia(*R.Eje) && cruz(T, R.DirX, R.DirY) > 0 && R.DirX * T.X + R.DirY * T.Y > 0.34)
			{
				SenalesDeBifurcacion(Entradas, Numero, Sentido);
				return;
			}
		}

		const FilaDeCartel Fila = fila_de_salida(Entradas);
		std::vector<std::string> Nombres;
		for (const RamaDeSalida& E : Entradas) Nombres.insert(Nombres.end(), E.Destinos.begin(), E.Destinos.end());
		const DescripcionDeCartel Continuacion = PanelDeContinuacion(Nombres, Sentido);

		// The panel maker keeps pointers to these locals, so they must outlive each call to it.
		const cartel_de_enlace Panel{&Numero, &Fila, &Entradas};
		Colocar(15, escribir_cartel(Panel(distancia_de_placa(1000.0), false)), C - 1000000.0, Sentido, false, true,
		        BrazoHastaElCarrilExterior());
		PorticoSobreCarriles(Continuacion, Panel(distancia_de_placa(500.0), false), 15, C - 500000.0, Sentido);
		PorticoSobreCarriles(Continuacion, Panel("", true), 16, C - 205000.0, Sentido);
		// One motorway among the branches is enough to change the scheme of the exit number.
		const bool HaciaAutovia = std::any_of(Entradas.begin(), Entradas.end(), [](const RamaDeSalida& E) { return E.HaciaAutovia != 0; });
		SenalDeSalida(C, Sentido, Numero, HaciaAutovia);
	}

	void ColocadorDeSenales::SenalesDeBifurcacion(const std::vector<RamaDeSalida>& Entradas, const std::string& Numero, int Sentido)
	{
		const double X = Longitud - 350000.0;
		std::vector<std::string> Nombres;
		for (const RamaDeSalida& E : Entradas) Nombres.insert(Nombres.end(), E.Destinos.begin(), E.Destinos.end());
		const DescripcionDeCartel Continuacion = PanelDeContinuacion(Nombres, Sentido);
		const cartel_de_salida Panel{&Numero, &Entradas};
		PorticoDeBifurcacion(Continuacion, Panel(distancia_de_placa(1000.0)), 15, X - 1000000.0, Sentido);
		PorticoDeBifurcacion(Continuacion, Panel(distancia_de_placa(500.0)), 15, X - 500000.0, Sentido);
		PorticoDeBifurcacion(Continuacion, Panel(""), 16, X - 205000.0, Sentido);
		// The lane panels take the last gantry as their reference and stand 750 and 250 m before
		// it.
		PanelesDeCarriles(X - 205000.0, Sentido);
		SenalDeSalida(X, Sentido, Numero, true);
		++Red.Reservado[2];
	}

	void ColocadorDeSenales::PanelesDeCarriles(double D, int Sentido)
	{
		DescripcionDeCartel P;
		P.Tamano = 300, P.Holgado = true;
		FilaDeCartel F;
		F.Tipo = 3, F.Esquema = 0;
		const int C = std::max(Seccion.CarrilesPorSentido(), 1);
		// Positions are fractions of the panel's width, at the middle of each lane: two lanes give
		// 0.25 and 0.75. Only the last arrow has code 4, and with a single lane it is the sole
		// one.
		for (int J = 0; J < C; ++J) F.Carriles.push_back({(J + 0.5) / C, uint8_t(J == C - 1 ? 4 : 1)});
		P.Filas.push_back(std::move(F));
		const std::string Texto = escribir_cartel(P);
		// One pair on the right, one in the median on the left of the carriageway.
		const double EnLaMediana = -0.4 * Seccion.MedianaMedia() - AnchoHastaElBorde();
		for (const double X : {D - 750000.0, D - 250000.0})
		{
			Colocar(41, Texto, X, Sentido, false, true);
			Colocar(41, Texto, X, Sentido, false, true, 0.f, EnLaMediana);
		}
	}

	void ColocadorDeSenales::PorticoSobreCarriles(DescripcionDeCartel P1, DescripcionDeCartel P2, uint8_t Tipo, double D, int Sentido)
	{
		const double N = Seccion.CarrilesPorSentido(), W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior;
		// The beam ends in the median, so without one there is no gantry. The empty check protects
		// the call to back() below.
		if (!(M > 0) || !(D >= 0) || D > Longitud || RasanteElevada(D, Sentido) || P1.Filas.empty()) return;
		const int C = std::max(Seccion.CarrilesPorSentido(), 1);
		const double H = N * W / 2 + M + I;
		const double W1 = ancho_de_contenido(P1);
		// Each arrow is placed by its lane's distance from the panel's centre H, as a fraction of
		// the width, with 0.5 in the middle. With two lanes of 3.5 m and a 7 m panel, J = 0 is the
		// outer lane at 0.75 and J = 1 the inner at 0.25. W1 is measured before the arrows are
		// added.
		for (int J = 0; J < C; ++J) P1.Filas.back().Carriles.push_back({((N - 1 - J + 0.5) * W + M + I - H) / W1 + 0.5, 8});
		const double W2 = ancho_de_contenido(P2);
		// Half of each width plus 400 mm separates the two centres, which leaves a 400 mm gap
		// between the panels.
		Portico(P1, H, P2, (W1 + W2) / 2 + H + 400.0, Tipo, D, Sentido);
	}

	void ColocadorDeSenales::PorticoDeBifurcacion(DescripcionDeCartel P1, DescripcionDeCartel P2, uint8_t Tipo, double D, int Sentido)
	{
		// With one lane there are no inner lanes to set apart, so the ordinary gantry is used.
		if (Seccion.CarrilesPorSentido() <= 1)
		{
			PorticoSobreCarriles(std::move(P1), std::move(P2), Tipo, D, Sentido);
			return;
		}
		if (P1.Filas.empty() || P2.Filas.empty()) return;
		const double N = Seccion.CarrilesPorSentido(), W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior;
		// The continuation panel over the inner lanes, the split's over the outermost one.
		const double H = (N - 1) * W / 2 + M + I;
		const double W1 = ancho_de_contenido(P1);
		// Counting from 1 leaves out the outermost lane, whose arrow goes on the split's panel.
		for (int J = 1; J < Seccion.CarrilesPorSentido(); ++J) P1.Filas.back().Carriles.push_back({((N - 1 - J + 0.5) * W + M + I - H) / W1 + 0.5, 8});
		const double V = (N - 0.5) * W + M + I;
		const double W2 = ancho_de_contenido(P2);
		// The split's panel is centred over the outermost lane unless that would bring it within
		// 400 mm of the other; then it moves outwards.
		const double U = std::max((W1 + W2) / 2 + H + 400.0, V);
		// The arrow still points at the lane when its panel has moved: a 5 m panel shifted 1 m
		// outwards has it at 0.3. The clamp keeps it off the panel's rims.
		P2.Filas.back().Carriles.push_back({std::clamp((V - U) / W2 + 0.5, 0.1, 0.9), 8});
		Portico(P1, H, P2, U, Tipo, D, Sentido);
	}

	void ColocadorDeSenales::Portico(const DescripcionDeCartel& P1, double H, const DescripcionDeCartel& P2, double U, uint8_t Tipo, double D,
	                                 int Sentido)
	{
		const double M = Seccion.MedianaMedia();
		// The conditions are tested here again because PorticoDeBifurcacion arrives without having
		// tested them.
		if (!(M > 0) || !(D >= 0) || D > Longitud || RasanteElevada(D, Sentido)) return;
		const double F = AnchoHastaElBorde();
		// The post clears both the paved edge and the outer rim of the second panel by at least
		// 1.5 m.
		const double G = std::max(F + 1500.0, ancho_de_contenido(P2) / 2 + U + 1500.0);
		SenalVial Viga;
		// Both panels share this post, so if it cannot stand neither is added.
		if (!SenalEnPunto(PuntoAlBorde(D, Sentido, G - F), 38, escribir_cartel(P1), Viga)) return;
		Viga.Banderola = float((G - H) * 0.1);
		Viga.Portico = float((G - 0.4 * M) * 0.1); // the beam reaches into the median
		// The copy takes over position, height and facing, and must be made before Viga is moved
		// into the list. It then drops the beam and the post, so that the gantry has just one of
		// each.
		SenalVial Colgado = Viga;
		Colgado.Tipo = Tipo, Colgado.Texto = escribir_cartel(P2);
		Colgado.Banderola = float((G - U) * 0.1);
		Colgado.Portico = 0.f, Colgado.SinPoste = 1;
		Red.Senales.push_back(std::move(Viga));
		Red.Senales.push_back(std::move(Colgado));
	}

	void ColocadorDeSenales::SenalDeSalida(double C, int Sentido, const std::string& Numero, bool HaciaAutovia)
	{
		// The gore lies 36 m past where the exit lane leaves: on a short piece that is off the
		// piece, and on a raised stretch there is no gore to stand in.
		const double D = C + 36000.0;
		if (!(D >= 0) || D > Longitud || RasanteElevada(D, Sentido)) return;
		DescripcionDeCartel P;
		P.Tamano = 360, P.Holgado = true, P.Punta = 1;
		FilaDeCartel F;
		F.Tipo = 0, F.Esquema = HaciaAutovia ? 0 : 1;
		LineaDeCartel L;
		L.Salida = true, L.Destino = Numero;
		F.Lineas.push_back(std::move(L));
		P.Filas.push_back(std::move(F));
		SenalVial S;
		// The number stands 1.75 m beyond the paved edge, and is left out if SenalEnPunto refuses
		// the spot.
		if (SenalEnPunto(PuntoAlBorde(D, Sentido, 1750.0), 16, escribir_cartel(P), S)) Red.Senales.push_back(std::move(S));
	}
}
