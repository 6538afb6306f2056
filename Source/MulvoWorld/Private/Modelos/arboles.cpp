// Broadleaf trees, conifers and shrubs.
#include "Modelos/vegetales.h"
#include "Modelos/detalle.h"
#include "Geo/splitmix.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MasaGeo;
	using geo::SombraDeMasa;
	using geo::TuboGeo;
	using geo::Vector3f;

	namespace
	{
		constexpr float Pi = 3.14159265f;
		constexpr float DosPi = 6.2831855f;

		MasaGeo masa(Vector3f Centro, Vector3f Semiejes, int32_t Subdivisiones, float Amplitud, float Frecuencia, uint64_t Semilla,
		             ColorLineal Color = geo::Blanco)
		{
			MasaGeo M;
			M.Centro = Centro;
			M.Semiejes = Semiejes;
			M.Subdivisiones = Subdivisiones;
			M.Amplitud = Amplitud;
			M.Frecuencia = Frecuencia;
			M.Octavas = 2;
			M.Semilla = Semilla;
			M.Color = Color;
			M.EscalaUV = 0.01f;
			return M;
		}

		// Eje and Radios go together point by point, so callers build both with the same number of
		// points.
		TuboGeo tubo(std::vector<Vector3f> Eje, std::vector<float> Radios, int32_t Lados, int32_t Lobulos, float Rugosidad, uint64_t Semilla,
		             float Sombra)
		{
			TuboGeo T;
			T.Eje = std::move(Eje);
			T.Radios = std::move(Radios);
			T.Lados = Lados;
			T.Lobulos = Lobulos;
			T.Rugosidad = Rugosidad;
			T.Semilla = Semilla;
			T.Sombra = Sombra;
			T.AlturaDeSombra = 120.f;
			return T;
		}

		struct Lobulo
		{
			// Aplastado scales the vertical radius against the horizontal one, and Tono scales the
			// leaf colour.
			Vector3f Centro;
			float Radio, Aplastado, Tono;
		};
	}

	// Advances the caller's state, so the order of the draws is part of the shape: one draw added
	// or moved changes everything drawn after it from the same state.
	uint64_t siguiente_sorteo(uint64_t& Estado)
	{
		Estado += 0xD1B54A32D192ED03ull;
		return geo::splitmix64(Estado);
	}

	float siguiente_uniforme(uint64_t& Estado) { return geo::unidad_de_24_bits(siguiente_sorteo(Estado)); }

	float uniforme_entre(uint64_t& Estado, float A, float B) { return A + (B - A) * siguiente_uniforme(Estado); }

	// Must run after the last piece is added. It replaces the planned height with the highest
	// vertex of wood and leaves, starting from 0, so the buried foot has no effect.
	void terminar_forma(FormaDeVegetal& Forma)
	{
		Forma.Madera.CalcularTangentes();
		Forma.Follaje.CalcularTangentes();
		float Alto = 0.f;
		for (const geo::MallaGeo* M : {&Forma.Madera, &Forma.Follaje})
			for (const Vector3f& P : M->Posiciones) Alto = std::max(Alto, P.Z);
		Forma.Altura = Alto;
	}

	// All the random draws are made in full whatever the detail, so the levels of one seed show
	// the same tree with fewer parts.
	FormaDeVegetal forma_de_frondosa(uint64_t Semilla, int32_t Detalle)
	{
		const int32_t D = detalle_valido(Detalle);
		// Each kind of plant mixes in its own constant, so equal seeds do not give two kinds the
		// same sequence.
		uint64_t S = Semilla ^ 0xF20D05Aull;
		FormaDeVegetal F;
		auto u = [&S] { return siguiente_uniforme(S); };

		// With every draw at 0.5 the height is 965, the crown starts at 0.39 of it, about 376, its
		// size h is 0.34 of it, about 328, and the trunk ends near 573, inside the crown.
		const float A = 780.f + 370.f * u();
		F.RadioDeTronco = 17.f + 10.f * u();
		F.BaseDeCopa = (0.34f + 0.1f * u()) * A;
		const float h = (0.3f + 0.08f * u()) * A;
		const float c = (-0.06f + 0.12f * u()) * A;
		const float CurvaX = -20.f + 40.f * u();
		const float CurvaY = -20.f + 40.f * u();
		const Vector3f Curva{CurvaX, CurvaY, 0.f};
		F.Altura = A;
		const Vector3f Cima{c, c / 2.f, F.BaseDeCopa + 0.6f * h};

		Vector3f Arranques[5], Puntas[5];
		for (int32_t i = 0; i < 5; ++i)
		{
			// Branches are 72 degrees apart and each strays at most 21.6 either way, so neighbours
			// stay at least 28.8 degrees apart.
			const float Angulo = DosPi * float(i) / 5.f - 0.12f * Pi + 0.24f * Pi * u();
			const float Altura = (0.85f + 0.3f * u()) * F.BaseDeCopa;
			const float Alcance = (0.75f + 0.25f * u()) * h;
			const float Subida = 0.55f + 0.4f * u();
			// Branches leave the straight line from the foot to the trunk's top.
			Arranques[i] = Vector3f{c / Cima.Z, (c / 2.f) / Cima.Z, 1.f} * Altura;
			Puntas[i] = Arranques[i] + Vector3f{Alcance * std::cos(Angulo), Alcance * std::sin(Angulo), Subida * Alcance};
		}

		const float CX = c + (-0.12f + 0.24f * u()) * h;
		const float CY = c / 2.f + (-0.12f + 0.24f * u()) * h;
		const Vector3f C{CX, CY, F.BaseDeCopa + 0.82f * h};

		std::vector<Lobulo> Lobulos;
		Lobulos.reserve(22);
		for (int32_t i = 0; i < 22; ++i)
		{
			const float Phi = DosPi * u();
			// Height on a unit sphere, from -0.45 to 0.95, which puts most lobes on the upper part
			// of the crown.
			const float e = 1.4f * u() - 0.45f;
			const float o = 0.55f + 0.4f * u();
			const float r = (0.28f + 0.16f * u()) * h;
			const float q = 0.7f + 0.2f * u();
			const float k = 0.88f + 0.2f * u();
			// The horizontal share that belongs to that height: for e = 0.6 it is 0.8, times the
			// distance o from the centre.
			const float p = o * std::sqrt(std::max(1.f - e * e, 0.f));
			Lobulos.push_back({C + Vector3f{h * p * std::cos(Phi), h * p * std::sin(Phi), 0.8f * h * e * o}, r, q, k});
		}
		// Highest first, so the coarser levels keep the top of the crown.
		std::stable_sort(Lobulos.begin(), Lobulos.end(),
		                 [](const Lobulo& X, const Lobulo& Y) { return X.Centro.Z + X.Radio > Y.Centro.Z + Y.Radio; });

		static constexpr int32_t PuntosDeTronco[3] = {6, 4, 3}, LadosDeTronco[3] = {12, 8, 6}, LobulosDeTronco[3] = {5, 5, 0};
		const int32_t P = PuntosDeTronco[D];
		// The trunk starts 25 below the ground, so its foot stays buried, and narrows to 0.45 of
		// its radius.
		F.Madera.Tubo(tubo(geo::curva_de_bezier({0, 0, -25}, Cima, Curva, P), geo::radios_graduales(F.RadioDeTronco, 0.45f * F.RadioDeTronco, P),
		                   LadosDeTronco[D], LobulosDeTronco[D], D == 0 ? 0.1f : 0.05f, Semilla, 0.5f));

		// The coarsest level has no branches, but the leaf masses at the five tips are still made.
		const int32_t Ramas = D == 0 ? 5 : (D == 1 ? 3 : 0);
		const int32_t PuntosDeRama = D == 0 ? 4 : 3;
		for (int32_t j = 0; j < Ramas; ++j)
		{
			const Vector3f B = Arranques[j], E = Puntas[j];
			F.Madera.Tubo(tubo(geo::curva_de_bezier(B, E, {0, 0, 0.12f * geo::Longitud(E - B)}, PuntosDeRama),
			                   geo::radios_graduales(0.42f * F.RadioDeTronco, 0.12f * F.RadioDeTronco, PuntosDeRama), D == 0 ? 7 : 5, 0, 0.04f,
			                   Semilla + 31ull * uint64_t(j + 1), 0.f));
		}

		// One shading volume serves every leaf mass, so the crown is shaded as a whole and not
		// lobe by lobe.
		const SombraDeMasa Sombra{C, h, F.BaseDeCopa, C.Z + 0.8f * h, 0.38f};
		F.Follaje.Masa(masa(C, {0.62f * h, 0.58f * h, 0.5f * h}, D == 0 ? 2 : 1, 0.25f, 1.8f, Semilla + 7), Sombra);
		const int32_t Sub = D == 2 ? 0 : 1;
		for (int32_t i = 0; i < 5; ++i)
			F.Follaje.Masa(masa(Puntas[i], {0.46f * h, 0.46f * h, 0.46f * h * 0.78f}, Sub, 0.3f, 2.0f, Semilla + 53ull * uint64_t(i + 1)), Sombra);
		// The sorted list is cut short, and each lobe's noise seed follows its place in it, so a
		// lobe keeps its seed at every level that shows it.
		const int32_t Vistos = D == 0 ? 22 : (D == 1 ? 10 : 3);
		for (int32_t j = 0; j < Vistos; ++j)
		{
			const Lobulo& L = Lobulos[size_t(j)];
			F.Follaje.Masa(masa(L.Centro, {L.Radio, L.Radio, L.Radio * L.Aplastado}, Sub, 0.3f, 2.2f, Semilla + 101ull * uint64_t(j + 1),
			                    {1.02f * L.Tono, L.Tono, 0.95f * L.Tono, 1.f}),
			               Sombra);
		}
		terminar_forma(F);
		return F;
	}

	FormaDeVegetal forma_de_conifera(uint64_t Semilla, int32_t Detalle)
	{
		const int32_t D = detalle_valido(Detalle);
		uint64_t S = Semilla ^ 0xC0A1FE2ull;
		FormaDeVegetal F;

		// These draws come before anything that depends on the detail, so height, trunk and spread
		// agree between levels. The tiers below draw a number per side and do differ.
		const float A = uniforme_entre(S, 1050.f, 1650.f);
		F.RadioDeTronco = uniforme_entre(S, 15.f, 23.f);
		F.BaseDeCopa = uniforme_entre(S, 0.14f, 0.22f) * A;
		const float f = uniforme_entre(S, 0.2f, 0.26f) * A;
		const float CurvaX = uniforme_entre(S, -12.f, 12.f);
		const float CurvaY = uniforme_entre(S, -12.f, 12.f);
		F.Altura = A;

		static constexpr int32_t LadosDeTronco[3] = {10, 6, 5}, LobulosDeTronco[3] = {4, 4, 0};
		const int32_t P = D == 0 ? 5 : 3;
		F.Madera.Tubo(tubo(geo::curva_de_bezier({0, 0, -25}, {0, 0, 0.97f * A}, {CurvaX, CurvaY, 0}, P), geo::radios_graduales(F.RadioDeTronco, 2.5f, P),
		                   LadosDeTronco[D], LobulosDeTronco[D], D == 0 ? 0.09f : 0.04f, Semilla, 0.5f));

		static constexpr int32_t Pisos[3] = {8, 5, 3}, LadosDePiso[3] = {16, 10, 7};
		const int32_t b = Pisos[D], nc = LadosDePiso[D];
		const float h = F.BaseDeCopa;
		// Makes the last tier end at the top A. With 8 tiers the divisor is 5.34: for A = 1300 and
		// h = 232 each tier is 200 high and starts 124 above the one before, the last running from
		// 1100 to 1300.
		const float l = (A - h) / (0.62f * float(b) + 0.38f); // tiers overlap: each rises 0.62 of its height
		const float Medio = (h + A) / 2.f;
		const float Tramo = std::max(A - h, 1.f);
		const float fr = std::max(f, 1.f);
		// Runs from 0 to 1, brighter away from the middle of the crown and towards its top.
		auto sombra = [&](const Vector3f& Q) {
			const float Lejos = std::clamp(geo::Longitud(Q - Vector3f{0, 0, Medio}) / fr, 0.f, 1.f);
			const float Arriba = std::clamp((Q.Z - h) / Tramo, 0.f, 1.f);
			return std::clamp(0.55f * Lejos + 0.45f * Arriba, 0.f, 1.f);
		};
		auto verde = [](float g) { return ColorLineal{0.97f * g, g, 0.95f * g, 1.f}; };

		geo::MallaGeo& M = F.Follaje;
		for (int32_t t = 0; t < b; ++t)
		{
			// Marks where this tier begins, so that the normals at the end are worked out for its
			// own vertices and triangles only.
			const uint32_t V0 = M.NumVertices();
			const size_t I0 = M.Indices.size();
			const float z0 = h + 0.62f * l * float(t);
			// Tiers shrink upwards: of 8, the last has a factor of 1 - 0.82 * 7 / 8, about 0.28.
			const float R = f * (0.9f + 0.18f * siguiente_uniforme(S)) * (1.f - 0.82f * float(t) / float(b));
			const float Phi = DosPi * siguiente_uniforme(S);
			const float z1 = std::min(z0 + l, A);
			const float zm = (z0 + z1) / 2.f;
			const float zi = z0 + 0.22f * l;

			const Vector3f Apice{0, 0, z1};
			const uint32_t Cumbre = M.Vertice(Apice, {0.5f, 0.f}, verde(0.58f * sombra(Apice) + 0.42f));
			for (int32_t i = 0; i < nc; ++i)
			{
				const float Alfa = DosPi * float(i) / float(nc) + Phi;
				// The even sides are the star's points.
				const float d = (i % 2 == 1) ? 0.78f + 0.14f * siguiente_uniforme(S) : 1.f + 0.22f * siguiente_uniforme(S);
				const float X = R * std::cos(Alfa), Y = R * std::sin(Alfa);
				const float U = 3.f * float(i) / float(nc);
				const Vector3f Anillo{0.55f * X, 0.55f * Y, zm};
				// The rim hangs below the tier's base, and the longer points hang lower.
				const Vector3f Borde{d * X, d * Y, z0 - 0.16f * l * d};
				const Vector3f Dentro{0.18f * X, 0.18f * Y, zi};
				M.Vertice(Anillo, {U, 0.5f}, verde(0.58f * sombra(Anillo) + 0.42f));
				M.Vertice(Borde, {U, 1.f}, verde(0.58f * sombra(Borde) + 0.42f));
				// The rim is stored a second time for the underside, at 0.6 of the brightness.
				// Sharing one vertex would blend the normals of the two sides and lose the dark
				// lower face.
				M.Vertice(Borde, {U, 1.f}, verde(0.348f * sombra(Borde) + 0.252f));
				M.Vertice(Dentro, {U, 1.4f}, verde(0.261f * sombra(Dentro) + 0.189f));
			}
			// These four follow the order of the vertices added above: the apex, then four per
			// side. For side 2 they are Cumbre + 9, 10, 11 and 12, so a change in that order must
			// be made here too.
			auto medio = [&](int32_t i) { return Cumbre + 1 + 4 * uint32_t(i); };
			auto borde = [&](int32_t i) { return Cumbre + 2 + 4 * uint32_t(i); };
			auto bajo = [&](int32_t i) { return Cumbre + 3 + 4 * uint32_t(i); };
			auto dentro = [&](int32_t i) { return Cumbre + 4 + 4 * uint32_t(i); };
			// The angle halfway between side j and the next, used for the outward direction given
			// with each triangle.
			auto beta = [&](int32_t j) { return (DosPi * float(j) + Pi) / float(nc) + Phi; };
			for (int32_t j = 0; j < nc; ++j)
			{
				// The remainder joins the last side to the first and closes the ring.
				const int32_t Sig = (j + 1) % nc;
				const float Be = beta(j), cb = std::cos(Be), sb = std::sin(Be);
				M.Triangulo(Cumbre, medio(j), medio(Sig), {cb, sb, 0.6f});
				M.Triangulo(medio(j), borde(j), medio(Sig), {cb, sb, 0.5f});
				M.Triangulo(medio(Sig), borde(j), borde(Sig), {cb, sb, 0.5f});
			}
			for (int32_t k = 0; k < nc; ++k)
			{
				const int32_t Sig = (k + 1) % nc;
				const float Be = beta(k), cb = std::cos(Be), sb = std::sin(Be);
				// The underside reaches only to the inner ring, at 0.18 of the radius, and stays
				// open around the trunk.
				M.Triangulo(bajo(k), dentro(k), bajo(Sig), {0.3f * cb, 0.3f * sb, -1.f});
				M.Triangulo(bajo(Sig), dentro(k), dentro(Sig), {0.3f * cb, 0.3f * sb, -1.f});
			}
			// Comes after the tier's last triangle, since the normals need all of them.
			M.NormalesDesde(V0, I0);
		}
		terminar_forma(F);
		return F;
	}

	FormaDeVegetal forma_de_arbusto(uint64_t Semilla, int32_t Detalle)
	{
		const int32_t D = detalle_valido(Detalle);
		uint64_t S = Semilla ^ 0xAB0570ull;
		FormaDeVegetal F;
		auto u = [&S] { return siguiente_uniforme(S); };

		const float Rb = 70.f + 50.f * u();
		const float H = (0.9f + 0.4f * u()) * Rb;
		F.Altura = H;
		const SombraDeMasa Sombra{{0, 0, 0.35f * H}, Rb, 0.f, H, 0.35f};

		// Masses are drawn in order, so the coarser levels keep the first ones unchanged. The
		// stems are drawn afterwards, and their angles depend on how many masses came before.
		const int32_t Masas = D == 0 ? 7 : (D == 1 ? 4 : 2);
		for (int32_t i = 0; i < Masas; ++i)
		{
			const float Phi = DosPi * u();
			// The first mass sits in the middle with a fixed width; the others are smaller and
			// stand around it.
			float Distancia = 0.f, w = 0.75f * Rb;
			if (i > 0)
			{
				Distancia = (0.25f + 0.35f * u()) * Rb;
				w = (0.42f + 0.18f * u()) * Rb;
			}
			const float Altura = (0.55f + 0.3f * u()) * w;
			// Before the noise, the underside lies between 0.4 w below the ground and 0.1 w above
			// it, so most masses meet the ground.
			const float Vertical = (0.75f + 0.2f * u()) * w;
			const float Tono = 0.88f + 0.18f * u();
			const float Azul = 0.88f + 0.12f * u();
			F.Follaje.Masa(masa({Distancia * std::cos(Phi), Distancia * std::sin(Phi), Altura}, {w, w, Vertical}, D == 0 ? 2 : 1, 0.3f, 2.4f,
			                    Semilla + 211ull * uint64_t(i + 1), {Tono, Tono, Azul * Tono, 1.f}),
			               Sombra);
		}

		const int32_t Tallos = D == 0 ? 4 : 2;
		for (int32_t j = 0; j < Tallos; ++j)
		{
			const float Phi = DosPi * u();
			const float a = 0.45f * Rb * std::cos(Phi), b = 0.45f * Rb * std::sin(Phi);
			// The control point is the middle of the two ends: a straight stem.
			F.Madera.Tubo(tubo(geo::curva_de_bezier({0, 0, -10}, {a, b, 0.55f * H}, {0, 0, 0}, 3), geo::radios_graduales(4.f, 1.5f, 3),
			                   D == 0 ? 5 : 3, 0, 0.08f, Semilla + uint64_t(j), 0.3f));
		}
		terminar_forma(F);
		return F;
	}

	uint64_t semilla_de_vegetal(uint8_t Tipo, int32_t Variante)
	{
		// Leaves 4096 variants to each kind: type 0 with variant 4096 gives the same seed as type
		// 1 with variant 0.
		return geo::splitmix64(uint64_t(Tipo) * 4096u + uint64_t(int64_t(Variante)) + 0x7E44A5A7C9ull);
	}

	std::string nombre_de_malla_de_vegetal(uint8_t Tipo, int32_t Variante)
	{
		static constexpr const char* Nombres[5] = {"frondosa", "conifera", "arbusto", "roca", "hierba"};
		// A type past the table gives "?" instead of reading beyond it; type 3, variant 2 gives
		// "SM_Mulvo_roca_2".
		return std::string("SM_Mulvo_") + (Tipo < 5 ? Nombres[Tipo] : "?") + "_" + std::to_string(Variante);
	}
}
