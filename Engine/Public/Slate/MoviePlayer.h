#pragma once
// The loading-screen facility: a game hands it a widget and how to show it; it
// shows the widget from the start of a map load until the load completes. In
// the headless runner it keeps the tree and draws it when a picture is asked for.
#include "Slate/Widgets.h"

namespace EMoviePlaybackType
{
	enum Type : uint8 { MT_Normal, MT_Looped, MT_LoadingLoop };
}

struct FLoadingScreenAttributes
{
	TSharedPtr<SWidget> WidgetLoadingScreen;
	TArray<FString> MoviePaths;
	float MinimumLoadingScreenDisplayTime = -1.f;
	bool bAutoCompleteWhenLoadingCompletes = true;
	bool bMoviesAreSkippable = true;
	bool bWaitForManualStop = false;
	bool bAllowInEarlyStartup = false;
	bool bAllowEngineTick = false;
	EMoviePlaybackType::Type PlaybackType = EMoviePlaybackType::MT_Normal;
};

class IGameMoviePlayer
{
public:
	// Keeps the screen for the next load; one set up during a load (or while a screen plays) shows at once.
	void SetupLoadingScreen(const FLoadingScreenAttributes& Atributos);
	// Starts showing the screen set up; false when there is none.
	bool PlayMovie();
	bool IsMovieCurrentlyPlaying() const { return bMostrando; }
	// The load is done: a screen that completes by itself (and has been shown long enough) goes.
	void WaitForMovieToFinish();
	bool IsLoadingFinished() const { return !bMostrando; }
	// The screen set up or showing (its widget is null when there is none).
	const FLoadingScreenAttributes& Atributos() const { return Pantalla; }
	// Lays out and paints the screen's widget into the canvas at that size; false without one.
	bool DibujarPantalla(int32 Ancho, int32 Alto, UCanvas& Lienzo) const;

private:
	friend void CrearReproductorDePeliculas();
	IGameMoviePlayer();
	~IGameMoviePlayer();
	friend struct std::default_delete<IGameMoviePlayer>;
	FLoadingScreenAttributes Pantalla;
	bool bMostrando = false;
	bool bCargando = false; // between the map-load events
	double Inicio = 0;
};

// Null until the runner makes one: tests and tools run without a loading screen.
IGameMoviePlayer* GetMoviePlayer();
bool IsMoviePlayerEnabled();
// The runner's movie player, shown at each map load (hooked to the map-load events).
void CrearReproductorDePeliculas();
void DestruirReproductorDePeliculas();
