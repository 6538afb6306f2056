#include "Escena/consultas_del_suelo.h"

#include <cmath>

namespace mulvo::escena
{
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

	AspectoDeSuelo aspecto_de_depuracion(uint8_t Terreno, uint8_t Bioma)
	{
		struct Fila { uint8_t Material; double R, G, B, Rugosidad; };
		static const Fila Vias[5] = {
			{2, 0.06, 0.06, 0.062, 0.85}, {12, 0.30, 0.25, 0.19, 0.80}, {15, 0.24, 0.19, 0.12, 0.88},
			{5, 0.42, 0.42, 0.43, 0.75}, {5, 0.12, 0.12, 0.125, 0.80}};
		static const Fila Biomas[10] = {
			{0, 0.056, 0.08, 0.13, 0.06}, {12, 0.38, 0.38, 0.40, 0.82}, {15, 0.26, 0.27, 0.20, 0.86},
			{4, 0.06, 0.14, 0.07, 0.80}, {1, 0.52, 0.42, 0.24, 0.78}, {4, 0.28, 0.26, 0.12, 0.82},
			{4, 0.056, 0.15, 0.06, 0.72}, {4, 0.32, 0.28, 0.11, 0.84}, {4, 0.058, 0.16, 0.065, 0.74},
			{4, 0.09, 0.22, 0.07, 0.78}};
		const Fila& F = (Terreno >= 1 && Terreno <= 5) ? Vias[Terreno - 1] : Biomas[Bioma > 9 ? 9 : Bioma];
		AspectoDeSuelo A;
		A.Material = F.Material;
		A.R = F.R, A.G = F.G, A.B = F.B;
		A.Rugosidad = F.Rugosidad;
		return A;
	}
}
