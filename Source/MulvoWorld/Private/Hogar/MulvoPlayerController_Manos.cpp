// What the walking player does with the hands: bundles picked up, dragged, dropped, thrown and set down.
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoEscalera.h"
#include "Render/CameraComponent.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/mano_y_mochila.h"
#include "Modelos/cargas.h"
#include "Physics/PhysicsHandleComponent.h"
#include "Physics/ShapeComponents.h"
#include "Platform/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	FString Carga(uint8 Cosa, int32 Cantidad) { return FString(texto_de_carga(Cosa, Cantidad).c_str()); }

	// Unit vector over the ground for a yaw in degrees; pitch is left out, so looking down never
	// shortens a step. Yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 1, 0), which is why callers add
	// 90 to reach the player's right.
	FVector Horizontal(double Yaw)
	{
		const double R = Yaw * 0.017453292519943295;
		return FVector(std::cos(R), std::sin(R), 0.0);
	}
}

bool AMulvoPlayerController::PuedeActuar() const
{
	return !MenuAbierto && !Conduciendo && !bAccionEnCurso && !HayPanelAbierto() && !CartaAbierta && !DialogoAbierto;
}

AMulvoBulto* AMulvoPlayerController::CrearBulto(uint8 Cosa, int32 Cantidad, const FTransform& Donde, bool bFisica)
{
	// Only the five loads the hands carry make a bundle.
	if (Cosa > 5) return nullptr;
	return SoltarBulto(Cosa, Cantidad, Donde, bFisica);
}

// Spawns a bundle and fills it; null for kind 0, an amount under 1 or a failed spawn, so callers
// check the result before they empty the hand. Only physical bundles join BultosSueltos, the list
// RecogerBultos saves from, which keeps the placement preview out of the saved game.
AMulvoBulto* AMulvoPlayerController::SoltarBulto(uint8 Cosa, int32 Cantidad, const FTransform& Donde, bool bFisica)
{
	UWorld* W = GetWorld();
	if (!W || Cosa == 0 || Cantidad < 1) return nullptr;
	AMulvoBulto* B = W->SpawnActor<AMulvoBulto>(Donde); // spawned even where it overlaps
	if (!B) return nullptr;
	B->PonerCarga(Cosa, Cantidad, bFisica);
	B->SetActorTransform(Donde);
	if (bFisica) BultosSueltos.Add(B);
	return B;
}

// Offsets are in cm from the pawn's location, along the view's yaw and to its right, and 40 cm
// lower. It calls SoltarBulto directly, so the five-kind limit of CrearBulto doesn't apply here.
AMulvoBulto* AMulvoPlayerController::DejarJuntoAlJugador(uint8 Cosa, int32 Cantidad, double Delante, double Derecha)
{
	const APawn* E = GetPawn<APawn>();
	if (!E) return nullptr;
	const double Yaw = GetControlRotation().Yaw;
	const FVector Donde = E->GetActorLocation() + Horizontal(Yaw) * Delante + Horizontal(Yaw + 90.0) * Derecha - FVector(0, 0, 40.0);
	return SoltarBulto(Cosa, Cantidad, FTransform(FRotator(0, Yaw, 0), Donde), true);
}

// Eye point and view direction for throwing and placing. On false neither output has been written,
// so callers must test the result before they use them.
bool AMulvoPlayerController::PuntoDeVista(FVector& Ojo, FRotator& Giro) const
{
	const AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E) return false;
	const UCameraComponent* Cam = E->GetCamara();
	Ojo = Cam ? Cam->GetComponentLocation() : E->GetActorLocation() + FVector(0, 0, 60.0);
	Giro = GetControlRotation();
	return true;
}

