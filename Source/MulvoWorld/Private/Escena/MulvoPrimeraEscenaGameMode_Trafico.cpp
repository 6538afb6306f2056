// The aerodromes within 14 km standing in the world (their ground meshes, levelled strips and
// clearings), and the air traffic: launched every 2 s from the aerodromes and timetables around
// the player, flown each frame with the flight model, followed by the camera on demand.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Escena/vuelo_vivo.h"

#include "Actores/MulvoMunicipio.h"
#include "Aviacion/MulvoAeronave.h"
#include "Aviacion/equilibrio.h"
#include "Aviacion/piloto_de_trafico.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Consola/MulvoVariables.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "RedVial/malla_de_aerodromo.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/aritmetica.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <tuple>
#include <string>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = std::numbers::pi;
	constexpr uint64 ClaveDeActorDeAerodromo = 0xAE20D80;
	constexpr size_t MaximoDeVuelos = 14;

	// The reference speeds of a catalogue type at a total mass, by the kilogram: working them out
	// trims the aircraft several times (about 11 ms), and every launch asks for them. Game thread only.
	Velocidades velocidades_de_lanzamiento(const TipoDeAvion& T, double Masa)
	{
		static std::map<std::pair<std::string, int64>, Velocidades> Guardadas;
		const std::pair<std::string, int64> Clave{std::string(T.Id), std::llround(Masa)};
		if (const auto It = Guardadas.find(Clave); It != Guardadas.end()) return It->second;
		return Guardadas.emplace(Clave, velocidades_para_masa(T, double(Clave.second))).first->second;
	}

	// A compass heading (degrees) as a heading of the north-east frame, in radians.
	double rumbo_del_marco(double Grados) { return std::fmod(540.0 - Grados, 360.0) * Pi / 180.0; }

}

void avisar_al_jugador(const AActor* Contexto, const FString& Texto)
{
	UWorld* W = Contexto ? Contexto->GetWorld() : nullptr;
	if (!W) return;
	if (AMulvoPlayerController* C = Cast<AMulvoPlayerController>(static_cast<UObject*>(W->GetFirstPlayerController()))) C->Avisar(Texto);
}

// ---- The aerodromes within 14 km

