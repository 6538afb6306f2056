// Writes the pictures of the glass panel after a full cycle and of the piston twin's analog
// faces to PNG files a tester can open, and checks that the same input gives the same bytes.
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"

#include "Modelos/tipo_de_avion.h"

#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Swaps red and blue, since ImagenRGBA keeps red first and the PNG calls here take blue first;
	// green and alpha keep their places. The loop moves four bytes at a time, so the buffer must
	// hold whole pixels.
	TArray<uint8> Bgra(const ImagenRGBA& I)
	{
		TArray<uint8> B;
		B.SetNum(int32(I.pixeles.size()));
		for (size_t P = 0; P < I.pixeles.size(); P += 4)
		{
			B[int32(P)] = I.pixeles[P + 2];
			B[int32(P + 1)] = I.pixeles[P + 1];
			B[int32(P + 2)] = I.pixeles[P];
			B[int32(P + 3)] = I.pixeles[P + 3];
		}
		return B;
	}

	ImagenRGBA Cristal()
	{
		PantallasDeCabina P;
		for (int I = 0; I < 10; ++I) P.PintarSiguiente(EstadoDePantallas{});
		return P.imagen;
	}

	ImagenRGBA Esferas()
	{
		const TipoDeAvion& T = *modelo_de_avion_por_clave("bimotor_piston");
		// The picture is taken as the constructor leaves it: Actualizar is not called, so no
		// flight readings are applied.
		return PanelAnalogico(T, configuracion_de_panel(T.Id, 1996)).Imagen;
	}
}

TEST(VolcadoDePanelesTest, SameInputSameBytes)
{
	// The process id keeps runs at the same time from writing over each other's files. Both tests
	// share the folder, and nothing here deletes it, so the pictures stay for the tester.
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_paneles_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Dir);
	struct Caso
	{
		const char* Nombre;
		ImagenRGBA (*Pintar)();
	};
	for (const Caso& C : {Caso{"cristal.png", &Cristal}, Caso{"bimotor_piston.png", &Esferas}})
	{
		SCOPED_TRACE(C.Nombre);
		const ImagenRGBA Imagen = C.Pintar();
		TArray<uint8> Uno, Otro;
		ASSERT_TRUE(FPng::Codificar(Bgra(Imagen).GetData(), Imagen.ancho, Imagen.alto, Uno));
		const ImagenRGBA Otra = C.Pintar();
		ASSERT_TRUE(FPng::Codificar(Bgra(Otra).GetData(), Otra.ancho, Otra.alto, Otro));
		EXPECT_TRUE(Uno == Otro);
		const std::string Ruta = (Dir / C.Nombre).string();
		ASSERT_TRUE(FPng::Guardar(FString(Ruta.c_str()), Bgra(Imagen).GetData(), Imagen.ancho, Imagen.alto));
		FImagenBGRA Leida;
		ASSERT_TRUE(FPng::Cargar(FString(Ruta.c_str()), Leida));
		EXPECT_TRUE(Leida.Pixeles == Bgra(Imagen));
		std::printf("%s\n", Ruta.c_str());
	}
}

namespace
{
	struct Escena
	{
		const char* Nombre;
		LecturasDeVuelo L;
	};
	// Readings not set here keep the defaults of LecturasDeVuelo.
	std::vector<Escena> Escenas()
	{
		std::vector<Escena> E(3);
		E[0].Nombre = "suelo";
		E[0].L.altitud_indicada = 2000;
		E[0].L.rumbo_giroscopico = E[0].L.rumbo_brujula = 90;
		E[1].Nombre = "subida";
		E[1].L.velocidad_indicada = 90;
		E[1].L.altitud_indicada = 4500;
		E[1].L.cabeceo = 8;
		E[1].L.alabeo = 10;
		E[1].L.rumbo_giroscopico = E[1].L.rumbo_brujula = 120;
		E[1].L.velocidad_vertical = 700;
		E[1].L.regimen_de_viraje = 1.5;
		E[1].L.rpm = 2500;
		E[2].Nombre = "ils";
		E[2].L.velocidad_indicada = 75;
		E[2].L.altitud_indicada = 2600;
		E[2].L.cabeceo = -2;
		E[2].L.alabeo = -3;
		E[2].L.rumbo_giroscopico = E[2].L.rumbo_brujula = 270;
		E[2].L.velocidad_vertical = -500;
		E[2].L.ils_valido = 1;
		E[2].L.localizador = 0.5;
		E[2].L.senda = -0.3;
		return E;
	}

	// Takes two separate paintings of one state. A failed ASSERT returns from this function alone,
	// so the calling test goes on to its other checks.
	void Volcar(const std::filesystem::path& Dir, const std::string& Nombre, const ImagenRGBA& Uno, const ImagenRGBA& Otro)
	{
		TArray<uint8> A, B;
		ASSERT_TRUE(FPng::Codificar(Bgra(Uno).GetData(), Uno.ancho, Uno.alto, A));
		ASSERT_TRUE(FPng::Codificar(Bgra(Otro).GetData(), Otro.ancho, Otro.alto, B));
		EXPECT_TRUE(A == B) << Nombre;
		const std::string Ruta = (Dir / Nombre).string();
		ASSERT_TRUE(FPng::Guardar(FString(Ruta.c_str()), Bgra(Uno).GetData(), Uno.ancho, Uno.alto));
		std::printf("%s\n", Ruta.c_str());
	}
}

