#pragma once
// The description every animated body is built from: rigid parts, each a mesh
// hung on a pivot, plus a few scalars and the asset names under which a real
// model may replace it. The body actor turns a description into components;
// the builders here (people) and in vehicles.h (road vehicles) fill it.
//
// Body frame: x forward, y to the right, z up, z 0 the ground; centimetres.
#include "Geo/malla_geo.h"
#include "Geo/rotulos.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct MedidasDeCarroceria;

	// Pivot kinds the builders use: how the actor animates a part.
	enum : uint8_t
	{
		PivoteFijo = 0,           // torso, vehicle body
		PivotePiernaIzquierda = 1, // leg on the -y side
		PivotePiernaDerecha = 2,   // leg on the +y side
		PivoteBrazoIzquierdo = 3,  // arm on the -y side
		PivoteBrazoDerecho = 4,    // arm on the +y side
		PivoteCabeza = 10,
		PivoteRueda = 11,
	};

	struct ParteDeCuerpo
	{
		geo::MallaGeo Geometria; // in the part's own frame, origin at the pivot
		uint8_t Pivote = PivoteFijo;
		geo::Vector3f Posicion;  // the pivot in the body frame
		// When it has triangles, what the part shows from DistanciaLejana (cm) of the camera on: a
		// coarser Geometria whose corners are all Geometria's own, so it stays within its bounds.
		geo::MallaGeo GeometriaLejana;
		float DistanciaLejana = 0;
	};

	struct DescripcionDeCuerpo
	{
		std::vector<ParteDeCuerpo> Partes; // in the order the actor creates their components
		float Tamano = 0;                  // a person's height, a vehicle's overall height
		float RadioDeRueda = 0;            // 0 for people; above 0 the actor adds vehicle lamps
		std::string_view NombreDelModelo;  // real asset tried first; static text, empty for people
		std::string_view NombreAlternativo;
		geo::ColorLineal Pintura = geo::Blanco; // tint of a real model's "Pintura" slot
		geo::ColorLineal Franja = geo::Blanco;  // tint of its "Franja" slot
		std::vector<RotuloDeTexto> Rotulos;     // lettering the body carries (a train's boards)
		float LargoDeTren = 0;                  // a train body: its whole length, cm
		int32_t CochesDeTren = 0;               // and its number of cars

		// The second model name and the stripe tint as the body actor reads them.
		std::string_view ModeloRealAlternativo() const { return NombreAlternativo; }
		const geo::ColorLineal& ColorDeFranja() const { return Franja; }

		// One wheel part turning about (x, y, radius): a 16-sided near-black tyre across y, Ancho
		// wide, with a flat grey hub on each face.
		void AnadirRueda(float X, float Y, float Radio, float Ancho);
		// A car-shaped body of those measures (Vehiculos/malla_de_coche.h): body, windows, roof, bumpers and
		// lamps as one fixed part, then four wheels; sets the size and wheel radius.
		void CarroceriaDeTurismo(const MedidasDeCarroceria& M, const geo::ColorLineal& Pintura);
		// The accessories mounted on a car body (ids of the car accessory table: 1 roof rack, 3 tow
		// hitch; others add nothing), as one more fixed part when they add any geometry.
		void PonerAccesorios(const std::vector<uint32_t>& Ids);
	};

	// sRGB bytes of a colour table row.
	using ColorDeTabla = std::array<uint8_t, 3>;

	extern const std::array<ColorDeTabla, 6> colores_de_piel;
	extern const std::array<ColorDeTabla, 8> colores_de_camisa;
	extern const std::array<ColorDeTabla, 4> colores_de_pantalon;
	extern const std::array<ColorDeTabla, 5> colores_de_pelo;

	geo::ColorLineal color_de_tabla(const ColorDeTabla& C);

	// First names, shared by villagers, families and team line-ups; no accents.
	extern const std::array<std::string_view, 12> nombres_de_mujer_adulta;
	extern const std::array<std::string_view, 8> nombres_de_mujer_joven;
	extern const std::array<std::string_view, 16> nombres_de_mujer;
	extern const std::array<std::string_view, 12> nombres_de_hombre_adulto;
	extern const std::array<std::string_view, 8> nombres_de_hombre_joven;
	extern const std::array<std::string_view, 16> nombres_de_hombre;

	// The procedural person of a seed: legs, torso, head, arms, facing +x. Its head and arms have
	// far versions with rounder masses of fewer triangles, from this distance (cm) on, where a
	// pixel is some two centimetres wide and the corners they lose lie under half of one.
	inline constexpr float DistanciaDeCuerpoLejano = 1500.f;
	DescripcionDeCuerpo cuerpo_de_persona(uint64_t Semilla);

	// A draw of the builders' generator modulo N; N of 0 or less gives 0 and leaves the state.
	int32_t siguiente_entero(uint64_t& Estado, int32_t N);

	// 2 for a listed woman's name, 1 for a man's, 0 otherwise; exact bytes, case matters.
	uint8_t sexo_del_nombre(std::string_view Nombre);
}
