/*
 * Simulates a plot day by day and decides which labour it gets. cultivo_de_finca builds the
 * starting plot from its id, zone and weather seed; each AvanzarDia then chooses a labour, lets
 * the check veto it, applies and records it, and only then advances the crop. Days must run in
 * order, because the choice reads the history, aspect and crop that earlier days left.
 * cultivos_del_dia and calendario_de_labores both replay from two farming years before the one
 * that holds the asked day, so they agree on any given day.
 */
#include "Campo/calendario_agrario.h"
#include "Campo/cultivo_de_finca.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		bool en_ventana(std::int32_t A, std::int32_t Inicio, std::int32_t Fin)
		{
			// Both ends count, and a window may cross the year's end: 300 to 60 accepts 364 and 0
			// but not 100.
			return Inicio <= Fin ? (A >= Inicio && A <= Fin) : (A >= Inicio || A <= Fin);
		}

		bool es_forraje(const FichaDeCultivo* F) { return F && F->GradosPorCorte > 0; }
		bool es_lenoso(const FichaDeCultivo* F) { return F && F->Grupo == GrupoLenoso; }

		bool hay_labor_desde(const std::vector<LaborHecha>& H, TipoDeLabor L, std::int32_t Desde)
		{
			return std::any_of(H.begin(), H.end(), [&](const LaborHecha& E) { return E.Labor == L && E.Dia >= Desde; });
		}

		// The first day of the farming year of farm day D.
		std::int32_t inicio_del_ano_agricola(std::int32_t D) { return ano_agricola(D) * 365 + InicioDelAnoAgricola; }

		void simular_con_comprobacion(CultivoDeFinca& F, std::uint64_t SemillaDelTiempo, std::int32_t Primero, std::int32_t Ultimo)
		{
			for (std::int32_t D = Primero; D <= Ultimo; ++D) F.AvanzarDia(D, tiempo_de_campo(F.Zona, SemillaDelTiempo, D), &comprobar_labor);
		}
	}

	std::uint8_t Cultivo::ImpedimentoDePlantar(std::int32_t R, std::int32_t A, double T) const
	{
		// The first obstacle found is the one reported: 4 plot occupied, 1 unknown crop or outside
		// the sowing window, 2 too cold, 3 waterlogged. Only 0 allows planting.
		const FichaDeCultivo* F = ficha_de_cultivo(R);
		if (IndiceDeCultivo >= 0) return 4;
		if (!F || !en_ventana(A, F->InicioDeSiembra, F->FinDeSiembra)) return 1;
		if (F->TemperaturaDeSiembra > T) return 2;
		if (EstadoDeHumedad() == SueloEncharcado) return 3;
		return 0;
	}

	PerfilDeFinca perfil_de_finca(std::uint64_t Id, std::uint8_t Zona)
	{
		PerfilDeFinca P;
		const std::uint64_t H = splitmix64(Id ^ 0xa6f1u);
		std::int64_t R = std::int64_t(H % 100u);
		for (const RotacionDeZona& Fila : rotaciones_de_zona(Zona))
		{
			// A weighted draw: with weights 60, 30 and 10, a draw of 70 passes the first row,
			// becomes 10 and lands in the second. If no row takes the draw, the profile keeps its
			// initial values.
			if (R < Fila.Peso)
			{
				P.Clase = Fila.Clase;
				P.Regadio = Fila.Regadio;
				P.Rotacion = Fila.Rotacion;
				P.Anos = Fila.Anos;
				break;
			}
			R -= Fila.Peso;
		}
		// Other bits of the same hash settle the farmer's habits, so an id always gives the same
		// profile: 55 in 100 bale straw, Tardanza is 1 to 12 and Espera 0 to 24.
		P.EmpacaLaPaja = ((H >> 12) % 100u) < 55u ? 1 : 0;
		P.Tardanza = std::int32_t((H >> 20) % 12u) + 1;
		P.Espera = std::int32_t((H >> 28) % 25u);
		return P;
	}

	std::int32_t CultivoDeFinca::CultivoDelAno(std::int32_t Dia) const
	{
		const std::int64_t N = std::max<std::int64_t>(Perfil.Anos, 1);
		const std::int64_t Y = ano_agricola(Dia);
		const std::uint64_t G = splitmix64(Semilla ^ 0x707u);
		// The seed shifts where each plot starts in its rotation. The double remainder keeps the
		// index from going negative in years before zero: Y = -1 with N = 3 gives 2 before the
		// shift.
		const std::int64_t K = (std::int64_t(G % std::uint64_t(N)) + ((Y % N) + N) % N) % N;
		return K < std::int64_t(Perfil.Rotacion.size()) ? indice_de_cultivo(Perfil.Rotacion[std::size_t(K)]) : -1;
	}

	std::int32_t CultivoDeFinca::UltimaLabor(TipoDeLabor L) const
	{
		for (auto It = Historial.rbegin(); It != Historial.rend(); ++It)
			if (It->Labor == L) return It->Dia;
		// A labour not in the history counts as done very long ago, so tests of the form "at least
		// so many days since" pass.
		return -1000000;
	}

	CultivoDeFinca cultivo_de_finca(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t S)
	{
		CultivoDeFinca F;
		F.Semilla = Id;
		F.Zona = Zona;
		F.Perfil = perfil_de_finca(Id, Zona);
		F.Cultivo = suelo_de_zona(Zona, Id ^ SemillaDelTiempo);
		// AvanzarDia adds an entry before dropping the oldest, so the history briefly holds 25.
		F.Historial.reserve(25);
		if (F.Perfil.Clase == FincaDeLaborArable) return F;
		const std::int32_t Primero = indice_de_cultivo(F.Perfil.Rotacion[0]);
		if (Primero < 0) return F;
		// Trees and vines already 30 years old.
		F.Cultivo.Sembrar(Primero, S - 10950);
		F.Aspecto = F.Perfil.Clase == FincaPrado ? AspectoPrado : AspectoArboleda;
		if (F.Perfil.Clase == FincaPrado)
		{
			// An existing meadow starts past emergence, not as freshly sown seed; its degrees must
			// match the stage.
			F.Cultivo.Etapa = EtapaEnDesarrollo;
			F.Cultivo.Grados = catalogo_de_cultivos()[std::size_t(Primero)].GradosNascencia;
		}
		return F;
	}

	TipoDeLabor CultivoDeFinca::LaborSinCultivo(std::int32_t R, std::int32_t D, double T) const
	{
		const FichaDeCultivo* F = ficha_de_cultivo(R);
		if (!F) return LaborNinguna;
		const std::int32_t A = dia_del_ano_agrario(D);
		// Trees and forage skip the ploughing, harrowing and sowing sequence and need only a day
		// fit for planting.
		if (es_lenoso(F) || es_forraje(F)) return Cultivo.ImpedimentoDePlantar(R, A, T) == 0 ? LaborPlantar : LaborNinguna;
		const bool Alzada = hay_labor_desde(Historial, LaborAlzar, ano_agricola(D) * 365 + 123);
		// A harrowing counts only if it is no older than the last ploughing on record, so
		// ploughing again calls for another harrowing.
		const bool Gradeada = hay_labor_desde(Historial, LaborGradear, UltimaLabor(LaborAlzar));
		// Ploughing may start 60 days before the sowing window: adding 305 modulo 365 turns day 20
		// into day 325.
		const std::int32_t E = (F->InicioDeSiembra + 305) % 365;
		const bool EnTemporada = en_ventana(A, E, F->FinDeSiembra);
		const bool EnVentana = en_ventana(A, F->InicioDeSiembra, F->FinDeSiembra);
		const bool Paja = Aspecto == AspectoPajaEnHileras || Aspecto == AspectoPacas;
		const EstadoDeHumedadDelSuelo Humedad = Cultivo.EstadoDeHumedad();
		if (!Alzada)
		{
			// Straw or bales on the ground hold back ploughing until they are cleared, and so does
			// dry soil.
			if (EnTemporada && !Paja && Humedad != SueloSeco) return LaborAlzar;
			if (!Gradeada) return LaborNinguna;
		}
		else if (!Gradeada) return EnVentana ? LaborGradear : LaborNinguna;
		if (!EnVentana || T < F->TemperaturaDeSiembra || Humedad == SueloEncharcado) return LaborNinguna;
		// L is the window's length and K the days already gone, both correct across the year's
		// end: day 300 to day 20 gives L = 85. Sowing is then forced from K = 70 on, even if the
		// soil lacks water. Before that the farmer waits Espera days, but no longer than half the
		// window; after the wait an irrigated plot sows at once and a rainfed one waits for enough
		// water.
		const std::int32_t L = (F->FinDeSiembra - F->InicioDeSiembra + 365) % 365;
		const std::int32_t K = (A - F->InicioDeSiembra + 365) % 365;
		if (K >= L - 15) return LaborSembrar;
		if (K < std::min(L / 2, Perfil.Espera)) return LaborNinguna;
		if (Perfil.Regadio) return LaborSembrar;
		return Cultivo.ExcesoDeAgua() >= 0.25 ? LaborSembrar : LaborNinguna;
	}

	TipoDeLabor CultivoDeFinca::LaborConCultivo(std::int32_t D) const
	{
		const FichaDeCultivo* R = Cultivo.Ficha();
		if (!R) return LaborNinguna;
		const std::int32_t A = dia_del_ano_agrario(D);
		const bool Forraje = es_forraje(R);
		const bool Listo = !Forraje || (A >= 90 && A <= 300 && Cultivo.RendimientoEsperado(D) >= 1.0);
		// A ripe crop stands until its losses reach the farmer's slowness: Tardanza 10 waits for
		// 0.03. Forage must also be in days 90 to 300 with an expected yield of at least 1.
		if (Cultivo.Etapa == EtapaMaduro && Listo && D - UltimaLabor(LaborSembrar) > 30 && Cultivo.Perdidas >= Perfil.Tardanza * 0.003)
			return Forraje ? LaborSegar : LaborCosechar;
		std::int32_t Desde = Cultivo.DiaDeSiembra;
		// Each cut of forage starts a new count, so the regrowth is fertilised again.
		if (Forraje) Desde = std::max(Desde, UltimaLabor(LaborSegar));
		if (Cultivo.Etapa == EtapaEnDesarrollo && !R->Leguminosa && !hay_labor_desde(Historial, LaborAbonar, Desde)) return LaborAbonar;
		// Looking back 200 days keeps the labour to one time per season, since the window lasts
		// only 43 days.
		if ((es_lenoso(R) || Forraje) && A >= 32 && A <= 74 && !hay_labor_desde(Historial, LaborAbonar, D - 200)) return LaborAbonar;
		if (es_lenoso(R) && Cultivo.Etapa == EtapaEnReposo && A >= 15 && A <= 59 && !hay_labor_desde(Historial, LaborPodar, D - 200)) return LaborPodar;
		return LaborNinguna;
	}

	TipoDeLabor CultivoDeFinca::ElegirLabor(bool NoBloqueado, std::int32_t D, std::int32_t C, double T) const
	{
		if (NoBloqueado)
		{
			// Crop work goes before straw and bales, which are considered only when the crop asks
			// for nothing or the day is blocked.
			const TipoDeLabor L = Cultivo.IndiceDeCultivo < 0 ? (C >= 0 ? LaborSinCultivo(C, D, T) : LaborNinguna) : LaborConCultivo(D);
			if (L != LaborNinguna) return L;
		}
		if (Aspecto == AspectoPajaEnHileras) return NoBloqueado && D - UltimaLabor(LaborCosechar) >= 2 ? LaborEmpacar : LaborNinguna;
		// Bales are collected whatever the weather.
		if (Aspecto == AspectoPacas && D - UltimaLabor(LaborEmpacar) >= Perfil.Tardanza + 10) return LaborRecogerPacas;
		return LaborNinguna;
	}

	void CultivoDeFinca::AplicarLabor(TipoDeLabor L, std::int32_t C, std::int32_t D)
	{
		const FichaDeCultivo* Pie = Cultivo.Ficha();
		const double Riego = Perfil.Regadio ? 0.85 : 0.45;
		switch (L)
		{
		case LaborAlzar:
			Cultivo.Compactacion = std::max(Cultivo.Compactacion - 0.3, 0.0);
			Cultivo.Labrado = 1;
			Aspecto = AspectoTierraAlzada;
			break;
		case LaborGradear: Aspecto = AspectoTierraPreparada; break;
		case LaborSembrar:
		case LaborPlantar:
		{
			const FichaDeCultivo* R = ficha_de_cultivo(C);
			if (!R) break;
			Cultivo.Sembrar(C, D);
			// Newly planted trees are dated 30 years of 365 days back, like those of
			// cultivo_de_finca, so they count as grown at once.
			if (L == LaborPlantar && es_lenoso(R)) Cultivo.DiaDeSiembra = D - 10950;
			const double N = R->Leguminosa ? 0.0 : R->ExtraccionN * R->RendimientoMaximo * (Perfil.Regadio || R->Grupo == GrupoForraje ? 0.85 : 0.45);
			// Sowing gives 0.3 of the nitrogen need and LaborAbonar the other 0.7. With extraction
			// 20, top yield 6 and no irrigation the need is 20 * 6 * 0.45 = 54, so 16.2 now and
			// 37.8 later. Legumes get none.
			Cultivo.NitrogenoMineral += 0.3 * N;
			Cultivo.Fosforo += R->RendimientoMaximo * R->ExtraccionP / 60.0;
			Cultivo.Potasio += R->RendimientoMaximo * R->ExtraccionK * 0.02;
			Aspecto = R->Grupo == GrupoLenoso ? AspectoArboleda : R->Grupo == GrupoForraje ? AspectoPrado : AspectoRecienSembrada;
			break;
		}
		case LaborAbonar:
		{
			const FichaDeCultivo* R = Pie ? Pie : ficha_de_cultivo(C);
			if (!R) break;
			const std::int32_t A = dia_del_ano_agrario(D);
			const double Y = R->RendimientoMaximo;
			// In days 32 to 74 standing trees and forage get phosphorus and potassium; only trees
			// that are not legumes also get nitrogen. On other days the dressing is nitrogen
			// alone.
			if (Pie && (es_lenoso(R) || es_forraje(R)) && A >= 32 && A <= 74)
			{
				const double M = es_forraje(R) ? Y * 5.0 : Y * 0.6;
				Cultivo.Fosforo += M * R->ExtraccionP / 30.0;
				Cultivo.Potasio += M * R->ExtraccionK / 15.0;
				if (es_lenoso(R) && !R->Leguminosa) Cultivo.NitrogenoMineral += Y * R->ExtraccionN * Riego;
			}
			else
				Cultivo.NitrogenoMineral +=
					0.7 * (R->Leguminosa ? 0.0 : R->ExtraccionN * Y * (Perfil.Regadio || R->Grupo == GrupoForraje ? 0.85 : 0.45));
			break;
		}
		case LaborCosechar:
		case LaborSegar:
		{
			const bool Forraje = es_forraje(Pie);
			const bool Lenoso = es_lenoso(Pie);
			const CosechaDeCultivo K = Cultivo.Cosechar(D, Perfil.EmpacaLaPaja || Forraje);
			UltimaCosecha = K.Rendimiento;
			// Forage bales its whole yield; other crops bale their straw, and only on farms that
			// do so. Above 0.2 it lies in rows, except under trees, and a lighter cut leaves a
			// meadow's aspect as it was.
			ParaEmpacar = Forraje ? K.Rendimiento : Perfil.EmpacaLaPaja ? K.Paja : 0.0;
			if (Lenoso) Aspecto = AspectoArboleda;
			else if (ParaEmpacar > 0.2) Aspecto = AspectoPajaEnHileras;
			else if (!Forraje) Aspecto = AspectoRastrojo;
			break;
		}
		case LaborEmpacar:
			Aspecto = AspectoPacas;
			// Two bales per unit, rounded down: 2.7 gives 5.
			Pacas = std::int32_t(std::floor(ParaEmpacar * 2.0));
			break;
		case LaborRecogerPacas:
			Pacas = 0;
			ParaEmpacar = 0;
			Aspecto = es_forraje(Pie) ? AspectoPrado : AspectoRastrojo;
			break;
		default: break;
		}
	}

	std::int32_t CultivoDeFinca::FichaParaLabor(TipoDeLabor L, std::int32_t D) const
	{
		if (Cultivo.IndiceDeCultivo >= 0) return Cultivo.IndiceDeCultivo;
		// On a bare plot, straw work tries the crop noted in the last history entry before falling
		// back on the year's crop in the rotation.
		if ((L == LaborEmpacar || L == LaborRecogerPacas) && !Historial.empty() && Historial.back().Cultivo >= 0) return Historial.back().Cultivo;
		return CultivoDelAno(D);
	}

	EquipoDeLabor CultivoDeFinca::MaquinariaDeLabor(TipoDeLabor L, std::int32_t D) const
	{
		if (L == LaborNinguna || L == LaborRegar || L == LaborPodar) return {};
		return maquinaria_para_labor(L, FichaParaLabor(L, D), D / 365 + 1996, Cultivo, 0);
	}

	ComprobacionDeLabor comprobar_labor(const CultivoDeFinca& F, TipoDeLabor L, std::int32_t D)
	{
		// Wet soil stops only the labours that work the ground or plant it; the others go on to
		// the machine check.
		if ((L == LaborAlzar || L == LaborGradear || L == LaborSembrar || L == LaborPlantar) && F.Cultivo.EstadoDeHumedad() == SueloMojado)
			return {EsperaDemasiadoMojado, 0};
		const EquipoDeLabor E = F.MaquinariaDeLabor(L, D);
		// Without a machine there is nothing to check, so hand work such as pruning passes.
		if (E.Maquina < 0) return {};
		const FigurasDeLabor Fig = figuras_de_labor(E.Maquina, E.Apero, L, F.Cultivo, 0);
		if (!Fig.Trabaja) return {Fig.SinTraccion ? EsperaSinTraccion : EsperaSinPotencia, 0};
		// The wider the implement, the smaller the share of ground its wheels press: a width of 4
		// gives 0.25 of the machine's compaction, and widths of 1 or less give all of it.
		return {EsperaNinguna, std::min(1.0 / std::max(ancho_de_trabajo(E), 0.25), 1.0) * Fig.Compactacion};
	}

	void CultivoDeFinca::AvanzarDia(std::int32_t D, const TiempoDeCampo& Tiempo, ComprobarLabor Comprobar)
	{
		LaborDeHoy = LaborNinguna;
		Motivo = EsperaNinguna;
		LaborAplazada = LaborNinguna;
		bool Bloqueado = true;
		if (Cultivo.EstadoDeHumedad() == SueloEncharcado) Motivo = EsperaEncharcado;
		else if (Tiempo.Lluvia >= 2.0) Motivo = EsperaLluvia;
		else Bloqueado = false;

		const std::int32_t C = CultivoDelAno(D);
		// Even on a blocked day this may return the collecting of bales, which does not depend on
		// the weather.
		LaborDeHoy = ElegirLabor(!Bloqueado, D, C, Tiempo.Temperatura);
		if (Bloqueado)
		{
			// The choice is made again as if the day were open, to record what the weather put
			// off. It repeats the rules of ElegirLabor, so the two must change together.
			TipoDeLabor Debida = Cultivo.IndiceDeCultivo < 0 ? (C >= 0 ? LaborSinCultivo(C, D, Tiempo.Temperatura) : LaborNinguna) : LaborConCultivo(D);
			if (Debida == LaborNinguna)
			{
				if (Aspecto == AspectoPajaEnHileras && D - UltimaLabor(LaborCosechar) >= 2) Debida = LaborEmpacar;
				else if (Aspecto == AspectoPacas && D - UltimaLabor(LaborEmpacar) >= Perfil.Tardanza + 10) Debida = LaborRecogerPacas;
			}
			LaborAplazada = Debida == LaborDeHoy ? LaborNinguna : Debida;
		}
		double Compactada = 0;
		if (Comprobar && LaborDeHoy != LaborNinguna)
		{
			// The check must see the plot before the labour changes it. A veto moves the labour to
			// LaborAplazada and leaves the day without work; a null Comprobar skips this step.
			const ComprobacionDeLabor K = Comprobar(*this, LaborDeHoy, D);
			Compactada = K.Compactacion;
			if (K.Motivo != EsperaNinguna)
			{
				Motivo = K.Motivo;
				LaborAplazada = LaborDeHoy;
				LaborDeHoy = LaborNinguna;
			}
		}
		AplicarLabor(LaborDeHoy, C, D);
		if (LaborDeHoy != LaborNinguna)
		{
			// Wheel pressure is added after the labour's own effect: ploughing takes 0.5 down to
			// 0.2, and 0.1 from the wheels leaves 0.3. The sum stops at 1.
			Cultivo.Compactacion = std::min(Cultivo.Compactacion + Compactada, 1.0);
			Historial.push_back({LaborDeHoy, D, Cultivo.IndiceDeCultivo});
			// Only the 24 latest labours are kept, and every look back through the history reaches
			// no further than that.
			if (Historial.size() > 24) Historial.erase(Historial.begin());
		}
		double Riego = 0;
		const double Capacidad = Cultivo.CapacidadDeAgua();
		if (Perfil.Regadio && Cultivo.Ficha() && Cultivo.Etapa >= EtapaSembrado && Cultivo.Etapa <= EtapaMadurando && Cultivo.Agua < 0.55 * Capacidad)
			Riego = 0.95 * Capacidad - Cultivo.Agua;
		Cultivo.AvanzarDia(D, Tiempo, Riego);
		const FichaDeCultivo* R = Cultivo.Ficha();
		// Ripe forage that was not cut goes back to regrowth once its losses reach 0.09, with its
		// season's sums cleared.
		if (R && R->GradosPorCorte > 0 && Cultivo.Etapa == EtapaMaduro && LaborDeHoy == LaborNinguna && Cultivo.Perdidas >= 0.09)
		{
			Cultivo.Grados = R->GradosNascencia;
			Cultivo.Etapa = EtapaNacido;
			Cultivo.EtMaxima = Cultivo.EtReal = Cultivo.NitrogenoAbsorbido = Cultivo.Perdidas = 0;
		}
		// The aspect follows the crop after the day's growth, so a sown plot shows a crop from the
		// day it leaves the sown stage.
		if (R && Aspecto == AspectoRecienSembrada && Cultivo.Etapa != EtapaSembrado) Aspecto = AspectoCultivo;
		if (!R && Aspecto == AspectoCultivo) Aspecto = AspectoRastrojo;
	}

	CultivosDelDia cultivos_del_dia(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t D)
	{
		const std::int32_t S = inicio_del_ano_agricola(D) - 730;
		CultivosDelDia R{cultivo_de_finca(Id, Zona, SemillaDelTiempo, S), {}};
		simular_con_comprobacion(R.Ayer, SemillaDelTiempo, S, D - 1);
		// Hoy is a copy of Ayer moved on by one day, so the two differ only by what day D did.
		R.Hoy = R.Ayer;
		simular_con_comprobacion(R.Hoy, SemillaDelTiempo, D, D);
		return R;
	}

	std::vector<EntradaDeCalendario> calendario_de_labores(std::uint64_t Id, std::uint8_t Zona, std::uint64_t SemillaDelTiempo, std::int32_t Primero,
	                                                       std::int32_t N)
	{
		std::vector<EntradaDeCalendario> Salida;
		CultivoDeFinca F;
		std::int32_t Ano = 0;
		for (std::int32_t I = 0; I < N; ++I)
		{
			const std::int32_t Dia = Primero + I;
			// A new farming year moves the replay's starting day, so the plot is rebuilt from
			// there; carrying on with the old one could give other labours than cultivos_del_dia
			// for the same day.
			if (I == 0 || ano_agricola(Dia) != Ano)
			{
				Ano = ano_agricola(Dia);
				const std::int32_t S = inicio_del_ano_agricola(Dia) - 730;
				F = cultivo_de_finca(Id, Zona, SemillaDelTiempo, S);
				simular_con_comprobacion(F, SemillaDelTiempo, S, Dia - 1);
			}
			simular_con_comprobacion(F, SemillaDelTiempo, Dia, Dia);
			// Days with nothing done and nothing put off are left out, so the result can hold
			// fewer than N entries.
			if (F.LaborDeHoy != LaborNinguna || F.LaborAplazada != LaborNinguna) Salida.push_back({Dia, F.LaborDeHoy, F.LaborAplazada, F.Motivo});
		}
		return Salida;
	}
}
