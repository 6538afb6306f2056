// One build pass of an aircraft's geometry model, its movable pieces and lamps,
// and the length fit that repeats the pass.
#include "Modelos/modelo_de_avion.h"

#include "Geo/superficies_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mulvo::escena::aviacion
{
	namespace
	{
		using geo::AlaGeo;
		using geo::ColorLineal;
		using geo::MallaGeo;
		using geo::PuntoDePerfil;
		using geo::Vector3d;
		using geo::Vector3f;

		constexpr double Pi = 3.14159265358979323846;
		constexpr double Grado = Pi / 180;
		constexpr ColorLineal GrisMetal{0.35f, 0.36f, 0.38f, 1.f};
		constexpr ColorLineal CasiNegro{0.03f, 0.03f, 0.035f, 1.f};

		// The layout is worked out in metres as doubles; meshes, pivots and lamps are stored as
		// centimetre floats.
		Vector3f Cm(const Vector3d& Metros) { return {float(Metros.X * 100), float(Metros.Y * 100), float(Metros.Z * 100)}; }

		// Unit vector from A to B, or (0, 0, 1) when they coincide.
		Vector3f Eje(const Vector3d& A, const Vector3d& B)
		{
			const Vector3d D = B - A;
			const double L = geo::Longitud(D);
			if (L <= 1e-12) return {0, 0, 1};
			return {float(D.X / L), float(D.Y / L), float(D.Z / L)};
		}

		// What the piece functions of one pass see: the model being built, the shape, the
		// livery, the frame and the wheel radius.
		struct Pasada
		{
			ModeloDeAvion& Modelo;
			const TipoDeAvion& Tipo;
			const FormaDeAvion& Forma;
			const ColoresDeAvion& Colores;
			double H = 0;  // fuselage height
			double ZW = 0; // wing-root height
			double RW = 0; // wheel radius

			// The mesh must already be relative to Pivote, because the piece is placed by adding
			// Posicion to its vertices, as extension_de_avion does. The mesh is moved from, so the
			// caller must not use it afterwards.
			void Pieza(TipoDePieza Clase, int32_t Indice, MallaGeo&& Malla, const Vector3d& Pivote, const Vector3f& EjeDeGiro)
			{
				PiezaDeAvion P;
				P.Tipo = Clase;
				P.Indice = Indice;
				P.Malla = std::move(Malla);
				P.Posicion = Cm(Pivote);
				P.EjeDeGiro = EjeDeGiro;
				Modelo.Piezas.push_back(std::move(P));
			}

			void Luz(TipoDeLuz Clase, const Vector3d& Metros) { Modelo.Luces.push_back({Clase, Cm(Metros)}); }

			// A flap or aileron of the wing just built, hinged along 0.75 of its local chord.
			void anadir_superficie_de_mando(const AlaGeo& Ala, TipoDePieza Clase, double Desde, double Hasta)
			{
				const double TanFlecha = std::tan(Ala.Flecha * Grado), TanDiedro = std::tan(Ala.Diedro * Grado);
				// Point of the hinge line at fraction F of the half span: go out along the sweep
				// and dihedral, then back 0.75 of the chord there. With chords 2 and 1, XRaiz 0.4,
				// no sweep and F 0.5, the local chord is 1.5 and x is 0.4 - 1.125 = -0.725.
				auto Bisagra = [&](double F) {
					const double D = F * Ala.Largo;
					return Vector3d{Ala.XRaiz - D * TanFlecha - (Ala.CuerdaRaiz + (Ala.CuerdaPunta - Ala.CuerdaRaiz) * F) * 0.75,
					                Ala.Lado * D, D * TanDiedro + Ala.ZRaiz};
				};
				const Vector3d Interior = Bisagra(Desde), Exterior = Bisagra(Hasta);
				const Vector3d Pivote = (Interior + Exterior) * 0.5;
				// Starting from a copy of the wing keeps planform and section identical, so the
				// surface continues the fixed part, which ends at 0.75 of the chord.
				AlaGeo Superficie = Ala;
				Superficie.TramoDesde = Desde;
				Superficie.TramoHasta = Hasta;
				Superficie.CuerdaDesde = 0.75;
				Superficie.CuerdaHasta = 1;
				MallaGeo Malla;
				Malla.Ala(Superficie, Colores.Base, Cm(Pivote));
				// The axis runs from the inner to the outer end, so it points to -y on the left
				// wing and +y on the right. A surface of zero span gets the vertical axis that Eje
				// falls back to.
				Pieza(Clase, 0, std::move(Malla), Pivote, Eje(Interior, Exterior));
			}

			// A propeller (or a fan) with its spinner, about the hub; zero blades give a bare spinner.
			void anadir_helice(int32_t Motor, const Vector3d& Cubo, double Diametro, int32_t Palas, bool bFan)
			{
				const double R = Diametro / 2;
				const Vector3f Origen = Cm(Cubo);
				MallaGeo Malla;
				Malla.Revolucion(Cubo, {{-0.28 * R, 0.005}, {-0.16 * R, 0.12 * R}, {0, 0.16 * R}, {0.05 * R, 0.16 * R}},
				                 bFan ? GrisMetal : Colores.Franja, Origen, 12);
				// With zero blades the body never runs, so the division by Palas is never reached.
				// Blades go from 0.14 R to 0.98 R; their roots start inside the spinner's 0.16 R,
				// which leaves no gap at the hub.
				for (int32_t J = 0; J < Palas; ++J)
				{
					const double A = J * 2 * Pi / Palas;
					const double C = std::cos(A), S = std::sin(A);
					Malla.Viga({Cubo.X - 0.02 * R, Cubo.Y + 0.14 * R * C, Cubo.Z + 0.14 * R * S},
					           {Cubo.X - 0.04 * R, Cubo.Y + 0.98 * R * C, Cubo.Z + 0.98 * R * S}, bFan ? 0.16 * R : 0.1 * R,
					           bFan ? 0.02 : 0.03, bFan ? GrisMetal : CasiNegro, Origen);
				}
				Pieza(TipoDePieza::Helice, Motor, std::move(Malla), Cubo, {1, 0, 0});
			}

			// One undercarriage leg, hinged at its attachment; the wheels' lowest point is at
			// z = -AlturaDeTren.
			void anadir_pata_de_tren(TipoDePieza Clase, int32_t Indice, double X, double Y, int32_t Ruedas)
			{
				// Main legs of a low wing hang from the wing root height; other legs start low on
				// the fuselage.
				const double ZA = Clase == TipoDePieza::PataPrincipal && Forma.ColocacionDeAla == 2 ? ZW : -0.35 * H;
				// The attachment sits at 0.6 of the wheel's y, so side legs splay outwards while a
				// centreline leg stays vertical.
				const Vector3d Anclaje{X, 0.6 * Y, ZA};
				const Vector3d Mangueta{X, Y, RW - Tipo.AlturaDeTren};
				const Vector3f Origen = Cm(Anclaje);
				MallaGeo Malla;
				Malla.Viga(Anclaje, Mangueta, 0.2 * RW + 0.1, 0.2 * RW + 0.1, GrisMetal, Origen);
				// Any count above 1 gives one pair of wheels, set evenly about the end of the leg.
				if (Ruedas > 1)
				{
					Malla.RuedaDeAvion({X, Y - 0.65 * RW, Mangueta.Z}, RW, 0.55 * RW, CasiNegro, Origen);
					Malla.RuedaDeAvion({X, Y + 0.65 * RW, Mangueta.Z}, RW, 0.55 * RW, CasiNegro, Origen);
				}
				else
					Malla.RuedaDeAvion(Mangueta, RW, 0.55 * RW, CasiNegro, Origen);
				Pieza(Clase, Indice, std::move(Malla), Anclaje, {1, 0, 0});
			}

			// The same parts under the names of the model catalogue's part builders.
			void panel_de_ala(const AlaGeo& Ala, double Desde, double Hasta, TipoDePieza Clase) { anadir_superficie_de_mando(Ala, Clase, Desde, Hasta); }
			void tren_de_aterrizaje(TipoDePieza Clase, int32_t Indice, double X, double Y, int32_t Ruedas)
			{
				anadir_pata_de_tren(Clase, Indice, X, Y, Ruedas);
			}
		};
	}

	void piezas_de_avion(ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, const FormaDeAvion& F, const ColoresDeAvion& Colores)
	{
		// Starts from an empty model, so a reused object does not keep the pieces and lamps of an
		// earlier pass.
		Modelo = ModeloDeAvion{};
		const double L = F.LongitudFuselaje, W = F.AnchoFuselaje, H = F.AltoFuselaje, B = F.Envergadura;
		const double CR = F.CuerdaRaiz, CT = F.CuerdaPunta;
		// A quarter of the mean chord. The wing root's leading edge lies this far ahead of x = 0,
		// and the nose a further L * FraccionDeAla. With chords 2 and 1.2, L 10 and fraction 0.3,
		// XW is 0.4, XN 3.4 and XT -6.6. In this frame x points forward, y right and z up.
		const double XW = (CR + CT) / 8;
		const double XN = L * F.FraccionDeAla + XW;
		const double XT = XN - L;
		const double ZW = F.ColocacionDeAla == 0 ? 0.42 * H : F.ColocacionDeAla == 2 ? -0.36 * H : 0.0;
		// Rise of the fuselage centreline at fraction T of its length: zero ahead of the tail
		// cone, then quadratic up to SubidaDeCola * H / 2 at the end. Halfway along the cone it is
		// a quarter of that. The early return also avoids dividing by zero when there is no cone,
		// since T does not exceed 1.
		auto Sube = [&](double T) {
			const double BC = F.FraccionDeCola;
			if (!(T > 1 - BC)) return 0.0;
			const double C = (T - (1 - BC)) / BC;
			return F.SubidaDeCola * H * 0.5 * C * C;
		};
		// The wheel radius grows with the square root of the mass: 10000 gives 0.48, and the clamp
		// holds it between 0.18 and 0.62. A negative mass counts as zero, which keeps the root
		// defined.
		Pasada P{Modelo, Tipo, F, Colores, H, ZW, std::clamp(std::sqrt(std::max(Tipo.MasaMaxima, 0.0)) * 0.0048, 0.18, 0.62)};

		Modelo.LongitudCm = float(L * 100);
		Modelo.EnvergaduraCm = float(B * 100);
		Modelo.AlturaDeTrenCm = float(Tipo.AlturaDeTren * 100);

		// These two gather everything that does not move and become the first two pieces at the
		// end of the pass.
		MallaGeo Cuerpo, Fijas;
		Cuerpo.Fuselaje(F, XN, Colores);
		Modelo.NumVentanillas = Cuerpo.VentanillasLaterales(F, XN);
		// The shape is stored as built; modelo_de_avion reads its length back when the type gives
		// none.
		Modelo.Forma = F;
		Modelo.XDelMorro = XN;

		// Wings, left then right.
		const double TanFlecha = std::tan(F.FlechaAla * Grado), TanDiedro = std::tan(F.DiedroAla * Grado);
		for (const double S : {-1.0, 1.0})
		{
			AlaGeo Ala;
			Ala.XRaiz = XW;
			Ala.ZRaiz = ZW;
			Ala.Lado = S;
			Ala.Largo = B / 2;
			Ala.CuerdaRaiz = CR;
			Ala.CuerdaPunta = CT;
			Ala.Flecha = F.FlechaAla;
			Ala.Diedro = F.DiedroAla;
			Ala.Espesor = F.EspesorAla;
			Ala.Curvatura = 0.02;
			// The fixed wing stops here along its whole span; behind it come the flap, the aileron
			// and the filler strips below.
			Ala.CuerdaHasta = 0.75;
			Fijas.Ala(Ala, Colores.Base, {});
			// Trailing edge where no control surface hangs: between flap and aileron, and the tip.
			for (const auto& [Desde, Hasta] : {std::pair{F.FinFlaps, F.InicioAlerones}, std::pair{0.96, 1.0}})
			{
				// No strip is needed where the flap reaches the aileron.
				if (!(Desde < Hasta)) continue;
				AlaGeo Tira = Ala;
				Tira.TramoDesde = Desde;
				Tira.TramoHasta = Hasta;
				Tira.CuerdaDesde = 0.75;
				Tira.CuerdaHasta = 1;
				Fijas.Ala(Tira, Colores.Base, {});
			}
			// The flap starts at the fuselage side: half the width over half the span is W / B.
			P.anadir_superficie_de_mando(Ala, S < 0 ? TipoDePieza::FlapIzquierdo : TipoDePieza::FlapDerecho, B > 0 ? W / B : 0.0, F.FinFlaps);
			P.anadir_superficie_de_mando(Ala, S < 0 ? TipoDePieza::AleronIzquierdo : TipoDePieza::AleronDerecho, F.InicioAlerones, 0.96);
			// The strut's outer end meets the wing at 0.6 of the half span, 0.3 of the local chord
			// back: 0.3 * (CR + 0.6 * (CT - CR)) expands to the expression used.
			if (F.Montantes)
				Fijas.Viga({XW - 0.35 * CR, S * 0.48 * W, -0.3 * H},
				           {XW - (0.18 * (CT - CR) + 0.3 * CR), S * 0.6 * B / 2, 0.6 * B / 2 * TanDiedro + ZW}, 0.1, 0.035, Colores.Base);
			const Vector3d Punta{XW - B / 2 * TanFlecha - 0.1, S * B / 2, B / 2 * TanDiedro + ZW};
			P.Luz(S >= 0 ? TipoDeLuz::NavegacionDerecha : TipoDeLuz::NavegacionIzquierda, Punta);
			P.Luz(TipoDeLuz::Estroboscopica, {Punta.X - 0.2, Punta.Y, Punta.Z});
		}

		// Fin, on the fuselage a little ahead of the tail end.
		const double CRF = F.CuerdaRaizDeriva, CTF = F.CuerdaPuntaDeriva, HF = F.AlturaDeriva;
		const double TanFlechaDeriva = std::tan(F.FlechaDeriva * Grado);
		// TF is the same station as XF, written as a fraction of the length from the nose. The
		// height formula needs the fraction and the mesh needs the coordinate, so both must change
		// together.
		const double TF = 1 - 1.05 * CRF / L;
		const double XF = XT + 1.05 * CRF;
		// 0.425 H is 85% of the half height, so the fin root starts inside the fuselage skin
		// instead of resting on it.
		const double ZF = perfil_de_fuselaje(F, TF) * H * 0.425 + Sube(TF);
		AlaGeo Deriva;
		Deriva.XRaiz = XF;
		Deriva.ZRaiz = ZF;
		Deriva.Vertical = 1;
		Deriva.Largo = HF;
		Deriva.CuerdaRaiz = CRF;
		Deriva.CuerdaPunta = CTF;
		Deriva.Flecha = F.FlechaDeriva;
		Deriva.Espesor = 0.1;
		Deriva.CuerdaHasta = 0.68;
		Fijas.Ala(Deriva, Colores.Deriva, {});

		// Rudder, hinged along 0.68 of the fin chord; on a T-tail it stops below the stabiliser.
		{
			auto Bisagra = [&](double F_) {
				return Vector3d{XF - F_ * HF * TanFlechaDeriva - (CRF + (CTF - CRF) * F_) * 0.68, 0, ZF + F_ * HF};
			};
			const double Tope = F.Cola == 1 ? 0.85 : 1.0;
			// The pivot is the lower end of the hinge, not its middle as on the wings, and the
			// axis runs from there up to Tope.
			const Vector3d Pivote = Bisagra(0.05);
			AlaGeo Timon = Deriva;
			Timon.TramoDesde = 0.05;
			Timon.TramoHasta = Tope;
			Timon.CuerdaDesde = 0.68;
			Timon.CuerdaHasta = 1;
			MallaGeo Malla;
			Malla.Ala(Timon, Colores.Deriva, Cm(Pivote));
			P.Pieza(TipoDePieza::Direccion, 0, std::move(Malla), Pivote, Eje(Pivote, Bisagra(Tope)));
		}

		// Stabiliser and elevator.
		const double CRS = F.CuerdaRaizEstabilizador;
		double XS, ZS;
		if (F.Cola == 1 || F.Cola == 2)
		{
			// The stabiliser sits on the fin, near the top for 1 and a little below mid-height for
			// 2. XS follows the fin's sweep at that height and starts 0.15 of the local fin chord
			// behind its leading edge.
			const double K = F.Cola == 1 ? 0.97 : 0.45;
			ZS = ZF + K * HF;
			XS = XF - K * HF * TanFlechaDeriva - (CRF + (CTF - CRF) * K) * 0.15;
		}
		else
		{
			// On the fuselage, the root's trailing edge ends 0.15 of its chord ahead of the tail
			// end, and the height follows the rise of the tail cone.
			const double TS = 1 - 1.15 * CRS / L;
			XS = XT + 1.15 * CRS;
			ZS = 0.08 * H + Sube(TS);
		}
		// Both elevator halves go into one mesh with one centreline pivot, so they turn together
		// about y.
		const Vector3d PivoteProfundidad{XS - 0.7 * CRS, 0, ZS};
		MallaGeo Profundidad;
		for (const double S : {-1.0, 1.0})
		{
			AlaGeo E;
			E.XRaiz = XS;
			E.ZRaiz = ZS;
			E.Lado = S;
			E.Largo = F.EnvergaduraEstabilizador / 2;
			E.CuerdaRaiz = CRS;
			E.CuerdaPunta = F.CuerdaPuntaEstabilizador;
			E.Flecha = F.FlechaEstabilizador;
			E.Espesor = 0.1;
			E.CuerdaHasta = 0.7;
			Fijas.Ala(E, Colores.Base, {});
			// The same description is reused for the moving part, so the fixed part has to be
			// added before the chord range changes.
			E.CuerdaDesde = 0.7;
			E.CuerdaHasta = 1;
			Profundidad.Ala(E, Colores.Base, Cm(PivoteProfundidad));
		}
		P.Pieza(TipoDePieza::Profundidad, 0, std::move(Profundidad), PivoteProfundidad, {0, 1, 0});

		// Tail lamp and the two beacons.
		const double R = F.FraccionDeCola > 0 ? F.SubidaDeCola * H * 0.5 : 0.0;
		P.Luz(TipoDeLuz::Cola, {XT - 0.05, 0, R + 0.05});
		P.Luz(TipoDeLuz::Baliza, {XN - 0.45 * L, 0, 0.5 * H + 0.04});
		P.Luz(TipoDeLuz::Baliza, {XN - 0.45 * L, 0, -(0.5 * H + 0.04)});

		// Engines; engine i sits on the left when i is even.
		const double D = F.DiametroDeHelice, LG = F.LongitudGondola;
		// A nose propeller is added once whatever NumMotores says; the loop below adds nothing for
		// this layout.
		if (F.Motores == MontajeDeMotores::HeliceEnElMorro) P.anadir_helice(0, {XN + 0.02, 0, 0}, D, F.Palas, false);
		for (int32_t I = 0; I < F.NumMotores; ++I)
		{
			const double S = I % 2 == 0 ? -1.0 : 1.0;
			const double Y = S * F.PosicionGondola * B / 2;
			switch (F.Motores)
			{
			case MontajeDeMotores::Ninguno:
			case MontajeDeMotores::HeliceEnElMorro:
				break;
			case MontajeDeMotores::HelicesEnLasAlas:
			{
				// The nacelle hangs 0.25 under a high wing and sits 0.05 above the wing line
				// otherwise.
				const double ZA = std::abs(Y) * TanDiedro + ZW + (F.ColocacionDeAla == 0 ? -0.25 : 0.05);
				const double XA = XW + 0.35 * LG;
				const double RG = 0.13 * D;
				Fijas.Revolucion({XA, Y, ZA}, {{0, 0.6 * RG}, {0.12 * LG, RG}, {0.7 * LG, 0.95 * RG}, {LG, 0.35 * RG}}, Colores.Base, {}, 16);
				P.anadir_helice(I, {XA + 0.05, Y, ZA}, D, F.Palas, false);
				break;
			}
			case MontajeDeMotores::ReactoresBajoLasAlas:
			{
				// The nacelle has to clear the fan. With D = 2 its radius is 1.12 and its inlet
				// 1.008, while the fan's radius is 0.98.
				const double RG = 0.56 * D;
				// Follows the swept leading edge at this y, with 0.55 of the nacelle length ahead
				// of it.
				const double XA = XW - std::abs(Y) * TanFlecha + 0.55 * LG;
				const double ZA = std::abs(Y) * TanDiedro + ZW - 0.8 * RG;
				Fijas.Revolucion({XA, Y, ZA}, {{0, 0.9 * RG}, {0.08 * LG, RG}, {0.55 * LG, 0.97 * RG}, {0.92 * LG, 0.62 * RG}, {LG, 0.45 * RG}},
				                 Colores.Base, {}, 20);
				// The pylon joins the nacelle's upper side to the wing height at the same y.
				Fijas.Viga({XA - 0.35 * LG, Y, ZA + 0.9 * RG}, {XA - 0.75 * LG, Y, std::abs(Y) * TanDiedro + ZW}, 0.5 * LG, 0.25, Colores.Base);
				P.anadir_helice(I, {XA - 0.1 * LG, Y, ZA}, 0.98 * D, 22, true);
				break;
			}
			case MontajeDeMotores::ReactoresEnLaCola:
			{
				// A quarter of the way into the tail cone. The fuselage width at this station sets
				// how far out the nacelle stands.
				const double T = 1 - 0.75 * F.FraccionDeCola;
				const double YC = S * (0.5 * perfil_de_fuselaje(F, T) * W + 0.55 * D);
				const double ZA = 0.18 * H + Sube(T);
				const double XC = XN - T * L;
				const double XA = XC + 0.5 * LG;
				const double RG = 0.58 * D;
				Fijas.Revolucion({XA, YC, ZA}, {{0, 0.88 * RG}, {0.1 * LG, RG}, {0.6 * LG, 0.95 * RG}, {LG, 0.55 * RG}}, Colores.Base, {}, 18);
				Fijas.Viga({XC, 0.55 * YC, ZA}, {XC, 0.9 * YC, ZA}, 0.45 * LG, 0.18, Colores.Base);
				P.anadir_helice(I, {XA - 0.1 * LG, YC, ZA}, 0.98 * D, 18, true);
				break;
			}
			}
		}

		// Undercarriage.
		const int32_t RuedasPrincipales = Tipo.MasaMaxima > 50000 ? 2 : 1;
		const int32_t RuedasAuxiliares = Tipo.MasaMaxima > 10000 ? 2 : 1;
		// This layout has one centreline leg just ahead of the origin and no auxiliary leg.
		if (Tipo.Tren == DisposicionDeTren::RuedaUnica)
			P.anadir_pata_de_tren(TipoDePieza::PataPrincipal, 0, 0.05, 0, 1);
		else
		{
			const bool bCola = Tipo.Tren == DisposicionDeTren::RuedaDeCola;
			// With a tail wheel the main legs stand ahead of the origin and the auxiliary one
			// behind; with a nose wheel the signs swap.
			const double XP = bCola ? Tipo.DistanciaTrenPrincipal : -Tipo.DistanciaTrenPrincipal;
			P.anadir_pata_de_tren(TipoDePieza::PataPrincipal, 0, XP, -Tipo.ViaDeTren / 2, RuedasPrincipales);
			P.anadir_pata_de_tren(TipoDePieza::PataPrincipal, 1, XP, Tipo.ViaDeTren / 2, RuedasPrincipales);
			// A nose wheel stands no further forward than the nose: its wheel inside the fuselage's length.
			const double XA = bCola ? -Tipo.DistanciaRuedaAuxiliar : std::min(Tipo.DistanciaRuedaAuxiliar, XN - P.RW);
			P.anadir_pata_de_tren(TipoDePieza::PataAuxiliar, 0, XA, 0, RuedasAuxiliares);
		}

		P.Luz(TipoDeLuz::Aterrizaje, {XN - 0.12 * L, 0, -0.45 * H});

		// Tangents come after all the geometry has been added. The body and fixed meshes are done
		// separately because they are not in Piezas yet.
		Cuerpo.CalcularTangentes();
		Fijas.CalcularTangentes();
		for (PiezaDeAvion& Pieza : Modelo.Piezas) Pieza.Malla.CalcularTangentes();
		PiezaDeAvion PiezaCuerpo, PiezaFijas;
		PiezaCuerpo.Tipo = TipoDePieza::Cuerpo;
		PiezaCuerpo.Malla = std::move(Cuerpo);
		PiezaFijas.Tipo = TipoDePieza::SuperficiesFijas;
		PiezaFijas.Malla = std::move(Fijas);
		// Inserting the fixed surfaces first and the body second leaves the body at index 0, the
		// fixed surfaces at 1 and the moving pieces after them.
		Modelo.Piezas.insert(Modelo.Piezas.begin(), std::move(PiezaFijas));
		Modelo.Piezas.insert(Modelo.Piezas.begin(), std::move(PiezaCuerpo));
	}

	double extension_de_avion(const ModeloDeAvion& Modelo)
	{
		float Min = std::numeric_limits<float>::max(), Max = std::numeric_limits<float>::lowest();
		for (const PiezaDeAvion& P : Modelo.Piezas)
			for (const geo::Vector3f& V : P.Malla.Posiciones)
			{
				// Vertices are relative to their piece, so its position is added back. Spinners
				// and other moving pieces count, so the extent can exceed the fuselage length.
				Min = std::min(Min, V.X + P.Posicion.X);
				Max = std::max(Max, V.X + P.Posicion.X);
			}
		// Without vertices Max stays below Min and the result is 0; otherwise centimetres become
		// metres.
		return Max >= Min ? double(Max - Min) * 0.01 : 0.0;
	}

	// Forma is also an output: its fuselage length ends as the one the final model was built with.
	void modelo_de_avion(ModeloDeAvion& Modelo, const TipoDeAvion& Tipo, FormaDeAvion& Forma, const ColoresDeAvion& Colores)
	{
		const double Longitud = Tipo.Longitud;
		if (Longitud > 0) Forma.LongitudFuselaje = Longitud;
		for (int32_t Pasada = 0; Pasada < 3; ++Pasada)
		{
			ModeloDeAvion Nuevo;
			piezas_de_avion(Nuevo, Tipo, Forma, Colores);
			Modelo = std::move(Nuevo);
			// A type without a length gets one pass with the length already in Forma.
			if (!(Longitud > 0)) break;
			const double Extension = extension_de_avion(Modelo);
			if (std::abs(Extension - Longitud) < 0.01) break;
			// After the last pass no model would be built from a further correction: the shape
			// stays the one this model was built with, so cockpits fitted to it match.
			if (Pasada == 2) break;
			// Takes the excess off the fuselage: for a target of 10 and an extent of 10.4, it
			// becomes 0.4 shorter for the next pass.
			Forma.LongitudFuselaje += Longitud - Extension;
		}
		// Reports the type's own length when there is one, even if the fit stopped slightly off
		// it.
		Modelo.LongitudCm = float(Longitud > 0 ? Longitud * 100 : Modelo.Forma.LongitudFuselaje * 100);
	}
}
