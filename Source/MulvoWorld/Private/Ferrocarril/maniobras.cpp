/*
 * Simulates a locomotive backing onto its wagons and being coupled to them. empezar_maniobra
 * resets the approach, then each call of paso_de_maniobra reads the levers or drives by itself,
 * moves the locomotive, updates the gap and advances the phase. The phases run from approach
 * through contact, screw coupling and hoses to the brake test. M carries the progress between
 * calls, while the notches and the reverser live in Cabina.
 */
#include "Ferrocarril/maniobras.h"

#include "Ferrocarril/material_rodante.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		constexpr double Parado = 0.01;          // m/s: the reverser moves only below this
		constexpr double CorteDeTraccion = 5.5556; // m/s (20 km/h): no traction above it while shunting
		constexpr double TopeDelMaquinista = 5.2778; // m/s (19 km/h): the automatic driver stops pulling

		std::string con_formato(const char* Formato, double Valor)
		{
			char Texto[160];
			std::snprintf(Texto, sizeof Texto, Formato, Valor);
			return Texto;
		}
	}

	// The limits belong to the milder grade: exactly 10 km/h is grade 1 and exactly 5 km/h is
	// grade 0.
	uint8_t grado_de_contacto(double KmH)
	{
		if (KmH > 10.0) return 2;
		if (KmH > 5.0) return 1;
		return 0;
	}

	double duracion_de_fase(uint8_t Fase, int32_t Vagones)
	{
		switch (Fase)
		{
		case Husillo: return 40.0;
		case Mangas: return 20.0;
		// The test grows with the train: 20 wagons take 3 * 20 + 30 = 90 seconds.
		case PruebaDeFreno: return 3.0 * double(Vagones) + 30.0;
		default: return 0.0;
		}
	}

	// Pulling power and adhesion come from the locomotive alone, while mass and resistance count
	// the load too.
	DinamicaDeTren dinamica_de_mercancias(const MaterialRodante& R, const CargaDeMercancias& C)
	{
		const DinamicaDeTren L = dinamica_de_material(R, 0.0);
		DinamicaDeTren D;
		D.Masa = (masa_de_locomotora(R) + C.toneladas) * 1000.0;
		D.MasaAdherente = L.MasaAdherente;
		D.Potencia = L.Potencia;
		D.FuerzaMaxima = L.FuerzaMaxima;
		D.VelocidadMaxima = C.velocidad_maxima / 3.6;
		D.ResistenciaA = 0.012 * D.Masa;
		D.ResistenciaB = 0.00036 * D.Masa;
		D.ResistenciaC = 0.324 * C.vagones + 3.888;
		D.FactorDeInercia = 0.08;
		D.DeceleracionDeServicio = 0.4;
		D.DeceleracionPlena = 0.5;
		// Longer trains answer the brake later: 20 wagons give 8 seconds.
		D.TiempoDeRespuesta = 6.0 + 0.1 * C.vagones;
		return D;
	}

	DinamicaDeTren dinamica_de_locomotora_sola(const MaterialRodante& R)
	{
		DinamicaDeTren D = dinamica_de_material(R, 0.0);
		D.Masa = masa_de_locomotora(R) * 1000.0;
		return D;
	}

	// Locomotive, load and the contact counters in M are left as they are, so the first two must
	// be set separately.
	void empezar_maniobra(EstadoDeManiobra& M, EstadoDeConduccion& Cabina)
	{
		M.HuecoDeManiobra = 150.0;
		M.fase = Arrimando;
		M.reloj_de_fase = 0.0;
		M.marcha = EstadoDinamico{};
		M.EnManiobra = true;
		Cabina.PuntoDeTraccion = 0;
		Cabina.PuntoDeFreno = 2;
		Cabina.FrenoDeUrgencia = false;
		Cabina.InversorAtras = false;
	}

	// Dt paces the lever repeat; T is the time by which the locomotive and the phase clock
	// advance.
	void paso_de_maniobra(EstadoDeManiobra& M, EstadoDeConduccion& Cabina, double Dt, double T, bool Automatico,
		std::vector<std::string>& Avisos)
	{
		// The player's levers: one press every quarter of a second at most.
		if (!Automatico)
		{
			M.reloj_de_repeticion += float(Dt);
			const double V = std::abs(M.marcha.velocidad);
			if (std::abs(M.eje_inversor) > 0.5f && M.reloj_de_repeticion >= 0.25f)
			{
				M.reloj_de_repeticion = 0.f;
				const bool Atras = M.eje_inversor < 0.f;
				// The reverser also needs traction at zero. A refused press still uses up the
				// quarter second.
				if (V <= Parado && Cabina.PuntoDeTraccion == 0 && Atras != Cabina.InversorAtras)
				{
					Cabina.InversorAtras = Atras;
					Avisos.emplace_back(Atras ? "Inversor atras" : "Inversor adelante");
				}
			}
			else if (std::abs(M.eje_palanca) > 0.5f && M.reloj_de_repeticion >= 0.25f)
			{
				M.reloj_de_repeticion = 0.f;
				// One lever serves both controls: pushing releases the brake before adding
				// traction, pulling removes traction before braking, and a pull beyond brake notch
				// 5 sets the emergency brake.
				if (M.eje_palanca > 0.f)
				{
					if (Cabina.PuntoDeFreno > 0) --Cabina.PuntoDeFreno;
					else if (!Cabina.FrenoDeUrgencia) Cabina.PuntoDeTraccion = std::min(Cabina.PuntoDeTraccion + 1, 10);
				}
				else if (Cabina.PuntoDeTraccion > 0) --Cabina.PuntoDeTraccion;
				else if (Cabina.PuntoDeFreno < 5) ++Cabina.PuntoDeFreno;
				else Cabina.FrenoDeUrgencia = true;
			}
		}
		// Each step consumes the lever input, so a held lever has to be written again before the
		// next call.
		M.eje_inversor = M.eje_palanca = 0.f;

		if (Automatico)
		{
			if (!Cabina.InversorAtras && std::abs(M.marcha.velocidad) < Parado)
			{
				Cabina.PuntoDeTraccion = 0;
				Cabina.InversorAtras = true;
			}
			// After a hard collision the automatic driver waits for standstill before releasing
			// the emergency brake, and can then approach again.
			if (Cabina.FrenoDeUrgencia && std::abs(M.marcha.velocidad) <= Parado)
			{
				Cabina.FrenoDeUrgencia = false;
				Cabina.PuntoDeFreno = 5;
			}
		}

		// The locomotive alone on level straight track, in steps of a tenth of a second at most.
		const bool Tocaba = M.fase != Arrimando;
		const CondicionesDeVia Via{0.0, 0.0, 1.0};
		double Resto = T, Movido = 0.0;
		while (Resto > 1e-6)
		{
			const double H = std::min(Resto, 0.1);
			if (Automatico && !Cabina.FrenoDeUrgencia && Cabina.InversorAtras)
			{
				if (Tocaba)
				{
					Cabina.PuntoDeTraccion = 0;
					Cabina.PuntoDeFreno = 4;
				}
				else
				{
					// The speed supervision aims half a metre short of the buffers: a gap of 150
					// leaves 149.5 to stop in.
					const double D = M.HuecoDeManiobra - Movido - 0.5;
					MuescasDeConduccion N = vigilancia_de_velocidad(M.locomotora, M.marcha.velocidad, D, 0.0);
					// Standing short of the buffers, it creeps on: the last metre's brake would hold it
					// there for good, since only a gap under 1 m counts as touching at a standstill.
					if (D < 1.0 && std::abs(M.marcha.velocidad) < 0.05 && M.HuecoDeManiobra - Movido >= 1.0) N.freno = 0;
					Cabina.PuntoDeFreno = N.freno;
					Cabina.PuntoDeTraccion = N.freno > 0 || M.marcha.velocidad >= TopeDelMaquinista ? 0 : 3;
				}
			}
			// Notches become shares of full effort: traction 3 is 0.3 and brake 5 is 1.0.
			const MandosDeTren Mandos{M.marcha.velocidad > CorteDeTraccion ? 0.0 : Cabina.PuntoDeTraccion * 0.1, Cabina.PuntoDeFreno * 0.2, Cabina.FrenoDeUrgencia};
			const double Antes = M.marcha.posicion;
			M.locomotora.Avanzar(Mandos, Via, M.marcha, H);
			Movido += std::abs(M.marcha.posicion - Antes);
			Resto -= H;
		}

		// Movido has no sign, so the reverser decides whether the distance closes or opens the
		// gap.
		M.HuecoDeManiobra = std::clamp(Cabina.InversorAtras ? M.HuecoDeManiobra - Movido : M.HuecoDeManiobra + Movido, -1.0, 600.0);
		const bool Contacto = M.HuecoDeManiobra <= 0.0 || (M.HuecoDeManiobra < 1.0 && std::abs(M.marcha.velocidad) < 0.05);
		if (Contacto) M.HuecoDeManiobra = 0.0;

		if (M.fase == Arrimando && Contacto)
		{
			const double KmH = std::abs(M.marcha.velocidad) * 3.6;
			M.golpe = grado_de_contacto(KmH);
			// The phase stays at the approach and the gap reopens to 5 metres, so the coupling
			// must be tried again.
			if (M.golpe == 2)
			{
				++M.descarrilos;
				Cabina.FrenoDeUrgencia = true;
				Cabina.PuntoDeTraccion = 0;
				M.HuecoDeManiobra = 5.0;
				Avisos.push_back(con_formato("Choque contra los vagones a %.0f km/h: se descarrila un eje. Vuelve a arrimar", KmH));
			}
			else if (M.golpe == 1)
			{
				++M.golpes;
				M.fase = EnContacto;
				Avisos.push_back(con_formato("Golpe a %.0f km/h: la carga se mueve en los vagones", KmH));
			}
			else
			{
				++M.enganches_suaves;
				M.fase = EnContacto;
				Avisos.push_back(con_formato("Topes contra topes a %.1f km/h", KmH));
			}
			// Cleared after the grade and the messages have used the impact speed.
			M.marcha.velocidad = 0.0;
			M.marcha.aceleracion = 0.0;
		}
		else if (M.fase == EnContacto)
		{
			if (std::abs(M.marcha.velocidad) * 3.6 <= 0.1)
			{
				M.fase = Husillo;
				M.reloj_de_fase = 0.0;
				Avisos.emplace_back("el enganchador rosca el husillo");
			}
		}
		else if (M.fase >= Husillo && M.fase <= PruebaDeFreno)
		{
			M.reloj_de_fase += T;
			if (M.reloj_de_fase >= duracion_de_fase(M.fase, M.carga.vagones))
			{
				// Relies on the phases being numbered consecutively. One call advances by a single
				// phase at most, and time beyond its end is dropped.
				++M.fase;
				M.reloj_de_fase = 0.0;
				Avisos.emplace_back(M.fase == Mangas ? "conecta las mangas del freno"
					: M.fase == PruebaDeFreno ? "prueba de freno: la tuberia se carga hasta la cola" : "tren formado: via libre");
			}
		}
	}
}
