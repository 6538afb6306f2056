/*
 * Finds the asset meshes under /Game/Real for plants, street pieces and furniture, and builds the
 * materials that vegetation and bodies share. A request goes from a species, name or furniture
 * number through a table to an asset path, and the loaded mesh is kept in one cache struct for the
 * run. Failed mesh loads are kept too, so a missing asset is looked for once. Cached objects are
 * rooted, because the caches hold plain pointers that keep nothing alive. The caches have no lock,
 * and the switches are read as game-thread values, so calls belong on the game thread.
 */
#include "Activos/activos_reales.h"

#include "Activos/mallas_de_vegetal.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoVariables.h"
#include "GeoDelMotor/texturas_del_motor.h"
#include "Modelos/cajas_de_interior.h"
#include "Modelos/modelos_reales.h"
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

using namespace mulvo::escena;

namespace
{
	struct FPlantaReal
	{
		const char* Especie;
		int32 Variante;
		const char* Activo;
	};
	// The same pine serves conifer variants 0 and 2, but each has its own cache slot and so its
	// own scale against its own generated mesh.
	constexpr FPlantaReal PlantasReales[12] = {
		{"Arbusto", 0, "arbusto_a"}, {"Arbusto", 1, "arbusto_b"}, {"Arbusto", 2, "arbusto_rooibos"},
		{"Conifera", 0, "conifera_pino"}, {"Conifera", 1, "conifera_abeto"}, {"Conifera", 2, "conifera_pino"},
		{"Frondosa", 0, "frondosa_isla"}, {"Frondosa", 1, "frondosa_searsia"}, {"Frondosa", 2, "frondosa_othonna"},
		{"Roca", 0, "roca_bolo"}, {"Roca", 1, "roca_arenisca"}, {"Roca", 2, "roca_karoo"},
	};

	struct FModeloDeCalle
	{
		const char* Nombre;
		const char* Ruta;
		// Yaw in degrees, applied by MallaRealDeModelo about the foot of the model.
		float Giro;
	};
	constexpr FModeloDeCalle ModelosDeCalle[5] = {
		{"Bolardo", "/Game/Real/Fab/Calle/SM_Bolardo.SM_Bolardo", 0},
		{"PanelInformativo", "/Game/Real/Fab/Calle/SM_PanelInformativo.SM_PanelInformativo", 0},
		{"Barandilla", "/Game/Real/Fab/Calle/SM_Barandilla.SM_Barandilla", 0},
		{"Marquesina", "/Game/Real/Fab/Calle/SM_Marquesina.SM_Marquesina", 0},
		{"Surtidor", "/Game/Real/Fab/Calle/SM_Surtidor.SM_Surtidor", 90},
	};

	// The flag is kept apart from the mesh so that a failed load (null) differs from one not yet
	// tried. Only plants use the scale.
	struct FIntento
	{
		UStaticMesh* Malla = nullptr;
		float Escala = 1.f;
		bool bIntentado = false;
	};

	// Everything kept for the run, in one place so that it can be forgotten at once.
	struct FCaches
	{
		// Indexed by species * 3 + variant.
		FIntento Plantas[15];
		TMap<std::string, UStaticMesh*> Modelos; // by lower-case path
		FIntento Muebles[5];
		TMap<uint32, UMaterialInstanceDynamic*> Vegetales;
		UMaterialInstanceDynamic* Cuerpos = nullptr;
		UMaterialInstanceDynamic* CuerposPorFuera = nullptr;
	};
	FCaches& Caches()
	{
		static FCaches C;
		return C;
	}

	FString RutaDeModelo(const char* Activo) { return FString::Printf("/Game/Real/Modelos/%s/SM_%s.SM_%s", Activo, Activo, Activo); }

	// Lets null through, so a load can be wrapped directly.
	UStaticMesh* Retener(UStaticMesh* M)
	{
		if (M) M->AddToRoot();
		return M;
	}

