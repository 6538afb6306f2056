#include "Urbanismo/materiales_de_superficie.h"

#include "Consola/MulvoVariables.h"
#include "Framework/World.h"
#include "GeoDelMotor/texturas_del_motor.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/Texture.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/texturas_procedurales.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	float Escalar(const UMaterialInterface* M, const char* Nombre)
	{
		float V = -1.f;
		EXPECT_TRUE(M->GetScalarParameterValue(FName(Nombre), V)) << Nombre;
		return V;
	}
	UTexture* Textura(const UMaterialInterface* M, const char* Nombre)
	{
		UTexture* T = nullptr;
		M->GetTextureParameterValue(FName(Nombre), T);
		return T;
	}
	FLinearColor Vector(const UMaterialInterface* M, const char* Nombre)
	{
		FLinearColor C(-1, -1, -1, -1);
		EXPECT_TRUE(M->GetVectorParameterValue(FName(Nombre), C)) << Nombre;
		return C;
	}

	// An asset store with the real-scan master and the scans of some kinds; every mount is
	// taken down again, and the console variables go back to their defaults.
	struct AlmacenFalso
	{
		UMaterial* Real = NewObject<UMaterial>(nullptr, FName("M_Real"));
		std::vector<FString> Rutas;
		AlmacenFalso()
		{
			mulvo::consola::CVarTexturasReales.Registrar();
			mulvo::consola::CVarTerrenoReal.Registrar();
			// Each fake store is a run of its own: what earlier tests looked up is forgotten.
			olvidar_superficies_reales();
			Montar("/Game/Real/M_Real.M_Real", Real);
		}
		~AlmacenFalso()
		{
			for (const FString& R : Rutas) FActivos::Desmontar(R);
			olvidar_superficies_reales();
			mulvo::consola::CVarTexturasReales.AsVariable()->Set(1);
			mulvo::consola::CVarTerrenoReal.AsVariable()->Set(1);
		}
		void Montar(const FString& Ruta, UObject* O)
		{
			FActivos::Montar(Ruta, O);
			Rutas.push_back(Ruta);
		}
		void Escaneo(uint8 Tipo, std::initializer_list<const char*> Sufijos)
		{
			for (const char* S : Sufijos)
				Montar(ruta_de_textura_real(FString(escaneo_de_superficie(Tipo)->Carpeta), FString(S)), UTexture2D::CreateTransient(4, 4));
		}
	};
}

TEST(MaterialesDeSuperficieTest, WithoutRealTexturesEveryKindIsProcedural)
{
	AlmacenFalso A;
	for (uint8 T = 0; T < TiposDeSuperficie; ++T) A.Escaneo(T == 5 || T == 8 || T == 13 ? 0 : T, {"D", "N", "ORM"});
	mulvo::consola::CVarTexturasReales.AsVariable()->Set(0);
	for (uint8 T = 0; T <= TiposDeSuperficie; ++T)
	{
		UMaterialInstanceDynamic* M = crear_material_de_superficie(T, nullptr, FLinearColor(0.5f, 0.6f, 0.7f, 1.f), 0.8f, 0.1f, 2.f);
		ASSERT_NE(M, nullptr);
		EXPECT_EQ(M->Padre, CargarActivo<UMaterialInterface>("/Game/Materiales/M_Props.M_Props")) << int(T);
		EXPECT_FLOAT_EQ(Escalar(M, "Specular"), 0.04f);
		EXPECT_FLOAT_EQ(Escalar(M, "NormalFuerza"), 0.5f);
		EXPECT_FLOAT_EQ(Escalar(M, "Roughness"), 0.8f);
		EXPECT_FLOAT_EQ(Escalar(M, "Tiling"), 2.f);
		EXPECT_FLOAT_EQ(Escalar(M, "Humedad"), 0.f);
		EXPECT_FLOAT_EQ(Vector(M, "Tinte").G, 0.6f);
		// Kind 21 has no painted texture: the instance comes without one.
		EXPECT_EQ(Textura(M, "Albedo") != nullptr, T < TiposDeSuperficie) << int(T);
		EXPECT_EQ(Textura(M, "Normal") != nullptr, T < TiposDeSuperficie) << int(T);
		// Glass is drawn over what is behind it, through its pattern's alpha; every other kind is opaque.
		EXPECT_EQ(M->GetBlendMode(), T == 8 ? BLEND_Translucent : BLEND_Opaque) << int(T);
	}
	EXPECT_EQ(Textura(crear_material_de_superficie(3, nullptr, FLinearColor::White, 1, 0, 1), "Albedo"), textura_de_color_de_superficie(3));
}

