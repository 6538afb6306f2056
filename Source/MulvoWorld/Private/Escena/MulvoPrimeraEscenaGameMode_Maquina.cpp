// Riding a farm machine at work: the nearest working machine, boarding it in a
// place by word, changing place, getting off, the pawn held at its place (or
// behind and above the machine) every frame, the two views, and the driving
// input of the live machine.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/labores.h"
#include "Campo/mando_de_labor.h"
#include "Campo/plazas_de_maquina.h"
#include "Campo/cuerpos_de_maquina.h"
#include "Campo/flechas_retenidas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/labor_en_vivo.h"
#include "Escena/vista_en_maquina.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace mulvo::escena;

namespace
{
	// ConducirMaquina renews this time on each call, so the input spans short gaps between calls.
	constexpr double SostenDelPalo = 0.15; // s the stick's last input holds on the machine

	// Null stands for a farm without bodies as well as for a machine whose body is gone, so
	// callers have one test to make.
	AMulvoCuerpo* maquina_de(const FincaDeLabor& F) { return F.Cuerpos && cuerpo_vivo(F.Cuerpos->Maquina) ? F.Cuerpos->Maquina.Get() : nullptr; }
	AMulvoCuerpo* apero_de(const FincaDeLabor& F) { return F.Cuerpos && cuerpo_vivo(F.Cuerpos->Apero) ? F.Cuerpos->Apero.Get() : nullptr; }

	// The walker's own body away (riding) or back (walking).
	void cuerpo_del_caminante(APawn& Peon, bool Montado)
	{
		// Collision goes off together with the sight of the body, since the pawn is held inside or
		// close to the machine and would otherwise push against it. Flying keeps gravity from
		// pulling it down between two placings, and stopping it drops the speed it had on foot.
		Peon.SetActorHiddenInGame(Montado);
		Peon.SetActorEnableCollision(!Montado);
		if (ACharacter* Personaje = Cast<ACharacter>(&Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->SetMovementMode(Montado ? MOVE_Flying : MOVE_Walking);
				if (Montado) M->StopMovementImmediately();
			}
	}
}

// Undoes the farm frame by hand: translation, then rotation, then scale. A scale near zero gives 0
// instead of an infinite value. The result is measured from the parcel's corner, in metres and
// radians: a local X of 1200 with X0 at 200 gives 10. The angle is not wrapped, so a yaw of 350 in
// a frame at 10 gives 340 degrees, about 5.93 radians.
PosturaDelEnganche mulvo::escena::pose_en_finca(const FTransform& Marco, double X0, double Y0, const FVector& Posicion, double Yaw)
{
	const FVector S = Marco.GetScale3D();
	const auto inversa = [](double V) { return std::fabs(V) < 1e-8 ? 0.0 : 1.0 / V; };
	const FVector Girado = Marco.GetRotation().UnrotateVector(Posicion - Marco.GetTranslation());
	const FVector L(Girado.X * inversa(S.X), Girado.Y * inversa(S.Y), Girado.Z * inversa(S.Z));
	return {(L.X - X0) * 0.01, (L.Y - Y0) * 0.01, (Yaw - Marco.Rotator().Yaw) * std::numbers::pi / 180.0};
}

void mulvo::escena::poner_maquina_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, const FTransform& Marco, double Hora, std::int32_t Dia)
{
	const AMulvoCuerpo* C = maquina_de(F);
	// A missing or hidden body is passed on as a null pose, so the other overload still runs,
	// without a position taken from the scene.
	if (!C || C->IsHidden()) return poner_maquina_en_vivo(F, M, nullptr, Hora, Dia);
	const PosturaDelEnganche P =
	    pose_en_finca(Marco, double(F.Parcela.X0) * 0.1, double(F.Parcela.Y0) * 0.1, C->GetActorLocation(), C->GetActorRotation().Yaw);
	poner_maquina_en_vivo(F, M, &P, Hora, Dia);
}

