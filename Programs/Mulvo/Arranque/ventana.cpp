/*
 * Opens the game's window, hands its input to the world, decides how many fixed steps a drawn
 * frame runs and words the log lines about how the run went. AbrirVentanaDeJuego comes first and
 * clears the mouse totals, which EntregarEventoDeEntrada then adds to and InformarDeLaVentana
 * prints at the end. PasosDelFotograma keeps its state in the caller's variables. Times and gaps
 * are gathered by the Anotar methods of FTiemposDeVentana and FEtapasDeVentana; the methods here
 * only read them.
 */
#include "ventana.h"

#include "Core/Utf8.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/InyeccionDeEntrada.h"
#include "Platform/Ventana.h"
#include "Slate/Aplicacion.h"
#include "Slate/Eventos.h"
#include "Render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace mulvo::arranque
{
	namespace
	{
		// Raw totals since the window was opened, in the units of the events and not scaled by
		// PixelesAUnidades; they serve the closing line alone.
		double RatonX = 0, RatonY = 0, Rueda = 0;
		// Pixels of mouse motion to the engine's mouse axis units (its default axis sensitivity):
		// the units --teclas and the walker's look speed are in.
		constexpr double PixelesAUnidades = 0.07;
		// Indexed by EEtapa, so the order must be the same as there; NombresDeCpu follows the four
		// columns of Cpu.
		const char* const Nombres[FEtapasDeVentana::NumEtapas] = {"espera", "pasos", "reunir", "huella", "quieto", "mapa", "copia", "imagen", "lienzo", "resto"};
		const char* const NombresDeCpu[4] = {"pasos", "empezar", "copia", "acabar"};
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
		int32 AnchoE = 0, AltoE = 0;
		V->TamanoDelEscritorio(AnchoE, AltoE);
		UE_LOG(LogMulvo, Display, "[MulvoVentana] abierta, %d x %d%s", V->Ancho(), V->Alto(), *PorQueOtroTamano(V->Modo(), V->Ancho(), V->Alto(), Ancho, Alto, AnchoE, AltoE));
		return V;
	}

	void EntregarEventoDeEntrada(UWorld& Mundo, const FEventoDeEntrada& Evento)
	{
		using ETipo = FEventoDeEntrada::ETipo;
		// Builds the same kind of event as an entry of --teclas. The position goes with every
		// event, but bEnPunto is set just for the press of a mouse button, so a release or an axis
		// is not marked as a click.
		auto Inyectar = [&Mundo, &Evento](FName Tecla, EEventoDeTecla Que, const FVector& Valor = FVector()) {
			FEventoDeTecla E;
			E.Tecla = FKey(Tecla);
			E.Evento = Que;
			E.Valor = Valor;
			// A mouse button is pressed where the cursor is: a click on the interface first.
			E.bEnPunto = Que == EEventoDeTecla::Pulsar && E.Tecla.IsMouseButton();
			E.Punto = Evento.Posicion;
			mulvo::entrada::InyectarEntrada(&Mundo, E);
		};
		switch (Evento.Tipo)
		{
		case ETipo::Pulsada:
			UE_LOG(LogMulvo, Display, "[MulvoVentana] %s pulsada", Evento.Tecla.c_str());
			Inyectar(Evento.Tecla, EEventoDeTecla::Pulsar);
			break;
		case ETipo::Soltada:
			UE_LOG(LogMulvo, Display, "[MulvoVentana] %s soltada", Evento.Tecla.c_str());
			Inyectar(Evento.Tecla, EEventoDeTecla::Soltar);
			break;
		case ETipo::Repetida:
			// A held key is still held for the game; the interface repeats it (erasing, history).
			if (FSlateApplication::IsInitialized()) FSlateApplication::Get().ProcessKeyDownEvent(FKeyEvent(FKey(Evento.Tecla), true));
			break;
		case ETipo::Eje:
			// The walker looks with the mouse's 2D axis; each motion also counts on its own axis.
			if (Evento.Tecla == FName("MouseX") || Evento.Tecla == FName("MouseY")) mulvo::entrada::MoverCursor(&Mundo, Evento.Posicion);
			// Ten pixels become 0.7 units, sent twice: as the X of MouseX and as the X of Mouse2D.
			if (Evento.Tecla == FName("MouseX"))
			{
				RatonX += Evento.Valor;
				const double U = Evento.Valor * PixelesAUnidades;
				Inyectar(Evento.Tecla, EEventoDeTecla::Eje, FVector(U, 0, 0));
				Inyectar(FName("Mouse2D"), EEventoDeTecla::Eje, FVector(U, 0, 0));
			}
			else if (Evento.Tecla == FName("MouseY"))
			{
				// A one-axis value travels in X whatever the axis is called, so MouseY puts U
				// there, while Mouse2D takes it in Y.
				RatonY += Evento.Valor;
				const double U = Evento.Valor * PixelesAUnidades;
				Inyectar(Evento.Tecla, EEventoDeTecla::Eje, FVector(U, 0, 0));
				Inyectar(FName("Mouse2D"), EEventoDeTecla::Eje, FVector(0, U, 0));
			}
			else
			{
				// Any other axis lands here, is counted as wheel and goes on unscaled.
				Rueda += Evento.Valor;
				Inyectar(Evento.Tecla, EEventoDeTecla::Eje, FVector(Evento.Valor, 0, 0));
			}
			break;
		case ETipo::Texto:
			if (FSlateApplication::IsInitialized())
				for (uint32 C : CodigosDe(Evento.Texto)) FSlateApplication::Get().ProcessKeyCharEvent(FCharacterEvent(C));
			break;
		}
	}

	// Works in two cuts. The first drops the whole steps beyond Maximo for good: with 10.5 steps
	// held and a cap of 4, 6 are counted in Perdidos and 4.5 stay. The second, just with Ritmo,
	// lowers the steps run now and leaves the rest in Acumulado. Paso must be above zero, and
	// Acumulado and Ritmo must be the same variables from frame to frame.
	int32 PasosDelFotograma(double& Acumulado, double Delta, double Paso, int32 Maximo, int64& Perdidos, FRitmoDePasos* Ritmo)
	{
		// The small margin keeps a whole number of steps from rounding down to one less.
		auto Enteros = [Paso](double T) { return int64(std::floor(T / Paso + 1e-9)); };
		Delta = std::max(Delta, 0.0);
		Acumulado += Delta;
		const int64 Debidos = Enteros(Acumulado);
		const int32 Guardados = int32(std::min<int64>(Debidos, Maximo));
		Perdidos += Debidos - Guardados;
		// Enteros may round up by its margin and take a hair more than is held, so the result is
		// kept from falling below zero.
		Acumulado = std::max(Acumulado - double(Debidos - Guardados) * Paso, 0.0);
		int32 Pasos = Guardados;
		if (Ritmo)
		{
			// One more than the frames have owed of late: a slow frame among fast ones is caught up over the
			// next few, not all in the next one, which would be slow for it.
			Ritmo->Media += (std::min(Delta / Paso, double(Maximo)) - Ritmo->Media) * 0.1;
			// From a mean of 1, a frame of 4 steps moves it to 1.3; 1.3 + 0.5 rounds down to 1,
			// plus 1 makes 2 steps now and 2 carried. The lower bound of 1 keeps a step that is
			// due from being held back however low the mean is.
			Pasos = std::min(Pasos, std::clamp(int32(std::floor(Ritmo->Media + 0.5)) + 1, 1, Maximo));
		}
		Acumulado = std::max(Acumulado - double(Pasos) * Paso, 0.0);
		return Pasos;
	}

	double FTiemposDeVentana::MsMedioEntreDos() const
	{
		double Suma = 0;
		for (const double H : HuecosMs) Suma += H;
		return HuecosMs.empty() ? 0.0 : Suma / double(HuecosMs.size());
	}

	double FTiemposDeVentana::MsEntreDosEnElPercentil(double P) const
	{
		if (HuecosMs.empty()) return 0.0;
		// A copy, because nth_element reorders its range and HuecosMs must stay in time order for
		// Anotar to drop the oldest.
		std::vector<double> V(HuecosMs.begin(), HuecosMs.end());
		// The smallest gap that at least P of them do not exceed (nearest rank).
		const size_t K = size_t(std::clamp(std::ceil(std::clamp(P, 0.0, 1.0) * double(V.size())), 1.0, double(V.size()))) - 1;
		// With five gaps and P = 0.7, 3.5 goes up to 4, so K is 3: the fourth smallest. P = 0 is
		// lifted to the first one, which keeps the - 1 from wrapping round.
		std::nth_element(V.begin(), V.begin() + std::ptrdiff_t(K), V.end());
		return V[K];
	}

	// The mode is looked at first, since full screen and borderless explain any size; the
	// desktop's size counts for an ordinary window only, and what is left is put down to the
	// window system or the player.
	FString PorQueOtroTamano(int32 Modo, int32 Ancho, int32 Alto, int32 AnchoPedido, int32 AltoPedido, int32 AnchoDelEscritorio, int32 AltoDelEscritorio)
	{
		if (Ancho == AnchoPedido && Alto == AltoPedido) return FString();
		FString Por;
		if (Modo == 0) Por = "a pantalla completa";
		else if (Modo == 1) Por = "ventana sin bordes, del tamano del escritorio";
		else if (AnchoDelEscritorio > 0 && (AnchoPedido > AnchoDelEscritorio || AltoPedido > AltoDelEscritorio))
			Por = FString::Printf("no cabe en el escritorio de %d x %d", AnchoDelEscritorio, AltoDelEscritorio);
		else Por = "el sistema de ventanas o el jugador le cambio el tamano";
		return FString::Printf(" (se pidio %d x %d: %s)", AnchoPedido, AltoPedido, *Por);
	}

	double SegundosPorFotograma(float Limite) { return Limite > 0.f ? 1.0 / double(Limite) : 0.0; }

	void GuardarAlCerrarLaVentana(UWorld& Mundo)
	{
		FLog::FSalidaDeConsola Salida;
		UE_LOG(LogMulvo, Display, "[MulvoVentana] Cerrada desde su marco: se guarda la partida");
		// Without a controller of this class nothing is saved.
		if (AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(Mundo.GetFirstPlayerController())) PC->GuardarPartidaLocal();
	}

	void InformarDeLaVentana(const FVentana& Ventana, const FTiemposDeVentana& T, int32 AnchoPedido, int32 AltoPedido)
	{
		// With no frame drawn the divisor is 1, so the means stay finite.
		const double N = T.Dibujados ? double(T.Dibujados) : 1.0;
		int32 AnchoE = 0, AltoE = 0;
		Ventana.TamanoDelEscritorio(AnchoE, AltoE);
		const FString Tamano = PorQueOtroTamano(Ventana.Modo(), Ventana.Ancho(), Ventana.Alto(), AnchoPedido, AltoPedido, AnchoE, AltoE);
		UE_LOG(LogMulvo, Display,
		       "[MulvoVentana] %lld fotogramas dibujados a %d x %d%s, %.1f ms de media, %.1f ms el peor; %.1f por segundo, %.1f ms el peor "
		       "entre dos tras el primer segundo (%.1f de media, p99 %.1f); de media %.1f ms de pasos, %.1f de envio y %.1f de copia; %lld pasos, %lld perdidos; "
		       "raton %.0f %.0f, rueda %.0f",
		       (long long)T.Dibujados, Ventana.Ancho(), Ventana.Alto(), *Tamano, T.MsTotal / N, T.MsMaximo, T.PorSegundo(), T.MsEntreDosTrasElPrimerSegundo,
		       T.MsMedioEntreDos(), T.MsEntreDosEnElPercentil(0.99), T.MsPasos / N, T.MsEnvio / N, T.MsPresentar / N, (long long)T.Pasos,
		       (long long)T.Perdidos, RatonX, RatonY, Rueda);
		UE_LOG(LogMulvo, Display, "[MulvoVentana] Primera imagen a %.2f s de abrirse, la primera del mundo a %.2f s", T.SegundosHastaLaPrimera,
		       T.SegundosHastaElMundo);
	}

	FString FEtapasDeVentana::Linea() const
	{
		FString L = "[MulvoVentana] Etapas en ms (mediana / p90 / media):";
		// Median, 90th percentile and mean of one column of the frames' rows.
		auto Cifras = [](const auto& Filas, int32 Columna) {
			if (Filas.empty()) return FString("-");
			std::vector<double> V;
			double Suma = 0;
			for (const auto& F : Filas) V.push_back(F[size_t(Columna)]), Suma += F[size_t(Columna)];
			std::sort(V.begin(), V.end());
			// The value at the middle index, not the mean of two: of ten sorted values the median
			// is the sixth and the 90th percentile the tenth.
			return FString::Printf("%.1f / %.1f / %.1f", V[V.size() / 2], V[std::min(V.size() - 1, V.size() * 9 / 10)], Suma / double(V.size()));
		};
		for (int32 E = 0; E < NumEtapas; ++E) L += FString::Printf(" %s %s;", Nombres[E], *Cifras(Ms, E));
		L += " CPU del hilo:";
		for (int32 E = 0; E < 4; ++E) L += FString::Printf(" %s %s;", NombresDeCpu[E], *Cifras(Cpu, E));
		return L;
	}

	// Needs no sorting: AnotarHueco keeps Huecos longest first.
	FString FEtapasDeVentana::LineaDeHuecos() const
	{
		FString L = "[MulvoVentana] Peores huecos tras el primer segundo (ms):";
		if (Huecos.empty()) return L + " -";
		for (const FHueco& H : Huecos)
		{
			L += FString::Printf(" %.1f en el fotograma %lld a %.1f s, %d pasos [", H.Ms, (long long)H.Fotograma, H.Segundo, H.Pasos);
			for (int32 E = 0; E < NumEtapas; ++E) L += FString::Printf("%s%s %.1f", E ? ", " : "", Nombres[E], H.Etapas[size_t(E)]);
			L += "; CPU";
			for (int32 E = 0; E < 4; ++E) L += FString::Printf(" %s %.1f", NombresDeCpu[E], H.Cpu[size_t(E)]);
			L += "];";
		}
		return L;
	}

	// Bits add up: a gap with 4 steps, one mesh uploaded and a whole map gives 1 + 2 + 16 = 19.
	// Textures count by uploads or by bytes, whichever is there.
	uint32 FEtapasDeVentana::Causas(const FHueco& H)
	{
		const FSucesos& S = H.Sucesos;
		return (H.Pasos > 2 ? ConPasos : 0u) | (S.Subidas > 0 ? ConSubidas : 0u) | (S.Texturas > 0 || S.BytesDeTexturas > 0 ? ConTexturas : 0u) |
		       (S.Programas > 0 ? ConProgramas : 0u) | (S.MapasEnteros > 0 ? ConMapa : 0u);
	}

	// max_element gives the first of equal stages, so a gap with all stages at 0 yields Espera.
	int32 FEtapasDeVentana::EtapaMayor(const FHueco& H) { return int32(std::max_element(H.Etapas.begin(), H.Etapas.end()) - H.Etapas.begin()); }

	// The counts that open the first line come from NumLargos and NumHuecos, which go on counting,
	// while the tallies and the longest gaps come from Largos, which stops at MaximoDeLargos; past
	// that many the stages add up to less than the count.
	TArray<FString> FEtapasDeVentana::LineasDeLargos(int32 Lineas) const
	{
		static const char* const NombresDeCausas[NumCausas] = {"mas de dos pasos", "mallas subidas", "texturas", "programas", "mapa del sol entero"};
		TArray<FString> Salida;
		FString L = FString::Printf("[MulvoVentana] Huecos de mas de %.0f ms tras el primer segundo: %lld de %lld", MsLargo, (long long)NumLargos,
		                            (long long)NumHuecos);
		if (Largos.empty())
		{
			Salida.Add(L);
			return Salida;
		}
		std::array<int32, NumEtapas> PorEtapa{};
		std::array<int32, NumCausas> PorCausa{};
		int32 SinCausa = 0;
		for (const FHueco& H : Largos)
		{
			++PorEtapa[size_t(EtapaMayor(H))];
			const uint32 C = Causas(H);
			// A gap counts once under each cause it had, so these can add up to more than the
			// gaps.
			for (int32 I = 0; I < int32(NumCausas); ++I)
				if (C & (1u << I)) ++PorCausa[size_t(I)];
			SinCausa += C == 0;
		}
		L += "; por su etapa mayor:";
		for (int32 E = 0; E < NumEtapas; ++E)
			if (PorEtapa[size_t(E)]) L += FString::Printf(" %s %d", Nombres[E], PorEtapa[size_t(E)]);
		L += "; con";
		for (int32 I = 0; I < int32(NumCausas); ++I) L += FString::Printf(" %s %d,", NombresDeCausas[I], PorCausa[size_t(I)]);
		L += FString::Printf(" ninguno de ellos %d", SinCausa);
		Salida.Add(L);
		std::vector<const FHueco*> Orden;
		for (const FHueco& H : Largos) Orden.push_back(&H);
		std::stable_sort(Orden.begin(), Orden.end(), [](const FHueco* A, const FHueco* B) { return A->Ms > B->Ms; });
		// A negative Lineas would turn into a huge size_t, so it is raised to 0 first: the summary
		// line alone.
		for (size_t I = 0; I < Orden.size() && I < size_t(std::max(Lineas, 0)); ++I)
		{
			const FHueco& H = *Orden[I];
			const FSucesos& S = H.Sucesos;
			// Its three largest stages.
			std::array<int32, NumEtapas> Etapas{};
			for (int32 E = 0; E < NumEtapas; ++E) Etapas[size_t(E)] = E;
			std::stable_sort(Etapas.begin(), Etapas.end(), [&H](int32 A, int32 B) { return H.Etapas[size_t(A)] > H.Etapas[size_t(B)]; });
			FString U = FString::Printf("[MulvoVentana] Largo %.1f ms a %.1f s:", H.Ms, H.Segundo);
			for (int32 E = 0; E < 3; ++E) U += FString::Printf(" %s %.1f", Nombres[Etapas[size_t(E)]], H.Etapas[size_t(Etapas[size_t(E)])]);
			U += FString::Printf("; %d pasos, %d mallas subidas (%+d), %.1f MB a buferes, %d texturas %.1f MB en %.1f ms (%.1f ms en subidas), %d programas %.0f ms, "
			                     "%d mapas enteros; %lld triangulos, %d ocultos, %d enteras hasta tener sus lejanas",
			                     H.Pasos, S.Subidas, S.Mallas, double(S.BytesDeBuferes) / 1048576.0, S.Texturas, double(S.BytesDeTexturas) / 1048576.0,
			                     S.MsDeTexturas, S.MsDeSubidas, S.Programas, S.MsDeProgramas, S.MapasEnteros, (long long)H.Triangulos, H.Ocultos, H.LejanasEnCurso);
			Salida.Add(U);
		}
		return Salida;
	}
}
