/*
 * Turns typed text into a name to show, a name for the file and a variant not yet taken.
 * limpiar_nombre limits what is shown, nombre_de_fichero reduces it to lower-case ASCII, digits
 * and hyphens, and nombre_libre combines both. Text is walked by whole UTF-8 characters, so a cut
 * does not split one.
 */
#include "Hogar/nombres_de_partida.h"
#include "Partida/texto_de_partida.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// The lead byte gives the length, cut to what is left of the text; a stray continuation
		// byte counts as one character.
		size_t largo_del_caracter(std::string_view T, size_t I)
		{
			const unsigned char C = static_cast<unsigned char>(T[I]);
			const size_t L = C < 0xC0 ? 1 : C < 0xE0 ? 2 : C < 0xF0 ? 3 : 4;
			return std::min(L, T.size() - I);
		}

		struct Pliegue { std::string_view De; char A; };
		constexpr Pliegue Pliegues[] = {
			{"\xC3\xA1", 'a'}, {"\xC3\xA0", 'a'}, {"\xC3\xA4", 'a'}, {"\xC3\xA9", 'e'}, {"\xC3\xA8", 'e'}, {"\xC3\xAB", 'e'}, {"\xC3\xAD", 'i'},
			{"\xC3\xAC", 'i'}, {"\xC3\xAF", 'i'}, {"\xC3\xB3", 'o'}, {"\xC3\xB2", 'o'}, {"\xC3\xB6", 'o'}, {"\xC3\xBA", 'u'}, {"\xC3\xB9", 'u'},
			{"\xC3\xBC", 'u'}, {"\xC3\xB1", 'n'}, {"\xC3\xA7", 'c'}, {"\xC3\x81", 'a'}, {"\xC3\x89", 'e'}, {"\xC3\x8D", 'i'}, {"\xC3\x93", 'o'},
			{"\xC3\x9A", 'u'}, {"\xC3\x9C", 'u'}, {"\xC3\x91", 'n'}, {"\xC3\x87", 'c'}, {"\xC2\xBA", 'o'},
		};
	}

	// Blanks and control characters at the ends vanish, and runs of them inside become one space.
	// The limit is 32 characters, not bytes.
	std::string limpiar_nombre(std::string_view T)
	{
		std::string R;
		size_t Cuenta = 0;
		bool Pendiente = false;
		for (size_t I = 0; I < T.size();)
		{
			const size_t L = largo_del_caracter(T, I);
			const unsigned char C = static_cast<unsigned char>(T[I]);
			if ((L == 1 && (C <= 32 || C == 127)) || es_caracter_de_control(T, I, L))
			{
				if (!R.empty()) Pendiente = true;
				I += L;
				continue;
			}
			const size_t Necesita = 1 + (Pendiente ? 1 : 0);
			// The waiting space and the character after it go in together or not at all, so a name
			// never ends in a space.
			if (Cuenta + Necesita > 32) break;
			if (Pendiente) R += ' ';
			R.append(T.substr(I, L));
			Cuenta += Necesita;
			Pendiente = false;
			I += L;
		}
		return R;
	}

	// Whatever has no letter or digit to stand for it becomes a single hyphen between kept parts:
	// "Mi Mundo (2)" gives "mi-mundo-2". Text with nothing usable gives "partida".
	std::string nombre_de_fichero(std::string_view T)
	{
		std::string R;
		bool Separador = false;
		for (size_t I = 0; I < T.size() && R.size() < 40;)
		{
			const size_t L = largo_del_caracter(T, I);
			char Letra = 0;
			if (L == 1)
			{
				const char C = T[I];
				if (C >= 'A' && C <= 'Z') Letra = char(C - 'A' + 'a');
				else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) Letra = C;
			}
			else
				for (const Pliegue& P : Pliegues)
					if (T.substr(I, L) == P.De) Letra = P.A;
			I += L;
			if (!Letra)
			{
				Separador = true;
				continue;
			}
			if (Separador && !R.empty())
			{
				R += '-';
				if (R.size() >= 40) break;
			}
			Separador = false;
			R += Letra;
		}
		while (!R.empty() && R.back() == '-') R.pop_back();
		return R.empty() ? "partida" : R;
	}

	std::string nombre_libre(std::string_view Base, const std::vector<std::string>& Usados)
	{
		std::string Candidato = limpiar_nombre(Base);
		if (Candidato.empty()) Candidato = "Mi mundo";
		// Names are compared as file names, so Usados must hold that form. "Mi mundo" and "MI
		// MUNDO!" clash, as both give "mi-mundo".
		auto Libre = [&](const std::string& N) { return std::find(Usados.begin(), Usados.end(), nombre_de_fichero(N)) == Usados.end(); };
		if (Libre(Candidato)) return Candidato;
		for (int N = 2; N <= 999; ++N)
		{
			const std::string Sufijo = " (" + std::to_string(N) + ")";
			// The first 32 - suffix length characters, whole.
			const size_t Caben = 32 - Sufijo.size();
			size_t Fin = 0;
			for (size_t Cuenta = 0; Fin < Candidato.size() && Cuenta < Caben; ++Cuenta) Fin += largo_del_caracter(Candidato, Fin);
			// " (2)" leaves 28 characters for the base. Cleaning again removes a space left at the
			// cut, before the suffix brings its own.
			const std::string Nombre = limpiar_nombre(std::string_view(Candidato).substr(0, Fin)) + Sufijo;
			if (Libre(Nombre)) return Nombre;
		}
		return Candidato;
	}
}

FString NombreDeMundo(const FString& Tecleado)
{
	const std::string N = mulvo::escena::limpiar_nombre(Tecleado.Utf8());
	return N.empty() ? FString("Mi mundo") : FString(N);
}
