#pragma once
// Direction panels as data: the description of a panel (rows of destination
// lines with route plates, arrows and lane arrows) and its "CARTEL|" text, the
// form in which a placed sign carries it. The reader is lenient: any text reads
// as some description, never out of bounds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	struct PlacaDeRuta
	{
		uint8_t Color = 0; // 0 blue, 2 orange, 3 and 5 green, 4 yellow, other red
		std::string Texto;
		friend bool operator==(const PlacaDeRuta&, const PlacaDeRuta&) = default;
	};

	struct FlechaDeCarril
	{
		double Posicion = 0; // across the row, 0 left edge to 1 right edge
		uint8_t Direccion = 0;
		friend bool operator==(const FlechaDeCarril&, const FlechaDeCarril&) = default;
	};

	struct LineaDeCartel
	{
		uint8_t Flecha = 0;
		std::vector<PlacaDeRuta> Placas;
		std::string Destino;
		std::string TextoFinal;
		bool Secundaria = false; // letters at 0.75 of the base height
		bool Salida = false;     // the exit symbol comes first
		int32_t Rumbo = 0;       // junction rows: degrees clockwise from straight ahead
		uint8_t Pictograma = 0;  // 0 none, 1 to 6
		friend bool operator==(const LineaDeCartel&, const LineaDeCartel&) = default;
	};

	struct FilaDeCartel
	{
		uint8_t Tipo = 0;    // 1 boxes, 2 junction diagram (first row only), 3 lanes, other destinations
		uint8_t Esquema = 0; // 0 blue, 2 green, 3 brown, 4 yellow, other white
		bool Centrada = false;
		std::vector<LineaDeCartel> Lineas;
		uint8_t Flecha = 0;
		std::vector<FlechaDeCarril> Carriles;
		std::string TextoIzquierdo;
		std::string TextoDerecho;
		int32_t Escudo = 0;   // flag shield number plus one, 0 for none
		int32_t Glorieta = 0; // junction rows: the form of the ring
		// The ring's form as the diagram panel reads it for its style.
		int32_t EstiloDeCroquis() const { return Glorieta; }
		friend bool operator==(const FilaDeCartel&, const FilaDeCartel&) = default;
	};

	struct DescripcionDeCartel
	{
		double Tamano = 400; // base letter height, panel units (mm of the plate)
		bool Holgado = true;
		uint8_t Punta = 0;   // 0 rectangle, 1 pointing right, 2 pointing left
		std::string Titulo;
		double AnchoMinimo = 0;
		std::vector<FilaDeCartel> Filas;
		friend bool operator==(const DescripcionDeCartel&, const DescripcionDeCartel&) = default;

		// The description a "CARTEL|" text holds. Never fails: a text that is not a panel text
		// gives the defaults and no rows.
		static DescripcionDeCartel DesdeClave(std::string_view Texto);
	};
	inline DescripcionDeCartel leer_cartel(std::string_view Texto) { return DescripcionDeCartel::DesdeClave(Texto); }

	// A place-name panel as a list of texts, each in its row style: 4 the smaller upper line,
	// 11 the main line. Fila() is the same panel as a green centred row of a direction sign.
	struct PanelDeDosLineas
	{
		struct Renglon
		{
			std::string Texto;
			uint8_t Estilo = 0;
			friend bool operator==(const Renglon&, const Renglon&) = default;
		};
		int32_t Tipo = 512;
		uint8_t Bandera = 1;
		std::vector<Renglon> Filas;
		friend bool operator==(const PanelDeDosLineas&, const PanelDeDosLineas&) = default;

		FilaDeCartel Fila() const;
	};
	inline constexpr uint8_t EstiloSuperior = 4, EstiloPrincipal = 11;

	// A two-line panel naming a place: the upper text (when there is one) over the main text
	// ("PROVINCIA DE" over a province's name).
	PanelDeDosLineas panel_de_dos_lineas(std::string Superior, std::string Principal);
	// The same row, as the direction and place signs call it.
	FilaDeCartel fila_de_nombre(std::string Cabecera, std::string Nombre);

	// The pieces between separators, empty ones kept: n separators give n + 1 pieces.
	std::vector<std::string> partir_texto(std::string_view Texto, char Separador);

	std::string escribir_linea_de_cartel(const LineaDeCartel& Linea);
	std::string escribir_fila_de_cartel(const FilaDeCartel& Fila);
	// Header line, then each row's line followed by its destination lines, joined by "\n".
	std::string escribir_cartel(const DescripcionDeCartel& Descripcion);

	// True when the line had its five fields and Linea was filled.
	bool leer_linea_de_cartel(std::string_view Texto, LineaDeCartel& Linea);
	// A "~" line; a short one gives an all-zero row.
	FilaDeCartel leer_fila_de_cartel(std::string_view Texto);
}
