/*
 * Parcels are worked out from coordinates and a world seed, not stored, so the same question gets
 * the same answer. A point is tried first as road, then as the home plot, then as a village site,
 * and falls through to a jittered lattice of rustic parcels that covers all the rest. Town lots
 * come from a separate square grid that the caller asks for directly. The farmland test goes
 * through the same layers but remembers rustic rectangles in a memory owned by the caller.
 * Rectangles are half-open when points are looked up: the low edge belongs to the parcel, the high
 * edge to its neighbour.
 */
#include "Campo/parcelas.h"

#include "Ferrocarril/desplazamiento_aleatorio.h"
#include "Aldea/obras_de_la_aldea.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::int64_t AnchoDeColumna = 110000;
		constexpr std::int64_t FondoDeFila = 75000;
		// Points are held within a million kilometres so the lattice's sums cannot overflow.
		constexpr std::int64_t LimiteDelMapa = std::int64_t(1) << 60;

		// The home plot, the player's urban parcel around the origin.
		constexpr std::int64_t CasaX0 = -18000, CasaY0 = -13000, CasaX1 = 10000, CasaY1 = 15000;

		std::int64_t acotar(std::int64_t V) { return std::clamp(V, -LimiteDelMapa, LimiteDelMapa); }

		// What a village site's building kind makes of its parcel.
		struct SitioPorTipo
		{
			std::int64_t MedioLado = 0; // 0: the kind has no parcel
			UsoDelSuelo Uso = UsoDeVivienda;
			ClaseDeDueno Dueno = DuenoParticular;
			bool IndicePorFila = false;  // owner index row mod 12
			bool NombreDelPromotor = false;
			bool Publica = false;        // "dominio publico" instead of an urban reference
		};

		// Kinds not listed get a half side of 0, which parcela_de_sitio skips, so the land under
		// them stays rustic.
		SitioPorTipo sitio_por_tipo(std::int32_t Tipo)
		{
			switch (Tipo)
			{
			case ObraCasaDeVecino:
			case ObraCasaDePiedra: return {12000, UsoDeVivienda, DuenoParticular, true, false, false};
			case ObraFuente: return {7000, UsoPlazaPublica, DuenoAyuntamiento, false, false, true};
			case ObraTienda:
			case ObraFerreteria: return {13000, UsoComercio, DuenoParticular, false, true, false};
			case ObraAlmacen: return {15000, UsoComercio, DuenoParticular, false, true, false};
			case ObraObra: return {15000, UsoSolarEnObras, DuenoParticular, false, true, false};
			default: return {};
			}
		}
	}

	std::string_view nombre_de_uso_del_suelo(UsoDelSuelo Uso)
	{
		static constexpr std::string_view Palabras[] = {
			"vivienda", "comercio", "solar en obras", "plaza publica", "via publica", "labor de secano", "pastos", "monte",
		};
		return Uso < std::size(Palabras) ? Palabras[Uso] : "?";
	}

	std::int32_t precio_del_suelo(std::uint8_t Uso)
	{
		// Indexed like the word table above, so a new use needs its place in both.
		static constexpr std::int32_t Precios[8] = {600, 600, 600, 0, 0, 8, 5, 4};
		return Uso < 8 ? Precios[Uso] : 0;
	}

	std::int64_t Parcela::Valor() const { return MetrosCuadrados() * precio_del_suelo(Uso); }

	std::int64_t linde_de_columna(std::uint64_t Semilla, std::int64_t N) { return N * AnchoDeColumna + desplazamiento_aleatorio(Semilla, N, 81); }

	// The displacement depends on the column too, so row lines do not meet across a column line.
	std::int64_t linde_de_fila(std::uint64_t Semilla, std::int64_t N, std::int64_t M)
	{
		return M * FondoDeFila + desplazamiento_aleatorio(Semilla, N, M + 28672);
	}

	Parcela referencia_rustica(std::int64_t X, std::int64_t Y, std::uint64_t Semilla)
	{
		X = acotar(X);
		Y = acotar(Y);
		// The division is only a first guess, because the real lines are displaced; the loops step
		// until X lies between line N and line N + 1.
		std::int64_t N = div_piso(X, AnchoDeColumna);
		while (X < linde_de_columna(Semilla, N)) --N;
		while (X >= linde_de_columna(Semilla, N + 1)) ++N;
		// N must be final before this, since the row lines differ from column to column.
		std::int64_t M = div_piso(Y, FondoDeFila);
		while (Y < linde_de_fila(Semilla, N, M)) --M;
		while (Y >= linde_de_fila(Semilla, N, M + 1)) ++M;

		Parcela P;
		P.X0 = linde_de_columna(Semilla, N);
		P.X1 = linde_de_columna(Semilla, N + 1);
		P.Y0 = linde_de_fila(Semilla, N, M);
		P.Y1 = linde_de_fila(Semilla, N, M + 1);
		// Four columns share a polygon, and the number holds the column within it and the row.
		// Column 5, row 7 gives polygon 11 and parcel 108, ending the reference in A01100108. Rows
		// repeat every 100, so Id is what tells parcels apart.
		P.Poligono = std::int32_t(10 + div_piso(N, 4));
		P.NumeroDeParcela = std::int32_t(mod_piso(N, 4) * 100 + mod_piso(M, 100) + 1);
		// The top bit marks rustic parcels, keeping them clear of the small fixed identifiers and
		// of the town lots, which have it cleared.
		P.Id = splitmix64((std::uint64_t(N) << 32) ^ Semilla ^ std::uint64_t(M)) | (std::uint64_t(1) << 63);

		// Province and municipality come from the seed alone: one world, one first six characters.
		const std::uint64_t C = splitmix64(Semilla ^ 0x9A0E1);
		char Texto[48];
		std::snprintf(Texto, sizeof Texto, "%02u%03uA%03d%05d", unsigned(C % 50 + 1), unsigned((C >> 8) % 900 + 1), int(P.Poligono % 1000),
			int(P.NumeroDeParcela % 100000));
		P.Referencia = Texto;

		const std::uint64_t T = splitmix64(P.Id ^ 0x717);
		const std::int64_t R = std::max(N < 0 ? -N : N, M < 0 ? -M : M);
		// The player's field is fixed at this cell whatever the seed, so it is tested before any
		// draw.
		if (N == -1 && M == 0)
		{
			P.Dueno = DuenoJugador;
			P.Uso = UsoLaborDeSecano;
		}
		else if (R >= 3 && T % 100 < 40)
		{
			P.Dueno = DuenoComunal;
			P.Uso = UsoMonte;
		}
		else if (T % 100 < 10)
		{
			// Only reached within two cells of the origin: further out, a draw below 10 has
			// already gone to the commons.
			P.Dueno = DuenoAyuntamiento;
			P.Uso = UsoPastos;
		}
		else
		{
			P.Dueno = DuenoParticular;
			P.IndiceDeDueno = std::int32_t((T >> 8) % 12);
			const std::uint64_t V = (T >> 16) % 100;
			P.Uso = V < 65 ? UsoLaborDeSecano : V < 85 ? UsoPastos : UsoMonte;
		}
		return P;
	}

	// The first nine characters depend on the seed alone; Numero decides the four digits and the
	// last letter.
	std::string referencia_urbana(std::uint64_t Semilla, std::uint64_t Numero)
	{
		static constexpr char Letras[] = "ABCDEFGHJKLMNPQRSTUVWXYZ"; // no I, no O
		const std::uint64_t H1 = splitmix64(Semilla ^ 0xB4B0);
		const std::uint64_t H2 = splitmix64(H1 ^ Numero);
		char Texto[32];
		std::snprintf(Texto, sizeof Texto, "%07u%c%c%04u%c", unsigned(H1 % 10000000), Letras[(H1 >> 24) % 24], Letras[(H1 >> 32) % 24],
			unsigned(Numero % 10000), Letras[H2 % 24]);
		return Texto;
	}

	// Where sites overlap, the nearest centre wins, and on a tie the earlier row. Salida is
	// written only when a site is found.
	bool parcela_de_sitio(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, Parcela& Salida)
	{
		const auto Obras = tabla_de_obras_de_la_aldea();
		std::size_t Mejor = Obras.size();
		std::int64_t MejorD2 = 0;
		for (std::size_t Fila = 0; Fila < Obras.size(); ++Fila)
		{
			const ObraDeLaAldea& O = Obras[Fila];
			const std::int64_t G = sitio_por_tipo(O.Tipo).MedioLado;
			if (G == 0 || X < O.X - G || X >= O.X + G || Y < O.Y - G || Y >= O.Y + G) continue;
			const std::int64_t Dx = X - O.X, Dy = Y - O.Y;
			const std::int64_t D2 = Dx * Dx + Dy * Dy;
			if (Mejor == Obras.size() || D2 < MejorD2)
			{
				Mejor = Fila;
				MejorD2 = D2;
			}
		}
		if (Mejor == Obras.size()) return false;

		const ObraDeLaAldea& O = Obras[Mejor];
		const SitioPorTipo S = sitio_por_tipo(O.Tipo);
		Parcela P;
		// Identifier, reference and owner index derive from the row, so reordering the table
		// changes existing parcels.
		P.Id = 100 + Mejor;
		P.Referencia = S.Publica ? std::string("dominio publico") : referencia_urbana(Semilla, Mejor + 2);
		P.Urbana = 1;
		P.Uso = S.Uso;
		P.Dueno = S.Dueno;
		P.IndiceDeDueno = S.IndicePorFila ? std::int32_t(Mejor % 12) : -1;
		if (S.NombreDelPromotor) P.NombreDeDueno = O.Promotor;
		P.X0 = O.X - S.MedioLado;
		P.Y0 = O.Y - S.MedioLado;
		P.X1 = O.X + S.MedioLado;
		P.Y1 = O.Y + S.MedioLado;
		Salida = std::move(P);
		return true;
	}

	Parcela parcela_en(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, bool JuntoAVia)
	{
		Parcela P;
		if (JuntoAVia)
		{
			// A 4 m square on the asked point: one identifier for the whole road, a new rectangle per point.
			P.Id = 1;
			P.Referencia = "dominio publico";
			P.Urbana = 1;
			P.Uso = UsoViaPublica;
			P.Dueno = DuenoAyuntamiento;
			P.X0 = res_w(X, 2000);
			P.Y0 = res_w(Y, 2000);
			P.X1 = sum_w(X, 2000);
			P.Y1 = sum_w(Y, 2000);
			return P;
		}
		if (X >= CasaX0 && X < CasaX1 && Y >= CasaY0 && Y < CasaY1)
		{
			P.Id = 2;
			P.Referencia = referencia_urbana(Semilla, 1);
			P.Urbana = 1;
			P.Uso = UsoDeVivienda;
			P.Dueno = DuenoJugador;
			P.X0 = CasaX0;
			P.Y0 = CasaY0;
			P.X1 = CasaX1;
			P.Y1 = CasaY1;
			return P;
		}
		if (parcela_de_sitio(X, Y, Semilla, P)) return P;
		return referencia_rustica(X, Y, Semilla);
	}

	Parcela parcela_de_pueblo(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, std::uint64_t ClaveDelPueblo, bool Comercio, bool Publico)
	{
		constexpr std::int64_t Lado = 20000;
		// Rounds down for negatives as well: -1 and -20000 both give lot -1, and -20001 gives -2.
		// Plain division would put -1 in lot 0.
		const auto lote = [](std::int64_t V) { return V >= 0 ? V / Lado : -((-V + Lado - 1) / Lado); };
		const std::int64_t N = lote(X), M = lote(Y);
		Parcela P;
		// Top bit clear and the next one set, so a town lot cannot share an identifier with a
		// rustic parcel or a low fixed one.
		P.Id = (splitmix64((std::uint64_t(N) << 32) ^ std::uint64_t(M) ^ ClaveDelPueblo ^ 0x0B7A) & ~(std::uint64_t(1) << 63)) | (std::uint64_t(1) << 62);
		P.Referencia = referencia_urbana(Semilla ^ ClaveDelPueblo, (P.Id >> 8) % 9000 + 1000);
		P.Urbana = 1;
		P.Uso = Comercio || Publico ? UsoComercio : UsoDeVivienda;
		P.Dueno = Publico ? DuenoAyuntamiento : DuenoParticular;
		P.IndiceDeDueno = Publico ? -1 : std::int32_t((P.Id >> 16) % 12);
		P.X0 = N * Lado;
		P.Y0 = M * Lado;
		P.X1 = P.X0 + Lado;
		P.Y1 = P.Y0 + Lado;
		return P;
	}

	// The lookup does not compare seeds, so one memory must serve a single seed.
	bool es_tierra_de_labor(std::int64_t X, std::int64_t Y, std::uint64_t Semilla, MemoriaDeParcela& M)
	{
		Parcela Sitio;
		// Home and sites lie over the rustic lattice, so they are settled before the memory, whose
		// rectangles would otherwise answer for them.
		if ((X >= CasaX0 && X < CasaX1 && Y >= CasaY0 && Y < CasaY1) || parcela_de_sitio(X, Y, Semilla, Sitio))
		{
			const Parcela P = parcela_en(X, Y, Semilla, false);
			return P.Urbana == 0 && P.Uso == UsoLaborDeSecano;
		}
		// A rustic parcel is the same over its whole rectangle.
		for (const MemoriaDeParcela::Rectangulo& R : M.Vistas)
			if (X >= R.X0 && X < R.X1 && Y >= R.Y0 && Y < R.Y1) return R.Labor;
		const Parcela P = referencia_rustica(X, Y, Semilla);
		MemoriaDeParcela::Rectangulo& R = M.Vistas[M.Siguiente];
		// The slots are reused in turn, the oldest entry giving way first.
		M.Siguiente = (M.Siguiente + 1) % M.Vistas.size();
		R = {P.X0, P.Y0, P.X1, P.Y1, P.Urbana == 0 && P.Uso == UsoLaborDeSecano};
		return R.Labor;
	}

	double distancia_a_parcela(const Parcela& P, std::int64_t X, std::int64_t Y)
	{
		const auto Exceso = [](std::int64_t V, std::int64_t A, std::int64_t B) -> double {
			// Converted before subtracting, so far-apart coordinates cannot overflow the integer.
			// A point 3000 past one side and 4000 past the other is 5000 away; inside or on an
			// edge it is 0.
			if (V < A) return double(A) - double(V);
			if (V > B) return double(V) - double(B);
			return 0.0;
		};
		return std::hypot(Exceso(X, P.X0, P.X1), Exceso(Y, P.Y0, P.Y1));
	}
}

