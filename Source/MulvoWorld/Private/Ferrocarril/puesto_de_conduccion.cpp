/*
 * Runs the player's or the automatic driver's train along one run, step by step. A drive starts
 * with empezar_a_conducir, which resets the whole state; between steps, input is left in P as
 * levers and button flags, and paso_de_conduccion consumes it. Within a step the order matters:
 * controls, dead-man device, motion, signals, announcements, stops, and last the copy of the
 * results into C for display. Penalties and stop accuracy build up in Hoja, and texts for the
 * player are collected as notices. Speeds are in m/s and are multiplied by 3.6 for the thresholds
 * and texts in km/h.
 */
#include "Ferrocarril/puesto_de_conduccion.h"

#include "Ferrocarril/lineas_de_viaje.h"
#include "Ferrocarril/senales_y_pasos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		template <typename... T> std::string formato(const char* F, T... Args)
		{
			// Text longer than 511 characters is cut short, not overrun. The arguments go through
			// C varargs, so strings must be passed as c_str() and every type must fit its format.
			char B[512];
			std::snprintf(B, sizeof B, F, Args...);
			return B;
		}

		void urgencia(EstadoDeConduccion& C)
		{
			C.FrenoDeUrgencia = true;
			C.PuntoDeTraccion = 0;
		}

		std::string hora(double Minuto)
		{
			// Wraps to a minute of the day from 0 to 1439, also for negative input: 1500 gives 60
			// and -30 gives 1410.
			const int32_t M = int32_t(std::floor(Minuto));
			return texto_minutos_segundos(((M % 1440) + 1440) % 1440);
		}

		MandosDeTren mandos(const PuestoDeConduccion& P, const EstadoDeConduccion& C)
		{
			// Ten traction notches and five brake notches both map to 0..1, so brake notch 2 is
			// 0.4.
			MandosDeTren M{double(C.PuntoDeTraccion) * 0.1, double(C.PuntoDeFreno) * 0.2, C.FrenoDeUrgencia};
			if (P.PuertasAbiertas)
			{
				// Open doors cut traction and hold at least the force of brake notch 2, whatever
				// the levers say; a stronger brake is kept.
				M.traccion = 0.0;
				M.freno = std::max(M.freno, 0.4);
			}
			if (C.InversorAtras) M.traccion = 0.0;
			return M;
		}

		const ParadaDeMarcha* parada(const PuestoDeConduccion& P)
		{
			// Null once the index is past the last stop, or when the run has none. The pointer
			// goes into P's own list and dies when the run is replaced.
			return P.SiguienteParada < P.MarchaConducida.paradas.size() ? &P.MarchaConducida.paradas[size_t(P.SiguienteParada)] : nullptr;
		}
	}

	// Driven distance counts up in both directions, while signals sit at line positions; the
	// return run is mirrored, so 30000 driven on a line of 100000 is position 70000.
	double posicion_en_la_linea(const PuestoDeConduccion& P, bool Ida, double Posicion) { return Ida ? Posicion : P.MarchaConducida.longitud - Posicion; }

	void empezar_a_conducir(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const MarchaDeTren& Marcha,
		const std::vector<double>& FraccionesDeParadas, double Posicion, double Velocidad, double Limite)
	{
		// Wipes all of P, so anything set in it earlier is lost, and Marcha must not refer to P's
		// own run.
		P = PuestoDeConduccion{};
		P.MarchaConducida = Marcha;
		P.EstadoConducido.posicion = Posicion;
		P.EstadoConducido.velocidad = std::max(Velocidad, 0.0);
		C.PuntoDeTraccion = 0;
		C.PuntoDeFreno = 0;
		if (P.EstadoConducido.velocidad < 0.1)
		{
			// A train taken over at a stand starts with notch 2 set and the brake level already at
			// the matching 0.4, so there is no moment without brake.
			C.PuntoDeFreno = 2;
			P.EstadoConducido.nivel_de_freno = 0.4;
		}
		C.FrenoDeUrgencia = C.InversorAtras = C.AsfaPendiente = C.HombreMuertoPendiente = false;
		C.Posicion = C.InicioDeConduccion.Posicion = Posicion;
		C.Velocidad = P.EstadoConducido.velocidad;
		C.VelocidadMaxima = Limite;
		Hoja = EvaluacionDeServicio{};
		P.SenalesDeLaMarcha = senales_de_la_marcha(Marcha.longitud, FraccionesDeParadas, 200.0);
		// The first stop at least 5 m ahead, never beyond the last.
		while (P.SiguienteParada + 1 < P.MarchaConducida.paradas.size() && P.MarchaConducida.paradas[size_t(P.SiguienteParada)].distancia < Posicion + 5.0)
			++P.SiguienteParada;
	}

	void pulsar_el_pulsador(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, std::vector<std::string>& Avisos)
	{
		// The flags wait for the next step: the first restarts the dead-man clock, the second
		// answers an ASFA announcement. Releasing the emergency brake below is a further effect,
		// possible only at a stand.
		P.MandoPulsado = P.PulsadorPulsado = true;
		if (!C.FrenoDeUrgencia || P.EstadoConducido.velocidad > 0.01) return;
		C.FrenoDeUrgencia = false;
		// Full service brake replaces the emergency brake, so the train stays held until the
		// driver takes the notches off.
		C.PuntoDeFreno = 5;
		if (P.UrgenciaRapida)
		{
			++Hoja.UrgenciasRearmadas;
			P.UrgenciaRapida = false;
		}
		Avisos.emplace_back("Rearmas el freno: quita freno con W para salir");
	}

	ResultadoDelPaso paso_de_conduccion(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const DinamicaDeTren& D,
		const CircunstanciasDelPaso& E)
	{
		ResultadoDelPaso R;
		std::vector<std::string>& Avisos = R.avisos;
		// Dt is real time and drives the lever, dead-man and ASFA clocks; motion uses Dt * Ritmo,
		// so a faster game clock does not shorten the driver's time to react.
		const double Ritmo = std::max(E.ritmo, 0.001), Dt = std::max(E.dt, 0.0);
		const bool Automatico = E.modo >= 2;
		const double Limite = C.VelocidadMaxima;
		// Measured afresh at each call, because the position changes during the sub-steps; Dist
		// below keeps the value from the start of the step.
		auto distancia = [&P] {
			const ParadaDeMarcha* S = parada(P);
			return S ? S->distancia - P.EstadoConducido.posicion : 0.0;
		};
		const double Dist = distancia();
		R.distancia_a_parada = Dist;
		P.RelojDelMando += Dt;

		// Levers, one step every 0.25 s while held.
		if (!Automatico)
		{
			if (std::abs(P.MandoDeTraccion) > 0.5 && P.RelojDelMando >= 0.25)
			{
				P.RelojDelMando = 0.0;
				P.MandoPulsado = true;
				if (P.MandoDeTraccion > 0.0)
				{
					// One lever works both ways: forward first takes off brake, then adds
					// traction. From brake notch 2, the third step gives traction notch 1.
					if (C.PuntoDeFreno > 0) --C.PuntoDeFreno;
					else if (!C.FrenoDeUrgencia && C.PuntoDeTraccion < 10) ++C.PuntoDeTraccion;
				}
				else if (C.PuntoDeTraccion > 0) --C.PuntoDeTraccion;
				else if (C.PuntoDeFreno < 5)
				{
					C.PuntoDeTraccion = 0;
					++C.PuntoDeFreno;
				}
				else if (!C.FrenoDeUrgencia)
				{
					// Pulling once more at brake notch 5 triggers the emergency brake. Whether
					// this happened above 60 km/h is remembered, and the sheet counts it only when
					// the driver rearms.
					urgencia(C);
					P.UrgenciaRapida = P.EstadoConducido.velocidad * 3.6 > 60.0;
					Avisos.emplace_back("Freno de urgencia");
				}
			}
			// The lever must be set again before each step for as long as it is held.
			P.MandoDeTraccion = 0.0;
		}

		bool SinInversor = false;
		if (Automatico)
		{
			// The index already points at the next stop once the doors have closed, so the
			// departure that matters is that of the stop before it, or of the run itself before
			// the first.
			const ParadaDeMarcha* Actual = P.SiguienteParada > 0 && P.SiguienteParada <= P.MarchaConducida.paradas.size()
			                                   ? &P.MarchaConducida.paradas[size_t(P.SiguienteParada - 1)]
			                                   : nullptr;
			const double Salida = Actual ? Actual->partida : P.MarchaConducida.salida;
			if (P.EstadoConducido.velocidad < 0.05 && E.minuto < Salida)
			{
				C.PuntoDeTraccion = 0;
				C.PuntoDeFreno = 2;
			}
			else if (!C.FrenoDeUrgencia && !P.PuertasAbiertas)
			{
				const MuescasDeConduccion M = vigilancia_de_velocidad(D, P.EstadoConducido.velocidad, Dist, Limite);
				C.PuntoDeTraccion = M.traccion;
				C.PuntoDeFreno = M.freno;
			}
			// The automatic driver answers at 30 s, well before the warning at 60 s, and below
			// acknowledges ASFA after 1 s of the 3 s allowed.
			if (P.RelojDelHombreMuerto > 30.0) P.MandoPulsado = true;
			if (P.AsfaPendiente && P.RelojDelAsfa > 1.0) P.PulsadorPulsado = true;
			if (C.FrenoDeUrgencia && P.EstadoConducido.velocidad <= 0.01)
			{
				C.FrenoDeUrgencia = false;
				C.PuntoDeFreno = 5;
			}
			if (C.InversorAtras && P.EstadoConducido.velocidad < 0.01)
			{
				C.PuntoDeTraccion = 0;
				C.InversorAtras = false;
				SinInversor = true;
			}
		}

		// The reverser, only standing and without traction.
		if (!SinInversor && std::abs(P.MandoDelInversor) > 0.5 && P.EstadoConducido.velocidad <= 0.01 && C.PuntoDeTraccion == 0 &&
			(P.MandoDelInversor < 0.0) != C.InversorAtras)
		{
			C.InversorAtras = P.MandoDelInversor < 0.0;
			Avisos.emplace_back(C.InversorAtras ? "Inversor atras" : "Inversor adelante");
		}
		// Cleared even when refused, so a push made while moving does not take effect later at a
		// stand.
		P.MandoDelInversor = 0.0;

		// The dead-man device.
		{
			// The earlier state lets the notice appear once, when the warning starts, and not in
			// each step while it lasts.
			const bool Antes = P.AvisoDelHombreMuerto;
			bool Frenado = false;
			if (!P.MandoPulsado && P.EstadoConducido.velocidad > 0.5)
			{
				P.RelojDelHombreMuerto += Dt;
				P.AvisoDelHombreMuerto = P.RelojDelHombreMuerto >= 60.0;
				// The warning comes at 60 s without input and the brake 5 s later; the check on
				// the emergency brake keeps one lapse from being counted twice.
				if (P.RelojDelHombreMuerto >= 65.0 && !C.FrenoDeUrgencia)
				{
					urgencia(C);
					++Hoja.UrgenciasHombreMuerto;
					Avisos.emplace_back("El hombre muerto frena en urgencia: no respondiste al aviso");
					Frenado = true;
				}
			}
			else
			{
				P.RelojDelHombreMuerto = 0.0;
				P.AvisoDelHombreMuerto = false;
			}
			if (P.AvisoDelHombreMuerto && !Antes && !Frenado) Avisos.emplace_back("Hombre muerto: pulsa espacio");
			P.MandoPulsado = false;
		}

		// The dynamics in sub-steps of 0.1 s at most.
		const double Antes = P.EstadoConducido.posicion;
		{
			const CondicionesDeVia Via{0.0, 0.0, 1.0};
			double Quedan = Dt * Ritmo;
			// With Dt 0.05 and Ritmo 20 this covers 1 s in ten sub-steps. The tiny threshold stops
			// the loop from running again on a rounding remainder.
			while (Quedan > 1e-12)
			{
				const double H = std::min(Quedan, 0.1);
				if (Automatico && parada(P) && !C.FrenoDeUrgencia && !P.PuertasAbiertas && C.PuntoDeFreno != 2)
				{
					// The automatic driver chooses its notches again from the distance now left,
					// as one step can cover a lot of track.
					const MuescasDeConduccion M = vigilancia_de_velocidad(D, P.EstadoConducido.velocidad, distancia(), Limite);
					C.PuntoDeTraccion = M.traccion;
					C.PuntoDeFreno = M.freno;
				}
				avanzar_marcha(D, mandos(P, C), Via, P.EstadoConducido, H);
				Quedan -= H;
			}
		}
		if (P.EstadoConducido.posicion >= P.MarchaConducida.longitud)
		{
			P.EstadoConducido.posicion = P.MarchaConducida.longitud;
			P.EstadoConducido.velocidad = 0.0;
		}
		// Counts game seconds spent more than 5 km/h over the limit: with a limit of 100 km/h,
		// from above 105.
		if (P.EstadoConducido.velocidad * 3.6 > Limite * 3.6 + 5.0) Hoja.ExcesoDeVelocidad += Dt * Ritmo;

		// Signals passed in this frame.
		if (!P.SenalesDeLaMarcha.empty())
		{
			static const std::vector<std::pair<double, double>> Ninguno;
			const std::vector<uint8_t> Aspectos = aspectos_de_senales(P.SenalesDeLaMarcha, P.MarchaConducida.longitud, E.ocupados ? *E.ocupados : Ninguno);
			// The interval leaves out its start and includes its end, so a signal exactly where a
			// step ends is passed in that step and not again in the next.
			const double A = posicion_en_la_linea(P, E.ida, Antes), B = posicion_en_la_linea(P, E.ida, P.EstadoConducido.posicion);
			const uint8_t Sentido = E.ida ? 1 : 0;
			for (size_t I = 0; I < P.SenalesDeLaMarcha.size() && I < Aspectos.size(); ++I)
			{
				const SenalDeMarcha& S = P.SenalesDeLaMarcha[I];
				if (S.sentido != Sentido) continue;
				if (!(E.ida ? (S.posicion > A && S.posicion <= B) : (S.posicion < A && S.posicion >= B))) continue;
				uint8_t M = Aspectos[I];
				if (M == 3 && S.tipo == SenalDeBloqueo && E.instructor)
				{
					Avisos.emplace_back("El instructor: esta senal la tienes en anuncio de precaucion");
					M = 2;
				}
				P.UltimoAspecto = M;
				if (M == 0)
				{
					P.AsfaPendiente = false;
					if (!C.FrenoDeUrgencia)
					{
						urgencia(C);
						++Hoja.UrgenciasASFA;
						Avisos.emplace_back("ASFA: rebasas una senal en parada, urgencia");
					}
				}
				else if (M == 3)
					P.AsfaPendiente = false;
				else
				{
					// A new announcement replaces one still pending and restarts its clock; speed
					// is noted here because it decides later whether acknowledging can succeed.
					P.AsfaPendiente = true;
					P.AspectoDelAsfa = M;
					P.VelocidadDelAnuncio = P.EstadoConducido.velocidad * 3.6;
					P.RelojDelAsfa = 0.0;
					Avisos.emplace_back(M == 1 ? "ASFA: anuncio de parada, pulsa espacio" : "ASFA: anuncio de precaucion, pulsa espacio");
				}
			}
		}

		// Acknowledging an announcement: within 3 s, and never one made above 160 km/h.
		if (P.AsfaPendiente)
		{
			P.RelojDelAsfa += Dt;
			bool Falla = false;
			if (P.PulsadorPulsado)
			{
				P.AsfaPendiente = false;
				// Pressing in time is not enough: at 2 s after an announcement passed at 170 km/h
				// it still fails and brakes.
				if (P.RelojDelAsfa >= 0.0 && P.RelojDelAsfa <= 3.0 && P.VelocidadDelAnuncio <= 160.0) ++Hoja.AnunciosReconocidos;
				else Falla = true;
			}
			else if (P.RelojDelAsfa > 3.0)
			{
				P.AsfaPendiente = false;
				Falla = true;
			}
			if (Falla && !C.FrenoDeUrgencia)
			{
				urgencia(C);
				++Hoja.UrgenciasASFA;
				Avisos.emplace_back("ASFA: no reconociste en 3 s, urgencia");
			}
		}
		// A press counts for one step only and cannot be stored for a later signal.
		P.PulsadorPulsado = false;

		// The stops.
		const double Ahora = E.minuto;
		if (const ParadaDeMarcha* S = parada(P))
		{
			const double Q = P.EstadoConducido.posicion, V = std::abs(Q - S->distancia);
			const bool Ultima = P.SiguienteParada + 1 >= P.MarchaConducida.paradas.size();
			const bool Parado = P.EstadoConducido.velocidad < 0.05;
			if (P.EnParada && !P.PuertasAbiertas && Parado && V <= 50.0)
			{
				// Reached when the train first halted 50 to 100 m off and was then moved closer;
				// the halt was already scored and is not scored again.
				P.PuertasAbiertas = true;
				Avisos.emplace_back("Puertas abiertas.");
			}
			else if (!P.EnParada && Parado && V <= 100.0)
			{
				const double N = double(Hoja.Paradas);
				++Hoja.Paradas;
				// Running mean of the distance to the mark: after two stops averaging 4 m, one at
				// 10 m gives (2 * 4 + 10) / 3 = 6 m.
				Hoja.ErrorMedio = (N * Hoja.ErrorMedio + V) / (N + 1.0);
				const char* Clase = "corto";
				if (V <= 5.0)
				{
					Clase = "al punto";
					++Hoja.AlPunto;
				}
				else if (V <= 15.0)
					Clase = "bien";
				else if (Q > S->distancia)
					Clase = "pasado";
				const double Retraso = Ahora - S->llegada;
				Hoja.Retraso = std::max(Hoja.Retraso, Retraso);
				P.EnParada = true;
				P.PuertasAbiertas = V <= 50.0;
				const char* Puertas = V > 50.0 ? "Fuera del anden: las puertas no abren." : P.ServicioDeMercancias ? "" : "Puertas abiertas.";
				Avisos.push_back(formato("Paras en %s a %.0f m del punto (%s), %+.0f min. %s", S->nombre.c_str(), V, Clase, Retraso, Puertas));
			}
			else if (!Ultima && P.PuertasAbiertas && Ahora >= S->partida)
			{
				// Clearing both flags lets the next stop be scored as a new halt.
				++P.SiguienteParada;
				P.EnParada = P.PuertasAbiertas = false;
				Avisos.emplace_back("Puertas cerradas: via libre para salir");
			}
			else if (Ultima && P.PuertasAbiertas)
			{
				P.FinDelServicio = true;
				if (P.ServicioDeMercancias) Avisos.push_back(formato("En la terminal de %s: descargan los %d vagones", S->nombre.c_str(), P.NumeroDeVagones));
			}
			else if (!P.EnParada && Q - S->distancia > 100.0)
			{
				// More than 100 m beyond the mark without a halt counts as missed, and the run
				// goes on to the next stop or ends.
				++Hoja.PasadasSinParar;
				Avisos.push_back(formato("Te pasas %s sin parar", S->nombre.c_str()));
				if (Ultima) P.FinDelServicio = true;
				else ++P.SiguienteParada;
			}
		}
		{
			// Worked out again because the stop index may just have moved on.
			const ParadaDeMarcha* Actual = P.SiguienteParada > 0 && P.SiguienteParada <= P.MarchaConducida.paradas.size()
			                                   ? &P.MarchaConducida.paradas[size_t(P.SiguienteParada - 1)]
			                                   : nullptr;
			const double Salida = Actual ? Actual->partida : P.MarchaConducida.salida;
			R.listo_para_salir = !P.PuertasAbiertas && !P.EnParada && P.EstadoConducido.velocidad < 0.05 && Ahora >= Salida;
		}

		C.Posicion = P.EstadoConducido.posicion;
		C.Velocidad = P.EstadoConducido.velocidad;
		C.AsfaPendiente = P.AsfaPendiente;
		C.HombreMuertoPendiente = P.AvisoDelHombreMuerto;
		if (P.FinDelServicio)
			Avisos.push_back(formato("Fin del servicio: %d paradas, %d al punto, error medio %.0f m, retraso %.0f min, %d urgencias. Nota %d",
				Hoja.Paradas, Hoja.AlPunto, Hoja.ErrorMedio, Hoja.Retraso, Hoja.UrgenciasASFA + Hoja.UrgenciasHombreMuerto, nota_del_servicio(Hoja)));
		return R;
	}

	std::vector<std::string> lineas_del_puesto(const PuestoDeConduccion& P, const EstadoDeConduccion& C, std::string_view Operador,
		int32_t Numero, std::string_view Destino)
	{
		std::vector<std::string> L;
		// The views are copied into strings because %s needs a terminating zero, which a
		// string_view does not promise.
		L.push_back(formato("Conduces el %s %d a %s", std::string(Operador).c_str(), Numero, std::string(Destino).c_str()));
		std::string Mandos = "deriva";
		if (C.FrenoDeUrgencia) Mandos = "URGENCIA (parado, espacio rearma)";
		else if (C.PuntoDeFreno > 0) Mandos = formato("freno %d/%d", C.PuntoDeFreno, 5);
		else if (C.PuntoDeTraccion > 0) Mandos = formato("traccion %d/%d", C.PuntoDeTraccion, 10);
		L.push_back(formato("%.0f km/h (maxima %.0f)  %s", P.EstadoConducido.velocidad * 3.6, C.VelocidadMaxima * 3.6, Mandos.c_str()));
		if (const ParadaDeMarcha* S = parada(P))
		{
			if (P.PuertasAbiertas) L.push_back(formato("%s: puertas abiertas, sale %s", S->nombre.c_str(), hora(S->partida).c_str()));
			else
				L.push_back(formato("%s a %.2f km, llega %s", S->nombre.c_str(), (S->distancia - P.EstadoConducido.posicion) * 0.001, hora(S->llegada).c_str()));
		}
		// Only one warning is shown, ASFA first; the same press answers both.
		if (P.AsfaPendiente) L.emplace_back("ASFA: PULSA ESPACIO");
		else if (P.AvisoDelHombreMuerto) L.emplace_back("HOMBRE MUERTO: PULSA ESPACIO");
		return L;
	}
}
