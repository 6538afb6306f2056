/*
 * Holds the geometry of the map: zoom steps, projection from world millimetres to sheet pixels and
 * back, clipping, and the search for settlement nodes and explored cells. vista_de_la_carta builds
 * the view that the projections take. The two projections must stay exact inverses, since nodes
 * and exploration are looked up by going from pixels back to the world.
 */
#include "Carta/carta.h"

#include "Geo/aritmetica.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	double metros_por_pixel_del_paso(int32_t Paso)
	{
		static const double Tabla[10] = {1, 2.5, 5, 12.5, 25, 50, 100, 250, 500, 1000};
		return Tabla[std::clamp(Paso, 0, 9)];
	}

	double EstadoCarta::MetrosPorPixel() const { return metros_por_pixel_del_paso(Paso); }

	double km_de_la_semidiagonal(const VistaDeCarta& V)
	{
		// Pixels over pixels per mm give mm, and 1e-6 makes them km: half sizes of 300 and 400 px
		// at 1 m per pixel give 0.5 km. The floor avoids dividing by zero.
		return std::hypot(V.MitadAncho, V.MitadAlto) / std::max(V.PixelesPorMm, 1e-12) * 1e-6;
	}

	double radio_de_aerodromos_en_la_carta(const VistaDeCarta& V) { return std::min(km_de_la_semidiagonal(V), 100.0); }

	VistaDeCarta vista_de_la_carta(const EstadoCarta& Estado, double Ancho, double Alto)
	{
		VistaDeCarta V;
		V.CentroX = Estado.CentroX;
		V.CentroY = Estado.CentroY;
		V.PixelesPorMm = 0.001 / Estado.MetrosPorPixel();
		V.MitadAncho = Ancho * 0.5;
		V.MitadAlto = Alto * 0.5;
		return V;
	}

	PuntoCarta proyectar_en_carta(const VistaDeCarta& V, double X, double Y)
	{
		const double Dx = X - V.CentroX, Dy = Y - V.CentroY, S = V.PixelesPorMm;
		const double C = std::cos(V.AnguloNorte), Sn = std::sin(V.AnguloNorte);
		// With AnguloNorte at 0, world X points up the sheet and world Y to the right; pixel rows
		// grow downwards, hence the subtraction.
		return {V.MitadAncho + S * (Dy * C - Dx * Sn), V.MitadAlto - S * (Dx * C + Dy * Sn)};
	}

	PuntoCarta desproyectar_de_carta(const VistaDeCarta& V, double Px, double Py)
	{
		// A zero PixelesPorMm gives non-finite results, which nodos_de_la_carta tests for.
		const double A = (Px - V.MitadAncho) / V.PixelesPorMm, B = (V.MitadAlto - Py) / V.PixelesPorMm;
		const double C = std::cos(V.AnguloNorte), Sn = std::sin(V.AnguloNorte);
		return {V.CentroX + B * C - A * Sn, V.CentroY + B * Sn + A * C};
	}

	bool recortar_al_recinto(const Recinto& R, PuntoCarta& A, PuntoCarta& B)
	{
		double T0, T1;
		if (!recortar_segmento_a_caja(A.X, A.Y, B.X, B.Y, R.XMin, R.XMax, R.YMin, R.YMax, T0, T1)) return false;
		const double Dx = B.X - A.X, Dy = B.Y - A.Y;
		// Both new ends are measured from the old A, so it is saved before being overwritten.
		const PuntoCarta A0 = A;
		A = {A0.X + Dx * T0, A0.Y + Dy * T0};
		B = {A0.X + Dx * T1, A0.Y + Dy * T1};
		return true;
	}

	int64_t suelo_de_carta(double V) { return piso_saturado(V); }

	std::vector<std::pair<int64_t, int64_t>> nodos_de_la_carta(const VistaDeCarta& V, double Ancho, double Alto)
	{
		const PuntoCarta A = desproyectar_de_carta(V, 0.0, 0.0), B = desproyectar_de_carta(V, Ancho, Alto);
		const double XMin = std::min(A.X, B.X), XMax = std::max(A.X, B.X), YMin = std::min(A.Y, B.Y), YMax = std::max(A.Y, B.Y);
		std::vector<std::pair<int64_t, int64_t>> R;
		// A sheet beyond the world (or of no size) covers no settlement node.
		if (!std::isfinite(XMin) || !std::isfinite(XMax) || !std::isfinite(YMin) || !std::isfinite(YMax) || XMax - XMin > 1e12 || YMax - YMin > 1e12) return R;
		// Nodes are 32 km apart. The extra node on each side brings in roads of neighbours that
		// reach the sheet: an XMin of 40 km falls in node 1, so the loop starts at 0.
		for (int64_t X = suelo_de_carta(XMin / 32000000.0) - 1; X <= suelo_de_carta(XMax / 32000000.0) + 1; ++X)
			for (int64_t Y = suelo_de_carta(YMin / 32000000.0) - 1; Y <= suelo_de_carta(YMax / 32000000.0) + 1; ++Y) R.emplace_back(X, Y);
		return R;
	}

	bool explorado_en_la_carta(const Explorado* E, const VistaDeCarta& V, const PuntoCarta& P)
	{
		return explorado_en_la_carta(E ? &E->Celdas : nullptr, V, P);
	}

	bool explorado_en_la_carta(const std::unordered_set<uint64_t>* Celdas, const VistaDeCarta& V, const PuntoCarta& P)
	{
		// Without a set, everything counts as explored.
		if (!Celdas) return true;
		const PuntoCarta G = desproyectar_de_carta(V, P.X, P.Y);
		return Explorado::EstaExplorado(*Celdas, G.X, G.Y);
	}

	bool Explorado::EstaExplorado(const std::unordered_set<uint64_t>& Celdas, double X, double Y)
	{
		// Cells are 100 m wide; flooring puts -1 mm in cell -1 rather than in 0.
		return Celdas.count(clave_de_celda_explorada(suelo_de_carta(X / 100000.0), suelo_de_carta(Y / 100000.0))) != 0;
	}

	// J passes through uint32_t so that a negative value does not spill into I's half: (1, -1)
	// gives 0x00000001FFFFFFFF.
	uint64_t clave_de_celda_explorada(int64_t I, int64_t J) { return (uint64_t(uint32_t(int32_t(I))) << 32) | uint32_t(int32_t(J)); }
}
