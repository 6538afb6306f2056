// Launches made ready apart from the game thread: the flight placed, trimmed and given its route,
// its reference speeds, and its aircraft's model with the pieces' sections. Only the actor is
// left for the game thread (AMulvoPrimeraEscenaGameMode::PonerEnElAire).
#include "Escena/vuelo_vivo.h"

#include "Aviacion/equilibrio.h"
#include "Aviacion/guia_de_vuelo.h"
#include "Aviacion/plano_de_aerodromo.h"
#include "Aviacion/trafico_de_aerodromo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Modelos/forma_de_avion.h"
#include "Terreno/altura_del_suelo.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <string>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	constexpr double Pi = std::numbers::pi;

	// The reference speeds of a catalogue type at a total mass, by the kilogram: working them out
	// trims the aircraft several times (about 10 ms), and every launch asks for them. Launches are
	// made ready on workers: two at once may both work out a missing entry, the first kept.
	Velocidades velocidades_de_lanzamiento(const TipoDeAvion& T, double Masa)
	{
		static std::mutex Cerrojo;
		static std::map<std::pair<std::string, int64>, Velocidades> Guardadas;
		const std::pair<std::string, int64> Clave{std::string(T.Id), std::llround(Masa)};
		{
			std::lock_guard<std::mutex> Llave(Cerrojo);
			if (const auto It = Guardadas.find(Clave); It != Guardadas.end()) return It->second;
		}
		const Velocidades Nuevas = velocidades_para_masa(T, double(Clave.second));
		std::lock_guard<std::mutex> Llave(Cerrojo);
		return Guardadas.emplace(Clave, Nuevas).first->second;
	}

	// A compass heading (degrees) as a heading of the north-east frame, in radians.
	double rumbo_del_marco(double Grados) { return std::fmod(540.0 - Grados, 360.0) * Pi / 180.0; }

	// The end of the aerodrome's runway the wind rule picks, as the runway in use of a flight whose
	// frame has its origin at (Ox, Oy) (global mm).
	PistaEnUso pista_por_el_viento(const PlanoDeAerodromo& Plano, const Aerodromo& A, double Ox, double Oy)
	{
		const double Preferido = rumbo_preferido(A.Y);
		const CabeceraDePista& C0 = Plano.Cabeceras[0];
		const CabeceraDePista& C1 = Plano.Cabeceras[1];
		const CabeceraDePista& C = std::abs(diferencia_de_angulos(C1.Rumbo, Preferido)) < std::abs(diferencia_de_angulos(C0.Rumbo, Preferido)) ? C1 : C0;
		PistaEnUso Pista;
		Pista.x = -(C.Y - Oy) / 1000.0;
		Pista.y = (C.X - Ox) / 1000.0;
		Pista.elevacion = C.Z / 1000.0;
		Pista.rumbo = rumbo_del_marco(C.Rumbo);
		Pista.longitud = Plano.LargoDePista;
		Pista.anchura = Plano.AnchoDePista;
		return Pista;
	}

	// The departure's first point, beyond the runway's end at 1500 m over it, with the gear up.
	PuntoDeVuelo punto_sid(const PistaEnUso& Pista, double Mas, double Velocidad)
	{
		PuntoDeVuelo Sid;
		Sid.x = Pista.x + std::cos(Pista.rumbo) * (Pista.longitud + Mas);
		Sid.y = Pista.y + std::sin(Pista.rumbo) * (Pista.longitud + Mas);
		Sid.altitud = Pista.elevacion + 1500;
		Sid.velocidad = Velocidad;
		Sid.nombre = "SID";
		Sid.tren = 0;
		return Sid;
	}

	// The calibrated airspeed (m/s) of Mach 0.78 at an altitude (m) of the standard atmosphere.
	double calibrada_de_crucero(double Altitud)
	{
		const aviacion::Atmosfera Aire = aviacion::atmosfera_estandar(Altitud, 0);
		const double Q = Aire.presion * (std::pow(1 + 0.2 * 0.78 * 0.78, 3.5) - 1);
		return 340.293988026089 * std::sqrt(5 * (std::pow(Q / 101325 + 1, 2.0 / 7.0) - 1));
	}

	// The type's model, with a livery its three colours over the type's, and the actor's pieces made from it.
	void preparar_modelo(FVueloPreparado& Hecho, const TipoDeAvion& T, const VueloPrevisto& Plan)
	{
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
		FormaDeAvion Forma = forma_de_avion(T.Id);
		modelo_de_avion(Hecho.Modelo, T, Forma, Colores);
		AMulvoAeronave::PrepararPiezas(Hecho.Modelo, Hecho.Piezas);
	}
}

