// The catalogue vehicles' bodies: bicycle, motorbikes, quad, the car-shaped bodies and
// the generic ones for the compact, the van and the tractor.
#include "Vehiculos/malla_de_coche.h"

#include "Modelos/vehiculos.h"
#include "Geo/aritmetica.h"
#include "Vehiculos/concesionario.h"

#include <algorithm>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	namespace
	{
		// The remainder by 8 in pintura_del_coche must match the length of this table.
		constexpr std::array<ColorDeTabla, 8> Pinturas = {
			{{180, 25, 30}, {235, 235, 230}, {30, 60, 140}, {40, 100, 60}, {200, 185, 150}, {60, 60, 65}, {150, 150, 155}, {230, 190, 40}}};

		ColorLineal c(uint8_t R, uint8_t G, uint8_t B) { return geo::color_lineal(R, G, B); }
		void caja(MallaGeo& M, Vector3f A, Vector3f B, const ColorLineal& Color) { M.Caja(A, B, Color); }

		// Use the reference only until the next part or wheel is added, as growing Partes may move
		// its elements. The bodies below finish a part's geometry first for that reason.
		ParteDeCuerpo& parte_fija(DescripcionDeCuerpo& D)
		{
			D.Partes.emplace_back();
			return D.Partes.back();
		}
	}

	// Sizes the accessories from the body's first part, so that part must already be built. Ids
	// other than 1 and 3 draw nothing, and a part is added only if something was drawn.
	void DescripcionDeCuerpo::PonerAccesorios(const std::vector<uint32_t>& Ids)
	{
		// Without points the extents below would keep their starting values of 1e30.
		if (Partes.empty() || Partes.front().Geometria.Posiciones.empty()) return;
		// The extents of the body's first part: rear and front x, half width, roof height.
		float A = 1e30f, D = -1e30f, C = 0, B = 0;
		for (const Vector3f& P : Partes.front().Geometria.Posiciones)
		{
			A = std::min(A, P.X);
			D = std::max(D, P.X);
			// Only the positive side is measured, which gives the half width because the bodies
			// are symmetrical about y = 0.
			C = std::max(C, P.Y);
			B = std::max(B, P.Z);
		}
		const ColorLineal Oscuro{0.009021493f, 0.009021493f, 0.010397803f, 1.f};
		const ColorLineal Claro{0.40982577f, 0.40982577f, 0.43681276f, 1.f};
		ParteDeCuerpo Extra;
		MallaGeo& M = Extra.Geometria;
		for (uint32_t Id : Ids)
		{
			if (Id == 1)
			{
				// A is negative, so the rack runs from behind the middle to ahead of it. A body
				// from -237 to 237 gets rails from about -83 to 59.
				const float X0 = 0.35f * A, X1 = 0.25f * D;
				for (const float Lado : {-1.f, 1.f})
				{
					const float Y = Lado * 0.7f * C;
					caja(M, {X0, Y - 3, B}, {X1, Y + 3, B + 8}, Oscuro);
				}
				// Dividing by 3 puts the first and last of the four bars exactly on the rail ends;
				// in that example they stand 47.4 apart.
				for (int32_t K = 0; K < 4; ++K)
				{
					const float X = X0 + (X1 - X0) * float(K) / 3.f;
					caja(M, {X - 2, -0.72f * C, B + 8}, {X + 2, 0.72f * C, B + 11}, Claro);
				}
			}
			else if (Id == 3)
			{
				// The bar starts at the rearmost point of the body, but its height is fixed,
				// whatever the body's own floor.
				caja(M, {A - 18, -4, 30}, {A, 4, 36}, Claro);
				M.MasaDeColor({A - 20, 0, 40}, {4, 4, 4}, Claro, 0.f, 1, 0);
			}
		}
		if (!M.Posiciones.empty()) Partes.push_back(std::move(Extra));
	}

	// The same seed gives the same paint, from 0 to 7.
	int32_t pintura_del_coche(uint64_t Semilla) { return int32_t(splitmix64(Semilla ^ 0xca44ull) % 8); }

	// Builds the body around the origin with the front towards +x. L and W are half the length and
	// half the width, Z0 and Z1 the bottom and top of the lower box, Zr the roof, and Xr and Xf
	// the rear and front of the cabin.
	void DescripcionDeCuerpo::CarroceriaDeTurismo(const MedidasDeCarroceria& m, const ColorLineal& Pintura)
	{
		DescripcionDeCuerpo& D = *this;
		MallaGeo& M = parte_fija(D).Geometria;
		caja(M, {-m.L, -m.W, m.Z0}, {m.L, m.W, m.Z1}, Pintura);
		// The glass is one dark box set in 6 from each side, and the roof a painted slab set in 9,
		// which closes the top 6 of the height.
		caja(M, {m.Xr, -(m.W - 6), m.Z1}, {m.Xf, m.W - 6, m.Zr - 6}, c(40, 55, 70));
		caja(M, {m.Xr + 4, -(m.W - 9), m.Zr - 6}, {m.Xf - 4, m.W - 9, m.Zr}, Pintura);
		caja(M, {m.L, -(m.W - 2), m.Z0 + 4}, {m.L + 7, m.W - 2, m.Z0 + 18}, c(60, 60, 62));
		caja(M, {-m.L - 7, -(m.W - 2), m.Z0 + 4}, {-m.L, m.W - 2, m.Z0 + 18}, c(60, 60, 62));
		// S mirrors the lamps: pale ones on the front face, red ones on the rear.
		for (float S : {-1.f, 1.f})
		{
			caja(M, {m.L, (m.W - 28) * S - 12, m.Z1 - 24}, {m.L + 5, (m.W - 28) * S + 12, m.Z1 - 12}, c(240, 240, 220));
			caja(M, {-m.L - 5, (m.W - 22) * S - 10, m.Z1 - 24}, {-m.L, (m.W - 22) * S + 10, m.Z1 - 12}, c(200, 30, 25));
		}
		// Both axles stand at the same distance Xw from the middle.
		for (float X : {m.Xw, -m.Xw})
			for (float Y : {-(m.W - 2), m.W - 2}) D.AnadirRueda(X, Y, m.R, 0.6f * m.R);
		D.Tamano = m.Zr;
		D.RadioDeRueda = m.R;
	}

	// Fills D for one catalogue row, choosing the shape by its class and the paint by the seed. D
	// is reset first, so an object used before keeps nothing of its old body.
	DescripcionDeCuerpo& malla_de_coche(DescripcionDeCuerpo& D, const VehiculoDeCatalogo& Fila, uint64_t Semilla)
	{
		D = DescripcionDeCuerpo();
		const ColorLineal Pintura = color_de_tabla(Pinturas[size_t(pintura_del_coche(Semilla))]);
		const ColorLineal Metal = c(150, 150, 155), Oscuro = c(30, 30, 32);
		switch (Fila.Clase)
		{
		case 0:
		{
			MallaGeo& M = parte_fija(D).Geometria;
			M.Cilindro({-50, 0, 34}, {-15, 0, 80}, 1.8f, 1.8f, Pintura, 6);
			M.Cilindro({-15, 0, 80}, {40, 0, 82}, 1.8f, 1.8f, Pintura, 6);
			M.Cilindro({-10, 0, 34}, {40, 0, 82}, 1.8f, 1.8f, Pintura, 6);
			M.Cilindro({-50, 0, 34}, {-10, 0, 34}, 1.5f, 1.5f, Pintura, 6);
			M.Cilindro({45, 0, 34}, {40, 0, 95}, 1.6f, 1.6f, Metal, 6);
			M.Cilindro({40, 26, 95}, {40, -26, 95}, 1.4f, 1.4f, Oscuro, 6);
			caja(M, {-22, -7, 86}, {-4, 7, 90}, Oscuro);
			D.AnadirRueda(48, 0, 34, 4);
			D.AnadirRueda(-52, 0, 34, 4);
			D.Tamano = 100;
			D.RadioDeRueda = 34;
			break;
		}
		case 1:
		{
			MallaGeo& M = parte_fija(D).Geometria;
			float R = 28;
			// Power chooses between two shapes: up to 5000 an open frame with wheels of radius 28,
			// above that a fuller body with radius 22. R is read again for the wheels and
			// RadioDeRueda.
			if (Fila.Potencia <= 5000)
			{
				M.Cilindro({-55, 0, 40}, {50, 0, 65}, 4, 4, Pintura, 8);
				caja(M, {-30, -14, 30}, {10, 14, 55}, Metal);
				caja(M, {-55, -12, 62}, {5, 12, 70}, Oscuro);
				caja(M, {0, -14, 55}, {40, 14, 70}, Pintura);
			}
			else
			{
				R = 22;
				caja(M, {-70, -18, 28}, {30, 18, 62}, Pintura);
				caja(M, {30, -16, 22}, {60, 16, 34}, Pintura);
				caja(M, {58, -20, 30}, {72, 20, 95}, Pintura);
				caja(M, {-60, -14, 62}, {10, 14, 72}, Oscuro);
			}
			M.Cilindro({62, 0, 30}, {70, 0, 100}, 2.5f, 2.5f, Metal, 6);
			M.Cilindro({70, 34, 100}, {70, -34, 100}, 2, 2, Oscuro, 6);
			D.AnadirRueda(62, 0, R, 9);
			D.AnadirRueda(-58, 0, R, 9);
			D.Tamano = 110;
			D.RadioDeRueda = R;
			break;
		}
		case 2:
		{
			MallaGeo& M = parte_fija(D).Geometria;
			caja(M, {-90, -50, 40}, {90, 50, 70}, Pintura);
			caja(M, {-40, -18, 70}, {20, 18, 90}, Oscuro);
			M.Cilindro({55, 0, 70}, {60, 0, 100}, 3, 3, Metal, 6);
			M.Cilindro({60, 32, 100}, {60, -32, 100}, 2.5f, 2.5f, Oscuro, 6);
			for (float X : {62.f, -62.f})
				for (float Y : {-50.f, 50.f}) D.AnadirRueda(X, Y, 28, 22);
			D.Tamano = 110;
			D.RadioDeRueda = 28;
			break;
		}
		case 3:
			// Classes 3, 5 and 9 take a ready-made body and return at once, without the tangents
			// and white colours set at the end.
			D = cuerpo_de_vehiculo(VehiculoTurismo, Semilla, false);
			D.NombreDelModelo = "Utilitario";
			return D;
		case 5: return D = cuerpo_de_vehiculo(VehiculoFurgoneta, Semilla, false);
		case 9: return D = cuerpo_de_vehiculo(VehiculoTractor, Semilla, false);
		case 4: D.CarroceriaDeTurismo({230, 88, 30, 95, 172, 150, -200, 32, 140}, Pintura); break;
		case 6:
		{
			D.CarroceriaDeTurismo({215, 90, 48, 120, 190, 110, -195, 38, 125}, Pintura);
			// A separate part, placed just behind the rear face at x = -215.
			parte_fija(D).Geometria.MasaDeColor({-228, 0, 105}, {12, 36, 36}, Oscuro, 0.f, 2, 1);
			D.NombreDelModelo = "Todoterreno";
			break;
		}
		case 7:
			// The cabin begins at x = -10, which leaves the rear half free for the flat cover.
			// That cover rests on the lower box, whose top is at 115.
			D.CarroceriaDeTurismo({255, 92, 45, 115, 185, 150, -10, 37, 160}, Pintura);
			caja(parte_fija(D).Geometria, {-250, -88, 115}, {-20, 88, 120}, c(70, 70, 72));
			D.NombreDelModelo = "PickUp";
			break;
		case 8:
			D.CarroceriaDeTurismo({210, 88, 18, 70, 118, 30, -110, 31, 128}, Pintura);
			D.NombreDelModelo = "Deportivo";
			break;
		// An unknown class gives a body with no parts, which PonerAccesorios leaves as it is.
		default: return D;
		}
		// Done after the switch, since some classes add parts once the main body is built.
		for (ParteDeCuerpo& P : D.Partes) P.Geometria.CalcularTangentes();
		// The paint is already in the colours of the geometry, so these two are set to white and
		// not to Pintura.
		D.Pintura = geo::Blanco;
		D.Franja = geo::Blanco;
		return D;
	}

	DescripcionDeCuerpo malla_de_coche(int64_t Fila, uint64_t Semilla)
	{
		DescripcionDeCuerpo D;
		// A row that is not found gives the default, empty description.
		if (const VehiculoDeCatalogo* V = vehiculo_de_catalogo(Fila)) malla_de_coche(D, *V, Semilla);
		return D;
	}
}
