/*
 * Provides console commands that move the player in front of a registered road piece or sign, and
 * lists them together with a performance command. MirarPieza takes its targets from
 * lista_de_piezas and MirarRotulo from registro_de_rotulos; both teleport the pawn first and then
 * turn the controller towards the target. The command table and the argument signatures are tied
 * by command name, and the signature order has to match the argument positions the functions read.
 */
#include "Urbanismo/comandos_de_urbanismo.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Urbanismo/medida_de_rendimiento.h"
#include "Urbanismo/montar_rotulos.h"
#include "Render/ProceduralMeshComponent.h"
#include "Framework/GameFramework.h"

#include <algorithm>
#include <cmath>

namespace mulvo::consola
{
	using namespace mulvo::escena;

	// The position in the table is the type number. Entry 1 is blank and skipped, and 1 is also
	// the result when nothing matches, so "bionda" arrives there by the fallback, as does an
	// unknown word.
	TipoDePieza TipoDePiezaPorPalabra(const FString& Palabra)
	{
		static const char* const Palabras[TiposDePieza] = {"hito",         "",      "puente",     "boquilla", "pantalla", "puerto",
		                                                   "via",          "apoyo", "cerca",      "aparcamiento", "peaje", "gasolinera",
		                                                   "torre",        "cancela", "tapia",    "enlinea",  "salida",   "area"};
		for (size_t T = 0; T < TiposDePieza; ++T)
			if (*Palabras[T] && Palabra.Equals(FString(Palabras[T]), ESearchCase::IgnoreCase)) return TipoDePieza(T);
		return 1;
	}

	// Turns the piece's horizontal direction by Giro degrees, goes Distancia along it and rises
	// 140. Direction (1, 0) with 300 and 30 degrees gives an offset of about (259.8, 150).
	FVector CamaraFrenteAPieza(const VistaDePieza& V, double Distancia, double Giro)
	{
		double HX = V.Direccion.X, HY = V.Direccion.Y;
		const double Q = HX * HX + HY * HY;
		// A direction too short to normalise becomes zero, which leaves the camera straight above
		// the piece.
		if (Q < 0.00000001) HX = HY = 0;
		else if (Q != 1.0) HX /= std::sqrt(Q), HY /= std::sqrt(Q);
		const double R = Giro * 0.017453292519943295, C = std::cos(R), S = std::sin(R);
		const double RX = HX * C - HY * S, RY = HX * S + HY * C;
		return FVector(V.Posicion.X + Distancia * RX, V.Posicion.Y + Distancia * RY, V.Posicion.Z + 140.0);
	}

	namespace
	{
		// Arguments are the piece word, index, distance, turn and target height. Without the word,
		// or without a pawn to move, it does nothing; an empty list is reported to the console.
		void MirarPieza(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (!HayArgumento(Args, 0)) return;
			APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
			APawn* Peon = PC ? PC->GetPawn() : nullptr;
			if (!Peon) return;
			const std::vector<VistaDePieza> Lista = lista_de_piezas(TipoDePiezaPorPalabra(Args[0]));
			if (Lista.empty()) return RehusarComando("mulvo.MirarPieza", FString::Printf("no hay ninguna pieza %s", *Citado(Args[0])));
			// A number past the list takes its last piece, as the registry is walked.
			const int32 N = std::clamp(ArgEntero(Args, 1, 0), 0, int32(Lista.size()) - 1);
			const VistaDePieza& V = Lista[size_t(N)];
			const FVector Camara = CamaraFrenteAPieza(V, ArgReal(Args, 2, 300.0), ArgReal(Args, 3, 30.0));
			Peon->TeleportTo(Camara, Peon->GetActorRotation());
			// With the defaults the target is 60 above the piece and the camera 140, so the view
			// tilts slightly downwards.
			const FVector Objetivo(V.Posicion.X, V.Posicion.Y, V.Posicion.Z + ArgReal(Args, 4, 60.0));
			PC->SetControlRotation(RotadorDesdeDireccion(Objetivo - Camara));
		}

