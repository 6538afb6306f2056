#pragma once
// The aerodromes of a 32 km settlement zone: the kind table, the record of one
// aerodrome with its runway, and their reproducible generation from the zone's town
// and the ground. Nothing is stored: the same zone always gives the same list.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct Municipio;
}

namespace mulvo::escena::aviacion
{
	// The kind of an aerodrome, the row of the kind table.
	enum class Categoria : uint8_t
	{
		Ultraligeros = 0,
		VueloSinMotor = 1,
		Aerodromo = 2,
		Paracaidismo = 3,
		Helipuerto = 4,
		AeropuertoRegional = 5, // 2200 m
		Aeropuerto = 6,         // 3000 m
		Internacional = 7,      // 3500 m
		InternacionalMayor = 8, // 4000 m
		BaseAerea = 9
	};
	inline constexpr int32_t NumCategorias = 10;
	constexpr uint8_t numero_de(Categoria C) { return uint8_t(C); }
	// Kinds 5 to 8 carry scheduled flights.
	constexpr bool es_aeropuerto(Categoria C) { return uint8_t(C) >= 5 && uint8_t(C) <= 8; }

	struct TipoDeAerodromo
	{
		std::string_view Nombre;
		std::string_view Operador;
		double Longitud = 0; // runway, m; 0 for the heliport pad
		double Ancho = 0;    // runway, m
		int32_t Superficie = 0;  // 0 paved civil runway, 1 heliport pad and air base, 2 grass
		int32_t ClaseDePista = 0; // below 3 the strip runs 90 m past each end, else 300 m
		int32_t EsAeropuerto = 0;
		double AnchoDeFranja = 0; // m
		double PoblacionMinima = 0;
		int32_t MesesDeProyecto = 0;
		int32_t MesesDeObra = 0;
		int64_t Coste = 0; // pesetas of the works
	};

	// A kind's row as the aerodromes' growth reads it: the kind an aerodrome of a town opens as.
	struct ClaseDeAerodromo : TipoDeAerodromo
	{
	};

	// The ten rows, kind 0 to 9.
	const std::array<TipoDeAerodromo, NumCategorias>& tabla_de_tipos_de_aerodromo();
	// The row of a kind; nullptr above 9.
	const TipoDeAerodromo* tipo_de_aerodromo(uint8_t Clase);
	// "Aerodromo de " + the place, by kind; "Aeropuerto de " for kinds 5 to 8; empty above 9.
	std::string nombre_de_aerodromo(uint8_t Clase, std::string_view Lugar);

	struct Aerodromo
	{
		uint64_t Clave = 0;  // from the zone and the slot's salt; flights and tickets refer to it
		std::string Nombre;
		std::string Codigo;  // "LE" and two letters; empty for an ultralight field
		Categoria Clase = Categoria::Ultraligeros;
		int64_t ZonaX = 0, ZonaY = 0;
		std::string Lugar;   // the town's name
		double X = 0, Y = 0; // mm: the runway's middle, the pad of a heliport
		double Rumbo = 0;    // runway heading, degrees in [0, 180): the axis runs along (sin, cos)
		double Elevacion = 0; // m at the reference point
		double Pendiente = 0; // m of rise per m along the heading
		int64_t Designador = 0; // 1 to 36
		bool ExisteDesdeElInicio = false; // an air base, or the town already large enough for the kind

		// The ground under an aircraft at this aerodrome, in metres: the runway's plane within
		// 160 m of the axis and up to 300 m past each end, the generated ground elsewhere.
		double AlturaDelSuelo(double XMm, double YMm) const;
		// No height AlturaDelSuelo gives is above this (m): the generated ground's ceiling, or the
		// runway's plane at its farthest point, a metre over either for rounding.
		double TechoDelSuelo() const;
		// Lays the runway on the ground: of seven headings 60 to 120 degrees, the one whose ground
		// profile a straight line fits best (slope held by the field's kind) gives the heading, the
		// mean height as elevation, the slope and the painted number.
		void OrientarPista(double LongitudDePista, int32_t ClaseDeCampo);

		bool operator==(const Aerodromo&) const = default;
	};

