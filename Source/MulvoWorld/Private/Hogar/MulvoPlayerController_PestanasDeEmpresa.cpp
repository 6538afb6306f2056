// The company panel's tabs as text lines: the title first, the key legend last, the selected row marked ">".
#include "Calendario/texto_de_fecha.h"
#include "Empresas/banco_de_empresa.h"
#include "Empresas/entorno_de_empresa.h"
#include "Empresas/negocios_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/numeros_y_palabras.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	FString F(const std::string& S) { return FString(S); }

	// "12 %": a fraction as a whole percentage, halves up.
	std::string porcentaje(double X) { return std::to_string(int64_t(std::floor(X * 100.0 + 0.5))) + " %"; }

	// The index kept inside a table of N rows, whatever its sign.
	int32 fila_de_tabla(int32 I, int32 N) { return ((I % N) + N) % N; }

	// A code above 2 gives empty text, so the summary and the board tab then show a blank where
	// the legal form would stand instead of failing.
	std::string forma_en_palabras(uint8_t Forma)
	{
		switch (Forma)
		{
		case 0: return "autonomo";
		case 1: return "sociedad limitada";
		case 2: return "sociedad anonima";
		default: return {};
		}
	}

	std::string clave_de_oficio_del_local(TipoDeLocal Tipo) { return std::string(ficha_de_tipo_de_local(Tipo).clave); }

	// A town of the list by index, or the text given for one outside it.
	std::string nombre_de_plaza(const EntornoDeEmpresa& Entorno, uint32_t I, const char* Fuera = "?")
	{
		// The index is unsigned, so one comparison covers every value outside the list. The
		// default "?" marks an unknown town on screen; callers that prefer a blank, such as the
		// job offer's destination, pass their own text.
		return I < Entorno.Plazas.size() ? Entorno.Plazas[I].Nombre : std::string(Fuera);
	}

	// The index is checked against the table, and a code outside it gives null, which callers must
	// test. The pointer outlives the local T, so this relies on oficios_de_empresa handing out a
	// view of a table that stays in memory.
	const OficioDeEmpresa* oficio_de_la_tabla(uint8_t Oficio)
	{
		const auto T = oficios_de_empresa();
		return Oficio < T.size() ? &T[Oficio] : nullptr;
	}
	std::string nombre_de_oficio(uint8_t Oficio)
	{
		const OficioDeEmpresa* O = oficio_de_la_tabla(Oficio);
		return O ? std::string(O->Nombre) : std::string();
	}

	// A linear search that gives null when no business has the Id. Callers read null as "not at a
	// business" and fall back to the head office. The pointer leads into E.Negocios, so use it
	// before that list is changed.
	const NegocioDeEmpresa* negocio_por_id(const Empresa& E, uint32_t Id)
	{
		for (const NegocioDeEmpresa& N : E.Negocios)
			if (N.Id == Id) return &N;
		return nullptr;
	}

	// States 3 and 4 drop out of the rows. The business tab and FilasDeLaPestana must share this
	// filter: if one counted a business the other skips, FilaDeEmpresa would point at a different
	// row from the one marked on screen.
	bool vivo(const NegocioDeEmpresa& N) { return N.Estado != 3 && N.Estado != 4; }

	// The openings worth making, best return first, nine at most.
	std::vector<EstudioDeNegocio> propuestas(const Empresa& E, const EntornoDeEmpresa& Entorno, int32 Hoy, uint64 Bajo, uint32 MunicipioDelBajo)
	{
		std::vector<EstudioDeNegocio> R;
		for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I)
		{
			// Zero means no premises are chosen and every known town is studied. With a key set,
			// only the town of those premises is left, so all the proposals refer to a place where
			// they can be used.
			if (Bajo != 0 && I != MunicipioDelBajo) continue;
			for (const FichaDeNegocio& Ficha : fichas_de_negocio())
			{
				EstudioDeNegocio S = estudio_de_negocio(E, Entorno, Ficha.Tipo, I, Hoy);
				if (S.Viable) R.push_back(std::move(S));
			}
		}
		// Profit over investment compared crosswise, wide enough for any amounts.
		std::stable_sort(R.begin(), R.end(), [](const EstudioDeNegocio& A, const EstudioDeNegocio& B) {
			// For example, 300 a month on 10000 beats 500 on 20000, because 300 * 20000 = 6000000
			// exceeds 500 * 10000 = 5000000. The cross product orders like the quotients only
			// while investments are positive. Equal returns keep their town and table order, as
			// the sort is stable, so rows do not swap places between two calls.
			return __int128(A.GananciaMensual) * B.Inversion > __int128(B.GananciaMensual) * A.Inversion;
		});
		// The cut comes after the sort; before it, the first towns of the list would crowd out
		// better openings further on.
		if (R.size() > 9) R.resize(9);
		return R;
	}

	// Net monthly pay of a gross wage: income tax withheld by the yearly amount in constant euros, and the worker's social security.
	int64_t neto_de_nomina(int64_t Bruto, int32_t Anio)
	{
		// Dividing by the price index of the year means that the same nominal wage falls into a
		// lower band when prices are higher.
		const double A = double(Bruto) * 0.07212145252605388 / indice_de_precios(Anio) * 1.452;
		// The rate is in thousandths. Below 12000 it is a flat 20, that is 2 %; above, it climbs
		// in a straight line to a ceiling of 420. With A = 20000 it is 20 + 8000 * 0.00444 = 55.5,
		// cut down to 55, that is 5.5 %.
		const int64_t Retencion = A < 12000 ? 20 : int64_t(std::min(420.0, 20.0 + (A - 12000) * 0.0044444444444444444));
		const int64_t Seguridad = Anio < 2023 ? 64 : 65;
		// Both deductions are taken from the gross, not one after the other, and each division
		// drops its remainder. A gross of 100000 with rates 55 and 64 leaves 100000 - 5500 - 6400
		// = 88100.
		return Bruto - Bruto * Retencion / 1000 - Bruto * Seguridad / 1000;
	}

	// Employer's contribution in thousandths of the wage: 30.8 % up to 2012, 31.4 % from 2013 to
	// 2022 and 32 % from 2023 on.
	int64_t tasa_de_empresa(int32_t Anio) { return Anio < 2013 ? 308 : Anio <= 2022 ? 314 : 320; }

	// What an employee costs the company a month: the wage and the employer's contribution, a quarter of it alone on lay-off.
	int64_t coste_de_empleado(const EmpleadoDeEmpresa& P, int32_t Anio)
	{
		const int64_t R = tasa_de_empresa(Anio);
		// Dividing by 4000 instead of 1000 takes the quarter in the same step, after the
		// multiplication, so that little is lost to rounding. A wage of 200000 at rate 314 costs
		// 262800 when working and 15700 on lay-off.
		return P.EnErte ? P.Salario * R / 4000 : P.Salario + P.Salario * R / 1000;
	}

	const char* palabra_de_estudios(uint8_t Nivel)
	{
		static constexpr const char* Palabras[] = {"sin estudios", "FP", "bachiller", "universidad"};
		// Levels above 3 are read as 3, which keeps the index inside the four words.
		return Palabras[std::min<uint8_t>(Nivel, 3)];
	}

}

