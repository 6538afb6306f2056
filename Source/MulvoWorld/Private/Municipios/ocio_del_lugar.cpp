/*
 * Decides which leisure activities can be done at a given moment and writes the texts that present
 * them. An activity passes through season and weekday, then hour, age and festivities, and the
 * list for now is the list for the day filtered by those rules. The text helpers build on each
 * other, from price and requirement up to a full line with its channels. A place's board collects
 * the activities held there from the day's entries.
 */
#include "Municipios/ocio_del_lugar.h"

#include "Calendario/reloj.h"

#include <array>

namespace mulvo::escena
{
	namespace
	{
		constexpr uint8_t GestionDeFeria = 4;

		bool en_su_horario(uint8_t Horario, double H)
		{
			switch (Horario)
			{
			case 0: return true;
			case 1: return H >= 8.0 && H < 14.0;
			case 2: return H >= 16.0 && H < 21.0;
			// This slot crosses midnight, so it joins two ranges: 23.0 and 2.0 pass, 4.0 does not.
			case 3: return H >= 21.0 || H < 4.0;
			case 4: return H >= 8.0 && H < 21.0;
			default: return false;
			}
		}

		bool en_su_temporada(uint8_t Temporada, const CondicionesDeOcio& C)
		{
			const int32_t D = C.DiaDelAno;
			switch (Temporada)
			{
			case 0: return true;
			case 1: return D >= 152 && D <= 257;
			// Winter wraps round the end of the year. Together with cases 1, 3 and 4 it covers
			// every day exactly once.
			case 2: return D < 74 || D > 334;
			case 3: return D >= 258 && D <= 334;
			case 4: return D >= 74 && D <= 151;
			case 5: return C.Fiestas != 0;
			case 6: return C.Nieve != 0;
			default: return false;
			}
		}

		std::string_view palabra_de_requisito(uint8_t Requisito)
		{
			switch (Requisito)
			{
			case 1: return "reserva";
			case 2: return "equipo propio";
			case 3: return "licencia";
			case 4: return "carnet de conducir";
			case 5: return "titulacion";
			case 6: return "ser socio";
			case 7: return "entrada";
			default: return "?";
			}
		}

		std::string_view nombre_del_lugar(LugarDeOcio Lugar)
		{
			const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(Lugar);
			return F ? F->nombre : std::string_view{};
		}
	}

	bool actividad_del_dia(const ActividadDeOcio& A, const CondicionesDeOcio& C)
	{
		if (!en_su_temporada(A.temporada, C)) return false;
		// An activity with "domingo" in its name runs only on weekday 6. The search is
		// case-sensitive, so renaming an activity can change its days.
		return A.nombre.find("domingo") == std::string_view::npos || dia_de_la_semana(C.Dia) == 6;
	}

	bool actividad_posible_ahora(const ActividadDeOcio& A, const CondicionesDeOcio& C)
	{
		if (!en_su_horario(A.franja, C.Hora)) return false;
		if (!actividad_del_dia(A, C)) return false;
		if (C.Edad < int32_t(A.edad_minima)) return false;
		const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(A.lugar);
		// Places run by the fair need festivities in progress. A place without a record is not
		// held back by this rule.
		if (F && F->Gestion() == GestionDeFeria && C.Fiestas == 0) return false;
		return true;
	}

	std::vector<ActividadDisponible> filtrar_actividades_ahora(const std::vector<ActividadDisponible>& Disponibles, const CondicionesDeOcio& C)
	{
		std::vector<ActividadDisponible> R;
		for (const ActividadDisponible& E : Disponibles)
			if (E.actividad && actividad_posible_ahora(*E.actividad, C)) R.push_back(E);
		return R;
	}

	std::vector<ActividadDisponible> actividades_posibles_ahora(const OcioDelMunicipio& Ocio, const CondicionesDeOcio& C, ConexionesDeOcio Con,
	                                                            const RegistroDelCurso* Curso)
	{
		// The day's list already depends on openings and connections; the filter then applies the
		// hour and the person's age.
		return filtrar_actividades_ahora(actividades_disponibles(Ocio, C.Dia, Con, Curso), C);
	}

	// Flags are only switched on, so calls for several types add up, and unknown types change
	// nothing.
	void marcar_requisito(OcioDelMunicipio& O, uint8_t Tipo)
	{
		switch (Tipo)
		{
		case 0: O.Rasgo4() = true; break;
		case 1: case 5: O.Rasgo6() = true; break;
		case 2: O.Rasgo2() = O.Rasgo3() = true; break;
		case 3: O.Rasgo1() = true; break;
		case 4: O.Rasgo4() = O.Rasgo5() = true; break;
		default: break;
		}
	}

