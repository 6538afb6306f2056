#pragma once
#include <utility>
// The player's life record: everything a game keeps of the player, held by value
// in the controller and written to the save file field by field. A new game
// replaces it with a default one.
#include "Edificios/consejos_y_ayudas.h"
#include "Jugador/mostrador.h"
#include "Edificios/tecnologias.h"
#include "Campo/permisos_de_finca.h"
#include "Empresas/empresa_del_jugador.h"
#include "Geo/malla_de_hoyo.h"
#include "Jugador/registro_de_bienes.h"
#include "Vehiculos/gasolinera_del_pueblo.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

struct ContratoDePiso
{
	int32_t PisoReservado = -1, PisoPerdido = -1, DiaDeReserva = 0, Pagado = 0, DiaRevisado = 0, Impagos = 0;
	bool Escriturado = false, ConHipoteca = false;
	int32_t DeudaHipotecaria = 0;
	// The mortgage instalment fixed at the deeds for the amount financed; 0 in a contract from before it was kept,
	// which pays the instalment of 70 % of the price.
	int32_t CuotaHipotecaria = 0;
	friend bool operator==(const ContratoDePiso&, const ContratoDePiso&) = default;
};

struct PiezaPedida
{
	int32_t Pieza = 0, Dia = 0;
	friend bool operator==(const PiezaPedida&, const PiezaPedida&) = default;
};
// Accessories ordered and not yet delivered the dealership takes at once (read, written and ordered).
inline constexpr int32_t MaximoDePiezasPedidas = 32;
// A plot the player agreed to buy: the deposit paid on the deal day, the rest at the notary on the
// deed day; a price of 0 marks a deed already signed and paid.
struct FincaComprada
{
	uint64_t Finca = 0;
	int32_t DiaDelTrato = 0, DiaDeEscritura = 0;
	int64_t Precio = 0;
	friend bool operator==(const FincaComprada&, const FincaComprada&) = default;
};
struct ActoEnMunicipio { int32_t Valor1 = 0; uint8_t Tipo = 0; int32_t Valor2 = 0, Valor3 = 0; };
// One tool of the tools table: state 0 not owned, 1 in the home shed, 2 carried, 3 ordered at the store;
// condition in per mille (1000 new, 0 broken); the game day of the order, -1 none.
struct HerramientaPropia
{
	uint8_t Estado = 0;
	int32_t Condicion = 0, DiaDelEncargo = -1;
	// The day it was ordered at the store, as the save lines name it; -1 when not on order.
	int32_t& DiaDeEncargo() { return DiaDelEncargo; }
	int32_t DiaDeEncargo() const { return DiaDelEncargo; }
	friend bool operator==(const HerramientaPropia&, const HerramientaPropia&) = default;
};
// A tool bought at the hardware store (its stock remembers the sales of the last two weeks).
struct CompraDeFerreteria
{
	uint8_t Herramienta = 0;
	int32_t Dia = 0, Minuto = 0;
	friend bool operator==(const CompraDeFerreteria&, const CompraDeFerreteria&) = default;
};
// A tree the player felled: its id first (the vegetation leaves it out), its place in global mm,
// then what the felling effect records of it (Tipo 0-2).
struct ArbolTalado
{
	uint64_t Clave = 0;
	int64_t X = 0, Y = 0;
	int32_t Valor = 0;
	uint8_t Tipo = 0;
	int32_t Tamano = 0;
	friend bool operator==(const ArbolTalado&, const ArbolTalado&) = default;
};
// A stop of the map route, global mm.
struct PuntoDeRuta
{
	double X = 0.0, Y = 0.0;
	friend bool operator==(const PuntoDeRuta&, const PuntoDeRuta&) = default;
};

// Where a stock kind (1 firewood, 2 water, 3 stone, 4 food, 5 earth) keeps its counter in
// VidaDelJugador::Existencias; -1 for any other kind.
constexpr int32_t indice_de_existencia(uint8_t Cosa)
{
	constexpr int32_t Indice[6] = {-1, 0, 2, 1, 3, 4};
	return Cosa >= 1 && Cosa <= 5 ? Indice[Cosa] : -1;
}
// A bundle the player left in the world, as the save keeps it: its load kind (1 to 5), how many,
// where (global mm) and its yaw in hundredths of a degree. The fields are as wide as the save line
// reads them, so a hand-written record comes back as it was written.
struct BultoGuardado
{
	int64_t Tipo = 0, Cantidad = 0;
	int64_t X = 0, Y = 0, Z = 0;
	int64_t Giro = 0;
	friend bool operator==(const BultoGuardado&, const BultoGuardado&) = default;
};
struct PesoYVolumen
{
	double Kg = 0.0, Litros = 0.0;
};
struct CosaYCantidad
{
	uint8_t Cosa = 0;
	int32_t Cantidad = 0;
	friend bool operator==(const CosaYCantidad&, const CosaYCantidad&) = default;
};
// Removes the holes that are neither dug nor have earth beside them, keeping the order of the rest.
void quitar_entradas_vacias(std::vector<Hoyo>& Hoyos);

