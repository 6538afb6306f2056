// The company panel's keys on the summary, businesses, staff, jobs, bank, head office and board tabs,
// and the shareholders' vote. Every refusal is a notice (the bank's is the manager's answer) and leaves
// the company and the pocket money as they were; the pocket never passes the int32 limit.
#include "Empresas/banco_de_empresa.h"
#include "Empresas/empresa_del_jugador.h"
#include "Empresas/fundacion_de_empresa.h"
#include "Empresas/junta_de_empresa.h"
#include "Empresas/personal_de_empresa.h"
#include "Empresas/precios_y_salarios.h"
#include "Calendario/numeros_y_palabras.h"
#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/puesto_de_trabajo.h"
#include "Edificios/locales.h"

#include <algorithm>
#include <climits>

using namespace mulvo::escena;

namespace
{
	FString F(const std::string& S) { return FString(S); }

	// Wraps any row into 0..N-1, negatives too: -1 with N = 7 gives 6. N must be positive.
	int32 fila_de_tabla(int32 I, int32 N) { return ((I % N) + N) % N; }

	// States 3 and 4 drop out of the panel's row count, so a selected row counts just the
	// remaining businesses.
	bool vivo(const NegocioDeEmpresa& N) { return N.Estado != 3 && N.Estado != 4; }

	// What can be added to the pocket without passing the int32 limit.
	int64 cabe_en_el_bolsillo(int32 Dinero, int64 Importe) { return std::clamp<int64>(Importe, 0, int64(INT32_MAX) - int64(Dinero)); }
}

// The base amount is scaled by the year's price index and cut to whole pesetas. Rows wrap, so row
// 8 is the same as row 1, 3000000 before scaling.
int64 AMulvoPlayerController::ImporteDePrestamo(int32 Fila, int32 Anio)
{
	static constexpr int64 Importes[7] = {1000000, 3000000, 6000000, 12000000, 25000000, 50000000, 100000000};
	return truncar_pesetas(double(Importes[fila_de_tabla(Fila, 7)]) * indice_de_precios(Anio));
}

// Terms are in months and rows wrap in the same way: row 2 gives 84 months, or seven years.
int32 AMulvoPlayerController::PlazoDePrestamo(int32 Fila)
{
	static constexpr int32 Plazos[5] = {24, 60, 84, 120, 180};
	return Plazos[fila_de_tabla(Fila, 5)];
}