void AMulvoPrimeraEscenaGameMode::ActualizarAerodromos(const FMulvoGlobalCoord& P)
{
	UWorld* W = GetWorld();
	if (!W) return;
	ClarosDeAerodromos.clear();
	std::set<std::pair<int64, int64>> Celdas;
	// The zones come in the background: an aerodrome shows once its zone is in.
	if (!PrepararZonasDeAerodromos(P.XMm, P.YMm, 14, 2)) return;
	for (const Aerodromo& A : AerodromosCerca(P.XMm, P.YMm, 14))
	{
		const uint64 Clave = A.Clave ^ ClaveDeActorDeAerodromo;
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		// An open aerodrome stands while a larger kind is only planned; the planned kind shows nothing.
		if (F.Fase < 2 && !F.HayAbierta) continue;
		std::vector<PlanoDeAerodromo> Planos;
		if (F.HayAbierta) Planos.push_back(plano_de_aerodromo(A, F.ClaseAbierta, 1.0));
		if (F.Fase == 2) Planos.push_back(plano_de_aerodromo(A, F.ClaseEnObra, F.Avance));
		for (const PlanoDeAerodromo& Plano : Planos)
			for (const TramoNivelado& T : Plano.Tramos)
			{
				const double M = T.MedioAncho + 45000.0;
				for (int64 I = mulvo::CeldaDeMm(int64(std::floor(std::min(T.X0, T.X1) - M))); I <= mulvo::CeldaDeMm(int64(std::floor(std::max(T.X0, T.X1) + M))); ++I)
					for (int64 J = mulvo::CeldaDeMm(int64(std::floor(std::min(T.Y0, T.Y1) - M))); J <= mulvo::CeldaDeMm(int64(std::floor(std::max(T.Y0, T.Y1) + M))); ++J)
						Celdas.insert({I, J});
				const double Largo = std::hypot(T.X1 - T.X0, T.Y1 - T.Y0);
				const int64 N = Largo > 0 ? int64(std::ceil(Largo / std::max(T.MedioAncho, 1000.0))) : 0;
				const int64 Radio = std::llround(T.MedioAncho + 15000.0);
				for (int64 K = 0; K <= N; ++K)
				{
					const double S = N > 0 ? double(K) / double(N) : 0.0;
					ClarosDeAerodromos.push_back({std::llround(T.X0 + (T.X1 - T.X0) * S), std::llround(T.Y0 + (T.Y1 - T.Y0) * S), Radio});
				}
			}
		const uint32 Firma = firma_de_aerodromo(F);

		AMulvoMunicipio*& Actor = AerodromosVistos.FindOrAdd(Clave);
		const bool bNuevo = !Actor;
		if (!Actor)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			Actor = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
		}
		if (!Actor)
		{
			AerodromosVistos.Remove(Clave);
			continue;
		}
		FFirmaDeAerodromo& Guardada = FirmasDeAerodromos.FindOrAdd(Clave);
		if (bNuevo || Guardada.Firma != Firma || Guardada.Rebases != Rebases)
		{
			Actor->SetActorLocation(FVector((A.X - double(Origen.XMm)) * 0.1, (A.Y - double(Origen.YMm)) * 0.1, 0.0));
			MallaMunicipio Malla;
			const PlanoDelSuelo Suelo{A.X, A.Y, A.Rumbo, A.Pendiente};
			for (const PlanoDeAerodromo& Plano : Planos)
			{
				MallasDeAerodromo M;
				malla_de_aerodromo(M, Suelo, suelo_de_plano(Plano, double(Origen.ZMm)), Plano.Elevacion);
				Malla.Pintura.Anadir(M.Pintura);
				Malla.Cerca.Anadir(M.Suelo);
			}
			Actor->Construir(Malla);
			UE_LOG(LogMulvo, Display, "[MulvoAerodromos] %s: fase %d, %d vertices", A.Nombre.c_str(), int32(F.Fase), int32(Malla.Cerca.Posiciones.size()));
			Guardada.Firma = Firma;
			Guardada.Rebases = Rebases;
		}

		// The strips the ground follows, relative to the origin; the cells under them are made again.
		std::vector<TramoDeCalle> Tramos;
		for (const PlanoDeAerodromo& Plano : Planos)
			for (const TramoNivelado& T : Plano.Tramos)
				Tramos.push_back({T.X0 - double(Origen.XMm), T.Y0 - double(Origen.YMm), T.X1 - double(Origen.XMm), T.Y1 - double(Origen.YMm),
					T.Z0 - double(Origen.ZMm), T.Z1 - double(Origen.ZMm), 2.0 * T.MedioAncho});
		const auto It = TramosPorCelda.find(Clave);
		if (It == TramosPorCelda.end() || It->second.size() != Tramos.size())
		{
			TramosPorCelda[Clave] = std::move(Tramos);
			const double Largo = Planos.empty() ? 500.0 : Planos.back().LargoDePista;
			DescargarCeldasCerca(int64(A.X), int64(A.Y), int64(Largo * 500.0 + 1000000.0));
		}
	}
	// The cells under the present aerodromes are built in detail, so that their ground follows the strips.
	CeldasDeDetalle.clear();
	for (const auto& [X, Y] : Celdas) CeldasDeDetalle.insert({int32(X), int32(Y)});
	CeldasDeAerodromos = std::move(Celdas);
}

// ---- Launching

namespace
{
	// The flight's actor with the type's model; with a livery, its three colours over the type's.
	AMulvoAeronave* montar_aeronave(UWorld* W, const TipoDeAvion& T, const VueloPrevisto& Plan, const FVector& Donde)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoAeronave* Actor = W->SpawnActor<AMulvoAeronave>(FTransform(Donde), Siempre);
		if (!Actor) return nullptr;
		ColoresDeAvion Colores = colores_de_avion(T.Id);
		if (Plan.ConLibrea)
		{
			const auto lineal = [&](size_t I) {
				return geo::ColorLineal{float(std::pow(Plan.Librea[I], 2.2)), float(std::pow(Plan.Librea[I + 1], 2.2)), float(std::pow(Plan.Librea[I + 2], 2.2)), 1.f};
			};
			Colores.Franja = lineal(0);
			Colores.Deriva = lineal(3);
			Colores.Panza = lineal(6);
		}
		ModeloDeAvion Modelo;
		FormaDeAvion Forma = forma_de_avion(T.Id);
		modelo_de_avion(Modelo, T, Forma, Colores);
		Actor->Construir(Modelo);
		return Actor;
	}
}