// The player's stints on one of the weather's odd jobs (its id: day × 8 + number).
struct SituacionHecha
{
	uint32_t Id = 0;
	int32_t Hechas = 0;
	bool Terminada = false;
	friend bool operator==(const SituacionHecha&, const SituacionHecha&) = default;
};

struct VidaDelJugador
{
	uint8_t Modo = 0;
	uint64_t Semilla = 0;
	int32_t Familia = 0;
	uint32_t Hechos = 0; // bit k-1: guide step k done
	bool Movil = false;
	int32_t Dinero = 0;
	int32_t Existencias[5] = {}; // firewood, stone, water, food, earth (the HUD's order)
	bool LlaveCasa = true;
	uint32_t LlavesVecinas = 0;
	uint8_t ManoCosa = 0; // 1 firewood, 2 water, 3 stone, 4 food, 5 earth
	int32_t ManoCantidad = 0;
	int32_t EncargosDia = -1;
	uint32_t EncargosProgreso = 0;
	ContratoDePiso Piso;
	int32_t Vehiculo = -1;
	uint64_t SemillaDelVehiculo = 0;
	int32_t AnoDelVehiculo = 0, MetrosDelVehiculo = 0, CombustibleDelVehiculo = 0, DeudaDelVehiculo = 0, CuotaDelVehiculo = 0,
	        CuotasPendientes = 0, DiaDeLaCuota = 0, ImpagosDelVehiculo = 0;
	int32_t DiaDelPedido = -1000, MinutoDelPedido = 0;
	bool PedidoEnExposicion = true;
	std::vector<PiezaPedida> PiezasPedidas;
	mulvo::escena::EstadoDelCurso DatosDelCurso; // course seed, start day (segundo), life events
	bool RehacerElDia = false;
	std::vector<Repostaje> ListaDeRepostajes;
	std::vector<BultoGuardado> Bultos;
	uint8_t Cinturon[4] = {1, 2, 3, 4};
	int32_t Contenedores[4][6] = {};
	int32_t LenaEnLaEstufa = 0;
	bool EstufaEncendida = false, LuzEncendida = true;
	int32_t Casa[6] = {12500, 1, -1, -1, -1, 0};
	int32_t CargaDeBateria = -1, GlpDelVehiculo = 0, DiaDelGlp = -1, MinutoDeLaUltimaCarga = -1, EnergiaCargadaEnCasa = 0;
	int32_t BateriaDeTraccion[7] = {0, 0, 0, 10000, 0, 0, -1};
	int32_t DiaDelWallbox = -1;
	int64_t CuentasDeLaFamilia[5] = {};
	int32_t DiaDeLasCuentas = -1;
	std::unordered_set<uint64_t> Explorado = std::unordered_set<uint64_t>(8);
	int64_t PozoUnidades = 0;
	int32_t PozoDia = 0;
	int32_t TrabajoDelJugador[5] = {-1, 0, -1, 0, -1};
	HerramientaPropia Herramientas[10];
	bool AtributosSembrados = false; // the starting tools were drawn (saved as herramientas_iniciadas)
	bool& HerramientasIniciadas() { return AtributosSembrados; }
	bool HerramientasIniciadas() const { return AtributosSembrados; }
	// The row of the jobs table of the player's job, -1 without one.
	int32_t& TrabajoActual() { return TrabajoDelJugador[0]; }
	int32_t TrabajoActual() const { return TrabajoDelJugador[0]; }
	std::vector<CompraDeFerreteria> ComprasDeFerreteria;
	std::vector<ArbolTalado> Talados;
	std::vector<Hoyo> Hoyos;
	std::vector<SituacionHecha> SituacionesHechas; // one per weather job worked on, in the order begun
	// The route stops a save's lines gave; the reader hands them to the controller's route and empties this.
	std::vector<PuntoDeRuta> ParadasLeidas;
	mulvo::escena::EmpresaDelJugador Empresa; // the player's company; a new game starts without one
	mulvo::escena::ArticulosDelJugador Articulos; // the articles bought and carried, the last week's purchases
	RegistroDeBienes Registro;                   // the house, the vehicle, car parts and keys
	std::vector<FincaComprada> FincasCompradas;
	std::vector<mulvo::escena::PermisoDeSuelo> PermisosDeSuelo;
	std::vector<mulvo::escena::SuerteDeLena> SuertesDeLena;

