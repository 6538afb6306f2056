// The top corners of the world overlay: the objective column at the left (objective box,
// day list, village orders) and the clock, date, money and stock column at the right.
#include "MulvoHudPrimeraEscena.h"

#include "Calendario/texto_de_dinero.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Calendario/reloj.h"
#include "Hogar/MulvoPlayerController.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

void AMulvoHudPrimeraEscena::MarcarPaneles(AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo)
{
	// Panel 3, the stock column: the five counts, the phone and what the hands hold.
	uint64 H = 0;
	for (int32 N : PC.Existencias) H = mezcla_fnv1a(H, uint64(int64(N)));
	H = mezcla_fnv1a(H, PC.bLlevaMovil ? 1 : 0);
	const CosaYCantidad Mano = PC.Vida.CosaEnLaMano();
	H = mezcla_fnv1a(H, uint64(int64(Mano.Cosa) * 100000 + Mano.Cantidad));
	PC.MarcarContenidoDePanel(3, H);
	// Panel 0, the day list: the day and the objectives done.
	PC.MarcarContenidoDePanel(0, mezcla_fnv1a(mezcla_fnv1a(0, uint64(int64(Modo.Dia))), 0));
	// Panel 2, the village orders: none yet.
	PC.MarcarContenidoDePanel(2, mezcla_fnv1a(0, 0));
}

void AMulvoHudPrimeraEscena::DibujarColumnaDeObjetivos(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo)
{
	(void)W, (void)H;
	const FString Linea = PC.TextoDeObjetivosDelDia();
	float F = 28;
	if (!Linea.IsEmpty())
	{
		BarraDeNivel(Canvas, 32, 34, 26, 3, 0.f, 0.8f, 1.f);
		TextoConSombra(66, 25, "OBJETIVO", ColorAmbar, 0.78f);
		TextoConSombra(32, 46, Linea, ColorCrema, 1.3f);
		// The guide's current step gives direction and distance; the map's marked destination lands with the map.
		RumboDelObjetivo R;
		if (!PC.HayObjetivosDelDia() && PC.ObjetivoActual())
		{
			R.bHayObjetivo = true;
			R.MetrosAlObjetivo = PC.DistanciaAlObjetivo;
			R.Grados = PC.GetControlRotation().Yaw + PC.RumboAlObjetivo;
		}
		const FString Segunda(segunda_linea_del_objetivo(R));
		if (!Segunda.IsEmpty()) TextoConSombra(32, 78, Segunda, ColorSecundario, 0.92f);
		F = Segunda.IsEmpty() ? 92.f : 116.f;
	}
	if (!PC.Curso() || PC.bBienvenida) return;

	// The day list: today's guide steps, or the course's objectives (their lists land with the course).
	const std::vector<FilaDelDia> Filas;
	const float O0 = PC.FundidoDePanel(0, false);
	if (O0 > 0.01f)
	{
		const float Antes = OpacidadDelHud;
		OpacidadDelHud *= std::clamp(O0, 0.f, 1.f);
		const float B = float(Filas.size()) * 21 + 44;
		DibujarFondoDePanel(24, F, 290, B, ColorAmbar);
		const int32 Hechas = int32(std::count_if(Filas.begin(), Filas.end(), [](const FilaDelDia& R) { return R.bHecha; }));
		TextoConSombra(46, F + 12, FString::Printf("HOY  \xC2\xB7  DIA %d  \xC2\xB7  %d/%d", Modo.Dia + 1, Hechas, int32(Filas.size())), ColorAmbar, 0.7f);
		bool bPrimera = true;
		for (size_t I = 0; I < Filas.size(); ++I)
		{
			const float Y = F + 34 + 21 * float(I);
			FLinearColor Bala(0.4f, 0.42f, 0.46f, 0.9f), Texto = ColorSecundario;
			if (Filas[I].bHecha) Bala = ColorHecho;
			else if (bPrimera)
			{
				Bala = ColorAmbar, Texto = ColorCrema;
				bPrimera = false;
			}
			CajaRedondeada(Canvas, 46, Y + 6, 7, 7, 3.5f, Bala);
			TextoConSombra(62, Y, FString(Filas[I].Etiqueta), Texto, 0.86f);
		}
		OpacidadDelHud = Antes;
	}
	// The village orders show only when there are order lines; none come yet.
}

