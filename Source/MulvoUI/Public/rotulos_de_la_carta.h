#pragma once
// The map sheet's labels and furniture as plain rules: where each label goes so that none
// overlaps another or the page furniture, how labels along roads turn, the scale bar, the car
// mark kept on screen, the dashes towards the first marked point and the messages page layout.
#include "CoreMinimal.h"

#include "Carta/carta.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace mulvo::ui
{
	struct CajaDeCarta
	{
		double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
	};

	// A label waiting for a place: its anchor, its box and how far from the anchor it goes.
	struct CandidatoDeRotulo
	{
		double X = 0, Y = 0;
		double Ancho = 0, Alto = 0;
		int32_t Importancia = 0;
		uint8_t Tipo = 0;
		bool Centrado = false;
		uint64_t Texto = 0; // its text record
		double Desplazamiento = 0;
	};

	struct RotuloColocado
	{
		CajaDeCarta Caja;
		size_t Candidato = 0;
	};

	// The five areas kept free for the top bar, the legend column, the bottom band, the key of
	// symbols and the centre cross with its line.
	std::vector<CajaDeCarta> reservas_de_la_carta(double Ancho, double Alto);

	// Greedy placement, the most important first (equal ones in the order given): a centred label
	// has one position, the others try right, left, above and below; a position must lie inside
	// the sheet and keep Hueco pixels from every occupied box. Labels without room are dropped.
	std::vector<RotuloColocado> colocar_rotulos(const std::vector<CandidatoDeRotulo>& Candidatos, double Ancho, double Alto,
	                                            std::vector<CajaDeCarta> Ocupados, double Hueco);

	// Where a label comes from; each source has its own look and importance.
	enum class FuenteDeRotulo : uint8_t { Linea, Parada, Espacio, NumeroDeCarretera, NumeroALoLargo, Aerodromo, NombreDeVia, Municipio, Ocio, Objetivo };

	struct EstiloDeRotulo
	{
		uint8_t Tipo = 0;
		int32_t Importancia = 0;
		bool Centrado = false;
		FLinearColor Fondo, Texto;
		float Escala = 1.f;
		double Desplazamiento = 9;
	};

	// Valor is the road number's rank, the municipality's radius in pixels, 1 for a major aerodrome
	// or the metres per pixel for road and street names; the other sources ignore it.
	int32_t importancia_de_rotulo(FuenteDeRotulo Fuente, double Valor = 0);
	// Road numbers take the shield colour of their class as background, the text white or dark.
	EstiloDeRotulo estilo_de_rotulo(FuenteDeRotulo Fuente, double Valor = 0, int32_t Clase = 0);
	FLinearColor color_de_escudo_de_carretera(int32_t Clase);

	// The angle of a segment in degrees brought into [-90, 90), so text never reads upside down.
	double angulo_de_rotulo(double Dx, double Dy);
	// The upright box of a W x H label turned by the angle (degrees).
	std::pair<double, double> caja_girada(double Ancho, double Alto, double Grados);

	struct BarraDeEscala
	{
		double Pixeles = 0;
		std::string Texto;
	};
	// The first round length at least 80 pixels long at the view's scale.
	BarraDeEscala barra_de_escala(const mulvo::escena::EstadoCarta& Estado);
	// "12.5", "1.0": no trailing zeros but one decimal at least.
	std::string texto_de_metros_por_pixel(double MetrosPorPixel);

	// The car's sheet point pulled towards the centre to stay 40 px from the sides, 70 from top and bottom.
	mulvo::escena::PuntoCarta punto_del_coche_en_la_carta(double X, double Y, double Ancho, double Alto);
	// "tu coche · 1.5 km", or in metres below 1 km.
	std::string texto_del_coche(double Km);

	// The dashes from the player towards the first marked point (no route yet): from 10 px on,
	// 9 px long every 16 px; none when the point is 16 px or less (plus 10) away.
	std::vector<std::pair<mulvo::escena::PuntoCarta, mulvo::escena::PuntoCarta>> guiones_hacia_el_destino(const mulvo::escena::PuntoCarta& P,
	                                                                                                      const mulvo::escena::PuntoCarta& Q);

	// The messages column: its left edge and width on a canvas of that width.
	std::pair<double, double> columna_de_mensajes(double Ancho);
	// A history box of that many wrapped lines.
	double alto_de_entrada_de_mensajes(int32_t Lineas);
	// "Dia 12  10:05".
	std::string texto_de_entrada_del_historial(int32_t Dia, int32_t Minuto);
	// The colour of a notice category (0 done ... 6 hint); text colour for any other.
	FLinearColor color_de_categoria_de_aviso(uint8_t Categoria);
	// The leisure category's mark colour (grey for an unknown one).
	FLinearColor color_de_categoria_de_ocio(uint8_t Categoria);
}

class UCanvas;

namespace mulvo::ui
{
	// What a label writes and how: its text, colours, scale and, for labels along a road, the
	// angle and the unturned box.
	struct TextoDeRotulo
	{
		FString Texto;
		FLinearColor Fondo, Color;
		float Escala = 1.f;
		double Angulo = 0;
		double Ancho = 0, Alto = 0;
	};

	// The sheet's label collector: candidates measured with the canvas font, placed together later.
	class RotulosDeCarta
	{
	public:
		explicit RotulosDeCarta(const UCanvas* Lienzo) : Lienzo(Lienzo) {}
		void Anadir(double X, double Y, const FString& Texto, uint8_t Tipo, int32_t Importancia, bool Centrado, const FLinearColor& Fondo,
		            const FLinearColor& Color, float Escala, double Desplazamiento);
		void Anadir(double X, double Y, const FString& Texto, const EstiloDeRotulo& E)
		{
			Anadir(X, Y, Texto, E.Tipo, E.Importancia, E.Centrado, E.Fondo, E.Texto, E.Escala, E.Desplazamiento);
		}
		// A label written along A-B, never upside down; nothing when the segment is shorter than the text + 24.
		void AnadirALoLargo(const mulvo::escena::PuntoCarta& A, const mulvo::escena::PuntoCarta& B, const FString& Texto, uint8_t Tipo,
		                    int32_t Importancia, const FLinearColor& Fondo, const FLinearColor& Color, float Escala);
		void AnadirALoLargo(const mulvo::escena::PuntoCarta& A, const mulvo::escena::PuntoCarta& B, const FString& Texto, const EstiloDeRotulo& E)
		{
			AnadirALoLargo(A, B, Texto, E.Tipo, E.Importancia, E.Fondo, E.Texto, E.Escala);
		}
		std::vector<CandidatoDeRotulo> Candidatos;
		std::vector<TextoDeRotulo> Textos;

	private:
		const UCanvas* Lienzo = nullptr;
	};
}
