// What the walking player looks at: the focus picked each frame, the use key's prompt and hold on it,
// the poster read, the backpack key, the control hints shown once and the pad's vibration pulses.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEscalera.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Console/ConsoleManager.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Manos/manos_del_explorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/lo_mirado.h"
#include "Jugador/mano_y_mochila.h"
#include "Manos/telefono_de_casa.h"
#include "Modelos/cargas.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Compares squared distances on the ground plane and leaves height out, so a thing on an upper
	// floor is as near as one below it. The edge itself counts: a point exactly R away is within
	// reach.
	bool Cerca(const FVector& A, const FVector& B, double R) { return (A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y) <= R * R; }

	// A missing console variable reads as 1, so looking stays on by default. ActualizarMirada
	// picks nothing while the value is 0.
	int32 LeerMirada()
	{
		IConsoleVariable* V = IConsoleManager::Get().FindConsoleVariable("mulvo.Mirada");
		return V ? V->GetInt() : 1;
	}

	// The door point of a house: half its length plus 160 cm ahead, 140 cm aside, through its transform.
	FVector PuntoDePuerta(const AMulvoCasa& C)
	{
		return C.GetActorTransform().TransformPosition(FVector(double(C.Ancho) * 0.5 + 160.0, 140.0, 0.0));
	}


	// A candidate reduced for the cone test: its kind, centre, radius and whether it may be picked.
	struct EsferaDeMirada : PuntoMirable
	{
	};

	// The candidates and their spheres, side by side.
	struct Candidatos
	{
		// C and E must keep the same length and order: the trace loop and the final pick take an
		// index from E and use it in C. Both adders therefore push to the two vectors together or
		// to neither.
		std::vector<CandidatoDeMirada> C;
		std::vector<PuntoMirable> E;
		void Anadir(CandidatoDeMirada&& K)
		{
			// A candidate without a valid box has no centre or radius to test, so it is dropped
			// before either vector grows.
			if (!K.Caja.IsValid) return;
			const FVector Z = K.Caja.GetCenter();
			// The sphere is built before K is moved into C, because it reads K's kind and box.
			E.push_back(EsferaDeMirada{{uint8_t(K.Tipo), Z.X, Z.Y, Z.Z, radio_de_candidato(K.Caja), 1}});
			C.push_back(std::move(K));
		}
		void AnadirCartel(CandidatoDeMirada&& K, const FVector& P)
		{
			// A poster brings its own centre and the fixed RadioDeCartel; its box serves only the
			// visibility test and whoever asks for the focus's box.
			E.push_back(EsferaDeMirada{{uint8_t(TipoDeFoco::Cartel), P.X, P.Y, P.Z, RadioDeCartel, 1}});
			C.push_back(std::move(K));
		}
	};
}

