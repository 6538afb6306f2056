/*
 * Plays starting procedures from tables of timed steps, and works throttle, brake, clutch and
 * gears from plain pedal wishes. pasos_de_arranque picks the table; AvanzarArranque applies its
 * current step to EntradasDelCoche and judges it by the instruments of MecanicaDelCoche. In
 * driving, LlevarCambioManual asks DecidirCambio for a gear, carries the change through, and
 * otherwise hands the clutch to dosificar_embrague. The mechanics are only read here; what gets
 * written is the controls.
 */
#include "Vehiculos/arranque_del_coche.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// An empty instrument name marks a check that passes, so a step with fewer than two checks
		// can still fill both places.
		constexpr ComprobacionDeArranque Nada{};
		constexpr ComprobacionDeArranque AlMenos(std::string_view I, int32_t V, std::string_view E) { return {I, V, SinCota, E}; }
		constexpr ComprobacionDeArranque AlMas(std::string_view I, int32_t V, std::string_view E) { return {I, SinSuelo, V, E}; }
		constexpr ComprobacionDeArranque Entre(std::string_view I, int32_t A, int32_t B, std::string_view E) { return {I, A, B, E}; }

		// clang-format off
		constexpr PasoDeArranque GPedales[] = {
			{"Quita el freno", "freno", 0, 200, {Nada, Nada}, false},
			{"Pedalea", "gas", 700, 3000, {AlMenos("velocimetro", 6, "en marcha"), Nada}, false},
		};
		constexpr PasoDeArranque GDosTiempos[] = {
			{"Llave a contacto", "llave", 1000, 500, {AlMenos("testigo_aceite", 1, "hay corriente: se enciende el testigo"), Nada}, false},
			{"Aprieta la maneta del freno", "freno", 1000, 300, {Nada, Nada}, false},
			{"Pulsa el boton de arranque", "arranque", 1000, 800, {AlMenos("tacometro", 1200, "el motor ha prendido"), Nada}, false},
			{"Suelta el boton", "arranque", 0, 1500, {Entre("tacometro", 1200, 2500, "ralenti del dos tiempos"), Nada}, false},
			{"Suelta el freno y quita la pata de cabra", "freno", 0, 300, {Nada, Nada}, false},
			{"Gira el puno del gas", "gas", 400, 2500, {AlMenos("velocimetro", 5, "anda"), Nada}, false},
		};
		// Targets are thousandths for pedals and switches, but a plain gear number for marcha: 1
		// is first gear.
		constexpr PasoDeArranque GGasolina[] = {
			{"Freno de mano puesto y punto muerto: el coche no se puede ir", "freno_mano", 1000, 300, {Nada, Nada}, false},
			{"Punto muerto", "marcha", 0, 300, {Nada, Nada}, false},
			{"Pisa el embrague a fondo", "embrague", 1000, 300, {Nada, Nada}, false},
			{"Llave a contacto: se encienden los testigos", "llave", 1000, 1000,
			 {AlMenos("testigo_bateria", 1, "hay corriente: el testigo de carga se enciende"), AlMenos("testigo_aceite", 1, "sin motor no hay presion de aceite")}, false},
			{"Gira la llave a arranque", "arranque", 1000, 1200, {AlMenos("tacometro", 600, "el motor ha prendido"), Nada}, false},
			{"Suelta la llave en cuanto prenda", "arranque", 0, 2000,
			 {Entre("tacometro", 650, 1400, "ralenti estable"), AlMas("testigo_aceite", 0, "la bomba ya da presion de aceite")}, false},
			{"Mete primera con el embrague pisado", "marcha", 1, 500, {AlMas("velocimetro", 0, "con el embrague pisado no se mueve"), Nada}, false},
			{"Quita el freno de mano", "freno_mano", 0, 300, {Nada, Nada}, false},
			{"Acelera un poco", "gas", 300, 300, {Nada, Nada}, false},
			{"Suelta el embrague poco a poco", "embrague", 0, 2500,
			 {AlMenos("velocimetro", 4, "el coche anda sin calarse"), AlMenos("tacometro", 600, "el motor sigue en marcha")}, true},
		};
		// The wait for the glow plug lamp names no control, so nothing is moved while its check
		// holds the step for up to 3 s.
		constexpr PasoDeArranque GDiesel[] = {
			{"Freno de mano puesto", "freno_mano", 1000, 300, {Nada, Nada}, false},
			{"Punto muerto", "marcha", 0, 300, {Nada, Nada}, false},
			{"Pisa el embrague a fondo", "embrague", 1000, 300, {Nada, Nada}, false},
			{"Llave a contacto: se enciende el testigo de los calentadores", "llave", 1000, 500,
			 {AlMenos("testigo_precalentamiento", 1, "en frio, las bujias de precalentamiento calientan la camara"), AlMenos("testigo_bateria", 1, "hay corriente")}, false},
			{"Espera a que se apague el testigo de los calentadores", "", 0, 3000,
			 {AlMas("testigo_precalentamiento", 0, "el gasoil no prende en frio: hay que esperar a los calentadores"), Nada}, false},
			{"Gira la llave a arranque", "arranque", 1000, 1500, {AlMenos("tacometro", 550, "el motor ha prendido"), Nada}, false},
			{"Suelta la llave en cuanto prenda", "arranque", 0, 2000,
			 {Entre("tacometro", 600, 1300, "ralenti estable"), AlMas("testigo_aceite", 0, "hay presion de aceite")}, false},
			{"Mete primera con el embrague pisado", "marcha", 1, 500, {Nada, Nada}, false},
			{"Quita el freno de mano", "freno_mano", 0, 300, {Nada, Nada}, false},
			{"Acelera un poco", "gas", 250, 300, {Nada, Nada}, false},
			{"Suelta el embrague poco a poco", "embrague", 0, 3000,
			 {AlMenos("velocimetro", 3, "anda sin calarse"), AlMenos("tacometro", 550, "el motor sigue en marcha")}, true},
		};
		constexpr PasoDeArranque GElectrico[] = {
			{"Llave a contacto: se enciende el cuadro", "llave", 1000, 500, {AlMas("listo", 0, "aun no esta listo"), Nada}, false},
			{"Pisa el freno", "freno", 1000, 300, {Nada, Nada}, false},
			{"Pulsa el boton de arranque", "arranque", 1000, 500, {AlMenos("listo", 1, "READY: listo para andar, sin ruido de motor"), Nada}, false},
			{"Suelta el boton", "arranque", 0, 300, {Nada, Nada}, false},
			{"Quita el freno de mano", "freno_mano", 0, 300, {Nada, Nada}, false},
			{"Suelta el freno", "freno", 0, 300, {Nada, Nada}, false},
			{"Selector en D y acelera", "gas", 300, 3000, {AlMenos("velocimetro", 5, "anda"), Nada}, false},
		};
		// clang-format on

		double hacia(double Valor, double Objetivo, double Paso)
		{
			return Valor < Objetivo ? std::min(Valor + Paso, Objetivo) : std::max(Valor - Paso, Objetivo);
		}
		// Up at one rate, down at another.
		double hacia(double Valor, double Objetivo, double Subida, double Bajada)
		{
			return Valor < Objetivo ? std::min(Valor + Subida, Objetivo) : std::max(Valor - Bajada, Objetivo);
		}

	}

	double valor_del_mando(const EntradasDelCoche& E, std::string_view Mando)
	{
		// Only the controls that Accionar can move gradually need reading back; the branches for
		// the others don't use the starting value.
		if (Mando == "embrague") return E.Embrague;
		if (Mando == "gas") return E.Acelerador;
		if (Mando == "freno") return E.Freno;
		return 0.0;
	}

	bool comprobacion_cumplida(const ComprobacionDeArranque& C, const MecanicaDelCoche& M, const EntradasDelCoche& E)
	{
		if (C.Instrumento.empty()) return true;
		const int32_t V = M.ValorDeInstrumento(C.Instrumento, E);
		return V >= C.Minimo && V <= C.Maximo;
	}

	std::span<const PasoDeArranque> pasos_de_arranque(const MecanicaDelCoche& M)
	{
		// A battery outranks the engine type, so a type 3 engine with a battery also starts by the
		// electric table.
		if (M.CapacidadDeBateria > 0) return GElectrico;
		switch (M.TipoDeMotor)
		{
		case 0: return GPedales;
		case 1: return GDosTiempos;
		case 3: return GDiesel;
		case 4: return GElectrico;
		default: return GGasolina;
		}
	}

	void EntradasDelCoche::Accionar(const PasoDeArranque& P, double ValorInicial, double Fraccion)
	{
		double V = double(P.ValorObjetivo) / 1000.0;
		// Half-way through letting the clutch up from 1 to 0 this gives 1 + (0 - 1) * 0.5 = 0.5.
		if (P.Gradual) V = ValorInicial + (V - ValorInicial) * std::clamp(Fraccion, 0.0, 1.0);
		const std::string_view M = P.Mando;
		// Llave runs 0 off, 1 on, 2 cranking. Switching on doesn't pull it back from 2, and
		// releasing arranque drops 2 to 1, so the contact stays on.
		if (M == "llave")
			Llave = P.ValorObjetivo >= 1000 ? std::max(Llave, 1) : 0;
		else if (M == "arranque")
			Llave = P.ValorObjetivo >= 1000 ? 2 : std::min(Llave, 1);
		else if (M == "embrague")
			Embrague = V;
		else if (M == "gas")
			Acelerador = V;
		else if (M == "freno")
			Freno = V;
		else if (M == "freno_mano")
			FrenoDeManoPuesto = P.ValorObjetivo > 499;
		else if (M == "marcha")
			MarchaMetida = P.ValorObjetivo;
	}

	void llevar_pedales(double Gas, double FrenoDeseado, EntradasDelCoche& E, double Dt)
	{
		E.Acelerador = hacia(E.Acelerador, std::clamp(Gas, 0.0, 1.0), 2.5 * Dt, 4.0 * Dt);
		E.Freno = hacia(E.Freno, std::clamp(FrenoDeseado, 0.0, 1.0), 6.0 * Dt);
	}

	void MandosDelCoche::AvanzarArranque(const MecanicaDelCoche& M, EntradasDelCoche& E, double Dt)
	{
		const std::span<const PasoDeArranque> Tabla = pasos_de_arranque(M);
		if (PasoActual >= Tabla.size())
		{
			ArranqueActivo = false;
			return;
		}
		const PasoDeArranque& P = Tabla[PasoActual];
		TiempoDelPaso += Dt;
		const double D = std::max(double(P.DuracionMs) / 1000.0, 0.01);
		if (!P.Mando.empty()) E.Accionar(P, ValorInicial, TiempoDelPaso / D);
		bool bTodas = true;
		for (const ComprobacionDeArranque& C : P.Comprobaciones) bTodas = bTodas && comprobacion_cumplida(C, M, E);
		// A small margin: the step's time is a sum of frame steps.
		const bool bAntes = !P.Gradual && bTodas && TiempoDelPaso >= std::min(D, 0.25) - 1e-9;
		// A step that isn't gradual ends early once its checks pass and 0.25 s, or its whole
		// duration if shorter, has gone by. Unmet checks get until D: a 1200 ms cranking step
		// moves on at 0.7 s if the engine catches then, and fails at 1.2 s if it hasn't.
		if (!bAntes && TiempoDelPaso < D - 1e-9) return;
		for (const ComprobacionDeArranque& C : P.Comprobaciones)
		{
			if (comprobacion_cumplida(C, M, E)) continue;
			ArranqueActivo = false;
			ArranqueFallido = true;
			// Stops cranking but leaves the contact on.
			E.Llave = std::min(E.Llave, 1);
			Mensaje = !M.Mensaje.empty() ? M.Mensaje : C.Explicacion;
			return;
		}
		PasoActual += 1;
		TiempoDelPaso = 0.0;
		// Releasing the starter ends the automatic sequence even where the table goes on to gears
		// and clutch. GPedales has no such step and ends after its last row.
		if ((P.Mando == "arranque" && P.ValorObjetivo == 0) || PasoActual >= Tabla.size())
		{
			ArranqueActivo = false;
			Mensaje = "motor en marcha";
			return;
		}
		const PasoDeArranque& Siguiente = Tabla[PasoActual];
		// Read before the new step moves anything, so a gradual step sets out from where the
		// control stands; other steps jump to their target at once.
		ValorInicial = valor_del_mando(E, Siguiente.Mando);
		if (!Siguiente.Mando.empty()) E.Accionar(Siguiente, ValorInicial, 0.0);
	}

	double desarrollo_de_marcha(const MecanicaDelCoche& M, int32_t Marcha)
	{
		if (Marcha == 0) return 0.0;
		// Reverse clamps to entry 0. Neutral has already returned, so it doesn't pick up that
		// ratio.
		return M.Desarrollos[size_t(std::clamp(Marcha, 0, 5))];
	}

	bool MandosDelCoche::DecidirCambio(double A, const MecanicaDelCoche& M, const EntradasDelCoche& E)
	{
		const int32_t G = E.MarchaMetida;
		const double V = std::fabs(M.Velocidad) / 1000.0;
		const auto cambiar = [&](int32_t Nueva) {
			CambioEnCurso = true;
			MarchaPedida = Nueva;
			return true;
		};
		if (G == 0) return A > 0.05 ? cambiar(MarchaAtras ? -1 : 1) : false;
		if (((G > 0 && MarchaAtras) || (G < 0 && !MarchaAtras)) && V < 0.5) return cambiar(MarchaAtras ? -1 : 1);
		// A clutch still pressed 0.3 or more means the last change is settling; waiting stops one
		// change from setting off the next.
		if (G < 0 || E.Embrague >= 0.3) return false;
		const double Tramo = M.RpmDeCorte - M.RpmDeRalenti;
		// With idle 800 and cut-off 6000, Tramo is 5200 and H is 1424. An upshift needs over 1840
		// rpm in the next gear and an engine above 2620 at no throttle or 4960 at full; near
		// steady speed, over 2204 in the next gear is enough.
		const double H = M.RpmDeRalenti + 0.12 * Tramo;
		const double NSubir = V * desarrollo_de_marcha(M, G + 1);
		const double NBajar = V * desarrollo_de_marcha(M, G - 1);
		if (G < M.Marchas && NSubir > H + 0.08 * Tramo &&
		    (M.Rpm > M.RpmDeRalenti + (0.35 + 0.45 * A) * Tramo || (std::fabs(M.Aceleracion) < 0.15 && NSubir > H + 0.15 * Tramo)))
			return cambiar(G + 1);
		// The rpm limit, 4440 with the numbers above, keeps the lower gear from overrevving. G >=
		// 2 matters because gear 0 yields 0 rpm and would pass that limit.
		if (G >= 2 && NBajar < M.RpmDeRalenti + 0.7 * Tramo && (M.Rpm < H || (A > 0.9 && M.Rpm < M.RpmDeRalenti + 0.45 * Tramo)))
			return cambiar(G - 1);
		return false;
	}

	void MandosDelCoche::LlevarCambioManual(double A, double FrenoDeseado, const MecanicaDelCoche& M, EntradasDelCoche& E, double Dt)
	{
		if (CambioEnCurso)
		{
			E.Acelerador = hacia(E.Acelerador, 0.0, 2.5 * Dt, 8.0 * Dt);
			E.Freno = hacia(E.Freno, FrenoDeseado, 6.0 * Dt);
			E.Embrague = hacia(E.Embrague, 1.0, 9.0 * Dt);
			// The gear goes in only with the clutch nearly down, about 0.11 s from released at 9
			// per second. Until then the old gear stays and the brake still follows the driver.
			if (E.Embrague >= 0.95)
			{
				E.MarchaMetida = MarchaPedida;
				CambioEnCurso = false;
			}
			return;
		}
		if (DecidirCambio(A, M, E))
		{
			E.Acelerador = hacia(E.Acelerador, 0.0, 2.5 * Dt, 8.0 * Dt);
			return;
		}
		llevar_pedales(A, FrenoDeseado, E, Dt);
		if (E.MarchaMetida != 0)
			dosificar_embrague(A, M, E, Dt);
		else
			E.Embrague = hacia(E.Embrague, 0.0, 3.0 * Dt);
	}

	void dosificar_embrague(double A, const MecanicaDelCoche& M, EntradasDelCoche& E, double Dt)
	{
		// The engine speed the wheels would impose with the clutch fully home.
		const double Nw = std::fabs(M.Velocidad) / 1000.0 * desarrollo_de_marcha(M, E.MarchaMetida);
		if (Nw >= 1.15 * M.RpmDeRalenti)
		{
			// The car now carries the engine, so the clutch comes up within half a second.
			// Negative values climb back to 0 instead of jumping there.
			E.Embrague = E.Embrague < 0.0 ? std::min(E.Embrague + 3.0 * Dt, 0.0) : std::max(E.Embrague - 2.0 * Dt, 0.0);
			return;
		}
		if (A < 0.05)
		{
			// With no throttle at low speed, pressing the clutch keeps the slow wheels from
			// dragging the engine down.
			E.Embrague = hacia(E.Embrague, 1.0, 5.0 * Dt);
			return;
		}
		// Engine speed to aim for: with idle 800 and cut-off 6000, 1200 at no throttle, 1950 at
		// half and 2700 at full. The max keeps it from falling with throttle when the cut-off is
		// low.
		const double L = std::max(0.45 * M.RpmDeCorte - 1.5 * M.RpmDeRalenti, 0.0) * A + 1.5 * M.RpmDeRalenti;
		// Down to 0.85 the clutch moves quickly; from there engine speed decides. Over L it comes
		// up faster the larger the excess: 2350 rpm against 1950, idle 800, gives 400 / 800 + 0.5
		// = 1 per second. Between 0.85 L and L it holds, and under that it's pressed again up to
		// 0.85.
		if (E.Embrague > 0.85)
			E.Embrague = std::max(E.Embrague - 3.0 * Dt, 0.85);
		else if (M.Rpm > L)
		{
			if (E.Embrague >= 0.0) E.Embrague = std::max(E.Embrague - ((M.Rpm - L) / M.RpmDeRalenti + 0.5) * Dt, 0.0);
		}
		else if (M.Rpm >= 0.85 * L)
			return;
		else if (E.Embrague < 0.85)
			E.Embrague = std::min(E.Embrague + 2.0 * Dt, 0.85);
	}
}
