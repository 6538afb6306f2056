// The game mode's sky: the clock step that computes the sky of the hour and
// the weather, and the application of a sky to the sun, the moon, the sky
// light, the fog, the exposure and the ground.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Escena/cielo_a_la_hora.h"
#include "Calendario/reloj.h"
#include "Escena/tiempo_de_la_hora.h"
#include "Hogar/MulvoPlayerController.h"
#include "Render/LightComponent.h"
#include "Render/SkyRecords.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Vida/curso.h"

#include <algorithm>

using namespace mulvo::escena;
namespace cv = mulvo::consola;

namespace
{
	TiempoDelCielo tiempo_de_las_variables()
	{
		return {*cv::CVarHumedad, *cv::CVarNieve, *cv::CVarAgua, *cv::CVarNubes, *cv::CVarVisibilidad, *cv::CVarTemperatura};
	}

	// What the log line is worth repeating for: the look of the scene, not the sun's every step.
	bool mismo_aspecto(const EstadoDelCielo& A, const EstadoDelCielo& B)
	{
		return (A.ElevacionDelSol > 0) == (B.ElevacionDelSol > 0) && A.Nubes == B.Nubes && A.Visibilidad == B.Visibilidad &&
		       A.HayNiebla == B.HayNiebla && A.Firme == B.Firme && A.Adherencia == B.Adherencia;
	}
}

bool AMulvoPrimeraEscenaGameMode::TiempoDeLaHora(double Hora, TiempoDelCielo& Tiempo) const
{
	// Any weather variable set by hand keeps the whole sky under hand control.
	if (!cv::TiempoSinTocarAMano() || *cv::CVarTiempoDelDia == 0 || !CursoDeLaPartida) return false;
	Tiempo = tiempo_del_curso_a_la_hora(*CursoDeLaPartida, Dia, Hora);
	return true;
}

bool AMulvoPrimeraEscenaGameMode::AplicarTiempoDelDia(double Hora, TiempoDelCielo& Ajustes) const { return TiempoDeLaHora(Hora, Ajustes); }

void AMulvoPrimeraEscenaGameMode::AvanzarReloj(float Delta)
{
	if (*cv::CVarDemo == 0)
	{
		// The demo clock off: the clock stands and the fixed sky is applied once.
		if (CieloActivo)
		{
			CieloActivo = false;
			AplicarCielo(cielo_por_defecto(), true);
		}
		return;
	}
	const bool bEstaba = CieloActivo;
	CieloActivo = true;
	const PasoDelReloj Paso = avanzar_hora(HoraDelDia, Delta, VelocidadDelDia());
	HoraDelDia = Paso.Hora;
	if (Paso.NuevoDia) NuevoDia();

	// A jump in time (a set hour, a new day) left the timer at 0.5: the sky follows at once and says so.
	const bool bSalto = RelojDelCielo() >= 0.5f;
	RelojDelCielo() += Delta;
	if (RelojDelCielo() < 0.5f && bEstaba) return;
	RelojDelCielo() = 0.f;

	TiempoDelCielo Tiempo = tiempo_de_las_variables();
	AplicarTiempoDelDia(HoraDelDia, Tiempo);
	const int32 Figuras[6] = {Tiempo.Humedad, Tiempo.Nieve, Tiempo.Agua, Tiempo.Nubes, Tiempo.Visibilidad, Tiempo.Temperatura};
	std::copy(std::begin(Figuras), std::end(Figuras), std::begin(AjustesDelTiempo));
	if (Terreno)
	{
		const TiempoDelCielo& Suelo = Terreno->TiempoAplicado();
		if (Suelo.Humedad != Tiempo.Humedad || Suelo.Nieve != Tiempo.Nieve || Suelo.Agua != Tiempo.Agua) Terreno->AplicarTiempo(Tiempo);
	}

	int64 Norte = Escena ? Escena->Inicio.Y : 0;
	if (APlayerController* PC = ControladorDelJugador())
		if (APawn* Peon = PC->GetPawn()) Norte = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen).YMm;
	AplicarCielo(cielo_a_la_hora(HoraDelDia, angulo_de_latitud(Norte), Tiempo), !bEstaba || bSalto);
}

