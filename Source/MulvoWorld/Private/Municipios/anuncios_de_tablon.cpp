/*
 * Turns a town's activities of the day into notices, and notices into sign descriptions.
 * Activities that are not events are gathered into one town hall notice, while events get a notice
 * of their own when their date is near. Dates are drawn by hashing the town's key, so they need no
 * storage and come out the same on each call. The festival offset is shared by the town hall
 * notice and the festival events, which keeps the two in step.
 */
#include "Municipios/anuncios_de_tablon.h"

#include "Calendario/texto_de_fecha.h"
#include "Calendario/reloj.h"
#include "Geo/azar.h"
#include "Municipios/ocio_del_lugar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		std::string_view nombre_del_lugar(LugarDeOcio Lugar)
		{
			const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(Lugar);
			return F ? F->nombre : std::string_view{};
		}

		// Gives 0 to 55 days, fixed for a given key.
		uint64_t desfase_de_fiestas(uint64_t Clave) { return mezcla64(Clave ^ 0xF1E57A5ull) % 56; }
	}

	// The festival starts on day 196 to 251 of the year, counted from 0. A start that falls today
	// is kept; one that has passed moves on 365 days.
	int32_t dia_de_las_fiestas(uint64_t Clave, int32_t Hoy)
	{
		const int32_t F = primer_dia_del_ano(ano_de_la_partida(Hoy)) + 196 + int32_t(desfase_de_fiestas(Clave));
		return F < Hoy ? F + 365 : F;
	}

	void anuncio_de_actividades(AnuncioDeTablon& A, const ActividadesDelDia& Actividades)
	{
		A = AnuncioDeTablon{};
		A.Clase = 2;
		A.Lugar = 0;
		A.Dia = -1;
		A.Titulo = "Ayuntamiento · actividades";
		for (const ActividadDisponible& E : Actividades.Entradas)
		{
			const ActividadDeOcio* Act = E.actividad;
			if (!Act || Act->modo == ModoDeActividad::Evento) continue;
			const FichaDeLugarDeOcio* Lugar = ficha_de_lugar_de_ocio(Act->lugar);
			if (!Lugar || Lugar->clase != 1) continue;
			// Ids are collected without limit while the text stops at eight lines: eleven
			// activities give eleven ids and, with the festival line below, nine lines.
			A.Actividades.push_back(Act->id);
			if (A.Lineas.size() < 8)
				A.Lineas.push_back(std::string(Act->nombre) + " · " + std::string(Lugar->nombre) + " · " + texto_de_precio(Act->precio));
		}
		A.Lineas.push_back("Fiestas: desde el " + texto_de_fecha(dia_de_las_fiestas(Actividades.Clave, Actividades.Hoy)));
	}

	// Returns a day of the year counted from 0. Seasons 1 to 4 split the 365 days without gap or
	// overlap: 152-257, 335-73 across the new year, 258-334 and 74-151.
	int32_t dia_del_acto(uint64_t Clave, const ActividadDeOcio& Actividad)
	{
		// The id is cut to 16 unsigned bits before the multiplication, so a negative one is not
		// sign-extended.
		const uint64_t B = mezcla64(Clave ^ (uint64_t(uint16_t(Actividad.id)) * 0x9E3779B97F4A7C15ull));
		switch (Actividad.temporada)
		{
		case 0: return int32_t(B % 365);
		case 1: return int32_t(152 + B % 106);
		case 2: case 6:
		{
			// The range wraps around the year's end: R = 10 gives day 345 and R = 50 gives day 20.
			const int32_t R = int32_t(B % 104);
			return R < 30 ? R + 335 : R - 30;
		}
		case 3: return int32_t(258 + B % 77);
		case 4: return int32_t(74 + B % 78);
		// Falls within the seven days that begin with the announced festival start.
		case 5: return int32_t(196 + desfase_de_fiestas(Clave) + B % 7);
		default: return 0;
		}
	}

	void anuncios_de_proximos_actos(std::vector<AnuncioDeTablon>& Anuncios, const ActividadesDelDia& Actividades)
	{
		Anuncios.clear();
		const int32_t Hoy = Actividades.Hoy;
		const int32_t Ano = ano_de_la_partida(Hoy);
		for (const ActividadDisponible& E : Actividades.Entradas)
		{
			const ActividadDeOcio* Act = E.actividad;
			if (!Act || Act->modo != ModoDeActividad::Evento) continue;
			const int32_t DelAno = dia_del_acto(Actividades.Clave, *Act);
			int32_t Dia = primer_dia_del_ano(Ano) + DelAno;
			if (Dia < Hoy) Dia = primer_dia_del_ano(Ano + 1) + DelAno;
			if (Dia < Hoy) Dia = primer_dia_del_ano(Ano + 2) + DelAno;
			// Today counts as 0, so events up to and including 14 days ahead are shown.
			if (Dia - Hoy > 14) continue;

			AnuncioDeTablon A;
			A.Clase = 1;
			A.Lugar = Act->lugar;
			A.Dia = Dia;
			A.Titulo = std::string(Act->nombre);
			std::string Fecha = texto_de_fecha(Dia);
			// Raises an ASCII small letter only; a digit or a multibyte character stays as it is.
			if (!Fecha.empty() && Fecha[0] >= 'a' && Fecha[0] <= 'z') Fecha[0] = char(Fecha[0] - 'a' + 'A');
			A.Lineas.push_back(std::move(Fecha));
			A.Lineas.push_back(std::string(nombre_del_lugar(Act->lugar)) + " · " + std::string(texto_de_horario_de_ocio(Act->franja)) + " · " +
			                   texto_de_precio(Act->precio));
			A.Lineas.push_back(std::string(Act->descripcion));
			A.Actividades.push_back(Act->id);
			Anuncios.push_back(std::move(A));
		}
		// A stable sort keeps events of the same day in the order of Entradas.
		std::stable_sort(Anuncios.begin(), Anuncios.end(), [](const AnuncioDeTablon& X, const AnuncioDeTablon& Y) { return X.Dia < Y.Dia; });
	}

	std::string_view texto_de_horario_de_ocio(uint8_t Franja)
	{
		switch (Franja)
		{
		case 0: return "todo el dia";
		case 1: return "9-14 h";
		case 2: return "16-21 h";
		case 3: return "desde las 23 h";
		case 4: return "9-21 h";
		default: return {};
		}
	}

	void rotulo_de_local(DescripcionDeRotulo& R, const AnuncioDeTablon& A, uint8_t Epoca)
	{
		R = DescripcionDeRotulo{};
		R.Clase = 6;
		R.Epoca = Epoca;
		R.Soporte = 5;
		// The low two bits of the first id choose among four variants, so id 6 gives 2; a notice
		// without activities gets 0.
		R.Variante = A.Actividades.empty() ? 0 : uint8_t(A.Actividades.front() & 3);
		R.Pictograma = 0;
		R.Texto = A.Titulo;
		R.Linea2 = A.Lineas.empty() ? std::string{} : A.Lineas.front();
		R.AnchoPx = 192;
		R.AltoPx = 256;
	}

	void rotulo_de_anuncio(DescripcionDeRotulo& R, const AnuncioDeTablon& A, uint8_t Epoca) { rotulo_de_local(R, A, Epoca); }
}
