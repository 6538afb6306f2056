// The home village's clearings in the vegetation: what it has built by today, at any day, stands in
// ground without trees or shrubs (its plan's plots, its places, its street works, the buildings and
// houses raised), so the clearings follow its works as they are raised.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aldea/obras_de_calle.h"
#include "Municipios/sitios_del_municipio.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Clearings test a square of half-side Radio round their centre: a row of squares as wide as the
	// box's narrow side covers the box, grown by a margin so that no crown leans over it.
	void cubrir_caja(std::vector<Claro>& Discos, double X0, double Y0, double X1, double Y1, double Margen)
	{
		X0 -= Margen, Y0 -= Margen, X1 += Margen, Y1 += Margen;
		const double An = X1 - X0, Al = Y1 - Y0;
		if (!(An > 0.0) || !(Al > 0.0) || An > 1e7 || Al > 1e7) return;
		const double Lado = std::min(An, Al);
		const int64 N = std::min<int64>(64, int64(std::ceil(std::max(An, Al) / Lado)));
		const double Paso = std::max(An, Al) / double(N);
		for (int64 I = 0; I < N; ++I)
		{
			const double T = (double(I) + 0.5) * Paso;
			const double Cx = An >= Al ? X0 + T : (X0 + X1) / 2, Cy = An >= Al ? (Y0 + Y1) / 2 : Y0 + T;
			Discos.push_back({std::llround(Cx), std::llround(Cy), int64(std::ceil(std::max(Lado, Paso) / 2)) + 1});
		}
	}
}

void AMulvoPrimeraEscenaGameMode::ClarosDelPueblo(std::vector<Claro>& Discos, bool bConSitios)
{
	if (!AldeaDelJugador) return;
	// Crowns reach a few metres beyond their trunk.
	constexpr double Margen = 2500.0;
	// The plan's plots and streets, as any town's (the home village keeps its own plan and state).
	const Municipio& M = AldeaDelJugador->Municipio;
	const double Cx = double(M.NodoX * 1000000), Cy = double(M.NodoY * 1000000);
	const MuestreoDelSuelo Suelo = [this, Cx, Cy](float U, float V) { return AlturaDelTerreno(Cx + double(U) * 10.0, Cy + double(V) * 10.0); };
	puntos_de_calle_del_municipio(Discos, M, PlanDeLaAldea, EstadoDeLaAldea, Suelo);
	// Its places: houses, shops, blocks of flats, squares, the sports ground...; market gardens and
	// pastures keep the trees at their edge.
	for (const ContornoDeSitio& S : bConSitios ? MarcasCercanas : std::vector<ContornoDeSitio>{})
	{
		if (S.Tipo == 5 || S.Tipo == 6) continue;
		double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
		for (const ParDeReales& E : S.Esquinas) X0 = std::min(X0, E.X), X1 = std::max(X1, E.X), Y0 = std::min(Y0, E.Y), Y1 = std::max(Y1, E.Y);
		cubrir_caja(Discos, X0, Y0, X1, Y1, Margen);
	}
	// The street works begun by today, kerb to kerb and the sidewalks, the median too.
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
	if (ObrasDeCalle)
		for (const ObraDeCalle& O : ObrasDeCalle->Obras)
		{
			if (O.DiaDeInicio > Dia) continue;
			const int64 R = O.SemiAncho + O.Acera + O.MedioAnchoDeMediana + int64(Margen);
			const double Dx = double(O.BX - O.AX), Dy = double(O.BY - O.AY), L = std::hypot(Dx, Dy);
			const int64 N = std::min<int64>(400, int64(std::ceil(L / double(R))));
			for (int64 I = 0; I <= N; ++I)
			{
				const double T = N > 0 ? double(I) / double(N) : 0.0;
				Discos.push_back({std::llround(Ox + double(O.AX) + Dx * T), std::llround(Oy + double(O.AY) + Dy * T), R});
			}
		}
	// The buildings and houses standing, whatever day raised them: their boxes.
	auto Caja = [&](const AActor* A) {
		if (!A || A->IsPendingKill()) return;
		const FBox B = A->GetComponentsBoundingBox();
		if (!B.IsValid) return;
		cubrir_caja(Discos, Ox + B.Min.X * 10.0, Oy + B.Min.Y * 10.0, Ox + B.Max.X * 10.0, Oy + B.Max.Y * 10.0, Margen);
	};
	for (const AMulvoEdificio* E : Edificios) Caja(E);
	for (const AMulvoEdificio* E : EdificiosCiudad) Caja(E);
	for (const AMulvoCasa* C : CasasVecinas) Caja(C);
}

void AMulvoPrimeraEscenaGameMode::DespejarLoConstruido()
{
	// The built ground without the places' yards: the house's own trees, the ones the first day
	// sends the player to, stand in its yard.
	std::vector<Claro> Discos;
	ClarosDelPueblo(Discos, false);
	if (Discos == DespejadoDelPueblo) return;
	DespejadoDelPueblo = Discos;
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
	TArray<AMulvoObjetoMundo*> Quitar;
	for (AMulvoObjetoMundo* O : Entorno)
	{
		if (!O || (O->Tipo != uint8(EMulvoObjetoTipo::Arbol) && O->Tipo != uint8(EMulvoObjetoTipo::Arbusto))) continue;
		const FVector L = O->GetActorLocation();
		const int64 X = std::llround(Ox + L.X * 10.0), Y = std::llround(Oy + L.Y * 10.0);
		if (std::any_of(Discos.begin(), Discos.end(), [&](const Claro& D) { return std::llabs(X - D.X) < D.Radio && std::llabs(Y - D.Y) < D.Radio; }))
			Quitar.Add(O);
	}
	for (AMulvoObjetoMundo* O : Quitar)
	{
		Entorno.Remove(O);
		Objetos.Remove(O);
		O->Destroy();
	}
}