	// Gives 0 for a mesh without valid bounds, which the caller takes as "do not scale".
	double AlturaDe(const UStaticMesh* M)
	{
		const FBox B = M->GetBoundingBox();
		return B.IsValid ? B.Max.Z - B.Min.Z : 0.0;
	}
}

FLinearColor tinte_de_vegetacion(uint8 Clase)
{
	switch (Clase)
	{
	case 1:
	case 2: return FLinearColor(0.72f, 0.78f, 0.62f, 1.f);
	case 3: return FLinearColor(0.48f, 0.68f, 0.56f, 1.f);
	case 4: return FLinearColor(0.95f, 0.88f, 0.60f, 1.f);
	case 5: return FLinearColor(0.98f, 0.94f, 0.60f, 1.f);
	case 6: return FLinearColor(0.62f, 0.95f, 0.50f, 1.f);
	case 7: return FLinearColor(1.05f, 0.95f, 0.52f, 1.f);
	case 8: return FLinearColor(0.66f, 0.92f, 0.58f, 1.f);
	default: return FLinearColor(0.78f, 0.98f, 0.62f, 1.f);
	}
}

UMaterialInstanceDynamic* MaterialDeCuerpos()
{
	// A reference into the cache, so the assignment below fills it. A null result is not
	// remembered: the next call tries again.
	UMaterialInstanceDynamic*& M = Caches().Cuerpos;
	if (!M)
	{
		M = crear_material_de_superficie(13, GetTransientPackage(), FLinearColor(1.2f, 1.2f, 1.2f, 1.f), 0.8f, 0.f, 1.f);
		if (M) M->AddToRoot();
	}
	return M;
}

UMaterialInstanceDynamic* MaterialDeCuerposPorFuera()
{
	UMaterialInstanceDynamic*& M = Caches().CuerposPorFuera;
	if (!M)
	{
		// A separate instance over the body material, since the one-faced flag is set on the
		// instance and would otherwise change the bodies that need both faces.
		M = UMaterialInstanceDynamic::Create(MaterialDeCuerpos(), GetTransientPackage());
		if (M)
		{
			M->bDosCaras = false;
			M->AddToRoot();
		}
	}
	return M;
}

UMaterialInstanceDynamic* MaterialDeVegetal(uint8 Especie, int32 Seccion, uint8 Zona, int32 Variante)
{
	// Eight bits for each part, so none may pass 255 or keys would collide. Variant 1, species 2,
	// section 1, zone 3 gives 0x01020103.
	const uint32 Clave = (uint32(Variante) << 24) | (uint32(Especie) << 16) | ((uint32(Seccion) & 0xFF) << 8) | uint32(Zona);
	if (UMaterialInstanceDynamic* const* M = Caches().Vegetales.Find(Clave)) return *M;
	FLinearColor TinteDeVariante(1.f, 1.f, 1.f, 1.f);
	// Variant 0 keeps the plain colour, 1 is warmer and 2 cooler.
	if (Variante % 3 == 1) TinteDeVariante = FLinearColor(1.1f, 1.02f, 0.82f, 1.f);
	else if (Variante % 3 == 2) TinteDeVariante = FLinearColor(0.84f, 0.9f, 0.96f, 1.f);
	// Alpha is passed apart from the product: leaves keep the zone's alpha, while grass is forced
	// to 1.
	auto Por = [](const FLinearColor& A, const FLinearColor& B, float Alfa) { return FLinearColor(A.R * B.R, A.G * B.G, A.B * B.B, Alfa); };
	UMaterialInstanceDynamic* M;
	if (Especie == 3) M = crear_material_de_superficie(6, GetTransientPackage(), FLinearColor(0.9f, 0.88f, 0.84f, 1.f), 0.88f, 0.f, 0.9f);
	else if (Especie == 4)
	{
		const FLinearColor Zonal = TinteDeVegetal(Zona);
		FLinearColor G(Zonal.R * 1.08f, Zonal.G * 1.02f, Zonal.B * 0.9f, 1.f);
		// The gains bring the scanned grass texture to the wanted colour; without the scan they
		// would only paint the procedural grass a false colour.
		IConsoleVariable* Real = IConsoleManager::Get().FindConsoleVariable("mulvo.TerrenoReal");
		// With the scan present these gains replace the zone's colour altogether, so zones differ
		// no more and only the variant tint still varies.
		if (Real && Real->GetInt() != 0 && textura_real_de_superficie("hierba_pradera", "D"))
			G = FLinearColor(10.869565f, 1.8620691f, 6.9230766f, 1.f);
		M = crear_material_de_superficie(5, GetTransientPackage(), Por(G, TinteDeVariante, 1.f), 0.75f, 0.f, 3.f);
	}
	else if (Seccion != 0)
	{
		const FLinearColor Zonal = TinteDeVegetal(Zona);
		M = crear_material_de_superficie(5, GetTransientPackage(), Por(Zonal, TinteDeVariante, Zonal.A), 0.7f, 0.f, 1.6f);
	}
	else M = crear_material_de_superficie(4, GetTransientPackage(), FLinearColor(0.85f, 0.82f, 0.78f, 1.f), 0.92f, 0.f, 1.f);
	// The rocks and the trunks and branches are closed or end in the ground or in the leaves; the
	// leaves and the grass keep both faces.
	if (Especie == 3 || (Especie < 3 && Seccion == 0)) de_una_cara(M);
	if (M) M->AddToRoot();
	Caches().Vegetales.Add(Clave, M);
	return M;
}

