/*
 * Console commands of the flying club, turned into calls on the game mode of the given world.
 * ComandosDelAeroclub hands out the table that ties the command names to the handlers, and a
 * second table declares the arguments of the theory exam. The handlers hold no state: they check
 * the typed words, look up the mode and pass the order on, and without a mode the order is
 * dropped.
 */
#include "Aviacion/comandos_del_aeroclub.h"

#include "Console/ConsoleManager.h"
#include "Consola/lector_de_argumentos.h"
#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

namespace mulvo::consola
{
	namespace
	{
		using AModo = AMulvoPrimeraEscenaGameMode;

		void Escuela(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Escuela();
		}

		void Matricularse(const TArray<FString>& Args, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			const char* const Uso = UsoDe("mulvo.Matricularse");
			if (SobranArgumentos(Args, 1, Uso)) return;
			// No word at all enrols in "ppl", while a word outside these four is refused here, so
			// the mode receives one of the known courses.
			if (HayArgumento(Args, 0) && !PalabraEs(Args, 0, "ppl") && !PalabraEs(Args, 0, "lapl") && !PalabraEs(Args, 0, "ulm") && !PalabraEs(Args, 0, "planeador"))
				return RehusarOrden(FString::Printf("no hay curso \"%s\"", *Args[0]), Uso);
			M->Matricularse(HayArgumento(Args, 0) ? Args[0] : FString("ppl"));
		}

		void Leccion(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->Leccion();
		}

		void ExamenPractico(const TArray<FString>&, UWorld* Mundo)
		{
			AModo* M = ModoDeJuego<AModo>(Mundo);
			if (!M) return;
			// The handler looks at no result of ExamenPractico, so the text for a refusal has to
			// be handed over before the call.
			DecirSiNoDiceNada("No empieza el examen: hace falta un avion de la licencia en un aerodromo cercano y no volar ya");
			M->ExamenPractico();
		}

		void ExamenTeorico(const TArray<FString>& Args, UWorld* Mundo)
		{
			// Each answer a letter a to d (or "estudiado" alone): the fee is not charged for a line of nonsense.
			for (int32 I = 1; I < Args.Num(); ++I)
			{
				const std::string& R = Args[I].Utf8();
				const bool bLetra = R.size() == 1 && texto::Minuscula(R[0]) >= 'a' && texto::Minuscula(R[0]) <= 'd';
				// Args[0] is the subject, so answers start at 1. "3 a B" passes, as case is
				// ignored; "3 estudiado" passes too, but "3 a estudiado" is refused at the second
				// answer.
				if (!bLetra && !(I == 1 && Args.Num() == 2 && PalabraEs(Args, 1, "estudiado")))
					return RehusarComando("mulvo.ExamenTeorico", FString::Printf("la respuesta %s no es a, b, c ni d", *Citado(Args[I])));
			}
			if (AModo* M = ModoDeJuego<AModo>(Mundo)) M->ExamenTeorico(Args);
		}

		void LibroDeVuelo(const TArray<FString>&, UWorld* Mundo)
		{
			if (AModo* M = ModoDeJuego<AModo>(Mundo))
				for (const FString& L : M->InformeDelLibroDeVuelo()) ImprimirEnConsola(L);
		}

		const FFilaDeComando GComandosDelAeroclub[] = {
			{"mulvo.Escuela", nullptr, EFormaDeComando::Mundo, &Escuela},
			{"mulvo.Matricularse", nullptr, EFormaDeComando::MundoYArgumentos, &Matricularse},
			{"mulvo.Leccion", nullptr, EFormaDeComando::Mundo, &Leccion},
			{"mulvo.ExamenPractico", nullptr, EFormaDeComando::Mundo, &ExamenPractico},
			{"mulvo.ExamenTeorico", nullptr, EFormaDeComando::MundoYArgumentos, &ExamenTeorico},
			{"mulvo.LibroDeVuelo", nullptr, EFormaDeComando::Mundo, &LibroDeVuelo},
		};

		const FFirmas GFirmasDelAeroclub({
			// The subject is held within 0-8; a word is no subject.
			{"mulvo.ExamenTeorico", {Entero("materia").Obligatorio(), Texto("respuestas").Resto(400)}},
		});
	}

	std::span<const FFilaDeComando> ComandosDelAeroclub() { return GComandosDelAeroclub; }
}