TEST(MaterialesDeSuperficieTest, ScannedKindsTakeTheRealMasterMatchedToTheirPaintedLook)
{
	AlmacenFalso A;
	A.Escaneo(7, {"D", "N", "ORM"});
	A.Escaneo(2, {"D", "N", "ORM"});
	UMaterialInstanceDynamic* Tierra = crear_material_de_superficie(7, nullptr, FLinearColor::White, 0.9f, 0.f, 1.f);
	ASSERT_EQ(Tierra->Padre, A.Real);
	EXPECT_FLOAT_EQ(Escalar(Tierra, "Tiling"), 0.25f);
	EXPECT_FLOAT_EQ(Escalar(Tierra, "Ganancia"), std::clamp(luminancia_de_superficie(7) / 0.2076f, 0.25f, 4.f));
	EXPECT_NE(Textura(Tierra, "ORMReal"), nullptr);
	UMaterialInstanceDynamic* Asfalto = crear_material_de_superficie(2, nullptr, FLinearColor::White, 0.8f, 0.f, 6.f);
	EXPECT_FLOAT_EQ(Escalar(Asfalto, "UsarMarcas"), 1.f);
	EXPECT_FLOAT_EQ(Escalar(Asfalto, "TilingMarcas"), 6.f);
	EXPECT_FLOAT_EQ(Escalar(Asfalto, "Tiling"), 2.f);
	EXPECT_EQ(Textura(Asfalto, "Marcas"), textura_de_marcas_viales());
	// The road asphalt never paints marks, on either master.
	EXPECT_FLOAT_EQ(Escalar(crear_material_de_asfalto(nullptr, FLinearColor::White, 0.8f), "UsarMarcas"), 0.f);
	mulvo::consola::CVarTexturasReales.AsVariable()->Set(0);
	UMaterialInstanceDynamic* Procedural = crear_material_de_asfalto(nullptr, FLinearColor::White, 0.8f);
	EXPECT_FLOAT_EQ(Escalar(Procedural, "UsarMarcas"), 0.f);
	UTexture* SinMarcas = Textura(Procedural, "Albedo");
	ASSERT_NE(SinMarcas, nullptr);
	EXPECT_EQ(SinMarcas->GetName(), FString("T_Mulvo_AsfaltoSinMarcas"));
	DatosDeEscaneo D;
	EXPECT_FALSE(escaneo_real_de_superficie(7, D));
	EXPECT_EQ(D.Albedo, nullptr);
}

TEST(MaterialesDeSuperficieTest, KindsWithoutAScanOrMissingATextureStayProcedural)
{
	AlmacenFalso A;
	A.Escaneo(3, {"D", "N"});
	for (uint8 T : {5, 8, 13, 3, 21})
		EXPECT_NE(crear_material_de_superficie(T, nullptr, FLinearColor::White, 1, 0, 1)->Padre, A.Real) << int(T);
	// The missing texture arriving later changes nothing for the run.
	A.Escaneo(3, {"ORM"});
	EXPECT_NE(crear_material_de_superficie(3, nullptr, FLinearColor::White, 1, 0, 1)->Padre, A.Real);
	EXPECT_EQ(superficie_real(3), nullptr);
	EXPECT_EQ(escaneo_de_superficie(5), nullptr);
	EXPECT_EQ(superficie_real(21), nullptr);
}

