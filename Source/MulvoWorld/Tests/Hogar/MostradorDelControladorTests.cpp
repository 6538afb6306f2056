// The counter of a premises the player stands at: its panel, its keys and what a purchase leaves
// in the game; and the save lines of the articles carried and of the purchases.
#include "Jugador/mostrador.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/secciones_de_articulos.h"

#include <gtest/gtest.h>

using namespace mulvo::escena;

namespace
{
	// A test room of a trade, entered high above the start, so no door or shop of the village answers.
	struct AlMostrador
	{
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& M = *W.Modo;
		AMulvoPlayerController* C = ControladorDe(W);
		explicit AlMostrador(const char* Tipo, int32 Minuto = 9 * 60)
		{
			W.Peon()->SetActorLocation(W.Peon()->GetActorLocation() + FVector(0, 0, 50000.0));
			M.Dia = 0; // a Monday of 1996
			C->Vida.Dinero = 10000;
			// From that minute, the first whole hour the premises is open.
			for (int32 H = 0; H < 24 && !M.EnElLocal; ++H)
			{
				M.HoraDelDia = double(Minuto) / 60.0 + H + 1e-6;
				EXPECT_TRUE(M.LocalDePrueba(Tipo)) << Tipo;
			}
			EXPECT_TRUE(M.EnElLocal) << Tipo;
			C->AbrirMostrador();
		}
		// The row of an article in today's offers.
		int32 Fila(std::string_view Nombre) const
		{
			const std::vector<OfertaDelMostrador> O = ofertas_del_mostrador(M.Visita.Datos.tipo, C->AnioDeJuego());
			for (size_t I = 0; I < O.size(); ++I)
				if (O[I].Ficha->nombre == Nombre) return int32(I);
			ADD_FAILURE() << "no " << Nombre << " at trade " << int(M.Visita.Datos.tipo);
			return 0;
		}
		void Comprar(std::string_view Nombre)
		{
			C->FilaDelMostrador = Fila(Nombre);
			C->TeclaDelMostrador(3);
		}
		FString Dependiente() const { return M.Visita.NombreDelDependiente; }
	};
}

TEST(MostradorDelControlador, APurchaseAtTheBakeryGoesToTheBackpack)
{
	{
		MundoDePrueba W;
		EXPECT_EQ(ControladorDe(W)->LineasDeMostrador()[0], FString("Aqui no hay mostrador: entra en un comercio y ve al mostrador."));
	}
	AlMostrador T("panaderia");
	T.Comprar("Barra de pan");
	EXPECT_EQ(T.C->AvisoActual, FString::Printf("%s te cobra 60 pts: Barra de pan, a la mochila", *T.Dependiente()));
	EXPECT_EQ(T.C->Vida.Dinero, 10000 - 60);
	ASSERT_EQ(T.C->Articulos.articulos.size(), 1u);
	EXPECT_EQ(T.C->Articulos.articulos[0], (LoteDeArticulo{int16_t(2 * 32), 1, 0}));
	const TArray<FString> L = T.C->LineasDeMostrador();
	EXPECT_EQ(L[0], FString::Printf("%s \xE2\x80\x94 te atiende %s", T.M.Visita.Datos.nombre.c_str(), *T.Dependiente()));
	EXPECT_EQ(L[2], FString("> Barra de pan \xC2\xB7 60 pts \xC2\xB7 quedan 39 \xC2\xB7 llevas 1")) << *L[2];
	EXPECT_EQ(L[L.Num() - 2], FString("Llevas 1 de 40 cosas. Tu dinero: 9.940 pts"));
	// Keys 1 and 2 wrap over the offers.
	T.C->FilaDelMostrador = 0;
	T.C->PulsarNumero(1);
	EXPECT_EQ(T.C->FilaDelMostrador, int32(ofertas_del_mostrador(2, 1996).size()) - 1);
	T.C->PulsarNumero(2);
	EXPECT_EQ(T.C->FilaDelMostrador, 0);
	// Outside, the same keys buy nothing.
	T.M.SalirDelLocal(T.C);
	T.C->TeclaDelMostrador(3);
	EXPECT_EQ(T.C->Articulos.Cosas(), 1);
}

