#pragma once
// Motorway service areas: the record of one area with its local frame, what
// the area holds in a given year, and the fuel and charging brands. Every
// consumer (meshes, cell loading, traffic, teleport) calls these same pure
// functions, so an area looks the same wherever it is asked about.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct FichaDeRotulo;

	// Local frame: x along Avance from the reference point, y across along
	// Costado measured from the road axis (y = SemiAncho is the platform edge).
	struct AreaDeServicio
	{
		uint64_t Clave = 0; // identity and seed of the area
		uint64_t Eje = 0; // Clave of its axis
		uint64_t IndiceDeEje = 0;
		int32_t Lado = 1; // +1 or -1
		double Fraccion = 0.0;
		double PuntoKilometrico = 0.0; // metres
		double X = 0.0; // reference point on the axis, mm from the origin
		double Y = 0.0;
		double AvanceX = 1.0;
		double AvanceY = 0.0;
		double CostadoX = 0.0;
		double CostadoY = 1.0;
		double SemiAncho = 0.0;
		double CarrilExterior = 0.0; // centre of this carriageway's outer lane
		double Z = 0.0;
		double Pendiente = 0.0; // height per mm along Avance
		uint8_t Pareada = 0; // the other side's area stands at the same kilometre

		// The frame as the street dressing reads it: across towards the area, and the slope along.
		double NormalX() const { return CostadoX; }
		double NormalY() const { return CostadoY; }
		double PendienteLongitudinal() const { return Pendiente; }

		friend bool operator==(const AreaDeServicio&, const AreaDeServicio&) = default;
	};

	struct PlazaDeArea
	{
		double X = 0.0;
		double Y = 0.0;
		double Rumbo = 0.0; // local heading, radians
	};

	struct ParadaDeSurtidor
	{
		double X = 0.0;
		double Y = 0.0;
		double Z = 0.0;
	};

	struct DisposicionDeArea
	{
		int32_t Islas = 0;
		double XDeSurtidores = 0.0;
		std::vector<double> LateralesDeIslas;
		std::vector<ParadaDeSurtidor> ParadasDeSurtidor; // two per island
		bool EdificioAntiguo = false;
		double XDeTienda = 0.0;
		double MedioLargoDeTienda = 0.0;
		double FrenteDeTienda = 0.0;
		double FondoDeTienda = 0.0;
		double XDelLavado = 0.0;
		int32_t BoxesDeLavado = 0;
		std::vector<PlazaDeArea> PuestosDeRecarga;
		std::vector<PlazaDeArea> PlazasDeCoche;
		uint32_t PlazasDePersonal = 0; // the last car bays, kept for the staff
		std::vector<PlazaDeArea> PlazasDeCamion;
		double LateralSalidaCamiones = 0.0;

		// The platform's markings read the islands' along position and the car and charging bays so.
		double PosicionDeIslas() const { return XDeSurtidores; }
		const std::vector<PlazaDeArea>& PlazasDeTurismo() const { return PlazasDeCoche; }
		const std::vector<PlazaDeArea>& PlazasDeRecarga() const { return PuestosDeRecarga; }
	};

	struct MarcaDeCarburante
	{
		std::string_view Nombre;
		uint8_t Estilo = 0;
		uint8_t Color = 0;
		int32_t Desde = 0;
		int32_t Hasta = 0;
		uint8_t Tipo = 0; // 0 fuel, 1 electric charging
	};

	DisposicionDeArea disposicion_del_area_de_servicio(const AreaDeServicio& Area, int32_t Anio);

	// The layout as the area's daily traffic plans over it.
	struct DisposicionDelArea : DisposicionDeArea
	{
	};
	void disposicion_del_area_de_servicio(DisposicionDelArea& Salida, const AreaDeServicio& Area, int32_t Anio);

	// The Seed-th pick among the rows of that kind sold in that year (row 0 when none).
	const MarcaDeCarburante& marca_de_carburante(uint64_t Semilla, int32_t Anio, uint8_t Tipo, uint64_t Sal);

	// The brand an area sells in a year: fixed from 1992 to 2007, redrawn for
	// one area in five from 2008.
	const MarcaDeCarburante& marca_de_carburante_del_area(const AreaDeServicio& Area, int32_t Anio);
	// The charging brand of an area (drawn as in 2020 before charging exists).
	const MarcaDeCarburante& marca_de_recarga_del_area(const AreaDeServicio& Area, int32_t Anio);

	// The sign of a brand for pumps, totems and chargers: kind 5 ("empresa"),
	// the era of its design by year, the brand's style and colour code, its
	// name and the given second line.
	FichaDeRotulo rotulo_de_marca(const MarcaDeCarburante& Marca, int32_t Anio, std::string_view Texto);

	// The brand table, in its fixed order.
	const std::vector<MarcaDeCarburante>& marcas_de_carburante();

	// The brand a petrol station sells in a year: the one it had in 2007, redrawn for one station in five from 2008.
	const MarcaDeCarburante& marca_de_gasolinera(uint64_t Hash, int32_t Ano);
}
