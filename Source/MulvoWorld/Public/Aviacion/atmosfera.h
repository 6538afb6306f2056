#pragma once
// The standard atmosphere and the attitude quaternion of the flight model.
//
// World axes: x and y horizontal, z down (height is -z); a heading is measured from
// +x towards +y. Body axes: x forward, y right wing, z down. SI units, radians.
#include <array>

namespace mulvo::escena::aviacion
{
	using Vector3 = std::array<double, 3>;

	struct Atmosfera
	{
		double temperatura = 0; // K
		double presion = 0;     // Pa
		double densidad = 0;    // kg/m3
		double velocidad_del_sonido = 0; // m/s
	};

	// Heights are clamped to [-500, 20000] m; the deviation changes temperature,
	// density and speed of sound, never the pressure.
	Atmosfera atmosfera_estandar(double Altura, double DesvioDeTemperatura);
	// The inverse of the standard pressure law, unclamped.
	double altitud_de_presion(double Presion);

	// Unit quaternion turning body-axis vectors into world-axis vectors.
	struct Actitud
	{
		double w = 1;
		double x = 0;
		double y = 0;
		double z = 0;

		// Yaw, then pitch, then roll.
		static Actitud DesdeAngulos(double Alabeo, double Cabeceo, double Rumbo);

		Vector3 Girar(const Vector3& Mundo) const;        // world to body
		Vector3 GirarAlMundo(const Vector3& Cuerpo) const; // body to world
		void Integrar(double P, double Q, double R, double Dt);
		double Rumbo() const;   // [0, 2 pi)
		double Alabeo() const;  // (-pi, pi]
		double Cabeceo() const; // [-pi/2, pi/2], nose up positive
	};

	// Degrees in [0, 360).
	double rumbo_en_grados(double Angulo);
}
