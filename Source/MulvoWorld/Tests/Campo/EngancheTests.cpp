/*
 * Checks the rules for hitching an implement by calling them directly, without a world or a
 * player. The helpers look rows up in the machine and implement tables, and the tests change
 * copies of them to set power, cab, mass or model. One group follows the work itself:
 * pasos_de_enganche builds a list of steps, and ProcedimientoDeEnganche runs it against the clock
 * and supplies the text to show. The other follows the approach: desajuste_del_enganche measures
 * how far the hitch is off, a_tiro compares that with the tolerances, and the same measurement
 * decides between driving out first and reversing straight back. The tests share no state, so
 * their order does not matter.
 */
#include "Campo/maquinaria.h"
#include "Campo/pasos_de_enganche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	const ModeloDeApero& apero(std::string_view Clave)
	{
		for (const ModeloDeApero& A : tabla_de_aperos())
			if (A.Clave == Clave) return A;
		// ADD_FAILURE marks the test as failed but does not stop it, so a row must still be
		// returned; the ASSERT macros cannot be used here because they need a function returning
		// void.
		ADD_FAILURE() << "no implement " << Clave;
		return tabla_de_aperos()[0];
	}

	const ModeloDeMaquina& maquina(std::string_view Clave)
	{
		for (const ModeloDeMaquina& M : tabla_de_maquinas())
			if (M.Clave == Clave) return M;
		ADD_FAILURE() << "no machine " << Clave;
		return tabla_de_maquinas()[0];
	}

	ModeloDeMaquina tractor(double Kw, bool Cabina)
	{
		// A copy, since maquina returns a const reference into the table. Everything except power
		// and cab stays as in the barrera-545 row.
		ModeloDeMaquina M = maquina("barrera-545");
		M.Potencia = Kw;
		M.Cabina = Cabina ? 1 : 0;
		return M;
	}

	// Total seconds of a list of steps, with or without the player helping. It goes through
	// ProcedimientoDeEnganche because the saving from help is applied there and not in the list.
	double suma(const std::vector<PasoDeEnganche>& Pasos, bool Ayuda)
	{
		ProcedimientoDeEnganche M{Pasos};
		M.AyudaElJugador = Ayuda ? 1 : 0;
		return M.Esperado();
	}
}

TEST(Enganche, StepListsByHitchMachineAndYear)
{
	struct Caso
	{
		const char* Nombre;
		ModeloDeMaquina Maquina;
		std::string_view Apero;
		int32_t Ano;
		TipoDeEnganche Tipo;
		size_t Pasos;
		// Help shortens only the steps done on foot, to 0.65 of their time. In the first row 120
		// of the 147 s are on foot: 27 + 120 * 0.65 = 105. The mules are harnessed wholly on foot:
		// 190 * 0.65 = 123.5.
		double Segundos, ConAyuda;
		std::string_view Primero;
	};
	const Caso Casos[] = {
		{"old tractor, two-body plough", tractor(40, false), "vertedera-2", 1970, EngancheTripuntal, 8, 147, 105, "bajar los brazos con el elevador"},
		{"modern cab tractor, cultivator", tractor(129, true), "cultivador", 2012, EngancheTripuntal, 5, 53, 42.5, "bajar los brazos con el elevador"},
		{"mule team, Roman plough", maquina("yunta-de-mulas"), "arado-romano", 1996, EngancheLanzaDeLaYunta, 2, 190, 123.5, "uncir las mulas al yugo y atar las coyundas"},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		const ModeloDeApero& A = apero(C.Apero);
		EXPECT_EQ(tipo_de_enganche(C.Maquina, A), C.Tipo);
		const auto Pasos = pasos_de_enganche(C.Maquina, A, C.Ano, false);
		// ASSERT, because front() below is undefined on an empty list.
		ASSERT_EQ(Pasos.size(), C.Pasos);
		EXPECT_DOUBLE_EQ(suma(Pasos, false), C.Segundos);
		EXPECT_DOUBLE_EQ(suma(Pasos, true), C.ConAyuda);
		EXPECT_EQ(Pasos.front().Texto, C.Primero);
	}
	EXPECT_EQ(texto_del_tipo_de_enganche(EngancheTripuntal), "al tripuntal");
	// A pair that cannot be hitched is an ordinary answer, a type with its own text and an empty
	// list of steps, so callers have to expect no steps.
	EXPECT_EQ(texto_del_tipo_de_enganche(tipo_de_enganche(maquina("azulia-tx"), apero("cultivador"))), "sin enganche");
	EXPECT_TRUE(pasos_de_enganche(maquina("azulia-tx"), apero("cultivador"), 1996, false).empty());
}

