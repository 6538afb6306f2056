/*
 * Builds trackside signs from their data to their geometry: what they say, the picture of their
 * face, their place beside the axis, and the plates and posts that show them. rotulos_de_estacion
 * lists a platform's signs, and rotulos_de_via asks the atlas for a slot for each, places it and
 * adds it to the meshes. Departure boards can also be drawn for a given minute from placements
 * worked out beforehand. The atlas is the shared state: Indice hands out slots, and Pintar turns
 * the slots held at that moment into pixels, so signs added later need another call.
 */
#include "Ferrocarril/rotulos_de_via.h"
#include "ranura_de_atlas.h"
#include "Geo/tubo_tenido.h"

#include "Ferrocarril/elementos_del_anden.h"
#include "Ferrocarril/linea_de_transporte.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace mulvo::escena::ferrovia
{
	namespace
	{
		constexpr ColorDePintura AzulDeRotulo{0, 51, 160}, Gris{64, 64, 64}, Verde{0, 99, 56}, Crema{240, 238, 228}, Marino{20, 40, 90},
			Blanco{245, 245, 242}, Negro{14, 14, 16}, Rojo{200, 30, 30}, Naranja{255, 160, 20}, AzulNoche{12, 22, 40}, Amarillo{250, 210, 60},
			AmarilloDeAviso{255, 215, 0}, MarronOscuro{40, 24, 8};
	}

	std::string RotuloDeVia::Clave() const
	{
		// The key covers type, style and texts, which are what Pintar reads, and leaves out
		// position and height: two signs with the same face at different places give the same key.
		std::string K = std::to_string(int32_t(Tipo)) + "|" + std::to_string(int32_t(Estilo));
		for (const std::string& T : Textos) K += "|" + T;
		return K;
	}

	void RotuloDeVia::Pintar(uint8_t* Primero, int32_t W, int32_t H, int32_t Fila) const
	{
		if (!Primero || W <= 0 || H <= 0) return;
		const CeldaDePintura C{Primero, W, H, Fila};
		const double w = W, h = H;
		switch (Tipo)
		{
		case 0:
			if (Estilo == 0)
			{
				pintar_fondo(C, Marino);
				rellenar_rectangulo(C, 6, 6, W - 6, H - 6, Crema);
				// With no second text the name sits at mid-height; with one it moves up to 0.42 of
				// the height to clear the small line at 0.82.
				texto_en_rotulo(C, Textos[0], Marino, w / 2, (Textos[1].empty() ? 0.5 : 0.42) * h, 0.45 * h, 0.9 * w, true, 1.4, 0.95);
				texto_en_rotulo(C, Textos[1], Marino, w / 2, 0.82 * h, 0.14 * h, 0.6 * w, true, 1.1, 0.95);
			}
			else if (Estilo == 1)
			{
				pintar_fondo(C, AzulDeRotulo);
				texto_en_rotulo(C, Textos[0], Blanco, w / 2, h / 2, 0.5 * h, 0.9 * w, true, 1.3, 0.85);
			}
			else if (Estilo == 2)
			{
				pintar_fondo(C, Gris);
				rellenar_rectangulo(C, 0, 0, int32_t(0.025 * w), H, Verde);
				texto_en_rotulo(C, Textos[0], Blanco, 0.52 * w, (Textos[1].empty() ? 0.5 : 0.42) * h, 0.42 * h, 0.86 * w, false, 1.1, 0.9);
				texto_en_rotulo(C, Textos[1], Blanco, 0.52 * w, 0.82 * h, 0.13 * h, 0.7 * w, false, 1.0, 0.9);
			}
			break;
		case 1:
		{
			pintar_fondo(C, Estilo == 1 ? AzulDeRotulo : (Estilo == 2 ? Gris : Crema));
			const ColorDePintura Letra = Estilo == 0 ? Marino : Blanco;
			texto_en_rotulo(C, Estilo == 2 ? "via" : "VIA", Letra, w / 2, 0.2 * h, 0.14 * h, 0.8 * w, Estilo != 2, 1.25, 0.9);
			texto_en_rotulo(C, Textos[0], Letra, w / 2, 0.6 * h, 0.5 * h, 0.8 * w, true, 1.5, 0.9);
			break;
		}
		case 2:
			pintar_fondo(C, Rojo);
			rellenar_rectangulo(C, 5, 5, W - 5, H - 5, Blanco);
			texto_en_rotulo(C, "PROHIBIDO", Rojo, w / 2, 0.33 * h, 0.26 * h, 0.85 * w, true, 1.4, 0.9);
			texto_en_rotulo(C, "CRUZAR LAS VIAS", Negro, w / 2, 0.7 * h, 0.2 * h, 0.9 * w, true, 1.3, 0.85);
			break;
		case 3:
			pintar_fondo(C, Blanco);
			rellenar_rectangulo(C, 0, H - H / 6, W, H, AmarilloDeAviso);
			texto_en_rotulo(C, "ESPERE DETRAS", Negro, w / 2, 0.3 * h, 0.22 * h, 0.9 * w, true, 1.3, 0.85);
			texto_en_rotulo(C, "DE LA LINEA", Negro, w / 2, 0.6 * h, 0.22 * h, 0.9 * w, true, 1.3, 0.85);
			break;
		case 4:
		{
			const bool Moderno = Estilo == 2;
			pintar_fondo(C, Moderno ? AzulNoche : Negro);
			rellenar_rectangulo(C, 0, 0, W, int32_t(0.22 * h), Moderno ? Gris : MarronOscuro);
			const std::string Titulo = !Textos[3].empty() ? Textos[3] : (Moderno ? "Salidas" : "SALIDAS");
			texto_en_rotulo(C, Titulo, Moderno ? Amarillo : Naranja, 0.2 * w, 0.11 * h, 0.12 * h, 0.35 * w, !Moderno, 1.25, 0.9);
			for (int32_t i = 0; i < 3; ++i)
				texto_en_rotulo(C, Textos[size_t(i)], Moderno ? Blanco : Naranja, w / 2, (0.36 + 0.22 * i) * h, 0.12 * h, 0.92 * w, !Moderno, 1.1, 0.85);
			break;
		}
		default: break;
		}
	}

	// Width in pixels of a sign 128 pixels high, keeping its proportions up to the 512 of a cell.
	// A sign of 2.0 by 1.0 gives 256; one of 5.0 by 1.0 would give 640 and is squeezed into 512.
	int32_t ancho_de_rotulo_en_atlas(uint8_t Tipo)
	{
		const auto [w, h] = tamano_de_rotulo(Tipo);
		return int32_t(std::min<long>(std::lround(w * 128.0 / h), 512));
	}

	int32_t AtlasDeRotulosDeVia::Indice(const RotuloDeVia& R)
	{
		// The slot limit is whole cells across times whole cells down: a side of 2048 allows 4 *
		// 16 = 64. A negative result means no slot, and the drawing loops then skip the sign.
		const int32_t I = ranura_de_atlas(Rotulos, Indices, R, int64_t(Lado / 512) * int64_t(Lado / 128));
		// Tipos runs parallel to the slots, with 5 as filler. The slot's entry is rewritten on
		// each successful call, so it follows the sign now held there.
		if (I >= 0 && size_t(I) >= Tipos.size()) Tipos.resize(size_t(I) + 1, 5);
		if (I >= 0) Tipos[size_t(I)] = Rotulos[size_t(I)].Tipo;
		return I;
	}

	RecuadroDeTextura AtlasDeRotulosDeVia::Rectangulo(int32_t I) const { return Recuadro(size_t(std::max(I, 0))); }

	std::vector<uint8_t> AtlasDeRotulosDeVia::Pintar() const
	{
		const size_t L = size_t(std::max(Lado, 0));
		std::vector<uint8_t> B(L * L * 4, 0);
		const size_t n = L / 512;
		if (n == 0) return B;
		for (size_t k = 0; k < Rotulos.size() && k < n * (L / 128); ++k)
		{
			const size_t Columna = k % n, Fila = k / n;
			// Slots run left to right, then down. With a side of 2048 there are 4 columns, so slot
			// 5 is column 1, row 1, and starts at pixel 128 * 2048 + 512 = 262656, byte 1050624.
			// The stride handed over is the atlas side, not the sign's width.
			Rotulos[k].Pintar(&B[(Fila * 128 * L + Columna * 512) * 4], ancho_de_rotulo_en_atlas(Rotulos[k].Tipo), 128, Lado);
		}
		return B;
	}

	std::vector<RotuloDeVia> rotulos_de_estacion(const DatosDeAnden& D, double X, int32_t Lado, const std::string& Estacion, const std::string& Via,
		const std::string& Linea, int32_t Altitud, int32_t Ano, const std::string& Extra)
	{
		AndenDeEstacion A;
		A.tablero_de_tres_textos = D.Tipo != 0;
		A.borde = D.DistanciaAlBorde, A.ancho = D.Anchura, A.largo_de_carteles = D.Longitud, A.largo_entre_finales = D.Marquesina;
		std::vector<RotuloDeVia> R;
		for (ElementoDeAnden& E : elementos_del_anden(A, X, Lado < 0 ? -1.0 : 1.0, Estacion, Via, Linea, Altitud, Ano, {Extra, "", ""}))
		{
			RotuloDeVia S;
			S.Tipo = E.tipo, S.Estilo = E.epoca, S.Textos = std::move(E.textos);
			S.S = E.posicion, S.Altura = E.altura, S.Lateral = E.lateral;
			S.Transversal = E.espaciado, S.Colgado = E.de_extremo;
			R.push_back(std::move(S));
		}
		return R;
	}

	// Works in centimetres from the origin (Ox, Oy, Oz), while the axis and the lateral offset
	// come in millimetres and the sign's size in metres. The origin is subtracted in double before
	// narrowing to float, which would lose detail on large coordinates.
	ColocacionDeRotulo colocar_rotulo_de_via(const RotuloDeVia& R, const EjeFerroviario& Eje, double AlturaDelAnden, double Ox, double Oy, double Oz)
	{
		const PuntoDeEje P = Eje.PuntoEn(R.S);
		const auto [w, h] = tamano_de_rotulo(R.Tipo);
		ColocacionDeRotulo C;
		C.Ancho = float(100.0 * w), C.Alto = float(100.0 * h);
		const double a = R.Lateral * 0.1, Suelo = (P.Z - Oz) * 0.1;
		// tau is the platform level above the axis and phi the sign's lower edge. A platform
		// height of 760 gives tau = 76 + 65.9 = 141.9, and a sign 200 above it starts at 341.9.
		const double tau = AlturaDelAnden * 0.1 + 65.9, phi = tau + R.Altura;
		C.Centro = {float((P.X - Ox) * 0.1 - P.DirY * a), float((P.Y - Oy) * 0.1 + P.DirX * a), float(Suelo + phi + C.Alto / 2.0)};
		if (R.Transversal)
		{
			// (-DirY, DirX) points left of the axis. A sign at a positive offset reverses it, so
			// signs on either side look towards the track and one face is enough.
			const float f = R.Lateral <= 0.0 ? 1.f : -1.f;
			C.Normal = {float(-P.DirY) * f, float(P.DirX) * f};
			C.DosCaras = 0;
		}
		else
		{
			C.Normal = {float(P.DirX), float(P.DirY)};
			C.DosCaras = 1;
		}
		// A hanging sign has its posts from its top edge up to 420 above the platform; a standing
		// one from the platform up to its bottom edge.
		if (R.Colgado) C.PieDesde = float(Suelo + phi + C.Alto), C.PieHasta = float(Suelo + tau + 420.0);
		else C.PieDesde = float(Suelo + tau), C.PieHasta = float(Suelo + phi);
		return C;
	}

	int32_t rotulos_de_via(geo::MallaGeo& Rotulos, geo::MallaGeo& Cerca, AtlasDeRotulosDeVia& Atlas, const EjeFerroviario& Eje,
		const std::vector<RotuloDeVia>& Lista, double AlturaDelAnden, bool ConTeleindicadores, double Ox, double Oy, double Oz)
	{
		const geo::ColorLineal Poste = geo::color_lineal(52, 56, 60);
		int32_t Dibujados = 0;
		for (const RotuloDeVia& R : Lista)
		{
			// Skipped before Indice is called, so an omitted board takes no slot.
			if (R.Tipo == 4 && !ConTeleindicadores) continue;
			const int32_t Ranura = Atlas.Indice(R);
			if (Ranura < 0) continue;
			const ColocacionDeRotulo C = colocar_rotulo_de_via(R, Eje, AlturaDelAnden, Ox, Oy, Oz);
			const RecuadroDeTextura Q = Atlas.Recuadro(size_t(Ranura));
			Rotulos.Placa(float(Q[0]), float(Q[1]), float(Q[2]), float(Q[3]), C.Centro, C.Normal, C.Ancho, C.Alto, C.DosCaras != 0);
			const geo::Vector3f Horizontal{C.Normal.Y, -C.Normal.X, 0.f}, Detras{-3.f * C.Normal.X, -3.f * C.Normal.Y, 0.f};
			for (const float k : {-0.4f, 0.4f})
			{
				const geo::Vector3f Pie = C.Centro + Horizontal * (k * C.Ancho) + Detras;
				geo::tubo_tenido(Cerca, {{Pie.X, Pie.Y, C.PieDesde}, {Pie.X, Pie.Y, C.PieHasta}}, {2.5f, 2.5f}, 6, Poste);
			}
			++Dibujados;
		}
		return Dibujados;
	}

	std::array<std::string, 3> filas_de_teleindicador(std::vector<SalidaDeTeleindicador> Filas, double Ahora, const std::string& ViaPorDefecto)
	{
		return lineas_del_teleindicador(std::vector<SalidaDelTablero>(std::make_move_iterator(Filas.begin()), std::make_move_iterator(Filas.end())), Ahora,
			ViaPorDefecto);
	}

	// I = 0 is the origin, 1 the destination, and from 2 on it reads Paradas at I - 2, or the
	// middle of the line when past the list. Trains that end at the station are left out. With T =
	// 60 and p = 0.25, an outward train of minute 480 leaves here at 495 and a return one at 525.
	std::vector<SalidaDeTeleindicador> salidas_de_estacion(const LineaDeTransporte& L, const HorarioDeLinea& H, int32_t T, int32_t I, bool Doble)
	{
		const double p = I == 0 ? 0.0 : (I == 1 ? 1.0 : (size_t(I - 2) < L.Paradas.size() ? L.Paradas[size_t(I - 2)] : 0.5));
		std::vector<SalidaDeTeleindicador> R;
		if (I != 1)
			for (const int32_t m : H.ida) R.push_back({m + int32_t(std::lround(p * T)), L.NombreDeDestino, "1"});
		if (I != 0)
			for (const int32_t m : H.vuelta) R.push_back({m + int32_t(std::lround((1.0 - p) * T)), L.NombreDeOrigen, Doble ? "2" : "1"});
		return R;
	}

	std::optional<RelojDeEstacion> reloj_de_estacion(const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double Ox, double Oy,
		double Oz)
	{
		if (D.Tipo == 0 || !Eje.Usable()) return std::nullopt;
		const PuntoDeEje P = Eje.PuntoEn(X - 8.0);
		const double d = (D.DistanciaAlBorde * 0.1 + 220.0) * (Lado < 0 ? -1.0 : 1.0);
		return RelojDeEstacion{{float((P.X - Ox) * 0.1 - P.DirY * d), float((P.Y - Oy) * 0.1 + P.DirX * d), float((P.Z - Oz) * 0.1 + D.Altura * 0.1 + 385.9)},
			{float(P.DirX), float(P.DirY)}};
	}

	int32_t teleindicadores_del_minuto(const std::vector<Teleindicador>& Tableros, int32_t Minuto, AtlasDeRotulosDeVia& Atlas, geo::MallaGeo& Placas)
	{
		int32_t Dibujados = 0;
		for (const Teleindicador& T : Tableros)
		{
			RotuloDeVia R;
			R.Tipo = 4, R.Estilo = T.Estilo;
			const std::array<std::string, 3> Filas = filas_de_teleindicador(T.Salidas, double(Minuto), "1");
			// The empty fourth text makes the sign paint its default heading.
			R.Textos = {Filas[0], Filas[1], Filas[2], ""};
			const int32_t Ranura = Atlas.Indice(R);
			if (Ranura < 0) continue;
			const RecuadroDeTextura Q = Atlas.Recuadro(size_t(Ranura));
			const ColocacionDeRotulo& C = T.Colocacion;
			Placas.Placa(float(Q[0]), float(Q[1]), float(Q[2]), float(Q[3]), C.Centro, C.Normal, C.Ancho, C.Alto, C.DosCaras != 0);
			++Dibujados;
		}
		return Dibujados;
	}
}
