// The signs about the ends of a piece: roundabout priority signs, the yield line,
// triangle and painted island of an approach, lane arrows on through arms, the
// advance, short and confirmation panels of roundabouts, the overtaking signs, the
// end of a divided road, and the three panels before a service area.
#include "RedVial/flecha_de_direccion.h"
#include "RedVial/area_de_servicio.h"
#include "RedVial/eje_via.h"
#include "RedVial/marcas_transversales.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/altura_en_celda.h"
#include "Urbanismo/colocador_de_senales.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/rotulacion_de_destinos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	namespace
	{
		bool de_autopista(const EjeVia* E)
		{
			if (!E) return false;
			const uint8_t K = seccion_del_eje(*E).Codigo;
			return K == 0 || K == 9;
		}

		PuntoPlano mas(PuntoPlano A, PuntoPlano B, double K) { return {A.X + B.X * K, A.Y + B.Y * K}; }
	}

	std::vector<std::array<PuntoPlano, 4>> isleta_pintada(PuntoPlano P, PuntoPlano B, double X, double H0)
	{
		const PuntoPlano S{-B.Y, B.X};
		const auto h = [&](double T) {
			if (T <= 3000.0) return H0;
			return H0 * 0.5 * (1.0 + std::cos(std::numbers::pi * std::clamp((T - 3000.0) / (X - 3000.0), 0.0, 1.0)));
		};
		const auto en = [&](double T, double L) { return mas(mas(P, B, T), S, L); };
		std::vector<std::array<PuntoPlano, 4>> Q;
		for (int J = 0; J < 12; ++J)
		{
			const double T0 = J * X / 12.0, T1 = (J + 1) * X / 12.0;
			for (double Sg : {1.0, -1.0})
				Q.push_back({en(T0, Sg * h(T0)), en(T1, Sg * h(T1)), en(T1, Sg * std::max(h(T1) - 200.0, 0.0)), en(T0, Sg * std::max(h(T0) - 200.0, 0.0))});
		}
		Q.push_back({en(0, -H0), en(0, H0), en(200, H0), en(200, -H0)});
		if (X - 1500.0 > 1000.0)
			for (double T = 1000.0; T < X - 1500.0; T += 1500.0)
			{
				const double U = h(T), A = std::min(h(T), h(T + 2.0 * U + 400.0));
				if (A < 450.0) break;
				const double R = A - 200.0;
				Q.push_back({en(T, -R), en(T + 400.0, -R), en(T + 2.0 * R + 400.0, R), en(T + 2.0 * R, R)});
			}
		return Q;
	}

	void ColocadorDeSenales::PintarMarca(const std::vector<PuntoPlano>& Poligono)
	{
		if (Poligono.empty()) return;
		const PuntoPlano& P0 = Poligono.front();
		if (P0.X < Celda.X0 || P0.X >= Celda.X0 + Celda.Lado || P0.Y < Celda.Y0 || P0.Y >= Celda.Y0 + Celda.Lado) return;
		PolilineaMm Marca;
		for (const PuntoPlano& P : Poligono)
		{
			const int64_t X = std::llround(P.X), Y = std::llround(P.Y);
			const AlturaEnCelda A = altura_en_celda(Celda.Malla, X, Y);
			if (!A.Encontrada || A.Terreno == uint8_t(TerrenoDeVia::Puente) || A.Terreno == uint8_t(TerrenoDeVia::Tunel)) return;
			Marca.push_back({int32_t(X), int32_t(Y), A.Altura});
		}
		Red.AreasPintadas.push_back(std::move(Marca));
	}

	void ColocadorDeSenales::FlechasEnCalzada(int Sentido)
	{
		const PuntoDeSenal J = CruceAlFinal(Sentido);
		uint8_t Bits = 0;
		for (const RamaDeCruce& R : RamasEnCruce({J.X, J.Y}))
		{
			const double C = R.DirX * J.DX + R.DirY * J.DY;
			if (C < -0.9) continue;
			Bits |= C > 0.7 ? 1 : (J.DX * R.DirY - J.DY * R.DirX > 0 ? 4 : 2);
		}
		if (!Bits) return;
		const double Lf = Seccion.Velocidad < 61 ? 5000.0 : 7500.0;
		const int N = std::max(1, int(Seccion.CarrilesPorSentido()));
		const double W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior;
		std::vector<std::vector<PuntoPlano>> Flecha;
		for (double F : {Longitud - 3500.0 - Lf, Longitud - 41500.0 - Lf})
		{
			if (F < 0.4 * Longitud) break;
			const PuntoDeSenal P = EnElEje(F, Sentido);
			for (int K = 0; K < N; ++K)
			{
				const double E = (N - 1 - K + 0.5) * W + M + I;
				uint8_t De = Bits;
				if (N > 1 && K == 0) De = (Bits & 4) ? uint8_t(Bits & 5) : uint8_t(Bits & ~2);
				else if (N > 1 && K == N - 1) De = (Bits & 2) ? uint8_t(Bits & 3) : uint8_t(Bits & ~4);
				else if (N > 1) De = (Bits & 1) ? uint8_t(1) : Bits;
				flecha_de_direccion(Flecha, {P.X - E * P.DY, P.Y + E * P.DX}, {P.DX, P.DY}, De, Lf);
				for (const std::vector<PuntoPlano>& Q : Flecha) PintarMarca(Q);
			}
		}
	}

	void ColocadorDeSenales::SenalesDeGlorieta(int Sentido)
	{
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		if (!extremo_en_glorieta(Fin)) return;
		const bool bCede = extremo_que_cede(Fin); // a yielding arm is one that is not a through arm
		const int N = std::max(1, int(Seccion.CarrilesPorSentido()));
		if (!bCede && N > 1) FlechasEnCalzada(Sentido);
		const double L = Longitud;
		if (bCede)
		{
			if (L > 450000.0) Colocar(14, "", L - 150000.0, Sentido);
			Colocar(13, "", L - 9000.0, Sentido, true, true);
			// A STOP arm gets the STOP sign, a solid line and no triangle.
			Colocar(Fin.Pare ? 6 : 5, "", L - 6000.0, Sentido, true, true);
		}
		else if (L > 450000.0)
			Colocar(glorieta_pasante(Fin) ? 14 : 3, "", L - 200000.0, Sentido);
		if (!bCede) return;

		// The yield line, the island of an undivided approach and the triangle.
		const double W = Seccion.AnchoDeCarril, M = Seccion.MedianaMedia(), I = Seccion.ArcenInterior;
		const PuntoDeSenal P = EnElEje(L - 1500.0, Sentido);
		const PuntoPlano Atras{-P.DX, -P.DY}, Derecha{-P.DY, P.DX}, Pie{P.X, P.Y};
		const bool bIsleta = !(M > 0) && Seccion.Codigo != 8 && L > 90000.0;
		const double A1 = N * W + M + I, A0 = bIsleta ? 1000.0 : M + 100.0;
		if (bIsleta)
			for (const auto& Q : isleta_pintada(Pie, Atras, 30000.0, 900.0)) PintarMarca({Q.begin(), Q.end()});
		for (const CuadroDeMarca& Q : jalonar_tramo(Pie, Atras, A0, A1, !Fin.Pare)) PintarMarca({Q.Esquinas.begin(), Q.Esquinas.end()});
		if (Fin.Pare) return;
		const double D = (std::max(N - 1, 0) + 0.5) * W + M + I;
		PintarMarca({mas(mas(Pie, Derecha, D - 600.0), Atras, 3000.0), mas(mas(Pie, Derecha, D + 600.0), Atras, 3000.0),
		             mas(mas(Pie, Derecha, D), Atras, 6600.0)});
	}

	std::string ColocadorDeSenales::PanelDeEsquema(PuntoPlano J, PuntoPlano D, double Recorrido, int32_t Forma) const
	{
		DescripcionDeCartel C;
		C.Tamano = Seccion.MedianaMedia() > 0 ? 187.5 : 150.0, C.Holgado = false;
		FilaDeCartel F;
		F.Tipo = 2, F.Esquema = 1, F.Glorieta = Forma;
		for (const RamaDeCruce& R : RamasEnCruce(J))
		{
			const double Producto = R.DirX * D.X + R.DirY * D.Y;
			if (Producto < -0.9) continue;
			LineaDeCartel L;
			L.Rumbo = int32_t(std::lround(std::atan2(R.DirY * D.X - D.Y * R.DirX, Producto) * 57.29577951308232));
			if (R.Eje)
			{
				const PlacaDeRuta Placa = placa_de_carretera(*R.Eje);
				if (!Placa.Texto.empty()) L.Placas.push_back(Placa);
			}
			PuntoPlano P{R.X, R.Y}, Dir{R.DirX, R.DirY};
			const std::vector<Destino> Ds = DestinosPorRama(P, Dir, Recorrido + R.Longitud, 1);
			if (!Ds.empty())
			{
				std::string Nombre = Ds[0].Nombre;
				if (Nombre.size() >= 3)
					if (const size_t De = Nombre.find(" de"); De != std::string::npos) Nombre = Nombre.substr(0, De);
				L.Destino = nombre_de_destino(Nombre, !de_autopista(R.Eje));
			}
			F.Lineas.push_back(std::move(L));
		}
		if (F.Lineas.empty()) return "";
		C.Filas.push_back(std::move(F));
		return escribir_cartel(C);
	}

	std::string ColocadorDeSenales::PanelDePreaviso(const std::array<DestinoDeCruce, 3>& Destinos) const
	{
		DescripcionDeCartel C;
		C.Tamano = Seccion.MedianaMedia() > 0 ? 250.0 : 200.0, C.Holgado = false;
		static constexpr uint8_t Flechas[3] = {1, 3, 5};
		for (size_t K = 0; K < 3; ++K)
		{
			const DestinoDeCruce& H = Destinos[K];
			if (!H.Presente) continue;
			const bool bAutopista = de_autopista(H.Via);
			FilaDeCartel F;
			F.Tipo = 0, F.Esquema = bAutopista ? 0 : 1;
			LineaDeCartel L;
			L.Flecha = Flechas[K];
			if (H.Via)
			{
				const PlacaDeRuta Placa = placa_de_carretera(*H.Via);
				if (!Placa.Texto.empty()) L.Placas.push_back(Placa);
			}
			L.Destino = nombre_de_destino(H.Nombre, !bAutopista);
			L.TextoFinal = distancia_en_km(H.Distancia);
			F.Lineas.push_back(std::move(L));
			C.Filas.push_back(std::move(F));
		}
		return C.Filas.empty() ? "" : escribir_cartel(C);
	}

	void ColocadorDeSenales::Preaviso(int Sentido)
	{
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		if (!extremo_en_glorieta(Fin) || Longitud < 900000.0) return;
		const PuntoDeSenal J = CruceAlFinal(Sentido);
		double C = Longitud - 250000.0;
		if (const ZonaUrbana* Z = NucleoMasCercano({J.X, J.Y}))
			if (const double S = DistanciaAlBordeDelNucleo(*Z, Sentido, true); S >= 0) C = std::min(C, S - 300000.0);
		if (C < 300000.0) return;
		// 2: a through road crosses and this arm yields; 1: this arm is the through road; 0: a plain ring.
		const bool bSecundario = extremo_que_cede(Fin), bPasante = glorieta_pasante(Fin);
		const int32_t Forma = bSecundario && bPasante ? 2 : bPasante ? 1 : 0;
		const std::string Texto = PanelDeEsquema({J.X, J.Y}, {J.DX, J.DY}, Longitud - C, Forma);
		if (!Texto.empty()) Colocar(39, Texto, C, Sentido);
	}

	void ColocadorDeSenales::PreavisoCorto(int Sentido)
	{
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		if (!extremo_en_glorieta(Fin) || Longitud < 80000.0 || Longitud >= 900000.0) return;
		const PuntoDeSenal J = CruceAlFinal(Sentido);
		if (EnNucleo(J.X, J.Y)) return;
		const std::string Texto = PanelDePreaviso(DestinosEnCruce({J.X, J.Y}, {J.DX, J.DY}, 30000.0));
		if (Texto.empty()) return;
		Colocar(12, Texto, Longitud - 30000.0, Sentido);
		++Red.Reservado[0];
	}

	void ColocadorDeSenales::SenalDeConfirmacion(int Sentido)
	{
		const ExtremoDeTramo& Detras = Sentido > 0 ? Tramo->Inicio : Tramo->Fin;
		if (!extremo_en_glorieta(Detras) || Longitud < 1200000.0) return;
		const PuntoDeSenal J = CruceAlFinal(Sentido), Atras = CruceAlFinal(-Sentido);
		double B = 500000.0;
		if (const ZonaUrbana* Z = NucleoMasCercano({Atras.X, Atras.Y}))
			if (const double S = DistanciaAlBordeDelNucleo(*Z, Sentido, false); S >= 0) B = std::max(S + 300000.0, 500000.0);
		if (B > Longitud - 600000.0) return;
		const PuntoPlano A = Sentido > 0 ? PuntoPlano{double(Eje->X0), double(Eje->Y0)} : PuntoPlano{double(Eje->X1), double(Eje->Y1)};
		const PuntoPlano Otro = Sentido > 0 ? PuntoPlano{double(Eje->X1), double(Eje->Y1)} : PuntoPlano{double(Eje->X0), double(Eje->Y0)};
		const PuntoDeSenal En = EnElEje(B, Sentido);
		const double H = std::hypot(En.X - A.X, En.Y - A.Y);
		std::vector<Destino> Destinos;
		for (const PoblacionDeRuta& P : principales_de_ruta(PoblacionesDeRuta(*Eje, A, Otro, 8), 2))
			Destinos.push_back({P.Nombre, std::max(P.Km * 1000.0 - H * 0.001, 100.0)});
		if (Destinos.empty())
		{
			PuntoPlano P{J.X, J.Y}, D{J.DX, J.DY};
			Destinos = DestinosPorRama(P, D, Longitud - B, 2);
		}
		if (Destinos.empty()) return;
		DescripcionDeCartel C;
		C.Tamano = Seccion.MedianaMedia() > 0 ? 250.0 : 200.0, C.Holgado = false;
		FilaDeCartel F;
		F.Esquema = 1;
		if (!Designacion.empty())
		{
			LineaDeCartel L;
			L.Placas.push_back(placa_de_carretera(*Eje));
			F.Lineas.push_back(std::move(L));
		}
		for (size_t I = 0; I < Destinos.size(); ++I)
		{
			LineaDeCartel L;
			L.Destino = nombre_de_destino(Destinos[I].Nombre, true);
			L.TextoFinal = distancia_en_km(Destinos[I].Distancia);
			L.Secundaria = I + 1 < Destinos.size();
			F.Lineas.push_back(std::move(L));
		}
		C.Filas.push_back(std::move(F));
		Colocar(11, escribir_cartel(C), B, Sentido);
	}

	void ColocadorDeSenales::SenalesDeAdelantamiento(int Sentido)
	{
		if (Seccion.MedianaMedia() > 0 || Longitud < 900000.0) return;
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		const ExtremoDeTramo& Detras = Sentido > 0 ? Tramo->Inicio : Tramo->Fin;
		if (extremo_en_glorieta(Fin)) Colocar(29, "", Longitud - 300000.0, Sentido);
		if (extremo_en_glorieta(Detras)) Colocar(30, "", 200000.0, Sentido);
	}

	void ColocadorDeSenales::SenalesDeFinDeCalzadaDoble(int Sentido)
	{
		const PuntoDeSenal J = CruceAlFinal(Sentido);
		const EjeVia* Sigue = nullptr;
		for (const EjeVia& E : Celda.Red.Ejes)
		{
			if (&E == Eje || E.Clave == Eje->Clave) continue;
			const PuntoPlano A{double(E.X0), double(E.Y0)}, B{double(E.X1), double(E.Y1)};
			PuntoPlano Otro;
			if (std::hypot(A.X - J.X, A.Y - J.Y) < 2000.0) Otro = B;
			else if (std::hypot(B.X - J.X, B.Y - J.Y) < 2000.0) Otro = A;
			else continue;
			const double L = std::hypot(Otro.X - J.X, Otro.Y - J.Y);
			if (L < 1.0 || ((Otro.X - J.X) * J.DX + (Otro.Y - J.Y) * J.DY) / L < 0.85) continue;
			Sigue = &E;
			break;
		}
		if (!Sigue || !(Seccion.MedianaMedia() > 0) || seccion_del_eje(*Sigue).MedianaMedia() > 0) return;
		if (Seccion.Codigo == 0 || Seccion.Codigo == 9) Colocar(35, "", Longitud - 300000.0, Sentido);
		Colocar(34, "", Longitud - 150000.0, Sentido);
	}

	std::string ColocadorDeSenales::PanelDeAreaDeServicio(const std::string& Distancia) const
	{
		DescripcionDeCartel C;
		C.Tamano = 250, C.Holgado = true;
		FilaDeCartel F;
		F.Tipo = 0, F.Esquema = 0;
		LineaDeCartel Area;
		Area.Flecha = Distancia.empty() ? 4 : 0, Area.Destino = "Área de servicio", Area.TextoFinal = Distancia, Area.Pictograma = 3;
		F.Lineas.push_back(Area);
		LineaDeCartel Comida;
		Comida.Destino = Celda.Anio >= 1995 ? "Cafetería" : "Restaurante", Comida.Secundaria = true, Comida.Pictograma = Celda.Anio >= 1995 ? 4 : 5;
		F.Lineas.push_back(Comida);
		if (Celda.Anio >= 2012)
		{
			LineaDeCartel Recarga;
			Recarga.Destino = "Recarga eléctrica", Recarga.Secundaria = true, Recarga.Pictograma = 6;
			F.Lineas.push_back(Recarga);
		}
		C.Filas.push_back(std::move(F));
		return escribir_cartel(C);
	}

	double ColocadorDeSenales::DistanciaAlTramo(PuntoPlano P) const
	{
		const std::vector<PuntoPlano>& Q = Tramo->Puntos;
		if (Q.size() < 2) return 1e18;
		double Mejor = 1e18;
		for (size_t I = 1; I < Q.size(); ++I)
		{
			const double AX = Q[I].X - Q[I - 1].X, AY = Q[I].Y - Q[I - 1].Y, L2 = AX * AX + AY * AY;
			const double T = L2 > 0 ? std::clamp(((P.X - Q[I - 1].X) * AX + (P.Y - Q[I - 1].Y) * AY) / L2, 0.0, 1.0) : 0.0;
			Mejor = std::min(Mejor, std::hypot(Q[I - 1].X + T * AX - P.X, Q[I - 1].Y + T * AY - P.Y));
		}
		return Mejor;
	}

	double ColocadorDeSenales::AbscisaMasCercana(PuntoPlano P) const
	{
		double D = 0, Hueco = 0;
		abscisa_mas_cercana(*Tramo, P, D, Hueco);
		return D;
	}

	void ColocadorDeSenales::SenalesDeAreaDeServicio(int Sentido)
	{
		if (Celda.Red.Areas.empty() || !(Seccion.Codigo == 0 || Seccion.Codigo == 9)) return;
		const bool bContrario = Tramo->Parametros.size() >= 2 && Tramo->Parametros.back() < Tramo->Parametros.front();
		for (const AreaDeServicio& A : Celda.Red.Areas)
		{
			if (A.Eje != Eje->Clave) continue;
			const int Para = ((A.Lado > 0) != bContrario) ? 1 : -1;
			if (Para != Sentido) continue;
			const PuntoPlano R{A.X - 620000.0 * A.AvanceX, A.Y - 620000.0 * A.AvanceY};
			if (DistanciaAlTramo(R) > 1000.0) continue;
			double D = AbscisaMasCercana(R);
			if (Sentido < 0) D = Longitud - D;
			Colocar(43, PanelDeAreaDeServicio("1000 m"), D - 1000000.0, Sentido, false, true);
			Colocar(43, PanelDeAreaDeServicio("500 m"), D - 500000.0, Sentido, false, true);
			Colocar(43, PanelDeAreaDeServicio(""), D - 40000.0, Sentido, false, true);
			++Red.Reservado[4];
		}
	}
}
