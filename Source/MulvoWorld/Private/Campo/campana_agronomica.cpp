/*
 * Simulates one crop on one plot for up to DiasDeCampana days and reports its sowing day, harvest
 * day and yield. campana_agronomica builds the plot from zone and seed, then hands Simular a daily
 * callback that waits for a fit sowing day, advances the crop and harvests once. The result leaves
 * by value, and linea_de_campana turns it into one line of text.
 */
#include "Campo/campana_agronomica.h"

#include "Campo/calendario_agrario.h"
#include "Campo/cultivo_de_finca.h"

#include <algorithm>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		// The farms' weather seed and a plot's soil both come from the world seed this way.
		constexpr std::uint64_t SalDelTiempo = 0xa6a0;

		bool en_ventana(std::int32_t DiaDelAno, std::int32_t Inicio, std::int32_t Fin)
		{
			// A window whose start is later than its end runs over new year: with 305 to 15, day
			// 350 passes the first test, day 10 the second and day 100 neither.
			return Inicio <= Fin ? DiaDelAno >= Inicio && DiaDelAno <= Fin : DiaDelAno >= Inicio || DiaDelAno <= Fin;
		}

		// An irrigated plot is watered back to 0.95 of capacity once it falls below 0.55.
		double riego_del_dia(const Cultivo& C)
		{
			if (!C.Ficha() || C.Etapa < EtapaSembrado || C.Etapa > EtapaMadurando) return 0.0;
			const double Capacidad = C.CapacidadDeAgua();
			return C.Agua < 0.55 * Capacidad ? 0.95 * Capacidad - C.Agua : 0.0;
		}
	}

	std::optional<CampanaAgronomica> campana_agronomica(std::int32_t Zona, std::string_view Clave, double Nitrogeno, bool Riego, std::int32_t Desde,
		std::uint64_t SemillaDelMundo)
	{
		const std::int32_t Indice = indice_de_cultivo(Clave);
		const FichaDeCultivo* R = ficha_de_cultivo(Indice);
		if (!R) return std::nullopt;

		CampanaAgronomica Campana;
		Campana.IndiceDeCultivo = Indice;
		Campana.Zona = std::uint8_t(std::clamp(Zona, 0, NumZonasAgrarias - 1));
		const std::uint64_t Semilla = SemillaDelMundo ^ SalDelTiempo;

		CultivoDeFinca Finca;
		Finca.Zona = Campana.Zona;
		Finca.Cultivo = suelo_de_zona(Campana.Zona, Semilla);
		bool Hecha = false;
		// Summed in 64 bits, so a start close to INT32_MAX is cut to it instead of overflowing.
		const std::int32_t Ultimo = std::int32_t(std::min<std::int64_t>(std::int64_t(Desde) + DiasDeCampana - 1, INT32_MAX));
		Finca.Simular(Semilla, Desde, Ultimo, [&](CultivoDeFinca& F, std::int32_t Dia, const TiempoDeCampo& T) {
			// The callback cannot stop Simular, so the days left after the harvest must leave the
			// result alone.
			if (Hecha) return;
			Cultivo& C = F.Cultivo;
			if (Campana.DiaDeSiembra < 0)
			{
				const bool Cabe = en_ventana(dia_del_ano_agrario(Dia), R->InicioDeSiembra, R->FinDeSiembra) && T.Temperatura >= R->TemperaturaDeSiembra &&
					C.EstadoDeHumedad() != SueloEncharcado;
				// Idle days still advance the plot, without irrigation, so the soil has had its
				// weather when the crop goes in.
				if (!Cabe) return C.AvanzarDia(Dia, T, 0.0);
				C.Sembrar(Indice, Dia);
				// The nitrogen goes in once, and the sowing day then runs on into the crop's first
				// AvanzarDia.
				C.NitrogenoMineral += Nitrogeno;
				Campana.DiaDeSiembra = Dia;
			}
			C.AvanzarDia(Dia, T, Riego ? riego_del_dia(C) : 0.0);
			// A crop lost to frost or age ends the campaign with nothing to harvest.
			const bool Perdida = C.IndiceDeCultivo != Indice;
			if (C.Etapa == EtapaMaduro || Perdida || Dia == Ultimo)
			{
				Campana.Rendimiento = C.Cosechar(Dia, true).Rendimiento;
				Campana.DiaDeCosecha = Dia;
				Hecha = true;
			}
		});
		return Campana;
	}

	std::string linea_de_campana(const CampanaAgronomica& C)
	{
		const FichaDeCultivo* R = ficha_de_cultivo(C.IndiceDeCultivo);
		const std::string Clave(R ? R->Clave : std::string_view("?"));
		char Texto[160];
		if (C.DiaDeSiembra < 0)
			std::snprintf(Texto, sizeof Texto, "Agronomia: %s en la zona %d: sin siembra en %d dias", Clave.c_str(), int(C.Zona), int(DiasDeCampana));
		else
			std::snprintf(Texto, sizeof Texto, "Agronomia: %s en la zona %d: siembra dia %d, cosecha dia %d, %.2f t/ha", Clave.c_str(), int(C.Zona),
				int(C.DiaDeSiembra), int(C.DiaDeCosecha), C.Rendimiento);
		return Texto;
	}
}
