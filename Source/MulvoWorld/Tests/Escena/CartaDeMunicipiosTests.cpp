// The towns, bypasses and leisure places of the map sheet as the game mode prepares them, around
// the start of a new game.
#include "mundo_de_prueba.h"

#include "Actores/MulvoMunicipio.h"
#include "Edificios/lugares_de_ocio.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
	using mulvo::escena::Municipio;
	using Dibujo = AMulvoPrimeraEscenaGameMode::FCartaDibujo;

	std::pair<int64, int64> NodoDe(const Municipio& M) { return {M.NodoX * 1000000, M.NodoY * 1000000}; }

	size_t Nombrados(const Dibujo& D)
	{
		size_t N = 0;
		for (const Dibujo::FMarcaDeMunicipio& M : D.ZonasDeMunicipios) N += !M.Nombre.empty();
		return N;
	}
}

TEST(CartaDeMunicipios, OnlyKnownTownsAreNamedAndGetBuiltAreasStreetsAndBypasses)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	const FMulvoGlobalCoord P = W.PosicionDelPeon();
	// A town with something built, and a neighbour within the town list of a 25 m a pixel sheet.
	std::optional<Municipio> A, B;
	for (const Municipio& M : G.MunicipiosCerca(P.XMm, P.YMm, 80))
	{
		const mulvo::escena::SimulacionMunicipal& S = G.EstadoDe(M);
		if (mulvo::escena::radio_construido(S.Plan, S.Estado) > 0) { A = M; break; }
	}
	ASSERT_TRUE(A);
	for (const Municipio& M : G.MunicipiosCerca(A->NodoX * 1000000, A->NodoY * 1000000, 36))
		if (M.ZonaX != A->ZonaX || M.ZonaY != A->ZonaY) { B = M; break; }
	const mulvo::escena::VarianteDeCarretera EnObra{2, 0, 0, 0, -1, 1500000.0, 0.5, 0.5 - std::numbers::pi / 2};
	G.EstadoDe(*A).Estado.Variante = EnObra;
	if (B) G.EstadoDe(*B).Estado.Variante = EnObra;
	const mulvo::escena::EstadoCarta E{double(A->NodoX) * 1e6, double(A->NodoY) * 1e6, 2}; // 5 m a pixel
	const mulvo::escena::VistaDeCarta V = mulvo::escena::vista_de_la_carta(E, 1280, 720);

	struct Caso { std::vector<std::pair<int64, int64>> Conocidos; size_t Nombres; };
	const Caso Casos[] = {{{}, 0}, {{NodoDe(*A)}, 1}};
	for (const Caso& K : Casos)
	{
		const Dibujo& D = G.PrepararCarta(E, 1280, 720, K.Conocidos, 0, nullptr);
		ASSERT_FALSE(D.ZonasDeMunicipios.empty());
		EXPECT_EQ(Nombrados(D), K.Nombres);
		// An unknown town: a bare dot of 3 px, with no name, population or built radius.
		for (const Dibujo::FMarcaDeMunicipio& M : D.ZonasDeMunicipios)
			if (M.Tipo == 1)
			{
				EXPECT_TRUE(M.Nombre.empty());
				EXPECT_EQ(M.Radio, 3.0);
			}
		EXPECT_EQ(D.Variantes.size(), K.Nombres);
		EXPECT_EQ(D.AreasUrbanas.empty(), K.Nombres == 0);
		EXPECT_EQ(D.Calles.empty(), K.Nombres == 0);
	}
	const Dibujo::FMarcaDeMunicipio* Nombrada = nullptr;
	for (const Dibujo::FMarcaDeMunicipio& M : G.DibujoDeLaCarta.ZonasDeMunicipios)
		if (!M.Nombre.empty()) Nombrada = &M;
	ASSERT_NE(Nombrada, nullptr);
	EXPECT_EQ(Nombrada->Nombre.rfind(A->Nombre + " (", 0), 0u) << Nombrada->Nombre;
	EXPECT_NEAR(Nombrada->X, 640, 1e-6);

	// The arc: 41 points from the start angle round a three-quarter turn (the end lies before the start).
	const Dibujo::TrazoDeVariante& T = G.DibujoDeLaCarta.Variantes[0];
	ASSERT_EQ(T.Puntos.size(), 41u);
	EXPECT_FALSE(T.Abierta);
	const double Cx = E.CentroX, Cy = E.CentroY, R = EnObra.Radio;
	for (const auto& [I, Angulo] : {std::pair{0, 0.5}, {20, 0.5 + 0.75 * std::numbers::pi}, {40, 0.5 + 1.5 * std::numbers::pi}})
	{
		const mulvo::escena::PuntoCarta Q = mulvo::escena::proyectar_en_carta(V, Cx + R * std::cos(Angulo), Cy + R * std::sin(Angulo));
		EXPECT_NEAR(T.Puntos[size_t(I)].X, Q.X, 1e-6) << I;
		EXPECT_NEAR(T.Puntos[size_t(I)].Y, Q.Y, 1e-6) << I;
	}
	G.EstadoDe(*A).Estado.Variante.Fase = 3;
	EXPECT_TRUE(G.PrepararCarta(E, 1280, 720, {NodoDe(*A)}, 0, nullptr).Variantes.at(0).Abierta);
	G.EstadoDe(*A).Estado.Variante.Fase = 1; // under study: nothing to draw yet
	EXPECT_TRUE(G.PrepararCarta(E, 1280, 720, {NodoDe(*A)}, 0, nullptr).Variantes.empty());
	G.EstadoDe(*A).Estado.Variante.Fase = 2;

	// Built areas out to 25 m a pixel, streets only to 5; the unknown neighbour's bypass never shows.
	mulvo::escena::EstadoCarta Lejos = E;
	Lejos.Paso = 4;
	const Dibujo& D = G.PrepararCarta(Lejos, 1280, 720, {NodoDe(*A)}, 0, nullptr);
	EXPECT_FALSE(D.AreasUrbanas.empty());
	EXPECT_TRUE(D.Calles.empty());
	EXPECT_EQ(D.Variantes.size(), 1u);
	Lejos.Paso = 5;
	EXPECT_TRUE(G.PrepararCarta(Lejos, 1280, 720, {NodoDe(*A)}, 0, nullptr).AreasUrbanas.empty());

	// The home village needs no visit: close up, with no town known, it is named and so are the
	// streets its works have begun.
	G.Dia = 60;
	const mulvo::escena::EstadoCarta Casa{double(P.XMm), double(P.YMm), 1};
	const Dibujo& H = G.PrepararCarta(Casa, 1280, 720, {}, 0, nullptr);
	EXPECT_GE(Nombrados(H), 1u);
	EXPECT_FALSE(H.Calles.empty());
}

