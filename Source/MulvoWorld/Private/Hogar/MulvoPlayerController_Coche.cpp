// The own car in the world: parked beside the house, got into and out of,
// driven through its mechanics with either gearbox, with its body on its
// springs, the ground under it, what it hits, the chase camera and the dashboard.
#include "Console/ConsoleManager.h"
#include "Actores/MulvoCasa.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cabina_de_coche.h"
#include "Vehiculos/MulvoCabinaDelCoche.h"
#include "Vehiculos/concesionario.h"
#include "Vehiculos/malla_de_coche.h"
#include "Vehiculos/salpicadero.h"
#include "Physics/Collision.h"
#include "Render/CameraComponent.h"
#include "Physics/ShapeComponents.h"
#include "Platform/EtapasDelFotograma.h"
#include "Terreno/MulvoTerrenoActor.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Multiply to go from radians to degrees, divide to go back. Mecanica keeps its heading in
	// radians, while rotators use degrees.
	constexpr double Grados = 180.0 / 3.14159265358979323846;
	// The highest step (cm) above the bottom of the car's collision box that its wheels climb: a kerb is 15.
	constexpr double EscalonQueSeSube = 25.0;

	// Null when there is no actor, no world or a game mode of another class, so the result has to
	// be tested before use.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Moves Valor towards Objetivo by at most one step and never past it: from 0.9 to 1.0 with a
	// rise of 0.25 it gives 1.0. Rise and fall have separate steps, which lets a pedal go down
	// faster than it comes up.
	double hacia(double Valor, double Objetivo, double Subida, double Bajada)
	{
		return Valor < Objetivo ? std::min(Valor + Subida, Objetivo) : std::max(Valor - Bajada, Objetivo);
	}

	// Degrees into (-180, 180].
	double envolver(double A)
	{
		// fmod keeps the sign, so one correction is enough: 350 becomes -10, and -180 becomes 180.
		A = std::fmod(A, 360.0);
		if (A > 180.0) A -= 360.0;
		if (A <= -180.0) A += 360.0;
		return A;
	}

	// The walker leaves the world while he drives and comes back beside the car.
	void ApartarAlExplorador(ACharacter* P, bool bApartado)
	{
		if (!P) return;
		P->SetActorHiddenInGame(bApartado);
		P->SetActorEnableCollision(!bApartado);
		if (UCharacterMovementComponent* M = P->GetCharacterMovement())
		{
			M->Velocity = FVector(0.0, 0.0, 0.0);
			// He comes back falling, not walking, so he drops to the ground from the raised point
			// where BajarseDelCoche puts him.
			M->SetMovementMode(bApartado ? MOVE_None : MOVE_Falling);
		}
	}
}

void AMulvoPlayerController::RetirarCoche()
{
	// This goes first because it shows the body's meshes again through CuerpoVehiculo, which is
	// destroyed and cleared further down.
	QuitarActoresTemporales();
	VistaAlVolanteActiva = false;
	if (Conduciendo)
	{
		Conduciendo = false;
		ApartarAlExplorador(GetPawn<ACharacter>(), false);
		ActualizarModoDeEntrada();
	}
	if (CuerpoVehiculo) CuerpoVehiculo->Destroy();
	CuerpoVehiculo = nullptr;
	// Body and mechanics are dropped together, and nothing is written back to Vida here. A caller
	// that wants to keep mileage and fuel must call GuardarEstadoDelCoche beforehand.
	Mecanica.reset();
	Mandos.ArranqueActivo = false;
	SegundosDeAcelerar = 0.f;
	FlechasDelCoche = {};
}

// Brings the body in the world into line with the vehicle owned. It can be called at any time, and
// PasoDelCoche does so on every step: with a body standing and no rebuild requested it returns
// without changing it. It builds the car the first time, rebuilds it where it stands when
// ReconstruirCoche is set, and removes it when the player no longer owns one.
void AMulvoPlayerController::AparcarEnCasa()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	UWorld* W = GetWorld();
	if (!GM || !GM->Casa || !W) return;
	const std::optional<VehiculoDeCatalogo> Fila = FichaDelVehiculoPropio();
	if (!Fila)
	{
		if (!CuerpoVehiculo) return;
		// The vehicle is gone (seized): the driver is put out first.
		if (Conduciendo) BajarseDelCoche(true);
		RetirarCoche();
		return;
	}
	// Until it is handed over, the car is the dealership's to bring.
	if (!ComprobarPedidoDeCoche()) return;
	FVector Sitio;
	FRotator Giro;
	// Read before the block below clears both the pointer and the flag. It decides further down
	// whether the running mechanics survive.
	const bool bEnSuSitio = CuerpoVehiculo && ReconstruirCoche;
	if (CuerpoVehiculo)
	{
		if (!ReconstruirCoche) return;
		Sitio = CuerpoVehiculo->GetActorLocation();
		Giro = CuerpoVehiculo->GetActorRotation();
		CuerpoVehiculo->Destroy();
		CuerpoVehiculo = nullptr;
		ReconstruirCoche = false;
	}
	else
	{
		ReconstruirCoche = false;
		// Without a free place no body is made, and a later call tries again.
		if (!GM->SitioDelCocheEnCasa(Sitio, Giro)) return;
	}
	AMulvoCuerpo* Coche = W->SpawnActor<AMulvoCuerpo>(Sitio, Giro);
	if (!Coche) return;
	DescripcionDeCuerpo Cuerpo;
	malla_de_coche(Cuerpo, *Fila, Vida.SemillaDelVehiculo);
	// The accessories the register has mounted on this car show on its body.
	std::vector<uint32_t> Montados;
	// An id of 0 means no vehicle is registered, so no accessories are gathered. The mask keeps
	// the model within 0 to 3 as an index into the accessory table.
	if (const uint64 Id = PrimerBienDelJugador(BienVehiculo))
		for (const Bien& B : Vida.Registro.Bienes)
			if (!B.Borrado && B.Tipo == BienPieza && B.MontadoEn == Id) Montados.push_back(uint32_t(accesorios_del_coche[size_t(B.Modelo & 3u)].Id));
	Cuerpo.PonerAccesorios(Montados);
	Coche->Construir(Cuerpo, false, Vida.SemillaDelVehiculo, 0, {});
	Coche->AjustarCajaDeChoque();
	Coche->PonerCajaDeVehiculo();
	CuerpoVehiculo = Coche;
	// The sizes are read after the box has been fitted to the body. Reach, getting out, ground
	// sampling, the collision sweep, the chase camera and the cab all work from them, so a body
	// without a box gets stand-by half sizes in cm.
	if (const UBoxComponent* Caja = Coche->GetCajaDeChoque())
	{
		const FVector E = Caja->GetUnscaledBoxExtent();
		MitadDelLargoDelCoche = E.X, MitadDelAnchoDelCoche = E.Y, MitadDelAltoDelCoche = E.Z;
		CentroDelCoche = Caja->GetRelativeLocation();
	}
	else
	{
		MitadDelLargoDelCoche = 200.0, MitadDelAnchoDelCoche = 80.0, MitadDelAltoDelCoche = 70.0;
		CentroDelCoche = FVector(0.0, 0.0, 70.0);
	}
	// A rebuild in place keeps the same mechanics, so speed, fuel and engine state carry on. Only
	// a newly parked car is started from the values in Vida.
	if (bEnSuSitio && Mecanica) return;
	Mecanica = std::make_unique<MecanicaDelCoche>(*Fila, Vida.CombustibleDelVehiculo, double(Vida.CargaDeBateria), double(Vida.GlpDelVehiculo));
	// The mechanics count in millimetres and the world in centimetres: 250 cm becomes 2500.
	Mecanica->X = Sitio.X * 10.0;
	Mecanica->Y = Sitio.Y * 10.0;
	Mecanica->Guinada = Giro.Yaw / Grados;
	Mecanica->Odometro = double(Vida.MetrosDelVehiculo);
	ProgresoDelArranque = 0;
	Entradas = EntradasDelCoche{};
	Entradas.FrenoDeManoPuesto = true;
}

