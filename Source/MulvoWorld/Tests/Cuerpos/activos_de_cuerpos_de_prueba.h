#pragma once
// Fixture assets for bodies: a small rigged person (the twenty posed bones under a root,
// optionally with an extra spine bone that is not posed) and the lamp material.
#include "Objects/Activos.h"
#include "Render/Material.h"
#include "Render/SkeletalMesh.h"
#include "Render/StaticMesh.h"

#include <cmath>
#include <string>

namespace prueba
{
	// Left on +x, forward +y, up +z, feet at z 0; the arms hang 30 (left) and 45 (right) degrees out.
	inline USkeletalMesh* PersonaDePrueba(bool bEspinaDeMas = false)
	{
		USkeletalMesh* M = NewObject<USkeletalMesh>();
		FReferenceSkeleton& E = M->GetRefSkeleton();
		const auto H = [&](const char* N, int32 Padre, FVector T) { return E.AnadirHueso(FName(N), Padre, FTransform(T)); };
		const int32 Raiz = H("root", INDEX_NONE, FVector(0, 0, 0));
		const int32 Pelvis = H("pelvis", Raiz, FVector(0, 0, 95));
		int32 Bajo = Pelvis;
		if (bEspinaDeMas) Bajo = H("spine_00", Pelvis, FVector(0, 0, 4));
		const int32 S1 = H("spine_01", Bajo, FVector(0, 0, bEspinaDeMas ? 4 : 8));
		const int32 S2 = H("spine_02", S1, FVector(0, 0, 10));
		const int32 S3 = H("spine_03", S2, FVector(0, 0, 12));
		const int32 Cuello = H("neck_01", S3, FVector(0, 0, 20));
		H("head", Cuello, FVector(0, 0, 10));
		const double Si30 = std::sin(PI / 6), Co30 = std::cos(PI / 6), Si45 = std::sin(PI / 4);
		for (int32 Lado = 0; Lado < 2; ++Lado)
		{
			const double X = Lado == 0 ? 1.0 : -1.0;
			const std::string L = Lado == 0 ? "_l" : "_r";
			const FVector Brazo = Lado == 0 ? FVector(28 * Si30, 0, -28 * Co30) : FVector(-28 * Si45, 0, -28 * Si45);
			const int32 C = H(("clavicle" + L).c_str(), S3, FVector(4 * X, 0, 15));
			const int32 U = H(("upperarm" + L).c_str(), C, FVector(14 * X, 0, 0));
			const int32 A = H(("lowerarm" + L).c_str(), U, Brazo);
			H(("hand" + L).c_str(), A, Brazo * 0.7);
		}
		for (int32 Lado = 0; Lado < 2; ++Lado)
		{
			const std::string L = Lado == 0 ? "_l" : "_r";
			const int32 T = H(("thigh" + L).c_str(), Pelvis, FVector(Lado == 0 ? 9 : -9, 0, -5));
			const int32 C = H(("calf" + L).c_str(), T, FVector(0, 0, -42));
			const int32 F = H(("foot" + L).c_str(), C, FVector(0, 0, -40));
			H(("ball" + L).c_str(), F, FVector(0, 12, -6));
		}
		M->SetBounds({FVector(0, 0, 87.5), FVector(25, 15, 87.5), 90});
		return M;
	}

	inline FString RutaDePersona(const char* Nombre) { return FString::Printf("/Game/Real/Personas/%s/SK_%s.SK_%s", Nombre, Nombre, Nombre); }

	// A static mesh of one box between the corners, with these material slots (each its own material).
	inline UStaticMesh* MallaDeCaja(FVector3f Min, FVector3f Max, std::initializer_list<const char*> Ranuras)
	{
		UStaticMesh* M = NewObject<UStaticMesh>();
		FStaticMeshLOD L;
		for (int32 I = 0; I < 8; ++I) L.Posiciones.Add(FVector3f(I & 1 ? Max.X : Min.X, I & 2 ? Max.Y : Min.Y, I & 4 ? Max.Z : Min.Z));
		for (uint32 I : {0u, 1u, 2u, 1u, 3u, 2u, 4u, 5u, 6u, 5u, 7u, 6u}) L.Indices.Add(I);
		M->AnadirLOD(std::move(L));
		for (const char* R : Ranuras) M->StaticMaterials.Add(FStaticMaterial(NewObject<UMaterial>(), FName(R)));
		return M;
	}

	// The imported model of a registry folder ("turismo"): a body with these slots and a wheel of radius 30.
	inline UStaticMesh* MontarVehiculo(const char* Carpeta, std::initializer_list<const char*> Ranuras, float AltoDeRueda = 60.f)
	{
		UStaticMesh* Carroceria = MallaDeCaja({-200, -80, 20}, {200, 80, 150}, Ranuras);
		FActivos::Montar(FString::Printf("/Game/Real/Vehiculos/%s/SM_%s_carroceria.SM_%s_carroceria", Carpeta, Carpeta, Carpeta), Carroceria);
		FActivos::Montar(FString::Printf("/Game/Real/Vehiculos/%s/SM_%s_rueda.SM_%s_rueda", Carpeta, Carpeta, Carpeta),
		                 MallaDeCaja({-10, -AltoDeRueda / 2, -AltoDeRueda / 2}, {10, AltoDeRueda / 2, AltoDeRueda / 2}, {"Goma"}));
		return Carroceria;
	}
	inline void DesmontarVehiculo(const char* Carpeta)
	{
		for (const char* P : {"carroceria", "rueda"}) FActivos::Desmontar(FString::Printf("/Game/Real/Vehiculos/%s/SM_%s_%s.SM_%s_%s", Carpeta, Carpeta, P, Carpeta, P));
	}

	inline UMaterial* MontarLuz()
	{
		UMaterial* Luz = NewObject<UMaterial>();
		FActivos::Montar("/Game/Real/M_Luz.M_Luz", Luz);
		return Luz;
	}
}
