// The household's money: the family's accounts booked day by day with the
// weekly pay, every household charge, the economy lines of the possessions
// panel and the purchases at the village shop.
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Calendario/reloj.h"
#include "Hogar/precios_de_la_tienda.h"
#include "Vida/curso.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	// The household economy is worked out from the family and the seed whenever it is asked for,
	// while the balances it acts on live in Vida, shared by these methods. Booking the days adds
	// the player's pay to Vida.Dinero and gathers totals, which a separate step turns into
	// notices. Charges are split by type between the family's accounts and the player's own money;
	// shop purchases use only the latter. Without the game mode or a family, the days are not
	// booked and charges fall on the player.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Types 0 to 3 and 7 are charged to the family; 4, for example, is paid by the player.
	bool es_gasto_de_la_casa(uint8 Tipo) { return Tipo <= 3 || Tipo == 7; }

	// The pointer looks into the Curso and is not owned by the caller. Null means there is no
	// Curso, which is different from a family with no members, so callers test both.
	const std::vector<MiembroDeLaFamilia>* familia_de(const AMulvoPlayerController& PC)
	{
		const Curso* C = PC.Curso();
		return C ? &C->Familia : nullptr;
	}
}

// From 2002 on bConPuntos has no effect, because the year alone picks the format.
FString AMulvoPlayerController::DineroDeHoy(int64 Pesetas, bool bConPuntos) const
{
	const int32 Ano = ano_de_la_partida(DiaDeJuego());
	if (Ano >= 2002) return dinero_para_pantalla(Ano, Pesetas);
	return bConPuntos ? texto_pts(Pesetas) : FString::Printf("%lld pts", (long long)Pesetas);
}

// With no game mode or no Curso it is built from an empty list, so callers need no null check.
EconomiaDeCasa AMulvoPlayerController::EconomiaDeLaCasa() const
{
	const std::vector<MiembroDeLaFamilia>* F = ModoDe(this) ? familia_de(*this) : nullptr;
	return economia_de_la_familia(F ? *F : std::vector<MiembroDeLaFamilia>{}, Vida.Semilla);
}

bool AMulvoPlayerController::LlevarLasCuentas(int32 Dia)
{
	CuentasLlevadas Suma;
	const bool bCambiadas = LlevarLasCuentasSinAviso(Dia, Suma);
	AvisarDeLasCuentas(Suma);
	return bCambiadas;
}

// Adds to Suma instead of resetting it, so one Suma can gather several calls before a single
// notice. The return value speaks of this call alone.
bool AMulvoPlayerController::LlevarLasCuentasSinAviso(int32 Dia, CuentasLlevadas& Suma)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	const std::vector<MiembroDeLaFamilia>* F = GM ? familia_de(*this) : nullptr;
	// Asking again for the day already booked does nothing, so the pay is not added twice.
	if (!F || F->empty() || Vida.DiaDeLasCuentas == Dia) return false;
	const EconomiaDeCasa E = EconomiaDeLaCasa();
	int64 Coste = 0;
	// A negative DiaDeLasCuentas, or a Dia before it, leaves the daily cost at zero.
	if (Vida.DiaDeLasCuentas >= 0 && Vida.DiaDeLasCuentas < Dia)
	{
		// Every day caught up costs what today's basket costs.
		const CadenaDelDia Cadena = Dia == GM->Dia ? GM->CadenaDeHoy() : cadena_de_precios(GM->RegistroDelCurso, Dia, GM->HabitantesDelPueblo());
		// The player is counted on top of the family: three members make a basket for four.
		Coste = gasto_diario_de_la_casa(Cadena, int32(F->size()) + 1);
	}
	const CuentasLlevadas R = llevar_las_cuentas(E, Vida.CuentasDeLaFamilia, Vida.DiaDeLasCuentas, Dia, Coste);
	if (R.Paga > 0) Vida.Dinero = dinero_sumado(Vida.Dinero, R.Paga);
	Suma.Paga += R.Paga;
	Suma.Semanas += R.Semanas;
	Suma.Apuros = Suma.Apuros || R.Apuros;
	Suma.Dias += R.Dias;
	Suma.DiasDeApuros += R.DiasDeApuros;
	Suma.Cambiadas = Suma.Cambiadas || R.Cambiadas;
	return R.Cambiadas;
}