// Works in three passes: gather candidates around the pawn, strike out those outside the cone or
// hidden, then let elegir_en_cono choose among the rest. The chosen candidate is copied into Foco
// and its actor returned, or null when nothing is looked at.
AActor* AMulvoPlayerController::ActualizarMirada()
{
	// Cleared before any early return, so a frame without a pick never keeps the previous frame's
	// focus.
	Foco = FocoDeMirada{};
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const APawn* Peon = GetPawn();
	FVector Ojo;
	FRotator Giro;
	// Nothing is looked at outside a running game.
	if (!G || !HayCurso() || !Peon || Conduciendo || EnLaMaquina || LeerMirada() == 0 || !PuntoDeVista(Ojo, Giro)) return nullptr;
	// Distances for gathering are taken from the pawn's position, while the cone and the traces
	// start at the eye.
	const FVector P = Peon->GetActorLocation();
	const FVector V = Giro.Vector();
	Candidatos L;

	const auto Caja = [](const AActor* A) { return A->GetComponentsBoundingBox(true); };
	for (AMulvoObjetoMundo* O : G->Objetos)
		if (O && !O->IsPendingKill() && !O->IsHidden() && Cerca(O->GetActorLocation(), P, AlcanceDeCandidatos))
		{
			CandidatoDeMirada K;
			K.Tipo = TipoDeFoco::Cosa, K.Actor = O, K.Caja = Caja(O), K.Objeto = O;
			L.Anadir(std::move(K));
		}
	// The bundles are held by weak pointers, so one already destroyed gives null and is passed
	// over. The preview bundle is left out and can't take the focus.
	for (const TWeakObjectPtr<AMulvoBulto>& W : BultosSueltos)
		if (AMulvoBulto* B = W.Get(); B && B != VistaPrevia.Get() && Cerca(B->GetActorLocation(), P, AlcanceDeCandidatos))
		{
			CandidatoDeMirada K;
			K.Tipo = TipoDeFoco::Cosa, K.Actor = B, K.Caja = Caja(B), K.Bulto = B;
			L.Anadir(std::move(K));
		}
	if (AMulvoEscalera* E = EscaleraPuesta.Get(); E && Cerca(E->GetActorLocation(), P, AlcanceDeCandidatos))
	{
		CandidatoDeMirada K;
		K.Tipo = TipoDeFoco::Cosa, K.Actor = E, K.Caja = Caja(E), K.Escalera = E;
		L.Anadir(std::move(K));
	}
	// Shared by the player's house and the neighbouring ones. Reach is measured to the door point
	// and not to the house's origin, which may be much farther off.
	const auto Puerta = [&](AMulvoCasa* C) {
		if (!C || C->IsPendingKill()) return;
		const FVector D = PuntoDePuerta(*C);
		if (!Cerca(D, P, AlcanceDeCandidatos)) return;
		CandidatoDeMirada K;
		K.Tipo = TipoDeFoco::Puerta, K.Actor = C, K.Casa = C;
		// An upright box of 100 by 100 and 210 high standing on the door point. It is aligned to
		// the world axes whatever way the house faces.
		K.Caja = FBox(D - FVector(50, 50, 0), D + FVector(50, 50, 210));
		L.Anadir(std::move(K));
	};
	Puerta(G->Casa);
	for (AMulvoCasa* C : G->CasasVecinas) Puerta(C);
	if (CandidatoDeMirada K; CandidatoTelefonoDeCasa(P, G->Casa, K)) L.Anadir(std::move(K));
	if (G->Vida)
	{
		TArray<AMulvoVida::FVecinoCercano> Vecinos;
		G->Vida->VecinosCerca(P.X, P.Y, AlcanceDeCandidatos, Vecinos);
		for (const AMulvoVida::FVecinoCercano& N : Vecinos)
		{
			CandidatoDeMirada K;
			// Vecino keeps the index given by Vida, which is how ContextoDeUso later asks for the
			// description of the neighbour in focus.
			K.Tipo = TipoDeFoco::Vecino, K.Actor = N.Cuerpo, K.Caja = Caja(N.Cuerpo), K.Vecino = N.Indice;
			L.Anadir(std::move(K));
		}
	}
	TArray<PuntoDeUsoCercano> Puntos;
	PuntosCercanos(FVector2D(P.X, P.Y), AlcanceDeCandidatos, Puntos);
	for (const PuntoDeUsoCercano& U : Puntos)
	{
		// Only use points between 35 and 60 high, both included, are offered as seats.
		if (U.Altura < 35.f || U.Altura > 60.f) continue;
		const FVector S(U.Base.X, U.Base.Y, U.Base.Z + U.Altura);
		CandidatoDeMirada K;
		K.Tipo = TipoDeFoco::Cosa, K.Actor = U.Actor, K.EsAsiento = true;
		// The box is centred on the seat's height, not on its base: with a height of 45 it runs
		// from 25 to 65 above the base. PuntoDeAsiento keeps the base itself.
		K.Caja = FBox(S - FVector(25, 25, 20), S + FVector(25, 25, 20));
		K.PuntoDeAsiento = U.Base;
		// Turns the seat's direction into a yaw in degrees: a direction of (0, 1) gives 90.
		K.GiroDeAsiento = float(std::atan2(U.Direccion.Y, U.Direccion.X) * 57.29577951308232);
		L.Anadir(std::move(K));
	}
	if (AMulvoCuerpo* C = CuerpoVehiculo; C && !C->IsPendingKill() && Cerca(C->GetActorLocation(), P, AlcanceDeCandidatos))
	{
		CandidatoDeMirada K;
		K.Tipo = TipoDeFoco::Coche, K.Actor = C, K.Caja = Caja(C);
		L.Anadir(std::move(K));
	}
	// Posters have their own reach, measured in three dimensions, unlike the ground distance used
	// for the other candidates. The inner loop's condition also skips a null municipality.
	for (AMulvoMunicipio* M : G->ListaDeMunicipiosVistos())
		for (int32 I = 0; M && I < M->Carteles.Num(); ++I)
		{
			const double* X = M->Carteles[I].Posicion;
			const FVector Z(X[0], X[1], X[2]);
			if ((Z - P).SizeSquared() > AlcanceDeCarteles * AlcanceDeCarteles) continue;
			CandidatoDeMirada K;
			K.Tipo = TipoDeFoco::Cartel, K.Actor = M, K.Municipio = M, K.Cartel = I;
			K.Caja = FBox(Z - FVector(30, 30, 40), Z + FVector(30, 30, 40));
			L.AnadirCartel(std::move(K), Z);
		}
	if (L.C.empty()) return nullptr;

	// One visibility trace for each sphere the pick could take: hidden behind something else, it is left
	// out. A sphere outside the cone or beyond reach is never picked, so it needs no trace.
	const OjoQueMira Desde{Ojo.X, Ojo.Y, Ojo.Z, V.X, V.Y, V.Z};
	// The same angle and reach go to the test below and to both picks. If they differed, a sphere
	// struck out here could be one that the pick would have taken.
	const double Angulo = angulo_de_mirada(EstiloDeMando(), TablaDeControles.AyudaMira);
	UWorld* W = GetWorld();
	// The pawn is ignored by the trace, which otherwise could end at once on the player's own
	// body.
	FCollisionQueryParams Q(FName("MulvoMirada"), false, Peon);
	for (size_t I = 0; I < L.E.size(); ++I)
	{
		PuntoMirable& S = L.E[I];
		LoMirado Prueba;
		if (!en_el_cono(Prueba, Desde, S, Angulo, AlcanceDeMirada))
		{
			S.Mirable = 0;
			continue;
		}
		const FVector Z(S.X, S.Y, S.Z);
		FHitResult Golpe;
		// Nothing hit means a clear line up to the centre, so the sphere stays pickable.
		if (!W->LineTraceSingleByChannel(Golpe, Ojo, Z, ECollisionChannel::Visibility, Q)) continue;
		const AActor* Propio = L.C[I].Actor.Get();
		// Something else met before the line of sight reaches the candidate's box hides it: a body
		// standing just behind a wall is not seen through it, however wide its sphere.
		const FBox& Caja = L.C[I].Caja;
		const double A[3] = {Ojo.X, Ojo.Y, Ojo.Z}, B[3] = {Z.X, Z.Y, Z.Z};
		const double Min[3] = {Caja.Min.X, Caja.Min.Y, Caja.Min.Z}, Max[3] = {Caja.Max.X, Caja.Max.Y, Caja.Max.Z};
		const double Entrada = entrada_en_caja(A, B, Min, Max);
		// An obstacle must lie more than 2 cm before the box to hide it: with an entry at 150,
		// another actor hit at 147 hides the candidate and one at 149 does not. A negative entry
		// falls back to the distance to the centre less a radius. For a poster that is 58.31, the
		// half diagonal of its box: the root of 30² + 30² + 40² = 3400.
		const double Hasta = Entrada >= 0.0 ? Entrada - 2.0 : (Z - Ojo).Size() - (S.Prioridad == uint8_t(TipoDeFoco::Cartel) ? 58.31 : S.Radio);
		// A hit on the candidate's own actor never hides it. This matters for doors and the
		// telephone, whose actor is the whole house.
		if (Golpe.GetActor() != Propio && Golpe.Distance < Hasta) S.Mirable = 0;
	}
	LoMirado Mejor;
	elegir_en_cono(Mejor, Desde, L.E, Angulo, AlcanceDeMirada);
	if (Mejor.Indice < 0) return nullptr;
	size_t Elegido = size_t(Mejor.Indice);
	if (!L.C[Elegido].EsAsiento)
	{
		// Looking at a bench selects its seat.
		std::vector<PuntoMirable> Asientos = L.E;
		// Works on a copy in which only seats can be picked. Seats already struck out by the cone
		// or a trace stay out, since Mirable is only ever lowered here.
		for (size_t I = 0; I < Asientos.size(); ++I)
			if (!L.C[I].EsAsiento) Asientos[I].Mirable = 0;
		LoMirado Asiento;
		elegir_en_cono(Asiento, Desde, Asientos, Angulo, AlcanceDeMirada);
		// The seat replaces the pick only if it belongs to the same actor, so looking at a table
		// does not jump to a chair that is another actor.
		if (Asiento.Indice >= 0 && L.C[size_t(Asiento.Indice)].Actor.Get() == L.C[Elegido].Actor.Get()) Elegido = size_t(Asiento.Indice);
	}
	// Fills just the candidate part of Foco; HayFoco is set apart, and the rest keeps the defaults
	// given at the top.
	static_cast<CandidatoDeMirada&>(Foco) = L.C[Elegido];
	Foco.HayFoco = true;
	return Foco.Actor.Get();
}

