// Routes on the map: one leg between two global points, over the streets and
// roads gathered around them and the regional links of the link cache.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Terreno/carreteras.h"
#include "Urbanismo/MulvoUrbanismo.h"

#include <algorithm>

using namespace mulvo::escena;

mulvo::escena::FuenteDeCarreteras AMulvoPrimeraEscenaGameMode::EnlacesDelModo()
{
	return [this](int64_t X, int64_t Y) -> const std::vector<TramoDeCarretera>& { return carreteras_cercanas(CarreterasPorBloque, X, Y); };
}

std::vector<TramoDeRuta> AMulvoPrimeraEscenaGameMode::TramosDeLaCarta() const
{
	std::vector<TramoDeRuta> R;
	R.reserve(TramosCercanos.size());
	for (const TramoCercano& T : TramosCercanos) R.push_back({T.X0, T.Y0, T.X1, T.Y1, T.Clase});
	return R;
}

std::vector<TramoDeRuta> AMulvoPrimeraEscenaGameMode::TramosDeRuta(double XMin, double YMin, double XMax, double YMax) const
{
	// The chart's roads around the player first, their class kept.
	std::vector<TramoDeRuta> R = TramosDeLaCarta();
	// The village's finished streets (their working days over by today), from the street actor's frame.
	if (Urbanismo)
	{
		const FMulvoGlobalCoord& O = Urbanismo->GetOrigenDelPueblo();
		for (const ObraDeCalle& C : Urbanismo->GetCalles())
			if (int64(C.DiaDeInicio) + int64(C.DiasDeObra) <= int64(Dia))
				R.push_back({double(C.AX + O.XMm), double(C.AY + O.YMm), double(C.BX + O.XMm), double(C.BY + O.YMm), 3});
	}
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm);
	std::vector<TramoDeCalle> Calles;
	TramosDeLasCeldas(Calles);
	for (const TramoDeCalle& T : Calles) R.push_back({T.X0 + Ox, T.Y0 + Oy, T.X1 + Ox, T.Y1 + Oy, 3});
	// Roads and streets only: a railway (class 7) or a power line (class 8) carries no taxi.
	for (const EjeVia& E : EjesGuardados())
		if (E.Clase != 7 && E.Clase != 8) R.push_back({double(E.X0 + Origen.XMm), double(E.Y0 + Origen.YMm), double(E.X1 + Origen.XMm), double(E.Y1 + Origen.YMm), 3});
	recortar_tramos_de_ruta(R, XMin, YMin, XMax, YMax);
	return R;
}

std::vector<PuntoRuta> AMulvoPrimeraEscenaGameMode::RutaDelMapa(const PuntoRuta& Desde, const PuntoRuta& Hasta)
{
	return TramoDelMapa(Desde, Hasta).Trazar();
}

AMulvoPrimeraEscenaGameMode::FTramoDelMapa AMulvoPrimeraEscenaGameMode::TramoDelMapa(const PuntoRuta& Desde, const PuntoRuta& Hasta)
{
	FTramoDelMapa T{Desde, Hasta, {}, CarreterasCompartidas};
	const double Dx = Hasta.X - Desde.X, Dy = Hasta.Y - Desde.Y;
	if (Dx * Dx + Dy * Dy > 9.0e12)
	{
		constexpr double M = 1500000.0;
		T.Tramos = TramosDeRuta(Desde.X - M, Desde.Y - M, Desde.X + M, Desde.Y + M);
		const std::vector<TramoDeRuta> Llegada = TramosDeRuta(Hasta.X - M, Hasta.Y - M, Hasta.X + M, Hasta.Y + M);
		T.Tramos.insert(T.Tramos.end(), Llegada.begin(), Llegada.end());
	}
	else
	{
		constexpr double M = 1000000.0;
		T.Tramos = TramosDeRuta(std::min(Desde.X, Hasta.X) - M, std::min(Desde.Y, Hasta.Y) - M, std::max(Desde.X, Hasta.X) + M,
		                        std::max(Desde.Y, Hasta.Y) + M);
	}
	return T;
}

std::vector<PuntoRuta> AMulvoPrimeraEscenaGameMode::FTramoDelMapa::Trazar() const
{
	const std::shared_ptr<CacheDeCarreteras> C = Enlaces;
	const FuenteDeCarreteras Fuente = [C](int64_t X, int64_t Y) -> const std::vector<TramoDeCarretera>& { return carreteras_cercanas(*C, X, Y); };
	return trazar_ruta(Desde, Hasta, Fuente, &Tramos, 12000);
}
