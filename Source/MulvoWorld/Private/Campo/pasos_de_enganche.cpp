/*
 * Builds the timed steps for hitching an implement to a machine, runs them, and guides the machine
 * onto the hitch. tipo_de_enganche chooses the kind of hitch and pasos_de_enganche fills the list
 * for it, each step holding the text for both directions, so that unhitching is the same list
 * reversed. ProcedimientoDeEnganche then spends elapsed time on those steps. For the approach,
 * desajuste_del_enganche measures the offsets that a_tiro, necesita_maniobra_de_arrimada and
 * mando_de_arrimada_final judge or correct.
 */
#include "Campo/pasos_de_enganche.h"

#include "Campo/maquinaria.h"
#include "Campo/traccion.h"
#include "Geo/diferencia_angular.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		// The range test relies on the self-propelled classes lying together in the enum, from
		// MaquinaCosechadora to MaquinaRemolachera; a class inserted between them becomes
		// self-propelled too.
		bool es_autopropulsada(const ModeloDeMaquina& M) { return M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera; }
		bool es_cabezal(const ModeloDeApero& A) { return A.Modelo == 23 || A.Modelo == 24; }

		// Segundos is the time without help; Manual marks the steps that Duracion scales when the
		// player lends a hand.
		void paso(std::vector<PasoDeEnganche>& Pasos, std::string_view Texto, std::string_view Deshacer, double Segundos, bool Manual)
		{
			Pasos.push_back({Texto, Deshacer, Segundos, static_cast<std::uint8_t>(Manual ? 1 : 0)});
		}

		void subirse_al_tractor(std::vector<PasoDeEnganche>& Pasos) { paso(Pasos, "subirse al tractor", "bajarse del tractor", 8, false); }

		void pasos_de_toma_y_latiguillos(std::vector<PasoDeEnganche>& Pasos, const ModeloDeApero& A)
		{
			if (A.NecesitaCardan())
			{
				paso(Pasos, "acoplar el cardan a la toma de fuerza (parada)", "sacar el cardan de la toma de fuerza", 40, true);
				paso(Pasos, "enganchar la cadena del protector del cardan", "soltar la cadena del protector", 10, true);
			}
			if (A.NecesitaLatiguillos())
				paso(Pasos, "conectar los latiguillos hidraulicos", "soltar los latiguillos hidraulicos", 20, true);
		}

		void pasos_tripuntal(std::vector<PasoDeEnganche>& Pasos, const ModeloDeMaquina& M, const ModeloDeApero& A, std::int32_t Ano)
		{
			const bool Cabina = M.Cabina != 0;
			const bool Rapidos = Cabina && Ano >= 1990 && M.Potencia >= 70;
			const bool DesdeCabina = Cabina && Ano >= 2005 && M.Potencia >= 100;
			// DesdeCabina implies Rapidos, since its year and power limits are higher. Staying in
			// the seat also requires an implement without shaft, hoses or stands. The same flag
			// guards climbing back up, which keeps the two steps paired.
			const bool Bajarse = !DesdeCabina || A.NecesitaCardan() || A.NecesitaLatiguillos() || A.TieneApoyos();
			paso(Pasos, "bajar los brazos con el elevador", "apoyar el apero en el suelo", 6, false);
			if (Rapidos)
				paso(Pasos, "subir los brazos: los ganchos rapidos cierran solos", "abrir los ganchos rapidos desde el tractor", 6, false);
			if (Bajarse)
				anadir_bajarse_del_tractor(Pasos);
			if (!Rapidos)
			{
				paso(Pasos, "meter el brazo izquierdo en su bulon con el pasador", "sacar el brazo izquierdo", 25, true);
				paso(Pasos, "meter el brazo derecho (con la manivela del nivelador)", "sacar el brazo derecho", 25, true);
			}
			if (!DesdeCabina)
				paso(Pasos, "poner el tercer punto, ajustar su largo y meter el pasador", "quitar el tercer punto", 40, true);
			else
				paso(Pasos, "enganchar el tercer punto hidraulico desde la cabina", "soltar el tercer punto", 6, false);
			paso(Pasos, "tensar las cadenas estabilizadoras", "aflojar las cadenas estabilizadoras", 30, true);
			pasos_de_toma_y_latiguillos(Pasos, A);
			// These are the models named in TieneApoyos without its heavy trailed case, whose
			// stand is the drawbar jack handled in pasos_barra_de_tiro. A model added to one list
			// belongs in the other.
			if ((A.Modelo >= 7 && A.Modelo <= 11) || A.Modelo == 13)
				paso(Pasos, "subir y sujetar las patas de apoyo", "bajar las patas de apoyo", 15, true);
			if (Bajarse)
				subirse_al_tractor(Pasos);
			paso(Pasos, "levantar el apero con el elevador", "bajar los brazos con el elevador", 5, false);
		}

		void pasos_barra_de_tiro(std::vector<PasoDeEnganche>& Pasos, const ModeloDeMaquina& M, const ModeloDeApero& A, std::int32_t Ano)
		{
			anadir_bajarse_del_tractor(Pasos);
			if (A.TieneApoyos())
				paso(Pasos, "subir o bajar la lanza con el gato hasta el gancho", "bajar el gato hasta el suelo", 20, true);
			// Either an early year or low power calls for the pin: 1985 with 50 of power still
			// gets the 15-second manual step, while 1985 with 60 gets the automatic hook.
			if (Ano < 1980 || M.Potencia < 60)
				paso(Pasos, "meter el bulon por la anilla y su pasador", "sacar el bulon de la anilla", 15, true);
			else
				paso(Pasos, "subir el gancho automatico: cierra solo sobre la anilla", "abrir el gancho y bajarlo", 8, false);
			if (A.Modelo == 22 && A.Librea != 11)
			{
				paso(Pasos, "conectar el cable de las luces", "soltar el cable de las luces", 10, true);
				paso(Pasos, "poner la cadena de seguridad", "quitar la cadena de seguridad", 10, true);
			}
			pasos_de_toma_y_latiguillos(Pasos, A);
			if (A.TieneApoyos())
				paso(Pasos, "recoger el gato de la lanza", "sacar el gato de la lanza", 15, true);
			subirse_al_tractor(Pasos);
		}

		void pasos_de_cabezal(std::vector<PasoDeEnganche>& Pasos, std::int32_t Ano)
		{
			paso(Pasos, "subir el canal hasta que coge el cabezal", "bajar el cabezal hasta el suelo", 8, false);
			paso(Pasos, "bajarse de la cabina", "subirse a la cabina", 10, false);
			paso(Pasos, "cerrar los dos ganchos del cabezal", "abrir los dos ganchos del cabezal", 30, true);
			paso(Pasos, "acoplar la transmision del cabezal", "desacoplar la transmision del cabezal", 30, true);
			if (Ano < 1990)
				paso(Pasos, "conectar los cuatro latiguillos", "soltar los cuatro latiguillos", 40, true);
			else
				paso(Pasos, "conectar el multiacoplador hidraulico", "soltar el multiacoplador", 15, true);
			paso(Pasos, "subirse a la cabina", "bajarse de la cabina", 10, false);
		}
	}

	bool ModeloDeApero::NecesitaCardan() const
	{
		// One positive term of the demand is enough, so a model whose draw depends just on width
		// or load still gets the shaft steps.
		const DemandaDeToma D = demanda_de_toma_de_fuerza(Modelo);
		return D.Fija > 0 || D.PorMetro > 0 || D.PorTonelada > 0;
	}

	bool ModeloDeApero::NecesitaLatiguillos() const
	{
		switch (Modelo)
		{
		case 1: return Ancho > 1.0;
		case 8: case 9: case 12: case 13: case 18: case 19: case 23: case 24: return true;
		case 22: return Librea != 11;
		default: return false;
		}
	}

	bool ModeloDeApero::TieneApoyos() const { return (Modelo >= 7 && Modelo <= 11) || Modelo == 13 || (Arrastrado != 0 && Masa >= 1000); }

	TipoDeEnganche tipo_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero)
	{
		// The order of the tests decides. A header goes to the harvester's channel whatever the
		// machine is, and a self-propelled machine with another implement gets no hitch before
		// Arrastrado is looked at.
		if (es_cabezal(Apero))
			return EngancheCanalDeLaCosechadora;
		if (es_autopropulsada(Maquina))
			return SinEnganche;
		if (Maquina.Clase == MaquinaYunta)
			return EngancheLanzaDeLaYunta;
		return Apero.Arrastrado ? EngancheBarraDeTiro : EngancheTripuntal;
	}

	std::string_view texto_del_tipo_de_enganche(TipoDeEnganche Tipo)
	{
		switch (Tipo)
		{
		case EngancheTripuntal: return "al tripuntal";
		case EngancheBarraDeTiro: return "a la barra de tiro";
		case EngancheLanzaDeLaYunta: return "a la lanza de la yunta";
		case EngancheCanalDeLaCosechadora: return "al canal de la cosechadora";
		default: return "sin enganche";
		}
	}

	void anadir_bajarse_del_tractor(std::vector<PasoDeEnganche>& Pasos) { paso(Pasos, "bajarse del tractor", "subirse al tractor", 8.0, false); }

	std::vector<PasoDeEnganche> pasos_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, std::int32_t Ano, bool Desenganchar)
	{
		std::vector<PasoDeEnganche> Pasos;
		switch (tipo_de_enganche(Maquina, Apero))
		{
		case EngancheTripuntal: pasos_tripuntal(Pasos, Maquina, Apero, Ano); break;
		case EngancheBarraDeTiro: pasos_barra_de_tiro(Pasos, Maquina, Apero, Ano); break;
		case EngancheLanzaDeLaYunta:
			paso(Pasos, "uncir las mulas al yugo y atar las coyundas", "desuncir las mulas", 150, true);
			paso(Pasos, "meter el timon del arado en el yugo con su clavija", "sacar el timon del yugo", 40, true);
			break;
		case EngancheCanalDeLaCosechadora: pasos_de_cabezal(Pasos, Ano); break;
		default: break;
		}
		// Reversal makes the last thing joined the first released. For a header the list then
		// opens with getting down from the cab and ends with lowering the header to the ground.
		// SinEnganche gives an empty list either way.
		if (Desenganchar)
			std::reverse(Pasos.begin(), Pasos.end());
		return Pasos;
	}

	double ProcedimientoDeEnganche::Duracion(std::size_t I) const
	{
		const PasoDeEnganche& P = Pasos[I];
		return P.Manual && AyudaElJugador ? P.Segundos * AyudaDelJugador : P.Segundos;
	}

	double ProcedimientoDeEnganche::Esperado() const
	{
		double S = 0;
		for (std::size_t I = 0; I < Pasos.size(); ++I)
			S += Duracion(I);
		return S;
	}

	std::uint64_t ProcedimientoDeEnganche::Avanzar(double Dt)
	{
		EnElPaso += Dt;
		Total += Dt;
		std::uint64_t Acabados = 0;
		// A long Dt can finish several steps, and the time left over carries into the next. With
		// steps of 6, 8 and 25 seconds, Dt = 15 leaves 9, then 1, and returns 2. Terminada is
		// tested first because Duracion indexes Pasos without a bounds check. Total keeps growing
		// after the end.
		while (!Terminada() && EnElPaso >= Duracion(Hechos))
		{
			EnElPaso -= Duracion(Hechos);
			++Hechos;
			++Acabados;
		}
		return Acabados;
	}

	std::string_view texto_del_paso_de_enganche(const ProcedimientoDeEnganche& M)
	{
		if (M.Terminada())
			return M.Desenganchando ? "desenganchado" : "enganchado";
		const PasoDeEnganche& P = M.Pasos[M.Hechos];
		return M.Desenganchando ? P.TextoAlDesenganchar : P.Texto;
	}

	DesajusteDeEnganche desajuste_del_enganche(double X, double Y, double Rumbo, double Desplazamiento, double IX, double IY, double RumboApero)
	{
		const double Ca = std::cos(Rumbo), Sa = std::sin(Rumbo);
		// The machine's hitch point lies Desplazamiento along its heading, negative meaning
		// behind. Facing 0 at the origin with -2, and the implement at (-5, 0.1), the hitch is at
		// (-2, 0), so Lado is 0.1 and Largo is 3: positive Largo is the distance still to reverse.
		const double Hx = X + Desplazamiento * Ca, Hy = Y + Desplazamiento * Sa;
		const double Dx = IX - Hx, Dy = IY - Hy;
		DesajusteDeEnganche D;
		D.Lado = Ca * Dy - Sa * Dx;
		D.Largo = -(Sa * Dy + Ca * Dx);
		D.Angulo = diferencia_angular(Rumbo, RumboApero);
		const double Cc = std::cos(RumboApero), Sc = std::sin(RumboApero);
		// Here the offset is taken the other way, from the implement to the hitch point and across
		// the implement's own axis; this is what the final approach steers to zero.
		D.LadoApero = Cc * -Dy - Sc * -Dx;
		return D;
	}

	ToleranciasDeEnganche tolerancias_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, std::int32_t Ano)
	{
		// The tests follow the order of tipo_de_enganche. Among trailed implements a mass of 1500
		// or more narrows the limits from 0.25 and 0.3 to 0.06 and 0.1. The cab, year and power
		// test further down matches Rapidos in pasos_tripuntal and should change with it.
		if (es_cabezal(Apero))
			return {0.15, 0.2, 5};
		if (Maquina.Clase == MaquinaYunta)
			return {0.5, 0.6, 30};
		if (!es_autopropulsada(Maquina))
		{
			if (Apero.Arrastrado)
				return Apero.Masa < 1500 ? ToleranciasDeEnganche{0.25, 0.3, 25} : ToleranciasDeEnganche{0.06, 0.1, 25};
			if (Maquina.Cabina && Ano > 1989 && Maquina.Potencia >= 70)
				return {0.1, 0.2, 8};
		}
		return {};
	}

	bool a_tiro(const DesajusteDeEnganche& D, const ToleranciasDeEnganche& T)
	{
		return std::abs(D.Lado) <= T.Lado && std::abs(D.Largo) <= T.Largo && std::abs(D.Angulo * 180.0 / std::numbers::pi) <= T.Grados;
	}

	std::int32_t sacos_para_la_tolva(double Capacidad, double Contenido)
	{
		// One sack fills 50 units, and a part sack counts whole: 600 of capacity with 480 inside
		// lacks 120, or 2.4 sacks, giving 3. The 1e-9 stops rounding error from adding a sack to
		// an exact multiple, and an overfull hopper gives 0.
		return static_cast<std::int32_t>(std::ceil(std::max(Capacidad - Contenido, 0.0) * 0.02 - 1e-9));
	}

	double tiempo_de_carga_de_tolva(double Capacidad, double Contenido, bool DosPersonas)
	{
		return sacos_para_la_tolva(Capacidad, Contenido) * (DosPersonas ? 25.0 : 40.0);
	}

	std::array<PuntoDeLabor, 7> puntos_de_enganche(double IX, double IY, double RumboApero, double Desplazamiento)
	{
		std::array<PuntoDeLabor, 7> Linea{};
		const double C = std::cos(RumboApero), S = std::sin(RumboApero);
		for (int I = 0; I < 7; ++I)
		{
			// Taking away Desplazamiento turns hitch positions into machine positions. With -2 the
			// points lie 3.5 to 12.5 ahead of the implement, which puts the hitch of an aligned
			// machine 1.5 to 10.5 from it.
			const double D = 1.5 * (I + 1) - Desplazamiento;
			Linea[I] = {IX + D * C, IY + D * S, 0, -1.0};
		}
		return Linea;
	}

	bool necesita_maniobra_de_arrimada(const DesajusteDeEnganche& D)
	{
		// Largo at or below 0 means the hitch point has already reached or passed the implement,
		// so reversing further cannot close the gap.
		return std::abs(D.LadoApero) >= 0.6 || std::abs(D.Angulo) >= 0.3 || D.Largo <= 0 || D.Largo >= 25;
	}

	MandoDeMaquina mando_de_arrimada_final(const DesajusteDeEnganche& D, double V)
	{
		if (V > 0.2)
			return {0, 0.45, 0};
		if (D.Largo > 0.02)
		{
			MandoDeMaquina M;
			// The side offset becomes a wanted angle of at most 0.45 radians, so a large offset
			// cannot turn the machine across the implement. LadoApero = 0.5 asks for 0.3 radians,
			// and an error of a third of a radian gives full lock.
			M.Volante = std::clamp(3.0 * (D.Angulo - std::clamp(0.6 * D.LadoApero, -0.45, 0.45)), -1.0, 1.0);
			// U is the reverse speed, and its target shrinks with the distance left. Freno builds
			// it up and Acelerador sheds it: with Largo = 1 the target is 1.3, so U = 0.8 gives
			// Freno 0.35 and U = 1.5 gives Acelerador 0.1.
			const double Objetivo = std::min(D.Largo + 0.3, 3.0);
			const double U = -V;
			if (U < 0.2)
				M.Freno = 0.7;
			else if (U >= Objetivo)
				M.Acelerador = std::clamp(0.5 * (U - Objetivo), 0.06, 0.45);
			else
				M.Freno = std::clamp(0.2 + 0.3 * (Objetivo - U), 0.0, 0.7);
			return M;
		}
		// Within 0.02 of the hitch, or past it, the command just checks a reverse speed above 0.2
		// and otherwise lets go.
		return {V < -0.2 ? 0.45 : 0.0, 0, 0};
	}
}
