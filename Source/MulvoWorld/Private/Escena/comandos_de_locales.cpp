// The premises by hand: the use key, a walk to a kind of door, the camera inside the room, the
// counter, a test interior of a trade, who is around, a villager's gait and a push of the walker.
// Every handler does nothing without its game mode, controller, pawn or arguments.
#include "Consola/lector_de_argumentos.h"
#include "Consola/MulvoComandos.h"

#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Console/ConsoleManager.h"
#include "Physics/Collision.h"
#include "Physics/ShapeComponents.h"
#include "Vida/MulvoVida.h"

#include <cmath>
#include <cstdlib>

namespace mulvo::consola
{
	namespace
	{
		constexpr double Grados = 180.0 / 3.14159265358979323846;

		struct FDestino
		{
			AMulvoPrimeraEscenaGameMode* M = nullptr;
			AMulvoPlayerController* C = nullptr;
			APawn* Peon = nullptr;
		};
		FDestino DestinoDe(UWorld* Mundo)
		{
			FDestino D;
			D.M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			D.C = D.M ? D.M->ControladorDelJugador() : nullptr;
			D.Peon = D.C ? D.C->GetPawn() : nullptr;
			return D;
		}

		void UsarLocal(const TArray<FString>&, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			if (D.M && D.C && !D.M->UsarLocal(D.C)) ImprimirEnConsola("No hay ningun local al alcance");
		}

		void IrAlLocal(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			if (!D.M || !D.C) return;
			const FString Tipo = HayArgumento(Args, 0) ? Args[0] : FString("*");
			const int32 Indice = ArgEntero(Args, 1, 0);
			bool bEntrar = false;
			double Distancia = 170.0;
			if (HayArgumento(Args, 2))
			{
				const char* Texto = *Args[2];
				char* Fin = nullptr;
				const double Metros = std::strtod(Texto, &Fin);
				if (Fin != Texto) Distancia = Metros * 100.0;
				else bEntrar = true;
			}
			if (!D.M->IrAlLocal(Tipo, Indice, bEntrar, Distancia)) ImprimirEnConsola(bEntrar ? "No se pudo entrar: no hay local asi en los municipios montados, o no hay ningun local al alcance"
			                                                                                : "No hay ningun local asi en los municipios montados");
			else if (!bEntrar) ImprimirEnConsola(Tipo == "*" ? FString("Ante la puerta del local mas cercano") : FString::Printf("Ante la puerta de un local %s", *Citado(Tipo)));
		}

		void VerElLocal(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			if (!D.Peon || !D.M->EnElLocal || Args.Num() < 3) return;
			const FVector& O = D.M->Visita.Origen;
			D.Peon->TeleportTo(FVector(O.X + ArgReal(Args, 0, 0.0), O.Y + ArgReal(Args, 1, 0.0), O.Z + 110.0), D.Peon->GetActorRotation());
			D.C->SetControlRotation(FRotator(ArgReal(Args, 3, -12.0), ArgReal(Args, 2, 0.0), 0.0));
		}

		void AlMostradorDelLocal(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			if (!D.M || !D.C) return;
			if (!D.M->EnElLocal) return ImprimirEnConsola("No estas dentro de ningun local (mulvo.IrAlLocal tipo n entrar)");
			if (D.Peon && D.M->Dependiente)
			{
				const FVector Mostrador = D.M->Visita.Mostrador;
				D.Peon->TeleportTo(Mostrador + FVector(0, 0, 110.0), D.Peon->GetActorRotation());
				// The eye on the clerk's face (nine tenths of the body up from its feet), so the face is at
				// the middle of the view and not up under the panels across the top of the screen.
				const AMulvoCuerpo& Quien = *D.M->Dependiente;
				const double Cara = Quien.Altura > 0.f ? 0.905 * double(Quien.Altura) : 160.0;
				// The eye where the pawn stands once it is down on the floor.
				const ACharacter* Personaje = Cast<ACharacter>(D.Peon);
				const double Medio = Personaje && Personaje->GetCapsuleComponent() ? Personaje->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() : 88.0;
				const FVector Ojo = Mostrador + FVector(0, 0, Medio + D.Peon->BaseEyeHeight);
				const FVector Mira = (Quien.GetActorLocation() + FVector(0, 0, Cara)) - Ojo;
				D.C->SetControlRotation(FRotator(std::atan2(Mira.Z, std::hypot(Mira.X, Mira.Y)) * Grados, std::atan2(Mira.Y, Mira.X) * Grados, 0.0));
			}
			if (HayArgumento(Args, 0)) D.M->UsarLocal(D.C);
			else ImprimirEnConsola(D.Peon && D.M->Dependiente ? "En el mostrador del local" : "En este local no atiende nadie");
		}

