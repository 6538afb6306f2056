#include "Urbanismo/rotulacion_de_destinos.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint8_t Latina = 0xC3;

		// A two-byte Latin capital (À to Þ) or small letter (à to þ); the multiplication and
		// division signs between them are not letters and keep their case.
		bool es_mayuscula_latina(uint8_t B) { return B >= 0x80 && B <= 0x9E && B != 0x97; }
		bool es_minuscula_latina(uint8_t B) { return B >= 0xA0 && B <= 0xBE && B != 0xB7; }

		// Length of the letter at I (1 or 2 bytes), 0 when it is not a letter.
		size_t letra_en(const std::string& S, size_t I)
		{
			const uint8_t C = uint8_t(S[I]);
			if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) return 1;
			if (C == Latina && I + 1 < S.size() && (es_mayuscula_latina(uint8_t(S[I + 1])) || es_minuscula_latina(uint8_t(S[I + 1])))) return 2;
			return 0;
		}

		void a_minuscula(std::string& S, size_t I, size_t N)
		{
			if (N == 1 && S[I] >= 'A' && S[I] <= 'Z') S[I] = char(S[I] + 32);
			if (N == 2 && es_mayuscula_latina(uint8_t(S[I + 1]))) S[I + 1] = char(uint8_t(S[I + 1]) + 0x20);
		}

		void a_mayuscula(std::string& S, size_t I, size_t N)
		{
			if (N == 1 && S[I] >= 'a' && S[I] <= 'z') S[I] = char(S[I] - 32);
			if (N == 2 && es_minuscula_latina(uint8_t(S[I + 1]))) S[I + 1] = char(uint8_t(S[I + 1]) - 0x20);
		}

		constexpr std::array<std::string_view, 9> Particulas = {"de", "del", "la", "las", "los", "el", "y", "en", "a"};
	}

	std::string nombre_de_destino(std::string_view Nombre, bool Mayusculas) { return palabras_de_rotulo(Nombre, Mayusculas ? 1 : 0); }

	std::string palabras_de_rotulo(std::string_view Nombre, int Opcion)
	{
		const bool Mayusculas = Opcion == 1;
		std::string Salida;
		Salida.reserve(Nombre.size());
		bool Primera = true;
		size_t Inicio = 0;
		while (Inicio <= Nombre.size())
		{
			size_t Fin = Inicio;
			while (Fin < Nombre.size() && Nombre[Fin] != ' ' && Nombre[Fin] != '-') ++Fin;
			std::string Pieza(Nombre.substr(Inicio, Fin - Inicio));
			for (size_t I = 0; I < Pieza.size();)
			{
				const size_t N = letra_en(Pieza, I);
				if (N == 0) { ++I; continue; }
				a_minuscula(Pieza, I, N);
				if (Mayusculas) a_mayuscula(Pieza, I, N);
				I += N;
			}
			if (!Mayusculas && !Pieza.empty())
			{
				const bool Particula = !Primera && std::find(Particulas.begin(), Particulas.end(), Pieza) != Particulas.end();
				if (!Particula)
					for (size_t I = 0; I < Pieza.size(); ++I)
						if (const size_t N = letra_en(Pieza, I))
						{
							a_mayuscula(Pieza, I, N);
							break;
						}
			}
			if (!Pieza.empty()) Primera = false;
			Salida += Pieza;
			if (Fin == Nombre.size()) break;
			Salida += Nombre[Fin];
			Inicio = Fin + 1;
		}
		return Salida;
	}
}
