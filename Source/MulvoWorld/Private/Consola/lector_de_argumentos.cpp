/*
 * Checks a command's words against the signature declared for it and words the refusal when they
 * do not fit. FFirmas objects fill a shared map keyed by lower-case name; ArgumentosValen looks
 * the command up there, asks MotivoDeRechazo for a reason and reports it with the usage text.
 * MotivoDeRechazo picks the argument list, MotivoDeLaLista walks it word by word and MotivoDeUno
 * judges one word. In all three, nullopt means accepted and a string is the reason shown to the
 * player.
 */
#include "Consola/lector_de_argumentos.h"

#include "Consola/argumentos.h"
#include "Consola/lecturas_estrictas.h"
#include "Console/ConsoleManager.h"
#include "Core/Utf8.h"

#include <cmath>
#include <map>

namespace mulvo::consola
{
	namespace
	{
		// A function-local static, because FFirmas objects at namespace scope in other sources
		// register during static initialisation, in no fixed order between them. The map is built
		// by whichever call comes first.
		std::map<std::string, FFirmaDeComando>& Firmas()
		{
			static std::map<std::string, FFirmaDeComando> F;
			return F;
		}

		FString Numero(double V)
		{
			if (std::isinf(V)) return V > 0 ? "infinito" : "-infinito";
			// Whole values below 1e15 fit an int64 exactly and are printed in full, so a limit of
			// 2000000 does not come out as 2e+06.
			if (V == std::floor(V) && std::abs(V) < 1e15) return FString::FromInt(int64(V));
			return FString::Printf("%g", V);
		}

		FString ListaDePalabras(const std::vector<std::string>& P)
		{
			FString R;
			for (size_t I = 0; I < P.size(); ++I)
			{
				if (I) R += ", ";
				R += FString(P[I]);
			}
			return R;
		}

		bool EsUnaDe(const FString& Palabra, const std::vector<std::string>& P)
		{
			for (const std::string& W : P)
				if (mulvo::texto::IgualesSinMayusculas(Palabra.Utf8(), W)) return true;
			return false;
		}

		// Written like a whole number but too long for 64 bits: out of any range, not "no number".
		bool PareceEnteroLargo(const FString& T)
		{
			const std::string& S = T.Utf8();
			size_t I = (!S.empty() && (S[0] == '+' || S[0] == '-')) ? 1 : 0;
			// An empty word or a lone sign has no digits and so is not a long number.
			if (I == S.size()) return false;
			for (size_t K = I; K < S.size(); ++K)
				if (S[K] < '0' || S[K] > '9') return false;
			return true;
		}

		// V is what gets compared and Escrito what gets quoted, so the message shows the typed
		// text even when V is only a marker such as 1e300.
		std::optional<FString> FueraDeRango(const FArgumento& A, double V, const FString& Escrito, UWorld* Mundo)
		{
			if (V < A.Min || V > A.Max)
			{
				// A limit at infinity is left out of the message: with Max at infinity only Min
				// can have been broken, and the other way round.
				if (std::isinf(A.Max)) return FString::Printf("%s %s es menor que %s", A.Nombre, *Citado(Escrito), *Numero(A.Min));
				if (std::isinf(A.Min)) return FString::Printf("%s %s pasa de %s", A.Nombre, *Citado(Escrito), *Numero(A.Max));
				return FString::Printf("%s %s no esta entre %s y %s", A.Nombre, *Citado(Escrito), *Numero(A.Min), *Numero(A.Max));
			}
			// Valid ids run from PrimerId to PrimerId + N - 1, with N counted at the moment of the
			// call. With PrimerId 1 and N 3, typing 4 is refused as "de 1 a 3". A nullopt count
			// skips the test.
			if (A.CuantosHay && V >= double(A.PrimerId))
				if (const std::optional<int64> N = A.CuantosHay(Mundo); N && V >= double(A.PrimerId + *N))
					return *N <= 0 ? FString::Printf("no hay %s %s (hay 0)", A.Nombre, *Escrito)
					               : FString::Printf("no hay %s %s (de %lld a %lld)", A.Nombre, *Escrito, (long long)A.PrimerId, (long long)(A.PrimerId + *N - 1));
			return std::nullopt;
		}

