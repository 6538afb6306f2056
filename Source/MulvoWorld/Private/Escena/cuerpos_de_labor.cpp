/*
 * Shows farm work in the world by creating, placing, hiding and destroying the actors for
 * machines, implements, trailers and people. On each update mostrar_cuerpos_de_labor creates the
 * bodies it lacks, sets them on the ground from the given poses, and ends by having
 * mostrar_personas_de_labor seat the people on them. Weak handles are kept with the farm for the
 * machine and its implement, and with the labour for everything else, while the game mode's
 * MaquinasDeLabor lists the same actors. Hiding keeps an actor for later use; destroying must
 * clear both the list entry and the handle.
 */
#include "Escena/cuerpos_de_labor.h"

#include "Campo/cuerpos_de_maquina.h"
#include "Campo/cuerpos_en_el_campo.h"
#include "Campo/labores.h"
#include "Campo/plazas_de_maquina.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "RedVial/MulvoRedVial.h"
#include "Render/Material.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr double GradosPorRadian = 57.29577951308232;

		void ocultar(const TWeakObjectPtr<AMulvoCuerpo>& C)
		{
			if (cuerpo_vivo(C)) C->SetActorHiddenInGame(true);
		}

	}

	// A handle may still point at an actor whose destruction has begun, hence the second test.
	// Callers take a false result as the sign to build a new body.
	bool cuerpo_vivo(const TWeakObjectPtr<AMulvoCuerpo>& C) { return C.IsValid() && !C->IsPendingKill(); }

	void destruir(TWeakObjectPtr<AMulvoCuerpo>& C, TArray<AMulvoCuerpo*>& Lista)
	{
		if (AMulvoCuerpo* A = C.Get())
		{
			// Leaves the list before it is destroyed, so the list keeps no pointer to a dead
			// actor. The handle is reset even if nothing was left to destroy.
			Lista.Remove(A);
			if (!A->IsPendingKill()) A->Destroy();
		}
		C.Reset();
	}

	// Spawns at the world origin, so the caller must place the body, and also register it if it
	// has to be found later. Null comes back without a world or when the spawn fails.
	AMulvoCuerpo* crear_cuerpo_de_labor(UWorld* W, const DescripcionDeCuerpo& D, bool Comun)
	{
		if (!W) return nullptr;
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(0.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0), Siempre);
		if (!C) return nullptr;
		C->Construir(D, false, 0, 0, "labor");
		// Only parts with a fixed pivot take the shared surface material; parts that move keep the
		// one they were built with. The part's index doubles as its mesh index.
		if (Comun)
			for (size_t I = 0; I < D.Partes.size(); ++I)
				if (D.Partes[I].Pivote == PivoteFijo) C->PonerMaterialDeMalla(int32(I), material_de_superficie_comun());
		// no comment
		return C;
	}

	AMulvoCuerpo* crear_maquina_lejana(AMulvoPrimeraEscenaGameMode& Modo, const DescripcionDeCuerpo& D, bool Comun)
	{
		AMulvoCuerpo* C = crear_cuerpo_de_labor(Modo.GetWorld(), D, Comun);
		// Registers the new body with the game mode, whose list is the one destruir later removes
		// it from.
		if (C) Modo.MaquinasDeLabor.Add(C);
		return C;
	}

	// The person is not registered here; the caller adds it to the list.
	AMulvoCuerpo* crear_persona_de_labor(UWorld* W, std::uint64_t Semilla, std::int32_t Edad)
	{
		if (!W) return nullptr;
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(0.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0), Siempre);
		if (C) C->Construir(cuerpo_de_persona(Semilla), true, Semilla, Edad, {});
		return C;
	}

	void colocar_cuerpo_de_labor(AMulvoPrimeraEscenaGameMode& Modo, const FTransform& Marco, const Parcela& P, AMulvoCuerpo* C, const PoseEnFinca& Pose,
	                             double Altura, double Velocidad, double Dt)
	{
		if (!C) return;
		// The parcel corner is in millimetres and the pose in metres, both brought to centimetres:
		// X0 20000 and a pose X of 3.5 give 2000 + 350 = 2350 before the farm's frame is applied.
		FVector Donde = Marco.TransformPosition(FVector(0.1 * double(P.X0) + 100.0 * Pose.X, 0.1 * double(P.Y0) + 100.0 * Pose.Y, 0.0));
		// The height is looked up after the transform, because the ground is asked at the world
		// position. It replaces whatever Z the frame gave.
		Donde.Z = double(Modo.AlturaDelSuelo(Donde)) + Altura;
		C->SetActorLocationAndRotation(Donde, FRotator(0.0, Pose.Rumbo * GradosPorRadian + Marco.Rotator().Yaw, 0.0));
		// Placing a body also reveals it, so a caller that wants it hidden must hide it
		// afterwards.
		C->SetActorHiddenInGame(false);
		C->Animar(float(Dt), float(Velocidad), 1);
	}

	void poner_persona_en_plaza(AMulvoCuerpo* Persona, AMulvoCuerpo* Maquina, double Adelante, double Lado, double Altura, bool Sentado, double Dt)
	{
		if (!Persona || !Maquina) return;
		// Altura is lowered by 120 when seated and 165 when standing, so a standing place at 165
		// lands level with the machine's origin. The machine must already be in its position for
		// this frame, since its transform is read here.
		const FVector Donde = Maquina->GetActorTransform().TransformPosition(FVector(Adelante, Lado, Altura - (Sentado ? 120.0 : 165.0)));
		Persona->SetActorLocationAndRotation(Donde, Maquina->GetActorRotation());
		Persona->SetActorHiddenInGame(false);
		Persona->AnimarGesto(float(Dt), Sentado ? 3 : 0, 0.f, -1.f);
	}

	void mostrar_cuerpos_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id, const FTransform& Marco, const PosesDeLabor& Poses, double Dt)
	{
		EstadoDeLabores& E = Modo.EstadoDeLasLabores();
		FincaDeLabor* F = E.FincaConLabor(Id);
		if (!F || !Modo.GetWorld()) return;
		MaquinaDeLabor& L = E.LaborDeFinca(Id);
		const ModeloDeMaquina* M = maquina_de_tabla(F->Labor.Maquina);
		const ModeloDeApero* A = apero_de_tabla(F->Labor.Apero);
		// An unknown machine stops here, before any body or holder is created.
		if (!M) return;
		if (!F->Cuerpos) F->Cuerpos = std::make_shared<CuerposDeFinca>();
		if (!L.Cuerpos) L.Cuerpos = std::make_shared<CuerposDeLabor>();
		CuerposDeFinca& C = *F->Cuerpos;
		if (!cuerpo_vivo(C.Maquina)) C.Maquina = crear_maquina_lejana(Modo, cuerpo_de_maquina(*M), M->Clase != MaquinaYunta);
		// The creation below dereferences A on the strength of this test.
		const bool ConApero = lleva_cuerpo_de_apero(*M, A);
		if (ConApero && !cuerpo_vivo(C.Apero)) C.Apero = crear_maquina_lejana(Modo, cuerpo_de_apero(*A), true);
		colocar_cuerpo_de_labor(Modo, Marco, F->Parcela, C.Maquina.Get(), Poses.Maquina, 0.0, Poses.Velocidad, Dt);
		if (ConApero)
		{
			// A loose implement stands where it was left.
			const bool Suelto = L.AperoSuelto != 0;
			// A loose implement uses its stored place and heading and gets zero speed, so it does
			// not follow the machine or animate as if rolling.
			const PoseEnFinca Apero = Suelto ? PoseEnFinca{L.AperoSueltoEn[0], L.AperoSueltoEn[1], L.RumboAperoSuelto} : Poses.Trabajo;
			colocar_cuerpo_de_labor(Modo, Marco, F->Parcela, C.Apero.Get(), Apero, altura_del_apero(A, Poses.Trabajando, Suelto), Suelto ? 0.0 : Poses.Velocidad, Dt);
		}
		CuerposDeLabor& D = *L.Cuerpos;
		// The harvest's trailer behind its tractor, both away while it unloads at the threshing floor.
		if (L.ConRemolque && L.RemolquePresente)
		{
			const ModeloDeMaquina* Tractor = maquina_de_tabla(L.MaquinaRemolque);
			const ModeloDeApero* Remolque = apero_de_tabla(L.AperoRemolque);
			// Tractor and trailer are built as a pair. Any trailer left from before is destroyed
			// first, so that a new tractor does not leave a second trailer standing.
			if (!cuerpo_vivo(D.Tractor) && Tractor && Remolque)
			{
				D.Tractor = crear_maquina_lejana(Modo, cuerpo_de_maquina(*Tractor), true);
				destruir(D.Remolque, Modo.MaquinasDeLabor);
				D.Remolque = crear_maquina_lejana(Modo, cuerpo_de_apero(*Remolque), true);
			}
			const MovimientoDeMaquina& R = L.MovimientoRemolque;
			const PosturaDelEnganche T = R.PosturaDeTrabajo();
			const double V = R.VelocidadRueda * 100.0;
			colocar_cuerpo_de_labor(Modo, Marco, F->Parcela, D.Tractor.Get(), {R.X, R.Y, R.Rumbo}, 0.0, V, Dt);
			colocar_cuerpo_de_labor(Modo, Marco, F->Parcela, D.Remolque.Get(), {T.X, T.Y, T.Rumbo}, 0.0, V, Dt);
			// The grain it holds, built again when its level has moved by a twentieth.
			const double Parte = L.CapacidadRemolqueM3 > 0 ? std::clamp(L.CargaRemolque / L.CapacidadRemolqueM3, 0.0, 1.0) : 0.0;
			// The comparison is with the level last built, not the last frame's, so slow loading
			// still adds up: built at 0.40, a level of 0.43 keeps the body and 0.46 replaces it.
			if (Parte > 0.005 && Remolque && (!cuerpo_vivo(D.Grano) || std::abs(Parte - D.GranoMostrado) >= 0.05))
			{
				destruir(D.Grano, Modo.MaquinasDeLabor);
				D.Grano = crear_maquina_lejana(Modo, cuerpo_de_grano_en_el_remolque(*Remolque, Parte), true);
				D.GranoMostrado = Parte;
			}
			if (Parte > 0.005 && cuerpo_vivo(D.Grano)) colocar_cuerpo_de_labor(Modo, Marco, F->Parcela, D.Grano.Get(), {T.X, T.Y, T.Rumbo}, 0.0, 0.0, Dt);
			else ocultar(D.Grano);
			// Has to come after the placing above, which reveals each body again.
			if (L.HoraDeVuelta >= 0)
			{
				ocultar(D.Tractor);
				ocultar(D.Remolque);
				ocultar(D.Grano);
			}
		}
		// The combine's unloading pipe, swung out while open or unloading; built again when the grain starts or stops flowing.
		if (L.ConTolva && (L.TuboAbierto || L.Descargando))
		{
			// The flow of grain is part of the built shape, so a change in it needs a new body,
			// not just a new pose.
			if (!cuerpo_vivo(D.Tubo) || D.TuboConGrano != L.Descargando)
			{
				destruir(D.Tubo, Modo.MaquinasDeLabor);
				D.Tubo = crear_maquina_lejana(Modo, cuerpo_de_tubo_de_descarga(*M, L.Descargando != 0), true);
				D.TuboConGrano = L.Descargando;
			}
			if (cuerpo_vivo(D.Tubo) && cuerpo_vivo(C.Maquina))
			{
				D.Tubo->SetActorHiddenInGame(false);
				// The pipe takes the machine's whole transform, which is why the machine is placed
				// earlier in this function.
				D.Tubo->SetActorTransform(C.Maquina->GetActorTransform());
			}
		}
		else ocultar(D.Tubo);
		// People come last, because their places are worked out from where the machine, implement
		// and tractor now stand.
		mostrar_personas_de_labor(Modo, Id, Dt);
	}

	void mostrar_personas_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id, double Dt)
	{
		EstadoDeLabores& E = Modo.EstadoDeLasLabores();
		FincaDeLabor* F = E.FincaConLabor(Id);
		UWorld* W = Modo.GetWorld();
		const ModeloDeMaquina* M = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
		// The farm's holder must already exist, since the seats are read from its bodies; without
		// it nobody is shown.
		if (!F || !W || !M || !F->Cuerpos) return;
		const ModeloDeApero* A = apero_de_tabla(F->Labor.Apero);
		MaquinaDeLabor& L = E.LaborDeFinca(Id);
		if (!L.Cuerpos) L.Cuerpos = std::make_shared<CuerposDeLabor>();
		CuerposDeLabor& C = *L.Cuerpos;
		// Returns the living person or creates and registers one on first use. The result can be
		// null if the spawn fails, which poner_persona_en_plaza accepts.
		const auto persona = [&](TWeakObjectPtr<AMulvoCuerpo>& Cuerpo, std::uint64_t Semilla, std::int32_t Edad) {
			if (!cuerpo_vivo(Cuerpo))
				if (AMulvoCuerpo* Nuevo = crear_persona_de_labor(W, Semilla, Edad))
				{
					Modo.MaquinasDeLabor.Add(Nuevo);
					Cuerpo = Nuevo;
				}
			return Cuerpo.Get();
		};
		const auto en_la_plaza = [&](AMulvoCuerpo* Persona, const PuestoEnMaquina& P) {
			// A place on the implement falls back to the machine when the implement has no living
			// body.
			AMulvoCuerpo* Soporte = P.EnElApero && cuerpo_vivo(F->Cuerpos->Apero) ? F->Cuerpos->Apero.Get() : F->Cuerpos->Maquina.Get();
			poner_persona_en_plaza(Persona, Soporte, P.Adelante, P.Lado, P.Altura, P.Sentado != 0, Dt);
		};
		const bool DelJugador = Id == E.FincaDelJugador;

		// The owner drives, but for while the player sits at the wheel; then he rides beside him.
		const bool Conduce = !(DelJugador && !E.LlevaRemolque && E.PlazaDelJugador == PlazaConductor);
		// The owner gives up the wheel only on the player's own farm, with the player in the
		// driver's place and not driving the trailer. If the player takes the trailer's tractor,
		// the owner keeps driving the main machine.
		PuestoEnMaquina Dueno = plaza_de_maquina(*M, A, Conduce ? PlazaConductor : PlazaAcompanante);
		// Driving, he does the hitching steps on foot standing beside the hitch.
		const ProcedimientoDeEnganche& Pasos = L.Procedimiento;
		// Terminada is tested before the step is read, since Hechos would otherwise index past the
		// last step.
		if (Conduce && L.ManiobraDeEnganche && !Pasos.Terminada() && Pasos.Pasos[Pasos.Hechos].Manual)
		{
			// Metres become centimetres, less 60 to stand short of the hitch: an offset of 1.5
			// gives 90. Clearing EnElApero below makes the place count from the machine.
			Dueno.Adelante = float(100.0 * L.Movimiento.Enganche.DesplazamientoDeEnganche - 60.0);
			Dueno.Lado = 70.f;
			Dueno.Altura = 165.f;
			Dueno.Sentado = 0;
			Dueno.EnElApero = 0;
		}
		en_la_plaza(persona(C.Conductor, semilla_del_dueno(F->Parcela.Id), EdadDelDueno), Dueno);
		// The trailer's driver at the wheel of its tractor, unless the player drives it; away with it.
		const ModeloDeMaquina* Tractor = maquina_de_tabla(L.MaquinaRemolque);
		// Guards both the table row and the body, because en_el_tractor dereferences Tractor
		// without checking.
		const bool AlTractor = L.ConRemolque && Tractor && cuerpo_vivo(C.Tractor);
		const auto en_el_tractor = [&](AMulvoCuerpo* Persona) {
			const PuestoEnMaquina P = plaza_de_maquina(*Tractor, nullptr, PlazaConductor);
			poner_persona_en_plaza(Persona, C.Tractor.Get(), P.Adelante, P.Lado, P.Altura, P.Sentado != 0, Dt);
		};
		if (AlTractor && !(E.LlevaRemolque && DelJugador))
		{
			AMulvoCuerpo* Remolquero = persona(C.Remolquero, semilla_del_remolquero(F->Parcela.Id), EdadDelRemolquero);
			en_el_tractor(Remolquero);
			// Hidden after being seated, as seating him makes him visible.
			if (Remolquero && L.HoraDeVuelta >= 0) Remolquero->SetActorHiddenInGame(true);
		}
		else
			ocultar(C.Remolquero);
		// The player's own figure, seen from outside.
		if (!DelJugador || !E.VistaDeFuera || (E.LlevaRemolque && !AlTractor))
		{
			ocultar(C.Jugador);
			return;
		}
		AMulvoCuerpo* Jugador = persona(C.Jugador, SemillaDelJugador, EdadDelJugador);
		// Safe to dereference the tractor here: the test above has already returned if the player
		// leads the trailer and AlTractor is false.
		if (E.LlevaRemolque) en_el_tractor(Jugador);
		else en_la_plaza(Jugador, plaza_de_maquina(*M, A, E.PlazaDelJugador));
	}

	void ocultar_cuerpos_de_labor(AMulvoPrimeraEscenaGameMode& Modo, std::uint64_t Id)
	{
		EstadoDeLabores& E = Modo.EstadoDeLasLabores();
		// Looks up with find, so an unknown Id adds no empty entry. The hidden actors keep their
		// handles and reappear when they are next placed.
		const auto F = E.Fincas.find(Id);
		if (F != E.Fincas.end() && F->second.Cuerpos)
		{
			ocultar(F->second.Cuerpos->Maquina);
			ocultar(F->second.Cuerpos->Apero);
		}
		const auto L = E.Labores.find(Id);
		if (L != E.Labores.end() && L->second.Cuerpos) ocultar(L->second.Cuerpos->Conductor);
	}

	void destruir_cuerpos_de_labor(MaquinaDeLabor& M, TArray<AMulvoCuerpo*>& Lista)
	{
		if (!M.Cuerpos) return;
		CuerposDeLabor& C = *M.Cuerpos;
		// Covers the bodies held by the labour. The machine and implement belong to the farm's own
		// holder and outlast this call. Lista should be the list the bodies were registered in, or
		// their entries would stay behind.
		for (TWeakObjectPtr<AMulvoCuerpo>* Cuerpo : {&C.Tractor, &C.Remolque, &C.Grano, &C.Tubo, &C.Conductor, &C.Remolquero, &C.Jugador}) destruir(*Cuerpo, Lista);
	}
}
