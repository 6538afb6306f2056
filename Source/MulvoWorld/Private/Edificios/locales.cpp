/*
 * Decides which shop, or which empty board, stands at a building front in a given year, and what
 * its sign says. A constant table gives each trade four life-cycle years and a density; their
 * product is the weight with which local_en_frente draws successive tenants. Everything derives
 * from seeds by hashing, so the same arguments rebuild the same shop and no history is stored.
 * Shops then pass through Rotular for name and subtitle, and describir_entidad turns the finished
 * Local into a sign description. Opening hours are kept apart in horario_de_local and read by
 * trade number.
 */
#include "Edificios/locales.h"

#include "Calendario/texto_de_fecha.h"
#include "Calendario/epoca.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"

#include <algorithm>
#include <vector>

namespace mulvo::escena
{
	namespace
	{
		// The row position must equal the trade number in the first column, because lookups index
		// the array directly and the switches below use the same numbers. After the name come the
		// packed sign class, the years of start, full presence, decline and end, and the density;
		// 9999 means no end. Density 0 keeps the last two trades out of the draw for fronts.
		constexpr FichaDeTipoDeLocal Tipos[TiposDeLocal] = {
			{0, "ultramarinos", 0x12, 1850, 1850, 1972, 2012, 3, 0},
			{1, "supermercado", 0x12, 1962, 1985, 9999, 9999, 2, 0},
			{2, "panaderia", 0x01, 1850, 1850, 9999, 9999, 2.4, 0},
			{3, "carniceria", 0x09, 1850, 1850, 1992, 2035, 1.6, 0},
			{4, "pescaderia", 0x08, 1850, 1850, 1995, 2035, 1.0, 0},
			{5, "fruteria", 0x0a, 1850, 1850, 9999, 9999, 1.4, 0},
			{6, "bar", 0x05, 1850, 1850, 9999, 9999, 4.0, 1},
			{7, "cafeteria", 0x04, 1952, 1968, 9999, 9999, 1.5, 0},
			{8, "restaurante", 0x2a, 1900, 1965, 9999, 9999, 1.1, 0},
			{9, "farmacia", 0x103, 1850, 1850, 9999, 9999, 0.9, 1},
			{10, "estanco", 0x218, 1850, 1850, 9999, 9999, 0.6, 1},
			{11, "peluqueria", 0x06, 1850, 1850, 9999, 9999, 1.6, 0},
			{12, "merceria", 0x15, 1850, 1850, 1980, 2018, 1.2, 0},
			{13, "drogueria", 0x16, 1850, 1850, 1988, 2015, 0.9, 0},
			{14, "ferreteria", 0x02, 1850, 1850, 2002, 2045, 0.9, 0},
			{15, "zapateria", 0x0d, 1850, 1850, 2005, 2045, 0.9, 0},
			{16, "libreria", 0x0b, 1850, 1850, 2008, 2050, 0.8, 0},
			{17, "optica", 0x0c, 1955, 1985, 9999, 9999, 0.6, 0},
			{18, "caja de ahorros", 0x23, 1940, 1972, 2009, 2030, 1.1, 0},
			{19, "videoclub", 0x0e, 1981, 1986, 2004, 2013, 1.6, 0},
			{20, "locutorio", 0x24, 1997, 2003, 2010, 2017, 1.0, 0},
			{21, "tienda de moviles", 0x0f, 1995, 2002, 9999, 9999, 0.9, 0},
			{22, "cibercafe", 0x10, 1996, 2000, 2006, 2012, 0.6, 0},
			{23, "inmobiliaria", 0x11, 1972, 1999, 2008, 9999, 1.1, 0},
			{24, "todo a 100", 0x2a, 1987, 1991, 2000, 2002, 1.0, 0},
			{25, "bazar", 0x2a, 2001, 2005, 9999, 9999, 1.0, 0},
			{26, "kebab", 0x2b, 1997, 2004, 9999, 9999, 0.8, 0},
			{27, "clinica dental", 0x13, 1984, 1998, 9999, 9999, 0.6, 0},
			{28, "gimnasio", 0x14, 1978, 1995, 9999, 9999, 0.6, 0},
			{29, "autoescuela", 0x26, 1958, 1972, 9999, 9999, 0.5, 0},
			{30, "informatica", 0x25, 1986, 1995, 2008, 2022, 0.6, 0},
			{31, "floristeria", 0x17, 1940, 1970, 9999, 9999, 0.5, 0},
			{32, "pub", 0x05, 1974, 1982, 2005, 9999, 0.8, 1},
			{33, "compro oro", 0x23, 2008, 2010, 2014, 2019, 0.8, 0},
			{34, "vapeo", 0x2a, 2012, 2014, 2016, 2024, 0.3, 0},
			{35, "clinica veterinaria", 0x1b, 1980, 2000, 9999, 9999, 0.4, 0},
			{36, "centro de estetica", 0x17, 1985, 2005, 9999, 9999, 0.6, 0},
			{37, "alimentacion", 0x0a, 2003, 2010, 9999, 9999, 0.8, 0},
			{38, "agencia de viajes", 0x1e, 1962, 1996, 2008, 9999, 0.5, 0},
			{39, "salon recreativo", 0x2a, 1975, 1992, 2002, 2016, 0.6, 1},
			{40, "bolera", 0x1c, 1988, 2005, 9999, 9999, 0.25, 1},
			{41, "polideportivo", 0x1c, 1850, 1850, 9999, 9999, 0.0, 0},
			{42, "piscina cubierta", 0x1c, 1850, 1850, 9999, 9999, 0.0, 0},
		};

