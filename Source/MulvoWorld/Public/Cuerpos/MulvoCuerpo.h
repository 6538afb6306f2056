#pragma once
// The body of a person, road vehicle, train car or machine: built once from a
// body description (procedural parts on pivots, or a real rigged person), then
// moved by its owner and animated every frame (limbs swing, wheels spin and
// steer, lamps follow the hour, braking and turning, the head turns to a target).
#include "Framework/Actor.h"
#include "Modelos/gestos_de_persona.h"
#include "Render/ProceduralMeshComponent.h"

#include <memory>
#include <string_view>
#include <vector>

class UBoxComponent;
class UMaterialInterface;
class UMaterialInstanceDynamic;
class UPoseableMeshComponent;
class USkeletalMesh;
class UProceduralMeshComponent;
class UStaticMesh;
class UStaticMeshComponent;

namespace mulvo::escena
{
	struct DescripcionDeCuerpo;
	struct RotuloDeTexto;
	namespace geo { class MallaGeo; }

	// The mesh sections of a description's procedural parts, made where the description is (a worker):
	// a body built with them only hands them over. A part without triangles has none.
	struct SeccionesDeCuerpo
	{
		std::vector<FProcMeshSection> Partes;
		std::vector<bool> Hechas;
		std::vector<FProcMeshSection> Lejanas; // the parts' far versions, where they have one
		std::vector<bool> LejanasHechas;
	};
}

class AMulvoCuerpo : public AActor
{
	MULVO_CLASS(AMulvoCuerpo, AActor)
public:
	using Postura = mulvo::escena::PosturaDePersona;

	AMulvoCuerpo();
	~AMulvoCuerpo() override;

	USceneComponent* GetRaiz() const { return Raiz; }
	UProceduralMeshComponent* GetRotulos() const { return Rotulos; }

	// The boards a vehicle carries; the sign component is made on first use and reused.
	// An empty list, or signs switched off, leaves it as it was.
	void PonerRotulos(const std::vector<mulvo::escena::RotuloDeTexto>& Lineas);

	// Building (once, right after spawning). Semilla 0 stands for the object index, Edad below 1 for none.
	// Preparadas: PrepararSecciones(D) for a body without lamps (no wheels); their sections are taken.
	void Construir(const mulvo::escena::DescripcionDeCuerpo& D, bool bIntentarReal, uint64 Semilla, int32 Edad, std::string_view Nombre,
		mulvo::escena::SeccionesDeCuerpo* Preparadas = nullptr);
	// What Construir would make of each part's mesh, on any thread.
	static std::shared_ptr<mulvo::escena::SeccionesDeCuerpo> PrepararSecciones(const mulvo::escena::DescripcionDeCuerpo& D);
	bool MontarPersonaReal(uint64 Semilla, int32 Edad, std::string_view Nombre);
	// The rig of a real person's skeletal mesh: the posed component scaled to the body's height and turned,
	// the mapped bones with their reference transforms, the body axes, the arms' rest and the ankle correction.
	void PrepararEsqueleto(USkeletalMesh* Malla);
	void AjustarCajaDeChoque();
	// A vehicle's hidden box for collisions, 95 % of its bounds' length and width and 90 % of their height.
	void PonerCajaDeVehiculo();
	// The bounds of the body's meshes in its own frame.
	FBox LimitesDelCuerpo() const;
	void PonerCosaLlevada(uint8 Cosa);
	void OcultarMallas(bool bOcultar);
	void PonerMaterialDeMalla(int32 Parte, UMaterialInterface* Material);
	// The person skeleton's reference transform of a bone, relative to the skeleton's root bone.
	FTransform TransformadaDeReferencia(int32 Hueso) const;
	FTransform TransformadaDeReferenciaPorNombre(FName Hueso) const;

	// Animating (every frame, by the owner).
	void Animar(float Dt, float Velocidad, int32 Modo);
	void AnimarGesto(float Dt, uint8 Gesto, float VelocidadMs, float TiempoFijo);
	float MarchaObservada(float Dt, float Ordenada);
	void GirarRuedasFab();
	void ActualizarLuces(float Dt, float Velocidad);

	// Poses of a real person: the pose of the moment with blended changes, and its bones.
	void PosturaConTransicion(Postura& Salida, float Dt, uint8 Gesto, float VelocidadMs, float Tiempo);
	// The gesture's pose of the moment (PosturaConTransicion) with the head and trunk turned towards what
	// the person looks at; the tick applies it.
	Postura PosturaDeGesto(float Dt, uint8 Gesto, float VelocidadMs, float Tiempo);
	// The pose on the rig (nothing without a skeleton or mapped bones), then the bowling ball.
	void AplicarPostura(const Postura& P);
	// The bones' local transforms from the pose and the mesh placed.
	void AplicarPosturaAlEsqueleto(const Postura& P);
	float GirarCabeza(Postura& P, float Dt);
	// The bowling ball shown in the bowling hand while the pose holds it, else hidden.
	void PelotaEnLaMano(const Postura& P);
	// Makes the ball on first use and puts it at the bowling hand's joint, 8 cm lower.
	void ColocarBolaEnLaMano();
	void MostrarCarga(const mulvo::escena::geo::MallaGeo& Malla, float Tiempo);
	// The same step under the name village life's hand-overs use.
	void PonerMallaLlevada(const mulvo::escena::geo::MallaGeo& Malla, float Tiempo) { MostrarCarga(Malla, Tiempo); }