// The glass panel and the light single's analog panel at three states (on the ground, climbing
// in a turn, on an ILS approach), written as PNG: the same state gives the same bytes, the
// primary flight display's horizon lies where the pitch puts it, and the six flight needles
// point where the readings say, their tips drawn.
TEST(VolcadoDePanelesTest, ThreeFlightStates)
{
	const auto Dir = std::filesystem::temp_directory_path() / ("mulvo_paneles_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Dir);
	const TipoDeAvion& T = *modelo_de_avion_por_clave("monomotor_ala_alta");
	constexpr double Grado = 3.14159265358979323846 / 180;
	for (const Escena& S : Escenas())
	{
		SCOPED_TRACE(S.Nombre);
		EstadoDePantallas E;
		E.lecturas = S.L;
		E.derrota = S.L.rumbo_giroscopico;
		const auto cristal = [&E] {
			PantallasDeCabina P;
			for (int I = 0; I < 10; ++I) P.PintarSiguiente(E);
			return P.imagen;
		};
		const ImagenRGBA Cristal = cristal();
		Volcar(Dir, std::string("cristal_") + S.Nombre + ".png", Cristal, cristal());
		// 20 pixels over and under the horizon at column 238, clear of the ladder: sky, then ground.
		const double R = S.L.alabeo * Grado, Kp = 4.2 * S.L.cabeceo;
		// The horizon passes through (HX, HY), the centre (178, 178) moved 4.2 pixels for each
		// degree of pitch along the banked vertical. In the climb, pitch 8 gives 33.6 pixels and
		// bank 10 puts the point near (183.8, 211.1).
		const double HX = 178 + Kp * std::sin(R), HY = 178 + Kp * std::cos(R);
		// Follows the sloping horizon from that point to column 238: in the climb 211.1 - 54.2 *
		// tan(10 degrees) is about 201.5, so rows 181 and 221 are sampled.
		const double H = HY - (238 - HX) / std::cos(R) * std::sin(R);
		const uint8_t* Cielo = Cristal.Pixel(238, int32_t(H - 20));
		const uint8_t* Tierra = Cristal.Pixel(238, int32_t(H + 20));
		EXPECT_GT(Cielo[2], 180);
		EXPECT_GT(Tierra[0], 100);
		EXPECT_LT(Tierra[2], 60);

		// The image is copied after Actualizar, so it shows the same readings as the angles
		// returned with it.
		const auto esferas = [&] {
			PanelAnalogico P(T, configuracion_de_panel(T.Id, 1996));
			const Agujas A = P.Actualizar(S.L);
			return std::pair<ImagenRGBA, Agujas>{P.Imagen, A};
		};
		const auto [Esferas, A] = esferas();
		Volcar(Dir, std::string("analogico_") + S.Nombre + ".png", Esferas, esferas().first);
		PanelAnalogico Caras(T, configuracion_de_panel(T.Id, 1996));
		const double Fondo = Caras.Velocimetro.Fondo;
		// N picks the needle within the instrument; a Largo of 0 means that the angle is checked
		// but no tip pixel.
		struct Aguja
		{
			uint8_t Codigo;
			size_t N;
			double Angulo, Largo;
		};
		using namespace instrumento;
		// Airspeed runs from 20 degrees at zero to 340 at Fondo and is clamped to that range. In
		// the climb the altimeter's 4500 gives half a turn, 180 degrees, and the variometer's 700
		// gives 59.5 + 270 = 329.5.
		for (const Aguja& G : {Aguja{Velocimetro, 0, std::clamp(S.L.velocidad_indicada, 0.0, Fondo) * 320 / Fondo + 20, 66},
		                       Aguja{Horizonte, 0, -S.L.alabeo, 0}, Aguja{Altimetro, 2, std::fmod(S.L.altitud_indicada * 0.001, 1.0) * 360, 64},
		                       Aguja{Coordinador, 0, S.L.regimen_de_viraje * 6.666666666666666, 0}, Aguja{Direccional, 0, -S.L.rumbo_giroscopico, 0},
		                       Aguja{Variometro, 0, S.L.velocidad_vertical * 0.0005 * 170 + 270, 66}})
		{
			EXPECT_NEAR(A.De(G.Codigo, G.N), G.Angulo, 1e-9) << int(G.Codigo);
			if (G.Largo == 0) continue;
			const CeldaDePanel* C = Caras.CeldaDe(G.Codigo);
			ASSERT_NE(C, nullptr);
			// Angles run clockwise from straight up, so x adds the sine and y subtracts the cosine
			// from the cell's centre at (80, 80). At 180 degrees the altimeter tip of length 64
			// lies at (80, 144).
			const uint8_t* Punta = Esferas.Pixel(C->X + int32_t(80 + G.Largo * std::sin(G.Angulo * Grado)), C->Y + int32_t(80 - G.Largo * std::cos(G.Angulo * Grado)));
			EXPECT_GT(Punta[0], 150) << int(G.Codigo);
			EXPECT_GT(Punta[2], 150) << int(G.Codigo);
		}
	}
}
