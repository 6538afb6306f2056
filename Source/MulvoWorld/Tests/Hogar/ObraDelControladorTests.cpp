// The use key at work in a running game: world objects and their gathering, doors, errands, the
// telephone, the camp, the backpack key, the store's keys, the stove's notice, the ladder and falls.
#include "Actores/MulvoCasa.h"
#include "Actores/MulvoHitoVida.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Escena/mundo_de_prueba.h"
#include "Explorador/reglas_del_explorador.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/MulvoVida.h"
#include "Vida/curso.h"

#include <gtest/gtest.h>

namespace
{
	// A new game with the walker high above the village, nothing in front of him.
	struct Obra
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = Cast<AMulvoPlayerController>(M.Mundo->GetFirstPlayerController());
		Obra()
		{
			PC->NuevaPartida(0, 0);
			PC->MenuAbierto = false;
			PC->DejarSoloPanel(nullptr);
			for (int32& E : PC->Vida.Existencias) E = 0;
			PC->Vida.VaciarLaMano();
			for (HerramientaPropia& H : PC->Vida.Herramientas) H = {};
			PC->GetPawn()->SetActorLocation(PC->GetPawn()->GetActorLocation() + FVector(0, 0, 20000));
			PC->Foco = {};
		}
		void Terminar()
		{
			for (int32 I = 0; I < 400 && PC->bAccionEnCurso; ++I) PC->ActualizarCuerpo(0.05f);
		}
		AMulvoObjetoMundo* Objeto(EMulvoObjetoTipo Tipo, const char* Nombre, const char* Texto = "")
		{
			AMulvoObjetoMundo* O = M.Mundo->SpawnActor<AMulvoObjetoMundo>(PC->GetPawn()->GetActorLocation() + FVector(150, 0, 0), FRotator());
			O->Construir(Tipo, Nombre, 0, Texto, 9);
			M.Modo->Objetos.Add(O);
			return O;
		}
		// Uses the object and lets the timed action run out.
		void Usar(AMulvoObjetoMundo* O)
		{
			PC->DialogoAbierto = false;
			PC->UsarObjetoDelMundo(O);
			Terminar();
		}
	};
}

TEST(ObraDelControlador, GatheringFromWorldObjects)
{
	Obra T;
	// The well: dry on the 401st bucket of a day.
	AMulvoObjetoMundo* Pozo = T.Objeto(EMulvoObjetoTipo::Pozo, "Pozo");
	T.PC->Vida.PozoUnidades = 3990, T.PC->Vida.PozoDia = T.PC->DiaDeJuego();
	T.Usar(Pozo);
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{2, 1}));
	EXPECT_TRUE(T.PC->Vida.Hechos & (1u << 6));
	EXPECT_TRUE(T.PC->AvisoActual.StartsWith("Subes un cubo de agua del pozo: +1 agua   \xC2\xB7   en la mano 1 agua, en la mochila 0")) << *T.PC->AvisoActual;
	T.Usar(Pozo);
	EXPECT_EQ(T.PC->TituloDelDialogo, "Pozo");
	EXPECT_EQ(T.PC->TextoDelDialogo, "El pozo esta seco: el acuifero se recarga muy despacio. Hay agua en la fuente.");

	// A tree without a tool; with an axe it falls, the axe wears and the tree goes.
	T.PC->Vida.VaciarLaMano();
	AMulvoObjetoMundo* Arbol = T.Objeto(EMulvoObjetoTipo::Arbol, "Encina");
	T.Usar(Arbol);
	EXPECT_EQ(T.PC->TextoDelDialogo, "Para talar hace falta: hacha, sierra de arco, motosierra. No tienes con que. La ferreteria del pueblo vende herramientas.");
	T.PC->Vida.Herramientas[0] = {2, 1000, -1};
	const TWeakObjectPtr<AMulvoObjetoMundo> Vivo(Arbol);
	T.Usar(Arbol);
	EXPECT_EQ(T.PC->Vida.Herramientas[0].Condicion, 983);
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{1, 4}));
	EXPECT_FALSE(Vivo.IsValid() && !Vivo->IsPendingKill());

	// Other kinds: a neighbour's shed, a solid post, the mailbox.
	T.Usar(T.Objeto(EMulvoObjetoTipo::Cobertizo, "Cobertizo de los vecinos"));
	EXPECT_EQ(T.PC->TextoDelDialogo, "Es de los vecinos: lo que hay dentro es suyo.");
	T.Usar(T.Objeto(EMulvoObjetoTipo::Mojon, "Mojon"));
	EXPECT_EQ(T.PC->TextoDelDialogo, "Es duro: no se mueve ni se coge. Rodealo.");
	T.Usar(T.Objeto(EMulvoObjetoTipo::Cobertizo, "cobertizo"));
	EXPECT_TRUE(T.PC->CobertizoAbierto);
}

