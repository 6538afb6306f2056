// Railway commands for testing: beside a level crossing (when a train passes),
// in front of a signal or the catenary, the speeds of the trains near, and
// watching the trains from outside.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/pupitre_de_tren.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Degrees per radian: atan2 gives radians, while rotators take degrees.
	constexpr double Grados = 180.0 / std::numbers::pi;

	// Puts a character in flying mode, so that gravity does not pull it down from the camera point
	// where the caller then sets it. The speed it had is cancelled too, or it would drift out of
	// the picture. A pawn that is no ACharacter is left as it is.
	void volando(APawn* Peon)
	{
		if (ACharacter* Personaje = Cast<ACharacter>(Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->SetMovementMode(MOVE_Flying);
				M->StopMovementImmediately();
			}
	}
}

// Sets the player 40 m before level crossing N, on its road and facing it. With bConTren the clock
// is first moved to a minute when a vehicle of the crossing's line is near. Returns false without
// a pawn or when N is outside the list.
bool AMulvoPrimeraEscenaGameMode::IrAlPaso(int32 N, bool bConTren)
{
	UWorld* W = GetWorld();
	APlayerController* Primero = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = Primero ? Primero->GetPawn() : nullptr;
	if (!Peon) return false;
	if (PasosANivel.Cruces.empty())
	{
		// The district's lines bring the railway network with them. When they could not be laid,
		// LineasMontadas is still false and the railway network is asked for alone.
		if (!LineasMontadas && ParadaDelPueblo.IsValid()) MontarLineasDeLaComarca();
		if (!LineasMontadas) MontarRedFerroviaria();
		if (AnoDeLasLineasDeHoy() > AnoDeLasLineas) ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
		MarcaDeLasVias = -1;
		MontarVias(FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen));
	}
	if (N < 0 || N >= int32(PasosANivel.Cruces.size())) return false;
	const CruceConCarretera& Cruce = PasosANivel.Cruces[size_t(N)];
	const int32 J = PasosANivel.Lineas[size_t(N)];
	// Searches minute by minute from 6:00 (360) to 21:59 (1319) and stops at the first match. When
	// no minute matches, or J names no line, the clock keeps its hour and the player is moved all
	// the same.
	if (bConTren && J >= 0 && J < int32(LineasDeTransporte().size()))
		for (int32 M = 360; M <= 1319; ++M)
		{
			bool Pasa = false;
			for (const VehiculoDeLinea& V : vehiculos_de_linea_en(LineasDeTransporte()[size_t(J)], double(M), false))
			{
				const double Dx = V.x - Cruce.x, Dy = V.y - Cruce.y;
				// Coordinates are in millimetres, so this is a 300 m radius, compared in squares
				// to spare the root.
				Pasa = Pasa || Dx * Dx + Dy * Dy <= 300000.0 * 300000.0;
			}
			if (!Pasa) continue;
			// PonerHora takes hours: minute 750 becomes 12.5, half past twelve.
			PonerHora(double(M % 1440) / 60.0);
			break;
		}
	// The point lies behind the crossing against the road's direction, 40000 mm for a direction of
	// length one. The view below turns along that same direction, so the crossing is straight
	// ahead.
	const FMulvoGlobalCoord Destino{int64(std::llround(Cruce.x - 40000.0 * Cruce.carretera_x)), int64(std::llround(Cruce.y - 40000.0 * Cruce.carretera_y)),
		Origen.ZMm};
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z = double(AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm))) + 160.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	Primero->SetControlRotation(FRotator(-6.0, std::atan2(Cruce.carretera_y, Cruce.carretera_x) * Grados, 0.0));
	return true;
}

