/*
 * Turns raw road axes into a network of junctions. partir_ejes_en_cruces cuts the axes where they
 * meet, marcas_de_partido records which piece ends are such cuts, and crossings are then grouped
 * from the ends. separar_pasos_a_distinto_nivel takes the pair of arms that passes over or under
 * out of its crossing, and the remaining functions settle priorities and roundabouts. An arm's Eje
 * indexes Tramos, Extremos and Marcas alike, so these must keep the same order.
 */
#include "RedVial/pasos_del_trazado.h"

#include "Geo/mezcla.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		int64_t ClaseDelBrazo(const std::vector<EjeVia>& Tramos, const BrazoDeCruce& B) { return Tramos[B.Eje].Clase; }

		double AlturaEnElCruce(const std::vector<EjeVia>& Tramos, const BrazoDeCruce& B)
		{
			const EjeVia& E = Tramos[B.Eje];
			return double(B.EnElInicio ? E.Z0 : E.Z1);
		}

		bool DeClaseUnoODos(int64_t Clase) { return Clase == 1 || Clase == 2; }
	}

	// Signed angle from the reverse of A to B, 0 when B goes straight on opposite A. With A = (1,
	// 0) and B = (0, 1) it is -pi/2.
	double angulo_desde_opuesto(PuntoPlano A, PuntoPlano B)
	{
		return std::atan2(A.Y * B.X - A.X * B.Y, -(A.X * B.X + A.Y * B.Y));
	}

	double distancia_2d(PuntoPlano A, PuntoPlano B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

	bool lejos_de_los_extremos(const EjeVia& Eje, double T, double Distancia)
	{
		const double L = longitud_del_eje(Eje);
		return L > 0.0 && Distancia < L * T && Distancia < (1.0 - T) * L;
	}

	// Appends the fractions of S where O ends on it or crosses it. Spots within Distancia of S's
	// ends are left out, as they are already junctions at an end.
	void cortes_sobre_eje(const EjeVia& S, const EjeVia& O, double Distancia, std::vector<double>& Salida)
	{
		// An end within the distance of S, or a crossing, lies in both boxes, S's grown by the
		// distance: boxes a metre further apart than that give neither.
		const double Holgura = Distancia + 1000.0;
		if (double(std::max(O.X0, O.X1)) < double(std::min(S.X0, S.X1)) - Holgura || double(std::min(O.X0, O.X1)) > double(std::max(S.X0, S.X1)) + Holgura ||
			double(std::max(O.Y0, O.Y1)) < double(std::min(S.Y0, S.Y1)) - Holgura || double(std::min(O.Y0, O.Y1)) > double(std::max(S.Y0, S.Y1)) + Holgura)
			return;
		const PuntoPlano S0{double(S.X0), double(S.Y0)};
		const PuntoPlano DS = PuntoPlano{double(S.X1), double(S.Y1)} - S0;
		const double Q = punto_escalar(DS, DS);
		// An axis this short can't be cut, and the projection below divides by Q.
		if (Q < 1.0) return;
		const PuntoPlano O0{double(O.X0), double(O.Y0)};
		const PuntoPlano O1{double(O.X1), double(O.Y1)};
		// O ends on S: a T junction.
		for (const PuntoPlano P : {O0, O1})
		{
			const double T = punto_escalar(P - S0, DS) / Q;
			if (T > 0.0 && T < 1.0 && lejos_de_los_extremos(S, T, Distancia) && distancia_2d(P, S0 + DS * T) <= Distancia)
				Salida.push_back(T);
		}
		// The proper crossing of the two straight segments.
		const PuntoPlano DO = O1 - O0;
		const double W = producto_cruzado(DS, DO);
		// Nearly parallel axes have no usable crossing and would divide by almost zero. The limit
		// scales with S's squared length.
		if (std::abs(W) < std::max(Q, 1.0) * 1e-9) return;
		const PuntoPlano R = O0 - S0;
		// L is the fraction along S and E the one along O. For S from (0, 0) to (10000, 0) and O
		// from (4000, -5000) to (4000, 5000) they are 0.4 and 0.5.
		const double L = producto_cruzado(R, DO) / W;
		const double E = producto_cruzado(R, DS) / W;
		if (L > 0.0 && L < 1.0 && E > 0.0 && E < 1.0 && lejos_de_los_extremos(S, L, Distancia) && lejos_de_los_extremos(O, E, Distancia))
			Salida.push_back(L);
	}

	EjesPartidos partir_ejes_en_cruces(const std::vector<EjeVia>& Ejes, double Distancia)
	{
		EjesPartidos P;
		for (std::size_t I = 0; I < Ejes.size(); ++I)
		{
			const EjeVia& S = Ejes[I];
			std::vector<double> Cortes;
			for (std::size_t J = 0; J < Ejes.size(); ++J)
				if (J != I) cortes_sobre_eje(S, Ejes[J], Distancia, Cortes);
			Cortes.push_back(0.0);
			Cortes.push_back(1.0);
			std::sort(Cortes.begin(), Cortes.end());

			const double L = longitud_del_eje(S);
			std::vector<double> Guardados;
			for (const double C : Cortes)
			{
				// Merges cuts closer than Distancia into the first one: on an axis of 100000 with
				// Distancia 500, 0.403 is dropped after 0.4. Cuts already keep that distance from
				// the ends, so 1.0 replaces an entry only on an axis no longer than Distancia,
				// which then yields no piece.
				if (Guardados.empty() || (C - Guardados.back()) * L > Distancia) Guardados.push_back(C);
				else if (C == 1.0) Guardados.back() = 1.0;
			}
			for (std::size_t K = 0; K + 1 < Guardados.size(); ++K)
			{
				const double A = Guardados[K], B = Guardados[K + 1];
				EjeVia T = S;
				// Every end is interpolated from the whole axis, not from the previous piece.
				// Adjoining pieces use the same fraction and so round to identical coordinates.
				const auto Mover = [](int64_t Base, int64_t Fin, double F)
				{ return Base + std::llround((double(Fin) - double(Base)) * F); };
				T.X0 = Mover(S.X0, S.X1, A);
				T.Y0 = Mover(S.Y0, S.Y1, A);
				T.X1 = Mover(S.X0, S.X1, B);
				T.Y1 = Mover(S.Y0, S.Y1, B);
				T.Z0 = Mover(S.Z0, S.Z1, A);
				T.Z1 = Mover(S.Z0, S.Z1, B);
				P.Tramos.push_back(std::move(T));
				P.Origen.push_back(int64_t(I));
				P.T0.push_back(A);
				P.T1.push_back(B);
			}
		}
		return P;
	}

	MarcasDePartido marcas_de_partido(const EjesPartidos& Partidos)
	{
		MarcasDePartido M(Partidos.Tramos.size());
		// True marks an end made by a cut, at the start and at the finish of the piece. An unsplit
		// axis has both false.
		for (std::size_t I = 0; I < M.size(); ++I) M[I] = {Partidos.T0[I] > 1e-6, Partidos.T1[I] < 0.999999};
		return M;
	}

	std::vector<NudoDeEjes> nudos_de_ejes(const std::vector<EjeVia>& Ejes, double Tolerancia)
	{
		std::vector<CruceDeEjes> Cruces = cruces_de_ejes(Ejes, Tolerancia);
		std::vector<NudoDeEjes> Nudos;
		Nudos.reserve(Cruces.size());
		for (CruceDeEjes& C : Cruces) Nudos.emplace_back(std::move(C));
		return Nudos;
	}

	void separar_pasos_a_distinto_nivel(std::vector<NudoDeEjes>& Nudos, const std::vector<EjeVia>& Tramos,
		ExtremosDeTramos& Extremos, const MarcasDePartido& Marcas)
	{
		std::vector<CruceDeEjes> Cruces;
		Cruces.reserve(Nudos.size());
		// Moves the crossings out, runs the other overload and rebuilds the nodes from its result,
		// so anything a node holds beyond its crossing is made anew.
		for (NudoDeEjes& N : Nudos) Cruces.push_back(std::move(static_cast<CruceDeEjes&>(N)));
		separar_pasos_a_distinto_nivel(Cruces, Tramos, Extremos, Marcas);
		Nudos.clear();
		for (CruceDeEjes& C : Cruces) Nudos.emplace_back(std::move(C));
	}

	void separar_pasos_a_distinto_nivel(std::vector<CruceDeEjes>& Cruces, const std::vector<EjeVia>& Tramos,
		ExtremosDeTramos& Extremos, const MarcasDePartido& Marcas)
	{
		// Crossings appended below are already separated, so the loop stops at the original count.
		const std::size_t Originales = Cruces.size();
		for (std::size_t I = 0; I < Originales; ++I)
		{
			const std::vector<BrazoDeCruce>& Brazos = Cruces[I].Brazos;
			const std::size_t N = Brazos.size();
			// For unit directions, -0.7 means at least about 134 degrees apart.
			const auto Opuestos = [&](std::size_t A, std::size_t B)
			{ return punto_escalar(direccion_del_brazo(Brazos[A]), direccion_del_brazo(Brazos[B])) < -0.7; };

			// P equal to N stands for no pair found.
			auto [P, Q] = par_principal_del_cruce(Cruces[I], Tramos);
			const bool Interior = std::any_of(Brazos.begin(), Brazos.end(), [&](const BrazoDeCruce& B)
				{ return Marcas[B.Eje][B.EnElInicio ? 0 : 1]; });

			// A road crossing a railway stub passes over it.
			bool Ferroviario = false;
			if (Interior && P == N)
			{
				const bool HayVia = std::any_of(Brazos.begin(), Brazos.end(), [&](const BrazoDeCruce& B)
					{ return ClaseDelBrazo(Tramos, B) == 7; });
				for (std::size_t A = 0; A < N && HayVia; ++A)
					for (std::size_t B = A + 1; B < N; ++B)
					{
						const int64_t C = ClaseDelBrazo(Tramos, Brazos[A]);
						if (C != 7 && C == ClaseDelBrazo(Tramos, Brazos[B]) && Opuestos(A, B))
						{
							// There is no early exit, so the last matching pair of road arms wins.
							P = A;
							Q = B;
							Ferroviario = true;
						}
					}
			}
			if (P == N) continue;

			double Galibo = 7000.0;
			if (Interior)
			{
				std::size_t OP = N, OQ = N;
				for (std::size_t A = 0; A < N; ++A)
					for (std::size_t B = A + 1; B < N; ++B)
						if (A != P && A != Q && B != P && B != Q && Opuestos(A, B))
						{
							OP = A;
							OQ = B;
						}
				if (OP != N)
				{
					const double O = (AlturaEnElCruce(Tramos, Brazos[P]) + AlturaEnElCruce(Tramos, Brazos[Q])) * 0.5;
					const double T = (AlturaEnElCruce(Tramos, Brazos[OP]) + AlturaEnElCruce(Tramos, Brazos[OQ])) * 0.5;
					// The height the main pair already has over the other one, which reduces the
					// clearance still needed. Heights 5000 and 3000 give 7000 - 2000 = 5000; 1000
					// and 4000 swap the pairs and give 4000.
					double U = O - T;
					// The crossing road lies well above: it becomes the upper one.
					if (O + 2000.0 <= T && ClaseDelBrazo(Tramos, Brazos[OP]) != 7 && !Ferroviario)
					{
						P = OP;
						Q = OQ;
						U = T - O;
					}
					Galibo = acotar(7000.0 - U, 1000.0, 7000.0);
				}
			}

			// Copies the two arms before the crossing's own list is replaced. Brazos refers into
			// Cruces, and the push_back at the end may reallocate it, so that has to stay the last
			// step.
			CruceDeEjes Paso{Cruces[I].X, Cruces[I].Y, {Brazos[P], Brazos[Q]}};
			for (const BrazoDeCruce& B : Paso.Brazos)
			{
				ExtremoDeTramo& E = extremo_del_brazo(Extremos, B).Extremo;
				E.DistintoNivel = true;
				E.PuntoDelCruce() = {Paso.X, Paso.Y};
				E.Galibo = Galibo;
			}
			std::vector<BrazoDeCruce> Resto;
			for (std::size_t A = 0; A < N; ++A)
				if (A != P && A != Q) Resto.push_back(Brazos[A]);
			Cruces[I].Brazos = std::move(Resto);
			Cruces.push_back(std::move(Paso));
		}
	}

	void prioridades_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos, ExtremosDeTramos& Extremos)
	{
		const std::vector<BrazoDeCruce>& Brazos = Cruce.Brazos;
		const std::size_t N = Brazos.size();
		if (N == 0) return;
		std::size_t M = 0;
		for (std::size_t I = 1; I < N; ++I)
		{
			const int64_t C = ClaseDelBrazo(Tramos, Brazos[I]), CM = ClaseDelBrazo(Tramos, Brazos[M]);
			// The lowest class number wins, then the greater width; on a full tie the earlier arm
			// stays.
			if (C < CM || (C == CM && Brazos[I].SemiAncho > Brazos[M].SemiAncho)) M = I;
		}
		std::size_t Sigue = N;
		double Mejor = 0.0;
		for (std::size_t I = 0; I < N; ++I)
		{
			// The priority road continues in the arm of the same class most nearly opposite M. One
			// at 90 degrees or less doesn't qualify, and then M alone keeps priority.
			if (I == M || ClaseDelBrazo(Tramos, Brazos[I]) != ClaseDelBrazo(Tramos, Brazos[M])) continue;
			const double V = -punto_escalar(direccion_del_brazo(Brazos[M]), direccion_del_brazo(Brazos[I]));
			if (V > Mejor)
			{
				Mejor = V;
				Sigue = I;
			}
		}
		const bool Fuerte = ClaseDelBrazo(Tramos, Brazos[M]) == 0 || Brazos[M].SemiAncho > 9000.0;
		for (std::size_t I = 0; I < N; ++I)
		{
			ExtremoDeTramo& E = extremo_del_brazo(Extremos, Brazos[I]).Extremo;
			E.EnCruce = N >= 3;
			// With fewer than three arms nobody yields, and flags set earlier are cleared.
			E.Cede = N >= 3 && I != M && I != Sigue;
			E.CedeAViaPrincipal() = E.Cede && Fuerte;
		}
	}

	uint64_t semilla_de_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos)
	{
		uint64_t Suma = 0;
		bool TodasConClave = true;
		for (const BrazoDeCruce& B : Cruce.Brazos)
		{
			const EjeVia& E = Tramos[B.Eje];
			if (!DeClaseUnoODos(E.Clase)) continue;
			// A sum makes the seed independent of the order of the arms.
			Suma += splitmix64(E.Clave ^ 0x61e7);
			TodasConClave = TodasConClave && E.Clave != 0;
		}
		if (TodasConClave) return splitmix64(Suma);
		// If a class 1 or 2 arm has no key, the position rounded to 1000 seeds the choice instead,
		// so small shifts usually leave it unchanged.
		return splitmix64(bits_de(std::llround(Cruce.Y / 1000.0)) ^ (bits_de(std::llround(Cruce.X / 1000.0)) * GoldenGamma));
	}

	// Finds two arms of one class 1 road that run nearly straight through, at least about 162
	// degrees apart. {0, 0} means none, as a real pair has different indices. Narrow roads qualify
	// for one seed in three, drawn from higher bits than the one glorieta_del_cruce tests.
	std::pair<std::size_t, std::size_t> paso_central_de_glorieta(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos,
		uint64_t Semilla)
	{
		const std::vector<BrazoDeCruce>& Brazos = Cruce.Brazos;
		const auto Principales = std::count_if(Brazos.begin(), Brazos.end(), [&](const BrazoDeCruce& B)
			{ return DeClaseUnoODos(ClaseDelBrazo(Tramos, B)); });
		if (Principales <= 3) return {0, 0};
		for (std::size_t A = 0; A < Brazos.size(); ++A)
			for (std::size_t B = A + 1; B < Brazos.size(); ++B)
			{
				const EjeVia& EA = Tramos[Brazos[A].Eje];
				const EjeVia& EB = Tramos[Brazos[B].Eje];
				const bool Anchos = Brazos[A].SemiAncho > 9000.0 && Brazos[B].SemiAncho > 9000.0;
				if (punto_escalar(direccion_del_brazo(Brazos[A]), direccion_del_brazo(Brazos[B])) <= -0.95 && EA.Clase == 1 && EB.Clase == 1
					&& EA.IdDeCarretera != 0 && EA.IdDeCarretera == EB.IdDeCarretera && (Anchos || (Semilla >> 8) % 3 == 0))
					return {A, B};
			}
		return {0, 0};
	}

	GlorietaDeCruce glorieta_del_cruce(const CruceDeEjes& Cruce, const std::vector<EjeVia>& Tramos)
	{
		GlorietaDeCruce G;
		int Principales = 0;
		bool Ancho = false;
		for (const BrazoDeCruce& B : Cruce.Brazos)
		{
			const int64_t C = ClaseDelBrazo(Tramos, B);
			if (C < 1 || C > 3) return G;
			Principales += DeClaseUnoODos(C) ? 1 : 0;
			Ancho = Ancho || B.SemiAncho > 9000.0;
		}
		const uint64_t Semilla = semilla_de_cruce(Cruce, Tramos);
		// Three main arms become a roundabout only with an even seed; four or more don't depend on
		// it.
		if (Principales < 3 || (Principales == 3 && (Semilla & 1) != 0)) return G;
		G.CarrilesDeAnillo = Ancho ? 2 : 1;
		G.RadioExterior = Ancho ? 30000.0 : 20000.0;
		// One lane gives 20000 - 4500 - 1000 = 14500, two give 30000 - 9000 - 1000 = 20000.
		G.RadioInterior = G.RadioExterior - G.CarrilesDeAnillo * 4500.0 - 1000.0;
		for (const BrazoDeCruce& B : Cruce.Brazos)
			if (DeClaseUnoODos(ClaseDelBrazo(Tramos, B)) && 0.45 * B.Longitud < G.RadioExterior + 3000.0) return GlorietaDeCruce{};
		G.EsGlorieta = true;
		G.PasoCentral = paso_central_de_glorieta(Cruce, Tramos, Semilla);
		return G;
	}

	// Appends the outline arm by arm: two mouth points 3000 outside the ring, then the arc to the
	// next arm. The arms must be sorted by increasing angle, or the outline would cross itself.
	void contorno_de_glorieta(const CruceDeEjes& Cruce, const GlorietaDeCruce& Glorieta, ContornoDeCruce& Contorno)
	{
		const double R = Glorieta.RadioExterior;
		const PuntoPlano Nudo{Cruce.X, Cruce.Y};
		const std::size_t N = Cruce.Brazos.size();
		const double DosPi = 2.0 * std::numbers::pi;
		for (std::size_t I = 0; I < N; ++I)
		{
			const BrazoDeCruce& B = Cruce.Brazos[I];
			const BrazoDeCruce& Siguiente = Cruce.Brazos[(I + 1) % N];
			const PuntoPlano U = direccion_del_brazo(B);
			const PuntoPlano Boca = Nudo + U * (R + 3000.0);
			Contorno.Contorno.push_back(Boca + PuntoPlano{U.Y, -U.X} * B.SemiAncho);
			Contorno.Contorno.push_back(Boca - PuntoPlano{U.Y, -U.X} * B.SemiAncho);

			// Brought into the range above 0 up to a full turn, so a lone arm, being its own
			// successor, gets the whole circle.
			double Vuelta = Siguiente.Angulo - B.Angulo;
			while (Vuelta <= 0.0) Vuelta += DosPi;
			while (Vuelta > DosPi) Vuelta -= DosPi;
			// The arc starts clear of the mouth by its half width plus 3000. With 4000 and R =
			// 20000 that is asin(0.35), about 20.5 degrees; min keeps asin defined for very wide
			// arms.
			const double Desde = B.Angulo + std::asin(std::min(1.0, (B.SemiAncho + 3000.0) / R));
			const double Hasta = B.Angulo + Vuelta - std::asin(std::min(1.0, (Siguiente.SemiAncho + 3000.0) / R));
			// Where two mouths leave no room between them there is no arc, and their points join
			// directly.
			if (Hasta > Desde)
			{
				// One segment per 7.5 degrees.
				const int Pasos = std::max(2, int((Hasta - Desde) * 24.0 / std::numbers::pi));
				for (int K = 0; K <= Pasos; ++K)
				{
					const double A = Desde + K * (Hasta - Desde) / Pasos;
					Contorno.Contorno.push_back(Nudo + PuntoPlano{std::cos(A), std::sin(A)} * R);
				}
			}
		}
		Contorno.EsGlorieta = true;
		Contorno.RadioExterior = R;
		Contorno.RadioInterior = Glorieta.RadioInterior;
		Contorno.Carriles = Glorieta.CarrilesDeAnillo;
	}
}
