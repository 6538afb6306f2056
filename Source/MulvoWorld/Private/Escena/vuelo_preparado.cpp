// Launches made ready apart from the game thread: the flight placed, trimmed and given its route,
// its reference speeds, and its aircraft's model with the pieces' sections. Only the actor is
// left for the game thread (AMulvoPrimeraEscenaGameMode::PonerEnElAire).
#include "Escena/vuelo_vivo.h"

#include "Aviacion/equilibrio.h"
#include "Aviacion/piloto_de_trafico.h"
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
	V->etiqueta = FString::Printf("%s %s", std::string(Tipo.Descripcion).c_str(), A.Codigo.c_str());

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

	VueloPrevisto SinLibrea = Plan;
	SinLibrea.ConLibrea = 0;
	preparar_modelo(*Hecho, T, SinLibrea);
	return Hecho;
}

