/*
 * Dresses the stations of one line that estaciones_cerca picks for the player's position.
 * estaciones_de_linea works out the platform data of each with anden_de_estacion, then passes
 * vestir_estacion a callback into rotular_estacion. That callback appends signs, departure boards
 * and clocks to the lists in Destino, so the same platform data serves both the geometry and the
 * lettering.
 */
#include "Ferrocarril/estaciones_de_la_pasada.h"

#include "Ferrocarril/equipo_de_via.h"
#include "Ferrocarril/estaciones.h"
#include "Ferrocarril/horario_de_linea.h"

#include <cmath>

namespace mulvo::escena::ferrovia
{
	void rotular_estacion(const LineaDeTransporte& L, const std::string& TextoDeLinea, int32_t Ano, int32_t I, const EjeFerroviario& Eje, double X,
		int32_t Lado, const DatosDeAnden& D, const std::string& Via, bool Doble, geo::MallaGeo& Cerca, double Ox, double Oy, double Oz,
		DestinoDeEstaciones Destino)
	{
		static const std::string Vacio;
		// Index 0 is the origin, 1 the destination, and 2 onwards the intermediate stops, so 4
		// reads NombresDeParadas[2]. An index past the list gives the empty name.
		const std::string& Nombre =
			I == 0 ? L.NombreDeOrigen : (I == 1 ? L.NombreDeDestino : (size_t(I - 2) < L.NombresDeParadas.size() ? L.NombresDeParadas[size_t(I - 2)] : Vacio));
		// A thousandth of the track's Z, rounded: 2600 gives 3. Results below 1 are passed on as
		// 0.
		const long Altitud = std::lround(Eje.PuntoEn(X).Z * 0.001);
		const std::vector<RotuloDeVia> Rotulos = rotulos_de_estacion(D, X, Lado, Nombre, Via, TextoDeLinea, Altitud < 1 ? 0 : int32_t(Altitud), Ano, "");
		rotulos_de_via(Destino.Rotulos, Cerca, Destino.Atlas, Eje, Rotulos, D.Altura, false, Ox, Oy, Oz);

		bool ConTablero = false;
		for (const RotuloDeVia& R : Rotulos) ConTablero |= R.Tipo == 4;
		// The timetable is worked out just for stations with a sign of type 4, and once for all
		// their boards.
		if (ConTablero)
		{
			const std::vector<SalidaDeTeleindicador> Salidas = salidas_de_estacion(L, horario_de_linea(L), L.MinutosDeViaje(), I, Doble);
			for (const RotuloDeVia& R : Rotulos)
				if (R.Tipo == 4) Destino.Tableros.push_back({colocar_rotulo_de_via(R, Eje, D.Altura, Ox, Oy, Oz), R.Estilo, Salidas});
		}
		if (const std::optional<RelojDeEstacion> Reloj = reloj_de_estacion(Eje, X, Lado, D, Ox, Oy, Oz)) Destino.Relojes.push_back(*Reloj);
	}

	DatosDeAnden anden_de_estacion(const LineaDeTransporte& L, uint8_t Clase, int32_t I, const DisposicionDeVia* D, int32_t Ano, int32_t AnoDeApertura)
	{
		const int32_t Ancho = equipo_de_via(Clase, Ano, AnoDeApertura, L.Id).Ancho;
		// Without a track layout both end stations count as size 2.
		const uint8_t Tipo = tipo_de_estacion(Clase, I, D ? D->TamanoEnOrigen : 2, D ? D->TamanoEnDestino : 2, AnoDeApertura);
		DatosDeAnden Datos = datos_de_anden(Tipo, Ancho, Ano, Clase == 1 ? 200 : 120);
		Datos.Epoca = epoca_de_estacion(Tipo, AnoDeApertura, Ano);
		return Datos;
	}

	void estaciones_de_linea(MallaMunicipio& Malla, const EstacionesDeLinea& E, double JugadorX, double JugadorY, const std::vector<EjeFerroviario>& Vias,
		int32_t AnoDeApertura, double Ox, double Oy, double Oz, DestinoDeEstaciones Destino)
	{
		if (Vias.empty()) return;
		const LineaDeTransporte& L = E.Linea.Linea;
		const EjeFerroviario& Eje = E.Linea.Eje;
		const DisposicionDeVia* D = E.Linea.Disposicion ? &*E.Linea.Disposicion : nullptr;
		// These pointers refer to the elements of Vias, which must not be resized while they are
		// in use.
		std::vector<const EjeFerroviario*> Pistas;
		for (const EjeFerroviario& V : Vias) Pistas.push_back(&V);
		for (const EstacionDeLinea& Estacion : estaciones_cerca(L, Eje, D ? D->TramoCompartido : 0.0, JugadorX, JugadorY))
		{
			const DatosDeAnden Datos = anden_de_estacion(L, E.Linea.Clase, Estacion.Indice, D, E.Ano, AnoDeApertura);
			vestir_estacion(Malla.Cerca, Pistas, Eje, Estacion.S, Datos, D ? D->Entrevia : 0.0,
				[&](const EjeFerroviario& Via, int32_t Lado, const std::string& Etiqueta, bool Doble) {
					rotular_estacion(L, E.TextoDeLinea, E.AnoDeRotulos, Estacion.Indice, Via, Estacion.S, Lado, Datos, Etiqueta, Doble, Malla.Cerca, Ox, Oy, Oz,
						Destino);
				},
				Ox, Oy, Oz);
		}
	}
}
