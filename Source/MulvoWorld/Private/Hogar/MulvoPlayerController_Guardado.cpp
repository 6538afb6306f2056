// The running game's save text: written from the controller and the game mode, read back
// all or nothing, and kept on disk in SaveGames/mulvo_local.save.
#include "Cuerpos/MulvoCuerpo.h"
#include "RegionDelMundo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Jugador/lineas_de_empresa.h"
#include "Campo/labores.h"
#include "Aldea/obras_de_la_aldea.h"
#include "Manos/contenedores.h"
#include "Manos/puesto_de_trabajo.h"
#include "Jugador/mano_y_mochila.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/EtapasDelFotograma.h"
#include "Hogar/fichero_de_partida.h"
#include "Hogar/nombres_de_partida.h"
#include "Hogar/partidas_guardadas.h"
#include "Hogar/secciones_de_articulos.h"
#include "Hogar/secciones_de_bienes.h"
#include "Hogar/secciones_de_exploracion.h"
#include "Hogar/secciones_de_herramientas.h"
#include "Partida/secciones_de_partida.h"
#include "Aviacion/progreso_de_licencia.h"
#include "Hogar/situaciones_del_pueblo.h"
#include "Hogar/piso_de_la_promocion.h"
#include "Escena/comandos_del_modo.h"
#include "Vehiculos/concesionario.h"
#include "Partida/texto_de_partida.h"
#include "Platform/Paths.h"
#include "Vida/curso.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>
#include <cctype>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	void LineaDeTexto(std::string& T, const char* Clave, const std::string& Valor)
	{
		T += Clave;
		T += '=';
		T += Valor;
		T += '\n';
	}

	// A read position stays in the region, and its height within what a player reaches (20 km either way).
	constexpr int64 LimiteDePosicionMm = mulvo::LimiteDeLaRegionMm;
	constexpr int64 LimiteDeAlturaGuardadaMm = 20'000'000;

	// Lines of one key a save may hold: far more than any game makes, few enough that a file
	// repeating a line cannot swell every later save and day. The company's lists and the
	// possessions with their keys (each checked against the others) are smaller.
	constexpr int32 MaximoDeLineasPorClave = 10000;
	constexpr int32 MaximoDeLineasDeEmpresa = 1000;
	constexpr int32 MaximoDeBienes = 1000;
	// Businesses: each stands in the world with its premises; a company of a village region runs a few dozen.
	constexpr int32 MaximoDeNegocios = 100;

	// The last day the game reaches (the console's day jump stops there): a later one is brought back to it.
	constexpr int32 DiaMaximoDeLaPartida = mulvo::consola::DiaMaximoDeUnSalto;
	// Removed world objects a save keeps, read and written: far more than a course places.
	constexpr int32 MaximoDeRetirados = 4096;

	// The dearest flat of any promotion: its largest first-floor flat at the highest price a metre.
	const int32 PrecioMaximoDePiso = precio_del_piso(96, 115, true);

	std::string MinusculasDe(std::string_view K)
	{
		std::string R(K.substr(0, std::min<size_t>(K.size(), 64)));
		for (char& Ch : R) Ch = char(std::tolower((unsigned char)Ch));
		return R;
	}

	// Keys whose every line is a record of its own, never two alike in a written game. Logbooks are not
	// among them: two flights or trips can be alike to the minute.
	bool EsRegistroUnico(std::string_view K)
	{
		static constexpr const char* Claves[] = {"bien", "permiso", "emp_negocio", "emp_empleado", "emp_prestamo", "emp_oferta", "emp_socio", "emp_ejercicio",
		                                         "pieza_pedida", "ferreteria_compra", "bulto", "talado", "hoyo", "espacio", "municipio", "repostaje"};
		for (const char* C : Claves)
			if (misma_clave(K, C)) return true;
		return false;
	}

	// Posted after a load that brought values the game never reaches back within its bounds.
	constexpr const char* AvisoDeValoresAjustados = "La partida traia valores que el juego no alcanza y se han ajustado";

	// Posted at the start when the running game's file was refused and set aside, with the reason.
	constexpr const char* AvisoDePartidaApartadaAlEmpezar = "No se pudo abrir la partida guardada";

	// A field that is a word for no finite number ("nan", "-inf", "Infinity"): such a file is refused.
	bool NoEsFinito(std::string_view F)
	{
		while (!F.empty() && (F.front() == ' ' || F.front() == '\t')) F.remove_prefix(1);
		while (!F.empty() && (F.back() == ' ' || F.back() == '\t')) F.remove_suffix(1);
		if (!F.empty() && (F.front() == '+' || F.front() == '-')) F.remove_prefix(1);
		return misma_clave(F, "nan") || misma_clave(F, "inf") || misma_clave(F, "infinity") ||
		       (F.size() > 3 && misma_clave(F.substr(0, 4), "nan("));
	}

	// Why the last LeerPartida of this thread refused its text ("el fichero esta danado", "tiene un numero que no es finito").
	std::string& MotivoDeLectura()
	{
		thread_local std::string Motivo;
		return Motivo;
	}

	// Lines whose values are free text, where such a word is a name and not a number.
	bool EsDeTexto(std::string_view Clave)
	{
		// The engine driver's state is numbers like any other line; only his logbook's lines carry names.
		return misma_clave(Clave, "nombre") || misma_clave(Clave, "ranura") || misma_clave(Clave, "empresa_nombre") ||
		       misma_clave(Clave, "maquinista.asiento");
	}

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

	// The fields of a line that must have exactly N; with any other count the whole line is unused.
	bool CamposExactos(std::string_view Valor, size_t N, std::vector<std::string_view>& C)
	{
		C = campos_de_valor(Valor);
		return C.size() == N;
	}

	// A line of exactly N fields of one type into an array; any other count leaves it as it was.
	template <typename T, size_t N, typename F>
	bool LeerExactos(std::string_view Valor, T (&Destino)[N], F Leer)
	{
		std::vector<std::string_view> C;
		if (!CamposExactos(Valor, N, C)) return false;
		for (size_t I = 0; I < N; ++I) Destino[I] = T(Leer(C[I]));
		return true;
	}

	int32 AlMenosCero(std::string_view Texto) { return std::max(0, leer_campo_int32(Texto)); }
}