// Moves as much of the bundle as fits into the hand and leaves the rest in it. The checks run from
// weight to kind to room, and each refusal returns before Vida or the bundle changes.
void AMulvoPlayerController::CogerBulto(AMulvoBulto* Bulto)
{
	if (!Bulto || Bulto->IsPendingKill() || !PuedeActuar()) return;
	const uint8 Cosa = Bulto->TipoDeCarga;
	const int32 Hay = Bulto->Cantidad;
	if (Cosa < 1 || Cosa > 5 || Hay <= 0) return;
	const double Kg = peso_de_carga(Cosa, Hay);
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// A bundle the hands could take whole is lifted whole, so its weight decides; from a bigger pile the
	// hands take only what they hold.
	const int32 Hueco = capacidad_de_mano(Cosa) - (M.Cosa == Cosa ? M.Cantidad : 0);
	// Both conditions are needed: a heavy bundle is refused only if the hands had room for all of
	// it. With room for 4, a too heavy bundle of 3 must be dragged, while from a pile of 10 the
	// player takes 4.
	if (Kg > KgQueSeLevantan && Hay <= Hueco)
	{
		Avisar(FString::Printf("%s pesa %.0f kg: no se levanta, se arrastra (mantener %s)", *Carga(Cosa, Hay), Kg, *TeclaDeAccion("usar_mantener")));
		return;
	}
	if (M.Cosa != 0 && M.Cosa != Cosa)
	{
		Avisar(FString::Printf("Llevas %s: sueltala (mantener %s) o guardala (%s)", *Carga(M.Cosa, M.Cantidad), *TeclaDeAccion("soltar"),
		                       *TeclaDeAccion("cambiar_mano")));
		return;
	}
	const int32 Cogidas = std::min(Hay, capacidad_de_mano(Cosa) - M.Cantidad);
	if (Cogidas <= 0)
	{
		Avisar("No te cabe mas en las manos");
		return;
	}
	Vida.ManoCosa = Cosa;
	Vida.ManoCantidad = M.Cantidad + Cogidas;
	Avisar(FString::Printf("Coges %s%s", *Carga(Cosa, Cogidas), Cogidas < Hay ? " (el resto no te cabe)" : ""));
	// The bundle keeps what wasn't taken: 10 there and 4 taken leave 6. This comes before the
	// save, so the same units aren't stored both in the hand and on the ground.
	Bulto->FijarCantidad(Hay - Cogidas);
	GuardarPartidaLocal();
}

// Grabs the bundle's physics box with a handle that is made on the first drag and reused
// afterwards. BultoArrastrado is what ActualizarAsa follows, and SoltarAsa ends the drag.
void AMulvoPlayerController::ArrastrarBulto(AMulvoBulto* Bulto)
{
	if (!Bulto || Bulto->IsPendingKill() || !Bulto->GetCajaFisica()) return;
	if (!Asa)
	{
		Asa = NewObject<UPhysicsHandleComponent>(this);
		Asa->LinearDamping = 120.f;
		Asa->LinearStiffness = 400.f;
	}
	Asa->GrabComponentAtLocation(Bulto->GetCajaFisica(), NAME_None, Bulto->GetActorLocation());
	BultoArrastrado = Bulto;
	Avisar(FString::Printf("Arrastras %s (suelta %s para dejarlo)", *Carga(Bulto->TipoDeCarga, Bulto->Cantidad), *TeclaDeAccion("usar_mantener")));
}

void AMulvoPlayerController::SoltarUsar() { SoltarAsa(); }

// Recurring upkeep of the hands: it forgets the hand's card once the dialog is closed, tests the
// open preview again and carries the dragged bundle along. Losing the walking pawn or starting to
// drive ends the drag.
void AMulvoPlayerController::ActualizarAsa()
{
	if (!DialogoAbierto) bFichaDeLaMano = false;
	if (VistaPreviaAbierta) ProbarColocacion();
	AMulvoBulto* B = BultoArrastrado.Get();
	if (!B) return;
	const APawn* E = GetPawn<AMulvoExplorador>();
	if (!E || Conduciendo)
	{
		SoltarAsa();
		return;
	}
	// The engine has no solver to pull the body: the handle's target is where the bundle goes.
	FVector Objetivo = E->GetActorLocation() + Horizontal(GetControlRotation().Yaw) * 110.0;
	// The bundle keeps its own height, so it slides 110 cm ahead of the player instead of rising
	// to the pawn's location.
	Objetivo.Z = B->GetActorLocation().Z;
	if (Asa)
	{
		Asa->SetTargetLocation(Objetivo);
		B->SetActorLocation(Objetivo);
	}
}

void AMulvoPlayerController::SoltarAsa()
{
	// With nothing held it leaves before the save, so letting go of the key without a drag writes
	// nothing. The handle is asked too, because the bundle may be gone while its component is
	// still grabbed.
	if (!BultoArrastrado.IsValid() && !(Asa && Asa->GetGrabbedComponent())) return;
	if (Asa) Asa->ReleaseComponent();
	BultoArrastrado = nullptr;
	GuardarPartidaLocal();
}

