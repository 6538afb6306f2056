#pragma once
// A point or direction of the road plan in millimetres (doubles): the layout,
// the markings and the junction arms all work on these.

namespace mulvo::escena
{
	struct PuntoPlano
	{
		double X = 0.0;
		double Y = 0.0;

		friend bool operator==(const PuntoPlano&, const PuntoPlano&) = default;
	};

	inline PuntoPlano operator+(PuntoPlano A, PuntoPlano B) { return {A.X + B.X, A.Y + B.Y}; }
	inline PuntoPlano operator-(PuntoPlano A, PuntoPlano B) { return {A.X - B.X, A.Y - B.Y}; }
	inline PuntoPlano operator*(PuntoPlano A, double K) { return {A.X * K, A.Y * K}; }
	inline double punto_escalar(PuntoPlano A, PuntoPlano B) { return A.X * B.X + A.Y * B.Y; }
	// z of A x B: positive when B lies counter-clockwise of A.
	inline double producto_cruzado(PuntoPlano A, PuntoPlano B) { return A.X * B.Y - A.Y * B.X; }
}
