/*
 * Builds the geometry of a plot: ground with furrows, plants, straw and bales, and trees, each in
 * its own body part. A plot in one state is a single rectangle; a plot being worked is cut into
 * rectangles that show either the state before or the state after, by the pass layout or by the
 * grid of worked cells. Every rectangle goes through geo::rectangulo_de_finca, which appends to
 * the same parts. One random generator runs through all the rectangles of a build, so their order
 * affects the result.
 */
#include "Campo/superficie_de_finca.h"

#include "Campo/cultivos.h"
#include "Campo/pasadas.h"
#include "Geo/splitmix.h"
#include "Geo/tramos_rectos.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	// The state advances before it is mixed, so equal starting states give equal sequences and a
	// draw depends on how many came before it.
	float GeneradorDeSuperficie::Sacar()
	{
		Estado += 0xD1B54A32D192ED03u;
		return geo::unidad_de_24_bits(splitmix64(Estado));
	}

	// Bilinear between the four nodes around the point, with points off the grid held to its edge.
	// With Paso 100, X 250 lies halfway between nodes 2 and 3.
	float RejillaDeFinca::AlturaEn(float X, float Y) const
	{
		if (Alturas.empty() || Nx < 1 || Ny < 1) return 0.f;
		const float U = std::clamp(X / Paso, 0.f, std::max(float(Nx - 1) - 0.001f, 0.f));
		const float V = std::clamp(Y / Paso, 0.f, std::max(float(Ny - 1) - 0.001f, 0.f));
		const std::int32_t I = std::int32_t(U), J = std::int32_t(V);
		const auto nodo = [&](std::int32_t A, std::int32_t B) {
			A = std::min(A, Nx - 1), B = std::min(B, Ny - 1);
			const std::size_t K = std::size_t(B) * std::size_t(Nx) + std::size_t(A);
			// A height array shorter than the grid reads as 0 instead of out of bounds.
			return K < Alturas.size() ? Alturas[K] : 0.f;
		};
		const float Fu = U - float(I), Fv = V - float(J);
		const float Bajo = nodo(I, J) + (nodo(I + 1, J) - nodo(I, J)) * Fu;
		const float Alto = nodo(I, J + 1) + (nodo(I + 1, J + 1) - nodo(I, J + 1)) * Fu;
		return Bajo + (Alto - Bajo) * Fv;
	}

	bool RejillaDeFinca::EnElCampo(float X, float Y) const
	{
		// No mask means the whole plot is field.
		if (Dentro.empty()) return true;
		const std::int32_t C = std::clamp(std::int32_t(X / Paso), 0, std::max(Nx - 2, 0));
		const std::int32_t F = std::clamp(std::int32_t(Y / Paso), 0, std::max(Ny - 2, 0));
		// The mask holds cells, one fewer than the nodes on each axis, so its row length is Nx - 1
		// and not the Nx used for heights.
		const std::size_t K = std::size_t(F) * std::size_t(std::max(Nx - 1, 1)) + std::size_t(C);
		return K < Dentro.size() && Dentro[K] != 0;
	}

	// Covers the cells of the wanted state with rectangles: each row is split into runs, and a run
	// with the same ends as one in the row before extends it. With 0.5 m cells, a run over columns
	// 2 to 5 in rows 0 and 1 that changes in row 2 gives x from 1 to 3 and y from 0 to 1.
	std::vector<RectanguloDeLabor> RejillaDeLabor::Rectangulos(bool Buscada) const
	{
		struct Abierto
		{
			// First column, one past the last column, and the row where the rectangle began.
			std::int32_t K, E, Desde;
		};
		std::vector<RectanguloDeLabor> Salida;
		std::vector<Abierto> Abiertos, Siguientes;
		const std::uint8_t F = Buscada ? 1 : 0;
		const auto cerrar = [&](const Abierto& A, std::int32_t Fila) {
			// The last cells may reach beyond the plot, so the far edges are cut to its size.
			Salida.push_back({double(A.K) * Celda, double(A.Desde) * Celda, std::min(double(A.E) * Celda, Largo), std::min(double(Fila) * Celda, Ancho)});
		};
		for (std::int32_t J = 0; J < Ny; ++J)
		{
			Siguientes.clear();
			std::vector<std::uint8_t> Seguido(Abiertos.size(), 0);
			for (std::int32_t K = 0; K < Nx;)
			{
				const std::size_t Base = std::size_t(J) * std::size_t(Nx);
				const auto valor = [&](std::int32_t I) {
					const std::size_t C = Base + std::size_t(I);
					return std::uint8_t(C < Hecha.size() && Hecha[C] ? 1 : 0);
				};
				if (valor(K) != F)
				{
					++K;
					continue;
				}
				std::int32_t E = K + 1;
				while (E < Nx && valor(E) == F) ++E;
				std::int32_t Desde = J;
				for (std::size_t A = 0; A < Abiertos.size(); ++A)
					if (!Seguido[A] && Abiertos[A].K == K && Abiertos[A].E == E)
					{
						Seguido[A] = 1;
						Desde = Abiertos[A].Desde;
						break;
					}
				Siguientes.push_back({K, E, Desde});
				K = E;
			}
			// A run that this row did not continue ends at its upper edge. This must happen before
			// the swap, which discards the old list.
			for (std::size_t A = 0; A < Abiertos.size(); ++A)
				if (!Seguido[A]) cerrar(Abiertos[A], J);
			std::swap(Abiertos, Siguientes);
		}
		// What is still open reaches the last row.
		for (const Abierto& A : Abiertos) cerrar(A, Ny);
		return Salida;
	}

	DescripcionDeCuerpo descripcion_de_superficie()
	{
		DescripcionDeCuerpo D;
		// The part indices are fixed: 0 ground and furrows, 1 plants, 2 straw and bales, 3 trees.
		D.Partes.resize(4);
		for (ParteDeCuerpo& P : D.Partes) P.Pivote = PivoteFijo;
		return D;
	}

	DescripcionDeCuerpo superficie_entera(const CultivoDeFinca& Estado, float Largo, float Ancho, const RejillaDeFinca& R, std::int32_t Dia, bool Cerca)
	{
		DescripcionDeCuerpo D = descripcion_de_superficie();
		GeneradorDeSuperficie G = GeneradorDeSuperficie::De(Estado);
		geo::rectangulo_de_finca(D, Estado, R, Dia, Cerca, G, 0.f, 0.f, Largo, Ancho);
		return D;
	}

	// Cuts the plot into the finished strip, the pass under way split in two at the machine, and
	// the untouched remainder. At either end of the work, or without a labour or its states, one
	// state covers everything.
	DescripcionDeCuerpo superficie_de_finca(const FincaDeLabor& F, const CultivoDeFinca& Despues, std::int32_t Dia, double Avance)
	{
		// W runs along x and L along y.
		const float W = F.LargoCm, L = F.AnchoCm;
		const bool Cerca = F.Cerca != 0;
		if (!F.ConLabor || !F.EstadosListos || Avance >= 1.0) return superficie_entera(Despues, W, L, F.Rejilla, Dia, Cerca);
		const CultivoDeFinca& Antes = F.EstadoDeAyer;
		if (Avance <= 0.0) return superficie_entera(Antes, W, L, F.Rejilla, Dia, Cerca);
		const PosturaEnPasadas P = postura_en_pasadas(F.Labor, Avance);
		// With 12 m finished, passes 3 m apart and LargoHecho 40 m, the strip ends at 1200, the
		// current pass at 1500, and that pass is split at x 4000. Near the plot's edge some of the
		// four rectangles become empty and are dropped when drawn.
		const float M = std::min(float(100.0 * P.AnchoHecho), L);
		const float O = float(100.0 * F.Labor.Separacion);
		const float T = std::min(M + O, L);
		const float U = std::clamp(float(100.0 * P.LargoHecho), 0.f, W);
		DescripcionDeCuerpo D = descripcion_de_superficie();
		GeneradorDeSuperficie G = GeneradorDeSuperficie::De(Despues);
		const CultivoDeFinca& Inicio = P.HaciaDelante ? Despues : Antes; // the band's part from x = 0
		const CultivoDeFinca& Resto = P.HaciaDelante ? Antes : Despues;
		geo::rectangulo_de_finca(D, Despues, F.Rejilla, Dia, Cerca, G, 0.f, 0.f, W, M);
		geo::rectangulo_de_finca(D, Inicio, F.Rejilla, Dia, Cerca, G, 0.f, M, U, T);
		geo::rectangulo_de_finca(D, Resto, F.Rejilla, Dia, Cerca, G, U, M, W, T);
		geo::rectangulo_de_finca(D, Antes, F.Rejilla, Dia, Cerca, G, 0.f, T, W, L);
		return D;
	}

	double parte_hecha(const MaquinaDeLabor& M)
	{
		// A grid without field cells counts as finished, which also avoids dividing by zero.
		if (M.Acabada || M.Rejilla.Total < 1) return 1.0;
		return double(M.Rejilla.Hechas) / double(M.Rejilla.Total);
	}

	// Limits how often the mesh is rebuilt. Going from 0.500 to 0.510 redraws once 0.75 has passed
	// since Hora, while 0.500 to 0.502 waits until more than 4. Reaching 1 skips the wait.
	bool redibujar_en_vivo(double A, double B, double Mostrado, double T, double Hora)
	{
		const bool Cambio = std::abs(B - A) >= 0.004 || A != Mostrado || (B >= 1.0 && A < 1.0) || (B != A && T - Hora > 4.0);
		return Cambio && (T - Hora >= 0.75 || B >= 1.0);
	}

	DescripcionDeCuerpo superficie_de_labor_en_vivo(const FincaDeLabor& F, const RejillaDeLabor& R, double B, std::int32_t Dia)
	{
		const bool Cerca = F.Cerca != 0;
		if (B >= 1.0) return superficie_entera(F.EstadoDeHoy, F.LargoCm, F.AnchoCm, F.Rejilla, Dia, Cerca);
		DescripcionDeCuerpo D = descripcion_de_superficie();
		GeneradorDeSuperficie G = GeneradorDeSuperficie::De(F.EstadoDeHoy);
		// Both states share the generator, so swapping this order would change the drawn heights
		// and positions.
		for (const bool Hecho : {true, false})
			for (const RectanguloDeLabor& Q : R.Rectangulos(Hecho))
				geo::rectangulo_de_finca(D, Hecho ? F.EstadoDeHoy : F.EstadoDeAyer, F.Rejilla, Dia, Cerca, G, float(Q.X0 * 100.0), float(Q.Y0 * 100.0),
				                         float(Q.X1 * 100.0), float(Q.Y1 * 100.0));
		return D;
	}
}

