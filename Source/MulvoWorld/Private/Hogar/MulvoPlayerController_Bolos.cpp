// Bowling on a lane of the alley the player is in: taking the lane, where the player stands, the
// move and mouse inputs that set placement, spin and aim, the throw from charge to the way back, the
// summarised rest of a game, the card at its end, the panel's lines and the aim line the HUD draws;
// and the savings-bank check.
#include "Hogar/MulvoPlayerController.h"

#include "Edificios/escena_del_local.h"
#include "Edificios/juegos_de_ocupantes.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Geo/azar.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
	// Null when there is no world or its game mode is another class, so callers test the result or
	// fall back on a default.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AMulvoPlayerController& C)
	{
		UWorld* W = C.GetWorld();
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
}

bool AMulvoPlayerController::EnLaSucursal() const
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	return M && M->EnElLocal && M->Visita.Datos.estado == 0 && M->Visita.Datos.tipo == 18;
}

// Either a thing of 0 or a count of 0 or less means an empty hand. Que is set after "Para" in the
// notice, so pass an infinitive phrase.
bool AMulvoPlayerController::ManosLibresPara(const FString& Que)
{
	const CosaYCantidad L = Vida.CosaEnLaMano();
	if (L.Cosa == 0 || L.Cantidad <= 0) return true;
	Avisar(FString::Printf("Para %s hacen falta las manos libres: suelta lo que llevas (mantener %s) o guardalo (%s)", *Que, *TeclaDeAccion("soltar"),
	                       *TeclaDeAccion("cambiar_mano")));
	return false;
}

bool AMulvoPlayerController::EmpezarBolos(int32 Pista)
{
	AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	// The paid game is required here but spent in CerrarPartidaDeBolos, so a game left halfway
	// through DejarLosBolos does not use it up.
	if (!GetWorld() || !Cast<AMulvoExplorador>(GetPawn()) || !M || JugandoBolos || PartidasPagadas <= 0) return false;
	if (!ManosLibresPara("jugar a los bolos")) return false;
	// Taking the lane is the last step that can refuse. A check added after it would have to free
	// the lane before returning false.
	if (!M->OcuparPistaDeBolos(Pista)) return false;
	DejarSoloPanel(nullptr);
	JugandoBolos = true;
	PistaDeBolos = Pista;
	TiradasDeBolos.clear();
	// Ten low bits set, one for each standing pin: 1023 is a full rack.
	BolosEnPie = 1023;
	ColocacionDeBolos = PunteriaDeBolos = EfectoDeBolos = 0.f;
	EstadoDeTiro = 0;
	CargaDeBolos = TiempoDeTiro = 0.f;
	TirosDeBolos = 0;
	if (ACharacter* Peon = Cast<ACharacter>(GetPawn()))
		if (UCharacterMovementComponent* Mov = Peon->GetCharacterMovement())
		{
			// The game places the player at the line: his own movement and gravity wait until he leaves.
			Mov->StopMovementImmediately();
			Mov->SetMovementMode(MOVE_None);
		}
	// Reads the lane, placement and aim, so it has to follow their resets above.
	ColocarVistaDeBolos(0.f);
	Avisar("Bolos: A/D te colocas, el raton apunta, W/S el efecto; mantén el clic para la fuerza y suelta para tirar. E resume la partida, Esc la deja");
	return true;
}

// Places the pawn afresh from the lane's start, the placement, the aim and the run-up fraction,
// without adding to the last position, so repeated calls do not drift. The fraction is eased at
// both ends: 0 gives 0 units forward and 8 degrees down, 0.5 gives 125 and 11, 1 gives 250 and 14.
// The bob is zero at 0 and at 1, so the eye starts and ends at its full height.
void AMulvoPlayerController::ColocarVistaDeBolos(float Carrera)
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	APawn* Peon = GetPawn();
	if (!M || !Peon) return;
	const double R = std::isnan(Carrera) ? 0.0 : std::clamp(double(Carrera), 0.0, 1.0);
	const FVector P = M->InicioDePistaDeBolos(PistaDeBolos);
	// Up to 2.5 m toward the pins while charging, bobbing twice, the look from 8 to 14 degrees down.
	const double Bote = 2.5 * std::fabs(std::sin(4.0 * 3.14159265358979323846 * R));
	Peon->SetActorLocation(FVector(P.X - ColocacionDeBolos, P.Y + (750.0 - 500.0 * R) * R * R, P.Z + 92.0 - Bote));
	SetControlRotation(FRotator(-8.0 - R * R * (18.0 - 12.0 * R), 90.0 + PunteriaDeBolos, 0.0));
}

