#include "Urbanismo/montaje_de_senales.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr geo::ColorLineal Gris{0.06f, 0.062f, 0.066f, 1}, Dorso{0.32f, 0.32f, 0.33f, 1}, Rojo{0.62f, 0.02f, 0.02f, 1},
			Blanco{0.9f, 0.9f, 0.9f, 1}, Azul{0.01f, 0.08f, 0.42f, 1}, Negro{0.012f, 0.012f, 0.014f, 1};
		constexpr geo::ColorLineal ColoresDeLente[3] = {{1, 0.03f, 0.02f, 1}, {1, 0.45f, 0, 1}, {0.05f, 0.9f, 0.3f, 1}};

		// A flat regular polygon standing upright at Centro, facing Frente.
		void poligono(geo::MallaGeo& M, const geo::Vector3f& Centro, const geo::Vector3f& Frente, float Radio, int32_t Lados, float Giro,
		              const geo::ColorLineal& Color)
		{
			const geo::Vector3f Lado{-Frente.Y, Frente.X, 0};
			const uint32_t C = M.Vertice(Centro, {0.5f, 0.5f}, Color);
			for (int32_t I = 0; I < Lados; ++I)
			{
				const float A = Giro + 2 * std::numbers::pi_v<float> * float(I) / float(Lados);
				const geo::Vector3f P = Centro + Lado * (Radio * std::cos(A)) + geo::Vector3f{0, 0, Radio * std::sin(A)};
				M.Vertice(P, {0.5f + 0.5f * std::cos(A), 0.5f + 0.5f * std::sin(A)}, Color);
			}
			for (int32_t I = 0; I < Lados; ++I) M.Triangulo(C, C + 1 + uint32_t(I), C + 1 + uint32_t((I + 1) % Lados), Frente);
		}

		geo::Vector3f frente(float Rumbo)
		{
			const float R = Rumbo * std::numbers::pi_v<float> / 180.f;
			return {std::cos(R), std::sin(R), 0};
		}
	}

	void MontajeDeSenales::AnadirSenal(uint8_t Tipo, const geo::Vector3f& Posicion, float Rumbo)
	{
		if (Tipo != 0 && Tipo != 1 && Tipo != 3 && Tipo != 4) return;
		const geo::Vector3f F = frente(Rumbo);
		Comun.Cilindro(Posicion, Posicion + geo::Vector3f{0, 0, 250}, 3.5f, 3.5f, Gris, 6);
		const geo::Vector3f Placa = Posicion + geo::Vector3f{0, 0, 225} + F * 4.f;
		const geo::Vector3f Atras{-F.X, -F.Y, 0};
		geo::MallaGeo& Cara = Senales[Tipo];
		switch (Tipo)
		{
		case 0:
			poligono(Cara, Placa, F, 32, 8, std::numbers::pi_v<float> / 8, Blanco);
			poligono(Cara, Placa + F * 0.3f, F, 29, 8, std::numbers::pi_v<float> / 8, Rojo);
			poligono(Comun, Placa - F * 0.3f, Atras, 32, 8, std::numbers::pi_v<float> / 8, Dorso);
			break;
		case 1:
			poligono(Cara, Placa, F, 38, 3, -std::numbers::pi_v<float> / 2, Rojo);
			poligono(Cara, Placa + F * 0.3f, F, 27, 3, -std::numbers::pi_v<float> / 2, Blanco);
			poligono(Comun, Placa - F * 0.3f, Atras, 38, 3, -std::numbers::pi_v<float> / 2, Dorso);
			break;
		default:
			poligono(Cara, Placa, F, 30, 16, 0, Tipo == 3 ? Rojo : Azul);
			poligono(Cara, Placa + F * 0.3f, F, Tipo == 3 ? 18.f : 24.f, Tipo == 3 ? 4 : 16, std::numbers::pi_v<float> / 4, Blanco);
			poligono(Comun, Placa - F * 0.3f, Atras, 30, 16, 0, Dorso);
			break;
		}
		Piezas += 1;
	}

	void MontajeDeSenales::AnadirSemaforo(int32_t Grupo, const geo::Vector3f& Posicion, float Rumbo)
	{
		const geo::Vector3f F = frente(Rumbo), L{-F.Y, F.X, 0};
		Comun.Cilindro(Posicion, Posicion + geo::Vector3f{0, 0, 300}, 5, 5, Gris, 8);
		const geo::Vector3f Cabeza = Posicion + geo::Vector3f{0, 0, 300};
		const geo::Vector3f A = Cabeza - L * 16.f - F * 12.f, B = Cabeza + L * 16.f + F * 4.f + geo::Vector3f{0, 0, 95};
		Comun.Caja({std::min(A.X, B.X), std::min(A.Y, B.Y), A.Z}, {std::max(A.X, B.X), std::max(A.Y, B.Y), B.Z}, Negro);
		auto& Lentes3 = Lentes[size_t(Grupo & 3)];
		for (int32_t K = 0; K < 3; ++K)
		{
			const geo::Vector3f C = Cabeza + F * 4.5f + geo::Vector3f{0, 0, 78.f - 30.f * float(K)};
			poligono(Encendido, C + F * 0.2f + geo::Vector3f{0, 0, 10}, F, 14, 3, std::numbers::pi_v<float> / 2, Negro);
			poligono(Lentes3[size_t(K)], C + F * 0.5f, F, 10, 12, 0, ColoresDeLente[K]);
		}
		Piezas += 1;
		Semaforos += 1;
	}
}
