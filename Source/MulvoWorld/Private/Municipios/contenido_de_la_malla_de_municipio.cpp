#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include "Geo/malla_geo.h"

namespace mulvo::escena
{
	void marcar_superficie(geo::MallaGeo& Malla, uint32_t Desde, uint8_t Tipo)
	{
		if (Tipo == geo::SinSuperficie) return;
		Malla.UVsDeCarasDesde(Desde);
		Malla.MarcarSuperficieDesde(Desde, Tipo);
	}

	void MallaMunicipio::Rectangulo(geo::MallaGeo& Malla, float CX, float CY, float DirX, float DirY, float MedioLargo, float MedioAncho,
	                                float Abajo, float Arriba, const geo::ColorLineal& Color)
	{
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
		Malla.Triangulo(V0 + 1, V0 + 3, V0 + 5, Hacia);
		Malla.Triangulo(V0 + 1, V0 + 5, V0 + 7, Hacia);
		for (uint32_t I = 0; I < 4; ++I)
		{
			const uint32_t J = (I + 1) % 4;
			const geo::Vector3f Fuera{(Esquinas[I][0] + Esquinas[J][0]) * 0.5f - CX, (Esquinas[I][1] + Esquinas[J][1]) * 0.5f - CY, 0};
			const uint32_t A = V0 + 2 * I, B = V0 + 2 * J;
			Malla.Triangulo(A, B, B + 1, Fuera);
			Malla.Triangulo(A, B + 1, A + 1, Fuera);
		}
	}
}
