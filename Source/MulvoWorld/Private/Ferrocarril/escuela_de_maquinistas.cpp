/*
 * Runs a driver's training: a theory exam shuffled from a seed, nine exercises, three titles, a
 * logbook and an instructor's hints. What lasts is in EstadoDeMaquinista, whose Titulos and
 * Ejercicios are bit sets numbered like the tables here. After a service, evaluar_servicio logs
 * it, credits exercises and may grant titles 1 and 2, asking requisitos_de_titulo what is still
 * lacking; the text functions only read that state. consejo_del_instructor picks a hint and
 * InstructorDeMaquinista decides whether it is spoken now.
 */
#include "Ferrocarril/escuela_de_maquinistas.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		// The position is the exercise's identity: it is the case in ejercicio_hecho and the bit
		// in E.Ejercicios, so reordering would change what a driver has already passed. The last
		// value is the title the exercise counts towards.
		constexpr EjercicioDeMaquinista Ejercicios[9] = {
			{"Tomar los mandos", "sacar el tren de la estacion con el instructor al lado", 1},
			{"Arrancar y parar", "parar en la estacion a menos de 15 m del punto", 1},
			{"Parada al punto", "tres paradas a menos de 5 m del punto en un servicio", 1},
			{"Freno de urgencia", "frenar en urgencia a mas de 60 km/h y rearmar parado", 1},
			{"Hombre muerto", "un servicio entero sin que salte el hombre muerto", 1},
			{"ASFA", "reconocer dos balizas en anuncio sin ninguna urgencia", 2},
			{"Puntualidad", "un servicio entero con menos de un minuto de retraso", 2},
			{"Servicio completo", "un servicio entero con nota de 80 o mas", 2},
			{"Enganche", "enganchar la locomotora a los vagones a menos de 5 km/h", 1},
		};

		constexpr TituloDeMaquinista Titulos[3] = {
			{"Aptitud de la escuela de maquinistas", "Licencia de conduccion ferroviaria"},
			{"Habilitacion de maquinista de maniobras", "Certificado de conduccion, categoria A (maniobras)"},
			{"Habilitacion de maquinista de linea", "Certificado de conduccion, categoria B (linea)"},
		};

		// Judges one service by itself; nothing is added up across services, so three stops on the
		// point must come in the same run.
		bool ejercicio_hecho(uint8_t I, const EvaluacionDeServicio& E, bool Completo)
		{
			switch (I)
			{
			case 0: return E.Paradas >= 1 || Completo;
			// The stop count is needed as well, or a service without stops could pass on a mean
			// error of 0.
			case 1: return E.Paradas >= 1 && E.ErrorMedio <= 15.0;
			case 2: return E.AlPunto >= 3;
			case 3: return E.UrgenciasRearmadas >= 1;
			case 4: return Completo && E.UrgenciasHombreMuerto == 0;
			case 5: return E.AnunciosReconocidos >= 2 && E.UrgenciasASFA == 0;
			case 6: return Completo && E.Retraso <= 1.0;
			case 7: return Completo && E.Nota() >= 80;
			case 8: return E.Enganches >= 1 && E.Choques == 0;
			default: return false;
			}
		}

		// Text beyond 511 characters is cut off. Arguments go through C varargs, so they must
		// match the format exactly and strings must be passed as c_str().
		template <typename... T> std::string formato(const char* F, T... Args)
		{
			char B[512];
			std::snprintf(B, sizeof B, F, Args...);
			return B;
		}
	}

	int32_t EvaluacionDeServicio::Nota() const { return nota_del_servicio(*this); }

	// Starts from 100 and subtracts; the first 5 m of mean error and the first minute of delay are
	// free. An error of 15 m, a delay of 3 minutes and one ASFA emergency give 100 - 5 - 10 - 15 =
	// 70.
	int32_t nota_del_servicio(const EvaluacionDeServicio& H)
	{
		const double N = 100.0 - 0.5 * std::max(0.0, H.ErrorMedio - 5.0) - 5.0 * std::max(0.0, H.Retraso - 1.0) - 15.0 * H.UrgenciasASFA -
			10.0 * H.UrgenciasHombreMuerto - 0.5 * H.ExcesoDeVelocidad - 20.0 * H.PasadasSinParar - (30.0 * H.Choques + 10.0 * H.Golpes);
		// A non-number tally would otherwise become an undefined integer.
		if (std::isnan(N)) return 0;
		return int32_t(std::round(std::clamp(N, 0.0, 100.0)));
	}

	// The same day always gives the same exam.
	uint64_t semilla_del_examen(int32_t Dia) { return splitmix64(uint64_t(int64_t(Dia)) * 977u + 0xFC10u); }

	std::vector<PreguntaDeExamen> preguntas_de_maquinista(uint64_t Semilla)
	{
		int64_t Orden[14];
		for (int I = 0; I < 14; ++I) Orden[I] = I;
		// A shuffle from the end down, in which each place swaps with itself or an earlier one.
		// The exam takes the first places of this order, so no question appears twice;
		// PreguntasDelExamen must not exceed 14.
		for (uint64_t I = 13; I >= 1; --I) std::swap(Orden[I], Orden[splitmix64(Semilla ^ (I * 0x9E37u)) % (I + 1)]);
		std::vector<PreguntaDeExamen> R(PreguntasDelExamen);
		for (uint64_t K = 0; K < uint64_t(PreguntasDelExamen); ++K)
		{
			PreguntaDeExamen& P = R[K];
			P.Pregunta = Orden[K];
			for (uint64_t I = 3; I >= 1; --I) std::swap(P.Opciones[I], P.Opciones[splitmix64(Semilla + 81u * (7u * K + I)) % (I + 1)]);
			for (int64_t I = 0; I < 4; ++I)
				if (P.Opciones[I] == 0) P.Correcta = I;
		}
		return R;
	}

	// Compares by position, in either case. Missing answers score nothing, surplus ones are
	// ignored, and another character, even a space, uses up its question.
	int32_t aciertos_del_examen(const std::vector<PreguntaDeExamen>& Preguntas, std::string_view Respuestas)
	{
		int32_t N = 0;
		for (size_t I = 0; I < Respuestas.size() && I < Preguntas.size(); ++I)
		{
			char C = Respuestas[I];
			if (C >= 'A' && C <= 'D') C = char(C - 'A' + 'a');
			if (C >= 'a' && C <= 'd' && C - 'a' == Preguntas[I].Correcta) ++N;
		}
		return N;
	}

	std::string respuestas_correctas(const std::vector<PreguntaDeExamen>& Preguntas)
	{
		std::string R;
		for (const PreguntaDeExamen& P : Preguntas) R += char('a' + P.Correcta);
		return R;
	}

	// An index past 8 gives entry 7 rather than reading beyond the table.
	EjercicioDeMaquinista ejercicio_de_maquinista(uint8_t I) { return Ejercicios[I <= 8 ? I : 7]; }

	std::string_view nombre_de_titulo(uint8_t T, int32_t Ano)
	{
		const TituloDeMaquinista& Titulo = Titulos[std::min<uint8_t>(T, 2)];
		return Ano >= 2010 ? Titulo.NombreDesde2010 : Titulo.NombreHasta2009;
	}

	// Lists what is still missing for a title, without checking whether it is already held. For
	// title 2 the practical exam is always in the list, so a list of one means everything else is
	// met; evaluar_servicio relies on that.
	std::vector<std::string> requisitos_de_titulo(const EstadoDeMaquinista& E, uint8_t Titulo)
	{
		std::vector<std::string> R;
		if (Titulo == 0)
		{
			if (!E.Teorico()) R.emplace_back("aprobar el examen teorico");
			return R;
		}
		if (!(E.Titulos & 1)) R.emplace_back("la licencia");
		if (Titulo == 2 && !(E.Titulos & 2)) R.emplace_back("el certificado A");
		for (uint8_t I = 0; I <= 8; ++I)
			if (Ejercicios[I].Titulo == Titulo && !(E.Ejercicios & (1u << I))) R.push_back("el ejercicio " + std::string(Ejercicios[I].Nombre));
		if (Titulo != 2) return R;
		int32_t J = 0;
		double S = 0.0;
		for (const AsientoDelMaquinista& A : E.Libro)
			if (A.DePracticas)
			{
				++J;
				S += A.Kilometros;
			}
		// With 3 practice services and 62.4 km logged, this asks for 2 more services and 38 km.
		if (J < 5) R.push_back(std::to_string(5 - J) + " servicios de practicas");
		if (S < 100.0) R.push_back(std::to_string(std::lround(100.0 - S)) + " km de practicas");
		R.emplace_back("el examen practico (un servicio entero con 70 o mas)");
		return R;
	}

	// Settles a finished service. The order of the steps matters, since each reads what the
	// earlier ones left in E.
	void evaluar_servicio(ResultadoDePracticas& R, EstadoDeMaquinista& E, AsientoDelMaquinista Asiento, const EvaluacionDeServicio& Ev, bool Completo)
	{
		R = {};
		// Decided before this service is logged or credited, so the run that completes the
		// requirements is not itself the exam; that is the next complete one.
		R.ExamenHecho = uint8_t(Completo && !(E.Titulos & 4) && requisitos_de_titulo(E, 2).size() == 1);
		Asiento.DePracticas = !(E.Titulos & 4);
		// Copied now because the entry is moved into the logbook on the next line.
		const int32_t Nota = Asiento.Nota;
		E.Libro.push_back(std::move(Asiento));
		// Without the licence a service is logged but earns no exercises.
		if (E.Titulos & 1)
			for (uint8_t I = 0; I <= 8; ++I)
				if (!(E.Ejercicios & (1u << I)) && ejercicio_hecho(I, Ev, Completo))
				{
					E.Ejercicios |= 1u << I;
					R.EjerciciosNuevos.push_back(I);
				}
		// Comes after the exercises so that the last one needed brings the title in the same
		// service.
		if ((E.Titulos & 1) && !(E.Titulos & 2) && requisitos_de_titulo(E, 1).empty())
		{
			E.Titulos |= 2;
			R.TitulosNuevos.push_back(1);
		}
		// Besides a mark of 70, the exam allows no ASFA emergency and no stop passed.
		if (R.ExamenHecho && Nota >= 70 && Ev.UrgenciasASFA == 0 && Ev.PasadasSinParar == 0)
		{
			R.ExamenAprobado = 1;
			E.Titulos |= 4;
			R.TitulosNuevos.push_back(2);
		}
	}

	// Minutes between two moments, rounded to the nearest. From minute 1430 of one day to minute
	// 20 of the next is 1440 + 20 - 1430 = 30. A negative or non-number span gives 0, and a huge
	// one is held to the largest int32_t.
	int32_t minutos_de_servicio(int32_t DiaInicial, double MinutoInicial, int32_t Dia, double Minuto)
	{
		const double M = double(int64_t(Dia) - DiaInicial) * 1440.0 + Minuto - MinutoInicial;
		if (!(M > 0.0)) return 0;
		return int32_t(std::min(std::floor(M + 0.5), 2147483647.0));
	}

	std::string texto_de_examen()
	{
		return formato("Examen de la escuela de maquinistas: %d preguntas, se aprueba con %d. Responde con mulvo.ExamenDeMaquinista y una letra por pregunta",
			PreguntasDelExamen, AciertosParaAprobar);
	}

	std::string texto_de_nota(int32_t Aciertos, int32_t Preguntas, int32_t Ano)
	{
		const std::string Veredicto = Aciertos >= AciertosParaAprobar ? "Aprobado: " + std::string(nombre_de_titulo(0, Ano))
																	  : std::string("Suspenso: vuelve a estudiar el reglamento");
		return formato("Examen teorico: %d de %d. %s", Aciertos, Preguntas, Veredicto.c_str());
	}

	std::vector<std::string> textos_de_titulos(const EstadoDeMaquinista& E, int32_t Ano)
	{
		std::vector<std::string> R;
		for (uint8_t T = 0; T < 3; ++T)
		{
			std::string Linea = std::string(nombre_de_titulo(T, Ano)) + ": ";
			if (E.Titulos & (1u << T)) Linea += "lo tienes";
			else
			{
				Linea += "falta ";
				const std::vector<std::string> Faltan = requisitos_de_titulo(E, T);
				for (size_t I = 0; I < Faltan.size(); ++I) Linea += (I ? ", " : "") + Faltan[I];
			}
			R.push_back(std::move(Linea));
		}
		return R;
	}

	std::string texto_del_libro(const EstadoDeMaquinista& E)
	{
		double Km = 0.0, KmPracticas = 0.0;
		int64_t Minutos = 0;
		int32_t Practicas = 0;
		for (const AsientoDelMaquinista& A : E.Libro)
		{
			Km += A.Kilometros;
			Minutos += A.Minutos;
			if (A.DePracticas)
			{
				++Practicas;
				KmPracticas += A.Kilometros;
			}
		}
		// The minutes are padded to two digits, so 125 minutes read "2 h 05 min".
		return formato("Libro del maquinista: %d servicios, %.0f km, %lld h %02lld min; de practicas %d servicios y %.0f km", int32_t(E.Libro.size()),
			Km, static_cast<long long>(Minutos / 60), static_cast<long long>(Minutos % 60), Practicas, KmPracticas);
	}

	// Returns the code of the most pressing hint, 0 for none. The tests run from urgent to mild
	// and the first match wins, so a pending ASFA warning hides the rest.
	uint8_t consejo_del_instructor(const EstadoDeConduccion& C, double D, bool ListoParaSalir)
	{
		const double V = C.Velocidad, Vmax = C.VelocidadMaxima;
		if (C.AsfaPendiente) return 1;
		if (C.HombreMuertoPendiente) return 2;
		// The same 80% braking curve as vigilancia_de_velocidad, with 1 m/s to spare. At 1.0 m/s²
		// and 250 m the curve gives 20 m/s, so the hint comes above 21, unless the brake is
		// already past notch 3 or in emergency.
		if (!C.FrenoDeUrgencia && C.PuntoDeFreno <= 3 && D > 0.0 && V > std::sqrt(1.6 * C.Deceleracion * D) + 1.0) return 3;
		// The margin is 5 km/h expressed in m/s.
		if (V > Vmax + 1.3888888888888888) return 4;
		if (ListoParaSalir && V < 0.05 && C.PuntoDeTraccion == 0) return 5;
		if (C.PuntoDeTraccion == 10 && V > 0.97 * Vmax) return 6;
		return 0;
	}

	std::string_view texto_de_consejo(uint8_t Consejo)
	{
		switch (Consejo)
		{
		case 1: return "El instructor: reconoce el ASFA, espacio, ya";
		case 2: return "El instructor: el hombre muerto, pulsa espacio";
		case 3: return "El instructor: frena ya, que no paras en el anden";
		case 4: return "El instructor: vas por encima de la maxima, quita traccion";
		case 5: return "El instructor: puertas cerradas, quita freno y tira";
		case 6: return "El instructor: ya vas lanzado, quita traccion y deja que ruede";
		default: return {};
		}
	}

	// A new hint is spoken at once, the same one again only after more than 10 s. Passing 0 clears
	// the memory, so a hint that returns after a quiet step is spoken immediately.
	bool InstructorDeMaquinista::Paso(float Segundos, uint8_t Consejo)
	{
		SegundosDelConsejo += Segundos;
		bool Decir = false;
		if (Consejo != 0 && (Consejo != UltimoConsejo || SegundosDelConsejo > 10.f))
		{
			Decir = true;
			SegundosDelConsejo = 0.f;
		}
		UltimoConsejo = Consejo;
		return Decir;
	}
}