TEST(Enganche, UnhitchingRunsTheStepsBackwardsWithTheirUndoingTexts)
{
	const ModeloDeMaquina M = tractor(40, false);
	const ModeloDeApero& A = apero("vertedera-2");
	const auto Ida = pasos_de_enganche(M, A, 1970, false);
	ProcedimientoDeEnganche Vuelta{pasos_de_enganche(M, A, 1970, true)};
	// The last argument above reverses the order of the steps; this flag selects the undoing texts
	// and the closing word. Both are needed for an unhitching.
	Vuelta.Desenganchando = 1;
	ASSERT_EQ(Vuelta.Pasos.size(), Ida.size());
	EXPECT_EQ(texto_del_paso_de_enganche(Vuelta), "bajar los brazos con el elevador");
	EXPECT_EQ(Vuelta.Pasos.back().TextoAlDesenganchar, "apoyar el apero en el suelo");
	// Compares the data pointers and not the characters: the reversed list must refer to the very
	// same strings. With eight steps, step 0 of the way back pairs with step 7 of the way out.
	for (size_t I = 0; I < Ida.size(); ++I)
		EXPECT_EQ(Vuelta.Pasos[I].Texto.data(), Ida[Ida.size() - 1 - I].Texto.data());
	Vuelta.Avanzar(1e6);
	EXPECT_TRUE(Vuelta.Terminada());
	EXPECT_EQ(texto_del_paso_de_enganche(Vuelta), "desenganchado");
}

TEST(Enganche, TheProcedureCountsStepsAsTimePasses)
{
	ProcedimientoDeEnganche M{pasos_de_enganche(tractor(40, false), apero("vertedera-2"), 1970, false)};
	M.AyudaElJugador = 1;
	// Avanzar returns the steps finished by this call, not a running total: 0, 3 and 5 add up to
	// the plough's eight, and a finished procedure returns 0.
	EXPECT_EQ(M.Avanzar(5.9), 0u); // the first step is 6 s from the seat, not shortened
	EXPECT_EQ(M.Avanzar(0.1 + 8 + 25 * 0.65), 3u); // the rest of the first, getting off, the left arm on foot
	EXPECT_EQ(texto_del_paso_de_enganche(M), "meter el brazo derecho (con la manivela del nivelador)");
	EXPECT_EQ(M.Avanzar(1000), 5u); // one long frame finishes every step left, no more
	EXPECT_EQ(texto_del_paso_de_enganche(M), "enganchado");
	EXPECT_EQ(M.Avanzar(1), 0u);
	ProcedimientoDeEnganche Vacia;
	// A procedure without steps counts as finished from the start, so it reports nothing done and
	// shows the closing text.
	EXPECT_EQ(Vacia.Avanzar(1), 0u);
	EXPECT_EQ(texto_del_paso_de_enganche(Vacia), "enganchado");
}

