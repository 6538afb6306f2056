/*
 * Builds the spoken checklist for a flight phase and hands it out one line at a time.
 * lista_de_fase picks the airliner or light-aircraft builder from engine and mass, and the builder
 * returns the points that suit the type. Empezar stores such a list with its phase, and repeated
 * calls to Siguiente release first the title and then the points, at least 2.5 seconds apart. The
 * phase number from 0 to 8 links the title table with the cases of both builders, so the three
 * must keep the same order.
 */
#include "Aviacion/lista_de_comprobacion.h"

#include "Aviacion/avion.h"
#include "Aviacion/panel_de_instrumentos.h"
#include "Aviacion/unidades_de_aviacion.h"

#include <cmath>

namespace mulvo::escena
{
	void ListaDeComprobacion::Empezar(uint8_t NuevaFase, std::vector<PuntoDeLista> NuevosPuntos)
	{
		Fase = NuevaFase;
		Puntos = std::move(NuevosPuntos);
		SiguientePunto = 0;
		// Starting the clock at the full interval lets the title come out on the first call to
		// Siguiente, even with a Dt of zero.
		Reloj = 2.5;
		TituloPendiente = 1;
	}

	// Returns an empty pair while waiting or when nothing is pending. A title comes with a null
	// pointer. A point comes with a pointer into Puntos, which holds only until Empezar replaces
	// the list.
	std::pair<std::string, const PuntoDeLista*> ListaDeComprobacion::Siguiente(double Dt)
	{
		// Pendiente has to turn false once the last point is out, because the index into Puntos
		// below is not checked again.
		if (!Pendiente()) return {};
		Reloj += Dt;
		if (Reloj < 2.5) return {};
		// The clock restarts from zero and drops any excess, so one call releases at most one
		// line: a Dt of 6 seconds does not release two.
		Reloj = 0;
		if (TituloPendiente)
		{
			TituloPendiente = 0;
			return {"Lista " + std::string(aviacion::nombre_de_lista(Fase)), nullptr};
		}
		const PuntoDeLista& P = Puntos[size_t(SiguientePunto++)];
		return {P.Punto + ": " + P.Respuesta, &P};
	}
}

namespace mulvo::escena::aviacion
{
	namespace
	{

		std::vector<PuntoDeLista> de_linea(uint8_t Fase, const Velocidades& V, bool Flaps, const FormatoDeLista& numero_en_nudos)
		{
			std::vector<PuntoDeLista> L;
			// The third value travels with the point: 1 goes with flaps for take-off, 2 with flaps
			// up, 3 with setting the directional gyro, and plain lines carry 0.
			const auto linea = [&L](const char* P, std::string R, uint8_t A = 0) { L.push_back({P, std::move(R), A}); };
			// V1 is taken as 1.5 m/s, about 2.9 knots, below rotation. It is formatted once so the
			// briefing in phase 2 and the call in phase 3 quote the same figure.
			const std::string V1 = numero_en_nudos(V.rotacion - 1.5);
			switch (Fase)
			{
			case 0:
				// The explicit std::pair on the first entry sets the element type; the bare braces
				// after it could not be deduced on their own.
				for (const auto& [P, R] : {std::pair{"Preparacion de la cabina", "completa"}, {"Senales de cinturones", "encendidas"}, {"Inerciales", "en navegacion"},
				                           {"Combustible a bordo", "comprobado"}, {"Datos de despegue", "insertados"}, {"Altimetros", "ajustados y comprobados"},
				                           {"Briefing de salida", "hecho"}, {"Puertas", "cerradas"}, {"Luz anticolision", "encendida"},
				                           {"Freno de aparcamiento", "puesto"}})
					linea(P, R);
				break;
			case 1:
				linea("Selector de arranque", "en ignicion");
				linea("Motor 2", "arrancado");
				linea("Motor 1", "arrancado");
				linea("Generadores", "conectados");
				break;
			case 2:
				linea("Mandos de vuelo", "comprobados");
				linea("Instrumentos de vuelo", "comprobados");
				linea("Briefing de despegue", "confirmado");
				// Left out for types with fewer than two flap rows, which have no take-off setting
				// to select.
				if (Flaps) linea("Flaps", "posicion de despegue", 1);
				linea("V1, VR, V2", V1 + ", " + numero_en_nudos(V.rotacion) + ", " + numero_en_nudos(V.despegue_seguro));
				linea("Transpondedor", "TA/RA");
				linea("Pista de despegue", "confirmada");
				linea("Tripulacion de cabina", "avisada");
				linea("Luces de aterrizaje", "encendidas");
				linea("Memoria de despegue", "sin avisos");
				break;
			case 3:
				linea("Empuje", "de despegue, ajustado");
				linea("Cien nudos", "comprobado");
				linea("V1", V1);
				linea("Rotacion", numero_en_nudos(V.rotacion));
				linea("Positivo", "tren arriba");
				break;
			case 4:
				linea("Tren", "arriba");
				if (Flaps) linea("Flaps", "arriba", 2);
				linea("Empuje", "de subida");
				linea("Altimetros", "estandar al pasar la transicion");
				break;
			case 5:
				linea("Nivel", "alcanzado");
				linea("Combustible", "comprobado");
				break;
			case 6:
				linea("Briefing de aproximacion", "confirmado");
				linea("Altimetros", "en QNH");
				linea("Senales de cinturones", "encendidas");
				linea("Tren", "abajo, tres verdes");
				linea("Aerofrenos", "armados");
				linea("Flaps", "de aterrizaje");
				linea("Velocidad de aproximacion", numero_en_nudos(V.aproximacion));
				break;
			case 7:
				linea("Aerofrenos", "desarmados");
				if (Flaps) linea("Flaps", "arriba", 2);
				linea("Transpondedor", "en espera");
				linea("Luces de aterrizaje", "apagadas");
				linea("Unidad auxiliar", "arrancada");
				break;
			case 8:
				linea("Freno de aparcamiento", "puesto");
				linea("Motores", "parados");
				linea("Luz anticolision", "apagada");
				linea("Bombas de combustible", "apagadas");
				break;
			default: break;
			}
			return L;
		}

