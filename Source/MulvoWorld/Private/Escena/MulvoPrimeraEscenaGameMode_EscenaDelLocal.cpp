// The life of the room while the player is inside premises: the day's occupants arrive through the
// entrance, walk to their spots, drink, play table football, bowl, swim lengths or play futsal, look
// at the player when near and walk out when their time is over; the bowling lanes with their pins
// and balls.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Edificios/escena_del_local.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Modelos/gestos_de_persona.h"
#include "Geo/azar.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"
#include "Render/StaticMeshComponent.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Vida/MulvoVida.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

using namespace mulvo::escena;

namespace
{
	// Degrees in one radian: RumboDe multiplies by it to get degrees, and MoverNadador divides by
	// it before taking a cosine.
	constexpr double Grados = 180.0 / 3.14159265358979323846;
	// Seconds a lane group spends on one turn. The ball leaves at 4.2 s and the lane is ready
	// 6.407 s later, at about 10.6 s, so a throw ends before the next turn begins at 11.8 s.
	// Shortening the cycle below that sum would let turns overlap.
	constexpr float CicloDeTurno = 11.8f;
	// A pin's body and its band. The band stands a hair proud of the body so that it shows.
	const FVector EscalaDeBolo(0.11, 0.11, 0.38), EscalaDeBanda(0.115, 0.115, 0.025);

	bool EsSalaGrande(ClaseDeInterior C) { return C == ClaseDeInterior::Polideportivo || C == ClaseDeInterior::Piscina; }
	// Room points are offsets from the premises' origin along the world axes, with no rotation, so
	// this and Relativo undo each other.
	FVector Punto(const FVector& Origen, const PuntoDeSala& P) { return Origen + FVector(P[0], P[1], P[2]); }
	PuntoDeSala Relativo(const FVector& Origen, const FVector& P) { return {P.X - Origen.X, P.Y - Origen.Y, P.Z - Origen.Z}; }
	// Turns from one heading towards another by the shorter signed difference, but by no more than
	// Maximo degrees: from 10 towards 50 with a limit of 14 gives 24. The result is not wrapped
	// back into a fixed range.
	double GirarHacia(double Desde, double Hacia, double Maximo)
	{
		const double D = diferencia_de_angulos(Desde, Hacia);
		return Desde + std::clamp(D, -Maximo, Maximo);
	}
	// Heading in degrees of the horizontal part of D; the height is ignored and a zero vector
	// gives 0.
	double RumboDe(const FVector& D) { return std::atan2(D.Y, D.X) * Grados; }
}

namespace mulvo::escena
{
	// Makes a plain shape without collision, fixed to the actor's root, so walkers and traces pass
	// through it. Without an actor it returns null, and callers keep the result in a weak pointer
	// because the component can go away with its actor.
	UStaticMeshComponent* anadir_pieza_basica(AActor* Actor, const char* Ruta, const FVector& Escala, const FLinearColor& Color, float Rugosidad)
	{
		if (!Actor) return nullptr;
		UStaticMeshComponent* C = NewObject<UStaticMeshComponent>(Actor);
		C->SetupAttachment(Actor->GetRootComponent());
		C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		C->RegisterComponent();
		C->SetStaticMesh(CargarActivo<UStaticMesh>(Ruta));
		C->SetRelativeScale3D(Escala);
		C->SetMaterial(0, crear_material_de_superficie(13, Actor, Color, Rugosidad, 0.f, 1.f));
		return C;
	}

	// Poses one pin and its band for a fall between 0 (upright) and 1 (lying). The tilt goes up to
	// 1.466 rad, about 84 degrees, while the foot slides up to 12 cm along the fall direction; a
	// fall of 0.5 gives 42 degrees and 6 cm.
	void abrir_hoja(AMulvoPrimeraEscenaGameMode& Modo, PistaDeBolera& Pista, int32 Bolo, float Caido, bool bVisible)
	{
		(void)Modo;
		// The body, the band and the standing place share one index, so a pin lacking one of them
		// is left alone.
		if (!Pista.Bolos.IsValidIndex(Bolo) || !Pista.Cabezas.IsValidIndex(Bolo) || !Pista.BaseDeBolo.IsValidIndex(Bolo)) return;
		UStaticMeshComponent* Cuerpo = Pista.Bolos[Bolo].Get();
		UStaticMeshComponent* Banda = Pista.Cabezas[Bolo].Get();
		if (!Cuerpo || !Banda) return;
		const FVector Caida = Pista.CaidaDeBolo.IsValidIndex(Bolo) ? Pista.CaidaDeBolo[Bolo] : FVector(1, 0, 0);
		FVector Eje = FVector::CrossProduct(FVector(0, 0, 1), Caida).GetSafeNormal();
		// A vertical or zero fall direction gives no axis to turn about. The Y axis is used then,
		// which is the same axis that the default fall along +X produces.
		if (std::max({std::abs(Eje.X), std::abs(Eje.Y), std::abs(Eje.Z)}) <= 0.0001) Eje = FVector(0, 1, 0);
		const double F = std::clamp(double(Caido), 0.0, 1.0);
		const FQuat Giro(Eje, F * 1.4660766);
		const FVector Base = Pista.BaseDeBolo[Bolo] + Caida * (F * 12.0);
		// The turn is about the foot: the centre of the body, 19 cm up, and of the band, 27 cm up,
		// are rotated as offsets from the foot and then added to it. Rotating each piece about its
		// own centre would pull the band off the pin.
		Cuerpo->SetWorldTransform(FTransform(Giro, Base + Giro.RotateVector(FVector(0, 0, 19)), EscalaDeBolo));
		Banda->SetWorldTransform(FTransform(Giro, Base + Giro.RotateVector(FVector(0, 0, 27)), EscalaDeBanda));
		Cuerpo->SetVisibility(bVisible);
		Banda->SetVisibility(bVisible);
	}
}

// ---- The lanes

void AMulvoPrimeraEscenaGameMode::QuitarPistasDeBolos()
{
	// The pieces are held weakly, so one that has already gone with its actor is skipped. The lane
	// records are cleared last, since they hold the only pointers used here.
	for (PistaDeBolera& P : Visita.Pistas)
	{
		for (auto* Lista : {&P.Bolos, &P.Cabezas})
			for (const TWeakObjectPtr<UStaticMeshComponent>& C : *Lista)
				if (UStaticMeshComponent* K = C.Get()) K->DestroyComponent();
		if (UStaticMeshComponent* B = P.Bola.Get()) B->DestroyComponent();
	}
	Visita.Pistas.clear();
}

