#include "Escena/consultas_del_suelo.h"

#include <cmath>

namespace mulvo::escena
{
	bool altura_en_rejilla(const MallaCelda& Malla, int64_t X, int64_t Y, double& Altura)
	{
		// n squares a side, M mm each: the fine grid by its subdivision, the coarse one by its level's step.
		int64_t N = 0, M = 0;
		if (Malla.Subdivision > 1)
		{
			N = 16 * int64_t(Malla.Subdivision);
			M = 62500 / Malla.Subdivision;
		}
		else
		{
			const int64_t Paso = int64_t(1) << (Malla.Nivel > 3 ? 3 : Malla.Nivel);
			N = 16 / Paso;
			M = Paso * 62500;
		}
		if (N < 1 || M < 1 || int64_t(Malla.Vertices.size()) < (N + 1) * (N + 1)) return false;
		const int64_t U = X - Malla.Vertices[0].X, V = Y - Malla.Vertices[0].Y;
		if (U < 0 || V < 0 || U > N * M || V > N * M) return false;
		const int64_t I = std::min(U / M, N - 1), J = std::min(V / M, N - 1);
		const double Fu = double(U - I * M), Fv = double(V - J * M), Lado = double(M);
		auto Z = [&](int64_t A, int64_t B) { return double(Malla.Vertices[size_t(A * (N + 1) + B)].Z); };
		const double Z00 = Z(I, J), Z10 = Z(I + 1, J), Z01 = Z(I, J + 1), Z11 = Z(I + 1, J + 1);
		if (Fu + Fv <= Lado)
			Altura = Z00 + (Z10 - Z00) * Fu / Lado + (Z01 - Z00) * Fv / Lado;
		else
			Altura = Z11 + (Z01 - Z11) * (Lado - Fu) / Lado + (Z10 - Z11) * (Lado - Fv) / Lado;
		return true;
	}

	float altura_en_triangulos(float E, float F, float G, float H, float Fu, float Fv)
	{
		if (Fu + Fv > 1.f) return (G - H) * (1.f - Fu) + H + (F - H) * (1.f - Fv);
		return (F - E) * Fu + E + (G - E) * Fv;
	}

	EjeVia eje_de_tramo_de_calle(const TramoDeCalle& T)
	{
		EjeVia E;
		E.X0 = std::llround(T.X0);
		E.Y0 = std::llround(T.Y0);
		E.X1 = std::llround(T.X1);
		E.Y1 = std::llround(T.Y1);
		E.Z0 = std::llround(T.Z0);
		E.Z1 = std::llround(T.Z1);
		E.Clase = 3;
		const int64_t Ancho = std::llround(T.Ancho);
		E.SemiAncho = Ancho >= 2501 ? Ancho - 2500 : 0;
		return E;
	}

	std::vector<PiezaDeCalzada> piezas_de_calles(const std::vector<TramoDeCalle>& Tramos)
	{
		std::vector<PiezaDeCalzada> Piezas;
		Piezas.reserve(Tramos.size());
		for (const TramoDeCalle& T : Tramos)
		{
			PiezaDeCalzada P;
			P.X0 = T.X0, P.Y0 = T.Y0, P.X1 = T.X1, P.Y1 = T.Y1;
			P.Z0 = T.Z0, P.Z1 = T.Z1;
			P.MedioAncho = T.Ancho * 0.5;
			Piezas.push_back(P);
		}
		return Piezas;
	}

	const char* texto_de_terreno(uint8_t Terreno)
	{
		static const char* const Textos[] = {"natural", "calzada", "desmonte", "terraplen", "puente", "tunel"};
		return Terreno < 6 ? Textos[Terreno] : Textos[0];
	}

	const char* texto_de_material(uint8_t Material)
	{
		static const char* const Textos[] = {"agua", "arena", "asfalto", "goma", "hierba", "hormigon", "ladrillo", "madera", "metal_desnudo",
			"metal_pintado", "nieve", "plastico", "roca", "teja", "tela", "tierra", "vidrio"};
		return Material < 17 ? Textos[Material] : "?";
	}

	AspectoDeSuperficie aspecto_de_muestra(uint8_t Terreno, uint8_t Bioma)
	{
		struct Fila { uint8_t Material; float R, G, B, Rugosidad; };
		static const Fila Vias[5] = {
			{2, 0.06f, 0.06f, 0.062f, 0.85f}, {12, 0.30f, 0.25f, 0.19f, 0.80f}, {15, 0.24f, 0.19f, 0.12f, 0.88f},
			{5, 0.42f, 0.42f, 0.43f, 0.75f}, {5, 0.12f, 0.12f, 0.125f, 0.80f}};
		static const Fila Biomas[10] = {
			{0, 0.056f, 0.08f, 0.13f, 0.06f}, {12, 0.38f, 0.38f, 0.40f, 0.82f}, {15, 0.26f, 0.27f, 0.20f, 0.86f},
			{4, 0.06f, 0.14f, 0.07f, 0.80f}, {1, 0.52f, 0.42f, 0.24f, 0.78f}, {4, 0.28f, 0.26f, 0.12f, 0.82f},
			{4, 0.056f, 0.15f, 0.06f, 0.72f}, {4, 0.32f, 0.28f, 0.11f, 0.84f}, {4, 0.058f, 0.16f, 0.065f, 0.74f},
			{4, 0.09f, 0.22f, 0.07f, 0.78f}};
		const Fila& F = (Terreno >= 1 && Terreno <= 5) ? Vias[Terreno - 1] : Biomas[Bioma > 9 ? 9 : Bioma];
		AspectoDeSuperficie A;
		A.Material = F.Material;
		A.R = F.R, A.G = F.G, A.B = F.B;
		A.Rugosidad = F.Rugosidad;
		return A;
	}
}
