/*
 * Gathers the towns of the 5 x 5 zones around a point and the straight lines that link some of
 * them. Each pair of neighbours tried gets a hash from both keys; with the towns' classes and
 * spacing, it decides whether a line exists and where it runs.
 */
#include "Terreno/registro_de_sitio.h"

#include "Geo/aritmetica.h"
#include "Terreno/poblamiento.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	uint64_t firma_de_pareja(uint64_t A, uint64_t B)
	{
		// Ordering the pair makes (A, B) and (B, A) give the same result.
		return splitmix64((std::max(A, B) * 0x2545F4914F6CDD1DULL) ^ std::min(A, B) ^ 0xA17A7E45ULL);
	}

	std::optional<EnlaceDeSitio> enlace_entre_pueblos(const Municipio& Q, const Municipio& S, bool Diagonal)
	{
		const uint64_t C = firma_de_pareja(clave_de_municipio(Q), clave_de_municipio(S));
		const int64_t B = std::min(Q.Clase, S.Clase);
		uint8_t Principal = 0;
		if (B >= 3 && C % 3 == 0) Principal = 1;
		else if (B < 1 || C % 10 >= 4) return std::nullopt;
		if (Diagonal && C % 3 != 0) return std::nullopt;

		const double RQ = double(Q.Radio + 1) * 100000.0 + 400000.0, RS = double(S.Radio + 1) * 100000.0 + 400000.0;
		const double QX = double(Q.NodoX) * 1e6, QY = double(Q.NodoY) * 1e6, SX = double(S.NodoX) * 1e6, SY = double(S.NodoY) * 1e6;
		const double D = std::hypot(SX - QX, SY - QY);
		// Leaves at least 2 km between the two ends and keeps D above zero for the division.
		if (D < RQ + RS + 2000000.0) return std::nullopt;
		// Swapping Q and S would reverse V and so change the side; registro_de_sitio passes the
		// lower zone first.
		const double UX = (SX - QX) / D, UY = (SY - QY) / D, VX = -UY, VY = UX;
		// 700 m to 1,599 m to one side, so the line runs beside the road between the towns.
		double M = 700000.0 + 1000.0 * double((C >> 20) % 900);
		if (C & (uint64_t(1) << 12)) M = -M;
		return EnlaceDeSitio{QX + RQ * UX + M * VX, QY + RQ * UY + M * VY, SX - RS * UX + M * VX, SY - RS * UY + M * VY, C, Principal};
	}

	RegistroDeSitio registro_de_sitio(double X, double Y)
	{
		const int64_t EX = int64_t(std::floor(X / 32000000.0)), EY = int64_t(std::floor(Y / 32000000.0));
		std::optional<Municipio> M[5][5];
		RegistroDeSitio R;
		for (int DX = -2; DX <= 2; ++DX)
			for (int DY = -2; DY <= 2; ++DY)
			{
				std::optional<Municipio>& P = M[DX + 2][DY + 2];
				P = municipio_de_zona(EX + DX, EY + DY);
				if (P) R.Pueblos.push_back({double(P->NodoX) * 1e6, double(P->NodoY) * 1e6, double(P->Radio + 1) * 100000.0});
			}
		static constexpr int Vecinos[3][2] = {{1, 0}, {0, 1}, {1, 1}};
		// Looking only forward meets each pair once and keeps the + 1 inside the array.
		for (int DX = 0; DX < 4; ++DX)
			for (int DY = 0; DY < 4; ++DY)
			{
				if (!M[DX][DY]) continue;
				for (const auto& V : Vecinos)
				{
					const std::optional<Municipio>& S = M[DX + V[0]][DY + V[1]];
					if (!S) continue;
					if (auto E = enlace_entre_pueblos(*M[DX][DY], *S, V[0] == 1 && V[1] == 1)) R.Enlaces.push_back(*E);
				}
			}
		return R;
	}
}