bool AMulvoPlayerController::CercaDelCoche(float Distancia) const
{
	const APawn* P = GetPawn<APawn>();
	if (!CuerpoVehiculo || !P) return false;
	// The distance runs from the car's centre over the ground plane, so half its length is added:
	// 350 with a half length of 200 reaches 550 cm. Height is ignored.
	return FVector::Dist2D(CuerpoVehiculo->GetActorLocation(), P->GetActorLocation()) < double(Distancia) + MitadDelLargoDelCoche;
}

void AMulvoPlayerController::SubirAlCoche(bool bTraer) { SubirAlVehiculo(bTraer); }

bool AMulvoPlayerController::SubirAlVehiculo(bool bTraer)
{
	// Called first so that a car already handed over but not yet built gets its body before the
	// checks below.
	AparcarEnCasa();
	ACharacter* Peon = GetPawn<ACharacter>();
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	// Must come before the next check: a car still on order may have no body either, and the
	// player would be told that he owns none.
	if (Vida.Vehiculo >= 0 && !ComprobarPedidoDeCoche())
	{
		Avisar("Aun no te lo han entregado: mira en el concesionario cuando llega");
		return false;
	}
	if (!CuerpoVehiculo || !Peon || !Mecanica || !GM)
	{
		Avisar("No tienes vehiculo: los vende el concesionario de la carretera");
		return false;
	}
	if (Conduciendo) return true;
	const double Vista = GetControlRotation().Yaw;
	if (bTraer && !CercaDelCoche(400.f))
	{
		// 350 cm to the side of where the player looks, which is inside the reach tested next, so
		// a car that has been fetched can be entered.
		FVector Sitio = Peon->GetActorLocation() + FRotator(0.0, Vista, 0.0).RotateVector(FVector(0.0, 350.0, 0.0));
		Sitio.Z = GM->AlturaDelSuelo(Sitio);
		CuerpoVehiculo->SetActorLocationAndRotation(Sitio, FRotator(0.0, Vista, 0.0));
		// PasoDelCoche places the body from the mechanics, so moving the body alone would last
		// only until the next step.
		Mecanica->X = Sitio.X * 10.0, Mecanica->Y = Sitio.Y * 10.0, Mecanica->Guinada = Vista / Grados;
	}
	if (!CercaDelCoche(350.f))
	{
		Avisar("Acercate a tu vehiculo para subir");
		return false;
	}
	EntregarPiezasPedidas();
	if (!TieneLlaveDelCoche())
	{
		Avisar("No tienes ninguna llave que abra este coche");
		return false;
	}
	Conduciendo = true;
	// Every panel closes: the open ones, and the columns that fade (the day list, the village orders and the
	// stock column with the company): they come back when their content changes or everything is shown.
	DejarSoloPanel(nullptr);
	for (const int32 Columna : {0, 2, 3}) AperturaDeElemento[Columna] = -1e12;
	ApartarAlExplorador(Peon, true);
	const double Rumbo = CuerpoVehiculo->GetActorRotation().Yaw;
	SetControlRotation(FRotator(-8.0, Rumbo, 0.0));
	// The chase camera starts at the car's own heading, so it doesn't swing round on the first
	// frames.
	GuinadaDeCamara = Rumbo;
	CabeceoDelCoche = BalanceoDelCoche = RitmoDeCabeceo = RitmoDeBalanceo = 0.0;
	Mandos.CambioManual = Ajustes.CambioManual != 0;
	ActualizarModoDeEntrada();
	const FString Ayuda = Mandos.CambioManual
	                          ? "Cambio manual: sigue la guia del arranque (K llave, Espacio embrague, 1-5 marchas). Flechas para conducir. X: cambio automatico"
	                          : "Flecha arriba: arranca y acelera. Flecha abajo: frena (parado y mantenida, marcha atras). Izquierda y derecha: girar. X: cambio "
	                            "manual. E: bajar";
	Avisar(FString::Printf("Al volante del %s. %s", std::string(Mecanica->Fila.Nombre).c_str(), *Ayuda));
	return true;
}

