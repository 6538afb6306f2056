#include "../Escena/mundo_de_prueba.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Hogar/MulvoPlayerController.h"
#include "Celdas/modelo_de_escena.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// The network around the start village, built once for the tests of this file.
	// A line as the network lays it, without the figures its yearly service adds.
	LineaDeTransporte sin_servicio(LineaDeTransporte L)
	{
		const LineaDeTransporte Nueva;
		L.anos_con_demanda = Nueva.anos_con_demanda;
		L.en_servicio = Nueva.en_servicio;
		L.servicios = Nueva.servicios;
		L.anos_viable = Nueva.anos_viable;
		L.anos_no_viable = Nueva.anos_no_viable;
		L.ano_de_inicio = Nueva.ano_de_inicio;
		L.viajeros = Nueva.viajeros;
		L.ingresos = Nueva.ingresos;
		L.costes = Nueva.costes;
		return L;
	}

	// The network's tracers over the region with a built radius of 100 m per unit of the town's nominal one.
	const TrazadoDeLaRed& trazado_de_prueba()
	{
		static const TrazadoDeLaRed T = trazado_de_la_region([](const Municipio& M) { return M.Radio * 100000; });
		return T;
	}

	const RedFerroviaria& red_de_inicio()
	{
		static const RedFerroviaria Red = []
		{
			const ModeloDeEscena M(652, 672, true, 0);
			CacheDeCarreteras Cache;
			return construir_red_ferroviaria(double(M.Via.X), double(M.Via.Y), Cache, trazado_de_prueba());
		}();
		return Red;
	}

	double distancia(const PuntoDeEje& P, PuntoPlano Q) { return std::hypot(P.X - Q.X, P.Y - Q.Y); }
}

TEST(RedFerroviaria, TheLinesAroundTheStartVillage)
{
	const RedFerroviaria& Red = red_de_inicio();
	ASSERT_FALSE(Red.Lineas.empty());
	for (const LineaDeTransporte& L : Red.Lineas)
	{
		SCOPED_TRACE(L.NombreDeOrigen + " - " + L.NombreDeDestino);
		ASSERT_EQ(L.Tipo, 1);
		const EjeFerroviario& E = Red.Ejes.at(L.Id);
		const DisposicionDeVia& D = Red.Disposiciones.at(L.Id);
		const InfraestructuraDeLinea& I = Red.Infraestructuras.at(L.Id);
		ASSERT_TRUE(E.Usable());
		const Municipio* A = municipio_por_nombre(Red.Municipios, L.NombreDeOrigen);
		const Municipio* B = municipio_por_nombre(Red.Municipios, L.NombreDeDestino);
		ASSERT_TRUE(A && B);
		const auto [Primera, Ultima] = estaciones_del_par(*A, *B, Red.Marcadas.count(L.Id) ? -100000.0 : 40000.0, trazado_de_prueba());
		EXPECT_LT(distancia(E.Puntos.back(), Ultima), 1000.0);
		if (D.LineaCompartida != 0)
		{
			// A branch starts where its parent starts, and shares its track up to the junction.
			const EjeFerroviario& Padre = Red.Ejes.at(D.LineaCompartida);
			EXPECT_EQ(E.Puntos.front(), Padre.Puntos.front());
			EXPECT_EQ(I.Puntos.front().Tipo, Bifurcacion);
			EXPECT_DOUBLE_EQ(I.Puntos.front().S, D.TramoCompartido);
			EXPECT_EQ(I.Desfase, -D.TramoCompartido);
		}
		else
		{
			EXPECT_LT(distancia(E.Puntos.front(), Primera), 1000.0);
			EXPECT_EQ(I.Puntos.front(), (PuntoDeLinea{Estacion, 0.0, L.NombreDeOrigen}));
		}
		EXPECT_EQ(I.Puntos.back(), (PuntoDeLinea{Estacion, E.Longitud(), L.NombreDeDestino}));
		EXPECT_EQ(L.Trazado.size(), E.Puntos.size());
		EXPECT_DOUBLE_EQ(L.LongitudKm, E.Longitud() * 0.001);
		for (size_t K = 1; K < E.Puntos.size(); ++K) ASSERT_GT(E.Puntos[K].S, E.Puntos[K - 1].S);
		for (size_t K = 1; K < L.Paradas.size(); ++K) EXPECT_LE(L.Paradas[K - 1], L.Paradas[K]);
		EXPECT_EQ(I.Nombre.substr(0, 6), "Linea ");
		EXPECT_EQ(D.Vias == 2, D.Entrevia > 0.0);
	}
}