void AMulvoPlayerController::TextoDeBolos(TArray<FString>& Lineas) const
{
	using namespace mulvo::escena;
	// Emptied before the test, so a panel with no game under way keeps no old lines.
	Lineas.Reset();
	if (!JugandoABolos()) return;
	const EstadoDeBolos E = estado_de_bolos(TiradasDeBolos);
	Lineas.Add(FString::Printf("Bolos · pista %d", PistaDeBolos + 1));
	// The frame counts from 0, so 1 is added; the cap holds the display at 10 if the count goes
	// past the last frame.
	Lineas.Add(FString::Printf("Marco %d · %d de pie · %d puntos", std::min(E.Marco + 1, 10), std::popcount(unsigned(BolosEnPie & 1023u)),
	                           puntos_de_bolos(TiradasDeBolos)));
	const std::string Hoja = hoja_de_bolos(TiradasDeBolos);
	Lineas.Add(Hoja.empty() ? FString("Aun no has tirado") : FString(Hoja.c_str()));
	Lineas.Add(FString::Printf("Colocacion: %s  (A/D)", lado_de_bolos(ColocacionDeBolos, "cm").c_str()));
	Lineas.Add(FString::Printf("Angulo: %s  (raton)", lado_de_bolos(AnguloDeBolos(), "grados").c_str()));
	Lineas.Add(FString::Printf("Efecto: %+.2f  (W/S)", double(EfectoDeBolos)));
	// While charging the bar follows the moving meter; in the other phases it shows the throw's
	// own power.
	Lineas.Add(FString(barra_de_fuerza(FaseDeBolos() == 1 ? CargaDeBolos : FuerzaDeBolos()).c_str()));
	Lineas.Add(FaseDeBolos() == 0 ? FString("Mantén el clic y suelta para tirar")
	                             : FaseDeBolos() == 1 ? FString("Suelta cuando la fuerza este bien") : FString("..."));
	Lineas.Add("E resumir la partida · Esc dejarla");
}

// Gives a line while the player places himself or charges; otherwise it returns false and leaves
// both points untouched. It starts 250 units past the lane's start, where a full run-up ends, and
// covers 285 more, the same figure TirarBolaAhora hands to tirar_bola. With placement 10 and an
// angle of 8 degrees the end lies about 50 units toward lower X: 40 from the tangent and 10 from
// the placement.
bool AMulvoPlayerController::LineaDeTiroDeBolos(FVector& Inicio, FVector& Fin) const
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	if (!M || !JugandoABolos() || FaseDeBolos() > 1) return false;
	const FVector P = M->InicioDePistaDeBolos(PistaDeBolos);
	Inicio = FVector(P.X - ColocacionDeBolos, P.Y + 250.0, P.Z + 7.0);
	Fin = FVector(P.X - (std::tan(double(AnguloDeBolos()) * 3.14159265358979323846 / 180.0) * 285.0 + ColocacionDeBolos), P.Y + 535.0, P.Z + 7.0);
	return true;
}

// Placement and spin change in phase 0 alone; once the charge begins they are fixed, while the aim
// can still move. M1 slides at 40 units a second, so the centre to the edge takes about 1.06 s; M0
// turns the spin at 0.6 a second.
void AMulvoPlayerController::MoverEnLaPista(double M0, double M1)
{
	if (!JugandoBolos || EstadoDeTiro != 0) return;
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	const double Dt = M ? double(M->UltimoDelta) : 0.016;
	ColocacionDeBolos = float(std::clamp(double(ColocacionDeBolos) + M1 * 40.0 * Dt, -42.45, 42.45));
	EfectoDeBolos = float(std::clamp(double(EfectoDeBolos) + M0 * 0.6 * Dt, -1.0, 1.0));
	ColocarVistaDeBolos(0.f);
}

void AMulvoPlayerController::ApuntarBolos(float Dx)
{
	// A NaN would pass through the clamp and stay in the aim for good, so it is refused here.
	if (!JugandoBolos || EstadoDeTiro > 1 || std::isnan(Dx)) return;
	PunteriaDeBolos = std::clamp(PunteriaDeBolos + 0.04f * Dx, -8.f, 8.f);
	// Passing the charge keeps the pawn at its point of the run-up; a 0 here would throw it back
	// to the line with each mouse move.
	ColocarVistaDeBolos(EstadoDeTiro == 1 ? CargaDeBolos : 0.f);
}

