#include "Manos/tabla_de_controles.h"

namespace mulvo::escena
{
	std::vector<ControlDeAccion> controles_por_defecto()
	{
		std::vector<ControlDeAccion> Filas;
		Filas.reserve(definiciones_de_acciones().size());
		for (const DefinicionDeAccion& D : definiciones_de_acciones())
			Filas.push_back({&D, {std::string(D.TeclaPrincipal), std::string(D.TeclaAlternativa), std::string(D.TeclaDelMando)}, D.AlternarConTeclado,
			                 D.AlternarConMando});
		return Filas;
	}

	const ControlDeAccion* TablaDeControles::Buscar(std::string_view Id) const
	{
		for (const ControlDeAccion& C : Acciones)
			if (C.Definicion && C.Definicion->Id == Id) return &C;
		return nullptr;
	}

	ControlDeAccion* TablaDeControles::Buscar(std::string_view Id)
	{
		return const_cast<ControlDeAccion*>(static_cast<const TablaDeControles&>(*this).Buscar(Id));
	}
}
