// The map sheet: the chart picture the game mode prepares, the natural areas, the fog over
// ground not yet seen, and the legend of layers and leisure categories with the route box.
#include "MulvoHudPrimeraEscena.h"
#include "capas_base_de_la_carta.h"
#include "niebla_de_la_carta.h"
#include "rotulos_de_la_carta.h"

#include "Carta/leyenda_de_la_carta.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Explorador/MulvoExplorador.h"
#include "MulvoGlobalCoord.h"
#include "Render/Texture.h"
#include "kit_del_hud.h"
#include "lote_de_triangulos.h"
#include "minimapa.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::ui;

namespace mulvo::ui
{
	// One fog cell for about six pixels, rounded up, with a floor of 8: 1920 px give 320 cells,
	// 100 px give 17 and 30 px give 8. DibujarCarta uses it for the rows as well, with the height.
	int32_t columnas_de_niebla(double Pixeles) { return std::max<int32_t>(8, int32_t(std::ceil(Pixeles / 6.0))); }

	// The key DibujarCarta compares to decide whether the fog texture still holds. It chains the
	// centre, the zoom step, the grid size and the number of explored cells, so the set itself
	// need not be walked on each draw. Going through int64_t first keeps a negative centre well
	// defined when it becomes unsigned.
	uint64_t clave_de_niebla(const mulvo::escena::EstadoCarta& E, int32_t Columnas, int32_t Filas, size_t Explorados)
	{
		uint64_t H = mezcla_fnv1a(0, uint64_t(int64_t(E.CentroX)));
		H = mezcla_fnv1a(H, uint64_t(int64_t(E.CentroY)));
		H = mezcla_fnv1a(H, uint64_t(int64_t(E.Paso)));
		// Both grid sizes packed in one number: 320 by 180 gives 32000180. Pairs stay distinct
		// while the rows number fewer than 100000.
		H = mezcla_fnv1a(H, uint64_t(int64_t(Columnas) * 100000 + Filas));
		return mezcla_fnv1a(H, uint64_t(Explorados));
	}

	// Returns Filas rows of Columnas bytes, row after row, with 1 wherever an explored cell
	// touches the sheet cell and 0 elsewhere. Ancho and Alto must be the pixel size V was made
	// for, or the marks shift against the chart. The work grows with the explored set, not with
	// the sheet, and cells sharing a mark just write the same 1 again.
	std::vector<uint8_t> rejilla_de_niebla(const std::unordered_set<uint64_t>& Explorado, const mulvo::escena::VistaDeCarta& V, double Ancho, double Alto,
	                                       int32_t Columnas, int32_t Filas)
	{
		std::vector<uint8_t> Marcas(size_t(Columnas) * size_t(Filas), 0);
		// Written as a negation so that NaN is turned away along with zero and negative sizes,
		// ahead of the divisions below. The unmarked grid it returns becomes full fog in
		// suavizar_niebla.
		if (!(Ancho > 0) || !(Alto > 0)) return Marcas;
		// The view is affine: the corner of cell (i, j) is the origin's image plus i and j steps.
		const mulvo::escena::PuntoCarta O = mulvo::escena::proyectar_en_carta(V, 0, 0);
		// A cell is 100000 mm, that is 100 m, on a side. Projecting the two steps once leaves a
		// few multiplications for each explored cell.
		const mulvo::escena::PuntoCarta Pi = mulvo::escena::proyectar_en_carta(V, 100000, 0), Pj = mulvo::escena::proyectar_en_carta(V, 0, 100000);
		const double IX = Pi.X - O.X, IY = Pi.Y - O.Y, JX = Pj.X - O.X, JY = Pj.Y - O.Y;
		for (const uint64_t Clave : Explorado)
		{
			const double I = double(int32_t(uint32_t(Clave >> 32))), J = double(int32_t(uint32_t(Clave)));
			const mulvo::escena::PuntoCarta A{O.X + I * IX + J * JX, O.Y + I * IY + J * JY};
			// The opposite corner. The minimum and maximum taken next make it irrelevant which way
			// an axis runs on the sheet; two corners are enough for the box as long as the sheet's
			// axes run along the world's.
			const mulvo::escena::PuntoCarta B{A.X + IX + JX, A.Y + IY + JY};
			// First and last column touched, both inclusive. With 1920 px and 320 columns, a cell
			// from 12 to 18 px gives 2 and 2, and one from 13 to 20 px gives 2 and 3. The values
			// stay double because a cell far off the sheet may not fit an int32_t.
			const double C0 = std::floor(std::min(A.X, B.X) * Columnas / Ancho), C1 = std::ceil(std::max(A.X, B.X) * Columnas / Ancho) - 1;
			const double F0 = std::floor(std::min(A.Y, B.Y) * Filas / Alto), F1 = std::ceil(std::max(A.Y, B.Y) * Filas / Alto) - 1;
			// Cells wholly off the sheet leave before the conversions to int32_t; those partly on
			// it are then cut to the grid, so the writes below stay inside Marcas.
			if (C1 < 0 || F1 < 0 || C0 >= Columnas || F0 >= Filas) continue;
			const int32_t Ci = int32_t(std::max(C0, 0.0)), Cf = int32_t(std::min(C1, double(Columnas - 1)));
			const int32_t Fi = int32_t(std::max(F0, 0.0)), Ff = int32_t(std::min(F1, double(Filas - 1)));
			for (int32_t F = Fi; F <= Ff; ++F)
				for (int32_t C = Ci; C <= Cf; ++C) Marcas[size_t(F) * size_t(Columnas) + size_t(C)] = 1;
		}
		return Marcas;
	}

