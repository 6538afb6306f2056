#include "Empresas/formatos_de_numero.h"
#include "Aviacion/avion.h"
#include "Aviacion/instrumentos.h"
#include "Aviacion/lista_de_comprobacion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double G = 9.80665;
	constexpr double Rad = 0.017453292519943295;

	// An aircraft in steady flight at a height, its specific force that of the attitude's 1 g.
	Avion en_vuelo(const char* Id, double Altura, double Alabeo = 0, double Rumbo = 0)
	{
		Avion A(*modelo_de_avion_por_clave(Id));
		A.posicion = {0, 0, -Altura};
		A.actitud = Actitud::DesdeAngulos(Alabeo, 0, Rumbo);
		A.aceleracion = {0, 0, -G / std::cos(Alabeo)};
		A.combustible = 1000;
		A.velocidad_verdadera = 60;
		return A;
	}

	Instrumentos de(const Avion& A, uint8_t TipoDePanel = 1)
	{
		Instrumentos I;
		I.tipo = A.tipo;
		I.configuracion.Tipo = TipoDePanel;
		return I;
	}

	void durante(Instrumentos& I, const Avion& A, double Segundos, double Dt = 0.1)
	{
		const Entorno En;
		for (double T = 0; T < Segundos - 1e-9; T += Dt) actualizar_instrumentos(I, A, En, Dt);
	}
}

TEST(Instrumentos, AltimeterAndVerticalSpeed)
{
	const Entorno En;
	struct Caso { double Altura, Qnh, Pies, Tolerancia; };
	for (const Caso& C : {Caso{1000, 1013.25, 3280.84, 1}, Caso{0, 1023.25, 272, 5}, Caso{0, 1013.25, 0, 0.5}})
	{
		Avion A = en_vuelo("biplaza_de_escuela", C.Altura);
		Instrumentos I = de(A);
		I.qnh_ajustado = C.Qnh;
		actualizar_instrumentos(I, A, En, 0.1);
		EXPECT_NEAR(I.lecturas.altitud_indicada, C.Pies, C.Tolerancia) << C.Qnh;
	}
	// A steady 5 m/s climb: the leak shows 63 % of it after its lag, 6 s, or 1 s on a large panel.
	for (const uint8_t Grande : {0, 1})
	{
		Avion A = en_vuelo("biplaza_de_escuela", 1000);
		Instrumentos I = de(A);
		I.configuracion.Grande = Grande;
		actualizar_instrumentos(I, A, En, 0.01);
		const double Tau = Grande ? 1 : 6;
		for (double T = 0; T < Tau - 1e-9; T += 0.01)
		{
			A.posicion[2] -= 5 * 0.01;
			actualizar_instrumentos(I, A, En, 0.01);
		}
		EXPECT_NEAR(I.lecturas.velocidad_vertical / 984.25, 0.632, 0.05) << int(Grande);
	}
}

TEST(Instrumentos, GyrosErectToppleAndDrift)
{
	// Engine stopped: the vacuum runs down and below half speed (after 166 s) the horizon topples,
	// to 40 degrees of bank and 20 of pitch at most.
	Avion A = en_vuelo("biplaza_de_escuela", 1000);
	A.combustible = 0;
	Instrumentos I = de(A);
	durante(I, A, 160);
	EXPECT_GT(I.giroscopo, 0.5);
	EXPECT_NEAR(I.lecturas.alabeo, 0, 0.01);
	durante(I, A, 600);
	EXPECT_NEAR(I.lecturas.alabeo, 40, 1e-9);
	EXPECT_NEAR(I.lecturas.cabeceo, -20, 1e-9);
	// A coordinated 30 degree turn held: the horizon creeps towards level at 0.05 degrees a second.
	Avion B = en_vuelo("biplaza_de_escuela", 1000, 30 * Rad);
	Instrumentos J = de(B);
	durante(J, B, 100);
	EXPECT_NEAR(J.lecturas.alabeo, 25, 0.1);
	// Without vacuum gyros (a glass panel) the horizon is the attitude itself.
	Instrumentos K = de(B, 2);
	durante(K, B, 100);
	EXPECT_NEAR(K.lecturas.alabeo, 30, 1e-9);
	// The directional gyro drifts 15 degrees an hour times the sine of the latitude, plus 4.
	Avion C = en_vuelo("biplaza_de_escuela", 1000);
	Instrumentos D = de(C);
	durante(D, C, 3600, 1.0);
	EXPECT_NEAR(D.lecturas.rumbo_giroscopico, 13.64, 0.05);
	EXPECT_NEAR(D.lecturas.rumbo_brujula, 0, 0.5);
}

