// The household step of every frame: the butane burnt day by day and the butane man's bottles, the
// electricity bill every 61 days, the traction battery's calendar ageing, the family's accounts and the
// car's charging; the game is saved when any of them changed something.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/luz_y_butano.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cstring>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The house's record: grams in the bottle in use, spares, the butane and butane man's days, the bill's start, the unpaid part.
	enum : size_t
	{
		ButanoEnUso,
		BombonasDeRepuesto,
		DiaDelButano,
		DiaDelButanero,
		InicioDeLaFactura,
		LuzPendiente
	};
}

void AMulvoPlayerController::ActualizarCasa()
{
	MULVO_ETAPA("casa");
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !HayCurso()) return;
	const int32 T = GM->Dia;
	const double M = GM->HoraDelDia * 60.0;
	int32* C = Vida.Casa;
	bool bCambiada = false;
	// A day gone back to was booked when the game passed it: its books stay as they stand.
	const bool bSeCuenta = GM->SeCuentaHoy();
	// The family's accounts are booked up to each day something is paid on, so that it is paid with the
	// money of those days; what they sum is told once, after the step.
	CuentasLlevadas Cuentas;
	const auto llevar_hasta = [this, &Cuentas](int32 D) {
		if (D > Vida.DiaDeLasCuentas && Vida.DiaDeLasCuentas >= 0) LlevarLasCuentasSinAviso(D, Cuentas);
	};

	// A bottle from the butane man, only when it can be paid in full: a part payment is given back
	// untouched rather than lost.
	const auto subir_bombona = [this, C]() {
		const int32 Dinero = Vida.Dinero;
		int64 Cuentas[5];
		std::memcpy(Cuentas, Vida.CuentasDeLaFamilia, sizeof(Cuentas));
		if (Pagar(2, PrecioDeBombona) < PrecioDeBombona)
		{
			Vida.Dinero = Dinero;
			std::memcpy(Vida.CuentasDeLaFamilia, Cuentas, sizeof(Cuentas));
			return false;
		}
		if (C[ButanoEnUso] < 1) C[ButanoEnUso] = GramosDeBombona;
		else ++C[BombonasDeRepuesto];
		return true;
	};

	// 1. The butane burnt since the last day charged, day by day: on the days gone by the butane man
	// came on his days as he does, and the notices say what the days sum.
	if (bSeCuenta && (C[DiaDelButano] < 0 || C[DiaDelButano] > T)) C[DiaDelButano] = T, bCambiada = true;
	else if (bSeCuenta && C[DiaDelButano] < T)
	{
		int32 Sin = 0, Subidas = 0, SinDinero = 0;
		for (int32 D = C[DiaDelButano]; D < T; ++D)
		{
			if (pasa_el_butanero(D, 24.0 * 60.0) && C[DiaDelButanero] != D && hace_falta_bombona(C[ButanoEnUso], C[BombonasDeRepuesto]))
			{
				C[DiaDelButanero] = D;
				llevar_hasta(D);
				if (subir_bombona()) ++Subidas;
				else ++SinDinero;
			}
			Sin += gastar_butano(C[ButanoEnUso], C[BombonasDeRepuesto], D, D + 1);
		}
		const int32 Dias = T - C[DiaDelButano];
		C[DiaDelButano] = T, bCambiada = true;
		if (Subidas > 0)
			Avisar(FString::Printf("En estos %d dias el butanero te ha subido %d bombona(s) de 12,5 kg: %s", Dias, Subidas,
			                       *DineroDeHoy(PrecioDeBombona * Subidas, false)));
		if (SinDinero > 0) Avisar(FString::Printf("El butanero paso %d vez(es) sin que te llegara para la bombona", SinDinero));
		if (Sin > 0)
			Avisar(FString::Printf("Te has quedado sin butano %d dia(s): ni cocina ni agua caliente hasta que pase el butanero (martes y viernes)", Sin));
	}

	// 2. The butane man, once on his days.
	if (bSeCuenta && pasa_el_butanero(T, M) && C[DiaDelButanero] != T)
	{
		C[DiaDelButanero] = T, bCambiada = true;
		if (hace_falta_bombona(C[ButanoEnUso], C[BombonasDeRepuesto]))
		{
			if (subir_bombona())
				Avisar(FString::Printf("El butanero te sube una bombona de 12,5 kg y se lleva el casco vacio: %s (precio maximo del Gobierno)",
				                       *DineroDeHoy(PrecioDeBombona, false)));
			else Avisar("Ha pasado el butanero, pero no te llega para la bombona");
		}
	}

	// 3. The electricity: every 61-day period ended, billed at once; a jump that ends several is told in one notice.
	if (bSeCuenta && (C[InicioDeLaFactura] < 0 || C[InicioDeLaFactura] > T)) C[InicioDeLaFactura] = T, bCambiada = true;
	if (bSeCuenta && T - C[InicioDeLaFactura] > DiasDeFactura - 1)
	{
		const int32 Desde = C[InicioDeLaFactura];
		int64 Wh = 0, Casa = 0;
		int32 Facturas = 0;
		while (T - C[InicioDeLaFactura] > DiasDeFactura - 1)
		{
			const FacturaDeLuz F = factura_de_luz(C[InicioDeLaFactura], C[InicioDeLaFactura] + DiasDeFactura);
			C[InicioDeLaFactura] += DiasDeFactura;
			llevar_hasta(F.Hasta);
			const int64 DeLaCasa = (F.Total + 99) / 100;
			Pagar(1, DeLaCasa);
			Wh += F.Wh;
			Casa += DeLaCasa;
			++Facturas;
		}
		// The car's charging at home since the last bill and what stayed pending fall on the last one.
		const int64 Tuya = int64(C[LuzPendiente]) + pesetas_de_carga_en_casa(Vida.EnergiaCargadaEnCasa);
		Vida.EnergiaCargadaEnCasa = 0;
		const int64 Pagada = std::max<int64>(std::min<int64>(Tuya, Vida.Dinero), 0);
		Vida.Dinero = int32(int64(Vida.Dinero) - Pagada);
		C[LuzPendiente] = int32(Tuya - Pagada);
		const char* Pendiente = Tuya - Pagada >= 1 ? ": devuelta en parte, queda pendiente" : "";
		if (Facturas == 1)
			Avisar(FString::Printf("Factura de la luz (dias %d a %d): %lld kWh, %s con IVA%s", Desde + 1, C[InicioDeLaFactura], (long long)(Wh / 1000),
			                       *DineroDeHoy(Casa + Tuya, false), Pendiente));
		else
			Avisar(FString::Printf("%d facturas de la luz (dias %d a %d): %lld kWh, %s con IVA%s", Facturas, Desde + 1, C[InicioDeLaFactura],
			                       (long long)(Wh / 1000), *DineroDeHoy(Casa + Tuya, false), Pendiente));
		bCambiada = true;
	}

	// 4. The traction battery ages by the calendar.
	int32& DiaDeEnvejecimiento = Vida.BateriaDeTraccion[6];
	if (bSeCuenta && Vida.BateriaDeTraccion[2] > 0 && Vida.Vehiculo >= 0 && DiaDeEnvejecimiento != T)
	{
		if (DiaDeEnvejecimiento >= 0 && DiaDeEnvejecimiento < T)
		{
			BateriaDeTraccion B = EstadoDeBateria();
			const double Desgaste = FactorDeDesgaste();
			for (int32 J = DiaDeEnvejecimiento; J < T && B.Salud > 0.0; ++J) envejecer_un_dia(B, J, Desgaste);
			PonerEstadoDeBateria(B);
		}
		DiaDeEnvejecimiento = T, bCambiada = true;
	}

	// 5. Bought land at the notary.
	if (bSeCuenta && PasoDeLaNotaria(T)) bCambiada = true;
	// 6. The map's markers, once a game day.
	if (T != DiaDeMarcadores)
	{
		DiaDeMarcadores = T;
		ListaDeMarcadores();
	}

	// 7. The family's accounts.
	if (bSeCuenta) LlevarLasCuentasSinAviso(T, Cuentas);
	AvisarDeLasCuentas(Cuentas);
	if (Cuentas.Cambiadas) bCambiada = true;
	// 8. The car's charging.
	if (CargarBateria(T, M)) bCambiada = true;
	// 9.
	if (bCambiada) GuardarPartidaLocal();
}