		// The SplitMix64 finaliser alone (mezcla64 is this after adding the golden increment).
		constexpr uint64_t finalizar(uint64_t X)
		{
			// Each xor-shift and each odd multiplication can be inverted, so two different states
			// never merge into one.
			X = (X ^ (X >> 30)) * 0xBF58476D1CE4E5B9ull;
			X = (X ^ (X >> 27)) * 0x94D049BB133111EBull;
			return X ^ (X >> 31);
		}

		// Moves a trade's years by -3 to 3 according to the game seed; seed 0 gives the unshifted
		// table. Years before 1996 stay put, so that part of the past is equal in every game, and
		// 9999 stays open-ended.
		std::array<int32_t, 4> anos_con_desfase(TipoDeLocal Tipo, uint64_t SemillaDePartida)
		{
			const FichaDeTipoDeLocal& F = ficha_de_tipo_de_local(Tipo);
			std::array<int32_t, 4> A = {F.ano_de_inicio, F.ano_de_plenitud, F.ano_de_declive, F.ano_de_fin};
			const int32_t J = SemillaDePartida == 0 ? 0 : int32_t(mezcla64(SemillaDePartida ^ (uint64_t(Tipo) + 20037u)) % 7u) - 3;
			for (int32_t& Y : A)
				if (Y >= 1996 && Y <= 9998) Y += J;
			// A fixed 1995 followed by a 1996 moved to 1993 would run backwards, and ciclo_de_vida
			// relies on ascending years; each one is therefore raised to at least its predecessor.
			A[1] = std::max(A[0], A[1]);
			A[2] = std::max(A[1], A[2]);
			A[3] = std::max(A[2], A[3]);
			return A;
		}

		// Presence from 0 to 1 in year Y: a rise, a plateau and a fall, with the end year already
		// at 0. With 1981, 1986, 2004 and 2013, the year 1981 gives 1/6, 1985 gives 5/6, 1986 to
		// 2003 give 1, 2004 gives 9/10 and 2012 gives 1/10. The added ones keep the first and last
		// active years above zero.
		double ciclo_de_vida(const std::array<int32_t, 4>& A, int32_t Y)
		{
			const auto [I, P, D, F] = A;
			if (Y < I || Y >= F) return 0;
			if (Y < P) return double(Y - I + 1) / double(P - I + 1);
			if (Y < D) return 1;
			return double(F - Y) / double(F - D + 1);
		}

		// The board of an empty front: to let or to transfer, and a phone number.
		void tablon_de_vacio(Local& L, uint64_t SemillaDelFrente, int32_t Ano, uint64_t SemillaDeZona)
		{
			// The hash takes the year stored in ano_de_apertura, so callers set that first. While
			// a vacancy keeps its starting year, the wording and the digits of the number stay the
			// same from one year to the next.
			const uint64_t Z = mezcla64(SemillaDelFrente ^ uint64_t(int64_t(L.ano_de_apertura)));
			L.nombre = Z % 3 == 0 ? "Se traspasa" : "Se alquila";
			L.subtitulo = texto_de_telefono(Z, SemillaDeZona, Ano);
			L.ano_de_reforma = Ano;
		}
	}

