// The walking player's short gestures on what is looked at: the use key's tap and hold, house doors,
// seats, the ladder, the kick, standing in front of something, following a villager, the hand wheel's
// pointer and the first-time hints.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Manos/manos_del_explorador.h"
#include "Framework/World.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/contenedores.h"
#include "Jugador/mano_y_mochila.h"
#include "Modelos/cargas.h"
#include "Physics/ShapeComponents.h"
#include "Platform/Time.h"
#include "Render/CameraComponent.h"
#include "Vida/MulvoVida.h"
#include "Geo/mezcla_semilla.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Turns the thing in focus (Foco) into one action per gesture, and places the pawn and its
	// view beside a target when asked. MantenerUsar is the hub of the first part: it branches on
	// the focus type and hands over to the door, boot, ladder, crate or sign methods, which report
	// through Avisar or MostrarDialogo. The placing methods share one order of work: find the
	// target, choose a spot at a set distance, move the pawn, then set the control rotation. What
	// must last between calls sits in the controller, where a villager index below 0 means nobody
	// and an AnguloDeSeguimiento of -999 or less means no fixed angle.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		// A null actor or an actor without a world gives null, so callers have one result to test.
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	FVector Horizontal(double Yaw)
	{
		// Degrees to radians. Yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 1, 0); the length is 1,
		// so callers multiply straight by a distance in centimetres.
		const double R = Yaw * 0.017453292519943295;
		return FVector(std::cos(R), std::sin(R), 0.0);
	}

	// The view from one point to another.
	FRotator Hacia(const FVector& D)
	{
		// D needs no normalising, as both angles come from ratios: (100, 0, -100) gives pitch -45
		// and yaw 0. A zero vector gives 0 for both instead of failing.
		return FRotator(std::atan2(D.Z, std::hypot(D.X, D.Y)) * 57.29577951308232, std::atan2(D.Y, D.X) * 57.29577951308232, 0.0);
	}

	FString ConMayuscula(const FString& T)
	{
		// Empty text must leave here, because the first byte is rewritten below.
		if (T.IsEmpty()) return T;
		std::string S(*T);
		// The cast matters where char is signed: the bytes of an accented letter would be negative
		// there, and std::toupper is undefined for those.
		S[0] = char(std::toupper(static_cast<unsigned char>(S[0])));
		return FString(S.c_str());
	}
}

// ---- House doors and the use key's hold

void AMulvoPlayerController::LlamarALaPuerta(AMulvoCasa* Casa, bool bForzado)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!Casa || !G) return;
	// A forced call is a ring at the bell, so it needs no free hands; closing the door or using a
	// key does.
	if (!bForzado && !ManosLibresParaAbrir()) return;
	// The player's own house is number 0 whatever its IndiceDeCasa. MantenerUsar numbers houses
	// the same way for its key test, and the two must agree.
	const int32 Numero = Casa == G->Casa ? 0 : Casa->IndiceDeCasa;
	// The order of the cases decides the outcome: an open door is closed, then a key opens it, and
	// what remains is a ring. bForzado skips the first two, so a forced call goes straight to the
	// bell.
	if (!Casa->PuertaCerrada && !bForzado)
	{
		Casa->CerrarPuerta();
		MostrarDialogo("Puerta", "Cierras la puerta con cuidado.");
	}
	else if (!bForzado && tiene_llave_de(Numero, Vida.LlaveCasa, Vida.LlavesVecinas))
	{
		Casa->AbrirPuerta();
		MostrarDialogo("Puerta", "Abres con la llave. Ya puedes entrar.");
	}
	else if (!Casa->TieneFamilia) MostrarDialogo("Timbre", "Llamas al timbre. Nadie responde: parece que no hay nadie en casa.");
	else if (mezcla_semilla(G->Semilla, 53249, (uint64(uint32(Numero)) << 32) | uint64(uint32(DiaDeJuego()))) % 100u < 55u)
	{
		// Reached when the draw modulo 100 is 0 to 54; 55 to 99 keeps the door shut. The draw is
		// fed the seed, the house number in the high 32 bits and the game day in the low 32, so a
		// second ring on the same day feeds it the same values.
		Casa->AbrirPuerta();
		MostrarDialogo("Timbre", "Llamas al timbre. Alguien mira por la mirilla y abre. 'Pasa, pasa.'");
	}
	else MostrarDialogo("Timbre", "Llamas al timbre. Se oyen pasos, pero no abren. 'No abrimos a desconocidos.'");
	// Each branch above falls through to this save, an unanswered ring included; the guards at the
	// top return without it.
	GuardarPartidaLocal();
}

