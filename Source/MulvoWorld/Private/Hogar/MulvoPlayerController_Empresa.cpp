// The player's company moves on with the game days; its events reach the company log and the notices.
#include "Empresas/entorno_de_empresa.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Console/ConsoleManager.h"

#include <algorithm>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDeLaEmpresa(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Openings, closings, the head office and insolvency change the premises shown in the towns.
	bool cambia_los_locales(uint8 Tipo) { return Tipo == 1 || Tipo == 3 || Tipo == 4 || Tipo == 5 || Tipo == 16 || Tipo == 18; }

	// The longest catch-up in one call; the rest follows on the next frames.
	constexpr int32 DiasPorLlamada = 400;
	// Catching up more days than this at once logs them without posting.
	constexpr int32 DiasQueSeAvisan = 3;
}

void AMulvoPlayerController::AvanzarEmpresa()
{
	using namespace mulvo::escena;
	EmpresaDelJugador& E = Vida.Empresa;
	const int32 Hoy = DiaDeJuego();
	if (!E.Existe || E.EnConcurso() || Hoy <= E.UltimoDiaProcesado) return;
	// A day gone back to was booked when the game passed it.
	if (const AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this); Modo && !Modo->SeCuentaHoy()) return;
	const EntornoDeEmpresa Entorno = EntornoDeLaEmpresa();
	const int32 Desde = E.UltimoDiaProcesado + 1;
	const int32 Hasta = int32(std::min<int64>(Hoy, int64(Desde) + DiasPorLlamada - 1));
	const bool bPublicar = Hasta - Desde + 1 <= DiasQueSeAvisan;
	for (int32 D = Desde; D <= Hasta && !E.EnConcurso(); ++D)
	{
		std::vector<SucesoDeEmpresa> Sucesos;
		E.PasoDiarioDeEmpresa(Entorno, D, Sucesos);
		PublicarSucesosDeEmpresa(Sucesos, bPublicar);
	}
	// A long catch-up saves once it has reached today: the days between are worked out again the same way
	// from the last save, and each frame is spared the durable write.
	if (Hasta == Hoy || E.Liquidada) GuardarPartidaLocal();
}

mulvo::escena::EntornoDeEmpresa AMulvoPlayerController::EntornoDeLaEmpresa()
{
	mulvo::escena::EntornoDeEmpresa Entorno;
	if (AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this))
		Modo->PrepararEntornoDeEmpresa(Entorno);
	else
		Entorno = mulvo::escena::entorno_de_prueba(Vida.Semilla);
	return Entorno;
}

void AMulvoPlayerController::TrasOperarEnLaEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos)
{
	PublicarNoticiasDeEmpresa(Sucesos, true);
	GuardarPartidaLocal();
}

void AMulvoPlayerController::AnotarEnLaEmpresa(const FString& Texto) { AnadirAUltimoDeLaEmpresa(Texto); }

void AMulvoPlayerController::AnadirAUltimoDeLaEmpresa(const FString& Texto)
{
	UltimoDeLaEmpresa.Add(Texto);
	if (UltimoDeLaEmpresa.Num() > TextosDeLaEmpresa) UltimoDeLaEmpresa.RemoveAt(0, UltimoDeLaEmpresa.Num() - TextosDeLaEmpresa);
}

void AMulvoPlayerController::PublicarSucesosDeEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos, bool bPublicar)
{
	PublicarNoticiasDeEmpresa(Sucesos, bPublicar);
}

void AMulvoPlayerController::PublicarNoticiasDeEmpresa(const std::vector<mulvo::escena::SucesoDeEmpresa>& Sucesos, bool ConAviso)
{
	bool bRehacer = false;
	for (const mulvo::escena::SucesoDeEmpresa& S : Sucesos)
	{
		const FString Texto(S.Texto);
		AnadirAUltimoDeLaEmpresa(Texto);
		if (ConAviso && S.Tipo != 9) AvisarEnFeed(Texto, CategoriaDeAviso::Dinero);
		// A sole trader answers with everything he has.
		if (S.Tipo == 18 && Vida.Empresa.FormaJuridica == 0) Vida.Dinero = 0;
		bRehacer = bRehacer || cambia_los_locales(S.Tipo);
	}
	if (bRehacer)
		if (AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this)) Modo->RefrescarNegocios();
}

