// The towns around home made known at once, and the way to one of the company's towns.
#include "Empresas/formatos_de_numero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/textos_de_lineas.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>

int32 AMulvoPrimeraEscenaGameMode::DescubrirMunicipios(int32 Km)
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !AldeaDelJugador) return 0;
	int32 Nuevos = 0;
	// Nearest first, as the towns pass finds them.
	for (const Municipio& M : MunicipiosCerca(AldeaDelJugador->X, AldeaDelJugador->Y, std::max(Km, 1)))
	{
		if (C->MunicipioVisitado(M.ZonaX, M.ZonaY)) continue;
		C->LlegarAMunicipio(M.ZonaX, M.ZonaY, Dia, textos_de_lineas(descripcion_del_municipio(M, EstadoDe(M).Estado, mulvo::escena::texto_de_ano_del_paso)));
		++Nuevos;
	}
	return Nuevos;
}

bool AMulvoPrimeraEscenaGameMode::IrAPlazaDeEmpresa(int32 N)
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !C->GetPawn() || N <= 0) return false;
	// Town N of the company's surroundings: the N-th visit that still resolves to a town.
	uint64 Clave = 0;
	int32 K = 0;
	for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
		if (const Municipio* M = MunicipioEn(V.ZonaX, V.ZonaY); M && ++K == N)
		{
			Clave = clave_de_municipio(*M);
			break;
		}
	FMulvoGlobalCoord P;
	if (Clave == 0 || !PosicionDelJugador(P)) return false;
	const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
	for (size_t J = 0; J < Cerca.size(); ++J)
		if (clave_de_municipio(Cerca[J]) == Clave) return IrAMunicipio(int32(J), -150);
	return false;
}
