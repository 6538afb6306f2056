// The analog panel's faces and moving parts: where each needle points for a reading, and what
// the dials show without a signal or a known kind.
#include "Aviacion/instrumentos.h"
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	PanelAnalogico Panel(std::string_view Id)
	{
		const TipoDeAvion& T = *modelo_de_avion_por_clave(Id);
		return PanelAnalogico(T, configuracion_de_panel(T.Id, 1996));
	}

	const uint8_t* En(const PanelAnalogico& P, uint8_t Codigo, int32_t X, int32_t Y)
	{
		const CeldaDePanel* C = P.CeldaDe(Codigo);
		return C ? P.Imagen.Pixel(C->X + X, C->Y + Y) : nullptr;
	}
	bool Rojo(const uint8_t* Px) { return Px && Px[0] > 150 && Px[1] < 70 && Px[2] < 70; }
}

// The needles' angles, degrees clockwise from up, by reading; the piston twin's panel (airspeed
// 260 kt full scale, feet-per-minute vertical speed) and the glider's (metres per second).
TEST(PanelAnalogicoTest, NeedlesPointWhereTheReadingsSay)
{
	PanelAnalogico Bimotor = Panel("bimotor_piston");
	PanelAnalogico Planeador = Panel("planeador_biplaza");
	struct Caso
	{
		const char* Nombre;
		PanelAnalogico* P;
		void (*Poner)(LecturasDeVuelo&);
		uint8_t Codigo;
		size_t N;
		double Angulo;
	};
	using namespace instrumento;
	const Caso Casos[] = {
		{"IAS over the scale", &Bimotor, [](LecturasDeVuelo& L) { L.velocidad_indicada = 400; }, Velocimetro, 0, 340},
		{"IAS negative", &Bimotor, [](LecturasDeVuelo& L) { L.velocidad_indicada = -5; }, Velocimetro, 0, 20},
		{"IAS mid scale", &Bimotor, [](LecturasDeVuelo& L) { L.velocidad_indicada = 130; }, Velocimetro, 0, 180},
		{"glider IAS in km/h", &Planeador, [](LecturasDeVuelo& L) { L.velocidad_indicada = 100; }, Velocimetro, 0, 100 * 1.852 * 320 / 300 + 20},
		{"VSI over 2000 up", &Bimotor, [](LecturasDeVuelo& L) { L.velocidad_vertical = 2500; }, Variometro, 0, 440},
		{"VSI over 2000 down", &Bimotor, [](LecturasDeVuelo& L) { L.velocidad_vertical = -3000; }, Variometro, 0, 100},
		{"VSI level", &Bimotor, [](LecturasDeVuelo&) {}, Variometro, 0, 270},
		{"vario over 5 m/s", &Planeador, [](LecturasDeVuelo& L) { L.velocidad_vertical = 1200; }, Variometro, 0, 440},
		{"vario 1 m/s", &Planeador, [](LecturasDeVuelo& L) { L.velocidad_vertical = 1 / 0.00508; }, Variometro, 0, 304},
		{"altimeter 1250 ft: hundreds", &Bimotor, [](LecturasDeVuelo& L) { L.altitud_indicada = 1250; }, Altimetro, 2, 90},
		{"altimeter 1250 ft: thousands", &Bimotor, [](LecturasDeVuelo& L) { L.altitud_indicada = 1250; }, Altimetro, 1, 45},
		{"altimeter 11250 ft: thousands wrap", &Bimotor, [](LecturasDeVuelo& L) { L.altitud_indicada = 11250; }, Altimetro, 1, 45},
		{"altimeter 11250 ft: ten thousands", &Bimotor, [](LecturasDeVuelo& L) { L.altitud_indicada = 11250; }, Altimetro, 0, 40.5},
		{"altimeter below 0 turns back", &Bimotor, [](LecturasDeVuelo& L) { L.altitud_indicada = -250; }, Altimetro, 2, -90},
		{"turn coordinator capped", &Bimotor, [](LecturasDeVuelo& L) { L.regimen_de_viraje = 10; }, Coordinador, 0, 45},
		{"heading card", &Bimotor, [](LecturasDeVuelo& L) { L.rumbo_giroscopico = 30; }, Direccional, 0, -30},
		{"bank pointer", &Bimotor, [](LecturasDeVuelo& L) { L.alabeo = 20; }, Horizonte, 0, -20},
		{"manifold pressure", &Bimotor, [](LecturasDeVuelo& L) { L.presion_de_admision = 25; }, PresionDeAdmision, 0, 0},
		{"manifold pressure below 10", &Bimotor, [](LecturasDeVuelo&) {}, PresionDeAdmision, 0, -135},
		{"rpm full scale", &Bimotor, [](LecturasDeVuelo& L) { L.rpm = 9000; }, Tacometro, 0, 135},
		{"fuel empty", &Bimotor, [](LecturasDeVuelo&) {}, Combustible, 0, -60},
	};
	for (const Caso& C : Casos)
	{
		LecturasDeVuelo L;
		C.Poner(L);
		const Agujas A = C.P->Actualizar(L);
		EXPECT_NEAR(A.De(C.Codigo, C.N), C.Angulo, 1e-9) << C.Nombre;
	}
	// A fuel capacity below 1 counts as 1: 0.75 of it reads three quarters, not a full tank.
	Bimotor.CombustibleLleno = 0.5;
	LecturasDeVuelo L;
	L.combustible = 0.75;
	EXPECT_NEAR(Bimotor.Actualizar(L).De(instrumento::Combustible), 30, 1e-9);
	EXPECT_TRUE(std::isnan(Bimotor.Actualizar(L).De(instrumento::Brujula, 1)));
}

