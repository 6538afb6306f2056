// The railway scenery that moves: level crossings whose barriers come down while
// a train of their line is near, and line signals showing the aspects of the
// blocks ahead, both around the player.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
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

void AMulvoPrimeraEscenaGameMode::ActualizarMallasDeVia(const FMulvoGlobalCoord& P)
{
	FPuntoDeVia& S = PuntoDeViaVista;
	const double Dx = double(P.XMm) - S.X, Dy = double(P.YMm) - S.Y;
	if (S.Rebases == Rebases && Dx * Dx + Dy * Dy < 2.25e12 && Dia - S.Dia < 30) return;
	S.Rebases = Rebases;
	S.X = double(P.XMm);
	S.Y = double(P.YMm);
	S.Dia = Dia;
	if (!GetWorld()) return;
	MULVO_ETAPA("viajes.vias");
	MontarPasosYSenales(P);
}

void AMulvoPrimeraEscenaGameMode::MontarPasosYSenales(const FMulvoGlobalCoord& P)
{
	PasosANivel = FPasosANivel{};
	SenalesDeVia = FSenalesDeVia{};
	AnoDeLasBarreras = -1;

	// The road links of the 3 x 3 blocks around the player, each pair of ends once.
	std::vector<TramoDeCarretera> Tramos;
	{
		std::set<std::tuple<int64, int64, int64, int64>> Vistos;
		const int64 K = int64(std::floor(double(P.XMm) / 1e6)), L = int64(std::floor(double(P.YMm) / 1e6));
		for (const int64 X : {K - 32, K, K + 32})
			for (const int64 Y : {L - 32, L, L + 32})
				for (const TramoDeCarretera& T : carreteras_cercanas(CarreterasPorBloque, X, Y))
					if (Vistos.insert({T.X0, T.Y0, T.X1, T.Y1}).second) Tramos.push_back(T);
	}

	const int32 Ano = AnoActual();
	const double Jx = double(P.XMm), Jy = double(P.YMm);
	for (int32 J = 0; J < int32(LineasDeTransporte.size()); ++J)
	{
		const LineaDeTransporte& Linea = LineasDeTransporte[size_t(J)];
		if (Linea.Tipo != 1 || Linea.Trazado.size() < 2) continue;
		if (Linea.tren_abierto)
			for (const CruceConCarretera& C : cruces_con_carreteras(Linea.Trazado, Tramos, false, 150000.0))
			{
				const double Cx = C.x - Jx, Cy = C.y - Jy;
				if (Cx * Cx + Cy * Cy >= 3.6e13) continue;
				PasosANivel.Cruces.push_back(C);
				PasosANivel.Lineas.push_back(J);
				PasosANivel.Bajadas.push_back(false);
			}

		// The line's signals; those within 3 km stand in the scenery.
		const double Largo = Linea.LongitudKm * 1000.0;
		if (!Linea.tren_abierto || Largo <= 0.0) continue;
		std::vector<SenalDeLinea>& Lista = SenalesDeVia.PorLinea[J];
		Lista = senales_de_linea(Largo, Linea.Paradas, 200.0);
		const int32 AnoDeLinea = Linea.Apertura >= 0 ? Linea.Apertura + 1996 : 1900;
		const bool Luminosa = clase_de_equipo_de_senales(EstadoDeLinea(Linea) == 1 ? 1 : 0, AnoDeLinea, Ano) > 0;
		for (int32 I = 0; I < int32(Lista.size()); ++I)
		{
			const SenalDeLinea& S = Lista[size_t(I)];
			double Rumbo = 0.0;
			const PuntoPlano Q = punto_a_fraccion(Linea.Trazado, std::clamp(S.posicion / Largo, 0.0, 1.0), &Rumbo);
			const double Qx = Q.X - Jx, Qy = Q.Y - Jy;
			if (Qx * Qx + Qy * Qy >= 9e12) continue;
			const bool Ida = S.sentido == 1;
			double X = Q.X, Y = Q.Y;
			PuntoDeVia(X, Y, Linea, Q.X, Q.Y, Ida);
			// Travel heading of the signal's direction; the post stands on the right of it and faces the trains.
			const double H = Ida ? Rumbo : Rumbo + 3.14159265358979323846;
			FSenalDeVia V;
			V.Linea = J;
			V.Indice = I;
			const FVector Donde = FMulvoGlobalCoord{int64(std::llround(X)), int64(std::llround(Y)), Origen.ZMm}.AVectorLocal(Origen);
			V.X = float(Donde.X);
			V.Y = float(Donde.Y);
			V.Base = AlturaDelTerreno(X, Y);
			V.LateralX = float(-std::sin(H));
			V.LateralY = float(std::cos(H));
			V.FrenteX = float(-std::cos(H));
			V.FrenteY = float(-std::sin(H));
			V.Luminosa = Luminosa ? 1 : 0;
			SenalesDeVia.Senales.push_back(V);
		}
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarPasosANivel(float Delta)
{
	TemporizadorDePasos += Delta;
	if (PasosANivel.Cruces.empty()) return;
	if (TemporizadorDePasos < 0.5f && AnoDeLasBarreras >= 0) return;
	TemporizadorDePasos = 0.f;
	UWorld* W = GetWorld();
	if (!W) return;
	MULVO_ETAPA("viajes.pasos");
	const int32 Ano = 1996 + (Dia < 1 ? 6 : Dia * 12 / 365 + 6) / 12;
	bool Toca = Ano != AnoDeLasBarreras;
	std::map<int32, std::vector<VehiculoDeLinea>> Vehiculos;
	for (size_t I = 0; I < PasosANivel.Cruces.size(); ++I)
	{
		const int32 N = PasosANivel.Lineas[I];
		if (N < 0 || N >= int32(LineasDeTransporte.size())) continue;
		auto It = Vehiculos.find(N);
		if (It == Vehiculos.end()) It = Vehiculos.emplace(N, vehiculos_de_linea_en(LineasDeTransporte[size_t(N)], HoraDelDia * 60.0, Dia % 7 == 6)).first;
		bool Bajadas = false;
		for (const VehiculoDeLinea& V : It->second) Bajadas = Bajadas || tren_cerca_del_paso(PasosANivel.Cruces[I], V.x, V.y);
		if (Bajadas != PasosANivel.Bajadas[I])
		{
			PasosANivel.Bajadas[I] = Bajadas;
			Toca = true;
		}
	}
	if (!Toca) return;
	AnoDeLasBarreras = Ano;
	MallaMunicipio M;
	for (size_t I = 0; I < PasosANivel.Cruces.size(); ++I)
	{
		const CruceConCarretera& C = PasosANivel.Cruces[I];
		const float Suelo = AlturaDelTerreno(C.x, C.y);
		const InstalacionDePaso Paso = instalacion_de_paso(C, Ano);
		// The road slab goes with the barriers until the track meshes carry it.
		malla_de_paso_a_nivel(M, C, Paso.equipo, double(Origen.XMm), double(Origen.YMm), Suelo);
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
	static const std::vector<std::pair<double, double>> Ninguno;
	for (const FSenalDeVia& S : SenalesDeVia.Senales)
	{
		auto It = Aspectos.find(S.Linea);
		if (It == Aspectos.end())
		{
			const auto Datos = SenalesDeVia.PorLinea.find(S.Linea);
			if (Datos == SenalesDeVia.PorLinea.end() || S.Linea >= int32(LineasDeTransporte.size())) continue;
			const auto Tramos = TramosOcupados.find(S.Linea);
			It = Aspectos
			         .emplace(S.Linea, aspectos_de_senales(Datos->second, LineasDeTransporte[size_t(S.Linea)].LongitudKm * 1000.0,
			                               Tramos == TramosOcupados.end() ? Ninguno : Tramos->second))
			         .first;
		}
		if (S.Indice < 0 || S.Indice >= int32(It->second.size())) continue;
		malla_de_senal(M.Cerca, S.X, S.Y, S.Base, S.LateralX, S.LateralY, -S.FrenteX, -S.FrenteY, S.Luminosa != 0, It->second[size_t(S.Indice)]);
	}
	if (AMulvoMunicipio* A = actor_de_escenario(GetWorld(), LucesDeSenalesVista)) A->Construir(M);
}
