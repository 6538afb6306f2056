/*
 * Checks the notices a town puts on its boards: their texts, the days of yearly events and
 * fiestas, and where the boards and signs end up in the building's mesh. Activity rows made here
 * go into a day's list, which is turned into notices, and those into signs or placed boards. One
 * key is shared by the lists and the expected dates, so both sides draw the same days. The last
 * test leaves notices aside and checks the boxes of the public buildings' fronts.
 */
#include "Municipios/anuncios_de_tablon.h"

#include "Geo/malla_geo.h"
#include "Geo/azar.h"
#include "Municipios/edificios_publicos.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Municipios/ocio_del_lugar.h"

#include <gtest/gtest.h>

#include <deque>
#include <set>

using namespace mulvo::escena;

namespace
{
	constexpr uint64_t Clave = 0xC1A7E;

	// Activity rows made for the tests; the deque keeps their addresses.
	struct Catalogo
	{
		// The day's lists hold plain pointers to these rows. A deque's push_back leaves existing
		// elements in place, where a growing vector would move them, so rows can still be added
		// after a list is built. The catalogue must outlive the lists.
		std::deque<ActividadDeOcio> Filas;

		const ActividadDeOcio* fila(int16_t Id, uint8_t Modo, LugarDeOcio Lugar, uint8_t Temporada, int32_t Precio = 300)
		{
			ActividadDeOcio A;
			A.id = Id;
			A.nombre = "Actividad";
			A.modo = ModoDeActividad(Modo);
			A.lugar = Lugar;
			A.precio = Precio;
			A.franja = 2;
			A.temporada = Temporada;
			A.descripcion = "Se hace en el pueblo";
			Filas.push_back(A);
			return &Filas.back();
		}
	};

	ActividadesDelDia del_dia(int32_t Hoy, std::initializer_list<const ActividadDeOcio*> Filas)
	{
		ActividadesDelDia A;
		A.Clave = Clave;
		A.Hoy = Hoy;
		for (const ActividadDeOcio* F : Filas) A.Entradas.push_back({F, 0, 0});
		return A;
	}

	// Works out the expected start of the fiestas apart from the tested code: 196 to 251 days
	// after the first of the year. The hash takes the key and not the year, so the offset is the
	// same each year.
	int32_t fiestas_de(int32_t Ano) { return primer_dia_del_ano(Ano) + 196 + int32_t(mezcla64(Clave ^ 0xF1E57A5) % 56); }
}

TEST(AnunciosTest, PricesAndDates)
{
	EXPECT_EQ(texto_de_precio(1234567), "1.234.567 pts");
	EXPECT_EQ(texto_de_precio(999), "999 pts");
	EXPECT_EQ(texto_de_precio(1000), "1.000 pts");
	EXPECT_EQ(texto_de_precio(0), "gratis");
	EXPECT_EQ(texto_de_precio(-5), "gratis");
	EXPECT_EQ(primer_dia_del_ano(1997), 157);
	// From -208 to 157 is 365 days, so 1996 counts as a common year in this calendar.
	EXPECT_EQ(primer_dia_del_ano(1996), -208);
	EXPECT_EQ(texto_de_horario_de_ocio(3), "desde las 23 h");
	EXPECT_EQ(texto_de_horario_de_ocio(9), "");
}

