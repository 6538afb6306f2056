#pragma once
// The ten aircraft types of the world, from the training glider to the wide-body
// airliner: masses, dimensions, the coefficients and flap table of the flight
// model, propulsion, undercarriage and limits, and published performance figures.
//
// SI units unless a field says otherwise: control deflections in radians, flap
// positions in degrees, the performance speeds in knots, VNE and the propeller
// design speed in metres per second. A record owns nothing (its texts point at
// constant strings) and is copied freely.
#include <array>
#include <cstdint>
#include <string_view>

namespace mulvo::escena::aviacion
{
	// One flap position; position 0 is always flaps up with no increments.
	struct PosicionDeFlap
	{
		double Grados = 0;
		double IncCLMax = 0;
		double IncCL0 = 0;
		double IncCD = 0;
		double IncCm = 0;

		// The row under the flight model's names.
		double posicion() const { return Grados; }
		double sustentacion_maxima_extra() const { return IncCLMax; }
		double sustentacion_extra() const { return IncCL0; }
		double resistencia_extra() const { return IncCD; }
		double cabeceo_extra() const { return IncCm; }

		bool operator==(const PosicionDeFlap&) const = default;
	};

	// A row of the flap table as the flight model reads it at a flap position (interpolated).
	struct FilaDeFlaps : PosicionDeFlap
	{
		FilaDeFlaps(const PosicionDeFlap& P) : PosicionDeFlap(P) {}
	};

	enum class TipoDeMotor : uint8_t { Ninguno = 0, PistonPasoFijo = 1, PistonPasoVariable = 2, Turbohelice = 3, Reactor = 4 };
	enum class DisposicionDeTren : uint8_t { Triciclo = 0, RuedaDeCola = 1, RuedaUnica = 2 };

	struct TipoDeAvion
	{
		std::string_view Id;
		std::string_view Descripcion;
		std::string_view Modelo;

		double MasaVacia = 0;
		double MasaMaxima = 0; // also the weight on the struts (times g) in the undercarriage model
		double MasaMaximaAterrizaje = 0;
		double CombustibleMaximo = 0;
		int32_t Plazas = 0;
		double SuperficieAlar = 0;
		double Envergadura = 0;
		double Longitud = 0; // the geometry model is fitted to this overall length
		double Altura = 0;
		double CuerdaMedia = 0;
		double FactorDeOswald = 0.8;
		double RadioDeGiroAlabeo = 0.25;  // times the span
		double RadioDeGiroCabeceo = 0.35; // times the length
		double RadioDeGiroGuinada = 0.4;  // times span plus length
		double CL0 = 0.25;
		double CLMax = 1.5;
		double CD0 = 0.03;
		double CDTren = 0;
		double CDAerofrenos = 0;
		double CLAerofrenos = 0;
		double CDHelice = 0;
		double MachCritico = 0; // 0: no wave drag

		// Stability and control derivatives, per radian; the defaults are the light-aircraft set.
		double CLAlfa = 4.6;
		double CLq = 3.9;
		double CLDeltaE = 0.43;
		double Cm0 = 0.04;
		double CmAlfa = -0.61;
		double Cmq = -12.4;
		double CmAlfaPunto = -7.3;
		double CmDeltaE = -1.12;
		double CYBeta = -0.39;
		double CYDeltaR = 0.19;
		double ClBeta = -0.092;
		double Clp = -0.48;
		double Clr = 0.08;
		double ClDeltaA = 0.18;
		double ClDeltaR = 0.015;
		double CnBeta = 0.059;
		double Cnp = -0.028;
		double Cnr = -0.094;
		double CnDeltaA = 0.022;
		double CnDeltaR = 0.065;

		std::array<PosicionDeFlap, 5> Flaps{};
		int32_t NumFlaps = 1; // positions in use; below 1 counts as 1
		double VelocidadDeFlaps = 3; // degrees per second
		double MaxProfundidad = 0.44;
		double MaxAlerones = 0.35;
		double MaxDireccion = 0.3;
		double MaxCompensador = 0.1;

		TipoDeMotor Motor = TipoDeMotor::Ninguno;
		int32_t NumMotores = 0;
		double PotenciaPorMotor = 0; // W
		double EmpujePorMotor = 0;   // N
		double DiametroDeHelice = 0;
		double AltitudCritica = 0;
		double ConsumoPorPotencia = 0; // kg per kWh
		double ConsumoPorEmpuje = 0;   // kg per N and hour
		double CaidaDeEmpujeConMach = 0.49;
		double FraccionDeSubida = 1; // climb throttle: 1 for pistons, below 1 for turbines
		double TiempoDeRespuesta = 1;
		double FraccionDeRalenti = 0.05;
		double VelocidadDeHelice = 60;
		double FactorDeEstela = 0; // slipstream on the tail; 0 none

		DisposicionDeTren Tren = DisposicionDeTren::Triciclo;
		uint8_t TrenRetractil = 0;
		double AlturaDeTren = 1;
		double ViaDeTren = 2.5;
		double DistanciaTrenPrincipal = 0.3;
		double DistanciaRuedaAuxiliar = 1.5;
		double CompresionDeAmortiguador = 0.1;
		double AnguloDeCola = 0.25;     // radians
		double DireccionDeRueda = 0.5;
		double RodaduraSuelo = 0.02;
		double FrenadaSuelo = 0.5;
		double FactorDeCargaLimite = 3.8;
		double VNE = 80;
		double MMO = 0; // 0: none
		double VelocidadDeTomaDura = 3.05;

