#pragma once
// The console box (F2, or mulvo.Trucos): the game's own command line over the game.
// It lists and completes the "mulvo." console objects as the player types, walks the
// history with the arrows and runs any line through the console manager.
#include "HistorialDeTrucos.h"
#include "Objects/Object.h"
#include "Slate/Aplicacion.h"

#include <memory>
#include <string>
#include <vector>

class UWorld;
class UGameViewportClient;
class IConsoleObject;
class SWidget;
class SEditableTextBox;
class STextBlock;

// The names that match what is typed: its first word, ignoring ASCII case; names that
// start with it first, then names that contain it, each group in byte order; at most Maximo.
std::vector<std::string> comandos_que_coinciden(const std::vector<std::string>& Comandos, const std::string& Texto, size_t Maximo);

class MulvoCajaDeTrucos : public IInputProcessor, public TSharedFromThis<MulvoCajaDeTrucos>
{
public:
	// Null without a Slate application, a world or its game viewport. Registers the box as an
	// input pre-processor; the last box made is the one mulvo.Trucos reaches.
	static TSharedPtr<MulvoCajaDeTrucos> Crear(UWorld* Mundo);
	static TSharedPtr<MulvoCajaDeTrucos> Actual();
	void Liberar();

	void Abrir();
	void Cerrar();
	void Ejecutar(const FString& Texto);
	void PonerTexto(const FString& Texto);
	void ActualizarSugerencias(const FString& Texto);

	bool EstaAbierta() const { return bAbierta; }
	const HistorialDeTrucos& Historial() const { return Historia; }
	const std::vector<std::string>& SugerenciasActuales() const { return Sugeridos; }
	TSharedPtr<SEditableTextBox> LineaDeEntrada() const { return Entrada; }
	TSharedPtr<STextBlock> BloqueDeSugerencias() const { return Sugerencias; }
	TSharedPtr<STextBlock> BloqueDeSalida() const { return Salida; }
	TSharedPtr<SWidget> Widget() const { return Raiz; }
	// The message of the last line run ("Hecho: ..." and what it printed).
	const FString& UltimoMensaje() const { return Mensaje; }

	bool HandleKeyDownEvent(FSlateApplication& App, const FKeyEvent& Evento) override;
	const char* GetDebugName() const override { return "MulvoCajaDeTrucos"; }

private:
	void ConstruirWidget();
	// The visitor of the console's objects: each name goes to the command list as UTF-8.
	void AnotarComando(const char* Nombre, IConsoleObject*) { Comandos.push_back(Nombre); }
	TWeakObjectPtr<UWorld> Mundo;
	TWeakObjectPtr<UGameViewportClient> Vista;
	TSharedPtr<SWidget> Raiz;
	TSharedPtr<SEditableTextBox> Entrada;
	TSharedPtr<STextBlock> Sugerencias;
	TSharedPtr<STextBlock> Salida;
	bool bAbierta = false;
	HistorialDeTrucos Historia;
	std::vector<std::string> Comandos;
	std::vector<std::string> Sugeridos;
	FString Mensaje;
};

namespace mulvo::consola
{
	// mulvo.Trucos: opens the box and runs the line given, if any.
	void Trucos(const TArray<FString>& Args, UWorld* Mundo);
}
