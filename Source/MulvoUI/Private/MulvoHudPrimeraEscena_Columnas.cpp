// The top corners of the world overlay: the objective column at the left (objective box,
// day list, village orders) and the clock, date, money and stock column at the right.
#include "MulvoHudPrimeraEscena.h"

#include "Calendario/texto_de_dinero.h"
#include "Core/Crc.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Calendario/reloj.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/objetivos_del_dia.h"
#include "Vida/curso.h"
#include "kit_del_hud.h"

#include <algorithm>

using namespace mulvo::ui;

namespace
{
	// The day list's rows: with the guide active, today's objectives and their counts; otherwise the
	// course's objectives against the life record's done mask.
	std::vector<FilaDelDia> FilasDelDia(const AMulvoPlayerController& PC)
	{
		std::vector<PasoDelDia> Pasos;
		std::vector<ObjetivoDelCurso> Objetivos;
		const bool bGuia = PC.GuiaActiva();
		if (bGuia)
			for (const mulvo::escena::ObjetivoDelDia& O : PC.ObjetivosDelDia()) Pasos.push_back({O.Titulo, O.Meta, PC.ObjetivoDelDiaHecho(O.Tipo)});
		else if (const mulvo::escena::Curso* C = PC.Curso())
			for (const mulvo::escena::PasoDeGuia& P : C->Guia) Objetivos.push_back({std::string(P.Titulo), int32(P.Id)});
		return filas_del_dia(bGuia, Pasos, Objetivos, PC.Vida.Hechos);
	}
}

void AMulvoHudPrimeraEscena::MarcarPaneles(AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo)
{
	// Panel 3, the stock column: the five counts, the phone and what the hands hold.
	uint64 H = 0;
	for (int32 N : PC.Existencias) H = mezcla_fnv1a(H, uint64(int64(N)));
	H = mezcla_fnv1a(H, PC.bLlevaMovil ? 1 : 0);
	const CosaYCantidad Mano = PC.CargaEnLaMano();
	H = mezcla_fnv1a(H, uint64(int64(Mano.Cosa) * 100000 + Mano.Cantidad));
	PC.MarcarPanelVisto(3, H);
	// Panel 0, the day list: the day, the course objectives done and each of today's counts.
	H = mezcla_fnv1a(mezcla_fnv1a(0, uint64(int64(Modo.Dia))), uint64(int64(PC.ObjetivosCumplidos())));
	if (PC.GuiaActiva())
		for (const mulvo::escena::ObjetivoDelDia& O : PC.ObjetivosDelDia()) H = mezcla_fnv1a(H, uint64(int64(PC.ObjetivoDelDiaHecho(O.Tipo))));
	PC.MarcarPanelVisto(0, H);
	// Panel 2, the village orders: how many and what each line says, whatever its case.
	const TArray<FString> Encargos = PC.LineasDeEncargos();
	H = mezcla_fnv1a(0, uint64(Encargos.Num()));
	for (const FString& L : Encargos) H = mezcla_fnv1a(H, FCrc::Strihash_DEPRECATED(*L));
	PC.MarcarPanelVisto(2, H);
}

namespace
{
	// The objective box's second line: the guide's current step gives direction and distance; else
	// the map's marked destination.
	FString SegundaLineaDelObjetivo(AMulvoPlayerController& PC)
	{
		RumboDelObjetivo R;
		if (!PC.HayObjetivosDelDia() && PC.ObjetivoActual())
		{
			R.bHayObjetivo = true;
			R.MetrosAlObjetivo = PC.DistanciaAlObjetivo;
			R.Grados = PC.GetControlRotation().Yaw + PC.RumboAlObjetivo;
		}
		else if (!PC.PuntosDeRuta.empty())
		{
			R.bHayDestino = true;
			R.MetrosAlDestino = PC.DistanciaAlDestino();
			R.PuntosDeRuta = int32(std::min<size_t>(PC.RestoDeRuta.size(), 1000000));
			R.KmDeRuta = PC.DistanciaRestante;
			R.bConduciendo = PC.Conduciendo;
		}
		return FString(segunda_linea_del_objetivo(R));
	}

