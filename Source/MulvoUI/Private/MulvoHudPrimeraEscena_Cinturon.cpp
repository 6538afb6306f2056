// The belt bar and the hand wheel, the vehicle gauges and the ride panel beside the minimap.
#include "Calendario/texto_de_dinero.h"
#include "Framework/Canvas.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cargas.h"
#include "MulvoHudPrimeraEscena.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::ui;

namespace
{
	FLinearColor PanelOscuro(float Alfa) { return FLinearColor(0.045f, 0.06f, 0.085f, Alfa); }
	const FLinearColor Oscuro(0.0033465356f, 0.0047769533f, 0.0069954102f, 1.f);
	const FLinearColor AmbarDeRueda(0.9215819f, 0.5520114f, 0.0865005f, 1.f);
	// C is taken by value, so the shared colour constants keep their own alpha.
	FLinearColor ConAlfa(FLinearColor C, float A) { return C.A = A, C; }
}

// Builds a disc from stacked horizontal strips, about one for each pixel of radius and at least 4.
// With radius 10 there are 10 strips 2 px high; the first is centred 9 px above the middle and
// reaches sqrt(100 - 81) = 4.36 px to each side.
void AMulvoHudPrimeraEscena::Circulo(UCanvas* Lienzo, float X, float Y, float Radio, const FLinearColor& Color)
{
	if (!Lienzo) return;
	const int32 N = std::max(int32(Radio), 4);
	const float Alto = 2.f * Radio / float(N);
	for (int32 I = 0; I < N; ++I)
	{
		const float Yc = (float(I) + 0.5f) * Alto - Radio;
		const float Q = std::sqrt(std::max(Radio * Radio - Yc * Yc, 0.f));
		// The extra half pixel makes neighbouring strips overlap, closing the seams between them.
		Rectangulo(Lienzo, X - Q, Y + Yc - Radio / float(N), 2.f * Q, Alto + 0.5f, Color);
	}
}