namespace mulvo::escena::geo
{
	namespace
	{
		constexpr Vector3f Arriba{0, 0, 1};

		ColorLineal color_de_suelo(const CultivoDeFinca& E, const FichaDeCultivo* Ficha)
		{
			switch (E.Aspecto)
			{
			case AspectoRastrojo:
			case AspectoPajaEnHileras:
			case AspectoPacas: return color_lineal(160, 142, 98);
			case AspectoTierraAlzada: return color_lineal(74, 58, 46);
			case AspectoTierraPreparada:
			case AspectoRecienSembrada: return color_lineal(96, 78, 60);
			case AspectoCultivo: return Ficha && Ficha->Clave == "arroz" ? color_lineal(90, 110, 115) : color_lineal(112, 82, 56); // a flooded paddy
			case AspectoArboleda: return E.Perfil.Clase == FincaOlivar ? color_lineal(150, 120, 86) : color_lineal(124, 94, 66);
			case AspectoPrado: return color_lineal(80, 94, 54);
			default: return color_lineal(124, 94, 66);
			}
		}

		// The patches of a ground vertex: 3 m of brightness over 25 m that are brighter or slightly reddish.
		ColorLineal con_manchas(const ColorLineal& C, float X, float Y)
		{
			constexpr std::uint64_t Gamma = 0x9E3779B97F4A7C15u;
			// The offset keeps indices down to -100000 from turning negative before the unsigned
			// conversion.
			const auto celda = [](float V, float Lado) { return std::uint64_t(std::int64_t(std::trunc(V / Lado)) + 100000); };
			// The colour depends on position alone, so rectangles that meet agree along their edge
			// and a redraw keeps the patches where they were. The differing last constants keep
			// the two scales from repeating each other.
			const std::uint64_t Fino = splitmix64(celda(Y, 300.f) ^ (celda(X, 300.f) * Gamma) ^ 0x51u);
			const std::uint64_t Grueso = splitmix64(celda(Y, 2500.f) ^ (celda(X, 2500.f) * Gamma) ^ 0x52u);
			const float U = float(Grueso & 0xFFFFu) / 65535.f;
			// Brightness runs from 0.84 to 1.10.
			const float V = 0.84f + 0.12f * float(Fino & 0xFFFFu) / 65535.f + 0.14f * U;
			return {V * C.R + 0.05f * (1.f - U), V * C.G + 0.035f * (1.f - U), V * C.B, C.A};
		}
	}

