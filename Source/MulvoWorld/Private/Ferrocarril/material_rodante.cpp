/*
 * Holds the tables of rolling stock, operators and liveries, and picks from them a plausible train
 * for a year, track and service. formar_tren leads: for each service it tries, the operator is
 * decided first, then the stock that operator may run there, and last come livery and number.
 * Choices are drawn from hashes of the train's seed and the line's key, so the same request gives
 * the same train. Services are numbered 0 to 10, and a mask of services has one bit for each.
 */
#include "Ferrocarril/material_rodante.h"

#include "Geo/splitmix.h"

#include <algorithm>
#include <array>

namespace mulvo::escena
{
	namespace
	{
		using geo::splitmix64;

		// clang-format off
		constexpr MaterialRodante Materiales[] = {
			{"vapor-mikado", "Mikado 141F (1953)", 0, 0, 0, 0, 0x202, 1953, 1975, 100, 1470, 330, 140, 6, 300},
			{"vapor-montana", "Montana 241F (1939)", 0, 0, 0, 0, 0x01C, 1939, 1975, 110, 2000, 380, 160, 7, 420},
			{"vapor-antigua", "locomotora 230 de las companias (1900)", 0, 0, 0, 0, 0x20B, 1880, 1965, 80, 900, 220, 110, 5, 280},
			{"vapor-estrecha", "locomotora tanque de via estrecha (1900)", 0, 0, 2, 0, 0x203, 1890, 1970, 55, 450, 110, 70, 4, 160},
			{"automotor-tav", "automotor TAV (1952)", 3, 1, 0, 0, 0x00C, 1952, 1985, 120, 600, 112, 72, 3, 172},
			{"automotor-tep", "TEP 597 (1965)", 3, 1, 0, 0, 0x00C, 1965, 1993, 140, 1120, 150, 76, 3, 190},
			{"automotor-592", "automotor regional 592 (1981)", 3, 1, 0, 0, 0x003, 1981, 2020, 120, 870, 132, 69, 3, 230},
			{"automotor-599", "automotor 598/599 (2004)", 3, 1, 0, 0, 0x006, 2004, 9999, 160, 1440, 156, 72, 3, 210},
			{"diesel-333", "locomotora diesel 333 (1975)", 1, 1, 0, 0, 0x218, 1975, 9999, 160, 2240, 380, 190, 8, 480},
			{"diesel-1900", "locomotora diesel 319 (1965)", 1, 1, 0, 0, 0x20C, 1965, 2010, 120, 1200, 330, 150, 6, 380},
			{"estrecha-2400", "automotor de via estrecha 2400 (1983)", 3, 1, 2, 0, 0x003, 1983, 9999, 80, 520, 66, 38, 2, 120},
			{"electrica-269", "locomotora universal 269 (1973)", 2, 2, 0, 0, 0x218, 1973, 9999, 140, 3100, 360, 180, 8, 440},
			{"electrica-251", "locomotora 251 de mercancias (1982)", 8, 2, 0, 0, 0x200, 1982, 2022, 160, 4650, 1200, 420, 18, 0},
			{"electrica-253", "locomotora 253 de mercancias (2009)", 8, 2, 0, 0, 0x200, 2009, 9999, 140, 5600, 1400, 480, 20, 0},
			{"electrica-252", "locomotora bitension 252 (1992)", 2, 2, 0, 0, 0x018, 1992, 9999, 220, 5600, 360, 200, 9, 450},
			{"unidad-440", "unidad 440 (1974)", 4, 2, 0, 0, 0x003, 1974, 2010, 140, 1160, 165, 75, 3, 250},
			{"unidad-446", "unidad de cercanias 446/447 (1989)", 4, 2, 0, 0, 0x001, 1989, 9999, 120, 1200, 164, 76, 3, 228},
			{"unidad-cibra", "unidad de cercanias Cibra (2003)", 4, 2, 0, 0, 0x001, 2003, 9999, 120, 2200, 210, 100, 5, 300},
			{"unidad-470", "unidad regional 470 (1983)", 4, 2, 0, 0, 0x006, 1983, 2018, 160, 1160, 168, 78, 3, 232},
			{"unidad-449", "unidad de media distancia 449 (2008)", 4, 2, 0, 0, 0x006, 2008, 9999, 160, 2400, 230, 107, 5, 283},
			{"unidad-estrecha", "unidad electrica de via estrecha 3500 (1997)", 4, 4, 2, 0, 0x003, 1997, 9999, 80, 1000, 92, 50, 3, 150},
			{"talvo-iii", "tren articulado ligero III (1964)", 5, 1, 0, 0, 0x018, 1964, 2010, 140, 2200, 230, 190, 13, 300},
			{"talvo-pendular", "tren articulado pendular (1980)", 5, 2, 0, 0, 0x018, 1980, 9999, 200, 3100, 260, 210, 14, 320},
			{"av-s100", "alta velocidad S-100 (1992)", 6, 3, 1, 0, 0x0A0, 1992, 9999, 300, 8800, 392, 200, 10, 329},
			{"av-s102", "alta velocidad S-102/112, el pato (2005)", 6, 3, 1, 0, 0x0A0, 2005, 9999, 330, 8000, 357, 200, 14, 318},
			{"av-s103", "alta velocidad S-103 (2007)", 6, 3, 1, 0, 0x020, 2007, 9999, 350, 8800, 425, 200, 8, 404},
			{"av-s104", "lanzadera S-104/114 (2004)", 6, 3, 1, 0, 0x040, 2004, 9999, 250, 4000, 216, 107, 4, 237},
			{"av-variable", "ancho variable S-120/130 (2006)", 6, 3, 1, 1, 0x068, 2006, 9999, 250, 4800, 248, 107, 4, 238},
			{"av-dos-pisos", "alta velocidad de dos pisos (2021)", 7, 3, 1, 0, 0x080, 2021, 9999, 320, 9280, 420, 200, 10, 509},
			{"av-s106", "alta velocidad articulada S-106 (2022)", 5, 3, 1, 0, 0x0A0, 2022, 9999, 330, 8000, 352, 200, 14, 521},
			{"av-privada", "alta velocidad de 360 km/h de la privada (2022)", 6, 3, 1, 0, 0x020, 2022, 9999, 360, 9800, 500, 202, 8, 455},
			{"lujo-estrecha", "tren de lujo de via estrecha (1983)", 1, 1, 2, 0, 0x100, 1983, 9999, 80, 1100, 300, 160, 8, 54},
			{"lujo-iberico", "tren de lujo de coches salon (1985)", 1, 1, 0, 0, 0x100, 1985, 9999, 100, 2240, 450, 230, 10, 64},
			{"bateadora", "bateadora de via (1970)", 9, 1, 0, 0, 0x400, 1970, 9999, 90, 500, 90, 30, 2, 0},
		};