double mulvo::escena::adelante_del_ojo(const ModeloDeMaquina& Mq, const PuestoEnMaquina& P)
{
	// Only a seated place in the machine's own cab has its eye moved; standing places, those on
	// the implement and machines without a cab keep the place's figure.
	if (P.EnElApero || !P.Sentado || !Mq.Cabina) return P.Adelante;
	// This is a least distance, not a fixed one. For a tractor with a rear radius of 80 it is 0.7
	// * 80 + 12 = 68: a seat at 40 is moved to 68, and one at 90 stays at 90.
	const double Parabrisas = Mq.Clase == MaquinaCosechadora || Mq.Clase == MaquinaPicadora     ? 210.0
	                          : Mq.Clase == MaquinaVendimiadora || Mq.Clase == MaquinaRemolachera ? 120.0
	                                                                                             : 0.7 * proporciones_de_tractor(Mq).RadioTrasero + 12.0;
	return std::max(double(P.Adelante), Parabrisas);
}

FVector mulvo::escena::ojo_en_la_maquina(const FTransform& T, const ModeloDeMaquina& Mq, const PuestoEnMaquina& P, bool DeFuera,
                                         const std::function<double(const FVector&)>& Suelo)
{
	if (!DeFuera) return T.TransformPosition(FVector(adelante_del_ojo(Mq, P), P.Lado, P.Altura));
	// The outside eye is set in the machine's own axes, so it tilts with the machine and can sink
	// towards a slope behind it. The next line keeps it at least 400 above the ground there: over
	// ground at 350 an eye at 700 rises to 750.
	FVector Ojo = T.TransformPosition(FVector(-1500.0, 0.0, 700.0));
	Ojo.Z = std::max(Ojo.Z, Suelo(Ojo) + 400.0);
	return Ojo;
}


void AMulvoPrimeraEscenaGameMode::AvisarAlJugador(const FString& Texto)
{
	if (AMulvoPlayerController* PC = ControladorDelJugador()) PC->Avisar(Texto);
}

// Returns 0 when nothing is found, so 0 never stands for a farm here. Distance is measured on the
// plan, without height, and must be strictly below the limit.
uint64 AMulvoPrimeraEscenaGameMode::LaborMasCercana(double Limite)
{
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!LaborEnCurso || !Peon) return 0;
	const FVector P = Peon->GetActorLocation();
	uint64 Mejor = 0;
	double Menor = Limite;
	for (const auto& [Id, F] : LaborEnCurso->Fincas)
	{
		const AMulvoCuerpo* C = F.ConLabor ? maquina_de(F) : nullptr;
		if (!C || C->IsHidden()) continue;
		const FVector Q = C->GetActorLocation();
		// A limit above 1e11 means a search without a real limit, and then the chosen farm wins
		// however far it is, because -1 is less than any distance. With a short limit, such as
		// 500, only nearness counts.
		const double D = Limite > 1e11 && Id == LaborEnCurso->FincaElegida ? -1.0 : std::hypot(Q.X - P.X, Q.Y - P.Y);
		if (D < Menor) Menor = D, Mejor = Id;
	}
	return Mejor;
}

