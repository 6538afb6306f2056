// A course's house and first objects, the day's set-up and its regrowth, the petrol station's
// pieces and the village's places and services, in a started world.
#include "mundo_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Escena/consultas_del_suelo.h"
#include "Escena/sitios_de_servicios.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Aldea/obra_del_pueblo.h"
#include "Vida/objetos_del_curso.h"
#include "Platform/LineaDeOrdenes.h"
#include "Platform/Paths.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace mulvo::escena;
using ET = EMulvoObjetoTipo;

namespace
{
	int32 Contar(const TArray<AMulvoObjetoMundo*>& Lista, ET Tipo)
	{
		return int32(std::count_if(Lista.begin(), Lista.end(), [Tipo](const AMulvoObjetoMundo* O) { return O && O->Tipo == uint8(Tipo); }));
	}

	const AMulvoObjetoMundo* Primero(const TArray<AMulvoObjetoMundo*>& Lista, ET Tipo)
	{
		for (const AMulvoObjetoMundo* O : Lista)
			if (O && O->Tipo == uint8(Tipo)) return O;
		return nullptr;
	}

	int32 CasasEnElMundo(UWorld* W)
	{
		int32 N = 0;
		for (AActor* A : W->GetActors())
			if (Cast<AMulvoCasa>(A) && !A->IsPendingKill()) ++N;
		return N;
	}

	// A seed whose course of that start kind has (or lacks) the telephone.
	uint64 SemillaConFijo(const ModeloDeEscena* E, uint8 Modo, bool bFijo)
	{
		for (uint64 S = 1;; ++S)
			if ((Curso(E, Modo, S, 2).TieneFijo != 0) == bFijo) return S;
	}
}

TEST(ObjetosDelCurso, FurnitureAdviceLettersFuelsAndChargers)
{
	struct Mueble { uint8 Tipo; int64 X, Y; };
	const Mueble Esperados[] = {{20, -2750, -1000}, {21, 1333, -1750}, {25, 3350, -950}, {26, -1333, 2300}, {27, 3690, 1000}, {28, -3350, 1850}, {29, 1333, 2400}};
	const std::vector<MuebleDeCasa> M = muebles_de_casa(8000, 6000, 250);
	ASSERT_EQ(M.size(), std::size(Esperados));
	for (size_t I = 0; I < M.size(); ++I)
	{
		EXPECT_EQ(M[I].Tipo, Esperados[I].Tipo) << I;
		EXPECT_EQ(M[I].X, Esperados[I].X) << I;
		EXPECT_EQ(M[I].Y, Esperados[I].Y) << I;
	}
	for (int32 Mes = 1; Mes <= 12; ++Mes)
		EXPECT_EQ(consejo_de_familiar(0, Mes).find("pozo") != std::string_view::npos, Mes >= 6 && Mes <= 8) << Mes;
	EXPECT_EQ(consejo_de_familiar(9, 7), "");
	EXPECT_EQ(palabra_de_parentesco(9), "?");
	EXPECT_NE(primera_carta(true, false).find("Sin telefono"), std::string_view::npos);
	EXPECT_NE(primera_carta(false, false).find("Aviso del ayuntamiento"), std::string_view::npos);

	EXPECT_EQ(lista_de_carburantes(2001), "Super 97 - Sin plomo 95 - Gasoleo");
	EXPECT_EQ(lista_de_carburantes(2002), "95 - 98 - Diesel");
	struct Carga { int32 Ano; std::vector<std::pair<double, double>> Puntos; };
	for (const Carga& C : {Carga{2011, {}}, Carga{2012, {{-700, -300}}}, Carga{2018, {{-700, -300}, {-700, -50}}},
			 Carga{2023, {{-700, -300}, {-700, -50}, {-700, 200}, {-700, 450}}}})
		EXPECT_EQ(puntos_de_carga(C.Ano), C.Puntos) << C.Ano;
}