void AMulvoPlayerController::BajarseDelCoche(bool bForzado)
{
	ACharacter* Peon = GetPawn<ACharacter>();
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!Conduciendo || !Peon) return;
	// Velocidad is in mm/s, so the limit of 600 is 2.16 km/h. A forced exit skips the test, as
	// when the vehicle is taken away with the player in it.
	if (!bForzado && Mecanica && std::fabs(Mecanica->Velocidad) > 600.0)
	{
		Avisar("Para antes de bajarte");
		return;
	}
	QuitarActoresTemporales();
	VistaAlVolanteActiva = false;
	Conduciendo = false;
	Mandos.ArranqueActivo = false;
	SegundosDeAcelerar = 0.f;
	Entradas.Llave = 0;
	Entradas.FrenoDeManoPuesto = true;
	Entradas.Acelerador = 0.0;
	if (CuerpoVehiculo)
	{
		// 90 cm out from the car's flank, in the car's own frame, so it follows its heading. The
		// point is then raised 100 cm above the ground to keep him from starting inside it.
		FVector Punto = CuerpoVehiculo->GetActorTransform().TransformPosition(FVector(0.0, -MitadDelAnchoDelCoche - 90.0, 0.0));
		if (GM) Punto.Z = GM->AlturaDelSuelo(Punto) + 100.0;
		Peon->SetActorLocation(Punto);
	}
	ApartarAlExplorador(Peon, false);
	ActualizarModoDeEntrada();
	// The order matters: this copies the mechanics into Vida, and the save that follows then
	// includes the latest values.
	GuardarEstadoDelCoche();
	GuardarPartidaLocal();
	Avisar("Quitas la llave, pones el freno de mano y te bajas");
}

void AMulvoPlayerController::GuardarEstadoDelCoche()
{
	if (!Mecanica || Vida.Vehiculo < 0) return;
	// The conversions cut off the fraction: 12.9 is kept as 12.
	Vida.MetrosDelVehiculo = int32(Mecanica->Odometro);
	Vida.CombustibleDelVehiculo = int32(Mecanica->Combustible);
	Vida.CargaDeBateria = int32(Mecanica->CargaDeTraccion);
	Vida.GlpDelVehiculo = int32(Mecanica->Glp);
}

// Shifts the car by D, in cm, without changing its heading or speed. Body and mechanics move by
// the same amount; if only one did, the next driving step would see a jump between them.
void AMulvoPlayerController::DesplazarCoche(const FVector& D)
{
	if (CuerpoVehiculo) CuerpoVehiculo->SetActorLocation(CuerpoVehiculo->GetActorLocation() + D);
	if (Mecanica) Mecanica->X += D.X * 10.0, Mecanica->Y += D.Y * 10.0;
}

// Gives the parked car's place in global millimetres, worked out from the scene's origin. While
// the player is driving, or with no car, it returns false and leaves X and Y untouched.
bool AMulvoPlayerController::PosicionDelCoche(int64& X, int64& Y) const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !CuerpoVehiculo || Conduciendo) return false;
	const FMulvoGlobalCoord C = FMulvoGlobalCoord::DesdeVectorLocal(CuerpoVehiculo->GetActorLocation(), GM->Origen);
	X = C.XMm, Y = C.YMm;
	return true;
}

void AMulvoPlayerController::TraerCoche()
{
	AparcarEnCasa();
	APawn* Peon = GetPawn<APawn>();
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (Vida.Vehiculo >= 0 && !ComprobarPedidoDeCoche())
	{
		Avisar("Aun no te lo han entregado: mira en el concesionario cuando llega");
		return;
	}
	if (!CuerpoVehiculo || !Mecanica || !Peon || !GM)
	{
		Avisar("No tienes vehiculo: los vende el concesionario de la carretera");
		return;
	}
	if (Conduciendo)
	{
		Avisar("Ya vas en tu vehiculo");
		return;
	}
	const double Vista = GetControlRotation().Yaw;
	FVector Sitio = Peon->GetActorLocation() + FRotator(0.0, Vista, 0.0).RotateVector(FVector(500.0, 0.0, 0.0));
	Sitio.Z = GM->AlturaDelSuelo(Sitio);
	// The car stands 500 cm ahead, across the line of sight: looking along 90 degrees, it is
	// turned to 0 and shows its side.
	const double Rumbo = Vista - 90.0;
	CuerpoVehiculo->SetActorLocationAndRotation(Sitio, FRotator(0.0, Rumbo, 0.0));
	// Speed goes to zero along with the move, or a car that was still rolling would carry on from
	// its new place.
	Mecanica->X = Sitio.X * 10.0, Mecanica->Y = Sitio.Y * 10.0, Mecanica->Guinada = Rumbo / Grados, Mecanica->Velocidad = 0.0;
	Avisar("Tu vehiculo te espera aqui al lado");
}

void AMulvoPlayerController::Donde()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	APawn* Peon = GetPawn<APawn>();
	if (!Peon || !GM) return;
	// The player first, in the centimetres and heading mulvo.Ir takes, so the line leads back here.
	const FVector J = Peon->GetActorLocation();
	// Brings the heading into 0 to 360: a yaw of -90 is printed as 270.
	double Rumbo = std::fmod(GetControlRotation().Yaw, 360.0);
	if (Rumbo < 0.0) Rumbo += 360.0;
	FString T = FString::Printf("jugador (%.0f, %.0f, %.0f) suelo %.0f rumbo %.0f; ", J.X, J.Y, J.Z, double(GM->AlturaDelSuelo(J)), Rumbo);
	if (CuerpoVehiculo)
	{
		const FVector P = CuerpoVehiculo->GetActorLocation();
		T += FString::Printf("vehiculo (%.0f, %.0f, %.0f) suelo %.0f a %.0f km/h%s", P.X, P.Y, P.Z, double(GM->AlturaDelSuelo(P)),
		                     Mecanica ? std::fabs(Mecanica->Velocidad) * 0.0036 : 0.0, Conduciendo ? ", conduciendo" : "");
	}
	else
		T += "sin vehiculo";
	// On the console that asked (and from there in the log); in the log alone when none did.
	ImprimirEnConsola(T);
}

