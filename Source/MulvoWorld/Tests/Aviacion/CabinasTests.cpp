#include "Aviacion/cabina_de_avion.h"
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/forma_de_avion.h"
#include "Modelos/modelo_de_avion.h"
#include "Modelos/tipo_de_avion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

using namespace mulvo::escena;
using namespace mulvo::escena::aviacion;

namespace
{
	struct Avion
	{
		TipoDeAvion Tipo;
		ModeloDeAvion Modelo;
		PanelAnalogico Panel;
		CabinaDeAvion Cabina;
	};

	Avion Construir(std::string_view Id, double Ano = 1996, std::string_view Clave = {})
	{
		Avion A;
		A.Tipo = *modelo_de_avion_por_clave(Id);
		if (!Clave.empty()) A.Tipo.Id = Clave;
		FormaDeAvion F = forma_de_avion(A.Tipo.Id);
		modelo_de_avion(A.Modelo, A.Tipo, F, colores_de_avion(A.Tipo.Id));
		A.Panel = PanelAnalogico(A.Tipo, configuracion_de_panel(A.Tipo.Id, Ano));
		A.Cabina = cabina_para_tipo(A.Tipo, A.Modelo, A.Panel);
		return A;
	}

	bool MismoColor(const geo::ColorLineal& A, const geo::ColorLineal& B)
	{
		return std::abs(A.R - B.R) < 1e-6f && std::abs(A.G - B.G) < 1e-6f && std::abs(A.B - B.B) < 1e-6f;
	}

	// Vertices of that colour; with Oblicuas only those whose normal leans along x (bars
	// running fore and aft at a slant, never lining quads or walls).
	int32_t Vertices(const geo::MallaGeo& M, const geo::ColorLineal& C, bool Oblicuas = false)
	{
		int32_t N = 0;
		for (size_t I = 0; I < M.Posiciones.size(); ++I)
			if (MismoColor(M.Colores[I], C) && (!Oblicuas || (std::abs(M.Normales[I].X) > 1e-3f && std::abs(M.Normales[I].X) < 0.999f))) ++N;
		return N;
	}

	constexpr geo::ColorLineal ForroLigero{0.36f, 0.34f, 0.31f, 1}, AsientoLigero{0.30f, 0.24f, 0.18f, 1};
	constexpr geo::ColorLineal PuertaGrande{0.30f, 0.31f, 0.33f, 1};
}

