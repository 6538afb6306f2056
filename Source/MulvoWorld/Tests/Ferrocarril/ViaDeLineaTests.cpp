#include "Ferrocarril/catenaria.h"
#include "Ferrocarril/dibujo_de_linea.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Ferrocarril/senales_en_vista.h"
#include "Ferrocarril/via_de_linea.h"
#include "ejes_de_prueba.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	struct Extension
	{
		float MinY = 1e30f, MaxY = -1e30f, MaxZ = -1e30f;
	};

	// Across (y) extent of the vertices at the mesh's top height, on an axis along +x.
	Extension techo(const geo::MallaGeo& M)
	{
		Extension E;
		for (const geo::Vector3f& P : M.Posiciones) E.MaxZ = std::max(E.MaxZ, P.Z);
		for (const geo::Vector3f& P : M.Posiciones)
			if (P.Z > E.MaxZ - 1e-3f) E.MinY = std::min(E.MinY, P.Y), E.MaxY = std::max(E.MaxY, P.Y);
		return E;
	}

	EjeFerroviario curva_constante(double Largo, double Curvatura)
	{
		EjeFerroviario E = recta(Largo);
		for (PuntoDeEje& P : E.Puntos) P.Curvatura = Curvatura;
		return E;
	}
}

TEST(ViaDeLinea, BallastTopWidthAndHeight)
{
	struct Caso
	{
		uint8_t Traviesa;
		float Extra;
	};
	EquipoDeVia Hormigon;
	Hormigon.Traviesa = 2;
	EquipoDeVia Madera = Hormigon;
	Madera.Traviesa = 0;
	const ColoresDeVia C;
	const auto techo_de = [&](const EquipoDeVia& E, float Extra) {
		geo::MallaGeo M;
		balasto(M, recta(100.0), 0.0, 100.0, E, C, 0, 0, 0, Extra);
		return techo(M);
	};
	const Extension Simple = techo_de(Hormigon, 0.f);
	EXPECT_NEAR(Simple.MaxY - Simple.MinY, 2.f * (Hormigon.Largo / 2.f + Hormigon.Hombro), 1e-3f);
	// Double track: the caller passes half the spacing, the top is wider by the spacing.
	const Extension Doble = techo_de(Hormigon, 190.f);
	EXPECT_NEAR((Doble.MaxY - Doble.MinY) - (Simple.MaxY - Simple.MinY), 380.f, 1e-3f);
	EXPECT_NEAR(Simple.MaxZ - techo_de(Madera, 0.f).MaxZ, 0.9f, 1e-4f) << "wooden sleepers sit on a 1.6 cm baseplate";
}

TEST(ViaDeLinea, DetailedAndSimpleRailShareTheOutline)
{
	for (const uint8_t Carril : {uint8_t(0), uint8_t(1), uint8_t(2)})
	{
		const geo::ColorLineal Alma{1, 0, 0, 1}, Cabeza{0, 1, 0, 1};
		const PerfilDeVia D = perfil_de_carril(Carril, Alma, Cabeza, true), S = perfil_de_carril(Carril, Alma, Cabeza, false);
		EXPECT_EQ(D.Puntos.size(), 23u);
		EXPECT_EQ(S.Puntos.size(), 13u);
		const auto medidas = [](const PerfilDeVia& P) {
			float Alto = 0, Pie = 0;
			for (const geo::Vector2f& Q : P.Puntos) Alto = std::max(Alto, Q.Y), Pie = std::max(Pie, 2.f * std::abs(Q.Y < 1e-6f ? Q.X : 0.f));
			return std::pair{Alto, Pie};
		};
		EXPECT_NEAR(medidas(D).first, altura_de_carril(Carril) * 0.1, 1e-3) << int(Carril);
		EXPECT_NEAR(medidas(D).first, medidas(S).first, 1e-5);
		EXPECT_NEAR(medidas(D).second, patin_de_carril(Carril) * 0.1, 1e-4);
		EXPECT_NEAR(medidas(D).second, medidas(S).second, 1e-5);
		// The head's running surface is in the head colour, the foot in the web colour.
		EXPECT_EQ(S.Colores[5].G, 1.f);
		EXPECT_EQ(S.Colores.back().R, 1.f);
	}
}

