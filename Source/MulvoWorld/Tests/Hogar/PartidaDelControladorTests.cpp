// The running game's save as the controller writes and reads it: the fall-backs without
// a game mode, the round trip through a fresh world, refusals that change nothing, and
// the notice of a failed autosave.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/objetivos_del_dia.h"
#include "Hogar/partida_de_prueba.h"
#include "Hogar/partidas_guardadas.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
	// The row of the rest block a key stands in (1 registro ... 35 hito), 0 for a key of the
	// earlier blocks, -1 for a key no block has.
	int FilaDelResto(const std::string& K)
	{
		static const std::vector<std::pair<std::vector<std::string>, int>> Filas = {
			{{"registro"}, 1}, {{"pozo"}, 2}, {{"trabajo"}, 3}, {{"cuerpo"}, 4}, {{"jornada"}, 5}, {{"actividades."}, 6},
			{{"vuelo."}, 7}, {{"maquinista."}, 8}, {{"salto."}, 9}, {{"bien", "permiso"}, 10}, {{"compra"}, 11}, {{"pieza_pedida"}, 12},
			{{"herramientas_iniciadas", "herramienta", "ferreteria_compra"}, 13}, {{"articulo", "compra_local"}, 14},
			{{"finca_comprada", "permiso_suelo", "suerte_lena"}, 15}, {{"empresa", "empresa_nombre", "emp_"}, 16},
			{{"tierra", "talado", "hoyo"}, 17}, {{"explorado", "parada"}, 18}, {{"situacion"}, 19}, {{"bateria"}, 20}, {{"wallbox"}, 21},
			{{"ciudadano"}, 22}, {{"firmas"}, 23}, {{"espacio"}, 24}, {{"municipio"}, 25}, {{"cuentas_familia"}, 26}, {{"energia"}, 27},
			{{"casa"}, 28}, {{"repostaje"}, 29}, {{"cinturon"}, 30}, {{"maletero", "cobertizo_cosas", "armario_cosas", "comoda_cosas"}, 31},
			{{"aparatos"}, 32}, {{"bulto"}, 33}, {{"curso"}, 34}, {{"hito"}, 35}};
		for (const auto& [Claves, Fila] : Filas)
			for (const std::string& C : Claves)
				if (C.back() == '.' || C.back() == '_' ? K.rfind(C, 0) == 0 : K == C) return Fila;
		static const std::vector<std::string> Antes = {"nombre", "guardada", "jugado_s", "desde_guardado_s", "guardada_alguna", "ranura", "fecha",
		    "objetivos_total", "lugar", "modo", "semilla", "familia", "hechos", "movil", "dinero", "lena", "agua", "comida", "piedra", "llave_casa",
		    "llaves_vecinas", "dia", "dias_contados", "labor_sin_acabar", "retirados", "campamento", "x_mm", "y_mm", "z_mm", "hora", "mano_cosa", "mano_cantidad", "encargos_dia",
		    "encargos_progreso", "piso", "vehiculo", "prestamo"};
		return std::find(Antes.begin(), Antes.end(), K) != Antes.end() ? 0 : -1;
	}
}

TEST(PartidaDelControlador, WithoutAGameModeTheHeaderFallsBack)
{
	UWorld* Mundo = NewObject<UWorld>();
	Mundo->IniciarJuego(nullptr);
	AMulvoPlayerController* PC = Mundo->SpawnActor<AMulvoPlayerController>();
	ASSERT_NE(PC, nullptr);
	PC->DiaGuardado = 17;
	PC->Vida.Hechos = 0xFFFFFFFFu;
	const std::string T = PC->TextoDePartida().Utf8();
	EXPECT_EQ(T.rfind("mulvo.save.v2\n", 0), 0u);
	EXPECT_TRUE(mulvo::escena::comprobar_partida(T).Valida());
	for (const char* L : {"hora=12.0000", "fecha=1996-01-01", "objetivos_total=0", "lugar=", "dia=17", "hechos=4294967295", "ranura=",
	                      "guardada_alguna=0", "retirados=", "cuerpo=20.0,90.0"})
		EXPECT_TRUE(TieneLinea(T, L)) << L;
	// No game in progress: the autosave writes nothing.
	PC->GuardarPartidaLocal();
	EXPECT_FALSE(std::filesystem::exists(mulvo::escena::ruta_de_partida_local().Utf8()));
	EXPECT_FALSE(PC->HayPartidaLocal);
	Mundo->TerminarJuego();
	delete Mundo;
}

