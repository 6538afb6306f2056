#include "Vida/nombres_del_pueblo.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Apellidos[16] = {"Garcia", "Martinez", "Lopez",  "Sanchez",   "Perez", "Gomez",   "Martin",  "Jimenez",
		                                            "Ruiz",   "Hernandez", "Diaz",  "Moreno",    "Alvarez", "Munoz", "Romero",  "Navarro"};
		constexpr std::string_view Hombres[12] = {"Paco", "Antonio", "Manolo", "Jose Luis", "Juan", "Ramon",
		                                          "Pedro", "Andres", "Fernando", "Luis", "Miguel", "Rafael"};
		constexpr std::string_view Mujeres[12] = {"Lola", "Carmen", "Pilar", "Rosario", "Encarna", "Maribel",
		                                          "Isabel", "Mercedes", "Concha", "Ana", "Teresa", "Dolores"};
		constexpr std::string_view Ninos[8] = {"Pablo", "David", "Sergio", "Ivan", "Jorge", "Alberto", "Ruben", "Oscar"};
		constexpr std::string_view Ninas[8] = {"Laura", "Cristina", "Elena", "Lucia", "Sara", "Beatriz", "Marta", "Raquel"};
		constexpr std::string_view Motivos[6] = {
			"trasladan al padre a una fabrica de Valencia",
			"a la madre le sale plaza de maestra en Lorca",
			"se vuelven al pueblo de los abuelos",
			"les sale un trabajo en Alemania",
			"se van a vivir a la capital",
			"heredan una casa en la costa",
		};
	}

	std::string_view apellido_del_pueblo(uint64_t I) { return Apellidos[I % 16u]; }
	std::string_view nombre_de_adulto(bool Mujer, uint64_t I) { return Mujer ? Mujeres[I % 12u] : Hombres[I % 12u]; }
	std::string_view nombre_de_nino(bool Nina, uint64_t I) { return Nina ? Ninas[I % 8u] : Ninos[I % 8u]; }
	std::string_view motivo_de_marcha(uint64_t I) { return Motivos[I % 6u]; }
}
