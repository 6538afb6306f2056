#pragma once
// The signs of a station platform (name boards, track numbers, the two
// warnings, departure boards): where each stands, the shared atlas of their
// painted texts, the plates and posts that show them, the departures a
// station's boards list, the platform clock, and the boards of one minute.
#include "Ferrocarril/caras_de_via.h"
#include "Ferrocarril/equipo_de_linea.h"
#include "Ferrocarril/estaciones.h"
#include "Ferrocarril/horario_de_linea.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::escena::ferrovia
{
	struct RotuloDeVia
	{
		uint8_t Tipo = 0; // 0 name board, 1 track number, 2 and 3 warnings, 4 departure board
		uint8_t Estilo = 0;
		std::array<std::string, 4> Textos;
		double S = 0.0;       // chainage, m
		double Altura = 0.0;  // lower edge above the platform top, cm
		double Lateral = 0.0; // from the track axis, positive to the left, mm
		uint8_t Transversal = 0; // faces across the track
		uint8_t Colgado = 0;     // hangs from the canopy

		// "kind|style|text0|text1|text2|text3".
		std::string Clave() const;
		// Paints the sign into the left Ancho x Alto pixels of its slot.
		void Pintar(uint8_t* Primero, int32_t Ancho, int32_t Alto, int32_t Fila) const;
	};

	// Where a sign stands, in engine cm relative to the origin.
	struct ColocacionDeRotulo
	{
		geo::Vector3f Centro;
		geo::Vector2f Normal;
		float Ancho = 0.f, Alto = 0.f;
		uint8_t DosCaras = 0;
		float PieDesde = 0.f, PieHasta = 0.f; // bottom and top of the posts
	};

	// One slot of 512 x 128 pixels per distinct sign, row by row: the sign atlas of the stations, with
	// the signs themselves and their keys. Tipos holds each slot's kind, as the slot rule reads it.
	struct AtlasDeRotulosDeVia : AtlasDeRotulos
	{
		AtlasDeRotulosDeVia() { Lado = 1024; }
		std::vector<RotuloDeVia> Rotulos;       // one per slot
		std::map<std::string, int32_t> Indices; // sign key -> slot

		// The sign's slot, a new one for a new sign; -1 when the atlas is full.
		int32_t Indice(const RotuloDeVia& Rotulo);
		// Recuadro of the slot (a negative one as slot 0).
		RecuadroDeTextura Rectangulo(int32_t Ranura) const;
		// Lado x Lado x 4 bytes (BGRA), zero where no sign is.
		std::vector<uint8_t> Pintar() const;
	};

	// The station-sign atlas's texture pixels: nothing for an atlas without signs, else its painted texture.
	inline std::vector<uint8_t> PixelesDelAtlas(const AtlasDeRotulosDeVia& Atlas) { return Atlas.Rotulos.empty() ? std::vector<uint8_t>{} : Atlas.Pintar(); }

	// A departure listed on a board: Minuto is the minute of the day it leaves this station (not wrapped at
	// midnight), Via its track (the board's default when empty).
	struct SalidaDeTeleindicador : SalidaDelTablero
	{
		SalidaDeTeleindicador() = default;
		SalidaDeTeleindicador(int32_t Minutos, std::string Hacia, std::string Anden)
			: SalidaDelTablero{Minutos, std::move(Hacia), std::move(Anden)}
		{
		}
		SalidaDeTeleindicador(SalidaDelTablero Salida) : SalidaDelTablero(std::move(Salida)) {}

		// The row's fields under the board's names.
		int32_t Minuto() const { return minutos; }
		const std::string& Destino() const { return destino; }
		const std::string& Via() const { return nota; }
	};
	// The board's three lines at minute Ahora: lineas_del_teleindicador of its rows.
	std::array<std::string, 3> filas_de_teleindicador(std::vector<SalidaDeTeleindicador> Filas, double Ahora, const std::string& ViaPorDefecto);

	struct Teleindicador
	{
		ColocacionDeRotulo Colocacion;
		uint8_t Estilo = 0;
		std::vector<SalidaDeTeleindicador> Salidas;
	};

	struct RelojDeEstacion
	{
		geo::Vector3f Posicion; // cm
		geo::Vector2f Frente;
	};

	// Pixel width of a sign of that kind in its slot: its aspect at 128 high, at most 512.
	int32_t ancho_de_rotulo_en_atlas(uint8_t Tipo);

	// The signs of one platform; Estilo is the era of the year.
	std::vector<RotuloDeVia> rotulos_de_estacion(const DatosDeAnden& D, double X, int32_t Lado, const std::string& Estacion, const std::string& Via,
		const std::string& Linea, int32_t Altitud, int32_t Ano, const std::string& Extra);

	ColocacionDeRotulo colocar_rotulo_de_via(const RotuloDeVia& R, const EjeFerroviario& Eje, double AlturaDelAnden, double Ox, double Oy, double Oz);

	// Each sign a plate in Rotulos mapped to its atlas slot and two posts in Cerca; boards only with
	// ConTeleindicadores; a sign the full atlas has no slot for is not drawn. Returns the signs drawn.
	int32_t rotulos_de_via(geo::MallaGeo& Rotulos, geo::MallaGeo& Cerca, AtlasDeRotulosDeVia& Atlas, const EjeFerroviario& Eje,
		const std::vector<RotuloDeVia>& Lista, double AlturaDelAnden, bool ConTeleindicadores, double Ox, double Oy, double Oz);

	// The departures of station I of the line (0 first stop, 1 last, 2.. the stops between) from its
	// timetable, a trip taking Minutos: towards the last stop on track "1", towards the first on "2" on
	// double track, else "1".
	std::vector<SalidaDeTeleindicador> salidas_de_estacion(const LineaDeTransporte& Linea, const HorarioDeLinea& Horario, int32_t Minutos,
		int32_t I, bool DobleVia);

	// The platform clock of a station with a building: 8 m before its chainage, 2.2 m beyond the platform edge.
	std::optional<RelojDeEstacion> reloj_de_estacion(const EjeFerroviario& Eje, double X, int32_t Lado, const DatosDeAnden& D, double Ox, double Oy,
		double Oz);

	// The boards at minute Minuto of the day: each its next three departures as a sign in Atlas (equal boards
	// share a slot) and a plate in Placas; boards the full atlas has no slot for are left out. Returns the boards drawn.
	int32_t teleindicadores_del_minuto(const std::vector<Teleindicador>& Tableros, int32_t Minuto, AtlasDeRotulosDeVia& Atlas, geo::MallaGeo& Placas);
}