	// Turns marks into fog strength, 0 for explored and 255 for ground with no explored neighbour,
	// with a softer step between them. It reads Marcas and writes a separate array, so a softened
	// cell does not feed the next one. Marcas must hold Columnas by Filas bytes.
	std::vector<uint8_t> suavizar_niebla(const std::vector<uint8_t>& Marcas, int32_t Columnas, int32_t Filas)
	{
		std::vector<uint8_t> Niebla(Marcas.size(), 255);
		for (int32_t F = 0; F < Filas; ++F)
			for (int32_t C = 0; C < Columnas; ++C)
			{
				const size_t K = size_t(F) * size_t(Columnas) + size_t(C);
				if (Marcas[K])
				{
					Niebla[K] = 0;
					continue;
				}
				int32_t Dentro = 0, Marcadas = 0;
				for (int32_t Df = -1; Df <= 1; ++Df)
					for (int32_t Dc = -1; Dc <= 1; ++Dc)
					{
						const int32_t Ff = F + Df, Cc = C + Dc;
						// Neighbours beyond the grid count neither as present nor as marked, so
						// the sheet's rim is averaged over the cells it really has.
						if (Ff < 0 || Cc < 0 || Ff >= Filas || Cc >= Columnas) continue;
						++Dentro;
						Marcadas += Marcas[size_t(Ff) * size_t(Columnas) + size_t(Cc)] != 0;
					}
				// Marked neighbours remove up to half of the fog. With 3 of 9 marked the loss is
				// 765 / 18 = 42, leaving 213; with 8 of 9 it is 113, leaving 142. An unexplored
				// cell thus stays clearly darker than an explored one.
				Niebla[K] = uint8_t(255 - Marcadas * 255 / std::max(1, 2 * Dentro));
			}
		return Niebla;
	}
}

namespace
{
	// Keeps the texture in T while its size fits and otherwise replaces it, through the reference,
	// in the caller's member. The format is not compared, so a member has to be used with one
	// format throughout. A new texture has no picture yet: the caller fills it and calls
	// UpdateResource.
	UTexture2D* TexturaDelTamano(TObjectPtr<UTexture2D>& T, int32 Ancho, int32 Alto, EPixelFormat Formato, const char* Nombre)
	{
		if (!T || T->GetSizeX() != Ancho || T->GetSizeY() != Alto) T = UTexture2D::CreateTransient(Ancho, Alto, Formato, FName(Nombre));
		return T;
	}

	const FLinearColor Tenue(0.7f, 0.78f, 0.75f, 1.f);
	const FLinearColor RosaDeRuta(0.95f, 0.32f, 0.78f, 1.f);
}

