// The town extension of the home village: set up once from the village places (its street and ten
// plots, the buildings' schedule from the families waiting for a home), then stepped every frame:
// each building stands from its start day, shows its works progress and is told when it starts and ends.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Platform/EtapasDelFotograma.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aldea/avisos_de_obras.h"
#include "Framework/World.h"
#include "Modelos/montajes_de_edificios.h"
#include "Aldea/ensanche.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/obras_de_la_aldea.h"
#include "Vida/curso.h"
#include "Vida/vecinos.h"

#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 57.29577951308232;
}

std::vector<SitioDelPueblo> AMulvoPrimeraEscenaGameMode::SitiosDeLasObrasDelPueblo(const std::vector<SitioDelPueblo>& Sitios,
	std::vector<int32_t>* Familias) const
{
	// Every village work keeps 15 m around it; the houses' days are the families waiting.
	std::vector<SitioDelPueblo> Ocupados = Sitios;
	if (!CursoDeLaPartida) return Ocupados;
	const Curso& C = *CursoDeLaPartida;
	const double Rumbo = double(C.Rumbo) * 0.01 / Grados, Cs = std::cos(Rumbo), Sn = std::sin(Rumbo);
	const int64 Hx = C.X - Origen.XMm, Hy = C.Y - Origen.YMm;
	for (const ObraDeLaAldea& O : obras_del_pueblo(100000, Semilla))
	{
		const int64 X = Hx + int64(double(O.X) * Cs - double(O.Y) * Sn), Y = Hy + int64(double(O.X) * Sn + double(O.Y) * Cs);
		SitioDelPueblo S;
		S.Clase = 9;
		S.X0 = X - 15000, S.Y0 = Y - 15000, S.X1 = X + 15000, S.Y1 = Y + 15000;
		S.Puerta = S.Entrada = PuntoDelPueblo{X, Y};
		Ocupados.push_back(std::move(S));
		if (Familias && (O.Tipo == ObraCasaDeVecino || O.Tipo == ObraCasaDePiedra)) Familias->push_back(O.Umbral);
	}
	return Ocupados;
}

void AMulvoPrimeraEscenaGameMode::MontarEnsanche(const std::vector<SitioDelPueblo>& Sitios)
{
	if (Ensanche || !CursoDeLaPartida || !Escena) return;
	const IndiceDeSitios Indice = indice_de_sitios(Sitios);
	if (Indice.De(4) < 0) return;
	const SitioDelPueblo& Referencia = Sitios[size_t(Indice.De(8) >= 0 ? Indice.De(8) : Indice.De(4))];
	const int64 Rx = (Referencia.X0 + Referencia.X1) / 2, Ry = (Referencia.Y0 + Referencia.Y1) / 2;
	const int64 Ix = Escena->Inicio.X - Origen.XMm, Iy = Escena->Inicio.Y - Origen.YMm;

	std::vector<int32_t> Familias;
	const std::vector<SitioDelPueblo> Ocupados = SitiosDeLasObrasDelPueblo(Sitios, &Familias);
	// The block of four dwellings, run on its own: its four families come a week after it ends.
	// (A pure function of the seed: worked out once per seed.)
	if (!FinDelBloqueGuardado || FinDelBloqueGuardado->first != Semilla)
	{
		ObraDelPueblo Bloque;
		Bloque.Semilla = Semilla;
		int32 Fin = -1;
		for (int32 D = 1; D <= 200 && Fin < 0; ++D)
		{
			Bloque.AvanzarHasta(D, 0);
			Fin = Bloque.DiaDeTerminacion;
		}
		FinDelBloqueGuardado = std::pair<uint64, int32>(Semilla, Fin);
	}
	const int32 Fin = FinDelBloqueGuardado->second;
	for (int32 K = 0; K < 4; ++K) Familias.push_back(Fin >= 0 ? Fin + 7 : 100000);

	PlanDelEnsanche Sitio;
	sitio_del_ensanche(Sitio, Ix, Iy, Rx, Ry, EjesDelPueblo, Ocupados, 273250);
	auto Plan = std::make_shared<PlanDelEnsanche>();
	calendario_del_ensanche(*Plan, Sitio, Familias, (SemillaDelCurso ? SemillaDelCurso : Semilla) ^ 0xc1dadu, 120);
	Ensanche = Plan;

	const int32 N = int32(Plan->Edificios.size());
	EdificiosCiudad.assign(size_t(N), nullptr);
	OcupacionDeEdificios.assign(size_t(N), -1);
	// A day set-up tells nothing that happened before it: what has begun or ended by now was told on its day.
	EstadoDeEdificios.assign(size_t(N), uint8(0));
	const double Ahora = HoraDelDia * 60.0;
	for (int32 K = 0; K < N; ++K)
	{
		const EdificioDelEnsanche& B = Plan->Edificios[size_t(K)];
		const int32 P = int32(std::lround(1000.0 * avance_de_obra(PlazoDeObra{B.DiaDeInicio, int32(B.DiasDeObra)}, Dia, Ahora)));
		EstadoDeEdificios[K] = P > 999 ? 2 : P > 0 || B.DiaDeInicio < Dia ? 1 : 0;
	}
}

