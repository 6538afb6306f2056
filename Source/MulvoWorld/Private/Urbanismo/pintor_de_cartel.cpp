#include "Urbanismo/pintor_de_cartel.h"

#include "Texto/trazos_de_texto.h"

#include <tuple>
#include <utility>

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
			// clamp(P / L2, 0, 1), dividing only when the foot falls inside the segment.
			const double P = (X - A.X) * DX + (Y - A.Y) * DY;
			const double T = L2 > 0 ? (P <= 0 ? 0.0 : P >= L2 ? 1.0 : P / L2) : 0.0;
			const double EX = X - (A.X + DX * T), EY = Y - (A.Y + DY * T);
			return EX * EX + EY * EY;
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

	namespace
	{
		// The colour an element pours, with its fully covered pixel worked out once.
		struct Tinta
		{
			const ColorDeCartel& Color;
			uint8_t Lleno[4];
			explicit Tinta(const ColorDeCartel& C) : Color(C), Lleno{canal(0, 1, C.R), canal(0, 1, C.G), canal(0, 1, C.B), 255} {}
		};

		inline void mezclar(uint8_t* Q, double C, const Tinta& T)
		{
			if (C >= 1.0)
			{
				// Full coverage is the colour itself: most pixels of a panel take this path.
				std::memcpy(Q, T.Lleno, 4);
				return;
			}
			Q[0] = canal(Q[0], C, T.Color.R);
			Q[1] = canal(Q[1], C, T.Color.G);
			Q[2] = canal(Q[2], C, T.Color.B);
			Q[3] = 255;
		}
	}

	namespace
	{
		// N pixels of the full colour: one, then copies of what is already written.
		void llenar(uint8_t* Q, size_t N, const Tinta& T)
		{
			std::memcpy(Q, T.Lleno, 4);
			for (size_t Hecho = 1; Hecho < N;)
			{
				const size_t Copia = std::min(Hecho, N - Hecho);
				std::memcpy(Q + Hecho * 4, Q, Copia * 4);
				Hecho += Copia;
			}
		}
	}

	void PintorDeCartel::Mezclar(int32_t PX, int32_t PY, double C, const ColorDeCartel& Color)
	{
		mezclar(Imagen->data() + (size_t(Y0 + PY) * size_t(Lado) + size_t(X0 + PX)) * 4, C, Tinta(Color));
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
		Caja C;
		C.C0 = std::max(0, acotar(std::floor(XMin * EscalaX) - 1, Ancho));
		C.C1 = std::min(Ancho - 1, acotar(std::ceil(XMax * EscalaX) + 1, Ancho));
		C.F0 = std::max(0, acotar(std::floor((H - YMax) * EscalaY) - 1, Alto));
		C.F1 = std::min(Alto - 1, acotar(std::ceil((H - YMin) * EscalaY) + 1, Alto));
		if (E.Tipo == 2) Poligono(E, C);
		else Rectangulo(E, C);
	}

	std::pair<int32_t, int32_t> PintorDeCartel::Columnas(double Desde, double Hasta) const
	{
		// Pixel centres at (PX + 0.5) / EscalaX; the stretches asked for carry their own hair
		// of margin against rounding.
		return {int32_t(std::clamp(std::floor(Desde * EscalaX - 0.5), -1.0, double(Ancho))),
		        int32_t(std::clamp(std::ceil(Hasta * EscalaX - 0.5), -1.0, double(Ancho)))};
	}

	double PintorDeCartel::Alcance() const
	{
		// Coverage is clamp(0.5 - D / Unidad, 0, 1): 0 from half a pixel out, 1 from half a
		// pixel in. A pixel a hair beyond that is surely 0 or 1.
		return 0.5 * Unidad * (1 + 1e-6);
	}

	void PintorDeCartel::Rectangulo(const ElementoDeCartel& E, const Caja& Z)
	{
		const double H = Panel->Alto;
		ElementoDeCartel Interior;
		if (E.Tipo == 1)
		{
			Interior.X0 = E.X0 + E.Grosor, Interior.Y0 = E.Y0 + E.Grosor, Interior.X1 = E.X1 - E.Grosor, Interior.Y1 = E.Y1 - E.Grosor;
			Interior.Radio = std::max(0.0, E.Radio - E.Grosor);
		}
		const bool ConHueco = E.Tipo == 1 && Interior.X0 < Interior.X1 && Interior.Y0 < Interior.Y1;
		// Half the width, on the row at YP, of the rounded rectangle K grown by O (shrunk for
		// O < 0): within it the distance to K is at most O; negative when the row misses it.
		const auto medio_ancho = [](const ElementoDeCartel& K, double YP, double O) {
			const double RK = std::max(0.0, std::min({K.Radio, (K.X1 - K.X0) / 2, (K.Y1 - K.Y0) / 2}));
			const double Dy = std::abs(YP - (K.Y0 + K.Y1) / 2);
			if (!(Dy <= (K.Y1 - K.Y0) / 2 + O)) return -1.0;
			const double B = Dy - ((K.Y1 - K.Y0) / 2 - RK), R = RK + O;
			if (B <= 0 || R <= 0) return (K.X1 - K.X0) / 2 + O;
			if (B < R) return (K.X1 - K.X0) / 2 - RK + std::sqrt(R * R - B * B);
			return -1.0;
		};
		// Columns whose pixel centres lie at least a pixel inside K (surely within), or that may
		// come within a pixel of it (every other column is surely out).
		const auto dentro = [&](const ElementoDeCartel& K, double YP, int32_t& A, int32_t& B) {
			A = 1, B = 0;
			const double S = medio_ancho(K, YP, -Alcance());
			if (!(S > 0)) return;
			const double CX = (K.X0 + K.X1) / 2;
			A = int32_t(std::ceil(std::clamp((CX - S) * EscalaX - 0.5, -1.0, double(Ancho))));
			B = int32_t(std::floor(std::clamp((CX + S) * EscalaX - 0.5, -1.0, double(Ancho))));
		};
		const auto cerca = [&](const ElementoDeCartel& K, double YP, int32_t& A, int32_t& B) {
			A = 1, B = 0;
			const double S = medio_ancho(K, YP, Alcance());
			if (!(S >= 0)) return;
			std::tie(A, B) = Columnas((K.X0 + K.X1) / 2 - S, (K.X0 + K.X1) / 2 + S);
		};
		const Tinta T(E.Color);
		for (int32_t PY = Z.F0; PY <= Z.F1; ++PY)
		{
			const double YP = H - (PY + 0.5) / EscalaY;
			uint8_t* Fila = Imagen->data() + (size_t(Y0 + PY) * size_t(Lado) + size_t(X0)) * 4;
			// Alcance: where the element can cover anything at all. Lleno: covered whole (inside
			// the outer edge and, for an outline, clear of the inner one). Hueco: inside the
			// inner edge of an outline, left as it is. The rest goes by the distance.
			int32_t AA, AB, LA = 1, LB = 0, HA = 1, HB = 0, CA = 1, CB = 0;
			cerca(E, YP, AA, AB);
			AA = std::max(AA, Z.C0), AB = std::min(AB, Z.C1);
			if (AA > AB) continue;
			if (E.Tipo == 0 || ConHueco) dentro(E, YP, LA, LB);
			if (ConHueco)
			{
				dentro(Interior, YP, HA, HB);
				cerca(Interior, YP, CA, CB);
			}
			const int32_t LB1 = CA <= CB ? std::min(LB, CA - 1) : LB;
			const int32_t LA2 = CA <= CB ? std::max(LA, CB + 1) : LB + 1;
			for (int32_t PX = AA; PX <= AB; ++PX)
			{
				if (PX >= HA && PX <= HB)
				{
					PX = HB;
					continue;
				}
				int32_t Fin = -1;
				if (PX >= LA && PX <= LB1) Fin = LB1;
				else if (PX >= LA2 && PX <= LB) Fin = LB;
				if (Fin >= 0)
				{
					Fin = std::min(Fin, AB);
					llenar(Fila + size_t(PX) * 4, size_t(Fin - PX + 1), T);
					PX = Fin;
					continue;
				}
				const double XP = (PX + 0.5) / EscalaX;
				double D = distancia_a_rectangulo_redondeado(XP, YP, E);
				if (E.Tipo == 1) D = std::max(D, -distancia_a_rectangulo_redondeado(XP, YP, Interior));
				const double Cv = std::clamp(0.5 - D / Unidad, 0.0, 1.0);
				if (Cv > 0) mezclar(Fila + size_t(PX) * 4, Cv, T);
			}
		}
	}

	void PintorDeCartel::Poligono(const ElementoDeCartel& E, const Caja& Z)
	{
		const std::vector<PuntoDeCartel>& P = E.Puntos;
		const size_t N = P.size();
		const double H = Panel->Alto;
		const Tinta T(E.Color);
		// The edges, each the way the distance takes it: the polyline, then back to the start.
		std::vector<std::pair<const PuntoDeCartel*, const PuntoDeCartel*>> Aristas;
		for (size_t I = 0; I + 1 < N; ++I) Aristas.push_back({&P[I], &P[I + 1]});
		Aristas.push_back({&P.back(), &P.front()});
		std::vector<double> Cruces;
		std::vector<size_t> Cercanas;
		std::vector<uint8_t> Cerca(size_t(std::max(0, Z.C1 - Z.C0 + 1)));
		for (int32_t PY = Z.F0; PY <= Z.F1; ++PY)
		{
			const double YP = H - (PY + 0.5) / EscalaY;
			uint8_t* Fila = Imagen->data() + (size_t(Y0 + PY) * size_t(Lado) + size_t(X0)) * 4;
			// Inside by the even-odd rule: the edges the row crosses, where; a pixel is inside
			// when an odd number of them lie to its right.
			Cruces.clear();
			for (size_t I = 0, J = N - 1; I < N; J = I++)
				if ((P[I].Y > YP) != (P[J].Y > YP)) Cruces.push_back((P[J].X - P[I].X) * (YP - P[I].Y) / (P[J].Y - P[I].Y) + P[I].X);
			std::sort(Cruces.begin(), Cruces.end());
			// Only edges within a pixel of the row can decide a coverage between 0 and 1; every
			// pixel away from all of them is wholly in or out.
			Cercanas.clear();
			std::fill(Cerca.begin(), Cerca.end(), uint8_t(0));
			for (size_t K = 0; K < Aristas.size(); ++K)
			{
				const PuntoDeCartel &A = *Aristas[K].first, &B = *Aristas[K].second;
				double Desde, Hasta;
				if (!tramo_de_capsula_en_fila(A.X, A.Y, B.X, B.Y, YP, Alcance(), Desde, Hasta)) continue;
				const auto [CA, CB] = Columnas(Desde, Hasta);
				const int32_t A0 = std::max(CA, Z.C0), B0 = std::min(CB, Z.C1);
				if (A0 > B0) continue;
				Cercanas.push_back(K);
				std::fill(Cerca.begin() + (A0 - Z.C0), Cerca.begin() + (B0 - Z.C0 + 1), uint8_t(1));
			}
			size_t Izquierda = 0; // crossings at or left of the pixel
			for (int32_t PX = Z.C0; PX <= Z.C1; ++PX)
			{
				const double XP = (PX + 0.5) / EscalaX;
				while (Izquierda < Cruces.size() && Cruces[Izquierda] <= XP) ++Izquierda;
				const bool Dentro = (Cruces.size() - Izquierda) % 2 == 1;
				if (!Cerca[size_t(PX - Z.C0)])
				{
					if (Dentro) std::memcpy(Fila + size_t(PX) * 4, T.Lleno, 4);
					continue;
				}
				double D2 = 1e18;
				for (const size_t K : Cercanas) D2 = std::min(D2, distancia2_a_segmento(XP, YP, *Aristas[K].first, *Aristas[K].second));
				double D = std::sqrt(D2);
				if (Dentro) D = -D;
				const double Cv = std::clamp(0.5 - D / Unidad, 0.0, 1.0);
				if (Cv > 0) mezclar(Fila + size_t(PX) * 4, Cv, T);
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
		// Half a pixel (and a hair) inside the stroke's edge the coverage is 1: no root needed.
		const double Dentro = Medio - Alcance();
		const double Pleno = Dentro > 0 ? Dentro * Dentro : -1;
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
			{
				const double YP = H - (PY + 0.5) / EscalaY;
				// A pixel covers nothing beyond half a pixel out of the stroke: only the columns
				// the capsule reaches are visited.
				double Desde, Hasta;
				if (!tramo_de_capsula_en_fila(A.X, A.Y, B.X, B.Y, YP, Medio + Alcance(), Desde, Hasta)) continue;
				const auto [CA, CB] = Columnas(Desde, Hasta);
				float* Fila = &Cobertura.Cobertura[size_t(PY) * size_t(Ancho)];
				for (int32_t PX = std::max(C0, CA); PX <= std::min(C1, CB); ++PX)
				{
					if (Fila[PX] >= 1.f) continue; // already covered whole by an earlier segment
					const double D2 = distancia2_a_segmento((PX + 0.5) / EscalaX, YP, A, B);
					if (D2 <= Pleno)
					{
						Fila[PX] = 1.f;
						continue;
					}
					const double D = std::sqrt(D2) - Medio;
					const float C = float(std::clamp(0.5 - D / Unidad, 0.0, 1.0));
					Fila[PX] = std::max(Fila[PX], C);
				}
			}
		}
		Verter(E.Color);
	}

	void PintorDeCartel::Verter(const ColorDeCartel& Color)
	{
		if (Cobertura.Vacio()) return;
		const int32_t XA = std::max(0, Cobertura.SucioX0), XB = std::min(Ancho - 1, Cobertura.SucioX1);
		const int32_t YA = std::max(0, Cobertura.SucioY0), YB = std::min(Alto - 1, Cobertura.SucioY1);
		const Tinta T(Color);
		for (int32_t Y = YA; Y <= YB; ++Y)
		{
			float* C = &Cobertura.Cobertura[size_t(Y) * size_t(Ancho)];
			uint8_t* Fila = Imagen->data() + (size_t(Y0 + Y) * size_t(Lado) + size_t(X0)) * 4;
			for (int32_t X = XA; X <= XB; ++X)
				if (C[X] > 0)
				{
					mezclar(Fila + size_t(X) * 4, std::min(double(C[X]), 1.0), T);
					C[X] = 0;
				}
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
		// One coverage canvas per thread, all zero between panels (every pour empties what it
		// poured), so a panel does not clear a fresh one of its own size.
		static thread_local Lienzo Reserva;
		P.Cobertura = std::move(Reserva);
		P.Cobertura.Ancho = Ancho, P.Cobertura.Alto = Alto;
		if (P.Cobertura.Cobertura.size() < size_t(Ancho) * size_t(Alto)) P.Cobertura.Cobertura.resize(size_t(Ancho) * size_t(Alto), 0.f);
		for (const ElementoDeCartel& E : Panel.Elementos) P.Pintar(E);
		Reserva = std::move(P.Cobertura);
	}
}
