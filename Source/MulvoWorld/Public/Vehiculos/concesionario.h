#pragma once
// The village dealership "Automoviles Mulvo" as pure code: the catalogue of the
// vehicles the player can own, the accessories, the dealership's calendar (its
// opening, the car-transporter days, the cars on show), the offers of a day, the
// purchase costs and credit terms, the delivery of an order and the number plate.
// Days count from the start of the game (day 0 a Monday); a minute is the
// minute of the day.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct RegistroDelCurso;

	struct VehiculoDeCatalogo
	{
		std::string_view Id;
		std::string_view Chasis;
		std::string_view Nombre;
		uint8_t Motor = 0;        // 0 pedals, 1 two-stroke, 2 petrol, 3 diesel, 4 electric
		uint8_t Clase = 0;        // 0 bicycle, 1 moped or scooter, 2 quad, 3 compact, 4 people carrier, 5 van,
		                          // 6 off-roader, 7 pick-up, 8 sports car, 9 tractor
		int32_t Plazas = 0;
		int32_t Marchas = 0;      // forward gears of a manual box; 0 nothing to shift
		int32_t Precio = 0;       // new, pesetas
		int32_t Masa = 0;         // kg without driver
		int32_t Potencia = 0;     // W
		int32_t VelocidadMaxima = 0; // mm/s
		int32_t Deposito = 0;     // ml; 0 no tank
		int32_t Consumo = 0;      // ml per MJ of engine output
		int32_t Bateria = 0;      // traction battery, Wh; 0 none
		int32_t CifraDeBateria = 0;
		uint8_t TipoDeTraccion = 0; // motor-kind row of the battery rows: 5 electric, 6 hybrid, 7 plug-in, 8 lithium
		uint8_t Quimica = 0;

		// The motor-kind row: the battery rows' own, else 2 two-stroke, 1 diesel, 0 petrol.
		uint8_t TipoDeMotor() const;
		// The longest credit term in months: 0 for pedals, 36 for two wheels and the quad, else 60.
		int32_t PlazoMaximo() const;
	};

	inline constexpr int32_t NumVehiculosDeCatalogo = 15;
	// The model table the dealership sells from and the panels read (each row's name and new price).
	struct TablaDeModelosDeVehiculo : std::array<VehiculoDeCatalogo, NumVehiculosDeCatalogo>
	{
	};
	extern const TablaDeModelosDeVehiculo VehiculosDelConcesionario;
	// The row, or null outside the table.
	const VehiculoDeCatalogo* vehiculo_de_catalogo(int64_t Fila);

	struct AccesorioDelCoche
	{
		std::string_view Nombre;
		int32_t Id = 0;
		int32_t Precio = 0;
	};
	extern const std::array<AccesorioDelCoche, 4> accesorios_del_coche;

	inline constexpr int32_t NumOfertasDeCoches = 19;     // 15 new, then the four used of the week
	inline constexpr int32_t LineasDelConcesionario = 23; // the offers, then the accessories
	inline constexpr std::array<int32_t, 5> plazos_de_la_financiera = {12, 24, 36, 48, 60};
	extern const std::array<std::string_view, 5> nombres_de_estado_del_pedido;

	struct OfertaDeCoche
	{
		uint64_t Fila = 0;
		uint8_t Nuevo = 1;
		int32_t Ano = 1996;
		int32_t Metros = 0;
		int32_t Precio = 0;   // after any promotion
		uint64_t Semilla = 0; // the vehicle's own: paint and plate
		int32_t Descuento = 0; // percent, 0 off promotion
		uint8_t EnVenta = 1;   // 0 while no company makes it

		// Taxes, agency and plates, pesetas.
		int32_t GastosDeCompra() const;
	};

	struct CondicionesDeCredito
	{
		int32_t Entrada = 0;    // paid at purchase: down payment, costs and commission
		int32_t Financiado = 0;
		int32_t Cuota = 0;
		int32_t Meses = 0;
		int32_t Total = 0;
	};

	struct PedidoDeVehiculo
	{
		uint64_t Fila = 0;
		uint8_t DeExposicion = 0; // the offer was on show when bought
		int32_t Dia = 0;
		int32_t Minuto = 0;
	};

	struct EntregaDeVehiculo
	{
		int32_t Llegada = -1; // at the dealership; -1 in stock
		int32_t DiaDeEntrega = 0;
		int32_t MinutoDeEntrega = 660;
		uint8_t EnFurgoneta = 0; // bicycles and mopeds come in the van
	};

	struct CargaDelPortacoches
	{
		std::vector<uint64_t> Ofertas;
		bool ConElDelJugador = false; // the player's ordered vehicle comes too
	};

	int32_t dia_de_apertura_del_concesionario();
	bool concesionario_abierto(int32_t Dia, double Minuto);
	// The opening day and, after it, Mondays and Thursdays.
	bool dia_de_portacoches(int32_t Dia);
	CargaDelPortacoches carga_del_portacoches(int32_t Dia, const PedidoDeVehiculo* Pedido);
	std::vector<uint64_t> coches_en_exposicion(int32_t Dia, double Minuto);
	int32_t coches_descargados(int32_t Dia, double Minuto, int32_t Cargados);
	// Seed: the course seed (or the world's when none) XOR 0xC0C4E.
	std::vector<OfertaDeCoche> ofertas_de_coches(uint64_t Semilla, int32_t Dia, const RegistroDelCurso* Curso);
	CondicionesDeCredito condiciones_de_credito(const OfertaDeCoche& Oferta, int32_t Meses);
	EntregaDeVehiculo entrega_del_vehiculo(const PedidoDeVehiculo& Pedido);
	// 0 at the factory, 1 on the transporter, 2 being prepared, 3 on its way home, 4 handed over.
	uint8_t estado_del_pedido(const PedidoDeVehiculo& Pedido, int32_t Dia, double Minuto);
	// The day an accessory ordered that day reaches the dealership: off a weekend, then the next working day.
	int32_t dia_de_llegada_de_la_pieza(int32_t DiaDelPedido);
	// "M-1234-BX": the province code, four digits, the year's letter and a drawn one.
	std::string matricula(int32_t Ano, uint64_t Semilla, std::string_view Provincia);
}
