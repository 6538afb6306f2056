#pragma once
// Premises of the towns: the record of one shop, bar or office, the player's
// own premises, and the shop-front builder that places them on house fronts.
#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	using TipoDeLocal = uint8_t;   // trade: 41 polideportivo, 42 piscina cubierta ...

	struct Local
	{
		uint8_t estado = 0;           // 0 open; 1 empty
		TipoDeLocal tipo = 6;         // "bar" before anything sets it
		int32_t ano_de_apertura = 0;
		int32_t ano_de_reforma = 0;
		uint64_t semilla = 0;
		std::string nombre;
		std::string subtitulo;
	};

	// A premises of the player's company in a town.
	struct LocalDelJugador
	{
		uint64_t clave = 0;           // the front it stands on; 0 while it has none
		int32_t negocio = -1;         // the business, -1 for the head office
		TipoDeLocal tipo = 0;
		bool sin_abrir = false;
		int32_t ano = 0;
		std::string nombre;
		std::string subtitulo;
	};

	// An open premises of that trade. Until the trades' table and their names land it only
	// sets the trade, the year and the seed; the name stays empty unless one is given.
	void crear_local(Local& Salida, TipoDeLocal Tipo, int32_t Ano, uint64_t Semilla, std::string_view Municipio,
	                 std::string_view Nombre = {});

	struct ContextoDeLocales;
	// The premises of one shop bay of a house front. It places nothing until the fronts'
	// history lands; without a context it does nothing in any case.
	void fachada_de_local(int32_t Hueco, float Centro, float Base, int32_t Modo, const ContextoDeLocales* Contexto);
}
