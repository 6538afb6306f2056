// The signs the land asks for: the steep-gradient warning at the start of a long
// slope, animal crossings by the country the road runs through, and the marker
// posts every 50 m along both edges.
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Geo/aritmetica.h"
#include "RedVial/altura_en_celda.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/colocador_de_senales.h"

#include <cmath>

namespace mulvo::escena
{
	void ColocadorDeSenales::SenalDePendiente(int Sentido)
	{
		const double D = std::hypot(double(Eje->X1) - double(Eje->X0), double(Eje->Y1) - double(Eje->Y0));
		if (D < 1.0 || Longitud < 400000.0 || Seccion.Codigo == 8) return;
		const double P = (double(Eje->Z1) - double(Eje->Z0)) / D * Sentido;
		if (std::abs(P) < 0.06) return;
		Colocar(P >= 0 ? 20 : 19, std::to_string(std::lround(std::abs(P) * 100.0)) + "%", 150000.0, Sentido);
	}

	void ColocadorDeSenales::SenalesDeFauna(int Sentido)
	{
		if (Seccion.MedianaMedia() > 0 || Seccion.Codigo == 6 || Longitud < 1500000.0) return;
		if (splitmix64(Eje->Clave ^ 0xfa0aull) % 3 != 0) return;
		const double Lado = Seccion.CarrilesPorSentido() * Seccion.AnchoDeCarril + Seccion.MedianaMedia() + Seccion.ArcenExterior + 1500.0 + Seccion.ArcenInterior;
		for (double D = 600000.0; D < Longitud - 600000.0; D += 5000000.0)
		{
			const PuntoDeSenal P = EnElEje(D, Sentido);
			const AlturaEnCelda A = altura_en_celda(Celda.Malla, std::llround(P.X - Lado * P.DY), std::llround(P.Y + Lado * P.DX));
			if (!A.Encontrada) continue;
			switch (A.Bioma)
			{
			case 3: case 6: case 8: case 9: Colocar(31, "", D, Sentido); break;
			case 4: case 5: case 7: Colocar(32, "", D, Sentido); break;
			default: break;
			}
		}
	}

	// The posts of the two sides alternate 25 m apart. The raise is tested where the post of
	// each side stands, so none stands on a bridge ramp going either way.
	void ColocadorDeSenales::HitosDeArista(int Sentido)
	{
		if (Longitud <= 60000.0) return;
		const double Lado = Seccion.CarrilesPorSentido() * Seccion.AnchoDeCarril + Seccion.MedianaMedia() + Seccion.ArcenExterior + 500.0 + Seccion.ArcenInterior;
		// The piece's place in the dressing's input, for the posts to be built on its axis later.
		uint64_t Indice = UINT64_MAX;
		for (size_t I = 0; I < Celda.Red.Tramos.size(); ++I)
			if (&Celda.Red.Tramos[I] == Tramo) Indice = I;
		for (double C = 30000.0; C < Longitud - 30000.0; C += 50000.0)
		{
			const double S = Sentido > 0 ? C : C + 25000.0;
			const PuntoDeSenal P = EnElEje(S, Sentido);
			const double X = P.X - Lado * P.DY, Y = P.Y + Lado * P.DX;
			if (X < Celda.X0 || X >= Celda.X0 + Celda.Lado || Y < Celda.Y0 || Y >= Celda.Y0 + Celda.Lado || EnNucleo(X, Y)) continue;
			if (realce_en_tramo(*Tramo, P.X, P.Y) > 0.0) continue;
			const int64_t XR = std::llround(X), YR = std::llround(Y);
			const AlturaEnCelda A = altura_en_celda(Celda.Malla, XR, YR);
			if (!A.Encontrada || A.Terreno == uint8_t(TerrenoDeVia::Puente) || A.Terreno == uint8_t(TerrenoDeVia::Tunel)) continue;
			HitoDeArista H;
			H.X = int32_t(XR), H.Y = int32_t(YR), H.Z = A.Altura, H.DirX = -P.DX, H.DirY = -P.DY;
			// Where it stands on the piece's own axis: the abscissa from the piece's start and the offset
			// from the axis, positive to its left.
			H.Tramo = Indice;
			H.Abscisa = Sentido > 0 ? S : Longitud - S;
			H.Lateral = Sentido > 0 ? Lado : -Lado;
			Red.Hitos.push_back(std::move(H));
		}
	}
}
