/*
 * Holds a multiple-choice question bank for a pilot's theory exam and grades answers against it.
 * Each question's options are shuffled by a generator seeded from its bank position and the exam
 * seed, so the order is never stored: grading rebuilds it. The same seed must therefore be used to
 * show an exam, to produce studied answers and to grade. Answers are matched to questions by their
 * order within the subject.
 */
#include "Aviacion/preguntas_de_vuelo.h"

#include "Geo/splitmix.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace mulvo::escena::aviacion
{
	// The span refers to a static array and stays valid for the whole run. A question's index is
	// its identity and feeds its shuffle, so inserting one in the middle changes the option order
	// of those after it. Each entry has its right option first, which makes the shuffle the only
	// thing that hides it.
	std::span<const PreguntaDeExamen> banco_de_preguntas()
	{
		// clang-format off
		static const PreguntaDeExamen Banco[] = {
			{0, "Dos aviones convergen al mismo nivel. \u00bfQuien cede el paso?", {"El que tiene al otro a su derecha", "El que tiene al otro a su izquierda", "El mas rapido", "El mas grande"}, 0},
			{0, "Las minimas VFR por debajo de 3.000 ft en espacio G: visibilidad de vuelo", {"5 km", "1,5 km", "8 km", "10 km"}, 0},
			{0, "Para volar con un pasajero el piloto necesita en los 90 dias anteriores", {"Tres despegues y tres tomas", "Una toma", "Dos horas de vuelo", "Nada"}, 0},
			{0, "El codigo de transpondedor de fallo de comunicaciones es", {"7600", "7500", "7700", "2000"}, 0},
			{1, "La hipoxia empieza a notarse sin oxigeno a partir de unos", {"10.000 ft", "3.000 ft", "25.000 ft", "1.000 ft"}, 0},
			{1, "Tras bucear con botella, antes de volar hay que esperar al menos", {"12 horas", "1 hora", "Nada", "30 minutos"}, 0},
			{1, "La ilusion de la pista mas estrecha de lo normal hace volar la final", {"Mas alto de lo debido", "Mas bajo de lo debido", "Mas rapido", "Igual"}, 0},
			{2, "Al subir en la atmosfera estandar la temperatura baja unos", {"2 grados cada 1.000 ft", "1 grado cada 1.000 m", "6,5 grados cada 1.000 ft", "Nada"}, 0},
			{2, "Un frente frio activo suele traer", {"Cumulonimbos y chubascos", "Niebla de radiacion", "Cielo despejado", "Estratos sin lluvia"}, 0},
			{2, "Volando de alta a baja presion sin cambiar el QNH, el altimetro marca", {"Mas de lo que se vuela", "Menos de lo que se vuela", "Lo mismo", "Cero"}, 0},
			{3, "La frecuencia aeronautica de emergencia es", {"121,5 MHz", "118,0 MHz", "123,45 MHz", "136,975 MHz"}, 0},
			{3, "'Mayday' se dice", {"Tres veces", "Una vez", "Dos veces", "Cuatro veces"}, 0},
			{3, "La letra B en el alfabeto aeronautico es", {"Bravo", "Beta", "Baker", "Bueno"}, 0},
			{4, "Al doble de velocidad, la sustentacion con el mismo angulo de ataque", {"Se multiplica por cuatro", "Se duplica", "Es la misma", "Se reduce a la mitad"}, 0},
			{4, "El avion entra en perdida cuando", {"Se pasa del angulo de ataque critico", "Va despacio", "Tiene poco motor", "Sube mucho"}, 0},
			{4, "En un viraje nivelado de 60 grados de alabeo, el factor de carga es", {"2", "1,4", "1", "3"}, 0},
			{5, "Ante un fallo de motor en la subida inicial a baja altura", {"Aterrizar mas o menos de frente", "Volver a la pista", "Virar 180 grados", "Subir para ganar altura"}, 0},
			{5, "La luz anticolision se enciende", {"Antes de arrancar y hasta parar el motor", "Solo de noche", "Solo en vuelo", "Al aterrizar"}, 0},
			{5, "Los flaps de la toma se sacan", {"Dentro de su arco blanco de velocidad", "A cualquier velocidad", "Solo en tierra", "Por encima de Vne"}, 0},
			{6, "Con un dia caluroso y un aerodromo alto, la carrera de despegue", {"Se alarga", "Se acorta", "Es la misma", "Depende del viento solo"}, 0},
			{6, "El centro de gravedad muy atrasado hace el avion", {"Inestable en cabeceo", "Mas estable", "Mas lento", "Mas pesado"}, 0},
			{6, "El combustible de reserva VFR de dia es, como poco, para", {"30 minutos", "5 minutos", "2 horas", "Nada"}, 0},
			{7, "La calefaccion del carburador se usa contra", {"El hielo en el carburador", "El frio en la cabina", "El aceite espeso", "La lluvia"}, 0},
			{7, "Si al probar las magnetos el motor se para en una de ellas", {"No se vuela", "Se vuela igual", "Se vuela solo de dia", "Se cambia la mezcla"}, 0},
			{7, "La aguja del tacometro en el arco rojo indica", {"Exceso de vueltas", "Todo bien", "Poco aceite", "Mezcla pobre"}, 0},
			{8, "Un grado de latitud son", {"60 millas nauticas", "100 km", "1 milla", "10 NM"}, 0},
			{8, "Con viento de la derecha, para mantener la derrota se pone el morro", {"A la derecha", "A la izquierda", "Recto", "Abajo"}, 0},
			{8, "El rumbo magnetico es el verdadero corregido por", {"La declinacion", "El desvio de la brujula", "El viento", "La altitud"}, 0},
		};
		// clang-format on
		return Banco;
	}

	// Returns bank indices in ascending order, and an empty list for a subject without questions.
	// Answer lists follow this same order.
	std::vector<int32_t> preguntas_de_materia(int32_t Materia)
	{
		std::vector<int32_t> R;
		const std::span<const PreguntaDeExamen> B = banco_de_preguntas();
		for (size_t K = 0; K < B.size(); ++K)
			if (B[K].Materia == Materia) R.push_back(int32_t(K));
		return R;
	}

	std::array<int32_t, 4> orden_de_respuestas(int32_t Posicion, uint64_t Semilla)
	{
		using geo::fin_splitmix64;
		using geo::IncrementoSplitMix;
		// Orden maps a displayed slot to the option's index in the bank.
		std::array<int32_t, 4> Orden{0, 1, 2, 3};
		// Mixing in the position gives questions under one seed different starting states. The
		// product is taken in 64 bits, so it cannot overflow for any int32 position.
		uint64_t Z = uint64_t(int64_t(Posicion) * 40503) ^ Semilla;
		// Fisher-Yates from the last slot down: slot K swaps with one of 0 to K, so the result is
		// always a permutation of the four options.
		for (int32_t K = 3; K >= 1; --K)
		{
			Z = fin_splitmix64(Z + IncrementoSplitMix);
			std::swap(Orden[size_t(K)], Orden[size_t(Z % uint64_t(K + 1))]);
		}
		return Orden;
	}

	namespace
	{
		// As the C conversion reads it: leading blanks, a sign and digits; none read 0; clamped to int32.
		int32_t entero_de_texto(std::string_view Texto)
		{
			// strtoll needs a terminated string, which a string_view does not promise, hence the
			// copy.
			const std::string S(Texto);
			errno = 0;
			const long long V = std::strtoll(S.c_str(), nullptr, 10);
			return int32_t(std::clamp<long long>(V, INT32_MIN, INT32_MAX));
		}
	}

	// Always yields a usable subject: text without a number and negative values become 0, and
	// larger numbers become the last subject.
	int32_t materia_de_texto(std::string_view Texto) { return std::clamp(entero_de_texto(Texto), 0, NumeroDeMaterias - 1); }

	// The factor 31 keeps day and subject pairs distinct while subjects stay below 31: day 10,
	// subject 3 gives 313. The same pair always brings back the same exam.
	uint64_t semilla_del_teorico(int32_t Dia, int32_t Materia) { return geo::splitmix64(uint64_t(int64_t(Dia) * 31 + Materia)); }

	int32_t respuesta_de_texto(std::string_view Texto)
	{
		// Only a single lower-case letter counts as one, so c gives 2. Anything else is read as a
		// number and not limited here; teorico_aprobado counts values outside 0 to 3 as wrong.
		if (Texto.size() == 1 && Texto[0] >= 'a' && Texto[0] <= 'd') return Texto[0] - 'a';
		return entero_de_texto(Texto);
	}

	std::vector<int32_t> respuestas_estudiadas(int32_t Materia, uint64_t Semilla)
	{
		std::vector<int32_t> R;
		const std::span<const PreguntaDeExamen> B = banco_de_preguntas();
		for (const int32_t P : preguntas_de_materia(Materia))
		{
			const std::array<int32_t, 4> Orden = orden_de_respuestas(P, Semilla);
			// Searches the shuffle backwards, from bank option to displayed slot: with the order
			// 2, 0, 3, 1 and right option 0, the answer is slot 1.
			R.push_back(int32_t(std::find(Orden.begin(), Orden.end(), B[size_t(P)].Correcta) - Orden.begin()));
		}
		return R;
	}

	bool teorico_aprobado(int32_t Materia, std::span<const int32_t> Respuestas, uint64_t Semilla)
	{
		const std::vector<int32_t> Preguntas = preguntas_de_materia(Materia);
		// Without the empty check, a subject with no questions would pass, since 0 >= 0 holds
		// below. A list of the wrong length fails outright instead of being graded in part.
		if (Preguntas.empty() || Respuestas.size() != Preguntas.size()) return false;
		const std::span<const PreguntaDeExamen> B = banco_de_preguntas();
		size_t Bien = 0;
		for (size_t K = 0; K < Preguntas.size(); ++K)
		{
			const int32_t R = Respuestas[K];
			// An out-of-range answer is a miss, and skipping it also keeps the index into the four
			// slots valid.
			if (R < 0 || R > 3) continue;
			const PreguntaDeExamen& P = B[size_t(Preguntas[K])];
			if (orden_de_respuestas(Preguntas[K], Semilla)[size_t(R)] == P.Correcta) ++Bien;
		}
		// Three quarters in whole numbers, without rounding: four questions need 3 right, but
		// three need all 3, because 2 x 4 = 8 is less than 9.
		return Bien * 4 >= Preguntas.size() * 3;
	}
}