	std::span<const FichaDeTipoDeLocal> tipos_de_local() { return Tipos; }

	// Numbers outside the table fall back to row 6, so the returned reference is valid for any
	// value.
	const FichaDeTipoDeLocal& ficha_de_tipo_de_local(TipoDeLocal Tipo) { return Tipos[Tipo < TiposDeLocal ? Tipo : 6]; }

	HorarioDeLocal horario_de_local(TipoDeLocal Tipo)
	{
		// A single stretch repeats its closing minute three times, which leaves the afternoon
		// interval empty. Times are minutes after midnight: 540 to 1290 is 9:00 to 21:30.
		const auto un_tramo = [](uint32_t A, uint32_t C, uint8_t LS, uint8_t TD, uint8_t JD) { return HorarioDeLocal{A, C, C, C, LS, TD, JD}; };
		switch (Tipo)
		{
		case 1: case 20: case 25: case 37: return un_tramo(540, 1290, 1, 0, 0);
		case 2: return {450, 840, 1020, 1230, 0, 1, 0};
		case 6: case 7: return un_tramo(420, 1440, 1, 1, 0);
		case 8: case 26: return {780, 1020, 1200, 1440, 1, 1, 0};
		case 18: return un_tramo(510, 840, 0, 0, 0);
		case 28: return un_tramo(420, 1350, 1, 0, 0);
		case 32: return un_tramo(1200, 1440, 1, 1, 1);
		case 38: return {570, 840, 1020, 1200, 0, 0, 0};
		case 39: return un_tramo(1020, 1380, 1, 1, 0);
		case 40: return un_tramo(1020, 1440, 1, 1, 0);
		case 41: return un_tramo(540, 1350, 1, 1, 0);
		case 42: return un_tramo(450, 1320, 1, 1, 0);
		default: return {};
		}
	}

	std::string texto_de_horario(int32_t Tipo)
	{
		// Any int reaches the default row, as a number outside 0..255 is no trade either.
		const HorarioDeLocal H = horario_de_local(Tipo >= 0 && Tipo < TiposDeLocal ? TipoDeLocal(Tipo) : TipoDeLocal(255));
		std::string T = "de " + texto_de_hora(int32_t(H.apertura)) + " a " + texto_de_hora(int32_t(H.cierre_de_manana));
		// The second stretch is written only if it has a length and a real break comes before it,
		// which drops the empty afternoon of single-stretch trades.
		if (H.apertura_de_tarde < H.cierre && H.apertura_de_tarde > H.cierre_de_manana)
			T += " y de " + texto_de_hora(int32_t(H.apertura_de_tarde)) + " a " + texto_de_hora(int32_t(H.cierre));
		// The narrowest rule is tested first: trade 32 sets all three flags and must read as
		// Thursday to Sunday.
		if (H.jueves_a_domingo) T += ", de jueves a domingo";
		else if (H.todos_los_dias) T += ", todos los dias";
		else if (H.lunes_a_sabado) T += ", de lunes a sabado";
		else T += "; sabados por la manana";
		return T;
	}

	// With game dates present, four trades follow the technologies instead of the seed; the others
	// take the shifted table. If home internet arrives in 2000, trade 22 gets 2000, 2002, 2008 and
	// 2014.
	std::array<int32_t, 4> anos_de_tipo_de_local(TipoDeLocal Tipo, uint64_t SemillaDePartida, const FechasDeTecnologia& Fechas)
	{
		if (Fechas.DelJuego)
		{
			const FichaDeTipoDeLocal& F = ficha_de_tipo_de_local(Tipo);
			// A year of 9999 or more stays 9999 rather than moving with the technology.
			const auto ano = [](int64_t Y) { return Y >= 9999 ? 9999 : int32_t(Y); };
			// Widened to 64 bits so that adding years to a very late date cannot overflow before
			// ano caps it at 9999.
			const int64_t Internet = Fechas.InternetEnCasa, Movil = Fechas.TelefonoInteligente, Comercio = Fechas.ComercioElectronico;
			switch (Tipo)
			{
			case 19:
				// The lower bound keeps the decline from starting before the year of full presence
				// when internet comes early.
				return {F.ano_de_inicio, F.ano_de_plenitud, ano(std::max<int64_t>(F.ano_de_plenitud, Internet + 6)), ano(Internet + 15)};
			case 20: return {ano(Internet - 1), ano(Internet + 5), ano(Movil + 2), ano(Movil + 9)};
			case 22: return {ano(Internet), ano(Internet + 2), ano(Internet + 8), ano(Internet + 14)};
			case 30: return {F.ano_de_inicio, F.ano_de_plenitud, ano(Comercio + 3), ano(Comercio + 17)};
			default: break;
			}
		}
		return anos_con_desfase(Tipo, SemillaDePartida);
	}

