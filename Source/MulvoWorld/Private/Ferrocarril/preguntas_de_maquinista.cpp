/*
 * Holds the driver's exam questions and turns a drawn question into printable text. The table
 * stays private to this unit, and the two accessors check their indices before reading it.
 * texto_de_pregunta goes through them, so a bad index prints a question mark instead of reading
 * outside the table.
 */
#include "Ferrocarril/preguntas_de_maquinista.h"

namespace mulvo::escena::ferrovia
{
	namespace
	{
		struct Pregunta
		{
			const char* Enunciado;
			// The count of four is repeated in opcion_de_pregunta and in the loop of
			// texto_de_pregunta; change them together.
			const char* Opciones[4];
		};

		// The right answer comes first in each entry, and nothing else marks it, so keep that
		// order when editing. The number of entries must match PreguntasEscritas: more do not
		// compile, and fewer leave null strings that the accessors would turn into string views.
		constexpr Pregunta Preguntas[PreguntasEscritas] = {
			{"Que anuncia una senal avanzada en amarillo?",
				{"Que la senal siguiente puede estar en parada", "Via libre a la velocidad maxima", "Que hay que parar ante ella",
					"Que la linea esta cortada"}},
			{"Que debe hacer el maquinista ante una senal en rojo?",
				{"Parar el tren antes de la senal", "Pasarla despacio", "Tocar el silbato y seguir", "Seguir si no ve ningun tren"}},
			{"Para que sirve el sistema de frenado automatico de la via?",
				{"Para frenar el tren si no se respetan las senales", "Para abrir las puertas", "Para medir la tension de la catenaria",
					"Para avisar a los viajeros"}},
			{"Que indica un cartelon con un numero junto a la via?",
				{"La velocidad maxima desde ese punto", "Los kilometros que faltan hasta el final", "El numero de la via", "El numero del tren"}},
			{"Que hay que hacer al pasar una senal en anuncio de precaucion?",
				{"Reconocerla y reducir la velocidad", "Acelerar para ganar tiempo", "Nada", "Parar en el acto"}},
			{"Que es el freno de urgencia?",
				{"El frenado mas fuerte, para parar cuanto antes", "El freno de estacionamiento", "Un freno solo para las bajadas",
					"El freno de la locomotora sola"}},
			{"Cuando puede salir un tren de la estacion?",
				{"Con la senal de salida abierta y la orden de marcha", "En cuanto suben los viajeros",
					"A su hora aunque la senal este cerrada", "Cuando lo decide el revisor"}},
			{"Que indican los postes kilometricos de la linea?",
				{"El punto kilometrico de la via", "La altitud", "La velocidad maxima", "La distancia a la estacion siguiente"}},
			{"Que hay que hacer ante el cartel de silbar de un paso a nivel?",
				{"Tocar el silbato", "Frenar hasta parar", "Encender las luces de cola", "Nada"}},
			{"A que tension trabaja la catenaria de las lineas convencionales?",
				{"3000 voltios en continua", "220 voltios", "25 voltios", "380 voltios en alterna"}},
			{"Que comprueba el maquinista al tomar el tren?",
				{"Los frenos, las senales de cola y los papeles del tren", "Solo el combustible", "Solo las puertas", "Nada"}},
			{"Como se arranca un tren pesado en una rampa fuerte?",
				{"Soltando el freno poco a poco mientras se da traccion", "Con toda la traccion y el freno puesto", "Marcha atras",
					"Sin traccion"}},
			{"Que es el bloqueo automatico?",
				{"Un sistema que cierra las senales tras el paso de cada tren", "Un freno de la locomotora", "Un tipo de vagon",
					"Una estacion sin personal"}},
			{"Que indica la placa de parada del anden?",
				{"Donde debe quedar la cabeza del tren", "Donde suben las bicicletas", "La salida de emergencia", "La taquilla"}},
		};
	}

	std::string_view enunciado_de_pregunta(int64_t P) { return P >= 0 && P < PreguntasEscritas ? Preguntas[P].Enunciado : "?"; }

	std::string_view opcion_de_pregunta(int64_t P, int64_t O)
	{
		// Both indices are signed, so negative values need their own test.
		return P >= 0 && P < PreguntasEscritas && O >= 0 && O < 4 ? Preguntas[P].Opciones[O] : "?";
	}

	std::string texto_de_pregunta(const PreguntaDeExamen& P, int32_t K)
	{
		std::string T = std::to_string(K) + ". " + std::string(enunciado_de_pregunta(P.Pregunta));
		// Letters follow the printed order, and P.Opciones says which stored option each one
		// shows. For question 8 with the order 2, 0, 3, 1, a) is the tail lights, b) the whistle,
		// c) nothing and d) braking to a stop.
		for (int32_t I = 0; I < 4; ++I) T += std::string(" ") + char('a' + I) + ") " + std::string(opcion_de_pregunta(P.Pregunta, P.Opciones[I]));
		return T;
	}
}
