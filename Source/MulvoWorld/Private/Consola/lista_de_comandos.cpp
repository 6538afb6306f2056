/*
 * Collects the console objects under "mulvo." into rows, sorts them by name and turns them into
 * printable lines closed by a summary. The command's handler passes its optional first word as the
 * filter and prints what comes back, one line at a time. The table row and the signature at the
 * end tie that handler to its name and its one argument.
 */
#include "Consola/lista_de_comandos.h"

#include "Consola/argumentos.h"
#include "Consola/lector_de_argumentos.h"
#include "Console/ConsoleManager.h"
#include "Core/Utf8.h"

#include <algorithm>
#include <string>
#include <vector>

// mulvo.Comandos: the console's own objects as the console box offers them, every one with the
// first line of its help, so a tester without the window's Tab finds what there is to type.
namespace mulvo::consola
{
	TArray<FString> LineasDeLaListaDeComandos(const FString& Filtro)
	{
		struct FFila
		{
			std::string Nombre;
			FString Linea;
			bool bVariable;
		};
		std::vector<FFila> Filas;
		// Name and filter are both lowered and the filter may match anywhere in the name, "mulvo."
		// included. An empty filter keeps everything.
		const std::string Buscado = FString(Filtro).ToLower().Utf8();
		IConsoleManager::Get().ForEachConsoleObjectThatStartsWith(
		    [&](const char* Nombre, IConsoleObject* O) {
			    if (!Buscado.empty() && FString(Nombre).ToLower().Utf8().find(Buscado) == std::string::npos) return;
			    FString Ayuda = O->GetHelp();
			    const int32 Fin = Ayuda.Find("\n");
			    if (Fin != INDEX_NONE) Ayuda = Ayuda.Left(Fin);
			    IConsoleVariable* V = O->AsVariable();
			    // AsVariable gives null for a command. A variable also shows the value it has at
			    // this moment.
			    FString Linea = V ? FString::Printf("%s = %s", Nombre, *V->GetString()) : FString(Nombre);
			    if (!Ayuda.IsEmpty()) Linea += FString(": ") + Ayuda;
			    Filas.push_back({Nombre, std::move(Linea), V != nullptr});
		    },
		    "mulvo.");
		// In byte order, as the console box completes them.
		std::sort(Filas.begin(), Filas.end(), [](const FFila& A, const FFila& B) { return A.Nombre < B.Nombre; });
		TArray<FString> Lineas;
		int32 Variables = 0;
		for (FFila& F : Filas)
		{
			Variables += F.bVariable ? 1 : 0;
			// The text is moved out of the row, so after this loop only the number of rows in
			// Filas still counts.
			Lineas.Add(std::move(F.Linea));
		}
		const int32 Comandos = int32(Filas.size()) - Variables;
		// One closing line is added in either case, so the result is never empty, not even when
		// nothing matches.
		if (Filas.empty())
			Lineas.Add(FString::Printf("Ningun comando ni variable lleva %s en el nombre", *Citado(Filtro)));
		else
			Lineas.Add(FString::Printf("%d comandos y %d variables%s; 'nombre ?' da su ayuda", Comandos, Variables,
			                           Buscado.empty() ? "" : *FString::Printf(" con %s en el nombre", *Citado(Filtro))));
		return Lineas;
	}

	namespace
	{
		void Comandos(const TArray<FString>& Args, UWorld*)
		{
			for (const FString& L : LineasDeLaListaDeComandos(HayArgumento(Args, 0) ? Args[0] : FString())) ImprimirEnConsola(L);
		}

		const FFilaDeComando GLista[] = {
			{"mulvo.Comandos", nullptr, EFormaDeComando::MundoYArgumentos, &Comandos},
		};

		// Constructing this object registers the signature; the variable itself is not read here.
		// The filter may be up to 60 characters long.
		const FFirmas GFirmasDeLaLista({
			{"mulvo.Comandos", {Texto("texto", 60)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDeLaLista() { return GLista; }
}
