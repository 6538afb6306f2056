/*
 * Computes air properties from height, height from pressure, and the aircraft's attitude as a unit
 * quaternion. The attitude is built from angles, advanced by body rates and read back as angles,
 * and it also turns vectors between world and body axes. Those rotations hold only while the
 * quaternion has length 1, which each integration step restores.
 */
#include "Aviacion/atmosfera.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double PresionEnTropopausa = 22632.040095007793;

		Vector3 Rotar(double W, double X, double Y, double Z, const Vector3& V)
		{
			// t = 2 (u x v); v' = v + w t + u x t
			const double Tx = 2 * (Y * V[2] - Z * V[1]);
			const double Ty = 2 * (Z * V[0] - X * V[2]);
			const double Tz = 2 * (X * V[1] - Y * V[0]);
			return {V[0] + W * Tx + (Y * Tz - Z * Ty), V[1] + W * Ty + (Z * Tx - X * Tz), V[2] + W * Tz + (X * Ty - Y * Tx)};
		}
	}

	Atmosfera atmosfera_estandar(double Altura, double DesvioDeTemperatura)
	{
		const double H = std::clamp(Altura, -500.0, 20000.0);
		double Ts, P;
		if (H > 11000)
		{
			Ts = 216.65;
			P = PresionEnTropopausa * std::exp(-0.00015768852426798247 * (H - 11000));
		}
		else
		{
			Ts = 288.15 - 0.0065 * H;
			P = 101325 * std::pow(Ts * 0.00347041471455839, 5.255879812716677);
		}
		// Pressure is already fixed from the standard temperature; the offset changes only
		// temperature, density and speed of sound.
		const double T = Ts + DesvioDeTemperatura;
		return {T, P, P * 0.0034836788080188853 / T, std::sqrt(401.874018 * T)};
	}

	double altitud_de_presion(double Presion)
	{
		// Inverts the two pressure branches above: 101325 Pa gives 0 m, and the branches meet at
		// 11000 m. Presion must be above zero for the logarithm.
		if (Presion >= PresionEnTropopausa)
			return (1 - std::pow(Presion * 9.869232667160129e-6, 0.1902631025885496)) * 44330.76923076923;
		return 11000 - std::log(Presion * 4.418514618222956e-5) * 6341.615565509119;
	}

	Actitud Actitud::DesdeAngulos(double Alabeo, double Cabeceo, double Rumbo)
	{
		const double Cf = std::cos(Alabeo / 2), Sf = std::sin(Alabeo / 2);
		const double Ct = std::cos(Cabeceo / 2), St = std::sin(Cabeceo / 2);
		const double Cp = std::cos(Rumbo / 2), Sp = std::sin(Rumbo / 2);
		return {Cf * Ct * Cp + Sf * St * Sp, Sf * Ct * Cp - Cf * St * Sp, Cf * St * Cp + Sf * Ct * Sp, Cf * Ct * Sp - Sf * St * Cp};
	}

	// Negating x, y and z gives the inverse of a unit quaternion, hence world to body here and
	// body to world below.
	Vector3 Actitud::Girar(const Vector3& Mundo) const { return Rotar(w, -x, -y, -z, Mundo); }

	Vector3 Actitud::GirarAlMundo(const Vector3& Cuerpo) const { return Rotar(w, x, y, z, Cuerpo); }

	void Actitud::Integrar(double P, double Q, double R, double Dt)
	{
		const double H = 0.5 * Dt;
		// A first-order step with rates about the body axes. All four new values are computed
		// before any is stored, because each reads the old ones.
		const double W2 = w - H * (x * P + y * Q + z * R);
		const double X2 = x + H * (w * P + y * R - z * Q);
		const double Y2 = y + H * (w * Q + z * P - x * R);
		const double Z2 = z + H * (w * R + x * Q - y * P);
		const double N = std::sqrt(W2 * W2 + X2 * X2 + Y2 * Y2 + Z2 * Z2);
		w = W2 / N;
		x = X2 / N;
		y = Y2 / N;
		z = Z2 / N;
	}

	double Actitud::Rumbo() const
	{
		double R = std::atan2(2 * (x * y + w * z), 1 - 2 * (y * y + z * z));
		if (R < 0) R += 2 * 3.141592653589793;
		return R < 2 * 3.141592653589793 ? R : 0.0; // a tiny negative angle rounds up to 2 pi
	}

	double Actitud::Alabeo() const { return std::atan2(2 * (w * x + y * z), 1 - 2 * (x * x + y * y)); }

	// Rounding can push the sine slightly past 1, where asin would return NaN.
	double Actitud::Cabeceo() const { return std::asin(std::clamp(2 * (w * y - x * z), -1.0, 1.0)); }

	double rumbo_en_grados(double Angulo)
	{
		// fmod keeps the sign of the angle: -pi/2 gives -90, which becomes 270.
		double D = std::fmod(Angulo * 57.29577951308232, 360.0);
		if (D < 0) D += 360;
		return D;
	}
}
