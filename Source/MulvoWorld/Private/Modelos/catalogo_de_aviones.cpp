// The ten aircraft type builders: each starts from a default record and sets the
// values of its row.
#include "Modelos/tipo_de_avion.h"

namespace mulvo::escena::aviacion
{
	namespace
	{
		// Radians in one degree. Only the tail angle is converted with it; flap angles stay in
		// degrees.
		constexpr double Grado = 0.017453292519943295;

		// Arguments are plain positional numbers, here and in the other helpers, so two swapped
		// values still compile. The rows keep the empty mass below the landing mass, and that at
		// or below the maximum. Maximum less empty less full fuel is what remains for people and
		// load: 1157 - 767 - 152 = 238 for monomotor_ala_alta.
		void Masas(TipoDeAvion& T, double Vacia, double Maxima, double Aterrizaje, double Combustible, int32_t Plazas)
		{
			T.MasaVacia = Vacia;
			T.MasaMaxima = Maxima;
			T.MasaMaximaAterrizaje = Aterrizaje;
			T.CombustibleMaximo = Combustible;
			T.Plazas = Plazas;
		}

		// The mean chord is given, not derived, so a change of area or span does not update it. It
		// need not equal their quotient: monomotor_ala_alta has 16.2 / 11 = 1.47 and states 1.49.
		void Dimensiones(TipoDeAvion& T, double Superficie, double Envergadura, double Longitud, double Altura, double Cuerda)
		{
			T.SuperficieAlar = Superficie;
			T.Envergadura = Envergadura;
			T.Longitud = Longitud;
			T.Altura = Altura;
			T.CuerdaMedia = Cuerda;
		}

		// Zeros mark what a type lacks: CDTren is non-zero just in the rows with retractable gear,
		// CDHelice in those with a propeller, and MachCritico in the three jets. Keep these in
		// step with the values given to Propulsion and TrenYLimites.
		void Aerodinamica(TipoDeAvion& T, double Oswald, double GiroAlabeo, double GiroCabeceo, double GiroGuinada, double CL0,
		                  double CLMax, double CD0, double CDTren, double CDAerofrenos, double CLAerofrenos, double CDHelice,
		                  double MachCritico)
		{
			T.FactorDeOswald = Oswald;
			T.RadioDeGiroAlabeo = GiroAlabeo;
			T.RadioDeGiroCabeceo = GiroCabeceo;
			T.RadioDeGiroGuinada = GiroGuinada;
			T.CL0 = CL0;
			T.CLMax = CLMax;
			T.CD0 = CD0;
			T.CDTren = CDTren;
			T.CDAerofrenos = CDAerofrenos;
			T.CLAerofrenos = CLAerofrenos;
			T.CDHelice = CDHelice;
			T.MachCritico = MachCritico;
		}

		// The twenty derivatives, in record order.
		struct Derivadas
		{
			// A value's position is its meaning, fixed by the pointer list in Estabilidad. An
			// initialiser with fewer than twenty values still compiles and fills the rest with 0,
			// so count them after an edit.
			double V[20];
		};
		// Set A is the record's default, so only the other three are written out.
		constexpr Derivadas JuegoB{{5, 4.5, 0.4, 0.04, -0.85, -14, -5.5, -1.3, -0.6, 0.15, -0.11, -0.5, 0.12, 0.15, 0.012, 0.1, -0.04, -0.13, 0.01,
		                            0.085}};
		// The three sets written here keep the usual signs of a stable aircraft: CmAlfa, ClBeta
		// and the damping terms Cmq, Clp and Cnr are negative, and CnBeta is positive. A flipped
		// sign can make the motion diverge.
		constexpr Derivadas JuegoC{{5.4, 5, 0.3, 0.05, -1.2, -22, -6, -1.3, -0.9, 0.12, -0.16, -0.4, 0.13, 0.1, 0.008, 0.16, -0.03, -0.28, 0.004,
		                            0.11}};
		constexpr Derivadas JuegoG{{5.6, 4, 0.4, 0.03, -0.75, -16, -6, -1.4, -0.3, 0.12, -0.1, -0.85, 0.2, 0.22, 0.01, 0.05, -0.05, -0.05, 0.035,
		                            0.05}};