bool AMulvoPlayerController::CandidatoTelefonoDeCasa(const FVector& Visor, AMulvoCasa* Casa, CandidatoDeMirada& K) const
{
	const mulvo::escena::Curso* C = Curso();
	if (!Casa || Casa->IsPendingKill() || !C || !C->TieneFijo) return false;
	FVector Minimo, Maximo;
	// K is written only after this test passes, so on failure the caller's candidate is untouched.
	if (!telefono_de_casa_a_mano(Visor, Casa->GetActorTransform(), Casa->Ancho, Casa->NivelDelSuelo, Minimo, Maximo)) return false;
	K = {};
	K.Tipo = TipoDeFoco::Cosa, K.Actor = Casa, K.Caja = FBox(Minimo, Maximo);
	// The candidate carries no world object, since its actor is the house; this type is what tells
	// the telephone from other things.
	K.TipoDeObjeto = int16(EMulvoObjetoTipo::Telefono);
	return true;
}

bool AMulvoPlayerController::CajaDelFoco(FBox& Caja) const
{
	// The actor is held weakly and may vanish after the focus was picked, so it is checked again
	// here. Caja is written only on success.
	if (!Foco.HayFoco || !Foco.Caja.IsValid || !Foco.Actor.IsValid()) return false;
	Caja = Foco.Caja;
	return true;
}

