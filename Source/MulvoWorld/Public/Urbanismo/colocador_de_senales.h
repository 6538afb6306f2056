#pragma once
// The road signs of a cell: for every carriageway piece near it and each direction
// of travel a fixed list of decisions (repeaters, curve warnings, roundabout,
// exit and direction panels, regulatory signs, place names ...) each of which may
// stand signs on the right of that travel, facing the oncoming traffic, through
// the one placement routine. A sign is placed only by the cell holding its foot.
#include "RedVial/red_de_celda.h"
#include "RedVial/seccion_de_via.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mulvo::escena
{
	struct EjeVia;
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
		// when the foot is not this cell's, lies in a town (unless SinExclusion), on a raised
		// stretch, a bridge, in a tunnel or off the ground.
		void Colocar(uint8_t Tipo, const std::string& Texto, double Distancia, int Sentido, bool Cerca = false, bool SinExclusion = false,
		             float Banderola = 0.f, const std::optional<double>& Holgura = std::nullopt);
		PuntoDeSenal PuntoAlBorde(double Distancia, int Sentido, double Holgura) const;
		bool RasanteElevada(double Distancia, int Sentido) const;
		bool EnNucleo(double X, double Y) const;
		// The junction the traffic of Sentido reaches at the piece's end and its direction there.
		PuntoDeSenal CruceAlFinal(int Sentido) const;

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

	private:
		double AnchoHastaElBorde() const; // lanes, median and shoulders: axis to the paved edge
	};
}
