/*
 * Builds station geometry (platforms, canopies, furniture, buildings and the crossing between
 * tracks) and works out which stations of a line lie near a point and of what kind and period they
 * are. vestir_estacion runs the builders for one station. Each builder wraps its arguments in a
 * Marco, which turns platform data from millimetres into centimetres in a frame that follows the
 * axis, and then appends boxes and swept profiles to the caller's mesh. Chainages stay in metres.
 * Side -1 is right of travel and appears as the sign s in offsets across the track.
 */
#include "Ferrocarril/estaciones.h"
#include "Ferrocarril/ramas_de_via.h"

#include "Ferrocarril/linea_de_transporte.h"
#include "Ferrocarril/marco_de_via.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::color_lineal;
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		constexpr int32_t AnchoPlano = 1668;
		constexpr double PasoDeBarrido = 25.0;

		// The station builders' common frame: the axis, the side, the origin, and the platform's top, edge and width (cm).
		struct Marco
		{
			geo::MallaGeo& M;
			const EjeFerroviario& Eje;
			double X;
			float s;
			double Ox, Oy, Oz;
			float t, e, w;

			// The frame's zero lies 65.9 cm below the level that Altura is measured from, the same
			// 659 mm that sitio_en_anden adds: an Altura of 550 gives t = 120.9. The mesh and the
			// axis are held by reference and must outlive the Marco.
			Marco(geo::MallaGeo& Malla, const EjeFerroviario& E, double X0, int32_t Lado, const DatosDeAnden& D, double OX, double OY, double OZ)
				: M(Malla), Eje(E), X(X0), s(Lado < 0 ? -1.f : 1.f), Ox(OX), Oy(OY), Oz(OZ), t(float(D.Altura * 0.1 + 65.9)),
				  e(float(D.DistanciaAlBorde * 0.1)), w(float(D.Anchura * 0.1))
			{
			}
			// Both limits are held to the axis, so a platform at the end of a line comes out
			// shorter; builders then test that something is left.
			double Desde(double L) const { return std::max(X - L, 0.0); }
			double Hasta(double L) const { return std::min(X + L, Eje.Longitud()); }
			// A box (across, up, along) at chainage X + K in the flat track frame.
			void Caja(double K, float a0, float b0, float c0, float a1, float b1, float c1, const ColorLineal& C) const
			{
				const MarcoDeVia F = marco_de_via(Eje.PuntoEn(X + K), Ox, Oy, Oz, false, AnchoPlano);
				// Offsets multiplied by s swap order on side -1, so the across limits are sorted
				// here. The up and along limits must already be ascending.
				caja_en_marco(M, F, {std::min(a0, a1), b0, c0}, {std::max(a0, a1), b1, c1}, C, true);
			}
			void Barrer(double A, double B, const PerfilDeVia& P, double Paso) const
			{
				barrer_perfil(M, Eje, A, B, P, 0.f, 0.f, false, AnchoPlano, Ox, Oy, Oz, Paso, false);
			}
			// A flat strip facing up from a to b cm inwards from the platform edge.
			void Franja(double A, double B, float a, float b, float Altura, const ColorLineal& C) const
			{
				const float p = s * (e + a), q = s * (e + b);
				// The greater offset goes first on either side, so the strip faces up on both.
				Barrer(A, B, PerfilDeVia{{{std::max(p, q), Altura}, {std::min(p, q), Altura}}, {C}, false}, PasoDeBarrido);
			}
		};
	}

	DatosDeAnden datos_de_anden(uint8_t Tipo, int32_t Ancho, int32_t Ano, int32_t V)
	{
		// A platform takes the measures of the drawn track of its kind, gauge, year and speed class.
		const ParametrosDeVia P = parametros_de_via(Tipo, Ancho, Ano, V);
		DatosDeAnden D;
		D.Tipo = P.tipo;
		D.Epoca = P.epoca_de_traviesas;
		D.Altura = P.A;
		D.DistanciaAlBorde = P.B;
		D.Anchura = P.C;
		D.Longitud = P.D;
		D.FranjaDeSeguridad = P.E;
		D.BandaTactil = P.F1;
		D.LineaDeSeguridad = P.F2;
		D.Marquesina = P.G;
		D.SinPasoEntreAndenes = P.H;
		return D;
	}

	ColoresDeAnden colores_de_anden()
	{
		return {color_lineal(176, 172, 164), color_lineal(206, 202, 194), color_lineal(150, 146, 138), color_lineal(232, 196, 40),
			color_lineal(255, 215, 0), color_lineal(236, 236, 230)};
	}

	ColoresDeEstacion colores_de_estacion(uint8_t Epoca)
	{
		switch (Epoca)
		{
		case 0:
			return {color_lineal(226, 212, 184), color_lineal(150, 72, 52), color_lineal(166, 82, 52), color_lineal(70, 52, 40),
				color_lineal(54, 70, 60), color_lineal(120, 116, 110), color_lineal(150, 72, 52)};
		case 1:
			return {color_lineal(214, 208, 196), color_lineal(150, 144, 134), color_lineal(120, 118, 114), color_lineal(48, 56, 66),
				color_lineal(170, 168, 162), color_lineal(150, 148, 142), color_lineal(30, 60, 130)};
		default:
			return {color_lineal(64, 64, 64), color_lineal(64, 64, 64), color_lineal(96, 98, 100), color_lineal(70, 96, 112),
				color_lineal(200, 202, 204), color_lineal(220, 222, 222), color_lineal(0, 99, 56)};
		}
	}

	uint8_t epoca_de_estacion(uint8_t Tipo, int32_t Y0, int32_t Ano)
	{
		// A type 0 station counts as rebuilt within the last 30 years: opened in 1900 and seen in
		// 1990 it is dated 1960 and gets period 1. Other types keep their opening year, here
		// period 0.
		const int32_t E = Tipo != 0 ? Y0 : std::max(Y0, Ano - 30);
		return E <= 1940 ? 0 : (E <= 2004 ? 1 : 2);
	}

	uint8_t tipo_de_estacion(uint8_t Clase, int32_t I, int32_t TamanoEnOrigen, int32_t TamanoEnDestino, int32_t Y0)
	{
		if (Clase == 1) return 4;
		// Indices 0 and 1 are the two ends of the line, as numbered by estaciones_cerca; the rest
		// are stops on the way.
		if (I != 0 && I != 1) return 0;
		if ((I == 0 ? TamanoEnOrigen : TamanoEnDestino) < 3) return 1;
		return Y0 > 1989 ? 3 : 2;
	}

	std::vector<EstacionDeLinea> estaciones_cerca(const LineaDeTransporte& Linea, const EjeFerroviario& Eje, double Compartido, double Jx, double Jy)
	{
		std::vector<EstacionDeLinea> R;
		if (!Eje.Usable()) return R;
		const double L = Eje.Longitud();
		// The index goes into the result: 0 and 1 are the ends and stops start at 2, so it does
		// not follow the order along the line.
		std::vector<double> S{0.0, L};
		for (const double F : Linea.Paradas) S.push_back(F * L);
		for (size_t I = 0; I < S.size(); ++I)
		{
			// Stations on the first Compartido metres are left out.
			if (S[I] < Compartido) continue;
			const PuntoDeEje P = Eje.PuntoEn(S[I]);
			const double dx = P.X - Jx, dy = P.Y - Jy;
			// Axis points are in millimetres, so 9e12 is the square of 3 km.
			if (dx * dx + dy * dy > 9e12) continue;
			R.push_back({int32_t(I), S[I]});
		}
		return R;
	}

	void anden(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, const ColoresDeAnden& C, double Ox,
		double Oy, double Oz)
	{
		const Marco F(M, Eje, X, Lado, D, Ox, Oy, Oz);
		const double A = F.Desde(D.Longitud / 2), B = F.Hasta(D.Longitud / 2);
		if (!(A < B)) return;
		const float s = F.s, e = F.e, w = F.w, t = F.t;
		// The body's top lies half a centimetre below t, so the strips laid at t and above do not
		// share its plane.
		PerfilDeVia Cuerpo{{{s * e, -10.f}, {s * e, t - 0.5f}, {s * (w + e), t - 0.5f}, {s * (w + e), -10.f}}, {C.Muro, C.Pavimento, C.Muro}, false};
		// The order of the points decides which way the faces look. They are listed for side -1
		// and must be turned round for the other; the colours read the same both ways.
		if (s > 0) std::reverse(Cuerpo.Puntos.begin(), Cuerpo.Puntos.end());
		F.Barrer(A, B, Cuerpo, PasoDeBarrido);
		F.Franja(A, B, 0.f, 60.f, t, C.Borde);
		if (D.BandaTactil)
		{
			// The tactile band runs from 60 cm to Cb, which is at least 80 so that the band keeps
			// 20 cm. A safety strip of 1000 mm gives a band from 60 to 100 and a yellow line from
			// 100 to 110.
			const float Cb = float(std::max(D.FranjaDeSeguridad * 0.1, 80.0));
			F.Franja(A, B, 60.f, Cb, t + 0.3f, C.BandaTactil);
			F.Franja(A, B, Cb, Cb + 10.f, t + 0.3f, C.LineaAmarilla);
		}
		else if (D.LineaDeSeguridad) F.Franja(A, B, 70.f, 80.f, t + 0.3f, C.LineaBlanca);
	}

	void marquesina(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double L, uint8_t Epoca, double Ox,
		double Oy, double Oz)
	{
		const Marco F(M, Eje, X, Lado, D, Ox, Oy, Oz);
		const ColoresDeEstacion c = colores_de_estacion(Epoca);
		const float s = F.s, e = F.e, t = F.t, v = std::min(F.w, 600.f);
		const float h = t + (Epoca == 0 ? 380.f : 360.f);
		// Columns stand at 65% of the covered width, which is at most 600 cm. sitio_en_anden
		// counts on this to stay clear of them.
		const float p = s * (0.65f * v + e), Medio = Epoca == 1 ? 15.f : 8.f;
		// One column every 6 m, so 30 m takes six; the small margin keeps rounding from losing the
		// last.
		for (double k = -L / 2; k <= L / 2 + 1e-6; k += 6.0)
		{
			F.Caja(k, p - Medio, t, -Medio, p + Medio, h, Medio, c.Estructura);
			if (Epoca == 1) F.Caja(k, p, h - 25.f, -15.f, s * (e + 20.f), h, 15.f, c.Estructura);
		}
		// The roof reaches 1 m past the end columns.
		const double A = F.Desde(L / 2 + 1), B = F.Hasta(L / 2 + 1);
		if (!(A < B)) return;
		const float g = s * (e + 15.f), f = s * (v + e + 40.f);
		// q is the roof's height at the track side and k at the back. Period 0 rises 60 cm towards
		// the back and period 1 rises 10, while period 2 falls 10.
		const float q = Epoca == 2 ? h + 20.f : h, k = Epoca == 0 ? h + 60.f : h + 10.f, d = Epoca == 1 ? 25.f : 12.f;
		PerfilDeVia Tejado{{{f, k - d}, {f, k}, {g, q}, {g, q - d}}, {c.Cubierta}, true};
		if (s < 0) std::reverse(Tejado.Puntos.begin(), Tejado.Puntos.end());
		F.Barrer(A, B, Tejado, 6.0);
		if (Epoca == 0) F.Barrer(A, B, PerfilDeVia{{{g, h - 45.f}, {g, h}}, {c.Estructura}, false}, 6.0);
	}

	// L is the canopy's length and spaces the benches; P is the platform's length and spaces the
	// lamp posts.
	void mobiliario_de_anden(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double P, double L,
		uint8_t Epoca, double Ox, double Oy, double Oz)
	{
		const Marco F(M, Eje, X, Lado, D, Ox, Oy, Oz);
		const ColoresDeEstacion c = colores_de_estacion(Epoca);
		const float s = F.s, e = F.e, t = F.t, w = F.w;
		const ColorLineal Asiento = Epoca == 0 ? color_lineal(110, 80, 52) : c.Estructura;
		const float o = s * (0.5f * std::min(w, 600.f) + e);
		for (double k = 6.0 - L / 2; k < L / 2 - 3.0; k += 25.0)
		{
			F.Caja(k, o - 22.f, t + 40.f, -90.f, o + 22.f, t + 46.f, 90.f, Asiento);
			F.Caja(k, o - 4.f, t, -80.f, o + 4.f, t + 40.f, -72.f, c.Estructura);
			F.Caja(k, o - 4.f, t, 72.f, o + 4.f, t + 40.f, 80.f, c.Estructura);
		}
		// Posts stand 40 cm inside the back edge, with an arm reaching 60 cm towards the track. A
		// 100 m platform gets five, from -45 to 35.
		const float r = s * (w + e - 40.f), r2 = r - 60.f * s;
		for (double k = 5.0 - P / 2; k <= P / 2 - 5.0; k += 20.0)
		{
			F.Caja(k, r - 5.f, t, -5.f, r + 5.f, t + 450.f, 5.f, c.Estructura);
			F.Caja(k, std::min(r, r2) - 8.f, t + 440.f, -12.f, std::max(r, r2) + 8.f, t + 450.f, 12.f, c.Estructura);
		}
	}

	void edificio_de_viajeros(geo::MallaGeo& M, const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, uint8_t Tipo,
		uint8_t Epoca, double Ox, double Oy, double Oz)
	{
		if (Tipo == 0) return;
		const Marco Fr(M, Eje, X, Lado, D, Ox, Oy, Oz);
		const ColoresDeEstacion c = colores_de_estacion(Epoca);
		float Fondo = Epoca == 0 ? 900.f : (Epoca == 1 ? 1000.f : 1200.f);
		float H = Epoca == 0 ? 750.f : (Epoca == 1 ? 450.f : 520.f);
		float Largo = Epoca == 0 ? 2000.f : (Epoca == 1 ? 2500.f : 3000.f);
		// Type 2 scales the period's sizes, while type 4 replaces them. In period 0, type 2
		// becomes 1440 cm deep, 1050 high and 4400 long.
		if (Tipo == 2) Fondo *= 1.6f, H *= Epoca == 0 ? 1.4f : 1.6f, Largo *= 2.2f;
		if (Tipo == 4) Fondo = 3500.f, H = 1200.f, Largo = 8000.f;
		// The building begins where the platform's width ends and extends away from the track.
		const float s = Fr.s, t = Fr.t, Cerca = s * (Fr.w + Fr.e), Lejos = Cerca + s * Fondo;
		const float n = std::min(Cerca, Lejos), m = std::max(Cerca, Lejos), l = Largo / 2.f;
		const auto Caja = [&](float a0, float b0, float c0, float a1, float b1, float c1, const ColorLineal& C) { Fr.Caja(0.0, a0, b0, c0, a1, b1, c1, C); };
		Caja(n, t - 40.f, -l, m, t + H, l, c.Pared);
		// The plinth stands 3 cm proud of the wall, so their faces do not coincide.
		Caja(n - 3.f, t - 40.f, -l - 3.f, m + 3.f, t + 60.f, l + 3.f, c.Zocalo);
		// The plane of the front details, 2 cm from the wall on the track side.
		const float F = Cerca - 2.f * s;
		for (float z = 160.f - l; z < l - 100.f; z += 320.f)
		{
			if (Epoca == 2)
			{
				Caja(F - 2.f, t, z - 6.f, F + 2.f, t + H, z + 6.f, c.Zocalo);
				continue;
			}
			Caja(F - 3.f, t, z - 60.f, F + 3.f, t + 260.f, z + 60.f, c.Abertura);
			// Upper windows need more than 600 cm of height, or they would stick out above the
			// wall.
			if (H > 600.f) Caja(F - 3.f, t + 420.f, z - 50.f, F + 3.f, t + 600.f, z + 50.f, c.Abertura);
		}
		const float E = t + H;
		if (Epoca == 2)
		{
			Caja(F - 1.f, t + 10.f, 20.f - l, F + 1.f, E - 60.f, l - 20.f, c.Abertura);
			Caja(F - 4.f, E - 50.f, -l, F + 4.f, E - 25.f, l, c.Acento);
			Caja(n - 150.f, E, -l - 150.f, m + 150.f, E + 40.f, l + 150.f, c.Tejado);
		}
		else if (Epoca == 1) Caja(n - 20.f, E, -l - 20.f, m + 20.f, E + 40.f, l + 20.f, c.Tejado);
		else
		{
			for (int32_t i = 0; i < 6; ++i)
			{
				// The pitched roof is six stacked slabs, each set in by a twelfth of the depth per
				// side. At 900 cm deep the top one is still 210 cm wide, including the eaves.
				const float K = float(i) * (m - n) / 12.f;
				Caja(n - 30.f + K, E + 45.f * float(i), K - l - 30.f, m + 30.f - K, E + 45.f * float(i + 1), l + 30.f - K, c.Tejado);
			}
			// On tall buildings this sits above the upper windows, which end at t + 600. The light
			// face stands out 2 cm further than its dark backing, or it would be hidden.
			const float y = H > 600.f ? t + 690.f : t + H - 80.f;
			Caja(F - 6.f, y - 45.f, -45.f, F + 6.f, y + 45.f, 45.f, color_lineal(30, 30, 30));
			Caja(F - 8.f, y - 38.f, -38.f, F + 8.f, y + 38.f, 38.f, color_lineal(240, 238, 230));
		}
	}

	SitioEnAnden sitio_en_anden(const std::vector<const EjeFerroviario*>& Vias, double X, const DatosDeAnden& D)
	{
		SitioEnAnden R;
		// With two tracks the second is used, as that is where vestir_estacion puts the side -1
		// platform.
		const EjeFerroviario* Via = Vias.size() >= 2 && Vias[1] ? Vias[1] : (Vias.empty() ? nullptr : Vias[0]);
		if (!Via || !Via->Usable()) return R;
		// Along: the platform as anden lays it, clamped to the axis; across: inside the safety strip,
		// short of the canopy's columns (at least 65% of the platform's width in).
		const double Lo = std::max(X - D.Longitud / 2, 0.0), Hi = std::min(X + D.Longitud / 2, Via->Longitud());
		// Aims 10 m short of the canopy and keeps 5 m from the platform's ends. At X = 1000 with a
		// 200 m platform and a 100 m canopy that is 940. On 10 m or less it takes the middle,
		// since the clamp's limits would cross.
		const double S = Hi - Lo > 10.0 ? std::clamp(X - D.Marquesina / 2 - 10.0, Lo + 5.0, Hi - 5.0) : (Lo + Hi) / 2;
		const double Dentro = D.DistanciaAlBorde + std::min(0.3 * D.Anchura, 1200.0);
		const PuntoDeEje P = Via->PuntoEn(S);
		// Side -1: right of the direction of travel.
		R.X = P.X + P.DirY * Dentro;
		R.Y = P.Y - P.DirX * Dentro;
		R.Z = P.Z + D.Altura + 659.0;
		R.DirX = P.DirX;
		R.DirY = P.DirY;
		return R;
	}

	// Builds one station and counts what it made. Without a first track it returns zero counts and
	// leaves the mesh alone.
	EstacionVestida vestir_estacion(geo::MallaGeo& Cerca, const std::vector<const EjeFerroviario*>& Vias, const EjeFerroviario& EjeDeLinea, double X,
		const DatosDeAnden& D, double Entrevia, const RotularAnden& Rotular, double Ox, double Oy, double Oz)
	{
		EstacionVestida R;
		if (Vias.empty() || !Vias.front()) return R;
		const ColoresDeAnden Colores = colores_de_anden();
		const bool Doble = Vias.size() >= 2 && Vias[1];
		const auto Anden = [&](const EjeFerroviario& Via, int32_t Lado, bool ConEdificio, const char* Etiqueta)
		{
			anden(Cerca, Via, X, Lado, D, Colores, Ox, Oy, Oz);
			marquesina(Cerca, Via, X, Lado, D, D.Marquesina, D.Epoca, Ox, Oy, Oz);
			mobiliario_de_anden(Cerca, Via, X, Lado, D, D.Longitud, D.Marquesina, D.Epoca, Ox, Oy, Oz);
			++R.Andenes;
			if (ConEdificio && D.Tipo != 0)
			{
				edificio_de_viajeros(Cerca, Via, X, Lado, D, D.Tipo, D.Epoca, Ox, Oy, Oz);
				++R.Edificios;
			}
			if (Rotular) Rotular(Via, Lado, Etiqueta, Doble);
		};
		if (!Doble)
		{
			Anden(*Vias[0], -1, true, "1");
			return R;
		}
		// With two tracks the platforms go on the outer sides, right of the second track and left
		// of the first, and only the first platform laid has a building.
		Anden(*Vias[1], -1, true, "1");
		Anden(*Vias[0], +1, false, "2");
		if (!D.SinPasoEntreAndenes && EjeDeLinea.Usable())
		{
			// The crossing lies 6 m before the platform's far end, held within the line.
			const double S = std::clamp(X + D.Longitud / 2 - 6.0, 0.0, EjeDeLinea.Longitud());
			const MarcoDeVia F = marco_de_via(EjeDeLinea.PuntoEn(S), Ox, Oy, Oz, false, AnchoPlano);
			// Half the gap between the platform edges, in centimetres: 1700 mm to each edge and
			// 4000 mm between tracks give 7400 x 0.05 = 370.
			const float b = float((2.0 * D.DistanciaAlBorde + Entrevia) * 0.05);
			caja_en_marco(Cerca, F, {-b, 62.9f, -80.f}, {b, 66.3f, 80.f}, color_lineal(52, 50, 48), true);
			++R.Pasos;
		}
		return R;
	}
}
