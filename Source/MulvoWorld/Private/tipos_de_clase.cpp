/*
 * Turns member names and class names into rows of type text, and hands classes, structs and enums
 * to the class registry, each followed by a line in the start-up record. P, A and M write the
 * rows; the two list functions at the end assemble the long ones for the walking character and the
 * game mode. Those lists come back without the private-access flag, because Clase adds it while
 * copying rows into the class. The rows are plain strings that the compiler can't check against
 * the real members, so the two have to be kept in step by hand.
 */
#include "registro_de_tipos.h"

namespace mulvo::tipos
{
	FPropiedad P(const char* Nombre, const char* Clase, uint32 Banderas)
	{
		// The type is kept as text: "UCameraComponent" becomes "TObjectPtr<UCameraComponent>".
		// Clase is therefore the bare class name, prefix letter included, without the pointer
		// wrapper.
		return {Nombre, FString::Printf("TObjectPtr<%s>", Clase), Banderas};
	}

	FPropiedad A(const char* Nombre, const char* Clase, uint32 Banderas)
	{
		// Both wrappers are added here, so "APointLight" gives "TArray<TObjectPtr<APointLight>>".
		return {Nombre, FString::Printf("TArray<TObjectPtr<%s>>", Clase), Banderas};
	}

	FPropiedad M(const char* Nombre, const char* Clave, const char* Valor, uint32 Banderas)
	{
		// Unlike P and A, this adds no TObjectPtr: key and value go in as written, so a caller
		// storing references spells out the wrapper. "uint64" with "TObjectPtr<AMulvoCuerpo>"
		// gives "TMap<uint64, TObjectPtr<AMulvoCuerpo>>".
		return {Nombre, FString::Printf("TMap<%s, %s>", Clave, Valor), Banderas};
	}

	// Replaces the class's rows rather than adding to them, so a repeated call leaves just the
	// last list. Miembros must not be C's own array, which is emptied before the rows are read.
	void Clase(const FString& Paquete, UClass* C, const TArray<FPropiedad>& Miembros)
	{
		C->Propiedades.Reset();
		// Each row is taken by value, so the flag goes on the copy and the caller's list stays as
		// it was.
		for (FPropiedad Fila : Miembros)
		{
			// Or-ing keeps the flags the row came with, such as CPF_VisibleAnywhere on "Camara".
			Fila.Banderas |= CPF_NativeAccessSpecifierPrivate;
			C->Propiedades.Add(Fila);
		}
		// Comes after the loop so that the registry receives a class whose rows are already
		// complete.
		FRegistroDeClases::Get().RegistrarClase(Paquete, C);
		FRegistroDeArranque::Anotar("clase " + C->GetPathName());
	}

	// The explicit TArray selects the overload above; passing Miembros on as it is would pick this
	// one again and recurse without end.
	void Clase(const FString& Paquete, UClass* C, std::initializer_list<FPropiedad> Miembros) { Clase(Paquete, C, TArray<FPropiedad>(Miembros)); }

	void Struct(const FString& Paquete, UScriptStruct* S)
	{
		FRegistroDeClases::Get().RegistrarStruct(Paquete, S);
		// The path is joined by hand from package and name, as for enums, whereas a class line
		// uses the object's own path name.
		FRegistroDeArranque::Anotar("struct " + Paquete + "." + S->GetName());
	}

	void Enum(const FString& Paquete, const char* Nombre, std::initializer_list<const char*> Valores)
	{
		TArray<FString> Lista;
		for (const char* V : Valores) Lista.Add(V);
		// Registered once for the run, like the classes it sits beside.
		static TArray<std::unique_ptr<UEnum>> Enums;
		// The registry is given a raw pointer, so this array has to keep the enum alive. Holding
		// it through unique_ptr also keeps its address fixed: when the array grows, the pointers
		// move but the enums don't.
		Enums.Add(std::make_unique<UEnum>(Nombre, std::move(Lista)));
		FRegistroDeClases::Get().RegistrarEnum(Paquete, Enums.Last().get());
		FRegistroDeArranque::Anotar("enum " + Paquete + "." + Nombre);
	}

	// Rows follow the declaration order of AMulvoExplorador's members, which makes the two easy to
	// compare side by side.
	TArray<FPropiedad> MiembrosDelExplorador()
	{
		// The camera's is the one row in this list with a flag of its own.
		TArray<FPropiedad> R = {P("Camara", "UCameraComponent", CPF_VisibleAnywhere), A("Capas", "UInputMappingContext")};
		for (const char* N : {"AccionMover", "AccionMirar", "AccionMirarMando", "AccionCorrerMando", "AccionAgacharse", "AccionAgacharseMando",
		                      "AccionOrientar", "AccionUsarMantener", "AccionSoltar", "AccionLanzar", "AccionColocar", "AccionRuedaRapida",
		                      "AccionPatada"})
			R.Add(P(N, "UInputAction"));
		// Stands between the two loops because the member is declared between "AccionPatada" and
		// "AccionNavArriba", and because it is an array, which P can't describe.
		R.Add(A("AccionesHueco", "UInputAction"));
		for (const char* N :
		     {"AccionNavArriba", "AccionNavDerecha", "AccionNavAbajo", "AccionNavIzquierda", "AccionSaltar", "AccionCorrer", "AccionAyuda",
		      "AccionConfiguracion", "AccionMenuAcciones", "AccionDetalle", "AccionCerrar", "AccionSensibilidadMas", "AccionSensibilidadMenos",
		      "AccionMundo1", "AccionMundo2", "AccionMundo3", "AccionMundo4", "AccionMundo5", "AccionFundar", "AccionGuia", "AccionConfirmar",
		      "AccionCambiarMano", "AccionLlave", "AccionFrenoMano", "AccionVistaCoche", "AccionApero", "AccionEnganche", "AccionPlaza",
		      "AccionTimon", "AccionGases", "AccionCompensador", "AccionFlapsAbajo", "AccionFlapsArriba", "AccionTren", "AccionFrenos",
		      "AccionFrenoAparcamiento", "AccionPilotoAutomatico", "AccionCamaraTren", "AccionMarchaAtras", "AccionCambio",
		      "AccionPropiedades", "AccionFinca", "AccionTrabajo", "AccionCarta", "AccionBorrarRuta", "AccionEstado", "AccionMochila",
		      "AccionRueda", "AccionAyuntamiento"})
			R.Add(P(N, "UInputAction"));
		for (const char* N : {"ManoI", "ManoD", "CargaEnMano", "Herramienta"}) R.Add(P(N, "UProceduralMeshComponent"));
		return R;
	}