TEST(Instrumentos, CompassIlsAndEngines)
{
	// Level and steady, the compass card settles on the heading.
	for (const double Rumbo : {0.0, 90.0, 200.0})
	{
		Avion A = en_vuelo("biplaza_de_escuela", 1000, 0, Rumbo * Rad);
		Instrumentos I = de(A);
		durante(I, A, 20);
		EXPECT_NEAR(std::remainder(I.lecturas.rumbo_brujula - Rumbo, 360.0), 0, 0.5) << Rumbo;
	}
	// The ILS of a runway heading north from (0, 0): left of the centre line the localizer is
	// positive; beyond 18 NM or 35 degrees off nothing is received and the needles hold.
	struct Caso { double X, Y; uint8_t Valido; double Localizador; };
	Avion A = en_vuelo("pasillo_unico", 300);
	Instrumentos I = de(A, 2);
	I.ils = 1;
	I.longitud_de_pista = 3000;
	const Entorno En;
	for (const Caso& C : {Caso{-10000, -100, 1, 0.5}, Caso{-10000, 100, 1, -0.5}, Caso{-34000, -100, 0, -0.5}, Caso{-1000, 4000, 0, -0.5}})
	{
		A.posicion = {C.X, C.Y, -300};
		actualizar_instrumentos(I, A, En, 0.1);
		EXPECT_EQ(I.lecturas.ils_valido, C.Valido) << C.X << " " << C.Y;
		EXPECT_EQ(I.lecturas.localizador > 0, C.Localizador > 0) << C.X << " " << C.Y;
	}
	// A jet's N1: 22 % at idle, 95 % at full throttle.
	for (const auto& [Gases, N1] : {std::pair{0.0, 22.0}, {1.0, 95.0}})
	{
		Avion R = en_vuelo("pasillo_unico", 1000);
		R.gases = Gases;
		Instrumentos J = de(R, 2);
		actualizar_instrumentos(J, R, En, 0.1);
		EXPECT_NEAR(J.lecturas.n1, N1, 1e-9);
		EXPECT_EQ(J.lecturas.rpm, 0);
	}
}