TEST(ObjetosDelCurso, ARoundPlaceDumpsWithoutItsRotatedBox)
{
	std::vector<SitioDelPueblo> Sitios;
	TArray<TWeakObjectPtr<AActor>> Actores;
	AMulvoPrimeraEscenaGameMode::SitioCuadrado(4, 100.0, -50.0, 500.0, Sitios, Actores);
	const std::string L = linea_de_lugar(Sitios[0]);
	EXPECT_EQ(L, "4 0 0 -4000 -5500 6000 4500 1000 -500 1000 -500 0 0.0 0.0 0.0 0.0 1.000000 0.000000");
	int32 Campos = 1;
	for (char C : L) Campos += C == ' ';
	EXPECT_EQ(Campos, 18);
	EXPECT_EQ(AMulvoPrimeraEscenaGameMode::VolcadoDeLugares(7, -8, Sitios), "arranque 7 -8\n" + L + "\n");
}

TEST(ObjetosDelCurso, StreetWorksFinishOnWorkingDaysOnly)
{
	ObraDeCalle O;
	O.DiaDeInicio = 0; // day 0 is a Monday of the week's count
	O.DiasDeObra = 5;
	// Days 0-4 are working days; at 18:00 on day 4 the fifth is done.
	EXPECT_EQ(calles_terminadas({O}, 4, 17.0), 0);
	EXPECT_EQ(calles_terminadas({O}, 4, 18.0), 1);
	O.DiaDeInicio = 3; // days 5 and 6 are the weekend: the fifth working day is day 9
	EXPECT_EQ(calles_terminadas({O}, 8, 23.0), 0);
	EXPECT_EQ(calles_terminadas({O}, 9, 18.0), 1);
	// A work of no days is done once it has started, not before.
	O.DiasDeObra = 0;
	EXPECT_EQ(calles_terminadas({O}, 2, 23.0), 0);
	EXPECT_EQ(calles_terminadas({O}, 3, 0.0), 1);
}

// The village's marked link goes onto the nearest road of class 0 to 3 at that road's height; the
// other works become street segments on the ground, and the box takes every works end.
TEST(ObjetosDelCurso, TheMarkedLinkJoinsTheRoadAndTheOtherWorksLieOnTheGround)
{
	EjeVia Nacional, Pista;
	Nacional.X0 = -100000, Nacional.Y0 = -50000, Nacional.X1 = 100000, Nacional.Y1 = -50000;
	Nacional.Z0 = 1000, Nacional.Z1 = 3000, Nacional.Clase = 1, Nacional.SemiAncho = 4000;
	Pista = Nacional;
	Pista.Y0 = Pista.Y1 = -10000, Pista.Clase = 4; // nearer, but a track does not take the link
	ObrasDelPueblo Calles;
	ObraDeCalle Mayor, Enlace;
	Mayor.AX = 0, Mayor.AY = 0, Mayor.BX = 30000, Mayor.BY = 20000, Mayor.SemiAncho = 2500, Mayor.Acera = 0;
	Enlace.AX = 0, Enlace.AY = -49000, Enlace.BX = 0, Enlace.BY = 0, Enlace.SemiAncho = 2500, Enlace.Acera = 0, Enlace.Enlace = 1;
	EjeVia Acceso;
	EXPECT_FALSE(acceso_marcado_a_la_red(Calles, {Nacional}, Acceso)) << "no works";
	Calles.Obras = {Mayor};
	EXPECT_FALSE(acceso_marcado_a_la_red(Calles, {Nacional}, Acceso)) << "no marked link";
	Calles.Obras = {Mayor, Enlace};
	EXPECT_FALSE(acceso_marcado_a_la_red(Calles, {Pista}, Acceso)) << "tracks only";
	ASSERT_TRUE(acceso_marcado_a_la_red(Calles, {Pista, Nacional}, Acceso));
	EXPECT_EQ(Acceso.X0, 0);
	EXPECT_EQ(Acceso.Y0, -50000);
	// It ends where the laid-out link turns into the main street, by the link's village end.
	EXPECT_LT(std::hypot(double(Acceso.X1), double(Acceso.Y1)), 9000.0);
	EXPECT_EQ(Acceso.Z0, 2000);
	EXPECT_EQ(Acceso.Z1, 2000);
	EXPECT_EQ(Acceso.SemiAncho, 2500);
	EXPECT_EQ(Acceso.Clase, 3);

	const mulvo::GlobalCoord Origen{20000000, 21000000, 0};
	const CaminosDelPueblo C = caminos_del_pueblo(Calles, {Pista, Nacional}, Origen);
	ASSERT_EQ(C.Ejes.size(), 1u);
	EXPECT_EQ(C.Ejes[0].Y0, -50000);
	EXPECT_EQ(C.Ejes[0].Z0, 2000);
	SueloDeCalles Suelo({Pista, Nacional}, Origen);
	EXPECT_EQ(C.Ejes[0].Z1, std::llround(Suelo(double(Acceso.X1), double(Acceso.Y1))));
	EXPECT_NE(C.Ejes[0].Clave, ~uint64_t(0));
	ASSERT_EQ(C.Tramos.size(), 1u);
	EXPECT_EQ(C.Tramos[0].X1, 30000.0);
	EXPECT_EQ(C.Tramos[0].Ancho, 5000.0);
	EXPECT_EQ(C.Tramos[0].Z1, Suelo(30000, 20000));
	ASSERT_TRUE(C.bObras);
	EXPECT_EQ(C.X0, 0);
	EXPECT_EQ(C.Y0, -49000);
	EXPECT_EQ(C.X1, 30000);
	EXPECT_EQ(C.Y1, 20000);
	// The same roads under another origin sign the same; moved, they do not.
	const mulvo::GlobalCoord Otro{Origen.X - 1000, Origen.Y, Origen.Z};
	std::vector<EjeVia> Movidos = C.Ejes;
	for (EjeVia& E : Movidos) E.X0 += 1000, E.X1 += 1000;
	std::vector<TramoDeCalle> TramosMovidos = C.Tramos;
	for (TramoDeCalle& T : TramosMovidos) T.X0 += 1000, T.X1 += 1000;
	EXPECT_EQ(firma_de_calles(Movidos, TramosMovidos, Otro), firma_de_calles(C.Ejes, C.Tramos, Origen));
	EXPECT_NE(firma_de_calles(Movidos, TramosMovidos, Origen), firma_de_calles(C.Ejes, C.Tramos, Origen));
	EXPECT_FALSE(caminos_del_pueblo(ObrasDelPueblo(), {Nacional}, Origen).bObras);
}

