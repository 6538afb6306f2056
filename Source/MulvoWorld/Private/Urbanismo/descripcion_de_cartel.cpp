/*
 * Turns a sign description into a line-based text and back. The text starts with a "CARTEL"
 * header, then each row takes one "~" line followed by its destination lines. DesdeClave rebuilds
 * the nesting from line order alone, hanging each destination line on the last row read. Texts go
 * in unescaped, so the separators are reserved characters. Readers tolerate damage: a field, row
 * or header that is too short leaves defaults instead of stopping the read.
 */
#include "Urbanismo/descripcion_de_cartel.h"

#include "Urbanismo/atlas_de_senales.h"

#include <cmath>
#include <type_traits>

namespace mulvo::escena
{
	namespace
	{
		// The one number rule of the format: every digit counts, a "-" anywhere makes the value
		// negative, everything else is skipped; the value wraps in the width of its field.
		template <typename Entero>
		Entero numero(std::string_view Campo)
		{
			using SinSigno = std::make_unsigned_t<Entero>;
			// The sum runs in the unsigned type so that overflow wraps by definition: "300" read
			// as uint8_t gives 44.
			SinSigno V = 0;
			bool Negativo = false;
			for (const char C : Campo)
			{
				if (C == '-') Negativo = true;
				else if (C >= '0' && C <= '9') V = SinSigno(SinSigno(V * 10u) + SinSigno(C - '0'));
			}
			// Negating after the loop is what lets the "-" stand anywhere: "12-3" gives -123.
			if (Negativo) V = SinSigno(SinSigno(0) - V);
			return Entero(V);
		}

		std::string entero(double V)
		{
			// Nearest integer, halves away from zero, held in 32 bits.
			const double R = std::round(V);
			// Written as a negated test so that NaN also lands here. Both limits must be checked
			// before the cast, which is undefined for values outside int32_t.
			if (!(R >= -2147483648.0)) return "-2147483648";
			if (R > 2147483647.0) return "2147483647";
			return std::to_string(int32_t(R));
		}

		// The place in this string plus one is the pictogram code, so 'g' is 3. Writer and reader
		// share it, and reordering changes the meaning of texts already written. 's' cannot join
		// it, because it marks Salida in the same field.
		const char LetrasDePictograma[] = "rpgctk";

		// Fields of a "|" line without copying: views into Texto.
		std::vector<std::string_view> campos(std::string_view Texto, char Separador)
		{
			std::vector<std::string_view> Piezas;
			size_t Desde = 0;
			for (;;)
			{
				const size_t Hasta = Texto.find(Separador, Desde);
				if (Hasta == std::string_view::npos)
				{
					// The rest is pushed even when empty, so the result has at least one piece:
					// "a||" gives "a" and two empty views. The views last only as long as the text
					// behind them.
					Piezas.push_back(Texto.substr(Desde));
					return Piezas;
				}
				Piezas.push_back(Texto.substr(Desde, Hasta - Desde));
				Desde = Hasta + 1;
			}
		}
	}

	PanelDeDosLineas panel_de_dos_lineas(std::string Superior, std::string Principal)
	{
		PanelDeDosLineas P;
		// An empty upper text adds no line, while the main line is always there.
		if (!Superior.empty()) P.Filas.push_back({std::move(Superior), EstiloSuperior});
		P.Filas.push_back({std::move(Principal), EstiloPrincipal});
		return P;
	}

	FilaDeCartel PanelDeDosLineas::Fila() const
	{
		FilaDeCartel F;
		F.Tipo = 0;
		F.Esquema = 2;
		F.Centrada = true;
		for (const Renglon& R : Filas)
		{
			LineaDeCartel L;
			L.Destino = R.Texto;
			L.Secundaria = R.Estilo == EstiloSuperior;
			F.Lineas.push_back(std::move(L));
		}
		return F;
	}

	FilaDeCartel fila_de_nombre(std::string Cabecera, std::string Nombre) { return panel_de_dos_lineas(std::move(Cabecera), std::move(Nombre)).Fila(); }

	std::vector<std::string> partir_texto(std::string_view Texto, char Separador)
	{
		std::vector<std::string> Piezas;
		for (const std::string_view P : campos(Texto, Separador)) Piezas.emplace_back(P);
		return Piezas;
	}

	std::string escribir_linea_de_cartel(const LineaDeCartel& L)
	{
		std::string T = std::to_string(unsigned(L.Flecha)) + "|" + (L.Secundaria ? "1" : "0");
		if (L.Salida) T += 's';
		// A code outside 1 to 6 writes no letter and therefore reads back as 0.
		if (L.Pictograma >= 1 && L.Pictograma <= 6) T += LetrasDePictograma[L.Pictograma - 1];
		T += '|';
		for (size_t I = 0; I < L.Placas.size(); ++I)
		{
			if (I > 0) T += ',';
			T += std::to_string(unsigned(L.Placas[I].Color)) + ":" + L.Placas[I].Texto;
		}
		T += "|" + L.Destino + "|" + L.TextoFinal;
		// The sixth field appears only for a nonzero value; the reader takes its absence as 0.
		if (L.Rumbo != 0) T += "|" + std::to_string(L.Rumbo);
		return T;
	}

