// The save lines of the player's leisure record.
#include "Jugador/participar_en_ocio.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Clave already ends in the equals sign, so an empty list writes just the key.
		std::string lista(const char* Clave, const std::vector<int16_t>& Ids)
		{
			std::string T = Clave;
			for (size_t I = 0; I < Ids.size(); ++I) T += (I ? "," : "") + std::to_string(Ids[I]);
			return T;
		}

		// The companion's name is the value's last piece: a comma would cut it on reading and a line
		// break would start a line of its own, so those and other control characters go as blanks.
		std::string nombre_guardable(const std::string& Nombre)
		{
			std::string N = Nombre;
			// The cast keeps bytes of accented letters, negative in a signed char, from passing as
			// control characters.
			for (char& C : N)
				if (C == ',' || (unsigned char)C < 32 || C == 127) C = ' ';
			return N;
		}

		// Replaces the list rather than adding to it, and drops ids that no longer name an
		// activity. The range check comes before the cast, which would otherwise wrap.
		void leer_ids(std::vector<int16_t>& Lista, const std::vector<int32_t>& Numeros)
		{
			Lista.clear();
			for (int32_t N : Numeros)
				if (N >= 0 && N <= 32767 && actividad_de_ocio(int16_t(N))) Lista.push_back(int16_t(N));
		}
	}

	// Lenient parser: other characters are skipped and a field without digits yields no number, so
	// "5,-3,,x7" gives 5, -3 and 7. Callers therefore check the count.
	std::vector<int32_t> leer_enteros(std::string_view Texto)
	{
		std::vector<int32_t> R;
		int64_t N = 0;
		bool bDigito = false, bMenos = false;
		const auto cerrar = [&] {
			if (bDigito) R.push_back(int32_t(std::clamp<int64_t>(bMenos ? -N : N, INT32_MIN, INT32_MAX)));
			N = 0, bDigito = bMenos = false;
		};
		for (char C : Texto)
		{
			if (C >= '0' && C <= '9')
			{
				// The cap stops long digit runs from overflowing, yet lies above the 32-bit range,
				// so cerrar still clamps them to the limit.
				N = std::min<int64_t>(N * 10 + (C - '0'), int64_t(1) << 40);
				bDigito = true;
			}
			else if (C == '-' && !bDigito) bMenos = true;
			else if (C == ',' && bDigito) cerrar();
		}
		// The last number has no comma after it.
		cerrar();
		return R;
	}

	std::string ListaDeActividades::TextoDeGuardado() const
	{
		std::string T = "actividades.habilidad=";
		for (size_t I = 0; I < habilidad.size(); ++I) T += (I ? "," : "") + std::to_string(int(habilidad[I]));
		T += '\n' + lista("actividades.conocidas=", Conocidas());
		T += '\n' + lista("actividades.hechas=", hechas);
		T += "\nactividades.viaje=" + std::to_string(viaje.actividad) + ',' + std::to_string(viaje.salida) + ',' + std::to_string(viaje.dias) + ',' +
		     std::to_string(viaje.pagado);
		T += std::string("\nactividades.equipo=") + (Ordenador() ? '1' : '0') + ',' + (internet ? '1' : '0') + ',' + (telefono_inteligente ? '1' : '0');
		// The hour is saved as whole minutes, 18.5 as 1110. Clamping first keeps the integer cast
		// defined for huge values.
		const double Minutos = std::isfinite(cita.hora) ? std::trunc(std::clamp(cita.hora * 60.0, -1e9, 1e9)) : 0.0;
		T += "\nactividades.cita=" + std::to_string(cita.actividad) + ',' + std::to_string(cita.dia) + ',' + std::to_string(int64_t(Minutos)) + ',' +
		     std::to_string(cita.otro) + ',' + nombre_guardable(cita.con);
		T += '\n';
		return T;
	}

	bool ListaDeActividades::LeerLinea(std::string_view Clave, std::string_view Valor)
	{
		const std::vector<int32_t> N = leer_enteros(Valor);
		const auto id = [](int32_t V) { return V >= 0 && V <= 65535; };
		if (Clave == "actividades.habilidad")
		{
			// With too few numbers the remaining skills keep their values.
			for (size_t I = 0; I < N.size() && I < habilidad.size(); ++I) habilidad[I] = uint8_t(std::clamp(N[I], 0, 100));
		}
		else if (Clave == "actividades.viaje")
		{
			if (N.size() == 4 && id(N[0])) viaje = ViajeReservado{int16_t(N[0]), N[1], N[2], N[3]};
		}
		else if (Clave == "actividades.cita")
		{
			// At least four, not exactly: digits inside the name count as further numbers.
			if (N.size() >= 4 && id(N[0]))
			{
				// The name is what follows the last comma, which works because nombre_guardable
				// blanked the commas inside it.
				const size_t Coma = Valor.rfind(',');
				cita = Cita{int16_t(N[0]), N[1], double(N[2]) / 60.0, Coma == std::string_view::npos ? std::string() : std::string(Valor.substr(Coma + 1)), N[3]};
			}
		}
		else if (Clave == "actividades.equipo")
		{
			if (N.size() == 3) Ordenador() = N[0] != 0, internet = N[1] != 0, telefono_inteligente = N[2] != 0;
		}
		else if (Clave == "actividades.conocidas") leer_ids(Conocidas(), N);
		else if (Clave == "actividades.hechas") leer_ids(hechas, N);
		else
			return false;
		// A known key counts as handled even if its value was ignored.
		return true;
	}
}
