/*
 * Builds the visible helicopter or gyroplane in code from its type record: body sizes are derived
 * mainly from the rotor radius, then the fixed airframe goes into one mesh, and each rotor or
 * propeller into a part of its own that can spin. Positions are laid out in metres with x forward,
 * y right and z up, the ground at minus the gear height, and reach the mesh in centimetres. Lights
 * and overall dimensions come from the same sizes, so they stay attached when a type changes.
 */
#include "Helicopteros/modelo_de_helicoptero.h"

#include "Helicopteros/tipo_de_helicoptero.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		constexpr double Pi = 3.14159265358979323846;
		constexpr geo::ColorLineal Metal{0.25f, 0.25f, 0.27f, 1}, Oscuro{0.12f, 0.12f, 0.13f, 1}, Cristal{0.08f, 0.10f, 0.12f, 1};

		// The calls below differ in units: Viga and Torno are given metres, while Cilindro and
		// Vertice are given centimetres through this helper.
		geo::Vector3f cm(double X, double Y, double Z) { return {float(X * 100), float(Y * 100), float(Z * 100)}; }

		// A tube along x between two x values, closed at both ends with flat caps.
		void tubo_cerrado(geo::MallaGeo& M, double X0, double X1, double Y, double Z, double Radio, int32_t Lados, const geo::ColorLineal& Color)
		{
			// The profile runs backwards from X0, so X0 has to be the forward end; the cap normals
			// depend on it too.
			M.Torno({X0, Y, Z}, {{0.f, float(Radio)}, {float(X0 - X1), float(Radio)}}, Color, {}, Lados);
			for (const double X : {X0, X1})
			{
				const geo::Vector3f Hacia{X == X0 ? 1.f : -1.f, 0, 0};
				// Each cap has vertices of its own with a flat normal, which keeps the edge sharp.
				// The first rim point is repeated to close the circle: 10 sides take 11 rim
				// vertices.
				const uint32_t C = M.Vertice(cm(X, Y, Z), {0.5f, 0.5f}, Color);
				M.Normales[C] = Hacia;
				for (int32_t K = 0; K <= Lados; ++K)
				{
					const double A = 2 * Pi * K / Lados;
					const uint32_t V = M.Vertice(cm(X, Y + Radio * std::cos(A), Z + Radio * std::sin(A)), {0.5f, 0.5f}, Color);
					M.Normales[V] = Hacia;
					if (K > 0) M.Triangulo(C, V - 1, V, Hacia);
				}
			}
		}
	}

	ColoresDeHelicoptero colores_de_helicoptero(std::string_view Clave)
	{
		if (Clave == "rx24") return {{0.62f, 0.05f, 0.04f, 1}, {0.88f, 0.88f, 0.86f, 1}};
		if (Clave == "milano_216") return {{0.05f, 0.12f, 0.42f, 1}, {0.9f, 0.9f, 0.88f, 1}};
		if (Clave == "ar360") return {{0.85f, 0.55f, 0.02f, 1}, {0.6f, 0.04f, 0.03f, 1}};
		if (Clave == "bk115") return {{0.92f, 0.92f, 0.9f, 1}, {0.7f, 0.05f, 0.05f, 1}};
		if (Clave == "ep138") return {{0.85f, 0.75f, 0.02f, 1}, {0.05f, 0.35f, 0.12f, 1}};
		if (Clave == "super_lince") return {{0.95f, 0.35f, 0.02f, 1}, {0.92f, 0.92f, 0.9f, 1}};
		return {{0.9f, 0.9f, 0.92f, 1}, {0.05f, 0.2f, 0.55f, 1}};
	}

	MedidasDeHelicoptero medidas_de_helicoptero(const TipoDeHelicoptero& T)
	{
		MedidasDeHelicoptero M;
		// A rotor radius of 5 m gives a body 4.25 m long, 1.8 m high and 1.5 m wide with its nose
		// at x = 2.31; the height minimum takes over below a radius of about 3.6 m.
		M.L = 0.85 * T.Radio;
		M.XMorro = 0.45 * M.L + 0.4;
		M.H = std::max(0.36 * T.Radio, 1.3);
		M.W = std::max(0.3 * T.Radio, 1.1);
		// Puts the belly 0.35 m above the ground whatever the body height.
		M.ZEje = 0.35 - T.AlturaDeTren + 0.5 * M.H;
		M.ZCola = M.ZEje + 0.15 * M.H;
		M.Deriva = std::max(0.22 * T.Radio, 0.8);
		return M;
	}

	ModeloDeAvion modelo_de_helicoptero(const TipoDeHelicoptero& T)
	{
		const MedidasDeHelicoptero D = medidas_de_helicoptero(T);
		const double R = T.Radio, Brazo = T.BrazoDeCola, Hg = T.AlturaDeTren, Lx = T.MedioLargoDeTren, Ty = T.MedioAnchoDeTren;
		const double L = D.L, Xn = D.XMorro, H = D.H, Zc = D.ZEje, Zb = D.ZCola;
		const ColoresDeHelicoptero Librea = colores_de_helicoptero(T.Clave);
		ModeloDeAvion Modelo;

		PiezaDeAvion Armazon;
		geo::MallaGeo& A = Armazon.Malla;
		// Fuselage, squeezed to its width; the glazed nose and cabin.
		std::vector<geo::Vector2f> Perfil;
		for (int32_t I = 0; I <= 12; ++I)
		{
			// The angle taken from this fraction is capped at Pi: beyond it the sine turns
			// negative, and pow of a negative base to 0.6 is not a number. The last two of the 13
			// points therefore sit at the 0.05 m minimum.
			const double Tt = I / 12.0;
			Perfil.push_back({float(L * Tt), float(std::max(std::pow(std::sin(std::min(1.15 * Tt, 1.0) * Pi), 0.6) * H / 2, 0.05))});
		}
		A.Torno({Xn, 0, Zc}, Perfil, Librea.Cuerpo, {}, 20);
		// This runs over every vertex in the mesh, so it has to come before the boom, gear and
		// mast are added, or they would be squeezed and glazed too.
		for (uint32_t V = 0; V < A.NumVertices(); ++V)
		{
			geo::Vector3f& P = A.Posiciones[V];
			P.Y *= float(D.W / H);
			if (P.X > 40.f && P.Z - Zc * 100 > -15 * H) A.Colores[V] = Cristal;
		}
		// Tail boom, fin and tailplane.
		A.Cilindro(cm(Xn - 0.8 * L, 0, Zb), cm(-Brazo, 0, Zb), float(18 * H), float(6 * H), Librea.Adorno, 12);
		A.Viga({-Brazo - 0.1, 0, Zb}, {-Brazo + 0.1, 0, Zb + D.Deriva}, 0.04 * R, 0.06, Librea.Cuerpo);
		A.Viga({0.9 - Brazo, -0.22 * R, Zb}, {0.9 - Brazo, 0.22 * R, Zb}, 0.12 * R, 0.05, Librea.Cuerpo);
		// Gear: skids with their cross tubes, or struts with wheels.
		for (const double S : {-1.0, 1.0})
		{
			const double Y = S * Ty;
			if (!con_ruedas(T))
			{
				A.Viga({1.25 * Lx, Y, 0.05 - Hg}, {-1.2 * Lx, Y, 0.05 - Hg}, 0.06, 0.06, Metal);
				for (const double X : {-0.8 * Lx, 0.8 * Lx}) A.Viga({X, Y, 0.05 - Hg}, {X, 0.6 * Y, Zc - 0.35 * H}, 0.05, 0.05, Metal);
			}
			else
			{
				A.Viga({-0.15, Y, 0.25 - Hg}, {-0.15, Y, Zc - 0.3 * H}, 0.08, 0.08, Metal);
				tubo_cerrado(A, 0.0, -0.3, Y, 0.22 - Hg, 0.22, 10, Metal);
			}
		}
		A.Viga({0, 0, Zc + 0.4 * H}, {0, 0, T.AlturaDelBuje - 0.05}, 0.12, 0.12, Metal);
		A.CalcularTangentes();
		Modelo.Piezas.push_back(std::move(Armazon));

		// Main rotor about the hub.
		PiezaDeAvion Rotor;
		Rotor.Tipo = TipoDePieza::Helice;
		// Index 0 is the main rotor, 1 the tail rotor and 2 the propeller, fixed even where a part
		// is absent: a gyroplane has 0 and 2.
		Rotor.Indice = 0;
		Rotor.Posicion = cm(0, 0, T.AlturaDelBuje);
		Rotor.EjeDeGiro = {0, 0, 1};
		for (uint32_t K = 0; K < T.Palas; ++K)
		{
			const double An = 2 * Pi * K / T.Palas;
			Rotor.Malla.Viga({0.25 * std::cos(An), 0.25 * std::sin(An), 0}, {R * std::cos(An), R * std::sin(An), -0.02 * R}, T.Cuerda, 0.04, Oscuro);
		}
		Rotor.Malla.Cilindro(cm(0.15, 0, 0), cm(-0.15, 0, 0), 18.f, 18.f, Metal, 10);
		Rotor.Malla.CalcularTangentes();
		Modelo.Piezas.push_back(std::move(Rotor));

		if (T.RadioDeCola > 0 && !T.Autogiro)
		{
			PiezaDeAvion Cola;
			Cola.Tipo = TipoDePieza::Helice;
			Cola.Indice = 1;
			// A ducted tail rotor sits in the middle plane; an open one stands 0.25 m to one side,
			// chosen by Horario.
			Cola.Posicion = T.Carenado ? cm(-Brazo, 0, Zb + 0.35) : cm(-Brazo, T.Horario ? -0.25 : 0.25, Zb + 0.25);
			Cola.EjeDeGiro = {0, 1, 0};
			for (uint32_t K = 0; K < T.PalasDeCola; ++K)
			{
				const double An = 2 * Pi * K / T.PalasDeCola;
				Cola.Malla.Viga({0.05 * std::cos(An), 0, 0.05 * std::sin(An)}, {T.RadioDeCola * std::cos(An), 0, T.RadioDeCola * std::sin(An)},
				                T.CuerdaDeCola, 0.02, Oscuro);
			}
			Cola.Malla.CalcularTangentes();
			Modelo.Piezas.push_back(std::move(Cola));
		}
		if (T.Autogiro)
		{
			PiezaDeAvion Helice;
			Helice.Tipo = TipoDePieza::Helice;
			Helice.Indice = 2;
			Helice.Posicion = cm(-0.8 * L, 0, Zc);
			Helice.EjeDeGiro = {1, 0, 0};
			for (int32_t K = 0; K < 3; ++K)
			{
				const double An = 2 * Pi * K / 3;
				Helice.Malla.Viga({0, 0.05 * std::cos(An), 0.05 * std::sin(An)}, {0, 0.85 * std::cos(An), 0.85 * std::sin(An)}, 0.12, 0.03, Oscuro);
			}
			Helice.Malla.CalcularTangentes();
			Modelo.Piezas.push_back(std::move(Helice));
		}

		const struct
		{
			TipoDeLuz Tipo;
			double X, Y, Z;
		} Luces[] = {{TipoDeLuz::Baliza, -0.5, 0, Zc + 0.55 * H},        {TipoDeLuz::Baliza, -0.3, 0, 0.4 - Hg},
		             {TipoDeLuz::NavegacionIzquierda, 0.9 - Brazo, -0.22 * R, Zb}, {TipoDeLuz::NavegacionDerecha, 0.9 - Brazo, 0.22 * R, Zb},
		             {TipoDeLuz::Cola, -Brazo - 0.2, 0, Zb + D.Deriva},   {TipoDeLuz::Aterrizaje, Xn - 0.1, 0, Zc - 0.3 * H}};
		for (const auto& Luz : Luces) Modelo.Luces.push_back({Luz.Tipo, cm(Luz.X, Luz.Y, Luz.Z)});

		// Measured from the nose to the rear edge of the tail rotor: an arm of 6 m, nose at 2.3 m
		// and radius of 1 m give 930 cm.
		Modelo.LongitudCm = float((Brazo + Xn + T.RadioDeCola) * 100);
		Modelo.EnvergaduraCm = float(2 * R * 100);
		Modelo.AlturaDeTrenCm = float(Hg * 100);
		Modelo.XDelMorro = Xn;
		return Modelo;
	}
}