FString AMulvoPlayerController::TextoDePartida()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	GuardarEstadoDelCoche();
	const FMulvoGlobalCoord Posicion = PosicionDelJugadorParaGuardar();
	const double Hora = GM ? GM->HoraDelDia : 12.0;
	const int32 Dia = GM ? GM->Dia : DiaGuardado;
	std::string Retirados;
	int32 RetiradosEscritos = 0;
	if (GM)
		for (const auto& [Id, D] : GM->ObjetosQuitados)
		{
			// No more than a save reads back.
			if (RetiradosEscritos++ >= MaximoDeRetirados) break;
			if (!Retirados.empty()) Retirados += ',';
			Retirados += std::to_string(Id) + ':' + std::to_string(D);
		}
	IFileManager::Get().MakeDirectory((FPaths::ProjectSavedDir() + "SaveGames").Utf8().c_str(), true);
	// The place text the game mode keeps (empty on the street or in the fields).
	const std::string Lugar = limpiar_nombre(GM ? GM->TextoDelLugar.Utf8() : std::string());
	const FechaCivil Fecha = GM && Curso() ? FechaDeJuego() : FechaCivil{1, 1, 1996};
	const mulvo::escena::Curso* C = GM ? Curso() : nullptr;
	const int32 Objetivos = C ? int32(C->Guia.size()) : 0;

	std::string T;
	T.reserve(4096);
	T += EtiquetaDePartida;
	T += '\n';
	LineaDeTexto(T, "nombre", limpiar_nombre(NombreDelMundo.Utf8()));
	anadir_linea(T, "guardada=%lld", (long long)segundos_utc_desde_1970());
	anadir_linea(T, "jugado_s=%lld", (long long)SegundosJugados);
	anadir_linea(T, "desde_guardado_s=%lld", (long long)SegundosDesdeGuardado);
	anadir_linea(T, "guardada_alguna=%d", GuardadaAlguna ? 1 : 0);
	LineaDeTexto(T, "ranura", texto_de_seccion(RanuraActual.Utf8()));
	anadir_linea(T, "fecha=%04d-%02d-%02d", Fecha.Anio, Fecha.Mes, Fecha.Dia);
	anadir_linea(T, "objetivos_total=%d", Objetivos);
	LineaDeTexto(T, "lugar", Lugar);

	const VidaDelJugador& V = Vida;
	anadir_linea(T, "modo=%d", int(V.Modo));
	anadir_linea(T, "semilla=%llu", (unsigned long long)V.Semilla);
	anadir_linea(T, "familia=%d", V.Familia);
	anadir_linea(T, "hechos=%u", V.Hechos);
	anadir_linea(T, "movil=%d", V.Movil ? 1 : 0);
	anadir_linea(T, "dinero=%d", V.Dinero);
	anadir_linea(T, "lena=%d", V.Existencias[0]);
	anadir_linea(T, "agua=%d", V.Existencias[2]);
	anadir_linea(T, "comida=%d", V.Existencias[3]);
	anadir_linea(T, "piedra=%d", V.Existencias[1]);
	anadir_linea(T, "llave_casa=%d", V.LlaveCasa ? 1 : 0);
	anadir_linea(T, "llaves_vecinas=%u", V.LlavesVecinas);
	anadir_linea(T, "dia=%d", Dia);
	// The furthest day booked, beside the day: a game gone back to keeps its books.
	if (const AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this)) anadir_linea(T, "dias_contados=%d", Modo->Contados.Frente);
	// The labours left unfinished at a working day's end, to go on on the next working day.
	if (const AMulvoPrimeraEscenaGameMode* Modo = ModoDe(this); Modo && Modo->LaborEnCurso)
		for (const mulvo::escena::LaborSinAcabar& L : Modo->LaborEnCurso->SinAcabar)
			anadir_linea(T, "labor_sin_acabar=%llu,%d,%d,%.6f", (unsigned long long)L.Parcela, L.DiaDeLaLabor, L.DiaDeSeguir, L.Avance);
	LineaDeTexto(T, "retirados", Retirados);
	anadir_linea(T, "campamento=%d", bCampamento ? 1 : 0);
	anadir_linea(T, "x_mm=%lld", (long long)Posicion.XMm);
	anadir_linea(T, "y_mm=%lld", (long long)Posicion.YMm);
	anadir_linea(T, "z_mm=%lld", (long long)Posicion.ZMm);
	LineaDeTexto(T, "hora", hora_de_partida(Hora));
	anadir_linea(T, "mano_cosa=%d", int(V.ManoCosa));
	anadir_linea(T, "mano_cantidad=%d", V.ManoCantidad);
	anadir_linea(T, "encargos_dia=%d", V.EncargosDia);
	anadir_linea(T, "encargos_progreso=%u", V.EncargosProgreso);
	const ContratoDePiso& P = V.Piso;
	anadir_linea(T, "piso=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", P.PisoReservado, P.PisoPerdido, P.DiaDeReserva, P.Pagado, P.DiaRevisado, P.Impagos,
	      P.Escriturado ? 1 : 0, P.ConHipoteca ? 1 : 0, P.DeudaHipotecaria, P.CuotaHipotecaria);

	// The rest block is built before the vehicle lines, which follow the player block in the text.
	std::string Resto = linea_del_registro(V.Registro);
	anadir_linea(Resto, "pozo=%lld,%d", (long long)V.PozoUnidades, V.PozoDia);
	const int32* Tr = V.TrabajoDelJugador;
	anadir_linea(Resto, "trabajo=%d,%d,%d,%d,%d", Tr[0], Tr[1], Tr[2], Tr[3], Tr[4]);
	anadir_linea(Resto, "cuerpo=%.1f,%.1f", Necesidades.Hambre, Necesidades.Energia);
	std::string Jornada = "jornada=" + std::to_string(DiaDeObjetivos) + ',' + std::to_string(UltimaComida);
	for (uint8 Cuenta : CuentaDelDia) Jornada += ',' + std::to_string(int(Cuenta));
	Resto += Jornada + '\n';
	Resto += Actividades.TextoDeGuardado();
	Resto += lineas_de_vuelo(Vuelo);
	Resto += lineas_de_maquinista(Maquinista);
	Resto += linea_de_saltos(Saltos);
	Resto += lineas_de_bienes(V.Registro);
	anadir_linea(Resto, "compra=%d,%d,%d", V.DiaDelPedido, V.MinutoDelPedido, V.PedidoEnExposicion ? 1 : 0);
	for (size_t I = 0; I < V.PiezasPedidas.size() && I < size_t(MaximoDePiezasPedidas); ++I)
		anadir_linea(Resto, "pieza_pedida=%d,%d", V.PiezasPedidas[I].Pieza, V.PiezasPedidas[I].Dia);
	Resto += LineasDeHerramientas().Utf8();
	Resto += TextoDeArticulos().Utf8();
	Resto += TextoDeTierras().Utf8();
	Resto += LineasDeEmpresa().Utf8();
	Resto += LineasDeTierra().Utf8();
	Resto += LineasDeExploracion().Utf8();
	Resto += TextoDeSituaciones().Utf8();
	const int32* B = V.BateriaDeTraccion;
	anadir_linea(Resto, "bateria=%d,%d,%d,%d,%d,%d,%d", B[0], B[1], B[2], B[3], B[4], B[5], B[6]);
	anadir_linea(Resto, "wallbox=%d", V.DiaDelWallbox);
	for (const auto& [Zona, Actos] : ActosCiudadanos)
	{
		const auto [MunicipioX, MunicipioY] = Zona;
		for (const ActoCiudadano& A : Actos)
			anadir_linea(Resto, "ciudadano=%lld,%lld,%d,%d,%d,%d", (long long)MunicipioX, (long long)MunicipioY, A.Valor1, int(A.Tipo), A.Valor2, A.Valor3);
	}
	const FRecogidaDeFirmas& Fi = RecogidaDeFirmas;
	anadir_linea(Resto, "firmas=%lld,%lld,%d,%d,%d,%d", (long long)Fi.ZonaX, (long long)Fi.ZonaY, int(Fi.Tipo), Fi.Firmas, Fi.Inicio, Fi.UltimoDia);
	for (const FApoyoDeEspacio& E : EspaciosApoyados) anadir_linea(Resto, "espacio=%llu,%d", (unsigned long long)E.Espacio, E.Mes);
	for (const FMunicipioVisitado& M : MunicipiosVisitados) anadir_linea(Resto, "municipio=%lld,%lld,%d", (long long)M.ZonaX, (long long)M.ZonaY, M.Dia);
	const int64_t* Cu = V.CuentasDeLaFamilia;
	anadir_linea(Resto, "cuentas_familia=%lld,%lld,%lld,%lld,%lld,%d", (long long)Cu[0], (long long)Cu[1], (long long)Cu[2], (long long)Cu[3],
	      (long long)Cu[4], V.DiaDeLasCuentas);
	anadir_linea(Resto, "energia=%d,%d,%d,%d,%d", V.CargaDeBateria, V.GlpDelVehiculo, V.DiaDelGlp, V.MinutoDeLaUltimaCarga, V.EnergiaCargadaEnCasa);
	const int32* Ca = V.Casa;
	anadir_linea(Resto, "casa=%d,%d,%d,%d,%d,%d", Ca[0], Ca[1], Ca[2], Ca[3], Ca[4], Ca[5]);
	for (const Repostaje& R : V.ListaDeRepostajes) anadir_linea(Resto, "repostaje=%d,%d,%d,%d", R.Dia, R.Minuto, R.Energia, R.Litros);
	anadir_linea(Resto, "cinturon=%d,%d,%d,%d", V.Cinturon[0], V.Cinturon[1], V.Cinturon[2], V.Cinturon[3]);
	for (int I = 0; I < 4; ++I)
	{
		const int32* K = V.Contenedores[I];
		anadir_linea(Resto, "%s=%d,%d,%d,%d,%d,%d", NombresDeContenedor[I], K[0], K[1], K[2], K[3], K[4], K[5]);
	}
	anadir_linea(Resto, "aparatos=%d,%d,%d", V.LenaEnLaEstufa, V.EstufaEncendida ? 1 : 0, V.LuzEncendida ? 1 : 0);
	for (const BultoGuardado& Bu : V.Bultos)
		anadir_linea(Resto, "bulto=%lld,%lld,%lld,%lld,%lld,%lld", (long long)Bu.Tipo, (long long)Bu.Cantidad, (long long)Bu.X, (long long)Bu.Y,
		             (long long)Bu.Z, (long long)Bu.Giro);
	anadir_linea(Resto, "curso=%llu,%d", (unsigned long long)V.DatosDelCurso.semilla, int32(V.DatosDelCurso.segundo));
	for (const DecisionDelCurso& H : V.DatosDelCurso.Decisiones)
		anadir_linea(Resto, "hito=%d,%d,%d,%llu", H.Dia, int32(H.Tipo), int32(H.Valor), (unsigned long long)H.Id);

	anadir_linea(T, "vehiculo=%d,%llu,%d,%d,%d", V.Vehiculo, (unsigned long long)V.SemillaDelVehiculo, V.AnoDelVehiculo, V.MetrosDelVehiculo,
	      V.CombustibleDelVehiculo);
	anadir_linea(T, "prestamo=%d,%d,%d,%d,%d", V.DeudaDelVehiculo, V.CuotaDelVehiculo, V.CuotasPendientes, V.DiaDeLaCuota, V.ImpagosDelVehiculo);
	PosicionGuardada = Posicion;
	return FString(con_comprobacion(T + Resto));
}