TEST(PartidaDelControlador, ASecondStartResumesTheSavedGame)
{
	std::string Primero;
	VidaDelJugador Esperada;
	std::vector<PuntoDeRuta> Ruta;
	mulvo::escena::EstadoDeVuelo Vuelo;
	mulvo::escena::LibroDeSaltos Saltos;
	mulvo::escena::ferrovia::EstadoDeMaquinista Maquinista;
	{
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		ASSERT_NE(PC, nullptr);
		EXPECT_TRUE(PC->HayPartidaLocal);
		PC->NuevaPartida(1, 3);
		// Every field of the life record off its default, lists of several entries.
		VidaDelJugador& V = PC->Vida;
		V.Hechos = 0x80000005u;
		V.Movil = true;
		V.Existencias[0] = 3, V.Existencias[1] = 4, V.Existencias[2] = 5, V.Existencias[3] = 6, V.Existencias[4] = 7;
		V.LlaveCasa = false;
		V.LlavesVecinas = 1u; // the first neighbour's house stands from the start
		V.ManoCosa = 2, V.ManoCantidad = 1;
		V.EncargosDia = 4, V.EncargosProgreso = 0xF0000000u;
		V.Piso = {2, 1, 30, 4000, 31, 2, true, true, 55, 61234};
		V.Vehiculo = 3, V.SemillaDelVehiculo = 99, V.AnoDelVehiculo = 1991, V.MetrosDelVehiculo = 12000, V.CombustibleDelVehiculo = 30000;
		V.DeudaDelVehiculo = 500000, V.CuotaDelVehiculo = 20000, V.CuotasPendientes = 25, V.DiaDeLaCuota = 28, V.ImpagosDelVehiculo = 1;
		V.DiaDelPedido = 12, V.MinutoDelPedido = 700, V.PedidoEnExposicion = false;
		V.PiezasPedidas = {{1, 10}, {3, 12}};
		V.DatosDelCurso.Decisiones = {{1, 2, 7, 42}, {3, 4, 1, 5}};
		V.ListaDeRepostajes = {{3, 600, 1, 40000}, {5, 61, 2, 1}};
		V.Bultos = {{1, 2, 3, 4, 5, 6}, {7, -8, 9, 10, 11, 12}};
		V.Cinturon[0] = 5, V.Cinturon[3] = 1;
		V.Contenedores[1][3] = 2, V.Contenedores[2][5] = 8, V.Contenedores[3][1] = 4;
		V.LenaEnLaEstufa = 2500, V.EstufaEncendida = true, V.LuzEncendida = false;
		V.Casa[0] = 9000, V.Casa[1] = 2, V.Casa[2] = 3, V.Casa[3] = 4, V.Casa[4] = 5, V.Casa[5] = 6;
		V.CargaDeBateria = 40000, V.GlpDelVehiculo = 3, V.DiaDelGlp = 4, V.MinutoDeLaUltimaCarga = 5, V.EnergiaCargadaEnCasa = 6;
		for (int I = 0; I < 7; ++I) V.BateriaDeTraccion[I] = 100 + I;
		V.DiaDelWallbox = 8;
		V.CuentasDeLaFamilia[0] = -1, V.CuentasDeLaFamilia[3] = 1ll << 40, V.CuentasDeLaFamilia[4] = 77, V.DiaDeLasCuentas = 9;
		V.Explorado = {mulvo::escena::clave_de_celda_explorada(1, 2), mulvo::escena::clave_de_celda_explorada(1, 3),
		               mulvo::escena::clave_de_celda_explorada(-4, 5)};
		V.PozoUnidades = 1ll << 40, V.PozoDia = 3;
		V.TrabajoDelJugador[0] = 2, V.TrabajoDelJugador[1] = 5, V.TrabajoDelJugador[2] = 6, V.TrabajoDelJugador[3] = 90, V.TrabajoDelJugador[4] = 7;
		V.Herramientas[1] = {2, 900, -1}, V.Herramientas[2] = {3, 1000, 0};
		V.ComprasDeFerreteria = {{1, 0, 600}, {6, 0, 1030}};
		V.Talados = {{123456789012345ull, -7, 8, 1, 2, 3000}, {5, 6, 7, 8, 0, 9}};
		V.Hoyos = {{100, 200, 40, 10, 0}, {-300, 400, 120, 0, 1}};
		V.Empresa.Existe = true, V.Empresa.Nombre = "Lozano", V.Empresa.Caja = 250000, V.Empresa.SiguienteId = 3;
		V.Empresa.Negocios = {{1, 2, 99, 0, 1, 1, 41, -1, false, false, 40000, 0, 4000000, 60, 0.3, 0, 0, 0, 0, 0, 0, 0}};
		V.Empresa.Socios = {{8, 100, 1, true, 90000}};
		// And the records the controller keeps beside it.
		PC->PuntosDeRuta = {{1000, -2000}, {3e6, 4e6}};
		// A licence only comes with a logbook that is ready for its exam, which this one is not: none is held.
		PC->Vuelo.MateriasAprobadas = 0x1FF, PC->Vuelo.LeccionesHechas = 3, PC->Vuelo.Licencias = 0, PC->Vuelo.CursoMatriculado = 1;
		PC->Vuelo.Asientos = {{1, "ultraligero", "Ocana", "Ocana", 40, 0, 2, 0.0, 0, 1}, {2, "biplaza_de_escuela", "Ocana", "Casarrubios", 70, 2, 1, 10.0, 1, 0}};
		PC->Saltos = {9, 2, 5, 14};
		PC->Maquinista.TeoricoAprobado = true, PC->Maquinista.Titulos = 3, PC->Maquinista.Ejercicios = 0x1F;
		PC->Maquinista.Libro = {{3, "Toledo a Algodor", "Norte  Sur", 10.0, 20, 8, true}, {4, "Algodor a Toledo", "tren", 0.0, 21, 9, false}};
		PC->MunicipiosVisitados.Add({10, 11, 2, 1});
		PC->MunicipiosVisitados.Add({-12, 13, 3, 1});
		PC->ActosCiudadanos[{10, 11}] = {{1, 4, 2, 3}, {2, 5, 6, 7}};
		PC->ActosCiudadanos[{-12, 13}] = {{3, 1, 0, 0}};
		PC->RecogidaDeFirmas = {10, 11, 3, 250, 2, 4};
		PC->EspaciosApoyados.Add({1234567890123ull, 7});
		PC->EspaciosApoyados.Add({5, 8});
		PC->Necesidades.Hambre = 33.5, PC->Necesidades.Energia = 60.0;
		PC->DiaDeObjetivos = 0;
		PC->UltimaComida = 2;
		PC->CuentaDelDia[0] = 1, PC->CuentaDelDia[10] = 250;
		PC->GuardadaAlguna = true;
		PC->RanuraActual = "casa-1";
		PC->DarDinero(5000); // saves
		Primero = LeerFichero(mulvo::escena::ruta_de_partida_local().Utf8());
		ASSERT_TRUE(mulvo::escena::comprobar_partida(Primero).Valida());
		EXPECT_FALSE(std::filesystem::exists(mulvo::escena::ruta_de_partida_local().Utf8() + ".tmp"));
		Esperada = V;
		Ruta = PC->PuntosDeRuta, Vuelo = PC->Vuelo, Saltos = PC->Saltos, Maquinista = PC->Maquinista;
	}
	// The rest block follows its rows in order, no key stands outside the format, and the text
	// ends with its last row and one line feed.
	{
		std::istringstream Lineas(Primero);
		std::string Linea, Ultima;
		int Fila = 0;
		std::getline(Lineas, Linea);
		// Beside the format, the two check lines after the tag.
		for (int K = 0; K < 2; ++K)
		{
			std::getline(Lineas, Linea);
			EXPECT_EQ(Linea.rfind("comprobacion=", 0), 0u) << Linea;
		}
		while (std::getline(Lineas, Linea))
		{
			const std::string K = Linea.substr(0, Linea.find('='));
			const int F = FilaDelResto(K);
			EXPECT_GE(F, 0) << K;
			if (F > 0) { EXPECT_GE(F, Fila) << K << " after row " << Fila; }
			if (Fila > 0) { EXPECT_NE(F, 0) << K << " inside the rest block"; }
			Fila = std::max(Fila, F);
			Ultima = K;
		}
		EXPECT_TRUE(Ultima == "hito" || Ultima == "curso") << Ultima;
		ASSERT_GE(Primero.size(), 2u);
		EXPECT_EQ(Primero.substr(Primero.size() - 2).find('\n'), 1u);
		const size_t Jornada = Primero.find("\njornada=");
		ASSERT_NE(Jornada, std::string::npos);
		EXPECT_EQ(Primero.compare(Primero.find('\n', Jornada + 1) + 1, 22, "actividades.habilidad="), 0);
	}
	for (const char* L : {"vuelo.estado=511,3,0,1", "salto.libro=9,2,5,14", "herramientas_iniciadas=1", "herramienta=2,3,1000,0",
	                      "ferreteria_compra=6,0,1030", "tierra=7", "talado=5,6,7,8,0,9", "hoyo=-300,400,120,0,1", "explorado=1,2,3",
	                      "explorado=-4,5,5", "parada=3000000,4000000", "ciudadano=10,11,2,5,6,7", "firmas=10,11,3,250,2,4",
	                      "municipio=-12,13,3"})
		EXPECT_TRUE(TieneLinea(Primero, L)) << L;
	// The company's block stands between the tool lines and the land lines.
	const size_t Empresa = Primero.find("\nempresa=1,");
	ASSERT_NE(Empresa, std::string::npos);
	EXPECT_LT(Primero.find("\nherramienta="), Empresa);
	EXPECT_LT(Empresa, Primero.find("\ntierra="));
	EXPECT_TRUE(TieneLinea(Primero, "empresa_nombre=Lozano"));
	EXPECT_TRUE(TieneLinea(Primero, "emp_socio=8,100,1,1,90000"));
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	EXPECT_FALSE(PC->TarjetaDeInicio);
	EXPECT_EQ(PC->RanuraActual, "casa-1");
	Esperada.RehacerElDia = true;
	EXPECT_TRUE(PC->Vida == Esperada);
	EXPECT_EQ(PC->PuntosDeRuta, Ruta);
	EXPECT_TRUE(PC->Vida.ParadasLeidas.empty());
	EXPECT_EQ(PC->Vuelo, Vuelo);
	EXPECT_EQ(PC->Saltos, Saltos);
	EXPECT_EQ(PC->Maquinista, Maquinista);
	EXPECT_EQ(PC->MunicipiosVisitados.Num(), 2);
	EXPECT_EQ(PC->ActosCiudadanos.size(), 2u);
	EXPECT_EQ(PC->RecogidaDeFirmas.Firmas, 250);
	EXPECT_EQ(PC->EspaciosApoyados.Num(), 2);
	EXPECT_EQ(PC->Necesidades.Hambre, 33.5);
	EXPECT_EQ(PC->UltimaComida, 2);
	EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), SinFirmaNiHora(Primero));
	// A new game starts the records beside the life record empty.
	PC->NuevaPartida(0, 0);
	EXPECT_TRUE(PC->PuntosDeRuta.empty());
	EXPECT_EQ(PC->Vuelo, mulvo::escena::EstadoDeVuelo{});
	EXPECT_EQ(PC->Saltos, mulvo::escena::LibroDeSaltos{});
	EXPECT_TRUE(PC->Maquinista.Libro.empty());
	EXPECT_EQ(PC->MunicipiosVisitados.Num(), 0);
	EXPECT_TRUE(PC->ActosCiudadanos.empty());
	EXPECT_EQ(PC->Vida.Empresa, mulvo::escena::Empresa{});
}