	TArray<FPropiedad> MiembrosDelModoDeJuego()
	{
		// No row here passes flags, so after Clase they carry the private one alone. Map keys
		// differ: "CochesEnExplanada" is keyed by int32, the other maps by uint64.
		return {A("CochesDeLinea", "AMulvoCuerpo"), M("TrenesPorSalida", "uint64", "TObjectPtr<AMulvoCuerpo>"),
		        P("CarasDeVia", "UProceduralMeshComponent"), P("TexturaDeCarasDeVia", "UTexture2D"),
		        P("RotulosDeVia", "UProceduralMeshComponent"), P("TexturaDeRotulos", "UTexture2D"),
		        P("TeleindicadoresDeVia", "UProceduralMeshComponent"), P("TexturaDeTeleindicadores", "UTexture2D"),
		        P("RelojesVista", "AMulvoMunicipio"), P("InteriorDelViaje", "AMulvoCuerpo"), P("PupitreVisto", "AMulvoCuerpo"),
		        P("AgujasVistas", "AMulvoMunicipio"), P("TrenConducido", "AMulvoCuerpo"), P("LocoManiobra", "AMulvoCuerpo"),
		        P("VagonesManiobra", "AMulvoCuerpo"), A("VocesDeTren", "UAudioComponent"), A("OndasDeTren", "USoundWaveProcedural"),
		        P("LucesDeSenalesVista", "AMulvoMunicipio"), A("TrenesDeGaleria", "AMulvoCuerpo"), A("GenteDeMunicipio", "AMulvoCuerpo"),
		        A("CochesDeMunicipio", "AMulvoCuerpo"), P("ViaVista", "AMulvoMunicipio"), P("ViaDetalle", "AMulvoMunicipio"),
		        P("BarrerasVista", "AMulvoMunicipio"), P("SalaVista", "AMulvoMunicipio"), A("LucesDeSala", "APointLight"),
		        P("LocalVista", "AMulvoMunicipio"), A("LucesDeLocal", "APointLight"), P("Dependiente", "AMulvoCuerpo"),
		        A("ClientesDelLocal", "AMulvoCuerpo"), M("MunicipiosVistos", "uint64", "TObjectPtr<AMulvoMunicipio>"),
		        M("AerodromosVistos", "uint64", "TObjectPtr<AMulvoMunicipio>"), P("AldeaVista", "AMulvoMunicipio"),
		        P("Cercados", "AMulvoCercados"), P("Terreno", "AMulvoTerrenoActor"), P("Vegetacion", "AMulvoVegetacion"),
		        P("RedVial", "AMulvoRedVial"), P("Aparicion", "APlayerStart"), A("Hitos", "AMulvoHitoVida"), P("Casa", "AMulvoCasa"),
		        A("Objetos", "AMulvoObjetoMundo"), A("Entorno", "AMulvoObjetoMundo"), A("CasasVecinas", "AMulvoCasa"),
		        A("Edificios", "AMulvoEdificio"), P("Vida", "AMulvoVida"), P("Urbanismo", "AMulvoUrbanismo"),
		        A("EdificiosCiudad", "AMulvoEdificio"), P("EdificioConcesionario", "AMulvoEdificio"), P("EdificioDelBar", "AMulvoEdificio"),
		        M("CochesEnExplanada", "int32", "TObjectPtr<AMulvoCuerpo>"), P("Portacoches", "AMulvoCuerpo"),
		        A("CochesEnPortacoches", "AMulvoCuerpo"), P("CocheEnPreparacion", "AMulvoCuerpo"), P("FurgonetaDePiezas", "AMulvoCuerpo"),
		        P("FurgonetaFerreteria", "AMulvoCuerpo"), A("Mojones", "AMulvoObjetoMundo"), A("HuellasDelCampo", "AMulvoHuella"),
		        A("HuellasDeSituacion", "AMulvoHuella"), P("Cisterna", "AMulvoCuerpo"), P("Butanero", "AMulvoCuerpo"),
		        A("Campos", "AMulvoCuerpo"), P("TractorDelCampo", "AMulvoCuerpo"), A("CuerposDeFincas", "AMulvoCuerpo"),
		        A("MaquinasDeLabor", "AMulvoCuerpo"), A("CuerposDeGaleriaAgraria", "AMulvoCuerpo"), A("Rebano", "AMulvoCuerpo"),
		        P("Sol", "ADirectionalLight"), P("Luna", "ADirectionalLight"), P("LuzDeCielo", "ASkyLight"),
		        P("Atmosfera", "ASkyAtmosphere"), P("Niebla", "AExponentialHeightFog"), P("Exposicion", "APostProcessVolume")};
	}
}
