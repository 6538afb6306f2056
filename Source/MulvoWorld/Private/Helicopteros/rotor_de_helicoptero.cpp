// Rotor aerodynamics in closed form: blade element and momentum with a uniform inflow,
// ground effect, the vortex-ring state, torque and first-order flapping of the disc.
#include "Helicopteros/estado_de_helicoptero.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		constexpr double G = 9.80665;
		constexpr double Grado = Pi / 180.0;

		double empuje_de_pala(double Sigma, double Theta, double Mu, double LambdaC, double LambdaI)
		{
			return Sigma * (0.955 * Theta + 1.4325 * Mu * Mu * Theta - 1.4325 * (LambdaC + LambdaI));
		}
	}

	// Bisects for the inflow at which momentum theory and blade elements give the same thrust.
	// Negative inflow is allowed, for a rotor pushing downwards, and the fixed 32 halvings narrow
	// the bracket to about 2.3e-10 at constant cost.
	FlujoInducido flujo_inducido(double Sigma, double Theta, double Mu, double LambdaC)
	{
		double Bajo = -0.5, Alto = 0.5;
		for (int32_t I = 0; I < 32; ++I)
		{
			const double Medio = (Bajo + Alto) / 2;
			const double Suma = LambdaC + Medio;
			const double F = 2 * Medio * std::sqrt(Mu * Mu + Suma * Suma) - empuje_de_pala(Sigma, Theta, Mu, LambdaC, Medio);
			if (F > 0)
				Alto = Medio;
			else
				Bajo = Medio;
		}
		const double L = (Bajo + Alto) / 2;
		return {empuje_de_pala(Sigma, Theta, Mu, LambdaC, L), L};
	}

	FuerzasYMomentos EstadoDeHelicoptero::RotorPrincipal(const MandosDeHelicoptero& Mandos, const EntornoDeVuelo& Entorno, double U, double V,
	                                                     double W, double Rho, double Dt)
	{
		const TipoDeHelicoptero& T = tipo;
		const double R = T.Radio, H = T.AlturaDelBuje, Omega = regimen;
		const double Sigma = double(T.Palas) * T.Cuerda / (Pi * R);
		// The floor keeps the ratios below finite with the rotor stopped.
		const double Vt = std::max(R * Omega, 1.0);
		const double Theta0 = T.Autogiro ? T.PasoDelAutogiro
		                                 : T.ColectivoMinimo + (T.ColectivoMaximo - T.ColectivoMinimo) * std::clamp(Mandos.Colectivo, 0.0, 1.0);
		const double Theta = Theta0 * Grado;

		// The disc as the last step left it.
		const double Nx = -std::sin(a1), Ny = std::sin(b1), Nz = -std::cos(a1) * std::cos(b1);
		// Velocity of the hub, which lies H above the origin of the body axes: pitching up carries
		// it back and rolling right carries it right.
		const double Uh = U - H * q, Vh = V + H * p, Wh = W;
		const double C = Nx * Uh + Ny * Vh + Nz * Wh;
		const double Px = Uh - C * Nx, Py = Vh - C * Ny, Pz = Wh - C * Nz;
		const double S = std::sqrt(Px * Px + Py * Py + Pz * Pz);
		const double LambdaC = C / Vt, Mu = S / Vt;
		const FlujoInducido Flujo = flujo_inducido(Sigma, Theta, Mu, LambdaC);
		const double LambdaI = Flujo.LambdaI;
		flujo = LambdaI;
		avance = Mu;

		// Ground effect, fading out by an advance ratio of 0.15.
		const double Suelo = Entorno.AlturaDelSuelo(norte, este);
		suelo = Suelo;
		// The floor keeps Cociente below 0.97, so the denominator in K stays positive; the 1.25
		// cap is reached at a hub height of about 0.56 R.
		const double Z = std::max(H - abajo - Suelo, 0.26 * R);
		const double Cociente = 0.25 * R / Z;
		const double K = std::min(1.0 / (1.0 - Cociente * Cociente), 1.25);
		const double F = std::min(6.666666666666667 * Mu, 1.0) * (1.0 - K) + K;
		efecto_suelo = F;

		// Dividing the inflow by F lowers it near the ground, which raises thrust for the same
		// pitch. The line after it caps the blade loading.
		double CT = Sigma * ((1.4325 * Mu * Mu + 0.955) * Theta - 1.4325 * (LambdaI / F + LambdaC));
		CT = std::min(CT, 0.14 * Sigma);

		// Vortex ring: a descent along the disc normal of 0.3 to 1.5 hover induced speeds with little in-plane speed.
		double Objetivo = 0;
		if (!T.Autogiro)
		{
			const double Peso = std::max(Masa() * G, 1.0);
			const double Vh0 = std::sqrt(Peso / (2 * Rho * Pi * R * R));
			const double D = -C / Vh0;
			// 2.618 is Pi / 1.2, so the sine rises from 0 at D = 0.3 to a peak at 0.9 and returns
			// to 0 at 1.5; in-plane speed fades it to nothing at 0.6.
			if (D > 0.3 && D < 1.5 && S / Vh0 < 0.6) Objetivo = std::sin((D - 0.3) * 2.6179938779914944) * (1.0 - 1.6666666666666667 * S / Vh0);
		}
		anillo += (Objetivo - anillo) * std::min(1.25 * Dt, 1.0);

		const double Ce = (1.0 - 0.33 * anillo) * CT;
		const double Disco = Pi * R * R;
		empuje = Vt * Vt * Disco * Rho * std::max(Ce, 0.0);
		// In a descent LambdaC is negative and can outweigh the other terms: torque turns negative
		// and the air drives the rotor, which is what sustains an autorotation. The floor in the
		// next line bounds that drive.
		const double CQ = (0.575 * Mu * Mu + 0.125) * Sigma * T.ResistenciaDePerfil + ((1.15 + 0.575 * anillo) * LambdaI / F + LambdaC) * Ce;
		par = std::max(CQ, -0.01) * Rho * Disco * Vt * Vt * R;
		potencia_requerida = Omega * par;

		// Flapping towards its target with the lag of the flapping time constant.
		const double Tau = 16.0 / (std::max(Omega, 5.0) * T.Lock);
		const double Zf = 4.0 / 3.0 * Theta - (LambdaI + LambdaC);
		// The disc lags behind a pitching fuselage by Tau * q, and this lag is the natural damping
		// from which the control law computes its gains.
		const double A1 = std::clamp(std::clamp(Mandos.Longitudinal, -1.0, 1.0) * T.CiclicoLongitudinal * Grado + 2 * Zf * U / Vt - Tau * q, -0.35, 0.35);
		const double B1 = std::clamp(std::clamp(Mandos.Lateral, -1.0, 1.0) * T.CiclicoLateral * Grado - Zf * V / Vt - Tau * p, -0.3, 0.3);
		const double Paso = std::min(Dt / std::max(Tau, Dt), 1.0);
		a1 += (A1 - a1) * Paso;
		b1 += (B1 - b1) * Paso;

		FuerzasYMomentos Res;
		Res.Fx = empuje * Nx;
		Res.Fy = empuje * Ny;
		Res.Fz = empuje * Nz;
		const double Rigidez = R * T.Articulacion * (double(T.Palas) / 4.0) * R * T.MasaDePala * Omega * Omega;
		Res.L = Rigidez * b1 + H * Res.Fy;
		Res.M = Rigidez * a1 - H * Res.Fx;
		// Reaction to the shaft torque, opposite to the rotor's turning; a gyroplane's rotor has
		// no shaft drive and passes none.
		Res.N = T.Autogiro ? 0.0 : T.Horario ? -par : par;
		return Res;
	}

	FuerzasYMomentos EstadoDeHelicoptero::RotorDeCola(const MandosDeHelicoptero& Mandos, double U, double V, double W, double Rho)
	{
		const TipoDeHelicoptero& T = tipo;
		FuerzasYMomentos Res;
		const double Pedales = std::clamp(Mandos.Pedales, -1.0, 1.0);
		if (T.RadioDeCola <= 0 || T.Autogiro)
		{
			// The rudder: a yawing moment from the dynamic pressure.
			Res.N = (U * U + V * V + W * W) * Rho / 2 * Pedales * 0.5249999999999999;
			return Res;
		}
		const double S = T.Horario ? -1.0 : 1.0;
		const double Rt = T.RadioDeCola, Brazo = T.BrazoDeCola;
		// In degrees this is 8 plus or minus 14. With S = 1, right pedal lowers the pitch, and the
		// main rotor's torque then swings the nose right.
		const double Theta = 0.13962634015954636 - S * Pedales * 0.24434609527920614;
		const double Sigma = double(T.PalasDeCola) * T.CuerdaDeCola / (Pi * Rt);
		const double Vt = std::max(regimen * T.RelacionDeCola * Rt, 1.0);
		const double Normal = W + Brazo * q;
		const double Mu = std::sqrt(Normal * Normal + U * U) / Vt;
		// Yawing moves the tail rotor sideways through the air, so r changes its inflow and
		// thrust; its yaw damping comes from here.
		const double LambdaC = (V - Brazo * r) * S / Vt;
		const FlujoInducido Flujo = flujo_inducido(Sigma, Theta, Mu, LambdaC);
		flujo_de_cola = Flujo.LambdaI;
		const double Disco = Pi * Rt * Rt;
		empuje_de_cola = Vt * Vt * (T.Carenado ? 1.5 : 1.0) * Rho * Disco * Flujo.CT;
		Res.Fy = S * empuje_de_cola;
		Res.N = -S * empuje_de_cola * Brazo;
		const double CP = 1.15 * Flujo.LambdaI * Flujo.CT + Sigma * 0.01 / 8.0;
		potencia_requerida += std::max(CP, 0.0) * Rho * Disco * Vt * Vt * Vt;
		return Res;
	}
}
