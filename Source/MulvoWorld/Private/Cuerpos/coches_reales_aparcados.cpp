/*
 * Draws parked cars as instances, so that many cars cost few components. Placements with the same
 * model row and paint share one body component, and all cars of a row share one wheel component.
 * For each placement the row's meshes are looked up, with the generic row -1 as fallback, and then
 * instances are added for the body and its wheels. Meshes come through CargarVehiculoReal, whose
 * cache outlives the call, whereas the row and component maps last for one call.
 */
#include "Cuerpos/coches_reales_aparcados.h"

#include "Cuerpos/vehiculos_reales.h"
#include "Consola/MulvoVariables.h"
#include "Framework/Actor.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"
#include "Objects/Activos.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/StaticMesh.h"

#include <cctype>
#include <map>
#include <optional>
#include <string>

using namespace mulvo::escena;

namespace
{
	constexpr uint8 ColoresDeCocheGenerico[8][3] = {{180, 25, 30}, {235, 235, 230}, {30, 60, 140}, {40, 100, 60},
	                                                 {200, 185, 150}, {60, 60, 65}, {150, 150, 155}, {120, 30, 40}};

	// Table bytes are gamma encoded while materials expect linear values; a power of 2.2 takes 128
	// to about 0.22.
	FLinearColor lineal(const uint8 C[3])
	{
		return FLinearColor(std::pow(C[0] / 255.f, 2.2f), std::pow(C[1] / 255.f, 2.2f), std::pow(C[2] / 255.f, 2.2f), 1.f);
	}

	// The imported meshes of one catalogue row (or -1), found once per call.
	struct ModeloRealDeCoche
	{
		UStaticMesh* Carroceria = nullptr;
		UStaticMesh* Rueda = nullptr;
		float RadioDeRueda = 0;
		DescripcionDeCuerpo Cuerpo;
		// Stays null when the wheel mesh has a radius of 1 or less; such cars are placed without
		// separate wheels.
		UHierarchicalInstancedStaticMeshComponent* Ruedas = nullptr;
	};

	UHierarchicalInstancedStaticMeshComponent* instancias(AActor* Dueno, USceneComponent* Padre, UStaticMesh* Malla)
	{
		UHierarchicalInstancedStaticMeshComponent* C = NewObject<UHierarchicalInstancedStaticMeshComponent>(Dueno);
		Dueno->AnotarComponente(C);
		C->SetStaticMesh(Malla);
		C->SetupAttachment(Padre);
		C->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		C->SetCastShadow(true);
		C->bAffectDistanceFieldLighting = false;
		// Distances are in centimetres, so instances vanish beyond 400 m.
		C->SetCullDistances(0, 40000);
		C->RegisterComponent();
		return C;
	}

	const ModeloRealDeCoche* modelo_real_de_coche(std::map<int32, std::optional<ModeloRealDeCoche>>& Vistos, int32 Fila, AActor* Dueno,
	                                              USceneComponent* Padre, TArray<UHierarchicalInstancedStaticMeshComponent*>& Creados)
	{
		// The empty entry goes in first, so each early return below leaves the row marked as
		// failed and it is not tried again in this call. Returned pointers stay valid because
		// std::map does not move its entries as it grows.
		auto [Donde, Nuevo] = Vistos.try_emplace(Fila);
		if (!Nuevo) return Donde->second ? &*Donde->second : nullptr;
		if (mulvo::consola::CVarVehiculosReales.GetValueOnGameThread() == 0) return nullptr;
		const std::string_view Nombre = Fila < 0 ? std::string_view("Turismo") : modelos_de_coche[size_t(Fila)].Id;
		const EntradaDeVehiculo* Entrada = modelo_real_de(Nombre);
		if (!Entrada) return nullptr;
		ModeloRealDeCoche M;
		M.Carroceria = CargarVehiculoReal(Entrada->Recurso, "carroceria");
		M.Rueda = CargarVehiculoReal(Entrada->Recurso, "rueda");
		if (!M.Carroceria || !M.Rueda) return nullptr;
		M.RadioDeRueda = float(M.Rueda->GetBoundingBox().GetSize().Z * 0.5);
		// Kept for its parts list, which tells where the wheels go.
		M.Cuerpo = Fila < 0 ? cuerpo_de_vehiculo(VehiculoTurismo, 1, false) : cuerpo_de_coche(modelos_de_coche[size_t(Fila)], 1);
		if (M.RadioDeRueda > 1)
		{
			M.Ruedas = instancias(Dueno, Padre, M.Rueda);
			Creados.Add(M.Ruedas);
		}
		Donde->second = std::move(M);
		return &*Donde->second;
	}
}

namespace
{
	std::map<std::string, UStaticMesh*>& vehiculos_cargados()
	{
		static std::map<std::string, UStaticMesh*> Cache;
		return Cache;
	}
}

