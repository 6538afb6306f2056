// What the map sheet marks over its base layers: the towns around it (the known ones by name, with
// their bypasses, built areas and streets), the names, frequencies and stops of the lines in
// service and the road numbers along the roads.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Aldea/obras_de_calle.h"
#include "Carta/leyenda_de_la_carta.h"
#include "Celdas/celdas_deseadas.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Municipios/capas_del_plan.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"
#include "Terreno/municipio.h"
#include "Vida/calles_del_pueblo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

void AMulvoPrimeraEscenaGameMode::PrepararMunicipiosDeLaCarta(const VistaDeCarta& Vista, double Ancho, double Alto, double MetrosPorPixel,
	const std::vector<std::pair<int64, int64>>& Conocidos)
{
	FCartaDibujo& D = DibujoDeLaCarta;
	D.AreasUrbanas.clear();
	D.Variantes.clear();
	D.Calles.clear();
	// The towns out to the sheet's corners and 20 km beyond, at most 300 km; the home village's own
	// record first when the towns of the zones do not hold it.
	const double Km = MetrosPorPixel * std::hypot(Ancho, Alto) / 2 * 0.001;
	std::vector<Municipio> Lista = MunicipiosCerca(int64(Vista.CentroX), int64(Vista.CentroY), int64(std::min(Km + 20.0, 300.0)));
	const auto Nodo = [](const Municipio& M) { return std::pair<int64, int64>{M.NodoX * 1000000, M.NodoY * 1000000}; };
	if (AldeaDelJugador && std::none_of(Lista.begin(), Lista.end(), [&](const Municipio& M) { return Nodo(M) == Nodo(AldeaDelJugador->Municipio); }))
		Lista.insert(Lista.begin(), AldeaDelJugador->Municipio);
	std::vector<MarcaDeMunicipio> Marcas;
	Marcas.reserve(Lista.size());
	std::vector<CalleEnLaCarta> Calles;
	for (const Municipio& M : Lista)
	{
		const auto [X, Y] = Nodo(M);
		MarcaDeMunicipio& F = Marcas.emplace_back(MarcaDeMunicipio{{double(X), double(Y), std::string(), 0, 0.0, M.Clase}});
		// The player knows his own village from the start: its plots and streets are drawn like a visited town's.
		const bool bAldea = AldeaDelJugador && M.ZonaX == AldeaDelJugador->Municipio.ZonaX && M.ZonaY == AldeaDelJugador->Municipio.ZonaY;
		if (!bAldea && std::find(Conocidos.begin(), Conocidos.end(), Nodo(M)) == Conocidos.end()) continue;
		const PlanMunicipal* Plan = &PlanDeLaAldea;
		const EstadoMunicipio* Estado = &EstadoDeLaAldea;
		if (!bAldea)
		{
			const SimulacionMunicipal& S = EstadoDe(M);
			Plan = &S.Plan;
			Estado = &S.Estado;
		}
		F.Nombre = M.Nombre;
		F.Poblacion = int64_t(Estado->Poblacion);
		// The home village by the name its stop and station carry, and with the people who live in it.
		if (bAldea)
		{
			F.Nombre = NombreDeLaAldea();
			F.Poblacion = HabitantesDeLaAldea();
		}
		F.RadioConstruido = double(radio_construido(*Plan, *Estado));
		// The bypass arc, from its start angle round towards its end.
		const VarianteDeCarretera& V = Estado->Variante;
		if (V.Fase == 2 || V.Fase == 3)
		{
			double Delta = V.AnguloFinal - V.AnguloInicial;
			while (Delta < 0.0) Delta += 2.0 * std::numbers::pi;
			FCartaDibujo::TrazoDeVariante& T = D.Variantes.emplace_back();
			T.Abierta = V.Fase == 3;
			T.Puntos.reserve(41);
			for (int32 I = 0; I <= 40; ++I)
			{
				const double A = V.AnguloInicial + Delta * double(I) * 0.025;
				T.Puntos.push_back(proyectar_en_carta(Vista, double(X) + V.Radio * std::cos(A), double(Y) + V.Radio * std::sin(A)));
			}
		}
		if (MetrosPorPixel <= 25.0) capa_de_carta_del_municipio(D.AreasUrbanas, Vista, Ancho, Alto, M, *Plan, *Estado);
		// Street names: one run of blocks under one name each, labelled along it.
		if (MetrosPorPixel <= 5.0) capa_de_carta_de_calles(Calles, Vista, Ancho, Alto, M, *Plan, *Estado);
	}
	// The home village's own streets, its street works, named from end to end.
	if (MetrosPorPixel <= 5.0 && AldeaDelJugador && ObrasDeCalle)
	{
		const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
		const Recinto Marco{-Ancho / 4, -Alto / 4, Ancho * 5 / 4, Alto * 5 / 4};
		for (CalleDelPueblo& C : calles_con_nombre(ObrasDeCalle->Obras, Dia, clave_de_municipio(AldeaDelJugador->Municipio)))
		{
			PuntoCarta A = proyectar_en_carta(Vista, double(C.X0) + Ox, double(C.Y0) + Oy), B = proyectar_en_carta(Vista, double(C.X1) + Ox, double(C.Y1) + Oy);
			if (recortar_al_recinto(Marco, A, B)) Calles.push_back({A.X, A.Y, B.X, B.Y, std::move(C.Nombre), uint8_t(0)});
		}
	}
	for (CalleEnLaCarta& C : Calles) D.Calles.push_back({C.X0, C.Y0, C.X1, C.Y1, std::move(C.Nombre)});
	D.ZonasDeMunicipios.clear();
	for (PuebloEnLaCarta& P : capa_de_carta_de_zonas(Vista, Ancho, Alto, std::vector<FichaDePueblo>(Marcas.begin(), Marcas.end())))
		D.ZonasDeMunicipios.push_back({P.X, P.Y, P.Desconocido, std::move(P.Rotulo), P.Radio});
}

