#pragma once
// The small value types the mesh kit is written in: float and double
// vectors and linear colours, with the few operations the builders use.
// Plain code, no engine types, so builders can run on worker threads.
#include <cmath>

namespace mulvo::escena::geo
{
	struct Vector2f
	{
		float X = 0, Y = 0;
	};

	struct Vector3f
	{
		float X = 0, Y = 0, Z = 0;
	};

	struct Vector3d
	{
		double X = 0, Y = 0, Z = 0;
	};

	// Linear-space colour; the sRGB tables go through color_lineal first.
	struct ColorLineal
	{
		float R = 0, G = 0, B = 0, A = 1;
	};

	inline constexpr ColorLineal Blanco{1, 1, 1, 1};

	inline Vector3f operator+(Vector3f A, Vector3f B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
	inline Vector3f operator-(Vector3f A, Vector3f B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
	inline Vector3f operator*(Vector3f A, float S) { return {A.X * S, A.Y * S, A.Z * S}; }
	inline Vector3f operator*(float S, Vector3f A) { return {S * A.X, S * A.Y, S * A.Z}; }
	inline Vector3f operator/(Vector3f A, float S) { return {A.X / S, A.Y / S, A.Z / S}; }
	inline float Punto(Vector3f A, Vector3f B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
	inline Vector3f Cruz(Vector3f A, Vector3f B) { return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X}; }
	inline float Longitud(Vector3f A) { return std::sqrt(Punto(A, A)); }
	// Unit vector along A, or SiNulo when A's length is 1e-12 or less.
	inline Vector3f Unitario(Vector3f A, Vector3f SiNulo)
	{
		const float L = Longitud(A);
		return L > 1e-12f ? A / L : SiNulo;
	}

	inline Vector3d operator+(Vector3d A, Vector3d B) { return {A.X + B.X, A.Y + B.Y, A.Z + B.Z}; }
	inline Vector3d operator-(Vector3d A, Vector3d B) { return {A.X - B.X, A.Y - B.Y, A.Z - B.Z}; }
	inline Vector3d operator*(Vector3d A, double S) { return {A.X * S, A.Y * S, A.Z * S}; }
	inline Vector3d operator/(Vector3d A, double S) { return {A.X / S, A.Y / S, A.Z / S}; }
	inline double Punto(Vector3d A, Vector3d B) { return A.X * B.X + A.Y * B.Y + A.Z * B.Z; }
	inline Vector3d Cruz(Vector3d A, Vector3d B) { return {A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X}; }
	inline double Longitud(Vector3d A) { return std::sqrt(Punto(A, A)); }
}
