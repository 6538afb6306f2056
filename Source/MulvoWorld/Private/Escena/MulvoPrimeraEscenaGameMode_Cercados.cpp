// The fences of the farmland around the home: the parcel boundaries, kept while nothing they
// depend on changes, built into the one fences actor, with viewpoints of fences and gates.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCercados.h"
#include "Calendario/reloj.h"
#include "Campo/lindes_de_fincas.h"
#include "Campo/parcelas.h"
#include "Framework/World.h"
#include "Modelos/cercados_y_puertas.h"
#include "Municipios/azar.h"
#include "Municipios/medidas_del_municipio.h"
#include "RedVial/peajes.h"
#include "Vida/calles_del_pueblo.h"

#include <cmath>

void AMulvoPrimeraEscenaGameMode::MontarCercados()
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida || !AldeaDelJugador) return;
	if (!Cercados)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		Cercados = W->SpawnActor<AMulvoCercados>(FTransform(), Siempre);
		if (!Cercados) return;
	}
	const FTransform T = MarcoDeLaCasa();
	Cercados->SetActorTransform(T);

	const std::vector<EjeVia> Vias = EjesConTramos();
	std::vector<EjeVia> Calles;
	if (CallesDelPueblo)
		for (EjeVia E : ejes_de_las_obras(CallesDelPueblo->Obras))
		{
			E.SemiAncho += 40000;
			Calles.push_back(E);
		}
	const Municipio& M = AldeaDelJugador->Municipio;
	const int64 Radio = radio_construido(PlanDeLaAldea, EstadoDeLaAldea) + 30000;
	const int32 Ano = ano_del_mes(mes_de_la_partida(Dia));

	uint64 Firma = (((uint64(Calles.size()) ^ (uint64(int64(Rebases)) * 256)) << 8) ^ uint64(Vias.size())) << 24;
	Firma = ((Firma ^ uint64(Radio)) << 16) ^ uint64(uint32(Ano));
	Firma = mezcla64(Firma);
	// A point of the house frame (mm) in mm from the origin.
	const auto en_el_mundo = [&T](double X, double Y) {
		const FVector P = T.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
		return std::pair<double, double>{P.X * 10.0, P.Y * 10.0};
	};
	if (Firma != FirmaDeLosCercados)
	{
		const int64 Cx = M.NodoX * 1000000, Cy = M.NodoY * 1000000;
		const PuedeCercarse Puede = [&](const double& X, const double& Y) {
			const auto [Px, Py] = en_el_mundo(X, Y);
			const int64 Ix = int64(std::llround(Px)), Iy = int64(std::llround(Py));
			if (junto_a_una_via(EjesDelPueblo, Ix, Iy) || junto_a_una_via(Vias, Ix, Iy) || junto_a_una_via(Calles, Ix, Iy)) return false;
			if (parcela_en(int64(std::llround(X)), int64(std::llround(Y)), Semilla, false).Urbana != 0) return false;
			const double Gx = double(Origen.XMm) + Px - double(Cx), Gy = double(Origen.YMm) + Py - double(Cy);
			return std::hypot(Gx, Gy) > double(Radio);
		};
		LindesDelPueblo = lindes_de_fincas(Semilla, 400000, Ano, Puede);
		FirmaDeLosCercados = Firma;
		++CalculosDeLindes;
	}

	// Heights in the fences actor's own frame: the actor stands at the house, on its ground, so the
	// ground there is taken off (the world's height alone would lift every fence by the house's height).
	MallasDeCercado S;
	const double BaseDelMarco = T.GetLocation().Z;
	const MuestreoDeCercado Suelo = [&](double X, double Y) {
		const auto [Px, Py] = en_el_mundo(X, Y);
		return (double(AlturaDelTerreno(double(Origen.XMm) + Px, double(Origen.YMm) + Py)) - BaseDelMarco) * 10.0;
	};
	cercado_con_puertas(S, LindesDelPueblo, Suelo, Ano);

	// The viewpoints of the last build go before the new ones come.
	retirar_piezas(VistasDeLosCercados);
	VistasDeLosCercados.clear();
	const FQuat Giro = T.GetRotation();
	const auto vista = [&](TipoDePieza Tipo, double X, double Y, double Dx, double Dy, double Alto) {
		const auto [Px, Py] = en_el_mundo(X, Y);
		FVector Pos = T.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0));
		Pos.Z = double(AlturaDelTerreno(double(Origen.XMm) + Px, double(Origen.YMm) + Py)) + Alto;
		FVector D = Giro.RotateVector(FVector(Dx, Dy, 0.0));
		D.Z = 0.0;
		D = D.GetSafeNormal();
		const PiezaAplazada P{Tipo, {{Pos.X, Pos.Y, Pos.Z}, {-D.Y, D.X, 0.0}}};
		registrar_pieza(P.Tipo, P.Vista.Posicion, P.Vista.Direccion);
		VistasDeLosCercados.push_back(P);
	};
	for (const PuertaDeCercado& G : S.Puertas) vista(13, G.X, G.Y, G.Dx, G.Dy, 100.0);
	Cercados->Construir(S.Piedra, S.Madera, S.Galvanizado, S.Liso);
	for (const LindeDeFinca& L : LindesDelPueblo) vista(8, (L.X0 + L.X1) * 0.5, (L.Y0 + L.Y1) * 0.5, L.X1 - L.X0, L.Y1 - L.Y0, 0.0);
}
