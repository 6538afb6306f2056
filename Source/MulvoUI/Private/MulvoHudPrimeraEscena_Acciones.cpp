// The quick actions menu, the controls help and camera panels, and the debug view of the world overlay.
#include "MulvoHudPrimeraEscena.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "MulvoGlobalCoord.h"
#include "MulvoUIModule.h"
#include "kit_del_hud.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::ui;

namespace
{
	// The colour is taken by value, so the caller's copy is unchanged; an alpha of 0.9 at a HUD
	// opacity of 0.5 becomes 0.45.
	FLinearColor Hud(FLinearColor C)
	{
		C.A *= OpacidadDelHud;
		return C;
	}

	struct AccionRapida
	{
		const char* Etiqueta;
		const char* Descripcion;
	};
	constexpr AccionRapida AccionesRapidas[5] = {
		{"Mirar objetivo", "orienta la camara al paso actual"},
		{"Usar", "lo que tengas delante (tambien E)"},
		{"Abrir guia", "que estas haciendo y por que"},
		{"Mochila", "comer lo que llevas y usar lo comprado"},
		{"Ayuda de mandos", "teclado y mando"},
	};
}

void AMulvoHudPrimeraEscena::DibujarMenuDeAcciones(float W, float H, AMulvoPlayerController& PC)
{
	if (!PC.MenuDeAccionesAbierto || !Canvas) return;
	// On a 1920 by 1080 canvas this gives a width of 640, X = 640 and Y = 826 * 0.28, about 231.
	// On a low canvas the top stays at 80: a height of 400 would otherwise put it near 41.
	const float Ancho = std::min(W - 60.f, 640.f), X = (W - Ancho) * 0.5f, Y = std::max(80.f, (H - 254.f) * 0.28f);
	Rectangulo(Canvas, X, Y, Ancho, 254, FLinearColor(0.02f, 0.05f, 0.08f, 0.78f * OpacidadDelHud));
	TextoConSombra(X + 22, Y + 14, "Acciones  ·  1–5", FLinearColor(0.75f, 1.f, 0.85f, 1.f), 1.1f);
	for (int32 I = 0; I < 5; ++I)
	{
		// Rows are 34 apart and 30 high, leaving a gap of 4. The last one ends at Y + 206, inside
		// the 254 of the panel.
		const float R = Y + 44 + 34.f * float(I);
		// The controller counts entries from 1, so a value outside 1 to 5 highlights no row.
		const bool bElegida = PC.EntradaDelMenuDeAcciones == I + 1;
		Rectangulo(Canvas, X + 14, R - 4, Ancho - 28, 30, Hud(bElegida ? FLinearColor(0.12f, 0.35f, 0.22f, 0.9f) : FLinearColor(0.06f, 0.08f, 0.1f, 0.55f)));
		TextoConSombra(X + 24, R, FString::Printf("%d  %s", I + 1, AccionesRapidas[I].Etiqueta), ColorBlanco, 1.f);
		TextoConSombra(X + 250, R, AccionesRapidas[I].Descripcion, FLinearColor(0.75f, 0.8f, 0.85f, 1.f), 1.f);
		// The same rectangle as the row's background, so the clickable area is exactly what is
		// seen.
		AddHitBox(FVector2D(X + 14, R - 4), FVector2D(Ancho - 28, 30), FName(FString::Printf("accion_%d", I + 1)), true, 0);
	}
}

