#pragma once
// The village hardware store and the home tool shed: the tools table, the labours each tool
// serves, the store's hours, restock and shelf stock, and the two text panels built from them.
#include "Campo/permisos_de_finca.h"
#include "Jugador/vida_del_jugador.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct FilaDeHerramienta
	{
		std::string_view Nombre, ConArticulo;
		int32_t Precio, PesoGramos, Usos, Existencias, DiasDeReposicion;
		uint8_t Afilable;
		std::string_view Descripcion;
	};
	inline constexpr int32_t NumHerramientas = 10;
	extern const std::array<FilaDeHerramienta, NumHerramientas> FichaDeHerramienta;
	// Strokes each tool needs for each labour (0: it does not serve), labours in the order of NombresDeLabores.
	extern const int8_t labor_por_herramienta[NumHerramientas][NumLaboresDeCampo];
	// The same table as the tools' descriptions read it.
	inline constexpr const int8_t (&LaboresDeHerramienta)[NumHerramientas][NumLaboresDeCampo] = labor_por_herramienta;
	extern const std::array<std::string_view, NumLaboresDeCampo> NombresDeLabores;
	extern const std::array<std::string_view, 6> NombresDeFerreteria;
	// "talar" ... "subir" for labours 0-8; "?" for any other value.
	inline std::string_view verbo_de_labor(LaborDeCampo Labor) { return Labor < NombresDeLabores.size() ? NombresDeLabores[Labor] : std::string_view("?"); }

	// The one store of a game, fixed by the player's seed.
	std::string_view nombre_de_ferreteria(uint64_t Semilla);
	// Open on weekdays 9:30-13:30 and 17:00-20:00, Saturdays 9:30-13:30 (ends excluded), closed on Sundays.
	bool ferreteria_abierta(int32_t Dia, int32_t Minuto);
	// The first restock Tuesday on or after the day plus the tool's delay (the van's goods count from 10:20).
	int32_t dia_de_reposicion(uint8_t Herramienta, int32_t Dia);
	// Units of the tool on the shelf now: the weekly stock less the villagers' daily sales and the
	// player's own purchases since the last restock; never below 0.
	int32_t existencias_de_ferreteria(uint8_t Herramienta, int32_t Dia, int32_t Minuto, uint64_t Semilla,
	                                  const std::vector<CompraDeFerreteria>& Compras);
	inline int32_t ExistenciasDeFerreteria(uint8_t Herramienta, int32_t Dia, int32_t Minuto, uint64_t Semilla,
	                                       const std::vector<CompraDeFerreteria>& Compras)
	{
		return existencias_de_ferreteria(Herramienta, Dia, Minuto, Semilla, Compras);
	}

	// Condition word of a tool by its per-mille condition, place word by its state.
	std::string_view estado_de_herramienta(int32_t Condicion);
	std::string_view lugar_de_herramienta(uint8_t Estado);

	// The store panel's lines for the selected tool (clamped to 0-9) on that day and minute.
	std::vector<std::string> texto_de_ferreteria(const VidaDelJugador& Vida, int32_t Seleccion, int32_t Hoy, int32_t Minuto);
	// The shed panel's lines; the selection counts tool numbers, so an unowned one highlights nothing.
	std::vector<std::string> texto_del_cobertizo(const VidaDelJugador& Vida, int32_t Seleccion);
}
