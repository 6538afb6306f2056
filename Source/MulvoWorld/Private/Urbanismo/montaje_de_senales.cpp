/*
 * Collects junction signs and traffic lights into a fixed set of meshes by material, then turns
 * those meshes into sections of a procedural component. Adding a piece only appends geometry; the
 * preparing step converts each mesh and records which ones hold anything, and the mounting step
 * moves the results into the component with their materials. Slot 0 takes structure from both
 * signs and lights, slots 1 to 5 the sign faces, slot 6 the second part of the lights, and the
 * slots from 7 the lenses.
 */
#include "Urbanismo/montaje_de_senales.h"

#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/materiales_de_rotulo.h"

namespace mulvo::escena
{
	void MontajeDeSenales::AnadirSenal(uint8_t Tipo, const geo::Vector3d& Posicion, double Rumbo)
	{
		// Type 2 and anything above 4 are dropped without being counted. Type 3, for example, puts
		// its face in mesh 4.
		if (Tipo != 0 && Tipo != 1 && Tipo != 3 && Tipo != 4) return;
		const PiezasDeSenal& P = modelo_de_senal_de_cruce(Tipo);
		Mallas[0].AnadirPieza(P[0], Posicion, Rumbo);
		Mallas[1 + Tipo].AnadirPieza(P[1], Posicion, Rumbo);
		++Piezas;
	}

	void MontajeDeSenales::AnadirSemaforo(int32_t Grupo, const geo::Vector3d& Posicion, double Rumbo)
	{
		const PiezasDeSemaforo& P = modelo_de_semaforo();
		Mallas[0].AnadirPieza(P[0], Posicion, Rumbo);
		Mallas[6].AnadirPieza(P[1], Posicion, Rumbo);
		// Group 0 uses the first set of three lens meshes and any other value the second, so each
		// group can change colour by its own materials.
		std::array<geo::MallaGeo, 3>& Grupo3 = Lentes[Grupo == 0 ? 0 : 1];
		for (size_t K = 0; K < 3; ++K) Grupo3[K].AnadirPieza(P[2 + K], Posicion, Rumbo);
		++Piezas;
		++Semaforos;
	}

	void preparar_montaje_de_senales(const MontajeDeSenales& Montaje, SeccionesDeSenalizacion& Salida)
	{
		for (size_t I = 0; I < MontajeDeSenales::NumeroDeMallas; ++I) Salida.Hay[I] = preparar_seccion_de_senales(Montaje.Malla(I), Salida.Secciones[I]);
	}

	void material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, SeccionesDeSenalizacion&& Preparadas, bool bSemaforos, UObject* Outer,
	                     TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		Lentes.Reset();
		if (!Componente) return;
		if (bSemaforos) materiales_de_lentes(Outer, Lentes);
		UMaterialInstanceDynamic* Estructura = nullptr;
		int32 Seccion = Primera;
		for (size_t I = 0; I < MontajeDeSenales::NumeroDeMallas; ++I)
		{
			// Empty meshes use up no section number: with only meshes 0, 6 and 7 filled, they
			// become Primera, Primera + 1 and Primera + 2.
			if (!Preparadas.Hay[I]) continue;
			UMaterialInterface* Material = nullptr;
			if (I == 0 || I == 6)
			{
				if (!Estructura) Estructura = material_de_estructura_de_senales(Outer);
				Material = Estructura;
			}
			else if (I <= 5) Material = material_de_cara_de_senal(uint8(I - 1), Outer);
			else if (Lentes.IsValidIndex(int32(I) - 7)) Material = Lentes[int32(I) - 7];
			// The colours are linear already.
			Componente->bSRGBConversion = false;
			Componente->CrearSeccion(Seccion, std::move(Preparadas.Secciones[I]));
			Componente->SetMaterial(Seccion, Material);
			++Seccion;
		}
	}

	void material_de_luz(UProceduralMeshComponent* Componente, int32 Primera, const MontajeDeSenales& Montaje, UObject* Outer,
	                     TArray<UMaterialInstanceDynamic*>& Lentes)
	{
		SeccionesDeSenalizacion Preparadas;
		if (Componente) preparar_montaje_de_senales(Montaje, Preparadas);
		material_de_luz(Componente, Primera, std::move(Preparadas), Montaje.Semaforos > 0, Outer, Lentes);
	}
}
