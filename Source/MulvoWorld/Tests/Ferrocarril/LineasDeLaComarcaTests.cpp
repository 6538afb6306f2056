#include "Calendario/reloj.h"
#include "Ferrocarril/indicadores_de_cabina.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Ferrocarril/material_rodante.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	Municipio pueblo(int64_t NodoX, int64_t NodoY, int64_t Clase, int64_t Radio, const char* Nombre)
	{
		Municipio M;
		M.ZonaX = NodoX / 32, M.ZonaY = NodoY / 32;
		M.NodoX = NodoX, M.NodoY = NodoY;
		M.Clase = Clase;
		M.Radio = Radio;
		M.Nombre = Nombre;
		return M;
	}

	// The built radius of these towns: 100 m per unit of their nominal radius, as they were laid.
	int64_t radio_de_prueba(const Municipio& M) { return M.Radio * 100000; }
}

TEST(LineasDeLaComarca, TripMinutesAndMeanSpeed)
{
	struct Caso { uint8_t Tipo; double Km; int32_t Paradas; int32_t Minutos; double CmPorSegundo; };
	for (const Caso C : {Caso{0, 20.0, 4, 29, 1149.4}, {0, 0.5, 0, 5, 166.7}, {0, 1.2, 2, 7, 285.7}})
	{
		LineaDeTransporte L;
		L.Tipo = C.Tipo;
		L.LongitudKm = C.Km;
		L.Paradas.assign(size_t(C.Paradas), 0.5);
		EXPECT_EQ(L.MinutosDeViaje(), C.Minutos) << C.Km;
		EXPECT_NEAR(velocidad_media_de_linea(L), C.CmPorSegundo, 0.05) << C.Km;
	}
	for (const auto& [Estado, Limite] : {std::pair{1, 97.22}, {2, 25.0}, {0, 44.44}})
		EXPECT_NEAR(limite_de_velocidad_de_linea(uint8_t(Estado)), Limite, 0.005);
	// The railway's year is the calendar year of the game month.
	for (const auto& [Dia, Ano] : {std::pair{0, 1996}, {160, 1996}, {182, 1996}, {183, 1997}, {-5, 1996}, {547, 1997}, {548, 1998}})
		EXPECT_EQ(ano_del_mes(mes_de_la_partida(Dia)), Ano) << Dia;
}

TEST(LineasDeLaComarca, TheVillageCoachGoesOutAlongTheStreetToTheNearTown)
{
	// The stop at (10, 10) km facing east; the town 8 km north.
	const ParadaDeLaComarca P{{10.0e6, 10.0e6}, {1.0, 0.0}, {0.0, 1.0}};
	const Municipio Cerca = pueblo(10, 18, 1, 5, "Villacerca");
	const std::optional<LineaDeTransporte> L = linea_del_pueblo(P, "Aldea", Cerca, {}, radio_de_prueba);
	ASSERT_TRUE(L);
	EXPECT_EQ(L->Id, clave_de_municipio(Cerca) ^ 0x9e3u);
	EXPECT_EQ(L->NombreDeOrigen, "Aldea");
	EXPECT_EQ(L->NombreDeDestino, "Villacerca");
	EXPECT_TRUE(L->DelPueblo && L->en_servicio && L->servicios == 1 && L->Tipo == 0);
	ASSERT_EQ(L->Trazado.size(), 3u);
	EXPECT_EQ(L->Trazado[0], (PuntoPlano{10.0055e6, 10.0e6}));
	EXPECT_EQ(L->Trazado[1], (PuntoPlano{10.0055e6, 10.05e6})) << "toward the town's side";
	// The town's stop: its extent plus 30 m short of the centre, toward the last point.
	EXPECT_NEAR(L->Trazado[2].Y, 18.0e6 - 530000.0, 1.0);
	// Its built radius places it, not the record's nominal one: a town with nothing built has it 30 m out.
	const auto NadaConstruido = [](const Municipio&) { return int64_t(0); };
	EXPECT_NEAR(linea_del_pueblo(P, "Aldea", Cerca, {}, NadaConstruido)->Trazado[2].Y, 18.0e6 - 30000.0, 1.0);
	EXPECT_NEAR(L->LongitudKm, longitud_en_km(L->Trazado), 1e-12);

	// A link that ends at the town's centre takes the route along it; the town south flips the side.
	const TramoDeCarretera Enlace{11, 0, 10, 18, 2, 60};
	const Municipio Sur = pueblo(10, 2, 1, 5, "Villasur");
	const std::optional<LineaDeTransporte> Con = linea_del_pueblo(P, "Aldea", Cerca, {Enlace, TramoDeCarretera{30, 30, 40, 40, 2, 60}}, radio_de_prueba);
	ASSERT_TRUE(Con);
	ASSERT_EQ(Con->Trazado.size(), 4u);
	EXPECT_LT(std::abs(Con->Trazado[2].X - 10.0055e6), 1.0e6);
	EXPECT_LT(linea_del_pueblo(P, "Aldea", Sur, {}, radio_de_prueba)->Trazado[1].Y, 10.0e6);

	// 15 km or more: no village coach.
	EXPECT_FALSE(linea_del_pueblo(P, "Aldea", pueblo(25, 10, 1, 5, "Lejos"), {}, radio_de_prueba));
	EXPECT_TRUE(linea_del_pueblo(P, "Aldea", pueblo(24, 10, 1, 5, "Justo"), {}, radio_de_prueba));
}