// ---- Tab 0: the summary

void AMulvoPlayerController::PestanaDeResumen(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	const auto D = [Y](int64 P) { return texto_de_dinero(Y, P); };
	if (!E.Existe)
	{
		// The selection may run on past either end, since it is wrapped into 0 to 3 and then
		// raised to 1 to 4 quarters. A selection of 5 gives 2 parts, and -1 gives 4.
		const int32 Partes = fila_de_tabla(SeleccionDeEmpresa, 4) + 1;
		L.Add("Tu empresa — todavia no tienes");
		L.Add("Asi se empieza, sin trucos:");
		L.Add("  · trabaja (T) y ahorra: el banco pide que pongas al menos la cuarta parte");
		L.Add("  · busca un bajo con el cartel de Se alquila o Se traspasa y pulsa E en su puerta");
		L.Add("  · en la pestana Abrir veras que negocio da mas en ese municipio y cuanto cuesta");
		L.Add("  · el director de la sucursal (E en el mostrador de un banco) te dice si presta");
		L.Add("");
		// The money is widened to 64 bits before the product, because four times a large int32
		// would overflow. Multiplying before dividing keeps the rounding small: 1001 with one part
		// gives 250.
		L.Add(FString::Printf("> Darte de alta como autonomo aportando %s (%d de 4 partes de tu bolsillo)", D(int64(Vida.Dinero) * Partes / 4).c_str(), Partes));
		L.Add("3 darte de alta · 4 cambiar lo que aportas · Tab pestana · Esc cerrar");
		return;
	}
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	const mulvo::escena::ResumenDeEmpresa R = E.Resumen(Entorno, Hoy);
	// A sole trader counts from the day of registration; the other legal forms count from the day
	// the company was constituted.
	L.Add(F(E.Nombre + sufijo_de_forma(E.FormaJuridica) + " — " + forma_en_palabras(E.FormaJuridica) + " desde el " +
	        texto_de_fecha_completa(E.FormaJuridica != 0 ? E.DiaDeConstitucion : E.DiaDeAlta)));
	L.Add(F(cuenta_de(R.Abiertos, "negocio abierto", "negocios abiertos") + " y " + std::to_string(R.NegociosEnMarcha) + " en licencia u obras, en " +
	        cuenta_de(R.Plazas, "municipio", "municipios") + "; " + cuenta_de(R.Empleados, "persona", "personas") + " en plantilla"));
	L.Add(F("El mes pasado: ventas " + D(R.VentasMesAnterior) + ", beneficio " + D(R.ResultadoMesAnterior)));
	// The owner's share is held in thousandths and shown as a whole percentage cut downwards, so
	// 735 appears as 73 %.
	L.Add(FString::Printf("Caja %s · deuda %s · patrimonio %s · vale %s · tuyo el %d %%", D(R.Caja).c_str(), D(R.Deuda).c_str(), D(R.Patrimonio).c_str(),
	                      D(R.Valor).c_str(), R.ParteDelTitular / 10));
	L.Add(FString::Printf("Gestion: llevas %d de %d negocios y %d de %d personas; desorden %s%s", R.Abiertos, R.NegociosAtendibles, R.Empleados,
	                      R.EmpleadosAtendibles, porcentaje(R.Desorden).c_str(), R.SedeSinSitio ? " — la oficina ya no cabe: monta la sede" : ""));
	if (!E.DirigeElTitular) L.Add("El consejo te aparto de la direccion: un consejero delegado lleva la empresa.");
	L.Add("");
	if (UltimoDeLaEmpresa.Num() > 0)
	{
		L.Add("Lo ultimo:");
		// Reads the array backwards from its end and stops after seven lines: with ten entries it
		// shows indices 9 down to 3.
		for (int32 I = UltimoDeLaEmpresa.Num() - 1, N = 0; I >= 0 && N < 7; --I, ++N) L.Add("  · " + UltimoDeLaEmpresa[I]);
	}
	L.Add("");
	L.Add("3 aportar la cuarta parte de tu bolsillo · 4 cobrar tu sueldo de administrador · Tab pestana · Esc cerrar");
}

