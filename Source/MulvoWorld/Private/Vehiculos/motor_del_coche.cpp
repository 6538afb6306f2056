/*
 * Works out what a car's drive train does in one time step: engine speed, force, and the energy
 * taken from its stores. The free functions pair a row of the drive-train table with a set of
 * energy stores and move amounts between them. MecanicaDelCoche keeps the lasting state:
 * AvanzarMotorTermico cranks, runs and stalls a combustion engine and ends a running step in
 * GastarCombustible, while AvanzarElectrico copies its fuel and traction charge into stores, lets
 * repartir_energia split the demand and copies the rest back. ValorDeInstrumento then reads that
 * state without changing it.
 */
#include "Vehiculos/motor_del_coche.h"

#include "Vehiculos/gasolinera_del_pueblo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		// One turn is 2π radians and a minute is 60 s, so rpm times π/30 gives rad/s: 3000 rpm is
		// about 314 rad/s.
		constexpr double RadPorRpm = 3.14159265358979323846 / 30.0;

		// clang-format off
		constexpr FichaDeMotorizacion GMotorizaciones[NumMotorizaciones] = {
			{0, "Gasolina",               0, 0, 330,   0,   0,     0,    0,  800},
			{1, "Diesel",                 2, 2, 386,   0,   0,     0,    0,  600},
			{2, "Dos tiempos",            5, 5, 223,   0,   0,     0,    0,  300},
			{3, "Bifuel GLP",             6, 0, 300,   0,   0,     0,    0, 1100},
			{4, "Gas natural comprimido", 7, 7, 300,   0,   0,     0,    0,  600},
			{5, "Electrico",              8, 8,   0, 800, 300, 12000, 1000,    0},
			{6, "Hibrido",                0, 0, 360, 850, 550,  1300,   12,    0},
			{7, "Hibrido enchufable",     8, 0, 360, 880, 650, 12000,   60,    0},
			{8, "Electrico de litio",     8, 8,   0, 900, 700, 40000, 1000,    0},
		};
		// clang-format on
	}

	// An Id past the table falls back to row 0. The lookup is by position while later code tests
	// F.Id, so the rows must stay in Id order.
	const FichaDeMotorizacion& ficha_de_motorizacion(uint8_t Id) { return GMotorizaciones[Id < NumMotorizaciones ? Id : 0]; }

	// Fraction of full power at N rpm: a parabola that peaks at 1 at 85 % of the cut-off and is
	// held at 0.12 or more. With a cut-off of 6000 the peak is at 5100; at 2550 rpm U is -0.5 and
	// the result 0.75, and at 0 rpm the parabola gives 0, so 0.12 is returned.
	double factor_de_par(double N, double RpmDeCorte)
	{
		const double Pico = 0.85 * RpmDeCorte;
		if (Pico <= 0.0) return 0.12;
		const double U = (N - Pico) / Pico;
		return std::clamp(1.0 - U * U, 0.12, 1.0);
	}

	namespace
	{
		// The store a row's engine burns, and the fuel row in it.
		double& almacen_quemado(const FichaDeMotorizacion& F, AlmacenesDeEnergia& A, bool& bSegundo, uint8_t& Carburante)
		{
			// Row 7 burns from the second store in all cases. Row 3 goes over to it once the first
			// is empty, so the answer can change after a burn.
			bSegundo = F.Id == 7 || (F.Id == 3 && A.Primero <= 0.0);
			Carburante = bSegundo ? F.CombustibleAlternativo : F.CombustiblePrincipal;
			return bSegundo ? A.Segundo : A.Primero;
		}

		void quemar(ConsumoDeEnergia& R, const FichaDeMotorizacion& F, AlmacenesDeEnergia& A, double Mililitros)
		{
			bool bSegundo = false;
			uint8_t Carburante = 0;
			double& Almacen = almacen_quemado(F, A, bSegundo, Carburante);
			// Takes no more than the store holds, and treats a negative store as empty, so burning
			// cannot push a level below zero.
			const double Tomado = std::clamp(Mililitros, 0.0, std::max(Almacen, 0.0));
			Almacen -= Tomado;
			(bSegundo ? R.DelSegundo : R.DelPrimero) += Tomado;
		}

		// kJ per unit (litre, kg or kWh) of a fuel row of the energy table; 0 past the table.
		double energia_de_carburante(uint8_t Carburante)
		{
			if (Carburante >= NumEnergias) return 0.0;
			const FichaDeCarburante& C = fichas_de_energia[Carburante];
			return double(C.EnergiaPorUnidad);
		}

		// Fuel needed for Kj of work. Efficiency is in thousandths and the result in thousandths
		// of a unit, hence the million: 100 kJ at 32000 kJ per litre and an efficiency of 360 is
		// 1e8 / 11.52e6, about 8.7 ml.
		double mililitros_por_energia(const FichaDeMotorizacion& F, const AlmacenesDeEnergia& A, double Kj)
		{
			// almacen_quemado wants stores it may hand out for writing; the copy lets it choose
			// while A stays untouched.
			AlmacenesDeEnergia Copia = A;
			bool bSegundo = false;
			uint8_t Carburante = 0;
			almacen_quemado(F, Copia, bSegundo, Carburante);
			const double E = energia_de_carburante(Carburante);
			// Rows with no thermal efficiency, such as the electric ones, would divide by zero
			// here; they need no fuel.
			if (F.RendimientoTermico < 1 || E <= 0.0) return 0.0;
			return Kj * 1000000.0 / (E * double(F.RendimientoTermico));
		}
	}

	// Burns the fuel for Energia kJ, plus the idle flow if asked, and returns what is left in the
	// store that would be burnt next.
	double quemar_combustible(ConsumoDeEnergia& R, const FichaDeMotorizacion& F, AlmacenesDeEnergia& A, double Dt, double Energia, bool bRalenti)
	{
		R.MotorEncendido = true;
		// Negative energy, as when braking, counts as zero so that it cannot give fuel back.
		double Ml = mililitros_por_energia(F, A, std::max(Energia, 0.0));
		// Idle use is in ml per hour: 800 over one second is 0.22 ml.
		if (bRalenti) Ml += double(F.ConsumoAlRalenti) * Dt / 3600.0;
		quemar(R, F, A, Ml);
		bool bSegundo = false;
		uint8_t Carburante = 0;
		// The store is chosen again after the burn: if row 3 has just emptied its first store, the
		// level returned is that of the second.
		return almacen_quemado(F, A, bSegundo, Carburante);
	}

	void consumo_solo_motor(ConsumoDeEnergia& R, const FichaDeMotorizacion& F, AlmacenesDeEnergia& A, double Dt, double Energia, bool bRalenti)
	{
		quemar_combustible(R, F, A, Dt, Energia, bRalenti);
	}

	// Splits a demand of P kW over Dt seconds between battery and engine, changing A in place. The
	// cases are tried in order: no battery, braking, pure electric, hybrid on battery, hybrid on
	// engine. DeBateria is positive for charge drawn and negative for charge stored.
	ConsumoDeEnergia repartir_energia(uint8_t Motorizacion, AlmacenesDeEnergia& A, double P, double Dt)
	{
		ConsumoDeEnergia R;
		const FichaDeMotorizacion& F = ficha_de_motorizacion(Motorizacion);
		// kW times seconds gives kJ, the unit the fuel and battery conversions below expect.
		const double E = P * Dt;
		const double Cb = double(F.CapacidadDeBateria);
		if (F.CapacidadDeBateria <= 0)
		{
			consumo_solo_motor(R, F, A, Dt, E, P <= 0.0);
			return R;
		}
		double& Z = A.Bateria;
		if (P < 0.0)
		{
			// kJ over 3.6 is Wh and the efficiency is in thousandths, hence 3600: 36 kJ at 550
			// gives 5.5 Wh. What does not fit in the battery is lost.
			const double Recuperado = std::max(std::min(double(F.RendimientoDeFrenada) * std::fabs(E) / 3600.0, Cb - Z), 0.0);
			Z += Recuperado;
			R.DeBateria -= Recuperado;
			return R;
		}
		const auto solo_bateria = [&] {
			if (F.RendimientoElectrico <= 0) return;
			// The battery must give more than the work done: 36 kJ is 10 Wh, and at an efficiency
			// of 800 it costs 12.5 Wh. An empty battery gives 0, which AvanzarElectrico takes as
			// being out of energy.
			const double Tomado = std::clamp(E * (1000.0 / 3.6) / double(F.RendimientoElectrico), 0.0, std::max(Z, 0.0));
			Z -= Tomado;
			R.DeBateria += Tomado;
		};
		if (F.Id == 5 || F.Id == 8)
		{
			solo_bateria();
			return R;
		}
		// Charge kept back from electric driving: 260 Wh of 1300 for row 6, 1800 Wh of 12000 for
		// row 7.
		const double Suelo = (F.Id == 7 ? 0.15 : 0.2) * Cb;
		if (P <= double(F.PotenciaSoloElectrica) && Z > Suelo)
		{
			solo_bateria();
			return R;
		}
		// Standing still with a low battery does not start the engine; negative demand has already
		// returned above.
		if (P <= 0.0) return R;
		R.MotorEncendido = true;
		// Row 6 recharges below half charge, row 7 below a fifth. With 1300 Wh that is under 650
		// Wh, with 12000 Wh under 2400 Wh.
		const bool bCarga = Z < 0.5 * Cb && (F.Id == 6 || Z < 0.2 * Cb);
		// Recharging adds 3 kW to the engine's work. In one second that is 3 kJ, or 0.83 Wh, of
		// which 0.75 Wh reaches the battery below.
		const double Trabajo = E + (bCarga ? 3.0 * Dt : 0.0);
		quemar(R, F, A, mililitros_por_energia(F, A, Trabajo));
		if (bCarga)
		{
			const double Cargado = std::max(std::min(Cb - Z, 0.75 * Dt), 0.0);
			Z += Cargado;
			R.DeBateria -= Cargado;
		}
		return R;
	}

	void MecanicaDelCoche::GastarCombustible(const EntradasDelCoche& En, double N, double Dt)
	{
		// Power in kW, with a floor of 3 % of Potencia so that a running engine uses fuel with the
		// throttle closed: 50 kW gives at least 1.5 kW.
		const double P = std::max(Potencia * factor_de_par(N, RpmDeCorte) * En.Acelerador, 0.03 * Potencia) / 1000.0;
		// LPG goes first. While some is left the step returns here, and Combustible is not
		// touched.
		if (Motorizacion == 3 && Glp > 0.0)
		{
			Glp = std::max(Glp - P * Dt / 7.35, 0.0);
			return;
		}
		Combustible -= double(ConsumoEspecifico) * P * Dt / 1000.0;
		if (Combustible <= 0.0)
		{
			Combustible = 0.0;
			EnMarcha = false;
			Mensaje = "sin combustible";
		}
	}

	// One step of a combustion engine. En.Llave is 0 for off, 1 for contact and 2 for starting.
	// Fuerza is not written while the engine is stopped or turns free in neutral, so the caller's
	// starting value stands in those cases.
	void MecanicaDelCoche::AvanzarMotorTermico(const EntradasDelCoche& En, double Dt, int32_t Marcha, double Acople, double RpmDeRueda, double Desarrollo,
	                                    double& Fuerza)
	{
		if (En.Llave == 0 && EnMarcha)
		{
			EnMarcha = false;
			Mensaje = "parado";
		}
		// The heating time builds up with the key at contact and is kept when the key moves on to
		// start; a running engine clears it.
		if (TipoDeMotor == 3 && En.Llave == 1 && !EnMarcha) Precalentamiento += Dt;
		if (!EnMarcha)
		{
			// A stopped engine loses 1500 rpm per second, so 3000 rpm dies away in 2 s. Cranking
			// overwrites the value below.
			Rpm = std::max(Rpm - 1500.0 * Dt, 0.0);
			if (En.Llave == 2)
			{
				if (Bateria12V < 15.0)
				{
					Rpm = 80.0;
					Mensaje = "la bateria no tiene fuerza para el motor de arranque";
				}
				else if (Marcha != 0 && Acople > 0.5)
				{
					// In gear with the clutch coupled, the starter pushes the car itself.
					// TiempoDeArranque does not grow here, so the engine cannot start this way.
					Rpm = 120.0;
					Velocidad += (Marcha > 0 ? 120.0 : -120.0) * Dt;
					Mensaje = "con la marcha metida hay que pisar el embrague";
				}
				else
				{
					Rpm = 250.0;
					TiempoDeArranque += Dt;
					// Seconds of cranking needed: 0.5 for type 1, 1 for type 3 and 0.7 for the
					// rest.
					const double Necesario = TipoDeMotor == 1 ? 0.5 : TipoDeMotor == 3 ? 1.0 : 0.7;
					if (Combustible <= 0.0)
						Mensaje = "no arranca: no hay combustible";
					else if (TipoDeMotor == 3 && Precalentamiento < 3.0)
						Mensaje = "no arranca: el diesel en frio necesita los calentadores";
					// A small margin: the cranking time is a sum of frame steps.
					else if (TiempoDeArranque >= Necesario - 1e-9)
					{
						EnMarcha = true;
						Rpm = 1.4 * RpmDeRalenti;
						Mensaje = "arrancado";
					}
				}
				// Cranking costs 3 points per second whatever came of it. From 100, about 28 s
				// bring the battery down to the 15 under which the starter fails.
				Bateria12V -= 3.0 * Dt;
			}
			else
			{
				// Letting go of the starter loses the cranking time gathered so far.
				TiempoDeArranque = 0.0;
				if (En.Llave == 1) Bateria12V -= 0.02 * Dt;
			}
			Bateria12V = std::max(Bateria12V, 0.0);
			return;
		}
		if (En.Llave == 2) Mensaje = "suelta la llave: rasca el motor de arranque";
		Precalentamiento = 0.0;
		TiempoDeArranque = 0.0;
		// Running wins back 0.5 points per second: 2 s of cranking take 12 s to recover.
		Bateria12V = std::min(Bateria12V + 0.5 * Dt, 100.0);
		// With no gears, the revs follow the throttle directly and the force comes from power over
		// speed; Acople and RpmDeRueda are not used.
		if (Marchas == 0)
		{
			const double Objetivo = RpmDeRalenti + (RpmDeCorte - RpmDeRalenti) * En.Acelerador;
			// The cap at 1 keeps a step longer than 0.25 s from overshooting the target.
			Rpm += (Objetivo - Rpm) * std::min(4.0 * Dt, 1.0);
			// The drive takes hold gradually between 1.25 and 2.25 times idle: with an idle of 800
			// rpm, nothing at 1000 and all of it at 1800.
			const double C = RpmDeRalenti > 0.0 ? std::clamp((Rpm - 1.25 * RpmDeRalenti) / RpmDeRalenti, 0.0, 1.0) : 0.0;
			// Force is power over speed. The floor of 1.5 m/s keeps it finite when the car stands
			// still.
			Fuerza = factor_de_par(Rpm, RpmDeCorte) * Potencia * En.Acelerador * C / std::max(std::fabs(Velocidad) / 1000.0, 1.5);
			GastarCombustible(En, Rpm, Dt);
			return;
		}
		const double W = Rpm * RadPorRpm;
		const double Wr = RpmDeRueda * RadPorRpm;
		// Torque at the power peak, used as the scale for friction and clutch: 50 kW with a
		// cut-off of 6000 rpm is 50000 / 534, about 94 Nm.
		const double ParMaximo = Potencia / (0.85 * RpmDeCorte * RadPorRpm);
		// Idle governor: 0 at idle speed or above, rising to 1 when the revs have fallen 300 below
		// it.
		const double G = std::clamp((RpmDeRalenti - Rpm) / 300.0, 0.0, 1.0);
		// Over the cut-off the throttle is shut altogether. Otherwise the governor can open it to
		// 0.37 by itself, which holds the idle.
		const double A = Rpm > RpmDeCorte ? 0.0 : std::max(En.Acelerador, 0.02 + 0.35 * G);
		// Torque is power over angular speed; the floors of 300 rpm and 30 rad/s keep it bounded
		// in a nearly stopped engine.
		const double T = Potencia * factor_de_par(std::max(Rpm, 300.0), RpmDeCorte) / std::max(W, 30.0) * A;
		const double Rozamiento = (0.03 + 0.07 * Rpm / RpmDeCorte) * ParMaximo;
		// Fully coupled and within 8 rad/s (about 76 rpm), engine and wheels turn as one: the
		// engine takes the wheels' speed and its net torque goes straight to the force.
		if (Marcha != 0 && Acople >= 0.999 && std::fabs(W - Wr) < 8.0)
		{
			Rpm = RpmDeRueda;
			Fuerza = (T - Rozamiento) * Desarrollo * RadPorRpm;
		}
		else if (Marcha != 0 && Acople > 0.0)
		{
			// A slipping clutch carries up to 1.6 times the peak torque, signed so that it slows
			// the faster side. The car feels this torque, not the engine's own.
			const double Tc = (W >= Wr ? 1.0 : -1.0) * 1.6 * Acople * ParMaximo;
			double W2 = W + (T - Rozamiento - Tc) / InerciaDelMotor * Dt;
			// If the step would carry the engine past the wheels' speed it stops there; otherwise
			// it would swing from one side to the other.
			if ((W >= Wr && W2 < Wr) || (W < Wr && W2 > Wr)) W2 = Wr;
			Rpm = std::max(W2 / RadPorRpm, 0.0);
			Fuerza = Tc * Desarrollo * RadPorRpm;
		}
		else
		{
			const double W2 = W + (T - Rozamiento) / InerciaDelMotor * Dt;
			Rpm = std::max(W2 / RadPorRpm, 0.0);
		}
		// Under 45 % of idle the engine stalls: 360 rpm for an idle of 800. Starting sets 1.4
		// times idle, well clear of this limit.
		if (Rpm < 0.45 * RpmDeRalenti)
		{
			EnMarcha = false;
			Rpm = 0.0;
			Fuerza = 0.0;
			Mensaje = "calado";
			return;
		}
		GastarCombustible(En, Rpm, Dt);
	}

	// One step for cars with a traction battery, hybrids included. Fuerza is written when
	// accelerating or when the energy fails; in other cases the caller's value stands.
	void MecanicaDelCoche::AvanzarElectrico(const EntradasDelCoche& En, double Dt, double V, double& Fuerza)
	{
		if (En.Llave == 0 && EnMarcha)
		{
			EnMarcha = false;
			Mensaje = "apagado";
		}
		if (!EnMarcha)
		{
			Rpm = 0.0;
			if (En.Llave != 2) return;
			if (Bateria12V < 15.0)
				Mensaje = "sin bateria de 12 V no se enciende nada";
			else if (En.Freno < 0.5)
				Mensaje = "para arrancar hay que pisar el freno";
			else if (CargaDeTraccion <= 0.0 && Combustible <= 0.0)
				Mensaje = "sin energia: hay que cargarlo";
			else
			{
				EnMarcha = true;
				Mensaje = "READY: listo para andar";
			}
			return;
		}
		// kW asked of the stores: positive to pull, negative for braking power returned. A 1000 kg
		// car at 10 m/s on full brake gives 10 * 1000 * 0.003924, about 39 kW, capped at half of
		// Potencia.
		double Demanda = 0.0;
		if (En.Acelerador > 0.0)
		{
			Fuerza = Potencia * En.Acelerador / std::max(V, 1.5);
			Demanda = En.Acelerador * Potencia / 1000.0;
		}
		else if (En.Freno > 0.05 && V > 1.0)
			Demanda = -std::min(V * MasaConConductor * En.Freno * 0.003924, Potencia / 2000.0);
		// Row 7 keeps its fuel in the second store, where almacen_quemado looks for it, so it must
		// be filled and read back with the same test.
		AlmacenesDeEnergia A;
		A.Bateria = CargaDeTraccion;
		(Motorizacion == 7 ? A.Segundo : A.Primero) = Combustible;
		const ConsumoDeEnergia C = repartir_energia(Motorizacion, A, Demanda, Dt);
		Combustible = Motorizacion == 7 ? A.Segundo : A.Primero;
		CargaDeTraccion = A.Bateria;
		MotorTermicoEncendido = C.MotorEncendido;
		Rpm = MotorTermicoEncendido ? RpmDeRalenti + (RpmDeCorte - RpmDeRalenti) * En.Acelerador : 0.0;
		if (Demanda > 0.0)
		{
			// Demand with nothing drawn and no engine means an empty battery; the force set above
			// is taken back.
			if (C.DeBateria == 0.0 && !C.MotorEncendido)
			{
				Fuerza = 0.0;
				Mensaje = "sin energia: hay que cargarlo";
			}
			else if (C.MotorEncendido && C.DelPrimero + C.DelSegundo <= 0.0)
			{
				Fuerza = 0.0;
				Mensaje = "sin combustible";
			}
		}
	}

	// Warning lights give 1 or 0 and need the key at contact. A name not listed, or a traction
	// battery the car lacks, gives the lowest int32_t, so callers can tell it from a real reading.
	int32_t MecanicaDelCoche::ValorDeInstrumento(std::string_view I, const EstadoDeMandos& En) const
	{
		const bool bContacto = En.Llave >= 1;
		if (I == "tacometro") return int32_t(std::lround(Rpm));
		// Velocidad is in mm/s: 13889 * 0.0036 reads as 50 km/h. Reversing shows as a positive
		// speed.
		if (I == "velocimetro") return int32_t(std::lround(std::fabs(Velocidad) * 0.0036));
		if (I == "testigo_bateria") return bContacto && (!EnMarcha || Bateria12V < 20.0) ? 1 : 0;
		if (I == "testigo_aceite") return bContacto && !EnMarcha ? 1 : 0;
		if (I == "testigo_precalentamiento") return bContacto && !EnMarcha && TipoDeMotor == 3 && Precalentamiento < 3.0 ? 1 : 0;
		if (I == "listo") return bContacto && EnMarcha ? 1 : 0;
		if (I == "testigo_freno_mano") return bContacto && En.FrenoDeManoPuesto && TipoDeCuerpo != 0 && TipoDeCuerpo != 1 ? 1 : 0;
		if (I == "testigo_reserva") return bContacto && Combustible < 0.1 * double(Deposito) ? 1 : 0;
		if (I == "combustible") return int32_t(Combustible / 1000.0);
		if (I == "bateria") return int32_t(Bateria12V);
		if (I == "glp") return int32_t(Glp / 1000.0);
		if (I == "bateria_traccion" && CapacidadDeBateria > 0) return int32_t(CargaDeTraccion * 100.0 / double(CapacidadDeBateria));
		return std::numeric_limits<int32_t>::min();
	}
}
