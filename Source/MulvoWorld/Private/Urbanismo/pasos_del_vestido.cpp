#include "Urbanismo/pasos_del_vestido.h"

namespace mulvo::escena
{
	void carriles_de_enlace(RedDeCelda&, const CeldaAVestir&) {}
	void peajes_de_autopista(RedDeCelda&, const CeldaAVestir&) {}
	void barreras_de_peaje(RedDeCelda&, const CeldaAVestir&) {}
	void vestir_areas_de_servicio(RedDeCelda&, const CeldaAVestir&) {}
	void bordes_de_via(RedDeCelda&, const CeldaAVestir&) {}
	void cunetas_en_desmonte(RedDeCelda&, const CeldaAVestir&) {}
	void obras_en_calzada(RedDeCelda&, const CeldaAVestir&) {}
	void senalizar_tramo(RedDeCelda&, const CeldaAVestir&, size_t) {}
}