TEST(ViaDeLinea, EmbankmentFromThirtyCentimetres)
{
	struct Caso
	{
		float Altura; // formation above the ground, cm
		bool Talud;
	};
	for (const Caso K : {Caso{29.f, false}, Caso{30.f, true}, Caso{80.f, true}})
	{
		geo::MallaGeo M;
		taludes(M, recta(100.0), 0.0, 50.0, 360.f, geo::Blanco, 0, 0, 0, [&](double, double) { return -K.Altura; });
		EXPECT_EQ(M.NumVertices() > 0, K.Talud) << K.Altura;
		if (!K.Talud) continue;
		// Three stations a side (0, 25, 50 m): edge and toe each; two triangles between stations.
		EXPECT_EQ(M.NumVertices(), 12u);
		EXPECT_EQ(M.NumTriangulos(), 8u);
		float Lejos = 0;
		for (const geo::Vector3f& P : M.Posiciones) Lejos = std::max(Lejos, std::abs(P.Y));
		EXPECT_NEAR(Lejos, 360.f + 2.f * K.Altura, 1e-3f) << "the toe of a 2 to 1 slope";
	}
}

TEST(ViaDeLinea, SleepersAtMultiplesOfTheSpacing)
{
	EquipoDeVia E;
	E.Traviesa = 2;
	E.Espaciado = 60.f;
	const ColoresDeVia C;
	// One face of four vertices per monobloc sleeper: [6, 12) holds 6.0, 6.6 ... 11.4.
	geo::MallaGeo M;
	caras_de_traviesas(M, recta(100.0), 6.0, 12.0, E, C, 0, 0, 0);
	ASSERT_EQ(M.NumVertices(), 40u);
	float Primera = 1e30f, Ultima = -1e30f;
	for (const geo::Vector3f& P : M.Posiciones) Primera = std::min(Primera, P.X), Ultima = std::max(Ultima, P.X);
	EXPECT_NEAR(Primera, 600.f - 11.f, 1e-3f) << "a sleeper on desde";
	EXPECT_NEAR(Ultima, 1140.f + 11.f, 1e-3f) << "none on hasta";
	// Full sleepers: the fastenings only within the detail radius of the centre.
	geo::MallaGeo Cerca, Lejos;
	traviesas(Cerca, recta(100.0), 6.0, 12.0, E, C, 0, 0, 0, 9000.0, 0.0, 120.0);
	traviesas(Lejos, recta(100.0), 6.0, 12.0, E, C, 0, 0, 0, 500000.0, 0.0, 120.0);
	EXPECT_EQ(Lejos.NumVertices(), 10u * 3u * 20u);
	EXPECT_EQ(Cerca.NumVertices(), 10u * 7u * 20u) << "four clips a sleeper";
	// The fastenings alone are the four clips of every sleeper of the stretch, the same boxes.
	geo::MallaGeo Sujeciones;
	tender_sujeciones(Sujeciones, recta(100.0), 6.0, 12.0, E, C, 0, 0, 0);
	ASSERT_EQ(Sujeciones.NumVertices(), 10u * 4u * 20u);
	const auto Igual = [](const geo::Vector3f& A, const geo::Vector3f& B) { return A.X == B.X && A.Y == B.Y && A.Z == B.Z; };
	EXPECT_TRUE(std::equal(Sujeciones.Posiciones.begin(), Sujeciones.Posiciones.begin() + 80, Cerca.Posiciones.begin() + 60, Igual));
}

