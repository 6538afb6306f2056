/*
 * Applies the results of manual work to the player's saved state: drawing water, digging, felling
 * trees and using things in the house. Most functions change VidaDelJugador or the list of holes
 * in place and return what was really done, which may be less than asked. House actions go in
 * steps: regla_de_casa picks a rule from the object and the hands, motivo_de_regla_de_casa says
 * why it cannot run, and Aplicar carries it out without asking again.
 */
#include "Manos/obras_de_mano.h"

#include "Jugador/mano_y_mochila.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// PozoUnidades counts water drawn, not water left, so the level is AguaDelPozo minus that
	// count and never below 0.
	int64_t agua_en_el_pozo(VidaDelJugador& V, int32_t Hoy)
	{
		const int64_t Dias = std::max<int64_t>(0, int64_t(Hoy) - V.PozoDia);
		V.PozoUnidades = std::max<int64_t>(0, V.PozoUnidades - Dias * 4000000 / 3650000);
		return std::max<int64_t>(0, AguaDelPozo - V.PozoUnidades);
	}

	bool sacar_cubo_del_pozo(VidaDelJugador& V, int32_t Hoy)
	{
		if (agua_en_el_pozo(V, Hoy) < AguaPorCubo) return false;
		V.PozoUnidades += AguaPorCubo;
		// Set after the level has been worked out, because the refill is counted from the previous
		// PozoDia.
		V.PozoDia = Hoy;
		return true;
	}

	// The pointer leads into the vector and goes stale once entries are added or removed.
	Hoyo* hoyo_en(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y)
	{
		for (Hoyo& H : Hoyos)
			if (H.X == X && H.Y == Y) return &H;
		return nullptr;
	}

	ResultadoDeCavar cavar_en_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Dia)
	{
		return cavar_hoyo(Hoyos, X, Y, Herramienta, Dia);
	}

	ResultadoDeCavar cavar_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Dia)
	{
		ResultadoDeCavar R;
		const int32_t Pasos = Herramienta == 3 ? 3 : Herramienta == 4 ? 2 : Herramienta == 5 ? 1 : 0;
		if (Pasos == 0) return R;
		Hoyo* H = hoyo_en(Hoyos, X, Y);
		if (!H) H = &Hoyos.emplace_back(Hoyo{X, Y, 0, 0, Dia});
		// Digs as many steps as still fit, so a strong tool may do fewer near the bottom.
		const int32_t N = std::min(Pasos, (HondoMaximo - H->Profundidad) / CmPorPaso);
		if (N < 1)
		{
			R.Lleno = true;
			return R;
		}
		// A step adds one load to the heap beside the hole as it deepens it.
		H->Espuertas += N;
		H->Profundidad += N * CmPorPaso;
		H->Dia = Dia;
		R.Cavado = true;
		R.Pasos = N;
		// The draw depends on the cell and the new depth, so the same dig gives the same answer,
		// with about four chances in ten.
		if (Herramienta == 4)
			R.Piedra = splitmix64(uint64_t(mul_w(Y, 127)) ^ uint64_t(mul_w(X, 81)) ^ uint64_t(int64_t(H->Profundidad))) % 10u < 4u;
		R.Lleno = H->Profundidad + CmPorPaso > HondoMaximo;
		return R;
	}

	int32_t coger_tierra_del_monton(VidaDelJugador& V, int64_t X, int64_t Y)
	{
		Hoyo* H = hoyo_en(V.Hoyos, X, Y);
		if (!H) return 0;
		// At most two loads at a time, and no more than the heap holds.
		const int32_t N = std::min(2, std::max(0, H->Espuertas));
		H->Espuertas -= N;
		V.CogerEnLaMano(5, N);
		quitar_entradas_vacias(V.Hoyos);
		return N;
	}

	int32_t echar_tierra_en_hoyo(VidaDelJugador& V, int64_t X, int64_t Y)
	{
		Hoyo* H = hoyo_en(V.Hoyos, X, Y);
		const CosaYCantidad M = V.CosaEnLaMano();
		if (!H || M.Cosa != 5) return 0;
		// Rounded up, so a last partial step still takes a whole load: with steps of 20, a depth
		// of 50 needs 3. The depth then stops at 0.
		const int32_t Hacen = (std::max(0, H->Profundidad) + CmPorPaso - 1) / CmPorPaso;
		const int32_t N = std::min(Hacen, M.Cantidad);
		H->Profundidad = std::max(0, H->Profundidad - N * CmPorPaso);
		V.ManoCantidad -= N;
		if (V.ManoCantidad < 1) V.VaciarLaMano();
		quitar_entradas_vacias(V.Hoyos);
		return N;
	}

	bool anotar_talado(VidaDelJugador& V, const ArbolTalado& A)
	{
		if (arbol_talado(V, A.Clave)) return false;
		V.Talados.push_back(A);
		return true;
	}

	bool arbol_talado(const VidaDelJugador& V, uint64_t Clave)
	{
		return std::any_of(V.Talados.begin(), V.Talados.end(), [Clave](const ArbolTalado& T) { return T.Clave == Clave; });
	}

	// A lucky-draw fell of 7 gives 3, and 1 still gives 1.
	int32_t lena_de_la_tala(int32_t Unidades, bool bEnSuerte) { return bEnSuerte ? std::max(1, Unidades / 2) : Unidades; }

	int32_t piezas_de_arbol_o_roca(bool bRoca, bool bTrocear, int32_t Tamano)
	{
		// Widened before multiplying so a large size cannot overflow. Size 1000 gives 3 pieces of
		// rock, 8 from a tree, or 7 when it is cut up.
		const int64_t S = Tamano;
		if (bRoca) return int32_t(std::clamp<int64_t>(S * 3 / 1000, 2, 6));
		return int32_t(std::clamp<int64_t>(S * (bTrocear ? 7 : 8) / 1000, 3, 18));
	}

	// 1000 gives 0, 1500 gives 1, and 2500 or more gives 3.
	int32_t dificultad_de_tamano(int32_t Tamano) { return int32_t(std::clamp<int64_t>((int64_t(Tamano) - 1000) / 500, 0, 3)); }

	// The second number is what the hands must hold: 0 nothing, 1 firewood, 2 water, and 3 accepts
	// anything, although 3 means stone elsewhere. The first matching row wins.
	const ReglaDeCasa ReglasDeCasa[7] = {
		{25, 0, OperacionDeCasa::LlenarCubo, 4.0f, "llenar un cubo", "Llenas un cubo en el grifo: doce litros."},
		{26, 1, OperacionDeCasa::EcharTronco, 2.0f, "echar un tronco", "Echas un tronco a la estufa."},
		{26, 2, OperacionDeCasa::Apagar, 2.5f, "apagarla con el cubo", "Apagas la estufa: chisporrotea y se llena de humo."},
		{26, 0, OperacionDeCasa::Encender, 3.0f, "encender", "Enciendes la estufa con una cerilla y abres el tiro."},
		{27, 3, OperacionDeCasa::Luz, 0.3f, "la luz", "Clic."},
		{28, 3, OperacionDeCasa::AbrirArmario, 0.5f, "abrir el armario", ""},
		{29, 3, OperacionDeCasa::AbrirCajones, 0.5f, "abrir los cajones", ""},
	};

	bool es_objeto_de_casa(uint8_t Tipo) { return Tipo >= 25 && Tipo <= 29; }

	const ReglaDeCasa* regla_de_casa(uint8_t Objeto, const VidaDelJugador& V)
	{
		const CosaYCantidad M = V.CosaEnLaMano();
		for (const ReglaDeCasa& A : ReglasDeCasa)
		{
			if (A.Objeto != Objeto) continue;
			const bool Vale = A.Manos == 3 || (A.Manos == 0 ? M.Cosa == 0 : M.Cosa == A.Manos && M.Cantidad >= 1);
			if (Vale) return &A;
		}
		return nullptr;
	}

	// An empty answer means the action may go ahead.
	std::string_view motivo_de_regla_de_casa(const ReglaDeCasa& A, const VidaDelJugador& V)
	{
		switch (A.Operacion)
		{
		case OperacionDeCasa::EcharTronco: return V.LenaEnLaEstufa / 1000.0 > KgDeLaEstufaLlena ? "la estufa esta llena" : "";
		case OperacionDeCasa::Encender:
			if (V.EstufaEncendida) return "ya esta encendida: echale lena o apagala con un cubo de agua";
			return V.LenaEnLaEstufa <= 0 ? "no tiene lena: echale un tronco" : "";
		case OperacionDeCasa::Apagar: return V.EstufaEncendida ? "" : "esta apagada";
		default: return "";
		}
	}

	std::string_view motivo_sin_accion(uint8_t Objeto)
	{
		if (Objeto == 25) return "con las manos ocupadas no se llena un cubo";
		if (Objeto == 26) return "para la estufa: lena para echar, las manos libres para encender, un cubo para apagar";
		return "no se puede";
	}

	void AplicarAccionDeCasa(OperacionDeCasa Operacion, double& Kg, bool& bEncendida, bool& bLuz, VidaDelJugador& V)
	{
		switch (Operacion)
		{
		case OperacionDeCasa::LlenarCubo: V.CogerEnLaMano(2, 1); break;
		case OperacionDeCasa::EcharTronco:
			// The hand is checked again, so no wood is added without a log to spend.
			if (V.CosaEnLaMano().Cosa != 1) break;
			Kg += 2.5;
			if (--V.ManoCantidad < 1) V.VaciarLaMano();
			break;
		case OperacionDeCasa::Encender: bEncendida = true; break;
		case OperacionDeCasa::Apagar:
			bEncendida = false;
			// The count drops only when the hand holds water, since the second test is skipped
			// otherwise.
			if (V.CosaEnLaMano().Cosa == 2 && --V.ManoCantidad < 1) V.VaciarLaMano();
			break;
		case OperacionDeCasa::Luz: bLuz = !bLuz; break;
		default: break;
		}
	}

	void ReglaDeCasa::Aplicar(VidaDelJugador& V) const
	{
		// The stove stores thousandths of a kilo. Adding a log turns 1200 into 1.2, then 3.7, and
		// rounding stores 3700.
		double Kg = V.LenaEnLaEstufa / 1000.0;
		bool bEncendida = V.EstufaEncendida, bLuz = V.LuzEncendida;
		AplicarAccionDeCasa(Operacion, Kg, bEncendida, bLuz, V);
		V.LenaEnLaEstufa = int32_t(std::floor(Kg * 1000.0 + 0.5));
		V.EstufaEncendida = bEncendida;
		V.LuzEncendida = bLuz;
	}

	// True only on the call in which the fire runs out of wood; negative hours burn nothing.
	bool quemar_estufa(VidaDelJugador& V, double Horas)
	{
		if (!V.EstufaEncendida) return false;
		const double Kg = std::max(0.0, V.LenaEnLaEstufa / 1000.0 - KgPorHoraDeEstufa * std::max(0.0, Horas));
		V.LenaEnLaEstufa = int32_t(std::floor(Kg * 1000.0 + 0.5));
		if (V.LenaEnLaEstufa > 0) return false;
		V.EstufaEncendida = false;
		return true;
	}

	// Two waves of different speed make an uneven flicker that stays between 115 and 245.
	double intensidad_de_la_estufa(double T) { return 180.0 + 40.0 * std::sin(7.3 * T) + 25.0 * std::sin(17.1 * T); }

	std::string_view veredicto_de_escalera(bool bPared, double NormalZ, bool bApoyos, double Altura)
	{
		// The tests run in order and the first failure gives the answer. Heights of exactly 130
		// and 260 still fit.
		if (!bPared || std::abs(NormalZ) > 0.35) return "mira una pared a menos de 2,5 m";
		if (!bApoyos) return "no hay donde apoyarla";
		if (Altura < 130.0) return "tan bajo no hace falta escalera";
		if (Altura > 260.0) return "demasiado alto para siete peldanos";
		return "cabe";
	}
}
