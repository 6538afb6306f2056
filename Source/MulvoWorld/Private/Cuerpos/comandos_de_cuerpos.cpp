/*
 * Spawns people and vehicles in front of the player for inspection, and moves the player to bodies
 * already in the world. The spawning commands read the player's view, drop the chosen place to the
 * ground with a trace, spawn an AMulvoCuerpo there and build it from a description. They remember
 * their bodies through weak pointers in one process-wide state, which lets a later command replace
 * or remove them. A repeating timer animates the manikins until "quitar" clears both. The looking
 * commands sort candidates by distance and take the Nth; for a vehicle, the choice goes into a
 * shared state that a timer keeps following.
 */
#include "Cuerpos/comandos_de_cuerpos.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Explorador/MulvoExplorador.h"
#include "Cuerpos/seguir_vehiculo.h"
#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Modelos/gestos_de_persona.h"
#include "Modelos/vehiculos.h"
#include "Physics/Collision.h"
#include "Render/CameraComponent.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

using namespace mulvo::escena;

namespace
{
	struct Maniqui
	{
		// Weak, since the actor can be destroyed from elsewhere. The entry then stays in the list:
		// animation skips it, but it still counts when the next manikin's place is worked out.
		TWeakObjectPtr<AMulvoCuerpo> Cuerpo;
		GestoDePersona Gesto = GestoQuieto;
		// The second of the gesture asked for, or -1 when none was given.
		float Tiempo = -1.f;
		float Velocidad = 1.3f;
		// Set by the "hueso:" form; each tick then reapplies Postura and ignores the gesture, time
		// and speed.
		bool bCongelado = false;
		PosturaDePersona Postura;
	};
	struct EstadoDeCuerpos
	{
		std::vector<Maniqui> Maniquies;
		FTimerHandle Temporizador;
		TWeakObjectPtr<AMulvoCuerpo> Vehiculo;
		std::vector<TWeakObjectPtr<AMulvoCuerpo>> Fila;
	};
	EstadoDeCuerpos& Estado()
	{
		// Built on first use and kept until the program ends, so it outlives any one world.
		static EstadoDeCuerpos E;
		return E;
	}
	// The bodies acting before the camera, process-wide.
	std::vector<Maniqui>& lista_de_maniquies() { return Estado().Maniquies; }
	// Nearest first from a point (bodies compared by their squared distance).
	struct mas_cerca_que
	{
		FVector Yo;
		bool operator()(const AMulvoCuerpo* A, const AMulvoCuerpo* B) const
		{
			return FVector::DistSquared(A->GetActorLocation(), Yo) < FVector::DistSquared(B->GetActorLocation(), Yo);
		}
	};

	// The player's controller and pawn, with the view's yaw turned into forward and right.
	struct Vista
	{
		APlayerController* PC = nullptr;
		APawn* Peon = nullptr;
		double Yaw = 0;
		FVector Delante, Derecha;
	};
	// On false, only the controller and pawn fields have been written, so callers must leave
	// before using the directions. A null world is accepted. Only yaw is used, so looking up or
	// down does not tilt where things are placed.
	bool LeerVista(UWorld* Mundo, Vista& V)
	{
		V.PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
		V.Peon = V.PC ? V.PC->GetPawn() : nullptr;
		if (!V.Peon) return false;
		V.Yaw = V.PC->GetControlRotation().Yaw;
		V.Delante = FRotator(0, V.Yaw, 0).RotateVector(FVector(1, 0, 0));
		V.Derecha = FRotator(0, V.Yaw + 90.0, 0).RotateVector(FVector(1, 0, 0));
		return true;
	}

	// Traces straight down from Arriba above P to Abajo below it, ignoring the player's pawn. If
	// nothing is hit, P comes back unchanged, so a body can end up at the original height.
	FVector AlSuelo(UWorld* Mundo, const APawn* Peon, FVector P, double Arriba, double Abajo)
	{
		FHitResult H;
		FCollisionQueryParams Q(FName("CuerpoAlSuelo"), true, Peon);
		if (Mundo->LineTraceSingleByChannel(H, P + FVector(0, 0, Arriba), P - FVector(0, 0, Abajo), ECollisionChannel::Visibility, Q)) P = H.ImpactPoint;
		return P;
	}