void AMulvoPrimeraEscenaGameMode::PrepararSimbolosDeLaCarta(const VistaDeCarta& Vista, double Ancho, double Alto, const std::unordered_set<uint64>* Explorado)
{
	FCartaDibujo& D = DibujoDeLaCarta;

	// The lines in service, in step with the polylines the base layers drew: names, and the
	// stops with both ends.
	D.NombresDeLineas.clear();
	D.FrecuenciasDeLineas.clear();
	D.Paradas.clear();
	std::vector<ParadaEnLaCarta> Paradas;
	for (const LineaDeTransporte& L : LineasDeTransporte())
	{
		if (!L.en_servicio) continue;
		D.NombresDeLineas.push_back(rotulo_de_linea(L));
		D.FrecuenciasDeLineas.push_back(frecuencia_de_linea(L));
		parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, 0.0, L.NombreDeOrigen);
		for (size_t I = 0; I < L.Paradas.size() && I < L.NombresDeParadas.size(); ++I)
			parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, L.Paradas[I], L.NombresDeParadas[I]);
		// A loop ends where it starts: its first terminal is its only one.
		if (!L.urbana) parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, 1.0, L.NombreDeDestino);
	}
	for (ParadaEnLaCarta& P : Paradas)
	{
		if (P.X < -10 || P.X > Ancho + 10 || P.Y < -10 || P.Y > Alto + 10) continue;
		// One stop served by several lines is one mark: the same name within 60 px is the same stop.
		const bool bYaEsta = std::any_of(D.Paradas.begin(), D.Paradas.end(), [&](const FCartaDibujo::MarcaDeParada& M) {
			return M.Nombre == P.Nombre && M.Estacion == uint8(P.TipoDeLinea == 1) && std::hypot(M.X - P.X, M.Y - P.Y) < 60.0;
		});
		if (!bYaEsta) D.Paradas.push_back({P.X, P.Y, P.XMm, P.YMm, std::move(P.Nombre), uint8(P.TipoDeLinea == 1)});
	}

	// The aerodromes out to the sheet's corners but no farther than 100 km, with at most three new
	// 32 km blocks worked out a call, so that zooming out spreads their making over frames.
	AerodromosDeLaCarta(Vista, Ancho, Alto, int64(radio_de_aerodromos_en_la_carta(Vista)), BloquesDeAerodromosPorLlamada);

	// Road numbers on the pieces under the sheet, one per piece at most, only over ground seen.
	std::vector<RotuloDeVia> Rotulos;
	rotular_vias_de_carta(Rotulos, D.Carreteras, [this](const TramoEnLaCarta& T) -> const DenominacionDeVia& { return RotulosDeTramos.De(T); },
		anchura_de_rotulo_de_via, SeparacionDeRotulosDeVia,
		[&](const PuntoCarta& P) { return explorado_en_la_carta(Explorado, Vista, P); });
	D.RotulosDeCarreteras.clear();
	for (RotuloDeVia& R : Rotulos) D.RotulosDeCarreteras.push_back({R.X, R.Y, std::move(R.Texto), R.Color, R.Clase, R.Angulo});
}

void AMulvoPrimeraEscenaGameMode::ActualizarContornoDeObras()
{
	const ObrasDelPueblo* O = ObrasDeCalle.get();
	if (O == ObrasDelContorno && Origen.XMm == OrigenDelContorno.XMm && Origen.YMm == OrigenDelContorno.YMm && Dia == DiaDelContorno) return;
	ObrasDelContorno = O;
	OrigenDelContorno = Origen;
	DiaDelContorno = Dia;
	SegmentosDeObra.clear();
	ContornosDeObra.clear();
	if (!O) return;
	// The plan is kept in millimetres from the engine origin.
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
	for (const ObraDeCalle& C : O->Obras)
		SegmentosDeObra.push_back({double(C.AX) + Ox, double(C.AY) + Oy, double(C.BX) + Ox, double(C.BY) + Oy, C.Enlace,
		                           2.0 * double(C.SemiAncho + C.Acera + C.MedioAnchoDeMediana)});
	for (const PlazaDelPlan& P : O->Plazas)
	{
		const double X = double(P.X) + Ox, Y = double(P.Y) + Oy, R = double(P.Radio);
		ContornosDeObra.push_back({{X - R, X + R, X + R, X - R}, {Y - R, Y - R, Y + R, Y + R}, uint8(P.Dia > Dia)});
	}
}
