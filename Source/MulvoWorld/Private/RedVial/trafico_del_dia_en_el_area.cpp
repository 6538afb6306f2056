#include "RedVial/trafico_del_dia_en_el_area.h"

#include "Geo/splitmix.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/paso_por_el_area.h"
#include "RedVial/trafico_del_area.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Lento = 8.3;    // m/s inside the area
		constexpr double Nunca = -1.0e9;

		struct OcupacionDelArea
		{
			std::vector<double> Surtidores, Plazas, Cargadores, PlazasDeCamion; // free from
			std::vector<std::vector<double>> Colas;                             // one per pump
			std::vector<double> ColaDeCargadores;
		};

		// The plan being written and the geometry it is written in.
		struct Planificador
		{
			const AreaDeServicio& Area;
			const DisposicionDeArea& D;
			OcupacionDelArea& O;
			int32_t Anio;
			VehiculoDelArea V;
			PlanDeMarcha P;

			double borde() const { return Area.SemiAncho; }
			Punto2 entrada() const { return {-170000.0, borde() + 26000.0}; }
			double columna() const { return D.XDeSurtidores; }

			void recorrido(std::vector<Punto2> L, double Vi, double Vf, double Vm, double A, int32_t Sentido = 0)
			{
				P.AnadirRecorrido(std::move(L), Vi, Vf, Vm, A, Sentido);
			}
			void parada(const Punto2& En, double Segundos) { P.AnadirParada(En, std::max(Segundos, 0.0), 0); }
			void entrar() { anadir_paso_por_el_area_contraria(P, Area); }
			void salir(double Vi) { anadir_paso_por_el_area(P, Area, Vi); }
			// From a road of the area at that lateral to the exit point.
			void trazar_salida(std::vector<Punto2>& L, double Y) const { trazar_entrada_al_area(L, Area, Y); }
			void hasta_la_salida(const Punto2& Desde, double Vi)
			{
				std::vector<Punto2> L{Desde};
				trazar_salida(L, borde() + 26000.0);
				recorrido(std::move(L), Vi, Lento, Lento, 1.5);
			}
			// From the entrance to the lane of the pump at lateral Y.
			std::vector<Punto2> acceso_al_surtidor(double Y) const
			{
				std::vector<Punto2> L{entrada(), {columna() - 60000.0, borde() + 26000.0}};
				muestrear_bezier(L, L.back(), {columna() - 48000.0, borde() + 26000.0}, {columna() - 36000.0, Y}, 8);
				return L;
			}
			// Along a lane into a bay that faces across it.
			void recorrido_curvo(const Punto2& Desde, const PlazaDeArea& B, double Vi) { anadir_recorrido_curvo(P, Desde, Vi, {B.X, B.Y}); }
			Punto2 salir_de_la_plaza(const PlazaDeArea& B)
			{
				const double Y2 = std::max(borde() + 26000.0, B.Y - 9000.0);
				std::vector<Punto2> L{{B.X, B.Y}};
				muestrear_bezier(L, L.front(), {B.X, Y2}, {B.X - 6000.0, Y2}, 8);
				recorrido(std::move(L), 0.0, 0.0, 1.5, 1.0, 1);
				return {B.X - 6000.0, Y2};
			}
			// Waits through the queue's slots (7 m apart) and at its head until Libre.
			double esperar_en_la_cola(std::vector<double>& Cola, double Libre, const std::function<Punto2(size_t)>& Hueco)
			{
				const double T0 = P.Reloj;
				size_t N = Cola.size();
				for (const double Q : Cola)
				{
					parada(Hueco(N), Q - P.Reloj);
					recorrido({Hueco(N), Hueco(N - 1)}, 0.0, 0.0, 3.0, 1.0);
					N -= 1;
				}
				parada(Hueco(0), Libre - P.Reloj);
				Cola.push_back(P.Reloj);
				return P.Reloj - T0;
			}

			void aparcar(const Punto2& Desde, double Vi, double Minutos)
			{
				const size_t N = D.PlazasDeCoche.size() - std::min<size_t>(D.PlazasDePersonal, D.PlazasDeCoche.size());
				int32_t Elegida = -1;
				for (size_t K = 0; K < N && Elegida < 0; ++K)
				{
					const size_t I = (size_t(V.semilla >> 11) % N + K) % N;
					if (O.Plazas[I] <= P.Reloj) Elegida = int32_t(I);
				}
				if (Elegida < 0)
				{
					hasta_la_salida(Desde, Vi);
					salir(Lento);
					return;
				}
				const PlazaDeArea& B = D.PlazasDeCoche[size_t(Elegida)];
				recorrido_curvo(Desde, B, Vi);
				V.llegada_a_la_plaza = P.Reloj;
				V.salida_de_la_plaza = P.Reloj + 60.0 * Minutos;
				parada({B.X, B.Y}, 60.0 * Minutos);
				V.tiempo_parado = 60.0 * Minutos;
				V.plaza = Elegida;
				const Punto2 Fuera = salir_de_la_plaza(B);
				O.Plazas[size_t(Elegida)] = P.Reloj + 6.0;
				hasta_la_salida(Fuera, 0.0);
				salir(Lento);
			}

			void repostar()
			{
				entrar();
				const double T = P.Reloj;
				const double G = double((V.semilla >> 40) % 21 + 15);
				const size_t N = D.ParadasDeSurtidor.size();
				int32_t Mejor = -1;
				if (N > 0)
				{
					std::vector<Punto2> L = acceso_al_surtidor(D.ParadasDeSurtidor[0].Y);
					L.push_back({columna() - 12000.0, D.ParadasDeSurtidor[0].Y});
					const double E = duracion_de_recorrido(L, Lento, 0.0, Lento);
					double MejorNota = 0.0;
					for (size_t K = 0; K < N; ++K)
					{
						const size_t I = (size_t(V.semilla % N) + K) % N;
						std::vector<double>& Cola = O.Colas[I];
						Cola.erase(std::remove_if(Cola.begin(), Cola.end(), [T](double Q) { return Q <= T; }), Cola.end());
						if (Cola.size() >= 3) continue;
						const double Nota = std::max(O.Surtidores[I], T + E);
						if (Mejor < 0 || Nota < MejorNota - 0.000001) Mejor = int32_t(I), MejorNota = Nota;
					}
				}
				if (Mejor < 0)
				{
					V.tipo = 2;
					aparcar(entrada(), Lento, G);
					return;
				}
				const ParadaDeSurtidor& S = D.ParadasDeSurtidor[size_t(Mejor)];
				const Punto2 Surtidor{S.X, S.Y};
				{
					std::vector<Punto2> Camino = acceso_al_surtidor(S.Y);
					std::vector<Punto2> ConSurtidor = Camino;
					ConSurtidor.push_back(Surtidor);
					const double Dur = duracion_de_recorrido(ConSurtidor, Lento, 0.0, Lento);
					std::vector<double>& Cola = O.Colas[size_t(Mejor)];
					if (P.Reloj + Dur >= O.Surtidores[size_t(Mejor)])
						recorrido(std::move(ConSurtidor), Lento, 0.0, Lento, 1.5);
					else
					{
						const auto Hueco = [&](size_t K) { return Punto2{columna() - 12000.0 - 7000.0 * double(K), S.Y}; };
						Camino.push_back(Hueco(Cola.size()));
						recorrido(std::move(Camino), Lento, 0.0, Lento, 1.5);
						V.espera_en_cola = esperar_en_la_cola(Cola, O.Surtidores[size_t(Mejor)], Hueco);
						recorrido({Hueco(0), Surtidor}, 0.0, 0.0, 3.0, 1.0);
					}
				}
				const uint64_t Z = V.semilla;
				const double Pago = Anio >= 2010 ? 60.0 + double((Z >> 23) % 31) : 120.0 + double((Z >> 23) % 91);
				const double B = double(20 + (Z >> 15) % 36) * 5.0 / 3.0 + double((Z >> 7) % 31) + Pago;
				V.llegada_al_surtidor = P.Reloj;
				V.salida_del_surtidor = P.Reloj + B;
				parada(Surtidor, B);
				V.tiempo_en_surtidor = B;
				V.surtidor = Mejor;
				O.Surtidores[size_t(Mejor)] = P.Reloj + 6.0;
				const Punto2 Fuera{columna() + 40000.0, borde() + 26000.0};
				std::vector<Punto2> L{Surtidor, {columna() + 16000.0, S.Y}};
				muestrear_bezier(L, L.back(), {columna() + 28000.0, S.Y}, Fuera, 8);
				if (V.tipo == 1)
				{
					recorrido(std::move(L), 0.0, Lento, Lento, 1.5);
					aparcar(Fuera, Lento, G);
					return;
				}
				trazar_salida(L, borde() + 26000.0);
				recorrido(std::move(L), 0.0, Lento, Lento, 1.5);
				salir(Lento);
			}

			void recargar()
			{
				entrar();
				const double T = P.Reloj;
				const uint64_t Z = V.semilla;
				const double U = Anio >= 2020 ? 18.0 + double((Z >> 9) % 13) : 25.0 + double((Z >> 9) & 15);
				const size_t N = D.PuestosDeRecarga.size();
				int32_t Libre = -1;
				for (size_t K = 0; K < N && Libre < 0; ++K)
				{
					const size_t I = (size_t((Z >> 13) % N) + K) % N;
					if (O.Cargadores[I] <= T) Libre = int32_t(I);
				}
				if (Libre >= 0)
					recorrido_curvo(entrada(), D.PuestosDeRecarga[size_t(Libre)], Lento);
				else
				{
					size_t G = 0;
					for (size_t I = 1; I < N; ++I)
						if (O.Cargadores[I] < O.Cargadores[G]) G = I;
					const double F = O.Cargadores[G];
					std::vector<double>& Cola = O.ColaDeCargadores;
					Cola.erase(std::remove_if(Cola.begin(), Cola.end(), [T](double Q) { return Q <= T; }), Cola.end());
					if (F > T + 1800.0 || Cola.size() >= 3)
					{
						V.tipo = 2;
						aparcar(entrada(), Lento, 10.0);
						return;
					}
					const double YCola = borde() + 52000.0;
					const auto Hueco = [&](size_t K) { return Punto2{-28000.0 - 7000.0 * double(K), YCola}; };
					std::vector<Punto2> L{entrada(), {-90000.0, borde() + 26000.0}};
					muestrear_bezier(L, L.back(), {-72000.0, borde() + 26000.0}, {-58000.0, YCola}, 8);
					if (Hueco(Cola.size()).X > -57000.0) L.push_back(Hueco(Cola.size()));
					recorrido(std::move(L), Lento, 0.0, Lento, 1.5);
					V.espera_en_cola = esperar_en_la_cola(Cola, F, Hueco);
					const PlazaDeArea& C = D.PuestosDeRecarga[G];
					std::vector<Punto2> A{Hueco(0)};
					muestrear_bezier(A, A.front(), {C.X, YCola}, {C.X, C.Y - 3000.0}, 8);
					A.push_back({C.X, C.Y});
					recorrido(std::move(A), 0.0, 0.0, 3.0, 1.0);
					Libre = int32_t(G);
				}
				const PlazaDeArea& C = D.PuestosDeRecarga[size_t(Libre)];
				V.llegada_a_la_plaza = P.Reloj;
				V.salida_de_la_plaza = P.Reloj + 60.0 * U;
				parada({C.X, C.Y}, 60.0 * U);
				V.tiempo_parado = 60.0 * U;
				V.cargador = Libre;
				O.Cargadores[size_t(Libre)] = P.Reloj + 16.0;
				std::vector<Punto2> Atras{{C.X, C.Y}};
				muestrear_bezier(Atras, Atras.front(), {C.X, C.Y - 9000.0}, {C.X - 6000.0, C.Y - 9000.0}, 8);
				recorrido(std::move(Atras), 0.0, 0.0, 1.5, 1.0, 1);
				std::vector<Punto2> L{{C.X - 6000.0, C.Y - 9000.0}};
				muestrear_bezier(L, L.front(), {C.X + 8000.0, C.Y - 9000.0}, {C.X + 12000.0, borde() + 42000.0}, 8);
				muestrear_bezier(L, L.back(), {C.X + 16000.0, borde() + 26000.0}, {C.X + 26000.0, borde() + 26000.0}, 8);
				trazar_salida(L, borde() + 26000.0);
				recorrido(std::move(L), 0.0, Lento, Lento, 1.5);
				salir(Lento);
			}

			void camion(double Hora)
			{
				entrar();
				const double T = P.Reloj;
				const size_t N = D.PlazasDeCamion.size();
				int32_t Bahia = -1;
				for (size_t K = 0; K < N && Bahia < 0; ++K)
				{
					const size_t I = (size_t((V.semilla >> 17) % N) + K) % N;
					if (O.PlazasDeCamion[I] <= T) Bahia = int32_t(I);
				}
				if (Bahia < 0)
				{
					std::vector<Punto2> L{entrada()};
					trazar_salida(L, borde() + 26000.0);
					recorrido(std::move(L), Lento, Lento, Lento, 0.8);
					salir(Lento);
					return;
				}
				const PlazaDeArea& B = D.PlazasDeCamion[size_t(Bahia)];
				std::vector<Punto2> L{entrada(), {B.X - 22000.0, borde() + 26000.0}};
				muestrear_bezier(L, L.back(), {B.X - 12000.0, borde() + 26000.0}, {B.X - 6000.0, borde() + 42000.0}, 8);
				L.push_back({B.X, B.Y});
				recorrido(std::move(L), Lento, 0.0, Lento, 0.8);
				const uint64_t R = V.semilla >> 21;
				double Minutos = 0.0;
				if ((Hora >= 21.0 || Hora < 3.0) && R % 10 < 6)
					Minutos = 540.0 + double((R >> 8) % 121);
				else if ((R & 3) == 0)
					Minutos = 20.0 + double((R >> 8) % 11);
				else
					Minutos = 45.0 + double(R & 15);
				V.llegada_a_la_plaza = P.Reloj;
				V.salida_de_la_plaza = P.Reloj + 60.0 * Minutos;
				parada({B.X, B.Y}, 60.0 * Minutos);
				V.plaza_de_camion = Bahia;
				V.tiempo_parado = 60.0 * Minutos;
				const double Y = D.LateralSalidaCamiones;
				std::vector<Punto2> Fuera{{B.X, B.Y}, {B.X + 6000.0, borde() + 54000.0}};
				muestrear_bezier(Fuera, Fuera.back(), {B.X + 12000.0, Y}, {B.X + 20000.0, Y}, 8);
				trazar_salida(Fuera, Y);
				recorrido(std::move(Fuera), 0.0, Lento, Lento, 0.8);
				O.PlazasDeCamion[size_t(Bahia)] = P.Reloj;
				salir(Lento);
			}

			VehiculoDelArea terminar()
			{
				V.fin = P.Reloj;
				V.tramos = std::move(P.Tramos);
				return std::move(V);
			}
		};
	}

	double duracion_de_recorrido(const std::vector<Punto2>& L, double Vi, double Vf, double Vm)
	{
		PlanDeMarcha P;
		P.Empezar(0.0);
		P.AnadirRecorrido(L, Vi, Vf, Vm, 1.5, 0);
		return P.Reloj;
	}

	double cuota_electrica_del_area(int32_t Anio) { return Anio < 2012 ? 0.0 : std::clamp((Anio - 2014) * 0.025, 0.02, 0.85); }

	void trafico_del_dia_en_el_area(std::vector<VehiculoDelArea>& Salida, const AreaDeServicio& Area, int32_t Dia, int32_t Anio)
	{
		Salida.clear();
		const DisposicionDeArea D = disposicion_del_area_de_servicio(Area, Anio);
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
			Planificador Q{Area, D, O, Anio, {}, {}};
			Q.V.semilla = L.Azar;
			Q.V.inicio = L.Segundo;
			Q.P.Empezar(L.Segundo);
			const uint64_t S = L.Azar;
			if (L.Pesado)
			{
				Q.V.tipo = 4;
				Q.camion(std::fmod(L.Segundo / 3600.0 + 24.0, 24.0));
			}
			else if (double(S % 1000) * 0.001 < Cuota && !D.PuestosDeRecarga.empty())
			{
				Q.V.tipo = 3;
				Q.recargar();
			}
			else
			{
				const uint64_t Dd = (S >> 10) % 100;
				if (Dd >= 10)
				{
					Q.V.tipo = Dd < 72 ? 0 : 1;
					Q.repostar();
				}
				else
				{
					Q.V.tipo = 2;
					Q.entrar();
					Q.aparcar(Q.entrada(), Lento, double((S >> 30) % 18 + 8));
				}
			}
			Salida.push_back(Q.terminar());
		}
		// The staff: two at each shift change, in the bays kept for them.
		const size_t C = D.PlazasDeCoche.size() - std::min<size_t>(D.PlazasDePersonal, D.PlazasDeCoche.size());
		const double Turnos[4] = {-7200.0, 21600.0, 50400.0, 79200.0};
		for (int32_t Turno = 0; Turno < 4; ++Turno)
			for (int32_t J = 0; J < 2; ++J)
			{
				const double T = Turnos[Turno];
				const uint64_t S = geo::fin_splitmix64(((uint64_t(int64_t(Dia)) * 256u) ^ uint64_t(2 * Turno + J) ^ Area.Clave) + geo::IncrementoSplitMix);
				Planificador Q{Area, D, O, Anio, {}, {}};
				Q.V.tipo = 5;
				Q.V.semilla = S;
				Q.V.inicio = T - 900.0 - double(S % 600 + 60);
				Q.P.Empezar(Q.V.inicio);
				Q.entrar();
				const size_t Plaza = C + size_t(2 * (Turno % 3) + J);
				if (Plaza < D.PlazasDeCoche.size())
				{
					const PlazaDeArea& B = D.PlazasDeCoche[Plaza];
					Q.recorrido_curvo(Q.entrada(), B, Lento);
					const double Jt = Q.P.Reloj;
					const double K = std::max(0.0, double((S >> 10) % 300) + T + 29400.0 - Jt);
					Q.V.llegada_a_la_plaza = Jt;
					Q.V.salida_de_la_plaza = Jt + K;
					Q.parada({B.X, B.Y}, K);
					Q.V.tiempo_parado = K;
					Q.V.plaza = int32_t(Plaza);
					Q.hasta_la_salida(Q.salir_de_la_plaza(B), 0.0);
				}
				else
					Q.hasta_la_salida(Q.entrada(), Lento);
				Q.salir(Lento);
				Salida.push_back(Q.terminar());
			}
	}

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
