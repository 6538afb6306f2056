#include "Aviacion/anuncios_de_cabina.h"
#include "Aviacion/cabina_de_pasajeros.h"

#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace mulvo::escena::aviacion;

namespace
{
	ModeloDeAvion modelo_de(std::string_view Clave)
	{
		for (const TipoDeAvion& T : catalogo_de_aviones())
			if (T.Id == Clave)
			{
				FormaDeAvion F = forma_de_avion(Clave);
				ModeloDeAvion M;
				modelo_de_avion(M, T, F, colores_de_avion(Clave));
				return M;
			}
		return {};
	}
}

TEST(CabinaDePasajerosTest, SeatsOfEachLayout)
{
	struct Caso { const char* Clave; size_t Asientos; int32_t UltimaFila; const char* Ventanillas; const char* Pasillos; };
	const Caso Casos[] = {{"pasillo_unico", 180, 30, "AF", "CD"}, {"fuselaje_ancho", 289, 36, "AK", "CDFG"},
	                      {"turbohelice_regional", 72, 18, "AF", "CD"}, {"no_existe", 4, 2, "AB", "AB"}};
	for (const Caso& C : Casos)
	{
		const std::vector<AsientoDeCabina> S = asientos_de_cabina(distribucion_de_cabina(C.Clave), 10);
		ASSERT_EQ(S.size(), C.Asientos) << C.Clave;
		EXPECT_EQ(S.front().Fila, 1);
		EXPECT_EQ(S.back().Fila, C.UltimaFila) << C.Clave;
		std::string V, P;
		for (const AsientoDeCabina& A : S)
		{
			if (A.Fila != C.UltimaFila) continue;
			if (A.Ventanilla && V.find(A.Letra) == std::string::npos) V += A.Letra;
			if (A.Pasillo && P.find(A.Letra) == std::string::npos) P += A.Letra;
		}
		EXPECT_EQ(V, C.Ventanillas) << C.Clave;
		EXPECT_EQ(P, C.Pasillos) << C.Clave;
	}

	// The wide body: 28 premium seats in rows 1 to 7 (A D G K), row 8 one premium pitch behind
	// row 7, then 0.813 m apart.
	const std::vector<AsientoDeCabina> W = asientos_de_cabina(distribucion_de_cabina("fuselaje_ancho"), 0);
	std::map<int32_t, double> XDeFila;
	int32_t Preferentes = 0;
	for (const AsientoDeCabina& A : W)
	{
		XDeFila[A.Fila] = A.X;
		if (A.Preferente)
		{
			++Preferentes;
			EXPECT_LE(A.Fila, 7);
			EXPECT_NE(std::string("ADGK").find(A.Letra), std::string::npos);
		}
	}
	EXPECT_EQ(Preferentes, 28);
	EXPECT_DOUBLE_EQ(XDeFila[1], -8.2);
	EXPECT_NEAR(XDeFila[7] - XDeFila[8], 1.118, 1e-12);
	EXPECT_NEAR(XDeFila[8] - XDeFila[9], 0.813, 1e-12);

	// Regional: seats 0.46 m apart with an aisle as wide as a seat.
	const std::vector<AsientoDeCabina> R = asientos_de_cabina(distribucion_de_cabina("turbohelice_regional"), 0);
	const double Y[] = {-0.92, -0.46, 0.46, 0.92};
	for (size_t I = 0; I < 4; ++I) EXPECT_NEAR(R[I].Y, Y[I], 1e-12) << I;
	// Outside the table: an aisle of 5 cm between A and B.
	const std::vector<AsientoDeCabina> O = asientos_de_cabina(distribucion_de_cabina("no_existe"), 0);
	EXPECT_NEAR(O[1].Y - O[0].Y, 0.5 + 0.05, 1e-12);
}