TEST(ObraDelControlador, DoorsOfHouseThirtyThreeAlwaysRing)
{
	Obra T;
	AMulvoCasa* C = T.M.Mundo->SpawnActor<AMulvoCasa>(FVector(0, 0, 0), FRotator());
	C->IndiceDeCasa = 33, C->TieneFamilia = true, C->PuertaCerrada = true;
	T.PC->Vida.LlavesVecinas = ~0u;
	T.PC->LlamarALaPuerta(C, false);
	EXPECT_EQ(T.PC->TituloDelDialogo, "Timbre");
	const FString Primera = T.PC->TextoDelDialogo;
	C->PuertaCerrada = true;
	T.PC->LlamarALaPuerta(C, false);
	EXPECT_EQ(T.PC->TextoDelDialogo, Primera);
}

TEST(ObraDelControlador, ErrandsAreTalkedAboutAndPaid)
{
	Obra T;
	AMulvoVida* V = T.M.Modo->Vida;
	ASSERT_NE(V, nullptr);
	mulvo::escena::Vecino Tendero;
	Tendero.Nombre = "Luis", Tendero.Apellido = "Gil", Tendero.Oficio = "tendero", Tendero.Edad = 50;
	V->Poblacion.Vecinos = {Tendero};
	const std::vector<mulvo::escena::EncargoDeVecino> L = T.PC->EncargosDeVecinos();
	ASSERT_EQ(L.size(), 1u);
	const int32 Necesita = L[0].Necesita;
	// Nothing to give: what he needs and where it is got.
	T.PC->HablarConVecino(0);
	EXPECT_EQ(T.PC->TituloDelDialogo, "Luis Gil (tendero, 50)");
	EXPECT_TRUE(T.PC->TextoDelDialogo.Contains(FString::Printf("(Necesita %d comida y paga 75 pts cada una. Se consigue en el huerto", Necesita)));
	// One vegetable short: paid for what is brought, the rest still wanted; then it closes.
	T.PC->Vida.Existencias[3] = Necesita - 1;
	const int32 Antes = T.PC->Vida.Dinero;
	T.PC->DialogoAbierto = false;
	T.PC->HablarConVecino(0);
	T.Terminar();
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.Dinero, Antes + 75 * (Necesita - 1));
	EXPECT_EQ(T.PC->TextoDelDialogo, FString::Printf("Buen genero, si senor. Aqui tienes lo tuyo.  (+%d pts por %d comida)  Aun me faltan; si traes mas, te las pago igual.",
	                                                 75 * (Necesita - 1), Necesita - 1));
	ASSERT_EQ(T.PC->TextoDeEncargos().Num(), 1);
	EXPECT_TRUE(T.PC->TextoDeEncargos()[0].StartsWith("[ ] Luis Gil (tendero, 50): ")) << *T.PC->TextoDeEncargos()[0];
	EXPECT_EQ(T.PC->TextoDeDondeConseguir()[0], "comida: huerto del pueblo, en cosecha");
	T.PC->PonerEnLaMano(4, 1);
	T.PC->HablarConVecino(0);
	T.Terminar();
	EXPECT_TRUE(T.PC->TextoDelDialogo.EndsWith("(+75 pts por 1 comida)")) << *T.PC->TextoDelDialogo;
	EXPECT_TRUE(T.PC->TextoDeEncargos()[0].StartsWith("[x]"));
	EXPECT_EQ(T.PC->TextoDeDondeConseguir().Num(), 0);
}

