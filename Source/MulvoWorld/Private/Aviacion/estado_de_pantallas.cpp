// What the glass displays draw from, gathered once a redraw from the flight, its pilot and its
// instruments, and the flight-mode annunciator's table.
#include "Aviacion/pantallas_de_cabina.h"

#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/piloto_automatico.h"
#include "Aviacion/unidades_de_aviacion.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Grados = 180 / 3.14159265358979323846;
		constexpr double Millas = 0.0005399568034557236;

		// fmod keeps the sign of its argument, so -10 comes out as -10 and needs the extra turn to
		// become 350.
		double envolver_360(double A)
		{
			const double R = std::fmod(A, 360.0);
			return R < 0 ? R + 360 : R;
		}
		double cien_pies(double Metros) { return std::round(Metros * PiesPorMetro / 100) * 100; }
	}

	// The three texts are thrust, vertical and lateral mode, in that order. The single-aisle type
	// has its own wording, the second set given to par.
	std::array<std::string_view, 3> modos_del_anunciador(uint8_t Fase, bool PasilloUnico, double Altitud, double Objetivo, bool Senda)
	{
		using T = std::array<std::string_view, 3>;
		const auto par = [PasilloUnico](T Otros, T Pasillo) { return PasilloUnico ? Pasillo : Otros; };
		switch (Fase)
		{
		case 1:
		case 2: return par({"TO/GA", "TO/GA", "TO/GA"}, {"MAN TOGA", "SRS", "RWY"});
		case 3: return par({"THR REF", "TO/GA", "LNAV"}, {"MAN TOGA", "SRS", "NAV"});
		case 4:
			// Within 300 ft of the target counts as level. With a target of 10,000 ft, 9,600 shows
			// a climb, 9,700 level flight and 10,400 a descent.
			if (Objetivo > Altitud + 300) return par({"THR REF", "VNAV SPD", "LNAV"}, {"THR CLB", "CLB", "NAV"});
			if (Objetivo >= Altitud - 300) return par({"SPD", "VNAV PTH", "LNAV"}, {"SPEED", "ALT", "NAV"});
			return par({"IDLE", "VNAV PTH", "LNAV"}, {"THR IDLE", "DES", "NAV"});
		case 5: return Senda ? par({"SPD", "G/S", "LOC"}, {"SPEED", "G/S", "LOC"}) : par({"SPD", "VNAV PTH", "LNAV"}, {"SPEED", "FPA", "NAV"});
		case 6: return par({"RETARD", "FLARE", "ROLLOUT"}, {"IDLE", "FLARE", "ROLL OUT"});
		case 7: return par({"", "", "ROLLOUT"}, {"", "ROLL OUT", "ROLL OUT"});
		default: return {"", "", ""};
		}
	}

	// Replaces the modes and targets of the traffic pilot with those of the player's autopilot. It
	// has to run after estado_de_pantallas, which builds a new state and fills the same fields.
	// Speed and altitude are copied without conversion, so they must already be in knots and feet.
	void poner_piloto_del_jugador(EstadoDePantallas& E, const PilotoAutomatico& P)
	{
		static constexpr std::string_view Verticales[] = {"ALT", "FLC", "V/S", "PROT VEL", "G/S"};
		const bool Conectado = P.conectado != 0;
		E.piloto_automatico = Conectado;
		E.modo_empuje = P.autogases ? "SPEED" : "MAN";
		// The bound on the mode protects the table of five names.
		E.modo_vertical = !Conectado ? "" : P.modo < 5 ? std::string(Verticales[P.modo]) : "?";
		E.modo_lateral = !Conectado ? "" : P.localizador ? "LOC" : "HDG";
		E.velocidad_objetivo = P.velocidad;
		E.altitud_objetivo = P.altitud;
		// -1 means that there is no heading target.
		E.rumbo_objetivo = Conectado ? P.rumbo : -1;
	}

	EstadoDePantallas estado_de_pantallas(const Avion& A, const PilotoDeTrafico& P, const Instrumentos& I, const Entorno& En, double Frenos)
	{
		EstadoDePantallas E;
		E.lecturas = I.lecturas;
		const TipoDeAvion& T = *A.tipo;
		E.pasillo_unico = T.Id == "pasillo_unico";

		// Difference between the gyro's heading and the real one. Added to the bearings worked out
		// below, it puts them on the same scale as the heading shown: with the gyro at 95 and the
		// nose at 92, a runway on 90 shows as 93.
		const double D = E.lecturas.rumbo_giroscopico - A.actitud.Rumbo() * Grados;
		const double Suelo = std::hypot(A.velocidad[0], A.velocidad[1]);
		// Below 2 m/s the direction of motion is mostly noise, so the heading stands in. The 720
		// keeps the sum positive for fmod.
		E.derrota = Suelo > 2 ? std::fmod(std::atan2(A.velocidad[1], A.velocidad[0]) * Grados + D + 720, 360.0) : E.lecturas.rumbo_giroscopico;
		E.velocidad_suelo = Suelo * NudosPorMetroPorSegundo;
		E.velocidad_verdadera = A.velocidad_verdadera * NudosPorMetroPorSegundo;
		if (A.velocidad_verdadera > 5)
		{
			Vector3 F = A.actitud.GirarAlMundo(A.aceleracion);
			// Adds gravity back along the downward axis, turning the measured specific force into
			// real acceleration.
			F[2] += 9.80665;
			const Vector3 R{A.velocidad[0] - En.viento[0], A.velocidad[1] - En.viento[1], A.velocidad[2] - En.viento[2]};
			const double Aire = std::max(std::sqrt(R[0] * R[0] + R[1] * R[1] + R[2] * R[2]), 1.0);
			// The acceleration along the airflow, projected ten seconds ahead in knots and scaled
			// from true to calibrated airspeed. At 0.5 m/s² with both speeds equal, the trend is
			// about 9.7 kt.
			E.tendencia = (F[0] * R[0] + F[1] * R[1] + F[2] * R[2]) / Aire * 19.438444924406046 * A.velocidad_calibrada / std::max(A.velocidad_verdadera, 1.0);
		}
		// The type gives no belly clearance: the wheels' height is the whole correction.
		E.radioaltura = std::max(0.0, -A.posicion[2] - En.AlturaDelSuelo(A.posicion[0], A.posicion[1]) - T.AlturaDeTren) * PiesPorMetro;

		const Velocidades& V = P.velocidades;
		// Targets come from the runway in phases 5 to 7, from the active waypoint in 3 and 4, and
		// otherwise from the take-off, which also covers a route already used up.
		if (P.fase >= 5 && P.fase <= 7)
		{
			const PistaEnUso& Pista = P.con_destino ? P.pista_de_destino : P.pista;
			E.velocidad_objetivo = V.aproximacion * NudosPorMetroPorSegundo;
			E.altitud_objetivo = cien_pies(Pista.elevacion);
			E.rumbo_objetivo = envolver_360(Pista.rumbo * Grados + D);
		}
		else if ((P.fase == 3 || P.fase == 4) && P.punto_actual < P.ruta.size())
		{
			const PuntoDeRutaAerea& Q = P.ruta[P.punto_actual];
			E.velocidad_objetivo = Q.velocidad * NudosPorMetroPorSegundo;
			E.altitud_objetivo = cien_pies(Q.altitud);
			E.rumbo_objetivo = envolver_360(std::atan2(Q.y - A.posicion[1], Q.x - A.posicion[0]) * Grados + D);
		}
		else
		{
			E.velocidad_objetivo = V.despegue_seguro * NudosPorMetroPorSegundo;
			// Worked in hundreds of feet: the runway elevation plus 1,500 m. At 100 m elevation,
			// 52.49 rounds to 52, hence 5,200 ft.
			E.altitud_objetivo = std::round(P.pista.elevacion * 0.03280839895013123 + 49.21259842519685) * 100;
			E.rumbo_objetivo = -1;
		}
		// Needs the altitude target set above, since it decides between climb, level and descent.
		const auto Modos = modos_del_anunciador(P.fase, E.pasillo_unico, E.lecturas.altitud_indicada, E.altitud_objetivo, E.lecturas.ils_valido != 0);
		E.modo_empuje = std::string(Modos[0]);
		E.modo_vertical = std::string(Modos[1]);
		E.modo_lateral = std::string(Modos[2]);
		E.piloto_automatico = P.fase == 4 || P.fase == 5;

		const int32_t Filas = filas_de_flaps(T);
		const double Ultima = T.Flaps[size_t(std::clamp(Filas, 1, 5) - 1)].Grados;
		// Share of full flap, 0 to 1. A type with a single flap row has no travel and stays at 0.
		const double F = Filas < 2 ? 0.0 : std::clamp(A.flaps / std::max(Ultima, 1.0), 0.0, 1.0);
		// 1.23 times the stall speed, in knots, with the stall speed interpolated between clean
		// and landing flap.
		E.velocidad_minima = ((V.perdida_aterrizaje - V.perdida_limpio) * F + V.perdida_limpio) * 2.3909287257019436;
		E.velocidad_maxima = F >= 0.01 ? (2.2 - 0.5 * F) * V.perdida_aterrizaje * NudosPorMetroPorSegundo : T.VNE * NudosPorMetroPorSegundo;

		E.motores = std::clamp(T.NumMotores, 1, 2);
		E.turbohelice = T.Motor == TipoDeMotor::Turbohelice;
		const double G = std::clamp(A.gases, 0.0, 1.0);
		// Kilograms per unit of fuel flow: per pound, or per US gallon through the density per
		// litre.
		const double Kg = I.configuracion.CombustibleEnLibras ? 0.45359237 : I.configuracion.Densidad * 3.785411784;
		for (int32_t M = 0; M < 2; ++M)
		{
			E.empuje_motor[M] = E.turbohelice ? E.lecturas.par : E.lecturas.n1;
			E.temperatura_motor[M] = E.turbohelice ? 480 + 300 * G : 390 + 470 * G;
			// The total flow is split evenly; the clamp on motores keeps the divisor from being
			// zero.
			E.caudal_motor[M] = E.lecturas.caudal_de_combustible * Kg / E.motores;
		}

		E.combustible_kg = A.combustible;
		E.peso_bruto = T.MasaVacia + A.combustible + A.carga;
		E.flaps_posicion = A.flaps;
		E.flaps_detentes = Filas;
		// Looks for the detent nearest to the actual flap angle; on a tie the earlier one stays.
		for (int32_t K = 1; K < Filas; ++K)
			if (std::abs(T.Flaps[size_t(K)].Grados - A.flaps) < std::abs(T.Flaps[size_t(E.flaps_indice)].Grados - A.flaps)) E.flaps_indice = K;
		E.tren = A.tren;
		E.freno_de_estacionamiento = Frenos > 0.5;

		double Lejos = 0;
		// At most five points, starting with the active one, placed in nautical miles north and
		// east of the aircraft.
		for (size_t K = P.punto_actual; K < P.ruta.size() && E.puntos.size() < 5; ++K)
		{
			const PuntoDeRutaAerea& Q = P.ruta[K];
			PuntoDePantalla Punto;
			Punto.x = (Q.x - A.posicion[0]) * Millas;
			Punto.y = (Q.y - A.posicion[1]) * Millas;
			Punto.nombre = Q.nombre.empty() ? "WPT" + std::to_string(K + 1) : std::string(Q.nombre);
			Lejos = std::max(Lejos, std::hypot(Punto.x, Punto.y));
			E.puntos.push_back(std::move(Punto));
		}
		// Picks a range that leaves some margin beyond the farthest point: 8 nm away gives 10, but
		// 9 already gives 20.
		E.escala_nd = E.puntos.empty() || Lejos < 9 ? 10 : Lejos < 18 ? 20 : Lejos < 38 ? 40 : 80;

		E.viento = std::hypot(En.viento[0], En.viento[1]) * NudosPorMetroPorSegundo;
		// The wind vector tells where the air goes; negating it gives the direction it comes from.
		E.viento_desde = std::fmod(std::atan2(-En.viento[1], -En.viento[0]) * Grados + D + 720, 360.0);
		return E;
	}
}