FMulvoGlobalCoord AMulvoPlayerController::PosicionDelJugadorParaGuardar() const
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return PosicionGuardada;
	// While driving: where getting out of the car puts the player, 90 cm beyond its left side, a metre above the ground.
	if (Conduciendo && CuerpoVehiculo)
	{
		const USceneComponent* Raiz = CuerpoVehiculo->GetRootComponent();
		const FTransform Coche = Raiz ? Raiz->GetComponentTransform() : FTransform();
		FVector Punto = Coche.TransformPosition(FVector(0.0, -(MitadDelAnchoDelCoche + 90.0), 0.0));
		Punto.Z = GM->AlturaDelSuelo(Punto) + 100.0;
		return FMulvoGlobalCoord::DesdeVectorLocal(Punto, GM->Origen);
	}
	if (const APawn* Peon = GetPawn<APawn>()) return FMulvoGlobalCoord::DesdeVectorLocal(GM->PosicionParaGuardar(Peon->GetActorLocation()), GM->Origen);
	return PosicionGuardada;
}

void AMulvoPlayerController::GuardarPartidaLocal()
{
	++GuardadosLocales;
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !GM->CursoDeLaPartida) return;
	MULVO_ETAPA("guardado");
	RecogerBultos();
	const FString Texto = TextoDePartida();
	MULVO_ETAPA("guardado.escritura");
	// A failed write is told to the player; the flag only says a running save exists on disk.
	if (!EscribirPartidaLocal(Texto.Utf8(), false) && !bPartidaLocalRetenida) Avisar(AvisoDePartidaSinGuardar);
}

bool AMulvoPlayerController::EscribirPartidaLocal(const std::string& Texto, bool bConBOM)
{
	if (bPartidaLocalRetenida)
	{
		// The file there is a refused save that could not be moved aside: keeping it beats saving this run.
		if (!bRetencionAvisada)
		{
			bRetencionAvisada = true;
			UE_LOG(LogMulvo, Warning, "No se guarda la partida en curso en %s: alli sigue la partida que no se pudo abrir", *ruta_de_partida_local());
			Avisar(AvisoDePartidaRetenida);
		}
		return false;
	}
	if (FGuardadoDeFondo::Pedido())
	{
		// Told on a later frame, by AtenderGuardadoDeFondo.
		escribir_fichero_de_partida_de_fondo(ruta_de_partida_local(), Texto, bConBOM);
		return true;
	}
	if (!escribir_fichero_de_partida(ruta_de_partida_local(), Texto, bConBOM)) return false;
	HayPartidaLocal = true;
	return true;
}