TEST(ObraDelControlador, TheBoothTheCampAndTheBackpackKey)
{
	Obra T;
	const mulvo::escena::Curso* C = T.PC->Curso();
	ASSERT_NE(C, nullptr);
	int32 Taxi = -1;
	for (uint64 I = 0; I < C->Agenda.Cuantas; ++I)
		if (C->Agenda.Entradas[I].Nombre == "Taxi") Taxi = int32(I);
	ASSERT_GE(Taxi, 0);
	T.PC->Vida.Dinero = 24;
	T.PC->AbrirTelefono(true);
	T.PC->PaginaDeInternet = Taxi / 5;
	T.PC->PulsarNumero(Taxi % 5 + 1);
	EXPECT_EQ(T.PC->TextoDelDialogo, "No tienes 25 pesetas. La cabina no fia.");
	T.PC->Vida.Dinero = 1000;
	T.PC->LlamarPorTelefono(Taxi % 5 + 1);
	EXPECT_EQ(T.PC->Vida.Dinero, 975);
	EXPECT_TRUE(T.PC->Vida.Hechos & 8u);
	EXPECT_FALSE(T.PC->InternetAbierto);

	// A new game has its camp; a loaded one without it camps at the first empty press, once.
	T.PC->DialogoAbierto = false;
	T.PC->DejarSoloPanel(nullptr);
	T.PC->PulsarUsar();
	auto Campamentos = [&T] {
		int32 N = 0;
		for (AActor* A : T.M.Mundo->GetActors())
			if (Cast<AMulvoHitoVida>(A) && A->GetName() == "TuCampamento") ++N;
		return N;
	};
	EXPECT_EQ(Campamentos(), 0);
	T.PC->bCampamento = false;
	T.PC->PulsarUsar();
	T.PC->PulsarUsar();
	EXPECT_TRUE(T.PC->bCampamento);
	EXPECT_EQ(Campamentos(), 1);

	// The backpack key cycles the kinds in stock through the hands.
	T.PC->PonerEnLaMano(1, 4);
	T.PC->Vida.Existencias[3] = 4;
	T.PC->GuardarEnLaMochila();
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{4, 4}));
	EXPECT_EQ(T.PC->AvisoActual, "En la mano: 4 comida");
	T.PC->GuardarEnLaMochila();
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano(), (CosaYCantidad{1, 4}));
	T.PC->Vida.Existencias[3] = 0;
	T.PC->GuardarEnLaMochila();
	T.Terminar();
	EXPECT_EQ(T.PC->Vida.CosaEnLaMano().Cosa, 0);
	EXPECT_EQ(T.PC->AvisoActual, "Manos libres: todo en la mochila.");
}

