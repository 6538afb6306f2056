/*
 * Decides throttle, brake and steering for a field machine, and works the plot as it moves. A
 * route's points are followed by Seguir, which turns the current one into commands through
 * mando_hacia_punto; mando_de_labor chooses between standing, filling the hopper, the route and
 * the player's wheel, and lays finishing routes when the passes run out. paso_de_labor_en_vivo
 * then moves the machine and marks the ground its bar swept since the previous pose. Grid, hopper
 * loads, route and pass counters are shared through MaquinaDeLabor.
 */
#include "Campo/mando_de_labor.h"

#include "Campo/pasadas.h"
#include "Campo/pasos_de_enganche.h"
#include "Geo/diferencia_angular.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::int32_t RepasosDelDueno = 3; // finishing routes the owner drives at most before he calls the plot worked
	}

	// V and S are in km/h. Steering is proportional to the heading error and reaches full lock at
	// about 0.45 rad (1 / 2.2).
	MandoDeMaquina mando_hacia_punto(double X, double Y, double Rumbo, double V, double Tx, double Ty, double S)
	{
		const double E = diferencia_angular(std::atan2(Ty - Y, Tx - X), Rumbo);
		MandoDeMaquina M;
		M.Volante = std::clamp(2.2 * E, -1.0, 1.0);
		if (std::fabs(E) > 0.5 && S >= 4.0) S = 4.0; // slow down into a sharp turn
		// Throttle is 0.3 at the wanted speed, full from 2.8 km/h below it and zero from 1.2 km/h
		// above: S = 8 and V = 6 give 0.8.
		M.Acelerador = S <= 0.05 ? 0.0 : std::clamp(0.3 + 0.25 * (S - V), 0.0, 1.0);
		// Up to 1 km/h of excess is left to roll off, except when stopping, where the brake
		// follows V at once. The cap of 0.45 matters: Subpaso takes more than that, near
		// standstill, as a wish to back up.
		M.Freno = S - V >= -1.0 && S > 0.05 ? 0.0 : std::clamp(0.15 * (V - S), 0.0, 0.45);
		return M;
	}

	// Moves Indice forward only. An empty or finished route aims at the machine's own position
	// with speed 0, which is a stop.
	MandoDeMaquina RutaDeLabor::Seguir(double X, double Y, double Rumbo, double V, std::uint8_t& Trabajando)
	{
		Trabajando = 0;
		if (Acabada || Puntos.empty()) return mando_hacia_punto(X, Y, Rumbo, V, X, Y, 0.0);
		const double Cx = std::cos(Rumbo), Cy = std::sin(Rumbo);
		const auto distancia = [&](const PuntoDeLabor& P) { return std::hypot(P.X - X, P.Y - Y); };
		Indice = std::min<std::uint64_t>(Indice, Puntos.size() - 1);
		// The last point is never skipped here, since only the distance test further down may end
		// the route.
		while (Indice + 1 < Puntos.size())
		{
			const PuntoDeLabor& P = Puntos[Indice];
			const double D = distancia(P);
			// A negative dot product with the heading means the point lies behind. One missed by
			// less than 8 m is dropped, so the machine does not circle back for it.
			const bool Detras = (P.X - X) * Cx + (P.Y - Y) * Cy < 0.0;
			if (D < 3.5 || (Detras && D < 8.0)) ++Indice;
			else break;
		}
		// The work flag comes from the nearest of the target and the eight points before it. The
		// target may be metres ahead, and using its flag would lower or lift the implement too
		// early.
		double Mejor = 1e300;
		for (std::uint64_t I = Indice >= 8 ? Indice - 8 : 0; I <= Indice; ++I)
			if (const double D = distancia(Puntos[I]); D < Mejor)
			{
				Mejor = D;
				Trabajando = Puntos[I].Trabajando;
			}
		const PuntoDeLabor& P = Puntos[Indice];
		const bool Ultimo = Indice + 1 == Puntos.size();
		const double D = distancia(P);
		double S = Velocidad;
		if (Ultimo && D < 1.5)
		{
			Acabada = 1;
			S = 0.0;
		}
		else if (Ultimo)
			S = std::min(D + 3.0, Velocidad);
		return mando_hacia_punto(X, Y, Rumbo, V, P.X, P.Y, S);
	}

	// The order of the checks is the priority: manoeuvres, hopper filling, route, then the player.
	// The player's own commands pass only without a trailer.
	MandoDeMaquina mando_de_labor(MaquinaDeLabor& M, double T, bool DelJugador, bool LlevaRemolque, const MandoDeMaquina& DelVolante,
	                              std::string& Aviso)
	{
		// Hitching and backing up to a loose implement drive the machine through the game mode's step; here it stands.
		if (M.ManiobraDeEnganche || M.FaseDeArrimada) return MandoParado;
		MovimientoDeMaquina& V = M.Movimiento;
		if (M.CargandoDeposito > 0)
		{
			M.CargandoDeposito -= T * M.FactorDeTiempo;
			if (M.CargandoDeposito <= 0)
			{
				// Sacks count 50 kg each and the last is cut at the capacity: 320 kg plus 2 sacks
				// in a 400 kg hopper gives 400, not 420.
				const std::int32_t N = sacos_para_la_tolva(M.CapacidadDeposito, M.Deposito);
				M.Deposito = std::min(M.Deposito + 50.0 * N, M.CapacidadDeposito);
				char Texto[96];
				std::snprintf(Texto, sizeof Texto, "tolva cargada: %d sacos, %.0f kg", N, M.Deposito);
				Aviso = Texto;
			}
			return MandoParado;
		}
		if (M.Ruta.Valida)
		{
			std::uint8_t Trabaja = 0;
			MandoDeMaquina Mando = M.Ruta.Seguir(V.X, V.Y, V.Rumbo, V.VelocidadSuelo * 3.6, Trabaja);
			if (!M.AperoSuelto)
			{
				// Self-propelled harvesters work without a separate implement, so their class
				// alone lets them lower.
				const bool ConApero = V.Apero || (V.Maquina && V.Maquina->Clase >= MaquinaCosechadora && V.Maquina->Clase <= MaquinaRemolachera);
				V.AperoBajado = Trabaja && ConApero ? 1 : 0;
			}
			// Asked to let the player down, the owner stops as soon as he is out of the work, at the headland.
			if (M.BajadaPedida && !M.AlVolanteJugador && !Trabaja) Mando = MandoParado;
			else if (!M.TramoActivo)
			{
				// A programmed stretch skips these two waits: the machine drives on, and
				// paso_de_labor_en_vivo marks nothing while the hopper is full or the seed is out.
				if (M.ConTolva && M.CapacidadTolva > 0 && M.CargaTolva >= 0.999 * M.CapacidadTolva) Mando = MandoParado; // waits to be unloaded
				else if (M.ConDeposito && M.DosisPorHectarea > 0 && M.Deposito <= 0)
					M.CargandoDeposito = tiempo_de_carga_de_tolva(M.CapacidadDeposito, M.Deposito, DelJugador);
			}
			if (M.Ruta.Acabada || M.Ruta.Puntos.empty())
			{
				// The maximum keeps a route over earlier passes from lowering the count.
				if (M.Ruta.Acabada) M.PasadasRecorridas = std::max(M.PasadasRecorridas, M.PasadaTrasLaRuta);
				if (M.TramoActivo)
				{
					V.AperoBajado = 0;
					Aviso = "fin del tramo programado";
				}
				else
				{
					if (M.Repasos < RepasosDelDueno && celdas_por_labrar(M.Rejilla) > 0)
					{
						// What the passes and their turns left, at the headlands mostly: the owner goes over it last.
						++M.Repasos;
						std::vector<PuntoDeLabor> Puntos = ruta_de_repaso(V.Enganche.AnchoDeTrabajo, M.Rejilla, V.Enganche.AlcanceDelApero -
						                                                  V.Enganche.DesplazamientoDeEnganche, 1.0, V.RadioDeGiro(), V.X, V.Y, V.Rumbo);
						if (!Puntos.empty())
						{
							M.Ruta.Asignar(std::move(Puntos), V.VelocidadDeTrabajo());
							// Mando still comes from the finished route and is a stop; the new
							// route takes over on the next call.
							return Mando;
						}
					}
					// Only the slivers between neighbouring passes and specks are left: the plot is worked.
					M.Rejilla.MarcarRectangulo(0.0, 0.0, M.Rejilla.Largo, M.Rejilla.Ancho);
				}
				M.Ruta = RutaDeLabor{};
				M.TramoActivo = 0;
			}
			return Mando;
		}
		if (M.AlVolanteJugador && !LlevaRemolque)
		{
			// Left without throttle or brake at a crawl (a stretch ended, the keys let go), the machine is held
			// where it stands instead of creeping on in gear at idle off its plot.
			if (DelVolante.Acelerador <= 0.05 && DelVolante.Freno <= 0.0 && std::fabs(V.VelocidadSuelo) < 0.5)
				return {0.0, MandoParado.Freno, DelVolante.Volante};
			return DelVolante;
		}
		return MandoParado;
	}

	// Passes already driven are not offered again even if the grid shows gaps in them: first
	// pending pass 4 with 6 driven gives 6. A result equal to L.Pasadas means none is left.
	std::int32_t primera_pasada_por_hacer(const LaborDelDia& L, const MaquinaDeLabor& M)
	{
		return std::max(primera_pasada_pendiente(L, M.Rejilla), std::min(M.PasadasRecorridas, L.Pasadas));
	}

	void poner_ruta_de_pasadas(const LaborDelDia& L, MaquinaDeLabor& M, std::int32_t K, std::int32_t Cuantas)
	{
		// The pass count reached once this route is finished, held to the plot: K = 5 and Cuantas
		// = 4 with 8 passes give 8.
		M.PasadaTrasLaRuta = std::min(std::max(K, 0) + std::max(Cuantas, 0), L.Pasadas);
		const MovimientoDeMaquina& V = M.Movimiento;
		M.Ruta.Asignar(ruta_de_pasadas(L, V.Enganche, K, Cuantas, 1.0), V.VelocidadDeTrabajo());
		M.Ruta.CenirALaFinca(L.Largo, L.Ancho, V.RadioDeGiro());
		// Added after the trimming, so that the approach from the machine's present pose is not
		// trimmed with the passes.
		M.Ruta.AnadirAcercamiento(V.X, V.Y, V.Rumbo);
	}

	void poner_ruta_del_dueno(const FincaDeLabor& F, MaquinaDeLabor& M)
	{
		const LaborDelDia& L = F.Labor;
		const std::int32_t K = primera_pasada_por_hacer(L, M);
		if (K >= L.Pasadas) return;
		poner_ruta_de_pasadas(L, M, K, L.Pasadas - K);
	}

	void devolver_el_volante(const FincaDeLabor& F, MaquinaDeLabor& M)
	{
		M.AlVolanteJugador = 0;
		M.TramoActivo = 0;
		M.Ruta = RutaDeLabor{};
		if (!M.EnVivo || M.Acabada) return;
		// With the implement loose no route is laid yet; the approach phase comes first, and
		// mando_de_labor stands still while it lasts.
		if (M.AperoSuelto)
		{
			M.FaseDeArrimada = 1;
			M.VolanteAlDueno = 1;
			return;
		}
		poner_ruta_del_dueno(F, M);
	}

	// The bar lies AlcanceDelApero behind the hitch along the implement's own heading: hitch at x
	// = 10, heading 0 and reach 1.2 put it at 8.8.
	PoseDeApero barra_de_trabajo(const MovimientoDeMaquina& V)
	{
		const PosturaDelEnganche W = V.PosturaDeTrabajo();
		const double D = V.Enganche.AlcanceDelApero;
		return {W.X - D * std::cos(W.Rumbo), W.Y - D * std::sin(W.Rumbo), W.Rumbo, V.Enganche.AnchoDeTrabajo};
	}

	std::int32_t paso_de_labor_en_vivo(MaquinaDeLabor& M, const MandoDeMaquina& Mando, double T)
	{
		MovimientoDeMaquina& V = M.MaquinaConducida();
		V.Avanzar(Mando, T);
		const PoseDeApero Barra = barra_de_trabajo(V);
		const bool Trabaja = apero_trabajando(V);
		// Must match the threshold in mando_de_labor; otherwise the machine could drive on without
		// marking, or wait while there is still room.
		const bool TolvaLlena = M.ConTolva && M.CapacidadTolva > 0 && M.CargaTolva >= 0.999 * M.CapacidadTolva;
		const bool SinSemilla = M.ConDeposito && M.DosisPorHectarea > 0 && M.Deposito <= 0;
		std::int32_t N = 0;
		if (M.PoseAnteriorValida && Trabaja && !M.Acabada && !TolvaLlena && !SinSemilla)
		{
			N = M.Rejilla.MarcarBarrido(M.PoseAnterior, Barra);
			// Only newly marked cells count, so overlap neither fills the hopper nor uses seed: 10
			// cells of 1 m are 0.001 ha, or 0.18 kg at 180 kg/ha.
			const double Ha = double(N) * M.Rejilla.Celda * M.Rejilla.Celda * 1e-4;
			if (M.ConTolva) M.CargaTolva += std::min(std::max(M.Rendimiento, 0.0) * Ha / M.DensidadGrano, M.CapacidadTolva - M.CargaTolva);
			if (M.ConDeposito && M.DosisPorHectarea > 0) M.Deposito -= std::min(Ha * M.DosisPorHectarea, M.Deposito);
		}
		// Stored even when not working, so that the next sweep starts here and does not bridge the
		// ground crossed with the implement raised.
		M.PoseAnterior = Barra;
		M.PoseAnteriorValida = 1;
		M.VelocidadKmh = V.VelocidadSuelo * 3.6;
		return N;
	}
}
