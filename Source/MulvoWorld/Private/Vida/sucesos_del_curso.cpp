#include "Vida/sucesos_del_curso.h"

#include "Geo/azar.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>

namespace mulvo::escena
{
	uint8_t tipo_de_suceso(uint64_t S)
	{
		const uint64_t R = S % 1000u;
		if (R < 40u) return 1;
		if (R < 100u) return 2;
		if (R < 140u) return 3;
		return 0;
	}

	std::vector<SucesoDelCurso> sucesos_del_curso(const RegistroDelCurso& Curso, int64_t UltimoDia)
	{
		std::vector<SucesoDelCurso> Sucesos;
		// The start day is kept unsigned; read as a signed day, so a huge value is a start that never comes.
		const int64_t Inicio = int64_t(Curso.segundo);
		const int64_t Primero = Inicio >= DiaMaximoDelCurso ? int64_t(DiaMaximoDelCurso) + 1 : std::max<int64_t>(Inicio + 1, 1);
		const int64_t Ultimo = std::min<int64_t>(UltimoDia, DiaMaximoDelCurso);
		if (Ultimo < Primero) return Sucesos;
		RecorridoDeSemillas Dias(Curso);
		for (int64_t D = 0; D <= Ultimo; ++D)
		{
			const uint64_t S = Dias.Siguiente();
			if (D < Primero) continue;
			if (const uint8_t T = tipo_de_suceso(S)) Sucesos.push_back({int32_t(D), T, mezcla64(S ^ 0x5ce5u)});
		}
		return Sucesos;
	}
}
