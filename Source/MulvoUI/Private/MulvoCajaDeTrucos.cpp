/*
 * Puts a box over the game viewport in which mulvo.* console commands are typed, completed and
 * run. Once created it is registered as an input preprocessor, so its key handler works while the
 * box is closed too; opening adds the widgets and takes the keyboard focus, closing gives the
 * focus back to the game. Text changes refresh the suggestions, Enter leads through Ejecutar to
 * EjecutarLinea, and the arrow keys move the cursor of the same history that EjecutarLinea fills.
 * The console function Trucos drives the most recently created box through a weak pointer.
 */
#include "MulvoCajaDeTrucos.h"

#include "Consola/MulvoComandos.h"
#include "Console/ConsoleManager.h"
#include "Core/Utf8.h"
#include "Framework/GameViewportClient.h"
#include "Framework/World.h"
#include "Slate/Widgets.h"

#include <algorithm>

namespace
{
	// Held weakly, so this does not keep a box alive: Actual() gives null once its owners have let
	// go.
	TWeakPtr<MulvoCajaDeTrucos>& UltimaCaja()
	{
		static TWeakPtr<MulvoCajaDeTrucos> C;
		return C;
	}

	std::string Minusculas(const std::string& S) { return mulvo::texto::Minusculas(S); }
}

// Matches only the first word of the text, ignoring case. Names that start with it come before
// names that merely contain it, each group sorted, and the cut to Maximo comes last, so a
// containing match shows only where the prefix matches leave room.
std::vector<std::string> comandos_que_coinciden(const std::vector<std::string>& Comandos, const std::string& Texto, size_t Maximo)
{
	const size_t A = Texto.find_first_not_of(' ');
	// For "  mulvo.Dia 7" A is 2 and the next space is at 11, which gives the nine characters
	// "mulvo.dia". With no later space, find returns npos and substr simply runs to the end.
	const std::string Consulta = A == std::string::npos ? std::string() : Minusculas(Texto.substr(A, Texto.find(' ', A) - A));
	std::vector<std::string> Empiezan, Contienen;
	for (const std::string& N : Comandos)
	{
		const std::string L = Minusculas(N);
		if (Consulta.empty() || L.starts_with(Consulta)) Empiezan.push_back(N);
		else if (L.find(Consulta) != std::string::npos) Contienen.push_back(N);
	}
	std::sort(Empiezan.begin(), Empiezan.end());
	std::sort(Contienen.begin(), Contienen.end());
	Empiezan.insert(Empiezan.end(), Contienen.begin(), Contienen.end());
	if (Empiezan.size() > Maximo) Empiezan.resize(Maximo);
	return Empiezan;
}

// Returns null when Slate, the world or its viewport is absent, so callers have to check. The
// registration made here is undone by Liberar.
TSharedPtr<MulvoCajaDeTrucos> MulvoCajaDeTrucos::Crear(UWorld* Mundo)
{
	if (!FSlateApplication::IsInitialized() || !Mundo || !Mundo->GetGameViewport()) return nullptr;
	auto Caja = MakeShared<MulvoCajaDeTrucos>();
	Caja->Mundo = Mundo;
	Caja->Vista = Mundo->GetGameViewport();
	FSlateApplication::Get().RegisterInputPreProcessor(Caja);
	UltimaCaja() = Caja;
	return Caja;
}

TSharedPtr<MulvoCajaDeTrucos> MulvoCajaDeTrucos::Actual() { return UltimaCaja().lock(); }

// Must be called while a shared owner still exists, because AsShared needs one; a destructor would
// be too late.
void MulvoCajaDeTrucos::Liberar()
{
	Cerrar();
	if (FSlateApplication::IsInitialized()) FSlateApplication::Get().UnregisterInputPreProcessor(AsShared());
}

// The command list is read afresh at each opening, so commands registered since the last one
// appear. It has to be filled before PonerTexto, which works out the suggestions from it.
void MulvoCajaDeTrucos::Abrir()
{
	UGameViewportClient* V = Vista.Get();
	if (!V) return;
	Comandos.clear();
	IConsoleManager::Get().ForEachConsoleObjectThatStartsWith([this](const char* Nombre, IConsoleObject* Objeto) { AnotarComando(Nombre, Objeto); }, "mulvo.");
	if (!Raiz) ConstruirWidget();
	// The high order keeps this box above the name box, which the HUD adds at 50.
	V->AddViewportWidgetContent(Raiz, 1000);
	bAbierta = true;
	PonerTexto(FString());
	if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetKeyboardFocus(Entrada, EFocusCause::SetDirectly);
}