void AMulvoHudPrimeraEscena::DibujarReloj(float W, float H, AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& Modo)
{
	(void)H;
	UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
	const float R = W - 32;
	const FString Hora(texto_del_reloj(Modo.HoraDelDia));
	const FLinearColor Color = Modo.AjustesDelCielo.Noche ? FLinearColor(0.82f, 0.86f, 1.f, 1.f) : ColorCrema;
	const float Ancho = AnchoDeTextoConFuente(Canvas, Fuente, Hora, 2.1f);
	TextoConSombraFuerte(Fuente, R - Ancho, 22, Hora, Color, 2.1f);
	float Y = AltoDeLinea(Canvas, Fuente, 2.1f) + 24;
	if (!PC.Curso()) return;

	const mulvo::escena::FechaCivil F = PC.FechaDeJuego();
	const FString Fecha = FString::Printf("%d %s %d", F.Dia, abreviatura_del_mes(F.Mes), F.Anio);
	TextoConSombra(R - AnchoDeTexto(Canvas, Fecha, 0.85f), Y, Fecha, ColorSecundario, 0.85f);
	BarraDeNivel(Canvas, R - 64, Y + 26, 64, 3, 0.f, 1.f, 0.9f);
	// The year of the money is the one rule for the year of a game day.
	const FString Dinero(mulvo::escena::texto_de_dinero(mulvo::escena::ano_de_la_partida(Modo.Dia), PC.Dinero));
	TextoConSombraFuerte(Fuente, R - AnchoDeTextoConFuente(Canvas, Fuente, Dinero, 1.4f), Y + 38, Dinero, ColorAmbar, 1.4f);
	Y = Y + 38 + AltoDeLinea(Canvas, Fuente, 1.4f) + 14;

	const float Fundido = PC.FundidoDePanel(3, false);
	if (Fundido <= 0.01f) return;
	const float Antes = OpacidadDelHud;
	OpacidadDelHud *= std::clamp(Fundido, 0.f, 1.f);
	DibujarFondoDePanel(R - 300, Y, 300, 168, ColorAmbar);
	struct Contador { const char* Etiqueta; FLinearColor Muestra; };
	static const Contador Contadores[5] = {{"lena", {0.62f, 0.42f, 0.22f, 1}}, {"piedra", {0.7f, 0.7f, 0.66f, 1}}, {"agua", {0.35f, 0.6f, 0.95f, 1}},
	                                       {"comida", {0.5f, 0.75f, 0.35f, 1}}, {"tierra", {0.55f, 0.4f, 0.28f, 1}}};
	// Wood, stone, water, food, earth: the counts are kept in that order.
	for (int32 I = 0; I < 5; ++I)
	{
		const float X = R - 276 + 52 * I;
		CajaRedondeada(Canvas, X, Y + 16, 10, 10, 5, Contadores[I].Muestra);
		TextoConSombra(X + 15, Y + 12, FString::FromInt(PC.Existencias[I]), ColorCrema, 0.88f);
		TextoConSombra(X, Y + 32, Contadores[I].Etiqueta, ColorSecundario, 0.62f);
	}
	static const char* const PalabraDeCosa[6] = {"", "lena", "agua", "piedra", "comida", "tierra"};
	if (const CosaYCantidad Mano = PC.Vida.CosaEnLaMano(); Mano.Cosa != 0)
		TextoConSombra(R - 276, Y + 60, FString::Printf("En la mano: %d %s", Mano.Cantidad, PalabraDeCosa[Mano.Cosa]), ColorAmbar, 0.82f);
	else TextoConSombra(R - 276, Y + 60, "Manos libres", ColorSecundario, 0.82f);
	TextoConSombra(R - 276, Y + 82, PC.TextoDeHerramientas(), ColorSecundario, 0.74f);
	TextoConSombra(R - 276, Y + 102, PC.TextoDeDondePisas(), ColorSecundario, 0.74f);
	TextoConSombra(R - 276, Y + 122, PC.TextoDelTiempoDeHoy(), ColorSecundario, 0.74f);
	TextoConSombra(R - 276, Y + 142, PC.bLlevaMovil ? "Llevas el movil" : "Sin movil", ColorSecundario, 0.74f);
	// The company block under the stock: its headline and figures, or the pocket money before founding.
	const TArray<FString> Empresa = PC.ResumenDeEmpresa();
	const float YE = Y + 180, AltoDeEmpresa = 30 + 19 * float(Empresa.Num());
	DibujarFondoDePanel(R - 300, YE, 300, AltoDeEmpresa, ColorAmbar);
	TextoConSombra(R - 276, YE + 10, "TU EMPRESA", ColorAmbar, 0.7f);
	for (int32 I = 0; I < Empresa.Num(); ++I)
		TextoConSombra(R - 276, YE + 28 + 19 * float(I), Empresa[I], I == 0 ? ColorCrema : ColorSecundario, I == 0 ? 0.86f : 0.74f);
	OpacidadDelHud = Antes;
}