		std::vector<PuntoDeLista> ligera(uint8_t Fase, const TipoDeAvion& T, const Velocidades& V, const ConfiguracionDePanel& C, bool Flaps, const FormatoDeLista& rpm)
		{
			std::vector<PuntoDeLista> L;
			const auto linea = [&L](const char* P, std::string R, uint8_t A = 0) { L.push_back({P, std::move(R), A}); };
			// The tests below use the numeric order of the engine enum: 0 is no engine, 1 and 2
			// are pistons, anything higher is a turbine. Renumbering the enum would change which
			// lines appear.
			const uint8_t Clase = uint8_t(T.Motor);
			const bool Motor = Clase > 0, Piston = Clase == 1 || Clase == 2;
			switch (Fase)
			{
			case 0:
				linea("Inspeccion prevuelo", "hecha");
				linea("Pasajeros", "instruidos");
				linea("Asientos y cinturones", "ajustados y abrochados");
				linea("Frenos", "probados y puestos");
				if (Motor)
				{
					linea("Radio y equipos electricos", "apagados");
					// With several engines, each feeds from its own tank; a single engine draws
					// from both.
					linea("Selector de combustible", T.NumMotores > 1 ? "en sus depositos" : "ambos");
				}
				break;
			case 1:
				// Without an engine neither branch runs, so a glider gets an empty list for this
				// phase.
				if (Piston)
				{
					linea("Mezcla", "rica");
					linea("Gases", "abiertos un centimetro");
					linea("Interruptor general", "conectado");
					linea("Luz anticolision", "encendida");
					linea("Zona de la helice", "libre");
					linea("Magnetos", "arranque");
					linea("Presion de aceite", "en verde");
				}
				else if (Motor)
				{
					linea("Interruptor general", "conectado");
					linea("Luz anticolision", "encendida");
					linea("Zona de la helice", "libre");
					linea("Arranque", "conectado");
					linea("Temperatura entre turbinas", "vigilada");
				}
				break;
			case 2:
				linea("Frenos", "puestos");
				linea("Mandos de vuelo", "libres y en su sentido");
				linea("Instrumentos de vuelo", "comprobados");
				// Only panel type 1 has a directional gyro that drifts in actualizar_instrumentos,
				// so only there does the list ask for it to be set to the compass.
				if (C.Tipo == 1) linea("Direccional", "calado con la brujula", 3);
				if (Motor)
				{
					linea("Selector de combustible", "ambos");
					linea("Mezcla", "rica");
				}
				linea("Compensador", "para el despegue");
				if (Piston)
				{
					// The run-up speed follows the engine's range: a maximum of 2700 rpm gives
					// 1800, while one of 5800 gives 4000.
					linea("Gases", rpm(C.RpmMaxima < 5000 ? 1800 : 4000));
					linea("Magnetos", "comprobadas: caida de menos de 150 rpm");
					linea("Calefaccion del carburador", "comprobada");
					linea("Gases", "al ralenti");
				}
				// Row 1 can be read because Flaps is true only with two rows or more. It is the
				// same detent mandos_para_despegar selects.
				if (Flaps) linea("Flaps", std::to_string(std::lround(T.Flaps[1].Grados)) + " grados", 1);
				linea("Transpondedor", "en altitud");
				linea("Puertas y ventanas", "cerradas");
				linea("Luces de aterrizaje", "encendidas");
				break;
			case 3:
				linea("Gases", Motor ? "a fondo" : "cable enganchado");
				linea("Velocidad", "viva");
				linea("Rotacion", texto_en_nudos(V.rotacion));
				linea("Subida inicial", texto_en_nudos(V.despegue_seguro));
				break;
			case 4:
				linea("Velocidad de subida", texto_en_nudos(V.subida));
				if (Flaps) linea("Flaps", "arriba", 2);
				if (Motor) linea("Gases", "a fondo");
				break;
			case 5:
				// Pistons quote 85 percent of maximum rpm, for example 2295 of 2700. The explicit
				// std::string in the other branches gives the nested conditional one common type.
				linea("Potencia", !Motor ? std::string("-") : Piston ? rpm(0.85 * C.RpmMaxima) : std::string("de crucero"));
				linea("Compensador", "ajustado");
				if (Piston) linea("Mezcla", "empobrecida");
				break;
			case 6:
				linea("Asientos y cinturones", "abrochados");
				if (Motor) linea("Selector de combustible", "ambos");
				if (Piston)
				{
					linea("Mezcla", "rica");
					linea("Calefaccion del carburador", "conectada");
				}
				linea("Velocidad en final", texto_en_nudos(V.aproximacion));
				if (Flaps) linea("Flaps", "segun haga falta");
				break;
			case 7:
				if (Flaps) linea("Flaps", "arriba", 2);
				if (Piston) linea("Calefaccion del carburador", "fuera");
				linea("Transpondedor", "en espera");
				linea("Luces de aterrizaje", "apagadas");
				break;
			case 8:
				linea("Frenos", "puestos");
				linea("Radio y equipos electricos", "apagados");
				if (Piston)
				{
					linea("Mezcla", "corte");
					linea("Magnetos", "apagadas y llave fuera");
				}
				linea("Interruptor general", "desconectado");
				break;
			default: break;
			}
			return L;
		}
	}

