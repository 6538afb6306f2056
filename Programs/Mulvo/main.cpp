// mulvo: the game, headless, with its console on standard input.
#include "arranque.h"
#include "ejecucion.h"
#include "opciones.h"

#include "Objects/Registry.h"

#include <cstdio>

int main(int Argc, char** Argv)
{
	using namespace mulvo::arranque;
	FResultadoDeOpciones R = LeerOpciones(Argc, Argv);
	// A bad command line ends with status 2 and its message on standard error, before anything is
	// registered or run.
	if (!R.Error.empty())
	{
		std::fprintf(stderr, "mulvo: %s\n", R.Error.c_str());
		return 2;
	}
	if (R.Opciones.bAyuda)
	{
		// Modules note their names in FRegistroDeArranque as they register, so this has to come
		// before Lineas() is printed below.
		RegistrarTodo();
		std::fputs(TextoDeAyuda().c_str(), stdout);
		std::fputs("\nOrden de registro del arranque:\n", stdout);
		for (const FString& L : FRegistroDeArranque::Lineas()) std::printf("  %s\n", *L);
		return 0;
	}
	if (!R.Opciones.Guardado.IsEmpty())
		if (const std::string Error = ComprobarCarpetaDeGuardado(R.Opciones.Guardado); !Error.empty())
		{
			std::fprintf(stderr, "mulvo: %s\n", Error.c_str());
			return 2;
		}
	return Ejecutar(R.Opciones, stdin);
}
