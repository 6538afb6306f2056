#pragma once
// Labours for tests and benchmarks: a working day of given hours, a plough labour laid over a plot,
// and a small plot worked by machine and implement rows named by their keys.
#include "Campo/labores.h"
#include "Campo/maquinaria.h"
#include "Campo/pasadas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mulvo::escena::prueba
{
	inline LaborDelDia jornada(double Inicio, double Horas)
	{
		LaborDelDia L;
		L.Activa = 1;
		L.HoraDeInicio = Inicio;
		L.Horas = Horas;
		return L;
	}

	// The table row of the first combine with a grain tank sold in that year; -1 when none.
	inline std::int32_t cosechadora_del_ano(std::int32_t Ano)
	{
		const auto T = tabla_de_maquinas();
		for (std::size_t I = 0; I < T.size(); ++I)
			if (T[I].Clase == MaquinaCosechadora && T[I].Tolva > 0 && T[I].Desde <= Ano && T[I].Hasta >= Ano) return std::int32_t(I);
		return -1;
	}

	// A plough labour from 8:00 for 10 h over a plot of Largo x Ancho m in 1.2 m passes, with the first
	// tractor that carries a mounted plough.
	inline LaborDelDia labor_de_alzar(double Largo, double Ancho)
	{
		LaborDelDia L = jornada(8.0, 10.0);
		L.Tipo = LaborAlzar;
		const auto Maquinas = tabla_de_maquinas();
		const auto Aperos = tabla_de_aperos();
		for (std::size_t K = 0; K < Maquinas.size() && L.Maquina < 0; ++K)
			for (std::size_t J = 0; J < Aperos.size(); ++J)
				if (Maquinas[K].Clase == MaquinaTractor && Aperos[J].Labor == LaborAlzar && !Aperos[J].Arrastrado && Maquinas[K].PuedeLlevar(Aperos[J]))
				{
					L.Maquina = std::int32_t(K), L.Apero = std::int32_t(J);
					break;
				}
		L.Largo = Largo, L.Ancho = Ancho, L.Separacion = 1.2;
		L.Cabecera = std::min(3.0, Largo / 4.0);
		L.Pasadas = std::max(1, std::int32_t(std::ceil(Ancho / L.Separacion - 1e-9)));
		L.Recta = std::max(Largo - 2.0 * L.Cabecera, 1.0);
		L.Recorrido = L.Pasadas * L.Recta;
		for (std::int32_t I = 0; I + 1 < L.Pasadas; ++I) L.Recorrido += largo_de_vuelta(L, I);
		L.Hectareas = Largo * Ancho * 1e-4;
		L.Figuras.Patinamiento = 0.12;
		return L;
	}

	inline std::int32_t fila_de_maquina(std::string_view Clave)
	{
		const auto T = tabla_de_maquinas();
		for (std::size_t I = 0; I < T.size(); ++I)
			if (T[I].Clave == Clave) return std::int32_t(I);
		return -1;
	}

	inline std::int32_t fila_de_apero(std::string_view Clave)
	{
		const auto T = tabla_de_aperos();
		for (std::size_t I = 0; I < T.size(); ++I)
			if (T[I].Clave == Clave) return std::int32_t(I);
		return -1;
	}

	// A 100 m x 30 m plot worked by that machine and implement (no key: none) from 8:00 for 5 hours.
	inline FincaDeLabor finca_de_prueba(std::string_view Maquina, std::string_view Apero, TipoDeLabor Tipo)
	{
		FincaDeLabor F;
		F.ConLabor = F.EstadosListos = 1;
		F.LargoCm = 10000.f;
		F.AnchoCm = 3000.f;
		LaborDelDia& L = F.Labor;
		L.Activa = 1;
		L.Tipo = Tipo;
		L.Maquina = fila_de_maquina(Maquina);
		L.Apero = Apero.empty() ? -1 : fila_de_apero(Apero);
		L.Figuras = figuras_de_labor(L.Maquina, L.Apero, Tipo, Cultivo{}, 0);
		L.Largo = 100.0;
		L.Ancho = 30.0;
		L.Hectareas = 0.3;
		L.Separacion = 1.5;
		L.Pasadas = 20;
		L.Cabecera = 3.0;
		L.Recta = 94.0;
		L.Recorrido = 0;
		for (std::int32_t I = 0; I < L.Pasadas; ++I) L.Recorrido += L.Recta + (I + 1 < L.Pasadas ? largo_de_vuelta(L, I) : 0.0);
		L.HoraDeInicio = 8.0;
		L.Horas = 5.0;
		return F;
	}
}
