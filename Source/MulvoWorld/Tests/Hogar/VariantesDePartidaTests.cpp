// Damaged and hostile copies of a typical running save fed to a live controller.
// A damaged copy (cut, flipped, lines lost or repeated, garbage, huge lines, NUL, broken
// UTF-8, mixed line ends, byte-order marks) is either refused, leaving the controller, the
// game mode and the disk as they were and set aside whole as the running game's file, or
// taken with every value the same as the undamaged save's and nothing written. The same
// damage to a save of an older version, closed by its "fin=" line, is refused unless that
// line went with it. Beside the random damage, every field of every line of a save without
// its check (as one written by hand) takes odd values (limits, overflows, "nan", empty),
// which are taken within bounds.
// MULVO_VARIANTES_DE_PARTIDA sets the number of random variants and makes the sweep take
// every odd value in every field (make fuzz: 10,000, under the sanitizers); each variant is
// drawn from its own index, so a failure names one to replay (MULVO_PRIMERA_VARIANTE=i
// MULVO_VARIANTES_DE_PARTIDA=1 replays variant i). MULVO_TROZO_DE_CAMPOS=k/K gives the sweep
// the lines whose index is k modulo K alone, with the values a whole sweep gives them.
#include "Escena/mundo_de_prueba.h"
#include "Hogar/controlador_de_prueba.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/partida_de_prueba.h"
#include "Hogar/nombres_de_partida.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Vehiculos/concesionario.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Platform/Tasks.h"
#include "RegionDelMundo.h"
#include "Vida/dias_del_curso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <random>

using namespace mulvo::escena;

namespace
{
	// A game some days in: values off their defaults and every list with a few entries.
	void Poblar(AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& GM)
	{
		VidaDelJugador& V = PC.Vida;
		V.Semilla = 0x5EED1996ull, V.Modo = 1, V.Familia = 2;
		V.Hechos = 0x8000002Fu, V.Movil = true, V.Dinero = 154000, V.LlavesVecinas = 3;
		for (int I = 0; I < 5; ++I) V.Existencias[I] = 10 + I;
		V.ManoCosa = 2, V.ManoCantidad = 4, V.EncargosDia = 2, V.EncargosProgreso = 5;
		V.Piso = {2, 1, 30, 4000, 31, 2, true, true, 55, 61234};
		V.Vehiculo = 3, V.SemillaDelVehiculo = 99, V.AnoDelVehiculo = 1991, V.MetrosDelVehiculo = 120000, V.CombustibleDelVehiculo = 30000;
		V.DeudaDelVehiculo = 500000, V.CuotaDelVehiculo = 20000, V.CuotasPendientes = 25;
		V.PiezasPedidas = {{1, 10}, {3, 12}};
		// The course's seed and the tools' wear come from the clock and the frames the test world ran:
		// fixed here, so each variant index is the same text in every run.
		V.DatosDelCurso.semilla = 0xC0125Eull;
		for (int I = 0; I < 10; ++I)
			if (V.Herramientas[I].Estado != 0) V.Herramientas[I].Condicion = 500 + 10 * I;
		for (int I = 0; I < 12; ++I) V.DatosDelCurso.Decisiones.push_back({I / 3, uint32_t(480 + I * 7), uint8_t(I % 9), 9000ull + I});
		for (int I = 0; I < 8; ++I) V.ListaDeRepostajes.push_back({I, 600 + I, I % 3, 40000 + I});
		V.Bultos = {{1, 2, 3, 4, 5, 6}, {3, 40, -90000, 120000, 2500, 9000}};
		V.Cinturon[0] = 5, V.Contenedores[0][1] = 7, V.Contenedores[2][5] = 9;
		V.LenaEnLaEstufa = 1500, V.EstufaEncendida = true;
		PC.EspaciosApoyados.Add({1234567890123ull, 7});
		V.Herramientas[1] = {2, 900, -1}, V.ComprasDeFerreteria = {{6, 0, 1030}};
		V.Talados = {{5, 6, 7, 8, 0, 9}}, V.Hoyos = {{100, 200, 40, 10, 0}};
		mulvo::escena::Empresa& E = V.Empresa;
		E.Existe = true, E.Nombre = "Hermanos Lozano", E.FormaJuridica = 1, E.Banco = 2, E.Caja = 900000, E.SiguienteId = 6;
		E.UltimoDiaProcesado = 2, E.AnioDelEjercicio = 1996;
		E.Negocios = {{1, 6, 0x1234567890ull, 0, 2, 0, 45, 46, false, false, 60000, 0, 4000000, 70, 0.45, 1, 2, 3, 4, 5, 6, 0}};
		E.Empleados = {{77, 1, 1, 118000, 1, 366, 40, 60, 70, 0, false}};
		E.Prestamos = {{2, 2, 3000000, 2900000, 60000, 60, 1, 0, 850, 0}};
		E.Ofertas = {{3, 0, 1, 112000, 1, 2, true, false, 99, 4}};
		E.Socios = {{55, 200, 2, false, 500000}};
		E.TieneSede = true, E.Sede = {0, 0, 90, false, false, 40000, 0, 2, 1};
		E.Ejercicios = {{1996, 10, -2, 0, 0, 1, 1, 800000}};
		for (int32 Y = 0; Y < 30; ++Y) V.Explorado.insert(mulvo::escena::clave_de_celda_explorada(Y % 3, Y));
		PC.PuntosDeRuta = {{1000, -2000}, {3e6, 4e6}};
		PC.Saltos = {9, 2, 5, 14};
		PC.MunicipiosVisitados.Add({10, 11, 2, 1});
		PC.ActosCiudadanos[{10, 11}] = {{1, 4, 2, 3}};
		V.PozoUnidades = 1ll << 40, V.PozoDia = 2;
		V.TrabajoDelJugador[0] = 2, V.TrabajoDelJugador[1] = 1;
		V.CuentasDeLaFamilia[0] = -3000, V.DiaDeLasCuentas = 3;
		PC.Maquinista.TeoricoAprobado = true, PC.Maquinista.Titulos = 3;
		PC.Maquinista.Libro = {{2, "Ronda a Bobadilla", "Regional", 69.4, 75, 8, false}, {3, "Bobadilla a Ronda", "tren", 69.4, 81, 6, true}};
		PC.Necesidades = {33.5, 61.0};
		PC.DiaDeObjetivos = 3, PC.UltimaComida = 8, PC.CuentaDelDia[0] = 2, PC.CuentaDelDia[10] = 250;
		PC.NombreDelMundo = "Casa de campo", PC.RanuraActual = "casa-de-campo", PC.GuardadaAlguna = true;
		PC.SegundosJugados = 72000, PC.SegundosDesdeGuardado = 300, PC.bCampamento = true;
		for (uint32 I = 0; I < 40; ++I) GM.ObjetosQuitados[100000 + I * 37] = int32(I % 4);
		GM.Dia = 3;
	}

