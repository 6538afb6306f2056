/*
 * Builds sign descriptions: one function for the street plate on a building, another for the
 * boards of named premises. Both fill a DescripcionDeRotulo with class, era, pictogram and two
 * lines of text and return it by value, with no shared state. The plate's era follows a renewal
 * cycle drawn from the seed, while a board's era follows the year given.
 */
#include "Edificios/descripciones_de_rotulo.h"

#include "Calendario/epoca.h"
#include "Geo/azar.h"

namespace mulvo::escena
{
	DescripcionDeRotulo rotulo_de_edificio(const NombreDeCalle& Calle, uint64_t Semilla, bool Antigua, int32_t Anio)
	{
		DescripcionDeRotulo D;
		D.Clase = 2;
		const int32_t Primero = 1958 + int32_t(mezcla64(Semilla ^ 0x91Aull) % 25);
		// Plates are renewed every 25 years from a first year between 1958 and 1982. With Primero
		// 1970 and Anio 2000 the plate dates from 1995; before Primero it counts as 1950, which
		// gives era 0.
		const int32_t DeLaPlaca = Anio < Primero ? 1950 : Primero + 25 * ((Anio - Primero) / 25);
		D.Epoca = Antigua || DeLaPlaca < 1960 ? 0 : epoca(DeLaPlaca);
		D.Pictograma = D.Epoca >= 4 ? 25 : 0;
		D.Texto = Calle.Nombre;
		D.Linea2 = Calle.Tipo;
		if (Calle.Tipo.size() >= 5 && Calle.Tipo.compare(0, 5, "Plaza") == 0)
		{
			D.Texto = Calle.Tipo + " " + Calle.Nombre;
			D.Linea2.clear();
		}
		return D;
	}

	DescripcionDeRotulo texto_de_letrero(std::string_view Nombre, int32_t Anio, std::string_view Extra)
	{
		DescripcionDeRotulo D;
		D.Variante = 1;
		D.Epoca = epoca(Anio);
		const auto poner = [&D](uint8_t Clase, uint8_t Variante, uint8_t Pictograma, std::string Texto, std::string Linea2)
		{
			D.Clase = Clase;
			D.Variante = Variante;
			D.Pictograma = Pictograma;
			D.Texto = std::move(Texto);
			D.Linea2 = std::move(Linea2);
		};
		if (Nombre == "Cooperativa") poner(5, 1, 33, "Cooperativa del Campo", "Piensos · Abonos · Semillas");
		else if (Nombre == "Precios de la tienda")
		{
			poner(0, 3, 0, "Hoy", "Pan · Leche · Huevos · Aceite");
			// Set after poner, which leaves Epoca alone, to override the era taken from Anio.
			D.Epoca = 0;
		}
		else if (Nombre == "Cartel de la obra") poner(4, 1, 40, "Obra: 4 viviendas", "Licencia municipal de obras");
		else if (Nombre == "Ferreteria") poner(0, 4, 2, "Ferretería", "Abierto");
		else if (Nombre == "Cartel")
		{
			poner(0, 1, 0, std::string(Extra), "Bienvenidos");
			D.Epoca = 0;
		}
		else poner(5, 1, 7, std::string(Nombre), "Venta y taller");
		return D;
	}
}