TEST(CabinaDePasajerosTest, InteriorOfAnAirliner)
{
	const ModeloDeAvion M = modelo_de("pasillo_unico");
	ASSERT_GT(M.Forma.LongitudFuselaje, 20);
	const ColoresDeAvion C = colores_de_avion("pasillo_unico");
	const InteriorDeCabina I = interior_de_cabina(M, "pasillo_unico", C);
	ASSERT_EQ(I.Asientos.size(), 180u);
	EXPECT_NEAR(I.Delante, I.Asientos.front().X + 1.1, 1e-12);
	EXPECT_NEAR(I.Detras, I.Asientos.back().X - 1.3, 1e-12);
	EXPECT_LT(I.Suelo, 0);
	EXPECT_GT(I.Techo - I.Suelo, 1.75);
	EXPECT_GT(I.HuecosDeVentanilla, 0);
	EXPECT_FALSE(I.Malla.Indices.empty());
	EXPECT_EQ(I.Malla.Indices.size() % 3, 0u);
	// Centimetres, inside the fuselage.
	float XMin = 1e9f, XMax = -1e9f, YMax = 0;
	for (const auto& P : I.Malla.Posiciones)
	{
		XMin = std::min(XMin, P.X);
		XMax = std::max(XMax, P.X);
		YMax = std::max(YMax, std::abs(P.Y));
	}
	// A vestibule of 0.9 m past each bulkhead, closed by its end wall.
	EXPECT_NEAR(XMax, float((I.Delante + 0.93) * 100), 1.0f);
	EXPECT_NEAR(XMin, float((I.Detras - 0.93) * 100), 1.0f);
	EXPECT_FALSE(I.Lamparas.empty());
	for (const auto& L : I.Lamparas)
	{
		EXPECT_GT(L.Z, float((I.Suelo + 1.12) * 100));
		EXPECT_LT(L.Z, float((I.Techo + 0.25) * 100));
		EXPECT_TRUE(L.X < float((I.Delante + 0.93) * 100) && L.X > float((I.Detras - 0.93) * 100));
	}
	EXPECT_LT(YMax, float(M.Forma.AnchoFuselaje * 50));
	// The same kind, the same mesh size, whatever the colours.
	ColoresDeAvion Otros = C;
	Otros.Deriva = {0.1f, 0.5f, 0.2f, 1};
	const InteriorDeCabina J = interior_de_cabina(M, "pasillo_unico", Otros);
	EXPECT_EQ(J.Malla.NumVertices(), I.Malla.NumVertices());
	EXPECT_EQ(J.HuecosDeVentanilla, I.HuecosDeVentanilla);
}

namespace
{
	// The first face a ray from O along D (cm) meets beyond 1 cm, or a negative distance.
	double primer_choque(const mulvo::escena::geo::MallaGeo& M, const double O[3], const double D[3])
	{
		double Mejor = -1;
		for (size_t T = 0; T + 2 < M.Indices.size(); T += 3)
		{
			double P[3][3];
			for (int K = 0; K < 3; ++K)
			{
				const auto& V = M.Posiciones[M.Indices[T + size_t(K)]];
				P[K][0] = V.X, P[K][1] = V.Y, P[K][2] = V.Z;
			}
			double E1[3], E2[3], S[3];
			for (int K = 0; K < 3; ++K) E1[K] = P[1][K] - P[0][K], E2[K] = P[2][K] - P[0][K], S[K] = O[K] - P[0][K];
			const double H[3] = {D[1] * E2[2] - D[2] * E2[1], D[2] * E2[0] - D[0] * E2[2], D[0] * E2[1] - D[1] * E2[0]};
			const double A = E1[0] * H[0] + E1[1] * H[1] + E1[2] * H[2];
			if (std::abs(A) < 1e-12) continue;
			const double U = (S[0] * H[0] + S[1] * H[1] + S[2] * H[2]) / A;
			if (U < -1e-6 || U > 1 + 1e-6) continue;
			const double Q[3] = {S[1] * E1[2] - S[2] * E1[1], S[2] * E1[0] - S[0] * E1[2], S[0] * E1[1] - S[1] * E1[0]};
			const double V = (D[0] * Q[0] + D[1] * Q[1] + D[2] * Q[2]) / A;
			if (V < -1e-6 || U + V > 1 + 1e-6) continue;
			const double Dist = (E2[0] * Q[0] + E2[1] * Q[1] + E2[2] * Q[2]) / A;
			if (Dist > 1 && (Mejor < 0 || Dist < Mejor)) Mejor = Dist;
		}
		return Mejor;
	}
}

