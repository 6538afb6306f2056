// The mesh pieces of the cockpits: boxes, leaning boxes, bars, quads, screens, seats and
// the fuselage shell, each face with its own vertices and its stated normal.
#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/casco_de_cabina.h"
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/forma_de_avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		using geo::Vector3d;
		using geo::Vector3f;

		// Lengths come in metres and the meshes are built in centimetres.
		Vector3f Cm(double X, double Y, double Z) { return {float(X * 100), float(Y * 100), float(Z * 100)}; }
		Vector3f Cm(const Vector3d& P) { return Cm(P.X, P.Y, P.Z); }

		// Unit vector, or the fallback when shorter than 1e-12.
		Vector3d Unidad(const Vector3d& A, const Vector3d& Si = {0, 0, 1})
		{
			const double L = geo::Longitud(A);
			return L < 1e-12 ? Si : A / L;
		}
		Vector3f Flotante(const Vector3d& A) { return {float(A.X), float(A.Y), float(A.Z)}; }
	}

	// P and Q are the lower edge, R and S the upper one. V runs downwards, so the lower edge takes
	// B.Y and the upper one A.Y.
	void anadir_cuadro(geo::MallaGeo& M, const Vector3f& P, const Vector3f& Q, const Vector3f& R, const Vector3f& S,
	                   const geo::ColorLineal& Color, const Vector3f& Normal, geo::Vector2f A, geo::Vector2f B)
	{
		const uint32_t I0 = M.Vertice(P, {A.X, B.Y}, Color);
		const uint32_t I1 = M.Vertice(Q, {B.X, B.Y}, Color);
		const uint32_t I2 = M.Vertice(R, {B.X, A.Y}, Color);
		const uint32_t I3 = M.Vertice(S, {A.X, A.Y}, Color);
		// Relies on the four vertices having consecutive indices. They are not shared with other
		// faces, so edges stay sharp.
		for (uint32_t I = I0; I <= I3; ++I) M.Normales[I] = Normal;
		M.Triangulo(I0, I1, I2, Normal);
		M.Triangulo(I0, I2, I3, Normal);
	}

	void anadir_caja_inclinada(geo::MallaGeo& M, double X0, double X1, double Y0, double Y1, double Z0, double Z1, double C,
	                           const geo::ColorLineal& Color)
	{
		// Bottom corners at Z0, top corners moved aft by the shear.
		auto B = [&](double X, double Y) { return Cm(X, Y, Z0); };
		// Only the top is moved by C, towards -X, which leaves the side faces in their planes and
		// tilts the front and back.
		auto T = [&](double X, double Y) { return Cm(X - C, Y, Z1); };
		const double H = Z1 - Z0;
		// The front edge rises along (-C, 0, H), and (H, 0, C) is perpendicular to it. With
		// neither height nor shear the length would be zero, so up is used instead.
		const Vector3d Frente = (H == 0 && C == 0) ? Vector3d{0, 0, 1} : Vector3d{H, 0, C} / std::sqrt(H * H + C * C);
		anadir_cuadro(M, T(X0, Y0), T(X1, Y0), T(X1, Y1), T(X0, Y1), Color, {0, 0, 1});
		// Corners run the other way round from the top face, to match the opposite normal.
		anadir_cuadro(M, B(X0, Y1), B(X1, Y1), B(X1, Y0), B(X0, Y0), Color, {0, 0, -1});
		anadir_cuadro(M, B(X1, Y0), B(X1, Y1), T(X1, Y1), T(X1, Y0), Color, Flotante(Frente));
		anadir_cuadro(M, B(X0, Y1), B(X0, Y0), T(X0, Y0), T(X0, Y1), Color, Flotante(Frente * -1.0));
		anadir_cuadro(M, B(X1, Y1), B(X0, Y1), T(X0, Y1), T(X1, Y1), Color, {0, 1, 0});
		anadir_cuadro(M, B(X0, Y0), B(X1, Y0), T(X1, Y0), T(X0, Y0), Color, {0, -1, 0});
	}

	void anadir_caja(geo::MallaGeo& M, double X0, double X1, double Y0, double Y1, double Z0, double Z1, const geo::ColorLineal& Color)
	{
		anadir_caja_inclinada(M, X0, X1, Y0, Y1, Z0, Z1, 0, Color);
	}

	// Builds a square bar from four long sides; the ends stay open.
	void anadir_barra(geo::MallaGeo& M, const Vector3d& Desde, const Vector3d& Hasta, double MedioAncho, const geo::ColorLineal& Color)
	{
		const Vector3d A = Desde * 100.0, B = Hasta * 100.0;
		const Vector3d D = Unidad(B - A);
		// A nearly vertical bar takes X as its reference, because a cross product with a parallel
		// Z would vanish.
		const Vector3d Ref = std::abs(D.Z) < 0.9 ? Vector3d{0, 0, 1} : Vector3d{1, 0, 0};
		const Vector3d S1 = Unidad(geo::Cruz(D, Ref)) * (MedioAncho * 100);
		const Vector3d S2 = Unidad(geo::Cruz(D, S1)) * (MedioAncho * 100);
		// Listed in order around the axis, so neighbours share a side. The first two add up to
		// twice S1, which makes S1 the normal of that side.
		const Vector3d Esquinas[4] = {S2 + S1, S1 - S2, (S1 + S2) * -1.0, S2 - S1};
		for (int I = 0; I < 4; ++I)
		{
			const Vector3d& E = Esquinas[I];
			const Vector3d& G = Esquinas[(I + 1) % 4];
			anadir_cuadro(M, Flotante(A + E), Flotante(B + E), Flotante(B + G), Flotante(A + G), Color, Flotante(Unidad(E + G)));
		}
	}

	// The exponent 5/6 is 2/2.4, so the points satisfy |y/A|^2.4 + |z/B|^2.4 = 1. At 45 degrees
	// both are 0.749 of the half size, against 0.707 on an ellipse. Signs are put back because the
	// power is taken of absolute values.
	PuntoDeSeccion punto_de_superelipse(double Theta, double A, double B)
	{
		const double C = std::cos(Theta), S = std::sin(Theta);
		auto Signo = [](double V) { return V > 0 ? 1.0 : V < 0 ? -1.0 : 0.0; };
		return {Signo(C) * std::pow(std::abs(C), 5.0 / 6.0) * A, Signo(S) * std::pow(std::abs(S), 5.0 / 6.0) * B};
	}
}

