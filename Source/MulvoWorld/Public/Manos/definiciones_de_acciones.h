#pragma once
// The controls vocabulary: one fixed row per thing the player does with a key, in the order the
// controls page, the controls file and the walker's key mapping walk it.
#include "Core/Types.h"

#include <array>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The walker's seven mapping contexts, by index.
	enum class CapaDeControles : uint8 { Siempre, APie, EnVehiculo, EnMenu, EnCarta, EnAvion, EnSalto };
	constexpr int32 NumeroDeCapas = 7;
	// Priority of each context when it is added (higher wins a key both map).
	constexpr std::array<int32, NumeroDeCapas> PrioridadDeCapa = {4, 0, 1, 2, 3, 1, 1};

	// How a row's keys trigger: plain press, tap (released within 0.35 s), hold 0.35 s, press and
	// release (mapped as a press), or an axis mapped by its id.
	enum class ModoDeTecla : uint8 { Pulsar, Tocar, Mantener, PulsarYSoltar, DeEje };
	constexpr float SegundosDeToqueOMantener = 0.35f;

	struct DefinicionDeAccion
	{
		std::string_view Id;
		std::string_view Descripcion;
		std::string_view NombreDeAccion;
		uint8 Capa = 0; // CapaDeControles
		uint8 Modo = 0; // ModoDeTecla
		std::string_view TeclaPrincipal;
		std::string_view TeclaAlternativa;
		std::string_view TeclaDelMando;
		std::array<std::string_view, 4> TeclasFijas{};
		bool Reasignable = false;
		const char* NotaDelMando = nullptr;
		bool MandoAparte = false; // the pad key drives the pad twin action, with its own hold or toggle
		bool AlternarConTeclado = false;
		bool AlternarConMando = false;

		// The same fields as the controls table reads them: the engine action driven, how the key fires,
		// the factory keys of the three slots, and whether (and how by default) the row may toggle.
		std::string_view AccionDelMotor() const { return NombreDeAccion; }
		uint8 Disparo() const { return Modo; }
		std::array<std::string_view, 3> TeclasPorDefecto() const { return {TeclaPrincipal, TeclaAlternativa, TeclaDelMando}; }
		bool AlternarTecladoPorDefecto() const { return AlternarConTeclado; }
		bool AlternarMandoPorDefecto() const { return AlternarConMando; }
		bool Alternable() const { return AlternarConTeclado || AlternarConMando; }
	};

	// The 88 rows, built once.
	const std::vector<DefinicionDeAccion>& definiciones_de_acciones();
	// The row with that id, or null.
	const DefinicionDeAccion* definicion_de_accion(std::string_view Id);
}