// Paints the sheet from back to front: chart, natural areas, base layers, fog, then symbols, route
// and panels, which therefore stay readable over unexplored ground. Estado feeds both
// PrepararCarta and Vista, so prepared pixels and points projected here fall in the same place;
// changing one without the other would pull the layers apart.
void AMulvoHudPrimeraEscena::DibujarCarta(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo, AMulvoExplorador& Peon)
{
	UCanvas* Lienzo = Canvas;
	if (!Lienzo) return;
	// The zoom is limited to 0 to 9 in this copy; the controller's own value is left as it is.
	const mulvo::escena::EstadoCarta Estado{PC.CentroDeLaCarta[0], PC.CentroDeLaCarta[1], std::clamp(PC.ZoomDeLaCarta, 0, 9)};
	// CapasDeCarta is a set of bits. Those read in this function and in DibujarCapasBase are 0 for
	// roads and footpaths, 1 for transport, 3 for natural areas and 4 for fog.
	const bool bNiebla = (PC.CapasDeCarta >> 4) & 1u;
	const AMulvoPrimeraEscenaGameMode::FCartaDibujo& D =
		Modo.PrepararCarta(Estado, W, H, PC.MunicipiosConocidos(), PC.CategoriasOcultas, bNiebla ? &PC.Vida.Explorado : nullptr);
	const mulvo::escena::VistaDeCarta Vista = mulvo::escena::vista_de_la_carta(Estado, W, H);
	const bool bMapa = PC.PestanaDeCarta == 0;
	// The draggable sheet leaves out the legend's column at the left and strips at the top and
	// bottom. The floor of 1 keeps the size positive in a very small window. Its priority is 0,
	// below the 2 of the legend rows.
	if (bMapa) AddHitBox({314, 56}, {std::max(W - 314.f, 1.f), std::max(H - 160.f, 1.f)}, FName("mapa"), true, 0);

	// The chart picture, uploaded only when its version changes.
	if (D.ColumnasDelRelieve > 0 && D.FilasDelRelieve > 0 && D.VersionDelRelieve != RevisionDeLaCarta &&
	    D.Relieve.size() >= size_t(D.ColumnasDelRelieve) * size_t(D.FilasDelRelieve) * 4)
		if (UTexture2D* T = TexturaDelTamano(TexturaCarta, D.ColumnasDelRelieve, D.FilasDelRelieve, PF_R8G8B8A8, "TexturaCarta"))
		{
			// The size test above guarantees this many source bytes, four for a pixel.
			std::copy_n(D.Relieve.data(), size_t(D.ColumnasDelRelieve) * size_t(D.FilasDelRelieve) * 4, T->LockMip0());
			T->UnlockMip0();
			T->UpdateResource();
			// Noted after the upload, so when no texture could be had the same version is tried
			// again on the next draw.
			RevisionDeLaCarta = D.VersionDelRelieve;
		}
	// This ground is what shows until a first picture has been uploaded. Later, a draw without a
	// new version goes on using the texture it has.
	Rectangulo(Lienzo, 0, 0, W, H, FLinearColor(0.1f, 0.12f, 0.14f, 1.f));
	if (TexturaCarta) Lienzo->DrawTexture(TexturaCarta, 0, 0, W, H, 0, 0, 1, 1, FLinearColor(1, 1, 1, 1));

	// Natural areas: declared ones shaded, every one ringed with dots.
	if ((PC.CapasDeCarta >> 3) & 1u)
	{
		// All discs and dots go into one batch and reach the canvas as a single item, instead of
		// 48 draws for each ring.
		LoteDeTriangulos L;
		for (const auto& E : D.MarcasDeEspacios)
		{
			// Already in sheet pixels, the radius too.
			const mulvo::escena::PuntoCarta C{E.X, E.Y};
			if (E.Declarado) L.Disco({C.X, C.Y}, E.Radio, FLinearColor(0.2f, 0.55f, 0.25f, 0.25f), 20);
			// T is half a dot's side: 6 px squares for declared areas and 3 px for the others, set
			// 7.5 degrees apart.
			const double T = E.Declarado ? 3 : 1.5, R = E.Radio;
			for (int32 I = 0; I < 48; ++I)
			{
				const double A = I * 2 * std::numbers::pi / 48;
				L.Rectangulo(float(C.X + R * std::cos(A) - T), float(C.Y + R * std::sin(A) - T), float(2 * T), float(2 * T),
				             FLinearColor(0.15f, 0.45f, 0.2f, 0.9f * OpacidadDelHud));
			}
		}
		if (!L.Triangulos.empty()) Lienzo->DrawItem(item_de_triangulos(L, GetWhiteTexture()));
	}

	DibujarCapasBase(W, H, PC, Modo, Vista, Estado.MetrosPorPixel());

	// Fog over unexplored ground, rebuilt when the view, the grid or the explored count changes.
	if (bNiebla)
	{
		const int32 Columnas = columnas_de_niebla(W), Filas = columnas_de_niebla(H);
		const std::unordered_set<uint64_t>& Explorado = PC.Vida.Explorado;
		const uint64 Clave = clave_de_niebla(Estado, Columnas, Filas, Explorado.size());
		// The texture is tested as well as the key, since on the first draw there is nothing for a
		// key to describe.
		if (!TexturaNiebla || Clave != ClaveDeLaNiebla)
		{
			const std::vector<uint8_t> Niebla = suavizar_niebla(rejilla_de_niebla(Explorado, Vista, W, H, Columnas, Filas), Columnas, Filas);
			if (UTexture2D* T = TexturaDelTamano(TexturaNiebla, Columnas, Filas, PF_B8G8R8A8, "TexturaNiebla"))
			{
				uint8* P = T->LockMip0();
				for (size_t K = 0; K < Niebla.size(); ++K)
				{
					P[4 * K] = 30; // blue, green, red, alpha
					P[4 * K + 1] = 24;
					P[4 * K + 2] = 20;
					// Full fog ends at alpha 224, not 255, so the chart shows through faintly. A
					// softened 213 gives 187, and explored ground gives 0. The colour is the same
					// in all cells; alpha alone carries the fog.
					P[4 * K + 3] = uint8(Niebla[K] * 224 / 255);
				}
				T->UnlockMip0();
				T->UpdateResource();
				// Stored once the pixels are in place, so a failed creation leaves the old key and
				// the fog is rebuilt on the next draw.
				ClaveDeLaNiebla = Clave;
			}
		}
		// The small grid is stretched over the whole sheet: for 1920 by 1080 it is a texture of
		// 320 by 180.
		if (TexturaNiebla) Lienzo->DrawTexture(TexturaNiebla, 0, 0, W, H, 0, 0, 1, 1, FLinearColor(1, 1, 1, 1));
	}

	// Symbols, then the player's own marks; their names are placed together on the map tab.
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon.GetActorLocation(), Modo.Origen);
	// World millimetres, the same unit as the route's stops, from which the distance below is
	// measured.
	const double Xj = double(P.XMm), Yj = double(P.YMm);
	// Handed to both the symbols and the route before being drawn, so that names from the two can
	// be kept clear of one another. Off the map tab it is discarded undrawn.
	RotulosDeCarta Rotulos(Lienzo);
	DibujarSimbolosDeCarta(W, H, PC, Modo, Vista, Estado.MetrosPorPixel(), Rotulos);
	DibujarRutaDeCarta(W, H, PC, Xj, Yj, Vista, Rotulos);
	if (bMapa)
	{
		DibujarRotulosDeCarta(W, H, Rotulos);
		DibujarCruzDeCarta(W, H, PC, Modo, Xj, Yj, Vista);
	}
	else DibujarMensajes(W, H, PC);
	DibujarBarraDeCarta(W, H, PC);
	if (bMapa)
	{
		// The route ahead along the roads once worked out; until then straight through the stops.
		double Km = PC.DistanciaRestante, X = Xj, Y = Yj;
		if (PC.RutaDeCarta().size() < 2)
		{
			Km = 0;
			for (const PuntoDeRuta& Pt : PC.PuntosMarcados())
			{
				// Millimetres to kilometres: a stop 3000000 mm east and 4000000 mm north of the
				// last point adds 5 km. The first leg starts at the player, and X, Y then move on
				// to the stop just added.
				Km += std::hypot(Pt.X - X, Pt.Y - Y) * 1e-6;
				X = Pt.X;
				Y = Pt.Y;
			}
		}
		DibujarLeyenda(PC, D.OcioPorTipo, Km);
		DibujarPieDeCarta(W, H, PC);
	}
}