		// Rows are looked up by position, so each must stand at the index equal to its number.
		constexpr OperadorFerroviario Operadores[] = {
			{0, "FERROCARRILES DEL NORTE", 6, 1858, 1940},
			{1, "FERROCARRILES DEL MEDIODIA", 6, 1856, 1940},
			{2, "RENFA", 1, 1941, 9999},
			{3, "VELOZ", 2, 1992, 9999},
			{4, "ALBIA", 2, 2006, 9999},
			{5, "ENLACE", 2, 2004, 9999},
			{6, "TALVO", 3, 1950, 9999},
			{7, "TRENHOSTAL", 4, 1991, 2020},
			{8, "LOVA", 3, 2021, 9999},
			{9, "TUGO", 3, 2021, 9999},
			{10, "ARIA", 2, 2022, 9999},
			{11, "FEBE", 1, 1965, 2012},
			{12, "FERROCARRILS REGIONALS", 6, 1979, 9999},
			{13, "CARGARIA", 3, 2007, 9999},
			{14, "CANTABRICO EXPRESS", 5, 1983, 9999},
		};

		// The search takes the first row that fits, so order matters where years overlap. For
		// operator 2 in 1995, service 1 finds the row of 1990 to 2004, while service 5 falls
		// through to the row with mask 0 for 1990 to 2012.
		constexpr LibreaDeTren Libreas[] = {
			{0, 0x000, 0, 1940, 4, {{{96, 66, 40}, {140, 104, 62}, {196, 160, 70}, {60, 60, 58}, {24, 24, 24}}}},
			{1, 0x000, 0, 1940, 4, {{{58, 72, 48}, {92, 74, 50}, {196, 160, 70}, {60, 60, 58}, {24, 24, 24}}}},
			{2, 0x200, 1941, 1994, 0, {{{78, 74, 66}, {78, 74, 66}, {200, 180, 120}, {70, 70, 68}, {30, 30, 30}}}},
			{2, 0x000, 1941, 1971, 1, {{{38, 70, 52}, {226, 214, 170}, {226, 214, 170}, {70, 72, 70}, {30, 30, 30}}}},
			{2, 0x00C, 1952, 1980, 2, {{{176, 176, 172}, {150, 34, 40}, {236, 236, 230}, {120, 120, 118}, {40, 40, 40}}}},
			{2, 0x000, 1972, 1989, 1, {{{30, 66, 140}, {244, 196, 30}, {244, 196, 30}, {70, 72, 74}, {30, 30, 30}}}},
			{2, 0x001, 1989, 2012, 1, {{{240, 240, 236}, {204, 26, 36}, {204, 26, 36}, {170, 172, 174}, {50, 50, 52}}}},
			{2, 0x002, 1990, 2004, 2, {{{238, 238, 232}, {30, 120, 70}, {30, 120, 70}, {170, 172, 174}, {50, 50, 52}}}},
			{2, 0x006, 2005, 2012, 2, {{{214, 216, 218}, {110, 50, 120}, {110, 50, 120}, {150, 152, 156}, {50, 50, 52}}}},
			{2, 0x01C, 1990, 2012, 4, {{{236, 236, 232}, {64, 66, 72}, {214, 40, 40}, {120, 122, 126}, {40, 40, 42}}}},
			{2, 0x200, 1995, 9999, 1, {{{150, 154, 156}, {40, 120, 70}, {40, 120, 70}, {110, 112, 114}, {40, 40, 42}}}},
			{2, 0x000, 2013, 9999, 3, {{{244, 244, 246}, {120, 40, 130}, {200, 30, 70}, {180, 182, 186}, {50, 50, 54}}}},
			{2, 0x000, 1990, 2012, 1, {{{236, 236, 232}, {204, 26, 36}, {204, 26, 36}, {170, 172, 174}, {50, 50, 52}}}},
			{3, 0x000, 1992, 9999, 1, {{{246, 246, 246}, {24, 44, 110}, {150, 154, 160}, {226, 228, 230}, {80, 82, 86}}}},
			{4, 0x000, 2006, 9999, 4, {{{246, 246, 246}, {120, 124, 130}, {246, 170, 30}, {226, 228, 230}, {80, 82, 86}}}},
			{5, 0x000, 2004, 9999, 1, {{{246, 246, 246}, {130, 24, 50}, {130, 24, 50}, {226, 228, 230}, {80, 82, 86}}}},
			{6, 0x000, 1950, 1979, 1, {{{196, 198, 200}, {40, 70, 150}, {196, 40, 40}, {170, 172, 174}, {60, 60, 62}}}},
			{6, 0x000, 1980, 9999, 2, {{{222, 224, 226}, {36, 64, 140}, {36, 64, 140}, {190, 192, 194}, {60, 60, 62}}}},
			{7, 0x000, 1991, 2020, 2, {{{24, 32, 76}, {200, 204, 210}, {226, 190, 90}, {60, 64, 80}, {30, 30, 36}}}},
			{8, 0x000, 2021, 9999, 4, {{{200, 170, 230}, {100, 40, 150}, {255, 255, 255}, {220, 210, 236}, {60, 50, 76}}}},
			{9, 0x000, 2021, 9999, 4, {{{236, 90, 160}, {90, 190, 236}, {255, 255, 255}, {240, 240, 244}, {60, 60, 70}}}},
			{10, 0x000, 2022, 9999, 4, {{{200, 20, 40}, {246, 246, 246}, {246, 246, 246}, {226, 228, 230}, {60, 30, 34}}}},
			{11, 0x000, 1965, 1992, 1, {{{238, 236, 228}, {236, 120, 30}, {236, 120, 30}, {150, 150, 150}, {40, 40, 40}}}},
			{11, 0x000, 1993, 2012, 2, {{{240, 240, 240}, {30, 90, 170}, {30, 90, 170}, {150, 150, 150}, {40, 40, 40}}}},
			{12, 0x000, 1979, 9999, 2, {{{242, 242, 240}, {0, 130, 90}, {240, 120, 0}, {170, 170, 170}, {40, 40, 40}}}},
			{13, 0x000, 2007, 9999, 1, {{{20, 80, 150}, {246, 140, 20}, {246, 140, 20}, {110, 112, 114}, {40, 40, 42}}}},
			{14, 0x000, 1983, 9999, 1, {{{20, 40, 90}, {204, 166, 70}, {204, 166, 70}, {50, 56, 70}, {24, 24, 28}}}},
		};
		// clang-format on