void MulvoCajaDeTrucos::Cerrar()
{
	// Liberar calls this whether or not the box is open; without the check it would take the focus
	// from whatever holds it.
	if (!bAbierta) return;
	bAbierta = false;
	if (UGameViewportClient* V = Vista.Get()) V->RemoveViewportWidgetContent(Raiz);
	if (FSlateApplication::IsInitialized()) FSlateApplication::Get().SetAllUserFocusToGameViewport(EFocusCause::SetDirectly);
}

void MulvoCajaDeTrucos::PonerTexto(const FString& Texto)
{
	if (!Entrada) return;
	Entrada->SetText(FText::FromString(Texto));
	Entrada->GoToEnd();
	// Refreshed directly, so the suggestions do not depend on SetText raising the text-changed
	// event.
	ActualizarSugerencias(Texto);
}

void MulvoCajaDeTrucos::ActualizarSugerencias(const FString& Texto)
{
	Sugeridos = comandos_que_coinciden(Comandos, Texto.Utf8(), 6);
	FString Lineas;
	for (const std::string& N : Sugeridos)
	{
		FString Ayuda;
		if (IConsoleObject* O = IConsoleManager::Get().FindConsoleObject(N.c_str()))
		{
			const std::string& H = O->GetHelp().Utf8();
			// Only the first line of the help, at most 110 characters; help without a newline is
			// taken whole before that cut.
			Ayuda = FString(PrimerosCaracteres(H.substr(0, H.find('\n')), 110));
		}
		Lineas += FString::Printf("%s   %s\n", N.c_str(), *Ayuda);
	}
	if (Sugerencias) Sugerencias->SetText(FText::FromString(Lineas.TrimEnd()));
}

void MulvoCajaDeTrucos::Ejecutar(const FString& Texto)
{
	const FString T = Texto.TrimStartAndEnd();
	if (T.IsEmpty()) return;
	const FResultadoDeTrucos R = mulvo::ui::EjecutarLinea(T, Mundo.Get(), Historia, 600);
	Mensaje = R.Mensaje;
	if (Salida)
	{
		Salida->SetText(FText::FromString(Mensaje));
		Salida->SetColorAndOpacity(R.bReconocido ? FLinearColor(0.7f, 1.0f, 0.75f, 1.f) : FLinearColor(1.0f, 0.6f, 0.5f, 1.f));
	}
	PonerTexto(FString());
}

// Returning true consumes the key. F2 is handled in either state, the rest only while the box is
// open. Enter is not caught here, so it passes on to the text box and its commit handler.
bool MulvoCajaDeTrucos::HandleKeyDownEvent(FSlateApplication&, const FKeyEvent& Evento)
{
	const FKey& K = Evento.GetKey();
	if (K == EKeys::F2)
	{
		// Held down, F2 repeats: the box must not flicker.
		if (Evento.IsRepeat()) return true;
		if (bAbierta) Cerrar();
		else Abrir();
		return true;
	}
	if (!bAbierta || !Entrada) return false;
	if (K == EKeys::Escape)
	{
		Cerrar();
		return true;
	}
	const size_t N = Historia.Entradas.size();
	if (K == EKeys::Up)
	{
		if (N == 0) PonerTexto(FString());
		else
		{
			// With three entries and the cursor at 3, Up shows entries 2, 1 and 0 in turn and then
			// stays at 0.
			if (Historia.Cursor > 0) --Historia.Cursor;
			PonerTexto(FString(Historia.Entradas[std::min(Historia.Cursor, N - 1)]));
		}
		return true;
	}
	if (K == EKeys::Down)
	{
		// Written as a sum because N - 1 would wrap round when the history is empty. Down from the
		// newest entry gives an empty line.
		if (Historia.Cursor + 1 < N)
		{
			++Historia.Cursor;
			PonerTexto(FString(Historia.Entradas[Historia.Cursor]));
		}
		else
		{
			Historia.Cursor = N;
			PonerTexto(FString());
		}
		return true;
	}
	if (K == EKeys::Tab)
	{
		FString Linea = Entrada->GetText().ToString();
		// Completes only the command name. The added space makes a second Tab leave the line
		// alone, as it does any line that already has arguments.
		if (!Sugeridos.empty() && !Linea.Contains(" ")) Linea = FString(Sugeridos.front() + " ");
		PonerTexto(Linea);
		return true;
	}
	return false;
}