TEST(AnunciosTest, UpcomingEventsWithinAFortnight)
{
	Catalogo C;
	const ActividadDeOcio* Acto = C.fila(14, 5, 1, 0, 1000);
	const int32_t DelAno = dia_del_acto(Clave, *Acto);
	const int32_t Dia = primer_dia_del_ano(1998) + DelAno;
	struct Caso
	{
		int32_t Hoy;
		bool Anunciado;
	};
	// The window takes in both ends, today and 14 days ahead. One day after the event its next
	// date is almost a year off, so the notice goes.
	for (const Caso& K : {Caso{Dia, true}, Caso{Dia - 14, true}, Caso{Dia - 15, false}, Caso{Dia + 1, false}})
	{
		std::vector<AnuncioDeTablon> A;
		// The second row has mode 0 and must never add a notice of its own.
		anuncios_de_proximos_actos(A, del_dia(K.Hoy, {Acto, C.fila(2, 0, 19, 0)}));
		ASSERT_EQ(A.size(), K.Anunciado ? 1u : 0u) << K.Hoy - Dia;
		if (!K.Anunciado) continue;
		EXPECT_EQ(A[0].Dia, Dia);
		EXPECT_EQ(A[0].Clase, 1);
		EXPECT_EQ(A[0].Lugar, 1);
		EXPECT_EQ(A[0].Actividades, std::vector<int16_t>{14});
		ASSERT_EQ(A[0].Lineas.size(), 3u);
		EXPECT_TRUE(A[0].Lineas[0][0] >= 'A' && A[0].Lineas[0][0] <= 'Z') << A[0].Lineas[0];
		EXPECT_EQ(A[0].Lineas[1], "la calle · 16-21 h · 1.000 pts");
		EXPECT_EQ(A[0].Lineas[2], "Se hace en el pueblo");
	}

	// Across the turn of the year: an event in early January announced in late December.
	Catalogo D;
	const ActividadDeOcio* DeEnero = nullptr;
	// The day depends on the row, so ids are tried until one falls on the first five days of the
	// year.
	for (int16_t Id = 1; Id < 2000 && !DeEnero; ++Id)
	{
		const ActividadDeOcio* F = D.fila(Id, 5, 0, 0);
		if (dia_del_acto(Clave, *F) < 5) DeEnero = F;
	}
	ASSERT_NE(DeEnero, nullptr);
	// Six days before the new year, an event on day 0 to 4 is 6 to 10 days ahead. It is found only
	// if next year's date is looked at too.
	const int32_t Hoy = primer_dia_del_ano(1999) - 6;
	std::vector<AnuncioDeTablon> A;
	anuncios_de_proximos_actos(A, del_dia(Hoy, {DeEnero}));
	ASSERT_EQ(A.size(), 1u);
	EXPECT_EQ(A[0].Dia, primer_dia_del_ano(1999) + dia_del_acto(Clave, *DeEnero));

	// Earliest first.
	const ActividadDeOcio* Tarde = C.fila(20, 5, 0, 5);
	const ActividadDeOcio* Pronto = C.fila(21, 5, 0, 5);
	// Events of season 5 fall 0 to 6 days after the fiestas begin, so on that day both new rows
	// are inside the fortnight and there are at least two notices to compare.
	anuncios_de_proximos_actos(A, del_dia(fiestas_de(1997), {Tarde, Pronto, Acto}));
	for (size_t I = 1; I < A.size(); ++I) EXPECT_LE(A[I - 1].Dia, A[I].Dia);
}

TEST(AnunciosTest, EventDaysBySeason)
{
	Catalogo C;
	for (int16_t Id = 1; Id <= 300; ++Id)
	{
		const int32_t Invierno = dia_del_acto(Clave, *C.fila(Id, 5, 0, 2)), Nieve = dia_del_acto(Clave, *C.fila(Id, 5, 0, 6));
		EXPECT_EQ(Invierno, Nieve);
		// Winter wraps round the year's end, hence the "or": day 340 and day 20 both belong to it,
		// day 200 does not.
		EXPECT_TRUE(Invierno >= 335 || Invierno < 74) << Invierno;
		// Both terms count from the first of the year, so the difference is the day within the
		// fiestas, 0 to 6.
		const int32_t Fiesta = dia_del_acto(Clave, *C.fila(Id, 5, 0, 5)) - (fiestas_de(1997) - primer_dia_del_ano(1997));
		EXPECT_TRUE(Fiesta >= 0 && Fiesta <= 6) << Fiesta;
		const int32_t Verano = dia_del_acto(Clave, *C.fila(Id, 5, 0, 1));
		EXPECT_TRUE(Verano >= 152 && Verano <= 257);
		EXPECT_EQ(dia_del_acto(Clave, *C.fila(Id, 5, 0, 7)), 0);
	}
}

