/*
 * Answers questions about a tool shop and writes its screen and the player's shed screen as lines
 * of text. Opening hours, restock day and stock are worked out on each call from day, minute, seed
 * and the player's purchases, so no running stock is kept here and the same inputs give the same
 * answer. The shop text calls the hours, stock, restock and wear functions for each row or detail
 * it prints. Tools are known by their index in the tool table, which also indexes the player's own
 * tools. The code only reads the player's life; buying and sharpening are not done here.
 */
#include "Jugador/ferreteria.h"

#include "Calendario/reloj.h"
#include "Empresas/texto_pts.h"
#include "Geo/azar.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	// clang-format off
	const std::array<FilaDeHerramienta, NumHerramientas> FichaDeHerramienta = {{
		{"hacha", "un hacha", 3450, 1900, 60, 3, 2, 1, "Hacha de lenador de kilo y medio, mango de fresno. Tala y parte lena."},
		{"sierra de arco", "una sierra de arco", 2150, 900, 80, 2, 2, 1, "Tronzadora de 76 cm. Tala despacio y trocea limpio."},
		{"motosierra", "una motosierra", 54900, 5600, 120, 0, 5, 1, "De gasolina, 40 cc y espada de 40 cm. Tala y trocea en un momento."},
		{"pala", "una pala", 1850, 2100, 150, 4, 2, 0, "Pala de punta con mango de madera. Cava agujeros y zanjas y aparta nieve."},
		{"pico", "un pico", 2400, 2800, 100, 2, 2, 1, "Pico de dos puntas. Parte roca y tierra dura."},
		{"azada", "una azada", 1650, 1800, 150, 3, 2, 1, "Azada de huerta. Escarda, abre surcos y cava tierra suelta."},
		{"carretilla", "una carretilla", 8900, 17000, 400, 1, 3, 0, "Carretilla de obra de 90 litros. Lleva tierra, piedra o lena de una vez."},
		{"pala de nieve", "una pala de nieve", 2250, 1400, 100, 2, 3, 0, "Pala ancha de chapa. Abre paso en la nieve mucho mas rapido que una de punta."},
		{"podadera", "una podadera", 2950, 1200, 200, 2, 2, 1, "Tijera de podar de dos manos. Corta ramas hasta tres dedos de grueso."},
		{"escalera", "una escalera", 8500, 7500, 1000, 1, 3, 0, "Escalera de aluminio de siete peldanos. Para subir al tejado o a un arbol."},
	}};
	const int8_t labor_por_herramienta[NumHerramientas][NumLaboresDeCampo] = {
		{3, 4, 0, 0, 0, 0, 0, 0, 0}, {5, 3, 0, 0, 0, 0, 0, 4, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 4, 0, 0, 0, 6, 0, 0},
		{0, 0, 5, 3, 0, 0, 0, 0, 0}, {0, 0, 6, 0, 3, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 3, 0, 0},
		{0, 0, 0, 0, 0, 0, 0, 3, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1},
	};
	// clang-format on
	const std::array<std::string_view, NumLaboresDeCampo> NombresDeLabores = {"talar", "trocear", "cavar", "picar", "escardar", "acarrear", "quitar nieve", "podar", "subir"};
	const std::array<std::string_view, 6> NombresDeFerreteria = {"Ferreteria Hermanos Garcia", "Ferreteria La Llave", "Ferreteria y Drogueria Martin",
	                                                             "Ferreteria El Yunque", "Suministros Lopez", "Ferreteria La Herradura"};

	namespace
	{
		// Minute of the day from which a Tuesday's delivery counts. Stock, purchases and arrived
		// orders share it, so they change over at the same moment.
		constexpr int32_t MinutoDeReposicion = 620;

		template <typename... A> std::string formato(const char* F, A... Args)
		{
			// snprintf cuts the text at 511 bytes and still ends it with a null, so a longer line
			// loses its tail. The arguments go through C varargs, which is why callers turn a
			// string_view into a std::string and pass c_str().
			char B[512];
			std::snprintf(B, sizeof(B), F, Args...);
			return B;
		}
		std::string pts(int64_t N) { return texto_pts(N).Utf8(); }
		// A selection outside the table is held to the first or last tool, so the screens can
		// index with the result without another check.
		int32_t fila(int32_t Seleccion) { return std::clamp(Seleccion, 0, NumHerramientas - 1); }
	}

	// The divisor must stay equal to the number of names in the array: larger would read past its
	// end, smaller would leave names unused.
	std::string_view nombre_de_ferreteria(uint64_t Semilla) { return NombresDeFerreteria[mezcla64(Semilla ^ 0xfe44e7ull) % 6u]; }

	bool ferreteria_abierta(int32_t Dia, int32_t Minuto)
	{
		// Weekdays run from Monday as 0 to Sunday as 6.
		const int32_t W = dia_de_la_semana(Dia);
		if (W == 6) return false;
		// The hours are half open: minute 570 (9:30) is open and minute 810 (13:30) is already
		// closed. The afternoon, 1020 to 1200, follows the same rule and is skipped on Saturday.
		const bool Manana = Minuto >= 570 && Minuto < 810;
		return W == 5 ? Manana : Manana || (Minuto >= 1020 && Minuto < 1200);
	}

	int32_t dia_de_reposicion(uint8_t Herramienta, int32_t Dia)
	{
		// The lead time is added first and the result then moves forward to a Tuesday. Ordered on
		// a Tuesday with a lead of 2 days, it reaches Thursday and so waits for the next Tuesday;
		// a sum that falls on a Tuesday is kept. An index past the table uses the last tool.
		int32_t D = std::max(0, Dia + FichaDeHerramienta[std::min<size_t>(Herramienta, NumHerramientas - 1)].DiasDeReposicion);
		while (dia_de_la_semana(D) != 1) ++D;
		return D;
	}

	int32_t existencias_de_ferreteria(uint8_t Herramienta, int32_t Dia, int32_t Minuto, uint64_t Semilla, const std::vector<CompraDeFerreteria>& Compras)
	{
		if (Herramienta >= NumHerramientas) return 0;
		// The last restock: the nearest Tuesday back, the day before counting while today's van has not come.
		int32_t R = dia_de_la_semana(Dia) == 1 && Minuto < MinutoDeReposicion ? Dia - 1 : Dia;
		while (R >= 0 && dia_de_la_semana(R) != 1) --R;
		// Early in the calendar there may be no Tuesday at or before the day asked; the count then
		// starts at day 0 with full stock.
		const bool HayReposicion = R >= 0;
		const int32_t Desde = HayReposicion ? R : 0;
		int32_t N = FichaDeHerramienta[Herramienta].Existencias;
		// Replays the sales to other customers since the restock, at most one unit of this tool
		// per open day.
		for (int32_t J = Desde; J <= Dia; ++J)
		{
			// Minute 600 lies in the morning hours of every open day, so this leaves out just
			// Sundays. Today's sale shows only from minute 1080 (18:00).
			if (!ferreteria_abierta(J, 600) || !(J < Dia || Minuto > 1079)) continue;
			const int32_t Y = ((J % 365) + 365) % 365;
			int32_t H = 70;
			// H is the chance of a sale in per mille. Tools 5 and 8 sell best from day 51 to 149
			// of the 365-day cycle, tool 7 outside days 60 to 320, and 2, 6 and 9 seldom at any
			// time.
			if (Herramienta == 5 || Herramienta == 8) H = Y >= 51 && Y <= 149 ? 140 : 50;
			else if (Herramienta == 7) H = Y >= 60 && Y <= 320 ? 10 : 120;
			else if (Herramienta == 2 || Herramienta == 6 || Herramienta == 9) H = 20;
			// The draw depends on day, tool and seed alone, so asking again later repeats the past
			// sales instead of rolling new ones.
			const uint64_t A = mezcla64(uint64_t(int64_t(J)) * 62446u + Herramienta);
			if (mezcla64(A ^ Semilla) % 1000u < uint64_t(H)) --N;
		}
		for (const CompraDeFerreteria& C : Compras)
		{
			if (C.Herramienta != Herramienta) continue;
			// A purchase made on the restock day before the van came was taken from the old stock
			// and must not reduce the new one.
			const bool TrasReposicion = !HayReposicion || C.Dia > R || (C.Dia == R && C.Minuto >= MinutoDeReposicion);
			// Purchases later than the moment asked about are left out, so an earlier day or
			// minute can be queried too.
			const bool HastaAhora = C.Dia < Dia || (C.Dia == Dia && C.Minuto <= Minuto);
			if (TrasReposicion && HastaAhora) --N;
		}
		// Simulated sales and the player's purchases are counted apart and together may exceed the
		// stock.
		return std::max(N, 0);
	}

	std::string_view estado_de_herramienta(int32_t C)
	{
		// Each limit belongs to the better grade: 100 is already "mellada" and 700 "buena".
		if (C <= 0) return "rota";
		if (C < 100) return "muy mellada";
		if (C < 300) return "mellada";
		if (C < 700) return "usada";
		return "buena";
	}

	// States 1, 2 and 3 are in the shed, carried and on order; anything else gives an empty text.
	std::string_view lugar_de_herramienta(uint8_t Estado)
	{
		switch (Estado)
		{
			case 1: return "en el cobertizo";
			case 2: return "contigo";
			case 3: return "encargada";
			default: return "";
		}
	}

	std::vector<std::string> texto_de_ferreteria(const VidaDelJugador& V, int32_t Seleccion, int32_t Hoy, int32_t Minuto)
	{
		std::vector<std::string> L;
		const int32_t S = fila(Seleccion);
		L.push_back(std::string(nombre_de_ferreteria(V.Semilla)) + (ferreteria_abierta(Hoy, Minuto) ? " — abierto" : " — CERRADO"));
		L.push_back("De lunes a viernes de 9:30 a 13:30 y de 17:00 a 20:00; sabados de 9:30 a 13:30.");
		L.push_back("La furgoneta del almacen repone los martes a las 10:00; lo que no hay se encarga.");
		L.push_back("");
		for (int32_t I = 0; I < NumHerramientas; ++I)
		{
			const FilaDeHerramienta& F = FichaDeHerramienta[size_t(I)];
			const HerramientaPropia& H = V.Herramientas[I];
			const int32_t Quedan = existencias_de_ferreteria(uint8_t(I), Hoy, Minuto, V.Semilla, V.ComprasDeFerreteria);
			const std::string Stock = Quedan > 0 ? formato("quedan %d", Quedan) : std::string("no queda: se encarga");
			std::string Tuya;
			if (H.Estado == 3)
			{
				// The arrival is derived again from the day of the order. On that day it counts as
				// arrived only from the delivery minute; the printed day is one higher than the
				// stored number.
				const int32_t A = dia_de_reposicion(uint8_t(I), H.DiaDelEncargo);
				Tuya = A < Hoy || (A == Hoy && Minuto >= MinutoDeReposicion) ? std::string(" · TU ENCARGO HA LLEGADO") : formato(" · encargada, llega el dia %d", A + 1);
			}
			else if (H.Estado == 1 || H.Estado == 2)
				Tuya = formato(" · la tienes %s (%s)", std::string(lugar_de_herramienta(H.Estado)).c_str(), std::string(estado_de_herramienta(H.Condicion)).c_str());
			L.push_back(formato("%s %s · %s · %s%s", I == S ? ">" : "  ", std::string(F.Nombre).c_str(), pts(F.Precio).c_str(), Stock.c_str(), Tuya.c_str()));
		}
		const FilaDeHerramienta& F = FichaDeHerramienta[size_t(S)];
		L.push_back("");
		L.push_back(std::string(F.Descripcion));
		std::string Sirve;
		for (size_t K = 0; K < NombresDeLabores.size(); ++K)
		{
			const int32_t Valor = LaboresDeHerramienta[S][K];
			// A zero means the tool does not do that work, so it is left out of the list.
			if (Valor <= 0) continue;
			if (!Sirve.empty()) Sirve += ", ";
			Sirve += formato("%s (%d %s)", std::string(NombresDeLabores[K]).c_str(), Valor, Valor == 1 ? "pasada" : "golpes");
		}
		L.push_back(formato("Sirve para: %s. Pesa %.1f kg.", Sirve.c_str(), F.PesoGramos / 1000.0));
		const HerramientaPropia& H = V.Herramientas[S];
		// Prices for mending and sharpening appear only for a tool the player carries, not for one
		// in the shed.
		if (H.Estado == 2)
		{
			// Mending costs 35% of the price, rounded down: 2150 gives 752. The product is taken
			// in 64 bits. A tool that is not broken is offered sharpening only if it can be
			// sharpened and is below 950.
			if (H.Condicion <= 0) L.push_back(formato("Esta rota: arreglarla cuesta %s.", pts(int64_t(F.Precio) * 350 / 1000).c_str()));
			else if (F.Afilable && H.Condicion < 950) L.push_back(formato("Afilarla en la muela: %s.", pts(300).c_str()));
		}
		L.push_back("Tu dinero: " + pts(V.Dinero));
		L.push_back("1 anterior · 2 siguiente · 3 comprar, encargar o recoger · 4 afilar o arreglar · Esc");
		return L;
	}

	std::vector<std::string> texto_del_cobertizo(const VidaDelJugador& V, int32_t Seleccion)
	{
		std::vector<std::string> L;
		const int32_t S = fila(Seleccion);
		L.push_back("Cobertizo de casa — herramientas");
		L.push_back(formato("Puedes llevar hasta %d a la vez; pesan y te frenan un poco.", 3));
		L.push_back("");
		bool Alguna = false;
		for (int32_t I = 0; I < NumHerramientas; ++I)
		{
			const HerramientaPropia& H = V.Herramientas[I];
			// Only owned tools are listed, but the selection still counts over the whole table, so
			// no row is marked while it rests on a tool the player lacks.
			if (H.Estado != 1 && H.Estado != 2) continue;
			Alguna = true;
			L.push_back(formato("%s %s · %s · %s (%d por mil)", I == S ? ">" : "  ", std::string(FichaDeHerramienta[size_t(I)].Nombre).c_str(),
			                    std::string(lugar_de_herramienta(H.Estado)).c_str(), std::string(estado_de_herramienta(H.Condicion)).c_str(), H.Condicion));
		}
		if (!Alguna) L.push_back("  (vacio: las herramientas se compran en la ferreteria del pueblo)");
		L.push_back("");
		L.push_back("1 anterior · 2 siguiente · 3 coger o dejar · 4 lo que guardas aqui · Esc cerrar");
		return L;
	}
}
