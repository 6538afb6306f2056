// What the company can manage, who works in each business, how the economy spends,
// each open business's sales of the day, and the company's summary for the panels.
#include "Edificios/fechas_de_tecnologia.h"
#include "Empresas/empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Geo/azar.h"

#include <algorithm>
#include <set>

namespace mulvo::escena
{
	namespace
	{
		bool en_oficina(uint8_t Oficio) { return Oficio < oficios_de_empresa().size() && oficios_de_empresa()[Oficio].EnOficina != 0; }
		double plantilla_de(TipoDeLocal Tipo)
		{
			// Any staff figure below 2 counts as one post, so the coverage division in
			// EquipoDeNegocio never meets a zero.
			const int32_t P = ficha_de_negocio(Tipo).Plantilla;
			return P < 2 ? 1.0 : double(P);
		}
	}

	// Spending runs from 1 at 1996 up to a peak, down to a trough and partly back. With Desfase 0
	// and Auge and Caida both 1, it reaches 1.24 at 2007.6, falls to 1.02 at 2013.3 and then gains
	// 0.03 a year until it stops at 1.32.
	double factor_de_consumo(double T, const CicloEconomico& P, const FichaDeNegocio& F)
	{
		const double Cima = P.Desfase + 2007.6, Auge = P.Auge * 0.24;
		double X;
		if (T < Cima)
			X = 1 + Auge * std::clamp((T - 1996) / (Cima - 1996), 0.0, 1.0);
		else
		{
			const double Fondo = P.Desfase + 2013.3, Suelo = Auge + 1 - P.Caida * 0.22;
			// A straight fall over 5.7 years, then a slow recovery for ten.
			if (T < Fondo)
				X = (Auge + 1) + (Suelo - (Auge + 1)) * (T - Cima) * 0.17543859649122667;
			else
				X = Suelo + std::min(T - Fondo, 10.0) * 0.03;
		}
		// The state of alarm of 2020: hospitality closed, then with limits.
		if (T >= 2020.2 && T < 2020.37) return F.Hosteleria ? 0.0 : F.Esencial ? X * 1.15 : X * 0.35;
		// Both windows scale the cycle's own value, so from 2021.4 the plain curve applies again
		// with no step to undo.
		if (T >= 2020.37 && T < 2021.4) return F.Hosteleria ? X * 0.65 : X * 0.9;
		return X;
	}

