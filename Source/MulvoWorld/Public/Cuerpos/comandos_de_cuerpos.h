#pragma once
// The body inspection commands (rows of the actors' table) and their timer bodies.
#include "CoreMinimal.h"
#include "Modelos/postura_de_persona.h"

#include <optional>
#include <string_view>
#include <vector>

class UWorld;

namespace mulvo::consola
{
	void Maniqui(const TArray<FString>& Args, UWorld* Mundo);
	void MirarPersona(const TArray<FString>& Args, UWorld* Mundo);
	void MostrarVehiculo(const TArray<FString>& Args, UWorld* Mundo);
	void FilaDeCoches(const TArray<FString>& Args, UWorld* Mundo);
	void MirarVehiculo(const TArray<FString>& Args, UWorld* Mundo);
}

namespace mulvo::escena
{
	void animar_maniquies(UWorld* Mundo);
	bool seguir_persona_mirada(UWorld* Mundo, int32 N); // false when fewer than n + 1 are in clear sight
	// How many mannequins are listed (gone ones included until "quitar").
	int32 numero_de_maniquies();

	// "hueso:J:a:b:c" (three or more pieces): joint J clamped to 0..18 and its angles (missing ones 0).
	struct HuesoDeManiqui
	{
		int32 Articulacion = 0;
		ArticulacionDePersona Angulos;
	};
	std::optional<HuesoDeManiqui> leer_hueso(std::string_view Texto);

	struct ModeloDeCoche;
	// The catalogue cars on the road in that year, in catalogue order.
	std::vector<const ModeloDeCoche*> modelos_de_la_fila(int32 Ano);
}
