/*
 * Turns airfield plan coordinates into mesh geometry on a sloping plane, and collects painted
 * digits and buildings in lists. Heights come from AlturaEn, while en_plano moves points to the
 * plane's origin and scales them by 0.1, from millimetres to centimetres. Quads take a height at
 * each corner and follow the slope; boxes take one height at their centre and stay level. The
 * MallaGeo members at the end pass straight through to the functions in aviacion.
 */
#include "RedVial/plano_del_area.h"

#include "Geo/malla_geo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double GradosARadianes = 0.017453292519943295;

		// The bars of a runway digit by segment bit: u from, u to, v from, v to (m from the
		// digit's foot at the middle of its width).
		constexpr double MedioGrueso = 0.375;
		constexpr double Barras[7][4] = {
			{9.0 - MedioGrueso, 9.0 + MedioGrueso, -1.5, 1.5},         // top
			{4.5, 9.0, 1.5 - MedioGrueso, 1.5 + MedioGrueso},          // upper, + side
			{4.5, 9.0, -1.5 - MedioGrueso, -1.5 + MedioGrueso},        // upper, - side
			{4.5 - MedioGrueso, 4.5 + MedioGrueso, -1.5, 1.5},         // middle
			{0.0, 4.5, 1.5 - MedioGrueso, 1.5 + MedioGrueso},          // lower, + side
			{0.0, 4.5, -1.5 - MedioGrueso, -1.5 + MedioGrueso},        // lower, - side
			{-MedioGrueso, MedioGrueso, -1.5, 1.5},                    // bottom
		};
		// Indexed by digit: bit B set means that row B of Barras is painted, so the rows there
		// cannot be reordered without changing these masks.
		constexpr uint8_t Segmentos[10] = {119, 36, 93, 109, 46, 107, 123, 37, 127, 111};
	}

	double ContextoDePlano::AlturaEn(double X, double Y) const
	{
		// Headings run from +Y towards +X, so the bracket below is the distance from the origin
		// along the heading. With heading 90, slope 0.01, a point 10000 along X and Base equal to
		// Z0, the height is 10000 * 0.01 * 0.1 = 10.
		const double R = Plano.Rumbo * GradosARadianes;
		return ((std::cos(R) * (Y - Plano.Y0) + std::sin(R) * (X - Plano.X0)) * Plano.Pendiente + Base - Z0) * 0.1;
	}

	void cifra_de_pista(const MarcoLocal& Marco, std::vector<CuadroPintado>& Cuadros, int32_t Cifra, double U, double V)
	{
		// Anything but a single digit paints nothing, which also keeps the table index in range.
		if (Cifra < 0 || Cifra > 9) return;
		for (int32_t B = 0; B < 7; ++B)
		{
			if ((Segmentos[Cifra] & (1u << B)) == 0) continue;
			const std::array<Punto2, 4> E = Marco.Rectangulo(U + Barras[B][0], U + Barras[B][1], V + Barras[B][2], V + Barras[B][3]);
			CuadroPintado C;
			std::copy(E.begin(), E.end(), C.Esquinas);
			Cuadros.push_back(C);
		}
	}

	void anadir_edificio_de_aerodromo(const ContextoDeAerodromo& Contexto, uint8_t Tipo, double U, double V, double Largo, double Ancho, double Alto)
	{
		if (!Contexto.Edificios) return;
		// V is the building's near edge, while the record stores its centre: V = 20 with Ancho =
		// 10 gives a centre at 25.
		const Punto2 Centro = Contexto.Marco.Punto(U, V + Ancho / 2.0);
		EdificioDeAerodromo E;
		E.Tipo = Tipo;
		E.X = Centro.X;
		E.Y = Centro.Y;
		E.Largo = Largo;
		E.Ancho = Ancho;
		// Only the height is scaled, and by no less than 0.05 and no more than 1; length and width
		// keep their full size.
		E.Alto = Alto * std::clamp(Contexto.Escala, 0.05, 1.0);
		E.Rumbo = Contexto.Plano.Rumbo;
		Contexto.Edificios->push_back(E);
	}
}

