// The circular minimap at the bottom left of the world view: relief, roads, the home
// village's places, the route, markers, the view cone and arrow, the rim with the north
// mark, the caption and the two need bars. Every shape is a flat-coloured triangle batch.
#include "MulvoHudPrimeraEscena.h"
#include "Actores/MulvoEdificio.h"
#include "Modelos/montaje_de_edificio.h"
#include "Celdas/modelo_de_escena.h"
#include "minimapa.h"

#include "Carta/carreteras_en_la_carta.h"
#include "Carta/relieve_de_la_carta.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoGlobalCoord.h"
#include "MulvoUIModule.h"
#include "Terreno/altura_del_suelo.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace mulvo::ui;

namespace
{
	// The relief's heights by cell, each cell in the slot its coordinates give modulo the table's side: the
	// disc spans at most about 32 cells a side, so the cells of a frame never share a slot, and those of
	// the last frames stay while the player moves on.
	class CacheDeAlturas
	{
	public:
		// Must stay a power of two, since Ranura folds coordinates with the mask Lado - 1.
		static constexpr int64_t Lado = 64;
		// The height kept for the cell, or nullptr: then Poner keeps the one worked out.
		const float* Buscar(int64_t I, int64_t J) const
		{
			const Hueco& H = Huecos[Ranura(I, J)];
			return H.bLleno && H.I == I && H.J == J ? &H.Altura : nullptr;
		}
		// Overwrites whatever cell held the slot: storing (65, 0) drops (1, 0), which is then
		// worked out again when next needed.
		void Poner(int64_t I, int64_t J, float Altura)
		{
			Hueco& H = Huecos[Ranura(I, J)];
			// Runs before the slot is overwritten, so replacing an old cell leaves the count
			// unchanged and only a slot that was empty adds one.
			Llenos += !H.bLleno;
			H = {I, J, Altura, true};
		}
		// Lowering the flags is enough: Buscar ignores the stale coordinates and heights, and the
		// table keeps its memory.
		void Vaciar()
		{
			for (Hueco& H : Huecos) H.bLleno = false;
			Llenos = 0;
		}
		size_t size() const { return Llenos; }

	private:
		struct Hueco
		{
			int64_t I = 0, J = 0;
			float Altura = 0;
			bool bLleno = false;
		};
		// The unsigned conversion wraps negative coordinates, so the mask gives a true modulo: I =
		// -1 becomes column 63, and cell (-1, 2) goes to slot 2 * 64 + 63 = 191.
		static size_t Ranura(int64_t I, int64_t J) { return size_t((uint64_t(J) & (Lado - 1)) * Lado + (uint64_t(I) & (Lado - 1))); }
		std::vector<Hueco> Huecos = std::vector<Hueco>(size_t(Lado * Lado));
		size_t Llenos = 0;
	};

	// Held for the whole run: the range eases from frame to frame and the relief keeps its heights.
	struct EstadoDelMinimapa
	{
		// Half-width of the view in millimetres, as eased so far. 0 means no frame has set it, and
		// the first one then takes its target at once.
		double Rango = 0;
		// Side in millimetres of the cells whose heights are cached. It starts at 0, which no real
		// cell size equals, so the first relief drawn sets it.
		double Celda = 0;
		CacheDeAlturas CacheDeRelieve;
	};
	EstadoDelMinimapa& Estado()
	{
		static EstadoDelMinimapa E;
		return E;
	}

	// Division rounding down for a positive B, where the plain operator rounds towards zero. With
	// B = 62500, -1 gives -1 and -62501 gives -2, so the tiles on both sides of zero stay
	// distinct.
	int64_t DivAbajo(int64_t A, int64_t B) { return A >= 0 ? A / B : -((-A + B - 1) / B); }

	// Byte colours: sRGB-decoded channels, alpha over 255, times the HUD's opacity.
	FLinearColor DeBytes(uint8 R, uint8 G, uint8 B, float A = 1.f)
	{
		FLinearColor C = FLinearColor::FromSRGBColor(FColor(R, G, B, 255));
		C.A = A * OpacidadDelHud;
		return C;
	}
	// Red sits in the lowest byte and alpha in the highest: 0x80FF0000 is pure blue at 128/255
	// opacity.
	FLinearColor DeRGBA(uint32_t C) { return DeBytes(uint8(C), uint8(C >> 8), uint8(C >> 16), float((C >> 24) & 0xFF) / 255.f); }
	// Replaces the colour's own alpha instead of multiplying it; a caller that wants to keep it
	// passes Color.A.
	FLinearColor ConAlfa(FLinearColor C, float A)
	{
		C.A = A * OpacidadDelHud;
		return C;
	}

	const FLinearColor Oscuro(0.0033465356f, 0.0047769533f, 0.0069954102f, 1.f);
	const FLinearColor Rosa(0.95f, 0.32f, 0.78f, 1.f);

	double Distancia(PuntoDeLienzo A, PuntoDeLienzo B) { return std::hypot(A.X - B.X, A.Y - B.Y); }


	// Takes a height in metres and a shade from -0.45 to 0.45. Below zero the mix runs from Somera
	// to Profunda, reaching a factor of 1 at -400. On land the first threshold not below H picks
	// the band: 350 falls between 200 and 500, halfway from Tierra[1] to Tierra[2].
	FLinearColor ColorDeRelieve(double H, double Sombra)
	{
		static const uint8_t Tierra[6][3] = {{170, 204, 150}, {196, 214, 160}, {226, 214, 160}, {204, 168, 120}, {170, 136, 104}, {245, 245, 240}};
		static const double Umbrales[6] = {0, 200, 500, 900, 1500, 2200};
		static const uint8_t Somera[3] = {168, 206, 230}, Profunda[3] = {64, 112, 168};
		// Starts as the last land colour, which is what heights above 2200 keep because no
		// threshold matches them.
		mulvo::escena::ColorRGBA8 C{245, 245, 240, 255};
		if (H < 0) C = mulvo::escena::color_de_mapa(Somera, Profunda, H * -0.0025);
		else
			for (int K = 1; K < 6; ++K)
				if (Umbrales[K] >= H)
				{
					C = mulvo::escena::color_de_mapa(Tierra[K - 1], Tierra[K], (H - Umbrales[K - 1]) / (Umbrales[K] - Umbrales[K - 1]));
					break;
				}
		FLinearColor L = FLinearColor::FromSRGBColor(FColor(C.R, C.G, C.B, 255));
		// The shade scales the decoded linear channels, by 0.55 to 1.45, so bright colours need
		// the clamp below to stay within 1.
		const float F = float(1 + Sombra);
		L.R = std::clamp(L.R * F, 0.f, 1.f);
		L.G = std::clamp(L.G * F, 0.f, 1.f);
		L.B = std::clamp(L.B * F, 0.f, 1.f);
		L.A = 0.7f * OpacidadDelHud;
		return L;
	}
}

