/*
 * Finds steady flight by placing the aircraft in a trial state, running its own force model and
 * driving what is left over to zero. One solver, a damped Newton in three unknowns, serves two
 * problems: throttle for a given flight path, and flight path for a given throttle. equilibrar
 * uses the first and the stall speed search the second. The trials overwrite the Avion passed in,
 * so its earlier flight state is lost.
 */
#include "Aviacion/equilibrio.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Gravedad = 9.80665;
		using Tres = std::array<double, 3>;

		double Determinante(const Tres& A, const Tres& B, const Tres& C) // columns
		{
			return A[0] * (B[1] * C[2] - C[1] * B[2]) - B[0] * (A[1] * C[2] - C[1] * A[2]) + C[0] * (A[1] * B[2] - B[1] * A[2]);
		}

		// X is both first guess and result, and keeps the last iterate when the search fails. A
		// failure is a nearly singular Jacobian or 60 steps without all three residuals falling
		// below 1e-6.
		template <typename Funcion>
		bool Newton(Funcion&& F, Tres& X, const Tres& Minimos, const Tres& Maximos)
		{
			for (int Iteracion = 0; Iteracion < 60; ++Iteracion)
			{
				const Tres R = F(X);
				if (std::abs(R[0]) < 1e-6 && std::abs(R[1]) < 1e-6 && std::abs(R[2]) < 1e-6) return true;
				std::array<Tres, 3> J;
				for (size_t I = 0; I < 3; ++I)
				{
					Tres Y = X;
					Y[I] += 0.00001;
					const Tres Ry = F(Y);
					// J[I] holds the change of the three residuals with unknown I, a column as
					// Determinante expects.
					for (size_t K = 0; K < 3; ++K) J[I][K] = (Ry[K] - R[K]) * 99999.99999999999;
				}
				const double D = Determinante(J[0], J[1], J[2]);
				// Written as a negation so that a NaN determinant fails as well.
				if (!(std::abs(D) >= 1e-14)) return false;
				const Tres Menos{-R[0], -R[1], -R[2]};
				const Tres Pasos{Determinante(Menos, J[1], J[2]) / D, Determinante(J[0], Menos, J[2]) / D, Determinante(J[0], J[1], Menos) / D};
				for (size_t I = 0; I < 3; ++I) X[I] = std::clamp(X[I] + 0.8 * Pasos[I], Minimos[I], Maximos[I]);
			}
			return false;
		}
	}

	// Returns the longitudinal and vertical force as fractions of the weight and the pitching
	// moment as a coefficient, so that one tolerance suits all three.
	std::array<double, 3> detalle_actuaciones::desequilibrio(Avion& A, const Configuracion& C, double Altitud, double Velocidad,
	                                                         double Incidencia, double Profundidad, double Gases, double Senda,
	                                                         double* Sustentacion)
	{
		const TipoDeAvion& T = *A.tipo;
		A.Reiniciar();
		A.combustible = C.combustible;
		A.carga = C.carga;
		A.posicion = {0, 0, -Altitud};
		// The third axis points down, so a climbing path has a negative component.
		A.velocidad = {Velocidad * std::cos(Senda), 0, -Velocidad * std::sin(Senda)};
		A.actitud = Actitud::DesdeAngulos(0, Incidencia + Senda, 0);
		A.gases = Gases;
		const int32_t Fila = std::clamp(C.punto_de_flaps, 0, filas_de_flaps(T) - 1);
		A.flaps = T.Flaps[size_t(Fila)].Grados;
		A.tren = (C.tren_abajo || !T.TrenRetractil) ? 1.0 : 0.0;

		Entorno En;
		En.desvio_de_temperatura = C.desvio_de_temperatura;
		// The ground is put 10,000 m below the aircraft to keep wheel and fuselage contact out of
		// the balance.
		En.altura_del_suelo = [Altitud](double, double) { return Altitud - 10000; };
		Mandos M;
		M.profundidad = Profundidad;
		M.gases = Gases;
		M.punto_de_flaps = C.punto_de_flaps;
		M.tren_abajo = C.tren_abajo;

		const Atmosfera Aire = atmosfera_estandar(Altitud, C.desvio_de_temperatura);
		AcumuladorDeFuerzas E;
		// The thrust first: in flight the slipstream over the tail follows the thrust of
		// the step before, so the trim must see the thrust it is balancing.
		A.Empuje(Aire, E);
		A.empuje = E.empuje[0];
		A.Aerodinamica(M, En, Aire, E);
		A.Ruedas(M, En, 0, E);
		A.ContactoDelFuselaje(En, E);

		const double W = A.Masa() * Gravedad;
		const Vector3 Peso = A.actitud.Girar({0, 0, W});
		// The floor of 1 avoids a division by zero at zero speed.
		const double Qsc = std::max(0.5 * Aire.densidad * Velocidad * Velocidad * T.SuperficieAlar * T.CuerdaMedia, 1.0);
		if (Sustentacion) *Sustentacion = E.coeficiente_de_sustentacion;
		return {(E.fuerza_aerodinamica[0] + E.empuje[0] + E.fuerza_del_suelo[0] + Peso[0]) / W,
		        (E.fuerza_aerodinamica[2] + E.empuje[2] + E.fuerza_del_suelo[2] + Peso[2]) / W, E.momento_aerodinamico[1] / Qsc};
	}

	bool resolver_equilibrio(const ContextoDeEquilibrio& C, std::array<double, 3>& X, const std::array<double, 3>& Minimos,
	                         const std::array<double, 3>& Maximos)
	{
		return Newton(
			[&C](const Tres& V) {
				return detalle_actuaciones::desequilibrio(C.avion, C.configuracion, C.altitud, C.velocidad, V[0], V[1], V[2], C.fijo, nullptr);
			},
			X, Minimos, Maximos);
	}

	// Here the third unknown is the path angle and C.fijo the throttle, the reverse of
	// resolver_equilibrio.
	bool resolver_equilibrio_a_gases_fijos(const ContextoDeEquilibrio& C, std::array<double, 3>& X, const std::array<double, 3>& Minimos,
	                                       const std::array<double, 3>& Maximos)
	{
		return Newton(
			[&C](const Tres& V) {
				return detalle_actuaciones::desequilibrio(C.avion, C.configuracion, C.altitud, C.velocidad, V[0], V[1], C.fijo, V[2], nullptr);
			},
			X, Minimos, Maximos);
	}

	Equilibrio equilibrar(Avion& A, const Configuracion& C, double Altitud, double Velocidad, double Senda)
	{
		Tres X{0.05, 0, 0.5};
		const bool Convergio = resolver_equilibrio({A, C, Altitud, Velocidad, Senda}, X, {-0.2, -1, -0.5}, {0.6, 1, 1.5});
		Equilibrio R;
		// The solver asks for no lift coefficient, so the solution is evaluated once more to get
		// it.
		detalle_actuaciones::desequilibrio(A, C, Altitud, Velocidad, X[0], X[1], X[2], Senda, &R.coeficiente_de_sustentacion);
		// The solver may roam from -0.5 to 1.5 in throttle. A solution at 1.2 converges but is
		// marked invalid, with its figures still filled in.
		R.valido = (Convergio && X[2] >= -1e-6 && X[2] <= 1.000001 && std::abs(X[1]) <= 1) ? 1 : 0;
		R.incidencia = X[0];
		R.profundidad = X[1];
		R.gases = X[2];
		R.senda = Senda;
		return R;
	}

	double velocidad_de_perdida(Avion& A, const Configuracion& C, double Altitud)
	{
		const TipoDeAvion& T = *A.tipo;
		const int32_t Fila = std::clamp(C.punto_de_flaps, 0, filas_de_flaps(T) - 1);
		const std::array<double, 3> Curva = angulo_de_holgura(T, T.Flaps[size_t(Fila)]);
		double AlfaMaxima = 0, Maxima = -1e300;
		// Scans 0 to 0.6 rad for the incidence of greatest lift; the first of equal maxima is
		// kept.
		for (int K = 0; K <= 1200; ++K)
		{
			const double Alfa = K * 0.0005;
			const double CL = coeficiente_de_sustentacion(Curva[0], T.CLAlfa, Alfa, Curva[1]);
			if (CL > Maxima)
			{
				Maxima = CL;
				AlfaMaxima = Alfa;
			}
		}

		const double Gases = 0;
		double Bajo = 5, Alto = 150;
		for (int I = 0; I < 40; ++I)
		{
			const double Medio = 0.5 * (Bajo + Alto);
			Tres X{0.05, 0, 0};
			const bool Trima = resolver_equilibrio_a_gases_fijos({A, C, Altitud, Medio, Gases}, X, {-0.2, -1, -1.2}, {0.6, 1, 1.2});
			// A speed that can't be trimmed counts as too slow. The first trial is 77.5 m/s; if no
			// trial succeeds, Alto stays at 150.
			if (Trima && X[0] < AlfaMaxima)
				Alto = Medio;
			else
				Bajo = Medio;
		}
		return velocidad_calibrada(Alto, atmosfera_estandar(Altitud, C.desvio_de_temperatura));
	}
}
