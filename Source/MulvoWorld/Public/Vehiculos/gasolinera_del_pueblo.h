#pragma once
// The home village's petrol station as pure code: the ten energies with their
// prices, which energies a motor kind may take, the price split of a sale
// (tax office, station, refinery), a sale from the tanks, the tanker's refill
// order and the station's state on a day and minute, replayed day by day from
// its opening: the villagers' seeded demand, the player's own refuellings (the
// only stored input), the reorders and the deliveries. Money in hundredths of a
// peseta (centimos), fuel in millilitres (thousandths of the energy's unit).

#include "Vehiculos/motor_del_coche.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

struct Repostaje
{
	int32_t Dia = 0, Minuto = 0, Energia = 0, Litros = 0;
	friend bool operator==(const Repostaje&, const Repostaje&) = default;
};

namespace mulvo::escena
{
	inline constexpr int32_t NumEnergias = 10;

	// What an engine reads of an energy: the fuel row.
	struct FichaDeCarburante
	{
		uint8_t Id = 0;
		std::string_view Nombre;
		uint8_t Unidad = 0;           // 0 litre, 1 kilogram, 2 kWh
		int32_t EnergiaPorUnidad = 0; // kJ per unit
	};

	// The whole row of an energy: the fuel row, then what it costs and who uses it.
	struct FichaDeEnergia : FichaDeCarburante
	{
		int64_t Precio = 0;       // centimos per unit, VAT included
		int64_t Impuesto = 0;     // excise duty, centimos per unit
		int64_t Margen = 0;       // the station's margin, centimos per unit
		std::string_view Usos;
		std::string_view Nota;
	};
	extern const std::array<FichaDeEnergia, NumEnergias> fichas_de_energia;
	// The row of that energy; row 0 past the table.
	const FichaDeEnergia& ficha_de_energia(uint8_t Energia);

	// The whole row of a motor kind: the powertrain row, then the year the kind comes to the
	// market, whether a conversion to it needs homologation, and what it is.
	struct FichaDeMotor : FichaDeMotorizacion
	{
		int32_t Desde = 1900;
		bool Homologacion = false;
		std::string_view Descripcion;
	};
	extern const std::array<FichaDeMotor, NumMotorizaciones> fichas_de_motor;
	// The row of that motor kind; row 0 past the table.
	const FichaDeMotor& ficha_de_motor(uint8_t TipoDeMotor);

	// Whether a conversion to that motor kind needs homologation (LPG and natural gas).
	bool motor_homologable(uint8_t TipoDeMotor);

	struct PermisoDeCarburante
	{
		bool Ok = false;
		std::string_view Nota; // the refusal, or the rule's note when allowed
	};
	PermisoDeCarburante permiso_de_carburante(uint8_t TipoDeMotor, bool bAgricola, uint8_t Energia, bool bHomologado);

	struct DesgloseDePrecio
	{
		int64_t Total = 0, Iva = 0, Impuesto = 0, Margen = 0, Refineria = 0;
	};
	DesgloseDePrecio desglose_de_precio(uint8_t Energia, int64_t Mililitros);

	struct VentaDeCarburante
	{
		bool Ok = false;
		std::string_view Motivo;
		int64_t Mililitros = 0;
		DesgloseDePrecio Desglose;
	};

	using PedidoDeCarburantes = std::array<int64_t, NumEnergias>;

	struct EstadoDeGasolinera
	{
		bool Abierta = false;
		std::array<int64_t, NumEnergias> Existencias{};
		std::array<int64_t, NumEnergias> Capacidades{};
		// Total sales, Hacienda (excise plus VAT), refinery, station.
		std::array<int64_t, 4> Sumas{};
		int32_t DiaDelReparto = -1; // the next delivery, -1 none ordered
		int32_t Repartos = 0;
		PedidoDeCarburantes UltimoReparto{}; // only when the delivery came on the day asked for
	};

	// A sale from the station's tanks (stocks and sums changed in place).
	VentaDeCarburante vender_carburante(EstadoDeGasolinera& Estado, uint8_t Energia, int64_t Mililitros, int64_t Centimos, uint8_t TipoDeMotor,
	                                    bool bAgricola, bool bHomologado);
	// A tanker load of 32,000 l shared out, in energy order, among the tanks below 60 %.
	PedidoDeCarburantes pedido_de_carburantes(const EstadoDeGasolinera& Estado);

	// The station on that day and minute of the day, replayed from its opening.
	EstadoDeGasolinera estado_de_la_gasolinera(int32_t Dia, double Minuto, uint64_t Semilla, const std::vector<Repostaje>& Repostajes);

	// The same replay kept between calls: the state at the start of the last day asked for, valid while
	// the seed and the refuellings of the earlier days stay; a later day goes on from it.
	class RepeticionDeLaGasolinera
	{
	public:
		EstadoDeGasolinera Estado(int32_t Dia, double Minuto, uint64_t Semilla, const std::vector<Repostaje>& Repostajes);
		void Olvidar() { bValida = false; }

	private:
		bool bValida = false;
		uint64_t Semilla = 0;
		int32_t Dia = 0;
		uint64_t Huella = 0; // of the refuellings before Dia
		EstadoDeGasolinera AlEmpezarElDia;
	};
}