bool AMulvoPlayerController::LeerPartida(const std::string& Texto)
{
	const PartidaComprobada Comprobada = comprobar_partida(Texto);
	MotivoDeLectura() = texto_del_rechazo(Comprobada.Motivo);
	if (!Comprobada.Valida()) return false;
	// Everything is read into copies first; a refused value leaves the game as it was.
	VidaDelJugador V;
	// The header starts empty; the controller's own members a file may leave out keep their current values.
	FString Nombre, Ranura;
	double Jugado = 0, Desde = 3600;
	bool bAlguna = false, bCamp = bCampamento;
	int32 Dia = DiaGuardado;
	int32 Frente = -1; // the furthest day the game had booked; an older file without it booked up to its own day
	std::optional<double> Hora; // the game mode's hour changes only when the file gives one
	std::vector<mulvo::escena::LaborSinAcabar> SinAcabar; // the labours left unfinished at a working day's end
	TMap<uint32, int32> Retirados = RetiradosCargados;
	FMulvoGlobalCoord Pos = PosicionGuardada;
	FNecesidades Cuerpo = Necesidades;
	int32 DiaObj = DiaDeObjetivos;
	int32 Comida = UltimaComida;
	uint8 Cuentas[11];
	std::copy(std::begin(CuentaDelDia), std::end(CuentaDelDia), std::begin(Cuentas));
	ferrovia::EstadoDeMaquinista Maq;
	EstadoDeVuelo Vue;
	LibroDeSaltos Sal;
	TArray<FMunicipioVisitado> Visitados;
	std::map<std::pair<int64, int64>, std::vector<ActoCiudadano>> Actos;
	FRecogidaDeFirmas Recogida;
	TArray<FApoyoDeEspacio> Apoyos;
	mulvo::escena::ListaDeActividades Ocio;
	bool bCursoVisto = false;
	std::optional<std::array<int32, 5>> Prestamo; // debt, instalment, instalments left, next one's day, missed
	// The keys whose values lay beyond what the game reaches and were brought back within it: told once the load is applied.
	std::vector<std::string> Ajustados;
	auto Acotar = [&Ajustados](auto Valor, auto Minimo, auto Maximo, const char* Clave) {
		using T = decltype(Valor);
		const T R = std::clamp<T>(Valor, T(Minimo), T(Maximo));
		if (R != Valor && std::find(Ajustados.begin(), Ajustados.end(), Clave) == Ajustados.end()) Ajustados.push_back(Clave);
		return R;
	};
	// Every field must be a finite number where it is one: a file with "nan" or "inf" in one is refused whole.
	for (std::string_view L : Comprobada.Lineas)
	{
		std::string_view K, Va;
		if (!partir_linea(L, K, Va) || EsDeTexto(K)) continue;
		for (size_t I = 0; I <= Va.size();)
		{
			const size_t J = std::min(Va.find_first_of(",:", I), Va.size());
			if (NoEsFinito(Va.substr(I, J - I)))
			{
				UE_LOG(LogMulvo, Warning, "[MulvoPartida] La partida tiene un numero que no es finito en la linea %.*s: no se abre", int(std::min<size_t>(K.size(), 64)), K.data());
				MotivoDeLectura() = "tiene un numero que no es finito";
				return false;
			}
			I = J + 1;
		}
	}
	// The lines of each key counted as they are read; beyond the cap the rest of that key's lines are skipped.
	std::map<std::string, int32> LineasPorClave;
	std::set<std::string> RegistrosVistos;
	// Lines whose key the game writes: a text with none holds nothing of a game (a file cut down to its
	// tag with other bytes after it), and taking it would start a game of defaults in its place.
	int32 ClavesDeLaPartida = 0;
	for (std::string_view L : Comprobada.Lineas)
	{
		std::string_view K, Va;
		if (!partir_linea(L, K, Va)) continue;
		{
			std::string Clave(K.substr(0, std::min<size_t>(K.size(), 64)));
			for (char& Ch : Clave) Ch = char(std::tolower((unsigned char)Ch));
			const int32 Tope = Clave == "emp_negocio" ? MaximoDeNegocios
			                   : Clave.rfind("emp", 0) == 0 ? MaximoDeLineasDeEmpresa
			                   : Clave == "bien" || Clave == "permiso" ? MaximoDeBienes
			                                                           : MaximoDeLineasPorClave;
			if (++LineasPorClave[Clave] > Tope)
			{
				if (LineasPorClave[Clave] == Tope + 1)
				{
					UE_LOG(LogMulvo, Warning, "[MulvoPartida] Mas de %d lineas %s en la partida: se leen las primeras", Tope, Clave.c_str());
					Ajustados.push_back(Clave + " (mas de " + std::to_string(Tope) + " lineas)");
				}
				continue;
			}
		}
		// A record written twice is read once: possessions, the company's rows, orders and the places and
		// stops a game makes are each one of a kind, and a copied line would double them.
		if (EsRegistroUnico(K) && !RegistrosVistos.insert(MinusculasDe(K) + "=" + std::string(Va)).second)
		{
			if (std::find(Ajustados.begin(), Ajustados.end(), MinusculasDe(K) + " repetida") == Ajustados.end()) Ajustados.push_back(MinusculasDe(K) + " repetida");
			continue;
		}
		auto Es = [&](const char* N) { return misma_clave(K, N); };
		auto Empieza = [&](std::string_view P) { return K.size() >= P.size() && misma_clave(K.substr(0, P.size()), P); };
		std::vector<std::string_view> C;
		++ClavesDeLaPartida;
		if (Es("modo")) V.Modo = leer_campo_uint8(Va); // an unknown mode refuses the file once all is read
		else if (Es("nombre")) Nombre = FString(limpiar_nombre(texto_imprimible(Va.substr(0, std::min<size_t>(Va.size(), 1024)))));
		else if (Es("jugado_s")) Jugado = double(Acotar(leer_campo_int64(Va), 0, MaximoDeSegundos, "jugado_s"));
		else if (Es("desde_guardado_s")) Desde = double(Acotar(leer_campo_int64(Va), 0, MaximoDeSegundos, "desde_guardado_s"));
		else if (Es("guardada_alguna")) bAlguna = leer_campo_bool(Va);
		else if (Es("ranura")) Ranura = Va.empty() ? FString() : FString(nombre_de_fichero(Va)); // always a valid file name
		else if (Es("semilla")) V.Semilla = leer_campo_uint64(Va);
		else if (Es("familia"))
		{
			if (Va.find(',') == std::string_view::npos) V.Familia = leer_campo_int32(Va);
		}
		else if (Es("hechos")) V.Hechos = leer_campo_uint32(Va);
		else if (Es("movil")) V.Movil = leer_campo_bool(Va);
		else if (Es("dinero")) V.Dinero = leer_campo_int32(Va);
		else if (Es("lena")) V.Existencias[0] = Acotar(leer_campo_int32(Va), 0, INT32_MAX, "lena");
		else if (Es("piedra")) V.Existencias[1] = Acotar(leer_campo_int32(Va), 0, INT32_MAX, "piedra");
		else if (Es("agua")) V.Existencias[2] = Acotar(leer_campo_int32(Va), 0, INT32_MAX, "agua");
		else if (Es("comida")) V.Existencias[3] = Acotar(leer_campo_int32(Va), 0, INT32_MAX, "comida");
		else if (Es("llave_casa")) V.LlaveCasa = leer_campo_bool(Va);
		else if (Es("llaves_vecinas")) V.LlavesVecinas = leer_campo_uint32(Va);
		else if (Es("dia")) Dia = Acotar(leer_campo_int32(Va), 0, DiaMaximoDeLaPartida, "dia");
		else if (Es("retirados"))
		{
			Retirados.clear();
			for (std::string_view Par : campos_de_valor(Va))
			{
				const size_t Dos = Par.find(':');
				if (Dos == std::string_view::npos) continue;
				const uint32 Id = leer_campo_uint32(Par.substr(0, Dos));
				if (!Retirados.Contains(Id) && Retirados.Num() >= MaximoDeRetirados)
				{
					if (std::find(Ajustados.begin(), Ajustados.end(), "retirados") == Ajustados.end()) Ajustados.push_back("retirados");
					continue;
				}
				Retirados[Id] = std::clamp(leer_campo_int32(Par.substr(Dos + 1)), 0, DiaMaximoDeLaPartida);
			}
		}
		else if (Es("campamento")) bCamp = leer_campo_bool(Va);
		else if (Es("x_mm")) Pos.XMm = Acotar(leer_campo_int64(Va), -LimiteDePosicionMm, LimiteDePosicionMm, "x_mm");
		else if (Es("y_mm")) Pos.YMm = Acotar(leer_campo_int64(Va), -LimiteDePosicionMm, LimiteDePosicionMm, "y_mm");
		else if (Es("z_mm")) Pos.ZMm = Acotar(leer_campo_int64(Va), -LimiteDeAlturaGuardadaMm, LimiteDeAlturaGuardadaMm, "z_mm");
		else if (Es("hora"))
		{
			const double H = leer_campo_real(Va);
			Hora = H >= 0.0 && H < 24.0 ? H : 12.0;
			if (*Hora != H) Acotar(1, 0, 0, "hora");
		}
		else if (Es("mano_cosa")) V.ManoCosa = uint8(Acotar(leer_campo_int32(Va), 0, 5, "mano_cosa"));
		else if (Es("mano_cantidad")) V.ManoCantidad = Acotar(leer_campo_int32(Va), 0, INT32_MAX, "mano_cantidad");
		else if (Es("encargos_dia")) V.EncargosDia = Acotar(leer_campo_int32(Va), -1, DiaMaximoDeLaPartida, "encargos_dia");
		else if (Es("encargos_progreso")) V.EncargosProgreso = leer_campo_uint32(Va);
		else if (Es("piso"))
		{
			// Nine fields in an older file, without the instalment: its mortgage keeps the 70 % one.
			C = campos_de_valor(Va);
			if (C.size() != 9 && C.size() != 10) continue;
			int32 F[10] = {};
			for (size_t I = 0; I < C.size(); ++I) F[I] = leer_campo_int32(C[I]);
			// Within the contract's range: one of the four flats, days of the game, amounts up to the dearest flat, two missed payments at most.
			const int32 P = PrecioMaximoDePiso;
			V.Piso = {Acotar(F[0], -1, 3, "piso"), Acotar(F[1], -1, 3, "piso"), Acotar(F[2], 0, DiaMaximoDeLaPartida, "piso"), Acotar(F[3], 0, P, "piso"),
			          Acotar(F[4], 0, DiaMaximoDeLaPartida, "piso"), Acotar(F[5], 0, 2, "piso"), F[6] != 0, F[7] != 0, Acotar(F[8], 0, P, "piso"),
			          Acotar(F[9], 0, P, "piso")};
		}
		else if (Es("vehiculo"))
		{
			if (!CamposExactos(Va, 5, C)) continue;
			V.Vehiculo = Acotar(leer_campo_int32(C[0]), -1, NumVehiculosDeCatalogo - 1, "vehiculo");
			V.SemillaDelVehiculo = leer_campo_uint64(C[1]);
			V.AnoDelVehiculo = leer_campo_int32(C[2]);
			V.MetrosDelVehiculo = Acotar(leer_campo_int32(C[3]), 0, INT32_MAX, "vehiculo");
			V.CombustibleDelVehiculo = Acotar(leer_campo_int32(C[4]), 0, INT32_MAX, "vehiculo");
		}
		else if (Es("prestamo"))
		{
			int32 F[5];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			// Held to the car's contract once the car is known (after every line).
			Prestamo = {F[0], F[1], F[2], F[3], F[4]};
		}
		else if (Es("pozo"))
		{
			if (!CamposExactos(Va, 2, C)) continue;
			V.PozoUnidades = Acotar(leer_campo_int64(C[0]), 0, INT64_MAX, "pozo");
			V.PozoDia = leer_campo_int32(C[1]);
		}
		else if (Es("trabajo"))
		{
			if (!LeerExactos(Va, V.TrabajoDelJugador, leer_campo_int32)) continue;
			V.TrabajoDelJugador[0] = Acotar(V.TrabajoDelJugador[0], -1, 5, "trabajo");
		}
		else if (Es("cuerpo"))
		{
			double F[2];
			if (!LeerExactos(Va, F, leer_campo_real)) continue;
			// "nan" would pass through the clamp: it keeps the value as it was.
			if (!std::isnan(F[0])) Cuerpo.Hambre = Acotar(F[0], 0.0, 100.0, "cuerpo");
			if (!std::isnan(F[1])) Cuerpo.Energia = Acotar(F[1], 0.0, 100.0, "cuerpo");
		}
		else if (Es("jornada"))
		{
			// The day and the last meal at least; then up to eleven counters, the rest keep their values.
			C = campos_de_valor(Va);
			if (C.size() < 2) continue;
			DiaObj = leer_campo_int32(C[0]);
			Comida = leer_campo_int32(C[1]);
			for (size_t I = 2; I < C.size() && I < 13; ++I) Cuentas[I - 2] = uint8(Acotar(leer_campo_int32(C[I]), 0, 250, "jornada"));
		}
		else if (bool bEmpresa = false; leer_linea_de_empresa(K, Va, V, &bEmpresa))
		{
			if (bEmpresa) Acotar(1, 0, 0, std::string(K.substr(0, std::min<size_t>(K.size(), 64))).c_str());
		}
		else if (V.LeerLineaDeHerramientas(K, Va) || V.LeerLineaDeArticulos(K, Va) || V.LeerLineaDeSituacion(K, Va) || V.LeerLineaDeTierra(K, Va) ||
		         V.LeerLineaDeExploracion(K, Va) || V.LeerLineaDeTierras(K, Va) || leer_linea_de_bienes(K, Va, V.Registro)) {}
		else if (Empieza("actividades."))
		{
			std::string Clave(K); // keys are read without regard to case
			for (char& Ch : Clave) Ch = char(std::tolower((unsigned char)Ch));
			Ocio.LeerLinea(Clave, Va);
		}
		else if (Empieza("salto.")) leer_linea_de_saltos(Sal, K, Va);
		else if (Empieza("maquinista.")) Maq.LeerLinea(K, Va);
		else if (Empieza("vuelo.")) Vue.LeerLinea(K, Va);
		else if (Es("compra"))
		{
			int32 F[3];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			// The delivery is worked out in days from the order's: an order day past the calendar would run off its end.
			V.DiaDelPedido = Acotar(F[0], -1000, DiaMaximoDeLaPartida, "compra"), V.MinutoDelPedido = F[1], V.PedidoEnExposicion = F[2] != 0;
		}
		else if (Es("pieza_pedida"))
		{
			int32 F[2];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			// One of the dealership's accessories, and no more pending than the dealership takes.
			if (F[0] < 0 || F[0] >= int32(accesorios_del_coche.size()) || int32(V.PiezasPedidas.size()) >= MaximoDePiezasPedidas)
			{
				if (std::find(Ajustados.begin(), Ajustados.end(), "pieza_pedida") == Ajustados.end()) Ajustados.push_back("pieza_pedida");
				continue;
			}
			V.PiezasPedidas.push_back({F[0], Acotar(F[1], 0, DiaMaximoDeLaPartida, "pieza_pedida")});
		}
		else if (Es("bateria")) LeerExactos(Va, V.BateriaDeTraccion, leer_campo_int32);
		else if (Es("wallbox")) V.DiaDelWallbox = Acotar(leer_campo_int32(Va), -1, DiaMaximoDeLaPartida, "wallbox");
		else if (Es("firmas"))
		{
			if (CamposExactos(Va, 6, C))
				Recogida = {leer_campo_int64(C[0]), leer_campo_int64(C[1]), leer_campo_uint8(C[2]), leer_campo_int32(C[3]), leer_campo_int32(C[4]),
				            leer_campo_int32(C[5])};
		}
		else if (Es("espacio"))
		{
			if (CamposExactos(Va, 2, C)) Apoyos.Add(FApoyoDeEspacio{leer_campo_uint64(C[0]), leer_campo_int32(C[1])});
		}
		else if (Es("ciudadano") || Es("alegacion"))
		{
			// Six fields; five leave the third value 0; four are x, y and two values, of kind 0.
			C = campos_de_valor(Va);
			if (C.size() >= 4 && C.size() <= 6)
			{
				const bool bCorto = C.size() == 4;
				ActoCiudadano A{leer_campo_int32(C[2]), bCorto ? uint8(0) : leer_campo_uint8(C[3]), leer_campo_int32(C[bCorto ? 3 : 4]),
				              C.size() == 6 ? leer_campo_int32(C[5]) : 0};
				const int64 MunicipioX = leer_campo_int64(C[0]), MunicipioY = leer_campo_int64(C[1]);
				Actos[{MunicipioX, MunicipioY}].push_back(A);
			}
		}
		else if (Es("municipio"))
		{
			if (CamposExactos(Va, 3, C)) Visitados.Add(FMunicipioVisitado{leer_campo_int64(C[0]), leer_campo_int64(C[1]), leer_campo_int32(C[2]), 1});
		}
		else if (Es("cuentas_familia"))
		{
			if (!CamposExactos(Va, 6, C)) continue;
			for (size_t I = 0; I < 5; ++I) V.CuentasDeLaFamilia[I] = leer_campo_int64(C[I]);
			V.DiaDeLasCuentas = leer_campo_int32(C[5]);
		}
		else if (Es("energia"))
		{
			int32 F[5];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			V.CargaDeBateria = F[0], V.GlpDelVehiculo = F[1], V.DiaDelGlp = F[2], V.MinutoDeLaUltimaCarga = F[3], V.EnergiaCargadaEnCasa = F[4];
		}
		else if (Es("casa")) LeerExactos(Va, V.Casa, leer_campo_int32);
		else if (Es("dias_contados")) Frente = Acotar(leer_campo_int32(Va), -1, DiaMaximoDeLaPartida, "dias_contados");
		else if (Es("labor_sin_acabar"))
		{
			if (!CamposExactos(Va, 4, C)) continue;
			// A share between nothing and the whole labour, on days of the game; one a plot, a few in all.
			mulvo::escena::LaborSinAcabar L{leer_campo_uint64(C[0]), leer_campo_int32(C[1]), leer_campo_int32(C[2]), leer_campo_real(C[3])};
			const bool Fuera = !(L.Avance > 0.0 && L.Avance < 1.0) || SinAcabar.size() >= mulvo::escena::LaboresSinAcabarMaximas ||
			                   std::any_of(SinAcabar.begin(), SinAcabar.end(), [&](const mulvo::escena::LaborSinAcabar& O) { return O.Parcela == L.Parcela; });
			if (Fuera)
			{
				Acotar(1, 0, 0, "labor_sin_acabar");
				continue;
			}
			L.DiaDeLaLabor = Acotar(L.DiaDeLaLabor, 0, DiaMaximoDeLaPartida, "labor_sin_acabar");
			L.DiaDeSeguir = Acotar(L.DiaDeSeguir, 0, DiaMaximoDeLaPartida, "labor_sin_acabar");
			SinAcabar.push_back(L);
		}
		else if (Es("repostaje"))
		{
			int32 F[4];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			V.ListaDeRepostajes.push_back({F[0], F[1], int32(uint8(F[2])), F[3]});
		}
		else if (Es("cinturon"))
		{
			// A slot is taken only from a field of its own that reads 1 to 5.
			C = campos_de_valor(Va);
			for (size_t I = 0; I < 4 && I < C.size(); ++I)
				if (const int32 K = leer_campo_int32(C[I]); K >= 1 && K <= 5) V.Cinturon[I] = uint8(K);
		}
		else if (Es("aparatos"))
		{
			int32 F[3];
			if (!LeerExactos(Va, F, leer_campo_int32)) continue;
			V.LenaEnLaEstufa = Acotar(F[0], 0, INT32_MAX, "aparatos"), V.EstufaEncendida = F[1] != 0, V.LuzEncendida = F[2] != 0;
		}
		else if (Es("bulto"))
		{
			int64_t F[6];
			if (!LeerExactos(Va, F, leer_campo_int64)) continue;
			// A crate lies in the region, within the heights a player reaches.
			F[2] = Acotar(F[2], -LimiteDePosicionMm, LimiteDePosicionMm, "bulto");
			F[3] = Acotar(F[3], -LimiteDePosicionMm, LimiteDePosicionMm, "bulto");
			F[4] = Acotar(F[4], -LimiteDeAlturaGuardadaMm, LimiteDeAlturaGuardadaMm, "bulto");
			V.Bultos.push_back(BultoGuardado{F[0], F[1], F[2], F[3], F[4], F[5]});
		}
		else if (Es("curso"))
		{
			if (!CamposExactos(Va, 2, C)) continue;
			V.DatosDelCurso.semilla = leer_campo_uint64(C[0]);
			V.DatosDelCurso.segundo = uint64_t(Acotar(leer_campo_int32(C[1]), 0, INT32_MAX, "curso"));
			bCursoVisto = true;
		}
		else if (Es("hito"))
		{
			if (!CamposExactos(Va, 4, C)) continue;
			anotar_decision(V.DatosDelCurso, {leer_campo_int32(C[0]), uint32_t(leer_campo_int32(C[1])), leer_campo_uint8(C[2]), leer_campo_uint64(C[3])});
		}
		else
		{
			bool bContenedor = false;
			for (int I = 0; I < 4; ++I)
				if (Es(NombresDeContenedor[I])) LeerCampos(Va, V.Contenedores[I], AlMenosCero), bContenedor = true;
			if (!bContenedor) --ClavesDeLaPartida;
		}
	}
	if (ClavesDeLaPartida == 0)
	{
		UE_LOG(LogMulvo, Warning, "[MulvoPartida] La partida no tiene ninguna linea de una partida: no se abre");
		MotivoDeLectura() = "no tiene ningun valor de una partida";
		return false;
	}
	// A storage place holds what fits in its room (the boot's goods stay when the car changes: the largest boot);
	// what is beyond it goes, the heaviest kinds first, and slot 0 holds nothing.
	for (int I = 0; I < 4; ++I)
	{
		int32* K = V.Contenedores[I];
		const CapacidadDeMaletero Mayor = maletero_de("Furgoneta", 3, 3000.0);
		const CapacidadDeMaletero Hueco{I == 0 ? Mayor.Kg : contenedor_del_jugador(uint8(I), {}, nullptr).Contenido.CapacidadKg,
		                                I == 0 ? Mayor.Litros : contenedor_del_jugador(uint8(I), {}, nullptr).Contenido.CapacidadLitros};
		bool Fuera = K[0] != 0;
		K[0] = 0;
		double Kg = 0, Litros = 0;
		for (uint8 C = 1; C <= 5; ++C) Kg += double(K[C]) * kg_por_unidad(C), Litros += double(K[C]) * litros_por_unidad(C);
		for (uint8 C = 5; C >= 1 && (Kg > Hueco.Kg + 1e-9 || Litros > Hueco.Litros + 1e-9); --C)
		{
			const double Uk = kg_por_unidad(C), Ul = litros_por_unidad(C);
			const double Sobra = std::max(Uk > 0 ? (Kg - Hueco.Kg) / Uk : 0.0, Ul > 0 ? (Litros - Hueco.Litros) / Ul : 0.0);
			const int32 Quitar = int32(std::min(double(K[C]), std::ceil(Sobra - 1e-9)));
			if (Quitar <= 0) continue;
			K[C] -= Quitar, Kg -= Quitar * Uk, Litros -= Quitar * Ul, Fuera = true;
		}
		if (Fuera) Acotar(1, 0, 0, NombresDeContenedor[I]);
	}
	if (V.Modo >= 5)
	{
		MotivoDeLectura() = texto_del_rechazo(MotivoDeRechazo::Antiguo);
		return false;
	}
	// The car's credit is the one the dealership gives for that car: an instalment no larger than its shortest
	// term's, no more instalments than its longest term, the debt those instalments left, the next one due
	// within the game's days plus a month and two missed at most. No car, no credit.
	// The registry marks a car on a loan: a loan line that says none (or no line) does not take the loan away. It is
	// held to the contract that is surest for the lender: the shortest term's instalment, counted from the order day.
	const Bien* CocheDelRegistro = V.Registro.PrimeroDe(TitularJugador, BienVehiculo);
	if (CocheDelRegistro && CocheDelRegistro->Gravamen && (!Prestamo || (*Prestamo)[1] <= 0 || (*Prestamo)[2] <= 0))
		if (const VehiculoDeCatalogo* Coche = vehiculo_de_catalogo(V.Vehiculo); Coche && Coche->PlazoMaximo() > 0)
		{
			const int32 Plazo = plazos_de_la_financiera.front();
			const int32 Pasados = std::clamp((Dia - std::clamp(V.DiaDelPedido, 0, Dia)) / 30, 0, Plazo - 1);
			OfertaDeCoche Oferta;
			Oferta.Fila = uint64(V.Vehiculo);
			Oferta.Precio = Coche->Precio;
			const int32 Cuota = condiciones_de_credito(Oferta, Plazo).Cuota;
			const int32 Quedan = Plazo - Pasados;
			const int32 Siguiente = std::max(std::clamp(V.DiaDelPedido, 0, Dia) + 30 * (Pasados + 1), Dia);
			Prestamo = {Cuota * Quedan, Cuota, Quedan, Siguiente, 0};
			Acotar(1, 0, 0, "prestamo");
		}
	if (Prestamo)
	{
		const auto [Deuda, Cuota, Pendientes, DiaDeCuota, Impagos] = *Prestamo;
		int32 CuotaMaxima = 0, PlazoMaximo = 0;
		if (const VehiculoDeCatalogo* Coche = vehiculo_de_catalogo(V.Vehiculo); Coche && Coche->PlazoMaximo() > 0)
		{
			OfertaDeCoche Oferta;
			Oferta.Fila = uint64(V.Vehiculo);
			Oferta.Precio = Coche->Precio;
			CuotaMaxima = condiciones_de_credito(Oferta, plazos_de_la_financiera.front()).Cuota;
			PlazoMaximo = Coche->PlazoMaximo();
		}
		V.CuotaDelVehiculo = Acotar(Cuota, 0, CuotaMaxima, "prestamo");
		V.CuotasPendientes = Acotar(Pendientes, 0, PlazoMaximo, "prestamo");
		if (V.CuotaDelVehiculo == 0 || V.CuotasPendientes == 0) V.CuotaDelVehiculo = V.CuotasPendientes = 0;
		const int32 DeudaDelContrato = V.CuotaDelVehiculo * V.CuotasPendientes;
		V.DeudaDelVehiculo = Acotar(Deuda, DeudaDelContrato, DeudaDelContrato, "prestamo");
		V.DiaDeLaCuota = Acotar(DiaDeCuota, 0, DiaMaximoDeLaPartida + 30, "prestamo");
		V.ImpagosDelVehiculo = Acotar(Impagos, 0, V.CuotasPendientes ? 2 : 0, "prestamo");
	}
	// A flying licence comes only from its course's exam, which the logbook must be ready for; the theory
	// has nine subjects and there are five courses.
	{
		const EstadoDeVuelo Leido = Vue;
		Vue.MateriasAprobadas &= (1u << 9) - 1u;
		Vue.CursoMatriculado = std::clamp(Vue.CursoMatriculado, -1, 4);
		for (uint8 L = 0; L < 8; ++L)
			if ((Vue.Licencias >> L & 1u) && (L >= 5 || !aviacion::progreso_de_licencia(Vue, L).Listo)) Vue.Licencias &= uint8(~(1u << L));
		if (!(Vue == Leido)) Acotar(1, 0, 0, "vuelo.estado");
	}
	// The places the sections gave (felled trees, dug holes, the route's stops) lie in the region too.
	constexpr double LimiteReal = double(LimiteDePosicionMm);
	for (ArbolTalado& A : V.Talados)
		A.X = Acotar(A.X, -LimiteDePosicionMm, LimiteDePosicionMm, "talado"), A.Y = Acotar(A.Y, -LimiteDePosicionMm, LimiteDePosicionMm, "talado");
	for (Hoyo& H : V.Hoyos)
		H.X = Acotar(H.X, -LimiteDePosicionMm, LimiteDePosicionMm, "hoyo"), H.Y = Acotar(H.Y, -LimiteDePosicionMm, LimiteDePosicionMm, "hoyo");
	for (PuntoDeRuta& Pr : V.ParadasLeidas)
		Pr.X = Acotar(Pr.X, -LimiteReal, LimiteReal, "parada"), Pr.Y = Acotar(Pr.Y, -LimiteReal, LimiteReal, "parada");
	// Without a course line the course is made from the file's own seed and day.
	if (!bCursoVisto) V.DatosDelCurso.semilla = V.Semilla, V.DatosDelCurso.segundo = uint64_t(Dia);
	// A save that carries its tools keeps them; an older one gets the starting tools of its own seed.
	if (!V.AtributosSembrados && std::any_of(std::begin(V.Herramientas), std::end(V.Herramientas), [](const HerramientaPropia& H) { return H.Estado != 0; }))
		V.AtributosSembrados = Acotar(0, 1, 1, "herramientas_iniciadas") != 0;
	V.SembrarAtributos();

	// Applied: the record, the controller's own fields, then the world is prepared for the saved day.
	// The car is built again from the loaded record: it stands at the house, stopped, handbrake on.
	RetirarCoche();
	Vida = std::move(V);
	PuntosDeRuta = std::move(Vida.ParadasLeidas);
	Vida.ParadasLeidas.clear();
	RutaSucia = true;
	Vuelo = std::move(Vue);
	Saltos = Sal;
	MunicipiosVisitados = std::move(Visitados);
	ActosCiudadanos = std::move(Actos);
	RecogidaDeFirmas = Recogida;
	EspaciosApoyados = std::move(Apoyos);
	Actividades = std::move(Ocio);
	NombreDelMundo = Nombre.IsEmpty() ? FString("Mi mundo") : Nombre;
	RanuraActual = Ranura; // made a valid file name when read, never a path
	SegundosJugados = Jugado;
	SegundosDesdeGuardado = Desde;
	GuardadaAlguna = bAlguna && !RanuraActual.IsEmpty();
	bCampamento = bCamp;
	DiaGuardado = Dia;
	RetiradosCargados = Retirados;
	Necesidades = Cuerpo;
	DiaDeObjetivos = DiaObj;
	UltimaComida = Comida;
	// The needs clock starts again from the loaded hour; the contract step looks at the loaded day afresh.
	RelojDeNecesidades = -1.0;
	DiaDelPiso = -1;
	std::copy(std::begin(Cuentas), std::end(Cuentas), std::begin(CuentaDelDia));
	Maquinista = Maq;
	ModoElegido = Vida.Modo;
	SemillaNueva = Vida.Semilla;
	FamiliaElegida = Vida.Familia;
	Vida.RehacerElDia = true;
	PartidaEmpezada = false; // entered again only through ReanudarPartida
	MenuAbierto = false;
	TarjetaDeInicio = false;
	// The loaded game's books, not the running one's: the day set-up brings the front to the loaded day.
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this))
	{
		GM->Contados.Frente = Frente;
		GM->EstadoDeLasLabores().SinAcabar = std::move(SinAcabar);
	}
	PrepararElMundo();
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this); GM && Hora) GM->PonerHora(*Hora);
	PosicionGuardada = Pos;
	ColocarEnPosicion(Pos);
	// What only the world says is within reach, by the furthest day the game reached.
	if (const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this))
	{
		const int32 Alcanzado = std::max(GM->Dia, GM->Contados.Frente);
		// Keys to the neighbours' houses that stand by then, numbered from 1 as they were built.
		int32 Casas = 0;
		for (const ObraDeLaAldea& O : obras_que_vencen(Alcanzado, GM->Semilla)) Casas += O.Tipo == ObraCasaDeVecino ? 1 : 0;
		const uint32 Casa = Casas >= 32 ? ~0u : (1u << Casas) - 1u;
		if (Vida.LlavesVecinas & ~Casa) Vida.LlavesVecinas &= Casa, Acotar(1, 0, 0, "llaves_vecinas");
		// A car of a model on sale by then: a model not yet sold is no car (and no credit).
		bool Vendido = Vida.Vehiculo < 0;
		for (const OfertaDeCoche& O : ofertas_de_coches((GM->SemillaDelCurso ? GM->SemillaDelCurso : GM->Semilla) ^ 0xC0C4Eull, Alcanzado, &GM->RegistroDelCurso))
			Vendido = Vendido || (O.Nuevo && int64(O.Fila) == int64(Vida.Vehiculo) && O.EnVenta);
		if (!Vendido)
		{
			RetirarCoche();
			Vida.Vehiculo = -1;
			Vida.CuotaDelVehiculo = Vida.CuotasPendientes = Vida.DeudaDelVehiculo = Vida.ImpagosDelVehiculo = 0;
			Acotar(1, 0, 0, "vehiculo");
		}
		// A job at a business of the village open by then.
		if (const FichaDeTrabajo* O = oferta_de_trabajo(Vida.TrabajoDelJugador[0]))
		{
			const bool Abierto = std::any_of(GM->Negocios.begin(), GM->Negocios.end(),
			                                 [&](const SitioDelPueblo& S) { return S.Clase == O->Lugar && S.DiaDeEstreno <= Alcanzado; });
			if (!Abierto) Vida.TrabajoDelJugador[0] = -1, Vida.TrabajoDelJugador[2] = -1, Acotar(1, 0, 0, "trabajo");
		}
	}
	if (!Ajustados.empty())
	{
		std::string Claves;
		for (const std::string& K : Ajustados) Claves += (Claves.empty() ? "" : ", ") + K;
		UE_LOG(LogMulvo, Warning, "[MulvoPartida] %s: %s", AvisoDeValoresAjustados, Claves.c_str());
		Avisar(FString::Printf("%s (%s)", AvisoDeValoresAjustados, Claves.c_str()));
	}
	return true;
}