		void LocalDePrueba(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (M && HayArgumento(Args, 0)) M->LocalDePrueba(Args[0]);
		}

		// Village life's report on the beings within m metres (15 by default) of the pawn.
		void QuienHay(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			if (!D.M || !D.M->Vida || !D.Peon) return;
			// Inside premises, the people of the room first: the villagers whose plan brought them and the customers.
			if (D.M->EnElLocal)
			{
				const VisitaAlLocal& V = D.M->Visita;
				int32 Presentes = 0;
				for (const CuerpoDeOcupante& B : V.Cuerpos) Presentes += B.Cuerpo.IsValid() ? 1 : 0;
				ImprimirEnConsola(FString::Printf("Dentro de %s: %d persona(s) ademas de quien atiende", V.Datos.nombre.c_str(), Presentes));
				for (const CuerpoDeOcupante& B : V.Cuerpos)
				{
					if (!B.Cuerpo.IsValid()) continue;
					const mulvo::escena::Vecino* Suyo = B.Vecino >= 0 ? D.M->Vida->Vecino(B.Vecino) : nullptr;
					const FString Quien = Suyo ? FString::Printf("vecino %d %s, por su plan", B.Vecino, std::string(Suyo->Nombre).c_str()) : FString("cliente");
					ImprimirEnConsola(FString::Printf("  %s, %d anos, %s", *Quien, B.Edad, B.Saliendo ? "saliendo" : B.Camino.Num() > 0 ? "entrando" : "en su sitio"));
				}
			}
			const double Metros = ArgReal(Args, 0, 15.0);
			const TArray<FString> Lineas = D.M->Vida->TextoDeQuienHay(D.Peon->GetActorLocation(), Metros * 100.0);
			if (Lineas.IsEmpty() && !D.M->EnElLocal) ImprimirEnConsola(FString::Printf("No hay nadie a menos de %g m", Metros));
			for (const FString& L : Lineas) ImprimirEnConsola(L);
		}

		void Marcha(const TArray<FString>& Args, UWorld* Mundo)
		{
			AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M || !M->Vida || !HayArgumento(Args, 0)) return;
			const TArray<TObjectPtr<AMulvoCuerpo>>& Cuerpos = M->Vida->GetCuerposSeres();
			// "andando": the first six villagers walking on show for 12 s.
			if (Args[0].Equals("andando", ESearchCase::IgnoreCase))
			{
				TArray<int32> Andando;
				M->Vida->VecinosAndando(Andando);
				for (int32 K = 0; K < Andando.Num() && K < 6; ++K)
					if (Cuerpos.IsValidIndex(Andando[K]))
						if (AMulvoCuerpo* C = Cuerpos[Andando[K]]) C->TiempoDeRegistro = 12.f;
				return;
			}
			const int32 N = ArgEntero(Args, 0, -1);
			if (N >= 0 && N < Cuerpos.Num() && Cuerpos[N]) Cuerpos[N]->TiempoDeRegistro = 8.f;
		}

