/*
 * Holds the built-in table of rotorcraft types and finds one by its key. Rows are written
 * compactly in handy units; a single conversion function turns each into the full type, changing
 * rpm to rad/s and knots to m/s and copying the rest as it stands. One entry point hands out a
 * fresh list, while the lookup keeps its own list, built once, and returns pointers into it.
 */
#include "Helicopteros/tipo_de_helicoptero.h"

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		// One turn is 2 pi and a minute 60 s, hence pi/30: 530 rpm becomes about 55.5 rad/s.
		constexpr double rpm(double R) { return R * Pi / 30.0; }
		// A knot is 1852 m per hour: 102 kt becomes about 52.5 m/s.
		constexpr double nudos(double K) { return K * 1852.0 / 3600.0; }

		// One column of the table, in field order.
		struct Columna
		{
			// Rows fill these fields by position, so a field added or moved here must be added or
			// moved in every row. Many neighbours are plain numbers, and a shifted row can still
			// compile. The views point at literals, which live as long as the program.
			std::string_view Clave, Nombre;
			uint32_t Anio;
			double Vacia, Maxima, Combustible;
			uint32_t Plazas;
			double Radio;
			uint32_t Palas;
			double Cuerda, Rpm;
			uint8_t Horario, Cabeza;
			double Articulacion, MasaDePala, Lock, Inercia, Buje, Cd0, ColMin, ColMax, CicLon, CicLat;
			double RadioCola, CuerdaCola;
			uint32_t PalasCola;
			double Brazo, Relacion;
			uint8_t Carenado, Turbina;
			uint32_t Motores;
			// Maxima2 is the power limit; Maxima above is already taken by the mass.
			double Continua, Maxima2, Respuesta, Consumo, Area, Ixx, Iyy, Izz, Tamano, LargoTren, AnchoTren, AlturaTren, Limite, VneKt;
			// The one row with this flag set has no tail rotor radius or arm, a propeller thrust
			// of 2600 and equal collective limits of 2.5.
			uint8_t Autogiro;
			double Helice, Paso;
		};

		// clang-format off
		constexpr Columna Columnas[] = {
			{"rx24", "Robledo RX24", 1979, 390, 622, 72, 2, 3.835, 2, 0.18, 530, 0, 0, 0, 13, 4, 200, 1.6, 0.014, 1, 14, 10, 7,
			 0.535, 0.1, 2, 4.6, 6.6, 0, 0, 1, 98000, 104000, 0.4, 0.3, 0.65, 160, 600, 540, 0.5, 1.0, 0.95, 1.25, 2.5, 102, 0, 0, 2.5},
			{"milano_216", "Milano 216 Montero", 1967, 742, 1452, 280, 5, 5.08, 2, 0.33, 394, 0, 0, 0, 40, 5, 700, 1.9, 0.01, 0, 14, 10, 7,
			 0.82, 0.13, 2, 6.0, 6.2, 0, 1, 1, 236000, 236000, 1, 0.35, 1.0, 1100, 2900, 2600, 1, 1.2, 1.0, 1.4, 2.5, 122, 0, 0, 2.5},
			{"ar360", "AR360 Liron", 1977, 1174, 2250, 426, 6, 5.345, 3, 0.35, 394, 1, 2, 0.05, 55, 6, 1250, 1.9, 0.01, 0, 15, 10, 7,
			 0.93, 0.18, 2, 6.3, 5.8, 0, 1, 1, 470000, 546000, 1, 0.35, 1.3, 1400, 4800, 4000, 1, 1.3, 1.1, 1.45, 2.5, 155, 0, 0, 2.5},
			{"bk115", "BKM Bk 115", 1970, 1301, 2500, 456, 5, 4.92, 4, 0.27, 424, 0, 3, 0.14, 40, 6, 1000, 1.5, 0.01, 0, 15, 10, 7,
			 0.95, 0.18, 2, 6.0, 5.2, 0, 1, 2, 500000, 552000, 1, 0.35, 1.2, 1400, 4900, 4300, 1, 1.2, 1.2, 1.4, 2.5, 145, 0, 0, 2.5},
			{"ep138", "EP138", 1996, 1455, 2910, 560, 7, 5.1, 4, 0.288, 395, 1, 3, 0.1, 50, 6, 1300, 1.6, 0.01, 0, 15, 10, 7,
			 0.5, 0.1, 10, 6.0, 10, 1, 1, 2, 600000, 650000, 1, 0.35, 1.2, 1600, 5500, 4800, 1, 1.3, 1.1, 1.4, 2.5, 155, 0, 0, 2.5},
			{"super_lince", "AR342 Super Lince", 1978, 4460, 8600, 1600, 20, 7.8, 4, 0.6, 265, 1, 1, 0.04, 120, 8, 9000, 2.3, 0.01, 0, 15, 10, 7,
			 1.525, 0.19, 5, 9.5, 4.8, 0, 1, 2, 2000000, 2300000, 1, 0.35, 2.8, 9600, 34000, 28000, 1, 2.0, 1.5, 1.8, 2.5, 150, 0, 0, 2.5},
			{"elo09", "Autogiro ELO 09", 2006, 255, 450, 70, 2, 4.0, 2, 0.2, 380, 0, 0, 0, 11, 5, 120, 1.8, 0.01, 2.5, 2.5, 15, 8,
			 0, 0, 2, 0, 6, 0, 0, 1, 74000, 84000, 0.4, 0.3, 0.9, 200, 500, 400, 1.5, 1.0, 0.9, 1.2, 2.5, 100, 1, 2600, 2.5},
		};
		// clang-format on

		TipoDeHelicoptero fila(const Columna& C)
		{
			// Copies by name, so a new field in the row has no effect until it is assigned here as
			// well.
			TipoDeHelicoptero T;
			T.Clave = C.Clave;
			T.Nombre = C.Nombre;
			T.Anio = C.Anio;
			T.MasaVacia = C.Vacia;
			T.MasaMaxima = C.Maxima;
			T.Combustible = C.Combustible;
			T.Plazas = C.Plazas;
			T.Radio = C.Radio;
			T.Palas = C.Palas;
			T.Cuerda = C.Cuerda;
			T.Regimen = rpm(C.Rpm);
			T.Horario = C.Horario;
			T.Cabeza = C.Cabeza;
			T.Articulacion = C.Articulacion;
			T.MasaDePala = C.MasaDePala;
			T.Lock = C.Lock;
			T.InerciaDelRotor = C.Inercia;
			T.AlturaDelBuje = C.Buje;
			T.ResistenciaDePerfil = C.Cd0;
			T.ColectivoMinimo = C.ColMin;
			T.ColectivoMaximo = C.ColMax;
			T.CiclicoLongitudinal = C.CicLon;
			T.CiclicoLateral = C.CicLat;
			T.RadioDeCola = C.RadioCola;
			T.CuerdaDeCola = C.CuerdaCola;
			T.PalasDeCola = C.PalasCola;
			T.BrazoDeCola = C.Brazo;
			T.RelacionDeCola = C.Relacion;
			T.Carenado = C.Carenado;
			T.Turbina = C.Turbina;
			T.Motores = C.Motores;
			T.PotenciaContinua = C.Continua;
			T.PotenciaMaxima = C.Maxima2;
			T.RespuestaDelMotor = C.Respuesta;
			T.Consumo = C.Consumo;
			T.AreaDeResistencia = C.Area;
			T.Ixx = C.Ixx;
			T.Iyy = C.Iyy;
			T.Izz = C.Izz;
			T.Tamano = C.Tamano;
			T.MedioLargoDeTren = C.LargoTren;
			T.MedioAnchoDeTren = C.AnchoTren;
			T.AlturaDeTren = C.AlturaTren;
			T.LimiteDeToma = C.Limite;
			T.Vne = nudos(C.VneKt);
			T.Autogiro = C.Autogiro;
			T.EmpujeDeHelice = C.Helice;
			T.PasoDelAutogiro = C.Paso;
			return T;
		}
	}

	// Builds a new vector at each call and the caller owns it; changing it doesn't touch the
	// lookup's list.
	std::vector<TipoDeHelicoptero> tipos_de_helicoptero()
	{
		std::vector<TipoDeHelicoptero> Tabla;
		Tabla.reserve(std::size(Columnas));
		for (const Columna& C : Columnas) Tabla.push_back(fila(C));
		return Tabla;
	}

	const TipoDeHelicoptero* tipo_de_helicoptero(std::string_view Clave)
	{
		// Built on the first call and never changed afterwards, so the returned pointers stay
		// valid while the program runs.
		static const std::vector<TipoDeHelicoptero> Tabla = tipos_de_helicoptero();
		for (const TipoDeHelicoptero& T : Tabla)
			if (T.Clave.size() == Clave.size() && T.Clave == Clave) return &T;
		// An unknown key gives null, which callers must test for; the match is exact, including
		// case.
		return nullptr;
	}
}
