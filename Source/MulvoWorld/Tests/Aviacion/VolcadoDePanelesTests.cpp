// Writes the pictures of the glass panel after a full cycle and of the piston twin's analog
// faces to PNG files a tester can open, and checks that the same input gives the same bytes.
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/pantallas_de_cabina.h"

#include "Modelos/tipo_de_avion.h"

#include "Platform/Png.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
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
		return PanelAnalogico(T, configuracion_de_panel(T.Id, 1996)).Imagen;
	}
}

TEST(VolcadoDePanelesTest, SameInputSameBytes)
{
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