	std::string Minusculas(const FString& S)
	{
		std::string R(S.Utf8());
		// The cast matters: tolower on a negative char, such as a byte of an accented UTF-8
		// letter, is undefined.
		for (char& C : R) C = char(std::tolower(static_cast<unsigned char>(C)));
		return R;
	}

	// The point the player sees from: the walker's camera if it has one, otherwise the pawn's
	// location raised by its eye height.
	FVector LugarDeCamara(const Vista& V)
	{
		if (const AMulvoExplorador* E = Cast<AMulvoExplorador>(static_cast<UObject*>(V.Peon)))
			if (E->GetCamara()) return E->GetCamara()->GetComponentLocation();
		return V.Peon->GetActorLocation() + FVector(0, 0, V.Peon->BaseEyeHeight);
	}

	// Resetting the pointer after destruction makes a second call harmless, and one whose actor is
	// already gone is just cleared.
	void Destruir(TWeakObjectPtr<AMulvoCuerpo>& C)
	{
		if (AMulvoCuerpo* B = C.Get()) B->Destroy();
		C.Reset();
	}
}

namespace mulvo::escena
{
	// Reads "hueso:joint:a:b:c", so "hueso:3:45:0:10" turns joint 3 by 45, 0 and 10. The joint and
	// the first angle must be present as pieces; anything else returns nullopt, which lets the
	// caller try the text as a gesture name.
	std::optional<HuesoDeManiqui> leer_hueso(std::string_view Texto)
	{
		std::vector<std::string> Piezas;
		// The bound includes size() so that a trailing colon still yields an empty last piece:
		// "hueso:3:" splits into three.
		for (size_t I = 0, J; I <= Texto.size(); I = J + 1)
		{
			J = Texto.find(':', I);
			if (J == std::string_view::npos) J = Texto.size();
			Piezas.emplace_back(Texto.substr(I, J - I));
		}
		if (Piezas.size() < 3 || Piezas[0] != "hueso") return std::nullopt;
		// Wraps one piece as an argument list so that the console readers parse the number; a
		// missing piece becomes an empty argument.
		const auto Numero = [&](size_t I) {
			TArray<FString> Uno;
			Uno.Add(FString(I < Piezas.size() ? Piezas[I] : std::string()));
			return Uno;
		};
		HuesoDeManiqui H;
		// The result indexes Articulaciones in the Maniqui command, so it is forced into 0 to 18;
		// 25 becomes 18.
		H.Articulacion = std::clamp(mulvo::consola::ArgEntero(Numero(1), 0, 0), 0, 18);
		H.Angulos = {float(mulvo::consola::ArgReal(Numero(2), 0, 0.0)), float(mulvo::consola::ArgReal(Numero(3), 0, 0.0)),
		             float(mulvo::consola::ArgReal(Numero(4), 0, 0.0))};
		return H;
	}

	std::vector<const ModeloDeCoche*> modelos_de_la_fila(int32 Ano)
	{
		std::vector<const ModeloDeCoche*> Modelos;
		// A model stays for 22 years after its last one, and a last year of 0 means no end. For
		// 1996, one that ended in 1974 is kept and one that ended in 1973 is not. The subtraction
		// is in 64 bits so extreme years cannot overflow, and the pointers refer to the table's
		// own entries.
		for (const ModeloDeCoche& F : modelos_de_coche)
			if (F.PrimerAno <= Ano && F.Cuota > 0 && (F.UltimoAno == 0 || int64(Ano) - F.UltimoAno <= 22)) Modelos.push_back(&F);
		return Modelos;
	}

	// Counts list entries, including those whose body no longer exists.
	int32 numero_de_maniquies() { return int32(lista_de_maniquies().size()); }

	void animar_maniquies(UWorld* Mundo)
	{
		if (!Mundo) return;
		// A long frame advances the gestures by at most a tenth of a second.
		const float Dt = std::clamp(Mundo->GetDeltaSeconds(), 0.f, 0.1f);
		for (Maniqui& M : lista_de_maniquies())
			if (AMulvoCuerpo* C = M.Cuerpo.Get())
			{
				if (M.bCongelado) C->AplicarPostura(M.Postura);
				else C->AnimarGesto(Dt, M.Gesto, M.Velocidad, M.Tiempo);
			}
	}

