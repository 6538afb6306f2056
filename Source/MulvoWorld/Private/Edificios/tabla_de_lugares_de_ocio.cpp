// The place table of leisure activities, one row per kind of place.
#include "Edificios/lugares_de_ocio.h"

#include "Edificios/locales.h"

namespace mulvo::escena
{
	namespace
	{
		// Place, name, minimum population, landscape, class, facility bit, months, technology.
		constexpr FichaDeLugarDeOcio Lugares[NumLugaresDeOcio] = {
			{0, "la plaza", 0, 0, 0, -1, 0, 0},
			{1, "la calle", 0, 0, 0, -1, 0, 0},
			{2, "el campo", 0, 0, 0, -1, 0, 0},
			{3, "casa", 0, 0, 0, -1, 0, 0},
			{4, "el monte", 0, 3, 0, -1, 0, 0},
			{5, "la montaña", 0, 2, 0, -1, 0, 0},
			{6, "el rio", 0, 4, 0, -1, 0, 0},
			{7, "el embalse", 0, 5, 0, -1, 0, 0},
			{8, "la playa", 0, 1, 0, -1, 0, 0},
			{9, "la cueva", 0, 2, 0, -1, 0, 0},
			{10, "el barranco", 0, 2, 0, -1, 0, 0},
			{11, "la pared de roca", 0, 2, 0, -1, 0, 0},
			{12, "el coto de caza", 0, 3, 3, -1, 0, 0},
			{13, "el puente alto", 0, 4, 0, -1, 0, 0},
			{14, "las viñas", 0, 6, 0, -1, 0, 0},
			{15, "el bar", 150, 0, 2, -1, 1, 0},
			{16, "el restaurante", 800, 0, 2, -1, 3, 0},
			{17, "el merendero", 300, 0, 1, -1, 2, 0},
			{18, "el parque", 400, 0, 1, -1, 4, 0},
			{19, "el campo de futbol", 300, 0, 1, -1, 6, 0},
			{20, "el fronton", 500, 0, 1, -1, 6, 0},
			{21, "la piscina de verano", 1500, 0, 1, -1, 10, 0},
			{22, "el hogar del jubilado", 1000, 0, 1, -1, 6, 0},
			{23, "la casa de cultura", 1500, 0, 1, -1, 10, 0},
			{24, "el local de la peña", 600, 0, 3, -1, 1, 0},
			{25, "el ferial", 500, 0, 4, -1, 0, 0},
			{26, "la plaza de toros portatil", 1500, 0, 4, -1, 0, 0},
			{27, "la ermita", 0, 3, 0, -1, 0, 0},
			{28, "la iglesia", 0, 0, 0, -1, 0, 0},
			{29, "el colegio", 0, 0, 1, 1, 0, 0},
			{30, "la biblioteca", 0, 0, 1, 2, 0, 0},
			{31, "el instituto", 0, 0, 1, 4, 0, 0},
			{32, "el polideportivo", 0, 0, 1, 5, 0, 0},
			{33, "la piscina cubierta", 0, 0, 1, 6, 0, 0},
			{34, "la universidad", 0, 0, 1, 9, 0, 0},
			{35, "el gimnasio", 3000, 0, 2, -1, 4, 0},
			{36, "las pistas de tenis", 2000, 0, 1, -1, 5, 0},
			{37, "las pistas de padel", 4000, 0, 2, -1, 3, 407},
			{38, "el salon recreativo", 3000, 0, 2, -1, 3, 0},
			{39, "el cine", 8000, 0, 2, -1, 12, 0},
			{40, "la academia", 3000, 0, 2, -1, 2, 0},
			{41, "la autoescuela", 2500, 0, 2, -1, 2, 0},
			{42, "la agencia de viajes", 5000, 0, 2, -1, 2, 0},
			{43, "la tienda de deportes", 2500, 0, 2, -1, 2, 0},
			{44, "el pub", 4000, 0, 2, -1, 3, 0},
			{45, "la discoteca", 10000, 0, 2, -1, 6, 0},
			{46, "el hotel", 6000, 0, 2, -1, 14, 0},
			{47, "el centro hipico", 3000, 0, 2, -1, 8, 0},
			{48, "el club de montaña", 5000, 0, 3, -1, 1, 0},
			{49, "la oficina de turismo", 8000, 0, 1, -1, 3, 0},
			{50, "el skatepark", 8000, 0, 1, -1, 4, 0},
			{51, "la plaza de toros", 12000, 0, 1, -1, 18, 0},
			{52, "la bodega", 0, 6, 2, -1, 0, 0},
			{53, "la almazara", 0, 6, 2, -1, 0, 0},
			{54, "la queseria", 0, 3, 2, -1, 0, 0},
			{55, "el museo", 10000, 0, 1, -1, 12, 0},
			{56, "el teatro", 15000, 0, 1, -1, 18, 0},
			{57, "el cibercafe", 15000, 0, 2, -1, 2, 90},
			{58, "la casa rural", 0, 3, 2, -1, 0, 0},
			{59, "el camping", 0, 3, 2, -1, 0, 0},
			{60, "el balneario", 0, 2, 2, -1, 0, 0},
			{61, "la estacion de esqui", 0, 2, 2, -1, 0, 0},
			{62, "el puerto deportivo", 5000, 1, 2, -1, 24, 0},
			{63, "el club de buceo", 8000, 1, 2, -1, 2, 0},
			{64, "el parque de aventura", 0, 3, 2, -1, 6, 414},
			{65, "la via ferrata", 0, 2, 3, -1, 4, 416},
			{66, "la empresa de turismo activo", 0, 2, 2, -1, 2, 0},
			{67, "la pista de atletismo", 25000, 0, 1, -1, 12, 0},
			{68, "el campo de tiro", 20000, 0, 3, -1, 6, 0},
			{69, "el campo de golf", 40000, 0, 2, -1, 18, 0},
			{70, "el circuito de tierra", 15000, 0, 3, -1, 4, 0},
			{71, "el circuito de karts", 20000, 0, 2, -1, 6, 402},
			{72, "el circuito de velocidad", 150000, 0, 2, -1, 30, 0},
			{73, "el aerodromo", 60000, 0, 3, -1, 12, 0},
			{74, "el campo de paintball", 15000, 0, 2, -1, 2, 401},
			{75, "el rocodromo", 25000, 0, 2, -1, 4, 413},
			{76, "el pumptrack", 10000, 0, 1, -1, 3, 411},
			{77, "la bolera", 30000, 0, 2, -1, 6, 0},
			{78, "la sala de laser tag", 40000, 0, 2, -1, 3, 403},
			{79, "la sala de escape", 30000, 0, 2, -1, 3, 404},
			{80, "el parque de camas elasticas", 60000, 0, 2, -1, 4, 405},
			{81, "la sala de realidad virtual", 80000, 0, 2, -1, 2, 406},
			{82, "el spa", 40000, 0, 2, -1, 6, 415},
			{83, "la sala de bingo", 40000, 0, 2, -1, 4, 0},
			{84, "el auditorio", 40000, 0, 1, -1, 24, 0},
			{85, "la sala de conciertos", 30000, 0, 2, -1, 4, 0},
			{86, "la tienda de juegos", 50000, 0, 2, -1, 2, 0},
			{87, "el parque acuatico", 80000, 0, 2, -1, 12, 0},
			{88, "la pista de hielo", 100000, 0, 2, -1, 10, 0},
			{89, "el zoo", 150000, 0, 1, -1, 24, 0},
			{90, "el acuario", 200000, 1, 2, -1, 24, 0},
			{91, "el casino", 200000, 0, 2, -1, 12, 0},
			{92, "el hipodromo", 300000, 0, 2, -1, 24, 0},
			{93, "el parque de atracciones", 400000, 0, 2, -1, 30, 0},
			{94, "el parque tematico", 500000, 0, 2, -1, 36, 0},
		};
	}

