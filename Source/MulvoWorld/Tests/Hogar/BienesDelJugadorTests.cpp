// The pure rules of the player's goods and land: the used-vehicle value, part deliveries, the route,
// the hoe's hole, the money text, the day of the year, plot prices and the notary.
#include "Empresas/texto_pts.h"
#include "Hogar/bienes_del_jugador.h"
#include "Hogar/ruta_del_jugador.h"
#include "Hogar/secciones_de_bienes.h"
#include "Partida/texto_de_partida.h"
#include "Hogar/tierras_del_jugador.h"
#include "Manos/obras_de_mano.h"

#include <gtest/gtest.h>

#include <limits>

using namespace mulvo::escena;

TEST(BienesDelJugadorTest, UsedValueAndPartDeliveries)
{
	// 1,845,000 x 0.85^7 x 0.9 x 0.0002 = 106.46: 530,000, the dealer 371,000; never below a tenth.
	EXPECT_EQ(valor_de_precio_usado(1845000, 1990, 100000000), 530000);
	EXPECT_EQ(oferta_del_concesionario(530000), 371000);
	EXPECT_EQ(valor_de_precio_usado(1845000, 1950, 900000000), 185000);
	EXPECT_EQ(valor_de_vehiculo(99, 1996, 0), 0);
	// Day 0 a Monday: Friday -> Monday, Saturday and Sunday -> Tuesday, Monday -> Tuesday.
	struct Caso { int32_t Pedido, Entrega; };
	for (const Caso C : {Caso{4, 7}, Caso{5, 8}, Caso{6, 8}, Caso{7, 8}, Caso{11, 14}})
		EXPECT_EQ(dia_de_entrega_de_pieza(C.Pedido), C.Entrega) << C.Pedido;
	EXPECT_EQ(quimica_de_bateria(9), "estado solido");
	EXPECT_EQ(fabricante_de_bateria(-3), "Acumuladores Levantinos");
}

TEST(BienesDelJugadorTest, RouteHoleAndMoneyText)
{
	EXPECT_DOUBLE_EQ(longitud_de_ruta_km({{0, 0}, {3e6, 4e6}, {3e6, 0}}), 9.0);
	EXPECT_DOUBLE_EQ(longitud_de_ruta_km({{5, 5}}), 0.0);
	EXPECT_DOUBLE_EQ(longitud_de_ruta_km({}), 0.0);
	// Cut at the player: from the foot on the nearest segment; past the end, the last point alone.
	const RutaRecortada R = recortar_ruta({{0, 0}, {1e6, 0}, {1e6, 1e6}}, 4e5, 3e5);
	ASSERT_EQ(R.Puntos.size(), 3u);
	EXPECT_EQ(R.Puntos[0], (PuntoDeRuta{4e5, 0}));
	EXPECT_DOUBLE_EQ(R.DistanciaMm, 3e5);
	EXPECT_DOUBLE_EQ(R.Km, 1.6);
	EXPECT_EQ(recortar_ruta({{0, 0}, {1e6, 0}}, 5e6, 0).Puntos, (std::vector<PuntoDeRuta>{{1e6, 0}}));
	EXPECT_EQ(recortar_ruta({{7, 7}}, 0, 0).Puntos, (std::vector<PuntoDeRuta>{{7, 7}}));

	// The hoe digs 4 cm a use: the thirtieth reaches 120 and is both dug and full; the next digs nothing.
	std::vector<Hoyo> Hoyos;
	ResultadoDeCavar C;
	for (int I = 0; I < 30; ++I) C = cavar_en_hoyo(Hoyos, 10, 20, 5, 3);
	EXPECT_TRUE(C.Cavado && C.Lleno);
	EXPECT_EQ(Hoyos.at(0).Profundidad, 120);
	C = cavar_en_hoyo(Hoyos, 10, 20, 5, 3);
	EXPECT_TRUE(!C.Cavado && C.Lleno);
	// The shovel at 116 takes one basket only.
	Hoyos = {{0, 0, 116, 0, 0}};
	EXPECT_EQ(cavar_en_hoyo(Hoyos, 0, 0, 3, 1).Pasos, 1);

	struct Caso { int64_t Pesetas; const char* Texto; };
	for (const Caso T : {Caso{0, "0 pts"}, Caso{999, "999 pts"}, Caso{1000, "1.000 pts"}, Caso{-500, "-500 pts"},
	                     Caso{std::numeric_limits<int64_t>::min(), "-9.223.372.036.854.775.808 pts"}})
		EXPECT_EQ(texto_de_pesetas(T.Pesetas), FString(T.Texto));
}