// Seated, the passenger's eye is 112 cm over the floor, 8 cm ahead of the seat's middle. Looking
// every way from a front-row window seat and from an aisle seat further back, each look ends on
// the cabin, or leaves it through a window opening of the wall: no doorway, bulkhead edge or seam
// shows the outside.
TEST(CabinaDePasajerosTest, FromTheSeatOnlyTheWindowsShowTheOutside)
{
	struct Caso { const char* Clave; int32_t Fila; char Letra; };
	for (const Caso& C : {Caso{"pasillo_unico", 1, 'F'}, Caso{"pasillo_unico", 15, 'C'}, Caso{"turbohelice_regional", 1, 'A'}})
	{
		const ModeloDeAvion M = modelo_de(C.Clave);
		const FormaDeAvion& F = M.Forma;
		const InteriorDeCabina I = interior_de_cabina(M, C.Clave, colores_de_avion(C.Clave));
		const auto S = std::find_if(I.Asientos.begin(), I.Asientos.end(), [&](const AsientoDeCabina& A) { return A.Fila == C.Fila && A.Letra == C.Letra; });
		ASSERT_NE(S, I.Asientos.end()) << C.Clave;
		const double Ojo[3] = {100 * S->X + 8, 100 * S->Y, 100 * I.Suelo + 112};
		const double Hf = F.AltoFuselaje, Lv = std::min(0.13 * Hf, 0.38), Wv = std::min(0.75 * Lv, 0.28);
		const double Linea = F.CabinaLigera != 0 ? 0.09 * Hf : 1.02 - 0.24 * Hf;
		const std::vector<double> Ventanas = ventanillas_de_fuselaje(F, M.XDelMorro);
		const auto semiancho = [&](double X, double Z) {
			const double Rho = perfil_de_fuselaje(F, (M.XDelMorro - X) / F.LongitudFuselaje);
			const double Q = std::clamp(Z / (0.465 * Rho * Hf), -1.0, 1.0);
			return 0.465 * Rho * F.AnchoFuselaje * std::pow(1 - std::pow(std::abs(Q), 2.4), 1 / 2.4);
		};
		int32_t Fuera = 0, PorVentana = 0;
		for (double Rumbo = 0; Rumbo < 360; Rumbo += 7.5)
			for (double Cabeceo = -75; Cabeceo <= 75; Cabeceo += 7.5)
			{
				const double R = Rumbo * 3.14159265358979 / 180, P = Cabeceo * 3.14159265358979 / 180;
				const double D[3] = {std::cos(P) * std::cos(R), std::cos(P) * std::sin(R), std::sin(P)};
				if (primer_choque(I.Malla, Ojo, D) > 0) continue;
				// Where the look leaves the cabin's section: it must be a window of the wall.
				bool bVentana = false;
				for (double T = 0; T < 40; T += 0.005)
				{
					const double X = Ojo[0] / 100 + T * D[0], Y = Ojo[1] / 100 + T * D[1], Z = Ojo[2] / 100 + T * D[2];
					if (std::abs(Y) <= semiancho(X, Z) && Z > I.Suelo && Z < I.Techo + 0.25) continue;
					bVentana = std::abs(Z - Linea) <= Lv / 2 + 0.2 &&
						std::any_of(Ventanas.begin(), Ventanas.end(), [&](double V) { return std::abs(V - X) <= Wv / 2 + 0.07; });
					break;
				}
				if (bVentana)
					++PorVentana;
				else if (++Fuera == 1)
					ADD_FAILURE() << C.Clave << " " << C.Fila << C.Letra << ": the outside shows at heading " << Rumbo << ", pitch " << Cabeceo;
			}
		EXPECT_EQ(Fuera, 0) << C.Clave;
		EXPECT_GT(PorVentana, 0) << C.Clave;
	}
}

TEST(CabinaDePasajerosTest, LowCabinHasNoBins)
{
	ModeloDeAvion M;
	M.Forma.LongitudFuselaje = 20;
	M.Forma.AnchoFuselaje = 2.4;
	M.Forma.CabinaLigera = 0;
	M.XDelMorro = 10;
	const ColoresDeAvion C = colores_de_avion("");
	// Bins hang under the ceiling only when it stands more than 1.75 m over the floor.
	for (const double Alto : {2.4, 2.6})
	{
		M.Forma.AltoFuselaje = Alto;
		const InteriorDeCabina I = interior_de_cabina(M, "turbohelice_regional", C);
		bool bMaletero = false;
		for (size_t V = 0; V < I.Malla.Posiciones.size(); ++V)
		{
			const auto& K = I.Malla.Colores[V];
			if (std::abs(K.R - 0.86f) < 1e-4f && std::abs(K.B - 0.84f) < 1e-4f && I.Malla.Posiciones[V].Z > float((I.Techo - 0.5) * 100))
				bMaletero = true;
		}
		EXPECT_EQ(bMaletero, I.Techo - I.Suelo > 1.75) << Alto;
	}
}

