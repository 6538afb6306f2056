// Character coding, glyph strings to segments, serifs and the layout of a text.
#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Digits before a "." the integer part, after it the fraction; a "-" anywhere negates.
		double Numero(std::string_view S)
		{
			// "-12.5" builds Entero 12 and Fraccion 0.5 and returns -12.5; an empty string gives
			// 0.
			double Entero = 0, Fraccion = 0, Peso = 0.1;
			bool Negativo = false, Decimales = false;
			for (char C : S)
			{
				if (C == '-') Negativo = true;
				else if (C == '.') Decimales = true;
				else if (C >= '0' && C <= '9')
				{
					if (Decimales) Fraccion += (C - '0') * Peso, Peso *= 0.1;
					else Entero = Entero * 10 + (C - '0');
				}
			}
			const double V = Entero + Fraccion;
			return Negativo ? -V : V;
		}

		// The low byte holds the glyph code and bit 8 the accent; trazar_texto splits them again.
		uint16_t Entrada(uint8_t Codigo, bool Acento) { return uint16_t(Codigo | (Acento ? 0x100 : 0)); }
	}

	// Tokens are "x,y" points joined in order, and a "|" lifts the pen: "0,4 0,0|1,1 2,1" gives
	// two segments, with no line from 0,0 to 1,1. A point alone between bars draws nothing. X
	// shifts only the horizontal coordinate.
	void TextoEnTrazos::AnadirGlifo(std::string_view Glifo, double X)
	{
		bool Bajado = false;
		PuntoDeTrazo Anterior;
		size_t I = 0;
		while (I < Glifo.size())
		{
			const char C = Glifo[I];
			if (C == '|')
			{
				Bajado = false;
				++I;
				continue;
			}
			if (C == ' ')
			{
				++I;
				continue;
			}
			size_t F = I;
			while (F < Glifo.size() && Glifo[F] != ' ' && Glifo[F] != '|') ++F;
			const std::string_view Token = Glifo.substr(I, F - I);
			const size_t Coma = Token.find(',');
			const double PX = Numero(Token.substr(0, Coma));
			// Without a comma the one number serves as both coordinates.
			const double PY = Coma == std::string_view::npos ? PX : Numero(Token.substr(Coma + 1));
			const PuntoDeTrazo P{PX + X, PY};
			if (Bajado) Segmentos.push_back({Anterior, P});
			Anterior = P;
			Bajado = true;
			I = F;
		}
	}

	// Only segments from index Desde onwards are examined, so glyphs laid out earlier do not
	// receive serifs twice.
	void TextoEnTrazos::AnadirSerifas(uint64_t Desde)
	{
		// Collected apart, because appending to Segmentos inside the loop could invalidate S and
		// would make the loop visit the new serifs too.
		std::vector<SegmentoDeTrazo> Remates;
		for (size_t I = size_t(Desde); I < Segmentos.size(); ++I)
		{
			const SegmentoDeTrazo& S = Segmentos[I];
			const double DY = std::abs(S.Hasta.Y - S.Desde.Y), DX = std::abs(S.Hasta.X - S.Desde.X);
			// Only tall, nearly upright strokes qualify: one 6 high may drift at most 2.1
			// sideways.
			if (DY < 1.5 || DX > 0.35 * DY) continue;
			for (const PuntoDeTrazo& P : {S.Desde, S.Hasta})
				for (double Linea : {0.0, 4.0, 6.0, -2.0})
					if (std::abs(P.Y - Linea) <= 0.05)
					{
						Remates.push_back({{P.X - 0.7, P.Y}, {P.X + 0.7, P.Y}});
						break;
					}
		}
		Segmentos.insert(Segmentos.end(), Remates.begin(), Remates.end());
	}

	// Reads UTF-8 and returns one code per drawable character. Codes 1 to 6 stand for Ñ, ñ, º, €,
	// · and ª, so the glyph table must use the same numbers.
	std::vector<uint16_t> codigos_de_glifo(std::string_view Texto, bool Mayusculas, bool AcentosEnMayusculas)
	{
		std::vector<uint16_t> Codigos;
		Codigos.reserve(Texto.size());
		for (size_t I = 0; I < Texto.size(); ++I)
		{
			const uint8_t B = uint8_t(Texto[I]);
			if ((B == 0xC3 || B == 0xC2) && I + 1 < Texto.size())
			{
				const uint8_t S = uint8_t(Texto[++I]);
				if (B == 0xC3)
				{
					// Second UTF-8 bytes of Á É Í Ó Ú and á é í ó ú, in the order of Vocal.
					static constexpr uint8_t Mayus[] = {0x81, 0x89, 0x8D, 0x93, 0x9A}, Minus[] = {0xA1, 0xA9, 0xAD, 0xB3, 0xBA};
					static constexpr char Vocal[] = "AEIOU";
					bool Hecho = false;
					for (int V = 0; V < 5 && !Hecho; ++V)
						if (S == Mayus[V]) Codigos.push_back(Entrada(uint8_t(Vocal[V]), AcentosEnMayusculas)), Hecho = true;
						else if (S == Minus[V])
						{
							// A lowercase vowel keeps its accent; once capitalised it obeys
							// AcentosEnMayusculas.
							Codigos.push_back(Mayusculas ? Entrada(uint8_t(Vocal[V]), AcentosEnMayusculas)
							                             : Entrada(uint8_t(Vocal[V] - 'A' + 'a'), true));
							Hecho = true;
						}
					if (Hecho) continue;
					switch (S)
					{
						case 0x91: Codigos.push_back(1); break;
						case 0xB1: Codigos.push_back(Mayusculas ? 1 : 2); break;
						case 0x9C: Codigos.push_back('U'); break;
						case 0xBC: Codigos.push_back(Mayusculas ? 'U' : 'u'); break;
						case 0xA7: Codigos.push_back(Mayusculas ? 'C' : 'c'); break;
						default: break; // other accented letters and the inverted marks are dropped
					}
				}
				else if (S == 0xAA) Codigos.push_back(6);
				else if (S == 0xBA) Codigos.push_back(3);
				else if (S == 0xB7) Codigos.push_back(5);
				// Both bytes are consumed even when nothing was added, so an unlisted character
				// vanishes whole.
				continue;
			}
			if (B == 0xE2 && I + 2 < Texto.size())
			{
				// Of the three-byte characters starting with E2 only the euro sign is kept; the
				// rest, such as curly quotes, are skipped.
				if (uint8_t(Texto[I + 1]) == 0x82 && uint8_t(Texto[I + 2]) == 0xAC) Codigos.push_back(4);
				I += 2;
				continue;
			}
			Codigos.push_back(Mayusculas && B >= 'a' && B <= 'z' ? uint16_t(B - 'a' + 'A') : uint16_t(B));
		}
		return Codigos;
	}

	// Places glyphs by their ink: each is first drawn at 0 in Suelto to measure its extent, then
	// drawn into R with its left edge on the pen. The pen advances by that width, plus Espaciado
	// except after the last character.
	TextoEnTrazos trazar_texto(std::string_view Texto, const EstiloDeTrazos& Estilo)
	{
		TextoEnTrazos R;
		const std::vector<uint16_t> Codigos = codigos_de_glifo(Texto, Estilo.Mayusculas, Estilo.AcentosEnMayusculas);
		double Pluma = 0;
		TextoEnTrazos Suelto;
		for (size_t I = 0; I < Codigos.size(); ++I)
		{
			const uint8_t Codigo = uint8_t(Codigos[I] & 0xFF);
			const bool Acento = (Codigos[I] >> 8) != 0;
			const size_t Antes = R.Segmentos.size();
			// A space advances 2.6, and a glyph without segments 2.
			double Izquierda = 0, Derecha = 2.6;
			const std::string_view Glifo = Codigo == ' ' ? std::string_view() : glifo_de_texto(Codigo);
			if (Codigo != ' ')
			{
				Suelto.Segmentos.clear();
				Suelto.AnadirGlifo(Glifo, 0);
				if (Suelto.Segmentos.empty()) Izquierda = 0, Derecha = 2;
				else
				{
					Izquierda = Derecha = Suelto.Segmentos[0].Desde.X;
					for (const SegmentoDeTrazo& S : Suelto.Segmentos)
					{
						Izquierda = std::min({Izquierda, S.Desde.X, S.Hasta.X});
						Derecha = std::max({Derecha, S.Desde.X, S.Hasta.X});
					}
				}
				const double Desplazamiento = Pluma - Izquierda;
				// An accented i loses its dot.
				R.AnadirGlifo(Acento && Codigo == 'i' ? std::string_view("0,4 0,0") : Glifo, Desplazamiento);
				if (Acento)
				{
					// The accent is centred on the ink and starts at 6.7 over capitals, 4.9 over
					// lowercase. It is added after measuring, so it does not widen the advance.
					const double C = Desplazamiento + (Izquierda + Derecha) / 2;
					const double M = Codigo >= 'A' && Codigo <= 'Z' ? 6.7 : 4.9;
					R.Segmentos.push_back({{C - 0.5, M}, {C + 0.7, M + 1}});
				}
			}
			if (Estilo.Remates) R.AnadirRemates(Antes);
			Pluma += Derecha - Izquierda;
			if (I + 1 < Codigos.size()) Pluma += Estilo.Espaciado;
		}
		// The slant pivots on height 3: with Inclinacion 0.2 and Anchura 1, a point at height 6
		// moves 0.6 right and one at 0 moves 0.6 left. Ancho leaves the slant out.
		for (SegmentoDeTrazo& S : R.Segmentos)
			for (PuntoDeTrazo* P : {&S.Desde, &S.Hasta}) P->X = P->X * Estilo.Anchura + (P->Y - 3) * Estilo.Inclinacion;
		R.Ancho = Pluma * Estilo.Anchura;
		return R;
	}
}