		std::optional<FString> MotivoDeUno(const FArgumento& A, const FString& T, UWorld* Mundo)
		{
			// For the numeric kinds, Palabras holds words accepted in place of a number, so they
			// must pass before any parsing. Palabra makes its own check below, and Texto is judged
			// by length alone.
			if (A.Clase != EClaseDeArgumento::Texto && A.Clase != EClaseDeArgumento::Palabra && EsUnaDe(T, A.Palabras)) return std::nullopt;
			switch (A.Clase)
			{
			case EClaseDeArgumento::Entero:
			{
				if (const std::optional<int64> N = EnteroExacto(T)) return FueraDeRango(A, double(*N), T, Mundo);
				// EnteroExacto turns away anything over 19 characters. The marker keeps the sign
				// and lies beyond a finite limit such as 1000, so the refusal speaks of the range
				// and not of a word that is no number.
				if (PareceEnteroLargo(T)) return FueraDeRango(A, T[0] == '-' ? -1e300 : 1e300, T, Mundo);
				return FString::Printf("%s no es un numero entero", *Citado(T));
			}
			case EClaseDeArgumento::Real:
			{
				if (const std::optional<double> V = RealExacto(T)) return FueraDeRango(A, *V, T, Mundo);
				return FString::Printf("%s no es un numero", *Citado(T));
			}
			case EClaseDeArgumento::Natural:
			{
				if (NaturalExacto(T)) return std::nullopt;
				return FString::Printf("%s no es un numero natural (solo cifras, hasta 18446744073709551615)", *Citado(T));
			}
			case EClaseDeArgumento::Palabra:
				if (EsUnaDe(T, A.Palabras)) return std::nullopt;
				// With bPorPrefijo the start of a word is enough, as "ma" for "maletero". The
				// empty word is kept out because it is a prefix of everything.
				if (A.bPorPrefijo && !T.IsEmpty())
					for (const std::string& W : A.Palabras)
						if (FString(W).StartsWith(T, ESearchCase::IgnoreCase)) return std::nullopt;
				return FString::Printf("%s no es %s: %s", *Citado(T), A.Palabras.size() == 1 ? "la palabra" : "ninguna de", *ListaDePalabras(A.Palabras));
			case EClaseDeArgumento::Texto:
				if (NumeroDeCaracteres(T.Utf8()) > A.LargoMaximo) return FString::Printf("%s pasa de %d letras", A.Nombre, A.LargoMaximo);
				return std::nullopt;
			}
			return std::nullopt;
		}

		// Desde is 1 when the first word has already chosen a form and 0 otherwise. The first
		// reason found ends the walk.
		std::optional<FString> MotivoDeLaLista(const std::vector<FArgumento>& Lista, const TArray<FString>& Args, int32 Desde, UWorld* Mundo)
		{
			int32 I = Desde;
			for (const FArgumento& A : Lista)
			{
				// The first absent argument settles the result, and those declared after it are
				// not looked at. An optional argument therefore has to be declared after the
				// mandatory ones.
				if (!Args.IsValidIndex(I))
				{
					if (A.bObligatorio) return FString::Printf("falta %s", A.Nombre);
					return std::nullopt;
				}
				// Takes all the remaining words as one text, spaces between them included in the
				// length. Nothing declared after it is reached, and neither is the test for words
				// left over.
				if (A.bResto)
				{
					const FString Resto = UnirDesde(Args, I);
					if (NumeroDeCaracteres(Resto.Utf8()) > A.LargoMaximo) return FString::Printf("%s pasa de %d letras", A.Nombre, A.LargoMaximo);
					return std::nullopt;
				}
				if (std::optional<FString> M = MotivoDeUno(A, Args[I], Mundo)) return M;
				++I;
			}
			if (Args.IsValidIndex(I)) return FString::Printf("sobra %s", *Citado(Args[I]));
			return std::nullopt;
		}
	}

	FArgumento Entero(const char* Nombre, double Min, double Max)
	{
		FArgumento A;
		A.Nombre = Nombre, A.Clase = EClaseDeArgumento::Entero, A.Min = Min, A.Max = Max;
		return A;
	}

	FArgumento Real(const char* Nombre, double Min, double Max)
	{
		FArgumento A;
		A.Nombre = Nombre, A.Clase = EClaseDeArgumento::Real, A.Min = Min, A.Max = Max;
		return A;
	}