// ---- The company panel: tabs, keys and the console's words

namespace
{
	constexpr const char* NombresDeLasPestanas[AMulvoPlayerController::PestanasDeEmpresa] = {"Resumen", "Negocios", "Abrir",  "Plantilla", "Empleo",
	                                                                                          "Banco",   "Sede",     "Junta", "Mapa"};

	// The tab a word names: the start of a tab's name, three letters at least, in any case; -1 for none.
	int32 pestana_de_la_palabra(const FString& Palabra)
	{
		if (Palabra.Len() < 3) return -1;
		for (int32 I = 0; I < AMulvoPlayerController::PestanasDeEmpresa; ++I)
			if (FString(NombresDeLasPestanas[I]).StartsWith(Palabra, ESearchCase::IgnoreCase)) return I;
		return -1;
	}

	// Whether a key acts on the selected row of the tab (and not on the tab as a whole or its view).
	bool tecla_de_fila(int32 Pestana, int32 Seleccion, int32 Tecla)
	{
		switch (Pestana)
		{
		case 1: return Tecla >= 3 && Tecla <= 5;
		case 3: return Tecla == 3 || Tecla == 4;
		case 2: return Tecla == 3 || (Tecla == 4 && Seleccion != 1);
		case 4: return Tecla >= 3 && Tecla <= 5;
		default: return false;
		}
	}

	bool OrdenDeEmpresaValida(AMulvoPlayerController& PC, const TArray<FString>& Args)
	{
		// Checked whole before anything is done: a word it does not know, a number that is not one, a row
		// the tab does not list or a second act in one line refuses the line, and nothing changes but the
		// panel being open. The tab, row and view are followed word by word as the order will move them.
		using namespace mulvo::consola;
		const char* const Uso = UsoDe("mulvo.Empresa");
		int32 Actos = 0;
		bool bFilaNombrada = false;
		int32 Pestana = PC.PestanaActual, Fila = PC.FilaDeEmpresa, Seleccion = PC.SeleccionDeEmpresa;
		const auto Elegir = [&](int32 T) {
			if (T == Pestana) return;
			Pestana = T;
			Fila = 0;
			Seleccion = 0;
		};
		// A row past the tab's list, named by sel or acted on by a key: refused.
		const auto FilaQueNoHay = [&](bool bActo, int32 Tecla) {
			if (bActo && ((PC.HayEntrevista && Pestana == 4) || !tecla_de_fila(Pestana, Seleccion, Tecla))) return false;
			const int32 Filas = PC.FilasDeLaPestana(Pestana, Seleccion);
			if (Filas < 0 || (Fila >= 0 && Fila < Filas)) return false;
			const char* Nombre = Pestana >= 0 && Pestana < AMulvoPlayerController::PestanasDeEmpresa ? NombresDeLasPestanas[Pestana] : "";
			RehusarOrden(Filas == 0 ? FString::Printf("la pestana %s no tiene filas", Nombre)
			                        : FString::Printf("la pestana %s no tiene fila %d (tiene de la 0 a la %d)", Nombre, Fila, Filas - 1),
			             Uso);
			return true;
		};
		for (int32 I = 0; I < Args.Num(); ++I)
		{
			const FString& P = Args[I];
			const auto Es = [&P](const char* Palabra) { return P.Equals(Palabra, ESearchCase::IgnoreCase); };
			if (const int32 T = pestana_de_la_palabra(P); T >= 0)
			{
				Elegir(T);
				continue;
			}
			if (Es("local"))
			{
				Pestana = 2, Fila = 0, Seleccion = 0;
				continue;
			}
			if (Es("fundar") || Es("contratar"))
			{
				if (Es("fundar")) Elegir(0);
				++Actos;
				continue;
			}
			int32 Minimo = 0, Maximo = 0;
			if (Es("sel") || Es("sub")) Minimo = 0, Maximo = 100000;
			else if (Es("accion")) Minimo = 1, Maximo = 5, ++Actos;
			else if (Es("entrevista")) Minimo = 1, Maximo = 100000, ++Actos;
			else if (Es("pregunta")) Minimo = 1, Maximo = 4, ++Actos;
			else
			{
				RehusarOrden(FString::Printf("no se conoce %s", *Citado(P)), Uso);
				return false;
			}
			const std::optional<int32> N = EnteroOUso(Args, ++I, Minimo, Maximo, Uso);
			if (!N) return false;
			if (Es("sel"))
			{
				Fila = *N;
				bFilaNombrada = true;
				if (FilaQueNoHay(false, 0)) return false;
			}
			else if (Es("sub")) Seleccion = *N;
			else if (Es("accion"))
			{
				if (*N == 1) Fila = std::max(Fila - 1, 0);
				else if (*N == 2) Fila = Fila < INT32_MAX ? Fila + 1 : Fila;
				else if (FilaQueNoHay(true, *N)) return false;
				// A key that acts on a row (close a business, dismiss an employee) acts only on one named in the
				// same line: the row left chosen from before is not taken as asked for.
				else if (!bFilaNombrada && !(PC.HayEntrevista && Pestana == 4) && tecla_de_fila(Pestana, Seleccion, *N))
				{
					RehusarOrden(FString::Printf("accion %d obra sobre una fila: nombrala antes con sel N", *N), Uso);
					return false;
				}
			}
			else if (Es("entrevista"))
			{
				Elegir(4);
				Seleccion = *N - 1;
				if (FilaQueNoHay(true, 4)) return false;
			}
		}
		if (Actos <= 1) return true;
		RehusarOrden("una sola accion por orden", Uso);
		return false;
	}
}

