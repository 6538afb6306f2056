// The home village's bar: from the day its leisure profile opens "el bar" (enough inhabitants), a
// ground-floor premises beside the road nearest the square, its plot chosen once as the car dealer's
// is. Its door joins the village's door list, so the use key enters it as any town premises (its room
// 30 m under the door, its clerk and the day's customers) and the villagers whose plan is the bar go in.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aldea/ensanche.h"
#include "Aldea/sitios_de_los_edificios.h"
#include "Calendario/reloj.h"
#include "Edificios/descripciones_de_rotulo.h"
#include "Edificios/locales.h"
#include "Edificios/lugares_de_ocio.h"
#include "Empresas/actividades_disponibles.h"
#include "Framework/World.h"
#include "Geo/azar.h"
#include "Modelos/montajes_de_edificios.h"
#include "Vida/vecinos.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 57.29577951308232;
	// The place kind of the bars in the leisure catalogue.
	constexpr LugarDeOcio LugarDelBar = 15;

	// The bar's measures (its seed changes only colours and goods).
	const MontajeDeEdificio& medidas_del_bar()
	{
		static const MontajeDeEdificio M = [] {
			MontajeDeEdificio R;
			montaje_de_bar(R, 0);
			return R;
		}();
		return M;
	}
}

std::vector<SitioDelPueblo> AMulvoPrimeraEscenaGameMode::SitiosOcupadosJuntoAVia(const std::vector<SitioDelPueblo>& Sitios) const
{
	std::vector<SitioDelPueblo> Ocupados = SitiosDeLasObrasDelPueblo(Sitios, nullptr);
	if (!Ensanche) return Ocupados;
	sitios_de_los_edificios(Ocupados, *Ensanche, 100000);
	SitioDelPueblo S;
	S.Clase = 9;
	S.X0 = std::min(Ensanche->SitioX, Ensanche->FinalX) - 20000, S.X1 = std::max(Ensanche->SitioX, Ensanche->FinalX) + 20000;
	S.Y0 = std::min(Ensanche->SitioY, Ensanche->FinalY) - 20000, S.Y1 = std::max(Ensanche->SitioY, Ensanche->FinalY) + 20000;
	S.Puerta = S.Entrada = PuntoDelPueblo{(S.X0 + S.X1) / 2, (S.Y0 + S.Y1) / 2};
	Ocupados.push_back(std::move(S));
	return Ocupados;
}

int32 AMulvoPrimeraEscenaGameMode::DiaDelBarDelPueblo() const
{
	const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(LugarDelBar);
	return F ? OcioDelPueblo().DiaDeApertura(*F, Dia, &RegistroDelCurso) : -1;
}