		// Walks the pawn towards (x, y) in 50 cm steps, each swept; a blocked step puts it back on its last
		// ground spot. The walk stops after 20,000 steps (10 km) so that a far target cannot hold the frame.
		void Empujar(const TArray<FString>& Args, UWorld* Mundo)
		{
			const FDestino D = DestinoDe(Mundo);
			ACharacter* Personaje = Cast<ACharacter>(D.Peon);
			if (!Personaje || Args.Num() < 2 || !Personaje->GetCapsuleComponent()) return;
			const char* const Uso = UsoDe("mulvo.Empujar");
			const std::optional<double> X = RealOUso(Args, 0, 0.0, Uso), Y = X ? RealOUso(Args, 1, 0.0, Uso) : std::nullopt;
			if (!Y) return;
			const AMulvoPrimeraEscenaGameMode* GM = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (PosicionFuera(FVector(*X, *Y, Personaje->GetActorLocation().Z), GM ? GM->Origen : FMulvoGlobalCoord(), Uso)) return;
			const double Tx = *X, Ty = *Y;
			const UCapsuleComponent* Capsula = Personaje->GetCapsuleComponent();
			const double Medio = Capsula->GetScaledCapsuleHalfHeight(), Radio = Capsula->GetScaledCapsuleRadius();
			const FCollisionQueryParams Params(FName("MulvoEmpujar"), true, Personaje), Barrido(FName("MulvoEmpujar"), false, Personaje);
			const auto AlSuelo = [&](FVector P, double Desde) {
				FHitResult G;
				if (Mundo->LineTraceSingleByChannel(G, FVector(P.X, P.Y, Desde), FVector(P.X, P.Y, Desde - 20000.0), ECollisionChannel::Visibility, Params))
					P.Z = G.ImpactPoint.Z + Medio + 2.0;
				return P;
			};
			FVector Aqui = AlSuelo(Personaje->GetActorLocation(), Personaje->GetActorLocation().Z + 5000.0);
			Personaje->SetActorLocation(Aqui);
			const FCollisionShape Forma = FCollisionShape::MakeCapsule(Radio, Medio);
			for (int32 Paso = 0; Paso < 20000; ++Paso)
			{
				const FVector Hacia(Tx - Aqui.X, Ty - Aqui.Y, 0.0);
				const double Falta = Hacia.Size();
				if (Falta < 1e-3) break;
				const FVector Movida = Hacia / Falta * std::min(50.0, Falta);
				const FVector Alzado = Aqui + FVector(0, 0, 45.0);
				FHitResult G;
				if (Mundo->SweepSingleByChannel(G, Alzado, Alzado + Movida, FQuat::Identity(), ECollisionChannel::Pawn, Forma, Barrido))
				{
					Personaje->SetActorLocation(Aqui);
					return;
				}
				// Where no ground answers (off the loaded cells) the step keeps its height instead of the lift.
				const FVector Nuevo = Alzado + Movida;
				Aqui = AlSuelo(Nuevo - FVector(0, 0, 45.0), Nuevo.Z - Medio + 10.0);
				Personaje->SetActorLocation(Aqui);
			}
		}

		const FFilaDeComando GLocales[] = {
		    {"mulvo.UsarLocal", nullptr, EFormaDeComando::MundoYArgumentos, &UsarLocal},
		    {"mulvo.IrAlLocal", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlLocal},
		    {"mulvo.VerElLocal", nullptr, EFormaDeComando::MundoYArgumentos, &VerElLocal},
		    {"mulvo.AlMostradorDelLocal", nullptr, EFormaDeComando::MundoYArgumentos, &AlMostradorDelLocal},
		    {"mulvo.LocalDePrueba", nullptr, EFormaDeComando::MundoYArgumentos, &LocalDePrueba},
		    {"mulvo.QuienHay", nullptr, EFormaDeComando::MundoYArgumentos, &QuienHay},
		    {"mulvo.Marcha", nullptr, EFormaDeComando::MundoYArgumentos, &Marcha},
		    {"mulvo.Empujar", nullptr, EFormaDeComando::MundoYArgumentos, &Empujar},
		};

		// The beings the village's life has bodies for now, numbered from 0.
		std::optional<int64> Cuerpos(UWorld* Mundo)
		{
			const AMulvoPrimeraEscenaGameMode* M = ModoDeJuego<AMulvoPrimeraEscenaGameMode>(Mundo);
			if (!M || !M->Vida) return std::nullopt;
			return int64(M->Vida->GetCuerposSeres().Num());
		}

		const FFirmas GFirmasDeLocales({
			{"mulvo.UsarLocal", {}},
			{"mulvo.IrAlLocal", {Texto("tipo", 40), Entero("local"), Texto("entrar o metros", 40)}},
			{"mulvo.VerElLocal", {Real("x", -100000, 100000).Obligatorio(), Real("y", -100000, 100000).Obligatorio(), Real("rumbo", -360, 360).Obligatorio(),
			                      Real("cabeceo", -90, 90)}},
			{"mulvo.AlMostradorDelLocal", {Texto("pedir", 40)}},
			{"mulvo.LocalDePrueba", {Texto("tipo", 40).Obligatorio()}},
			{"mulvo.QuienHay", {Real("metros", 0, 10000)}},
			{"mulvo.Empujar", {Real("x").Obligatorio(), Real("y").Obligatorio()}},
			{"mulvo.Marcha", {Entero("vecino", 0).Ids(&Cuerpos).ConPalabras({"andando"}).Obligatorio()}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeLocales() { return GLocales; }
}
