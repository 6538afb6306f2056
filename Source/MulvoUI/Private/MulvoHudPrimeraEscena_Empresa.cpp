// "TU EMPRESA": the company panel as the controller writes it, nine tabs on the left and the tab's lines on
// the right; the map tab also shows the company's towns around home.
#include "MulvoHudPrimeraEscena.h"

#include "Empresas/empresa.h"
#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::ui;

namespace
{
	// The argument is a copy, so the shared palette colours passed in stay unchanged.
	FLinearColor Hud(FLinearColor C)
	{
		C.A *= OpacidadDelHud;
		return C;
	}
	// Compares the UTF-8 bytes, so a prefix holding a multi-byte sign such as » must match in
	// full, leading spaces included.
	bool empieza(const FString& L, const char* Prefijo) { return L.Utf8().starts_with(Prefijo); }
}

void AMulvoHudPrimeraEscena::DibujarPanelDeEmpresa(float W, float H, AMulvoPlayerController& PC)
{
	if (!Canvas) return;
	// Size follows the screen up to a cap: at 1920 x 1080 the panel is 1640 x 900 with its corner
	// at (140, 90); at a height of 720 it is 640 high and starts at 40.
	const float C = std::min(W - 60.f, 1640.f), D = std::min(H - 80.f, 900.f);
	const float X0 = (W - C) * 0.5f, Y0 = std::max((H - D) * 0.5f, 40.f);
	const FLinearColor Fondo(0.025f, 0.035f, 0.05f, 1.f);
	CajaRedondeada(Canvas, X0, Y0, C, D, 16, Hud(Fondo));
	// A second coat over the same box makes the background denser while the HUD is partly faded:
	// two layers of alpha 0.5 cover 0.75. At full opacity it changes nothing.
	CajaRedondeada(Canvas, X0, Y0, C, D, 16, Hud(Fondo));
	BarraDeNivel(Canvas, X0 + 16, Y0, C - 32, 4, 0.f, 0.7f, OpacidadDelHud);
	TextoConSombra(X0 + 28, Y0 + 16, "TU EMPRESA", Hud(ColorAmbar), 0.8f);
	// The header: the company's headline, then its figures as chips, the first one lit.
	TArray<FString> Cabecera;
	PC.CabeceraDeEmpresa(Cabecera);
	if (Cabecera.Num() > 0) TextoConSombra(X0 + 28, Y0 + 34, Cabecera[0], Hud(ColorCrema), 1.55f);
	// Chips run in one row from the left, each as wide as its text plus 12 on either side, with 8
	// between them: a text 76 wide makes a chip of 100 and the next starts 108 further on. The row
	// does not wrap.
	float XChip = X0 + 28;
	for (int32 I = 1; I < Cabecera.Num(); ++I)
	{
		const float Ancho = AnchoDeTexto(Canvas, Cabecera[I], 1.f) + 24;
		const bool bPrimera = I == 1;
		CajaRedondeada(Canvas, XChip, Y0 + 74, Ancho, 28, 14,
		               Hud(bPrimera ? FLinearColor(0.2949062f, 0.1435229f, 0.00865f, 0.9f) : FLinearColor(0.045f, 0.06f, 0.085f, 0.8f)));
		TextoConSombra(XChip + 12, Y0 + 79, Cabecera[I], Hud(bPrimera ? ColorBlanco : ColorSecundario), 1.f);
		XChip += Ancho + 8;
	}

	TArray<FString> Nombres;
	PC.NombresDePestanas(Nombres);
	// The index in Nombres is the tab's number: it is compared with PestanaActual, goes into the
	// hit box's name, and the tests for tabs 0 and 8 below count on it. Reordering the names
	// without those tests would put the chart or the map on another tab.
	for (int32 I = 0; I < Nombres.Num(); ++I)
	{
		const float Y = Y0 + 122 + 48.f * float(I);
		const bool bElegida = I == PC.PestanaActual;
		CajaRedondeada(Canvas, X0 + 20, Y, 170, 40, 10,
		               Hud(bElegida ? FLinearColor(0.3133378f, 0.1490431f, 0.00865f, 0.95f) : FLinearColor(0.05f, 0.07f, 0.1f, 0.85f)));
		if (bElegida) CajaRedondeada(Canvas, X0 + 26, Y + 9, 3, 22, 1.5f, Hud(ColorAmbar));
		TextoConSombra(X0 + 40, Y + 10, Nombres[I], Hud(bElegida ? ColorBlanco : ColorSecundario), 1.05f);
		// The clickable area repeats the tile's position and size, so the two have to change
		// together. The fourth tab registers as "empresatab_3".
		AddHitBox(FVector2D(X0 + 20, Y), FVector2D(170, 40), FName(FString::Printf("empresatab_%d", I)), true, 0);
	}

	TArray<FString> Lineas;
	PC.PanelDeEmpresa(Lineas);
	// With no lines the header and the tabs are still drawn and clickable; only the right-hand
	// side stays empty, chart and map included.
	if (Lineas.Num() == 0) return;
	// The tabs end at X0 + 190, so the content starts 26 to their right, and its width leaves 24
	// before the panel's edge: 1400 for a panel of 1640.
	const float M = X0 + 216, A = C - 240;
	TArray<AMulvoPlayerController::EjercicioDelPanel> Ejercicios;
	PC.CopiarEjercicios(Ejercicios);
	const bool bGrafica = PC.PestanaActual == 0 && Ejercicios.Num() > 0;
	// With the chart, the lines stop above its frame and the chart gives up height to them.
	const ResumenConGrafica Resumen = resumen_con_grafica(Y0, D, Lineas.Num() - 2);
	// Resumen is worked out on every tab but read only when the chart shows. Otherwise lines may
	// start down to 70 above the panel's bottom: with a height of 900 that is 26 lines, the last
	// at Y0 + 810.
	const float Limite = bGrafica ? Resumen.LimiteDeLineas : Y0 + D - 70;
	const bool bMapa = PC.PestanaActual == 8;
	// On the map tab the highlight bars take 42% of the width, because the map starts at 45%: with
	// 1400, bars of 588 and a map from 630 on.
	const float AnchoDeBarra = bMapa ? A * 0.42f : A;
	TextoConSombra(M, Y0 + 122, Lineas[0], Hud(ColorAmbar), 1.25f);
	float Y = Y0 + 160;
	// The first line is the title and the last the footer, so the loop skips both. Lines past the
	// limit are dropped without a mark.
	for (int32 I = 1; I + 1 < Lineas.Num() && Y <= Limite; ++I, Y += 26)
	{
		const FString& L = Lineas[I];
		// The line's opening characters carry its style: these two prefixes get a highlight box,
		// and the next two pick the colour. The text the controller writes and these tests have to
		// agree to the last space.
		if (empieza(L, ">") || empieza(L, "     » "))
			CajaRedondeada(Canvas, M - 8, Y - 3, AnchoDeBarra, 25, 6, Hud(FLinearColor(0.202748f, 0.0993621f, 0.00519f, 0.75f)));
		const FLinearColor& Color = empieza(L, "  «") ? ColorCrema : empieza(L, "  · ") ? ColorSecundario : ColorTexto;
		TextoConSombra(M, Y, L, Hud(Color), 0.88f);
	}
	// A single line has already been used as the title, so the footer needs at least two.
	if (Lineas.Num() >= 2) TextoConSombra(M, Y0 + D - 40, PC.TextoParaElMando(Lineas.Last()), Hud(ColorSecundario), 0.9f);
	if (bGrafica) DibujarEjercicios(M, Resumen.YDeGrafica, A, Resumen.AltoDeGrafica, PC);
	if (bMapa) DibujarMapaDeEmpresa(M + A * 0.45f, Y0 + 162, A * 0.55f, D - 220, PC);
}