// Tells how many rows the selection can move over in a tab, or -1 for a tab without rows. Each
// count must follow the same filters and lists as the method that draws the tab. Tab 2 has two
// lists, and Seleccion 1 means the businesses for transfer; any other value means the proposals.
int32 AMulvoPlayerController::FilasDeLaPestana(int32 Pestana, int32 Seleccion)
{
	const Empresa& E = Vida.Empresa;
	switch (Pestana)
	{
	case 1: return int32(std::count_if(E.Negocios.begin(), E.Negocios.end(), vivo));
	case 2:
	{
		EntornoDeEmpresa Entorno;
		EntornoActual(Entorno);
		const int32 Hoy = DiaDeJuego();
		if (Seleccion != 1) return int32(propuestas(E, Entorno, Hoy, BajoElegido, MunicipioDelBajo).size());
		size_t Filas = 0;
		for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I) Filas += negocios_en_traspaso(E, Entorno, I, Hoy).size();
		return int32(Filas);
	}
	case 3: return int32(E.Empleados.size());
	// Row 0 is the line for a new offer, so there is always one row, and the offers still open are
	// numbered from 1.
	case 4: return 1 + int32(std::count_if(E.Ofertas.begin(), E.Ofertas.end(), [](const OfertaDeEmpleo& O) { return !O.Cubierta; }));
	default: return -1;
	}
}

// ---- Tabs 1 and 2: the businesses and what to open

void AMulvoPlayerController::PestanaDeNegocios(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	L.Add("Tus negocios — lo que vende cada uno y como esta atendido");
	int32 Fila = 0;
	for (const NegocioDeEmpresa& N : E.Negocios)
	{
		if (!vivo(N)) continue;
		std::string S = (Fila == FilaDeEmpresa ? ">" : " ") + std::string(" ") + clave_de_oficio_del_local(N.Tipo) + " en " + nombre_de_plaza(Entorno, N.Municipio) +
		                (N.LocalEnPropiedad ? " (local propio)" : "") + " · ";
		if (N.Estado == 2)
		{
			// An Id of 0 means that the owner attends no business, hence the test before
			// comparing.
			const bool bTitular = E.NegocioDelTitular != 0 && E.NegocioDelTitular == N.Id;
			int32 Personas = bTitular ? 1 : 0;
			bool bAlFrente = bTitular;
			for (const EmpleadoDeEmpresa& P : E.Empleados)
			{
				if (P.Negocio != N.Id) continue;
				++Personas;
				// Someone on lay-off still counts among the people of the business but cannot be
				// the one in charge. Only Oficio 3 or 8, or the owner in person, removes the "sin
				// nadie al frente" warning.
				bAlFrente = bAlFrente || (!P.EnErte && (P.Oficio == 3 || P.Oficio == 8));
			}
			S += "ventas " + texto_de_dinero(Y, N.VentasMesAnterior) + ", beneficio " + texto_de_dinero(Y, N.ResultadoMesAnterior) + " · fama " +
			     porcentaje(N.Calidad) + " · " + std::to_string(Personas) + " de " + std::to_string(ficha_de_negocio(N.Tipo).Plantilla) + " personas" +
			     (bAlFrente ? "" : " · sin nadie al frente");
		}
		else
		{
			const char* Palabra = N.Estado == 0 ? "licencia en tramite" : N.Estado == 1 ? "en obras" : "";
			// Days left never go below zero: a business due on day 120 and seen on day 125 shows
			// 0. The subtraction is done in 64 bits.
			S += std::string(Palabra) + ": " + std::to_string(std::max<int64>(int64(N.DiaPrevisto) - Hoy, 0)) + " dias mas";
		}
		L.Add(F(S));
		// Only listed businesses advance the row, so the index counts visible lines and not
		// positions in E.Negocios.
		++Fila;
	}
	if (Fila == 0) L.Add("  Aun no tienes ninguno: busca un bajo vacio o mira la pestana Abrir.");
	L.Add("");
	L.Add("1 anterior · 2 siguiente · 3 traspasarlo · 4 cerrarlo · 5 atenderlo tu o dejarlo · Tab pestana · Esc cerrar");
}

// Uses the same call and the same arguments as the opening tab and AccionDeAbrir, so an index into
// this list names the same proposal in all three as long as the day, the company and the chosen
// premises do not change. Whatever Salida held is replaced.
void AMulvoPlayerController::PropuestasDeApertura(std::vector<EstudioDeNegocio>& Salida)
{
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	Salida = propuestas(Vida.Empresa, Entorno, DiaDeJuego(), BajoElegido, MunicipioDelBajo);
}

std::vector<EstudioDeNegocio> AMulvoPlayerController::LocalesParaAbrir()
{
	std::vector<EstudioDeNegocio> Locales;
	PropuestasDeApertura(Locales);
	return Locales;
}

// Draws one of two lists, chosen by SeleccionDeEmpresa: 1 shows businesses for transfer, anything
// else shows the openings. The row order here is a contract with AccionDeAbrir, which rebuilds the
// list and acts on the entry at FilaDeEmpresa.
void AMulvoPlayerController::PestanaDeAbrir(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	const auto D = [Y](int64 P) { return texto_de_dinero(Y, P); };
	if (SeleccionDeEmpresa == 1)
	{
		L.Add("Negocios que se traspasan este mes — con su clientela y su plantilla");
		int32 Fila = 0;
		for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I)
			for (const NegocioEnTraspaso& T : negocios_en_traspaso(E, Entorno, I, Hoy))
			{
				L.Add(F((Fila == FilaDeEmpresa ? ">" : " ") + std::string(" ") + clave_de_oficio_del_local(T.Tipo) + " en " + Entorno.Plazas[I].Nombre +
				        " · el dueno dice que gana " + D(T.GananciaDeclarada) + " al mes · pide " + D(T.Precio)));
				++Fila;
			}
		if (Fila == 0) L.Add("  Este mes no se traspasa nada en los municipios que conoces.");
		L.Add("");
		L.Add("1 anterior · 2 siguiente · 3 comprarlo · 4 ver bajos para abrir · Tab pestana");
		return;
	}
	if (BajoElegido != 0 && MunicipioDelBajo < Entorno.Plazas.size())
		L.Add(F("El bajo vacio de " + Entorno.Plazas[MunicipioDelBajo].Nombre + " — que abrir aqui"));
	else
		L.Add("Abrir un negocio — lo que mas rinde en los municipios que conoces");
	L.Add("  (clientes del municipio, competencia, epoca y ciclo economico; la inversion incluye traspaso, licencia y obra)");
	const std::vector<EstudioDeNegocio> P = propuestas(E, Entorno, Hoy, BajoElegido, MunicipioDelBajo);
	for (int32 I = 0; I < int32(P.size()); ++I)
	{
		const EstudioDeNegocio& S = P[size_t(I)];
		L.Add(FString::Printf("%s %s en %s · %.0f clientes al dia (%.0f competidores) · ganaria %s al mes · invertir %s · recupera en %d meses · licencia %d dias",
		                      I == FilaDeEmpresa ? ">" : " ", clave_de_oficio_del_local(S.Tipo).c_str(), nombre_de_plaza(Entorno, S.Municipio).c_str(),
		                      S.ClientesPorDia, S.Competidores, D(S.GananciaMensual).c_str(), D(S.Inversion).c_str(), S.MesesDeRecuperacion, S.DiasDeLicencia));
	}
	if (P.empty()) L.Add("  Nada sale a cuenta ahora mismo.");
	// The proposals can be read before the company exists, but AccionDeAbrir refuses to act on
	// them until then.
	if (!E.Existe) L.Add("Primero date de alta como autonomo (pestana Resumen).");
	L.Add("");
	L.Add("1 anterior · 2 siguiente · 3 abrir alquilando · 4 abrir comprando el local · 5 ver traspasos · Tab pestana");
}