TEST(EmpezarCurso, TheHouseHouseholdAndObjectsOfEachStart)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Escena);

	// With family and telephone, in the course's month.
	G.EmpezarCurso(0, 77, 3);
	ASSERT_TRUE(G.Casa);
	const Curso& C = *G.CursoDeLaPartida;
	EXPECT_TRUE(G.Casa->TieneFamilia);
	EXPECT_EQ(Contar(G.Objetos, ET::Familiar), int32(C.Familia.size()));
	EXPECT_EQ(Contar(G.Objetos, ET::Telefono), 1);
	for (ET T : {ET::Cama, ET::Mesa, ET::Grifo, ET::Estufa, ET::Interruptor, ET::Armario, ET::Comoda}) EXPECT_EQ(Contar(G.Objetos, T), 1) << int(T);
	const AMulvoObjetoMundo* Madre = nullptr;
	for (const AMulvoObjetoMundo* O : G.Objetos)
		if (O && O->Tipo == uint8(ET::Familiar) && O->Numero == 3 && O->Nombre.Contains("madre")) Madre = O;
	if (Madre) { EXPECT_EQ(*Madre->Texto, std::string(consejo_de_familiar(0, C.MesInicial))); }
	// Every course object carries the origin it was built under.
	for (const AMulvoObjetoMundo* O : G.Objetos)
		EXPECT_EQ(O->OrigenGlobalCm, FVector(G.Origen.XMm * 0.1, G.Origen.YMm * 0.1, G.Origen.ZMm * 0.1));
	// The bed stands at its house-frame offset, on the floor.
	const FTransform Marco = G.MarcoDeLaCasa();
	const AMulvoObjetoMundo* Cama = Primero(G.Objetos, ET::Cama);
	ASSERT_TRUE(Cama);
	const FVector Local = Marco.InverseTransformPosition(Cama->GetActorLocation());
	EXPECT_NEAR(Local.X, -275.0, 1e-3);
	EXPECT_NEAR(Local.Y, -100.0, 1e-3);
	EXPECT_NEAR(Local.Z, G.Casa->NivelDelSuelo, 1e-3);

	// The seat and the camp landmarks go to either side of the front.
	int32 Vistos = 0;
	for (const AMulvoHitoVida* H : G.Hitos)
	{
		if (H->TipoDeHito != EMulvoHitoTipo::Asiento && H->TipoDeHito != EMulvoHitoTipo::Campamento) continue;
		const FVector L = Marco.InverseTransformPosition(H->GetActorLocation());
		EXPECT_NEAR(L.X, G.Casa->Ancho * 0.5 + 360.0, 1e-3);
		EXPECT_NEAR(L.Y, Vistos == 0 ? 220.0 : -220.0, 1e-3);
		++Vistos;
	}
	EXPECT_EQ(Vistos, int32(G.Escena->Asiento.Valido) * 2);

	// Twice: one house, one set of objects, the environment's objects gone from both lists.
	const int32 Antes = G.Objetos.Num();
	G.EmpezarCurso(0, 77, 3);
	EXPECT_EQ(CasasEnElMundo(M.Mundo), 1);
	EXPECT_EQ(G.Objetos.Num(), Antes);
	EXPECT_TRUE(G.Entorno.IsEmpty());

	// No family: no figures, and the house knows it.
	G.EmpezarCurso(1, 5, 0);
	EXPECT_EQ(Contar(G.Objetos, ET::Familiar), 0);
	EXPECT_FALSE(G.Casa->TieneFamilia);

	// A house without a telephone: the letter says so.
	G.EmpezarCurso(2, SemillaConFijo(G.Escena.get(), 2, false), 2);
	EXPECT_EQ(Contar(G.Objetos, ET::Telefono), 0);
	ASSERT_TRUE(Primero(G.Objetos, ET::Buzon));
	EXPECT_TRUE(Primero(G.Objetos, ET::Buzon)->Texto.Contains("Sin telefono"));

	// The shelter plot: no furniture, no telephone, the council's notice; well, firewood and letter box stay.
	G.EmpezarCurso(4, 9, 0);
	for (ET T : {ET::Cama, ET::Mesa, ET::Grifo, ET::Estufa, ET::Interruptor, ET::Armario, ET::Comoda, ET::Telefono}) EXPECT_EQ(Contar(G.Objetos, T), 0);
	for (ET T : {ET::Buzon, ET::Pozo, ET::Lena}) EXPECT_EQ(Contar(G.Objetos, T), 1);
	EXPECT_TRUE(Primero(G.Objetos, ET::Buzon)->Texto.Contains("Aviso del ayuntamiento"));
	EXPECT_EQ(Contar(G.Objetos, ET::Cabina), int32(G.Escena->Via.Valido));
}