bool AMulvoPrimeraEscenaGameMode::LanzarVuelo(const Aerodromo& A, Categoria Clase, const VueloPrevisto& Plan, bool bAbordo)
{
	(void)bAbordo; // boarding a departure as a passenger belongs to the airline journey
	UWorld* W = GetWorld();
	const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
	if (!W || !Tipo || Plan.Categoria == 3) return false;
	const PlanoDeAerodromo Plano = plano_de_aerodromo(A, numero_de(Clase), 1.0);
	if (Plano.Cabeceras.size() < 2) return false;

	auto V = std::make_unique<FVueloVivo>(*Tipo);
	V->clave = Plan.Semilla;
	V->categoria = Plan.Categoria;
	V->aerodromo = A;
	V->origen_x = A.X;
	V->origen_y = A.Y;
	V->etiqueta = FString::Printf("%s %s", std::string(Tipo->Descripcion).c_str(), A.Codigo.c_str());

	const double Preferido = rumbo_preferido(A.Y);
	const CabeceraDePista& C0 = Plano.Cabeceras[0];
	const CabeceraDePista& C1 = Plano.Cabeceras[1];
	const CabeceraDePista& C = std::abs(diferencia_de_angulos(C1.Rumbo, Preferido)) < std::abs(diferencia_de_angulos(C0.Rumbo, Preferido)) ? C1 : C0;
	PistaEnUso Pista;
	Pista.x = -(C.Y - V->origen_y) / 1000.0;
	Pista.y = (C.X - V->origen_x) / 1000.0;
	Pista.elevacion = C.Z / 1000.0;
	Pista.rumbo = rumbo_del_marco(C.Rumbo);
	Pista.longitud = Plano.LargoDePista;
	Pista.anchura = Plano.AnchoDePista;
	{
		const Aerodromo Copia = A;
		const double Ox = V->origen_x, Oy = V->origen_y;
		V->entorno.altura_del_suelo = [Copia, Ox, Oy](double X, double Y) { return Copia.AlturaDelSuelo(Ox + 1000.0 * Y, Oy - 1000.0 * X); };
	}

	TipoDeAvion& T = V->tipo;
	Avion& Av = V->avion;
	const double Util = T.MasaMaxima - T.MasaVacia;
	const double Combustible = std::min(T.CombustibleMaximo, 0.35 * Util);
	const double Carga = 0.75 * (Util - Combustible);
	Av.ColocarEnTierra(Pista.x, Pista.y, Pista.rumbo, V->entorno, Combustible, Carga);

	PilotoDeTrafico& P = V->piloto;
	P.pista = Pista;
	P.velocidades = velocidades_de_lanzamiento(T, T.MasaVacia + Combustible + Carga);
	P.avion = &Av;
	const double Fx = std::cos(Pista.rumbo), Fy = std::sin(Pista.rumbo);
	switch (Plan.Categoria)
	{
	case 0:
	{
		const bool bGrande = T.MasaMaxima > 15000;
		P.ruta = circuito_de_trafico(Pista, bGrande ? 450 : 300, bGrande ? 3000 : 1200, P.velocidades.subida);
		P.fase = 1;
		break;
	}
	case 1:
	{
		PuntoDeVuelo Sid;
		Sid.x = Pista.x + Fx * (Pista.longitud + 6000);
		Sid.y = Pista.y + Fy * (Pista.longitud + 6000);
		Sid.altitud = Pista.elevacion + 1500;
		Sid.velocidad = P.velocidades.despegue_seguro + 15;
		Sid.nombre = "SID";
		const double Curso = rumbo_del_marco(Plan.Rumbo);
		PuntoDeVuelo Salida = Sid;
		Salida.x += std::cos(Curso) * 60000;
		Salida.y += std::sin(Curso) * 60000;
		Salida.altitud = Pista.elevacion + 4500;
		Salida.velocidad = P.velocidades.crucero;
		Salida.nombre = "SALIDA";
		P.ruta = {Sid, Salida};
		P.fase = 1;
		P.aterriza = 0;
		break;
	}
	default:
	{
		const int32 Ultima = std::max(filas_de_flaps(T) - 1, 0);
		Configuracion Conf;
		Conf.punto_de_flaps = Ultima;
		Conf.tren_abajo = 1;
		Conf.combustible = Combustible;
		Conf.carga = Carga;
		const double Vel = 1.05 * P.velocidades.aproximacion;
		const double Altitud = Pista.elevacion + 762;
		const Equilibrio E = equilibrar(Av, Conf, Altitud, Vel, -0.052);
		Av.ColocarEnElAire(Pista.x - Fx * 14816, Pista.y - Fy * 14816, -Altitud, Pista.rumbo, Vel, E.incidencia - 0.052, Combustible, Carga);
		Av.tren = 1;
		Av.gases = E.gases > 0 ? E.gases : 0;
		Av.flaps = T.Flaps[size_t(Ultima)].Grados;
		Av.velocidad[2] = 0.052 * Vel;
		P.fase = 5;
		V->ley.altitud = Altitud;
		V->ley.rumbo = Pista.rumbo;
		V->ley.velocidad = Vel;
		break;
	}
	}

	const FVector Donde = FMulvoGlobalCoord(int64(V->XMm()), int64(V->YMm()), int64(-1000.0 * Av.posicion[2])).AVectorLocal(Origen);
	AMulvoAeronave* Actor = montar_aeronave(W, T, Plan, Donde);
	if (!Actor) return false;
	if (!Plan.NumeroDeVuelo.empty())
		V->etiqueta = FString::Printf("%s %s %s %s", Plan.NumeroDeVuelo.c_str(), Plan.Aerolinea.c_str(), Plan.Categoria == 1 ? "a" : "de",
			Plan.OtroAeropuerto.c_str());
	V->actor = Actor;
	Vuelos.push_back(std::move(V));
	return true;
}

