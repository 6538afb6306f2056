// The train cameras: four views following the train, two fixed points by the
// track, the driver's cab with its desk and live needles, the automatic view
// and the passenger's seat by the window; J steps through them.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Ferrocarril/agujas_de_cabina.h"
#include "Ferrocarril/indicadores_de_cabina.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Modelos/interior_de_vagon.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Wraps a mesh as the only part of a new body at the world origin; callers place it
	// afterwards. Returns null without a world or when the spawn fails, so callers test the
	// result.
	AMulvoCuerpo* cuerpo_de_malla(UWorld* W, geo::MallaGeo&& Malla)
	{
		if (!W) return nullptr;
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(0, 0, 0), FRotator(), Siempre);
		if (!C) return nullptr;
		DescripcionDeCuerpo D;
		ParteDeCuerpo Parte;
		Parte.Geometria = std::move(Malla);
		D.Partes.push_back(std::move(Parte));
		C->Construir(D, false, 0, 0, {});
		return C;
	}

	// Takes the pointer by reference so the member itself is cleared; a second call on the same
	// member then does nothing.
	template <typename T> void destruir(T*& Actor)
	{
		if (Actor) Actor->Destroy();
		Actor = nullptr;
	}
}

// Runs each frame. View 4 is handed to VistaDeCabina, 7 is resolved to one of the others by the
// clock, 2 and 3 hold a point by the track, and the rest move with the train.
void AMulvoPrimeraEscenaGameMode::ActualizarVistaDelTren(AMulvoCuerpo* Tren, float Delta)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Tren || !Peon) return;
	RelojDeLaVista += double(Delta);
	if (VistaDelTren == 4)
	{
		VistaDeCabina(Tren, Delta);
		return;
	}
	// Any view but the cab's takes the desk and needles down; once they are gone this returns at
	// once.
	DejarElTren();

	uint8 Vista = VistaDelTren;
	if (Vista == 7)
	{
		Vista = vista_automatica(RelojDeLaVista);
		// Compares the automatic choice now with that of one frame ago. On a change the held point
		// is dropped, or view 3 could start from the point chosen for view 2.
		if (Vista != vista_automatica(RelojDeLaVista - double(Delta))) CamaraColocada = false;
	}
	const FBox Caja = Tren->LimitesDelCuerpo();
	const double L = Caja.Max.X - Caja.Min.X, H = Caja.Max.Z;
	// The views frame the body about its middle: a whole train's is its origin, a locomotive shunting
	// apart from its wagons stands where it was in the whole train, ahead of its origin.
	const double Cx = 0.5 * (Caja.Min.X + Caja.Max.X);
	const FTransform T = Tren->GetActorTransform();
	FVector Camara, Mira;
	if (Vista == 2 || Vista == 3)
	{
		// The point is kept until it lies 15000 units behind the tail. With L = 20000 that is
		// 25000 behind the body's middle; then a new one is chosen ahead.
		const bool Queda = CamaraColocada && T.InverseTransformPosition(PuntoDeCamara).X - Cx > -(0.5 * L + 15000.0);
		if (!Queda)
		{
			// Measured from the front end along the train's present heading; the height is
			// replaced below by the ground's, which is looked up in global millimetres.
			FVector P = T.TransformPosition(Vista == 2 ? FVector(Cx + 0.5 * L + 40000.0, -800.0, 0.0) : FVector(Cx + 0.5 * L + 25000.0, 0.0, 0.0));
			const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(P, Origen);
			P.Z = double(AlturaDelTerreno(double(G.XMm), double(G.YMm))) + (Vista == 2 ? 170.0 : 900.0);
			PuntoDeCamara = P;
			CamaraColocada = true;
		}
		Camara = PuntoDeCamara;
		Mira = T.TransformPosition(FVector(Cx + 0.3 * L, 0.0, 0.5 * H));
	}
	else
	{
		const EncuadreDeVista E = encuadre_de_vista(Vista, float(L), float(H), RelojDeLaVista);
		Camara = T.TransformPosition(FVector(Cx + E.camara[0], E.camara[1], E.camara[2]));
		Mira = T.TransformPosition(FVector(Cx + E.mira[0], E.mira[1], E.mira[2]));
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Camara, Origen);
		// On rising ground the camera is lifted to stay 80 above it. This comes before the gaze is
		// worked out, so the view still points at the target.
		Camara.Z = std::max(Camara.Z, double(AlturaDelTerreno(double(G.XMm), double(G.YMm))) + 80.0);
	}
	Peon->TeleportTo(Camara, Peon->GetActorRotation());
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Camara));
	// Keeps the view actually shown, so in automatic mode this is the chosen one and not 7.
	UltimaVista = Vista;
}

