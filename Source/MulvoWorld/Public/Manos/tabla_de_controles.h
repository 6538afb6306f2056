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
	};
}