		constexpr std::string_view NombresDeServicio[11] = {"Cercanias", "Regional", "Media distancia", "Larga distancia", "Nocturno",
			"Alta velocidad", "Lanzadera", "Bajo coste", "Turistico", "Mercancias", "Mantenimiento"};

		// Mask 0x20C has bits 2, 3 and 9, so it covers those three services. The test against 16
		// keeps the shift inside the mask.
		bool tiene(uint16_t Servicios, uint8_t S) { return S < 16 && (Servicios >> S & 1u) != 0; }
	}

	// Numbers above 10 read as the last name, which keeps the index inside the table.
	std::string_view nombre_de_servicio(uint8_t Servicio) { return NombresDeServicio[std::min<uint8_t>(Servicio, 10)]; }

	std::span<const MaterialRodante> materiales_rodantes() { return Materiales; }

	// Gives null for an unknown id; otherwise the pointer leads into the constant table and stays
	// valid throughout the program.
	const MaterialRodante* material_rodante(std::string_view Id)
	{
		for (const MaterialRodante& M : Materiales)
			if (M.id == Id) return &M;
		return nullptr;
	}

	// A number above 14 falls back to operator 2.
	const OperadorFerroviario& operador_ferroviario(uint8_t Operador) { return Operadores[Operador <= 14 ? Operador : 2]; }