TEST(Catenaria, ElectrificationModesAndYears)
{
	struct Caso
	{
		int32_t Ano;
		uint8_t Modo;
	};
	for (const Caso K : {Caso{1989, 0}, Caso{1990, 1}, Caso{1991, 1}, Caso{1992, 2}, Caso{2030, 2}})
		EXPECT_EQ(modo_de_catenaria(1992, K.Ano), K.Modo) << K.Ano;
	EXPECT_EQ(modo_de_catenaria(9999, 2100), 0);
	EXPECT_EQ(ano_de_electrificacion(12345, 1, 2004), 2004) << "a high-speed line from its opening year";
	int32_t Nunca = 0;
	for (uint64_t Id = 1; Id <= 400; ++Id)
	{
		const int32_t Q = ano_de_electrificacion(Id, 0, 1950);
		if (Q == 9999) ++Nunca;
		else
		{
			EXPECT_GE(Q, 1925);
			EXPECT_LE(Q, 2015);
		}
	}
	EXPECT_NEAR(Nunca, 100, 35) << "one conventional line in four never";
	// Mode 0 draws nothing; mode 1 masts without wires; mode 2 adds the wires.
	const EjeFerroviario E = recta(300.0);
	EXPECT_EQ(catenaria(E, 0, 300, 0, 0, 0, 0, 0, 1.f).NumVertices(), 0u);
	EXPECT_LT(catenaria(E, 0, 300, 0, 0, 0, 0, 1, 1.f).NumVertices(), catenaria(E, 0, 300, 0, 0, 0, 0, 2, 1.f).NumVertices());
}

TEST(Catenaria, SpansOnCurvesAndMastsThatStayPut)
{
	const DisposicionDeCatenaria D = disposicion_de_catenaria(0);
	struct Caso
	{
		double Radio;
		double Vano;
	};
	for (const Caso K : {Caso{500.0, 45.0}, Caso{1000.0, 60.0}, Caso{300.0, 40.0}, Caso{700.0, 50.0}})
	{
		const std::vector<double> P = postes_de_catenaria(curva_constante(1000.0, 1.0 / K.Radio), D, 0.0, 1000.0);
		ASSERT_GE(P.size(), 2u);
		for (size_t I = 1; I < P.size(); ++I) EXPECT_NEAR(P[I] - P[I - 1], K.Vano, 1e-9) << K.Radio;
	}
	// Moving the window keeps the masts of the overlap where they were.
	const EjeFerroviario E = recta(3000.0);
	const std::vector<double> A = postes_de_catenaria(E, D, 100.0, 1100.0), B = postes_de_catenaria(E, D, 400.0, 1400.0);
	for (const double S : B)
		if (S <= 1100.0)
		{
			EXPECT_TRUE(std::find(A.begin(), A.end(), S) != A.end()) << S;
		}
	EXPECT_EQ(disposicion_de_catenaria(1).Vano, 5000.f);
}

TEST(DibujoDeLinea, Windows)
{
	struct Caso
	{
		double D, S0, L;
		VentanasDeLinea V;
	};
	for (const Caso K : {Caso{1000.0, 0.0, 20000.0, {0.0, 7000.0, 0.0, 2600.0}}, Caso{10000.0, 9000.0, 20000.0, {9000.0, 16000.0, 9000.0, 11600.0}},
		     Caso{15000.0, 0.0, 16000.0, {9000.0, 16000.0, 13400.0, 16000.0}}, Caso{5000.0, 12000.0, 20000.0, {12000.0, 11000.0, 12000.0, 6600.0}}})
	{
		const VentanasDeLinea V = ventanas_de_linea(K.D, K.S0, K.L);
		EXPECT_DOUBLE_EQ(V.Lo, K.V.Lo);
		EXPECT_DOUBLE_EQ(V.Hi, K.V.Hi);
		EXPECT_DOUBLE_EQ(V.NLo, K.V.NLo);
		EXPECT_DOUBLE_EQ(V.NHi, K.V.NHi);
	}
	EXPECT_TRUE(ventanas_de_linea(5000.0, 12000.0, 20000.0).Vacia()) << "a branch's own stretch beyond the player's reach";
}