TEST(CabinasTest, LightCockpitLayouts)
{
	struct Caso
	{
		std::string_view Id;
		double Ano;
		bool Palanca, Hilo, Pilares, Pantallas;
		int32_t Asientos;
	};
	const Caso Casos[] = {
	    {"planeador_biplaza", 1996, true, true, false, false, 2},  {"ultraligero", 1996, true, false, true, false, 2},
	    {"biplaza_de_escuela", 1996, false, false, true, false, 2}, {"monomotor_ala_alta", 2004, false, false, true, false, 4},
	    {"monomotor_ala_alta", 2005, false, false, true, true, 4},  {"bimotor_piston", 1996, false, false, true, false, 4},
	    {"utilitario_turbohelice", 2010, false, false, true, true, 4},
	};
	for (const Caso& C : Casos)
	{
		SCOPED_TRACE(std::string(C.Id) + " " + std::to_string(C.Ano));
		const Avion A = Construir(C.Id, C.Ano);
		const CabinaDeAvion& K = A.Cabina;
		ASSERT_TRUE(K.Construida);
		EXPECT_FALSE(K.DosGases);
		EXPECT_EQ(K.Palanca, C.Palanca);
		// A stick is one bar and a grip; a yoke four bars and a hub.
		EXPECT_EQ(K.MallaDeMando.NumVertices(), C.Palanca ? 16u + 24u : 4u * 16u + 24u);
		EXPECT_EQ(K.ConHilo, C.Hilo);
		EXPECT_EQ(Vertices(K.Malla, ForroLigero, true) > 0, C.Pilares);
		EXPECT_EQ(Vertices(K.Malla, AsientoLigero), C.Asientos * 48);
		EXPECT_EQ(K.PanelDePantallas, C.Pantallas);
		EXPECT_GT(K.CuadrosDeVentana, 0);
		if (C.Pantallas)
		{
			EXPECT_TRUE(K.Esferas.empty());
			ASSERT_EQ(K.Pantallas.size(), 3u);
			EXPECT_EQ(K.Pantallas[2].Indice, 6);
		}
		else
		{
			EXPECT_TRUE(K.Pantallas.empty());
			EXPECT_EQ(K.Esferas.size(), A.Panel.Celdas.size()); // every row's dial and the compass
			EXPECT_EQ(K.Esferas.back().Codigo, instrumento::Brujula);
			EXPECT_EQ(K.MallaDelPanel.NumVertices(), 4u * K.Esferas.size());
		}
		for (const geo::MallaGeo* M : {&K.Malla, &K.MallaDelMorro, &K.MallaDelPanel, &K.MallaDeMando, &K.MallaDeGases, &K.MallaDePedal})
		{
			EXPECT_EQ(M->Normales.size(), M->Posiciones.size());
			EXPECT_EQ(M->Tangentes.size(), M->Posiciones.size());
		}
	}

	// The glider: sticks and pedals 1.05 m apart, centred dial rows, the yaw string 35 cm ahead of the panel.
	const Avion G = Construir("planeador_biplaza");
	const CabinaDeAvion& K = G.Cabina;
	EXPECT_NEAR(K.PosicionesDeMando[0].X - K.PosicionesDeMando[1].X, 105, 1e-3);
	EXPECT_NEAR(K.PosicionesDePedal[0].X - K.PosicionesDePedal[2].X, 105, 1e-3);
	EXPECT_NEAR(K.PosicionDeHilo.X, K.XDelPanel * 100 + 35, 1e-3);
	EXPECT_NEAR(K.Esferas[0].Y + K.Esferas[1].Y, 0, 1e-4); // two dials centred on the pilot
	EXPECT_NEAR(K.OjoTercero.X, K.OjoSegundo.X, 1e-6);
	// The throttle knob travels 8 cm from idle to full power.
	EXPECT_NEAR(K.GasesAFondo.X - K.GasesEnReposo.X, 8, 1e-3);

	// Side by side: rows start 9.5 cm to the pilot's left; the second pilot sits across.
	const CabinaDeAvion& E = Construir("biplaza_de_escuela").Cabina;
	EXPECT_NEAR(E.Esferas[0].Y, E.OjoPiloto.Y - 9.5, 1e-3);
	EXPECT_NEAR(E.OjoSegundo.Y, -E.OjoPiloto.Y, 1e-4);
	EXPECT_NEAR(E.PosicionesDeMando[1].Y, -E.PosicionesDeMando[0].Y, 1e-4);
}

TEST(CabinasTest, DialFacesTakeTheirCellsAndAPanelWithoutRowsIsRefused)
{
	Avion A = Construir("biplaza_de_escuela");
	// The airspeed dial's face shows the first cell of the picture.
	EXPECT_EQ(A.Cabina.Esferas[0].Codigo, instrumento::Velocimetro);
	EXPECT_FLOAT_EQ(A.Cabina.MallaDelPanel.UVs[0].X, 0.f);
	EXPECT_FLOAT_EQ(A.Cabina.MallaDelPanel.UVs[1].X, 160.f / 1024.f);
	EXPECT_FLOAT_EQ(A.Cabina.MallaDelPanel.UVs[0].Y, 160.f / 512.f);

	// A code the cell list lacks still gets its face, all from (0, 0).
	PanelAnalogico P = A.Panel;
	P.Celdas.erase(P.Celdas.begin() + 1);
	const CabinaDeAvion Sin = cabina_ligera(A.Modelo, A.Tipo, P, colores_de_avion(A.Tipo.Id));
	ASSERT_EQ(Sin.Esferas[1].Codigo, instrumento::Horizonte);
	for (uint32_t I = 4; I < 8; ++I)
	{
		EXPECT_EQ(Sin.MallaDelPanel.UVs[I].X, 0.f);
		EXPECT_EQ(Sin.MallaDelPanel.UVs[I].Y, 0.f);
	}

	P.Filas.Filas.clear();
	const CabinaDeAvion No = cabina_ligera(A.Modelo, A.Tipo, P, colores_de_avion(A.Tipo.Id));
	EXPECT_FALSE(No.Construida);
	EXPECT_EQ(No.Motivo, "sin panel");
	EXPECT_EQ(No.Malla.NumVertices(), 0u);
}

