// Building an aircraft from its type: the lift curves of its flap rows, the three
// wheels, and placing it at rest on the ground or in steady flight.
#include "Aviacion/avion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Gravedad = 9.80665;
	}

	// Only the address of Tipo is kept, so the type must outlive the aircraft.
	Avion::Avion(const TipoDeAvion& Tipo)
		: tipo(&Tipo)
	{
		for (int32_t I = 0; I < filas_de_flaps(Tipo); ++I) perdida_por_flaps[size_t(I)] = angulo_de_holgura(Tipo, Tipo.Flaps[size_t(I)]);
		PonerTrenDeAterrizaje();
	}

	// Sets each spring so that its share of the maximum weight compresses it by exactly
	// CompresionDeAmortiguador. ColocarEnTierra relies on that same compression for the resting
	// height.
	void Avion::PonerTrenDeAterrizaje()
	{
		const TipoDeAvion& T = *tipo;
		const double W = T.MasaMaxima * Gravedad;
		const double Altura = T.AlturaDeTren, Compresion = T.CompresionDeAmortiguador;
		const double A = T.DistanciaTrenPrincipal, B = T.DistanciaRuedaAuxiliar;
		// Carga / Gravedad is the mass on the wheel. Critical damping would be 2 * sqrt(K * m), so
		// 1.2 gives 0.6 of critical and a bounce dies out quickly.
		const auto Amortiguamiento = [](double K, double Carga) { return 1.2 * std::sqrt(K * Carga / Gravedad); };
		if (T.Tren == DisposicionDeTren::RuedaUnica)
		{
			const double KPrincipal = 0.9 * W / Compresion, KPatin = 0.1 * W / Compresion;
			ruedas[0] = Rueda{{0.05, 0, Altura}, KPrincipal, 1.2 * std::sqrt(KPrincipal * 0.9 * T.MasaMaxima), 0, 1, 0};
			// The array has three entries, so the second one gets zero stiffness and damping while
			// the first carries 90 % of the weight and the skid 10 %.
			ruedas[1] = Rueda{{0.05, 0, Altura}, 0, 0, 0, 0, 0};
			ruedas[2] = Rueda{{B, 0, 0.85 * Altura}, KPatin, 1.2 * std::sqrt(KPatin * 0.1 * T.MasaMaxima), 0, 0, 0};
			return;
		}
		const bool DeCola = T.Tren == DisposicionDeTren::RuedaDeCola;
		const double XPrincipal = DeCola ? A : -A;
		const double XTercera = DeCola ? -B : B;
		// Lever rule about the centre of mass: with A = 0.5 and B = 4.5 the third wheel carries 10
		// % and each main wheel 45 %. Two zero distances would divide by zero, so the main wheels
		// then take everything.
		const double F = A + B > 0 ? A / (A + B) : 0.0;
		const double CargaPrincipal = (1 - F) * W / 2, CargaTercera = F * W;
		const double KPrincipal = CargaPrincipal / Compresion, KTercera = CargaTercera / Compresion;
		const double CPrincipal = Amortiguamiento(KPrincipal, CargaPrincipal);
		ruedas[0] = Rueda{{XPrincipal, -T.ViaDeTren / 2, Altura}, KPrincipal, CPrincipal, 0, 1, 0};
		ruedas[1] = Rueda{{XPrincipal, T.ViaDeTren / 2, Altura}, KPrincipal, CPrincipal, 0, 1, 0};
		ruedas[2] = Rueda{{XTercera, 0, Altura}, KTercera, Amortiguamiento(KTercera, CargaTercera), 1, 0, 0};
	}

	void Avion::Reiniciar()
	{
		posicion = velocidad = velocidad_angular = aceleracion = Vector3{};
		actitud = Actitud{};
		combustible = carga = gases = flaps = 0;
		tren = 1;
		ritmo_de_incidencia = 0;
		en_tierra = 0;
		ruedas_en_tierra = 0;
		incidencia = derrape = velocidad_verdadera = velocidad_calibrada = mach = 0;
		factor_de_carga = 1;
		empuje = velocidad_de_toma = 0;
		en_perdida = toca_cola = toca_panza = toca_plano = accidentado = 0;
		estado_de_toma = {};
		// Stiffness, damping and wheel positions survive a reset, as do the type and the flap
		// table; only the compression is cleared.
		for (Rueda& R : ruedas) R.compresion = 0;
		incidencia_anterior = 0;
	}

	double Avion::ColocarEnTierra(double Norte, double Este, double Rumbo, const Entorno& En, double Combustible, double Carga)
	{
		const TipoDeAvion& T = *tipo;
		// Has to come before fuel and load are stored, because it zeroes both.
		Reiniciar();
		tren = 1;
		combustible = Combustible;
		carga = Carga;
		const double H = En.AlturaDelSuelo(Norte, Este);
		const double Cabeceo =
			T.Tren == DisposicionDeTren::RuedaDeCola ? std::atan2(0.35 * T.AlturaDeTren, T.DistanciaTrenPrincipal + T.DistanciaRuedaAuxiliar) : 0.0;
		actitud = Actitud::DesdeAngulos(0, Cabeceo, Rumbo);
		// The third coordinate points down. With ground at 100, gear height 2 and compression 0.2
		// it is 0.2 - 102 = -101.8, so the springs start already loaded.
		posicion = {Norte, Este, T.CompresionDeAmortiguador - (H + T.AlturaDeTren)};
		en_tierra = 1;
		return posicion[2];
	}

	void Avion::ColocarEnElAire(double Norte, double Este, double Abajo, double Rumbo, double Velocidad, double Cabeceo,
	                            double Combustible, double Carga)
	{
		Reiniciar();
		combustible = Combustible;
		carga = Carga;
		posicion = {Norte, Este, Abajo};
		actitud = Actitud::DesdeAngulos(0, Cabeceo, Rumbo);
		// Velocity is horizontal along the heading whatever the pitch, so a positive Cabeceo sets
		// the starting angle of attack in still air.
		velocidad = {Velocidad * std::cos(Rumbo), Velocidad * std::sin(Rumbo), 0};
		tren = tipo->TrenRetractil ? 0.0 : 1.0;
		gases = 0.5;
	}
}