// Builds the cab once per train, moves desk and pawn every frame, and refreshes the readings about
// ten times a second. The player's own train supplies its real controls; for other trains they are
// estimated from the motion.
void AMulvoPrimeraEscenaGameMode::VistaDeCabina(AMulvoCuerpo* Tren, float Delta)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Tren || !Peon) return;
	// The player's train and the shunting locomotive share the driven formation; other trains are
	// looked up by the key of their departure.
	const bool Propio = Tren == TrenConducido || Tren == LocoManiobra;
	const FormacionDeTren* Formacion = nullptr;
	const DinamicaDeTren* Dinamica = nullptr;
	if (Propio)
	{
		Formacion = &FormacionConducida;
		Dinamica = &ParametrosDeConduccion;
	}
	else
		for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
			if (Cuerpo == Tren)
			{
				const auto F = FormacionesDeTrenes().find(Clave);
				const auto D = ParametrosDeTrenes().find(Clave);
				if (F != FormacionesDeTrenes().end()) Formacion = &F->second;
				if (D != ParametrosDeTrenes().end()) Dinamica = &D->second;
				break;
			}
	if (!Formacion || !Dinamica || !Formacion->material) return;
	const MaterialRodante& Fila = *Formacion->material;

	// A change of train clears the previous cab first. Pieces that fail to spawn stay null and are
	// skipped below.
	if (Tren != TrenVisto)
	{
		DejarElTren();
		TrenVisto = Tren;
		AvanceDeCabina = float(Tren->LimitesDelCuerpo().Max.X - 0.6 * medida_de_categoria(categoria_de_material(Fila)));
		uint8 Tipo = Fila.traccion;
		// Traction 0 and 3 choose their desk directly; other values go by the year in desde: 1987
		// gives 1, 1995 gives 2 and 2005 gives 3.
		if (Tipo != 0 && Tipo != 3) Tipo = Fila.desde >= 2000 ? 3 : Fila.desde < 1988 ? 1 : 2;
		Pupitre = geo::malla_de_pupitre(Tipo, 140.f, 110.f);
		// The mesh is copied because Pupitre is still needed afterwards for the eye point and the
		// needles.
		PupitreVisto = cuerpo_de_malla(GetWorld(), geo::MallaGeo(Pupitre.malla));
		if (UWorld* W = GetWorld())
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			AgujasVistas = W->SpawnActor<AMulvoMunicipio>(FVector(0, 0, 0), FRotator(), Siempre);
		}
		// Starting from the present speed makes the first estimated acceleration zero instead of a
		// jump from the last train's speed.
		VelocidadVista = Tren->VelocidadActual;
		RelojDeAgujas = 0.1f; // the needles are laid on the first frame
		// Set only on entering, so the player can look around freely afterwards.
		C->SetControlRotation(FRotator(-10.0, Tren->GetActorRotation().Yaw, 0.0));
	}

	const FTransform T = Tren->GetActorTransform();
	const FVector Pupitre0 = T.TransformPosition(FVector(AvanceDeCabina, 0.0, 0.0));
	if (PupitreVisto) PupitreVisto->SetActorLocationAndRotation(Pupitre0, Tren->GetActorRotation());
	const FVector Ojo = FTransform(Tren->GetActorRotation(), Pupitre0).TransformPosition(FVector(Pupitre.ojo[0], Pupitre.ojo[1], Pupitre.ojo[2] - 64.0));
	Peon->TeleportTo(Ojo, Peon->GetActorRotation());

	RelojDeAgujas += Delta;
	// Desk and pawn are moved before this return because they must follow the train every frame.
	// The accumulated time is kept as the interval for the acceleration.
	if (RelojDeAgujas < 0.1f) return;
	const float Transcurrido = RelojDeAgujas;
	RelojDeAgujas = 0.f;
	LecturasDeCabina Lecturas;
	const bool Electrica = Fila.Electrica();
	if (Tren == TrenConducido && Conduciendo)
	{
		// Notches become fractions: traction notch 7 gives 0.7, brake notch 3 gives 0.6.
		const MandosDeTren M{double(Conduccion.PuntoDeTraccion) * 0.1, double(Conduccion.PuntoDeFreno) * 0.2, Conduccion.FrenoDeUrgencia};
		indicadores_de_cabina(Lecturas, *Dinamica, Puesto.EstadoConducido, M, Fila.traccion, Electrica, Puesto.UltimoAspecto, Conduccion.VelocidadMaxima * 3.6);
	}
	else
	{
		// Motion on screen is sped up by the day's rate, so it is divided out: a speed of 60000 at
		// rate 20 gives V = 30 m/s. The interval is stretched likewise, 0.1 s becoming 2 s. The
		// 0.001 floors prevent division by zero.
		const double R = std::max(VelocidadDelDia(), 0.001);
		const double V = double(Tren->VelocidadActual) / R * 0.01, V0 = VelocidadVista / R * 0.01;
		const double A = (V - V0) / std::max(double(Transcurrido) * R, 0.001);
		VelocidadVista = Tren->VelocidadActual;
		EstadoDeTraccion E;
		E.velocidad = V;
		E.aceleracion = A;
		MandosDeTren M;
		// Down to -0.05 the train counts as pulling or coasting: the force is running resistance
		// plus inertia, never below zero. Beyond that it counts as braking: -0.4 against a full
		// deceleration of 0.8 gives a brake level of 0.5.
		if (A >= -0.05)
			E.fuerza_de_traccion = std::max((Dinamica->ResistenciaC * V + Dinamica->ResistenciaB) * V + Dinamica->ResistenciaA +
			                                    (Dinamica->FactorDeInercia + 1.0) * Dinamica->Masa * A,
				0.0);
		else
			E.nivel_de_freno = M.freno = std::min(-A / std::max(Dinamica->DeceleracionPlena, 0.001), 1.0);
		indicadores_de_cabina(Lecturas, *Dinamica, E, M, Fila.traccion, Electrica, 3, double(Fila.velocidad_maxima));
	}
	if (AgujasVistas)
	{
		MallaMunicipio Malla;
		agujas_de_cabina(Malla.Cerca, Pupitre, Lecturas, escala_del_velocimetro(Fila));
		AgujasVistas->SetActorLocationAndRotation(Pupitre0, Tren->GetActorRotation());
		AgujasVistas->Construir(Malla);
	}
}