bool AMulvoPrimeraEscenaGameMode::LanzarDePaso(const VueloPrevisto& Plan, const FMulvoGlobalCoord& Centro)
{
	UWorld* W = GetWorld();
	const TipoDeAvion* Tipo = modelo_de_avion_por_clave(Plan.ClaveDeAvion);
	if (!W || !Tipo) return false;
	auto V = std::make_unique<FVueloVivo>(*Tipo);
	V->clave = Plan.Semilla;
	V->categoria = 3;
	V->origen_x = double(Centro.XMm);
	V->origen_y = double(Centro.YMm);
	V->etiqueta = FString::Printf("%s de paso a FL%.0f", std::string(Tipo->Descripcion).c_str(), Plan.Altitud * 0.03280839895013123);
	{
		const double Ox = V->origen_x, Oy = V->origen_y;
		V->entorno.altura_del_suelo = [Ox, Oy](double X, double Y) {
			return altura_procedural(std::llround(Ox + 1000.0 * Y), std::llround(Oy - 1000.0 * X)) * 0.001;
		};
	}
	TipoDeAvion& T = V->tipo;
	Avion& Av = V->avion;
	const double Psi = rumbo_del_marco(Plan.Rumbo);
	const double H = Plan.Altitud;
	const aviacion::Atmosfera Aire = aviacion::atmosfera_estandar(H, 0);
	const double Medio = (T.MasaMaxima + T.MasaMaximaAterrizaje) / 2;
	const double Combustible = std::min(0.4 * (Medio - T.MasaVacia), T.CombustibleMaximo);
	const double Carga = Medio - T.MasaVacia - Combustible;
	Configuracion Conf;
	Conf.combustible = Combustible;
	Conf.carga = Carga;
	const double Verdadera = 0.78 * Aire.velocidad_del_sonido;
	const Equilibrio E = equilibrar(Av, Conf, H, Verdadera, 0);
	const double K = desvio_de_paso(Plan.Semilla);
	const double X0 = -35000 * std::cos(Psi) - K * std::sin(Psi), Y0 = K * std::cos(Psi) - 35000 * std::sin(Psi);
	Av.ColocarEnElAire(X0, Y0, -H, Psi, Verdadera, E.incidencia, Combustible, Carga);
	Av.gases = E.gases > 0 ? E.gases : 0;

	PilotoDeTrafico& P = V->piloto;
	P.velocidades = velocidades_de_lanzamiento(T, Medio);
	P.avion = &Av;
	PuntoDeVuelo Aerovia;
	Aerovia.x = X0 + 120000 * std::cos(Psi);
	Aerovia.y = Y0 + 120000 * std::sin(Psi);
	Aerovia.altitud = H;
	const double Q = Aire.presion * (std::pow(1 + 0.2 * 0.78 * 0.78, 3.5) - 1);
	Aerovia.velocidad = 340.293988026089 * std::sqrt(5 * (std::pow(Q / 101325 + 1, 2.0 / 7.0) - 1));
	Aerovia.nombre = "AWY";
	P.ruta = {Aerovia};
	P.fase = 4;
	P.aterriza = 0;

	const FVector Donde = FMulvoGlobalCoord(int64(V->XMm()), int64(V->YMm()), int64(1000.0 * H)).AVectorLocal(Origen);
	VueloPrevisto SinLibrea = Plan;
	SinLibrea.ConLibrea = 0;
	AMulvoAeronave* Actor = montar_aeronave(W, T, SinLibrea, Donde);
	if (!Actor) return false;
	V->actor = Actor;
	Vuelos.push_back(std::move(V));
	return true;
}

