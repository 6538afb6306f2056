// The pause menu drawn on a recording canvas at 1280 x 720, with a game in course: the main page
// (its card and thumbnail frame) with three saved games listed, the open page over fifty saved
// games (the third page, one selected, with the detail panel), the controls page on its second
// page, and the world-preparation overlay frame; and reading a controls file that sets every slot
// of every rebindable action. Targets: a menu frame under 0.5 ms, the controls file read under 1 ms.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partidas_guardadas.h"
#include "Manos/tabla_de_controles.h"
#include "MulvoHudPrimeraEscena.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "Slate/Aplicacion.h"
#include "Vida/curso.h"
#include "arranque.h"

#include "comun/hud_de_banco.h"

#include <benchmark/benchmark.h>

namespace
{
	struct FEscena : FHudDeBanco
	{
		FEscena()
		{
			PC->CursoActual = &Curso;
			PC->AbrirMenu();
			PC->Partidas.resize(3);
			PC->CapturaPendiente = false;
			Hud->DibujarFotograma(Lienzo);
		}
	};

	FEscena& Escena()
	{
		static FEscena E;
		return E;
	}

	void BM_PaginaPrincipalDelMenu(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		for (auto _ : Estado)
		{
			E.Hud->DibujarFotograma(E.Lienzo);
			benchmark::DoNotOptimize(E.Lienzo->Llamadas().Num());
		}
		Estado.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		Estado.counters["cajas"] = double(E.Hud->CajasDeClic().Num());
	}
	BENCHMARK(BM_PaginaPrincipalDelMenu)->Unit(benchmark::kMicrosecond);

	// A page of the menu drawn frame after frame; the scene keeps its state between cases.
	void DibujarPagina(benchmark::State& Estado, EMulvoMenuNivel Nivel)
	{
		FEscena& E = Escena();
		E.PC->NivelDelMenu = Nivel;
		E.Hud->DibujarFotograma(E.Lienzo); // thumbnails looked up once
		for (auto _ : Estado)
		{
			E.Hud->DibujarFotograma(E.Lienzo);
			benchmark::DoNotOptimize(E.Lienzo->Llamadas().Num());
		}
		Estado.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		Estado.counters["cajas"] = double(E.Hud->CajasDeClic().Num());
		E.PC->NivelDelMenu = EMulvoMenuNivel::Principal;
	}

	void BM_PaginaDePartidasDeCincuenta(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		const std::vector<mulvo::escena::EntradaDePartida> Antes = E.PC->Partidas;
		E.PC->Partidas.clear();
		for (int32 I = 0; I < 50; ++I)
		{
			mulvo::escena::EntradaDePartida P;
			P.Fichero = "partida-" + std::to_string(I);
			P.NombreMostrado = "Partida " + std::to_string(I);
			P.Valida = true;
			P.Guardada = 850000000 + I * 3600;
			P.Dia = I;
			P.Hora = 10.5;
			P.Dinero = 125000 + I;
			E.PC->Partidas.push_back(P);
		}
		E.PC->PartidaElegida = 12;
		E.PC->PaginaDePartidas = 2;
		DibujarPagina(Estado, EMulvoMenuNivel::Abrir);
		E.PC->Partidas = Antes;
		E.PC->PartidaElegida = -1;
		E.PC->PaginaDePartidas = 0;
	}
	BENCHMARK(BM_PaginaDePartidasDeCincuenta)->Unit(benchmark::kMicrosecond);

	void BM_PaginaDeControles(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		E.PC->FilaDeControles = 10;
		DibujarPagina(Estado, EMulvoMenuNivel::Controles);
		E.PC->FilaDeControles = 0;
	}
	BENCHMARK(BM_PaginaDeControles)->Unit(benchmark::kMicrosecond);

	// The overlay of a game starting: the first frame after the menu closes, drawn again and again.
	void BM_PreparacionDelMundo(benchmark::State& Estado)
	{
		FEscena& E = Escena();
		E.PC->MenuAbierto = false;
		E.Hud->DibujarFotograma(E.Lienzo);
		for (auto _ : Estado)
		{
			E.Hud->DibujarFotograma(E.Lienzo);
			benchmark::DoNotOptimize(E.Lienzo->Llamadas().Num());
		}
		Estado.counters["llamadas"] = double(E.Lienzo->Llamadas().Num());
		Estado.counters["activa"] = E.Hud->PreparacionActiva() ? 1 : 0;
		E.PC->MenuAbierto = true;
	}
	BENCHMARK(BM_PreparacionDelMundo)->Unit(benchmark::kMicrosecond);

	// Every slot of every rebindable row written out (its key, "-" where it has none), the option lines
	// and seen hints first, and two clashing keys at the end for the repair to undo.
	std::string FicheroCompleto()
	{
		using namespace mulvo::escena;
		const TablaDeControles T;
		std::string S = "\xEF\xBB\xBFmulvo.controles.v1\nzona_muerta=0.20\nsensibilidad_mando=1.30\ninvertir_y_mando=1\niconos=2\ncabeceo=0\n"
		                "camara_lenta_rueda=1\nvibracion=0\nayuda_mira=1\npistas=1\npistas_vistas=usar,carta,soltar\n";
		for (std::string_view Id : acciones_reasignables(T))
		{
			const ControlDeAccion* F = T.BuscarAccion(Id);
			for (size_t R = 0; R < 3; ++R)
				S += "tecla." + std::string(Id) + "." + char('0' + R) + "=" + (F->Teclas[R].empty() ? std::string("-") : F->Teclas[R]) + "\n";
		}
		S += "alternar.correr=11\nalternar.agacharse=00\ntecla.guia.0=E\ntecla.orientar.0=E\n";
		return S;
	}

	void BM_LeerFicheroDeControles(benchmark::State& Estado)
	{
		const std::string Texto = FicheroCompleto();
		for (auto _ : Estado)
		{
			mulvo::escena::TablaDeControles T = mulvo::escena::leer_texto_de_controles(Texto);
			benchmark::DoNotOptimize(T.Acciones.data());
		}
		Estado.counters["bytes"] = double(Texto.size());
	}
	BENCHMARK(BM_LeerFicheroDeControles)->Unit(benchmark::kMicrosecond);
}