TEST(EmpezarCurso, AnAbsentPointPlacesNoLandmark)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	const int32 Antes = G.Hitos.Num();
	PuntoConRumbo Ausente;
	Ausente.Valido = false;
	G.ColocarHito(Ausente, EMulvoHitoTipo::Mirador, "HitoMirador", FVector(0, 0, 0));
	EXPECT_EQ(G.Hitos.Num(), Antes);
}

TEST(DiaDelModo, MidnightsRunDayStepsAndTakenObjectsGrowBackAfterThreeDays)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.PonerHora(10.5);
	G.PrepararElDia(G.Semilla, 5, {});
	ASSERT_FALSE(G.ObjetosDelDia().empty());
	// The building works are made again from the seed and brought to this minute: five working days on.
	ASSERT_TRUE(G.Obra);
	EXPECT_EQ(G.Obra->Reloj, 5 * 1440 + 630);
	EXPECT_EQ(G.MinutoDeLaObra, 5 * 1440 + 630);
	EXPECT_GT(G.Obra->Avance, 0.0);
	EXPECT_FALSE(G.Obra->Bitacora.empty());
	const int32 Colocados = G.Entorno.Num();
	ASSERT_GT(Colocados, 0);

	// The player takes one object away on day 5.
	AMulvoObjetoMundo* Quitado = G.Entorno[0];
	const int32 Id = Quitado->IdDeColocacion;
	G.QuitarDelMundo(Quitado);
	ASSERT_TRUE(G.ObjetosQuitados.Contains(uint32(Id)));
	EXPECT_EQ(G.ObjetosQuitados[uint32(Id)], 5);
	const auto Esta = [&] { return G.Entorno.IndexOfByPredicate([Id](const AMulvoObjetoMundo* O) { return O && O->IdDeColocacion == Id; }) != INDEX_NONE; };
	EXPECT_FALSE(Esta());

	// A set-up of day 7 keeps it away and keeps the entry.
	G.PrepararElDia(G.Semilla, 7, G.ObjetosQuitados);
	EXPECT_FALSE(Esta());
	EXPECT_TRUE(G.ObjetosQuitados.Contains(uint32(Id)));

	// Waiting 50 hours from 23:00 runs three day steps and leaves 1:00; the object is back on day 8.
	G.PonerHora(23.0);
	EXPECT_DOUBLE_EQ(G.AvanzarHoras(50.0), 1.0);
	EXPECT_EQ(G.Dia, 10);
	EXPECT_TRUE(Esta());
	EXPECT_FALSE(G.ObjetosQuitados.Contains(uint32(Id)));

	// An object without a placement id leaves no entry; an id of no placement is dropped at regrowth.
	AMulvoObjetoMundo* Suelto = G.GenerarObjeto(FVector(0, 0, 0), FRotator(), ET::Roca, "Roca", 0, "", 9);
	const int32 Entradas = G.ObjetosQuitados.Num();
	G.QuitarDelMundo(Suelto);
	EXPECT_EQ(G.ObjetosQuitados.Num(), Entradas);
	G.ObjetosQuitados.Add(1000000, 0);
	G.RebrotarObjetos(G.Dia);
	EXPECT_FALSE(G.ObjetosQuitados.Contains(1000000u));

	// Two day steps within a second join their news; without news nothing is written. (The day steps
	// above raised the second fence with its own notice.)
	G.AvisoDelPueblo.Empty();
	G.EdadDelAvisoDelPueblo = 1000.f;
	G.AnunciarElDia("");
	EXPECT_TRUE(G.AvisoDelPueblo.IsEmpty());
	G.AnunciarElDia("uno");
	G.AnunciarElDia("dos");
	EXPECT_EQ(*G.AvisoDelPueblo, std::string("Dia 10: uno; dos"));
}

