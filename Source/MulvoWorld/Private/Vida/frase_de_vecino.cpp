/*
 * Chooses what a villager says when spoken to. Some activities have a phrase of their own that
 * applies whatever the trade; for the rest the trade is looked up in a table, which offers one
 * phrase for being at work and another for any other moment. Trades missing from the table share a
 * general pair.
 */
#include "Vida/frase_de_vecino.h"

namespace mulvo::escena
{
	namespace
	{
		struct FraseDeOficio
		{
			std::string_view Oficio;
			uint8_t Trabajando; // the activity that counts as working
			std::string_view AlTrabajo, Otra;
		};

		// Rows are found by exact comparison with Vecino::Oficio, so a trade renamed where the
		// person is created silently falls back to the general phrases. A row repeats its text in
		// both columns when the activity makes no difference. The police count as working while
		// strolling, so at their post they use the second phrase.
		constexpr FraseDeOficio Frases[] = {
			{"sanitario", Trabajando, "Consulta de 8 a 3. Si es urgente, pase; si no, pida numero en el mostrador.",
			 "Vengo en el autobus desde la ciudad; aqui hacia falta un centro de salud."},
			{"policia", Paseando, "Ronda de la manana. Todo tranquilo por la plaza.", "Policia local. Si ha perdido algo o ve algo raro, digame."},
			{"bombero", Trabajando, "Guardia de doce horas. El camion esta listo y la torre es para las practicas.",
			 "Guardia de doce horas. El camion esta listo y la torre es para las practicas."},
			{"vendedor de coches", Trabajando,
			 "Tenemos utilitarios nuevos y buenas ocasiones. Se lo financiamos hasta en 60 meses, y el surtidor esta abierto para repostar.",
			 "Tenemos utilitarios nuevos y buenas ocasiones. Se lo financiamos hasta en 60 meses, y el surtidor esta abierto para repostar."},
			{"dependiente", Trabajando, "Bienvenido al centro comercial. Abrimos de 9:30 a 21:00, de lunes a sabado.",
			 "Bienvenido al centro comercial. Abrimos de 9:30 a 21:00, de lunes a sabado."},
			{"comercial", Trabajando,
			 "Buenos dias. Le enseno los pisos del bloque: senal del 10 %, dos plazos durante la obra y el resto el dia de la entrega. Tambien con hipoteca de la Caja.",
			 "Ahora estoy comiendo; a las cinco vuelvo a abrir la caseta."},
			{"turista", Trabajando, "Estamos de paso. Que pueblo tan tranquilo, y que bien se come.",
			 "Estamos de paso. Que pueblo tan tranquilo, y que bien se come."},
			{"trabaja fuera", Trabajando, "Trabajo en la ciudad: cojo el autobus de las ocho menos cuarto.",
			 "Trabajo en la ciudad: cojo el autobus de las ocho menos cuarto."},
			{"en casa", Trabajando, "Con la casa y los crios no paro en todo el dia.", "Con la casa y los crios no paro en todo el dia."},
			{"tendero", Trabajando, "Buenos dias. Hoy tengo pan del dia, fruta del huerto y pilas para la radio.", "A las cinco vuelvo a abrir la tienda."},
			{"obrero", Trabajando, "Estamos levantando la planta de arriba. Cuidado con la grua.", "El bocadillo sabe mejor a la sombra de la fuente."},
			{"mozo del almacen", Trabajando,
			 "En el almacen hay sacos de pienso y cemento. Si necesitas algo, lo bajo con la carretilla.",
			 "En el almacen hay sacos de pienso y cemento. Si necesitas algo, lo bajo con la carretilla."},
			{"hortelano", Trabajando, "Este ano los tomates vienen buenos. Las gallinas me picotean las lechugas.",
			 "Este ano los tomates vienen buenos. Las gallinas me picotean las lechugas."},
		};
		// Used for trades without a row: the first phrase while strolling, the second otherwise.
		constexpr FraseDeOficio Cualquiera = {"", Paseando, "A esta hora da gusto pasear. Antes esto era todo campo.",
		                                      "Aqui en la plaza nos enteramos de todo lo que pasa en el pueblo."};
	}

	// The views returned point to string literals, so they stay valid after V is gone.
	std::string_view frase_de_vecino(const Vecino& V, uint8_t A)
	{
		// Animals have a non-zero class and get an empty phrase.
		if (V.Clase != 0) return {};
		// These cases win over the trade: a shopkeeper out buying speaks as a customer. An
		// activity added here hides the table for everyone doing it.
		switch (A)
		{
		case Andando: return "Voy con prisa, que se me hace tarde. Luego hablamos.";
		case Comprando: return "Vengo a por el pan y cuatro cosas para la comida.";
		case EnCasa: return "Aqui en casa, recogiendo un poco. Pasa si quieres, que esta abierto.";
		case TirandoLaBasura: return "Bajo la basura antes de que pase el camion. Buenas noches.";
		case Jugando: return "Estamos jugando al escondite. Tu la llevas!";
		case DeMudanza: return "Estamos con la mudanza: a ver donde metemos todas estas cajas.";
		case EnLaConsulta: return "Vengo a que me miren la tension. Hay que ver que bien tener el medico tan cerca.";
		default: break;
		}
		// Starting from the general row means F is valid even when no trade matches. A builder
		// with Trabajando talks about the upper floor, and with Charlando or Descansando about the
		// sandwich.
		const FraseDeOficio* F = &Cualquiera;
		for (const FraseDeOficio& Fr : Frases)
			if (Fr.Oficio == V.Oficio)
			{
				F = &Fr;
				break;
			}
		return A == F->Trabajando ? F->AlTrabajo : F->Otra;
	}
}
