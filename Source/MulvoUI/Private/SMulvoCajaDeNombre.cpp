/*
 * Shows a box that asks for a name and hands the result to the player controller. Enter and the
 * accept button both end in AlEscribirNombre, Escape and the cancel button in CancelarNombre; the
 * box doesn't close itself. The controller is looked up again at each use, and when it is gone the
 * action does nothing.
 */
#include "SMulvoCajaDeNombre.h"

#include "Core/Utf8.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/Keys.h"
#include "kit_del_hud.h"

using namespace mulvo::ui;

void SMulvoCajaDeNombre::Construct(const FArguments& Argumentos)
{
	Controlador = Argumentos.Controlador;
	const FSlateBrush* Blanco = FCoreStyle::Get().GetBrush("WhiteBrush");
	FLinearColor Marco = ColorAmbar;
	Marco.A = 0.95f;
	// The field and the buttons are kept as members because the handlers need the field later.
	// Their callbacks hold a plain this, so they must not outlive the box.
	CampoDeTexto = MakeShared<SEditableTextBox>();
	SEditableTextBox& Texto = (*CampoDeTexto)
	                              .Text(Argumentos.NombreInicial)
	                              .Font(FCoreStyle::GetDefaultFontStyle("Regular", 18))
	                              .OnTextChanged([this](const FText& T) { AlCambiarTexto(T); })
	                              .OnTextCommitted([this](const FText& T, ETextCommit::Type K) { AlConfirmarTexto(T, K); });
	Cancelar = MakeShared<SButton>();
	Aceptar = MakeShared<SButton>();
	SButton& BotonNo = Cancelar->Text(FText::FromString("Cancelar")).ContentPadding(FMargin(18, 8)).OnClicked([this] { return AlPulsarCancelar(); });
	SButton& BotonSi = Aceptar->Text(Argumentos.TextoDelBoton).ContentPadding(FMargin(18, 8)).OnClicked([this] { return AlPulsarAceptar(); });
	ChildSlot().HA = HAlign_Center;
	ChildSlot().VA = VAlign_Center;
	// The outer border's padding of 2 lets its amber show as a thin frame round the dark one.
	ChildSlot().Hijo =
		(SNew(SBox).HAlign(HAlign_Center).VAlign(VAlign_Center)
			 [SNew(SBorder).BorderImage(Blanco).BorderBackgroundColor(Marco).Padding(FMargin(2))
				  [SNew(SBorder).BorderImage(Blanco).BorderBackgroundColor(FLinearColor(0.012f, 0.016f, 0.024f, 0.97f)).Padding(FMargin(28, 22, 28, 22))
					   [SNew(SVerticalBox) +
						SVerticalBox::Slot().AutoHeight()[SNew(STextBlock).Text(Argumentos.Titulo).Font(FCoreStyle::GetDefaultFontStyle("Bold", 20)).ColorAndOpacity(ColorCrema)] +
						SVerticalBox::Slot().AutoHeight().Padding(FMargin(0, 6, 0, 14))
							[SNew(STextBlock)
								 .Text(FText::FromString("Hasta 32 letras \xC2\xB7 Enter acepta \xC2\xB7 Esc cancela"))
								 .Font(FCoreStyle::GetDefaultFontStyle("Regular", 12))
								 .ColorAndOpacity(ColorSecundario)] +
						SVerticalBox::Slot().AutoHeight()[SNew(SBox).WidthOverride(520)[Texto]] +
						SVerticalBox::Slot().AutoHeight().Padding(FMargin(0, 16, 0, 0)).HAlign(HAlign_Right)
							[SNew(SHorizontalBox) + SHorizontalBox::Slot().AutoWidth().Padding(FMargin(0, 0, 10, 0))[BotonNo] +
							 SHorizontalBox::Slot().AutoWidth()[BotonSi]]]]])
			.shared_from_this();
}

void SMulvoCajaDeNombre::AlCambiarTexto(const FText& Texto)
{
	const std::string T = Texto.ToString().Utf8();
	// Counts characters, not bytes, since an accented letter takes two bytes in UTF-8. Should
	// SetText report a change again, the text is already within the limit and the second call
	// stops here. The hint above writes its 32 by hand, so it must change together with
	// LetrasMaximas.
	if (NumeroDeCaracteres(T) > LetrasMaximas && CampoDeTexto) CampoDeTexto->SetText(FText::FromString(FString(PrimerosCaracteres(T, LetrasMaximas))));
}

void SMulvoCajaDeNombre::AlConfirmarTexto(const FText& Texto, ETextCommit::Type Tipo)
{
	// A commit also arrives when the field loses the focus. Without this test, clicking the cancel
	// button could send the name.
	if (Tipo != ETextCommit::OnEnter) return;
	if (AMulvoPlayerController* PC = Controlador.Get()) PC->AlEscribirNombre(Texto.ToString());
}

FReply SMulvoCajaDeNombre::AlPulsarAceptar()
{
	AMulvoPlayerController* PC = Controlador.Get();
	if (PC && CampoDeTexto) PC->AlEscribirNombre(CampoDeTexto->GetText().ToString());
	return FReply::Handled();
}

FReply SMulvoCajaDeNombre::AlPulsarCancelar()
{
	if (AMulvoPlayerController* PC = Controlador.Get()) PC->CancelarNombre();
	return FReply::Handled();
}

// Escape is taken before the field sees it. Other keys go on to the field, Enter included, which
// comes back through AlConfirmarTexto.
FReply SMulvoCajaDeNombre::OnKeyDown(const FKeyEvent& Evento)
{
	if (Evento.GetKey() == EKeys::Escape) return AlPulsarCancelar();
	return CampoDeTexto ? CampoDeTexto->OnKeyDown(Evento) : FReply::Unhandled();
}

FReply SMulvoCajaDeNombre::OnKeyChar(const FCharacterEvent& Evento) { return CampoDeTexto ? CampoDeTexto->OnKeyChar(Evento) : FReply::Unhandled(); }