namespace mulvo::ui
{
	// An eighth of the screen height, held between 88 and 150 pixels: 1080 gives 135, 1440 would
	// give 180 and stops at 150.
	float radio_del_minimapa(float H) { return std::max(std::min(H * 0.125f, 150.f), 88.f); }

	// Picks the distance in millimetres that the disc should show from its centre to near its
	// edge. The objective's distance D and the speed V each propose one, the larger wins, and the
	// profile limits it.
	int64_t rango_objetivo_del_minimapa(const PerfilDeContexto& Perfil, int64_t D, double V, int32_t MapaRadio)
	{
		// A positive console value, in metres, overrides everything below, including the profile's
		// limits.
		if (MapaRadio > 0) return int64_t(std::clamp(MapaRadio, 30, 1500)) * 1000;
		// Shows 30 percent more than the distance, so the objective falls inside the disc: 100 m
		// away asks for 130 m. The proposal is kept between 60 m and 1 km, and no objective (D =
		// 0) gives the 60 m.
		const int64_t A = D * 13 / 10;
		const int64_t O = A < 60000 ? 60000 : std::min<int64_t>(A, 1000000);
		const int64_t S = Perfil.DistanciaCerca + int64_t(std::max(V, 0.0) * double(Perfil.DistanciaExtra));
		// The inner max keeps the upper bound from falling below the lower one, which std::clamp
		// does not allow.
		return std::clamp(std::max(O, S), Perfil.DistanciaCerca, std::max(Perfil.DistanciaCerca, Perfil.DistanciaLejos));
	}

	// Moves the range towards its target by equal ratios, so zooming in and out look alike. From
	// 100000 to 400000 with Dt = 0.1, K is 0.5 and the result is 200000, the geometric mean. A
	// step of 0.2 s or more lands on the target.
	double suavizar_rango_del_minimapa(double Q, int64_t T, double Dt)
	{
		// Logarithms need positive values. The negated test also catches a NaN range, which would
		// otherwise carry over from frame to frame.
		if (!(Q > 0) || T <= 0) return double(T);
		const double K = std::clamp(Dt * 5, 0.0, 1.0);
		return std::exp(std::log(Q) + K * (std::log(double(T)) - std::log(Q)));
	}

	// Rounds to the nearest doubling of 10 m: a reach of 100 m gives 10 m cells, 1 km gives 80 m.
	// That leaves about 7 to 14 cells from centre to edge, and the size holds while the range
	// eases, so cached heights stay usable.
	double celda_de_relieve(double T) { return 10000 * std::exp2(std::floor(std::log2(T * 0.00001) + 0.5)); }

	// The angle handed to the projection. Using the yaw puts the view direction at the top; -90
	// degrees leaves world X pointing right and world Y pointing down the screen.
	double giro_del_minimapa(bool bNorteArriba, double YawGrados)
	{
		return bNorteArriba ? -std::numbers::pi / 2 : double(float(YawGrados) * 0.017453292f);
	}

	// Turns the offset from the player and scales it to pixels, with screen Y growing downwards.
	// For an offset along the turn's own direction (Coseno, Seno) the sideways terms cancel, so
	// the point lands straight above the centre.
	PuntoDeLienzo ProyeccionDelMinimapa::operator()(double X, double Y) const
	{
		const double Dx = X - OrigenX, Dy = Y - OrigenY;
		return {CentroX + Escala * (Coseno * Dy - Seno * Dx), CentroY - Escala * (Seno * Dy + Coseno * Dx)};
	}

	// Keeps a marker 9 pixels or more inside the radius. A point farther out slides along its line
	// to the centre: with R = 135, one 252 pixels to the right is put at 126 and flagged, which
	// later gives it the smaller round shape.
	MarcaDelMinimapa marca_del_minimapa(PuntoDeLienzo P, PuntoDeLienzo C, double R, const FLinearColor& Color, bool bRombo)
	{
		MarcaDelMinimapa M{P.X, P.Y, false, Color, bRombo};
		const double Rho = R - 9, E = Distancia(P, C);
		if (E > Rho)
		{
			M.X = C.X + (P.X - C.X) * Rho / E;
			M.Y = C.Y + (P.Y - C.Y) * Rho / E;
			M.bEnElBorde = true;
		}
		return M;
	}

	// Table of fill and border bytes by place type; bMarcado overrides the type. Types 4, 5 and 6
	// have no border, which is also what puts them under the roads. Types above 15 come out black.
	ColoresDeSitio colores_de_sitio(uint8_t Tipo, bool bMarcado)
	{
		struct Fila { uint8_t R, G, B, Rb, Gb, Bb; bool bBorde; };
		static constexpr Fila Marcado{254, 224, 178, 239, 154, 54, true};
		auto De = [](uint8_t T) -> Fila {
			switch (T)
			{
			case 0: return {232, 227, 221, 200, 193, 184, true};
			case 1: case 10: return {248, 226, 196, 222, 180, 128, true};
			case 2: return {236, 226, 204, 196, 170, 120, true};
			case 3: return {221, 221, 226, 182, 182, 192, true};
			case 4: return {232, 228, 240, 232, 228, 240, false};
			case 5: case 6: return {205, 232, 192, 205, 232, 192, false};
			case 7: case 8: case 9: return {214, 210, 204, 190, 184, 176, true};
			case 11: return {246, 207, 211, 222, 140, 150, true};
			case 12: case 13: return {214, 221, 236, 150, 164, 196, true};
			case 14: case 15: return {252, 222, 186, 232, 166, 96, true};
			default: return {0, 0, 0, 0, 0, 0, true};
			}
		};
		const Fila F = bMarcado ? Marcado : De(Tipo);
		return {{F.R, F.G, F.B}, {F.Rb, F.Gb, F.Bb}, F.bBorde};
	}