// The keys depend on whether a company exists. Without one, key 4 cycles the share of pocket money
// to put in and key 3 founds it; with one, key 3 adds a quarter of the pocket and key 4 pays the
// owner a salary.
void AMulvoPlayerController::AccionDeResumen(int32 Tecla)
{
	EmpresaDelJugador& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	if (!E.Existe)
	{
		if (Tecla == 4) SubDeEmpresa() = (fila_de_tabla(SubDeEmpresa(), 4) + 1) % 4;
		if (Tecla != 3) return;
		// Multiplies by 1 to 4 quarters in 64 bits and divides later, which avoids overflow and
		// early rounding: 10 pesetas at three quarters give 30, then 7. A value below 4 would
		// contribute less than one peseta.
		const int64 Parte = int64(Vida.Dinero) * (fila_de_tabla(SubDeEmpresa(), 4) + 1);
		if (Parte < 4)
		{
			Avisar("No tienes nada que aportar: trabaja y ahorra primero");
			return;
		}
		const int64 Aportacion = Parte / 4;
		const EntornoDeEmpresa Entorno = EntornoDeLaEmpresa();
		std::vector<SucesoDeEmpresa> Sucesos;
		E.DarDeAltaComoAutonomo(nombre_de_empresa_nueva(Entorno.Semilla), Aportacion, banco_del_alta(Y), Hoy, Sucesos);
		// The pocket is charged only once the company really exists, so a failed registration
		// costs nothing.
		if (!E.Existe) return;
		Vida.Dinero = int32(int64(Vida.Dinero) - Aportacion);
		// Today has been run already (the company did not exist yet): its first day is tomorrow.
		E.UltimoDiaProcesado = std::max(E.UltimoDiaProcesado, Hoy);
		SucesosDelPanel(Sucesos);
		// What leaves the pocket is told, as any later contribution is.
		Avisar(F("Aportas a la empresa " + texto_de_dinero(Y, Aportacion)));
		return;
	}
	if (Tecla == 3)
	{
		const int64 Cuarta = int64(Vida.Dinero) / 4;
		// With 3 pesetas or fewer the quarter rounds to 0 and the key does nothing.
		if (Cuarta <= 0) return;
		Vida.Dinero = int32(int64(Vida.Dinero) - Cuarta);
		E.AnotarMovimiento(Hoy, Cuarta, "Aportacion del titular");
		Avisar(F("Aportas a la empresa " + texto_de_dinero(Y, Cuarta)));
	}
	else if (Tecla == 4)
	{
		const int64 Sueldo = salario_de_oficio(3, Y);
		// After the salary, the cash must still cover three months of fixed costs: a salary of
		// 100000 with monthly costs of 50000 needs 250000 in cash.
		if (sumar_pesetas(E.Caja, -Sueldo) < escalar_pesetas(E.GastosFijosDelMes(Y), 3, 1))
		{
			Avisar("La caja no aguanta: primero que tenga para tres meses de gastos");
			return;
		}
		// The payment is trimmed to what the pocket can hold, and the company is charged that same
		// trimmed amount, so no money is lost between the two.
		const int64 Pago = cabe_en_el_bolsillo(Vida.Dinero, Sueldo);
		E.AnotarMovimiento(Hoy, -Pago, "Retribucion del administrador");
		Vida.Dinero = int32(int64(Vida.Dinero) + Pago);
		Avisar(F("Cobras tu sueldo de administrador: " + texto_de_dinero(Y, Pago)));
	}
}

void AMulvoPlayerController::AccionDeNegocios(int32 Tecla)
{
	if (Tecla < 3 || Tecla > 5) return;
	EmpresaDelJugador& E = Vida.Empresa;
	int32 Fila = 0;
	for (NegocioDeEmpresa& N : E.NegociosPropios())
	{
		if (!vivo(N)) continue;
		// FilaDeEmpresa is a position among living businesses, not an index into the whole list.
		// Each path below returns after acting, so the loop doesn't continue over a list that
		// closing may have changed.
		if (Fila++ != FilaDeEmpresa) continue;
		if (Tecla == 5) return AtenderNegocio(N);
		const EntornoDeEmpresa Entorno = EntornoDeLaEmpresa();
		std::vector<SucesoDeEmpresa> Sucesos;
		E.CerrarOTraspasar(N, Entorno, DiaDeJuego(), Tecla == 3, Sucesos);
		SucesosDelPanel(Sucesos);
		return;
	}
}

void AMulvoPlayerController::AccionDePlantilla(int32 Tecla)
{
	EmpresaDelJugador& E = Vida.Empresa;
	// The row may be stale or the staff empty, so it is checked before the reference is taken.
	if (FilaDeEmpresa < 0 || size_t(FilaDeEmpresa) >= E.Empleados.size()) return;
	EmpleadoDeEmpresa& P = E.Empleados[size_t(FilaDeEmpresa)];
	const int32 Hoy = DiaDeJuego();
	if (Tecla == 3)
	{
		P.Salario = escalar_pesetas(P.Salario, 105, 100);
		// Adds 8 with a ceiling of 100: 92 becomes 100, and from 93 up the result is set to 100
		// directly.
		P.Satisfaccion = P.Satisfaccion < 93 ? uint8(P.Satisfaccion + 8) : uint8(100);
		Avisar(F(nombre_completo(P.Id, (P.Id & 1) != 0) + " cobrara " + texto_de_dinero(anio_de_empresa(Hoy), P.Salario) + ": se le nota contento"));
	}
	else if (Tecla == 4)
	{
		std::vector<SucesoDeEmpresa> Sucesos;
		E.Despedir(P.Id, false, Hoy, Sucesos);
		// Moves the selection up one row so that dismissing the last person doesn't leave it past
		// the end; row 0 stays at 0.
		FilaDeEmpresa = std::max(FilaDeEmpresa - 1, 0);
		SucesosDelPanel(Sucesos);
	}
}