TEST(ObraDelControlador, StoreKeysStoveLadderAndFalls)
{
	Obra T;
	// Store keys reach the counter: on a Sunday it is closed.
	T.M.Modo->Dia = 6;
	T.PC->AbrirFerreteria();
	T.PC->PulsarNumero(3);
	EXPECT_EQ(T.PC->AvisoActual, "La ferreteria esta cerrada.");

	// A lit stove with 2 kg goes out 80 minutes later, with one notice.
	T.PC->Vida.LenaEnLaEstufa = 2000, T.PC->Vida.EstufaEncendida = true;
	T.PC->HoraDeLaEstufa = T.PC->HorasDeJuego() - 80.0 / 60.0;
	T.PC->AvisoActual = "";
	T.PC->ActualizarEstufa();
	EXPECT_EQ(T.PC->AvisoActual, "La estufa se ha apagado: no le queda lena");
	T.PC->AvisoActual = "";
	T.PC->ActualizarEstufa();
	EXPECT_EQ(T.PC->AvisoActual, "");

	// A wall 200 cm high: the ladder's foot stands 53.6 cm out, centred half way up; too high is refused.
	T.PC->MedirEscalera(true, FVector(100, 0, 50), FVector(-1, 0, 0), true, 200.0, 0.0);
	EXPECT_TRUE(T.PC->EscaleraCabe);
	EXPECT_NEAR(T.PC->TransformDeEscalera.GetTranslation().X, 100.0 - 26.8, 1e-6);
	EXPECT_NEAR(T.PC->TransformDeEscalera.GetTranslation().Z, 100.0, 1e-6);
	T.PC->MedirEscalera(true, FVector(100, 0, 50), FVector(-1, 0, 0), true, 261.0, 0.0);
	T.PC->ApoyarEscalera();
	EXPECT_EQ(T.PC->AvisoActual, "Ahi no: demasiado alto para siete peldanos");

	struct Caso { double Altura; bool Rodando; double Energia; const char* Aviso; };
	for (const Caso C : {Caso{300, false, 85.0, "Te has hecho dano al caer de 3.0 m: -5 de energia"},
	                     {599, false, 90.0 - 22.94, "Te has hecho dano al caer de 6.0 m: -23 de energia"},
	                     {600, false, 67.0, "Te has hecho mucho dano al caer de 6.0 m: -23 de energia"},
	                     {1300, false, 30.0, "Te has hecho mucho dano al caer de 13.0 m: -60 de energia"},
	                     {400, true, 90.0, "Ruedas al caer de 4.0 m: sin dano"},
	                     {500, true, 81.5, "Te has hecho dano al caer de 5.0 m: -9 de energia (rodando, la mitad)"}})
	{
		T.PC->Necesidades.Energia = 90.0;
		T.PC->AvisarCaida(*mulvo::escena::golpe_de_caida(C.Altura, C.Rodando), C.Altura);
		EXPECT_NEAR(T.PC->Necesidades.Energia, C.Energia, 1e-9) << C.Altura;
		EXPECT_EQ(T.PC->AvisoActual, C.Aviso);
	}
	T.PC->Necesidades.Energia = 10.0;
	T.PC->AvisarCaida(*mulvo::escena::golpe_de_caida(1300, false), 1300);
	EXPECT_EQ(T.PC->Necesidades.Energia, 0.0);
}

TEST(ObraDelControlador, DiggingAHole)
{
	Obra T;
	T.PC->Cavar(T.PC->GetPawn()->GetActorLocation(), 7, 9);
	EXPECT_EQ(T.PC->TextoDelDialogo, "Para cavar hace falta una pala, un pico o una azada. No tienes con que. La ferreteria del pueblo vende herramientas.");
	T.PC->Vida.Herramientas[3] = {2, 1000, -1};
	T.PC->DialogoAbierto = false;
	T.PC->Cavar(T.PC->GetPawn()->GetActorLocation(), 7, 9);
	T.Terminar();
	EXPECT_EQ(T.PC->AvisoActual, "Cavas con pala: el hoyo tiene 12 cm y 3 espuertas de tierra al lado.");
	EXPECT_EQ(T.PC->Vida.Herramientas[3].Condicion, 993);
	T.PC->Vida.Hoyos[0].Profundidad = 120;
	T.PC->Cavar(T.PC->GetPawn()->GetActorLocation(), 7, 9);
	EXPECT_FALSE(T.PC->bAccionEnCurso);
	EXPECT_EQ(T.PC->AvisoActual, "El hoyo ya esta todo lo hondo que se puede cavar a mano.");
}