// ---- Controls while driving

void AMulvoPlayerController::EntradaDelCoche(double X, double Y)
{
	// One axis carries both pedals: 0.6 is gas 0.6 and brake 0, while -0.6 is the reverse. Setting
	// the age back to zero keeps the keys alive, since PasoDelCoche releases them after 0.12 s
	// without a new call.
	TeclaDeGas = float(std::max(X, 0.0));
	TeclaDeFreno = float(std::max(-X, 0.0));
	TeclaDeGiro = float(Y);
	EdadDeLasTeclas = 0.f;
}

void AMulvoPlayerController::FijarEmbragueDelCoche(int32 Valor) { TeclaDeEmbrague = Valor != 0 ? 1 : 0; }

void AMulvoPlayerController::PisarEmbrague(bool bPisado) { FijarEmbragueDelCoche(bPisado ? 1 : 0); }

void AMulvoPlayerController::FrenoDeMano()
{
	if (Conduciendo && Mecanica) Entradas.FrenoDeManoPuesto = !Entradas.FrenoDeManoPuesto;
}

void AMulvoPlayerController::CambiarTipoDeCambio()
{
	CambiarAjuste(11, 1);
	// Read back from the settings after the change, not flipped on its own, so the controls can't
	// drift from what is stored. A gear change under way is dropped because it belonged to the
	// previous mode.
	Mandos.CambioManual = Ajustes.CambioManual != 0;
	Mandos.CambioEnCurso = false;
	Avisar(Mandos.CambioManual ? "Cambio manual: Espacio embrague, 1-5 marchas, R atras, Q punto muerto" : "Cambio automatico: embrague y marchas van solos");
}

void AMulvoPlayerController::MeterMarcha(int32 Marcha)
{
	if (!Conduciendo || !Mecanica || Mecanica->Marchas <= 0) return;
	if (!Mandos.CambioManual)
	{
		Avisar("Con el cambio automatico las marchas van solas: X para el manual");
		return;
	}
	// A gear the box doesn't have becomes its highest: asking for 5 with four gears gives 4.
	Marcha = std::min(Marcha, Mecanica->Marchas);
	// Neutral goes in without the clutch, so this comes before the clutch test.
	if (Marcha == 0)
	{
		Entradas.MarchaMetida = 0;
		return;
	}
	// With the engine stopped, gears go in freely. With it running, the clutch must be at least
	// 0.7 down; it moves gradually, so a gear key hit at the same instant as the clutch is
	// refused.
	if (Mecanica->EnMarcha && Entradas.Embrague < 0.7)
	{
		Avisar("Rasca la caja: pisa el embrague (Espacio) para cambiar de marcha");
		return;
	}
	// 1000 mm/s is 3.6 km/h, so a car that is barely rolling still accepts reverse.
	if (Marcha < 0 && std::fabs(Mecanica->Velocidad) > 1000.0)
	{
		Avisar("La marcha atras se mete parado");
		return;
	}
	Entradas.MarchaMetida = std::max(Marcha, -1);
}

// Takes both press and release. A press with the engine running switches it off in either mode.
// With the automatic gearbox, a press begins the guided start and the release means nothing.
void AMulvoPlayerController::GirarLlave(bool bPulsada)
{
	if (!Conduciendo || !Mecanica) return;
	if (bPulsada && Mecanica->EnMarcha)
	{
		Entradas.Llave = 0;
		Avisar("Apagas el motor");
		return;
	}
	if (!Mandos.CambioManual)
	{
		if (bPulsada) empezar_arranque(Mandos, *Mecanica, Entradas);
		return;
	}
	if (!bPulsada)
	{
		// The key springs back: a first press sets 1, a second sets 2, and letting go of 2 returns
		// it to 1. A release at 1 changes nothing.
		if (Entradas.Llave == 2) Entradas.Llave = 1;
		return;
	}
	Entradas.Llave = Entradas.Llave == 0 ? 1 : 2;
}

// ---- The driving step

