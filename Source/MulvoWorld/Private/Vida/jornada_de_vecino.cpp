#include "Vida/jornada_de_vecino.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	TramoDeJornada Vecino::TramoDeLaJornada(double Minuto) const
	{
		const size_t N = Paradas.size();
		if (N == 0) return {};
		double X = std::fmod(Minuto, 1440.0);
		if (X < 0.0) X += 1440.0;
		for (size_t K = 0; K < N; ++K)
		{
			const double P = Paradas[(K + N - 1) % N].Fin;
			double C = X - P;
			if (C < 0.0) C += 1440.0;
			double Tramo = double(Paradas[K].Fin) - P;
			if (Tramo <= 0.0) Tramo += 1440.0;
			if (C < Tramo) return {int64_t(K), C};
		}
		return {};
	}

	std::vector<Punto2> camino_de_parada(const Vecino& V, uint64_t K)
	{
		const size_t N = V.Paradas.size();
		if (N == 0) return {};
		const size_t I = size_t(K % N);
		const ParadaDeJornada& Antes = V.Paradas[(I + N - 1) % N];
		const ParadaDeJornada& P = V.Paradas[I];
		std::vector<Punto2> C;
		C.reserve(P.Camino.size() + 2);
		C.push_back({double(Antes.X), double(Antes.Y)});
		for (const PuntoDelPueblo& Q : P.Camino) C.push_back({double(Q.X), double(Q.Y)});
		C.push_back({double(P.X), double(P.Y)});
		return C;
	}

	double longitud_de_camino(const std::vector<Punto2>& Camino)
	{
		double L = 0.0;
		for (size_t I = 1; I < Camino.size(); ++I) L += std::hypot(Camino[I].X - Camino[I - 1].X, Camino[I].Y - Camino[I - 1].Y);
		return L;
	}

	PuntoDelCamino punto_del_camino(const std::vector<Punto2>& Camino, double D)
	{
		if (Camino.size() < 2)
		{
			if (Camino.empty()) return {};
			return {int64_t(Camino.back().X), int64_t(Camino.back().Y), 0};
		}
		for (size_t I = 1; I < Camino.size(); ++I)
		{
			const Punto2 A = Camino[I - 1], B = Camino[I];
			const double Dx = B.X - A.X, Dy = B.Y - A.Y, F = std::hypot(Dx, Dy);
			if (D > F && I + 1 < Camino.size())
			{
				D -= F;
				continue;
			}
			const double T = F > 0.0 ? std::clamp(D / F, 0.0, 1.0) : 1.0;
			PuntoDelCamino P;
			P.X = int64_t(A.X + T * Dx);
			P.Y = int64_t(A.Y + T * Dy);
			if (F > 0.0)
			{
				double R = std::atan2(Dy, Dx) * 18000.0 / 3.14159265358979323846;
				if (R < 0.0) R += 36000.0;
				P.Rumbo = std::min<int32_t>(int32_t(R), 35999);
			}
			return P;
		}
		return {};
	}

	void separar_puntos(std::vector<Punto2>& Puntos, double Distancia, int Pasadas)
	{
		const size_t N = Puntos.size();
		for (int Pasada = 0; Pasada < Pasadas; ++Pasada)
		{
			bool bMovido = false;
			for (size_t J = 0; J < N; ++J)
			{
				// The pairs of point j count their tries from 2 (j + 1).
				double A = 2.0 * double(J + 1);
				for (size_t K = J + 1; K < N; ++K, A += 1.0)
				{
					Punto2& P = Puntos[J];
					Punto2& Q = Puntos[K];
					double Dx = Q.X - P.X, Dy = Q.Y - P.Y;
					const double C = std::hypot(Dx, Dy);
					if (C >= Distancia) continue;
					if (C < 1e-6)
					{
						Dx = std::cos(A * 2.399963229728653);
						Dy = std::sin(A * 2.399963229728653);
					}
					else Dx /= C, Dy /= C;
					const double M = (Distancia - C) * 0.5;
					P.X -= Dx * M, P.Y -= Dy * M;
					Q.X += Dx * M, Q.Y += Dy * M;
					bMovido = true;
				}
			}
			if (!bMovido) return;
		}
	}

	void situar_vecino(EstadoDeSer& E, const Vecino& V, double Minuto)
	{
		if (V.Paradas.empty()) return;
		const TramoDeJornada T = V.TramoDeLaJornada(Minuto);
		E.Parada = T.Parada;
		const double L = longitud_de_camino(camino_de_parada(V, uint64_t(T.Parada)));
		const double W = double(V.Velocidad) * 60.0 / std::max(V.Paso, 0.001) * T.Minutos;
		if (V.Paradas[size_t(T.Parada)].Camino.empty() || L <= W)
		{
			E.Llegado = 1;
			E.Recorrido = L;
		}
		else
		{
			E.Llegado = 0;
			E.Recorrido = W;
		}
		E.AlturaValida = 0;
	}

	void liberar_asiento(std::vector<int32_t>& OcupanteDeAsiento, EstadoDeSer& E, int32_t I)
	{
		if (E.Asiento >= 0 && size_t(E.Asiento) < OcupanteDeAsiento.size() && OcupanteDeAsiento[size_t(E.Asiento)] == I)
			OcupanteDeAsiento[size_t(E.Asiento)] = -1;
		E.Asiento = -1;
		E.Levantarse = 0;
		E.RapidezAlAsiento = 0.0;
	}

	namespace
	{
		bool Oculta(uint8_t Actividad) { return Actividad == Durmiendo || Actividad == FueraDelPueblo; }
	}

	PoseDeSer paso_de_jornada(EstadoDeSer& E, const Vecino& V, double Minuto, float Dt, std::vector<int32_t>& OcupanteDeAsiento, int32_t I)
	{
		PoseDeSer Pose;
		const int64_t N = int64_t(V.Paradas.size());
		if (N == 0) return Pose;
		const TramoDeJornada T = V.TramoDeLaJornada(Minuto);
		if (E.Parada < 0 || E.Parada >= N) E.Parada = 0;
		if (E.Llegado)
		{
			const int64_t Adelanto = (N + T.Parada - E.Parada) % N;
			if (Adelanto > 2)
			{
				liberar_asiento(OcupanteDeAsiento, E, I);
				situar_vecino(E, V, Minuto);
			}
			else if (Adelanto > 0)
			{
				if (E.Asiento >= 0) E.Levantarse = 1;
				else
				{
					const uint8_t Antes = V.Paradas[size_t(E.Parada)].Actividad;
					E.Llegado = 0;
					E.Recorrido = 0.0;
					E.Parada = (E.Parada + 1) % N;
					const ParadaDeJornada& Nueva = V.Paradas[size_t(E.Parada)];
					// No walk between two stops where the being is not seen.
					if (Nueva.Camino.empty() && Oculta(Nueva.Actividad) && Oculta(Antes)) E.Llegado = 1;
				}
			}
		}
		const std::vector<Punto2> Tramo = camino_de_parada(V, uint64_t(E.Parada));
		const ParadaDeJornada& Parada = V.Paradas[size_t(E.Parada)];
		const double L = longitud_de_camino(Tramo);
		if (!E.Llegado)
		{
			if (V.Clase == 0)
			{
				const double Resta = (L - E.Recorrido) * 0.001;
				const double Tope = std::min(std::sqrt(std::max(Resta, 0.0) * 3.2), std::max(double(V.Velocidad) * 0.001, 0.0));
				if (E.Rapidez >= Tope) E.Rapidez = std::max(Tope, E.Rapidez - 1.6 * Dt);
				else E.Rapidez = std::min(Tope, E.Rapidez + 1.1 * Dt);
				E.Recorrido += std::max(E.Rapidez, 0.05) * 1000.0 * Dt;
			}
			else
			{
				E.Rapidez = double(V.Velocidad) * 0.001;
				E.Recorrido += double(V.Velocidad) * Dt;
			}
			E.Actividad = Andando;
			E.Visible = 1;
			Pose.Cosa = Parada.Cosa;
			if (E.Recorrido >= L)
			{
				E.Llegado = 1;
				E.Rapidez = 0.0;
			}
			else
			{
				const PuntoDelCamino Q = punto_del_camino(Tramo, E.Recorrido);
				Pose.X = double(Q.X), Pose.Y = double(Q.Y);
				Pose.Rumbo = double(Q.Rumbo) * 0.01;
				Pose.Velocidad = float(E.Rapidez * 100.0);
				return Pose;
			}
		}
		const PuntoDelCamino Q = punto_del_camino(Tramo, L);
		Pose.X = double(Q.X), Pose.Y = double(Q.Y);
		Pose.Rumbo = double(Q.Rumbo) * 0.01;
		E.Actividad = Parada.Actividad;
		E.Visible = Oculta(Parada.Actividad) ? 0 : 1;
		Pose.EnParada = true;
		return Pose;
	}

	bool furgoneta_a_la_vista(const FurgonetaDeMudanza& F, double Minuto, double Distancia2)
	{
		return Minuto >= double(F.Inicio) && Minuto < double(F.Fin) && Distancia2 <= 2.25e10;
	}

	bool junto_a_la_puerta(double Dx, double Dy, double Dz) { return Dx * Dx + Dy * Dy < 36100.0 && std::abs(Dz) < 160.0; }
	bool jugador_junto_a_la_puerta(double Dx, double Dy) { return Dx * Dx + Dy * Dy < 67600.0; }

	CambioDePuerta paso_de_puerta(bool bOcupada, bool bCerrada, bool bJugadorCerca, float Dt, uint8_t& AbiertaPorElPueblo, float& Contador)
	{
		if (bOcupada)
		{
			Contador = 0.f;
			if (!bCerrada) return CambioDePuerta::Nada;
			AbiertaPorElPueblo = 1;
			return CambioDePuerta::Abrir;
		}
		Contador += Dt;
		if (!AbiertaPorElPueblo || Contador <= 1.5f || bJugadorCerca) return CambioDePuerta::Nada;
		AbiertaPorElPueblo = 0;
		return CambioDePuerta::Cerrar;
	}
}
