// The player's premises in the towns and the nearest of the player's places, on towns set
// far from every real one.
#include "mundo_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Edificios/locales.h"
#include "Escena/locales_del_jugador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Terreno/poblamiento.h"

#include <gtest/gtest.h>

namespace
{
	using mulvo::escena::Municipio;
	using Entrada = AMulvoPrimeraEscenaGameMode::EntradaDeLocal;

	// Zone column and row of the first test town; the others stand 2, 4 and 8 zones further along
	// X.
	constexpr int64 Zona = 100;

	// Towns at zones (100 + Dz, 100), with their neighbourhood empty.
	Municipio PonerPueblo(AMulvoPrimeraEscenaGameMode& G, int64 Dz)
	{
		// The record is copied from a zone that must hold a town, since the result is dereferenced
		// unchecked; only its position is changed below.
		Municipio M = *mulvo::escena::municipio_de_zona(20, 21);
		M.ZonaX = Zona + Dz;
		M.ZonaY = Zona;
		// A zone is 32 nodes wide and the town goes on its middle node: zone 100 gives 100 * 32 +
		// 16 = 3216.
		M.NodoX = M.ZonaX * 32 + 16;
		M.NodoY = M.ZonaY * 32 + 16;
		G.Municipios[{M.ZonaX, M.ZonaY}] = M;
		return M;
	}

	uint64 Clave(const Municipio& M) { return mulvo::escena::clave_de_municipio(M); }

	AMulvoPlayerController* Controlador(MundoDePrueba& W) { return Cast<AMulvoPlayerController>(W.Mundo->GetFirstPlayerController()); }

	// The player's list: town 1, a pair where no town stands, town 2; town 3 is not in it.
	struct Pueblos
	{
		Municipio Uno, Dos, Tres;
		explicit Pueblos(MundoDePrueba& W)
		{
			Uno = PonerPueblo(*W.Modo, 0);
			Dos = PonerPueblo(*W.Modo, 2);
			Tres = PonerPueblo(*W.Modo, 4);
			// An entry with no value records that the zone has no town, so the second visit below
			// leads nowhere.
			W.Modo->Municipios[{Zona + 1, Zona}] = std::nullopt;
			AMulvoPlayerController* C = Controlador(W);
			// The expected indexes count from the start of this list, so it must hold nothing but
			// the three visits added here.
			C->MunicipiosVisitados.Empty();
			C->MunicipiosVisitados.Add({Uno.ZonaX, Uno.ZonaY, 1, 1});
			C->MunicipiosVisitados.Add({Zona + 1, Zona, 2, 1});
			C->MunicipiosVisitados.Add({Dos.ZonaX, Dos.ZonaY, 3, 1});
		}
	};
}

// Index 0 is the home village and the visits that resolve follow from 1. Dos is the third visit
// but gets 2; Tres exists as a town yet was never visited, so it gets -1.
TEST(LocalesDelJugador, TheTownsIndexInThePlayersList)
{
	MundoDePrueba W;
	const Pueblos P(W);
	EXPECT_EQ(W.Modo->IndiceDeMunicipioDelJugador(Clave(P.Uno)), 1);
	EXPECT_EQ(W.Modo->IndiceDeMunicipioDelJugador(Clave(P.Dos)), 2); // the missing town is not counted
	EXPECT_EQ(W.Modo->IndiceDeMunicipioDelJugador(Clave(P.Tres)), -1);
	EXPECT_EQ(W.Modo->IndiceDeMunicipioDelJugador(12345), -1);
}

