// The notice cards at the bottom left and the "LLEGAS A" banner at the bottom right.
#include "MulvoHudPrimeraEscena.h"

#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <unordered_set>

using namespace mulvo::ui;

namespace
{
	// The table is indexed by the category's numeric value, so its rows must keep the order of the
	// enum. A value above 6 gets the plain text colour and does not read past the end.
	FLinearColor ColorDeCategoria(CategoriaDeAviso C)
	{
		static const FLinearColor Colores[7] = {{0.45f, 0.85f, 0.55f, 1}, {0.9215819f, 0.5520114f, 0.0865005f, 1}, {1, 0.9046612f, 0.6866853f, 1},
		                                        {0.55f, 0.95f, 0.45f, 1},  {0.8069522f, 0.1274377f, 0.0251869f, 1}, {0.25f, 0.75f, 1, 1},
		                                        {0.62f, 0.82f, 1, 1}};
		return uint8(C) <= 6 ? Colores[uint8(C)] : ColorTexto;
	}
}

// Measures one card per visible notice, in the order Visibles gives them, because DibujarAvisos
// pairs cards with notices by index. The wrapped lines are kept in the card and drawn as they are,
// so measuring and drawing cannot break the text differently.
std::vector<AMulvoHudPrimeraEscena::FTarjetaDeAviso> AMulvoHudPrimeraEscena::MedirAvisos(AMulvoPlayerController& PC, float AnchoMaximo)
{
	const float C = PC.EscalaDeAvisos();
	std::vector<FTarjetaDeAviso> Tarjetas;
	for (const VistaDeAviso& V : PC.Avisos.Visibles(PC.TiempoDelMundo()))
	{
		FTarjetaDeAviso T;
		// The 40 leaves a margin of 20 on each side, matching the text's start at X + 20.
		PartirEnLineas(T.Lineas, Canvas, PC.TextoParaElMando(FString(V.Texto)), AnchoMaximo - 40, C * 0.92f);
		if (T.Lineas.Num() > 3)
		{
			T.Lineas.resize(3);
			T.Lineas[2] += "\xE2\x80\xA6";
		}
		float Texto = AnchoDeTexto(Canvas, FString(etiqueta_de_aviso(V.Categoria)), 0.62f);
		for (const FString& L : T.Lineas) Texto = std::max(Texto, AnchoDeTexto(Canvas, L, C * 0.92f));
		// At least 220 wide, unless the layout squeezes the stack into less room beside the column.
		T.Ancho = std::max(std::min((V.Repeticiones < 2 ? 40.f : 74.f) + Texto, AnchoMaximo), std::min(C * 220.f, AnchoMaximo));
		// Two lines at a scale of 1 give 40 + 30 + 8 = 78.
		T.Alto = C * 20 * float(T.Lineas.Num()) + C * 30 + 8;
		Tarjetas.push_back(std::move(T));
	}
	return Tarjetas;
}

