/*
 * Writes the Spanish description of a town, one sentence or group of sentences per string, from
 * its current state. Small helpers turn numbers, months and codes into words, and the main
 * function appends the lines in a fixed order, leaving out those with nothing to tell. The caller
 * supplies the function that words the years of outlying installations; a shorter overload uses
 * the default one. Nothing in the town is changed.
 */
#include "Municipios/descripcion_del_municipio.h"

#include "Calendario/numeros_y_palabras.h"

#include "Empresas/formatos_de_numero.h"
#include "Geo/azar.h"
#include "Geo/aritmetica.h"
#include "Municipios/servicios_municipales.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Meses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};

		std::string Entero(long long V) { return std::to_string(V); }
		// Rounds halves away from zero, so 2.5 reads as 3.
		std::string Redondo(double V) { return Entero(std::llround(V)); }
		// Calendar year of a step (truncating, as the texts always have).
		std::string Millones(double V) { return Redondo(V * 1e-6); }

		// Gives an empty string for an empty list; callers test for that first where the sentence
		// needs other words.
		std::string Unir(const std::vector<std::string_view>& Partes)
		{
			std::string R;
			for (size_t I = 0; I < Partes.size(); ++I)
			{
				if (I) R += ", ";
				R += Partes[I];
			}
			return R;
		}
	}

	std::string numero_agrupado(double Valor) { return numero_con_puntos(Valor); }

	// Steps are months and step 0 is July 1996, hence the 6. Step 18 gives 24, which is January
	// 1998.
	std::string texto_de_mes(int32_t Paso)
	{
		const int64_t P = int64_t(Paso) + 6;
		// The second remainder keeps the index within 0 to 11 for negative steps: step -7 gives -1
		// and then 11, December.
		const int64_t Mes = (P % 12 + 12) % 12;
		return std::string(Meses[Mes]) + " de " + Entero(1996 + dividir_hacia_abajo(P, 12));
	}

	std::string_view fase_del_plan(uint8_t Fase)
	{
		switch (Fase)
		{
		case 1: return "en redaccion";
		case 2: return "en informacion publica (se puede alegar)";
		case 3: return "resolviendo las alegaciones";
		case 4: return "pendiente de la aprobacion definitiva de la comunidad";
		// Unknown codes give an empty text; the description asks for the phase only while a
		// revision is under way.
		default: return "";
		}
	}

	std::string_view nombre_de_propuesta(uint8_t Tipo)
	{
		switch (Tipo)
		{
		case 0: return "mas coches de linea";
		case 1: return "proteger la huerta y frenar el ladrillo";
		case 2: return "vivienda protegida";
		case 3: return "invertir en servicios";
		case 4: return "mas suelo para construir";
		default: return "";
		}
	}

	std::string_view nombre_de_partido(uint8_t Partido)
	{
		switch (Partido)
		{
		case 0: return "Partido del Progreso";
		case 1: return "Union Conservadora";
		case 2: return "Independientes del Municipio";
		case 3: return "Los Verdes";
		default: return "";
		}
	}

	// Each block below builds its own line, so they can be changed separately, but their order is
	// the order the reader sees.
	std::vector<std::string> descripcion_del_municipio(const Municipio& M, const EstadoMunicipio& E, const std::function<std::string(int32_t)>& AnoDe)
	{
		std::vector<std::string> L;
		const PoliticaMunicipal& Pol = E.Politica;

		L.push_back(M.Nombre + ": " + std::string(clase_de_municipio(uint64_t(M.Clase))) + " de " + numero_agrupado(E.Poblacion) + " habitantes; vive " + std::string(de_que_vive(M.Tipo)) + ".");

		{
			// Paro is a fraction and is multiplied by 100, unlike the Porcentaje fields further
			// down, which are already percentages.
			std::string S = "Paro del " + Redondo(E.Paro * 100) + " %";
			// In the first twelve steps there is no full year of births and migration to report.
			if (E.Paso < 12)
			{
				S += ".";
			}
			else
			{
				// The sign of the balance picks the verb and the number is printed without it: -40
				// reads "se fueron 40".
				S += "; en el ultimo ano nacieron " + Entero(E.NacimientosDelAno) + " y " +
					 (E.SaldoMigratorioDelAno >= 0 ? "llegaron " + Entero(E.SaldoMigratorioDelAno) : "se fueron " + Entero(std::llabs(E.SaldoMigratorioDelAno))) + ".";
			}
			L.push_back(S);
		}

		{
			int32_t Manzanas = 0, Paradas = 0;
			std::vector<std::string_view> Construyendo;
			for (const ObraMunicipal& O : E.Obras)
			{
				// Works on an outlying installation are left out of both counts here, as
				// installations have a line of their own. A work with a plot counts as a block;
				// one with a service and no plot is listed by name.
				if (O.Parcela >= 0 && O.Instalacion < 0)
				{
					++Manzanas;
					if (O.Parada) ++Paradas;
				}
				// The remainder keeps the index inside the table of services.
				if (O.Servicio >= 0 && O.Instalacion < 0 && O.Parcela < 0) Construyendo.push_back(ServiciosPublicos[O.Servicio % NumeroDeServicios].Nombre);
			}
			std::string S = numero_agrupado(double(E.Viviendas)) + " viviendas; " + Entero(Manzanas) + " manzanas en obra";
			if (Paradas > 0) S += " (" + Entero(Paradas) + " paradas por la crisis)";
			if (!Construyendo.empty()) S += "; construyendo: " + Unir(Construyendo);
			L.push_back(S + ".");
		}

		{
			std::vector<std::string_view> Hechos;
			for (int32_t K = 0; K < NumeroDeServicios; ++K)
			{
				// Servicios is a bit mask: bit K set means that service K of the table exists.
				if (E.Servicios & (1u << K)) Hechos.push_back(ServiciosPublicos[K].Nombre);
			}
			L.push_back("Tiene: " + (Hechos.empty() ? std::string("ningun servicio publico") : Unir(Hechos)) + ".");
		}

		if (!E.Instalaciones.empty())
		{
			std::string S = "En la periferia:";
			for (const Instalacion& I : E.Instalaciones)
			{
				S += " " + std::string(TiposDeInstalacion[I.Tipo % NumeroDeTiposDeInstalacion].Nombre);
				// The order matters: a negative Terminada means still being built, so its year
				// must not be worded. Reconvertida comes before the closing tests because its text
				// gives the closing year as well.
				if (I.Terminada < 0) S += " (en obra)";
				else if (I.Reconvertida) S += " (" + AnoDe(I.Terminada) + "; cerro en " + AnoDe(I.Cierre) + " y ahora es una nave logistica)";
				else if (I.Cierre < 0) S += " (desde " + AnoDe(I.Terminada) + ")";
				else S += " (" + AnoDe(I.Terminada) + "; cerrado desde " + AnoDe(I.Cierre) + ")";
				S += ",";
			}
			// Every entry ends in a comma, and the last one becomes the full stop.
			if (char* Ultimo = ultimo_caracter(S)) *Ultimo = '.';
			L.push_back(S);
		}

		{
			std::string S = M.Clase > 1 ? "Plan general" : "Normas subsidiarias";
			S += " de " + Entero(E.Aprobaciones.empty() ? 1996 : 1996 + E.Aprobaciones.back().Paso / 12);
			// The first approval is the plan itself, so three approvals read as revision 2.
			if (E.Aprobaciones.size() >= 2) S += " (revision " + Entero(int64_t(E.Aprobaciones.size()) - 1) + ")";
			int32_t SinEdificar = 0;
			// The end is limited to the length of the state vector and the start to 0, so the
			// count stays in range even if the counters run ahead of it.
			const int32_t Fin = std::min<int32_t>(E.ParcelasClasificadas, int32_t(E.EstadoDeParcela.size()));
			for (int32_t J = std::max(E.FrenteDeObra, 0); J < Fin; ++J) SinEdificar += E.EstadoDeParcela[J] == EstadosDeParcela::Edificable ? 1 : 0;
			S += ": " + Entero(SinEdificar) + " manzanas con calles sin edificar";
			// A revision under way is told instead of an exhausted plan; the two never appear
			// together.
			if (E.Revision.Fase > 0)
			{
				S += "; revision " + std::string(fase_del_plan(E.Revision.Fase)) + " (alegaciones: " + Entero(E.Revision.AlegacionesAFavor) + " a favor y " +
					 Entero(E.Revision.AlegacionesEnContra) + " en contra)";
			}
			else if (E.PlanAgotado)
			{
				S += "; el plan esta agotado";
			}
			L.push_back(S + ".");
		}

		L.push_back("Su gente: " + Redondo(E.PorcentajeMayores) + " % mayores de 65 y " + Redondo(E.PorcentajeMenores) + " % menores de 16; " + Redondo(E.PorcentajeUniversitarios) +
					" % con estudios universitarios; trabajan " + Redondo(E.PorcentajeCampo) + " % en el campo, " + Redondo(E.PorcentajeIndustria) + " % en la industria y la obra y " +
					Redondo(E.PorcentajeServicios) + " % en los servicios.");

		switch (E.Variante.Fase)
		{
		case 1: L.push_back("La variante de la carretera, en estudio."); break;
		case 2:
		{
			const double Avance = avance_de_la_variante(EstadoDeVariante{E.Variante.Fase, E.Variante.Duracion, E.Variante.MesesDeObra});
			// The percentage is cut, not rounded, so 0.999 shows 99 % and 100 appears only when
			// the work is complete.
			L.push_back("La variante de la carretera, en obra (" + Entero(static_cast<long long>(Avance * 100)) + " %).");
			break;
		}
		case 3: L.push_back("La variante de la carretera, abierta en " + texto_de_mes(E.Variante.Apertura) + "."); break;
		default: break;
		}

		// The same limit as for births: last year's accounts are told from step 12 on.
		if (E.Paso > 11)
		{
			const CuentasMunicipales& C = E.CuentasDelAnoPasado;
			const double Ingresos = C.Ingresos();
			// Income is raised to at least 1 before dividing, so a town without income does not
			// divide by zero. A debt of 30 million on an income of 120 million reads 25 %.
			L.push_back("Presupuesto del ano pasado: ingresos " + Millones(Ingresos) + " millones (IBI " + Millones(C.Ibi) + ", empresas " + Millones(C.Empresas) + ", obras " +
						Millones(C.LicenciasDeObra) + ", Estado " + Millones(C.TransferenciasDelEstado) + "); gastos " + Millones(C.GastoCorriente + C.Mantenimiento + C.Intereses) +
						" e inversiones " + Millones(C.Inversion) + "; deuda " + Millones(E.Deuda) + " millones (" + Redondo(E.Deuda / std::max(Ingresos, 1.0) * 100) +
						" % de los ingresos).");
		}

		{
			// The check protects the array of councillors; any other code shows 0 seats and an
			// empty party name.
			const int32_t DelGobierno = Pol.Gobierno < 4 ? Pol.Concejales[Pol.Gobierno] : 0;
			std::string S = "Gobierna " + std::string(nombre_de_partido(Pol.Gobierno)) + " (" + Entero(DelGobierno) + " de " + Entero(Pol.TotalDeConcejales()) + " concejales";
			if (Pol.PorUnPacto) S += ", por un pacto";
			S += "); elecciones en " + texto_de_mes(Pol.ProximasElecciones);
			// Only the latest motion is told, whether it succeeded or failed.
			if (!Pol.Mociones.empty()) S += "; mocion de censura en " + texto_de_mes(Pol.Mociones.back().Paso) + (Pol.Mociones.back().Prospera ? " (prospero)" : " (fracaso)");
			if (!Pol.Presupuestos.empty() && Pol.PresupuestoProrrogado) S += "; presupuesto prorrogado";
			if (E.PromocionesProtegidas > 0) S += "; ha promovido " + Entero(E.PromocionesProtegidas) + " manzanas de vivienda protegida";
			L.push_back(S + ".");
		}
		return L;
	}
}

namespace mulvo::escena
{
	// Same text, with the years of the installations worded by texto_de_ano_del_paso.
	std::vector<std::string> descripcion_del_municipio(const Municipio& M, const EstadoMunicipio& E)
	{
		return descripcion_del_municipio(M, E, texto_de_ano_del_paso);
	}
}