	bool seguir_persona_mirada(UWorld* Mundo, int32 N)
	{
		Vista V;
		if (!LeerVista(Mundo, V) || N < 0) return false;
		std::vector<AMulvoCuerpo*> Candidatos;
		for (AActor* A : Mundo->GetActors())
		{
			AMulvoCuerpo* C = Cast<AMulvoCuerpo>(A);
			if (!C || C->IsPendingKill() || !C->IntentarReal || C->IsHidden()) continue;
			const FVector P = C->GetActorLocation();
			// Bodies within 100 cm of the world origin on all three axes are left out; being
			// farther on one axis is enough to qualify.
			if (std::abs(P.X) > 100.0 || std::abs(P.Y) > 100.0 || std::abs(P.Z) > 100.0) Candidatos.push_back(C);
		}
		const FVector Yo = V.Peon->GetActorLocation();
		// Stable, so bodies at equal distances keep the order of the world's actor list.
		std::stable_sort(Candidatos.begin(), Candidatos.end(), mas_cerca_que{Yo});
		int32 Claros = 0;
		for (AMulvoCuerpo* C : Candidatos)
		{
			const FVector P = C->GetActorLocation();
			// The viewpoint is 2.5 m in front of the body at 0.6 of its size, aimed at 0.85 of it:
			// for a size of 180, heights of 108 and 153.
			const FVector Camara = P + C->GetActorForwardVector() * 250.0 + FVector(0, 0, 0.6 * C->Tamano);
			const FVector Mira = P + FVector(0, 0, 0.85 * C->Tamano);
			FHitResult H;
			// The body itself and the player's pawn are ignored, or either could block its own
			// line of sight.
			FCollisionQueryParams Q(FName("MirarPersona"), true, C);
			Q.IgnoredActors.Add(V.Peon);
			if (Mundo->LineTraceSingleByChannel(H, Camara, Mira, ECollisionChannel::Visibility, Q)) continue;
			// Only bodies with a clear line are counted, so N = 2 passes over two visible people
			// and takes the third, however many hidden ones lie between.
			if (Claros++ < N) continue;
			V.Peon->TeleportTo(Camara, V.Peon->GetActorRotation());
			// The aim is computed from 60 cm above the point where the pawn is placed.
			V.PC->SetControlRotation(RotadorDesdeDireccion(Mira - (Camara + FVector(0, 0, 60))));
			return true;
		}
		return false;
	}
}

