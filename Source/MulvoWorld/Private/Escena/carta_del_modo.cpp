/*
 * Gives natural areas their text on the map and decides when the map's relief is due for a
 * refresh.
 */
#include "Escena/carta_del_modo.h"

namespace mulvo::escena
{
	const char* nombre_de_espacio(uint8_t Tipo)
	{
		static const char* const Nombres[4] = {"Parque natural", "Paisaje protegido", "Zona humeda", "Huerta protegida"};
		return Tipo < 4 ? Nombres[Tipo] : "";
	}

	// A changed view still waits until 0.15 has passed on Ahora's clock since Momento; a negative
	// Momento skips that wait.
	bool relieve_por_refrescar(const CacheDelRelieve& C, const EstadoCarta& E, double Ancho, double Ahora)
	{
		const bool bCambia = E.Paso != C.Paso || E.CentroX != C.CentroX || E.CentroY != C.CentroY || Ancho != C.Ancho;
		return bCambia && (C.Momento < 0.0 || Ahora - C.Momento >= 0.15);
	}

	// DeclaradoEn 5 gives 11 / 12 + 1996 = 1996, while 6 gives 18 / 12 + 1996 = 1997.
	std::string etiqueta_de_espacio_en_la_carta(const EspacioNatural& E, int32_t Mes)
	{
		std::string S = std::string(nombre_de_espacio(E.Tipo)) + " " + E.Nombre;
		// Month 0 is July 1996: the year turns at month 6.
		if (E.ProtegidoEn(Mes)) S += " (declarado en " + std::to_string((E.DeclaradoEn + 6) / 12 + 1996) + ")";
		else if (E.EnTramiteDesde >= 0 && E.EnTramiteDesde <= Mes) S += " (en tramite)";
		else S += " (sin proteger)";
		return S;
	}
}
