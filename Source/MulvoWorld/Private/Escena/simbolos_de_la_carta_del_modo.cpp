// What the map sheet marks over its base layers: the municipalities the player knows, the
// names, frequencies and stops of the lines in service and the road numbers along the roads.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Carta/leyenda_de_la_carta.h"
#include "Celdas/celdas_deseadas.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Vida/calles_del_pueblo.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr int64 LadoDeZona = 32000000; // mm
}

void AMulvoPrimeraEscenaGameMode::PrepararSimbolosDeLaCarta(const VistaDeCarta& Vista, double Ancho, double Alto,
	const std::vector<std::pair<int64, int64>>& Conocidos, const std::unordered_set<uint64>* Explorado)
{
	FCartaDibujo& D = DibujoDeLaCarta;

	// The known municipalities: the home village by its place record, the others by their zone.
	std::vector<FichaDePueblo> Fichas;
	for (const auto& [X, Y] : Conocidos)
	{
		const Municipio* M = nullptr;
		if (AldeaDelJugador && AldeaDelJugador->Municipio.NodoX * 1000000 == X && AldeaDelJugador->Municipio.NodoY * 1000000 == Y)
			M = &AldeaDelJugador->Municipio;
		else
			// The town of the zone holding the point, or of a zone beside it when its centre lies over the edge.
			for (int64 I = -1; I <= 1 && !M; ++I)
				for (int64 J = -1; J <= 1 && !M; ++J)
				{
					const Municipio* K = MunicipioEn(dividir_hacia_abajo(X, LadoDeZona) + I, dividir_hacia_abajo(Y, LadoDeZona) + J);
					if (K && K->NodoX * 1000000 == X && K->NodoY * 1000000 == Y) M = K;
				}
		if (!M) continue;
		Fichas.push_back({double(X), double(Y), M->Nombre, int64_t(M->Poblacion()), double(M->Radio) * 100000.0, M->Clase});
	}
	std::vector<PuebloEnLaCarta> Pueblos;
	capa_de_carta_de_pueblos(Pueblos, Vista, Ancho, Alto, Fichas);
	D.MarcasDeMunicipio.clear();
	for (PuebloEnLaCarta& P : Pueblos) D.MarcasDeMunicipio.push_back({P.X, P.Y, P.Desconocido, std::move(P.Rotulo), P.Radio});

	// The lines in service, in step with the polylines the base layers drew: names, and the
	// stops with both ends.
	D.NombresDeLinea.clear();
	D.FrecuenciasDeLinea.clear();
	D.MarcasDeParada.clear();
	std::vector<ParadaEnLaCarta> Paradas;
	for (const LineaDeTransporte& L : LineasDeTransporte)
	{
		if (!L.en_servicio) continue;
		D.NombresDeLinea.push_back(rotulo_de_linea(L));
		D.FrecuenciasDeLinea.push_back(frecuencia_de_linea(L));
		parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, 0.0, L.NombreDeOrigen);
		for (size_t I = 0; I < L.Paradas.size() && I < L.NombresDeParadas.size(); ++I)
			parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, L.Paradas[I], L.NombresDeParadas[I]);
		// A loop ends where it starts: its first terminal is its only one.
		if (!L.urbana) parada_en_la_carta(Paradas, L.Tipo, L.Trazado, Vista, 1.0, L.NombreDeDestino);
	}
	for (ParadaEnLaCarta& P : Paradas)
		if (P.X >= -10 && P.X <= Ancho + 10 && P.Y >= -10 && P.Y <= Alto + 10)
			D.MarcasDeParada.push_back({P.X, P.Y, P.XMm, P.YMm, std::move(P.Nombre), uint8(P.TipoDeLinea == 1)});

	// The aerodromes under the sheet, out to its corners.
	const double RadioKm = std::hypot(Vista.MitadAncho, Vista.MitadAlto) / std::max(Vista.PixelesPorMm, 1e-12) * 1e-6;
	AerodromosDeLaCarta(Vista, Ancho, Alto, int64(std::min(RadioKm, 600.0)), 2);

	// Road numbers on the pieces under the sheet, one per piece at most, only over ground seen.
	std::vector<RotuloDeVia> Rotulos;
	rotular_vias_de_carta(Rotulos, D.TramosDeCarretera, [this](const TramoEnLaCarta& T) -> const DenominacionDeVia& { return DenominacionesDeLaCarta.De(T); },
		[](const DenominacionDeVia& T) { return double(T.Texto.size()) * 8.0 * 0.72 + 10.0; }, 240.0,
		[&](const PuntoCarta& P) {
			if (!Explorado) return true;
			const PuntoCarta G = desproyectar_de_carta(Vista, P.X, P.Y);
			return esta_explorado(*Explorado, G.X, G.Y);
		});
	D.NumerosDeCarretera.clear();
	for (RotuloDeVia& R : Rotulos) D.NumerosDeCarretera.push_back({R.X, R.Y, std::move(R.Texto), R.Color, R.Clase, R.Angulo});
}

void AMulvoPrimeraEscenaGameMode::ActualizarContornoDeObras()
{
	const ObrasDelPueblo* O = ObrasDeCalles.get();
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
		SegmentosDeObra.push_back({double(C.AX) + Ox, double(C.AY) + Oy, double(C.BX) + Ox, double(C.BY) + Oy, C.Enlace});
	for (const PlazaDelPlan& P : O->Plazas)
	{
		const double X = double(P.X) + Ox, Y = double(P.Y) + Oy, R = double(P.Radio);
		ContornosDeObra.push_back({{X - R, X + R, X + R, X - R}, {Y - R, Y - R, Y + R, Y + R}, uint8(P.Dia > Dia)});
	}
}