	// Appends one rectangle in one state to the four parts. An empty or inverted rectangle adds
	// nothing, so callers need not check theirs.
	void rectangulo_de_finca(DescripcionDeCuerpo& D, const CultivoDeFinca& E, const RejillaDeFinca& R, std::int32_t Dia, bool Cerca,
	                         GeneradorDeSuperficie& G, float X0, float Y0, float X1, float Y1)
	{
		if (X0 >= X1 || Y0 >= Y1) return;
		if (D.Partes.size() < 4) D.Partes.resize(4);
		const float S = Cerca ? 250.f : 1000.f;
		const std::int32_t I = E.Cultivo.IndiceDeCultivo;
		// Stays null for a crop index out of range; the soil is still drawn, but plants and trees
		// are skipped.
		const FichaDeCultivo* Ficha = I >= 0 && I < std::int32_t(NumCultivos) ? ficha_de_cultivo(I) : nullptr;
		suelo_de_finca(D.Partes[0].Geometria, R, X0, Y0, X1, Y1, 3.f, color_de_suelo(E, Ficha), S);
		if (Cerca) surcos_de_finca(D.Partes[0].Geometria, E, R, G, X0, Y0, X1, Y1);
		if ((E.Aspecto == AspectoCultivo || E.Aspecto == AspectoPrado) && Ficha)
			plantas_de_finca(D.Partes[1].Geometria, R, Cerca, X0, Y0, X1, Y1, E.Cultivo, *Ficha, S);
		hileras_y_pacas(D.Partes[2].Geometria, E, R, Cerca, G, X0, Y0, X1, Y1);
		if (E.Aspecto == AspectoArboleda && Ficha)
		{
			// A near orchard keeps a far form of its plants beside them, shown once the camera is far
			// enough from their box; a small one is left to its cell's batch.
			ParteDeCuerpo& P = D.Partes[3];
			arboles_de_finca(P.Geometria, R, Cerca, G, X0, Y0, X1, Y1, E, *Ficha, Dia, Cerca ? &P.GeometriaLejana : nullptr);
			// The part gathers the trees of several rectangles, so the count covers all drawn so
			// far and the last orchard rectangle settles the distance.
			const bool ConLejana = !P.GeometriaLejana.Indices.empty() && P.Geometria.NumTriangulos() >= TriangulosDeArboledaConFormaLejana;
			P.DistanciaLejana = ConLejana ? distancia_de_arboles_lejanos(Ficha->Clave) : 0.f;
		}
	}