std::unique_ptr<FVueloPreparado> preparar_vuelo(const Aerodromo& A, Categoria Clase, const TipoDeAvion& Tipo, const VueloPrevisto& Plan)
{
	if (Plan.Categoria == 3) return nullptr;
	const PlanoDeAerodromo Plano = plano_de_aerodromo(A, numero_de(Clase), 1.0);
	if (Plano.Cabeceras.size() < 2) return nullptr;

	auto Hecho = std::make_unique<FVueloPreparado>();
	Hecho->Vuelo = std::make_unique<FVueloVivo>(Tipo);
	FVueloVivo* V = Hecho->Vuelo.get();
	V->clave = Plan.Semilla;
	V->categoria = Plan.Categoria;
	V->aerodromo = A;
	V->origen_x = A.X;
	V->origen_y = A.Y;
	// A field without a code leaves the aircraft's description alone, with no space after it.
	V->etiqueta = A.Codigo.empty() ? FString(std::string(Tipo.Descripcion)) : FString::Printf("%s %s", std::string(Tipo.Descripcion).c_str(), A.Codigo.c_str());

	const PistaEnUso Pista = pista_por_el_viento(Plano, A, V->origen_x, V->origen_y);
	{
		const Aerodromo Copia = A;
		const double Ox = V->origen_x, Oy = V->origen_y;
		V->entorno.altura_del_suelo = [Copia, Ox, Oy](double X, double Y) { return Copia.AlturaDelSuelo(Ox + 1000.0 * Y, Oy - 1000.0 * X); };
		V->entorno.techo_del_suelo = Copia.TechoDelSuelo();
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
		P.ruta = circuito_de_trafico(Pista, P.velocidades, bGrande ? 450 : 300, bGrande ? 3000 : 1200, 1);
		P.fase = FaseDeVuelo::CarreraDeDespegue;
		break;
	}
	case 1:
	{
		const PuntoDeVuelo Sid = punto_sid(Pista, 6000, P.velocidades.despegue_seguro + 15);
		const double Curso = rumbo_del_marco(Plan.Rumbo);
		PuntoDeVuelo Salida = Sid;
		Salida.x += std::cos(Curso) * 60000;
		Salida.y += std::sin(Curso) * 60000;
		Salida.altitud = Pista.elevacion + 4500;
		Salida.velocidad = P.velocidades.crucero;
		Salida.nombre = "SALIDA";
		P.ruta = {Sid, Salida};
		P.fase = FaseDeVuelo::CarreraDeDespegue;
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
		P.fase = FaseDeVuelo::Aproximacion;
		P.consignas.altitud = Altitud;
		P.consignas.rumbo = Pista.rumbo;
		P.consignas.velocidad = Vel;
		P.ultimos.tren_abajo = 1;
		P.ultimos.punto_de_flaps = Ultima;
		break;
	}
	}

	if (!Plan.NumeroDeVuelo.empty())
		V->etiqueta = FString::Printf("%s %s %s %s", Plan.NumeroDeVuelo.c_str(), Plan.Aerolinea.c_str(), Plan.Categoria == 1 ? "a" : "de",
			Plan.OtroAeropuerto.c_str());
	preparar_modelo(*Hecho, T, Plan);
	return Hecho;
}

