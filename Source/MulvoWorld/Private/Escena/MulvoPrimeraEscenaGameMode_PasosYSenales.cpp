// The railway scenery that moves: level crossings whose barriers come down while
// a train of their line is near, and the lamps of the line signals showing the
// aspects of the blocks ahead, both around the player.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Ferrocarril/enlaces_de_cruce.h"
#include "Ferrocarril/pasos_a_nivel.h"
#include "Framework/World.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Rebuilds two meshes of moving railway scenery, the level crossings and the signal lamps,
	// each shown by an actor of its own that is created at first use and kept in the member passed
	// by reference. MontarPasosANivel must run first for the crossings: it picks those near the
	// player and fills the lists that ActualizarPasosANivel walks. That update compares the
	// trains' positions with each crossing and builds again only when something changed.
	// ActualizarSenales needs no such step, and builds its lamps each second from the signal list
	// and the occupied stretches.
	AMulvoMunicipio* actor_de_escenario(UWorld* W, AMulvoMunicipio*& Actor)
	{
		if (!Actor && W)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			Actor = W->SpawnActor<AMulvoMunicipio>(FVector(0, 0, 0), FRotator(), Siempre);
		}
		if (Actor) Actor->SetActorLocation(FVector(0, 0, 0));
		return Actor;
	}
}