TEST(PartidaDelControlador, SectionLinesReachTheirReadersAndKeepTheirBounds)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	std::string T = SinComprobacion(PC->TextoDePartida().Utf8());
	T += "salto.libro=5,2,9,40\nsalto.libro=5,2,3\nVUELO.ESTADO=1,2,3,4\nSalto.Libro=1,1,1,1\n" // later lines win; exact keys only
	     "ciudadano=1,2,3,4\nalegacion=1,2,3,9,4\nciudadano=1,2,3\nmunicipio=7,8,9\nmunicipio=7,8\n"
	     "explorado=3,12,10\nexplorado=3,0,100000\nexplorado=3,1,2\nHerramienta=4,9,5000,-1\nparada=1.5,2\nparada=10,-20\n";
	ASSERT_TRUE(PC->LeerPartida(T));
	EXPECT_EQ(PC->Saltos, (mulvo::escena::LibroDeSaltos{5, 2, 7, 40}));
	EXPECT_EQ(PC->Vuelo, mulvo::escena::EstadoDeVuelo{});
	ASSERT_EQ(PC->ActosCiudadanos.size(), 1u);
	const std::vector<AMulvoPlayerController::ActoCiudadano>& Actos = PC->ActosCiudadanos.at({1, 2});
	ASSERT_EQ(Actos.size(), 2u);
	EXPECT_EQ(Actos[0].Valor1, 3);
	EXPECT_EQ(Actos[0].Tipo, 0);
	EXPECT_EQ(Actos[0].Valor2, 4);
	EXPECT_EQ(Actos[1].Tipo, 9);
	EXPECT_EQ(Actos[1].Valor3, 0);
	ASSERT_EQ(PC->MunicipiosVisitados.Num(), 1);
	EXPECT_EQ(PC->MunicipiosVisitados[0].Dia, 9);
	EXPECT_EQ(PC->Vida.Explorado.size(), 2u);
	EXPECT_EQ(PC->Vida.Herramientas[4], (HerramientaPropia{3, 1000, -1}));
	const std::vector<PuntoDeRuta> Ruta = {{10, -20}};
	EXPECT_EQ(PC->PuntosDeRuta, Ruta);
	EXPECT_TRUE(PC->RutaSucia);
}

