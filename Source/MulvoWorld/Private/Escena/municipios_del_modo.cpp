// The game mode's access to the towns of the region: the town of each 32 km zone,
// made once; the towns around a point; the player's town; and one simulation per
// town, made on first use and always brought up to the current month.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Edificios/tecnologias.h"
#include "Edificios/fechas_del_curso.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Celdas/celdas_deseadas.h"
#include "Municipios/municipios_cercanos.h"
#include "Municipios/plan_de_la_simulacion.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/poblamiento.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>

using mulvo::escena::Municipio;

namespace
{
	// Side of a zone in mm, the divisor that turns a position into zone indices. MunicipiosCerca
	// writes the same side as a plain 32 in km, so the two must change together.
	constexpr int64 LadoDeZona = 32000000; // mm
	// The zones worked out ahead: this many around the player's on each side (the towns pass
	// reads one around, the player's town two); and how near a town has its plan made ahead (mm).
	constexpr int64 ZonasAdelantadasAlrededor = 2;
	constexpr int64 RadioDelPlanAdelantado = 24000000;

	// NodoX and NodoY are whole km, so a factor of 1,000,000 brings them to mm. The subtraction is
	// done in integers and only the difference becomes a double, which keeps precision far from
	// the origin.
	double DistanciaPlana(const mulvo::escena::Municipio& M, int64 X, int64 Y)
	{
		return std::hypot(double(M.NodoX * 1000000 - X), double(M.NodoY * 1000000 - Y));
	}
}

// Launches one background task per zone still to be worked out. Results wait in ZonasAdelantadas
// until TomarZonaAdelantada moves them into Municipios and PlanesAdelantados, so the tasks
// themselves never write to those maps.
void AMulvoPrimeraEscenaGameMode::AdelantarMunicipios(const FMulvoGlobalCoord& P)
{
	using namespace mulvo::escena;
	const int64 I0 = dividir_hacia_abajo(P.XMm, LadoDeZona), J0 = dividir_hacia_abajo(P.YMm, LadoDeZona);
	// Zones left well behind and never asked for go.
	for (auto It = ZonasAdelantadas.begin(); It != ZonasAdelantadas.end();)
	{
		const auto [I, J] = It->first;
		// Zones are launched up to 2 away but dropped only from 4 away, so walking to and fro over
		// a border does not redo them. A task still running keeps its entry until a later call.
		if ((std::abs(I - I0) > ZonasAdelantadasAlrededor + 1 || std::abs(J - J0) > ZonasAdelantadasAlrededor + 1) && It->second.Tarea.IsCompleted())
			It = ZonasAdelantadas.erase(It);
		else
			++It;
	}
	for (int64 I = I0 - ZonasAdelantadasAlrededor; I <= I0 + ZonasAdelantadasAlrededor; ++I)
		for (int64 J = J0 - ZonasAdelantadasAlrededor; J <= J0 + ZonasAdelantadasAlrededor; ++J)
		{
			const Bloque Zona{I, J};
			if (ZonasAdelantadas.count(Zona)) continue;
			const auto Conocida = Municipios.find(Zona);
			std::optional<Municipio> Sabido;
			if (Conocida != Municipios.end())
			{
				// A known town only wants its plan, when it is near and has no simulation yet.
				if (!Conocida->second || DistanciaPlana(*Conocida->second, P.XMm, P.YMm) > double(RadioDelPlanAdelantado)) continue;
				const uint64 Clave = clave_de_municipio(*Conocida->second);
				// The simulation slot can exist and still be null while EstadoDe fills it, hence
				// the test on S->second as well as on the key.
				if (const auto S = Simulaciones.find(Clave); (S != Simulaciones.end() && S->second) || PlanesAdelantados.count(Clave)) continue;
				Sabido = Conocida->second;
			}
			auto Resultado = std::make_shared<FZonaAdelantada::FResultado>();
			const int64 Px = P.XMm, Py = P.YMm;
			FZonaAdelantada Z;
			Z.Resultado = Resultado;
			// Everything is captured by value and the shared pointer keeps the result alive, so
			// the task depends on neither the game mode nor the map entry. A town already known
			// skips the search and only gets its plan.
			Z.Tarea = UE::Tasks::Launch("MunicipioDeZona", [Resultado, Sabido, I, J, Px, Py]() {
				Resultado->M = Sabido ? Sabido : municipio_de_zona(I, J);
				// For a new zone the town is known only here, so nearness is measured from where
				// the player was at launch. A farther town comes back without a plan, and EstadoDe
				// then makes it on demand.
				if (Resultado->M && DistanciaPlana(*Resultado->M, Px, Py) <= double(RadioDelPlanAdelantado))
				{
					PlanMunicipal Plan;
					plan_de_la_simulacion(Plan, *Resultado->M);
					Resultado->Plan = std::move(Plan);
				}
			});
			ZonasAdelantadas.emplace(Zona, std::move(Z));
		}
}