	// The written text with a fixed save moment (and its check made again), so the variants are the same at every run.
	std::string ConMomentoFijo(std::string T)
	{
		T = SinComprobacion(T);
		const size_t P = T.find("\nguardada=") + 10;
		T.replace(P, T.find('\n', P) - P, "851212800");
		return con_comprobacion(T);
	}

	// Every path under a folder with its bytes (the folder's own entries only, when not recursive).
	std::map<std::string, std::string> Disco(const std::string& Carpeta, bool bRecursivo)
	{
		namespace fs = std::filesystem;
		std::map<std::string, std::string> R;
		std::error_code E;
		if (!bRecursivo)
		{
			for (auto It = fs::directory_iterator(Carpeta, E); !E && It != fs::directory_iterator(); It.increment(E)) R[It->path().string()] = "";
			return R;
		}
		for (auto It = fs::recursive_directory_iterator(Carpeta, E); !E && It != fs::recursive_directory_iterator(); It.increment(E))
			R[It->path().string()] = It->is_regular_file() ? LeerFichero(It->path().string()) : std::string("<carpeta>");
		return R;
	}

	// The saved folder of these tests stands alone inside a folder of its own, so that a file
	// written beside it shows.
	std::string CarpetaDeFuera()
	{
		const std::string Guardado = FPaths::ProjectSavedDir().Utf8();
		return std::filesystem::path(Guardado).parent_path().parent_path().string();
	}

	struct FEstado
	{
		std::string Texto;
		int32 Dia = 0;
		double Hora = 0;
		FMulvoGlobalCoord Origen;
		std::map<std::string, std::string> Ficheros, Fuera;
	};

	FEstado Estado(AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& GM)
	{
		return {SinFirmaNiHora(PC.TextoDePartida().Utf8()), GM.Dia, GM.HoraDelDia, GM.Origen, Disco(FPaths::ProjectSavedDir().Utf8(), true),
		        Disco(CarpetaDeFuera(), false)};
	}

	// What differs, empty when nothing does.
	std::string Diferencias(const FEstado& A, const FEstado& B)
	{
		std::string R;
		if (A.Texto != B.Texto) R += " texto";
		if (A.Dia != B.Dia) R += " dia";
		if (!(A.Hora == B.Hora)) R += " hora";
		if (A.Origen.XMm != B.Origen.XMm || A.Origen.YMm != B.Origen.YMm || A.Origen.ZMm != B.Origen.ZMm) R += " origen";
		if (A.Ficheros != B.Ficheros) R += " disco";
		if (A.Fuera != B.Fuera) R += " fuera";
		return R;
	}

	bool Entre(double X, double Lo, double Hi) { return X >= Lo && X <= Hi; }

