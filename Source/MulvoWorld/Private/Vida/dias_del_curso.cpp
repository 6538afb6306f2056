#include "Vida/dias_del_curso.h"

#include "Geo/azar.h"

namespace mulvo::escena
{
	RecorridoDeSemillas::RecorridoDeSemillas(const RegistroDelCurso& C) : Curso(C), Base(mezcla64(C.semilla ^ 0xC0B5Eull)) {}

	uint64_t RecorridoDeSemillas::Siguiente()
	{
		// A decision is folded in from the day after it: its datum, then its 32-bit word
		// above the value byte and its day in the high word.
		while (Hecho < Curso.Decisiones.size() && int64_t(Curso.Decisiones[Hecho].Dia) < Proximo)
		{
			const DecisionDelCurso& H = Curso.Decisiones[Hecho];
			const uint64_t H1 = mezcla64(H.Id ^ 0x41C0ull);
			const uint64_t H2 = mezcla64(H1 ^ (uint64_t(H.Tipo) << 8) ^ (uint64_t(uint32_t(H.Dia)) << 32) ^ uint64_t(H.Valor));
			Base = mezcla64(H2 ^ Base);
			++Hecho;
		}
		const uint64_t S = mezcla64(Base ^ (como_u64(Proximo) * 0x9E3779B97F4A7C15ull));
		++Proximo;
		return S;
	}

	std::vector<uint64_t> semillas_de_los_dias(const RegistroDelCurso& Curso, int32_t Cuenta)
	{
		std::vector<uint64_t> Semillas;
		if (Cuenta < 0) return Semillas;
		Semillas.reserve(size_t(Cuenta) + 1);
		RecorridoDeSemillas R(Curso);
		for (int64_t I = 0; I <= Cuenta; ++I) Semillas.push_back(R.Siguiente());
		return Semillas;
	}
}