// Collects a zone's background result, if there is one. It blocks the calling thread until the
// task ends, and the entry is used up.
void AMulvoPrimeraEscenaGameMode::TomarZonaAdelantada(const Bloque& Zona)
{
	const auto It = ZonasAdelantadas.find(Zona);
	if (It == ZonasAdelantadas.end()) return;
	MULVO_ETAPA("municipios.espera");
	It->second.Tarea.Wait();
	// The shared pointer is copied first because the erase destroys the entry that It points to.
	const std::shared_ptr<FZonaAdelantada::FResultado> R = It->second.Resultado;
	ZonasAdelantadas.erase(It);
	if (!R) return;
	// An empty R->M is stored too: it records that the zone has no town. An entry already present
	// is left alone, since MunicipioEn hands out pointers into it.
	if (!Municipios.count(Zona)) Municipios.emplace(Zona, R->M);
	if (!R->M || !R->Plan) return;
	const uint64 Clave = mulvo::escena::clave_de_municipio(*R->M);
	if (const auto S = Simulaciones.find(Clave); S == Simulaciones.end() || !S->second) PlanesAdelantados.emplace(Clave, std::move(*R->Plan));
}

// Looks in Municipios, then in the work done ahead, and computes the town on the spot only if both
// fail. Null means a zone without a town, which is also remembered. The pointer is into Municipios
// and the caller does not own it.
const Municipio* AMulvoPrimeraEscenaGameMode::MunicipioEn(int64 ZonaX, int64 ZonaY)
{
	if (!Municipios.count({ZonaX, ZonaY})) TomarZonaAdelantada({ZonaX, ZonaY});
	auto It = Municipios.find({ZonaX, ZonaY});
	if (It == Municipios.end()) It = Municipios.emplace(Bloque{ZonaX, ZonaY}, mulvo::escena::municipio_de_zona(ZonaX, ZonaY)).first;
	return It->second ? &*It->second : nullptr;
}

std::vector<Municipio> AMulvoPrimeraEscenaGameMode::MunicipiosCerca(int64 X, int64 Y, int64 RadioKm)
{
	using mulvo::escena::dividir_hacia_abajo;
	RadioKm = std::clamp<int64>(RadioKm, 0, 100000);
	// D is how many zones the radius can reach on each side: 20 km gives 1, a 3 by 3 block, and 40
	// km gives 2, a 5 by 5 block.
	const int64 I0 = dividir_hacia_abajo(X, LadoDeZona), J0 = dividir_hacia_abajo(Y, LadoDeZona), D = RadioKm / 32 + 1;
	std::vector<std::pair<double, Municipio>> Lista;
	for (int64 I = I0 - D; I <= I0 + D; ++I)
		for (int64 J = J0 - D; J <= J0 + D; ++J)
			if (const Municipio* M = MunicipioEn(I, J))
			{
				const double Dist = DistanciaPlana(*M, X, Y);
				if (Dist <= double(RadioKm) * 1000000.0) Lista.emplace_back(Dist, *M);
			}
	// Ties by zone, so the n-th town is the same on every run.
	std::sort(Lista.begin(), Lista.end(), [](const auto& A, const auto& B) {
		if (A.first != B.first) return A.first < B.first;
		if (A.second.ZonaX != B.second.ZonaX) return A.second.ZonaX < B.second.ZonaX;
		return A.second.ZonaY < B.second.ZonaY;
	});
	std::vector<Municipio> Salida;
	Salida.reserve(Lista.size());
	for (auto& [Dist, M] : Lista) Salida.push_back(std::move(M));
	return Salida;
}

bool AMulvoPrimeraEscenaGameMode::PosicionDelJugador(FMulvoGlobalCoord& P) const
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return false;
	P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), OrigenActual());
	return true;
}

// The town the player stands in wins; otherwise it is the nearest one within 20 km of the house.
// The result comes from MunicipioEn because the lists are temporary copies and a pointer into them
// would dangle.
const Municipio* AMulvoPrimeraEscenaGameMode::MunicipioDelJugador()
{
	FMulvoGlobalCoord P;
	if (PosicionDelJugador(P))
		for (const Municipio& M : MunicipiosCerca(P.XMm, P.YMm, 40))
			if (DistanciaPlana(M, P.XMm, P.YMm) <= double(M.Radio * 100000 + 600000)) return MunicipioEn(M.ZonaX, M.ZonaY);
	if (!Casa) return nullptr;
	const FMulvoGlobalCoord H = FMulvoGlobalCoord::DesdeVectorLocal(Casa->GetActorLocation(), OrigenActual());
	const std::vector<Municipio> Lista = MunicipiosCerca(H.XMm, H.YMm, 20);
	return Lista.empty() ? nullptr : MunicipioEn(Lista[0].ZonaX, Lista[0].ZonaY);
}

