/*
 * Decides whether a door fits a search word, and which door or zone is nearer to a point. The best
 * distance so far lives in a variable that the caller passes to mas_cercano for one door after
 * another.
 */
#include "Empresas/busqueda_de_locales.h"

#include "Edificios/locales.h"
#include "Edificios/ocupantes_de_local.h"
#include "Empresas/empresa.h"

#include <cctype>
#include <cmath>
#include <string>

namespace mulvo::escena
{
	namespace
	{
		std::string minusculas(std::string_view S)
		{
			std::string T(S);
			for (char& C : T) C = char(std::tolower(static_cast<unsigned char>(C)));
			return T;
		}
	}

	bool local_elegido(std::string_view Palabra, const PuertaDeLocal& D, const Empresa& E, std::int32_t DiaDeLaSemana, std::int32_t Minuto)
	{
		const std::string P = minusculas(Palabra);
		const bool Vacio = D.Datos.estado != 0;
		if (P == "propio") return E.NegocioEn(std::uint64_t(D.Clave)) != nullptr; // still held: not closed (3) nor passed on (4)
		if (P == "sede") return D.Clave != 0 && E.TieneSede && std::int64_t(E.Sede.ClaveDelSolar) == D.Clave;
		if (P == "*") return !Vacio && oficio_abierto(D.Datos.tipo, DiaDeLaSemana, Minuto);
		if (P == "vacio") return Vacio;
		// An empty word would be found in any name, so it is refused explicitly.
		return !Vacio && !P.empty() && minusculas(ficha_de_tipo_de_local(D.Datos.tipo).clave).find(P) != std::string::npos;
	}

	bool mas_cercano(const PuertaDeLocal& D, double X, double Y, double Z, double& Mejor)
	{
		const double D2 = (D.Posicion[0] - X) * (D.Posicion[0] - X) + (D.Posicion[1] - Y) * (D.Posicion[1] - Y);
		// Mejor is a squared distance on the plane, so a door 300 by 400 away scores 250,000.
		// Height only excludes doors 400 or more above or below, and a tie keeps the earlier one.
		if (!(D2 < Mejor) || !(std::abs(D.Posicion[2] - Z) < 400.0)) return false;
		Mejor = D2;
		return true;
	}

	bool zona_antes(std::int32_t Ax, std::int32_t Ay, std::int32_t Bx, std::int32_t By, double X, double Y)
	{
		return std::hypot(double(Ax) * 1e6 - X, double(Ay) * 1e6 - Y) < std::hypot(double(Bx) * 1e6 - X, double(By) * 1e6 - Y);
	}
}
