/*
 * Plans one day's labour on a plot and converts between the share done and the clock.
 * planear_labor works out passes, distance and hours, and seguir_labor must come after it, to
 * shorten the day by what was done before. When work stops early, avance_al_dejar_la_labor gives
 * the share reached, and DejarSinAcabar stores such a share for the next working day.
 */
#include "Campo/labores.h"

#include "Campo/industria_agraria.h"
#include "Campo/mando_de_labor.h"
#include "Campo/pasadas.h"

#include "Aldea/obra_del_pueblo.h"

#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	double LaborDelDia::AvanceALaHora(double H) const
	{
		const double Hoy = avance_de_la_jornada({HoraDeInicio, Horas}, H);
		// The day's progress covers just what was left: with 0.4 done before, half of today's work
		// gives 0.4 + 0.6 * 0.5 = 0.7.
		return YaHecho > 0 ? YaHecho + (1.0 - YaHecho) * Hoy : Hoy;
	}

	FincaDeLabor* EstadoDeLabores::FincaConLabor(std::uint64_t Id)
	{
		const auto It = Fincas.find(Id);
		if (It == Fincas.end() || !It->second.ConLabor || !It->second.EstadosListos) return nullptr;
		return &It->second;
	}

	MaquinaDeLabor& EstadoDeLabores::LaborDeFinca(std::uint64_t Id) { return Labores[Id]; }

	const LaborSinAcabar* EstadoDeLabores::SinAcabarDe(std::uint64_t Id, std::int32_t D) const
	{
		for (const LaborSinAcabar& S : SinAcabar)
			if (S.Parcela == Id && S.DiaDeSeguir == D) return &S;
		return nullptr;
	}

	void EstadoDeLabores::DejarSinAcabar(std::uint64_t Id, std::int32_t D, std::int32_t DiaDeLaLabor, double Avance)
	{
		// Records of days gone by and this plot's earlier one make way.
		std::erase_if(SinAcabar, [&](const LaborSinAcabar& S) { return S.Parcela == Id || S.DiaDeSeguir <= D; });
		// The negated tests also turn away NaN. A share of 0, 1 or the -1 that means nothing to
		// save stores no record, though the clearing above has already happened.
		if (!(Avance > 0.0) || !(Avance < 1.0)) return;
		if (SinAcabar.size() >= LaboresSinAcabarMaximas) SinAcabar.erase(SinAcabar.begin());
		SinAcabar.push_back({Id, DiaDeLaLabor, dia_laborable_tras(D), Avance});
	}

	LaborDelDia planear_labor(const CultivoDeFinca& A, const CultivoDeFinca& B, std::int32_t D, double X, double Y)
	{
		LaborDelDia L;
		L.Largo = X;
		L.Ancho = Y;
		L.Tipo = B.LaborDeHoy;
		const EquipoDeLabor E = A.MaquinariaDeLabor(L.Tipo, D);
		L.Maquina = E.Maquina;
		L.Apero = E.Apero;
		// Activa is set at the very end, so a plan returned early, here or below, lacks it and
		// seguir_labor leaves it alone.
		if (E.Maquina < 0) return L;
		L.Figuras = figuras_de_labor(E.Maquina, E.Apero, L.Tipo, A.Cultivo, 0);
		if (!L.Figuras.Trabaja || !(L.Figuras.HectareasPorHora > 0)) return L;
		L.Hectareas = X * Y * 1e-4;
		L.HorasNecesarias = L.Hectareas / L.Figuras.HectareasPorHora;
		const double U = std::clamp(ancho_de_trabajo(E), 0.25, std::max(Y, 0.25));
		L.Separacion = U;
		L.Pasadas = std::max(1, std::int32_t(std::ceil(Y / U - 1e-9)));
		// Each headland is at most a quarter of the length, so the straight part keeps at least
		// half of it.
		const double H = std::min(std::max(U / 2.0, 3.0), X / 4.0);
		L.Cabecera = H;
		L.Recta = std::max(X - 2.0 * H, 1.0);
		L.Recorrido = L.Pasadas * L.Recta;
		// No pass centre goes beyond Tope, which holds the last pass inside the plot. With Y = 10
		// and U = 3 the four centres are 1.5, 4.5, 7.5 and 8.5.
		const double Tope = Y - U / 2.0;
		for (std::int32_t I = 2; I <= L.Pasadas; ++I)
		{
			const double G = std::max(0.5 * (std::min((I - 0.5) * U, Tope) - std::min((I - 1.5) * U, Tope)), 0.01);
			// Each turn is half an ellipse with semi-axes H and G, G being half the gap between
			// passes; the root is Ramanujan's approximation of the perimeter.
			L.Recorrido += std::numbers::pi / 2.0 * (3.0 * H + 3.0 * G - std::sqrt((3.0 * H + G) * (H + 3.0 * G)));
		}
		const std::uint64_t K = splitmix64((std::uint64_t(std::int64_t(D)) * 40503u) ^ B.Semilla);
		L.HoraDeInicio = 8.0 + double(K % 60) / 60.0;
		// The day offers the hours up to 14 and five more after the break that hora_de_labor
		// places between 14 and 16. A start at 8.5 offers 10.5 hours.
		const double Ofrece = 14.0 - L.HoraDeInicio + 5.0;
		L.VariosDias = L.HorasNecesarias > Ofrece ? 1 : 0;
		L.Horas = std::clamp(L.HorasNecesarias, 0.1, Ofrece);
		L.Activa = 1;
		return L;
	}

	void seguir_labor(LaborDelDia& L, double YaHecho)
	{
		if (!L.Activa || !(YaHecho > 0.0)) return;
		L.YaHecho = std::min(YaHecho, 0.999);
		const double Ofrece = 14.0 - L.HoraDeInicio + 5.0;
		const double Quedan = L.HorasNecesarias * (1.0 - L.YaHecho);
		L.VariosDias = Quedan > Ofrece ? 1 : 0;
		L.Horas = std::clamp(Quedan, 0.1, Ofrece);
	}

	double avance_para_el_dueno(const LaborDelDia& L, const MaquinaDeLabor& M)
	{
		if (M.Ruta.Valida && !M.Ruta.Puntos.empty())
			return M.Ruta.Puntos[std::size_t(std::min<std::uint64_t>(M.Ruta.Indice >= 3 ? M.Ruta.Indice - 3 : 0, M.Ruta.Puntos.size() - 1))].Fraccion;
		if (!M.Ruta.Valida) return inicio_de_pasada(L, primera_pasada_por_hacer(L, M));
		return -1.0;
	}

	double avance_al_dejar_la_labor(const FincaDeLabor& F, const MaquinaDeLabor& M)
	{
		if (M.Acabada || !F.ConLabor) return -1.0;
		if (M.EnVivo)
		{
			MaquinaDeLabor Dueno;
			Dueno.DuenoSolo = 1;
			// A live labour is handed to an imagined owner working alone from its last step, and
			// the result is his progress by hour 24.
			Dueno.AvanceDelDueno = std::max(avance_para_el_dueno(F.Labor, M), F.Labor.YaHecho);
			Dueno.HoraDelDueno = M.HoraDelUltimoPaso;
			return F.AvanceConDueno(Dueno, 24.0);
		}
		if (M.DuenoSolo) return F.AvanceConDueno(M, 24.0);
		return -1.0;
	}

	double hora_de_labor(const LaborDelDia& L, double V)
	{
		const double S = L.HoraDeInicio, H = L.Horas, M = 14.0 - S;
		// A labour taken up again stands at its earlier share when the day's work begins.
		if (L.YaHecho > 0 && V >= 0 && V <= 1) V = V <= L.YaHecho ? 0.0 : (V - L.YaHecho) / (1.0 - L.YaHecho);
		if (V < 0) return S - 0.1;
		if (V > 1) return (H > M ? H - M + 16.0 : S + H) + 0.1;
		const double W = H * V;
		// Work past 14 resumes at 16: from 8.5 with H = 8, a share of 0.75 is 6 hours, 5.5 before
		// the break, so it falls at 16.5.
		return W > M ? W - M + 16.0 : S + W;
	}
}