// What the dials show: the attitude sphere's sky and ground, the course needle's red flags
// without a signal, and an unknown dial kind blank (bezel and face only) with nothing moving.
TEST(PanelAnalogicoTest, SphereFlagsAndBlankDials)
{
	PanelAnalogico P = Panel("bimotor_piston");
	LecturasDeVuelo L;
	P.Actualizar(L);
	const uint8_t* Arriba = En(P, instrumento::Horizonte, 80, 40);
	const uint8_t* Abajo = En(P, instrumento::Horizonte, 80, 120);
	ASSERT_TRUE(Arriba && Abajo);
	EXPECT_GT(Arriba[2], Arriba[0]); // sky: blue over red
	EXPECT_GT(Abajo[0], Abajo[2]);   // ground: red over blue
	// 20 degrees nose up moves the horizon 45 pixels down: 40 pixels under the centre is sky.
	L.cabeceo = 20;
	P.Actualizar(L);
	EXPECT_GT(En(P, instrumento::Horizonte, 60, 120)[2], En(P, instrumento::Horizonte, 60, 120)[0]);
	EXPECT_TRUE(Rojo(En(P, instrumento::Navegacion, 41, 50))) << "NAV flag";
	EXPECT_TRUE(Rojo(En(P, instrumento::Navegacion, 106, 73))) << "GS flag";
	L.ils_valido = 1;
	P.Actualizar(L);
	EXPECT_FALSE(Rojo(En(P, instrumento::Navegacion, 41, 50)));
	// The faces are painted once: the airspeed's green arc stands at radius 70 mid-arc.
	const ArcosDeVelocimetro& V = P.Velocimetro;
	const double A = (137.5 * 320 / V.Fondo + 20) * 3.14159265358979323846 / 180;
	const uint8_t* Verde = En(P, instrumento::Velocimetro, int32_t(80 + 70 * std::sin(A)), int32_t(80 - 70 * std::cos(A)));
	EXPECT_GT(Verde[1], 2 * Verde[0]);

	CeldaDePanel Rara{12, 0, 0};
	P.Celdas = {Rara};
	P.PintarEsfera(Rara);
	for (int32_t Y = 0; Y < 160; ++Y)
		for (int32_t X = 0; X < 160; ++X) ASSERT_LE(P.Imagen.Pixel(X, Y)[0], 32) << X << " " << Y;
	P.Copia = P.Imagen.pixeles;
	EXPECT_TRUE(P.Actualizar(L).Lista.empty());
	EXPECT_TRUE(P.Imagen.pixeles == P.Copia);
}
