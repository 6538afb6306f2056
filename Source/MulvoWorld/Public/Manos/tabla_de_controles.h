#pragma once
// The player's key bindings: one editable row per action definition, the table's options, the
// rule that says when two bindings clash, rebinding and swapping keys.
#include "Manos/definiciones_de_acciones.h"

#include <array>
#include <string>
#include <string_view>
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

	// A row may be set to toggle instead of hold: the rows that toggle by default somewhere (run, crouch).
	bool es_alternable(const DefinicionDeAccion& D);

	// One key two rows may not share: the key and the ids of the earlier and the later row.
	struct ChoqueDeTeclas
	{
		std::string Tecla;
		std::string_view A, B;
		friend bool operator==(const ChoqueDeTeclas&, const ChoqueDeTeclas&) = default;
	};

	// 0 accepted, 1 the action may not be changed, 2 the key does not suit the slot, 3 it clashes
	// (the clashes that involve the action), 4 no such action.
	struct ResultadoDeReasignar
	{
		uint8 Codigo = 0;
		std::vector<ChoqueDeTeclas> Choques;
	};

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
		uint8 Iconos = 0; // pad labels: 0 automatic (Xbox names), 1 Xbox, 2 PlayStation

		static constexpr uint8 NumeroDeOpciones = 12;

		// The row whose definition has that id, or null.
		const ControlDeAccion* BuscarAccion(std::string_view Id) const;
		ControlDeAccion* BuscarAccion(std::string_view Id);
		// The label the controls page shows for that action; the name itself when no row has it.
		std::string NombreVisible(std::string_view Id) const;
		// One step (-1 or +1) of option 0-11 of the controls page; other indices change nothing.
		void FijarOpcion(uint8 Opcion, int32 Paso);
		// Every clash of the table, pair by pair in table order.
		std::vector<ChoqueDeTeclas> Choques() const;
		// The row's keys: its set slots in order, then its fixed keys.
		static std::vector<std::string_view> TeclasDe(const ControlDeAccion& Fila);
		// Puts the key in the action's slot unless it does not suit it or clashes; the table is unchanged then.
		ResultadoDeReasignar Reasignar(std::string_view Accion, std::string_view Tecla, int32 Ranura);
		// A takes the key in its slot and B, wherever it held the key, A's old key; undone when anything clashes.
		bool Intercambiar(std::string_view AccionA, int32 Ranura, std::string_view Tecla, std::string_view AccionB);
		// The other rows that hold the key in another situation (both situations not "always").
		std::vector<const DefinicionDeAccion*> OtrasSituaciones(std::string_view Accion, std::string_view Tecla) const;
		// "[label]" of the key the style selects (0 keyboard: key, else alternative; 1, 2 the pad), or empty.
		std::string EtiquetaDe(uint8 Estilo, std::string_view Accion) const;
	};

	// The ids of the rebindable rows, in table order: the controls page's action rows.
	std::vector<std::string_view> acciones_reasignables(const TablaDeControles& Tabla);
	// Whether a key name suits a slot: slot 2 only pad buttons ("Gamepad_..."), slots 0 and 1 never; empty only in slot 1.
	bool tecla_cabe_en_ranura(std::string_view Tecla, int32 Ranura);

	// The controls file's text (UTF-8, no byte-order mark): the header, the nine options, the seen hints,
	// then only what differs from the factory table.
	std::string texto_de_controles(const TablaDeControles& Tabla);
	// A table from a controls file's text: starts from the factory table, takes every line it understands,
	// ignores the rest, undoes keys that clash and clamps the numbers.
	TablaDeControles leer_texto_de_controles(std::string_view Texto);

	// The label of an engine key name: 0 keyboard, 1 Xbox, 2 PlayStation; unknown keys keep their name.
	std::string etiqueta_de_tecla(std::string_view Tecla, uint8 Estilo);
	// A prompt with its key names turned into the pad's buttons (style 1 or 2), on foot or driving.
	std::string texto_para_el_mando(std::string_view Texto, const TablaDeControles& Tabla, uint8 Estilo, bool bConduciendo);
}
