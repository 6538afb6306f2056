// The meshes of the home village's buildings made off the game thread: the works' ground taken
// once a day around the house, and the builds the works steps ask for, one at a time, each made
// on a worker and installed on the frame after it was asked.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/malla_de_edificio.h"
#include "Consola/MulvoVariables.h"
#include "Escena/suelo_de_las_obras.h"
#include "Platform/EtapasDelFotograma.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Vida/curso.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// The fine cells kept for the works: those within this of the house (mm).
	constexpr int64 AlcanceDeLasObras = 1500000;
}

SueloDeLasObras& AMulvoPrimeraEscenaGameMode::SueloDeLasObrasDelDia()
{
	if (!SueloDeObras) TomarSueloDeLasObras();
	return *SueloDeObras;
}

void AMulvoPrimeraEscenaGameMode::TomarSueloDeLasObras()
{
	int64 Cx = Origen.XMm, Cy = Origen.YMm;
	if (CursoDeLaPartida)
		Cx = CursoDeLaPartida->X, Cy = CursoDeLaPartida->Y;
	else if (Escena)
		Cx = Escena->Inicio.X, Cy = Escena->Inicio.Y;
	SueloDeLasObras::CeldasFinas Finas;
	if (Terreno)
		for (const Celda& C : Terreno->CeldasResidentes())
		{
			const int64 X0 = C.X * 1000000, Y0 = C.Y * 1000000;
			if (X0 + 1000000 < Cx - AlcanceDeLasObras || X0 > Cx + AlcanceDeLasObras || Y0 + 1000000 < Cy - AlcanceDeLasObras || Y0 > Cy + AlcanceDeLasObras)
				continue;
			if (std::shared_ptr<const MallaCelda> F = Terreno->CompartirCelda(int32(C.X), int32(C.Y)); F && F->Subdivision > 1)
				Finas.emplace(std::pair{C.X, C.Y}, std::move(F));
		}
	const mulvo::GlobalCoord O{Origen.XMm, Origen.YMm, Origen.ZMm};
	if (SueloDeObras && SueloDeObras->EsElMismo(O, Finas)) return;
	SueloDeObras = std::make_shared<SueloDeLasObras>(O, Cx, Cy, AlcanceDeLasObras);
	SueloDeObras->PonerCeldasFinas(std::move(Finas));
	MallasGuardadas.clear();
}

void AMulvoPrimeraEscenaGameMode::MallaGuardadaDeEdificio(AMulvoEdificio& E, const std::vector<int64>& Clave, const MontajeDeEdificio& Montaje)
{
	SueloDeLasObrasDelDia();
	const bool bReales = mulvo::consola::CVarModelosReales.GetValueOnGameThread() != 0;
	std::vector<int64> K = Clave;
	K.insert(K.end(), {int64(std::llround(E.GetActorLocation().X * 10.0)), int64(std::llround(E.GetActorLocation().Y * 10.0)),
		int64(std::llround(E.GetActorLocation().Z * 10.0)), int64(std::llround(E.GetActorRotation().Yaw * 1000.0)), int64(bReales)});
	auto It = MallasGuardadas.find(K);
	if (It == MallasGuardadas.end())
	{
		// A handful a day: a long stay at one origin does not pile them up.
		if (MallasGuardadas.size() >= 32) MallasGuardadas.clear();
		const std::array<bool, 256> ConModelo = bReales ? muebles_con_modelo_real(Montaje) : std::array<bool, 256>{};
		auto Hecha = std::make_shared<const FMallaDeEdificio>(
			preparar_malla_de_edificio(Montaje, AlturasDeLasObrasDesde(E.GetActorLocation(), E.GetActorRotation()), bReales ? &ConModelo : nullptr));
		It = MallasGuardadas.emplace(std::move(K), std::move(Hecha)).first;
	}
	InstalarMallaDeEdificio(E, copiar_malla_de_edificio(*It->second));
}

