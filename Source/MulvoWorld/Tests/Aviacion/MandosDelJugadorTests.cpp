#include "Aviacion/ayudas_de_aviacion.h"
#include "Aviacion/mandos_del_jugador.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

using namespace mulvo::escena::aviacion;

TEST(MandosDelJugador, LandingGradesAndRunwayNumbers)
{
	struct Caso
	{
		double PiesPorMinuto;
		const char* Nota;
	};
	// Sink rates given in ft/min; 600 ft/min is 3.048 m/s, so "Toma dura" is the sliver below 3.05 m/s.
	for (const Caso& C : {Caso{60, "Toma de mantequilla"}, Caso{119.9, "Toma de mantequilla"}, Caso{120.001, "Buena toma"}, Caso{130, "Buena toma"},
		     Caso{300, "Toma firme"}, Caso{599, "Toma firme"}, Caso{600.2, "Toma dura"}, Caso{601, "Toma muy dura: revision del tren"},
		     Caso{900, "Toma muy dura: revision del tren"}})
	{
		const NotaDeToma N = nota_de_toma(C.PiesPorMinuto / 196.85039370078738);
		EXPECT_EQ(std::string(N.texto), C.Nota) << C.PiesPorMinuto;
		EXPECT_NEAR(N.pies_por_minuto, C.PiesPorMinuto, 1e-9);
	}
	constexpr double Grado = std::numbers::pi / 180.0;
	for (const auto& [Grados, Numero] : {std::pair{2.0, 36}, std::pair{87.0, 9}, std::pair{355.0, 36}, std::pair{184.0, 18}, std::pair{-90.0, 27}})
		EXPECT_EQ(numero_de_pista(Grados * Grado), Numero) << Grados;
}

TEST(MandosDelJugador, TakeOffSetUpAndFrameSplits)
{
	// Gear down, parking brake on, the take-off notch: 1, or 0 for a type with a single row.
	for (const TipoDeAvion& T : catalogo_de_aviones())
	{
		const MandosDelJugador M = mandos_para_despegar(T);
		EXPECT_EQ(M.tipo, &T);
		EXPECT_EQ(M.mandos.tren_abajo, 1);
		EXPECT_EQ(M.freno_de_aparcamiento, 1);
		EXPECT_EQ(M.mandos.punto_de_flaps, filas_de_flaps(T) > 1 ? 1 : 0) << T.Id;
		EXPECT_EQ(M.mandos.gases, 0);
	}
	// The player's frame: 0.3 s in 72 sub-steps; a rotorcraft's 0.5 s frame is cut to 0.1 s, 24 sub-steps.
	EXPECT_EQ(subpasos(0.3, 240), 72);
	EXPECT_EQ(subpasos(0.1, 240), 24);
	EXPECT_EQ(subpasos(1.0 / 60, 240), 4);
	// The medical service flies a different model from 1997.
	EXPECT_EQ(mulvo::escena::aviacion::modelo_de_helicoptero_para_mision(0, 1996), "bk115");
	EXPECT_EQ(mulvo::escena::aviacion::modelo_de_helicoptero_para_mision(0, 1997), "ep138");
}
