/*
 * Keeps one loading-screen player for the process and drives it from the map-load delegates. The
 * pre-load event shows the stored attributes and the post-load event tries to take them down.
 * DibujarPantalla paints the stored widget over the given size, passing it the seconds since the
 * screen went up.
 */
#include "Slate/MoviePlayer.h"

#include "Objects/CoreUObjectDelegates.h"
#include "Platform/Time.h"

namespace
{
	std::unique_ptr<IGameMoviePlayer>& Reproductor()
	{
		static std::unique_ptr<IGameMoviePlayer> R;
		return R;
	}
}

IGameMoviePlayer::IGameMoviePlayer()
{
	FCoreUObjectDelegates::PreLoadMap.AddLambda(this, [this](const FString&) {
		bCargando = true;
		PlayMovie();
	});
	FCoreUObjectDelegates::PostLoadMapWithWorld.AddLambda(this, [this](UWorld*) {
		bCargando = false;
		WaitForMovieToFinish();
	});
}

IGameMoviePlayer::~IGameMoviePlayer()
{
	FCoreUObjectDelegates::PreLoadMap.RemoveAll(this);
	FCoreUObjectDelegates::PostLoadMapWithWorld.RemoveAll(this);
}

void IGameMoviePlayer::SetupLoadingScreen(const FLoadingScreenAttributes& A)
{
	Pantalla = A;
	// A game that sets its screen up from the pre-load event may hear it after the player did.
	if (bCargando) PlayMovie();
}

bool IGameMoviePlayer::PlayMovie()
{
	if (!Pantalla.WidgetLoadingScreen && Pantalla.MoviePaths.IsEmpty()) return false;
	// Only the first call of a showing takes the time, so SetupLoadingScreen during a load neither
	// restarts the minimum display time nor the widget's clock.
	if (!bMostrando) Inicio = FPlatformTime::Seconds();
	bMostrando = true;
	return true;
}

void IGameMoviePlayer::WaitForMovieToFinish()
{
	// This does not block. With a minimum of 2 seconds, a call after 1.5 leaves the screen up and
	// a later call has to take it down.
	if (!bMostrando || Pantalla.bWaitForManualStop || !Pantalla.bAutoCompleteWhenLoadingCompletes) return;
	if (FPlatformTime::Seconds() - Inicio < double(Pantalla.MinimumLoadingScreenDisplayTime)) return;
	bMostrando = false;
	Pantalla = FLoadingScreenAttributes();
}

bool IGameMoviePlayer::DibujarPantalla(int32 Ancho, int32 Alto, UCanvas& Lienzo) const
{
	if (!Pantalla.WidgetLoadingScreen) return false;
	Pantalla.WidgetLoadingScreen->PintarVentana(float(Ancho), float(Alto), Lienzo, FPlatformTime::Seconds() - Inicio);
	return true;
}

IGameMoviePlayer* GetMoviePlayer() { return Reproductor().get(); }
bool IsMoviePlayerEnabled() { return Reproductor() != nullptr; }

void CrearReproductorDePeliculas()
{
	if (!Reproductor()) Reproductor().reset(new IGameMoviePlayer);
}

void DestruirReproductorDePeliculas() { Reproductor().reset(); }
