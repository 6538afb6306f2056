#pragma once
// The save lines of the flight school's logbook, the train-driver school and the
// skydiving logbook, and the records of the first and last (the driver's record
// belongs to the railway).
#include "Ferrocarril/escuela_de_maquinistas.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct AsientoDeVuelo
	{
		int32_t Dia = 0;
		std::string Aeronave;
		std::string Salida;
		std::string Llegada;
		int32_t Minutos = 0;
		uint8_t Papel = 0; // 0 with an instructor, 1 without a licence, 2 with one
		int32_t Tomas = 0;
		double DistanciaKm = 0.0;
		int32_t TomasFuera = 0;
		int32_t Leccion = 0;

		friend bool operator==(const AsientoDeVuelo&, const AsientoDeVuelo&) = default;
	};

	struct EstadoDeVuelo
	{
		std::vector<AsientoDeVuelo> Asientos; // oldest first
		uint32_t MateriasAprobadas = 0;
		uint32_t LeccionesHechas = 0;
		uint8_t Licencias = 0;
		int32_t CursoMatriculado = -1;

		// The logbook's words as the flight record and the enrolment write them.
		uint32_t Materias() const { return MateriasAprobadas; }
		uint32_t& Lecciones() { return LeccionesHechas; }
		int32_t& CursoDeLicencia() { return CursoMatriculado; }

		// A "vuelo.estado" or "vuelo.asiento" save line (key exact); true when taken.
		bool LeerLinea(std::string_view Clave, std::string_view Valor);

		friend bool operator==(const EstadoDeVuelo&, const EstadoDeVuelo&) = default;
	};

	struct LibroDeSaltos
	{
		int32_t Saltos = 0;
		int32_t SaltosEnTandem = 0;
		int32_t NivelAff = 0;        // 0..7
		int32_t MejorDistancia = -1; // m; -1 while there is none

		int32_t saltos() const { return Saltos; }
		int32_t saltos_tandem() const { return SaltosEnTandem; }
		int32_t nivel_aff() const { return NivelAff; }
		int32_t mejor_distancia() const { return MejorDistancia; }

		friend bool operator==(const LibroDeSaltos&, const LibroDeSaltos&) = default;
	};

	// Every "," ends a field; empty fields stay ("" gives one empty field).
	std::vector<std::string> partir_por_comas(std::string_view Texto);
	std::string texto_sin_signo(uint32_t Valor);

	// Whole lines, each ending in a line feed.
	std::string lineas_de_vuelo(const EstadoDeVuelo& Vuelo);
	std::string lineas_de_maquinista(const ferrovia::EstadoDeMaquinista& Maquinista);
	std::string linea_de_saltos(const LibroDeSaltos& Libro);
	bool leer_linea_de_saltos(LibroDeSaltos& Libro, std::string_view Clave, std::string_view Valor);
}