void AMulvoPlayerController::Soltar()
{
	if (!PuedeActuar() || !GetPawn<AMulvoExplorador>()) return;
	const CosaYCantidad M = Vida.CosaEnLaMano();
	if (M.Cosa == 0)
	{
		Avisar("No llevas nada en la mano");
		return;
	}
	// The bundle is made first and the hand emptied after, so a failed spawn loses nothing. M is a
	// local copy and still names the load in the notice below.
	if (!DejarJuntoAlJugador(M.Cosa, M.Cantidad, 70.0, 0.0)) return;
	Vida.VaciarLaMano();
	Avisar(FString::Printf("Sueltas %s en el suelo", *Carga(M.Cosa, M.Cantidad)));
	GuardarPartidaLocal();
}

// One key, two games: JugandoBolos decides on press and again on release whether the bowling ball
// or the load in the hand is meant.
void AMulvoPlayerController::PulsarLanzar() { JugandoBolos ? EmpezarCargaDeBolos() : EmpezarALanzar(); }
void AMulvoPlayerController::SoltarLanzar() { JugandoBolos ? SoltarLaBola() : Lanzar(); }

void AMulvoPlayerController::EmpezarALanzar()
{
	// The bowling alley takes this key for its own ball once it lands.
	if (JugandoBolos) return;
	// While a preview is open the throw key places the load, and no charge starts, so the release
	// that follows finds nothing to throw in Lanzar.
	if (VistaPreviaAbierta)
	{
		ColocarAqui();
		return;
	}
	if (!PuedeActuar() || Vida.CosaEnLaMano().Cosa == 0) return;
	CargandoLanzamiento = true;
	InicioDeCarga = FPlatformTime::Seconds();
}

// Throws the whole load in the hand, faster the longer the charge lasted. The hand is emptied only
// once the bundle exists; a load over KgQueSeLanzan stays in the hand with a notice.
void AMulvoPlayerController::Lanzar()
{
	if (JugandoBolos || !CargandoLanzamiento) return;
	// Cleared before the other checks, so whichever of them returns, the charge is over and
	// CargaDelLanzamiento goes back to -1.
	CargandoLanzamiento = false;
	const CosaYCantidad M = Vida.CosaEnLaMano();
	const APawn* E = GetPawn<AMulvoExplorador>();
	FVector Ojo;
	FRotator Giro;
	if (M.Cosa == 0 || !E || !PuntoDeVista(Ojo, Giro)) return;
	const double Kg = peso_de_carga(M.Cosa, M.Cantidad);
	if (Kg > KgQueSeLanzan)
	{
		Avisar(FString::Printf("%s pesa %.0f kg: no se lanza, se suelta (mantener %s)", *Carga(M.Cosa, M.Cantidad), Kg, *TeclaDeAccion("soltar")));
		return;
	}
	const double Velocidad = velocidad_de_lanzamiento(Kg, carga_del_lanzamiento(FPlatformTime::Seconds() - InicioDeCarga));
	const FVector D = Giro.Vector();
	AMulvoBulto* B = CrearBulto(M.Cosa, M.Cantidad, FTransform(Giro, Ojo + D * 70.0 - FVector(0, 0, 25.0)), true);
	if (!B) return;
	if (UBoxComponent* Caja = B->GetCajaFisica())
	{
		// The speed is in m/s and the body takes cm/s, hence the 100. The 0.15 lifts the throw: a
		// level view leaves at about 8.5 degrees. The pawn's own velocity is added, so a throw on
		// the run carries further.
		Caja->SetPhysicsLinearVelocity((D + FVector(0, 0, 0.15)).GetSafeNormal() * (Velocidad * 100.0) + E->GetVelocity());
		// +-200 degrees a second about the two level axes, from the C generator (seeded by the run).
		auto Giro200 = [] { return (double(std::rand()) / double(RAND_MAX) * 2.0 - 1.0) * 3.4906585039886591; };
		// Drawn into a variable first because C++ leaves the order of evaluating arguments open;
		// this way the first random number goes to X and the second to Y with every compiler.
		const double Wx = Giro200();
		Caja->SetPhysicsAngularVelocityInRadians(FVector(Wx, Giro200(), 0.0));
	}
	Vida.VaciarLaMano();
	UltimaVelocidadDeLanzamiento = Velocidad;
	Avisar(FString::Printf("Lanzas %s a %.1f m/s", *Carga(M.Cosa, M.Cantidad), Velocidad));
	GuardarPartidaLocal();
}