namespace
{
	// A straight built line 20 km along +x from the origin, single track, the player beside it.
	struct LineaDePrueba
	{
		LineaADibujar L;
		ContextoDeVia C;
		LineaDePrueba()
		{
			L.Indice = 3;
			L.Linea.Id = 4242;
			L.Linea.Tipo = 1;
			L.Linea.LongitudKm = 20.0;
			L.Linea.Paradas = {0.5};
			L.Linea.Apertura = -30;
			L.Eje = recta(20000.0);
			C.Ano = 1996;
			C.Dia = 100;
			C.X = 10000000.0;
			C.Y = 50000.0;
			C.Suelo = [](double, double) { return -1000.f; }; // slopes wherever they may stand
		}
		DibujoDeLinea Dibujar(MallaMunicipio& M) const
		{
			DibujoDeLinea R;
			dibujar_via_de_linea(M, L, C, R);
			catenaria_de_linea(M.Lejos, L, C, R);
			caras_de_traviesas_de_linea(M.Lejos, L, C, R);
			return R;
		}
		DibujoDeLinea Dibujar() const
		{
			MallaMunicipio M;
			return Dibujar(M);
		}
	};
}

TEST(DibujoDeLinea, WhatIsDrawnAndWhatIsLeft)
{
	LineaDePrueba F;
	MallaMunicipio M;
	const DibujoDeLinea R = F.Dibujar(M);
	EXPECT_GT(R.Vertices, 0);
	EXPECT_TRUE(R.ConSenales);
	EXPECT_TRUE(R.ConPieza);
	EXPECT_TRUE(R.ConEstaciones);
	EXPECT_EQ(R.Vias.size(), 1u);
	EXPECT_EQ(R.Claros.size(), 601u + 2u) << "every 10 m over 6 km, and both ends";
	EXPECT_EQ(R.Claros.back().Radio, 70000);
	// No embankment within 1.5 km either way of the nearest chainage (10 km here).
	const geo::ColorLineal Tierra = geo::color_lineal(132, 118, 96);
	for (size_t I = 0; I < M.Lejos.Colores.size(); ++I)
		if (M.Lejos.Colores[I].R == Tierra.R && M.Lejos.Colores[I].G == Tierra.G)
		{
			EXPECT_GE(std::abs(M.Lejos.Posiciones[I].X - 1000000.f), 150000.f - 1.f);
		}

	struct Caso
	{
		const char* Que;
		uint8_t Abierta;
		int32_t InicioDeObras, Apertura, Dia;
		double Y;        // player's offset from the axis, mm
		double Compartido;
		bool Algo;       // anything drawn or recorded
	};
	for (const Caso K : {Caso{"works begun this year, first day", 0, 0, 4, 0, 50000.0, 0.0, true}, Caso{"works start next year", 0, 1, 4, 300, 50000.0, 0.0, false},
		     Caso{"6.5 km from the axis", 1, -1, -30, 100, 6500000.0, 0.0, false}, Caso{"5.9 km from the axis", 1, -1, -30, 100, 5900000.0, 0.0, true}})
	{
		LineaDePrueba G;
		G.L.Linea.tren_abierto = K.Abierta;
		G.L.Linea.InicioDeObras = K.InicioDeObras;
		G.L.Linea.Apertura = K.Apertura;
		G.C.Dia = K.Dia;
		G.C.X = 200000.0; // near the start, where the works stand
		G.C.Y = K.Y;
		MallaMunicipio N;
		const DibujoDeLinea S = G.Dibujar(N);
		EXPECT_EQ(N.Lejos.NumVertices() + N.Cerca.NumVertices() > 0, K.Algo) << K.Que;
		EXPECT_EQ(!S.Claros.empty(), K.Algo) << K.Que;
		if (K.Abierta == 0 && K.Algo)
		{
			// 2 % of 20 km: the ballast ends 400 m along; no track, the works vehicle in the near mesh.
			float Fin = 0;
			for (const geo::Vector3f& P : N.Lejos.Posiciones) Fin = std::max(Fin, P.X);
			EXPECT_NEAR(Fin, 40000.f, 1.f) << K.Que;
			EXPECT_GT(N.Cerca.NumVertices(), 0u);
			EXPECT_FALSE(S.ConSenales);
			EXPECT_FALSE(S.ConEstaciones);
		}
	}

	// A branch over another line's track for its first 9 km: nothing of its own below that.
	LineaDePrueba B;
	B.L.Disposicion = DisposicionDeVia{};
	B.L.Disposicion->TramoCompartido = 9000.0;
	MallaMunicipio N;
	const DibujoDeLinea S = B.Dibujar(N);
	ASSERT_GT(N.Lejos.NumVertices(), 0u);
	for (const geo::Vector3f& P : N.Lejos.Posiciones) EXPECT_GE(P.X, 900000.f - 700.f); // masts and signals stand beside the track
	for (const SenalVista& V : S.Vistas) EXPECT_GE(S.Senales[size_t(V.Indice)].posicion, 9000.0);
	for (size_t I = 0; I + 2 < S.Claros.size(); ++I) EXPECT_GE(S.Claros[I].X, 9000000);
}