// Vacancies are the planned staff less the owner, if he attends the business, and less everyone
// assigned to it, including those on lay-off. A plan of 3 with the owner and one worker leaves 1;
// a plan of 4 with one worker leaves 3 and wins. The result is null only when no business is
// alive.
const NegocioDeEmpresa* AMulvoPlayerController::NegocioConMasVacantes() const
{
	const Empresa& E = Vida.Empresa;
	const NegocioDeEmpresa* Mejor = nullptr;
	int64 MasVacantes = 0;
	for (const NegocioDeEmpresa& N : E.Negocios)
	{
		if (!vivo(N)) continue;
		int64 V = ficha_de_negocio(N.Tipo).Plantilla - (E.NegocioDelTitular != 0 && E.NegocioDelTitular == N.Id ? 1 : 0);
		for (const EmpleadoDeEmpresa& P : E.Empleados) V -= P.Negocio == N.Id ? 1 : 0;
		// The first live business is taken whatever its figure, so a company with full or overfull
		// shops still gets a destination. On a tie the earlier one stays, because the comparison
		// is strict.
		if (!Mejor || V > MasVacantes)
		{
			Mejor = &N;
			MasVacantes = V;
		}
	}
	return Mejor;
}

// ---- Tabs 3 and 4: the staff, the jobs and the interview

void AMulvoPlayerController::PestanaDePlantilla(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	int64 Nominas = 0, Moral = 0;
	for (const EmpleadoDeEmpresa& P : E.Empleados)
	{
		Nominas += coste_de_empleado(P, Y);
		Moral += P.Satisfaccion;
	}
	const int64 Personas = int64(E.Empleados.size());
	// The average is guarded against an empty staff, where it would divide by zero, and shows 0
	// instead.
	L.Add(FString::Printf("Plantilla — %d personas · nominas con Seguridad Social %s al mes · moral media %d", int32(Personas), texto_de_dinero(Y, Nominas).c_str(),
	                      int32(Personas > 0 ? Moral / Personas : 0)));
	// A window of at most 16 people that keeps the selected one in view: the list starts nine
	// above it, so row 20 shows 11 to 26. Rows up to 9 start from the top, and near the end the
	// window simply gets shorter.
	const int64 Desde = std::max<int64>(int64(FilaDeEmpresa) - 9, 0);
	for (int64 I = Desde; I < Personas && I < Desde + 16; ++I)
	{
		const EmpleadoDeEmpresa& P = E.Empleados[size_t(I)];
		// Someone on lay-off shows a wage of 0 here, while the payroll total above still includes
		// the contribution the company pays for that person.
		const int64 Bruto = P.EnErte ? 0 : P.Salario;
		const NegocioDeEmpresa* N = negocio_por_id(E, P.Negocio);
		const std::string Lugar = N && N->Municipio < Entorno.Plazas.size()
		                              ? "en " + clave_de_oficio_del_local(N->Tipo) + " de " + Entorno.Plazas[N->Municipio].Nombre
		                              : std::string("en la sede");
		const char* Juicio = P.Talento < 45 ? "flojo" : P.Talento < 70 ? "cumple" : "rinde muy bien";
		// The name is worked out from the Id and its lowest bit. The head office tab passes the
		// same pair, and the two must stay alike for a person to keep one name in both. Seniority
		// is whole years of 365 days, and a contract end of zero or more marks a temporary job.
		L.Add(FString::Printf("%s %s · %s %s · %s brutos (%s netos) · %d anos · moral %d · %s%s%s", I == FilaDeEmpresa ? ">" : " ",
		                      nombre_completo(P.Id, (P.Id & 1) != 0).c_str(), nombre_de_oficio(P.Oficio).c_str(), Lugar.c_str(), texto_de_dinero(Y, Bruto).c_str(),
		                      texto_de_dinero(Y, neto_de_nomina(Bruto, Y)).c_str(), int32(std::max<int64>(int64(Hoy) - P.DiaDeAlta, 0) / 365), int32(P.Satisfaccion),
		                      Juicio, P.FinDeContrato >= 0 ? " · temporal" : "", P.EnErte ? " · en ERTE" : ""));
	}
	if (Personas == 0) L.Add("  Nadie todavia: publica una oferta en la pestana Empleo.");
	L.Add("");
	L.Add("1 anterior · 2 siguiente · 3 subirle el sueldo un 5 % · 4 despedirle · Tab pestana");
}

