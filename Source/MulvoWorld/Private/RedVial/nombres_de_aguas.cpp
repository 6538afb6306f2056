/*
 * Holds the fixed name lists for rivers and lakes.
 */
#include "RedVial/nombres_de_aguas.h"

namespace mulvo::escena
{
	// Const objects at namespace scope are private to their file by default; the extern
	// declarations in the included header are what let others link to these. The literals live for
	// the whole program, so the views stay valid.
	const std::array<std::string_view, 40> NombresDeRios = {"Tajuna", "Jarama", "Alberche", "Esla", "Cinca", "Jalon", "Tormes", "Huerva",
		"Arlanza", "Pisuerga", "Carrion", "Sil", "Navia", "Nalon", "Deva", "Nervion", "Arga", "Aragon", "Segre", "Noguera", "Turia", "Jucar",
		"Cabriel", "Segura", "Mundo", "Genil", "Darro", "Guadiato", "Zujar", "Alagon", "Tietar", "Cega", "Eresma", "Henares", "Lozoya",
		"Manzanares", "Guadarrama", "Valdeiglesias", "Oria", "Bidasoa"};

	const std::array<std::string_view, 24> NombresDeLagos = {"la Nava", "Fuente Seca", "los Juncos", "la Vega", "el Saladar", "las Canas",
		"Valdemora", "el Carrizal", "la Albufera", "Navalcan", "los Patos", "la Mancha", "el Hito", "Gallocanta", "Fuentepiedra", "la Pedrera",
		"el Prado", "Alcahozo", "Villafafila", "la Laguna", "Ruidera", "el Taray", "las Salinas", "la Nava Alta"};
}