TEST(MostradorDelControlador, RefusalsAndWhatIsTakenOnThePremises)
{
	struct Caso { const char* Tipo; const char* Articulo; int32 Agotado; const char* Aviso; };
	// Agotado: units already bought here today, to sell the counter out first (-1 leaves it as it is).
	const Caso Casos[] = {
	    {"panaderia", "Barra de pan", 40, "%s: se ha acabado Barra de pan; repone manana a primera hora"},
	    {"ultramarinos", "Litro de aceite de oliva", 24, "%s: se ha acabado Litro de aceite de oliva; repone el lunes"},
	    {"bar", "Café con leche", -1, "Te tomas el Café con leche: te espabila (125 pts)"},
	    {"bolera", "Partida de bolos", -1, "%s: Partida de bolos (500 pts). Ve a una pista libre, a la salida de su aproximacion, y pulsa E"},
	};
	for (const Caso& K : Casos)
	{
		AlMostrador T(K.Tipo, 9 * 60);
		const uint64 Clave = T.M.Visita.Clave != 0 ? uint64(T.M.Visita.Clave) : T.M.Visita.Datos.semilla;
		const uint16 Id = uint16(T.M.Visita.Datos.tipo * 32 + T.Fila(K.Articulo));
		for (int32 I = 0; I < K.Agotado; ++I) T.C->Articulos.compras.push_back({Clave, Id, 0});
		// A full backpack still lets what is taken on the premises be bought.
		T.C->Articulos.articulos = {{int16_t(2 * 32 + 1), 40, 0}};
		T.Comprar(K.Articulo);
		EXPECT_EQ(T.C->AvisoActual, FString::Printf(K.Aviso, *T.Dependiente())) << K.Tipo;
		EXPECT_EQ(T.C->Articulos.Cosas(), 40) << K.Tipo;
		EXPECT_EQ(T.C->Vida.Dinero < 10000, K.Agotado < 0) << K.Tipo;
	}
	AlMostrador Bolera("bolera");
	Bolera.Comprar("Partida de bolos");
	EXPECT_EQ(Bolera.C->PartidasPagadas, 1);
	AlMostrador Pan("panaderia");
	Pan.C->Articulos.articulos = {{int16_t(2 * 32 + 1), 40, 0}};
	Pan.Comprar("Barra de pan");
	EXPECT_EQ(Pan.C->AvisoActual, FString("No puedes llevar mas cosas: usa o deja algo de la mochila"));
	Pan.C->Articulos.articulos.clear();
	Pan.C->Vida.Dinero = 59;
	Pan.Comprar("Barra de pan");
	EXPECT_EQ(Pan.C->AvisoActual, FString("No te llega: Barra de pan cuesta 60 pts y llevas 59 pts"));
	// The savings bank sells nothing at the counter.
	AlMostrador Caja("caja");
	EXPECT_EQ(Caja.C->LineasDeMostrador()[2], FString("Aqui no se vende nada al mostrador: se hacen gestiones."));
}

TEST(MostradorDelControlador, SaveLinesOfArticlesAndPurchases)
{
	ArticulosDelJugador A;
	A.articulos = {{64, 3, 10}, {3, 1, 12}};
	A.compras = {{18446744073709551615ull, 64, 10}};
	EXPECT_EQ(lineas_de_articulos(A), "articulo=64,3,10\narticulo=3,1,12\ncompra_local=18446744073709551615,64,10\n");
	EXPECT_EQ(lineas_de_articulos({}), "");

	struct Caso { const char* Clave; const char* Valor; bool Tomada; int32 Cosas; size_t Compras; };
	const Caso Casos[] = {
	    {"articulo", "64,3,10", true, 3, 0},
	    {"ARTICULO", "64,1,10", true, 1, 0},    // the key in any case
	    {"articulo", "64,,1,10", true, 1, 0},   // empty pieces dropped
	    {"articulo", "64,1", true, 0, 0},       // too few pieces: taken, ignored
	    {"articulo", "64,0,10", true, 0, 0},    // no count
	    {"articulo", "576,1,10", true, 0, 0},   // the savings bank has no articles
	    {"articulo", "65535,1,10", true, 0, 0},
	    {"articulo", "-1,1,10", true, 0, 0},
	    {"compra_local", "7,64,10", true, 0, 1},
	    {"compra_local", "7,64", true, 0, 0},
	    {"compra", "1,2,3", false, 0, 0},       // another section's key
	};
	for (const Caso& K : Casos)
	{
		VidaDelJugador V;
		EXPECT_EQ(leer_linea_de_articulos(K.Clave, K.Valor, V), K.Tomada) << K.Clave << "=" << K.Valor;
		EXPECT_EQ(V.Articulos.Cosas(), K.Cosas) << K.Clave << "=" << K.Valor;
		EXPECT_EQ(V.Articulos.compras.size(), K.Compras) << K.Clave << "=" << K.Valor;
	}
	// The same article and day add up; read twice, a purchase record is kept twice.
	VidaDelJugador V;
	for (const char* Linea : {"64,3,10", "64,1,10", "64,1,13"}) leer_linea_de_articulos("articulo", Linea, V);
	for (int32 I = 0; I < 2; ++I) leer_linea_de_articulos("compra_local", "7,64,10", V);
	EXPECT_EQ(V.Articulos.articulos, (std::vector<LoteDeArticulo>{{64, 4, 10}, {64, 1, 13}}));
	EXPECT_EQ(V.Articulos.compras.size(), 2u);
}

TEST(MostradorDelControlador, TheSaveKeepsWhatWasBought)
{
	AlMostrador T("panaderia");
	T.Comprar("Barra de pan");
	T.Comprar("Croissant");
	const ArticulosDelJugador Antes = T.C->Articulos;
	ASSERT_EQ(Antes.compras.size(), 2u);
	const FString Texto = T.C->TextoDePartida();
	T.C->Articulos = {};
	ASSERT_TRUE(T.C->LeerPartida(Texto.Utf8()));
	EXPECT_EQ(T.C->Articulos, Antes);
}
