#pragma once
// The infrastructure of a built train line: its number and name, the direction
// of its kilometre points, speed sections and boards, and the places along it.
#include "Ferrocarril/disposicion_de_via.h"
#include "Ferrocarril/eje_ferroviario.h"
#include "Ferrocarril/linea_de_transporte.h"
#include "Terreno/municipio.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mulvo::escena
{
	// n with leading zeros up to three digits: 7 is "007", 1234 stays whole.
	std::string numero_de_tres_cifras(int32_t N);
	// The same, as the kilometre-point labels of the line equipment call it.
	std::string tres_cifras(int32_t N);
}

namespace mulvo::escena::ferrovia
{
	struct TramoDeVelocidad
	{
		double Desde = 0.0, Hasta = 0.0; // m
		int32_t Velocidad = 0;           // km/h
		friend bool operator==(const TramoDeVelocidad&, const TramoDeVelocidad&) = default;
	};

	struct CartelDeVelocidad
	{
		double S = 0.0;
		uint8_t Sentido = 1; // 1 towards increasing chainage
		uint8_t Clase = 2;   // 2 where the new speed applies, 1 the announcement ahead of a reduction, 0 the 160 before it
		int32_t Velocidad = 0;
		friend bool operator==(const CartelDeVelocidad&, const CartelDeVelocidad&) = default;
	};

	struct InfraestructuraDeLinea
	{
		int32_t Numero = 0;
		std::string Nombre;
		bool Invertido = false; // the kilometre points run from the last axis point back
		double Desfase = 0.0;   // m added to every kilometre point
		std::vector<TramoDeVelocidad> TramosDeVelocidad;
		std::vector<CartelDeVelocidad> Carteles;
		std::vector<PuntoDeLinea> Puntos;

		// Kilometre point (m) of chainage s on an axis of length L.
		double PuntoKilometrico(double S, double L) const { return (Invertido ? L - S : S) + Desfase; }

		friend bool operator==(const InfraestructuraDeLinea&, const InfraestructuraDeLinea&) = default;
	};

	// A line's class: 0 conventional Iberian-gauge line (1668 mm), 1 high-speed standard-gauge line (1435 mm),
	// 2 narrow-gauge line (1000 mm).
	enum ClaseDeLinea : uint8_t
	{
	};

	// Line state (1 marked high-speed, 2 narrow gauge) to class; any other state is class 0.
	ClaseDeLinea clase_de_linea(uint8_t Estado);
	// The year from which a line of that class has its catenary (9999 never); Ano is the opening year.
	int32_t ano_de_electrificacion(uint64_t Id, uint8_t Clase, int32_t Ano);
	// The top speed of a class, km/h.
	int32_t velocidad_de_clase(uint8_t Clase);
	int32_t numero_de_linea(uint8_t Clase, double Dx, double Dy, bool Grande, uint64_t Semilla);
	std::string nombre_de_linea(int32_t Numero, const std::string& Primero, const std::string& Segundo);
	// Permitted speed along an axis, sections shorter than MasCorto m merged away.
	std::vector<TramoDeVelocidad> tramos_de_velocidad(const EjeFerroviario& Eje, int32_t Maxima, int32_t Ancho, double MasCorto);
	// Aviso160: a reduction from above 160 to below it also gets a 160 board ahead of its warning.
	std::vector<CartelDeVelocidad> carteles_de_velocidad(const std::vector<TramoDeVelocidad>& Tramos, double L, bool Aviso160);
	// Passing loops and crossover posts of a high-speed line between its stops.
	std::vector<PuestoDeLinea> puestos_de_la_linea(std::vector<double> Paradas, double L);
	inline std::vector<PuestoDeLinea> puestos_intermedios(std::vector<double> Paradas, double L) { return puestos_de_la_linea(std::move(Paradas), L); }
	const Municipio* municipio_por_nombre(const std::vector<Municipio>& Municipios, const std::string& Nombre);

	// The records of every train line with a usable axis; Estado gives a line's state.
	std::map<uint64_t, InfraestructuraDeLinea> construir_infraestructuras(const std::vector<LineaDeTransporte>& Lineas,
		const std::map<uint64_t, EjeFerroviario>& Ejes, const std::map<uint64_t, DisposicionDeVia>& Disposiciones,
		const std::function<uint8_t(const LineaDeTransporte&)>& Estado, const std::vector<Municipio>& Municipios);
}
