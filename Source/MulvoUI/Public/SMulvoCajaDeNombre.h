#pragma once
// The small dialog where the player types a name: a new world's before it starts, or a new
// saved game's. The controller owns the request and acts on the answer.
#include "CoreMinimal.h"
#include "Objects/Object.h"
#include "Slate/Widgets.h"

class AMulvoPlayerController;

class SMulvoCajaDeNombre : public SCompoundWidget
{
public:
	struct FArguments
	{
		TWeakObjectPtr<AMulvoPlayerController> Controlador;
		FText Titulo;
		FText NombreInicial;
		FText TextoDelBoton;
	};
	static constexpr int32 LetrasMaximas = 32;

	void Construct(const FArguments& Argumentos);
	void AlCambiarTexto(const FText& Texto);
	void AlConfirmarTexto(const FText& Texto, ETextCommit::Type Tipo);
	FReply AlPulsarAceptar();
	FReply AlPulsarCancelar();

	// Focus sits on the box: Esc cancels, every other key and character goes to the field.
	bool SupportsKeyboardFocus() const override { return true; }
	FReply OnKeyDown(const FKeyEvent& Evento) override;
	FReply OnKeyChar(const FCharacterEvent& Evento) override;
	const char* Tipo() const override { return "SMulvoCajaDeNombre"; }

	TSharedPtr<SEditableTextBox> Campo() const { return CampoDeTexto; }
	TSharedPtr<SButton> BotonAceptar() const { return Aceptar; }
	TSharedPtr<SButton> BotonCancelar() const { return Cancelar; }

private:
	TWeakObjectPtr<AMulvoPlayerController> Controlador;
	TSharedPtr<SEditableTextBox> CampoDeTexto;
	TSharedPtr<SButton> Aceptar, Cancelar;
};