TEST(LineasDeLaComarca, CoachesFollowTheLinksAndTownsGetUrbanLoops)
{
	const std::vector<Municipio> Ms = {pueblo(40, 40, 2, 12, "Mayor"), pueblo(70, 40, 1, 4, "Menor"), pueblo(40, 80, 3, 30, "Ciudad")};
	LineasDeLaComarca S;
	// Mayor's centre starts a link to Menor and one to a place that is not listed.
	lineas_entre_municipios(S, Ms, [](int64_t ZX, int64_t ZY) {
		std::vector<TramoDeCarretera> T;
		if (ZX == 1 && ZY == 1) T = {{40, 40, 70, 40, 2, 60}, {40, 40, 99, 99, 2, 60}, {70, 40, 40, 40, 2, 60}};
		return T;
	}, radio_de_prueba);
	ASSERT_EQ(S.Lineas.size(), 1u);
	const LineaDeTransporte& C = S.Lineas[0];
	EXPECT_EQ(C.Id, clave_de_municipio(Ms[0]) ^ (clave_de_municipio(Ms[1]) * 3u));
	EXPECT_EQ(C.NombreDeOrigen + "-" + C.NombreDeDestino, "Mayor-Menor");
	EXPECT_NEAR(C.LongitudKm, 30.0 - 1.23 - 0.43, 1e-9);
	EXPECT_EQ(S.Extremos[0], std::make_pair(clave_de_municipio(Ms[0]), clave_de_municipio(Ms[1])));

	LineasDeLaComarca U;
	lineas_urbanas(U, Ms);
	ASSERT_EQ(U.Lineas.size(), 2u) << "towns ranking above 1";
	// Half sides: max(2, floor(1.2 km / 200 m)) = 6 and floor(3 km / 200 m) = 15, in 100 m.
	for (const auto& [I, Medio] : {std::pair{0, 600000.0}, {1, 1500000.0}})
	{
		const LineaDeTransporte& L = U.Lineas[size_t(I)];
		EXPECT_EQ(L.Tipo, 2);
		EXPECT_EQ(L.urbana, 1);
		EXPECT_EQ(L.NombreDeOrigen, L.NombreDeDestino);
		ASSERT_EQ(L.Trazado.size(), 5u);
		EXPECT_EQ(L.Trazado.front(), L.Trazado.back());
		EXPECT_DOUBLE_EQ(L.Trazado[2].X - L.Trazado[0].X, 2 * Medio);
		EXPECT_NEAR(L.LongitudKm, 8 * Medio * 1e-6, 1e-9);
	}
	LineasDeLaComarca Chico;
	lineas_urbanas(Chico, {pueblo(0, 0, 2, 1, "Chico")});
	EXPECT_DOUBLE_EQ(Chico.Lineas[0].Trazado[1].X - Chico.Lineas[0].Trazado[0].X, 400000.0) << "at least 200 m each way";
}

TEST(LineasDeLaComarca, ReachArrivalAndNextDeparture)
{
	struct Caso { uint8_t Tipo; double Metros; bool Sube; };
	for (const Caso C : {Caso{0, 19.0, true}, {0, 21.0, false}, {0, 20.0, false}, {2, 19.9, true}, {1, 59.0, true}, {1, 60.0, false}, {1, 21.0, true}})
		EXPECT_EQ(al_alcance_para_subir(C.Tipo, C.Metros * 600.0, C.Metros * 800.0), C.Sube) << int(C.Tipo) << " " << C.Metros;
	EXPECT_EQ(hora_de_llegada(23 * 60 + 50, 25), "00:15");
	EXPECT_EQ(hora_de_llegada(7 * 60 + 45, 6), "07:51");
	EXPECT_EQ(proxima_salida({465, 600, 900}, 599.6), 600);
	EXPECT_EQ(proxima_salida({465, 600, 900}, 600.6), 900);
	EXPECT_FALSE(proxima_salida({465}, 1000.0));
}

TEST(LineasDeLaComarca, SheetLabelsAndFrequencies)
{
	LineaDeTransporte L;
	L.NombreDeOrigen = "Norte";
	L.NombreDeDestino = "Sur";
	struct Caso { uint8_t Tipo, Urbana; int32_t Servicios; const char* Rotulo; const char* Frecuencia; };
	for (const Caso C : {Caso{2, 1, 45, "Urbano Norte", "urbano cada 22 min"}, {2, 1, 0, "Urbano Norte", "urbano cada 990 min"},
		     {1, 0, 1, "Tren Norte - Sur", "1 tren al dia"}, {1, 0, 7, "Tren Norte - Sur", "7 trenes al dia"}, {0, 0, 1, "Linea Norte - Sur", "1 coche al dia"},
		     {0, 0, 3, "Linea Norte - Sur", "3 coches al dia"}})
	{
		L.Tipo = C.Tipo;
		L.urbana = C.Urbana;
		L.servicios = C.Servicios;
		EXPECT_EQ(rotulo_de_linea(L), C.Rotulo);
		EXPECT_EQ(frecuencia_de_linea(L), C.Frecuencia);
	}
	L.Tipo = 0, L.urbana = 0, L.NombreDeDestino.clear();
	EXPECT_EQ(rotulo_de_linea(L), "Linea Norte");
}

