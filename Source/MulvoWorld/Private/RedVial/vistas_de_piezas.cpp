/*
 * Keeps, for each piece type, a short shared list of where pieces stand and which way they face.
 * Pieces go straight into the locked registry, or, inside aplazar_piezas, into the caller's list,
 * which registrar_piezas can enter later and retirar_piezas can take out again.
 */
#include "RedVial/vistas_de_piezas.h"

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

		// A type past the end shares the last list, so the index stays within the array.
		size_t lista(TipoDePieza Tipo) { return std::min<size_t>(Tipo, TiposDePieza - 1); }

		thread_local std::vector<PiezaAplazada>* Aplazadas = nullptr;
	}

	void registrar_pieza(TipoDePieza Tipo, const geo::Vector3d& Posicion, const geo::Vector3d& Direccion)
	{
		// The redirection belongs to this thread alone, so no lock is needed here.
		if (Aplazadas)
		{
			Aplazadas->push_back({Tipo, {Posicion, Direccion}});
			return;
		}
		Registro& R = registro();
		const std::lock_guard<std::mutex> Cierre(R.Cerrojo);
		std::vector<VistaDePieza>& L = R.Listas[lista(Tipo)];
		// Once a list is full, later pieces are dropped silently.
		if (L.size() < VistasPorTipo) L.push_back({Posicion, Direccion});
	}

	void retirar_piezas(const std::vector<PiezaAplazada>& Piezas)
	{
		Registro& R = registro();
		const std::lock_guard<std::mutex> Cierre(R.Cerrojo);
		for (const PiezaAplazada& P : Piezas)
		{
			std::vector<VistaDePieza>& L = R.Listas[lista(P.Tipo)];
			// Exact comparison works on the stored doubles; one entry goes per piece given, so
			// duplicates survive.
			const auto It = std::find_if(L.begin(), L.end(), [&](const VistaDePieza& V) {
				return V.Posicion.X == P.Vista.Posicion.X && V.Posicion.Y == P.Vista.Posicion.Y && V.Posicion.Z == P.Vista.Posicion.Z &&
				       V.Direccion.X == P.Vista.Direccion.X && V.Direccion.Y == P.Vista.Direccion.Y && V.Direccion.Z == P.Vista.Direccion.Z;
			});
			if (It != L.end()) L.erase(It);
		}
	}

	std::vector<VistaDePieza> lista_de_piezas(TipoDePieza Tipo)
	{
		Registro& R = registro();
		const std::lock_guard<std::mutex> Cierre(R.Cerrojo);
		return R.Listas[lista(Tipo)];
	}

	void aplazar_piezas(std::vector<PiezaAplazada>& Salida, const std::function<void()>& Trabajo)
	{
		struct FRestaurar
		{
			std::vector<PiezaAplazada>* Antes;
			// Runs even if Trabajo throws, and puts an outer redirection back when calls are
			// nested.
			~FRestaurar() { Aplazadas = Antes; }
		} Restaurar{Aplazadas};
		Aplazadas = &Salida;
		Trabajo();
	}

	void registrar_piezas(const std::vector<PiezaAplazada>& Piezas)
	{
		for (const PiezaAplazada& P : Piezas) registrar_pieza(P.Tipo, P.Vista.Posicion, P.Vista.Direccion);
	}
}