// A throw as if the key had been held for Segundos: the start of the charge is moved back by that
// much, so 1.5 reads as a second and a half of charge. Negative values count as 0.
void AMulvoPlayerController::LanzarTrasCargar(double Segundos)
{
	EmpezarALanzar();
	if (CargandoLanzamiento) InicioDeCarga -= std::max(0.0, Segundos);
	Lanzar();
}

// Sets the hand directly, replacing what it held. Kinds outside 1 to 5 change nothing; a valid
// kind with an amount under 1 empties the hand. It neither warns nor saves.
void AMulvoPlayerController::PonerEnLaMano(uint8 Cosa, int32 Cantidad)
{
	if (Cosa < 1 || Cosa > 5) return;
	if (Cantidad >= 1) Vida.ManoCosa = Cosa, Vida.ManoCantidad = Cantidad;
	else Vida.VaciarLaMano();
}

void AMulvoPlayerController::VerFichaDeLaMano()
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	if (M.Cosa == 0) return;
	const FichaDeCarga F = ficha_de_carga(M.Cosa);
	const double Kg = peso_de_carga(M.Cosa, M.Cantidad);
	// The same limit that Lanzar and ManosLibresParaAbrir use, so the card's words agree with what
	// the player can really do with the load.
	const bool bDosManos = Kg > KgQueSeLanzan;
	MostrarDialogo(Carga(M.Cosa, M.Cantidad), FString::Printf("%s\nDe %s. Pesa %.1f kg; %s.%s", std::string(F.Descripcion).c_str(),
	                                                          material_de_carga(M.Cosa), Kg,
	                                                          bDosManos ? "hacen falta las dos manos" : "cabe en una mano",
	                                                          bDosManos ? " No se lanza: pesa demasiado." : " Se puede lanzar."));
	bFichaDeLaMano = true;
}

bool AMulvoPlayerController::ManosLibresParaAbrir()
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	if (M.Cosa == 0 || peso_de_carga(M.Cosa, M.Cantidad) <= KgQueSeLanzan) return true;
	const FichaDeCarga F = ficha_de_carga(M.Cosa);
	Avisar(FString::Printf("Llevas %d %s con las dos manos: sueltalo (mantener %s) para abrir", M.Cantidad,
	                       std::string(M.Cantidad == 1 ? F.Singular : F.Plural).c_str(), *TeclaDeAccion("soltar")));
	return false;
}

// The load goes in whole or not at all: with 3 in the hand and room for 2 the answer is false. An
// empty hand fits.
bool AMulvoPlayerController::CabeLoDeLaManoEnLaMochila() const
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	return M.Cosa == 0 || VidaDelJugador::CabenEnLaMochila(Vida.PesoYVolumenDeMochila(), M.Cosa) >= M.Cantidad;
}

FString AMulvoPlayerController::TextoDeMochila() const
{
	const PesoYVolumen P = Vida.PesoYVolumenDeMochila();
	return FString::Printf("Mochila %.1f / %.0f kg · %.0f / %.0f L", P.Kg, KgDeMochila, P.Litros, LitrosDeMochila);
}

// Rewrites Vida.Bultos from the bundles standing in the world; ColocarBultos does the reverse.
// Without a game mode there is no origin to convert positions with, and the saved list stays as it
// was.
void AMulvoPlayerController::RecogerBultos()
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	Vida.Bultos.clear();
	// Dead and emptied bundles go first; the loop below relies on it when it uses each pointer
	// without a null check.
	std::erase_if(BultosSueltos, [](const TWeakObjectPtr<AMulvoBulto>& B) { return !B.IsValid() || B->Cantidad <= 0; });
	for (const TWeakObjectPtr<AMulvoBulto>& Debil : BultosSueltos)
	{
		const AMulvoBulto* B = Debil.Get();
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(B->GetActorLocation(), GM->Origen);
		// Twice the hundredths of a degree plus a half, rounded, then halved downwards, gives the
		// nearest hundredth. Yaw 90 becomes 18001, then 9000. Yaw -0.016 becomes -3, then -2,
		// where plain division would cut it to -1.
		const int64 R = int64(std::llround(B->GetActorRotation().Yaw * 200.0 + 0.5));
		// Halved towards minus infinity: the hundredths of a degree of the yaw.
		const int64 Rumbo = R >= 0 ? R / 2 : -((-R + 1) / 2);
		Vida.Bultos.push_back(BultoGuardado{int64(B->TipoDeCarga), int64(B->Cantidad), G.XMm, G.YMm, G.ZMm, Rumbo});
	}
}