TEST(RedFerroviaria, TwoBuildsAreEqual)
{
	const ModeloDeEscena M(652, 672, true, 0);
	CacheDeCarreteras Cache;
	EXPECT_EQ(construir_red_ferroviaria(double(M.Via.X), double(M.Via.Y), Cache, trazado_de_prueba()), red_de_inicio());
}

TEST(RedFerroviaria, StopsStandThirtyMetresBeyondTheBuiltEdge)
{
	// A town at (10, 10) km built out to 300 m; its nominal radius plays no part.
	struct Caso { double Hacia; int64_t Nominal; double Esperado; };
	for (const Caso C : {Caso{2000000.0, 3, 330000.0}, {2000000.0, 40, 330000.0}, {10000.0, 3, 10000.0}, {330000.0, 3, 330000.0}})
	{
		Municipio M;
		M.NodoX = 10, M.NodoY = 10;
		M.Radio = C.Nominal;
		TrazadoDeLaRed T;
		T.RadioConstruido = [](const Municipio&) { return int64_t(300000); };
		const PuntoPlano P = T.PuntoDeParada(M, 10.0e6 + C.Hacia * 0.6, 10.0e6 + C.Hacia * 0.8);
		EXPECT_NEAR(std::hypot(P.X - 10.0e6, P.Y - 10.0e6), C.Esperado, 1e-6) << C.Hacia << " " << C.Nominal;
		EXPECT_NEAR(std::atan2(P.Y - 10.0e6, P.X - 10.0e6), std::atan2(0.8, 0.6), 1e-9);
	}
	// A town with nothing built yet: 30 m from its centre; a target on the centre is the centre.
	Municipio M;
	EXPECT_NEAR(parada_del_municipio(M, 0, 5.0e6, 0.0).X, 30000.0, 1e-9);
	EXPECT_EQ(parada_del_municipio(M, 300000, 0.0, 0.0), (PuntoPlano{0.0, 0.0}));
}