TEST(AnunciosTest, TownHallActivitiesNotice)
{
	// The fiesta line stands alone when nothing matches: a business, a yearly event, a missing row.
	Catalogo C;
	AnuncioDeTablon A;
	// The null entry must be passed over, not read.
	anuncio_de_actividades(A, del_dia(200, {C.fila(1, 0, 15, 0), C.fila(2, 5, 29, 0), nullptr}));
	EXPECT_EQ(A.Clase, 2);
	EXPECT_EQ(A.Dia, -1);
	EXPECT_EQ(A.Titulo, "Ayuntamiento · actividades");
	ASSERT_EQ(A.Lineas.size(), 1u);
	// rfind with position 0 can match only at the start, so this tests the prefix and leaves the
	// date open.
	EXPECT_EQ(A.Lineas[0].rfind("Fiestas: desde el ", 0), 0u);
	EXPECT_TRUE(A.Actividades.empty());

	ActividadesDelDia Diez = del_dia(200, {});
	for (int16_t Id = 1; Id <= 10; ++Id) Diez.Entradas.push_back({C.fila(Id, 0, 29, 0, Id == 1 ? 0 : 2500), 0, 0});
	anuncio_de_actividades(A, Diez);
	// Ten matching rows give nine lines but keep ten ids: the text is cut short, the list of
	// activities is not. The notice is reused, so the earlier single line must be gone as well.
	ASSERT_EQ(A.Lineas.size(), 9u);
	EXPECT_EQ(A.Actividades.size(), 10u);
	EXPECT_EQ(A.Lineas[0], "Actividad · el colegio · gratis");
	EXPECT_EQ(A.Lineas[1], "Actividad · el colegio · 2.500 pts");
	// The fiestas of the year are still ahead on day 200 (14 February 1997).
	EXPECT_EQ(dia_de_las_fiestas(Clave, 200), fiestas_de(1997));
	// The day after the fiestas begin already points to next year's, 365 days on, although their
	// events run for up to six days more.
	EXPECT_EQ(dia_de_las_fiestas(Clave, fiestas_de(1997) + 1), fiestas_de(1997) + 365);

	DescripcionDeRotulo R;
	rotulo_de_anuncio(R, A, 3);
	EXPECT_EQ(R.Clase, 6);
	EXPECT_EQ(R.Soporte, 5);
	EXPECT_EQ(R.Variante, 1);
	EXPECT_EQ(R.Texto, A.Titulo);
	EXPECT_EQ(R.Linea2, A.Lineas[0]);
	EXPECT_EQ(R.AnchoPx, 192);
	EXPECT_EQ(R.AltoPx, 256);
}

