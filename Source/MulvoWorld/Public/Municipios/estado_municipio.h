#pragma once
// The state of a town from month to month: people, jobs, dwellings, what
// stands on each plot of its plan, works, the town hall's money, its council,
// the road bypass and the large private facilities. Times are month steps
// (step 0 is July 1996), money is pesetas, positions are millimetres.
#include "Municipios/politica_municipal.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	// Town-planning states of a plan plot (`EstadoDeParcela` entries).
	struct EstadosDeParcela
	{
		static constexpr uint8_t SinClasificar = 0;
		static constexpr uint8_t Urbanizable = 1;      // in the plan, no streets yet
		static constexpr uint8_t EnUrbanizacion = 2;   // streets being laid
		static constexpr uint8_t Edificable = 3;       // ready to build
		static constexpr uint8_t Excluida = 4;         // kept out
		static constexpr uint8_t Reservada = 5;        // crossed by a regional road, or land taken for the bypass
	};

	// Use of a plan plot: 0 housing, 1 town hall, 2..11 public service k + 2,
	// 12..15 facility of kind k + 12 (15 also a closed facility turned
	// logistics warehouse), 16 a closed facility.
	inline constexpr uint8_t UsoVivienda = 0;
	inline constexpr uint8_t UsoAyuntamiento = 1;
	inline constexpr uint8_t UsoPrimerServicio = 2;
	inline constexpr uint8_t UsoPrimeraInstalacion = 12;
	inline constexpr uint8_t UsoNaveLogistica = 15;
	inline constexpr uint8_t UsoInstalacionCerrada = 16;

	struct CuentasMunicipales
	{
		double Ibi = 0;
		double Empresas = 0;
		double LicenciasDeObra = 0;
		double TransferenciasDelEstado = 0;
		double OtrosIngresos = 0;
		double GastoCorriente = 0;
		double Mantenimiento = 0;
		double Intereses = 0;
		double Inversion = 0;
		double Credito = 0;
		double Subvenciones = 0;

		double Ingresos() const { return Ibi + Empresas + LicenciasDeObra + TransferenciasDelEstado + OtrosIngresos; }

		bool operator==(const CuentasMunicipales&) const = default;
	};

	// A work in progress: housing (a plot), a public service, a facility, or
	// street laying over a range of plots.
	struct ObraMunicipal
	{
		int32_t Parcela = -1;
		int32_t Instalacion = -1;
		int32_t Servicio = -1;
		uint8_t Reforma = 0;          // replaces a building
		int32_t Nivel = 0;
		int32_t Inicio = 0;
		int32_t PrimeraParcela = -1;
		int32_t FinDeParcelas = -1;
		int32_t Duracion = 0;
		int32_t Transcurrido = 0;
		uint8_t Parada = 0;           // stopped by the crisis

		bool operator==(const ObraMunicipal&) const = default;
	};

	struct Instalacion
	{
		uint8_t Tipo = 0;     // 0 hipermercado, 1 centro comercial, 2 parque empresarial, 3 centro logistico
		int32_t Parcela = 0;
		int32_t Inicio = 0;
		int32_t Terminada = -1;
		int32_t Cierre = -1;
		uint8_t Reconvertida = 0;

		bool operator==(const Instalacion&) const = default;
	};

	struct EspacioProtegido
	{
		double X = 0, Y = 0;
		double Radio = 0;
		int32_t Desde = 0;

		bool operator==(const EspacioProtegido&) const = default;
	};

	// A natural area around the player's house that comes under protection: its centre and radius
	// (mm) and the game month it is declared in, as the game mode hands them to the towns.
	struct EspacioDeclarado : EspacioProtegido
	{
	};

	struct RevisionEnCurso
	{
		uint8_t Fase = 0;     // 0 none, 1 drafting, 2 public hearing, 3 resolving objections, 4 awaiting the region
		int32_t InicioDeRevision = 0;
		int32_t InicioDeFase = 0;
		int32_t DuracionDeFase = 0;
		int32_t ParcelasNuevas = 0;
		int32_t AlegacionesAFavor = 0;
		int32_t AlegacionesEnContra = 0;
		int32_t Devoluciones = 0;

		bool operator==(const RevisionEnCurso&) const = default;
	};

	struct AprobacionDelPlan
	{
		int32_t Paso = 0;
		int32_t Clasificadas = 0;
		int32_t Excluidas = 0;

		bool operator==(const AprobacionDelPlan&) const = default;
	};

	struct VarianteDeCarretera
	{
		uint8_t Fase = 0;     // 0 none, 1 under study, 2 under construction, 3 open
		int32_t InicioDeFase = 0;
		int32_t Duracion = 0;
		int32_t MesesDeObra = 0;
		int32_t Apertura = -1;
		double Radio = 0;
		double AnguloInicial = 0;
		double AnguloFinal = 0;

		bool operator==(const VarianteDeCarretera&) const = default;
	};

	struct EstadoMunicipio
	{
		int32_t Paso = 0;
		double Poblacion = 0;
		double Empleos = 0;
		int64_t Viviendas = 0;
		int32_t ParcelasEdificadas = 0;
		std::vector<uint8_t> Ocupacion;        // per plan plot: building level standing
		int32_t FrenteDeObra = 0;
		int32_t FrenteDeReforma = 0;
		std::vector<ObraMunicipal> Obras;
		uint32_t Servicios = 0;
		uint32_t ServiciosEnObra = 0;
		double Tesoreria = 0;
		CuentasMunicipales Cuentas;
		CuentasMunicipales CuentasDelAnoPasado;
		double Deuda = 0;
		double Infraestructura = 0;
		int32_t NacimientosDelAno = 0;
		int32_t SaldoMigratorioDelAno = 0;
		double Paro = 0.18;
		uint8_t PlanAgotado = 0;
		std::vector<EspacioProtegido> EspaciosProtegidos;
		double CentroX = 0, CentroY = 0;
		std::vector<uint8_t> EstadoDeParcela;  // per plan plot
		int32_t ParcelasClasificadas = 0;
		RevisionEnCurso Revision;
		std::vector<AprobacionDelPlan> Aprobaciones;
		int32_t ObrasIniciadas = 0;
		PoliticaMunicipal Politica;
		double CoyunturaAcumulada = 0;
		int32_t MesesDeMandato = 0;
		double PoblacionEnElecciones = 0;
		int32_t PromocionesProtegidas = 0;
		std::vector<uint8_t> UsoDeParcela;     // per plan plot
		double PorcentajeMayores = 15;
		double PorcentajeMenores = 18;
		double PorcentajeUniversitarios = 8;
		double PorcentajeCampo = 10;
		double PorcentajeIndustria = 25;
		double PorcentajeServicios = 65;
		int32_t UltimaPromocionProtegida = -100;
		VarianteDeCarretera Variante;
		std::vector<int32_t> HistorialDeObras;
		std::vector<int32_t> PoblacionPorAno;
		std::vector<Instalacion> Instalaciones;
		double EmpleosFijos = 0;

		// Pays a town-hall investment from cash and, for what cash does not
		// cover, credit; refuses (changing nothing) when the debt would pass
		// what the year's income allows.
		bool PagarConCredito(double Importe, double FactorDeLimite);

		bool operator==(const EstadoMunicipio&) const = default;
	};
}
