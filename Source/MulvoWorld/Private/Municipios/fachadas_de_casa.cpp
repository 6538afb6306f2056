/*
 * Draws the street side of a house and the shops in it. fachada_de_casa divides the wall into
 * columns and puts a flat panel in each opening; for shop bays it calls fachada_de_local, which
 * decides what occupies the premises and adds signs, notices and the hanging plate. The two are
 * tied by the opening's number, which seeds the shop, and by the facade line stored in the
 * context.
 */
#include "Municipios/fachadas_de_casa.h"

#include "Calendario/epoca.h"
#include "Edificios/locales.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"
#include "Geo/malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/ocio_del_lugar.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		constexpr geo::ColorLineal Zocalo{0.2349f, 0.20471f, 0.16364f, 1}, Puerta{0.11658f, 0.04455f, 0.01699f, 1},
			Cristal{0.02537f, 0.03847f, 0.06191f, 1}, Cornisa{0.65237f, 0.61207f, 0.53564f, 1};
		constexpr uint8_t Contraventanas[4][3] = {{70, 98, 66}, {112, 74, 46}, {150, 150, 146}, {60, 76, 104}};
	}

	void panel_vertical(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, float Z0, float Z1, const geo::Vector3f& Normal,
	                    const geo::ColorLineal& Color)
	{
		// The lower bound of 1 avoids a division by zero when both ends coincide.
		const float L = std::max(1.f, std::hypot(X1 - X0, Y1 - Y0));
		const geo::Vector3f T{(X1 - X0) / L, (Y1 - Y0) / L, 0};
		const geo::Vector3f P[4] = {{X0, Y0, Z0}, {X1, Y1, Z0}, {X1, Y1, Z1}, {X0, Y0, Z1}};
		// Each panel has four vertices of its own, so its normal and colour are not shared with
		// its neighbours. All five arrays must grow together for the indices to stay valid.
		const uint32_t V = Malla.NumVertices();
		for (const geo::Vector3f& Q : P)
		{
			Malla.Posiciones.push_back(Q);
			Malla.Normales.push_back(Normal);
			Malla.Tangentes.push_back(T);
			// Taken from world position rather than the panel's corner, so a texture runs on
			// across adjoining panels; one unit of UV is 100 units of length.
			Malla.UVs.push_back({(Q.X + Q.Y) * 0.01f, Q.Z * 0.01f});
			Malla.Colores.push_back(Color);
		}
		Malla.Triangulo(V, V + 1, V + 2, Normal);
		Malla.Triangulo(V, V + 2, V + 3, Normal);
	}

	void fachada_de_casa(geo::MallaGeo& Malla, float X0, float Y0, float X1, float Y1, const geo::Vector3f& N, float Z, int32_t Plantas,
	                     uint64_t Semilla, uint8_t Comercial, int32_t* Huecos, const ContextoDeLocales* ContextoDelPueblo)
	{
		const float L = std::hypot(X1 - X0, Y1 - Y0);
		// A wall this short gets no facade, and its openings are not counted in Huecos.
		if (L < 250) return;
		const float DX = (X1 - X0) / L, DY = (Y1 - Y0) / L;
		// The shop bays place their premises on this house's facade line.
		ContextoDeLocales ConFachada;
		if (ContextoDelPueblo)
		{
			// A copy, so the caller's context does not end up pointing at this house's wall.
			ConFachada = *ContextoDelPueblo;
			ConFachada.Fachada = {X0, Y0, DX, DY, N, &Malla};
		}
		const ContextoDeLocales* Contexto = ContextoDelPueblo ? &ConFachada : nullptr;
		// A shop front is known by its opening's number in the town, unique across its houses.
		const auto numero_de_hueco = [&](int32_t J) { return Huecos ? *Huecos : J; };
		namespace Sup = superficie_del_pueblo;
		// Desde and Hasta run along the wall from its first corner, and Desvio is the distance out
		// from it. Different offsets keep stacked panels from flickering.
		const auto panel = [&](float Desde, float Hasta, float Desvio, float Z0, float Z1, const geo::ColorLineal& Color,
		                       uint8_t Superficie = geo::SinSuperficie) {
			const uint32_t V = Malla.NumVertices();
			panel_vertical(Malla, X0 + DX * Desde + N.X * Desvio, Y0 + DY * Desde + N.Y * Desvio, X0 + DX * Hasta + N.X * Desvio,
			               Y0 + DY * Hasta + N.Y * Desvio, Z0, Z1, N, Color);
			if (Superficie != geo::SinSuperficie) marcar_superficie(Malla, V, Superficie);
		};
		const auto hueco = [&] { if (Huecos) ++*Huecos; };
		panel(0, L, 3, Z, Z + 80, Zocalo, Sup::Piedra);

		// About one column per 300 units: a wall of 1000 has three, each 333 wide.
		const int32_t C = std::max(1, int32_t(L * 0.0033333334f));
		const float Ancho = L / float(C);
		const int32_t Entrada = int32_t(Semilla % uint64_t(C));
		// A house that is not Comercial gets one shop window if it has at least two columns and
		// both seed bits of 0x60 are clear. It goes beside the door, wrapping round: with three
		// columns and the door in 2, it is column 0. With two or more columns it cannot fall on
		// the door.
		const int32_t Escaparate = Comercial || C < 2 || (Semilla & 0x60u) ? -1 : (Entrada + 1) % C;
		const uint8_t* S = Contraventanas[Semilla & 3u];
		const geo::ColorLineal Contraventana = geo::color_lineal(S[0], S[1], S[2]);
		for (int32_t P = 0; P < Plantas; ++P)
		{
			const float U = Z + 300.f * float(P);
			for (int32_t J = 0; J < C; ++J)
			{
				const float Centro = (float(J) + 0.5f) * Ancho;
				if (P == 0 && J == Entrada)
				{
					panel(Centro - 65, Centro + 65, 4, U, U + 230, Puerta, Sup::Madera);
					if (Contexto && Contexto->Malla && Contexto->NumeroDeCasa >= 1)
					{
						DescripcionDeRotulo Placa = rotulo_de_numero(uint64_t(Contexto->NumeroDeCasa), Contexto->Antigua, Contexto->Anio, Contexto->Clave);
						const geo::Vector3f Donde{X0 + DX * (Centro + 95) + 4.5f * N.X, Y0 + DY * (Centro + 95) + 4.5f * N.Y, U + 205};
						Contexto->Malla->Rotulos.emplace_back();
						rotulo_de_texto(Contexto->Malla->Rotulos.back(), std::move(Placa), Donde, {N.X, N.Y, 0}, 24, 20, false);
					}
				}
				else if (P == 0 && J == Escaparate)
				{
					panel(Centro - 95, Centro + 95, 4, U + 30, U + 235, Cristal, Sup::Cristal);
					// Uses the number before hueco() advances it. The number feeds the shop's key,
					// so changing the order of the openings changes which shops appear.
					fachada_de_local(numero_de_hueco(J), Centro, U, 1, Contexto);
				}
				else if (P == 0 && Comercial && !(J + 3 < 64 && ((Semilla >> (J + 3)) & 1u)))
				{
					panel(Centro - 120, Centro + 120, 4, U + 20, U + 250, Cristal, Sup::Cristal);
					if (Contexto) fachada_de_local(numero_de_hueco(J), Centro, U, 0, Contexto);
					else panel(Centro - 130, Centro + 130, 5, U + 255, U + 290, Contraventana, Sup::Madera);
				}
				else
				{
					// The glass is 100 wide and sits 1 further out than this 190 panel, so 45 of
					// the panel shows at each side as shutters.
					panel(Centro - 95, Centro + 95, 4, U + 95, U + 235, Contraventana, Sup::Madera);
					panel(Centro - 50, Centro + 50, 5, U + 100, U + 230, Cristal, Sup::Cristal);
				}
				// Counts every opening on every floor, the door included, to keep the numbers
				// unique in the town.
				hueco();
			}
		}
		const float Arriba = Z + 300.f * float(Plantas);
		const float AX = X0 + N.X * 3, AY = Y0 + N.Y * 3, BX = X1 + N.X * 25, BY = Y1 + N.Y * 25;
		const uint32_t V = Malla.NumVertices();
		// The corners are sorted because the normal may point towards negative X or Y. The cornice
		// runs from 3 to 25 out and hangs 22 below the top.
		Malla.Caja({std::min(AX, BX), std::min(AY, BY), Arriba - 22}, {std::max(AX, BX), std::max(AY, BY), Arriba}, Cornisa);
		marcar_superficie(Malla, V, Sup::Piedra);
	}

	void fachada_de_local(int32_t Hueco, float Centro, float Base, int32_t, const ContextoDeLocales* Contexto)
	{
		if (!Contexto || !Contexto->Malla) return;
		MallaMunicipio& Malla = *Contexto->Malla;
		// The same opening in the same town always gives the same key, by which the player's
		// premises are found again.
		const uint64_t Clave = mezcla64((uint64_t(int64_t(Hueco) + 1) * 2654435769ull) ^ Contexto->Clave);
		FrenteDeLocal Situado;
		Situado.Semilla = Clave;
		local_en_frente(Situado.Local, Clave, Contexto->Anio, Contexto->AnioDeLasCasas, Contexto->Paro, Contexto->SemillaDelJuego,
		                Contexto->Municipio, Contexto->HashDeProvincia, &Contexto->Fechas);
		if (std::vector<LocalDelJugador>* Propios = Contexto->LocalesDelJugador)
		{
			auto Suyo = std::find_if(Propios->begin(), Propios->end(), [Clave](const LocalDelJugador& P) { return P.clave == Clave; });
			// The player has no premises here yet. If this front is in state 1, the first of the
			// player's premises without a key is tied to it for good, so the order in which fronts
			// are drawn decides where it lands.
			if (Suyo == Propios->end() && Situado.Local.estado == 1)
			{
				Suyo = std::find_if(Propios->begin(), Propios->end(), [](const LocalDelJugador& P) { return P.clave == 0; });
				if (Suyo != Propios->end()) Suyo->clave = Clave;
			}
			if (Suyo != Propios->end()) Situado.Local = local_del_plan(*Suyo);
		}
		const FachadaDelLocal& Fa = Contexto->Fachada;
		const float DX = Fa.DX, DY = Fa.DY;
		const geo::Vector3f N = Fa.Normal;
		const float PX = Fa.X0 + DX * Centro, PY = Fa.Y0 + DY * Centro;
		Situado.Posicion = {PX, PY, Base};
		Situado.Frente = N;
		// A point of the front: so far along the street from the front's point, so far out.
		const auto punto = [&](float A, float Fuera, float Z) { return geo::Vector3f{PX + DX * A + N.X * Fuera, PY + DY * A + N.Y * Fuera, Z}; };
		const geo::Vector3f Mira{N.X, N.Y, 0};
		// Copied because Situado is moved into the list below, while the type and state are still
		// needed.
		const Local L = Situado.Local;
		DescripcionDeRotulo Descripcion;
		describir_entidad(Descripcion, L);
		Malla.Locales.push_back(std::move(Situado));
		// Premises in any state but 0 get one small sign and count as empty; notices and hanging
		// plate are for open ones.
		if (L.estado != 0)
		{
			Malla.Rotulos.emplace_back();
			rotulo_de_texto(Malla.Rotulos.back(), std::move(Descripcion), punto(0, 2.5f, Base + 150), Mira, 90, 45, false);
			Malla.CuentaDeLocalesVacios += 1;
			return;
		}
		const FichaDeTipoDeLocal& Ficha = ficha_de_tipo_de_local(L.tipo);
		// A second copy for the hanging plate, since the main sign uses up Descripcion.
		DescripcionDeRotulo Placa = Descripcion;
		Malla.Rotulos.emplace_back();
		rotulo_de_texto(Malla.Rotulos.back(), std::move(Descripcion), punto(0, 1.5f, Base + 275), Mira, 220, 46, false);
		Malla.CuentaDeLocales += 1;

		if (Contexto->Actividades)
		{
			const LugarDeOcio Lugar = lugar_de_ocio_de_tipo(L.tipo);
			if (Lugar != 0)
			{
				TablonDeLugar DelLugar;
				actividades_del_lugar(DelLugar, *Contexto->Actividades, Lugar);
				if (DelLugar.Presente)
				{
					const geo::Vector3f Donde = punto(155, 2, Base + 165);
					DescripcionDeRotulo Cartel;
					// The poster is made before the notice is moved into Anuncios; the other way
					// round it would read an emptied notice.
					rotulo_de_local(Cartel, DelLugar.Anuncio, epoca(Contexto->Anio));
					Malla.Rotulos.emplace_back();
					rotulo_de_texto(Malla.Rotulos.back(), std::move(Cartel), Donde, Mira, 45, 60, false);
					Malla.Anuncios.push_back({std::move(DelLugar.Anuncio), Donde, Mira});
				}
			}
		}

		// Type 6 hangs a plate in about one case out of three, fixed by the shop's seed.
		const bool ConBanderola = Ficha.banderola != 0 && (L.tipo != 6 || mezcla64(L.semilla ^ 0xbaull) % 3 == 0);
		if (!ConBanderola) return;
		// The arm: a bar from the wall 40 out, 4 wide, 4 high.
		geo::MallaGeo& Brazo = Fa.Malla ? *Fa.Malla : Malla.Cerca;
		// The arm's midpoint: 20 out with a half length of 20 covers 0 to 40.
		const geo::Vector3f Mitad = punto(130, 20, 0);
		MallaMunicipio::Rectangulo(Brazo, Mitad.X, Mitad.Y, N.X, N.Y, 20, 2, Base + 347, Base + 351, geo::color_lineal(60, 60, 62));
		// Reuses the shop's description as a plate with a single text. It is centred at Base + 314
		// and 60 high, so its top at 344 ends 3 below the arm.
		Placa.Clase = 1;
		Placa.Linea2.clear();
		Placa.Texto = L.tipo == 9 ? std::string() : L.tipo == 10 ? std::string("Tabacos") : std::string(Ficha.clave);
		Malla.Rotulos.emplace_back();
		// The plate stands out of the wall, so its two faces look along the street.
		rotulo_de_texto(Malla.Rotulos.back(), std::move(Placa), punto(130, 48, Base + 314), {DX, DY, 0}, 60, 60, true);
	}
}