// Row 0 is the draft of a new offer: key 3 cycles the post, key 4 the channel and key 5 publishes.
// On an open offer, key 3 moves to the next applicant, key 4 calls the chosen one in and key 5
// withdraws the offer.
void AMulvoPlayerController::AccionDeEmpleo(int32 Tecla)
{
	EmpresaDelJugador& E = Vida.Empresa;
	if (Tecla < 3 || Tecla > 5) return;
	if (!E.Existe)
	{
		Avisar("Primero date de alta como autonomo (pestana Resumen)");
		return;
	}
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	if (FilaDeEmpresa <= 0)
	{
		if (Tecla == 3) PuestoDeOferta() = (fila_de_tabla(PuestoDeOferta(), 11) + 1) % 11;
		else if (Tecla == 4) CanalDeOferta() = (fila_de_tabla(CanalDeOferta(), 5) + 1) % 5;
		else
		{
			const uint8 Puesto = uint8(fila_de_tabla(PuestoDeOferta(), 11));
			const auto Oficios = oficios_de_empresa();
			uint32 Destino = 0;
			// Office posts are published with destination 0, tied to no business. Any other post
			// goes to the business with the most vacancies, and without one there is nothing to
			// publish.
			if (!(Puesto < Oficios.size() && Oficios[Puesto].EnOficina))
			{
				const NegocioDeEmpresa* N = NegocioConMasVacantes();
				if (!N)
				{
					Avisar("Abre antes un negocio donde trabaje");
					return;
				}
				Destino = N->Id;
			}
			std::vector<SucesoDeEmpresa> Sucesos;
			if (E.PublicarOferta(Puesto, Destino, salario_de_oficio(Puesto, Y), uint8(fila_de_tabla(CanalDeOferta(), 5)), true, Hoy, Sucesos) == 0)
				Avisar("Ese canal todavia no existe en esta epoca");
			SucesosDelPanel(Sucesos);
		}
		return;
	}
	// Rows from 1 are the offers still open, as the tab lists them.
	int32 Numero = 0;
	for (OfertaDeEmpleo& O : E.Ofertas)
	{
		// Withdrawn offers are skipped before the counter moves, so numbers match the visible
		// rows: with the first of three withdrawn, row 2 is the third.
		if (O.Retirada() || ++Numero != FilaDeEmpresa) continue;
		if (Tecla == 5)
		{
			// The offer is only flagged and stays in the list, which is why the loop has to
			// filter.
			O.Retirada() = true;
			return;
		}
		const std::vector<Aspirante> Llegados = aspirantes_llegados(O, AtractivoDeOferta(O), Hoy, Y);
		const int32 N = int32(Llegados.size());
		if (Tecla == 3)
		{
			SubDeEmpresa() = N > 0 ? (fila_de_tabla(SubDeEmpresa(), N) + 1) % N : 0;
			return;
		}
		if (N == 0) return;
		// The applicants are worked out afresh at each key press and their number can differ from
		// last time, so the old selection is clamped to the present list.
		const int32 I = std::clamp(SubDeEmpresa(), 0, N - 1);
		FichaDeAspirante(Entrevista, Llegados[size_t(I)]);
		EntrevistaAbierta() = true;
		// The offer's id and the applicant's position are kept rather than pointers, because
		// Llegados ends with this call.
		OfertaDeLaEntrevista = O.Id;
		AspiranteDeLaEntrevista = I;
		TextoDeEntrevista().Empty();
		PeticionDeEntrevista() = 0;
		const Aspirante& A = Llegados[size_t(I)];
		EntrarAspirante(A.Id, A.Edad, A.Nombre);
		Avisar(F("Entra " + A.Nombre + " para la entrevista"));
		return;
	}
}