void AMulvoPlayerController::SegundaAccion()
{
	if (MenuAbierto || Conduciendo || bAccionEnCurso || DialogoAbierto) return;
	MantenerUsar();
}

void AMulvoPlayerController::MantenerUsar()
{
	if (MenuAbierto || Conduciendo || bAccionEnCurso || DialogoAbierto) return;
	// Tested before the game mode is fetched: with nothing in focus the hold is about the item in
	// the hand.
	if (!Foco.HayFoco) return VerFichaDeLaMano();
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	if (!G) return;
	switch (Foco.Tipo)
	{
		case TipoDeFoco::Vecino:
			if (G->Vida && Foco.Vecino >= 0)
			{
				const FString Quien = G->Vida->DescribirVecino(Foco.Vecino);
				// A villager without a description gets no greeting at all: this leaves before he
				// is turned to the player or a notice is posted.
				if (Quien.IsEmpty()) return;
				if (const APawn* P = GetPawn()) G->Vida->MirarA(Foco.Vecino, P->GetActorLocation(), 2.5f);
				Avisar(FString::Printf("Saludas a %s, que te devuelve el saludo", *Quien));
				SaludarAlVecino(Foco.Vecino);
			}
			return;
		case TipoDeFoco::Puerta:
			if (AMulvoCasa* C = Foco.Casa.Get())
			{
				// Without a key the hold becomes a forced ring, which passes over the free-hands
				// test. With one, the door is set ajar, and for that the hands must be free.
				if (!tiene_llave_de(C == G->Casa ? 0 : C->IndiceDeCasa, Vida.LlaveCasa, Vida.LlavesVecinas)) return LlamarALaPuerta(C, true);
				if (ManosLibresParaAbrir()) C->EntornarPuerta();
			}
			return;
		case TipoDeFoco::Coche:
			if (const std::optional<VehiculoDeCatalogo> Fila = FichaDelVehiculoPropio())
			{
				// A boot that can carry any weight is opened, so the car's card below is shown
				// just for a car with no boot or one of 0 kg.
				if (const std::optional<CapacidadDeMaletero> M = MaleteroPropio(); M && M->Kg > 0.0) return AbrirContenedor(EMulvoContenedor::Maletero);
				MostrarDialogo(FString(Fila->Nombre),
				               FString::Printf("%d plazas \xC2\xB7 %d kg en vacio \xC2\xB7 %d CV.", Fila->Plazas, Fila->Masa, caballos_de(double(Fila->Potencia))));
			}
			return;
		case TipoDeFoco::Cosa:
			// Ladder, crate and object are tried in this order, and the first one set in the focus
			// takes the hold.
			if (AMulvoEscalera* S = Foco.Escalera.Get()) return RecogerEscalera(S);
			if (AMulvoBulto* B = Foco.Bulto.Get())
			{
				const double Kg = peso_de_carga(B->TipoDeCarga, B->Cantidad);
				// A load heavier than KgQueSeLevantan is dragged and its card is not shown; one of
				// exactly that weight still gets the card.
				if (Kg > KgQueSeLevantan) return ArrastrarBulto(B);
				const FichaDeCarga F = ficha_de_carga(B->TipoDeCarga);
				MostrarDialogo(FString::Printf("%d %s", B->Cantidad, std::string(B->Cantidad == 1 ? F.Singular : F.Plural).c_str()),
				               FString::Printf("%s\nDe %s. Pesa %.1f kg.", std::string(F.Descripcion).c_str(),
				                               material_de_carga(B->TipoDeCarga), Kg));
				return;
			}
			if (const AMulvoObjetoMundo* O = Foco.Objeto.Get())
			{
				// The tap's verb is told in both cases: alone when the object has no text,
				// otherwise on a line below it.
				const FString Frase = FString::Printf("Con un toque: %s.", *O->Verbo());
				MostrarDialogo(O->Nombre, O->Texto.IsEmpty() ? Frase : O->Texto + "\n" + Frase);
			}
			return;
		case TipoDeFoco::Cartel: return LeerCartel(Foco.Municipio.Get(), Foco.Cartel);
	}
}