// The belt and the wheel are separate: the belt follows its panel's fade and the control style,
// while the wheel depends on RuedaDeManoAbierta alone once the checks below have passed.
void AMulvoHudPrimeraEscena::DibujarCinturonYRueda(float W, float H, AMulvoPlayerController& PC)
{
	// Like the stock column, nothing of what is carried shows outside a running game.
	if (!PC.Curso() || PC.MenuAbierto || PC.Conduciendo || PC.CartaAbierta || !perfil_de_contexto(PC.SituacionDelHud).CapasAPie) return;
	const float F = PC.FundidoDePanel(3, false);
	if (PC.EstiloDeMando() == 0 && F > 0.01f)
	{
		// OpacidadDelHud is shared by the drawing helpers, so it is scaled for the belt and put
		// back before the wheel, which must not inherit the fade. A return added in between would
		// leave the HUD dimmed.
		const float Antes = OpacidadDelHud;
		OpacidadDelHud *= std::clamp(F, 0.f, 1.f);
		FString Etiquetas[4];
		float Total = 0.f;
		// Measures first, since the total width is needed to centre the bar: 48 px around each
		// text plus a 4 px gap make the 52. The drawing loop below must use the same figures.
		for (int32 I = 0; I < 4; ++I)
		{
			const uint8 K = PC.CosaDelCinturon(I);
			Etiquetas[I] = FString::Printf("%s  %d", std::string(mulvo::escena::ficha_de_carga(K).Plural).c_str(), PC.Vida.ExistenciasDe(K));
			Total += AnchoDeTexto(Canvas, Etiquetas[I], 0.82f) + 52.f;
		}
		float X = (W - Total) * 0.5f;
		const float Y = H - 88.f;
		UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
		for (int32 I = 0; I < 4; ++I)
		{
			const float B = AnchoDeTexto(Canvas, Etiquetas[I], 0.82f) + 48.f;
			CajaRedondeada(Canvas, X, Y, B, 32.f, 10.f, PanelOscuro(0.84f));
			CajaRedondeada(Canvas, X + 4.f, Y + 4.f, 24.f, 24.f, 6.f, ColorCrema);
			const FString Digito = FString::Printf("%d", I + 1);
			const float T = AnchoDeTexto(Canvas, Digito, 0.85f);
			DrawText(Digito, Oscuro, (24.f - T) * 0.5f + X + 4.f, Y + 6.f, Fuente, 0.85f);
			TextoConSombra(X + 34.f, Y + 7.f, Etiquetas[I], ColorCrema, 0.82f);
			X += B + 4.f;
		}
		OpacidadDelHud = Antes;
	}
	if (!PC.RuedaDeManoAbierta) return;
	Rectangulo(Canvas, 0.f, 0.f, W, H, FLinearColor(0.02f, 0.03f, 0.045f, 0.4f));
	// The slots lie on a circle of 24 % of the shorter side: 259 px at 1920 by 1080.
	const float Cx = W * 0.5f, Cy = H * 0.5f, M = std::min(W, H) * 0.24f;
	Circulo(Canvas, Cx, Cy, 0.42f * M, PanelOscuro(0.78f));
	AnilloDePuntos(Canvas, Cx, Cy, 0.42f * M, ConAlfa(AmbarDeRueda, 0.35f), 48, 1.5f);
	for (int32 I = 0; I < 6; ++I)
	{
		// Six slots 60 degrees apart, clockwise from the top. Screen y grows downwards, hence the
		// minus before the cosine: slot 1 lies 0.87 M to the right and 0.5 M up.
		const double A = 3.14159265358979323846 / 3.0 * I;
		const float U = Cx + M * float(std::sin(A)), V = Cy - M * float(std::cos(A));
		const FString Texto = PC.TextoDeHueco(I);
		const float B = std::max(AnchoDeTexto(Canvas, Texto, 1.f) + 32.f, 150.f), Izquierda = U - B * 0.5f;
		const bool bElegido = I == PC.SeleccionDeRueda;
		// The amber plate is 2 px larger on all sides and goes first, so it remains visible as a
		// border around the dark box.
		if (bElegido) CajaRedondeada(Canvas, Izquierda - 2.f, V - 24.f, B + 4.f, 48.f, 14.f, ConAlfa(AmbarDeRueda, 0.95f));
		CajaRedondeada(Canvas, Izquierda, V - 22.f, B, 44.f, 12.f, PanelOscuro(0.84f));
		TextoConSombra(U - AnchoDeTexto(Canvas, Texto, 1.f) * 0.5f, V - 12.f, Texto, bElegido ? ColorBlanco : ColorCrema, 1.f);
		if (bElegido) BarraDeNivel(Canvas, U - 0.3f * B, V + 12.f, 0.6f * B, 3.f, 0.f, 1.f, 1.f);
	}
	TextoConSombra(Cx - AnchoDeTexto(Canvas, "MOCHILA", 0.62f) * 0.5f, Cy - 18.f, "MOCHILA", ColorAmbar, 0.62f);
	const FString Mochila = PC.TextoDeMochila();
	TextoConSombra(Cx - AnchoDeTexto(Canvas, Mochila, 0.82f) * 0.5f, Cy - 2.f, Mochila, ColorCrema, 0.82f);
}

// Left edge of the gauges, derived from the height alone: 1080 gives 2 * 135 + 60 = 330. The clamp
// holds it between 236 and 360.
float AMulvoHudPrimeraEscena::BordeDeIndicadores(float H) { return 2.f * std::clamp(H * 0.125f, 88.f, 150.f) + 60.f; }

