/*
 * Checks number formatting, departure lines and the words for weather and towns against a table of
 * expected texts.
 */
#include "Calendario/numeros_y_palabras.h"
#include "Hogar/situaciones_del_pueblo.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

TEST(NumerosYPalabras, NumberTextsAndWords)
{
	struct Caso
	{
		std::string Obtenido, Esperado;
	};
	// Halves round up in 7.5, and negative numbers are held at zero. Minute 1510 is 70 past
	// midnight, hence 01:10. An unknown code gives "?" for the weather but an empty text from
	// de_que_vive.
	const Caso Casos[] = {
		{numero_con_ceros(7.5, 3), "008"},
		{numero_con_ceros(-4, 3), "000"},
		{numero_con_ceros(12345, 3), "12345"},
		{numero_con_puntos(0.0), "0"},
		{numero_con_puntos(1234.6), "1.235"},
		{numero_con_puntos(1234567.0), "1.234.567"},
		{numero_con_puntos(999.4), "999"},
		{numero_con_puntos(int64_t(1000)), "1.000"},
		{linea_de_salidas(425, "Soria", "1"), "07:05  Soria  1"},
		{linea_de_salidas(1510, "Soria", "2"), "01:10  Soria  2"},
		{linea_de_salidas(0, "A", "B").substr(0, 5), "00:00"},
		{std::string(nombre_del_tiempo(6)), "?"},
		{std::string(nombre_del_tiempo(3)), "tormenta"},
		{std::string(clase_de_municipio(7)), "gran ciudad"},
		{std::string(clase_de_municipio(1)), "villa"},
		{std::string(de_que_vive(9)), ""},
		{std::string(de_que_vive(3)), "del mar y del turismo"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.Obtenido, C.Esperado);
}
