/*
 * Turns the text of --teclas into key events ordered by frame. LeerTeclas cuts the text at
 * semicolons, splits an entry into words and picks the event by the third one, with LeerNumero
 * reading axis values and click points. The first bad entry ends the reading with a message and an
 * empty list, so a caller gets the whole script or none of it.
 */
#include "teclas.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace mulvo::arranque
{
	namespace
	{
		// from_chars stops at the first character it cannot use, so "3x" leaves P short of Fin; it
		// also reads "nan" and "inf", which isfinite turns away.
		bool LeerNumero(const std::string& T, double& V)
		{
			const char* Fin = T.data() + T.size();
			auto [P, E] = std::from_chars(T.data(), Fin, V);
			return E == std::errc() && P == Fin && std::isfinite(V);
		}
	}

	std::vector<FTeclaInyectada> LeerTeclas(const std::string& Texto, std::string& Error)
	{
		std::vector<FTeclaInyectada> R;
		Error.clear();
		size_t Inicio = 0;
		// <= gives empty text and a trailing semicolon one more pass, whose empty entry is
		// skipped; then Inicio is size + 1 and the loop ends.
		while (Inicio <= Texto.size())
		{
			const size_t Fin = std::min(Texto.find(';', Inicio), Texto.size());
			const std::string Entrada(mulvo::texto::SinBlancos(std::string_view(Texto).substr(Inicio, Fin - Inicio)));
			Inicio = Fin + 1;
			std::istringstream In(Entrada);
			std::vector<std::string> Partes;
			for (std::string P; In >> P;) Partes.push_back(P);
			if (Partes.empty()) continue;
			auto Mal = [&] {
				Error = "--teclas espera \"FOTOGRAMA TECLA pulsar|soltar|x|x,y; ...\" (un boton del raton: pulsar X,Y): " + Entrada;
				return std::vector<FTeclaInyectada>{};
			};
			if (Partes.size() != 3 && !(Partes.size() == 4 && Partes[2] == "pulsar")) return Mal();
			FTeclaInyectada T;
			const std::string& F = Partes[0];
			// Eighteen digits at most keep stoll within int64, so it cannot throw.
			if (F.empty() || F.size() > 18 || !std::all_of(F.begin(), F.end(), [](char C) { return C >= '0' && C <= '9'; })) return Mal();
			T.Fotograma = std::stoll(F);
			T.Evento.Tecla = FKey(FName(Partes[1].c_str()));
			const std::string& Ev = Partes[2];
			if (Ev == "pulsar")
			{
				T.Evento.Evento = EEventoDeTecla::Pulsar;
				// A mouse button pressed with the cursor at a point: a click there.
				if (Partes.size() == 4)
				{
					const size_t Coma = Partes[3].find(',');
					double X = 0, Y = 0;
					if (!T.Evento.Tecla.IsMouseButton() || Coma == std::string::npos || !LeerNumero(Partes[3].substr(0, Coma), X) ||
					    !LeerNumero(Partes[3].substr(Coma + 1), Y))
						return Mal();
					T.Evento.bEnPunto = true;
					T.Evento.Punto = FVector2D(X, Y);
				}
			}
			else if (Ev == "soltar") T.Evento.Evento = EEventoDeTecla::Soltar;
			else
			{
				T.Evento.Evento = EEventoDeTecla::Eje;
				const size_t Coma = Ev.find(',');
				double X = 0, Y = 0;
				if (!LeerNumero(Ev.substr(0, Coma), X)) return Mal();
				if (Coma != std::string::npos && !LeerNumero(Ev.substr(Coma + 1), Y)) return Mal();
				T.Evento.Valor = FVector(X, Y, 0);
			}
			R.push_back(T);
		}
		// Entries of one frame keep their written order.
		std::stable_sort(R.begin(), R.end(), [](const FTeclaInyectada& A, const FTeclaInyectada& B) { return A.Fotograma < B.Fotograma; });
		return R;
	}
}