void AMulvoPlayerController::CargarLaBola() { EmpezarCargaDeBolos(); }

void AMulvoPlayerController::EmpezarCargaDeBolos()
{
	if (!JugandoBolos || EstadoDeTiro != 0) return;
	EstadoDeTiro = 1;
	// With the clock at 0 the meter starts its triangle from no power.
	TiempoDeTiro = 0.f;
	CargaDeBolos = 0.f;
}

void AMulvoPlayerController::SoltarLaBola()
{
	// A release without a charge under way does nothing.
	if (!JugandoBolos || EstadoDeTiro != 1) return;
	TirarBolaAhora(ColocacionDeBolos, PunteriaDeBolos, CargaDeBolos, EfectoDeBolos);
}

void AMulvoPlayerController::TirarBolaAhora(float Colocacion, float Angulo, float Fuerza, float Efecto)
{
	using namespace mulvo::escena;
	// Phase 0 is accepted too, so a throw can be made directly with given values, without
	// charging.
	if (!JugandoBolos || EstadoDeTiro > 1) return;
	// std::clamp hands a NaN back unchanged, hence the separate test that turns it into 0.
	const auto Numero = [](float V, float Lo, float Hi) { return std::isnan(V) ? 0.f : std::clamp(V, Lo, Hi); };
	ColocacionDeBolos = Numero(Colocacion, -1000.f, 1000.f);
	PunteriaDeBolos = Numero(Angulo, -8.f, 8.f);
	EfectoDeBolos = Numero(Efecto, -1.f, 1.f);
	// The charge is kept after the throw because phase 4 walks the player back from that point of
	// the run-up.
	FuerzaDeTiro = CargaDeBolos = Numero(Fuerza, 0.f, 1.f);
	const TiroDeBolos Tiro{ColocacionDeBolos, PunteriaDeBolos, FuerzaDeTiro, EfectoDeBolos, false};
	// Built from the game day and the throw's number, so the next ball of a game gets another
	// seed: on day 3, throws 0 and 1 mix 3 and 2 with the constant.
	const uint64 Semilla = mezcla64((uint64(int64(DiaDeJuego())) ^ uint64(uint32(TirosDeBolos))) ^ 0xB01Au);
	// The result is settled at this moment; AvanzarTiroDeBolos writes it on the sheet 2.4 s later.
	TiroDeBolosEnCurso = tirar_bola(Tiro, BolosEnPie, 285.0, Semilla);
	++TirosDeBolos;
	EstadoDeTiro = 2;
	TiempoDeTiro = 0.f;
	// The lane rolls the ball now; whether its pins are set up again after it is known from the sheet.
	if (AMulvoPrimeraEscenaGameMode* M = ModoDe(*this))
	{
		// Worked out on copies: writing the real sheet here would show the score while the ball
		// still rolls, and count the ball twice when phase 2 ends.
		std::vector<int32> Copia = TiradasDeBolos;
		uint16 EnPie = BolosEnPie;
		const bool bReponer = anotar_tirada(Copia, EnPie, TiroDeBolosEnCurso.Derribados);
		M->MostrarTiroDeBolos(PistaDeBolos, empaquetar_tiro(TiroDeBolosEnCurso), ColocacionDeBolos, bReponer);
	}
}