TEST(Enganche, TrailedImplementsAndHeaders)
{
	// A drawbar on a 1996 tractor of 70 kW: off, automatic hook, the tipping trailer's lights and chain, jack.
	const auto Remolque = pasos_de_enganche(tractor(70, true), apero("remolque-8"), 1996, false);
	ASSERT_FALSE(Remolque.empty());
	EXPECT_EQ(Remolque.front().Texto, "bajarse del tractor");
	EXPECT_EQ(Remolque.back().Texto, "subirse al tractor");
	// Looked up by text anywhere in the list, so a step added or moved between the first and the
	// last does not break the test.
	bool Luces = false, Gato = false, Automatico = false;
	for (const PasoDeEnganche& P : Remolque)
	{
		Luces |= P.Texto == "conectar el cable de las luces";
		Gato |= P.Texto == "recoger el gato de la lanza";
		Automatico |= P.Texto == "subir el gancho automatico: cierra solo sobre la anilla";
	}
	EXPECT_TRUE(Luces && Gato && Automatico);
	EXPECT_TRUE(apero("remolque-8").NecesitaLatiguillos());

	ModeloDeApero Cabezal = apero("cultivador");
	// The model number alone makes this copy of the cultivator count as a header; its width and
	// mass remain the cultivator's.
	Cabezal.Modelo = 23;
	const auto Antiguo = pasos_de_enganche(maquina("cosechas-matador"), Cabezal, 1985, false);
	const auto Moderno = pasos_de_enganche(maquina("cosechas-matador"), Cabezal, 1996, false);
	ASSERT_EQ(Antiguo.size(), 6u);
	EXPECT_EQ(Antiguo[4].Texto, "conectar los cuatro latiguillos");
	EXPECT_EQ(Moderno[4].Texto, "conectar el multiacoplador hidraulico");
	EXPECT_DOUBLE_EQ(suma(Moderno, false), 8 + 10 + 30 + 30 + 15 + 10);
}

TEST(Enganche, ImplementTests)
{
	struct Caso
	{
		uint8_t Modelo;
		double Ancho, Masa;
		uint8_t Arrastrado, Librea;
		bool Cardan, Latiguillos, Apoyos;
	};
	const Caso Casos[] = {
		{1, 0.7, 350, 0, 10, false, false, false},  // narrow mouldboard plough
		{1, 1.4, 700, 0, 10, false, true, false},   // a wider one has hoses
		{7, 3, 900, 0, 10, false, false, true},     // drill on legs
		{17, 2, 1500, 1, 10, true, false, true},    // baler: fixed take-off, heavy trailed
		{22, 2.3, 2500, 1, 10, false, true, true},  // tipping trailer
		{22, 1.5, 400, 1, 11, false, false, false}, // mule cart
		{3, 3, 900, 1, 10, false, false, false},    // light trailed discs
	};
	for (const Caso& C : Casos)
	{
		// The cast makes the trace print a number; a uint8_t would be streamed as a character.
		SCOPED_TRACE(int(C.Modelo));
		// Each case starts from the same row and overwrites five fields, so differences between
		// the results can come only from those five.
		ModeloDeApero A = apero("cultivador");
		A.Modelo = C.Modelo;
		A.Ancho = C.Ancho;
		A.Masa = C.Masa;
		A.Arrastrado = C.Arrastrado;
		A.Librea = C.Librea;
		EXPECT_EQ(A.NecesitaCardan(), C.Cardan);
		EXPECT_EQ(A.NecesitaLatiguillos(), C.Latiguillos);
		EXPECT_EQ(A.TieneApoyos(), C.Apoyos);
	}
}

