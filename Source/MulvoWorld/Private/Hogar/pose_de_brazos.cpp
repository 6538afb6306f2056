/*
 * Computes the pose of both hands, the crouch, the nod, the tool and the carried load at time X of
 * an action. pose_de_brazos lists key poses for the action type between two rest poses, lets
 * interpolar_pose blend them, then adds the shaking or the tool strokes on top. Key times must not
 * decrease, since the search walks them in order.
 */
#include "Hogar/pose_de_brazos.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Pi = 3.14159265358979f;

		// Smooth step from 0 to 1 with no slope at either end, so the movement starts and stops
		// gently at each key.
		float suave(float S) { return (3.f - 2.f * S) * S * S; }

		FotogramaDePose reposo(float Tiempo, bool Llenas)
		{
			const float F = Llenas ? 55.f : 24.f, L = Llenas ? 16.f : 26.f, A = Llenas ? -24.f : -72.f;
			return {Tiempo, {F, -L, A}, {F, L, A}, 0.f, 0.f};
		}

		FotogramaDePose fotograma(float Tiempo, float Fi, float Li, float Ai, float Fd, float Ld, float Ad, float Agachado, float Cabeceo)
		{
			return {Tiempo, {Fi, Li, Ai}, {Fd, Ld, Ad}, Agachado, Cabeceo};
		}
	}

	PoseDeBrazos interpolar_pose(const FotogramaDePose* K, size_t N, float X)
	{
		PoseDeBrazos P;
		if (N == 0) return P;
		auto Copiar = [&](const FotogramaDePose& F) {
			for (int I = 0; I < 3; ++I) P.ManoIzquierda[I] = F.ManoIzquierda[I], P.ManoDerecha[I] = F.ManoDerecha[I];
			P.Agachado = F.Agachado;
			P.Cabeceo = F.Cabeceo;
		};
		if (X <= K[0].Tiempo) { Copiar(K[0]); return P; }
		if (X >= K[N - 1].Tiempo) { Copiar(K[N - 1]); return P; }
		size_t I = 1;
		while (I < N - 1 && X > K[I].Tiempo) ++I;
		const FotogramaDePose& A = K[I - 1];
		const FotogramaDePose& B = K[I];
		// The floor of 0.001 avoids a division by zero when two keys share a time.
		const float S = suave(std::clamp((X - A.Tiempo) / std::max(B.Tiempo - A.Tiempo, 0.001f), 0.f, 1.f));
		for (int J = 0; J < 3; ++J)
		{
			P.ManoIzquierda[J] = A.ManoIzquierda[J] + (B.ManoIzquierda[J] - A.ManoIzquierda[J]) * S;
			P.ManoDerecha[J] = A.ManoDerecha[J] + (B.ManoDerecha[J] - A.ManoDerecha[J]) * S;
		}
		P.Agachado = A.Agachado + (B.Agachado - A.Agachado) * S;
		P.Cabeceo = A.Cabeceo + (B.Cabeceo - A.Cabeceo) * S;
		return P;
	}

	PoseDeBrazos pose_de_brazos(uint8_t Tipo, const TiemposDeAccion& T, float X, bool Antes, bool Despues)
	{
		const float D = T.Duracion, E = T.MomentoDelEfecto, H = T.MomentoDeLaMano;
		const FotogramaDePose R0 = reposo(0.f, Antes), R1 = reposo(D, Despues);
		// Five is the most a type uses: two rests and the three keys of the Labor branch. A longer
		// sequence needs a larger array.
		FotogramaDePose K[5];
		size_t N = 0;
		K[N++] = R0;
		const bool Labor = Tipo == 2 || Tipo == 3 || Tipo == 6;
		if (Tipo == 0) K[N++] = fotograma(E, 58, -13, -26, 58, 13, -26, 45, -40);
		else if (Tipo == 4) K[N++] = fotograma(E, 72, -13, -12, 72, 13, -12, 0, -5);
		else if (Tipo == 5) K[N++] = fotograma(E, 10, -26, -85, 10, 26, -85, 0, -8);
		else if (Tipo == 1)
		{
			// The same pose at 0.4 and at E holds the hands still between them.
			K[N++] = fotograma(0.4f, 50, -8, -14, 50, 8, -14, 10, -15);
			K[N++] = fotograma(E, 50, -8, -14, 50, 8, -14, 10, -15);
		}
		else if (Labor)
		{
			K[N++] = fotograma(0.4f, 46, 2, -22, 50, 12, -16, 10, -10);
			K[N++] = fotograma(E, 46, 2, -22, 50, 12, -16, 10, -10);
			K[N++] = fotograma(H, 58, -13, -26, 58, 13, -26, 40, -40);
		}
		K[N++] = R1;
		PoseDeBrazos P = interpolar_pose(K, N, X);
		if (Tipo == 1 && X > 0.4f && X < D)
		{
			const float C = (X - 0.4f) / (D - 0.4f);
			// Three shakes of up to 9 units, opposite in each hand; the first sine fades them to
			// zero at both ends.
			const float W = std::sin(C * Pi) * std::sin(6.f * C * Pi) * 9.f;
			P.ManoDerecha[2] -= W;
			P.ManoIzquierda[2] += W;
		}
		if (Labor && X > 0.f && X < D)
		{
			float Angulo = 0.f;
			const float E2 = E - 0.15f;
			if (X < E)
			{
				P.HerramientaVisible = true;
				if (X > 0.4f && X < E2)
				{
					// The whole part of C counts strokes and the fraction is the progress of the
					// current one.
					const float C = (X - 0.4f) / (E2 - 0.4f) * float(T.Cantidad);
					const float U = C - std::floor(C);
					// The tool goes from 0 to -70 degrees in the first 60 % of a stroke, then
					// swings to 35.
					auto Golpe = [](float U) {
						if (U < 0.6f)
						{
							const float W = std::min(U / 0.6f, 1.f);
							return (-210.f + 140.f * W) * W * W;
						}
						const float W = std::clamp((U - 0.6f) * 2.5f, 0.f, 1.f);
						return (315.f - 210.f * W) * W * W - 70.f;
					};
					Angulo = Golpe(U);
					// A stroke ends at 35 but the next begins at 0, so its first 12 % blends from
					// 35 to avoid a jump.
					if (C >= 1.f && U < 0.12f) Angulo = 35.f + (Angulo - 35.f) * suave(std::clamp(U * 8.333334f, 0.f, 1.f));
				}
				else if (X >= E2)
					Angulo = (1.f - suave(std::clamp((X - E2) * 6.6667f, 0.f, 1.f))) * 35.f;
			}
			P.GiroDeHerramienta = Angulo;
			P.ManoDerecha[2] -= 0.12f * Angulo;
			P.ManoIzquierda[2] -= 0.09f * Angulo;
		}
		// The load switches at H; testing X <= 0 first keeps the starting state even when H is 0.
		P.CargaVisible = X <= 0.f ? Antes : X < H ? Antes : Despues;
		return P;
	}
}
