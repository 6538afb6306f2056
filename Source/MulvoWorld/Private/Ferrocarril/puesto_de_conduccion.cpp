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
			char B[512];
			std::snprintf(B, sizeof B, F, Args...);
			return B;
		}

		void urgencia(EstadoDeConduccion& C)
		{
			C.Urgencia = true;
			C.Traccion = 0;
		}

		std::string hora(double Minuto)
		{
			const int32_t M = int32_t(std::floor(Minuto));
			return texto_minutos_segundos(((M % 1440) + 1440) % 1440);
		}

		MandosDeTren mandos(const PuestoDeConduccion& P, const EstadoDeConduccion& C)
		{
			MandosDeTren M{double(C.Traccion) * 0.1, double(C.Freno) * 0.2, C.Urgencia};
			if (P.puertas_abiertas)
			{
				M.traccion = 0.0;
				M.freno = std::max(M.freno, 0.4);
			}
			if (C.InversorAtras) M.traccion = 0.0;
			return M;
		}

		const ParadaDeMarcha* parada(const PuestoDeConduccion& P)
		{
			return P.siguiente_parada < P.marcha.paradas.size() ? &P.marcha.paradas[size_t(P.siguiente_parada)] : nullptr;
		}
	}

	double posicion_en_la_linea(const PuestoDeConduccion& P, bool Ida, double Posicion) { return Ida ? Posicion : P.marcha.longitud - Posicion; }

	void empezar_a_conducir(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const MarchaDeTren& Marcha,
		const std::vector<double>& FraccionesDeParadas, double Posicion, double Velocidad, double Limite)
	{
		P = PuestoDeConduccion{};
		P.marcha = Marcha;
		P.estado.posicion = Posicion;
		P.estado.velocidad = std::max(Velocidad, 0.0);
		C.Traccion = 0;
		C.Freno = 0;
		if (P.estado.velocidad < 0.1)
		{
			C.Freno = 2;
			P.estado.nivel_de_freno = 0.4;
		}
		C.Urgencia = C.InversorAtras = C.AsfaPendiente = C.HombreMuertoPendiente = false;
		C.Posicion = C.PosicionInicial = Posicion;
		C.Velocidad = P.estado.velocidad;
		C.VelocidadMaxima = Limite;
		Hoja = EvaluacionDeServicio{};
		P.senales = senales_de_la_marcha(Marcha.longitud, FraccionesDeParadas, 200.0);
		// The first stop at least 5 m ahead, never beyond the last.
		while (P.siguiente_parada + 1 < P.marcha.paradas.size() && P.marcha.paradas[size_t(P.siguiente_parada)].distancia < Posicion + 5.0)
			++P.siguiente_parada;
	}

	void pulsar_el_pulsador(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, std::vector<std::string>& Avisos)
	{
		P.mando_pulsado = P.pulsador_pulsado = true;
		if (!C.Urgencia || P.estado.velocidad > 0.01) return;
		C.Urgencia = false;
		C.Freno = 5;
		if (P.urgencia_rapida)
		{
			++Hoja.UrgenciasRearmadas;
			P.urgencia_rapida = false;
		}
		Avisos.emplace_back("Rearmas el freno: quita freno con W para salir");
	}

	ResultadoDelPaso paso_de_conduccion(PuestoDeConduccion& P, EstadoDeConduccion& C, EvaluacionDeServicio& Hoja, const DinamicaDeTren& D,
		const CircunstanciasDelPaso& E)
	{
		ResultadoDelPaso R;
		std::vector<std::string>& Avisos = R.avisos;
		const double Ritmo = std::max(E.ritmo, 0.001), Dt = std::max(E.dt, 0.0);
		const bool Automatico = E.modo >= 2;
		const double Limite = C.VelocidadMaxima;
		auto distancia = [&P] {
			const ParadaDeMarcha* S = parada(P);
			return S ? S->distancia - P.estado.posicion : 0.0;
		};
		const double Dist = distancia();
		R.distancia_a_parada = Dist;
		P.reloj_del_mando += Dt;

		// Levers, one step every 0.25 s while held.
		if (!Automatico)
		{
			if (std::abs(P.mando_de_traccion) > 0.5 && P.reloj_del_mando >= 0.25)
			{
				P.reloj_del_mando = 0.0;
				P.mando_pulsado = true;
				if (P.mando_de_traccion > 0.0)
				{
					if (C.Freno > 0) --C.Freno;
					else if (!C.Urgencia && C.Traccion < 10) ++C.Traccion;
				}
				else if (C.Traccion > 0) --C.Traccion;
				else if (C.Freno < 5)
				{
					C.Traccion = 0;
					++C.Freno;
				}
				else if (!C.Urgencia)
				{
					urgencia(C);
					P.urgencia_rapida = P.estado.velocidad * 3.6 > 60.0;
					Avisos.emplace_back("Freno de urgencia");
				}
			}
			P.mando_de_traccion = 0.0;
		}

		bool SinInversor = false;
		if (Automatico)
		{
			const ParadaDeMarcha* Actual = P.siguiente_parada > 0 && P.siguiente_parada <= P.marcha.paradas.size()
			                                   ? &P.marcha.paradas[size_t(P.siguiente_parada - 1)]
			                                   : nullptr;
			const double Salida = Actual ? Actual->partida : P.marcha.salida;
			if (P.estado.velocidad < 0.05 && E.minuto < Salida)
			{
				C.Traccion = 0;
				C.Freno = 2;
			}
			else if (!C.Urgencia && !P.puertas_abiertas)
			{
				const MuescasDeConduccion M = vigilancia_de_velocidad(D, P.estado.velocidad, Dist, Limite);
				C.Traccion = M.traccion;
				C.Freno = M.freno;
			}
			if (P.reloj_del_hombre_muerto > 30.0) P.mando_pulsado = true;
			if (P.asfa_pendiente && P.reloj_del_asfa > 1.0) P.pulsador_pulsado = true;
			if (C.Urgencia && P.estado.velocidad <= 0.01)
			{
				C.Urgencia = false;
				C.Freno = 5;
			}
			if (C.InversorAtras && P.estado.velocidad < 0.01)
			{
				C.Traccion = 0;
				C.InversorAtras = false;
				SinInversor = true;
			}
		}

		// The reverser, only standing and without traction.
		if (!SinInversor && std::abs(P.mando_del_inversor) > 0.5 && P.estado.velocidad <= 0.01 && C.Traccion == 0 &&
			(P.mando_del_inversor < 0.0) != C.InversorAtras)
		{
			C.InversorAtras = P.mando_del_inversor < 0.0;
			Avisos.emplace_back(C.InversorAtras ? "Inversor atras" : "Inversor adelante");
		}
		P.mando_del_inversor = 0.0;

		// The dead-man device.
		{
			const bool Antes = P.aviso_del_hombre_muerto;
			bool Frenado = false;
			if (!P.mando_pulsado && P.estado.velocidad > 0.5)
			{
				P.reloj_del_hombre_muerto += Dt;
				P.aviso_del_hombre_muerto = P.reloj_del_hombre_muerto >= 60.0;
				if (P.reloj_del_hombre_muerto >= 65.0 && !C.Urgencia)
				{
					urgencia(C);
					++Hoja.UrgenciasHombreMuerto;
					Avisos.emplace_back("El hombre muerto frena en urgencia: no respondiste al aviso");
					Frenado = true;
				}
			}
			else
			{
				P.reloj_del_hombre_muerto = 0.0;
				P.aviso_del_hombre_muerto = false;
			}
			if (P.aviso_del_hombre_muerto && !Antes && !Frenado) Avisos.emplace_back("Hombre muerto: pulsa espacio");
			P.mando_pulsado = false;
		}

		// The dynamics in sub-steps of 0.1 s at most.
		const double Antes = P.estado.posicion;
		{
			const CondicionesDeVia Via{0.0, 0.0, 1.0};
			double Quedan = Dt * Ritmo;
			while (Quedan > 1e-12)
			{
				const double H = std::min(Quedan, 0.1);
				if (Automatico && parada(P) && !C.Urgencia && !P.puertas_abiertas && C.Freno != 2)
				{
					const MuescasDeConduccion M = vigilancia_de_velocidad(D, P.estado.velocidad, distancia(), Limite);
					C.Traccion = M.traccion;
					C.Freno = M.freno;
				}
				avanzar_marcha(D, mandos(P, C), Via, P.estado, H);
				Quedan -= H;
			}
		}
		if (P.estado.posicion >= P.marcha.longitud)
		{
			P.estado.posicion = P.marcha.longitud;
			P.estado.velocidad = 0.0;
		}
		if (P.estado.velocidad * 3.6 > Limite * 3.6 + 5.0) Hoja.ExcesoDeVelocidad += Dt * Ritmo;

		// Signals passed in this frame.
		if (!P.senales.empty())
		{
			static const std::vector<std::pair<double, double>> Ninguno;
			const std::vector<uint8_t> Aspectos = aspectos_de_senales(P.senales, P.marcha.longitud, E.ocupados ? *E.ocupados : Ninguno);
			const double A = posicion_en_la_linea(P, E.ida, Antes), B = posicion_en_la_linea(P, E.ida, P.estado.posicion);
			const uint8_t Sentido = E.ida ? 1 : 0;
			for (size_t I = 0; I < P.senales.size() && I < Aspectos.size(); ++I)
			{
				const SenalDeLinea& S = P.senales[I];
				if (S.sentido != Sentido) continue;
				if (!(E.ida ? (S.posicion > A && S.posicion <= B) : (S.posicion < A && S.posicion >= B))) continue;
				uint8_t M = Aspectos[I];
				if (M == 3 && S.tipo == SenalDeBloqueo && E.instructor)
				{
					Avisos.emplace_back("El instructor: esta senal la tienes en anuncio de precaucion");
					M = 2;
				}
				P.ultimo_aspecto = M;
				if (M == 0)
				{
					P.asfa_pendiente = false;
					if (!C.Urgencia)
					{
						urgencia(C);
						++Hoja.UrgenciasASFA;
						Avisos.emplace_back("ASFA: rebasas una senal en parada, urgencia");
					}
				}
				else if (M == 3)
					P.asfa_pendiente = false;
				else
				{
					P.asfa_pendiente = true;
					P.aspecto_del_asfa = M;
					P.velocidad_del_anuncio = P.estado.velocidad * 3.6;
					P.reloj_del_asfa = 0.0;
					Avisos.emplace_back(M == 1 ? "ASFA: anuncio de parada, pulsa espacio" : "ASFA: anuncio de precaucion, pulsa espacio");
				}
			}
		}

		// Acknowledging an announcement: within 3 s, and never one made above 160 km/h.
		if (P.asfa_pendiente)
		{
			P.reloj_del_asfa += Dt;
			bool Falla = false;
			if (P.pulsador_pulsado)
			{
				P.asfa_pendiente = false;
				if (P.reloj_del_asfa >= 0.0 && P.reloj_del_asfa <= 3.0 && P.velocidad_del_anuncio <= 160.0) ++Hoja.AnunciosReconocidos;
				else Falla = true;
			}
			else if (P.reloj_del_asfa > 3.0)
			{
				P.asfa_pendiente = false;
				Falla = true;
			}
			if (Falla && !C.Urgencia)
			{
				urgencia(C);
				++Hoja.UrgenciasASFA;
				Avisos.emplace_back("ASFA: no reconociste en 3 s, urgencia");
			}
		}
		P.pulsador_pulsado = false;

		// The stops.
		const double Ahora = E.minuto;
		if (const ParadaDeMarcha* S = parada(P))
		{
			const double Q = P.estado.posicion, V = std::abs(Q - S->distancia);
			const bool Ultima = P.siguiente_parada + 1 >= P.marcha.paradas.size();
			const bool Parado = P.estado.velocidad < 0.05;
			if (P.en_parada && !P.puertas_abiertas && Parado && V <= 50.0)
			{
				P.puertas_abiertas = true;
				Avisos.emplace_back("Puertas abiertas.");
			}
			else if (!P.en_parada && Parado && V <= 100.0)
			{
				const double N = double(Hoja.Paradas);
				++Hoja.Paradas;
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
				P.en_parada = true;
				P.puertas_abiertas = V <= 50.0;
				const char* Puertas = V > 50.0 ? "Fuera del anden: las puertas no abren." : P.mercancias ? "" : "Puertas abiertas.";
				Avisos.push_back(formato("Paras en %s a %.0f m del punto (%s), %+.0f min. %s", S->nombre.c_str(), V, Clase, Retraso, Puertas));
			}
			else if (!Ultima && P.puertas_abiertas && Ahora >= S->partida)
			{
				++P.siguiente_parada;
				P.en_parada = P.puertas_abiertas = false;
				Avisos.emplace_back("Puertas cerradas: via libre para salir");
			}
			else if (Ultima && P.puertas_abiertas)
			{
				P.fin_del_servicio = true;
				if (P.mercancias) Avisos.push_back(formato("En la terminal de %s: descargan los %d vagones", S->nombre.c_str(), P.vagones));
			}
			else if (!P.en_parada && Q - S->distancia > 100.0)
			{
				++Hoja.PasadasSinParar;
				Avisos.push_back(formato("Te pasas %s sin parar", S->nombre.c_str()));
				if (Ultima) P.fin_del_servicio = true;
				else ++P.siguiente_parada;
			}
		}
		{
			const ParadaDeMarcha* Actual = P.siguiente_parada > 0 && P.siguiente_parada <= P.marcha.paradas.size()
			                                   ? &P.marcha.paradas[size_t(P.siguiente_parada - 1)]
			                                   : nullptr;
			const double Salida = Actual ? Actual->partida : P.marcha.salida;
			R.listo_para_salir = !P.puertas_abiertas && !P.en_parada && P.estado.velocidad < 0.05 && Ahora >= Salida;
		}

		C.Posicion = P.estado.posicion;
		C.Velocidad = P.estado.velocidad;
		C.AsfaPendiente = P.asfa_pendiente;
		C.HombreMuertoPendiente = P.aviso_del_hombre_muerto;
		if (P.fin_del_servicio)
			Avisos.push_back(formato("Fin del servicio: %d paradas, %d al punto, error medio %.0f m, retraso %.0f min, %d urgencias. Nota %d",
				Hoja.Paradas, Hoja.AlPunto, Hoja.ErrorMedio, Hoja.Retraso, Hoja.UrgenciasASFA + Hoja.UrgenciasHombreMuerto, nota_del_servicio(Hoja)));
		return R;
	}

	std::vector<std::string> lineas_del_puesto(const PuestoDeConduccion& P, const EstadoDeConduccion& C, std::string_view Operador,
		int32_t Numero, std::string_view Destino)
	{
		std::vector<std::string> L;
		L.push_back(formato("Conduces el %s %d a %s", std::string(Operador).c_str(), Numero, std::string(Destino).c_str()));
		std::string Mandos = "deriva";
		if (C.Urgencia) Mandos = "URGENCIA (parado, espacio rearma)";
		else if (C.Freno > 0) Mandos = formato("freno %d/%d", C.Freno, 5);
		else if (C.Traccion > 0) Mandos = formato("traccion %d/%d", C.Traccion, 10);
		L.push_back(formato("%.0f km/h (maxima %.0f)  %s", P.estado.velocidad * 3.6, C.VelocidadMaxima * 3.6, Mandos.c_str()));
		if (const ParadaDeMarcha* S = parada(P))
		{
			if (P.puertas_abiertas) L.push_back(formato("%s: puertas abiertas, sale %s", S->nombre.c_str(), hora(S->partida).c_str()));
			else
				L.push_back(formato("%s a %.2f km, llega %s", S->nombre.c_str(), (S->distancia - P.estado.posicion) * 0.001, hora(S->llegada).c_str()));
		}
		if (P.asfa_pendiente) L.emplace_back("ASFA: PULSA ESPACIO");
		else if (P.aviso_del_hombre_muerto) L.emplace_back("HOMBRE MUERTO: PULSA ESPACIO");
		return L;
	}
}
