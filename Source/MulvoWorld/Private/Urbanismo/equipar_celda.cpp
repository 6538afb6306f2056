/*
 * Builds the road dressing of one terrain cell into a single RedDeCelda that the steps append to
 * in turn. Road pieces are first clipped to the cell window and sampled into runs with height and
 * cross slope; the dressing passes and the signs follow. Posts and signs standing on a road are
 * then removed, the remaining posts get their blocks, and the junctions come last. The filter has
 * to run after the signs are placed and before the blocks are built. Meshes of level 2 or above,
 * or without samples, give an empty result.
 */
#include "Urbanismo/equipar_celda.h"

#include "Calendario/reloj.h"
#include "RedVial/ayudas_del_vestido.h"
#include "RedVial/lineas_de_seccion.h"
#include "RedVial/marcas_transversales.h"
#include "RedVial/seccion_de_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/altura_en_celda.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/colocador_de_senales.h"
#include "Urbanismo/pasos_del_vestido.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Lengths are in millimetres, so a cell is 1 km on each side.
		constexpr double LadoDeCelda = 1000000.0;
		constexpr double BordeSuave = 30000.0; // the cross fit eases onto the border within 30 m


		struct Ventana
		{
			double X0 = 0, Y0 = 0, Lado = LadoDeCelda;
			// Half-open on the high sides, so a point on a shared border belongs to one of the two
			// neighbouring cells and not to both.
			bool Dentro(double X, double Y) const { return X >= X0 && X < X0 + Lado && Y >= Y0 && Y < Y0 + Lado; }
		};

		// Parametric slab clip of P0 + s D to the window, s within [U, T].
		bool recortar(const Ventana& V, const PuntoPlano& P0, const PuntoPlano& D, double& U, double& T)
		{
			// Starts from the whole segment, and each axis can only narrow it. With X0 = 0, a
			// start at X = -200000 and a step of 400000, A is 0.5 and B is 3, so the range becomes
			// 0.5 to 1.
			U = 0.0, T = 1.0;
			const double Origen[2] = {P0.X, P0.Y}, Paso[2] = {D.X, D.Y}, Min[2] = {V.X0, V.Y0};
			for (int Eje = 0; Eje < 2; ++Eje)
			{
				const double Lo = Min[Eje], Hi = Min[Eje] + V.Lado;
				// A segment parallel to this slab would divide by zero. It either lies inside and
				// leaves the range alone, or misses the window altogether.
				if (Paso[Eje] == 0.0)
				{
					if (Origen[Eje] < Lo || Origen[Eje] >= Hi) return false;
					continue;
				}
				double A = (Lo - Origen[Eje]) / Paso[Eje], B = (Hi - Origen[Eje]) / Paso[Eje];
				if (A > B) std::swap(A, B);
				U = std::max(U, A), T = std::min(T, B);
			}
			// Touching only a corner or an edge leaves no length and counts as a miss.
			return T - U > 1e-9;
		}

		// The run being sampled along one piece; closing keeps it when it has two points.
		struct Recorrido
		{
			RedDeCelda& Salida;
			TramoEnCelda Tramo;

			// Stores a copy and empties only the per-point lists. Width, type, section and length
			// stay set, so the next run of the same piece can start at once. All the lists must be
			// cleared together because they are parallel, one entry per point.
			void Cerrar()
			{
				if (Tramo.Puntos.size() >= 2) Salida.Tramos.push_back(Tramo);
				Tramo.Puntos.clear();
				Tramo.Direcciones.clear();
				Tramo.Abscisas().clear();
				Tramo.Realces.clear();
				Tramo.AlturasSobreSuelo.clear();
				Tramo.Peraltes.clear();
			}
		};

		// Height and cross slope of the road at a sample from the ground at its two edges,
		// eased towards the fit on the cell's border within 30 m of it.
		void ajustar_al_suelo(const MallaCelda& Malla, const Ventana& V, double X, double Y, double DX, double DY, double R,
		                      double Base, double& Altura, double& Peralte)
		{
			// The edge points lie R to either side of the axis. For direction (1, 0) and R = 3500,
			// Der is at Y + 3500 and Izq at Y - 3500.
			const double DerX = X - DY * R, DerY = Y + DX * R, IzqX = X + DY * R, IzqY = Y - DX * R;
			const AlturaEnCelda Der = altura_en_celda(Malla, std::llround(DerX), std::llround(DerY));
			const AlturaEnCelda Izq = altura_en_celda(Malla, std::llround(IzqX), std::llround(IzqY));
			const int64_t Entero = std::llround(Base);
			nivel_entre_bordes(Entero, R, Der, Izq, Altura, Peralte);
			const double BX = std::min(X - V.X0, V.X0 + V.Lado - X), BY = std::min(Y - V.Y0, V.Y0 + V.Lado - Y);
			// The weight is 0 on the border and 1 from 30 m inwards; at 15 m it is 0.5, which
			// halves the height's departure from Base and mixes the two slopes evenly.
			const double B = std::clamp(std::min(BX, BY) / BordeSuave, 0.0, 1.0);
			if (B >= 1.0) return;
			const AlturaEnCelda DerB = suelo_en_borde_de_celda(Malla, X, Y, V.X0, V.Y0, V.Lado, DerX, DerY);
			const AlturaEnCelda IzqB = suelo_en_borde_de_celda(Malla, X, Y, V.X0, V.Y0, V.Lado, IzqX, IzqY);
			double AlturaB = Base, PeralteB = 0.0;
			nivel_entre_bordes(Entero, R, DerB, IzqB, AlturaB, PeralteB);
			// Height eases to plain Base, not to AlturaB; only the slope of the border fit is
			// used. On the border itself the height is therefore exactly Base.
			Altura = Base + (Altura - Base) * B;
			Peralte = PeralteB + (Peralte - PeralteB) * B;
		}

		// Walks one piece segment by segment and keeps a run open from one segment to the next.
		// Leaving the window, missing ground, a tunnel or a segment under 1 mm closes it, so one
		// piece can yield several runs.
		void recorrer_tramo(RedDeCelda& Salida, const MallaCelda& Malla, const Ventana& V, const TramoDeCalzada& T, const EjeVia& E)
		{
			const std::vector<PuntoPlano> Dir = direcciones_de_tramo(T);
			Recorrido Run{Salida, {}};
			Run.Tramo.Ancho = 2 * E.SemiAncho;
			Run.Tramo.Tipo = uint64_t(E.Clase);
			Run.Tramo.Seccion = seccion_de_via(uint64_t(E.Clase), E.GranCiudad, E.Variante);
			// This is the length of the whole piece, and the distances stored per point also count
			// from the piece's start, so runs cut from it stay in step.
			Run.Tramo.Longitud = longitud_de_traza(T);
			const double R = double(E.SemiAncho);
			bool bEnTunel = false;
			double Recorrida = 0.0;
			auto parametro = [&](size_t I) { return I < T.Parametros.size() ? T.Parametros[I] : 0.0; };
			for (size_t I = 1; I < T.Puntos.size(); ++I)
			{
				const PuntoPlano P0 = T.Puntos[I - 1], D{T.Puntos[I].X - P0.X, T.Puntos[I].Y - P0.Y};
				const double L = std::hypot(D.X, D.Y);
				double U = 0, Tt = 1;
				if (L < 1.0 || !recortar(V, P0, D, U, Tt))
				{
					Run.Cerrar();
					// Distance advances over skipped segments too, otherwise later samples would
					// be placed too near the start.
					Recorrida += L;
					continue;
				}
				// One step per 15.625 m at most: a clipped stretch of 40 m gives 2.56, rounded up
				// to 3 steps and 4 samples.
				const int64_t N = std::max<int64_t>(1, int64_t(std::ceil((Tt - U) * L * 6.4e-5)));
				// When the run continues from the previous segment, its last point is already this
				// segment's start, so sample 0 is skipped to avoid a duplicate.
				const int64_t J0 = (!Run.Tramo.Puntos.empty() && U <= 1e-9) ? 1 : 0;
				const PuntoPlano DA = I - 1 < Dir.size() ? Dir[I - 1] : PuntoPlano{1, 0}, DB = I < Dir.size() ? Dir[I] : DA;
				for (int64_t J = J0; J <= N; ++J)
				{
					const double S = U + double(J) * (Tt - U) / double(N);
					const double X = double(std::llround(P0.X + S * D.X)), Y = double(std::llround(P0.Y + S * D.Y));
					const AlturaEnCelda A = altura_en_celda(Malla, int64_t(X), int64_t(Y));
					// Missing ground also clears the tunnel flag, so no mouth is placed when the
					// ground returns.
					if (!A.Encontrada)
					{
						bEnTunel = false;
						Run.Cerrar();
						continue;
					}
					if (A.Terreno == uint8_t(TerrenoDeVia::Tunel))
					{
						// The entry mouth goes at the last open point and faces back along the
						// road. A run with no open point yet has no place for one.
						if (!Run.Tramo.Puntos.empty())
						{
							const PuntoDeCelda& Ultimo = Run.Tramo.Puntos.back();
							const geo::Vector2f& UD = Run.Tramo.Direcciones.back();
							Salida.Boquillas.push_back({{Ultimo.X, Ultimo.Y, Ultimo.Z, -double(UD.X), -double(UD.Y), int32_t(E.SemiAncho)}});
						}
						Run.Cerrar();
						bEnTunel = true;
						continue;
					}
					// The exit mouth goes at the first open sample and faces forwards, opposite to
					// the entry mouth.
					if (bEnTunel)
					{
						Salida.Boquillas.push_back({{int32_t(X), int32_t(Y), A.Altura, DA.X, DA.Y, int32_t(E.SemiAncho)}});
						bEnTunel = false;
					}
					const double G = A.Altura;
					const double Realce = realce_en_tramo(T, X, Y);
					const bool bPuente = A.Terreno == uint8_t(TerrenoDeVia::Puente);
					double H = G;
					// On bridges and raised stretches the ground is not the road level, so the
					// height is interpolated between the axis ends. With Z0 = 10000, Z1 = 14000
					// and P = 0.25 it is 11000, before Realce is added.
					if (bPuente || Realce > 0 || en_zona_de_realce(T, X, Y))
					{
						const double P = parametro(I - 1) + (parametro(I) - parametro(I - 1)) * S;
						H = double(std::llround(double(E.Z0) + double(E.Z1 - E.Z0) * P));
					}
					H += double(std::llround(Realce));
					double DX = DA.X + (DB.X - DA.X) * S, DY = DA.Y + (DB.Y - DA.Y) * S;
					const double Largo = std::hypot(DX, DY);
					// Opposite directions can cancel out to zero length; the vector is then left
					// as it is and the fit to the ground is skipped.
					if (Largo > 0) DX /= Largo, DY /= Largo;
					double Altura = H, Peralte = 0.0;
					// Bridges and raised samples keep a cross slope of 0; the rest follow the
					// ground at their edges.
					if (!bPuente && !(Realce > 0) && Largo > 0) ajustar_al_suelo(Malla, V, X, Y, DX, DY, R, H, Altura, Peralte);
					Altura = double(std::llround(Altura));
					TramoEnCelda& Tr = Run.Tramo;
					Tr.Puntos.push_back({int32_t(X), int32_t(Y), int32_t(Altura)});
					Tr.Direcciones.push_back({float(DX), float(DY)});
					Tr.Abscisas().push_back(float(Recorrida + S * L));
					Tr.Realces.push_back(float(Realce));
					// A road below the ground or less than 1 mm above it is stored as exactly 0.
					const double Sobre = std::max(0.0, Altura - G);
					Tr.AlturasSobreSuelo.push_back(Sobre < 1.0 ? 0.f : float(Sobre));
					Tr.Peraltes.push_back(float(Peralte));
				}
				// The segment left the window before its end, so the next one cannot join this
				// run.
				if (Tt < 0.999999999) Run.Cerrar();
				Recorrida += L;
			}
			Run.Cerrar();
		}

		// A quad of painted lines at ground height, when all four corners lie on the grid.
		bool cuadro_en_suelo(const MallaCelda& Malla, const std::array<PuntoPlano, 4>& Esquinas, PolilineaMm& Poligono)
		{
			// On failure the polygon holds just the corners found so far, so callers use it only
			// after a true result.
			Poligono.clear();
			for (const PuntoPlano& E : Esquinas)
			{
				const int64_t X = std::llround(E.X), Y = std::llround(E.Y);
				const AlturaEnCelda A = altura_en_celda(Malla, X, Y);
				if (!A.Encontrada) return false;
				Poligono.push_back({int32_t(X), int32_t(Y), A.Altura});
			}
			return true;
		}

		double distancia_a_recta(double PX, double PY, double CX, double CY, double DX, double DY)
		{
			// A cross product, which is a length only when (DX, DY) is a unit vector; that is why
			// cruces divides LX and LY by LL.
			return std::abs((PX - CX) * DY - (PY - CY) * DX);
		}

		struct ExtremoCercano
		{
			// Hacia is the unit vector from the junction centre to Punto. Eje points into
			// Red.Ejes, so an end must not outlive the input network.
			PuntoPlano Punto, Hacia;
			const EjeVia* Eje = nullptr;
		};

		// The lines of a's cross-section painted straight from A to B across the junction.
		void lineas_a_traves(RedDeCelda& Salida, const MallaCelda& Malla, const ExtremoCercano& A, const ExtremoCercano& B)
		{
			const double DX = B.Punto.X - A.Punto.X, DY = B.Punto.Y - A.Punto.Y, L = std::hypot(DX, DY);
			if (!(L > 0)) return;
			const double UX = DX / L, UY = DY / L;
			const SeccionDeVia Seccion = seccion_de_via(uint64_t(A.Eje->Clase), A.Eje->GranCiudad, A.Eje->Variante);
			PolilineaMm Poligono;
			// T runs from A towards B and S runs sideways. A line with offset 1750 and width 100
			// covers S from 1700 to 1800.
			auto raya = [&](const LineaDeSeccion& Ln, double Desde, double Hasta) {
				std::array<PuntoPlano, 4> E;
				const double S0 = Ln.Desplazamiento - Ln.Ancho * 0.5, S1 = Ln.Desplazamiento + Ln.Ancho * 0.5;
				auto punto = [&](double T, double S) { return PuntoPlano{A.Punto.X + UX * T - UY * S, A.Punto.Y + UY * T + UX * S}; };
				E = {punto(Desde, S0), punto(Hasta, S0), punto(Hasta, S1), punto(Desde, S1)};
				if (cuadro_en_suelo(Malla, E, Poligono)) Salida.AreasPintadas.push_back(Poligono);
			};
			for (const LineaDeSeccion& Ln : lineas_de_seccion(Seccion))
			{
				// Dashed lines are carried across dash by dash; a solid one is carried only when
				// ContinuaSinVisibilidad is set.
				if (Ln.Trazo > 0)
				{
					const double Periodo = Ln.Trazo + Ln.Hueco;
					// A period of zero or less would never bring T to L, and the loop would not
					// end.
					if (!(Periodo > 0) || !std::isfinite(Periodo)) continue;
					// The last dash is cut at B: with dash 2000, gap 5500 and L = 9000, the dashes
					// are 0 to 2000 and 7500 to 9000.
					for (double T = 0; T < L; T += Periodo) raya(Ln, T, std::min(T + Ln.Trazo, L));
				}
				else if (Ln.ContinuaSinVisibilidad)
					raya(Ln, 0, L);
			}
		}

		void cruces(RedDeCelda& Salida, const MallaCelda& Malla, const Ventana& V, const RedDeCeldaEntrada& Red)
		{
			for (const CruceDeCalzadas& C : Red.Contornos)
			{
				// The centre decides which cell owns a junction, so neighbouring cells do not both
				// build it.
				if (!V.Dentro(C.Centro.X, C.Centro.Y)) continue;
				const int64_t CX = std::llround(C.Centro.X), CY = std::llround(C.Centro.Y);
				const AlturaEnCelda A = altura_en_celda(Malla, CX, CY);
				if (!A.Encontrada) continue;
				if (C.EsGlorieta)
				{
					GlorietaEnCelda G;
					G.X = int32_t(CX), G.Y = int32_t(CY), G.Z = A.Altura;
					G.Radio = int32_t(C.RadioInterior);
					if (C.Atravesada())
					{
						G.DirX = C.DirPasoX(), G.DirY = C.DirPasoY();
						G.SemiHueco = int32_t(C.MedioAnchoDePaso());
					}
					Salida.Glorietas.push_back(G);
					PolilineaMm Poligono;
					for (const CuadroDeMarca& Q : anillos_de_glorieta(C, C.RadioInterior, C.RadioExterior, C.Carriles))
					{
						// Where a road passes through the roundabout, a ring mark with any corner
						// inside the gap is dropped whole.
						if (C.Atravesada() && std::any_of(Q.Esquinas.begin(), Q.Esquinas.end(), [&](const PuntoPlano& P) {
							    return distancia_a_recta(P.X, P.Y, C.Centro.X, C.Centro.Y, C.DirPasoX(), C.DirPasoY()) <
							           C.MedioAnchoDePaso();
						    }))
							continue;
						if (cuadro_en_suelo(Malla, Q.Esquinas, Poligono)) Salida.AreasPintadas.push_back(Poligono);
					}
				}
				if (!C.EsGlorieta || C.Atravesada())
				{
					std::vector<ExtremoCercano> Extremos;
					for (const TramoDeCalzada& T : Red.Tramos)
					{
						if (T.Puntos.size() < 2 || T.Eje >= Red.Ejes.size()) continue;
						for (const auto& [P, Fin] : {std::pair{T.Puntos.front(), &T.Inicio}, std::pair{T.Puntos.back(), &T.Fin}})
						{
							const double DX = P.X - C.Centro.X, DY = P.Y - C.Centro.Y, D = std::hypot(DX, DY);
							// Keeps ends that belong to a junction, do not yield and lie within 80
							// m of the centre. Under 1 mm there is no usable direction to divide
							// out.
							if (D > 80000.0 || D < 1.0 || !Fin->EnCruce || Fin->Cede) continue;
							Extremos.push_back({P, {DX / D, DY / D}, &Red.Ejes[T.Eje]});
						}
					}
					for (size_t I = 0; I < Extremos.size(); ++I)
						for (size_t J = I + 1; J < Extremos.size(); ++J)
						{
							const ExtremoCercano &EA = Extremos[I], &EB = Extremos[J];
							// Two ends pair up only when they face almost opposite ways, within
							// about 14 degrees of a straight line.
							if (EA.Hacia.X * EB.Hacia.X + EA.Hacia.Y * EB.Hacia.Y > -0.97) continue;
							if (EA.Eje->SemiAncho != EB.Eje->SemiAncho) continue;
							const double LX = EB.Punto.X - EA.Punto.X, LY = EB.Punto.Y - EA.Punto.Y, LL = std::hypot(LX, LY);
							// The line joining them must also pass within 1.5 m of the centre,
							// which rules out pairs running alongside it.
							if (!(LL > 0) || distancia_a_recta(C.Centro.X, C.Centro.Y, EA.Punto.X, EA.Punto.Y, LX / LL, LY / LL) > 1500.0)
								continue;
							lineas_a_traves(Salida, Malla, EA, EB);
						}
				}
				PolilineaMm Contorno;
				bool bEntero = true;
				for (const PuntoPlano& P : C.Contorno)
				{
					const int64_t X = std::llround(P.X), Y = std::llround(P.Y);
					const AlturaEnCelda H = altura_en_celda(Malla, X, Y);
					if (!H.Encontrada)
					{
						bEntero = false;
						break;
					}
					Contorno.push_back({int32_t(X), int32_t(Y), H.Altura});
				}
				// One outline point without ground drops the outline and the junction entry, but
				// the roundabout and the marks already added stay.
				if (!bEntero || Contorno.size() <= 2) continue;
				// The last roundabout is the one added earlier in this iteration. Its outline has
				// to be copied before Contorno is moved away below.
				if (C.EsGlorieta && !Salida.Glorietas.empty())
				{
					GlorietaEnCelda& G = Salida.Glorietas.back();
					G.CentroDelContorno = {int32_t(CX), int32_t(CY), A.Altura};
					G.Contorno = Contorno;
				}
				Salida.Cruces.push_back({{int32_t(CX), int32_t(CY), A.Altura, std::move(Contorno)}});
			}
		}

		template <typename T, typename F> void quitar_si(std::vector<T>& Lista, F&& Condicion)
		{
			Lista.erase(std::remove_if(Lista.begin(), Lista.end(), Condicion), Lista.end());
		}

	}

	void limpiar_senales_y_hitos(RedDeCelda& Salida, const RedDeCeldaEntrada& Red)
	{
			const auto en_franja = [&](double X, double Y) { return RedDeCelda::PuntoEnCalzada(Salida.Franjas, X, Y, 800.0); };
			const auto en_calzada = [&](int32_t X, int32_t Y) { return sobre_calzada(Red.Tramos, Red.Ejes, X, Y); };
			quitar_si(Salida.Hitos, [&](const HitoDeArista& H) { return en_franja(H.X, H.Y); });
			// Signs of type 16 pass both filters and stay even on a road.
			quitar_si(Salida.Senales, [&](const SenalVial& S) { return S.Tipo != 16 && en_franja(S.X, S.Y); });
			quitar_si(Salida.Senales, [&](const SenalVial& S) { return S.Tipo != 16 && en_calzada(S.X, S.Y); });
			quitar_si(Salida.Hitos, [&](const HitoDeArista& H) { return en_calzada(H.X, H.Y); });
	}

	namespace
	{
		// Every post left is built where it stands on its piece: three blocks on its own ground.
		void bloques_de_hitos(RedDeCelda& Salida, const MallaCelda& Malla, const Ventana& V, const RedDeCeldaEntrada& Red)
		{
			const CuadroDeCelda Cuadro{V.X0, V.Y0, V.Lado};
			std::vector<PuntoMm> Suelo(1);
			for (HitoDeArista& H : Salida.Hitos)
			{
				// Clearing first means a second call does not double the blocks; a post with an
				// invalid piece index ends up with none.
				H.Bloques.clear();
				if (H.Tramo >= Red.Tramos.size()) continue;
				// Equal start and end make a stretch of no length, which hitos_de_arista turns
				// into a single post. Its own height is the only one offered, so it wins over the
				// mesh if the computed spot lies within 15 m.
				Suelo[0] = {H.X, H.Y, H.Z};
				hitos_de_arista(Red.Tramos[H.Tramo], H.Abscisa, H.Lateral, H.Abscisa, H.Lateral, Cuadro, Suelo, &Malla, H.Bloques);
			}
		}
	}

	// A negative day has no date in the game and gives the fixed year 1996.
	int32_t ano_del_vestido(int32_t Dia) { return Dia < 0 ? 1996 : ano_de_la_partida(Dia); }

	RedDeCelda& equipar_celda(RedDeCelda& Salida, const MallaCelda& Malla, const RedDeCeldaEntrada& Red, const std::vector<ZonaUrbana>& Zonas)
	{
		Salida = RedDeCelda{};
		if (Malla.Nivel >= 2 || Malla.Muestras.empty()) return Salida;
		// The first sample is taken as the low corner of the window, so the mesh must start there.
		const Ventana V{double(Malla.Muestras.front().X), double(Malla.Muestras.front().Y), LadoDeCelda};
		// Axes of class 7 get neither a sampled surface here nor signs below, though the later
		// passes still receive them in Red.
		for (const TramoDeCalzada& T : Red.Tramos)
			if (T.Eje < Red.Ejes.size() && Red.Ejes[T.Eje].Clase != 7) recorrer_tramo(Salida, Malla, V, T, Red.Ejes[T.Eje]);

		const CeldaAVestir Celda{Malla, Red, Zonas, ano_del_vestido(Red.Dia), V.X0, V.Y0, V.Lado,
		                         Malla.CeldaX * 1000000 + 31250 - int64_t(V.X0), Malla.CeldaY * 1000000 + 31250 - int64_t(V.Y0)};
		carriles_de_enlace(Salida, Celda);
		peajes_de_autopista(Salida, Celda);
		barreras_de_peaje(Salida, Celda);
		vestir_areas_de_servicio(Salida, Celda);
		bordes_de_via(Salida, Celda);
		cunetas_en_desmonte(Salida, Celda);
		Salida.Incidencias = Red.Incidencias;
		obras_en_calzada(Salida, Celda);
		ColocadorDeSenales Senales(Celda, Salida);
		for (const TramoDeCalzada& T : Red.Tramos)
			if (T.Eje < Red.Ejes.size() && Red.Ejes[T.Eje].Clase != 7) Senales.SenalizarTramo(T, Red.Ejes[T.Eje]);

		limpiar_senales_y_hitos(Salida, Red);
		bloques_de_hitos(Salida, Malla, V, Red);
		cruces(Salida, Malla, V, Red);
		return Salida;
	}

	RedDeCelda equipar_celda(const MallaCelda& Malla, const RedDeCeldaEntrada& Red, const std::vector<ZonaUrbana>& Zonas)
	{
		RedDeCelda Salida;
		equipar_celda(Salida, Malla, Red, Zonas);
		return Salida;
	}
}
