#pragma once
// The runner's window: opening it for --ventana, what its input does, and how the frames went.
#include "CoreMinimal.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <vector>

class FVentana;
class UWorld;
struct FEventoDeEntrada;

namespace mulvo::arranque
{
	// The window of --ventana with its context handed to the renderer; null with the one-line
	// message (already printed) when there is no display to open it on.
	std::unique_ptr<FVentana> AbrirVentanaDeJuego(int32 Ancho, int32 Alto);

	// Where one input event of the window goes: into the game's input through the one door the
	// injected keys use, text to the interface. Presses and releases are also written to the log
	// ("[MulvoVentana] W pulsada"); mouse motion is summed for the end line.
	void EntregarEventoDeEntrada(UWorld& Mundo, const FEventoDeEntrada& Evento);

	// The fixed steps to run for a drawn frame after Delta seconds of real time. The time not yet
	// stepped is carried in Acumulado; what the cap of Maximo steps leaves over a whole step is
	// dropped (and counted in Perdidos), so a slow machine slows the game down instead of
	// spending ever longer catching up.
	// Given Ritmo (the window's), a frame runs at most one step more than the frames owed of late (their
	// running mean, which it keeps): the rest is carried to the next frames, within the cap.
	struct FRitmoDePasos
	{
		double Media = 1.0; // steps owed a frame of late
	};
	int32 PasosDelFotograma(double& Acumulado, double Delta, double Paso, int32 Maximo, int64& Perdidos, FRitmoDePasos* Ritmo = nullptr);

	// Frame times of the window run, for the line written when it ends.
	struct FTiemposDeVentana
	{
		int64 Dibujados = 0, Pasos = 0, Perdidos = 0; // frames shown, simulation steps, steps dropped by the cap
		double MsTotal = 0, MsMaximo = 0;             // drawing a frame: handing it over, and its copy and swap
		// Time between two frames shown (what the player sees): from the first to the last shown, and the
		// longest that ended more than a second after the first (start-up and first compilations before).
		double PrimeraS = -1, UltimaS = 0, MsEntreDosTrasElPrimerSegundo = 0;
		double MsPasos = 0, MsEnvio = 0, MsPresentar = 0; // summed over the frames: the steps, handing over, copy and swap
		// Seconds from the window's opening to the first picture it showed of any kind (the loading screen
		// shown while the renderer is prepared), and to its first of the world; -1 for none.
		double SegundosHastaLaPrimera = -1, SegundosHastaElMundo = -1;
		// The gaps that ended more than a second after the first frame shown (the last MaximoDeHuecos of them).
		static constexpr size_t MaximoDeHuecos = 36000;
		std::deque<double> HuecosMs;
		// A frame shown at Segundo (seconds from any fixed instant) after Ms of drawing, PresentarMs of them in the copy and swap.
		void Anotar(double Ms, double Segundo, double PresentarMs)
		{
			++Dibujados;
			MsTotal += Ms;
			MsMaximo = std::max(MsMaximo, Ms);
			MsPresentar += PresentarMs;
			if (PrimeraS < 0) PrimeraS = Segundo;
			else if (Segundo > PrimeraS + 1.0)
			{
				const double Hueco = (Segundo - UltimaS) * 1000.0;
				MsEntreDosTrasElPrimerSegundo = std::max(MsEntreDosTrasElPrimerSegundo, Hueco);
				HuecosMs.push_back(Hueco);
				if (HuecosMs.size() > MaximoDeHuecos) HuecosMs.pop_front();
			}
			UltimaS = Segundo;
		}
		double PorSegundo() const { return Dibujados > 1 && UltimaS > PrimeraS ? double(Dibujados - 1) / (UltimaS - PrimeraS) : 0.0; }
		// The mean, and the gap that P of them (0 to 1) do not exceed, of the gaps after the first second; 0 without any.
		double MsMedioEntreDos() const;
		double MsEntreDosEnElPercentil(double P) const;
	};
	// The closing lines of a window run; the first says why the window's size is not the one asked for
	// (Ancho x Alto) when it is not.
	void InformarDeLaVentana(const FVentana& Ventana, const FTiemposDeVentana& T, int32 AnchoPedido, int32 AltoPedido);
	// Why a window of Modo (its mode now) drawing Ancho x Alto is not the Pedido size asked for on a desktop of
	// that size; empty when it is.
	FString PorQueOtroTamano(int32 Modo, int32 Ancho, int32 Alto, int32 AnchoPedido, int32 AltoPedido, int32 AnchoDelEscritorio, int32 AltoDelEscritorio);

	// The shortest time between two frames shown at a frame-rate limit (frames a second, 0 for none).
	double SegundosPorFotograma(float Limite);