TEST(DiaDelModo, AStakeStandsBeyondTheRoadsEdge)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	EjeVia E;
	E.X0 = -100000, E.Y0 = 0, E.X1 = 100000, E.Y1 = 0, E.SemiAncho = 4000;
	G.EjesDelPueblo = {E};
	for (const int64 Y : {3000, -3000})
	{
		ObjetoDelEntorno P;
		P.Tipo = 3;
		P.X = G.Origen.XMm + 10000, P.Y = G.Origen.YMm + Y;
		AMulvoObjetoMundo* O = G.ColocarObjetoDelEntorno(P, 4);
		ASSERT_TRUE(O);
		EXPECT_NEAR(O->GetActorLocation().Y, Y > 0 ? 550.0 : -550.0, 1e-6);
		EXPECT_EQ(O->Tipo, uint8(ET::Jalon));
		EXPECT_EQ(O->IdDeColocacion, 4);
	}
	// A tree on the road is not placed.
	ObjetoDelEntorno Arbol;
	Arbol.Tipo = 1;
	Arbol.X = G.Origen.XMm, Arbol.Y = G.Origen.YMm;
	EXPECT_FALSE(G.ColocarObjetoDelEntorno(Arbol, 5));
}

TEST(GasolineraDelModo, PumpsCanopyTotemAndChargersByYear)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	struct Caso { int32 Ano; bool bSurtidores; int32 Cargadores; const char* Carburantes; };
	for (const Caso& C : {Caso{2001, true, 0, "Super 97 - Sin plomo 95 - Gasoleo"}, Caso{2002, false, 0, "95 - 98 - Diesel"}, Caso{2012, true, 1, nullptr},
			 Caso{2023, true, 4, nullptr}})
	{
		TArray<TWeakObjectPtr<AActor>> Piezas;
		const int32 Antes = G.Entorno.Num();
		G.MontarGasolinera(FVector(1000, 2000, 0), FRotator(0, 90, 0), 1234, C.Ano, C.bSurtidores, Piezas);
		const int32 Esperadas = (C.bSurtidores ? 2 : 0) + 2 + C.Cargadores;
		ASSERT_EQ(Piezas.Num(), Esperadas) << C.Ano;
		EXPECT_EQ(G.Entorno.Num(), Antes + Esperadas);
		int32 Cargas = 0;
		for (const TWeakObjectPtr<AActor>& P : Piezas)
		{
			const AMulvoObjetoMundo* O = static_cast<const AMulvoObjetoMundo*>(P.Get());
			if (O->Tipo == uint8(ET::TotemGasolinera) && C.Carburantes) { EXPECT_TRUE(O->Texto.Contains(C.Carburantes)) << *O->Texto; }
			if (O->Tipo == uint8(ET::MarquesinaGasolinera)) { EXPECT_TRUE(O->Texto.Contains(FString::Printf("(%d).", C.Ano))); }
			if (O->Tipo != uint8(ET::PuntoDeCarga)) continue;
			// The station turned 90 degrees: its frame's (-700, y) stands at (1000 - y, 2000 - 700).
			EXPECT_NEAR(O->GetActorLocation().X, 1000.0 - (250.0 * Cargas - 300.0), 1e-6);
			EXPECT_NEAR(O->GetActorLocation().Y, 2000.0 - 700.0, 1e-6);
			EXPECT_TRUE(O->Nombre.StartsWith("Punto de carga "));
			++Cargas;
		}
		EXPECT_EQ(Cargas, C.Cargadores);
		AMulvoPrimeraEscenaGameMode::GasolinerasDelMunicipio Estacion{0, 0, Piezas};
		G.QuitarGasolineras(Estacion);
		EXPECT_EQ(G.Entorno.Num(), Antes);
	}
}

