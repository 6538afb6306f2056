#pragma once
// The track axis of a railway line: points ordered by chainage, each with its
// global position in mm, chainage in m, direction, curvature and cant. Every
// piece of railway scenery and every query on a line reads it.
#include <functional>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct PuntoDeEje
	{
		double X = 0.0, Y = 0.0, Z = 0.0; // global mm; Z is the formation height
		double S = 0.0;                   // chainage, m
		double DirX = 1.0, DirY = 0.0;    // unit direction of travel
		double Curvatura = 0.0;           // 1/m, positive bends left
		double Peralte = 0.0;             // cant, mm

		friend bool operator==(const PuntoDeEje&, const PuntoDeEje&) = default;
	};

	// A piece of alignment whose curvature varies linearly along it.
	struct PiezaDeTrazado
	{
		double Longitud = 0.0; // m
		double CurvaturaInicial = 0.0, CurvaturaFinal = 0.0;
	};

	// A place where the profile must hold a height. Cota NaN: the raw ground there.
	struct CondicionDeRasante
	{
		double S = 0.0;
		double Cota = 0.0;        // mm
		double Semilongitud = 0.0; // m
	};

	struct ParametrosDeTrazado;
	using AlturaDelSuelo = std::function<double(double, double)>; // (x, y) mm -> mm

	struct EjeFerroviario
	{
		std::vector<PuntoDeEje> Puntos;

		bool Usable() const { return Puntos.size() >= 2; }
		// Chainage of the last point; 0 when empty.
		double Longitud() const { return Puntos.empty() ? 0.0 : Puntos.back().S; }
		// The point at chainage s, interpolated; clamped to the ends (which keep their own S).
		PuntoDeEje PuntoEn(double S) const;
		PuntoDeEje PuntoA(double S) const { return PuntoEn(S); }
		// The chainage nearest to (x, y) in plan; Distancia receives the plan distance in mm.
		double Proyectar(double X, double Y, double* Distancia = nullptr) const;
		// Samples the pieces from the running position, heading (rad) and chainage, advancing them.
		void AnadirPiezas(double& X, double& Y, double& Rumbo, double& S, const std::vector<PiezaDeTrazado>& Piezas, double Paso);
		// Heights of a gradient-limited profile over the ground and the cant of every curve.
		void AjustarRasante(const ParametrosDeTrazado& P, const AlturaDelSuelo& Suelo, const std::vector<CondicionDeRasante>& Condiciones);

		friend bool operator==(const EjeFerroviario&, const EjeFerroviario&) = default;
	};

	// The parallel axis Desplazamiento mm to the left (negative: to the right); chainages are shared.
	EjeFerroviario eje_desplazado(const EjeFerroviario& Eje, double Desplazamiento);
	inline EjeFerroviario eje_paralelo(const EjeFerroviario& Eje, double Desplazamiento) { return eje_desplazado(Eje, Desplazamiento); }
	// The axis between two chainages, chained again from 0; reversed runs the other way.
	EjeFerroviario cortar_eje(const EjeFerroviario& Eje, double Desde, double Hasta, bool Invertido);
	// The same cut, as the track devices ask for it.
	EjeFerroviario tramo_de_eje(const EjeFerroviario& Eje, double Desde, double Hasta, bool Invertido);
	// The first axis followed by the second from its second point on.
	EjeFerroviario unir_ejes(const EjeFerroviario& Primero, const EjeFerroviario& Segundo);
	// A subset of the points within the tolerance (mm) in plan and height, no kept span above VanoMaximo m.
	EjeFerroviario simplificar_eje(const EjeFerroviario& Eje, double Tolerancia, double VanoMaximo);
	// The same thinning with the corridors' figures by default.
	EjeFerroviario eje_simplificado(const EjeFerroviario& Eje, double Tolerancia = 250.0, double VanoMaximo = 120.0);
	// Calls Funcion at every multiple of the interval (cm) in [Desde, Hasta) m; an interval of 0 or less calls nothing.
	void recorrer_a_intervalos(double Desde, double Hasta, float IntervaloCm, const std::function<void(double)>& Funcion);
}

namespace mulvo::escena
{
	// The chainage (m) of the axis point nearest to (x, y), interpolated on its nearest stretch, with the
	// distance to it (mm); an axis of fewer than 2 points gives 0 and the largest double.
	double kilometro_mas_cercano(const ferrovia::EjeFerroviario& Eje, double X, double Y, double& Distancia);
}