void AMulvoPrimeraEscenaGameMode::MontarPistasDeBolos()
{
	// Old pieces go first, so mounting twice does not leave a second set of pins standing in the
	// room.
	QuitarPistasDeBolos();
	const std::vector<geo::Vector3f>& Puntos = Visita.Interior.bolos;
	if (!LocalVista || Puntos.empty()) return;
	// Ten points in a row make one lane, and a remainder of fewer than ten is ignored: 25 points
	// give two lanes. The lane's number is thus its place in the point list, which the spots'
	// grupo has to match.
	for (size_t H = 0; H + 10 <= Puntos.size(); H += 10)
	{
		PistaDeBolera& P = Visita.Pistas.emplace_back();
		for (size_t K = H; K < H + 10; ++K)
		{
			P.BaseDeBolo.Add(Visita.Origen + FVector(Puntos[K].X, Puntos[K].Y, Puntos[K].Z));
			// A placeholder direction, so that this list is as long as the others; TrazarBola
			// replaces it at the first throw.
			P.CaidaDeBolo.Add(FVector(1, 0, 0));
			P.Bolos.Add(anadir_pieza_basica(LocalVista, "/Engine/BasicShapes/Cylinder.Cylinder", EscalaDeBolo, FLinearColor(0.92f, 0.92f, 0.90f, 1.f), 0.25f));
			P.Cabezas.Add(anadir_pieza_basica(LocalVista, "/Engine/BasicShapes/Cylinder.Cylinder", EscalaDeBanda, FLinearColor(0.75f, 0.04f, 0.04f, 1.f), 0.3f));
		}
		const float Tono = float(H / 10) * 0.15f + 0.08f;
		P.Bola = anadir_pieza_basica(LocalVista, "/Engine/BasicShapes/Sphere.Sphere", FVector(0.218), FLinearColor(Tono, 0.05f, 0.35f, 1.f), 0.15f);
		if (UStaticMeshComponent* B = P.Bola.Get()) B->SetVisibility(false);
		for (int32 I = 0; I < 10; ++I) abrir_hoja(*this, P, I, 0.f, true);
	}
}

FVector AMulvoPrimeraEscenaGameMode::ReferenciaDeLaBolera() const { return Visita.Origen; }

FVector AMulvoPrimeraEscenaGameMode::InicioDePistaDeBolos(int32 Pista) const
{
	const FVector R = ReferenciaDeLaBolera();
	// A lane number out of range, or a lane without pins, gives the room's origin rather than an
	// error. Otherwise the place is in line with the first pin and 210 cm before the origin in Y,
	// the side from which balls roll towards +Y.
	if (Pista < 0 || Pista >= int32(Visita.Pistas.size()) || Visita.Pistas[size_t(Pista)].BaseDeBolo.IsEmpty()) return R;
	return FVector(Visita.Pistas[size_t(Pista)].BaseDeBolo[0].X, R.Y - 210.0, R.Z);
}

// Returns the number of the nearest free lane within Distancia, or -1 when there is none or the
// player is not inside.
int32 AMulvoPrimeraEscenaGameMode::PistaLibreCercana(const FVector& P, double Distancia) const
{
	if (!EnElLocal || Visita.Pistas.empty()) return -1;
	const int32 Minuto = MinutoDelDia();
	const std::vector<PuestoDeLocal>& Puestos = Visita.Interior.puestos;
	int32 Mejor = -1;
	double MejorD = 0.0;
	for (int32 N = 0; N < int32(Visita.Pistas.size()); ++N)
	{
		const PistaDeBolera& Pi = Visita.Pistas[size_t(N)];
		// A lane is taken if it is marked in use, or if a whole-lane group is there this minute.
		// The group's lane is read from its first spot, and its last minute is excluded: a visit
		// from 600 to 660 no longer blocks the lane at 660.
		bool Ocupada = Pi.EnUso;
		for (const OcupanteDelLocal& O : Visita.Agenda)
			if (!Ocupada && O.pista_entera && O.personas > 0 && !O.puestos.empty() && O.inicio <= Minuto && Minuto < O.fin &&
			    O.puestos[0] >= 0 && size_t(O.puestos[0]) < Puestos.size() && Puestos[size_t(O.puestos[0])].grupo == N)
				Ocupada = true;
		if (Ocupada) continue;
		double D = 0.0;
		// With a distance of 1e8 or more nothing is measured and D stays 0 for each lane. Ties go
		// to the later lane, so the last free lane is the one returned.
		if (Distancia < 1e8)
		{
			const FVector Cabeza = Pi.BaseDeBolo.IsEmpty() ? Visita.Origen : FVector(Pi.BaseDeBolo[0].X, Visita.Origen.Y - 210.0, 0.0);
			D = std::hypot(P.X - Cabeza.X, P.Y - Cabeza.Y);
		}
		if (D <= Distancia && (Mejor < 0 || D <= MejorD)) Mejor = N, MejorD = D;
	}
	return Mejor;
}

int32 AMulvoPrimeraEscenaGameMode::PistaLibreMasCercana(const FVector& P, double Distancia) const { return PistaLibreCercana(P, Distancia); }

void AMulvoPrimeraEscenaGameMode::RecolocarBolos(int32 N)
{
	if (N < 0 || N >= int32(Visita.Pistas.size())) return;
	PistaDeBolera& P = Visita.Pistas[size_t(N)];
	// One bit per pin: 1023 is ten bits set, all standing. The negative time below means that no
	// ball is on the way; the lane's game and its occupant are not touched.
	P.EnPie = 1023;
	P.Retirados = 0;
	P.Tiempo = -1.f;
	for (int32 I = 0; I < 10; ++I) abrir_hoja(*this, P, I, 0.f, true);
	if (UStaticMeshComponent* B = P.Bola.Get()) B->SetVisibility(false);
}

bool AMulvoPrimeraEscenaGameMode::OcuparPista(int32 N)
{
	if (N < 0 || N >= int32(Visita.Pistas.size()) || Visita.Pistas[size_t(N)].EnUso) return false;
	PistaDeBolera& P = Visita.Pistas[size_t(N)];
	P.EnUso = true;
	// A value apart from -1 (free) and from the schedule indexes of groups (0 and up). The frame
	// update frees a lane only when its occupant is 0 or more, so it does not take this one away.
	P.Ocupante = -2;
	RecolocarBolos(N);
	// The groups that would have come to this lane later do not come.
	const int32 Minuto = MinutoDelDia();
	const std::vector<PuestoDeLocal>& Puestos = Visita.Interior.puestos;
	// Later groups are emptied, not erased, because bodies, clocks and lanes refer to schedule
	// entries by index and erasing one would shift the rest. A group already here keeps its
	// people, since its start is not after this minute.
	for (OcupanteDelLocal& O : Visita.Agenda)
		if (O.pista_entera && !O.puestos.empty() && O.puestos[0] >= 0 && size_t(O.puestos[0]) < Puestos.size() &&
		    Puestos[size_t(O.puestos[0])].grupo == N && O.inicio > Minuto)
			O.personas = 0;
	return true;
}

