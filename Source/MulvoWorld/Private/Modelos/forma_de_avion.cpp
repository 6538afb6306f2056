// The shape and livery rows of the ten aircraft types, and the fuselage profile.
#include "Modelos/forma_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		struct FilaDeForma
		{
			std::string_view Clave;
			FormaDeAvion Forma;
		};

		using M = MontajeDeMotores;
		// Field order as in FormaDeAvion.
		const FilaDeForma Formas[] = {
			{"planeador_biplaza", {8.35, 0.72, 0.95, 0.16, 0.6, 0.1, 1, 0.33, 17, 1.4, 0.55, -1.5, 4, 0.15, 0.58, 0.4, 0, 1, 3, 0.72, 0.5, 3,
			                       0.85, 1.1, 0.62, 18, M::Ninguno, 0, 0, 0, 0, 0, 0, 0, 1}},
			{"ultraligero", {6.38, 1.15, 1.25, 0.2, 0.55, 0.45, 0, 0.28, 9.45, 1.33, 1.33, 0, 1, 0.13, 0.55, 0.5, 1, 0, 2.6, 0.9, 0.7, 3, 1.1,
			                 1, 0.6, 30, M::HeliceEnElMorro, 1, 3, 1.72, 1, 0, 0, 0, 1}},
			{"biplaza_de_escuela", {7.34, 1, 1.25, 0.16, 0.48, 0.3, 0, 0.3, 10.16, 1.63, 1.12, 0, 1, 0.13, 0.62, 0.58, 1, 0, 3.05, 1.1, 0.75,
			                        5, 1.35, 1.3, 0.65, 35, M::HeliceEnElMorro, 1, 2, 1.75, 1, 0, 1, 0.9, 1}},
			{"monomotor_ala_alta", {8.28, 1.12, 1.35, 0.15, 0.5, 0.3, 0, 0.29, 11, 1.63, 1.12, 0, 1.7, 0.13, 0.62, 0.58, 1, 0, 3.45, 1.2, 0.8,
			                        5, 1.5, 1.45, 0.7, 38, M::HeliceEnElMorro, 1, 2, 1.93, 1, 0, 2, 0.9, 1}},
			{"bimotor_piston", {9.09, 1.25, 1.3, 0.16, 0.42, 0.3, 2, 0.3, 11.53, 2.13, 1.1, 3, 6, 0.15, 0.62, 0.58, 0, 0, 4.85, 1.15, 0.85, 5,
			                    1.6, 1.5, 0.8, 40, M::HelicesEnLasAlas, 2, 3, 1.88, 2.3, 0.29, 3, 0.85, 1}},
			{"utilitario_turbohelice", {11.46, 1.65, 1.8, 0.17, 0.42, 0.3, 0, 0.3, 15.88, 1.98, 1.22, 0, 2.5, 0.15, 0.62, 0.58, 1, 0, 6.25, 1.6,
			                            1, 5, 2.2, 2.1, 1, 30, M::HeliceEnElMorro, 1, 3, 2.69, 1.5, 0, 5, 0.95, 1}},
			{"reactor_ejecutivo", {15.6, 1.62, 1.75, 0.16, 0.4, 0.3, 2, 0.36, 16.26, 2.4, 1, 5, 4, 0.12, 0.66, 0.62, 0, 2, 6, 1.6, 1, 15, 2.5,
			                       2.6, 1.3, 40, M::ReactoresEnLaCola, 2, 0, 0.6, 2.2, 0, 6, 0.9, 0}},
			{"turbohelice_regional", {27.17, 2.57, 2.7, 0.1, 0.3, 0.4, 0, 0.38, 27.05, 2.57, 1.41, 3, 2.5, 0.15, 0.68, 0.64, 0, 1, 7.3, 2.3,
			                          1.3, 10, 4.4, 4, 2.6, 30, M::HelicesEnLasAlas, 2, 6, 3.93, 4.6, 0.3, 18, 0.76, 0}},
			{"pasillo_unico", {37.57, 3.95, 4.14, 0.11, 0.28, 0.45, 2, 0.33, 35.8, 6.1, 1.5, 27, 5.1, 0.12, 0.7, 0.66, 0, 0, 12.45, 3.6, 1.4,
			                   32, 5.9, 5.6, 1.9, 37, M::ReactoresBajoLasAlas, 2, 0, 2.1, 4.4, 0.32, 34, 0.533, 0}},
			{"fuselaje_ancho", {62.81, 5.77, 5.97, 0.09, 0.26, 0.45, 2, 0.33, 60.12, 10.9, 2, 32, 6, 0.11, 0.7, 0.66, 0, 0, 19.4, 6.5, 2, 35, 9,
			                    8.5, 3, 42, M::ReactoresBajoLasAlas, 2, 0, 2.82, 7.3, 0.32, 50, 0.95, 0}},
		};

		// sRGB fractions to linear, as every livery colour is stored.
		geo::ColorLineal Lineal(double R, double G, double B)
		{
			// A plain 2.2 power stands in for the piecewise sRGB curve; alpha is fixed at 1.
			return {float(std::pow(R, 2.2)), float(std::pow(G, 2.2)), float(std::pow(B, 2.2)), 1.f};
		}

		// Holds only the three colours that differ between types; the remaining one stays white
		// for every key.
		struct FilaDeColores
		{
			std::string_view Clave;
			double Franja[3], Deriva[3], Panza[3];
		};
		constexpr double Blanco[3] = {0.95, 0.95, 0.94};
		constexpr double Gris[3] = {0.88, 0.88, 0.88};
		const FilaDeColores Colores[] = {
			{"planeador_biplaza", {0.95, 0.95, 0.94}, {0.95, 0.95, 0.94}, {0.88, 0.88, 0.88}},
			{"ultraligero", {0.95, 0.7, 0.1}, {0.95, 0.7, 0.1}, {0.88, 0.88, 0.88}},
			{"bimotor_piston", {0.45, 0.1, 0.12}, {0.95, 0.95, 0.94}, {0.88, 0.88, 0.88}},
			{"utilitario_turbohelice", {0.1, 0.22, 0.45}, {0.1, 0.22, 0.45}, {0.88, 0.88, 0.88}},
			{"reactor_ejecutivo", {0.1, 0.22, 0.45}, {0.1, 0.22, 0.45}, {0.88, 0.88, 0.88}},
			{"turbohelice_regional", {0.05, 0.2, 0.5}, {0.05, 0.2, 0.5}, {0.75, 0.76, 0.78}},
			{"pasillo_unico", {0.05, 0.2, 0.5}, {0.05, 0.2, 0.5}, {0.75, 0.76, 0.78}},
			{"fuselaje_ancho", {0.05, 0.2, 0.5}, {0.05, 0.2, 0.5}, {0.75, 0.76, 0.78}},
		};

		geo::ColorLineal Lineal(const double (&V)[3]) { return Lineal(V[0], V[1], V[2]); }
	}

	// An unknown key gets a default-constructed shape, not an error, so a caller cannot tell a
	// misspelt key from the result alone.
	FormaDeAvion forma_de_avion(std::string_view Clave)
	{
		for (const FilaDeForma& F : Formas)
			if (F.Clave.size() == Clave.size() && F.Clave == Clave) return F.Forma;
		return FormaDeAvion{};
	}

	// Starts from the default scheme and overwrites three of its four colours when the key has a
	// row. A type that should look like the default needs no row.
	ColoresDeAvion colores_de_avion(std::string_view Clave)
	{
		// "biplaza_de_escuela", "monomotor_ala_alta" and unknown keys: red cheat line on white.
		ColoresDeAvion C{Lineal(Blanco), Lineal(0.7, 0.1, 0.08), Lineal(Blanco), Lineal(Gris)};
		for (const FilaDeColores& F : Colores)
			if (F.Clave.size() == Clave.size() && F.Clave == Clave)
			{
				C.Franja = Lineal(F.Franja);
				C.Deriva = Lineal(F.Deriva);
				C.Panza = Lineal(F.Panza);
				break;
			}
		return C;
	}

	// Gives the relative size of the fuselage at T, from 0 at the nose to 1 at the tail end. The
	// nose and tail fractions bound the two tapers, and between them the result is 1.
	double perfil_de_fuselaje(const FormaDeAvion& Forma, double T)
	{
		const double A = Forma.FraccionDeMorro, B = Forma.FraccionDeCola;
		if (T < A)
		{
			// A quarter ellipse lifted by 0.04, so the tip is blunt and not a point. Halfway along
			// the nose S is 0.5 and the result is 0.866 * 0.96 + 0.04, about 0.87. The max keeps
			// the root valid for a T below zero.
			const double S = 1 - T / A;
			return std::sqrt(std::max(0.0, 1 - S * S)) * 0.96 + 0.04;
		}
		if (T > 1 - B)
		{
			// C runs from 0 where the tail starts to 1 at its end. The cubic is flat at both ends,
			// so it joins the constant middle without a crease: C = 0.5 gives 0.59 and C = 1 gives
			// 0.18.
			const double C = (T - (1 - B)) / B;
			return 1 - (2.46 - 1.64 * C) * C * C;
		}
		return 1;
	}

	// Windows share the row spacing of the seats: the shape is repacked as a cabin and handed to
	// the seat function, so a change to that function moves the windows too.
	std::vector<double> ventanillas_de_fuselaje(const FormaDeAvion& Forma, double X0)
	{
		const DisposicionDeCabina Cabina{Forma.LongitudFuselaje, Forma.FraccionDeMorro, Forma.FraccionDeCola, Forma.Ventanillas,
			Forma.PasoDeVentanillas, uint8_t(Forma.CabinaLigera != 0)};
		return filas_de_asientos(Cabina, X0);
	}
}

namespace mulvo::escena
{
	// Returns the X of each row, counted backwards from the reference, so the values fall as the
	// rows go aft. With length 10, nose 0.3, tail 0.4, spacing 1, a light cabin and reference 0,
	// the rows are -3.3, -4.3, -5.3 and -6.3; the next would pass the limit of 0.66.
	std::vector<double> filas_de_asientos(const DisposicionDeCabina& Cabina, double XReferencia)
	{
		std::vector<double> Filas;
		const double L = Cabina.LongitudDeCabina;
		// Fractions of a cabin without length mean nothing; it seats no one.
		if (!(L > 0)) return Filas;
		const double Primera = Cabina.Avioneta ? 0.3 : 2.5;
		// Rows may reach into the first 15 percent of the tail taper, but no further.
		const double Limite = 1 - 0.85 * Cabina.FraccionDeCola;
		for (int32_t I = 0; I < Cabina.Filas; ++I)
		{
			const double E = (I * Cabina.PasoDeFilas + Cabina.FraccionDeMorro * L + Primera) / L;
			// The limit wins over the requested number of rows, so the list can be shorter than
			// Filas.
			if (E > Limite) break;
			Filas.push_back(XReferencia - E * L);
		}
		return Filas;
	}
}
