/*
 * Chooses which imported person or vehicle model a body gets and loads its skeletal mesh once. A
 * caller first obtains a catalogue row, by model name or by a person's seed, age and name, and
 * passes it to the matching load function; -1 passes through as a null mesh. Loads, failed ones
 * included, stay in a shared cache until OlvidarActivosDeCuerpos empties it. The rotation helper
 * used to pose skeletons and the hour read by the vehicle lamps also live here.
 */
#include "Cuerpos/MulvoCuerpo.h"

#include "Cuerpos/coches_reales_aparcados.h"

#include "Modelos/cuerpos.h"
#include "Objects/Activos.h"
#include "Render/SkeletalMesh.h"
#include "Render/StaticMesh.h"

#include <cctype>
#include <cmath>
#include <string>

namespace mulvo::escena
{
	// Each row holds name, sex code, and lowest and highest age. Row order is part of the choice
	// below, so reordering changes who gets which look.
	const PersonaReal CatalogoDePersonasReales[10] = {
		{"hombre_joven_a", 1, 16, 34}, {"hombre_joven_b", 1, 16, 34}, {"hombre_medio_a", 1, 35, 59}, {"hombre_medio_b", 1, 35, 59},
		{"hombre_mayor", 1, 60, 120},  {"mujer_joven_a", 2, 16, 34},  {"mujer_joven_b", 2, 16, 34},  {"mujer_media_a", 2, 35, 59},
		{"mujer_media_b", 2, 35, 59},  {"mujer_mayor", 2, 60, 120},
	};

	const VehiculoFab VehiculosFabPreparados[5] = {
		{"Utilitario", "/Game/Real/Fab/Vehiculos/SK_Hatchback.SK_Hatchback"},
		{"Todoterreno", "/Game/Real/Fab/Vehiculos/SK_SUV.SK_SUV"},
		{"PickUp", "/Game/Real/Fab/Vehiculos/SK_Pickup.SK_Pickup"},
		{"Deportivo", "/Game/Real/Fab/Vehiculos/SK_SportsCar.SK_SportsCar"},
		{"CamionCaja", "/Game/Real/Fab/Vehiculos/SK_Truck_Box.SK_Truck_Box"},
	};

	int32 fila_de_vehiculo_fab(std::string_view Modelo)
	{
		for (int32 I = 0; I < 5; ++I)
			if (VehiculosFabPreparados[I].Modelo == Modelo) return I;
		return -1;
	}

	// Repeatable: the same seed, age and name give the same row. With no sex from the name, seed 5
	// and age 20, rows 0 and 1 fit, 5 % 2 is 1, and row 1 is returned.
	int32 fila_de_persona_real(uint64 Semilla, int32 Edad, std::string_view Nombre)
	{
		const uint8 Dicho = sexo_del_nombre(Nombre);
		// The name decides when it can; on 0, bit 7 of the seed does.
		const uint8 Sexo = (Dicho == 2 || (Dicho == 0 && (Semilla & 0x80u) != 0)) ? 2 : 1;
		int32 A = Edad >= 1 ? Edad : 40;
		int32 Minima = 1 << 30;
		for (const PersonaReal& P : CatalogoDePersonasReales)
			if (P.Sexo == Sexo) Minima = std::min(Minima, P.EdadMinima);
		// Children are raised to the youngest age in the catalogue, 16. Ages above 120 match
		// nothing and give -1.
		A = std::max(A, Minima);
		uint64 Cuenta = 0;
		for (const PersonaReal& P : CatalogoDePersonasReales)
			if (P.Sexo == Sexo && A >= P.EdadMinima && A <= P.EdadMaxima) ++Cuenta;
		if (Cuenta == 0) return -1;
		uint64 K = (Semilla ^ (Semilla >> 17)) % Cuenta;
		for (int32 I = 0; I < 10; ++I)
		{
			const PersonaReal& P = CatalogoDePersonasReales[I];
			if (P.Sexo != Sexo || A < P.EdadMinima || A > P.EdadMaxima) continue;
			if (K-- == 0) return I;
		}
		return -1;
	}

	// Grados is the angle to turn, not the angle between the vectors, whose lengths do not matter.
	// Quaternions take half the angle, hence 360 rather than 180.
	FQuat giro_hacia(const FVector& Desde, const FVector& Hacia, float Grados)
	{
		FVector Eje = Desde.Cross(Hacia);
		const double L2 = Eje.SizeSquared();
		Eje = L2 < 1e-8 ? FVector() : Eje / std::sqrt(L2);
		const double Mitad = double(Grados) * PI / 360.0, S = std::sin(Mitad);
		return FQuat(Eje.X * S, Eje.Y * S, Eje.Z * S, std::cos(Mitad));
	}
}

namespace
{
	std::string Minusculas(std::string S)
	{
		for (char& C : S) C = char(std::tolower(static_cast<unsigned char>(C)));
		return S;
	}

	// Every loaded (or missed) asset of bodies, by its lower-case key; assets are held for the run.
	struct FCacheDeCuerpos
	{
		TMap<std::string, USkeletalMesh*> Fab;
		TMap<std::string, USkeletalMesh*> Personas;
	};
	FCacheDeCuerpos& Cache()
	{
		static FCacheDeCuerpos C;
		return C;
	}

	template <typename T> T* Cargado(TMap<std::string, T*>& Mapa, const std::string& Clave, const FString& Ruta)
	{
		const std::string K = Minusculas(Clave);
		// Find points at the stored value, so a remembered null is also a hit and a missing asset
		// is not looked up again.
		if (T* const* Visto = Mapa.Find(K)) return *Visto;
		T* A = CargarActivo<T>(Ruta);
		// The garbage collector does not see this static map, so the mesh is rooted to stay alive.
		if (A) A->AddToRoot();
		Mapa.Add(K, A);
		return A;
	}
}

USkeletalMesh* CargarVehiculoFab(int32 Fila)
{
	if (Fila < 0 || Fila >= 5) return nullptr;
	const std::string Ruta(mulvo::escena::VehiculosFabPreparados[Fila].Activo);
	return Cargado(Cache().Fab, Ruta, FString(Ruta.c_str()));
}

USkeletalMesh* CargarPersonaReal(int32 Fila)
{
	if (Fila < 0 || Fila >= 10) return nullptr;
	const std::string N(mulvo::escena::CatalogoDePersonasReales[Fila].Nombre);
	return Cargado(Cache().Personas, N, FString::Printf("/Game/Real/Personas/%s/SK_%s.SK_%s", N.c_str(), N.c_str(), N.c_str()));
}

void OlvidarActivosDeCuerpos()
{
	Cache() = FCacheDeCuerpos();
	OlvidarVehiculosReales();
}

// Returned by reference so that the clock's owner can write it; until then it is noon and lamps
// are off.
float& HoraParaCuerpos()
{
	static float Hora = 12.f;
	return Hora;
}
