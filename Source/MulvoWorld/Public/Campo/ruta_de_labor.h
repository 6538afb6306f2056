#pragma once
// The route a farm machine drives over a plot, its points, and where the
// machine and its implement meet. Metres in the plot's own frame.
#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	struct LaborDelDia;
	struct MandoDeMaquina;

	// Where a machine and its implement meet, metres (all 0 unless set).
	struct GeometriaDeEnganche
	{
		double DesplazamientoDeEnganche = 0; // hitch point along the heading from the machine's origin (negative behind)
		double AlcanceDelApero = 0;          // the working line behind the hitch point
		double Lanza = 0;                    // drawbar of a trailed implement, 0 when mounted
		double AnchoDeTrabajo = 0;
	};

	// One point of a route.
	struct PuntoDeLabor
	{
		double X = 0, Y = 0;
		std::uint8_t Trabajando = 0; // the implement works here
		double Fraccion = 0;         // route fraction; -1 for approach and lead-in points, 1 on the headlands
	};

	// The route a machine drives.
	struct RutaDeLabor
	{
		std::vector<PuntoDeLabor> Puntos;
		double Velocidad = 0;
		std::uint64_t Indice = 0;
		std::uint8_t Acabada = 0;
		std::uint8_t Valida = 0;
		// The plot the route is kept in, Largo by Ancho m, and the radius its turns are drawn with (0: none).
		double Largo = 0, Ancho = 0, Radio = 0;

		// The passes across both headlands, the end where the last pass finishes first.
		void AnadirCabeceras(const LaborDelDia& L, double H, double S);
		// One headland pass along y at X from Y0 to Y1: a lead-in of four points, then the pass.
		void AnadirPasadaRecta(double X, double Y0, double Y1, double H, double S);
		// Points every 3 m or so from the machine at (X, Y) to the route's first point, put in front.
		void AnadirAcercamiento(double X, double Y);
		// On a route kept in its plot, the approach from the machine at (X, Y) heading Rumbo (rad) is a
		// path it can drive, of the route's radius and inside the plot (never further out than the
		// machine stands); the route's first points give way when the machine is too close to them.
		// Otherwise the straight approach above.
		void AnadirAcercamiento(double X, double Y, double Rumbo);
		// Keeps the route inside the plot, Largo by Ancho m, for a machine that turns no tighter than
		// Radio m: every stretch between two worked runs (a turn at a headland, the way into the headland
		// passes) becomes a path of that radius inside the plot, the runs giving up their ends where the
		// turn needs the room; worked points outside the plot and the lead-ins go.
		void CenirALaFinca(double NuevoLargo, double NuevoAncho, double NuevoRadio);
		// The route becomes these points at that speed, from the first.
		void Asignar(std::vector<PuntoDeLabor> Nuevos, double NuevaVelocidad);
		// The input that drives a machine at (X, Y), heading Rumbo (rad), V km/h along the route;
		// Trabajando tells whether the implement works where the machine is.
		MandoDeMaquina Seguir(double X, double Y, double Rumbo, double V, std::uint8_t& Trabajando);
	};

	// The input that steers a machine at (X, Y), heading Rumbo (rad), V km/h towards (Tx, Ty) at S km/h.
	MandoDeMaquina mando_hacia_punto(double X, double Y, double Rumbo, double V, double Tx, double Ty, double S);
}
