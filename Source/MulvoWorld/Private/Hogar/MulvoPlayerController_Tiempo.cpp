// The weather of the day and the odd jobs it leaves in the village: the open jobs, the player's
// stints on them, their marks on the ground, today's weather line and the forecast.
#include "Terreno/tiempo_del_dia.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/tiempo_de_la_hora.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/ferreteria.h"
#include "Hogar/situaciones_del_pueblo.h"
#include "Manos/herramientas_del_jugador.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// Derives the day's weather texts and the village's odd jobs from the weather seed, the game
	// day and the day of the year, with Vida.SituacionesHechas holding the progress made.
	// AtenderSituacion takes a job by its id, finds a tool and starts the action, whose callbacks
	// wear the tool, book the stint, refresh the marks and report. The open jobs are worked out
	// again at each request, so a change in progress reaches the next list without any copy to
	// update.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}
}

// Shifts a day of the year counted from 1 to one counted from 0 and keeps it within 365 values: 1
// gives 0, while 365 and 366 both give 364.
int32 AMulvoPlayerController::DiaDelAnoDeJuego() const { return std::clamp(dia_del_ano(FechaDeJuego()) - 1, 0, 364); }

std::vector<Encargo> AMulvoPlayerController::SituacionesAbiertas() const
{
	if (!ModoDe(this)) return {};
	return situaciones_abiertas(SemillaDelTiempo(), DiaDeJuego(), DiaDelAnoDeJuego(), Vida.SituacionesHechas);
}

void AMulvoPlayerController::AvanzarSituacion(const Encargo& E)
{
	// When the stint is not accepted, neither pay nor firewood is handed over.
	if (!avanzar_situacion(Vida.SituacionesHechas, E)) return;
	// The sum is done in 64 bits and then held to the int32 range, so a balance near the top stops
	// at the limit instead of overflowing.
	Dinero = int32(std::clamp<int64>(int64(Dinero) + E.pago, INT32_MIN, INT32_MAX));
	if (E.lena >= 1) Vida.CogerEnLaMano(1, E.lena);
}

// Returns false only when no open job has this id. A missing tool still returns true, because the
// request has been answered with a dialogue.
bool AMulvoPlayerController::AtenderSituacion(int32 Id)
{
	const std::vector<Encargo> Abiertas = SituacionesAbiertas();
	const auto I = std::find_if(Abiertas.begin(), Abiertas.end(), [Id](const Encargo& E) { return E.id == Id; });
	if (I == Abiertas.end()) return false;
	const Encargo E = *I;
	const EleccionDeHerramienta H = herramienta_para_labor(Vida.Herramientas, E.clase);
	if (!H.Encontrada)
	{
		MostrarDialogo(FString(std::string(mulvo::escena::Situacion::QuienLoPide(E))),
		               FString::Printf("%s  (Hace falta: %s.)", std::string(E.peticion).c_str(), herramientas_que_sirven(E.clase).c_str()));
		return true;
	}
	// The callbacks capture copies of the tool's number and of the job, so they do not depend on
	// the local list, which is gone once this method returns.
	const int32 Herramienta = H.Herramienta;
	EmpezarAccion(
		E.clase == LaborTrocear ? 2 : E.clase == LaborSubir ? 1 : 6, [Herramienta](VidaDelJugador& V) { gastar_herramienta(V.Herramientas, Herramienta); },
		[this, E] {
			// The stint is booked before the marks are redrawn, otherwise they would show the
			// progress from before it.
			AvanzarSituacion(E);
			MostrarMarcasDeSituaciones();
		},
		[this, E] { InformarDeSituacion(E); }, H.Golpes, uint32(Herramienta));
	return true;
}

void AMulvoPlayerController::InformarDeSituacion(const Encargo& E)
{
	const InformeDeSituacion I = informe_de_situacion(Vida.SituacionesHechas, E);
	if (I.bDialogo) MostrarDialogo(FString(I.Titulo), FString(I.Texto));
	else Avisar(FString(I.Texto));
}

TArray<FString> AMulvoPlayerController::LineasDeSituaciones() const
{
	TArray<FString> R;
	for (const Encargo& E : SituacionesAbiertas()) R.Add(FString(linea_de_situacion(Vida.SituacionesHechas, E)));
	return R;
}

void AMulvoPlayerController::MostrarMarcasDeSituaciones()
{
	AMulvoPrimeraEscenaGameMode* M = ModoDe(this);
	if (!M) return;
	std::vector<AMulvoPrimeraEscenaGameMode::SituacionDeTrabajo> Marcas;
	for (const Encargo& E : SituacionesAbiertas())
	{
		const SituacionHecha* P = progreso_de(Vida.SituacionesHechas, E.id);
		// The last value is the share done: 1 stint of 4 gives 0.25. A job without progress counts
		// as 0, and the minimum of 1 keeps the division from having a zero below it.
		Marcas.push_back({E.id, E.tipo, E.x, E.y, float(P ? P->Hechas : 0) / float(std::max(E.cantidad, 1))});
	}
	M->MostrarSituaciones(Marcas);
}

void AMulvoPlayerController::VigilarMarcasDeSituaciones()
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDe(this);
	// The day is noted only once there is a course, so the first check after one begins still
	// draws the marks; after that they are redrawn here once per change of day.
	if (!M || !M->CursoDeLaPartida || M->Dia == DiaDeLasMarcas) return;
	DiaDeLasMarcas = M->Dia;
	MostrarMarcasDeSituaciones();
}

FString AMulvoPlayerController::TextoDelTiempoDeHoy() const
{
	return FString(linea_del_tiempo_de_hoy(tiempo_del_dia(SemillaDelTiempo(), DiaDeJuego(), DiaDelAnoDeJuego())));
}

TArray<FString> AMulvoPlayerController::Tiempo(int32 N) const
{
	TArray<FString> R;
	if (!ModoDe(this)) return R;
	for (const std::string& L : lineas_del_tiempo(SemillaDelTiempo(), DiaDeJuego(), DiaDelAnoDeJuego(), N)) R.Add(FString(L));
	return R;
}

FString AMulvoPlayerController::TextoDeSituaciones() const { return FString(lineas_de_situaciones(Vida.SituacionesHechas, DiaDeJuego())); }

FString AMulvoPlayerController::TextoDeHerramientas() const
{
	std::string L;
	for (int32 I = 0; I < NumHerramientas; ++I)
	{
		const HerramientaPropia& H = Vida.Herramientas[I];
		// Only tools in state 2 are listed. Condition 0 or less reads as broken, 1 to 299 as
		// chipped, and from 300 up nothing is added.
		if (H.Estado != 2) continue;
		L += (L.empty() ? "Llevas: " : ", ") + std::string(FichaDeHerramienta[size_t(I)].Nombre);
		if (H.Condicion <= 0) L += " (rota)";
		else if (H.Condicion < 300) L += " (mellada)";
	}
	return FString(L.empty() ? std::string("Sin herramientas encima") : L);
}
