#pragma once
// The cockpit round the pilot of a rotorcraft, from the type's proportions: floor, back wall,
// sills, roof, pillars, panel with glare shield and console, seats, cyclic, collective, pedals,
// the panel's printed labels and the eye points. The gyroplane seats two in tandem.
#include "Aviacion/cabina_de_avion.h"
#include "Texto/imagen_de_panel.h"

#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena::aviacion
{
	struct TipoDeHelicoptero;
	struct EstadoDeHelicoptero;
	struct PanelAnalogico;
	struct TipoDeAvion;
	struct Avion;
	struct Entorno;

	struct GlifoDeAtlas
	{
		char Caracter = 0;
		int32_t X = 0, Y = 0; // top-left pixel of its 160-pixel cell
	};

	// What a panel prints: label lines, and an atlas of 1024 x 512 in cells of 160 pixels, six
	// to a row, with the cell of each character.
	struct DescripcionDePanel
	{
		static constexpr int32_t LadoDeCelda = 160;
		std::vector<std::string> Lineas;
		std::vector<GlifoDeAtlas> Glifos;
		ImagenRGBA Atlas{1024, 512};
	};

	// The label lines of a rotorcraft's panel, their characters painted white into the atlas
	// (one cell each, as many as fit).
	DescripcionDePanel panel_de_helicoptero(const TipoDeHelicoptero& Tipo);

	// A rotorcraft's cockpit with its panel, as the helicopter is given it when its cockpit is first shown.
	struct CabinaConPanel : CabinaDeAvion
	{
		CabinaConPanel(CabinaDeAvion Cabina) : CabinaDeAvion(std::move(Cabina)) {}
	};

	// "sin panel" and nothing else without label lines.
	CabinaConPanel cabina_de_helicoptero(const TipoDeHelicoptero& Tipo, const DescripcionDePanel& Panel);
	// The same cockpit with the dials of an analog panel (made for TipoDePanel) on its panel face in
	// place of the printed labels; "sin panel" for a panel with no rows.
	CabinaConPanel cabina_de_helicoptero(const TipoDeAvion& TipoDePanel, const EstadoDeHelicoptero& Estado, const PanelAnalogico& Panel);

	// The aircraft type an analog panel and its instruments read a rotorcraft as: the defaults with
	// the rotorcraft's key, name, masses, fuel, engines, power and consumption.
	TipoDeAvion tipo_de_panel_de_helicoptero(const TipoDeHelicoptero& Tipo);
	// The flight fields the instrument readings take, from the rotorcraft's state into an aircraft
	// state of its panel type: position, velocity, attitude, rates, air data, load, fuel and engine output.
	void poner_lecturas_de_helicoptero(const EstadoDeHelicoptero& Estado, const Entorno& Entorno, Avion& Lectura);
}
