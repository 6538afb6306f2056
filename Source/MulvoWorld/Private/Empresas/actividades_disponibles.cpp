/*
 * Works out which leisure activities a town offers on a given day and the channels each is
 * advertised through. actividades_disponibles asks DiaDeApertura once per place, then filters the
 * catalogue by place and technology and masks each activity's channels with those from
 * CanalesDeAnuncio, which itself relies on DiaDeApertura for some channels. Throughout, -1 means
 * not available by today, and other values are the day availability began.
 */
#include "Empresas/actividades_disponibles.h"

#include "Calendario/reloj.h"
#include "Edificios/tecnologias.h"
#include "Geo/azar.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The first day a technology is on sale in this game (with the course) or in an average one (without); -1 never.
		int32_t dia_de_venta(uint64_t Id, const RegistroDelCurso* Curso)
		{
			const Tecnologia* T = tecnologia_por_id(Id);
			if (!T) return -1;
			static const RegistroDelCurso Vacio{};
			return Curso ? mercado_de_tecnologia(*T, *Curso, OpcionesDeMercado{1.0, 0.0, false}).dia_de_venta
			             : mercado_de_tecnologia(*T, Vacio, OpcionesDeMercado{1.0, 0.0, true}).dia_de_venta;
		}

		bool en_venta(uint64_t Id, int32_t Hoy, const RegistroDelCurso* Curso)
		{
			const int32_t D = dia_de_venta(Id, Curso);
			return D >= 0 && D <= Hoy;
		}

		bool paisaje(const OcioDelMunicipio& O, uint8_t Requisito)
		{
			switch (Requisito)
			{
			case 0: return true;
			case 1: return O.costa;
			case 2: return O.montana;
			case 3: return O.monte || O.montana;
			case 4: return O.rio;
			case 5: return O.embalse;
			case 6: return O.vinas;
			default: return false;
			}
		}
	}

	int32_t OcioDelMunicipio::DiaDeApertura(const FichaDeLugarDeOcio& L, int32_t Hoy, const RegistroDelCurso* Curso) const
	{
		if (!paisaje(*this, L.requisito)) return -1;
		// A place tied to a member is open from day 0 when its bit is set, and skips the
		// population and technology rules; the bound of 32 keeps the shift within the mask.
		if (L.miembro >= 0) return L.miembro < 32 && (miembros >> L.miembro) & 1u ? 0 : -1;

		int64_t D = 0;
		if (L.habitantes >= 1)
		{
			if (poblacion.empty())
			{
				if (habitantes < L.habitantes) return -1;
			}
			else
			{
				const auto It = std::find_if(poblacion.begin(), poblacion.end(), [&](int32_t P) { return P >= L.habitantes; });
				if (It == poblacion.end()) return -1;
				const size_t I = size_t(It - poblacion.begin());
				if (I >= 1)
					D = int64_t(mezcla64(uint64_t(L.lugar) * 0x9e3779b97f4a7c15ull ^ id) % 240u) + int64_t(L.meses) * 30 +
					    std::max<int64_t>(0, primer_dia_del_ano(1997 + int32_t(I)));
			}
		}
		if (L.tecnologia != 0)
		{
			const int32_t V = dia_de_venta(L.tecnologia, Curso);
			if (V < 0 || V > Hoy) return -1;
			// Both conditions must hold, so the later day wins: a technology on sale on day 100
			// with meses at 2 gives day 160, and until then the place counts as closed.
			D = std::max<int64_t>(D, int64_t(V) + int64_t(L.meses) * 30);
		}
		return D > Hoy ? -1 : int32_t(D);
	}

	uint16_t OcioDelMunicipio::CanalesDeAnuncio(ConexionesDeOcio Con, int32_t Hoy, const RegistroDelCurso* Curso) const
	{
		uint16_t C = (1u << 0) | (1u << 1) | (1u << 2) | (1u << 4) | (1u << 5);
		const auto abierto = [&](LugarDeOcio L) {
			const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(L);
			return F && DiaDeApertura(*F, Hoy, Curso) >= 0;
		};
		if (abierto(42)) C |= 1u << 3;
		if (abierto(43)) C |= 1u << 8;
		if (habitantes > 599) C |= 1u << 9;
		if (Con.internet_en_casa && en_venta(90, Hoy, Curso)) C |= 1u << 6;
		if (Con.movil && en_venta(91, Hoy, Curso)) C |= 1u << 7;
		return C;
	}

	std::vector<ActividadDisponible> actividades_disponibles(const OcioDelMunicipio& O, int32_t Hoy, ConexionesDeOcio Con, const RegistroDelCurso* Curso)
	{
		const uint16_t Abiertos = O.CanalesDeAnuncio(Con, Hoy, Curso);
		std::array<int32_t, NumLugaresDeOcio> Dias;
		for (int32_t L = 0; L < NumLugaresDeOcio; ++L)
		{
			const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(LugarDeOcio(L));
			Dias[size_t(L)] = F ? O.DiaDeApertura(*F, Hoy, Curso) : -1;
		}
		std::vector<ActividadDisponible> R;
		for (const ActividadDeOcio& A : catalogo_de_ocio())
		{
			if (A.lugar >= NumLugaresDeOcio) continue;
			int32_t Desde = Dias[A.lugar];
			if (Desde < 0) continue;
			if (A.tecnologia != 0)
			{
				const int32_t V = dia_de_venta(A.tecnologia, Curso);
				if (V < 0 || V > Hoy) continue;
				Desde = std::max(Desde, V);
			}
			// An activity stays in the list even when none of its channels is open.
			R.push_back(ActividadDisponible{&A, Desde, uint16_t(A.canales & Abiertos)});
		}
		return R;
	}
}
