/*
 * Builds simple bodies for farm machines and implements out of boxes, cylinders and ellipsoids.
 * cuerpo_de_maquina and cuerpo_de_apero choose a builder by class or model number; the builder
 * appends parts to a DescripcionDeCuerpo and sets its size, wheel radius and, for most machines,
 * its paint. Fixed geometry goes in a part at the origin, while wheels and mule legs are parts
 * with their own pivot. Colours come from the livery table, darkened. Tangents are computed last,
 * once the geometry is complete.
 */
#include "Campo/cuerpos_de_maquina.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		// Indexed by the Librea of a machine or implement, so the order of the rows matters. Row 0
		// has two more roles: it is the fallback for an index out of range, and in
		// cuerpo_de_maquina it selects the semidiesel tractor.
		constexpr LibreaAgraria Libreas[] = {
			{"CALDERA", {38, 84, 140}, {180, 30, 30}},   {"EBRIA", {28, 70, 150}, {220, 220, 215}},
			{"BARRERA", {200, 40, 35}, {230, 225, 210}}, {"ROJA", {190, 30, 30}, {120, 120, 120}},
			{"VERDEAL", {40, 110, 50}, {245, 200, 20}},  {"AZULIA", {20, 70, 160}, {220, 220, 220}},
			{"PRADENA", {60, 140, 60}, {60, 60, 60}},    {"COSECHAS", {120, 170, 40}, {200, 30, 30}},
			{"FENDRA", {70, 130, 70}, {40, 40, 40}},     {"ESTRECHAS", {230, 120, 20}, {40, 40, 40}},
			{"TALLER", {150, 60, 40}, {90, 90, 90}},     {"YUNTA", {110, 80, 60}, {110, 80, 60}},
		};

		ColorLineal rgb(std::uint8_t R, std::uint8_t G, std::uint8_t B) { return geo::color_lineal(R, G, B); }
		// The shared colours are built on first use and then kept, so they do not depend on the
		// order in which static objects start.
		const ColorLineal& chasis() { static const ColorLineal C = rgb(60, 60, 62); return C; }
		const ColorLineal& acero() { static const ColorLineal C = rgb(55, 55, 58); return C; }
		const ColorLineal& cristal() { static const ColorLineal C = rgb(40, 55, 70); return C; }
		const ColorLineal& neumatico() { static const ColorLineal C = rgb(28, 28, 28); return C; }
		const ColorLineal& asiento() { static const ColorLineal C = rgb(30, 30, 30); return C; }
		const ColorLineal& llanta_gris() { static const ColorLineal C = rgb(80, 80, 80); return C; }

		// The mesh kit's pieces in the notation of the models.
		void caja(MallaGeo& M, Vector3f A, Vector3f B, const ColorLineal& C)
		{
			// Corners are sorted axis by axis, so callers may give any two opposite ones. The
			// plough beam, for one, runs from -40 back to a lower X.
			M.Caja({std::min(A.X, B.X), std::min(A.Y, B.Y), std::min(A.Z, B.Z)}, {std::max(A.X, B.X), std::max(A.Y, B.Y), std::max(A.Z, B.Z)}, C);
		}
		void cilindro(MallaGeo& M, Vector3f A, Vector3f B, float R1, float R2, std::int32_t Lados, const ColorLineal& C) { M.Cilindro(A, B, R1, R2, C, Lados); }
		void elipsoide(MallaGeo& M, Vector3f Centro, Vector3f Radios, std::int32_t Nivel, const ColorLineal& C) { M.MasaDeColor(Centro, Radios, C, 0.f, Nivel, 1); }
		void tubo_curvo(MallaGeo& M, Vector3f A, Vector3f B, float R1, float R2, std::int32_t Lados, const ColorLineal& C)
		{
			// The tube description carries no colour, so the new vertices are tinted afterwards,
			// from this count on.
			const std::uint32_t V0 = M.NumVertices();
			geo::TuboGeo T;
			T.Eje = geo::curva_de_bezier(A, B, {0, 0, 0}, 3);
			T.Radios = geo::radios_graduales(R1, R2, 3);
			T.Lados = Lados;
			M.Tubo(T);
			M.TenirDesde(V0, C);
		}

		// The livery colours of a row, weathered: main and second.
		std::pair<ColorLineal, ColorLineal> colores_de(std::uint8_t Librea)
		{
			const LibreaAgraria& L = Libreas[Librea < std::size(Libreas) ? Librea : 0];
			return {color_curtido(L.Principal), color_curtido(L.Secundario)};
		}

		ParteDeCuerpo& parte_fija(DescripcionDeCuerpo& D)
		{
			// The returned reference points into D.Partes, and appending another part can move
			// that storage. Builders therefore finish all drawing on the fixed part before they
			// add wheels or legs, and new code has to keep that order.
			D.Partes.push_back({MallaGeo{}, PivoteFijo, {0, 0, 0}, {}, 0.f});
			return D.Partes.back();
		}
	}

	std::span<const LibreaAgraria> libreas_agrarias() { return Libreas; }

	// Takes 15 % off a channel and drops the fraction: 200 becomes 170, and 84 becomes 71.
	std::uint8_t byte_curtido(std::uint8_t C) { return std::uint8_t(std::trunc(double(C) * 0.85)); }

	geo::ColorLineal color_curtido(const std::array<std::uint8_t, 3>& C) { return rgb(byte_curtido(C[0]), byte_curtido(C[1]), byte_curtido(C[2])); }

	// Derives a tractor's measures from its power. With Potencia 100 the length is about 505, the
	// track 185, the rear radius 90 and the cab height 290; the front radius is 66.6 with
	// DobleTraccion and 43.2 without. The clamps hold track and rear radius within bounds for very
	// small and very large machines.
	ProporcionesDeTractor proporciones_de_tractor(const ModeloDeMaquina& M)
	{
		// The floor of 10 keeps the logarithm finite when the power is zero.
		const float P = std::max(float(M.Potencia), 10.f);
		ProporcionesDeTractor R;
		R.Largo = 280.f + 140.f * std::log(0.05f * P);
		R.Via = std::clamp(140.f + 0.45f * P, 130.f, 220.f);
		R.Batalla = 0.56f * R.Largo;
		R.RadioTrasero = std::clamp(55.f + 0.35f * P, 58.f, 112.f);
		R.RadioDelantero = R.RadioTrasero * (M.DobleTraccion ? 0.74f : 0.48f);
		R.AlturaDelCapo = 1.25f * R.RadioTrasero + 25.f;
		R.AlturaDeCabina = 2.f * R.RadioTrasero + 110.f;
		// Narrow tractors have fixed track, radii and heights, whatever the power or drive. Length
		// and wheelbase still come from the power.
		if (M.Clase == MaquinaTractorEstrecho)
		{
			R.Via = 110.f;
			R.RadioTrasero = 50.f;
			R.RadioDelantero = 42.f;
			R.AlturaDelCapo = 115.f;
			R.AlturaDeCabina = 230.f;
		}
		return R;
	}

	// The wheel is modelled round its own axle at the origin, with the axle along Y, and placed by
	// a pivot at height R so that it can turn in place. The smooth tyre has only 0.93 of R; the
	// lugs fill the rest.
	void anadir_rueda(DescripcionDeCuerpo& D, float X, float Y, float R, float W, const geo::ColorLineal& Llanta)
	{
		ParteDeCuerpo P{MallaGeo{}, PivoteRueda, {X, Y, R}, {}, 0.f};
		MallaGeo& M = P.Geometria;
		cilindro(M, {0, -W / 2, 0}, {0, W / 2, 0}, 0.93f * R, 0.93f * R, 20, neumatico());
		// The tread: lugs round the axle, alternating from side to side.
		const float Lado = 0.08f * R;
		for (int I = 0; I < 18; ++I)
		{
			const double A = double(20 * I) * 3.14159265358979323846 / 180.0;
			const float Cx = float(0.96 * R * std::cos(A)), Cz = float(0.96 * R * std::sin(A));
			// Even lugs cover the half towards positive Y and odd ones the other half, 20 degrees
			// apart, which gives the staggered tread.
			const float Y0 = I % 2 == 0 ? 0.f : -W / 2, Y1 = I % 2 == 0 ? W / 2 : 0.f;
			caja(M, {Cx - Lado, Y0, Cz - Lado}, {Cx + Lado, Y1, Cz + Lado}, neumatico());
		}
		for (const float S : {-1.f, 1.f})
		{
			// Rim and hub are flattened ellipsoids that stand slightly proud of the tyre's side.
			// The hub lies further out, so the rim does not hide it.
			elipsoide(M, {0, S * (W / 2 + 0.5f), 0}, {0.6f * R, 1.5f, 0.6f * R}, 2, Llanta);
			elipsoide(M, {0, S * (W / 2 + 1.5f), 0}, {0.18f * R, 2.f, 0.18f * R}, 1, rgb(90, 90, 90));
		}
		D.Partes.push_back(std::move(P));
	}

	// Adds one mule centred on Y. Body, neck, head, ears and tail share a fixed part, and each leg
	// is a part of its own.
	void anadir_mula(DescripcionDeCuerpo& D, float Y)
	{
		const ColorLineal Pelo = rgb(105, 78, 58);
		MallaGeo& M = parte_fija(D).Geometria;
		elipsoide(M, {0, Y, 122}, {92, 36, 44}, 3, Pelo);
		cilindro(M, {70, Y, 140}, {105, Y, 185}, 22, 15, 8, Pelo);
		elipsoide(M, {118, Y, 182}, {34, 15, 17}, 2, Pelo);
		for (const float G : {-1.f, 1.f}) tubo_curvo(M, {102, Y + 7 * G, 195}, {98, Y + 10 * G, 216}, 4, 2, 4, Pelo);
		cilindro(M, {-85, Y, 135}, {-100, Y, 80}, 5, 3, 5, rgb(50, 40, 32));
		for (int K = 0; K < 4; ++K)
		{
			// Pivot codes 5 to 8 tell the legs apart: the first two are in front, and even K is on
			// the lower Y side. The hip is 105 high and the leg with its hoof reaches 105 down, so
			// the foot meets the ground.
			ParteDeCuerpo Pata{MallaGeo{}, std::uint8_t(5 + K), {K < 2 ? 55.f : -55.f, K % 2 == 0 ? Y - 15 : Y + 15, 105}, {}, 0.f};
			tubo_curvo(Pata.Geometria, {0, 0, 0}, {0, 0, -95}, 10, 6, 6, Pelo);
			caja(Pata.Geometria, {-5, -5, -105}, {5, 5, -95}, rgb(40, 32, 26));
			D.Partes.push_back(std::move(Pata));
		}
	}

	// Two mules, 90 apart, with a yoke across their necks and a pole running back and down between
	// them.
	void cuerpo_de_yunta(DescripcionDeCuerpo& D, const ModeloDeMaquina&)
	{
		anadir_mula(D, -45);
		anadir_mula(D, 45);
		MallaGeo& M = parte_fija(D).Geometria;
		const ColorLineal Madera = rgb(120, 90, 60);
		cilindro(M, {95, -70, 185}, {95, 70, 185}, 5, 5, 6, Madera);
		cilindro(M, {95, 0, 185}, {-160, 0, 60}, 4, 4, 6, Madera);
		D.Tamano = 240;
		// Zero because nothing in this body rolls.
		D.RadioDeRueda = 0;
	}

	// Its measures are constants, so power, cab and drive have no effect; only the livery is read
	// from the row.
	void cuerpo_de_tractor_semidiesel(DescripcionDeCuerpo& D, const ModeloDeMaquina& Fila)
	{
		const auto [C, S] = colores_de(Fila.Librea);
		MallaGeo& M = parte_fija(D).Geometria;
		const ColorLineal Hierro = rgb(50, 50, 52);
		cilindro(M, {20, 0, 95}, {200, 0, 95}, 38, 34, 14, C);
		elipsoide(M, {205, 0, 95}, {12, 30, 30}, 2, Hierro);
		elipsoide(M, {60, 58, 95}, {45, 6, 45}, 2, Hierro);
		caja(M, {-50, -30, 60}, {30, 30, 115}, C);
		caja(M, {-60, -22, 115}, {-20, 22, 125}, asiento());
		cilindro(M, {150, 0, 130}, {150, 0, 190}, 5, 5, 8, rgb(35, 35, 35));
		for (const float U : {-1.f, 1.f})
		{
			anadir_rueda(D, 0, 75 * U, 65, 28, S);
			anadir_rueda(D, 190, 55 * U, 38, 14, S);
		}
		D.Tamano = 200;
		// The figure is the rear wheel's radius; the front ones have 38.
		D.RadioDeRueda = 65;
		D.Pintura = C;
	}

	// X runs forward from the rear axle at 0 to the front axle at B, and most heights are
	// multiples of the rear radius, so the body scales with the proportions. All boxes and rods go
	// in before the wheels.
	void cuerpo_de_tractor(DescripcionDeCuerpo& D, const ModeloDeMaquina& Fila)
	{
		const auto [C, S] = colores_de(Fila.Librea);
		const ProporcionesDeTractor P = proporciones_de_tractor(Fila);
		const float T = P.Via, B = P.Batalla, Rr = P.RadioTrasero, Rf = P.RadioDelantero, H = P.AlturaDelCapo, Hc = P.AlturaDeCabina;
		MallaGeo& M = parte_fija(D).Geometria;
		caja(M, {-40, -T / 4, 0.6f * Rr}, {B + 60, T / 4, 1.05f * Rr}, chasis());
		caja(M, {0.4f * Rr, -0.225f * T, 0.9f * Rr}, {B + 70, 0.225f * T, H}, C);
		caja(M, {B + 70, -0.2f * T, 0.95f * Rr}, {B + 76, 0.2f * T, H - 6}, chasis());
		for (const float Dd : {-1.f, 1.f}) caja(M, {B + 72, 0.15f * T * Dd - 6, H - 22}, {B + 78, 0.15f * T * Dd + 6, H - 12}, rgb(240, 240, 220));
		cilindro(M, {0.55f * B, 0.15f * T, H}, {0.55f * B, 0.15f * T, H + 70}, 4, 4, 8, rgb(40, 40, 40));
		for (const float I : {-1.f, 1.f}) caja(M, {-0.9f * Rr, I * T / 2 - 30, 1.05f * Rr}, {0.9f * Rr, I * T / 2 + 30, 1.12f * Rr}, C);
		caja(M, {-30, -25, 1.12f * Rr}, {20, 25, 1.3f * Rr}, asiento());
		// With a cab come the glass box, four corner pillars, a roof and a beacon. Without one,
		// the year in Desde decides: from 1975 on the tractor gets an arch, and before that it
		// stays open.
		if (Fila.Cabina)
		{
			caja(M, {-0.9f * Rr, -(T / 2 - 25), 1.12f * Rr}, {0.7f * Rr, T / 2 - 25, Hc - 12}, cristal());
			for (const float X0 : {-0.9f * Rr, 0.7f * Rr - 6})
				for (const float Y0 : {-(T / 2 - 25), T / 2 - 31}) caja(M, {X0, Y0, 1.12f * Rr}, {X0 + 6, Y0 + 6, Hc - 12}, chasis());
			caja(M, {-0.9f * Rr - 8, -(T / 2 - 25) - 8, Hc - 12}, {0.7f * Rr + 8, T / 2 - 17, Hc}, C);
			caja(M, {0.7f * Rr - 10, -10, Hc}, {0.7f * Rr - 2, 10, Hc + 10}, rgb(240, 150, 30));
		}
		else if (Fila.Desde >= 1975)
		{
			// The safety arch: two posts and the bar across their tops.
			const float X = -0.5f * Rr, Y = T / 2 - 30;
			cilindro(M, {X, -Y, 1.1f * Rr}, {X, -Y, Hc - 20}, 4, 4, 6, chasis());
			cilindro(M, {X, Y, 1.1f * Rr}, {X, Y, Hc - 20}, 4, 4, 6, chasis());
			cilindro(M, {X, -Y, Hc - 20}, {X, Y, Hc - 20}, 4, 4, 6, chasis());
		}
		cilindro(M, {0.3f * Rr, 0, 1.3f * Rr}, {0.45f * Rr, 0, 1.6f * Rr}, 2.5f, 2.5f, 6, chasis());
		elipsoide(M, {0.45f * Rr, 0, 1.62f * Rr}, {14, 14, 2}, 1, asiento());
		// Above 70 of power, a block of ballast hangs ahead of the nose.
		if (Fila.Potencia > 70.0) caja(M, {B + 78, -T / 4, 0.5f * Rr}, {B + 110, T / 4, H - 30}, chasis());
		// The three-point hitch and the power take-off guard.
		const float Xe = -0.5f * Rr, Ze = 0.6f * Rr;
		for (const float Sg : {-1.f, 1.f}) cilindro(M, {Xe, Sg * 35, Ze}, {Xe - 70, Sg * 38, Ze - 25}, 4, 4, 6, acero());
		cilindro(M, {Xe, 0, Ze + 45}, {Xe - 60, 0, Ze + 40}, 3.5f, 3.5f, 6, acero());
		cilindro(M, {Xe, 0, Ze + 5}, {Xe - 18, 0, Ze + 5}, 3.5f, 3.5f, 8, rgb(200, 170, 40));
		// Without DobleTraccion the front wheels stand 20 further in on each side: with a track of
		// 185, the rear ones are at 92.5 from the middle and the front ones at 72.5.
		const float Dentro = Fila.DobleTraccion ? 0.f : 20.f;
		for (const float V : {-1.f, 1.f})
		{
			anadir_rueda(D, 0, V * T / 2, Rr, 0.45f * Rr, S);
			anadir_rueda(D, B, V * (T / 2 - Dentro), Rf, 0.5f * Rf, S);
		}
		D.Tamano = Fila.Cabina ? Hc + 10 : H + 60;
		D.RadioDeRueda = Rr;
		D.Pintura = C;
	}

	namespace
	{
		// A power of 200 gives scale 1; the limits are reached at 120 and 320. The harvester and
		// its discharge tube both use it, which keeps them in proportion.
		float escala_de_cosechadora(const ModeloDeMaquina& Fila) { return std::clamp(0.005f * float(Fila.Potencia), 0.6f, 1.6f); }
	}

	// Serves harvesters and forage choppers alike. Body, tank and wheels grow with the scale F,
	// while the header in front depends only on the cutting width.
	void cuerpo_de_cosechadora(DescripcionDeCuerpo& D, const ModeloDeMaquina& Fila)
	{
		const auto [C, S] = colores_de(Fila.Librea);
		const float F = escala_de_cosechadora(Fila);
		const float W = 220 + 40 * F, Hb = 230 + 40 * F, Lb = 650 + 150 * F, Rd = 75 + 15 * F;
		// Half the header's width: an AnchoDeCorte of 6 reaches 300 to each side.
		const float E = 50.f * float(Fila.AnchoDeCorte);
		const ColorLineal Amarillo = rgb(230, 190, 40);
		MallaGeo& M = parte_fija(D).Geometria;
		caja(M, {120 - Lb, -W / 2, 0.6f * Rd}, {120, W / 2, Hb}, C);
		caja(M, {-0.45f * Lb, -0.45f * W, Hb}, {40, 0.45f * W, Hb + 70 * F}, C);
		caja(M, {-0.45f * Lb, -0.45f * W, Hb + 70 * F}, {40, 0.45f * W, Hb + 78 * F}, Amarillo);
		if (Fila.Cabina)
		{
			caja(M, {60, -95, Hb - 40}, {200, 95, Hb + 110}, cristal());
			caja(M, {55, -100, Hb + 110}, {205, 100, Hb + 122}, C);
		}
		else
		{
			caja(M, {80, -60, Hb}, {150, 60, Hb + 10}, acero());
			cilindro(M, {120, -50, Hb}, {120, -50, Hb + 160}, 3, 3, 6, acero());
			cilindro(M, {120, 50, Hb}, {120, 50, Hb + 160}, 3, 3, 6, acero());
			caja(M, {60, -80, Hb + 160}, {180, 80, Hb + 165}, C);
		}
		// The discharge tube folded along the side. cuerpo_de_tubo_de_descarga draws the swung-out
		// one from nearly the same root.
		cilindro(M, {-0.4f * Lb, W / 2 + 15, Hb + 20}, {80, W / 2 + 15, Hb + 40}, 14, 12, 10, C);
		caja(M, {100 - Lb, -0.4f * W, 0.7f * Rd}, {125 - Lb, 0.4f * W, 0.6f * Hb}, acero());
		caja(M, {120, -60, 0.5f * Rd}, {240, 60, 1.6f * Rd}, C);
		caja(M, {240, -E, 25}, {330, E, 90}, C);
		caja(M, {330, -E, 22}, {345, E, 30}, rgb(160, 160, 160));
		// Only the harvester has a reel; a chopper keeps the bare header. Its six bars lie on a
		// circle of radius 55 round the shaft, 60 degrees apart.
		if (Fila.Clase == MaquinaCosechadora)
		{
			cilindro(M, {330, -E, 150}, {330, E, 150}, 6, 6, 8, acero());
			for (int I = 0; I < 6; ++I)
			{
				const double A = double(60 * I) * 3.14159265358979323846 / 180.0;
				const float Cx = float(55.0 * std::cos(A)), Cz = float(55.0 * std::sin(A));
				caja(M, {327 + Cx, -E, 147 + Cz}, {333 + Cx, E, 153 + Cz}, Amarillo);
			}
		}
		const float Rg = 48 + 8 * F;
		for (const float Cc : {-1.f, 1.f})
		{
			anadir_rueda(D, 0, Cc * (W / 2 + 0.35f * Rd), Rd, 0.7f * Rd, S);
			anadir_rueda(D, 230 - Lb, Cc * (W / 2 - 10), Rg, Rg / 2, S);
		}
		D.Tamano = Hb + 125;
		D.RadioDeRueda = Rd;
		D.Pintura = C;
	}

	// One fixed part per machine, with constant measures for each class, and then the wheels where
	// the class has them.
	void cuerpo_de_maquina_especial(DescripcionDeCuerpo& D, const ModeloDeMaquina& Fila)
	{
		const auto [C, S] = colores_de(Fila.Librea);
		(void)S;
		MallaGeo& M = parte_fija(D).Geometria;
		switch (Fila.Clase)
		{
		case MaquinaMotocultor:
			caja(M, {-20, -25, 40}, {40, 25, 80}, C);
			cilindro(M, {-20, -25, 70}, {-150, -30, 110}, 2.5f, 2.5f, 6, acero());
			cilindro(M, {-20, 25, 70}, {-150, 30, 110}, 2.5f, 2.5f, 6, acero());
			for (const float G : {-1.f, 1.f}) anadir_rueda(D, 0, 35 * G, 30, 12, rgb(120, 120, 120));
			D.Tamano = 110, D.RadioDeRueda = 30;
			break;
		case MaquinaOruga:
			// The tracks are plain boxes in the fixed part. Nothing turns, hence the wheel radius
			// of 0 below.
			for (const float G : {-1.f, 1.f}) caja(M, {-150, 95 * G - 22, 0}, {150, 95 * G + 22, 70}, rgb(35, 35, 35));
			caja(M, {-60, -60, 70}, {170, 60, 170}, C);
			caja(M, {-150, -70, 70}, {-60, 70, 120}, C);
			caja(M, {-120, -25, 120}, {-80, 25, 135}, asiento());
			cilindro(M, {130, 30, 170}, {130, 30, 240}, 5, 5, 8, rgb(40, 40, 40));
			D.Tamano = 240, D.RadioDeRueda = 0;
			break;
		case MaquinaVendimiadora:
			// Two side walls and the deck over them leave a tunnel 180 wide and 300 high, through
			// which the vine row passes.
			for (const float G : {-1.f, 1.f}) caja(M, {-250, 110 * G - 20, 60}, {250, 110 * G + 20, 300}, C);
			caja(M, {-250, -130, 300}, {250, 130, 360}, C);
			caja(M, {100, -70, 360}, {220, 70, 480}, cristal());
			caja(M, {-200, -120, 360}, {0, 120, 430}, C);
			for (const float G : {-1.f, 1.f})
				for (const float X : {-170.f, 170.f}) anadir_rueda(D, X, 110 * G, 60, 35, llanta_gris());
			D.Tamano = 480, D.RadioDeRueda = 60;
			break;
		case MaquinaRemolachera:
			caja(M, {-600, -150, 80}, {150, 150, 340}, C);
			caja(M, {50, -100, 340}, {200, 100, 460}, cristal());
			caja(M, {150, -135, 20}, {300, 135, 110}, acero());
			for (const float G : {-1.f, 1.f})
				for (const float X : {0.f, -450.f}) anadir_rueda(D, X, 140 * G, 90, 70, llanta_gris());
			D.Tamano = 460, D.RadioDeRueda = 90;
			break;
		case MaquinaTelescopica:
			caja(M, {-180, -110, 60}, {180, 110, 120}, C);
			caja(M, {-60, 30, 120}, {80, 110, 260}, cristal());
			cilindro(M, {-150, -40, 160}, {280, -40, 260}, 18, 14, 8, C);
			caja(M, {280, -80, 200}, {300, 80, 260}, acero());
			for (const float G : {-1.f, 1.f})
				for (const float X : {-110.f, 110.f}) anadir_rueda(D, X, 100 * G, 62, 40, llanta_gris());
			D.Tamano = 270, D.RadioDeRueda = 62;
			break;
		default: return; // no geometry: one empty part, no figures
		}
		D.Pintura = C;
	}

	namespace
	{
		void calcular_tangentes(DescripcionDeCuerpo& D)
		{
			for (ParteDeCuerpo& P : D.Partes) P.Geometria.CalcularTangentes();
		}
	}

	// Entry point for whole machines. Classes without a case of their own go to
	// cuerpo_de_maquina_especial.
	DescripcionDeCuerpo cuerpo_de_maquina(const ModeloDeMaquina& M)
	{
		DescripcionDeCuerpo D;
		switch (M.Clase)
		{
		case MaquinaYunta: cuerpo_de_yunta(D, M); break;
		case MaquinaTractor:
		case MaquinaTractorEstrecho:
			// Livery 0 wins over the class, so a narrow tractor with that livery also gets the
			// semidiesel body.
			if (M.Librea == 0) cuerpo_de_tractor_semidiesel(D, M);
			else cuerpo_de_tractor(D, M);
			break;
		case MaquinaCosechadora:
		case MaquinaPicadora: cuerpo_de_cosechadora(D, M); break;
		default: cuerpo_de_maquina_especial(D, M); break;
		}
		// Done once for all parts, after the last vertex has been added.
		calcular_tangentes(D);
		return D;
	}

	// Builds the unloading tube swung out to the side as a separate body, in the harvester's own
	// coordinates, so both can be placed at the same point.
	DescripcionDeCuerpo cuerpo_de_tubo_de_descarga(const ModeloDeMaquina& Fila, bool GranoCayendo)
	{
		DescripcionDeCuerpo D;
		const ColorLineal C = colores_de(Fila.Librea).first;
		const float F = escala_de_cosechadora(Fila);
		const float Ancho = std::max(float(Fila.AnchoDeCorte), 1.5f);
		// The mouth lies 180 beyond the end of the header when the cut is 1.5 or wider: a width of
		// 6 puts it at 480, against 300 for the header.
		const float Xp = -227.5f - 52.5f * F, Yp = 180 + 50 * Ancho;
		MallaGeo& M = parte_fija(D).Geometria;
		// The root repeats cuerpo_de_cosechadora's measures multiplied out: -0.4 of Lb, half of W,
		// and 20 above Hb. A change to those formulas has to be made here too, or the tube comes
		// away from the body.
		cilindro(M, {-260 - 60 * F, 110 + 20 * F, 250 + 40 * F}, {Xp, Yp, 290 + 40 * F}, 14, 12, 10, C);
		// Falling grain is a cone that widens from 12 at the mouth to 35 at height 150.
		if (GranoCayendo) cilindro(M, {Xp, Yp, 280 + 40 * F}, {Xp, Yp, 150}, 12, 35, 8, rgb(205, 170, 95));
		D.Tamano = 290 + 40 * F;
		D.RadioDeRueda = 0;
		calcular_tangentes(D);
		return D;
	}

	PaletaDeApero paleta_de_apero(const ModeloDeApero& A)
	{
		PaletaDeApero P;
		P.Pintura = colores_de(A.Librea).first;
		P.AceroOscuro = rgb(70, 70, 72);
		P.AceroClaro = rgb(170, 170, 175);
		// Half the working width, and the L of the implement builders: an Ancho of 3 gives 150 to
		// each side.
		P.MedioAncho = float(50.0 * A.Ancho);
		return P;
	}

	void piezas_de_arado(MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P)
	{
		const float L = P.MedioAncho;
		// Model 0 is the wooden plough for animals: a pole, a steel point and a handle. Its size
		// ignores the width.
		if (A.Modelo == 0)
		{
			const ColorLineal Madera = rgb(120, 90, 60);
			cilindro(M, {0, 0, 60}, {-160, 0, 20}, 5, 5, 6, Madera);
			cilindro(M, {-160, 0, 20}, {-200, 0, 0}, 4, 2, 6, P.AceroClaro);
			cilindro(M, {-170, 0, 20}, {-230, 0, 100}, 3, 3, 6, Madera);
			return;
		}
		// One body per 40 of width, and never fewer than two. An Ancho of 2 gives five, at Y -100,
		// -60, -20, 20 and 60, each 90 behind the one before.
		const int N = std::max(int(std::trunc(2.5 * A.Ancho)), 2);
		caja(M, {-40, -12, 60}, {-40 - 90.f * float(N), 12, 75}, P.Pintura);
		for (int I = 0; I < N; ++I)
		{
			const float X = -80.f - 90.f * float(I), Y = 40.f * float(I) - L;
			cilindro(M, {X, Y, 60}, {X, Y, 15}, 4, 4, 6, P.Pintura);
			caja(M, {X - 50, Y - 4, 0}, {X + 10, Y + 30, 35}, P.AceroClaro);
		}
	}

	// Model 3 is the disc harrow, model 5 the roller, and the remaining ones share a frame of two
	// beams with tines.
	void piezas_de_labranza(MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P)
	{
		const float L = P.MedioAncho;
		switch (A.Modelo)
		{
		case 3:
			caja(M, {-60, -L, 55}, {-30, L, 70}, P.Pintura);
			for (const float X : {-80.f, -170.f})
			{
				// The width sets the count: discs start 15 in from one edge and follow every 23
				// until they pass the other. A width of 3 gives 13 in each of the two rows.
				for (int K = 0; 15 - L + 23.f * float(K) < L; ++K) elipsoide(M, {X, 15 - L + 23.f * float(K), 28}, {28, 2, 28}, 1, P.AceroClaro);
				cilindro(M, {X, -L, 28}, {X, L, 28}, 3, 3, 6, P.AceroOscuro);
			}
			break;
		case 5:
			cilindro(M, {-90, -L, 30}, {-90, L, 30}, 30, 30, 12, P.AceroOscuro);
			cilindro(M, {0, 0, 40}, {-90, 0, 30}, 4, 4, 6, P.Pintura);
			break;
		default:
		{
			caja(M, {-60, -L, 55}, {-40, L, 65}, P.Pintura);
			caja(M, {-140, -L, 55}, {-120, L, 65}, P.Pintura);
			// Model 2 has a tine about every 33 and the others one every 20, so a width of 3 gives
			// 9 or 15. A width too small for a single tine gives 0, and the loop with its division
			// does not run.
			const double F = A.Modelo == 2 ? 100.0 / 33.0 : 5.0;
			const int N = int(std::trunc(F * A.Ancho));
			for (int I = 0; I < N; ++I)
			{
				// Each tine stands in the middle of its share of the width, and they alternate
				// between the front and the rear beam.
				const float Y = 2.f * L * (float(I) + 0.5f) / float(N) - L, X0 = I % 2 == 0 ? -50.f : -130.f;
				cilindro(M, {X0, Y, 60}, {X0 - 20, Y, 0}, 3, 2, 6, P.AceroClaro);
			}
			break;
		}
		}
	}

	void piezas_de_sembradora(MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P)
	{
		const float L = P.MedioAncho;
		// These two models are spreaders: a funnel over two spinning discs, the same size for any
		// width.
		if (A.Modelo == 6 || A.Modelo == 11)
		{
			cilindro(M, {-60, 0, 60}, {-60, 0, 150}, 20, 60, 12, P.Pintura);
			for (const float Y : {-25.f, 25.f}) elipsoide(M, {-60, Y, 45}, {20, 20, 3}, 1, P.AceroClaro);
			return;
		}
		caja(M, {-120, -L, 90}, {-50, L, 150}, P.Pintura);
		caja(M, {-130, -L, 40}, {-40, L, 60}, P.AceroOscuro);
		// Row distance is 75 for model 8 and 15 for the rest, so a width of 3 gets 4 or 20 discs.
		const float S = A.Modelo == 8 ? 75.f : 15.f;
		for (int K = 0; 10 - L + S * float(K) < L; ++K) elipsoide(M, {-100, 10 - L + S * float(K), 18}, {18, 2, 18}, 1, P.AceroClaro);
	}

	void piezas_de_otro_apero(MallaGeo& M, const ModeloDeApero& A, const PaletaDeApero& P)
	{
		const float L = P.MedioAncho;
		switch (A.Modelo)
		{
		case 14:
		case 15:
			// The mower bar lies wholly to one side, from 30 to 30 plus the full width, clear of
			// the tractor's track line. Model 15 shares it and adds a box and a disc.
			caja(M, {-40, 30, 5}, {-20, 2 * L + 30, 15}, P.AceroClaro);
			if (A.Modelo == 15)
			{
				caja(M, {-150, -60, 30}, {-40, 60, 160}, rgb(170, 40, 35));
				elipsoide(M, {-60, L + 30, 120}, {60, 5, 60}, 2, rgb(200, 170, 120));
			}
			break;
		case 16:
			for (const float Y : {-L / 2, L / 2}) elipsoide(M, {-150, Y, 40}, {0.45f * L, 0.45f * L, 5}, 2, P.Pintura);
			break;
		case 17:
		case 18:
		case 19:
			// Models 17 to 19 differ only in length: 18 reaches back to 700, the others to 380.
			caja(M, {A.Modelo == 18 ? -700.f : -380.f, 40, 60}, {-80, 130, 200}, P.Pintura);
			caja(M, {-200, -L, 10}, {-120, L, 50}, P.AceroOscuro);
			cilindro(M, {0, 0, 50}, {-120, 60, 70}, 4, 4, 6, P.AceroOscuro);
			break;
		case 20:
			// Drawn towards positive X, ahead of the hitch point, unlike the trailed implements.
			cilindro(M, {0, 0, 120}, {280, 0, 90}, 10, 8, 8, P.Pintura);
			caja(M, {280, -20, 60}, {320, 20, 120}, P.AceroOscuro);
			break;
		case 21:
			caja(M, {-250, -L, 20}, {-60, L, 90}, P.Pintura);
			caja(M, {-260, -L, 0}, {-230, L, 20}, P.AceroClaro);
			break;
		default: // the row headers
			caja(M, {0, -L, 20}, {120, L, 80}, P.Pintura);
			// Snouts start 37 in from one edge and follow every 75. A width of 3 gives four, at Y
			// -113, -38, 37 and 112.
			for (int K = 0; 37 - L + 75.f * float(K) < L; ++K)
			{
				const float Y = 37 - L + 75.f * float(K);
				cilindro(M, {120, Y, 40}, {190, Y, 25}, 15, 2, 6, P.Pintura);
			}
			break;
		}
	}

	void cuerpo_de_remolque(DescripcionDeCuerpo& D, const ModeloDeApero& A, const PaletaDeApero& P)
	{
		const float L = P.MedioAncho;
		// The box grows with the load: a Capacidad of 8000 gives 400, and 250 is the least. C is
		// its rear end, measured from the hitch at 0.
		const float Largo = std::max(float(0.05 * A.Capacidad), 250.f), C = -100 - Largo;
		MallaGeo& M = parte_fija(D).Geometria;
		caja(M, {C, -L, 90}, {-100, L, 100}, P.AceroOscuro);
		caja(M, {C, -L, 100}, {-100, 5 - L, 170}, P.Pintura);
		caja(M, {C, L - 5, 100}, {-100, L, 170}, P.Pintura);
		caja(M, {C, -L, 100}, {C + 5, L, 170}, P.Pintura);
		caja(M, {-105, -L, 100}, {-100, L, 170}, P.Pintura);
		cilindro(M, {0, 0, 50}, {-100, 0, 90}, 5, 5, 6, P.AceroOscuro);
		for (const float S : {-1.f, 1.f}) anadir_rueda(D, -100 - Largo / 2, S * (L + 10), 45, 30, rgb(120, 120, 120));
		D.Tamano = 170;
		D.RadioDeRueda = 45;
	}

	// Builds the load as a body of its own, so the level can change without rebuilding the
	// trailer. Parte is the filled share and is limited to 0 to 1.
	DescripcionDeCuerpo cuerpo_de_grano_en_el_remolque(const ModeloDeApero& A, double Parte)
	{
		DescripcionDeCuerpo D;
		const PaletaDeApero P = paleta_de_apero(A);
		const float L = P.MedioAncho;
		// The box of the trailer's body: from 100 cm behind the hitch, sides 70 cm high over its floor at 100 cm.
		const float Largo = std::max(float(0.05 * A.Capacidad), 250.f), C = -100 - Largo;
		// Half full gives a top at 134, and full gives 168, just under the sides at 170.
		const float Alto = 100.f + 68.f * float(std::clamp(Parte, 0.0, 1.0));
		// The load is drawn in by the 5 of the walls' thickness, so their faces do not coincide.
		// The least height of 102 keeps a thin layer even at 0, where the box would otherwise be
		// flat.
		caja(parte_fija(D).Geometria, {C + 5, 5 - L, 100}, {-105, L - 5, std::max(Alto, 102.f)}, rgb(205, 170, 95));
		D.Tamano = 170;
		D.RadioDeRueda = 0;
		calcular_tangentes(D);
		return D;
	}

	// Entry point for implements. Apart from the trailer, which adds its own wheels, each one is a
	// single fixed part.
	DescripcionDeCuerpo cuerpo_de_apero(const ModeloDeApero& A)
	{
		DescripcionDeCuerpo D;
		D.Tamano = 180;
		D.RadioDeRueda = 0;
		const PaletaDeApero P = paleta_de_apero(A);
		if (A.Modelo == 22)
		{
			cuerpo_de_remolque(D, A, P);
			calcular_tangentes(D);
			return D;
		}
		MallaGeo M;
		// The tests are upper bounds read in order: 0 and 1 are ploughs, 2 to 5 tillage, 6 to 11
		// seeding, 12 and 13 tanks, and the rest fall to piezas_de_otro_apero. Swapping two
		// branches would send models to the wrong builder.
		if (A.Modelo <= 1) piezas_de_arado(M, A, P);
		else if (A.Modelo <= 5) piezas_de_labranza(M, A, P);
		else if (A.Modelo <= 11) piezas_de_sembradora(M, A, P);
		else if (A.Modelo <= 13)
		{
			// The tank gets longer with the implement's mass: a Masa of 1000 puts its rear end at
			// -220.
			cilindro(M, {-80, 0, 120}, {-(120 + 0.1f * float(A.Masa)), 0, 120}, 90, 90, 14, A.Modelo == 12 ? rgb(40, 90, 50) : rgb(230, 230, 225));
			if (A.Modelo == 13) caja(M, {-200, -P.MedioAncho, 80}, {-190, P.MedioAncho, 90}, P.AceroOscuro);
		}
		else piezas_de_otro_apero(M, A, P);
		// The mesh is moved into the part, so M must not be drawn on after this.
		D.Partes.push_back({std::move(M), PivoteFijo, {0, 0, 0}, {}, 0.f});
		calcular_tangentes(D);
		return D;
	}
}
