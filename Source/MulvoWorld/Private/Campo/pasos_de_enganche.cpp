#include "Campo/pasos_de_enganche.h"

namespace mulvo::escena
{
	void anadir_bajarse_del_tractor(std::vector<PasoDeEnganche>& Pasos) { Pasos.push_back({"bajarse del tractor", "subirse al tractor", 8.0, 0}); }
}