// ---- Seats and the ladder

void AMulvoPlayerController::SentarseOLevantarse()
{
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E) return;
	// Tested before the focus, so a seated player can get up whatever he is looking at.
	if (E->EstaSentado) return E->Levantarse();
	if (!Foco.HayFoco || !Foco.EsAsiento) return;
	E->Sentarse(Foco.PuntoDeAsiento, Foco.GiroDeAsiento);
	Avisar("Te sientas. E o cualquier paso te levanta");
}

void AMulvoPlayerController::FijarVistaSentado(bool bActiva)
{
	VistaSentado = bActiva;
	VecinoSeguido = -1;
	// Any value of -999 or less tells ColocarJuntoAlVecino that no angle is fixed; -1000 lies far
	// outside real angles.
	AnguloDeSeguimiento = -1000.f;
	// An input kept from before sitting down or getting up is not the new seat's.
	MandosDeCabina.Palanca[0] = MandosDeCabina.Palanca[1] = 0.0;
	MandosDeCabina.HoraDeLaPalanca = -1.0;
	ActualizarModoDeEntrada();
}

void AMulvoPlayerController::UsarEscalera(AMulvoEscalera* Escalera)
{
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E || !Escalera || Escalera->IsPendingKill() || !PuedeActuar()) return;
	// Comes before the test of the hands, so a ladder lying on the ground can be picked up with
	// something in them.
	if (Escalera->bCaida) return RecogerEscalera(Escalera);
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// The hand counts as full only with both a kind and an amount; a kind left over with amount 0
	// does not stop the climb.
	if (M.Cosa != 0 && M.Cantidad > 0)
	{
		Avisar(FString::Printf("Para subir hacen falta las dos manos: suelta lo que llevas (mantener %s) o guardalo (%s)", *TeclaDeAccion("soltar"),
		                       *TeclaDeAccion("cambiar_mano")));
		return;
	}
	const FVector F = Escalera->GetActorForwardVector();
	E->SubirPorEscalera(pie_de_escalera(Escalera->GetActorLocation(), F, Escalera->Longitud), F, Escalera->Longitud);
}

void AMulvoPlayerController::RecogerEscalera(AMulvoEscalera* Escalera)
{
	if (!Escalera) return;
	Escalera->Destroy();
	if (EscaleraPuesta.Get() == Escalera) EscaleraPuesta.Reset();
	Avisar("Recoges la escalera y te la echas al hombro");
}

// ---- The kick