namespace
{
	// The player's own house, and no house at all, give 0; any other house gives its own index.
	// The key check relies on this numbering.
	int32 NumeroDeCasa(const AMulvoPrimeraEscenaGameMode* G, const AMulvoCasa* C) { return !C || (G && C == G->Casa) ? 0 : C->IndiceDeCasa; }
}

// Gathers the facts about the focus into a plain struct and leaves the choice of verb to
// verbo_de_mantener. A weak pointer that no longer resolves leaves its flags at their defaults,
// and an empty verb gives an empty text.
FString AMulvoPlayerController::TextoDeMantener() const
{
	const AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	MantenerSobreFoco F;
	F.HayFoco = Foco.HayFoco, F.EsAsiento = Foco.EsAsiento, F.Sentado = E && E->EstaSentado, F.Tipo = Foco.Tipo;
	if (const AMulvoEscalera* S = Foco.Escalera.Get()) F.HayEscalera = true, F.EscaleraCaida = S->bCaida;
	if (const AMulvoCasa* C = Foco.Casa.Get()) F.PuertaConLlave = tiene_llave_de(NumeroDeCasa(ModoDe(this), C), Vida.LlaveCasa, Vida.LlavesVecinas);
	if (const AMulvoBulto* B = Foco.Bulto.Get()) F.HayBulto = true, F.KgDelBulto = peso_de_carga(B->TipoDeCarga, B->Cantidad);
	const std::string_view Verbo = verbo_de_mantener(F);
	if (Verbo.empty()) return FString();
	return FString::Printf("  \xC2\xB7  [mantener %s] %s", *TeclaDeAccion("usar_mantener"), std::string(Verbo).c_str());
}

FString AMulvoPlayerController::TextoDeAccionCercana() const
{
	const FString Linea = TextoDeUsoCercano();
	// The nearby-use text marks an action with a leading "E" and two spaces. Those three
	// characters are replaced by the key in force: "E  Abrir" with the use key on F becomes "[F]
	// Abrir". A line without the mark is returned as it is, with no hold text.
	if (!Linea.StartsWith("E  ")) return Linea;
	return "[" + TeclaDeAccion("usar") + "]  " + Linea.Mid(3) + TextoDeMantener();
}