// The company's towns follow the same list: the home village, then the visits that resolve.
TEST(LocalesDelJugador, TheCompanysTownsAreThePlayersList)
{
	MundoDePrueba W;
	const Pueblos P(W);
	mulvo::escena::EntornoDeEmpresa E;
	W.Modo->PrepararEntornoDeEmpresa(E);
	ASSERT_EQ(E.Plazas.size(), 3u);
	EXPECT_EQ(E.Plazas[1].Nombre, P.Uno.Nombre);
	EXPECT_EQ(E.Plazas[2].Nombre, P.Dos.Nombre);
	for (const mulvo::escena::PlazaDeEmpresa& Plaza : E.Plazas) EXPECT_GE(Plaza.Poblacion, 300);
	// The course's own seed wins; zero means there is none and the world's seed is used.
	EXPECT_EQ(E.Semilla, W.Modo->SemillaDelCurso != 0 ? W.Modo->SemillaDelCurso : W.Modo->Semilla);
	if (W.Modo->AldeaDelJugador) { EXPECT_EQ(E.Plazas[0].Nombre, W.Modo->NombreDeLaAldea()); }
}

TEST(LocalesDelJugador, TheNearestOfThePlayersPlaces)
{
	MundoDePrueba W;
	const Pueblos P(W);
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	// Takes global millimetres and gives the engine's local position relative to the current
	// origin, which LugarDelJugadorMasCercano expects. LocalMasCercano takes the global
	// millimetres directly.
	const auto EnMotor = [&G](double X, double Y) { return FMulvoGlobalCoord{int64(X), int64(Y), 0}.AVectorLocal(G.Origen); };
	// A node is 1e6 mm, or 1 km, so node 3216 lies at 3.216e9 mm.
	const double Xa = double(P.Uno.NodoX) * 1e6, Ya = double(P.Uno.NodoY) * 1e6;

	// No home and no loaded town of the list.
	G.Casa = nullptr;
	// The village record is cleared along with the house so that neither can answer as place 0;
	// the 0 expected below is the result when nothing is found.
	G.AldeaDelJugador.reset();
	G.MunicipiosCargados[Clave(P.Tres)] = AMulvoPrimeraEscenaGameMode::FMunicipioCargado{Xa, Ya, {}};
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa, Ya)), 0);
	AActor* Objeto = reinterpret_cast<AActor*>(0x1);
	// A value no search returns: finding it unchanged shows that a failed search leaves Lugar
	// alone.
	int32 Lugar = 77;
	const double Punto[2] = {Xa, Ya};
	EXPECT_FALSE(G.LocalMasCercano(Punto, Objeto, Lugar));
	EXPECT_EQ(Lugar, 77);

	// Town 1 and town 2 loaded (and a key with no value): the nearer of the two.
	G.MunicipiosCargados[Clave(P.Uno)] = AMulvoPrimeraEscenaGameMode::FMunicipioCargado{Xa, Ya, {}};
	// Two zones of 32 km from town 1, hence 64e6 mm.
	G.MunicipiosCargados[Clave(P.Dos)] = AMulvoPrimeraEscenaGameMode::FMunicipioCargado{Xa + 64e6, Ya, {}};
	// Indexing a missing key inserts it with an empty optional, and the search has to pass over
	// such an entry.
	G.MunicipiosCargados[999];
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa + 1000, Ya)), 1);
	// 60 km from town 1 but 4 km from town 2.
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa + 60e6, Ya)), 2);
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa - 1e6, Ya)), 1); // town 3 stands there too, but is not the player's

	// With a home nearer than any town, the home.
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	G.Casa = W.Mundo->SpawnActor<AMulvoCasa>(EnMotor(Xa + 40e6, Ya), FRotator(), Siempre);
	// The house was placed in coordinates relative to this origin, so the two must be set together
	// for PosicionDeLaCasa to give back its global position.
	G.OrigenDeLaCasa = G.Origen;
	ASSERT_TRUE(G.Casa);
	double Cx = 0, Cy = 0;
	ASSERT_TRUE(G.PosicionDeLaCasa(Cx, Cy));
	EXPECT_NEAR(Cx, Xa + 40e6, 1);
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa + 41e6, Ya)), 0);
	// The house is 20 km away here and town 2 only 4 km, so the home has no precedence over a
	// nearer town.
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnMotor(Xa + 60e6, Ya)), 2);
}

