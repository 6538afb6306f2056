// No tree or shrub stands in what the home village has built, whatever day raised it: its
// buildings and houses, its streets, its places (the sports ground and the car parks among them).
#include "mundo_de_prueba.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Aldea/obras_de_calle.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

TEST(ClarosDelPueblo, NoPlantCanStandInWhatTheVillageBuiltByAnyDay)
{
	for (const int32 Dia : {400, 2533, 4380})
	{
		MundoDePrueba W;
		AMulvoPrimeraEscenaGameMode& G = *W.Modo;
		G.PrepararElDia(G.Semilla, Dia, {});
		const FMulvoGlobalCoord P = W.PosicionDelPeon();
		W.Pasada(P);
		G.ActualizarTramosCercanos(P);
		G.ActualizarMunicipios(P);
		ASSERT_NE(G.Vegetacion, nullptr);
		const AMulvoVegetacion& V = *G.Vegetacion;
		const double Ox = double(G.Origen.XMm), Oy = double(G.Origen.YMm);
		int32 Cajas = 0, Fuera = 0, Plantados = 0;
		std::string Primera, Plantado;
		// The surroundings' trees and shrubs, global mm.
		std::vector<std::pair<double, double>> Plantas;
		for (const AMulvoObjetoMundo* O : G.Entorno)
			if (O && !O->IsPendingKill() && (O->Tipo == uint8(EMulvoObjetoTipo::Arbol) || O->Tipo == uint8(EMulvoObjetoTipo::Arbusto)))
				Plantas.push_back({Ox + O->GetActorLocation().X * 10.0, Oy + O->GetActorLocation().Y * 10.0});
		ASSERT_FALSE(Plantas.empty()) << Dia;
		// Every point of a box on a 2 m grid lies in a clearing, where the vegetation puts no plant; and
		// no tree or shrub of the surroundings stands in a built box (the places' yards keep theirs).
		auto Caja = [&](const char* Que, double X0, double Y0, double X1, double Y1, bool bConstruido = true) {
			++Cajas;
			if (bConstruido)
				for (const auto& [X, Y] : Plantas)
					if (X > X0 && X < X1 && Y > Y0 && Y < Y1 && Plantados++ == 0)
						Plantado = std::string(Que) + " at " + std::to_string(X) + ", " + std::to_string(Y);
			for (double X = X0; X <= X1; X += 2000.0)
				for (double Y = Y0; Y <= Y1; Y += 2000.0)
					if (!V.EnClaro(std::llround(X), std::llround(Y)))
					{
						if (Fuera++ == 0) Primera = std::string(Que) + " at " + std::to_string(X) + ", " + std::to_string(Y);
					}
		};
		auto DeActor = [&](const char* Que, const AActor* A) {
			if (!A) return;
			const FBox B = A->GetComponentsBoundingBox();
			if (B.IsValid) Caja(Que, Ox + B.Min.X * 10.0, Oy + B.Min.Y * 10.0, Ox + B.Max.X * 10.0, Oy + B.Max.Y * 10.0);
		};
		for (const AMulvoEdificio* E : G.Edificios) DeActor("building", E);
		for (const AMulvoEdificio* E : G.EdificiosCiudad) DeActor("extension building", E);
		for (const AMulvoCasa* C : G.CasasVecinas) DeActor("house", C);
		for (const mulvo::escena::ContornoDeSitio& S : G.MarcasCercanas)
		{
			if (S.Tipo == 5 || S.Tipo == 6) continue; // gardens and pastures
			double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
			for (const auto& E : S.Esquinas) X0 = std::min(X0, E.X), X1 = std::max(X1, E.X), Y0 = std::min(Y0, E.Y), Y1 = std::max(Y1, E.Y);
			Caja("place", X0, Y0, X1, Y1, false);
		}
		if (G.ObrasDeCalle)
			for (const mulvo::escena::ObraDeCalle& O : G.ObrasDeCalle->Obras)
			{
				if (O.DiaDeInicio > Dia) continue;
				// The street's axis, end to end.
				const double L = std::hypot(double(O.BX - O.AX), double(O.BY - O.AY));
				for (double T = 0; T <= L; T += 2000.0)
				{
					const double X = Ox + double(O.AX) + double(O.BX - O.AX) * (L > 0 ? T / L : 0), Y = Oy + double(O.AY) + double(O.BY - O.AY) * (L > 0 ? T / L : 0);
					const double R = double(O.SemiAncho);
					Caja("street", X - R, Y - R, X + R, Y + R);
				}
			}
		EXPECT_GT(Cajas, 20) << Dia;
		EXPECT_EQ(Fuera, 0) << "day " << Dia << ": first " << Primera;
		EXPECT_EQ(Plantados, 0) << "day " << Dia << ": first " << Plantado;
	}
}