// Shows the car's gauges or the ride's lines, never both. Everything is placed upwards from A, 44
// px above the bottom edge. The faded opacity is restored at the end, so no branch may return
// early.
void AMulvoHudPrimeraEscena::DibujarIndicadores(float, float H, AMulvoPlayerController& PC)
{
	const float Antes = OpacidadDelHud;
	OpacidadDelHud *= std::clamp(PC.FundidoDeSituacion(), 0.f, 1.f);
	const PerfilDeContexto Perfil = perfil_de_contexto(PC.SituacionDelHud);
	const float E = BordeDeIndicadores(H), A = H - 44.f, X1 = E + 18.f;
	const mulvo::escena::LecturaDelSalpicadero S = PC.LeerSalpicadero();
	if (Perfil.PanelDeCoche && S.Conduciendo)
	{
		DibujarLineasDelSalpicadero(Disposicion.Salpicadero, PC);
		DibujarFondoDePanel(E, A - 112.f, 230.f, 112.f, ColorAmbar);
		UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
		const FString Velocidad = FString::Printf("%d", S.Velocidad);
		TextoConSombraFuerte(Fuente, X1, A - 102.f, Velocidad, ColorCrema, 2.2f);
		TextoConSombra(E + 22.f + 2.2f * AnchoDeTexto(Canvas, Velocidad, 1.f), A - 78.f, "km/h", ColorSecundario, 0.8f);
		CajaRedondeada(Canvas, E + 172.f, A - 98.f, 40.f, 40.f, 8.f, ConAlfa(Oscuro, 0.85f));
		const FString Marcha(S.Marcha.c_str());
		TextoConSombra(E + 192.f - AnchoDeTexto(Canvas, Marcha, 1.3f) * 0.5f, A - 92.f, Marcha, ColorAmbar, 1.3f);
		// The floor of 1 avoids dividing by zero when the limit reads 0. 4500 of 6000 rpm gives
		// 0.75, a bar of 145.5 px.
		const float V = std::clamp(float(S.Rpm) / float(std::max(S.RpmDeCorte, 1)), 0.f, 1.f);
		CajaRedondeada(Canvas, X1, A - 42.f, 194.f, 6.f, 3.f, FLinearColor(0, 0, 0, 0.45f));
		// Never shorter than its own 6 px height, so the rounded ends keep their shape even at
		// zero revs.
		CajaRedondeada(Canvas, X1, A - 42.f, std::max(194.f * V, 6.f), 6.f, 3.f, V > 0.85f ? ColorAlerta : ColorAmbar);
		TextoConSombra(X1, A - 32.f, FString((mulvo::escena::numero_con_puntos(S.Rpm) + " rpm").c_str()), ColorSecundario, 0.66f);
		// A negative reading means the car has no such store. The tank goes first, even at 0, then
		// the battery; with both negative nothing is drawn.
		const float L = S.Combustible >= 0.f ? S.Combustible : S.Bateria;
		if (L >= 0.f)
		{
			CajaRedondeada(Canvas, E + 152.f, A - 24.f, 60.f, 5.f, 2.5f, FLinearColor(0, 0, 0, 0.45f));
			CajaRedondeada(Canvas, E + 152.f, A - 24.f, std::max(60.f * L, 5.f), 5.f, 2.5f, L >= 0.12f ? FLinearColor(0.62f, 0.78f, 0.95f, 1.f) : ColorAlerta);
			TextoConSombra(E + 92.f, A - 30.f, S.Combustible >= 0.f ? "deposito" : "bateria", ColorSecundario, 0.62f);
		}
	}
	else if (Perfil.PanelDeLinea || Perfil.PanelDeTaxi)
	{
		TArray<FString> Lineas;
		PC.LineasDelViaje(Lineas);
		if (const int32 N = Lineas.Num(); N >= 1)
		{
			// 24 px a line plus 26 of margin: three lines make a panel of 98 px, growing upwards
			// from A.
			const float Alto = 24.f * float(N) + 26.f;
			DibujarFondoDePanel(E, A - Alto, 300.f, Alto, ColorAmbar);
			for (int32 I = 0; I < N; ++I)
				TextoConSombra(X1, A - Alto + 12.f + 24.f * float(I), Lineas[I], I == 0 ? ColorAmbar : ColorCrema, I == 0 ? 0.9f : 0.8f);
		}
	}
	OpacidadDelHud = Antes;
}
