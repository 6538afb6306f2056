/*
 * Turns the streets of towns and villages into road axes and height-bearing segments that the
 * ground and the roadways can use, and answers small questions about terrain and material. For a
 * town, calles_de_municipio first collects the nearby roads, from which both the street axes and
 * the segments then take their heights. Village paths take the same route through SueloDeCalles,
 * which indexes the roads once and remembers each height it works out. Positions are relative to
 * an origin, and only the signature adds that origin back.
 */
#include "Escena/consultas_del_suelo.h"

#include "Geo/splitmix.h"
#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace mulvo::escena
{
	float altura_en_triangulos(float E, float F, float G, float H, float Fu, float Fv)
	{
		// The cell is split along the diagonal from F to G, and each half is a flat plane through
		// its three corners; both agree on the diagonal, so there is no step. With E, F and G at 0
		// and H at 4, the point (0.75, 0.75) gives 4 - 1 - 1 = 2, where bilinear blending would
		// give 2.25.
		if (Fu + Fv > 1.f) return (G - H) * (1.f - Fu) + H + (F - H) * (1.f - Fv);
		return (F - E) * Fu + E + (G - E) * Fv;
	}

	double distancia_al_eje(const EjeVia& E, double X, double Y, double& T)
	{
		const double Ax = double(E.X0), Ay = double(E.Y0), Dx = double(E.X1) - Ax, Dy = double(E.Y1) - Ay;
		const double L2 = Dx * Dx + Dy * Dy;
		// Clamping keeps the nearest point on the segment, and a zero-length axis uses its start
		// instead of dividing by zero. For an axis from (0,0) to (100,0) and the point (130,40), T
		// is 1 and the distance is 50.
		T = L2 > 0.0 ? std::clamp(((X - Ax) * Dx + (Y - Ay) * Dy) / L2, 0.0, 1.0) : 0.0;
		return std::hypot(X - (Ax + Dx * T), Y - (Ay + Dy * T));
	}

	// Each street lies level at the height of the road nearest its centre, taken where the centre
	// projects onto that road. Without roads the height stays 0.
	std::vector<EjeVia> ejes_de_calles(const std::vector<CalleDeMalla>& Calles, const std::vector<EjeVia>& Carreteras, uint64_t K, int64_t Cx, int64_t Cy)
	{
		std::vector<EjeVia> Ejes;
		for (const CalleDeMalla& C : Calles)
		{
			const double Px = double(C.X) * 10.0 + double(Cx), Py = double(C.Y) * 10.0 + double(Cy);
			double Z = 0.0, Mejor = 0.0;
			for (size_t I = 0; I < Carreteras.size(); ++I)
			{
				double T = 0.0;
				const double D = distancia_al_eje(Carreteras[I], Px, Py, T);
				// The first road is accepted whatever its distance, since Mejor holds no real
				// value yet. On a tie the earlier road stays.
				if (I == 0 || D < Mejor)
				{
					Mejor = D;
					Z = double(Carreteras[I].Z0) + double(Carreteras[I].Z1 - Carreteras[I].Z0) * T;
				}
			}
			// The centre is extended by half the length each way: a MedioLargo of 500 along X
			// gives ends 5000 before and after it.
			const double Ox = double(C.Dx) * double(C.MedioLargo) * 10.0, Oy = double(C.Dy) * double(C.MedioLargo) * 10.0;
			EjeVia E;
			E.X0 = std::llround(Px - Ox);
			E.Y0 = std::llround(Py - Oy);
			E.X1 = std::llround(Px + Ox);
			E.Y1 = std::llround(Py + Oy);
			E.Z0 = E.Z1 = std::llround(Z);
			E.SemiAncho = std::llround(double(C.Ancho) * 10.0);
			E.Clase = 3;
			E.Clave = geo::splitmix64((uint64_t(E.X0) * 31u) ^ K ^ uint64_t(E.Y0));
			Ejes.push_back(std::move(E));
		}
		return Ejes;
	}

	std::vector<TramoDeCalle> tramos_de_calles(const std::vector<TramoDeMalla>& Tramos, const std::vector<EjeVia>& Carreteras, int64_t Cx, int64_t Cy,
		const GlobalCoord& Origen)
	{
		// One sampler serves the whole list, so segments that meet at a point share one height and
		// the costly lookup runs once for it.
		SueloDeCalles Suelo(Carreteras, Origen);
		std::vector<TramoDeCalle> R;
		for (const TramoDeMalla& T : Tramos)
		{
			TramoDeCalle S;
			S.X0 = double(T.X0) * 10.0 + double(Cx);
			S.Y0 = double(T.Y0) * 10.0 + double(Cy);
			S.X1 = double(T.X1) * 10.0 + double(Cx);
			S.Y1 = double(T.Y1) * 10.0 + double(Cy);
			S.Ancho = double(T.Ancho) * 10.0;
			S.Z0 = Suelo(S.X0, S.Y0);
			S.Z1 = Suelo(S.X1, S.Y1);
			R.push_back(S);
		}
		return R;
	}

	SueloDeCalles::SueloDeCalles(const std::vector<EjeVia>& Carreteras, const GlobalCoord& O) : Origen(O)
	{
		indice_de_calzadas(Indice, Carreteras, 0.0, {});
	}

	double SueloDeCalles::operator()(double X, double Y)
	{
		// The rounded point is both the key and the place sampled, so the result does not depend
		// on which caller asked first: 999.8 and 1000.2 both read the height at 1000.
		const std::pair<int64_t, int64_t> P{std::llround(X), std::llround(Y)};
		const auto It = Alturas.find(P);
		if (It != Alturas.end()) return It->second;
		const double H = double(std::llround(altura_con_calzadas(Origen, Indice, double(P.first), double(P.second))));
		Alturas.emplace(P, H);
		return H;
	}

	CaminosDelPueblo caminos_del_pueblo(const ObrasDelPueblo& Calles, const std::vector<EjeVia>& Carreteras, const GlobalCoord& Origen)
	{
		CaminosDelPueblo C;
		SueloDeCalles Suelo(Carreteras, Origen);
		EjeVia Acceso;
		if (acceso_marcado_a_la_red(Calles, Carreteras, Acceso))
		{
			// The far end is set to the sampled ground before the axis is moved into the list;
			// after the move Acceso should not be read again.
			Acceso.Z1 = std::llround(Suelo(double(Acceso.X1), double(Acceso.Y1)));
			Acceso.Clave = geo::splitmix64(uint64_t(Acceso.X0) ^ 0x9e7b10u);
			C.Ejes.push_back(std::move(Acceso));
		}
		for (const ObraDeCalle& O : Calles.Obras)
		{
			const int64_t Xs[2] = {O.AX, O.BX}, Ys[2] = {O.AY, O.BY};
			for (int32_t K = 0; K < 2; ++K)
			{
				// bObras also tells whether the box has a first point, so the corners' initial
				// values never enter the minimum or maximum. A first work from (5,9) to (2,12)
				// starts the box at (5,9) and grows it to X 2..5, Y 9..12.
				C.X0 = C.bObras ? std::min(C.X0, Xs[K]) : Xs[K];
				C.Y0 = C.bObras ? std::min(C.Y0, Ys[K]) : Ys[K];
				C.X1 = C.bObras ? std::max(C.X1, Xs[K]) : Xs[K];
				C.Y1 = C.bObras ? std::max(C.Y1, Ys[K]) : Ys[K];
				C.bObras = true;
			}
			// Links have already widened the box above, but they add no segment of their own.
			if (O.Enlace) continue;
			TramoDeCalle T;
			T.X0 = double(O.AX), T.Y0 = double(O.AY), T.X1 = double(O.BX), T.Y1 = double(O.BY);
			T.Z0 = Suelo(T.X0, T.Y0);
			T.Z1 = Suelo(T.X1, T.Y1);
			// Full width with the pavement on both sides: a half width of 3000 and a pavement of
			// 1500 give 9000.
			T.Ancho = double(2 * (O.SemiAncho + O.Acera));
			C.Tramos.push_back(T);
		}
		return C;
	}

	uint64_t firma_de_calles(const std::vector<EjeVia>& Ejes, const std::vector<TramoDeCalle>& Tramos, const GlobalCoord& Origen)
	{
		uint64_t Firma = 1469598103934665603ull;
		// Multiplying after each xor makes the order of the values count, so the same streets
		// listed in another order give another signature.
		const auto mezclar = [&Firma](double V) { Firma = (Firma ^ uint64_t(std::llround(V))) * 1099511628211ull; };
		// Adding the origin makes the signature independent of it: X0 500 with origin 2000 and X0
		// -500 with origin 3000 both mix 2500. Heights are left out, so a change in height alone
		// goes unnoticed.
		for (const EjeVia& E : Ejes)
			for (const double V : {double(E.X0 + Origen.X), double(E.Y0 + Origen.Y), double(E.X1 + Origen.X), double(E.Y1 + Origen.Y), double(E.SemiAncho)}) mezclar(V);
		for (const TramoDeCalle& T : Tramos)
			for (const double V : {T.X0 + double(Origen.X), T.Y0 + double(Origen.Y), T.X1 + double(Origen.X), T.Y1 + double(Origen.Y), T.Ancho}) mezclar(V);
		return Firma;
	}

	EjeVia eje_de_tramo_de_calle(const TramoDeCalle& T)
	{
		EjeVia E;
		E.X0 = std::llround(T.X0);
		E.Y0 = std::llround(T.Y0);
		E.X1 = std::llround(T.X1);
		E.Y1 = std::llround(T.Y1);
		E.Z0 = std::llround(T.Z0);
		E.Z1 = std::llround(T.Z1);
		E.Clase = 3;
		const int64_t Ancho = std::llround(T.Ancho);
		E.SemiAncho = Ancho >= 2501 ? Ancho - 2500 : 0;
		return E;
	}

	// Keeps the order of the segments, so piece i belongs to segment i. The width is halved here:
	// 9000 becomes 4500.
	std::vector<PiezaDeCalzada> piezas_de_calles(const std::vector<TramoDeCalle>& Tramos)
	{
		std::vector<PiezaDeCalzada> Piezas;
		Piezas.reserve(Tramos.size());
		for (const TramoDeCalle& T : Tramos)
		{
			PiezaDeCalzada P;
			P.X0 = T.X0, P.Y0 = T.Y0, P.X1 = T.X1, P.Y1 = T.Y1;
			P.Z0 = T.Z0, P.Z1 = T.Z1;
			P.MedioAncho = T.Ancho * 0.5;
			Piezas.push_back(P);
		}
		return Piezas;
	}

	const char* texto_de_terreno(uint8_t Terreno)
	{
		static const char* const Textos[] = {"natural", "calzada", "desmonte", "terraplen", "puente", "tunel"};
		return Terreno < 6 ? Textos[Terreno] : Textos[0];
	}

	const char* texto_de_material(uint8_t Material)
	{
		static const char* const Textos[] = {"agua", "arena", "asfalto", "goma", "hierba", "hormigon", "ladrillo", "madera", "metal_desnudo",
			"metal_pintado", "nieve", "plastico", "roca", "teja", "tela", "tierra", "vidrio"};
		// The position in this list is the material number used by aspecto_de_depuracion, so a
		// reordering must be carried over to its tables.
		return Material < 17 ? Textos[Material] : "?";
	}

	AspectoDeSuelo aspecto_de_depuracion(uint8_t Terreno, uint8_t Bioma)
	{
		struct Fila { uint8_t Material; double R, G, B, Rugosidad; };
		static const Fila Vias[5] = {
			{2, 0.06, 0.06, 0.062, 0.85}, {12, 0.30, 0.25, 0.19, 0.80}, {15, 0.24, 0.19, 0.12, 0.88},
			{5, 0.42, 0.42, 0.43, 0.75}, {5, 0.12, 0.12, 0.125, 0.80}};
		static const Fila Biomas[10] = {
			{0, 0.056, 0.08, 0.13, 0.06}, {12, 0.38, 0.38, 0.40, 0.82}, {15, 0.26, 0.27, 0.20, 0.86},
			{4, 0.06, 0.14, 0.07, 0.80}, {1, 0.52, 0.42, 0.24, 0.78}, {4, 0.28, 0.26, 0.12, 0.82},
			{4, 0.056, 0.15, 0.06, 0.72}, {4, 0.32, 0.28, 0.11, 0.84}, {4, 0.058, 0.16, 0.065, 0.74},
			{4, 0.09, 0.22, 0.07, 0.78}};
		// Terrain 1 to 5 picks a row one lower, so 3 reads row 2 with material 15, "tierra". Other
		// terrain values go by biome, and a biome above 9 uses the last row instead of reading
		// past the table.
		const Fila& F = (Terreno >= 1 && Terreno <= 5) ? Vias[Terreno - 1] : Biomas[Bioma > 9 ? 9 : Bioma];
		AspectoDeSuelo A;
		A.Material = F.Material;
		A.R = F.R, A.G = F.G, A.B = F.B;
		A.Rugosidad = F.Rugosidad;
		return A;
	}

	CallesDeMunicipio calles_de_municipio(CacheDeCarreteras& Cache, int64_t NodoX, int64_t NodoY, int64_t Radio, const std::vector<CalleDeMalla>& Calles,
		const std::vector<TramoDeMalla>& Tramos, uint64_t Clave, const GlobalCoord& Origen)
	{
		const int64_t Cx = NodoX * 1000000 - Origen.X, Cy = NodoY * 1000000 - Origen.Y;
		// The box reaches 300000 beyond the scaled radius, so streets at the edge can still find a
		// road outside it; a Radio of 5 gives 800000 each way.
		const int64_t R = Radio * 100000 + 300000;
		const std::vector<EjeVia> Carreteras = ejes_de_carreteras(carreteras_cercanas(Cache, NodoX, NodoY), Origen, Cx - R, Cy - R, Cx + R, Cy + R);
		CallesDeMunicipio C;
		C.Ejes = ejes_de_calles(Calles, Carreteras, Clave, Cx, Cy);
		C.Tramos = tramos_de_calles(Tramos, Carreteras, Cx, Cy, Origen);
		return C;
	}
}
