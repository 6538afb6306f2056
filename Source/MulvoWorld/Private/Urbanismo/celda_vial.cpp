/*
 * Turns the input of one road cell into meshes sorted by material lot, an asphalt mesh, lamp
 * positions and a list of built signs. construir_celda_vial drives it: water and ports come first,
 * a cell with nothing to build is given up, and then tramos, estructuras, alta_tension and senales
 * append to the same LotesDeCelda. Stored positions are in millimetres and meshes in centimetres,
 * hence the factor 0.1. Along the way the helpers register viewpoints through registrar_pieza and
 * vista_de_polilinea.
 */
#include "Urbanismo/celda_vial.h"

#include "Calendario/reloj.h"
#include "RedVial/aguas_de_celda.h"
#include "RedVial/alta_tension.h"
#include "RedVial/area_de_servicio.h"
#include "Urbanismo/asfalto_de_celda.h"
#include "RedVial/barrera_y_pantalla.h"
#include "RedVial/barrido_de_perfil.h"
#include "RedVial/bionda.h"
#include "RedVial/boquilla.h"
#include "RedVial/cinta_plana.h"
#include "RedVial/farola_y_cable.h"
#include "RedVial/isletas.h"
#include "RedVial/malla_de_aguas.h"
#include "RedVial/malla_de_area.h"
#include "RedVial/malla_de_peaje.h"
#include "RedVial/malla_de_puerto.h"
#include "RedVial/malla_de_torre.h"
#include "Urbanismo/marcas_de_calzada.h"
#include "RedVial/panel_de_marca.h"
#include "RedVial/piezas_de_estructura.h"
#include "RedVial/poste_de_linea.h"
#include "RedVial/puente.h"
#include "RedVial/puertos.h"
#include "Urbanismo/red_de_celda.h"
#include "Terreno/suelo_de_celda.h"
#include "RedVial/altura_en_celda.h"
#include "RedVial/vistas_de_piezas.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Degrees per radian: headings come out of std::atan2 and are scaled by this before they
		// reach the meshes.
		constexpr double Grados = 57.29577951308232;
		constexpr double Elevacion = 18.0; // cm above the stored heights

		// The values index LotesDeCelda::Lotes directly, which is why the enum is unscoped;
		// renumbering an entry sends its meshes to another lot.
		enum Lote : size_t
		{
			Galvanizado = 0, Caras = 1, Liso = 2, Hormigon = 3, Pintura = 4, SoloColision = 5, Hierba = 6, Tierra = 7,
			Agua = 8, Escollera = 9, Madera = 10, Cables = 11, Metal = 12, Luces = 13
		};

		// Alzado is already in centimetres, so it is added after the scaling: Z = 2500 mm with
		// Alzado 18 gives 268 cm.
		geo::Vector3f punto(const PuntoMm& P, double Alzado) { return {float(P.X * 0.1), float(P.Y * 0.1), float(P.Z * 0.1 + Alzado)}; }

		LineaGeo linea(const PolilineaMm& Puntos, double Alzado)
		{
			LineaGeo L;
			L.reserve(Puntos.size());
			for (const PuntoMm& P : Puntos) L.push_back(punto(P, Alzado));
			return L;
		}

		const geo::ColorLineal& galvanizado()
		{
			static const geo::ColorLineal C = geo::color_lineal(178, 182, 182);
			return C;
		}

		// Empty pieces are skipped here, so callers pass on a builder's result without checking
		// it. Rumbo is in degrees.
		void anadir(geo::MallaGeo& Lote, const geo::MallaGeo& Pieza, const geo::Vector3d& P = {}, double Rumbo = 0)
		{
			if (!Pieza.Indices.empty()) Lote.AnadirPieza(Pieza, P, Rumbo);
		}

		// Mallas[I] goes to the lot numbered Lotes[I], so the list has to follow the order in
		// which the builder fills its meshes. Both arrays share N, so a list of the wrong length
		// does not compile.
		template <size_t N> void anadir_en(LotesDeCelda& L, const std::array<geo::MallaGeo, N>& Mallas, const std::array<size_t, N>& Lotes,
		                                   const geo::Vector3d& P)
		{
			for (size_t I = 0; I < N; ++I) anadir(L.Lotes[Lotes[I]], Mallas[I], P);
		}

		// A double barrier sweeps the profiles of both sides along one line and shares a single
		// row of posts at offset 0, ignoring Lado; a single one puts profile and posts on the side
		// Lado gives. Tangents come last because they depend on the finished geometry.
		geo::MallaGeo bionda(const LineaGeo& Puntos, float Lado, bool bDoble)
		{
			geo::MallaGeo M;
			if (bDoble)
			{
				barrer_perfil(M, Puntos, perfil_de_bionda(-1), galvanizado(), true);
				barrer_perfil(M, Puntos, perfil_de_bionda(+1), galvanizado(), true);
				postes_de_bionda(M, Puntos, 0, galvanizado());
			}
			else
			{
				barrer_perfil(M, Puntos, perfil_de_bionda(Lado), galvanizado(), true);
				postes_de_bionda(M, Puntos, Lado, galvanizado());
			}
			M.CalcularTangentes();
			return M;
		}

		// Lays the surface of each stretch, then its paint, bridges and median barrier. With S
		// equal to 0 just the surface is made. Metros grows for stretches laid in asphalt, not for
		// those that get an earth ribbon.
		void tramos(const RedDeCelda& R, const std::vector<FranjaDeCalzada>& U, int32_t S, LotesDeCelda& L, geo::MallaGeo& Asfalto,
		            double& Metros)
		{
			for (size_t K = 0; K < R.Tramos.size(); ++K)
			{
				const TramoEnCelda& T = R.Tramos[K];
				// Half the width, taken from millimetres to centimetres: 7000 mm becomes 350 cm.
				const double H = double(T.Ancho) * 0.05;
				// Stretches lie at 18.0, 18.6 and 19.2 cm in turn, so neighbours in the list that
				// overlap do not share one plane and flicker.
				const double D = 18.0 + 0.6 * double(K % 3);
				if (T.Seccion.Marcas[2])
					anadir(L.Lotes[Tierra], cinta_plana(linea(T.Puntos, 0), float(H), float(D * 0.6), {1, 1, 1, 1}));
				else
					Metros += asfalto_de_tramo(Asfalto, T, D) * 0.01;
				if (S == 0 || T.Puntos.size() < 2) continue;
				marcas_de_tramo_en_celda(L.Lotes[Pintura], T, U, R.ZonasDePeaje(), D);
				PuenteAbierto Puente;
				Puente.SemiAncho = H;
				// The two arrays may differ in length, and only indices valid in both are read.
				const size_t ConAltura = std::min(T.Puntos.size(), T.AlturasSobreSuelo.size());
				for (size_t I = 0; I < ConAltura; ++I)
				{
					// Points 1000 mm or more above the ground collect in Puente, and a lower point
					// closes the run, so one stretch can yield several bridges. At exactly 1000 mm
					// with D = 18 the stored height is 118 cm. A stretch that starts low calls
					// cerrar_puente with no points collected.
					if (T.AlturasSobreSuelo[I] >= 1000.f)
					{
						Puente.Puntos.push_back(punto(T.Puntos[I], D));
						Puente.Alturas.push_back(float(T.AlturasSobreSuelo[I] * 0.1 + D));
					}
					else
						cerrar_puente(Puente, L.Lotes[Hormigon], L.Lotes[SoloColision]);
				}
				// Closes a run that reaches the last point, which no lower point has ended.
				cerrar_puente(Puente, L.Lotes[Hormigon], L.Lotes[SoloColision]);
				const uint8_t Mediana = T.Seccion.TipoDeMediana;
				if (Mediana != 1 && Mediana != 2) continue;
				LineaGeo Centro;
				// The barrier stays 4000 mm clear of both ends: on a stretch of 20000 mm it uses
				// the points from 4000 to 16000. Under 8000 mm no point qualifies, and fewer than
				// two points make no line.
				for (size_t I = 0; I < std::min(T.Puntos.size(), T.Distancias.size()); ++I)
					if (T.Distancias[I] >= 4000.f && double(T.Distancias[I]) <= T.Longitud - 4000.0) Centro.push_back(punto(T.Puntos[I], D));
				if (Centro.size() < 2) continue;
				if (Mediana == 1)
				{
					anadir(L.Lotes[Galvanizado], bionda(Centro, 0, true));
					vista_de_polilinea(1, Centro, 1.0);
				}
				else
					anadir(L.Lotes[Hormigon], malla_de_barrera_rigida(Centro));
			}
		}

		void farola(LotesDeCelda& L, std::vector<geo::Vector3f>& Lamparas, const geo::Vector3d& Pie, double Rumbo)
		{
			anadir(L.Lotes[Galvanizado], farola_doble(), Pie, Rumbo);
			for (const geo::Vector3f& P : lamparas_de_farola_doble(Pie, Rumbo)) Lamparas.push_back(P);
		}

		// Posts and cables go in at their stored heights; the other pieces are raised by
		// Elevacion. The loops do not depend on one another, so their order shows just in the
		// order of triangles, lamps and registered pieces.
		void estructuras(const RedDeCelda& R, int32_t Anio, LotesDeCelda& L, std::vector<geo::Vector3f>& Lamparas)
		{
			for (const BoquillaEnCelda& B : R.Boquillas)
			{
				const geo::Vector3d P{B.X * 0.1, B.Y * 0.1, B.Z * 0.1 + Elevacion};
				anadir(L.Lotes[Hormigon], malla_de_boquilla(float(B.SemiAncho * 0.1)), P, std::atan2(B.DirY, B.DirX) * Grados);
				registrar_pieza(3, P, {B.DirX, B.DirY, 0});
			}
			for (const FarolaEnCelda& F : R.Farolas)
				farola(L, Lamparas, {F.X * 0.1, F.Y * 0.1, F.Z * 0.1 + Elevacion}, std::atan2(F.DirY, F.DirX) * Grados);
			for (const PolilineaMm& P : R.Pantallas)
			{
				const LineaGeo Linea = linea(P, Elevacion);
				anadir(L.Lotes[Liso], malla_de_pantalla_acustica(Linea));
				vista_de_polilinea(4, Linea, 1.0);
			}
			// Blocks are merged into one mesh first, so the tangents are computed once and the
			// lift is applied once.
			if (!R.Bloques.empty())
			{
				geo::MallaGeo M;
				for (const BloqueEnCelda& B : R.Bloques) bloque_orientado(M, B);
				M.CalcularTangentes();
				anadir(L.Lotes[Liso], M, {0, 0, Elevacion});
			}
			const std::array<size_t, 5> LotesDePeaje{Hormigon, Galvanizado, Metal, Liso, Luces};
			for (const PeajeEnCelda& P : R.Peajes)
			{
				MallasDePeaje M;
				anadir_en(L, malla_de_peaje(M, P, P.Altura, Anio).Mallas, LotesDePeaje, {0, 0, Elevacion});
				registrar_pieza(10, {P.X * 0.1, P.Y * 0.1, P.Altura * 0.1}, {P.DirX, P.DirY, 0});
			}
			for (const PeajeDeSalidaEnCelda& P : R.PeajesDeSalida)
			{
				MallasDePeaje M;
				anadir_en(L, malla_de_peaje_de_salida(M, P, P.Altura, Anio).Mallas, LotesDePeaje, {0, 0, Elevacion});
				// The view direction is the toll's direction after a quarter turn: (1, 0) becomes
				// (0, 1).
				registrar_pieza(16, {P.X * 0.1, P.Y * 0.1, P.Altura * 0.1 + 300}, {-P.DirY, P.DirX, 0});
			}
			for (const AreaDeServicio& A : R.Areas)
			{
				MallasDeArea M;
				mallas_de_area_de_servicio(M, A, Anio);
				anadir_en(L, M.Mallas, std::array<size_t, 6>{Hormigon, Galvanizado, Metal, Liso, Luces, Hierba}, {0, 0, Elevacion});
				// Maps area coordinates to the cell: X runs along Avance and Y along Costado, both
				// in millimetres, while Alto is added in centimetres after the scaling. Height
				// follows the slope along X: with Pendiente 0.02, X = 35000 rises 700 mm, or 70
				// cm.
				auto en_area = [&](double X, double Y, double Alto) {
					return geo::Vector3d{(A.X + X * A.AvanceX + Y * A.CostadoX) * 0.1, (A.Y + X * A.AvanceY + Y * A.CostadoY) * 0.1,
					                     (A.Z + X * A.Pendiente) * 0.1 + Alto};
				};
				// Nine lamps, 35 m apart, from X = -135000 to X = 145000.
				for (int I = 0; I < 9; ++I)
					farola(L, Lamparas, en_area(I * 35000.0 - 135000.0, A.SemiAncho + 20500.0, Elevacion),
					       std::atan2(A.AvanceY, A.AvanceX) * Grados);
				const DisposicionDeArea D = disposicion_del_area_de_servicio(A, Anio);
				// front() on an empty vector is undefined, so an area without islands uses lateral
				// 0.
				const double Lateral = D.LateralesDeIslas.empty() ? 0.0 : D.LateralesDeIslas.front();
				registrar_pieza(17, en_area(D.XDeSurtidores, Lateral, 150), {-A.CostadoX, -A.CostadoY, 0});
			}
			for (const BiondaEnCelda& B : R.Biondas)
			{
				const LineaGeo Linea = linea(B.Puntos, Elevacion);
				anadir(L.Lotes[Galvanizado], bionda(Linea, float(B.Lado), false));
				vista_de_polilinea(1, Linea, double(B.Lado));
			}
			for (const BandaEnCelda& B : R.Medianas)
				anadir(L.Lotes[Hierba], cinta_plana(linea(B.Puntos, Elevacion), float(B.SemiAncho * 0.1), 2, {1, 1, 1, 1}));
			for (const BandaEnCelda& B : R.BandasDeObra)
				anadir(L.Lotes[Agua], cinta_plana(linea(B.Puntos, Elevacion), float(B.SemiAncho * 0.1), 1, {0.05f, 0.09f, 0.08f, 1}));
			for (const PosteDeLinea& P : R.Postes)
			{
				MallasDePoste M;
				malla_de_poste_de_linea(M, P);
				anadir(L.Lotes[P.TipoDePoste == 1 ? Hormigon : Madera], M.Mallas[0]);
				anadir(L.Lotes[Galvanizado], M.Mallas[1]);
				anadir(L.Lotes[Liso], M.Mallas[2]);
			}
			for (const CableColgante& C : R.Cables) anadir(L.Lotes[Cables], malla_de_cable(C, 12));
			for (const PosteDeLinea& P : R.Postes)
				registrar_pieza(7, {P.X * 0.1, P.Y * 0.1, P.Z * 0.1 + 400}, {P.DireccionX, P.DireccionY, 0});
		}

		// Takes the cable by value, so the shared network keeps its absolute coordinates and the
		// copy becomes relative to the cell's origin.
		CableColgante relativo(CableColgante C, const FMulvoGlobalCoord& O)
		{
			C.X0 -= double(O.XMm), C.Y0 -= double(O.YMm), C.Z0 -= double(O.ZMm);
			C.X1 -= double(O.XMm), C.Y1 -= double(O.YMm), C.Z1 -= double(O.ZMm);
			return C;
		}

		// A null network adds nothing. Network coordinates are absolute millimetres, so the origin
		// is subtracted in double before narrowing to float: a value such as 123456789 cm held in
		// a float moves in steps of 8 cm.
		void alta_tension(const EntradaDeCeldaVial& E, LotesDeCelda& L)
		{
			if (!E.AltaTension) return;
			const double OX = double(E.Origen.XMm), OY = double(E.Origen.YMm), OZ = double(E.Origen.ZMm);
			for (const ApoyoEnCelda& A : E.AltaTension->Apoyos)
			{
				const geo::Vector3f P{float((A.X - OX) * 0.1), float((A.Y - OY) * 0.1), float((A.Suelo - OZ) * 0.1)};
				// The tower also receives the cell's own terrain height at its foot; where the
				// cell gives none, the network's ground height takes its place.
				const AlturaEnCelda S = altura_en_celda(E.Celda, std::llround(A.X - OX), std::llround(A.Y - OY));
				MallasDeTorre M;
				malla_de_torre(M, A, P, S.Encontrada ? float(S.Altura * 0.1) : P.Z);
				anadir(L.Lotes[Galvanizado], M.Mallas[0]);
				anadir(L.Lotes[Liso], M.Mallas[1]);
				registrar_pieza(12, {P.X, P.Y, P.Z + 1200.0}, {A.DirX, A.DirY, 0});
			}
			// Each wire of a span in its own material: conductors and earth wires.
			for (const HiloDeLinea& C : E.AltaTension->Cables)
				anadir(L.Lotes[C.Material >= 0 && C.Material <= int32_t(Luces) ? size_t(C.Material) : size_t(Cables)], malla_de_cable(relativo(C, E.Origen), 24));
			for (const SubestacionEnCelda& S : E.AltaTension->Subestaciones)
			{
				const geo::Vector3f P{float((S.X - OX) * 0.1), float((S.Y - OY) * 0.1), float((S.Suelo - OZ) * 0.1)};
				MallasDeSubestacion M;
				// No offset is passed because P already places the substation within the cell.
				anadir_en(L, malla_de_subestacion(M, S, P).Mallas, std::array<size_t, 4>{Tierra, Galvanizado, Metal, Liso}, {});
				for (const CableColgante& C : cables_a_la_subestacion(S)) anadir(L.Lotes[Cables], malla_de_cable(relativo(C, E.Origen), 8));
			}
		}

		void senales(const RedDeCelda& R, LotesDeCelda& L, std::vector<SenalVialConstruida>& Construidas)
		{
			// The first pass puts all the signs into the atlas before the second places any,
			// because colocar_senal works on L with the atlas in it.
			for (const SenalEnCelda& S : R.Senales) L.AtlasDeSenales.Anadir(S);
			for (const SenalEnCelda& S : R.Senales)
			{
				const geo::Vector3d P{S.X * 0.1, S.Y * 0.1, S.Z * 0.1};
				// Signs that colocar_senal declines are not listed, so Construidas can be shorter
				// than R.Senales.
				if (colocar_senal(L, S, S.Grande, P, std::atan2(S.DirY, S.DirX) * Grados, S.Banderola, S.Portico, S.SinPoste))
					Construidas.push_back({P, {S.DirX, S.DirY, 0}, nombre_de_senal(S)});
			}
			for (const HitoDeArista& H : R.Hitos)
				colocar_hito(L, {H.X * 0.1, H.Y * 0.1, H.Z * 0.1}, std::atan2(H.DirY, H.DirX) * Grados, H.Bloques);
			for (const GlorietaEnCelda& G : R.Glorietas)
			{
				const AlturaDeIsleta F = altura_de_isleta(G);
				// A half gap under 1 mm gives a whole island; from there on it is split by that
				// gap, oriented by DirX and DirY.
				const geo::MallaGeo Isleta = G.SemiHueco < 1 ? isleta_de_glorieta(float(G.Radio * 0.1), F)
				                                             : isleta_partida(float(G.Radio * 0.1), float(G.SemiHueco * 0.1), float(G.DirX),
				                                                              float(G.DirY), F);
				anadir(L.Lotes[Liso], Isleta, {G.X * 0.1, G.Y * 0.1, G.Z * 0.1 + Elevacion});
			}
			std::vector<geo::Vector3d> Poligono;
			for (const PolilineaMm& A : R.AreasPintadas)
			{
				Poligono.clear();
				// 21.2 cm is 2 cm above the highest stretch surface, 19.2, so the painted area
				// shows over the stretches.
				for (const PuntoMm& P : A) Poligono.push_back({P.X * 0.1, P.Y * 0.1, P.Z * 0.1 + 21.2});
				L.AnadirPoligono(Poligono);
			}
		}
	}

	int32_t ano_de_la_red(int32_t Dia) { return ano_de_la_partida(Dia); }

	// Makes a one-line label from the type number and both texts, with line breaks turned into
	// slashes. Type 4 with the texts "Sur", a line break, "Norte" and an empty second text gives
	// "4 Sur / Norte ", trailing space included.
	std::string nombre_de_senal(const SenalEnCelda& S)
	{
		std::string N = std::to_string(int(S.Tipo)) + " " + S.Texto + " " + S.Texto2;
		std::string Salida;
		for (char C : N)
			if (C == '\n') Salida += " / ";
			else Salida += C;
		return Salida;
	}

	// Returns false, with Salida already reset to empty, when the cell has no terrain samples or
	// nothing that counts as content. The samples are checked before front() is read.
	bool construir_celda_vial(const EntradaDeCeldaVial& E, CeldaVialConstruida& Salida)
	{
		Salida = CeldaVialConstruida{};
		const MallaCelda& Celda = E.Celda;
		if (Celda.Muestras.empty()) return false;
		const RedDeCelda& R = E.Red;
		const MuestraDeTerreno& S0 = Celda.Muestras.front();
		// Absolute position of the cell's local zero. It makes the first sample, at local S0.X,
		// fall 31250 mm past the cell's corner: with CeldaX = 3 and S0.X = 0, OX is 3031250.
		const double OX = double(Celda.CeldaX) * 1000000.0 - S0.X + 31250.0, OY = double(Celda.CeldaY) * 1000000.0 - S0.Y + 31250.0;

		// Water and ports are built ahead of the early exit because their meshes take part in that
		// test.
		const geo::MallaGeo W = malla_de_aguas(aguas_de_celda(Celda.CeldaX, Celda.CeldaY), OX, OY, 0, S0.X, S0.Y, 1000000.0);
		geo::MallaGeo Q, B, F;
		for (const PuertoEnCelda& P : puertos_de_celda(Celda.CeldaX, Celda.CeldaY))
		{
			MallasDePuerto M;
			malla_de_puerto(M, P, OX, OY, 0);
			anadir(F, M.Mallas[2]);
			anadir(Q, M.Mallas[0]);
			anadir(B, M.Mallas[1]);
			registrar_pieza(5, {(P.X - OX) * 0.1 + P.DirX * 6000.0, (P.Y - OY) * 0.1 + P.DirY * 6000.0, 200.0}, {-P.DirY, P.DirX, 0});
		}
		const bool bSinTorres = !E.AltaTension || E.AltaTension->Apoyos.empty();
		// Lamps, barriers or bands alone do not make a cell: the test looks at stretches,
		// crossings, roundabouts, water, two of the port meshes and towers.
		if (R.Tramos.empty() && R.Cruces.empty() && R.Glorietas.empty() && W.Indices.empty() && Q.Indices.empty() && F.Indices.empty() &&
		    bSinTorres)
			return false;

		const int32_t Anio = ano_de_la_red(E.Dia);
		std::vector<FranjaDeCalzada> U;
		// Strips that keep their marks stay out of U, the list given to the marking builder. Their
		// asphalt is still laid further down, from R.Franjas.
		for (const FranjaDeCalzada& Fr : R.Franjas)
			if (Fr.ConservaMarcas == 0) U.push_back(Fr);

		LotesDeCelda& L = Salida.Lotes;
		// This replaces the whole lot, so it has to come before estructuras, which appends the
		// works bands to the same one.
		L.Lotes[Agua] = geo::LoteDeMalla{W};
		anadir(L.Lotes[Hormigon], Q);
		anadir(L.Lotes[Escollera], B);
		if (!F.Indices.empty())
		{
			F.CalcularTangentes();
			anadir(L.Lotes[Liso], F);
		}
		tramos(R, U, E.Senalizacion, L, Salida.Asfalto, Salida.Metros);
		estructuras(R, Anio, L, Salida.Lamparas);
		alta_tension(E, L);
		for (const BandaEnCelda& C : R.Cunetas)
			anadir(L.Lotes[Hormigon], cinta_plana(linea(C.Puntos, 0), float(C.SemiAncho * 0.1), 4, {0.75f, 0.74f, 0.70f, 1}));
		for (const BandaEnCelda& C : R.BandasDeObraClaras)
			anadir(L.Lotes[Pintura], cinta_plana(linea(C.Puntos, Elevacion), float(C.SemiAncho * 0.1), 3, {1, 1, 1, 1}));
		if (E.Senalizacion != 0) senales(R, L, Salida.Senales);
		// Strips and crossings extend the asphalt without adding to Metros.
		for (const FranjaDeCalzada& Fr : R.Franjas) asfalto_de_franja(Salida.Asfalto, Fr);
		for (const SuperficieDeCruce& C : R.Cruces) asfalto_de_cruce(Salida.Asfalto, C);
		return true;
	}
}