namespace mulvo::escena::aviacion
{
	// T is the fraction of the length from the nose. The rise is quadratic, so the tail starts
	// without a kink, and at T = 1 it reaches half of SubidaDeCola * AltoFuselaje.
	double subida_de_cola(const FormaDeAvion& F, double T)
	{
		if (T <= 1 - F.FraccionDeCola || F.FraccionDeCola <= 0) return 0;
		const double C = (T - (1 - F.FraccionDeCola)) / F.FraccionDeCola;
		return 0.5 * C * C * F.SubidaDeCola * F.AltoFuselaje;
	}

	// Solves the same 2.4-power section for the half width at height Z, measured from the
	// section's centre. Halfway up, 0.916 of the widest half width remains.
	double semiancho_de_forro(const FormaDeAvion& F, double T, double Z)
	{
		const double R = perfil_de_fuselaje(F, T);
		const double Alto = 0.465 * F.AltoFuselaje * R;
		if (!(Alto > 0)) return 0;
		// At or beyond the top or bottom the clamp gives a width of 0 and keeps the power below
		// from a negative base.
		const double U = std::clamp(Z / Alto, -1.0, 1.0);
		return 0.465 * F.AnchoFuselaje * R * std::pow(std::max(1 - std::pow(std::abs(U), 2.4), 0.0), 1 / 2.4);
	}

	// Cuts the stretch T0 to T1 into pieces of Paso metres. For 0.1 to 0.28 of 10 m with 0.5 m
	// pieces, 3.6 rounds up to 4, and the last piece ends at 0.28.
	std::vector<std::pair<double, double>> tramos_de_casco(double T0, double T1, double Paso, double Longitud)
	{
		std::vector<std::pair<double, double>> Tramos;
		const double M = std::ceil((T1 - T0) * Longitud / Paso);
		// Tested before the conversion to an integer, so a NaN or an empty stretch yields no
		// pieces.
		if (!(M >= 1) || Longitud <= 0) return Tramos;
		for (int32_t I = 0; I < int32_t(M); ++I)
		{
			const double T = T0 + I * Paso / Longitud;
			Tramos.push_back({T, std::min(T + Paso / Longitud, T1)});
		}
		return Tramos;
	}