	std::string escribir_fila_de_cartel(const FilaDeCartel& F)
	{
		std::string T = "~" + std::to_string(unsigned(F.Tipo)) + "|" + std::to_string(unsigned(F.Esquema)) + "|" +
		                (F.Centrada ? "1" : "0") + "|" + std::to_string(unsigned(F.Flecha)) + "|" + F.TextoIzquierdo + "|" +
		                F.TextoDerecho + "|";
		// These two prefixes share the last field with the lanes and each ends in ";", as in
		// "E2;P3;1@500".
		if (F.Escudo != 0) T += "E" + std::to_string(F.Escudo) + ";";
		if (F.Glorieta != 0) T += "P" + std::to_string(F.Glorieta) + ";";
		for (size_t I = 0; I < F.Carriles.size(); ++I)
		{
			if (I > 0) T += ',';
			// The position is kept in whole thousandths: 0.25 is written as 250 and finer detail
			// is lost.
			T += std::to_string(unsigned(F.Carriles[I].Direccion)) + "@" + entero(F.Carriles[I].Posicion * 1000.0);
		}
		return T;
	}

	std::string escribir_cartel(const DescripcionDeCartel& D)
	{
		std::string T = "CARTEL|" + entero(D.Tamano) + "|" + (D.Holgado ? "1" : "0") + "|" + std::to_string(unsigned(D.Punta)) + "|" +
		                D.Titulo + "|" + entero(D.AnchoMinimo);
		for (const FilaDeCartel& F : D.Filas)
		{
			T += "\n" + escribir_fila_de_cartel(F);
			for (const LineaDeCartel& L : F.Lineas) T += "\n" + escribir_linea_de_cartel(L);
		}
		return T;
	}

	bool leer_linea_de_cartel(std::string_view Texto, LineaDeCartel& L)
	{
		const std::vector<std::string_view> C = campos(Texto, '|');
		// Rejected before L is touched, so the caller's line stays as it was.
		if (C.size() < 5) return false;
		L.Flecha = numero<uint8_t>(C[0]);
		L.Secundaria = !C[1].empty() && C[1][0] == '1';
		L.Salida = C[1].find('s') != std::string_view::npos;
		L.Pictograma = 0;
		// With several letters the last one in table order wins: "pc" gives 4.
		for (uint8_t K = 0; K < 6; ++K)
			if (C[1].find(LetrasDePictograma[K]) != std::string_view::npos) L.Pictograma = uint8_t(K + 1);
		L.Placas.clear();
		if (!C[2].empty())
			for (const std::string_view P : campos(C[2], ','))
			{
				const size_t Dos = P.find(':');
				// A plate without a colon is dropped. Only the first colon separates, so the
				// plate's text may hold more of them.
				if (Dos == std::string_view::npos) continue;
				L.Placas.push_back({numero<uint8_t>(P.substr(0, Dos)), std::string(P.substr(Dos + 1))});
			}
		L.Destino = std::string(C[3]);
		L.TextoFinal = std::string(C[4]);
		L.Rumbo = C.size() > 5 ? numero<int32_t>(C[5]) : 0;
		return true;
	}

	FilaDeCartel leer_fila_de_cartel(std::string_view Texto)
	{
		FilaDeCartel F;
		if (!Texto.empty() && Texto[0] == '~') Texto.remove_prefix(1);
		const std::vector<std::string_view> C = campos(Texto, '|');
		// A short row still comes back with defaults, and DesdeClave adds it, so the lines below
		// it do not slide onto the previous row.
		if (C.size() < 7) return F;
		F.Tipo = numero<uint8_t>(C[0]);
		F.Esquema = numero<uint8_t>(C[1]);
		F.Centrada = C[2] == "1";
		F.Flecha = numero<uint8_t>(C[3]);
		F.TextoIzquierdo = std::string(C[4]);
		F.TextoDerecho = std::string(C[5]);
		std::string_view Cola = C[6];
		// Takes the prefixes in either order until something else starts. A prefix without ";"
		// uses up the whole field and leaves no lanes.
		while (!Cola.empty() && (Cola[0] == 'E' || Cola[0] == 'P'))
		{
			const size_t Fin = Cola.find(';');
			const int32_t V = numero<int32_t>(Cola.substr(1, Fin == std::string_view::npos ? std::string_view::npos : Fin - 1));
			(Cola[0] == 'E' ? F.Escudo : F.Glorieta) = V;
			Cola = Fin == std::string_view::npos ? std::string_view{} : Cola.substr(Fin + 1);
		}
		if (!Cola.empty())
			for (const std::string_view P : campos(Cola, ','))
			{
				const size_t A = P.find('@');
				if (A == std::string_view::npos) continue;
				F.Carriles.push_back({numero<int32_t>(P.substr(A + 1)) * 0.001, numero<uint8_t>(P.substr(0, A))});
			}
		return F;
	}

	DescripcionDeCartel DescripcionDeCartel::DesdeClave(std::string_view Texto)
	{
		DescripcionDeCartel D;
		const std::vector<std::string_view> Lineas = campos(Texto, '\n');
		if (Lineas.empty() || !es_texto_de_cartel(Lineas[0])) return D;
		const std::vector<std::string_view> Cabecera = campos(Lineas[0], '|');
		// A short header keeps the default values, but the rows below are still read.
		if (Cabecera.size() >= 6)
		{
			D.Tamano = double(numero<int32_t>(Cabecera[1]));
			D.Holgado = Cabecera[2] == "1";
			D.Punta = numero<uint8_t>(Cabecera[3]);
			D.Titulo = std::string(Cabecera[4]);
			D.AnchoMinimo = double(numero<int32_t>(Cabecera[5]));
		}
		for (size_t I = 1; I < Lineas.size(); ++I)
		{
			const std::string_view L = Lineas[I];
			if (!L.empty() && L[0] == '~') D.Filas.push_back(leer_fila_de_cartel(L));
			else if (!L.empty() && !D.Filas.empty())
			{
				LineaDeCartel Linea;
				// Lines ahead of the first row have nowhere to go and are skipped, as are those
				// with too few fields.
				if (leer_linea_de_cartel(L, Linea)) D.Filas.back().Lineas.push_back(std::move(Linea));
			}
		}
		return D;
	}
}