namespace mulvo::consola
{
	void Maniqui(const TArray<FString>& Args, UWorld* Mundo)
	{
		Vista V;
		if (!LeerVista(Mundo, V) || !HayArgumento(Args, 0)) return;
		EstadoDeCuerpos& E = Estado();
		if (Minusculas(Args[0]) == "quitar")
		{
			// The leading colons pick the struct; inside this namespace the plain name is the
			// command function.
			for (::Maniqui& M : E.Maniquies) Destruir(M.Cuerpo);
			E.Maniquies.clear();
			// Without this the timer would go on ticking over an empty list; the next manikin
			// starts it again.
			Mundo->GetTimerManager().ClearTimer(E.Temporizador);
			E.Temporizador.Invalidate();
			return;
		}
		::Maniqui Nuevo;
		const std::string Primero(Args[0].Utf8());
		if (const std::optional<HuesoDeManiqui> H = leer_hueso(Primero))
		{
			Nuevo.Postura.Articulaciones[size_t(H->Articulacion)] = H->Angulos;
			Nuevo.bCongelado = true;
		}
		else
		{
			const auto* Fin = nombres_de_gesto.end();
			// The match is exact, upper and lower case included, unlike "quitar". The position
			// found is cast to the enum, so the names must stay in the order of GestoDePersona.
			const auto* Es = std::find(nombres_de_gesto.begin(), Fin, std::string_view(Primero));
			if (Es == Fin) return RehusarComando("mulvo.Maniqui", FString::Printf("no hay accion %s", *Citado(Args[0])));
			Nuevo.Gesto = GestoDePersona(Es - nombres_de_gesto.begin());
		}
		Nuevo.Tiempo = float(ArgReal(Args, 1, -1.0));
		const std::string Lado = HayArgumento(Args, 2) ? Args[2].Utf8() : std::string("lado");
		Nuevo.Velocidad = float(ArgReal(Args, 3, 1.3));
		const FString Nombre = HayArgumento(Args, 4) ? Args[4] : FString("Antonio");

		const int32 M = int32(E.Maniquies.size());
		// Places alternate right and left of the line of sight, 120 cm apart: manikins 0 to 4
		// stand at 0, 120, -120, 240 and -240.
		const double Lateral = double((M + 1) / 2) * 120.0 * (M % 2 == 1 ? 1.0 : -1.0);
		const FVector Lugar = AlSuelo(Mundo, V.Peon, V.Peon->GetActorLocation() + V.Delante * 300.0 + V.Derecha * Lateral, 200.0, 600.0);
		// "frente" faces the player and "detras" shows the back; any other word gives the side
		// view.
		const double Yaw = Lado == "frente" ? V.Yaw + 180.0 : Lado == "detras" ? V.Yaw : V.Yaw + 90.0;
		AMulvoCuerpo* C = Mundo->SpawnActor<AMulvoCuerpo>(Lugar, FRotator(0, Yaw, 0));
		if (!C) return;
		// The seed depends only on the place in the list, so after "quitar" the same people appear
		// again in the same order.
		const uint64 Semilla = splitmix64(0x3a41u + uint64(M));
		C->Construir(cuerpo_de_persona(Semilla), true, Semilla, 35, std::string_view(Nombre.Utf8()));

		if (Nuevo.Tiempo >= 0.f && (Nuevo.Gesto == GestoBillar || Nuevo.Gesto == GestoDardos || Nuevo.Gesto == GestoBolos))
		{
			const float H = Nuevo.Gesto == GestoBillar ? 9.f : Nuevo.Gesto == GestoDardos ? 14.8f : 11.8f;
			const uint64 Sal = Nuevo.Gesto == GestoBillar ? 27 : Nuevo.Gesto == GestoDardos ? 246 : 229;
			const float U = fase_de_persona(C->Fisico.Semilla, Sal);
			// The second asked for is shifted back by this person's own phase and wrapped into a
			// cycle of H seconds. With H 9, U 0.25 and second 3, 3/9 - 0.25 + 1 is 1.083, and its
			// fraction times 9 gives 0.75. Adding 1 keeps the sum from going negative.
			Nuevo.Tiempo = fraccion(Nuevo.Tiempo / H - U + 1.f) * H;
		}
		Nuevo.Cuerpo = C;
		E.Maniquies.push_back(Nuevo);

		// Only the first manikin moves the view, and only its pitch; it stands straight ahead, so
		// the yaw is already right.
		if (M == 0)
		{
			const FVector Camara = LugarDeCamara(V);
			const FVector Mira = Lugar + FVector(0, 0, 95);
			V.PC->SetControlRotation(FRotator(RotadorDesdeDireccion(Mira - Camara).Pitch, V.Yaw, 0));
		}
		FTimerManager& T = Mundo->GetTimerManager();
		// One timer serves the whole list. Its callback holds the world weakly, and
		// animar_maniquies returns at once when that world is gone.
		if (!T.IsTimerActive(E.Temporizador))
		{
			TWeakObjectPtr<UWorld> W(Mundo);
			T.SetTimer(E.Temporizador, [W] { mulvo::escena::animar_maniquies(W.Get()); }, 1.f / 60.f, true);
		}
		// Poses the new body now instead of leaving it as built until the first tick.
		mulvo::escena::animar_maniquies(Mundo);
	}

