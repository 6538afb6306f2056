/*
 * Turns service places laid out in an engine transform into village places, gives places road axes
 * along their boxes, and tests whether a point is free of places and roads. The engine side works
 * in centimetres and the places in millimetres, hence the factors of 10.
 */
#include "Escena/sitios_de_servicios.h"

#include "RedVial/eje_via.h"
#include "RedVial/peajes.h"

#include "Framework/Actor.h"

#include <cmath>

namespace mulvo::escena
{
	SitioDelPueblo sitio_girado(uint8_t Clase, const FTransform& T, double X0, double X1, double Y0, double Y1, const FVector& Puerta,
	                            const FVector& Entrada)
	{
		SitioDelPueblo S;
		S.Clase = Clase;
		S.Edificio = 0;
		const FVector C = T.TransformPosition(FVector((X0 + X1) * 0.5, (Y0 + Y1) * 0.5, 0.0));
		// Flattened and normalised, so a tilted transform still gives a plan heading; a vertical
		// axis leaves cosine and sine at zero instead of dividing by zero.
		FVector Eje = T.TransformVector(FVector(1.0, 0.0, 0.0));
		Eje.Z = 0.0;
		const double L = std::hypot(Eje.X, Eje.Y);
		const double Cos = L > 0 ? Eje.X / L : 0.0, Sin = L > 0 ? Eje.Y / L : 0.0;
		// Half sizes in millimetres: a side of 2000 cm times 5 is 10000.
		S.PonerCajaGirada(C.X * 10.0, C.Y * 10.0, (X1 - X0) * 5.0, (Y1 - Y0) * 5.0, Cos, Sin);
		const FVector P = T.TransformPosition(Puerta), E = T.TransformPosition(Entrada);
		S.Puerta = PuntoDelPueblo{int64_t(P.X * 10.0), int64_t(P.Y * 10.0)};
		S.Entrada = PuntoDelPueblo{int64_t(E.X * 10.0), int64_t(E.Y * 10.0)};
		return S;
	}

	void ejes_de_los_sitios_del_ensanche(std::vector<EjeVia>& Ejes, const std::vector<SitioDelPueblo>& Sitios)
	{
		for (const SitioDelPueblo& S : Sitios)
		{
			if (!S.DelPlan && S.Clase != 15) continue;
			// A place without a rotated box lies along x over its axis box.
			const bool bGirada = S.Girada != 0;
			const double Cx = bGirada ? S.Centro.X : 0.5 * double(S.X0 + S.X1), Cy = bGirada ? S.Centro.Y : 0.5 * double(S.Y0 + S.Y1);
			const ParDeReales M = S.MitadesLocales();
			const double Cos = bGirada ? S.Coseno : 1.0, Sin = bGirada ? S.Seno : 0.0;
			EjeVia E;
			E.X0 = std::llround(Cx - M.X * Cos), E.Y0 = std::llround(Cy - M.X * Sin);
			E.X1 = std::llround(Cx + M.X * Cos), E.Y1 = std::llround(Cy + M.X * Sin);
			// One metre beyond the half depth: a 20 by 10 m box gives a 20 m axis with a half
			// width of 6000.
			E.SemiAncho = std::llround(M.Y + 1000.0);
			E.Clase = 3;
			Ejes.push_back(E);
		}
	}

	bool sitio_libre(const std::vector<SitioDelPueblo>& Sitios, const std::vector<TramoDeVia>& Ejes, double X, double Y, double Holgura)
	{
		for (const SitioDelPueblo& S : Sitios)
			if (S.Contiene(X * 10.0, Y * 10.0, 10.0 * Holgura)) return false;
		// Holgura widens only the places' boxes; the road test gets the bare point.
		return !junto_a_una_via(Ejes, int64_t(X * 10.0), int64_t(Y * 10.0));
	}
}
