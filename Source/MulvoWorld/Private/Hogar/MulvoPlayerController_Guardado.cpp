// The running game's save text: written from the controller and the game mode, read back
// all or nothing, and kept on disk in SaveGames/mulvo_local.save.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/nombres_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Hogar/secciones_de_partida.h"
#include "Hogar/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdarg>
#include <cstdio>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	void Linea(std::string& T, const char* Formato, ...) __attribute__((format(printf, 2, 3)));
	void Linea(std::string& T, const char* Formato, ...)
	{
		char B[512];
		va_list A;
		va_start(A, Formato);
		const int N = std::vsnprintf(B, sizeof B, Formato, A);
		va_end(A);
		if (N > 0) T.append(B, std::min<size_t>(size_t(N), sizeof B - 1));
		T += '\n';
	}

	void LineaDeTexto(std::string& T, const char* Clave, const std::string& Valor)
	{
		T += Clave;
		T += '=';
		T += Valor;
		T += '\n';
	}

	// A read position stays where the 1 km cells are 32-bit numbers: further out the cell arithmetic overflows.
	constexpr int64 LimiteDePosicionMm = 2'000'000'000'000'000;

	// Read clocks stay whole numbers of seconds a double holds exactly, so they write back as integers.
	constexpr int64_t MaximoDeSegundos = int64_t(1) << 53;

	const char* const NombresDeContenedor[4] = {"maletero", "cobertizo_cosas", "armario_cosas", "comoda_cosas"};

	// The fields of a line into an array, missing ones left as they were.
	template <typename T, size_t N, typename F>
	void LeerCampos(std::string_view Valor, T (&Destino)[N], F Leer)
	{
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		for (size_t I = 0; I < N && I < C.size(); ++I) Destino[I] = T(Leer(C[I]));
	}
}