TEST(CabinaDePasajerosTest, Announcements)
{
	struct Caso { uint8_t Tipo; double Minutos, Pies; const char* Texto; };
	const Caso Casos[] = {
		{0, 0, 0,
		 "Buenos dias, bienvenidos a bordo de Aero Teruel. Por favor, tomen asiento y coloquen su equipaje en los compartimentos superiores."},
		{4, 690 - 600 - 20, 35499.9, "Les habla el comandante. Volaremos a 35000 pies; el tiempo de vuelo hasta Soria sera de 70 minutos."},
		{4, 69.5, 35500, "Les habla el comandante. Volaremos a 36000 pies; el tiempo de vuelo hasta Soria sera de 70 minutos."},
		{6, 0, 0, "Iniciamos el descenso hacia Soria. Pongan el respaldo vertical y plieguen la mesa."},
		{8, 0, 0, "Bienvenidos a Soria. Permanezcan sentados con el cinturon abrochado hasta que el avion se detenga por completo."},
		{9, 0, 0, ""},
		{255, 0, 0, ""},
	};
	for (const Caso& C : Casos) EXPECT_EQ(anuncio_de_cabina(C.Tipo, "Aero Teruel", "Soria", C.Minutos, C.Pies), C.Texto) << int(C.Tipo);

	// Each kind once, in increasing order; nothing after the arrival.
	int32_t Ultimo = 0;
	EXPECT_FALSE(toca_anuncio(Ultimo, 0));
	EXPECT_TRUE(toca_anuncio(Ultimo, 3));
	EXPECT_FALSE(toca_anuncio(Ultimo, 3));
	EXPECT_FALSE(toca_anuncio(Ultimo, 2));
	EXPECT_TRUE(toca_anuncio(Ultimo, 8));
	for (uint8_t T = 0; T < 10; ++T) EXPECT_FALSE(toca_anuncio(Ultimo, T)) << int(T);
	EXPECT_EQ(Ultimo, 8);
}

// From every seat of every layout the boarding view faces forward along the cabin, turned towards the aisle
// and never to the wall beside it, a little down: with a row ahead, nearly straight along the cabin over its
// backrest; from a front row, which faces the bulkhead, past the bulkhead's edge with other seats in sight.
TEST(CabinaDePasajerosTest, EverySeatsViewFacesForwardAlongTheCabin)
{
	constexpr double Pi = 3.14159265358979323846;
	for (const char* Clave : {"turbohelice_regional", "pasillo_unico", "fuselaje_ancho", "reactor_ejecutivo", "utilitario_turbohelice", "otro"})
	{
		InteriorDeCabina I;
		I.Suelo = -0.9;
		I.Asientos = asientos_de_cabina(distribucion_de_cabina(Clave), 10.0);
		ASSERT_FALSE(I.Asientos.empty()) << Clave;
		const double Frente = I.Asientos.front().X;
		for (const AsientoDeCabina& A : I.Asientos)
		{
			const MiradaDelAsiento M = mirada_del_asiento(I, A);
			const std::string Cual = std::string(Clave) + " " + std::to_string(A.Fila) + A.Letra;
			EXPECT_NEAR(M.Z - I.Suelo, 1.24, 1e-9) << Cual;
			EXPECT_LT(M.X, A.X) << Cual;
			EXPECT_GT(std::cos(M.Giro * Pi / 180.0), 0.3) << Cual;
			EXPECT_LE(M.Giro * A.Y, 0.0) << Cual;
			EXPECT_LT(M.Cabeceo, 0.0) << Cual;
			EXPECT_GT(M.Cabeceo, -15.0) << Cual;
			if (A.X < Frente - 0.1)
			{
				EXPECT_LE(std::fabs(M.Giro), 20.0) << Cual;
				continue;
			}
			// The front row: some other seat stands within the view's 90 degrees, beyond arm's length.
			const bool Ve = std::any_of(I.Asientos.begin(), I.Asientos.end(), [&](const AsientoDeCabina& S) {
				const double Dx = S.X - M.X, Dy = S.Y - M.Y;
				const double Angulo = std::remainder(std::atan2(Dy, Dx) * 180.0 / Pi - M.Giro, 360.0);
				return std::hypot(Dx, Dy) > 0.5 && std::fabs(Angulo) < 45.0;
			});
			EXPECT_TRUE(Ve) << Cual;
		}
	}
}