// An office job goes to the head office; any other goes to the business with most vacancies at
// this moment. The text can therefore change when staff are hired or a business is opened or
// closed.
FString AMulvoPlayerController::DestinoDeLaOferta()
{
	// PuestoDeLaOferta is a running counter wrapped over 11 jobs, so 11 comes back to 0 and -1
	// gives 10. The employment tab must wrap it by the same number to name the same job.
	const OficioDeEmpresa* O = oficio_de_la_tabla(uint8_t(fila_de_tabla(PuestoDeLaOferta, 11)));
	if (O && O->EnOficina) return "la sede";
	const NegocioDeEmpresa* N = NegocioConMasVacantes();
	if (!N) return "(abre antes un negocio)";
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	return F(clave_de_oficio_del_local(N->Tipo) + " de " + nombre_de_plaza(Entorno, N->Municipio, ""));
}

double AMulvoPlayerController::ParoDeLaOferta(const OfertaDeEmpleo& Oferta)
{
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	// With no towns there is nothing to look up, and size() - 1 below would wrap round to a huge
	// index; a fixed rate of 0.18 stands in.
	if (Entorno.Plazas.empty()) return 0.18;
	const NegocioDeEmpresa* N = negocio_por_id(Vida.Empresa, Oferta.Destino);
	// An offer whose destination is no business of the company takes the unemployment rate of the
	// head office's town.
	const uint32_t I = N ? N->Municipio : Vida.Empresa.Sede.Municipio;
	// An index past the end falls back to the last town of the list.
	return Entorno.Plazas[std::min<size_t>(I, Entorno.Plazas.size() - 1)].Paro;
}

void AMulvoPlayerController::PestanaDeEmpleo(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	const uint8_t Puesto = uint8_t(fila_de_tabla(PuestoDeLaOferta, 11)), Canal = uint8_t(fila_de_tabla(CanalDeLaOferta, 5));
	const int64 Salario = salario_de_oficio(Puesto, Y);
	const int64 Coste = coste_de_canal(Canal, Salario, Y);
	L.Add("Empleo — ofertas, aspirantes y entrevistas");
	L.Add(FString::Printf("%s Nueva oferta: %s para %s, %s al mes, en %s (%s)", FilaDeEmpresa == 0 ? ">" : " ", nombre_de_oficio(Puesto).c_str(),
	                      *DestinoDeLaOferta(), texto_de_dinero(Y, Salario).c_str(), texto_de_canal(Canal, Y).c_str(),
	                      Coste < 1 ? "gratis" : ("cuesta " + texto_de_dinero(Y, Coste)).c_str()));
	int32 Numero = 0;
	for (const OfertaDeEmpleo& O : E.Ofertas)
	{
		// Filled offers are skipped before numbering, just as FilasDeLaPestana leaves them out of
		// its count.
		if (O.Cubierta) continue;
		++Numero;
		const std::vector<Aspirante> Llegados = aspirantes_llegados(O, ParoDeLaOferta(O), Hoy, Y);
		L.Add(FString::Printf("%s Oferta de %s (%s, %s): %d aspirantes han llegado", Numero == FilaDeEmpresa ? ">" : " ", nombre_de_oficio(O.Oficio).c_str(),
		                      texto_de_canal(O.Canal, Y).c_str(), texto_de_fecha_completa(O.DiaDePublicacion).c_str(), int32(Llegados.size())));
		// Applicants are listed under the selected offer only. There SeleccionDeEmpresa marks the
		// applicant, counted from 0 although the screen numbers them from 1.
		if (Numero != FilaDeEmpresa) continue;
		for (int32 I = 0; I < int32(Llegados.size()); ++I)
		{
			const Aspirante& A = Llegados[size_t(I)];
			L.Add(FString::Printf("     %s%d. %s, %d anos, %d de experiencia, %s", I == SeleccionDeEmpresa ? "» " : "  ", I + 1, A.Nombre.c_str(), A.Edad,
			                      A.Experiencia, palabra_de_estudios(A.Estudios)));
		}
	}
	L.Add("");
	L.Add(FilaDeEmpresa == 0 ? "1 anterior · 2 siguiente · 3 cambiar el puesto · 4 cambiar el canal · 5 publicar · Tab pestana"
	                         : "1 anterior · 2 siguiente · 3 siguiente aspirante · 4 entrevistarle · 5 retirar la oferta · Tab pestana");
}

void AMulvoPlayerController::PestanaDeEntrevista(TArray<FString>& L)
{
	// The controller's member Entrevista hides the type of the same name, so the type has to be
	// written with its namespace.
	const mulvo::escena::Entrevista& V = Entrevista;
	const int32 Y = anio_de_empresa(DiaDeJuego());
	L.Add(FString::Printf("Entrevista — %s, %d anos", V.Aspirante.Nombre.c_str(), V.Aspirante.Edad));
	for (const std::string& D : V.Dialogo) L.Add(F("  «" + D + "»"));
	L.Add("");
	L.Add(FString::Printf("Lo que ves: talento %d (± %d) · actitud %d (± %d)%s", V.TalentoVisto, V.MargenDeTalento, V.ActitudVista, V.MargenDeActitud,
	                      V.SalarioConocido ? (" · pide " + texto_de_dinero(Y, V.Aspirante.SalarioPedido)).c_str() : ""));
	if (!RespuestaDelCandidato.IsEmpty()) L.Add("  " + RespuestaDelCandidato);
	L.Add("");
	L.Add("1 cuenteme donde ha trabajado · 2 prueba del oficio · 3 por que aqui · 4 cuanto quiere ganar / referencias · 5 ofrecerle el contrato · Esc terminar");
}

