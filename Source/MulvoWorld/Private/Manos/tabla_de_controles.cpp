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

	std::string TablaDeControles::NombreVisible(std::string_view Id) const
	{
		const ControlDeAccion* C = Buscar(Id);
		return std::string(C && !C->Definicion->Descripcion.empty() ? C->Definicion->Descripcion : Id);
	}

	bool TablaDeControles::Intercambiar(std::string_view Accion, const std::string& Tecla, std::string_view Otra, uint8 Hueco)
	{
		ControlDeAccion* A = Buscar(Accion);
		ControlDeAccion* B = Buscar(Otra);
		if (!A || !B || !A->Definicion->Reasignable || !B->Definicion->Reasignable || Hueco > 2) return false;
		B->Teclas[Hueco] = A->Teclas[Hueco];
		A->Teclas[Hueco] = Tecla;
		return true;
	}
}