	void suelo_de_finca(MallaGeo& M, const RejillaDeFinca& R, float X0, float Y0, float X1, float Y1, float H, const ColorLineal& Color, float S)
	{
		// The step shrinks to fit a whole number of cells: 1100 at a step of 250 gives 5 cells of
		// 220, so the mesh ends exactly on the rectangle's edge.
		const std::int32_t Nx = std::max(1, std::int32_t(std::ceil((X1 - X0) / S)));
		const std::int32_t Ny = std::max(1, std::int32_t(std::ceil((Y1 - Y0) / S)));
		const std::uint32_t Base = M.NumVertices();
		const std::size_t Nodos = std::size_t(Nx + 1) * std::size_t(Ny + 1);
		M.Posiciones.reserve(M.Posiciones.size() + Nodos);
		M.Normales.reserve(M.Normales.size() + Nodos);
		M.Tangentes.reserve(M.Tangentes.size() + Nodos);
		M.UVs.reserve(M.UVs.size() + Nodos);
		M.Colores.reserve(M.Colores.size() + Nodos);
		for (std::int32_t J = 0; J <= Ny; ++J)
			for (std::int32_t I = 0; I <= Nx; ++I)
			{
				const float X = X0 + float(I) * (X1 - X0) / float(Nx), Y = Y0 + float(J) * (Y1 - Y0) / float(Ny);
				// Texture coordinates come from plot positions, not from the rectangle, so the
				// pattern runs on across neighbours and repeats every 500.
				M.Vertice({X, Y, R.AlturaEn(X, Y) + H}, {0.002f * X, 0.002f * Y}, con_manchas(Color, X, Y));
			}
		const auto nodo = [&](std::int32_t I, std::int32_t J) { return Base + std::uint32_t(J * (Nx + 1) + I); };
		for (std::int32_t J = 0; J < Ny; ++J)
			for (std::int32_t I = 0; I < Nx; ++I)
			{
				const float Cx = X0 + (float(I) + 0.5f) * (X1 - X0) / float(Nx), Cy = Y0 + (float(J) + 0.5f) * (Y1 - Y0) / float(Ny);
				// Only the triangles are left out off the field. Its vertices stay, because nodo
				// relies on a full regular grid.
				if (!R.EnElCampo(Cx, Cy)) continue;
				M.Triangulo(nodo(I, J), nodo(I + 1, J), nodo(I + 1, J + 1), Arriba);
				M.Triangulo(nodo(I, J), nodo(I, J + 1), nodo(I + 1, J + 1), Arriba);
			}
	}