TEST(RedFerroviaria, ABranchLeavesAnOlderLineOfItsTownAtItsJunction)
{
	// Lines of the ordinary state (not slow, not marked), all leaving "Villa".
	std::vector<uint64_t> Ids;
	for (uint64_t Id = 1; Ids.size() < 2; ++Id)
		if (!linea_de_via_lenta(Id)) Ids.push_back(Id);
	const auto linea = [](uint64_t Id, int32_t Apertura) {
		LineaDeTransporte L;
		L.Id = Id, L.Tipo = 1, L.Apertura = Apertura, L.NombreDeOrigen = "Villa";
		return L;
	};
	struct Caso { double Grados; double PadreKm; int32_t AperturaPadre; bool Ramal; double Empalme; };
	for (const Caso C : {Caso{40.0, 30.0, 0, true, 3500.0}, {-40.0, 12.0, 0, true, 3500.0}, {40.0, 9.0, 0, true, 3000.0},
		     {50.0, 30.0, 0, false, 0.0}, {40.0, 8.9, 0, false, 0.0}, {40.0, 30.0, 1, false, 0.0}, {320.0, 30.0, 0, true, 3500.0}})
	{
		SCOPED_TRACE(testing::Message() << C.Grados << " deg, parent " << C.PadreKm << " km");
		RedFerroviaria Red;
		LineaDeTransporte Padre = linea(Ids[0], C.AperturaPadre);
		Padre.Trazado = {{0.0, 0.0}, {C.PadreKm * 1e6, 0.0}};
		Red.Ejes[Padre.Id] = recta(C.PadreKm * 1000.0, 500.0);
		Red.Disposiciones[Padre.Id].Vias = 2;
		Red.Disposiciones[Padre.Id].Entrevia = 3800.0;
		Red.Lineas.push_back(Padre);

		double Empalme = -1.0, Lado = -1.0;
		int32_t Frescas = 0;
		TrazadoDeLaRed T;
		T.TrazarRamal = [&](const EjeFerroviario&, double U, PuntoXY, uint8_t, bool, double D, DesvioEnVia& Desvio) {
			Empalme = U, Lado = D;
			Desvio.S = U;
			return recta(20000.0, 1000.0);
		};
		T.TrazarVia = [&](PuntoXY, PuntoXY, uint8_t, double, double, bool) {
			++Frescas;
			return recta(18000.0, 1000.0);
		};
		LineaDeTransporte Nueva = linea(Ids[1], 0);
		const double R = C.Grados * std::numbers::pi / 180.0;
		TrazarLineaFerroviaria(Red, Nueva, {0.0, 0.0}, {20.0e6 * std::cos(R), 20.0e6 * std::sin(R)}, 1.0, 40000.0, true, 2, 2, T);
		const DisposicionDeVia& D = Red.Disposiciones.at(Nueva.Id);
		const DisposicionDeVia& DP = Red.Disposiciones.at(Padre.Id);
		EXPECT_EQ(Frescas, C.Ramal ? 0 : 1);
		EXPECT_EQ(D.LineaCompartida, C.Ramal ? Padre.Id : 0u);
		EXPECT_EQ(DP.Desvios.size(), C.Ramal ? 1u : 0u);
		if (!C.Ramal) continue;
		EXPECT_DOUBLE_EQ(Empalme, C.Empalme);
		EXPECT_DOUBLE_EQ(Lado, 1900.0) << "on the parent's near track";
		EXPECT_DOUBLE_EQ(D.TramoCompartido, C.Empalme);
		EXPECT_EQ(D.Bifurcacion, "Bif. Villa");
		EXPECT_EQ(DP.Bifurcaciones, (std::vector<PuntoDeLinea>{{Bifurcacion, C.Empalme, "Bif. Villa"}}));
		EXPECT_DOUBLE_EQ(Nueva.LongitudKm, 20.0);
	}
	// The junction a third of the way, at most 3.5 km in.
	for (const auto& [Largo, Empalme] : {std::pair{6000.0, 2000.0}, {30000.0, 3500.0}, {10500.0, 3500.0}, {9000.0, 3000.0}})
		EXPECT_DOUBLE_EQ(empalme_de_ramal(Largo), Empalme) << Largo;
}

TEST(RedFerroviaria, HighSpeedTrackSpacingByOpeningYear)
{
	uint64_t Id = 1;
	while (linea_de_via_lenta(Id)) ++Id;
	for (const auto& [Apertura, Existente, Entrevia] : {std::tuple{7, 0, 4700.0}, {3, 0, 4300.0}, {4, 0, 4700.0}, {7, 1, 4300.0}})
	{
		RedFerroviaria Red;
		Red.Marcadas.insert(Id);
		LineaDeTransporte L;
		L.Id = Id, L.Tipo = 1, L.Apertura = Apertura, L.tren_abierto = uint8_t(Existente);
		TrazadoDeLaRed T;
		T.TrazarVia = [](PuntoXY, PuntoXY, uint8_t, double, double, bool) { return recta(1000.0); };
		TrazarLineaFerroviaria(Red, L, {0.0, 0.0}, {1.0e6, 0.0}, -1.0, 100000.0, true, 3, 3, T);
		EXPECT_EQ(Red.Disposiciones.at(Id).Vias, 2);
		EXPECT_DOUBLE_EQ(Red.Disposiciones.at(Id).Entrevia, Entrevia) << 1996 + Apertura << " " << Existente;
	}
}

