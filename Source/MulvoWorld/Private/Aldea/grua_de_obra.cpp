/*
 * Works out from the state of a building site and a minute of the day what the crane is lifting,
 * where the lorry is and how the crane stands. Nothing is stored here, so the same arguments give
 * the same scene. trabajo_de_grua yields a lift with its two ends and its progress from 0 to 1,
 * and postura_de_grua turns that into heading, trolley and hook height. viaje_del_camion reads the
 * same unloading clock, so the pallets on the lorry agree with the hook.
 */
#include "Aldea/grua_de_obra.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		constexpr double MinutosPorPalet = 12.0; // unloading the lorry
		constexpr double CicloDeElevacion = 15.0; // feeding the works: 9 minutes lifting in each 15

		// Eases 0..1 with zero slope at both ends, so moves start and stop gently: 0.25 gives
		// 0.156 and 0.5 gives 0.5. Input outside the range holds at the nearer end.
		double suave(double U)
		{
			U = std::clamp(U, 0.0, 1.0);
			return (3.0 - 2.0 * U) * U * U;
		}

		// Remainder that stays in [0, M) also below zero.
		double resto(double X, double M) { return X - M * std::floor(X / M); }
		int64_t resto_entero(int64_t X, int64_t M) { return ((X % M) + M) % M; }

		double grados(double Y, double X) { return std::atan2(Y, X) * 180.0 / std::numbers::pi; }

		// Pallets on the lorry for an order; sacks and unknown kinds count as they come.
		int32_t palets_del_pedido(uint8_t Carga, int32_t Cantidad)
		{
			// A part pallet counts as a whole one: 401 of kind 0 make 2. The sum is done in 64
			// bits so that adding Por - 1 cannot overflow.
			const int64_t Por = Carga == 0 ? 400 : Carga == 2 ? 30 : Carga == 3 ? 300 : 1;
			const int64_t Q = Cantidad;
			return int32_t(Q > 0 ? (Q + Por - 1) / Por : -(-Q / Por));
		}

		// The stockpile slot of a load kind.
		void sitio_en_el_acopio(const MedidasDeObra& M, int64_t Columna, uint8_t Carga, double P[3])
		{
			// Columns 0, 1 and 2 lie at -1200, 0 and +1200 from AcopioX, and kinds 0 to 3 take
			// rows from -1350 to +1350 around AcopioY.
			P[0] = double(Columna * 1200 + M.AcopioX - 1200);
			P[1] = double(int64_t(Carga) * 900 + M.AcopioY - 1350);
			P[2] = 0;
		}
	}

	ElevacionDeGrua trabajo_de_grua(const ObraEnCurso& Obra, const MedidasDeObra& M, int32_t Dia, double Minuto)
	{
		ElevacionDeGrua E;
		// Material 1 does not come by lorry, so while it is unloaded the crane can go on feeding
		// the works below.
		if (Obra.Descargando && Obra.MaterialDeDescarga != 1)
		{
			// From the lorry to the stockpile, one pallet every 12 minutes, whatever the hour.
			const double C = (Minuto - double(Obra.InicioDeDescarga)) / MinutosPorPalet;
			const double F = std::floor(C);
			const int64_t Hecho = int64_t(F);
			const int64_t Quedan = int64_t(Obra.Palets) - Hecho;
			// Pallets leave from the highest index down: with 3 on board the first lift takes
			// index 2 and the last takes index 0.
			const int64_t K = Quedan < 2 ? 0 : Quedan - 1;
			E.Activa = true;
			E.Avance = std::clamp(C - F, 0.0, 1.0);
			E.Carga = Obra.MaterialDeDescarga;
			E.Desde[0] = double(M.CamionX + 3400) - double(K) * 1800.0;
			E.Desde[1] = double(M.CamionY);
			E.Desde[2] = 1100;
			sitio_en_el_acopio(M, resto_entero(Hecho, 3), E.Carga, E.Hasta);
			return E;
		}
		const EtapaDeObra* Etapa = nullptr;
		for (const EtapaDeObra& F : fases_de_obra())
			if (double(F.FinEnMilesimas) > Obra.Avance)
			{
				Etapa = &F;
				break;
			}
		const double EnElCiclo = resto(Minuto, CicloDeElevacion);
		// The null test must come first, as a finished site has no stage. Lifts fill the first 9
		// minutes of each 15, and the rest of the cycle is idle.
		if (!Etapa || !Etapa->PlantaAlta || Obra.Parada || !hora_de_trabajo_en_obra(Dia, int32_t(std::floor(Minuto))) || EnElCiclo >= 9.0) return E;
		E.Activa = true;
		E.Avance = EnElCiclo / 9.0;
		E.Carga = Etapa->Tejas > 0 ? 3 : Etapa->Ladrillos > 0 ? 0 : Etapa->BarrasDeFerralla > 0 ? 2 : 1;
		sitio_en_el_acopio(M, resto_entero(int64_t(std::floor(Minuto / CicloDeElevacion)), 3), E.Carga, E.Desde);
		E.Hasta[0] = double(M.MedioLargo + 800);
		E.Hasta[1] = 0;
		// Loads go up to one storey at progress 700 and to two at 900.
		E.Hasta[2] = Obra.Avance < 550 ? 0.0 : Obra.Avance < 870 ? double(M.AltoDePlanta) : 2.0 * double(M.AltoDePlanta);
		return E;
	}

	CamionDeObra viaje_del_camion(const ObraEnCurso& Obra, int32_t Dia, double Minuto)
	{
		CamionDeObra C;
		if (Obra.Descargando && Obra.MaterialDeDescarga != 1)
		{
			// From 0.3 of the cycle postura_de_grua shows the hook loaded, so the count must drop
			// at that same point: 5 pallets with 2 unloaded leave 2 at cycle 2.5.
			const double Ciclo = (Minuto - double(Obra.InicioDeDescarga)) / MinutosPorPalet;
			// The pallet on the hook has left the lorry.
			const int32_t EnElGancho = Ciclo - std::floor(Ciclo) >= 0.3 ? 1 : 0;
			C.Activo = true;
			C.Avance = 1;
			C.Carga = Obra.MaterialDeDescarga;
			C.Palets = int32_t(int64_t(Obra.Palets) - Obra.PaletsDescargados - EnElGancho);
			return C;
		}
		for (const PedidoDeMaterial& P : Obra.Pedidos)
		{
			const double Falta = 540.0 - Minuto; // the lorry drives in during the 25 minutes before 9:00
			// Progress rises from 0 at minute 515 to 1 at 540, and the first order that fits wins.
			if (P.Material == 1 || P.DiaDeLlegada != Dia || Falta < 0 || Falta > 25) continue;
			C.Activo = true;
			C.Avance = 1.0 - Falta * 0.04;
			C.Carga = P.Material;
			C.Palets = palets_del_pedido(P.Material, P.Cantidad);
			return C;
		}
		// Actualizar notes the departure when the last pallet is down; progress then falls from 1
		// to 0 in 20 minutes.
		const double Desde = Minuto - double(Obra.MinutoDeSalida);
		if (Dia == Obra.DiaDeSalida && Obra.MaterialDeSalida != 1 && Desde >= 0 && Desde <= 20)
		{
			C.Activo = true;
			C.Saliendo = true;
			C.Avance = 1.0 - Desde * 0.05;
			C.Carga = Obra.MaterialDeSalida;
		}
		return C;
	}

	// Turns the short way round: from 350 to 10 the difference is 20, so the heading ends at 370.
	// The result is not wrapped.
	double mezclar_angulo(double A, double B, double T)
	{
		// The difference brought into [-180, 180) for headings of any range.
		return A + (resto(B - A + 540.0, 360.0) - 180.0) * suave(T);
	}

	PosturaDeGrua postura_de_grua(const MedidasDeObra& M, const ElevacionDeGrua& E)
	{
		const double XG = double(M.GruaX), YG = double(M.GruaY);
		const double Reposo = double(M.AltoDeGrua - 3000);
		PosturaDeGrua P;
		P.Gancho = Reposo;
		if (!E.Activa)
		{
			P.Orientacion = grados(-YG, double(M.MedioLargo) - XG);
			P.Carro = 12000;
			return P;
		}
		const double TD = grados(E.Desde[1] - YG, E.Desde[0] - XG), TH = grados(E.Hasta[1] - YG, E.Hasta[0] - XG);
		// The trolley stays between 3000 and this reach, so Pluma must be at least 3500 or the
		// clamp has crossed bounds.
		const double Alcance = double(M.Pluma - 500);
		const double RD = std::clamp(std::hypot(E.Desde[0] - XG, E.Desde[1] - YG), 3000.0, Alcance);
		const double RH = std::clamp(std::hypot(E.Hasta[0] - XG, E.Hasta[1] - YG), 3000.0, Alcance);
		const double ZD = E.Desde[2] + 1000, ZH = E.Hasta[2] + 1000;
		const double Pr = E.Avance, Giro = 3.3333333333333335;
		// The phases meet end to end: swing empty to the pick-up, lower, raise loaded at 0.3,
		// swing loaded from 0.4, lower at 0.7, raise empty from 0.8. Each factor stretches its
		// phase to 0..1, so changing a limit means changing the factor too.
		if (Pr < 0.2)
		{
			P.Orientacion = mezclar_angulo(TH, TD, 5 * Pr);
			P.Carro = RH + suave(5 * Pr) * (RD - RH);
		}
		else if (Pr < 0.3)
		{
			P.Orientacion = TD;
			P.Carro = RD;
			P.Gancho = Reposo + suave(10 * (Pr - 0.2)) * (ZD - Reposo);
		}
		else if (Pr < 0.4)
		{
			P.Orientacion = TD;
			P.Carro = RD;
			P.Gancho = ZD + suave(10 * (Pr - 0.3)) * (Reposo - ZD);
			P.Cargada = true;
		}
		else if (Pr < 0.7)
		{
			P.Orientacion = mezclar_angulo(TD, TH, Giro * (Pr - 0.4));
			P.Carro = RD + suave(Giro * (Pr - 0.4)) * (RH - RD);
			P.Cargada = true;
		}
		else if (Pr < 0.8)
		{
			P.Orientacion = TH;
			P.Carro = RH;
			P.Gancho = Reposo + suave(10 * (Pr - 0.7)) * (ZH - Reposo);
			P.Cargada = true;
		}
		else
		{
			P.Orientacion = TH;
			P.Carro = RH;
			P.Gancho = ZH + suave(5 * (Pr - 0.8)) * (Reposo - ZH);
		}
		return P;
	}
}