	FArgumento Natural(const char* Nombre)
	{
		FArgumento A;
		A.Nombre = Nombre, A.Clase = EClaseDeArgumento::Natural;
		return A;
	}

	FArgumento Palabra(const char* Nombre, std::initializer_list<const char*> Palabras)
	{
		FArgumento A;
		A.Nombre = Nombre, A.Clase = EClaseDeArgumento::Palabra;
		A.Palabras.assign(Palabras.begin(), Palabras.end());
		return A;
	}

	FArgumento Texto(const char* Nombre, int32 LargoMaximo)
	{
		FArgumento A;
		A.Nombre = Nombre, A.Clase = EClaseDeArgumento::Texto, A.LargoMaximo = LargoMaximo;
		return A;
	}

	// Constructing the object is what registers the signatures. Keys are lowered just as FirmaDe
	// lowers its search, and a repeated name replaces the earlier signature.
	FFirmas::FFirmas(std::initializer_list<FFirmaDeComando> Lista)
	{
		for (const FFirmaDeComando& F : Lista) Firmas().insert_or_assign(mulvo::texto::Minusculas(F.Nombre), F);
	}

	// The pointer leads into the map itself. Adding other names does not move it, but registering
	// the same name again overwrites what it points to.
	const FFirmaDeComando* FirmaDe(const FString& Nombre)
	{
		const auto It = Firmas().find(mulvo::texto::Minusculas(Nombre.Utf8()));
		return It == Firmas().end() ? nullptr : &It->second;
	}

	std::optional<FString> MotivoDeRechazo(const FFirmaDeComando& Firma, const TArray<FString>& Args, UWorld* Mundo)
	{
		// Tested before any list, so a command whose arguments are all optional still needs
		// bSinNadaVale to be called bare.
		if (Args.IsEmpty() && !Firma.bSinNadaVale) return FString("falta lo que hay que hacer");
		if (!Firma.Formas.empty() && !Args.IsEmpty())
		{
			// A form whose word matches the first argument takes over, and its own list starts at
			// the second. When none matches, the plain list is tried from the first word; without
			// such a list, the refusal names the words of the forms.
			for (const FFormaDeLlamada& F : Firma.Formas)
				if (F.Palabra && mulvo::texto::IgualesSinMayusculas(Args[0].Utf8(), F.Palabra)) return MotivoDeLaLista(F.Argumentos, Args, 1, Mundo);
			if (Firma.Argumentos.empty())
			{
				std::vector<std::string> Palabras;
				for (const FFormaDeLlamada& F : Firma.Formas)
					if (F.Palabra) Palabras.push_back(F.Palabra);
				return FString::Printf("%s no es ninguna de: %s", *Citado(Args[0]), *ListaDePalabras(Palabras));
			}
		}
		return MotivoDeLaLista(Firma.Argumentos, Args, 0, Mundo);
	}

	// A command without a registered signature is accepted unchecked. When this returns false the
	// refusal has already been printed, so the caller has only to stop.
	bool ArgumentosValen(const FString& Comando, const TArray<FString>& Args, UWorld* Mundo)
	{
		const FFirmaDeComando* F = FirmaDe(Comando);
		if (!F) return true;
		const std::optional<FString> Motivo = MotivoDeRechazo(*F, Args, Mundo);
		if (!Motivo) return true;
		RehusarComando(*Comando, *Motivo);
		return false;
	}

	// Falls back to the command's name when the object does not exist or has no help, so the
	// refusal still has something to show as usage.
	const char* UsoDe(const char* Comando)
	{
		const IConsoleObject* O = IConsoleManager::Get().FindConsoleObject(Comando);
		return O && !O->GetHelp().IsEmpty() ? *O->GetHelp() : Comando;
	}

	void RehusarComando(const char* Comando, const FString& Motivo) { RehusarOrden(Motivo, UsoDe(Comando)); }

	// Counts and cuts by characters through the UTF-8 helpers, not by bytes. A word of 41
	// characters keeps its first 40, with the dots inside the quotes.
	FString Citado(const FString& Palabra)
	{
		constexpr int32 Largo = 40;
		if (NumeroDeCaracteres(Palabra.Utf8()) <= Largo) return "'" + Palabra + "'";
		return "'" + FString(PrimerosCaracteres(Palabra.Utf8(), Largo)) + "...'";
	}
}