void AMulvoPlayerController::PreguntarEnEntrevista(int32 Tecla)
{
	if (!HayEntrevista) return;
	static constexpr const char* Preguntas[6] = {"Cuenteme donde ha trabajado", "Hagamos una prueba del oficio", "Por que quiere trabajar con nosotros?",
	                                             "Que disponibilidad tiene?",   "Cuanto quiere ganar?",          "Llamar a su ultimo trabajo"};
	uint8_t Q = 0;
	switch (Tecla)
	{
	case 2: Q = 1; break;
	case 3: Q = 2; break;
	// Key 4 moves on with what is already known. While the wage is unknown it asks question 4;
	// then question 5, the call to the last employer, until bit 5 of Preguntas is set; after that
	// question 3, about availability.
	case 4: Q = !Entrevista.SalarioConocido ? 4 : (Entrevista.Preguntas & (1u << 5)) ? 3 : 5; break;
	case 5: Q = 5; break;
	case 6: Q = 3; break;
	default: Q = 0; break;
	}
	const std::string Respuesta = Entrevista.Preguntar(Q, anio_de_empresa(DiaDeJuego()));
	Avisar(F(std::string(Preguntas[Q]) + ": " + Respuesta));
}

void AMulvoPlayerController::OfrecerContrato()
{
	if (!HayEntrevista) return;
	Empresa& E = Vida.Empresa;
	// The offer is found again by Id on each press rather than kept as a pointer, since the list
	// may have changed since the interview began. If it is gone, the interview ends without a
	// contract.
	auto O = std::find_if(E.Ofertas.begin(), E.Ofertas.end(), [this](const OfertaDeEmpleo& X) { return X.Id == OfertaDeLaEntrevista; });
	if (O == E.Ofertas.end())
	{
		TerminarEntrevista();
		return;
	}
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	// The first press offers the published wage. If the candidate answered with a figure, the next
	// press offers that one: an offer of 150000 met with 165000 is put again at 165000.
	const int64 Salario = ContraofertaPendiente >= 1 ? ContraofertaPendiente : O->Salario;
	const RespuestaDeAspirante R = respuesta_del_aspirante(Entrevista.Aspirante, Salario, O->Indefinido, Y);
	RespuestaDelCandidato = F(Entrevista.Aspirante.Nombre + ": «" + R.Texto + "»");
	if (R.Acepta)
	{
		std::vector<SucesoDeEmpresa> Sucesos;
		E.Contratar(O->Id, Entrevista.Aspirante, Salario, Hoy, Sucesos);
		SucesosDelPanel(Sucesos);
		TerminarEntrevista();
		Avisar(RespuestaDelCandidato);
		return;
	}
	// Kept for the next press of the key. Zero means there is nothing left to negotiate, and the
	// interview closes below; another value leaves it open.
	ContraofertaPendiente = R.Contraoferta;
	if (R.Contraoferta == 0)
	{
		// A flat no: this candidate leaves the offer's list.
		if (AspiranteDeLaEntrevista >= 0 && AspiranteDeLaEntrevista < 32) O->Candidatos |= 1u << uint32(AspiranteDeLaEntrevista);
		TerminarEntrevista();
		Avisar(RespuestaDelCandidato);
		return;
	}
	Avisar(RespuestaDelCandidato + " (5 otra vez: aceptas lo que pide)");
}

// ---- Tabs 5 to 8: the bank, the head office, the board and the map

void AMulvoPlayerController::PestanaDeBanco(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	const auto D = [Y](int64 P) { return texto_de_dinero(Y, P); };
	// Without a company there is no bank of its own, so bank 0 is used to quote a loan all the
	// same.
	const uint8_t B = banco_vigente(E.Existe ? E.Banco : 0, Y);
	const auto Bancos = fichas_de_banco();
	// A bank outside the table leaves this null; the title then shows "?" and the loan quote adds
	// no margin to the reference rate.
	const FichaDeBanco* Banco = B < Bancos.size() ? &Bancos[B] : nullptr;
	L.Add(F("Banco — " + std::string(Banco ? Banco->Nombre : "?") +
	        (EnLaSucursal() ? " · hablas con el director de la sucursal" : " · para pedir un prestamo hay que ir a la sucursal")));
	const int32 Tipo = TipoDeReferencia(Y);
	// The rate is held in hundredths of a point, so 425 prints as 4.25 %.
	L.Add(FString::Printf("Precio del dinero este ano: Euribor %.2f %% (%s); el credito %s", double(Tipo) / 100.0, Y < 1999 ? "MIBOR antes del euro" : "media del ano",
	                      Y >= 2009 && Y <= 2013 ? "esta cerrado: piden el 40 % de entrada" : "fluye: piden el 25 % de entrada"));
	if (E.Existe)
	{
		L.Add(F("Cuenta de la empresa: " + D(E.Caja) + (E.Caja < 0 ? " EN DESCUBIERTO (29 % anual)" : "")));
		for (const PrestamoDeEmpresa& P : E.Prestamos)
		{
			// Loans with nothing left to pay stay in the list but are not shown.
			if (P.Pendiente <= 0) continue;
			L.Add(FString::Printf("  Prestamo de %s al %.2f %%: quedan %s, cuota %s (%d de %d)%s", D(P.Principal).c_str(), double(P.InteresCentesimas) / 100.0,
			                      D(P.Pendiente).c_str(), D(P.Cuota).c_str(), P.CuotasPagadas, P.PlazoMeses, P.RecibosDevueltos ? " · RECIBOS DEVUELTOS" : ""));
		}
		L.Add("Extracto:");
		// Starts seven entries before the end. The size is tested first because the subtraction is
		// unsigned and would wrap round on a shorter list. With ten movements it shows indices 3
		// to 9, oldest first.
		for (size_t I = E.Movimientos.size() > 7 ? E.Movimientos.size() - 7 : 0; I < E.Movimientos.size(); ++I)
		{
			const MovimientoDeCaja& M = E.Movimientos[I];
			L.Add(F("  " + texto_de_fecha_completa(M.Dia) + "  " + D(M.Importe) + "  " + M.Concepto));
		}
	}
	else
		L.Add("Para tener cuenta de empresa, primero date de alta (pestana Resumen).");
	L.Add("");
	const int64 Importe = ImporteDePrestamo(SeleccionDeEmpresa, Y);
	const int32 Meses = PlazoDePrestamo(PlazoDelPrestamo);
	// The instalment is only a quote from today's reference rate plus the bank's margin, both in
	// hundredths of a point; drawing the tab asks for no loan.
	const int64 Cuota = cuota_de_prestamo(Importe, Tipo + (Banco ? Banco->Diferencial : 0), Meses);
	L.Add(FString::Printf("> Pedir %s a %d anos (cuota de unos %s al mes)", D(Importe).c_str(), Meses / 12, D(Cuota).c_str()));
	if (!RespuestaDelDirector.IsEmpty()) L.Add("  El director: «" + RespuestaDelDirector + "»");
	L.Add("3 pedir el prestamo · 4 cambiar el importe · 5 cambiar el plazo · Tab pestana");
}