bool AMulvoPrimeraEscenaGameMode::SubirALaMaquina(const FString& Texto)
{
	UWorld* W = GetWorld();
	AMulvoPlayerController* PC = ControladorDelJugador();
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	FTransform Marco;
	// This first refusal is silent, while the later ones tell the player why. Nothing in the
	// work's state has changed by then.
	if (!W || !Peon || !LaborEnCurso || !MarcoDeFincas(Marco)) return false;
	EstadoDeLabores& E = *LaborEnCurso;
	const uint64 Id = LaborMasCercana(1e12);
	FincaDeLabor* F = Id ? E.FincaConLabor(Id) : nullptr;
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq)
	{
		AvisarAlJugador(TEXT("no hay ninguna maquina trabajando cerca a estas horas"));
		return false;
	}
	const std::string Palabra = Texto.Utf8();
	const std::optional<PlazaEnMaquina> Pedida = plaza_por_palabra(Palabra);
	if (!Pedida)
	{
		AvisarAlJugador(FString::Printf(TEXT("no hay plaza \"%s\": conductor, acompanante, plataforma, tolva, pie o remolque"), Palabra.c_str()));
		return false;
	}
	// The trailer beside the combine comes with the harvest help.
	if (*Pedida == PlazaRemolque) return Colaborar(TEXT("remolque"));
	const ModeloDeApero* Ap = apero_de_tabla(F->Labor.Apero);
	const std::vector<PuestoEnMaquina> Lista = plazas_de_maquina(*Mq, Ap);
	// The place asked for may not exist on this machine with this implement. It is checked before
	// anything is changed, so a refusal leaves the player where he was.
	const PuestoEnMaquina* Puesto = puesto_para(Lista, *Pedida);
	if (!Puesto)
	{
		AvisarAlJugador(FString::Printf(TEXT("el %s no tiene plaza de %s"), std::string(Mq->Nombre).c_str(), std::string(nombre_de_plaza(*Pedida)).c_str()));
		return false;
	}
	const PuestoEnMaquina Elegido = *Puesto;
	// A player already on another farm's machine is taken off it first, without the speed test, so
	// that its wheel is given back and its flags are cleared before FincaDelJugador changes.
	if (E.FincaDelJugador && E.FincaDelJugador != Id) BajarDeLaMaquina(1);
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	// The machine's state belongs to one day; what is left from another day is dropped before
	// boarding.
	if (M.Dia != Dia)
	{
		M = MaquinaDeLabor{};
		M.Dia = Dia;
	}
	E.FincaDelJugador = Id;
	E.PlazaDelJugador = Elegido.Plaza;
	E.LlevaRemolque = 0;
	// Makes SeguirEnLaMaquina line the view up with the machine the next time it runs.
	E.VistaIniciada = 0;
	// A step of zero time, taken after the player's place is written and before EnVivo is read
	// below, so the choice rests on the state as it is now.
	AvanzarLabor(Id, Marco, 0.0);
	// The wheel is handed over only on a live machine. The planned route is emptied then, so that
	// it does not compete with the player's input. Otherwise the player takes the place without
	// driving.
	if (Elegido.Conduce && M.EnVivo)
	{
		M.Ruta = RutaDeLabor{};
		M.TramoActivo = 0;
		M.AlVolanteJugador = 1;
	}
	cuerpo_del_caminante(*Peon, true);
	// The flag is set before the input mode is refreshed, so that the refresh can take it into
	// account.
	PC->EnLaMaquina = true;
	PC->ActualizarModoDeEntrada();
	const std::string Apero = Ap ? std::string(Ap->Nombre) : std::string();
	AvisarAlJugador(FString::Printf(TEXT("subes al %s%s%s como %s: %s"), std::string(Mq->Nombre).c_str(), Ap ? " con " : "", Apero.c_str(),
	                                std::string(nombre_de_plaza(Elegido.Plaza)).c_str(), std::string(Elegido.Tarea).c_str()));
	if (Elegido.Conduce)
		AvisarAlJugador(TEXT("flechas para conducir; B baja o sube el apero; N engancha o desengancha (en la cosechadora, el tubo); J cambia de plaza; V vista; E bajarse"));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::SubirALaMaquinaCercana()
{
	if (!LaborEnCurso || LaborEnCurso->FincaDelJugador) return false;
	const uint64 Id = LaborMasCercana(500.0);
	if (!Id) return false;
	const uint64 Antes = LaborEnCurso->FincaElegida;
	// SubirALaMaquina searches without a limit and prefers the chosen farm, so the near machine is
	// made the chosen one for that call alone. The earlier choice is put back whether boarding
	// succeeds or not.
	LaborEnCurso->FincaElegida = Id;
	const bool Subido = SubirALaMaquina(TEXT("conductor"));
	LaborEnCurso->FincaElegida = Antes;
	return Subido;
}

