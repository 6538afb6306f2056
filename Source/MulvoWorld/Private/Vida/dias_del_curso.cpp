#include "Vida/dias_del_curso.h"

#include "Geo/azar.h"

namespace mulvo::escena
{
	RecorridoDeSemillas::RecorridoDeSemillas(const RegistroDelCurso& C) : Curso(C), Base(mezcla64(C.semilla ^ 0xC0B5Eull)) {}

	uint64_t RecorridoDeSemillas::Siguiente()
	{
		// A life event is folded in from the day after it: its day, minute, kind and
		// datum, the minute entering as the 32-bit word and the kind as the byte.
		while (Hecho < Curso.hechos.size() && int64_t(Curso.hechos[Hecho].dia) < Proximo)
		{
			const HechoDelCurso& H = Curso.hechos[Hecho];
			const uint64_t H1 = mezcla64(H.dato ^ 0x41C0ull);
			const uint64_t H2 = mezcla64(H1 ^ (uint64_t(uint32_t(H.minuto)) << 8) ^ (uint64_t(uint32_t(H.dia)) << 32) ^ uint64_t(uint8_t(H.tipo)));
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