		// Copies by position: in JuegoC, V[4] = -1.2 goes to CmAlfa and V[17] = -0.28 to Cnr. CL
		// is lift and Cl is roll, so those fields differ by case alone. It overwrites all twenty;
		// a builder that skips this call keeps the default set.
		void Estabilidad(TipoDeAvion& T, const Derivadas& D)
		{
			double* Campos[20] = {&T.CLAlfa, &T.CLq,    &T.CLDeltaE, &T.Cm0,      &T.CmAlfa,   &T.Cmq,    &T.CmAlfaPunto,
			                      &T.CmDeltaE, &T.CYBeta, &T.CYDeltaR, &T.ClBeta,  &T.Clp,      &T.Clr,    &T.ClDeltaA,
			                      &T.ClDeltaR, &T.CnBeta, &T.Cnp,      &T.Cnr,     &T.CnDeltaA, &T.CnDeltaR};
			for (int I = 0; I < 20; ++I) *Campos[I] = D.V[I];
		}

		// Setting 0 is the clean wing and no row writes it, so NumFlaps is one more than the
		// number of calls. The increments read as totals over the clean wing, not as steps: for
		// monomotor_ala_alta (1.6 + 0.36) / 1.6 = 1.225, close to its squared stall speed ratio,
		// (53 / 48)² = 1.219.
		void Flap(TipoDeAvion& T, int I, double Grados, double IncCLMax, double IncCL0, double IncCD, double IncCm)
		{
			T.Flaps[size_t(I)] = {Grados, IncCLMax, IncCL0, IncCD, IncCm};
		}

		// Propeller rows fill in power, diameter and consumption by power, and leave thrust and
		// its consumption at 0; jet rows do the reverse. Power and thrust are per engine, so a
		// total needs NumMotores.
		void Propulsion(TipoDeAvion& T, double VelocidadDeFlaps, TipoDeMotor Motor, int32_t NumMotores, double Potencia, double Empuje,
		                double Diametro, double ConsumoPotencia, double ConsumoEmpuje, double CaidaMach, double Subida, double Respuesta,
		                double Ralenti, double VelocidadHelice, double Estela)
		{
			T.VelocidadDeFlaps = VelocidadDeFlaps;
			T.Motor = Motor;
			T.NumMotores = NumMotores;
			T.PotenciaPorMotor = Potencia;
			T.EmpujePorMotor = Empuje;
			T.DiametroDeHelice = Diametro;
			T.ConsumoPorPotencia = ConsumoPotencia;
			T.ConsumoPorEmpuje = ConsumoEmpuje;
			T.CaidaDeEmpujeConMach = CaidaMach;
			T.FraccionDeSubida = Subida;
			T.TiempoDeRespuesta = Respuesta;
			T.FraccionDeRalenti = Ralenti;
			T.VelocidadDeHelice = VelocidadHelice;
			T.FactorDeEstela = Estela;
		}

		// VNE is not in the same unit as the speeds in Publicadas: monomotor_ala_alta has a VNE of
		// 83.854 and a cruise of 124, so convert before comparing the two. MMO is 0 except in the
		// jets.
		void TrenYLimites(TipoDeAvion& T, DisposicionDeTren Tren, uint8_t Retractil, double Altura, double Via, double Principal,
		                  double Auxiliar, double Compresion, double AnguloGrados, double CargaLimite, double VNE, double MMO)
		{
			T.Tren = Tren;
			T.TrenRetractil = Retractil;
			T.AlturaDeTren = Altura;
			T.ViaDeTren = Via;
			T.DistanciaTrenPrincipal = Principal;
			T.DistanciaRuedaAuxiliar = Auxiliar;
			T.CompresionDeAmortiguador = Compresion;
			// Stored in radians: 14 degrees becomes about 0.244.
			T.AnguloDeCola = AnguloGrados * Grado;
			T.FactorDeCargaLimite = CargaLimite;
			T.VNE = VNE;
			T.MMO = MMO;
		}

