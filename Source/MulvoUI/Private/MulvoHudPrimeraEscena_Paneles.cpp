// The information panels of the world overlay: the one panel open at a time,
// drawn as a titled box of text lines in the middle of the screen.
#include "MulvoHudPrimeraEscena.h"

#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/curso.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

// The welcome, the letter, the telephone and the guide are tested on their own and may appear
// together with another panel. The rest form one chain, where the first open flag wins and hides
// those after it.
void AMulvoHudPrimeraEscena::DibujarPaneles(float W, float H, AMulvoPlayerController& PC)
{
	// The owner panels, one open at a time, in the table's order; each owner writes its lines.
	const auto Panel = [&](const TArray<FString>& Lineas, float Ancho, float Fraccion, FLinearColor Color) {
		DibujarPanelDeLineas(Canvas, W, H, Lineas, Ancho, Fraccion, Color);
	};
	const auto Tecla = [&](const char* Accion) { return PC.TeclaDeAccion(Accion); };
	const mulvo::escena::Curso* Curso = PC.Curso();
	if (PC.bBienvenida && Curso)
	{
		TArray<FString> B;
		B.Add(FString::Printf("%s — %d de %s de %d", *TituloDelJuego(), Curso->DiaInicial, abreviatura_del_mes(Curso->MesInicial), Curso->AnoInicial));
		B.Add("");
		if (Curso->TieneCasa)
		{
			B.Add(Curso->Familia.empty() ? FString("Estas en tu casa. No hay nadie mas: es toda tuya.")
			                             : FString::Printf("Estas en tu casa con tu familia (%d).", int32(Curso->Familia.size())));
			B.Add(Curso->TieneFijo ? "Hay telefono fijo y una agenda junto a el. Fuera, un buzon." : "No hay telefono en casa: la cabina esta en la carretera.");
		}
		else B.Add("Tienes una parcela y una tienda de campana. Nada mas: todo se construye.");
		B.Add("");
		B.Add("Que hacer ahora");
		// Shows at most the first four steps, numbered from 1, and copes with a shorter list.
		for (size_t I = 0; I < Curso->Guia.size() && I < 4; ++I)
			B.Add(FString::Printf("  %d. %s", int32(I) + 1, std::string(Curso->Guia[I].Titulo).c_str()));
		B.Add("");
		B.Add(FString::Printf("Mandos: %s usar / hablar / coger · mantener %s: mirar al objetivo · %s guia · %s carta", *Tecla("usar"), *Tecla("orientar"),
		                      *Tecla("guia"), *Tecla("carta")));
		B.Add("Lo duro no se atraviesa. Lo blando se coge o se rompe con E.");
		B.Add("");
		B.Add("Muevete para empezar…");
		Panel(B, 700, 0.22f, FLinearColor(1.f, 0.98f, 0.9f, 1.f));
	}
	if (PC.DialogoAbierto)
	{
		// The letter (every dialog reads as one): title, the body wrapped to the panel, the closing hint;
		// one click anywhere on it closes it.
		const float Ancho = std::min(W - 60.f, 720.f);
		TArray<FString> C;
		C.Add(PC.TituloDelDialogo);
		C.Add("");
		TArray<FString> Cuerpo;
		PC.TextoDelDialogo.ParseIntoArray(Cuerpo, "\n", false);
		for (const FString& L : Cuerpo)
		{
			// Blank lines are added as they are, which keeps the gaps between paragraphs. Other
			// lines wrap at 44 pixels less than the panel, 22 for each side.
			if (L.IsEmpty()) C.Add(L);
			else PartirEnLineas(C, Canvas, PC.TextoParaElMando(L), Ancho - 44.f, 1.f);
		}
		C.Add("");
		C.Add("clic, E o Esc para cerrar");
		Panel(C, 720, 0.5f, ColorBlanco);
		// Repeats the panel's own measure, 22 pixels a line plus 28, so the click area covers it.
		// Ten lines give 248, and on a height of 1080 the box starts at 416.
		const float Alto = float(C.Num()) * 22.f + 28.f;
		AddHitBox(FVector2D((W - Ancho) * 0.5f, std::max(90.f, (H - Alto) * 0.5f)), FVector2D(Ancho, Alto), FName("cerrar"), true, 0);
	}
	// The phone book belongs to the course, so without one nothing opens here.
	if (PC.InternetAbierto && Curso) DibujarTelefono(W, H, PC, *Curso);
	// Filled by the panels whose text is written into a list passed to them; the others return
	// their own.
	TArray<FString> Lineas;
	if (PC.VentasDePisosAbierto) DibujarVentasDePisos(W, H, PC);
	else if (PC.ConcesionarioAbierto) DibujarConcesionario(W, H, PC);
	else if (PC.FerreteriaAbierta)
	{
		PC.TextoDeFerreteria(Lineas);
		Panel(Lineas, 1040, 0.3f, FLinearColor(0.93f, 1.f, 0.93f, 1.f));
	}
	else if (PC.JugandoBolos) DibujarBolos(W, H, PC);
	else if (PC.MostradorAbierto) Panel(PC.LineasDeMostrador(), 900, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	else if (PC.CatastroAbierto) Panel(PC.LineasDeCatastro(), 1000, 0.3f, FLinearColor(1.f, 0.98f, 0.92f, 1.f));
	else if (PC.ContenedoresAbierto) Panel(PC.LineasDeContenedor(), 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	else if (PC.CobertizoAbierto)
	{
		PC.TextoDelCobertizo(Lineas);
		Panel(Lineas, 760, 0.3f, FLinearColor(1.f, 0.97f, 0.9f, 1.f));
	}
	else if (PC.BienesAbierto) Panel(PC.LineasDeBienes(), 1000, 0.3f, FLinearColor(0.95f, 1.f, 0.95f, 1.f));
	else if (PC.AyuntamientoAbierto)
	{
		UWorld* Mundo = GetWorld();
		// Without a game mode this panel stays undrawn, yet its branch is still taken and the
		// later ones are not tried.
		if (AMulvoPrimeraEscenaGameMode* Modo = Mundo ? Mundo->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr)
			Panel(Modo->TextoDelAyuntamiento(), 1040, 0.3f, FLinearColor(0.95f, 0.95f, 1.f, 1.f));
	}
	else if (PC.TrabajoAbierto) Panel(PC.LineasDeTrabajo(), 1060, 0.3f, FLinearColor(1.f, 0.97f, 0.92f, 1.f));
	else if (PC.PanelDeEmpresaAbierto) DibujarPanelDeEmpresa(W, H, PC);
	if (PC.GuiaAbierta && PC.Curso())
	{
		TArray<FString> G;
		// The first day's guide while its list lasts; afterwards the guide of the day's objectives.
		if (PC.HayObjetivosDelDia())
		{
			G.Add("Guia — los objetivos de hoy");
			G.Add("");
		}
		else
		{
			G.Add("Guia — tu primer dia");
			G.Add("");
			G.Add("Naces en tu casa, junto a la carretera. Todo lo de hoy esta a menos de");
			G.Add("150 m salvo el mirador. Los objetivos de ir se cumplen llegando; los");
			G.Add("demas, con la E delante del objeto (telefono, buzon, lena, pozo, familia).");
		}
		G.Add("Lo que coges va a tus manos y pesa; Q lo guarda en la mochila. Los vecinos");
		G.Add("te hacen encargos: llevaselo y dale con E, te lo pagan.");
		G.Add("El pueblo crece solo con los dias: mira los avisos de arriba.");
		G.Add("");
		G.Add("Paso actual:  " + PC.TextoDeObjetivosDelDia());
		G.Add(PC.TextoDeGuia());
		G.Add("");
		G.Add(FString::Printf("Consejo: mantén %s para mirar al objetivo. %s o %s cierra.", *Tecla("orientar"), *Tecla("guia"), *Tecla("pausa")));
		Panel(G, 640, 0.32f, ColorBlanco);
	}
}

// The telephone: the phone book five contacts a page, each row a button; past the last page, the internet page.
void AMulvoHudPrimeraEscena::DibujarTelefono(float W, float H, AMulvoPlayerController& PC, const mulvo::escena::Curso& Curso)
{
	// Takes the smaller of the stated count and the entries really held, so no row reads past the
	// end.
	const int32 Contactos = int32(std::min<uint64>(Curso.Agenda.Cuantas, Curso.Agenda.Entradas.size()));
	// Rounds up: 11 contacts make 3 pages. With no contacts there are 0 pages, so page 0 already
	// shows the internet page.
	const int32 Paginas = (Contactos + 4) / 5, Pagina = PC.PaginaDeInternet;
	TArray<FString> L;
	if (Pagina >= Paginas)
	{
		L = PC.LineasDeInternet();
		L.Add("");
		L.Add("1–5 reservar · Tab siguiente pagina · Esc cerrar");
		return DibujarPanelDeLineas(Canvas, W, H, L, 760, 0.4f, ColorBlanco);
	}
	const bool bCabina = Curso.TieneFijo == 0;
	L.Add(bCabina ? "Cabina — 25 pts la llamada" : "Agenda — telefono fijo");
	L.Add("");
	int32 Filas = 0;
	// J matches the keys 1 to 5, and Filas remembers how many rows were written for the buttons
	// below. On the third page of 11 contacts, only J = 1 passes.
	for (int32 J = 1; J <= 5 && Pagina * 5 + J - 1 < Contactos; ++J, ++Filas)
	{
		const mulvo::escena::EntradaDeAgenda& E = Curso.Agenda.Entradas[size_t(Pagina * 5 + J - 1)];
		// The number is padded with zeros to six digits: 4821 reads 004821.
		L.Add(FString::Printf("%d   %s   %d %06d", J, std::string(E.Nombre).c_str(), E.Prefijo, E.Numero));
	}
	L.Add("");
	L.Add("clic o 1–5 llamar · Tab siguiente pagina · Esc colgar");
	DibujarPanelDeLineas(Canvas, W, H, L, 620, 0.4f, ColorBlanco);
	// Works out again where the panel just drawn lies. The 620, the 0.4 and the line measures must
	// change together with the call above, or the buttons drift off their rows.
	const float Ancho = std::min(W - 60.f, 620.f), Arriba = std::max(90.f, (H - (float(L.Num()) * 22.f + 28.f)) * 0.4f), X = (W - Ancho) * 0.5f + 12;
	for (int32 J = 1; J <= Filas; ++J)
	{
		// Two lines, the title and a blank, precede the contacts, so row J is line J + 1 counting
		// from zero. With the panel's top at 300, the first button starts at 300 + 14 + 44 - 2 =
		// 356.
		const float Y = Arriba + 14 + 22.f * float(J + 1) - 2;
		// Numbered by row within the page, not by contact, so whoever handles the click must add
		// the page's offset.
		const FName Nombre(FString::Printf("agenda_%d", J));
		// Drawn after the text, hence the low alpha that leaves the row readable.
		if (Canvas && CajaEncima() == Nombre) Rectangulo(Canvas, X, Y, Ancho - 24, 22, FLinearColor(0.2f, 0.5f, 0.35f, 0.35f));
		AddHitBox(FVector2D(X, Y), FVector2D(Ancho - 24, 22), Nombre, true, 0);
	}
}

void AMulvoHudPrimeraEscena::DibujarPanelDeMochila(float W, float H, AMulvoPlayerController& PC)
{
	// Comes before the test below, so the belt and wheel are drawn with the backpack closed too.
	DibujarCinturonYRueda(W, H, PC);
	if (!PC.MochilaAbierta) return;
	const TArray<FString> Lineas = PC.LineasDeMochila();
	DibujarPanelDeLineas(Canvas, W, H, Lineas, 760, 0.3f, FLinearColor(0.95f, 0.95f, 1.f, 1.f));
}

// The flat sales of the village's block.
void AMulvoHudPrimeraEscena::DibujarVentasDePisos(float W, float H, AMulvoPlayerController& PC)
{
	const TArray<FString> Lineas = PC.TextoDeVentasDePisos();
	if (Lineas.Num() == 0) return;
	// The 52 pixels hold the title above and the margin below: lines start at 40 and leave 12
	// under the last.
	const float Ancho = std::min(W - 48.f, 880.f), Alto = 52.f + 20.f * float(Lineas.Num());
	const float X = (W - Ancho) * 0.5f, Y = std::max(24.f, (H - Alto) * 0.5f);
	DibujarFondoDePanel(X, Y, Ancho, Alto, ColorAmbar);
	TextoConSombra(X + 22, Y + 12, "PISOS EN VENTA", ColorAmbar, 0.78f);
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X + 22, Y + 40 + 20.f * float(I), Lineas[I], I == 0 ? ColorCrema : ColorSecundario, 0.8f);
}

// The dealership: its 23 offer and accessory lines and the selected one's terms, in smaller type to fit.
void AMulvoHudPrimeraEscena::DibujarConcesionario(float W, float H, AMulvoPlayerController& PC)
{
	const TArray<FString> Lineas = PC.TextoDelConcesionario();
	if (Lineas.Num() == 0) return;
	// Shares the height among the lines and keeps the step between 10 and 20 pixels. With 25
	// lines, a height of 720 gives the full 20, while 480 gives 420 / 26, about 16.2. Under 17.6
	// the type shrinks along with the step.
	const float Paso = std::clamp((H - 60.f) / float(Lineas.Num() + 1), 10.f, 20.f), Escala = std::min(0.8f, Paso / 22.f);
	const float Ancho = std::min(W - 48.f, 1000.f), Alto = 24.f + Paso * float(Lineas.Num());
	// If even the smallest step overflows the screen, the top stays 8 pixels in, so the first
	// lines remain visible.
	const float X = (W - Ancho) * 0.5f, Y = std::max(8.f, (H - Alto) * 0.5f);
	DibujarFondoDePanel(X, Y, Ancho, Alto, ColorAmbar);
	for (int32 I = 0; I < Lineas.Num(); ++I)
		TextoConSombra(X + 22, Y + 12 + Paso * float(I), PC.TextoParaElMando(Lineas[I]), I == 0 ? ColorAmbar : ColorCrema, Escala);
}
