/*
 * Turns railway lines into the straight strips of land they reserve, for lines open or under
 * construction. corredores_ferroviarios follows a simplified axis of each line and gives every
 * piece a half width; ejes_de_corredor prepares those axes beforehand so that they can be passed
 * in and reused. mismos_corredores tells whether two results lie in the same place, and
 * tramos_de_corredores recasts them as street segments.
 */
#include "Ferrocarril/corredores_ferroviarios.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::ferrovia
{
	double longitud_reservada(const LineaDeTransporte& Linea, double L, double Anos)
	{
		if (Linea.tren_abierto) return L;
		if (Linea.InicioDeObras < 0 || Anos < Linea.InicioDeObras) return 0.0;
		// Works starting at year 10 for an opening in 14 reserve a quarter of L at year 11. The
		// divisor is at least 1, so equal years don't divide by zero, and begun works reserve at
		// least 2 percent.
		const double K = std::min((Anos - Linea.InicioDeObras) / std::max(double(Linea.Apertura - Linea.InicioDeObras), 1.0), 1.0);
		return L * std::max(K, 0.02);
	}

	std::vector<TramoReservado> corredores_ferroviarios(const std::vector<LineaDeTransporte>& Lineas, const std::map<uint64_t, EjeFerroviario>& Ejes,
		const std::map<uint64_t, DisposicionDeVia>& Disposiciones, const std::function<uint8_t(const LineaDeTransporte&)>& Estado, int32_t Dia,
		double Ox, double Oy, double Oz, const std::map<uint64_t, EjeFerroviario>* Simplificados)
	{
		std::vector<TramoReservado> R;
		const double Anos = Dia / 365.0;
		for (const LineaDeTransporte& Linea : Lineas)
		{
			if (Linea.Tipo != 1) continue;
			const auto ItEje = Ejes.find(Linea.Id);
			if (ItEje == Ejes.end() || !ItEje->second.Usable()) continue;
			const EjeFerroviario& Eje = ItEje->second;
			const double L = Eje.Longitud();
			if (!Linea.tren_abierto && (Linea.InicioDeObras < 0 || Anos < Linea.InicioDeObras)) continue;
			const double T = longitud_reservada(Linea, L, Anos);
			double A = 0.0, O = 0.0;
			if (const auto D = Disposiciones.find(Linea.Id); D != Disposiciones.end())
			{
				A = D->second.TramoCompartido;
				O = D->second.Vias >= 2 ? D->second.Entrevia / 2.0 : 0.0;
			}
			const uint8_t Clase = Estado(Linea);
			// Half width in axis units, widened by half the track spacing when there are two
			// tracks or more.
			const double N = (Clase == 1 ? 4300.0 : Clase == 2 ? 3000.0 : 3600.0) + O;
			const auto Anadir = [&](const PuntoDeEje& P, const PuntoDeEje& Q, double Medio) {
				R.push_back({P.X - Ox, P.Y - Oy, Q.X - Ox, Q.Y - Oy, P.Z - Oz, Q.Z - Oz, Medio});
			};
			const EjeFerroviario* Hecho = nullptr;
			if (Simplificados)
				if (const auto It = Simplificados->find(Linea.Id); It != Simplificados->end()) Hecho = &It->second;
			// The tolerances match those of ejes_de_corredor, so a prepared axis gives the same
			// strips as one worked out here.
			const EjeFerroviario Propio = Hecho ? EjeFerroviario{} : simplificar_eje(Eje, 250.0, 120.0);
			const EjeFerroviario& Simple = Hecho ? *Hecho : Propio;
			for (size_t I = 0; I + 1 < Simple.Puntos.size() && Simple.Puntos[I].S < T; ++I)
			{
				const PuntoDeEje& P = Simple.Puntos[I];
				const double Fin = Simple.Puntos[I + 1].S;
				// Pieces wholly inside the shared stretch are left out; one that straddles its end
				// is kept whole.
				if (Fin <= A) continue;
				// The last piece is cut at the point the works have reached, taken from the full
				// axis.
				const PuntoDeEje Q = T < Fin ? Eje.PuntoEn(T) : Simple.Puntos[I + 1];
				const bool Ancho = Linea.tren_abierto && (Fin > L - 500.0 || (A <= 0.0 && P.S < 500.0));
				Anadir(P, Q, N + (Ancho ? 5000.0 : 0.0));
			}
			if (!Linea.tren_abierto) continue;
			// Open lines also reserve a strip straight on beyond each end, except at a start that
			// is shared.
			for (const bool Final : {false, true})
			{
				if (!Final && A > 0.0) continue;
				const PuntoDeEje P = Eje.PuntoEn(Final ? L : 0.0);
				const double Q = Final ? 1.0 : -1.0;
				PuntoDeEje Lejos = P;
				Lejos.X += Q * 170000.0 * P.DirX;
				Lejos.Y += Q * 170000.0 * P.DirY;
				Anadir(P, Lejos, N + 5000.0);
			}
		}
		return R;
	}

	std::map<uint64_t, EjeFerroviario> ejes_de_corredor(const std::map<uint64_t, EjeFerroviario>& Ejes)
	{
		std::map<uint64_t, EjeFerroviario> R;
		for (const auto& [Id, Eje] : Ejes)
			if (Eje.Usable()) R.emplace(Id, simplificar_eje(Eje, 250.0, 120.0));
		return R;
	}

	bool mismos_corredores(const std::vector<TramoReservado>& A, const std::vector<TramoReservado>& B)
	{
		if (A.size() != B.size()) return false;
		for (size_t I = 0; I < A.size(); ++I)
		{
			const TramoReservado& P = A[I];
			const TramoReservado& Q = B[I];
			for (const auto& [U, V] : {std::pair{P.X0, Q.X0}, {P.Y0, Q.Y0}, {P.X1, Q.X1}, {P.Y1, Q.Y1}, {P.Z0, Q.Z0}, {P.Z1, Q.Z1}})
				if (!(std::abs(U - V) <= 1.0)) return false;
		}
		return true;
	}

	std::vector<TramoDeCalle> tramos_de_corredores(const std::vector<TramoReservado>& Corredores)
	{
		std::vector<TramoDeCalle> R;
		R.reserve(Corredores.size());
		for (const TramoReservado& T : Corredores) R.push_back({T.X0, T.Y0, T.X1, T.Y1, T.Z0, T.Z1, 2.0 * T.MedioAncho});
		return R;
	}
}