	// Presence without density, and from the seed-shifted table alone: technology dates play no
	// part here, unlike in peso_de_tipo_de_local. Trades without density give 0.
	double vigencia_de_tipo_de_local(TipoDeLocal Tipo, int32_t Ano, uint64_t SemillaDePartida)
	{
		if (!(ficha_de_tipo_de_local(Tipo).densidad > 0)) return 0;
		return std::clamp(ciclo_de_vida(anos_con_desfase(Tipo, SemillaDePartida), Ano), 0.0, 1.0);
	}

	double peso_de_tipo_de_local(TipoDeLocal Tipo, int32_t Ano, uint64_t SemillaDePartida, const FechasDeTecnologia* Fechas)
	{
		const FechasDeTecnologia Porque = Fechas ? *Fechas : FechasDeTecnologia{};
		return ciclo_de_vida(anos_de_tipo_de_local(Tipo, SemillaDePartida, Porque), Ano) * ficha_de_tipo_de_local(Tipo).densidad;
	}

	// Fills name and subtitle of an occupied shop. The name suits the opening year, while the
	// style of the subtitle follows the last refit, so an old shop can carry a modern line.
	void Local::Rotular(std::string_view Municipio, uint64_t SemillaDeZona)
	{
		if (estado != 0) return;
		const std::span<const PlantillaDeNombre> Todas = plantillas_de_nombre(tipo);
		std::vector<std::string_view> Validas;
		for (const PlantillaDeNombre& P : Todas)
			if (P.Vale(ano_de_apertura)) Validas.push_back(P.texto);
		// When no template suits the opening year, all of the trade's templates are admitted, so
		// the modulo below does not meet a list emptied by the filter.
		if (Validas.empty())
			for (const PlantillaDeNombre& P : Todas) Validas.push_back(P.texto);
		rellenar_plantilla(nombre, Validas[mezcla64(semilla ^ 0x9a7ull) % Validas.size()], semilla, ano_de_apertura, Municipio);

		const uint64_t C = mezcla64(semilla ^ 0x2bull);
		const auto apellido = [](uint64_t X) { return std::string(apellidos()[mezcla64(X) % apellidos().size()]); };
		switch (tipo)
		{
		case 9: subtitulo = ((C & 1u) == 0 ? "Ldo. " : "Lda. ") + apellido(C) + " " + apellido(C ^ 1u); return;
		case 10: subtitulo = "Expendeduría n.º " + std::to_string(C % 9 + 1); return;
		case 18: subtitulo = "Oficina " + std::to_string(C % 9000 + 1000); return;
		default: break;
		}
		// The name must already be set, since the web address and the handle are built from it. In
		// the last style, a shop opened in 1990 and refitted in 2016 is older than the 15-year
		// margin and shows "desde 1990".
		if (ano_de_reforma < 1960) subtitulo = (C & 1u) == 0 ? "Casa fundada en " + std::to_string(ano_de_apertura) : std::string();
		else if (ano_de_reforma <= 2002) subtitulo = C % 3 == 0 ? std::string() : texto_de_telefono(C, SemillaDeZona, ano_de_reforma);
		else if (ano_de_reforma <= 2013)
			subtitulo = C % 3 == 0 ? "www." + nombre_para_web(nombre) + ".com" : texto_de_telefono(C, SemillaDeZona, ano_de_reforma);
		else if (int64_t(ano_de_apertura) < int64_t(ano_de_reforma) - 15) subtitulo = "desde " + std::to_string(ano_de_apertura);
		else if ((C & 1u) == 0) subtitulo = "@" + nombre_para_web(nombre);
	}