void AMulvoPrimeraEscenaGameMode::LiberarCalle(int32 N)
{
	if (N < 0 || N >= int32(Visita.Pistas.size())) return;
	RecolocarBolos(N);
	PistaDeBolera& P = Visita.Pistas[size_t(N)];
	P.EnUso = false;
	// With the occupant cleared, the next group to reach this lane differs from it and so gets a
	// new game and a full set of pins.
	P.Ocupante = -1;
}

void AMulvoPrimeraEscenaGameMode::LiberarPistaDeBolos(int32 N) { LiberarCalle(N); }

bool AMulvoPrimeraEscenaGameMode::PistaSinBola(int32 N) const
{
	// A lane that does not exist counts as having no ball, so callers that wait for quiet pins do
	// not wait on a bad number.
	return N < 0 || N >= int32(Visita.Pistas.size()) || Visita.Pistas[size_t(N)].Tiempo < 0.f;
}

bool AMulvoPrimeraEscenaGameMode::BolosQuietos(int32 N) const { return PistaSinBola(N); }

namespace
{
	// The ball's end at the pins and where each knocked pin falls, from the throw's lateral offset.
	void TrazarBola(PistaDeBolera& P, uint64 Tirada)
	{
		// The throw is packed in 64 bits: the low 32 are the lateral offset as a float, bits 32 to
		// 39 tell whether it went into the gutter, and bits 48 to 57, read by the callers, are the
		// pins it knocks down.
		const float Lateral = std::bit_cast<float>(uint32(Tirada & 0xffffffffu));
		const bool AlCanal = ((Tirada >> 32) & 0xff) != 0;
		const FVector& Primero = P.BaseDeBolo[0];
		// A gutter ball keeps only the side of its offset and runs 61.35 cm from the centre line.
		const double G = AlCanal ? (Lateral < 0.f ? -61.35 : 61.35) : double(Lateral);
		P.Retirados = 0;
		// The offset is subtracted, so a positive one lands at a smaller X, as the start offset
		// does in LanzarBolaDelJugador. The ball stops 10 cm short of the first pin in Y, and 10.9
		// cm is the radius of its 21.8 cm sphere.
		P.Llegada = FVector(Primero.X - G, Primero.Y - 10.0, Primero.Z + 10.9);
		for (int32 I = 0; I < P.BaseDeBolo.Num() && I < P.CaidaDeBolo.Num(); ++I)
		{
			FVector H = P.BaseDeBolo[I] - P.Llegada;
			H.Z = 0.0;
			// Each pin falls away from where the ball arrives, with a push of 0.6 down the lane
			// added. A pin straight to the +X side falls along about (0.86, 0.51), while one
			// directly behind the ball's arrival falls straight back.
			P.CaidaDeBolo[I] = (H.GetSafeNormal() + FVector(0, 0.6, 0)).GetSafeNormal();
		}
		if (UStaticMeshComponent* B = P.Bola.Get())
		{
			B->SetWorldLocation(P.Salida);
			B->SetVisibility(true);
		}
	}
}

void AMulvoPrimeraEscenaGameMode::TirarBolaDeOcupante(int32 N)
{
	if (N < 0 || N >= int32(Visita.Pistas.size())) return;
	PistaDeBolera& P = Visita.Pistas[size_t(N)];
	// A finished game gets no further throw until the turn code starts a new one, and TrazarBola
	// reads the first pin's place, so a lane without its ten pins is refused too.
	if (bolos_terminados(P.Partida.tiradas) || P.BaseDeBolo.Num() < 10) return;
	// Taken before Tirar, which changes the game's standing pins: the mask below must be of those
	// that stood when the ball was thrown, or this throw's own pins would be masked out.
	const int32 Antes = P.Partida.en_pie;
	const int32 Quien = P.Partida.jugador;
	const bool Zurdo = Quien >= 0 && size_t(Quien) < P.Partida.zurdo.size() && P.Partida.zurdo[size_t(Quien)] != 0;
	const uint64 T = P.Partida.Tirar();
	P.Tirada = T;
	P.Derribados = uint16((T >> 48) & 0x3ff) & uint16(Antes);
	P.Tiempo = 0.f;
	// If the game has all ten standing after the throw, the next ball needs a full set, so the
	// pins are put up again once this one is over.
	P.Reponer = P.Partida.en_pie == 1023;
	// Right-handers release 18 cm to the smaller X side of the centre line and left-handers 18 cm
	// to the other.
	P.Salida = FVector(P.BaseDeBolo[0].X + (Zurdo ? 18.0 : -18.0), Visita.Origen.Y + 40.0, P.BaseDeBolo[0].Z + 10.9);
	TrazarBola(P, T);
}

void AMulvoPrimeraEscenaGameMode::LanzarBolaDelJugador(int32 N, uint64 Tirada, double Desvio, bool bReponer)
{
	if (N < 0 || N >= int32(Visita.Pistas.size()) || Visita.Pistas[size_t(N)].BaseDeBolo.IsEmpty()) return;
	PistaDeBolera& P = Visita.Pistas[size_t(N)];
	P.Tirada = Tirada;
	P.Tiempo = 0.f;
	// The player's score is kept elsewhere, so the lane's own standing pins limit what falls: if
	// only pins 0 and 3 stand (9), a throw marked 15 knocks down just those two.
	P.Derribados = uint16((Tirada >> 48) & 0x3ff) & P.EnPie;
	P.Reponer = bReponer;
	P.Salida = FVector(P.BaseDeBolo[0].X - Desvio, Visita.Origen.Y + 40.0, P.BaseDeBolo[0].Z + 10.9);
	TrazarBola(P, Tirada);
}

void AMulvoPrimeraEscenaGameMode::MostrarTiroDeBolos(int32 N, uint64 Tirada, double Desvio, bool bReponer)
{
	LanzarBolaDelJugador(N, Tirada, Desvio, bReponer);
}

void AMulvoPrimeraEscenaGameMode::ActualizarBolos(float Dt) { AnimarBoleras(Dt); }

