#include "Urbanismo/red_de_celda.h"
#include "Terreno/ayudas_planas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mulvo::escena
{
	namespace
	{
		template <typename T>
		void tomar(std::vector<T>& Destino, std::vector<T>& Origen)
		{
			Destino = std::move(Origen);
			Origen.clear();
		}

		float de_la_lista(const std::vector<float>& L, std::size_t I) { return I < L.size() ? L[I] : 0.f; }
	}

	RedDeCelda& RedDeCelda::operator=(RedDeCelda&& O) noexcept
	{
		if (this == &O) return *this;
		tomar(Boquillas, O.Boquillas);
		tomar(Farolas, O.Farolas);
		tomar(Pantallas, O.Pantallas);
		tomar(Franjas, O.Franjas);
		tomar(PlazasDePeaje, O.PlazasDePeaje);
		tomar(Peajes, O.Peajes);
		tomar(PeajesDeSalida, O.PeajesDeSalida);
		tomar(Areas, O.Areas);
		tomar(Bloques, O.Bloques);
		tomar(Biondas, O.Biondas);
		tomar(Medianas, O.Medianas);
		tomar(Tramos, O.Tramos);
		tomar(Cruces, O.Cruces);
		tomar(Glorietas, O.Glorietas);
		tomar(Senales, O.Senales);
		tomar(Hitos, O.Hitos);
		tomar(AreasPintadas, O.AreasPintadas);
		Reservado = O.Reservado;
		tomar(Incidencias, O.Incidencias);
		tomar(BandasDeObra, O.BandasDeObra);
		tomar(BandasDeObraClaras, O.BandasDeObraClaras);
		tomar(Cunetas, O.Cunetas);
		tomar(Postes, O.Postes);
		tomar(Cables, O.Cables);
		return *this;
	}

	bool RedDeCelda::PuntoEnCalzada(const std::vector<FranjaDeCalzada>& Franjas, double X, double Y, double Margen)
	{
		for (const FranjaDeCalzada& F : Franjas)
		{
			const std::size_t N = std::min(F.BordeA.size(), F.BordeB.size());
			const auto Medio = [&](std::size_t I)
			{ return std::pair{(double(F.BordeA[I].X) + F.BordeB[I].X) * 0.5, (double(F.BordeA[I].Y) + F.BordeB[I].Y) * 0.5}; };
			const auto Ancho = [&](std::size_t I)
			{ return std::hypot(double(F.BordeA[I].X) - F.BordeB[I].X, double(F.BordeA[I].Y) - F.BordeB[I].Y); };
			for (std::size_t I = 1; I < N; ++I)
			{
				const auto [X0, Y0] = Medio(I - 1);
				const auto [X1, Y1] = Medio(I);
				const double D = proyeccion_sobre_eje({X, Y}, {X0, Y0}, {X1, Y1});
				if (D < std::max(Ancho(I - 1), Ancho(I)) * 0.5 + Margen) return true;
			}
		}
		return false;
	}

	PuntoEnTramo TramoEnCelda::PuntoADistancia(double T) const
	{
		PuntoEnTramo R;
		if (Puntos.empty()) return R;
		R.X = Puntos[0].X;
		R.Y = Puntos[0].Y;
		R.Peralte = de_la_lista(Peraltes, 0);
		const std::size_t N = std::min(Puntos.size(), Distancias.size());
		if (N < 2) return R;
		std::size_t I = 1;
		while (I < N - 1 && !(T <= Distancias[I])) ++I;
		const double D0 = Distancias[I - 1], D1 = Distancias[I];
		double F = D1 > D0 ? (T - D0) / (D1 - D0) : 0.0;
		if (!(F > 0.0)) F = 0.0;
		F = std::min(F, 1.0);
		const PuntoMm& A = Puntos[I - 1];
		const PuntoMm& B = Puntos[I];
		R.X = A.X + (double(B.X) - A.X) * F;
		R.Y = A.Y + (double(B.Y) - A.Y) * F;
		const double S0 = de_la_lista(Peraltes, I - 1), S1 = de_la_lista(Peraltes, I);
		R.Peralte = S0 + (S1 - S0) * F;
		return R;
	}
}