std::function<float(float, float)> AMulvoPrimeraEscenaGameMode::AlturasDeLasObrasDesde(const FVector& Ubicacion, const FRotator& Rotacion)
{
	SueloDeLasObrasDelDia();
	// Everything in the frame of the ground's origin, so the answers hold after the origin moves.
	const std::shared_ptr<SueloDeLasObras> Suelo = SueloDeObras;
	const FTransform T(Rotacion, Ubicacion);
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
	const double Base = Ubicacion.Z - double(Suelo->Origen().Z - Origen.ZMm) * 0.1;
	return [Suelo, T, Ox, Oy, Base](float X, float Y) {
		const FVector P = T.TransformPosition(FVector(X, Y, 0.0));
		return float(double(Suelo->Altura(P.X * 10.0 + Ox, P.Y * 10.0 + Oy)) - Base);
	};
}

float AMulvoPrimeraEscenaGameMode::AlturaDeLasObras(const FVector& P)
{
	SueloDeLasObras& Suelo = SueloDeLasObrasDelDia();
	return float(double(Suelo.Altura(P.X * 10.0 + double(Origen.XMm), P.Y * 10.0 + double(Origen.YMm))) + double(Suelo.Origen().Z - Origen.ZMm) * 0.1);
}

void AMulvoPrimeraEscenaGameMode::PedirMallaDeEdificio(AMulvoEdificio& E, MontajeDeEdificio&& Montaje)
{
	auto M = std::make_shared<MontajeDeEdificio>(std::move(Montaje));
	auto Altura = AlturasDeLasObrasDesde(E.GetActorLocation(), E.GetActorRotation());
	for (FMallaPedida& P : MallasPedidas)
		if (P.Edificio.Get() == &E)
		{
			P.Montaje = std::move(M);
			P.Altura = std::move(Altura);
			return;
		}
	MallasPedidas.push_back(FMallaPedida{TWeakObjectPtr<AMulvoEdificio>(&E), std::move(M), std::move(Altura)});
}

void AMulvoPrimeraEscenaGameMode::InstalarMallaDelPueblo()
{
	if (!MallaEnCurso) return;
	MULVO_ETAPA("obra.instalar");
	// Launched on the last frame. A run that keeps the frames fixed waits for every task at the frame's
	// start, so it is always done there; in play an unfinished one is left for the next frame rather
	// than stalling this one.
	if (!MallaEnCurso->Tarea.IsCompleted()) return;
	AMulvoEdificio* E = MallaEnCurso->Edificio.Get();
	if (E && !E->IsPendingKill() && MallaEnCurso->Hecha)
	{
		InstalarMallaDeEdificio(*E, std::move(*MallaEnCurso->Hecha));
		MULVO_CONTAR_ETAPA("obra.instalar", 1);
	}
	MallaEnCurso.reset();
}

void AMulvoPrimeraEscenaGameMode::LanzarMallaDelPueblo()
{
	if (MallaEnCurso) return;
	while (!MallasPedidas.empty())
	{
		FMallaPedida P = std::move(MallasPedidas.front());
		MallasPedidas.erase(MallasPedidas.begin());
		AMulvoEdificio* E = P.Edificio.Get();
		if (!E || E->IsPendingKill() || !P.Montaje) continue;
		MULVO_ETAPA("obra.lanzar");
		// Which pieces have an imported model is looked up here: the worker touches no asset.
		const bool bReales = mulvo::consola::CVarModelosReales.GetValueOnGameThread() != 0;
		auto ConModelo = std::make_shared<std::array<bool, 256>>(bReales ? muebles_con_modelo_real(*P.Montaje) : std::array<bool, 256>{});
		auto Hecha = std::make_shared<FMallaDeEdificio>();
		FMallaEnCurso C;
		C.Edificio = P.Edificio;
		C.Hecha = Hecha;
		C.Tarea = UE::Tasks::Launch("MallaDeEdificio", [Hecha, Montaje = std::move(P.Montaje), Altura = std::move(P.Altura), ConModelo, bReales]() {
			*Hecha = preparar_malla_de_edificio(std::move(*Montaje), Altura, bReales ? ConModelo.get() : nullptr);
		});
		MallaEnCurso = std::move(C);
		return;
	}
}

void AMulvoPrimeraEscenaGameMode::OlvidarMallasDelPueblo()
{
	MallasPedidas.clear();
	if (MallaEnCurso) MallaEnCurso->Tarea.Wait();
	MallaEnCurso.reset();
}
