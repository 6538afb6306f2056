/*
 * Turns the leisure activities of the given towns into bookable offers for one day, then into the
 * text lines of a screen that shows five at a time. ofertas_de_internet gathers and words the
 * offers, and lineas_de_internet lays out one page of that list. Both take Movil: the first
 * filters by it and the second only picks the title with it, so callers pass the same value to
 * both.
 */
#include "Jugador/ofertas_de_internet.h"

#include "Calendario/texto_de_dinero.h"

namespace mulvo::escena
{
	namespace
	{
		// Booking flags of an activity's channel word.
		constexpr uint16_t ReservaPorOrdenador = 64, ReservaPorMovil = 128;
	}

	std::string_view texto_de_franja(uint8_t Franja)
	{
		switch (Franja)
		{
		case 0: return "todo el dia";
		case 1: return "9-14 h";
		case 2: return "16-21 h";
		case 3: return "desde las 23 h";
		case 4: return "9-21 h";
		default: return {};
		}
	}

	std::vector<OfertaDeInternet> ofertas_de_internet(const std::vector<PuebloDelJugador>& Pueblos, bool Movil, int32_t Dia, const RegistroDelCurso* Curso,
	                                                  const ListaDeActividades& Lista)
	{
		std::vector<OfertaDeInternet> R;
		const uint16_t Bit = Movil ? ReservaPorMovil : ReservaPorOrdenador;
		ConexionesDeOcio Conexion;
		Conexion.internet_en_casa = !Movil;
		Conexion.movil = Movil;
		for (const PuebloDelJugador& P : Pueblos)
			for (const ActividadDisponible& A : actividades_disponibles(P.ocio, Dia, Conexion, Curso))
			{
				// One bit is tested per call: with Movil set, an activity whose canales is 64 is
				// skipped, while 192 carries both bits and passes on either device.
				if (!A.actividad || (A.actividad->canales & Bit) == 0) continue;
				const ActividadDeOcio& X = *A.actividad;
				// A place without a record leaves an empty name between the separators; the offer
				// is still listed.
				const FichaDeLugarDeOcio* Lugar = ficha_de_lugar_de_ocio(X.lugar);
				OfertaDeInternet O;
				O.id = X.id;
				O.pueblo = P.nombre;
				O.linea = std::string(X.nombre) + " \xC2\xB7 " + std::string(Lugar ? Lugar->nombre : std::string_view()) + " \xC2\xB7 " +
				          std::string(texto_de_franja(X.franja)) + " \xC2\xB7 " + (X.precio > 0 ? numero_con_puntos(X.precio) + " pts" : std::string("gratis"));
				O.reservada = Lista.Conoce(X.id);
				R.push_back(std::move(O));
			}
		return R;
	}

	std::vector<std::string> lineas_de_internet(const std::vector<OfertaDeInternet>& Ofertas, int32_t Pagina, bool Movil)
	{
		std::vector<std::string> L;
		L.push_back(Movil ? "Internet \xE2\x80\x94 actividades (movil)" : "Internet \xE2\x80\x94 actividades (ordenador de casa)");
		if (Ofertas.empty())
		{
			L.push_back("Nada por aqui todavia: ningun municipio conocido ofrece nada en la red");
			return L;
		}
		// Rounds up to whole pages: 11 offers give (11 + 4) / 5 = 3.
		const int64_t Paginas = (int64_t(Ofertas.size()) + 4) / 5;
		// Pagina counts from zero, so page 2 starts at index 10. The 64-bit product keeps a huge
		// page number from overflowing; it simply lists no rows.
		const int64_t Desde = int64_t(Pagina < 0 ? 0 : Pagina) * 5;
		for (int64_t K = 1; K <= 5 && Desde + K - 1 < int64_t(Ofertas.size()); ++K)
		{
			const OfertaDeInternet& O = Ofertas[size_t(Desde + K - 1)];
			L.push_back(std::to_string(K) + "   " + O.pueblo + " \xC2\xB7 " + O.linea + (O.reservada ? "  (reservada)" : ""));
		}
		L.push_back("pagina " + std::to_string(int64_t(Pagina) + 1) + " de " + std::to_string(Paginas));
		return L;
	}
}
