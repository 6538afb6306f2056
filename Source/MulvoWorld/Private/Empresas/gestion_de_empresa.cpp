// The management's day: the company's own step, the owner's month, the offers, and the
// weekly round of decisions (cash, staff, head office, legal form, dividends, loss-makers,
// growth). Every choice goes through the company's operations.
#include "Empresas/gestion_de_empresa.h"

#include "Calendario/fecha_civil.h"
#include "Calendario/reloj.h"
#include "Empresas/banco_de_empresa.h"
#include "Empresas/fundacion_de_empresa.h"
#include "Empresas/junta_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// clang-format off
		constexpr ReglasDeEstilo Estilos[3] = {
			//  reserve  found  open  payback  pause  works  works4  S.L.     S.A.   loss  buy    office div    loan  premises pay  cap
			{   30,      400,   300,  30,      270,   1,     1,      250000,  false, 5,    false, true,  true,  0,    true,    40,  true},
			{   15,      270,   300,  42,      120,   1,     2,      400000,  true,  8,    true,  true,  false, 0,    false,   40,  true},
			{   3,       270,   260,  72,      45,    4,     4,      400000,  false, 0,    false, false, false, 74,   false,   45,  false},
		};
		// clang-format on


		// A * B < C * D without overflow.
		bool menor_producto(int64_t A, int64_t B, int64_t C, int64_t D) { return __int128(A) * B < __int128(C) * D; }
	}

	// A style outside the table falls back to GestionAmbiciosa, so the array is not read past its
	// end.
	const ReglasDeEstilo& reglas_de_estilo(EstiloDeGestion Estilo) { return Estilos[Estilo < 3 ? Estilo : GestionAmbiciosa]; }

	bool anio_de_restriccion(int32_t Anio) { return Anio >= 2009 && Anio <= 2013; }

	// Own money needed, per mille of the investment. At 270 a plan of 10,000,000 pts asks for
	// 2,700,000; from 2009 to 2013 the figure is 400 for whatever style.
	int32_t cuota_para_fundar(EstiloDeGestion Estilo, int32_t Anio) { return anio_de_restriccion(Anio) ? 400 : reglas_de_estilo(Estilo).CuotaParaFundar; }

	int32_t cuota_para_abrir(EstiloDeGestion Estilo, int32_t Anio) { return anio_de_restriccion(Anio) ? 400 : reglas_de_estilo(Estilo).CuotaParaAbrir; }

	// Distance in km from the home town within which new businesses are looked for. An employee of
	// trade 10 lifts the limit in practice, a head office gives 90, and without either it is 35
	// with two or more businesses not yet closed, else 15.
	double Empresa::RadioDeExpansion() const
	{
		if (std::any_of(Empleados.begin(), Empleados.end(), [](const EmpleadoDeEmpresa& P) { return P.Oficio == 10; })) return 1e9;
		if (TieneSede) return 90;
		const auto EnMarcha = std::count_if(Negocios.begin(), Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado <= 2; });
		return EnMarcha > 1 ? 35 : 15;
	}

	int32_t Empresa::NegociosAbiertos() const
	{
		return int32_t(std::count_if(Negocios.begin(), Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado == 2; }));
	}

	// The cash cushion, in tenths of a month's fixed costs: 30 means three months, 3 means about
	// nine days. The weekly round measures its spending against it.
	int64_t GestionDeEmpresa::Reserva(const Empresa& E, int32_t Anio) const
	{
		return escalar_pesetas(E.GastosFijosDelMes(Anio), reglas_de_estilo(Estilo).ReservaEnDecimas, 10);
	}

	void GestionDeEmpresa::GestionarDia(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia)
	{
		// The company's own step runs first, so the decisions below see today's cash, staff and
		// offers. Its events and those of the decisions gather in S in order of happening.
		std::vector<SucesoDeEmpresa> S = E.AvanzarDia(Entorno, Dia);
		const int32_t Y = anio_de_empresa(Dia);
		const FechaCivil F = fecha_de_dia(Dia);
		if (F.Dia == 1)
		{
			if (Trabaja) Ahorros = sumar_pesetas(Ahorros, escalar_pesetas(precio_indexado(Y, Jornal), 1870, 100));
			// Living costs are 45 % of the minimum wage, cut to what is left, so this line cannot
			// push the savings below zero.
			Ahorros -= std::clamp<int64_t>(escalar_pesetas(salario_minimo(Y), 45, 100), 0, std::max<int64_t>(Ahorros, 0));
		}
		if (Dia % 3 == 0)
			for (size_t I = 0; I < E.Ofertas.size(); ++I)
				if (!E.Ofertas[I].Cubierta) AtenderOferta(E, Entorno, E.Ofertas[I], Dia, S);
		// Covered offers are removed after the loop, because erasing inside it would shift the
		// indexes it walks.
		std::erase_if(E.Ofertas, [](const OfertaDeEmpleo& O) { return O.Cubierta; });
		if (dia_de_la_semana(Dia) == 3 && !E.Liquidada)
		{
			if (!E.Existe)
				FundarConPrestamo(E, Entorno, Dia, S);
			else
			{
				// The reserve is worked out once and shared by the whole round. Order matters:
				// cash is looked after first and growth comes last, so an expansion has to make do
				// with what the earlier steps left.
				const int64_t R = Reserva(E, Y);
				CuidarLaCaja(E, Dia, R, S);
				CubrirPlantillas(E, Dia, S);
				CubrirOficina(E, Dia, S);
				// From the third open business on the owner stops working in the first one. Zero
				// in NegocioDelTitular means he serves in none.
				if (E.NegociosAbiertos() > 2 && E.NegocioDelTitular != 0)
				{
					E.NegocioDelTitular = 0;
					S.push_back({Dia, 19, "Deja la barra del primer negocio: ahora se dedica a dirigir la empresa.", 0});
				}
				DecidirSede(E, Entorno, Dia, R, S);
				CrecerLaSociedad(E, Entorno, Dia, S);
				RepartirDividendos(E, Entorno, Dia, R, S);
				CerrarPerdedores(E, Entorno, Dia, S);
				Expandir(E, Entorno, Dia, R, S);
			}
		}
		Sucesos.insert(Sucesos.end(), std::make_move_iterator(S.begin()), std::make_move_iterator(S.end()));
	}

	// Founding: the best plan the savings can back is put to the bank, and the company is
	// registered once the loan is granted. A refusal leaves the savings untouched and the next
	// weekly round tries again.
	void GestionDeEmpresa::FundarConPrestamo(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		const int64_t X = cuota_para_fundar(Estilo, Y);
		// The savings are read as X per mille of the budget: 2,700,000 pts at a quota of 270 allow
		// plans of up to 10,000,000.
		const EstudioDeNegocio Plan = MejorApertura(E, Entorno, Dia, escalar_pesetas(std::max<int64_t>(Ahorros, 0), 1000, X));
		if (Plan.Inversion < 1 || menor_producto(Ahorros, 1000, Plan.Inversion, X)) return;
		// The bank judges the company about to be born: no loans and no businesses yet.
		Empresa Nueva;
		Nueva.Existe = true;
		SolicitudDePrestamo Sol;
		Sol.Entrada = escalar_pesetas(Ahorros, 9, 10);
		// The loan covers the investment and two months of outgoings, less the down payment. With
		// savings of 3,000,000, an investment of 10,000,000 and monthly outgoings of 1,000,000,
		// the down payment is 2,700,000 and the loan 9,300,000.
		Sol.Importe = sumar_pesetas(sumar_pesetas(escalar_pesetas(Plan.GastosDelMes, 2, 1), Plan.Inversion), -Sol.Entrada);
		Sol.PlazoMeses = 84;
		Sol.Proyecto = Plan.Inversion;
		Sol.IngresosDelTitular = escalar_pesetas(precio_indexado(Y, Jornal), 22, 1);
		Sol.Garantia = Garantia;
		Sol.GananciaPrevista = Plan.GananciaMensual;
		const uint8_t Banco = banco_del_alta(Y);
		const DecisionDelBanco D = decision_del_banco(Nueva, Sol, Banco, Y);
		if (!D.Concedido)
		{
			++NegativasDelBanco;
			S.push_back({Dia, 20, "El director del banco dice que no: " + D.Respuesta, 0});
			return;
		}
		Ahorros -= Sol.Entrada;
		E.DarDeAltaComoAutonomo(nombre_de_empresa_nueva(Entorno.Semilla), Sol.Entrada, Banco, Dia, S);
		if (!E.Existe) return;
		// This day of the company has been run (it did not exist then): its first step is tomorrow.
		E.UltimoDiaProcesado = std::max(E.UltimoDiaProcesado, Dia);
		const PrestamoDeEmpresa P = E.FirmarPrestamo(D, 84, Banco, Dia);
		// The rate is in hundredths of a point and the text cuts it to one decimal without
		// rounding: 825 is written as 8,2 %.
		const int32_t Tipo = P.InteresCentesimas;
		S.push_back({Dia, 11,
		             "Prestamo de " + texto_de_dinero(Y, P.Principal) + " a " + "7" + " anos al " + std::to_string(Tipo / 100) + "," +
		                 std::to_string((Tipo % 100) / 10) + " %: " + D.Respuesta,
		             P.Principal});
		if (const uint32_t Id = E.AbrirNegocio(Entorno, Plan.Tipo, Plan.Municipio, {}, Dia, S))
		{
			// Setting DiaDeExpansion here makes the pause between openings count from the
			// founding. Trabaja goes off below, which ends the monthly wage paid into the savings.
			DiaDeFundacion = DiaDeExpansion = Dia;
			E.NegocioDelTitular = Id;
			Trabaja = false;
		}
	}

	// Tries each trade in each town within reach and keeps the plan with the best score. Callers
	// look at Inversion to see whether a plan was found, since the placeholder set up here is
	// returned when nothing qualifies.
	EstudioDeNegocio GestionDeEmpresa::MejorApertura(const Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Presupuesto) const
	{
		EstudioDeNegocio Mejor;
		Mejor.Tipo = 6;
		Mejor.MesesDeRecuperacion = 999;
		bool Hay = false;
		double Nota = 0;
		const double Radio = E.RadioDeExpansion();
		const int32_t Plazo = reglas_de_estilo(Estilo).RecuperacionMaxima;
		for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M)
		{
			const double Km = Entorno.Plazas[M].DistanciaKm;
			// Written as a negation so that a distance that is no number is skipped too.
			if (!(Km <= Radio)) continue;
			for (const FichaDeNegocio& F : fichas_de_negocio())
			{
				EstudioDeNegocio Plan = estudio_de_negocio(E, Entorno, F.Tipo, M, Dia);
				if (!Plan.Viable || Plan.Inversion < 1 || Plan.Inversion > Presupuesto || Plan.MesesDeRecuperacion > Plazo) continue;
				// The score is monthly profit per peseta invested, with a bonus for nearness: the
				// factor is 1.3 at home, 1.15 at 20 km and tends to 1 far away.
				const double N = (0.3 / (Km * 0.05 + 1) + 1) * double(Plan.GananciaMensual) / double(Plan.Inversion);
				// A tie keeps the plan found first, so the order of towns and trades decides it
				// and the result is repeatable.
				if (Hay && !(N > Nota)) continue;
				Hay = true;
				Nota = N;
				Mejor = std::move(Plan);
			}
		}
		return Mejor;
	}

	// One step of growth at most per call. The cheap refusals come first, then a running business
	// is sought, and an opening is planned if none was bought. DiaDeExpansion moves on success
	// alone, so a failed attempt does not start the pause again.
	void GestionDeEmpresa::Expandir(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva_, std::vector<SucesoDeEmpresa>& S)
	{
		const ReglasDeEstilo& R = reglas_de_estilo(Estilo);
		const bool Temerario = Estilo == GestionTemeraria;
		const int32_t Abiertos = E.NegociosAbiertos();
		const auto EnCamino = std::count_if(E.Negocios.begin(), E.Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado <= 1; });
		// Businesses not yet open (states 0 and 1) are limited by the style, with another limit
		// from four open ones on. Once the owner has been removed from the management, nothing is
		// opened or bought here.
		if (EnCamino >= (Abiertos >= 4 ? R.EnObraConCuatroAbiertos : R.EnObraALaVez) || !E.DirigeElTitular) return;
		if (!Temerario && E.CapacidadDeGestion().Desorden >= 0.15) return;
		// Before the first opening of the run there is no pause to wait out.
		if (DiaDeExpansion >= 0 && int64_t(Dia) - DiaDeExpansion < R.DiasEntreAperturas) return;
		if (!Temerario)
		{
			if (E.Negocios.empty()) return;
			// Growth waits while an open business has run for less than 90 days. The prudent style
			// also waits if one of them lost money last month, and the reckless style skips this
			// whole block.
			for (const NegocioDeEmpresa& N : E.Negocios)
			{
				if (N.Estado != 2) continue;
				if (N.DiaDeApertura >= 0 && int64_t(Dia) - N.DiaDeApertura < 90) return;
				if (Estilo == GestionPrudente && N.ResultadoMesAnterior < 0) return;
			}
			if (E.ResultadoDeLosAbiertos() < 1) return;
		}
		const int64_t Disponible = std::max<int64_t>(sumar_pesetas(E.Caja, -Reserva_), 0);
		if (ComprarNegocioEnMarcha(E, Entorno, Dia, Disponible, S)) return;
		// The money above the reserve counts as the own share of the budget: 3,000,000 pts at a
		// quota of 300 allow an investment of up to 10,000,000.
		const EstudioDeNegocio Plan = MejorApertura(E, Entorno, Dia, escalar_pesetas(Disponible, 1000, cuota_para_abrir(Estilo, anio_de_empresa(Dia))));
		if (Plan.Inversion <= 0 || !PedirPrestamoParaAbrir(E, Entorno, Plan, Disponible, Dia, S)) return;
		TomaDeLocal Toma;
		// Premises are bought if the style allows it and the investment is under a quarter of the
		// cash; otherwise they are rented.
		Toma.Comprar = R.CompraLocales && menor_producto(Plan.Inversion, 4, E.Caja, 1);
		if (E.AbrirNegocio(Entorno, Plan.Tipo, Plan.Municipio, Toma, Dia, S)) DiaDeExpansion = Dia;
	}

	// Takes the first offer that fits, not the best one. False means that nothing was bought, and
	// Expandir then goes on to plan an opening.
	bool GestionDeEmpresa::ComprarNegocioEnMarcha(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Disponible,
	                                              std::vector<SucesoDeEmpresa>& S)
	{
		if (!reglas_de_estilo(Estilo).CompraNegocios || Disponible <= 0) return false;
		const double Radio = E.RadioDeExpansion();
		for (uint32_t M = 0; M < Entorno.Plazas.size(); ++M)
		{
			if (!(Entorno.Plazas[M].DistanciaKm <= Radio)) continue;
			for (const NegocioEnTraspaso& O : negocios_en_traspaso(E, Entorno, M, Dia))
			{
				// The price may take at most half of the available money and must stay below 36
				// months of the claimed profit: with 100,000 pts a month, 3,599,999 passes and
				// 3,600,000 does not.
				if (O.Precio > Disponible / 2 || !menor_producto(O.Precio, 1, O.GananciaDeclarada, 36)) continue;
				if (E.ComprarNegocioEnMarcha(Entorno, O, Dia, S) == 0) return false;
				DiaDeExpansion = Dia;
				return true;
			}
		}
		return false;
	}

	// True means that the opening may go ahead, either because no loan was needed or because one
	// was signed. A refusal by the partners or by the bank gives false.
	bool GestionDeEmpresa::PedirPrestamoParaAbrir(Empresa& E, const EntornoDeEmpresa& Entorno, const EstudioDeNegocio& Plan, int64_t Disponible,
	                                              int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		const int64_t Coste = sumar_pesetas(Plan.GastosDelMes, Plan.Inversion);
		const int32_t Parte = reglas_de_estilo(Estilo).PrestamoPorCiento;
		// A style with a fixed share borrows it even with money to spare: 74 % of a cost of
		// 10,000,000 is 7,400,000. The others borrow what is lacking, so 4,000,000 available
		// leaves 6,000,000 to ask for.
		const int64_t Importe = Parte > 0 ? escalar_pesetas(Coste, Parte, 100) : std::max<int64_t>(sumar_pesetas(Coste, -Disponible), 0);
		if (Importe <= 0) return true;
		if (!E.Socios.empty())
		{
			// With partners in the company the loan is put to the vote as motion 3 before the bank
			// hears of it; a sole owner decides alone.
			const ResultadoDeVotacion V = votacion_de_junta(E, Entorno, {3, Importe}, Dia);
			if (!V.Aprobada)
			{
				S.push_back({Dia, 13, "El consejo rechaza pedir otro prestamo (" + std::to_string(V.EnContra / 10) + " % en contra).", 0});
				return false;
			}
		}
		SolicitudDePrestamo Sol;
		Sol.Importe = Importe;
		Sol.PlazoMeses = 96;
		Sol.Proyecto = Plan.Inversion;
		Sol.Entrada = sumar_pesetas(Coste, -Importe);
		Sol.Garantia = Garantia;
		Sol.GananciaPrevista = Plan.GananciaMensual;
		const uint8_t Banco = banco_vigente(E.Banco, Y);
		const DecisionDelBanco D = decision_del_banco(E, Sol, Banco, Y);
		if (!D.Concedido)
		{
			++NegativasDelBanco;
			return false;
		}
		return E.FirmarPrestamo(D, 96, Banco, Dia).Id != 0;
	}

	// Two separate jobs: a rescue when the cash falls below half the reserve, and the owner's
	// monthly pay. The rescue tries a short loan first and turns to the owner's savings if it is
	// not granted.
	void GestionDeEmpresa::CuidarLaCaja(Empresa& E, int32_t Dia, int64_t Reserva_, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		// With a returned instalment on any loan the rescue is skipped altogether, the owner's
		// contribution included.
		const bool Devueltos = std::any_of(E.Prestamos.begin(), E.Prestamos.end(), [](const PrestamoDeEmpresa& P) { return P.RecibosDevueltos > 0; });
		if (E.Caja < Reserva_ / 2 && !Devueltos)
		{
			// At least one month of fixed costs is asked for, which matters to a style whose
			// reserve is only a fraction of a month.
			const int64_t Importe = std::max(Reserva_, E.GastosFijosDelMes(Y));
			DecisionDelBanco D;
			uint8_t Banco = banco_vigente(E.Banco, Y);
			// Nothing to borrow (no outgoings at all): an empty loan would only be a line in the books.
			if (Importe >= 1)
			{
				SolicitudDePrestamo Sol;
				Sol.Importe = Sol.Proyecto = Sol.Entrada = Importe;
				Sol.PlazoMeses = 24;
				Sol.Garantia = sumar_pesetas(Garantia, Ahorros);
				D = decision_del_banco(E, Sol, Banco, Y);
			}
			if (D.Concedido)
			{
				const PrestamoDeEmpresa P = E.FirmarPrestamo(D, 24, Banco, Dia);
				S.push_back({Dia, 11, "Prestamo de circulante de " + texto_de_dinero(Y, P.Principal) + " para no quedarse sin caja.", P.Principal});
			}
			else if (Ahorros > 0)
			{
				// The owner fills the cash up to the reserve, as far as his savings go: with a
				// reserve of 3,000,000, cash of 1,000,000 and savings of 1,500,000 he puts in
				// 1,500,000.
				const int64_t Aporte = std::min(sumar_pesetas(Reserva_, -E.Caja), Ahorros);
				if (Aporte > 0)
				{
					E.Apuntar(Dia, Aporte, "Aportacion del socio");
					Ahorros -= Aporte;
				}
			}
		}
		// The owner's pay as administrator, once a month: the weekly call falls in the first seven days once.
		if (fecha_de_dia(Dia).Dia > 7 || !(Reserva_ < E.Caja)) return;
		const ReglasDeEstilo& R = reglas_de_estilo(Estilo);
		const int64_t Base = std::max<int64_t>(E.ResultadoDeLosAbiertos(), 0);
		int64_t Pago = escalar_pesetas(Base, R.PagoDelAdministrador, 100);
		if (R.PagoConTope) Pago = std::min(Pago, salario_de_oficio(3, Y));
		// The pay is made whole or not at all: if it would bring the cash down to the reserve or
		// lower, the owner gets nothing this month.
		if (Pago > 0 && Reserva_ < sumar_pesetas(E.Caja, -Pago))
		{
			E.Apuntar(Dia, -Pago, "Retribucion del administrador");
			Ahorros = sumar_pesetas(Ahorros, Pago);
		}
	}

	void GestionDeEmpresa::DecidirSede(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva_, std::vector<SucesoDeEmpresa>& S)
	{
		if (!reglas_de_estilo(Estilo).ConOficina) return;
		const int32_t Y = anio_de_empresa(Dia);
		const int32_t N = E.NegociosAbiertos();
		if (!E.TieneSede)
		{
			// An office is opened when management has outgrown its room or from four open
			// businesses on, and the cash must exceed twice the reserve plus an index-linked
			// 2,700,000 pts.
			if ((E.CapacidadDeGestion().SedeSinSitio || N > 3) &&
			    sumar_pesetas(escalar_pesetas(Reserva_, 2, 1), precio_indexado(Y, 2700000)) < E.Caja)
			{
				const bool Comprar = Estilo == GestionPrudente && E.Caja > 60000000;
				if (E.AbrirOficina(Entorno, uint32_t(std::max(MunicipioDeLaSede, 0)), N < 8 ? 90 : 220, Comprar, Dia, S)) DiaDeLaSede = Dia;
			}
			if (!E.TieneSede) return;
		}
		// The own building waits for 14 open businesses and cash above 1,800 times an index-linked
		// 85,000 pts, which is 153,000,000 before indexing.
		if (E.Sede.EdificioPropio || N < 14 || !(E.Caja > escalar_pesetas(precio_indexado(Y, 85000), 1800, 1)) || Entorno.Plazas.empty()) return;
		uint32_t Plaza = 0;
		for (uint32_t M = 1; M < Entorno.Plazas.size(); ++M)
			if (Entorno.Plazas[M].Poblacion > Entorno.Plazas[Plaza].Poblacion && Entorno.Plazas[M].DistanciaKm < 60) Plaza = M;
		E.ConstruirSede(Entorno, Plaza, 900, Dia, S);
	}

	void GestionDeEmpresa::CrecerLaSociedad(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		const int32_t N = E.NegociosAbiertos();
		// Constituir stands last in the condition because it acts: it pays the fee and changes the
		// legal form. It returns false when the cash falls short, and the next weekly round tries
		// again.
		if (E.FormaJuridica == 0 && E.ResultadoDeLosAbiertos() > precio_indexado(Y, reglas_de_estilo(Estilo).ResultadoParaLaSL) && E.Constituir(1, Dia, S))
			DiaDeLaSL = Dia;
		if (!reglas_de_estilo(Estilo).SociedadAnonima) return;
		if (E.FormaJuridica == 1 && N > 6 && E.Constituir(2, Dia, S)) DiaDeLaSA = Dia;
		const int64_t Socios = int64_t(E.Socios.size());
		// The next partner is sought at 8, 12 and 16 open businesses, three partners at most, and
		// not while the company counts years of losses.
		if (E.FormaJuridica != 2 || Socios > 2 || N < 4 * Socios + 8 || E.AniosEnPerdidas != 0) return;
		const ResultadoDeVotacion V = votacion_de_junta(E, Entorno, {4, 0}, Dia);
		S.push_back({Dia, 13,
		             std::string("Junta extraordinaria: ampliacion de capital ") + (V.Aprobada ? "aprobada" : "rechazada") + " (" +
		                 std::to_string(V.AFavor / 10) + " % a favor).",
		             0});
		if (!V.Aprobada) return;
		// The first partner is an investor (3), the second prudent (0), the third ambitious (1);
		// the profile later decides how he votes.
		const uint8_t Perfil = Socios == 0 ? 3 : Socios == 1 ? 0 : 1;
		if (E.AmpliarCapital(Entorno, 150, Perfil, true, Dia, S) > 0 && DiaDeLaAmpliacion == -1) DiaDeLaAmpliacion = Dia;
	}

	void GestionDeEmpresa::RepartirDividendos(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, int64_t Reserva_, std::vector<SucesoDeEmpresa>& S)
	{
		const FechaCivil F = fecha_de_dia(Dia);
		// The weekly round falls once in the first seven days of July, so the dividend is
		// considered once a year.
		if (F.Mes != 7 || F.Dia > 7 || E.Ejercicios.empty()) return;
		const EjercicioDeEmpresa& U = E.Ejercicios.back();
		if (U.Resultado <= 0 || U.Dividendo != 0 || (E.Socios.empty() && !reglas_de_estilo(Estilo).DividendoSinSocios)) return;
		// A quarter of last year's profit is proposed, and the payment is capped at half of the
		// cash above the reserve. With a profit of 8,000,000, cash of 5,000,000 and a reserve of
		// 2,000,000, the motion is for 2,000,000 but 1,500,000 is offered.
		const MocionDeJunta M{1, escalar_pesetas(U.Resultado, 25, 100)};
		if (!votacion_de_junta(E, Entorno, M, Dia).Aprobada) return;
		// With less than the reserve in the cash, what is offered is not positive and nothing is paid.
		const int64_t Parte = E.RepartirDividendo(std::min(sumar_pesetas(E.Caja, -Reserva_) / 2, M.Importe), Dia, S);
		Ahorros = sumar_pesetas(Ahorros, Parte);
	}

	void GestionDeEmpresa::CerrarPerdedores(Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Meses = reglas_de_estilo(Estilo).MesesEnPerdidas;
		// Zero months in the style table turns these closures off.
		if (Meses <= 0) return;
		for (NegocioDeEmpresa& N : E.Negocios)
			if (N.Estado == 2 && N.MesesEnPerdidas >= Meses)
			{
				// A business that earned money over its life is transferred, one that did not is
				// just closed. The return allows one closure per weekly round.
				E.CerrarNegocio(N, Entorno, Dia, N.ResultadoAcumulado > 0, S);
				return;
			}
	}
}
