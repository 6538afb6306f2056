/*
 * Turns the flight, train driver and jump records into "key=value" text lines and reads them back.
 * Writers join the fields with commas in a fixed order; readers get the key and value already
 * separated, cut the value with partir_por_comas and take fields by position, so a writer and its
 * reader must change together. Kilometre figures travel as whole tenths. A reader that does not
 * take the key or the field count returns false and leaves its record unchanged.
 */
#include "Partida/secciones_de_partida.h"
#include "Partida/texto_de_partida.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mulvo::escena
{
	// Empty fields are kept, unlike in campos_de_valor: "a,,b" gives three and "" gives one. The
	// readers rely on this, since an entry with a blank name must still have its full field count.
	std::vector<std::string> partir_por_comas(std::string_view Texto)
	{
		std::vector<std::string> R;
		size_t I = 0;
		for (;;)
		{
			const size_t Coma = Texto.find(',', I);
			if (Coma == std::string_view::npos)
			{
				R.emplace_back(Texto.substr(I));
				return R;
			}
			R.emplace_back(Texto.substr(I, Coma - I));
			I = Coma + 1;
		}
	}

	std::string texto_sin_signo(uint32_t Valor) { return std::to_string(Valor); }

	namespace
	{
		// Tenths as a whole number, kept inside int32 so a wild value cannot overflow.
		int32_t Decimas(double Valor, bool bRedondear)
		{
			// A NaN would pass through std::clamp, and casting it to int32_t is undefined.
			// Infinities also become 0.
			if (!std::isfinite(Valor)) return 0;
			// For 12.37, truncating gives 123 and rounding gives 124; flights use the first, the
			// driver's runs the second.
			const double D = bRedondear ? std::round(Valor * 10.0) : std::trunc(Valor * 10.0);
			return int32_t(std::clamp(D, double(std::numeric_limits<int32_t>::min()), double(std::numeric_limits<int32_t>::max())));
		}
	}

	std::string lineas_de_vuelo(const EstadoDeVuelo& V)
	{
		std::string R = "vuelo.estado=" + texto_sin_signo(V.MateriasAprobadas) + "," + texto_sin_signo(V.LeccionesHechas) + "," +
		                std::to_string(int(V.Licencias)) + "," + std::to_string(V.CursoMatriculado) + "\n";
		// texto_de_seccion turns commas and control characters into blanks, so a name cannot add a
		// field or break the line.
		for (const AsientoDeVuelo& A : V.Asientos)
			R += "vuelo.asiento=" + std::to_string(A.Dia) + "," + texto_de_seccion(A.Aeronave) + "," + texto_de_seccion(A.Salida) + "," +
			     texto_de_seccion(A.Llegada) + "," + std::to_string(A.Minutos) + "," + std::to_string(int(A.Papel)) + "," + std::to_string(A.Tomas) +
			     "," + std::to_string(Decimas(A.DistanciaKm, false)) + "," + std::to_string(A.TomasFuera) + "," + std::to_string(A.Leccion) + "\n";
		return R;
	}

	// A repeated "vuelo.estado" overwrites the earlier values, but each "vuelo.asiento" is
	// appended and nothing is cleared, so reading into a state that already has entries adds to
	// them.
	bool EstadoDeVuelo::LeerLinea(std::string_view Clave, std::string_view Valor)
	{
		const std::vector<std::string> F = partir_por_comas(Valor);
		if (Clave == "vuelo.estado" && F.size() == 4)
		{
			MateriasAprobadas = leer_campo_uint32(F[0]);
			LeccionesHechas = leer_campo_uint32(F[1]);
			Licencias = uint8_t(leer_campo_uint32(F[2]));
			CursoMatriculado = leer_campo_int32(F[3]);
			return true;
		}
		if (Clave == "vuelo.asiento" && F.size() == 10)
		{
			AsientoDeVuelo A;
			// A field with no digits reads as 0, and a number too large for int32 stops at the
			// limit.
			A.Dia = leer_campo_int32(F[0]);
			A.Aeronave = texto_imprimible(F[1]);
			A.Salida = texto_imprimible(F[2]);
			A.Llegada = texto_imprimible(F[3]);
			A.Minutos = leer_campo_int32(F[4]);
			// The clamp comes before the narrowing, as a bare cast would turn -1 into 255. Here -1
			// becomes 0 and 7 becomes 2.
			A.Papel = uint8_t(std::clamp(leer_campo_int32(F[5]), 0, 2));
			A.Tomas = leer_campo_int32(F[6]);
			// Undoes the tenths of Decimas: 123 comes back as 12.3.
			A.DistanciaKm = leer_campo_int32(F[7]) * 0.1;
			A.TomasFuera = leer_campo_int32(F[8]);
			A.Leccion = leer_campo_int32(F[9]);
			Asientos.push_back(std::move(A));
			return true;
		}
		return false;
	}

	std::string lineas_de_maquinista(const ferrovia::EstadoDeMaquinista& M)
	{
		std::string R = "maquinista.estado=" + std::to_string(M.TeoricoAprobado ? 1 : 0) + "," + std::to_string(int(M.Titulos)) + "," +
		                texto_sin_signo(M.Ejercicios) + "\n";
		for (const ferrovia::AsientoDelMaquinista& A : M.Servicios())
			R += "maquinista.asiento=" + std::to_string(A.Dia) + "," + texto_de_seccion(A.Trayecto) + "," + texto_de_seccion(A.Tren) + "," +
			     std::to_string(Decimas(A.Kilometros, true)) + "," + std::to_string(A.Minutos) + "," + std::to_string(A.Nota) + "," +
			     std::to_string(A.DePracticas ? 1 : 0) + "\n";
		return R;
	}

	std::string linea_de_saltos(const LibroDeSaltos& L)
	{
		return "salto.libro=" + std::to_string(L.Saltos) + "," + std::to_string(L.SaltosEnTandem) + "," + std::to_string(L.NivelAff) + "," +
		       std::to_string(L.MejorDistancia) + "\n";
	}

	// Fields after the fourth are ignored, whereas both LeerLinea methods want an exact count.
	bool leer_linea_de_saltos(LibroDeSaltos& Libro, std::string_view Clave, std::string_view Valor)
	{
		if (Clave != "salto.libro") return false;
		const std::vector<std::string> F = partir_por_comas(Valor);
		// A value's last field counts even when it is not followed by a ",".
		if (F.size() < 4) return false;
		Libro.Saltos = leer_campo_int32(F[0]);
		Libro.SaltosEnTandem = leer_campo_int32(F[1]);
		// Held to 0..7, so a stored 9 is read as 7.
		Libro.NivelAff = std::clamp(leer_campo_int32(F[2]), 0, 7);
		Libro.MejorDistancia = leer_campo_int32(F[3]);
		return true;
	}
}

bool mulvo::escena::ferrovia::EstadoDeMaquinista::LeerLinea(std::string_view Clave, std::string_view Valor)
{
	const std::vector<std::string> F = partir_por_comas(Valor);
	if (Clave == "maquinista.estado" && F.size() == 3)
	{
		// Written as 1 or 0, but any non-zero number reads as true.
		TeoricoAprobado = leer_campo_int32(F[0]) != 0;
		Titulos = uint8_t(leer_campo_uint32(F[1]));
		Ejercicios = leer_campo_uint32(F[2]);
		return true;
	}
	if (Clave == "maquinista.asiento" && F.size() == 7)
	{
		AsientoDeMaquinista A;
		A.Dia = leer_campo_int32(F[0]);
		A.Trayecto = mulvo::escena::texto_imprimible(F[1]);
		A.Tren = mulvo::escena::texto_imprimible(F[2]);
		A.Kilometros = leer_campo_int32(F[3]) * 0.1;
		A.Minutos = leer_campo_int32(F[4]);
		A.Nota = leer_campo_int32(F[5]);
		A.DePracticas = leer_campo_int32(F[6]) != 0;
		Libro.push_back(std::move(A));
		return true;
	}
	return false;
}
