#pragma once
// The minimap's arithmetic: the disc's size, the range that follows the situation, speed
// and objective, the projection of world points onto the disc, the relief cell size,
// markers pushed onto the rim, and the caption's altitude.
#include "kit_del_hud.h"
#include "lote_de_triangulos.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace mulvo::ui
{
	// The disc's radius in pixels for a canvas H pixels high: H / 8 kept within 88-150.
	float radio_del_minimapa(float H);

	// The range the minimap aims at (mm): a fixed range in metres (30-1500) when MapaRadio > 0,
	// else 1.3 times the objective's distance (at least 60 m, at most 1 km) against the
	// situation's speed range, kept between the situation's near and far distances.
	int64_t rango_objetivo_del_minimapa(const PerfilDeContexto& Perfil, int64_t DistanciaAlObjetivoMm, double VelocidadKmh, int32_t MapaRadio);
	// Eases the held range towards the target on a log scale (5 per second); the target itself
	// while nothing is held yet.
	double suavizar_rango_del_minimapa(double Actual, int64_t Objetivo, double Dt);
	// Relief cell side (mm) for a range: 10 m times the power of two nearest a twelfth of it.
	double celda_de_relieve(double RangoMm);

	// hypot(A - B) <= Radio, and > Radio, as hypot answers, mostly without it: the squared distance decides
	// unless it lies within a billionth of the squared radius, where the rounding of either could tell them apart.
	bool dentro_del_radio(PuntoDeLienzo A, PuntoDeLienzo B, double Radio);
	bool fuera_del_radio(PuntoDeLienzo A, PuntoDeLienzo B, double Radio);

	// The disc's rotation in radians: north (-y) up when asked (the sheet's way), else the player's
	// heading (engine yaw, degrees) up.
	double giro_del_minimapa(bool bNorteArriba, double YawGrados);
	// A point one metre north (-y) of (X, Y): where the rim's N mark points.
	inline constexpr double NorteDelMinimapaMm = -1000.0;

	// World millimetres to canvas pixels: scale in pixels per millimetre, rotation in radians.
	struct ProyeccionDelMinimapa
	{
		double OrigenX = 0, OrigenY = 0, Escala = 0, Giro = 0, CentroX = 0, CentroY = 0;
		// The rotation's, worked out once as the projection is made (it projects every shape's points).
		double Coseno = std::cos(Giro), Seno = std::sin(Giro);
		PuntoDeLienzo operator()(double X, double Y) const;
	};

	struct MarcaDelMinimapa
	{
		double X = 0, Y = 0;
		bool bEnElBorde = false;
		FLinearColor Color;
		bool bRombo = false;
	};
	// A marker at a canvas point; beyond R - 9 of the centre it sits on that circle.
	MarcaDelMinimapa marca_del_minimapa(PuntoDeLienzo P, PuntoDeLienzo Centro, double Radio, const FLinearColor& Color, bool bRombo);

	// A village place's colours by its kind (sRGB bytes, opaque); a marked place takes the marked row.
	struct ColoresDeSitio
	{
		uint8_t Relleno[3] = {0, 0, 0}, Borde[3] = {0, 0, 0};
		bool bConBorde = true;
	};
	ColoresDeSitio colores_de_sitio(uint8_t Tipo, bool bMarcado);

	// "-5 m", "1.234 m".
	std::string texto_de_altitud(int64_t Metros);

	// The process-wide relief heights and the range held between frames, emptied for tests.
	void reiniciar_estado_del_minimapa();
	double rango_actual_del_minimapa();
	size_t alturas_en_cache_de_relieve();
}