TEST(PartidaDelControlador, AnOwnLineOfAnotherFieldCountIsIgnoredWhole)
{
	using PC_t = AMulvoPlayerController;
	struct FCaso
	{
		std::vector<const char*> Malas; // each ignored whole
		const char* Buena;              // taken
		bool (*Tomada)(const PC_t&);    // the good line's value is there
	};
	const FCaso Casos[] = {
	      {{"piso=3,2,3,4,5,1,1,1", "piso=3,2,3,4,5,1,1,1,9,9,9"}, "piso=3,2,3,4,5,1,1,1,9,44",
	       [](const PC_t& P) { return P.Vida.Piso.PisoReservado == 3 && P.Vida.Piso.CuotaHipotecaria == 44; }},
	      {{"vehiculo=3,99,1991", "vehiculo=3,99,1991,10,20,30"}, "vehiculo=3,99,1991,10,20", [](const PC_t& P) { return P.Vida.Vehiculo == 3; }},
	      {{"prestamo=4444,2222,2,3"}, "prestamo=4444,2222,2,3,1", [](const PC_t& P) { return P.Vida.DeudaDelVehiculo == 4444; }},
	      {{"compra=40,600"}, "compra=40,600,1", [](const PC_t& P) { return P.Vida.DiaDelPedido == 40; }},
	      {{"cuentas_familia=12345,0,0,0,0"}, "cuentas_familia=12345,0,0,0,0,3", [](const PC_t& P) { return P.Vida.CuentasDeLaFamilia[0] == 12345; }},
	      {{"bateria=1,2,3,4,5,6", "bateria=1,2,3,4,5,6,7,8"}, "bateria=1,2,3,4,5,6,777", [](const PC_t& P) { return P.Vida.BateriaDeTraccion[6] == 777; }},
	      {{"energia=5555,1,2,3"}, "energia=5555,1,2,3,4", [](const PC_t& P) { return P.Vida.CargaDeBateria == 5555; }},
	      {{"casa=6666,1,2,3,4"}, "casa=6666,1,2,3,4,5", [](const PC_t& P) { return P.Vida.Casa[0] == 6666; }},
	      {{"aparatos=321,1"}, "aparatos=321,1,0", [](const PC_t& P) { return P.Vida.LenaEnLaEstufa == 321; }},
	      {{"pozo=888"}, "pozo=888,2", [](const PC_t& P) { return P.Vida.PozoUnidades == 888; }},
	      {{"trabajo=2,1,2,3"}, "trabajo=2,1,2,3,4", [](const PC_t& P) { return P.Vida.TrabajoDelJugador[4] == 4; }},
	      {{"cuerpo=55", "cuerpo=55,1,2"}, "cuerpo=55,1", [](const PC_t& P) { return P.Necesidades.Hambre == 55.0; }},
	      {{"jornada=12"}, "jornada=12,30", [](const PC_t& P) { return P.DiaDeObjetivos == 12 && P.UltimaComida == 30; }},
	      // List lines: one element more only for the right count.
	      {{"bulto=1,4321,3,4,5"}, "bulto=1,4321,3,4,5,6",
	       [](const PC_t& P) { return std::any_of(P.Vida.Bultos.begin(), P.Vida.Bultos.end(), [](const auto& B) { return B.Cantidad == 4321; }); }},
	      {{"repostaje=3,600,1"}, "repostaje=3,6543,1,40000",
	       [](const PC_t& P) {
		       const auto& L = P.Vida.ListaDeRepostajes;
		       return std::any_of(L.begin(), L.end(), [](const Repostaje& R) { return R.Minuto == 6543; });
	       }},
	      {{"pieza_pedida=2"}, "pieza_pedida=2,,14", // empty fields do not count
	       [](const PC_t& P) {
		       const auto& L = P.Vida.PiezasPedidas;
		       return std::any_of(L.begin(), L.end(), [](const PiezaPedida& Pz) { return Pz.Pieza == 2 && Pz.Dia == 14; });
	       }},
	      {{"hito=1,2,3"}, "hito=1,2,3,777",
	       [](const PC_t& P) {
		       const auto& L = P.Vida.DatosDelCurso.Decisiones;
		       return std::any_of(L.begin(), L.end(), [](const auto& H) { return H.Id == 777; });
	       }},
	      {{"curso=4242"}, "curso=4242,0", [](const PC_t& P) { return P.Vida.DatosDelCurso.semilla == 4242; }},
	      {{"familia=2,3"}, "familia=2", [](const PC_t& P) { return P.Vida.Familia == 2; }},
	};
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const std::string Base = SinComprobacion(PC->TextoDePartida().Utf8());
	// All the wrong lines after the good ones of the text, then all the right ones: later lines win.
	std::string Malas = Base, Buenas = Base;
	for (const FCaso& C : Casos)
	{
		for (const char* L : C.Malas) Malas += std::string(L) + "\n";
		Buenas += std::string(C.Buena) + "\n";
	}
	ASSERT_TRUE(PC->LeerPartida(Malas));
	for (const FCaso& C : Casos) EXPECT_FALSE(C.Tomada(*PC)) << C.Malas[0];
	ASSERT_TRUE(PC->LeerPartida(Buenas));
	for (const FCaso& C : Casos) EXPECT_TRUE(C.Tomada(*PC)) << C.Buena;
	// An older flat line without the instalment is read: its mortgage pays the 70 % one (kept as 0);
	// a flat beyond the promotion's four and six missed payments come back within the contract.
	ASSERT_TRUE(PC->LeerPartida(Base + "piso=8,2,3,4,5,6,1,1,9\n"));
	EXPECT_EQ(PC->Vida.Piso.PisoReservado, 3);
	EXPECT_EQ(PC->Vida.Piso.Impagos, 2);
	EXPECT_EQ(PC->Vida.Piso.CuotaHipotecaria, 0);

	// Bounds on the way back, and the belt and the containers take what fields they find.
	std::string T = Base + "trabajo=9,1,2,3,4\nmano_cosa=9\nvehiculo=99,1,2,3,4\ncuerpo=150,-3\nrepostaje=1,2,258,4\n"
	                       "cinturon=5,5,5,5\ncinturon=9,1\nmaletero=-3,5\nmodo=256\n";
	ASSERT_TRUE(PC->LeerPartida(T));
	// The job and the car are held to their tables' last rows, which the start does not reach yet: a business
	// not open yet, a model not sold yet; so no job and no car.
	EXPECT_EQ(PC->Vida.TrabajoDelJugador[0], -1);
	EXPECT_EQ(PC->Vida.ManoCosa, 5);
	EXPECT_EQ(PC->Vida.Vehiculo, -1);
	EXPECT_EQ(PC->Necesidades.Hambre, 100.0);
	EXPECT_EQ(PC->Necesidades.Energia, 0.0);
	EXPECT_EQ(PC->Vida.ListaDeRepostajes.back().Energia, 2);
	const uint8 Cinturon[4] = {5, 1, 5, 5}; // slot 1 refused, slots 3 and 4 without a field: as the line before left them
	EXPECT_TRUE(std::equal(std::begin(Cinturon), std::end(Cinturon), PC->Vida.Cinturon));
	EXPECT_EQ(PC->Vida.Contenedores[0][0], 0);
	EXPECT_EQ(PC->Vida.Contenedores[0][1], 5);
	EXPECT_EQ(PC->Vida.Modo, 0); // the low byte of 256
	// A mode of 5 or more refuses the file even when a later line would put it right.
	EXPECT_FALSE(PC->LeerPartida(Base + "modo=7\n"));
	EXPECT_TRUE(PC->LeerPartida(Base + "modo=7\nmodo=1\n"));

	// A course line of another count counts as none: the course is made from the file's own seed and day.
	std::string SinCurso = Base;
	const size_t Curso = SinCurso.find("\ncurso=");
	ASSERT_NE(Curso, std::string::npos);
	SinCurso.erase(Curso + 1, SinCurso.find('\n', Curso + 1) - Curso);
	ASSERT_TRUE(PC->LeerPartida(SinCurso + "dia=6\ncurso=5,1,2\n"));
	EXPECT_EQ(PC->Vida.DatosDelCurso.semilla, PC->Vida.Semilla);
	EXPECT_EQ(PC->Vida.DatosDelCurso.segundo, 6u);
	// With no course line at all a file without its check, or an older save closed by its own line, is read the same way.
	for (const std::string& Texto : {SinCurso + "dia=4\n", ConCierreAntiguo(SinCurso + "dia=3\n")})
	{
		ASSERT_TRUE(PC->LeerPartida(Texto));
		EXPECT_EQ(PC->Vida.DatosDelCurso.semilla, PC->Vida.Semilla);
		EXPECT_EQ(PC->Vida.DatosDelCurso.segundo, Texto.find("dia=4") != std::string::npos ? 4u : 3u);
	}
}

