#pragma once
// How the console layer reads the arguments of the commands it binds itself to
// an operation of the player controller or the game mode (hands, household,
// companies, premises, flying, airports and farming). Each reading follows the
// shared rules of argumentos.h; the operation it feeds is named beside it.
#include "CoreMinimal.h"

#include <optional>
#include <string_view>

namespace mulvo::consola
{
	// mulvo.Contenedor: true for the car boot ("maletero" in any case), false for the shed; required.
	std::optional<bool> MaleteroDeContenedor(const TArray<FString>& Args);
	// mulvo.Boton: the button identifier as typed; required.
	std::optional<FString> BotonDeBoton(const TArray<FString>& Args);
	// mulvo.CambiarBateria: the battery n, -1 (list only) without one.
	int32 BateriaDeCambiar(const TArray<FString>& Args);
	// mulvo.Reservar: the entry k of the open internet page, 1 without one.
	int32 EntradaDeReservar(const TArray<FString>& Args);

	// mulvo.CartaCapa: layer n from 1 to 8 toggles bit n - 1 of the map-layer mask; any other
	// value, a word or nothing leaves the mask as it was.
	uint32 CapasTrasCartaCapa(uint32 Mascara, const TArray<FString>& Args);
	// mulvo.Cruceta: the pad direction, 0 (up) without one.
	int32 DireccionDeCruceta(const TArray<FString>& Args);
	// mulvo.MapaLeyenda: the legend row n - 1, or -1 (the chosen row) without a number.
	int32 FilaDeMapaLeyenda(const TArray<FString>& Args);
	// mulvo.Estado (the whole HUD) and mulvo.LlevarRemolque (the assistant takes the trailer):
	// off when the first argument reads as 0, a word included; on otherwise, also without one.
	bool EncendidoSalvoCero(const TArray<FString>& Args);

	// mulvo.IrALaZonaDeportiva: sports ground k, 0 without one.
	int32 ZonaDeportivaDeIr(const TArray<FString>& Args);
	// mulvo.IrAlPlan: neighbour n (required) and whether to enter, set by any second word.
	struct LecturaDeIrAlPlan
	{
		int32 Vecino = 0;
		bool bEntrar = false;
		bool operator==(const LecturaDeIrAlPlan&) const = default;
	};
	std::optional<LecturaDeIrAlPlan> LeerIrAlPlan(const TArray<FString>& Args);

	// mulvo.ComprarBillete: the departure n to buy, -1 (list the prices only) without one or with a
	// word that is not a number.
	int32 BilleteDeComprar(const TArray<FString>& Args);
	// The step of the airport journey that each of its commands passes: mulvo.Facturar 1,
	// mulvo.PasarControl 2, mulvo.Embarcar 3, mulvo.HoraDeEmbarque 4, mulvo.HoraDeSalida 5;
	// 0 for any other name.
	int32 PasoDelAeropuertoDe(std::string_view Comando);

	// mulvo.Arrimar: how many times faster the hitching steps after the reverse run, 1.0 without one.
	double FactorDeArrimar(const TArray<FString>& Args);
	// mulvo.GaleriaAgraria: the year, 0 (remove the gallery) without one.
	int32 AnoDeGaleriaAgraria(const TArray<FString>& Args);
	// mulvo.IrALabor: nothing without the labour word; else the second number, 120 without one.
	std::optional<int32> DiasDeIrALabor(const TArray<FString>& Args);
	// mulvo.TramoDeLabor: the programmed pass n, 0 without one.
	int32 TramoDeLabor(const TArray<FString>& Args);
}
