/*
 * Builds the steel, insulator and ground meshes of power-line towers and of substations. Each of
 * the two builders empties its output and then places parts through a local En function, which
 * turns offsets along the line's direction and across it, plus a height, into points around O.
 * Tower insulators follow the attachment points that apoyo_de_linea gives for the type; the
 * substation's are fixed.
 */
#include "RedVial/malla_de_torre.h"

#include "RedVial/alta_tension.h"
#include "RedVial/cajas_y_celosias.h"

#include <cmath>

namespace mulvo::escena
{
	using geo::Vector3f;

	namespace
	{
		constexpr Vector3f Arriba{0, 0, 1};
		constexpr geo::ColorLineal Disco{0.55f, 0.72f, 0.62f, 1};
	}

	// Discs are 15 apart and 30 of the length is kept free. A length of 100 gives 70 / 15 = 4.67,
	// so 4 discs; anything too short for two still gets one.
	int32_t discos_de_aislador(float Largo)
	{
		const float K = (Largo - 30.f) * 0.06666667f;
		return K < 2.f ? 1 : int32_t(K);
	}

	MallasDeTorre& malla_de_torre(MallasDeTorre& Salida, const ApoyoEnCelda& Apoyo, const Vector3f& O, float Suelo)
	{
		for (geo::MallaGeo& M : Salida.Mallas) M = geo::MallaGeo{};
		geo::MallaGeo& Acero = Salida.Mallas[0];
		const ApoyoDeLinea Tipo = apoyo_de_linea(Apoyo.Tipo);
		const Vector3f D{float(Apoyo.DirX), float(Apoyo.DirY), 0}, P{-float(Apoyo.DirY), float(Apoyo.DirX), 0};
		auto En = [&](float Lateral, float Alto) { return O + Lateral * P + Alto * Arriba; };
		// Half size of the tower's foot. Both branches set it to the width their lattice starts
		// with, so that the legs below meet its corners.
		float Pie = 0.f;
		if (Apoyo.Tipo == 1)
		{
			celosia(Acero, O, En(0, 2800), P, D, 450, 120, 8, 7, 3.5f);
			for (float S : {-1.f, 1.f})
			{
				const Vector3f A = En(60 * S, 2800), B = En(550 * S, 4000);
				// The cross product gives a side axis square to the leaning arm, so that its
				// section isn't skewed.
				celosia(Acero, A, B, D, Cruz(Unitario(B - A, Arriba), D), 60, 60, 4, 5, 3);
				Acero.Tronco(B, En(550 * S, 4600), 5, 5, 4, geo::Blanco);
			}
			celosia(Acero, En(-900, 4060), En(900, 4060), D, Arriba, 60, 60, 9, 5, 3);
			Pie = 450.f;
		}
		else
		{
			celosia(Acero, O, En(0, 2000), P, D, 350, 110, 6, 7, 3.5f);
			celosia(Acero, En(0, 2000), En(0, 4000), P, D, 110, 60, 6, 5.5f, 3.5f);
			Acero.Tronco(En(0, 4000), En(0, 4200), 5, 5, 4, geo::Blanco);
			for (const PuntoDeAmarre& A : Tipo.Puntos)
			{
				// Earth points carry no arm here and no insulator below.
				if (A.Tierra) continue;
				// The arm starts at the body's face. The body narrows from 110 at 2000 to 60 at
				// 4000, which is 0.025 per unit: at 3200 its half width is 80.
				Acero.BrazoDeCelosia(En(0, A.Altura), (A.Lateral >= 0 ? 1.f : -1.f) * P, D, 110 - (A.Altura - 2000) * 0.025f,
				                     std::fabs(A.Lateral), 180);
			}
			Pie = 350.f;
		}
		// Legs only for a foot that stands clear of the ground.
		if (Suelo < O.Z - 1)
			for (float I : {-1.f, 1.f})
				for (float J : {-1.f, 1.f})
				{
					const Vector3f Esquina = O + Pie * J * D + Pie * I * P;
					// The legs go 50 below Suelo so that their ends stay buried.
					Acero.Tronco({Esquina.X, Esquina.Y, Suelo - 50}, Esquina, 8, 8, 4, geo::Blanco);
				}
		for (const PuntoDeAmarre& A : Tipo.Puntos)
		{
			if (A.Tierra) continue;
			const Vector3f T = En(A.Lateral, A.Altura);
			Acero.Tronco(T, T - A.Aislador * Arriba, 1.2f, 1.2f, 4, geo::Blanco);
			const int32_t K = discos_de_aislador(A.Aislador);
			// The first disc spans 15 to 20 below the attachment. With length 100 the fourth ends
			// at 65, short of the rod's end.
			for (int32_t I = 0; I < K; ++I)
				Salida.Mallas[1].Tronco(T - (15.f + 15.f * I) * Arriba, T - (20.f + 15.f * I) * Arriba, 3, 13, 8, Disco);
		}
		return Salida;
	}