// Draws a pair of bars for each entry, sales and profit, side by side in equal slots. X, Y and H
// describe the bars' area, not the frame, which reaches 34 above Y and 30 below Y + H; the caller
// has to leave that room.
void AMulvoHudPrimeraEscena::DibujarEjercicios(float X, float Y, float W, float H, AMulvoPlayerController& PC)
{
	TArray<AMulvoPlayerController::EjercicioDelPanel> E;
	PC.CopiarEjercicios(E);
	if (E.Num() == 0 || !Canvas) return;
	CajaRedondeada(Canvas, X - 10, Y - 34, W, H + 64, 10, Hud(FLinearColor(0.04f, 0.055f, 0.08f, 0.85f)));
	TextoConSombra(X, Y - 28, "Ventas y beneficio de cada ejercicio", Hud(ColorAmbar), 0.85f);
	// Sales and profits share one scale, so their bars can be compared. Starting at 1 keeps the
	// divisions below valid when all figures are zero. With a largest figure of 200, a profit of
	// 100 is drawn 0.39 H high.
	double Escala = 1;
	for (const auto& A : E) Escala = std::max({Escala, A.Ventas, std::abs(A.Beneficio)});
	// The base line sits at 82% of the height and the tallest bar takes 78%, which leaves 4% free
	// at the top.
	const float K = (W - 40) / float(std::max(E.Num(), 1)), Base = Y + 0.82f * H;
	for (int32 I = 0; I < E.Num(); ++I)
	{
		const float O = X + float(I) * K;
		const float S = float(E[I].Ventas / Escala) * H * 0.78f, P = float(std::abs(E[I].Beneficio) / Escala) * H * 0.78f;
		Rectangulo(Canvas, O, Base - S, 0.45f * K, S, Hud(FLinearColor(0.9215819f, 0.5520114f, 0.0865005f, 0.85f)));
		// The height comes from the absolute value; the sign shows in the direction and the
		// colour, a loss hanging red from the base line.
		if (E[I].Beneficio < 0) Rectangulo(Canvas, O + 0.47f * K, Base, 0.35f * K, P, Hud(FLinearColor(0.9f, 0.3f, 0.25f, 0.9f)));
		else Rectangulo(Canvas, O + 0.47f * K, Base - P, 0.35f * K, P, Hud(FLinearColor(ColorHecho.R, ColorHecho.G, ColorHecho.B, 0.9f)));
		// From 17 entries on, only the even positions get a year, so 20 entries show 10 labels.
		// The year is cut to two digits: 2004 reads "04".
		if (E.Num() < 17 || I % 2 == 0)
			TextoConSombra(O, Base + 6, FString::Printf("%02d", int32(std::fmod(E[I].Anio, 100.0))), Hud(ColorSecundario), 0.7f);
	}
}