void AMulvoPlayerController::RehacerBultos() { ColocarBultos(); }

void AMulvoPlayerController::ColocarBultos()
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	// The standing bundles are destroyed and the list emptied before the rebuild, because
	// CrearBulto adds each new one to BultosSueltos; otherwise a second call would double them.
	for (const TWeakObjectPtr<AMulvoBulto>& B : BultosSueltos)
		if (AMulvoBulto* Vivo = B.Get()) Vivo->Destroy();
	BultosSueltos.Reset();
	for (const BultoGuardado& R : Vida.Bultos)
	{
		// Checked while still 64 bits wide: a stored kind of 257 would turn into 1 once cut to
		// uint8. The amount is capped at INT32_MAX for the same reason.
		if (R.Tipo < 1 || R.Tipo > 5 || R.Cantidad < 1) continue;
		const FVector Donde = FMulvoGlobalCoord{R.X, R.Y, R.Z}.AVectorLocal(GM->Origen);
		CrearBulto(uint8(R.Tipo), int32(std::min<int64_t>(R.Cantidad, INT32_MAX)), FTransform(FRotator(0, double(R.Giro) * 0.01, 0), Donde), true);
	}
}

// ---- Setting the load down where the view points

void AMulvoPlayerController::EmpezarVistaPrevia() { AbrirVistaPrevia(); }
void AMulvoPlayerController::QuitarVistaPrevia() { CerrarVistaPrevia(); }

void AMulvoPlayerController::AbrirVistaPrevia()
{
	if (!PuedeActuar() || VistaPreviaAbierta) return;
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// With free hands the carried ladder is aimed at a wall (one ladder stands at a time).
	if (M.Cosa == 0)
	{
		if (!LlevaLaEscalera() || EscaleraPuesta.IsValid()) return;
		VistaPreviaAbierta = VistaPreviaDeEscalera = true;
		return ProbarEscalera();
	}
	VistaPreviaAbierta = true;
	VistaPreviaDeEscalera = false;
	FVector Ojo;
	FRotator Giro;
	const FVector Donde = PuntoDeVista(Ojo, Giro) ? Ojo + Giro.Vector() * 200.0 : FVector();
	// Made without physics, so it is no loose bundle, and the load itself stays in the hand until
	// ColocarAqui succeeds.
	VistaPrevia = CrearBulto(M.Cosa, M.Cantidad, FTransform(FRotator(0, Giro.Yaw, 0), Donde), false);
	ProbarColocacion();
}

