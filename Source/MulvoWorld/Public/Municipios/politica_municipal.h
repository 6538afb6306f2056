#pragma once
// The council of a town: four parties elected every four years, the programme
// the governing party sets, proposals, budgets, questions of confidence and
// motions of censure, and the player's career in it.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct ProgramaDeGobierno
	{
		double Suelo = 1.0;                 // how much land the plan releases
		double Revisiones = 1.0;            // how readily the plan is revised
		uint8_t ProtegerHuerta = 0;
		double InversionEnServicios = 1.0;
		double FrecuenciaDeCoches = 0.25;   // coach-service level, for the other users of the state
		uint8_t ViviendaProtegida = 0;
		double Impuestos = 1.0;

		bool operator==(const ProgramaDeGobierno&) const = default;
	};

	struct ResultadoElectoral
	{
		int32_t Paso = 0;
		std::array<double, 4> Votos{};      // vote shares
		std::array<int32_t, 4> Concejales{};
		uint8_t Ganador = 0;

		bool operator==(const ResultadoElectoral&) const = default;
	};

	struct Propuesta
	{
		uint8_t Tipo = 0;
		int32_t Paso = 0;
		int32_t Apoyo = 0;
		uint8_t Iniciativa = 0;   // the player's citizens' initiative

		bool operator==(const Propuesta&) const = default;
	};

	struct AcuerdoDelPleno
	{
		int32_t Paso = 0;
		uint8_t Tipo = 0;

		bool operator==(const AcuerdoDelPleno&) const = default;
	};

	struct IniciativaDelJugador
	{
		int32_t Paso = 0;
		uint8_t Tipo = 0;
		uint8_t Aprobada = 0;

		bool operator==(const IniciativaDelJugador&) const = default;
	};

	struct VotacionDePresupuesto
	{
		int32_t Paso = 0;
		int32_t Si = 0, No = 0;
		uint8_t Aprobado = 0;

		bool operator==(const VotacionDePresupuesto&) const = default;
	};

	struct MocionDeCensura
	{
		int32_t Paso = 0;
		int32_t Candidato = 0;
		int32_t Si = 0, No = 0;
		uint8_t Prospera = 0;
		uint8_t DelJugador = 0;
		uint8_t TrasCuestion = 0;

		bool operator==(const MocionDeCensura&) const = default;
	};

	struct CuestionDeConfianza
	{
		int32_t Paso = 0;
		uint8_t Superada = 0;

		bool operator==(const CuestionDeConfianza&) const = default;
	};

	// What the monthly step tells the council about the town.
	struct DatosElectorales
	{
		double Poblacion = 0;
		uint8_t Rural = 0;
		uint8_t Industrial = 0;
		uint8_t Costera = 0;
		double CoyunturaMedia = 0;   // average economic cycle since the last election
		double Crecimiento = 0;      // population ratio since the last election, minus 1
	};

	// The records of motions and questions share their names with the methods
	// that hold them, so the record types are named qualified inside.
	struct PoliticaMunicipal
	{
		uint8_t Gobierno = 2;
		std::array<int32_t, 4> Concejales{};
		ProgramaDeGobierno Programa;
		int32_t ProximasElecciones = 34;   // May 1999
		std::vector<ResultadoElectoral> Elecciones;
		std::vector<Propuesta> Propuestas;
		std::vector<AcuerdoDelPleno> Aprobadas;
		std::vector<AcuerdoDelPleno> Rechazadas;
		std::array<double, 4> VotosDelJugador{};
		std::vector<IniciativaDelJugador> Iniciativas;
		int32_t PartidoDelJugador = -1;
		int32_t Meritos = 0;
		int32_t PuestoEnLaLista = 0;
		uint8_t Concejal = 0;
		uint8_t Alcalde = 0;
		int32_t UltimoDecreto = -100;
		std::vector<VotacionDePresupuesto> Presupuestos;
		uint8_t PresupuestoProrrogado = 0;
		int32_t VotoDelJugador = 0;
		uint8_t PorUnPacto = 0;
		std::vector<escena::MocionDeCensura> Mociones;
		int32_t UltimaMocion = -1;
		uint8_t MocionPedida = 0;
		int32_t MocionFallida = -1;
		std::vector<escena::CuestionDeConfianza> Cuestiones;

		// a: the town key xor the world seed; c: the month step.
		void AvanzarMes(const DatosElectorales& D, uint64_t A, int32_t C);
		bool VotarPresupuesto(double RatioDeDeuda, uint64_t A, int32_t C);
		bool CuestionDeConfianza(double Presion, uint64_t A, int32_t C);
		bool MocionDeCensura(double Presion, uint64_t A, int32_t C);
		int32_t VotosDeLaMocion(uint8_t Candidato, double Presion, uint64_t A, int32_t C) const;
		void CambiarGobierno(uint8_t Partido, uint8_t Alcalde);

		int32_t TotalDeConcejales() const;

		bool operator==(const PoliticaMunicipal&) const = default;
	};

	void celebrar_elecciones(ResultadoElectoral& R, const DatosElectorales& D, const PoliticaMunicipal& P, uint64_t A, int32_t C);
	void repartir_concejales(std::array<int32_t, 4>& Escanos, const std::array<double, 4>& Votos, int32_t Puestos);
	// Seats of a council for a population (always odd).
	int32_t concejales_del_pleno(double Poblacion);
	ProgramaDeGobierno programa_de_gobierno(uint8_t Partido);
	void aplicar_propuesta(uint8_t Tipo, ProgramaDeGobierno& Programa);
	int32_t firmas_necesarias(double Poblacion);
	// How far apart two parties stand over the five proposal kinds.
	double distancia_entre_partidos(uint8_t A, uint8_t B);
	// Close enough to govern together after an election.
	bool partidos_afines(uint8_t A, uint8_t B);
}
