#pragma once
// The seeded course of one game: how the player starts (start kind and seed),
// the start date, the starting money, the home and its fixtures, the household,
// the phone book and the first-day guide. Everything follows from the start
// kind, the seed, the household size and the scene's start places.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct ModeloDeEscena;

	struct MiembroDeLaFamilia
	{
		uint8_t Parentesco = 0; // 0 madre, 1 padre, 2 hermana, 3 hermano, 4 abuela, 5 abuelo
		std::string_view Nombre;
		int32_t Edad = 0;
		int64_t X = 0, Y = 0; // where the member stands in the house frame, mm
	};

	struct EntradaDeAgenda
	{
		std::string_view Nombre;
		uint8_t Tipo = 0; // 0 the home line or a household member, 1 a public service, 2 a neighbour
		int32_t Prefijo = 0;
		int32_t Numero = 0;
		std::string_view Respuesta;
	};

	struct Agenda
	{
		std::array<EntradaDeAgenda, 12> Entradas{};
		uint64_t Cuantas = 0;
	};

	struct PasoDeGuia
	{
		std::string_view Titulo;
		std::string_view Pista;
		uint8_t Clase = 0; // 0 go to the point, 1 use the thing there, 2 make a call, 3 talk to the household
		int64_t X = 0, Y = 0, Z = 0;
		int64_t Distancia = 0; // plane distance in mm from the home place
		uint8_t Id = 0;        // 1-8; bit Id - 1 of the player's done mask marks it done
	};

	struct Curso
	{
		uint8_t Modo = 0;
		uint64_t Semilla = 0;
		// The start date: day 0 of the calendar, 27 July 1996 (fecha_de_dia(0)).
		int32_t AnoInicial = 1996;
		int32_t MesInicial = 7; // 1-12
		int32_t DiaInicial = 27; // 1-31
		int32_t Dinero = 0;
		// The house description the house builder takes as it is.
		int64_t X = 0, Y = 0, Z = 0;
		int64_t Largo = 8000, Ancho = 6000, Alto = 2800, Muro = 250, Puerta = 1600;
		int32_t Rumbo = 0; // hundredths of a degree, 0-35999
		uint8_t TieneCasa = 1;
		uint8_t TieneFijo = 0;
		int64_t PosTelefono[2] = {-2500, 1800};
		int64_t PosBuzon[2] = {6500, -1500};
		int64_t PosPozo[2] = {-3000, -9000};
		int64_t PosLena[2] = {9000, 7000};
		std::vector<MiembroDeLaFamilia> Familia;
		mulvo::escena::Agenda Agenda;
		std::vector<PasoDeGuia> Guia;

		Curso() = default;
		// Escena may be null (no start places: the home at the origin, no road or lookout).
		Curso(const ModeloDeEscena* Escena, uint8_t Modo, uint64_t Semilla, int32_t Familia);

		// A point of the house frame (mm) in the world.
		void EnElMundo(int64_t A, int64_t B, int64_t& OutX, int64_t& OutY) const;
	};

	// Sine of an angle in hundredths of a degree, in thousandths.
	int32_t seno_en_milesimas(int32_t Angulo);
	// Heading of a plane vector in hundredths of a degree, 0-35999 (0 for the zero vector).
	int32_t rumbo_en_centesimas(int64_t Dx, int64_t Dy);
	std::vector<MiembroDeLaFamilia> familia_del_curso(uint64_t Semilla, int32_t Cuantos);
	mulvo::escena::Agenda agenda_del_curso(uint64_t Semilla, const std::vector<MiembroDeLaFamilia>& Familia, bool TieneFijo);
	std::vector<PasoDeGuia> guia_del_primer_dia(const ModeloDeEscena* Escena, const Curso& C);

	struct FechaCivil;
	// Today's civil date: the course's start date plus Dia days.
	FechaCivil fecha_de_hoy(const Curso& C, int32_t Dia);
}
