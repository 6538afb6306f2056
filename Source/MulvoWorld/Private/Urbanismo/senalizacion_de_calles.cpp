// The signage of the village streets: painted lines along every built part, a boulevard's
// signal-controlled zebra in mid-block, its median railings and trees, the dressing of the
// junctions where finished streets meet, and the upload of the signage meshes with their lenses.
#include "Urbanismo/MulvoUrbanismo.h"

#include "Activos/activos_reales.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Urbanismo/marcas_de_calzada.h"
#include "RedVial/seccion_de_via.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/construccion_de_calles.h"
#include "Urbanismo/disposicion_de_cruce.h"
#include "Urbanismo/modelos_de_calle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using mulvo::escena::ObraDeCalle;
using mulvo::escena::PuntoPlano;
using mulvo::escena::TramoDeCalzada;

namespace
{
	constexpr double Grados = 57.29577951308232;

	double rumbo(double X, double Y) { return std::atan2(Y, X) * Grados; }
	mulvo::escena::geo::Vector3d d3(const FVector& V) { return {V.X, V.Y, V.Z}; }
}

void AMulvoUrbanismo::MarcasDeCalle(FConstruccionDeCalles& B, const TramoDeCalzada& Tramo, const TramoDeCalzada& Parte, const ObraDeCalle& S)
{
	using namespace mulvo::escena;
	const double A = double(S.SemiAncho), C = double(S.MedioAnchoDeMediana);
	SeccionDeVia V;
	V.Codigo = C > 0 ? 7 : 6;
	V.Carriles = C > 0 ? 2 : 1;
	V.AnchoDeCarril = C > 0 ? (A - C) * 0.5 : A;
	V.SemiMediana = C > 0 ? C : 0.0;
	V.Velocidad = 50;
	std::vector<double> D(Parte.Puntos.size(), 0.0);
	for (size_t I = 1; I < Parte.Puntos.size(); ++I)
		D[I] = D[I - 1] + std::hypot(Parte.Puntos[I].X - Parte.Puntos[I - 1].X, Parte.Puntos[I].Y - Parte.Puntos[I - 1].Y);
	// The margins are those of the whole piece: a part under works paints up to its front.
	const double L = longitud_de_traza(Tramo);
	const double S0 = Tramo.Inicio.EnCruce ? 7500.0 : 0.0, S1 = Tramo.Fin.EnCruce ? 7500.0 : 0.0;
	const FVector Aqui = GetActorLocation();
	const auto en = [&](const PuntoPlano& P) {
		FVector E;
		PosicionLocal(E, P.X, P.Y);
		E -= FVector(Aqui.X, Aqui.Y, 0.0);
		E.Z = B.Suelo(E.X, E.Y) + 5.5;
		return d3(E);
	};
	for (const TrozoDeMarca& Q : marcas_de_seccion(Parte.Puntos, direcciones_de_tramo(Parte), D, V))
	{
		const auto [Desde, Hasta] = std::minmax_element(Q.Distancias.begin(), Q.Distancias.end());
		if (*Desde < S0 || *Hasta > L - S1) continue;
		B.Senales.AnadirMarca(en(Q.Esquinas[0]), en(Q.Esquinas[1]), en(Q.Esquinas[2]), en(Q.Esquinas[3]));
	}
}

