// A visit to the register counter of a town hall: in through the door when it is open,
// a number taken, the wait in a room under the ground, the clerk, and out again.
#include "Calendario/texto_de_fecha.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Escena/llamadas_del_modo.h"
#include "Escena/ventanilla_del_ayuntamiento.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/cruces_de_calles.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/simulacion_municipal.h"
#include "Render/LightComponent.h"
#include "Vida/interior_del_ayuntamiento.h"
#include "Vida/sitios_junto_a_la_entrada.h"

#include <cmath>

using mulvo::escena::llevar_al_jugador;
using mulvo::escena::Municipio;

namespace
{
	// Squared distance in plan, in square centimetres; height is ignored, so limits are compared
	// as squares.
	double Dist2(const FVector& A, double X, double Y) { return (A.X - X) * (A.X - X) + (A.Y - Y) * (A.Y - Y); }
}

// Needs a valid controller. The player goes back to the stored door before the room he stands in
// is destroyed.
void AMulvoPrimeraEscenaGameMode::SalirDelAyuntamiento(AMulvoPlayerController* C, APawn* Peon)
{
	llevar_al_jugador(Peon, C, SalaDelAyuntamiento().Puerta, -90.0);
	EnElAyuntamiento = false;
	Atendido() = false;
	if (SalaVista) SalaVista->Destroy();
	SalaVista = nullptr;
	for (APointLight* L : LucesDeSala)
		if (L) L->Destroy();
	LucesDeSala.Reset();
	// AlternarPanel toggles, so it is called only when the panel is open; otherwise leaving would
	// open it.
	if (C->PanelDelAyuntamiento()) C->AlternarPanel();
	C->Avisar("Sales a la plaza");
}

