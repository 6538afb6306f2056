/*
 * Flies an aircraft through taxi, take-off, route, approach and landing as a state machine. Mandos
 * turns the current phase into control inputs and AvanzarFase decides when the next phase begins,
 * so both have to be called for a flight to progress. They share the phase, the route index, the
 * runway and the targets in consignas, which ley_de_mando turns into control positions. ultimos
 * carries the previous inputs over, so what a phase leaves untouched keeps its value. Positions
 * are metres north, east and down, angles are radians.
 */
#include "Aviacion/guia_de_vuelo.h"

#include "Geo/diferencia_angular.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Tan3 = 0.052407779283041196;
		constexpr double DosGrados = 0.03490658503988659, DoceGrados = 0.20943951023931953;
		constexpr double VeinticincoGrados = 0.4363323129985824;

		// Angle between the track over the ground and the nose.
		double deriva(const Avion& A) { return en_media_vuelta(std::atan2(A.velocidad[1], A.velocidad[0]) - A.actitud.Rumbo()); }

		// Row 1 of the flap table, or row 0 for a type that has no other.
		int32_t flaps_de_despegue(const TipoDeAvion* T) { return T ? std::min(filas_de_flaps(*T) - 1, 1) : 0; }
		int32_t flaps_completos(const TipoDeAvion* T) { return T ? filas_de_flaps(*T) - 1 : 0; }
		bool grande(const TipoDeAvion* T) { return T && T->MasaMaxima > 15000; }

		// Distance past the threshold along the runway (negative before it).
		double a_lo_largo(const PistaEnUso& P, const Avion& A)
		{
			return std::cos(P.rumbo) * (A.posicion[0] - P.x) + std::sin(P.rumbo) * (A.posicion[1] - P.y);
		}
	}

	double en_media_vuelta(double A) { return diferencia_angular(A, 0.0); }

	double GuiaDeVuelo::AlturaSobreLaPista() const
	{
		if (!avion) return 0;
		// Height of the wheels rather than of the reference point, hence the gear height taken
		// off.
		return -avion->posicion[2] - pista.elevacion - (avion->tipo ? avion->tipo->AlturaDeTren : 0.0);
	}

	aviacion::Mandos GuiaDeVuelo::MandosEnPista(bool Frenar) const
	{
		aviacion::Mandos M = ultimos;
		M.tren_abajo = 1;
		if (!avion) return M;
		const Avion& A = *avion;
		const double Psi = pista.rumbo;
		const double Derecha = std::cos(Psi) * (A.posicion[1] - pista.y) - std::sin(Psi) * (A.posicion[0] - pista.x);
		// Steers by heading error and offset, with yaw rate as damping. Aligned but 5 m right of
		// the centreline, the result is -0.4, to the left.
		M.direccion = std::clamp(2.5 * en_media_vuelta(Psi - A.actitud.Rumbo()) - 0.08 * Derecha - A.velocidad_angular[2], -1.0, 1.0);
		M.alerones = std::clamp(-2 * A.actitud.Alabeo(), -1.0, 1.0);
		if (Frenar)
		{
			M.gases = 0;
			M.profundidad = 0;
			M.frenos = A.velocidad_verdadera <= 3 ? 1.0 : 0.8;
			M.aerofrenos = 1;
		}
		else
		{
			M.gases = 1;
			M.frenos = 0;
			M.aerofrenos = 0;
		}
		return M;
	}

	// Steers for the runway's extended centreline and a three degree path, leaving the control
	// positions to ley_de_mando.
	aviacion::Mandos GuiaDeVuelo::MandosDeAproximacion(const Entorno& En, double Dt)
	{
		if (!avion) return ultimos;
		const Avion& A = *avion;
		const double Psi = pista.rumbo;
		const double S = a_lo_largo(pista, A);
		const double Izquierda = std::sin(Psi) * (A.posicion[0] - pista.x) - std::cos(Psi) * (A.posicion[1] - pista.y);
		LeyDeMando& C = consignas;
		C.modo_vertical = 1;
		C.modo_lateral = 2;
		// The farther out, the gentler the cut: 2,000 m before the threshold and 40 m to the left,
		// 40 / 160 gives 0.25 rad to the right. The 150 m floor stops the angle from growing
		// wildly near the threshold. Subtracting the drift turns the wanted track into a heading.
		C.rumbo = Psi + std::clamp(Izquierda / std::max(0.08 * std::abs(S), 150.0), -0.45, 0.45) - deriva(A);
		const double Mira = grande(A.tipo) ? 300 : 150;
		const double Suelo = std::hypot(A.velocidad[0], A.velocidad[1]);
		// Descends at the rate of the slope and corrects a quarter of the height error per second.
		// At 40 m/s over the ground and 4 m below the path, -2.1 + 1.0 gives -1.1 m/s.
		C.velocidad_vertical = ((Mira - S) * Tan3 - AlturaSobreLaPista()) * 0.25 - Suelo * Tan3;
		C.autogases = 1;
		C.velocidad = velocidades.aproximacion;
		aviacion::Mandos M = ultimos;
		M.punto_de_flaps = flaps_completos(A.tipo);
		M.tren_abajo = 1;
		return ley_de_mando(C, A, En, Dt, M);
	}

	aviacion::Mandos GuiaDeVuelo::MandosDeRodaje() const
	{
		aviacion::Mandos M = ultimos;
		M.punto_de_flaps = avion ? flaps_de_despegue(avion->tipo) : 0;
		M.profundidad = 0;
		M.alerones = 0;
		M.aerofrenos = 0;
		M.tren_abajo = 1;
		// Nowhere to drive: hold where it stands.
		if (!avion || puntos_de_rodaje.empty())
		{
			M.gases = 0;
			M.direccion = 0;
			M.frenos = 1;
			return M;
		}
		const Avion& A = *avion;
		const size_t N = puntos_de_rodaje.size();
		// Past the last point, the index is held to it, so the aim stays valid.
		const auto [Pn, Pe] = puntos_de_rodaje[std::min(indice_de_rodaje, N - 1)];
		const double Dn = Pn - A.posicion[0], De = Pe - A.posicion[1];
		const double D = std::hypot(Dn, De);
		double Beta = std::atan2(De, Dn);
		// With a previous point known, the aircraft follows the line between the two instead of
		// heading straight for the next, which would cut corners. An offset of 12 m gives a 45
		// degree correction.
		if (indice_de_rodaje > 0 && indice_de_rodaje < N)
		{
			const auto [Qn, Qe] = puntos_de_rodaje[indice_de_rodaje - 1];
			const double Sigma = std::atan2(Pe - Qe, Pn - Qn);
			const double C = std::cos(Sigma) * (A.posicion[1] - Qe) - std::sin(Sigma) * (A.posicion[0] - Qn);
			Beta = Sigma - std::atan(C / 12);
		}
		const double E = en_media_vuelta(Beta - A.actitud.Rumbo());
		M.direccion = std::clamp(2.2 * E - 1.2 * A.velocidad_angular[2], -1.0, 1.0);
		const double V = std::hypot(A.velocidad[0], A.velocidad[1]);
		// Slows to 3 m/s when pointing more than 0.35 rad off. Otherwise speed follows distance,
		// from 2.5 m/s within 20 m to 7.5 m/s beyond 60 m.
		const double W = std::abs(E) > 0.35 ? 3.0 : std::clamp(0.125 * D, 2.5, 7.5);
		M.gases = std::clamp((W - V) * 0.12 + 0.08, 0.0, 0.45);
		// Brakes start 1 m/s above the wanted speed, where the throttle law has already reached
		// zero, so the two don't work against each other.
		M.frenos = V > W + 1 ? std::clamp((V - W) * 0.3, 0.0, 0.8) : 0.0;
		return M;
	}

	aviacion::Mandos GuiaDeVuelo::Mandos(const Entorno& En, double Dt)
	{
		aviacion::Mandos M = ultimos;
		if (!avion)
		{
			M = {};
			M.tren_abajo = 1;
			M.frenos = 1;
			return ultimos = M;
		}
		const Avion& A = *avion;
		LeyDeMando& C = consignas;
		switch (fase)
		{
		case FaseDeVuelo::Inactivo:
		case FaseDeVuelo::Detenido:
			// Starts from blank inputs so that no throttle or flap from the previous phase
			// remains.
			M = {};
			M.tren_abajo = 1;
			M.frenos = 1;
			break;
		case FaseDeVuelo::CarreraDeDespegue:
			M = MandosEnPista(false);
			M.profundidad = 0;
			M.punto_de_flaps = flaps_de_despegue(A.tipo);
			break;
		case FaseDeVuelo::Rotacion:
		{
			const aviacion::Mandos Plantilla = MandosEnPista(false);
			C.modo_vertical = 0;
			C.modo_lateral = 0;
			C.autogases = 0;
			C.gases = 1;
			const double Limite = std::min((A.tipo ? A.tipo->AnguloDeCola : DoceGrados) - DosGrados, DoceGrados);
			// Raises the nose target by 0.052 rad/s, about 3 degrees, and doesn't let it drop. The
			// limit keeps two degrees below the tail strike angle: a tail angle of 11 degrees
			// stops at 9, and 12 is the most for any type.
			C.cabeceo = std::min(std::max(A.actitud.Cabeceo(), C.cabeceo) + 0.052 * Dt, Limite);
			M = ley_de_mando(C, A, En, Dt, Plantilla);
			// Near the ground the rudder still has to hold the centreline, so the runway steering
			// replaces what the control law gave.
			M.direccion = Plantilla.direccion;
			break;
		}
		case FaseDeVuelo::AscensoInicial:
		{
			C.modo_vertical = 3;
			C.modo_lateral = 2;
			C.cabeceo_minimo = DosGrados;
			C.velocidad = velocidades.despegue_seguro + 5;
			C.rumbo = pista.rumbo;
			C.autogases = 0;
			C.gases = A.tipo ? A.tipo->FraccionDeSubida : 1.0;
			M.frenos = 0;
			// The gear comes up only when climbing faster than 1 m/s and more than 15 m above the
			// runway.
			M.tren_abajo = A.velocidad[2] < -1 && -A.posicion[2] - pista.elevacion > 15 ? 0 : 1;
			M = ley_de_mando(C, A, En, Dt, M);
			break;
		}
		case FaseDeVuelo::EnRuta:
		{
			C.modo_vertical = 2;
			C.modo_lateral = 2;
			C.autogases = 1;
			C.limite_vertical = std::max(0.05985610364445968 * velocidades.subida, 3.0);
			C.cabeceo_minimo = -0.35;
			C.alabeo_maximo = VeinticincoGrados;
			M.frenos = 0;
			if (ruta.empty())
			{
				// No point to fly to: on as it goes. The first time, the present heading,
				// altitude and speed become the targets.
				if (C.altitud == 0 && C.velocidad == 0)
				{
					C.rumbo = A.actitud.Rumbo();
					C.altitud = -A.posicion[2];
					C.velocidad = A.velocidad_calibrada;
				}
			}
			else
			{
				// Once past the end of the route, the last point stays the target.
				const PuntoDeRutaAerea& P = ruta[std::min(punto_actual, ruta.size() - 1)];
				C.rumbo = std::atan2(P.y - A.posicion[1], P.x - A.posicion[0]) - deriva(A);
				C.altitud = P.altitud;
				C.velocidad = P.velocidad;
				// Flaps come up on schedule: below 1.3 times the clean stall speed the take-off
				// setting stays (a heavy aircraft leaving the climb-out slow would stall in the turn).
				M.punto_de_flaps = A.velocidad_calibrada < 1.3 * velocidades.perdida_limpio ? std::max(P.flaps, flaps_de_despegue(A.tipo)) : P.flaps;
				M.tren_abajo = P.tren;
			}
			M = ley_de_mando(C, A, En, Dt, M);
			break;
		}
		case FaseDeVuelo::Aproximacion: M = MandosDeAproximacion(En, Dt); break;
		case FaseDeVuelo::Recogida:
			C.modo_vertical = 1;
			C.modo_lateral = 2;
			// The sink rate shrinks with height, which rounds out the descent: about 1 m/s at 4 m,
			// 0.5 m/s at the ground.
			C.velocidad_vertical = -std::clamp(0.12 * AlturaSobreLaPista() + 0.5, 0.4, 3.0);
			C.rumbo = pista.rumbo;
			C.autogases = 0;
			C.gases = 0;
			M = ley_de_mando(C, A, En, Dt, M);
			break;
		case FaseDeVuelo::CarreraDeAterrizaje: M = MandosEnPista(true); break;
		case FaseDeVuelo::Rodaje: M = MandosDeRodaje(); break;
		default: break;
		}
		mandos = {M.profundidad, M.alerones, M.direccion};
		return ultimos = M;
	}

	// Moves at most one phase per call. Without an aircraft nothing changes.
	void GuiaDeVuelo::AvanzarFase()
	{
		if (!avion) return;
		const Avion& A = *avion;
		const double Altura = AlturaSobreLaPista();
		switch (fase)
		{
		case FaseDeVuelo::CarreraDeDespegue:
			// An unset rotation speed of zero must not trigger an immediate rotation.
			if (velocidades.rotacion > 0 && A.velocidad_calibrada >= velocidades.rotacion)
			{
				fase = FaseDeVuelo::Rotacion;
				// Mandos ramps up from this value, so it has to start at the present attitude.
				consignas.cabeceo = A.actitud.Cabeceo();
			}
			break;
		case FaseDeVuelo::Rotacion:
			if (A.ruedas_en_tierra == 0 && Altura > 10) fase = FaseDeVuelo::AscensoInicial;
			break;
		case FaseDeVuelo::AscensoInicial:
			// Without a route the initial climb simply continues.
			if (Altura > 120 && !ruta.empty())
			{
				fase = FaseDeVuelo::EnRuta;
				punto_actual = 0;
			}
			break;
		case FaseDeVuelo::EnRuta:
		{
			if (ruta.empty()) break;
			punto_actual = std::min(punto_actual, ruta.size() - 1);
			const PuntoDeRutaAerea& P = ruta[punto_actual];
			const double V = A.velocidad_verdadera;
			// The turning distance grows with the square of the speed, so that a fast aircraft
			// begins its turn earlier: 603 m at 50 m/s, and 250 m below about 32 m/s.
			if (std::hypot(P.x - A.posicion[0], P.y - A.posicion[1]) >= std::max(0.24118556490127727 * V * V, 250.0)) break;
			if (punto_actual + 1 < ruta.size())
			{
				++punto_actual;
				break;
			}
			// If no landing is wanted, the phase stays and the last point remains the target.
			if (!aterriza) break;
			// The runway has to be switched before the approach, whose height and offset are both
			// measured from it.
			if (con_destino) pista = pista_de_destino;
			fase = FaseDeVuelo::Aproximacion;
			break;
		}
		case FaseDeVuelo::Aproximacion:
			if (Altura < (grande(A.tipo) ? 9.0 : 4.0)) fase = FaseDeVuelo::Recogida;
			break;
		case FaseDeVuelo::Recogida:
			if (A.ruedas_en_tierra > 0)
			{
				fase = FaseDeVuelo::CarreraDeAterrizaje;
				// Measured from the threshold, as is the stopping distance below, which is
				// therefore not the length of the landing roll.
				toma.distancia = a_lo_largo(pista, A);
				toma.velocidad_vertical = A.velocidad_de_toma;
				toma.velocidad = A.velocidad_verdadera;
			}
			break;
		case FaseDeVuelo::CarreraDeAterrizaje:
			if (std::hypot(A.velocidad[0], A.velocidad[1]) < 0.3)
			{
				fase = FaseDeVuelo::Detenido;
				toma.distancia_de_parada = a_lo_largo(pista, A);
			}
			break;
		case FaseDeVuelo::Rodaje:
			if (indice_de_rodaje < puntos_de_rodaje.size())
			{
				const auto [Pn, Pe] = puntos_de_rodaje[indice_de_rodaje];
				if (std::hypot(Pn - A.posicion[0], Pe - A.posicion[1]) < 12) ++indice_de_rodaje;
			}
			// Also true for an empty list, which leads straight to the take-off run.
			if (indice_de_rodaje >= puntos_de_rodaje.size())
			{
				fase = FaseDeVuelo::CarreraDeDespegue;
				// Clears what the control law summed up earlier, so that old errors don't push the
				// controls during take-off.
				consignas.integral_de_cabeceo = consignas.integral_de_gases = 0;
				consignas.integral_vertical = consignas.integral_de_velocidad = 0;
			}
			break;
		default: break;
		}
	}

	// Builds a left-hand circuit of four points, measured from the threshold. H is its height
	// above the runway and B its sideways distance.
	std::vector<PuntoDeRutaAerea> circuito_de_trafico(const PistaEnUso& P, const Velocidades& V, double H, double B, int32_t K)
	{
		const double Fn = std::cos(P.rumbo), Fe = std::sin(P.rumbo);
		// Left of the runway heading.
		const double In = Fe, Ie = -Fn;
		const auto punto = [&](double Largo, double Lado, double Altura, double Velocidad, int32_t Flaps, std::string_view Nombre) {
			PuntoDeRutaAerea R;
			R.x = P.x + Fn * Largo + In * Lado;
			R.y = P.y + Fe * Largo + Ie * Lado;
			R.altitud = P.elevacion + Altura;
			R.velocidad = Velocidad;
			R.flaps = Flaps;
			R.tren = 1;
			R.nombre = Nombre;
			return R;
		};
		const double Fuera = P.longitud + 0.8 * B;
		// With an 800 m runway, B = 1000 and H = 300, the first point lies 1,600 m along at 180 m
		// height, and the last 1,600 m before the threshold, 300 m left, at 225 m. Flap setting K
		// applies from the third point on.
		return {punto(Fuera, 0, 0.6 * H, V.subida, 0, "SUBE"), punto(Fuera, B, H, V.subida, 0, "CRUZ"),
			punto(-0.9 * B, B, H, V.subida, K, "COLA"), punto(-1.6 * B, 0.3 * B, 0.75 * H, 1.12 * V.aproximacion, K, "BASE")};
	}
}