void AMulvoPrimeraEscenaGameMode::AnimarBoleras(float Dt)
{
	// One ball: it rolls to the pins in 0.407 s, the pins it hits tip over in the next 0.35 s, it is
	// hidden at 0.707 s; the fallen pins are swept at 3.907 s and the lane is ready at 6.407 s (the
	// ten set up again when the frame asks for it).
	constexpr float Llega = 0.40714285f, Oculta = 0.7071428f, Barre = 3.9071429f, Lista = 6.4071426f;
	// Each stage below tests for time passed rather than for an exact moment, so a long frame can
	// run several stages in one call, in the right order, and still end with the lane at rest.
	for (PistaDeBolera& P : Visita.Pistas)
	{
		if (P.Tiempo < 0.f) continue;
		P.Tiempo += Dt;
		const float B = P.Tiempo;
		if (UStaticMeshComponent* Bola = P.Bola.Get())
		{
			if (B >= Oculta) Bola->SetVisibility(false);
			else
			{
				// F reaches 1 at 0.407 s, when the ball is at the pins. Beyond that it keeps
				// rolling down the lane and has gone about 90 cm further when it is hidden at
				// 0.707 s.
				const double F = double(B) * 2.4561405;
				FVector Donde = F <= 1.0 ? FMath::Lerp(P.Salida, P.Llegada, F) : P.Llegada + FVector(0, (F - 1.0) * 122.14285, 0);
				// This is half the rolling angle, as a quaternion needs. The full spin is 64.2
				// rad/s, which for a radius of 10.9 cm matches a ball moving at about 7 m/s.
				const double Giro = 32.110092 * double(B);
				Bola->SetWorldTransform(FTransform(FQuat(0.0, -std::sin(Giro), 0.0, std::cos(Giro)), Donde, Bola->GetComponentTransform().Scale3D));
			}
		}
		if (B >= Llega)
		{
			// The factor is 1 / 0.35, so the fall runs from 0 to 1 over 0.35 s and then stays at 1
			// until the sweep.
			const float Caido = std::clamp((B - Llega) * 2.857143f, 0.f, 1.f);
			for (int32 I = 0; I < 10; ++I)
				if (P.Derribados & P.EnPie & (1u << I)) abrir_hoja(*this, P, I, Caido, true);
		}
		if (B >= Barre && P.Derribados != P.Retirados)
		{
			// Remembers that these pins are swept, so the block runs once per throw; a throw that
			// knocked nothing down is equal from the start and skips it.
			P.Retirados = P.Derribados;
			// The swept pins must leave the standing set here: the tipping loop above shows every
			// knocked pin that is still in it and would bring them back next frame.
			P.EnPie = uint16(P.EnPie & ~P.Derribados);
			for (int32 I = 0; I < 10; ++I)
				if (P.Derribados & (1u << I)) abrir_hoja(*this, P, I, 0.f, false);
		}
		if (B >= Lista)
		{
			if (P.Reponer)
			{
				P.EnPie = 1023;
				for (int32 I = 0; I < 10; ++I) abrir_hoja(*this, P, I, 0.f, true);
			}
			P.Retirados = 0;
			// Ends the throw: from here the lane reports no ball and can be freed or thrown on
			// again. Without a new set, the pins that survived stay up and the swept ones stay
			// hidden.
			P.Tiempo = -1.f;
		}
	}
}

// ---- The scene

void AMulvoPrimeraEscenaGameMode::VaciarEscenaDelLocal()
{
	// Takes away the bodies and all that is keyed by the day's schedule, but not the lanes, which
	// QuitarPistasDeBolos removes.
	for (AMulvoCuerpo* C : ClientesDelLocal)
		if (C) C->Destroy();
	ClientesDelLocal.Reset();
	Visita.GestosDeClientes.Reset();
	for (CuerpoDeOcupante& B : Visita.Cuerpos)
		if (AMulvoCuerpo* A = B.Cuerpo.Get()) A->Destroy();
	Visita.Cuerpos.Reset();
	Visita.Agenda.clear();
	// No day matches -1, so the next update draws up a new schedule.
	Visita.DiaDeLaAgenda = -1;
	Visita.VecinosColocados.clear();
	Visita.Rotaciones.clear();
	Visita.RelojesDeTurno.clear();
	Visita.Futbolines.clear();
	Visita.RelojesDeFutbolin.clear();
	Visita.Partidos.clear();
	Visita.RelojesDePartido.clear();
	if (UStaticMeshComponent* B = Visita.Balon.Get()) B->DestroyComponent();
	Visita.Balon.Reset();
	Visita.BalonVisible = false;
	Visita.Reloj = 0.f;
}

void AMulvoPrimeraEscenaGameMode::UnirVecinosAlLocal(int32 Minuto)
{
	VisitaAlLocal& V = Visita;
	const InteriorDeLocal& I = V.Interior;
	if (!Vida) return;
	std::vector<int32> Cerca;
	sitio_mas_cercano(Cerca, Vida->PlanesDeVecino, V.PuntoEnLaCalle.X, V.PuntoEnLaCalle.Y, 600.0);
	const bool bBolera = I.clase_de_interior == ClaseDeInterior::Bolera;
	for (const int32 K : Cerca)
	{
		// The villager is noted before anything else is checked, so he is tried once a day: one
		// who finds no spot now is not tried again until the set is cleared.
		if (!V.VecinosColocados.insert(K).second) continue;
		const Vecino* Suyo = Vida->Vecino(K);
		if (!Suyo) continue;
		// Until when each spot is taken by those here now.
		std::vector<int32> Ocupado(I.puestos.size(), 0);
		// Rebuilt for each villager, because one just added takes spots that the next must not
		// get. Where entries share a spot, the latest end counts.
		for (const OcupanteDelLocal& O : V.Agenda)
			if (O.personas > 0 && O.inicio <= Minuto && Minuto < O.fin)
				for (const int32 P : O.puestos)
					if (P >= 0 && size_t(P) < Ocupado.size()) Ocupado[size_t(P)] = std::max(Ocupado[size_t(P)], O.fin);
		VisitaDeLocal E;
		// A villager comes to a bowling alley as a pair and elsewhere alone; the number is cut
		// below if fewer spots are found.
		E.personas = bBolera ? 2 : 1;
		E.semilla = mezcla64(Suyo->Semilla ^ 0xc17aull);
		E.semilla_del_vecino = Suyo->Semilla;
		E.inicio = Minuto;
		// The stay lasts at least five minutes: a plan ending at minute 602, met at minute 600,
		// runs to 605.
		E.fin = std::max(Vida->FinDeActividad(K), Minuto + 5);
		E.vecino = K;
		bool bEntera = false;
		puestos_para_grupo(E.puestos, I, Ocupado, Minuto, E.personas, !bBolera, E.semilla, bEntera);
		// A second try with the flag off, for when the first finds nothing. In a bowling alley the
		// flag was already off, so the same search is repeated.
		if (E.puestos.empty()) puestos_para_grupo(E.puestos, I, Ocupado, Minuto, E.personas, false, E.semilla, bEntera);
		if (E.puestos.empty()) continue;
		E.pista_entera = bEntera ? 1 : 0;
		E.personas = std::min(E.personas, int32(E.puestos.size()));
		// New entries go at the end, so the indexes held by bodies, clocks and lanes stay valid.
		V.Agenda.push_back(std::move(E));
	}
}