void AMulvoPlayerController::EntrarAspirante(uint64 Persona, int32 Edad, const std::string& Nombre)
{
	UWorld* W = GetWorld();
	// Without a world or this game mode nobody is shown, but the interview opened by the caller
	// goes on.
	if (AMulvoPrimeraEscenaGameMode* M = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr) M->MostrarEntrevistado(Persona, Edad, Nombre);
}

void AMulvoPlayerController::AccionDeBanco(int32 Tecla)
{
	EmpresaDelJugador& E = Vida.Empresa;
	if (Tecla == 4 || Tecla == 5)
	{
		if (Tecla == 4) SubDeEmpresa() = (fila_de_tabla(SubDeEmpresa(), 7) + 1) % 7;
		else PlazoDelPrestamo = (fila_de_tabla(PlazoDelPrestamo, 5) + 1) % 5;
		// The bank's last answer was for another amount or term, so it is cleared when either
		// changes.
		TextoDelBanco().Empty();
		return;
	}
	if (Tecla != 3) return;
	if (!E.Existe)
	{
		TextoDelBanco() = "Sin empresa no hay cuenta: date de alta primero.";
		return;
	}
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	const uint8 Banco = banco_vigente(E.Banco, Y);
	const auto Bancos = fichas_de_banco();
	// A bank with offices requires the player to be in the branch; one without them can be asked
	// from anywhere.
	if (Banco < Bancos.size() && Bancos[Banco].ConOficinas && !EnLaSucursal())
	{
		TextoDelBanco() = "Eso hay que hablarlo en la sucursal, en persona.";
		return;
	}
	SolicitudDePrestamo S;
	S.Importe = ImporteDePrestamo(SubDeEmpresa(), Y);
	S.PlazoMeses = PlazoDePrestamo(PlazoDelPrestamo);
	// Cash in hand counts as the down payment, with a negative balance taken as 0. The project is
	// the loan plus that sum.
	S.Entrada = std::max<int64>(E.Caja, 0);
	S.Proyecto = sumar_pesetas(S.Importe, S.Entrada);
	// The owner's pay counts for 22 working days a month of his job's day wage.
	const FichaDeTrabajo* Trabajo = oferta_de_trabajo(Empleo);
	S.IngresosDelTitular = Trabajo ? escalar_pesetas(precio_indexado(Y, Trabajo->Jornal()), 22, 1) : 0;
	S.Garantia = suma_comprometida(Vida.Registro.Bienes, TitularJugador, BienCasa);
	const std::vector<EstudioDeNegocio> Aperturas = LocalesParaAbrir();
	// The expected profit comes from the first place in the list of possible openings, or is 0
	// when there are none.
	S.GananciaPrevista = Aperturas.empty() ? 0 : Aperturas.front().GananciaMensual;
	DecisionDelBanco D;
	E.EstudiarPrestamo(D, S, Banco, Y);
	TextoDelBanco() = F(D.Respuesta);
	// The answer is already on the panel here, so a refusal shows its reason and changes nothing
	// else.
	if (!D.Concedido) return;
	const PrestamoDeEmpresa P = E.FirmarPrestamo(D, S.PlazoMeses, Banco, Hoy);
	if (P.Id == 0) return;
	// The rate is in hundredths of a percent and the text keeps one decimal, cutting the rest:
	// 1275 is shown as 12,7 %.
	const int32 Tipo = D.InteresCentesimas;
	const NoticiaDeEmpresa Firmado{{Hoy, 11,
	                                 "Prestamo firmado: " + texto_de_dinero(Y, D.Principal) + " al " + std::to_string(Tipo / 100) + "," +
	                                     std::to_string((Tipo % 100) / 10) + " %, cuota " + texto_de_dinero(Y, D.Cuota) + (D.ConAval ? " (con tu aval)" : ""),
	                                 D.Principal}};
	SucesosDelPanel({Firmado});
}

