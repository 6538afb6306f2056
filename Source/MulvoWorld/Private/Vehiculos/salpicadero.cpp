/*
 * Turns the state of a car's mechanics into what its driver sees: a compact reading, lines of help
 * text, and values for the needles, lights and wheel of the cabin. Most figures come from
 * MecanicaDelCoche::ValorDeInstrumento, so the text and the dials agree. Nothing here changes the
 * car; the functions can be called in any order. The help text also follows the cold-start table
 * from pasos_de_arranque.
 */
#include "Vehiculos/salpicadero.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		// A middle dot between spaces, written as its UTF-8 bytes.
		constexpr const char* Punto = " \xC2\xB7 ";

		// printf-style text in a 256-byte buffer: anything longer is cut at 255 characters. The
		// arguments go straight to snprintf, so they must match the format and a std::string
		// cannot be passed; the callers join those with + instead.
		template <typename... A> std::string formato(const char* F, A... Args)
		{
			char B[256];
			std::snprintf(B, sizeof(B), F, Args...);
			return B;
		}

		std::string texto_de_marcha(const MecanicaDelCoche& M, const EntradasDelCoche& E, const MandosDelCoche& D)
		{
			// Without gears only reverse is told apart from driving.
			if (M.Marchas <= 0) return E.MarchaMetida < 0 ? "R" : "automatico";
			if (E.MarchaMetida < 0) return "R marcha atras";
			if (E.MarchaMetida == 0) return "N punto muerto";
			// Third gear reads "3a" with manual change and "D 3a" when the car changes by itself.
			return formato("%s%da", D.CambioManual ? "" : "D ", E.MarchaMetida);
		}

		struct Testigo
		{
			const char* Instrumento;
			const char* Texto;
		};
		// The names must match those in ValorDeInstrumento letter for letter: an unknown name
		// returns a large negative number and its light would stay dark. The lights are shown in
		// this order.
		constexpr Testigo Testigos[] = {{"testigo_bateria", "BATERIA"},
		                                {"testigo_aceite", "ACEITE"},
		                                {"testigo_precalentamiento", "CALENTADORES"},
		                                {"testigo_freno_mano", "FRENO"},
		                                {"testigo_reserva", "RESERVA"}};
	}

	LecturaDelSalpicadero lectura_del_salpicadero(const MecanicaDelCoche& M, const EntradasDelCoche& E, const MandosDelCoche& D)
	{
		LecturaDelSalpicadero L;
		L.Conduciendo = 1;
		L.Velocidad = M.ValorDeInstrumento("velocimetro", E);
		L.Rpm = M.ValorDeInstrumento("tacometro", E);
		// Held at 1 or more, so the rev reading can be divided by it.
		L.RpmDeCorte = std::max<int32_t>(int32_t(std::lround(M.RpmDeCorte)), 1);
		if (E.MarchaMetida < 0)
			L.Marcha = "R";
		else if (M.Marchas <= 0)
			L.Marcha = "A";
		else if (E.MarchaMetida == 0)
			L.Marcha = "N";
		else
			L.Marcha = formato("%s%d", D.CambioManual ? "" : "D", E.MarchaMetida);
		// Share of the tank from 0 to 1, both amounts in ml: 20000 of 40000 gives 0.5. Without a
		// tank the field keeps its default.
		if (M.Deposito > 0) L.Combustible = float(std::clamp(M.Combustible / double(M.Deposito), 0.0, 1.0));
		// Taken from the whole percentage, so it moves in steps of 0.01.
		if (M.CapacidadDeBateria > 0) L.Bateria = float(M.ValorDeInstrumento("bateria_traccion", E) * 0.01);
		return L;
	}

	// Keys for the control named in a cold-start step. A name not listed means there is nothing to
	// press and gives "espera".
	std::string_view tecla_del_paso(std::string_view C)
	{
		if (C == "llave") return "K";
		if (C == "arranque") return "manten K";
		if (C == "embrague") return "Espacio";
		if (C == "freno_mano") return "F";
		if (C == "marcha") return "1-5 (R atras, Q punto muerto)";
		if (C == "gas") return "flecha arriba";
		if (C == "freno") return "flecha abajo";
		return "espera";
	}

	std::vector<std::string> lineas_del_salpicadero(const MecanicaDelCoche& M, const EntradasDelCoche& E, const MandosDelCoche& D,
	                                                const ContextoDelSalpicadero& C)
	{
		std::vector<std::string> L;
		// The odometer counts metres; the cast drops the fraction, so 1999 m shows as 1 km.
		L.push_back(std::string(M.Fila.Nombre) + Punto + C.Matricula + Punto + std::to_string(int64_t(M.Odometro * 0.001)) + " km");
		const std::string Deposito = M.Deposito > 0 ? formato("%sdeposito %.1f l", Punto, M.Combustible * 0.001) : std::string();
		L.push_back(formato("%3d km/h%s%4d rpm%s", M.ValorDeInstrumento("velocimetro", E), Punto, M.ValorDeInstrumento("tacometro", E), Punto) +
		            texto_de_marcha(M, E, D) + Deposito);
		// This line appears just for cars with a traction battery or with LPG left; the others get
		// a shorter list.
		if (M.TieneBateriaDeTraccion() || M.Glp > 0.0)
		{
			std::string T;
			if (M.TieneBateriaDeTraccion())
				T = formato("bateria %d %% (%.1f kWh)", M.ValorDeInstrumento("bateria_traccion", E), M.CargaDeTraccion * 0.001) + Punto +
				    (M.MotorTermicoEncendido ? "motor de gasolina en marcha" : "en electrico");
			if (M.Glp > 0.0) T += formato("GLP %.1f l", M.Glp * 0.001);
			L.push_back(T);
		}
		std::string Luces;
		for (const Testigo& T : Testigos)
			if (M.ValorDeInstrumento(T.Instrumento, E) > 0) Luces += formato("[%s] ", T.Texto);
		if (Luces.empty()) Luces = "sin testigos";
		const char* Llave = E.Llave <= 0 ? "quitada" : E.Llave == 1 ? "contacto" : "ARRANQUE";
		L.push_back(std::string("Llave: ") + Llave + Punto + "embrague " + (E.Embrague > 0.5 ? "pisado" : "suelto") + Punto + Luces);

		const std::span<const PasoDeArranque> Tabla = pasos_de_arranque(M);
		if (D.CambioManual)
		{
			// Progress counts finished steps, so it is also the index of the step to do: 0 shows
			// "paso 1". Once it reaches the table's size the driving keys are shown instead.
			if (C.ProgresoDelArranque < Tabla.size())
			{
				const PasoDeArranque& P = Tabla[C.ProgresoDelArranque];
				L.push_back(formato("Arranque en frio, paso %d de %d: ", int(C.ProgresoDelArranque + 1), int(Tabla.size())) + std::string(P.Indicacion) +
				            "  [" + std::string(tecla_del_paso(P.Mando)) + "]");
				// Checks without an instrument are left out, as there is nothing to look at on the
				// dashboard.
				for (const ComprobacionDeArranque& K : P.Comprobaciones)
					if (!K.Instrumento.empty()) L.push_back("   " + std::string(K.Instrumento) + ": " + std::string(K.Explicacion));
			}
			else
			{
				L.push_back("En marcha. Flechas: gas, freno y volante   Espacio embrague   1-5 marchas");
				L.push_back("R atras   Q punto muerto   F freno de mano   X cambio automatico   E bajar");
			}
			return L;
		}
		// An automatic start past the end of the table still prints the heading, with no
		// instruction after it.
		if (D.ArranqueActivo)
			L.push_back("Arrancando: " + std::string(D.PasoActual < Tabla.size() ? Tabla[D.PasoActual].Indicacion : std::string_view()));
		else if (!M.EnMarcha && M.TipoDeMotor != 0)
			L.push_back("Motor parado: flecha arriba (o K) para arrancar");
		L.push_back("Flecha arriba: acelerar   Flecha abajo: frenar; parado y mantenida, marcha atras");
		// Uses the first four entries of C.Teclas in a fixed order: handbrake, engine, manual
		// change, get out.
		L.push_back("Izquierda/derecha: girar   " + C.Teclas[0] + " freno de mano   " + C.Teclas[1] + " motor   " + C.Teclas[2] + " cambio manual   " +
		            C.Teclas[3] + " bajar");
		return L;
	}

	// Degrees of the steering wheel for a steering of -1 to 1: 0.5 gives 225, and full lock is a
	// turn and a quarter.
	double giro_del_volante(double Direccion) { return std::clamp(Direccion, -1.0, 1.0) * 450.0; }

	float intensidad_de_testigo(int32_t Valor) { return Valor >= 1 ? 8.f : 0.f; }

	// For fuel the needle wants a share of the tank rather than litres, and a car without a tank
	// shows its traction charge in the same place. Other instruments pass through in their own
	// units.
	double valor_de_esfera(std::string_view I, const MecanicaDelCoche& M, const EntradasDelCoche& E)
	{
		if (I == "combustible")
		{
			if (M.Deposito >= 1) return M.Combustible / double(M.Deposito);
			return M.CapacidadDeBateria > 0 ? M.ValorDeInstrumento("bateria_traccion", E) * 0.01 : 0.0;
		}
		return double(M.ValorDeInstrumento(I, E));
	}

	// The rev counter's full scale is this engine's cut-off, so the needle reaches the end there
	// in any car.
	double escala_de_esfera(std::string_view I, double Escala, const MecanicaDelCoche& M) { return I == "tacometro" ? M.RpmDeCorte : Escala; }
}