	// Imported looks of a vehicle, tried at the end of Construir.
	bool PonerVehiculoFab(const mulvo::escena::DescripcionDeCuerpo& D);
	bool PonerVehiculoReal(const mulvo::escena::DescripcionDeCuerpo& D, std::string_view Nombre);
	bool MontarVehiculoFab(const mulvo::escena::DescripcionDeCuerpo& D) { return PonerVehiculoFab(D); }
	bool MontarVehiculoReal(const mulvo::escena::DescripcionDeCuerpo& D, std::string_view Nombre) { return PonerVehiculoReal(D, Nombre); }
	UStaticMeshComponent* AnadirAlVestido(UStaticMesh* Malla, USceneComponent* Padre);

	// Components, for owners and tests.
	const TArray<TObjectPtr<USceneComponent>>& GetPivotes() const { return Pivotes; }
	const TArray<TObjectPtr<UProceduralMeshComponent>>& GetMallas() const { return Mallas; }
	const TArray<TObjectPtr<UStaticMeshComponent>>& GetVestido() const { return Vestido; }
	const TArray<TObjectPtr<UMaterialInstanceDynamic>>& GetLuces() const { return Luces; }
	const TArray<TObjectPtr<UMaterialInstanceDynamic>>& GetLucesFab() const { return LucesFab; }
	UPoseableMeshComponent* GetPersona() const { return Persona; }
	UPoseableMeshComponent* GetFab() const { return Fab; }
	UProceduralMeshComponent* GetLlevado() const { return Llevado; }
	UStaticMeshComponent* GetEnLaMano() const { return EnLaMano; }
	UBoxComponent* GetCajaDeChoque() const { return CajaDeChoque; }

	float Altura = 0.f; // the body's height, cm (views aim at half of it)

	// Built state.
	TArray<uint8> TiposDePieza;
	bool IntentarReal = false;
	float Tamano = 0.f, RadioDeRueda = 0.f;
	mulvo::escena::FisicoDePersona Fisico{170.f, 35, 0, false};
	TArray<int32> RuedasDelanteras;
	float Batalla = 0.f;
	uint8 CosaLlevada = 0;
	float TiempoDeEntrega = 0.f;
	bool OcultasMallas = false;
	TArray<bool> VisibilidadGuardada;

	// Animation state.
	float TiempoAnimado = 0.f;
	float Fase = 0.f;          // radians, kept in [0, 2 pi)
	float AnguloDeRueda = 0.f; // degrees, kept in (-360, 360)
	float AnguloDeDireccion = 0.f;
	float VelocidadActual = 0.f;
	float VelocidadObservada = 0.f, GiroObservado = 0.f;
	float TiempoDeRegistro = 0.f, RelojDeMuestras = 0.f;
	FVector UltimaPosicion;
	float UltimoGiro = 0.f;
	bool bHayMuestra = false;

	// Lamps.
	float GiroPrevio = 0.f, VelocidadPrevia = 0.f;
	bool bHayPrevio = false;
	float AceleracionSuavizada = 0.f;
	float IntensidadDeFaros = -1.f, IntensidadPilotoI = -1.f, IntensidadPilotoD = -1.f;
	bool bIntermitenteI = false, bIntermitenteD = false;
	TArray<FName> NombresDeLuzFab;
	TArray<float> IntensidadesDeLuzFab;
	int32 LucesFabEncendidas = -1;

	// The marketplace vehicle's wheel bones.
	TArray<FName> HuesosDeRueda;
	TArray<uint8> RuedaDelantera;
	float RadioDeRuedaFab = 0.f;

	// Head turn.
	FVector ObjetivoDeMirada;
	bool MiradaActiva = false;
	// The one-frame look request as village life sets it (the point is ObjetivoDeMirada).
	bool& MirarAlPunto() { return MiradaActiva; }
	float GiroDeCabeza = 0.f, GiroDeTronco = 0.f, InclinacionDeCabeza = 0.f;

