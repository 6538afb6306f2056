#pragma once
// The train-driver school: the theory exam, the exercises and titles, the
// marking of a driven service, the driver's log and the instructor's prompts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct AsientoDelMaquinista
	{
		int32_t Dia = 0;
		std::string Trayecto; // "<origen> a <destino>" in the direction driven
		std::string Tren;     // "tren" when the train has no name
		double Kilometros = 0.0;
		int32_t Minutos = 0;
		int32_t Nota = 0;
		bool DePracticas = false;

		friend bool operator==(const AsientoDelMaquinista&, const AsientoDelMaquinista&) = default;
	};

	// One service of the driver's log as its save line reads and writes it.
	struct AsientoDeMaquinista : AsientoDelMaquinista
	{
	};

	// A title of the school, named as the year names it: 0 the licence, 1 shunting, 2 line.
	struct TituloDeMaquinista
	{
		std::string_view NombreHasta2009;
		std::string_view NombreDesde2010;
	};

	// The player's school state: a new game starts it empty.
	struct EstadoDeMaquinista
	{
		bool TeoricoAprobado = false;
		uint8_t Titulos = 0;     // bit 0 licence, bit 1 shunting, bit 2 line
		uint32_t Ejercicios = 0; // bit e: exercise e (0..8) passed
		std::vector<AsientoDelMaquinista> Libro; // every driven service, oldest first
		const std::vector<AsientoDelMaquinista>& Servicios() const { return Libro; }
		bool Teorico() const { return TeoricoAprobado; } // the theory exam is passed

		// A "maquinista.estado" or "maquinista.asiento" save line (key exact); true when taken.
		bool LeerLinea(std::string_view Clave, std::string_view Valor);

		friend bool operator==(const EstadoDeMaquinista&, const EstadoDeMaquinista&) = default;
	};

	// The tallies of the service being driven.
	struct EvaluacionDeServicio
	{
		int32_t Paradas = 0;
		int32_t AlPunto = 0;
		double ErrorMedio = 0.0; // m
		double Retraso = 0.0;    // min
		int32_t UrgenciasASFA = 0;
		int32_t UrgenciasHombreMuerto = 0;
		double ExcesoDeVelocidad = 0.0; // s
		int32_t PasadasSinParar = 0;
		int32_t AnunciosReconocidos = 0;
		int32_t UrgenciasRearmadas = 0;
		int32_t Enganches = 0;
		int32_t Golpes = 0;
		int32_t Choques = 0;

		int32_t Nota() const;
	};

	// The counters of the service the player drives from the cab, as the game mode keeps them.
	struct HojaDelServicio : EvaluacionDeServicio
	{
	};

	// The mark of a service, 0 to 100: from 100, half a point a metre of mean error beyond 5 m, 5 a minute of
	// delay beyond 1, 15 an ASFA emergency, 10 a dead-man one, half a point a second of overspeed, 20 a
	// stop passed, 30 a derailment and 10 a knock.
	int32_t nota_del_servicio(const EvaluacionDeServicio& Hoja);

	// What the train-driving step keeps of the train being driven.
	struct EstadoDeConduccion
	{
		int32_t Linea = -1; // index in the line list; negative when none is driven
		uint8_t Ida = 1;    // non-zero: outward
		std::string Tren;   // display name of the rolling stock; empty when it has none
		double Posicion = 0.0;       // m along the line
		// Where (m along the line) and when (game day and minute of that day) the service began.
		struct
		{
			double Posicion = 0.0;
			int32_t Dia = 0;
			double Minuto = 0.0;
		} InicioDeConduccion;
		double Velocidad = 0.0, VelocidadMaxima = 0.0; // m/s
		double Deceleracion = 1.0;   // m/s^2
		int32_t PuntoDeTraccion = 0; // 0..10
		int32_t PuntoDeFreno = 0;    // 0..5
		bool FrenoDeUrgencia = false, AsfaPendiente = false, HombreMuertoPendiente = false;
		bool InversorAtras = false;  // the reverser set backwards
	};

	struct PreguntaDeExamen
	{
		int64_t Pregunta = 0;
		int64_t Opciones[4] = {0, 1, 2, 3};
		int64_t Correcta = 0; // position at which option 0 is shown
	};

	struct EjercicioDeMaquinista
	{
		std::string_view Nombre, Condicion;
		uint8_t Titulo = 1;
	};

	struct ResultadoDePracticas
	{
		std::vector<uint8_t> EjerciciosNuevos;
		std::vector<uint8_t> TitulosNuevos;
		uint8_t ExamenHecho = 0;
		uint8_t ExamenAprobado = 0;
	};

	inline constexpr int32_t PreguntasDelExamen = 10;
	inline constexpr int32_t AciertosParaAprobar = 8;

	// The exam of a game day: the questions change every day and stay within a day.
	uint64_t semilla_del_examen(int32_t Dia);
	std::vector<PreguntaDeExamen> preguntas_de_maquinista(uint64_t Semilla);
	// Right answers of a text of letters a..d (either case); anything else, or a missing letter, is wrong.
	int32_t aciertos_del_examen(const std::vector<PreguntaDeExamen>& Preguntas, std::string_view Respuestas);
	// The letters that answer every question right.
	std::string respuestas_correctas(const std::vector<PreguntaDeExamen>& Preguntas);

	EjercicioDeMaquinista ejercicio_de_maquinista(uint8_t Indice);
	// The title's name in a calendar year (the names changed in 2010).
	std::string_view nombre_de_titulo(uint8_t Titulo, int32_t Ano);
	std::vector<std::string> requisitos_de_titulo(const EstadoDeMaquinista& E, uint8_t Titulo);
	void evaluar_servicio(ResultadoDePracticas& R, EstadoDeMaquinista& E, AsientoDelMaquinista Asiento, const EvaluacionDeServicio& Ev, bool Completo);

	// Minutes at the controls from (day, minute) to (day, minute), across midnights; never negative.
	int32_t minutos_de_servicio(int32_t DiaInicial, double MinutoInicial, int32_t Dia, double Minuto);

	// The notices of the school's commands.
	std::string texto_de_examen();
	std::string texto_de_nota(int32_t Aciertos, int32_t Preguntas, int32_t Ano);
	std::vector<std::string> textos_de_titulos(const EstadoDeMaquinista& E, int32_t Ano);
	std::string texto_del_libro(const EstadoDeMaquinista& E);

	// The instructor's prompt for the driving state (0 none) and its text.
	uint8_t consejo_del_instructor(const EstadoDeConduccion& C, double DistanciaAParada, bool ListoParaSalir);
	std::string_view texto_de_consejo(uint8_t Consejo);
	// Says a prompt at once when the situation changes and again every 10 s while it lasts.
	struct InstructorDeMaquinista
	{
		float SegundosDelConsejo = 0.f;
		uint8_t UltimoConsejo = 0;

		// True when prompt d is to be said now.
		bool Paso(float Segundos, uint8_t Consejo);
	};
}
