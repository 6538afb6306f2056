// The game mode's clock: the pace of simulated time, setting and advancing the
// hour, and the frame's clock step (the day step it runs at midnight is in _Dia).
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Calendario/reloj.h"
#include "Escena/helicoptero_vivo.h"
#include "Escena/vuelo_vivo.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace mulvo::escena;

bool AMulvoPrimeraEscenaGameMode::JugadorEnVueloVivo() const
{
	for (const auto& V : VuelosVivos)
		if (V && (V->pasajero || V->plaza_en_cabina != 0 || V->a_los_mandos)) return true;
	for (const auto& H : Helicopteros)
		if (H && H->a_bordo) return true;
	return false;
}

double AMulvoPrimeraEscenaGameMode::VelocidadDelDia() const
{
	// A live flight the player rides or flies runs at the real rate; then the player's pace setting.
	const UWorld* W = GetWorld();
	const AMulvoPlayerController* PC = W ? Cast<AMulvoPlayerController>(W->GetFirstPlayerController()) : nullptr;
	return velocidad_del_dia(double(*mulvo::consola::CVarVelocidadDelDia), JugadorEnVueloVivo(), PC ? std::clamp(PC->Ajustes.RitmoDelDia, 0, 1) : 0);
}

double AMulvoPrimeraEscenaGameMode::EsperarHastaElMinuto(double Minuto) { return AvanzarHoras(horas_hasta_el_minuto(Dia, HoraDelDia, Minuto)); }

double AMulvoPrimeraEscenaGameMode::PonerHora(double Horas)
{
	HoraDelDia = hora_del_dia(Horas);
	RelojDelCielo() = 0.5f;
	return HoraDelDia;
}

double AMulvoPrimeraEscenaGameMode::AvanzarHoras(double Horas)
{
	const double T = (std::isfinite(Horas) ? std::max(Horas, 0.0) : 0.0) + HoraDelDia;
	// Every midnight passed is a day step, counted in whole days so that a huge wait cannot spin
	// forever, and never past the day counter's last day. The hour is that of the new day while it runs.
	const double Dias = std::min(std::floor(T / 24.0), double(std::numeric_limits<int32>::max() - std::max(Dia, 0)));
	const double Resto = T - 24.0 * Dias;
	for (int64 D = 0; D < int64(Dias); ++D)
	{
		HoraDelDia = hora_del_dia(Resto);
		NuevoDia();
	}
	HoraDelDia = hora_del_dia(Resto);
	RelojDelCielo() = 0.5f;
	return HoraDelDia;
}

void AMulvoPrimeraEscenaGameMode::ActualizarReloj(float Delta) { AvanzarReloj(Delta); }
