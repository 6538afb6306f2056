/*
 * Runs the console commands of the game mode. A table ties command names to handlers, and a second
 * one gives the kinds and ranges of the arguments by position. A typical handler fetches the mode
 * from the world, does nothing when there is none, reads its arguments with defaults, lets the
 * mode do the work and then prints the outcome or a refusal. The state lives in the mode, apart
 * from the pending capture, which sits in static members. The argument readings that need more
 * care (day, fall, capture path) are functions of their own that return an empty optional when the
 * order must not go on.
 */
#include "Escena/comandos_del_modo.h"
#include "RegionDelMundo.h"

#include "Explorador/MulvoExplorador.h"
#include "Campo/campana_agronomica.h"
#include "Campo/labores.h"
#include "Calendario/texto_de_fecha.h"
#include "Edificios/tecnologias.h"
#include "Console/ConsoleManager.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Consola/lector_de_argumentos.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/comandos_de_municipios.h"
#include "Escena/rondas_del_pueblo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Vida/calles_del_pueblo.h"
#include "Vida/dias_del_curso.h"
#include "Vida/sucesos_del_curso.h"

#include <algorithm>
#include <filesystem>
#include <cmath>

namespace mulvo::consola
{
	// Builds the clock line from a decimal hour and a day number; the weekday and the full date
	// are both worked out from Dia, so they cannot disagree.
	FString TextoDeLaHora(double Horas, int32 Dia)
	{
		// The small addition keeps a product that lands a hair under a whole minute from losing
		// that minute: 389.9999999 still gives 390, which is 6:30. The clamp ends at 1439, so 24.0
		// is shown as the last minute of the same day and not as a minute 1440.
		const int32 Minutos = std::clamp(int32(std::floor(Horas * 60.0 + 1e-6)), 0, 24 * 60 - 1);
		const std::string Fecha = std::string(mulvo::escena::nombre_del_dia_de_la_semana(Dia)) + " " + mulvo::escena::texto_de_fecha_completa(Dia);
		return FString::Printf("Son las %s del %s (dia %d)", mulvo::escena::texto_de_hora(Minutos).c_str(), Fecha.c_str(), Dia);
	}

	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		// Without arguments it only reads the clock. With one, HorasDeHora decides whether it is
		// an hour; an empty result leaves the clock as it was.
		void Hora(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// Typed bare it tells the clock, as a tester asks before setting it.
			if (!HayArgumento(Args, 0)) return ImprimirEnConsola(TextoDeLaHora(M->HoraDelDia, M->Dia));
			if (const std::optional<double> H = HorasDeHora(Args)) M->PonerHora(*H);
		}

		// DiaPedido does the reading and tells its own refusals, so an empty result needs no
		// message here. The seed and the removed objects are handed back as they stand: the jump
		// changes the day, not the world it belongs to.
		void Dia(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			if (const std::optional<int32> D = DiaPedido(Args, M->Dia)) M->PrepararElDia(M->Semilla, *D, M->ObjetosQuitados);
		}

		void IrALaParada(const TArray<FString>& Args, UWorld* Mundo)
		{
			(void)Args;
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// The call itself moves the player; its result only picks which of the two messages is
			// printed.
			ImprimirEnConsola(M->IrALaParada() ? "En la parada del autobus del pueblo" : "El pueblo no tiene parada del autobus");
		}

