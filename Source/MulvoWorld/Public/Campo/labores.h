#pragma once
// The records of the farm simulation around the player: the labour a plot
// does today, the plots with their day states and ground grid, the live
// labour of a plot, and the farm state that the game mode owns.
#include "Campo/cultivo_de_finca.h"
#include "Campo/maquinaria.h"
#include "Campo/movimiento_de_maquina.h"
#include "Campo/parcelas.h"
#include "Campo/procedimiento_de_enganche.h"
#include "Campo/ruta_de_labor.h"
#include "Campo/tipos_de_labor.h"
#include "Campo/turnos_al_volante.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mulvo::escena
{
	// One driving input.
	struct MandoDeMaquina
	{
		double Acelerador = 0; // 0..1
		double Freno = 0;      // 0..1
		double Volante = 0;    // -1..1
	};

	// The working bar at one instant: centre (m, plot frame), heading (rad) and width (m).
	struct PoseDeApero
	{
		double X = 0, Y = 0, Rumbo = 0, Ancho = 0;
	};

	struct PosturaEnPasadas;

	// A rectangle of a plot, metres.
	struct RectanguloDeLabor
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	// Which cells of a plot have been worked today.
	struct RejillaDeLabor
	{
		double Largo = 1.0, Ancho = 1.0, Celda = 1.0;
		std::int32_t Nx = 0, Ny = 0;
		std::vector<std::uint8_t> Hecha;  // Nx x Ny, row by row along y
		std::vector<std::uint8_t> Dentro; // the workable part
		std::int32_t Total = 0;
		std::int32_t Hechas = 0; // worked cells inside; only grows during a day

		RejillaDeLabor() = default;
		// A plot Ancho m across the passes (y) and Largo m along them (x), in square cells of at least
		// CeldaMinima m and never many more than 250,000: Nx columns along x, Ny rows along y, all inside.
		RejillaDeLabor(double Ancho, double Largo, double CeldaMinima);

		// Marks every inside cell whose centre falls in [X0, X1) x [Y0, Y1), metres.
		void MarcarRectangulo(double X0, double Y0, double X1, double Y1);
		// Marks the work done up to pose P over a plot LargoDeFinca m along the passes and AnchoDeFinca m
		// across, with passes Separacion m apart: the finished passes, then the current pass's stretch
		// behind the machine.
		void MarcarHasta(double LargoDeFinca, double AnchoDeFinca, double Separacion, const PosturaEnPasadas& P);
		// Marks the inside cells swept by the bar from A to B and gives how many were new; a jump of more
		// than 5 m between the two bar centres marks nothing.
		std::int32_t MarcarBarrido(const PoseDeApero& A, const PoseDeApero& B);

		// Rectangles covering every cell whose worked flag is Hecho, each cell once: runs of a row
		// carry on a rectangle of the row before only when they have the same ends.
		std::vector<RectanguloDeLabor> Rectangulos(bool Hecho) const;
	};

	// The sampled ground of a plot: node heights (engine cm) and the cells that are field.
	struct RejillaDeFinca
	{
		std::int32_t Nx = 2, Ny = 2;
		float Paso = 250.f; // cm between nodes: 250 near, 1000 far
		std::vector<float> Alturas;        // Nx x Ny, row by row along y
		std::vector<std::uint8_t> Dentro; // (Nx - 1) x (Ny - 1)

		// The ground height at (X, Y) cm, bilinear between the nodes.
		float AlturaEn(float X, float Y) const;
		// The point is field: no mask, or its cell is marked.
		bool EnElCampo(float X, float Y) const;
	};

	// The labour a plot does today: machinery, figures, passes and hours.
	struct LaborDelDia
	{
		std::uint8_t Activa = 0; // a machine works the plot today
		TipoDeLabor Tipo = LaborNinguna;
		std::int32_t Maquina = -1;
		std::int32_t Apero = -1;
		FigurasDeLabor Figuras;
		double Hectareas = 0;
		double HorasNecesarias = 0;
		double Largo = 0;      // m along x, the direction of the passes
		double Ancho = 0;      // m along y, across the passes
		double Separacion = 0; // m between passes
		double Cabecera = 0;   // m of headland
		std::int32_t Pasadas = 0;
		double Recta = 0;     // m of one pass's straight part
		double Recorrido = 0; // m of the whole path with its turns
		double HoraDeInicio = 8.0;
		double Horas = 1.0; // working hours today
		std::uint8_t VariosDias = 0;
		double YaHecho = 0; // share of the labour done on an earlier working day (a labour taken up again)

		// The progress by the clock at hour H (decimal hours): mornings up to 14:00, afternoons 16:00 to 21:00;
		// a labour taken up again starts from what was done before.
		double AvanceALaHora(double H) const;
		// Where the machine is at hour H: 0 away, 1 arriving (the quarter of an hour before the start),
		// 2 working, 3 stopped for the midday break, 4 finished and about to leave (a quarter of an hour).
		// A machine that refuels at midday is away during the break.
		std::int32_t FaseALaHora(double H, bool RepostaAMediodia) const;
		// The hour the day's work ends: 16:00 plus what the morning could not do, or the start plus the hours.
		double HoraDeAcabar() const;
	};

	// The fuel of a plot's machine at an hour of its working day, litres.
	struct EstadoDeCombustible
	{
		double Deposito = 0;  // the machine's tank
		double Necesario = 0; // what the whole labour burns
		double Gastado = 0;   // used so far today (since the midday refill when there was one)
		double Queda = 0;     // left in the tank, never below 0
		std::uint8_t Repostado = 0; // the tank was filled during the midday break
	};

	enum FaseDeMaquina : std::int32_t
	{
		FaseAusente = 0,
		FaseLlegando = 1,
		FaseTrabajando = 2,
		FaseParada = 3,
		FaseAcabada = 4,
	};

	// A road piece beside a plot: ends and half-width, mm.
	struct ViaJuntoAFinca
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, SemiAncho = 0;
	};

	// The actors of a plot and of a labour; the game mode defines them.
	struct CuerposDeFinca;
	struct CuerposDeLabor;
	// A plot's ground grid being measured on a worker, and the sweep around the player on a
	// worker (paso_de_fincas.h).
	struct MedidaDeFinca;
	struct BarridoDeFincas;
	struct ObraDeSuperficie;
	struct MaquinaDeLabor;

	// One arable plot near the player.
	struct FincaDeLabor
	{
		std::shared_ptr<CuerposDeFinca> Cuerpos; // surface, machine and implement bodies
		std::int32_t Dia = -1; // the game day the entry was built for
		std::uint8_t Cerca = 0;
		std::uint8_t ConLabor = 0;
		CultivoDeFinca EstadoDeAyer;
		CultivoDeFinca EstadoDeHoy;
		std::uint8_t EstadosListos = 0;
		LaborDelDia Labor;
		double AvanceMostrado = -1.0;
		struct Parcela Parcela;
		RejillaDeFinca Rejilla;
		float LargoCm = 0.f, AnchoCm = 0.f;
		std::array<double, 3> PosicionLejana{};
		std::uint8_t PosicionLejanaValida = 0;
		// A build under way over several frames: nodes measured (-1 when none is under way),
		// cells tested, and the roads beside the plot.
		std::int32_t NodosMedidos = -1;
		std::int32_t CeldasProbadas = 0;
		std::int32_t EsperasDeColision = 0; // frames its traces waited for bodies' collision cooked on workers
		std::vector<ViaJuntoAFinca> ViasCerca;
		std::shared_ptr<MedidaDeFinca> Medida; // the grid handed to a worker, while it is measured
		std::shared_ptr<ObraDeSuperficie> Obra; // the surface being built on a worker

		// The fuel of the day's machine at hour H.
		EstadoDeCombustible Combustible(double H) const;
		// The progress at hour H, counting from where the owner went on alone when he did.
		double AvanceConDueno(const MaquinaDeLabor& M, double H) const;
	};

	// The live labour of a plot that someone acts on, for one game day.
	struct MaquinaDeLabor
	{
		std::int32_t Dia = -1;
		std::uint8_t RejillaLista = 0;
		RejillaDeLabor Rejilla;
		double AvanceDibujado = -1.0;
		double HoraDeDibujo = -100.0;
		double AvanceAplicado = -1.0;
		std::uint8_t EnVivo = 0;
		std::uint8_t AlVolanteJugador = 0;
		std::uint8_t TramoActivo = 0;
		// The player riding beside the owner asked to get off: the owner stops at the next headland turn and
		// lets him down there.
		std::uint8_t BajadaPedida = 0;
		// Finishing runs the owner has driven over what his passes left, and the worked cells when the grid was
		// last looked at for gaps and how many it held.
		std::int32_t Repasos = 0, HechasAlContar = -1, HuecosContados = 0;
		// The passes a route driven to its end has gone over, from the first (its turns give up the passes' ends,
		// which the work grid alone would take for unfinished); the pass after the route under way.
		std::int32_t PasadasRecorridas = 0, PasadaTrasLaRuta = 0;
		double AvanceDelDueno = 0, HoraDelDueno = 0;
		std::uint8_t DuenoSolo = 0;
		double HoraDelUltimoPaso = 24.0; // the hour of the labour's last step: a day left earlier (a jump) is the owner's from then
		std::uint8_t PoseAnteriorValida = 0;
		PoseDeApero PoseAnterior;
		std::uint8_t Acabada = 0;
		double HoraDeFin = -1.0;
		std::shared_ptr<CuerposDeLabor> Cuerpos; // the people and the harvest's bodies
		std::uint8_t AperoSuelto = 0;
		MovimientoDeMaquina Movimiento; // the machine as a vehicle while the labour runs live
		RutaDeLabor Ruta;               // the owner's own route
		double AperoSueltoEn[2] = {0, 0}; // the loose implement's hitch point, m
		double RumboAperoSuelto = 0;
		std::uint8_t ManiobraDeEnganche = 0;
		std::uint8_t FaseDeArrimada = 0; // backing up to a loose implement: 1 approach, 2 final reverse
		std::int32_t IntentosDeArrimada = 0;
		std::uint8_t VolanteAlDueno = 0;
		ProcedimientoDeEnganche Procedimiento; // the steps of a hitching under way, while ManiobraDeEnganche is 1
		// The grain hopper of a harvester, m3 and t/m3.
		std::uint8_t ConTolva = 0;
		double CapacidadTolva = 0, CargaTolva = 0, DensidadGrano = 0.75, Rendimiento = 0;
		std::uint8_t TuboAbierto = 0, Descargando = 0;
		double GranoPerdido = 0, GranoDescargado = 0;
		// An unloading into the trailer under way (told once when it starts and once when it ends), and the
		// seconds it has gone without grain reaching the trailer: a moment out of pace does not end it.
		std::uint8_t DescargaEnCurso = 0;
		double SegundosSinDescargar = 0;
		// The seed or fertiliser hopper of an implement, kg; seconds of loading left.
		std::uint8_t ConDeposito = 0;
		double CapacidadDeposito = 0, Deposito = 0, DosisPorHectarea = 0, CargandoDeposito = 0;
		std::uint8_t ConRemolque = 0, RemolquePresente = 0, JugadorLlevaRemolque = 0, AsistenteLlevaRemolque = 0;
		MovimientoDeMaquina MovimientoRemolque;
		// The harvest's trailer: its tractor's and its own table rows, what it takes (m3, t) and holds (m3)
		// of grain of that density (t/m3), the hour it is back from the threshing floor (negative: not away),
		// whether it is on its way there, and the trips made today.
		std::int32_t MaquinaRemolque = -1, AperoRemolque = -1;
		double CapacidadRemolqueM3 = 10.0, CapacidadRemolqueT = 8.0, CargaRemolque = 0, DensidadRemolque = 0.75;
		double HoraDeVuelta = -1.0;
		std::uint8_t HaciaLaEra = 0;
		std::int32_t Viajes = 0;
		// What the harvest has put in the threshing floor today: the crop (catalogue row, -1 none) and the farm
		// year it was called in, the tonnes, and what the owner's sale made (pts; nothing when he stores it);
		// whether the player driving the trailer was told to take the last load there.
		std::int32_t CultivoCosechado = -1, AnoDeLaCosecha = 1996;
		double ToneladasEnLaEra = 0;
		std::int64_t PesetasDeLaCosecha = 0;
		std::uint8_t UltimaCargaDicha = 0;
		std::uint8_t CosechaEnLaEra = 0; // the owner finished alone: all of it was booked and the trailer stands at the floor
		// Turns at the wheel with the owner.
		TurnosAlVolante Turnos;
		double FactorDeTiempo = 1.0;
		double VelocidadKmh = 0;
		// The machine's place a frame ago while it runs by the clock, m and rad, to animate it at its speed.
		double PosicionPrevia[2] = {0, 0};
		double RumboPrevio = 0;
		std::uint8_t PosicionPreviaValida = 0;
		std::string UltimoAviso; // the machine's last status text told to the player

		// The machine as its driving step and the implement test take it: the vehicle being driven.
		MovimientoDeMaquina& MaquinaConducida() { return Movimiento; }
		const MovimientoDeMaquina& MaquinaConducida() const { return Movimiento; }
	};

	// A labour left unfinished at the end of its working day, to go on where it stood on the next working day.
	struct LaborSinAcabar
	{
		std::uint64_t Parcela = 0;
		std::int32_t DiaDeLaLabor = 0; // calendar day whose day states and labour it is
		std::int32_t DiaDeSeguir = 0;  // the game day it goes on
		double Avance = 0;             // share of the labour done, 0..1
	};
	// The most unfinished labours kept (one a plot the player took part in).
	inline constexpr std::size_t LaboresSinAcabarMaximas = 16;

	// The farm state of a game mode.
	struct EstadoDeLabores
	{
		std::unordered_map<std::uint64_t, FincaDeLabor> Fincas;
		// Each parcel's day states of today, filled on demand; emptied on a new game day.
		std::unordered_map<std::uint64_t, CultivosDelDia> EstadosDelDia;
		std::int32_t DiaDeEstados = -1;
		std::array<double, 3> PosicionDelBarrido{1e12, 1e12, 1e12}; // engine cm
		double HoraDelBarrido = -100.0; // world seconds
		std::vector<Parcela> Cercanas; // the arable parcels found, nearest first
		std::shared_ptr<BarridoDeFincas> Barrido; // the next search, under way on a worker
		std::unordered_set<std::uint64_t> CentrosAjenos; // parcels of today whose centre lies on another parcel
		std::array<double, 3> PuntoMirado{};
		std::uint8_t MirandoPunto = 0;
		double RecargaDeVegetacion = -1.0;
		std::uint64_t FincaElegida = 0;
		std::unordered_map<std::uint64_t, MaquinaDeLabor> Labores;
		std::uint64_t FincaDelJugador = 0;
		PlazaEnMaquina PlazaDelJugador = PlazaConductor;
		std::uint8_t LlevaRemolque = 0;
		std::uint8_t VistaDeFuera = 0;
		std::uint8_t VistaIniciada = 0;
		double RumboDeLaVista = 0;
		MandoDeMaquina MandoTeclas;
		double DesdeTeclas = 1.0;
		MandoDeMaquina MandoAnalogico;
		double TiempoAnalogico = 0;
		// Labours left unfinished at a working day's end (saved with the game).
		std::vector<LaborSinAcabar> SinAcabar;

		// The unfinished labour of a plot that goes on on game day D; else null.
		const LaborSinAcabar* SinAcabarDe(std::uint64_t Id, std::int32_t D) const;
		// Records the labour of plot Id as left at share Avance at the end of game day D: it goes on on the next
		// working day from the day states of calendar day DiaDeLaLabor. A finished share (or none) records nothing.
		void DejarSinAcabar(std::uint64_t Id, std::int32_t D, std::int32_t DiaDeLaLabor, double Avance);

		// What the player's hands give the machine he drives: the analog input while it is held, else the keys.
		MandoDeMaquina MandoDelJugador() const { return TiempoAnalogico > 0 ? MandoAnalogico : MandoTeclas; }

		// The plot when it has a labour today (built, day states filled and a machine at work); else null.
		FincaDeLabor* FincaConLabor(std::uint64_t Id);
		// The plot's live labour, inserted with its defaults when missing.
		MaquinaDeLabor& LaborDeFinca(std::uint64_t Id);
	};

	// The day plan of a labour from the plot's state at the start (A) and end (B) of farm day D, on a plot of X by Y metres.
	LaborDelDia planear_labor(const CultivoDeFinca& A, const CultivoDeFinca& B, std::int32_t D, double X, double Y);
	// The hour at which the labour reaches fraction V of the day's work (the lunch break skipped).
	double hora_de_labor(const LaborDelDia& L, double V);
	// The day plan L taken up again with share YaHecho already done: the day's hours are what is left.
	void seguir_labor(LaborDelDia& L, double YaHecho);
	// Where the owner takes up a live labour: the route fraction three points back on his route, or without a
	// route the start of the first pass not yet done; -1 when the route point carries no fraction.
	double avance_para_el_dueno(const LaborDelDia& L, const MaquinaDeLabor& M);
	// The share of a labour someone acted on that is done at the end of its day: the owner's by his clock from
	// where he took it up (when the player left it, or the day was left while it ran live, from the hour of its
	// last step); -1 when it is finished or ran by the plan's clock (which finishes it on its day).
	double avance_al_dejar_la_labor(const FincaDeLabor& F, const MaquinaDeLabor& M);
}