	uint8_t lugar_de_ocio_de_tipo(TipoDeLocal Tipo)
	{
		switch (Tipo)
		{
		case 6: case 7: return 15;
		case 8: case 26: return 16;
		case 22: return 57;
		case 28: return 35;
		case 29: return 41;
		case 32: return 44;
		case 38: return 42;
		case 39: return 38;
		case 40: return 77;
		case 41: return 32;
		case 42: return 33;
		default: return 0;
		}
	}

	void describir_entidad(DescripcionDeRotulo& Salida, const Local& L)
	{
		Salida = DescripcionDeRotulo{};
		Salida.Clase = 0;
		Salida.Epoca = epoca(L.ano_de_reforma);
		Salida.AnchoPx = 256;
		Salida.AltoPx = 64;
		if (L.estado != 0)
		{
			Salida.Clase = 6;
			Salida.Soporte = 5;
			Salida.Variante = uint8_t(mezcla64(L.semilla ^ 5u) & 1u);
		}
		else
		{
			const uint32_t Clase = ficha_de_tipo_de_local(L.tipo).clase;
			// The packed class holds the support in its second byte and the pictogram in its
			// lowest: 0x218 gives support 2 and pictogram 24.
			Salida.Soporte = uint8_t((Clase >> 8) & 0xffu);
			Salida.Variante = uint8_t(mezcla64(L.semilla ^ 0x51u) % 60u);
			Salida.Pictograma = uint8_t(Clase & 0xffu);
		}
		Salida.Texto = L.nombre;
		Salida.Linea2 = L.subtitulo;
	}

	void crear_local(Local& Salida, TipoDeLocal Tipo, int32_t Ano, uint64_t Semilla, std::string_view Municipio, std::string_view Nombre)
	{
		Salida = Local{};
		Salida.tipo = Tipo;
		Salida.ano_de_apertura = Ano;
		Salida.ano_de_reforma = Ano;
		Salida.semilla = mezcla64(Semilla ^ 0x7e4dull);
		Salida.Rotular(Municipio, mezcla64(Semilla ^ 0x9a0ull));
		// A given name replaces the drawn one only after Rotular, which is still needed for the
		// subtitle.
		if (!Nombre.empty()) Salida.nombre = std::string(Nombre);
	}

	// Keeps the plan's own texts instead of calling Rotular. Before opening, the front counts as
	// not occupied and the planned name moves to the subtitle.
	Local local_del_plan(const LocalDelJugador& Plan)
	{
		Local L;
		L.tipo = Plan.tipo;
		L.ano_de_apertura = Plan.ano;
		L.ano_de_reforma = Plan.ano;
		L.semilla = mezcla64(Plan.clave ^ 0x50b10ull);
		L.nombre = Plan.nombre;
		L.subtitulo = Plan.subtitulo;
		if (Plan.sin_abrir)
		{
			L.estado = 1;
			L.nombre = "Proxima apertura";
			L.subtitulo = Plan.nombre;
		}
		return L;
	}

