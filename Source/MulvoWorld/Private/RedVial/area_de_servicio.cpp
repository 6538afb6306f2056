/*
 * Lays out a motorway service area for a given year and chooses its fuel and charging brands. The
 * layout depends only on the area's half width and the year, and the brands on a hash of its key
 * and the year, so repeated calls agree.
 */
#include "RedVial/area_de_servicio.h"

#include "Calendario/epoca.h"
#include "Geo/rotulos.h"
#include "Geo/mezcla.h"

#include <numbers>

namespace mulvo::escena
{
	// Row order matters: the draw counts valid rows from the top, and the first row is the
	// fallback.
	const std::vector<MarcaDeCarburante>& marcas_de_carburante()
	{
		static const std::vector<MarcaDeCarburante> Tabla = {
			{"PETRONAL", 6, 44, 1927, 1991, 0},
			{"REPSUR", 7, 45, 1992, 9999, 0},
			{"CEMPRA", 8, 46, 1992, 9999, 0},
			{"VERDOIL", 9, 23, 1992, 9999, 0},
			{"ORKAOIL", 10, 29, 2008, 9999, 0},
			{"VOLTIBER", 11, 47, 2012, 9999, 1},
			{"ENDECARGA", 12, 48, 2012, 9999, 1},
			{"ZUNVOLT", 13, 48, 2016, 9999, 1},
		};
		return Tabla;
	}

	void disposicion_del_area_de_servicio(DisposicionDelArea& Salida, const AreaDeServicio& Area, int32_t Anio)
	{
		// Only the base part of Salida is overwritten; the members it adds keep their values.
		static_cast<DisposicionDeArea&>(Salida) = disposicion_del_area_de_servicio(Area, Anio);
	}

	DisposicionDeArea disposicion_del_area_de_servicio(const AreaDeServicio& Area, int32_t Anio)
	{
		const double B = Area.SemiAncho;
		const double Recto = std::numbers::pi / 2.0;
		DisposicionDeArea D;
		D.Islas = Anio < 1990 ? 2 : 3;
		D.XDeSurtidores = -105000.0;
		for (int32_t I = 0; I < D.Islas; ++I)
		{
			// Islands step outwards by 12 m, each with a stop 2.6 m to either side.
			const double Y = B + 36000.0 + 12000.0 * I;
			D.LateralesDeIslas.push_back(Y);
			D.ParadasDeSurtidor.push_back({-104000.0, Y - 2600.0, 0.0});
			D.ParadasDeSurtidor.push_back({-104000.0, Y + 2600.0, 0.0});
		}
		D.EdificioAntiguo = Anio < 1995;
		D.XDeTienda = D.EdificioAntiguo ? -51000.0 : -55000.0;
		D.MedioLargoDeTienda = D.EdificioAntiguo ? 26000.0 : 22000.0;
		D.FrenteDeTienda = B + 70000.0;
		D.FondoDeTienda = B + (D.EdificioAntiguo ? 85000.0 : 84000.0);
		D.XDelLavado = -142000.0;
		D.BoxesDeLavado = Anio < 1990 ? 0 : 3;
		// Tested from the latest year down: 2011 has none, 2012 two, 2018 four, 2023 eight, 2030
		// twelve.
		const int Recargas = Anio >= 2030 ? 12 : Anio >= 2023 ? 8 : Anio >= 2018 ? 4 : Anio >= 2012 ? 2 : 0;
		for (int J = 0; J < Recargas; ++J) D.PuestosDeRecarga.push_back({-15000.0 + 2800.0 * J, B + 66000.0, Recto});
		for (int J = 0; J < 16; ++J) D.PlazasDeCoche.push_back({30000.0 + 2500.0 * J, B + 33500.0, Recto});
		D.PlazasDePersonal = 6;
		for (int J = 0; J < 7; ++J) D.PlazasDeCamion.push_back({92000.0 + 6500.0 * J, B + 48000.0, std::numbers::pi / 4.0});
		D.LateralSalidaCamiones = B + 60000.0;
		return D;
	}

	// Counts the rows valid for the type and year, then walks to the one the hash picks. In 2007
	// type 0 has three such rows, so K = 1 returns the second of them; a year with none returns
	// the first row of the table.
	const MarcaDeCarburante& marca_de_carburante(uint64_t Semilla, int32_t Anio, uint8_t Tipo, uint64_t Sal)
	{
		const std::vector<MarcaDeCarburante>& Tabla = marcas_de_carburante();
		const auto Vale = [&](const MarcaDeCarburante& M) { return M.Tipo == Tipo && M.Desde <= Anio && Anio <= M.Hasta; };
		uint64_t N = 0;
		for (const MarcaDeCarburante& M : Tabla) N += Vale(M) ? 1 : 0;
		if (N == 0) return Tabla[0];
		uint64_t K = splitmix64(Semilla ^ Sal) % N;
		for (const MarcaDeCarburante& M : Tabla)
		{
			if (!Vale(M)) continue;
			if (K == 0) return M;
			--K;
		}
		return Tabla[0];
	}

	const MarcaDeCarburante& marca_de_carburante_del_area(const AreaDeServicio& Area, int32_t Anio)
	{
		// From 2008 on, about one area in five draws again from the current rows. The others keep
		// the year capped at 2007, because a new row would change the modulus and shift their
		// brand.
		if (Anio >= 2008 && splitmix64(Area.Clave ^ 0xba70) % 5 == 0)
			return marca_de_carburante(Area.Clave, Anio, 0, 0xba71);
		return marca_de_carburante(Area.Clave, Anio < 2007 ? Anio : 2007, 0, 0xc0b5a1);
	}

	const MarcaDeCarburante& marca_de_recarga_del_area(const AreaDeServicio& Area, int32_t Anio)
	{
		// No charging row is valid before 2012, so earlier years borrow the choice of 2020 and
		// avoid the fallback, which is a fuel brand.
		return marca_de_carburante(Area.Clave, Anio < 2012 ? 2020 : Anio, 1, 0xe1ec7);
	}

	FichaDeRotulo rotulo_de_marca(const MarcaDeCarburante& Marca, int32_t Anio, std::string_view Texto)
	{
		FichaDeRotulo F;
		F.Clase = 5;
		F.Epoca = epoca(Anio);
		F.Soporte = Marca.Estilo;
		F.Variante = Marca.Color;
		F.Texto = std::string(Marca.Nombre);
		F.Linea2 = std::string(Texto);
		F.AnchoPx = 256;
		F.AltoPx = 64;
		return F;
	}

	// The salts 12629409 and 47729 equal 0xc0b5a1 and 0xba71, so a hash equal to an area's key
	// gives the same brand as marca_de_carburante_del_area; the two must change together.
	const MarcaDeCarburante& marca_de_gasolinera(uint64_t Hash, int32_t Ano)
	{
		const MarcaDeCarburante& De2007 = marca_de_carburante(Hash, std::min(Ano, 2007), 0, 12629409);
		if (Ano >= 2008 && splitmix64(Hash ^ 0xBA70) % 5 == 0) return marca_de_carburante(Hash, Ano, 0, 47729);
		return De2007;
	}
}