// Moves the whole room on by one frame. First it settles who should be here this minute, then the
// lanes' turns and balls, then matches bodies to people, and last moves the bodies. A Dt of
// exactly 0 is the entry call: people then appear at their spots instead of walking in.
void AMulvoPrimeraEscenaGameMode::ActualizarEscenaDelLocal(float Dt)
{
	UWorld* W = GetWorld();
	VisitaAlLocal& V = Visita;
	const InteriorDeLocal& I = V.Interior;
	if (!W || !EnElLocal || I.puestos.empty()) return;
	const int32 Minuto = MinutoDelDia();
	const FVector& O = V.Origen;
	V.Reloj += Dt;

	const FVector Entrada = O + FVector(I.entrada.X, I.entrada.Y, I.entrada.Z);
	// A body walks out: along the hall's aisle in a big room, else across to the middle and to the entrance.
	const auto Salir = [&](CuerpoDeOcupante& B, const FVector& Aqui) {
		// Once leaving, a body is passed over when people are matched to bodies, and it is
		// destroyed when its path runs out. The path must therefore hold at least one point.
		B.Saliendo = true;
		B.Puesto = -1;
		B.Camino.Reset();
		if (EsSalaGrande(I.clase_de_interior)) B.Camino = CaminoPorElPasillo(Aqui, Entrada, false);
		else
		{
			B.Camino.Add(FVector(O.X, Aqui.Y, Aqui.Z));
			B.Camino.Add(Entrada);
		}
	};

	// 1. The day's schedule. Those of the day before are no entries of the new one: they walk out.
	if (Dia != V.DiaDeLaAgenda)
	{
		for (CuerpoDeOcupante& B : V.Cuerpos)
			if (AMulvoCuerpo* A = B.Cuerpo.Get(); A && !B.Saliendo) Salir(B, A->GetActorLocation());
		// Their indexes belong to yesterday's schedule and would point at strangers in the new
		// one, so they are cut loose before it is drawn up.
		for (CuerpoDeOcupante& B : V.Cuerpos) B.Ocupante = -1;
		visitas_del_local(V.Agenda, I, V.Datos, Dia, 1.f);
		V.DiaDeLaAgenda = Dia;
		V.VecinosColocados.clear();
		V.Rotaciones.clear();
		V.RelojesDeTurno.clear();
	}

	// 2. The villagers whose plan brings them here now join the day's schedule.
	if (Vida) UnirVecinosAlLocal(Minuto);

	// 3. Who is here this minute; the people of a whole lane take turns at its places.
	std::vector<OcupanteEnMinuto> Presentes;
	ocupantes_en_minuto(Presentes, I, V.Agenda, Minuto);
	// The companion of the player's appointment, when he is among them.
	if (AMulvoPlayerController* PC = ControladorDelJugador(); PC && PC->VecinoDeLaCita() >= 0)
	{
		bool bLlego = false;
		for (const OcupanteEnMinuto& P : Presentes)
			if (!bLlego && P.vecino >= 0) bLlego = PC->LlegaElVecinoDeLaCita(P.vecino);
		// The companion may be in the premises without an entry here, for instance when no spot
		// was left for him, so the villagers' own whereabouts are asked next. Asking stops at the
		// first yes.
		if (!bLlego && Vida)
			for (const int32 K : Vida->VecinosEnLocales(O.X, O.Y, 500.0))
				if (!bLlego) bLlego = PC->LlegaElVecinoDeLaCita(K);
	}
	std::set<int32> DePista;
	for (OcupanteEnMinuto& P : Presentes)
	{
		const OcupanteDelLocal& E = V.Agenda[size_t(P.ocupante)];
		if (!E.pista_entera || E.puestos.empty()) continue;
		// Entered before the check for lone visitors, so one person on a lane also gets a turn
		// clock and keeps the lane occupied.
		DePista.insert(P.ocupante);
		if (E.personas <= 1) continue;
		const int32 L = V.Rotaciones.count(P.ocupante) ? V.Rotaciones[P.ocupante] : 0;
		const int32 N = E.personas;
		// Shifts the group round its spots so that member L stands at the first one. With three
		// people and L = 1, member 1 gets spot 0, member 2 spot 1 and member 0 spot 2. The double
		// remainder keeps the result from 0 to N - 1 even for a negative L.
		size_t K = size_t(((P.miembro + N - (L % N + N) % N) % N + N) % N);
		// With more people than spots, those left over share the last spot.
		K = std::min(K, E.puestos.size() - 1);
		P.puesto = E.puestos[K];
		if (P.puesto >= 0 && size_t(P.puesto) < I.puestos.size()) P.postura = I.puestos[size_t(P.puesto)].postura;
	}

	// 4. The turns of the lanes' groups.
	for (const int32 K : DePista)
	{
		const OcupanteDelLocal& E = V.Agenda[size_t(K)];
		float& Reloj = V.RelojesDeTurno[K];
		const float Antes = Reloj;
		Reloj += Dt;
		int32 Pista = -1;
		if (E.puestos[0] >= 0 && size_t(E.puestos[0]) < I.puestos.size())
		{
			const int32 G = I.puestos[size_t(E.puestos[0])].grupo;
			// A lane in use by the player gives -1: the group's clock and places still go round,
			// but no ball is thrown and no game is touched.
			if (G >= 0 && G < int32(V.Pistas.size()) && !V.Pistas[size_t(G)].EnUso) Pista = G;
		}
		// The group is new to this lane, so its game starts afresh, from the entry's seed, with
		// all pins up.
		if (Pista >= 0 && V.Pistas[size_t(Pista)].Ocupante != K)
		{
			PistaDeBolera& P = V.Pistas[size_t(Pista)];
			P.Ocupante = K;
			P.Planes = 0;
			partida_de_bolos_nueva(P.Partida, E.personas, E.semilla);
			RecolocarBolos(Pista);
		}
		// Comparing the clock before and after the frame makes the throw happen once per cycle,
		// however long the frames are.
		if (Antes < 4.2f && Reloj >= 4.2f && Pista >= 0) TirarBolaDeOcupante(Pista);
		if (Reloj >= CicloDeTurno)
		{
			Reloj = 0.f;
			if (Pista >= 0)
			{
				PistaDeBolera& P = V.Pistas[size_t(Pista)];
				if (bolos_terminados(P.Partida.tiradas))
				{
					P.Planes += 1;
					// The count of finished games is mixed into the seed, so the same group's next
					// game differs from the last yet can be repeated.
					partida_de_bolos_nueva(P.Partida, E.personas, mezcla64(uint64(P.Planes) ^ E.semilla));
				}
				// The game says who throws next, and the rotation above then puts that member at
				// the first spot.
				V.Rotaciones[K] = P.Partida.jugador;
			}
			else V.Rotaciones[K] += 1;
		}
	}

	// 5. Balls and pins; a lane whose group has gone home is set up and left free.
	for (int32 N = 0; N < int32(V.Pistas.size()); ++N)
	{
		const int32 Grupo = V.Pistas[size_t(N)].Ocupante;
		// A ball still running is let finish before the lane is freed; otherwise it would vanish
		// midway and the pins jump back up.
		if (Grupo >= 0 && !DePista.count(Grupo) && PistaSinBola(N)) LiberarCalle(N);
	}
	AnimarBoleras(Dt);

	// 6. Bodies that stay get their new spot; those no longer here walk out.
	std::map<int32, size_t> PorClave;
	// Entry and member make one key: member 2 of entry 3 is 50. The factor keeps keys apart only
	// for groups of up to 16, and it has to agree with the key of the body.
	for (size_t K = 0; K < Presentes.size(); ++K) PorClave[Presentes[K].ocupante * 16 + Presentes[K].miembro] = K;
	for (CuerpoDeOcupante& B : V.Cuerpos)
	{
		AMulvoCuerpo* A = B.Cuerpo.Get();
		if (!A || B.Saliendo) continue;
		const auto It = PorClave.find(B.Clave());
		if (It != PorClave.end())
		{
			const int32 Nuevo = Presentes[It->second].puesto;
			if (Nuevo != B.Puesto && Nuevo >= 0 && size_t(Nuevo) < I.puestos.size())
			{
				B.Puesto = Nuevo;
				const PuestoDeLocal& S = I.puestos[size_t(Nuevo)];
				// Someone already in the room goes straight to the new spot; this replaces
				// whatever path was left.
				B.Camino = {O + FVector(S.x, S.y, S.z)};
			}
			continue;
		}
		Salir(B, A->GetActorLocation());
	}

	// 7. Bodies that arrive: placed at once on entering, walking in from the entrance later.
	std::set<int32> ConCuerpo;
	// Bodies on their way out do not count, so a person who is due here again gets a new body
	// while the old one goes on leaving.
	for (const CuerpoDeOcupante& B : V.Cuerpos)
		if (B.Cuerpo.IsValid() && !B.Saliendo) ConCuerpo.insert(B.Clave());
	const int32 Ano = AnoActual();
	for (const OcupanteEnMinuto& P : Presentes)
	{
		const int32 Clave = P.ocupante * 16 + P.miembro;
		if (ConCuerpo.count(Clave)) continue;
		const bool ConPuesto = P.puesto >= 0 && size_t(P.puesto) < I.puestos.size();
		FVector Donde = Entrada;
		double Giro = 90.0;
		if (Dt == 0.f)
		{
			if (ConPuesto)
			{
				const PuestoDeLocal& S = I.puestos[size_t(P.puesto)];
				Donde = O + FVector(S.x, S.y, S.z), Giro = S.giro;
			}
			else Donde = O;
		}
		AMulvoCuerpo* A = W->SpawnActor<AMulvoCuerpo>(Donde, FRotator(0.0, Giro, 0.0));
		if (!A) continue;
		int32 Edad = edad_de_ocupante(V.Datos.tipo, Minuto, P.semilla);
		std::string Nombre = nombre_de_ocupante(std::max(1900, Ano - Edad), P.semilla);
		// A villager brings his own age and name in place of the drawn ones. This comes before the
		// body is built and its walking speed set, since both depend on the age.
		if (const Vecino* Suyo = Vida && P.vecino >= 0 ? Vida->Vecino(P.vecino) : nullptr) Edad = Suyo->Edad, Nombre = std::string(Suyo->Nombre);
		A->Construir(cuerpo_de_persona(P.semilla), true, P.semilla, Edad, Nombre);
		CuerpoDeOcupante& B = V.Cuerpos.Emplace_GetRef();
		B.Cuerpo = A;
		B.Ocupante = P.ocupante;
		B.Turno = P.miembro;
		B.Vecino = P.vecino;
		B.Puesto = P.puesto;
		B.Edad = Edad;
		B.Semilla = P.semilla;
		B.VelocidadMaxima = velocidad_de_paseo(Edad, P.semilla);
		// On the entry call the body already stands at its spot and gets no path; later arrivals
		// walk there from the entrance.
		if (Dt != 0.f && ConPuesto) B.Camino = CaminoAlPuesto(Entrada, I.puestos[size_t(P.puesto)]);
		ConCuerpo.insert(Clave);
	}

	// 8-10. The games' clocks and the futsal ball.
	for (auto& [K, Reloj] : V.RelojesDeFutbolin) Reloj += Dt;
	for (auto& [K, Reloj] : V.RelojesDePartido) Reloj += Dt;
	V.BalonVisible = false;
	// There is one ball for the room, so with several matches the last in the map decides where it
	// is.
	for (const auto& [K, Partido] : V.Partidos)
	{
		EstadoDeFutbolSala S;
		estado_de_futbol_sala(S, Partido, V.RelojesDePartido[K]);
		V.PosicionDelBalon = O + FVector(S.balon_x, S.balon_y, S.balon_z);
		V.BalonVisible = true;
	}
	if (V.BalonVisible && !V.Balon.IsValid() && LocalVista)
		V.Balon = anadir_pieza_basica(LocalVista, "/Engine/BasicShapes/Sphere.Sphere", FVector(0.22), FLinearColor(0.92f, 0.90f, 0.20f, 1.f), 0.4f);
	if (UStaticMeshComponent* Balon = V.Balon.Get())
	{
		Balon->SetVisibility(V.BalonVisible);
		Balon->SetWorldLocation(V.PosicionDelBalon);
	}
	// An entry that already has a clock keeps it; a new one starts at 0 here, after the clocks
	// have been advanced.
	for (const OcupanteEnMinuto& P : Presentes)
		if (P.postura == GestoFutbolin) V.RelojesDeFutbolin.emplace(P.ocupante, 0.f);

	// 11. Bodies move, from the last to the first.
	const AMulvoPlayerController* C = ControladorDelJugador();
	const APawn* Peon = C ? C->GetPawn() : nullptr;
	// Going backwards lets a body be removed without shifting those still to be visited.
	for (int32 K = V.Cuerpos.Num() - 1; K >= 0; --K)
	{
		CuerpoDeOcupante& B = V.Cuerpos[K];
		AMulvoCuerpo* A = B.Cuerpo.Get();
		if (!A)
		{
			V.Cuerpos.RemoveAt(K);
			continue;
		}
		if (!B.Camino.IsEmpty())
		{
			const FVector Aqui = A->GetActorLocation();
			const FVector Meta = B.Camino[0];
			const FVector Hacia = FVector(Meta.X - Aqui.X, Meta.Y - Aqui.Y, 0.0);
			const double Distancia = Hacia.Size();
			double D = Distancia / 100.0;
			if (B.Camino.Num() > 1)
			{
				const FVector Luego = FVector(B.Camino[1].X - Meta.X, B.Camino[1].Y - Meta.Y, 0.0);
				const double Vuelta = (Distancia > 1e-6 && Luego.Size() > 1e-6) ? std::abs(diferencia_de_angulos(RumboDe(Hacia), RumboDe(Luego))) : 0.0;
				// The metres left to slow down in are stretched past the next point when the path
				// goes on: by 0.15 m for a corner of 30 degrees or more, so it is taken slowly,
				// and by 3 m for a gentler bend, taken almost without braking.
				D += Vuelta >= 30.0 ? 0.15 : 3.0;
			}
			double Giro = A->GetActorRotation().Yaw;
			const double Rumbo = Distancia > 1e-6 ? RumboDe(Hacia) : Giro;
			// The speed from which braking at 1.6 m/s2 stops within D: the root of 2 x 1.6 x D.
			// With 1 m left that is 1.79 m/s, and at a sharp corner, with 0.15 m, 0.69 m/s. The
			// 3.2 and the braking rate below must change together.
			double Limite = std::min(std::sqrt(std::max(D, 0.0) * 3.2), double(B.VelocidadMaxima));
			// Facing more than 60 degrees off the way, the body slows to a stop and turns first,
			// instead of walking sideways.
			if (std::abs(diferencia_de_angulos(Giro, Rumbo)) > 60.0) Limite = 0.0;
			double Vel = B.Velocidad;
			Vel = Vel < Limite ? std::min(Limite, Vel + 1.1 * Dt) : std::max(Limite, Vel - 1.6 * Dt);
			B.Velocidad = float(Vel);
			// The faster the walk, the slower the turn: 140 degrees per second standing, 105 at 1
			// m/s, and no less than 45.
			Giro = GirarHacia(Giro, Rumbo, std::clamp(140.0 - Vel * 35.0, 45.0, 140.0) * Dt);
			const double Paso = Vel * 100.0 * Dt;
			FVector Nueva = Meta;
			// A point within this step or within 2 cm counts as reached: the body is set on it
			// exactly and the point dropped, so it cannot overshoot and turn back.
			if (Distancia > std::max(Paso, 2.0))
			{
				const double F = Paso / Distancia;
				Nueva = FVector(Aqui.X + Hacia.X * F, Aqui.Y + Hacia.Y * F, Aqui.Z + (Meta.Z - Aqui.Z) * F);
			}
			else B.Camino.RemoveAt(0);
			A->SetActorLocationAndRotation(Nueva, FRotator(0.0, Giro, 0.0));
			A->AnimarGesto(Dt, GestoAndar, float(Vel), -1.f);
			if (B.Saliendo && B.Camino.IsEmpty())
			{
				A->Destroy();
				// The reference to this body is dead after the removal, so nothing below may use
				// it; the loop goes straight on.
				V.Cuerpos.RemoveAt(K);
			}
			continue;
		}
		// Without a valid spot the body is handled as a futsal player, whose places come from the
		// match rather than from the room's spots.
		if (B.Puesto < 0 || size_t(B.Puesto) >= I.puestos.size())
		{
			MoverJugadorDePelota(B, Dt);
			continue;
		}
		const PuestoDeLocal& S = I.puestos[size_t(B.Puesto)];
		if (I.clase_de_interior == ClaseDeInterior::Polideportivo && S.tipo_de_puesto == 0) continue;
		if (S.postura == GestoNadando)
		{
			MoverNadador(B, S, Dt);
			continue;
		}
		B.Velocidad = 0.f;
		const double Giro = A->GetActorRotation().Yaw;
		// The body turns to the spot's heading while standing still, and only within 8 degrees is
		// it set exactly and the spot's own gesture begun.
		if (std::abs(diferencia_de_angulos(Giro, S.giro)) > 8.0)
		{
			A->SetActorRotation(FRotator(0.0, GirarHacia(Giro, S.giro, 140.0 * Dt), 0.0));
			A->AnimarGesto(Dt, GestoQuieto, 0.f, -1.f);
			continue;
		}
		A->SetActorRotation(FRotator(0.0, S.giro, 0.0));
		const auto It = PorClave.find(B.Clave());
		// The posture of this minute comes first, because lane members change spots with their
		// turns; the spot's own posture is the fallback.
		uint8 Gesto = It != PorClave.end() ? Presentes[It->second].postura : S.postura;
		const OcupanteDelLocal& E = V.Agenda[size_t(std::clamp(B.Ocupante, 0, int32(V.Agenda.size()) - 1))];
		float Tiempo = -1.f;
		if (Gesto == GestoQuieto || Gesto == GestoSentado || Gesto == GestoComiendo || Gesto == GestoBebiendo || Gesto == GestoBarra ||
		    Gesto == GestoCharlando)
		{
			bool Mira = false;
			if (Peon)
			{
				const FVector Jugador = Peon->GetActorLocation();
				const FVector Hacia = Jugador - A->GetActorLocation();
				Mira = mira_al_jugador(std::hypot(Hacia.X, Hacia.Y) / 100.0, S.giro, RumboDe(Hacia), V.Reloj, B.Turno, E.semilla);
				if (Mira) A->ObjetivoDeMirada = Jugador + FVector(0, 0, 64), A->MiradaActiva = true;
			}
			// Looking at the player goes before looking at the ball.
			if (!Mira && I.clase_de_interior == ClaseDeInterior::Polideportivo && V.BalonVisible)
				A->ObjetivoDeMirada = V.PosicionDelBalon, A->MiradaActiva = true;
		}
		else if (Gesto == GestoFutbolin)
		{
			auto F = V.Futbolines.find(B.Ocupante);
			if (F == V.Futbolines.end())
			{
				PartidoDeFutbolin Nuevo;
				// The match is built when its first player needs it, from numbers derived from the
				// entry's seed, so both sides share one match and the same entry gives the same
				// goals.
				partido_de_futbolin(Nuevo, float(double(mezcla64(E.semilla ^ 0xa1) % 1000000) * 0.000001),
				                    float(double(mezcla64(E.semilla ^ 0xa2) % 1000000) * 0.000001), E.semilla);
				F = V.Futbolines.emplace(B.Ocupante, Nuevo).first;
			}
			// The clock wraps, so the match repeats from its start. The minimum of 1 s avoids a
			// remainder by zero.
			const float Cc = std::fmod(V.RelojesDeFutbolin[B.Ocupante], std::max(F->second.duracion, 1.f));
			// The player of the side that scored claps for 1.6 s: after a goal at 30 s, until
			// 31.6. Only members 0 and 1 can match a side.
			for (const TantoDeFutbolin& T : F->second.tantos)
				if (int32(T.del_segundo) == B.Turno && Cc >= T.instante && Cc < T.instante + 1.6f) Gesto = GestoAplaudiendo;
		}
		else if (Gesto == GestoBolos)
		{
			const double R = double(mezcla64(B.Semilla ^ 0xe5) % 10000) * 0.0001;
			// The group's clock as a fraction of the cycle, moved back by this body's own share R;
			// the added 1 keeps it positive. With the clock at 2.95 s and R at 0.5, X is 0.75 and
			// the gesture is at 8.85 s.
			const double X = double(V.RelojesDeTurno[B.Ocupante]) / CicloDeTurno - R + 1.0;
			Tiempo = float((X - std::floor(X)) * CicloDeTurno);
		}
		A->AnimarGesto(Dt, Gesto, 0.f, Tiempo);
	}
}