void AMulvoPlayerController::NombresDePestanas(TArray<FString>& Nombres) const
{
	Nombres.Reset();
	for (const char* N : NombresDeLasPestanas) Nombres.Add(FString(N));
}

void AMulvoPlayerController::CopiarEjercicios(TArray<EjercicioDelPanel>& Salida) const
{
	Salida.Reset();
	for (const mulvo::escena::EjercicioDeEmpresa& E : Vida.Empresa.Ejercicios)
		Salida.Add({double(E.Anio), double(E.Ventas), double(E.Resultado), double(E.Negocios)});
}

void AMulvoPlayerController::PanelDeEmpresa(TArray<FString>& Lineas)
{
	Lineas.Reset();
	switch (PestanaActual)
	{
	case 1: PestanaDeNegocios(Lineas); break;
	case 2: PestanaDeAbrir(Lineas); break;
	case 3: PestanaDePlantilla(Lineas); break;
	case 4:
		if (HayEntrevista) PestanaDeEntrevista(Lineas);
		else PestanaDeEmpleo(Lineas);
		break;
	case 5: PestanaDeBanco(Lineas); break;
	case 6: PestanaDeSede(Lineas); break;
	case 7: PestanaDeJunta(Lineas); break;
	case 8: PestanaDeMapa(Lineas); break;
	default: PestanaDeResumen(Lineas); break;
	}
}

void AMulvoPlayerController::EntornoActual(mulvo::escena::EntornoDeEmpresa& Salida) { Salida = EntornoDeLaEmpresa(); }

void AMulvoPlayerController::AbrirPanelDeEmpresa(int32 Pestana)
{
	PanelDeEmpresaAbierto = true;
	DejarSoloPanel(&PanelDeEmpresaAbierto);
	if (Pestana >= 0 && Pestana < PestanasDeEmpresa && Pestana != PestanaActual)
	{
		PestanaActual = Pestana;
		FilaDeEmpresa = 0;
	}
	ActualizarCursor();
}

void AMulvoPlayerController::AbrirBajoVacio(uint64 Clave, int32 Municipio)
{
	BajoElegido = Clave;
	MunicipioDelBajo = uint32(std::max(Municipio, 0));
	PanelDeEmpresaAbierto = true;
	DejarSoloPanel(&PanelDeEmpresaAbierto);
	PestanaActual = 2;
	FilaDeEmpresa = 0;
	ActualizarCursor();
}

void AMulvoPlayerController::TerminarEntrevista()
{
	HayEntrevista = false;
	Entrevista = mulvo::escena::Entrevista();
	ContraofertaPendiente = 0;
}

void AMulvoPlayerController::CambiarPestanaDeEmpresa(int32 Delta)
{
	const int32 N = PestanasDeEmpresa;
	PestanaActual = ((std::clamp(PestanaActual, 0, N - 1) + Delta % N) + N) % N;
	FilaDeEmpresa = 0;
	TerminarEntrevista();
}