// Moves the preview to where the view points and judges the spot. Its results, ColocacionValida
// and VeredictoDeColocacion, are what ColocarAqui and TextoDeColocar go by.
void AMulvoPlayerController::ProbarColocacion()
{
	if (VistaPreviaAbierta && VistaPreviaDeEscalera) return ProbarEscalera();
	AMulvoBulto* P = VistaPrevia.Get();
	UWorld* W = GetWorld();
	FVector C;
	FRotator Giro;
	if (!VistaPreviaAbierta || !P || !W || !PuntoDeVista(C, Giro)) return;
	const FVector D = Giro.Vector();
	FCollisionQueryParams Q(FName("MulvoColocar"), false, GetPawn());
	// The preview stands right where the traces and the overlap test look; unless ignored, it
	// would block its own place.
	Q.AddIgnoredActor(P);
	FHitResult Golpe;
	bool bGolpe = W->LineTraceSingleByChannel(Golpe, C, C + D * 300.0, ECollisionChannel::Visibility, Q);
	if (!bGolpe)
	{
		// Nothing within 300 cm of the eye: a second trace drops 400 cm from a point 180 cm along
		// the view, so a player looking level still finds the floor in front.
		const FVector Arriba = C + D * 180.0;
		bGolpe = W->LineTraceSingleByChannel(Golpe, Arriba, Arriba - FVector(0, 0, 400.0), ECollisionChannel::Visibility, Q);
	}
	const FVector Punto = bGolpe ? Golpe.ImpactPoint : C + D * 300.0;
	// Slope in degrees from the surface normal: a floor (Z 1) gives 0, a wall (Z 0) gives 90. The
	// clamp keeps a Z a hair over 1 from making acos return NaN.
	const double Pendiente = bGolpe ? std::acos(std::clamp(Golpe.ImpactNormal.Z, -1.0, 1.0)) * 57.29577951308232 : 0.0;
	const FVector Ext = P->GetCajaFisica() ? P->GetCajaFisica()->GetUnscaledBoxExtent() : FVector(10, 10, 10);
	const FRotator Rumbo(0, Giro.Yaw, 0);
	// The box is placed by its centre, so it goes up by half its height plus 1 cm to rest just
	// clear of the surface.
	const FVector Sitio = Punto + FVector(0, 0, Ext.Z + 1.0);
	// The load's box 2 cm smaller all round: a load touching a wall by less than that still fits.
	const FVector Menor(std::max(0.5, Ext.X - 2.0), std::max(0.5, Ext.Y - 2.0), std::max(0.5, Ext.Z - 2.0));
	const bool bOcupado =
		bGolpe && W->OverlapBlockingTestByChannel(Sitio, Rumbo.Quaternion(), ECollisionChannel::PhysicsBody, FCollisionShape::MakeBox(Menor), Q);
	const Colocacion V = veredicto_de_colocacion(bGolpe, (Punto - C).Size(), Pendiente, bOcupado);
	P->SetActorLocationAndRotation(Sitio, Rumbo);
	P->MarcarColocacion(V == Colocacion::Cabe);
	ColocacionValida = V == Colocacion::Cabe;
	VeredictoDeColocacion = texto_de_colocacion(V);
}

void AMulvoPlayerController::ColocarAqui()
{
	if (VistaPreviaAbierta && VistaPreviaDeEscalera) return ColocarEscalera();
	const AMulvoBulto* P = VistaPrevia.Get();
	const CosaYCantidad M = Vida.CosaEnLaMano();
	if (!P || M.Cosa == 0) return;
	if (!ColocacionValida)
	{
		Avisar("Ahi no: " + VeredictoDeColocacion);
		return;
	}
	// A new physical bundle takes the preview's transform. If it can't be made, the load stays in
	// the hand and the preview stays open for another try.
	if (!CrearBulto(M.Cosa, M.Cantidad, P->GetActorTransform(), true)) return;
	Vida.VaciarLaMano();
	Avisar(FString::Printf("Colocas %s", *Carga(M.Cosa, M.Cantidad)));
	CerrarVistaPrevia();
	GuardarPartidaLocal();
}

// Ends either kind of preview, load or ladder, and destroys its trial actor. The verdict goes too,
// so the next preview doesn't start with an old answer.
void AMulvoPlayerController::CerrarVistaPrevia()
{
	VistaPreviaAbierta = VistaPreviaDeEscalera = ColocacionValida = false;
	if (AMulvoBulto* P = VistaPrevia.Get()) P->Destroy();
	if (AMulvoEscalera* E = EscaleraDePrueba.Get()) E->Destroy();
	VistaPrevia = nullptr;
	EscaleraDePrueba = nullptr;
	VeredictoDeColocacion.Reset();
}

FString AMulvoPlayerController::TextoDeColocar() const
{
	if (!VistaPreviaAbierta) return FString();
	if (ColocacionValida) return FString::Printf("[%s] colocar aqui", *TeclaDeAccion("lanzar"));
	return "Ahi no: " + VeredictoDeColocacion;
}

// How far the throw is charged, by the same function Lanzar uses for the speed; -1 means that no
// charge is running.
float AMulvoPlayerController::CargaDelLanzamiento() const
{
	return CargandoLanzamiento ? float(carga_del_lanzamiento(FPlatformTime::Seconds() - InicioDeCarga)) : -1.f;
}
