/*
 * Leads the player through the guide's steps and then through the goals of each day. A step is
 * done when its bit in Vida.Hechos is set, and ObjetivoActual gives the first one still pending;
 * SeguirLaGuia measures the way to it and sets the bit on arrival. After day 0, or once the guide
 * is finished, the texts turn to the daily goals, which are worked out on demand and compared with
 * the counts kept by AvanzarObjetivoDelDia. TextoDeGuia shows the distance last stored by
 * SeguirLaGuia. The remaining methods note events of the player's life, list acts in a
 * municipality and mark its cells as explored.
 */
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Celdas/modelo_de_escena.h"
#include "Terreno/poblamiento.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>

namespace
{
	// One event of the player's life as the course keeps it: its day and minute, its kind and its datum.
	struct HitoDeVida : mulvo::escena::DecisionDelCurso
	{
		HitoDeVida(int32 Dia, int32 Minuto, uint8 Tipo, uint64 Dato) : DecisionDelCurso{Dia, uint32(Minuto), Tipo, Dato} {}
	};

	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Step 1 is bit 0 and step 32 is bit 31. The range test keeps the shift valid; a number
	// outside it never counts as done.
	bool Hecho(uint32 Hechos, uint8 Tipo) { return Tipo >= 1 && Tipo <= 32 && (Hechos >> (Tipo - 1) & 1u); }

	// Brings an angle into the range from -180, included, to 180, excluded: 270 becomes -90, and
	// 180 becomes -180. fmod keeps the sign of its operand, hence the correction: -190 gives -10,
	// then 350, and ends at 170.
	double Normalizar180(double G)
	{
		G = std::fmod(G + 180.0, 360.0);
		if (G < 0) G += 360.0;
		return G - 180.0;
	}
}

// Returns a pointer into the course's own list, so it must not be kept beyond the life of that
// list. Null means there is no course or no step is pending.
const mulvo::escena::PasoDeGuia* AMulvoPlayerController::ObjetivoActual() const
{
	const mulvo::escena::Curso* C = ModoDe(this) ? Curso() : nullptr;
	if (!C) return nullptr;
	for (const mulvo::escena::PasoDeGuia& P : C->Guia)
		if (!Hecho(Vida.Hechos, P.Id)) return &P;
	return nullptr;
}

int32 AMulvoPlayerController::ObjetivosCumplidos() const
{
	const mulvo::escena::Curso* C = Curso();
	if (!C) return 0;
	// Counts every step done, also those after the current one, because steps may be completed out
	// of order.
	return int32(std::count_if(C->Guia.begin(), C->Guia.end(), [&](const mulvo::escena::PasoDeGuia& P) { return Hecho(Vida.Hechos, P.Id); }));
}

int32 AMulvoPlayerController::TotalDeObjetivos() const
{
	const mulvo::escena::Curso* C = Curso();
	return C ? int32(C->Guia.size()) : 0;
}

// On day 0 the guide rules until its last step is done; from day 1 the daily goals apply even with
// steps pending.
bool AMulvoPlayerController::HayObjetivosDelDia() const { return Curso() && (DiaDeJuego() > 0 || !ObjetivoActual()); }

std::vector<mulvo::escena::ObjetivoDelDia> AMulvoPlayerController::ObjetivosDelDia() const
{
	mulvo::escena::ParametrosDelDia P;
	P.Dia = DiaDeJuego();
	P.MasDeTresDias = P.Dia > 3;
	P.TieneTrabajo = Vida.TrabajoDelJugador[0] >= 0;
	P.HaVisitado = MunicipiosVisitados.Num() > 0;
	return mulvo::escena::objetivos_del_dia(P, Vida.Semilla);
}