// Shows the signal that is Nth by distance from the player: 0 is the nearest, a negative N gives
// the nearest too, and an N past the end gives the farthest. Distancia is in the local units,
// centimetres.
bool AMulvoPrimeraEscenaGameMode::MirarSenal(int32 N, double Distancia)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || SenalesDeVia.Lista.empty()) return false;
	const FVector Yo = Peon->GetActorLocation();
	auto base = [](const SenalDeVia& S) { return FVector(S.Posicion.X, S.Posicion.Y, S.Posicion.Z); };
	std::vector<const SenalDeVia*> Orden;
	for (const SenalDeVia& S : SenalesDeVia.Lista) Orden.push_back(&S);
	// The sort is stable, so signals at equal distance keep their order in the list and the same N
	// finds the same one. The pointers lead into SenalesDeVia.Lista, which must not change while
	// they are used.
	std::stable_sort(Orden.begin(), Orden.end(),
		[&](const SenalDeVia* A, const SenalDeVia* B) { return FVector::DistSquared(base(*A), Yo) < FVector::DistSquared(base(*B), Yo); });
	const SenalDeVia& S = *Orden[size_t(std::clamp(N, 0, int32(Orden.size()) - 1))];
	const FVector Lado(S.Lado.X, S.Lado.Y, 0.0), Frente(S.Frente.X, S.Frente.Y, 0.0);
	// The post stands 260 cm to the side of the signal's base. With Distancia 1000 the camera is
	// 10 m in front of the post, 3 m back towards the base's side and 3 m up, looking at a point
	// 4.5 m up the post.
	const FVector Poste = base(S) + Lado * 260.0;
	const FVector Camara = Poste + Frente * Distancia - Lado * 300.0 + FVector(0.0, 0.0, 300.0);
	const FVector Mira = Poste + FVector(0.0, 0.0, 450.0);
	volando(Peon);
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Camara));
	return true;
}

// Looks along the nearest railway line that has its catenary, or is within two years of it. Lado
// and Altura are in centimetres, Lado across the track and Altura above the ground. Returns false
// when no line qualifies.
bool AMulvoPrimeraEscenaGameMode::MirarCatenaria(double Lado, double Altura, bool bSoloAltaVelocidad, FString* Descripcion)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return false;
	const FMulvoGlobalCoord Yo = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	const int32 Ano = AnoActual();
	const LineaDeTransporte* Mejor = nullptr;
	PuntoPlano Punto;
	double Rumbo = 0.0, Cerca = 1e300;
	int32 AnoDeCatenaria = 0;
	for (const LineaDeTransporte& L : LineasDeTransporte())
	{
		if (L.Tipo != 1 || !L.tren_abierto || L.Trazado.size() < 2) continue;
		const uint8 Estado = EstadoDeLinea(L);
		if (bSoloAltaVelocidad && Estado != 1) continue;
		// Apertura counts years from 1996. With electrification in 2005 the line is accepted from
		// 2003 on.
		const int32 Electrica = ano_de_electrificacion(L.Id, clase_de_linea(Estado), L.Apertura + 1996);
		if (Ano < Electrica - 2) continue;
		// Despite the name Km, both values are metres. The least length of 1 keeps the division
		// below from dividing by zero. The point is held within the middle of the line: on 10 km,
		// between 2000 and 8000 m, even when the player stands at a terminal.
		const double Largo = std::max(L.LongitudKm * 1000.0, 1.0);
		const double Km = std::clamp(KilometroDeLinea(L, double(Yo.XMm), double(Yo.YMm)), 0.2 * Largo, 0.8 * Largo);
		double H = 0.0;
		const PuntoPlano P = punto_a_fraccion(L.Trazado, Km / Largo, &H);
		const double D = std::hypot(P.X - double(Yo.XMm), P.Y - double(Yo.YMm));
		if (D < Cerca) Cerca = D, Mejor = &L, Punto = P, Rumbo = H, AnoDeCatenaria = Electrica;
	}
	if (!Mejor) return false;
	// (-sin, cos) is the heading turned by a right angle, and the 10 turns centimetres into
	// millimetres. At heading 0 a Lado of 500 moves the camera 5000 mm along Y.
	const double Cx = Punto.X + Lado * 10.0 * -std::sin(Rumbo), Cy = Punto.Y + Lado * 10.0 * std::cos(Rumbo);
	// The view aims 800 m ahead along the heading at this point, not along the curve of the track.
	const double Mx = Punto.X + 800000.0 * std::cos(Rumbo), My = Punto.Y + 800000.0 * std::sin(Rumbo);
	FVector Camara = FMulvoGlobalCoord{int64(std::llround(Cx)), int64(std::llround(Cy)), Origen.ZMm}.AVectorLocal(Origen);
	Camara.Z = double(AlturaDelTerreno(Cx, Cy)) + Altura;
	FVector Mira = FMulvoGlobalCoord{int64(std::llround(Mx)), int64(std::llround(My)), Origen.ZMm}.AVectorLocal(Origen);
	Mira.Z = double(AlturaDelTerreno(Mx, My)) + 450.0;
	volando(Peon);
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Camara));
	if (Descripcion)
		*Descripcion = FString::Printf("%s - %s (%s, catenaria de %d)", Mejor->NombreDeOrigen.c_str(), Mejor->NombreDeDestino.c_str(),
			EstadoDeLinea(*Mejor) == 1 ? "alta velocidad" : "convencional", AnoDeCatenaria);
	return true;
}

