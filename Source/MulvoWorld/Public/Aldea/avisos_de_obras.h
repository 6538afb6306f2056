#pragma once
// The notices of the home village's works, put together from their parts so that verb, article
// and noun agree: "los vecinos han levantado", "1 ladrillo", "se han acabado las tejas", "abre la
// comisaria".
#include "Modelos/montaje_de_edificio.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	// "ha", or "han" for a plural subject (one that starts "los " or "las ").
	std::string_view verbo_haber_para(std::string_view Sujeto);

	// "<promoter> ha levantado <work>", the verb in the promoter's number.
	std::string aviso_de_obra_levantada(std::string_view Promotor, std::string_view Obra);

	// A count of a site material with its noun in the count's number: "1 saco de cemento", "40 sacos de cemento".
	std::string cantidad_de_material(int32_t Cantidad, uint8_t Material);

	// The notice of an event of the building site's diary ("pedido", "llega el camion", "llega la
	// carretilla del almacen", "sin material", "obra terminada"); empty for any other event.
	std::string aviso_de_suceso_de_obra(std::string_view Suceso, uint8_t Material, int32_t Cantidad);

	// The notices of a building of the town extension when its works start and when they end: a
	// block of flats (kind 8) with its dwellings and the families it brings, any other kind with
	// its article.
	std::string aviso_del_ensanche(TipoDeEdificio Tipo, int32_t Viviendas, bool bTerminado);
}