TEST(CabinasTest, LargeCockpits)
{
	for (std::string_view Id : {"reactor_ejecutivo", "turbohelice_regional", "pasillo_unico", "fuselaje_ancho"})
	{
		SCOPED_TRACE(Id);
		const Avion A = Construir(Id);
		const CabinaDeAvion& K = A.Cabina;
		ASSERT_TRUE(K.Construida);
		EXPECT_TRUE(K.PanelDePantallas);
		EXPECT_TRUE(K.DosGases);
		EXPECT_FALSE(K.ConHilo);
		EXPECT_TRUE(K.Esferas.empty());
		ASSERT_EQ(K.Pantallas.size(), 7u);
		EXPECT_EQ(K.Palanca, Id == "pasillo_unico");
		EXPECT_EQ(K.MallaDeMando.NumVertices(), Id == "pasillo_unico" ? 16u + 24u : 4u * 16u);
		EXPECT_EQ(K.MallaDelPanel.NumVertices(), 4u * 8u); // seven screens and the autopilot strip
		EXPECT_GT(K.CuadrosDeVentana, 0);
		// Pilots at 0.2 of the width, at most 0.58 m from the axis.
		EXPECT_NEAR(K.OjoPiloto.Y, -std::min(0.2 * A.Modelo.Forma.AnchoFuselaje, 0.58) * 100, 1e-3);
		EXPECT_NEAR(K.OjoSegundo.Y, -K.OjoPiloto.Y, 1e-4);

		// The door is 0.9 x 1.95 m whatever the fuselage.
		float Y0 = 1e9f, Y1 = -1e9f, Z0 = 1e9f, Z1 = -1e9f;
		for (size_t I = 0; I < K.Malla.Posiciones.size(); ++I)
			if (MismoColor(K.Malla.Colores[I], PuertaGrande))
			{
				const geo::Vector3f& P = K.Malla.Posiciones[I];
				Y0 = std::min(Y0, P.Y), Y1 = std::max(Y1, P.Y), Z0 = std::min(Z0, P.Z), Z1 = std::max(Z1, P.Z);
			}
		EXPECT_NEAR(Y1 - Y0, 90, 1e-3);
		EXPECT_NEAR(Z1 - Z0, 195, 1e-3);
		EXPECT_NEAR(Z0, K.Suelo * 100, 1e-3);
	}
	EXPECT_NEAR(Construir("reactor_ejecutivo").Cabina.OjoPiloto.Y, -0.2 * forma_de_avion("reactor_ejecutivo").AnchoFuselaje * 100, 1e-3);
	EXPECT_NEAR(Construir("fuselaje_ancho").Cabina.OjoPiloto.Y, -58, 1e-3);
	// An id without a shape of its own keeps the default shape and so the light cockpit.
	const Avion Otro = Construir("biplaza_de_escuela", 1996, "sin_forma");
	EXPECT_FALSE(Otro.Cabina.DosGases);
	EXPECT_EQ(Otro.Cabina.Pantallas.size(), 3u); // and the jet's glass panel
}