		// Where mulvo.Captura writes: a name alone or a relative path goes under the saved folder's
		// pictures; nothing but a picture is ever replaced. Refused (told) otherwise.
		std::optional<FString> RutaDeCapturaPedida(const FString& Escrita)
		{
			namespace fs = std::filesystem;
			const char* const Uso = UsoDe("mulvo.Captura");
			// The path is taken from the UTF-8 text. An absolute one skips the folder test below,
			// but still has to name a file and pass MotivoParaNoEscribir.
			fs::path Ruta(Escrita.Utf8());
			if (Ruta.is_relative())
			{
				// Both sides are normalised before they are compared, otherwise a ".." in the
				// middle of the path would still look as if it lay under the folder.
				const fs::path Carpeta = fs::path(FPaths::ScreenShotDir().Utf8()).lexically_normal();
				Ruta = (Carpeta / Ruta).lexically_normal();
				// Compares the two paths piece by piece. With the folder a/fotos, "x.png" becomes
				// a/fotos/x.png and the whole folder is matched, so it passes; "../x.png" becomes
				// a/x.png, differs at "fotos" and is refused. A folder written with a final slash
				// ends in an empty piece, which can match no file name, so a difference at that
				// last empty piece is let through.
				const auto [FinCarpeta, FinRuta] = std::mismatch(Carpeta.begin(), Carpeta.end(), Ruta.begin(), Ruta.end());
				if (FinCarpeta != Carpeta.end() && !(std::next(FinCarpeta) == Carpeta.end() && FinCarpeta->empty()))
				{
					RehusarOrden(FString::Printf("%s sale de la carpeta de capturas %s", *Citado(Escrita), *FPaths::ScreenShotDir()), Uso);
					return std::nullopt;
				}
			}
			// A path that ends in a slash, or an empty one, has no file name left to write to.
			if (Ruta.filename().empty())
			{
				RehusarOrden(FString::Printf("%s no nombra ningun fichero", *Citado(Escrita)), Uso);
				return std::nullopt;
			}
			const FString Final(Ruta.string());
			// An empty reason means the file may be written; any other text is the rest of the
			// sentence shown to the user after the path.
			if (const FString Motivo = FPng::MotivoParaNoEscribir(Final); !Motivo.IsEmpty())
			{
				RehusarOrden(FString::Printf("'%s' %s", *Final, *Motivo), Uso);
				return std::nullopt;
			}
			return Final;
		}

		// Only leaves the order noted: the moment and the path. Both arguments are needed, and
		// nothing is noted when the path is refused.
		void Captura(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (!Mundo || !HayArgumento(Args, 1)) return;
			const std::optional<FString> Ruta = RutaDeCapturaPedida(Args[1]);
			if (!Ruta) return;
			// The delay counts from the world's present time: at 120 s, an order of 60 gives 180.
			// The moment and the path are static members, so there is one pending capture and a
			// second order replaces the first.
			AModo::MomentoDeCaptura = float(Mundo->GetTimeSeconds() + double(ArgEntero(Args, 0, 0)));
			AModo::RutaDeCaptura = *Ruta;
		}

		// The rescue half of mulvo.Caer: the player is put that many metres below the ground after that many seconds.
		void PruebaDelRescate(const LecturaDeCaer& L, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			M->HondoDelRescate() = float(L.Metros);
			M->RescateProgramado() = float(Mundo->GetTimeSeconds() + L.Segundos);
			ImprimirEnConsola(FString::Printf("Prueba del rescate: apareceras %g m bajo el suelo dentro de %g s", L.Metros, L.Segundos));
		}

		// LeerCaer decides which of the two uses was asked: a single number lifts the walker and
		// lets him fall, anything else programs the rescue. An empty reading changes nothing.
		void Caer(const TArray<FString>& Args, UWorld* Mundo)
		{
			const std::optional<LecturaDeCaer> Leido = LeerCaer(Args);
			if (!Leido) return;
			const LecturaDeCaer& L = *Leido;
			if (!L.bRescate)
			{
				AMulvoExplorador* E = Explorador<AMulvoExplorador>(Mundo);
				if (!E) return;
				// Seated, the walker has no collision and would fall through the ground.
				E->Levantarse();
				// A lift, not a teleport: the fall from there is a real one.
				E->LlegadaSinCaida = false;
				// Metres to centimetres: 3 m raise him by 300. Only the height is changed, so he
				// falls over the spot where he stood.
				E->SetActorLocation(E->GetActorLocation() + FVector(0, 0, L.Metros * 100.0));
				// The falling mode is set after the move, so that the fall begins from the new
				// height.
				if (UCharacterMovementComponent* M = E->GetCharacterMovement()) M->SetMovementMode(MOVE_Falling);
				return ImprimirEnConsola(FString::Printf("Subes %g m: caes desde ahi", L.Metros));
			}
			PruebaDelRescate(L, Mundo);
		}