TEST(BienesDelJugadorTest, SaveLinesOfTheRegisterAndTheLand)
{
	VidaDelJugador V;
	V.Registro.Semilla = 77;
	const uint64_t Casa = V.Registro.Crear(1, BienCasa, 0, 4500000).Id;
	const uint64_t Llave = V.Registro.InstalarCerradura(1, Casa).Id;
	V.Registro.Delegar(1, Casa, 2, 1, 9, 0);
	V.Registro.Delegar(1, Casa, 3, 255, -1, 0);
	V.Registro.Buscar(Llave)->Borrado = true;
	V.FincasCompradas = {{9000000000000000001ull, 4, 7, 123456}};
	V.PermisosDeSuelo = {{9, 40, true}};
	V.SuertesDeLena = {{12, 1996, 5}};
	const std::string Texto = linea_del_registro(V.Registro) + lineas_de_bienes(V.Registro) + lineas_de_fincas(V);
	EXPECT_NE(Texto.find("bien=1000,1,0,1,4500000,0,1,0,0,0,0,0,0\npermiso=1000,2,1,9\npermiso=1000,3,255,-1\nbien=1001,240"), std::string::npos);
	// A permission read before its good is lost; a line of the wrong shape is taken and ignored.
	VidaDelJugador L;
	EXPECT_TRUE(leer_linea_de_bienes("permiso", "1000,2,1,9", L.Registro));
	EXPECT_TRUE(leer_linea_de_fincas("finca_comprada", "1,2,3", L));
	EXPECT_FALSE(leer_linea_de_fincas("finca", "1,2,3", L));
	size_t Desde = 0;
	while (Desde < Texto.size())
	{
		const size_t Fin = Texto.find('\n', Desde);
		std::string_view Clave, Valor;
		ASSERT_TRUE(partir_linea(std::string_view(Texto).substr(Desde, Fin - Desde), Clave, Valor));
		EXPECT_TRUE(leer_linea_de_bienes(Clave, Valor, L.Registro) || leer_linea_de_fincas(Clave, Valor, L)) << Clave;
		Desde = Fin + 1;
	}
	EXPECT_EQ(L.Registro, V.Registro);
	EXPECT_EQ(L.FincasCompradas, V.FincasCompradas);
	EXPECT_EQ(L.PermisosDeSuelo, V.PermisosDeSuelo);
	EXPECT_EQ(L.SuertesDeLena, V.SuertesDeLena);
}

TEST(TierrasDelJugadorTest, DaysValuesPricesAndTheNotary)
{
	struct Dia { int32_t D, M, Doy; };
	for (const Dia F : {Dia{1, 1, 0}, Dia{30, 3, 89}, Dia{31, 3, 90}, Dia{1, 10, 274}, Dia{31, 12, 365}})
		EXPECT_EQ(dia_del_anio({F.D, F.M, 1997}), F.Doy) << F.D << "/" << F.M;
	EXPECT_EQ(dia_del_anio({1, 13, 1997}), 0);
	EXPECT_TRUE(temporada_de_lena(89));
	EXPECT_FALSE(temporada_de_lena(90));
	EXPECT_EQ(anio_de_temporada(1997, 20), 1996);

	// 110 m x 75 m of dry farmland: 8,250 m2 at 8 pts, 66,000 pts; its owner asks 4 to 7 times that.
	Parcela P;
	P.Id = 77;
	P.Uso = UsoLaborDeSecano;
	P.X1 = 110999;
	P.Y1 = 75500;
	EXPECT_EQ(P.Valor(), 66000);
	for (uint64_t Semilla = 0; Semilla < 20; ++Semilla)
	{
		const int64_t Precio = precio_de_finca(P, Semilla);
		EXPECT_GE(Precio, 264000);
		EXPECT_LE(Precio, 462000);
	}
	// Worth so little that even 7 times is below 50,000: offered at 50,000.
	P.Uso = UsoMonte;
	P.X1 = 40000;
	P.Y1 = 40000;
	EXPECT_EQ(P.Valor(), 6400);
	EXPECT_EQ(precio_de_finca(P, 3), 50000);
	EXPECT_EQ(total_de_compra(100000), 100000 + 200 + 300 + 6000 + 21000);
	EXPECT_EQ(resto_en_notaria(100000), 127500 - 10000);

	// The deed day: paid and marked signed when the money reaches; else the deal falls, deposit kept.
	std::vector<FincaComprada> Fincas = {{1, 0, 3, 100000}, {2, 0, 3, 100000}, {3, 1, 4, 100000}};
	int32_t Dinero = 150000;
	DiaDeNotaria D = dia_de_notaria(Fincas, Dinero, 3);
	EXPECT_TRUE(D.bFirmada && D.bCaida);
	EXPECT_EQ(D.Pagado, 117500);
	EXPECT_EQ(Dinero, 32500);
	ASSERT_EQ(Fincas.size(), 2u);
	EXPECT_EQ(Fincas[0].Precio, 0);
	// A signed deed replayed is not charged again.
	D = dia_de_notaria(Fincas, Dinero, 3);
	EXPECT_FALSE(D.bFirmada || D.bCaida);
	EXPECT_EQ(Dinero, 32500);
}

TEST(TierrasDelJugadorTest, TheFootstepGroundByWeatherFloorAndLandUse)
{
	struct Caso { uint8_t Estado; bool bEdificio; int32_t Uso; uint8_t Codigo; };
	for (const Caso C : {Caso{1, true, UsoViaPublica, 4}, {2, false, -1, 5}, {3, false, UsoPastos, 6}, {4, true, UsoMonte, 2},
	                     {0, true, UsoPastos, 3}, {0, false, UsoDeVivienda, 1}, {0, false, UsoLaborDeSecano, 1}, {0, false, UsoPastos, 1},
	                     {0, false, UsoComercio, 2}, {0, false, UsoPlazaPublica, 2}, {0, false, UsoViaPublica, 2},
	                     {0, false, UsoSolarEnObras, 0}, {0, false, UsoMonte, 0}, {0, false, 200, 0}, {0, false, -1, 0}, {9, false, UsoPastos, 1}})
		EXPECT_EQ(suelo_de_la_pisada(C.Estado, C.bEdificio, C.Uso), C.Codigo) << int(C.Estado) << " " << C.Uso;
}