void AMulvoPlayerController::AccionDeEmpresa(int32 Tecla)
{
	if (EntrevistaAbierta() && PestanaDeEmpresa() == 4)
	{
		if (Tecla >= 1 && Tecla <= 4) PreguntarEnEntrevista(Tecla);
		else if (Tecla == 5)
		{
			OfrecerContrato();
			GuardarPartidaLocal();
		}
		return;
	}
	if (Tecla == 1)
	{
		FilaDeEmpresa = std::max(FilaDeEmpresa - 1, 0);
		return;
	}
	if (Tecla == 2)
	{
		FilaDeEmpresa = FilaDeEmpresa < INT32_MAX ? FilaDeEmpresa + 1 : FilaDeEmpresa;
		return;
	}
	switch (PestanaDeEmpresa())
	{
	case 1: AccionDeNegocios(Tecla); break;
	case 2: AccionDeAbrir(Tecla); break;
	case 3: AccionDePlantilla(Tecla); break;
	case 4: AccionDeEmpleo(Tecla); break;
	case 5: AccionDeBanco(Tecla); break;
	case 6: AccionDeSede(Tecla); break;
	case 7: AccionDeJunta(Tecla); break;
	case 8: break; // the map has no actions
	default: AccionDeResumen(Tecla); break;
	}
	GuardarPartidaLocal();
}

void AMulvoPlayerController::OrdenDeEmpresa(const TArray<FString>& Args)
{
	if (Args.Num() > 0 && Args[0].Equals("cerrar", ESearchCase::IgnoreCase))
	{
		PanelDeEmpresaAbierto = false;
		ActualizarCursor();
		return;
	}
	PanelDeEmpresaAbierto = true;
	DejarSoloPanel(&PanelDeEmpresaAbierto);
	ActualizarCursor();
	if (!OrdenDeEmpresaValida(*this, Args)) return;
	const auto Numero = [&Args](int32 I) { return mulvo::consola::ArgEntero(Args, I + 1, 0); };
	const auto Elegir = [this](int32 Pestana) {
		if (Pestana == PestanaActual) return;
		PestanaActual = Pestana;
		FilaDeEmpresa = 0;
		SeleccionDeEmpresa = 0;
	};
	for (int32 I = 0; I < Args.Num(); ++I)
	{
		const FString& P = Args[I];
		const auto Es = [&P](const char* Palabra) { return P.Equals(Palabra, ESearchCase::IgnoreCase); };
		if (const int32 T = pestana_de_la_palabra(P); T >= 0) Elegir(T);
		else if (Es("sel")) FilaDeEmpresa = std::max(Numero(I++), 0);
		else if (Es("sub")) SeleccionDeEmpresa = Numero(I++);
		else if (Es("accion")) AccionDeEmpresa(Numero(I++));
		else if (Es("fundar"))
		{
			Elegir(0);
			AccionDeEmpresa(3);
		}
		else if (Es("local"))
		{
			// The premises at the nearest door, and its town: opening a business there takes it.
			AMulvoPrimeraEscenaGameMode* Modo = ModoDeLaEmpresa(this);
			const APawn* Peon = GetPawn();
			if (!Modo || !Peon) continue;
			uint64 Clave = 0;
			int32 Lugar = 0;
			if (!Modo->LocalMasCercano(Peon->GetActorLocation(), Clave, Lugar))
			{
				// Nothing is chosen, and what the command asked after it is not done on a premises it has not got.
				const FString Motivo = "No hay ningun local cerca: acercate a la puerta de un bajo con el cartel de Se alquila o Se traspasa";
				BajoElegido = 0;
				Avisar(Motivo);
				ImprimirEnConsola(Motivo + (I + 1 < Args.Num() ? FString("; no se hace lo demas de la orden") : FString()));
				return;
			}
			BajoElegido = Clave;
			MunicipioDelBajo = uint32(std::max(Lugar, 0));
			PestanaActual = 2;
			SeleccionDeEmpresa = 0;
			FilaDeEmpresa = 0;
		}
		else if (Es("entrevista"))
		{
			Elegir(4);
			SeleccionDeEmpresa = std::max(Numero(I++) - 1, 0);
			AccionDeEmpresa(4);
		}
		else if (Es("pregunta")) PreguntarEnEntrevista(Numero(I++));
		else if (Es("contratar"))
		{
			if (!HayEntrevista) continue;
			PestanaActual = 4;
			AccionDeEmpresa(5);
		}
	}
}
