/*
 * Covers emptying a harvester into a trailer: where the tube's mouth lies, how fast it pours,
 * whether the trailer stands under it and how much still fits. It also picks the machine and
 * trailer pair for a year by scanning the catalogues. The geometry works in plan, with headings in
 * radians.
 */
#include "Campo/descarga_de_grano.h"

#include "Campo/traccion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	BocaDelTubo boca_del_tubo(const ModeloDeMaquina& Maquina, double X, double Y, double Rumbo)
	{
		// Stronger machines carry the tube further back: power 200 gives 2.8. Sideways it clears
		// half the cutting width, so a 6 wide header gives 4.8.
		const double Atras = 2.275 + 0.525 * std::clamp(Maquina.Potencia * 0.005, 0.6, 1.6);
		const double Lado = 1.8 + std::max(Maquina.AnchoDeCorte, 1.5) / 2;
		const double C = std::cos(Rumbo), S = std::sin(Rumbo);
		return {X - Atras * C - Lado * S, Y - Atras * S + Lado * C, Rumbo};
	}

	// Power 300 pours 98; the limits hold it between 25 and 130.
	double caudal_del_tubo(const ModeloDeMaquina& Maquina) { return std::clamp(0.26 * Maquina.Potencia + 20, 25.0, 130.0); }

	double medio_largo_de_caja(double AnchoDelRemolque) { return AnchoDelRemolque >= 2.0 ? 2.5 : 1.5; }

	bool bajo_el_tubo(const BocaDelTubo& Boca, double HX, double HY, double Rumbo, double AnchoDelRemolque)
	{
		const double O = medio_largo_de_caja(AnchoDelRemolque);
		const double C = std::cos(Rumbo), S = std::sin(Rumbo);
		// HX, HY is a point ahead of the box, whose centre lies O + 1 behind it along the heading:
		// 3.5 for a trailer 2.4 wide.
		const double Cx = HX - (O + 1) * C, Cy = HY - (O + 1) * S;
		const double Dx = Boca.X - Cx, Dy = Boca.Y - Cy;
		// Turns the offset into the trailer's own axes, so the test below is a plain rectangle
		// whatever the heading. The mouth must be 0.3 inside each edge: 2.2 along and 0.9 across
		// for that same trailer.
		const double Largo = Dx * C + Dy * S, Lado = -Dx * S + Dy * C;
		return std::abs(Largo) <= O - 0.3 && std::abs(Lado) <= AnchoDelRemolque / 2 - 0.3;
	}

	CapacidadDeRemolque capacidad_de_remolque(const ModeloDeApero& Remolque)
	{
		return {Remolque.Capacidad * 0.001, Remolque.Modelo == 22 && Remolque.Ancho >= 2.0 ? 8.0 : 1.5};
	}

	double sitio_en_el_remolque(const CapacidadDeRemolque& C, double Carga, double Densidad)
	{
		if (Densidad <= 0)
			return std::max(C.Volumen - Carga, 0.0);
		// Volume or weight, whichever runs out first: 8 of volume, 5 tonnes, density 0.75 and a
		// load of 2 leave min(6, 4.67).
		return std::max(std::min(C.Volumen - Carga, (C.Toneladas - Carga * Densidad) / Densidad), 0.0);
	}

	bool remolque_lleno(const CapacidadDeRemolque& C, double Carga, double Densidad)
	{
		// The slight tolerance lets a load count as full when rounding leaves it just short.
		return Carga >= 0.999 * C.Volumen || Carga * Densidad >= 0.999 * C.Toneladas;
	}

	double potencia_para_el_remolque(const ModeloDeMaquina& Tractor, const ModeloDeApero& Remolque)
	{
		// The trailer rolls on its own wheels: what it pulls back is its rolling on loose ground at the trip's pace.
		const EsfuerzoDeLabor E = esfuerzo_de_labor(Tractor, Remolque, 2, 1, VelocidadDelViajeALaEra, 0.0);
		// Without enough grip the answer is a huge power, which fails the comparison in
		// remolque_del_ano.
		return E.Traccion.Basta ? E.PotenciaTotal : 1e9;
	}

	EquipoDeLabor remolque_del_ano(std::int32_t Ano)
	{
		const auto Aperos = tabla_de_aperos();
		const auto Maquinas = tabla_de_maquinas();
		EquipoDeLabor Elegido;
		for (std::size_t I = 0; I < Aperos.size(); ++I)
		{
			const ModeloDeApero& A = Aperos[I];
			if (A.Desde > Ano || A.Hasta < Ano || A.Labor != LaborRecogerPacas || A.Modelo == 20 || A.Modelo == 21)
				continue;
			const bool Cabezal = A.Modelo == 23 || A.Modelo == 24;
			const bool DeMulas = A.Librea == 11 || A.Modelo == 0;
			for (std::size_t J = 0; J < Maquinas.size(); ++J)
			{
				const ModeloDeMaquina& M = Maquinas[J];
				if (M.Desde > Ano || M.Hasta < Ano)
					continue;
				const bool Autopropulsada = M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera;
				// The telescopic handler loads; it pulls no trailer.
				if (M.Clase > MaquinaRemolachera)
					continue;
				// Headers and combines go only with each other: a combine needs a header, and
				// other machines are refused one.
				if (Autopropulsada ? !(Cabezal && M.Clase == MaquinaCosechadora) : Cabezal)
					continue;
				if (M.Clase == MaquinaOruga || M.Clase == MaquinaTractorEstrecho)
					continue;
				if (M.Clase == MaquinaYunta)
				{
					if (!DeMulas && A.Modelo != 15)
						continue;
				}
				else if (!Autopropulsada && (DeMulas || A.Ancho * A.PotenciaPorMetro * 1.15 > M.Potencia))
					continue;
				// Beside the working width's need, a trailer asks for the power to pull it at the trip's pace: a
				// walking tractor is no trailer's tractor.
				if (M.Clase != MaquinaYunta && !Autopropulsada && A.Modelo == 22 && potencia_para_el_remolque(M, A) > M.Potencia)
					continue;
				if (Elegido.Maquina >= 0)
				{
					const ModeloDeApero& Antes = Aperos[Elegido.Apero];
					// The implement introduced latest wins; within the same year the weakest
					// sufficient machine does, and on a tie the pair found first stays.
					const bool MasNuevo = A.Desde > Antes.Desde;
					const bool MenosPotente = A.Desde == Antes.Desde && M.Potencia < Maquinas[Elegido.Maquina].Potencia;
					if (!MasNuevo && !MenosPotente)
						continue;
				}
				Elegido = {static_cast<std::int32_t>(J), static_cast<std::int32_t>(I)};
			}
		}
		// Maquina stays negative when no pair fits the year.
		return Elegido;
	}
}