	// The place number is also the array index, so each row must sit at the position its first
	// field names: 36 has to find "las pistas de tenis". A row moved or inserted in the middle
	// would make later numbers answer with a neighbour's data. The array length is fixed by
	// NumLugaresDeOcio; with fewer rows than that, the tail would be zeroed entries with an empty
	// name that still come back as non-null. A nonzero last column is an id of the technology
	// table, 407 for the padel courts and 90 for the cybercafe, so renumbering there has to be
	// followed here.
	const FichaDeLugarDeOcio* ficha_de_lugar_de_ocio(LugarDeOcio Lugar)
	{
		// The pointer leads into a constant table that lives for the whole run, so callers may
		// keep it and must not free it. Numbers from NumLugaresDeOcio upwards give null, which a
		// caller has to test before reading a field, as plan_de_ocio_de_vecino does before it
		// takes the name.
		return Lugar < NumLugaresDeOcio ? &Lugares[Lugar] : nullptr;
	}

	// Maps a premises kind to its place and says whether there is one. Kinds 0 to 42 go through
	// lugar_de_ocio_de_tipo; from 43 on that lookup is not called and the place is 0. The bound
	// has to move together with the number of trades, or a new trade would yield no place.
	ActividadDeLocal actividad_de_local(uint8_t Tipo)
	{
		// The trades' own table: a premises kind past the 43 trades stands for nothing.
		const LugarDeOcio L = Tipo <= 42 ? lugar_de_ocio_de_tipo(Tipo) : 0;
		// Place 0 does double duty: it is the square in the place table, but here it means no
		// place at all. Kind 43 therefore returns place 0 with the flag false, and callers should
		// read the flag before using the place, or they would take such premises for the square.
		return {L, L != 0};
	}
}