void AMulvoPrimeraEscenaGameMode::PasadaDeTrafico(const FMulvoGlobalCoord& J)
{
	MULVO_ETAPA("aviacion.lanzar");
	const double Ahora = HoraDelDia * 60.0;
	const int32 Hora = int32(std::floor(HoraDelDia));
	const auto nueva = [this](uint64 Clave) { return VuelosLanzados.insert(Clave).second; };
	// An airport's board is the same all day: kept for the day instead of made again every pass.
	static std::map<std::tuple<uint64, int32, int32>, std::vector<VueloDeLinea>> Horarios;
	static std::pair<const void*, uint64> DeQuien{nullptr, 0};
	const std::pair<const void*, uint64> Ahora_{this, Aeropuertos.empty() ? 0 : Aeropuertos.size() ^ Aeropuertos.front().Identificador};
	if (DeQuien != Ahora_ || (!Horarios.empty() && std::get<2>(Horarios.begin()->first) != Dia))
	{
		Horarios.clear();
		DeQuien = Ahora_;
	}
	const auto horario_del_dia = [this](uint64 Id, int32 Sentido) -> const std::vector<VueloDeLinea>& {
		const std::tuple<uint64, int32, int32> Clave{Id, Sentido, Dia};
		auto It = Horarios.find(Clave);
		if (It == Horarios.end()) It = Horarios.emplace(Clave, SalidasDelAeropuerto(Id, Sentido)).first;
		return It->second;
	};
	// One launch a pass: building an aircraft's model and trimming it costs milliseconds, and a
	// flight not launched now is still due at the next pass, two seconds on.
	const size_t Tope = std::min(MaximoDeVuelos, Vuelos.size() + 1);
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 25))
	{
		if (Vuelos.size() >= Tope) break;
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta) continue;
		const Categoria Clase = Categoria(F.ClaseAbierta);
		// Helicopter services fly from heliports; those are launched by the helicopters' own step.
		if (Clase == Categoria::Helipuerto) continue;
		if (es_aeropuerto(Clase) && PrepararAviacion(J) && AeropuertoDeLaRed(A.Clave))
		{
			for (const int32 Sentido : {1, 0})
				for (const VueloDeLinea& L : horario_del_dia(A.Clave, Sentido))
				{
					if (Vuelos.size() >= Tope) break;
					const double Minuto = Sentido == 1 ? L.Salida : L.Llegada - 4;
					if (!en_ventana(Ahora, Minuto, 6)) continue;
					const uint64 Clave = clave_de_vuelo(L.NumeroDeVuelo, Dia);
					if (!nueva(Clave)) continue;
					VueloPrevisto Plan;
					Plan.Categoria = Sentido == 1 ? 1 : 2;
					Plan.ClaveDeAvion = L.ClaveDeAvion;
					Plan.Aerodromo = A.Clave;
					Plan.Minuto = Minuto;
					Plan.Rumbo = Sentido == 1 ? L.Rumbo : std::fmod(L.Rumbo + 180.0, 360.0);
					Plan.Altitud = L.Altitud;
					Plan.Semilla = Clave;
					Plan.NumeroDeVuelo = L.NumeroDeVuelo;
					if (const AeropuertoDeLinea* Otro = AeropuertoDeLaRed(Sentido == 1 ? L.Destino : L.Origen)) Plan.OtroAeropuerto = Otro->Nombre;
					Plan.Aerolinea = L.NombreDeAerolinea;
					Plan.ConLibrea = 1;
					Plan.Librea = L.Librea;
					LanzarVuelo(A, Clase, Plan, false);
				}
			continue;
		}
		for (VueloPrevisto& Plan : movimientos_de_aerodromo(A, F.ClaseAbierta, Dia, Hora))
		{
			if (Vuelos.size() >= Tope) break;
			if (!en_ventana(Ahora, Plan.Minuto, 6)) continue;
			const uint64 Clave = clave_de_vuelo(std::to_string(Plan.Semilla), Dia);
			if (!nueva(Clave)) continue;
			Plan.Semilla = Clave;
			LanzarVuelo(A, Clase, Plan, false);
		}
	}
	for (VueloPrevisto& Plan : vuelos_de_paso(div_piso(J.XMm, int64(80000000)), div_piso(J.YMm, int64(80000000)), Dia, Hora))
	{
		if (Vuelos.size() >= Tope) break;
		if (!en_ventana(Ahora, Plan.Minuto, 3)) continue;
		const uint64 Clave = clave_de_vuelo(std::to_string(Plan.Semilla), Dia);
		if (!nueva(Clave)) continue;
		Plan.Semilla = Clave;
		LanzarDePaso(Plan, J);
	}
}