		// Published figures; 0 means the type gives none.
		double VS1 = 0;
		double VS0 = 0;
		double RegimenDeAscenso = 0; // ft/min
		double VY = 0;
		double VelocidadDeSubida = 0; // climb speed, kt
		double VelocidadDeCrucero = 0;
		double AltitudDeCrucero = 0; // ft
		double PotenciaDeCrucero = 0;
		double MachDeCrucero = 0;
		double Techo = 0; // ft
		double CarreraDeDespegue = 0;
		double DistanciaDeDespegue = 0;
		double LongitudDeDespegue = 0;
		double Planeo = 0;
		double TasaMinimaDeCaida = 0;
		// Take-off figures read by the flight model: flap position, then two speeds in
		// knots with a figure between them.
		int32_t FlapsDeDespegue = 0;
		double VelocidadDeRotacion = 0;
		double CabeceoDeRotacion = 0;
		double VelocidadDeDespegueSeguro = 0;

		// The fields under the flight model's names.
		double masa_en_vacio() const { return MasaVacia; }
		double masa_maxima() const { return MasaMaxima; }
		double masa_maxima_de_aterrizaje() const { return MasaMaximaAterrizaje; }
		double combustible_maximo() const { return CombustibleMaximo; }
		double superficie_alar() const { return SuperficieAlar; }
		double giro_alabeo() const { return RadioDeGiroAlabeo; }
		double giro_cabeceo() const { return RadioDeGiroCabeceo; }
		double giro_guinada() const { return RadioDeGiroGuinada; }
		double sustentacion_base() const { return CL0; }
		double sustentacion_maxima() const { return CLMax; }
		double resistencia_base() const { return CD0; }
		double resistencia_del_tren() const { return CDTren; }
		double resistencia_del_aerofreno() const { return CDAerofrenos; }
		double perdida_del_aerofreno() const { return CLAerofrenos; }
		double resistencia_del_motor() const { return CDHelice; }
		double mach_critico() const { return MachCritico; }
		double sustentacion_alfa() const { return CLAlfa; }
		double sustentacion_q() const { return CLq; }
		double sustentacion_profundidad() const { return CLDeltaE; }
		double cabeceo_base() const { return Cm0; }
		double cabeceo_alfa() const { return CmAlfa; }
		double cabeceo_q() const { return Cmq; }
		double cabeceo_alfa_punto() const { return CmAlfaPunto; }
		double cabeceo_profundidad() const { return CmDeltaE; }
		double lateral_beta() const { return CYBeta; }
		double lateral_direccion() const { return CYDeltaR; }
		double balanceo_beta() const { return ClBeta; }
		double balanceo_p() const { return Clp; }
		double balanceo_r() const { return Clr; }
		double balanceo_alerones() const { return ClDeltaA; }
		double balanceo_direccion() const { return ClDeltaR; }
		double guinada_beta() const { return CnBeta; }
		double guinada_p() const { return Cnp; }
		double guinada_r() const { return Cnr; }
		double guinada_alerones() const { return CnDeltaA; }
		double guinada_direccion() const { return CnDeltaR; }
		int32_t filas_de_flaps() const { return NumFlaps; }
		double ritmo_de_flaps() const { return VelocidadDeFlaps; }
		double recorrido_profundidad() const { return MaxProfundidad; }
		double recorrido_alerones() const { return MaxAlerones; }
		double recorrido_direccion() const { return MaxDireccion; }
		double recorrido_compensador() const { return MaxCompensador; }
		double empuje_estatico() const { return EmpujePorMotor; }
		double diametro_de_helice() const { return DiametroDeHelice; }
		double altitud_critica() const { return AltitudCritica; }
		double consumo_especifico() const { return ConsumoPorPotencia; }
		double consumo_de_empuje() const { return ConsumoPorEmpuje; }
		double caida_por_mach() const { return CaidaDeEmpujeConMach; }
		double tiempo_de_motor() const { return TiempoDeRespuesta; }
		double velocidad_de_helice() const { return VelocidadDeHelice; }
		double soplo_de_helice() const { return FactorDeEstela; }
		DisposicionDeTren disposicion_del_tren() const { return Tren; }
		uint8_t tren_retractil() const { return TrenRetractil; }
		double altura_del_tren() const { return AlturaDeTren; }
		double via_del_tren() const { return ViaDeTren; }
		double distancia_del_tren_principal() const { return DistanciaTrenPrincipal; }
		double holgura_de_panza() const { return CompresionDeAmortiguador; }
		double angulo_de_cola() const { return AnguloDeCola; }
		double direccion_de_rueda() const { return DireccionDeRueda; }
		double rozamiento_de_rodadura() const { return RodaduraSuelo; }
		double rozamiento_de_freno() const { return FrenadaSuelo; }
		double velocidad_maxima_operativa() const { return VNE; }
		double velocidad_de_toma_maxima() const { return VelocidadDeTomaDura; }

		bool operator==(const TipoDeAvion&) const = default;
	};

	inline constexpr size_t NumTiposDeAvion = 10;

	TipoDeAvion tipo_planeador_biplaza();
	TipoDeAvion tipo_ultraligero();
	TipoDeAvion tipo_biplaza_de_escuela();
	TipoDeAvion tipo_monomotor_ala_alta();
	TipoDeAvion tipo_bimotor_piston();
	TipoDeAvion tipo_utilitario_turbohelice();
	TipoDeAvion tipo_reactor_ejecutivo();
	TipoDeAvion tipo_turbohelice_regional();
	TipoDeAvion tipo_pasillo_unico();
	TipoDeAvion tipo_fuselaje_ancho();

	// The ten types in their fixed order, built afresh on every call.
	std::array<TipoDeAvion, NumTiposDeAvion> catalogo_de_aviones();

	// The catalogue row whose key has the same length and bytes, or null. One copy of
	// the catalogue is made on first use and kept for the life of the program.
	const TipoDeAvion* modelo_de_avion_por_clave(std::string_view Clave);
}