TEST(MaterialesDeTerrenoTest, GroundDetailAndItsWeather)
{
	AlmacenFalso A;
	A.Escaneo(10, {"D", "N", "ORM"});
	A.Escaneo(7, {"D", "N", "ORM"});
	mulvo::consola::CVarTerrenoReal.AsVariable()->Set(0);
	UWorld* Mundo = NewObject<UWorld>();
	AMulvoTerrenoActor* T = Mundo->SpawnActor<AMulvoTerrenoActor>();
	// Before any sky step: a clear, dry, mild day.
	EXPECT_EQ(T->CieloDelSuelo().Visibilidad, 50000);
	EXPECT_EQ(T->CieloDelSuelo().Adherencia, 1000);
	EXPECT_EQ(T->CieloDelSuelo().Temperatura, 150);
	EXPECT_EQ(T->CieloDelSuelo().Nubes, 0);
	UMaterialInterface* M = T->CrearMaterialTerreno();
	ASSERT_NE(M, nullptr);
	EXPECT_EQ(T->CrearMaterialTerreno(), M);
	EXPECT_FLOAT_EQ(Escalar(M, "Tiling"), 0.55f);
	EXPECT_FLOAT_EQ(Escalar(M, "MediaHierba"), luminancia_de_superficie(10));
	EXPECT_EQ(Textura(M, "AlbedoDetalle"), textura_de_color_de_superficie(10));
	EXPECT_FLOAT_EQ(Escalar(M, "Specular"), 0.1f);
	EXPECT_FLOAT_EQ(Escalar(M, "OscurecimientoMojado"), 0.55f);
	EXPECT_FLOAT_EQ(Escalar(M, "Humedad"), 0.f);
	// With the scanned ground on, the grass scan sets the tiling.
	mulvo::consola::CVarTerrenoReal.AsVariable()->Set(1);
	UMaterialInterface* Real = Mundo->SpawnActor<AMulvoTerrenoActor>()->CrearMaterialTerreno();
	EXPECT_FLOAT_EQ(Escalar(Real, "Tiling"), 1.f / 2.51f);
	EXPECT_FLOAT_EQ(Escalar(Real, "MediaTierra"), 0.2076f);
	EXPECT_FLOAT_EQ(Escalar(Real, "MezclaColorReal"), 0.75f);
}

TEST(MaterialesDeRotuloTest, SignFacesSignboardsAndLitSigns)
{
	mulvo::consola::CVarTexturasReales.Registrar();
	// The lit-sign list is the process's: start from none, whatever earlier tests listed.
	materiales_luminosos().clear();
	for (uint8 Cara = 0; Cara < 5; ++Cara)
	{
		const FLinearColor C = Vector(material_de_cara_de_senal(Cara, nullptr), "Tinte");
		EXPECT_EQ(C, Cara == 2 ? FLinearColor(0.f, 0.11f, 0.48f, 1.f) : FLinearColor(0.55f, 0.01f, 0.015f, 1.f)) << int(Cara);
	}
	EXPECT_EQ(Vector(material_de_rotulo(nullptr), "Tinte"), FLinearColor(1.f, 1.f, 1.f, 1.f));

	// Content without the lit-sign master: a plain pale finish that is not listed.
	FActivos::Montar("/Game/Real/M_Rotulo.M_Rotulo", nullptr);
	EXPECT_FLOAT_EQ(Vector(material_de_rotulo_luminoso(nullptr), "Tinte").B, 0.92f);
	EXPECT_TRUE(materiales_luminosos().empty());
	FActivos::Desmontar("/Game/Real/M_Rotulo.M_Rotulo");
	// The engine's own master otherwise.
	// A lit sign made before any hour has set the lights is dark.
	UMaterialInstanceDynamic* L = material_de_rotulo_luminoso(nullptr);
	ASSERT_NE(L, nullptr);
	EXPECT_EQ(L->Padre, CargarActivo<UMaterialInterface>("/Game/Real/M_Rotulo.M_Rotulo"));
	EXPECT_FLOAT_EQ(Escalar(L, "Encendido"), 0.f);
	UTexture2D* Atlas = Cast<UTexture2D>(Textura(L, "Atlas"));
	ASSERT_NE(Atlas, nullptr);
	EXPECT_EQ(Atlas->GetSizeX(), 4);
	EXPECT_EQ(Atlas->Mip0()[0], 244);
	// Sampled as the painted atlases it stands in for (a kind the renderer's warm-up prepares).
	EXPECT_EQ(Atlas->Filter, TF_Trilinear);
	EXPECT_EQ(Atlas->AddressX, TA_Clamp);
	EXPECT_EQ(Atlas->AddressY, TA_Clamp);
	EncendidoActual = 1.f;
	UMaterialInstanceDynamic* Otro = material_de_rotulo_luminoso(nullptr);
	EXPECT_FLOAT_EQ(Escalar(Otro, "Encendido"), 1.f);
	EncendidoActual = 0.f;
	ASSERT_EQ(materiales_luminosos().size(), 2u);
	// A gone sign drops out when the next one is listed.
	L->MarkAsGarbage();
	material_de_rotulo_luminoso(nullptr);
	ASSERT_EQ(materiales_luminosos().size(), 2u);
	EXPECT_EQ(materiales_luminosos()[0].Get(), Otro);

	UTexture2D* T = UTexture2D::CreateTransient(8, 8);
	enlazar_textura_de_rotulo(Otro, T);
	for (const char* N : {"AlbedoReal", "Albedo", "Atlas"}) EXPECT_EQ(Textura(Otro, N), T) << N;
	enlazar_textura_de_rotulo(nullptr, T);
}