		// Without a number it asks for 0, the nearest junction. The mode answers false when there
		// is none to go to, and that is told as a refusal of the command.
		void IrAlEnlace(const TArray<FString>& Args, UWorld* Mundo)
		{
			const int32 N = ArgEntero(Args, 0, 0);
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			if (M->IrAlEnlace(N)) ImprimirEnConsola(FString::Printf("En la autovia, antes del enlace %d", N));
			else RehusarComando("mulvo.IrAlEnlace", FString::Printf("no hay enlace %d cerca", N));
		}

		void IrAlAreaDeServicio(const TArray<FString>& Args, UWorld* Mundo)
		{
			const int32 N = ArgEntero(Args, 0, 0);
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// The second argument is the view, 0 when left out; it affects where the player looks,
			// so the messages name only the area.
			if (M->IrAlAreaDeServicio(N, ArgEntero(Args, 1, 0))) ImprimirEnConsola(FString::Printf("En el area de servicio %d", N));
			else RehusarComando("mulvo.IrAlAreaDeServicio", FString::Printf("no hay area de servicio %d cerca", N));
		}

		void IrAlPeajeDeSalida(const TArray<FString>& Args, UWorld* Mundo)
		{
			const int32 N = ArgEntero(Args, 0, 0);
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			if (M->IrAlPeajeDeSalida(N)) ImprimirEnConsola(FString::Printf("Junto al peaje de salida %d", N));
			else RehusarComando("mulvo.IrAlPeajeDeSalida", FString::Printf("no hay peaje de salida %d cerca", N));
		}

		// Works out one crop campaign with the game's own calendar day and seed, so the same order
		// on the same day of the same game is asked with the same data. Left out, the arguments
		// stand for zone 0, soft wheat, 100 kg of nitrogen per hectare and no irrigation. A line
		// is printed only when a campaign comes back.
		void Agronomia(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const std::string Clave = HayArgumento(Args, 1) ? Args[1].Utf8() : std::string("trigo-blando");
			const std::optional<mulvo::escena::CampanaAgronomica> C = mulvo::escena::campana_agronomica(
				ArgEntero(Args, 0, 0), Clave, ArgReal(Args, 2, 100.0), ArgEntero(Args, 3, 0) != 0, M->DiaDelCalendario(), M->Semilla);
			if (C) ImprimirEnConsola(FString(mulvo::escena::linea_de_campana(*C)));
		}

		void Cronica(const TArray<FString>&, UWorld* Mundo)
		{
			if (const AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : LineasDeCronica(M->RegistroDelCurso, M->Dia)) ImprimirEnConsola(L);
		}

		void GaleriaDeTrenes(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const int32 Ano = ArgEntero(Args, 0, 1996);
			// Year 1996, the mixed set (-1) and one train when nothing is typed. The gallery is
			// changed first, so the count printed below is what really stands in the row and not
			// the number asked for.
			M->GaleriaDeTrenes(Ano, ArgEntero(Args, 1, -1), ArgEntero(Args, 2, 1));
			if (Ano <= 0) ImprimirEnConsola("Galeria de trenes quitada");
			else ImprimirEnConsola(FString::Printf("Galeria de trenes de %d: %d en fila", Ano, int32(M->TrenesDeGaleria.Num())));
		}

		void MirarTren(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			// The mode is tested first, so the message about no train in sight appears only when
			// there was a mode to look with.
			if (M && !M->MirarTren(ArgReal(Args, 0, 2500.0), ArgReal(Args, 1, 35.0), ArgReal(Args, 2, 300.0))) ImprimirEnConsola("No hay ningun tren a la vista");
		}

		void IrAEstacion(const TArray<FString>& Args, UWorld* Mundo)
		{
			const int32 N = ArgEntero(Args, 0, 0);
			const int32 K = ArgEntero(Args, 1, 0);
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// A false answer is told as a missing line, so only the line number goes in the
			// refusal.
			if (!M->IrAEstacion(N, K)) RehusarComando("mulvo.IrAEstacion", FString::Printf("no hay linea de tren %d", N));
			else if (K > 0) ImprimirEnConsola(FString::Printf("En el apeadero %d de la linea de tren %d", K, N));
			else ImprimirEnConsola(FString::Printf("En el anden de la estacion de la linea de tren %d", N));
		}