TEST(PartidaDelControlador, ARefusedTextChangesNothingAndIsSetAside)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const std::string Antes = SinFirmaNiHora(PC->TextoDePartida().Utf8());
	const std::string T = PC->TextoDePartida().Utf8();
	// Cut, and a whole text with an unknown mode: both refused before anything is applied.
	EXPECT_FALSE(PC->LeerPartida(T.substr(0, T.size() / 2)));
	std::string Sin = SinComprobacion(T);
	const size_t Modo = Sin.find("\nmodo=");
	ASSERT_NE(Modo, std::string::npos);
	Sin.replace(Modo + 6, Sin.find('\n', Modo + 1) - Modo - 6, "5");
	Sin.replace(Sin.find("\ndinero="), 1, "\ndinero=1\n");
	EXPECT_FALSE(PC->LeerPartida(Sin));
	EXPECT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Antes);
	// The same file on disk is moved aside at the next load, and a new game begins.
	const std::string Ruta = mulvo::escena::ruta_de_partida_local().Utf8();
	std::ofstream(Ruta, std::ios::binary) << Sin;
	EXPECT_FALSE(PC->CargarPartidaLocal());
	EXPECT_TRUE(std::filesystem::exists(Ruta + ".rechazada"));
}

TEST(PartidaDelControlador, AFailedAutosaveIsToldAndLeavesNoRunningSave)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	// SaveGames a plain file: nothing can be written under it.
	const std::string Carpeta = FPaths::ProjectSavedDir().Utf8() + "SaveGames";
	std::filesystem::remove_all(Carpeta);
	std::ofstream(Carpeta) << "x";
	PC->HayPartidaLocal = false;
	PC->GuardarPartidaLocal();
	EXPECT_FALSE(PC->HayPartidaLocal);
	EXPECT_EQ(PC->AvisoActual, "Partida sin guardar: no se pudo escribir el fichero de la partida");
	// Arriving at a town saves in the background: the failure is told on the next frame after the write.
	PC->LlegarAMunicipio(20, 21, 3, TArray<FString>{FString("Villar")});
	mulvo::escena::esperar_partida_de_fondo();
	PC->PlayerTick(1.f / 60.f);
	EXPECT_FALSE(PC->HayPartidaLocal);
	EXPECT_EQ(PC->AvisoActual, "Partida sin guardar: no se pudo escribir el fichero de la partida");
	// Written, it counts as the running save (what that frame saved in the background failed too, and is told first).
	mulvo::escena::esperar_partida_de_fondo();
	mulvo::escena::resultado_de_partida_de_fondo();
	std::filesystem::remove(Carpeta);
	PC->LlegarAMunicipio(22, 21, 3, TArray<FString>{FString("Otero")});
	mulvo::escena::esperar_partida_de_fondo();
	PC->PlayerTick(1.f / 60.f);
	EXPECT_TRUE(PC->HayPartidaLocal);
	EXPECT_TRUE(std::filesystem::exists(mulvo::escena::ruta_de_partida_local().Utf8()));
}

