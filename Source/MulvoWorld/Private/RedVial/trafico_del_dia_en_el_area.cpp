/*
 * Simulates one day at a service area: each arrival gets a timed plan of driving, queueing,
 * stopping and leaving. Vehicles are planned one after another in arrival order, and each books
 * its pump, charger or bay in a shared OcupacionDelArea as a free-at time that later vehicles must
 * respect. The plan's clock, P.Reloj, advances with each leg and stop, so bookings and recorded
 * times are read from it at the exact step they describe. Staff cars are added last, in bays that
 * visitors cannot take. Random choices use bits of each vehicle's seed, which makes a day
 * repeatable.
 */
#include "RedVial/trafico_del_dia_en_el_area.h"

#include "Geo/splitmix.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/paso_por_el_area.h"
#include "RedVial/trafico_del_area.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Lento = 8.3;    // m/s inside the area
		// A free-at time earlier than any clock value used here, so everything starts the day
		// free.
		constexpr double Nunca = -1.0e9;

		double borde(const AreaDeServicio& Area) { return Area.SemiAncho; }
		Punto2 entrada(const AreaDeServicio& Area) { return {-170000.0, borde(Area) + 26000.0}; }
		// The clamp matters because callers pass a target time minus the clock, which is negative
		// once that time has passed.
		void parada(PlanDeMarcha& P, const Punto2& En, double Segundos) { P.AnadirParada(En, std::max(Segundos, 0.0), 0); }
		// Along a lane into a bay or charger that faces across it, stopping on it.
		void recorrido_curvo(PlanDeMarcha& P, const Punto2& Desde, const PlazaDeArea& B, double Vi) { anadir_recorrido_curvo(P, Desde, Vi, {B.X, B.Y}); }
		// The first in rotation from Desde whose free-at time has come; -1 when none.
		int32_t primero_libre(const std::vector<double>& Libres, size_t N, uint64_t Desde, double T)
		{
			for (size_t K = 0; K < N; ++K)
			{
				const size_t I = (size_t(Desde % N) + K) % N;
				if (Libres[I] <= T) return int32_t(I);
			}
			return -1;
		}
		// A queue holds the moments at which its members leave the head; those at or before T have
		// already gone.
		void olvidar_hasta(std::vector<double>& Cola, double T)
		{
			Cola.erase(std::remove_if(Cola.begin(), Cola.end(), [T](double Q) { return Q <= T; }), Cola.end());
		}
	}

	void anadir_entrada_al_area(PlanDeMarcha& P, const AreaDeServicio& Area) { anadir_paso_por_el_area_contraria(P, Area); }
	void anadir_salida_del_area(PlanDeMarcha& P, const AreaDeServicio& Area, double Vi) { anadir_paso_por_el_area(P, Area, Vi); }
	void trazar_salida_del_area(std::vector<Punto2>& L, const AreaDeServicio& Area, double Y) { trazar_entrada_al_area(L, Area, Y); }

	void PlanDeMarcha::AnadirHastaLaSalida(const AreaDeServicio& Area, const Punto2& Desde, double Vi)
	{
		std::vector<Punto2> L{Desde};
		trazar_salida_del_area(L, Area, borde(Area) + 26000.0);
		AnadirRecorrido(std::move(L), Vi, Lento, Lento, 1.5, 0);
	}

	// Plays out the wait slot by slot and returns its length in seconds. With two vehicles ahead,
	// this one stops 14000 behind the head, moves up to 7000 at the first departure and to the
	// head at the second, then waits there until Libre. Cola must be in ascending order, which the
	// push at the end preserves.
	double PlanDeMarcha::EsperarEnLaCola(std::vector<double>& Cola, double Libre, const Punto2& Cabeza)
	{
		const auto Hueco = [&Cabeza](size_t K) { return Punto2{Cabeza.X - 7000.0 * double(K), Cabeza.Y}; };
		const double T0 = Reloj;
		size_t N = Cola.size();
		for (const double Q : Cola)
		{
			// N counts the vehicles still ahead and is at least 1 inside the loop, so N - 1 cannot
			// wrap around.
			parada(*this, Hueco(N), Q - Reloj);
			AnadirRecorrido({Hueco(N), Hueco(N - 1)}, 0.0, 0.0, 3.0, 1.0, 0);
			N -= 1;
		}
		parada(*this, Hueco(0), Libre - Reloj);
		// Stored after the last wait, so the value is this vehicle's own departure from the head,
		// which the next one in line waits for.
		Cola.push_back(Reloj);
		return Reloj - T0;
	}

	double PlanDeMarcha::EsperarEnLaColaDeCargadores(std::vector<double>& Cola, double Libre, const AreaDeServicio& Area)
	{
		return EsperarEnLaCola(Cola, Libre, {-28000.0, borde(Area) + 52000.0});
	}

	std::vector<Punto2> trazar_acceso_al_surtidor(const AreaDeServicio& Area, const DisposicionDelArea& D, double Y)
	{
		const double Columna = D.XDeSurtidores, B = borde(Area);
		std::vector<Punto2> L{entrada(Area), {Columna - 60000.0, B + 26000.0}};
		// The curve ends 36000 before the pump column. Queue slots begin 12000 before it, so with
		// at most two vehicles ahead the last slot lies at 26000 and the path still runs forward.
		muestrear_bezier(L, L.back(), {Columna - 48000.0, B + 26000.0}, {Columna - 36000.0, Y}, 8);
		return L;
	}

	// Drives to pump M directly or through its queue, depending on whether the pump is free on
	// arrival. It leaves the clock at the moment the vehicle reaches the pump; the caller then
	// books the pump.
	void ir_al_surtidor(PlanDeMarcha& P, VehiculoDelArea& V, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, size_t M)
	{
		const ParadaDeSurtidor& S = D.ParadasDeSurtidor[M];
		const Punto2 Surtidor{S.X, S.Y};
		std::vector<Punto2> Camino = trazar_acceso_al_surtidor(Area, D, S.Y);
		std::vector<Punto2> ConSurtidor = Camino;
		ConSurtidor.push_back(Surtidor);
		const double Dur = duracion_de_recorrido(ConSurtidor, Lento, 0.0, Lento);
		std::vector<double>& Cola = O.Colas[M];
		// The free-at time already covers all vehicles planned for this pump, queued ones
		// included, so arriving after it means nobody is left ahead.
		if (P.Reloj + Dur >= O.Surtidores[M])
		{
			P.AnadirRecorrido(std::move(ConSurtidor), Lento, 0.0, Lento, 1.5, 0);
			return;
		}
		const Punto2 Cabeza{D.XDeSurtidores - 12000.0, S.Y};
		Camino.push_back({Cabeza.X - 7000.0 * double(Cola.size()), S.Y});
		P.AnadirRecorrido(std::move(Camino), Lento, 0.0, Lento, 1.5, 0);
		V.espera_en_cola = P.EsperarEnLaCola(Cola, O.Surtidores[M], Cabeza);
		P.AnadirRecorrido({Cabeza, Surtidor}, 0.0, 0.0, 3.0, 1.0, 0);
	}

	void ir_a_la_cola_de_cargadores(PlanDeMarcha& P, const AreaDeServicio& Area, size_t N)
	{
		// Must match the head position in EsperarEnLaColaDeCargadores, or the vehicle would jump
		// when the wait begins.
		const double YCola = borde(Area) + 52000.0;
		const Punto2 Hueco{-28000.0 - 7000.0 * double(N), YCola};
		std::vector<Punto2> L{entrada(Area), {-90000.0, borde(Area) + 26000.0}};
		muestrear_bezier(L, L.back(), {-72000.0, borde(Area) + 26000.0}, {-58000.0, YCola}, 8);
		// The curve ends at X = -58000. Slots 0 to 4 lie ahead of it, the last at -56000; a slot
		// further back would make the path turn round, so it is not added.
		if (Hueco.X > -57000.0) L.push_back(Hueco);
		P.AnadirRecorrido(std::move(L), Lento, 0.0, Lento, 1.5, 0);
	}

	void salir_del_cargador(PlanDeMarcha& P, const AreaDeServicio& Area, const Punto2& C)
	{
		const double B = borde(Area);
		std::vector<Punto2> Atras{C};
		muestrear_bezier(Atras, Atras.front(), {C.X, C.Y - 9000.0}, {C.X - 6000.0, C.Y - 9000.0}, 8);
		// The car drove in towards larger Y, so this leg backs it out. It ends at speed 0 and the
		// next leg starts at 0 from the same point, which puts the change of direction at a
		// standstill.
		P.AnadirRecorrido(std::move(Atras), 0.0, 0.0, 1.5, 1.0, 1);
		std::vector<Punto2> L{{C.X - 6000.0, C.Y - 9000.0}};
		muestrear_bezier(L, L.front(), {C.X + 8000.0, C.Y - 9000.0}, {C.X + 12000.0, B + 42000.0}, 8);
		muestrear_bezier(L, L.back(), {C.X + 16000.0, B + 26000.0}, {C.X + 26000.0, B + 26000.0}, 8);
		trazar_salida_del_area(L, Area, B + 26000.0);
		P.AnadirRecorrido(std::move(L), 0.0, Lento, Lento, 1.5, 0);
	}

	Punto2 salir_de_la_plaza(PlanDeMarcha& P, const AreaDeServicio& Area, const Punto2& B)
	{
		// The lower bound stops a car in a near bay from backing beyond the through lane.
		const double Y2 = std::max(borde(Area) + 26000.0, B.Y - 9000.0);
		std::vector<Punto2> L{B};
		muestrear_bezier(L, L.front(), {B.X, Y2}, {B.X - 6000.0, Y2}, 8);
		P.AnadirRecorrido(std::move(L), 0.0, 0.0, 1.5, 1.0, 1);
		// The car stands still here, so the caller must start the next leg at this point with
		// speed 0.
		return {B.X - 6000.0, Y2};
	}

	// Expects the plan to have reached Desde at speed Vi. It covers the rest of the visit,
	// including the way out, so nothing may be appended afterwards.
	void VehiculoDelArea::PlanearAparcamiento(PlanDeMarcha& P, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O,
		const Punto2& Desde, double Vi, double Minutos)
	{
		// Staff bays are the last ones in the list and are cut off here; the min keeps the
		// unsigned subtraction from wrapping when there are fewer bays than staff places.
		const size_t N = D.PlazasDeCoche.size() - std::min<size_t>(D.PlazasDePersonal, D.PlazasDeCoche.size());
		const int32_t Elegida = primero_libre(O.Plazas, N, semilla >> 11, P.Reloj);
		// With no free bay the car drives straight through, and its bay and stop fields stay
		// untouched.
		if (Elegida < 0)
		{
			P.AnadirHastaLaSalida(Area, Desde, Vi);
			anadir_salida_del_area(P, Area, Lento);
			return;
		}
		const PlazaDeArea& B = D.PlazasDeCoche[size_t(Elegida)];
		recorrido_curvo(P, Desde, B, Vi);
		llegada_a_la_plaza = P.Reloj;
		salida_de_la_plaza = P.Reloj + 60.0 * Minutos;
		parada(P, {B.X, B.Y}, 60.0 * Minutos);
		tiempo_parado = 60.0 * Minutos;
		plaza = Elegida;
		const Punto2 Fuera = mulvo::escena::salir_de_la_plaza(P, Area, {B.X, B.Y});
		// Booked after backing out, with 6 seconds to spare, so the next car does not enter while
		// this one is still leaving.
		O.Plazas[size_t(Elegida)] = P.Reloj + 6.0;
		P.AnadirHastaLaSalida(Area, Fuera, 0.0);
		anadir_salida_del_area(P, Area, Lento);
	}

	// Chooses the pump where fuelling can start soonest, then fuels and either leaves or, for type
	// 1, goes on to park. When there are no pumps or all queues are full, the visit becomes a
	// plain parking stop of type 2.
	void VehiculoDelArea::PlanearRepostaje(PlanDeMarcha& P, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, int32_t Anio)
	{
		anadir_entrada_al_area(P, Area);
		const double T = P.Reloj;
		const double G = double((semilla >> 40) % 21 + 15);
		const double Columna = D.XDeSurtidores, Borde = borde(Area);
		const size_t N = D.ParadasDeSurtidor.size();
		int32_t Mejor = -1;
		if (N > 0)
		{
			// One travel time, measured to the first pump's queue head, serves for all pumps,
			// since it is needed only to compare them.
			std::vector<Punto2> L = trazar_acceso_al_surtidor(Area, D, D.ParadasDeSurtidor[0].Y);
			L.push_back({Columna - 12000.0, D.ParadasDeSurtidor[0].Y});
			const double E = duracion_de_recorrido(L, Lento, 0.0, Lento);
			double MejorNota = 0.0;
			for (size_t K = 0; K < N; ++K)
			{
				const size_t I = (size_t(semilla % N) + K) % N;
				std::vector<double>& Cola = O.Colas[I];
				olvidar_hasta(Cola, T);
				if (Cola.size() >= 3) continue;
				// Fuelling starts at the later of pump free and car arrival: arriving at 100,
				// pumps free at 90 and 130 score 100 and 130. On a tie the first in the seeded
				// rotation wins, which spreads cars over idle pumps.
				const double Nota = std::max(O.Surtidores[I], T + E);
				if (Mejor < 0 || Nota < MejorNota - 0.000001) Mejor = int32_t(I), MejorNota = Nota;
			}
		}
		if (Mejor < 0)
		{
			tipo = 2;
			PlanearAparcamiento(P, Area, D, O, entrada(Area), Lento, G);
			return;
		}
		ir_al_surtidor(P, *this, Area, D, O, size_t(Mejor));
		const ParadaDeSurtidor& S = D.ParadasDeSurtidor[size_t(Mejor)];
		const Punto2 Surtidor{S.X, S.Y};
		const uint64_t Z = semilla;
		const double Pago = Anio >= 2010 ? 60.0 + double((Z >> 23) % 31) : 120.0 + double((Z >> 23) % 91);
		// From 2010 on the stop lasts about 93 to 212 seconds in all; before that, with the longer
		// payment, about 153 to 332.
		const double B = double(20 + (Z >> 15) % 36) * 5.0 / 3.0 + double((Z >> 7) % 31) + Pago;
		llegada_al_surtidor = P.Reloj;
		salida_del_surtidor = P.Reloj + B;
		parada(P, Surtidor, B);
		tiempo_en_surtidor = B;
		surtidor = Mejor;
		O.Surtidores[size_t(Mejor)] = P.Reloj + 6.0;
		const Punto2 Fuera{Columna + 40000.0, Borde + 26000.0};
		std::vector<Punto2> L{Surtidor, {Columna + 16000.0, S.Y}};
		muestrear_bezier(L, L.back(), {Columna + 28000.0, S.Y}, Fuera, 8);
		// A type 1 car ends this leg at Fuera, where the parking plan picks it up; the others
		// extend the same polyline to the way out and do not break the leg.
		if (tipo == 1)
		{
			P.AnadirRecorrido(std::move(L), 0.0, Lento, Lento, 1.5, 0);
			PlanearAparcamiento(P, Area, D, O, Fuera, Lento, G);
			return;
		}
		trazar_salida_del_area(L, Area, Borde + 26000.0);
		P.AnadirRecorrido(std::move(L), 0.0, Lento, Lento, 1.5, 0);
		anadir_salida_del_area(P, Area, Lento);
	}

	// Takes a free charger, or queues for the one that frees up first. One queue serves all
	// chargers, and each planned car moves its charger's free-at time on, so the next car in line
	// sees the following vacancy.
	void VehiculoDelArea::PlanearRecarga(PlanDeMarcha& P, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, int32_t Anio)
	{
		anadir_entrada_al_area(P, Area);
		const double T = P.Reloj;
		const uint64_t Z = semilla;
		const double U = Anio >= 2020 ? 18.0 + double((Z >> 9) % 13) : 25.0 + double((Z >> 9) & 15);
		const size_t N = D.PuestosDeRecarga.size();
		int32_t Libre = primero_libre(O.Cargadores, N, Z >> 13, T);
		if (Libre >= 0)
			recorrido_curvo(P, entrada(Area), D.PuestosDeRecarga[size_t(Libre)], Lento);
		else
		{
			size_t G = 0;
			for (size_t I = 1; I < N; ++I)
				if (O.Cargadores[I] < O.Cargadores[G]) G = I;
			// Guards the index when there are no chargers; the N == 0 test below then sends the
			// car to park.
			const double F = N > 0 ? O.Cargadores[G] : Nunca;
			std::vector<double>& Cola = O.ColaDeCargadores;
			olvidar_hasta(Cola, T);
			// A wait of more than 30 minutes or three cars in line makes the driver give up and
			// park for 10 minutes.
			if (N == 0 || F > T + 1800.0 || Cola.size() >= 3)
			{
				tipo = 2;
				PlanearAparcamiento(P, Area, D, O, entrada(Area), Lento, 10.0);
				return;
			}
			const double YCola = borde(Area) + 52000.0;
			ir_a_la_cola_de_cargadores(P, Area, Cola.size());
			espera_en_cola = P.EsperarEnLaColaDeCargadores(Cola, F, Area);
			const PlazaDeArea& C = D.PuestosDeRecarga[G];
			std::vector<Punto2> A{{-28000.0, YCola}};
			muestrear_bezier(A, A.front(), {C.X, YCola}, {C.X, C.Y - 3000.0}, 8);
			A.push_back({C.X, C.Y});
			P.AnadirRecorrido(std::move(A), 0.0, 0.0, 3.0, 1.0, 0);
			// From here both branches are alike: the car stands at charger Libre and the clock
			// shows its arrival.
			Libre = int32_t(G);
		}
		const PlazaDeArea& C = D.PuestosDeRecarga[size_t(Libre)];
		llegada_a_la_plaza = P.Reloj;
		salida_de_la_plaza = P.Reloj + 60.0 * U;
		parada(P, {C.X, C.Y}, 60.0 * U);
		tiempo_parado = 60.0 * U;
		cargador = Libre;
		// Booked before the backing-out legs are added, hence a wider margin of 16 seconds than at
		// the bays.
		O.Cargadores[size_t(Libre)] = P.Reloj + 16.0;
		salir_del_cargador(P, Area, {C.X, C.Y});
		anadir_salida_del_area(P, Area, Lento);
	}

	void VehiculoDelArea::PlanearCamion(PlanDeMarcha& P, const AreaDeServicio& Area, const DisposicionDelArea& D, OcupacionDelArea& O, double Hora)
	{
		anadir_entrada_al_area(P, Area);
		const double T = P.Reloj, Borde = borde(Area);
		const int32_t Bahia = primero_libre(O.PlazasDeCamion, D.PlazasDeCamion.size(), semilla >> 17, T);
		if (Bahia < 0)
		{
			std::vector<Punto2> L{entrada(Area)};
			trazar_salida_del_area(L, Area, Borde + 26000.0);
			P.AnadirRecorrido(std::move(L), Lento, Lento, Lento, 0.8, 0);
			anadir_salida_del_area(P, Area, Lento);
			return;
		}
		const PlazaDeArea& B = D.PlazasDeCamion[size_t(Bahia)];
		std::vector<Punto2> L{entrada(Area), {B.X - 22000.0, Borde + 26000.0}};
		muestrear_bezier(L, L.back(), {B.X - 12000.0, Borde + 26000.0}, {B.X - 6000.0, Borde + 42000.0}, 8);
		L.push_back({B.X, B.Y});
		P.AnadirRecorrido(std::move(L), Lento, 0.0, Lento, 0.8, 0);
		const uint64_t R = semilla >> 21;
		double Minutos = 0.0;
		// From 21:00 to 3:00 six in ten trucks rest for 540 to 660 minutes. The remaining ones
		// fall through to the daytime split: a quarter stay 20 to 30 minutes, the others 45 to 60.
		if ((Hora >= 21.0 || Hora < 3.0) && R % 10 < 6)
			Minutos = 540.0 + double((R >> 8) % 121);
		else if ((R & 3) == 0)
			Minutos = 20.0 + double((R >> 8) % 11);
		else
			Minutos = 45.0 + double(R & 15);
		llegada_a_la_plaza = P.Reloj;
		salida_de_la_plaza = P.Reloj + 60.0 * Minutos;
		parada(P, {B.X, B.Y}, 60.0 * Minutos);
		plaza_de_camion = Bahia;
		tiempo_parado = 60.0 * Minutos;
		const double Y = D.LateralSalidaCamiones;
		std::vector<Punto2> Fuera{{B.X, B.Y}, {B.X + 6000.0, Borde + 54000.0}};
		muestrear_bezier(Fuera, Fuera.back(), {B.X + 12000.0, Y}, {B.X + 20000.0, Y}, 8);
		trazar_salida_del_area(Fuera, Area, Y);
		P.AnadirRecorrido(std::move(Fuera), 0.0, Lento, Lento, 0.8, 0);
		// Unlike a car bay, this one stays booked until the truck has driven the whole way out.
		O.PlazasDeCamion[size_t(Bahia)] = P.Reloj;
		anadir_salida_del_area(P, Area, Lento);
	}

	// Runs the route on a scratch plan that starts at 0, so its final clock is the duration and
	// the real plan is untouched.
	double duracion_de_recorrido(const std::vector<Punto2>& L, double Vi, double Vf, double Vm)
	{
		PlanDeMarcha P;
		P.Empezar(0.0);
		P.AnadirRecorrido(L, Vi, Vf, Vm, 1.5, 0);
		return P.Reloj;
	}

	// For example 2012 computes -0.05 and is raised to 0.02, 2024 gives 0.25, and the 0.85 cap is
	// reached in 2048.
	double cuota_electrica_del_area(int32_t Anio) { return Anio < 2012 ? 0.0 : std::clamp((Anio - 2014) * 0.025, 0.02, 0.85); }

	void trafico_del_dia_en_el_area(std::vector<VehiculoDelArea>& Salida, const AreaDeServicio& Area, int32_t Dia, int32_t Anio)
	{
		Salida.clear();
		DisposicionDelArea D;
		disposicion_del_area_de_servicio(D, Area, Anio);
		OcupacionDelArea O;
		O.Surtidores.assign(D.ParadasDeSurtidor.size(), Nunca);
		O.Colas.assign(D.ParadasDeSurtidor.size(), {});
		O.Plazas.assign(D.PlazasDeCoche.size(), Nunca);
		O.Cargadores.assign(D.PuestosDeRecarga.size(), Nunca);
		O.PlazasDeCamion.assign(D.PlazasDeCamion.size(), Nunca);
		const double Cuota = cuota_electrica_del_area(Anio);
		std::vector<LlegadaAlArea> Llegadas;
		llegadas_al_area(Llegadas, Area, Dia);
		Salida.reserve(Llegadas.size() + 8);
		for (const LlegadaAlArea& L : Llegadas)
		{
			VehiculoDelArea V;
			PlanDeMarcha P;
			V.semilla = L.Azar;
			V.inicio = L.Segundo;
			P.Empezar(L.Segundo);
			const uint64_t S = L.Azar;
			if (L.Pesado)
			{
				V.tipo = 4;
				// Arrivals from the evening before have negative seconds; adding 24 brings them
				// into range, so -3600 becomes hour 23.
				V.PlanearCamion(P, Area, D, O, std::fmod(L.Segundo / 3600.0 + 24.0, 24.0));
			}
			else if (double(S % 1000) * 0.001 < Cuota && !D.PuestosDeRecarga.empty())
			{
				V.tipo = 3;
				V.PlanearRecarga(P, Area, D, O, Anio);
			}
			else
			{
				// Of 100 values, 10 only park, 62 only refuel and 28 refuel and then park.
				const uint64_t Dd = (S >> 10) % 100;
				if (Dd >= 10)
				{
					V.tipo = Dd < 72 ? 0 : 1;
					V.PlanearRepostaje(P, Area, D, O, Anio);
				}
				else
				{
					V.tipo = 2;
					anadir_entrada_al_area(P, Area);
					V.PlanearAparcamiento(P, Area, D, O, entrada(Area), Lento, double((S >> 30) % 18 + 8));
				}
			}
			V.fin = P.Reloj;
			V.tramos = std::move(P.Tramos);
			Salida.push_back(std::move(V));
		}
		// The staff: two at each shift change, in the bays kept for them.
		const size_t C = D.PlazasDeCoche.size() - std::min<size_t>(D.PlazasDePersonal, D.PlazasDeCoche.size());
		// Shifts start at 22:00 the day before, 6:00, 14:00 and 22:00.
		const double Turnos[4] = {-7200.0, 21600.0, 50400.0, 79200.0};
		for (int32_t Turno = 0; Turno < 4; ++Turno)
			for (int32_t J = 0; J < 2; ++J)
			{
				const double T = Turnos[Turno];
				const uint64_t S = geo::fin_splitmix64(((uint64_t(int64_t(Dia)) * 256u) ^ uint64_t(2 * Turno + J) ^ Area.Clave) + geo::IncrementoSplitMix);
				VehiculoDelArea V;
				PlanDeMarcha P;
				V.tipo = 5;
				V.semilla = S;
				// Staff arrive 960 to 1559 seconds before their shift starts.
				V.inicio = T - 900.0 - double(S % 600 + 60);
				P.Empezar(V.inicio);
				anadir_entrada_al_area(P, Area);
				// Consecutive shifts overlap, so they use different pairs of bays. The fourth
				// reuses the first pair, which was vacated in the morning.
				const size_t Plaza = C + size_t(2 * (Turno % 3) + J);
				if (Plaza < D.PlazasDeCoche.size())
				{
					const PlazaDeArea& B = D.PlazasDeCoche[Plaza];
					recorrido_curvo(P, entrada(Area), B, Lento);
					const double Jt = P.Reloj;
					// Staff leave between 8 h 10 min and 8 h 15 min after the shift starts,
					// however long the drive in took.
					const double K = std::max(0.0, double((S >> 10) % 300) + T + 29400.0 - Jt);
					V.llegada_a_la_plaza = Jt;
					V.salida_de_la_plaza = Jt + K;
					parada(P, {B.X, B.Y}, K);
					V.tiempo_parado = K;
					V.plaza = int32_t(Plaza);
					P.AnadirHastaLaSalida(Area, salir_de_la_plaza(P, Area, {B.X, B.Y}), 0.0);
				}
				else
					P.AnadirHastaLaSalida(Area, entrada(Area), Lento);
				anadir_salida_del_area(P, Area, Lento);
				V.fin = P.Reloj;
				V.tramos = std::move(P.Tramos);
				Salida.push_back(std::move(V));
			}
	}

	// Repackages the day's vehicles and moves their legs instead of copying them, so DelDia is
	// spent afterwards.
	std::vector<VehiculoDeArea> vehiculos_del_area(const AreaDeServicio& Area, int32_t Dia, int32_t Anio)
	{
		std::vector<VehiculoDelArea> DelDia;
		trafico_del_dia_en_el_area(DelDia, Area, Dia, Anio);
		std::vector<VehiculoDeArea> R;
		R.reserve(DelDia.size());
		for (VehiculoDelArea& V : DelDia)
		{
			VehiculoDeArea A{V.tipo, V.semilla, V.inicio, V.fin, {}};
			A.Plan.Inicio = V.inicio;
			A.Plan.Fin = V.fin;
			A.Plan.Tramos = std::move(V.tramos);
			R.push_back(std::move(A));
		}
		return R;
	}
}
