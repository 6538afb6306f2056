// What the railway pass builds along each line after drawing it: kilometre posts
// and speed boards, the signals' plates and lineside equipment, and the track
// devices (turnouts, crossovers, sidings, line-end stubs with their buffer stops).
// Posts, poles, beacons and devices go into the railway's far mesh; every painted
// face goes into the pass's face atlas with a plate in its plate mesh; the atlas is
// painted on a worker and goes in with its plates on a later pass.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/placas_con_textura.h"

#include "Ferrocarril/aparatos_de_via.h"
#include "Ferrocarril/junto_a_la_via.h"
#include "Ferrocarril/senales_en_vista.h"
#include "Ferrocarril/via_de_linea.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Each face into the atlas, its plate into the plate mesh; a face the full atlas refuses gets no plate.
	void poner_placas(const std::vector<PlacaDeVia>& Placas, geo::MallaGeo& Malla, AtlasDeCarasDeVia& Atlas)
	{
		for (const PlacaDeVia& P : Placas)
		{
			CaraDeVia Cara;
			Cara.Tipo = P.Tipo;
			for (size_t I = 0; I < 4; ++I) Cara.Textos[I] = P.Textos[I];
			Cara.Marca = P.Marca;
			const int32 Celda = Atlas.Indice(Cara);
			if (Celda >= 0) placa_de_cara(Malla, P.Tipo, Atlas.Recuadro(size_t(Celda)), P.Posicion, P.Frente, P.DosCaras);
		}
	}

	// The line's layout, or one track of its own when it has none.
	DisposicionDeVia disposicion_o_una_via(const DisposicionDeVia* D) { return D ? *D : DisposicionDeVia{}; }
}

void AMulvoPrimeraEscenaGameMode::HitosYCartelesDeLinea(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	MULVO_ETAPA("ferrocarril.junto");
	const EjeFerroviario* Eje = EjeDeLinea(Linea);
	const InfraestructuraDeLinea* I = InfraestructuraDe(Linea);
	if (!Eje || !I || !Linea.tren_abierto) return;
	const DisposicionDeVia D = disposicion_o_una_via(DisposicionDeLinea(Linea));
	// Stones before 1972, hectometre posts after; kilometre posts on high-speed lines.
	const uint8 Clase = clase_de_linea(EstadoDeLinea(Linea));
	const uint8 ClaseDeHito = Clase == 1 ? 2 : (AnoActual() >= 1972 ? 1 : 0);
	const double L = Eje->Longitud();
	std::vector<double> Paradas{0.0, L};
	for (const double F : Linea.Paradas) Paradas.push_back(L * F);
	std::vector<PlacaDeVia> Caras;
	const HitosYCarteles N = hitos_y_carteles({*Eje, *I, D, double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm)}, ClaseDeHito, Paradas,
		Jugador[0], Jugador[1], Lejos, Caras);
	poner_placas(Caras, Placas, Atlas);
	JuntoALaVia.Hitos += N.Hitos;
	JuntoALaVia.Carteles += N.Carteles;
}

void AMulvoPrimeraEscenaGameMode::ElementosDeSenalizacion(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	DibujarSenalesDeLinea(Linea, TVector2<double>(Jugador[0], Jugador[1]), Lejos, Placas, Atlas);
}

void AMulvoPrimeraEscenaGameMode::DibujarSenalesDeLinea(const LineaDeTransporte& Linea, const TVector2<double>& Punto, geo::MallaGeo& Lejos,
	geo::MallaGeo& Placas, AtlasDeCarasDeVia& Atlas)
{
	const double Jugador[2] = {Punto.X, Punto.Y};
	MULVO_ETAPA("ferrocarril.junto");
	const EjeFerroviario* Eje = EjeDeLinea(Linea);
	const InfraestructuraDeLinea* I = InfraestructuraDe(Linea);
	if (!Eje || !I || !Linea.tren_abierto || LineasDeTransporte().empty()) return;
	const ptrdiff_t Indice = &Linea - LineasDeTransporte().data();
	if (Indice < 0 || Indice >= ptrdiff_t(LineasDeTransporte().size())) return;
	const auto Lista = SenalesPorLinea().find(int32(Indice));
	if (Lista == SenalesPorLinea().end()) return;
	const std::vector<SenalDeLinea>& Senales = Lista->second;
	double Distancia = 0.0;
	Eje->Proyectar(Jugador[0], Jugador[1], &Distancia);
	if (Distancia > 3000000.0) return;
	const DisposicionDeVia D = disposicion_o_una_via(DisposicionDeLinea(Linea));
	const double L = Eje->Longitud();
	const uint8 Estado = EstadoDeLinea(Linea), Clase = clase_de_linea(Estado);

	// The name plate of every signal in view, on its mast, facing its trains.
	std::vector<PlacaDeVia> Caras;
	for (const SenalVista& V : SenalesVistas())
	{
		if (V.Linea != int32(Indice) || V.Indice < 0 || V.Indice >= int32(Senales.size())) continue;
		const SenalDeLinea& S = Senales[size_t(V.Indice)];
		const int32 Via = D.Vias < 2 || S.sentido == 1 ? 1 : 2;
		const std::string Nombre = rotulo_de_senal(S, I->PuntoKilometrico(S.posicion, L), I->Invertido != (S.sentido == 1), Via);
		const geo::Vector3f Donde{V.Posicion.X + 260.f * V.Lado.X + 9.f * V.Frente.X, V.Posicion.Y + 260.f * V.Lado.Y + 9.f * V.Frente.Y,
			V.Posicion.Z + 325.f};
		Caras.push_back({6, {Nombre, "", "", ""}, 0, Donde, V.Frente, false});
	}
	JuntoALaVia.Senalizaciones += senalizacion_de_linea({*Eje, *I, D, double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm)}, Senales,
		clase_de_equipo_de_senales(Clase, Linea.AnoDeApertura(Estado), AnoActual()), Clase == 2, Jugador[0], Jugador[1], Lejos, Caras);
	poner_placas(Caras, Placas, Atlas);
}