// Draws the towns by their offsets from the map's centre, in three layers: the dotted spokes, then
// each town's circle with its ring, and its label over them.
void AMulvoHudPrimeraEscena::DibujarMapaDeEmpresa(float X, float Y, float W, float H, AMulvoPlayerController& PC)
{
	TArray<AMulvoPlayerController::EntradaDeMapaDeEmpresa> Mapa;
	PC.MunicipiosDeEmpresa(Mapa);
	if (Mapa.Num() == 0 || !Canvas) return;
	CajaRedondeada(Canvas, X, Y, W, H, 12, Hud(FLinearColor(0.06f, 0.09f, 0.11f, 0.9f)));
	// The largest offset on either axis sets the scale and lands at 42% of the shorter side from
	// the centre. The floor of 5 avoids a division by zero and stops a cluster of near towns from
	// being blown up: in a box of 770 x 680 the scale is at most about 57 pixels a unit.
	double Extension = 5;
	for (const auto& P : Mapa) Extension = std::max({Extension, std::abs(P.X), std::abs(P.Y)});
	const float CX = X + W * 0.5f, CY = Y + H * 0.5f;
	const double S = std::min(W, H) * 0.42 / Extension;
	// Screen Y grows downwards, so the town's Y is subtracted to put positive values at the top.
	const auto Punto = [&](const AMulvoPlayerController::EntradaDeMapaDeEmpresa& P) { return FVector2D(CX + S * P.X, CY - S * P.Y); };
	// The spokes have a loop of their own so that none crosses a circle or label already drawn.
	// The dots sit at the middle of 24 equal parts, clear of both ends.
	for (const auto& P : Mapa)
	{
		const FVector2D Q = Punto(P);
		for (int32 J = 0; J < 24; ++J)
		{
			const double F = (J + 0.5) / 24.0;
			Rectangulo(Canvas, float(CX + (Q.X - CX) * F) - 1, float(CY + (Q.Y - CY) * F) - 1, 2, 2, Hud(FLinearColor(0.3f, 0.36f, 0.4f, 0.6f)));
		}
	}
	// Rectangles of the labels placed so far, as left, top, right, bottom.
	std::vector<std::array<float, 4>> Puestas;
	for (const auto& P : Mapa)
	{
		const FVector2D Q = Punto(P);
		// The square root makes the circle's area follow the population: 10000 people give a
		// radius of 9. Below about 3100 the radius stays at 5, and above about 143000 at 34. The
		// inner maximum keeps a negative count out of the root.
		const float R = std::clamp(std::sqrt(std::max(P.Habitantes, 0.f)) * 0.09f, 5.f, 34.f);
		const bool bNegocios = P.Abiertos + P.EnMarcha >= 1;
		CajaRedondeada(Canvas, float(Q.X) - R, float(Q.Y) - R, 2 * R, 2 * R, R,
		               Hud(bNegocios ? FLinearColor(0.9215819f, 0.5520114f, 0.0865005f, 0.85f) : FLinearColor(0.4f, 0.47f, 0.52f, 0.7f)));
		if (P.EsSede) AnilloDePuntos(Canvas, float(Q.X), float(Q.Y), R + 7, Hud(ColorAlerta), 32, 2.5f);
		FString Texto = P.Nombre;
		if (bNegocios)
		{
			// The open count is printed even at zero when something is under way, as in " · 0
			// (+2)".
			Texto += FString::Printf(" · %d", P.Abiertos);
			if (P.EnMarcha > 0) Texto += FString::Printf(" (+%d)", P.EnMarcha);
		}
		const float Ancho = AnchoDeTexto(Canvas, Texto, 0.8f);
		float LX = float(Q.X) + R + 6, LY = float(Q.Y) - 10;
		// Labels step down past the ones already placed, four times at most.
		for (int32 Intento = 0; Intento <= 4; ++Intento)
		{
			// The comparisons are strict, so labels that merely touch do not clash. Towns earlier
			// in the list keep their place and later ones give way.
			const bool bChoca = std::any_of(Puestas.begin(), Puestas.end(), [&](const std::array<float, 4>& B) {
				return LX < B[2] && LX + Ancho > B[0] && LY < B[3] && LY + 16 > B[1];
			});
			if (!bChoca)
			{
				Puestas.push_back({LX, LY, LX + Ancho, LY + 16});
				break;
			}
			// A step of 17 clears a label 16 high. If the fifth position, 68 down, is taken too,
			// the label is drawn there anyway and is not recorded in Puestas.
			if (Intento < 4) LY += 17;
		}
		TextoConSombra(LX, LY, Texto, Hud(bNegocios ? ColorCrema : ColorSecundario), 0.8f);
	}
	TextoConSombra(X + 14, Y + H - 28, "oro: con negocios tuyos · aro naranja: la sede · el tamano, su gente", Hud(ColorSecundario), 0.75f);
}