// Steps the throw through its phases: 0 waiting, 1 charging, 2 ball rolling, 3 pins settling, 4
// walking back, then 0 again or the end of the game. Changing phase restarts the clock, so the
// times below count from the start of the phase.
void AMulvoPlayerController::AvanzarTiroDeBolos(float DeltaTime)
{
	using namespace mulvo::escena;
	if (!JugandoBolos) return;
	AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	if (!M || !M->EnElLocal || M->Visita.Pistas.empty())
	{
		// Without the place or its lanes the game cannot go on, so it is dropped as if the player
		// had left it.
		DejarLosBolos();
		return;
	}
	RelojDeBolos() += std::isnan(DeltaTime) ? 0.f : std::max(DeltaTime, 0.f);
	const float T = RelojDeBolos();
	const auto Fase = [this](uint8 F) {
		FaseDeBolos() = F;
		RelojDeBolos() = 0.f;
	};
	switch (FaseDeBolos())
	{
	// At 0.45 s the meter reads 0.5, at 0.9 s it reads 1, at 1.35 s 0.5 again and at 1.8 s 0.
	case 1:
		// The power meter: a triangle over 1.8 s.
		MedidorDeFuerza() = 1.f - std::fabs(1.f - 2.f * (T / 1.8f - std::floor(T / 1.8f)));
		ColocarVistaDeBolos(MedidorDeFuerza());
		break;
	case 2:
		if (T < 2.4f) break;
		{
			const ResultadoDeTiro& R = TiroDeBolosEnCurso;
			const EstadoDeBolos Antes = estado_de_bolos(TiradasDeBolos);
			// Counted before anotar_tirada, which updates the standing pins. The mask leaves out
			// pins that were already down.
			const int32 Caidos = std::popcount(unsigned(R.Derribados & BolosEnPie & 1023u));
			anotar_tirada(TiradasDeBolos, BolosEnPie, R.Derribados);
			const EstadoDeBolos Ahora = estado_de_bolos(TiradasDeBolos);
			if (R.AlCanal) Avisar("Al canal");
			// A strike is ten with the frame's first ball; ten after a gutter ball is a spare.
			else if (Caidos == 10 && Antes.Bola == 0 && Ahora.Marco != Antes.Marco && !Ahora.Terminada) Avisar("\xC2\xA1Pleno!");
			else Avisar(FString::Printf("%d bolos (a %.1f m/s)", Caidos, double(R.Velocidad) / 100.0));
		}
		Fase(3);
		break;
	case 3:
		// Both are needed: 2.5 s at least, and longer while the pins still move.
		if (T >= 2.5f && M->BolosQuietos(PistaDeBolos)) Fase(4);
		break;
	case 4:
		// A charge of 0.8 is down to 0.4 after 0.8 s and to 0 at 1.6 s.
		ColocarVistaDeBolos(CargaDeBolos * std::max(0.f, 1.f - T / 1.6f));
		if (T < 1.6f) break;
		if (estado_de_bolos(TiradasDeBolos).Terminada)
		{
			CerrarPartidaDeBolos(false);
			// The game is already closed and its state reset, so nothing below may run.
			return;
		}
		// Placement, aim and spin stay as they were for the next ball.
		FuerzaDeTiro = CargaDeBolos = 0.f;
		Fase(0);
		ColocarVistaDeBolos(0.f);
		break;
	default: break;
	}
}

void AMulvoPlayerController::ResumirPartidaDeBolos()
{
	using namespace mulvo::escena;
	AMulvoPrimeraEscenaGameMode* M = ModoDe(*this);
	if (!JugandoBolos || !M || estado_de_bolos(TiradasDeBolos).Terminada) return;
	// The level: the score this game is heading for once three frames are known, else the bowling skill.
	const std::array<int32, 10> Marcos = puntos_por_marco(TiradasDeBolos);
	// A negative frame score marks a frame not yet known.
	int32 Conocidos = 0;
	for (const int32 P : Marcos) Conocidos += P >= 0 ? 1 : 0;
	// Goes from 0.15 with no skill to 0.85 at skill 100.
	float Nivel = 0.15f + 0.007f * float(Actividades.habilidad[6]);
	if (Conocidos >= 3)
	{
		const double Proyectado = double(puntos_de_bolos(TiradasDeBolos)) / double(Conocidos) * 10.0;
		static constexpr double Tramos[5][2] = {{60, 0.05}, {85, 0.2}, {113, 0.5}, {175, 0.85}, {195, 0.95}};
		// The two ends of the table; between them the loop interpolates. 30 points in three known
		// frames project to 100, between 85 and 113, which gives about 0.36.
		Nivel = Proyectado <= 60 ? 0.05f : 0.95f;
		for (int32 I = 0; I + 1 < 5; ++I)
			if (Proyectado > Tramos[I][0] && Proyectado <= Tramos[I + 1][0])
				Nivel = float(Tramos[I][1] + (Proyectado - Tramos[I][0]) / (Tramos[I + 1][0] - Tramos[I][0]) * (Tramos[I + 1][1] - Tramos[I][1]));
	}
	const uint64 Base = mezcla64(uint64(uint32(TirosDeBolos)) ^ 0x5E5u);
	int32 Bolas = 0;
	// A ten-pin game has at most 21 balls, so 30 is a stop for the loop and not a limit on play.
	// The ball's index in the seed makes the draws differ.
	for (; Bolas < 30 && !estado_de_bolos(TiradasDeBolos).Terminada; ++Bolas)
		anotar_tirada(TiradasDeBolos, BolosEnPie, tirada_automatica(Nivel, BolosEnPie, false, mezcla64(uint64(Bolas) ^ Base)).Derribados);
	// 45 seconds a ball on the clock; the hours of play tire and make hungry.
	const double Horas = double(Bolas) * 0.0125;
	M->AvanzarHoras(Horas);
	Necesidades.Hambre = std::clamp(Necesidades.Hambre + 6.0 * Horas, 0.0, 100.0);
	Necesidades.Energia = std::clamp(Necesidades.Energia - 5.0 * Horas, 0.0, 100.0);
	// Read after AvanzarHoras, so the needs clock stands at the new hour and the hours charged
	// above are not left between it and the game's time.
	RelojDeNecesidades = HorasDeJuego();
	// The summarised balls did not roll on the lane, so both the pin mask and the lane's own pins
	// are set to full again.
	BolosEnPie = 1023;
	M->RecolocarBolos(PistaDeBolos);
	CerrarPartidaDeBolos(true);
}