void AMulvoPlayerController::Patada()
{
	UWorld* W = GetWorld();
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!W || !E || E->EstaSentado || !PuedeActuar()) return;
	const double Ahora = FPlatformTime::Seconds();
	if (Ahora - UltimaPatada < EsperaEntrePatadas) return;
	// Stamped before the sweep, so a kick that meets nothing also starts the wait. A kick refused
	// for coming too soon does not restart it.
	UltimaPatada = Ahora;
	Vibrar(0);
	// Only the yaw is used: looking up or down does not change where the kick goes.
	const FVector F = Horizontal(GetControlRotation().Yaw);
	// Centre minus half height is the feet, so the sweep starts 45 cm above them for any capsule
	// size. It ends 120 cm ahead and 30 cm lower, 15 cm above the level of the feet.
	const FVector Desde = E->GetActorLocation() - FVector(0, 0, E->GetCapsuleComponent()->GetScaledCapsuleHalfHeight() - 45.0);
	const FVector Hasta = Desde + F * 120.0 - FVector(0, 0, 30.0);
	FHitResult Golpe;
	FCollisionQueryParams Q(FName("MulvoPatada"), false, E);
	const bool bToca = W->SweepSingleByChannel(Golpe, Desde, Hasta, FQuat::Identity(), ECollisionChannel::Visibility, FCollisionShape::MakeCapsule(20.0, 40.0), Q);
	FString Resultado = "das una patada al aire";
	const AActor* Vecino = Foco.HayFoco && Foco.Tipo == TipoDeFoco::Vecino ? Foco.Actor.Get() : nullptr;
	// A villager in focus within 160 cm, measured flat, wins over whatever the sweep hit, so a
	// crate beside him is not kicked. Both sides are squared to spare the root.
	if (Vecino && (Vecino->GetActorLocation() - E->GetActorLocation()).SizeSquared2D() <= 160.0 * 160.0) Resultado = "a un vecino no se le dan patadas";
	else if (AMulvoBulto* B = bToca ? Cast<AMulvoBulto>(Golpe.GetActor()) : nullptr)
	{
		const double V = velocidad_de_patada(peso_de_carga(B->TipoDeCarga, B->Cantidad));
		// Adding 0.35 upwards lifts the push about 19 degrees; normalising afterwards keeps the
		// speed at V, and the 100 turns metres into centimetres.
		if (UBoxComponent* Caja = B->GetCajaFisica()) Caja->SetPhysicsLinearVelocity((F + FVector(0, 0, 0.35)).GetSafeNormal() * V * 100.0);
		Resultado = "le das una patada";
	}
	else if (AMulvoEscalera* S = bToca ? Cast<AMulvoEscalera>(Golpe.GetActor()) : nullptr)
	{
		S->Caer(F);
		Resultado = "la escalera cae al suelo";
	}
	Avisar(ConMayuscula(Resultado));
}

// ---- Standing in front of something, following a villager