	std::string texto_de_altitud(int64_t Metros)
	{
		// Negating as unsigned also works for the lowest int64_t, whose positive counterpart does
		// not fit in the signed type.
		const uint64_t U = Metros < 0 ? uint64_t(0) - uint64_t(Metros) : uint64_t(Metros);
		std::string Cifras = std::to_string(U), Agrupadas;
		for (size_t K = 0; K < Cifras.size(); ++K)
		{
			// A dot goes before a digit when the digits left, itself included, are a multiple of
			// three: 1234567 becomes 1.234.567. K > 0 avoids a leading dot in 123.
			if (K > 0 && (Cifras.size() - K) % 3 == 0) Agrupadas += '.';
			Agrupadas += Cifras[K];
		}
		return (Metros < 0 ? "-" : "") + Agrupadas + " m";
	}

	namespace
	{
		// -1 well inside the radius, 1 well outside, 0 too near it for the squared distance to tell.
		int32 lado_del_radio(PuntoDeLienzo A, PuntoDeLienzo B, double Radio)
		{
			const double Dx = A.X - B.X, Dy = A.Y - B.Y, D2 = Dx * Dx + Dy * Dy, R2 = Radio * Radio;
			// Squares of extreme radii could overflow or vanish, and a NaN fails this test too;
			// returning 0 sends the caller to the exact distance.
			if (!(Radio > 1e-100 && Radio < 1e100)) return 0;
			// The relative margin of 1e-9 is far wider than rounding error, so a point that passes
			// either test has a certain answer without std::hypot.
			return D2 < R2 * (1 - 1e-9) ? -1 : D2 > R2 * (1 + 1e-9) ? 1 : 0;
		}
	}

	// The edge itself counts as inside here and not as outside in fuera_del_radio, so for ordinary
	// numbers the two are exact opposites.
	bool dentro_del_radio(PuntoDeLienzo A, PuntoDeLienzo B, double Radio)
	{
		const int32 K = lado_del_radio(A, B, Radio);
		return K != 0 ? K < 0 : Distancia(A, B) <= Radio;
	}

	bool fuera_del_radio(PuntoDeLienzo A, PuntoDeLienzo B, double Radio)
	{
		const int32 K = lado_del_radio(A, B, Radio);
		return K != 0 ? K > 0 : Distancia(A, B) > Radio;
	}

	// Also drops the eased range, so the next drawing jumps straight to its target and reads the
	// relief heights afresh.
	void reiniciar_estado_del_minimapa() { Estado() = EstadoDelMinimapa{}; }
	double rango_actual_del_minimapa() { return Estado().Rango; }
	size_t alturas_en_cache_de_relieve() { return Estado().CacheDeRelieve.size(); }
}

