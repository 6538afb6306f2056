/*
 * Builds the Spanish notices about building works, matching articles, verbs and plurals to the
 * noun. A material index picks its forms from one table, and the notice functions share the
 * counting helpers. An event or material that is not recognised still yields a string, so callers
 * get no error.
 */
#include "Aldea/avisos_de_obras.h"

namespace mulvo::escena
{
	namespace
	{
		struct Sustantivo
		{
			std::string_view Singular, Plural;
			bool bFemenino = false;
		};

		constexpr Sustantivo Materiales[4] = {
			{"ladrillo", "ladrillos", false}, {"saco de cemento", "sacos de cemento", false}, {"barra de ferralla", "barras de ferralla", true}, {"teja", "tejas", true}};

		// The building kinds whose name is feminine: casa de piedra, tienda de ultramarinos, obra, comisaria, ferreteria.
		bool Femenino(TipoDeEdificio Tipo) { return Tipo == 0 || Tipo == 1 || Tipo == 3 || Tipo == 5 || Tipo == 10; }

		// Only 1 takes the singular: 1 gives "1 teja", while 0 gives "0 tejas".
		std::string Contado(int32_t N, std::string_view Singular, std::string_view Plural)
		{
			return std::to_string(N) + " " + std::string(N == 1 ? Singular : Plural);
		}
	}

	// Number is read from the leading article, in lower case and with its space: "los vecinos"
	// takes "han", and a name without such an article takes "ha".
	std::string_view verbo_haber_para(std::string_view Sujeto) { return Sujeto.starts_with("los ") || Sujeto.starts_with("las ") ? "han" : "ha"; }

	std::string aviso_de_obra_levantada(std::string_view Promotor, std::string_view Obra)
	{
		return std::string(Promotor) + " " + std::string(verbo_haber_para(Promotor)) + " levantado " + std::string(Obra);
	}

	std::string cantidad_de_material(int32_t Cantidad, uint8_t Material)
	{
		// Guards the table lookup, which has four rows; material 7 with 5 units reads "5 ?".
		if (Material >= 4) return std::to_string(Cantidad) + " ?";
		return Contado(Cantidad, Materiales[Material].Singular, Materiales[Material].Plural);
	}

	std::string aviso_de_suceso_de_obra(std::string_view Suceso, uint8_t Material, int32_t Cantidad)
	{
		if (Suceso == "pedido") return "Obra: el encargado pide " + cantidad_de_material(Cantidad, Material);
		if (Suceso == "llega el camion") return "Obra: llega el camion con " + cantidad_de_material(Cantidad, Material);
		if (Suceso == "llega la carretilla del almacen") return "Obra: el mozo del almacen trae " + cantidad_de_material(Cantidad, Material);
		// The amount is ignored here, and the noun is plural because the whole stock has run out.
		// The article follows the gender in the table, as in "las tejas".
		if (Suceso == "sin material")
		{
			if (Material >= 4) return "Obra parada: se ha acabado el material";
			return std::string("Obra parada: se han acabado ") + (Materiales[Material].bFemenino ? "las " : "los ") + std::string(Materiales[Material].Plural);
		}
		// An unknown event falls through to an empty string, so a new event needs its own branch
		// here.
		if (Suceso == "obra terminada") return "Obra terminada: el bloque de cuatro viviendas esta listo";
		return std::string();
	}

	std::string aviso_del_ensanche(TipoDeEdificio Tipo, int32_t Viviendas, bool bTerminado)
	{
		const std::string Nombre(nombre_de_tipo_de_edificio(Tipo));
		const std::string El = Femenino(Tipo) ? "la " : "el ";
		// Kind 8 is the housing block, the only one whose notice counts dwellings. Its article is
		// written into the text, so El serves just the other kinds.
		if (Tipo == 8)
			return bTerminado ? "Ensanche: terminado el " + Nombre + "; " + Contado(Viviendas, "familia nueva", "familias nuevas") + " en " + Contado(2, "dia", "dias")
			                  : "Ensanche: empieza la obra de un " + Nombre + " de " + Contado(Viviendas, "vivienda", "viviendas");
		return bTerminado ? "Abre " + El + Nombre + " del ensanche" : "Ensanche: el ayuntamiento empieza " + El + Nombre;
	}
}
