/*
 * Gathers sign designs, packs them into one square atlas and paints them. indice_de_rotulo
 * registers a design or finds an equal one, Empaquetar then chooses Lado and Posiciones, and
 * Pintar relies on both, so packing must be repeated after new designs are added. pintar_rotulo
 * paints a face in layers: background, border, pictogram and text. Strokes are first drawn as
 * coverage on a Lienzo and then blended through CaraEnAtlas, which places the face in the atlas
 * and clips to both.
 */
#include "Urbanismo/atlas_de_rotulos.h"

#include "Geo/splitmix.h"
#include "Texto/trazos_de_texto.h"
#include "Urbanismo/estilos_de_rotulo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr int32_t Canal = 4;

		// The 64-bit FNV-1a hash gives the same value on every run, so a design's random texture
		// does not change.
		uint64_t fnv1a(const std::string& S)
		{
			uint64_t H = 14695981039346656037ull;
			for (const unsigned char C : S) H = (H ^ C) * 1099511628211ull;
			return H;
		}

		uint8_t redondo(double V) { return uint8_t(std::clamp(std::round(V), 0.0, 255.0)); }

		void poner(const CaraEnAtlas& C, int32_t X, int32_t Y, const uint8_t Color[3])
		{
			// Clipped to the face first, so it cannot spill onto a neighbour, and then to the
			// atlas, so the index stays inside the image.
			if (X < 0 || Y < 0 || X >= C.Ancho || Y >= C.Alto) return;
			const int32_t PX = C.X0 + X, PY = C.Y0 + Y;
			if (PX < 0 || PY < 0 || PX >= C.Lado || PY >= C.Lado) return;
			uint8_t* P = &(*C.Imagen)[(size_t(PY) * size_t(C.Lado) + size_t(PX)) * Canal];
			P[0] = Color[0], P[1] = Color[1], P[2] = Color[2], P[3] = 255;
		}

		// The polyline drawing in a 10 x 10 box (y up) at centre (Cx, Cy), unit U px per box unit.
		void trazar_pictograma(Lienzo& L, uint8_t Numero, double Cx, double Cy, double U)
		{
			for (const auto& [Polilinea, Ancho] : pictograma(Numero))
			{
				TextoEnTrazos T;
				T.AnadirGlifo(Polilinea, 0);
				// A floor of 0.7 px keeps thin lines visible on small signs.
				const double R = std::max(0.7, U * Ancho / 2);
				for (const SegmentoDeTrazo& S : T.Segmentos)
					L.TrazarSegmento({Cx - 5 * U + U * S.Desde.X, Cy + 5 * U - U * S.Desde.Y},
					                 {Cx - 5 * U + U * S.Hasta.X, Cy + 5 * U - U * S.Hasta.Y}, R, 0, 0);
			}
		}

		// A segment of zero length is a capsule reduced to a circle, which gives an antialiased
		// disc.
		void disco(const CaraEnAtlas& C, double Cx, double Cy, double R, const uint8_t Color[3])
		{
			Lienzo L(C.Ancho, C.Alto);
			L.TrazarSegmento({Cx, Cy}, {Cx, Cy}, R, 0, 0);
			componer_lienzo(C, L, Color, 0, 0, 1.f);
		}
	}

	// Designs with the same Clave share one index, which stays valid because entries are only
	// appended here.
	int32_t indice_de_rotulo(AtlasDeRotulos& A, const DisenoDeRotulo& D)
	{
		std::string K = D.Clave();
		const auto It = A.Indices.find(K);
		if (It != A.Indices.end()) return It->second;
		const int32_t I = int32_t(A.Disenos.size());
		A.Disenos.push_back(D);
		A.Indices.emplace(std::move(K), I);
		return I;
	}

	// Fills rows from left to right and starts a new one below the tallest face when the width
	// runs out. If something does not fit, the side doubles and everything is placed again. In a
	// side of 128, faces of 56 x 24 take 64 x 32 each: two go at 4,4 and 68,4 and the third at
	// 4,36.
	void AtlasDeRotulos::Empaquetar()
	{
		for (Lado = 128;; Lado *= 2)
		{
			Posiciones.assign(Disenos.size(), {-1, -1});
			int64_t X = 0, Y = 0, R = 0;
			bool Todos = true;
			for (size_t I = 0; I < Disenos.size(); ++I)
			{
				// Four pixels of gutter on every side, in 64 bits so that adding them cannot
				// overflow.
				const int64_t W = int64_t(Disenos[I].AnchoPx) + 8, H = int64_t(Disenos[I].AltoPx) + 8;
				if (W > Lado || Disenos[I].AnchoPx <= 0 || Disenos[I].AltoPx <= 0)
				{
					Todos = false;
					continue;
				}
				if (X + W > Lado) X = 0, Y += R, R = 0;
				if (Y + H > Lado)
				{
					Todos = false;
					continue;
				}
				Posiciones[I] = {int32_t(X + 4), int32_t(Y + 4)};
				X += W;
				R = std::max(R, H);
			}
			// At 4096 the search ends even with faces left out; those, like faces of zero or
			// negative size, keep -1,-1.
			if (Todos || Lado >= 4096) return;
		}
	}

	std::vector<uint8_t> AtlasDeRotulos::Pintar() const
	{
		std::vector<uint8_t> Imagen(size_t(Lado) * size_t(Lado) * Canal, 0);
		for (size_t I = 0; I < Disenos.size() && I < Posiciones.size(); ++I)
		{
			const auto [X, Y] = Posiciones[I];
			// Unplaced faces are skipped.
			if (X < 0) continue;
			const DisenoDeRotulo& D = Disenos[I];
			pintar_rotulo(D, Imagen, Lado, X, Y);
			// The gutter takes the colour of the face's nearest pixel.
			for (int32_t PY = std::max(0, Y - 4); PY < std::min(Lado, Y + D.AltoPx + 4); ++PY)
				for (int32_t PX = std::max(0, X - 4); PX < std::min(Lado, X + D.AnchoPx + 4); ++PX)
				{
					// Painting beyond the face keeps texture filtering at its edge from blending
					// in the empty background or a neighbour.
					if (PX >= X && PX < X + D.AnchoPx && PY >= Y && PY < Y + D.AltoPx) continue;
					const int32_t QX = std::clamp(PX, X, X + D.AnchoPx - 1), QY = std::clamp(PY, Y, Y + D.AltoPx - 1);
					std::copy_n(&Imagen[(size_t(QY) * size_t(Lado) + size_t(QX)) * Canal], Canal,
					            &Imagen[(size_t(PY) * size_t(Lado) + size_t(PX)) * Canal]);
				}
		}
		return Imagen;
	}

	// Blends Color over the face by coverage times Opacidad; Dx and Dy shift the result, as the
	// text shadow needs. The canvas is left untouched, so the same one can be composed again.
	void componer_lienzo(const CaraEnAtlas& C, const Lienzo& L, const uint8_t Color[3], int32_t Dx, int32_t Dy, float Opacidad)
	{
		if (L.Vacio()) return;
		for (int32_t Y = std::max(0, L.SucioY0); Y <= std::min(L.Alto - 1, L.SucioY1); ++Y)
			for (int32_t X = std::max(0, L.SucioX0); X <= std::min(L.Ancho - 1, L.SucioX1); ++X)
			{
				const float Cob = L.Cobertura[size_t(Y) * size_t(L.Ancho) + size_t(X)];
				if (!(Cob > 0)) continue;
				const float A = Cob * Opacidad;
				const int32_t FX = X + Dx, FY = Y + Dy;
				if (!(A > 0) || FX < 0 || FY < 0 || FX >= C.Ancho || FY >= C.Alto) continue;
				const int32_t PX = C.X0 + FX, PY = C.Y0 + FY;
				if (PX < 0 || PY < 0 || PX >= C.Lado || PY >= C.Lado) continue;
				uint8_t* P = &(*C.Imagen)[(size_t(PY) * size_t(C.Lado) + size_t(PX)) * Canal];
				// The weight runs from 0 to 256, so full coverage reproduces the colour exactly.
				// At 0.5, K is 128 and 200 over 0 gives 100.
				const int32_t K = int32_t(std::floor(std::min(A, 1.f) * 256.f));
				for (int32_t Q = 0; Q < 3; ++Q) P[Q] = uint8_t((K * Color[Q] + (256 - K) * P[Q] + 128) / 256);
				P[3] = 255;
			}
	}

	// M is the distance from the face's edge and T the thickness, grown inwards. A margin that
	// uses up the height draws nothing.
	void marco_de_rotulo(const CaraEnAtlas& C, int32_t M, int32_t T, const uint8_t Color[3])
	{
		if (2 * M >= C.Alto) return;
		const int32_t X0 = M, X1 = C.Ancho - M - 1, Y0 = M, Y1 = C.Alto - M - 1;
		for (int32_t Y = Y0; Y <= Y1; ++Y)
			for (int32_t X = X0; X <= X1; ++X)
				if (std::min({X - X0, X1 - X, Y - Y0, Y1 - Y}) < T) poner(C, X, Y, Color);
	}

	DisposicionDeRotulo disposicion_de_rotulo(const DisenoDeRotulo& D)
	{
		const PanelDeRotulo P = panel_de_rotulo(D);
		const int32_t W = D.AnchoPx, H = D.AltoPx;
		DisposicionDeRotulo S;
		// The unit for margins and borders: a height of 240 gives 10. pintar_rotulo computes the
		// same value, so the two must change together.
		const int32_t O = std::max(2, H / 24);
		S.Borde = O;
		S.Izquierda = 3.0 * O, S.Derecha = W - 3.0 * O, S.Arriba = 2.5 * O, S.Abajo = H - 2.5 * O;
		// Keeps the text clear of the band that pintar_rotulo paints along the bottom for this
		// background.
		if (P.Fondo == 4) S.Abajo -= H / 7.0;
		if (D.Pictograma != 0)
		{
			S.Pictograma = true;
			// A Banderola stacks the pictogram above the text and moves the top down; other types
			// put it on the left and move the left limit.
			if (D.Tipo() == TipoDeRotulo::Banderola)
			{
				const double G = (S.Abajo - S.Arriba) * (D.Texto.empty() ? 0.9 : 0.62);
				S.PictogramaX = W / 2.0, S.PictogramaY = S.Arriba + 0.55 * G, S.PictogramaTamano = G;
				S.Disco = P.Medallon != 0;
				S.Arriba += 1.1 * G;
			}
			else
			{
				const double F = std::min(0.3 * (S.Derecha - S.Izquierda), S.Abajo - S.Arriba);
				S.PictogramaX = S.Izquierda + 0.55 * F, S.PictogramaY = (S.Arriba + S.Abajo) / 2;
				S.Disco = P.Medallon != 0 && D.Tipo() == TipoDeRotulo::Comercio;
				S.PictogramaTamano = S.Disco ? 0.78 * F : 0.9 * F;
				S.Izquierda = 3.0 * O + 1.15 * F;
			}
		}
		const double A = S.Abajo - S.Arriba;
		// Two lines need more than 18 px; otherwise the subtext is dropped and the main text takes
		// the space.
		if (!D.Subtexto().empty() && A > 18)
		{
			// The text takes half the height, the subtext a fifth, and the rest makes three equal
			// gaps. With A = 100, the centres lie 35 and 80 below the top; a Placa puts the
			// subtext first, at 20, and the text at 65.
			const double Hm = 0.5 * A, M = 0.2 * A, G = (A - Hm - M) / 3;
			S.Texto = {true, 0, Hm};
			S.Subtexto = {true, 0, M};
			if (D.Tipo() == TipoDeRotulo::Placa)
			{
				S.Subtexto.Y = S.Arriba + G + 0.1 * A;
				S.Texto.Y = S.Arriba + M + (2.0 / 3.0) * (A - Hm - M) + Hm / 2;
			}
			else
			{
				S.Texto.Y = S.Arriba + G + Hm / 2;
				S.Subtexto.Y = S.Abajo - G - 0.1 * A;
			}
		}
		else S.Texto = {!D.Texto.empty(), S.Arriba + A / 2, (D.Tipo() == TipoDeRotulo::Numero ? 0.62 : 0.56) * A};
		return S;
	}

	void pintar_rotulo(const DisenoDeRotulo& D, std::vector<uint8_t>& Atlas, int32_t Lado, int32_t X0, int32_t Y0)
	{
		const int32_t W = D.AnchoPx, H = D.AltoPx;
		// Rejects empty faces and an atlas buffer smaller than Lado squared, which the later
		// writes assume.
		if (W <= 0 || H <= 0 || Atlas.size() < size_t(Lado) * size_t(Lado) * Canal) return;
		const CaraEnAtlas C{&Atlas, Lado, X0, Y0, W, H};
		const PanelDeRotulo P = panel_de_rotulo(D);
		const uint64_t Semilla = geo::splitmix64(fnv1a(D.Clave()));
		const uint8_t* A = P.ColorFondo;
		// At least 1, so a face one pixel high does not divide by zero.
		const double Ultima = std::max(1, H - 1);

		// Background.
		for (int32_t Y = 0; Y < H; ++Y)
			for (int32_t X = 0; X < W; ++X)
			{
				uint8_t Px[3];
				for (int32_t Q = 0; Q < 3; ++Q)
				{
					double V = A[Q];
					switch (P.Fondo)
					{
					case 0:
					{
						// One hash per block of 3 x 3 pixels, the same for the three channels; it
						// moves the colour at most 7% towards Mota.
						const uint64_t Hh = geo::splitmix64(Semilla ^ uint64_t((Y / 3) * 977 + X / 3));
						const double T = double(Hh % 1000) * 0.00007;
						static constexpr double Mota[3] = {150, 140, 120};
						V = A[Q] + T * (Mota[Q] - A[Q]);
						break;
					}
					case 1:
					{
						// T swings between 0.02 and 0.22 towards half the background colour, in
						// waves down the face that the inner sine bends along X.
						const double T = 0.12 + 0.1 * std::sin(2.4 * std::sin(double(Semilla % 97) + 0.021 * X) + 0.55 * Y);
						V = A[Q] + T * double(A[Q] / 2 - A[Q]);
						break;
					}
					case 6:
					{
						const int32_t Celda = std::max(8, H / 2);
						static constexpr double Junta[3] = {150, 150, 140};
						if (X % Celda == 0 || Y % Celda == 0) V = A[Q] + 0.6 * (Junta[Q] - A[Q]);
						break;
					}
					// Lightens by a tenth of the way to white at the top, fading to nothing at the
					// last row.
					case 3: V = A[Q] + 0.1 * (1 - Y / Ultima) * (255 - A[Q]); break;
					case 4:
					case 5: V = A[Q] * (1 - 0.06 * Y / Ultima); break;
					default: break;
					}
					Px[Q] = redondo(V);
				}
				poner(C, X, Y, Px);
			}

		// Border.
		const int32_t O = std::max(2, H / 24);
		const uint8_t* M = P.ColorMarco;
		uint8_t Mezcla[3];
		switch (P.Fondo)
		{
		case 0:
		case 10: marco_de_rotulo(C, 2 * O, std::max(1, O / 2), M); break;
		case 2:
			for (int32_t Q = 0; Q < 3; ++Q) Mezcla[Q] = redondo(M[Q] + 0.4 * (A[Q] - M[Q]));
			marco_de_rotulo(C, 2 * O, std::max(1, O / 2), Mezcla);
			break;
		case 3:
			for (int32_t Q = 0; Q < 3; ++Q) Mezcla[Q] = redondo(0.65 * A[Q]);
			marco_de_rotulo(C, 0, 2 * O, Mezcla);
			break;
		case 4:
		{
			// A seventh of the height, but at least 3 px: 140 gives 20, and 20 gives 3.
			const int32_t B = H / 7 >= 4 ? H / 7 : 3;
			for (int32_t Y = std::max(0, H - B); Y < H; ++Y)
				for (int32_t X = 0; X < W; ++X) poner(C, X, Y, M);
			break;
		}
		case 6:
			marco_de_rotulo(C, O, O, M);
			marco_de_rotulo(C, 3 * O, std::max(1, O / 2), M);
			break;
		case 7: marco_de_rotulo(C, 2 * O, std::max(1, (2 * O) / 3), M); break;
		case 9: marco_de_rotulo(C, O, O, M); break;
		default: break;
		}

		const DisposicionDeRotulo S = disposicion_de_rotulo(D);
		if (S.Pictograma)
		{
			const uint8_t* Trazo = S.Disco || D.Tipo() != TipoDeRotulo::Placa ? P.ColorLetra : P.ColorMarco;
			const double Tam = S.PictogramaTamano;
			if (S.Disco)
			{
				const double R = 0.62 * Tam;
				disco(C, S.PictogramaX, S.PictogramaY, R, Trazo);
				// A smaller disc in the background colour leaves a ring: with Tam 100 the radius
				// is 62 and the ring 6 px wide.
				disco(C, S.PictogramaX, S.PictogramaY, R - std::max(1.5, 0.06 * Tam), P.ColorFondo);
			}
			Lienzo L(W, H);
			// The drawing box has 10 units, so 0.1 fills Tam exactly and 0.08 leaves room inside
			// the ring.
			trazar_pictograma(L, D.Pictograma, S.PictogramaX, S.PictogramaY, (S.Disco ? 0.08 : 0.1) * Tam);
			componer_lienzo(C, L, Trazo, 0, 0, 1.f);
		}

		const double Cx = (S.Izquierda + S.Derecha) / 2, Ancho = S.Derecha - S.Izquierda;
		// Text and subtext have separate canvases because their colours can differ, while both
		// halos share Brillo.
		Lienzo Principal(W, H), Brillo(W, H), Segunda(W, H);
		if (S.Texto.Hay) pintar_texto_en_lienzo(Principal, &Brillo, D.Texto, P.EstiloTexto, Cx, S.Texto.Y, S.Texto.Alto, Ancho);
		if (S.Subtexto.Hay) pintar_texto_en_lienzo(Segunda, &Brillo, D.Subtexto(), P.EstiloSubtexto, Cx, S.Subtexto.Y, S.Subtexto.Alto, Ancho);
		if (P.EstiloTexto.Contorno)
		{
			uint8_t Claro[3];
			for (int32_t Q = 0; Q < 3; ++Q) Claro[Q] = redondo(P.ColorLetra[Q] + 0.65 * (255 - P.ColorLetra[Q]));
			// The halo goes down first so the bright cores stay on top; outlined signs return here
			// without a shadow.
			componer_lienzo(C, Brillo, P.ColorMarco, 0, 0, 0.9f);
			componer_lienzo(C, Principal, Claro, 0, 0, 1.f);
			componer_lienzo(C, Segunda, Claro, 0, 0, 1.f);
			return;
		}
		if (P.Sombra)
		{
			uint8_t Oscuro[3];
			for (int32_t Q = 0; Q < 3; ++Q) Oscuro[Q] = redondo(0.4 * P.ColorFondo[Q]);
			const int32_t D1 = std::max(1, H / 40);
			// Composed before the letters, which then cover all but the edge showing below and to
			// the right.
			componer_lienzo(C, Principal, Oscuro, D1, D1, 0.8f);
		}
		componer_lienzo(C, Principal, P.ColorLetra, 0, 0, 1.f);
		componer_lienzo(C, Segunda, P.Fondo == 9 ? P.ColorMarco : P.ColorLetra, 0, 0, 1.f);
	}
}