bool AMulvoPlayerController::Encarar(const FString& Palabra, double Distancia)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	APawn* Peon = GetPawn();
	UWorld* W = GetWorld();
	if (!G || !Peon || !W || Palabra.IsEmpty()) return false;
	const FVector P = Peon->GetActorLocation();
	const FString Clave = Palabra.ToLower();
	bool bHay = false, bConDireccion = false;
	FVector Centro, Direccion, Raiz;
	const AActor* Objetivo = nullptr;
	double Mejor = 1e300;
	// Keeps the candidate nearest to the pawn; on a tie the earlier one stays. C is the point to
	// look at, R supplies the height when no floor is found, D is the candidate's own facing or
	// null, and A is the actor the view test must reach, null for seats.
	const auto Ver = [&](const FVector& C, const FVector& R, const FVector* D, const AActor* A) {
		const double D2 = (C - P).SizeSquared();
		if (D2 >= Mejor) return;
		Mejor = D2, Centro = C, Raiz = R, bHay = true, bConDireccion = D != nullptr, Objetivo = A;
		if (D) Direccion = *D;
	};
	const auto VerActor = [&](const AActor* A) {
		if (!A || A->IsPendingKill()) return;
		// The middle of the box is looked at because an actor's own location may lie at its foot;
		// without a valid box that location has to do.
		const FBox B = A->GetComponentsBoundingBox(true);
		Ver(B.IsValid ? B.GetCenter() : A->GetActorLocation(), A->GetActorLocation(), nullptr, A);
	};
	if (Clave == "asiento" || Clave == "banco")
	{
		TArray<PuntoDeUsoCercano> Puntos;
		PuntosCercanos(FVector2D(P.X, P.Y), 1e7, Puntos);
		// "asiento" accepts all the points found, "banco" just those whose bLibre is false.
		for (const PuntoDeUsoCercano& U : Puntos)
			if (Clave == "asiento" || !U.bLibre) Ver(FVector(U.Base.X, U.Base.Y, U.Base.Z + U.Altura), U.Base, &U.Direccion, nullptr);
	}
	else if (Clave == "persona")
	{
		TArray<AMulvoVida::FVecinoCercano> Vecinos;
		if (G->Vida) G->Vida->VecinosCerca(P.X, P.Y, 1e7, Vecinos);
		for (const AMulvoVida::FVecinoCercano& N : Vecinos) VerActor(N.Cuerpo);
	}
	else if (Clave == "escalera")
	{
		for (AActor* A : W->GetActors())
			if (Cast<AMulvoEscalera>(A)) VerActor(A);
	}
	else if (Clave == "bulto")
	{
		for (AActor* A : W->GetActors())
			if (Cast<AMulvoBulto>(A)) VerActor(A);
	}
	else
		for (const AMulvoObjetoMundo* O : G->Objetos)
			if (O && !O->IsHidden() && O->Nombre.ToLower().Contains(Clave)) VerActor(O);
	if (!bHay) return false;
	if (!bConDireccion)
	{
		// Points from the target to the pawn, so the pawn stays on the side it came from. Straight
		// above or below the target there is no such side, and +X is taken.
		const FVector D(P.X - Centro.X, P.Y - Centro.Y, 0.0);
		Direccion = D.SizeSquared() > 1e-8 ? D.GetSafeNormal() : FVector(1, 0, 0);
	}
	Direccion = FVector(Direccion.X, Direccion.Y, 0.0).GetSafeNormal();
	const bool bCamara = GetPawn<AMulvoExplorador>() != nullptr;
	FCollisionQueryParams Q(FName("MulvoEncarar"), true, Peon);
	const auto Sitio = [&](const FVector& Dir) {
		FVector S = Centro + Dir * Distancia;
		FHitResult Golpe;
		// Starting only 60 cm above the target's centre keeps a higher ceiling or roof from being
		// taken for the floor.
		const bool bSuelo = W->LineTraceSingleByChannel(Golpe, FVector(S.X, S.Y, Centro.Z + 60.0), FVector(S.X, S.Y, Centro.Z - 1000.0),
		                                                ECollisionChannel::Visibility, Q);
		// The pawn's centre goes 92 cm above the floor: with the floor at 0 it stands at 92, and
		// an explorer's eye, 64 higher, is at 156.
		S.Z = (bSuelo ? Golpe.ImpactPoint.Z : Raiz.Z) + 92.0;
		return S;
	};
	// A thing with no facing of its own is faced from the side the pawn comes from, unless something
	// stands between there and it (a wall, a post, another body): then from the first side round it
	// with a clear view, so that whatever is named can be reached and is the thing looked at.
	// An open door lets one through but hides what stands behind its leaf.
	std::vector<const AMulvoCasa*> Casas{G->Casa};
	for (const AMulvoCasa* C : G->CasasVecinas) Casas.push_back(C);
	const auto SeVe = [&](const FVector& S) {
		if (!Objetivo) return true;
		const FVector Ojo = S + FVector(0, 0, bCamara ? 64.0 : 0.0);
		const double Largo = (Centro - Ojo).Size();
		for (const AMulvoCasa* C : Casas)
			if (C && !C->IsPendingKill() && C->HojaEntre(Ojo, Centro)) return false;
		FHitResult Golpe;
		if (!W->LineTraceSingleByChannel(Golpe, Ojo, Centro, ECollisionChannel::Visibility, Q)) return true;
		// A hit on something else still counts as a clear view within 30 cm of the centre. With
		// 200 cm to look across, a hit at 170 passes and one at 169 blocks.
		return Golpe.GetActor() == Objetivo || Golpe.Distance >= Largo - 30.0;
	};
	// Also the last resort: when none of the seven turns below has a clear view, the pawn still
	// goes here and the call returns true.
	FVector Donde = Sitio(Direccion);
	if (!bConDireccion && !SeVe(Donde))
		for (const double Giro : {45.0, -45.0, 90.0, -90.0, 135.0, -135.0, 180.0})
		{
			// Turns are tried to either side in growing steps, so the first clear one departs
			// least from the side the pawn came from.
			const FVector Dir = Direccion.RotateAngleAxis(Giro, FVector(0, 0, 1));
			const FVector S = Sitio(Dir);
			if (!SeVe(S)) continue;
			Donde = S;
			break;
		}
	Peon->SetActorLocation(Donde);
	const FVector Ojo = Donde + FVector(0, 0, bCamara ? 64.0 : 0.0);
	SetControlRotation(Hacia(Centro - Ojo));
	return true;
}

