/*
 * Chooses the words on public building signs and street plates. Choices come from the seed and the
 * year, so the same building or street gets the same text each time it is asked for. Sign texts
 * pass through one description that starts with common defaults and is adjusted for each building
 * type. A street plate first works out which street line its corner lies on, then names that line
 * and adds the finished sign to the mesh.
 */
#include "Municipios/nombres_publicos.h"

#include "Calendario/epoca.h"
#include "Edificios/nombres_de_locales.h"
#include "Geo/azar.h"
#include "Municipios/calles.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Terreno/municipio.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		std::string_view elegir(std::span<const std::string_view> Lista, uint64_t H) { return Lista[H % Lista.size()]; }
	}

	int32_t ano_de_edificio_publico(int32_t Anio, uint64_t Semilla)
	{
		// Buildings are renewed in 20-year steps, shifted by 0 to 3 years by the seed. For 1990
		// the step is 1986, giving 1986 to 1989. The minimum keeps the result from passing the
		// current year, which also makes any year before 1966 return itself.
		const int32_t Y = 1966 + 20 * ((Anio - 1966) / 20) + int32_t(Semilla & 3);
		return std::min(Y, Anio);
	}

	std::string nombre_de_patrono(uint64_t Semilla, int32_t Anio, uint64_t Sal)
	{
		// The ninth name becomes available in 1999, so patronos() must hold at least nine.
		const uint64_t Cuantos = Anio >= 1999 ? 9 : 8;
		return std::string(patronos()[mezcla64(Semilla ^ Sal) % Cuantos]);
	}

	void rotulos_de_edificio_publico(RotulosDeEdificioPublico& R, TipoDeEdificioPublico Tipo, int32_t Anio, std::string_view Municipio,
	                                 uint64_t Semilla)
	{
		// Clears whatever a reused object held, so a parish sign from an earlier call cannot
		// remain.
		R = RotulosDeEdificioPublico{};
		DescripcionDeRotulo& P = R.Principal;
		P.Clase = 4;
		P.Soporte = 3;
		P.Epoca = epoca(ano_de_edificio_publico(Anio, Semilla));
		R.Parroquia.Epoca = 3;
		const std::string Pueblo(Municipio);
		const std::string DePueblo = "de " + Pueblo;
		// Sets only the two texts and the pictogram. Class, support and epoch keep the defaults
		// above unless a case changes them afterwards.
		const auto poner = [&P](std::string Texto, std::string Linea2, uint8_t Pictograma)
		{
			P.Texto = std::move(Texto);
			P.Linea2 = std::move(Linea2);
			P.Pictograma = Pictograma;
		};
		switch (Tipo)
		{
		case 1:
			poner("Ayuntamiento", DePueblo, 25);
			R.Parroquia.Clase = 4;
			R.Parroquia.Epoca = 0;
			R.Parroquia.Pictograma = 34;
			R.Parroquia.Texto = "Parroquia de " + std::string(elegir(santos(), mezcla64(Semilla ^ 0x1C)));
			break;
		case 2:
			poner("Consultorio Médico", DePueblo, 27);
			P.Soporte = 4;
			break;
		case 3:
			poner(Anio < 1982 ? "Colegio Nacional" : Anio < 1995 ? "Colegio Público" : "C.E.I.P.", nombre_de_patrono(Semilla, Anio, 192), 31);
			break;
		case 4: poner("Biblioteca Pública", "Municipal", 11); break;
		case 5:
			poner("Centro de Salud", Pueblo, 27);
			P.Soporte = 4;
			break;
		case 6:
			if (Anio < 1995) poner("Instituto de Bachillerato", nombre_de_patrono(Semilla, Anio, 30), 31);
			else poner("I.E.S. " + nombre_de_patrono(Semilla, Anio, 30), DePueblo, 31);
			break;
		case 7: poner("Polideportivo Municipal", "", 28); break;
		case 8: poner("Piscina Cubierta Municipal", "", 29); break;
		case 9: poner("Estación de Autobuses", "", 30); break;
		case 10:
			poner("Hospital Comarcal", DePueblo, 26);
			P.Soporte = 4;
			break;
		case 11: poner("Universidad", "Campus " + DePueblo, 31); break;
		case 12:
		{
			std::string Nombre;
			rellenar_plantilla(Nombre, elegir(plantillas_de_hipermercado(), mezcla64(Semilla ^ 0x41)), Semilla, Anio, Municipio);
			poner(std::move(Nombre), "", 18);
			P.Clase = 5;
			P.Soporte = 0;
			P.Variante = 3;
			// Opened between 1990 and 2001 by seed, but not after the current year nor before
			// 1980. An offset of 7 in 1994 gives min(1997, 1994) = 1994.
			P.Epoca = epoca(std::max(std::min(1990 + int32_t(Semilla % 12), Anio), 1980));
			break;
		}
		case 13:
			poner("Centro Comercial " + std::string(elegir(nombres_de_lugar(), mezcla64(Semilla ^ 0x13))), "", 0);
			P.Clase = 5;
			P.Soporte = 0;
			P.Variante = 2;
			// The floor of 1995 wins in earlier years: in 1990 the epoch is still that of 1995.
			P.Epoca = epoca(std::max(std::min(1998 + int32_t(Semilla % 10), Anio), 1995));
			break;
		case 14: poner("Parque Empresarial", Pueblo, 37); break;
		case 15:
			poner("Centro Logístico " + Pueblo, "", 39);
			P.Clase = 5;
			P.Soporte = 0;
			P.Variante = 1;
			break;
		default:
			poner("Se vende", texto_de_telefono(Semilla, 0, Anio), 0);
			P.Clase = 6;
			P.Soporte = 5;
			break;
		}
	}

	std::string nombre_de_calle_en_tabla(uint64_t S, int64_t Linea, int32_t Orientacion, std::span<const std::string_view> Tabla)
	{
		const int64_t N = int64_t(Tabla.size());
		// Half a table of offset separates the two orientations even when they share a seed.
		const int64_t K = Orientacion == 0 ? N / 2 : 0;
		// Neighbouring lines are 7 rows apart, so N lines get N different names unless N is a
		// multiple of 7. Lines can be negative, hence the second wrap: with N = 20, a start of 5
		// and line -2, 5 - 14 = -9 becomes row 11. The table must not be empty.
		const int64_t Fila = ((int64_t(S % uint64_t(N)) + (7 * (Linea % N)) + K) % N + N) % N;
		return std::string(Tabla[size_t(Fila)]);
	}

	void nombre_de_calle(NombreDeCalle& Nombre, uint64_t SemillaDelPueblo, int32_t Orientacion, int64_t Linea, int64_t Manzana, uint8_t Tipo,
	                     int32_t AnoDeTrazado)
	{
		// The two lines at the centre block are the main square, whatever the street type. Three
		// hashes in four give Plaza Mayor.
		if ((Linea == 0 || Linea == 1) && Manzana == 0)
		{
			const bool Mayor = (mezcla64(SemillaDelPueblo ^ 0x9A) & 3) != 0;
			Nombre.Tipo = Mayor ? "Plaza" : "Plaza de";
			Nombre.Nombre = Mayor ? "Mayor" : "España";
			return;
		}
		switch (Tipo)
		{
		case 3: case 6: Nombre.Tipo = "Avenida"; break;
		case 4: Nombre.Tipo = "Paseo"; break;
		case 5: Nombre.Tipo = "Gran Vía"; break;
		case 7: Nombre.Tipo = "Ronda"; break;
		default: Nombre.Tipo = "Calle"; break;
		}
		// Each orientation hashes with its own constant, so crossing streets start at unrelated
		// rows.
		const uint64_t S = mezcla64(SemillaDelPueblo ^ (Orientacion == 0 ? 1036u : 1511u));
		// The year the street was laid out selects the table, not the current year, so names stay
		// put as time passes.
		const std::span<const std::string_view> Tabla = AnoDeTrazado <= 1950 ? calles_hasta_1950()
		                                              : AnoDeTrazado <= 1978 ? calles_hasta_1978()
		                                              : AnoDeTrazado <= 1999 ? calles_hasta_1999()
		                                                                     : calles_desde_2000();
		Nombre.Nombre = nombre_de_calle_en_tabla(S, Linea, Orientacion, Tabla);
	}

	void colocar_placa_de_calle(MallaMunicipio& Malla, const Municipio& M, const EsquinaDeCalle& Esquina, int32_t NumeroDeEsquina, float X,
	                            float Y, float DirX, float DirY, const geo::Vector3f& Frente, float Suelo, int32_t Plantas, int32_t Anio,
	                            int32_t AnoDeTrazado)
	{
		const bool Impar = (NumeroDeEsquina & 1) != 0;
		const int64_t Linea = Impar ? int64_t(Esquina.X) + (NumeroDeEsquina == 1 ? 1 : 0) : int64_t(Esquina.Y) + (NumeroDeEsquina == 2 ? 1 : 0);
		const int64_t Bloque = Impar ? Esquina.Y : Esquina.X;
		const uint8_t Orientacion = Impar ? 1 : 0;
		const uint8_t Tipo = tipo_de_casa_en_calle(M, Linea, Orientacion, Bloque);
		// Built from the town's node alone, so plates at different corners of one street agree on
		// its name.
		const uint64_t SemillaDelPueblo = mezcla64((como_u64(M.NodoX) * 0x9E3779B97F4A7C15ull) ^ (como_u64(M.NodoY) * 0xD1B54A32D192ED03ull));
		NombreDeCalle Nombre;
		nombre_de_calle(Nombre, SemillaDelPueblo, Orientacion, Linea, Bloque, Tipo, AnoDeTrazado);
		DescripcionDeRotulo Placa = rotulo_de_edificio(Nombre, SemillaDelPueblo, Esquina.Marca == 0, Anio);
		// 95 along the wall from the corner and 4 out from it, so the plate does not sink into the
		// facade. Houses with fewer than two floors get it lower.
		const geo::Vector3f Posicion{X + 95.f * DirX + 4.f * Frente.X, Y + 95.f * DirY + 4.f * Frente.Y, Suelo + (Plantas < 2 ? 258.f : 330.f)};
		Malla.Rotulos.emplace_back();
		rotulo_de_texto(Malla.Rotulos.back(), std::move(Placa), Posicion, Frente, 90.f, 38.f, false);
		Malla.CuentaDePlacas += 1;
	}
}
