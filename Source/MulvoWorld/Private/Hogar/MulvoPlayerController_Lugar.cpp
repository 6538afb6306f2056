// Where the player is, four times a second: the building or house around him and his place in it,
// the distance to the nearest road, the natural area, the ground's altitude and the place text; and,
// every frame, the HUD's situation from those readings, held steady against brief changes.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/montaje_de_edificio.h"
#include "Municipios/espacios_naturales.h"

#include <cmath>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The first named room of the building holding the local point (cm); empty without one.
	std::string_view SalaEn(const AMulvoEdificio& E, const FVector& Local)
	{
		const mulvo::escena::MontajeDeEdificio* M = E.GetMontaje();
		if (!M) return {};
		const double X = Local.X * 10.0, Y = Local.Y * 10.0;
		for (const mulvo::escena::ZonaDeMontaje& Z : M->Zonas)
			if (X >= double(std::min(Z.X0, Z.X1)) && X <= double(std::max(Z.X0, Z.X1)) && Y >= double(std::min(Z.Y0, Z.Y1)) &&
			    Y <= double(std::max(Z.Y0, Z.Y1)))
				return Z.Nombre;
		return {};
	}
}

AMulvoPlayerController::FEdificioEnElPunto AMulvoPlayerController::EdificioEnElPunto(const AMulvoPrimeraEscenaGameMode* Modo, const FVector& Punto)
{
	FEdificioEnElPunto R;
	if (!Modo) return R;
	for (const TArray<AMulvoEdificio*>* Lista : {&Modo->Edificios, &Modo->EdificiosCiudad})
		for (AMulvoEdificio* E : *Lista)
		{
			const mulvo::escena::MontajeDeEdificio* M = E ? E->GetMontaje() : nullptr;
			if (!M) continue;
			const FVector L = E->GetActorTransform().InverseTransformPosition(Punto);
			if (std::abs(L.X) * 10.0 <= double(M->MedioLargo) && std::abs(L.Y) * 10.0 <= double(M->MedioAncho) && L.Z > -100.0 && L.Z < 1200.0)
			{
				R.Edificio = E;
				R.Local = L;
				return R;
			}
		}
	TArray<AMulvoCasa*> Casas;
	if (Modo->Casa) Casas.Add(Modo->Casa);
	for (AMulvoCasa* C : Modo->CasasVecinas)
		if (C && C != Modo->Casa) Casas.Add(C);
	for (AMulvoCasa* C : Casas)
	{
		const FVector L = C->GetActorTransform().InverseTransformPosition(Punto);
		if (std::abs(L.X) <= C->Ancho * 0.5 && std::abs(L.Y) <= C->Fondo * 0.5 && L.Z > -100.0 && L.Z < 800.0)
		{
			R.Casa = C;
			R.Local = L;
			return R;
		}
	}
	return R;
}

