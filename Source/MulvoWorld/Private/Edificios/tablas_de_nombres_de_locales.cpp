// The name lists and the name templates of the sign templates.
#include "Edificios/nombres_de_locales.h"

namespace mulvo::escena
{
	namespace
	{
		// The length is written out, so it must change with the list: with fewer than 48 surnames
		// the array would end in empty strings, and apellidos() would hand those out as names. The
		// same holds for the other sized lists below.
		constexpr std::string_view Apellidos[48] = {
			"García", "Fernández", "González", "Rodríguez", "López", "Martínez", "Sánchez", "Pérez", "Gómez", "Martín",
			"Jiménez", "Ruiz", "Hernández", "Díaz", "Moreno", "Muñoz", "Álvarez", "Romero", "Alonso", "Gutiérrez",
			"Navarro", "Torres", "Domínguez", "Vázquez", "Ramos", "Gil", "Ramírez", "Serrano", "Blanco", "Molina",
			"Morales", "Suárez", "Ortega", "Delgado", "Castro", "Ortiz", "Rubio", "Marín", "Sanz", "Núñez",
			"Iglesias", "Medina", "Garrido", "Cortés", "Castillo", "Santos", "Lozano", "Calvo",
		};
		// Names keep their own article where they have one, as in "El Paso" against "Central", so
		// text put before them should not add another.
		constexpr std::string_view Lugares[20] = {
			"El Paso", "Los Arcos", "La Plaza", "La Esquina", "El Rincón", "Central", "La Parada", "El Cruce", "La Estación", "Los Pinos",
			"El Puente", "La Fuente", "El Mirador", "La Torre", "Las Palmeras", "El Molino", "La Alameda", "El Sol", "La Paz", "Los Olivos",
		};
		// Each entry is a complete title, some with "San" or "Santa" and some without, such as "El
		// Pilar"; a prefix added outside would be wrong for part of the list.
		constexpr std::string_view Santos[12] = {
			"San José", "San Antonio", "Santa Ana", "San Isidro", "La Milagrosa", "El Pilar",
			"San Juan", "Santa Bárbara", "San Roque", "La Inmaculada", "Santa Lucía", "Los Remedios",
		};
		// Nine men's names come first and nine women's after them. The periods may share names:
		// "Paco" is also in the next list.
		constexpr std::string_view NombresHasta1974[18] = {
			"Paco", "Manolo", "Pepe", "Antonio", "Juan", "Julián", "Ramón", "Emilio", "Andrés",
			"Carmen", "Pilar", "Dolores", "Rosario", "Mercedes", "Conchi", "Encarna", "Maruja", "Lola",
		};
		constexpr std::string_view NombresHasta1999[18] = {
			"Javi", "Toni", "Miguel", "Fernando", "Luis", "Jesús", "Ángel", "Raúl", "Paco",
			"Mari Carmen", "Pili", "Loli", "Maite", "Charo", "Merche", "Yolanda", "Susana", "Montse",
		};
		// This list has 16 names where the two earlier ones have 18, so an index must be bounded
		// by the size of the span returned and not by a shared constant.
		constexpr std::string_view NombresDesde2000[16] = {
			"Rubén", "Sergio", "Iván", "David", "Álex", "Dani", "Óscar", "Adrián",
			"Vanesa", "Jessica", "Raquel", "Cristina", "Laura", "Noelia", "Sara", "Lucía",
		};
		// The templates of every trade, in the order of the draw; [desde, hasta) is the window of opening years.
		constexpr PlantillaDeNombre P0[] = {{"Ultramarinos {A}", 0, 9999}, {"Comestibles {A}", 0, 1985}, {"Coloniales {N}", 0, 1972}, {"Casa {N}", 0, 9999}, {"Alimentación {N}", 1965, 9999}, {"Hijos de {A}", 0, 9999}}; // ultramarinos
		// The end year is excluded: "Autoservicio {L}" last suits a shop opened in 1991. "Súper
		// {L}" starts in 1988, so all five templates are open from 1988 to 1991, and four from
		// 1992 on.
		constexpr PlantillaDeNombre P1[] = {{"Supermercado {A}", 0, 9999}, {"Autoservicio {L}", 0, 1992}, {"Super {N}", 1978, 9999}, {"Supermercados {M}", 0, 9999}, {"Súper {L}", 1988, 9999}}; // supermercado
		// For a bakery opened in 2013 six of the eight are open: "Tahona {A}" has ended and "Masa
		// Madre {L}" begins a year later. "La Espiga" has no braces, so several bakeries can bear
		// exactly that name.
		constexpr PlantillaDeNombre P2[] = {{"Panadería {A}", 0, 9999}, {"Horno {S}", 0, 9999}, {"Tahona {A}", 0, 1990}, {"Panadería {L}", 0, 9999}, {"La Espiga", 1965, 9999}, {"Hornos {A}", 1975, 9999}, {"Obrador {N}", 2012, 9999}, {"Masa Madre {L}", 2014, 9999}}; // panaderia
		constexpr PlantillaDeNombre P3[] = {{"Carnicería {A}", 0, 9999}, {"Carnes {N}", 1972, 9999}, {"Charcutería {L}", 0, 9999}, {"Embutidos {A}", 1975, 9999}, {"Carnicería {N}", 0, 9999}}; // carniceria
		constexpr PlantillaDeNombre P4[] = {{"Pescadería {A}", 0, 9999}, {"Pescados {N}", 0, 9999}, {"Mariscos {L}", 1975, 9999}, {"Pescados y Mariscos {A}", 1980, 9999}}; // pescaderia
		constexpr PlantillaDeNombre P5[] = {{"Frutería {N}", 0, 9999}, {"Frutas {A}", 0, 9999}, {"Frutas y Verduras {L}", 0, 9999}, {"La Huerta de {N}", 1990, 9999}, {"Fruta Fresca {N}", 2002, 9999}}; // fruteria
		// "Taberna" has two separate windows, with {N} up to 1977 and with {L} from 2010, so no
		// bar opened in between gets the word. They need two rows because a row holds a single
		// window.
		constexpr PlantillaDeNombre P6[] = {{"Bar {N}", 0, 9999}, {"Bar {L}", 0, 9999}, {"Casa {N}", 0, 9999}, {"Bar {A}", 0, 9999}, {"Taberna {N}", 0, 1978}, {"Mesón {L}", 1965, 9999}, {"Cervecería {L}", 1975, 9999}, {"Gastrobar {L}", 2012, 9999}, {"Taberna {L}", 2010, 9999}, {"Bar Los Amigos", 0, 9999}}; // bar
		// The braces can open the text, as in "{L} Coffee", so whatever fills them cannot assume
		// that they come last.
		constexpr PlantillaDeNombre P7[] = {{"Cafetería {L}", 0, 9999}, {"Café {L}", 0, 9999}, {"Cafetería {N}", 0, 9999}, {"Café Central", 0, 9999}, {"{L} Coffee", 2013, 9999}}; // cafeteria
		constexpr PlantillaDeNombre P8[] = {{"Restaurante {L}", 0, 9999}, {"Casa {N}", 0, 9999}, {"Asador {L}", 1978, 9999}, {"Restaurante {A}", 0, 9999}, {"Mesón {N}", 1965, 9999}}; // restaurante
		// With a single row and no braces, every pharmacy gets the same sign whatever its year.
		constexpr PlantillaDeNombre P9[] = {{"Farmacia", 0, 9999}}; // farmacia
		constexpr PlantillaDeNombre P10[] = {{"Estanco", 0, 9999}, {"Tabacos", 0, 9999}}; // estanco
		// In 1969 four rows are open, "Barbería {N}" among them for its last year. The word
		// returns in 2014 with {L}, again as a row of its own.
		constexpr PlantillaDeNombre P11[] = {{"Peluquería {N}", 0, 9999}, {"Peluquería de Caballeros {N}", 0, 1990}, {"Barbería {N}", 0, 1970}, {"Barbería {L}", 2014, 9999}, {"Salón de Belleza {N}", 1968, 2005}, {"{N} Estilistas", 1995, 9999}}; // peluqueria
		constexpr PlantillaDeNombre P12[] = {{"Mercería {N}", 0, 9999}, {"Mercería {L}", 0, 9999}, {"Lanas {N}", 0, 9999}, {"Hilos y Botones {N}", 0, 9999}}; // merceria
		constexpr PlantillaDeNombre P13[] = {{"Droguería {A}", 0, 9999}, {"Droguería y Perfumería {L}", 0, 9999}, {"Perfumería {N}", 1975, 9999}}; // drogueria
		constexpr PlantillaDeNombre P14[] = {{"Ferretería {A}", 0, 9999}, {"Ferretería {L}", 0, 9999}, {"Ferretería Hermanos {A}", 0, 9999}, {"Suministros {A}", 1980, 9999}}; // ferreteria
		constexpr PlantillaDeNombre P15[] = {{"Calzados {N}", 0, 9999}, {"Zapatería {A}", 0, 9999}, {"Calzados {L}", 0, 9999}}; // zapateria
		constexpr PlantillaDeNombre P16[] = {{"Librería {L}", 0, 9999}, {"Papelería {N}", 0, 9999}, {"Librería Papelería {A}", 0, 9999}}; // libreria
		constexpr PlantillaDeNombre P17[] = {{"Óptica {A}", 0, 9999}, {"Óptica {M}", 0, 9999}, {"Centro Óptico {L}", 1985, 9999}}; // optica
		// Two windows meet at 2011 without overlap: a branch opened in 2010 can still be "Caja de
		// Ahorros", one opened in 2011 can only get the bank's name or the first row.
		constexpr PlantillaDeNombre P18[] = {{"Caja Rural de {M}", 0, 9999}, {"Caja de Ahorros", 0, 2011}, {"Banco de la Meseta", 2011, 9999}}; // caja de ahorros
		constexpr PlantillaDeNombre P19[] = {{"Videoclub {L}", 0, 9999}, {"Vídeo {N}", 0, 9999}, {"Videoclub Estrella", 0, 9999}, {"Videoclub {N}", 0, 9999}}; // videoclub
		constexpr PlantillaDeNombre P20[] = {{"Locutorio {L}", 0, 9999}, {"Locutorio Internacional", 0, 9999}, {"Llamadas y Envíos {L}", 0, 9999}}; // locutorio
		constexpr PlantillaDeNombre P21[] = {{"Telefonía {N}", 0, 9999}, {"Móviles {L}", 0, 9999}, {"{L} Phone", 2009, 9999}}; // tienda de moviles
		constexpr PlantillaDeNombre P22[] = {{"Cibercafé {L}", 0, 9999}, {"Ciber {N}", 0, 9999}, {"Internet {L}", 0, 9999}}; // cibercafe
		constexpr PlantillaDeNombre P23[] = {{"Inmobiliaria {L}", 0, 9999}, {"Inmobiliaria {M}", 0, 9999}, {"Gestión Inmobiliaria {A}", 1990, 9999}, {"Fincas {A}", 0, 9999}}; // inmobiliaria
		constexpr PlantillaDeNombre P24[] = {{"Todo a 100", 0, 9999}, {"Todo a 100 {L}", 0, 9999}}; // todo a 100
		constexpr PlantillaDeNombre P25[] = {{"Bazar {L}", 0, 9999}, {"Todo a 1 €", 2002, 2006}, {"Multiprecio {L}", 0, 9999}}; // bazar
		constexpr PlantillaDeNombre P26[] = {{"Kebab {L}", 0, 9999}, {"Kebab Estambul", 0, 9999}, {"Kebab Ankara", 0, 9999}, {"Pizzería Kebab {L}", 0, 9999}}; // kebab
		constexpr PlantillaDeNombre P27[] = {{"Clínica Dental {A}", 0, 9999}, {"Clínica Dental {L}", 0, 9999}}; // clinica dental
		constexpr PlantillaDeNombre P28[] = {{"Gimnasio {L}", 0, 9999}, {"Gym {N}", 1998, 9999}, {"Centro Deportivo {L}", 0, 9999}, {"{L} Fitness", 2005, 9999}}; // gimnasio
		constexpr PlantillaDeNombre P29[] = {{"Autoescuela {L}", 0, 9999}, {"Autoescuela {A}", 0, 9999}, {"Autoescuela {M}", 0, 9999}}; // autoescuela
		// "Microinformática {A}" last applies to 1999; from 2000 the first two rows remain.
		constexpr PlantillaDeNombre P30[] = {{"Informática {L}", 0, 9999}, {"Ordenadores {N}", 0, 9999}, {"Microinformática {A}", 0, 2000}}; // informatica
		constexpr PlantillaDeNombre P31[] = {{"Floristería {N}", 0, 9999}, {"Flores {L}", 0, 9999}, {"Floristería {S}", 0, 9999}}; // floristeria
		constexpr PlantillaDeNombre P32[] = {{"Pub {L}", 0, 9999}, {"Pub {N}", 0, 9999}, {"Disco Pub {L}", 1980, 2000}, {"Bar Musical {L}", 0, 9999}}; // pub
		constexpr PlantillaDeNombre P33[] = {{"Compro Oro", 0, 9999}, {"Compro Oro {L}", 0, 9999}}; // compro oro
		constexpr PlantillaDeNombre P34[] = {{"Vapeo {L}", 0, 9999}, {"{L} Vape", 0, 9999}}; // vapeo
		constexpr PlantillaDeNombre P35[] = {{"Clínica Veterinaria {L}", 0, 9999}, {"Veterinario {A}", 0, 9999}}; // clinica veterinaria
		constexpr PlantillaDeNombre P36[] = {{"Centro de Estética {N}", 0, 9999}, {"Estética {L}", 0, 9999}, {"Uñas {N}", 2010, 9999}}; // centro de estetica
		// This list also serves trade numbers outside the table, so a change here reaches those
		// premises too.
		constexpr PlantillaDeNombre P37[] = {{"Alimentación {L}", 0, 9999}, {"Alimentación {N}", 0, 9999}, {"Frutos Secos {L}", 0, 9999}}; // alimentacion
		constexpr PlantillaDeNombre P38[] = {{"Viajes {L}", 0, 9999}, {"Viajes {A}", 0, 9999}, {"Viajes {M}", 0, 9999}, {"{L} Tours", 1990, 9999}}; // agencia de viajes
		constexpr PlantillaDeNombre P39[] = {{"Recreativos {L}", 0, 9999}, {"Salón {N}", 0, 9999}, {"Arcade {L}", 1995, 9999}, {"Recreativos {A}", 0, 9999}}; // salon recreativo
		constexpr PlantillaDeNombre P40[] = {{"Bowling {L}", 0, 9999}, {"Bolera {M}", 0, 9999}, {"{L} Bowling Center", 1998, 9999}}; // bolera
		constexpr PlantillaDeNombre P41[] = {{"Polideportivo Municipal", 0, 9999}}; // polideportivo
		constexpr PlantillaDeNombre P42[] = {{"Piscina Cubierta Municipal", 0, 9999}}; // piscina cubierta
		// The trade number is the index, so the arrays must stay in number order. Each span takes
		// its length from its array, which lets a row be added to a trade without touching a
		// count. A new trade needs its array here, a larger size, and the same new bound in
		// plantillas_de_nombre, which otherwise sends it to list 37. Every trade keeps at least
		// one row open from 0 to 9999; dropping the last such row could leave an opening year with
		// no template to draw.
		constexpr std::span<const PlantillaDeNombre> Plantillas[43] = {
			P0, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20, P21, P22, P23, P24, P25, P26, P27, P28, P29, P30, P31, P32, P33, P34, P35, P36, P37, P38, P39, P40, P41, P42,
		};
	}

	// A trade outside the table names itself like a general food shop.
	std::span<const PlantillaDeNombre> plantillas_de_nombre(uint8_t Tipo) { return Plantillas[Tipo < 43 ? Tipo : 37]; }

	// These accessors return views of constant arrays that last for the whole run; nothing is
	// copied, and the view carries the list's length.
	std::span<const std::string_view> apellidos() { return Apellidos; }
	std::span<const std::string_view> nombres_de_lugar() { return Lugares; }
	std::span<const std::string_view> santos() { return Santos; }

	// The limits are tested from the oldest up, so each test needs only its upper year: 1974 takes
	// the first list, 1975 the second, 2000 the third. There is no lower limit, and year 0 or a
	// negative one also gets the first list.
	std::span<const std::string_view> nombres_de_pila(int32_t Anio)
	{
		if (Anio <= 1974) return NombresHasta1974;
		if (Anio <= 1999) return NombresHasta1999;
		return NombresDesde2000;
	}
}
