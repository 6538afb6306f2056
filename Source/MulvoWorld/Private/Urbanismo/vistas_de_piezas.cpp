/*
 * Keeps a process-wide, mutex-guarded list of positions and directions for each piece type.
 */
#include "Urbanismo/vistas_de_piezas.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace mulvo::escena
{
	namespace
	{
		struct Registro
		{
			std::mutex Cerrojo; // cells may be built on worker threads
			std::array<std::vector<VistaDePieza>, TiposDePieza> Listas;
		};

		Registro& registro()
		{
			static Registro R;
			return R;
		}

		// Types past the end share the last list instead of indexing out of bounds.
		size_t lista(TipoDePieza Tipo) { return std::min<size_t>(Tipo, TiposDePieza - 1); }
	}

	void registrar_pieza(TipoDePieza Tipo, const geo::Vector3d& Posicion, const geo::Vector3d& Direccion)
	{
		Registro& R = registro();
		const std::lock_guard<std::mutex> Cierre(R.Cerrojo);
		std::vector<VistaDePieza>& L = R.Listas[lista(Tipo)];
		// Once a list is full, later pieces are dropped and the earliest stay.
		if (L.size() < VistasPorTipo) L.push_back({Posicion, Direccion});
	}

	std::vector<VistaDePieza> lista_de_piezas(TipoDePieza Tipo)
	{
		Registro& R = registro();
		const std::lock_guard<std::mutex> Cierre(R.Cerrojo);
		// The copy is made before the lock is released.
		return R.Listas[lista(Tipo)];
	}
}