// A nonzero Forzado skips the speed test. Changing place, moving to another farm and the end of
// the work use it, since they cannot wait for the machine to stop.
bool AMulvoPrimeraEscenaGameMode::BajarDeLaMaquina(int32 Forzado)
{
	AMulvoPlayerController* PC = ControladorDelJugador();
	if (!PC || !LaborEnCurso || !LaborEnCurso->FincaDelJugador) return false;
	EstadoDeLabores& E = *LaborEnCurso;
	const uint64 Id = E.FincaDelJugador;
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	if (!Forzado)
	{
		// On the trailer, the trailer's own presence and speed count, not those of the machine it
		// serves.
		const bool Vivo = E.LlevaRemolque ? M.RemolquePresente : M.EnVivo;
		const double V = E.LlevaRemolque ? M.MovimientoRemolque.VelocidadSuelo : M.Movimiento.VelocidadSuelo;
		// The speed is turned into km/h and its sign ignored, so reversing counts too: 0.5 m/s is
		// 1.8 and lets the player down, 0.6 m/s is 2.16 and does not.
		if (Vivo && std::fabs(V) * 3.6 > 2.0)
		{
			if (E.LlevaRemolque && M.AsistenteLlevaRemolque)
			{
				// The assistant stops the trailer and the player gets down.
				M.BajadaPedida = 1;
				AvisarAlJugador(TEXT("el asistente para el remolque para que te bajes"));
			}
			else if (E.LlevaRemolque)
				AvisarAlJugador(TEXT("para antes de bajarte: suelta las flechas y frena"));
			else if (M.AlVolanteJugador)
				AvisarAlJugador(TEXT("para antes de bajarte: suelta las flechas y frena"));
			else
			{
				// Beside the owner: he stops at the next headland and the player gets down there.
				M.BajadaPedida = 1;
				AvisarAlJugador(TEXT("el dueno para en la proxima cabecera para que te bajes"));
			}
			// Nothing has been undone at this point: the player keeps his place, and a request
			// noted in BajadaPedida stays until a later call completes the descent and clears it.
			return false;
		}
	}
	FincaDeLabor* F = E.FincaConLabor(Id);
	// The wheel goes back while the state still shows the player driving. F is null when the farm
	// has no work left, and the descent goes on without this step.
	if (M.AlVolanteJugador && F) devolver_el_volante(*F, M);
	M.BajadaPedida = 0;
	M.JugadorLlevaRemolque = 0;
	M.AsistenteLlevaRemolque = 0;
	if (APawn* Peon = PC->GetPawn())
	{
		const auto It = E.Fincas.find(Id);
		AMulvoCuerpo* C = It != E.Fincas.end() ? maquina_de(It->second) : nullptr;
		// Off the trailer's tractor when on it.
		if (E.LlevaRemolque && M.Cuerpos) C = cuerpo_vivo(M.Cuerpos->Tractor) ? M.Cuerpos->Tractor.Get() : nullptr;
		if (C)
		{
			// The spot is 260 to one side in the machine's axes, and its height is then taken from
			// the ground, so a tilted machine does not leave the player in the air or below the
			// surface. Without a body the pawn stays where it is.
			FVector P = C->GetActorTransform().TransformPosition(FVector(0.0, -260.0, 0.0));
			P.Z = AlturaDelSuelo(P) + 100.0;
			Peon->TeleportTo(P, Peon->GetActorRotation());
		}
		// Comes after the teleport, so that collision is not switched on while the pawn is still
		// inside the machine.
		cuerpo_del_caminante(*Peon, false);
	}
	if (M.Cuerpos && cuerpo_vivo(M.Cuerpos->Jugador)) M.Cuerpos->Jugador->SetActorHiddenInGame(true);
	E.FincaDelJugador = 0;
	// Cleared only now, because the speed test and the choice of body above both depend on it.
	E.LlevaRemolque = 0;
	E.VistaDeFuera = 0;
	PC->EnLaMaquina = false;
	PC->ActualizarModoDeEntrada();
	AvisarAlJugador(TEXT("te bajas de la maquina"));
	return true;
}