void AMulvoPrimeraEscenaGameMode::PlanearEnsanche(const std::vector<SitioDelPueblo>& Sitios) { MontarEnsanche(Sitios); }

void AMulvoPrimeraEscenaGameMode::ActualizarEnsanche()
{
	MULVO_ETAPA("ensanche");
	UWorld* W = GetWorld();
	if (!Ensanche || !W || EdificiosCiudad.IsEmpty()) return;
	const double M = HoraDelDia * 60.0;
	const int32 N = std::min<int32>(EdificiosCiudad.Num(), int32(Ensanche->Edificios.size()));
	TArray<FString> Avisos;
	for (int32 K = 0; K < N; ++K)
	{
		const EdificioDelEnsanche& B = Ensanche->Edificios[size_t(K)];
		AMulvoEdificio*& E = EdificiosCiudad[K];
		if (Dia < B.DiaDeInicio)
		{
			if (E) E->Destroy();
			E = nullptr;
			OcupacionDeEdificios[K] = -1;
			continue;
		}
		const int32 P = int32(std::lround(1000.0 * avance_de_obra(PlazoDeObra{B.DiaDeInicio, int32(B.DiasDeObra)}, Dia, M)));
		const SolarDelEnsanche& S = Ensanche->Solares[B.Solar % 10];
		const FRotator Giro(0.0, std::atan2(S.Sin, S.Cos) * Grados, 0.0);
		if (!E)
		{
			MontajeDeEdificio Terminado;
			montaje_de_edificio(Terminado, B.Tipo, B.Semilla, 1000);
			const double A = double(Terminado.Fondo), Bb = double(Terminado.MedioAnchoDeParcela);
			FVector L(double(S.X - int64(A * S.Cos)) * 0.1, double(S.Y - int64(A * S.Sin)) * 0.1, 0.0);
			L.Z = AlturaDeLasObras(L);
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			E = W->SpawnActor<AMulvoEdificio>(L, Giro, Siempre);
			if (!E) continue;
			E->DiaDeObra = B.DiaDeInicio;
			OcupacionDeEdificios[K] = -1;
			// Its plot is cleared.
			DespejarParcela(E->GetActorTransform(), -(A * 0.1 + 300.0), A * 0.1 + 300.0, Bb * 0.1 + 300.0);
		}
		// The mesh follows the works every 20 per mille, and once more when they end (made on a worker).
		const int32 Antes = OcupacionDeEdificios[K];
		if (Antes < 0 || P / 20 != Antes / 20 || (P > 999) != (Antes > 999))
		{
			OcupacionDeEdificios[K] = P;
			MontajeDeEdificio Montaje;
			montaje_de_edificio(Montaje, B.Tipo, B.Semilla, P);
			PedirMallaDeEdificio(*E, std::move(Montaje));
			E->ClaseDeEdificio = B.Tipo;
		}
		// Works begun and ended within one jump are told as ended.
		if (EstadoDeEdificios[K] < 2 && P > 999)
		{
			EstadoDeEdificios[K] = 2;
			Avisos.Add(FString(aviso_del_ensanche(B.Tipo, int32(B.Viviendas), true)));
		}
		else if (EstadoDeEdificios[K] == 0 && P > 0)
		{
			EstadoDeEdificios[K] = 1;
			Avisos.Add(FString(aviso_del_ensanche(B.Tipo, int32(B.Viviendas), false)));
		}
	}
	// On a day gone back to, what happens was told when the game first passed it.
	if (Avisos.IsEmpty() || !SeCuentaHoy()) return;
	// A jump that passes several works tells them in one notice, joined to the village's news of this second.
	constexpr int32 AvisosQueSeNombran = 3;
	TArray<FString> Nombrados;
	for (int32 I = 0; I < Avisos.Num() && I < AvisosQueSeNombran; ++I) Nombrados.Add(Avisos[I]);
	FString Texto = FString::Join(Nombrados, "; ");
	if (const int32 Mas = Avisos.Num() - AvisosQueSeNombran; Mas > 0) Texto += FString::Printf("; y %d %s mas del ensanche", Mas, Mas == 1 ? "obra" : "obras");
	AvisoDelPueblo = EdadDelAvisoDelPueblo < 1.f && !AvisoDelPueblo.IsEmpty() ? FString::Printf("%s; %s", *AvisoDelPueblo, *Texto) : Texto;
	EdadDelAvisoDelPueblo = 0.f;
}

void AMulvoPrimeraEscenaGameMode::AvanzarEnsanche() { ActualizarEnsanche(); }