void AMulvoPrimeraEscenaGameMode::AplicarCielo(const EstadoDelCielo& Estado, bool bPrimera)
{
	const bool bAnotar = bPrimera || !mismo_aspecto(Estado, CieloActual);
	CieloActual = Estado;
	AjustesDelCielo = ajustes_del_cielo(Estado);
	const mulvo::escena::AjustesDelCielo& A = AjustesDelCielo;

	const float Minimo = *cv::CVarExposicionMinima;
	if (Exposicion && Minimo != ExposicionMinimaAplicada)
	{
		Exposicion->Settings.AutoExposureMinBrightness = Minimo;
		ExposicionMinimaAplicada = Minimo;
	}
	if (Sol)
	{
		Sol->SetActorRotation(FRotator(A.Sol.Cabeceo, A.Sol.Guinada, 0.0));
		if (ULightComponent* L = Sol->GetLightComponent())
		{
			L->SetIntensity(float(A.Sol.Intensidad * 0.0001));
			L->SetVisibility(A.Sol.Luce, true);
			if (UDirectionalLightComponent* D = Cast<UDirectionalLightComponent>(L)) D->SetLightSourceAngle(1.5f);
			L->SetShadowAmount(0.7f);
		}
	}
	if (Luna)
	{
		Luna->SetActorRotation(FRotator(A.Luna.Cabeceo, A.Luna.Guinada, 0.0));
		if (ULightComponent* L = Luna->GetLightComponent())
		{
			// A faint blue light stays at night even with the moon down, so the night is not black.
			const double I = A.Luna.Luce ? std::max(A.Luna.Intensidad * 14.0, 1.2) : A.Noche ? 0.8 : 0.0;
			L->SetIntensity(float(I));
			L->SetVisibility(A.Noche, true);
			L->SetLightColor(FLinearColor(0.55f, 0.65f, 1.0f, 1.0f), true);
		}
	}
	if (LuzDeCielo)
		if (USkyLightComponent* L = LuzDeCielo->GetLightComponent())
		{
			L->bLowerHemisphereIsBlack = false;
			if (L->bRealTimeCapture != !A.Noche) L->SetRealTimeCapture(!A.Noche);
			if (A.Noche)
			{
				L->SetLowerHemisphereColor(FLinearColor(0.08f, 0.12f, 0.22f, 1.0f));
				L->SetLightColor(FLinearColor(0.4f, 0.5f, 0.85f, 1.0f));
				L->SetIntensity(2.2f);
			}
			else
			{
				L->SetLowerHemisphereColor(FLinearColor(0.32f, 0.38f, 0.45f, 1.0f));
				L->SetLightColor(FLinearColor(1.f, 1.f, 1.f, 1.f));
				L->SetIntensity(float(std::max(A.Brillo * 0.001 * 2.5, 1.5)));
			}
		}
	if (Niebla)
		if (UExponentialHeightFogComponent* F = Niebla->GetComponent())
		{
			if (A.Noche)
			{
				F->SetFogDensity(0.012f);
				F->SetFogInscatteringColor(FLinearColor(0.05f, 0.08f, 0.16f, 1.0f));
				F->SetFogHeightFalloff(0.15f);
			}
			else
			{
				F->SetFogDensity(float(std::min(A.Extincion * 0.0035, 0.0035)));
				F->SetFogInscatteringColor(FLinearColor(0.42f, 0.52f, 0.68f, 1.0f));
				F->SetFogHeightFalloff(0.22f);
			}
		}
	if (bAnotar)
		UE_LOG(LogMulvo, Log,
			"[MulvoCielo] sol elev=%d cdeg az=%d cdeg -> pitch=%.1f yaw=%.1f %.0f lux (UE %.1f); luna %.3f lux enc=%d; nubes=%d pormil; "
			"visibilidad=%d m (extincion %.2f/km); firme=%d adherencia=%d pormil; %s",
			Estado.ElevacionDelSol, Estado.AzimutDelSol, A.Sol.Cabeceo, A.Sol.Guinada, A.Sol.Intensidad, A.Sol.Intensidad * 0.0001,
			A.Luna.Intensidad, A.Luna.Luce ? 1 : 0, Estado.Nubes, Estado.Visibilidad, A.Extincion, int32(Estado.Firme), Estado.Adherencia,
			A.Noche ? "noche" : "dia");
}
