#pragma once
// Hitching an implement to a farm machine: the kind of hitch, the timed steps
// the player is shown (what is done, what undoes it, how long it takes and
// whether it is done on foot), the procedure that walks through them, how far
// a loose implement stands from the machine's hitch and how far it may, the
// line a machine reverses along to take it up, and the hopper loading time.
#include "Campo/labores.h"
#include "Campo/procedimiento_de_enganche.h"
#include "Campo/pasadas.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct ModeloDeMaquina;
	struct ModeloDeApero;

	enum TipoDeEnganche : std::uint8_t
	{
		SinEnganche = 0,
		EngancheTripuntal = 1,
		EngancheBarraDeTiro = 2,
		EngancheLanzaDeLaYunta = 3,
		EngancheCanalDeLaCosechadora = 4,
	};

	// How this implement couples to this machine.
	TipoDeEnganche tipo_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero);
	// "al tripuntal", "a la barra de tiro" ... as the notices say it.
	std::string_view texto_del_tipo_de_enganche(TipoDeEnganche Tipo);

	// Getting off the tractor (undone by getting back on), 8 s, from the seat: appended each time
	// the driver has to leave the cab to couple the implement.
	void anadir_bajarse_del_tractor(std::vector<PasoDeEnganche>& Pasos);

	// The steps of coupling Apero to Maquina in year Ano; to uncouple, the same steps backwards.
	std::vector<PasoDeEnganche> pasos_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, std::int32_t Ano, bool Desenganchar);

	// The current step's text (its undoing when unhitching), or "enganchado" / "desenganchado" once done.
	std::string_view texto_del_paso_de_enganche(const ProcedimientoDeEnganche& Maniobra);

	// Where a loose implement's hitch point stands from the machine's hitch.
	struct DesajusteDeEnganche
	{
		double Lado = 0;      // m, to the machine's left is positive
		double Largo = 0;     // m, positive while the implement's hitch lies behind the machine's
		double Angulo = 0;    // rad, machine heading minus implement heading, in [-pi, pi]
		double LadoApero = 0; // m, sideways in the implement's frame
	};
	// The machine at (X, Y) heading Rumbo with its hitch Desplazamiento metres ahead of it; the implement's
	// hitch point at (IX, IY), its heading RumboApero.
	DesajusteDeEnganche desajuste_del_enganche(double X, double Y, double Rumbo, double Desplazamiento, double IX, double IY, double RumboApero);

	struct ToleranciasDeEnganche
	{
		double Lado = 0.08;  // m
		double Largo = 0.15; // m
		double Grados = 8;
	};
	ToleranciasDeEnganche tolerancias_de_enganche(const ModeloDeMaquina& Maquina, const ModeloDeApero& Apero, std::int32_t Ano);
	// Whether a misalignment is within the tolerances.
	bool a_tiro(const DesajusteDeEnganche& D, const ToleranciasDeEnganche& T);

	// 50 kg sacks that fill a hopper of Capacidad kg holding Contenido kg.
	std::int32_t sacos_para_la_tolva(double Capacidad, double Contenido);
	// Seconds to fill it: 25 a sack with two people, 40 with one.
	double tiempo_de_carga_de_tolva(double Capacidad, double Contenido, bool DosPersonas);

	// The seven points in front of a loose implement (hitch point IX, IY, heading RumboApero) that a
	// machine whose hitch lies Desplazamiento metres ahead of it drives out along and reverses back down:
	// from 1.5 m to 10.5 m ahead of where it stands hitched; not working, fraction -1.
	std::array<PuntoDeLabor, 7> puntos_de_enganche(double IX, double IY, double RumboApero, double Desplazamiento);
	inline std::array<PuntoDeLabor, 7> linea_de_arrimada(double IX, double IY, double RumboApero, double Desplazamiento)
	{
		return puntos_de_enganche(IX, IY, RumboApero, Desplazamiento);
	}

	// Whether the machine must first drive out in front of the implement before reversing onto it.
	bool necesita_maniobra_de_arrimada(const DesajusteDeEnganche& D);
	// The final reverse onto the hitch at V km/h (negative backwards): stops first, then backs at up to
	// 3 km/h slowing to 0.3 km/h with steering corrections; at the hitch it holds.
	MandoDeMaquina mando_de_arrimada_final(const DesajusteDeEnganche& D, double V);
}
