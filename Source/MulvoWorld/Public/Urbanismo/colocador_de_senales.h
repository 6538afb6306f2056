#pragma once
// The road signs of a cell: for every carriageway piece near it and each direction
// of travel a fixed list of decisions (repeaters, curve warnings, roundabout,
// exit and direction panels, regulatory signs, place names ...) each of which may
// stand signs on the right of that travel, facing the oncoming traffic, through
// the one placement routine. A sign is placed only by the cell holding its foot.
#include "Terreno/carreteras.h"
#include "Urbanismo/red_de_celda.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/descripcion_de_cartel.h"
#include "Urbanismo/paneles_de_salida.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
	struct ExtremoDeTramo;
	struct TramoDeCalzada;

	// The road number of an axis and its plate colour: 0 motorways, 1 state roads, 2 regional,
	// 3 provincial roads and roads without a number (empty text).
	struct DesignacionDeVia
	{
		std::string Texto;
		uint8_t Color = 3;
		friend bool operator==(const DesignacionDeVia&, const DesignacionDeVia&) = default;
	};
	DesignacionDeVia designacion_de_via(const EjeVia& Eje);
	// The regional-road prefix of the axis's community.
	std::string_view prefijo_autonomico(const EjeVia& Eje);

	// What the end of a piece meets, read from the layout's end block: a roundabout; this arm
	// yields into it (not one of its through arms); the roundabout has a pair of through arms.
	bool extremo_en_glorieta(const ExtremoDeTramo& E);
	bool extremo_que_cede(const ExtremoDeTramo& E);
	bool glorieta_pasante(const ExtremoDeTramo& E);

	// One road leaving a point: its unit direction, far end, length and axis.
	struct RamaDeCruce
	{
		double DirX = 1, DirY = 0;
		double X = 0, Y = 0;
		double Longitud = 0;
		const EjeVia* Eje = nullptr;
	};

	// Of the roads leaving a junction, those an exit can lead to: not back the way the traffic
	// came, and no motorway unless it leaves to the right.
	void ramas_de_salida(std::vector<RamaDeCruce>& Ramas, PuntoPlano Viaje);

	struct Destino
	{
		std::string Nombre;
		double Distancia = 0; // metres
	};

	// One of a junction's three destination slots: straight on, left, right.
	struct DestinoDeCruce
	{
		bool Presente = false;
		std::string Nombre;
		double Distancia = 0; // metres
		const EjeVia* Via = nullptr;
		double X = 0, Y = 0;
	};

	struct PoblacionDeRuta
	{
		std::string Nombre;
		int64_t Tamano = 0; // size class 0 to 3
		double Km = 0;      // from the route's first block
		friend bool operator==(const PoblacionDeRuta&, const PoblacionDeRuta&) = default;
	};

	// The municipalities met following the regional road Ruta from block (BX0, BY0) towards
	// (BX1, BY1), at most Pasos blocks.
	std::vector<PoblacionDeRuta> poblaciones_de_ruta(uint64_t Ruta, int64_t BX0, int64_t BY0, int64_t BX1, int64_t BY1, int Pasos);
	// The regional links at a 32 km block: its own and those of its neighbours ending in it.
	std::vector<TramoDeCarretera> carreteras_en_nodo(int64_t NX, int64_t NY);
	// The first town, then the first of size 2 or more and the first of size 3, trimmed to Maximo
	// keeping the first and the last.
	std::vector<PoblacionDeRuta> principales_de_ruta(const std::vector<PoblacionDeRuta>& Poblaciones, size_t Maximo);
	PlacaDeRuta placa_de_carretera(const EjeVia& Eje);
	// Destination rows: whole km above 3 km, else tenths ("1,5", at least "0,1").
	std::string distancia_en_km(double Metros);
	// Distance plates: "3 km" from 3 km, else in steps of 500 m ("500 m", "2500 m").
	std::string distancia_de_placa(double Metros);

	// The painted splitter island of an approach, from P back along B: its edge stripes, the bar
	// at the junction end and the diagonal hatching, as quads; full width to 3 m, then narrowing
	// to nothing at Largo.
	std::vector<std::array<PuntoPlano, 4>> isleta_pintada(PuntoPlano P, PuntoPlano B, double Largo, double SemiAncho);

	// The natural park (one at most in each 160 km square) holding a global point, mm.
	struct ParqueNatural
	{
		std::string Nombre;
		double X = 0, Y = 0, Radio = 0;
		bool Encontrado = false;
	};
	ParqueNatural espacio_natural_en(double X, double Y);

	// A lake's name as its panel writes it: the first capital lowered ("lago de Valdemora").
	std::string nombre_de_cauce(std::string Nombre);

	// The text of the message panel that announces an incident, its lines parted by "\n".
	std::string mensaje_de_incidencia(const IncidenciaDeVia& Incidencia);

	// A toll: one vehicle class's amount (0 light, 1 and 2 heavy) of the road Id in a year, in
	// pesetas to 2001 ("1.835 PTA") and euros from 2002 ("2,40 €"); the tariff board's text.
	std::string importe_de_peaje(uint64_t Id, int32_t Anio, int32_t Clase);
	std::string texto_de_tarifas(uint64_t Id, int32_t Anio);

	// Where a placed sign stands and which way it travels there.
	struct PuntoDeSenal
	{
		double X = 0, Y = 0;   // the foot
		double DX = 1, DY = 0; // unit, the direction of travel
	};

	class ColocadorDeSenales
	{
	public:
		ColocadorDeSenales(const CeldaAVestir& Celda, RedDeCelda& Red);

		// Both directions of one piece, then its kilometre posts and roadside lines.
		void SenalizarTramo(const TramoDeCalzada& Tramo, const EjeVia& Eje);

		// One sign of that kind at Distancia from where the traffic of Sentido enters the piece,
		// Holgura (or 600 mm near, 1,500 mm otherwise) beyond the paved edge on its right; nothing
		// when the foot is not this cell's, lies in a town (unless sin_exclusion), on a raised
		// stretch, a bridge, in a tunnel or off the ground.
		void Colocar(uint8_t Tipo, const std::string& Texto, double Distancia, int Sentido, bool cerca = false, bool sin_exclusion = false,
		             float Banderola = 0.f, const std::optional<double>& holgura = std::nullopt);
		PuntoDeSenal PuntoAlBorde(double Distancia, int Sentido, double Holgura) const;
		bool RasanteElevada(double Distancia, int Sentido) const;
		bool EnNucleo(double X, double Y) const;
		// The junction the traffic of Sentido reaches at the piece's end and its direction there.
		PuntoDeSenal CruceAlFinal(int Sentido) const;

		// Destinations (towns near the cell and municipalities along a route).
		std::vector<RamaDeCruce> RamasEnCruce(PuntoPlano P) const;
		std::vector<Destino> DestinosPorRama(PuntoPlano& P, PuntoPlano& D, double Recorrido, size_t Maximo) const;
		std::array<DestinoDeCruce, 3> DestinosEnCruce(PuntoPlano Cruce, PuntoPlano Viaje, double Recorrido) const;
		std::vector<PoblacionDeRuta> PoblacionesDeRuta(const EjeVia& Via, PuntoPlano Desde, PuntoPlano Hasta, int Pasos) const;
		std::pair<int64_t, int64_t> BloqueDe(PuntoPlano P) const;
		const ZonaUrbana* NucleoMasCercano(PuntoPlano P) const;
		double DistanciaAlBordeDelNucleo(const ZonaUrbana& Zona, int Sentido, bool Entrando) const;

		// Panels and markings.
		std::string PanelDePreaviso(const std::array<DestinoDeCruce, 3>& Destinos) const;
		std::string PanelDeEsquema(PuntoPlano J, PuntoPlano D, double Recorrido, int32_t Forma) const;
		std::string PanelDeAreaDeServicio(const std::string& Distancia) const;
		// The boundary panel entering province row Entrada from row Dejada.
		std::string PanelDeProvincia(uint64_t Dejada, uint64_t Entrada) const;
		// A brown centred panel, one line per text, the first with the pictogram (1 waves, 2 deer).
		std::string PanelDeNombre(const std::vector<std::string>& Textos, uint8_t Pictograma) const;
		// Motorway exits: the roads an exit leads to with their towns, the panel over the
		// through lanes, and the gantries that carry both.
		std::vector<RamaDeSalida> DestinosDeSalida(PuntoPlano Cruce, PuntoPlano Viaje) const;
		DescripcionDeCartel PanelDeContinuacion(const std::vector<std::string>& Rotulados, int Sentido) const;
		void SenalesDeBifurcacion(const std::vector<RamaDeSalida>& Ramas, const std::string& Numero, int Sentido);
		void PanelesDeCarriles(double Distancia, int Sentido);
		void PorticoSobreCarriles(DescripcionDeCartel Carriles, DescripcionDeCartel Segundo, uint8_t Tipo, double Distancia, int Sentido);
		void PorticoDeBifurcacion(DescripcionDeCartel Carriles, DescripcionDeCartel Segundo, uint8_t Tipo, double Distancia, int Sentido);
		void Portico(const DescripcionDeCartel& Carriles, double Centro, const DescripcionDeCartel& Segundo, double CentroSegundo, uint8_t Tipo,
		             double Distancia, int Sentido);
		void SenalDeSalida(double Salida, int Sentido, const std::string& Numero, bool HaciaAutovia);
		double DistanciaAlTramo(PuntoPlano P) const;
		double AbscisaMasCercana(PuntoPlano P) const;
		void FlechasEnCalzada(int Sentido);
		void PintarMarca(const std::vector<PuntoPlano>& Poligono);

		// The decisions of one direction, in the pass's order.
		void SenalesDeRecordatorio(int Sentido);
		void AvisoDeCurva(int Sentido);
		void SenalesDeGlorieta(int Sentido);
		void HitosDeArista(int Sentido);
		void SenalDeConfirmacion(int Sentido);
		void SenalesDeSalida(int Sentido);
		void SenalesDePeaje(int Sentido);
		void Preaviso(int Sentido);
		void PreavisoCorto(int Sentido);
		void SenalesDeCauce(int Sentido);
		void SenalDePendiente(int Sentido);
		void SenalDePuerto(int Sentido);
		void SenalesDeIncidencia(int Sentido);
		void SenalesDeAdelantamiento(int Sentido);
		void SenalesDeFauna(int Sentido);
		void SenalesDeFinDeCalzadaDoble(int Sentido);
		void SenalesDeProvincia(int Sentido);
		void SenalesDeEspacioNatural(int Sentido);
		void SenalesDeAreaDeServicio(int Sentido);
		// Once per piece.
		void SenalesDePoblado(const ZonaUrbana& Zona);
		void HitosKilometricos();
		void LineasJuntoALaVia();

		// The current piece, for the decisions.
		const CeldaAVestir& Celda;
		RedDeCelda& Red;
		const TramoDeCalzada* Tramo = nullptr;
		const EjeVia* Eje = nullptr;
		SeccionDeVia Seccion;
		double Longitud = 0;
		std::string Designacion;
		uint8_t ColorDeDesignacion = 3;

		// The axis point at S from where the traffic of Sentido enters, with its travel direction.
		PuntoDeSenal EnElEje(double S, int Sentido) const;

	private:
		double AnchoHastaElBorde() const; // lanes, median and shoulders: axis to the paved edge
		// From the post 1.5 m beyond the paved edge to the centre of the outermost lane, cm.
		float BrazoHastaElCarrilExterior() const;
		// A large sign of the road's colour standing at P facing its traffic, when P is this cell's
		// and on open ground.
		bool SenalEnPunto(const PuntoDeSenal& P, uint8_t Tipo, std::string Texto, SenalEnCelda& Salida) const;
	};
}