TArray<FVector> AMulvoPrimeraEscenaGameMode::CaminoAlPuesto(const FVector& Desde, const PuestoDeLocal& Puesto) const
{
	TArray<FVector> Camino;
	// The route is worked out in room coordinates, so the start is made relative to the origin and
	// each point is turned back into a world place.
	for (const PuntoDeSala& Q : camino_al_puesto(Visita.Interior, Relativo(Visita.Origen, Desde), Puesto)) Camino.Add(Punto(Visita.Origen, Q));
	return Camino;
}

TArray<FVector> AMulvoPrimeraEscenaGameMode::CaminoPorElPasillo(const FVector& Desde, const FVector& Hasta, bool bNadador) const
{
	TArray<FVector> Camino;
	const FVector& O = Visita.Origen;
	for (const PuntoDeSala& Q : camino_por_el_pasillo(Visita.Interior.clase_de_interior, Relativo(O, Desde), Relativo(O, Hasta), bNadador)) Camino.Add(Punto(O, Q));
	return Camino;
}

void AMulvoPrimeraEscenaGameMode::MoverNadador(CuerpoDeOcupante& B, const PuestoDeLocal& S, float Dt)
{
	AMulvoCuerpo* A = B.Cuerpo.Get();
	if (!A) return;
	B.RelojDeNado += Dt;
	const OcupanteDelLocal* E = B.Ocupante >= 0 && size_t(B.Ocupante) < Visita.Agenda.size() ? &Visita.Agenda[size_t(B.Ocupante)] : nullptr;
	const double L = segundos_por_largo(B.Edad, B.Turno, E ? E->semilla : 0);
	// One lap is two lengths and two turns of 2 s: at 40 s a length it lasts 84 s. Swimmers at odd
	// spots run 12 s ahead, which keeps two in the same lane apart.
	const double Ciclo = 2.0 * L + 4.0;
	const double Adelanto = (B.Puesto % 2) ? 12.0 : 0.0;
	const double T = std::fmod(std::max(double(B.RelojDeNado), 0.0) + Adelanto, Ciclo);
	double X, Giro, Carril;
	// Out along one half of the lane and back along the other, 104 cm apart. The four cases meet
	// at their ends, in X, heading and side, so the swimmer does not jump; a change to one must be
	// carried to its neighbours.
	if (T < L) X = -1170.0 + 2340.0 * T / L, Giro = 0.0, Carril = -52.083332;
	else if (T < L + 2.0) X = 1170.0, Giro = 90.0 + 90.0 * (T - L) / 2.0, Carril = -52.083332 + 104.166664 * (T - L) / 2.0;
	else if (T < 2.0 * L + 2.0) X = 1170.0 - 2340.0 * (T - L - 2.0) / L, Giro = 180.0, Carril = 52.083332;
	else X = -1170.0, Giro = 270.0 + 90.0 * (T - 2.0 * L - 2.0) / 2.0, Carril = 52.083332 - 104.166664 * (T - 2.0 * L - 2.0) / 2.0;
	const double Medio = (A->Tamano > 0.f ? double(A->Tamano) : 170.0) * 0.5;
	const FVector Rumbo(std::cos(Giro / Grados), std::sin(Giro / Grados), 0.0);
	const FVector Donde(Visita.Origen.X + X, Visita.Origen.Y + double(S.grupo) * 208.33333 + Carril - 370.83334, Visita.Origen.Z - 13.0);
	// The body is laid flat and its origin set half its height behind the point on the lap, 85 cm
	// for the default 170, so that the point falls at the middle of the body.
	A->SetActorLocationAndRotation(Donde - Rumbo * Medio, FRotator(-90.0, Giro, 0.0));
	A->AnimarGesto(Dt, GestoNadando, 0.f, -1.f);
}

