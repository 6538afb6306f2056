/*
 * Declares a character whose own members are all object references: a camera, input contexts and
 * actions, and four procedural meshes. The camera alone has a getter declared here.
 * MiembrosDelExplorador lists the same members as text rows in the same order, so adding, renaming
 * or retyping one means changing its row too.
 */
#pragma once
// The walking player character: its camera, its input actions and its hands.
#include "Framework/GameFramework.h"

class UCameraComponent;
class UInputAction;
class UInputMappingContext;
class UProceduralMeshComponent;

class AMulvoExplorador : public ACharacter
{
	MULVO_CLASS(AMulvoExplorador, ACharacter)
public:
	AMulvoExplorador();
	~AMulvoExplorador() override;

	UCameraComponent* GetCamara() const { return Camara; }

private:
	TObjectPtr<UCameraComponent> Camara = nullptr;
	TArray<TObjectPtr<UInputMappingContext>> Capas;
	// The matching rows come from a loop over these names as strings; an action left out of that
	// loop compiles but is absent from the reflected members.
	TObjectPtr<UInputAction> AccionMover = nullptr, AccionMirar = nullptr, AccionMirarMando = nullptr, AccionCorrerMando = nullptr,
		AccionAgacharse = nullptr, AccionAgacharseMando = nullptr, AccionOrientar = nullptr, AccionUsarMantener = nullptr,
		AccionSoltar = nullptr, AccionLanzar = nullptr, AccionColocar = nullptr, AccionRuedaRapida = nullptr, AccionPatada = nullptr;
	// An array, so its row is made with A and splits the single actions into two runs, here as in
	// the row list.
	TArray<TObjectPtr<UInputAction>> AccionesHueco;
	TObjectPtr<UInputAction> AccionNavArriba = nullptr, AccionNavDerecha = nullptr, AccionNavAbajo = nullptr, AccionNavIzquierda = nullptr,
		AccionSaltar = nullptr, AccionCorrer = nullptr, AccionAyuda = nullptr, AccionConfiguracion = nullptr, AccionMenuAcciones = nullptr,
		AccionDetalle = nullptr, AccionCerrar = nullptr, AccionSensibilidadMas = nullptr, AccionSensibilidadMenos = nullptr,
		AccionMundo1 = nullptr, AccionMundo2 = nullptr, AccionMundo3 = nullptr, AccionMundo4 = nullptr, AccionMundo5 = nullptr,
		AccionFundar = nullptr, AccionGuia = nullptr, AccionConfirmar = nullptr, AccionCambiarMano = nullptr, AccionLlave = nullptr,
		AccionFrenoMano = nullptr, AccionVistaCoche = nullptr, AccionApero = nullptr, AccionEnganche = nullptr, AccionPlaza = nullptr,
		AccionTimon = nullptr, AccionGases = nullptr, AccionCompensador = nullptr, AccionFlapsAbajo = nullptr, AccionFlapsArriba = nullptr,
		AccionTren = nullptr, AccionFrenos = nullptr, AccionFrenoAparcamiento = nullptr, AccionPilotoAutomatico = nullptr,
		AccionCamaraTren = nullptr, AccionMarchaAtras = nullptr, AccionCambio = nullptr, AccionPropiedades = nullptr, AccionFinca = nullptr,
		AccionTrabajo = nullptr, AccionCarta = nullptr, AccionBorrarRuta = nullptr, AccionEstado = nullptr, AccionMochila = nullptr,
		AccionRueda = nullptr, AccionAyuntamiento = nullptr;
	// These four share one row type, TObjectPtr to UProceduralMeshComponent, and close the list.
	TObjectPtr<UProceduralMeshComponent> ManoI = nullptr, ManoD = nullptr, CargaEnMano = nullptr, Herramienta = nullptr;
};