void AMulvoPlayerController::ColocarJuntoAlVecino()
{
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	APawn* Peon = GetPawn();
	if (VecinoSeguido < 0 || !G || !G->Vida || !Peon) return;
	TArray<AMulvoVida::FVecinoCercano> Vecinos;
	// The radius is wide enough to take in the whole world around the origin; the loop then picks
	// the villager by index, not by nearness.
	G->Vida->VecinosCerca(0, 0, 1e9, Vecinos);
	const AActor* Cuerpo = nullptr;
	for (const AMulvoVida::FVecinoCercano& N : Vecinos)
		if (N.Indice == VecinoSeguido) Cuerpo = N.Cuerpo;
	if (!Cuerpo) return;
	const FVector V = Cuerpo->GetActorLocation();
	// A body at the world origin is taken as having no place, and the pawn is left where it is.
	// SeguirLaConversacion applies the same test and ends the conversation.
	if (V.IsNearlyZero(0.0001)) return;
	FVector Sitio, Mira;
	if (AnguloDeSeguimiento <= -999.f)
	{
		// With no fixed angle the pawn keeps its present side of the villager, 450 cm away and 70
		// cm above the point looked at, which tilts the view down about 9 degrees.
		const FVector D(Peon->GetActorLocation().X - V.X, Peon->GetActorLocation().Y - V.Y, 0.0);
		const FVector U = D.SizeSquared() > 1e-8 ? D.GetSafeNormal() : FVector(-1, 0, 0);
		Sitio = V + U * 450.0 + FVector(0, 0, 170.0), Mira = V + FVector(0, 0, 100.0);
	}
	else
	{
		// The angle is added to the villager's own yaw, so the view swings round with him: 0 is in
		// front of him, 180 behind.
		Sitio = V + Horizontal(double(AnguloDeSeguimiento) + Cuerpo->GetActorRotation().Yaw) * 300.0 + FVector(0, 0, 95.0);
		Mira = V + FVector(0, 0, 120.0);
	}
	Peon->SetActorLocation(Sitio);
	SetControlRotation(Hacia(Mira - Sitio));
}

// ---- The hand wheel's pointer and the hints

void AMulvoPlayerController::MoverRueda(double X, double Y)
{
	if (!RuedaDeManoAbierta) return;
	int32 S = SeleccionDeRueda;
	mover_puntero_de_rueda(PunteroDeRueda, X, Y, S);
	SeleccionDeRueda = S;
}

