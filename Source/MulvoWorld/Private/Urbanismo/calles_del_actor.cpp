// The street actor's life between builds: the set-up from the village's plan, the 1.5 s check
// of the works fronts, the road roller behind the front, the traffic-light cycle, a loaded cell
// that asks for a rebuild, and the emptying before the village is built again.
#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Urbanismo/modelos_de_calle.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// fmod keeps the sign of T, so a negative remainder is moved up by one period: ciclo(-10,
		// 60) gives 50.
		double ciclo(double T, double Periodo)
		{
			double B = std::fmod(T, Periodo);
			if (B < 0) B += Periodo;
			return B;
		}
	}

	// Returns the index of the lit lens. Heads 0 and 1 run the same 60 s cycle half a period
	// apart: 24 s of state 2, 4 s of state 1 and 32 s of state 0. Head 0 leaves state 1 at 28 s
	// and head 1 enters state 2 at 30 s, so both show 0 for 2 s at each change.
	int32 estado_de_semaforo(int32 Cabeza, double T)
	{
		if (Cabeza < 2)
		{
			double B = ciclo(T, 60.0);
			if (Cabeza == 1) B = ciclo(B + 30.0, 60.0);
			return B < 24.0 ? 2 : B < 28.0 ? 1 : 0;
		}
		// Head 2 shows 2 from 30 s to 49 s and flashes until 54 s, the moment head 1 leaves state
		// 2. Head 3 does the same with head 0, from 0 s to 24 s.
		const double B = ciclo(T + (Cabeza == 2 ? 0.0 : 30.0), 60.0);
		if (B >= 30.0 && B < 49.0) return 2;
		if (!(B >= 49.0 && B < 54.0)) return 0;
		// The pedestrian green flashes: the green lens the first half of each second.
		const double F = ciclo(T, 1.0);
		return F >= 0.5 ? 1 : 2;
	}

	void animar_semaforos(const TArray<UMaterialInstanceDynamic*>& Lentes, double T)
	{
		for (int32 H = 0; H < 4; ++H)
		{
			const int32 Estado = estado_de_semaforo(H, T);
			for (int32 K = 0; K < 3; ++K)
			{
				// Three lenses per head in a row, so head 2 with state 1 lights entry 7. A short
				// array or a null entry is skipped.
				const int32 I = 3 * H + K;
				if (I < Lentes.Num() && Lentes[I]) Lentes[I]->SetScalarParameterValue("Intensidad", K == Estado ? 40.f : 0.f);
			}
		}
	}
}

void AMulvoUrbanismo::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Advanced before the early return below, so the lights keep cycling without a game mode or
	// streets.
	TiempoDeAnimacion += DeltaSeconds;
	mulvo::escena::animar_semaforos(LentesDeSemaforo, TiempoDeAnimacion);
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!G || Calles.empty()) return;

	RelojDeComprobacion += DeltaSeconds;
	if (RelojDeComprobacion >= 1.5f)
	{
		RelojDeComprobacion = 0.f;
		const int32 Dia = G->Dia;
		const double Minuto = G->HoraDelDia * 60.0;
		bool bCambio = false;
		for (size_t I = 0; I < Calles.size(); ++I)
		{
			const mulvo::escena::ObraDeCalle& C = Calles[I];
			const double P = mulvo::escena::avance_de_obra(C, Dia, Minuto);
			// At least 1, so that a street whose ends coincide does not divide by zero below.
			const double L = std::max(1.0, std::hypot(double(C.BX - C.AX), double(C.BY - C.AY)));
			const float Antes = I < size_t(Avances.Num()) ? Avances[int32(I)] : -1.f;
			// A street counts as changed after about 2 m of new works: for 100 m the threshold is
			// 2000 / 100000 = 0.02. Reaching or leaving completion counts however small the step,
			// otherwise the last stretch could stay unfinished.
			if (std::abs(float(P) - Antes) >= float(2000.0 / L) || (P >= 1.0) != (Antes >= 1.f)) bCambio = true;
		}
		// One rebuild per check, however many streets have changed.
		if (bCambio) Actualizar(uint32(Dia), Minuto);
	}

	if (Apisonadora)
	{
		Apisonadora->SetVisibility(ApisonadoraVisible, true);
		if (ApisonadoraVisible)
		{
			// Back and forth between 2 and 7 m behind the works front, about every 10.5 s.
			const double S = std::sin(double(TiempoDeAnimacion) * 0.6);
			FVector P = BaseDeApisonadora - RumboDeApisonadora * (450.0 + 250.0 * S);
			P.Z = G->AlturaDelSuelo(FVector(P.X, P.Y, 0.0)) + 4.0;
			Apisonadora->SetWorldLocationAndRotation(P, RotadorDesdeDireccion(RumboDeApisonadora));
		}
	}
}