void AMulvoPrimeraEscenaGameMode::AparatosDeVia(const LineaDeTransporte& Linea, const double Jugador[2], geo::MallaGeo& Lejos, geo::MallaGeo& Placas,
	AtlasDeCarasDeVia& Atlas)
{
	(void)Placas, (void)Atlas;
	MULVO_ETAPA("ferrocarril.junto");
	const EjeFerroviario* Eje = EjeDeLinea(Linea);
	if (!Eje || !Linea.tren_abierto) return;
	const uint8 Estado = EstadoDeLinea(Linea), Clase = clase_de_linea(Estado);
	const int32 Ano = AnoActual();
	const ColoresDeVia Colores;
	ObraDeVia Obra(Lejos);
	Obra.Equipo = equipo_de_via(Clase, Ano, Linea.AnoDeApertura(Estado), Linea.Id);
	Obra.Hormigon = Colores.Hormigon;
	Obra.AlmaDelCarril = Colores.AlmaDelCarril;
	Obra.Ox = double(Origen.XMm), Obra.Oy = double(Origen.YMm), Obra.Oz = double(Origen.ZMm);
	const EquipoDeVia Equipo = Obra.Equipo;
	const double Ox = Obra.Ox, Oy = Obra.Oy, Oz = Obra.Oz;
	Obra.Balasto = [=](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { balasto(M, E, A, B, Equipo, Colores, Ox, Oy, Oz, 0.f); };
	Obra.Carriles = [=](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { carriles(M, E, A, B, Equipo, Colores, Ox, Oy, Oz, true); };
	Obra.Traviesas = [=](geo::MallaGeo& M, const EjeFerroviario& E, double A, double B) { caras_de_traviesas(M, E, A, B, Equipo, Colores, Ox, Oy, Oz); };
	const InfraestructuraDeLinea* I = InfraestructuraDe(Linea);
	aparatos_de_linea(Obra, *Eje, disposicion_o_una_via(DisposicionDeLinea(Linea)), I, Clase, Jugador[0], Jugador[1]);
	JuntoALaVia.Desvios += int32(Obra.Agujas.size());
}

void AMulvoPrimeraEscenaGameMode::ContarJuntoALaVia()
{
	UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] Junto a la via: %d hitos, %d carteles, %d senalizaciones, %d desvios", JuntoALaVia.Hitos,
		JuntoALaVia.Carteles, JuntoALaVia.Senalizaciones, JuntoALaVia.Desvios);
	JuntoALaVia = {};
}

// What a rebuild hands the painter: the plates, their atlas and, once painted, its pixels.
struct AMulvoPrimeraEscenaGameMode::FCarasPintadas
{
	geo::MallaGeo Placas;
	AtlasDeCarasDeVia Atlas;
	FPlacasConTextura Listas; // the plates as a section and the painted pixels, made on the worker
};

// A full atlas takes tens of milliseconds to paint: it is painted on a worker, and the faces of the
// last rebuild stay until TomarCarasDeVia puts the new plates in with it.
void AMulvoPrimeraEscenaGameMode::ActualizarCarasDeVia(const geo::MallaGeo& Placas, const AtlasDeCarasDeVia& Atlas) { MontarCarasDeVia(Placas, Atlas); }

void AMulvoPrimeraEscenaGameMode::MontarCarasDeVia(geo::MallaGeo Placas, AtlasDeCarasDeVia Atlas)
{
	auto R = std::make_shared<FCarasPintadas>();
	R->Placas = std::move(Placas);
	R->Atlas = std::move(Atlas);
	CarasEnCurso = FCarasEnCurso{UE::Tasks::Launch("PintarCarasDeVia", [R]() {
		R->Listas = FPlacasConTextura::Preparar(R->Placas, R->Atlas.Caras.empty() ? std::vector<uint8>{} : R->Atlas.Pintar(), R->Atlas.Lado);
	}), R, Rebases};
}

void AMulvoPrimeraEscenaGameMode::TomarCarasDeVia()
{
	if (!CarasEnCurso || !CarasEnCurso->Tarea.IsCompleted()) return;
	std::shared_ptr<FCarasPintadas> R = std::move(CarasEnCurso->Resultado);
	// Placed for an origin that has moved since: the next rebuild places them again.
	const bool Vigentes = CarasEnCurso->Rebases == Rebases;
	CarasEnCurso.reset();
	if (Vigentes)
	{
		MULVO_ETAPA("ferrocarril.caras");
		MontarComponenteDeVia(CarasDeVia, TEXT("CarasDeVia"), std::move(R->Listas), TexturaDeCarasDeVia);
	}
	UE::Tasks::Launch("SoltarCarasDeVia", [R = std::move(R)]() mutable { R.reset(); });
}
