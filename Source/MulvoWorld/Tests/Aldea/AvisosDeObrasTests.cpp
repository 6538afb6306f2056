// The village works' notices agree in number and gender whatever the subject, count and material.
#include "Aldea/avisos_de_obras.h"
#include "Aldea/obras_de_la_aldea.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

// The subject decides between "ha" and "han", and the count decides the form of the noun. A family
// or the town hall is one subject, however many people it stands for.
TEST(AvisosDeObras, VerbAndNounsAgreeForOneAndForSeveral)
{
	struct Caso { std::string Aviso, Esperado; };
	// Materials go by index: 0 bricks, 1 sacks of cement, 2 bars, 3 tiles. Only a count of 1 takes
	// the singular, so 0 reads "0 sacos". The notice for a lack of material ignores its count and
	// names the plural. An event that deserves no notice, such as "descargado", gives an empty
	// string. For the ensanche, the first number picks the building, the second counts homes and
	// the flag tells a finished work from one that starts.
	const Caso Casos[] = {
		{aviso_de_obra_levantada("los vecinos", "huerto"), "los vecinos han levantado huerto"},
		{aviso_de_obra_levantada("las vecinas", "cobertizo"), "las vecinas han levantado cobertizo"},
		{aviso_de_obra_levantada("tu familia", "valla"), "tu familia ha levantado valla"},
		{aviso_de_obra_levantada("el ayuntamiento", "fuente"), "el ayuntamiento ha levantado fuente"},
		{aviso_de_obra_levantada("una familia nueva", "casa de piedra"), "una familia nueva ha levantado casa de piedra"},
		{aviso_de_suceso_de_obra("pedido", 0, 1200), "Obra: el encargado pide 1200 ladrillos"},
		{aviso_de_suceso_de_obra("pedido", 0, 1), "Obra: el encargado pide 1 ladrillo"},
		{aviso_de_suceso_de_obra("llega el camion", 2, 1), "Obra: llega el camion con 1 barra de ferralla"},
		{aviso_de_suceso_de_obra("llega el camion", 2, 60), "Obra: llega el camion con 60 barras de ferralla"},
		{aviso_de_suceso_de_obra("llega la carretilla del almacen", 1, 1), "Obra: el mozo del almacen trae 1 saco de cemento"},
		{aviso_de_suceso_de_obra("llega la carretilla del almacen", 1, 0), "Obra: el mozo del almacen trae 0 sacos de cemento"},
		{aviso_de_suceso_de_obra("sin material", 0, 0), "Obra parada: se han acabado los ladrillos"},
		{aviso_de_suceso_de_obra("sin material", 1, 0), "Obra parada: se han acabado los sacos de cemento"},
		{aviso_de_suceso_de_obra("sin material", 2, 0), "Obra parada: se han acabado las barras de ferralla"},
		{aviso_de_suceso_de_obra("sin material", 3, 0), "Obra parada: se han acabado las tejas"},
		{aviso_de_suceso_de_obra("obra terminada", 0, 0), "Obra terminada: el bloque de cuatro viviendas esta listo"},
		{aviso_de_suceso_de_obra("descargado", 0, 1200), ""},
		{cantidad_de_material(1, 3), "1 teja"},
		{cantidad_de_material(300, 3), "300 tejas"},
		{aviso_del_ensanche(8, 12, false), "Ensanche: empieza la obra de un bloque de pisos de 12 viviendas"},
		{aviso_del_ensanche(8, 1, false), "Ensanche: empieza la obra de un bloque de pisos de 1 vivienda"},
		{aviso_del_ensanche(8, 12, true), "Ensanche: terminado el bloque de pisos; 12 familias nuevas en 2 dias"},
		{aviso_del_ensanche(8, 1, true), "Ensanche: terminado el bloque de pisos; 1 familia nueva en 2 dias"},
		{aviso_del_ensanche(4, 0, false), "Ensanche: el ayuntamiento empieza el centro de salud"},
		{aviso_del_ensanche(5, 0, false), "Ensanche: el ayuntamiento empieza la comisaria"},
		{aviso_del_ensanche(5, 0, true), "Abre la comisaria del ensanche"},
		{aviso_del_ensanche(6, 0, true), "Abre el parque de bomberos del ensanche"},
	};
	for (const Caso& C : Casos) EXPECT_EQ(C.Aviso, C.Esperado);

	// Every promoter of the village's table takes the verb of its number.
	for (const ObraDeLaAldea& O : tabla_de_obras_de_la_aldea())
	{
		// The work is named "x" so that it cannot bring the searched words into the notice by
		// itself.
		const std::string A = aviso_de_obra_levantada(O.Promotor, "x");
		// Two truth values are compared, so a plural promoter without "han" fails and so does a
		// singular one with it. The blank after the article keeps a word that merely begins with
		// those letters from counting as plural. A new promoter in the table is checked without
		// touching this test.
		EXPECT_EQ(A.find(" han levantado") != std::string::npos, O.Promotor.starts_with("los ") || O.Promotor.starts_with("las ")) << A;
	}
}