// Lines drawn on the pool's threads and joined in list order make the record one after the other makes.
TEST(DibujoDeLinea, LinesDrawnApartJoinAsDrawnInTurn)
{
	LineaDePrueba A, B, C;
	B.L.Indice = 4, B.L.Linea.Id = 4343, B.L.Eje = curva_constante(20000.0, 1.0 / 3000.0);
	C.L.Indice = 5, C.L.Linea.Id = 4444, C.L.Linea.tren_abierto = 0, C.L.Linea.InicioDeObras = 0, C.L.Linea.Apertura = 4; // works: near mesh too
	const std::vector<LineaADibujar> Lineas{A.L, B.L, C.L};
	ContextoDeVia Contexto = A.C;
	Contexto.X = 200000.0;
	MallaMunicipio Seguidas;
	std::vector<DibujoDeLinea> Una(Lineas.size());
	for (size_t I = 0; I < Lineas.size(); ++I)
	{
		// Each line's own part is drawn whole before the next one's: track, overhead line, sleeper faces.
		MallaMunicipio Parte;
		dibujar_via_de_linea(Parte, Lineas[I], Contexto, Una[I]);
		catenaria_de_linea(Parte.Lejos, Lineas[I], Contexto, Una[I]);
		caras_de_traviesas_de_linea(Parte.Lejos, Lineas[I], Contexto, Una[I]);
		Seguidas.Cerca.Anadir(Parte.Cerca);
		Seguidas.Lejos.Anadir(Parte.Lejos);
	}
	MallaMunicipio Juntas;
	std::vector<DibujoDeLinea> Otra;
	dibujar_vias_de_lineas(Juntas, Lineas, Contexto, Otra);
	ASSERT_EQ(Otra.size(), Lineas.size());
	ASSERT_GT(Seguidas.Cerca.NumVertices(), 0u);
	for (const auto& [X, Y] : {std::pair{&Seguidas.Cerca, &Juntas.Cerca}, {&Seguidas.Lejos, &Juntas.Lejos}})
	{
		ASSERT_EQ(X->NumVertices(), Y->NumVertices());
		EXPECT_EQ(X->Indices, Y->Indices);
		for (uint32_t V = 0; V < X->NumVertices(); ++V)
		{
			ASSERT_EQ(X->SuperficieDe(V), Y->SuperficieDe(V)) << V;
			ASSERT_EQ(std::memcmp(&X->Posiciones[V], &Y->Posiciones[V], sizeof(geo::Vector3f)), 0) << V;
			ASSERT_EQ(std::memcmp(&X->Colores[V], &Y->Colores[V], sizeof(geo::ColorLineal)), 0) << V;
		}
	}
	for (size_t I = 0; I < Lineas.size(); ++I)
	{
		EXPECT_EQ(Una[I].Vertices, Otra[I].Vertices) << I;
		EXPECT_EQ(Una[I].Claros.size(), Otra[I].Claros.size()) << I;
		EXPECT_EQ(Una[I].Vistas.size(), Otra[I].Vistas.size()) << I;
		EXPECT_EQ(Una[I].ConEstaciones, Otra[I].ConEstaciones) << I;
	}
}

