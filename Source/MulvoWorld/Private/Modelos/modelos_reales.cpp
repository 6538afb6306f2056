/*
 * Fills a constant table whose rows pair two names with a number, here -90, 0 or 90, sorted by the
 * first name.
 */
#include "Modelos/modelos_reales.h"

namespace mulvo::escena
{
	// Adding a row needs a larger NumModelosReales; too large a bound would leave empty rows at
	// the end.
	const ModeloReal CatalogoDeModelosReales[NumModelosReales] = {
		{"Armario", "armario_pintado", 90},
		{"ArmarioElectrico", "armario_electrico", -90},
		{"Banco", "banco_calle", -90},
		{"BarreraObra", "barrera_hormigon", 90},
		{"Barril", "barril_obra", 0},
		{"CajaObra", "caja_obra", 0},
		{"Cama", "cama_divan", 0},
		{"Carretilla", "carretilla", 0},
		{"Farola", "farola_hierro", 0},
		{"Hidrante", "hidrante", 0},
		{"Mesa", "mesa_madera", 0},
		{"Papelera", "papelera_metal", 0},
		{"Silla", "silla_pintada", 0},
		{"Sofa", "sofa_tela", 90},
		{"TapaAlcantarilla", "tapa_alcantarilla", 0},
	};
}
