/*
 * Gives the town mesh its basic solids, an oriented slab and a rectangular ring around a court,
 * and tags stretches of a mesh with a surface type. The solids append vertices and triangles to
 * the mesh they receive and leave its earlier content alone. Callers of the slab pass half sizes
 * and a direction of unit length; the ring takes its outer limits and a depth.
 */
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include "Geo/malla_geo.h"

#include <initializer_list>
#include <utility>

namespace mulvo::escena
{
	// Without a surface type nothing is touched, not even the texture coordinates that a marked
	// stretch has recomputed.
	void marcar_superficie(geo::MallaGeo& Malla, uint32_t Desde, uint8_t Tipo)
	{
		if (Tipo == geo::SinSuperficie) return;
		Malla.UVsDeCarasDesde(Desde);
		Malla.MarcarSuperficieDesde(Desde, Tipo);
	}

	void MallaMunicipio::Rectangulo(geo::MallaGeo& Malla, float CX, float CY, float DirX, float DirY, float MedioLargo, float MedioAncho,
	                                float Abajo, float Arriba, const geo::ColorLineal& Color)
	{
		// The direction is not normalised, so any other length scales the slab. With direction (1,
		// 0), half length 50 and half width 10, the corners run (-50, -10), (50, -10), (50, 10),
		// (-50, 10).
		const float UX = DirX * MedioLargo, UY = DirY * MedioLargo;
		const float SX = DirY * MedioAncho, SY = -DirX * MedioAncho;
		const float Esquinas[4][2] = {
			{CX - UX + SX, CY - UY + SY},
			{CX + UX + SX, CY + UY + SY},
			{CX + UX - SX, CY + UY - SY},
			{CX - UX - SX, CY - UY - SY},
		};
		// Two vertices per corner: 2 i at the bottom, 2 i + 1 at the top.
		const uint32_t V0 = Malla.NumVertices();
		for (const auto& E : Esquinas)
			for (const float Z : {Abajo, Arriba}) Malla.Vertice({E[0], E[1], Z}, {E[0] * 0.01f, Z * 0.01f}, Color);
		const geo::Vector3f Hacia{0, 0, 1};
		// Only the top and the four sides are made; there is no underside, so the lower edge
		// should be sunk into the ground as the callers here do with G - 40.
		Malla.Triangulo(V0 + 1, V0 + 3, V0 + 5, Hacia);
		Malla.Triangulo(V0 + 1, V0 + 5, V0 + 7, Hacia);
		for (uint32_t I = 0; I < 4; ++I)
		{
			const uint32_t J = (I + 1) % 4;
			// From the centre to the middle of the side, which gives the outward direction
			// whatever the slab's rotation.
			const geo::Vector3f Fuera{(Esquinas[I][0] + Esquinas[J][0]) * 0.5f - CX, (Esquinas[I][1] + Esquinas[J][1]) * 0.5f - CY, 0};
			const uint32_t A = V0 + 2 * I, B = V0 + 2 * J;
			Malla.Triangulo(A, B, B + 1, Fuera);
			Malla.Triangulo(A, B + 1, A + 1, Fuera);
		}
	}

	void MallaMunicipio::Anillo(geo::MallaGeo& Malla, float Oeste, float Sur, float Este, float Norte, float Fondo, float Abajo, float Arriba,
	                            const geo::ColorLineal& Color)
	{
		const float X0 = Oeste + Fondo, X1 = Este - Fondo, Y0 = Sur + Fondo, Y1 = Norte - Fondo;
		// With no court left, as when a width of 100 has a depth of 50, four boxes are laid
		// instead. Written as a negation, the test also sends NaN limits this way.
		if (!(X1 > X0 && Y1 > Y0))
		{
			Malla.Caja({Oeste, Sur, Abajo}, {Este, Y0, Arriba}, Color);
			Malla.Caja({Oeste, Y1, Abajo}, {Este, Norte, Arriba}, Color);
			Malla.Caja({Oeste, Y0, Abajo}, {X0, Y1, Arriba}, Color);
			Malla.Caja({X1, Y0, Abajo}, {Este, Y1, Arriba}, Color);
			return;
		}
		// Each face a quad of its own four vertices, as a box's faces are.
		const auto cara = [&Malla, &Color](const geo::Vector3f& Normal, std::initializer_list<geo::Vector3f> Esquinas) {
			const uint32_t V0 = Malla.NumVertices();
			// The normal is written on each vertex directly; as faces share no vertices, the edges
			// stay sharp.
			for (const geo::Vector3f& E : Esquinas) Malla.Normales[Malla.Vertice(E, {E.X * 0.01f, E.Z * 0.01f}, Color)] = Normal;
			Malla.Triangulo(V0, V0 + 1, V0 + 2, Normal);
			Malla.Triangulo(V0, V0 + 2, V0 + 3, Normal);
		};
		const float A = Abajo, B = Arriba;
		// Outer walls.
		cara({0, -1, 0}, {{Oeste, Sur, A}, {Este, Sur, A}, {Este, Sur, B}, {Oeste, Sur, B}});
		cara({1, 0, 0}, {{Este, Sur, A}, {Este, Norte, A}, {Este, Norte, B}, {Este, Sur, B}});
		cara({0, 1, 0}, {{Este, Norte, A}, {Oeste, Norte, A}, {Oeste, Norte, B}, {Este, Norte, B}});
		cara({-1, 0, 0}, {{Oeste, Norte, A}, {Oeste, Sur, A}, {Oeste, Sur, B}, {Oeste, Norte, B}});
		// The court's walls, facing into it.
		cara({0, 1, 0}, {{X1, Y0, A}, {X0, Y0, A}, {X0, Y0, B}, {X1, Y0, B}});
		cara({-1, 0, 0}, {{X1, Y1, A}, {X1, Y0, A}, {X1, Y0, B}, {X1, Y1, B}});
		cara({0, -1, 0}, {{X0, Y1, A}, {X1, Y1, A}, {X1, Y1, B}, {X0, Y1, B}});
		cara({1, 0, 0}, {{X0, Y0, A}, {X0, Y1, A}, {X0, Y1, B}, {X0, Y0, B}});
		// Roof and underside, a strip along each side as the boxes' tops and bottoms lay.
		for (const auto& [Z, Normal] : {std::pair{B, geo::Vector3f{0, 0, 1}}, std::pair{A, geo::Vector3f{0, 0, -1}}})
		{
			// The south and north strips take the full width and the other two fit between them,
			// so no corner is covered twice. Together with the walls this makes 16 quads and 64
			// vertices.
			cara(Normal, {{Oeste, Sur, Z}, {Este, Sur, Z}, {Este, Y0, Z}, {Oeste, Y0, Z}});
			cara(Normal, {{Oeste, Y1, Z}, {Este, Y1, Z}, {Este, Norte, Z}, {Oeste, Norte, Z}});
			cara(Normal, {{Oeste, Y0, Z}, {X0, Y0, Z}, {X0, Y1, Z}, {Oeste, Y1, Z}});
			cara(Normal, {{X1, Y0, Z}, {Este, Y0, Z}, {Este, Y1, Z}, {X1, Y1, Z}});
		}
	}
}
