/*
 * Gives each distinct sign face a block of cells in a square atlas and works out where the blocks
 * lie. Anadir looks a face up by its key, or sizes a new block and shrinks blocks until
 * ColocarEnFilas can place them at the largest side. Entradas, Columnas and Filas are parallel
 * arrays and Indices maps a key to a place in them, so they have to stay in step. Positions are
 * not stored here: they follow from the block sizes, and a later face that halves the blocks moves
 * them.
 */
#include "Urbanismo/atlas_de_senales.h"

#include "Urbanismo/descripcion_de_cartel.h"
#include "Urbanismo/forma_de_cartel.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// ceil(V - 0.15) within [1, Tope]; NaN gives 1.
		int32_t celdas_de(double V, int32_t Tope)
		{
			// The 0.15 lets a face overrun its cells slightly before it gets another one: 2.1
			// gives 2, 2.2 gives 3.
			const double C = std::ceil(V - 0.15);
			if (!(C >= 1.0)) return 1;
			return C >= double(Tope) ? Tope : int32_t(C);
		}

		int32_t mitad(int32_t V) { return std::max(1, V / 2); }
	}

	std::string EntradaDeAtlas::Clave() const
	{
		return std::to_string(Tipo) + "/" + std::to_string(Estilo) + "/" + Texto + "/" + Texto2;
	}

	bool es_texto_de_cartel(std::string_view Texto) { return Texto.size() > 6 && Texto.substr(0, 7) == "CARTEL|"; }

	BloqueDeAtlas bloque_de_panel(const FormaDeSenal& Medida, double Tamano)
	{
		const double Escala = 260.0 / Tamano / double(CeldaDeAtlas);
		return {celdas_de(double(Medida.Ancho) * Escala, 8), celdas_de(double(Medida.Alto) * Escala, 4)};
	}

	BloqueDeAtlas bloque_de_placa(const FormaDeSenal& Medida)
	{
		const double R = double(Medida.Ancho) / double(Medida.Alto);
		// Taller than wide, or 0/0, gives one cell. Otherwise the ratio is rounded: 2.4 gives 2
		// columns, 7.6 gives 8.
		if (!(R >= 1.0)) return {1, 1};
		return {R >= 8.0 ? 8 : int32_t(std::lround(R)), 1};
	}

	int32_t Atlas::Anadir(const EntradaDeAtlas& Entrada)
	{
		std::string Clave = Entrada.Clave();
		if (const auto It = Indices.find(Clave); It != Indices.end()) return It->second;
		const FormaDeSenal Medida = medida_de_rotulo(Entrada, false);
		if (!(Medida.Ancho > 0.f) || !(Medida.Alto > 0.f)) return -1;
		const BloqueDeAtlas B =
			es_texto_de_cartel(Entrada.Texto) ? bloque_de_panel(Medida, DescripcionDeCartel::DesdeClave(Entrada.Texto).Tamano) : bloque_de_placa(Medida);
		// Added before the fit is tried, because ColocarEnFilas reads these arrays; a refusal
		// takes the three back.
		Entradas.push_back(Entrada);
		Columnas.push_back(B.Columnas);
		Filas.push_back(B.Filas);
		// Every earlier face fits, so a refusal (only once every block is one cell) comes with
		// more than 256 faces, all of them already one cell: the halvings before it changed nothing.
		while (ColocarEnFilas(LadoMaximoDeAtlas).empty())
		{
			int32_t& C = Columnas.back();
			int32_t& F = Filas.back();
			if (C > 1 || F > 1)
			{
				// The new block shrinks first; the earlier ones are halved only once it is a
				// single cell.
				C = mitad(C);
				F = mitad(F);
				continue;
			}
			const bool TodasDeUna = std::all_of(Columnas.begin(), Columnas.end(), [](int32_t V) { return V == 1; }) &&
			                        std::all_of(Filas.begin(), Filas.end(), [](int32_t V) { return V == 1; });
			if (TodasDeUna)
			{
				Entradas.pop_back();
				Columnas.pop_back();
				Filas.pop_back();
				return -1;
			}
			for (int32_t& V : Columnas) V = mitad(V);
			for (int32_t& V : Filas) V = mitad(V);
		}
		const int32_t Indice = int32_t(Entradas.size()) - 1;
		Indices.emplace(std::move(Clave), Indice);
		return Indice;
	}

	std::vector<uint64_t> Atlas::ColocarEnFilas(int32_t Lado) const
	{
		// Empty means either no entries or no fit. With N = 4, widths 3 and 2 cannot share a row
		// (3 + 2 > 4), so the second block starts at X = 0 under the first.
		std::vector<uint64_t> Posiciones;
		if (Entradas.empty()) return Posiciones;
		const int32_t N = Lado / CeldaDeAtlas;
		const std::size_t Cuantas = std::min({Entradas.size(), Columnas.size(), Filas.size()});
		Posiciones.reserve(Cuantas);
		int32_t X = 0, Y = 0, AltoDeFila = 1;
		for (std::size_t I = 0; I < Cuantas; ++I)
		{
			const int32_t C = Columnas[I], R = Filas[I];
			if (C > N) return {};
			if (X + C > N)
			{
				Y += AltoDeFila;
				X = 0;
				AltoDeFila = 1;
			}
			if (Y + R > N) return {};
			Posiciones.push_back(posicion_de_atlas(X, Y));
			AltoDeFila = std::max(AltoDeFila, R);
			X += C;
		}
		return Posiciones;
	}
}