TEST(PartidaDelControlador, ANewWorldTakesANameNoSavedGameUses)
{
	const std::string Carpeta = mulvo::escena::carpeta_de_partidas().Utf8();
	std::filesystem::create_directories(Carpeta);
	std::ofstream(Carpeta + "/mi-mundo.save", std::ios::binary) << "mulvo.save.v2\nnombre=Mi mundo\n";
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	ASSERT_EQ(PC->Partidas.size(), 1u);
	EXPECT_EQ(PC->Partidas[0].NombreMostrado, "Mi mundo");
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo (2)");
}

TEST(PartidaDelControlador, LinesAFileLeavesOutKeepTheControllersValues)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	const std::string T = SinComprobacion(PC->TextoDePartida().Utf8());
	std::string Sin;
	for (size_t I = 0; I < T.size();)
	{
		const size_t F = T.find('\n', I);
		const std::string L = T.substr(I, F - I + 1);
		I = F + 1;
		bool Quitar = false;
		for (const char* K : {"nombre=", "hora=", "cuerpo=", "jornada=", "campamento=", "retirados="}) Quitar |= L.rfind(K, 0) == 0;
		if (!Quitar) Sin += L;
	}
	PC->Necesidades.Hambre = 41.0, PC->Necesidades.Energia = 77.0;
	PC->DiaDeObjetivos = 5, PC->CuentaDelDia[3] = 9;
	PC->bCampamento = true;
	PC->RetiradosCargados.Add(12, 3);
	M.Modo->PonerHora(17.5);
	ASSERT_TRUE(PC->LeerPartida(Sin));
	EXPECT_EQ(PC->Necesidades.Hambre, 41.0);
	EXPECT_EQ(PC->Necesidades.Energia, 77.0);
	EXPECT_EQ(PC->DiaDeObjetivos, 5);
	EXPECT_EQ(PC->CuentaDelDia[3], 9);
	EXPECT_TRUE(PC->bCampamento);
	EXPECT_EQ(PC->RetiradosCargados.Num(), 1);
	EXPECT_NEAR(M.Modo->HoraDelDia, 17.5, 1e-9); // no hour in the file: the clock runs on
	EXPECT_EQ(PC->NombreDelMundo, "Mi mundo");    // no name in the file
}