void AMulvoUrbanismo::PosicionLocal(FVector& Salida, double X, double Y) const
{
	const UWorld* W = GetWorld();
	const AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	const FMulvoGlobalCoord& Referencia = G ? G->Origen : OrigenDelPueblo;
	// The two origins are subtracted before the conversion to double, which keeps the millimetres
	// exact for large global coordinates. The factor 0.1 turns millimetres into centimetres.
	// Without a game mode the origins are the same and the result is relative to the village.
	Salida = FVector((double(OrigenDelPueblo.XMm - Referencia.XMm) + X) * 0.1, (double(OrigenDelPueblo.YMm - Referencia.YMm) + Y) * 0.1, 0.0);
}

void mulvo::escena::copiar_sitios_del_pueblo(AMulvoUrbanismo& A, const ObrasDelPueblo& Plan, const std::vector<SitioDelPueblo>& Lugares,
                                             const FMulvoGlobalCoord& Origen)
{
	A.Calles = Plan.Obras;
	A.Plazas = Plan.Plazas;
	A.Glorietas = Plan.Glorietas;
	A.Arranque[0] = Plan.Arranque.X, A.Arranque[1] = Plan.Arranque.Y;
	A.Destinos = Plan.Destinos, A.Enlazados = Plan.Enlazados;
	A.Sitios = Lugares;
	A.OrigenDelPueblo = Origen;
	A.Avances.Reset();
	// One entry per street, in the order of Calles, which Tick relies on. The -1 marks a street as
	// not yet built: even a progress of 0 is a full 1 away from it.
	for (size_t I = 0; I < A.Calles.size(); ++I) A.Avances.Add(-1.f);
	// Any value from 1.5 up makes the next Tick that gets past its early return check the works at
	// once.
	A.RelojDeComprobacion = 100.f;
	if (A.Apisonadora)
	{
		A.Apisonadora->ClearAllMeshSections();
		CrearSeccionDesdeMallaGeo(A.Apisonadora, 0, malla_de_contenedor_amarillo(), 1.f, false);
		A.Apisonadora->SetMaterial(0, MaterialDeCuerpos());
		A.Apisonadora->SetVisibility(false, true);
	}
}

void AMulvoUrbanismo::Vaciar()
{
	LiberarMallas();
	LentesDeSemaforo.Reset();
	// With no streets, Tick stops after the lights and RefrescarSiTocaCelda returns false until a
	// new plan is copied in.
	Calles.clear();
	Plazas.clear();
	Glorietas.clear();
	Arranque[0] = Arranque[1] = 0;
	Destinos = Enlazados = 0;
	Avances.Reset();
	ApisonadoraVisible = false;
}

// Tests one box around the whole village, not each street, so a cell between two streets also
// counts. The box is in village millimetres and gets the village origin added before it is
// compared with the cell's global limits; a shared edge counts as touching. On a hit the next
// check sees the streets as not built.
bool AMulvoUrbanismo::RefrescarSiTocaCelda(int64 X, int64 Y, int64 Lado)
{
	if (Calles.empty()) return false;
	double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
	const auto crecer = [&](double PX, double PY, double R) {
		X0 = std::min(X0, PX - R), Y0 = std::min(Y0, PY - R), X1 = std::max(X1, PX + R), Y1 = std::max(Y1, PY + R);
	};
	for (const mulvo::escena::ObraDeCalle& C : Calles)
	{
		crecer(double(C.AX), double(C.AY), 20000.0);
		crecer(double(C.BX), double(C.BY), 20000.0);
	}
	for (const mulvo::escena::PlazaDelPlan& P : Plazas) crecer(double(P.X), double(P.Y), double(P.Radio) + 20000.0);
	for (const mulvo::escena::GlorietaDelPlan& G : Glorietas) crecer(double(G.X), double(G.Y), double(G.RadioExterior) + 20000.0);
	const double OX = double(OrigenDelPueblo.XMm), OY = double(OrigenDelPueblo.YMm);
	if (X0 + OX > double(X + Lado) || X1 + OX < double(X) || Y0 + OY > double(Y + Lado) || Y1 + OY < double(Y)) return false;
	for (float& A : Avances) A = -1.f;
	RelojDeComprobacion = 100.f;
	return true;
}

namespace mulvo::escena
{
	bool limites_en_celda(AMulvoUrbanismo& Urbanismo, int64 X, int64 Y, int64 Lado) { return Urbanismo.RefrescarSiTocaCelda(X, Y, Lado); }
}