	// "LE", then 'A' + n mod 26, then 'A' + (n / 26) mod 26.
	std::string codigo_oaci(uint64_t N);
	// The number whose code an aerodrome of kind K in zone (ZonaX, ZonaY) carries: the zones are
	// tiled in squares of 10 x 10, each zone of a square holds 6 numbers of its own (one for the
	// airport, the air base, the aerodrome, the parachute centre, the glider field and the
	// heliport), so two aerodromes with the same code lie at least 9 zones (288 km) apart.
	uint64_t numero_de_codigo(int64_t ZonaX, int64_t ZonaY, Categoria K);
	// codigo_oaci of that number; empty for an ultralight field.
	std::string codigo_de_aerodromo(int64_t ZonaX, int64_t ZonaY, Categoria K);

	// Which small fields a town has, from its zone and size class: ultralight field, glider
	// field, aerodrome, parachute centre and air base.
	struct CamposDelMunicipio
	{
		bool Ultraligeros = false;
		bool VueloSinMotor = false;
		bool Aerodromo = false;
		bool Paracaidismo = false;
		bool BaseAerea = false;
	};
	CamposDelMunicipio campos_del_municipio(const Municipio& M);

	// The small fields of a town and its heliport (a town of size class 2 or more).
	struct AerodromosMenores : CamposDelMunicipio
	{
		bool Helipuerto = false;
	};
	AerodromosMenores aerodromos_menores(const Municipio& M);

	// Ground heights in mm along a line through (x, y) at Angulo (radians, along (sin, cos)),
	// from -L/2 to +L/2 in steps of Paso metres.
	std::vector<double> perfil_de_suelo(double XMm, double YMm, double Angulo, double Longitud, double Paso);
	struct RectaDeSuelo
	{
		double Media = 0;     // mm
		double Pendiente = 0; // mm per mm, held to +-0.02 for kinds 0 to 2 and +-0.01 for the others
		double Desajuste = 0; // sum of |height - line|, mm
	};
	RectaDeSuelo ajustar_recta(const std::vector<double>& Alturas, double Paso, int32_t Clase);
	// Lays the runway of the record on the ground with the slope limit of its own kind.
	void orientar_pista(Aerodromo& A, double LongitudDePista);
	// The same laying with the slope limit of the kind's row given.
	inline void preparar_pista(Aerodromo& A, double LongitudDePista, int32_t Clase) { A.OrientarPista(LongitudDePista, Clase); }
	// The painted number 1 to 36 of a runway of heading A (degrees) whose aerodrome lies at x (mm).
	int64_t designador_de_pista(double XMm, double Rumbo);

	// Where the heliport of a town goes: the first of sixteen points round it whose ground is
	// more than 4 m above the sea, none when no point is.
	std::optional<std::pair<double, double>> sitio_de_helipuerto(double XMm, double YMm, int64_t Radio,
	                                                             const std::function<double(double, double)>& AlturaMm);

	// How far an aerodrome has got as of a month: planned, under works or open. A kind already
	// open stays recorded while a larger one is planned or built.
	struct FaseDeAerodromo
	{
		uint8_t Fase = 0; // 0 nothing yet, 1 planned, 2 under works, 3 open
		uint8_t ClaseAbierta = 0;
		bool HayAbierta = false;
		uint8_t ClaseEnObra = 0;
		double Avance = 0; // of the works, under works
		int32_t MesDeApertura = -1;

		bool operator==(const FaseDeAerodromo&) const = default;
	};
	// The stage as of month Mes (months from the start), from the town's population at the start
	// and now: an airport opens as kind 5 and grows up to its own kind; each kind is planned once
	// the town reaches its population (looked at every 3 months), then built.
	FaseDeAerodromo etapa_de_aerodromo(const Aerodromo& A, int32_t Mes, int32_t MesActual, double PoblacionBase, double PoblacionActual);

	// The zone's aerodromes: its airport, air base, aerodrome, parachute centre, glider field and
	// ultralight field where present, the heliport last. Empty without a town.
	std::vector<Aerodromo> aerodromos_de_zona(int64_t ZonaX, int64_t ZonaY);
}