void AMulvoPlayerController::RuedaPorConsola(const FString& Orden)
{
	const FString O = Orden.ToLower();
	if (O == "abrir") return AbrirRuedaDeMano();
	if (O == "cerrar")
	{
		// Closing from the console leaves SeleccionDeRueda as it is and acts on nothing; it also
		// sets the world's time back to normal speed.
		if (!RuedaDeManoAbierta) return;
		RuedaDeManoAbierta = false;
		if (GetWorld()) GetWorld()->TimeDilation = 1.f;
		return;
	}
	// Any other order is read as a number of sixths of a turn, 60 degrees each; text that is no
	// number reads as 0.
	const double N = std::atof(*Orden) * 3.14159265358979323846 / 3.0;
	int32 S = SeleccionDeRueda;
	// Sine goes to X and cosine to Y, so 0 points along +Y: 1 gives about (1.73, 1) and 3 gives
	// (0, -2).
	mover_puntero_de_rueda(PunteroDeRueda, 2.0 * std::sin(N), 2.0 * std::cos(N), S);
	SeleccionDeRueda = S;
}

void AMulvoPlayerController::MostrarPista(uint8 Indice)
{
	// Guards both the shift and the lookup of the text below.
	if (Indice >= NumConsejos) return;
	// The seen hints go from text to bit mask and back, so marking one twice changes nothing:
	// index 3 sets bit value 8.
	TablaDeControles.PistasVistas = texto_de_consejos(mascara_de_consejos(TablaDeControles.PistasVistas) | (1u << Indice));
	{
		// A hint comes in the middle of play: the disk's sync never holds the frame.
		const FGuardadoDeFondo Fondo;
		// Not over a file the reader refused: only a change of the player's replaces it.
		if (!controles_rehusados()) GuardarControles();
	}
	std::string Texto(consejo(Indice).second);
	for (const char* Accion : {"usar", "soltar", "colocar", "rueda", "agacharse"})
	{
		const std::string Marca = std::string("{") + Accion + "}";
		const std::string Tecla(*TeclaDeAccion(Accion));
		// P moves past the key name just put in, so inserted text is not searched again and the
		// loop ends even if a key name held the mark.
		for (size_t P = 0; (P = Texto.find(Marca, P)) != std::string::npos; P += Tecla.size()) Texto.replace(P, Marca.size(), Tecla);
	}
	TiempoDeConsejos = 0.f;
	AvisarEnFeed(FString(Texto.c_str()), CategoriaDeAviso::Consejo);
}

void AMulvoPlayerController::CambiarSensacion(const FString& Nombre, int32 Valor)
{
	const FString N = Nombre.ToLower();
	const bool bSi = Valor != 0;
	if (N == "mira") TablaDeControles.AyudaMira = bSi;
	else if (N == "vibracion") TablaDeControles.Vibracion = bSi;
	else if (N == "pistas")
	{
		TablaDeControles.Pistas = bSi;
		// The record of hints seen is emptied both when hints are switched on and when they are
		// switched off.
		TablaDeControles.PistasVistas.clear();
		TiempoDeConsejos = 100.f;
	}
	else return;
	GuardarControles();
}

// ---- The villager the player talks to, and the one who takes a load

void AMulvoPlayerController::AtenderEncargoAlVecino()
{
	if (!EncargoAlVecino.bPedido || EncargoAlVecino.Cosa < 1) return;
	const UWorld* W = GetWorld();
	// During the world's first 8 seconds the request stays pending and is looked at again on a
	// later call.
	if (!W || W->GetTimeSeconds() <= 8.0) return;
	const FEncargoAlVecino Encargo = EncargoAlVecino;
	// Cleared before the remaining checks, so a request is tried once: if no villager is found
	// below, it is dropped. The copy above keeps the load's values.
	EncargoAlVecino.bPedido = false;
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	APawn* Peon = GetPawn();
	if (!G || !G->Vida || !Peon) return;
	AMulvoVida* V = G->Vida;
	const FVector Yo = Peon->GetActorLocation();
	const int32 I = V->VecinoMasCercano(Yo.X, Yo.Y, 100000000.f);
	if (I < 0) return;
	const FVector Suyo = V->PosicionDeCuerpo(I);
	const FVector D(Yo.X - Suyo.X, Yo.Y - Suyo.Y, 0.0);
	const FVector U = D.SizeSquared() < 0.001 ? FVector(1, 0, 0) : D.GetSafeNormal();
	Peon->SetActorLocation(Suyo + U * 230.0 + FVector(0, 0, 100.0));
	// The yaw runs opposite to U, back towards the villager: with the player on his +X side it is
	// 180.
	SetControlRotation(FRotator(-12.0, std::atan2(-U.Y, -U.X) * 57.29577951308232, 0.0));
	const double Giro = 55.0 * 0.017453292519943295;
	// U turned 55 degrees about the vertical, so he looks past the player instead of straight at
	// him: (1, 0) becomes about (0.57, 0.82).
	const FVector Mira(U.X * std::cos(Giro) - U.Y * std::sin(Giro), U.X * std::sin(Giro) + U.Y * std::cos(Giro), 0.0);
	V->MirarA(I, Suyo + Mira * 230.0, 600.f);
	V->CargarAVecino(I, Encargo.Cosa, Encargo.Cantidad, 600.f);
}

