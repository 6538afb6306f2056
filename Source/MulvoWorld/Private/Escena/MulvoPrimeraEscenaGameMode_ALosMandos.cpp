// The flight the player flies, each frame: the player's inputs read from the controller and
// shaped, the autopilot engaged, consulted and let go, the flight model in sub-steps of 1/240 s,
// the flight's figures for the logbook, each touch-down graded, and a crash stopping it all.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"

#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/escuela_de_vuelo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Aviacion/unidades_de_aviacion.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/tipo_de_avion.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

void AMulvoPrimeraEscenaGameMode::ActualizarVueloALosMandos(FVueloVivo& V, float Delta)
{
	MULVO_ETAPA("aviacion.a_los_mandos");
	if (!V.mandos_del_piloto || !V.piloto_del_jugador) return;
	const double Dt = std::max(0.0, double(Delta));
	MandosDelJugador& J = *V.mandos_del_piloto;
	PilotoAutomatico& PA = *V.piloto_del_jugador;
	Avion& A = V.avion;
	UWorld* W = GetWorld();
	AMulvoPlayerController* C = W ? Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController())) : nullptr;

	// 1-2. The inputs of the frame; the requests are taken once. A crashed aircraft takes none.
	double Profundidad = 0, Alerones = 0, Timon = 0, Gases = 0, Compensador = 0;
	bool bFrenos = false;
	int32 Flaps = 0;
	bool bTren = false, bAparcamiento = false, bAutomatico = false, bVista = false;
	if (C)
	{
		FMandosDeCabina& E = C->MandosDeCabina;
		const double Ahora = W->GetTimeSeconds();
		const bool bFresca = C->HoraDeMirada() >= 0 && Ahora - C->HoraDeMirada() < VidaDeLaPalanca;
		Profundidad = bFresca ? -C->EntradaDeMirada()[0] : 0.0;
		Alerones = bFresca ? C->EntradaDeMirada()[1] : 0.0;
		Timon = E.Timon;
		Gases = E.Gases;
		Compensador = E.Compensador > 0.1f ? 1.0 : E.Compensador < -0.1f ? -1.0 : 0.0;
		bFrenos = E.Frenos;
		Flaps = E.PuntosDeFlaps;
		bTren = E.PedirTren;
		bAparcamiento = E.PedirFrenoDeAparcamiento;
		bAutomatico = E.PedirPilotoAutomatico;
		bVista = E.PedirVista;
		E.PuntosDeFlaps = 0;
		E.PedirTren = E.PedirFrenoDeAparcamiento = E.PedirPilotoAutomatico = E.PedirVista = false;
	}
	const bool bAccidente = V.accidente_avisado != 0;
	if (bAccidente)
	{
		Profundidad = Alerones = Timon = Gases = Compensador = 0;
		bFrenos = bTren = bAparcamiento = bAutomatico = bVista = false;
		Flaps = 0;
	}
	if (bAutomatico)
	{
		if (PA.conectado)
		{
			PA.conectado = 0;
			avisar_al_jugador(this, FString("Piloto automatico desconectado"));
		}
		else if (V.AlturaSobreElSuelo() >= AlturaMinimaDelPilotoAutomatico && PA.Conectar(A))
			avisar_al_jugador(this, FString("Piloto automatico: mantiene rumbo y altitud"));
		else
			avisar_al_jugador(this, FString("El piloto automatico no conecta por debajo de 200 ft"));
	}
	if (bVista)
	{
		V.vista_exterior = !V.vista_exterior;
		AMulvoAeronave* Actor = V.actor.Get();
		if (Actor) Actor->MostrarCabina(!V.vista_exterior);
		if (!V.vista_exterior && Actor && C)
		{
			const FRotator R = Actor->GetActorRotation();
			C->SetControlRotation((R.Quaternion() * FRotator(-6.0, 0, 0).Quaternion()).Rotator());
			V.rotacion_anterior = Actor->GetActorTransform().Rotation;
			V.con_rotacion_anterior = true;
		}
	}

	// 3. The targets: the console stick, the recovery hold or the pilot's inputs.
	Mandos& M = J.mandos;
	const bool bRecogida = Recogida && !PA.conectado && !bAccidente;
	bool bDirecto = false;
	double Objetivo[3] = {Profundidad, Alerones, Timon};
	if (!bRecogida)
	{
		if (MandosDeConsola && !bAccidente)
		{
			for (int32 I = 0; I < 3; ++I) Objetivo[I] = PalancaDeConsola[I];
			bDirecto = true;
		}
	}
	else
	{
		constexpr double PorRadian = 17.188733375604613;
		const double K = V.AlturaSobreElSuelo() * PiesPorMetro > 15 ? 0.0 : 1.5;
		Objetivo[0] = std::clamp(K - PorRadian * A.actitud.Cabeceo(), -1.0, 1.0);
		Objetivo[1] = std::clamp(-PorRadian * A.actitud.Alabeo(), -1.0, 1.0);
		Objetivo[2] = Timon;
		if (A.ruedas_en_tierra > 0) bFrenos = true;
		bDirecto = true;
	}

	// 4-9. Shaping on a frame of at most 0.1 s, trim, throttle, flaps, gear and brakes.
	const double H = std::clamp(Dt, 0.0, 0.1);
	double* Superficies[3] = {&M.profundidad, &M.alerones, &M.direccion};
	for (int32 I = 0; I < 3; ++I)
	{
		if (bDirecto)
		{
			const double E = std::clamp(Objetivo[I], -1.0, 1.0);
			*Superficies[I] = (0.6 * E * E + 0.4) * E;
		}
		else
			*Superficies[I] = acercar_mando(*Superficies[I], Objetivo[I], H);
	}
	M.compensador = std::clamp(M.compensador + Compensador * H * 0.125, -1.0, 1.0);
	M.gases = bRecogida ? 0.0 : std::clamp(M.gases + H * Gases * 0.4, 0.0, 1.0);
	if (Flaps != 0) M.punto_de_flaps = std::clamp(M.punto_de_flaps + Flaps, 0, std::max(0, filas_de_flaps(V.tipo) - 1));
	if (bTren && V.tipo.TrenRetractil) M.tren_abajo = !M.tren_abajo;
	if (bAparcamiento) J.freno_de_aparcamiento = !J.freno_de_aparcamiento;
	M.frenos = J.freno_de_aparcamiento || bFrenos ? 1.0 : 0.0;
	M.aerofrenos = 0;

	// 10. The controls applied: the instructor's while he flies, else through the autopilot while it is engaged.
	Mandos Usados = M;
	const bool bInstructor = V.instructor_a_los_mandos && !bAccidente;
	if (bInstructor) Usados = V.piloto.Mandos(V.entorno, Dt);
	else if (PA.conectado)
	{
		Usados = PA.Mandar(A, V.entorno, Dt, M);
		if (!PA.conectado) avisar_al_jugador(this, FString("Piloto automatico desconectado: a mano para la toma"));
	}

	// 11-12. The flight model over the whole frame.
	if (Dt > 0)
	{
		const int32 N = subpasos(Dt, 240);
		for (int32 K = 0; K < N; ++K) A.Paso(Usados, V.entorno, Dt / N);
	}
	if (bInstructor)
	{
		V.piloto.AvanzarFase();
		// In the cruise, above the exercise's height, he hands over: the player's controls take his
		// settings, the brake off, and the autopilot holds the heading and altitude until the player flies.
		if (V.AlturaSobreElSuelo() >= AlturaDelEjercicio)
		{
			V.instructor_a_los_mandos = 0;
			M = Usados;
			J.freno_de_aparcamiento = 0;
			PA.Conectar(A);
			avisar_al_jugador(this, FString("Instructor: en crucero, tus mandos (el piloto automatico mantiene rumbo y altitud)"));
		}
	}
	V.mandos_usados = Usados;
	V.piloto.mandos = {Usados.profundidad, Usados.alerones, Usados.direccion};
	V.mandos_del_jugador[0] = Usados.alerones;
	V.mandos_del_jugador[1] = Usados.profundidad;
	V.mandos_del_jugador[2] = Usados.direccion;
	V.mandos_del_jugador[3] = Usados.gases;
	V.frenos = Usados.frenos;

	// 13. The logbook's figures.
	const bool bEnRuedas = A.ruedas_en_tierra > 0;
	if (!bEnRuedas || std::hypot(A.velocidad[0], A.velocidad[1]) > 1.0) V.tiempo_de_vuelo += Dt;
	const double Xw = V.XMm(), Yw = V.YMm();
	V.distancia_maxima = std::max(V.distancia_maxima, std::hypot(Xw - V.aerodromo.X, Yw - V.aerodromo.Y) * 1e-6);

	// 14-15. A first contact is a landing: counted, placed and graded.
	if (bEnRuedas && !V.en_ruedas)
	{
		++V.tomas;
		const Aerodromo* Cerca = nullptr;
		double Mejor = 3000000.0;
		const std::vector<Aerodromo> Lista = AerodromosCerca(int64(std::llround(Xw)), int64(std::llround(Yw)), 5);
		for (const Aerodromo& Ad : Lista)
			if (const double D = std::hypot(Ad.X - Xw, Ad.Y - Yw); D < Mejor)
			{
				Mejor = D;
				Cerca = &Ad;
			}
		if (Cerca)
		{
			V.ultimo_aerodromo = FString(Cerca->Codigo.c_str());
			if (Cerca->Clave != V.aerodromo.Clave) ++V.tomas_fuera;
		}
		SupervisarEjercicio(V, Dt);
		const NotaDeToma Nota = nota_de_toma(A.velocidad_de_toma);
		avisar_al_jugador(this, FString::Printf("%s: %.0f ft/min", std::string(Nota.texto).c_str(), Nota.pies_por_minuto));
	}
	else
		SupervisarEjercicio(V, Dt);
	V.en_ruedas = bEnRuedas;

	// 16. A crash: told once, then idle throttle and the parking brake.
	if (A.accidentado && !V.accidente_avisado)
	{
		V.accidente_avisado = 1;
		PA.conectado = 0;
		M.gases = 0;
		J.freno_de_aparcamiento = 1;
		avisar_al_jugador(this, FString::Printf("Accidente: el avion toco a %.0f ft/min", A.velocidad_de_toma * 196.85039370078738));
	}
}
