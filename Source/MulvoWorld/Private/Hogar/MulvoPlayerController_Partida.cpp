#include "Actores/MulvoCasa.h"
#include "Explorador/MulvoExplorador.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Campo/labores.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/nombres_de_partida.h"
#include "Misc/Guid.h"
#include "Celdas/modelo_de_escena.h"
#include "Platform/Time.h"
#include "Geo/aritmetica.h"
#include "Vida/curso.h"

#include <algorithm>
#include <limits>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// A fresh course seed: a new GUID folded with the performance counter.
	uint64 SemillaDeCursoNueva()
	{
		const FGuid G = FGuid::NewGuid();
		const uint64 X = ((uint64(G.A) << 32) | G.B) ^ ((uint64(G.C) << 32) | G.D) ^ FPlatformTime::Cycles64();
		return mulvo::escena::splitmix64(X);
	}
}

void AMulvoPlayerController::NuevaPartida(uint8 Modo, int32 Familia)
{
	ModoElegido = Modo;
	FamiliaElegida = Familia;
	SemillaNueva = uint64(FDateTime::Now().GetTicks()) ^ 0x1996;
	RetirarCoche();
	Vida = VidaDelJugador();
	Vida.Modo = ModoElegido;
	Vida.Semilla = SemillaNueva;
	Vida.DatosDelCurso.semilla = SemillaDeCursoNueva();
	Vida.DatosDelCurso.segundo = 0;
	Vida.RehacerElDia = true;
	Vida.Familia = FamiliaElegida;
	Vida.SembrarAtributos();
	VaciarRegistrosDelJugador();
	// The day numbers start again: the last meal and the day steps' markers belong to the old game.
	UltimaComida = -1;
	RelojDeNecesidades = -1.0;
	DiaDelPiso = -1;
	NombreDelMundo = !NombreTecleado.IsEmpty() ? NombreTecleado : NombreLibre("Mi mundo");
	PrimerFotogramaHecho = false;
	NombreTecleado.Empty();
	RanuraActual.Empty();
	GuardadaAlguna = false;
	SegundosDesdeGuardado = SegundosJugados = 0;
	PartidaEmpezada = false;
	NivelDelMenu = EMulvoMenuNivel::Principal;
	ConfirmacionPendiente = 0;
	DiaGuardado = 0;
	RetiradosCargados.Reset();
	MenuAbierto = false;
	TarjetaCerrada = false;
	bCampamento = true;
	TarjetaDeInicio = true;
	TiempoDeTarjeta = 0.f;
	PaginaDeInternet = 0;
	// A new game has booked no day yet, nor left a labour unfinished.
	if (AMulvoPrimeraEscenaGameMode* M = ModoDe(this))
	{
		M->Contados = mulvo::escena::DiasContados();
		if (M->LaborEnCurso) M->LaborEnCurso->SinAcabar.clear();
	}
	PrepararElMundo();
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (const mulvo::escena::Curso* C = Curso())
	{
		Vida.Dinero = C->Dinero;
		PosicionGuardada = FMulvoGlobalCoord(C->X, C->Y, C->Z);
	}
	if (GM && GM->Escena)
	{
		const mulvo::escena::PuntoConRumbo& I = GM->Escena->Inicio;
		ColocarEnPosicion(FMulvoGlobalCoord(I.X, I.Y, I.Z));
		if (const mulvo::escena::Curso* C = Curso()) SetControlRotation(FRotator(0.0, C->Rumbo / 100.0, 0.0));
	}
	// The cursor flag is raised so that the update below re-applies the game-only input.
	bShowMouseCursor = true;
	ActualizarCursor();
	ResetIgnoreMoveInput();
	if (UWorld* W = GetWorld()) W->SetPause(false);
	GuardarPartidaLocal();
}

void AMulvoPlayerController::PedirNombreDeMundoNuevo(uint8 Modo, int32 Familia)
{
	ModoPedido = Modo;
	FamiliaPedida = Familia;
	NombrePropuesto = NombreLibre("Mi mundo");
	PeticionDeNombre = 1;
}

void AMulvoPlayerController::AlEscribirNombre(const FString& Tecleado)
{
	const uint8 Peticion = PeticionDeNombre;
	PeticionDeNombre = 0;
	if (Peticion == 1)
	{
		NombreDelMundoNuevo() = NombreDeMundo(Tecleado);
		NuevaPartida(ModoPedido, FamiliaPedida);
	}
	else if (Peticion == 2) GuardarComoNueva(NombreDeMundo(Tecleado));
}

void AMulvoPlayerController::CambiarSemillaDelCurso(uint64 Semilla)
{
	Vida.RehacerElDia = true;
	Vida.DatosDelCurso.semilla = Semilla;
	TomarDatosDelCurso();
}

void AMulvoPlayerController::TomarDatosDelCurso()
{
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this))
	{
		GM->RegistroDelCurso = Vida.DatosDelCurso;
		GM->SemillaDelCurso = Vida.DatosDelCurso.semilla;
	}
}

void AMulvoPlayerController::PrepararElMundo()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	TomarDatosDelCurso();
	GM->EmpezarCurso(ModoElegido, SemillaNueva, FamiliaElegida);
	GM->PrepararElDia(SemillaNueva, DiaGuardado, RetiradosCargados);
	ColocarBultos();
	// The world objects of guide steps already done follow the world objects.
}

void AMulvoPlayerController::ColocarEnPosicion(const FMulvoGlobalCoord& Posicion)
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	APawn* Peon = GetPawn<APawn>();
	if (!GM || !Peon) return;
	// A premises room open now belongs to the game being left: it goes first, without a move or a notice.
	if (GM->EnElLocal) GM->SalirDelLocal(nullptr);
	GM->ActualizarCeldasAlrededor(Posicion, 0, 0, nullptr);
	// Inside the house the player stands on its floor.
	FVector Sitio = Posicion.AVectorLocal(GM->Origen);
	if (GM->Casa) Sitio = GM->Casa->SobreElSuelo(Sitio, AMulvoPrimeraEscenaGameMode::MitadDeAlturaDe(Peon));
	Peon->SetActorLocation(Sitio);
	if (AMulvoExplorador* E = Cast<AMulvoExplorador>(Peon))
	{
		const double Z = E->GetActorLocation().Z;
		E->UltimaAltura = Z;
		E->AlturaDeInicioDeCaida = Z;
	}
}

void AMulvoPlayerController::DarDinero(int64 Cantidad)
{
	// Saturated at the int32 limits: the pocket money never wraps round.
	Vida.Dinero = mulvo::escena::dinero_sumado(Vida.Dinero, Cantidad);
	Avisar(FString::Printf("Ahora tienes %s", *DineroDeHoy(Vida.Dinero)));
	GuardarPartidaLocal();
}