	std::string texto_de_precio(int32_t Pesetas)
	{
		if (Pesetas <= 0) return "gratis";
		const std::string Cifras = std::to_string(Pesetas);
		std::string S;
		for (size_t I = 0; I < Cifras.size(); ++I)
		{
			// A dot goes wherever a multiple of three digits remains: 12500 has three left after
			// "12" and becomes "12.500 pts".
			if (I > 0 && (Cifras.size() - I) % 3 == 0) S += '.';
			S += Cifras[I];
		}
		return S + " pts";
	}

	std::string texto_de_actividad(const ActividadDeOcio& A)
	{
		std::string S(A.nombre);
		S += " — ";
		S += nombre_del_lugar(A.lugar);
		S += ", " + std::to_string(A.duracion) + " min, ";
		// Written without the thousands dots that texto_de_precio adds.
		S += A.precio < 1 ? std::string("gratis") : std::to_string(A.precio) + " pts";
		// Group size is mentioned only when more than one person can take part, and as a single
		// number when both limits are equal.
		if (A.MaxPersonas() > 1)
		{
			S += ", " + std::to_string(A.MinPersonas());
			if (A.MinPersonas() != A.MaxPersonas()) S += "-" + std::to_string(A.MaxPersonas());
			S += " personas";
		}
		if (A.exigencia != 0)
		{
			S += ", pide ";
			S += palabra_de_requisito(A.exigencia);
		}
		if (A.edad_minima != 0) S += ", desde " + std::to_string(A.edad_minima) + " años";
		S += ". ";
		S += A.descripcion;
		return S;
	}

	std::string linea_de_actividad(const ActividadDisponible& D)
	{
		// An entry without an activity gives an empty line.
		if (!D.actividad) return std::string();
		std::string S = "  [" + std::to_string(D.actividad->id) + "] " + std::string(nombre_de_categoria(D.actividad->categoria)) + " | " +
		                texto_de_actividad(*D.actividad);
		if (const std::string Canales = canales_de_anuncio(D.canales); !Canales.empty()) S += " | se descubre por " + Canales;
		return S;
	}

	std::string canales_de_anuncio(int32_t Mascara)
	{
		// The position in this array is the bit in the mask, so the order must not change.
		static constexpr std::string_view Canales[10] = {
			"un cartel", "un vecino que va", "el tablon del ayuntamiento", "la agencia de viajes", "la carta",
			"el periodico y la radio", "internet en el ordenador", "el movil", "el escaparate de la tienda", "el club"};
		std::vector<std::string_view> Nombres;
		for (int32_t B = 0; B < 10; ++B)
			if (Mascara & (1 << B)) Nombres.push_back(Canales[B]);
		std::string S;
		for (size_t I = 0; I < Nombres.size(); ++I)
		{
			// The last name is joined with " y " and the others with commas. Mask 11 has bits 0, 1
			// and 3 and gives "un cartel, un vecino que va y la agencia de viajes".
			if (I > 0) S += I + 1 == Nombres.size() ? " y " : ", ";
			S += Nombres[I];
		}
		return S;
	}

	void actividades_del_lugar(TablonDeLugar& Tablon, const ActividadesDelDia& Actividades, LugarDeOcio Lugar)
	{
		Tablon = TablonDeLugar{};
		AnuncioDeTablon& A = Tablon.Anuncio;
		A.Clase = 0;
		A.Lugar = Lugar;
		A.Dia = -1;
		A.Titulo = std::string(nombre_del_lugar(Lugar));
		// Only a plain a to z is raised; a name starting with an accented letter keeps its first
		// bytes untouched.
		if (!A.Titulo.empty() && A.Titulo[0] >= 'a' && A.Titulo[0] <= 'z') A.Titulo[0] = char(A.Titulo[0] - 'a' + 'A');
		for (const ActividadDisponible& E : Actividades.Entradas)
		{
			const ActividadDeOcio* Act = E.actividad;
			// Events are left off the board, as are activities of other places.
			if (!Act || Act->lugar != Lugar || Act->modo == ModoDeActividad::Evento) continue;
			A.Actividades.push_back(Act->id);
			// Every matching id is kept above, but only the first four get a text line, so the two
			// lists can differ in length.
			if (A.Lineas.size() < 4)
				A.Lineas.push_back(std::string(Act->nombre) + " · " + std::string(texto_de_horario_de_ocio(Act->franja)) + " · " +
				                   texto_de_precio(Act->precio));
		}
		// The board counts as present only if at least one activity was listed, even though its
		// title is filled in regardless.
		Tablon.Presente = !A.Actividades.empty();
	}
}
