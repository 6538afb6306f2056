// The tile painter of the cockpit displays and the redraw cycle of the glass panel.
#include "Aviacion/pantallas_de_cabina.h"

#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mulvo::escena
{
	ImagenRGBA::ImagenRGBA(int32_t Ancho, int32_t Alto)
	    : ancho(std::max(Ancho, 0)), alto(std::max(Alto, 0)), pixeles(size_t(ancho) * size_t(alto) * 4, 0)
	{
	}

	void VistaDeImagen::Rellenar(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1, const uint8_t ColorBGR[3])
	{
		if (!pixeles) return;
		const int32_t I0 = std::max(X0, 0), I1 = std::min(X1, ancho), J0 = std::max(Y0, 0), J1 = std::min(Y1, alto);
		for (int32_t J = J0; J < J1; ++J)
			for (int32_t I = I0; I < I1; ++I)
			{
				uint8_t* P = pixeles + (size_t(J) * size_t(paso) + size_t(I)) * 4;
				P[0] = ColorBGR[2];
				P[1] = ColorBGR[1];
				P[2] = ColorBGR[0];
				P[3] = 255;
			}
	}
}

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double UnOctetoDe = 0.003921569; // 1 / 255

		// Pixel bounds from drawing coordinates: far-off or undefined values must not overflow the cast.
		int32_t Entero(double V) { return V >= 1e9 ? 1000000000 : V > -1e9 ? int32_t(V) : -1000000000; }

		uint8_t Octeto(double V) { return uint8_t(std::clamp(V * 255 + 0.5, 0.0, 255.0)); }

		void Mezclar(uint8_t* P, const ColorDePantalla& Color, double K)
		{
			const float C[3] = {Color.R, Color.G, Color.B};
			for (int I = 0; I < 3; ++I)
			{
				const double Viejo = P[I] * UnOctetoDe;
				P[I] = Octeto((C[I] - Viejo) * K + Viejo);
			}
			P[3] = 255;
		}
	}

	void verter_lienzo(ImagenRGBA& Imagen, Lienzo& L, int32_t OrigenX, int32_t OrigenY, int32_t RecorteX0, int32_t RecorteY0,
	                   int32_t RecorteX1, int32_t RecorteY1, const ColorDePantalla& Color)
	{
		if (L.Vacio()) return;
		const int32_t X0 = std::max(L.SucioX0, RecorteX0), X1 = std::min(L.SucioX1, RecorteX1);
		const int32_t Y0 = std::max(L.SucioY0, RecorteY0), Y1 = std::min(L.SucioY1, RecorteY1);
		for (int32_t Y = Y0; Y <= Y1; ++Y)
		{
			const int32_t IY = Y + OrigenY;
			if (IY < 0 || IY >= Imagen.alto) continue;
			for (int32_t X = X0; X <= X1; ++X)
			{
				const float C = L.Cobertura[size_t(Y) * size_t(L.Ancho) + size_t(X)];
				const int32_t IX = X + OrigenX;
				if (!(C > 0) || IX < 0 || IX >= Imagen.ancho) continue;
				Mezclar(Imagen.Pixel(IX, IY), Color, std::min(double(C), 1.0));
			}
		}
		L.Limpiar();
	}

	TeselaDePantalla::TeselaDePantalla(ImagenRGBA* Imagen, int32_t Lado) : imagen(Imagen), lado(Lado), lienzo(Lado, Lado) {}

	void TeselaDePantalla::Volcar(const ColorDePantalla& Color)
	{
		if (!imagen)
		{
			lienzo.Limpiar();
			return;
		}
		verter_lienzo(*imagen, lienzo, origen_x, origen_y, recorte_x0, recorte_y0, recorte_x1, recorte_y1, Color);
	}

	void TeselaDePantalla::Recortar(double X0, double Y0, double X1, double Y1)
	{
		recorte_x0 = Entero(std::floor(X0)), recorte_y0 = Entero(std::floor(Y0));
		recorte_x1 = Entero(std::ceil(X1)), recorte_y1 = Entero(std::ceil(Y1));
	}

	void TeselaDePantalla::Rellenar(double X0, double Y0, double X1, double Y1, const ColorDePantalla& Color)
	{
		if (!imagen) return;
		const int32_t C0 = std::max(Entero(std::floor(X0)), recorte_x0), C1 = std::min(Entero(std::ceil(X1)) - 1, recorte_x1);
		const int32_t F0 = std::max(Entero(std::floor(Y0)), recorte_y0), F1 = std::min(Entero(std::ceil(Y1)) - 1, recorte_y1);
		const uint8_t Bytes[4] = {Octeto(Color.R), Octeto(Color.G), Octeto(Color.B), 255};
		for (int32_t Y = F0; Y <= F1; ++Y)
		{
			const int32_t IY = Y + origen_y;
			if (IY < 0 || IY >= imagen->alto) continue;
			for (int32_t X = C0; X <= C1; ++X)
			{
				const int32_t IX = X + origen_x;
				if (IX >= 0 && IX < imagen->ancho) std::memcpy(imagen->Pixel(IX, IY), Bytes, 4);
			}
		}
	}

	void TeselaDePantalla::Disco(double CX, double CY, double Radio, const ColorDePantalla& Color)
	{
		if (!imagen) return;
		const int32_t C0 = std::max(Entero(std::floor(CX - Radio - 1)), recorte_x0), C1 = std::min(Entero(std::ceil(CX + Radio + 1)), recorte_x1);
		const int32_t F0 = std::max(Entero(std::floor(CY - Radio - 1)), recorte_y0), F1 = std::min(Entero(std::ceil(CY + Radio + 1)), recorte_y1);
		for (int32_t Y = F0; Y <= F1; ++Y)
		{
			const int32_t IY = Y + origen_y;
			if (IY < 0 || IY >= imagen->alto) continue;
			for (int32_t X = C0; X <= C1; ++X)
			{
				const int32_t IX = X + origen_x;
				if (IX < 0 || IX >= imagen->ancho) continue;
				const double K = std::clamp(Radio + 0.5 - std::hypot(X + 0.5 - CX, Y + 0.5 - CY), 0.0, 1.0);
				if (K > 0) Mezclar(imagen->Pixel(IX, IY), Color, K);
			}
		}
	}

	void TeselaDePantalla::Texto(std::string_view Cadena, double X, double Y, double Alto, int32_t Alineacion)
	{
		EstiloDeTrazos Estilo;
		Estilo.Grosor = 1.1;
		Estilo.Mayusculas = true;
		if (Alineacion != 0)
		{
			// The shift is half the laid-out width at this height.
			const double Medio = trazar_texto(Cadena, Estilo).Ancho * Alto / 6 / 2;
			X += Alineacion < 0 ? Medio : -Medio;
		}
		pintar_texto_en_lienzo(lienzo, nullptr, Cadena, Estilo, X, Y, Alto, 2.0 * lado);
	}

	void TeselaDePantalla::Linea(double X0, double Y0, double X1, double Y1, double Grosor)
	{
		lienzo.TrazarSegmento({X0, Y0}, {X1, Y1}, Grosor / 2, 0, 0);
	}

	void TeselaDePantalla::Arco(double CX, double CY, double Radio, double Desde, double Hasta, double Grosor)
	{
		int32_t N = Entero(std::abs(Hasta - Desde) / 3);
		if (N < 3) N = 2;
		constexpr double Grado = 3.14159265358979323846 / 180;
		auto Punto = [&](double A) { return PuntoDeTrazo{CX + std::sin(A * Grado) * Radio, CY - std::cos(A * Grado) * Radio}; };
		PuntoDeTrazo Anterior = Punto(Desde);
		for (int32_t I = 1; I <= N; ++I)
		{
			const PuntoDeTrazo P = Punto(Desde + (Hasta - Desde) * I / N);
			lienzo.TrazarSegmento(Anterior, P, Grosor / 2, 0, 0);
			Anterior = P;
		}
	}

	void TeselaDePantalla::Marco(double X0, double Y0, double X1, double Y1, double Grosor)
	{
		Linea(X0, Y0, X1, Y0, Grosor);
		Linea(X1, Y0, X1, Y1, Grosor);
		Linea(X1, Y1, X0, Y1, Grosor);
		Linea(X0, Y1, X0, Y0, Grosor);
	}

	std::vector<ZonaActualizada> PantallasDeCabina::PintarSiguiente(const EstadoDePantallas&)
	{
		static constexpr int32_t Ciclo[10] = {0, 1, 0, 2, 0, 3, 0, 6, 0, 7};
		const int32_t T = Ciclo[std::clamp(turno, 0, 9)];
		turno = (std::clamp(turno, 0, 9) + 1) % 10;
		const int32_t TX = (T % 4) * Lado, TY = (T / 4) * Lado;
		std::vector<ZonaActualizada> Zonas;

		// A copy of the record keeps its own picture: the painter is pointed at it each time.
		tesela.imagen = &imagen;
		tesela.origen_x = TX, tesela.origen_y = TY;
		tesela.recorte_x0 = tesela.recorte_y0 = 0;
		tesela.recorte_x1 = tesela.recorte_y1 = Lado - 1;
		tesela.Rellenar(0, 0, Lado, Lado, paleta::Negro);

		// Each display draws its frame; what it shows inside comes with the displays.
		tesela.Marco(6, 6, Lado - 6, Lado - 6, 2);
		tesela.Volcar(paleta::Gris);
		Zonas.push_back({TX, TY, Lado});

		if (T == 0 || T == 1)
		{
			const int32_t DX = T == 0 ? Lado : 0, DY = Lado;
			for (int32_t Y = 0; Y < Lado; ++Y) std::memcpy(imagen.Pixel(DX, DY + Y), imagen.Pixel(TX, TY + Y), size_t(Lado) * 4);
			Zonas.push_back({DX, DY, Lado});
		}
		return Zonas;
	}
}
