#pragma once
// The player's company: one record with its businesses, staff, loans, job offers,
// partners, head office and closed years; the constant tables the company model
// reads (business kinds, company trades, banks); the event every operation returns;
// the one rule by which money moves; and how a business is named.
#include "Edificios/locales.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	// The operations' own records (negocios_de_empresa.h, banco_de_empresa.h, personal_de_empresa.h).
	struct TomaDeLocal;
	struct NegocioEnTraspaso;
	struct DecisionDelBanco;
	struct Aspirante;

	struct MovimientoDeCaja
	{
		int32_t Dia = 0;
		int64_t Importe = 0;
		std::string Concepto;
		friend bool operator==(const MovimientoDeCaja&, const MovimientoDeCaja&) = default;
	};

	struct NegocioDeEmpresa
	{
		uint32_t Id = 0;
		TipoDeLocal Tipo = 6;
		uint64_t ClaveDelLocal = 0;
		uint32_t Municipio = 0;        // index into EntornoDeEmpresa::Plazas
		uint8_t Estado = 0;            // 0 licence asked, 1 works, 2 open, 3 closed, 4 transferred
		int32_t DiaDeSolicitud = 0;
		int32_t DiaPrevisto = 0;
		int32_t DiaDeApertura = -1;
		bool LocalEnPropiedad = false;
		bool CambioDeTitular = false;
		int64_t Alquiler = 0;
		int64_t PrecioDelLocal = 0;
		int64_t Invertido = 0;
		int32_t MetrosCuadrados = 0;
		double Calidad = 0.3;
		int64_t VentasDelMes = 0;
		int64_t GastosDelMes = 0;
		int64_t VentasMesAnterior = 0;
		int64_t ResultadoMesAnterior = 0;
		int64_t VentasAcumuladas = 0;
		int64_t ResultadoAcumulado = 0;
		int32_t MesesEnPerdidas = 0;
		friend bool operator==(const NegocioDeEmpresa&, const NegocioDeEmpresa&) = default;
	};

	struct EmpleadoDeEmpresa
	{
		uint64_t Id = 0;               // the person's seed; odd ids are women
		uint8_t Oficio = 0;            // row of the company trades
		uint32_t Negocio = 0;
		int64_t Salario = 0;
		int32_t DiaDeAlta = 0;
		int32_t FinDeContrato = -1;    // -1 permanent
		uint8_t Talento = 0;
		uint8_t Actitud = 0;
		uint8_t Satisfaccion = 0;      // 0-100
		uint8_t MesesSinCobrar = 0;
		bool EnErte = false;
		friend bool operator==(const EmpleadoDeEmpresa&, const EmpleadoDeEmpresa&) = default;
	};

	struct PrestamoDeEmpresa
	{
		uint32_t Id = 0;
		uint8_t Banco = 0;
		int64_t Principal = 0;
		int64_t Pendiente = 0;
		int64_t Cuota = 0;
		int32_t PlazoMeses = 0;
		int32_t CuotasPagadas = 0;
		int32_t DiaDeInicio = 0;
		int32_t InteresCentesimas = 0; // 850 is 8.50 %
		uint8_t RecibosDevueltos = 0;
		friend bool operator==(const PrestamoDeEmpresa&, const PrestamoDeEmpresa&) = default;
	};

	// Recruitment channels: shop-window poster, newspaper, employment office, job portal, and one more.
	inline constexpr int32_t CanalesDeEmpleo = 5;

	struct OfertaDeEmpleo
	{
		uint32_t Id = 0;
		uint8_t Oficio = 0;
		uint32_t Destino = 0;
		int64_t Salario = 0;
		uint8_t Canal = 0;
		int32_t DiaDePublicacion = 0;
		bool Indefinido = false;
		bool Cubierta = false;
		uint64_t SemillaDeCandidatos = 0;
		uint32_t Candidatos = 0;       // bit i: candidate i turned away or turned the offer down
		// Withdrawn from the panel (or filled): no longer listed nor answered.
		bool& Retirada() { return Cubierta; }
		bool Retirada() const { return Cubierta; }

		// How many candidates the offer brings in a town with that unemployment (0.18 is 18 %), 0-12.
		int32_t NumeroDeAspirantes(double Paro, int32_t Anio) const;
		friend bool operator==(const OfertaDeEmpleo&, const OfertaDeEmpleo&) = default;
	};

	struct SocioDeEmpresa
	{
		uint64_t Id = 0;
		int32_t Participacion = 0;     // per mille
		uint8_t Perfil = 0;            // 0 prudente, 1 ambicioso, 2 de la familia, 3 inversor
		bool PorAmpliacion = false;
		int64_t Aportacion = 0;
		friend bool operator==(const SocioDeEmpresa&, const SocioDeEmpresa&) = default;
	};

	struct SedeDeEmpresa
	{
		uint64_t ClaveDelSolar = 0;    // 0 for an office
		uint32_t Municipio = 0;
		int32_t MetrosCuadrados = 0;
		bool EnPropiedad = false;
		bool EdificioPropio = false;
		int64_t Alquiler = 0;
		int64_t Valor = 0;
		uint8_t Estado = 0;            // 0 none, 1 works, 2 open
		int32_t DiaDeApertura = 0;
		friend bool operator==(const SedeDeEmpresa&, const SedeDeEmpresa&) = default;
	};

	struct EjercicioDeEmpresa
	{
		int32_t Anio = 0;
		int64_t Ventas = 0;
		int64_t Resultado = 0;
		int64_t Impuesto = 0;
		int64_t Dividendo = 0;
		int32_t Negocios = 0;
		int32_t Trabajadores = 0;
		int64_t Patrimonio = 0;
		friend bool operator==(const EjercicioDeEmpresa&, const EjercicioDeEmpresa&) = default;
	};

	// What an operation or a day of the company did, for the log and the notice feed.
	// Kinds 0-20: 0 registration ... 9 payroll paid ... 18 insolvency ... 20 founding loan refused.
	struct SucesoDeEmpresa
	{
		int32_t Dia = 0;
		uint8_t Tipo = 0;
		std::string Texto;
		int64_t Importe = 0;
		friend bool operator==(const SucesoDeEmpresa&, const SucesoDeEmpresa&) = default;
	};

	// The property boom, crash and recovery of one game.
	struct CicloEconomico
	{
		double Desfase = 0;  // years, -1 to 1
		double Caida = 1;    // 0.75 to 1.25
		double Auge = 1;     // 0.8 to 1.2
		friend bool operator==(const CicloEconomico&, const CicloEconomico&) = default;
	};

	// A town where the company may open: town 0 is the home village, the rest in order of first visit.
	struct PlazaDeEmpresa
	{
		std::string Nombre;
		double Poblacion = 300;  // at least 300
		double Paro = 0;         // 0.18 is 18 %
		double DistanciaKm = 0;  // from the home village
		friend bool operator==(const PlazaDeEmpresa&, const PlazaDeEmpresa&) = default;
	};

	struct EntornoDeEmpresa
	{
		std::vector<PlazaDeEmpresa> Plazas;
		uint64_t Semilla = 0;
		CicloEconomico Ciclo;
	};

	// How much the company can run: businesses and staff its office manages, and the disorder beyond that.
	struct CapacidadDeGestion
	{
		int32_t NegociosAtendibles = 2;
		int32_t EmpleadosAtendibles = 10;
		double Desorden = 0;          // 0 to 0.8
		bool SedeSinSitio = false;    // office staff but no open head office
		bool ConTecnicoDePersonal = false;
		int32_t PersonalDeOficina = 0;
		int32_t PuestosDeOficina = 1;
		friend bool operator==(const CapacidadDeGestion&, const CapacidadDeGestion&) = default;
	};

	// The people working in one business today.
	struct EquipoDeNegocio
	{
		double Aptitud = 0;    // mean aptitude
		double Cobertura = 0;  // 0-1, staff present against staff needed
		bool ConMando = false; // someone in charge
	};

	// What the company panels show of the company.
	struct ResumenDeEmpresa
	{
		int32_t Abiertos = 0;
		int32_t NegociosEnMarcha = 0;  // licence asked or under works
		int32_t Plazas = 0;            // towns with an open business
		int32_t Empleados = 0;
		int64_t Caja = 0;
		int64_t Deuda = 0;
		int64_t Patrimonio = 0;
		int64_t Valor = 0;
		int64_t VentasMesAnterior = 0;
		int64_t ResultadoMesAnterior = 0;
		int32_t ParteDelTitular = 1000; // per mille
		int32_t NegociosAtendibles = 2;
		int32_t EmpleadosAtendibles = 10;
		double Desorden = 0;
		bool SedeSinSitio = false;
		bool ConTecnicoDePersonal = false;
		int32_t PersonalDeOficina = 0;
		int32_t PuestosDeOficina = 1;
	};

	// One day's weight of the company's own businesses per town (rows) and trade (43 columns).
	using TablaDeCompetencia = std::vector<std::array<double, 43>>;

	struct Empresa
	{
		bool Existe = false;
		bool Liquidada = false;
		std::string Nombre;                  // without the legal suffix
		uint8_t FormaJuridica = 0;           // 0 autonomo, 1 S.L., 2 S.A.
		int32_t DiaDeAlta = 0;
		int32_t DiaDeConstitucion = 0;
		int64_t CapitalSocial = 0;
		uint8_t Banco = 0;
		int64_t Caja = 0;                    // negative: overdraft
		std::vector<MovimientoDeCaja> Movimientos;  // the last 40, oldest first (the bank statement), saved
		int32_t DiasEnDescubierto = 0;
		std::vector<PrestamoDeEmpresa> Prestamos;
		std::vector<NegocioDeEmpresa> Negocios;
		std::vector<EmpleadoDeEmpresa> Empleados;
		std::vector<OfertaDeEmpleo> Ofertas;
		std::vector<SocioDeEmpresa> Socios;
		bool TieneSede = false;
		SedeDeEmpresa Sede;
		std::vector<EjercicioDeEmpresa> Ejercicios;
		uint32_t SiguienteId = 1;            // one counter for businesses, offers and loans
		int32_t UltimoDiaProcesado = -1;
		int64_t VentasDelEjercicio = 0;
		int64_t ResultadoDelEjercicio = 0;
		int32_t AnioDelEjercicio = 0;
		int64_t ImpuestoPendiente = 0;
		int32_t AniosEnPerdidas = 0;
		bool DirigeElTitular = true;
		uint32_t NegocioDelTitular = 0;
		bool HacerFijos = true;

		// Moves money: nothing for 0; else the balance moves and the movement is logged (40 kept).
		void Apuntar(int32_t Dia, int64_t Importe, std::string Concepto);
		// The first business on that premises that is neither closed nor transferred; null for key 0.
		NegocioDeEmpresa* NegocioEn(uint64_t Clave);
		const NegocioDeEmpresa* NegocioEn(uint64_t Clave) const;

		// ---- The day of the company (paso_de_empresa.cpp)
		// One game day in its fixed order; nothing for a day already run, a company that does not
		// exist or one that has been liquidated. The events in the order raised.
		std::vector<SucesoDeEmpresa> AvanzarDia(const EntornoDeEmpresa& Entorno, int32_t Dia);
		void AvanzarAperturas(const EntornoDeEmpresa& Entorno, int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& Sucesos);
		void ConcederLicencia(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& Sucesos);
		void ActualizarErte(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		void PagarCuotas(int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		void ConcursoDeAcreedores(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);

		// ---- Year close, tax, dividends and worth (cuentas_de_empresa.cpp)
		void CerrarEjercicio(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		void PagarPlazoDeImpuesto(int32_t Dia, int32_t Anio, std::vector<SucesoDeEmpresa>& Sucesos);
		// Pays out of the cash (never more than there is); the player's part, which the caller adds to his money.
		int64_t RepartirDividendo(int64_t Importe, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		int32_t ParticipacionDelTitular() const;  // per mille
		int64_t PatrimonioNeto(const EntornoDeEmpresa& Entorno, int32_t Dia) const;
		int64_t Valoracion(const EntornoDeEmpresa& Entorno, int32_t Dia) const;

		// ---- The 28 June meeting (junta_de_empresa.cpp)
		void JuntaGeneral(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);

		// ---- Month end (cierre_de_mes.cpp)
		void CerrarMes(int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		// Wages and employer's social security of the month, paid or not.
		int64_t PagarNominas(int32_t Anio, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		void RevisarPlantilla(int32_t Dia, int32_t Anio, double Desorden, std::vector<SucesoDeEmpresa>& Sucesos);
		void ActualizarCalidad(const ::mulvo::escena::CapacidadDeGestion& Capacidad);

		// ---- Sales and management (ventas_de_empresa.cpp)
		::mulvo::escena::CapacidadDeGestion CapacidadDeGestion() const;
		::mulvo::escena::EquipoDeNegocio EquipoDeNegocio(const NegocioDeEmpresa& N) const;
		// The day's takings of every open business, net of goods and losses, go into the account as one
		// movement, "Ventas del dia", so the statement adds up to the balance.
		void VentasDelDia(const EntornoDeEmpresa& Entorno, int32_t Dia, const ::mulvo::escena::CapacidadDeGestion& Capacidad);
		// One business's day: its figures of the month and the year; returns what it brings to the account.
		int64_t VentasDelDiaDeNegocio(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, const ::mulvo::escena::CapacidadDeGestion& Capacidad,
		                           int32_t Dia, const TablaDeCompetencia& Competencia);
		ResumenDeEmpresa Resumen(const EntornoDeEmpresa& Entorno, int32_t Dia) const;

		// ---- Founding and capital (fundacion_de_empresa.cpp). Refusals change nothing and raise no event.
		// Opens the account at that bank row with the owner's first contribution; a company that
		// already exists, or a bank outside the table, is not registered.
		void DarDeAltaComoAutonomo(std::string Nombre, int64_t Aportacion, uint8_t Banco, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		// The deed of an S.L. (1) or an S.A. (2): the fee, and the capital made up to the form's minimum out of the cash.
		bool Constituir(uint8_t Forma, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		// A new partner buys that share (per mille) of the company valued after his money; what he pays, 0 when refused.
		int64_t AmpliarCapital(const EntornoDeEmpresa& entorno, int32_t participacion, uint8_t perfil, bool por_ampliacion, int32_t dia,
		                       std::vector<SucesoDeEmpresa>& sucesos);

		// ---- Businesses (negocios_de_empresa.cpp). The new business's id, 0 when refused.
		uint32_t AbrirNegocio(const EntornoDeEmpresa& Entorno, TipoDeLocal Tipo, uint32_t Municipio, const TomaDeLocal& Toma, int32_t Dia,
		                      std::vector<SucesoDeEmpresa>& Sucesos);
		uint32_t ComprarNegocioEnMarcha(const EntornoDeEmpresa& Entorno, const NegocioEnTraspaso& Oferta, int32_t Dia,
		                                std::vector<SucesoDeEmpresa>& Sucesos);
		// Closes (or transfers) one of the company's businesses: its staff dismissed as fair, owned premises sold.
		// A business already closed or transferred is left as it is.
		void CerrarNegocio(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, int32_t Dia, bool Traspasar, std::vector<SucesoDeEmpresa>& Sucesos);

		// ---- Head office (sede_de_empresa.cpp)
		bool AbrirOficina(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Metros, bool Comprar, int32_t Dia,
		                  std::vector<SucesoDeEmpresa>& Sucesos);
		bool ConstruirSede(const EntornoDeEmpresa& Entorno, uint32_t Municipio, int32_t Metros, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);

		// ---- Loans (banco_de_empresa.cpp)
		int64_t CuotasVigentes() const;
		int64_t ResultadoDeLosAbiertos() const;
		int64_t GastosFijosDelMes(int32_t Anio) const;
		// Signs a granted loan: the money comes in and the loan is recorded. A decision that was not
		// granted, or a bank outside the table, signs nothing (an empty record, Id 0).
		PrestamoDeEmpresa FirmarPrestamo(const DecisionDelBanco& Decision, int32_t Meses, uint8_t Banco, int32_t Dia);

		// ---- Staff (personal_de_empresa.cpp)
		// The offer's id, 0 when refused (a channel not yet there, an unknown channel or trade, no company).
		uint32_t PublicarOferta(uint8_t Oficio, uint32_t Destino, int64_t Salario, uint8_t Canal, bool Indefinido, int32_t Dia,
		                        std::vector<SucesoDeEmpresa>& Sucesos);
		bool Contratar(uint32_t Oferta, const Aspirante& A, int64_t Salario, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);
		bool Despedir(uint64_t Empleado, bool Procedente, int32_t Dia, std::vector<SucesoDeEmpresa>& Sucesos);

		// ---- What its management looks at (gestion_de_empresa.cpp)
		// How far from home it looks for towns, km: without limit with a director general, 90 with a
		// head office, 35 with more than one business on the way or open, else 15.
		double RadioDeExpansion() const;
		int32_t NegociosAbiertos() const;  // businesses with Estado 2

		friend bool operator==(const Empresa&, const Empresa&) = default;
	};

	inline constexpr size_t MovimientosGuardados = 40;

	struct FichaDeNegocio
	{
		TipoDeLocal Tipo;
		int32_t MetrosCuadrados;
		int64_t CosteDeObra;        // 1996 pts
		double ClientesPorDia;
		int32_t TicketMedio;        // 1996 pts
		int32_t MargenPorMil;
		int32_t OficioDelPersonal;
		int32_t Plantilla;
		int32_t DiasDeObra;
		uint8_t Hosteleria;
		uint8_t Esencial;
	};
	struct OficioDeEmpresa
	{
		uint64_t Codigo;
		std::string_view Nombre;
		int32_t SalarioBase;        // monthly, 1996 pts
		uint8_t Nivel;
		uint8_t EnOficina;
	};
	struct FichaDeBanco
	{
		std::string_view Nombre;
		int32_t DesdeAnio, HastaAnio;  // 9999 never ends
		int32_t Sucesor;               // -1 none
		int32_t Diferencial;           // hundredths of a percent
		uint8_t ConOficinas;
	};

	std::span<const FichaDeNegocio> fichas_de_negocio();   // 19
	std::span<const OficioDeEmpresa> oficios_de_empresa(); // 11
	std::span<const FichaDeBanco> fichas_de_banco();       // 4
	// The row of that kind; the first row (bar) for a kind the table does not hold.
	const FichaDeNegocio& ficha_de_negocio(TipoDeLocal Tipo);
	// The row of that kind, or null: the company's operations refuse a kind the table does not hold.
	const FichaDeNegocio* fila_de_negocio(TipoDeLocal Tipo);
	// The bank that serves a loan of that bank in that year: successors are followed (four steps at most).
	int32_t banco_en_el_ano(int32_t Banco, int32_t Anio);
	inline int32_t banco_del_ano(int32_t Banco, int32_t Anio) { return banco_en_el_ano(Banco, Anio); }

	// The legal suffix after the company's name: " S.L." for 1, " S.A." for 2, nothing otherwise.
	std::string sufijo_de_forma(uint8_t Forma);

	// "bar Lozano (Villanueva)": the trade, the company's name, the town when the index is valid.
	std::string nombre_de_negocio(const Empresa& E, const NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno);

	// The company's premises in one town for the shop fronts: its live businesses, then its head office.
	std::vector<LocalDelJugador> locales_de_empresa(const Empresa& E, uint32_t Municipio);

	// The calendar year of a game day, and the same without truncation (the calendar's rules).
	int32_t anio_de_empresa(int32_t Dia);
	double anio_fraccionario_de_empresa(int32_t Dia);
	// Pesetas added or scaled without wrapping: a sum beyond the int64 range stops at its end.
	int64_t sumar_pesetas(int64_t A, int64_t B);
	// A * Factor / Divisor truncated toward zero, computed wide and stopped at the int64 ends.
	int64_t escalar_pesetas(int64_t A, int64_t Factor, int64_t Divisor);
	// A double amount truncated toward zero to whole pesetas, stopped at the int64 ends (NaN gives 0).
	int64_t truncar_pesetas(double V);
	// The uniform draw in [0, 1) of a mixer output: its top 53 bits.
	inline double uniforme_de_empresa(uint64_t Salida) { return double(Salida >> 11) * 0x1p-53; }
	// The same rounded to the nearest peseta (halves away from zero).
	int64_t redondear_pesetas(double V);
	// Monthly utilities of premises of that area in that year.
	int64_t suministros_del_mes(int32_t Anio, int32_t Metros);
	// The consumption factor of the economy in a fractional year for one kind of business.
	double factor_de_consumo(double Anio, const CicloEconomico& Ciclo, const FichaDeNegocio& Ficha);
}
