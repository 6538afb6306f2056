#include "ventana.h"

#include "Platform/Ventana.h"
#include "Render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::arranque
{
	namespace
	{
		double RatonX = 0, RatonY = 0, Rueda = 0;
	}

	std::unique_ptr<FVentana> AbrirVentanaDeJuego(int32 Ancho, int32 Alto)
	{
		FRenderizador::Get().UsarContextoDeLaVentana();
		auto V = std::make_unique<FVentana>();
		FString Motivo;
		if (!V->Abrir("Mulvo", Ancho, Alto, Motivo))
		{
			std::fprintf(stderr, "No hay pantalla: %s (sin --ventana el juego corre sin ventana)\n", *Motivo);
			return nullptr;
		}
		V->CapturarRaton(true);
		RatonX = RatonY = Rueda = 0;
		UE_LOG(LogMulvo, Display, "[MulvoVentana] abierta, %d x %d", V->Ancho(), V->Alto());
		return V;
	}

	void EntregarEventoDeEntrada(UWorld& Mundo, const FEventoDeEntrada& Evento)
	{
		(void)Mundo;
		using ETipo = FEventoDeEntrada::ETipo;
		switch (Evento.Tipo)
		{
		case ETipo::Pulsada: UE_LOG(LogMulvo, Display, "[MulvoVentana] %s pulsada", Evento.Tecla.c_str()); break;
		case ETipo::Soltada: UE_LOG(LogMulvo, Display, "[MulvoVentana] %s soltada", Evento.Tecla.c_str()); break;
		case ETipo::Eje:
			if (Evento.Tecla == FName("MouseX")) RatonX += Evento.Valor;
			else if (Evento.Tecla == FName("MouseY")) RatonY += Evento.Valor;
			else Rueda += Evento.Valor;
			break;
		case ETipo::Repetida:
		case ETipo::Texto: break;
		}
	}

	int32 PasosDelFotograma(double& Acumulado, double Delta, double Paso, int32 Maximo, int64& Perdidos)
	{
		// The small margin keeps a whole number of steps from rounding down to one less.
		auto Enteros = [Paso](double T) { return int64(std::floor(T / Paso + 1e-9)); };
		Acumulado += std::max(Delta, 0.0);
		const int64 Debidos = Enteros(Acumulado);
		const int32 Pasos = int32(std::min<int64>(Debidos, Maximo));
		Perdidos += Debidos - Pasos;
		Acumulado = std::max(Acumulado - double(Debidos) * Paso, 0.0);
		return Pasos;
	}

	void InformarDeLaVentana(const FVentana& Ventana, const FTiemposDeVentana& T)
	{
		UE_LOG(LogMulvo, Display, "[MulvoVentana] %lld fotogramas dibujados a %d x %d, %.1f ms de media, %.1f ms el peor; %lld pasos, %lld perdidos; raton %.0f %.0f, rueda %.0f",
		       (long long)T.Dibujados, Ventana.Ancho(), Ventana.Alto(), T.Dibujados ? T.MsTotal / double(T.Dibujados) : 0.0, T.MsMaximo,
		       (long long)T.Pasos, (long long)T.Perdidos, RatonX, RatonY, Rueda);
	}
}