std::unique_ptr<FVueloPreparado> preparar_vuelo_de_paso(const TipoDeAvion& Tipo, const VueloPrevisto& Plan, int64 XMm, int64 YMm)
{
	auto Hecho = std::make_unique<FVueloPreparado>();
	Hecho->Vuelo = std::make_unique<FVueloVivo>(Tipo);
	FVueloVivo* V = Hecho->Vuelo.get();
	V->clave = Plan.Semilla;
	V->categoria = 3;
	V->origen_x = double(XMm);
	V->origen_y = double(YMm);
	V->etiqueta = FString::Printf("%s de paso a FL%.0f", std::string(Tipo.Descripcion).c_str(), Plan.Altitud * 0.03280839895013123);
	{
		const double Ox = V->origen_x, Oy = V->origen_y;
		V->entorno.altura_del_suelo = [Ox, Oy](double X, double Y) {
			return altura_procedural(std::llround(Ox + 1000.0 * Y), std::llround(Oy - 1000.0 * X)) * 0.001;
		};
		V->entorno.techo_del_suelo = TechoDelTerrenoMm * 0.001 + 1.0;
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
	Aerovia.velocidad = calibrada_de_crucero(H);
	Aerovia.nombre = "AWY";
	Aerovia.tren = 0;
	P.ruta = {Aerovia};
	P.fase = FaseDeVuelo::EnRuta;
	P.aterriza = 0;

	VueloPrevisto SinLibrea = Plan;
	SinLibrea.ConLibrea = 0;
	preparar_modelo(*Hecho, T, SinLibrea);
	return Hecho;
}


bool preparar_salida_con_pasajero(FVueloVivo& V, uint8 ClaseDeOrigen, const Aerodromo& Destino, uint8 ClaseDeDestino, double Crucero)
{
	const PlanoDeAerodromo Plano = plano_de_aerodromo(Destino, ClaseDeDestino, 1.0);
	if (Plano.Cabeceras.size() < 2) return false;
	PilotoDeTrafico& P = V.piloto;
	const PistaEnUso Pista = P.pista;
	const PistaEnUso Llegada = pista_por_el_viento(Plano, Destino, V.origen_x, V.origen_y);
	const double Fx = std::cos(Pista.rumbo), Fy = std::sin(Pista.rumbo);
	const double Dx = -Fy, Dy = Fx; // right of the runway heading

	// The stand faces the runway from the apron's side: the side of the point 200 km from the
	// aerodrome at its reference heading less 90 degrees (the frame's origin is the aerodrome's).
	const double Referencia = (V.aerodromo.Rumbo - 90.0) * Pi / 180.0;
	const double Pn = -std::cos(Referencia) * 200000.0, Pe = std::sin(Referencia) * 200000.0;
	const double Lado = (Pn - Pista.x) * Dx + (Pe - Pista.y) * Dy >= 0 ? 1.0 : -1.0;
	const double Calle = ClaseDeOrigen >= 5 && ClaseDeOrigen <= 8 ? 182.5 : 52.0;
	const double Medio = Pista.longitud / 2;
	const auto punto = [&](double Largo, double Traves) {
		return std::pair<double, double>{Pista.x + Fx * Largo + Lado * Dx * Traves, Pista.y + Fy * Largo + Lado * Dy * Traves};
	};
	const auto [Sn, Se] = punto(Medio, Calle + 95.0);
	Avion& Av = V.avion;
	Av.ColocarEnTierra(Sn, Se, Pista.rumbo - Lado * Pi / 2, V.entorno, Av.combustible, Av.carga);
	P.puntos_de_rodaje = {punto(Medio, Calle), punto(60.0, Calle), punto(40.0, 0.0)};
	P.indice_de_rodaje = 0;
	P.fase = FaseDeVuelo::Inactivo;

	V.destino = Destino;
	V.con_destino = 1;
	P.pista_de_destino = Llegada;
	P.con_destino = 1;

	// SID beyond the runway, top of climb, top of descent, and the final approach fix 18 km out.
	const PuntoDeVuelo Sid = punto_sid(Pista, 8000, P.velocidades.despegue_seguro + 25);
	PuntoDeVuelo Faf;
	Faf.x = Llegada.x - std::cos(Llegada.rumbo) * 18000;
	Faf.y = Llegada.y - std::sin(Llegada.rumbo) * 18000;
	Faf.altitud = Llegada.elevacion + 1000;
	Faf.velocidad = 1.35 * P.velocidades.aproximacion;
	Faf.nombre = "FAF";
	const double L = std::hypot(Faf.x - Sid.x, Faf.y - Sid.y);
	const double D = std::max(20000.0, std::min(0.45 * L, 3.3 * Crucero));
	const double C = calibrada_de_crucero(Crucero);
	const auto entre = [&](double F, double Velocidad, std::string_view Nombre) {
		PuntoDeVuelo R;
		R.x = Sid.x + (Faf.x - Sid.x) * F;
		R.y = Sid.y + (Faf.y - Sid.y) * F;
		R.altitud = Crucero;
		R.velocidad = Velocidad;
		R.nombre = Nombre;
		R.tren = 0;
		return R;
	};
	P.ruta = {Sid, entre(0.15, std::min(C, 128.6111), "TOC"), entre(std::max(0.1, 1 - (L > 0 ? D / L : 1.0)), C, "TOD"), Faf};
	P.punto_actual = 0;
	P.aterriza = 1;

	// The ground under the flight is the nearer aerodrome's.
	{
		const Aerodromo Origen = V.aerodromo, Fin = Destino;
		const double Ox = V.origen_x, Oy = V.origen_y;
		V.entorno.altura_del_suelo = [Origen, Fin, Ox, Oy](double X, double Y) {
			const double Xm = Ox + 1000.0 * Y, Ym = Oy - 1000.0 * X;
			const bool bFin = std::hypot(Xm - Fin.X, Ym - Fin.Y) < std::hypot(Xm - Origen.X, Ym - Origen.Y);
			return (bFin ? Fin : Origen).AlturaDelSuelo(Xm, Ym);
		};
		V.entorno.techo_del_suelo = std::max(Origen.TechoDelSuelo(), Fin.TechoDelSuelo());
	}
	V.categoria = 2;
	return true;
}