namespace mulvo::escena::aviacion
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		// Z must already be in mesh units, as AlturaEn returns it; only X and Y are scaled here.
		Vector3f en_plano(const ContextoDePlano& P, const Punto2& Q, double Z)
		{
			return {float((Q.X - P.Plano.X0) * 0.1), float((Q.Y - P.Plano.Y0) * 0.1), float(Z)};
		}
	}

	// The corners must go round the quad in order, since it is split along the diagonal from A to
	// C. Elevacion is added after scaling, so it is in mesh units.
	void cuadro_en_aerodromo(MallaGeo& M, const ContextoDePlano& Contexto, const Punto2& A, const Punto2& B, const Punto2& C, const Punto2& D,
	                         float Elevacion, const ColorLineal& Color)
	{
		const uint32_t Primero = M.NumVertices();
		for (const Punto2* Q : {&A, &B, &C, &D})
			M.Vertice(en_plano(Contexto, *Q, Contexto.AlturaEn(Q->X, Q->Y) + Elevacion),
			        {float((Q->X - Contexto.Plano.X0) * 0.001), float((Q->Y - Contexto.Plano.Y0) * 0.001)}, Color);
		M.Triangulo(Primero, Primero + 1, Primero + 2, {0, 0, 1});
		M.Triangulo(Primero, Primero + 2, Primero + 3, {0, 0, 1});
	}

	void caja_en_aerodromo(MallaGeo& M, const ContextoDePlano& Contexto, double X, double Y, double SizeA, double SizeB, double Alto, double Rumbo,
	                       const ColorLineal& Color, float Elevacion)
	{
		const double R = Rumbo * GradosARadianes, S = std::sin(R), C = std::cos(R);
		const Punto2 E1{S, C}, E2{C, -S}; // along the heading, and a quarter turn clockwise of it
		// Half sizes, from metres to plan millimetres: a SizeA of 20 gives 10000 on each side of
		// the centre.
		const double MA = SizeA * 500.0, MB = SizeB * 500.0;
		const Punto2 Esquinas[4] = {
			{X + MB * E2.X - MA * E1.X, Y + MB * E2.Y - MA * E1.Y},
			{X + MB * E2.X + MA * E1.X, Y + MB * E2.Y + MA * E1.Y},
			{X - MB * E2.X + MA * E1.X, Y - MB * E2.Y + MA * E1.Y},
			{X - MB * E2.X - MA * E1.X, Y - MB * E2.Y - MA * E1.Y},
		};
		// Level: bottom and top from the plane's height at the centre, so a steep plane buries
		// the uphill foot rather than tilting the box.
		const double K = Contexto.AlturaEn(X, Y) + Elevacion, T = K + Alto * 100.0;
		// The middle of the solid, used only to turn face normals outwards.
		const Vector3f Centro = en_plano(Contexto, {X, Y}, (K + T) / 2.0);
		const auto Cara = [&](const Vector3f (&V)[4]) {
			const Vector3f Medio = (V[0] + V[1] + V[2] + V[3]) * 0.25f;
			// From the box's centre to the middle of the face, which is perpendicular to the face
			// of an upright box and points outwards whatever the corner order.
			const Vector3f Normal = geo::Unitario(Medio - Centro, {0, 0, 1});
			const uint32_t Primero = M.NumVertices();
			for (const Vector3f& P : V)
			{
				// The vertex is added by hand, so all five arrays must grow together or the
				// indices would stop matching.
				M.Posiciones.push_back(P);
				M.Normales.push_back(Normal);
				M.Tangentes.push_back({1, 0, 0});
				M.UVs.push_back({P.X * 0.01f, P.Z * 0.01f});
				M.Colores.push_back(Color);
			}
			M.Triangulo(Primero, Primero + 1, Primero + 2, Normal);
			M.Triangulo(Primero, Primero + 2, Primero + 3, Normal);
		};
		for (int32_t I = 0; I < 4; ++I)
		{
			const Punto2& P = Esquinas[I];
			const Punto2& Q = Esquinas[(I + 1) % 4];
			Cara({en_plano(Contexto, P, K), en_plano(Contexto, P, T), en_plano(Contexto, Q, T), en_plano(Contexto, Q, K)});
		}
		// The top takes the corners in reverse order. No bottom face is made, so the box is open
		// below.
		Cara({en_plano(Contexto, Esquinas[0], T), en_plano(Contexto, Esquinas[3], T), en_plano(Contexto, Esquinas[2], T),
		      en_plano(Contexto, Esquinas[1], T)});
	}
}

namespace mulvo::escena::geo
{
	void MallaGeo::CuadroEnPlano(const ContextoDePlano& Contexto, const Punto2 (&Puntos)[4], float Elevacion, const ColorLineal& Color)
	{
		aviacion::cuadro_en_aerodromo(*this, Contexto, Puntos[0], Puntos[1], Puntos[2], Puntos[3], Elevacion, Color);
	}

	void MallaGeo::BloqueEnPlano(const ContextoDePlano& Contexto, double X, double Y, double SizeA, double SizeB, double Alto, double Rumbo,
	                             const ColorLineal& Color, float Elevacion)
	{
		aviacion::caja_en_aerodromo(*this, Contexto, X, Y, SizeA, SizeB, Alto, Rumbo, Color, Elevacion);
	}
}
