/*
 * Works out shop prices from what the producer gets, in hundredths of a peseta, adding transport,
 * shop margin and tax. precio_de_articulo is the core: the sale record and the daily household
 * cost are both built on its breakdown, and partes_en_pesetas turns that breakdown into whole
 * pesetas for display. Whether the day's local stock covers one unit decides between the local and
 * the dearer outside price.
 */
#include "Hogar/precios_de_la_tienda.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr FichaDeArticulo Articulos[NumArticulosDeLaTienda] = {
			{"barra de pan", ProductoPan, 250, 40, true, 1, 500},
			{"kilo de harina", ProductoHarina, 1000, 40, false, 2, 30},
			{"botella de aceite de oliva", ProductoAceite, 920, 70, false, 2, 25},
			{"lata de tomate", 14, 400, 70, false, 1, 80},
			{"tarro de alcachofas", 15, 400, 70, false, 1, 40},
			{"sobre de pimenton", 16, 75, 70, false, 0, 5},
			{"queso de cabra", 17, 300, 40, true, 2, 60},
			{"embutido", 18, 250, 70, false, 2, 80},
			{"bolsa de almendras", ProductoAlmendraPelada, 200, 70, false, 1, 20},
			{"lechuga", ProductoTomate, 500, 40, true, 1, 200}, // a lettuce is always local: its product is not read
		};
		// clang-format on

		bool es_lechuga(const FichaDeArticulo& A) { return A.Nombre == "lechuga"; }

		// Hundredths of a peseta a kilogram the producer gets.
		std::int64_t precio_del_productor(const FichaDeArticulo& A)
		{
			if (es_lechuga(A))
			{
				for (const CultivoDeMercado& C : cultivos_de_mercado())
					if (C.Nombre == "lechuga") return C.Precio;
			}
			for (const FichaDeIndustria& I : industrias_de_la_comarca())
				if (I.Salida == A.Producto) return I.PrecioDeSalida;
			// Fallback of 100 pesetas a kilogram when neither table has the product.
			return 10000;
		}
	}

	std::span<const FichaDeArticulo, NumArticulosDeLaTienda> articulos_de_la_tienda()
	{
		return std::span<const FichaDeArticulo, NumArticulosDeLaTienda>(Articulos);
	}

	VentaDeCosecha& venta_de_cosecha(VentaDeCosecha& Salida, const FichaDeArticulo& A, const CadenaDelDia& Cadena)
	{
		const DesgloseDeArticulo D = precio_de_articulo(A, Cadena);
		Salida.Aceptada = D.Local;
		Salida.Importe = D.Total;
		Salida.Producto = A.Producto;
		Salida.Gramos = A.Contenido;
		return Salida;
	}

	// Rounds each part down, then hands the missing pesetas to the largest remainders. Parts of
	// 1260, 340, 400 and 80 give 12, 3, 4 and 0; if the rounded total is 21, the two missing go to
	// the fourth and the first, giving 13, 3, 4 and 1.
	std::array<std::int64_t, 4> partes_en_pesetas(const DesgloseDeArticulo& D)
	{
		const std::array<std::int64_t, 4> Centimos{D.Productor, D.Transporte, D.MargenDeTienda, D.Iva};
		std::array<std::int64_t, 4> Partes{};
		std::array<int, 4> Orden{0, 1, 2, 3};
		std::int64_t Suma = 0;
		for (int I = 0; I < 4; ++I) Suma += Partes[size_t(I)] = std::max<std::int64_t>(Centimos[size_t(I)], 0) / 100;
		// Stable, so equal remainders are served in the order of the breakdown.
		std::stable_sort(Orden.begin(), Orden.end(), [&](int A, int B) {
			return std::max<std::int64_t>(Centimos[size_t(A)], 0) % 100 > std::max<std::int64_t>(Centimos[size_t(B)], 0) % 100;
		});
		for (std::int64_t Falta = pesetas_redondeadas(D.Total) - Suma, K = 0; Falta > 0; --Falta, ++K) ++Partes[size_t(Orden[size_t(K % 4)])];
		return Partes;
	}

	DesgloseDeArticulo precio_de_articulo(const FichaDeArticulo& A, const CadenaDelDia& Cadena)
	{
		DesgloseDeArticulo D;
		const double Kilos = double(A.Contenido) / 1000.0;
		// The range test must come first, because Producto then indexes Existencias.
		D.Local = es_lechuga(A) || (A.Producto < NumProductosDeLaComarca && Kilos <= Cadena.Existencias[A.Producto]);
		D.Productor = precio_del_productor(A) * A.Contenido / 1000;
		// Goods from outside cost 30 % more, and each division truncates. For 400 g at 10000 a
		// kilogram: 4000 becomes 5200, transport adds 600, the margin 1450 and a tax of 70 per
		// thousand 507, in all 7757.
		if (!D.Local) D.Productor = D.Productor * 13 / 10;
		D.Transporte = A.SinTransporte ? 0 : (D.Local ? 300 : 1500) * std::int64_t(A.Contenido) / 1000;
		D.MargenDeTienda = (D.Productor + D.Transporte) * 250 / 1000;
		D.Iva = std::int64_t(A.Iva) * (D.Productor + D.Transporte + D.MargenDeTienda) / 1000;
		D.Total = D.Productor + D.Transporte + D.MargenDeTienda + D.Iva;
		return D;
	}

	std::int64_t gasto_diario_de_la_casa(const CadenaDelDia& Cadena, std::int32_t Personas)
	{
		std::int64_t Suma = 0;
		for (const FichaDeArticulo& A : Articulos)
		{
			const DesgloseDeArticulo D = precio_de_articulo(A, Cadena);
			const std::int64_t SinIva = D.Productor + D.Transporte + D.MargenDeTienda;
			// PorPersonaYDia is in thousandths of a unit, so 500 is half a loaf a day.
			Suma += (SinIva + SinIva * A.Iva / 1000) * A.PorPersonaYDia / 1000;
		}
		// The sum is cut to whole pesetas and 250 are added per person before multiplying, so the
		// cost is exactly proportional to Personas.
		return (Suma / 100 + 250) * Personas;
	}
}