// Draws the rows the controller builds from the counts, then the route box under them. All
// positions follow from the number of rows, so the box slides down as categories unfold. KmDeRuta
// is shown only when there are marked points.
void AMulvoHudPrimeraEscena::DibujarLeyenda(AMulvoPlayerController& PC, const int32 (&Cuentas)[15], double KmDeRuta)
{
	UCanvas* Lienzo = Canvas;
	const std::vector<mulvo::escena::FilaDeLeyenda> Filas = PC.LeyendaDeLaCarta(Cuentas);
	const int32 N = int32(Filas.size());
	// 25 px for a row and 152 for the title and the route box. Ten rows give 402 px, ending at y =
	// 470, with the last line of text starting at 434 at the lowest. A line added to the box needs
	// this constant raised.
	const float Alto = float(N * 25 + 152);
	Rectangulo(Lienzo, 16, 68, 290, Alto, FLinearColor(0.008f, 0.012f, 0.018f, 0.84f));
	Rectangulo(Lienzo, 16, 68, 3, Alto, FLinearColor(0.9216f, 0.552f, 0.0865f, 0.8f));
	TextoConSombra(30, 76, "LEYENDA", ColorAmbar, 0.8f);
	for (int32 J = 0; J < N; ++J)
	{
		const mulvo::escena::FilaDeLeyenda& F = Filas[size_t(J)];
		const float Y = float(102 + 25 * J), X0 = F.bDeCategoria ? 48.f : 30.f;
		// The row's index names its hit box and is also what FilaElegida is compared with, so rows
		// must be drawn in the order of the list.
		const FString Caja = FString::Printf("leyenda_%d", J);
		AddHitBox({16, Y}, {290, 25}, FName(Caja), true, 2);
		if (J == PC.FilaElegida) Rectangulo(Lienzo, 19, Y, 287, 25, FLinearColor(ColorAmbar.R, ColorAmbar.G, ColorAmbar.B, 0.16f));
		else if (Encima(Caja)) Rectangulo(Lienzo, 19, Y, 287, 25, FLinearColor(ColorAmbar.R, ColorAmbar.G, ColorAmbar.B, 0.08f));
		// A black 12 px tile under a 10 px coloured one leaves a 1 px frame. The colour fades to a
		// quarter when the layer is off. DrawTile gets the HUD's opacity by hand.
		Lienzo->DrawTile(X0, Y + 7, 12, 12, FLinearColor(0, 0, 0, 0.9f * OpacidadDelHud));
		Lienzo->DrawTile(X0 + 1, Y + 8, 10, 10, FLinearColor(F.R, F.G, F.B, (F.bEncendida ? 1.f : 0.25f) * OpacidadDelHud));
		TextoConSombra(X0 + 20, Y + 3, FString(F.Texto), F.bEncendida ? ColorTexto : Tenue, F.bDeCategoria ? 0.72f : 0.78f);
		const FString Columna(mulvo::escena::columna_de_fila_de_leyenda(F));
		// Right-aligned: the text starts its own width to the left of x = 292.
		TextoConSombra(292 - AnchoDeTexto(Lienzo, Columna, 0.72f), Y + 4, Columna, F.bEncendida ? ColorAmbar : Tenue, 0.72f);
	}

	// The route box.
	const float Fb = float(102 + 25 * N + 6);
	Rectangulo(Lienzo, 30, Fb, 262, 1, FLinearColor(ColorAmbar.R, ColorAmbar.G, ColorAmbar.B, 0.35f));
	TextoConSombra(30, Fb + 8, "RUTA", ColorAmbar, 0.8f);
	// G is the height of the last line written. It moves down 22 px when there is a second line,
	// and the key hints follow 22 px below it in either case.
	float G = Fb + 32;
	if (PC.PuntosMarcados().empty()) TextoConSombra(30, G, "sin ruta: marca un destino", Tenue, 0.74f);
	else
	{
		const FString Texto(texto_de_ruta(KmDeRuta, PC.Conduciendo));
		TextoConSombra(30, G, Texto, PC.RutaAlObjetivo ? ColorAmbar : RosaDeRuta, 0.8f);
		G += 22;
		// The last marked point is the destination and those before it are stops: three points
		// read "2 paradas y el destino", a single one names just the destination.
		const FString Segunda = PC.RutaAlObjetivo            ? FString("hacia el objetivo")
		                        : PC.PuntosMarcados().size() < 2 ? FString("hacia el destino marcado")
		                                                     : FString::Printf("%d paradas y el destino", int32(PC.PuntosMarcados().size()) - 1);
		TextoConSombra(30, G, Segunda, Tenue, 0.72f);
	}
	TextoConSombra(30, G + 22, PC.TeclaDeAccion("carta_parada") + " parada  ·  " + PC.TeclaDeAccion("carta_borrar_ruta") + " borrar ruta", Tenue, 0.7f);
}

