// The name lists of the sign templates.
#include "Edificios/nombres_de_locales.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Apellidos[48] = {
			"García", "Fernández", "González", "Rodríguez", "López", "Martínez", "Sánchez", "Pérez", "Gómez", "Martín",
			"Jiménez", "Ruiz", "Hernández", "Díaz", "Moreno", "Muñoz", "Álvarez", "Romero", "Alonso", "Gutiérrez",
			"Navarro", "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano", "Blanco", "Molina",
			"Morales", "Suárez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín", "Sanz", "Núñez",
			"Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano", "Calvo",
		};
		constexpr std::string_view Lugares[20] = {
			"El Paso", "Los Arcos", "La Plaza", "La Esquina", "El Rincón", "Central", "La Parada", "El Cruce", "La Estación", "Los Pinos",
			"El Puente", "La Fuente", "El Mirador", "La Torre", "Las Palmeras", "El Molino", "La Alameda", "El Sol", "La Paz", "Los Olivos",
		};
		constexpr std::string_view Santos[12] = {
			"San José", "San Antonio", "Santa Ana", "San Isidro", "La Milagrosa", "El Pilar",
			"San Juan", "Santa Bárbara", "San Roque", "La Inmaculada", "Santa Lucía", "Los Remedios",
		};
		constexpr std::string_view NombresHasta1974[18] = {
			"Paco", "Manolo", "Pepe", "Antonio", "Juan", "Julián", "Ramón", "Emilio", "Andrés",
			"Carmen", "Pilar", "Dolores", "Rosario", "Mercedes", "Conchi", "Encarna", "Maruja", "Lola",
		};
		constexpr std::string_view NombresHasta1999[18] = {
			"Javi", "Toni", "Miguel", "Fernando", "Luis", "Jesús", "Ángel", "Raúl", "Paco",
			"Mari Carmen", "Pili", "Loli", "Maite", "Charo", "Merche", "Yolanda", "Susana", "Montse",
		};
		constexpr std::string_view NombresDesde2000[16] = {
			"Rubén", "Sergio", "Iván", "David", "Álex", "Dani", "Óscar", "Adrián",
			"Vanesa", "Jessica", "Raquel", "Cristina", "Laura", "Noelia", "Sara", "Lucía",
		};
	}

	std::span<const std::string_view> apellidos() { return Apellidos; }
	std::span<const std::string_view> nombres_de_lugar() { return Lugares; }
	std::span<const std::string_view> santos() { return Santos; }

	std::span<const std::string_view> nombres_de_pila(int32_t Anio)
	{
		if (Anio <= 1974) return NombresHasta1974;
		if (Anio <= 1999) return NombresHasta1999;
		return NombresDesde2000;
	}
}