// The two panels are tested separately, so both are drawn if both flags are set. Key names are
// mostly asked for by action, so the help follows the controller's current bindings; the
// keyboard's movement and driving lines are fixed text.
void AMulvoHudPrimeraEscena::DibujarAyudaYCamara(float W, float H, AMulvoPlayerController& PC)
{
	const auto Tecla = [&](const char* Accion) { return PC.TeclaDeAccion(Accion); };
	if (PC.AyudaAbierta)
	{
		const bool bMando = PC.EstiloDeMando() != 0;
		TArray<FString> L;
		L.Add("Mandos");
		// Tecla returns its string by value. The temporary lives until the end of the whole
		// expression, so the pointers given to Printf stay valid during the call; storing
		// *Tecla(...) in a variable first would leave it dangling.
		L.Add(FString::Printf("%s mover   ·  %s mirar   ·  %s correr   ·  %s saltar", bMando ? *Tecla("mover") : "WASD/flechas", *Tecla("mirar"), *Tecla("correr"),
		                      *Tecla("saltar")));
		L.Add(FString::Printf("%s usar / hablar / coger   ·  mantener %s: mirar objetivo   ·  %s acciones", *Tecla("usar"), *Tecla("orientar"),
		                      *Tecla("menu_acciones")));
		L.Add(FString::Printf("%s guia   ·  %s carta   ·  %s ayuda   ·  %s cierra o menu", *Tecla("guia"), *Tecla("carta"), *Tecla("ayuda"), *Tecla("pausa")));
		L.Add("Todas las teclas y botones, y cambiarlos: pausa › Ajustes › Controles");
		L.Add("F2 trucos: escribe un comando mulvo.* y pulsa Enter (p. ej. mulvo.Dia 7)");
		L.Add("");
		L.Add("Al volante");
		// The gamepad gets one line built from its bindings, the keyboard two fixed ones, so the
		// panel's line count depends on the style of controls.
		if (bMando)
			L.Add(FString::Printf("%s acelerar   ·  %s frenar (parado y mantenido: atras)   ·  %s girar", *Tecla("gas"), *Tecla("freno"), *Tecla("volante")));
		else
		{
			L.Add("Flecha arriba  arrancar y acelerar   ·  izquierda/derecha  girar  (o WASD)");
			L.Add("Flecha abajo  frenar; parado y mantenida, marcha atras");
		}
		L.Add(FString::Printf("%s freno de mano   ·  %s motor   ·  %s bajar   ·  %s cambio automatico o manual", *Tecla("freno_mano"), *Tecla("llave"), *Tecla("usar"),
		                      *Tecla("cambio")));
		L.Add(FString::Printf("Con el manual: %s embrague, %s-5 marchas, %s atras, %s punto muerto", *Tecla("embrague"), *Tecla("marchas"), *Tecla("marcha_atras"),
		                      *Tecla("punto_muerto")));
		L.Add("");
		L.Add("F1 o Esc para cerrar.");
		DibujarPanelDeLineas(Canvas, W, H, L, 660, 0.4f, FLinearColor(1.f, 0.98f, 0.9f, 1.f));
	}
	if (PC.SensibilidadAbierta)
	{
		TArray<FString> L;
		L.Add("Camara");
		L.Add(FString::Printf("Sensibilidad:  %.2f", double(PC.Ajustes.Sensibilidad)));
		L.Add("+ / = subir     - bajar     O o Esc cierra");
		L.Add("Mas ajustes: Esc  ›  Ajustes");
		DibujarPanelDeLineas(Canvas, W, H, L, 360, 0.42f, ColorBlanco);
	}
}

void AMulvoHudPrimeraEscena::DibujarDepuracion(float W, float H, AMulvoPlayerController& PC)
{
	// Either the console variable or the controller's own flag is enough to show the panel.
	if ((mulvo::consola::CVarDepuracion.GetValueOnGameThread() == 0 && !PC.bDepuracion) || !Canvas) return;
	UWorld* Mundo = GetWorld();
	const AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	const APawn* Peon = PC.GetPawn<APawn>();
	Rectangulo(Canvas, 16, H - 170, std::min(W - 32.f, 760.f), 100, FLinearColor(0.05f, 0.05f, 0.08f, 0.75f * OpacidadDelHud));
	TextoConSombra(28, H - 164, "DEPURACION (mulvo.Depuracion / M)", FLinearColor(1.f, 0.6f, 0.4f, 1.f), 0.85f);
	const FLinearColor Gris(0.65f, 0.7f, 0.8f, 1.f);
	// Checked after the background and title are drawn, so the panel still shows that debugging is
	// on when there is no game mode or pawn to report.
	if (!Modo || !Peon) return;
	// The pawn's location is in centimetres from the moving origin, so the origin has to be added
	// back for an absolute position. A pawn at X = 12.34 cm lies floor(123.4 + 0.5) = 123 mm
	// beyond Origen.XMm.
	const FMulvoGlobalCoord Donde = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Modo->Origen);
	TextoConSombra(28, H - 146, Donde.ToString(), FLinearColor(0.7f, 0.75f, 0.85f, 1.f), 0.9f);
	FString Celda;
	Modo->TextoDeDepuracionDeCelda(Celda, Donde);
	TextoConSombra(28, H - 126, Celda, Gris, 0.85f);
	const mulvo::escena::EstadoDelCielo& C = Modo->CieloActual;
	// Night is the sun below the horizon.
	TextoConSombra(28, H - 106,
	               FString::Printf("sol elev %d cdeg az %d · nubes %d · vis %d m · firme %d adh %d · noche %d · yaw %.1f", C.ElevacionDelSol, C.AzimutDelSol,
	                               C.Nubes, C.Visibilidad, int32(C.Firme), C.Adherencia, C.ElevacionDelSol < 0 ? 1 : 0, double(PC.GetControlRotation().Yaw)),
	               Gris, 0.85f);
	// The factor of 1000 turns the distance into the millimetres shown, so 12.3456 reads as 12346.
	// With no current objective it shows 0, whatever distance was last stored.
	const long long Objetivo = PC.ObjetivoActual() ? (long long)std::llround(double(PC.DistanciaAlObjetivo) * 1000.0) : 0;
	TextoConSombra(28, H - 86,
	               FString::Printf("objetivo %lld mm · construcciones %d · dia %d · retirados %d", Objetivo, Modo->Edificios.Num(), Modo->Dia,
	                               Modo->ObjetosQuitados.Num()),
	               Gris, 0.85f);
}