void AMulvoPlayerController::PasoDelCoche(float DeltaTime)
{
	MULVO_ETAPA("coche");
	EntregarVehiculo(DeltaTime);
	AparcarEnCasa();
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!Mecanica || !CuerpoVehiculo || !GM) return;
	MecanicaDelCoche& M = *Mecanica;
	// A long frame counts as 0.1 s at most, so after a hitch the car doesn't leap ahead.
	const double Dt = std::clamp(double(DeltaTime), 0.0, 0.1);
	const std::span<const PasoDeArranque> Tabla = pasos_de_arranque(M);
	// mulvo.Acelerar waits for a start-up under way to end.
	const bool bAcelerar = Conduciendo && !Mandos.ArranqueActivo && SegundosDeAcelerar > 0.f;
	TeclasDelCoche Teclas;

	// The inputs of this frame.
	if (Conduciendo)
	{
		EdadDeLasTeclas += float(Dt);
		// Held keys have to be reported again at least every 0.12 s; otherwise gas, brake and
		// steering return to zero.
		if (EdadDeLasTeclas > 0.12f) TeclaDeGas = TeclaDeFreno = TeclaDeGiro = 0.f;
		const double Embrague = TeclaDeEmbrague ? 1.0 : 0.0;
		if (bAcelerar)
		{
			SegundosDeAcelerar = std::max(SegundosDeAcelerar - float(Dt), 0.f);
			Entradas.FrenoDeManoPuesto = false;
			// First gear goes in with the clutch down, which then comes up as the car moves off.
			if (M.Marchas > 0 && Entradas.MarchaMetida == 0) Entradas.MarchaMetida = 1, Entradas.Embrague = 1.0;
			double Gas = 0.8;
			// One clock runs the gear change. Above 0 the change is under way, with gas off and
			// clutch down for 0.35 s. When it runs out, the next gear goes in and the clock is set
			// to -1.5, and while it climbs back to 0 no other change can begin. At 0, revs over
			// 85% of the cut-off start one: with a cut-off of 6000, above 5100.
			if (RelojDeCambio > 0.f)
			{
				Gas = 0.0;
				RelojDeCambio -= float(Dt);
				if (RelojDeCambio <= 0.f)
				{
					Entradas.MarchaMetida = std::min(Entradas.MarchaMetida + 1, M.Marchas);
					RelojDeCambio = -1.5f;
				}
			}
			else if (RelojDeCambio < 0.f)
				RelojDeCambio = std::min(RelojDeCambio + float(Dt), 0.f);
			else if (M.Rpm > 0.85 * M.RpmDeCorte && Entradas.MarchaMetida < M.Marchas)
				RelojDeCambio = 0.35f;
			double Freno = 0.0;
			// On the frame the time runs out, the target becomes full brake; from the next frame
			// on, the player's own keys count again.
			if (SegundosDeAcelerar <= 0.f) Gas = 0.0, Freno = 1.0;
			const double EmbragueObjetivo = RelojDeCambio > 0.f ? 1.0 : Embrague;
			Entradas.Acelerador = hacia(Entradas.Acelerador, Gas, 2.5 * Dt, 4.0 * Dt);
			Entradas.Freno = hacia(Entradas.Freno, Freno, 6.0 * Dt, 6.0 * Dt);
			// The clutch goes down fully in 0.125 s, well within the 0.35 s of a change, and takes
			// a full second to come up, so the drive is taken up gradually.
			Entradas.Embrague = hacia(Entradas.Embrague, EmbragueObjetivo, 8.0 * Dt, 1.0 * Dt);
			Entradas.Direccion = hacia(Entradas.Direccion, std::clamp(double(GiroDeAcelerar), -1.0, 1.0), 2.5 * Dt, 2.5 * Dt);
		}
		else
		{
			Teclas = {TeclaDeGas, TeclaDeFreno, TeclaDeGiro};
			// While its timer lasts, this set of arrows replaces the keyboard altogether; the two
			// are not added together.
			if (FlechasDelCoche.Segundos > 0.f)
			{
				FlechasDelCoche.Segundos = std::max(FlechasDelCoche.Segundos - float(Dt), 0.f);
				Teclas = {FlechasDelCoche.Adelante, FlechasDelCoche.Atras, FlechasDelCoche.Giro};
			}
			// The clutch key works only in manual mode. In automatic it is left to Mandos.
			if (Mandos.CambioManual) Entradas.Embrague = hacia(Entradas.Embrague, Embrague, 8.0 * Dt, 1.0 * Dt);
		}
	}
	else
		Entradas.Acelerador = Entradas.Freno = Entradas.Direccion = 0.0;

	// The mechanics at 100 Hz or finer.
	const bool bNormal = Conduciendo && !bAcelerar;
	// A frame of 0.016 s gives 2 steps of 0.008 s. The minimum of one step avoids dividing by zero
	// when Dt is 0.
	const int32 N = std::max(1, int32(std::ceil(Dt * 100.0)));
	const double Sub = Dt / N;
	for (int32 I = 0; I < N; ++I)
	{
		if (bNormal)
		{
			// Run in every small step, so that pedals and mechanics advance together. The timed
			// acceleration skips it, as it has already set Entradas itself.
			Mandos.Conducir(Teclas, M, Entradas, Sub);
			if (!Mandos.Mensaje.empty()) Avisar(FString(Mandos.Mensaje));
		}
		M.Avanzar(Entradas, Sub);
		// The mechanics may hold the same message over many steps, so it is announced only when it
		// differs from the last one. It is remembered even with nobody driving, when no notice is
		// shown.
		if (!M.Mensaje.empty() && UltimoEstadoDelCoche != FString(M.Mensaje))
		{
			UltimoEstadoDelCoche = FString(M.Mensaje);
			if (Conduciendo) Avisar(UltimoEstadoDelCoche);
		}
	}
	// After a stall or a stop, the start-up guide begins again from its first step.
	if (!M.EnMarcha && (UltimoEstadoDelCoche == "calado" || UltimoEstadoDelCoche == "parado")) ProgresoDelArranque = 0;
	ProgresoDelArranque = int64(avance_del_arranque(Tabla, size_t(std::max<int64>(ProgresoDelArranque, 0)), M, Entradas));

	// The body on its springs: it dips under braking, squats accelerating and leans in bends.
	const double U = std::clamp(M.Aceleracion / 9.81, -1.2, 1.2);
	// Classes 0 and 1 lean by the angle that balances the bend: 9.81 m/s² sideways gives 45
	// degrees. The others roll with the opposite sign, by 3.6 degrees at most (3 times 1.2).
	const double B = M.Clase <= 1 ? std::atan(M.AceleracionLateral / 9.81) * Grados : 3.0 * std::clamp(-M.AceleracionLateral / 9.81, -1.2, 1.2);
	// A damped spring pulls the pitch towards 2.2 degrees per g: 81 is the stiffness and 9.9 the
	// damping. That is less than critical damping (18), so the body overshoots a little before it
	// settles. The roll below uses the same constants.
	RitmoDeCabeceo += ((2.2 * U - CabeceoDelCoche) * 81.0 - RitmoDeCabeceo * 9.9) * Dt;
	CabeceoDelCoche += RitmoDeCabeceo * Dt;
	RitmoDeBalanceo += ((B - BalanceoDelCoche) * 81.0 - RitmoDeBalanceo * 9.9) * Dt;
	BalanceoDelCoche += RitmoDeBalanceo * Dt;

	// On the ground, and stopped by what it hits.
	const FVector Antes = CuerpoVehiculo->GetActorLocation();
	const double Rumbo = M.Guinada * Grados;
	FVector Nueva(M.X * 0.1, M.Y * 0.1, Antes.Z);
	// A car at rest with settled springs skips the ground queries, the sweep and the move.
	const bool bMovido = std::fabs(RitmoDeBalanceo) + std::fabs(RitmoDeCabeceo) > 0.01 || FVector::Dist2D(Nueva, Antes) > 0.05 ||
	                     std::fabs(envolver(Rumbo - CuerpoVehiculo->GetActorRotation().Yaw)) > 0.01;
	if (bMovido)
	{
		const FRotator Plano(0.0, Rumbo, 0.0);
		const FVector F = Plano.RotateVector(FVector(0.8 * MitadDelLargoDelCoche, 0.0, 0.0));
		const FVector S = Plano.RotateVector(FVector(0.0, 0.8 * MitadDelAnchoDelCoche, 0.0));
		// Five ground heights: the centre, and points at 80% of the half length and half width
		// towards front, rear and both sides.
		const double H0 = GM->AlturaDelSuelo(Nueva), Hf = GM->AlturaDelSuelo(Nueva + F), Hb = GM->AlturaDelSuelo(Nueva - F);
		const double Hl = GM->AlturaDelSuelo(Nueva - S), Hr = GM->AlturaDelSuelo(Nueva + S);
		// The higher of the centre and the front-rear average is used, so the body isn't sunk into
		// the top of a crest; 2 cm are added as clearance.
		Nueva.Z = std::max((Hf + Hb) * 0.5, H0) + 2.0;
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Nueva, GM->Origen);
		const double Terreno = GM->AlturaDelTerreno(double(G.XMm), double(G.YMm));
		// When the terrain lies more than 5 m above the height found, the car is put on the
		// terrain instead. Smaller differences keep the ground height.
		if (Terreno > Nueva.Z + 500.0) Nueva.Z = Terreno + 2.0;
		// 1.6 half lengths is the distance between the front and rear samples (0.8 each way), so
		// the arctangent gives the slope; the width works alike. The spring angles are added on
		// top.
		const FRotator Giro(std::atan2(Hf - Hb, std::max(1.6 * MitadDelLargoDelCoche, 1.0)) * Grados + CabeceoDelCoche, Rumbo,
		                    std::atan2(Hl - Hr, std::max(1.6 * MitadDelAnchoDelCoche, 1.0)) * Grados + BalanceoDelCoche);
		bool bParado = false;
		UWorld* W = GetWorld();
		if (W && FVector::Dist2D(Nueva, Antes) > 0.05)
		{
			static const FName Etiqueta("MulvoCoche");
			FCollisionQueryParams Q(Etiqueta, false, CuerpoVehiculo);
			Q.AddIgnoredActor(GetPawn());
			Q.AddIgnoredActor(GM->ActorDelTerreno()); // the ground never stops the car
			// The swept box is raised and lower than the body so that it clears the ground. With
			// the stand-by sizes its centre is at 85 cm and its half height 42, leaving its bottom
			// 43 cm above the body's origin before tilting.
			const FVector Alto(0.0, 0.0, CentroDelCoche.Z + 15.0);
			const FVector Medio(0.95 * MitadDelLargoDelCoche, 0.95 * MitadDelAnchoDelCoche, std::max(0.6 * MitadDelAltoDelCoche, 20.0));
			FHitResult Golpe;
			const auto Choca = [&](double Subida, FHitResult& R) {
				const FVector Z(0.0, 0.0, Subida);
				// A sweep that already begins inside something doesn't count as a hit, so a car
				// overlapping an object can still drive out of it.
				return W->SweepSingleByChannel(R, Antes + Alto + Z, Nueva + Alto + Z, Giro.Quaternion(), ECollisionChannel::Vehicle,
				                               FCollisionShape::MakeBox(Medio), Q) &&
				       R.bBlockingHit && !R.bStartPenetrating && !Cast<AMulvoTerrenoActor>(R.Actor.Get());
			};
			bool bChoca = Choca(0.0, Golpe);
			// A kerb or another low step, met in the lowest stretch of the box a wheel climbs, is mounted: the car
			// goes on, lifted by the step, when nothing stops it up there.
			if (bChoca)
			{
				FHitResult Encima;
				if (!Choca(EscalonQueSeSube, Encima))
				{
					// Lifted by the highest step it climbs the box goes through: it rides up onto what it met,
					// as high as its top just beyond the point of contact.
					const double Fondo = Nueva.Z + Alto.Z - Medio.Z;
					// 5 cm further along the direction of travel, so the trace down lands on top
					// of the obstacle and not along its face.
					const FVector P = Golpe.ImpactPoint + (Nueva - Antes).GetSafeNormal2D() * 5.0;
					FHitResult Tope;
					// The full step stands if the trace finds no top. With a top 12 cm above the
					// bottom of the box, the car rises 14: the 12 plus 2 of clearance.
					double Subida = EscalonQueSeSube;
					if (W->LineTraceSingleByChannel(Tope, FVector(P.X, P.Y, Fondo + EscalonQueSeSube + 1.0), FVector(P.X, P.Y, Fondo - 5.0),
					                                ECollisionChannel::Vehicle, Q) &&
					    Tope.bBlockingHit)
						Subida = std::max(Tope.ImpactPoint.Z - Fondo, 0.0);
					Nueva.Z += Subida + 2.0;
					bChoca = false;
				}
			}
			if (bChoca)
			{
				bParado = true;
				// Taken before the speed is cleared, since the message needs it: 10000 mm/s is 36
				// km/h. Knocks of 8 km/h or less stop the car without a message.
				const double Kmh = std::fabs(M.Velocidad) * 0.0036;
				M.Velocidad = 0.0;
				// The mechanics go back to where the body still stands; otherwise they would keep
				// advancing through the obstacle.
				M.X = Antes.X * 10.0, M.Y = Antes.Y * 10.0;
				if (Kmh > 8.0)
				{
					Avisar(FString::Printf("Golpe a %d km/h contra %s", int32(std::lround(Kmh)), *LoGolpeado(Golpe)));
				}
			}
		}
		if (!bParado) CuerpoVehiculo->SetActorLocationAndRotation(Nueva, Giro);
	}
	CuerpoVehiculo->Animar(float(Dt), float(M.Velocidad * 0.1), 0);

	// The view: the driver's seat, or the camera following behind.
	if (VistaAlVolanteActiva && ActoresTemporales.IsEmpty()) VistaAlVolanteActiva = false;
	if (!Conduciendo) return;
	if (VistaAlVolanteActiva)
	{
		ActualizarSalpicadero();
		return;
	}
	const double Yaw = CuerpoVehiculo->GetActorRotation().Yaw;
	// Closes part of the gap each frame: with 0.02 s, 7% of it. The inner wrap takes the short way
	// round, so from 170 to -170 it turns 20 degrees and not 340.
	GuinadaDeCamara = envolver(GuinadaDeCamara + envolver(Yaw - GuinadaDeCamara) * std::min(Dt * 3.5, 1.0));
	const FVector Coche = CuerpoVehiculo->GetActorLocation();
	// The camera draws back with speed, 40 cm at 36 km/h and up to 150 from 135 km/h. A car with a
	// half length of 200 has it 660 cm behind when standing still.
	const FVector Objetivo =
	    Coche + FRotator(0.0, GuinadaDeCamara, 0.0)
	                .RotateVector(FVector(-(std::min(std::fabs(M.Velocidad) * 0.004, 150.0) + 2.0 * MitadDelLargoDelCoche + 260.0), 0.0, 2.0 * MitadDelAltoDelCoche + 110.0));
	const FVector Desde = Coche + FVector(0.0, 0.0, 2.0 * MitadDelAltoDelCoche + 40.0);
	FVector Camara = Objetivo;
	if (UWorld* W = GetWorld())
	{
		static const FName Etiqueta("MulvoCamaraCoche");
		FCollisionQueryParams Q(Etiqueta, false, CuerpoVehiculo);
		Q.AddIgnoredActor(GetPawn());
		FHitResult Golpe;
		// A 20 cm sphere travels from above the roof to the wanted point, and the camera stays at
		// the first obstacle, so walls don't come between it and the car.
		if (W->SweepSingleByChannel(Golpe, Desde, Objetivo, FQuat(), ECollisionChannel::Camera, FCollisionShape::MakeSphere(20.0), Q) && Golpe.bBlockingHit)
			Camara = Golpe.Location;
	}
	// The hidden walker is what gets moved to the camera point, so his position while driving is
	// not the car's.
	if (APawn* P = GetPawn()) P->SetActorLocation(Camara);
	SetControlRotation(FRotator(-11.0, GuinadaDeCamara, 0.0));
}