	// Lengthens the step when the ridges would exceed the vertex budget. 2000 rows of 10000 at a
	// step of 250 need 246000 vertices, so the step doubles to 500 and they need 126000.
	float paso_de_filas(float Paso, float X0, float X1, std::int64_t Filas)
	{
		constexpr double Maximo = 150000.0;
		const double Vertices = 3.0 * double(std::max<std::int64_t>(Filas, 0)) * (std::ceil(double(X1 - X0) / Paso) + 1.0);
		return Vertices > Maximo ? float(double(Paso) * std::ceil(Vertices / Maximo)) : Paso;
	}

	// Draws one ridge along x as two sloping faces. Each foot takes the ground height on its own
	// side, so the ridge follows a cross slope.
	void caballon(MallaGeo& M, const RejillaDeFinca& R, float Y, float X0, float X1, float Ancho, float Alto, const ColorLineal& Color, float Paso)
	{
		const std::int32_t N = std::max(1, std::int32_t(std::ceil((X1 - X0) / Paso)));
		// The ridge's three lines (its foot on either side and its crest) at every step, and which steps are field.
		std::vector<float> Xs(std::size_t(N) + 1);
		std::vector<std::vector<float>> Lineas(3, std::vector<float>(std::size_t(N) + 1));
		std::vector<std::uint8_t> DelCampo(static_cast<std::size_t>(N)), Cortes(std::size_t(N) + 1, 0);
		for (std::int32_t I = 0; I <= N; ++I)
		{
			const float X = X0 + float(I) * (X1 - X0) / float(N);
			Xs[std::size_t(I)] = X;
			Lineas[0][std::size_t(I)] = R.AlturaEn(X, Y - Ancho / 2.f);
			Lineas[1][std::size_t(I)] = R.AlturaEn(X, Y) + Alto;
			Lineas[2][std::size_t(I)] = R.AlturaEn(X, Y + Ancho / 2.f);
		}
		for (std::int32_t I = 0; I < N; ++I)
		{
			DelCampo[std::size_t(I)] = R.EnElCampo(X0 + (float(I) + 0.5f) * (X1 - X0) / float(N), Y) ? 1 : 0;
			// Marks a cut wherever field and non-field meet: steps 1, 1, 0, 0, 1 are cut at 2 and
			// 4. The stretches below depend on it, since each is judged by its first step alone.
			if (I > 0 && DelCampo[std::size_t(I)] != DelCampo[std::size_t(I) - 1]) Cortes[std::size_t(I)] = 1;
		}
		// Where the ground runs straight under the ridge, one long stretch instead of a step each.
		const std::vector<std::int32_t> Muestras = muestras_en_tramos_rectos(Xs, Lineas, ToleranciaDeTramosSobreElSuelo, Cortes);
		const std::uint32_t Base = M.NumVertices();
		for (const std::int32_t I : Muestras)
		{
			const float X = Xs[std::size_t(I)];
			M.Vertice({X, Y - Ancho / 2.f, Lineas[0][std::size_t(I)]}, {0.01f * X, 0.f}, Color);
			M.Vertice({X, Y, Lineas[1][std::size_t(I)]}, {0.01f * X, 0.5f}, Color);
			M.Vertice({X, Y + Ancho / 2.f, Lineas[2][std::size_t(I)]}, {0.01f * X, 1.f}, Color);
		}
		for (std::size_t K = 0; K + 1 < Muestras.size(); ++K)
		{
			if (!DelCampo[std::size_t(Muestras[K])]) continue;
			// Each sample added three vertices, so sample 2 starts at Base + 6 and the next one at
			// Base + 9.
			const std::uint32_t A = Base + std::uint32_t(3 * K), B = A + 3;
			M.Triangulo(A, B, B + 1, {0, -1, 1});
			M.Triangulo(A, B + 1, A + 1, {0, -1, 1});
			M.Triangulo(A + 1, B + 1, B + 2, {0, 1, 1});
			M.Triangulo(A + 1, B + 2, A + 2, {0, 1, 1});
		}
	}

