/*
 * Builds the text signs of a component in two stages: geometry at once, lettering later.
 * Preparation packs the designs into an atlas and makes one mesh for unlit signs and one for
 * luminous ones. Mounting installs both as hidden sections and launches a task that paints the
 * atlas and its mips, after which the game thread links the texture and shows the sections. A
 * registry entry per component holds a generation number that ties each finished atlas to the
 * build that asked for it.
 */
#include "Urbanismo/montar_rotulos.h"

#include "Consola/MulvoVariables.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Objects/Activos.h"
#include "Platform/Tasks.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/Texture.h"
#include "Urbanismo/caras_de_rotulo.h"
#include "Urbanismo/estilos_de_rotulo.h"
#include "Urbanismo/materiales_de_rotulo.h"
#include "Urbanismo/texturas_procedurales.h"
#include "Urbanismo/texturas_y_perfiles.h"

namespace mulvo::escena
{
	namespace
	{
		constexpr size_t MontajesGuardados = 64;

		void anotar(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos)
		{
			std::vector<MontajeDeRotulos>& Montajes = montajes_de_rotulos();
			// The list keeps the last 64 builds; the oldest goes first, so references into it do
			// not survive another call.
			if (Montajes.size() >= MontajesGuardados) Montajes.erase(Montajes.begin());
			// The flag tells a build that never had a component from one whose component was
			// destroyed later, which the weak pointer alone cannot do.
			Montajes.push_back(MontajeDeRotulos{TWeakObjectPtr<UProceduralMeshComponent>(Componente), Componente == nullptr, Rotulos});
		}
	}

	bool rotulos_activados() { return mulvo::consola::CVarRotulos.GetValueOnGameThread() != 0; }

	std::vector<MontajeDeRotulos>& montajes_de_rotulos()
	{
		static std::vector<MontajeDeRotulos> Montajes;
		return Montajes;
	}

	RegistroDeRotulos& registro_de_rotulos()
	{
		static RegistroDeRotulos Registro;
		return Registro;
	}

	const char* palabra_de_rotulo(TipoDeRotulo Tipo)
	{
		static const char* const Palabras[7] = {"comercio", "banderola", "placa", "numero", "institucion", "empresa", "anuncio"};
		return uint8_t(Tipo) < 7 ? Palabras[uint8_t(Tipo)] : "?";
	}

