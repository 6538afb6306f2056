/*
 * Classifies the streets of a town's grid, finds where other roads interrupt a block and lays
 * asphalt and paint on what remains. The type follows from the town's class and the line's
 * position, and sets the widths used by the later steps. The cuts are plain intervals along the
 * street, and pavimentar_calle reads them from the street it is given, so they must be in place
 * before it is called.
 */
#include "Municipios/calles.h"

#include "Edificios/medidas_de_casa.h"
#include "Geo/malla_geo.h"
#include "Terreno/municipio.h"
#include "Municipios/pintura_de_calles.h"
#include "Municipios/vecinas_de_calle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		constexpr float Manzana = 10000.f;

		float distancia(float AX, float AY, float BX, float BY) { return std::hypot(AX - BX, AY - BY); }

		// Distance to the segment, the projection clamped to its ends; a segment of zero length is its first end.
		float distancia_al_segmento(const ViaQueCruza& V, float X, float Y)
		{
			const float DX = V.X1 - V.X0, DY = V.Y1 - V.Y0;
			const float L2 = DX * DX + DY * DY;
			if (L2 <= 0.f) return distancia(X, Y, V.X0, V.Y0);
			const float T = std::clamp(((X - V.X0) * DX + (Y - V.Y0) * DY) / L2, 0.f, 1.f);
			return distancia(X, Y, V.X0 + T * DX, V.Y0 + T * DY);
		}

		std::vector<CorteDeCalle> ordenados(const std::vector<CorteDeCalle>& Cortes)
		{
			// Works on a copy, so the caller's cuts keep their order.
			std::vector<CorteDeCalle> C = Cortes;
			std::stable_sort(C.begin(), C.end(), [](const CorteDeCalle& A, const CorteDeCalle& B) { return A.Desde < B.Desde; });
			return C;
		}
	}

	uint8_t tipo_de_casa_en_calle(const Municipio& M, int64_t A, uint8_t B, int64_t C)
	{
		const int64_t R = std::max<int64_t>(M.Radio, 1);
		const int64_t Abs = A < 0 ? -A : A;
		const bool Impar = (Abs & 1) != 0;
		const bool Peatonal = A == 1 && C >= -1 && C <= 1;
		switch (std::min<int64_t>(M.Clase, 3))
		{
		case 3:
			if (A == -R || A == R + 1) return 7;
			if (A == 0) return uint8_t(5 + B);
			if (Abs == 4) return uint8_t(4 + B);
			if (Abs == 8) return 3;
			if (Peatonal) return 0;
			return Impar ? 2 : 1;
		case 2:
			if (A == 0) return uint8_t(3 + B);
			if (Abs == 4) return 3;
			if (Peatonal) return 0;
			return Impar ? 2 : 1;
		case 1:
			if (R < 3) return 1;
			if (A == 0) return B == 1 ? 3 : 1;
			if (A == 1 && B == 0 && C >= -1 && C <= 1) return 0;
			return Abs == 2 ? 2 : 1;
		default:
			return 1;
		}
	}

	void cortes_de_calle(std::vector<CorteDeCalle>& Cortes, const Municipio& M, int64_t Linea, uint8_t Orientacion, int64_t Bloque,
	                     const std::vector<ViaQueCruza>& Vias, std::vector<CruceConVia>* Cruces)
	{
		Cortes.clear();
		const bool EnX = Orientacion == 0;
		const float D = float(Linea) * Manzana, E = float(Bloque) * Manzana, F = E + Manzana;
		const float HW = medidas_de_tipo_de_casa(tipo_de_casa_en_calle(M, Linea, Orientacion, Bloque)).MedioAnchoDeCalle;
		// Turns a position along and across the street into world coordinates, so the rest need
		// not care which way the street runs.
		const auto punto = [EnX, D](float Largo, float Traves, float& X, float& Y)
		{
			X = EnX ? Largo : D + Traves;
			Y = EnX ? D + Traves : Largo;
		};

		// Roads that cross the line.
		for (const ViaQueCruza& V : Vias)
		{
			const float C0 = EnX ? V.Y0 : V.X0, C1 = EnX ? V.Y1 : V.X1;
			const float A0 = EnX ? V.X0 : V.Y0, A1 = EnX ? V.X1 : V.Y1;
			// A positive product means both ends lie on the same side of the line; an end exactly
			// on it still counts as crossing.
			if ((C1 - D) * (C0 - D) > 0.f) continue;
			const float DC = C1 - C0, DA = A1 - A0;
			const float L = std::sqrt(DC * DC + DA * DA);
			if (!(L > 0.f)) continue;
			// Under 30 degrees the road runs along the street: only the proximity pass sees it.
			if (std::abs(DC) < L * 0.5f) continue;
			// The slope test above has ruled out DC = 0, so the division is defined.
			const float T = A0 + (D - C0) / DC * DA;
			// The interval is half open, so a crossing right on a block boundary belongs to one
			// block and is not cut twice.
			if (!(T >= E && T < F)) continue;
			float PX, PY;
			punto(T, 0.f, PX, PY);
			const float W = V.MedioAncho;
			const bool CercaDeUnExtremo = distancia(PX, PY, V.X0, V.Y0) < W + 6000.f || distancia(PX, PY, V.X1, V.Y1) < W + 6000.f;
			const float S = std::max(std::abs(DC) / L, 0.3f);
			const bool Cruce = V.Cruce != 0 && !CercaDeUnExtremo;
			// Dividing by the sine S widens the cut for slanted roads. With W = 400 at a right
			// angle the half-length is 2700 for a crossing, 6400 near a road's end and 600
			// otherwise; at 30 degrees the crossing's becomes 4600.
			const float Medio = Cruce ? (W + 1500.f) / S + 800.f : (CercaDeUnExtremo ? (W + 6000.f) / S : (W + 200.f) / S);
			Cortes.push_back({T - Medio, T + Medio, uint8_t(Cruce ? 1 : 0)});
			if (Cruce && Cruces) Cruces->push_back({PX, PY, EnX ? 1.f : 0.f, EnX ? 0.f : 1.f, Medio, HW});
		}

		// Roads that run close: a run of near samples every 250 is cut out.
		const size_t DeLasCruzadas = Cortes.size();
		const auto libre = [&](float O)
		{
			// Points inside a crossing's cut count as free, so the proximity pass does not cut
			// them again. The fixed count keeps the cuts added by this pass out of the test.
			for (size_t I = 0; I < DeLasCruzadas; ++I)
				if (O >= Cortes[I].Desde && O <= Cortes[I].Hasta) return true;
			float X, Y;
			punto(O, 0.f, X, Y);
			for (const ViaQueCruza& V : Vias)
			{
				if (distancia(X, Y, V.X0, V.Y0) < HW + 200.f + 4000.f || distancia(X, Y, V.X1, V.Y1) < HW + 200.f + 4000.f) return false;
				if (distancia_al_segmento(V, X, Y) < HW + 200.f + V.MedioAncho) return false;
			}
			return true;
		};
		bool Abierta = false;
		float Inicio = 0.f;
		for (int32_t I = 0; I <= 40; ++I)
		{
			const float O = E + 250.f * float(I);
			const bool Libre = libre(O);
			if (!Libre && !Abierta)
			{
				Abierta = true;
				Inicio = O;
			}
			else if (Libre && Abierta)
			{
				Abierta = false;
				// The run is widened back to the sample before it: near from 1000 and free again
				// at 1750 gives a cut from 750 to 1750.
				Cortes.push_back({Inicio - 250.f, O, 0});
			}
		}
		// A run still open at the last sample is closed 250 past the block's end.
		if (Abierta) Cortes.push_back({Inicio - 250.f, F + 250.f, 0});
	}

	void pavimentar_calle(const Municipio& M, const CalleDeManzana& Calle, const MuestreoDelSuelo& Suelo, geo::MallaGeo& Pintura,
	                      geo::MallaGeo& Solidos, CuentasDeCalles& Cuentas, geo::MallaGeo* Asfalto, std::vector<CocheAparcado>* Coches)
	{
		const uint8_t T = tipo_de_casa_en_calle(M, Calle.Linea, Calle.Orientacion, Calle.Manzana);
		const MedidasDeCasa Perfil = medidas_de_tipo_de_casa(T);
		Cuentas[T] += 1;
		float Inicio = float(Calle.Manzana) * Manzana;
		float Fin = Inicio + Manzana;

		// Without a separate asphalt mesh the asphalt goes into the paint mesh.
		ConstructorDePintura P{Pintura, Solidos, Asfalto ? *Asfalto : Pintura, Suelo, Calle.Linea, Calle.Orientacion, Calle.Manzana,
			Calle.PavimentarNegativa, Calle.PavimentarPositiva, Calle.Cerca, Calle.Cortes, Calle.AparcamientoRegulado,
			Calle.SemillaDeAparcamiento, Calle.Dia, Inicio, Fin, float(Calle.Linea) * Manzana, Calle.Cerca ? 1.f : 10.f};
		// The walks below need ascending starts, while cortes_de_calle lists crossings in road
		// order and then the proximity runs.
		const std::vector<CorteDeCalle> Cortes = ordenados(Calle.Cortes);

		// Asphalt between the cuts.
		float V = Inicio;
		for (const CorteDeCalle& C : Cortes)
		{
			franjas_a_los_lados(P, V, std::min(C.Desde, Fin), Perfil.MedioAnchoDeCalle);
			// The maximum stops V from moving back when a cut lies inside an earlier one: after
			// 1000-4000, a cut of 2000-3000 leaves it at 4000.
			V = std::max(V, C.Hasta);
		}
		franjas_a_los_lados(P, V, Fin, Perfil.MedioAnchoDeCalle);

		// Paint between the corners' trims, so that the junction squares stay bare.
		TramoDePintura Tramo{Pintura, Solidos, Suelo, Calle, Perfil, Perfil.Mediana, Inicio, Fin, Cuentas, Coches};
		float H = Inicio + medida_mayor_entre_vecinas(M, Calle.Linea, Calle.Orientacion, Calle.Manzana);
		const float G = Fin - medida_mayor_entre_vecinas(M, Calle.Linea, Calle.Orientacion, Calle.Manzana + 1);
		bool Cebra = true;
		for (const CorteDeCalle& C : Cortes)
		{
			// Stretches of 300 or less get no paint. The last two flags describe the start and the
			// end of the stretch: true at a block corner or at a cut marked as a crossing, false
			// at a plain cut.
			if (C.Desde - H > 300.f) Tramo.Pintar(H, std::min(C.Desde, G), false, Cebra, C.Cruce != 0);
			H = std::max(H, C.Hasta);
			Cebra = C.Cruce != 0;
		}
		if (G - H > 300.f) Tramo.Pintar(H, G, Cortes.empty(), Cebra, true);
	}
}