// Draws back to front: each section fills the batch L and flushes it before the next, so the order
// of sections decides what covers what. Nothing is drawn without a game mode or a pawn, since they
// supply the world origin and the map's centre.
void AMulvoHudPrimeraEscena::DibujarMinimapa(float, float H, AMulvoPlayerController& PC)
{
	UWorld* Mundo = GetWorld();
	AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	APawn* Peon = PC.GetPawn();
	if (!Modo || !Peon) return;
	UCanvas* Lienzo = Canvas;
	EstadoDelMinimapa& E = Estado();

	// ---- Set-up
	const double R = radio_del_minimapa(H);
	// Leaves 30 pixels at the left and 44 below. For H = 1080, R is 135, the centre is (165, 901)
	// and the square runs from 30 to 300 and from 766 to 1036.
	const PuntoDeLienzo C{R + 30, H - 44 - R};
	const RectanguloDeRecorte Cuadro{30, H - 44 - 2 * R, 30 + 2 * R, H - 44};
	const RecorteConvexo Circulo(poligono_de_circulo(C, R, 64));
	const PerfilDeContexto Perfil = perfil_de_contexto(PC.SituacionDelHud);
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
	const float Yaw = PC.GetControlRotation().Yaw;
	const mulvo::escena::PasoDeGuia* Objetivo = PC.ObjetivoActual();
	// Metres to millimetres; without an objective the 0 makes the range fall back on its minimum
	// and the speed.
	const int64_t D = Objetivo ? int64_t(PC.DistanciaAlObjetivo * 1000.0) : 0;
	// The speedometer's reading; 0 when not driving.
	const double V = double(PC.LeerSalpicadero().Velocidad);
	const int64_t T = rango_objetivo_del_minimapa(Perfil, D, V, mulvo::consola::CVarMapaRadio.GetValueOnGameThread());
	E.Rango = suavizar_rango_del_minimapa(E.Rango, T, double(Mundo->GetDeltaSeconds()) * double(PasosDelDibujo));
	// The range divides in the scale below, so it is kept at 1 or more.
	const double Rango = std::max(1.0, std::trunc(E.Rango));
	const bool bNorte = mulvo::consola::CVarMapaNorte.GetValueOnGameThread() != 0 || Perfil.NorteArriba;
	// The range spans R - 6 pixels. With R = 135 and 60 m that is 129 / 60000 = 0.00215 pixels per
	// millimetre, and M, the pixels per metre, is 2.15.
	const ProyeccionDelMinimapa Pr{double(P.XMm), double(P.YMm), (R - 6) / Rango, giro_del_minimapa(bNorte, Yaw), C.X, C.Y};
	const double M = Pr.Escala * 1000;

	LoteDeTriangulos L;
	// Sends the shapes gathered so far as one item and empties the batch, even with no canvas, so
	// they cannot turn up in the next layer. Text drawn on top of shapes must come after a flush.
	auto Volcar = [&] {
		if (Lienzo && !L.Triangulos.empty()) Lienzo->DrawItem(item_de_triangulos(L, GetWhiteTexture()));
		L.Vaciar();
	};
	// Cuts by the square first and the 64-sided circle second. Little or nothing may remain, which
	// is why callers check for three points before making a fan.
	auto Recortar = [&](const Poligono& Pol) { return recortar_por_poligono_convexo(recortar_por_rectangulo(Cuadro, Pol), Circulo); };

	// ---- Background
	L.Disco(C, R + 9, ConAlfa(FLinearColor(0, 0, 0), 0.22f), 64);
	L.Disco(C, R, ConAlfa(FLinearColor(0.8796224f, 0.8631572f, 0.8148466f), 1.f), 64);
	Volcar();

	// ---- Relief
	if (Perfil.Relieve)
	{
		const double Alcance = (R - 6) / Pr.Escala, G = celda_de_relieve(Alcance);
		// Cell indices mean other places once the cell size changes, so heights kept under the old
		// size must go.
		if (G != E.Celda)
		{
			E.CacheDeRelieve.Vaciar();
			E.Celda = G;
		}
		// Samples the ground at the cell's centre, on the grid of 62500 mm tiles, and scales the
		// result by 0.001 before caching it. Both roundings go down: with G = 10000, cell -1 has
		// its centre at -5000 and reads tile -1, not tile 0.
		auto Altura = [&](int64_t I, int64_t J) -> double {
			if (const float* Guardada = E.CacheDeRelieve.Buscar(I, J)) return *Guardada;
			const int64_t X = int64_t(std::floor((double(I) + 0.5) * G)), Y = int64_t(std::floor((double(J) + 0.5) * G));
			const float A = float(double(mulvo::escena::altura_de_muestra(DivAbajo(X, 62500), DivAbajo(Y, 62500))) * 0.001);
			E.CacheDeRelieve.Poner(I, J, A);
			return A;
		};
		const int64_t I0 = int64_t(std::floor((double(P.XMm) - Alcance) / G)), I1 = int64_t(std::floor((double(P.XMm) + Alcance) / G));
		const int64_t J0 = int64_t(std::floor((double(P.YMm) - Alcance) / G)), J1 = int64_t(std::floor((double(P.YMm) + Alcance) / G));
		// Each cell reads its height and its north-west neighbour's, and projects its four corners: a cell's
		// height and a corner are shared by neighbours, so each is read or projected once here (columns from
		// I0 - 1, rows up to J1 + 1), the same values the cells would work out again.
		const size_t Columnas = size_t(I1 - I0 + 2), Filas = size_t(J1 - J0 + 2);
		std::vector<double> Alturas(Columnas * Filas);
		std::vector<char> bLeida(Columnas * Filas, 0);
		auto AlturaVista = [&](int64_t I, int64_t J) {
			// Heights start one column to the left, at I0 - 1, hence the + 1 that the corners'
			// index does not have.
			const size_t K = size_t(J - J0) * Columnas + size_t(I - I0 + 1);
			// Reads on first use, as two of the table's corners are not needed by any cell.
			if (!bLeida[K]) Alturas[K] = Altura(I, J), bLeida[K] = 1;
			return Alturas[K];
		};
		std::vector<PuntoDeLienzo> Esquinas(Columnas * Filas);
		for (int64_t J = J0; J <= J1 + 1; ++J)
			for (int64_t I = I0; I <= I1 + 1; ++I) Esquinas[size_t(J - J0) * Columnas + size_t(I - I0)] = Pr(double(I) * G, double(J) * G);
		auto Esquina = [&](int64_t I, int64_t J) { return Esquinas[size_t(J - J0) * Columnas + size_t(I - I0)]; };
		for (int64_t J = J0; J <= J1; ++J)
			for (int64_t I = I0; I <= I1; ++I)
			{
				const double Hc = AlturaVista(I, J);
				// Compares with the neighbour at (I - 1, J + 1): one 3 m higher gives 0.2 and a
				// colour 1.2 times as bright. Differences beyond 6.75 m either way reach the
				// limit.
				const double Sombra = std::clamp((AlturaVista(I - 1, J + 1) - Hc) / 15, -0.45, 0.45);
				const PuntoDeLienzo Centro = Pr((double(I) + 0.5) * G, (double(J) + 0.5) * G);
				// Half a cell's diagonal is about 0.71 of its side, so a centre more than 0.75
				// beyond the radius means no part of the cell touches the disc.
				if (fuera_del_radio(Centro, C, R + 0.75 * G * Pr.Escala)) continue;
				Poligono Q = {Esquina(I, J), Esquina(I + 1, J), Esquina(I + 1, J + 1), Esquina(I, J + 1)};
				// The disc is convex, so four corners inside mean the whole cell is. The pixel
				// held back allows for the flat sides of the clipping polygon, and cells that pass
				// skip the clipping.
				const bool bDentro = std::all_of(Q.begin(), Q.end(), [&](PuntoDeLienzo V) { return dentro_del_radio(V, C, R - 1); });
				if (!bDentro) Q = Recortar(Q);
				if (Q.size() >= 3) L.Abanico(Q, ColorDeRelieve(Hc, Sombra));
			}
		Volcar();
	}

	// ---- The home village's places: plain ones under the roads, bordered ones over them
	// A polygon wholly inside the disc needs no clipping; one wholly off the square is left out.
	auto RecortarSiHaceFalta = [&](const Poligono& Pol) {
		bool bDentro = true, bI = true, bD = true, bA = true, bB = true;
		for (const PuntoDeLienzo& V : Pol)
		{
			bDentro = bDentro && dentro_del_radio(V, C, R - 1);
			bI = bI && V.X < Cuadro.Izquierda;
			bD = bD && V.X > Cuadro.Derecha;
			bA = bA && V.Y < Cuadro.Arriba;
			bB = bB && V.Y > Cuadro.Abajo;
		}
		// Left out only when all its corners lie beyond the same side. One with corners past
		// different sides may still cross the disc, so it goes on to the clipping.
		if (bI || bD || bA || bB) return Poligono{};
		return bDentro ? Pol : Recortar(Pol);
	};
	// Called twice with the roads between, and draws just the places whose border flag matches the
	// argument.
	auto Sitios = [&](bool bConBorde) {
		for (const mulvo::escena::ContornoDeSitio& S : Modo->MarcasCercanas)
		{
			const ColoresDeSitio K = colores_de_sitio(S.Tipo, false);
			if (K.bConBorde != bConBorde) continue;
			Poligono Esquinas;
			for (const auto& V : S.Esquinas) Esquinas.push_back(Pr(V.X, V.Y));
			const FLinearColor Relleno = DeBytes(K.Relleno[0], K.Relleno[1], K.Relleno[2]);
			const Poligono Q = RecortarSiHaceFalta(Esquinas);
			if (Q.size() < 3) continue;
			if (!bConBorde)
			{
				L.Abanico(Q, Relleno);
				continue;
			}
			// The border is the whole shape in the border colour; the smaller fill laid over it
			// leaves the ring visible.
			L.Abanico(Q, DeBytes(K.Borde[0], K.Borde[1], K.Borde[2]));
			// The fill 1.2 pixels inside the border.
			const PuntoDeLienzo Cq = Pr(S.CentroX, S.CentroY);
			Poligono Dentro;
			for (const PuntoDeLienzo& V : Esquinas)
			{
				// Moves the corner 1.2 pixels towards the centre: one 12 pixels away is scaled by
				// 10.8 / 12 = 0.9. Corners within 2.5 pixels collapse to the centre, which also
				// avoids dividing by zero.
				const double E = Distancia(V, Cq);
				Dentro.push_back(E > 2.5 ? PuntoDeLienzo{Cq.X + (V.X - Cq.X) * (E - 1.2) / E, Cq.Y + (V.Y - Cq.Y) * (E - 1.2) / E} : Cq);
			}
			// Shrunk from the unclipped corners and clipped afterwards, so no border line appears
			// along the disc's edge where a place is cut off.
			const Poligono Qd = RecortarSiHaceFalta(Dentro);
			if (Qd.size() >= 3) L.Abanico(Qd, Relleno);
		}
		Volcar();
	};
	Sitios(false);

	// ---- Roads: casings, then fills
	for (int Pasada = 0; Pasada < 2; ++Pasada)
	{
		// The whole set is walked once per pass, so no casing is painted over the fill of another
		// road where they meet.
		for (const AMulvoPrimeraEscenaGameMode::TramoDelMinimapa& Tr : Modo->TramosCercanos)
		{
			const mulvo::escena::EstiloDeVia Es = mulvo::escena::estilo_de_via(Tr.Clase);
			if (Pasada == 0 && Es.Borde <= 0) continue;
			const double Extra = Pasada == 0 ? 2 * Es.Borde : 0;
			double B = Es.Ancho * M;
			// The true width in pixels, not below the style's minimum; the cap of 40 applies only
			// above that minimum. A 6 m road at 2.15 pixels per metre is 12.9 wide, and the casing
			// pass adds its border on both sides.
			B = B >= Es.AnchoMinimo ? std::min(B, 40.0) : Es.AnchoMinimo;
			const double Dw = B + Extra;
			if (!(Dw > 0)) continue;
			const PuntoDeLienzo A = Pr(Tr.X0, Tr.Y0), Bp = Pr(Tr.X1, Tr.Y1);
			const double Dx = Bp.X - A.X, Dy = Bp.Y - A.Y;
			PruebaDeRecorte Pb;
			// Liang-Barsky clipping against the square widened by the road's width. Each test
			// narrows the stretch T0 to T1 of the segment, and the first that leaves nothing skips
			// the road. The widening keeps roads whose axis is outside but whose edge shows.
			if (!(Pb(-Dx, A.X - (Cuadro.Izquierda - Dw)) && Pb(Dx, (Cuadro.Derecha + Dw) - A.X) && Pb(-Dy, A.Y - (Cuadro.Arriba - Dw)) &&
			      Pb(Dy, (Cuadro.Abajo + Dw) - A.Y)))
				continue;
			const PuntoDeLienzo A2{A.X + Pb.T0 * Dx, A.Y + Pb.T0 * Dy}, B2{A.X + Pb.T1 * Dx, A.Y + Pb.T1 * Dy};
			const double Hw = Dw / 2, Largo = Distancia(A2, B2);
			// Half-width offset perpendicular to the road; the fixed value stands in when the ends
			// coincide and there is no direction to divide by.
			PuntoDeLienzo O{0, Hw};
			if (Largo > 1e-9) O = {-(B2.Y - A2.Y) / Largo * Hw, (B2.X - A2.X) / Largo * Hw};
			const FLinearColor Color = DeRGBA(Pasada == 0 ? Es.ColorDeBorde : Es.Relleno);
			const Poligono Q = Recortar({{A2.X + O.X, A2.Y + O.Y}, {B2.X + O.X, B2.Y + O.Y}, {B2.X - O.X, B2.Y - O.Y}, {A2.X - O.X, A2.Y - O.Y}});
			if (Q.size() >= 3) L.Abanico(Q, Color);
			// Round ends close the notches where segments meet at an angle; thin lines do without.
			// They sit at the real ends, not the clipped ones, and must fit whole inside the disc
			// because they are not clipped.
			if (Hw >= 1.5)
				for (PuntoDeLienzo Fin : {A, Bp})
					if (dentro_del_radio(Fin, C, R - Hw)) L.Disco(Fin, Hw, Color, 10);
		}
		Volcar();
	}

	Sitios(true);

	// ---- The plan of the building the player is in: its floor and rooms, his own lit
	if (Perfil.PlanoDeEdificio)
	{
		const FLinearColor Oscuro(0.0033465356f, 0.0047769533f, 0.0069954102f);
		// Nearly opaque, it dims the map drawn so far so that the floor plan stands out.
		L.Disco(C, R, ConAlfa(Oscuro, 0.82f), 64);
		const AMulvoEdificio* Ed = Cast<AMulvoEdificio>(PC.EdificioActual());
		const mulvo::escena::MontajeDeEdificio* Mt = Ed ? Ed->GetMontaje() : nullptr;
		TArray<std::pair<PuntoDeLienzo, FString>> Nombres;
		if (Mt)
		{
			const FTransform Tf = Ed->GetRootComponent() ? Ed->GetRootComponent()->GetComponentTransform() : FTransform();
			// Plan millimetres become world units at a tenth, pass through the building's
			// transform and come back as global millimetres, so the plan turns and moves with the
			// building.
			auto Local = [&](double X, double Y) {
				const FMulvoGlobalCoord Gp = FMulvoGlobalCoord::DesdeVectorLocal(Tf.TransformPosition(FVector(X * 0.1, Y * 0.1, 0)), Modo->Origen);
				return Pr(double(Gp.XMm), double(Gp.YMm));
			};
			auto Rectangulo = [&](double X0, double Y0, double X1, double Y1, const FLinearColor& Color) {
				const Poligono Q = Recortar({Local(X0, Y0), Local(X1, Y0), Local(X1, Y1), Local(X0, Y1)});
				if (Q.size() >= 3) L.Abanico(Q, Color);
			};
			const double Hx = double(Mt->MedioLargo), Hy = double(Mt->MedioAncho);
			Rectangulo(-Hx, -Hy, Hx, Hy, FLinearColor(0.55f, 0.5f, 0.42f, 0.9f));
			const double Lx = PC.PosicionEnElEdificio()[0] * 10, Ly = PC.PosicionEnElEdificio()[1] * 10;
			for (const mulvo::escena::ZonaDeMontaje& Z : Mt->Zonas)
			{
				const double X0 = double(Z.X0), Y0 = double(Z.Y0), X1 = double(Z.X1), Y1 = double(Z.Y1);
				// Both ends count, so standing exactly on a shared boundary lights both rooms.
				const bool bAqui = X0 <= Lx && Lx <= X1 && Y0 <= Ly && Ly <= Y1;
				// The 60 mm taken off each side lets the floor colour show between rooms as
				// dividing lines.
				Rectangulo(X0 + 60, Y0 + 60, X1 - 60, Y1 - 60,
				           bAqui ? FLinearColor(0.9215819f, 0.5520114f, 0.0865005f, 0.55f) : FLinearColor(0.93f, 0.9f, 0.82f, 0.85f));
				const PuntoDeLienzo Centro = Local((X0 + X1) / 2, (Y0 + Y1) / 2);
				if (Distancia(Centro, C) <= R - 18) Nombres.Add({Centro, FString(std::string(Z.Nombre))});
			}
		}
		Volcar();
		if (Lienzo)
		{
			// Each room's name apart from the others: moved a line down or up when it would fall on one
			// already written, left out when both are taken.
			std::vector<RectanguloDeRecorte> Puestos;
			// The comparisons are strict, so boxes that merely touch do not clash; a name moved by
			// exactly one line height clears one at the same height.
			const auto Pisa = [&](const RectanguloDeRecorte& A) {
				return std::any_of(Puestos.begin(), Puestos.end(), [&](const RectanguloDeRecorte& B) {
					return A.Izquierda < B.Derecha && B.Izquierda < A.Derecha && A.Arriba < B.Abajo && B.Arriba < A.Abajo;
				});
			};
			for (const auto& [Centro, Nombre] : Nombres)
			{
				const double Mitad = double(AnchoDeTexto(Lienzo, Nombre, 0.62f)) / 2 + 2, Alto = 13;
				for (const double Dy : {0.0, Alto, -Alto})
				{
					const double Y = Centro.Y - 7 + Dy;
					const RectanguloDeRecorte Caja{Centro.X - Mitad, Y, Centro.X + Mitad, Y + Alto};
					if (Pisa(Caja)) continue;
					Puestos.push_back(Caja);
					TextoCentrado(Lienzo, float(Centro.X), float(Y), Nombre, ConAlfa(Oscuro, 1.f), 0.62f);
					break;
				}
			}
		}
	}

	// ---- The route: its polyline once worked out, until then straight legs from the player through the stops
	if (PC.RutaDeCarta().size() >= 2 || !PC.PuntosMarcados().empty())
	{
		std::vector<std::pair<double, double>> Linea;
		if (PC.RutaDeCarta().size() >= 2)
			for (const auto& Pt : PC.RutaDeCarta()) Linea.push_back({Pt.X, Pt.Y});
		else
		{
			// Starts from the player's present position, so the first leg follows him every frame.
			Linea.push_back({double(P.XMm), double(P.YMm)});
			for (const auto& Pt : PC.PuntosMarcados()) Linea.push_back({double(Pt.X), double(Pt.Y)});
		}
		// Cut 3 pixels short of the edge: the dark pass, 4 to each side, then passes it by about
		// one pixel, which the rim later covers.
		const std::vector<TramoDeLienzo> Piezas = recortar_tramos_al_circulo([&](double X, double Y) { return Pr(X, Y); }, Linea, C, R - 3);
		for (int Pasada = 0; Pasada < 2; ++Pasada)
		{
			// The wider dark pass comes first and leaves an outline of 1.5 pixels around the
			// coloured one.
			const double Hw = Pasada == 0 ? 4 : 2.5;
			const FLinearColor Color = Pasada == 0 ? ConAlfa(FLinearColor(0.04f, 0.02f, 0.05f), 0.8f) : ConAlfa(PC.RutaAlObjetivo ? ColorAmbar : Rosa, 1.f);
			for (const TramoDeLienzo& Pz : Piezas)
			{
				const double Largo = Distancia(Pz.A, Pz.B);
				PuntoDeLienzo O{0, Hw};
				if (Largo > 1e-9) O = {-(Pz.B.Y - Pz.A.Y) / Largo * Hw, (Pz.B.X - Pz.A.X) / Largo * Hw};
				L.Abanico({{Pz.A.X + O.X, Pz.A.Y + O.Y}, {Pz.B.X + O.X, Pz.B.Y + O.Y}, {Pz.B.X - O.X, Pz.B.Y - O.Y}, {Pz.A.X - O.X, Pz.A.Y - O.Y}}, Color);
				// Discs at both ends fill the wedges between pieces that meet at an angle.
				L.Disco(Pz.A, Hw, Color, 8);
				L.Disco(Pz.B, Hw, Color, 8);
			}
			Volcar();
		}
	}

	// ---- Markers
	std::vector<MarcaDelMinimapa> Marcas;
	auto Marcar = [&](double X, double Y, const FLinearColor& Color, bool bRombo) {
		// ConAlfa with the colour's own alpha keeps that alpha and adds the HUD's opacity.
		Marcas.push_back(marca_del_minimapa(Pr(std::trunc(X), std::trunc(Y)), C, R, ConAlfa(Color, Color.A), bRombo));
	};
	// The landmarks of the start, home, the own car and, far from home, the ways back.
	if (Modo->Escena && Modo->Escena->HitoVia().Valido)
		Marcar(double(Modo->Escena->HitoVia().X), double(Modo->Escena->HitoVia().Y), FLinearColor(0.25f, 0.75f, 1.f, 1.f), false);
	if (Modo->Escena && Modo->Escena->HitoMirador().Valido)
		Marcar(double(Modo->Escena->HitoMirador().X), double(Modo->Escena->HitoMirador().Y), FLinearColor(0.85f, 0.35f, 1.f, 1.f), false);
	if (const mulvo::escena::Curso* Cu = PC.Curso())
	{
		Marcar(double(Cu->X), double(Cu->Y), FLinearColor(0.9646862f, 0.2622507f, 0.f, 1.f), false);
		int64 Cx = 0, Cy = 0;
		if (PC.PosicionDelCoche(Cx, Cy)) Marcar(double(Cx), double(Cy), FLinearColor(0.1f, 0.85f, 0.95f, 1.f), false);
		// In millimetres, so the ways back appear beyond 1 km from home.
		if (std::llround(std::hypot(double(P.XMm - Cu->X), double(P.YMm - Cu->Y))) > 1000000)
		{
			if (Modo->FinDeLaLineaMarcada(Cx, Cy)) Marcar(double(Cx), double(Cy), FLinearColor(0.2f, 0.45f, 0.95f, 1.f), false);
			double Tx = 0, Ty = 0;
			if (Modo->ParadaDeTaxisMasCercana(double(P.XMm), double(P.YMm), Tx, Ty)) Marcar(Tx, Ty, FLinearColor(0.2f, 0.8f, 0.3f, 1.f), false);
		}
	}
	if (!PC.PuntosMarcados().empty())
	{
		Marcar(double(PC.PuntosMarcados().front().X), double(PC.PuntosMarcados().front().Y), Rosa, false);
		// With a single stop there is just the round marker; from two on, the last one gets the
		// diamond.
		if (PC.PuntosMarcados().size() >= 2) Marcar(double(PC.PuntosMarcados().back().X), double(PC.PuntosMarcados().back().Y), Rosa, true);
	}
	// Added last, so the objective is drawn over any marker it overlaps.
	if (Objetivo) Marcar(double(Objetivo->X), double(Objetivo->Y), ColorAmbar, true);

	// ---- View cone, markers and arrow
	const float Rad = Yaw * 0.017453292f;
	// Projecting a point 1 m ahead gives the view direction on screen whether the map turns or
	// keeps north up.
	const PuntoDeLienzo Delante = Pr(double(P.XMm) + 1000 * double(std::cos(Rad)), double(P.YMm) + 1000 * double(std::sin(Rad)));
	auto Unitario = [&](PuntoDeLienzo Hacia) {
		const double Dx = Hacia.X - C.X, Dy = Hacia.Y - C.Y, D2 = Dx * Dx + Dy * Dy;
		// Too short a vector yields zero instead of a division by almost nothing; cone and arrow
		// then collapse onto the centre.
		return D2 <= 1e-8 ? PuntoDeLienzo{0, 0} : PuntoDeLienzo{Dx / std::sqrt(D2), Dy / std::sqrt(D2)};
	};
	const PuntoDeLienzo F = Unitario(Delante);
	auto Girar = [](PuntoDeLienzo V, double A) { return PuntoDeLienzo{V.X * std::cos(A) - V.Y * std::sin(A), V.Y * std::cos(A) + V.X * std::sin(A)}; };
	auto Mas = [&](double K, PuntoDeLienzo V, double Q = 0, PuntoDeLienzo N = {}) { return PuntoDeLienzo{C.X + K * V.X + Q * N.X, C.Y + K * V.Y + Q * N.Y}; };
	const FLinearColor Cono(0.9215819f, 0.5520114f, 0.0865005f, 0.22f * OpacidadDelHud);
	for (int K = 0; K < 8; ++K)
	{
		// Eight slices of 8 degrees, from -32 to 32 around the view direction.
		const double A0 = (8.0 * K - 32) * std::numbers::pi / 180, A1 = (8.0 * (K + 1) - 32) * std::numbers::pi / 180;
		L.Triangulo(C, Mas(38, Girar(F, A0)), Mas(38, Girar(F, A1)), Cono);
	}
	for (const MarcaDelMinimapa& Mk : Marcas)
	{
		// A four-sided disc makes the diamond. At the edge every marker becomes a smaller round
		// dot, which tells a distant place from one in view.
		if (Mk.bRombo && !Mk.bEnElBorde)
		{
			L.Disco({Mk.X, Mk.Y}, 8.5, ConAlfa(Oscuro, 1.f), 4);
			L.Disco({Mk.X, Mk.Y}, 6, Mk.Color, 4);
		}
		else
		{
			L.Disco({Mk.X, Mk.Y}, Mk.bEnElBorde ? 6 : 6.5, ConAlfa(Oscuro, 1.f), 16);
			L.Disco({Mk.X, Mk.Y}, Mk.bEnElBorde ? 4 : 4.5, Mk.Color, 16);
		}
	}
	// Perpendicular to the view: with F pointing up (0, -1), N points left.
	const PuntoDeLienzo N{F.Y, -F.X};
	// The notch at the back makes the arrow concave, so it is built from two triangles sharing the
	// line from tip to notch. The smaller light pair on top leaves a dark outline.
	L.Triangulo(Mas(11, F), Mas(-7, F, -8, N), Mas(-3, F), ConAlfa(Oscuro, 1.f));
	L.Triangulo(Mas(11, F), Mas(-3, F), Mas(-7, F, 8, N), ConAlfa(Oscuro, 1.f));
	L.Triangulo(Mas(8, F), Mas(-5, F, -5.5, N), Mas(-2, F), ConAlfa(ColorCrema, 1.f));
	L.Triangulo(Mas(8, F), Mas(-2, F), Mas(-5, F, 5.5, N), ConAlfa(ColorCrema, 1.f));
	Volcar();

	// ---- Rim and north
	auto EnAngulo = [&](double Phi, double Q) { return PuntoDeLienzo{C.X + Q * std::cos(Phi), C.Y + Q * std::sin(Phi)}; };
	for (int K = 0; K < 72; ++K)
	{
		// One slice's end and the next one's start come from the same expression, so they meet
		// without a gap.
		const double A = double(float(5 * K) * 0.017453292f), B = double(float(5 * (K + 1)) * 0.017453292f);
		const FLinearColor Borde = ConAlfa(Oscuro, 0.92f);
		L.Triangulo(EnAngulo(A, R), EnAngulo(B, R), EnAngulo(B, R + 6), Borde);
		L.Triangulo(EnAngulo(A, R), EnAngulo(B, R + 6), EnAngulo(A, R + 6), Borde);
		// The level follows the sine of the screen angle, which grows downwards: 0 at the top, 1
		// at the bottom. The shading stays put while the map turns.
		const FLinearColor Nivel = ConAlfa(color_de_nivel(0.5 + 0.5 * std::sin((A + B) / 2)), 1.f);
		L.Triangulo(EnAngulo(A, R + 1.5), EnAngulo(B, R + 1.5), EnAngulo(B, R + 4), Nivel);
		L.Triangulo(EnAngulo(A, R + 1.5), EnAngulo(B, R + 4), EnAngulo(A, R + 4), Nivel);
	}
	// Only the direction of this projected point matters; the mark itself goes at R + 3, the
	// middle of the rim.
	const PuntoDeLienzo Nn = Unitario(Pr(double(P.XMm), double(P.YMm) + NorteDelMinimapaMm));
	const PuntoDeLienzo Norte = Mas(R + 3, Nn);
	if (Perfil.MarcaDeNorte) L.Disco(Norte, 10, ConAlfa(Oscuro, 1.f), 20);
	Volcar();
	if (Perfil.MarcaDeNorte && Lienzo)
	{
		const float Wn = AnchoDeTexto(Lienzo, "N", 0.72f);
		TextoConSombra(float(Norte.X) - Wn / 2, float(Norte.Y) - 8, "N", ColorAmbar, 0.72f);
	}

	// ---- Caption: where the player is and, in the open, the ground's altitude
	if (Perfil.RotuloDelLugar && Lienzo)
	{
		FString Texto = PC.TextoDelLugar;
		if (Perfil.AltitudEnRotulo) Texto += FString(Texto.IsEmpty() ? "" : "  \xC2\xB7  ") + FString(texto_de_altitud(PC.AltitudDelLugar()));
		if (!Texto.IsEmpty())
		{
			const float Antes = OpacidadDelHud;
			// Fades just the caption. The old opacity must be restored afterwards, or the fade
			// would remain in everything that uses it and build up frame after frame.
			OpacidadDelHud *= std::clamp(PC.FundidoDeSituacion(), 0.f, 1.f);
			TextoConSombra(30, float(C.Y - R - 32), Texto, ColorCrema, 0.8f);
			OpacidadDelHud = Antes;
		}
	}

	// ---- Need bars
	const double Hambre = PC.Necesidades.Hambre, Energia = PC.Necesidades.Energia;
	// The two needs run opposite ways: hunger is bad when high, energy when low.
	const bool bCritico = Hambre >= 65 || Energia <= 30;
	if ((!Perfil.NecesidadesSoloCriticas || bCritico) && Lienzo)
	{
		const float Y = float(C.Y + R + 16), Wb = float(R - 4);
		auto Barra = [&](float X, double Valor, bool bAlerta, const FLinearColor& Propio) {
			CajaRedondeada(Lienzo, X, Y, Wb, 5, 2.5f, FLinearColor(0, 0, 0, 0.45f));
			// Never narrower than its height of 5, so the rounded ends keep their shape and an
			// empty bar still shows as a dot.
			CajaRedondeada(Lienzo, X, Y, std::max(5.f, float(std::clamp(Valor, 0.0, 100.0) * 0.01) * Wb), 5, 2.5f, bAlerta ? ColorAlerta : Propio);
		};
		// Hunger is turned round so that both bars shrink as things get worse: a hunger of 65
		// shows 35 percent full, in the alert colour.
		Barra(30, 100 - Hambre, Hambre >= 65, ColorAmbar);
		// Starts 8 pixels after the first bar ends, and its right end matches the disc's, at 30 +
		// 2R.
		Barra(float(30 + R + 4), Energia, Energia <= 30, FLinearColor(0.62f, 0.78f, 0.95f, 1.f));
	}
}
