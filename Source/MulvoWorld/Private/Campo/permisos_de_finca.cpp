/*
 * Decides whether a labour may be done on a plot, and returns the fine, the message and the
 * authority along with the answer. The rules are a chain of early returns, so their order is part
 * of the meaning: ownership comes before public ground, then common woodland, and last the owner's
 * dated permission.
 */
#include "Campo/permisos_de_finca.h"

#include <algorithm>

namespace mulvo::escena
{
	PermisoDeFinca permiso_en_finca(const Parcela& F, LaborDeCampo Labor, const std::vector<PermisoDeSuelo>& Permisos,
	                                const std::vector<SuerteDeLena>& Suertes, int32_t Hoy, int32_t Ano, int32_t DiaDelAno)
	{
		// Tested before ownership and use, so these three labours pass even on a public way or
		// square.
		if (Labor == 1 || Labor == 5 || Labor == 8) return {true, 0, {}};
		if (F.Dueno == DuenoJugador) return {true, 0, "Es tuya."};
		if (Labor == LaborQuitarNieve) return {true, 0, "Quitar nieve se agradece en cualquier sitio."};
		if (F.Uso == UsoViaPublica || F.Uso == UsoPlazaPublica)
			return {false, Labor == LaborTalar ? 25000 : 10000,
			        F.Uso == UsoViaPublica ? "Es via publica: abrir calas o cortar arboles pide licencia del ayuntamiento."
			                               : "Es de todos: el ayuntamiento no deja tocar la plaza.",
			        uint8_t(Labor == LaborTalar || Labor == LaborDesbrozar ? 3 : 4)};
		if (F.Dueno == DuenoComunal)
		{
			if (Labor == LaborDesbrozar) return {true, 0, "Limpiar ramas del monte esta permitido a los vecinos."};
			if (Labor != LaborTalar) return {false, 15000, "Monte comunal: no se cava ni se saca piedra.", 4};
			// Felling runs from October to March, in the season of the lot.
			const bool EnTemporada = DiaDelAno < 90 || DiaDelAno > 272;
			// A season takes the year in which it opens: day 40 of 1985 belongs to 1984 and day
			// 280 to 1985. The split at 273 must agree with EnTemporada, which opens after day
			// 272.
			const int32_t Temporada = DiaDelAno < 273 ? Ano - 1 : Ano;
			const bool ConSuerte = std::any_of(Suertes.begin(), Suertes.end(), [&](const SuerteDeLena& S) {
				return S.Finca == F.Id && S.Arboles > 0 && (S.Temporada == Ano || S.Temporada == Temporada);
			});
			if (ConSuerte && EnTemporada) return {true, 25000, "Tu suerte de lena del monte: te quedan arboles por talar.", 2};
			return {false, 25000,
			        EnTemporada ? "Monte comunal: para talar hace falta una suerte de lena del ayuntamiento."
			                    : "Monte comunal: la lena se corta de octubre a marzo, con suerte adjudicada.",
			        2};
		}
		const int32_t Multa = Labor == LaborTalar ? 15000 : 8000;
		const uint8_t Autoridad = F.Dueno == DuenoAyuntamiento ? 3 : 1;
		// A permission still holds on its last day, since Hasta equal to Hoy passes. The granted
		// answer carries the fine and authority as well.
		const auto P = std::find_if(Permisos.begin(), Permisos.end(), [&](const PermisoDeSuelo& X) { return X.Finca == F.Id && X.Hasta >= Hoy; });
		if (P != Permisos.end()) return {true, Multa, P->MitadDeLena ? "Tienes permiso del dueno: la mitad de la lena es para el." : "Tienes permiso del dueno.", Autoridad};
		return {false, Multa,
		        F.Dueno == DuenoAyuntamiento ? "Es del ayuntamiento: sin su permiso, nada." : "No es tuya: pidele permiso al dueno o te puede denunciar.",
		        Autoridad};
	}
}
