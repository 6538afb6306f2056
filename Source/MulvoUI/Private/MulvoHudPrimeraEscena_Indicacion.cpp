// The action prompt under the crosshair and the hint bar of the main keys along the bottom edge.
#include "Framework/Canvas.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoHudPrimeraEscena.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	FLinearColor PanelOscuro(float Alfa) { return FLinearColor(0.045f, 0.06f, 0.085f, Alfa); }
	// A view need not end in a zero byte, so it is copied into a string before its pointer is
	// handed over.
	FString Trozo(std::string_view T) { return FString(std::string(T).c_str()); }
}

void AMulvoHudPrimeraEscena::DibujarIndicacion(float W, float H, AMulvoPlayerController& PC)
{
	if (PC.bCartaDeMensaje || PC.RuedaDeManoAbierta) return;
	const FString Texto = PC.TextoParaElMando(PC.TextoDeAccionCercana());
	if (Texto.IsEmpty()) return;
	// Trozo takes views, so this string has to outlive any that Partes holds into it.
	const std::string Utf8(*Texto);
	const PartesDeIndicacion Partes = partir_indicacion(Utf8);
	FString Tecla = Trozo(Partes.Tecla);
	// One bracket is taken off each end, since the drawn key cap replaces them: "[E]" becomes "E".
	if (Tecla.StartsWith("[")) Tecla = Tecla.Mid(1);
	if (Tecla.EndsWith("]")) Tecla = Tecla.Left(Tecla.Len() - 1);
	const FString Principal = Trozo(Partes.Texto), Detalle = Trozo(Partes.Detalle);
	const float C = W * 0.5f, Y = H * 0.58f;
	// The cap is at least 30 wide, so a one-letter key does not shrink it. Without a key both the
	// cap and its gap of 12 count as zero and the text alone is centred. A cap of 30 and a text of
	// 100 make a row of 142, in a box of 168.
	const float K = Tecla.IsEmpty() ? 0.f : std::max(30.f, AnchoDeTexto(Canvas, Tecla, 0.95f) + 16.f);
	const float L = AnchoDeTexto(Canvas, Principal, 1.f);
	const float O = (K > 0.f ? 12.f : 0.f) + K + L;
	float X = C - O * 0.5f;
	CajaRedondeada(Canvas, X - 10.f, Y - 5.f, O + 26.f, 38.f, 19.f, PanelOscuro(0.62f));
	if (K > 0.f)
	{
		CajaRedondeada(Canvas, X, Y, K, 28.f, 7.f, ColorCrema);
		UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
		// DrawText is called directly here, so the ink has to carry the HUD opacity itself.
		const FLinearColor Tinta(0.0033465356f, 0.0047769533f, 0.00699541f, OpacidadDelHud);
		DrawText(Tecla, Tinta, X + (K - AnchoDeTexto(Canvas, Tecla, 0.95f)) * 0.5f, Y + 4.f, Fuente, 0.95f);
		X += K + 12.f;
	}
	TextoConSombra(X, Y + 4.f, Principal, ColorBlanco, 1.f);
	if (!Detalle.IsEmpty()) TextoConSombra(C - AnchoDeTexto(Canvas, Detalle, 0.82f) * 0.5f, Y + 40.f, Detalle, ColorSecundario, 0.82f);
}

void AMulvoHudPrimeraEscena::DibujarBarraDeAyudas(float W, float H, AMulvoPlayerController& PC)
{
	if (!perfil_de_contexto(PC.SituacionDelHud).CapasAPie) return;
	// The two fades multiply: both at 0.5 leave the bar at a quarter of its opacity.
	const float Fundido = PC.FundidoDePanel(4, false) * PC.FundidoDeSituacion();
	if (Fundido <= 0.01f) return;
	// The opacity is shared by the whole HUD, so it is put back at the end; otherwise later
	// drawing would fade with this bar. The early returns come before the change.
	const float Antes = OpacidadDelHud;
	OpacidadDelHud *= std::clamp(Fundido, 0.f, 1.f);
	const FString Ayudas[7] = {
		"mantener " + PC.TeclaDeAccion("orientar") + " objetivo", PC.TeclaDeAccion("usar") + " usar", PC.TeclaDeAccion("cambiar_mano") + " mano",
		PC.TeclaDeAccion("menu_acciones") + " acciones",          PC.TeclaDeAccion("guia") + " guia", PC.TeclaDeAccion("carta") + " carta",
		PC.TeclaDeAccion("ver_todo") + " ver todo",
	};
	// The 32 stands for the 24 of padding and the 8 of gap used in the drawing loop; changing
	// either there means changing it here.
	float Total = 0.f;
	for (const FString& A : Ayudas) Total += AnchoDeTexto(Canvas, A, 0.8f) + 32.f;
	float X = (W - Total) * 0.5f;
	for (const FString& A : Ayudas)
	{
		const float Ancho = AnchoDeTexto(Canvas, A, 0.8f) + 24.f;
		CajaRedondeada(Canvas, X, H - 46.f, Ancho, 26.f, 13.f, PanelOscuro(0.8f));
		TextoConSombra(X + 12.f, H - 42.f, A, ColorCrema, 0.8f);
		X += Ancho + 8.f;
	}
	OpacidadDelHud = Antes;
}