void AMulvoPlayerController::AvanzarObjetivoDelDia(uint8 Tipo, int32 Cuenta, int32 DiaDelHecho)
{
	if (!ModoDe(this) || Tipo >= 11) return;
	const int32 Hoy = DiaDeJuego();
	// A negative day means the deed is not tied to one; a deed dated on any other day than today
	// is dropped.
	if (DiaDelHecho >= 0 && DiaDelHecho != Hoy) return;
	// A count below 1 asks for once a day: it adds 1 only if this kind has nothing counted today.
	if (Cuenta < 1)
	{
		if (DiaDeObjetivos == Hoy && CuentaDelDia[Tipo] > 0) return;
		Cuenta = 1;
	}
	// The first deed of a new day clears the counts. This must come after the test above, which
	// needs to know which day they belong to.
	if (DiaDeObjetivos != Hoy)
	{
		DiaDeObjetivos = Hoy;
		std::fill(std::begin(CuentaDelDia), std::end(CuentaDelDia), uint8(0));
	}
	// Summed in 64 bits: a huge count cannot wrap before the cap.
	CuentaDelDia[Tipo] = uint8(std::min<int64>(int64(CuentaDelDia[Tipo]) + int64(Cuenta), 250));
	for (const mulvo::escena::ObjetivoDelDia& O : ObjetivosDelDia())
		if (O.Tipo == Tipo && O.Meta == CuentaDelDia[Tipo]) Avisar(FString::Printf("Objetivo de hoy cumplido: %s", O.Titulo.c_str()));
}

int32 AMulvoPlayerController::CuentaDeHoy(uint8 Tipo) const
{
	// Counts left from another day read as 0; they are not cleared until the next deed.
	if (!ModoDe(this) || Tipo >= 11 || DiaDeObjetivos != DiaDeJuego()) return 0;
	return CuentaDelDia[Tipo];
}

FString AMulvoPlayerController::TextoDeObjetivosDelDia() const
{
	if (HayObjetivosDelDia())
	{
		// Kept in a local because Primero points into it until the text is built.
		const std::vector<mulvo::escena::ObjetivoDelDia> Lista = ObjetivosDelDia();
		int32 Hechos = 0;
		const mulvo::escena::ObjetivoDelDia* Primero = nullptr;
		for (const mulvo::escena::ObjetivoDelDia& O : Lista)
		{
			if (CuentaDeHoy(O.Tipo) >= O.Meta) ++Hechos;
			else if (!Primero) Primero = &O;
		}
		if (!Primero) return "Dia completo: manana habra cosas nuevas que hacer";
		// Shows the place of the pending goal, not the number done: with 1 of 3 done it reads 2/3.
		return FString::Printf("Hoy %d/%d  %s", Hechos + 1, int32(Lista.size()), Primero->Titulo.c_str());
	}
	if (const mulvo::escena::PasoDeGuia* P = ObjetivoActual())
		return FString::Printf("%d/%d  %s", ObjetivosCumplidos() + 1, TotalDeObjetivos(), std::string(P->Titulo).c_str());
	return Curso() ? FString("Todo hecho por hoy \xE2\x80\x94 el mundo sigue abierto") : FString();
}

FString AMulvoPlayerController::TextoDeGuia() const
{
	if (HayObjetivosDelDia())
	{
		for (const mulvo::escena::ObjetivoDelDia& O : ObjetivosDelDia())
			if (CuentaDeHoy(O.Tipo) < O.Meta) return FString::Printf("%s (%d/%d)", O.Pista.c_str(), CuentaDeHoy(O.Tipo), O.Meta);
		return "Duerme cuando quieras: el dia siguiente trae objetivos y encargos nuevos.";
	}
	if (const mulvo::escena::PasoDeGuia* P = ObjetivoActual())
		return FString::Printf("%s \xC2\xB7 %.0f m", std::string(P->Pista).c_str(), double(DistanciaAlObjetivo));
	return "Explora hacia fuera; lo que hagas se guarda con Esc.";
}