// ---- Flying

void AMulvoPrimeraEscenaGameMode::AvanzarVuelos(float Delta, const FMulvoGlobalCoord& J)
{
	const double Dt = double(Delta);
	for (size_t I = Vuelos.size(); I-- > 0;)
	{
		FVueloVivo& V = *Vuelos[I];
		Avion& A = V.avion;
		const double X = V.XMm(), Y = V.YMm();
		const double D2 = ((X - double(J.XMm)) * (X - double(J.XMm)) + (Y - double(J.YMm)) * (Y - double(J.YMm))) * 1e-12;
		if (!V.a_los_mandos && Dt > 0)
		{
			const Mandos M = mandos_de_trafico(V.piloto, V.ley, A, V.entorno, Dt);
			V.piloto.mandos = {M.profundidad, M.alerones, M.direccion};
			const int32 N = subpasos(Dt, pasos_por_segundo(A.en_tierra != 0, D2));
			for (int32 K = 0; K < N; ++K) A.Paso(M, V.entorno, Dt / N);
			fase_de_trafico(V.piloto, A);
		}
		V.edad += Dt;
		if (V.piloto.fase == 8) V.tiempo_parado += Dt;
		const bool bQueda = V.pasajero || V.plaza_en_cabina != 0 || V.a_los_mandos ||
			(D2 <= 2025 && V.tiempo_parado <= 90 && !A.accidentado && V.edad <= 3600);
		AMulvoAeronave* Actor = V.actor.Get();
		if (bQueda && Actor)
		{
			const FVector Donde = FMulvoGlobalCoord(std::llround(X), std::llround(Y), std::llround(-1000.0 * A.posicion[2])).AVectorLocal(Origen);
			const double Grados = 180.0 / Pi;
			Actor->SetActorLocationAndRotation(Donde, FRotator(A.actitud.Cabeceo() * Grados, A.actitud.Rumbo() * Grados - 90.0, A.actitud.Alabeo() * Grados));
			Actor->MoverSuperficies(float(V.piloto.mandos[1]), float(V.piloto.mandos[0]), float(V.piloto.mandos[2]), float(A.flaps), float(A.tren),
				float(A.gases));
			if (V.plaza_en_cabina != 0) PasoDelVueloABordo(V, Delta);
			continue;
		}
		if (Actor) Actor->Destroy();
		Vuelos.erase(Vuelos.begin() + std::ptrdiff_t(I));
		if (VueloSeguido == int32(I))
			VueloSeguido = -1;
		else if (VueloSeguido > int32(I))
			--VueloSeguido;
	}
}