void AMulvoPlayerController::ActualizarLugar(float Segundos)
{
	MULVO_ETAPA("lugar");
	AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this);
	const APawn* Peon = GetPawn<APawn>();
	if (!Modo || !Peon) return;
	// A passenger of a scheduled flight rides a line as one of a coach or a train does.
	const AMulvoPrimeraEscenaGameMode::FVueloDelJugador Vuelo = Modo->VueloDelJugador();
	const bool bEnLinea = bEnCocheDeLinea || Modo->LineaDelViaje >= 0 || (Vuelo.Vuelo && Vuelo.Vuelo->pasajero);
	const bool bEnMarcha = Conduciendo || bEnLinea || EnTaxi;
	TiempoDeLugar -= Segundos;
	if (TiempoDeLugar > 0.f)
	{
		if (bEnMarcha) EnLugarConNombre = false;
	}
	else
	{
		MULVO_ETAPA("lugar_lectura");
		TiempoDeLugar = 0.25f;
		const FVector P = Peon->GetActorLocation();
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(P, Modo->Origen);
		const FEdificioEnElPunto En = bEnMarcha ? FEdificioEnElPunto{} : EdificioEnElPunto(Modo, P);
		EdificioDelLugar = En.Edificio ? En.Edificio : static_cast<AActor*>(En.Casa);
		PosicionEnEdificio[0] = En.Local.X;
		PosicionEnEdificio[1] = En.Local.Y;
		AlturaEnEdificio = En.Local.Z;
		DistanciaACamino = 0;
		if (!En.Edificio && !En.Casa)
		{
			std::vector<mulvo::escena::TramoDelLugar> Tramos;
			Tramos.reserve(Modo->TramosCercanos.size());
			for (const AMulvoPrimeraEscenaGameMode::TramoCercano& T : Modo->TramosCercanos) Tramos.push_back({T.X0, T.Y0, T.X1, T.Y1, T.Clase});
			DistanciaACamino = mulvo::escena::distancia_a_camino(Tramos, double(G.XMm), double(G.YMm));
		}
		const mulvo::escena::EspacioNatural* Espacio = nullptr;
		for (const mulvo::escena::EspacioNatural& E : Modo->EspaciosNaturales)
			if (std::hypot(E.X - double(G.XMm), E.Y - double(G.YMm)) <= E.Radio)
			{
				Espacio = &E;
				break;
			}
		EnEspacioNatural = Espacio != nullptr;
		Altitud = int32(std::floor(double(Modo->AlturaDelTerreno(double(G.XMm), double(G.YMm))) * 0.01 + double(Modo->Origen.ZMm) * 0.001 + 0.5));
		if (const AMulvoEdificio* E = Cast<AMulvoEdificio>(En.Edificio))
			TextoDelLugar = FString(mulvo::escena::texto_de_edificio(E->ClaseDeEdificio, SalaEn(*E, En.Local)));
		else if (En.Casa) TextoDelLugar = En.Casa == Modo->Casa ? FString("tu casa") : FString("casa");
		else if (Espacio) TextoDelLugar = FString(Espacio->Nombre);
		else TextoDelLugar = FString();
		if (Modo->EnElLocal) TextoDelLugar = FString(Modo->Visita.Datos.nombre);
		else if (Modo->EnElAyuntamiento) TextoDelLugar = FString("ayuntamiento");
		EnLugarConNombre = En.Edificio || En.Casa || Modo->EnElLocal || Modo->EnElAyuntamiento;
		// The save's place line takes it from the game mode.
		Modo->TextoDelLugar = TextoDelLugar;
	}

	mulvo::escena::LecturaDelLugar L;
	L.bTaxi = EnTaxi;
	L.bLinea = bEnLinea;
	L.bConduciendo = Conduciendo;
	L.bVistaAlVolante = VistaAlVolanteActiva;
	L.bEnLugarConNombre = EnLugarConNombre;
	L.DistanciaACamino = DistanciaACamino;
	L.bEnEspacioNatural = EnEspacioNatural;
	const uint8 Calculada = SituacionForzada >= 0 && SituacionForzada <= 6 ? uint8(SituacionForzada) : mulvo::escena::situacion_del_lugar(L, Situacion);
	// The first reading is where the game starts (the house, mostly): the HUD takes it as it is, without a fade.
	if (!bSituacionEmpezada) Situacion = SituacionDelHud = Calculada;
	mulvo::escena::SituacionEstable S{Situacion, SituacionAnterior, SituacionCandidata, DesdeLaCandidata, CambioDeSituacion, bSituacionEmpezada};
	const bool bCambia = mulvo::escena::sostener_situacion(S, Calculada, TiempoDelMundo());
	Situacion = S.Situacion, SituacionAnterior = S.SituacionAnterior, SituacionCandidata = S.SituacionCandidata;
	DesdeLaCandidata = S.DesdeLaCandidata, bSituacionEmpezada = S.bEmpezada;
	if (bCambia) CambiarSituacionDelHud(Situacion);
}