// True means the visit used up the action, even if only with a notice; false leaves it to others.
// One call enters, and later calls inside leave, point the way or reach the counter, depending on
// where the player stands. The wait and its outcome are settled on entry and kept in members until
// then.
bool AMulvoPrimeraEscenaGameMode::VentanillaDelAyuntamiento(AMulvoPlayerController* C)
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!W || !Peon || EnCocheDeLinea(C)) return false;
	const FVector L = Peon->GetActorLocation();
	if (EnElAyuntamiento)
	{
		const FMulvoSalaDelAyuntamiento& S = SalaDelAyuntamiento();
		// Within 2.5 m of the entrance the player leaves. This comes before the counter test, so
		// the way out works at every stage of the visit.
		if (Dist2(L, S.Entrada.X, S.Entrada.Y) < 62500.0)
		{
			SalirDelAyuntamiento(C, Peon);
			return true;
		}
		// Farther than 3 m from the counter, the visit does not advance and the player only gets
		// directions.
		if (Dist2(L, S.Mostrador.X, S.Mostrador.Y) >= 90000.0)
		{
			C->Avisar(Atendido() ? FString("Ya te han atendido: el mostrador, al fondo; la salida, detras")
			                                 : FString::Printf("Esperas tu turno (unos %d min): ve al mostrador", MinutosDeEspera));
			return true;
		}
		if (!VentanillaCerrada)
		{
			// Already served: the panel is reopened if it was closed, without moving the clock
			// again.
			if (Atendido())
			{
				if (!C->PanelDelAyuntamiento()) C->AlternarPanel();
				return true;
			}
			// The clock jumps by the wait only here, on reaching the counter. Either Atendido or
			// VentanillaCerrada is set right after, and both keep a later call from adding the
			// wait twice.
			PonerHora(HoraDelDia + double(MinutosDeEspera) / 60.0);
			if (!SinTurnoAntesDelCierre)
			{
				Atendido() = true;
				C->Avisar(FString::Printf("Te atiende %s, tras %d min de espera", *NombreDelFuncionario, MinutosDeEspera));
				if (!C->PanelDelAyuntamiento()) C->AlternarPanel();
				return true;
			}
			VentanillaCerrada = true;
		}
		C->Avisar("Cierran la ventanilla sin llegar a tu numero: vuelve otro dia, mejor temprano y no en lunes");
		return true;
	}

	// The town hall at the player's feet.
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(L, Origen);
	std::optional<Municipio> T;
	PuntoPlano Sitio;
	for (const Municipio& M : MunicipiosCerca(P.XMm, P.YMm, 6))
	{
		const SimulacionMunicipal& S = EstadoDe(M);
		const std::optional<PuntoPlano> A = sitio_del_ayuntamiento(M, S.Plan, S.Estado);
		// Within 6 m of the town hall's site, in millimetres. The first match in the list wins,
		// not the nearest.
		if (A && std::hypot(A->X - double(P.XMm), A->Y - double(P.YMm)) <= 6000.0)
		{
			// Copied, because T is used long after the loop over the list has ended.
			T = M;
			Sitio = *A;
			break;
		}
	}
	if (!T) return false;
	const double Poblacion = EstadoDe(*T).Estado.Poblacion;
	const int32 Mes = MesDelCalendario(), Semana = mulvo::escena::dia_de_la_semana(Dia), Minuto = int32(std::trunc(HoraDelDia * 60.0));
	const HorarioDeVentanilla H = horario_del_ayuntamiento(Poblacion, Mes, Dia);
	if (!ayuntamiento_abierto(H, Semana, Minuto))
	{
		C->Avisar(FString::Printf("El ayuntamiento de %s esta cerrado (es %s, las %02d:%02d): atiende %s", T->Nombre.c_str(), std::string(mulvo::escena::nombre_del_dia_de_la_semana(Dia)).c_str(), Minuto / 60, Minuto % 60,
			texto_de_dias_y_horas(H).c_str()));
		return true;
	}
	const uint64 Clave = clave_de_municipio(*T);
	const int32 Ventanillas = ventanillas_del_ayuntamiento(Poblacion, Mes);
	const uint64 K = azar_de_la_espera(Clave, Dia, Minuto);
	const bool bTarde = Semana == 3 && H.abre_jueves >= 0 && Minuto >= H.abre_jueves;
	// Minutes to the end of the current session: on a Thursday at 17:00 with evening opening, 1110
	// - 1020 = 90. The opening check above keeps it at 1 or more.
	const int32 Quedan = (bTarde ? H.cierra_jueves : H.cierra) - Minuto;
	MinutosDeEspera = espera_en_la_ventanilla(Poblacion, Mes, Semana, Minuto, Quedan, K);
	VentanillaCerrada = false;
	// The wait is capped at Quedan, so reaching it means the turn does not come before closing.
	SinTurnoAntesDelCierre = MinutosDeEspera >= Quedan;
	// The draw that varies the wait also picks the counter, and the name depends on town and
	// counter alone: the same counter keeps the same clerk.
	NombreDelFuncionario = FString(nombre_de_persona(Clave, int32(K % uint64(std::max(Ventanillas, 1)))));

	// The room, 30 m under the door.
	const InteriorDelAyuntamiento I = interior_del_ayuntamiento(Ventanillas, Clave);
	const double Gx = Sitio.X, Gy = Sitio.Y;
	FVector Puerta((Gx - double(Origen.XMm)) * 0.1, (Gy - double(Origen.YMm)) * 0.1, 0.0);
	// Kept 120 cm above the ground, as the spot the player returns to; the room's height takes
	// those 120 cm off again.
	Puerta.Z = AlturaDelTerreno(Gx, Gy) + 120.0;
	const FVector Sala(Puerta.X, Puerta.Y, Puerta.Z - 120.0 - 3000.0);
	if (!SalaVista)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		SalaVista = W->SpawnActor<AMulvoMunicipio>(Sala, FRotator(), Siempre);
	}
	if (SalaVista)
	{
		// Needed when an actor from before is reused, since it may stand under another town hall.
		SalaVista->SetActorLocation(Sala);
		SalaVista->CercaSinCocinadoAsincrono();
		MallaMunicipio Montaje;
		Montaje.Cerca = I.Malla;
		// The room is built before the player is moved down, where its mesh is what he stands on.
		SalaVista->Construir(Montaje);
	}
	for (const double Dx : {-500.0, 0.0, 500.0})
		if (APointLight* Luz = W->SpawnActor<APointLight>(Sala + FVector(Dx, 0.0, 360.0), FRotator()))
		{
			UPointLightComponent* Componente = Luz->PointLightComponent;
			Componente->SetMobility(EComponentMobility::Movable);
			Componente->SetIntensityUnits(ELightUnits::Lumens);
			Componente->SetIntensity(6000.f);
			Componente->SetAttenuationRadius(1400.f);
			Componente->SetLightColor(FLinearColor(1.0f, 0.95f, 0.85f), true);
			Componente->SetCastShadows(false);
			Componente->bLuzPropia = true;
			// Listed so that leaving can destroy them.
			LucesDeSala.Add(Luz);
		}
	SalaDelAyuntamiento() = FMulvoSalaDelAyuntamiento{Sala, Sala + FVector(I.Espera[0], I.Espera[1], I.Espera[2]), Sala + FVector(I.Ventanilla[0], I.Ventanilla[1], 0.0), Puerta};
	// Placed 90 cm in from the entrance, facing the room. That is inside the 2.5 m exit radius, so
	// calling again without walking on leads straight back out.
	llevar_al_jugador(Peon, C, FVector(SalaDelAyuntamiento().Entrada.X, SalaDelAyuntamiento().Entrada.Y + 90.0, Sala.Z + 120.0), 90.0);
	EnElAyuntamiento = true;
	Atendido() = false;
	MunicipioDelAyuntamiento = Bloque{T->ZonaX, T->ZonaY};
	// Half the people served in the wait, rounded to even first.
	const int32 Delante = int32(std::nearbyint(double(MinutosDeEspera) * double(Ventanillas) * 2.0 / 7.0 + 0.5)) / 2;
	// For 14 minutes and three counters Delante is 6: 12.5 rounds to the even 12, then is halved.
	if (SinTurnoAntesDelCierre)
		C->Avisar(FString::Printf("Entras en el ayuntamiento de %s y coges numero: %d delante; a este paso no te atienden antes del cierre", T->Nombre.c_str(), Delante));
	else
		C->Avisar(FString::Printf("Entras en el ayuntamiento de %s y coges numero: %d delante (unos %d min)", T->Nombre.c_str(), Delante, MinutosDeEspera));
	return true;
}
