// The farm commands: looking at a plot, the hour of a labour's progress, the
// jump to a labour's day, the plot's crop, today's labour, the machinery of a
// year, the farming year of the municipality, and the machinery gallery.
#include "Campo/cadena_de_precios.h"
#include "Campo/cultivos_de_mercado.h"
#include "Campo/industria_agraria.h"
#include "Campo/maquinaria.h"
#include "Calendario/reloj.h"
#include "Calendario/texto_de_dinero.h"
#include "Console/ConsoleManager.h"
#include "Consola/MulvoComandos.h"
#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/lecturas_de_comandos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/galeria_agraria.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;
		using namespace mulvo::escena;

		// The plot is looked up by name and by the number in the second argument, 25 when that is
		// left out. A failed lookup gets one of three refusals: the word "labor" stands for a plot
		// chosen earlier, so its message tells how to choose one; no name and an unknown name have
		// their own wording.
		void MirarFinca(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			std::string Texto = HayArgumento(Args, 0) ? Args[0].Utf8() : std::string();
			// Underscores stand for spaces, so a name of several words fits in a single argument:
			// "trigo_duro" is looked up as "trigo duro".
			for (char& C : Texto)
				if (C == '_') C = ' ';
			if (M->MirarFinca(FString(Texto), ArgReal(Args, 1, 25.0))) ImprimirEnConsola("Mirando la finca");
			else if (Texto == "labor")
				RehusarComando("mulvo.MirarFinca", "no hay finca elegida a la vista (mulvo.IrALabor alzar 200 la elige)");
			else
				RehusarComando("mulvo.MirarFinca", Texto.empty() ? FString("no hay ninguna finca de labor cerca")
				                                                 : FString::Printf("no hay ninguna finca %s cerca", *Citado(FString(Texto))));
		}

		void HoraDeLabor(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M || !HayArgumento(Args, 0)) return;
			FString Informe;
			// The game mode writes the report whether it accepts or not, so the same text is
			// printed as the answer on success and as the reason on refusal.
			if (M->HoraDeLabor(ArgReal(Args, 0, 0.0), &Informe)) ImprimirEnConsola(Informe);
			else RehusarComando("mulvo.HoraDeLabor", Informe);
		}

		void IrALabor(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			// An empty result ends the command here with nothing printed, as the jump needs a
			// definite number of days.
			const std::optional<int32> Dias = DiasDeIrALabor(Args);
			if (!M || !Dias) return;
			FString Informe;
			if (M->IrALabor(Args[0], *Dias, &Informe)) ImprimirEnConsola(Informe);
			else RehusarComando("mulvo.IrALabor", Informe);
		}

		void Cultivo(const TArray<FString>&, UWorld* Mundo)
		{
			// An empty line means there is nothing to tell, and the command then stays silent.
			// Labor below has no such test and prints whatever line it gets.
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				if (const FString L = M->LineaDeCultivo(); !L.IsEmpty()) ImprimirEnConsola(L);
		}

		void Labor(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) ImprimirEnConsola(M->LineaDeLabor());
		}

		void Maquinaria(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const int32 Hoy = M->DiaDelCalendario();
			// Without an argument the year comes from the calendar day, with day 0 in 1996 and 365
			// days to a year. Days before 0 need rounding down, while integer division rounds
			// towards zero: day -1 gives (364 + 1) / 365 = 1, so 1995, and day -366 gives 730 /
			// 365 = 2, so 1994. A plain division would leave day -1 in 1996.
			const int32 Ano = ArgEntero(Args, 0, 1996 + (Hoy >= 0 ? Hoy / 365 : -((364 - Hoy) / 365)));
			// The loop walks the labours by their enum numbers, both ends included, so a labour is
			// listed only if its value lies between these two.
			for (int L = LaborAlzar; L <= LaborTratar; ++L)
			{
				const EquipoDeLabor E = maquinaria_de_catalogo(TipoDeLabor(L), -1, Ano, 0);
				const ModeloDeMaquina* Mq = maquina_de_tabla(E.Maquina);
				const ModeloDeApero* Ap = apero_de_tabla(E.Apero);
				// The table lookups may give null. Without a machine the line says "ninguna" and
				// leaves the implement out even if there is one; with a machine but no implement,
				// the machine's key stands alone.
				std::string Equipo(Mq ? Mq->Clave : "ninguna");
				if (Mq && Ap) Equipo += " + " + std::string(Ap->Clave);
				ImprimirEnConsola(FString::Printf(TEXT("Maquinaria %d: %s: %s"), Ano, std::string(nombre_de_labor(TipoDeLabor(L))).c_str(), Equipo.c_str()));
			}
		}

		// The report comes in two parts: the garden's crop needs nothing but the day, while the
		// industry figures and the techniques need the course of the game and are left out without
		// it.
		void Campo(const TArray<FString>&, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const CultivoDelHuerto H = cultivo_del_huerto_en(M->Dia);
			const CultivoDeMercado& Fila = cultivos_de_mercado()[size_t(H.Indice)];
			// The progress is a fraction and is printed as a whole percentage, so 0.42 reads "42
			// %".
			ImprimirEnConsola(FString::Printf(TEXT("Campo: huerto: %s, fase %d, %.0f %%"), std::string(Fila.Nombre).c_str(), int32(H.Fase.Fase),
			                                  H.Fase.Avance * 100.0));
			if (!M->CursoDeLaPartida) return;
			const IndustriaAgraria I = industria_agraria(*M->CursoDeLaPartida, M->RegistroDelCurso, M->Dia, M->HabitantesDelPueblo());
			// The year's figures with their units: water in m3 and labour in day's wages a year, money in the day's currency.
			const int32 Ano = ano_de_la_partida(M->Dia);
			// Amounts are rounded to whole units, halves away from zero, before they are written
			// in the money of the game's year: 12.5 is passed on as 13.
			const auto Dinero = [Ano](double V) { return texto_de_dinero(Ano, int64(std::llround(V))); };
			// A decimal comma, so the figure does not read as thousands beside the dotted ones.
			const auto Decimal = [](double V) {
				// Three decimals are kept, so 0.125 reads "0,125".
				std::string T = FString::Printf("%.3f", V).Utf8();
				std::replace(T.begin(), T.end(), '.', ',');
				return T;
			};
			// The six texts must keep the order of the placeholders, as they are all strings and a
			// swap would still compile. The temporaries behind c_str() live until the whole print
			// statement ends, so the pointers hold for the formatting.
			ImprimirEnConsola(FString::Printf(TEXT("Campo: agua %s m3 al ano, jornales %s al ano, ventas %s, transformacion %s, ganaderia %s, peso agrario %s veces la renta del pueblo"),
			                                  numero_con_puntos(std::llround(I.agua)).c_str(), numero_con_puntos(std::llround(I.jornales)).c_str(),
			                                  Dinero(I.ventas).c_str(), Dinero(I.valor_de_transformacion).c_str(), Dinero(I.valor_ganadero).c_str(), Decimal(I.peso_agrario).c_str()));
			const std::array<int32, 7> Dias = tecnologias_agrarias(M->RegistroDelCurso, M->Dia);
			std::string Tecnicas;
			for (size_t K = 0; K < Dias.size(); ++K)
			{
				if (!Tecnicas.empty()) Tecnicas += ", ";
				// Techniques are numbered from 101, so the seven entries run from 101 to 107. A
				// negative day means not yet: days -1 and 40 in the first two places give "101 aun
				// no, 102 desde el dia 40".
				Tecnicas += std::to_string(101 + K) + (Dias[K] < 0 ? std::string(" aun no") : " desde el dia " + std::to_string(Dias[K]));
			}
			ImprimirEnConsola(FString::Printf(TEXT("Campo: tecnicas: %s"), Tecnicas.c_str()));
		}

		void GaleriaAgraria(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
			{
				const int32 Ano = AnoDeGaleriaAgraria(Args);
				// Year 0 goes through the same call as a real year; only the message printed
				// afterwards tells removal from building.
				galeria_agraria(*M, Ano);
				ImprimirEnConsola(Ano == 0 ? FString("Galeria agraria quitada") : FString::Printf("La maquinaria agraria de %d, en fila delante de ti", Ano));
			}
		}

		void MirarGaleriaAgraria(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				ImprimirEnConsola(mirar_galeria_agraria(*M, ArgReal(Args, 0, 10.0), ArgReal(Args, 1, -30.0), ArgReal(Args, 2, 4.0))
				                      ? "Mirando la galeria agraria"
				                      : "No hay galeria agraria puesta (mulvo.GaleriaAgraria 1985)");
		}

		const FFilaDeComando GFincas[] = {
			{"mulvo.MirarFinca", nullptr, EFormaDeComando::MundoYArgumentos, &MirarFinca},
			{"mulvo.HoraDeLabor", nullptr, EFormaDeComando::MundoYArgumentos, &HoraDeLabor},
			{"mulvo.IrALabor", nullptr, EFormaDeComando::MundoYArgumentos, &IrALabor},
			{"mulvo.Cultivo", nullptr, EFormaDeComando::MundoYArgumentos, &Cultivo},
			{"mulvo.Labor", nullptr, EFormaDeComando::MundoYArgumentos, &Labor},
			{"mulvo.Maquinaria", nullptr, EFormaDeComando::MundoYArgumentos, &Maquinaria},
			{"mulvo.Campo", nullptr, EFormaDeComando::MundoYArgumentos, &Campo},
			{"mulvo.GaleriaAgraria", nullptr, EFormaDeComando::MundoYArgumentos, &GaleriaAgraria},
			{"mulvo.MirarGaleriaAgraria", nullptr, EFormaDeComando::MundoYArgumentos, &MirarGaleriaAgraria},
		};

		// Cultivo, Labor and Campo have no row here, as their handlers ignore their arguments. The
		// ranges must stay in step with the defaults and the order in which the handlers read
		// them.
		const FFirmas GFirmasDeFincas({
			{"mulvo.MirarFinca", {Texto("cultivo", 60), Real("superficie", 0, 100000)}},
			{"mulvo.HoraDeLabor", {Real("fraccion").Obligatorio()}}, // below 0: just before the start; above 1: just after the end
			{"mulvo.IrALabor", {Texto("labor", 40).Obligatorio(), Entero("dias", 0, 3650)}},
			{"mulvo.Maquinaria", {Entero("ano", 1900, 2100)}},
			// 0 takes the gallery away; otherwise a year the catalogue has machines for.
			{"mulvo.GaleriaAgraria", {Entero("ano", 1900, 2100).ConPalabras({"0"})}},
			{"mulvo.MirarGaleriaAgraria", {Real("distancia", -1000, 1000), Real("cabeceo", -90, 90), Real("alto", -1000, 1000)}},
		});
	}

	// The span points at the static table, so it stays valid for the whole run. A new handler is
	// reachable through it only once it has a row in that table.
	std::span<const FFilaDeComando> ComandosDeFincas() { return GFincas; }
}
