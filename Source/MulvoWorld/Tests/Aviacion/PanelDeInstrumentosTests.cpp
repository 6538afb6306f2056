/*
 * Checks how an aircraft id and a year become a panel, and how an analog panel lays out its dials.
 * The first test reads the lookups alone: configuracion_de_panel for kind and units, then the arc
 * tables for the scales. The second passes that configuration with a TipoDeAvion to PanelAnalogico
 * and compares its rows, its cells in the picture and its full-tank figure.
 */
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	// Returns a copy, so an id that has no model still yields a type rather than a null pointer.
	// The id is kept in it because the tests pass T.Id on to configuracion_de_panel.
	TipoDeAvion Tipo(std::string_view Id)
	{
		if (const TipoDeAvion* T = modelo_de_avion_por_clave(Id)) return *T;
		TipoDeAvion T; // a helicopter or an unknown id
		T.Id = Id;
		T.CombustibleMaximo = 100;
		return T;
	}
}

TEST(PanelDeInstrumentosTest, PanelKindByTypeAndYear)
{
	struct Caso
	{
		std::string_view Id;
		double Ano;
		uint8_t Tipo, Motor, Grande;
	};
	// The paired rows straddle the year a type changes panel: kind 1 still holds at 2004.99 and
	// 2007.9, and kind 2 starts at exactly 2005 and 2008.
	const Caso Casos[] = {
	    {"monomotor_ala_alta", 2004.99, 1, 0, 0}, {"monomotor_ala_alta", 2005, 2, 0, 0}, {"utilitario_turbohelice", 2007.9, 1, 1, 0},
	    {"utilitario_turbohelice", 2008, 2, 1, 0}, {"ultraligero", 1996, 0, 0, 0},         {"planeador_biplaza", 2020, 0, 3, 0},
	    {"turbohelice_regional", 1996, 2, 1, 1},   {"pasillo_unico", 1996, 2, 2, 1},       {"sin_fila", 1996, 2, 2, 1},
	    {"rx24", 1996, 1, 0, 0},                    {"ep138", 1996, 1, 1, 0},               {"elo09", 1996, 1, 0, 0},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(std::string(C.Id) + " " + std::to_string(C.Ano));
		const ConfiguracionDePanel P = configuracion_de_panel(C.Id, C.Ano);
		EXPECT_EQ(P.Tipo, C.Tipo);
		EXPECT_EQ(P.ClaseDeMotor, C.Motor);
		EXPECT_EQ(P.Grande, C.Grande);
		EXPECT_EQ(P.Escala, 100);
	}
	EXPECT_TRUE(configuracion_de_panel("planeador_biplaza", 2000).VarioEnMetros);
	EXPECT_TRUE(configuracion_de_panel("milano_216", 2000).CombustibleEnLibras);
	// Pounds are set by type, not for helicopters as a group.
	EXPECT_FALSE(configuracion_de_panel("ar360", 2000).CombustibleEnLibras);
	EXPECT_EQ(configuracion_de_panel("ar360", 2000).RpmMaxima, 100);

	// The unknown id gets the jet's 400-knot arcs and the piston engine gauge; helicopters a percent gauge.
	EXPECT_EQ(arcos_de_velocimetro("sin_fila").Fondo, 400);
	EXPECT_EQ(arcos_de_velocimetro("sin_fila").Vne, 340);
	EXPECT_EQ(arcos_de_motor("sin_fila").Fondo, 3500);
	EXPECT_TRUE(arcos_de_velocimetro("planeador_biplaza").EnKmH);
	EXPECT_EQ(arcos_de_velocimetro("bimotor_piston").RadialAzul, 101);
	for (std::string_view Id : {"milano_216", "ar360", "bk115", "ep138", "super_lince"})
	{
		EXPECT_EQ(arcos_de_motor(Id).Fondo, 120) << Id;
		EXPECT_EQ(arcos_de_motor(Id).VerdeHasta, 100) << Id;
		EXPECT_EQ(configuracion_de_panel(Id, 2000).Tipo, 1) << Id;
	}
}

TEST(PanelDeInstrumentosTest, RowsCellsAndFullTank)
{
	using namespace instrumento;
	struct Caso
	{
		std::string_view Id;
		std::vector<std::vector<uint8_t>> Filas;
		size_t Celdas;
	};
	// The cell count is the dials in the rows plus one for the compass, which stands in no row: 5
	// + 5 + 1 = 11 for the piston twin, 2 + 1 + 1 = 4 for the glider.
	const Caso Casos[] = {
	    {"bimotor_piston", {{Velocimetro, Horizonte, Altimetro, Navegacion, PresionDeAdmision}, {Coordinador, Direccional, Variometro, Tacometro, Combustible}}, 11},
	    {"planeador_biplaza", {{Velocimetro, Variometro}, {Altimetro}}, 4},
	    {"ultraligero", {{Velocimetro, Altimetro, Tacometro}, {Variometro, Combustible}}, 6},
	    {"utilitario_turbohelice", {{Velocimetro, Horizonte, Altimetro, Navegacion}, {Coordinador, Direccional, Variometro, Par, Combustible}}, 10},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(C.Id);
		const TipoDeAvion T = Tipo(C.Id);
		const PanelAnalogico P(T, configuracion_de_panel(C.Id, 1996));
		EXPECT_EQ(P.Filas.Filas, C.Filas);
		EXPECT_TRUE(P.Filas.ConBrujula);
		// Stops here on a wrong count, since back() on an empty vector is undefined.
		ASSERT_EQ(P.Celdas.size(), C.Celdas);
		EXPECT_EQ(P.Celdas.back().Codigo, Brujula);
		// Six cells to a row of the picture.
		for (size_t I = 0; I < P.Celdas.size(); ++I)
		{
			// Cell 7, for example, is column 1 of row 1, at (160, 160).
			EXPECT_EQ(P.Celdas[I].X, int32_t(I % 6) * 160);
			EXPECT_EQ(P.Celdas[I].Y, int32_t(I / 6) * 160);
		}
		EXPECT_EQ(P.Imagen.ancho, 1024);
		EXPECT_EQ(P.Copia, P.Imagen.pixeles);
		EXPECT_EQ(P.LienzoDeEsfera.Ancho, 160);
	}
	const TipoDeAvion Turbo = Tipo("utilitario_turbohelice"), Escuela = Tipo("biplaza_de_escuela");
	// Full tanks are in the gauge's unit: 100 kg would read 220.46 lb here, and 100 / 0.72 *
	// 0.264172 = 36.69 US gallons for the trainer below.
	EXPECT_NEAR(PanelAnalogico(Turbo, configuracion_de_panel(Turbo.Id, 1996)).CombustibleLleno, Turbo.CombustibleMaximo * 2.2046226218487757, 1e-9);
	EXPECT_NEAR(PanelAnalogico(Escuela, configuracion_de_panel(Escuela.Id, 1996)).CombustibleLleno,
	            Escuela.CombustibleMaximo * 0.26417205235814845 / 0.72, 1e-9);
	// Helicopters read their engine in percent on an analog panel.
	const TipoDeAvion Heli = Tipo("bk115");
	const PanelAnalogico H(Heli, configuracion_de_panel(Heli.Id, 2000));
	EXPECT_EQ(H.Configuracion.Tipo, 1);
	EXPECT_EQ(H.Motor.Fondo, 120);
}