	// The skeleton rig of a real person (filled by MontarPersonaReal).
	TArray<FName> HuesosMapeados;
	TArray<int32> FilaDeHueso;
	TArray<FQuat> RotacionDeHueso;
	TArray<FVector> PosicionDeHueso;
	TArray<FVector> TraslacionDeHueso;
	TArray<FQuat> RotacionDelPadre;
	TArray<FVector> PosicionDelPadre;
	TArray<int32> PadreMapeado;
	FVector EjeArriba{0, 0, 1}, EjeLateral{1, 0, 0}, EjeDelante{0, 1, 0};
	FName HuesoPelvis;
	FVector TraslacionDePelvis;
	FTransform TransformadaDeRaiz;
	FVector AjusteDeTobillo, AjusteDeTobilloEnRaiz;
	float ReposoDeBrazos[2] = {40.f, 40.f}; // left, right
	float EscalaDePersona = 1.f;
	TArray<FVector> PosicionesDeArticulacion; // per rig bone, rewritten by every pose applied

	// Pose transition.
	uint8 GestoActual = 0;
	Postura PosturaDeSalida, UltimaPostura;
	float TiempoDeGesto = 0.f, TiempoDeTransicion = 0.f, DuracionDeTransicion = 0.f;
	float FaseDeMarcha = 0.f;
	bool PosturaIniciada = false;

private:
	void ParteProcedural(const mulvo::escena::DescripcionDeCuerpo& D, size_t I, mulvo::escena::SeccionesDeCuerpo* Preparadas);
	UProceduralMeshComponent* CrearLlevado();

	TObjectPtr<USceneComponent> Raiz = nullptr;
	TObjectPtr<UBoxComponent> CajaDeChoque = nullptr;
	TObjectPtr<UBoxComponent> CajaDeVehiculo = nullptr;
	TArray<TObjectPtr<USceneComponent>> Pivotes;
	TArray<TObjectPtr<UProceduralMeshComponent>> Mallas;
	TArray<TObjectPtr<UStaticMeshComponent>> Vestido;
	TObjectPtr<UPoseableMeshComponent> Fab = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> LucesFab;
	TObjectPtr<UProceduralMeshComponent> Llevado = nullptr;
	TObjectPtr<UProceduralMeshComponent> Rotulos = nullptr;
	TObjectPtr<UPoseableMeshComponent> Persona = nullptr;
	TObjectPtr<UStaticMeshComponent> EnLaMano = nullptr;
	TArray<TObjectPtr<UMaterialInstanceDynamic>> Luces;
};

// Asset loaders of bodies, cached for the run by a case-blind key; a miss is remembered
// (the imported vehicle parts' loader is CargarVehiculoReal, beside the parked cars).
class USkeletalMesh;
USkeletalMesh* CargarVehiculoFab(int32 Fila);
USkeletalMesh* CargarPersonaReal(int32 Fila); // -1 (no row): none
void OlvidarActivosDeCuerpos(); // tests mount fixtures afresh (vehicle parts included)

// The imported vehicle looks' loader and builders under the names the looks' mounting uses: the
// rigged mesh of a row of VehiculosFabPreparados, a static mesh component of the body's dress
// attached to a parent, and the rigged wheels' pose (the parts' loader is beside CargarVehiculoReal).
inline USkeletalMesh* cargar_vehiculo_fab(int32 Fila) { return CargarVehiculoFab(Fila); }
inline UStaticMeshComponent* componente_de_malla_real(AMulvoCuerpo* Dueno, UStaticMesh* Malla, USceneComponent* Padre)
{
	return Dueno ? Dueno->AnadirAlVestido(Malla, Padre) : nullptr;
}
inline void posar_ruedas_fab(AMulvoCuerpo& Cuerpo) { Cuerpo.GirarRuedasFab(); }

// The process-wide hour of day the lamps read, as village life last saw it (12 until the first frame).
float& HoraParaCuerpos();

namespace mulvo::escena
{
	// The rotation that turns the first vector towards the second by that many degrees.
	FQuat giro_hacia(const FVector& Desde, const FVector& Hacia, float Grados);
	inline void giro_sobre_cruz(FQuat& Salida, const FVector& P, const FVector& Q, float Grados) { Salida = giro_hacia(P, Q, Grados); }

	// The ten real people: name, sex (1 man, 2 woman), ages both ends included.
	struct PersonaReal
	{
		std::string_view Nombre;
		uint8 Sexo;
		int32 EdadMinima, EdadMaxima;
	};
	extern const PersonaReal CatalogoDePersonasReales[10];
	struct VehiculoFab
	{
		std::string_view Modelo;
		std::string_view Activo;
	};
	extern const VehiculoFab VehiculosFabPreparados[5];
	int32 fila_de_vehiculo_fab(std::string_view Modelo); // exact bytes; -1 when none
	// The real person row for a seed, age and name, or -1.
	int32 fila_de_persona_real(uint64 Semilla, int32 Edad, std::string_view Nombre);
}
