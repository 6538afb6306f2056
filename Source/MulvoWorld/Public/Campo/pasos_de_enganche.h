#pragma once
// The steps of hitching an implement to a tractor, as the player is shown them:
// what is done, what undoes it, how long it takes and whether it is done on foot.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct PasoDeEnganche
	{
		std::string_view Texto;    // views of constant texts: the list owns no copies
		std::string_view Deshacer;
		double Segundos = 0.0;
		int32_t APie = 0;          // 1 standing at the hitch, 0 from the driver's seat
	};

	// Getting off the tractor (undone by getting back on), 8 s, from the seat: appended each time
	// the driver has to leave the cab to couple the implement.
	void anadir_bajarse_del_tractor(std::vector<PasoDeEnganche>& Pasos);
}
