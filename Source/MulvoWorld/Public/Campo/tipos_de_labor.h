#pragma once
// The kinds of field labour and the places a person can take on a farm
// machine, with the names every farm text shows for them.
#include <cstdint>
#include <string_view>

namespace mulvo::escena
{
	enum TipoDeLabor : std::uint8_t
	{
		LaborNinguna = 0,
		LaborAlzar = 1,
		LaborGradear = 2,
		LaborSembrar = 3,
		LaborAbonar = 4,
		LaborRegar = 5,
		LaborCosechar = 6,
		LaborEmpacar = 7,
		LaborRecogerPacas = 8,
		LaborPlantar = 9,
		LaborPodar = 10,
		LaborSegar = 11,
		LaborTratar = 12,
	};

	enum PlazaEnMaquina : std::uint8_t
	{
		PlazaConductor = 0,
		PlazaAcompanante = 1,
		PlazaPlataforma = 2,
		PlazaTolva = 3,
		PlazaAPie = 4,
		PlazaRemolque = 5,
	};

	// "alzar", "recoger las pacas" ...; "?" above 12.
	std::string_view nombre_de_labor(TipoDeLabor Labor);
	// The long name ("en la plataforma", "con el remolque al lado" ...); "?" above 5.
	std::string_view nombre_de_plaza(PlazaEnMaquina Plaza);
}