	// Replays the front's tenancies from its first year until one, or the gap after it, covers
	// Ano. Cost therefore grows with the years replayed, and changing any draw alters every later
	// tenant of that front.
	void local_en_frente(Local& Salida, uint64_t SemillaDelFrente, int32_t Ano, int32_t AnoInicial, double NivelDeVacio,
	                     uint64_t SemillaDePartida, std::string_view Municipio, uint64_t SemillaDeZona, const FechasDeTecnologia* Fechas)
	{
		Salida = Local{};
		const FechasDeTecnologia Porque = Fechas ? *Fechas : FechasDeTecnologia{};
		const uint64_t F = mezcla64(SemillaDelFrente ^ 0x10ca1ull);
		uint64_t H = mezcla64(SemillaDelFrente);
		// 64-bit years: a hostile first year cannot overflow the sums of the loop.
		int64_t C = int64_t(AnoInicial) + int64_t(F & 3u);
		// The trades' years of the game seed and of the fixed past, computed once per front.
		std::array<std::array<int32_t, 4>, TiposDeLocal> DelJuego, DelPasado;
		for (int32_t T = 0; T < TiposDeLocal; ++T)
		{
			DelJuego[T] = anos_de_tipo_de_local(TipoDeLocal(T), SemillaDePartida, Porque);
			DelPasado[T] = anos_de_tipo_de_local(TipoDeLocal(T), 0, Porque);
		}
		for (int32_t K = 0;; ++K)
		{
			// Tenancies starting before 1996 draw without the game seed, and from 1996 on the seed
			// is mixed in. H itself never takes the game seed, so the underlying chain belongs to
			// the front alone.
			const uint64_t L = C < 1996 ? H : mezcla64(SemillaDePartida ^ H);
			const auto& Anos = C >= 1996 ? DelJuego : DelPasado;
			const int32_t Cy = int32_t(std::clamp<int64_t>(C, INT32_MIN, INT32_MAX));
			double S = 0;
			for (int32_t T = 0; T < TiposDeLocal; ++T) S += ciclo_de_vida(Anos[T], Cy) * Tipos[T].densidad;
			// Weighted draw: U falls in the range from 0 to below S, and the first trade whose
			// weight takes it under zero wins. With weights 3, 0 and 2.4 and U = 4, the remainders
			// are 1, 1 and -1.4, so the third trade is chosen. If every weight is zero, trade 6
			// remains.
			double U = double(mezcla64(L ^ 0x7aull) % 1000000u) * S * 1e-6;
			TipoDeLocal Elegido = 6;
			for (int32_t T = 0; T < TiposDeLocal; ++T)
			{
				U -= ciclo_de_vida(Anos[T], Cy) * Tipos[T].densidad;
				if (U < 0)
				{
					Elegido = TipoDeLocal(T);
					break;
				}
			}
			const int64_t Fin = std::min(DelJuego[Elegido][3], 9999);
			// A stay lasts 4 to 30 years, cut to at most two years past the trade's end, and never
			// under 1 so that the loop advances. Opening in 2008 with an end of 2013, an extra of
			// 1 and a drawn 20 gives 6 years, 2008 to 2013; a gap of 2 then puts the next opening
			// in 2016.
			const int64_t W = std::max<int64_t>(1, std::min<int64_t>(Fin + int64_t((L >> 30) % 3u) - C, int64_t(L % 27u) + 4));
			const int64_t G = int64_t((L >> 12) % 3u);
			// Only the first pass can end here, before the front's first opening; later passes
			// start at a C that Ano has already reached.
			if (Ano < C)
			{
				Salida.estado = 1;
				Salida.ano_de_apertura = Cy;
				break;
			}
			if (Ano < C + W)
			{
				Salida.estado = 0;
				Salida.tipo = Elegido;
				Salida.ano_de_apertura = Cy;
				Salida.semilla = L;
				// Refits recur every 12 to 25 years counted from the opening. Opened in 1970 with
				// a period of 12, the year 1990 gives 20 % 12 = 8 and so a refit in 1982.
				Salida.ano_de_reforma = Ano - int32_t((int64_t(Ano) - C) % (12 + int64_t((L >> 20) % 14u)));
				// Vacancy up to 0.12 closes nothing extra; 0.32 gives a chance of 0.22, and the
				// chance stops at one half. The draw is made per front and year and leaves the
				// tenancy unchanged, so the same shop can be back the year after.
				const double P = std::clamp((NivelDeVacio - 0.12) * 1.1, 0.0, 0.5);
				if (double(mezcla64(SemillaDelFrente ^ (uint64_t(int64_t(Ano)) * 961u)) % 1000000u) * 1e-6 >= P)
				{
					Salida.Rotular(Municipio, SemillaDeZona);
					return;
				}
				Salida.estado = 1;
				Salida.ano_de_apertura = Ano;
				break;
			}
			if (Ano < C + W + G)
			{
				Salida.estado = 1;
				Salida.ano_de_apertura = int32_t(C + W);
				Salida.semilla = L;
				break;
			}
			H = finalizar(H + 0x3c6ef372fe94f82aull);
			// Bounds the replay at 65 passes; a front still short of Ano by then is shown empty.
			if (K + 1 > 64)
			{
				Salida.estado = 1;
				Salida.ano_de_apertura = 0;
				break;
			}
			C += W + G;
		}
		// Every vacant outcome leaves the loop by break and gets its board here, while an occupied
		// shop has already returned.
		tablon_de_vacio(Salida, SemillaDelFrente, Ano, SemillaDeZona);
	}
}