// Returns null when the asset is switched off, out of range or not loadable; the scale is then 1.
// The two masks have one bit for each species and variant: a species mask of 5 lets through 0 and
// 2, Frondosa and Arbusto.
UStaticMesh* MallaRealDeVegetal(uint8 Especie, int32 Variante, float& Escala)
{
	Escala = 1.f;
	if (mulvo::consola::CVarVegetacionReal.GetValueOnGameThread() == 0) return nullptr;
	if (Especie > 3 || Variante < 0 || Variante > 2) return nullptr;
	if ((mulvo::consola::CVarVegetacionRealEspecies.GetValueOnGameThread() & (1 << Especie)) == 0) return nullptr;
	if ((mulvo::consola::CVarVegetacionRealVariantes.GetValueOnGameThread() & (1 << Variante)) == 0) return nullptr;
	// The position in this list is the species number, so the order must match the one in
	// forma_de_vegetal.
	static constexpr const char* Nombres[4] = {"Frondosa", "Conifera", "Arbusto", "Roca"};
	const FPlantaReal* Fila = nullptr;
	for (const FPlantaReal& P : PlantasReales)
		if (std::strcmp(P.Especie, Nombres[Especie]) == 0 && P.Variante == Variante) Fila = &P;
	if (!Fila) return nullptr;
	FIntento& E = Caches().Plantas[Especie * 3 + Variante];
	if (!E.bIntentado)
	{
		// Set before loading, so a failure is not repeated on later calls.
		E.bIntentado = true;
		E.Malla = Retener(CargarActivo<UStaticMesh>(
			FString::Printf("/Game/Real/Vegetacion/%s/SM_%s.SM_%s", Fila->Activo, Fila->Activo, Fila->Activo)));
		// The generated mesh serves only as a measure of height, so it is not built when the asset
		// failed to load.
		const UStaticMesh* Generada = E.Malla ? MallaDeVegetalGenerada(Especie, Variante) : nullptr;
		if (Generada)
		{
			const double Hr = AlturaDe(E.Malla), Hg = AlturaDe(Generada);
			// Brings the asset to the generated plant's height: 600 against 150 gives 4. The clamp
			// keeps odd bounds from making it vanish or fill the scene.
			if (Hr > 0.0 && Hg > 0.0) E.Escala = float(std::clamp(Hg / Hr, 0.05, 20.0));
		}
	}
	Escala = E.Escala;
	return E.Malla;
}

