#pragma once
// The steps the carriageway layout is built from: splitting axes where they
// cross, separating levels, junction priorities, roundabouts and their
// outline, the seed of a junction, and two small geometric helpers.
#include "RedVial/cruces_de_ejes.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/carreteras.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	// Four parallel vectors, one entry per piece.
	struct EjesPartidos
	{
		std::vector<EjeVia> Tramos; // copies of the source axes with new ends
		std::vector<int64_t> Origen; // index of the source axis
		std::vector<double> T0; // the piece's span on its source axis
		std::vector<double> T1;
	};

	// The layout's working record of one piece end.
	struct ExtremoDeEje
	{
		double Recorte = 0.0; // how far the carriageway stops short of the node
		std::vector<PuntoPlano> Arco; // half a corner arc, from the tangent point on
		PuntoPlano Centro; // the arc's centre
		ExtremoDeTramo Extremo;
	};

	// Two end records per piece, the first for its first end.
	using ExtremosDeTramos = std::vector<std::array<ExtremoDeEje, 2>>;

	// The end of its axis that an arm of a junction stands for.
	inline ExtremoDeEje& extremo_del_brazo(ExtremosDeTramos& Extremos, const BrazoDeCruce& B)
	{
		return Extremos[B.Eje][B.EnElInicio ? 0 : 1];
	}

	// Per piece: its first / last end lies inside its source axis.
	using MarcasDePartido = std::vector<std::array<bool, 2>>;

	struct GlorietaDeCruce
	{
		bool EsGlorieta = false;
		double RadioExterior = 0.0;
		double RadioInterior = 0.0;
		int32_t CarrilesDeAnillo = 0;
		std::pair<std::size_t, std::size_t> PasoCentral{0, 0}; // the through road, (0, 0) for none
	};

	EjesPartidos partir_ejes_en_cruces(const std::vector<EjeVia>& Ejes, double Distancia);
	// Appends the fractions of S where O ends on it or crosses it.
	void cortes_sobre_eje(const EjeVia& S, const EjeVia& O, double Distancia, std::vector<double>& Salida);
	bool lejos_de_los_extremos(const EjeVia& Eje, double T, double Distancia);
	MarcasDePartido marcas_de_partido(const EjesPartidos& Partidos);

	// Moves the through pair of each junction into a junction of its own at the
	// same point and marks its ends as passing at another level.
	void separar_pasos_a_distinto_nivel(std::vector<CruceDeEjes>& Cruces, const std::vector<EjeVia>& Tramos,
		ExtremosDeTramos& Extremos, const MarcasDePartido& Marcas);
	void prioridades_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos, ExtremosDeTramos& Extremos);
	GlorietaDeCruce glorieta_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos);
	std::pair<std::size_t, std::size_t> paso_central_de_glorieta(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos,
		uint64_t Semilla);
	uint64_t semilla_de_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos);
	// The outline of a junction while the layout fills it.
	struct ContornoDeCruce : CruceDeCalzadas
	{
	};

	// Arms sorted by angle.
	void contorno_de_glorieta(const CruceDeEjes& Cruce, const GlorietaDeCruce& Glorieta, ContornoDeCruce& Contorno);

	// The signed angle from -A to B.
	double angulo_desde_opuesto(PuntoPlano A, PuntoPlano B);
	double distancia_2d(PuntoPlano A, PuntoPlano B);

	// The steps of the layout as the layout names them: the nodes of the split axes with one arm
	// per axis end, the bend radius of a class (the urban one for class 3), the signed turn between
	// two directions and the roundabout of a node.
	struct BrazoDeNudo : BrazoDeCruce
	{
	};

	struct NudoDeEjes : CruceDeEjes
	{
		NudoDeEjes() = default;
		explicit NudoDeEjes(CruceDeEjes&& Cruce) : CruceDeEjes(std::move(Cruce)) {}
		BrazoDeNudo Brazo(std::size_t I) const { return {Brazos[I]}; }
	};

	struct GlorietaDeNudo : GlorietaDeCruce
	{
	};

	std::vector<NudoDeEjes> nudos_de_ejes(const std::vector<EjeVia>& Ejes, double Tolerancia);
	// The separation above on the layout's nodes; the nodes it adds come at the end.
	void separar_pasos_a_distinto_nivel(std::vector<NudoDeEjes>& Nudos, const std::vector<EjeVia>& Tramos,
		ExtremosDeTramos& Extremos, const MarcasDePartido& Marcas);
	inline double radio_de_curva(uint64_t Clase, double radio_urbano) { return radio_minimo_de_clase(Clase, radio_urbano); }
	inline double giro_entre(PuntoPlano A, PuntoPlano B) { return angulo_desde_opuesto(A, B); }
	inline GlorietaDeNudo glorieta_del_nudo(const NudoDeEjes& Nudo, const std::vector<EjeVia>& Tramos) { return {glorieta_del_cruce(Nudo, Tramos)}; }

	template <class T>
	const T& acotar(const T& Valor, const T& Bajo, const T& Alto)
	{
		return Valor < Bajo ? Bajo : (Alto < Valor ? Alto : Valor);
	}
}
