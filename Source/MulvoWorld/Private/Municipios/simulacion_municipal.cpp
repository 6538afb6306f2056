/*
 * Advances one town's state step by step while feeding in a list of recorded events. The
 * constructor builds the initial state and sets the cursor SiguienteSuceso to zero; AvanzarHasta
 * then alternates between applying the current step's events and moving one step on. Proponer
 * appends a new event to that same list, so player actions and recorded ones go through Aplicar
 * alike.
 */
#include "Municipios/simulacion_municipal.h"

#include "Municipios/politica_municipal.h"

#include <algorithm>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		// Party and proposal values of recorded acts are taken as non-negative remainders.
		int32_t Resto(int32_t V, int32_t N) { return ((V % N) + N) % N; }

		// Adds in 64 bits and clamps, so a counter at 2147483647 stays there instead of
		// overflowing.
		int32_t SumaAcotada(int64_t A, int64_t B)
		{
			return int32_t(std::clamp<int64_t>(A + B, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
		}
	}

	SimulacionMunicipal::SimulacionMunicipal(::mulvo::escena::Municipio M, PlanMunicipal PlanDelMunicipio, uint64_t SemillaDelMundo, std::vector<Suceso> SucesosGrabados,
		std::vector<EspacioProtegido> Protegidos)
		: Municipio(std::move(M)), Plan(std::move(PlanDelMunicipio)), Semilla(SemillaDelMundo)
	{
		// Reads the members, since the constructor's parameters have already been moved from.
		estado_inicial_del_municipio(Estado, Municipio, Plan);
		Sucesos = std::move(SucesosGrabados);
		SiguienteSuceso = 0;
		Estado.EspaciosProtegidos = std::move(Protegidos);
	}

	void SimulacionMunicipal::Aplicar(const Suceso& S)
	{
		PoliticaMunicipal& P = Estado.Politica;
		switch (static_cast<TipoDeSuceso>(S.Tipo))
		{
		case TipoDeSuceso::Alegacion:
			if (Estado.Revision.Fase == 2)
			{
				++(S.A >= 1 ? Estado.Revision.AlegacionesAFavor : Estado.Revision.AlegacionesEnContra);
				P.Meritos = SumaAcotada(P.Meritos, 1);
			}
			break;
		case TipoDeSuceso::Voto:
			if (S.Paso == P.ProximasElecciones) P.VotosDelJugador[Resto(S.A, 4)] += 1;
			break;
		case TipoDeSuceso::Propuesta:
			P.Propuestas.push_back({uint8_t(Resto(S.A, 5)), S.Paso, SumaAcotada(S.B, 1), 1});
			// One merit plus one per full hundred signatures: 250 give 3.
			P.Meritos = SumaAcotada(P.Meritos, int64_t(S.B / 100) + 1);
			break;
		case TipoDeSuceso::Afiliacion:
		{
			const int32_t D = Resto(S.A, 4);
			// Merits are halved only on a change of party; a first membership or rejoining the
			// same one keeps them.
			if (P.PartidoDelJugador >= 0 && P.PartidoDelJugador != D) P.Meritos /= 2;
			P.PartidoDelJugador = D;
			break;
		}
		case TipoDeSuceso::Decreto:
			// After a decree at step 10 the next is accepted from step 16; the 64-bit subtraction
			// cannot overflow.
			if (P.Alcalde && int64_t(S.Paso) - P.UltimoDecreto > 5)
			{
				const uint8_t Tipo = uint8_t(Resto(S.A, 5));
				aplicar_propuesta(Tipo, P.Programa);
				P.Aprobadas.push_back({S.Paso, Tipo});
				P.UltimoDecreto = S.Paso;
			}
			break;
		case TipoDeSuceso::VotoDePresupuesto:
			if (mes_del_paso(S.Paso) == 11 && P.Concejal) P.VotoDelJugador = S.A >= 1 ? 1 : -1;
			break;
		case TipoDeSuceso::PeticionDeMocion: P.MocionPedida = 1; break;
		}
	}

	void SimulacionMunicipal::AplicarSucesosDelDia()
	{
		while (SiguienteSuceso < Sucesos.size())
		{
			const Suceso& S = Sucesos[SiguienteSuceso];
			// The list must ascend by step, because the first future event ends the loop. Events
			// of past steps are passed over without effect.
			if (S.Paso > Estado.Paso) break;
			if (S.Paso == Estado.Paso) Aplicar(S);
			++SiguienteSuceso;
		}
	}

	const EstadoMunicipio& SimulacionMunicipal::AvanzarHasta(int32_t Paso)
	{
		while (Estado.Paso < Paso)
		{
			AplicarSucesosDelDia();
			AvanzarUnPaso(Plan, Semilla, Estado);
		}
		// The last step's events are applied without leaving it; the cursor keeps a later call
		// from applying them again.
		AplicarSucesosDelDia();
		return Estado;
	}

	bool SimulacionMunicipal::Proponer(int32_t Paso, uint8_t Tipo, int32_t Firmas)
	{
		if (Paso != Estado.Paso) return false;
		const uint8_t Clase = uint8_t(Tipo % 5);
		const std::vector<Propuesta>& Pendientes = Estado.Politica.Propuestas;
		// Refuses a second pending initiative of the same class: types 2 and 7 both count as class
		// 2.
		if (std::any_of(Pendientes.begin(), Pendientes.end(), [Clase](const Propuesta& P) { return P.Iniciativa && P.Tipo == Clase; })) return false;
		Sucesos.push_back({Paso, uint8_t(TipoDeSuceso::Propuesta), Tipo, Firmas});
		AplicarSucesosDelDia();
		return true;
	}

	// Looks for budget votes only, whether or not the cursor has passed them.
	bool SimulacionMunicipal::TieneSucesoEl(int32_t Paso) const
	{
		return std::any_of(Sucesos.begin(), Sucesos.end(), [Paso](const Suceso& S) { return S.Tipo == uint8_t(TipoDeSuceso::VotoDePresupuesto) && S.Paso == Paso; });
	}
}
