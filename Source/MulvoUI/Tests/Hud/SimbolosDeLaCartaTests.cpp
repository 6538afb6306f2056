// The map sheet's symbols, labels, route and marks, top bar and messages page on the HUD's canvas.
#include "hud_de_prueba.h"

#include "Manos/definiciones_de_acciones.h"
#include "Manos/tabla_de_controles.h"
#include "rotulos_de_la_carta.h"

#include <algorithm>

using namespace mulvo::ui;
using Dibujo = AMulvoPrimeraEscenaGameMode::FCartaDibujo;

namespace
{
	constexpr float W = 1280, H = 720;

	int32 Baldosas(const UCanvas& L, const FLinearColor& Color, float Lado)
	{
		int32 N = 0;
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			N += C.Tipo == FLlamadaDeCanvas::ETipo::Baldosa && C.Color == Color && C.Tamano.X == Lado;
		return N;
	}

	std::vector<const FLlamadaDeCanvas*> Lineas(const UCanvas& L, float Grosor)
	{
		std::vector<const FLlamadaDeCanvas*> R;
		for (const FLlamadaDeCanvas& C : L.Llamadas())
			if (C.Tipo == FLlamadaDeCanvas::ETipo::Linea && C.Grosor == Grosor) R.push_back(&C);
		return R;
	}

	bool HayTextoQueEmpieza(const UCanvas& L, const FString& Inicio)
	{
		return std::any_of(L.Llamadas().begin(), L.Llamadas().end(),
		                   [&](const FLlamadaDeCanvas& C) { return C.Tipo == FLlamadaDeCanvas::ETipo::Texto && C.Texto.StartsWith(Inicio); });
	}

	struct Carta : HudDePrueba
	{
		mulvo::escena::VistaDeCarta Vista = mulvo::escena::vista_de_la_carta({0, 0, 4}, W, H);
		Carta()
		{
			Hud->Canvas = Lienzo;
			PC->CapasDeCarta = 0xFF & ~(1u << 4); // no fog: every place counts as seen
		}
		RotulosDeCarta Simbolos(double Mpp)
		{
			Lienzo->EmpezarFotograma();
			RotulosDeCarta R(Lienzo);
			Hud->DibujarSimbolosDeCarta(W, H, *PC, *Modo, Vista, Mpp, R);
			return R;
		}
		RotulosDeCarta Ruta()
		{
			Lienzo->EmpezarFotograma();
			RotulosDeCarta R(Lienzo);
			Hud->DibujarRutaDeCarta(W, H, *PC, 0, 0, Vista, R);
			return R;
		}
	};
}