TEST(CartaDeMunicipios, LeisurePlacesTakeTheKindOfTheirFirstActivity)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	const mulvo::escena::ActividadDeOcio* Bolera = mulvo::escena::actividad_de_ocio(153);
	ASSERT_NE(Bolera, nullptr);
	ASSERT_NE(Bolera->categoria, 11);
	ASSERT_EQ(mulvo::escena::actividad_de_ocio(9999), nullptr);
	const FVector Aqui = W.Peon()->GetActorLocation();
	const FMulvoGlobalCoord P = W.PosicionDelPeon();
	const mulvo::escena::EstadoCarta E{double(P.XMm), double(P.YMm), 0};
	int32 Antes[15];
	std::copy_n(G.PrepararCarta(E, 1280, 720, {}, 0, nullptr).OcioPorTipo, 15, Antes);
	const size_t Mostrados = G.DibujoDeLaCarta.LugaresDeOcio.size();

	// A bowling alley (then a game of bowls), a place of an unknown activity 5 px off and one without activities.
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	AMulvoMunicipio* Pueblo = W.Mundo->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
	auto Cartel = [&](double Dx, std::vector<int16> Actividades, const char* Titulo) {
		CartelDeMunicipio C;
		C.Posicion[0] = Aqui.X + Dx;
		C.Posicion[1] = Aqui.Y;
		C.Posicion[2] = Aqui.Z;
		C.Titulo = Titulo;
		C.Actividades = std::move(Actividades);
		return C;
	};
	Pueblo->Carteles = {Cartel(0, {153, 32}, "Bolera Sur"), Cartel(500, {9999}, "Casino"), Cartel(-500, {}, "Aviso")};
	G.MunicipiosVistos.Add(0xB01E, Pueblo);

	const std::vector<AMulvoPrimeraEscenaGameMode::MarcaDeOcio> Marcas = G.LugaresDeOcioEnLaCarta();
	ASSERT_GE(Marcas.size(), 2u);
	EXPECT_EQ(Marcas[Marcas.size() - 2].Tipo, Bolera->categoria);
	EXPECT_EQ(Marcas.back().Tipo, 11);

	struct Caso { uint32 Ocultos; size_t Mostrados; const char* Rotulo; };
	const Caso Casos[] = {
		{0, 2, "Bolera Sur"},                          // 5 px apart: one label, the first place's
		{1u << Bolera->categoria, 1, "Casino"},        // the bowling kind hidden, the other kind stays
		{(1u << Bolera->categoria) | (1u << 11), 0, nullptr},
	};
	for (const Caso& K : Casos)
	{
		const Dibujo& D = G.PrepararCarta(E, 1280, 720, {}, K.Ocultos, nullptr);
		// Hidden or not, the legend counts them on their own rows.
		EXPECT_EQ(D.OcioPorTipo[Bolera->categoria], Antes[Bolera->categoria] + 1) << K.Ocultos;
		EXPECT_EQ(D.OcioPorTipo[11], Antes[11] + 1) << K.Ocultos;
		EXPECT_EQ(D.LugaresDeOcio.size(), Mostrados + K.Mostrados) << K.Ocultos;
		// Each place shown names its own card, with a kind hidden before it too.
		for (const AMulvoPrimeraEscenaGameMode::MarcaDeOcio& M : D.LugaresDeOcio)
		{
			ASSERT_LT(M.Ficha, D.FichasDeOcio.size()) << K.Ocultos;
			EXPECT_EQ(D.FichasDeOcio[M.Ficha].Titulo, M.Nombre) << K.Ocultos;
		}
		if (!Mostrados && K.Rotulo)
		{
			ASSERT_EQ(D.RotulosDeOcio.size(), 1u) << K.Ocultos;
			EXPECT_EQ(D.RotulosDeOcio[0].Nombre, K.Rotulo);
		}
		if (!Mostrados && !K.Rotulo) { EXPECT_TRUE(D.RotulosDeOcio.empty()); }
	}
	// At 5 m a pixel the places show without names; from 25 m not at all, though still counted.
	mulvo::escena::EstadoCarta Lejos = E;
	Lejos.Paso = 2;
	const Dibujo& D = G.PrepararCarta(Lejos, 1280, 720, {}, 0, nullptr);
	ASSERT_FALSE(D.RotulosDeOcio.empty());
	for (const mulvo::escena::MarcaDeOcioEnLaCarta& R : D.RotulosDeOcio) EXPECT_TRUE(R.Nombre.empty());
	Lejos.Paso = 4;
	EXPECT_TRUE(G.PrepararCarta(Lejos, 1280, 720, {}, 0, nullptr).LugaresDeOcio.empty());
	EXPECT_TRUE(G.DibujoDeLaCarta.RotulosDeOcio.empty());
	EXPECT_EQ(G.DibujoDeLaCarta.OcioPorTipo[Bolera->categoria], Antes[Bolera->categoria] + 1);
	G.MunicipiosVistos.Remove(0xB01E);
}

