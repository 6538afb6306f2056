/*
 * Builds train bodies from boxes, cylinders and six-sided sections joined end to end along X.
 * tramo_de_caja is the base piece: car bodies, roofs and noses are made of it, with morro asking
 * perfil_de_morro for the shape of each slice and testero adding the lamps. locomotora chooses
 * between the steam engine, which draws its own wheels, and a body with two ends, running gear and
 * side signs. Geometry goes into the mesh, while lettering is appended to the body's sign list.
 * Details stand slightly proud of the surface beneath, so their order of drawing does not matter.
 */
#include "Ferrocarril/geometria_de_tren.h"

#include "Geo/hexagono_lateral.h"
#include "Geo/rotulos.h"
#include "Modelos/cuerpos.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		// The six points run round the section from the lower corner at -W. tramo_de_caja joins
		// equal indices of two outlines, so both ends must keep this order. With no chamfer the
		// upper points coincide in pairs and the section is a rectangle.
		std::array<Vector3f, 6> contorno(float X, const PerfilDeCaja& P)
		{
			const float W = P.Semiancho, B = P.Base, C = P.Cima, F = P.Chaflan;
			return {{{X, -W, B}, {X, W, B}, {X, W, C - F}, {X, W - F, C}, {X, F - W, C}, {X, -W, C - F}}};
		}

		ColorLineal vidrio() { return geo::color_lineal(26, 34, 46); }
	}

	// Livery colours are numbered from 1 to 5 and anything outside is clamped to that range.
	// Oscurecer scales the channels before they return to a byte, so it must lie between 0 and 1:
	// a channel of 100 at 0.5 becomes 50.
	ColorLineal color_de_librea(const LibreaDeTren& L, int32_t N, float Oscurecer)
	{
		const ColorDeLibrea& C = L.colores[size_t(std::clamp(N, 1, 5) - 1)];
		const auto canal = [Oscurecer](uint8_t V) { return uint8_t(std::floor(float(V) * Oscurecer)); };
		return geo::color_lineal(canal(C[0]), canal(C[1]), canal(C[2]));
	}

	// The upper year of each period is inclusive: 1959 gives 0 and 1960 gives 1.
	uint8_t periodo_de_rotulo(int32_t Ano)
	{
		if (Ano <= 1959) return 0;
		if (Ano <= 1974) return 1;
		if (Ano <= 1985) return 2;
		if (Ano <= 1999) return 3;
		if (Ano <= 2011) return 4;
		return 5;
	}

	void tramo_de_caja(MallaGeo& M, float X0, const PerfilDeCaja& A, float X1, const PerfilDeCaja& B, const ColorLineal& Color, bool TapaA,
	                   bool TapaB)
	{
		const std::array<Vector3f, 6> PA = contorno(X0, A), PB = contorno(X1, B);
		// Mean height of the section, used to tell which way is out. With both ends from 100 to
		// 300 it is 200, so the floor face, at 100, gets a hint of -100 in Z and looks down. The
		// hint has no X part, so it also holds when X1 is less than X0.
		const float H = (A.Base + A.Cima + B.Base + B.Cima) / 4.f;
		for (size_t I = 0; I < 6; ++I)
		{
			const size_t J = (I + 1) % 6;
			const Vector3f Medio = (PA[I] + PB[I] + PB[J] + PA[J]) / 4.f;
			M.CaraOrientada(PA[I], PB[I], PB[J], PA[J], Color, {0, Medio.Y, Medio.Z - H});
		}
		// A closed end faces away from the section's other end.
		const float Hacia = X1 >= X0 ? 1.f : -1.f;
		if (TapaA) geo::anadir_hexagono_lateral(M, PA, -Hacia, Color);
		if (TapaB) geo::anadir_hexagono_lateral(M, PB, Hacia, Color);
	}

	// Gives the nose section at T, from 0 at the body to 1 at the tip. Type 1 on a half-width of
	// 150 from 100 to 400 ends at half-width 138 and top 346. Types without a case return the
	// section unchanged, so their nose is a plain box.
	PerfilDeCaja perfil_de_morro(uint8_t Tipo, const PerfilDeCaja& P, float T)
	{
		const float W = P.Semiancho, B = P.Base, C = P.Cima, D = C - P.Base;
		PerfilDeCaja R = P;
		switch (Tipo)
		{
		case 1: R = {W * (1.f - 0.08f * T * T), B, C - 0.18f * T * D, 0}; break;
		case 2: R = {W * (1.f - 0.22f * std::pow(T, 2.2f)), B, C - 0.28f * std::pow(T, 1.6f) * D, 0}; break;
		case 3: R = {W * (1.f - 0.72f * std::pow(T, 1.25f)), B - 25.f + 25.f * T, C - 0.82f * std::pow(T, 0.85f) * D, 0}; break;
		case 4: R = {W * (1.f - 0.32f * T * T), B - 25.f, C - 0.8f * std::pow(T, 0.55f) * D, 0}; break;
		case 5: R = {W * (1.f - 0.62f * std::pow(T, 1.8f)), B - 25.f + 15.f * T, C - 0.78f * std::pow(T, 1.35f) * D, 0}; break;
		case 6: R = {W * (1.f - 0.3f * T * T), B, C - 0.45f * std::pow(T, 1.8f) * D, 0}; break;
		default: return P;
		}
		// The chamfer grows by up to 40 towards the tip, but is held to 45% of the height, or 4 if
		// that is more, and to 80% of the half-width. The second limit leaves a strip of flat roof
		// even on a narrow tip.
		R.Chaflan = std::min({std::max((R.Cima - R.Base) * 0.45f, 4.f), P.Chaflan + 40.f * T, 0.8f * R.Semiancho});
		return R;
	}

	// Draws the nose as K slices, each starting from the section where the last one ended so that
	// no gap opens between them. It returns the tip section, which testero needs to place the
	// lamps.
	PerfilDeCaja morro(MallaGeo& M, uint8_t Tipo, float X, float Direccion, float Largo, const PerfilDeCaja& Base, const ColorLineal& Cuerpo,
	                   const ColorLineal& Acento, int32_t K)
	{
		// At least one slice is drawn, because the last slice is the one that closes the tip.
		K = std::max(K, 1);
		const float L = Direccion * Largo;
		const auto parabrisas = [](PerfilDeCaja P) {
			const float Cima = P.Cima;
			P.Cima = Cima + 1.5f;
			// The glass covers the upper 42% of the section, at most 110 deep. A body from 100 to
			// 400 would give 126, so the glass starts at 290 and ends 1.5 above the roof.
			P.Base = Cima - std::min(0.42f * (Cima - P.Base), 110.f);
			P.Semiancho = P.Semiancho * 0.86f + 1.5f;
			P.Chaflan = std::min(P.Chaflan, 0.5f * (P.Cima - P.Base));
			return P;
		};
		PerfilDeCaja Previo = Base;
		for (int32_t k = 0; k < K; ++k)
		{
			const float T0 = float(k) / float(K), T1 = float(k + 1) / float(K);
			const PerfilDeCaja Siguiente = perfil_de_morro(Tipo, Base, T1);
			const float XA = X + T0 * L, XB = X + T1 * L;
			// Slices ending beyond three quarters of the nose take the accent colour: the last one
			// of 4, or the last three of 10.
			tramo_de_caja(M, XA, Previo, XB, Siguiente, T1 > 0.75f ? Acento : Cuerpo, false, k == K - 1);
			// Types below 3 carry glass along the whole nose. The others carry it on slices lying
			// wholly between 0.12 and 0.55: the third to fifth of 10, or the second of 4.
			if (Tipo < 3 || (T0 >= 0.12f && T1 <= 0.55f)) tramo_de_caja(M, XA, parabrisas(Previo), XB, parabrisas(Siguiente), vidrio(), false, false);
			Previo = Siguiente;
		}
		return Previo;
	}

	// Finishes one end of a vehicle, Direccion being 1 towards positive X and -1 towards negative
	// X. A Largo of 1 or less means a flat end: no nose is drawn, the caller's closed body serves
	// as the front, and just a windscreen is laid on it.
	PerfilDeCaja testero(MallaGeo& M, float X, float Direccion, const PerfilDeCaja& P, const LibreaDeTren& L, uint8_t Tipo, float Largo)
	{
		// The section reaches 30 below the base it is given, so callers pass a base 30 higher than
		// the body's.
		const PerfilDeCaja E{P.Semiancho, P.Base - 30.f, P.Cima, 38.f};
		PerfilDeCaja T = E;
		if (Largo > 1.f)
			T = morro(M, Tipo, X, Direccion, Largo, E, color_de_librea(L, 1), color_de_librea(L, 3), Largo > 300.f ? 10 : 4);
		else
		{
			Largo = 0.f;
			const PerfilDeCaja Parabrisas{P.Semiancho - 25.f, P.Cima - 150.f, P.Cima - 50.f, 8.f};
			tramo_de_caja(M, X, Parabrisas, X + 3.f * Direccion, Parabrisas, vidrio(), true, true);
		}
		const float Xe = X + Direccion * Largo;
		// With Direccion at -1 the lamp extends to lower X, so the ends are sorted to keep the
		// first corner of the box the lower one.
		const float XMin = std::min(Xe, Xe + 3.f * Direccion), XMax = std::max(Xe, Xe + 3.f * Direccion) + 1.f;
		const ColorLineal Delante = geo::color_lineal(250, 248, 230), Detras = geo::color_lineal(200, 30, 30);
		// The lamps follow the width of the tip but stay at least 25 from the centre. Being 14 to
		// each side, they cannot meet on a narrow nose.
		const float Y = std::max(T.Semiancho - 30.f, 25.f);
		for (const float Lado : {-1.f, 1.f})
			M.Caja({XMin, Lado * Y - 14.f, T.Base + 25.f}, {XMax, Lado * Y + 14.f, T.Base + 48.f}, Direccion > 0.f ? Delante : Detras);
		// A third lamp goes near the top when the end section is taller than 150. It is pale at
		// both ends, unlike the lower pair, which is red where Direccion is negative.
		if (T.Cima - T.Base > 150.f) M.Caja({XMin, -14.f, T.Cima - 30.f}, {XMax, 14.f, T.Cima - 14.f}, Delante);
		return T;
	}

	// B is half the length of the frame. Two wheelsets sit at 0.6 of it on either side of X, so
	// 140 puts them at 84; with UnEje a single one sits at X itself.
	void anadir_bogie(MallaGeo& M, const DisposicionDelTren& D, const ColorLineal& Color, bool UnEje, float X, float B)
	{
		const float G = D.semiancho_de_via + 14.f, Piso = D.altura_del_piso;
		M.Caja({X - B, -G, 40.f}, {X + B, -G + 10.f, Piso - 30.f}, Color);
		M.Caja({X - B, G - 10.f, 40.f}, {X + B, G, Piso - 30.f}, Color);
		M.Caja({X - 40.f, -G, 60.f}, {X + 40.f, G, Piso - 35.f}, Color);
		if (UnEje)
			M.ParDeRuedas(X, D.semiancho_de_via);
		else
			for (const float S : {-1.f, 1.f}) M.ParDeRuedas(X + S * 0.6f * B, D.semiancho_de_via);
	}

	// One running-gear unit under a car: the underframe and its wheelsets.
	void unidad_de_rodaje(MallaGeo& M, const DisposicionDelTren& D, const ColorLineal& Color, bool UnEje, float X, float B)
	{
		anadir_bogie(M, D, Color, UnEje, X, B);
	}

	void pantografo(MallaGeo& M, float X, float R, bool Arriba)
	{
		const ColorLineal Base = geo::color_lineal(80, 80, 82), Brazos = geo::color_lineal(120, 122, 124);
		M.Caja({X - 120.f, -70.f, R}, {X + 120.f, 70.f, R + 15.f}, Base);
		// Raised, the elbow is halfway in height between the foot at R + 15 and the contact
		// strip's top at 528: a roof at 420 gives 481.5. The strip's height then does not depend
		// on the roof.
		const Vector3f Codo = Arriba ? Vector3f{X + 30.f, 0.f, 0.5f * R + 271.5f} : Vector3f{X + 60.f, 0.f, R + 85.f};
		const float Tope = Arriba ? 528.f : R + 140.f;
		M.Cilindro({X - 100.f, 0.f, R + 15.f}, Codo, 4.f, 3.f, Brazos, 8);
		M.Cilindro(Codo, {X - 40.f, 0.f, Tope - 6.f}, 3.f, 2.5f, Brazos, 8);
		M.Caja({X - 52.f, -95.f, Tope - 8.f}, {X - 28.f, 95.f, Tope}, Base);
	}

	void rotulo_lateral(DescripcionDeCuerpo& Cuerpo, const DisposicionDelTren& D, float X, float Altura, float Lado, float Ancho)
	{
		if (!D.formacion) return;
		const FormacionDeTren& F = *D.formacion;
		const OperadorFerroviario& O = operador_ferroviario(F.operador);
		static constexpr std::array<uint8_t, 7> Estilos = {0, 49, 50, 29, 51, 52, 25};
		FichaDeRotulo Ficha;
		Ficha.Clase = 8;
		Ficha.Texto = std::string(O.nombre);
		// An operator whose style index lies beyond the table gets style 0.
		Ficha.Soporte = O.rotulo < Estilos.size() ? Estilos[O.rotulo] : 0;
		Ficha.Epoca = periodo_de_rotulo(F.ano);
		// Pattern 2 swaps the first two livery colours on the sign, matching the wide band of
		// colour 2 that caja_de_coche paints for it.
		const bool Invertido = F.librea.dibujo == 2;
		const ColorDeLibrea& Primero = F.librea.colores[Invertido ? 1 : 0];
		const ColorDeLibrea& Segundo = F.librea.colores[Invertido ? 0 : 1];
		for (size_t K = 0; K < 3; ++K) Ficha.ColoresPropios[K] = Primero[K], Ficha.ColoresPropios[3 + K] = Segundo[K];
		Ficha.ColoresPropios[6] = 1;
		RotuloDeTexto R;
		// At 2.5 from the side the sign clears the locomotive's band, 1 out, and its side panel, 2
		// out.
		rotulo_de_texto(R, std::move(Ficha), {X, Lado * (D.semiancho + 2.5f), Altura}, {0.f, Lado, 0.f}, Ancho, 42.f, false);
		Cuerpo.Rotulos.push_back(std::move(R));
	}

	void rotulo_de_destino(DescripcionDeCuerpo& Cuerpo, const DisposicionDelTren& D, std::string Texto, const Vector3f& Posicion,
	                       const Vector3f& Direccion, float Ancho, float Alto)
	{
		if (Texto.empty()) return;
		FichaDeRotulo Ficha;
		Ficha.Clase = 7;
		Ficha.Texto = std::move(Texto);
		// Without a formation the sign is dated 1996, which falls in period 3, and takes variant
		// 2.
		Ficha.Epoca = periodo_de_rotulo(D.formacion ? D.formacion->ano : 1996);
		Ficha.Variante = D.formacion ? D.formacion->epoca : 2;
		RotuloDeTexto R;
		rotulo_de_texto(R, std::move(Ficha), Posicion, Direccion, Ancho, Alto, false);
		Cuerpo.Rotulos.push_back(std::move(R));
	}

	// The side is built in layers, each 1 further out than the one below: wall, livery bands,
	// windows, doors, door glass. Giving two of them the same offset would leave their faces in
	// one plane.
	void caja_de_coche(MallaGeo& M, float X0, float X1, const DisposicionDelTren& D, const LibreaDeTren& L, int32_t Coche, int32_t Coches,
	                   bool DosPisos)
	{
		const float w = D.semiancho, g = D.altura_del_piso, h = D.altura_del_techo, H = h - g;
		// N and O are the top and bottom of the window row. With the floor at 100 and the roof at
		// 400 they are 298 and 208, or 220 and 154 with two decks, where a second row runs from
		// 274 to 340.
		const float N = g + (DosPisos ? 0.4f : 0.66f) * H, O = g + (DosPisos ? 0.18f : 0.36f) * H, P = w + 1.f, Q = -w - 1.f;
		M.Caja({X0, 20.f - w, g - 40.f}, {X1, w - 20.f, g}, color_de_librea(L, 5));
		tramo_de_caja(M, X0, {w, g, h, 38.f}, X1, {w, g, h, 38.f}, color_de_librea(L, 1), true, true);
		tramo_de_caja(M, X0 + 20.f, {w - 16.f, h - 8.f, h + 1.5f, 6.f}, X1 - 20.f, {w - 16.f, h - 8.f, h + 1.5f, 6.f}, color_de_librea(L, 4), true, true);
		const auto banda = [&](float Z0, float Z1, int32_t Color) { M.Caja({X0, Q, Z0}, {X1, P, Z1}, color_de_librea(L, Color)); };
		switch (L.dibujo)
		{
		case 1:
			banda(O - 0.14f * H, O - 0.05f * H, 2);
			banda(N + 0.04f * H, N + 0.06f * H, 3);
			break;
		case 2: banda(O - 0.05f * H, N + 0.05f * H, 2); break;
		case 3:
		{
			// The band climbs along the train, with Coche counted from 0: in a train of four the
			// third car adds 0.16 of the height. A single car takes the full 0.24, which also
			// avoids dividing by zero.
			const float s = Coches > 1 ? 0.24f * (float(Coche) / float(Coches - 1)) : 0.24f;
			banda(g, g + (s + 0.06f) * H, 2);
			banda(g + (s + 0.06f) * H, g + (s + 0.09f) * H, 3);
			break;
		}
		case 4:
			banda(g, g + 0.3f * H, 2);
			banda(g + 0.3f * H, g + 0.33f * H, 3);
			break;
		default: break;
		}
		const ColorLineal Vidrio = geo::color_lineal(30, 40, 52);
		const float U = X1 - X0 - 500.f;
		// Windows share the length left after 500 is kept for the doors, in steps of at least 180
		// where two or more fit. A car of 2600 leaves 2100, hence 11 windows about 191 apart, each
		// 24 shorter than its step.
		const int32_t n = std::max(int32_t(U / 180.f), 2);
		const float p = U / float(n);
		for (int32_t i = 0; i < n; ++i)
		{
			const float A = X0 + 262.f + float(i) * p;
			M.Caja({A, -w - 2.f, O}, {A + p - 24.f, w + 2.f, N}, Vidrio);
			if (DosPisos) M.Caja({A, -w - 2.f, g + 0.58f * H}, {A + p - 24.f, w + 2.f, g + 0.8f * H}, Vidrio);
		}
		// The two doors mirror each other, 70 from either end, and the window row starts and stops
		// 62 short of them.
		for (const float z0 : {X0 + 70.f, X1 - 200.f})
		{
			M.Caja({z0, -w - 3.f, g + 5.f}, {z0 + 130.f, w + 3.f, N + 10.f}, color_de_librea(L, 1, 0.82f));
			M.Caja({z0 + 20.f, -w - 4.f, O + 10.f}, {z0 + 110.f, w + 4.f, N}, Vidrio);
		}
	}

	const LibreaDeTren& librea_de_locomotora(const DisposicionDelTren& D)
	{
		if (!D.formacion) return libreas_de_tren()[0];
		const FormacionDeTren& F = *D.formacion;
		// Operator 6 borrows the liveries of operator 2, and a freight train asks for service 9
		// whatever its formation says.
		return librea_de_tren(F.operador == 6 ? 2 : F.operador, D.mercancias ? 9 : F.servicio, F.ano);
	}

	void locomotora(DescripcionDeCuerpo& Cuerpo, MallaGeo& M, const DisposicionDelTren& D, float X0, float X1)
	{
		// Class 0 material leaves here, before the livery, pantograph, bogies and side signs.
		if (D.material && D.material->clase == 0)
		{
			locomotora_de_vapor(M, X0, X1, D);
			return;
		}
		const LibreaDeTren& L = librea_de_locomotora(D);
		// With a nonzero category the body stops 70 short at both ends and the noses fill that
		// space, so the total length stays about the same.
		const float w = D.semiancho, e = D.categoria != 0 ? 70.f : 0.f;
		M.Caja({X0, 20.f - w, 60.f}, {X1, w - 20.f, 120.f}, color_de_librea(L, 5));
		tramo_de_caja(M, X0 + e, {w, 120.f, 420.f, 30.f}, X1 - e, {w, 120.f, 420.f, 30.f}, color_de_librea(L, 1), true, true);
		M.Caja({X0 + e, -w - 1.f, 170.f}, {X1 - e, w + 1.f, 215.f}, color_de_librea(L, 2));
		tramo_de_caja(M, X0 + e + 30.f, {w - 20.f, 412.f, 422.f, 4.f}, X1 - e - 30.f, {w - 20.f, 412.f, 422.f, 4.f}, color_de_librea(L, 4), true, true);
		M.Caja({X0 + 300.f, -w - 2.f, 260.f}, {X1 - 300.f, w + 2.f, 340.f}, color_de_librea(L, 1, 0.70f));
		// testero lowers the base by 30, so 150 meets the body's underside at 120.
		const PerfilDeCaja Frente{w, 150.f, 420.f, D.semiancho_de_via};
		const uint8_t Tipo = e == 70.f ? 1 : 0;
		// X1 is the front: this end gets pale lower lamps and the one at X0 gets red ones.
		testero(M, X1 - e, 1.f, Frente, L, Tipo, e);
		testero(M, X0 + e, -1.f, Frente, L, Tipo, e);
		if (D.material && D.material->Electrica()) pantografo(M, X0 + 300.f, 420.f, D.pantografo_arriba != 0);
		anadir_rodaje(M, X0, X1, D, false);
		for (const float Lado : {-1.f, 1.f}) rotulo_lateral(Cuerpo, D, (X0 + X1) / 2.f, 240.f, Lado, 260.f);
	}

	// The engine faces X1, with the chimney and lamp there and the cab over the first 30% from X0.
	// Lengthwise positions mix fractions of the length with fixed distances from the ends.
	void locomotora_de_vapor(MallaGeo& M, float X0, float X1, const DisposicionDelTren& D)
	{
		const float L = X1 - X0, w = D.semiancho, G = D.semiancho_de_via;
		const ColorLineal Negro = geo::color_lineal(22, 22, 24), Laton = geo::color_lineal(190, 150, 70), Vidrio = geo::color_lineal(30, 36, 44);
		const ColorLineal Ruedas = geo::color_lineal(120, 24, 22), Bielas = geo::color_lineal(170, 170, 166), Farol = geo::color_lineal(250, 248, 230);
		M.Caja({X0, 25.f - w, 60.f}, {X1, w - 25.f, 120.f}, Negro);
		M.Cilindro({X0 + 0.32f * L, 0.f, 250.f}, {X1 - 40.f, 0.f, 250.f}, 95.f, 95.f, Negro, 14);
		M.Cilindro({X1 - 140.f, 0.f, 330.f}, {X1 - 140.f, 0.f, 420.f}, 32.f, 38.f, Negro, 8);
		M.Cilindro({X0 + 0.6f * L, 0.f, 340.f}, {X0 + 0.6f * L, 0.f, 380.f}, 30.f, 26.f, Laton, 8);
		M.Caja({X0, 10.f - w, 120.f}, {X0 + 0.3f * L, w - 10.f, 400.f}, Negro);
		M.Caja({X0 + 40.f, 8.f - w, 270.f}, {X0 + 0.3f * L - 40.f, w - 8.f, 340.f}, Vidrio);
		for (const float Lado : {-1.f, 1.f})
		{
			for (int32_t i = 0; i < 4; ++i)
			{
				// Four driving wheels per side: an engine 1000 long has them at 350, 490, 630 and
				// 770 from X0. Their centre height equals their radius, so they touch Z = 0.
				const float X = X0 + (0.35f + 0.14f * float(i)) * L;
				M.Cilindro({X, Lado * G - 6.f, 87.f}, {X, Lado * G + 6.f, 87.f}, 87.f, 87.f, Ruedas, 18);
			}
			M.Cilindro({X0 + 0.33f * L, Lado * (G + 10.f), 70.f}, {X0 + 0.79f * L, Lado * (G + 10.f), 70.f}, 5.f, 5.f, Bielas, 6);
			M.Cilindro({X1 - 260.f, Lado * (w - 30.f), 110.f}, {X1 - 80.f, Lado * (w - 30.f), 110.f}, 32.f, 32.f, Negro, 12);
		}
		M.ParDeRuedas(X1 - 120.f, G);
		M.ParDeRuedas(X0 + 60.f, G);
		M.Caja({X1 - 10.f, -40.f, 240.f}, {X1 + 2.f, 40.f, 280.f}, Farol);
	}
}

namespace mulvo::escena
{
	// With UnEje a single unit goes near X0 and X1 plays no part, so a vehicle with more axles of
	// this kind needs further calls. Otherwise two bogies sit 330 in from the ends: at 330 and
	// 2270 on a car of 2600.
	void anadir_rodaje(geo::MallaGeo& M, float X0, float X1, const DisposicionDelTren& D, bool UnEje)
	{
		const geo::ColorLineal Color = geo::color_lineal(46, 44, 42);
		if (UnEje)
		{
			ferrovia::unidad_de_rodaje(M, D, Color, true, X0 + 20.f, 60.f);
			return;
		}
		ferrovia::unidad_de_rodaje(M, D, Color, false, X0 + 330.f, 140.f);
		ferrovia::unidad_de_rodaje(M, D, Color, false, X1 - 330.f, 140.f);
	}
}