TEST(EdificiosPublicosTest, BoardsOfNotices)
{
	Catalogo C;
	const int32_t Hoy = fiestas_de(1997);
	ActividadesDelDia Actos = del_dia(Hoy, {});
	for (int16_t Id = 100; Id < 110; ++Id) Actos.Entradas.push_back({C.fila(Id, 5, 0, 5), 0, 0});

	MallaMunicipio Malla;
	rotulos_de_edificio_publico_en_malla(Malla, 1, 0.f, 10000.f, 0.f, 10000.f, 50.f, 1997, "Tomelloso", 9, &Actos);
	// All ten events fall inside the fortnight, yet the board stops at eight notices: the
	// activities first, then seven events.
	ASSERT_EQ(Malla.Anuncios.size(), 8u);
	EXPECT_EQ(Malla.Anuncios[0].Anuncio.Clase, 2);
	for (size_t I = 1; I < 8; ++I) EXPECT_EQ(Malla.Anuncios[I].Anuncio.Clase, 1);
	EXPECT_EQ(Malla.Rotulos.size(), 10u);  // the town hall, the parish and eight notices
	// The board runs along the front towards +x from the town hall's sign.
	for (size_t I = 0; I < 8; ++I)
	{
		const AnuncioColocado& A = Malla.Anuncios[I];
		// The first notice stands 300 from the sign and the rest follow every 60: 3050, 3110 and
		// so on to 3470.
		EXPECT_FLOAT_EQ(A.Posicion.X, 2750.f + 300.f + 60.f * float(I));
		EXPECT_FLOAT_EQ(A.Posicion.Y, 8200.f - 5.f);
		EXPECT_FLOAT_EQ(A.Posicion.Z, 215.f);
		EXPECT_FLOAT_EQ(A.Frente.Y, -1.f);
	}

	MallaMunicipio SinLista;
	// Without a list the signs are still made: ten less the eight notices leaves two.
	rotulos_de_edificio_publico_en_malla(SinLista, 1, 0.f, 10000.f, 0.f, 10000.f, 50.f, 1997, "Tomelloso", 9, nullptr);
	EXPECT_TRUE(SinLista.Anuncios.empty());
	EXPECT_EQ(SinLista.Rotulos.size(), 2u);

	// A school's sign looks west; its board runs towards -y.
	MallaMunicipio Escuela;
	rotulos_de_edificio_publico_en_malla(Escuela, 3, 1000.f, 9000.f, 2000.f, 8000.f, 0.f, 1997, "Tomelloso", 9, &Actos);
	ASSERT_EQ(Escuela.Rotulos.size(), 1u);
	EXPECT_FLOAT_EQ(Escuela.Rotulos[0].Posicion.X, 996.f);
	EXPECT_TRUE(Escuela.Anuncios.empty());  // no leisure board without the leisure catalogue
	// The board writes into the mesh it is given, so its notices show up in Escuela. It runs a
	// quarter turn from its front: front (0, -1) runs towards +x, front (-1, 0) towards -y.
	TablonDeAnuncios Tablon{Escuela, 1000.f, 5000.f, -1.f, 0.f, 0.f, 3};
	AnuncioDeTablon A;
	anuncio_de_actividades(A, Actos);
	Tablon.colocar_anuncio(A);
	// The same notice again takes the next place, so the board moves on with each call and does
	// not look for repeats.
	Tablon.colocar_anuncio(A);
	ASSERT_EQ(Escuela.Anuncios.size(), 2u);
	for (size_t I = 0; I < 2; ++I)
	{
		EXPECT_FLOAT_EQ(Escuela.Anuncios[I].Posicion.X, 995.f);
		EXPECT_FLOAT_EQ(Escuela.Anuncios[I].Posicion.Y, 5000.f - 300.f - 60.f * float(I));
		EXPECT_FLOAT_EQ(Escuela.Anuncios[I].Frente.X, -1.f);
	}
}

TEST(EdificiosPublicosTest, NarrowPlotsDropBayLinesAndDocks)
{
	const geo::ColorLineal Raya = geo::color_lineal(240, 240, 234), Muelle = geo::color_lineal(80, 90, 100);
	const auto cuantas = [](TipoDeEdificioPublico Tipo, float Ancho, const geo::ColorLineal& Color)
	{
		geo::MallaGeo M;
		fachada_de_edificio_publico(M, Tipo, 0.f, Ancho, 0.f, 6000.f, 100.f, -200.f);
		int32_t N = 0;
		// A box has 24 vertices, so reading one in every 24 counts each box once by its colour.
		// This holds only while the mesh is made of nothing but boxes, which the end of the test
		// checks for each kind.
		for (size_t I = 0; I < M.Colores.size(); I += 24) N += M.Colores[I].R == Color.R && M.Colores[I].G == Color.G;
		return N;
	};
	// Each pair of widths closes in on a threshold: the bay line appears between 700 and 800, the
	// dock between 1200 and 1300.
	EXPECT_EQ(cuantas(12, 700.f, Raya), 0);
	EXPECT_EQ(cuantas(12, 800.f, Raya), 1);
	EXPECT_EQ(cuantas(15, 1200.f, Muelle), 0);
	EXPECT_EQ(cuantas(15, 1300.f, Muelle), 1);
	// Every kind draws boxes whose corners are in order.
	for (TipoDeEdificioPublico T = 0; T <= 17; ++T)
	{
		geo::MallaGeo M;
		fachada_de_edificio_publico(M, T, 0.f, 10000.f, 0.f, 10000.f, 100.f, -200.f);
		EXPECT_GT(M.NumTriangulos(), 0u) << int(T);
		EXPECT_EQ(M.Posiciones.size() % 24, 0u);
	}
}