	// Lays one quad per piece and segment, and returns how many cells were left open as windows.
	int32_t anadir_casco(geo::MallaGeo& M, const CascoDeCabina& C, const std::vector<std::pair<double, double>>& Tramos)
	{
		const FormaDeAvion& F = C.Forma;
		const double L = F.LongitudFuselaje, W = F.AnchoFuselaje, H = F.AltoFuselaje;
		const double Paso = 2 * 3.14159265358979323846 / C.Segmentos;
		auto Punto = [&](double T, double Theta, double K) {
			// The size follows the fuselage profile at T and the tail rise is added afterwards, so
			// sections move up without changing shape.
			const double R = perfil_de_fuselaje(F, T);
			const PuntoDeSeccion P = punto_de_superelipse(Theta, K * W * R, K * H * R);
			return geo::Vector3d{C.XMorro - T * L, P.Y, P.Z + subida_de_cola(F, T)};
		};
		int32_t Ventanas = 0;
		for (const auto& [T0, T1] : Tramos)
			for (int32_t J = 0; J < C.Segmentos; ++J)
			{
				const double A0 = J * Paso, A1 = (J + 1) * Paso;
				if (C.EsVentana)
				{
					const double TM = (T0 + T1) / 2;
					// The window test uses the middle of the cell at scale 0.5, the outer skin,
					// whatever C.Escala is. Shells of different scale therefore leave the same
					// cells open.
					const geo::Vector3d Centro = Punto(TM, (A0 + A1) / 2, 0.5);
					if (C.EsVentana(TM, Centro.Z * 2 / H, Centro.Y))
					{
						++Ventanas;
						continue;
					}
				}
				const geo::Vector3d P[4] = {Punto(T0, A0, C.Escala), Punto(T0, A1, C.Escala), Punto(T1, A1, C.Escala), Punto(T1, A0, C.Escala)};
				// The normal points from the axis through the middle of the cell and has no X
				// part, so the taper of the fuselage does not tilt it.
				geo::Vector3d N = Unidad({0, P[0].Y + P[2].Y, P[0].Z + P[2].Z});
				if (C.HaciaDentro) N = N * -1.0;
				const geo::ColorLineal Color = C.Color ? C.Color(P[0].Z + P[2].Z) : geo::Blanco;
				anadir_cuadro(M, Cm(P[0]), Cm(P[1]), Cm(P[2]), Cm(P[3]), Color, Flotante(N));
			}
		return Ventanas;
	}

	// W and H are half sizes. The quad faces -X, and the same rectangle is recorded in centimetres
	// with its screen index.
	void pantalla_rectangular(const ContextoDePantalla& C, uint8_t I, double X, double Y, double Z, double W, double H, double Fraccion)
	{
		const float U0 = float((I & 3) * 384) / 1536.f, U1 = float(((I & 3) + 1) * 384) / 1536.f;
		const float VArriba = float((I >> 2) * 384) / 768.f, VAbajo = VArriba + float(384.0 / 768.0 * Fraccion);
		anadir_cuadro(C.Cabina.MallaDelPanel, Cm(X, Y - W, Z - H), Cm(X, Y + W, Z - H), Cm(X, Y + W, Z + H), Cm(X, Y - W, Z + H), C.Color,
		              {-1, 0, 0}, {U0, VArriba}, {U1, VAbajo});
		C.Cabina.Pantallas.push_back({I, float(X * 100), float(Y * 100), float(Z * 100), float(W * 100), float(H * 100)});
	}

	void pantalla_cuadrada(const ContextoDePantallaCuadrada& C, uint8_t I, double Y, double Z, double D)
	{
		pantalla_rectangular({C.Cabina, C.ColorDeCara}, I, C.XDeCara, Y, Z, D, D, 1);
		// The box starts 1 mm behind the face, so the two surfaces do not coincide, and shows a 12
		// mm rim around it.
		anadir_caja(C.Cabina.Malla, C.XDeCara + 0.001, C.XDeCara + 0.012, Y - D - 0.012, Y + D + 0.012, Z - D - 0.012, Z + D + 0.012,
		            C.ColorDeCaja);
	}

	void asiento_de_piloto(const ContextoDePantalla& C, double X, double Y, double Ancho)
	{
		const double S = C.Cabina.Suelo + 0.45;
		anadir_caja(C.Cabina.Malla, X - 0.22, X + 0.28, Y - Ancho / 2, Y + Ancho / 2, S - 0.1, S, C.Color);
		// The back starts at the cushion's rear edge and its top lies 12 cm further aft.
		anadir_caja_inclinada(C.Cabina.Malla, X - 0.32, X - 0.22, Y - Ancho / 2, Y + Ancho / 2, S, S + 0.66, 0.12, C.Color);
	}