TEST(SimbolosDeLaCarta, StopsRoadNumbersNamesAndTownsBecomeCandidates)
{
	Carta P;
	Dibujo& D = P.Modo->DibujoDeLaCarta;
	D = Dibujo{};
	const FLinearColor Parada(0.45f, 0.12f, 0.62f, 1.f);
	// A stop right on the edge margin is drawn, half a pixel beyond it not; names only down to 100 m a pixel.
	D.Paradas = {{W + 10, 300, 0, 0, "Alcor", 0}, {W + 10.5, 300, 0, 0, "Brezal", 0}};
	EXPECT_EQ(P.Simbolos(100).Candidatos.size(), 1u);
	EXPECT_EQ(Baldosas(*P.Lienzo, Parada, 10), 1);
	EXPECT_TRUE(P.Simbolos(250).Candidatos.empty());
	EXPECT_EQ(Baldosas(*P.Lienzo, Parada, 10), 1);
	// With the fog on, a stop on unexplored ground is not drawn at all.
	P.PC->CapasDeCarta |= 1u << 4;
	P.PC->Vida.Explorado.clear();
	P.Simbolos(100);
	EXPECT_EQ(Baldosas(*P.Lienzo, Parada, 10), 0);
	P.PC->CapasDeCarta &= ~(1u << 4);
	D.Paradas.clear();

	// Road numbers: rank 9 counts as 5; a point label above 12.5 m a pixel, along the road below.
	D.RotulosDeCarreteras = {{600, 300, "N-420", 1, 9, 30}};
	RotulosDeCarta R = P.Simbolos(25);
	ASSERT_EQ(R.Candidatos.size(), 1u);
	EXPECT_EQ(R.Candidatos[0].Importancia, 400);
	EXPECT_EQ(R.Textos[0].Angulo, 0);
	R = P.Simbolos(12.5);
	ASSERT_EQ(R.Candidatos.size(), 1u);
	EXPECT_NEAR(R.Textos[0].Angulo, 30, 1e-9);
	// Without the road names layer no numbers.
	P.PC->CapasDeCarta &= ~(1u << 7);
	EXPECT_TRUE(P.Simbolos(25).Candidatos.empty());
	P.PC->CapasDeCarta |= 1u << 7;
	D.RotulosDeCarreteras.clear();

	// A street name needs its text width + 34 px of segment.
	const double Texto = AMulvoHudPrimeraEscena::AnchoDeTexto(P.Lienzo, "Calle Mayor", 0.68f);
	D.Calles = {{500, 400, 500 + Texto + 33.5, 400, "Calle Mayor"}, {500, 500, 500 + Texto + 34.5, 500, "Calle Mayor"}};
	R = P.Simbolos(5);
	ASSERT_EQ(R.Candidatos.size(), 1u);
	EXPECT_DOUBLE_EQ(R.Candidatos[0].Y, 500);
	D.Calles.clear();

	// Towns: importance by radius up to 100 px; kind 1 is a dot without a name.
	D.ZonasDeMunicipios = {{700, 300, 0, "Villar (1.234)", 150}, {720, 330, 1, "", 4}};
	R = P.Simbolos(25);
	ASSERT_EQ(R.Candidatos.size(), 1u);
	EXPECT_EQ(R.Candidatos[0].Importancia, 1100);
	EXPECT_EQ(R.Textos[0].Texto, FString("Villar (1.234)"));
}

TEST(SimbolosDeLaCarta, TurnedLabelsAndTheLeisureTooltip)
{
	Carta P;
	Dibujo& D = P.Modo->DibujoDeLaCarta;
	D = Dibujo{};
	// A label along a road going down the sheet is turned to -90 about its own centre.
	RotulosDeCarta R(P.Lienzo);
	R.AnadirALoLargo({900, 200}, {900, 500}, "Camino Real", estilo_de_rotulo(FuenteDeRotulo::NombreDeVia, 5));
	ASSERT_EQ(R.Candidatos.size(), 1u);
	EXPECT_DOUBLE_EQ(R.Textos[0].Angulo, -90);
	EXPECT_DOUBLE_EQ(R.Candidatos[0].Ancho, R.Textos[0].Alto);
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarRotulosDeCarta(W, H, R);
	const FLlamadaDeCanvas* T = nullptr;
	for (const FLlamadaDeCanvas& C : P.Lienzo->Llamadas())
		if (C.Tipo == FLlamadaDeCanvas::ETipo::Texto && C.Texto == FString("Camino Real")) T = &C;
	ASSERT_TRUE(T);
	EXPECT_FLOAT_EQ(T->Giro, -90.f);
	EXPECT_FLOAT_EQ(float(T->CentroDeGiro.X), 900.f);
	EXPECT_FLOAT_EQ(float(T->CentroDeGiro.Y), 350.f);
	EXPECT_TRUE(T->bContorno); // no background: outlined

	// The leisure place under the centre shows its card; with the leisure layer off it does not.
	AMulvoPrimeraEscenaGameMode::MarcaDeOcio O;
	O.X = 100000; // 4 px from the centre at 25 m a pixel
	O.Nombre = "Bolera del Cerro";
	O.Ficha = 1;
	D.LugaresDeOcio = {O};
	D.FichasDeOcio = {{"Casino", {}, true}, {"Bolera del Cerro", {"Bolos: 300 pts"}, false}};
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarCruzDeCarta(W, H, *P.PC, *P.Modo, 0, 0, P.Vista);
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, "Bolera del Cerro  (cartel sin leer)"));
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, "Bolos: 300 pts"));
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Casino"));
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, "0 m de ti  ·  sin explorar"));
	// An index past the cards shows none, though a place 2 px further off has one.
	D.LugaresDeOcio[0].Ficha = 2;
	O.X = 150000;
	O.Ficha = 0;
	D.LugaresDeOcio.insert(D.LugaresDeOcio.begin(), O);
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarCruzDeCarta(W, H, *P.PC, *P.Modo, 0, 0, P.Vista);
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Bolera del Cerro"));
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Casino"));
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, "0 m de ti  ·  sin explorar"));
	D.LugaresDeOcio[1].Ficha = 1; // its card back, for the layer below
	P.PC->CapasDeCarta &= ~(1u << 5);
	P.Lienzo->EmpezarFotograma();
	P.Hud->DibujarCruzDeCarta(W, H, *P.PC, *P.Modo, 0, 0, P.Vista);
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Bolera del Cerro"));
}

