/*
 * Turns a labour that was only computed from the clock into a machine that moves and carries
 * loads. The grid of worked cells, the hopper, the tank and the starting pose are all derived from
 * the same progress value, so they agree at the moment of the change. The grid comes first because
 * the worked area counted on it decides how full the hopper and tank are. RejillaLista and EnVivo
 * make each stage run once per machine.
 */
#include "Campo/puesta_en_vivo.h"

#include "Campo/pasadas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		// A range test on the enum: a class inserted between these two values counts as
		// self-propelled.
		bool autopropulsada(const ModeloDeMaquina& M) { return M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera; }
	}

	// Tonnes per cubic metre. Without a crop card, or for a crop not named here that is no legume,
	// it is 0.7.
	double densidad_del_grano(const FichaDeCultivo* F)
	{
		if (!F) return 0.7;
		const std::string_view C = F->Clave;
		if (C == "trigo-blando" || C == "trigo-duro") return 0.78;
		if (C == "cebada") return 0.65;
		if (C == "avena") return 0.5;
		if (C == "centeno" || C == "maiz") return 0.72;
		if (C == "girasol") return 0.42;
		if (C == "colza") return 0.66;
		if (C == "arroz") return 0.58;
		return F->Grupo == GrupoLegumbre ? 0.8 : 0.7;
	}

	// Grain cut so far in m3, less the unloadings at 70 % of the hopper. At 4 t/ha over 10000 m2
	// with density 0.8 that is 5 m3; a hopper of 5 m3 unloads at 3.5, so 1.5 is left. The floor of
	// 0.1 keeps the divisor above zero.
	double carga_de_tolva_tras(double Rendimiento, double AreaM2, double Densidad, double Capacidad)
	{
		return std::fmod(Rendimiento * AreaM2 * 1e-4 / Densidad, std::max(0.7 * Capacidad, 0.1));
	}

	double parte_de_deposito(std::uint8_t Modelo) { return Modelo == 10 ? 0.65 : Modelo == 11 ? 1.0 : 0.75; }

	// Assumes a refill each time the tank runs dry: 600 of capacity at 200 per hectare over 40000
	// m2 uses 800, which leaves 400. An exact multiple reads as a full tank.
	double deposito_tras(double Capacidad, double AreaM2, double Dosis)
	{
		return std::max(0.0, Capacidad - std::fmod(AreaM2 * Dosis * 1e-4, std::max(Capacidad, 1.0)));
	}

	void preparar_labor_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, double Avance, std::int32_t Dia)
	{
		if (M.RejillaLista) return;
		const LaborDelDia& L = F.Labor;
		RejillaDeLabor& R = M.Rejilla;
		R = RejillaDeLabor(F.AnchoCm * 0.01, F.LargoCm * 0.01, 0.5);
		R.Total = 0;
		for (std::int32_t J = 0; J < R.Ny; ++J)
			for (std::int32_t I = 0; I < R.Nx; ++I)
			{
				const std::size_t K = std::size_t(J) * std::size_t(R.Nx) + std::size_t(I);
				// Tested at the cell's centre, converted from metres to the centimetres of
				// EnElCampo.
				R.Dentro[K] = F.Rejilla.EnElCampo(float((I + 0.5) * R.Celda * 100.0), float((J + 0.5) * R.Celda * 100.0)) ? 1 : 0;
				if (!R.Dentro[K]) R.Hecha[K] = 0;
				R.Total += R.Dentro[K];
			}
		R.Hechas = 0;
		// The marks were edited directly above, so the count is rebuilt from them before more
		// cells are marked.
		for (std::uint8_t H : R.Hecha) R.Hechas += H;
		R.MarcarHasta(L.Largo, L.Ancho, L.Separacion, postura_en_pasadas(L, Avance));
		M.AvanceAplicado = Avance;
		M.RejillaLista = 1;

		const double Area = double(R.Hechas) * R.Celda * R.Celda;
		const std::int32_t Fila = F.EstadoDeAyer.FichaParaLabor(L.Tipo, Dia);
		const ModeloDeMaquina* Mq = maquina_de_tabla(L.Maquina);
		const ModeloDeApero* Ap = apero_de_tabla(L.Apero);
		// Cleared first, so when the condition fails this flag alone tells that the other hopper
		// fields hold nothing current.
		M.ConTolva = 0;
		if (Mq && Mq->Tolva > 0 && L.Tipo == LaborCosechar)
		{
			M.ConTolva = 1;
			M.CapacidadTolva = Mq->Tolva;
			M.DensidadGrano = densidad_del_grano(ficha_de_cultivo(Fila));
			M.Rendimiento = F.EstadoDeAyer.Cultivo.RendimientoEsperado(Dia);
			M.CargaTolva = carga_de_tolva_tras(M.Rendimiento, Area, M.DensidadGrano, M.CapacidadTolva);
		}
		M.ConDeposito = 0;
		const double Dosis = Ap ? dosis_por_hectarea(*Ap, Fila) : 0.0;
		if (Ap && Mq && !autopropulsada(*Mq) && Ap->Capacidad > 0 && Dosis > 0)
		{
			M.ConDeposito = 1;
			M.CapacidadDeposito = Ap->Capacidad * parte_de_deposito(Ap->Modelo);
			M.DosisPorHectarea = Dosis;
			M.Deposito = deposito_tras(M.CapacidadDeposito, Area, Dosis);
		}
	}

	void poner_maquina_en_vivo(const FincaDeLabor& F, MaquinaDeLabor& M, const PosturaDelEnganche* Cuerpo, double Hora, std::int32_t Dia)
	{
		if (M.EnVivo) return;
		const LaborDelDia& L = F.Labor;
		const double Avance = L.AvanceALaHora(Hora);
		preparar_labor_en_vivo(F, M, Avance, Dia);
		const PosturaEnPasadas P = postura_en_pasadas(L, Avance);
		const double H = P.Rumbo * std::numbers::pi / 180.0;
		const ModeloDeMaquina* Mq = maquina_de_tabla(L.Maquina);
		// An unknown machine leaves EnVivo at 0, though its grid is already prepared.
		if (!Mq) return;
		const ModeloDeApero* Ap = apero_de_tabla(L.Apero);
		// The pass layout's point is the implement's working line; the machine stands ahead of it.
		const GeometriaDeEnganche G = enganche_de_maquina(*Mq, Ap);
		// Held on the plot: at a pass's end a machine whose working line lies ahead of it would stand off it.
		const auto en_la_finca = [](double V, double Lado) { return Lado > 0.0 ? std::clamp(V, 0.0, Lado) : V; };
		// With the machine 4 m ahead of its working line, heading 0 and X at 98 on a plot 100
		// long, 102 is held to 100. A given Cuerpo replaces this pose entirely.
		PosturaDelEnganche Pose{en_la_finca(P.X + (G.AlcanceDelApero - G.DesplazamientoDeEnganche) * std::cos(H), L.Largo),
		                        en_la_finca(P.Y + (G.AlcanceDelApero - G.DesplazamientoDeEnganche) * std::sin(H), L.Ancho), H};
		if (Cuerpo) Pose = *Cuerpo;
		const double Litros = std::max(F.Combustible(Hora).Queda, 1.0);
		M.Movimiento = MovimientoDeMaquina(L.Maquina, L.Apero, L.Tipo, F.EstadoDeAyer.Cultivo, Pose.X, Pose.Y, Pose.Rumbo, Litros);
		M.EnVivo = 1;
		MovimientoDeMaquina& V = M.Movimiento;
		V.ArrancarMotor();
		// Down only inside a pass, with work begun and not finished; a turn at the headland keeps
		// it up.
		V.AperoBajado = !P.EnVuelta && Avance > 0 && Avance < 1 && (Ap || autopropulsada(*Mq)) ? 1 : 0;
		// Has to come after the line above, since a detached implement overrides whatever the pass
		// asks for.
		if (M.AperoSuelto)
		{
			V.AperoBajado = 0;
			V.AperoSuelto = 1;
		}
		M.DuenoSolo = 0;
		M.PoseAnteriorValida = 0;
		M.PosicionPreviaValida = 0;
	}
}