void AMulvoPlayerController::SeguirLaConversacion()
{
	if (VecinoDeLaConversacion < 0) return;
	const AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	const int32 I = VecinoDeLaConversacion;
	// The following ends as soon as the dialogue closes, an action starts, or the index no longer
	// falls within the population.
	const bool bSigue = DialogoAbierto && !bAccionEnCurso && G && G->Vida && E && size_t(I) < G->Vida->Poblacion.Vecinos.size();
	const FVector Suyo = bSigue ? G->Vida->PosicionDeCuerpo(I) : FVector(0, 0, 0);
	if (!bSigue || Suyo.IsNearlyZero(0.0001))
	{
		VecinoDeLaConversacion = -1;
		return;
	}
	// Along the line to him, to 4.5 m; something in the way keeps the player where he stands.
	const FVector Yo = E->GetActorLocation();
	const FVector D(Yo.X - Suyo.X, Yo.Y - Suyo.Y, 0.0);
	// Within 1 cm of him there is no line to stand along, so the player is not moved and just the
	// view is turned.
	if (D.SizeSquared() > 1.0)
	{
		const FVector Sitio(Suyo.X + D.GetSafeNormal().X * 450.0, Suyo.Y + D.GetSafeNormal().Y * 450.0, Yo.Z);
		// A wall between here and there keeps the player where he is; the ground under the new spot carries him.
		FHitResult Golpe;
		FCollisionQueryParams Q(FName("MulvoConversacion"), false, E);
		const FVector Pecho(0, 0, 40.0);
		if ((Sitio - Yo).SizeSquared() > 1.0 && !GetWorld()->LineTraceSingleByChannel(Golpe, Yo + Pecho, Sitio + Pecho, ECollisionChannel::Visibility, Q))
		{
			FVector Nuevo = Sitio;
			if (GetWorld()->LineTraceSingleByChannel(Golpe, Sitio + Pecho, Sitio - FVector(0, 0, 400.0), ECollisionChannel::Visibility, Q))
			{
				const double Pie = Golpe.ImpactPoint.Z;
				FHitResult Abajo;
				const bool bSuelo = GetWorld()->LineTraceSingleByChannel(Abajo, Yo, Yo - FVector(0, 0, 400.0), ECollisionChannel::Visibility, Q);
				// Keeps the player's present height above his own ground: at 192 over ground at
				// 100 he stands 92 above it, so new ground at 150 puts him at 242. With no ground
				// found under him, 92 is assumed.
				Nuevo.Z = Pie + (bSuelo ? Yo.Z - Abajo.ImpactPoint.Z : 92.0);
			}
			E->SetActorLocation(Nuevo);
		}
	}
	// Read after the move, so the view is aimed from the new spot and not from the one just left.
	const FVector Ojo = E->GetCamara() ? E->GetCamara()->GetComponentLocation() : E->GetActorLocation();
	SetControlRotation(Hacia(Suyo + FVector(0, 0, 155.0) - Ojo));
}