	::mulvo::escena::CapacidadDeGestion Empresa::CapacidadDeGestion() const
	{
		::mulvo::escena::CapacidadDeGestion C;
		// Premises still in works give no desks; the company then gets by with the single desk set
		// below.
		const bool Usable = TieneSede && Sede.Estado == 2;
		int32_t O = 0;
		int32_t Cuenta[11] = {};
		for (const EmpleadoDeEmpresa& P : Empleados)
		{
			if (en_oficina(P.Oficio)) ++O;
			if (P.Oficio < 11) ++Cuenta[P.Oficio];
		}
		const int32_t D = Usable ? std::max(1, Sede.MetrosCuadrados / 9) : 1;
		// The share of office staff who have a desk: 90 m2 gives 10 desks, so 15 office workers
		// count at 0.67 each. D is at least 1, so this divides only when O is 2 or more.
		const double B = D < O ? double(D) / double(O) : 1.0;
		if (!Empleados.empty())
		{
			// With desks for everyone, one employee of trade 5 and one of trade 9 raise the limit
			// from 2 to 10 businesses. Trade 8 is not scaled by B, so a shortage of desks does not
			// reduce its share.
			double Negocios_ = 2 + 2 * B * Cuenta[5] + B * Cuenta[4] + 6 * B * Cuenta[9] + 0.5 * Cuenta[8];
			double Personas = 10 + 25 * B * Cuenta[6] + 5 * B * Cuenta[4];
			if (Cuenta[10] > 0 && Usable) Negocios_ *= 2, Personas *= 2;
			// The cap keeps the conversion within int32_t, and the fraction is dropped: 2.5
			// businesses count as 2.
			C.NegociosAtendibles = int32_t(std::min(Negocios_, 1e9));
			C.EmpleadosAtendibles = int32_t(std::min(Personas, 1e9));
		}
		const int64_t A = std::count_if(Negocios.begin(), Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado == 2; });
		const int64_t N = int64_t(Empleados.size());
		double G = 0;
		// Disorder grows with the share left unattended: 10 open businesses with 6 attended add
		// 0.32, and 40 employees with 30 attended add 0.125. The sum is held to 0.8 below.
		if (C.NegociosAtendibles < A) G += double(A - C.NegociosAtendibles) * 0.8 / double(A);
		if (C.EmpleadosAtendibles < N) G += double(N - C.EmpleadosAtendibles) * 0.5 / double(N);
		C.Desorden = std::clamp(G, 0.0, 0.8);
		C.SedeSinSitio = O >= 1 && !Usable;
		C.ConTecnicoDePersonal = Cuenta[6] * B > 0;
		C.PersonalDeOficina = O;
		C.PuestosDeOficina = D;
		return C;
	}

	::mulvo::escena::EquipoDeNegocio Empresa::EquipoDeNegocio(const NegocioDeEmpresa& N) const
	{
		::mulvo::escena::EquipoDeNegocio E;
		double K = 0, A = 0;
		for (const EmpleadoDeEmpresa& P : Empleados)
		{
			// Staff with EnErte set neither fill a post nor weigh on the average aptitude.
			if (P.Negocio != N.Id || P.EnErte) continue;
			K += 1;
			A += P.Talento * 0.006 + P.Actitud * 0.002 + P.Satisfaccion * 0.002;
			if (P.Oficio == 3 || P.Oficio == 8) E.ConMando = true;
		}
		if (NegocioDelTitular == N.Id)
		{
			// The owner counts as one more person with a fixed aptitude of 0.75, and also as the
			// one in charge. Beside a single employee rated 0.55, the average becomes 0.65.
			K += 1;
			A += 0.75;
			E.ConMando = true;
		}
		E.Aptitud = K > 0 ? A / K : 0;
		// Three people for four posts cover 0.75; hands beyond the full staff add no coverage.
		E.Cobertura = std::min(1.0, K / plantilla_de(N.Tipo));
		return E;
	}

	// The competition table must be complete before the first sale is worked out. Filling it in
	// the same pass as the sales would make each result depend on the order of the list. The day's
	// net result reaches the cash as one entry.
	void Empresa::VentasDelDia(const EntornoDeEmpresa& Entorno, int32_t Dia, const ::mulvo::escena::CapacidadDeGestion& C)
	{
		TablaDeCompetencia Tabla(Entorno.Plazas.size(), std::array<double, 43>{});
		for (const NegocioDeEmpresa& N : Negocios)
			if (N.Estado == 2 && N.Municipio < Tabla.size() && N.Tipo < 43)
				Tabla[N.Municipio][N.Tipo] += (N.Calidad + 0.5) * (EquipoDeNegocio(N).Aptitud * 0.4 + 0.6);
		int64_t Dinero = 0;
		for (NegocioDeEmpresa& N : Negocios)
			if (N.Estado == 2) Dinero = sumar_pesetas(Dinero, VentasDelDiaDeNegocio(N, Entorno, C, Dia, Tabla));
		Apuntar(Dia, Dinero, "Ventas del dia");
	}

	int64_t Empresa::VentasDelDiaDeNegocio(NegocioDeEmpresa& N, const EntornoDeEmpresa& Entorno, const ::mulvo::escena::CapacidadDeGestion& C,
	                                    int32_t Dia, const TablaDeCompetencia& Tabla)
	{
		if (N.Municipio >= Entorno.Plazas.size()) return 0;
		// The technology years stay at the table's defaults here, not this game's own.
		static const FechasDeTecnologia Fechas{};
		const FichaDeNegocio& F = ficha_de_negocio(N.Tipo);
		const double T = anio_fraccionario_de_empresa(Dia);
		const int32_t Y = int32_t(T);
		const double P = Entorno.Plazas[N.Municipio].Poblacion;
		const uint64_t Semilla = Entorno.Semilla;
		const ::mulvo::escena::EquipoDeNegocio E = EquipoDeNegocio(N);
		const double Celda = N.Municipio < Tabla.size() && N.Tipo < 43 ? Tabla[N.Municipio][N.Tipo] : 0.0;
		// The company's own shops are part of the market they share. If the town's base weight is
		// 1, one shop of weight 1 takes 1/2 of the customers, and two such shops take 1/3 each,
		// not twice as many.
		const double M = peso_de_tipo_de_local(N.Tipo, Y, Semilla, &Fechas) * P * 0.0005082000000000001 + Celda;
		double Clientes = 0;
		if (M > 0)
			Clientes = factor_de_consumo(T, Entorno.Ciclo, F) * vigencia_de_tipo_de_local(N.Tipo, Y, Semilla) * F.ClientesPorDia *
			           (E.Aptitud * 0.4 + 0.6) * (N.Calidad + 0.5) * (P * 0.001) / M;
		const double Ticket = precio_indexado(Y, F.TicketMedio);
		// The draw depends only on the business, the day and the world's seed, so replaying a day
		// gives the same takings. The factor moves the day 20 bits up, clear of ids below
		// 1,048,576.
		const uint64_t H = mezcla64(uint64_t(N.Id) ^ (uint64_t(int64_t(Dia)) * 0x100000u) ^ Semilla);
		const double Azar = 0.85 + uniforme_de_empresa(H) * 0.3;
		// A business with no staff still serves 35 % of its customers; full coverage serves them
		// all.
		const int64_t A = truncar_pesetas(Ticket * Azar * ((E.Cobertura * 0.65 + 0.35) * Clientes));
		const int64_t B = escalar_pesetas(A, 1000 - F.MargenPorMil, 1000);
		const int64_t Perdidas = truncar_pesetas(double(A) * C.Desorden * 0.15);
		// Sales of 100,000 at a margin of 300 per thousand cost 70,000; a disorder of 0.4 loses
		// 6,000 more, which leaves 24,000.
		const int64_t Neto = sumar_pesetas(A, -sumar_pesetas(B, Perdidas));
		// These totals accumulate, so a second call for the same day would count its sales twice.
		// The cash is left to VentasDelDia.
		N.VentasDelMes = sumar_pesetas(N.VentasDelMes, A);
		N.GastosDelMes = sumar_pesetas(N.GastosDelMes, sumar_pesetas(B, Perdidas));
		VentasDelEjercicio = sumar_pesetas(VentasDelEjercicio, A);
		ResultadoDelEjercicio = sumar_pesetas(ResultadoDelEjercicio, Neto);
		return Neto;
	}

	ResumenDeEmpresa Empresa::Resumen(const EntornoDeEmpresa& Entorno, int32_t Dia) const
	{
		ResumenDeEmpresa R;
		// A set, so that several businesses in one town count as one place.
		std::set<uint32_t> Plazas;
		for (const NegocioDeEmpresa& N : Negocios)
		{
			if (N.Estado == 2)
			{
				++R.Abiertos;
				if (N.Municipio < Entorno.Plazas.size()) Plazas.insert(N.Municipio);
				R.VentasMesAnterior = sumar_pesetas(R.VentasMesAnterior, N.VentasMesAnterior);
				R.ResultadoMesAnterior = sumar_pesetas(R.ResultadoMesAnterior, N.ResultadoMesAnterior);
			}
			else if (N.Estado == 0 || N.Estado == 1)
				++R.NegociosEnMarcha;
		}
		R.Plazas = int32_t(Plazas.size());
		R.Empleados = int32_t(Empleados.size());
		R.Caja = Caja;
		for (const PrestamoDeEmpresa& P : Prestamos) R.Deuda = sumar_pesetas(R.Deuda, P.Pendiente);
		R.Patrimonio = PatrimonioNeto(Entorno, Dia);
		R.Valor = Valoracion(Entorno, Dia);
		R.ParteDelTitular = ParticipacionDelTitular();
		const ::mulvo::escena::CapacidadDeGestion C = CapacidadDeGestion();
		R.NegociosAtendibles = C.NegociosAtendibles;
		R.EmpleadosAtendibles = C.EmpleadosAtendibles;
		R.Desorden = C.Desorden;
		R.SedeSinSitio = C.SedeSinSitio;
		R.ConTecnicoDePersonal = C.ConTecnicoDePersonal;
		R.PersonalDeOficina = C.PersonalDeOficina;
		R.PuestosDeOficina = C.PuestosDeOficina;
		return R;
	}
}
