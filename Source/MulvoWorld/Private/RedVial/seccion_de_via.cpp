/*
 * Picks a road's cross-section from its class, city size and variant, and measures one side of it
 * outward from the axis. The base row chosen by class can be replaced by a variant's row before
 * any width is taken. The arm filter looks up the section of each arm's axis and decides by its
 * code.
 */
#include "RedVial/seccion_de_via.h"

#include "RedVial/eje_via.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		SeccionDeVia Fila(uint8_t Codigo, int32_t Carriles, double Carril, double Exterior, double Interior, double Mediana,
			uint8_t TipoDeMediana, int32_t Velocidad, std::initializer_list<int> Marcas = {})
		{
			SeccionDeVia S;
			S.Codigo = Codigo;
			S.Carriles = Carriles;
			S.AnchoDeCarril = Carril;
			S.ArcenExterior = Exterior;
			S.ArcenInterior = Interior;
			S.SemiMediana = Mediana;
			S.TipoDeMediana = TipoDeMediana;
			S.Velocidad = Velocidad;
			for (int M : Marcas) S.Marcas[M] = true;
			return S;
		}
	}

	SeccionDeVia seccion_tipo_de_via(uint64_t Clase, bool GranCiudad)
	{
		switch (Clase)
		{
		case 0: return Fila(0, 2, 3500, 2500, 1000, 1500, 1, 120);
		case 1: return GranCiudad ? Fila(1, 2, 3500, 1500, 500, 500, 2, 100) : Fila(2, 1, 3500, 2500, 0, 0, 0, 100);
		case 2: return Fila(3, 1, 3000, 1000, 0, 0, 0, 90);
		case 3: return Fila(4, 1, 3000, 500, 0, 0, 0, 70);
		case 6: return Fila(8, 1, 2000, 1750, 0, 0, 0, 60);
		default: return Fila(5, 1, 2500, 0, 0, 0, 0, 40);
		}
	}

	SeccionDeVia seccion_de_via(uint64_t Clase, bool GranCiudad, uint8_t Variante)
	{
		SeccionDeVia S = seccion_tipo_de_via(Clase, GranCiudad);
		switch (Variante)
		{
		// A variant counts only for its own class; with another class the base section stays.
		// Variants 2 and 3 keep code 0, so tests on the code still treat them like the plain class
		// 0 section.
		case 1: if (Clase == 0) S = Fila(9, 2, 3500, 2500, 1000, 5000, 3, 120, {0, 1, 4}); break;
		case 2: if (Clase == 0) S = Fila(0, 2, 3500, 2500, 1000, 5000, 3, 120, {0, 1}); break;
		case 3: if (Clase == 0) S = Fila(0, 3, 3500, 2500, 1000, 1500, 2, 120, {1, 3}); break;
		case 4: if (Clase == 1 && GranCiudad) S = Fila(11, 2, 3500, 1000, 500, 500, 2, 80, {1, 3}); break;
		case 5: if (Clase == 1 && !GranCiudad) S = Fila(10, 1, 3500, 1500, 0, 1750, 0, 100); break;
		case 6: if (Clase == 2) S = Fila(12, 1, 3000, 500, 0, 0, 0, 80); break;
		default: break;
		}
		// Set last because these marks depend on the final code: variant 4 turns code 1 into 11
		// and so brings its own mark 1.
		if (S.Codigo == 5) S.Marcas[2] = true;
		if (S.Codigo == 1) S.Marcas[1] = true;
		return S;
	}

	SeccionDeVia seccion_del_eje(const EjeVia& Eje)
	{
		return seccion_de_via(static_cast<uint64_t>(Eje.Clase), Eje.GranCiudad, Eje.Variante);
	}

	double semi_ancho_de_seccion(const SeccionDeVia& S)
	{
		return S.Carriles * S.AnchoDeCarril + S.ArcenExterior + S.ArcenInterior + S.SemiMediana;
	}

	double borde_de_calzada(const SeccionDeVia& S)
	{
		return S.Carriles * S.AnchoDeCarril + S.ArcenInterior + S.SemiMediana;
	}

	double centro_del_carril_exterior(const SeccionDeVia& S)
	{
		// For the base class 0 row this gives 1.5 * 3500 + 1000 + 1500 = 7750, inside the edge at
		// 9500 that borde_de_calzada returns.
		return (std::max(0, S.Carriles - 1) + 0.5) * S.AnchoDeCarril + S.ArcenInterior + S.SemiMediana;
	}

	std::size_t descartar_brazos_sin_acceso(std::vector<BrazoDeAcceso>& Brazos, PuntoPlano D, PuntoPlano E)
	{
		const auto SinAcceso = [&](const BrazoDeAcceso& B)
		{
			const PuntoPlano A = B.Direccion;
			if (punto_escalar(A, D) < -0.7) return true;
			if (B.Eje == nullptr) return false;
			const uint8_t Codigo = seccion_del_eje(*B.Eje).Codigo;
			// On code 0 and 9 roads an arm stays only when strictly on one side of E; one parallel
			// to E gives 0 and is dropped.
			return (Codigo == 0 || Codigo == 9) && A.Y * E.X - A.X * E.Y <= 0.0;
		};
		const std::size_t Antes = Brazos.size();
		std::erase_if(Brazos, SinAcceso);
		return Antes - Brazos.size();
	}
}
