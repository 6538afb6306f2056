// The world's reflected types join "/Script/MulvoWorld": one registration per class
// header, in the fixed order of the headers, each with what is declared beside the
// class. The member tables list the reflected members in declaration order.
#include "MulvoWorldModule.h"

#include "Aviacion/MulvoAeronave.h"
#include "Actores/MulvoBulto.h"
#include "Actores/MulvoCampana.h"
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoCercados.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoEscalera.h"
#include "Explorador/MulvoExplorador.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoHuella.h"
#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Objects/Registry.h"
#include "RedVial/MulvoRedVial.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Vegetacion/MulvoVegetacion.h"
#include "Vida/MulvoVida.h"

#include "registro_de_tipos.h"

namespace mulvo
{
	namespace
	{
		// Built during static initialisation, so the registration must not be called from another
		// source file's static initialiser, where this string may not exist yet.
		const FString Paquete = "/Script/MulvoWorld";
	}

	// Member, type and enumerator names are passed as plain text, which the compiler can't check
	// against the headers. Renaming, adding or reordering a reflected member therefore needs the
	// same edit here, or the table quietly stops matching the class. Only the StaticClass and
	// StaticStruct calls break the build when a type is renamed.
	void RegistrarTiposDeMulvoWorld()
	{
		static bool bHecho = false; // once per process
		if (bHecho) return;
		// Set before the first registration, so a call that came back in while the tables are
		// being built would return at once instead of registering everything twice.
		bHecho = true;
		using namespace tipos;
		// Entries of different sorts are interleaved because declaration order counts, not type;
		// grouping them would break that order.
		Clase(Paquete, AMulvoAeronave::StaticClass(),
		      {P("Raiz", "USceneComponent"), A("Piezas", "UProceduralMeshComponent"), A("Luces", "UPointLightComponent"),
		       P("Cabina", "UProceduralMeshComponent"), P("Esferas", "UProceduralMeshComponent"), P("TexturaPanel", "UTexture2D"),
		       P("MaterialPanel", "UMaterialInstanceDynamic"), A("PivotesPalanca", "USceneComponent"), A("PiezasDeMando", "USceneComponent"),
		       A("PivotesMando", "USceneComponent"), P("PivoteGases", "USceneComponent"), A("PivotesPedal", "USceneComponent"),
		       P("PivoteHilo", "USceneComponent")});
		Clase(Paquete, AMulvoBulto::StaticClass(), {P("CajaFisica", "UBoxComponent"), P("Malla", "UProceduralMeshComponent")});
		Clase(Paquete, AMulvoCampana::StaticClass(), {P("Malla", "UProceduralMeshComponent")});
		// Flags are given member by member. All six entries here carry CPF_VisibleAnywhere, while
		// in the AMulvoObjetoMundo table Malla has it and Rotulo does not.
		Clase(Paquete, AMulvoCasa::StaticClass(),
		      {P("Malla", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("MallaPuerta", "UProceduralMeshComponent", CPF_VisibleAnywhere),
		       P("MallaEscalera", "UProceduralMeshComponent", CPF_VisibleAnywhere),
		       P("MallaMuebles", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("Rampa", "UBoxComponent", CPF_VisibleAnywhere),
		       P("LuzInterior", "UPointLightComponent", CPF_VisibleAnywhere)});
		Clase(Paquete, AMulvoCercados::StaticClass(), {P("Malla", "UProceduralMeshComponent")});
		// LucesFab and Luces are marked CPF_Transient, which in Unreal keeps a property out of
		// saved data. The other entries of this table pass no flag.
		Clase(Paquete, AMulvoCuerpo::StaticClass(),
		      {P("Raiz", "USceneComponent"), P("CajaDeChoque", "UBoxComponent"), A("Pivotes", "USceneComponent"),
		       A("Mallas", "UProceduralMeshComponent"), A("Vestido", "UStaticMeshComponent"), P("Fab", "UPoseableMeshComponent"),
		       A("LucesFab", "UMaterialInstanceDynamic", CPF_Transient), P("Llevado", "UProceduralMeshComponent"),
		       P("Rotulos", "UProceduralMeshComponent"), P("Persona", "UPoseableMeshComponent"), P("EnLaMano", "UStaticMeshComponent"),
		       A("Luces", "UMaterialInstanceDynamic", CPF_Transient)});
		// Camion names an actor class of this same package, while the rest of the table names
		// engine components.
		Clase(Paquete, AMulvoEdificio::StaticClass(),
		      {P("Fija", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("PivoteGrua", "USceneComponent"),
		       P("Pluma", "UProceduralMeshComponent"), P("PivoteBrazo", "USceneComponent"), P("Brazo", "UProceduralMeshComponent"),
		       P("Carro", "USceneComponent"), P("Cable", "UProceduralMeshComponent"), P("Gancho", "UProceduralMeshComponent"),
		       P("PaletGancho", "UProceduralMeshComponent"), P("Acopio", "UProceduralMeshComponent"), P("Camion", "AMulvoCuerpo"),
		       P("PaletsCamion", "UProceduralMeshComponent"), P("Rotulo", "UProceduralMeshComponent")});
		Clase(Paquete, AMulvoEscalera::StaticClass(), {P("Caja", "UBoxComponent"), P("Malla", "UProceduralMeshComponent")});
		// The member table comes from MiembrosDelExplorador(), so changes to the reflected members
		// of this class belong in that function and not here.
		Clase(Paquete, AMulvoExplorador::StaticClass(), MiembrosDelExplorador());
		Clase(Paquete, AMulvoHitoVida::StaticClass(),
		      {P("Malla", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("Luz", "UPointLightComponent", CPF_VisibleAnywhere)});
		// Enumerators are passed without numbers, so their position is all the call can tell about
		// their value: Via is at index 0 and Campamento at 3. A new one must go in at the same
		// place as in its declaration.
		Enum(Paquete, "EMulvoHitoTipo", {"Via", "Asiento", "Mirador", "Campamento"});
		Clase(Paquete, AMulvoHuella::StaticClass(), {P("Malla", "UProceduralMeshComponent"), P("Bloqueo", "UBoxComponent")});
		Enum(Paquete, "EMulvoHuella", {"Hoyo", "Tocon", "Situacion"});
		Clase(Paquete, AMulvoMunicipio::StaticClass(),
		      {P("Senales", "UProceduralMeshComponent"), P("Asfalto", "UProceduralMeshComponent"), A("Lentes", "UMaterialInstanceDynamic"),
		       P("MaterialAsfalto", "UMaterialInstanceDynamic"), P("Cerca", "UProceduralMeshComponent"), P("Lejos", "UProceduralMeshComponent"),
		       P("Rotulos", "UProceduralMeshComponent"), P("Pintura", "UProceduralMeshComponent"),
		       A("Coches", "UHierarchicalInstancedStaticMeshComponent")});
		Clase(Paquete, AMulvoObjetoMundo::StaticClass(),
		      {P("Malla", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("Rotulo", "UProceduralMeshComponent")});
		Enum(Paquete, "EMulvoSolidez", {"Bloquea", "Roza", "Subible", "Cogible"});
		// Short names may repeat across enums with different positions, so an index means nothing
		// without its enum: Cobertizo is at index 12 here but at 1 in EMulvoContenedor.
		Enum(Paquete, "EMulvoObjetoTipo",
		     {"Familiar", "Telefono", "Buzon", "Pozo", "Lena", "Cabina", "Roca", "Arbusto", "Arbol", "Jalon", "Cartel", "Poste",
		      "Cobertizo", "Fuente", "Cultivo", "Contenedor", "ParadaAutobus", "CasetaVentas", "Concesionario", "Surtidor", "Cama", "Mesa",
		      "ParadaTaxi", "Ferreteria", "Mojon", "Grifo", "Estufa", "Interruptor", "Armario", "Comoda", "MarquesinaGasolinera",
		      "TotemGasolinera", "PuntoDeCarga"});
		// The calls run alphabetically by header name, so this class precedes the game mode
		// although its include stands after it. A new class goes in at its alphabetical place.
		Clase(Paquete, AMulvoPlayerController::StaticClass(),
		      {P("Asa", "UPhysicsHandleComponent"), P("LuzDeLaEstufa", "UPointLightComponent"), P("CuerpoVehiculo", "AMulvoCuerpo"),
		       P("RepartoVehiculo", "AMulvoCuerpo"), P("RepartoAPie", "AMulvoCuerpo")});
		Enum(Paquete, "EMulvoMenuNivel", {"Principal", "Modo", "FamiliaPropia", "Guardar", "Abrir", "Ajustes", "Controles"});
		Enum(Paquete, "EMulvoContenedor", {"Maletero", "Cobertizo", "Armario", "Comoda"});
		// Guardar, Abrir and Ajustes sit at 2, 3 and 4 here but at 3, 4 and 5 in EMulvoMenuNivel,
		// so an index can't be carried from one menu enum to the other.
		Enum(Paquete, "EMulvoMenuInicio", {"Continuar", "NuevaPartida", "Guardar", "Abrir", "Ajustes", "Salir", "Mapa"});
		// As with the explorer, the table is supplied by a function, here
		// MiembrosDelModoDeJuego().
		Clase(Paquete, AMulvoPrimeraEscenaGameMode::StaticClass(), MiembrosDelModoDeJuego());
		// Celdas gives two type texts, uint64 and the mesh reference, and the second spells out
		// TObjectPtr, whereas the Asfalto entry gives the bare class name.
		Clase(Paquete, AMulvoRedVial::StaticClass(), {M("Celdas", "uint64", "TObjectPtr<UProceduralMeshComponent>"), P("Asfalto", "UMaterialInstanceDynamic")});
		Clase(Paquete, AMulvoTerrenoActor::StaticClass(),
		      {P("Malla", "UProceduralMeshComponent", CPF_VisibleAnywhere), P("MaterialTerreno", "UMaterialInstanceDynamic"),
		       P("MaterialDeRespaldo", "UMaterialInterface"), M("Finas", "uint64", "TObjectPtr<UProceduralMeshComponent>")});
		// Only the last two entries are transient; the meshes before them pass no flag.
		Clase(Paquete, AMulvoUrbanismo::StaticClass(),
		      {P("Calzada", "UProceduralMeshComponent"), P("Aceras", "UProceduralMeshComponent"), P("Mobiliario", "UProceduralMeshComponent"),
		       P("Obra", "UProceduralMeshComponent"), P("Apisonadora", "UProceduralMeshComponent"), P("Senalizacion", "UProceduralMeshComponent"),
		       P("Vallas", "UProceduralMeshComponent"), A("LentesDeSemaforo", "UMaterialInstanceDynamic", CPF_Transient),
		       A("Reales", "UHierarchicalInstancedStaticMeshComponent", CPF_Transient)});
		// The second type of Celdas is a struct of this package rather than an object reference,
		// so it is written without TObjectPtr.
		Clase(Paquete, AMulvoVegetacion::StaticClass(),
		      {M("Celdas", "uint64", "FMulvoCeldaVegetal"), A("Hierba", "UHierarchicalInstancedStaticMeshComponent")});
		// Registered one call after the table that names it, so that table can't count on the
		// struct being registered already. No member list is passed for it.
		Struct(Paquete, FMulvoCeldaVegetal::StaticStruct());
		// The two bench entries are transient, while the three lists of AMulvoCuerpo and Sendas
		// pass no flag.
		Clase(Paquete, AMulvoVida::StaticClass(),
		      {A("MallasDeBancos", "UStaticMeshComponent", CPF_Transient), A("AsideroDeBancos", "UProceduralMeshComponent", CPF_Transient),
		       A("CuerposSeres", "AMulvoCuerpo"), A("CuerposVehiculos", "AMulvoCuerpo"), A("CuerposFurgonetas", "AMulvoCuerpo"),
		       P("Sendas", "UProceduralMeshComponent")});
	}
}