// Reached from the walk back after the last ball and from the summary. Its hunger and tiredness
// come on top of those the summary charged for the hours.
void AMulvoPlayerController::CerrarPartidaDeBolos(bool Resumida)
{
	using namespace mulvo::escena;
	if (!JugandoBolos) return;
	const int32 Puntos = puntos_de_bolos(TiradasDeBolos);
	const std::string Hoja = hoja_de_bolos(TiradasDeBolos);
	Necesidades.Hambre = std::clamp(Necesidades.Hambre + 4.0, 0.0, 100.0);
	Necesidades.Energia = std::clamp(Necesidades.Energia - 12.0, 0.0, 100.0);
	// The alley's activity: done once more, known, and its skill raised by the score.
	constexpr int16 Bolera = 153;
	Actividades.hechas.push_back(Bolera);
	Actividades.Anadir(Bolera);
	// 59 points raise the skill by 1, 60 by 2, 120 by 3 and 180 by 4.
	const int32 Sube = Puntos < 60 ? 1 : Puntos < 120 ? 2 : Puntos < 180 ? 3 : 4;
	// Added as int32 and capped before narrowing: 98 plus 4 is stored as 100.
	Actividades.habilidad[6] = uint8(std::min(int32(Actividades.habilidad[6]) + Sube, 100));
	PartidasPagadas = std::max(PartidasPagadas - 1, 0);
	MostrarDialogo("Partida de bolos", FString::Printf("%s\n\n%d%s. %s", Hoja.c_str(), Puntos, Resumida ? " (resumida)" : "",
	                                                   PartidasPagadas == 1 ? "Te queda 1 partida pagada." :
	                                                                          *FString::Printf("Te quedan %d partidas pagadas.", PartidasPagadas)));
	TerminarBolos();
	// Saved last, after the rewards, the spent game and the freed lane.
	GuardarPartidaLocal();
}

// Leaves without reward, tiredness, spent game or save; the score is told before the state is
// reset.
void AMulvoPlayerController::DejarLosBolos()
{
	if (!JugandoBolos) return;
	const mulvo::escena::EstadoDeBolos E = mulvo::escena::estado_de_bolos(TiradasDeBolos);
	Avisar(FString::Printf("Dejas la partida en el marco %d con %d", std::min(E.Marco, 9) + 1, mulvo::escena::puntos_de_bolos(TiradasDeBolos)));
	TerminarBolos();
}

// The common end of a finished and an abandoned game. The sheet is left as it is; EmpezarBolos
// clears it.
void AMulvoPlayerController::TerminarBolos()
{
	// Has to come before the lane number is set to -1 below, or the lane taken would stay
	// occupied.
	if (AMulvoPrimeraEscenaGameMode* M = ModoDe(*this)) M->LiberarPistaDeBolos(CarrilDeBolos());
	if (ACharacter* Peon = Cast<AMulvoExplorador>(GetPawn()))
		if (UCharacterMovementComponent* Mov = Peon->GetCharacterMovement()) Mov->SetMovementMode(MOVE_Walking);
	JugandoBolos = false;
	CarrilDeBolos() = -1;
	EstadoDeTiro = 0;
	TiempoDeTiro = CargaDeBolos = 0.f;
}