// Draws from the bottom up: plots, village places, footpaths, works, roads and transport. What
// comes from D is already in sheet pixels, while the works are in world millimetres and go through
// Vista. The caller lays the fog over all of it afterwards.
void AMulvoHudPrimeraEscena::DibujarCapasBase(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo,
                                              const mulvo::escena::VistaDeCarta& Vista, double MetrosPorPixel)
{
	const AMulvoPrimeraEscenaGameMode::FCartaDibujo& D = Modo.DibujoDeLaCarta;
	UCanvas* Lienzo = Canvas;
	auto Linea = [&](double X0, double Y0, double X1, double Y1, const FLinearColor& Color, float Grosor)
	{ Lienzo->DrawLine(FVector2D(X0, Y0), FVector2D(X1, Y1), Color, Grosor); };

	// Plots: kind 4 only framed, the rest filled by kind.
	for (const mulvo::escena::LoteEnLaCarta& L : D.Lotes())
	{
		// At least 1 px each way, so a small plot does not vanish when zoomed out.
		const float X = float(L.X0), Y = float(L.Y0), An = float(std::max(L.X1 - L.X0, 1.0)), Al = float(std::max(L.Y1 - L.Y0, 1.0));
		const FLinearColor Color = color_de_lote_de_carta(L.EnObra, L.Clase, L.Estado);
		if (L.Estado != 4)
		{
			Rectangulo(Lienzo, X, Y, An, Al, Color);
			continue;
		}
		Rectangulo(Lienzo, X, Y, An, 1, Color);
		Rectangulo(Lienzo, X, Y + Al - 1, An, 1, Color);
		Rectangulo(Lienzo, X, Y, 1, Al, Color);
		Rectangulo(Lienzo, X + An - 1, Y, 1, Al, Color);
	}

	// The home village's places in the minimap's colours: the filled kinds first, then those with a
	// border (houses, flats, shops) framed in it.
	if (!D.SitiosDelPueblo.empty())
	{
		LoteDeTriangulos L;
		auto Color = [](const uint8_t* C) {
			// The bytes are sRGB and are converted to linear colour; the alpha is then replaced by
			// the HUD's opacity.
			FLinearColor K = FLinearColor::FromSRGBColor(FColor(C[0], C[1], C[2], 255));
			K.A = OpacidadDelHud;
			return K;
		};
		// Two passes over the same places, so bordered ones end on top whatever their order in the
		// list.
		for (const bool bConBorde : {false, true})
			for (const AMulvoPrimeraEscenaGameMode::FCartaDibujo::FSitioEnLaCarta& S : D.SitiosDelPueblo)
			{
				const mulvo::ui::ColoresDeSitio K = mulvo::ui::colores_de_sitio(S.Tipo, false);
				if (K.bConBorde != bConBorde) continue;
				Poligono Q;
				// At least four corners are required, since the centre below is the mean of the
				// first four.
				for (const mulvo::escena::PuntoCarta& P : S.Esquinas) Q.push_back({P.X, P.Y});
				L.Abanico(Q, Color(bConBorde ? K.Borde : K.Relleno));
				if (!bConBorde) continue;
				// The fill a pixel inside the border, when the place is big enough to show both.
				const double Cx = (Q[0].X + Q[1].X + Q[2].X + Q[3].X) / 4, Cy = (Q[0].Y + Q[1].Y + Q[2].Y + Q[3].Y) / 4;
				Poligono Dentro;
				for (const PuntoDeLienzo& V : Q)
				{
					const double E = std::hypot(V.X - Cx, V.Y - Cy);
					// Each corner moves 1.2 px towards the centre: one 12 px away ends at 10.8.
					// Corners within 2.5 px collapse onto the centre, so a tiny place shows just
					// its border colour, and the division never meets a zero distance.
					Dentro.push_back(E > 2.5 ? PuntoDeLienzo{Cx + (V.X - Cx) * (E - 1.2) / E, Cy + (V.Y - Cy) * (E - 1.2) / E} : PuntoDeLienzo{Cx, Cy});
				}
				L.Abanico(Dentro, Color(K.Relleno));
			}
		if (!L.Triangulos.empty()) Lienzo->DrawItem(item_de_triangulos(L, GetWhiteTexture()));
	}

	// The village footpaths, thin and dashed in sheet pixels so that they read as paths at every
	// scale, under the streets of the works drawn next; a marked one solid and wider.
	if ((PC.CapasDeCarta >> 0) & 1u)
		for (const AMulvoPrimeraEscenaGameMode::FCartaDibujo::FCamino& C : D.Caminos)
			for (size_t I = 1; I < C.Puntos.size(); ++I)
			{
				const mulvo::escena::PuntoCarta &A = C.Puntos[I - 1], &B = C.Puntos[I];
				if (C.Marcado)
				{
					Linea(A.X, A.Y, B.X, B.Y, FLinearColor(0.95f, 0.5f, 0.12f, 1.f), 3.f);
					continue;
				}
				const double Dx = B.X - A.X, Dy = B.Y - A.Y, L = std::hypot(Dx, Dy);
				// Repeated points give no length to divide by.
				if (!(L > 0)) continue;
				// P0 and P1 are distances in pixels along the piece, and dividing by L makes them
				// fractions: a dash from 4 to 10 on a 40 px piece runs from 0.1 to 0.25 of it.
				for (const auto& [P0, P1] : guiones_de_senda(L))
					Linea(A.X + Dx * P0 / L, A.Y + Dy * P0 / L, A.X + Dx * P1 / L, A.Y + Dy * P1 / L, FLinearColor(0.36f, 0.22f, 0.1f, 1.f), 2.f);
			}

	// The village works, close up only.
	if (const float Grosor = grosor_de_obras_en_carta(MetrosPorPixel); Grosor > 0)
	{
		// The streets as wide as they are, sidewalks and median included, never thinner than the works'
		// line, over a darker casing.
		for (int32 Pasada = 0; Pasada < 2; ++Pasada)
			for (const AMulvoPrimeraEscenaGameMode::FSegmentoDeObra& S : Modo.SegmentosDeObra)
			{
				// Real width in pixels, between the works' line and 40: at 0.002 px per mm a 12000
				// mm street is 24 px wide. Grosor must not exceed 40, as std::clamp needs its
				// bounds in order.
				const float Ancho = float(std::clamp(S.Ancho * Vista.PixelesPorMm, double(Grosor), 40.0));
				const mulvo::escena::PuntoCarta A = mulvo::escena::proyectar_en_carta(Vista, S.X0, S.Y0), B = mulvo::escena::proyectar_en_carta(Vista, S.X1, S.Y1);
				// All casings are laid in the first pass and all fills in the second, so at a
				// crossing no casing cuts across another street's fill. The 2 px extra show as 1
				// px on each side.
				if (Pasada == 0) Linea(A.X, A.Y, B.X, B.Y, FLinearColor(0.35f, 0.32f, 0.28f, 0.9f), Ancho + 2.f);
				else Linea(A.X, A.Y, B.X, B.Y, FLinearColor(0.95f, 0.92f, 0.85f, 0.9f), Ancho);
			}
		for (const AMulvoPrimeraEscenaGameMode::FContornoDeObra& C : Modo.ContornosDeObra)
		{
			const FLinearColor Color = C.Marca ? FLinearColor(1.f, 0.6f, 0.15f, 1.f) : FLinearColor(0.45f, 0.25f, 0.18f, 1.f);
			for (int32 I = 1; I <= 4; ++I)
			{
				const mulvo::escena::PuntoCarta A = mulvo::escena::proyectar_en_carta(Vista, C.X[I - 1], C.Y[I - 1]);
				const mulvo::escena::PuntoCarta B = mulvo::escena::proyectar_en_carta(Vista, C.X[I % 4], C.Y[I % 4]);
				Linea(A.X, A.Y, B.X, B.Y, Color, 2.f);
			}
		}
	}

	// A polyline in 3 px pieces, every other piece left out unless it is drawn solid.
	auto Trazo = [&](const std::vector<mulvo::escena::PuntoCarta>& P, bool bEntero, const FLinearColor& Color)
	{
		// Dashes are as long as the spacing of the points: of five points, pieces 1 and 3 are
		// drawn and 2 and 4 left out. Fewer than two points draw nothing.
		for (size_t I = 1; I < P.size(); ++I)
			if (bEntero || I % 2 != 0) Linea(P[I - 1].X, P[I - 1].Y, P[I].X, P[I].Y, Color, 3.f);
	};

	// Roads: each piece's casing and fill in turn; over them the bypasses of the known towns, dashed
	// while in works and solid once open.
	if ((PC.CapasDeCarta >> 0) & 1u)
	{
		for (const mulvo::escena::TramoEnLaCarta& T : D.TramosDeCarretera())
		{
			const EstiloDeTramoDeCarta E = estilo_de_tramo_de_carta(uint64_t(T.Clase));
			Linea(T.X0, T.Y0, T.X1, T.Y1, FLinearColor(0.1f, 0.1f, 0.1f, 0.6f), E.Ancho + 1.5f);
			Linea(T.X0, T.Y0, T.X1, T.Y1, E.Color, E.Ancho);
		}
		for (const AMulvoPrimeraEscenaGameMode::FCartaDibujo::TrazoDeVariante& V : D.Variantes)
			Trazo(V.Puntos, V.Abierta, V.Abierta ? FLinearColor(0.92f, 0.78f, 0.2f, 1.f) : FLinearColor(0.92f, 0.55f, 0.2f, 0.9f));
	}

	// Transport lines as dashes, coloured by kind; only the dashes over the sheet are made.
	if ((PC.CapasDeCarta >> 1) & 1u)
		for (size_t J = 0; J < D.LineasDeTransporte().size(); ++J)
		{
			// The colour is looked up by the line's position, which is why this loop counts
			// instead of walking the lines directly.
			const FLinearColor Color = color_de_linea_de_carta(D.TiposDeLinea(), J);
			const std::vector<mulvo::escena::PuntoCarta>& P = D.LineasDeTransporte()[J];
			for (size_t I = 1; I < P.size(); ++I)
			{
				const double Dx = P[I].X - P[I - 1].X, Dy = P[I].Y - P[I - 1].Y, L = std::hypot(Dx, Dy);
				if (!(L > 0)) continue;
				PruebaDeRecorte Pb;
				// Clips the piece against the left, right, top and bottom of the sheet, widened by
				// 8 px, narrowing T0 and T1. A level piece from x = -100 to 300 enters at 92 / 400
				// = 0.23, so its dashes begin 92 px along. The clip state belongs to one piece,
				// hence a fresh Pb each time.
				if (!(Pb(-Dx, P[I - 1].X + 8) && Pb(Dx, W + 8 - P[I - 1].X) && Pb(-Dy, P[I - 1].Y + 8) && Pb(Dy, H + 8 - P[I - 1].Y))) continue;
				for (const auto& [A, B] : guiones_de_segmento(L, Pb.T0 * L, Pb.T1 * L))
					Linea(P[I - 1].X + Dx * A / L, P[I - 1].Y + Dy * A / L, P[I - 1].X + Dx * B / L, P[I - 1].Y + Dy * B / L, Color, 3.f);
			}
		}
}