// A written save loads as written, without its check lines (as a file written by hand), without
// them and without its course line, and as an older save closed by a matching "fin=" line; a
// wrong closing line, a checked text cut after half its lines or just before its course line are
// refused and change nothing.
TEST(PartidaDelControlador, AWholeSaveLoadsWithOrWithoutItsCheckAndACutOneDoesNot)
{
	MundoDePrueba M;
	AMulvoPlayerController* PC = ControladorDe(M);
	ASSERT_NE(PC, nullptr);
	PC->NuevaPartida(1, 3);
	PC->Vida.Dinero = 123456;
	M.Modo->Dia = 9;
	Bien Llave;
	Llave.Id = 4242, Llave.Tipo = 3, Llave.Cerradura = 7, Llave.Corte = 99;
	PC->Vida.Registro.Bienes.push_back(Llave);
	const std::string T = PC->TextoDePartida().Utf8();
	ASSERT_EQ(T.find("\nfin="), std::string::npos);
	const std::string AMano = SinComprobacion(T);
	std::string SinCurso = AMano;
	const size_t Curso = SinCurso.find("\ncurso=") + 1;
	SinCurso.erase(Curso, SinCurso.find('\n', Curso) + 1 - Curso);
	const std::vector<Bien> Bienes = PC->Vida.Registro.Bienes;
	size_t Mitad = 0;
	for (int N = int(std::count(T.begin(), T.end(), '\n')) / 2; N > 0; --N) Mitad = T.find('\n', Mitad) + 1;
	std::string Equivocado = ConCierreAntiguo(AMano);
	Equivocado[Equivocado.size() - 2] = Equivocado[Equivocado.size() - 2] == '0' ? '1' : '0';
	const struct { const char* Que; std::string Texto; bool bCarga; } Casos[] = {
		{"whole", T, true},
		{"by hand", AMano, true},
		{"by hand, without its course line", SinCurso, true},
		{"older, closed", ConCierreAntiguo(AMano), true},
		{"older, wrong closing line", Equivocado, false},
		{"half its lines", T.substr(0, Mitad), false},
		{"cut before the course line", T.substr(0, T.find("\ncurso=") + 1), false},
	};
	for (const auto& C : Casos)
	{
		PC->Vida.Dinero = 7;
		PC->DiaGuardado = 0;
		PC->Vida.Registro.Bienes.clear();
		EXPECT_EQ(PC->LeerPartida(C.Texto), C.bCarga) << C.Que;
		EXPECT_EQ(PC->Vida.Dinero, C.bCarga ? 123456 : 7) << C.Que;
		EXPECT_EQ(PC->DiaGuardado, C.bCarga ? 9 : 0) << C.Que;
		if (C.bCarga) EXPECT_EQ(PC->Vida.Registro.Bienes, Bienes) << C.Que;
		else EXPECT_TRUE(PC->Vida.Registro.Bienes.empty()) << C.Que;
	}
}
