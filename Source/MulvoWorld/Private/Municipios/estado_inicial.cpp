/*
 * Builds the state a town starts with, from its plan and its key. Plots are built in plan order
 * until they house the population, then classified, then some are turned over to public use, and
 * only after that are the final dwellings, population, jobs and first council derived. Each stage
 * reads what the one before wrote, so the order matters.
 */
#include "Geo/azar.h"
#include "Municipios/servicios_municipales.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		struct RepartoDeLaPoblacion
		{
			double Mayores, Menores, Universitarios, Campo, Industria;
		};

		// Shares of the population by the kind of the town.
		const RepartoDeLaPoblacion* RepartoPorTipo(uint8_t Tipo)
		{
			static constexpr RepartoDeLaPoblacion Tabla[6] = {
				{17, 17, 6, 30, 25},   // huerta
				{24, 13, 4, 38, 22},   // secano
				{24, 13, 4, 38, 22},   // ganado
				{15, 17, 7, 12, 22},   // mar y turismo
				{14, 18, 7, 6, 42},    // industria
				{14, 17, 11, 4, 24},   // comercio y servicios
			};
			// A null result leaves the percentages at their defaults in the state.
			return Tipo < 6 ? &Tabla[Tipo] : nullptr;
		}

		// Gives the next built plot of the starting town a public use; the town
		// hall and the services take the first built plots in plan order.
		struct Ocupador
		{
			EstadoMunicipio& E;
			const PlanMunicipal& Plan;
			int32_t Limite;
			int64_t& Viviendas;
			int32_t Cursor = 0;

			void ocupar_siguiente_parcela(uint8_t Uso)
			{
				while (Cursor < Limite && E.Ocupacion[Cursor] == 0) ++Cursor;
				if (Cursor >= Limite) return;
				E.UsoDeParcela[Cursor] = Uso;
				Viviendas -= viviendas_a_nivel(Plan.Solares[Cursor], E.Ocupacion[Cursor]);
				++Cursor;
			}
		};
	}

	void estado_inicial_del_municipio(EstadoMunicipio& E, const Municipio& M, const PlanMunicipal& Plan)
	{
		E = EstadoMunicipio{};
		E.CentroX = double(M.NodoX) * 1000000.0;
		E.CentroY = double(M.NodoY) * 1000000.0;
		const int32_t NumSolares = int32_t(Plan.Solares.size());
		E.Ocupacion.assign(NumSolares, 0);

		// Build plots in plan order up to the dwellings the population needs.
		const uint64_t Clave = clave_de_municipio(M);
		// The factor is 1 / 2.668, the inverse of the persons per dwelling used below: 2668
		// inhabitants need 1000 dwellings.
		const double Objetivo = M.Poblacion() * 0.3748125937031484;
		int64_t Contadas = 0;
		int32_t N = 0;
		while (N < NumSolares && double(Contadas) < Objetivo)
		{
			const SolarDelPlan& S = Plan.Solares[N];
			if (!S.Fija)
			{
				const int64_t B = int64_t(mezcla64(Clave ^ 0xB1A ^ como_u64(N)) & 1u);
				// Clase 3 gives 3 or 4 levels, depending on the hashed bit B, but no more than the
				// plot allows.
				const int64_t Nivel = std::min<int64_t>((M.Clase + 1) / 2 + B + 1, S.Niveles);
				E.Ocupacion[N] = uint8_t(std::max<int64_t>(Nivel, 0));
				Contadas += viviendas_a_nivel(S, E.Ocupacion[N]);
			}
			++N;
		}

		E.ParcelasEdificadas = int32_t(std::count_if(E.Ocupacion.begin(), E.Ocupacion.end(), [](uint8_t O) { return O != 0; }));
		// N counts the plots walked, fixed ones included, so it can exceed ParcelasEdificadas.
		E.FrenteDeObra = N;
		E.Viviendas = Contadas;

		E.EstadoDeParcela.assign(NumSolares, EstadosDeParcela::SinClasificar);
		for (int32_t I = 0; I < N; ++I) E.EstadoDeParcela[I] = Plan.Solares[I].Fija ? EstadosDeParcela::Reservada : EstadosDeParcela::Edificable;
		// Must be set before ClasificarParcelas, which carries on from this cursor.
		E.ParcelasClasificadas = N;

		// The first plan approval: a tenth of the town again, at least three plots.
		const int32_t R = std::max(N * 10 / 100, 3);
		int32_t Excluidas = Plan.ClasificarParcelas(E, R / 2, EstadosDeParcela::Edificable, false);
		Excluidas += Plan.ClasificarParcelas(E, R - R / 2, EstadosDeParcela::Urbanizable, false);
		E.Aprobaciones.push_back({0, E.ParcelasClasificadas, Excluidas});

		E.UsoDeParcela.assign(NumSolares, UsoVivienda);
		// Population before public uses take their dwellings. Service thresholds are checked
		// against this figure, not the smaller one stored later.
		const double P = double(E.Viviendas) * 2.668;
		int64_t Viviendas = E.Viviendas;
		Ocupador O{E, Plan, N, Viviendas};
		O.ocupar_siguiente_parcela(UsoAyuntamiento);
		for (int32_t K = 0; K < NumeroDeServicios; ++K)
		{
			if (ServiciosPublicos[K].PoblacionMinima > P) continue;
			// Bit K and use UsoPrimerServicio + K stand for the same service and must stay in
			// step.
			E.Servicios |= 1u << K;
			O.ocupar_siguiente_parcela(uint8_t(UsoPrimerServicio + K));
		}

		E.Viviendas = Viviendas;
		E.Paro = 0.18;
		E.Poblacion = double(E.Viviendas) * 2.668;
		E.Empleos = E.Poblacion * 0.3444;
		E.Infraestructura = E.Poblacion * 60000;

		if (const RepartoDeLaPoblacion* Rp = RepartoPorTipo(M.Tipo))
		{
			E.PorcentajeMayores = Rp->Mayores;
			E.PorcentajeMenores = Rp->Menores;
			E.PorcentajeUniversitarios = Rp->Universitarios;
			E.PorcentajeCampo = Rp->Campo;
			E.PorcentajeIndustria = Rp->Industria;
		}
		// The remainder: type 0 has 30 and 25, which leaves 45.
		E.PorcentajeServicios = 100 - E.PorcentajeCampo - E.PorcentajeIndustria;

		E.PoblacionPorAno.push_back(int32_t(E.Poblacion));

		// The council elected in May 1995, before the game starts.
		const DatosElectorales D{E.Poblacion, uint8_t(M.Tipo == 1 || M.Tipo == 2), uint8_t(M.Tipo == 4), uint8_t(M.Tipo == 3), 0, 0};
		ResultadoElectoral Resultado;
		celebrar_elecciones(Resultado, D, E.Politica, Clave ^ 0x1995, -14);
		// The result is stored in the history and then copied into the government fields, so both
		// describe the same election.
		E.Politica.Elecciones.push_back(Resultado);
		E.Politica.Gobierno = Resultado.Ganador;
		E.Politica.Concejales = Resultado.Concejales;
		E.Politica.Programa = programa_de_gobierno(Resultado.Ganador);
		E.PoblacionEnElecciones = E.Poblacion;
	}
}