TEST(RedFerroviaria, StopCandidatesAlongTheAxis)
{
	const EjeFerroviario Eje = recta(10000.0, 500.0);
	struct Caso { double Km; double Lejos; bool Parada; };
	for (const Caso C : {Caso{5.0, 1400000.0, true}, {0.5, 0.0, false}, {9.5, 0.0, false}, {5.0, 1500000.0, false}, {0.8, -10.0, false}, {1.0, -10.0, true}})
	{
		std::vector<std::pair<double, std::string>> Candidatas;
		AnadirParadaCandidata(Candidatas, Eje, C.Km * 1e6, C.Lejos, "Villa");
		EXPECT_EQ(Candidatas.size(), C.Parada ? 1u : 0u) << C.Km << " km, " << C.Lejos << " mm off";
	}
	// Same share: by name; the list stays ordered as places are offered.
	std::vector<std::pair<double, std::string>> Candidatas;
	for (const auto& [Km, Nombre] : {std::pair{7.0, "Zarza"}, {5.0, "Olmo"}, {5.0, "Aliso"}, {3.0, "Tejo"}})
		AnadirParadaCandidata(Candidatas, Eje, Km * 1e6, 200000.0, Nombre);
	std::vector<std::string> Nombres;
	for (const auto& [F, N] : Candidatas) Nombres.push_back(N);
	EXPECT_EQ(Nombres, (std::vector<std::string>{"Tejo", "Aliso", "Olmo", "Zarza"}));
	EXPECT_DOUBLE_EQ(Candidatas[1].first, 0.5);
	// The nearest chainage on an axis too short to have one.
	double Distancia = 0.0;
	EXPECT_EQ(kilometro_mas_cercano(EjeFerroviario{}, 1.0, 2.0, Distancia), 0.0);
	EXPECT_EQ(Distancia, std::numeric_limits<double>::max());
	EXPECT_NEAR(kilometro_mas_cercano(Eje, 2.5e6, 300.0, Distancia), 2500.0, 1e-9);
	EXPECT_NEAR(Distancia, 300.0, 1e-9);
}

TEST(RedFerroviaria, RailLinksAndSlowLines)
{
	int Lentas = 0;
	for (uint64_t Id = 0; Id < 7000; ++Id) Lentas += linea_de_via_lenta(Id);
	EXPECT_NEAR(Lentas, 1000, 100);
	// Links only join settlements ranked above 1, east, north and along the two diagonals.
	for (const Municipio& M : red_de_inicio().Municipios)
		if (M.Clase <= 1)
		{
			EXPECT_FALSE(ferrocarril_entre_zonas(M.ZonaX, M.ZonaY, M.ZonaX + 1, M.ZonaY).has_value());
		}
}