	void preparar_rotulos(const std::vector<RotuloDeTexto>& Rotulos, RotulosPreparados& Salida)
	{
		// Starting from a fresh value drops the results of an earlier call. An empty list still
		// leaves a job, but no faces and no meshes.
		Salida = RotulosPreparados{};
		Salida.Trabajo = std::make_shared<TrabajoDeRotulos>();
		if (Rotulos.empty()) return;
		AtlasDeRotulos& Atlas = Salida.Trabajo->Atlas;
		std::vector<int32_t> Indices(Rotulos.size());
		// Every design is entered before packing, because the positions read below exist only once
		// the atlas has its final side.
		for (size_t I = 0; I < Rotulos.size(); ++I) Indices[I] = indice_de_rotulo(Atlas, Rotulos[I].Diseno());
		Atlas.Empaquetar();

		const float S = float(Atlas.Lado);
		geo::MallaGeo Apagada, Encendida;
		for (size_t I = 0; I < Rotulos.size(); ++I)
		{
			const RotuloDeTexto& R = Rotulos[I];
			const auto [X, Y] = Atlas.Posiciones[size_t(Indices[I])];
			// A negative position means the design got no place in the atlas; the sign is left out
			// of the meshes and of the count.
			if (X < 0) continue;
			const DisenoDeRotulo& D = R.Diseno();
			// The half pixel inset puts the corners on texel centres, so filtering at full size
			// does not blend in the neighbouring cell. With X = 10, a width of 100 and a side of
			// 1024, U runs from 10.5/1024 to 109.5/1024.
			const CeldaDeAtlas Celda{(float(X) + 0.5f) / S, (float(Y) + 0.5f) / S, (float(X + D.AnchoPx) - 0.5f) / S,
			                         (float(Y + D.AltoPx) - 0.5f) / S};
			geo::MallaGeo& Malla = rotulo_luminoso(D) ? Encendida : Apagada;
			cara_de_rotulo(Malla, R, Celda, R.Direccion, 0.f);
			// The back face reuses the same atlas cell with the direction reversed. It adds no
			// entry to Caras, so a two-sided sign counts once.
			if (R.DobleCara()) cara_de_rotulo(Malla, R, Celda, {-R.Direccion.X, -R.Direccion.Y, 0.f}, -1.f);
			Salida.Caras.push_back({R.Posicion, R.Direccion, std::string(palabra_de_rotulo(D.ClaseDeRotulo())) + " " + D.Texto});
		}
		Salida.HayApagada = SeccionDesdeMallaGeo(Salida.Apagada, Apagada, 1.f, false);
		Salida.HayEncendida = SeccionDesdeMallaGeo(Salida.Encendida, Encendida, 1.f, false);
	}

	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos)
	{
		RotulosPreparados Preparados;
		// When nothing is to be shown the prepared value stays empty, but the call below still
		// runs: it notes the build and clears what the component had.
		if (Componente && !Rotulos.empty() && rotulos_activados()) preparar_rotulos(Rotulos, Preparados);
		return montar_rotulos(Componente, Rotulos, std::move(Preparados));
	}

	int32 montar_rotulos(UProceduralMeshComponent* Componente, const std::vector<RotuloDeTexto>& Rotulos, RotulosPreparados&& Preparados)
	{
		anotar(Componente, Rotulos);
		if (!Componente) return 0;
		// Whatever the component showed belongs to an earlier build (its memory is given back on a worker).
		Componente->ClearAllMeshSections();
		RegistroDeRotulos& Registro = registro_de_rotulos();
		// Entries of destroyed components are purged before Entrada is taken, and erase hands back
		// the next iterator so the walk can go on.
		for (auto It = Registro.begin(); It != Registro.end();) It = It->first.IsValid() ? std::next(It) : Registro.erase(It);
		RotulosDeComponente& Entrada = Registro[TWeakObjectPtr<UProceduralMeshComponent>(Componente)];
		// Raised before the early returns, so that even a build that ends up empty makes an atlas
		// still being painted for the previous one arrive too late.
		++Entrada.Generacion;
		Entrada.Rotulos.clear();
		if (Rotulos.empty() || !rotulos_activados() || !Preparados.Trabajo) return 0;

		const FTransform T = Componente->GetComponentTransform();
		for (const RotulosPreparados::Cara& C : Preparados.Caras)
		{
			const FVector P = T.TransformPosition(FVector(C.Posicion.X, C.Posicion.Y, C.Posicion.Z));
			// The direction is turned with the component but not scaled, so it keeps its length
			// under a scaled transform.
			const FVector Dir = T.TransformVectorNoScale(FVector(C.Direccion.X, C.Direccion.Y, C.Direccion.Z));
			Entrada.Rotulos.push_back({P, Dir, FString(C.Etiqueta)});
		}
		const int32 Contados = int32(Preparados.Caras.size());
		if (!Preparados.HayApagada && !Preparados.HayEncendida) return 0;

		UMaterialInstanceDynamic* MaterialApagado = material_de_rotulo(Componente);
		UMaterialInterface* Maestro = CargarActivo<UMaterialInterface>("/Game/Real/M_Rotulo.M_Rotulo");
		// The luminous signs have their own instance so their brightness can change apart from the
		// unlit ones. Without the master material they fall back to the ordinary sign material.
		UMaterialInstanceDynamic* MaterialEncendido = Maestro ? UMaterialInstanceDynamic::Create(Maestro, Componente) : nullptr;
		if (MaterialEncendido) MaterialEncendido->SetScalarParameterValue(FName("Encendido"), 0.f);
		else MaterialEncendido = material_de_rotulo(Componente);

		std::shared_ptr<TrabajoDeRotulos> Trabajo = std::move(Preparados.Trabajo);
		// The colours are linear already.
		if (Preparados.HayApagada)
		{
			Componente->bSRGBConversion = false;
			Componente->CrearSeccion(0, std::move(Preparados.Apagada));
			Componente->SetMaterial(0, MaterialApagado);
			// The section stays hidden until its texture arrives; otherwise the sign would show
			// without its lettering.
			Componente->SetMeshSectionVisible(0, false);
			Trabajo->Seccion0 = true;
		}
		if (Preparados.HayEncendida)
		{
			Componente->bSRGBConversion = false;
			Componente->CrearSeccion(1, std::move(Preparados.Encendida));
			Componente->SetMaterial(1, MaterialEncendido);
			Componente->SetMeshSectionVisible(1, false);
			Trabajo->Seccion1 = true;
		}
		Entrada.MaterialEncendido = MaterialEncendido;
		Entrada.UltimoEncendido = -1.f;

		// These fields are filled before the launch, since from then on the job is shared with the
		// worker and with the game thread callback.
		Trabajo->Componente = Componente;
		Trabajo->Apagado = MaterialApagado;
		Trabajo->Encendido = MaterialEncendido;
		Trabajo->Generacion = Entrada.Generacion;
		// Painting and mip building run on a worker; only the last step, which touches engine
		// objects, is queued back to the game thread. Capturing the shared pointer keeps the atlas
		// alive until then.
		UE::Tasks::Launch("rotulos.atlas", [Trabajo] {
			auto Mips = std::make_shared<std::vector<TArray<uint8>>>(
			    mips_en_bgra(cadena_de_mips(Trabajo->Atlas.Pintar(), Trabajo->Atlas.Lado), Trabajo->Atlas.Lado));
			FPoolDeTareas::Get().EncolarEnHiloDeJuego([Trabajo, Mips] { aplicar_atlas_de_rotulos(*Trabajo, std::move(*Mips)); });
		});
		return Contados;
	}

	void aplicar_atlas_de_rotulos(const TrabajoDeRotulos& Trabajo, std::vector<TArray<uint8>>&& Mips)
	{
		UProceduralMeshComponent* Componente = Trabajo.Componente.Get();
		UMaterialInstanceDynamic* Apagado = Trabajo.Apagado.Get();
		// The component or its material may have been destroyed while the atlas was being painted.
		if (!Componente || !Apagado) return;
		const RegistroDeRotulos& Registro = registro_de_rotulos();
		const auto It = Registro.find(Trabajo.Componente);
		// A different generation means the component has been rebuilt since, and this atlas does
		// not match its present meshes.
		if (It == Registro.end() || It->second.Generacion != Trabajo.Generacion) return;
		UTexture2D* Textura = textura_desde_mips_bgra(std::move(Mips), Trabajo.Atlas.Lado);
		if (!Textura) return;
		// The atlas goes with its component.
		Textura->AdoptarPor(Componente);
		enlazar_textura_de_rotulo(Apagado, Textura);
		if (UMaterialInstanceDynamic* Encendido = Trabajo.Encendido.Get()) enlazar_textura_de_rotulo(Encendido, Textura);
		// Shown only after both materials have the texture, and only the sections this build
		// created.
		if (Trabajo.Seccion0) Componente->SetMeshSectionVisible(0, true);
		if (Trabajo.Seccion1) Componente->SetMeshSectionVisible(1, true);
	}
}