void AMulvoUrbanismo::CruceEnMedio(FConstruccionDeCalles& B, const TramoDeCalzada& Parte, const ObraDeCalle& S)
{
	using namespace mulvo::escena;
	const double D = S.MedioAnchoDeMediana > 0 ? cruce_en_medio_de_bulevar(longitud_de_traza(Parte)) : -1.0;
	if (D < 0) return;
	B.Ocupados.push_back({D - 3500.0, D + 3500.0});
	const double A = double(S.SemiAncho);
	const FVector Aqui = GetActorLocation();
	// An engine point (relative to the actor) across the part at a distance along it, Alto over the ground.
	const auto en = [&](double Largo, double Traves, double Alto, PuntoDelEje& E) {
		E = punto_del_eje_a_distancia(Parte, Largo);
		FVector P;
		PosicionLocal(P, E.X - Traves * E.DY, E.Y + Traves * E.DX);
		P -= FVector(Aqui.X, Aqui.Y, 0.0);
		P.Z = B.Suelo(P.X, P.Y) + Alto;
		return P;
	};
	const auto en_el_suelo = [&](const PuntoPlano& Q, double Alto) {
		FVector P;
		PosicionLocal(P, Q.X, Q.Y);
		P -= FVector(Aqui.X, Aqui.Y, 0.0);
		P.Z = B.Suelo(P.X, P.Y) + Alto;
		return d3(P);
	};
	const PuntoDelEje E = punto_del_eje_a_distancia(Parte, D);
	for (const auto& F : calles::franjas_de_paso_de_cebra({E.X, E.Y, E.DX, E.DY, A, 3000.0}))
		B.Senales.AnadirMarca(en_el_suelo(F[0], 5.5), en_el_suelo(F[1], 5.5), en_el_suelo(F[2], 5.5), en_el_suelo(F[3], 5.5));
	// The vehicle lights face the traffic of their own side; the pedestrian lights face across.
	for (const auto& [Largo, Traves, bAtras] : {std::tuple{D - 2500.0, -(A + 500.0), true}, std::tuple{D + 2500.0, A + 500.0, false}})
	{
		PuntoDelEje Q;
		const FVector P = en(Largo, Traves, 15.0, Q);
		if (B.Senales.Semaforos == 0) B.Senales.PrimerSemaforo = d3(P + FVector(Aqui.X, Aqui.Y, 0.0));
		B.Senales.AnadirSemaforo(0, d3(P), bAtras ? rumbo(-Q.DX, -Q.DY) : rumbo(Q.DX, Q.DY));
	}
	for (const auto& [Largo, Traves, K] : {std::tuple{D + 1800.0, -(A + 600.0), 1.0}, std::tuple{D - 1800.0, A + 600.0, -1.0}})
	{
		PuntoDelEje Q;
		const FVector P = en(Largo, Traves, 15.0, Q);
		B.Senales.AnadirSemaforoDePeatones(0, d3(P), rumbo(-K * Q.DY, K * Q.DX));
	}
}

void AMulvoUrbanismo::MedianaDeBulevar(FConstruccionDeCalles& B, const TramoDeCalzada& Parte, const ObraDeCalle& S)
{
	using namespace mulvo::escena;
	const double L = longitud_de_traza(Parte), C = double(S.MedioAnchoDeMediana);
	const FVector Aqui = GetActorLocation();
	const auto en = [&](double Largo, double Desvio, double Alto) {
		const PuntoDelEje E = punto_del_eje_a_distancia(Parte, Largo);
		FVector P;
		PosicionLocal(P, E.X, E.Y);
		P += FVector(-E.DY, E.DX, 0.0) * Desvio;
		P -= FVector(Aqui.X, Aqui.Y, 0.0);
		P.Z = B.Suelo(P.X, P.Y) + Alto;
		return P;
	};
	// Railings 35 cm inside each edge of the median top, broken at the crossings.
	for (const TramoLibre& T : tramos_libres(L, B.Ocupados))
		for (const double K : {-1.0, 1.0})
		{
			std::vector<geo::Vector3f> Puntos;
			for (const double D : pasos_de_barandilla(T))
			{
				const FVector P = en(D, (C * 0.1 - 35.0) * K, 18.0);
				Puntos.push_back({float(P.X), float(P.Y), float(P.Z)});
			}
			B.Barandillas.AnadirPieza(barandilla_a_lo_largo(Puntos), {0, 0, 0}, 0.0);
			bool bPuestas = false;
			colocar_barandillas_reales({&B.Modelos, &InstanciasReales, Aqui}, bPuestas, Puntos);
			if (bPuestas) bInstanciasReales = bBarandillasReales = true;
		}
	// Trees every 12 m down the middle, from 20 m to 6 m before the end.
	for (const double T : arboles_de_mediana(L))
		bInstanciasReales |= plantar_arbol({&InstanciasReales, &B.Muebles, Aqui}, en(10.0 * T, 0.0, 18.0), uint64(T) + Parte.Eje * 131);
}