// Replaces the train's body with the interior of the ticket's coach and keeps the pawn at its
// seat. The interior is built on the first call and stays until DejarElInterior.
void AMulvoPrimeraEscenaGameMode::VistaDesdeTuPlaza(AMulvoCuerpo* Tren)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Tren || !Peon) return;
	const FBox Caja = Tren->LimitesDelCuerpo();
	const double L = Caja.Max.X - Caja.Min.X;
	const MaterialRodante* Fila = RecorridoDelViaje.FormacionDelViaje.material ? RecorridoDelViaje.FormacionDelViaje.material : &materiales_rodantes()[0];
	const int32 N = std::clamp(Fila->coches, 1, 14);
	// A ticket's coach number outside the train is brought to the nearest existing coach, from 1
	// to N.
	const int32 Coche = std::min(std::max(RecorridoDelViaje.BilleteDelViaje.coche, 1), N);
	// Centre of the coach, counted from the front. With L = 20000 and N = 5 each takes 4000, so
	// coach 1 is at 8000 and coach 3 at 0.
	const double Medio = 0.5 * L - (L / N) * (double(Coche >= 2 ? Coche - 1 : 0) + 0.5);
	const double Giro = Tren->GetActorRotation().Yaw;
	if (!RecorridoDelViaje.InteriorVisible)
	{
		geo::InteriorDeVagon Interior;
		geo::VehiculoDelViaje Vehiculo{Fila->traccion, RecorridoDelViaje.FormacionDelViaje.servicio, RecorridoDelViaje.FormacionDelViaje.ano};
		geo::malla_de_interior_de_vagon(Interior, Vehiculo, RecorridoDelViaje.BilleteDelViaje.clase, float(L / N - 60.0), 145.f, 110.f, Fila->clase == 7 ? 430.f : 400.f);
		destruir(RecorridoDelViaje.InteriorDelViaje);
		RecorridoDelViaje.InteriorDelViaje = cuerpo_de_malla(GetWorld(), std::move(Interior.Malla));
		RecorridoDelViaje.PlazaDelViaje[0] = Interior.Asiento.X;
		RecorridoDelViaje.PlazaDelViaje[1] = Interior.Asiento.Y;
		RecorridoDelViaje.PlazaDelViaje[2] = Interior.Asiento.Z;
		// The whole body is hidden, since it would otherwise overlap the interior drawn in its
		// place.
		Tren->SetActorHiddenInGame(true);
		RecorridoDelViaje.InteriorVisible = true;
		C->SetControlRotation(FRotator(-3.0, Giro - 35.0, 0.0));
	}
	const FTransform T = Tren->GetActorTransform();
	if (RecorridoDelViaje.InteriorDelViaje) RecorridoDelViaje.InteriorDelViaje->SetActorLocationAndRotation(T.TransformPosition(FVector(Medio, 0.0, 0.0)), Tren->GetActorRotation());
	Peon->TeleportTo(T.TransformPosition(FVector(Medio + RecorridoDelViaje.PlazaDelViaje[0], RecorridoDelViaje.PlazaDelViaje[1], RecorridoDelViaje.PlazaDelViaje[2])), Peon->GetActorRotation());
	// The gaze turns by the train's change of heading since the last frame, on top of where the
	// player is looking. This needs an earlier heading, hence the flag.
	if (RumboConocido())
	{
		FRotator Vista = C->GetControlRotation();
		Vista.Yaw += diferencia_de_angulos(RumboDelViaje, Giro);
		C->SetControlRotation(Vista);
	}
	RumboDelViaje = Giro;
	RumboConocido() = true;
}

