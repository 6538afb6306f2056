#include "Vida/paradas_de_vecino.h"

#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr double Grados = 57.29577951308232;

		// The smoothstep of u clamped to [0, 1].
		double Suave(double U)
		{
			U = std::clamp(U, 0.0, 1.0);
			return U * U * (3.0 - 2.0 * U);
		}
	}

	RejillaDeSitio rejilla_de_sitio(const SitioDelPueblo& S)
	{
		RejillaDeSitio G;
		const int64_t Ax = int64_t(std::floor(std::max(double(S.X1 - S.X0) - 5000.0, 0.0) / 3200.0));
		const int64_t Ay = int64_t(std::floor(std::max(double(S.Y1 - S.Y0) - 5000.0, 0.0) / 3200.0));
		G.Columnas = 1 + Ax, G.Filas = 1 + Ay;
		G.OrigenX = double((S.X0 + S.X1) / 2 - 1600 * Ax);
		G.OrigenY = double((S.Y0 + S.Y1) / 2 - 1600 * Ay);
		return G;
	}

	Punto2 nodo_de_rejilla(const RejillaDeSitio& G, double X, double Y)
	{
		const double Cx = std::clamp(std::round((X - G.OrigenX) / 3200.0), 0.0, double(std::max<int64_t>(G.Columnas - 1, 0)));
		const double Cy = std::clamp(std::round((Y - G.OrigenY) / 3200.0), 0.0, double(std::max<int64_t>(G.Filas - 1, 0)));
		return {std::trunc(G.OrigenX + 3200.0 * Cx), std::trunc(G.OrigenY + 3200.0 * Cy)};
	}

	PasoDeAnimal paseo_de_animal(int64_t Radio, uint8_t Actividad, uint64_t Semilla, double T)
	{
		const double R = Radio >= 1 ? double(Radio) : (Actividad == Pastando ? 4000.0 : 2500.0);
		const double Fi = (double((Semilla / 1024) % 100) * 0.00005333333333333333 + 0.006666666666666667) * T + double(Semilla % 1000) * 0.0063;
		PasoDeAnimal P;
		P.X = R * std::cos(Fi);
		P.Y = R * std::sin(1.3 * Fi);
		const double Dy = 1.3 * std::cos(1.3 * Fi), Dx = -std::sin(Fi);
		P.Rumbo = (Dx == 0.0 && Dy == 0.0) ? 0.0 : std::round(std::atan2(Dy, Dx) * Grados * 100.0) * 0.01;
		return P;
	}

	PuestoEnObra puesto_en_la_obra(const ObraDelPueblo& Obra, int64_t W, double T)
	{
		const double Ax = 7200.0, Ay = 3400.0 + 500.0 * double(W);
		const double Bx = 6600.0, By = 2200.0 * double(W) - 2200.0;
		PuestoEnObra P{Bx, By, Trabajando, 0};
		if (Obra.Parada) return {6600.0, 3400.0 + 500.0 * double(W), Charlando, 0};
		// The warehouse's barrow (cement sacks) needs no hand; a lorry does.
		if (Obra.Descargando && Obra.MaterialDeDescarga != 1 && W == 0) return {6700.0, -1250.0, Trabajando, 0};
		const EtapaDeObra* Etapa = nullptr;
		for (const EtapaDeObra& E : fases_de_obra())
			if (double(E.FinEnMilesimas) > Obra.Avance)
			{
				Etapa = &E;
				break;
			}
		if (!Etapa || Etapa->PlantaAlta) return P;
		const double C = std::fmod(13.0 * double(W) + T, 40.0);
		if (C < 8.0)
		{
			const double E = Suave(C / 8.0);
			const uint8_t Cosa = Etapa->Tejas > 0 ? 7 : Etapa->Ladrillos > 0 ? 4 : Etapa->BarrasDeFerralla > 0 ? 6 : 5;
			return {Ax + (Bx - Ax) * E, Ay + (By - Ay) * E, Andando, Cosa};
		}
		if (C < 30.0) return P;
		if (C < 38.0)
		{
			const double E = Suave((C - 30.0) / 8.0);
			return {Bx + (Ax - Bx) * E, By + (Ay - By) * E, Andando, 0};
		}
		return {Ax, Ay, Trabajando, 0};
	}

	bool ojeada_al_jugador(uint64_t Semilla, double T, double Metros)
	{
		const double U = std::fmod(double(mezcla64(Semilla ^ 0xf5a) % 1000) * 0.01 + T, double(mezcla64(Semilla ^ 0x3e5a) % 1000) * 0.004 + 6.0);
		return U < 3.4 - 0.38 * Metros;
	}

	double angulo_de_ojeada(uint64_t Semilla, double T)
	{
		const double P = double(mezcla64(Semilla ^ 0xc0ee) % 100) * 0.02 + 2.5;
		const uint64_t K = uint64_t(int64_t(std::floor(T / P)));
		return double(mezcla64((K * 0x9e3779b97f4a7c15ull) ^ Semilla) % 61) - 30.0;
	}

	bool quiere_sentarse(uint8_t Actividad, int64_t Parada, uint64_t Semilla, int32_t Edad)
	{
		const uint64_t X = mezcla64((uint64_t(Parada) * 40503u) ^ Semilla ^ 0xba2c0) % 100;
		if (Actividad == Descansando) return X < 90;
		if (Actividad == Charlando) return X < (Edad >= 65 ? 70u : 20u);
		return false;
	}

	Punto2 punto_de_asiento(const BancoDeLaPlaza& B, int32_t Lado)
	{
		const double C = (double(std::clamp(Lado, 0, 1)) - 0.5) * 600.0;
		const double A = B.Orientacion / Grados;
		return {double(B.X) - C * std::sin(A) - 60.0 * std::cos(A), double(B.Y) + C * std::cos(A) - 60.0 * std::sin(A)};
	}
}