TEST(ServiciosDelPueblo, PlacesOnceTheVillageIsDefinedAndTheDumpOnlyWithItsSwitch)
{
	const std::filesystem::path Carpeta = std::filesystem::temp_directory_path() / ("mulvo_lugares_" + std::to_string(::getpid()));
	std::filesystem::remove_all(Carpeta);
	FPaths::SetProjectSavedDir(FString(Carpeta.string() + "/"));
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.Casa);
	// The world's start set the day up: the village has its places, streets and record.
	ASSERT_FALSE(G.Negocios.empty());
	EXPECT_EQ(G.Negocios[0].Clase, 0);
	EXPECT_TRUE(G.ObrasDeCalle);
	ASSERT_TRUE(G.AldeaDelJugador);
	EXPECT_EQ(G.AldeaDelJugador->Municipio.Nombre, "El pueblo");
	EXPECT_EQ(G.MesDeLaAldea, -1);
	EXPECT_FALSE(std::filesystem::exists(Carpeta / "lugares.txt"));

	// A second build adds no container or bus stop.
	const bool bContenedor = G.ContenedorDelPueblo.IsValid(), bParada = G.ParadaDelPueblo.IsValid();
	const int32 Contenedores = Contar(G.Objetos, ET::Contenedor), Paradas = Contar(G.Objetos, ET::ParadaAutobus);
	FLineaDeOrdenes::PonerInterruptor("MulvoVolcarLugares");
	G.MontarServiciosDelPueblo();
	FLineaDeOrdenes::QuitarInterruptor("MulvoVolcarLugares");
	EXPECT_EQ(Contar(G.Objetos, ET::Contenedor), Contenedores);
	EXPECT_EQ(Contar(G.Objetos, ET::ParadaAutobus), Paradas);
	EXPECT_EQ(G.ContenedorDelPueblo.IsValid(), bContenedor);
	EXPECT_EQ(G.ParadaDelPueblo.IsValid(), bParada);
	FString Volcado;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Volcado, (Carpeta / "lugares.txt").c_str()));
	EXPECT_TRUE(Volcado.StartsWith("arranque "));

	// Without a road within 250 m of the square there is no bus stop.
	if (AActor* P = G.ParadaDelPueblo.Get())
	{
		G.Objetos.Remove(static_cast<AMulvoObjetoMundo*>(P));
		G.Entorno.Remove(static_cast<AMulvoObjetoMundo*>(P));
		P->Destroy();
	}
	EjeVia Lejos;
	Lejos.X0 = Lejos.X1 = int64(G.Casa->GetActorLocation().X * 10.0) + 900000;
	Lejos.Y0 = -1000000, Lejos.Y1 = 1000000, Lejos.SemiAncho = 4000;
	G.EjesDelPueblo = {Lejos};
	G.MontarServiciosDelPueblo();
	EXPECT_FALSE(G.ParadaDelPueblo.IsValid());
	EXPECT_EQ(std::count_if(G.Negocios.begin(), G.Negocios.end(), [](const SitioDelPueblo& S) { return S.Clase == 8; }), 0);

	// A new course takes the service objects down with the rest: their pointers read empty.
	G.EmpezarCurso(0, 3, 2);
	EXPECT_FALSE(G.ContenedorDelPueblo.IsValid());
	std::filesystem::remove_all(Carpeta);
}