void AMulvoPrimeraEscenaGameMode::Plaza()
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const FincaDeLabor* F = E.FincaConLabor(E.FincaDelJugador);
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq) return;
	const std::vector<PuestoEnMaquina> Lista = plazas_de_maquina(*Mq, apero_de_tabla(F->Labor.Apero));
	size_t Siguiente = 0;
	// From the trailer the round starts at the first place. Otherwise it takes the one after the
	// present place and wraps: with three places, index 2 gives 3, and 3 % 3 is 0.
	if (!E.LlevaRemolque)
		for (size_t I = 0; I < Lista.size(); ++I)
			if (Lista[I].Plaza == E.PlazaDelJugador) Siguiente = I + 1;
	const PlazaEnMaquina Plaza = Lista[Siguiente % Lista.size()].Plaza;
	// Changing place is a forced descent followed by a new boarding, so it works on the move and
	// passes through the same checks and resets as any boarding.
	BajarDeLaMaquina(1);
	SubirALaMaquina(FString(std::string(palabra_de_plaza(Plaza))));
}

FString AMulvoPrimeraEscenaGameMode::Plazas()
{
	const uint64 Id = LaborMasCercana(1e12);
	const FincaDeLabor* F = Id && LaborEnCurso ? LaborEnCurso->FincaConLabor(Id) : nullptr;
	const ModeloDeMaquina* Mq = F ? maquina_de_tabla(F->Labor.Maquina) : nullptr;
	if (!Mq) return {};
	const ModeloDeApero* Ap = apero_de_tabla(F->Labor.Apero);
	std::string Linea = "Plazas de " + std::string(Mq->Clave);
	if (Ap) Linea += " + " + std::string(Ap->Clave);
	Linea += ":";
	const std::vector<PuestoEnMaquina> Lista = plazas_de_maquina(*Mq, Ap);
	for (size_t I = 0; I < Lista.size(); ++I) Linea += (I ? ", " : " ") + std::string(nombre_de_plaza(Lista[I].Plaza));
	return FString(Linea);
}

void AMulvoPrimeraEscenaGameMode::SeguirEnLaMaquina()
{
	AMulvoPlayerController* PC = ControladorDelJugador();
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon || !LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const FincaDeLabor* F = E.FincaConLabor(E.FincaDelJugador);
	if (!F)
	{
		// The work can end while the player is aboard. He is then put down at once, as there is no
		// machine left to follow.
		BajarDeLaMaquina(1);
		return;
	}
	const ModeloDeMaquina* Mq = maquina_de_tabla(F->Labor.Maquina);
	if (!Mq) return;
	PuestoEnMaquina P = plaza_de_maquina(*Mq, apero_de_tabla(F->Labor.Apero), E.PlazaDelJugador);
	// A place on the implement follows the implement's body, which moves apart from the machine's.
	AMulvoCuerpo* C = P.EnElApero ? apero_de(*F) : maquina_de(*F);
	// On the harvest's trailer: at the wheel of its tractor.
	const auto It = E.Labores.find(E.FincaDelJugador);
	const MaquinaDeLabor* L = It != E.Labores.end() ? &It->second : nullptr;
	// Model, place and body are replaced together, because the eye is worked out from all three
	// and a mixture would put it in the wrong spot.
	if (E.LlevaRemolque && L && L->ConRemolque)
	{
		Mq = maquina_de_tabla(L->MaquinaRemolque);
		if (!Mq) return;
		P = plaza_de_maquina(*Mq, nullptr, PlazaConductor);
		C = L->Cuerpos && cuerpo_vivo(L->Cuerpos->Tractor) ? L->Cuerpos->Tractor.Get() : nullptr;
	}
	if (!C) return;
	const double Rumbo = C->GetActorRotation().Yaw;
	const FVector Ojo = ojo_en_la_maquina(C->GetActorTransform(), *Mq, P, E.VistaDeFuera != 0, [this](const FVector& Q) { return double(AlturaDelSuelo(Q)); });
	// The pawn keeps its own rotation; where the player looks is set through the controller below.
	Peon->TeleportTo(Ojo, Peon->GetActorRotation());
	FRotator Giro = PC->GetControlRotation();
	// Only the machine's turn since the last call is added, so the player's own look to the side
	// is kept: when the machine turns from 10 to 15 degrees, a view at 40 goes to 45.
	if (E.VistaIniciada) Giro.Yaw += diferencia_de_angulos(E.RumboDeLaVista, Rumbo);
	else
	{
		// The first frame after boarding or changing view drops the old look and faces the
		// machine's heading, tilted down more from outside than from the place.
		Giro = FRotator(E.VistaDeFuera ? -14.0 : -6.0, Rumbo, 0.0);
		E.VistaIniciada = 1;
	}
	E.RumboDeLaVista = Rumbo;
	PC->SetControlRotation(Giro);
}