// A grown home village, past its boulevard: close up the sheet draws every street of its works as
// wide as it is (the boulevard wider, with its median), the places the minimap outlines and the
// streets' names, as the aerial view of that day shows them.
TEST(CartaDeMunicipios, AGrownHomeVillageIsOnTheSheetWithItsStreetsPlacesAndNames)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& G = *W.Modo;
	G.PrepararElDia(G.Semilla, 2533, {});
	const FMulvoGlobalCoord P = W.PosicionDelPeon();
	W.Pasada(P);
	G.ActualizarTramosCercanos(P); // the streaming pass's minimap layers
	ASSERT_TRUE(G.ObrasDeCalle);
	ASSERT_NE(G.Vida, nullptr);
	const mulvo::escena::EstadoCarta E{double(P.XMm), double(P.YMm), 0}; // 1 m a pixel
	const Dibujo& D = G.PrepararCarta(E, 1280, 720, {}, 0, nullptr);
	EXPECT_EQ(G.SegmentosDeObra.size(), G.ObrasDeCalle->Obras.size());
	EXPECT_GE(G.SegmentosDeObra.size(), 10u);
	double Ancho = 0;
	for (const auto& S : G.SegmentosDeObra) Ancho = std::max(Ancho, S.Ancho);
	EXPECT_GT(Ancho, 12000.0); // the boulevard: two carriageways, sidewalks and the median
	// The places the minimap draws, on the sheet; the blocks of flats and shops among them.
	EXPECT_FALSE(G.MarcasCercanas.empty());
	EXPECT_GE(D.SitiosDelPueblo.size(), 10u);
	for (const Dibujo::FSitioEnLaCarta& S : D.SitiosDelPueblo)
	{
		double X = 0, Y = 0;
		for (const auto& C : S.Esquinas) X += C.X / 4, Y += C.Y / 4;
		EXPECT_TRUE(X > -200 && X < 1480 && Y > -200 && Y < 920) << X << " " << Y;
	}
	EXPECT_FALSE(D.NombresDeVia().empty());
	// Farther out the places give way to the plan's plots, as the works' streets do.
	const mulvo::escena::EstadoCarta Lejos{double(P.XMm), double(P.YMm), 4};
	EXPECT_TRUE(G.PrepararCarta(Lejos, 1280, 720, {}, 0, nullptr).SitiosDelPueblo.empty());
}
