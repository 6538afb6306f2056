/*
 * Plans a taxi ride home, prices it and tells where the taxi is after a given time. ruta_de_taxi
 * joins the leg to the pickup and the ride home into one path, and the kilometres up to the pickup
 * divide them. Fare, messages and progress are all worked out from that route. The last function
 * builds the taxi's body from an ordinary car.
 */
#include "Vehiculos/taxi_a_casa.h"

#include "Carta/capas_de_la_carta.h"
#include "Modelos/cuerpos.h"
#include "Modelos/vehiculos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	// Tries the street router, then the general graph, then a straight line, and names the one
	// used in Etiqueta. The path returned has at least one point, which ruta_de_taxi relies on.
	std::vector<PuntoPlano> camino_entre_puntos(const EnrutadorDeCalles* Calles, const EnrutadorGeneral& Grafo, PuntoPlano Desde,
	                                            PuntoPlano Hasta, std::string_view& Etiqueta)
	{
		std::vector<PuntoPlano> Camino;
		if (Calles && *Calles && (*Calles)(Desde, Hasta, Camino) && !Camino.empty())
		{
			Etiqueta = "calles";
			return Camino;
		}
		Camino = Grafo ? Grafo(Desde, Hasta, 4000.0) : std::vector<PuntoPlano>{};
		if (Camino.size() < 2) Camino = {Desde, Hasta};
		// A path of two points is called "recta" even when the graph returned it.
		Etiqueta = Camino.size() >= 3 ? "grafo" : "recta";
		return Camino;
	}

	// Points are in mm, so the sum is scaled by 1e-6 to km. No points, or one, give 0.
	double longitud_de_ruta(const std::vector<PuntoPlano>& P)
	{
		double L = 0.0;
		for (size_t I = 1; I < P.size(); ++I) L += std::hypot(P[I].X - P[I - 1].X, P[I].Y - P[I - 1].Y);
		return L * 1e-6;
	}

	// 200 plus 75 per km of the ride itself; the way to the pickup is free. For 10 km in all with
	// 4 to the pickup, 6 * 75 + 200 is 650.
	int32_t RutaDeTaxi::Tarifa() const { return int32_t(std::lround(std::max(KmTotal - KmHastaRecogida, 0.0) * 75.0)) + 200; }

	RutaDeTaxi ruta_de_taxi(PuntoPlano Inicio, PuntoPlano Recogida, PuntoPlano Casa, const EnrutadorDeCalles* Calles, const EnrutadorGeneral& Grafo)
	{
		RutaDeTaxi R;
		R.MetodoDeRecogida = "recta";
		// Within 1000 mm of the pickup there is no first leg, and the path starts at the pickup
		// itself.
		if (std::hypot(Inicio.X - Recogida.X, Inicio.Y - Recogida.Y) > 1000.0)
		{
			R.Camino = camino_entre_puntos(Calles, Grafo, Inicio, Recogida, R.MetodoDeRecogida);
			R.KmHastaRecogida = longitud_de_ruta(R.Camino);
		}
		else
			R.Camino = {Recogida};
		const std::vector<PuntoPlano> Viaje = camino_entre_puntos(Calles, Grafo, Recogida, Casa, R.MetodoDelViaje);
		// The ride's first point is skipped because the path already ends at the pickup.
		R.Camino.insert(R.Camino.end(), Viaje.begin() + 1, Viaje.end());
		R.KmTotal = longitud_de_ruta(R.Camino);
		return R;
	}

	void ruta_en_dos_tramos(RutaDeTaxi& R, PuntoPlano Inicio, PuntoPlano Recogida, PuntoPlano Casa, const EnrutadorDeCalles* Calles,
	                        const EnrutadorGeneral& Grafo)
	{
		R = ruta_de_taxi(Inicio, Recogida, Casa, Calles, Grafo);
	}

	// Returns true when the ride can go ahead. Mensaje is set in all cases, either with the reason
	// for refusing or with the time and price.
	bool respuesta_al_taxi(const RutaDeTaxi& R, int64_t Dinero, bool bLlamando, std::string& Mensaje)
	{
		const double D = R.KmTotal - R.KmHastaRecogida;
		char B[200];
		if (D < 0.5)
		{
			Mensaje = "Ya estas al lado de casa: no hace falta taxi";
			return false;
		}
		const int32_t Tarifa = R.Tarifa();
		if (Dinero < Tarifa)
		{
			std::snprintf(B, sizeof B, "El taxi a casa cuesta unas %d pts (%.1f km) y no te llega: el coche de linea es mas barato", Tarifa, D);
			Mensaje = B;
			return false;
		}
		if (bLlamando)
			std::snprintf(B, sizeof B, "Llamas al taxi: viene desde la parada, %.0f min. A casa son %.1f km, unas %d pts.",
			              R.KmHastaRecogida * MinutosDeTaxiPorKm, D, Tarifa);
		else
			std::snprintf(B, sizeof B, "Subes al taxi: %.1f km hasta casa, unos %.0f min y %d pts.", D, D * MinutosDeTaxiPorKm, Tarifa);
		Mensaje = B;
		return true;
	}

	PasoDelTaxi paso_del_taxi(const RutaDeTaxi& R, double Minutos)
	{
		PasoDelTaxi P;
		// Share of the whole route covered at a steady pace. The tiny floor avoids dividing by
		// zero on a route of no length.
		const double F = std::clamp(Minutos / std::max(R.KmTotal * MinutosDeTaxiPorKm, 1e-9), 0.0, 1.0);
		P.Punto = punto_a_fraccion(R.Camino, F, &P.Rumbo);
		P.Km = F * R.KmTotal;
		P.bSubido = P.Km >= R.KmHastaRecogida;
		P.bLlegado = F >= 1.0;
		// The same formula as Tarifa over the km ridden so far: it starts at 200 on boarding and
		// reaches the full fare on arrival.
		if (P.bSubido) P.Importe = int32_t(std::lround(std::max(P.Km - R.KmHastaRecogida, 0.0) * 75.0)) + 200;
		return P;
	}

	DescripcionDeCuerpo cuerpo_de_taxi(uint64_t Semilla)
	{
		DescripcionDeCuerpo D = cuerpo_de_vehiculo(0, Semilla, false);
		const geo::ColorLineal Viejo = D.Pintura;
		const geo::ColorLineal Nuevo = color_de_tabla({240, 240, 236});
		if (Viejo.R > 0.01f)
			for (ParteDeCuerpo& P : D.Partes)
				for (geo::ColorLineal& C : P.Geometria.Colores)
				{
					// A vertex counts as paint when one factor explains all its channels; keeping
					// that factor keeps the shading. If the old paint is (0.5, 0.2, 0.1), a vertex
					// of (0.25, 0.1, 0.05) gives 0.5 and becomes half the new colour. Nearly black
					// vertices are left alone.
					const float E = C.R / Viejo.R;
					if (E > 0.05f && std::fabs(C.G - E * Viejo.G) <= 0.01f && std::fabs(C.B - E * Viejo.B) <= 0.01f)
						C = {E * Nuevo.R, E * Nuevo.G, E * Nuevo.B, 1.f};
				}
		D.Pintura = Nuevo;
		// The roof sign is two boxes stacked from this height up, the base 13 high and the lit
		// part 6.
		const float H = D.Tamano;
		ParteDeCuerpo Rotulo;
		Rotulo.Geometria.Caja({-12, -14, H}, {12, 14, H + 13}, color_de_tabla({235, 235, 230}));
		Rotulo.Geometria.Caja({-6, -5, H + 13}, {6, 5, H + 19}, color_de_tabla({50, 240, 80}));
		D.Partes.push_back(std::move(Rotulo));
		return D;
	}
}
