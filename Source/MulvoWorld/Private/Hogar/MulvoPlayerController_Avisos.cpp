/*
 * Turns a notice text into an entry of the feed: the category is deduced from the text or given by
 * the caller, then the entry is stamped with the game day, the minute and the world time and
 * published, and its id goes back to the caller.
 */
#include "Consola/MulvoComandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>

int64 AMulvoPlayerController::AvisarConCategoria(const FString& Texto)
{
	return AvisarEnFeed(Texto, categoria_de_aviso(Texto.Utf8()));
}

int64 AMulvoPlayerController::AvisarEnFeed(const FString& Texto, CategoriaDeAviso Categoria)
{
	// Every notice reaches the log too, so runs without a picture show them.
	UE_LOG(LogMulvo, Display, "%s%s", mulvo::consola::PrefijoDeAviso, *Texto);
	int32 Dia = 0, Minuto = 0;
	const UWorld* W = GetWorld();
	if (const AMulvoPrimeraEscenaGameMode* Modo = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr)
	{
		Dia = Modo->Dia + 1;
		// A negative remainder is moved up by a day: -1.5 becomes 22.5, which is minute 1350.
		const double Hora = std::fmod(Modo->HoraDelDia, 24.0);
		Minuto = int32((Hora < 0 ? Hora + 24.0 : Hora) * 60.0);
	}
	std::string_view T = Texto.Utf8();
	// Done after logging, so the log keeps the full text.
	if (Categoria == CategoriaDeAviso::Lugar) T = nombre_de_lugar(T);
	const double Ahora = TiempoDelMundo();
	const int64 Id = Avisos.Publicar(T, Categoria, Ahora, Dia, Minuto);
	// An objective brings the objective panel back for its hold time.
	if (Categoria == CategoriaDeAviso::Objetivo) AperturaDeElemento[0] = HoraDelUltimoObjetivo = Ahora;
	return Id;
}

float AMulvoPlayerController::EscalaDeAvisos() const
{
	static constexpr float Escalas[] = {1.0f, 1.2f, 1.4f};
	// The clamp keeps a setting outside 0 to 2 within the table.
	return Escalas[std::clamp(Ajustes.TamanoAvisos, 0, 2)];
}