TEST(Enganche, MisalignmentAndTolerances)
{
	// A machine at the origin heading +x with its hitch 1 m behind: an implement whose hitch stands
	// 0.5 m further back and 0.1 m to the left, turned 10 degrees.
	const double Diez = 10 * std::numbers::pi / 180;
	// Arguments are the machine's position, heading and hitch offset, then the implement's hitch
	// point and heading. Largo is positive with the implement behind the hitch, Lado to the left,
	// and Angulo is the machine's heading minus the implement's.
	const DesajusteDeEnganche D = desajuste_del_enganche(0, 0, 0, -1, -1.5, 0.1, -Diez);
	EXPECT_NEAR(D.Lado, 0.1, 1e-12);
	EXPECT_NEAR(D.Largo, 0.5, 1e-12);
	EXPECT_NEAR(D.Angulo, Diez, 1e-12);
	// The same gap seen from the implement's own heading. Because of the turn it is about -0.012 m
	// and not simply -0.1.
	EXPECT_NEAR(D.LadoApero, std::cos(-Diez) * -0.1 - std::sin(-Diez) * 0.5, 1e-12);
	// The angle is brought into [-pi, pi] whatever the headings' turns.
	EXPECT_NEAR(std::abs(desajuste_del_enganche(0, 0, 3 * std::numbers::pi - 0.1, 0, 0, 0, -0.1 + 6 * std::numbers::pi).Angulo), std::numbers::pi, 1e-9);
	// A whole turn drops out: 0.2 - 2 pi comes back as 0.2.
	EXPECT_NEAR(desajuste_del_enganche(0, 0, 0.2, 0, 0, 0, 2 * std::numbers::pi).Angulo, 0.2, 1e-12);

	// 10 cm to the side of a heavy trailed implement is refused, of a light one accepted.
	ModeloDeApero Pesado = apero("remolque-8"), Ligero = apero("remolque-8");
	// Only the mass differs between the two trailers, so it alone decides the result.
	Ligero.Masa = 1400;
	const ModeloDeMaquina T = tractor(70, true);
	const DesajusteDeEnganche Lado{0.1, 0, 0, 0.1};
	EXPECT_FALSE(a_tiro(Lado, tolerancias_de_enganche(T, Pesado, 1996)));
	EXPECT_TRUE(a_tiro(Lado, tolerancias_de_enganche(T, Ligero, 1996)));

	struct Caso
	{
		const char* Nombre;
		ModeloDeMaquina Maquina;
		std::string_view Apero;
		int32_t Ano;
		// Metres and degrees, whereas the angle in DesajusteDeEnganche is in radians.
		ToleranciasDeEnganche Esperada;
	};
	// The wider 0.1 and 0.2 m need both a cab and a year from 1990 on: the 1989 row fails on the
	// year, the last one on the cab.
	const Caso Casos[] = {
		{"mules", maquina("yunta-de-mulas"), "arado-romano", 1996, {0.5, 0.6, 30}},
		{"mounted, modern cab", tractor(70, true), "cultivador", 1990, {0.1, 0.2, 8}},
		{"mounted, 1989", tractor(70, true), "cultivador", 1989, {0.08, 0.15, 8}},
		{"mounted, no cab", tractor(90, false), "cultivador", 1996, {0.08, 0.15, 8}},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		const ToleranciasDeEnganche R = tolerancias_de_enganche(C.Maquina, apero(C.Apero), C.Ano);
		EXPECT_DOUBLE_EQ(R.Lado, C.Esperada.Lado);
		EXPECT_DOUBLE_EQ(R.Largo, C.Esperada.Largo);
		EXPECT_DOUBLE_EQ(R.Grados, C.Esperada.Grados);
	}
	ModeloDeApero Cabezal = apero("cultivador");
	Cabezal.Modelo = 24;
	EXPECT_DOUBLE_EQ(tolerancias_de_enganche(maquina("azulia-tx"), Cabezal, 1996).Grados, 5);
}

TEST(Enganche, HopperLoading)
{
	EXPECT_EQ(sacos_para_la_tolva(500, 0), 10);
	// Ten sacks of 50, at 25 s each with help and 40 s alone.
	EXPECT_DOUBLE_EQ(tiempo_de_carga_de_tolva(500, 0, true), 250);
	EXPECT_DOUBLE_EQ(tiempo_de_carga_de_tolva(500, 0, false), 400);
	EXPECT_EQ(sacos_para_la_tolva(500, 480), 1);  // a part sack counts whole
	EXPECT_EQ(sacos_para_la_tolva(500, 600), 0);  // overfull: nothing to load
	EXPECT_EQ(sacos_para_la_tolva(100, 0), 2);    // exactly two sacks, no rounding up to three
}