// ---- The dashboard and the seat view

TArray<FString> AMulvoPlayerController::TextoDelSalpicadero() const
{
	TArray<FString> R;
	if (!Conduciendo || !Mecanica) return R;
	ContextoDelSalpicadero C;
	C.Matricula = texto_de_matricula(Vida.AnoDelVehiculo, Vida.SemillaDelVehiculo).Utf8();
	// A negative progress would wrap to a huge number as size_t, so it is held at 0 first.
	C.ProgresoDelArranque = size_t(std::max<int64>(ProgresoDelArranque, 0));
	// The keys are stored by position, so this order must match the order in which the dashboard
	// lines read them.
	const char* Acciones[4] = {"freno_mano", "llave", "cambio", "usar"};
	for (int32 I = 0; I < 4; ++I) C.Teclas[size_t(I)] = TeclaDeAccion(Acciones[I]).Utf8();
	for (const std::string& L : lineas_del_salpicadero(*Mecanica, Entradas, Mandos, C)) R.Add(FString(L));
	return R;
}

LecturaDelSalpicadero AMulvoPlayerController::LeerSalpicadero() const
{
	if (!Conduciendo || !Mecanica) return {};
	return lectura_del_salpicadero(*Mecanica, Entradas, Mandos);
}

// Fills only the validity, the reason and the eye point. The layout itself is left empty here;
// VistaAlVolante moves it in before mounting.
AMulvoPlayerController::FVistaDelPuesto AMulvoPlayerController::DescribirVistaAlVolante(uint8 TipoDeCuerpo, double MitadDelLargo, double MitadDelAncho,
                                                                                         double Alto) const
{
	const CabinaDelCoche Cab = cabina_de_coche(TipoDeCuerpo, float(MitadDelLargo), float(MitadDelAncho), float(Alto));
	FVistaDelPuesto V;
	V.bValida = Cab.Construida;
	V.Motivo = FString(std::string(Cab.Motivo).c_str());
	V.Ojo = FVector(Cab.Ojo[0], Cab.Ojo[1], Cab.Ojo[2]);
	return V;
}