void AMulvoPlayerController::AccionDeSede(int32 Tecla)
{
	if (Tecla != 3 && Tecla != 4) return;
	EmpresaDelJugador& E = Vida.Empresa;
	const EntornoDeEmpresa Entorno = EntornoDeLaEmpresa();
	// The biggest known town within 60 km of home; the home village when none is bigger.
	uint32 Plaza = 0;
	// Starts at 1 because town 0 is the initial choice. The strict comparison keeps the earlier
	// town on a tie, and an empty list skips the loop.
	for (uint32 M = 1; M < Entorno.Plazas.size(); ++M)
		if (Entorno.Plazas[M].Poblacion > Entorno.Plazas[Plaza].Poblacion && Entorno.Plazas[M].DistanciaKm < 60) Plaza = M;
	const int32 Hoy = DiaDeJuego();
	std::vector<SucesoDeEmpresa> Sucesos;
	const bool bHecho = Tecla == 3 ? E.AlquilarOficina(Entorno, Plaza, 90, false, Hoy, Sucesos) : E.ConstruirSede(Entorno, Plaza, 900, Hoy, Sucesos);
	if (!bHecho) Avisar("No se puede: falta caja (o ya hay sede)");
	SucesosDelPanel(Sucesos);
}

// Key 3 asks for the next legal form, 1 from form 0 and 2 otherwise. Keys 4 and 5 put a capital
// increase or a dividend to the vote and carry it out only if it passes.
void AMulvoPlayerController::AccionDeJunta(int32 Tecla)
{
	EmpresaDelJugador& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego();
	std::vector<SucesoDeEmpresa> Sucesos;
	if (Tecla == 3)
	{
		if (!E.Constituir(E.FormaJuridica == 0 ? 1 : 2, Hoy, Sucesos)) Avisar("No se puede: hace falta el capital minimo en caja");
	}
	else if (Tecla == 4)
	{
		if (E.FormaJuridica == 0)
		{
			Avisar("Un autonomo no tiene socios: constituye antes la sociedad");
			return;
		}
		if (VotarEnJunta({4, 0}, "ampliar capital"))
			E.AmpliarCapital(EntornoDeLaEmpresa(), 150, uint8(E.Socios.size() % 4), true, Hoy, Sucesos);
	}
	else if (Tecla == 5)
	{
		if (E.Ejercicios.empty()) return;
		const int64 Propuesta = DividendoPropuesto(E);
		if (VotarEnJunta({1, Propuesta}, "dividendo"))
		{
			const int64 Parte = E.RepartirDividendo(Propuesta, Hoy, Sucesos);
			// What the pocket can't hold goes back to the company: with 2147483000 in the pocket
			// and a share of 1000, 647 is collected and 353 returned.
			const int64 Cobrado = cabe_en_el_bolsillo(Vida.Dinero, Parte);
			Vida.Dinero = int32(int64(Vida.Dinero) + Cobrado);
			if (Parte > Cobrado) E.AnotarMovimiento(Hoy, Parte - Cobrado, "Dividendo que se queda en la empresa");
		}
	}
	SucesosDelPanel(Sucesos);
}

int64 AMulvoPlayerController::DividendoPropuesto(const Empresa& E)
{
	// Proposes a quarter of the last closed year's result: 1000000 gives 250000, while a loss or
	// no closed year gives 0.
	return E.Ejercicios.empty() ? 0 : std::max<int64>(E.Ejercicios.back().Resultado, 0) / 4;
}

// Holds the vote, replaces the previous vote's lines on the panel and returns the outcome. Shares
// are in thousandths and are cut to whole percent, so 655 reads as 65 %.
bool AMulvoPlayerController::VotarEnJunta(const MocionDeJunta& Propuesta, const TCHAR* Titulo)
{
	const ResultadoDeVotacion V = Vida.Empresa.VotarPropuesta(EntornoDeLaEmpresa(), Propuesta, DiaDeJuego());
	TArray<FString>& Lineas = LineasDeVotacion();
	Lineas.Reset();
	Lineas.Add(FString::Printf("Votacion: %s — %s (%d %% a favor)", Titulo, V.Aprobada ? "aprobada" : "rechazada", V.AFavor / 10));
	for (const VotoDeSocio& S : V.Votos)
		Lineas.Add(FString::Printf("  %s, %d %%: %s, porque %s", S.Nombre.c_str(), S.Peso / 10, S.AFavor ? "si" : "no", S.Motivo.c_str()));
	return V.Aprobada;
}