TEST(Arrimada, LineAheadOfTheImplementAndTheFinalReverse)
{
	// Heading east from the origin with the hitch 3 m ahead: -1.5, 0, 1.5 ... 7.5 along x.
	const auto E = puntos_de_enganche(0, 0, 0, 3);
	for (int I = 0; I < 7; ++I)
	{
		EXPECT_NEAR(E[size_t(I)].X, -1.5 + 1.5 * I, 1e-12) << I;
		EXPECT_EQ(E[size_t(I)].Y, 0.0) << I;
	}
	// The line starts 1.5 m ahead of where the machine stands once hitched and ends 10.5 m ahead.
	// With the hitch 1 m behind, that place is y = 21, which gives 22.5 and 31.5.
	const auto L = puntos_de_enganche(10, 20, std::numbers::pi / 2, -1.0);
	EXPECT_NEAR(L[0].X, 10, 1e-12);
	EXPECT_NEAR(L[0].Y, 22.5, 1e-12);
	EXPECT_NEAR(L[6].Y, 31.5, 1e-12);
	for (const PuntoDeLabor& P : L)
	{
		EXPECT_EQ(P.Trabajando, 0);
		EXPECT_EQ(P.Fraccion, -1.0);
	}

	// In line 30 m behind still needs the drive-out; 5 m ahead in line reverses at once.
	EXPECT_TRUE(necesita_maniobra_de_arrimada({0, 30, 0, 0}));
	EXPECT_FALSE(necesita_maniobra_de_arrimada({0, 5, 0, 0}));
	EXPECT_TRUE(necesita_maniobra_de_arrimada({0, 5, 0, 0.6}));
	EXPECT_TRUE(necesita_maniobra_de_arrimada({0, 5, -0.3, 0}));
	// In line but with no distance left to back over, the machine still has to drive out.
	EXPECT_TRUE(necesita_maniobra_de_arrimada({0, 0, 0, 0}));

	struct Caso
	{
		const char* Nombre;
		DesajusteDeEnganche D;
		// Signed speed in km/h, negative when backing. In reverse the pedals swap roles: Freno
		// drives the machine back and Acelerador slows it.
		double V;
		MandoDeMaquina Esperado;
	};
	// The expected values fit a target of 0.3 km/h plus 1 for each metre left, at most 3. At 2 m
	// it is 2.3, so backing at 1 leaves 1.3 to gain and Freno is 0.2 + 0.3 * 1.3 = 0.59. At 0.1 m
	// it is 0.4, so 1 km/h is 0.6 too fast and Acelerador is half of that. At the hitch itself the
	// aim is to stand still.
	const Caso Casos[] = {
		{"rolling forwards: stop first", {0, 5, 0, 0}, 1.0, {0, 0.45, 0}},
		{"standing 5 m off: start backing", {0, 5, 0, 0}, 0.0, {0, 0.7, 0}},
		{"backing faster than 3 km/h: throttle brakes", {0, 5, 0, 0}, -4.0, {0.45, 0, 0}},
		{"backing just over the target: least throttle", {0, 5, 0, 0}, -3.01, {0.06, 0, 0}},
		{"near the hitch the target falls towards 0.3 km/h", {0, 0.1, 0, 0}, -1.0, {0.3, 0, 0}},
		{"steering towards the line", {0, 2, 0.1, 0.5}, -1.0, {0, 0.2 + 0.3 * 1.3, 3 * (0.1 - 0.3)}},
		{"at the hitch still rolling back", {0, 0.01, 0, 0}, -0.5, {0.45, 0, 0}},
		{"at the hitch standing", {0, 0.01, 0, 0}, -0.1, {0, 0, 0}},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Nombre);
		const MandoDeMaquina M = mando_de_arrimada_final(C.D, C.V);
		EXPECT_NEAR(M.Acelerador, C.Esperado.Acelerador, 1e-12);
		EXPECT_NEAR(M.Freno, C.Esperado.Freno, 1e-12);
		EXPECT_NEAR(M.Volante, C.Esperado.Volante, 1e-12);
	}
}