TEST(SimbolosDeLaCarta, RouteClippedMarkedPointsAndDashes)
{
	Carta P;
	const FLinearColor Rosa(0.95f, 0.32f, 0.78f, 0.85f);
	auto Guiones = [&] {
		int32 N = 0;
		for (const FLlamadaDeCanvas* L : Lineas(*P.Lienzo, 3.f)) N += L->Color == Rosa;
		return N;
	};
	// One route point draws no route.
	P.PC->RestoDeRuta = {{0, 0}};
	P.Ruta();
	EXPECT_TRUE(Lineas(*P.Lienzo, 8.f).empty());
	// A destination and no route: dashes from the player towards it, a pin and no number.
	P.PC->PuntosDeRuta = {{-5000000, 0}}; // 200 px right of the player
	P.Ruta();
	EXPECT_GT(Guiones(), 5);
	EXPECT_EQ(P.Textos("1"), 0);
	// Two points: a numbered stop and the pin, with the dashes towards the first.
	P.PC->PuntosDeRuta = {{0, -250000}, {-5000000, 0}};
	P.Ruta();
	EXPECT_EQ(P.Textos("1"), 2); // with its shadow
	EXPECT_EQ(Guiones(), 0); // the stop is 10 px from the player
	// A route far outside at both ends is drawn between the clip edges; one parallel to the top outside is not.
	const double K = 25000; // mm per px at 25 m a pixel
	P.PC->RestoDeRuta = {{K * 1e4, 0}, {-K * 1e4, 0}, {-K * 1e4, K * 400}, {K * 1e4, K * 400}};
	P.Ruta();
	const std::vector<const FLlamadaDeCanvas*> Fondo = Lineas(*P.Lienzo, 8.f);
	ASSERT_EQ(Fondo.size(), 1u);
	EXPECT_NEAR(std::min(Fondo[0]->Posicion.X, Fondo[0]->Tamano.X), -20, 1e-6);
	EXPECT_NEAR(std::max(Fondo[0]->Posicion.X, Fondo[0]->Tamano.X), W + 20, 1e-6);
	EXPECT_EQ(Lineas(*P.Lienzo, 5.f).size(), 1u);
	EXPECT_EQ(Guiones(), 0); // a route: no dashes
	// The pin is drawn even far off the sheet: its three discs.
	P.PC->RestoDeRuta.clear();
	P.PC->PuntosDeRuta = {{K * 1e5, 0}};
	P.Ruta();
	int32 Listas = 0;
	for (const FLlamadaDeCanvas& C : P.Lienzo->Llamadas()) Listas += C.Tipo == FLlamadaDeCanvas::ETipo::ListaDeTriangulos;
	EXPECT_GE(Listas, 3); // the pin, the player's disc and its centre
	// The view line: 18 px along the yaw.
	P.PC->PuntosDeRuta.clear();
	P.PC->SetControlRotation(FRotator(0, 90, 0));
	P.Ruta();
	const std::vector<const FLlamadaDeCanvas*> Mira = Lineas(*P.Lienzo, 4.f);
	ASSERT_EQ(Mira.size(), 1u);
	EXPECT_NEAR(Mira[0]->Tamano.Y - Mira[0]->Posicion.Y, 18, 1e-6); // yaw 90 looks south (+y): down the sheet
}