void AMulvoPrimeraEscenaGameMode::CambiarVistaDeMaquina()
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return;
	LaborEnCurso->VistaDeFuera = !LaborEnCurso->VistaDeFuera;
	// Without this the new view would keep the direction and tilt of the old one.
	LaborEnCurso->VistaIniciada = 0;
	AvisarAlJugador(LaborEnCurso->VistaDeFuera ? TEXT("vista desde fuera") : TEXT("vista desde tu plaza"));
}

MandoDeMaquina AMulvoPrimeraEscenaGameMode::MandoDeLabor(uint64 Id, double T)
{
	EstadoDeLabores& E = EstadoDeLasLabores();
	// Hitching, or backing up to a loose implement: the manoeuvre drives.
	if (const MaquinaDeLabor& M = E.LaborDeFinca(Id); M.ManiobraDeEnganche || M.FaseDeArrimada) return PasoDelEnganche(Id, T);
	std::string Aviso;
	// Runs for whichever farm is asked, so the comparison tells whether the player is aboard this
	// one. The notice comes back through Aviso, and an empty one shows nothing.
	const MandoDeMaquina Mando = mando_de_labor(E.LaborDeFinca(Id), T, Id == E.FincaDelJugador, E.LlevaRemolque != 0, E.MandoDelJugador(), Aviso);
	if (!Aviso.empty()) AvisarAlJugador(FString(Aviso));
	return Mando;
}

// Being aboard is not enough: the machine must be live and the player must hold the wheel. On the
// trailer, its own three flags decide instead of AlVolanteJugador. The state is looked up with
// find, so asking does not create an entry.
bool AMulvoPrimeraEscenaGameMode::ConduceUnaMaquina()
{
	if (!LaborEnCurso || !LaborEnCurso->FincaDelJugador) return false;
	const auto It = LaborEnCurso->Labores.find(LaborEnCurso->FincaDelJugador);
	if (It == LaborEnCurso->Labores.end() || !It->second.EnVivo) return false;
	const MaquinaDeLabor& M = It->second;
	if (LaborEnCurso->LlevaRemolque) return M.ConRemolque && M.RemolquePresente && M.JugadorLlevaRemolque;
	return M.AlVolanteJugador != 0;
}

bool AMulvoPrimeraEscenaGameMode::FlechasDeMaquina(float Adelante, float Atras, float Giro, float Segundos)
{
	// A true answer also guarantees that LaborEnCurso exists, which the lines below rely on. On
	// false the stored input is left untouched and the caller learns that the keys were not used
	// here.
	if (!ConduceUnaMaquina()) return false;
	const FlechasRetenidas R = flechas_retenidas(Adelante, Atras, Giro, Segundos);
	LaborEnCurso->MandoAnalogico = {R.Adelante, R.Atras, R.Giro};
	// A negative holding time is stored as zero.
	LaborEnCurso->TiempoAnalogico = std::max(double(R.Segundos), 0.0);
	return true;
}

void AMulvoPrimeraEscenaGameMode::ConducirMaquina(float F, float S)
{
	if (!ConduceUnaMaquina()) return;
	const MandosDeMaquina M = mandos_de_maquina(F, S);
	// The stick and the arrow keys write the same stored input, so the last call replaces both the
	// values and the time left by the other.
	LaborEnCurso->MandoAnalogico = {M.Acelerador, M.Freno, M.Direccion};
	LaborEnCurso->TiempoAnalogico = SostenDelPalo;
}