TEST(ListaDeComprobacion, PhasesByAircraftAndTheReader)
{
	const ConfiguracionDePanel Analogico;
	const TipoDeAvion& Planeador = *modelo_de_avion_por_clave("planeador_biplaza");
	Velocidades V;
	V.rotacion = 70;
	V.despegue_seguro = 75;
	EXPECT_EQ(lista_de_fase(0, Planeador, V, Analogico, texto_de_rpm, texto_de_nudos).size(), 4u);
	EXPECT_TRUE(lista_de_fase(1, Planeador, V, Analogico, texto_de_rpm, texto_de_nudos).empty());
	const auto Despegue = lista_de_fase(3, Planeador, V, Analogico, texto_de_rpm, texto_de_nudos);
	ASSERT_FALSE(Despegue.empty());
	EXPECT_EQ(Despegue[0].Punto, "Gases");
	EXPECT_EQ(Despegue[0].Respuesta, "cable enganchado");
	EXPECT_EQ(lista_de_fase(5, Planeador, V, Analogico, texto_de_rpm, texto_de_nudos)[0].Respuesta, "-");
	EXPECT_TRUE(lista_de_fase(9, Planeador, V, Analogico, texto_de_rpm, texto_de_nudos).empty());

	// The families by engine and mass: turbines above 5700 kg read the airliner's list.
	TipoDeAvion Turbina = *modelo_de_avion_por_clave("utilitario_turbohelice");
	Turbina.Motor = TipoDeMotor::Turbohelice;
	struct Familia { double Masa; TipoDeMotor Motor; bool Linea; };
	for (const Familia& F : {Familia{5701, TipoDeMotor::Turbohelice, true}, Familia{5700, TipoDeMotor::Turbohelice, false},
	                         Familia{9000, TipoDeMotor::PistonPasoVariable, false}, Familia{9000, TipoDeMotor::Reactor, true}})
	{
		Turbina.MasaMaxima = F.Masa;
		Turbina.Motor = F.Motor;
		EXPECT_EQ(lista_de_fase(0, Turbina, V, Analogico, texto_de_rpm, texto_de_nudos)[0].Punto == "Preparacion de la cabina", F.Linea) << F.Masa;
	}
	// V1, VR, V2 of the airliner; no flaps lines with a single flap row.
	Turbina.MasaMaxima = 9000;
	Turbina.Motor = TipoDeMotor::Reactor;
	bool bVelocidades = false, bFlaps = false;
	for (const PuntoDeLista& P : lista_de_fase(2, Turbina, V, Analogico, texto_de_rpm, texto_de_nudos))
	{
		if (P.Punto == "V1, VR, V2") bVelocidades = P.Respuesta == "133, 136, 146";
		bFlaps = bFlaps || P.Punto == "Flaps";
	}
	EXPECT_TRUE(bVelocidades);
	EXPECT_TRUE(bFlaps);
	Turbina.NumFlaps = 1;
	for (const uint8_t Fase : {2, 4, 7})
		for (const PuntoDeLista& P : lista_de_fase(Fase, Turbina, V, Analogico, texto_de_rpm, texto_de_nudos)) EXPECT_NE(P.Punto, "Flaps") << int(Fase);

	// A 5800 rpm piston runs up at 4000 rpm and cruises at 4930; a vacuum gyro is set to the compass.
	TipoDeAvion Piston = *modelo_de_avion_por_clave("ultraligero");
	Piston.Motor = TipoDeMotor::PistonPasoFijo;
	ConfiguracionDePanel Rapido;
	Rapido.RpmMaxima = 5800;
	bool bPrueba = false, bDireccional = false;
	for (const PuntoDeLista& P : lista_de_fase(2, Piston, V, Rapido, texto_de_rpm, texto_de_nudos))
	{
		bPrueba = bPrueba || (P.Punto == "Gases" && P.Respuesta == "4000 rpm");
		bDireccional = bDireccional || P.Accion == 3;
	}
	EXPECT_TRUE(bPrueba);
	EXPECT_TRUE(bDireccional);
	EXPECT_EQ(lista_de_fase(5, Piston, V, Rapido, texto_de_rpm, texto_de_nudos)[0].Respuesta, "4930 rpm");
	EXPECT_EQ(texto_en_nudos(70), "136 kt");

	// The reader: the title at once, a line every 2.5 s; an empty list still says its title.
	ListaDeComprobacion L;
	L.Empezar(6, {{"Tren", "abajo", 0}, {"Direccional", "calado", 3}});
	EXPECT_EQ(L.Siguiente(0.1).first, "Lista antes de aterrizar");
	EXPECT_EQ(L.Siguiente(2.4).first, "");
	const auto [Texto, Punto] = L.Siguiente(0.1);
	EXPECT_EQ(Texto, "Tren: abajo");
	ASSERT_NE(Punto, nullptr);
	EXPECT_TRUE(L.Pendiente());
	EXPECT_EQ(L.Siguiente(2.5).second->Accion, 3);
	EXPECT_FALSE(L.Pendiente());
	EXPECT_EQ(L.Siguiente(10).second, nullptr);
	L.Empezar(12, {});
	EXPECT_EQ(L.Siguiente(0).first, "Lista ?");
	EXPECT_FALSE(L.Pendiente());
}