	void asiento_de_cabina(const ContextoDePantalla& C, double X, double Y) { asiento_de_piloto(C, X, Y, 0.46); }

	void filas_de_esferas(CabinaDeAvion& C, const PanelAnalogico& Panel, double XF, double YP, double ZT, bool Centradas)
	{
		for (size_t R = 0; R < Panel.Filas.Filas.size(); ++R)
		{
			const std::vector<uint8_t>& Fila = Panel.Filas.Filas[R];
			// Offsets are in centimetres with dials 9.5 apart: a centred row of two starts at
			// -4.75 and one of three at -9.5. Rows that are not centred start at -9.5 whatever
			// their length.
			const double A = Centradas ? -4.75 * (double(Fila.size()) - 1) : -9.5;
			for (size_t K = 0; K < Fila.size(); ++K)
				C.Esferas.push_back({Fila[K], float(XF * 100), float(YP * 100 + A + 9.5 * K), float((ZT - 0.065 - 0.095 * R) * 100), 4.0f});
		}
	}

	// Works on the dials already listed in C.Esferas, so the rows must be placed before this is
	// called.
	void caras_de_esferas(CabinaDeAvion& C, const PanelAnalogico& Panel, const geo::ColorLineal& Cara, const geo::ColorLineal& Bisel)
	{
		for (const EsferaDeCabina& E : C.Esferas)
		{
			const CeldaDePanel* Celda = Panel.CeldaDe(E.Codigo);
			// A dial without a cell keeps all coordinates at zero, so its whole face samples a
			// single point of the texture.
			float UA = 0, UB = 0, VA = 0, VB = 0;
			if (Celda)
			{
				UA = Celda->X / 1024.f, UB = (Celda->X + 160) / 1024.f;
				VA = Celda->Y / 512.f, VB = (Celda->Y + 160) / 512.f;
			}
			const bool EsBrujula = E.Codigo == instrumento::Brujula;
			const float R = E.Radio, H2 = EsBrujula ? 0.7f * R : R;
			if (EsBrujula)
			{
				// Cutting 15% at the top and bottom leaves 0.7 of the cell, the same ratio as the
				// compass face, so the picture is not squashed.
				const float Corte = (VB - VA) * 0.15f;
				VA += Corte, VB -= Corte;
			}
			anadir_cuadro(C.MallaDelPanel, {E.X, E.Y - R, E.Z - H2}, {E.X, E.Y + R, E.Z - H2}, {E.X, E.Y + R, E.Z + H2}, {E.X, E.Y - R, E.Z + H2}, Cara,
			              {-1, 0, 0}, {UA, VA}, {UB, VB});
			if (EsBrujula) continue;
			constexpr double Octavo = 3.14159265358979323846 / 8;
			// The ring sits 4 mm in front of the face, towards -X. Its 16 bars of 22.5 degrees
			// close a circle of 4.4 cm, which is fixed and does not follow E.Radio.
			const double XB = E.X / 100.0 - 0.004, YC = E.Y / 100.0, ZC = E.Z / 100.0;
			for (int J = 0; J < 16; ++J)
				anadir_barra(C.Malla, {XB, YC + 0.044 * std::cos(J * Octavo), ZC + 0.044 * std::sin(J * Octavo)},
				             {XB, YC + 0.044 * std::cos((J + 1) * Octavo), ZC + 0.044 * std::sin((J + 1) * Octavo)}, 0.004, Bisel);
		}
	}

	void asiento_de_avioneta(const ContextoDeAsiento& C, double X, double Y, double Reclinado)
	{
		const double S = C.Cabina.Suelo + (C.Tandem ? 0.12 : 0.3);
		anadir_caja(C.Cabina.Malla, X - 0.22, X + 0.28, Y - 0.23, Y + 0.23, S - 0.08, S, C.Color);
		// Reclinado is a slope, not an angle: 0.2 moves the top of the 0.72 m back 14.4 cm aft.
		anadir_caja_inclinada(C.Cabina.Malla, X - 0.3, X - 0.22, Y - 0.23, Y + 0.23, S, S + 0.72, Reclinado * 0.72, C.Color);
	}
}