void AMulvoUrbanismo::EquiparCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& J, const mulvo::escena::TrazadoDeCalzadas& Trazado)
{
	using namespace mulvo::escena;
	using namespace mulvo::escena::calles;
	UWorld* W = GetWorld();
	if (!W || !W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>()) return;
	// Roundabouts dress their own approaches.
	for (const GlorietaDelPlan& G : Glorietas)
		if (std::abs(J.Centro.X - double(G.X)) + std::abs(J.Centro.Y - double(G.Y)) < double(G.RadioExterior) + 5000.0) return;
	const DisposicionDeCruce D = disposicion_de_cruce(J.Centro, brazos_del_cruce(J, Trazado, Calles, Avances.GetData()), &Trazado);

	const FVector Aqui = GetActorLocation();
	const auto en = [&](const PuntoPlano& P, double Alto) {
		FVector E;
		PosicionLocal(E, P.X, P.Y);
		E -= FVector(Aqui.X, Aqui.Y, 0.0);
		E.Z = B.Suelo(E.X, E.Y) + Alto;
		return E;
	};
	for (const PasoDeCebra& P : D.Pasos)
		for (const auto& F : franjas_de_paso_de_cebra(P))
			B.Senales.AnadirMarca(d3(en(F[0], 5.5)), d3(en(F[1], 5.5)), d3(en(F[2], 5.5)), d3(en(F[3], 5.5)));
	// Polygons as fans from their first point, each triangle a quad with its last corner twice.
	for (const std::vector<PuntoPlano>& M : D.Marcas)
		for (size_t K = 2; K < M.size(); ++K)
		{
			const auto Q = d3(en(M[K], 5.5));
			B.Senales.AnadirMarca(d3(en(M[0], 5.5)), d3(en(M[K - 1], 5.5)), Q, Q);
		}
	for (const SenalDeCruce& S : D.Senales)
	{
		const FVector P = en({S.X, S.Y}, 15.0);
		if (B.Senales.Senales == 0) B.Senales.PrimeraSenal = d3(P + FVector(Aqui.X, Aqui.Y, 0.0));
		B.Senales.AnadirSenal(S.Tipo, d3(P), rumbo(S.DirX, S.DirY));
	}
	for (const SemaforoDeCruce& S : D.Semaforos)
	{
		const FVector P = en({S.X, S.Y}, 15.0);
		if (B.Senales.Semaforos == 0) B.Senales.PrimerSemaforo = d3(P + FVector(Aqui.X, Aqui.Y, 0.0));
		B.Senales.AnadirSemaforo(S.Grupo, d3(P), rumbo(S.DirX, S.DirY));
	}
	for (const SemaforoDeCruce& S : D.SemaforosDePeatones)
		B.Senales.AnadirSemaforoDePeatones(S.Grupo, d3(en({S.X, S.Y}, 15.0)), rumbo(S.DirX, S.DirY));
}

void AMulvoUrbanismo::MontarSenalizacion(FConstruccionDeCalles& B)
{
	// Refilled with its twelve lens materials even when nothing lights them (mulvo.Senalizacion 0).
	TArray<UMaterialInstanceDynamic*> Lentes;
	mulvo::escena::montar_senalizacion(Senalizacion, 0, B.Senales, this, Lentes);
	LentesDeSemaforo.Reset();
	for (UMaterialInstanceDynamic* M : Lentes) LentesDeSemaforo.Add(M);
}
