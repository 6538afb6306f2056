#pragma once
// The player's key bindings: one editable row per action definition, and the table's options.
#include "Explorador/definiciones_de_acciones.h"

#include <array>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct ControlDeAccion
	{
		const DefinicionDeAccion* Definicion = nullptr;
		std::array<std::string, 3> Teclas; // key, alternative, pad; engine key names, empty for none
		bool AlternarTeclado = false;      // true: a press toggles; false: acts while held
		bool AlternarMando = false;
	};

	// The factory rows, one per definition in table order.
	std::vector<ControlDeAccion> controles_por_defecto();

	struct TablaDeControles
	{
		std::vector<ControlDeAccion> Acciones = controles_por_defecto();
		float ZonaMuerta = 0.15f;
		float SensibilidadMando = 1.0f;
		bool InvertirYMando = false;
		bool Cabeceo = true;
		bool CamaraLentaRueda = true;
		bool Vibracion = true;
		bool AyudaMira = false;
		bool Pistas = true;
		std::string PistasVistas;
		uint8 Iconos = 0;

		// The row whose definition has that id, or null.
		const ControlDeAccion* Buscar(std::string_view Id) const;
		ControlDeAccion* Buscar(std::string_view Id);
		// The display label of the action with that id; the id itself when no action has it.
		std::string NombreVisible(std::string_view Id) const;
		// Accion gets Tecla in slot Hueco (0 key, 1 alternative, 2 pad) and Otra, which held that key,
		// gets the one Accion had there. False (nothing changed) when either is missing or not rebindable.
		bool Intercambiar(std::string_view Accion, const std::string& Tecla, std::string_view Otra, uint8 Hueco);
	};
}
