#pragma once
// Skydiving: the kinds of jump and their prices, the jump aircraft's route, the jumper's fall and
// canopy flight as a point mass in the jump aircraft's frame (north, east, down, m), the canopy's
// autopilot, the jumper's pose and the canopy's mesh.
#include "Aviacion/datos_de_vuelo.h"
#include "Aviacion/velocidades.h"
#include "Geo/malla_geo.h"
#include "Modelos/postura_de_persona.h"
#include "Objects/Object.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

class AMulvoCuerpo;
class AMulvoCampana;
struct FLinearColor;

namespace mulvo::escena::aviacion
{
	// 0 tandem, 1 AFF, 2 solo.
	using TipoDeSalto = uint8_t;
	std::string_view etiqueta_de_salto(TipoDeSalto Tipo);
	int32_t precio_del_salto(TipoDeSalto Tipo);

	// The climb in a wide left-hand ring to the exit height (m above the aerodrome), the run-in
	// through the exit point (north, east) into the wind (bearing it blows from, rad), the descent
	// and the landing circuit.
	std::vector<PuntoDeRutaAerea> ruta_del_avion_de_saltos(const PistaEnUso& Pista, const Velocidades& Velocidades, double AlturaDeSalida,
		double SalidaNorte, double SalidaEste, double VientoDesde);

	// Seconds a jumper drifts with the wind from the exit to the ground.
	inline constexpr double DerivaDelSalto = 219.11949685534591;

	struct FaseDelSalto
	{
		enum : uint8_t { SinSaltar = 0, CaidaLibre = 1, Apertura = 2, Campana = 3, EnTierra = 4 };
	};
	struct PosturaDeCaida
	{
		enum : uint8_t { BocaAbajo = 0, Cabeza = 1, Deriva = 2, TandemConFreno = 3 };
	};

	struct EntornoDelSalto
	{
		double viento[3] = {0, 0, 0}; // north, east, down: the air's velocity
		double suelo = 0;             // ground height under the jumper, m
		double area = 23;             // canopy, m2
	};

	struct SaltoEnCurso
	{
		uint8_t fase = FaseDelSalto::SinSaltar;
		uint8_t postura = PosturaDeCaida::BocaAbajo;
		double masa = 80;
		double posicion[3] = {0, 0, 0};
		double velocidad[3] = {0, 0, 0};
		double rumbo = 0;
		double velocidad_de_campana = 0;
		double freno = 0;
		double tiempo_de_apertura = 0;
		uint8_t reserva = 0;
		double carga_de_apertura = 0; // peak, g
		double caida_en_la_toma = 0;
		uint8_t toma_dura = 0;
		double tiempo_de_caida = 0;
		double mandos[2] = {0, 0}; // left, right: the smoothed toggles the caller keeps
		EntornoDelSalto entorno;
		TipoDeSalto tipo = 0;
		std::function<double(double, double)> altura_del_suelo;
		double origen_x = 0, origen_y = 0; // mm
		double blanco[2] = {0, 0};
		uint8_t abierto_por_el_saltador = 0;
		uint8_t apertura_atendida = 0;
		uint8_t aviso_de_altura = 0;
		uint8_t vista_exterior = 0;
		double clave_de_malla = -1;
		double ultimo_giro = 0; // degrees
		double reloj = 0;
		double tiempo_en_tierra = 0;
		TWeakObjectPtr<AMulvoCuerpo> cuerpo;
		std::vector<TWeakObjectPtr<AMulvoCuerpo>> instructores;
		TWeakObjectPtr<AMulvoCampana> campana;

		// One step (dt <= 0.01 s) of the phase; returns the height above the ground.
		double Avanzar(double Izquierdo, double Derecho, EntornoDelSalto& Entorno, double Dt);
		void CaidaLibre(double Izquierdo, double Derecho, EntornoDelSalto& Entorno, double Dt);
		// Speed factor of the canopy: 1 at 4 kg/m2.
		double FactorDeCampana() const;
	};

	// The jump under way as the game mode holds it (one at a time) and the rules of a jump frame
	// step it, with the fields under the names the jump's orders and camera use.
	struct EstadoDeSalto : SaltoEnCurso
	{
		double blanco_x() const { return blanco[0]; }
		double blanco_y() const { return blanco[1]; }
		uint8_t abierto_por_el_alumno() const { return abierto_por_el_saltador; }
		uint8_t apertura_vista() const { return apertura_atendida; }
		uint8_t aviso_dado() const { return aviso_de_altura; }
		double forma_de_campana() const { return clave_de_malla; }
		double rumbo_anterior() const { return ultimo_giro; }
		double tiempo() const { return reloj; }
		double tiempo_en_el_suelo() const { return tiempo_en_tierra; }

		// One physics step with the toggles (dt <= 0.01 s): Avanzar.
		double Paso(double Izquierdo, double Derecho, EntornoDelSalto& Entorno, double Dt) { return Avanzar(Izquierdo, Derecho, Entorno, Dt); }
	};

	// The canopy autopilot's toggles (left, right): set up down-wind, turn into the wind, flare.
	std::array<double, 2> piloto_de_campana(const SaltoEnCurso& Salto, const EntornoDelSalto& Entorno, double BlancoNorte, double BlancoEste);
	// The toggles that steer the canopy to the target: the canopy autopilot's.
	inline std::array<double, 2> mandos_hacia_el_blanco(const EstadoDeSalto& Salto, const EntornoDelSalto& Entorno, double BlancoNorte, double BlancoEste)
	{
		return piloto_de_campana(Salto, Entorno, BlancoNorte, BlancoEste);
	}
	PosturaDePersona postura_del_saltador(const SaltoEnCurso& Salto, double Izquierdo, double Derecho);

	struct MallaDeCampana
	{
		geo::MallaGeo Malla;
		double Envergadura = 0;
		double Cuerda = 0;
		double Altura = 0;
	};
	// Nine cells of an arched ram-air wing, its trailing edge bent by the toggles, closed at both
	// ends, and thirty lines to the risers; A paints the even cells, B the odd ones and the ribs.
	MallaDeCampana malla_de_campana(double Area, double Izquierdo, double Derecho, const FLinearColor& A, const FLinearColor& B);
}
