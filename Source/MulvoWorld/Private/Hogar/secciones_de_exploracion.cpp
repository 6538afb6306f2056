#include "Hogar/secciones_de_exploracion.h"
#include "Hogar/objetivos_del_dia.h"
#include "Partida/texto_de_partida.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		// Sorts keys byte by byte, lowest first, skipping the bytes all keys share (the high bytes of cells of
		// one region): linear in the cells, which can be tens of thousands and are sorted at every autosave.
		void OrdenarPorBytes(std::vector<uint64_t>& Claves)
		{
			if (Claves.size() < 2) return;
			std::vector<uint64_t> Otro(Claves.size());
			for (int Paso = 0; Paso < 64; Paso += 8)
			{
				size_t Cuenta[256] = {};
				for (uint64_t K : Claves) ++Cuenta[(K >> Paso) & 0xFF];
				if (Cuenta[(Claves.front() >> Paso) & 0xFF] == Claves.size()) continue;
				size_t Suma = 0;
				for (size_t& C : Cuenta) Suma += std::exchange(C, Suma);
				for (uint64_t K : Claves) Otro[Cuenta[(K >> Paso) & 0xFF]++] = K;
				Claves.swap(Otro);
			}
		}
	}

	std::vector<TramoExplorado> tramos_explorados(const std::unordered_set<uint64_t>& Explorado)
	{
		// With both halves' sign bits flipped, unsigned order is the order of (x, y) as signed cell indices.
		constexpr uint64_t Signos = 0x8000000080000000ull;
		std::vector<uint64_t> Claves;
		Claves.reserve(Explorado.size());
		for (uint64_t K : Explorado) Claves.push_back(K ^ Signos);
		OrdenarPorBytes(Claves);
		std::vector<TramoExplorado> R;
		for (uint64_t K : Claves)
		{
			const int32_t X = int32_t(uint32_t((K ^ Signos) >> 32)), Y = int32_t(uint32_t(K ^ Signos));
			if (!R.empty() && R.back().X == X && int64_t(R.back().UltimaY) + 1 == Y) R.back().UltimaY = Y;
			else R.push_back({X, Y, Y});
		}
		return R;
	}

	namespace
	{
		// Whole millimetres of a stop; a value outside int64 is kept at its limit.
		long long Redondeado(double V)
		{
			if (std::isnan(V)) return 0;
			if (V >= 9.2e18) return INT64_MAX;
			if (V <= -9.2e18) return INT64_MIN;
			return std::llround(V);
		}

		// A complete signed decimal integer: an optional "-" and digits, nothing else.
		bool EnteroCompleto(std::string_view T, int64_t& N)
		{
			const auto R = std::from_chars(T.data(), T.data() + T.size(), N);
			return !T.empty() && R.ec == std::errc() && R.ptr == T.data() + T.size();
		}
	}

	std::string lineas_de_exploracion(const std::unordered_set<uint64_t>& Explorado, const std::vector<PuntoDeRuta>& Paradas)
	{
		std::string T;
		for (const TramoExplorado& Tr : tramos_explorados(Explorado)) anadir_linea(T, "explorado=%d,%d,%d", Tr.X, Tr.PrimeraY, Tr.UltimaY);
		for (const PuntoDeRuta& P : Paradas) anadir_linea(T, "parada=%lld,%lld", Redondeado(P.X), Redondeado(P.Y));
		return T;
	}

	bool leer_linea_de_exploracion(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		if (misma_clave(Clave, "explorado"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Valor);
			if (C.size() != 3) return true;
			const int32_t X = leer_campo_int32(C[0]), Primera = leer_campo_int32(C[1]), Ultima = leer_campo_int32(C[2]);
			// A file may be hostile: a reversed run or a huge one would loop for ever or fill the memory.
			if (Ultima < Primera || int64_t(Ultima) - Primera >= CeldasPorTramo) return true;
			for (int64_t Y = Primera; Y <= Ultima && V.Explorado.size() < CeldasExploradasMaximas; ++Y)
				V.Explorado.insert(clave_de_celda_explorada(X, Y));
			return true;
		}
		if (!misma_clave(Clave, "parada")) return false;
		const size_t Coma = Valor.find(',');
		int64_t X = 0, Y = 0;
		if (V.ParadasLeidas.size() < ParadasMaximas && Coma != std::string_view::npos && EnteroCompleto(Valor.substr(0, Coma), X) && EnteroCompleto(Valor.substr(Coma + 1), Y))
			V.ParadasLeidas.push_back({double(X), double(Y)});
		return true;
	}
}

bool VidaDelJugador::LeerLineaDeExploracion(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_exploracion(Clave, Valor, *this); }