TEST(RedFerroviariaDelModo, BuiltOnFirstNeedAndQueried)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
	EXPECT_FALSE(GM.LineasDeTransporte().empty()) << "laid on the world's first streaming pass";
	EXPECT_TRUE(GM.IrAEstacion(0, 0));
	ASSERT_FALSE(GM.LineasDeTransporte().empty());
	// Laid around the village's bus stop once it stands.
	ASSERT_TRUE(GM.ParadaDelPueblo.IsValid());
	const FMulvoGlobalCoord Parada = FMulvoGlobalCoord::DesdeVectorLocal(GM.ParadaDelPueblo->GetActorLocation(), GM.Origen);
	CacheDeCarreteras Cache;
	// The same network as the towns' built radius places its stations.
	const RedFerroviaria Red = construir_red_ferroviaria(double(Parada.XMm), double(Parada.YMm), Cache,
		trazado_de_la_region([&GM](const Municipio& M) { return GM.RadioConstruidoDe(M); }));
	ASSERT_EQ(GM.LineasDeTransporte().size(), Red.Lineas.size());
	for (size_t I = 0; I < GM.LineasDeTransporte().size(); ++I) EXPECT_EQ(sin_servicio(GM.LineasDeTransporte()[I]), Red.Lineas[I]) << I;
	EXPECT_FALSE(GM.IrAEstacion(1000, 0));
	EXPECT_TRUE(GM.TramosPorCelda.count(ClaveDeCorredores));
	// The new corridors rebuild the cells around the player; once they are back, a second
	// identical pass unloads nothing.
	W.Pasada(W.PosicionDelPeon());
	const int32 Residentes = GM.NumeroDeCeldasResidentes();
	ASSERT_GT(Residentes, 0);
	// A build held ahead for the next origin stays good while the corridors do not change, and is
	// marked stale once they do.
	GM.CeldasPreparadas.Add(1, ConstruccionDeCelda{});
	GM.CorredoresFerroviarios();
	EXPECT_EQ(GM.NumeroDeCeldasResidentes(), Residentes);
	EXPECT_EQ(GM.CeldasPreparadas[1].Estado, 0);
	ASSERT_FALSE(GM.TramosReservados.empty());
	GM.TramosReservados.pop_back();
	GM.CorredoresFerroviarios();
	EXPECT_EQ(GM.CeldasPreparadas[1].Estado, -1);
	EXPECT_EQ(GM.TramosPorCelda.at(ClaveDeCorredores), tramos_de_corredores(GM.TramosReservados)) << "the list is laid again whole";
	for (const auto& [K, B] : GM.CeldasEnConstruccion) EXPECT_EQ(B.Estado, -1);
	GM.CeldasPreparadas.Empty();
	const size_t Lineas = GM.LineasDeTransporte().size();
	GM.MontarRedFerroviaria();
	EXPECT_EQ(GM.LineasDeTransporte().size(), Lineas) << "built once";

	const LineaDeTransporte& L = GM.LineasDeTransporte().front();
	const EjeFerroviario& E = *GM.EjeDeLinea(L);
	const PuntoDeEje P = E.PuntoEn(E.Longitud() / 2);
	EXPECT_NEAR(GM.KilometroDeLinea(L, P.X, P.Y), E.Longitud() / 2, 1e-6);
	double Pendiente = 1.0;
	EXPECT_NEAR(GM.AlturaDeVia(L, E.Puntos.front().X, E.Puntos.front().Y, &Pendiente), (E.Puntos.front().Z - double(GM.Origen.ZMm)) * 0.1, 1e-2);
	EXPECT_LT(std::abs(Pendiente), 0.05);
	const DisposicionDeVia& D = *GM.DisposicionDeLinea(L);
	double X = 0, Y = 0;
	GM.PuntoDeVia(X, Y, L, P.X, P.Y, true);
	EXPECT_NEAR(std::hypot(X - P.X, Y - P.Y), D.Vias >= 2 ? D.Entrevia / 2 : 0.0, 1.0);
	// Given the point's chainage already worked out, the same track point, bit for bit, on the axis and off it.
	for (const auto& [Dx, Dy] : {std::pair{0.0, 0.0}, std::pair{12345.6, -7890.1}, std::pair{-250000.0, 90000.0}})
		for (const bool bSentido : {true, false})
		{
			double Xa = 0, Ya = 0, Xb = 0, Yb = 0;
			const double Km = GM.KilometroDeLinea(L, P.X + Dx, P.Y + Dy);
			GM.PuntoDeVia(Xa, Ya, L, P.X + Dx, P.Y + Dy, bSentido);
			GM.PuntoDeVia(Xb, Yb, L, P.X + Dx, P.Y + Dy, bSentido, &Km);
			EXPECT_EQ(Xa, Xb) << Dx;
			EXPECT_EQ(Ya, Yb) << Dx;
		}

	// The lines' service is planned up to this year with the network, and only grows.
	EXPECT_EQ(GM.AnoDeLasLineas, GM.Dia / 365);
	// The list lays the district's road lines beside the railway first.
	const TArray<FString> Textos = GM.Lineas();
	EXPECT_EQ(Textos.Num(), int32(GM.LineasDeTransporte().size()));
	GM.ActualizarLineasDelAno(3);
	GM.ActualizarLineasDelAno(2);
	EXPECT_EQ(GM.AnoDeLasLineas, 3);
	const auto Corre = std::find_if(GM.LineasDeTransporte().begin(), GM.LineasDeTransporte().end(), [](const LineaDeTransporte& X) { return X.en_servicio != 0; });
	ASSERT_NE(Corre, GM.LineasDeTransporte().end());

	// Each departure's train: the same departure the same train and key, the way back another key.
	const HorarioDeLinea H = horario_de_linea(*Corre);
	ASSERT_FALSE(H.ida.empty());
	std::vector<VehiculoDeLinea> V = vehiculos_de_linea_en(*Corre, H.ida[0] + 1.0, false);
	ASSERT_FALSE(V.empty());
	V[0].sentido = 1;
	uint64 Clave = 0, Otra = 0, Vuelta = 0;
	const FormacionDeTren F = GM.FormarTrenDelServicio(*Corre, V[0], Clave);
	ASSERT_NE(F.material, nullptr);
	EXPECT_EQ(F.ano, GM.AnoActual());
	EXPECT_EQ(GM.FormarTrenDelServicio(*Corre, V[0], Otra).numero, F.numero);
	EXPECT_EQ(Otra, Clave);
	V[0].sentido = 0;
	GM.FormarTrenDelServicio(*Corre, V[0], Vuelta);
	EXPECT_NE(Vuelta, Clave);
	for (const LineaDeTransporte& X : GM.LineasDeTransporte())
	{
		const uint8 Estado = GM.EstadoDeLinea(X);
		EXPECT_EQ(GM.EstadoDeLineaDelAno(X, 1920).electrificada, 0) << X.Id;
		EXPECT_EQ(GM.EstadoDeLineaDelAno(X, 2000).estado, Estado);
		if (Estado == 1)
		{
			EXPECT_EQ(GM.EstadoDeLineaDelAno(X, X.Apertura + 1996).electrificada, 1) << X.Id;
		}
	}

	LineaDeTransporte Coche;
	Coche.Trazado = {{0, 0}};
	EXPECT_DOUBLE_EQ(GM.KilometroDeLinea(Coche, 3000.0, 4000.0), 5.0);
	EXPECT_EQ(GM.EjeDeLinea(Coche), nullptr);
	GM.PuntoDeVia(X, Y, Coche, 7.0, 8.0, false);
	EXPECT_EQ(X, 7.0);
}

