/*
 * Chooses the machine and implement for a job in a given year and works out the speed, power, fuel
 * and area per hour they reach. maquinaria_de_catalogo goes by the tables alone, trying
 * self-propelled harvesters before the pairs of mejor_pareja; maquinaria_para_labor repeats the
 * pair search on the actual soil. figuras_de_labor supplies that test, through one capacity
 * function for implements and another for self-propelled machines. Both lower the speed in steps
 * of 0.25 km/h until the demand fits 85 % of the machine's power.
 */
#include "Campo/maquinaria.h"

#include "Campo/traccion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// A crop without a record matches no key, so callers need no null check of their own.
		bool es_clave(std::int32_t Cultivo, std::string_view Clave)
		{
			const FichaDeCultivo* F = ficha_de_cultivo(Cultivo);
			return F && F->Clave == Clave;
		}

		bool de_grupo(std::int32_t Cultivo, GrupoDeCultivo Grupo)
		{
			const FichaDeCultivo* F = ficha_de_cultivo(Cultivo);
			return F && F->Grupo == Grupo;
		}

		// Both end years count as in use.
		bool en_uso(std::int32_t Desde, std::int32_t Hasta, std::int32_t Ano) { return Desde <= Ano && Ano <= Hasta; }

		// What each kind of machine may work at all.
		bool admite_la_clase(const ModeloDeMaquina& M, TipoDeLabor Labor, std::int32_t Cultivo)
		{
			const bool Lenoso = de_grupo(Cultivo, GrupoLenoso);
			switch (M.Clase)
			{
			case MaquinaOruga: return Labor == LaborAlzar && !Lenoso;
			case MaquinaTractorEstrecho: return Lenoso;
			// Among woody crops, an ordinary tractor enters only olives and almonds; the others
			// are left to the narrow one.
			case MaquinaTractor: return !Lenoso || es_clave(Cultivo, "olivo") || es_clave(Cultivo, "almendro");
			default: return true;
			}
		}

		// Litres per hour from kW and load share: 50 kW at half load is 50 * (0.096 + 0.11) =
		// 10.3.
		double gasoil_por_hora(double Potencia, double Carga) { return Potencia * (0.096 + 0.22 * std::clamp(Carga, 0.0, 1.0)); }

		// The best implement and machine of the year by the tables; with Funciona, only pairs that work.
		template <class FFunciona>
		EquipoDeLabor mejor_pareja(TipoDeLabor Labor, std::int32_t Cultivo, std::int32_t Ano, double Limite, const FFunciona& Funciona)
		{
			// The newest implement wins, then the least powerful machine able to take it; on a
			// full tie the first found stays.
			EquipoDeLabor Mejor;
			const auto Maquinas = tabla_de_maquinas();
			const auto Aperos = tabla_de_aperos();
			for (std::size_t I = 0; I < Aperos.size(); ++I)
			{
				const ModeloDeApero& A = Aperos[I];
				if (A.Labor == LaborNinguna || !en_uso(A.Desde, A.Hasta, Ano) || !A.SirvePara(Labor, Cultivo)) continue;
				// An older implement can no longer win, so its machines are not tried. One of the
				// same year still can, through a smaller machine.
				if (Mejor.Maquina >= 0 && A.Desde < Aperos[std::size_t(Mejor.Apero)].Desde) continue;
				for (std::size_t K = 0; K < Maquinas.size(); ++K)
				{
					const ModeloDeMaquina& M = Maquinas[K];
					// A Limite of zero or less means no power limit.
					if (!en_uso(M.Desde, M.Hasta, Ano) || (Limite > 0 && M.Potencia > Limite) || !M.PuedeLlevar(A) || !admite_la_clase(M, Labor, Cultivo))
						continue;
					bool Mejora = Mejor.Maquina < 0;
					if (!Mejora)
					{
						const ModeloDeApero& B = Aperos[std::size_t(Mejor.Apero)];
						Mejora = A.Desde > B.Desde || (A.Desde == B.Desde && M.Potencia < Maquinas[std::size_t(Mejor.Maquina)].Potencia);
					}
					// Funciona is asked last, and only for a pair that would win, because it may
					// compute the full figures. A refused pair leaves the current best in place.
					if (Mejora && Funciona(std::int32_t(K), std::int32_t(I))) Mejor = {std::int32_t(K), std::int32_t(I)};
				}
			}
			return Mejor;
		}
	}

	// The job must match first, then the crop decides by model number. Without a crop record, all
	// models for the job pass but 20 and 21, which are tied to certain crops.
	bool ModeloDeApero::SirvePara(TipoDeLabor L, std::int32_t R) const
	{
		if (Labor != L) return false;
		const FichaDeCultivo* F = ficha_de_cultivo(R);
		if (!F) return Modelo != 20 && Modelo != 21;
		// Woody crops rule out mowing, baling and model 1 wider than 1 m, before the model list is
		// consulted.
		if (F->Grupo == GrupoLenoso && ((Modelo == 1 && Ancho > 1.0) || Labor == LaborSegar || Labor == LaborEmpacar)) return false;
		const GrupoDeCultivo G = F->Grupo;
		const std::string_view C = F->Clave;
		switch (Modelo)
		{
		case 0: case 1: case 2: case 3: case 4: case 5: return true;
		case 6:
			// Engine-drawn, model 6 serves rice only; animal-drawn, it falls through to the crops
			// of models 7 and 9.
			if (!DeTiroAnimal()) return C == "arroz";
			[[fallthrough]];
		case 7: case 9: return G == GrupoCereal || G == GrupoLegumbre || G == GrupoForraje || C == "colza";
		case 8: return C == "maiz" || C == "girasol" || C == "algodon" || C == "remolacha";
		case 10: return C == "patata" || C == "tomate";
		case 11: case 13: return G != GrupoForraje;
		case 12: return G == GrupoForraje;
		case 15: return G == GrupoCereal;
		case 20: return C == "olivo" || C == "almendro";
		case 21: return C == "patata";
		case 23: return C == "maiz";
		case 24: return C == "girasol";
		default: return true;
		}
	}

	bool ModeloDeMaquina::PuedeLlevar(const ModeloDeApero& A) const
	{
		// Depends on the self-propelled classes coming last in the enum. Of these only
		// MaquinaCosechadora takes anything, and only models 23 and 24, which no other class may
		// carry.
		if (Clase >= MaquinaCosechadora) return Clase == MaquinaCosechadora && (A.Modelo == 23 || A.Modelo == 24);
		if (A.Modelo == 23 || A.Modelo == 24) return false;
		if (Clase == MaquinaYunta) return A.DeTiroAnimal() || A.Modelo == 15;
		// A 15 % power margin is required: 20 kW per metre over 2.5 m needs at least 57.5 kW.
		return !A.DeTiroAnimal() && Potencia >= A.PotenciaPorMetro * A.Ancho * 1.15;
	}

	TrabajoDeAutopropulsada trabajo_de_autopropulsada(const ModeloDeMaquina& M)
	{
		switch (M.Clase)
		{
		case MaquinaCosechadora: return {20, 0, 3.6, 5, 0.7, 3};
		case MaquinaPicadora: return {6, 0, 2, 6, 0.7, 6};
		case MaquinaVendimiadora: return {50, 0, 0, 3, 0.7, 2.5};
		case MaquinaRemolachera: return {0, 45, 0, 6, 0.7, 2.7};
		default: return {0, 0, 0, 5, 0.7, 0};
		}
	}

	// A self-propelled machine comes back with no implement (Apero below 0). Limite restrains only
	// the pairs, not these machines.
	EquipoDeLabor maquinaria_de_catalogo(TipoDeLabor Labor, std::int32_t Cultivo, std::int32_t Ano, double Limite)
	{
		if (Labor == LaborCosechar || Labor == LaborSegar)
		{
			const FichaDeCultivo* F = ficha_de_cultivo(Cultivo);
			EquipoDeLabor Cosechadora;
			const auto Maquinas = tabla_de_maquinas();
			// Without a crop record the loop does not run, and the search goes on to the pairs.
			for (std::size_t K = 0; F && K < Maquinas.size(); ++K)
			{
				const ModeloDeMaquina& M = Maquinas[K];
				if (!en_uso(M.Desde, M.Hasta, Ano)) continue;
				const bool Candidata = (M.Clase == MaquinaCosechadora && F->Grupo <= GrupoLegumbre) ||
				                       (M.Clase == MaquinaPicadora && F->Clave == "maiz" && Labor == LaborSegar) ||
				                       (M.Clase == MaquinaVendimiadora && F->Clave == "vid") || (M.Clase == MaquinaRemolachera && F->Clave == "remolacha");
				// On equal years the later table row wins, unlike in mejor_pareja.
				if (Candidata && (Cosechadora.Maquina < 0 || M.Desde >= Maquinas[std::size_t(Cosechadora.Maquina)].Desde))
					Cosechadora.Maquina = std::int32_t(K);
			}
			if (Cosechadora.Maquina >= 0) return Cosechadora;
		}
		return mejor_pareja(Labor, Cultivo, Ano, Limite, [](std::int32_t, std::int32_t) { return true; });
	}

	EquipoDeLabor maquinaria_para_labor(TipoDeLabor Labor, std::int32_t Cultivo, std::int32_t Ano, const struct Cultivo& Suelo, double Limite)
	{
		const EquipoDeLabor C = maquinaria_de_catalogo(Labor, Cultivo, Ano, Limite);
		// A self-propelled choice is returned without being tried on the soil.
		if (C.Maquina >= 0 && C.Apero < 0) return C;
		const EquipoDeLabor Mejor = mejor_pareja(Labor, Cultivo, Ano, Limite, [&](std::int32_t M, std::int32_t A) {
			return figuras_de_labor(M, A, Labor, Suelo, 0).Trabaja != 0;
		});
		// If no pair manages this soil the catalogue's pair is returned all the same, so a valid
		// result does not prove that it works; the caller must look at Trabaja.
		return Mejor.Maquina >= 0 ? Mejor : C;
	}

	// 2 is for wet soil or texture 0, 1 for harrowing and sowing, and 0 for the rest. Direct
	// sowing stays at 0.
	std::uint8_t firmeza_para(const Cultivo& Suelo, TipoDeLabor Labor, bool SiembraDirecta)
	{
		if (Suelo.EstadoDeHumedad() >= SueloMojado || Suelo.Textura == 0) return 2;
		return (Labor == LaborGradear || Labor == LaborSembrar) && !SiembraDirecta ? 1 : 0;
	}

	// Differs from firmeza_para only in the first test, which reads the crop's ripeness in place
	// of the soil's moisture.
	std::uint8_t clase_de_rodadura(const Cultivo& Campo, TipoDeLabor Labor, bool SiembraDirecta)
	{
		if (Campo.EstadoDeMadurez() >= 2 || Campo.Textura == 0) return 2;
		return (Labor == LaborGradear || Labor == LaborSembrar) && !SiembraDirecta ? 1 : 0;
	}

	CapacidadDeLabor capacidad_con_apero(const MaquinaAgricola& M, const AperoAgricola& A, TipoDeLabor Labor, const Cultivo& Suelo, double Carga)
	{
		CapacidadDeLabor F;
		F.Firmeza = firmeza_para(Suelo, Labor, A.Modelo == 9);
		F.ClaseDeRodadura = clase_de_rodadura(Suelo, Labor, A.Modelo == 9);
		const double Usable = 0.85 * M.Potencia;
		// The slowest speed tried: 1 km/h for a team, otherwise 3, or the implement's own speed if
		// that is lower.
		const double Minima = M.Clase == MaquinaYunta ? 1.0 : std::min(A.Velocidad, 3.0);
		double S = A.Velocidad;
		EsfuerzoDeLabor E;
		for (;;)
		{
			E = esfuerzo_de_labor(M, A, Suelo.Textura, F.ClaseDeRodadura, S, Carga);
			// Lack of grip ends the search at once; only lack of power is answered by slowing
			// down. The 1e-9 lets the minimum itself be tried despite rounding.
			if (!E.Traccion.Basta || E.PotenciaTotal <= Usable || S - 0.25 < Minima - 1e-9) break;
			S -= 0.25;
		}
		F.SinTraccion = E.Traccion.Basta ? 0 : 1;
		F.SinPotencia = E.PotenciaTotal > Usable ? 1 : 0;
		F.Trabaja = !F.SinTraccion && !F.SinPotencia;
		F.Velocidad = S;
		F.Tiro = E.Tiro * 0.001;
		F.PotenciaDeApero = E.PotenciaDeToma;
		// Newtons times km/h over 3,600,000 gives kW when S is multiplied by N and 1/3600 gives
		// watts.
		F.PotenciaDeTiro = S * E.Tiro * 0.0002777777777777778;
		F.PotenciaTotal = E.PotenciaTotal;
		F.Carga = E.PotenciaTotal / std::max(M.Potencia, 0.1);
		F.Rendimiento = E.Traccion.Rendimiento;
		F.Patinamiento = E.Traccion.Patinamiento;
		// km/h times metres over 10 gives hectares per hour: 6 km/h, 3 m and efficiency 0.8 make
		// 1.44.
		F.HectareasPorHora = S * A.Ancho * A.Eficiencia * 0.1;
		if (M.Clase != MaquinaYunta)
		{
			const double L = std::clamp(F.Carga, 0.0, 1.0);
			F.LitrosPorHora = gasoil_por_hora(M.Potencia, L);
			// Later engines spend less at part load.
			if (!((E.PotenciaDeToma > 0 && M.Desde < 1995) || L >= 0.5))
				F.LitrosPorHora -= (-0.00864 - 0.0198 * L) * M.Potencia * L - (-0.0168384 - 0.038588 * L) * M.Potencia;
		}
		return F;
	}

	CapacidadDeLabor capacidad_sin_apero(const MaquinaAgricola& M, TipoDeLabor Labor, const Cultivo& Suelo, double Carga, double Ancho)
	{
		CapacidadDeLabor F;
		F.Firmeza = firmeza_para(Suelo, Labor, false);
		F.ClaseDeRodadura = clase_de_rodadura(Suelo, Labor, false);
		const TrabajoDeAutopropulsada& K = M.Trabajo;
		// The given width comes first, then the machine's own, then the one for its class.
		const double W = Ancho > 0 ? Ancho : M.AnchoPropio() > 0 ? M.AnchoPropio() : K.Ancho;
		// Rolling power per kg and km/h doubles and triples with the class: 10,000 kg at 5 km/h
		// take 7.3 kW on class 0 and 21.8 kW on class 2.
		const double Rodadura = F.ClaseDeRodadura == 0 ? 0.000145333 : F.ClaseDeRodadura == 1 ? 0.000290667 : 0.000436;
		const double Usable = 0.85 * M.Potencia;
		double S = K.Velocidad;
		for (;;)
		{
			F.Velocidad = S;
			F.HectareasPorHora = K.Eficiencia * W * S * 0.1;
			// Dividing by the efficiency restores the rate while actually cutting; the hourly
			// average includes turns and would understate the power needed.
			F.PotenciaDeApero = K.PotenciaFija + K.PotenciaPorMetro * W + Carga * K.PotenciaPorTonelada * F.HectareasPorHora / K.Eficiencia;
			F.PotenciaTotal = F.PotenciaDeApero + M.Masa * S * Rodadura;
			if (F.PotenciaTotal <= Usable || S - 0.25 < 3.0 - 1e-9) break;
			S -= 0.25;
		}
		F.SinPotencia = F.PotenciaTotal > Usable ? 1 : 0;
		F.Trabaja = !F.SinPotencia;
		F.Patinamiento = F.ClaseDeRodadura == 2 ? 0.08 : 0.04;
		F.Carga = F.PotenciaTotal / std::max(M.Potencia, 0.1);
		if (M.Clase != MaquinaYunta) F.LitrosPorHora = gasoil_por_hora(M.Potencia, F.Carga);
		return F;
	}

	FigurasDeLabor figuras_de_labor(std::int32_t Maquina, std::int32_t Apero, TipoDeLabor Labor, const Cultivo& Suelo, double Carga)
	{
		const ModeloDeMaquina* M = maquina_de_tabla(Maquina);
		if (!M) return {};
		const ModeloDeApero* A = apero_de_tabla(Apero);
		// Written as a negation so that zero, negative and NaN loads all take the default for the
		// job.
		if (!(Carga > 0)) Carga = M->Clase == MaquinaPicadora ? 45.0 : Labor == LaborCosechar ? 3.5 : 3.0;
		FigurasDeLabor F;
		// A harvester with a head is reckoned as self-propelled at the head's width, not as a
		// machine pulling an implement.
		if (A && M->Clase >= MaquinaCosechadora && M->Clase <= MaquinaRemolachera) F = capacidad_sin_apero(MaquinaAgricola(*M), Labor, Suelo, Carga, A->Ancho);
		else if (A) F = capacidad_con_apero(MaquinaAgricola(*M), AperoAgricola(*A), Labor, Suelo, Carga);
		else F = capacidad_sin_apero(MaquinaAgricola(*M), Labor, Suelo, Carga, 0);
		F.LitrosPorHectarea = F.HectareasPorHora > 0 ? F.LitrosPorHora / F.HectareasPorHora : 0.0;
		const double K = Suelo.EstadoDeHumedad() >= SueloMojado ? 6e-6 : 1.5e-6;
		// Counts the implement with half its load: 5000 + 600 + 400 kg give 0.009 on drier soil
		// and 0.036 on wet, never above 0.3.
		F.Compactacion = std::min(((A ? A->Capacidad * 0.5 + A->Masa : 0.0) + M->Masa) * K, 0.3);
		return F;
	}

	// An unknown machine gives 0; one without an implement or cutting width of its own gives at
	// least 1 m.
	double ancho_de_trabajo(const EquipoDeLabor& E)
	{
		const ModeloDeMaquina* M = maquina_de_tabla(E.Maquina);
		if (!M) return 0.0;
		if (const ModeloDeApero* A = apero_de_tabla(E.Apero)) return A->Ancho;
		return M->AnchoDeCorte > 0 ? M->AnchoDeCorte : std::max(trabajo_de_autopropulsada(*M).Ancho, 1.0);
	}

	// Amount spread per hectare; 0 stands for a model that spreads nothing.
	double dosis_por_hectarea(const ModeloDeApero& A, std::int32_t Cultivo)
	{
		switch (A.Modelo)
		{
		case 6: return 160;
		case 7: case 9: return de_grupo(Cultivo, GrupoLegumbre) ? 120 : 180;
		case 8: return es_clave(Cultivo, "girasol") ? 5 : es_clave(Cultivo, "remolacha") ? 3 : 20;
		case 10: return 2500;
		case 11: return 300;
		default: return 0;
		}
	}
}