FVueloVivo* AMulvoPrimeraEscenaGameMode::VueloPilotado()
{
	for (const auto& V : Vuelos)
		if (V->plaza_en_cabina != 0) return V.get();
	return nullptr;
}

FVueloVivo* AMulvoPrimeraEscenaGameMode::VueloALosMandos()
{
	for (const auto& V : Vuelos)
		if (V->a_los_mandos) return V.get();
	return nullptr;
}

// ---- Console and camera

void AMulvoPrimeraEscenaGameMode::LanzarVueloDeConsola(const FString& Palabra, const FString& Tipo)
{
	FMulvoGlobalCoord J;
	if (!PosicionDelJugador(J)) return;
	VueloPrevisto Plan;
	Plan.Semilla = uint64(std::chrono::steady_clock::now().time_since_epoch().count());
	Plan.Rumbo = 90;
	const std::string Clave(Tipo.IsEmpty() ? std::string() : std::string(*Tipo));
	if (Palabra == FString("paso"))
	{
		Plan.Categoria = 3;
		Plan.Altitud = 10668;
		const TipoDeAvion* T = modelo_de_avion_por_clave(Clave.empty() ? std::string_view("pasillo_unico") : std::string_view(Clave));
		if (!T) return;
		Plan.ClaveDeAvion = T->Id;
		LanzarDePaso(Plan, J);
		return;
	}
	Plan.Categoria = Palabra == FString("salida") ? 1 : Palabra == FString("llegada") ? 2 : 0;
	for (const Aerodromo& A : AerodromosCerca(J.XMm, J.YMm, 60))
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		if (!F.HayAbierta || F.ClaseAbierta == 4) continue;
		const bool bAeropuerto = F.ClaseAbierta >= 5 && F.ClaseAbierta <= 8;
		if (Plan.Categoria != 0 && !bAeropuerto) continue;
		const TipoDeAvion* T = modelo_de_avion_por_clave(
			!Clave.empty() ? std::string_view(Clave) : bAeropuerto ? std::string_view("pasillo_unico") : std::string_view("monomotor_ala_alta"));
		if (!T) return;
		Plan.ClaveDeAvion = T->Id;
		Plan.Aerodromo = A.Clave;
		LanzarVuelo(A, Categoria(F.ClaseAbierta), Plan, false);
		return;
	}
}

TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDeVuelos() const
{
	TArray<FString> Lineas;
	for (size_t I = 0; I < Vuelos.size(); ++I)
	{
		const Avion& A = Vuelos[I]->avion;
		Lineas.Add(FString::Printf("Vuelo %d: %s, %.0f m, %.0f kt", int32(I), *Vuelos[I]->etiqueta, -A.posicion[2],
			A.velocidad_calibrada * 1.9438444924406046));
	}
	if (Lineas.Num() == 0) Lineas.Add(FString("Ningun vuelo en el aire"));
	return Lineas;
}

void AMulvoPrimeraEscenaGameMode::SeguirVuelo(int32 N, double DistanciaM, uint8 Lado)
{
	VueloSeguido = N;
	DistanciaDeSeguimiento = 100.0 * DistanciaM;
	LadoDeSeguimiento = Lado;
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	if (ACharacter* Personaje = C ? Cast<ACharacter>(static_cast<UObject*>(C->GetPawn())) : nullptr)
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			M->SetMovementMode(N >= 0 ? MOVE_Flying : MOVE_Walking);
			M->StopMovementImmediately();
		}
}