// Encaje scales the model to Altura, turns it and puts the centre of its base on the origin. It
// stays the identity when null is returned.
UStaticMesh* MallaRealDeModelo(const char* Nombre, float Altura, FTransform& Encaje)
{
	Encaje = FTransform::Identity();
	if (mulvo::consola::CVarModelosReales.GetValueOnGameThread() == 0 || !Nombre) return nullptr;
	FString Ruta;
	float Giro = 0.f;
	if (*Nombre)
		for (const ModeloReal& M : CatalogoDeModelosReales)
			if (M.Nombre == Nombre)
			{
				Ruta = RutaDeModelo(std::string(M.Carpeta).c_str());
				Giro = M.Giro;
			}
	// The catalogue wins over the street table when both know the name. An empty name skips the
	// first and matches nothing in the second.
	if (Ruta.IsEmpty())
		for (const FModeloDeCalle& M : ModelosDeCalle)
			if (std::strcmp(M.Nombre, Nombre) == 0)
			{
				Ruta = M.Ruta;
				Giro = M.Giro;
			}
	if (Ruta.IsEmpty()) return nullptr;
	std::string Clave = Ruta.Utf8();
	// Only the key is lowered, so paths that differ in case share one load; the load itself uses
	// the path as written.
	std::transform(Clave.begin(), Clave.end(), Clave.begin(), [](unsigned char C) { return char(std::tolower(C)); });
	UStaticMesh* Malla;
	if (UStaticMesh* const* Vista = Caches().Modelos.Find(Clave)) Malla = *Vista;
	else Malla = Caches().Modelos.Add(Clave, Retener(CargarActivo<UStaticMesh>(Ruta)));
	if (!Malla) return nullptr;
	const FBox B = Malla->GetBoundingBox();
	const double H = B.IsValid ? B.Max.Z - B.Min.Z : 0.0;
	// A model 200 high asked to be 300 gets 1.5. Heights of 1 or less, or invalid bounds, leave
	// the size alone instead of dividing by almost nothing.
	const double L = H > 1.0 ? std::clamp(double(Altura) / H, 0.05, 20.0) : 1.0;
	const FQuat Rotacion = FRotator(0, Giro, 0).Quaternion();
	const FVector C = B.IsValid ? B.GetCenter() : FVector();
	const FVector Pie(L * C.X, L * C.Y, L * (B.IsValid ? B.Min.Z : 0.0));
	// The transform scales, then rotates, then moves, so the offset must be the scaled foot after
	// rotation. With scale 1.5, a centre at X 40 and a turn of 90, the foot lands at Y 60 and the
	// move is -60 in Y.
	Encaje = FTransform(Rotacion, -Rotacion.RotateVector(Pie), FVector(L));
	return Malla;
}

UStaticMesh* cargar_modelo_de_mueble(uint8 Mueble)
{
	// Furniture numbers start at 1; 0 means no furniture, as PiezaConModeloReal also takes it.
	if (Mueble < 1 || Mueble > 5) return nullptr;
	FIntento& E = Caches().Muebles[Mueble - 1];
	if (E.bIntentado) return E.Malla;
	E.bIntentado = true;
	const std::string_view Nombre = nombre_de_mueble(Mueble);
	for (const ModeloReal& M : CatalogoDeModelosReales)
		if (M.Nombre == Nombre) E.Malla = Retener(CargarActivo<UStaticMesh>(RutaDeModelo(std::string(M.Carpeta).c_str())));
	return E.Malla;
}

// The mesh lookup comes last, so boxes that belong to no furniture piece never start a load.
bool PiezaConModeloReal(const CajaDeInterior& Caja) { return Caja.Mueble != 0 && Caja.Pieza != 0 && MallaRealDeMueble(Caja.Mueble); }

// True when the box itself must still stand for the piece. With real models off it is true at
// once, without any lookup.
bool PiezaSinModeloReal(const bool& bModelosReales, const CajaDeInterior& Caja) { return !(bModelosReales && PiezaConModeloReal(Caja)); }

// Clears the attempt flags as well, so failed loads are tried again. It forgets pointers only: the
// objects stay rooted, and meshes already placed are not released here.
void OlvidarActivosReales() { Caches() = FCaches(); }