	std::span<const LibreaDeTren> libreas_de_tren() { return Libreas; }

	// The last years of the first three eras are 1974, 1994 and 2009, so 1995 already gives 2.
	uint8_t epoca_de_tren(int32_t Ano) { return Ano <= 1974 ? 0 : Ano <= 1994 ? 1 : Ano <= 2009 ? 2 : 3; }

	// Every condition must hold: years in service, gauge, power supply, service mask and finally
	// the operator's own stock.
	bool material_rodante_admisible(const MaterialRodante& M, uint8_t S, uint8_t O, int32_t Ano, const ViaDelTren& Via)
	{
		if (Ano < M.desde || Ano > M.hasta) return false;
		// Stock of variable gauge is also accepted on track of state 0, besides its own gauge.
		if (M.ancho != Via.estado && !(M.ancho_variable && Via.estado == 0)) return false;
		if (M.Electrica())
		{
			if (!Via.electrificada) return false;
			if (M.traccion == 2 && Via.estado != 0) return false;
			// Traction 3 belongs to track of state 1, but variable gauge stock may take it
			// elsewhere, as the gauge test has already allowed.
			if (M.traccion == 3 && Via.estado != 1 && !M.ancho_variable) return false;
			if (M.traccion == 4 && Via.estado != 2) return false;
		}
		if (!tiene(M.servicios, S)) return false;
		if (O == 9) return M.clase == 7;
		if (O == 10) return M.id == "av-privada";
		// Operators 9 and 10 have returned by now, so this keeps their stock from all the others.
		if (M.id == "av-privada" || M.clase == 7) return false;
		if (O == 8) return M.id == "av-s106" || M.id == "av-s102";
		return true;
	}

	// Tries the services in the order given and stops at the first with any admissible stock. When
	// none has, the material stays null, the service is 0 and the operator is that of the last
	// service tried.
	EleccionDeMaterial elegir_material_rodante(const PeticionDeTren& P, std::span<const uint8_t> Servicios)
	{
		EleccionDeMaterial E;
		for (const uint8_t S : Servicios)
		{
			const uint8_t O = ferrovia::operador_del_tren(S, P.via, P.ano, P.semilla);
			E.operador = O;
			// As large as the whole table, so it cannot overflow even if every row is admissible.
			std::array<const MaterialRodante*, std::size(Materiales)> Validos{};
			size_t N = 0;
			bool HayElectrica = false;
			for (const MaterialRodante& M : Materiales)
				if (material_rodante_admisible(M, S, O, P.ano, P.via))
				{
					Validos[N++] = &M;
					HayElectrica = HayElectrica || M.Electrica();
				}
			// On an electrified line the passenger services keep to electric stock when there is some.
			if (HayElectrica && P.via.electrificada && S != 9)
				N = size_t(std::remove_if(Validos.begin(), Validos.begin() + N, [](const MaterialRodante* M) { return !M->Electrica(); }) -
				           Validos.begin());
			if (N == 0) continue;
			// The remainder picks a row: a hash of 7 with 3 candidates takes index 1. Candidates
			// keep table order, so adding or moving rows in the table can change the train a seed
			// gives.
			return {Validos[size_t(splitmix64(P.semilla ^ 0x7E1) % N)], O, S};
		}
		E.servicio = 0;
		return E;
	}

