// Antialiased capsules on the coverage canvas, and centred text on it.
#include "Texto/lienzo.h"

#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	Lienzo::Lienzo(int32_t AnchoPx, int32_t AltoPx)
	    : Ancho(std::max(AnchoPx, 0)), Alto(std::max(AltoPx, 0)), Cobertura(size_t(Ancho) * size_t(Alto), 0.f)
	{
	}

	bool tramo_de_capsula_en_fila(double AX, double AY, double BX, double BY, double Y, double Radio, double& Desde, double& Hasta)
	{
		const double DY = BY - AY;
		double X0 = AX, X1 = BX;
		if (DY != 0)
		{
			// The part of the segment within Radio of the line, by height; every point of the
			// line near the segment lies within Radio across of that part.
			double T0 = (Y - Radio - AY) / DY, T1 = (Y + Radio - AY) / DY;
			if (T0 > T1) std::swap(T0, T1);
			T0 = std::max(T0, 0.0), T1 = std::min(T1, 1.0);
			if (!(T0 <= T1)) return false;
			X0 = AX + T0 * (BX - AX), X1 = AX + T1 * (BX - AX);
		}
		else if (!(std::abs(Y - AY) <= Radio)) return false;
		Desde = std::min(X0, X1) - Radio;
		Hasta = std::max(X0, X1) + Radio;
		return Desde <= Hasta; // false for a segment without a real position
	}

	void Lienzo::TrazarSegmento(const PuntoDeTrazo& A, const PuntoDeTrazo& B, double R, double H, double F)
	{
		const double E = R + 1 + H;
		// Clamped in double first: a far-off point must not overflow the integer bounds.
		auto Rango = [](double Bajo, double Alto, int32_t Limite, int32_t& Desde, int32_t& Hasta) {
			const double D = std::max(0.0, std::floor(Bajo)), Ha = std::min(double(Limite - 1), std::ceil(Alto));
			if (!(D <= Ha)) return false; // NaN as well
			Desde = int32_t(D), Hasta = int32_t(Ha);
			return true;
		};
		int32_t X0, X1, Y0, Y1;
		if (!Rango(std::min(A.X, B.X) - E, std::max(A.X, B.X) + E, Ancho, X0, X1)) return;
		if (!Rango(std::min(A.Y, B.Y) - E, std::max(A.Y, B.Y) + E, Alto, Y0, Y1)) return;
		SucioX0 = std::min(SucioX0, X0), SucioY0 = std::min(SucioY0, Y0);
		SucioX1 = std::max(SucioX1, X1), SucioY1 = std::max(SucioY1, Y1);
		const double DX = B.X - A.X, DY = B.Y - A.Y, L2 = DX * DX + DY * DY;
		const double Exterior = (R + 0.5 + H) * (R + 0.5 + H);
		// Each row visits only the columns the capsule reaches (a hair wider, against
		// rounding): every pixel left out is beyond the outer radius and would be skipped.
		const double Alcance = (R + 0.5 + H) * (1 + 1e-9) + 1e-9;
		// Within R - 0.5 (a hair less, against rounding) the coverage is 1 whatever the halo.
		const double Dentro = R - 0.5 - 1e-6;
		const double Pleno = Dentro > 0 ? Dentro * Dentro : -1;
		// Coverage never passes 1 unless a halo stronger than 1 does.
		const bool Tope = !(H > 0 && F > 1);
		for (int32_t Y = Y0; Y <= Y1; ++Y)
		{
			float* Fila = &Cobertura[size_t(Y) * size_t(Ancho)];
			const double PY = Y + 0.5;
			double Desde, Hasta;
			if (!tramo_de_capsula_en_fila(A.X, A.Y, B.X, B.Y, PY, Alcance, Desde, Hasta)) continue;
			const int32_t XA = int32_t(std::clamp(std::floor(Desde - 0.5), double(X0), double(X1) + 1));
			const int32_t XB = int32_t(std::clamp(std::ceil(Hasta - 0.5), double(X0) - 1, double(X1)));
			for (int32_t X = XA; X <= XB; ++X)
			{
				if (Fila[X] >= 1.f && Tope) continue; // nothing can raise it
				const double PX = X + 0.5;
				double QX = A.X, QY = A.Y;
				if (L2 > 0)
				{
					// clamp(P / L2, 0, 1), dividing only when the foot falls inside the segment.
					const double P = (PX - A.X) * DX + (PY - A.Y) * DY;
					const double T = P <= 0 ? 0.0 : P >= L2 ? 1.0 : P / L2;
					QX = A.X + T * DX, QY = A.Y + T * DY;
				}
				const double D2 = (PX - QX) * (PX - QX) + (PY - QY) * (PY - QY);
				if (D2 >= Exterior) continue;
				if (D2 <= Pleno)
				{
					Fila[X] = std::max(Fila[X], 1.f); // at least half a pixel inside: covered whole, no halo
					continue;
				}
				const double D = std::sqrt(D2);
				double C = std::clamp(R + 0.5 - D, 0.0, 1.0);
				if (H > 0 && D > R)
				{
					const double G = 1 - (D - R) / H;
					if (G > 0) C = std::max(C, G * G * F);
				}
				Fila[X] = std::max(Fila[X], float(C));
			}
		}
	}

	void Lienzo::Limpiar()
	{
		if (!Vacio())
			for (int32_t Y = SucioY0; Y <= SucioY1; ++Y)
				std::fill_n(&Cobertura[size_t(Y) * size_t(Ancho) + size_t(SucioX0)], size_t(SucioX1 - SucioX0 + 1), 0.f);
		SucioX0 = SucioY0 = SinSucio;
		SucioX1 = SucioY1 = -1;
	}

	double pintar_texto_en_lienzo(Lienzo& Primero, Lienzo* Segundo, std::string_view Texto, const EstiloDeTrazos& Estilo, double X,
	                              double Y, double Alto, double AnchoMaximo)
	{
		const TextoEnTrazos T = trazar_texto(Texto, Estilo);
		if (T.Segmentos.empty()) return 0;
		double Escala = Alto / 6;
		if (T.Ancho * Escala > AnchoMaximo && T.Ancho > 0) Escala = AnchoMaximo / T.Ancho;
		const double Izquierda = X - T.Ancho * Escala / 2, Base = Y + 3 * Escala;
		const double Radio = std::max(0.6, Escala * Estilo.Grosor / 2);
		const bool Contorno = Segundo && Estilo.Contorno;
		for (const SegmentoDeTrazo& S : T.Segmentos)
		{
			const PuntoDeTrazo A{Izquierda + S.Desde.X * Escala, Base - S.Desde.Y * Escala};
			const PuntoDeTrazo B{Izquierda + S.Hasta.X * Escala, Base - S.Hasta.Y * Escala};
			if (!Contorno)
			{
				Primero.TrazarSegmento(A, B, Radio, 0, 0);
				continue;
			}
			Primero.TrazarSegmento(A, B, Radio * 0.55, 0, 0);
			Segundo->TrazarSegmento(A, B, Radio, Radio, 0.5);
		}
		return Escala;
	}
}