// The village's access road and street works are registered with the towns' streets; the same ones
// again keep the cells, changed ones build the cells around them again.
TEST(ServiciosDelPueblo, TheVillageRoadsShapeTheGroundAndUnloadOnlyWhenChanged)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.ObrasDeCalle);
	ASSERT_TRUE(G.TramosPorCelda.count(0x9e7b10));
	const size_t Obras = G.ObrasDeCalle->Obras.size();
	const size_t Enlaces = size_t(std::count_if(G.ObrasDeCalle->Obras.begin(), G.ObrasDeCalle->Obras.end(), [](const ObraDeCalle& O) { return O.Enlace; }));
	ASSERT_GT(Obras, 0u);
	EXPECT_EQ(G.TramosPorCelda[0x9e7b10].size(), Obras - Enlaces);
	EXPECT_EQ(G.EjesPorPueblo[0x9e7b10].size(), Enlaces);
	// The village's streets are among the axes the objects of the day keep off.
	const std::vector<EjeVia> Todos = *G.EjesConTramos();
	const EjeVia Mayor = eje_de_tramo_de_calle(G.TramosPorCelda[0x9e7b10][0]);
	EXPECT_TRUE(std::any_of(Todos.begin(), Todos.end(), [&](const EjeVia& E) { return E.X0 == Mayor.X0 && E.Y0 == Mayor.Y0; }));

	// A day set-up with the same village keeps every resident cell.
	M.Pasada(M.PosicionDelPeon());
	const int32 Residentes = G.NumeroDeCeldasResidentes();
	ASSERT_GT(Residentes, 0);
	G.MontarServiciosDelPueblo();
	EXPECT_EQ(G.NumeroDeCeldasResidentes(), Residentes);
	// A moved street unloads the cells around the works.
	auto Otra = std::make_shared<PlanDeCalles>(*G.ObrasDeCalle);
	Otra->Obras[0].BX += 5000;
	G.ObrasDeCalle = Otra;
	G.RegistrarCaminosDelPueblo(std::vector<mulvo::escena::EjeVia>(G.EjesDelPueblo.begin(), G.EjesDelPueblo.end()));
	EXPECT_LT(G.NumeroDeCeldasResidentes(), Residentes);
}

TEST(ServiciosDelPueblo, TheVillageMeshRegistersItsStreetsWhenItLands)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	ASSERT_TRUE(G.AldeaDelJugador);
	const uint64 Clave = clave_de_municipio(G.AldeaDelJugador->Municipio) ^ 0xA1DEA;
	G.ActualizarAldea(M.PosicionDelPeon());
	ASSERT_TRUE(G.MunicipiosEnConstruccion.count(Clave));
	const size_t Calles = G.MunicipiosEnConstruccion[Clave].Malla->Calles.size();
	G.InstalarMunicipiosConstruidos(true);
	ASSERT_TRUE(G.EjesPorPueblo.count(Clave));
	EXPECT_EQ(G.EjesPorPueblo[Clave].size(), Calles);
	EXPECT_TRUE(G.TramosPorCelda.count(Clave));
}
