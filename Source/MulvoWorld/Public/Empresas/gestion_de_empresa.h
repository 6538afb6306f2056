#pragma once
// A management that runs the company on its own for a while: it founds the company with a
// loan as soon as the owner's savings allow, then week after week minds the cash, staffs the
// businesses and the head office, changes the legal form, pays dividends, closes loss-makers
// and opens or buys new businesses, by the rules of its style. It calls only the company's
// own operations and its daily step; it lives for one run and keeps every event raised.
#include "Empresas/empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"

#include <cstdint>
#include <vector>

namespace mulvo::escena
{
	using EstiloDeGestion = uint8_t;
	inline constexpr EstiloDeGestion GestionPrudente = 0, GestionAmbiciosa = 1, GestionTemeraria = 2;

	// What a style sets. Shares are per mille of the money the owner puts in (the credit crunch
	// years ask 400 of every style); months and days are whole.
	struct ReglasDeEstilo
	{
		int32_t ReservaEnDecimas;       // cash reserve, tenths of the monthly fixed outgoings
		int32_t CuotaParaFundar;        // own share to found the company, per mille
		int32_t CuotaParaAbrir;         // own share assumed for a new business, per mille
		int32_t RecuperacionMaxima;     // longest payback of a plan it opens, months
		int32_t DiasEntreAperturas;
		int32_t EnObraALaVez;           // businesses in licence or works at once
		int32_t EnObraConCuatroAbiertos;
		int32_t ResultadoParaLaSL;      // last month's result of the open businesses, 1996 pts
		bool SociedadAnonima;           // becomes an S.A. and raises capital
		int32_t MesesEnPerdidas;        // closes a business after that many months in loss; 0 never
		bool CompraNegocios;            // buys running businesses
		bool ConOficina;                // head office, office staff, managers for the businesses
		bool DividendoSinSocios;
		int32_t PrestamoPorCiento;      // borrows that share of a new business's cost; 0 what the cash lacks
		bool CompraLocales;             // buys the premises when the cash is four times the investment
		int32_t PagoDelAdministrador;   // per cent of last month's result
		bool PagoConTope;               // at most a manager's wage
	};
	const ReglasDeEstilo& reglas_de_estilo(EstiloDeGestion Estilo);  // a style outside 0-2 reads as ambitious
	bool anio_de_restriccion(int32_t Anio);                         // 2009-2013
	int32_t cuota_para_fundar(EstiloDeGestion Estilo, int32_t Anio);
	int32_t cuota_para_abrir(EstiloDeGestion Estilo, int32_t Anio);

	// The candidate's last word on an offer: a counter-offer up to 125 % of the trade's wage is put
	// to him again as the wage; Salario is what he would be paid (at least what he asked).
	RespuestaDeAspirante respuesta_de_la_gestion(const Aspirante& A, const OfertaDeEmpleo& O, int32_t Anio, int64_t& Salario);

	struct GestionDeEmpresa
	{
		EstiloDeGestion Estilo = GestionAmbiciosa;
		int64_t Ahorros = 0;           // the owner's own money outside the company
		int32_t Jornal = 3400;         // daily wage of the owner's job, 1996 pts
		bool Trabaja = true;           // the owner still has his job and is paid each month
		int64_t Garantia = 0;          // the owner's goods that can back a loan
		int32_t MunicipioDeLaSede = 0;
		int32_t DiaDeFundacion = -1;
		int32_t DiaDeExpansion = -1;   // the last business opened or bought
		int32_t DiaDeLaSede = -1;
		int32_t DiaDeLaSL = -1;
		int32_t DiaDeLaSA = -1;
		int32_t DiaDeLaAmpliacion = -1;
		int32_t Entrevistas = 0;
		int32_t NegativasDelBanco = 0;
		std::vector<SucesoDeEmpresa> Sucesos;  // every event of the run, in order

		// One day of the managed company: its own day first, the month's pay and living costs,
		// the offers every third day, and the weekly decisions on days d mod 7 = 3.
		void GestionarDia(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia);
		// The reserve a week keeps in the cash in that year.
		int64_t Reserva(const Empresa& E, int32_t Anio) const;

		void FundarConPrestamo(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		// The best plan within reach and budget: the empty plan (bar, 999 months) when none fits.
		EstudioDeNegocio MejorApertura(const Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Presupuesto) const;
		void Expandir(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva, std::vector<SucesoDeEmpresa>& S);
		bool ComprarNegocioEnMarcha(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Disponible, std::vector<SucesoDeEmpresa>& S);
		bool PedirPrestamoParaAbrir(Empresa& E, const EntornoDeEmpresa& Entorno, const EstudioDeNegocio& Plan, int64_t Disponible, int32_t Dia,
		                            std::vector<SucesoDeEmpresa>& S);
		void CuidarLaCaja(Empresa& E, int32_t Dia, int64_t Reserva, std::vector<SucesoDeEmpresa>& S);
		void DecidirSede(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva, std::vector<SucesoDeEmpresa>& S);
		void CrecerLaSociedad(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		void RepartirDividendos(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva, std::vector<SucesoDeEmpresa>& S);
		void CerrarPerdedores(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S);

		// ---- Staffing (plantilla_de_la_gestion.cpp)
		void CubrirPlantillas(Empresa& E, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		void CubrirOficina(Empresa& E, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		void PublicarSiHaceFalta(Empresa& E, uint8_t Oficio, uint32_t Destino, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		void AtenderOferta(Empresa& E, const EntornoDeEmpresa& Entorno, OfertaDeEmpleo& O, int32_t Dia, std::vector<SucesoDeEmpresa>& S);
		// The best of at least one candidate after an interview each.
		Aspirante ElegirAspirante(const std::vector<Aspirante>& Aspirantes, int32_t Anio);
	};
}
