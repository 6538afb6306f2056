#pragma once
// The families of the village: who lives in each dwelling on a given day, when
// they came and when they will leave. Nothing is stored: the history of every
// dwelling is redrawn from the village seed, the dwelling and the course.
#include "Edificios/tecnologias.h"
#include "Terreno/ayudas_planas.h"
#include "Vida/sucesos_del_curso.h"

#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct MiembroDelHogar
	{
		std::string_view Nombre;
		uint8_t Papel = 0; // 0 man, 1 woman of the house, 2 son, 3 daughter, 4 grandfather, 5 grandmother
		int32_t Edad = 0;
		uint64_t Semilla = 0;
	};

	inline constexpr int32_t DiaDesdeSiempre = -1000;  // living there since before the game began
	inline constexpr int32_t DiaQueNoLlega = INT32_MAX; // never leaves

	struct Hogar
	{
		std::string_view Apellido;
		uint64_t Sitio = 0; // index of its house in the place list
		int32_t DiaDeLlegada = DiaDesdeSiempre;
		int32_t DiaDeMarcha = DiaQueNoLlega;
		std::vector<MiembroDelHogar> Miembros;
		bool Indicador = false; // keeps a dog
		std::string_view Motivo; // why it leaves when the course forced it; empty otherwise
	};

	// A household drawn from a seed, with at most Plazas members.
	Hogar hogar_de_semilla(uint64_t Semilla, uint64_t Sitio, int32_t Plazas);
	// The household a 64-bit hash stands for, as the flat sales name their buyers: drawn at place 0
	// with at most five members; its surname is row ((hash >> 3) AND 15) of the village's sixteen.
	inline Hogar familia_del_hogar(uint64_t Hash) { return hogar_de_semilla(Hash, 0, 5); }

	// The households living in the village on day Dia, in place and dwelling order.
	// Without a course no departure is forced. Days past DiaMaximoDelCurso are
	// answered as that day.
	std::vector<Hogar> familias_del_pueblo(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t SemillaDelPueblo,
	                                       const RegistroDelCurso* Curso);
	// The same from the course seed (null without a course) and its events up to the day.
	std::vector<Hogar> familias_con_sucesos(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t SemillaDelPueblo,
	                                        const uint64_t* SemillaDelCurso, const std::vector<SucesoDelCurso>& Sucesos);
}
