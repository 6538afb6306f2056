#pragma once
// The bodies of the farm plots and of the labours on them: the surface, the
// machine and its implement, and the people on the machine, spawned on first
// need, kept in the game mode's body lists and placed on the ground at their
// plot-frame poses every frame.
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/cuerpos_de_finca.h"
#include "Modelos/cuerpos.h"

#include <cstdint>

class AMulvoPrimeraEscenaGameMode;
class UWorld;
struct FTransform;

namespace mulvo::escena
{
	struct MaquinaDeLabor;
	struct Parcela;

	// The bodies only a labour that someone acts on shows, besides the plot's machine and implement.
	struct CuerposDeLabor
	{
		TWeakObjectPtr<AMulvoCuerpo> Tractor, Remolque, Tubo; // the harvest's trailer pair and the combine's unloading pipe
		std::uint8_t TuboConGrano = 0;                        // the pipe body was built with its grain stream
		TWeakObjectPtr<AMulvoCuerpo> Grano;                   // the grain in the trailer's box
		double GranoMostrado = -1.0;                          // the share of the box it was built for
		TWeakObjectPtr<AMulvoCuerpo> Conductor, Remolquero, Jugador; // the owner, the trailer's driver, the player's figure
	};

	// A pose in the plot frame: metres from the parcel's lower corner, heading in radians.
	struct PoseEnFinca
	{
		double X = 0, Y = 0, Rumbo = 0;
	};

	// What a labour's bodies show this frame: the machine's pose, the implement's working pose, whether
	// the implement works, and the speed its wheels or legs are animated at (cm/s).
	struct PosesDeLabor
	{
		PoseEnFinca Maquina, Trabajo;
		bool Trabajando = false;
		double Velocidad = 0;
	};

	// The body is there and not on its way out.
	bool cuerpo_vivo(const TWeakObjectPtr<AMulvoCuerpo>& C);
	// The body goes (when not on its way already), out of the list with it, and the reference is cleared.
	void destruir(TWeakObjectPtr<AMulvoCuerpo>& C, TArray<AMulvoCuerpo*>& Lista);
	// A body at the world origin built from the description; with Comun its rigid parts take the
	// common surface material. Null when it cannot be spawned.
	AMulvoCuerpo* crear_cuerpo_de_labor(UWorld* W, const DescripcionDeCuerpo& D, bool Comun);
	// The same, kept alive in the game mode's list of labour bodies.
	AMulvoCuerpo* crear_maquina_lejana(AMulvoPrimeraEscenaGameMode& Modo, const DescripcionDeCuerpo& D, bool Comun);
	// A person body of that seed and age, the real person asset tried first.
	AMulvoCuerpo* crear_persona_de_labor(UWorld* W, std::uint64_t Semilla, std::int32_t Edad);
	// Puts the body on the ground at the plot pose (Altura cm above it), shows it and turns its wheels
	// or swings its legs at Velocidad cm/s over Dt s; nothing for a null body.
	void colocar_cuerpo_de_labor(AMulvoPrimeraEscenaGameMode& Modo, const FTransform& Marco, const Parcela& P, AMulvoCuerpo* C, const PoseEnFinca& Pose,
	                             double Altura, double Velocidad, double Dt);
	// A person at a place of the machine body (cm forward, to the right and up from its origin), seated or standing.
	void poner_persona_en_plaza(AMulvoCuerpo* Persona, AMulvoCuerpo* Maquina, double Adelante, double Lado, double Altura, bool Sentado, double Dt);
	// The labour's bodies on the plot this frame: the machine, its implement and the people.
	void mostrar_cuerpos_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id, const FTransform& Marco, const PosesDeLabor& Poses, double Dt);
	void mostrar_personas_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id, double Dt);
	// Hides the machine, implement and driver of a finished labour.
	void ocultar_cuerpos_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id);
	// The bodies the labour holds go, and out of the list with them.
	void destruir_cuerpos_de_labor(MaquinaDeLabor& M, TArray<AMulvoCuerpo*>& Lista);
}
