#include "Urbanismo/pintor_de_cartel.h"

#include "Texto/trazos_de_texto.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace mulvo::escena
{
	namespace
	{
		double distancia2_a_segmento(double X, double Y, const PuntoDeCartel& A, const PuntoDeCartel& B)
		{
			const double DX = B.X - A.X, DY = B.Y - A.Y;
			const double L2 = DX * DX + DY * DY;
			const double T = L2 > 0 ? std::clamp(((X - A.X) * DX + (Y - A.Y) * DY) / L2, 0.0, 1.0) : 0.0;
			const double EX = X - (A.X + DX * T), EY = Y - (A.Y + DY * T);
			return EX * EX + EY * EY;
		}
		double distancia_a_segmento(double X, double Y, const PuntoDeCartel& A, const PuntoDeCartel& B)
		{
			return std::sqrt(distancia2_a_segmento(X, Y, A, B));
		}

		// Even-odd rule on a horizontal ray.
		bool dentro(double X, double Y, const std::vector<PuntoDeCartel>& P)
		{
			bool D = false;
			for (size_t I = 0, J = P.size() - 1; I < P.size(); J = I++)
				if ((P[I].Y > Y) != (P[J].Y > Y) && X < (P[J].X - P[I].X) * (Y - P[I].Y) / (P[J].Y - P[I].Y) + P[I].X) D = !D;
			return D;
		}

		uint8_t canal(double Viejo, double C, double Nuevo)
		{
			// Halves away from zero; the value is never negative.
			return uint8_t(std::clamp(Viejo + C * (Nuevo - Viejo), 0.0, 255.0) + 0.5);
		}
	}

	double distancia_a_rectangulo_redondeado(double X, double Y, const ElementoDeCartel& E)
	{
		const double R = std::min({E.Radio, (E.X1 - E.X0) / 2, (E.Y1 - E.Y0) / 2});
		const double A = std::abs(X - (E.X0 + E.X1) / 2) - ((E.X1 - E.X0) / 2 - R);
		const double B = std::abs(Y - (E.Y0 + E.Y1) / 2) - ((E.Y1 - E.Y0) / 2 - R);
		// hypot(max(a, 0), max(b, 0)) without the library call: only a corner needs the root.
		const double Fuera = A > 0 && B > 0 ? std::sqrt(A * A + B * B) : std::max({A, B, 0.0});
		return Fuera + std::min(std::max(A, B), 0.0) - R;
	}

	double distancia_a_polilinea(const double Punto[2], const std::vector<PuntoDeCartel>& P)
	{
		if (P.size() < 2) return 1e9;
		double D2 = 1e18;
		for (size_t I = 0; I + 1 < P.size(); ++I) D2 = std::min(D2, distancia2_a_segmento(Punto[0], Punto[1], P[I], P[I + 1]));
		return std::sqrt(D2);
	}

	void PintorDeCartel::Mezclar(int32_t PX, int32_t PY, double C, const ColorDeCartel& Color)
	{
		uint8_t* Q = Imagen->data() + (size_t(Y0 + PY) * size_t(Lado) + size_t(X0 + PX)) * 4;
		if (C >= 1.0)
		{
			// Full coverage is the colour itself: most pixels of a panel take this path.
			Q[0] = canal(0, 1, Color.R), Q[1] = canal(0, 1, Color.G), Q[2] = canal(0, 1, Color.B), Q[3] = 255;
			return;
		}
		Q[0] = canal(Q[0], C, Color.R);
		Q[1] = canal(Q[1], C, Color.G);
		Q[2] = canal(Q[2], C, Color.B);
		Q[3] = 255;
	}

	void PintorDeCartel::Pintar(const ElementoDeCartel& E)
	{
		if (E.Tipo > 5) return;
		if (E.Tipo == 5)
		{
			pintar_letrero(*this, E);
			return;
		}
		if (E.Tipo >= 3)
		{
			Trazo(E);
			return;
		}
		double XMin, YMin, XMax, YMax;
		if (E.Tipo <= 1) XMin = E.X0, YMin = E.Y0, XMax = E.X1, YMax = E.Y1;
		else
		{
			if (E.Puntos.empty()) return;
			XMin = XMax = E.Puntos[0].X, YMin = YMax = E.Puntos[0].Y;
			for (const PuntoDeCartel& P : E.Puntos)
				XMin = std::min(XMin, P.X), XMax = std::max(XMax, P.X), YMin = std::min(YMin, P.Y), YMax = std::max(YMax, P.Y);
			XMin -= E.Grosor, YMin -= E.Grosor, XMax += E.Grosor, YMax += E.Grosor;
		}
		const double H = Panel->Alto;
		const auto acotar = [](double V, int32_t Tope) { return int32_t(std::clamp(V, -1.0, double(Tope))); };
		const int32_t C0 = std::max(0, acotar(std::floor(XMin * EscalaX) - 1, Ancho));
		const int32_t C1 = std::min(Ancho - 1, acotar(std::ceil(XMax * EscalaX) + 1, Ancho));
		const int32_t F0 = std::max(0, acotar(std::floor((H - YMax) * EscalaY) - 1, Alto));
		const int32_t F1 = std::min(Alto - 1, acotar(std::ceil((H - YMin) * EscalaY) + 1, Alto));
		ElementoDeCartel Interior;
		if (E.Tipo == 1)
		{
			Interior = E;
			Interior.X0 += E.Grosor, Interior.Y0 += E.Grosor, Interior.X1 -= E.Grosor, Interior.Y1 -= E.Grosor;
			Interior.Radio = std::max(0.0, E.Radio - E.Grosor);
		}
		// Row by row, the part of a rectangle at least a pixel inside its rounded edge is known
		// without a distance: a fill covers it whole, an outline (whose inner rectangle it is)
		// not at all.
		const ElementoDeCartel& K = E.Tipo == 1 ? Interior : E;
		const double RK = std::max(0.0, std::min({K.Radio, (K.X1 - K.X0) / 2, (K.Y1 - K.Y0) / 2}));
		const double CXK = (K.X0 + K.X1) / 2, CYK = (K.Y0 + K.Y1) / 2;
		const uint8_t Lleno[4] = {canal(0, 1, E.Color.R), canal(0, 1, E.Color.G), canal(0, 1, E.Color.B), 255};
		for (int32_t PY = F0; PY <= F1; ++PY)
		{
			int32_t HuecoX0 = 1, HuecoX1 = 0;
			const double YP = H - (PY + 0.5) / EscalaY;
			if (E.Tipo <= 1 && YP >= K.Y0 + Unidad && YP <= K.Y1 - Unidad)
			{
				const double B = std::abs(YP - CYK) - ((K.Y1 - K.Y0) / 2 - RK);
				double S = -1;
				if (B <= 0) S = (K.X1 - K.X0) / 2 - Unidad;
				else if (B < RK - Unidad) S = (K.X1 - K.X0) / 2 - RK + std::sqrt((RK - Unidad) * (RK - Unidad) - B * B);
				if (S > 0)
				{
					HuecoX0 = int32_t(std::ceil(std::clamp((CXK - S) * EscalaX - 0.5, -1.0, double(Ancho))));
					HuecoX1 = int32_t(std::floor(std::clamp((CXK + S) * EscalaX - 0.5, -1.0, double(Ancho))));
				}
			}
			for (int32_t PX = C0; PX <= C1; ++PX)
			{
				if (PX >= HuecoX0 && PX <= HuecoX1)
				{
					if (E.Tipo == 0)
					{
						uint8_t* Q = Imagen->data() + (size_t(Y0 + PY) * size_t(Lado) + size_t(X0 + PX)) * 4;
						for (int32_t X = PX; X <= std::min(HuecoX1, C1); ++X, Q += 4) std::memcpy(Q, Lleno, 4);
					}
					PX = HuecoX1;
					continue;
				}
				const double P[2] = {(PX + 0.5) / EscalaX, H - (PY + 0.5) / EscalaY};
				double D;
				switch (E.Tipo)
				{
				case 0: D = distancia_a_rectangulo_redondeado(P[0], P[1], E); break;
				case 1: D = std::max(distancia_a_rectangulo_redondeado(P[0], P[1], E), -distancia_a_rectangulo_redondeado(P[0], P[1], Interior)); break;
				case 2:
				{
					D = distancia_a_polilinea(P, E.Puntos);
					D = std::min(D, distancia_a_segmento(P[0], P[1], E.Puntos.back(), E.Puntos.front()));
					if (dentro(P[0], P[1], E.Puntos)) D = -D;
					break;
				}
				default: D = 1e9; break;
				}
				const double C = std::clamp(0.5 - D / Unidad, 0.0, 1.0);
				if (C > 0) Mezclar(PX, PY, C, E.Color);
			}
		}
	}

	void PintorDeCartel::Trazo(const ElementoDeCartel& E)
	{
		const std::vector<PuntoDeCartel>& Q = E.Puntos;
		if (Q.size() < 2) return;
		const double H = Panel->Alto, Medio = E.Grosor / 2;
		Cobertura.Limpiar();
		const size_t Tramos = E.Tipo == 3 && Q.size() >= 3 ? Q.size() : Q.size() - 1;
		for (size_t I = 0; I < Tramos; ++I)
		{
			const PuntoDeCartel& A = Q[I];
			const PuntoDeCartel& B = Q[(I + 1) % Q.size()];
			const double M = Medio + Unidad;
			const double XMin = std::min(A.X, B.X) - M, XMax = std::max(A.X, B.X) + M;
			const double YMin = std::min(A.Y, B.Y) - M, YMax = std::max(A.Y, B.Y) + M;
			const int32_t C0 = int32_t(std::clamp(std::floor(XMin * EscalaX) - 1, 0.0, double(Ancho)));
			const int32_t C1 = int32_t(std::clamp(std::ceil(XMax * EscalaX) + 1, -1.0, double(Ancho - 1)));
			const int32_t F0 = int32_t(std::clamp(std::floor((H - YMax) * EscalaY) - 1, 0.0, double(Alto)));
			const int32_t F1 = int32_t(std::clamp(std::ceil((H - YMin) * EscalaY) + 1, -1.0, double(Alto - 1)));
			if (C0 > C1 || F0 > F1) continue;
			Cobertura.SucioX0 = std::min(Cobertura.SucioX0, C0), Cobertura.SucioX1 = std::max(Cobertura.SucioX1, C1);
			Cobertura.SucioY0 = std::min(Cobertura.SucioY0, F0), Cobertura.SucioY1 = std::max(Cobertura.SucioY1, F1);
			for (int32_t PY = F0; PY <= F1; ++PY)
				for (int32_t PX = C0; PX <= C1; ++PX)
				{
					const double D = distancia_a_segmento((PX + 0.5) / EscalaX, H - (PY + 0.5) / EscalaY, A, B) - Medio;
					const float C = float(std::clamp(0.5 - D / Unidad, 0.0, 1.0));
					float& V = Cobertura.Cobertura[size_t(PY) * size_t(Ancho) + size_t(PX)];
					V = std::max(V, C);
				}
		}
		Verter(E.Color);
	}

	void PintorDeCartel::Verter(const ColorDeCartel& Color)
	{
		if (Cobertura.Vacio()) return;
		const int32_t X0 = std::max(0, Cobertura.SucioX0), X1 = std::min(Ancho - 1, Cobertura.SucioX1);
		const int32_t Y0 = std::max(0, Cobertura.SucioY0), Y1 = std::min(Alto - 1, Cobertura.SucioY1);
		for (int32_t Y = Y0; Y <= Y1; ++Y)
			for (int32_t X = X0; X <= X1; ++X)
			{
				float& C = Cobertura.Cobertura[size_t(Y) * size_t(Ancho) + size_t(X)];
				if (C > 0) Mezclar(X, Y, std::min(double(C), 1.0), Color);
				C = 0;
			}
		// Every visited value is back at 0: only the rectangle is emptied.
		Cobertura.SucioX0 = Cobertura.SucioY0 = Lienzo::SinSucio;
		Cobertura.SucioX1 = Cobertura.SucioY1 = -1;
	}

	void pintar_letrero(PintorDeCartel& P, const ElementoDeCartel& E)
	{
		EstiloDeTrazos Estilo;
		Estilo.Grosor = 1.25;
		Estilo.Espaciado = 1.45;
		Estilo.AcentosEnMayusculas = true;
		const TextoEnTrazos T = trazar_texto(E.Texto, Estilo);
		const double G = E.AltoDeLetra / 6;
		const double H = P.Panel->Alto;
		P.Cobertura.Limpiar();
		const double Radio = std::max(0.6, 0.625 * G / P.Unidad);
		for (const SegmentoDeTrazo& S : T.Segmentos)
		{
			const PuntoDeTrazo A{(E.X0 + G * S.Desde.X) * P.EscalaX, (H - (E.Y0 + G * S.Desde.Y)) * P.EscalaY};
			const PuntoDeTrazo B{(E.X0 + G * S.Hasta.X) * P.EscalaX, (H - (E.Y0 + G * S.Hasta.Y)) * P.EscalaY};
			P.Cobertura.TrazarSegmento(A, B, Radio, 0, 0);
		}
		P.Verter(E.Color);
	}

	void pintar_cartel(const PanelDeCartel& Panel, std::vector<uint8_t>& Imagen, int32_t Lado, int32_t X0, int32_t Y0, int32_t Ancho,
	                   int32_t Alto)
	{
		if (!(Panel.Ancho > 0) || !(Panel.Alto > 0) || Lado <= 0 || Imagen.size() < size_t(Lado) * size_t(Lado) * 4) return;
		// The rectangle is kept inside the atlas, so no pixel outside it is ever written.
		if (X0 < 0 || Y0 < 0 || X0 >= Lado || Y0 >= Lado) return;
		Ancho = std::min(Ancho, Lado - X0);
		Alto = std::min(Alto, Lado - Y0);
		if (Ancho <= 0 || Alto <= 0) return;
		PintorDeCartel P;
		P.Panel = &Panel;
		P.Imagen = &Imagen;
		P.Lado = Lado;
		P.X0 = X0, P.Y0 = Y0, P.Ancho = Ancho, P.Alto = Alto;
		P.EscalaX = Ancho / Panel.Ancho;
		P.EscalaY = Alto / Panel.Alto;
		P.Unidad = 2 / (P.EscalaX + P.EscalaY);
		P.Cobertura = Lienzo(Ancho, Alto);
		for (const ElementoDeCartel& E : Panel.Elementos) P.Pintar(E);
	}
}