void AMulvoPrimeraEscenaGameMode::MoverCamaraDelVuelo()
{
	// Only an index of a live flight is followed; any other leaves the camera alone.
	if (VueloSeguido < 0 || size_t(VueloSeguido) >= Vuelos.size()) return;
	AMulvoAeronave* Actor = Vuelos[size_t(VueloSeguido)]->actor.Get();
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Actor || !Peon) return;
	const FVector Avion = Actor->GetActorLocation();
	const double Yaw = Actor->GetActorRotation().Yaw * Pi / 180.0;
	const FVector Delante(std::cos(Yaw), std::sin(Yaw), 0.0), Derecha(-std::sin(Yaw), std::cos(Yaw), 0.0);
	const double D = DistanciaDeSeguimiento;
	FVector Camara;
	if (LadoDeSeguimiento == 0)
		Camara = Avion + Derecha * D + FVector(0, 0, D * 0.1);
	else if (LadoDeSeguimiento == 2)
	{
		Camara = Avion - Delante * D;
		Camara.Z = AlturaDelTerreno(double(Origen.XMm) + Camara.X * 10.0, double(Origen.YMm) + Camara.Y * 10.0) + 180.0;
	}
	else
		Camara = Avion - Delante * D + FVector(0, 0, D * 0.15);
	Peon->SetActorLocation(Camara);
	if (ACharacter* Personaje = Cast<ACharacter>(static_cast<UObject*>(Peon)))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	C->SetControlRotation(RotadorDesdeDireccion(Avion - Camara));
}

bool AMulvoPrimeraEscenaGameMode::IrAAerodromo(int32 N, double Altura, double Cabeceo, const FString& Filtro, bool bPlataforma)
{
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	FMulvoGlobalCoord J;
	if (!Peon || !PosicionDelJugador(J)) return false;
	std::vector<Aerodromo> Lista = AerodromosCerca(J.XMm, J.YMm, 60);
	if (!Filtro.IsEmpty())
	{
		const std::string Palabra(*Filtro);
		std::erase_if(Lista, [&](const Aerodromo& A) {
			const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(A.Clase));
			const bool bNombre = A.Nombre.find(Palabra) != std::string::npos || (T && std::string(T->Nombre).find(Palabra) != std::string::npos);
			return EtapaDeAerodromo(A).Fase < 2 || !bNombre;
		});
	}
	if (N < 0 || size_t(N) >= Lista.size()) return false;
	const Aerodromo& A = Lista[size_t(N)];
	const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(A.Clase));
	const double L = T ? T->Longitud : 0.0;
	const double U = A.Rumbo * Pi / 180.0;
	const double Atras = L > 0 ? L * 500.0 + 300000.0 : 120000.0;
	double X = A.X - std::sin(U) * Atras, Y = A.Y - std::cos(U) * Atras, Giro = 90.0 - A.Rumbo;
	if (bPlataforma)
	{
		const FaseDeAerodromo F = EtapaDeAerodromo(A);
		const PlanoDeAerodromo Plano = plano_de_aerodromo(A, F.HayAbierta ? F.ClaseAbierta : numero_de(A.Clase), 1.0);
		double Mayor = -1;
		for (const Superficie& S : Plano.Hormigon)
		{
			const auto& E = S.Esquinas;
			const double Area = std::abs((E[1].X - E[0].X) * (E[3].Y - E[0].Y) - (E[1].Y - E[0].Y) * (E[3].X - E[0].X));
			if (Area <= Mayor) continue;
			Mayor = Area;
			X = (E[0].X + E[2].X) / 2;
			Y = (E[0].Y + E[2].Y) / 2;
			Giro = -A.Rumbo;
		}
	}
	const FMulvoGlobalCoord Punto(std::llround(X), std::llround(Y), std::llround((A.Elevacion + Altura) * 1000.0));
	ActualizarCeldasAlrededor(Punto, 0, 0, Peon);
	Peon->TeleportTo(Punto.AVectorLocal(Origen), Peon->GetActorRotation());
	if (Altura > 2)
		if (ACharacter* Personaje = Cast<ACharacter>(static_cast<UObject*>(Peon)))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->SetMovementMode(MOVE_Flying);
				M->StopMovementImmediately();
			}
	C->SetControlRotation(FRotator(Cabeceo, Giro, 0));
	ActualizarAerodromos(Punto);
	return true;
}
