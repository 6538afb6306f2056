/*
 * Runs typed console lines and remembers them. EjecutarLinea trims the text, records it before
 * running it, so unrecognised lines stay in the history too, and returns a status line followed by
 * the tail of what the command printed.
 */
#include "HistorialDeTrucos.h"

#include "Console/ConsoleManager.h"
#include "Core/Utf8.h"

void HistorialDeTrucos::Anadir(const std::string& Linea)
{
	size_t A = Linea.find_first_not_of(' ');
	if (A != std::string::npos)
	{
		size_t B = Linea.find_last_not_of(' ');
		std::string Limpia = Linea.substr(A, B - A + 1);
		// Only a repeat of the newest entry is dropped: a, b, a keeps all three.
		if (Entradas.empty() || Entradas.back() != Limpia) Entradas.push_back(std::move(Limpia));
		if (Entradas.size() > Maximo) Entradas.erase(Entradas.begin());
	}
	// One past the newest entry, even after a blank line, so the next step back starts from the
	// end.
	Cursor = Entradas.size();
}

namespace mulvo::ui
{
	FResultadoDeTrucos EjecutarLinea(const FString& Texto, UWorld* Mundo, HistorialDeTrucos& Historial, int32 MaximoDeSalida)
	{
		FResultadoDeTrucos R;
		const FString T = Texto.TrimStartAndEnd();
		if (T.IsEmpty()) return R;
		R.bEjecutado = true;
		Historial.Anadir(T.Utf8());
		FStringOutputDevice Salida;
		R.bReconocido = IConsoleManager::Get().ProcessUserConsoleInput(*T, Salida, Mundo);
		R.Mensaje = R.bReconocido ? FString::Printf("Hecho: %s", *T) : MensajeDeComandoDesconocido(T);
		FString Impreso = Salida.Texto.TrimEnd();
		if (!Impreso.IsEmpty())
		{
			// Whole characters: a cut through one would leave broken UTF-8 on screen.
			if (MaximoDeSalida > 0) Impreso = FString(UltimosCaracteres(Impreso.Utf8(), MaximoDeSalida));
			R.Mensaje += "\n";
			R.Mensaje += Impreso;
		}
		return R;
	}
}