		// Picks the nearest sign unless the first argument says otherwise: a number is an index by
		// distance, and any other text is matched against the start of the label. Distance, height
		// and the number of the match follow.
		void MirarRotulo(const TArray<FString>& Args, UWorld* Mundo)
		{
			APlayerController* PC = Mundo ? Mundo->GetFirstPlayerController() : nullptr;
			ACharacter* Peon = PC ? Cast<ACharacter>(static_cast<UObject*>(PC->GetPawn())) : nullptr;
			if (!Peon) return;
			std::vector<const RotuloRegistrado*> Lista;
			for (const auto& [Componente, Entrada] : registro_de_rotulos())
			{
				// Entries whose component is gone or lives in another world are passed over.
				const UProceduralMeshComponent* C = Componente.Get();
				if (!C || C->GetWorld() != Mundo) continue;
				for (const RotuloRegistrado& R : Entrada.Rotulos) Lista.push_back(&R);
			}
			if (Lista.empty()) return RehusarComando("mulvo.MirarRotulo", "no hay ningun rotulo montado");
			const FVector Desde = Peon->GetRootComponent() ? Peon->GetActorLocation() : FVector(0, 0, 0);
			// Nearest first, so index 0 is the closest sign; the stable sort keeps registry order
			// between equal distances.
			std::stable_sort(Lista.begin(), Lista.end(), [&](const RotuloRegistrado* A, const RotuloRegistrado* B) {
				return FVector::DistSquared(A->Posicion, Desde) < FVector::DistSquared(B->Posicion, Desde);
			});
			const RotuloRegistrado* R = Lista[0];
			if (HayArgumento(Args, 0) && FCString::IsNumeric(*Args[0]))
				R = Lista[size_t(std::clamp(ArgEntero(Args, 0, 0), 0, int32(Lista.size()) - 1))];
			else if (HayArgumento(Args, 0))
			{
				// The added space demands a whole first word: "ab" finds "ab cd" but not "abc".
				const FString Prefijo = Args[0] + " ";
				const int32 N = ArgEntero(Args, 3, 0);
				int32 Vistos = 0;
				for (const RotuloRegistrado* Q : Lista)
				{
					if (!Q->Etiqueta.StartsWith(Prefijo, ESearchCase::IgnoreCase)) continue;
					// R is set before the count is checked, so a number past the matches keeps the
					// last one: with three matches, 7 gives the third. With no match the nearest
					// sign stays.
					R = Q;
					if (Vistos++ == N) break;
				}
			}
			const double Distancia = ArgReal(Args, 1, 700.0), Altura = ArgReal(Args, 2, 0.0);
			// The height here and the pitch below belong together. With Altura 0 the pawn stands
			// 60 under the sign and the view drops 10 over Distancia, which meets the sign from an
			// eye 70 above the pawn's position.
			const FVector Sitio(R->Posicion.X + Distancia * R->Direccion.X, R->Posicion.Y + Distancia * R->Direccion.Y,
			                    R->Posicion.Z + Altura - 60.0);
			Peon->TeleportTo(Sitio, Peon->GetActorRotation());
			PC->SetControlRotation(RotadorDesdeDireccion(FVector(-Distancia * R->Direccion.X, -Distancia * R->Direccion.Y, -(Altura + 10.0))));
			ImprimirEnConsola(FString::Printf("Frente al rotulo %s", *Citado(R->Etiqueta)));
		}

		const FFilaDeComando GComandosDeUrbanismo[] = {
			{"mulvo.MirarPieza", nullptr, EFormaDeComando::MundoYArgumentos, &MirarPieza},
			{"mulvo.MirarRotulo", nullptr, EFormaDeComando::MundoYArgumentos, &MirarRotulo},
			{"mulvo.Rendimiento", nullptr, EFormaDeComando::MundoYArgumentos, &Rendimiento},
		};

		// The words listed for mulvo.MirarPieza are those TipoDePiezaPorPalabra looks up, plus
		// "bionda", which it resolves by its fallback.
		const FFirmas GFirmasDeUrbanismo({
			{"mulvo.MirarPieza", {Palabra("pieza", {"hito", "bionda", "puente", "boquilla", "pantalla", "puerto", "via", "apoyo", "cerca", "aparcamiento", "peaje",
			                                        "gasolinera", "torre", "cancela", "tapia", "enlinea", "salida", "area"})
			                          .Obligatorio(),
			                      Entero("pieza"), Real("distancia", -1e6, 1e6), Real("giro", -360, 360), Real("alto", -1e5, 1e5)}},
			{"mulvo.MirarRotulo", {Texto("rotulo", 40), Real("distancia", -1e6, 1e6), Real("alto", -1e5, 1e5), Entero("cual", 0, 100000)}},
			{"mulvo.Rendimiento", {Real("espera", 0, 3600), Real("duracion", 0, 3600), Texto("etiqueta", 60)}},
		});
	}

	// The span views a static table, so it stays valid after the call.
	std::span<const FFilaDeComando> ComandosDeUrbanismo() { return GComandosDeUrbanismo; }
}