TArray<FString> AMulvoPrimeraEscenaGameMode::VelocidadDelTren()
{
	TArray<FString> Lineas;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !C->GetPawn()) return Lineas;
	// The bodies move at the pace of the game's clock, so their speed is divided by it. The lower
	// bound avoids a division by zero when the clock's pace is zero.
	const double Ritmo = std::max(VelocidadDelDia(), 0.001);
	// The trains in sight, as mulvo.MirarTren picks among them: a hidden body is no train near.
	int32 Vistos = 0;
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida) Vistos += Cuerpo && !Cuerpo->IsHidden();
	Lineas.Add(FString::Printf("Trenes cerca: %d", Vistos));
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
	{
		if (!Cuerpo || Cuerpo->IsHidden()) continue;
		// The line of the train: the running departure whose key this is.
		std::string Nombre = "Tren";
		for (const LineaDeTransporte& L : LineasDeTransporte())
		{
			if (L.Tipo != 1) continue;
			// The departures are worked out again for this minute, with a flag for day 6 of the
			// week, Sunday. A train whose key matches none of them keeps the plain name "Tren".
			for (const VehiculoDeLinea& V : vehiculos_de_linea_en(L, HoraDelDia * 60.0, mulvo::escena::dia_de_la_semana(Dia) == 6))
			{
				uint64 K = 0;
				FormarTrenDelServicio(L, V, K);
				if (K != Clave) continue;
				const InfraestructuraDeLinea* Infra = InfraestructuraDe(L);
				Nombre = Infra ? nombre_de_linea(Infra->Numero, L.NombreDeOrigen, L.NombreDeDestino) : L.NombreDeOrigen + " - " + L.NombreDeDestino;
			}
		}
		// 0.036 turns cm/s into km/h: 2000 cm/s is 72 km/h at pace 1 and 36 km/h at pace 2.
		Lineas.Add(FString::Printf("%s: %.0f km/h", Nombre.c_str(), double(Cuerpo->VelocidadActual) / Ritmo * 0.036));
	}
	return Lineas;
}

// Starts watching the trains from outside, or ends it and puts the player back on foot. Nothing
// happens while the player rides in a line's coach.
void AMulvoPrimeraEscenaGameMode::VerTren(bool bMirar, int32 Vista)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || C->bEnCocheDeLinea) return;
	if (bMirar)
	{
		// A negative Vista keeps the last camera; others wrap into 0 to 8, so 10 picks camera 1.
		if (Vista >= 0) VistaDelTren = uint8(Vista % 9);
		MirandoTrenes = true;
		TrenMirado = 0;
		RelojDeLaVista = 0.0;
		CamaraColocada = false;
		PrepararJugadorParaViajar(Cast<ACharacter>(Peon));
		C->Avisar(FString("Mirando trenes: camara ") + FString(std::string(nombre_de_vista_del_tren(VistaDelTren))) + " (J cambia)");
		return;
	}
	// Ending a watch that never began must not go on: the lines below would move the player and
	// change how it walks.
	if (!MirandoTrenes) return;
	MirandoTrenes = false;
	DejarElTren();
	const FVector Aqui = Peon->GetActorLocation();
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Aqui, Origen);
	// The pawn may be high up or inside something after following a train, so it is set 120 cm
	// above the ground at the same X and Y before it is shown, collides and walks again.
	Peon->TeleportTo(FVector(Aqui.X, Aqui.Y, double(AlturaDelTerreno(double(G.XMm), double(G.YMm))) + 120.0), Peon->GetActorRotation());
	Peon->SetActorHiddenInGame(false);
	Peon->SetActorEnableCollision(true);
	DevolverAlJugadorAPie(Cast<ACharacter>(Peon));
	C->Avisar("Dejas de mirar los trenes");
}