void AMulvoPrimeraEscenaGameMode::DejarElTren()
{
	if (!TrenVisto) return;
	// TrenVisto is only compared, not followed, so a body that has left the map is not touched.
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
		if (Cuerpo == TrenVisto) Cuerpo->SetActorHiddenInGame(false);
	TrenVisto = nullptr;
	destruir(PupitreVisto);
	destruir(AgujasVistas);
}

void AMulvoPrimeraEscenaGameMode::VistaDesdeLaVia(AMulvoCuerpo* Tren) { VistaDesdeTuPlaza(Tren); }

// Ends only the seat view; the cab's desk and needles are left to DejarElTren.
void AMulvoPrimeraEscenaGameMode::ReiniciarVistaDelTren() { DejarElInterior(); }

void AMulvoPrimeraEscenaGameMode::DejarElInterior()
{
	if (!RecorridoDelViaje.InteriorVisible) return;
	RecorridoDelViaje.InteriorVisible = false;
	destruir(RecorridoDelViaje.InteriorDelViaje);
	// The ridden train is not remembered, so all the departures' bodies are shown again.
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
		if (Cuerpo) Cuerpo->SetActorHiddenInGame(false);
}

bool AMulvoPrimeraEscenaGameMode::CamaraTren()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	// The line index is checked against the list before it is used to read the type.
	const bool EnTren = C && C->bEnCocheDeLinea && LineaDelViaje >= 0 && LineaDelViaje < int32(LineasDeTransporte().size()) &&
	                    LineasDeTransporte()[size_t(LineaDelViaje)].Tipo == 1;
	if (!MirandoTrenes && !EnTren) return false;
	if (VistaActiva || MirandoTrenes)
	{
		// Nine views in a ring, with 8 kept for a player aboard: from 7, someone watching trains
		// goes to 0, while a passenger goes to 8 and then 0. A passenger's first press starts at
		// 8.
		VistaDelTren = uint8((VistaDelTren + 1) % 9);
		if (MirandoTrenes && VistaDelTren == 8) VistaDelTren = 0;
	}
	else
		VistaDelTren = 8;
	VistaActiva = true;
	RelojDeLaVista = 0.0;
	// Makes a trackside view choose a fresh point instead of reusing one from an earlier view.
	CamaraColocada = false;
	if (C) C->Avisar(FString("Camara: ") + FString(std::string(nombre_de_vista_del_tren(VistaDelTren))));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::MirarPlaza(double Giro, double Cabeceo)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !C->bEnCocheDeLinea || !RecorridoDelViaje.InteriorVisible || !RecorridoDelViaje.InteriorDelViaje) return false;
	// Giro is relative to the coach: 30 in a coach heading 90 looks towards 120, replacing the
	// previous gaze.
	C->SetControlRotation(FRotator(Cabeceo, RecorridoDelViaje.InteriorDelViaje->GetActorRotation().Yaw + Giro, 0.0));
	return true;
}
