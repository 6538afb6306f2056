#pragma once
// One town's history: its plan, the world seed, its state and the player's
// recorded acts there. The state is replayed month by month from the seed and
// the acts, so it needs no saving of its own.
#include "Municipios/estado_municipio.h"
#include "Terreno/municipio.h"
#include "Municipios/plan_municipal.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	enum class TipoDeSuceso : uint8_t
	{
		Alegacion = 0,           // A >= 1 in favour, else against
		Voto = 1,                // A party
		Propuesta = 2,           // A proposal kind, B signatures
		Afiliacion = 3,          // A party
		Decreto = 4,             // A proposal kind
		VotoDePresupuesto = 5,   // A >= 1 yes, else no
		PeticionDeMocion = 6,
	};

	// A player's act in a town, applied in the month it was recorded.
	struct Suceso
	{
		int32_t Paso = 0;
		uint8_t Tipo = 0;
		int32_t A = 0;
		int32_t B = 0;

		bool operator==(const Suceso&) const = default;
	};

	class SimulacionMunicipal
	{
	public:
		::mulvo::escena::Municipio Municipio;
		PlanMunicipal Plan;
		uint64_t Semilla = 0;
		EstadoMunicipio Estado;
		std::vector<Suceso> Sucesos;
		uint64_t SiguienteSuceso = 0;

		// Starts the town from its starting state on the given plan. The
		// protected areas enter only afterwards, so the first classification
		// of the plan does not see them.
		SimulacionMunicipal(::mulvo::escena::Municipio M, PlanMunicipal PlanDelMunicipio, uint64_t SemillaDelMundo, std::vector<Suceso> SucesosGrabados,
			std::vector<EspacioProtegido> Protegidos);

		// Applies the recorded acts of the current month not applied yet.
		void AplicarSucesosDelDia();
		// Runs the months up to `Paso` (none when it is not later) and returns the state.
		const EstadoMunicipio& AvanzarHasta(int32_t Paso);
		// Records the player's citizens' initiative of this month; refused for
		// another month or while one of his of the same kind is pending.
		bool Proponer(int32_t Paso, uint8_t Tipo, int32_t Firmas);
		// The player has voted on that month's budget.
		bool TieneSucesoEl(int32_t Paso) const;

		// One month of the town (the municipality supplies kind, size and key).
		void AvanzarUnPaso(const PlanMunicipal& P, uint64_t SemillaDelMundo, EstadoMunicipio& E) const;

	private:
		void Aplicar(const Suceso& S);
	};

	// Starting state of a town, in the month before step 0.
	void estado_inicial_del_municipio(EstadoMunicipio& E, const Municipio& M, const PlanMunicipal& Plan);

	// Economic growth of a year (year index = steps / 12).
	double coyuntura(uint64_t Semilla, int32_t Ano);
	double probabilidad_de_subvencion(double Poblacion, int32_t Paso);
	// Share of an investment that a grant covers.
	double factor_de_epoca(int32_t Paso);
	// Month of the year of a step, 0 = January.
	constexpr int32_t mes_del_paso(int32_t Paso) { return int32_t(((int64_t(Paso) + 6) % 12 + 12) % 12); }
}