	// The window was closed by the window manager: the running game is written as the menu's quit writes it.
	void GuardarAlCerrarLaVentana(UWorld& Mundo);

	// Where each frame of the window went, stage by stage, on the drawing thread's clock and CPU, for a
	// line of medians, 90th percentiles and means when it ends (of the last Maximo frames).
	struct FEtapasDeVentana
	{
		enum EEtapa : int32 { Espera, Pasos, Reunir, Huella, Quieto, Mapa, Copia, Imagen, Lienzo, Resto, NumEtapas };
		static constexpr size_t Maximo = 36000;
		std::deque<std::array<double, NumEtapas>> Ms;
		std::deque<std::array<double, 4>> Cpu; // of the steps, the first half, the copy, the second half
		void Anotar(const std::array<double, NumEtapas>& DeMs, const std::array<double, 4>& DeCpu)
		{
			Ms.push_back(DeMs);
			Cpu.push_back(DeCpu);
			if (Ms.size() > Maximo) Ms.pop_front(), Cpu.pop_front();
		}
		FString Linea() const;

		// The longest gaps between two frames shown after the first second, longest first, each with the
		// stages that lay between the two: the shown frame's steps, start and copy, the frame before's
		// picture, canvas and rest.
		static constexpr size_t Peores = 5;
		// What the drawing thread did between the two frames shown: the renderer's counts since start taken
		// at each showing, less those at the showing before.
		struct FSucesos
		{
			int32 Subidas = 0;  // meshes uploaded
			int32 Mallas = 0;   // meshes held, more (or fewer) than before
			int32 Texturas = 0; // textures uploaded, whole or in part
			int64 BytesDeBuferes = 0, BytesDeTexturas = 0;
			int32 Programas = 0; // compiled on the drawing thread
			double MsDeProgramas = 0;
			int32 MapasEnteros = 0; // the sun's map or its still casters' map drawn whole
			double MsDeSubidas = 0; // of the drawing thread in the calls that handed those bytes over
			double MsDeTexturas = 0; // in the textures' uploads, with the making of their levels and the waits for it
			FSucesos operator-(const FSucesos& O) const
			{
				return {Subidas - O.Subidas, Mallas - O.Mallas, Texturas - O.Texturas, BytesDeBuferes - O.BytesDeBuferes, BytesDeTexturas - O.BytesDeTexturas,
				        Programas - O.Programas, MsDeProgramas - O.MsDeProgramas, MapasEnteros - O.MapasEnteros, MsDeSubidas - O.MsDeSubidas,
				        MsDeTexturas - O.MsDeTexturas};
			}
		};
		struct FHueco
		{
			double Ms = 0, Segundo = 0;
			int64 Fotograma = 0;
			int32 Pasos = 0;
			std::array<double, NumEtapas> Etapas{};
			std::array<double, 4> Cpu{};
			FSucesos Sucesos;
			int64 Triangulos = 0; // of the picture shown at its end
			int32 Ocultos = 0, LejanasEnCurso = 0; // of that picture: left out by occlusion; meshes drawn whole while their far versions are built
		};
		std::vector<FHueco> Huecos;
		void AnotarHueco(const FHueco& H)
		{
			AnotarLargo(H);
			auto Donde = std::find_if(Huecos.begin(), Huecos.end(), [&H](const FHueco& O) { return H.Ms > O.Ms; });
			if (Donde == Huecos.end() && Huecos.size() >= Peores) return;
			Huecos.insert(Donde, H);
			if (Huecos.size() > Peores) Huecos.pop_back();
		}
		FString LineaDeHuecos() const;

		// Every gap over MsLargo (the first MaximoDeLargos of them kept), for the lines that say what each
		// had in it and how many had each cause.
		static constexpr double MsLargo = 50.0;
		static constexpr size_t MaximoDeLargos = 2000;
		int64 NumHuecos = 0, NumLargos = 0;
		std::vector<FHueco> Largos;
		void AnotarLargo(const FHueco& H)
		{
			++NumHuecos;
			if (H.Ms <= MsLargo) return;
			++NumLargos;
			if (Largos.size() < MaximoDeLargos) Largos.push_back(H);
		}
		// What a long gap had in it, each a bit: more steps than two, meshes uploaded, textures, programs
		// compiled, the sun's map drawn whole (0: none of them).
		enum ECausa : uint32 { ConPasos = 1, ConSubidas = 2, ConTexturas = 4, ConProgramas = 8, ConMapa = 16, NumCausas = 5 };
		static uint32 Causas(const FHueco& H);
		static int32 EtapaMayor(const FHueco& H);
		// One line of the long gaps by their largest stage and by cause, and one line each for the longest Lineas.
		TArray<FString> LineasDeLargos(int32 Lineas = 12) const;
	};
}
