#pragma once
// The hands' work as plain rules: the home well, the dug holes and their earth, the felled trees,
// the home fittings (tap, stove, light, wardrobe, chest), the stove's burning and its flicker, the
// ladder's fit against a wall and the energy a fall takes.
#include "Jugador/vida_del_jugador.h"

#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	// ---- The well: 4,000 units, 10 a bucket, refilling 4,000 units in 3,650 days.
	constexpr int64_t AguaDelPozo = 4000, AguaPorCubo = 10;
	// What is left to draw today; the drawn units are first refilled for the days gone by (kept in V).
	int64_t agua_en_el_pozo(VidaDelJugador& V, int32_t Hoy);
	// A bucket drawn: false (nothing changes but the refill) when the well is dry.
	bool sacar_cubo_del_pozo(VidaDelJugador& V, int32_t Hoy);

	// ---- Holes
	constexpr int32_t HondoMaximo = 120, CmPorPaso = 4;
	struct ResultadoDeCavar
	{
		bool Cavado = false;
		int32_t Pasos = 0;
		bool Piedra = false, Lleno = false;
	};
	// Digs the hole at (x, y) with that tool (3 shovel 3 steps, 4 pick 2, 5 hoe 1), made when missing:
	// 4 cm and one basket beside it a step, never past 120 cm; a pick may turn up a stone, drawn on the
	// depth it reaches. Any other tool does nothing at all; at a full hole nothing changes.
	ResultadoDeCavar cavar_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Dia);
	ResultadoDeCavar cavar_en_hoyo(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y, int32_t Herramienta, int32_t Dia);
	Hoyo* hoyo_en(std::vector<Hoyo>& Hoyos, int64_t X, int64_t Y);
	// Up to two baskets from the pile into the hands as earth; the baskets taken.
	int32_t coger_tierra_del_monton(VidaDelJugador& V, int64_t X, int64_t Y);
	// The earth in the hands into the hole: one basket per 4 cm; the baskets used.
	int32_t echar_tierra_en_hoyo(VidaDelJugador& V, int64_t X, int64_t Y);
	// A felled tree kept once by its id: false when it was felled already.
	bool anotar_talado(VidaDelJugador& V, const ArbolTalado& Arbol);
	bool arbol_talado(const VidaDelJugador& V, uint64_t Clave);
	// Wood of a felling inside one of the player's firewood allotments: half, at least 1.
	int32_t lena_de_la_tala(int32_t Unidades, bool bEnSuerte);
	// What a tree or rock of that size (1000 the usual) yields: 2 to 6 stones for a rock, 3 to 18 logs for a tree
	// (a little less when it is cut up rather than felled); and how much harder than usual it is, 0 to 3.
	int32_t piezas_de_arbol_o_roca(bool bRoca, bool bTrocear, int32_t Tamano);
	int32_t dificultad_de_tamano(int32_t Tamano);

	// ---- Home fittings (the world objects Grifo 25, Estufa 26, Interruptor 27, Armario 28, Comoda 29)
	enum class OperacionDeCasa : uint8_t { LlenarCubo, EcharTronco, Apagar, Encender, Luz, AbrirArmario, AbrirCajones };
	struct ReglaDeCasa
	{
		uint8_t Objeto = 0;
		uint8_t Manos = 0; // 0 empty, 1 firewood, 2 water, 3 anything
		OperacionDeCasa Operacion;
		float Segundos = 0.f;
		std::string_view Verbo, Hecho;
		// The row's change on the life record, the stove's wood taken in kilograms and stored back in grams.
		void Aplicar(VidaDelJugador& V) const;
	};
	// One home operation on the stove's wood (kg), the stove's and the light's flags and the hands: a bucket
	// filled (one water into the hands), a 2.5 kg log added (one firewood out of the hands), lit, put out
	// (one water out of the hands) or the light switched; the wardrobe and the chest change nothing.
	void AplicarAccionDeCasa(OperacionDeCasa Operacion, double& KgDeLena, bool& bEncendida, bool& bLuz, VidaDelJugador& V);
	extern const ReglaDeCasa ReglasDeCasa[7];
	bool es_objeto_de_casa(uint8_t Tipo);
	// The first row of the object whose hands condition holds; null when none does.
	const ReglaDeCasa* regla_de_casa(uint8_t Objeto, const VidaDelJugador& V);
	// Why the row cannot be done now; empty when it can.
	std::string_view motivo_de_regla_de_casa(const ReglaDeCasa& A, const VidaDelJugador& V);
	// The refusal of an object without a fitting row ("con las manos ocupadas no se llena un cubo" ...).
	std::string_view motivo_sin_accion(uint8_t Objeto);

	// ---- The stove
	constexpr double KgPorHoraDeEstufa = 1.5, KgDeLaEstufaLlena = 10.000000001;
	// Burns a lit stove for those hours (not below 0); true when it went out for lack of wood.
	bool quemar_estufa(VidaDelJugador& V, double Horas);
	double intensidad_de_la_estufa(double Segundos);

	// ---- The ladder against a wall (cm)
	// "cabe", or why a ladder does not stand there: no wall in reach, no place to lean it, too low or too high.
	std::string_view veredicto_de_escalera(bool bPared, double NormalZ, bool bApoyos, double Altura);
	// How far the foot stands out from the wall for a ladder of that height.
	inline double pie_desde_la_pared(double Altura) { return 0.268 * Altura; }

	// ---- Falls: the energy left after a fall's damage, never below 0.
	inline double energia_tras_caida(double Energia, double Dano) { return Energia - Dano > 0.0 ? Energia - Dano : 0.0; }
}