void AMulvoPrimeraEscenaGameMode::MontarPasosANivel(const FMulvoGlobalCoord& P)
{
	MULVO_ETAPA("vias.pasos");
	PasosANivel = FPasosANivel{};
	// No real year is -1, so the next update skips its half-second wait and builds the barriers.
	AnoDeLasBarreras = -1;

	// The road links of the 3 x 3 blocks around the player, each pair of ends once.
	std::vector<TramoDeCarretera> Tramos;
	{
		std::set<std::tuple<int64, int64, int64, int64>> Vistos;
		// Positions are in millimetres, so these are whole kilometres, and steps of 32 reach the
		// neighbouring blocks. The floor matters west or south of zero: -0.5 km must give -1, not
		// 0.
		const int64 K = int64(std::floor(double(P.XMm) / 1e6)), L = int64(std::floor(double(P.YMm) / 1e6));
		for (const int64 X : {K - 32, K, K + 32})
			for (const int64 Y : {L - 32, L, L + 32})
				for (const TramoDeCarretera& T : carreteras_cercanas(CarreterasPorBloque, X, Y))
					if (Vistos.insert({T.X0, T.Y0, T.X1, T.Y1}).second) Tramos.push_back(T);
	}
	const double Jx = double(P.XMm), Jy = double(P.YMm);
	// The links are the same for every line; only the track within the 6 km kept can cross them there.
	const std::vector<EnlaceDeCruce> Enlaces = enlaces_de_cruce(Tramos, false);
	// A square of 6 km to each side limits the search; the test on each crossing then cuts it down
	// to a circle.
	const VentanaDeCruces Alcance{Jx - 6.0e6, Jy - 6.0e6, Jx + 6.0e6, Jy + 6.0e6};
	for (int32 J = 0; J < int32(LineasFerroviarias.size()); ++J)
	{
		const LineaDeTransporte& Linea = LineasFerroviarias[size_t(J)];
		if (Linea.Tipo != 1 || Linea.Trazado.size() < 2 || !Linea.tren_abierto) continue;
		for (const CruceConCarretera& C : cruces_con_enlaces(Linea.Trazado, Enlaces, 150000.0, Alcance))
		{
			const double Cx = C.x - Jx, Cy = C.y - Jy;
			// Squared millimetres: 3.6e13 is 6 km squared. A crossing 5 km off on both axes lies
			// inside the square but gives 5e13, and is dropped.
			if (Cx * Cx + Cy * Cy >= 3.6e13) continue;
			// The three lists run in parallel by index, so they must always grow together.
			PasosANivel.Cruces.push_back(C);
			PasosANivel.Lineas.push_back(J);
			PasosANivel.Bajadas.push_back(false);
		}
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarPasosANivel(float Delta)
{
	TemporizadorDePasos += Delta;
	if (PasosANivel.Cruces.empty()) return;
	// Looks at the trains at most twice a second, except right after the crossings are mounted.
	if (TemporizadorDePasos < 0.5f && AnoDeLasBarreras >= 0) return;
	TemporizadorDePasos = 0.f;
	UWorld* W = GetWorld();
	if (!W) return;
	MULVO_ETAPA("viajes.pasos");
	const int32 Ano = mulvo::escena::ano_del_mes(mulvo::escena::mes_de_la_partida(Dia));
	// The year alone forces a rebuild, because the equipment of a crossing depends on it.
	bool Toca = Ano != AnoDeLasBarreras;
	std::map<int32, std::vector<VehiculoDeLinea>> Vehiculos;
	for (size_t I = 0; I < PasosANivel.Cruces.size(); ++I)
	{
		const int32 N = PasosANivel.Lineas[I];
		// A line number outside the present list leaves that crossing with its last barrier state.
		if (N < 0 || N >= int32(LineasFerroviarias.size())) continue;
		auto It = Vehiculos.find(N);
		// A line's vehicles are worked out once per pass and shared by all its crossings.
		if (It == Vehiculos.end()) It = Vehiculos.emplace(N, vehiculos_de_linea_en(LineasFerroviarias[size_t(N)], HoraDelDia * 60.0, mulvo::escena::dia_de_la_semana(Dia) == 6)).first;
		bool Bajadas = false;
		for (const VehiculoDeLinea& V : It->second) Bajadas = Bajadas || tren_cerca_del_paso(PasosANivel.Cruces[I], V.x, V.y);
		// Only a change of state asks for a new mesh, so a train standing near a crossing costs no
		// rebuild.
		if (Bajadas != PasosANivel.Bajadas[I])
		{
			PasosANivel.Bajadas[I] = Bajadas;
			Toca = true;
		}
	}
	if (!Toca) return;
	AnoDeLasBarreras = Ano;
	// One mesh holds all the crossings, so a single barrier that moves means building every one
	// again.
	MallaMunicipio M;
	for (size_t I = 0; I < PasosANivel.Cruces.size(); ++I)
	{
		const CruceConCarretera& C = PasosANivel.Cruces[I];
		const float Suelo = AlturaDelTerreno(C.x, C.y);
		const InstalacionDePaso Paso = instalacion_de_paso(C, Ano);
		// The road slab goes with the barriers until the track meshes carry it.
		malla_de_paso_a_nivel(M, C, Paso.equipo, double(Origen.XMm), double(Origen.YMm), Suelo);
		// Both meshes take the world origin, which makes their points relative to it and fits the
		// actor placed at zero.
		malla_de_barreras(M.Lejos, C, Paso.equipo, PasosANivel.Bajadas[I], double(Origen.XMm), double(Origen.YMm), Suelo);
	}
	if (AMulvoMunicipio* A = actor_de_escenario(W, BarrerasVista)) A->Construir(M);
}

void AMulvoPrimeraEscenaGameMode::ActualizarSenales(float Delta)
{
	TemporizadorDeSenales += Delta;
	if (TemporizadorDeSenales < 1.f) return;
	TemporizadorDeSenales = 0.f;
	MULVO_ETAPA("viajes.senales");
	MallaMunicipio M;
	std::map<int32, std::vector<uint8_t>> Aspectos;
	// Stands for the occupied stretches of a line that has none listed, and is static so that it
	// is made once.
	static const std::vector<std::pair<double, double>> Ninguno;
	for (const SenalDeVia& S : SenalesDeVia.Lista)
	{
		auto It = Aspectos.find(S.Linea);
		if (It == Aspectos.end())
		{
			const auto Datos = SenalesDeVia.PorLinea.find(S.Linea);
			if (Datos == SenalesDeVia.PorLinea.end() || S.Linea < 0 || S.Linea >= int32(LineasFerroviarias.size())) continue;
			const auto Tramos = TramosOcupados.find(S.Linea);
			// Aspects come for a whole line at once and are kept for its other signals in this
			// pass. The length goes in as metres: 12.5 km becomes 12500.
			It = Aspectos
			         .emplace(S.Linea, aspectos_de_senales(Datos->second, LineasFerroviarias[size_t(S.Linea)].LongitudKm * 1000.0,
			                               Tramos == TramosOcupados.end() ? Ninguno : Tramos->second))
			         .first;
		}
		// A signal whose index has no aspect is left out, which keeps the read below inside the
		// list.
		if (S.Indice < 0 || S.Indice >= int32(It->second.size())) continue;
		// The lamps face the trains they protect: along the track against the travel direction.
		malla_de_senal(M.Cerca, S.Posicion.X, S.Posicion.Y, S.Posicion.Z, S.Lado.X, S.Lado.Y, -S.Frente.X, -S.Frente.Y, S.Luminosa != 0,
			It->second[size_t(S.Indice)]);
	}
	if (AMulvoMunicipio* A = actor_de_escenario(GetWorld(), LucesDeSenalesVista)) A->Construir(M);
}