	void surcos_de_finca(MallaGeo& M, const CultivoDeFinca& E, const RejillaDeFinca& R, GeneradorDeSuperficie& G, float X0, float Y0, float X1, float Y1)
	{
		struct Filas
		{
			// Offset of the first row from the rectangle's edge, spacing, width and height.
			float Primera, Entre, Ancho, Alto;
			std::uint8_t Color[3];
			float Paso;
			bool Sorteo;
		};
		Filas F;
		switch (E.Aspecto)
		{
		case AspectoTierraAlzada: F = {20, 45, 38, 14, {88, 62, 42}, 250, true}; break;
		case AspectoRastrojo:
		case AspectoPajaEnHileras:
		case AspectoPacas: F = {12, 24, 12, 14, {206, 182, 122}, 500, false}; break;
		case AspectoTierraPreparada: F = {9, 18, 10, 4, {112, 82, 56}, 500, false}; break;
		case AspectoRecienSembrada: F = {9, 18, 10, 4, {96, 70, 48}, 500, false}; break;
		default: return;
		}
		const ColorLineal C = color_lineal(F.Color[0], F.Color[1], F.Color[2]);
		// The count matches the loop below: a depth of 100 with first row 20 and spacing 45 gives
		// 2 rows, at 20 and 65.
		const float Paso = paso_de_filas(F.Paso, X0, X1, std::int64_t(std::ceil((Y1 - Y0 - F.Primera) / F.Entre)));
		for (std::int32_t K = 0;; ++K)
		{
			const float Y = Y0 + F.Primera + F.Entre * float(K);
			if (!(Y < Y1)) break;
			// Only raised earth draws from the generator, once per row, for heights from 14 up to
			// 20. The other aspects leave the sequence untouched.
			const float Alto = F.Sorteo ? F.Alto + 6.f * G.Sacar() : F.Alto;
			caballon(M, R, Y, X0, X1, F.Ancho, Alto, C, Paso);
		}
	}

	void hileras_y_pacas(MallaGeo& M, const CultivoDeFinca& E, const RejillaDeFinca& R, bool Cerca, GeneradorDeSuperficie& G, float X0, float Y0,
	                     float X1, float Y1)
	{
		const ColorLineal Paja = color_lineal(214, 186, 110);
		const float PasoDeHileras = paso_de_filas(250.f, X0, X1, std::int64_t((Y1 - Y0) / 600.f) + 1);
		if (E.Aspecto == AspectoPajaEnHileras && Cerca)
			for (std::int32_t K = std::max(0, std::int32_t(std::floor((Y0 - 300.f) / 600.f))); 300.f + 600.f * float(K) < Y1; ++K)
			{
				const float Y = 300.f + 600.f * float(K); // on the plot's lattice, not the rectangle's
				// The loop may start one row early: with Y0 at 1000 the first candidate is 900 and
				// is dropped here. As Y0 is included and Y1 is not, a row on the border of two
				// rectangles is drawn once.
				if (Y >= Y0) caballon(M, R, Y, X0 + 100.f, X1 - 100.f, 120.f, 35.f, Paja, PasoDeHileras);
			}
		if (E.Aspecto != AspectoPacas) return;
		// The area in hectares times Pacas: 100 m by 100 m with 12 gives 12 bales. The clamp puts
		// at least one in each rectangle and at most 200.
		const std::int32_t N = std::clamp(std::int32_t(double(Y1 - Y0) * double(X1 - X0) * 1e-8 * double(E.Pacas)), 1, 200);
		const std::int32_t Filas = std::max(1, std::int32_t((Y1 - Y0) / 600.f));
		// Rounded up so that the rows hold them all: 40 bales over 16 rows make 3 a row.
		const std::int32_t PorFila = std::max(1, (N + Filas - 1) / Filas);
		for (std::int32_t I = 0; I < N; ++I)
		{
			// Drawn before the field test, so a bale left out does not shift the ones after it.
			const float U = G.Sacar();
			const float X = X0 + (0.35f + 0.3f * U + float(I % PorFila)) * (X1 - X0) / float(PorFila);
			const float Y = Y0 + 300.f + 600.f * float(I / PorFila);
			if (!R.EnElCampo(X, Y)) continue;
			const float Z = R.AlturaEn(X, Y);
			M.Caja({X - 120.f, Y - 60.f, Z}, {X + 120.f, Y + 60.f, Z + 90.f}, Paja);
		}
	}
}