AMulvoCabinaDelCoche* AMulvoPlayerController::CabinaMontada() const
{
	// The list holds weak pointers, so a cab that has been destroyed reads as null and is passed
	// over.
	for (const TWeakObjectPtr<AActor>& A : ActoresTemporales)
		if (AMulvoCabinaDelCoche* C = Cast<AMulvoCabinaDelCoche>(A.Get())) return C;
	return nullptr;
}

void AMulvoPlayerController::VistaAlVolante(bool bActiva)
{
	if (!Conduciendo || !Mecanica || !CuerpoVehiculo || bActiva == VistaAlVolanteActiva) return;
	if (!bActiva)
	{
		QuitarActoresTemporales();
		VistaAlVolanteActiva = false;
		Avisar("Vista desde fuera");
		return;
	}
	// The cab is built from the body's size: its length ahead of the centre, half its width, its height.
	const float L = float(MitadDelLargoDelCoche), W = float(MitadDelAnchoDelCoche), H = float(CentroDelCoche.Z + MitadDelAltoDelCoche);
	CabinaDelCoche Cab = cabina_de_coche(Mecanica->TipoDeCuerpo, L, W, H);
	// Assigned before the check so that Motivo is there for the refusal message.
	VistaDelPuesto = DescribirVistaAlVolante(Mecanica->TipoDeCuerpo, L, W, H);
	UWorld* Mundo = GetWorld();
	if (!Cab.Construida || !Mundo)
	{
		Avisar(FString::Printf("Desde el asiento no: %s %s", std::string(Mecanica->Fila.Nombre).c_str(), *VistaDelPuesto.Motivo));
		return;
	}
	// The full scale of each dial is fitted to this car before the layout is moved, because
	// ActualizarSalpicadero later turns values into needle angles with it.
	for (EsferaDeInstrumento& E : Cab.Esferas) E.FondoDeEscala = float(escala_de_esfera(E.Instrumento, E.FondoDeEscala, *Mecanica));
	VistaDelPuesto.Disposicion = std::move(Cab);
	MontarVistaDelPuesto();
	// MontarVistaDelPuesto can return without mounting anything, so the flag is checked before
	// announcing the view.
	if (VistaAlVolanteActiva) Avisar("Desde el asiento: el cuadro marca lo que lleva el coche");
}