		void Lineas(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : M->Lineas()) ImprimirEnConsola(L);
		}

		void CogerLinea(const TArray<FString>&, UWorld* Mundo)
		{
			// The order is refused only when a mode exists and its CogerLinea answers false;
			// without a mode nothing is said.
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->CogerLinea(M->ControladorDelJugador(), false))
				RehusarComando("mulvo.CogerLinea", "no hay ningun coche de linea parado junto a ti");
		}

		void MirarTrazado(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const char* const Uso = UsoDe("mulvo.MirarTrazado");
			// Each distance a finite number that keeps the camera within the region.
			double R[4] = {-1.0, 600.0, 250.0, 120.0};
			for (int32 I = 0; I < 4; ++I)
			{
				const std::optional<double> V = RealOUso(Args, I + 1, R[I], Uso);
				if (!V) return;
				if (std::abs(*V) > double(mulvo::LimiteDeLaRegionMm) / 1000.0)
					return RehusarOrden("esa posicion no es un numero o queda fuera de la region (20.000 km a cada lado)", Uso);
				R[I] = *V;
			}
			// -1, also taken when nothing is typed, is the nearest line and -2 the first branch;
			// from 0 up it is a line number.
			const int32 Linea = ArgEntero(Args, 0, -1);
			if (!M->MirarTrazado(Linea, R[0], R[1], R[2], R[3])) RehusarOrden("esa linea no tiene via tendida", Uso);
			else if (Linea == -1) ImprimirEnConsola("Mirando la via de la linea de tren mas cercana");
			else if (Linea == -2) ImprimirEnConsola("Mirando la via de la primera rama");
			else ImprimirEnConsola(FString::Printf("Mirando la via de la linea de tren %d", Linea));
		}

		void ExamenDeMaquinista(const TArray<FString>& Args, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->ExamenDeMaquinista(Args);
		}

		void EscuelaDeMaquinistas(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->EscuelaDeMaquinistas();
		}

		void LibroDelMaquinista(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->LibroDelMaquinista();
		}

		void IrALaZonaDeportiva(const TArray<FString>& Args, UWorld* Mundo)
		{
			const int32 K = ArgEntero(Args, 0, 0);
			// Prints only on failure. The test of M comes first in the condition, so a world
			// without this mode gives no false message about a missing sports ground.
			if (AModo* M = ModoDeJuego<AModo>(Mundo); M && !M->IrALaZonaDeportiva(K))
				RehusarComando("mulvo.IrALaZonaDeportiva", FString::Printf("no hay zona deportiva %d en los municipios montados", K));
		}

		void TaxiACasa(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// Only the word "telefono", in any case, counts as a call by telephone; otherwise the
			// flag is false.
			const bool bTelefono = HayArgumento(Args, 0) && Args[0].Equals("telefono", ESearchCase::IgnoreCase);
			M->TaxiACasa(M->ControladorDelJugador(), bTelefono);
		}

		void Mercado(const TArray<FString>&, UWorld* Mundo)
		{
			if (const AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const std::string& L : mulvo::escena::lineas_de_mercado(M->RegistroDelCurso, M->Dia)) ImprimirEnConsola(FString(L));
		}

		// The day's chain as the shop reads it: the prices' state is not touched.
		void Industria(const TArray<FString>&, UWorld* Mundo)
		{
			if (const AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const std::string& L : mulvo::escena::lineas_de_industria(M->CadenaDeHoy())) ImprimirEnConsola(FString(L));
		}

		// Gathers what the economy lines need: the day's chain, the farm industry, the petrol
		// station and the course record.
		void Economia(const TArray<FString>&, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			std::optional<mulvo::escena::IndustriaAgraria> I;
			// The farm industry can be worked out only when the game has a course. Without one the
			// optional stays empty and a null pointer is passed on, which the lines must accept.
			// The pointer leads into a local, so it must not be kept beyond the call.
			if (M->CursoDeLaPartida) I = mulvo::escena::industria_agraria(*M->CursoDeLaPartida, M->RegistroDelCurso, M->Dia, M->HabitantesDelPueblo());
			mulvo::escena::EstadoDeGasolinera G;
			// G is filled through the reference, so this call has to come before the lines are
			// made.
			M->EstadoDeLaGasolinera(G);
			for (const std::string& L : mulvo::escena::lineas_de_economia(M->CadenaDeHoy(), I ? &*I : nullptr, G, M->RegistroDelCurso, M->Dia))
				ImprimirEnConsola(FString(L));
		}

		// clang-format off
		const FFilaDeComando GComandosDelModo[] = {
			{"mulvo.Agronomia", "Campana de un cultivo en una zona con el tiempo de la partida: mulvo.Agronomia [zona 0-6] [cultivo] [kg N/ha] [riego 0/1]", EFormaDeComando::MundoYArgumentos, &Agronomia},
			{"mulvo.Caer", "Prueba del rescate: el jugador aparece bajo el suelo (metros, 150) a los segundos (0)", EFormaDeComando::MundoYArgumentos, &Caer},
			{"mulvo.Captura", "Captura la camara a los n segundos: mulvo.Captura 60 C:/x.png", EFormaDeComando::MundoYArgumentos, &Captura},
			{"mulvo.Cronica", "Sucesos del curso de la partida desde hoy hasta dentro de 14 dias", EFormaDeComando::MundoYArgumentos, &Cronica},
			{"mulvo.Dia", "Pasa al dia simulado n (mulvo.Dia 7) o n dias adelante (mulvo.Dia +3)", EFormaDeComando::MundoYArgumentos, &Dia},
			{"mulvo.Hora", "Fija la hora solar local del reloj de demo (0-24, decimal): mulvo.Hora 6.5", EFormaDeComando::MundoYArgumentos, &Hora},
			{"mulvo.IrALaParada", nullptr, EFormaDeComando::MundoYArgumentos, &IrALaParada},
			{"mulvo.IrAlEnlace", "Lleva a la autovia, 1,3 km antes del enlace n (0: el mas cercano), mirandolo", EFormaDeComando::MundoYArgumentos, &IrAlEnlace},
			{"mulvo.IrAlAreaDeServicio", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlAreaDeServicio},
			{"mulvo.IrAlPeajeDeSalida", "Lleva junto al peaje de salida n (0: el mas cercano) de una autopista de peaje", EFormaDeComando::MundoYArgumentos, &IrAlPeajeDeSalida},
			{"mulvo.IrAEstacion", "Lleva al anden de la estacion de la linea de tren n (0: la primera); con k, al apeadero k", EFormaDeComando::MundoYArgumentos, &IrAEstacion},
			{"mulvo.Lineas", nullptr, EFormaDeComando::MundoYArgumentos, &Lineas},
			{"mulvo.CogerLinea", nullptr, EFormaDeComando::MundoYArgumentos, &CogerLinea},
			{"mulvo.GaleriaDeTrenes", nullptr, EFormaDeComando::MundoYArgumentos, &GaleriaDeTrenes},
			{"mulvo.MirarTren", nullptr, EFormaDeComando::MundoYArgumentos, &MirarTren},
			{"mulvo.MirarTrazado", nullptr, EFormaDeComando::MundoYArgumentos, &MirarTrazado},
			{"mulvo.ExamenDeMaquinista", "El examen teorico: sin respuestas, las preguntas; con ellas (abcd...), la nota", EFormaDeComando::MundoYArgumentos, &ExamenDeMaquinista},
			{"mulvo.EscuelaDeMaquinistas", "Los titulos de maquinista, lo que tienes y lo que te falta", EFormaDeComando::Mundo, &EscuelaDeMaquinistas},
			{"mulvo.LibroDelMaquinista", "El libro del maquinista: totales, los ultimos servicios y los ejercicios", EFormaDeComando::Mundo, &LibroDelMaquinista},
			{"mulvo.IrALaZonaDeportiva", nullptr, EFormaDeComando::MundoYArgumentos, &IrALaZonaDeportiva},
			{"mulvo.TaxiACasa", nullptr, EFormaDeComando::MundoYArgumentos, &TaxiACasa},
			{"mulvo.Mercado", nullptr, EFormaDeComando::MundoYArgumentos, &Mercado},
			{"mulvo.Economia", nullptr, EFormaDeComando::MundoYArgumentos, &Economia},
			{"mulvo.Industria", nullptr, EFormaDeComando::MundoYArgumentos, &Industria},
			{"mulvo.Municipios", nullptr, EFormaDeComando::MundoYArgumentos, &Municipios},
			{"mulvo.PlanDe", nullptr, EFormaDeComando::MundoYArgumentos, &PlanDe},
			{"mulvo.Carteles", nullptr, EFormaDeComando::Mundo, &Carteles},
			{"mulvo.IrAMunicipio", nullptr, EFormaDeComando::MundoYArgumentos, &IrAMunicipio},
			{"mulvo.IrAlAyuntamiento", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlAyuntamiento},
			{"mulvo.Ayuntamiento", nullptr, EFormaDeComando::MundoYArgumentos, &Ayuntamiento},
			{"mulvo.Votar", nullptr, EFormaDeComando::MundoYArgumentos, &Votar},
			{"mulvo.Proponer", nullptr, EFormaDeComando::MundoYArgumentos, &Proponer},
			{"mulvo.Alegar", nullptr, EFormaDeComando::MundoYArgumentos, &Alegar},
			{"mulvo.AccionAyuntamiento", nullptr, EFormaDeComando::MundoYArgumentos, &AccionAyuntamiento},
			{"mulvo.Espacios", nullptr, EFormaDeComando::MundoYArgumentos, &Espacios},
			{"mulvo.ApoyarEspacio", nullptr, EFormaDeComando::MundoYArgumentos, &ApoyarEspacio},
			{"mulvo.CartaOcio", nullptr, EFormaDeComando::Mundo, &CartaOcio},
			{"mulvo.Aldea", nullptr, EFormaDeComando::MundoYArgumentos, &Aldea},
			{"mulvo.Actividades", nullptr, EFormaDeComando::MundoYArgumentos, &Actividades},
			{"mulvo.IrAlCartel", nullptr, EFormaDeComando::MundoYArgumentos, &IrAlCartel},
			{"mulvo.IrAGente", nullptr, EFormaDeComando::MundoYArgumentos, &IrAGente},
			{"mulvo.IrASuperficie", nullptr, EFormaDeComando::MundoYArgumentos, &IrASuperficie},
			{"mulvo.Apoyar", nullptr, EFormaDeComando::MundoYArgumentos, &Apoyar},
			{"mulvo.AlMostrador", nullptr, EFormaDeComando::MundoYArgumentos, &AlMostrador},
		};
		// clang-format on

		// The train lines with track open now, as the station and track commands number them.
		std::optional<int64> LineasDeTren(UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return std::nullopt;
			// The rail network is set up before the lines are read, so that the count does not
			// depend on whether some earlier command had already done it.
			M->MontarRedFerroviaria();
			int64 N = 0;
			// Counts only lines of type 1 whose track is open: of five lines, three of type 1 and
			// one of those closed, the result is 2.
			for (const mulvo::escena::LineaDeTransporte& L : M->LineasDeTransporte()) N += L.Tipo == 1 && L.tren_abierto ? 1 : 0;
			return N;
		}

		constexpr double Lejos = 1e6; // cm: 10 km, farther than any look or walk the commands place

		// The arguments each command takes, in the same positions in which its handler reads them,
		// so a change of order must be made in both places. LineasDeTren is handed over as a
		// function because its count needs a world and changes as lines open. mulvo.Dia has no
		// row: DiaPedido reads and refuses its argument itself.
		const FFirmas GFirmasDelModo({
			{"mulvo.Agronomia", {Entero("zona"), // above 6 the campaign takes zone 6
			                       Texto("cultivo", 60), Real("kg N/ha", 0, 1000), Entero("riego", 0, 1)}},
			// The rescue goes at least 60 m down; a delay below 0 is none.
			{"mulvo.Caer", {Real("metros", -100000, 100000), Real("segundos", -std::numeric_limits<double>::infinity(), 86400)}},
			// A word is no hour: refused, where reading it as 0 would set midnight.
			{"mulvo.Hora", {Real("la hora")}},
			{"mulvo.Captura", {Entero("segundos", 0, 86400).Obligatorio(), Texto("fichero", 400).Obligatorio()}},
			{"mulvo.IrAlEnlace", {Entero("enlace", 0, 100000)}},
			{"mulvo.IrAlAreaDeServicio", {Entero("area", 0, 100000), Entero("vista")}}, // any view but 1-5 looks at the pumps
			{"mulvo.IrAlPeajeDeSalida", {Entero("peaje", 0, 100000)}},
			{"mulvo.IrAEstacion", {Entero("linea de tren", 0).Ids(&LineasDeTren), Entero("apeadero")}}, // a halt the line lacks: its first station
			{"mulvo.CogerLinea", {}},
			// Year 0 or below takes the gallery down; a service below 0 is the mixed set, any other is taken
			// modulo the 11 kinds; the count is held within 1-30.
			{"mulvo.GaleriaDeTrenes", {Entero("ano", -2147483648.0, 2100), Entero("servicio"), Entero("cuantos")}},
			{"mulvo.MirarTren", {Real("distancia", 0, Lejos), Real("angulo", -360, 360), Real("alto", -Lejos, Lejos)}},
			{"mulvo.MirarTrazado", {Entero("linea", -2).Ids(&LineasDeTren), Real("pk", -1e7, 1e7), Real("lado", -Lejos, Lejos), Real("alto", -Lejos, Lejos),
			                        Real("adelante", -10000, 10000)}},
			{"mulvo.ExamenDeMaquinista", {Texto("respuestas", 100)}},
			{"mulvo.IrALaZonaDeportiva", {Entero("zona", 0, 100000)}},
			{"mulvo.TaxiACasa", {Palabra("como", {"telefono"})}},
			{"mulvo.PlanDe", {Entero("municipio", 0, 100000)}},
			{"mulvo.IrAMunicipio", {Entero("municipio", 0, 100000), Entero("metros", 0, 100000)}},
			{"mulvo.Votar", {Entero("partido").Obligatorio()}},
			{"mulvo.Proponer", {Entero("propuesta").Obligatorio()}},
			{"mulvo.Alegar", {Palabra("sentido", {"favor", "contra"})}},
			{"mulvo.AccionAyuntamiento", {Entero("tecla", 0, 9).Obligatorio()}},
			{"mulvo.IrAlCartel", {Entero("cartel", 0, 100000)}},
			{"mulvo.IrAGente", {Real("segundos", 0, 86400)}},
			{"mulvo.IrASuperficie", {Entero("superficie", 0, 100000)}},
			{"mulvo.Apoyar", {Natural("tecnologia").Obligatorio()}},
			{"mulvo.Municipios", {Palabra("todos", {"todos"})}},
			{"mulvo.IrAlAyuntamiento", {Palabra("entrar", {"entrar"})}},
			// The town and "ahora" in either order; -1 is the player's village.
			{"mulvo.Actividades", {Entero("municipio", -1, 100000).ConPalabras({"ahora"}), Entero("municipio", -1, 100000).ConPalabras({"ahora"})}},
		});
	}

	// The view points at a constant array that lasts as long as the program, so it may be kept. A
	// new command needs its row there to be reachable through this list.
	std::span<const FFilaDeComando> ComandosDelModoDeJuego() { return GComandosDelModo; }

	// True means that the player is on no working machine and has already been told so; a caller
	// only has to stop.
	bool SinLaborDelJugador(const AMulvoPrimeraEscenaGameMode& Modo)
	{
		// The job under way must also belong to the player's farm; one for somebody else's farm
		// counts as none. The pointer is tested before it is followed.
		if (Modo.LaborEnCurso && Modo.LaborEnCurso->FincaDelJugador) return false;
		ImprimirEnConsola("No vas en ninguna maquina de labor (mulvo.IrALabor, mulvo.SubirALaMaquina)");
		return true;
	}

	// Reads the argument of mulvo.Dia and returns the day to jump to, or nothing once the refusal
	// has been told. With today at 10, "+3" gives 13, "3" gives 3 and "-2" gives 0.
	std::optional<int32> DiaPedido(const TArray<FString>& Args, int32 Hoy)
	{
		// A whole number of days, or "+n" from today; below day 0 it is day 0, and a jump goes no further
		// than the 34 years the town plans are replayed over (the clock still runs on past that day).
		// Nothing may follow the day.
		const char* const Uso = UsoDe("mulvo.Dia");
		if (!HayArgumento(Args, 0))
		{
			RehusarOrden("falta el dia", Uso);
			return std::nullopt;
		}
		// The whole text has to be a number: a wrong word is refused, not read as day 0.
		const std::optional<int64> N = EnteroExacto(Args[0]);
		if (!N)
		{
			RehusarOrden(FString::Printf("%s no es un numero entero", *Citado(Args[0])), Uso);
			return std::nullopt;
		}
		if (SobranArgumentos(Args, 1, Uso)) return std::nullopt;
		// In 64 bits: today plus a large step must not wrap. A day past the last one the jump reaches is
		// refused, not taken as that last day.
		const int64 D = Args[0][0] == '+' ? int64(Hoy) + *N : *N;
		if (D > DiaMaximoDeUnSalto)
		{
			RehusarOrden(FString::Printf("el dia %lld pasa del ultimo al que se salta (%d)", (long long)D, DiaMaximoDeUnSalto), Uso);
			return std::nullopt;
		}
		// The upper limit has been tested above and the lower one is applied here, before the
		// narrowing, so the day fits in 32 bits.
		return int32(std::max<int64>(D, 0));
	}

	// Gives the course's events from today to 14 days on, one line per event and a closing line
	// with the total.
	TArray<FString> LineasDeCronica(const mulvo::escena::RegistroDelCurso& Curso, int32 Hoy)
	{
		// In 64 bits: today plus 14 must not wrap; the course is not worked out past its last day.
		const int64 Hasta = std::min<int64>(int64(Hoy) + 14, mulvo::escena::DiaMaximoDelCurso);
		// The course is asked only for its end day, so the list can hold events already past; the
		// loop leaves those out.
		const std::vector<mulvo::escena::SucesoDelCurso> Sucesos = mulvo::escena::sucesos_del_curso(Curso, Hasta);
		TArray<FString> Lineas;
		for (const mulvo::escena::SucesoDelCurso& S : Sucesos)
			if (S.Dia >= Hoy) Lineas.Add(FString::Printf(TEXT("Cronica: dia %d, tipo %d"), S.Dia, int32(S.Tipo)));
		// The total is the size of the list received, past events included, and not the number of
		// lines above it. With today at 20 and events on days 5, 20 and 30, two are listed and the
		// total says 3, up to day 34.
		Lineas.Add(FString::Printf(TEXT("Cronica: %d sucesos hasta el dia %lld"), int32(Sucesos.size()), (long long)Hasta));
		return Lineas;
	}

	// One argument is a lift; none or two are a rescue. "mulvo.Caer 20" lifts 20 m, while
	// "mulvo.Caer 20 5" programs a rescue 60 m down after 5 s, 60 being the least depth. An empty
	// result means there is nothing to do.
	std::optional<LecturaDeCaer> LeerCaer(const TArray<FString>& Args)
	{
		LecturaDeCaer L;
		if (Args.Num() == 1)
		{
			L.bRescate = false;
			L.Metros = ArgReal(Args, 0, 0.0);
			// A lift of NaN or infinity would lose the walker; one of 0 or less is no lift; a higher one than
			// MetrosDeCaerComoMucho would leave him falling for minutes.
			if (!std::isfinite(L.Metros) || L.Metros <= 0.0) return std::nullopt;
			// Too high a lift is lowered to the limit, not refused; only values that are no lift
			// at all give an empty result.
			L.Metros = std::min(L.Metros, MetrosDeCaerComoMucho);
			return L;
		}
		const double Metros = ArgReal(Args, 0, 150.0), Segundos = ArgReal(Args, 1, 0.0);
		// Tested before the limits are applied: a NaN would pass through the clamp below
		// unchanged.
		if (!std::isfinite(Metros) || !std::isfinite(Segundos)) return std::nullopt;
		L.Metros = std::clamp(Metros, 60.0, MetrosDeCaerComoMucho);
		// A negative delay becomes 0, so the moment never falls before the present time.
		L.Segundos = std::max(Segundos, 0.0);
		return L;
	}
}
