#pragma once
// The simpler crop calendar of the village allotment and of the crops the
// village economy trades: twelve market crops, each with one sowing (or, for
// trees, harvest-start) date a year; the phase of a crop on a game day and the
// allotment's crop of the day.
#include <cstdint>
#include <span>
#include <string_view>

namespace mulvo::escena
{
	struct CultivoDeMercado
	{
		std::string_view Nombre;
		std::uint8_t Regadio;
		std::uint8_t Lenoso;
		std::int32_t Mes;               // 0..11: sowing, or a tree's harvest start, on that month's 15th
		std::int32_t DiasDeCrecimiento; // 0 for trees
		std::int32_t DiasDeCosecha;
		// The economy's figures.
		std::int32_t KgPorHectarea;
		std::int32_t AguaPorHectarea; // m3, 0 on dry land
		std::int32_t JornalesPorHectarea;
		std::int32_t Precio;
		std::int32_t CifraDeIndustria;
		std::int32_t Reservada;
		std::string_view Destino;
	};

	inline constexpr std::size_t NumCultivosDeMercado = 12;
	std::span<const CultivoDeMercado, NumCultivosDeMercado> cultivos_de_mercado();

	enum FaseDeMercado : std::uint8_t
	{
		FaseFueraDeTemporada = 0,
		FasePreparacion = 1, // the 14 days before sowing
		FaseCrecimiento = 2,
		FaseCosecha = 3,
		FaseEntreCosechas = 4, // a tree between harvests
	};

	enum TareaDelHuerto : std::uint8_t
	{
		TareaNada = 0,
		TareaArarYAbonar = 1,
		TareaSembrar = 2,
		TareaRegar = 3,
		TareaTratar = 4,
		TareaPodar = 5,
		TareaCosechar = 6,
	};

	// "nada", "arar y abonar", "sembrar o plantar" ...; "?" above 6.
	std::string_view texto_de_tarea(TareaDelHuerto Tarea);

	struct FaseDeCultivo
	{
		FaseDeMercado Fase = FaseFueraDeTemporada;
		double Avance = 0; // 0..1 through the phase; 1 in the harvest window
		TareaDelHuerto Tarea = TareaNada;
		std::int32_t DiasRestantes = 0; // to the next phase change
	};

	struct CultivoDelHuerto
	{
		std::uint64_t Indice = 0; // row of the market crops
		FaseDeCultivo Fase;
	};

	// Days are game days: the game's first day is day 208 of its year.
	FaseDeCultivo fase_de_cultivo(const CultivoDeMercado& R, std::int32_t DiaDeJuego);
	// Tomato in summer, lettuce in autumn.
	CultivoDelHuerto cultivo_del_huerto_en(std::int32_t DiaDeJuego);
}
