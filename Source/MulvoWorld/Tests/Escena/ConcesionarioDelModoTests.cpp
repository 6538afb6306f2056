// The dealership in a started world: placed once, its sign and place follow the opening, its yard
// fills with the day's cars; the way home, the pump's position and the sales of the day.
#include "mundo_de_prueba.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Cuerpos/MulvoCuerpo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace mulvo::escena;

namespace
{
	// The dealership's place: of kind 2 while in works, 15 once open; the block's site is of kind 2 as well,
	// so the one nearest the dealership's building.
	const SitioDelPueblo* sitio_del_concesionario(const AMulvoPrimeraEscenaGameMode& G)
	{
		if (!G.EdificioConcesionario) return nullptr;
		const FVector E = G.EdificioConcesionario->GetActorLocation() * 10.0;
		const SitioDelPueblo* Mejor = nullptr;
		double MejorD = 0.0;
		for (const SitioDelPueblo& S : G.Negocios)
		{
			if ((S.Clase != 2 && S.Clase != 15) || S.DelPlan || S.CaminoDeEntrada.empty() || !S.Girada) continue;
			const double D = std::hypot(S.Centro.X - E.X, S.Centro.Y - E.Y);
			if (!Mejor || D < MejorD) Mejor = &S, MejorD = D;
		}
		return Mejor;
	}
	void a_la_hora(AMulvoPrimeraEscenaGameMode& G, int32 Dia, double Hora)
	{
		G.IrAlDia(Dia);
		G.PonerHora(Hora);
		G.MontarServiciosDelPueblo();
	}
}

TEST(ConcesionarioDelModo, PlacedOnceSignPlaceAndYardFollowTheDay)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.ConcesionarioColocado);
	ASSERT_TRUE(G.EdificioConcesionario);
	AMulvoEdificio* Edificio = G.EdificioConcesionario;
	const TArray<FVector> Ruta = G.RutaDelPortacoches;
	EXPECT_GE(Ruta.Num(), 2);
	AActor* Letrero = G.LetreroDelConcesionario.Get();
	ASSERT_TRUE(Letrero);
	// A later build keeps the plot, the sign and the route.
	G.MontarServiciosDelPueblo();
	EXPECT_EQ(G.EdificioConcesionario, Edificio);
	EXPECT_EQ(G.LetreroDelConcesionario.Get(), Letrero);
	EXPECT_EQ(G.RutaDelPortacoches, Ruta);

	// The opening day: works text at 10:29, open text at 10:30; the place turns from kind 2 to 15 that day.
	a_la_hora(G, 10, 10.0);
	ASSERT_TRUE(sitio_del_concesionario(G));
	EXPECT_EQ(sitio_del_concesionario(G)->Clase, 2);
	a_la_hora(G, 11, 10.0 + 29.0 / 60.0);
	ASSERT_TRUE(sitio_del_concesionario(G));
	EXPECT_EQ(sitio_del_concesionario(G)->Clase, 15);
	auto* Cartel = Cast<AMulvoObjetoMundo>(G.LetreroDelConcesionario.Get());
	ASSERT_TRUE(Cartel);
	EXPECT_EQ(std::string(*Cartel->Texto).rfind("Obras del concesionario Automoviles Mulvo (", 0), 0u) << *Cartel->Texto;
	EXPECT_NE(std::string(*Cartel->Texto).find("Abre el dia 12"), std::string::npos);
	EXPECT_FALSE(G.SurtidorDelConcesionario.IsValid());
	G.PonerHora(10.5);
	G.ActualizarConcesionario();
	EXPECT_EQ(std::string(*Cartel->Texto).rfind("Automoviles Mulvo: coches nuevos y de ocasion", 0), 0u);
	EXPECT_TRUE(G.SurtidorDelConcesionario.IsValid());
	EXPECT_FALSE(G.PiezasDeLaGasolinera.IsEmpty());
	FVector Surtidor;
	EXPECT_TRUE(G.PosicionDeActorGuardado(Surtidor));

	// The transporter is on its way at 10:30 of the opening day and the yard is empty; at 11:31 five cars stand.
	ASSERT_TRUE(G.Portacoches);
	EXPECT_FALSE(G.Portacoches->IsHidden());
	EXPECT_EQ(G.CochesEnExplanada.Num(), 0);
	G.PonerHora(11.0 + 31.0 / 60.0);
	G.ActualizarConcesionario();
	EXPECT_EQ(G.CochesEnExplanada.Num(), 5);
	G.PonerHora(12.5);
	G.ActualizarConcesionario();
	EXPECT_TRUE(G.Portacoches->IsHidden());
	EXPECT_TRUE(G.CochesEnPortacoches.IsEmpty());
	// Another world seed, another forecourt brand or the same signature rebuilt only on change.
	const int32 Firma = G.FirmaDeLaGasolinera;
	G.ActualizarConcesionario();
	EXPECT_EQ(G.FirmaDeLaGasolinera, Firma);

	// A day without a sale event has no sales news.
	EXPECT_TRUE(G.RebajasDelDia().IsEmpty() || G.RebajasDelDia().Contains(TEXT("rebajas en Automoviles Mulvo: ")));
	const uint64 Curso = G.SemillaDelCurso;
	G.SemillaDelCurso = 0;
	EXPECT_TRUE(G.RebajasDelDia().IsEmpty());
	G.SemillaDelCurso = Curso;
}

TEST(ConcesionarioDelModo, OneRoutePointHidesLorryAndVanAndNoPlotIsNotSearchedAgain)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.EdificioConcesionario);
	G.IrAlDia(14);
	G.PonerHora(10.5);
	G.MontarServiciosDelPueblo();
	ASSERT_TRUE(G.Portacoches);
	EXPECT_FALSE(G.Portacoches->IsHidden());
	G.RutaDelPortacoches.SetNum(1);
	G.ActualizarConcesionario();
	EXPECT_TRUE(G.Portacoches->IsHidden());

	// The way home from the dealership: without a path-graph route, the forecourt point then the parking spot.
	TArray<FVector> Camino;
	FVector Plaza;
	FRotator Giro;
	if (G.SitioDelCocheEnCasa(Plaza, Giro))
	{
		G.CaminoAlConcesionario(Camino);
		ASSERT_GE(Camino.Num(), 2);
		EXPECT_EQ(Camino.Last(), Plaza);
		if (Camino.Num() == 2)
		{
			EXPECT_EQ(Camino[0], G.TransformacionDelConcesionario.TransformPosition(FVector(1350, -150, 0)));
		}
	}

	// Without road axes no plot is free: the dealership is not placed, and not looked for again.
	G.EdificioConcesionario->Destroy();
	G.EdificioConcesionario = nullptr;
	G.ConcesionarioColocado = false;
	const std::vector<mulvo::escena::TramoDeVia> Ejes = G.EjesDelPueblo;
	G.EjesDelPueblo.clear();
	std::vector<SitioDelPueblo> Sitios = G.Negocios;
	TArray<TWeakObjectPtr<AActor>> Actores;
	Actores.SetNum(int32(Sitios.size()));
	const size_t Antes = Sitios.size();
	G.MontarConcesionario(Sitios, Actores);
	EXPECT_TRUE(G.ConcesionarioColocado);
	EXPECT_FALSE(G.EdificioConcesionario);
	G.EjesDelPueblo = Ejes;
	G.MontarConcesionario(Sitios, Actores);
	EXPECT_FALSE(G.EdificioConcesionario);
	EXPECT_EQ(Sitios.size(), Antes);
}
