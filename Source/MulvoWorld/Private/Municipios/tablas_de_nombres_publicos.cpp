// The name tables of public buildings and streets. The people named are made up.
#include "Municipios/nombres_publicos.h"

namespace mulvo::escena
{
	namespace
	{
		// The bound is written out and must follow the list. A tenth name with the 9 unchanged
		// does not compile, while removing one compiles and leaves an empty string_view at the
		// end, which patronos() would still hand out. The same holds for the other tables here.
		constexpr std::string_view Patronos[9] = {
			"Poeta Anselmo Vidaurre", "Doctor Teodoro Salcedo", "Escritora Amalia Berrocal", "Maestro Fermín Olalla",
			"Profesora Elvira Cardeña", "Poeta Ruperto Alcaraz", "Doctora Inés Valmaseda", "San Evaristo Maestro",
			"Naturalista Benigno Arrieta",
		};
		// The marks {M} and {L} are returned as they stand, so whoever takes an entry has to
		// replace them. "Continental" and "Hiper Meseta" have no mark and must work with nothing
		// replaced.
		constexpr std::string_view Hipermercados[5] = {"Hiper {M}", "Hipermercado {L}", "Continental", "Hiper Meseta", "Gran Hiper {L}"};
		// Street names keep their linking words but leave out the word for the kind of street, so
		// a plain prefix is enough: "Calle " before "de la Fuente" or before "Mayor" reads
		// correctly. New entries in the four street tables need the same form.
		constexpr std::string_view CallesA[40] = {
			"Mayor", "Real", "de la Iglesia", "del Horno", "del Molino", "de la Fuente", "de las Eras", "de la Ermita",
			"de San José", "de San Antonio", "del Sol", "Nueva", "Ancha", "Estrecha", "del Hospital", "de la Tercia",
			"de los Mesones", "del Pozo", "de la Cruz", "del Castillo", "de la Amargura", "del Agua", "de la Plata", "del Carmen",
			"de San Isidro", "del Rosario", "de la Parra", "de las Huertas", "del Arco", "de la Soledad", "del Cristo", "de los Herreros",
			"de la Alhóndiga", "del Peso", "de la Cárcel", "del Pósito", "de la Luna", "del Postigo", "de las Monjas", "de la Torre",
		};
		// In UTF-8 an accented letter takes two bytes, so size() of "Aragón" is 7, not 6.
		constexpr std::string_view CallesB[30] = {
			"de los Olivos", "de las Acacias", "de los Almendros", "de los Pinos", "de los Rosales", "Andalucía", "Galicia", "Asturias",
			"Aragón", "Extremadura", "Navarra", "Castilla", "Murcia", "Valencia", "Cataluña", "de los Álamos",
			"de las Moreras", "de los Castaños", "de la Vega", "del Prado", "de los Labradores", "de los Canteros", "de los Carpinteros",
			"del Ferrocarril", "de la Estación", "del Parque", "de las Flores", "de los Jardines", "Industria", "del Progreso",
		};
		constexpr std::string_view CallesC[30] = {
			"de la Constitución", "de la Libertad", "de la Democracia", "de Europa", "de la Paz", "de la Concordia",
			"del Poeta Onofre Villalta", "del Pintor Casimiro Lafuente", "de la Escritora Remedios Olmedilla", "del Compositor Eladio Ribagorda",
			"del Doctor Saturnino Bellido", "del Novelista Patricio Cuadrado", "de la Pintora Asunción Marcilla", "del Químico Baldomero Trillo",
			"del Poeta Leandro Arquillos", "del Escultor Gaspar Mendaña", "de la Poetisa Visitación Garcés", "del Músico Fidel Oquendo",
			"del Astrónomo Herminio Sotillo", "del Dramaturgo Efrén Laguardia",
			"de los Derechos Humanos", "de la Solidaridad", "de la Tolerancia",
			"del Pintor Anacleto Barbadillo", "de la Compositora Consuelo Miravete", "del Ingeniero Nicasio Ubeda",
			"del Escritor Celestino Burgueño", "de la Bióloga Rosario Ochandiano", "del Guitarrista Evelio Cantalejo", "del Médico Abundio Castrillo",
		};
		constexpr std::string_view CallesD[24] = {
			"de la Científica Aurora Vallehermoso", "de la Aviadora Carmela Ruidera", "de la Escritora Palmira Esquivias",
			"de la Pintora Lucinda Arnedo", "de la Maestra Eulalia Pedraza", "de la Médica Rosalinda Orduña", "de la Jurista Adela Monteagudo",
			"de la Atleta Marisol Candeleda",
			"de la Unión Europea", "del Euro", "de la Ciencia", "de la Innovación", "de la Igualdad", "de las Mujeres", "de la Música",
			"del Medio Ambiente",
			"del Cantaor Juanillo de Albercas", "de la Bailaora Trini de Valdelagua", "del Guitarrista Paquillo de Vallemora",
			"de la Cantaora Rocío de Peñaflorida", "del Cantaor Tomasillo de Fuentealegre", "de la Bailaora Encarnita de Arroyoverde",
			"del Tocaor Ramonete de Cañaveral", "de la Cantaora Salud de Piedrasalbas",
		};
	}

	// The spans point at arrays of static duration: nothing is copied and they stay valid for the
	// whole run. The length travels with the span, so a table can grow without a change here, but
	// a caller that picks by index gets other names once entries are inserted or reordered.
	std::span<const std::string_view> patronos() { return Patronos; }
	std::span<const std::string_view> plantillas_de_hipermercado() { return Hipermercados; }
	// No year is tested in the four street functions; choosing the table for a period is left to
	// the caller.
	std::span<const std::string_view> calles_hasta_1950() { return CallesA; }
	std::span<const std::string_view> calles_hasta_1978() { return CallesB; }
	std::span<const std::string_view> calles_hasta_1999() { return CallesC; }
	std::span<const std::string_view> calles_desde_2000() { return CallesD; }
}
