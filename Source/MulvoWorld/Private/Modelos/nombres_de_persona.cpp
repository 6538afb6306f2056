// The first-name lists and the sex a name tells.
#include "Modelos/cuerpos.h"

#include <algorithm>

namespace mulvo::escena
{
	// The views point at string literals, so they stay valid for the whole run. A name may be in
	// several lists of the same sex, as Carmen is. The array size is part of the type and must
	// follow the number of names.
	const std::array<std::string_view, 12> nombres_de_mujer_adulta = {"Lola",     "Carmen", "Pilar",    "Rosario", "Encarna", "Maribel",
	                                                                  "Isabel",   "Mercedes", "Concha", "Ana",     "Teresa",  "Dolores"};
	const std::array<std::string_view, 8> nombres_de_mujer_joven = {"Laura", "Cristina", "Elena", "Lucia", "Sara", "Beatriz", "Marta", "Raquel"};
	const std::array<std::string_view, 16> nombres_de_mujer = {"Carmen", "Maria",  "Pilar",    "Ana",   "Isabel", "Dolores", "Rosa",    "Marta",
	                                                           "Laura",  "Cristina", "Teresa", "Elena", "Lucia",  "Sara",    "Beatriz", "Paula"};
	const std::array<std::string_view, 12> nombres_de_hombre_adulto = {"Paco",  "Antonio", "Manolo", "Jose Luis", "Juan", "Ramon",
	                                                                   "Pedro", "Andres",  "Fernando", "Luis",    "Miguel", "Rafael"};
	const std::array<std::string_view, 8> nombres_de_hombre_joven = {"Pablo", "David", "Sergio", "Ivan", "Jorge", "Alberto", "Ruben", "Oscar"};
	const std::array<std::string_view, 16> nombres_de_hombre = {"Jose",   "Antonio", "Manuel", "Francisco", "Juan",  "Javier", "Carlos", "David",
	                                                            "Miguel", "Luis",    "Jorge",  "Alberto",   "Sergio", "Pedro", "Rafael", "Daniel"};

	namespace
	{
		template <size_t N>
		bool en_lista(const std::array<std::string_view, N>& Lista, std::string_view Nombre)
		{
			// Compares whole names byte for byte: case and accents count, and "Jose" does not
			// match "Jose Luis".
			return std::find(Lista.begin(), Lista.end(), Nombre) != Lista.end();
		}
	}

	// Returns 2 for a name in the women's lists, 1 for one in the men's and 0 when unknown.
	// Women's lists are searched first, so a name added to both sides would give 2.
	uint8_t sexo_del_nombre(std::string_view Nombre)
	{
		// Answered before the search because an array with fewer names than its size would hold
		// empty views, and those would match.
		if (Nombre.empty()) return 0;
		if (en_lista(nombres_de_mujer_adulta, Nombre) || en_lista(nombres_de_mujer_joven, Nombre) || en_lista(nombres_de_mujer, Nombre)) return 2;
		if (en_lista(nombres_de_hombre_adulto, Nombre) || en_lista(nombres_de_hombre_joven, Nombre) || en_lista(nombres_de_hombre, Nombre)) return 1;
		return 0;
	}
}