// A strong capture in the handlers would form a cycle, since the box owns Entrada and Entrada owns
// the handlers. The three text widgets are made before the tree that embeds them and kept as
// members, so later SetText calls reach what is on screen.
void MulvoCajaDeTrucos::ConstruirWidget()
{
	// The handlers hold the box weakly: a handler whose box is gone does nothing.
	const TWeakPtr<MulvoCajaDeTrucos> Debil = weak_from_this();
	Entrada = MakeShared<SEditableTextBox>();
	Entrada->Font(FCoreStyle::GetDefaultFontStyle("Regular", 16))
		.HintText(FText::FromString("mulvo.Dia 7"))
		.OnTextChanged([Debil](const FText& T) {
			if (auto C = Debil.lock()) C->ActualizarSugerencias(T.ToString());
		})
		.OnTextCommitted([Debil](const FText& T, ETextCommit::Type Tipo) {
			// A commit is also raised when focus is lost; without this check, closing the box
			// could run a half-typed line.
			if (Tipo != ETextCommit::OnEnter) return;
			if (auto C = Debil.lock()) C->Ejecutar(T.ToString());
		});
	Sugerencias = MakeShared<STextBlock>();
	Sugerencias->Font(FCoreStyle::GetDefaultFontStyle("Regular", 12)).ColorAndOpacity(FLinearColor(0.8f, 0.85f, 0.9f, 1.f));
	Salida = MakeShared<STextBlock>();
	Salida->Font(FCoreStyle::GetDefaultFontStyle("Regular", 12)).AutoWrapText(true);
	Raiz = SNew(SBox)
		.HAlign(HAlign_Center)
		.VAlign(VAlign_Top)
		.Padding(FMargin(0, 60, 0, 0))
		[
			SNew(SBox).WidthOverride(900)
			[
				SNew(SBorder)
				.BorderImage(FCoreStyle::Get().GetBrush("WhiteBrush"))
				.BorderBackgroundColor(FLinearColor(0.02f, 0.03f, 0.05f, 0.9f))
				.Padding(FMargin(16, 12, 16, 12))
				[
					SNew(SVerticalBox)
					+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0, 0, 0, 8))
					[
						SNew(STextBlock)
						.Text(FText::FromString("Trucos  \xC2\xB7  escribe un comando y pulsa Enter  \xC2\xB7  Tab completa  \xC2\xB7  flechas: historial  \xC2\xB7  F2 o Esc cierra"))
						.Font(FCoreStyle::GetDefaultFontStyle("Regular", 13))
						.ColorAndOpacity(FLinearColor(0.75f, 1.0f, 0.85f, 1.f))
					]
					+ SVerticalBox::Slot().AutoHeight()[*Entrada]
					+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0, 8, 0, 0))[*Sugerencias]
					+ SVerticalBox::Slot().AutoHeight().Padding(FMargin(0, 8, 0, 0))[*Salida]
				]
			]
		];
}

namespace mulvo::consola
{
	void Trucos(const TArray<FString>& Args, UWorld*)
	{
		// "mulvo.Trucos mulvo.Trucos ..." nests once per word: a fourth level does nothing, so a
		// long line of them cannot exhaust the stack.
		static int32 Profundidad = 0;
		if (Profundidad >= 3) return;
		TSharedPtr<MulvoCajaDeTrucos> Caja = MulvoCajaDeTrucos::Actual();
		if (!Caja) return mulvo::consola::DecirSiNoDiceNada("No hay caja de trucos: la abre el HUD de la partida");
		// Read before Abrir, so the message at the end can tell a fresh opening from a box that
		// was already open.
		const bool bAbierta = Caja->EstaAbierta();
		// Ejecutar can come back into this function. The early returns all lie above this line, so
		// every normal path past it reaches the decrement.
		++Profundidad;
		const FString Linea = FString::Join(Args, " ");
		if (!Caja->EstaAbierta()) Caja->Abrir();
		if (!Linea.TrimStartAndEnd().IsEmpty())
		{
			Caja->Ejecutar(Linea);
			// The runner (and any other console) shows what the box shows.
			ImprimirEnConsola(Caja->UltimoMensaje());
		}
		else
			mulvo::consola::DecirSiNoDiceNada(bAbierta ? "La caja de trucos ya estaba abierta (F2 o Esc la cierra)" : "Caja de trucos abierta (F2 o Esc la cierra)");
		--Profundidad;
	}
}