	MallasDeSubestacion& malla_de_subestacion(MallasDeSubestacion& Salida, const SubestacionEnCelda& S, const Vector3f& O)
	{
		for (geo::MallaGeo& M : Salida.Mallas) M = geo::MallaGeo{};
		const Vector3f D{float(S.HaciaLaLineaX), float(S.HaciaLaLineaY), 0}, P{-float(S.HaciaLaLineaY), float(S.HaciaLaLineaX), 0};
		auto En = [&](float U, float V, float Alto) { return O + U * D + V * P + Alto * Arriba; };

		// The gravel pad, 40 m along the line and 30 m across, with a sloping edge all round.
		geo::MallaGeo& Grava = Salida.Mallas[0];
		const geo::ColorLineal ColorDeGrava{0.62f, 0.6f, 0.56f, 1};
		static constexpr float Plataforma[4][2] = {{-2000, -1500}, {2000, -1500}, {2000, 1500}, {-2000, 1500}};
		uint32_t Esquinas[4];
		for (int K = 0; K < 4; ++K)
			Esquinas[K] = Grava.Vertice(En(Plataforma[K][0], Plataforma[K][1], 20), {Plataforma[K][0] * 0.01f, Plataforma[K][1] * 0.01f}, ColorDeGrava);
		Grava.Triangulo(Esquinas[0], Esquinas[1], Esquinas[2], Arriba);
		Grava.Triangulo(Esquinas[0], Esquinas[2], Esquinas[3], Arriba);
		auto Signo = [](float V) { return V < 0 ? -1.f : 1.f; };
		for (int K = 0; K < 4; ++K)
		{
			const float* A = Plataforma[K];
			const float* B = Plataforma[(K + 1) % 4];
			// The direction from the centre to the middle of this side, telling both triangles
			// which way is outwards.
			const Vector3f Fuera = En(0.5f * (A[0] + B[0]), 0.5f * (A[1] + B[1]), 20.5f) - O;
			const uint32_t VA = Grava.Vertice(En(A[0], A[1], 20), {0, 0}, ColorDeGrava);
			const uint32_t VB = Grava.Vertice(En(B[0], B[1], 20), {40, 0}, ColorDeGrava);
			// Lower corners move 100 outwards on both axes, so (2000, -1500) becomes (2100,
			// -1600). Neighbouring slopes share that point and close the corner. Their vertices
			// are separate from the top's, which keeps the rim sharp.
			const uint32_t VC = Grava.Vertice(En(B[0] + 100 * Signo(B[0]), B[1] + 100 * Signo(B[1]), -60), {40, 1}, ColorDeGrava);
			const uint32_t VE = Grava.Vertice(En(A[0] + 100 * Signo(A[0]), A[1] + 100 * Signo(A[1]), -60), {0, 1}, ColorDeGrava);
			Grava.Triangulo(VA, VB, VC, Fuera);
			Grava.Triangulo(VA, VC, VE, Fuera);
		}

		// The fence: posts every 3 m or so and three wires.
		geo::MallaGeo& Acero = Salida.Mallas[1];
		static constexpr float Valla[4][2] = {{-1900, -1400}, {1900, -1400}, {1900, 1400}, {-1900, 1400}};
		for (int K = 0; K < 4; ++K)
		{
			const float* A = Valla[K];
			const float* B = Valla[(K + 1) % 4];
			const float L = std::hypot(B[0] - A[0], B[1] - A[1]);
			// Rounded down, so posts stand slightly over 300 apart: 3800 gives 12 at about 317. J
			// stops before N because the far corner's post is the first one of the next side.
			const int32_t N = int32_t(L * 0.0033333334f);
			for (int32_t J = 0; J < N; ++J)
			{
				const float F = float(J) / float(N);
				const float U = A[0] + F * (B[0] - A[0]), V = A[1] + F * (B[1] - A[1]);
				Acero.Tronco(En(U, V, 0), En(U, V, 240), 2.5f, 2.5f, 4, geo::Blanco);
			}
			for (float Z : {30.f, 130.f, 235.f}) Acero.Tronco(En(A[0], A[1], Z), En(B[0], B[1], Z), 0.8f, 0.8f, 4, geo::Blanco);
		}

		// The gantry that receives the line, 15 m towards it.
		for (float V : {-700.f, 700.f}) celosia(Acero, En(1500, V, 0), En(1500, V, 1400), D, P, 50, 35, 4, 4.5f, 2.5f);
		celosia(Acero, En(1500, -750, 1400), En(1500, 750, 1400), D, Arriba, 40, 40, 5, 4, 2.5f);
		for (float V : {-450.f, 0.f, 450.f})
		{
			Acero.Tronco(En(1500, V, 1360), En(1500, V, 1210), 1.2f, 1.2f, 4, geo::Blanco);
			// Eight discs are what discos_de_aislador's rule gives for this 150 rod: (150 - 30) /
			// 15.
			for (int K = 0; K < 8; ++K)
				Salida.Mallas[3].Tronco(En(1500, V, 1360.f - 15 - 15 * K), En(1500, V, 1360.f - 20 - 15 * K), 3, 13, 8, Disco);
		}

		// Two transformers 3 m on the other side of the centre.
		const float Rumbo = float(std::atan2(S.HaciaLaLineaY, S.HaciaLaLineaX));
		const geo::ColorLineal Cuba{0.55f, 0.58f, 0.55f, 1}, Radiador{0.5f, 0.52f, 0.5f, 1}, Pasatapas{0.45f, 0.3f, 0.2f, 1};
		for (float W : {-800.f, 800.f})
		{
			Salida.Mallas[2].Pilar(En(-300, W, 20), 250, 150, 250, 150, 350, Rumbo, Cuba);
			for (float R : {-200.f, 200.f}) Salida.Mallas[2].Pilar(En(-300, W + R, 40), 200, 20, 200, 20, 280, Rumbo, Radiador);
			// The bushings start at 370, the top of a tank that stands at 20 and is 350 high.
			for (float U : {-420.f, -300.f, -180.f}) Salida.Mallas[3].Tronco(En(U, W, 370), En(U, W, 520), 12, 6, 8, Pasatapas);
		}
		return Salida;
	}
}