void AMulvoPrimeraEscenaGameMode::MoverJugadorDePelota(CuerpoDeOcupante& B, float Dt)
{
	AMulvoCuerpo* A = B.Cuerpo.Get();
	if (!A || B.Ocupante < 0 || size_t(B.Ocupante) >= Visita.Agenda.size()) return;
	auto It = Visita.Partidos.find(B.Ocupante);
	// The first player of an entry to get here creates the match and its clock together; the
	// others find it and so all follow the same play.
	if (It == Visita.Partidos.end())
	{
		PartidoDeFutbolSala Nuevo;
		partido_de_futbol_sala(Nuevo, Visita.Agenda[size_t(B.Ocupante)].semilla, 7200.0);
		It = Visita.Partidos.emplace(B.Ocupante, std::move(Nuevo)).first;
		Visita.RelojesDePartido[B.Ocupante] = 0.f;
	}
	EstadoDeFutbolSala S;
	estado_de_futbol_sala(S, It->second, Visita.RelojesDePartido[B.Ocupante]);
	// The match has ten players, so the member number is held between 0 and 9 to stay inside its
	// table.
	const int32 Yo = std::clamp(B.Turno, 0, 9);
	const FVector& O = Visita.Origen;
	const FVector Meta(O.X + S.jugadores[Yo][0], O.Y + S.jugadores[Yo][1], O.Z);
	const FVector Balon = O + FVector(S.balon_x, S.balon_y, S.balon_z);
	const FVector Aqui = A->GetActorLocation();
	FVector Hacia(Meta.X - Aqui.X, Meta.Y - Aqui.Y, 0.0);
	const double Distancia = Hacia.Size();
	const double Tope = (Yo == 0 || Yo == 5) ? 3.0 : 5.5;
	// The wanted speed is 1.6 m/s for each metre to go, up to the cap: 2 m away asks for 3.2 m/s,
	// 5 m away for 5.5, or for 3 if the player is number 0 or 5.
	B.Velocidad = float(velocidad_hacia_parada(B.Velocidad, std::min(Distancia / 100.0 * 1.6, Tope), Distancia / 100.0, Dt));
	// The step is cut to the distance left, so a player does not run past his place and shake
	// about it.
	const double Paso = std::min(double(B.Velocidad) * 100.0 * Dt, Distancia);
	const FVector Nueva = Distancia > 1e-6 ? FVector(Aqui.X + Hacia.X / Distancia * Paso, Aqui.Y + Hacia.Y / Distancia * Paso, O.Z) : FVector(Aqui.X, Aqui.Y, O.Z);
	// Above 1.2 m/s he faces the way he runs; slower, or already in place, he faces the ball.
	const double Objetivo = B.Velocidad > 1.2f && Distancia > 1e-6 ? RumboDe(Hacia) : RumboDe(Balon - Nueva);
	// Half as fast again as the walkers' turn: 210 degrees per second when standing, and not below
	// 67.5 at a run.
	const double Giro = GirarHacia(A->GetActorRotation().Yaw, Objetivo, 1.5 * std::clamp(140.0 - double(B.Velocidad) * 35.0, 45.0, 140.0) * Dt);
	A->SetActorLocationAndRotation(Nueva, FRotator(0.0, Giro, 0.0));
	A->ObjetivoDeMirada = Balon;
	A->MiradaActiva = true;
	A->AnimarGesto(Dt, GestoAndar, B.Velocidad, -1.f);
}
