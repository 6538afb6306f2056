/*
 * Composes the descriptions of motorway exit signs from an exit's number, its branches and a
 * distance text. Every panel starts with a band row, followed by a row of destinations when there
 * are any. The two function objects read their number, branches and row through pointers, which
 * must stay valid while they are called.
 */
#include "Urbanismo/paneles_de_salida.h"

#include "Urbanismo/rotulacion_de_destinos.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		constexpr size_t LineasDeSalida = 3;
		constexpr uint8_t FlechaDeSalida = 6;

		DescripcionDeCartel panel_con_banda(const std::string& Numero, const std::string& Distancia)
		{
			DescripcionDeCartel D;
			D.Tamano = 400;
			D.Holgado = true;
			D.Punta = 0;
			D.AnchoMinimo = 0;
			FilaDeCartel Banda;
			Banda.Tipo = 1;
			Banda.TextoIzquierdo = Distancia;
			Banda.TextoDerecho = Numero;
			D.Filas.push_back(std::move(Banda));
			return D;
		}
	}

	FilaDeCartel fila_de_salida(const std::vector<RamaDeSalida>& Ramas)
	{
		FilaDeCartel F;
		F.Tipo = 0;
		F.Esquema = 0;
		F.Centrada = false;
		F.Flecha = FlechaDeSalida;
		for (const RamaDeSalida& R : Ramas)
		{
			// Each branch gives one line with its first town, up to three; further branches are
			// left out.
			if (F.Lineas.size() >= LineasDeSalida) break;
			LineaDeCartel L;
			if (!R.Designacion.empty()) L.Placas.push_back({R.Color, R.Designacion});
			if (!R.Destinos.empty()) L.Destino = nombre_de_destino(R.Destinos.front(), false);
			F.Lineas.push_back(std::move(L));
		}
		// A lone branch uses the spare lines for its other towns: with four towns the row shows
		// the first three, and only the first line carries the plate.
		if (Ramas.size() == 1)
			for (size_t I = 1; I < Ramas.front().Destinos.size() && F.Lineas.size() < LineasDeSalida; ++I)
			{
				LineaDeCartel L;
				L.Destino = nombre_de_destino(Ramas.front().Destinos[I], false);
				F.Lineas.push_back(std::move(L));
			}
		return F;
	}

	FilaDeCartel fila_de_destinos(const std::vector<RamaDeSalida>& Ramas)
	{
		FilaDeCartel F = fila_de_salida(Ramas);
		F.Centrada = true;
		F.Flecha = 0;
		return F;
	}

	DescripcionDeCartel cartel_de_salida::operator()(const std::string& Texto) const
	{
		DescripcionDeCartel D = panel_con_banda(*Numero, Texto);
		FilaDeCartel F = fila_de_destinos(*Ramas);
		if (!F.Lineas.empty()) D.Filas.push_back(std::move(F));
		return D;
	}

	DescripcionDeCartel cartel_de_enlace::operator()(const std::string& Texto, bool bEnLaSalida) const
	{
		DescripcionDeCartel D = panel_con_banda(*Numero, Texto);
		if (!Fila->Lineas.empty()) D.Filas.push_back(*Fila);
		if (!bEnLaSalida) return D;
		// The band is row 0, so the destinations, if present, are row 1.
		if (D.Filas.size() > 1) D.Filas[1].Centrada = true;
		// Off the motorway the exit panel is white and names its towns in capitals.
		const bool HaciaAutovia = std::any_of(Ramas->begin(), Ramas->end(), [](const RamaDeSalida& R) { return R.HaciaAutovia != 0; });
		// One branch leading to a motorway is enough to keep the colours; an exit without branches
		// goes on to the white scheme.
		if (HaciaAutovia) return D;
		for (FilaDeCartel& F : D.Filas)
		{
			F.Esquema = 1;
			for (LineaDeCartel& L : F.Lineas) L.Destino = palabras_de_rotulo(L.Destino, 1);
		}
		return D;
	}
}