TEST(CabinasTest, MeshPieces)
{
	// A bar of zero length still has its four faces, on the fallback axes.
	geo::MallaGeo Barra;
	anadir_barra(Barra, {1, 2, 3}, {1, 2, 3}, 0.01, geo::Blanco);
	EXPECT_EQ(Barra.NumVertices(), 16u);
	EXPECT_EQ(Barra.NumTriangulos(), 8u);
	// A nearly vertical bar keeps a square section across its direction.
	geo::MallaGeo Vertical;
	anadir_barra(Vertical, {0, 0, 0}, {0.01, 0, 1}, 0.02, geo::Blanco);
	for (uint32_t I = 0; I < 16; I += 4)
	{
		const geo::Vector3f N = Vertical.Normales[I];
		EXPECT_NEAR(N.X * N.X + N.Y * N.Y + N.Z * N.Z, 1, 1e-5);
		EXPECT_NEAR(N.X * 0.01f + N.Z * 1.f, 0, 1e-4);
	}
	EXPECT_NEAR(std::hypot(Vertical.Posiciones[0].X - Vertical.Posiciones[12].X, Vertical.Posiciones[0].Y - Vertical.Posiciones[12].Y), 4, 0.01);

	// Shear 0 is a plain box: the x sides face (1, 0, 0) and (-1, 0, 0); a shear tilts the front face up.
	struct Caso
	{
		double Cizalla;
		geo::Vector3f Frente;
	};
	for (const Caso& C : {Caso{0, {1, 0, 0}}, Caso{0.5, {float(1 / std::sqrt(1.25)), 0, float(0.5 / std::sqrt(1.25))}}})
	{
		geo::MallaGeo M;
		anadir_caja_inclinada(M, 0, 1, 0, 1, 0, 1, C.Cizalla, geo::Blanco);
		ASSERT_EQ(M.NumVertices(), 24u);
		EXPECT_NEAR(M.Normales[8].X, C.Frente.X, 1e-6);
		EXPECT_NEAR(M.Normales[8].Z, C.Frente.Z, 1e-6);
		EXPECT_NEAR(M.Normales[12].X, -C.Frente.X, 1e-6);
		EXPECT_NEAR(M.Normales[16].Y, 1, 1e-6);
		EXPECT_NEAR(M.Normales[20].Y, -1, 1e-6);
	}

	// The lining's half-width is 0 beyond its half-height, never negative.
	const FormaDeAvion F = forma_de_avion("biplaza_de_escuela");
	const double Medio = 0.465 * F.AltoFuselaje;
	EXPECT_NEAR(semiancho_de_forro(F, 0.5, 0), 0.465 * F.AnchoFuselaje, 1e-12);
	EXPECT_EQ(semiancho_de_forro(F, 0.5, Medio * 1.5), 0);
	EXPECT_EQ(semiancho_de_forro(F, 0.5, -Medio * 3), 0);
	EXPECT_GT(semiancho_de_forro(F, 0.5, Medio * 0.9), 0);

	// Glass cell 7 spans u 0.75 to 1 and v 0.5 to 1; a fraction of 0.25 its top quarter.
	struct Celda
	{
		double Fraccion;
		float VAbajo;
	};
	for (const Celda& C : {Celda{1, 1.f}, Celda{0.25, 0.625f}})
	{
		CabinaDeAvion K;
		pantalla_rectangular({K, geo::Blanco}, 7, 1, 0, 0.5, 0.1, 0.05, C.Fraccion);
		ASSERT_EQ(K.MallaDelPanel.NumVertices(), 4u);
		EXPECT_FLOAT_EQ(K.MallaDelPanel.UVs[0].X, 0.75f);
		EXPECT_FLOAT_EQ(K.MallaDelPanel.UVs[1].X, 1.f);
		EXPECT_FLOAT_EQ(K.MallaDelPanel.UVs[0].Y, C.VAbajo);
		EXPECT_FLOAT_EQ(K.MallaDelPanel.UVs[2].Y, 0.5f);
		EXPECT_EQ(K.MallaDelPanel.Normales[0].X, -1.f);
		ASSERT_EQ(K.Pantallas.size(), 1u);
		EXPECT_FLOAT_EQ(K.Pantallas[0].MedioAncho, 10.f);
	}
}