		// Filled by position. A 0 stands for a figure the row does not give, such as VS1 in
		// bimotor_piston, so test for it before dividing or comparing.
		struct Actuaciones
		{
			double VS1, VS0, RegimenDeAscenso, VY, VelocidadDeSubida, VelocidadDeCrucero, AltitudDeCrucero, PotenciaDeCrucero,
				MachDeCrucero, Techo, CarreraDeDespegue, DistanciaDeDespegue, LongitudDeDespegue, Planeo, TasaMinimaDeCaida;
		};

		void Publicadas(TipoDeAvion& T, const Actuaciones& A, int32_t FlapsDespegue, double Rotacion, double Cabeceo, double Seguro)
		{
			T.VS1 = A.VS1;
			T.VS0 = A.VS0;
			T.RegimenDeAscenso = A.RegimenDeAscenso;
			T.VY = A.VY;
			T.VelocidadDeSubida = A.VelocidadDeSubida;
			T.VelocidadDeCrucero = A.VelocidadDeCrucero;
			T.AltitudDeCrucero = A.AltitudDeCrucero;
			T.PotenciaDeCrucero = A.PotenciaDeCrucero;
			T.MachDeCrucero = A.MachDeCrucero;
			T.Techo = A.Techo;
			T.CarreraDeDespegue = A.CarreraDeDespegue;
			T.DistanciaDeDespegue = A.DistanciaDeDespegue;
			T.LongitudDeDespegue = A.LongitudDeDespegue;
			T.Planeo = A.Planeo;
			T.TasaMinimaDeCaida = A.TasaMinimaDeCaida;
			// An index into Flaps, not an angle: 2 in utilitario_turbohelice selects 20 degrees.
			// It must stay below NumFlaps.
			T.FlapsDeDespegue = FlapsDespegue;
			T.VelocidadDeRotacion = Rotacion;
			T.CabeceoDeRotacion = Cabeceo;
			T.VelocidadDeDespegueSeguro = Seguro;
		}
	}

	// With no engine and no fuel, the row gives just three performance figures: clean stall speed,
	// glide and minimum sink.
	TipoDeAvion tipo_planeador_biplaza()
	{
		TipoDeAvion T;
		T.Id = "planeador_biplaza";
		T.Descripcion = "Planeador biplaza de escuela";
		T.Modelo = "Scheller ASV 23";
		Masas(T, 360, 600, 600, 0, 2);
		Dimensiones(T, 17.95, 17, 8.35, 1.55, 1.06);
		Aerodinamica(T, 0.86, 0.3, 0.33, 0.4, 0.35, 1.68, 0.0092, 0, 0.05, 0.15, 0, 0);
		Estabilidad(T, JuegoG);
		// The clean wing is the one setting, so no Flap call follows.
		T.NumFlaps = 1;
		Propulsion(T, 3, TipoDeMotor::Ninguno, 0, 0, 0, 0, 0, 0, 0.49, 1, 1, 0.05, 60, 0);
		TrenYLimites(T, DisposicionDeTren::RuedaUnica, 0, 0.75, 0, 0, 1.6, 0.04, 12, 6.5, 77.78, 0);
		Publicadas(T, {35.097, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 34, 0.64}, 0, 0, 0, 0);
		return T;
	}

