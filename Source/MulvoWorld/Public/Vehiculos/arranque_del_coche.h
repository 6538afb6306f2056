#pragma once
// The written start-up procedure of every vehicle kind, the automatic start-up
// that works through it, and the driving aids of the simple driving mode (gear
// choice and the clutch of a manual box).
#include "Vehiculos/motor_del_coche.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	inline constexpr int32_t SinCota = std::numeric_limits<int32_t>::max();
	inline constexpr int32_t SinSuelo = std::numeric_limits<int32_t>::min();

	// A dashboard check of a step: the instrument's value must lie in [Minimo, Maximo].
	struct ComprobacionDeArranque
	{
		std::string_view Instrumento; // empty: no check
		int32_t Minimo = SinSuelo;
		int32_t Maximo = SinCota;
		std::string_view Explicacion;
	};

	struct PasoDeArranque
	{
		std::string_view Indicacion;
		std::string_view Mando;       // "llave", "arranque", "embrague", "gas", "freno", "freno_mano", "marcha"; empty: wait
		int32_t ValorObjetivo = 0;    // thousandths; for "marcha" the gear
		int32_t DuracionMs = 0;
		ComprobacionDeArranque Comprobaciones[2];
		bool Gradual = false;
	};

	// The procedure of that vehicle: the electric one with a traction battery, else by
	// engine kind (petrol for every kind without a table of its own).
	std::span<const PasoDeArranque> pasos_de_arranque(const MecanicaDelCoche& Mecanica);

	// The three keys the player drives with: gas and brake 0 to 1, steering -1 (left) to 1.
	struct TeclasDelCoche
	{
		double Gas = 0.0, Freno = 0.0, Giro = 0.0;
	};

	// The driving aids' state of the player's vehicle.
	struct MandosDelCoche
	{
		bool CambioManual = false;  // the player works clutch, gears and key himself
		bool CambioEnCurso = false;
		int32_t MarchaPedida = 0;
		bool MarchaAtras = false;   // the driver wants to go backwards
		double RelojDeMarchaAtras = 0.0; // s the down arrow has been held at a standstill
		bool ArranqueActivo = false;
		bool ArranqueFallido = false; // a start failed and the gas key has not been let go since
		uint64_t PasoActual = 0;
		double TiempoDelPaso = 0.0; // s
		double ValorInicial = 0.0;
		std::string_view Mensaje;

		// The keys become the inputs of one step (0.01 s or less): steering within the grip,
		// pedals, and with the automatic box the gears, reversing and the start by the up arrow.
		void Conducir(const TeclasDelCoche& Teclas, const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt);
		// One frame of the automatic start-up.
		void AvanzarArranque(const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt);
		void ArranqueAutomatico(const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt) { AvanzarArranque(Mecanica, Entradas, Dt); }
		// The manual box in the simple mode: gear changes, pedals and clutch from the wish.
		void LlevarCambioManual(double GasDeseado, double FrenoDeseado, const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt);
		// The same box as the car's automatic gearbox: clutch and gears go by themselves.
		void CambioAutomatico(double Gas, double Freno, const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt)
		{
			LlevarCambioManual(Gas, Freno, Mecanica, Entradas, Dt);
		}
		// True when it starts a gear change (CambioEnCurso set, MarchaPedida chosen).
		bool DecidirCambio(double GasDeseado, const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas);
	};

	// Starts the automatic start-up at its first step; nothing with the engine running or for a
	// vehicle whose procedure has no starter step (the bicycle).
	void empezar_arranque(MandosDelCoche& Mandos, const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas);
	// The first step from Desde on that is not yet done (the table's length when all are): its
	// control at its target and both its checks holding.
	size_t avance_del_arranque(std::span<const PasoDeArranque> Tabla, size_t Desde, const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas);
	// The clutch, gas or brake of the inputs for those control names; 0 for any other.
	double valor_del_mando(const EntradasDelCoche& Entradas, std::string_view Mando);
	// The check's instrument lies within its bounds (a check without instrument always holds).
	bool comprobacion_cumplida(const ComprobacionDeArranque& Comprobacion, const MecanicaDelCoche& Mecanica, const EntradasDelCoche& Entradas);

	// The clutch while in gear: carried by the wheels, opened before a stall, slipped to move off.
	void dosificar_embrague(double GasDeseado, const MecanicaDelCoche& Mecanica, EntradasDelCoche& Entradas, double Dt);
	// Engine rpm per m/s of that gear: 0 in neutral, reverse reads slot 0, above 5 slot 5.
	double desarrollo_de_marcha(const MecanicaDelCoche& Mecanica, int32_t Marcha);
}