	// The bounds the reader keeps, each named when broken; empty when all hold.
	std::string FueraDeLimites(AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& GM)
	{
		const VidaDelJugador& V = PC.Vida;
		std::string R;
		auto Si = [&R](bool bMal, const char* Que) {
			if (bMal) R += std::string(" ") + Que;
		};
		Si(V.Modo > 4, "modo");
		Si(PC.ModoElegido != V.Modo || PC.SemillaNueva != V.Semilla || PC.FamiliaElegida != V.Familia, "mundo elegido");
		Si(!Entre(V.Vehiculo, -1, 14), "vehiculo");
		Si(V.MetrosDelVehiculo < 0 || V.CombustibleDelVehiculo < 0, "metros/combustible");
		for (int32 E : V.Existencias) Si(E < 0, "existencias");
		Si(V.ManoCosa > 5, "mano_cosa");
		Si(V.ManoCantidad < 0, "mano_cantidad");
		Si(!Entre(V.TrabajoDelJugador[0], -1, 5), "trabajo");
		// The company's table rows stay inside the tables that later steps index with them.
		const mulvo::escena::Empresa& E = V.Empresa;
		Si(E.Banco > 3, "empresa banco");
		for (const auto& P : E.Prestamos) Si(P.Banco > 3, "emp_prestamo banco");
		for (const auto& P : E.Empleados) Si(P.Oficio > 10, "emp_empleado oficio");
		for (const auto& O : E.Ofertas) Si(O.Oficio > 10 || O.Canal > 4, "emp_oferta oficio/canal");
		Si(V.LenaEnLaEstufa < 0, "aparatos");
		Si(V.PozoUnidades < 0, "pozo");
		for (uint8 C : V.Cinturon) Si(C < 1 || C > 5, "cinturon");
		Si(V.DatosDelCurso.segundo > uint64(INT32_MAX), "curso");
		Si(!Entre(PC.Necesidades.Hambre, 0, 100) || !Entre(PC.Necesidades.Energia, 0, 100), "cuerpo");
		for (uint8 C : PC.CuentaDelDia) Si(C > 250, "jornada");
		const FMulvoGlobalCoord& Pos = PC.PosicionGuardada;
		Si(!mulvo::EnLaRegion(Pos) || std::llabs(Pos.ZMm) > 20'000'000, "posicion");
		Si(PC.DiaGuardado < 0 || GM.Dia < 0 || PC.DiaGuardado > DiaMaximoDelCurso, "dia");
		// Days the dealership and the electrician count on from.
		Si(!Entre(V.DiaDelPedido, -1000, DiaMaximoDelCurso), "compra");
		for (const auto& Pz : V.PiezasPedidas) Si(!Entre(Pz.Dia, 0, DiaMaximoDelCurso), "pieza_pedida");
		Si(!Entre(V.DiaDelWallbox, -1, DiaMaximoDelCurso), "wallbox");
		Si(E.Nombre.size() > 4 * 32, "empresa_nombre");
		Si(E.Negocios.size() > 100 || E.Empleados.size() > 1000 || V.Registro.Bienes.size() > 1000, "listas");
		Si(!(GM.HoraDelDia >= 0.0 && GM.HoraDelDia < 24.0), "hora");
		// Whole seconds a double holds exactly, written back as integers.
		Si(!Entre(PC.SegundosJugados, 0, 0x1p53), "jugado_s");
		Si(!Entre(PC.SegundosDesdeGuardado, 0, 0x1p53), "desde_guardado_s");
		const std::string Nombre = PC.NombreDelMundo.Utf8();
		Si(Nombre.empty() || limpiar_nombre(Nombre) != Nombre, "nombre");
		const std::string Ranura = PC.RanuraActual.Utf8();
		Si(!Ranura.empty() && nombre_de_fichero(Ranura) != Ranura, "ranura");
		// What is taken must write back as a save that reads.
		const std::string Otra = PC.TextoDePartida().Utf8();
		Si(!comprobar_partida(Otra).Valida() || Otra.rfind("mulvo.save.v2\n", 0) != 0, "texto reescrito");
		return R;
	}

	// ---- The damage

	using FAzar = std::mt19937_64;

	size_t Hasta(FAzar& A, size_t N) { return N ? size_t(A() % N) : 0; }

	// Offsets where lines start (the text's end included).
	std::vector<size_t> InicioDeLineas(const std::string& T)
	{
		std::vector<size_t> R{0};
		for (size_t I = 0; I < T.size(); ++I)
			if (T[I] == '\n') R.push_back(I + 1);
		if (R.back() != T.size()) R.push_back(T.size());
		return R;
	}

	std::string LineaAlAzar(FAzar& A, const std::string& T, size_t& Inicio)
	{
		const std::vector<size_t> L = InicioDeLineas(T);
		if (L.size() < 2) return Inicio = 0, std::string();
		const size_t I = Hasta(A, L.size() - 1);
		Inicio = L[I];
		return T.substr(L[I], L[I + 1] - L[I]);
	}

	size_t InicioDeLineaAlAzar(FAzar& A, const std::string& T)
	{
		const std::vector<size_t> L = InicioDeLineas(T);
		return L[Hasta(A, L.size())];
	}

