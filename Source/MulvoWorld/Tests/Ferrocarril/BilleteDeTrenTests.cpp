// The train ticket and the announcements of the journey.
#include "Ferrocarril/billete_de_tren.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// The number is always drawn from the service and 17, so a test can work it out again without
	// the train, as the night welcome does with numero_de_tren(4, 17).
	FormacionDeTren tren(const char* Id, uint8_t Servicio, int32_t Ano, uint8_t Operador = 2)
	{
		FormacionDeTren F;
		F.material = material_rodante(Id);
		F.servicio = Servicio;
		F.ano = Ano;
		F.operador = Operador;
		F.numero = numero_de_tren(Servicio, 17);
		return F;
	}
}

TEST(BilleteDeTren, ClassFareAndText)
{
	const FormacionDeTren Regional = tren("unidad-470", 1, 1996);
	// The fare goes to the nearest multiple of 5 and never below 5: 7 falls to 5, 8 rises to 10,
	// 152 and 153 part to 150 and 155, and 0 and -40 stop at the floor.
	for (const auto& [Base, Precio] : {std::pair{7, 5}, {8, 10}, {0, 5}, {-40, 5}, {152, 150}, {153, 155}})
	{
		const BilleteDeTren B = billete_de_tren(Regional, "Villar", "Torre", Base, 3);
		EXPECT_EQ(B.precio, Precio) << Base;
		EXPECT_EQ(B.clase, 0);
	}
	const BilleteDeTren R = billete_de_tren(Regional, "Villar", "Torre", 100, 3);
	EXPECT_EQ(R.texto, "RENFA - Regional " + std::to_string(Regional.numero) + " - Villar a Torre - Clase unica - 100 pts");

	const FormacionDeTren Noche = tren("electrica-269", 4, 1995, 7);
	const BilleteDeTren N = billete_de_tren(Noche, "Villar", "Torre", 100, 3);
	EXPECT_EQ(N.clase, 3);
	EXPECT_EQ(N.precio, 330); // 100 x 1.5 x 2.2
	// Coach and seat are only held to their ranges; the text below is built from the values
	// returned, so it must agree with the fields whatever they are.
	EXPECT_GE(N.coche, 1);
	EXPECT_LE(N.coche, 8);
	EXPECT_GE(N.plaza, 1);
	EXPECT_LE(N.plaza, 80);
	EXPECT_EQ(N.texto, "TRENHOSTAL - Nocturno " + std::to_string(Noche.numero) + " - Villar a Torre - Coche cama - coche " + std::to_string(N.coche) +
	                       ", plaza " + std::to_string(N.plaza) + " - 330 pts");
	EXPECT_EQ(N.epoca, 1);

	struct Caso
	{
		int32_t Ano;
		const char* Clase;
		uint8_t Epoca;
	};
	// Class name and epoch change in different years: 1989 is already epoch 1 but still says
	// Segunda, and Turista starts in 1990.
	for (const Caso C : {Caso{1986, "Segunda", 0}, {1989, "Segunda", 1}, {1990, "Turista", 1}, {2013, "Turista", 2}})
	{
		const BilleteDeTren A = billete_de_tren(tren("av-s100", 5, C.Ano, 3), "Villar", "Torre", 100, 3);
		EXPECT_NE(A.texto.find(std::string(" - ") + C.Clase + " - coche "), std::string::npos) << A.texto;
		EXPECT_EQ(A.epoca, C.Epoca) << C.Ano;
	}
}

TEST(AvisosDelViaje, TimedAlongTheTripAndSorted)
{
	const auto Tipos = [](const std::vector<AvisoDelViaje>& A) {
		std::vector<int> T;
		for (const AvisoDelViaje& X : A) T.push_back(X.tipo);
		return T;
	};
	const std::vector<AvisoDelViaje> Noche = avisos_del_viaje_en_tren(tren("electrica-269", 4, 1995, 7), "Torre", {0.5}, {"Medio"});
	EXPECT_EQ(Tipos(Noche), (std::vector<int>{0, 1, 2, 5, 3, 4}));
	EXPECT_EQ(Noche[2].momento, 0.25);
	EXPECT_EQ(Noche[3].momento, 0.35);
	EXPECT_EQ(Noche[3].texto, "Les deseamos buenas noches y un feliz viaje.");
	// The stop at 0.5 is announced 0.05 before it; the subtraction may miss the double nearest
	// 0.45, hence the tolerance.
	EXPECT_NEAR(Noche[4].momento, 0.45, 1e-12);
	EXPECT_EQ(Noche[0].texto, "Bienvenidos al TRENHOSTAL " + std::to_string(numero_de_tren(4, 17)) + " con destino Torre. Proxima estacion: Medio.");
	EXPECT_EQ(Noche.back().texto, "Estamos llegando a Torre. Final de trayecto.");

	// A stop just after the start is announced at once, after the welcome.
	const std::vector<AvisoDelViaje> Pronto = avisos_del_viaje_en_tren(tren("unidad-470", 1, 2015), "Torre", {0.03}, {"Cerca"});
	// 0.03 - 0.05 would be negative, so the moment is held at 0.0.
	EXPECT_EQ(Tipos(Pronto), (std::vector<int>{0, 3, 1, 4}));
	EXPECT_EQ(Pronto[1].momento, 0.0);
	EXPECT_EQ(Pronto[2].texto, "El interventor escanea el codigo de tu movil.");

	// Stops without names: the destination is the next station and no stop is announced.
	const std::vector<AvisoDelViaje> SinNombres = avisos_del_viaje_en_tren(tren("unidad-470", 1, 1980), "Torre", {0.4, 0.6}, {});
	EXPECT_EQ(Tipos(SinNombres), (std::vector<int>{0, 1, 4}));
	EXPECT_TRUE(SinNombres[0].texto.ends_with("Proxima estacion: Torre."));
	// The wording of the ticket check follows the year: pliers in 1980, a phone code in 2015.
	EXPECT_EQ(SinNombres[1].texto, "El revisor pica tu billete con su alicate.");

	// The cafeteria's coach depends on the stock. The unidad-470 has this announcement here under
	// service 3, but not in the service 1 trips above.
	for (const auto& [Id, Coche] : {std::pair{"av-s104", 2}, {"talvo-pendular", 7}, {"unidad-470", 2}})
	{
		const std::vector<AvisoDelViaje> A = avisos_del_viaje_en_tren(tren(Id, 3, 2000), "Torre", {}, {});
		ASSERT_EQ(A[2].tipo, 2) << Id;
		EXPECT_EQ(A[2].texto, "Les informamos de que el servicio de cafeteria esta abierto en el coche " + std::to_string(Coche) + ".") << Id;
	}
}