TEST(SimbolosDeLaCarta, MessagesPageAndTheFurnitureOfEachTab)
{
	HudDePrueba P;
	P.PasarPreparacion();
	P.PC->CartaAbierta = true;
	P.Fotograma();
	// The map tab: top bar, scale bar, key of symbols and the hint line.
	EXPECT_EQ(P.Textos("MAPA"), 2);
	EXPECT_EQ(P.Textos("MENSAJES"), 2);
	EXPECT_EQ(P.Textos("2 km"), 2);
	EXPECT_EQ(P.Textos("autopista"), 2);
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, P.PC->TeclaDeAccion("carta_mover") + " mover   ·   "));
	// An action without a key leaves an empty place before its word.
	for (mulvo::escena::ControlDeAccion& A : P.PC->TablaDeControles.Acciones)
		if (A.Definicion && std::string(A.Definicion->Id) == "carta_mover") A.Teclas[0] = A.Teclas[1] = A.Teclas[2] = "";
	P.Fotograma();
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, " mover   ·   "));

	// The messages tab: the history newest first, no scale bar, hint line or key.
	FeedDeAvisos& F = P.PC->Avisos;
	F.Historial.clear();
	F.Historial.push_back({1, CategoriaDeAviso::Dinero, "Cobras 300 pts", 12, 605, 3});
	F.Historial.push_back({2, CategoriaDeAviso::Lugar, "Llegas a Villar", 12, 600, 1});
	P.PC->PestanaDeCarta = 1;
	P.Fotograma();
	EXPECT_EQ(P.Textos("2 km"), 0);
	EXPECT_EQ(P.Textos("autopista"), 0);
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, " mover"));
	EXPECT_EQ(P.Textos("MENSAJES"), 2);
	EXPECT_EQ(P.Textos("Los ultimos 2 avisos"), 2);
	EXPECT_EQ(P.Textos("Dia 12  10:05"), 2);
	EXPECT_EQ(P.Textos("x3"), 2);
	EXPECT_EQ(P.Textos("x1"), 0);
	EXPECT_EQ(P.Textos("DINERO"), 2);
	// Past the end: title and hint only; a negative index starts at the first.
	P.PC->DesplazamientoDeMensajes = 2;
	P.Fotograma();
	EXPECT_EQ(P.Textos("Los ultimos 2 avisos"), 2);
	EXPECT_TRUE(HayTextoQueEmpieza(*P.Lienzo, P.PC->TeclaDeAccion("carta_acercar") + " recorre"));
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Dia "));
	P.PC->DesplazamientoDeMensajes = -4;
	P.Fotograma();
	EXPECT_EQ(P.Textos("Cobras 300 pts"), 2);
	// A long entry that would end below h - 40 stops the list, even before a short one.
	std::string Largo;
	for (int32 I = 0; I < 400; ++I) Largo += "palabra ";
	F.Historial.push_front({3, CategoriaDeAviso::Hecho, Largo, 12, 610, 1});
	P.Fotograma();
	EXPECT_FALSE(HayTextoQueEmpieza(*P.Lienzo, "Dia "));
	EXPECT_EQ(P.Textos("Cobras 300 pts"), 0);
}