TEST(DibujoDeLinea, SignalsInViewByEraAndDistance)
{
	// Light signals from min(electrification, 1990) on: find a conventional line electrified in 1992.
	LineaDePrueba F;
	uint64_t Id = 1;
	while (ano_de_electrificacion(Id, 0, F.L.Linea.Apertura + 1996) != 1992) ++Id;
	F.L.Linea.Id = Id;
	for (const auto& [Ano, Luminosa] : {std::pair{1989, 0}, std::pair{1990, 1}})
	{
		F.C.Ano = Ano;
		const DibujoDeLinea R = F.Dibujar();
		ASSERT_FALSE(R.Vistas.empty());
		for (const SenalVista& V : R.Vistas) EXPECT_EQ(V.Luminosa, Luminosa) << Ano;
	}

	// A signal exactly 2.5 km from the player is recorded, one a millimetre farther is not.
	const std::vector<SenalDeLinea> Senales = F.Dibujar().Senales;
	ASSERT_FALSE(Senales.empty());
	const size_t K = Senales.size() / 2;
	for (const auto& [Y, Dentro] : {std::pair{2500000.0, true}, std::pair{2500001.0, false}})
	{
		LineaDePrueba G;
		G.L.Linea.Id = Id;
		G.C.X = Senales[K].posicion * 1000.0;
		G.C.Y = Y;
		const DibujoDeLinea R = G.Dibujar();
		const bool Visto = std::any_of(R.Vistas.begin(), R.Vistas.end(), [&](const SenalVista& V) { return V.Indice == int32_t(K); });
		EXPECT_EQ(Visto, Dentro) << Y;
	}

	// On a high-speed line the block signals are left out, their places in the list kept.
	LineaDePrueba H;
	H.L.Clase = 1;
	H.L.Linea.Apertura = 0;
	const DibujoDeLinea R = H.Dibujar();
	bool Hueco = false;
	for (size_t I = 1; I < R.Vistas.size(); ++I) Hueco = Hueco || R.Vistas[I].Indice > R.Vistas[I - 1].Indice + 1;
	for (const SenalVista& V : R.Vistas) EXPECT_NE(R.Senales[size_t(V.Indice)].tipo, SenalDeBloqueo);
	EXPECT_TRUE(Hueco);
}

TEST(SenalesEnVista, TrainProtectionByClassAndYear)
{
	struct Caso
	{
		uint8_t Clase;
		int32_t Apertura, Ano;
		uint8_t Proteccion;
	};
	for (const Caso K : {Caso{0, 1900, 1977, 0}, Caso{0, 1900, 1978, 1}, Caso{2, 1950, 1996, 1}, Caso{1, 1992, 2007, 2}, Caso{1, 1992, 2015, 2},
		     Caso{1, 2003, 2008, 3}, Caso{1, 2003, 2010, 3}, Caso{1, 2003, 2011, 4}, Caso{1, 2002, 2011, 2}})
		EXPECT_EQ(proteccion_de_linea(K.Clase, K.Apertura, K.Ano), K.Proteccion) << int(K.Clase) << " " << K.Apertura << " " << K.Ano;
	// A light signal's head and hoods stand 260 cm out along the side vector, facing the trains.
	geo::MallaGeo M;
	senal_luminosa(M, 0, 0, 0, {0, 1}, {-1, 0});
	ASSERT_GT(M.NumVertices(), 0u);
	float MinY = 1e30f, MaxZ = 0;
	for (const geo::Vector3f& P : M.Posiciones) MinY = std::min(MinY, P.Y), MaxZ = std::max(MaxZ, P.Z);
	EXPECT_GT(MinY, 200.f);
	EXPECT_NEAR(MaxZ, 530.f, 1.f);
}