FString AMulvoPlayerController::TextoDePartida()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	FMulvoGlobalCoord Posicion = PosicionGuardada;
	if (GM)
		if (APawn* Peon = GetPawn<APawn>())
			Posicion = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), GM->Origen);
	const double Hora = GM ? GM->HoraDelDia : 12.0;
	const int32 Dia = GM ? GM->Dia : DiaGuardado;
	std::string Retirados;
	if (GM)
		for (const auto& [Id, D] : GM->ObjetosQuitados)
		{
			if (!Retirados.empty()) Retirados += ',';
			Retirados += std::to_string(Id) + ':' + std::to_string(D);
		}
	IFileManager::Get().MakeDirectory((FPaths::ProjectSavedDir() + "SaveGames").Utf8().c_str(), true);
	// The place text of the game mode is not kept yet; the key stays, empty.
	const std::string Lugar = limpiar_nombre("");
	const FechaCivil Fecha = GM && Curso() ? FechaDeJuego() : FechaCivil{1, 1, 1996};
	const mulvo::escena::Curso* C = GM ? Curso() : nullptr;
	const int32 Objetivos = C ? int32(C->Guia.size()) : 0;

	std::string T;
	T.reserve(4096);
	T += EtiquetaDePartida;
	T += '\n';
	LineaDeTexto(T, "nombre", limpiar_nombre(NombreDelMundo.Utf8()));
	Linea(T, "guardada=%lld", (long long)segundos_utc_desde_1970());
	Linea(T, "jugado_s=%lld", (long long)SegundosJugados);
	Linea(T, "desde_guardado_s=%lld", (long long)SegundosDesdeGuardado);
	Linea(T, "guardada_alguna=%d", bGuardadaAlguna ? 1 : 0);
	LineaDeTexto(T, "ranura", texto_de_seccion(RanuraActual.Utf8()));
	Linea(T, "fecha=%04d-%02d-%02d", Fecha.Anio, Fecha.Mes, Fecha.Dia);
	Linea(T, "objetivos_total=%d", Objetivos);
	LineaDeTexto(T, "lugar", Lugar);

	const VidaDelJugador& V = Vida;
	Linea(T, "modo=%d", int(V.Modo));
	Linea(T, "semilla=%llu", (unsigned long long)V.Semilla);
	Linea(T, "familia=%d", V.Familia);
	Linea(T, "hechos=%u", V.Hechos);
	Linea(T, "movil=%d", V.Movil ? 1 : 0);
	Linea(T, "dinero=%d", V.Dinero);
	Linea(T, "lena=%d", V.Existencias[0]);
	Linea(T, "agua=%d", V.Existencias[2]);
	Linea(T, "comida=%d", V.Existencias[3]);
	Linea(T, "piedra=%d", V.Existencias[1]);
	Linea(T, "llave_casa=%d", V.LlaveCasa ? 1 : 0);
	Linea(T, "llaves_vecinas=%u", V.LlavesVecinas);
	Linea(T, "dia=%d", Dia);
	LineaDeTexto(T, "retirados", Retirados);
	Linea(T, "campamento=%d", bCampamento ? 1 : 0);
	Linea(T, "x_mm=%lld", (long long)Posicion.XMm);
	Linea(T, "y_mm=%lld", (long long)Posicion.YMm);
	Linea(T, "z_mm=%lld", (long long)Posicion.ZMm);
	LineaDeTexto(T, "hora", hora_de_partida(Hora));
	Linea(T, "mano_cosa=%d", int(V.ManoCosa));
	Linea(T, "mano_cantidad=%d", V.ManoCantidad);
	Linea(T, "encargos_dia=%d", V.EncargosDia);
	Linea(T, "encargos_progreso=%u", V.EncargosProgreso);
	const ContratoDePiso& P = V.Piso;
	Linea(T, "piso=%d,%d,%d,%d,%d,%d,%d,%d,%d", P.PisoReservado, P.PisoPerdido, P.DiaDeReserva, P.Pagado, P.DiaRevisado, P.Impagos,
	      P.Escriturado ? 1 : 0, P.ConHipoteca ? 1 : 0, P.DeudaHipotecaria);

	// The rest block is built before the vehicle lines, which follow the player block in the text.
	std::string Resto;
	Linea(Resto, "pozo=%lld,%d", (long long)V.PozoUnidades, V.PozoDia);
	const int32* Tr = V.TrabajoDelJugador;
	Linea(Resto, "trabajo=%d,%d,%d,%d,%d", Tr[0], Tr[1], Tr[2], Tr[3], Tr[4]);
	Linea(Resto, "cuerpo=%.1f,%.1f", Necesidades.Hambre, Necesidades.Energia);
	std::string Jornada = "jornada=" + std::to_string(DiaDeObjetivos) + ",0";
	for (uint8 Cuenta : CuentaDelDia) Jornada += ',' + std::to_string(int(Cuenta));
	Resto += Jornada + '\n';
	Resto += lineas_de_maquinista(Maquinista);
	Linea(Resto, "compra=%d,%d,%d", V.DiaDelPedido, V.MinutoDelPedido, V.PedidoEnExposicion ? 1 : 0);
	for (const PiezaPedida& Pz : V.PiezasPedidas) Linea(Resto, "pieza_pedida=%d,%d", Pz.Pieza, Pz.Dia);
	Linea(Resto, "tierra=%d", V.Existencias[4]);
	const int32* B = V.BateriaDeTraccion;
	Linea(Resto, "bateria=%d,%d,%d,%d,%d,%d,%d", B[0], B[1], B[2], B[3], B[4], B[5], B[6]);
	Linea(Resto, "wallbox=%d", V.DiaDelWallbox);
	Linea(Resto, "firmas=%lld,%lld,%d,%d,%d,%d", (long long)V.FirmasZona[0], (long long)V.FirmasZona[1], V.Firmas[0], V.Firmas[1], V.Firmas[2],
	      V.Firmas[3]);
	for (const EspacioPedido& E : V.Espacios) Linea(Resto, "espacio=%llu,%d", (unsigned long long)E.Id, E.Dia);
	const int64_t* Cu = V.CuentasDeLaFamilia;
	Linea(Resto, "cuentas_familia=%lld,%lld,%lld,%lld,%lld,%d", (long long)Cu[0], (long long)Cu[1], (long long)Cu[2], (long long)Cu[3],
	      (long long)Cu[4], V.DiaDeLasCuentas);
	Linea(Resto, "energia=%d,%d,%d,%d,%d", V.CargaDeBateria, V.GlpDelVehiculo, V.DiaDelGlp, V.MinutoDeLaUltimaCarga, V.EnergiaCargadaEnCasa);
	const int32* Ca = V.Casa;
	Linea(Resto, "casa=%d,%d,%d,%d,%d,%d", Ca[0], Ca[1], Ca[2], Ca[3], Ca[4], Ca[5]);
	for (const Repostaje& R : V.ListaDeRepostajes) Linea(Resto, "repostaje=%d,%d,%d,%d", R.Dia, R.Minuto, R.Energia, R.Litros);
	Linea(Resto, "cinturon=%d,%d,%d,%d", V.Cinturon[0], V.Cinturon[1], V.Cinturon[2], V.Cinturon[3]);
	for (int I = 0; I < 4; ++I)
	{
		const int32* K = V.Contenedores[I];
		Linea(Resto, "%s=%d,%d,%d,%d,%d,%d", NombresDeContenedor[I], K[0], K[1], K[2], K[3], K[4], K[5]);
	}
	Linea(Resto, "aparatos=%d,%d,%d", V.LenaEnLaEstufa, V.EstufaEncendida ? 1 : 0, V.LuzEncendida ? 1 : 0);
	for (const auto& Bu : V.Bultos)
		Linea(Resto, "bulto=%lld,%lld,%lld,%lld,%lld,%lld", (long long)Bu[0], (long long)Bu[1], (long long)Bu[2], (long long)Bu[3], (long long)Bu[4],
		      (long long)Bu[5]);
	Linea(Resto, "curso=%llu,%d", (unsigned long long)V.DatosDelCurso.semilla, int32(V.DatosDelCurso.segundo));
	for (const HechoDelCurso& H : V.DatosDelCurso.hechos)
		Linea(Resto, "hito=%d,%d,%d,%llu", H.dia, H.minuto, H.tipo, (unsigned long long)H.dato);

	Linea(T, "vehiculo=%d,%llu,%d,%d,%d", V.Vehiculo, (unsigned long long)V.SemillaDelVehiculo, V.AnoDelVehiculo, V.MetrosDelVehiculo,
	      V.CombustibleDelVehiculo);
	Linea(T, "prestamo=%d,%d,%d,%d,%d", V.DeudaDelVehiculo, V.CuotaDelVehiculo, V.CuotasPendientes, V.DiaDeLaCuota, V.ImpagosDelVehiculo);
	PosicionGuardada = Posicion;
	return FString(firmar_partida(T + Resto));
}

