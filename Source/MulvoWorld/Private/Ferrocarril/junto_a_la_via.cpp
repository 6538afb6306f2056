/*
 * Places the trackside equipment near the player: kilometre markers, speed boards, balises and
 * signal plates. Pure helpers first list what stands at which chainage, in metres; the two drawing
 * functions then project the player onto the axis, skip what is out of reach or on the shared
 * stretch, and add geometry and plates. Axis positions are in millimetres of the map, while meshes
 * and plates are in centimetres relative to the line's origin. Both drawing functions append to
 * the caller's mesh and plate list, so nothing already there may be cleared or reordered
 * meanwhile.
 */
#include "Ferrocarril/junto_a_la_via.h"

#include "Ferrocarril/marco_de_via.h"
#include "Ferrocarril/mobiliario_de_estacion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	using geo::ColorLineal;
	using geo::Vector2f;
	using geo::Vector3f;

	namespace
	{
		const ColorLineal& color_de_poste()
		{
			static const ColorLineal C = geo::color_lineal(150, 152, 150);
			return C;
		}

		// The running track of a direction: 0 on one track, half the spacing to its side on two.
		double via_del_sentido(const DisposicionDeVia& D, uint8_t Sentido)
		{
			if (D.Vias < 2) return 0.0;
			const double R = Sentido == 1 ? D.Entrevia * 0.5 : -D.Entrevia * 0.5;
			// A positive offset lies to the left of the axis as S grows. With a spacing of 4000,
			// direction 1 gets +2000 when trains keep left and -2000 when they keep right;
			// direction 0 gets the opposite.
			return D.ViaALaIzquierda == 0 ? -R : R;
		}

		// The player's chainage on the axis; false when he stands more than 3 km from it.
		bool cerca_del_eje(const EjeFerroviario& Eje, double Px, double Py, double& S)
		{
			if (!Eje.Usable()) return false;
			double Distancia = 0.0;
			S = Eje.Proyectar(Px, Py, &Distancia);
			return Distancia <= 3000000.0;
		}

		Vector3f en_cm(double X, double Y, double Z, const LineaAEquipar& L)
		{
			// The origin is subtracted in double before narrowing, since map coordinates in
			// millimetres are too large for float to keep their detail.
			return {float((X - L.Ox) * 0.1), float((Y - L.Oy) * 0.1), float((Z - L.Oz) * 0.1)};
		}

		// A face on a post, read from both sides: one plate on each face of the post, Medio cm out from its
		// centre line, so the post never hides the figures.
		void placas_del_poste(std::vector<PlacaDeVia>& Placas, PlacaDeVia P, float Medio)
		{
			const Vector2f F = P.Frente;
			const Vector3f Centro = P.Posicion;
			// Each copy becomes single-faced, because the pair replaces one plate read from both
			// sides.
			P.DosCaras = false;
			P.Posicion = Centro + Vector3f{F.X, F.Y, 0.f} * Medio;
			Placas.push_back(P);
			P.Frente = {-F.X, -F.Y};
			P.Posicion = Centro - Vector3f{F.X, F.Y, 0.f} * Medio;
			Placas.push_back(std::move(P));
		}
	}

	std::vector<HitoKilometrico> hitos_de_linea(double L, const InfraestructuraDeLinea& R, uint8_t Clase, const std::vector<double>& Paradas)
	{
		std::vector<HitoKilometrico> Hitos;
		if (!(L >= 0.0)) return Hitos;
		// Class 2 is marked every kilometre, the others every hundred metres.
		const double Paso = Clase == 2 ? 1000.0 : 100.0;
		// Kilometre points are counted in whole steps so that long lines do not drift.
		for (int64_t K = int64_t(std::ceil(R.Desfase / Paso - 1e-9));; ++K)
		{
			// With Desfase -2350 and a step of 100, K starts at -23, so G is -2300 and the first
			// marker stands at S = 50. The small tolerances keep a marker that falls exactly on
			// either end.
			const double G = double(K) * Paso;
			if (G > R.Desfase + L + 1e-6) break;
			HitoKilometrico H;
			// On an inverted line the count runs from the far end: with L = 5000 and no offset,
			// kilometre 1 stands at S = 4000.
			H.S = R.Invertido ? L - (G - R.Desfase) : G - R.Desfase;
			H.PK = G;
			H.Clase = Clase;
			H.KmEntero = uint8_t(std::fmod(G, 1000.0) < 1.0);
			const double* Cerca = nullptr;
			for (const double& T : Paradas)
				if (!Cerca || std::abs(T - H.S) < std::abs(*Cerca - H.S)) Cerca = &T;
			// The flag is 1 when the nearest stop lies toward rising kilometres, and also when
			// there are no stops. Inversion flips the comparison because S then falls as PK rises;
			// between equally near stops the first listed wins.
			H.HaciaParada = Cerca ? uint8_t((H.S <= *Cerca) != R.Invertido) : 1;
			Hitos.push_back(H);
		}
		return Hitos;
	}

	std::vector<ElementoDeSenal> elementos_de_senales(const std::vector<SenalDeLinea>& Senales, uint8_t Proteccion, bool Estrecha, double L)
	{
		std::vector<ElementoDeSenal> E;
		for (size_t I = 0; I < Senales.size(); ++I)
		{
			const SenalDeLinea& Q = Senales[I];
			const double Sigma = Q.sentido == 1 ? 1.0 : -1.0;
			const auto Poner = [&](uint8_t Tipo, double Antes, int32_t Variante)
			{
				// Antes is measured back against the travel direction: 300 m before a signal at
				// 5000 is 4700 for direction 1 and 5300 for direction 0.
				const double S = Q.posicion - Sigma * Antes;
				// Elements within a metre of either end of the line, or beyond it, are dropped.
				// The stored index refers to this same Senales list, which a user of the result
				// must still have unchanged.
				if (S > 1.0 && S < L - 1.0) E.push_back({Tipo, S, Q.sentido, Variante, int64_t(I)});
			};
			// A block signal under protection 2 or 4 gets a board instead of these balises. The
			// pair for 3 and 4 is decided separately below, so protection 4 can give a block
			// signal both.
			if ((Proteccion == 2 || Proteccion == 4) && Q.tipo == SenalDeBloqueo) Poner(CartelDeBloqueo, 0.0, 0);
			else if (Proteccion != 0)
			{
				if (Q.tipo != SenalDeSalida) Poner(BalizaPrevia, 300.0, 0);
				Poner(BalizaDePie, 5.0, 0);
			}
			if (Proteccion == 3 || Proteccion == 4) Poner(ParDeBalizas, 10.0, 0);
			if (Q.tipo == SenalAvanzada)
			{
				// The variant counts down toward the signal: 3 at 300 m, then 2 and 1 at 200 and
				// 100 m on narrow lines only.
				Poner(CartelDeAviso, 300.0, 3);
				if (Estrecha)
				{
					Poner(CartelDeAviso, 200.0, 2);
					Poner(CartelDeAviso, 100.0, 1);
				}
			}
		}
		return E;
	}

	std::string rotulo_de_senal(const SenalDeLinea& Senal, double PK, bool Impar, int32_t Via)
	{
		const std::string N = Impar ? "1" : "2";
		switch (Senal.tipo)
		{
		case SenalAvanzada: return "E'" + N;
		case SenalDeEntrada: return "E" + N;
		case SenalDeSalida: return "S" + N + "/" + std::to_string(std::max(Via, 1));
		default:
		{
			// The label is the position in hundreds of metres, moved up by one if its parity does
			// not fit the direction. PK 12340 gives "123" for odd and "124" for even; a negative
			// PK counts as zero.
			int64_t K = std::llround(std::max(PK, 0.0) * 0.01);
			if ((K % 2 == 1) != Impar) ++K;
			return tres_cifras(int32_t(K));
		}
		}
	}

	Vector3f poste_de_cartel(geo::MallaGeo& Malla, float X, float Y, float Z, const Vector2f& Lado, const Vector2f& Frente, uint8_t TipoDeCara)
	{
		const float Px = X + 260.f * Lado.X, Py = Y + 260.f * Lado.Y;
		const float Centro = Z + (TipoDeCara == 7 ? 180.f : 260.f);
		const float Alto = float(tamano_de_cara(TipoDeCara).second) * 100.f;
		// The post starts 20 cm below the given height and ends level with the top of the plate,
		// so its length depends on the face.
		Malla.Cilindro({Px, Py, Z - 20.f}, {Px, Py, Centro + Alto * 0.5f}, 4.f, 4.f, color_de_poste(), 6);
		// The plate centre sits 5 cm forward, which clears the post's 4 cm radius.
		return {Px + 5.f * Frente.X, Py + 5.f * Frente.Y, Centro};
	}

	HitosYCarteles hitos_y_carteles(const LineaAEquipar& Linea, uint8_t Clase, const std::vector<double>& Paradas, double Px, double Py,
		geo::MallaGeo& Malla, std::vector<PlacaDeVia>& Placas)
	{
		HitosYCarteles N;
		double S = 0.0;
		if (!cerca_del_eje(Linea.Eje, Px, Py, S)) return N;
		const EjeFerroviario& Eje = Linea.Eje;
		const DisposicionDeVia& D = Linea.Disposicion;
		const InfraestructuraDeLinea& I = Linea.Infraestructura;
		static const ColorLineal Piedra = geo::color_lineal(226, 222, 210);

		const double Alcance = Clase == 1 ? 1500.0 : 2500.0;
		// Distance from the axis in millimetres: the outer track of a double line is added first,
		// so a spacing of 4000 on class 0 gives 4600.
		const double Fuera = (D.Vias >= 2 ? D.Entrevia * 0.5 : 0.0) + (Clase == 2 ? 3500.0 : 2600.0);
		for (const HitoKilometrico& H : hitos_de_linea(Eje.Longitud(), I, Clase, Paradas))
		{
			if (std::abs(H.S - S) > Alcance || H.S < D.TramoCompartido) continue;
			const PuntoDeEje P = Eje.PuntoEn(H.S);
			const Vector3f B = en_cm(P.X - Fuera * P.DirY, P.Y + Fuera * P.DirX, P.Z, Linea);
			const Vector2f F{float(P.DirX), float(P.DirY)};
			// The nudge before the floor keeps a whole kilometre from dropping to the one before
			// through rounding. PK 12300 reads "12" with hectometre "3".
			const std::string Km = std::to_string(int64_t(std::floor(H.PK / 1000.0 + 1e-6)));
			const std::string Hm = std::to_string(std::llround(std::fmod(H.PK, 1000.0) * 0.01) % 10);
			++N.Hitos;
			if (Clase == 0 && !H.KmEntero)
			{
				Malla.Caja(B + Vector3f{-6, -6, 0}, B + Vector3f{6, 6, 40}, Piedra);
				continue;
			}
			if (Clase == 0)
			{
				Malla.Caja(B + Vector3f{-12, -12, 0}, B + Vector3f{12, 12, 80}, Piedra);
				// The stone is square to the map: its face lies 12 (|fx| + |fy|) cm out along the facing.
				placas_del_poste(Placas, {2, {Km, "", "", ""}, 1, B + Vector3f{0, 0, 52}, F, true}, 12.f * (std::abs(F.X) + std::abs(F.Y)));
			}
			else if (Clase == 1)
			{
				Malla.Cilindro(B, B + Vector3f{0, 0, 245}, 3.f, 3.f, color_de_poste(), 6);
				placas_del_poste(Placas, {0, {Km, Hm, "", ""}, H.HaciaParada, B + Vector3f{0, 0, 226}, F, true}, 3.f);
			}
			else
			{
				Malla.Cilindro(B, B + Vector3f{0, 0, 300}, 4.f, 4.f, color_de_poste(), 6);
				placas_del_poste(Placas, {1, {Km, Hm, "00", "1/" + std::to_string(I.Numero)}, 1, B + Vector3f{0, 0, 280}, F, true}, 4.f);
			}
		}

		for (const CartelDeVelocidad& C : I.Carteles)
		{
			if (std::abs(C.S - S) > 2500.0 || C.S < D.TramoCompartido) continue;
			const PuntoDeEje P = Eje.PuntoEn(C.S);
			const double Dx = C.Sentido == 1 ? P.DirX : -P.DirX, Dy = C.Sentido == 1 ? P.DirY : -P.DirY;
			const double R = via_del_sentido(D, C.Sentido);
			const double Tx = P.X - R * P.DirY, Ty = P.Y + R * P.DirX;
			// Outside its own track: left of the travel direction only where that track is the left one.
			const double Lado = (D.Vias >= 2 && D.ViaALaIzquierda == 1) ? 1.0 : -1.0;
			const Vector3f B = en_cm(Tx - Lado * 2800.0 * Dy, Ty + Lado * 2800.0 * Dx, P.Z, Linea);
			// A warning board takes face 3, the 160 announcement face 5 and the board at the limit
			// itself face 4, which hangs higher on a taller post.
			const uint8_t Tipo = C.Clase == 1 ? 3 : (C.Clase == 0 ? 5 : 4);
			const float Placa = Tipo == 4 ? 330.f : 311.f, Tope = Tipo == 4 ? 394.f : 356.f;
			geo::TuboGeo Poste;
			Poste.Eje = {B, B + Vector3f{0, 0, Tope * 0.5f}, B + Vector3f{0, 0, Tope}};
			Poste.Radios = {4.5f, 4.5f, 4.5f};
			Poste.Lados = 6;
			// The mesh is shared, so the vertex count is noted first and only this post's vertices
			// are tinted afterwards.
			const uint32_t V0 = Malla.NumVertices();
			Malla.Tubo(Poste);
			for (uint32_t V = V0; V < Malla.NumVertices(); ++V)
			{
				ColorLineal& K = Malla.Colores[V];
				K = {K.R * color_de_poste().R, K.G * color_de_poste().G, K.B * color_de_poste().B, 1.f};
			}
			// The board hangs 5 cm in front of its pole, facing the trains it serves.
			const Vector2f Frente{float(-Dx), float(-Dy)};
			Placas.push_back({Tipo, {std::to_string(C.Velocidad), "", "", ""}, 1, B + Vector3f{Frente.X * 5.f, Frente.Y * 5.f, Placa}, Frente, false});
			++N.Carteles;
		}
		return N;
	}

	int32_t senalizacion_de_linea(const LineaAEquipar& Linea, const std::vector<SenalDeLinea>& Senales, uint8_t Proteccion, bool Estrecha,
		double Px, double Py, geo::MallaGeo& Malla, std::vector<PlacaDeVia>& Placas)
	{
		double S = 0.0;
		if (!cerca_del_eje(Linea.Eje, Px, Py, S)) return 0;
		const EjeFerroviario& Eje = Linea.Eje;
		const DisposicionDeVia& D = Linea.Disposicion;
		const InfraestructuraDeLinea& I = Linea.Infraestructura;
		const double L = Eje.Longitud();
		static const ColorLineal Balizas = geo::color_lineal(240, 190, 20), Asfa = geo::color_lineal(236, 178, 22);
		int32_t N = 0;
		for (const ElementoDeSenal& E : elementos_de_senales(Senales, Proteccion, Estrecha, L))
		{
			if (E.S < D.TramoCompartido || std::abs(E.S - S) > 2000.0) continue;
			PuntoDeEje P = Eje.PuntoEn(E.S);
			const double Sigma = E.Sentido == 1 ? 1.0 : -1.0;
			const Vector2f T{float(P.DirX), float(P.DirY)}, Dir{float(Sigma * P.DirX), float(Sigma * P.DirY)};
			const double R = via_del_sentido(D, E.Sentido);
			// The point moves onto the direction's own track before the frame is built, so balises
			// and posts both start from that track.
			P.X -= R * P.DirY;
			P.Y += R * P.DirX;
			const Vector2f Frente{-Dir.X, -Dir.Y};
			const float Q = (D.Vias >= 2 && D.ViaALaIzquierda == 1) ? -1.f : 1.f;
			// Lado points to the right of travel, or to the left when a double line keeps left,
			// which is away from the other track.
			const Vector2f Lado{Q * Dir.Y, -Q * Dir.X};
			const MarcoDeVia M = marco_de_via(P, Linea.Ox, Linea.Oy, Linea.Oz, false, 1668);
			++N;
			switch (E.Tipo)
			{
			case BalizaPrevia:
			case BalizaDePie:
			{
				// The frame is built from P, whose direction does not turn with the travel
				// direction. The cross product finds the side of the axis on which Lado falls and
				// so picks the sign of the offset.
				const float Ex = T.X * Lado.Y - T.Y * Lado.X > 0.f ? 30.f : -30.f;
				caja_en_marco(Malla, M, {Ex - 13.f, 51.9f, -25.f}, {Ex + 13.f, 63.9f, 25.f}, Asfa, true);
				break;
			}
			case ParDeBalizas:
				for (const float Z0 : {-150.f, 150.f}) caja_en_marco(Malla, M, {-26.f, 55.9f, Z0 - 18.f}, {26.f, 61.9f, Z0 + 18.f}, Balizas, true);
				break;
			case CartelDeAviso:
			{
				const Vector3f C = poste_de_cartel(Malla, M.Centro.X, M.Centro.Y, M.Centro.Z, Lado, Frente, 7);
				Placas.push_back({7, {std::to_string(E.Variante), "", "", ""}, 0, C, Frente, false});
				break;
			}
			default:
			{
				const Vector3f C = poste_de_cartel(Malla, M.Centro.X, M.Centro.Y, M.Centro.Z, Lado, Frente, 8);
				const SenalDeLinea& Senal = Senales[size_t(E.Senal)];
				// The label is odd for trains running toward rising kilometres: direction 1 on a
				// normal line, direction 0 on an inverted one.
				const std::string Nombre = rotulo_de_senal(Senal, I.PuntoKilometrico(Senal.posicion, L), I.Invertido != (E.Sentido == 1), 1);
				Placas.push_back({8, {Nombre, "", "", ""}, 0, C, Frente, false});
				break;
			}
			}
		}
		return N;
	}
}