	void MirarPersona(const TArray<FString>& Args, UWorld* Mundo)
	{
		if (!Mundo) return;
		const int32 N = ArgEntero(Args, 0, 0);
		const double Espera = ArgReal(Args, 1, 0.0);
		// With a wait, the message is printed at once and the outcome of the later look is not
		// reported. A zero, negative or infinite wait looks immediately.
		if (Espera > 0.0 && std::isfinite(Espera))
		{
			FTimerHandle H;
			TWeakObjectPtr<UWorld> W(Mundo);
			Mundo->GetTimerManager().SetTimer(H, [W, N] { mulvo::escena::seguir_persona_mirada(W.Get(), N); }, float(Espera), false);
			ImprimirEnConsola(FString::Printf("Dentro de %g s, delante de la persona %d", Espera, N));
		}
		else if (mulvo::escena::seguir_persona_mirada(Mundo, N)) ImprimirEnConsola(FString::Printf("Delante de la persona %d", N));
		else ImprimirEnConsola(FString::Printf("No hay persona %d a la vista", N));
	}

	void MostrarVehiculo(const TArray<FString>& Args, UWorld* Mundo)
	{
		Vista V;
		if (!LeerVista(Mundo, V) || !HayArgumento(Args, 0)) return;
		const std::string Tipo = Minusculas(Args[0]);
		const uint64 Semilla = ArgU64(Args, 1, 7);
		DescripcionDeCuerpo D;
		const ModeloDeCoche* Fila = nullptr;
		for (const ModeloDeCoche& F : modelos_de_coche)
			if (F.Id == Tipo) Fila = &F;
		int32 Fab = -1;
		for (int32 I = 0; I < 5; ++I)
			if (Minusculas(FString(VehiculosFabPreparados[I].Modelo)) == Tipo) Fab = I;
		// The first match decides: coach, catalogue model, prepared model, then the generic kinds.
		// An unknown type becomes a VehiculoTurismo instead of being refused. The coach uses only
		// the low byte of the seed, so 263 gives the same one as 7.
		if (Tipo == "autocar") D = cuerpo_de_autocar(uint8(Semilla));
		else if (Fila) D = cuerpo_de_coche(*Fila, Semilla);
		else if (Fab >= 0)
		{
			D = cuerpo_de_vehiculo(VehiculosFabPreparados[Fab].Modelo == "CamionCaja" ? VehiculoCamion : VehiculoTurismo, Semilla, false);
			// The class's own name moves to the alternative, so that without the rigged model
			// the generic imported one is still tried.
			D.NombreAlternativo = D.NombreDelModelo;
			D.NombreDelModelo = VehiculosFabPreparados[Fab].Modelo;
		}
		else if (Tipo == "furgoneta") D = cuerpo_de_vehiculo(VehiculoFurgoneta, Semilla, false);
		else if (Tipo == "camion") D = cuerpo_de_vehiculo(VehiculoCamion, Semilla, false);
		else if (Tipo == "tractor") D = cuerpo_de_vehiculo(VehiculoTractor, Semilla, false);
		else D = cuerpo_de_vehiculo(VehiculoTurismo, Semilla, false);

		EstadoDeCuerpos& E = Estado();
		// The previous vehicle goes before the ground trace, which could otherwise land on its
		// roof. If the spawn then fails, none is left on show.
		Destruir(E.Vehiculo);
		const FVector Lugar = AlSuelo(Mundo, V.Peon, V.Peon->GetActorLocation() + V.Delante * 900.0, 500.0, 5000.0);
		AMulvoCuerpo* C = Mundo->SpawnActor<AMulvoCuerpo>(Lugar, FRotator(0, V.Yaw + 90.0, 0));
		if (!C) return;
		C->Construir(D, false, 0, 0, {});
		C->AjustarCajaDeChoque();
		E.Vehiculo = C;
	}

