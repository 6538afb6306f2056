/*
 * Chooses, wears, buys, repairs and stores the player's tools. A tool's Estado is 1 at home, 2
 * carried and 3 on order, and its Condicion runs from 1000 when new down to 0 when broken. Buying,
 * repairing and moving tools change VidaDelJugador directly, and the shop's answer is a code that
 * texto_de_ferreteria_para turns into words. Refusals are decided before any money or state
 * changes.
 */
#include "Manos/herramientas_del_jugador.h"

#include "Jugador/ferreteria.h"
#include "Empresas/texto_pts.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr int32_t MinutoDeLaFurgoneta = 620;
		constexpr int32_t PrecioDeAfilar = 300;
		std::string pts(int64_t N) { return texto_pts(N).Utf8(); }
	}

	EleccionDeHerramienta herramienta_para_labor(const HerramientaPropia (&H)[10], LaborDeCampo Labor)
	{
		EleccionDeHerramienta E;
		if (Labor >= NumLaboresDeCampo) return E;
		bool Rota = false, EnCasa = false;
		for (int32_t I = 0; I < NumHerramientas; ++I)
		{
			const int32_t Golpes = labor_por_herramienta[I][Labor];
			if (Golpes <= 0) continue;
			if (H[I].Estado == 1 && H[I].Condicion >= 1) EnCasa = true;
			if (H[I].Estado != 2) continue;
			if (H[I].Condicion <= 0)
			{
				Rota = true;
				continue;
			}
			int32_t Nota = Golpes;
			// Wear adds one stroke below 300 and another below 100, except for tools 6 and 9. A
			// two-stroke tool at 80 scores 4 and loses to a fresh one that needs 3.
			if (I != 6 && I != 9) Nota += (H[I].Condicion < 300 ? 1 : 0) + (H[I].Condicion < 100 ? 1 : 0);
			// The strict comparison leaves a tie with the lower index.
			if (!E.Encontrada || Nota < E.Golpes) E = {true, I, Nota, {}};
		}
		if (E.Encontrada) return E;
		// A broken tool in hand is reported before a usable one at home.
		E.Motivo = Rota ? "La que llevas esta rota. El ferretero le pone un mango nuevo o la arregla."
		           : EnCasa ? "La herramienta para esto esta en el cobertizo de casa: ve a por ella."
		                    : "No tienes con que. La ferreteria del pueblo vende herramientas.";
		return E;
	}

	std::vector<uint8_t> herramientas_de_labor(LaborDeCampo Labor)
	{
		std::vector<uint8_t> Sirven;
		for (int32_t I = 0; I < NumHerramientas && Labor < NumLaboresDeCampo; ++I)
			if (labor_por_herramienta[I][Labor] > 0) Sirven.push_back(uint8_t(I));
		return Sirven;
	}

	std::string herramientas_que_sirven(LaborDeCampo Labor)
	{
		std::string S;
		for (const uint8_t I : herramientas_de_labor(Labor)) S += (S.empty() ? "" : ", ") + std::string(FichaDeHerramienta[I].Nombre);
		return S;
	}

	// Works out from the condition how many uses are spent, adds one and converts back, so
	// rounding does not build up. With three uses, 1000 goes to 666, 333 and 0.
	int32_t condicion_tras_un_uso(int32_t C, int32_t Usos)
	{
		const int64_t U = std::max(1, Usos);
		const int64_t N = std::clamp<int64_t>(((1000 - int64_t(C)) * U + 500) / 1000, 0, U);
		const int64_t Nueva = 1000 - (1000 * (N + 1) + U - 1) / U;
		return Nueva > 0 ? int32_t(Nueva) : 0;
	}

	// True only for the use that breaks the tool; a tool that is missing or already broken gives
	// false.
	bool gastar_herramienta(HerramientaPropia (&H)[10], int32_t I)
	{
		if (I < 0 || I >= NumHerramientas) return false;
		HerramientaPropia& T = H[I];
		if ((T.Estado != 1 && T.Estado != 2) || T.Condicion <= 0) return false;
		T.Condicion = condicion_tras_un_uso(T.Condicion, FichaDeHerramienta[size_t(I)].Usos);
		return T.Condicion <= 0;
	}

	int32_t herramientas_llevadas(const VidaDelJugador& V)
	{
		int32_t N = 0;
		for (const HerramientaPropia& H : V.Herramientas) N += H.Estado == 2 ? 1 : 0;
		return N;
	}

	RespuestaDeFerreteria comprar_herramienta(VidaDelJugador& V, int32_t I, int32_t Dia, int32_t Minuto)
	{
		I = std::clamp(I, 0, NumHerramientas - 1);
		HerramientaPropia& H = V.Herramientas[I];
		const FilaDeHerramienta& F = FichaDeHerramienta[size_t(I)];
		if (!ferreteria_abierta(Dia, Minuto)) return {1};
		// An order is handled before the ownership and stock checks because it is already paid:
		// collecting it costs nothing.
		if (H.Estado == 3)
		{
			const int32_t Llega = dia_de_reposicion(uint8_t(I), H.DiaDeEncargo());
			if (Dia < Llega || (Dia == Llega && Minuto < MinutoDeLaFurgoneta)) return {7};
			// With the hands full the order stays open and can be collected later.
			if (herramientas_llevadas(V) >= HerramientasALaVez) return {9};
			H = {2, 1000, -1};
			return {6};
		}
		if (H.Estado == 1 || H.Estado == 2) return {3};
		if (ExistenciasDeFerreteria(uint8_t(I), Dia, Minuto, V.Semilla, V.ComprasDeFerreteria) < 1)
		{
			// Nothing on the shelf: the store orders it, paid at once.
			if (V.Dinero < F.Precio) return {2};
			V.Dinero -= F.Precio;
			// The third value is the day of the order, from which the arrival day is worked out;
			// tools in hand carry -1.
			H = {3, 1000, Dia};
			return {5, F.Precio};
		}
		if (V.Dinero < F.Precio) return {2};
		if (herramientas_llevadas(V) >= HerramientasALaVez) return {9};
		V.Dinero -= F.Precio;
		H = {2, 1000, -1};
		// Recorded because the stock count above takes this list into account as an argument.
		V.ComprasDeFerreteria.push_back({uint8_t(I), Dia, Minuto});
		return {0, F.Precio};
	}

	RespuestaDeFerreteria afilar_o_arreglar(VidaDelJugador& V, int32_t I, int32_t Dia, int32_t Minuto)
	{
		I = std::clamp(I, 0, NumHerramientas - 1);
		HerramientaPropia& H = V.Herramientas[I];
		const FilaDeHerramienta& F = FichaDeHerramienta[size_t(I)];
		if (!ferreteria_abierta(Dia, Minuto)) return {1};
		if (H.Estado != 2) return {10};
		// A worn tool is sharpened to 950 for a fixed price, if its kind allows it. A broken one
		// of any kind is repaired to 800 for 35% of its price, rounded down: 1999 costs 699.
		if (H.Condicion > 0)
		{
			if (!F.Afilable || H.Condicion >= 950) return {8};
			if (V.Dinero < PrecioDeAfilar) return {2};
			V.Dinero -= PrecioDeAfilar;
			H.Condicion = 950;
			return {0, PrecioDeAfilar};
		}
		const int32_t Arreglo = int32_t(int64_t(F.Precio) * 350 / 1000);
		if (V.Dinero < Arreglo) return {2};
		V.Dinero -= Arreglo;
		H.Condicion = 800;
		return {0, Arreglo};
	}

	// For code 5, Dia must be the day the order was placed, since the arrival day is worked out
	// again from it; the text shows that day plus one.
	std::string texto_de_ferreteria_para(const RespuestaDeFerreteria& R, int32_t I, bool bTaller, int32_t Dia)
	{
		I = std::clamp(I, 0, NumHerramientas - 1);
		const FilaDeHerramienta& F = FichaDeHerramienta[size_t(I)];
		const std::string Con(F.ConArticulo), Nombre(F.Nombre);
		char B[256];
		switch (R.Codigo)
		{
		case 0:
			if (bTaller) std::snprintf(B, sizeof B, "El ferretero deja %s como nueva (%s).", Nombre.c_str(), pts(R.Importe).c_str());
			else std::snprintf(B, sizeof B, "Compras %s por %s: te la llevas.", Con.c_str(), pts(R.Importe).c_str());
			return B;
		case 1: return "La ferreteria esta cerrada.";
		case 2: return "No te llega el dinero.";
		case 3: return "Ya tienes una.";
		case 5:
			std::snprintf(B, sizeof B, "No le queda: te encarga %s (%s pagados). Llega en la furgoneta del dia %d.", Con.c_str(), pts(R.Importe).c_str(),
			              dia_de_reposicion(uint8_t(I), Dia) + 1);
			return B;
		case 6: return "Recoges tu encargo.";
		case 7: return "Tu encargo aun no ha llegado.";
		case 8: return "No hace falta.";
		case 9: return "Ya llevas tres herramientas: deja alguna en casa.";
		case 10: return "Tienes que traerla contigo.";
		default: return "";
		}
	}

	// Returns 0 when taken, 1 when left at home, 2 when too many are carried and 3 when the tool
	// is in neither place. Wear is kept either way.
	uint8_t coger_o_dejar_herramienta(VidaDelJugador& V, int32_t I)
	{
		I = std::clamp(I, 0, NumHerramientas - 1);
		HerramientaPropia& H = V.Herramientas[I];
		if (H.Estado == 1)
		{
			if (herramientas_llevadas(V) >= HerramientasALaVez) return 2;
			H.Estado = 2;
			return 0;
		}
		if (H.Estado == 2)
		{
			H.Estado = 1;
			return 1;
		}
		return 3;
	}
}