void OlvidarVehiculosReales() { vehiculos_cargados().clear(); }

// Modelo "X" with Parte "rueda" loads /Game/Real/Vehiculos/X/SM_X_rueda. Only the cache key is
// lower-cased; the path keeps the case it was given.
UStaticMesh* CargarVehiculoReal(std::string_view Modelo, std::string_view Parte)
{
	std::map<std::string, UStaticMesh*>& Cache = vehiculos_cargados();
	const std::string Clave = std::string(Modelo) + "_" + std::string(Parte);
	std::string Minusculas = Clave;
	for (char& C : Minusculas) C = char(std::tolower(static_cast<unsigned char>(C)));
	const auto Donde = Cache.find(Minusculas);
	if (Donde != Cache.end()) return Donde->second;
	const std::string M(Modelo);
	UStaticMesh* Malla = CargarActivo<UStaticMesh>(FString::Printf("/Game/Real/Vehiculos/%s/SM_%s.SM_%s", M.c_str(), Clave.c_str(), Clave.c_str()));
	// A failed load is stored as null too, so it is not repeated until OlvidarVehiculosReales.
	Cache.emplace(Minusculas, Malla);
	return Malla;
}

// Colores and Filas run parallel to Colocaciones but may be shorter: a missing colour counts as 0
// and a missing row as the generic car. Every component made is appended to Creados.
void coches_reales_aparcados(AActor* Dueno, USceneComponent* Padre, const TArray<FTransform>& Colocaciones, const TArray<uint8>& Colores,
                             const TArray<uint16>& Filas, TArray<UHierarchicalInstancedStaticMeshComponent*>& Creados)
{
	if (!Dueno || !Padre || Colocaciones.IsEmpty()) return;
	std::map<int32, std::optional<ModeloRealDeCoche>> Vistos;
	std::map<int32, UHierarchicalInstancedStaticMeshComponent*> PorClave;
	for (int32 I = 0; I < Colocaciones.Num(); ++I)
	{
		int32 Fila = Filas.IsValidIndex(I) && Filas[I] < NumModelosDeCoche ? int32(Filas[I]) : -1;
		const ModeloRealDeCoche* M = modelo_real_de_coche(Vistos, Fila, Dueno, Padre, Creados);
		// Fila has to change along with the model, because the colour table and the key below
		// depend on it. If the generic car is missing as well, the placement is skipped.
		if (!M && Fila != -1)
		{
			Fila = -1;
			M = modelo_real_de_coche(Vistos, -1, Dueno, Padre, Creados);
		}
		if (!M) continue;
		int32 F = Colores.IsValidIndex(I) ? Colores[I] : 0;
		FLinearColor Pintura;
		if (Fila < 0)
		{
			F %= 8;
			Pintura = lineal(ColoresDeCocheGenerico[F]);
		}
		else
		{
			const ModeloDeCoche& Modelo = modelos_de_coche[size_t(Fila)];
			// The lower bound of 1 avoids a modulo by zero for a model without colours, and the
			// clamp on the next line keeps the index inside the table.
			F %= std::max<int32>(1, Modelo.Colores);
			const ColorDeTabla& C = colores_de_coche[std::min<size_t>(size_t(Modelo.PrimerColor) + size_t(F), NumColoresDeCoche - 1)];
			Pintura = lineal(C.data());
		}
		// F stays below 256, so row and colour cannot collide: row 2 with colour 5 gives 3 * 256 +
		// 5 = 773, and the generic row starts at 0.
		const int32 Clave = (Fila + 1) * 256 + F;
		// A new key yields a null pointer, and the reference lets the component made below be
		// stored straight in the map.
		UHierarchicalInstancedStaticMeshComponent*& C = PorClave[Clave];
		if (!C)
		{
			C = instancias(Dueno, Padre, M->Carroceria);
			for (int32 S = 0; S < M->Carroceria->StaticMaterials.Num(); ++S)
			{
				if (es_ranura(M->Carroceria->StaticMaterials[S].MaterialSlotName, "pintura"))
					C->SetMaterial(S, pintura_de_ranura(M->Carroceria->GetMaterial(S), Dueno, Pintura));
			}
			Creados.Add(C);
		}
		C->AddInstance(Colocaciones[I]);
		if (!M->Ruedas) continue;
		for (const ParteDeCuerpo& P : M->Cuerpo.Partes)
		{
			if (P.Pivote != PivoteRueda) continue;
			// The wheel's place within the car applies first, then the car's place in the world;
			// the reverse order would swing wheels away from turned cars.
			M->Ruedas->AddInstance(transformada_de_rueda(P.Posicion, M->RadioDeRueda) * Colocaciones[I]);
		}
	}
}