void AMulvoPlayerController::CabeceraDeEmpresa(TArray<FString>& Lineas)
{
	// The panel's header shows the same headline and figures as the HUD's company block.
	Lineas = ResumenDeEmpresa();
}

TArray<FString> AMulvoPlayerController::ResumenDeEmpresa()
{
	const EmpresaDelJugador& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego(), Y = anio_de_empresa(Hoy);
	TArray<FString> L;
	if (E.Existe)
	{
		// The towns change with the day and the visits; the HUD asks every frame, so they are kept in between.
		const int32 Visitas = MunicipiosVisitados.Num();
		// Both stamps must be renewed together with the copy, or it would be rebuilt at every
		// request. A change in the surroundings that moves neither the day nor the visit count
		// shows from the next day on.
		if (DiaDelEntornoDelResumen != Hoy || VisitasDelEntornoDelResumen != Visitas)
		{
			EntornoDelResumen = EntornoDeLaEmpresa();
			DiaDelEntornoDelResumen = Hoy;
			VisitasDelEntornoDelResumen = Visitas;
		}
		mulvo::escena::ResumenDeEmpresa R;
		E.ResumenDeCifras(R, EntornoDelResumen, Hoy);
		L.Add(F(E.Nombre + sufijo_de_forma(E.FormaJuridica) + (E.EnConcurso() ? " · EN CONCURSO" : "")));
		L.Add(F("Caja " + texto_de_dinero(Y, R.Caja)));
		L.Add(F("Deuda " + texto_de_dinero(Y, R.Deuda)));
		L.Add(F("Patrimonio " + texto_de_dinero(Y, R.Patrimonio)));
		L.Add(F(cuenta_de(R.Abiertos, "negocio", "negocios") + " · " + cuenta_de(R.Plazas, "municipio", "municipios") + " · " +
		        cuenta_de(R.Empleados, "persona", "personas")));
	}
	else L.Add("Sin empresa");
	L.Add(F("Tu bolsillo " + texto_de_dinero(Y, Vida.Dinero)));
	return L;
}

void AMulvoPlayerController::AtenderNegocio(const NegocioDeEmpresa& N)
{
	EmpresaDelJugador& E = Vida.Empresa;
	const std::string Nombre = "el negocio de " + std::string(ficha_de_tipo_de_local(N.Tipo).clave);
	// Works as a switch, and leaving is tested before the other conditions so that none of them
	// can keep the owner at the counter.
	if (E.NegocioDelTitular == N.Id)
	{
		E.NegocioDelTitular = 0;
		Avisar(F("Dejas de atender " + Nombre + ": lo lleva su plantilla"));
		return;
	}
	// Only state 2 can be attended; the notice treats the others as not open yet.
	if (N.Estado != 2) return Avisar(F("No puedes atender " + Nombre + ": aun no ha abierto"));
	// He works in one place at a time: a job elsewhere keeps him from the counter.
	if (const FichaDeTrabajo* O = Empleo >= 0 ? oferta_de_trabajo(Empleo) : nullptr)
		return Avisar(F("No puedes atender " + Nombre + ": trabajas de " + std::string(O->Puesto) + " en " + std::string(O->Negocio) +
		                " (dejalo en las ofertas de trabajo)"));
	// There is a single id, so taking over this business also leaves whichever one was attended
	// before.
	E.NegocioDelTitular = N.Id;
	Avisar(F("Atiendes tu mismo " + Nombre + ": cuentas en su plantilla"));
}