void AMulvoPlayerController::Vibrar(uint8 Tipo)
{
	if (!TablaDeControles.Vibracion || EstiloDeMando() == 0) return;
	const PulsoDeVibracion P = pulso_de_vibracion(Tipo);
	if (P.Duracion <= 0.f) return;
	// The four flags stand for left large, left small, right large and right small motor. The
	// first call drives the large pair and the second the small pair, each with its own strength
	// for the same time.
	PlayDynamicForceFeedback(P.Grande, P.Duracion, true, false, true, false);
	PlayDynamicForceFeedback(P.Pequeno, P.Duracion, false, true, false, true);
}

void AMulvoPlayerController::ActualizarConsejos(float DeltaTime)
{
	TiempoDeConsejos += DeltaTime;
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// Only kinds 1 to 5 count, and the weight must exceed 12 kg: exactly 12 is not heavy.
	const bool bPesada = M.Cosa != 0 && M.Cosa < 6 && M.Cantidad >= 1 && peso_de_carga(M.Cosa, M.Cantidad) > 12.0;
	// Pulses once, on the change from light to heavy. It stands before the return below, so the
	// pulse does not depend on the hints being enabled.
	if (bPesada && !bCargaPesada) Vibrar(3);
	bCargaPesada = bPesada;
	const AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!TablaDeControles.Pistas || TiempoDeConsejos < 7.f || MenuAbierto || Conduciendo || !E || !HayCurso()) return;
	// The order matters: consejo_que_toca gets the conditions only by position, and its answer
	// goes straight to MostrarPista as the hint's number. Moving an entry would show another hint.
	const bool Condiciones[8] = {
		Foco.HayFoco,
		!TextoDeMantener().IsEmpty(),
		bPesada,
		Foco.HayFoco && Foco.EsAsiento,
		LlevaLaEscalera(),
		M.Cosa != 0 && M.Cantidad >= 1 && !bPesada,
		E->SueloBajoLosPies != 0,
		E->SinAliento || E->Aguante <= 0.0,
	};
	const int32 Toca = consejo_que_toca(mascara_de_consejos(TablaDeControles.PistasVistas), Condiciones);
	if (Toca >= 0) MostrarPista(uint8(Toca));
}

void AMulvoPlayerController::LeerCartel(AMulvoMunicipio* Municipio, int32 Cartel)
{
	if (!Municipio || Cartel < 0 || Cartel >= Municipio->Carteles.Num()) return;
	// The poster is stored before MostrarCartel, which takes no arguments.
	MunicipioDelCartel = Municipio;
	CartelQueSeLee = Cartel;
	MostrarCartel();
}

bool AMulvoPlayerController::LeerCartelCercano(double Distancia)
{
	AMulvoPrimeraEscenaGameMode* G = ModoDe(this);
	const APawn* Peon = GetPawn();
	if (!G || !Peon) return false;
	const FVector P = Peon->GetActorLocation();
	AMulvoMunicipio* Mejor = nullptr;
	int32 Indice = -1;
	// Starts at the square of the reach and shrinks with each nearer poster, so one pass finds the
	// nearest. The comparison is strict: a poster exactly at Distancia is not taken, and of two
	// equally near the first stays.
	double D2 = Distancia * Distancia;
	for (AMulvoMunicipio* M : G->ListaDeMunicipiosVistos())
		for (int32 I = 0; M && I < M->Carteles.Num(); ++I)
		{
			const double* X = M->Carteles[I].Posicion;
			const double D = (FVector(X[0], X[1], X[2]) - P).SizeSquared();
			if (D < D2) D2 = D, Mejor = M, Indice = I;
		}
	if (!Mejor) return false;
	// Only these two fields of the focus change; HayFoco is left as it was, and the next
	// ActualizarMirada clears them.
	Foco.Municipio = Mejor;
	Foco.Cartel = Indice;
	LeerCartel(Mejor, Indice);
	return true;
}

void AMulvoPlayerController::AlternarPanelDeMochila()
{
	if (MochilaAbierta)
	{
		MochilaAbierta = false;
		return;
	}
	// Opening goes through DejarSoloPanel and shuts the dialogue as well; closing only lowers the
	// backpack's own flag.
	DejarSoloPanel(&MochilaAbierta);
	DialogoAbierto = false;
	MochilaAbierta = true;
}