	void FilaDeCoches(const TArray<FString>& Args, UWorld* Mundo)
	{
		Vista V;
		if (!LeerVista(Mundo, V)) return;
		const int32 Ano = ArgEntero(Args, 0, 1996);
		const uint64 Semilla = ArgU64(Args, 1, 7);
		// Negative counts become 0, which makes the conversions to size_t below sound.
		const int32 Saltar = std::max(ArgEntero(Args, 2, 0), 0), Mas = std::max(ArgEntero(Args, 3, 1000), 0);
		std::vector<const ModeloDeCoche*> Modelos = modelos_de_la_fila(Ano);
		// Skipping more models than there are empties the row.
		Modelos.erase(Modelos.begin(), Modelos.begin() + std::min<size_t>(size_t(Saltar), Modelos.size()));
		// Only ever shrinks: growing the vector would add null pointers, which the loop
		// dereferences.
		if (Modelos.size() > size_t(Mas)) Modelos.resize(size_t(Mas));

		EstadoDeCuerpos& E = Estado();
		for (TWeakObjectPtr<AMulvoCuerpo>& C : E.Fila) Destruir(C);
		E.Fila.clear();
		const double N = double(Modelos.size());
		for (size_t K = 0; K < Modelos.size(); ++K)
		{
			// The row is centred on the line of sight at 550 cm spacing, so three cars stand at
			// -550, 0 and 550. A failed spawn leaves a gap, since the places are fixed by the
			// model count.
			const FVector P = V.Peon->GetActorLocation() + V.Delante * 1100.0 + V.Derecha * ((double(K) - (N - 1.0) / 2.0) * 550.0);
			AMulvoCuerpo* C = Mundo->SpawnActor<AMulvoCuerpo>(AlSuelo(Mundo, V.Peon, P, 500.0, 5000.0), FRotator(0, V.Yaw + 150.0, 0));
			if (!C) continue;
			// The skip count is part of the seed, so a car looks the same however the row is
			// paged: K 0 after skipping 10 gets the seed of K 10 with none skipped.
			C->Construir(cuerpo_de_coche(*Modelos[K], Semilla + uint64(Saltar) + uint64(K)), false, 0, 0, {});
			E.Fila.push_back(C);
		}
		ImprimirEnConsola(FString::Printf("Fila de coches de %d: %d delante de ti", Ano, int32(E.Fila.size())));
	}

	void MirarVehiculo(const TArray<FString>& Args, UWorld* Mundo)
	{
		Vista V;
		if (!LeerVista(Mundo, V)) return;
		const int32 N = ArgEntero(Args, 0, 0);
		const double Distancia = ArgReal(Args, 1, 600.0), Alto = ArgReal(Args, 2, 30.0), Segundos = ArgReal(Args, 3, 10.0);
		const double Minima = ArgReal(Args, 4, 100.0), Tamano = ArgReal(Args, 5, 0.0);
		if (N < 0) return;
		// A wheel radius above zero is what marks a body as a vehicle. The default minimum speed
		// of 100 leaves out parked ones; pass 0 to include them.
		std::vector<AMulvoCuerpo*> Candidatos;
		for (AActor* A : Mundo->GetActors())
			if (AMulvoCuerpo* C = Cast<AMulvoCuerpo>(A))
				if (!C->IsPendingKill() && C->RadioDeRueda > 0.f && !C->IsHidden() && C->VelocidadActual >= Minima && C->Tamano >= Tamano)
					Candidatos.push_back(C);
		// Checked before indexing; N cannot be negative here, so the cast keeps its value.
		if (size_t(N) >= Candidatos.size())
			return RehusarComando("mulvo.MirarVehiculo", FString::Printf("no hay vehiculo visible %d (hay %d)", N, int32(Candidatos.size())));
		const FVector Yo = V.Peon->GetActorLocation();
		std::stable_sort(Candidatos.begin(), Candidatos.end(), mas_cerca_que{Yo});
		VehiculoMirado& S = vehiculo_mirado();
		S.Vehiculo = Candidatos[size_t(N)];
		S.Distancia = Distancia;
		S.Angulo = Alto;
		// An absolute world time: 10 seconds asked for at time 50 end at 60, when the follow
		// function clears its own timer.
		S.Fin = float(Mundo->GetTimeSeconds() + Segundos);
		// Places the player at once, before the timer's first tick.
		seguir_vehiculo_mirado(Mundo);
		// One follow timer at a time: a second look replaces what the first one follows.
		FTimerManager& T = Mundo->GetTimerManager();
		if (S.Vehiculo.IsValid() && !T.IsTimerActive(S.Temporizador))
		{
			TWeakObjectPtr<UWorld> W(Mundo);
			T.SetTimer(S.Temporizador, [W] { seguir_vehiculo_mirado(W.Get()); }, 0.01f, true);
		}
		ImprimirEnConsola(FString::Printf("Siguiendo al vehiculo %d durante %g s", N, Segundos));
	}
}