void AMulvoHudPrimeraEscena::DibujarAvisos(float W, float H, AMulvoPlayerController& PC)
{
	const FeedDeAvisos& Feed = PC.Avisos;
	const double Ahora = PC.TiempoDelMundo();
	const float C = PC.EscalaDeAvisos();
	const UWorld* Mundo = GetWorld();
	const float Dt = std::min(Mundo ? Mundo->GetDeltaSeconds() * float(PasosDelDibujo) : 0.f, 0.1f);
	const std::vector<VistaDeAviso> Lista = Feed.Visibles(Ahora);
	std::unordered_set<int64> Vistos;

	// The stack's place and widest card come from the frame's layout: above the minimap at the left
	// where it fits, else beside the column.
	const std::vector<FTarjetaDeAviso> Tarjetas = MedirAvisos(PC, Disposicion.AnchoMaximoDeAvisos);
	const float X0 = Disposicion.Avisos.Vacia() ? 30.f : Disposicion.Avisos.X;
	float Y = Disposicion.Avisos.Vacia() ? H - 48 : Disposicion.Avisos.Abajo();
	// Y is the bottom edge of the free space: the first notice sits lowest and the others stack
	// upwards, 8 apart. The list and the cards come from separate calls, so the loop stops at the
	// shorter.
	for (size_t N = 0; N < Lista.size() && N < Tarjetas.size(); ++N)
	{
		const VistaDeAviso& V = Lista[N];
		const FLinearColor Color = ColorDeCategoria(V.Categoria);
		const FString Etiqueta(etiqueta_de_aviso(V.Categoria));
		const TArray<FString>& Lineas = Tarjetas[N].Lineas;
		const float B = Tarjetas[N].Ancho, Alto = Tarjetas[N].Alto;
		Y -= Alto;

		// The card glides towards its place: 12 × dt of the way each frame.
		auto [It, bNuevo] = EstadosDeAvisosEnPantalla.try_emplace(V.Id, EstadoDeAvisoEnPantalla{V.Id, Y});
		// A reference into the map, so the new height is remembered for the next frame. A card
		// seen for the first time starts at its place and does not glide.
		float& S = It->second.Y;
		if (!bNuevo)
		{
			// A step of 1/60 s covers 0.2 of the remaining way. The clamp to 1 stops a long frame
			// from overshooting, and the last ten-thousandth is snapped.
			if ((Y - S) * (Y - S) >= 1e-8f) S += std::clamp(Dt * 12.f, 0.f, 1.f) * (Y - S);
			else S = Y;
		}
		Vistos.insert(V.Id);

		// The drawing helpers share this opacity, so it must be put back before the next card or
		// the fades would multiply.
		const float Antes = OpacidadDelHud;
		OpacidadDelHud *= std::clamp(V.Opacidad, 0.f, 1.f);
		// At a slide of 1 a card 300 wide moves 340 to the left; from X0 = 30 that puts it wholly
		// off the screen.
		const float X = X0 - V.Deslizamiento * (B + 40);
		CajaRedondeada(Canvas, X, S, B, Alto, 12, FLinearColor(0.045f, 0.06f, 0.085f, 0.84f));
		CajaRedondeada(Canvas, X + 8, S + 10, 3, Alto - 20, 1.5f, Color);
		TextoConSombra(X + 20, S + 7, Etiqueta, Color, C * 0.62f);
		if (V.Repeticiones > 1)
		{
			const FString Cuenta = FString::Printf("x%d", V.Repeticiones);
			TextoConSombra(X + B - 14 - C * 0.8f * AnchoDeTexto(Canvas, Cuenta, 1.f), S + 6, Cuenta, Color, C * 0.8f);
		}
		for (int32 I = 0; I < Lineas.Num(); ++I) TextoConSombra(X + 20, S + C * 24 + float(I) * C * 20, Lineas[I], ColorCrema, C * 0.92f);
		OpacidadDelHud = Antes;
		Y -= 8;
	}
	// Forgets cards not drawn this frame, so the map does not grow and a notice that returns
	// starts at its place.
	std::erase_if(EstadosDeAvisosEnPantalla, [&](const auto& E) { return !Vistos.count(E.first); });
	if (EstadosDeAvisosEnPantalla.empty()) EstadosDeAvisosEnPantalla.rehash(0);

	// The banner does not depend on the cards: it is drawn even when the list is empty.
	if (!Feed.HayLugar) return;
	const VistaDeAviso V = Feed.EstadoDeVista(Feed.Lugar, Ahora);
	const FString Lugar(V.Texto);
	const float Antes = OpacidadDelHud;
	OpacidadDelHud *= std::clamp(V.Opacidad, 0.f, 1.f);
	const float M = C * 1.9f;
	const float T = AnchoDeTexto(Canvas, Lugar, 1.f) * M;
	const float U = AnchoDeTexto(Canvas, "LLEGAS A", 1.f) * 0.7f;
	// A positive slide pushes the banner down, by 14 at a slide of 1.
	const float Arriba = H - C * 130 + V.Deslizamiento * 14;
	TextoConSombra(W - 36 - U, Arriba, "LLEGAS A", ColorAmbar, 0.7f);
	TextoConSombra(W - 36 - T, Arriba + 16, Lugar, ColorCrema, M);
	// The bar is as wide as the place name up to 140, and ends at the same right margin of 36.
	const float R = std::min(T, 140.f);
	BarraDeNivel(Canvas, W - 36 - R, Arriba + 20 + C * 40, R, 3, 0.f, 1.f, 1.f);
	OpacidadDelHud = Antes;
}
