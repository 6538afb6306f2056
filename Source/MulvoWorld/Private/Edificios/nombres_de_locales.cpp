/*
 * Produces the texts that signs carry: names from templates, web forms of names, phone numbers and
 * house numbers. Choices come from hashing the caller's seed, so equal arguments give equal texts.
 */
#include "Edificios/nombres_de_locales.h"

#include "Geo/azar.h"
#include "Edificios/descripciones_de_rotulo.h"

namespace mulvo::escena
{
	namespace
	{
		std::string_view elegir(std::span<const std::string_view> Lista, uint64_t Semilla, uint64_t Sal)
		{
			// The salt separates draws that share one seed, and the list must not be empty because
			// its size is the divisor.
			return Lista[mezcla64(Semilla ^ Sal) % Lista.size()];
		}

		void dos_cifras(std::string& S, uint64_t V)
		{
			// Keeps the leading zero, 5 becoming "05"; V must be below 100.
			S += char('0' + V / 10);
			S += char('0' + V % 10);
		}
	}

	void rellenar_plantilla(std::string& Salida, std::string_view Plantilla, uint64_t Semilla, int32_t Anio, std::string_view Municipio)
	{
		Salida.clear();
		for (size_t I = 0; I < Plantilla.size(); ++I)
		{
			// Only a complete brace, letter, brace group is a placeholder; anything else is copied
			// as it stands. A group with an unknown letter vanishes.
			if (Plantilla[I] != '{' || I + 2 >= Plantilla.size() || Plantilla[I + 2] != '}')
			{
				Salida += Plantilla[I];
				continue;
			}
			switch (Plantilla[I + 1])
			{
			case 'A': Salida += elegir(apellidos(), Semilla, 161); break;
			case 'L': Salida += elegir(nombres_de_lugar(), Semilla, 212); break;
			case 'M': Salida += Municipio; break;
			case 'N': Salida += elegir(nombres_de_pila(Anio), Semilla, 178); break;
			case 'S': Salida += elegir(santos(), Semilla, 195); break;
			default: break;
			}
			I += 2;
		}
	}

	std::string nombre_para_web(std::string_view Nombre)
	{
		// Á É Í Ó Ú Ü Ñ á é í ó ú ü ñ as the second byte after 0xC3, and their plain letters.
		static constexpr unsigned char Acentos[14] = {0x81, 0x89, 0x8D, 0x93, 0x9A, 0x9C, 0x91, 0xA1, 0xA9, 0xAD, 0xB3, 0xBA, 0xBC, 0xB1};
		static constexpr char Llanas[] = "aeiouunaeiouun";
		std::string S;
		for (size_t I = 0; I < Nombre.size(); ++I)
		{
			const unsigned char C = static_cast<unsigned char>(Nombre[I]);
			if (C >= 'A' && C <= 'Z') S += char(C - 'A' + 'a');
			else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) S += char(C);
			else if (C == 0xC3 && I + 1 < Nombre.size())
			{
				// Accented letters take two bytes in UTF-8, so a match consumes both. "Peña 2"
				// becomes "pena2", as spaces and other signs are dropped.
				const unsigned char D = static_cast<unsigned char>(Nombre[I + 1]);
				for (int32_t K = 0; K < 14; ++K)
					if (Acentos[K] == D)
					{
						S += Llanas[K];
						++I;
						break;
					}
			}
		}
		return S;
	}

	std::string texto_de_telefono(uint64_t SemillaDelNumero, uint64_t SemillaDeZona, int32_t Anio)
	{
		std::string S = "Tel. ";
		if (Anio >= 1998) S += std::to_string(SemillaDeZona % 80 + 910) + " ";
		// Seed 0x0C0507 gives 29, 77 and 12, hence "Tel. 29 77 12" before 1998.
		S += std::to_string(SemillaDelNumero % 70 + 20);
		S += ' ';
		dos_cifras(S, (SemillaDelNumero >> 8) % 100);
		S += ' ';
		dos_cifras(S, (SemillaDelNumero >> 16) % 100);
		return S;
	}

	DescripcionDeRotulo rotulo_de_numero(uint64_t Numero, uint8_t Antigua, int32_t Anio, uint64_t Semilla)
	{
		// Starts from a building sign so that the fields not overwritten below keep its style.
		DescripcionDeRotulo D = rotulo_de_edificio(NombreDeCalle{}, Semilla, Antigua != 0, Anio);
		D.Clase = 3;
		D.Pictograma = 0;
		D.Texto = std::to_string(Numero);
		D.Linea2.clear();
		return D;
	}
}