TEST(LocalesDelJugador, TheNearestPremises)
{
	MundoDePrueba W;
	const Pueblos P(W);
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	const mulvo::escena::Local Datos;
	// Made-up addresses that serve only as identities to compare; nothing may dereference them.
	AActor* const A = reinterpret_cast<AActor*>(0x10), *const B = reinterpret_cast<AActor*>(0x20), *const C = reinterpret_cast<AActor*>(0x30),
		*const D = reinterpret_cast<AActor*>(0x40);
	G.AldeaDelJugador.emplace();
	// Only B can be chosen here. A bears the bare opening sign with no trade after it, the third
	// entry has no data and the fourth no actor, though all three are nearer to X = 0 than B at
	// 500.
	G.LocalesDeLaAldea = {Entrada{0, 0, &Datos, "Proxima apertura", A}, Entrada{500, 0, &Datos, "Proxima apertura: bar", B},
		Entrada{10, 0, nullptr, "Sin datos", C}, Entrada{20, 0, &Datos, "Sin objeto", nullptr}};
	G.MunicipiosCargados[Clave(P.Dos)] = AMulvoPrimeraEscenaGameMode::FMunicipioCargado{0, 0, {Entrada{3000, 0, &Datos, "Ferreteria", D}}};
	// Nearest of all to X = 0, but in a town off the player's list, so it must not win.
	G.MunicipiosCargados[Clave(P.Tres)] = AMulvoPrimeraEscenaGameMode::FMunicipioCargado{0, 0, {Entrada{1, 0, &Datos, "Ajena", C}}};

	struct Caso { double X; AActor* Objeto; int32 Lugar; };
	// At 2900, D is 100 away and B 2400, so town 2 wins; at -1000, B is 1500 away and D 4000.
	const Caso Casos[] = {{0, B, 0}, {480, B, 0}, {2900, D, 2}, {-1000, B, 0}};
	for (const Caso& K : Casos)
	{
		AActor* Objeto = nullptr;
		int32 Lugar = -5;
		const double Punto[2] = {K.X, 0};
		ASSERT_TRUE(G.LocalMasCercano(Punto, Objeto, Lugar)) << K.X;
		EXPECT_EQ(Objeto, K.Objeto) << K.X;
		EXPECT_EQ(Lugar, K.Lugar) << K.X;
	}
	// Without the home village record its premises are not looked at.
	G.AldeaDelJugador.reset();
	AActor* Objeto = nullptr;
	int32 Lugar = -5;
	// Exactly where B stands: its entry is still in LocalesDeLaAldea, yet D, 2500 away, is
	// returned.
	const double Punto[2] = {500, 0};
	ASSERT_TRUE(G.LocalMasCercano(Punto, Objeto, Lugar));
	EXPECT_EQ(Objeto, D);
	EXPECT_EQ(Lugar, 2);
}