	std::string_view nombre_de_lista(uint8_t Fase)
	{
		static constexpr std::string_view Nombres[9] = {"antes de arrancar", "arranque", "antes del despegue", "despegue", "subida",
		                                                "crucero", "antes de aterrizar", "tras aterrizar", "parada del motor"};
		// Phases past 8 give "?" instead of reading beyond the table. The views point at literals,
		// so they stay valid for the whole run.
		return Fase < 9 ? Nombres[Fase] : std::string_view("?");
	}

	// Takes metres per second and rounds to whole knots: 30 gives "58 kt".
	std::string texto_en_nudos(double V) { return std::to_string(std::lround(V * NudosPorMetroPorSegundo)) + " kt"; }

	std::vector<PuntoDeLista> lista_de_fase(uint8_t Fase, const TipoDeAvion& T, const Velocidades& V, const ConfiguracionDePanel& C, const FormatoDeLista& Rpm,
	                                        const FormatoDeLista& Nudos)
	{
		if (Fase > 8) return {};
		// Row 0 alone offers no choice of setting, so two rows are needed before the lists mention
		// flaps.
		const bool Flaps = filas_de_flaps(T) >= 2;
		const bool Turbina = T.Motor == TipoDeMotor::Turbohelice || T.Motor == TipoDeMotor::Reactor;
		// Both conditions are needed: a turbine of exactly 5700 kg or less, and a piston of
		// whatever mass, get the light list.
		return Turbina && T.MasaMaxima > 5700 ? de_linea(Fase, V, Flaps, Nudos) : ligera(Fase, T, V, C, Flaps, Rpm);
	}
}
