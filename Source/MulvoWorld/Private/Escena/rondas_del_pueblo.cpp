// The village rounds' clocks and the boards' texts.
#include "Escena/rondas_del_pueblo.h"

#include "Calendario/reloj.h"
#include "Hogar/precios_de_la_tienda.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	// The position is the product's number, shared with the arrays of the day's chain: 0 is trigo,
	// 9 aridos, 20 hormigon. Reordering it mislabels the amounts, and a missing name would leave a
	// null pointer at the end.
	const std::array<const char*, NumProductosDeLaComarca> nombres_de_productos = {
		"trigo", "cebada", "almendra", "aceituna", "tomate", "alcachofa", "pimiento", "leche de cabra", "carne de cerdo", "aridos", "harina",
		"pienso", "almendra en grano", "aceite de oliva", "tomate en conserva", "corazones de alcachofa", "pimenton", "queso de cabra",
		"embutido", "pan", "hormigon"};

	// Fills the caller's F, cleared first so nothing stays from an earlier minute, and returns it.
	// Arrival takes 25 minutes, unloading 40 and leaving 20, each factor being one over its
	// length: minute 527.5 gives Llegada 0.5, and minute 560 gives Descarga 0.5.
	FaseDeLaManana& fase_de_la_manana(FaseDeLaManana& F, int32_t Dia, double Minuto, const EstadoDeGasolinera& S)
	{
		F = FaseDeLaManana();
		if (!S.Abierta || S.DiaDelReparto != Dia || Minuto < 515.0 || Minuto >= 600.0) return F;
		F.Activa = 1;
		if (Minuto < 540.0)
		{
			F.Llegada = (Minuto - 515.0) * 0.04;
			return F;
		}
		// Stays at 1 while unloading and leaving, so the arrival reads as complete in both.
		F.Llegada = 1.0;
		if (Minuto < 580.0)
		{
			F.Descargando = 1;
			F.Descarga = (Minuto - 540.0) * 0.025;
		}
		else
		{
			F.Saliendo = 1;
			F.Salida = (Minuto - 580.0) * 0.05;
		}
		return F;
	}

	// H counts minutes from 630, when unloading starts, and U is its length at 12 minutes a car.
	// With 3 cars, U is 36 and the work runs from minute 605 to 686.
	EstadoDelPortacoches estado_del_portacoches(double Minuto, int32_t Total)
	{
		EstadoDelPortacoches E;
		const double H = Minuto - 630.0, U = 12.0 * double(Total);
		if (Total <= 0 || H < -25.0 || H > U + 20.0) return E;
		E.Trabaja = true;
		if (H < 0.0)
		{
			// Goes from 0 at H = -25 to 1 at H = 0.
			E.Fraccion = 1.0 + 0.04 * H;
			E.ABordo = Total;
		}
		else if (H <= U)
		{
			E.Fraccion = 1.0;
			E.EnLaExplanada = true;
			// With 3 cars at minute 660, H is 30: 2 are down, car 2 is in hand, 1 is left aboard
			// and Avance is (30 - 24) / 12 = 0.5.
			E.Descargados = int32_t(H / 12.0);
			// At H equal to U all the cars are down, and the limit keeps Actual on the last one
			// instead of one past it.
			E.Actual = std::min(Total - 1, E.Descargados);
			E.ABordo = Total - E.Descargados;
			E.Avance = (H - 12.0 * double(E.Descargados)) / 12.0;
		}
		else
		{
			E.Saliendo = true;
			E.Fraccion = (H - U) * 0.05;
			E.Descargados = Total;
		}
		return E;
	}

	// Comes on weekdays 1 and 4 only; a negative day is refused before its weekday is asked.
	// Fraccion rises from 0 to 1 over the first hour with Invertida set, ten minutes are spent
	// stopped, and it rises again over the last 80, reaching 1 at minute 750.
	EstadoDelButanero estado_del_butanero(int32_t Dia, double Minuto)
	{
		EstadoDelButanero E;
		if (Dia < 0 || (dia_de_la_semana(Dia) != 1 && dia_de_la_semana(Dia) != 4) || Minuto < 600.0 || Minuto > 750.0) return E;
		E.Visible = true;
		const double C = Minuto - 600.0;
		if (C < 60.0)
		{
			E.Invertida = true;
			E.Fraccion = C / 60.0;
		}
		else if (C < 70.0) E.Parado = true;
		else E.Fraccion = std::min((C - 70.0) * 0.0125, 1.0);
		return E;
	}

	namespace
	{
		void unir(std::string& Texto, const char* Separador, const char* Parte)
		{
			if (!Texto.empty()) Texto += Separador;
			Texto += Parte;
		}
	}

	std::string texto_de_la_cooperativa(const CadenaDelDia& Cadena)
	{
		char Linea[256];
		std::string Entra, Comarca;
		for (size_t P = 0; P < NumProductosDeLaComarca; ++P)
		{
			// Product 9, the aridos, isn't from the field. Amounts under 1 kg are dropped so the
			// board has no lines of almost nothing.
			if (P == 9 || Cadena.ProduccionDeHoy[P] < 1.0) continue;
			std::snprintf(Linea, sizeof(Linea), "%.0f kg de %s", Cadena.ProduccionDeHoy[P], nombres_de_productos[P]);
			unir(Entra, ", ", Linea);
		}
		const auto Industrias = industrias_de_la_comarca();
		for (size_t F = 0; F < NumIndustriasDeLaComarca; ++F)
		{
			const FichaDeIndustria& I = Industrias[F];
			// EntradaDeHoy goes by industry, but SalidaDeHoy by product, hence the two indexes. An
			// industry that took nothing in today is left out, as is concrete.
			if (I.Salida == ProductoHormigon || Cadena.EntradaDeHoy[F] <= 0.0) continue;
			std::snprintf(Linea, sizeof(Linea), "%.*s: %.0f kg de %s", int(I.Nombre.size()), I.Nombre.data(), Cadena.SalidaDeHoy[I.Salida],
			              nombres_de_productos[I.Salida]);
			unir(Comarca, "; ", Linea);
		}
		if (Entra.empty()) Entra = "nada del campo (no es temporada)";
		if (Comarca.empty()) Comarca = "todo parado";
		return "Cooperativa del campo. Hoy entra: " + Entra + ". En la comarca: " + Comarca + ". " + std::to_string(Cadena.EmpleosDeHoy) +
		       " empleos en las fabricas.";
	}

	std::string texto_de_precios_de_la_tienda(const CadenaDelDia& Cadena)
	{
		std::string Lista;
		char Linea[160];
		int32_t N = 0;
		for (const FichaDeArticulo& A : articulos_de_la_tienda())
		{
			VentaDeCosecha V;
			venta_de_cosecha(V, A, Cadena);
			// N is the article's position counted from zero, and the closing sentence tells the
			// player to buy by that number. So no article may be skipped: one not covered locally
			// is marked instead.
			std::snprintf(Linea, sizeof(Linea), "%d %.*s %lld pts%s", N++, int(A.Nombre.size()), A.Nombre.data(),
			              (long long)pesetas_redondeadas(V.Importe), V.Aceptada ? "" : " (de fuera)");
			unir(Lista, "; ", Linea);
		}
		return "Hoy en la tienda (IVA incluido): " + Lista + ". Comprar: mulvo.Tienda n.";
	}

	std::vector<std::string> lineas_de_industria(const CadenaDelDia& Cadena)
	{
		std::vector<std::string> L;
		char Linea[512];
		for (size_t P = 0; P < NumProductosDeLaComarca; ++P)
		{
			// Today's amount adds what was produced and what the industries put out, so raw and
			// manufactured products share one format.
			std::snprintf(Linea, sizeof(Linea), "Industria: %s: %.0f kg en existencias, %.0f kg hoy", nombres_de_productos[P], Cadena.Existencias[P],
			              Cadena.ProduccionDeHoy[P] + Cadena.SalidaDeHoy[P]);
			// Copied out at once, because Linea is reused for the pieces that follow.
			std::string S = Linea;
			for (const FichaDeIndustria& I : industrias_de_la_comarca())
				if (I.Salida == P)
				{
					// The price is kept in hundredths of a peseta: 1250 prints as 12.50.
					std::snprintf(Linea, sizeof(Linea), ", a %.2f pts/kg (%.*s)", double(I.PrecioDeSalida) / 100.0, int(I.Nombre.size()), I.Nombre.data());
					S += Linea;
				}
			// The lettuce is always local and made of no product of the chain.
			for (const FichaDeArticulo& A : articulos_de_la_tienda())
				if (A.Producto == P && A.Nombre != "lechuga")
				{
					const DesgloseDeArticulo D = precio_de_articulo(A, Cadena);
					std::snprintf(Linea, sizeof(Linea), "; en la tienda, %.*s %lld pts%s", int(A.Nombre.size()), A.Nombre.data(),
					              (long long)pesetas_redondeadas(D.Total), D.Local ? "" : " (de fuera)");
					S += Linea;
				}
			L.push_back(std::move(S));
		}
		return L;
	}

	std::vector<std::string> lineas_de_economia(const CadenaDelDia& Cadena, const IndustriaAgraria* Industria,
	                                            const EstadoDeGasolinera& Gasolinera, const RegistroDelCurso& Curso, int32_t Hoy)
	{
		std::vector<std::string> L;
		char Linea[512];
		std::snprintf(Linea, sizeof(Linea), "Economia: la comarca hoy: %d empleos en las fabricas; en el ultimo ano %.0f pts de produccion y %.0f de energia",
		              Cadena.EmpleosDeHoy, Cadena.ValorDelAno, Cadena.EnergiaDelAno);
		L.push_back(Linea);
		// Industria may be null, and then its line is left out.
		if (Industria)
		{
			std::snprintf(Linea, sizeof(Linea),
			              "Economia: industria agraria: agua %.0f, jornales %.0f, ventas %.0f, transformacion %.0f, ganaderia %.0f, peso agrario %.3f",
			              Industria->agua, Industria->jornales, Industria->ventas, Industria->valor_de_transformacion, Industria->valor_ganadero,
			              Industria->peso_agrario);
			L.push_back(Linea);
		}
		if (!Gasolinera.Abierta) L.push_back("Economia: gasolinera del pueblo: cerrada");
		else
		{
			// The sums are in hundredths and each loses its fraction separately, 1999 becoming 19,
			// so the printed shares may not add up exactly to the sales.
			std::snprintf(Linea, sizeof(Linea), "Economia: gasolinera del pueblo: %d cisternas recibidas, ventas %lld pts (Hacienda %lld, refineria %lld, gasolinera %lld)",
			              Gasolinera.Repartos, (long long)(Gasolinera.Sumas[0] / 100), (long long)(Gasolinera.Sumas[1] / 100),
			              (long long)(Gasolinera.Sumas[2] / 100), (long long)(Gasolinera.Sumas[3] / 100));
			L.push_back(Linea);
		}
		// An id with no technology behind it adds no line.
		for (const uint64_t Id : TecnologiasDeServicios)
			if (const Tecnologia* T = tecnologia_por_id(Id)) L.push_back("Economia: " + linea_de_mercado(*T, Curso, Hoy));
		return L;
	}
}