void AMulvoPlayerController::GuardarPartidaLocal()
{
	++GuardadosLocales;
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !GM->CursoDeLaPartida) return;
	const FString Texto = TextoDePartida();
	// A failed write is told to the player; the flag only says a running save exists on disk.
	if (escribir_fichero_de_partida(ruta_de_partida_local(), Texto.Utf8(), false)) bHayPartidaLocal = true;
	else Avisar(AvisoDePartidaSinGuardar);
}

bool AMulvoPlayerController::LeerPartida(const std::string& Texto)
{
	const PartidaComprobada Comprobada = comprobar_partida(Texto);
	if (!Comprobada.Valida()) return false;
	// Everything is read into copies first; a refused value leaves the game as it was.
	VidaDelJugador V;
	FString Nombre = NombreDelMundo, Ranura;
	double Jugado = 0, Desde = 3600;
	bool bAlguna = false, bCamp = false;
	int32 Dia = 0;
	double Hora = 12.0;
	TMap<uint32, int32> Retirados;
	FMulvoGlobalCoord Pos = PosicionGuardada;
	FNecesidades Cuerpo;
	int32 DiaObj = -1;
	uint8 Cuentas[11] = {};
	ferrovia::EstadoDeMaquinista Maq;
	bool bCursoVisto = false;
	for (std::string_view L : Comprobada.Lineas)
	{
		std::string_view K, Va;
		if (!partir_linea(L, K, Va)) continue;
		auto Es = [&](const char* N) { return misma_clave(K, N); };
		if (Es("modo"))
		{
			const int32 M = leer_campo_int32(Va);
			if (M < 0 || M >= 5) return false;
			V.Modo = uint8(M);
		}
		else if (Es("nombre")) Nombre = FString(limpiar_nombre(Va));
		else if (Es("jugado_s")) Jugado = double(std::clamp<int64_t>(leer_campo_int64(Va), 0, MaximoDeSegundos));
		else if (Es("desde_guardado_s")) Desde = double(std::clamp<int64_t>(leer_campo_int64(Va), 0, MaximoDeSegundos));
		else if (Es("guardada_alguna")) bAlguna = leer_campo_bool(Va);
		else if (Es("ranura")) Ranura = FString(std::string(Va));
		else if (Es("semilla")) V.Semilla = leer_campo_uint64(Va);
		else if (Es("familia")) V.Familia = leer_campo_int32(Va);
		else if (Es("hechos")) V.Hechos = leer_campo_uint32(Va);
		else if (Es("movil")) V.Movil = leer_campo_bool(Va);
		else if (Es("dinero")) V.Dinero = leer_campo_int32(Va);
		else if (Es("lena")) V.Existencias[0] = std::max(0, leer_campo_int32(Va));
		else if (Es("piedra")) V.Existencias[1] = std::max(0, leer_campo_int32(Va));
		else if (Es("agua")) V.Existencias[2] = std::max(0, leer_campo_int32(Va));
		else if (Es("comida")) V.Existencias[3] = std::max(0, leer_campo_int32(Va));
		else if (Es("tierra")) V.Existencias[4] = std::max(0, leer_campo_int32(Va));
		else if (Es("llave_casa")) V.LlaveCasa = leer_campo_bool(Va);
		else if (Es("llaves_vecinas")) V.LlavesVecinas = leer_campo_uint32(Va);
		else if (Es("dia")) Dia = std::max(0, leer_campo_int32(Va));
		else if (Es("retirados"))
		{
			Retirados.clear();
			for (std::string_view Par : campos_de_valor(Va))
			{
				const size_t Dos = Par.find(':');
				if (Dos == std::string_view::npos) continue;
				Retirados[leer_campo_uint32(Par.substr(0, Dos))] = leer_campo_int32(Par.substr(Dos + 1));
			}
		}
		else if (Es("campamento")) bCamp = leer_campo_bool(Va);
		else if (Es("x_mm")) Pos.XMm = std::clamp(leer_campo_int64(Va), -LimiteDePosicionMm, LimiteDePosicionMm);
		else if (Es("y_mm")) Pos.YMm = std::clamp(leer_campo_int64(Va), -LimiteDePosicionMm, LimiteDePosicionMm);
		else if (Es("z_mm")) Pos.ZMm = leer_campo_int64(Va);
		else if (Es("hora"))
		{
			const double H = leer_campo_real(Va);
			Hora = H >= 0.0 && H < 24.0 ? H : 12.0;
		}
		else if (Es("mano_cosa"))
		{
			const int32 M = leer_campo_int32(Va);
			V.ManoCosa = uint8(M >= 0 && M <= 5 ? M : 0);
		}
		else if (Es("mano_cantidad")) V.ManoCantidad = std::max(0, leer_campo_int32(Va));
		else if (Es("encargos_dia")) V.EncargosDia = leer_campo_int32(Va);
		else if (Es("encargos_progreso")) V.EncargosProgreso = leer_campo_uint32(Va);
		else if (Es("piso"))
		{
			int32 F[9] = {-1, -1, 0, 0, 0, 0, 0, 0, 0};
			LeerCampos(Va, F, leer_campo_int32);
			V.Piso = {F[0], F[1], F[2], F[3], F[4], F[5], F[6] != 0, F[7] != 0, F[8]};
		}
		else if (Es("vehiculo"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			if (C.size() > 0) V.Vehiculo = std::clamp(leer_campo_int32(C[0]), -1, 14);
			if (C.size() > 1) V.SemillaDelVehiculo = leer_campo_uint64(C[1]);
			if (C.size() > 2) V.AnoDelVehiculo = leer_campo_int32(C[2]);
			if (C.size() > 3) V.MetrosDelVehiculo = std::max(0, leer_campo_int32(C[3]));
			if (C.size() > 4) V.CombustibleDelVehiculo = std::max(0, leer_campo_int32(C[4]));
		}
		else if (Es("prestamo"))
		{
			int32 F[5] = {};
			LeerCampos(Va, F, leer_campo_int32);
			V.DeudaDelVehiculo = F[0], V.CuotaDelVehiculo = F[1], V.CuotasPendientes = F[2], V.DiaDeLaCuota = F[3], V.ImpagosDelVehiculo = F[4];
		}
		else if (Es("pozo"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			if (C.size() > 0) V.PozoUnidades = std::max<int64_t>(0, leer_campo_int64(C[0]));
			if (C.size() > 1) V.PozoDia = leer_campo_int32(C[1]);
		}
		else if (Es("trabajo"))
		{
			LeerCampos(Va, V.TrabajoDelJugador, leer_campo_int32);
			if (V.TrabajoDelJugador[0] < -1 || V.TrabajoDelJugador[0] > 5) V.TrabajoDelJugador[0] = -1;
		}
		else if (Es("cuerpo"))
		{
			double F[2] = {Cuerpo.Hambre, Cuerpo.Energia};
			LeerCampos(Va, F, leer_campo_real);
			// "nan" would pass through the clamp: it keeps the value as it was.
			Cuerpo.Hambre = std::isnan(F[0]) ? Cuerpo.Hambre : std::clamp(F[0], 0.0, 100.0);
			Cuerpo.Energia = std::isnan(F[1]) ? Cuerpo.Energia : std::clamp(F[1], 0.0, 100.0);
		}
		else if (Es("jornada"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			if (C.size() > 0) DiaObj = leer_campo_int32(C[0]);
			for (size_t I = 2; I < C.size() && I < 13; ++I) Cuentas[I - 2] = uint8(std::clamp(leer_campo_int32(C[I]), 0, 250));
		}
		else if (K.substr(0, std::min<size_t>(K.size(), 11)) == "maquinista.") Maq.LeerLinea(K, Va);
		else if (Es("compra"))
		{
			int32 F[3] = {V.DiaDelPedido, V.MinutoDelPedido, V.PedidoEnExposicion ? 1 : 0};
			LeerCampos(Va, F, leer_campo_int32);
			V.DiaDelPedido = F[0], V.MinutoDelPedido = F[1], V.PedidoEnExposicion = F[2] != 0;
		}
		else if (Es("pieza_pedida"))
		{
			int32 F[2] = {};
			LeerCampos(Va, F, leer_campo_int32);
			V.PiezasPedidas.push_back({F[0], F[1]});
		}
		else if (Es("bateria")) LeerCampos(Va, V.BateriaDeTraccion, leer_campo_int32);
		else if (Es("wallbox")) V.DiaDelWallbox = leer_campo_int32(Va);
		else if (Es("firmas"))
		{
			int64_t F[6] = {};
			LeerCampos(Va, F, leer_campo_int64);
			V.FirmasZona[0] = F[0], V.FirmasZona[1] = F[1];
			for (int I = 0; I < 4; ++I) V.Firmas[I] = int32(std::clamp<int64_t>(F[2 + I], INT32_MIN, INT32_MAX));
		}
		else if (Es("espacio"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			V.Espacios.push_back({C.size() > 0 ? leer_campo_uint64(C[0]) : 0, C.size() > 1 ? leer_campo_int32(C[1]) : 0});
		}
		else if (Es("cuentas_familia"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			for (size_t I = 0; I < 5 && I < C.size(); ++I) V.CuentasDeLaFamilia[I] = leer_campo_int64(C[I]);
			if (C.size() > 5) V.DiaDeLasCuentas = leer_campo_int32(C[5]);
		}
		else if (Es("energia"))
		{
			int32 F[5] = {V.CargaDeBateria, V.GlpDelVehiculo, V.DiaDelGlp, V.MinutoDeLaUltimaCarga, V.EnergiaCargadaEnCasa};
			LeerCampos(Va, F, leer_campo_int32);
			V.CargaDeBateria = F[0], V.GlpDelVehiculo = F[1], V.DiaDelGlp = F[2], V.MinutoDeLaUltimaCarga = F[3], V.EnergiaCargadaEnCasa = F[4];
		}
		else if (Es("casa")) LeerCampos(Va, V.Casa, leer_campo_int32);
		else if (Es("repostaje"))
		{
			int32 F[4] = {};
			LeerCampos(Va, F, leer_campo_int32);
			V.ListaDeRepostajes.push_back({F[0], F[1], F[2], F[3]});
		}
		else if (Es("cinturon"))
		{
			int32 F[4] = {1, 2, 3, 4};
			LeerCampos(Va, F, leer_campo_int32);
			for (int I = 0; I < 4; ++I) V.Cinturon[I] = uint8(F[I] >= 1 && F[I] <= 5 ? F[I] : V.Cinturon[I]);
		}
		else if (Es("aparatos"))
		{
			int32 F[3] = {0, 0, 1};
			LeerCampos(Va, F, leer_campo_int32);
			V.LenaEnLaEstufa = std::max(0, F[0]), V.EstufaEncendida = F[1] != 0, V.LuzEncendida = F[2] != 0;
		}
		else if (Es("bulto"))
		{
			std::array<int64_t, 6> F{};
			const std::vector<std::string_view> C = campos_de_valor(Va);
			for (size_t I = 0; I < 6 && I < C.size(); ++I) F[I] = leer_campo_int64(C[I]);
			V.Bultos.push_back(F);
		}
		else if (Es("curso"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			if (C.size() > 0) V.DatosDelCurso.semilla = leer_campo_uint64(C[0]);
			if (C.size() > 1) V.DatosDelCurso.segundo = uint64_t(std::max(0, leer_campo_int32(C[1])));
			bCursoVisto = true;
		}
		else if (Es("hito"))
		{
			const std::vector<std::string_view> C = campos_de_valor(Va);
			HechoDelCurso H;
			if (C.size() > 0) H.dia = leer_campo_int32(C[0]);
			if (C.size() > 1) H.minuto = leer_campo_int32(C[1]);
			if (C.size() > 2) H.tipo = leer_campo_uint8(C[2]);
			if (C.size() > 3) H.dato = leer_campo_uint64(C[3]);
			V.DatosDelCurso.hechos.push_back(H);
		}
		else
			for (int I = 0; I < 4; ++I)
				if (Es(NombresDeContenedor[I])) LeerCampos(Va, V.Contenedores[I], leer_campo_int32);
	}
	if (!bCursoVisto) V.DatosDelCurso.semilla = Vida.DatosDelCurso.semilla;

	// Applied: the record, the controller's own fields, then the world is prepared for the saved day.
	Vida = std::move(V);
	Vida.AtributosSembrados = true;
	NombreDelMundo = Nombre.IsEmpty() ? FString("Mi mundo") : Nombre;
	// The slot names a file in the saves folder: a file's value is made a valid file name, never a path.
	RanuraActual = Ranura.IsEmpty() ? FString() : FString(nombre_de_fichero(Ranura.Utf8()));
	SegundosJugados = Jugado;
	SegundosDesdeGuardado = Desde;
	bGuardadaAlguna = bAlguna;
	bCampamento = bCamp;
	DiaGuardado = Dia;
	RetiradosCargados = Retirados;
	Necesidades = Cuerpo;
	DiaDeObjetivos = DiaObj;
	std::copy(std::begin(Cuentas), std::end(Cuentas), std::begin(CuentaDelDia));
	Maquinista = Maq;
	ModoElegido = Vida.Modo;
	SemillaNueva = Vida.Semilla;
	FamiliaElegida = Vida.Familia;
	Vida.RehacerElDia = true;
	bPartidaEmpezada = true;
	MenuAbierto = false;
	bTarjetaDeInicio = false;
	PrepararElMundo();
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this)) GM->PonerHora(Hora);
	PosicionGuardada = Pos;
	ColocarEnPosicion(Pos);
	return true;
}

bool AMulvoPlayerController::CargarPartidaLocal()
{
	std::string Texto;
	PartidaComprobada Comprobada;
	if (leer_fichero_de_partida(ruta_de_partida_local(), Texto, Comprobada, true) != EstadoDelFichero::Aceptado) return false;
	if (LeerPartida(Texto))
	{
		bHayPartidaLocal = true;
		return true;
	}
	// Checked but refused by its values (an unknown mode): set aside like any other refused file.
	const std::string Aparte = apartar_partida_rechazada(ruta_de_partida_local().Utf8());
	UE_LOG(LogMulvo, Warning, "No se pudo abrir la partida %s: %s; queda aparte como %s", *ruta_de_partida_local(), "es de otra version del juego",
	       Aparte.c_str());
	return false;
}

void AMulvoPlayerController::ActualizarPartidas()
{
	Partidas.clear();
	for (EntradaDePartida& E : listar_partidas(carpeta_de_partidas())) Partidas.push_back({std::move(E.Fichero), std::move(E.NombreMostrado)});
}