// Goes by the house, not by where the player stands: true only for the first town listed within 20
// km of it. Without a house it is false for every town.
bool AMulvoPrimeraEscenaGameMode::EmpadronadoEn(const Municipio& M)
{
	if (!Casa) return false;
	const FMulvoGlobalCoord H = FMulvoGlobalCoord::DesdeVectorLocal(Casa->GetActorLocation(), OrigenActual());
	const std::vector<Municipio> Lista = mulvo::escena::municipios_en_radio(H.XMm, H.YMm, 20);
	return !Lista.empty() && Lista[0].ZonaX == M.ZonaX && Lista[0].ZonaY == M.ZonaY;
}

mulvo::escena::SimulacionMunicipal& AMulvoPrimeraEscenaGameMode::EstadoDe(const Municipio& M)
{
	using namespace mulvo::escena;
	const uint64 Clave = clave_de_municipio(M);
	std::unique_ptr<SimulacionMunicipal>& S = Simulaciones[Clave];
	if (!S)
	{
		// The player's recorded acts in this town go into the new simulation through its
		// constructor. Suceso takes Valor1 before Tipo, so the order here matters.
		std::vector<Suceso> Sucesos;
		if (const AMulvoPlayerController* C = ControladorDelJugador())
			if (const auto It = C->ActosCiudadanos.find({M.ZonaX, M.ZonaY}); It != C->ActosCiudadanos.end())
				for (const AMulvoPlayerController::ActoCiudadano& A : It->second) Sucesos.push_back(Suceso{A.Valor1, A.Tipo, A.Valor2, A.Valor3});
		PlanMunicipal Plan;
		// Must come before the search in PlanesAdelantados, which it may fill. S is still null at
		// this point, so the plan is not turned away as already simulated.
		TomarZonaAdelantada({M.ZonaX, M.ZonaY});
		if (const auto Adelantado = PlanesAdelantados.find(Clave); Adelantado != PlanesAdelantados.end())
		{
			Plan = std::move(Adelantado->second);
			PlanesAdelantados.erase(Adelantado);
		}
		else
			plan_de_la_simulacion(Plan, M);
		PrepararEspaciosNaturales();
		S = std::make_unique<SimulacionMunicipal>(M, std::move(Plan), CopiaDeTecnologias().semilla, std::move(Sucesos), CopiaDeEspaciosDeclarados());
	}
	// Runs on every call, not just the first, so callers get the town at the current month.
	S->AvanzarHasta(MesDeLaPartida());
	return *S;
}

TArray<AMulvoMunicipio*> AMulvoPrimeraEscenaGameMode::ListaDeMunicipiosVistos() const
{
	TArray<AMulvoMunicipio*> Lista;
	for (const auto& [Clave, A] : MunicipiosVistos)
		if (A) Lista.Add(A);
	return Lista;
}

// Squared distances are enough to compare, and height counts in them. Null when no town is
// mounted.
AMulvoMunicipio* AMulvoPrimeraEscenaGameMode::MunicipioMontadoMasCercano(const FVector& P) const
{
	AMulvoMunicipio* Mejor = nullptr;
	double MejorD = 0.0;
	for (AMulvoMunicipio* A : ListaDeMunicipiosVistos())
	{
		const double D = FVector::DistSquared(A->GetActorLocation(), P);
		if (!Mejor || D < MejorD) Mejor = A, MejorD = D;
	}
	return Mejor;
}

mulvo::escena::FechasDeTecnologia AMulvoPrimeraEscenaGameMode::FechasDeTecnologiaDelJugador() const
{
	// The years this game's market brings them in, from the course record.
	return mulvo::escena::fechas_de_tecnologia(RegistroDelCurso);
}

int32 AMulvoPrimeraEscenaGameMode::MesDeLaPartida() const { return mulvo::escena::mes_de_la_partida(Dia); }

// Game month 0 falls on 6 and the result stays within 0 to 11: game month 7 gives 13 % 12 = 1.
// Days before the first also give 6.
int32 AMulvoPrimeraEscenaGameMode::MesDelCalendario() const { return Dia < 1 ? 6 : (MesDeLaPartida() + 6) % 12; }