	// Widens the search in stages until some stock is found, so the result has a material in every
	// case. The service returned may therefore differ from the one requested.
	FormacionDeTren formar_tren(const PeticionDeTren& P)
	{
		FormacionDeTren F;
		F.ano = P.ano;
		F.estado_de_via = P.via.estado;
		F.epoca = epoca_de_tren(P.ano);
		const uint8_t Solo[1] = {P.servicio};
		EleccionDeMaterial E = elegir_material_rodante(P, Solo);
		// On track of state 1 the three fast services come before the general substitutes.
		if (!E.material && P.via.estado == 1)
		{
			constexpr uint8_t Rapidos[3] = {5, 6, 7};
			E = elegir_material_rodante(P, Rapidos);
		}
		if (!E.material)
		{
			static constexpr uint8_t Candidatos[][4] = {{1, 2, 3, 9}, {0, 2, 3, 9}, {1, 3, 0, 9}, {2, 4, 1, 9}, {3, 2, 1, 9}, {5, 3, 2, 1},
				{3, 1, 0, 9}, {9, 1, 3, 0}};
			const uint8_t S = P.servicio;
			// Services 0 to 4 have a row each, 5 to 7 share row 5, 8 takes row 6 and the rest row
			// 7.
			const size_t Fila = S <= 4 ? S : S <= 7 ? 5 : S == 8 ? 6 : 7;
			E = elegir_material_rodante(P, Candidatos[Fila]);
		}
		if (!E.material)
		{
			// Last resort, without regard to the year: the first class 0 engine of the same gauge.
			// State 2 finds the narrow gauge tank engine; state 1 has none and keeps the first
			// row.
			E.material = &Materiales[0];
			for (const MaterialRodante& M : Materiales)
				if (M.clase == 0 && M.ancho == P.via.estado)
				{
					E.material = &M;
					break;
				}
		}
		// Operator 2 hands articulated trains to 6, and operators 2 and 3 hand variable gauge
		// trains to 4. Both changes must come before the livery lookup, which goes by operator.
		if (E.material->clase == 5 && E.operador == 2) E.operador = 6;
		if (E.material->ancho_variable && (E.operador == 2 || E.operador == 3)) E.operador = 4;
		F.material = E.material;
		F.operador = E.operador;
		F.servicio = E.servicio;
		F.librea = librea_de_tren(E.operador, E.servicio, P.ano);
		// Uses the service actually found, so the number's range agrees with it.
		F.numero = numero_de_tren(E.servicio, P.semilla);
		return F;
	}

	const LibreaDeTren& librea_de_tren(uint8_t O, uint8_t S, int32_t Ano)
	{
		// Both end years are included, and a mask of 0 fits every service.
		for (const LibreaDeTren& L : Libreas)
			if (L.operador == O && L.desde <= Ano && Ano <= L.hasta && (L.servicios == 0 || tiene(L.servicios, S))) return L;
		// Without a match for the year the operator's first row serves: operator 14 in 1970 gets
		// its livery of 1983.
		for (const LibreaDeTren& L : Libreas)
			if (L.operador == O) return L;
		return Libreas[0];
	}