TEST(LocalesDelJugador, HandingBuiltActorsToTheController)
{
	MundoDePrueba W;
	AMulvoPlayerController* C = Controlador(W);
	AActor* const Casa = W.Mundo->SpawnActor<AMulvoCasa>(FTransform());
	AActor* const Otro = W.Mundo->SpawnActor<AActor>(FTransform());
	ASSERT_TRUE(Casa && Otro);
	C->LocalesPropios.Add({4, nullptr});
	C->LocalesPropios.Add({7, nullptr});
	C->LocalesPropios.Add({7, nullptr});

	// Each pair is an actor and a business id, with -1 for the home. An id that nobody owns and
	// null actors leave every link empty.
	mulvo::escena::enlazar_locales_del_jugador(W.Mundo, {{Otro, 9}, {nullptr, 4}, {nullptr, -1}});
	EXPECT_FALSE(C->ActorDeLaCasa.IsValid());
	for (const AMulvoPlayerController::FLocalPropio& L : C->LocalesPropios) EXPECT_FALSE(L.Actor.IsValid());

	mulvo::escena::enlazar_locales_del_jugador(W.Mundo, {{Casa, -1}, {Otro, 7}});
	EXPECT_EQ(C->ActorDeLaCasa.Get(), Casa);
	EXPECT_FALSE(C->LocalesPropios[0].Actor.IsValid());
	EXPECT_EQ(C->LocalesPropios[1].Actor.Get(), Otro);
	EXPECT_FALSE(C->LocalesPropios[2].Actor.IsValid()); // the first entry with the id only

	mulvo::escena::enlazar_locales_del_jugador(nullptr, {{Casa, 4}});
	EXPECT_FALSE(C->LocalesPropios[0].Actor.IsValid());
	EXPECT_TRUE(mulvo::escena::locales_del_jugador(nullptr, 0).empty());
	EXPECT_TRUE(mulvo::escena::locales_del_jugador(W.Mundo, -1).empty());
	EXPECT_TRUE(mulvo::escena::locales_del_jugador(W.Mundo, 0).empty()); // no company yet
	// With a company, the premises of its businesses in that town.
	mulvo::escena::Empresa& E = C->Vida.Empresa;
	E.Existe = true, E.Nombre = "Lozano";
	mulvo::escena::NegocioDeEmpresa N;
	N.Id = 4, N.Tipo = 6, N.Municipio = 2, N.Estado = 2, N.DiaDeApertura = 10, N.ClaveDelLocal = 55;
	E.Negocios = {N};
	// The business is in town 2, so asking for the home village, index 0, gives nothing.
	EXPECT_TRUE(mulvo::escena::locales_del_jugador(W.Mundo, 0).empty());
	const std::vector<mulvo::escena::LocalDelJugador> L = mulvo::escena::locales_del_jugador(W.Mundo, 2);
	ASSERT_EQ(L.size(), 1u);
	// The key 55, id 4 and type 6 come from the business, the owner's name from the company, and
	// type 6 is worded as "Bar".
	EXPECT_EQ(L[0], (mulvo::escena::LocalDelJugador{55, 4, 6, false, 1996, "Lozano", "Bar"}));
}

TEST(LocalesDelJugador, TheTownBuildsHandOverTheHomeAndTheirTowns)
{
	MundoDePrueba W;
	const Pueblos P(W);
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	AMulvoPlayerController* C = Controlador(W);
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	G.Casa = W.Mundo->SpawnActor<AMulvoCasa>(FTransform(), Siempre);
	G.OrigenDeLaCasa = G.Origen;
	mulvo::escena::MarcaDeLugar Aldea;
	// Eight zones, or 256 km, from town 1, so the village is far from where the update below takes
	// place.
	Aldea.Municipio = PonerPueblo(G, 8);
	G.AldeaDelJugador = Aldea;

	const FMulvoGlobalCoord EnUno{P.Uno.NodoX * 1000000, P.Uno.NodoY * 1000000, 0};
	// The update comes first because the install call puts in place what it has built; the links
	// and the loaded entry are checked only after both.
	G.ActualizarMunicipios(EnUno);
	G.InstalarMunicipiosConstruidos(true);
	EXPECT_EQ(C->ActorDeLaCasa.Get(), G.Casa);
	// Looked up with find, since indexing would insert the key and hide a town that was never
	// loaded.
	const auto It = G.MunicipiosCargados.find(Clave(P.Uno));
	ASSERT_TRUE(It != G.MunicipiosCargados.end() && It->second);
	EXPECT_EQ(It->second->X, double(EnUno.XMm));
	EXPECT_EQ(It->second->Y, double(EnUno.YMm));
	EXPECT_EQ(G.LugarDelJugadorMasCercano(EnUno.AVectorLocal(G.Origen)), 1);

	// Left behind, the town is no longer loaded.
	G.ActualizarMunicipios(FMulvoGlobalCoord{EnUno.XMm, EnUno.YMm + 300000000, 0});
	EXPECT_EQ(G.MunicipiosCargados.count(Clave(P.Uno)), 0u);
}