void AMulvoPlayerController::AvisarDeLasCuentas(const CuentasLlevadas& Suma)
{
	// A jump of days pays every week in one go: the notice says how many it sums.
	if (Suma.Paga > 0)
	{
		if (Suma.Semanas > 1) Avisar(FString::Printf("Tu paga de %d semanas: %s", Suma.Semanas, *DineroDeHoy(Suma.Paga, false)));
		else Avisar(FString::Printf("Tu paga de la semana: %s", *DineroDeHoy(Suma.Paga, false)));
	}
	// Days caught up at once are told as the days they were, not as this month.
	if (Suma.Apuros && Suma.Dias > 1)
		Avisar(FString::Printf("En casa no llega para todo: la familia ha pasado apuros %d de estos %d dias", Suma.DiasDeApuros, Suma.Dias));
	else if (Suma.Apuros) Avisar("En casa no llega para todo: la familia pasa apuros este mes");
}

// Returns what was really paid, which can be less than Importe. From the player's own money, a
// charge of 500 with 300 in hand pays 300 and leaves 0; a negative charge pays 0.
int64 AMulvoPlayerController::Pagar(uint8 Tipo, int64 Importe)
{
	const std::vector<MiembroDeLaFamilia>* F = ModoDe(this) ? familia_de(*this) : nullptr;
	if (es_gasto_de_la_casa(Tipo) && F && !F->empty()) return EconomiaDeLaCasa().PagarDeLasCuentas(Vida.CuentasDeLaFamilia, Importe);
	const int64 Pagado = std::max<int64>(std::min<int64>(Importe, Vida.Dinero), 0);
	Vida.Dinero = int32(int64(Vida.Dinero) - Pagado);
	return Pagado;
}

TArray<FString> AMulvoPlayerController::LineasDeEconomiaDeCasa() const
{
	TArray<FString> L;
	const EconomiaDeCasa E = EconomiaDeLaCasa();
	if (E.Miembros.empty())
	{
		L.Add("Vives solo: todos los gastos de la casa son tuyos.");
		return L;
	}
	int64 Suma = 0;
	for (const MiembroDeCasa& M : E.Miembros) Suma += M.Ingreso;
	L.Add(FString::Printf("Economia de la casa (%s): entran %lld pts al mes; tu paga, %d pts a la semana.", std::string(texto_de_regimen(E.Regimen)).c_str(),
	                      (long long)Suma, E.PagaSemanal));
	for (size_t I = 0; I < E.Miembros.size(); ++I)
	{
		const MiembroDeCasa& M = E.Miembros[I];
		const int32 Cuenta = E.CuentaDe(I);
		L.Add(FString::Printf("  %s: %s, %d pts; cuenta %d: %lld pts", std::string(texto_de_parentesco(M.Parentesco)).c_str(),
		                      std::string(M.Ocupacion).c_str(), M.Ingreso, Cuenta, (long long)Vida.CuentasDeLaFamilia[Cuenta]));
	}
	// Slot 4 is read as the unpaid amount, not as a member's balance; the text mentions it only
	// from 1 peseta up.
	const int64 SinPagar = Vida.CuentasDeLaFamilia[4];
	const FString Deuda = SinPagar >= 1 ? FString::Printf(" (sin pagar: %lld pts)", (long long)SinPagar) : FString();
	L.Add(FString::Printf("  La compra, la luz, el butano y el IBI los paga la familia%s; tu coche, tu gasolina y tus compras, tu.", *Deuda));
	return L;
}

void AMulvoPlayerController::Tienda(int32 N)
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	// N counts from zero, and a number outside the list buys nothing.
	if (N < 0 || N >= int32(NumArticulosDeLaTienda))
	{
		Avisar("Mira los precios en el cartel de la tienda");
		return;
	}
	const FichaDeArticulo& A = articulos_de_la_tienda()[size_t(N)];
	const DesgloseDeArticulo D = precio_de_articulo(A, GM->CadenaDeHoy());
	// The same rounded price is checked, charged and shown, so the three cannot differ by a
	// peseta.
	const int64 Precio = pesetas_redondeadas(D.Total);
	if (Vida.Dinero < Precio)
	{
		Avisar(FString::Printf("Cuesta %lld pts y tienes %d", (long long)Precio, Vida.Dinero));
		return;
	}
	// The check above has already refused a price over Vida.Dinero, so this cannot leave it below
	// zero.
	Vida.Dinero = int32(int64(Vida.Dinero) - Precio);
	Vida.Existencias[3] += A.Raciones;
	const std::array<int64, 4> P = partes_en_pesetas(D);
	Avisar(FString::Printf("Compras %s: %lld pts (quien lo hace %lld, transporte %lld, tienda %lld, IVA %lld)%s", std::string(A.Nombre).c_str(),
	                       (long long)Precio, (long long)P[0], (long long)P[1], (long long)P[2], (long long)P[3],
	                       D.Local ? "" : ": viene de fuera, no queda en la comarca"));
	// Reached only by a completed purchase; the refusals return earlier with nothing changed to
	// save.
	GuardarPartidaLocal();
}