	int32_t numero_de_tren(uint8_t S, uint64_t Semilla)
	{
		// The constant separates this draw from the others made with the same seed.
		const uint64_t R = splitmix64(Semilla ^ 0x9E);
		// The top is Base + M - 1: service 8 gives 1 to 9, and service 4 gives 900 to 998.
		const auto Entre = [R](int32_t Base, uint64_t M) { return Base + int32_t(R % M); };
		switch (S)
		{
		case 0: return Entre(20000, 9999);
		case 1: return Entre(15000, 4999);
		case 2: return Entre(17000, 2999);
		case 3: return Entre(100, 899);
		case 4: return Entre(900, 99);
		// Services 5 and 7 share one range, 2000 to 5998.
		case 5:
		case 7: return Entre(2000, 3999);
		case 6: return Entre(8000, 999);
		case 8: return Entre(1, 9);
		case 9: return Entre(50000, 49999);
		default: return Entre(99000, 999);
		}
	}

	// Picks a dial that holds the top speed: 100 gets 120, 140 gets 160, 220 gets 250 and 300 gets
	// 400.
	double escala_del_velocimetro(const MaterialRodante& M)
	{
		const int32_t V = M.velocidad_maxima;
		return V > 250 ? 400.0 : V > 160 ? 250.0 : V <= 120 ? 120.0 : 160.0;
	}
}

namespace mulvo::escena::ferrovia
{
	// The tests run from the most general exception to the default operator 2, and an earlier one
	// hides those below. Draws from K are the same for all trains on a line, while draws from Q
	// vary from train to train.
	uint8_t operador_del_tren(uint8_t S, const ViaDelTren& Via, int32_t Y, uint64_t Q)
	{
		using geo::splitmix64;
		const uint64_t K = Via.clave;
		// Up to 1940 the line's key assigns one of the two old companies to the whole line.
		if (Y <= 1940) return uint8_t(splitmix64(K ^ 0x40) & 1);
		if (S == 8) return 14;
		// From 1979 about a quarter of the lines count as regional, chosen by key.
		const bool Regional = Y > 1978 && (splitmix64(K ^ 0xA070) & 3) == 0;
		// On track of state 2 a regional line comes first; otherwise operator 11 runs from 1965 to
		// 2012 and operator 2 in the other years.
		if (Via.estado == 2) return Regional ? 12 : (Y >= 1965 && Y <= 2012) ? 11 : 2;
		if (S == 5 || S == 6 || S == 7)
		{
			if (Y <= 1991) return 2;
			// Operator 5 takes over service 6 in 2004; before that it belongs to 3.
			if (S == 6) return Y > 2003 ? 5 : 3;
			// From 2021 the seed splits service 7 between operators 8 and 9.
			if (S == 7) return Y > 2020 ? uint8_t(8 + (splitmix64(Q ^ 0xB0) & 1)) : 3;
			// From 2022 about one train in three goes to operator 10.
			return Y > 2021 && splitmix64(Q ^ 0xA1) % 3 == 0 ? 10 : 3;
		}
		// Even on a regional line, about a third of the service 0 trains change operator.
		if (S == 0 && Regional && splitmix64(Q ^ 0xC3) % 3 == 0) return 12;
		// From 2007 about a quarter of the freight trains go to operator 13.
		if (S == 9 && Y > 2006) return (splitmix64(Q ^ 0x3E) & 3) == 0 ? 13 : 2;
		if (S == 4 && Y >= 1991 && Y <= 2020) return 7;
		return 2;
	}

	// Sorts stock by front shape for medida_de_categoria. The named ids must come first: av-s100
	// also has traction 3 and would otherwise end up in category 5.
	uint8_t categoria_de_material(const MaterialRodante& M)
	{
		if (M.id == "av-s100") return 3;
		if (M.id == "av-s102") return 4;
		if (M.clase == 7) return 6;
		if (M.traccion == 3) return 5;
		// Class 8 is held back from this step, so electrica-253 of 2009 gets category 1 from the
		// year test below.
		if (M.desde > 1999 && M.clase != 8) return 2;
		// These two date from 1952 and 1965, and by year alone would get category 0.
		if (M.id == "automotor-tav" || M.id == "automotor-tep") return 2;
		if (M.desde > 1979) return 1;
		return 0;
	}

	// Length of the nose in the same units as the coach length. Category 0 and unknown values give
	// 0, a flat front.
	float medida_de_categoria(uint8_t C)
	{
		switch (C)
		{
		case 1: return 110.f;
		case 2: return 190.f;
		case 3: return 500.f;
		case 4: return 900.f;
		case 5: return 650.f;
		case 6: return 420.f;
		default: return 0.f;
		}
	}
}
