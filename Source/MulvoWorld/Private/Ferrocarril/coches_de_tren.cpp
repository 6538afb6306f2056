/*
 * Builds the geometry of train vehicles and computes the sound of a running train.
 * anadir_coche_de_tren is the entry for one vehicle: it adds buffers and bellows, then picks one
 * body by class, position in the train and load, and hands passenger coaches to coche_de_viajeros.
 * Vehicles lie along x from b to c, with index 0 at the front and c as the leading end.
 * tono_de_marcha stands apart from the meshes and yields one sound sample per call, keeping its
 * state in the oscillator it is given.
 */
#include "Ferrocarril/coches_de_tren.h"
#include "Geo/tubo_tenido.h"

#include "Modelos/cuerpos.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		// A tube along the x axis, recoloured from its grey shading.
		void tubo_recto(MallaGeo& M, const Vector3f& Desde, const Vector3f& Hasta, float R0, float R1, int32_t Lados, const ColorLineal& Color)
		{
			geo::tubo_tenido(M, Desde, Hasta, 3, geo::radios_graduales(R0, R1, 3), Lados, Color);
		}
	}

	uint8_t ferrovia::vagon_de_carga(uint8_t Carga, int32_t Ano)
	{
		// Load 1 depends on the year: 1964 still gives body 0, 1965 gives body 1. Loads 2 to 5 are
		// body types already, and any other value falls through to the choice by year below.
		if (Carga == 1) return Ano > 1964 ? 1 : 0;
		if (Carga >= 2 && Carga <= 5) return Carga;
		return Ano >= 2005 ? 3 : 0;
	}

	uint8_t tipo_de_caja_de_vagon(uint8_t Tipo, int32_t Ano) { return ferrovia::vagon_de_carga(Tipo, Ano); }

	std::string rotulo_de_servicio(const FichaDeServicio& S, std::string_view Nombre)
	{
		const std::string Numero = std::to_string(S.numero);
		// Services 9 and 10 show the bare number whatever con_numero says, and their name is
		// dropped.
		if (S.servicio == 9 || S.servicio == 10) return Numero;
		return S.con_numero ? Numero + " " + std::string(Nombre) : std::string(Nombre);
	}

	// Buffers and coupling for one end of a vehicle: X is the end face and s the way it looks, 1
	// towards +x and -1 towards -x.
	void topes_y_enganche(MallaGeo& M, float X, float s)
	{
		const ColorLineal Oscuro{0.016988052f, 0.016988052f, 0.018912982f, 1.f}, Plato{0.31118053f, 0.31118053f, 0.29321617f, 1.f};
		for (const float Y : {-87.5f, 87.5f})
		{
			tubo_recto(M, {X, Y, 106.f}, {X + 55.f * s, Y, 106.f}, 11.f, 9.f, 6, Oscuro);
			tubo_recto(M, {X + 55.f * s, Y, 106.f}, {X + 62.f * s, Y, 106.f}, 22.f, 22.f, 8, Plato);
		}
		M.Cilindro({X, 0.f, 106.f}, {X + 40.f * s, 0.f, 100.f}, 5.f, 5.f, Oscuro, 6);
		// With s at -1 the far side lies below X, so min and max keep the box's lower corner
		// first.
		M.Caja({std::min(X, X + 12.f * s), -40.f, 75.f}, {std::max(X, X + 12.f * s), 40.f, 95.f}, Oscuro);
	}

	// Draws the underframe common to all types, then the load or body for Tipo. A type without a
	// case leaves the bare frame.
	void caja_de_vagon(MallaGeo& M, float b, float c, float Semiancho, float f, uint64_t Semilla, uint8_t Tipo)
	{
		const float d = Semiancho - 5.f;
		M.Caja({b, -d, f - 20.f}, {c, d, f + 10.f}, {0.05818718f, 0.047775757f, 0.03847275f, 1.f});
		switch (Tipo)
		{
		case 0:
			M.Caja({b + 10.f, -d, f + 10.f}, {c - 10.f, d, 400.f}, {0.15728074f, 0.047775757f, 0.020951131f, 1.f});
			M.Caja({b + 10.f, -(d - 15.f), 400.f}, {c - 10.f, d - 15.f, 420.f}, {0.10114516f, 0.10114516f, 0.10114516f, 1.f});
			break;
		case 1:
			M.Caja({b + 30.f, -d, f + 10.f}, {c - 30.f, d, 360.f}, {0.1904629f, 0.18354902f, 0.1636407f, 1.f});
			M.Caja({b + 40.f, -(d - 10.f), 355.f}, {c - 40.f, d - 10.f, 370.f}, {0.041451894f, 0.03561437f, 0.027755283f, 1.f});
			break;
		case 2: M.Cilindro({b + 60.f, 0.f, 250.f}, {c - 60.f, 0.f, 250.f}, 140.f, 140.f, {0.7372049f, 0.7372049f, 0.69408065f, 1.f}, 14); break;
		case 3:
		{
			static constexpr std::array<std::array<uint8_t, 3>, 5> Colores = {{{170, 40, 30}, {30, 80, 140}, {40, 110, 60}, {200, 140, 30}, {120, 120, 124}}};
			const auto color = [&](uint64_t Sal) {
				// The salts 1 and 2 give the two containers separate draws from one seed, so a
				// wagon keeps its colours at each rebuild. Both may come out alike.
				const auto& C = Colores[size_t(splitmix64(Semilla ^ Sal) % 5u)];
				return geo::color_lineal(C[0], C[1], C[2]);
			};
			const float m = (b + c) / 2.f;
			M.Caja({b + 20.f, -122.f, f + 10.f}, {m - 10.f, 122.f, 390.f}, color(1));
			M.Caja({m + 10.f, -122.f, f + 10.f}, {c - 20.f, 122.f, 390.f}, color(2));
			break;
		}
		case 4:
		{
			// The factor is 1/460, the pitch of the cars on a deck. A wagon 2000 long gives
			// 1900/460, so 4 cars, the last ending at b + 1860. The max keeps a short wagon from a
			// negative count.
			const int32_t n = std::max(int32_t((c - b - 100.f) * 0.002173913f), 0);
			for (const float Cubierta : {f + 10.f, 250.f})
			{
				M.Caja({b + 20.f, -d, Cubierta}, {c - 20.f, d, Cubierta + 8.f}, {0.31118053f, 0.31118053f, 0.32972905f, 1.f});
				for (int32_t i = 0; i < n; ++i)
				{
					const float x = b + 60.f + 460.f * float(i);
					// The draw lies between 60 and 239 and is raised to 2.2 to become a linear
					// colour. It depends on i and not on the deck, so a car on the upper deck
					// matches the one under it.
					const float Rojo = std::pow(float(splitmix64(Semilla + uint64_t(i)) % 180u + 60u) / 255.f, 2.2f);
					const ColorLineal Color{Rojo, 0.041451894f, 0.05818718f, 1.f};
					M.Caja({x, -85.f, Cubierta + 8.f}, {x + 420.f, 85.f, Cubierta + 70.f}, Color);
					M.Caja({x + 110.f, -75.f, Cubierta + 70.f}, {x + 300.f, 75.f, Cubierta + 110.f}, Color);
				}
			}
			for (int32_t k = 0; k <= 4; ++k)
			{
				const float x = b + 20.f + (c - b - 40.f) * 0.25f * float(k);
				M.Caja({x - 6.f, d - 10.f, f + 10.f}, {x + 6.f, d, 380.f}, {0.31118053f, 0.31118053f, 0.32972905f, 1.f});
				M.Caja({x - 6.f, -d, f + 10.f}, {x + 6.f, 10.f - d, 380.f}, {0.31118053f, 0.31118053f, 0.32972905f, 1.f});
			}
			break;
		}
		case 5:
		{
			const ColorLineal Acero{0.31118053f, 0.32972905f, 0.35865393f, 1.f};
			// Counts the loads that fit at a pitch of 300, with the first centre 120 from b. A
			// length of 2000 gives -1780/300, cut towards zero to -5, so 6 loads, the last centred
			// at b + 1620.
			const int32_t n = 1 - int32_t((220.f - (c - b)) / 300.f);
			for (int32_t i = 0; i < n; ++i)
			{
				const float l = b + 120.f + 300.f * float(i);
				M.Caja({l - 85.f, -95.f, f + 10.f}, {l + 85.f, 95.f, f + 180.f}, Acero);
				M.Caja({l - 95.f, -60.f, f + 40.f}, {l + 95.f, 60.f, f + 150.f}, Acero);
			}
			break;
		}
		case 6:
			M.Caja({b + 10.f, -d, f + 10.f}, {c - 10.f, d, 300.f}, {0.11657579f, 0.04455263f, 0.016988052f, 1.f});
			M.Caja({b + 30.f, -(d - 15.f), 300.f}, {c - 30.f, d - 15.f, 330.f}, {0.07805659f, 0.069727086f, 0.05818718f, 1.f});
			break;
		default: break;
		}
	}

	void fuelle_entre_coches(MallaGeo& M, float X0, const ferrovia::PerfilDeCaja& A, float X1, const ferrovia::PerfilDeCaja& B, const ColorLineal& Color,
	                         bool TapaA, bool TapaB)
	{
		ferrovia::tramo_de_caja(M, X0, A, X1, B, Color, TapaA, TapaB);
	}

	ferrovia::PerfilDeCaja frente_de_cabina(MallaGeo& M, float X, float Sentido, const DisposicionDelTren& D, const LibreaDeTren& L)
	{
		const ferrovia::PerfilDeCaja Base{D.semiancho, D.altura_del_piso, D.altura_del_techo, 38.f};
		return ferrovia::testero(M, X, Sentido, Base, L, D.categoria, D.nariz);
	}

	void malla_de_locomotora(DescripcionDeCuerpo& Cuerpo, MallaGeo& M, const CocheDeTren& D, float B, float C)
	{
		ferrovia::locomotora(Cuerpo, M, D, B, C);
	}

	void placa_lateral(DescripcionDeCuerpo& Cuerpo, const DisposicionDelTren& D, float X, float Z, float Lado, float Ancho)
	{
		ferrovia::rotulo_lateral(Cuerpo, D, X, Z, Lado, Ancho);
	}

	// One passenger coach: body, running gear, a cab where the train ends in one, and lettering.
	// D.material is dereferenced unchecked here; anadir_coche_de_tren tests it first.
	void coche_de_viajeros(DescripcionDeCuerpo& Cuerpo, MallaGeo& M, const CocheDeTren& D, int32_t a, float b, float c)
	{
		const MaterialRodante& R = *D.material;
		const int32_t n = D.coches;
		const float l = D.nariz;
		// Cabs belong to trains without a locomotive. A train of a single coach counts as first
		// and not as last, so it gets one cab, at c.
		const bool Primero = !D.con_locomotora && a == 0, Ultimo = !D.con_locomotora && a == n - 1 && a != 0;
		const LibreaDeTren& L = D.formacion ? D.formacion->librea : libreas_de_tren()[0];
		// The body gives up the nose's length at the cab end: with b 0, c 2000 and a nose of 300,
		// the first coach's body stops at 1700 and the front starts there. The running gear still
		// gets the full length.
		const float B = Ultimo ? b + l : b, C = Primero ? c - l : c;
		ferrovia::caja_de_coche(M, B, C, D, L, a, n, R.clase == 7);
		anadir_rodaje(M, b, c, D, R.clase == 5 && a != 0);
		if (Primero || Ultimo)
		{
			// q is where the body ends and the nose begins, g the way the cab faces.
			const float q = Primero ? c - l : b + l, g = Primero ? 1.f : -1.f;
			frente_de_cabina(M, q, g, D, L);
			if (l < 300.f)
				ferrovia::rotulo_de_destino(Cuerpo, D, D.rotulo_frontal, {q + (l + 4.6f) * g, 0.f, D.altura_del_techo - 22.f}, {g, 0.f, 0.f},
				                            std::min(1.2f * D.semiancho, 180.f), 24.f);
			if (R.Electrica())
			{
				const float Margen = D.largo_de_coche < 1500.f ? 300.f : 400.f;
				// The pantograph goes near the end away from the cab.
				ferrovia::pantografo(M, Primero ? b + Margen : c - Margen, D.altura_del_techo, D.pantografo_arriba != 0);
			}
		}
		// First, middle and last coach carry side plates: 0, 2 and 4 in a train of five. The
		// conditions are joined in one test, so a coach that meets several is still lettered once.
		if (a == 0 || a == n - 1 || a == n / 2)
			for (const float Lado : {-1.f, 1.f})
				placa_lateral(Cuerpo, D, (b + c) / 2.f, D.altura_del_piso + 0.22f * (D.altura_del_techo - D.altura_del_piso), Lado,
				              std::min(0.35f * (c - b), 320.f));
		// Number of vehicles up to and including the first passenger coach: 1 without a
		// locomotive, 2 with one, 3 for class 0, whose second vehicle is no coach either. The side
		// signs thus go on the first coach and the last.
		const int32_t Cabeza = !D.con_locomotora ? 1 : (R.clase == 0 ? 3 : 2);
		if (a == Cabeza - 1 || a == n - 1)
			for (const float Lado : {-1.f, 1.f})
				ferrovia::rotulo_de_destino(Cuerpo, D, D.formacion ? std::to_string(D.formacion->numero) : std::string(),
				                            {c - 420.f, Lado * (D.semiancho + 3.f), D.altura_del_techo - 55.f}, {0.f, Lado, 0.f}, 150.f, 24.f);
	}

	void coche_de_tren(DescripcionDeCuerpo& Cuerpo, MallaGeo& M, const CocheDeTren& D, int32_t a, float b, float c)
	{
		anadir_coche_de_tren(Cuerpo, M, D, a, b, c);
	}

	void anadir_coche_de_tren(DescripcionDeCuerpo& Cuerpo, MallaGeo& M, const CocheDeTren& D, int32_t a, float b, float c)
	{
		if (!D.material) return;
		const MaterialRodante& R = *D.material;
		const uint8_t k = R.clase;
		const int32_t Cabeza = !D.con_locomotora ? 1 : (k == 0 ? 3 : 2);
		const bool Vagon = D.mercancias && D.con_locomotora && a > 0;
		const float w = D.semiancho, Piso = D.altura_del_piso, Techo = D.altura_del_techo;
		if (D.topes && k != 9)
		{
			topes_y_enganche(M, c, 1.f);
			topes_y_enganche(M, b, -1.f);
		}
		// Each bellows reaches forward from c to the vehicle ahead, so it starts with the second
		// passenger coach and none touches the locomotive. It runs 5 into both bodies, which hides
		// the joint.
		if (!Vagon && a >= Cabeza && k != 9)
		{
			const ferrovia::PerfilDeCaja Fuelle{std::min(w - 40.f, 70.f), Piso + 5.f, Techo - 45.f, 15.f};
			fuelle_entre_coches(M, c - 5.f, Fuelle, c + D.separacion + 5.f, Fuelle, {0.01188f, 0.01188f, 0.01347f, 1.f}, true, true);
		}
		// Class 9 is tested before the locomotive and wagon cases, so all its vehicles get this
		// body.
		if (k == 9)
		{
			const ColorLineal Amarillo{0.89126f, 0.5605f, 0.0037f, 1.f};
			M.Caja({b, -w, Piso}, {c, w, 260.f}, Amarillo);
			M.Caja({c - 400.f, -w, 260.f}, {c, w, 390.f}, Amarillo);
			// The dark band stands 2 proud of the side walls, so that it isn't buried in the
			// yellow body.
			M.Caja({c - 380.f, -(w + 2.f), 290.f}, {c - 20.f, w + 2.f, 370.f}, {0.00902f, 0.01699f, 0.03026f, 1.f});
			M.Caja({(b + c) / 2.f - 150.f, 30.f - w, 20.f}, {(b + c) / 2.f + 150.f, w - 30.f, Piso}, {0.02776f, 0.02776f, 0.02776f, 1.f});
			anadir_rodaje(M, b, c, D, false);
		}
		else if (D.con_locomotora && a == 0)
			malla_de_locomotora(Cuerpo, M, D, b, c);
		else if (k == 0 && a == 1)
		{
			M.Caja({b + 200.f, 10.f - w, 110.f}, {c - 200.f, w - 10.f, 330.f}, {0.00658f, 0.00658f, 0.00775f, 1.f});
			M.Caja({b + 260.f, 20.f - w, 330.f}, {c - 300.f, w - 20.f, 360.f}, {0.00169f, 0.00169f, 0.00169f, 1.f});
			anadir_rodaje(M, b, c, D, false);
		}
		else if (Vagon)
		{
			// Seeding from the formation's number and the wagon's index gives each wagon the same
			// load at every rebuild. Without a formation, number 0 and year 1996 stand in.
			const uint64_t Semilla = splitmix64(uint64_t(int64_t(D.formacion ? D.formacion->numero : 0)) * 131u + uint64_t(a));
			caja_de_vagon(M, b, c, w, Piso, Semilla, ferrovia::vagon_de_carga(D.vagon, D.formacion ? D.formacion->ano : 1996));
			anadir_rodaje(M, b, c, D, false);
		}
		else
			coche_de_viajeros(Cuerpo, M, D, a, b, c);
	}

	// Advances the oscillator by P.Dt and returns one sample; x is the raw signal that types 0 and
	// 1 shape. The same O must be passed from call to call, since phases, distance and envelope
	// carry over.
	double tono_de_marcha(OsciladorDeMarcha& O, const TraccionDeMarcha& T, const PasoDeMarcha& P, double x)
	{
		constexpr double DosPi = 2.0 * std::numbers::pi;
		constexpr double PorMetro = 0.7275654541343787;
		const double e = T.Carga;
		if (T.Tipo == 0)
		{
			const double p = O.Recorrido * PorMetro;
			// A beat starts when the distance times PorMetro passes a whole number, about every
			// 1.37 m. Going from 1.37 to 1.38 takes the product from 0.997 to 1.004, which sets
			// the envelope. The test must come before Recorrido moves on.
			if (std::floor(p + P.Dt * P.Velocidad * PorMetro) > std::floor(p)) O.Envolvente = 0.75 * e + 0.25;
			O.Recorrido += P.Dt * P.Velocidad;
			const double Valor = O.Envolvente * x * 1.2 + x * 0.04;
			// The decay follows the sample, so a beat begins at full strength. Being exponential
			// in Dt, it falls by a factor of e in 0.06 s at any sample rate.
			O.Envolvente *= std::exp(-16.666666666666668 * P.Dt);
			return Valor;
		}
		if (T.Tipo == 1)
		{
			// The phase counts turns and is summed step by step, so a change of Giro1 bends the
			// pitch without a jump in the wave.
			O.Fase1 += P.Giro1 * P.Dt;
			const double th = DosPi * O.Fase1;
			return (0.85 + 0.15 * x) * (0.7 + 0.9 * e) * (0.25 * std::sin(th) + 0.15 * std::sin(2 * th) + 0.075 * std::sin(3 * th));
		}
		// Nearly at rest and without load it is silent, and the phases stay where they were.
		if (P.Velocidad <= 0.05 && e <= 0) return 0.0;
		O.Fase2 += P.Giro1 * P.Dt;
		double Valor = std::sin(DosPi * O.Fase2) * std::min(P.Velocidad / 3.0, 1.0) * (0.3 * e + 0.08);
		if (T.SegundoTono && e > 0)
		{
			O.Fase3 += P.Giro2 * P.Dt;
			Valor += e * 0.12 * std::sin(DosPi * O.Fase3);
		}
		return Valor;
	}
}