void AMulvoPlayerController::PestanaDeSede(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	L.Add("Sede — la oficina desde la que se lleva todo");
	if (E.TieneSede)
	{
		const SedeDeEmpresa& S = E.Sede;
		// Any state other than 2 reads as under construction, with the days left held at zero once
		// the opening day has passed.
		const std::string Estado =
		    S.Estado == 2 ? std::string("abierta") : "en obras " + std::to_string(std::max<int64>(int64(S.DiaDeApertura) - Hoy, 0)) + " dias mas";
		L.Add(FString::Printf("%s en %s, %d m2 (%s) · %s", S.EdificioPropio ? "Edificio propio" : "Oficina", nombre_de_plaza(Entorno, S.Municipio, "").c_str(),
		                      S.MetrosCuadrados, S.EnPropiedad ? "de la empresa" : ("alquiler " + texto_de_dinero(Y, S.Alquiler)).c_str(), Estado.c_str()));
	}
	else
		L.Add("Aun no hay sede: la contabilidad y el personal se llevan desde la trastienda, y ahi solo cabe una persona de oficina.");
	const CapacidadDeGestion C = E.CapacidadDeGestion();
	L.Add(FString::Printf("Oficina: %d personas (caben %d) · llevais %d negocios y %d personas · desorden %s%s", C.PersonalDeOficina, C.PuestosDeOficina,
	                      C.NegociosAtendibles, C.EmpleadosAtendibles, porcentaje(C.Desorden).c_str(),
	                      C.ConTecnicoDePersonal ? " · personal cubre las vacantes solo" : ""));
	for (const EmpleadoDeEmpresa& P : E.Empleados)
	{
		const OficioDeEmpresa* O = oficio_de_la_tabla(P.Oficio);
		// Lists staff by the kind of job and not by where they are assigned, so office workers
		// appear even before there is a head office.
		if (O && O->EnOficina) L.Add(F("  " + nombre_completo(P.Id, (P.Id & 1) != 0) + ", " + std::string(O->Nombre)));
	}
	L.Add("");
	L.Add("Que hace cada uno: administrativo +1 negocio y +5 personas · contable +2 negocios · tecnico de personal +25 personas y cubre vacantes · director "
	      "financiero +6 negocios · director general (con sede) lo duplica todo");
	L.Add("3 alquilar una oficina (90 m2) · 4 comprar un solar y construir el edificio (900 m2) · Tab pestana");
}

void AMulvoPlayerController::PestanaDeJunta(TArray<FString>& L)
{
	const Empresa& E = Vida.Empresa;
	const int32 Y = anio_de_empresa(DiaDeJuego());
	int64 DeLosSocios = 0;
	for (const SocioDeEmpresa& S : E.Socios) DeLosSocios += S.Participacion;
	// Shares are in thousandths, and the owner holds whatever the partners do not. Partners with
	// 150 and 200 leave him 650, shown as 65 %.
	L.Add(FString::Printf("Junta — %s, capital %s; tuyo el %d %%", forma_en_palabras(E.FormaJuridica).c_str(), texto_de_dinero(Y, E.CapitalSocial).c_str(),
	                      int32((1000 - DeLosSocios) / 10)));
	static constexpr const char* Perfiles[4] = {"prudente", "ambicioso", "de la familia", "inversor"};
	for (const SocioDeEmpresa& S : E.Socios)
		L.Add(FString::Printf("  %s, %s: el %d %%%s (puso %s)", nombre_completo(S.Id, (S.Id & 1) != 0).c_str(), S.Perfil < 4 ? Perfiles[S.Perfil] : "",
		                      S.Participacion / 10, S.PorAmpliacion ? ", consejero" : "", texto_de_dinero(Y, S.Aportacion).c_str()));
	L.Add("Ejercicios cerrados:");
	for (size_t I = E.Ejercicios.size() > 6 ? E.Ejercicios.size() - 6 : 0; I < E.Ejercicios.size(); ++I)
	{
		const EjercicioDeEmpresa& X = E.Ejercicios[I];
		// Each closed year is written in the money of its own year, not of today, which is why
		// this tab does not share one formatter as the others do.
		const auto D = [&X](int64 P) { return texto_de_dinero(X.Anio, P); };
		L.Add(FString::Printf("  %d: ventas %s · beneficio %s · impuesto %s · dividendo %s · %d negocios · %d personas", X.Anio, D(X.Ventas).c_str(),
		                      D(X.Resultado).c_str(), D(X.Impuesto).c_str(), D(X.Dividendo).c_str(), X.Negocios, X.Trabajadores));
	}
	for (const FString& R : LineasDeLaReunion) L.Add(R);
	L.Add("");
	L.Add("3 constituir la sociedad (S.L. y luego S.A.) · 4 ampliar capital: vender un 15 % · 5 proponer un dividendo del 25 % · Tab pestana");
}

