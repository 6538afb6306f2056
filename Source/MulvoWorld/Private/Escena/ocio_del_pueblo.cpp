// The villagers' leisure of the day: their plans handed to village life, and where the village's
// sports facilities and leisure premises lie for them.
#include "Edificios/planes_de_ocio.h"
#include "Empresas/actividades_disponibles.h"
#include "Actores/MulvoMunicipio.h"
#include "Edificios/escena_del_local.h"
#include "Edificios/locales.h"
#include "Municipios/instalaciones_del_dia.h"
#include "Municipios/instalaciones_deportivas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/MulvoVida.h"
#include "Vida/perfil_de_vecino.h"

#include <cmath>

using namespace mulvo::escena;

// Rebuilds the whole list of plans and hands it over in one go. Each plan carries the villager's
// index in Vecinos, not its place in Planes, because those who are skipped still count.
void AMulvoPrimeraEscenaGameMode::PlanesDeOcioDelDia(bool bForzar)
{
	if (!Vida) return;
	const ActividadesDeHoy Hoy = actividades_de_hoy(this);
	std::vector<PlanDeOcioDelDia> Planes;
	const std::vector<Vecino>& Vecinos = Vida->Poblacion.Vecinos;
	for (size_t I = 0; I < Vecinos.size(); ++I)
	{
		// Only people make plans.
		if (Vecinos[I].Clase != 0) continue;
		const PlanDeVecino P = plan_de_hoy(perfil_de_vecino(Vida, int32_t(I)), Hoy);
		// A villager without a plan, or whose activity is not found, is left out of the list.
		const ActividadDeOcio* A = P.hay ? actividad_de_ocio(P.actividad) : nullptr;
		if (A) Planes.push_back({int32_t(I), A->lugar, P.hora, A->duracion});
	}
	Vida->AplicarPlanesDeOcio(Planes, bForzar);
}

// Finds the facility for Lugar in the village's own frame and turns it into world space. The
// output arguments are written only when it returns true.
bool AMulvoPrimeraEscenaGameMode::InstalacionDelPueblo(uint8 Lugar, FVector& Centro, FVector& Eje, FVector2D& Medidas, bool& bTemporada) const
{
	const SitioDeInstalacion& Sitio = SitioDeportivoDelPueblo.Sitio;
	if (!AldeaDelJugador || !AldeaVista || !Sitio.Encontrado) return false;
	const std::optional<InstalacionEnElSitio> I = instalacion_en_el_sitio(Lugar, Sitio, instalaciones_del_dia(OcioDelPueblo(), Dia, &RegistroDelCurso));
	if (!I) return false;
	const FTransform T = AldeaVista->GetActorTransform();
	Centro = T.TransformPosition(FVector(I->X, I->Y, double(SitioDeportivoDelPueblo.Base)));
	// A direction is transformed without the actor's translation, then brought back to unit
	// length; a zero axis falls back to X.
	const FVector E = T.TransformVector(FVector(I->EjeX, I->EjeY, 0.0));
	Eje = E.IsNearlyZero() ? FVector(1, 0, 0) : E.GetSafeNormal();
	Medidas = FVector2D(I->MedioLargo, I->MedioAncho);
	bTemporada = I->Temporada;
	return true;
}

bool AMulvoPrimeraEscenaGameMode::ZonaDeportivaDelPueblo(FVector& Centro) const
{
	const SitioDeInstalacion& Sitio = SitioDeportivoDelPueblo.Sitio;
	if (!AldeaDelJugador || !AldeaVista || !Sitio.Encontrado) return false;
	const InstalacionesDelDia F = instalaciones_del_dia(OcioDelPueblo(), Dia, &RegistroDelCurso);
	// The ground counts as a sports zone once at least one of the five facilities exists that day.
	if (!(F[0] || F[1] || F[2] || F[3] || F[4])) return false;
	Centro = AldeaVista->GetActorTransform().TransformPosition(FVector(Sitio.CX, Sitio.CY, double(SitioDeportivoDelPueblo.Base)));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::LocalDeOcioMasCercano(uint8 Lugar, const FVector& Punto, FVector& Puerta, FVector& Direccion) const
{
	return LocalDeOcioCercano(Lugar, Punto, Puerta, Direccion);
}

bool AMulvoPrimeraEscenaGameMode::LocalDeOcioCercano(uint8 Lugar, const FVector& Punto, FVector& Puerta, FVector& Direccion) const
{
	// Without this, a type of premises that maps to 0 would match.
	if (Lugar == 0) return false;
	// Starts as the search limit, 800 m squared in engine units, and then shrinks to the best
	// distance found. Height is ignored.
	double Mejor = 80000.0 * 80000.0;
	bool bHallada = false;
	for (const AMulvoMunicipio* A : ActoresConPuertas())
		for (const PuertaDeLocal& D : A->Puertas)
		{
			if (D.Datos.estado != 0 || lugar_de_ocio_de_tipo(D.Datos.tipo) != Lugar) continue;
			const double D2 = (D.Posicion[0] - Punto.X) * (D.Posicion[0] - Punto.X) + (D.Posicion[1] - Punto.Y) * (D.Posicion[1] - Punto.Y);
			if (D2 >= Mejor) continue;
			Mejor = D2;
			bHallada = true;
			Puerta = FVector(D.Posicion[0], D.Posicion[1], D.Posicion[2]);
			Direccion = FVector(D.Frente[0], D.Frente[1], D.Frente[2]);
		}
	return bHallada;
}

// Takes the player to the destination of plan N. With a door nearby it can also enter, and then
// the result is that of UsarLocal; without one, bEntrar has no effect.
bool AMulvoPrimeraEscenaGameMode::IrAlPlan(int32 N, bool bEntrar)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	FVector Destino;
	if (!Peon || !Vida || !Vida->DestinoDelPlan(N, Destino)) return false;
	// Done only after the destination is known, so a failed request leaves the player inside.
	if (EnElLocal) SalirDelLocal(C);
	constexpr double Grados = 57.29577951308232;
	PuertaDeLocal D;
	if (PuertaDeLocalCercana(Destino, 500.0, D))
	{
		const FVector Frente(D.Frente[0], D.Frente[1], D.Frente[2]);
		Peon->TeleportTo(FVector(D.Posicion[0], D.Posicion[1], D.Posicion[2]) + Frente * 170.0 + FVector(0, 0, 110.0), Peon->GetActorRotation());
		// The door's front points outwards, so its opposite makes the player face the door: a
		// front of (0, 1) gives a yaw of -90.
		C->SetControlRotation(FRotator(0.0, std::atan2(-Frente.Y, -Frente.X) * Grados, 0.0));
		return bEntrar ? UsarLocal(C) : true;
	}
	FVector Sitio = Destino - FVector(600.0, 300.0, 0.0);
	// The height is looked up after the sideways offset, at the spot where the player will stand.
	// From there the yaw to the destination is atan2(300, 600), about 26.6 degrees.
	Sitio.Z = AlturaDelSuelo(Sitio) + 110.0;
	Peon->TeleportTo(Sitio, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(0.0, std::atan2(Destino.Y - Sitio.Y, Destino.X - Sitio.X) * Grados, 0.0));
	return true;
}