bool AMulvoPlayerController::CargarPartidaLocal()
{
	std::string Texto, Aparte;
	PartidaComprobada Comprobada;
	// The notice names the copy as it is on disk (".rechazada.2" when an earlier one holds the first name).
	const auto AvisarApartada = [this, &Aparte](const char* Motivo) {
		const std::string Nombre = std::filesystem::path(Aparte).filename().string();
		Avisar(FString::Printf("%s (%s): queda aparte como %s", AvisoDePartidaApartadaAlEmpezar, Motivo, Nombre.c_str()));
	};
	const EstadoDelFichero Estado = leer_fichero_de_partida(ruta_de_partida_local(), Texto, Comprobada, true, &Aparte);
	if (Estado != EstadoDelFichero::Aceptado)
	{
		// A refused file that could not be moved aside: the new game must not write over it.
		if (Estado == EstadoDelFichero::Retenido) bPartidaLocalRetenida = true;
		// Set aside: the player is told in the game, not only in the log.
		if (Estado == EstadoDelFichero::Rechazado) AvisarApartada(texto_del_rechazo(Comprobada.Motivo));
		return false;
	}
	if (LeerPartida(Texto))
	{
		HayPartidaLocal = true;
		return true;
	}
	// Checked but refused by its values (an unknown mode, a number that is not finite): set aside like any other refused file.
	const std::string Motivo = MotivoDeLectura();
	if (!apartar_y_anotar(ruta_de_partida_local(), Motivo.c_str(), &Aparte)) bPartidaLocalRetenida = true;
	else AvisarApartada(Motivo.c_str());
	return false;
}