	// Estabilidad is not called, so the default derivatives stay. Take-off uses setting 1, 15
	// degrees, and the row gives no take-off distances.
	TipoDeAvion tipo_ultraligero()
	{
		TipoDeAvion T;
		T.Id = "ultraligero";
		T.Descripcion = "Ultraligero biplaza de tres ejes";
		T.Modelo = "Icaro K44 B";
		Masas(T, 280, 540, 540, 47, 2);
		Dimensiones(T, 12.5, 9.45, 6.38, 2.2, 1.33);
		Aerodinamica(T, 0.72, 0.25, 0.35, 0.4, 0.3, 1.5, 0.034, 0, 0, 0, 0.008, 0);
		T.NumFlaps = 3;
		Flap(T, 1, 15, 0.25, 0.25, 0.012, -0.03);
		Flap(T, 2, 30, 0.4, 0.4, 0.04, -0.05);
		Propulsion(T, 3, TipoDeMotor::PistonPasoFijo, 1, 73500, 0, 1.72, 0.28, 0, 0.49, 1, 1, 0, 48, 0.45);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 0, 0.95, 1.85, 0.3, 1.05, 0.06, 15, 3.8, 61.11, 0);
		Publicadas(T, {0, 37.257, 984.25, 0, 0, 96.112, 1000, 0.75, 0, 0, 0, 0, 0, 11, 0}, 1, 40, 12, 45);
		return T;
	}

	// The stall speeds give a check on the flap values when editing: (48 / 43)² = 1.246, against
	// (1.4 + 0.34) / 1.4 = 1.243 at full flap.
	TipoDeAvion tipo_biplaza_de_escuela()
	{
		TipoDeAvion T;
		T.Id = "biplaza_de_escuela";
		T.Descripcion = "Biplaza de escuela de ala alta";
		T.Modelo = "Alcotan 152";
		Masas(T, 503, 757, 757, 71, 2);
		Dimensiones(T, 14.9, 10.16, 7.34, 2.59, 1.47);
		Aerodinamica(T, 0.75, 0.248, 0.338, 0.393, 0.31, 1.4, 0.033, 0, 0, 0, 0.012, 0);
		T.NumFlaps = 4;
		Flap(T, 1, 10, 0.16, 0.15, 0.006, -0.02);
		Flap(T, 2, 20, 0.27, 0.3, 0.02, -0.04);
		Flap(T, 3, 30, 0.34, 0.4, 0.04, -0.05);
		Propulsion(T, 3, TipoDeMotor::PistonPasoFijo, 1, 82000, 0, 1.75, 0.3, 0, 0.49, 1, 1, 0, 55, 0.45);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 0, 1.1, 2.32, 0.42, 1.15, 0.07, 14, 3.8, 76.652, 0);
		Publicadas(T, {48, 43, 715, 67, 0, 107, 8000, 0.75, 0, 14700, 221, 408, 0, 0, 0}, 1, 45, 12, 54);
		return T;
	}

	TipoDeAvion tipo_monomotor_ala_alta()
	{
		TipoDeAvion T;
		T.Id = "monomotor_ala_alta";
		T.Descripcion = "Monomotor de ala alta de cuatro plazas";
		T.Modelo = "Alcotan 172S";
		Masas(T, 767, 1157, 1157, 152, 4);
		Dimensiones(T, 16.2, 11, 8.28, 2.72, 1.49);
		// The radii of gyration are the same as in biplaza_de_escuela although the two differ in
		// size, so they are ratios and not lengths.
		Aerodinamica(T, 0.75, 0.248, 0.338, 0.393, 0.307, 1.6, 0.031, 0, 0, 0, 0.012, 0);
		T.NumFlaps = 4;
		Flap(T, 1, 10, 0.2, 0.15, 0.006, -0.02);
		Flap(T, 2, 20, 0.3, 0.3, 0.02, -0.04);
		Flap(T, 3, 30, 0.36, 0.4, 0.04, -0.05);
		Propulsion(T, 3, TipoDeMotor::PistonPasoFijo, 1, 134000, 0, 1.93, 0.3, 0, 0.49, 1, 1, 0, 62, 0.45);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 0, 1.2, 2.54, 0.45, 1.2, 0.08, 14, 3.8, 83.854, 0);
		Publicadas(T, {53, 48, 730, 74, 0, 124, 8500, 0.75, 0, 14000, 293, 497, 0, 0, 0}, 1, 47, 12, 56);
		return T;
	}

	// Retractable gear needs two values that belong together: CDTren, here 0.015, and the flag in
	// TrenYLimites. The landing limit is 2495 - 2449 = 46 below the maximum, so an aircraft that
	// takes off full must burn that much first.
	TipoDeAvion tipo_bimotor_piston()
	{
		TipoDeAvion T;
		T.Id = "bimotor_piston";
		T.Descripcion = "Bimotor de piston de seis plazas";
		T.Modelo = "Hayedo Conde H60";
		Masas(T, 1798, 2495, 2449, 528, 6);
		Dimensiones(T, 18.5, 11.53, 9.09, 2.97, 1.65);
		Aerodinamica(T, 0.76, 0.29, 0.34, 0.43, 0.22, 1.32, 0.026, 0.015, 0, 0, 0.01, 0);
		Estabilidad(T, JuegoB);
		T.NumFlaps = 3;
		Flap(T, 1, 15, 0.12, 0.2, 0.012, -0.03);
		Flap(T, 2, 30, 0.24, 0.4, 0.04, -0.05);
		Propulsion(T, 3, TipoDeMotor::PistonPasoVariable, 2, 224000, 0, 1.88, 0.3, 0, 0.49, 1, 1, 0, 100, 0);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 1, 1.25, 2.92, 0.4, 2.4, 0.09, 14, 3.8, 114.72, 0);
		// Take-off flaps are 0, the clean wing, unlike the other powered rows.
		Publicadas(T, {0, 73, 1700, 105, 0, 202, 6000, 0.75, 0, 20688, 418, 715, 0, 0, 0}, 0, 85, 10, 100);
		return T;
	}

	// The engine's response time is 3 against 1 in the piston rows, and cruise is given at full
	// power, 1, where those use 0.75.
	TipoDeAvion tipo_utilitario_turbohelice()
	{
		TipoDeAvion T;
		T.Id = "utilitario_turbohelice";
		T.Descripcion = "Utilitario turbohelice de ala alta";
		T.Modelo = "Alcotan 208 Caravana";
		Masas(T, 2145, 3629, 3538, 1009, 13);
		Dimensiones(T, 25.96, 15.88, 11.46, 4.52, 1.66);
		Aerodinamica(T, 0.75, 0.25, 0.35, 0.4, 0.3, 1.55, 0.034, 0, 0, 0, 0.015, 0);
		T.NumFlaps = 4;
		Flap(T, 1, 10, 0.3, 0.25, 0.008, -0.03);
		Flap(T, 2, 20, 0.55, 0.45, 0.025, -0.05);
		Flap(T, 3, 30, 0.75, 0.6, 0.05, -0.07);
		Propulsion(T, 2, TipoDeMotor::Turbohelice, 1, 503000, 0, 2.69, 0.38, 0, 0.49, 1, 3, 0, 90, 0.35);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 0, 1.7, 3.56, 0.55, 2.8, 0.1, 13, 3.8, 90.028, 0);
		Publicadas(T, {0, 61, 1234, 0, 0, 186, 10000, 1, 0, 25000, 354, 626, 0, 0, 0}, 2, 65, 10, 80);
		return T;
	}

	// Full tanks leave 6291 - 3874 - 2136 = 281 for nine seats, so full fuel and a full cabin can
	// hardly go together. Take-off is given as LongitudDeDespegue, with the run and distance
	// fields at 0.
	TipoDeAvion tipo_reactor_ejecutivo()
	{
		TipoDeAvion T;
		T.Id = "reactor_ejecutivo";
		T.Descripcion = "Reactor ejecutivo ligero";
		T.Modelo = "Alcotan Centella CJ3+";
		Masas(T, 3874, 6291, 5783, 2136, 9);
		Dimensiones(T, 27.32, 16.26, 15.6, 4.6, 1.8);
		Aerodinamica(T, 0.8, 0.27, 0.33, 0.42, 0.2, 1.45, 0.0215, 0.018, 0.03, 0.15, 0, 0.66);
		Estabilidad(T, JuegoC);
		T.NumFlaps = 3;
		Flap(T, 1, 15, 0.3, 0.3, 0.015, -0.04);
		Flap(T, 2, 35, 0.6, 0.55, 0.06, -0.08);
		Propulsion(T, 3, TipoDeMotor::Reactor, 2, 0, 12540, 0, 0, 0.047, 0.3, 0.86, 5, 0.06, 60, 0);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 1, 1.75, 3.8, 0.5, 5.6, 0.15, 12, 3.8, 143.02, 0.737);
		Publicadas(T, {0, 0, 4478, 0, 0, 416, 33000, 1, 0, 45000, 0, 0, 969, 0, 0}, 1, 105, 12, 125);
		return T;
	}

	// Shares JuegoB with bimotor_piston at about nine times the mass, which is possible because
	// the derivatives are dimensionless.
	TipoDeAvion tipo_turbohelice_regional()
	{
		TipoDeAvion T;
		T.Id = "turbohelice_regional";
		T.Descripcion = "Turbohelice regional de setenta plazas";
		T.Modelo = "AVR 74-600";
		Masas(T, 13010, 22800, 22350, 5000, 70);
		Dimensiones(T, 61, 27.05, 27.17, 7.65, 2.3);
		Aerodinamica(T, 0.8, 0.25, 0.36, 0.44, 0.45, 1.6, 0.026, 0.015, 0, 0, 0.01, 0);
		Estabilidad(T, JuegoB);
		T.NumFlaps = 3;
		Flap(T, 1, 15, 0.5, 0.55, 0.02, -0.05);
		Flap(T, 2, 30, 0.85, 0.85, 0.06, -0.09);
		Propulsion(T, 2, TipoDeMotor::Turbohelice, 2, 1846000, 0, 3.93, 0.3, 0, 0.49, 0.89, 4, 0, 135, 0);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 1, 2.4, 4.1, 0.9, 9.8, 0.2, 10, 3.8, 128.61, 0);
		Publicadas(T, {0, 0, 1355, 0, 170, 275, 17000, 1, 0, 25000, 0, 0, 1279, 0, 0}, 1, 105, 9, 120);
		return T;
	}

	// Cruise is given as Mach 0.78 with VelocidadDeCrucero at 0, so code that reads the cruise
	// figures has to handle both forms. The value lies between MachCritico, 0.7, and MMO, 0.82.
	TipoDeAvion tipo_pasillo_unico()
	{
		TipoDeAvion T;
		T.Id = "pasillo_unico";
		T.Descripcion = "Reactor de pasillo unico";
		T.Modelo = "Eurala E322ceo";
		Masas(T, 42600, 78000, 66000, 19000, 180);
		Dimensiones(T, 122.6, 35.8, 37.57, 11.76, 4.19);
		Aerodinamica(T, 0.82, 0.25, 0.36, 0.45, 0.2, 1.55, 0.02, 0.018, 0.04, 0.25, 0, 0.7);
		Estabilidad(T, JuegoC);
		T.NumFlaps = 5;
		Flap(T, 1, 10, 0.45, 0.4, 0.012, -0.03);
		Flap(T, 2, 15, 0.65, 0.55, 0.025, -0.05);
		Flap(T, 3, 20, 0.85, 0.7, 0.04, -0.07);
		Flap(T, 4, 40, 1.1, 0.95, 0.075, -0.1);
		// Replaces the record's default limit. fuselaje_ancho does the same; the other eight rows
		// keep the default.
		T.MaxCompensador = 0.2;
		Propulsion(T, 2, TipoDeMotor::Reactor, 2, 0, 120100, 0, 0, 0.0367, 0.49, 0.9, 6, 0.05, 60, 0);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 1, 3.4, 7.59, 1, 11.64, 0.3, 11.7, 3.8, 180.06, 0.82);
		Publicadas(T, {0, 0, 0, 0, 0, 0, 35000, 0, 0.78, 39800, 0, 0, 2100, 0, 0}, 1, 143, 15, 160);
		return T;
	}

	// The slowest to react: flaps move at 1.5 and the engines take 7 to respond. Take-off uses
	// setting 2, 15 degrees. From maximum mass, 254692 - 192776 = 61916 must go before landing.
	TipoDeAvion tipo_fuselaje_ancho()
	{
		TipoDeAvion T;
		T.Id = "fuselaje_ancho";
		T.Descripcion = "Reactor de fuselaje ancho";
		T.Modelo = "Borea 797-9";
		Masas(T, 128820, 254692, 192776, 101522, 290);
		Dimensiones(T, 377, 60.12, 62.81, 17.09, 7.3);
		Aerodinamica(T, 0.85, 0.27, 0.37, 0.46, 0.22, 1.5, 0.0165, 0.016, 0.04, 0.25, 0, 0.76);
		Estabilidad(T, JuegoC);
		T.NumFlaps = 5;
		Flap(T, 1, 5, 0.35, 0.3, 0.01, -0.03);
		Flap(T, 2, 15, 0.6, 0.55, 0.025, -0.05);
		Flap(T, 3, 20, 0.75, 0.65, 0.035, -0.07);
		Flap(T, 4, 30, 1, 0.9, 0.065, -0.1);
		T.MaxCompensador = 0.2;
		Propulsion(T, 1.5, TipoDeMotor::Reactor, 2, 0, 320000, 0, 0, 0.0306, 0.49, 0.9, 7, 0.05, 60, 0);
		TrenYLimites(T, DisposicionDeTren::Triciclo, 1, 5.2, 9.8, 2, 23.9, 0.35, 9.7, 3.8, 185.2, 0.9);
		Publicadas(T, {0, 0, 0, 0, 0, 0, 37000, 0, 0.85, 43100, 0, 0, 2835, 0, 0}, 2, 160, 12, 170);
		return T;
	}

	// Builds the ten records afresh on each call and returns them by value. An array initialiser
	// that is too short still compiles and leaves default records at the end, so change
	// NumTiposDeAvion together with this list.
	std::array<TipoDeAvion, NumTiposDeAvion> catalogo_de_aviones()
	{
		return {tipo_planeador_biplaza(),  tipo_ultraligero(),       tipo_biplaza_de_escuela(), tipo_monomotor_ala_alta(),
		        tipo_bimotor_piston(),     tipo_utilitario_turbohelice(), tipo_reactor_ejecutivo(), tipo_turbohelice_regional(),
		        tipo_pasillo_unico(),      tipo_fuselaje_ancho()};
	}

	// Needs an exact, case-sensitive match with Id and returns null when there is none. The
	// pointer leads into the static catalogue, so it stays valid until the program ends and the
	// caller must not free it.
	const TipoDeAvion* modelo_de_avion_por_clave(std::string_view Clave)
	{
		// Function-local static: built once, thread-safe, never written afterwards.
		static const std::array<TipoDeAvion, NumTiposDeAvion> Catalogo = catalogo_de_aviones();
		// The loop variable has to be a reference: the address of a copy would dangle once the
		// function returned.
		for (const TipoDeAvion& T : Catalogo)
			if (T.Id.size() == Clave.size() && T.Id == Clave) return &T;
		return nullptr;
	}
}
