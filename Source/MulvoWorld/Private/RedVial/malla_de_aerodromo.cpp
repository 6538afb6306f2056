/*
 * Turns the plan of an aerodrome into two meshes, one for the white paint and one for everything
 * else: ground, coloured marks, buildings and small pieces. The counts of marks, buildings and
 * pieces are filled in along the way. Tangents come last, when no more geometry is added.
 */
#include "RedVial/malla_de_aerodromo.h"

namespace mulvo::escena::aviacion
{
	namespace
	{
		using geo::ColorLineal;

		constexpr ColorLineal Gris{0.349f, 0.337f, 0.302f, 1};
		constexpr ColorLineal Verde{0.133f, 0.164f, 0.043f, 1};
		constexpr ColorLineal AzulDeCabina{0.047f, 0.099f, 0.133f, 1};

		// Any code from 2 up gets the red.
		ColorLineal color_de_marca(uint8_t Codigo)
		{
			if (Codigo == 0) return {0.832f, 0.832f, 0.793f, 1};
			if (Codigo == 1) return {0.793f, 0.456f, 0.004f, 1};
			return {0.531f, 0.006f, 0.004f, 1};
		}

		ColorLineal color_de_edificio(uint8_t Tipo)
		{
			static constexpr ColorLineal Colores[9] = {{0.349f, 0.456f, 0.547f, 1}, {0.755f, 0.755f, 0.699f, 1}, {0.268f, 0.325f, 0.375f, 1},
			                                           {0.456f, 0.023f, 0.013f, 1}, {0.699f, 0.699f, 0.646f, 1}, {0.718f, 0.612f, 0.428f, 1},
			                                           {0.612f, 0.579f, 0.485f, 1}, {0.218f, 0.237f, 0.199f, 1}, {0.036f, 0.036f, 0.039f, 1}};
			// The bound keeps a type of 9 or more from reading past the table; it gets a plain
			// grey.
			return Tipo < 9 ? Colores[Tipo] : ColorLineal{0.325f, 0.325f, 0.325f, 1};
		}

		ColorLineal color_de_pieza(uint8_t Tipo)
		{
			switch (Tipo)
			{
			case 1: return {0.015f, 0.699f, 0.047f, 1};
			case 2: return {0.793f, 0.006f, 0.004f, 1};
			case 3: return {0.699f, 0.699f, 0.612f, 1};
			case 5: return {0.015f, 0.456f, 0.071f, 1};
			default: return {0.893f, 0.832f, 0.612f, 1};
			}
		}

		// A null Color means that each quad takes the colour of its own class.
		void cuadros(geo::MallaGeo& M, const ContextoDePlano& C, const std::vector<CuadroPintado>& L, float Cm, const ColorLineal* Color)
		{
			for (const CuadroPintado& Q : L)
				cuadro_en_aerodromo(M, C, Q.Esquinas[0], Q.Esquinas[1], Q.Esquinas[2], Q.Esquinas[3], Cm, Color ? *Color : color_de_marca(Q.Clase));
		}
	}

	MallasDeAerodromo& geometria_de_aerodromo(MallasDeAerodromo& R, const PlanoDelSuelo& Aerodromo, const SueloDeAerodromo& Plano, double Base)
	{
		// Emptied first, so a result that is used again keeps nothing from an earlier aerodrome.
		R = MallasDeAerodromo{};
		const ContextoDePlano C{Aerodromo, Plano.Cota, Base};
		cuadros(R.Pintura, C, Plano.CuadrosBlancos, 3.f, &geo::Blanco);
		// The heights 3, 2 and 5 keep the layers apart where they overlap: green lowest, then
		// grey, with the coloured marks on top.
		cuadros(R.Suelo, C, Plano.CuadrosGrises, 3.f, &Gris);
		cuadros(R.Suelo, C, Plano.CuadrosVerdes, 2.f, &Verde);
		cuadros(R.Suelo, C, Plano.CuadrosDeColor, 5.f, nullptr);
		R.NumMarcas = int32_t(Plano.CuadrosDeColor.size());
		for (const EdificioDeAerodromo& E : Plano.Edificios)
		{
			// Alto is in metres and the last argument in centimetres: a tower 20 high has its cab
			// at 2000. The cab is not counted as a building.
			caja_en_aerodromo(R.Suelo, C, E.X, E.Y, E.Largo, E.Ancho, E.Alto, E.Rumbo, color_de_edificio(E.Tipo), 0.f);
			// A control tower carries its cab on top.
			if (E.Tipo == 1 && E.Alto > 6.0)
				caja_en_aerodromo(R.Suelo, C, E.X, E.Y, E.Largo * 1.6, E.Ancho * 1.6, 4.5, E.Rumbo, AzulDeCabina, float(E.Alto * 100.0));
			R.NumEdificios += 1;
		}
		for (const PiezaDeAerodromo& P : Plano.Piezas)
		{
			const double Lado = P.Tipo == 3 ? 1.2 : 0.25;
			// Pieces turn with the aerodrome, whereas each building has its own heading.
			caja_en_aerodromo(R.Suelo, C, P.X, P.Y, Lado, Lado, P.Alto, Aerodromo.Rumbo, color_de_pieza(P.Tipo), 0.f);
			R.NumPiezas += 1;
		}
		R.Pintura.CalcularTangentes();
		R.Suelo.CalcularTangentes();
		return R;
	}
}