void AMulvoPlayerController::SeguirLaGuia()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	APawn* Peon = GetPawn<APawn>();
	if (!GM || !Peon) return;
	const FMulvoGlobalCoord Yo = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), GM->Origen);
	const mulvo::escena::PasoDeGuia* P = ObjetivoActual();
	if (!P)
	{
		DistanciaAlObjetivo = RumboAlObjetivo = 0.f;
		return;
	}
	// Subtracted as integers before the change to double, so large world coordinates lose no
	// precision.
	const double Dx = double(P->X - Yo.XMm), Dy = double(P->Y - Yo.YMm);
	// The factor turns square millimetres into square metres: offsets of 3000 and 4000 mm give 5
	// m.
	DistanciaAlObjetivo = float(std::sqrt((Dx * Dx + Dy * Dy) * 1e-6));
	// The bearing is relative to where the player looks: a target at 10 degrees seen with a yaw of
	// 350 gives -340, normalised to 20.
	RumboAlObjetivo = float(Normalizar180(std::atan2(Dy, Dx) * 57.29577951308232 - GetControlRotation().Yaw));
	// Steps of use, calls and talk are done by their action.
	if (P->Clase != 0) return;
	// Step 1 asks for 3 m or less and the others for 18 m; step 5 is also met by standing on the
	// road.
	const bool bHecho = P->Id == 1 ? DistanciaAlObjetivo <= 3.0f : (P->Id == 5 && GM->SobreLaCarretera(Yo)) || DistanciaAlObjetivo <= 18.0f;
	if (!bHecho) return;
	if (P->Id >= 1 && P->Id <= 32) Vida.Hechos |= 1u << (P->Id - 1);
	GuardarPartidaLocal();
}

void AMulvoPlayerController::MirarAlObjetivo()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	APawn* Peon = GetPawn<APawn>();
	if (!GM || !Peon) return;
	int64 X = 0, Y = 0;
	// With no step pending the view turns to the scene's starting point, if it is valid; otherwise
	// nothing changes.
	if (const mulvo::escena::PasoDeGuia* P = ObjetivoActual()) X = P->X, Y = P->Y;
	else if (GM->Escena && GM->Escena->Inicio.Valido) X = GM->Escena->Inicio.X, Y = GM->Escena->Inicio.Y;
	else return;
	const FMulvoGlobalCoord Yo = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), GM->Origen);
	const FRotator R = GetControlRotation();
	// Only the yaw is aimed at the target. The pitch is kept within -25 to 15 degrees and the roll
	// stays as it was.
	SetControlRotation(FRotator(std::clamp(R.Pitch, -25.0, 15.0), std::atan2(double(Y - Yo.YMm), double(X - Yo.XMm)) * 57.29577951308232, R.Roll));
	if (!MenuAbierto)
	{
		TarjetaCerrada = true;
		TarjetaDeInicio = false;
	}
}

void AMulvoPlayerController::AnotarHecho(uint8 Valor, uint64 Dato)
{
	if (!ModoDe(this)) return;
	int32 Dia = 0, Minuto = 0;
	DiaYMinuto(Dia, Minuto);
	anotar_decision(Vida.DatosDelCurso, HitoDeVida(Dia, Minuto, Valor, Dato));
	TomarDatosDelCurso();
}

std::vector<ActoEnMunicipio> AMulvoPlayerController::ActosEnMunicipio(int64 X, int64 Y) const
{
	std::vector<ActoEnMunicipio> R;
	// Looks the coordinates up exactly and without inserting, so a place with no acts gives an
	// empty list.
	if (const auto It = ActosCiudadanos.find({X, Y}); It != ActosCiudadanos.end())
		for (const ActoCiudadano& A : It->second) R.push_back({A.Valor1, A.Tipo, A.Valor2, A.Valor3});
	return R;
}

void AMulvoPlayerController::MarcarExplorado(int64 X, int64 Y)
{
	const std::optional<mulvo::escena::Municipio> M = mulvo::escena::municipio_de_zona(X, Y);
	if (!M) return;
	// The whole municipality around the point is marked, not just the point. The centre comes from
	// its node and the radius has a fixed margin: node 3 and radius 5 give a centre at 3000000 and
	// a reach of 950000.
	mulvo::escena::marcar_celdas_exploradas(Vida.Explorado, M->NodoX * 1000000, M->NodoY * 1000000, M->Radio * 100000 + 450000);
}
