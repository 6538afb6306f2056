#pragma once
// What stands beside the track of a line near the player: kilometre stones and
// posts, speed boards, the signals' name plates, train-protection beacons,
// balises, approach boards and block marker boards. The posts, poles and beacons
// go into the railway mesh; every painted face is handed back as a plate to place
// (the game mode maps it into the face atlas).
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Geo/malla_geo.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mulvo::escena::ferrovia
{
	// One kilometre or hectometre post.
	struct HitoKilometrico
	{
		double S = 0.0;  // chainage on the axis, m
		double PK = 0.0; // kilometre point, m
		uint8_t Clase = 0;       // 0 stone, 1 hectometre post, 2 high-speed kilometre post
		uint8_t KmEntero = 0;    // 1 on a whole kilometre
		uint8_t HaciaParada = 1; // 1 when the nearest stop lies at the post or ahead in rising kilometre points

		friend bool operator==(const HitoKilometrico&, const HitoKilometrico&) = default;
	};

	// The posts of an axis L m long: every 100 m of kilometre point (every 1000 m for class 2), in rising point.
	std::vector<HitoKilometrico> hitos_de_linea(double L, const InfraestructuraDeLinea& Referencia, uint8_t Clase, const std::vector<double>& Paradas);

	enum TipoDeElementoDeSenal : uint8_t
	{
		BalizaPrevia = 0,    // train-protection beacon 300 m before the signal
		BalizaDePie = 1,     // the one at its foot
		ParDeBalizas = 2,
		CartelDeAviso = 3,   // approach board before a distant signal
		CartelDeBloqueo = 4, // marker board of a cab-signalled block
	};

	struct ElementoDeSenal
	{
		uint8_t Tipo = BalizaPrevia;
		double S = 0.0;
		uint8_t Sentido = 1;
		int32_t Variante = 0; // an approach board's figure: 3, 2 or 1
		int64_t Senal = 0;    // index of its signal in the line's list

		friend bool operator==(const ElementoDeSenal&, const ElementoDeSenal&) = default;
	};

	// The lineside items of a line's signals by its protection class (0 none ... 4 cab signalling),
	// grouped by signal; none within 1 m of either end.
	std::vector<ElementoDeSenal> elementos_de_senales(const std::vector<SenalDeLinea>& Senales, uint8_t Proteccion, bool Estrecha, double L);

	// The name painted on a signal's plate (or a block marker board): E'1, E2, S1/3, 123 ...
	std::string rotulo_de_senal(const SenalDeLinea& Senal, double PK, bool Impar, int32_t Via);

	// The pole of a board 260 cm beside (X, Y) along Lado, standing on Z (cm); returns the plate centre,
	// 5 cm in front of the pole along Frente.
	geo::Vector3f poste_de_cartel(geo::MallaGeo& Malla, float X, float Y, float Z, const geo::Vector2f& Lado, const geo::Vector2f& Frente,
		uint8_t TipoDeCara);

	// A painted face to place: its kind, texts and variant, where its plate stands (cm) and which way it faces.
	struct PlacaDeVia
	{
		uint8_t Tipo = 0;
		std::array<std::string, 4> Textos;
		uint8_t Marca = 0;
		geo::Vector3f Posicion;
		geo::Vector2f Frente;
		bool DosCaras = false;
	};

	// Where the line's kilometre points start and how its tracks lie.
	struct LineaAEquipar
	{
		const EjeFerroviario& Eje;
		const InfraestructuraDeLinea& Infraestructura;
		const DisposicionDeVia& Disposicion;
		double Ox = 0.0, Oy = 0.0, Oz = 0.0; // the origin, global mm
	};

	struct HitosYCarteles
	{
		int32_t Hitos = 0, Carteles = 0;
	};

	// Posts (class of post as for hitos_de_linea) within 1.5 km along the axis of the player (2.5 km for
	// stones and high-speed posts) and the speed boards within 2.5 km, none below the shared stretch;
	// nothing when the player is more than 3 km from the axis. Paradas are the stop chainages.
	HitosYCarteles hitos_y_carteles(const LineaAEquipar& Linea, uint8_t ClaseDeHito, const std::vector<double>& Paradas, double Px, double Py,
		geo::MallaGeo& Malla, std::vector<PlacaDeVia>& Placas);

	// The signal items (elementos_de_senales) within 2 km along the axis of the player, each beside its own
	// track on the outer side; nothing when the player is more than 3 km from the axis. Returns how many.
	int32_t senalizacion_de_linea(const LineaAEquipar& Linea, const std::vector<SenalDeLinea>& Senales, uint8_t Proteccion, bool Estrecha,
		double Px, double Py, geo::MallaGeo& Malla, std::vector<PlacaDeVia>& Placas);
}