TEST(IndicadoresDeCabina, ReadingsFromTheTrainAndItsState)
{
	DinamicaDeTren T;
	T.Potencia = 3.0e6;
	T.FuerzaMaxima = 250000.0;
	T.VelocidadMaxima = 40.0;
	T.DeceleracionDeServicio = 1.0;
	T.DeceleracionPlena = 1.2;
	struct Caso { double V, Fuerza, Freno; bool Urgencia; double Traccion, Tuberia, Cilindros, Deposito; };
	for (const Caso C : {
		     // Standing: the force available is min(2 x power, the maximum) = 250 kN.
		     Caso{0.0, 125000.0, 0.0, false, 50.0, 5.0, 0.0, 9.0},
		     // At 20 m/s: 150 kN available; the brake at its service level empties the pipe to 3.5 bar.
		     {20.0, 150000.0, 1.0 / 1.2, false, 100.0, 3.5, 3.8 / 1.2, 9.0 - 0.5},
		     // At or above the top speed no traction reads; the emergency brake empties the pipe.
		     {40.0, 50000.0, 1.0, true, 0.0, 0.0, 3.8, 8.4}, {45.0, 50000.0, 0.0, false, 0.0, 5.0, 0.0, 9.0}})
	{
		EstadoDeTraccion E;
		E.velocidad = C.V;
		E.fuerza_de_traccion = C.Fuerza;
		E.nivel_de_freno = C.Freno;
		MandosDeTren M;
		M.urgencia = C.Urgencia;
		LecturasDeCabina L;
		indicadores_de_cabina(L, T, E, M, 2, true, 7, 80.0);
		EXPECT_NEAR(L.velocidad, C.V * 3.6, 1e-9);
		EXPECT_EQ(L.velocidad_de_referencia, 80.0);
		EXPECT_NEAR(L.traccion, C.Traccion, 1e-9) << C.V;
		EXPECT_NEAR(L.tuberia_de_freno, C.Tuberia, 1e-9) << C.V;
		EXPECT_NEAR(L.cilindros_de_freno, C.Cilindros, 1e-9);
		EXPECT_NEAR(L.deposito_principal, C.Deposito, 1e-9);
		EXPECT_EQ(L.estado_de_cabina, 7);
	}
	// The line voltage by the stock's traction, only with the electric flag.
	for (const auto& [Traccion, Electrica, Voltios] : {std::tuple{3, true, 25000.0}, {2, true, 3000.0}, {4, true, 1500.0}, {1, true, 0.0}, {3, false, 0.0}})
	{
		LecturasDeCabina L;
		indicadores_de_cabina(L, T, EstadoDeTraccion{}, MandosDeTren{}, uint8_t(Traccion), Electrica, 0, 0.0);
		EXPECT_EQ(L.tension_de_linea, Voltios) << Traccion;
	}
}

TEST(MaterialRodante, AdmissionByYearAndByLineKind)
{
	const MaterialRodante* Privada = material_rodante("av-privada");
	ASSERT_NE(Privada, nullptr);
	// A row with no last year: admitted long after its first.
	const MaterialRodante* Abierta = nullptr;
	for (const MaterialRodante& M : materiales_rodantes())
		if (M.hasta == 9999 && M.id != "av-privada" && M.clase != 7 && !M.Electrica() && M.ancho == 0) Abierta = &M;
	ASSERT_NE(Abierta, nullptr);
	ViaDelTren Via;
	uint8_t Servicio = 0;
	while (Servicio < 16 && !((Abierta->servicios >> Servicio) & 1u)) ++Servicio;
	for (const int32_t Ano : {Abierta->desde, 2030, 2200}) EXPECT_TRUE(material_rodante_admisible(*Abierta, Servicio, 0, Ano, Via)) << Ano;
	EXPECT_FALSE(material_rodante_admisible(*Abierta, Servicio, 0, Abierta->desde - 1, Via));

	// "av-privada" runs only where the line kind is 10, and that kind takes no other row.
	ViaDelTren Alta;
	Alta.estado = Privada->ancho;
	Alta.electrificada = 1;
	uint8_t S = 0;
	while (S < 16 && !((Privada->servicios >> S) & 1u)) ++S;
	for (const uint8_t Tipo : {0, 1, 8, 9})
		EXPECT_FALSE(material_rodante_admisible(*Privada, S, Tipo, 2030, Alta)) << int(Tipo);
	EXPECT_TRUE(material_rodante_admisible(*Privada, S, 10, 2030, Alta));
	EXPECT_FALSE(material_rodante_admisible(*Abierta, Servicio, 10, 2030, Via));
}
