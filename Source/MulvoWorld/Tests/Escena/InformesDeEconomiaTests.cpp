// mulvo.Economia and mulvo.Industria: the day's chain, the agro-industry, the village station and the
// services technologies, read from the running game without touching its prices.
#include "Escena/comandos_del_modo.h"
#include "Escena/mundo_de_prueba.h"
#include "Escena/rondas_del_pueblo.h"
#include "Hogar/precios_de_la_tienda.h"
#include "Consola/MulvoComandos.h"
#include "Core/Log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

using namespace mulvo::escena;

namespace
{
	// The lines a game-mode command prints, run outside a console call (they go to the log).
	std::vector<std::string> Lineas(const char* Nombre, UWorld* Mundo, const char* Prefijo)
	{
		std::vector<std::string> L;
		const int32 Id = FLog::AnadirObservador([&](const FString& Linea) {
			if (Linea.StartsWith(Prefijo)) L.push_back(Linea.Utf8());
		});
		for (const mulvo::consola::FFilaDeComando& F : mulvo::consola::ComandosDelModoDeJuego())
			if (std::strcmp(F.Nombre, Nombre) == 0) F.Manejador({}, Mundo);
		FLog::QuitarObservador(Id);
		return L;
	}
}

TEST(InformesDeEconomia, TheTwoReportsReadTheDayAndLeaveThePricesAsTheyWere)
{
	MundoDePrueba M;
	AMulvoPrimeraEscenaGameMode& G = *M.Modo;
	G.ActualizarPrecios();
	const std::string Tienda = texto_de_precios_de_la_tienda(G.CadenaDeHoy());
	const int32 DiaDeLosPrecios = G.DiaDeLosPrecios;
	const uint64 Firma = G.FirmaDeLosPrecios;

	const std::vector<std::string> E = Lineas("mulvo.Economia", M.Mundo, "Economia: ");
	// The chain, the agro-industry when the game has a course, the station, then the five technologies in order.
	ASSERT_EQ(E.size(), (G.CursoDeLaPartida ? 3u : 2u) + TecnologiasDeServicios.size());
	EXPECT_TRUE(E[0].starts_with("Economia: la comarca hoy: ")) << E[0];
	EXPECT_TRUE(E[E.size() - 6].starts_with("Economia: gasolinera del pueblo: ")) << E[E.size() - 6];
	const char* Servicios[] = {"comercio electronico", "banca online", "pago con el movil", "teletrabajo", "reparto con drones"};
	const std::regex Forma("(llegaria hacia|se vende desde) [0-9]{4}\\.[0-9]|no llega: nadie la compra lo bastante para que una empresa la venda");
	for (size_t I = 0; I < 5; ++I)
	{
		const std::string& L = E[E.size() - 5 + I];
		const std::string Cabeza = std::string("Economia: ") + Servicios[I] + ": ";
		ASSERT_TRUE(L.starts_with(Cabeza)) << L;
		EXPECT_TRUE(std::regex_match(L.substr(Cabeza.size()), Forma)) << L;
		// The same line mulvo.Mercado gives.
		EXPECT_EQ(L.substr(10), linea_de_mercado(*tecnologia_por_id(TecnologiasDeServicios[I]), G.RegistroDelCurso, G.Dia));
	}
	// The help names what the lines tell, each part by the words its line uses.
	const mulvo::consola::FComandoDelCatalogo* Ficha = mulvo::consola::ComandoDelCatalogo("mulvo.Economia");
	ASSERT_NE(Ficha, nullptr);
	const std::string Ayuda(Ficha->Ayuda);
	EXPECT_TRUE(std::regex_search(E[0], std::regex("[0-9]+ empleos en las fabricas; en el ultimo ano [0-9]+ pts de produccion y [0-9]+ de energia"))) << E[0];
	EXPECT_TRUE(E[E.size() - 7].starts_with("Economia: industria agraria: ") || !G.CursoDeLaPartida) << E[E.size() - 7];
	for (const char* Parte : {"empleos", "fabricas", "produccion", "energia", "industria agraria", "gasolinera del pueblo"})
		EXPECT_NE(Ayuda.find(Parte), std::string::npos) << Parte << " / " << Ayuda;
	for (const char* Servicio : Servicios) EXPECT_NE(Ayuda.find(Servicio), std::string::npos) << Servicio << " / " << Ayuda;

	const std::vector<std::string> I = Lineas("mulvo.Industria", M.Mundo, "Industria: ");
	ASSERT_EQ(I.size(), NumProductosDeLaComarca);
	int32 ConPrecio = 0;
	for (size_t P = 0; P < I.size(); ++P)
	{
		EXPECT_TRUE(I[P].starts_with(std::string("Industria: ") + nombres_de_productos[P] + ": ")) << I[P];
		ConPrecio += I[P].find(" pts") != std::string::npos ? 1 : 0;
	}
	EXPECT_GT(ConPrecio, 0);

	EXPECT_EQ(texto_de_precios_de_la_tienda(G.CadenaDeHoy()), Tienda);
	EXPECT_EQ(G.DiaDeLosPrecios, DiaDeLosPrecios);
	EXPECT_EQ(G.FirmaDeLosPrecios, Firma);
}

TEST(InformesDeEconomia, ProductPricesAndTheStationsTwoStates)
{
	CadenaDelDia C;
	C.Existencias[ProductoPan] = 30.0;
	const std::vector<std::string> I = lineas_de_industria(C);
	ASSERT_EQ(I.size(), NumProductosDeLaComarca);
	// Bread: the bakery's price a kilogram and the shop's loaf, made here from the stock.
	EXPECT_EQ(I[ProductoPan], "Industria: pan: 30 kg en existencias, 0 kg hoy, a 180.00 pts/kg (panaderia); en la tienda, barra de pan " +
	                              std::to_string(pesetas_redondeadas(precio_de_articulo(articulos_de_la_tienda()[0], C).Total)) + " pts");
	// Milk goes to the cheese dairy: no price of its own. Tomatoes are not what the lettuce is priced by.
	EXPECT_EQ(I[ProductoLeche], "Industria: leche de cabra: 0 kg en existencias, 0 kg hoy");
	EXPECT_EQ(I[ProductoTomate], "Industria: tomate: 0 kg en existencias, 0 kg hoy");

	RegistroDelCurso Curso;
	EstadoDeGasolinera Cerrada, Abierta;
	Abierta.Abierta = true;
	Abierta.Repartos = 2;
	Abierta.Sumas = {1234500, 600000, 500000, 134500};
	IndustriaAgraria A;
	struct Caso { const EstadoDeGasolinera* G; const IndustriaAgraria* A; size_t Lineas; const char* Gasolinera; };
	for (const Caso& K : {Caso{&Cerrada, nullptr, 7, "Economia: gasolinera del pueblo: cerrada"},
	                      Caso{&Abierta, &A, 8, "Economia: gasolinera del pueblo: 2 cisternas recibidas, ventas 12345 pts (Hacienda 6000, refineria 5000, gasolinera 1345)"}})
	{
		const std::vector<std::string> E = lineas_de_economia(C, K.A, *K.G, Curso, 0);
		ASSERT_EQ(E.size(), K.Lineas);
		EXPECT_EQ(E[K.Lineas - 6], K.Gasolinera);
		EXPECT_EQ(E[1].starts_with("Economia: industria agraria: "), K.A != nullptr);
	}
}
