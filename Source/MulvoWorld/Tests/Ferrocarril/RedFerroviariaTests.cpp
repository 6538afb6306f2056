#include "../Escena/mundo_de_prueba.h"
#include "Ferrocarril/corredores_ferroviarios.h"
#include "Ferrocarril/red_ferroviaria.h"
#include "Hogar/MulvoPlayerController.h"
#include "Celdas/modelo_de_escena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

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

	const RedFerroviaria& red_de_inicio()
	{
		static const RedFerroviaria Red = []
		{
			const ModeloDeEscena M(652, 672, true, 0);
			CacheDeCarreteras Cache;
			return construir_red_ferroviaria(double(M.Via.X), double(M.Via.Y), Cache);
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
		const auto [Primera, Ultima] = estaciones_del_par(*A, *B, Red.Marcadas.count(L.Id) ? -100000.0 : 40000.0);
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
	EXPECT_EQ(construir_red_ferroviaria(double(M.Via.X), double(M.Via.Y), Cache), red_de_inicio());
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
	EXPECT_FALSE(GM.LineasDeTransporte.empty()) << "laid on the world's first streaming pass";
	EXPECT_TRUE(GM.IrAEstacion(0, 0));
	ASSERT_FALSE(GM.LineasDeTransporte.empty());
	// Laid around the village's bus stop once it stands.
	ASSERT_TRUE(GM.ParadaDelPueblo.IsValid());
	const FMulvoGlobalCoord Parada = FMulvoGlobalCoord::DesdeVectorLocal(GM.ParadaDelPueblo->GetActorLocation(), GM.Origen);
	CacheDeCarreteras Cache;
	const RedFerroviaria Red = construir_red_ferroviaria(double(Parada.XMm), double(Parada.YMm), Cache);
	ASSERT_EQ(GM.LineasDeTransporte.size(), Red.Lineas.size());
	for (size_t I = 0; I < GM.LineasDeTransporte.size(); ++I) EXPECT_EQ(sin_servicio(GM.LineasDeTransporte[I]), Red.Lineas[I]) << I;
	EXPECT_FALSE(GM.IrAEstacion(1000, 0));
	EXPECT_TRUE(GM.TramosPorCelda.count(ClaveDeCorredores));
	// The new corridors rebuild the cells around the player; once they are back, a second
	// identical pass unloads nothing.
	W.Pasada(W.PosicionDelPeon());
	const int32 Residentes = GM.NumeroDeCeldasResidentes();
	ASSERT_GT(Residentes, 0);
	GM.CorredoresFerroviarios();
	EXPECT_EQ(GM.NumeroDeCeldasResidentes(), Residentes);
	const size_t Lineas = GM.LineasDeTransporte.size();
	GM.MontarRedFerroviaria();
	EXPECT_EQ(GM.LineasDeTransporte.size(), Lineas) << "built once";

	const LineaDeTransporte& L = GM.LineasDeTransporte.front();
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

	// The lines' service is planned up to this year with the network, and only grows.
	EXPECT_EQ(GM.AnoDeLasLineas, GM.Dia / 365);
	// The list lays the district's road lines beside the railway first.
	const TArray<FString> Textos = GM.Lineas();
	EXPECT_EQ(Textos.Num(), int32(GM.LineasDeTransporte.size()));
	GM.ActualizarLineasDelAno(3);
	GM.ActualizarLineasDelAno(2);
	EXPECT_EQ(GM.AnoDeLasLineas, 3);
	const auto Corre = std::find_if(GM.LineasDeTransporte.begin(), GM.LineasDeTransporte.end(), [](const LineaDeTransporte& X) { return X.en_servicio != 0; });
	ASSERT_NE(Corre, GM.LineasDeTransporte.end());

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
	for (const LineaDeTransporte& X : GM.LineasDeTransporte)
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
	GM.Conduccion.PosicionInicial = 2500.0;
	GM.AvanzarExamenDeMaquinista(false);
	ASSERT_EQ(E->Servicios.size(), 1u);
	const LineaDeTransporte& L = GM.LineasDeTransporte[0];
	EXPECT_EQ(E->Servicios[0].Trayecto, L.NombreDeDestino + " a " + L.NombreDeOrigen);
	EXPECT_EQ(E->Servicios[0].Tren, "tren");
	EXPECT_DOUBLE_EQ(E->Servicios[0].Kilometros, 10.0);
	GM.Conduccion.Linea = -1;
	GM.AvanzarExamenDeMaquinista(true);
	EXPECT_EQ(E->Servicios.size(), 1u) << "nothing when no line is driven";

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
