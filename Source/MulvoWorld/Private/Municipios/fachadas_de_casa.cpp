#include "Municipios/fachadas_de_casa.h"

#include "Edificios/locales.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		constexpr geo::ColorLineal Zocalo{0.2349f, 0.20471f, 0.16364f, 1}, Puerta{0.11658f, 0.04455f, 0.01699f, 1},
			Cristal{0.02537f, 0.03847f, 0.06191f, 1}, Cornisa{0.65237f, 0.61207f, 0.53564f, 1};
		constexpr uint8_t Contraventanas[4][3] = {{70, 98, 66}, {112, 74, 46}, {150, 150, 146}, {60, 76, 104}};
	}

	void panel_vertical(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, float Z0, float Z1, const geo::Vector3f& Normal,
	                    const geo::ColorLineal& Color)
	{
		const float L = std::max(1.f, std::hypot(X1 - X0, Y1 - Y0));
		const geo::Vector3f T{(X1 - X0) / L, (Y1 - Y0) / L, 0};
		const geo::Vector3f P[4] = {{X0, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X0, Y0, Z1}};
		const uint32_t V = Malla.NumVertices();
		for (const geo::Vector3f& Q : P)
		{
			Malla.Posiciones.push_back(Q);
			Malla.Normales.push_back(Normal);
			Malla.Tangentes.push_back(T);
			Malla.UVs.push_back({(Q.X + Q.Y) * 0.01f, Q.Z * 0.01f});
			Malla.Colores.push_back(Color);
		}
		Malla.Triangulo(V, V + 1, V + 2, Normal);
		Malla.Triangulo(V, V + 2, V + 3, Normal);
	}

	void fachada_de_casa(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, const geo::Vector3f& N, float Z, int32_t Plantas,
	                     uint64_t Semilla, uint8_t Comercial, int32_t* Huecos, const ContextoDeLocales* ContextoDelPueblo)
	{
		const float L = std::hypot(X1 - X0, Y1 - Y0);
		if (L < 250) return;
		const float DX = (X1 - X0) / L, DY = (Y1 - Y0) / L;
		// The shop bays place their premises on this house's facade line.
		ContextoDeLocales ConFachada;
		if (ContextoDelPueblo)
		{
			ConFachada = *ContextoDelPueblo;
			ConFachada.Fachada = {X0, Y0, DX, DY, N, &Malla};
		}
		const ContextoDeLocales* Contexto = ContextoDelPueblo ? &ConFachada : nullptr;
		// A shop front is known by its opening's number in the town, unique across its houses.
		const auto numero_de_hueco = [&](int32_t J) { return Huecos ? *Huecos : J; };
		namespace Sup = superficie_del_pueblo;
		const auto panel = [&](float Desde, float Hasta, float Desvio, float Z0, float Z1, const geo::ColorLineal& Color,
		                       uint8_t Superficie = geo::SinSuperficie) {
			const uint32_t V = Malla.NumVertices();
			panel_vertical(Malla, X0 + DX * Desde + N.X * Desvio, Y0 + DY * Desde + N.Y * Desvio, X0 + DX * Hasta + N.X * Desvio,
			               Y0 + DY * Hasta + N.Y * Desvio, Z0, Z1, N, Color);
			if (Superficie != geo::SinSuperficie) marcar_superficie(Malla, V, Superficie);
		};
		const auto hueco = [&] { if (Huecos) ++*Huecos; };
		panel(0, L, 3, Z, Z + 80, Zocalo, Sup::Piedra);

		const int32_t C = std::max(1, int32_t(L * 0.0033333334f));
		const float Ancho = L / float(C);
		const int32_t Entrada = int32_t(Semilla % uint64_t(C));
		const int32_t Escaparate = Comercial || C < 2 || (Semilla & 0x60u) ? -1 : (Entrada + 1) % C;
		const uint8_t* S = Contraventanas[Semilla & 3u];
		const geo::ColorLineal Contraventana = geo::color_lineal(S[0], S[1], S[2]);
		for (int32_t P = 0; P < Plantas; ++P)
		{
			const float U = Z + 300.f * float(P);
			for (int32_t J = 0; J < C; ++J)
			{
				const float Centro = (float(J) + 0.5f) * Ancho;
				if (P == 0 && J == Entrada)
				{
					panel(Centro - 65, Centro + 65, 4, U, U + 230, Puerta, Sup::Madera);
					if (Contexto && Contexto->Malla && Contexto->NumeroDeCasa >= 1)
					{
						DescripcionDeRotulo Placa = rotulo_de_numero(uint64_t(Contexto->NumeroDeCasa), Contexto->Antigua, Contexto->Anio, Contexto->Clave);
						const geo::Vector3f Donde{X0 + DX * (Centro + 95) + 4.5f * N.X, Y0 + DY * (Centro + 95) + 4.5f * N.Y, U + 205};
						Contexto->Malla->Rotulos.emplace_back();
						rotulo_de_texto(Contexto->Malla->Rotulos.back(), std::move(Placa), Donde, {N.X, N.Y, 0}, 24, 20, false);
					}
				}
				else if (P == 0 && J == Escaparate)
				{
					panel(Centro - 95, Centro + 95, 4, U + 30, U + 235, Cristal, Sup::Cristal);
					fachada_de_local(numero_de_hueco(J), Centro, U, 1, Contexto);
				}
				else if (P == 0 && Comercial && !(J + 3 < 64 && ((Semilla >> (J + 3)) & 1u)))
				{
					panel(Centro - 120, Centro + 120, 4, U + 20, U + 250, Cristal, Sup::Cristal);
					if (Contexto) fachada_de_local(numero_de_hueco(J), Centro, U, 0, Contexto);
					else panel(Centro - 130, Centro + 130, 5, U + 255, U + 290, Contraventana, Sup::Madera);
				}
				else
				{
					panel(Centro - 95, Centro + 95, 4, U + 95, U + 235, Contraventana, Sup::Madera);
					panel(Centro - 50, Centro + 50, 5, U + 100, U + 230, Cristal, Sup::Cristal);
				}
				hueco();
			}
		}
		const float Arriba = Z + 300.f * float(Plantas);
		const float AX = X0 + N.X * 3, AY = Y0 + N.Y * 3, BX = X1 + N.X * 25, BY = Y1 + N.Y * 25;
		const uint32_t V = Malla.NumVertices();
		Malla.Caja({std::min(AX, BX), std::min(AY, BY), Arriba - 22}, {std::max(AX, BX), std::max(AY, BY), Arriba}, Cornisa);
		marcar_superficie(Malla, V, Sup::Piedra);
	}
}