TEST(EscuelaDelModo, TheExamAndTheInstructorThroughTheGameMode)
{
	MundoDePrueba W;
	AMulvoPrimeraEscenaGameMode& GM = *W.Modo;
	EstadoDeMaquinista* E = GM.EstadoDeMaquinista();
	ASSERT_NE(E, nullptr);
	GM.ExamenDeMaquinista({FString("ESTUDIADO")});
	EXPECT_TRUE(E->TeoricoAprobado);
	EXPECT_EQ(E->Titulos, 1);

	// A service ends on a line: its log entry, in the direction driven.
	GM.MontarRedFerroviaria();
	GM.Conduccion.Linea = 0;
	GM.Conduccion.Ida = 0;
	GM.Conduccion.Posicion = 12500.0;
	GM.Conduccion.InicioDeConduccion.Posicion = 2500.0;
	GM.AvanzarExamenDeMaquinista(false);
	ASSERT_EQ(E->Libro.size(), 1u);
	const LineaDeTransporte& L = GM.LineasDeTransporte()[0];
	EXPECT_EQ(E->Libro[0].Trayecto, L.NombreDeDestino + " a " + L.NombreDeOrigen);
	EXPECT_EQ(E->Libro[0].Tren, "tren");
	EXPECT_DOUBLE_EQ(E->Libro[0].Kilometros, 10.0);
	GM.Conduccion.Linea = -1;
	GM.AvanzarExamenDeMaquinista(true);
	EXPECT_EQ(E->Libro.size(), 1u) << "nothing when no line is driven";

	EXPECT_TRUE(GM.AyudaConElASFA());
	GM.Conduccion.VelocidadMaxima = 10.0;
	GM.Conduccion.Velocidad = 20.0;
	GM.ConsejoDelInstructor(0.1f, 0.0, false);
	EXPECT_EQ(GM.Instructor.UltimoConsejo, 4);
	// Silent once the line title is held.
	E->Titulos = 7;
	GM.Instructor = {};
	GM.ConsejoDelInstructor(0.1f, 0.0, false);
	EXPECT_EQ(GM.Instructor.UltimoConsejo, 0);
	E->Ejercicios |= 1u << 5;
	EXPECT_FALSE(GM.AyudaConElASFA()) << "the ASFA exercise passed";
}
