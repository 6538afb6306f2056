/*
 * Works out the size of a sign. Texts recognised as panel descriptions are composed in full and
 * supply their own outline and posts; other signs take the standard shape of their type, which is
 * resized to fit the text when the type carries one.
 */
#include "Urbanismo/forma_de_cartel.h"

#include "Urbanismo/atlas_de_senales.h"
#include "RedVial/texto_de_rotulo.h"
#include "Urbanismo/composicion_de_cartel.h"
#include "Urbanismo/descripcion_de_cartel.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		double avance(std::string_view Campo)
		{
			double S = 0;
			for (const char C : texto_de_rotulo(Campo)) S += C == ' ' ? 4.6 : (C == '1' || C == 'I') ? 4.2 : 5.6;
			return S;
		}

		bool de_texto(uint8_t Tipo)
		{
			switch (Tipo)
			{
			case 11: case 12: case 15: case 16: case 17: case 18: case 26: case 27: case 28: case 36: case 37: return true;
			default: return false;
			}
		}
	}

	std::vector<std::vector<std::string>> lineas_de_senal_de_texto(std::string_view Texto)
	{
		std::vector<std::vector<std::string>> Lineas;
		for (const std::string& L : partir_texto(Texto, '\n'))
			if (!L.empty()) Lineas.push_back(partir_texto(L, '|'));
		return Lineas;
	}

	std::array<double, 4> medida_de_senal_de_texto(std::string_view Texto)
	{
		const std::vector<std::vector<std::string>> Lineas = lineas_de_senal_de_texto(Texto);
		double Ancho = 0;
		for (const std::vector<std::string>& L : Lineas)
		{
			// With three or more fields the second is the main text, and the first adds a fixed 8.
			// With two, the first is the main text and the last stands beside it.
			const std::string& Principal = L.size() < 3 ? L[0] : L[1];
			double W = Principal.empty() ? 0 : avance(Principal) - 1.6;
			if (L.size() >= 3) W += 8;
			if (L.size() >= 2) W += L.back().empty() ? 5 : avance(L.back()) + 3.4;
			Ancho = std::max(Ancho, W);
		}
		// No lines still count as one, giving 12 by 18.
		return {Ancho + 12, 11.0 * double(std::max<size_t>(Lineas.size(), 1)) + 7, 6, 11};
	}

	FormaDeSenal medida_de_rotulo(const EntradaDeAtlas& S, bool Grande)
	{
		if (es_texto_de_cartel(S.Texto))
		{
			const DescripcionDeCartel D = DescripcionDeCartel::DesdeClave(S.Texto);
			PanelDeCartel P = componer_cartel(D);
			FormaDeSenal F;
			F.Contorno = std::move(P.Contorno);
			F.Ancho = float(P.Ancho * 0.1);
			F.Alto = float(P.Alto * 0.1);
			// Panel sizes are scaled by 0.1, so a composed width of 1200 becomes 120 and gets two
			// posts.
			F.Postes = F.Ancho >= 120.f ? 2 : 1;
			F.AlturaDePoste = D.Holgado ? 200.f : 180.f;
			// A nonzero Punta overrides the height chosen from Holgado.
			if (D.Punta != 0) F.AlturaDePoste = D.Filas.size() < 2 ? 220.f : 170.f;
			return F;
		}
		FormaDeSenal F = forma_de_senal(S.Tipo, Grande);
		if (de_texto(S.Tipo))
		{
			const std::array<double, 4> M = medida_de_senal_de_texto(S.Texto);
			const double K = Grande ? 5.0 : 3.333333333333333;
			F.Ancho = float(M[0] * K);
			F.Alto = float(M[1] * K);
		}
		return F;
	}
}