	// The column's top below the objective box: 28 without an objective line.
	float ArribaDeLaColumna(const FString& Linea, const FString& Segunda) { return Linea.IsEmpty() ? 28.f : Segunda.IsEmpty() ? 92.f : 116.f; }
}

void AMulvoHudPrimeraEscena::DisponerPaneles(float W, float H, AMulvoPlayerController& PC)
{
	PiezasDelHud P;
	P.W = W, P.H = H;
	const FString Linea = PC.TextoDeObjetivosDelDia();
	P.F = ArribaDeLaColumna(Linea, Linea.IsEmpty() ? FString() : SegundaLineaDelObjetivo(PC));
	if (PC.Curso() && !PC.bBienvenida)
	{
		const float O0 = std::clamp(PC.FundidoDePanel(0, false), 0.f, 1.f);
		const float B = O0 > 0.01f ? float(FilasDelDia(PC).size()) * 21 + 44 : 0.f;
		if (B > 0) P.Dia = {24, P.F, 290, B};
		const int32 Encargos = PC.LineasDeEncargos().Num();
		if (Encargos >= 1 && PC.FundidoDePanel(2, false) > 0.01f)
		{
			const BloqueDeEncargos Bloque = bloque_de_encargos(P.F, B, O0, Encargos, PC.TextoDeDondeConseguir().Num());
			P.ArribaDeEncargos = Bloque.Arriba;
			P.AltoDeEncargos = Bloque.Alto;
			// A line longer than the panel widens it rather than running out of it.
			for (const FString& L : PC.LineasDeEncargos())
				P.AnchoDeEncargos = std::max(P.AnchoDeEncargos, 22 + AnchoDeTexto(Canvas, FString(linea_de_encargo(L.Utf8()).Texto), 0.8f) + 22);
			for (const FString& L : PC.TextoDeDondeConseguir()) P.AnchoDeEncargos = std::max(P.AnchoDeEncargos, 22 + AnchoDeTexto(Canvas, L, 0.74f) + 22);
		}
	}
	if (PC.Ajustes.Minimapa) P.RadioDelMinimapa = std::max(std::min(H * 0.125f, 150.f), 88.f);
	// What keeps its place: the right column, the action prompt under the crosshair, the belt (on foot).
	const PerfilDeContexto Perfil = perfil_de_contexto(PC.SituacionDelHud);
	P.Fijas = {{W - 32 - 300, 0, 332, AbajoDeLaColumnaDerecha}, {W * 0.5f - 220, H * 0.5f + 40, 440, 90}};
	if (Perfil.CapasAPie && !PC.Conduciendo) P.Fijas.push_back({W * 0.5f - 250, H - 92, 500, 40});
	P.PanelesEnMedio = PanelesDelUltimoFotograma;
	// At the wheel: the gauges beside the minimap, and the dashboard's lines over them.
	if (Perfil.PanelDeCoche && PC.LeerSalpicadero().Conduciendo)
	{
		const float E = BordeDeIndicadores(H), A = H - 44.f;
		P.Indicadores = {E, A - 112.f, 230.f, 112.f};
		const CajaDelHud M = MedidaDelSalpicadero(W, PC);
		if (!M.Vacia()) P.Salpicadero = {E, A - 120.f - M.Alto, M.Ancho, M.Alto};
	}
	const float C = PC.EscalaDeAvisos();
	P.AnchoMaximoDeAvisos = std::min(W * 0.34f, C * 400.f);
	if (!PC.bCartaDeMensaje && !PC.Avisos.Visibles(PC.TiempoDelMundo()).empty())
		P.Avisos = [this, &PC](float AnchoMaximo) {
			float Alto = 0, Ancho = 0;
			const std::vector<FTarjetaDeAviso> Tarjetas = MedirAvisos(PC, AnchoMaximo);
			for (const FTarjetaDeAviso& T : Tarjetas) Alto += T.Alto + 8, Ancho = std::max(Ancho, T.Ancho);
			return std::pair{std::max(Alto - 8, 0.f), Ancho};
		};
	Disposicion = disposicion_del_hud(P);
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
		const FString Segunda = SegundaLineaDelObjetivo(PC);
		if (!Segunda.IsEmpty()) TextoConSombra(32, 78, Segunda, ColorSecundario, 0.92f);
		F = ArribaDeLaColumna(Linea, Segunda);
	}
	if (!PC.Curso() || PC.bBienvenida) return;

	// The day list: today's guide steps, or the course's objectives.
	const std::vector<FilaDelDia> Filas = FilasDelDia(PC);
	const float O0 = std::clamp(PC.FundidoDePanel(0, false), 0.f, 1.f);
	if (O0 > 0.01f)
	{
		const float Antes = OpacidadDelHud;
		OpacidadDelHud *= O0;
		const float B = float(Filas.size()) * 21 + 44;
		DibujarFondoDePanel(24, F, 290, B, ColorAmbar);
		TextoConSombra(46, F + 12, FString(titulo_del_dia(Modo.Dia, Filas)), ColorAmbar, 0.7f);
		const int32 Abierta = primera_fila_abierta(Filas);
		for (size_t I = 0; I < Filas.size(); ++I)
		{
			const float Y = F + 34 + 21 * float(I);
			FLinearColor Bala(0.4f, 0.42f, 0.46f, 0.9f), Texto = ColorSecundario;
			if (Filas[I].bHecha) Bala = ColorHecho;
			else if (int32(I) == Abierta) Bala = ColorAmbar, Texto = ColorCrema;
			CajaRedondeada(Canvas, 46, Y + 6, 7, 7, 3.5f, Bala);
			TextoConSombra(62, Y, FString(Filas[I].Etiqueta), Texto, 0.86f);
		}
		OpacidadDelHud = Antes;
	}

	// The village orders, under the list (they move up as the list fades), or beside it where the
	// minimap leaves them no room below.
	const TArray<FString> Encargos = PC.LineasDeEncargos();
	if (Encargos.Num() < 1 || Disposicion.Encargos.Vacia()) return;
	const float O2 = std::clamp(PC.FundidoDePanel(2, false), 0.f, 1.f);
	if (O2 <= 0.01f) return;
	const TArray<FString> Donde = PC.TextoDeDondeConseguir();
	const float X0 = Disposicion.Encargos.X, Dx = X0 - 24;
	const float Antes = OpacidadDelHud;
	OpacidadDelHud *= O2;
	float Y = Disposicion.Encargos.Y;
	DibujarFondoDePanel(X0, Y, Disposicion.Encargos.Ancho, Disposicion.Encargos.Alto, ColorAlerta);
	TextoConSombra(46 + Dx, Y + 12, "ENCARGOS DEL PUEBLO", ColorAmbar, 0.7f);
	Y += 34;
	for (const FString& L : Encargos)
	{
		const LineaDeEncargo E = linea_de_encargo(L.Utf8());
		TextoConSombra(46 + Dx, Y, FString(E.Texto), E.bHecha ? ColorHecho : ColorTexto, 0.8f);
		Y += 20;
	}
	if (Donde.Num() >= 1)
	{
		TextoConSombra(46 + Dx, Y + 8, "DONDE SE CONSIGUE", ColorSecundario, 0.66f);
		Y += 30;
		for (const FString& L : Donde)
		{
			TextoConSombra(46 + Dx, Y, L, ColorSecundario, 0.74f);
			Y += 18;
		}
	}
	OpacidadDelHud = Antes;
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
	if (const CosaYCantidad Mano = PC.CargaEnLaMano(); Mano.Cosa != 0)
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
	AbajoDeLaColumnaDerecha = YE + AltoDeEmpresa;
	for (int32 I = 0; I < Empresa.Num(); ++I)
		TextoConSombra(R - 276, YE + 28 + 19 * float(I), Empresa[I], I == 0 ? ColorCrema : ColorSecundario, I == 0 ? 0.86f : 0.74f);
	OpacidadDelHud = Antes;
}
