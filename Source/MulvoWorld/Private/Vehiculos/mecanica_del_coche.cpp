// The vehicle as a point mass on a single-track model: parameters from its
// catalogue row, and one step of its motion.
#include "Vehiculos/motor_del_coche.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	MecanicaDelCoche::MecanicaDelCoche(const VehiculoDeCatalogo& R, int32_t ConCombustible, double ConCarga, double ConGlp) : Fila(R)
	{
		Clase = R.Clase;
		// Bicycles, mopeds and quads are open; every other row is a closed cab.
		TipoDeCuerpo = R.Clase <= 2 ? R.Clase : 3;
		TipoDeMotor = R.Motor;
		Marchas = R.Marchas;
		Deposito = R.Deposito;
		ConsumoEspecifico = R.Consumo;
		CapacidadDeBateria = R.Bateria;
		Motorizacion = R.TipoDeMotor();
		Combustible = double(ConCombustible);
		// A negative charge stands for a full battery.
		CargaDeTraccion = ConCarga < 0.0 ? double(R.Bateria) : ConCarga;
		Glp = ConGlp;
		const bool bDosTiempos = R.Motor == 1, bTractor = R.Clase == 9, bDiesel = R.Motor == 3;
		RpmDeCorte = bDosTiempos ? 8000.0 : bTractor ? 2300.0 : bDiesel ? 4300.0 : 6200.0;
		RpmDeRalenti = bDosTiempos ? 1500.0 : bTractor ? 750.0 : bDiesel ? 800.0 : 850.0;
		MasaConConductor = double(R.Masa) + 75.0;
		Potencia = double(R.Potencia);
		// The catalogue speed is in thousandths; from here on it is in metres a second.
		VelocidadMaxima = double(R.VelocidadMaxima) * 0.001;
		const bool bDosRuedas = R.Clase == 0 || R.Clase == 1;
		Batalla = bDosRuedas ? 1.3 : R.Clase == 2 ? 1.25 : bTractor ? 2.7 : 2.55;
		GiroMaximo = R.Clase == 2 ? 0.55 : 0.6;
		Agarre = R.Clase == 0 ? 0.75 : R.Clase == 2 ? 0.7 : bTractor ? 0.55 : 0.85;
		InerciaDelMotor = bTractor ? 1.2 : R.Clase == 2 ? 0.06 : 0.2;
		Rodadura = MasaConConductor * (bTractor ? 0.2943 : 0.11772);
		const double V = VelocidadMaxima;
		const double P = R.Motor == 0 ? 180.0 : Potencia;
		// Solved so that at top speed 90 % of the power just balances rolling and air resistance.
		// With 50000 W, 40 m/s and 1075 kg: (1125 - 126.5) / 1600 = 0.62. The floor keeps the drag
		// positive.
		Arrastre = V > 0.1 ? std::max((0.9 * P / V - Rodadura) / (V * V), 0.05) : 0.4;
		const double B = RpmDeCorte * 0.95 / std::max(V, 1.0);
		// Engine revolutions per m/s: slot 0 is reverse, 1 to 5 the forward gears. Fifth reaches
		// 95 % of the cut-off at top speed; for 6200 and 40 m/s that is 147.25.
		Desarrollos = {3.4 * B, 3.6 * B, 2.1 * B, 1.45 * B, 1.12 * B, B};
	}

	void MecanicaDelCoche::Avanzar(const EntradasDelCoche& En, double Dt)
	{
		Mensaje = {};
		// Full drive up to a clutch of about 0.25, half at 0.55, none from 0.85.
		const double Acople = Marchas > 0 ? std::clamp((0.85 - En.Embrague) * 1.6667, 0.0, 1.0) : 1.0;
		const bool bConGas = En.Acelerador > 0.02;
		int32_t Marcha;
		if (!TieneBateriaDeTraccion())
			Marcha = Marchas > 0 ? En.MarchaMetida : bConGas ? 1 : 0;
		else
			Marcha = En.MarchaMetida < 0 ? -1 : bConGas ? 1 : 0;
		// Reverse, -1, is clamped to slot 0, so neutral has to be singled out before the lookup.
		const double Desarrollo = Marcha == 0 ? 0.0 : std::fabs(Desarrollos[size_t(std::clamp(Marcha, 0, 5))]);

		double Fuerza = 0.0;
		const double VAntes = std::fabs(Velocidad) / 1000.0;
		if (TipoDeMotor == 0 && !TieneBateriaDeTraccion())
		{
			Rpm = 0.0;
			// Power over speed; the floor of 1.2 m/s avoids dividing by zero and limits the push
			// to 150 N.
			Fuerza = En.Acelerador * 180.0 / std::max(VAntes, 1.2);
		}
		else if (!TieneBateriaDeTraccion())
			AvanzarMotorTermico(En, Dt, Marcha, Acople, VAntes * Desarrollo, Desarrollo, Fuerza);
		else
			AvanzarElectrico(En, Dt, VAntes, Fuerza);

		// The engine step may have jolted the car (cranking in gear).
		const double V = Velocidad / 1000.0;
		const double Masa = std::max(MasaConConductor, 1.0);
		const double S = V > 0.05 ? 1.0 : V < -0.05 ? -1.0 : 0.0;
		const double W = Marcha < 0 ? -Fuerza : Fuerza;
		double A = V + (W - (FuerzaExtra + Rodadura + Arrastre * V * V) * S) / Masa * Dt;

		// Full braking is worth 0.8 g and the handbrake 0.45 g more, except on classes 0 and 1.
		const double Frenada = std::clamp(En.Freno, 0.0, 1.0) * 7.848 * Masa + (En.FrenoDeManoPuesto && Clase != 0 && Clase != 1 ? 4.4145 * Masa : 0.0);
		if (std::fabs(A) > 1e-6)
		{
			const double Paso = Frenada / Masa * Dt;
			A = std::fabs(A) > Paso ? A - std::copysign(Paso, A) : 0.0;
		}
		// Resistances and brakes never turn the motion round; brakes stronger than the drive hold it.
		if (S != 0.0 && A * S < 0.0 && (std::fabs(Fuerza) < 1e-6 || W * S > 0.0)) A = 0.0;
		// Stops the last creep when the brakes can hold the drive.
		if (std::fabs(A) < 0.02 && Frenada >= std::fabs(Fuerza)) A = 0.0;

		// The wheel angle shrinks with speed, to half at 14 m/s; Conducir allows for the same
		// factor in its steering limit.
		double Giro = std::tan(GiroMaximo * En.Direccion / (1.0 + std::fabs(A) / 14.0)) * A / std::max(Batalla, 0.1);
		Derrapando = false;
		if (std::fabs(A) > 0.5)
		{
			// Lateral acceleration is yaw rate times speed, so grip sets the highest rate: 0.85 at
			// 20 m/s allows 0.417 rad/s. Beyond it the turn is capped and the excess costs speed.
			const double Limite = Agarre * 9.81 / std::fabs(A);
			if (std::fabs(Giro) > Limite)
			{
				const double Exceso = 1.0 - Limite / std::fabs(Giro);
				const double Perdida = Exceso * 2.943 * Dt;
				A = std::fabs(A) > Perdida ? A - std::copysign(Perdida, A) : 0.0;
				Derrapando = Exceso > 0.15;
				Giro = std::copysign(Limite, Giro);
			}
		}

		RitmoDeGuinada = Giro;
		Aceleracion = (A - V) / std::max(Dt, 1e-9);
		AceleracionLateral = Giro * A;
		// Heading first, as the position below advances along the new one.
		Guinada += Giro * Dt;
		Velocidad = A * 1000.0;
		// Reversing adds distance too. The odometer counts metres, X and Y millimetres.
		Odometro += std::fabs(A) * Dt;
		X += std::cos(Guinada) * A * Dt * 1000.0;
		Y += std::sin(Guinada) * A * Dt * 1000.0;
	}
}
