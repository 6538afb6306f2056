#pragma once
// Dated technologies and their market. Whether and when a technology reaches
// the shops is simulated for each game, month by month, from its data, the
// course's seed and what the player has supported; the scene model asks the
// year it arrives and whether it is on sale by a day.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct Tecnologia
	{
		uint64_t id = 0;
		std::string_view nombre;
		int32_t ano_minimo = 0;   // nothing happens before this year
		int32_t ano_objetivo = 0; // the year it arrives in an average game
		int32_t mercado = 0;      // potential market, units
		uint8_t crecimiento = 4;  // growth of demand: 0 +3 %, 1 +1.5 %, 2 +2 %, 3 +1 % a year, 4 flat
		double atractivo = 0.0;
		double coste = 0.0;
		uint64_t requisito = 0;   // must be on sale first; 0 none
		std::string_view antecedente;

		// The year the market calibration aims at.
		int32_t AnoNominal() const { return ano_objetivo; }
	};

	// One decision of the player, recorded as it is taken: the game day, the minute of that day
	// (`Tipo`, the word the day seeds fold in above the value byte), what was decided (`Valor`:
	// 1 a car bought, 3 a flat reserved, 5 a shift worked, 7 the player supported the technology
	// `Id` from `Dia` on) and its datum (`Id`: the catalogue row, the flat, the minutes worked, the
	// technology).
	struct DecisionDelCurso
	{
		int32_t Dia = 0;
		uint32_t Tipo = 0;
		uint8_t Valor = 0;
		uint64_t Id = 0;
		friend bool operator==(const DecisionDelCurso&, const DecisionDelCurso&) = default;
	};

	// A decision as the technology market reads it among the course's events: its day, minute, kind
	// (7: the player supports the technology `dato`) and datum.
	struct HechoDelCurso : DecisionDelCurso
	{
		int32_t dia() const { return Dia; }
		uint32_t minuto() const { return Tipo; }
		int32_t tipo() const { return Valor; }
		uint64_t dato() const { return Id; }
	};

	// The course of a game, as far as the market reads it.
	struct RegistroDelCurso
	{
		uint64_t semilla = 0;
		uint64_t segundo = 0;
		std::vector<DecisionDelCurso> Decisiones; // in day order (a later decision of the same day after the earlier)
		const std::vector<DecisionDelCurso>& hechos() const { return Decisiones; }
		friend bool operator==(const RegistroDelCurso&, const RegistroDelCurso&) = default;
	};

	// The course as the player's record keeps and saves it, and hands to the game mode.
	struct EstadoDelCurso : RegistroDelCurso
	{
	};

	// Records a decision in day order: after every decision of its day or earlier, so that the day
	// seeds take it from the day after its own whatever order the days were played in.
	void anotar_decision(RegistroDelCurso& Curso, const DecisionDelCurso& Decision);

	struct OpcionesDeMercado
	{
		double escala = 1.0;
		double impulso = 0.0;
		bool sin_curso = false; // no course noise, shocks or support
	};

	struct ResultadoDeMercado
	{
		int32_t dia_de_venta = -1;  // first game day of real sales; -1 never
		double ano_de_venta = 1e9;  // fractional year of that month
		int32_t empresas_max = 0;
		double cuota_2030 = 0.0;
		double interes_1996 = 0.0;
		int32_t salidas = 0;        // firms that gave up
		friend bool operator==(const ResultadoDeMercado&, const ResultadoDeMercado&) = default;
	};

	// The three tables in search order; null when no row has the id.
	const Tecnologia* tecnologia_por_id(uint64_t Id);
	// All rows, tables one, two and three in order.
	const std::vector<Tecnologia>& tecnologias();

	// How much a support event for `Dato` pushes technology T.
	double peso_del_apoyo(uint64_t Dato, uint64_t T);
	// A yearly noise in [-1, 1].
	double ruido_de_mercado(uint64_t A, uint64_t B, uint64_t C);
	// The market parameter with which the neutral market first sells T by the middle of its target year.
	double calibrar_tecnologia(const Tecnologia& T);
	ResultadoDeMercado simular_mercado_de_tecnologia(const Tecnologia& T, double K, const RegistroDelCurso* Curso, const OpcionesDeMercado& Opciones);
	// The same simulation under the name the calibration and the market figures use.
	inline ResultadoDeMercado simular_mercado(const Tecnologia& T, double K, const RegistroDelCurso* Curso, const OpcionesDeMercado& Opciones)
	{
		return simular_mercado_de_tecnologia(T, K, Curso, Opciones);
	}
	// The outcome in this game, remembered.
	ResultadoDeMercado mercado_de_tecnologia(const Tecnologia& T, const RegistroDelCurso& Curso, const OpcionesDeMercado& Opciones);

	// The rows of the first two tables (vehicles to services, then the three more services).
	inline constexpr size_t TecnologiasDeLasDosPrimerasTablas = 29;
	// One line per row of the first two tables: "hibrido: se vende desde 2000.4", "...: llegaria hacia 2016.5",
	// or "...: no llega: nadie la compra lo bastante para que una empresa la venda".
	std::vector<std::string> lineas_de_mercado(const RegistroDelCurso& Curso, int32_t Hoy);
	// The same line for one technology.
	std::string linea_de_mercado(const Tecnologia& T, const RegistroDelCurso& Curso, int32_t Hoy);

	// The calendar year a technology reaches the market in this game; 9999 never or unknown.
	int32_t ano_de_tecnologia(const RegistroDelCurso& Curso, uint64_t Id);
	struct ReferenciaDeTecnologia
	{
		uint64_t id = 0;
	};
	bool tecnologia_disponible(const RegistroDelCurso& Curso, const ReferenciaDeTecnologia& T, int32_t Dia);
}
