/*
 * Builds the rows of the map legend and applies clicks to them. Two bit masks hold the state, one
 * for layers switched on and one for hidden leisure categories, and the rows are rebuilt from them
 * on each call, so a row number is only good for the same masks and counts. Separately,
 * contar_celdas_exploradas adds cell keys to the set that esta_explorado reads.
 */
#include "Carta/leyenda_de_la_carta.h"

#include "Carta/carta.h"


#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		struct Capa
		{
			const char* Texto;
			float R, G, B;
		};
		// A layer's position in this table is its bit in the layer mask, so reordering entries
		// would change what stored masks mean.
		constexpr Capa Capas[8] = {{"Carreteras", 0.95f, 0.5f, 0.12f},   {"Transporte", 0.55f, 0.15f, 0.75f}, {"Municipios", 1.f, 0.95f, 0.85f},
		                           {"Naturaleza", 0.2f, 0.6f, 0.25f},    {"Sin explorar", 0.12f, 0.1f, 0.09f}, {"Ocio", 0.95f, 0.6f, 0.15f},
		                           {"Aeropuertos", 0.35f, 0.65f, 0.95f}, {"Nombres de carreteras", 0.05f, 0.32f, 0.68f}};
		constexpr Capa Categorias[15] = {{"deporte", 0.2f, 0.62f, 0.3f},          {"agua", 0.2f, 0.55f, 0.9f},
		                                 {"nieve y hielo", 0.75f, 0.85f, 0.95f},   {"aire", 0.55f, 0.75f, 0.95f},
		                                 {"motor", 0.35f, 0.35f, 0.38f},           {"caballos", 0.55f, 0.35f, 0.15f},
		                                 {"recreativos y arcade", 0.85f, 0.25f, 0.75f}, {"aventura", 0.45f, 0.6f, 0.2f},
		                                 {"turismo", 0.95f, 0.6f, 0.15f},          {"cultura", 0.55f, 0.3f, 0.7f},
		                                 {"fiestas y tradicion", 0.9f, 0.2f, 0.2f}, {"mesa y copas", 0.75f, 0.52f, 0.08f},
		                                 {"cursos y carnets", 0.25f, 0.45f, 0.65f}, {"bienestar", 0.4f, 0.75f, 0.7f},
		                                 {"juegos de mesa", 0.6f, 0.5f, 0.35f}};
		// Bit numbers in display order. A bit left out here would have no row to switch it.
		constexpr int32_t OrdenDeCapas[8] = {0, 7, 1, 6, 2, 3, 5, 4};

		// Must use the same 100 m grid as Explorado::EstaExplorado, or marked cells would not be
		// found again.
		int64_t Celda(double V) { return int64_t(std::floor(V / 100000.0)); }
	}

	const char* nombre_de_categoria(int32_t Categoria) { return Categoria >= 0 && Categoria < 15 ? Categorias[Categoria].Texto : "?"; }

	void color_de_categoria_de_ocio(int32_t Categoria, float& R, float& G, float& B)
	{
		const bool bConocida = Categoria >= 0 && Categoria < 15;
		R = bConocida ? Categorias[Categoria].R : 0.5f;
		G = bConocida ? Categorias[Categoria].G : 0.5f;
		B = bConocida ? Categorias[Categoria].B : 0.5f;
	}

	std::vector<FilaDeLeyenda> filas_de_leyenda(uint32_t Bits, uint32_t Ocultas, const int32_t (&Cuentas)[15])
	{
		std::vector<FilaDeLeyenda> Filas;
		for (int32_t Bit : OrdenDeCapas)
		{
			const Capa& C = Capas[Bit];
			const bool bEncendida = (Bits >> Bit) & 1u;
			// Bits 0 to 4 get keys 1 to 5; 0 means no key.
			Filas.push_back({C.Texto, bEncendida, false, Bit, -1, Bit <= 4 ? Bit + 1 : 0, C.R, C.G, C.B});
			if (Bit != 5 || !bEncendida) continue;
			for (int32_t N = 0; N < 15; ++N)
			{
				// Empty categories get no row, so a row's position does not tell its category; the
				// row carries N for that.
				if (Cuentas[N] <= 0) continue;
				const Capa& K = Categorias[N];
				std::string Texto = std::string(K.Texto) + " (" + std::to_string(Cuentas[N]) + ")";
				if (Texto[0] >= 'a' && Texto[0] <= 'z') Texto[0] = char(Texto[0] - 'a' + 'A');
				// This mask works the other way round from the layer mask: a set bit means off.
				Filas.push_back({Texto, !((Ocultas >> N) & 1u), true, -1, N, 0, K.R, K.G, K.B});
			}
		}
		return Filas;
	}

	std::string columna_de_fila_de_leyenda(const FilaDeLeyenda& Fila)
	{
		const std::string Estado = Fila.bEncendida ? "s\xC3\xAD" : "no";
		return Fila.Tecla >= 1 ? std::to_string(Fila.Tecla) + "  " + Estado : Estado;
	}

	bool esta_explorado(const std::unordered_set<uint64_t>& Explorado, double X, double Y)
	{
		return Explorado::EstaExplorado(Explorado, X, Y);
	}

	int32_t contar_celdas_exploradas(std::unordered_set<uint64_t>& Explorado, double X, double Y, double Radio)
	{
		// Written as a negation so that NaN is turned away along with negative radii.
		if (!(Radio >= 0)) return 0;
		int32_t Nuevas = 0;
		const double R2 = Radio * Radio;
		for (int64_t I = Celda(X - Radio); I <= Celda(X + Radio); ++I)
			for (int64_t J = Celda(Y - Radio); J <= Celda(Y + Radio); ++J)
			{
				// A cell counts when its centre is within reach, not when the circle merely
				// touches it. From a cell corner the nearest centres are 70.7 m away, so a 50 m
				// radius marks nothing.
				const double Dx = double(I) * 100000 + 50000 - X, Dy = double(J) * 100000 + 50000 - Y;
				// insert reports true just for a new key, so cells already explored are not
				// counted twice.
				if (Dx * Dx + Dy * Dy <= R2 && Explorado.insert(clave_de_celda_explorada(I, J)).second) ++Nuevas;
			}
		return Nuevas;
	}

	// The parameter Capas is the layer mask and hides the table of the same name.
	bool pulsar_fila_de_leyenda(uint32_t& Capas, uint32_t& Ocultas, int32_t& Elegida, int32_t Fila, const int32_t (&Cuentas)[15])
	{
		// A negative row stands for the one chosen last; if there is none, nothing changes.
		if (Fila < 0) Fila = Elegida;
		if (Fila < 0) return false;
		const std::vector<FilaDeLeyenda> Filas = filas_de_leyenda(Capas, Ocultas, Cuentas);
		if (size_t(Fila) >= Filas.size()) return false;
		const FilaDeLeyenda& F = Filas[size_t(Fila)];
		if (F.bDeCategoria && F.Categoria >= 0 && F.Categoria < 32) Ocultas ^= 1u << F.Categoria;
		else if (F.Capa >= 0 && F.Capa < 32) Capas ^= 1u << F.Capa;
		// The click may change the number of rows, as switching layer 5 off removes its
		// categories, so the choice is limited to the rebuilt list.
		Elegida = std::min(Fila, std::max(int32_t(filas_de_leyenda(Capas, Ocultas, Cuentas).size()) - 1, 0));
		return true;
	}
}