// Builds one map entry for each known town, in the order of Entorno.Plazas. That index ties
// everything together: the businesses, the head office and the map points all refer to a town by
// its position there.
void AMulvoPlayerController::MunicipiosDeEmpresa(TArray<EntradaDeMapaDeEmpresa>& Salida)
{
	const Empresa& E = Vida.Empresa;
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	std::vector<std::pair<double, double>> Puntos;
	int32 Aldea = 0;
	if (UWorld* W = GetWorld())
		if (AMulvoPrimeraEscenaGameMode* Modo = W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>())
		{
			Puntos = puntos_de_municipios(*Modo);
			// Stays 0 without a world or this game mode, and the first town then keeps the
			// population from the company's own list.
			Aldea = Modo->HabitantesDeLaAldea();
		}
	Salida.Reset();
	for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I)
	{
		const PlazaDeEmpresa& P = Entorno.Plazas[I];
		EntradaDeMapaDeEmpresa M;
		M.Nombre = F(P.Nombre);
		// The company reckons its market by the municipality (at least 300 people); the map shows the
		// village's own figure, the one the map sheet and the leisure report give.
		M.Habitantes = float(I == 0 && Aldea > 0 ? double(Aldea) : P.Poblacion);
		M.DistanciaKm = float(P.DistanciaKm);
		// The points are matched by position, so a shorter list leaves the remaining towns with
		// their default coordinates.
		if (I < Puntos.size()) M.X = Puntos[I].first, M.Y = Puntos[I].second;
		for (const NegocioDeEmpresa& N : E.Negocios)
		{
			if (N.Municipio != I) continue;
			M.Abiertos += N.Estado == 2 ? 1 : 0;
			// Licence and building work are counted together; businesses in states 3 and 4 enter
			// neither count.
			M.EnMarcha += N.Estado == 0 || N.Estado == 1 ? 1 : 0;
		}
		M.EsSede = E.TieneSede && E.Sede.Municipio == I;
		Salida.Add(std::move(M));
	}
}

void AMulvoPlayerController::PestanaDeMapa(TArray<FString>& L)
{
	TArray<EntradaDeMapaDeEmpresa> Mapa;
	MunicipiosDeEmpresa(Mapa);
	L.Add("Mapa de la empresa — donde estas y donde podrias estar");
	for (const EntradaDeMapaDeEmpresa& M : Mapa)
		L.Add(FString::Printf("  %s · %.0f habitantes · a %.0f km · %d negocios%s%s", *M.Nombre, double(M.Habitantes), double(M.DistanciaKm), M.Abiertos,
		                      M.EnMarcha >= 1 ? FString::Printf(" y %d en obras", M.EnMarcha).Utf8().c_str() : "", M.EsSede ? " · SEDE" : ""));
	L.Add("Para llegar a un municipio nuevo hay que descubrirlo: ir hasta el. Tab pestana");
}

// ---- The tabs' actions: the keys their legends name.

void AMulvoPlayerController::AccionDeAbrir(int32 Tecla)
{
	const bool bTraspasos = SeleccionDeEmpresa == 1;
	// Key 5 switches between the two lists from either one, and key 4 also switches back from the
	// transfers, where there is nothing to rent or buy as premises. The row returns to the top
	// because the lists differ in length.
	if (Tecla == 5 || (bTraspasos && Tecla == 4))
	{
		SeleccionDeEmpresa = bTraspasos ? 0 : 1;
		FilaDeEmpresa = 0;
		return;
	}
	if (Tecla != 3 && Tecla != 4) return;
	EmpresaDelJugador& E = Vida.Empresa;
	if (!E.Existe)
	{
		Avisar("Primero date de alta como autonomo (pestana Resumen)");
		return;
	}
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	EntornoDeEmpresa Entorno;
	EntornoActual(Entorno);
	std::vector<SucesoDeEmpresa> Sucesos;
	if (bTraspasos)
	{
		// The row counts the businesses for sale across the towns, in list order.
		int32 Fila = 0;
		// The list is built anew here through the company, while the tab draws it with
		// negocios_en_traspaso; the two must give the same businesses in the same order, or the
		// key would buy another row.
		for (uint32_t I = 0; I < Entorno.Plazas.size(); ++I)
			for (const NegocioEnTraspaso& T : E.TraspasosDelMunicipio(Entorno, I, Hoy))
				if (Fila++ == FilaDeEmpresa)
				{
					if (E.ComprarNegocioEnMarcha(Entorno, T, Hoy, Sucesos) == 0) Avisar("No hay caja para comprarlo: pide un prestamo en el banco");
					else SucesosDelPanel(Sucesos);
					// Leaves at once, bought or not, so the walk does not go on over a company
					// that the purchase may have changed.
					return;
				}
		return;
	}
	const std::vector<EstudioDeNegocio> P = propuestas(E, Entorno, Hoy, BajoElegido, MunicipioDelBajo);
	// The list may have become shorter than the row selected earlier, for instance after a change
	// of day, so the index is checked before use.
	if (FilaDeEmpresa < 0 || size_t(FilaDeEmpresa) >= P.size()) return;
	const EstudioDeNegocio& S = P[size_t(FilaDeEmpresa)];
	TomaDeLocal Toma;
	Toma.Comprar = Tecla == 4;
	// The chosen premises are handed over only for a proposal in their own town; 0 leaves the
	// opening without particular premises.
	Toma.ClaveDelLocal = BajoElegido != 0 && S.Municipio == MunicipioDelBajo ? BajoElegido : 0;
	const uint32_t Id = E.AbrirNegocio(Entorno, S.Tipo, S.Municipio, Toma, Hoy, Sucesos);
	if (Id == 0)
	{
		// The shortfall is the investment less the cash: 900 against 250 gives 650. It is held at
		// zero, and a negative cash balance adds to it.
		Avisar(F("A la empresa le faltan " + texto_de_dinero(Y, std::max<int64>(S.Inversion - E.Caja, 0)) + ": pide un prestamo en el banco"));
		return;
	}
	// The first business is the owner's own when he works nowhere else: he stands behind its counter.
	if (E.LocalDeOficina() == 0 && Empleo < 0) E.LocalDeOficina() = Id;
	// The premises are released only after a successful opening, and the tab goes back to
	// proposals from every town. A failed attempt returns earlier and keeps them chosen, so the
	// player can come back with a loan.
	BajoElegido = 0;
	SucesosDelPanel(Sucesos);
}