	const char* const Hostiles[] = {"-1", "0", "5", "250", "251", "2147483647", "-2147483648", "2147483648", "9223372036854775807",
	                                "-9223372036854775808", "99999999999999999999999", "-0", "1e308", "-1e308", "nan", "inf", "-inf",
	                                "0x10", "", " 7", "1,2", ",,,", ":", "1:", ":1", "4294967296:-1"};
	const char* const UtfRoto[] = {"\xC3", "\xFF", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xFE\xFE"};

	// One kind of damage, chosen by the draw; its name goes into Como.
	void Danar(FAzar& A, std::string& T, std::string& Como)
	{
		switch (Hasta(A, 12))
		{
		case 0:
			T.resize(Hasta(A, T.size() + 1));
			Como += " cortado";
			break;
		case 1:
			for (size_t N = 1 + Hasta(A, 8); N-- && !T.empty();) T[Hasta(A, T.size())] ^= char(1 << Hasta(A, 8));
			Como += " bits";
			break;
		case 2:
		{
			size_t I = 0;
			const std::string L = LineaAlAzar(A, T, I);
			T.erase(I, L.size());
			Como += " sin linea";
			break;
		}
		case 3:
		{
			size_t I = 0;
			const std::string L = LineaAlAzar(A, T, I);
			T.insert(I, L);
			Como += " linea doble";
			break;
		}
		case 4:
		{
			size_t I = 0, J = 0;
			std::string L1 = LineaAlAzar(A, T, I);
			std::string L2 = LineaAlAzar(A, T, J);
			if (I > J) std::swap(I, J), std::swap(L1, L2);
			if (I == J || L1.empty() || L2.empty()) break;
			T.replace(J, L2.size(), L1);
			T.replace(I, L1.size(), L2);
			Como += " lineas cambiadas";
			break;
		}
		case 5:
		{
			std::string B(1 + Hasta(A, 300), ' ');
			for (char& C : B) C = char(A());
			T.insert(InicioDeLineaAlAzar(A, T), B + "\n");
			Como += " basura";
			break;
		}
		case 6:
		{
			// A line of 1 MB: a key of the text followed by one repeated piece.
			size_t I = 0;
			const std::string L = LineaAlAzar(A, T, I);
			const std::string Clave = L.substr(0, L.find('='));
			static const char* const Trozos[] = {"9", "1:2,", "7,", "\xC3\xB1", "a b ", "\x01"};
			const std::string Trozo = Trozos[Hasta(A, 6)];
			std::string Mega = (Clave.find('\n') == std::string::npos ? Clave : std::string("x")) + "=";
			while (Mega.size() < (1u << 20)) Mega += Trozo;
			T.insert(InicioDeLineaAlAzar(A, T), Mega + "\n");
			Como += " linea de 1 MB";
			break;
		}
		case 7:
			for (size_t N = 1 + Hasta(A, 4); N--;) T.insert(Hasta(A, T.size() + 1), 1, '\0');
			Como += " NUL";
			break;
		case 8:
			for (size_t N = 1 + Hasta(A, 4); N--;) T.insert(Hasta(A, T.size() + 1), UtfRoto[Hasta(A, std::size(UtfRoto))]);
			Como += " UTF-8 roto";
			break;
		case 9:
		{
			// Line ends: all CR LF, some CR LF or CR alone, or a stray CR.
			const size_t Modo = Hasta(A, 3);
			std::string R;
			for (char C : T)
			{
				if (C == '\n' && (Modo == 0 || (Modo == 1 && Hasta(A, 4) == 0))) R += (Hasta(A, 2) || Modo == 0) ? "\r\n" : "\r";
				else R += C;
			}
			if (Modo == 2) R.insert(Hasta(A, R.size() + 1), 1, '\r');
			T = std::move(R);
			Como += " CR/LF";
			break;
		}
		case 10:
		{
			const size_t Donde = Hasta(A, 3);
			T.insert(Donde == 0 ? 0 : InicioDeLineaAlAzar(A, T), Donde == 2 ? "\xEF\xBB\xBF\xEF\xBB\xBF" : "\xEF\xBB\xBF");
			Como += " BOM";
			break;
		}
		default:
		{
			// One field of a line, or its whole value, becomes an extreme or odd value.
			size_t I = 0;
			const std::string L = LineaAlAzar(A, T, I);
			const size_t Igual = L.find('=');
			if (Igual == std::string::npos) break;
			const size_t FinDeValor = L.empty() || L.back() != '\n' ? L.size() : L.size() - 1;
			std::vector<size_t> Comas{Igual};
			for (size_t K = Igual + 1; K < FinDeValor; ++K)
				if (L[K] == ',') Comas.push_back(K);
			Comas.push_back(FinDeValor);
			const bool bTodo = Hasta(A, 4) == 0;
			const size_t F = Hasta(A, Comas.size() - 1);
			const size_t De = bTodo ? Igual + 1 : Comas[F] + 1, A2 = bTodo ? FinDeValor : Comas[F + 1];
			T.replace(I + De, A2 - De, Hostiles[Hasta(A, std::size(Hostiles))]);
			Como += " valor hostil";
			break;
		}
		}
	}

	std::string Danado(FAzar& A, std::string T, std::string& Como)
	{
		for (size_t N = 1 + Hasta(A, 3); N--;) Danar(A, T, Como);
		return T;
	}

	// An older save's text, read back unchanged: a leading byte-order mark, line feeds turned into CR LF
	// by an editor and a lost last line feed do not matter.
	bool EsLaMisma(std::string T, const std::string& Original)
	{
		if (T.rfind("\xEF\xBB\xBF", 0) == 0) T.erase(0, 3);
		for (size_t P = T.find("\r\n"); P != std::string::npos; P = T.find("\r\n", P)) T.erase(P, 1);
		return T == Original || T + "\n" == Original;
	}

	const char* VariantesDelEntorno() { return std::getenv("MULVO_VARIANTES_DE_PARTIDA"); }

	int32 VariantesPedidas(int32 PorDefecto)
	{
		const char* E = VariantesDelEntorno();
		return E && std::atoi(E) > 0 ? std::atoi(E) : PorDefecto;
	}

	// The saved folder moved one level down, into the test's own folder (see CarpetaDeFuera).
	struct FCarpetaDentro
	{
		FCarpetaDentro()
		{
			FPaths::SetProjectSavedDir(FPaths::ProjectSavedDir() + "Guardado/");
			std::filesystem::create_directories(FPaths::ProjectSavedDir().Utf8());
		}
	};

	// The world with a typical game read in, and its text.
	struct FPartidaTipica
	{
		FCarpetaDentro Carpeta;
		MundoDePrueba M;
		AMulvoPlayerController* PC = ControladorDe(M);
		std::string Original;
		FPartidaTipica()
		{
			if (!PC) return;
			Poblar(*PC, *M.Modo);
			// Read once so the world is the one of the fixed seed, then written again.
			PC->LeerPartida(PC->TextoDePartida().Utf8());
			PC->GuardarPartidaLocal();
			Original = ConMomentoFijo(PC->TextoDePartida().Utf8());
		}
	};

	// A text read: taken within bounds with nothing written, or refused with nothing changed. Empty
	// when so; bTomada says which.
	std::string LeerVariante(AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& GM, const std::string& Texto, bool& bTomada)
	{
		const FEstado Antes = Estado(PC, GM);
		bTomada = PC.LeerPartida(Texto);
		// What a load leaves to the frames after it (signs' atlases made on workers, handed to the game
		// thread) is done as those frames would, or it piles up over thousands of loads without one.
		for (int32 K = 0; K < 20; ++K)
		{
			FPoolDeTareas::Get().EsperarTodas();
			FPoolDeTareas::Get().EjecutarColaDelHiloDeJuego();
		}
		const std::string Cambios = Diferencias(Antes, Estado(PC, GM));
		if (!bTomada) return Cambios.empty() ? "" : " refused but changed:" + Cambios;
		std::string R = FueraDeLimites(PC, GM);
		for (const char* Escrito : {" disco", " fuera"})
			if (Cambios.find(Escrito) != std::string::npos) R += std::string(" taken and wrote:") + Escrito;
		return R;
	}

	std::string LeerVariante(AMulvoPlayerController& PC, AMulvoPrimeraEscenaGameMode& GM, const std::string& Texto)
	{
		bool bTomada = false;
		return LeerVariante(PC, GM, Texto, bTomada);
	}
}

TEST(VariantesDePartida, DamagedCopiesAreRefusedAndSetAsideOrTakenWithTheSameValues)
{
	FPartidaTipica P;
	AMulvoPlayerController* PC = P.PC;
	ASSERT_NE(PC, nullptr);
	AMulvoPrimeraEscenaGameMode& GM = *P.M.Modo;
	const std::string& Original = P.Original;
	const std::string Antigua = ConCierreAntiguo(SinComprobacion(Original));
	ASSERT_TRUE(PC->LeerPartida(Antigua));
	ASSERT_TRUE(PC->LeerPartida(Original));
	ASSERT_EQ(FueraDeLimites(*PC, GM), "");
	ASSERT_EQ(Disco(CarpetaDeFuera(), false).size(), 1u);
	// What the undamaged save gives, every value of it.
	const std::string Esperado = SinFirmaNiHora(PC->TextoDePartida().Utf8());
	const std::string Local = ruta_de_partida_local().Utf8();
	const std::string EnDisco = LeerFichero(Local);
	ASSERT_FALSE(EnDisco.empty());

	const int32 N = VariantesPedidas(200);
	// MULVO_PRIMERA_VARIANTE starts the draw further on, so a long run can be split over several processes.
	const char* Desde = std::getenv("MULVO_PRIMERA_VARIANTE");
	const int32 Primera = Desde ? std::max(0, std::atoi(Desde)) : 0;
	int32 Rechazadas = 0, Tomadas = 0, AntiguasRechazadas = 0, AntiguasTomadas = 0;
	for (int32 I = Primera; I < Primera + N; ++I)
	{
		FAzar A(0x9E3779B97F4A7C15ull ^ uint64(I));
		std::string Como;
		const std::string Variante = Danado(A, Original, Como);
		bool bTomada = false;
		ASSERT_EQ(LeerVariante(*PC, GM, Variante, bTomada), "") << "variant " << I << ":" << Como;
		(bTomada ? Tomadas : Rechazadas) += 1;
		if (bTomada)
		{
			ASSERT_EQ(SinFirmaNiHora(PC->TextoDePartida().Utf8()), Esperado) << "variant " << I << " taken with a changed value:" << Como;
		}
		else
		{
			// As the running game's file: refused at the start and set aside byte for byte.
			std::ofstream(Local, std::ios::binary) << Variante;
			ASSERT_FALSE(PC->CargarPartidaLocal()) << "variant " << I << ":" << Como;
			ASSERT_EQ(LeerFichero(Local + ".rechazada"), Variante) << "variant " << I << ":" << Como;
			std::filesystem::remove(Local + ".rechazada");
			std::ofstream(Local, std::ios::binary) << EnDisco;
		}

		// The same kinds of damage to an older save: its closing line refuses them unless the text is
		// still its own, or the line itself went (the text then reads as one written by hand).
		std::string ComoAntigua;
		const std::string Otra = Danado(A, Antigua, ComoAntigua);
		ASSERT_EQ(LeerVariante(*PC, GM, Otra, bTomada), "") << "older variant " << I << ":" << ComoAntigua;
		if (bTomada && TieneLineaFin(Otra))
		{
			ASSERT_TRUE(EsLaMisma(Otra, Antigua)) << "older variant " << I << " taken damaged with its closing line:" << ComoAntigua;
		}
		(bTomada ? AntiguasTomadas : AntiguasRechazadas) += 1;
	}
	RecordProperty("tomadas", Tomadas), RecordProperty("rechazadas", Rechazadas);
	RecordProperty("antiguas_tomadas", AntiguasTomadas), RecordProperty("antiguas_rechazadas", AntiguasRechazadas);
	std::printf("variantes %d: %d rechazadas, %d tomadas con los mismos valores; antiguas %d rechazadas, %d tomadas\n", N, Rechazadas, Tomadas,
	            AntiguasRechazadas, AntiguasTomadas);
	EXPECT_GT(Rechazadas, N * 8 / 10);
	EXPECT_GT(AntiguasRechazadas, N * 8 / 10);
	EXPECT_GT(AntiguasTomadas, 0);
}

TEST(VariantesDePartida, EveryFieldTakesOddValuesWithinBounds)
{
	FPartidaTipica P;
	AMulvoPlayerController* PC = P.PC;
	ASSERT_NE(PC, nullptr);
	AMulvoPrimeraEscenaGameMode& GM = *P.M.Modo;
	const std::string Cuerpo = SinComprobacion(P.Original);
	const std::vector<size_t> Inicios = InicioDeLineas(Cuerpo);
	// By default three values per field, turning through the list; all of them when asked for the full run.
	const size_t PorCampo = VariantesDelEntorno() ? std::size(Hostiles) : 3;
	size_t Trozo = 0, Trozos = 1;
	if (const char* E = std::getenv("MULVO_TROZO_DE_CAMPOS"))
	{
		ASSERT_EQ(std::sscanf(E, "%zu/%zu", &Trozo, &Trozos), 2) << "MULVO_TROZO_DE_CAMPOS=k/K";
		ASSERT_TRUE(Trozos > 0 && Trozo < Trozos) << E;
	}
	size_t Vuelta = 0;
	for (size_t L = 1; L + 1 < Inicios.size(); ++L)
	{
		const std::string Linea = Cuerpo.substr(Inicios[L], Inicios[L + 1] - Inicios[L] - 1);
		const size_t Igual = Linea.find('=');
		if (Igual == std::string::npos) continue;
		// Field edges: the value whole (-1), then each field.
		std::vector<size_t> Comas{Igual};
		for (size_t K = Igual + 1; K < Linea.size(); ++K)
			if (Linea[K] == ',') Comas.push_back(K);
		Comas.push_back(Linea.size());
		for (int64 F = -1; F + 1 < int64(Comas.size()); ++F)
			for (size_t V = 0; V < PorCampo; ++V)
			{
				const char* Valor = Hostiles[Vuelta++ % std::size(Hostiles)];
				if (L % Trozos != Trozo) continue;
				const size_t De = F < 0 ? Igual + 1 : Comas[size_t(F)] + 1, Hasta = F < 0 ? Linea.size() : Comas[size_t(F) + 1];
				std::string Otra = Linea;
				Otra.replace(De, Hasta - De, Valor);
				std::string T = Cuerpo;
				T.replace(Inicios[L], Linea.size(), Otra);
				ASSERT_EQ(LeerVariante(*PC, GM, T), "") << Otra;
			}
	}
}

// Values the variants found unsafe: a slot that is a path, a position beyond the region (the
// cell builder indexed out of its tables there), "nan" (now a refusal of the whole file), a
// clock too large to be written back as a 64-bit integer, and a file with no line of a game.
TEST(VariantesDePartida, UnsafeValuesAreMadeSafe)
{
	FPartidaTipica P;
	AMulvoPlayerController* PC = P.PC;
	ASSERT_NE(PC, nullptr);
	std::string T = SinComprobacion(P.Original);
	auto Poner = [&T](const std::string& Clave, const char* Valor) {
		const size_t De = T.find("\n" + Clave + "=") + Clave.size() + 2;
		T.replace(De, T.find('\n', De) - De, Valor);
	};
	Poner("ranura", "../../.bashrc");
	Poner("x_mm", "9223372036854775807");
	Poner("y_mm", "-99999999999999999999");
	Poner("cuerpo", "nan,150");
	Poner("jugado_s", "99999999999999999999");
	EXPECT_FALSE(PC->LeerPartida(T));
	Poner("cuerpo", "20,150");
	ASSERT_TRUE(PC->LeerPartida(T));
	EXPECT_EQ(PC->RanuraActual, "bashrc");
	EXPECT_EQ(PC->PosicionGuardada.XMm, mulvo::LimiteDeLaRegionMm);
	EXPECT_EQ(PC->PosicionGuardada.YMm, -mulvo::LimiteDeLaRegionMm);
	EXPECT_DOUBLE_EQ(PC->Necesidades.Hambre, 20.0);
	EXPECT_DOUBLE_EQ(PC->Necesidades.Energia, 100.0);
	EXPECT_NE(PC->TextoDePartida().Utf8().find("\njugado_s=9007199254740992\n"), std::string::npos);
	EXPECT_EQ(FueraDeLimites(*PC, *P.M.Modo), "");

	// A save cut down to its tag (or into its first check's key) with other bytes after it holds no line of a
	// game: refused with the game as it was, not taken as a game of defaults.
	const std::string Antes = PC->TextoDePartida().Utf8();
	for (const char* Resto : {"\x93\x11=\xC0\x01\n\x7F\n", "x=1\ncompr", "\n\xFE=\xFF\r\n", "nomber=Otra\nhito_=1\n"})
	{
		EXPECT_FALSE(PC->LeerPartida(std::string("mulvo.save.v2\n") + Resto)) << Resto;
		EXPECT_EQ(PC->TextoDePartida().Utf8(), Antes);
	}
	EXPECT_TRUE(PC->LeerPartida("mulvo.save.v2\nbasura\x01=2\ndinero=777\n")) << "one line of a game is enough for a file written by hand";
	EXPECT_EQ(PC->Vida.Dinero, 777);
}

// The settings and controls files take the same damage: the readers never fail, what they take is
// within range and writes back as a file that reads the same, and reading changes neither file.
TEST(VariantesDePartida, DamagedSettingsAndControlsFilesAreReadWithinBounds)
{
	FPartidaTipica P;
	AMulvoPlayerController* PC = P.PC;
	ASSERT_NE(PC, nullptr);
	namespace fs = std::filesystem;
	const std::string Carpeta = FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames").Utf8();
	const std::string RutaAjustes = Carpeta + "/ajustes.txt", RutaControles = Carpeta + "/controles.txt";
	// Files off their defaults, as a player leaves them.
	PC->Ajustes.Sensibilidad = 1.6f, PC->Ajustes.Calidad = 1, PC->Ajustes.LimiteDeFotogramas = 3, PC->Ajustes.Minimapa = 0;
	PC->GuardarAjustes();
	PC->Reasignar("saltar", 1, "LeftControl", false);
	PC->CambiarOpcionDeControles(7, +1);
	mulvo::escena::esperar_partida_de_fondo();
	const std::string Ajustes = LeerFichero(RutaAjustes), Controles = LeerFichero(RutaControles);
	ASSERT_FALSE(Ajustes.empty());
	ASSERT_FALSE(Controles.empty());

	const int32 N = VariantesPedidas(100);
	for (int32 I = 0; I < N; ++I)
	{
		FAzar A(0x51ED270B27FDC0DEull ^ uint64(I));
		std::string ComoA, ComoC;
		const std::string DanadoA = Danado(A, Ajustes, ComoA), DanadoC = Danado(A, Controles, ComoC);
		for (const std::string& R : {RutaAjustes, RutaControles})
			for (const char* Sufijo : {".rechazada", ".rechazada.2", ".rechazada.3"}) fs::remove(R + Sufijo);
		std::ofstream(RutaAjustes, std::ios::binary) << DanadoA;
		std::ofstream(RutaControles, std::ios::binary) << DanadoC;
		PC->LeerAjustes();
		PC->CargarControles();
		const AjustesDelJuego& L = PC->Ajustes;
		ASSERT_EQ(texto_de_ajustes(acotar_ajustes(L)), texto_de_ajustes(L)) << "variant " << I << ComoA;
		ASSERT_EQ(texto_de_ajustes(leer_texto_de_ajustes(texto_de_ajustes(L))), texto_de_ajustes(L)) << "variant " << I << ComoA;
		const TablaDeControles& T = PC->TablaDeControles;
		ASSERT_TRUE(T.Choques().empty()) << "variant " << I << ComoC;
		ASSERT_TRUE(T.ZonaMuerta >= 0.05f && T.ZonaMuerta <= 0.4f && T.SensibilidadMando >= 0.25f && T.SensibilidadMando <= 3.0f) << "variant " << I << ComoC;
		ASSERT_EQ(texto_de_controles(leer_texto_de_controles(texto_de_controles(T))), texto_de_controles(T)) << "variant " << I << ComoC;
		// Reading wrote nothing over them.
		ASSERT_EQ(LeerFichero(RutaAjustes), DanadoA) << "variant " << I << ComoA;
		ASSERT_EQ(LeerFichero(RutaControles), DanadoC) << "variant " << I << ComoC;
	}
}

namespace
{
	// A played save without its check lines, as a hand edit leaves it, and the last notice of values brought back.
	struct FEdicionAMano
	{
		FPartidaTipica P;
		std::string Cuerpo = SinComprobacion(P.Original);
		std::string Aviso;
		int32 Observador = FLog::AnadirObservador([this](const FString& L) {
			if (L.Utf8().find("La partida traia valores que el juego no alcanza") != std::string::npos) Aviso = L.Utf8();
		});
		~FEdicionAMano() { FLog::QuitarObservador(Observador); }
	};
}

// Edits by hand (a save without its check) that play never reaches: each is held within the game's
// reach and named in the one notice, no record is lost for one bad field, and a doubled record is read once;
// every field of one value is tried with a value beyond play.
TEST(VariantesDePartida, HandEditsBeyondPlayAreHeldAndTold)
{
	FEdicionAMano E;
	FPartidaTipica& P = E.P;
	AMulvoPlayerController* PC = P.PC;
	ASSERT_NE(PC, nullptr);
	const std::string& Cuerpo = E.Cuerpo;
	std::string& Aviso = E.Aviso;
	// The text with the first line of that key given that value (or with a line added when the value starts a line).
	auto Con = [&Cuerpo](const std::string& Clave, const std::string& Valor) {
		std::string T = Cuerpo;
		const size_t De = T.find("\n" + Clave + "=") + Clave.size() + 2;
		T.replace(De, T.find('\n', De) - De, Valor);
		return T;
	};
	auto Doble = [&Cuerpo](const std::string& Clave) {
		std::string T = Cuerpo;
		for (size_t De = T.find("\n" + Clave + "="); De != std::string::npos; De = T.find("\n" + Clave + "=", De + 1))
		{
			const size_t Fin = T.find('\n', De + 1);
			const std::string Linea = T.substr(De, Fin - De);
			T.insert(Fin, Linea);
			De = Fin + Linea.size() - 1;
		}
		return T;
	};
	const VidaDelJugador Antes = PC->Vida;
	const auto Vuelo = PC->Vuelo;
	struct FCaso
	{
		std::string Texto;
		const char* Clave; // named in the notice
		std::function<std::string(const AMulvoPlayerController&)> Mal; // what went wrong, empty when held
	};
	const std::string Grande = "100000000000000000000";
	std::string TodaLaEmpresa = "empresa=";
	for (int I = 0; I < 19; ++I) TodaLaEmpresa += (I ? "," : "") + Grande;
	std::vector<FCaso> Casos = {
		{Con("vuelo.estado", "0,0,255,1"), "vuelo.estado", [](const AMulvoPlayerController& C) { return C.Vuelo.Licencias ? "licencias sin curso" : ""; }},
		{Con("dia", "-5"), "dia", [](const AMulvoPlayerController& C) { return C.DiaGuardado != 0 ? "dia" : ""; }},
		{Con("prestamo", "420000000,7000000,60,100,0"), "prestamo",
		 [](const AMulvoPlayerController& C) {
			 const auto& V = C.Vida;
			 OfertaDeCoche O;
			 O.Precio = vehiculo_de_catalogo(V.Vehiculo)->Precio;
			 const int32 Cuota = condiciones_de_credito(O, 12).Cuota;
			 return V.CuotaDelVehiculo > Cuota || V.CuotasPendientes > 60 || V.DeudaDelVehiculo != V.CuotaDelVehiculo * V.CuotasPendientes ? "prestamo fuera de contrato" : "";
		 }},
		{Con("empresa", TodaLaEmpresa.substr(8)), "empresa",
		 [&Antes](const AMulvoPlayerController& C) {
			 const auto& E = C.Vida.Empresa;
			 if (!E.Existe || E.Negocios.size() != Antes.Empresa.Negocios.size() || E.Empleados.size() != Antes.Empresa.Empleados.size()) return "empresa perdida";
			 return E.Caja > 1'000'000'000'000'000 ? "caja" : "";
		 }},
		{Con("emp_empleado", "77,99,1,118000,1,366,40,60,70,0,0"), "emp_empleado",
		 [](const AMulvoPlayerController& C) { return C.Vida.Empresa.Empleados.size() != 1 ? "empleado perdido" : ""; }},
		{Con("emp_prestamo", "2,99,3000000,2900000,60000,60,1,0,850,0"), "emp_prestamo",
		 [](const AMulvoPlayerController& C) { return C.Vida.Empresa.Prestamos.size() != 1 ? "prestamo perdido" : ""; }},
		{Con("herramientas_iniciadas", "0"), "herramientas_iniciadas",
		 [&Antes](const AMulvoPlayerController& C) {
			 for (int I = 0; I < 10; ++I)
				 if (C.Vida.Herramientas[I].Estado != Antes.Herramientas[I].Estado) return "herramientas cambiadas";
			 return "";
		 }},
		{Con("llaves_vecinas", "4294967295"), "llaves_vecinas",
		 [](const AMulvoPlayerController& C) { return C.Vida.LlavesVecinas == 0xFFFFFFFFu ? "llaves de casas que no hay" : ""; }},
		{Con("armario_cosas", "7,0,0,0,0,2147483647"), "armario_cosas",
		 [](const AMulvoPlayerController& C) {
			 ContenidoDeContenedor K;
			 for (int I = 0; I < 6; ++I) K.Cuentas[I] = C.Vida.Contenedores[2][I];
			 return K.Cuentas[0] != 0 || K.PesoYVolumen().first > 150.0 || K.PesoYVolumen().second > 400.0 ? "armario lleno de mas" : "";
		 }},
		{Con("vehiculo", "14,99,1991,120000,30000"), "vehiculo",
		 [](const AMulvoPlayerController& C) { return C.Vida.Vehiculo >= 0 || C.Vida.CuotasPendientes ? "coche que aun no se vende" : ""; }},
		{Con("trabajo", "5,1,-1,0,-1"), "trabajo", [](const AMulvoPlayerController& C) { return C.Vida.TrabajoDelJugador[0] == 5 ? "trabajo en un negocio que no hay" : ""; }},
		// The loan wiped by hand while the registry still marks the car as on a loan.
		{Con("prestamo", "0,0,0,0,0") + "bien=900,3,3,1,500000,1,0,0,0,0,0,0,0\n", "prestamo",
		 [](const AMulvoPlayerController& C) {
			 const auto& V = C.Vida;
			 return V.CuotasPendientes < 1 || V.DeudaDelVehiculo != V.CuotaDelVehiculo * V.CuotasPendientes ? "prestamo borrado" : "";
		 }},
		{Doble("emp_empleado"), "emp_empleado", [](const AMulvoPlayerController& C) { return C.Vida.Empresa.Empleados.size() != 1 ? "empleado doble" : ""; }},
		{Doble("espacio"), "espacio", [](const AMulvoPlayerController& C) { return C.EspaciosApoyados.Num() != 1 ? "espacio doble" : ""; }},
		{Doble("repostaje"), "repostaje", [](const AMulvoPlayerController& C) { return C.Vida.ListaDeRepostajes.size() != 8 ? "repostajes dobles" : ""; }},
		{Doble("pieza_pedida"), "pieza_pedida", [](const AMulvoPlayerController& C) { return C.Vida.PiezasPedidas.size() != 2 ? "pieza doble" : ""; }},
	};
	// Each field of one value given a value play never reaches: its line, written again, is not the edited one.
	const std::pair<const char*, const char*> DeUnValor[] = {
	    {"jugado_s", "-1"},          {"desde_guardado_s", "-1"},   {"lena", "-7"},        {"piedra", "-7"},
	    {"agua", "-7"},              {"comida", "-2147483648"},    {"llaves_vecinas", "4294967295"},
	    {"dia", "-5"},               {"dias_contados", "-9"},      {"x_mm", "99999999999999"}, {"y_mm", "-99999999999999"},
	    {"z_mm", "99999999999"},     {"hora", "99"},               {"mano_cosa", "77"},   {"mano_cantidad", "-3"},
	    {"encargos_dia", "99999999"}, {"wallbox", "-9"},           {"herramientas_iniciadas", "0"},
	};
	for (const auto& [Clave, Valor] : DeUnValor)
		Casos.push_back({Con(Clave, Valor), Clave, [Linea = std::string("\n") + Clave + "=" + Valor + "\n", PC](const AMulvoPlayerController&) {
			                 return PC->TextoDePartida().Utf8().find(Linea) != std::string::npos ? "valor tomado" : "";
		                 }});
	for (const FCaso& C : Casos)
	{
		Aviso.clear();
		ASSERT_TRUE(PC->LeerPartida(C.Texto)) << C.Clave;
		EXPECT_EQ(C.Mal(*PC), "") << C.Clave;
		EXPECT_NE(Aviso.find(C.Clave), std::string::npos) << C.Clave << ": " << Aviso;
		EXPECT_EQ(FueraDeLimites(*PC, *P.M.Modo), "") << C.Clave;
		ASSERT_TRUE(PC->LeerPartida(Cuerpo));
	}
	(void)Vuelo;
}
