// The storage places' panel: one unit at a time between a container and the backpack or the hands.
#include "Hogar/MulvoPlayerController.h"
#include "Manos/contenedores.h"
#include "Modelos/cargas.h"
#include "Vehiculos/concesionario.h"

#include <algorithm>

using namespace mulvo::escena;

// Moves goods one unit at a time between the open storage place and what the player carries. The
// panel text and the keys share the selected row, 1 to 5, which is also the kind of goods. Both
// build a description of the container from its counts in Vida and, for the boot, the room of the
// player's own car; a transfer changes that description and its counts are then copied back.
std::optional<CapacidadDeMaletero> AMulvoPlayerController::MaleteroPropio() const
{
	// The boot's goods are the player's: they stay when the car changes; its room is the model's.
	const std::optional<VehiculoDeCatalogo> Fila = FichaDelVehiculoPropio();
	if (!Fila) return std::nullopt;
	return maletero_de(Fila->Nombre, Fila->Plazas, double(Fila->Masa));
}

void AMulvoPlayerController::AbrirContenedor(EMulvoContenedor Contenedor)
{
	if (Contenedor == EMulvoContenedor::Maletero)
	{
		const std::optional<CapacidadDeMaletero> Maletero = MaleteroPropio();
		if (!Maletero) return;
		// A model may have no boot at all. The car's record can be dereferenced here because
		// MaleteroPropio gives a value only when there is one.
		if (Maletero->Kg <= 0.0) return Avisar(FString::Printf("El %s no tiene maletero", std::string(FichaDelVehiculoPropio()->Nombre).c_str()));
	}
	DejarSoloPanel(&PanelContenedor());
	ContenedorAbierto = Contenedor;
	FilaDelContenedor = std::clamp(FilaDelContenedor, 1, 5);
	PanelContenedor() = true;
}

TArray<FString> AMulvoPlayerController::LineasDeContenedor() const
{
	const uint8 C = uint8(ContenedorAbierto);
	const std::optional<CapacidadDeMaletero> Maletero = MaleteroPropio();
	// The mask keeps the index within 0 to 3. Without a car a null boot is passed.
	const DescripcionDeContenedor D = contenedor_del_jugador(C, Vida.Contenedores[C & 3], Maletero ? &*Maletero : nullptr);
	const auto [Kg, Litros] = D.Contenido.PesoYVolumen();
	TArray<FString> L;
	L.Add(FString::Printf("%s \xE2\x80\x94 %.1f / %.0f kg \xC2\xB7 %.0f / %.0f L", std::string(D.Nombre).c_str(), Kg, D.Contenido.CapacidadKg, Litros,
	                      D.Contenido.CapacidadLitros));
	L.Add(TextoDeMochila());
	L.Add(FString());
	for (uint8 K = 1; K <= 5; ++K)
		L.Add(FString::Printf("%s %-22s  aqui %d  \xC2\xB7  contigo %d", K == FilaDelContenedor ? ">" : " ", std::string(ficha_de_carga(K).Plural).c_str(),
		                      D.Contenido.Cuentas[K], Vida.Cantidad(K)));
	L.Add(FString());
	L.Add("1 anterior \xC2\xB7 2 siguiente \xC2\xB7 3 meter una \xC2\xB7 4 sacar una \xC2\xB7 Esc cerrar");
	return L;
}

void AMulvoPlayerController::TeclaDelContenedor(int32 Tecla)
{
	FilaDelContenedor = std::clamp(FilaDelContenedor, 1, 5);
	// Rows wrap within 1 to 5: going back from 1 gives 4 % 5 + 1 = 5, and going on from 5 gives 1.
	if (Tecla == 1) FilaDelContenedor = (FilaDelContenedor + 3) % 5 + 1;
	else if (Tecla == 2) FilaDelContenedor = FilaDelContenedor % 5 + 1;
	if (Tecla != 3 && Tecla != 4) return;
	const uint8 C = uint8(ContenedorAbierto) & 3;
	const std::optional<CapacidadDeMaletero> Maletero = MaleteroPropio();
	DescripcionDeContenedor D = contenedor_del_jugador(C, Vida.Contenedores[C], Maletero ? &*Maletero : nullptr);
	const uint8 Cosa = uint8(FilaDelContenedor);
	const uint8 R = Tecla == 3 ? Vida.MeterEnContenedor(D.Contenido, Cosa) : Vida.SacarDeContenedor(D.Contenido, Cosa);
	// The transfer worked on D, so without this copy the container in Vida would not change. It
	// must come before the save.
	for (int32 K = 1; K < 6; ++K) Vida.Contenedores[C][K] = D.Contenido.Cuentas[K];
	// 0 is success and the only result that saves. 1 means there was none to move, and anything
	// else is told as lack of room.
	if (R == 0) return GuardarPartidaLocal();
	if (Tecla == 3) Avisar(R == 1 ? "No llevas de eso" : "No cabe mas aqui");
	else Avisar(R == 1 ? "Aqui no hay de eso" : "No te cabe: ni en la mochila ni en la mano");
}