	// Draws the starting tools from the seed, once per game: axe, shovel and hoe at home.
	void SembrarAtributos();
	// Takes one unit of a kind (1 firewood, 2 water, 3 stone, 4 food, 5 earth) from a place's
	// counters (index kind - 1): into the backpack while it fits (25 kg, 40 L), else into the
	// hands (at most 6 firewood or food, 4 stone, 2 water or earth). 0 taken, 1 the place has
	// none, 2 it fits nowhere.
	uint8_t CogerUnaUnidad(int32_t (&Lugar)[5], uint8_t Cosa);
	// Puts one unit of a load kind (1-5) into a container, from the stock or else from the hands:
	// 0 put in, 1 nothing of that kind to put, 2 it does not fit.
	uint8_t MeterEnContenedor(mulvo::escena::ContenidoDeContenedor& Contenido, uint8_t Cosa);
	// Takes one unit out of a container into the backpack, or else into the hands (empty or of that kind,
	// below their capacity): 0 taken, 1 none there, 2 it fits nowhere.
	uint8_t SacarDeContenedor(mulvo::escena::ContenidoDeContenedor& Contenido, uint8_t Cosa);

	// The hands and the backpack (Manos/mano_y_mochila.cpp). The hands hold one kind; they are empty
	// with a kind outside 1-5 or a count below 1. The hands never weigh in the backpack.
	CosaYCantidad CosaEnLaMano() const;
	void VaciarLaMano() { ManoCosa = 0, ManoCantidad = 0; }
	// The backpack's counter of a kind; 0 for other kinds.
	int32_t ExistenciasDe(uint8_t Cosa) const;
	// The counter plus what the hands hold of that kind.
	int32_t Cantidad(uint8_t Cosa) const;
	// Everything in the hands into the backpack, whatever its limits.
	void GuardarLoDeLaMano();
	// N units into the hands up to their capacity (another kind goes to the backpack first), the rest to the backpack.
	void CogerEnLaMano(uint8_t Cosa, int32_t N);
	// Fills the hands with that kind from the backpack; true when they then hold some of it.
	bool SacarALaMano(uint8_t Cosa);
	PesoYVolumen PesoYVolumenDeMochila() const;
	// How many more units of the kind fit a backpack carrying that load (25 kg, 40 L).
	static int32_t CabenEnLaMochila(PesoYVolumen Carga, uint8_t Cosa);
	// The end of a hand switch: kind 1-5 takes that kind out; 0 stores what of the hands fits.
	void GuardarYSacar(uint8_t Cosa);

	// The save readers of the sections this record carries: each takes a line whose key is its own
	// (true even when the fields are then rejected) and leaves every other line (false).
	bool LeerLineaDeArticulos(std::string_view Clave, std::string_view Valor);   // articulo, compra_local
	bool LeerLineaDeSituacion(std::string_view Clave, std::string_view Valor);   // situacion
	bool LeerLineaDeTierras(std::string_view Clave, std::string_view Valor);     // finca_comprada, permiso_suelo, suerte_lena
	bool LeerLineaDeHerramientas(std::string_view Clave, std::string_view Valor); // the tools section
	bool LeerLineaDeTierra(std::string_view Clave, std::string_view Valor);      // tierra, talado, hoyo
	bool LeerLineaDeExploracion(std::string_view Clave, std::string_view Valor); // explorado, parada
	bool LeerLineaDeEmpresa(std::string_view Clave, std::string_view Valor);     // the company section

	friend bool operator==(const VidaDelJugador&, const VidaDelJugador&) = default;
};

namespace mulvo::escena
{
	// Above 0 when one more unit of the kind fits a backpack carrying that load.
	inline int32_t cabe_en_la_mochila(PesoYVolumen Carga, uint8_t Cosa) { return VidaDelJugador::CabenEnLaMochila(Carga, Cosa); }
}