void AMulvoPrimeraEscenaGameMode::MontarBarDelPueblo(std::vector<SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores)
{
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida) return;
	const int32 Apertura = DiaDelBarDelPueblo();
	if (!BarColocado && Apertura >= 0)
	{
		// Tried once: without a square or a plot the village has no bar today.
		BarColocado = true;
		const IndiceDeSitios Lugares = indice_de_sitios(Sitios);
		if (Lugares.De(4) < 0) return;
		const uint64 S = mezcla64(Semilla ^ 0xba2de1ull);
		MontajeDeEdificio M;
		montaje_de_bar(M, S);
		const double Fondo = double(M.Fondo), Medio = double(M.MedioLargo);
		const SitioDelPueblo& Plaza = Sitios[size_t(Lugares.De(4))];
		std::vector<SitioDelPueblo> Ocupados = SitiosOcupadosJuntoAVia(Sitios);
		// The dealer's forecourt station stands beside its place: 15 m around its pumps.
		if (EdificioConcesionario)
		{
			const FVector C = TransformacionDelConcesionario.TransformPosition(FVector(1100.0, -800.0, 0.0));
			const FVector E = TransformacionDelConcesionario.GetRotation().RotateVector(FVector(1, 0, 0));
			SitioDelPueblo G;
			G.Clase = 9;
			G.PonerCajaGirada(C.X * 10.0, C.Y * 10.0, 15000.0, 15000.0, E.X, E.Y);
			G.Puerta = G.Entrada = PuntoDelPueblo{int64(C.X * 10.0), int64(C.Y * 10.0)};
			Ocupados.push_back(std::move(G));
		}
		ColocacionJuntoAVia Solar;
		solar_junto_a_via(Solar, (Plaza.X0 + Plaza.X1) / 2, (Plaza.Y0 + Plaza.Y1) / 2, EjesDelPueblo, Ocupados, M.Fondo, M.MedioAnchoDeParcela);
		if (!Solar.Hallada) return;
		FVector Sitio(double(Solar.X) * 0.1 - (Fondo - Medio) * Solar.Cos * 0.05, double(Solar.Y) * 0.1 - (Fondo - Medio) * Solar.Sin * 0.05, 0.0);
		Sitio.Z = AlturaDelSuelo(Sitio);
		const FRotator Giro(0.0, std::atan2(Solar.Sin, Solar.Cos) * Grados, 0.0);
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		EdificioDelBar = W->SpawnActor<AMulvoEdificio>(Sitio, Giro, Siempre);
		if (!EdificioDelBar) return;
		EdificioDelBar->DiaDeObra = Apertura;
		EdificioDelBar->ClaseDeEdificio = 1;
		// Its mesh at once: the sign goes on the board the mesh names.
		MallaGuardadaDeEdificio(*EdificioDelBar, {int64(0xba2), int64(S), 0}, M);
		Local L;
		crear_local(L, 6, ano_de_la_partida(Apertura), S, "El pueblo");
		FichaDeRotulo R;
		describir_entidad(R, L);
		EdificioDelBar->PonerLetrero(R);
		PuertaDelBar = PuertaDeLocal{};
		PuertaDelBar.Datos = std::move(L);
		PuertaDelBar.Clave = int64(S | 1ull);

		// The plot is cleared of the surroundings' objects.
		DespejarParcela(EdificioDelBar->GetActorTransform(), -(Fondo * 0.1 + 300.0), Fondo * 0.1 + 300.0, double(M.MedioAnchoDeParcela) * 0.1 + 300.0);
		PonerPuertasDelPueblo();
	}
	if (!EdificioDelBar) return;

	// The bar as a place that walkers go round, its door on the front (+x).
	const MontajeDeEdificio& Medidas = medidas_del_bar();
	const FTransform T = EdificioDelBar->GetActorTransform();
	const double Medio = double(Medidas.MedioLargo) * 0.1, Ancho = double(Medidas.MedioAncho) * 0.1, PuertaY = double(Medidas.PuertaY) * 0.1;
	const FVector Centro = T.GetLocation(), Eje = T.GetRotation().RotateVector(FVector(1, 0, 0));
	SitioDelPueblo S;
	S.Clase = 9;
	S.PonerCajaGirada(Centro.X * 10.0, Centro.Y * 10.0, Medio * 10.0 + 300.0, Ancho * 10.0 + 300.0, Eje.X, Eje.Y);
	const auto punto = [&T](double X, double Y) {
		const FVector P = T.TransformPosition(FVector(X, Y, 0.0));
		return PuntoDelPueblo{int64(P.X * 10.0), int64(P.Y * 10.0)};
	};
	S.Puerta = punto(Medio, PuertaY);
	S.Entrada = punto(Medio + 200.0, PuertaY);
	S.CaminoDeEntrada = {punto(Medio + 150.0, PuertaY), punto(Medio + 15.0, PuertaY)};
	S.DiaDeEstreno = EdificioDelBar->DiaDeObra;
	Sitios.push_back(std::move(S));
	Actores.Add(TWeakObjectPtr<AActor>());
}

bool AMulvoPrimeraEscenaGameMode::AbrirElBarDelPueblo()
{
	// The village's people are counted once its population is built: the bar may open after the day's
	// services were built, and then they are built again with it.
	// At most once a day: a build that places nothing is not asked for again every step.
	if (BarColocado || DiaDelIntentoDelBar == Dia || !Vida || !Casa || DiaDelBarDelPueblo() < 0) return false;
	DiaDelIntentoDelBar = Dia;
	MontarServiciosDelPueblo();
	PlanesDeOcioDelDia(true);
	return true;
}

void AMulvoPrimeraEscenaGameMode::PonerPuertasDelPueblo()
{
	if (!AldeaVista) return;
	const int64 Clave = PuertaDelBar.Clave;
	TArray<PuertaDeLocal>& Puertas = AldeaVista->Puertas;
	Puertas.erase(std::remove_if(Puertas.begin(), Puertas.end(), [Clave](const PuertaDeLocal& P) { return Clave != 0 && P.Clave == Clave; }), Puertas.end());
	if (!EdificioDelBar) return;
	const MontajeDeEdificio& Medidas = medidas_del_bar();
	const FTransform T = EdificioDelBar->GetActorTransform();
	// The door point stands on the street at the foot of the front wall, facing out.
	FVector P = T.TransformPosition(FVector(double(Medidas.PuertaX) * 0.1 + 5.0, double(Medidas.PuertaY) * 0.1, 0.0));
	P.Z = AlturaDelSuelo(P);
	const FVector Frente = T.GetRotation().RotateVector(FVector(1, 0, 0));
	for (int32 K = 0; K < 3; ++K) PuertaDelBar.Posicion[K] = P[K], PuertaDelBar.Frente[K] = Frente[K];
	AldeaVista->Puertas.Add(PuertaDelBar);
}