UProceduralMeshComponent* AMulvoPlayerController::ComponenteDeMalla(const geo::MallaGeo& Malla, const FTransform& Donde) const
{
	AMulvoCabinaDelCoche* Cabina = CabinaMontada();
	return Cabina ? Cabina->AnadirMallaEn(Malla, Donde) : nullptr;
}

void AMulvoPlayerController::MontarVistaDelPuesto()
{
	UWorld* Mundo = CuerpoVehiculo ? CuerpoVehiculo->GetWorld() : nullptr;
	if (!Mundo || !VistaDelPuesto.bValida) return;
	// Clears an earlier cab, and by doing so shows the body's meshes again, so hiding them has to
	// come later in this method.
	QuitarActoresTemporales();
	// The cab stands in the car's frame; its wheel, needles and lamps hang from their own pivots in it.
	AMulvoCabinaDelCoche* Cabina =
		Mundo->SpawnActor<AMulvoCabinaDelCoche>(TransformadaDeVista(CuerpoVehiculo->GetActorLocation(), CuerpoVehiculo->GetActorRotation()));
	if (!Cabina) return;
	// Must precede the next call: ComponenteDeMalla finds the cab through this list and would
	// return null without it.
	ActoresTemporales.Add(Cabina);
	// The cab's shell first, in the cab's own frame, then its wheel, needles and lamps.
	ComponenteDeMalla(VistaDelPuesto.Disposicion.Cuerpo, TransformadaDeVista(FVector(0.0, 0.0, 0.0), FRotator(0.0, 0.0, 0.0)));
	Cabina->Montar(VistaDelPuesto.Disposicion);
	// From the seat the cab is the car: the body's own meshes, windows and all, would close the view.
	CuerpoVehiculo->OcultarMallas(true);
	// Set before the first refresh, since ActualizarSalpicadero returns at once while the flag is
	// false.
	VistaAlVolanteActiva = true;
	ActualizarSalpicadero();
}

// One key for every kind of vehicle. Farm machine, jump and aircraft cabin are tried in that
// order, and the first that applies takes the key; the own car is reached only when none does. For
// the jump and the cabin only a request is left, to be picked up elsewhere.
void AMulvoPlayerController::AlternarVistaAlVolante()
{
	if (EnLaMaquina)
	{
		// On a farm machine: from the place or from outside.
		UWorld* W = GetWorld();
		if (AMulvoPrimeraEscenaGameMode* GM = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr) GM->CambiarVistaDeMaquina();
		return;
	}
	if (EnElSalto)
	{
		PedirVistaDelSalto = 1;
		return;
	}
	if (EnLaCabina)
	{
		PeticionDeVistaDeVuelo() = true;
		return;
	}
	VistaAlVolante(!VistaAlVolanteActiva);
}

void AMulvoPlayerController::CambiarVista() { AlternarVistaAlVolante(); }

void AMulvoPlayerController::ActualizarSalpicadero()
{
	if (!VistaAlVolanteActiva || !Mecanica || !CuerpoVehiculo) return;
	// The cab stands in the car's frame, from the body's centre at ground level; the player sits at its eye
	// point looking along the car.
	const FTransform T = CuerpoVehiculo->GetActorTransform();
	const FVector Centro(CentroDelCoche.X, CentroDelCoche.Y, 0.0);
	if (AMulvoCabinaDelCoche* Cabina = CabinaMontada())
	{
		Cabina->SetActorLocationAndRotation(T.TransformPosition(Centro), CuerpoVehiculo->GetActorRotation());
		std::array<double, 3> Agujas{};
		for (size_t I = 0; I < 3; ++I)
		{
			const EsferaDeInstrumento& E = Cabina->Esferas()[I];
			// The needle angle depends on the reading and on that dial's own full scale, so the
			// dials and their angles must keep the same index.
			Agujas[I] = angulo_de_aguja(valor_de_esfera(E.Instrumento, *Mecanica, Entradas), E.FondoDeEscala);
		}
		std::array<float, 5> Testigos{};
		for (size_t I = 0; I < 5; ++I) Testigos[I] = intensidad_de_testigo(Mecanica->ValorDeInstrumento(Cabina->Testigos()[I].Instrumento, Entradas));
		Cabina->Mover(giro_del_volante(std::clamp(Entradas.Direccion, -1.0, 1.0)), Agujas, Testigos);
	}
	if (APawn* P = GetPawn())
	{
		// The walker's camera rides above his feet: he is put where it comes to the eye point.
		const AMulvoExplorador* E = Cast<AMulvoExplorador>(P);
		const UCameraComponent* Camara = E ? E->GetCamara() : nullptr;
		// The offset is measured on each call, not assumed. With the camera 60 cm above the
		// actor's position, the actor goes 60 cm below the eye point.
		const FVector Altura = Camara ? Camara->GetComponentLocation() - P->GetActorLocation() : FVector(0.0, 0.0, 0.0);
		P->SetActorLocation(T.TransformPosition(Centro + VistaDelPuesto.Ojo) - Altura);
	}
	const FRotator R = CuerpoVehiculo->GetActorRotation();
	// The view follows the car's pitch, 6 degrees lower, and its heading, but leaves out the roll,
	// so the horizon stays level in bends.
	SetControlRotation(FRotator(R.Pitch - 6.0, R.Yaw, 0.0));
}

// Shows the body again and destroys whatever is on the list, skipping actors that are already
// gone. It doesn't touch VistaAlVolanteActiva: the caller clears it, or PasoDelCoche does on
// finding the list empty.
void AMulvoPlayerController::QuitarActoresTemporales()
{
	if (CuerpoVehiculo) CuerpoVehiculo->OcultarMallas(false);
	for (const TWeakObjectPtr<AActor>& A : ActoresTemporales)
		if (AActor* X = A.Get()) X->Destroy();
	ActoresTemporales.Reset();
}
