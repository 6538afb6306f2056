// Brown panels naming the land's features: the river or lake the road is about to
// cross and the mountain pass at the summit ahead with its altitude.
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Geo/aritmetica.h"
#include "Urbanismo/colocador_de_senales.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr const char* NombresDePuerto[24] = {"la Cruz Verde", "los Leones", "Somosierra", "Pajares", "Navacerrada", "Piedrafita",
		                                             "el Escudo", "la Morcuera", "Canencia", "Cotos", "el Pico", "Valdelinares",
		                                             "Tornavacas", "Honduras", "Pedro Bernardo", "Mijares", "la Ragua", "el Portillo",
		                                             "Orduna", "Lunada", "las Estacas", "Sierra Fria", "el Rayo", "Montejo"};

		std::string altitud(int64_t H)
		{
			const int64_t M = H / 1000;
			if (M < 1000) return std::to_string(M) + " m";
			char Resto[24];
			std::snprintf(Resto, sizeof Resto, "%03lld", static_cast<long long>(M - 1000 * (H / 1000000)));
			return std::to_string(H / 1000000) + "." + Resto + " m";
		}
	}

	std::string nombre_de_cauce(std::string Nombre)
	{
		if (!Nombre.empty() && Nombre[0] >= 'A' && Nombre[0] <= 'Z') Nombre[0] = char(Nombre[0] + 32);
		return Nombre;
	}

	std::string ColocadorDeSenales::PanelDeNombre(const std::vector<std::string>& Textos, uint8_t Pictograma) const
	{
		DescripcionDeCartel C;
		const bool bAutopista = Seccion.Codigo == 0 || Seccion.Codigo == 9;
		C.Tamano = bAutopista ? 300 : 200, C.Holgado = bAutopista;
		FilaDeCartel F;
		F.Tipo = 0, F.Esquema = 3, F.Centrada = true;
		for (size_t I = 0; I < Textos.size(); ++I)
		{
			LineaDeCartel L;
			L.Destino = Textos[I];
			if (I == 0) L.Pictograma = Pictograma;
			else L.Secundaria = true;
			F.Lineas.push_back(std::move(L));
		}
		C.Filas.push_back(std::move(F));
		return escribir_cartel(C);
	}

	void ColocadorDeSenales::SenalesDeCauce(int Sentido)
	{
		for (const CruceDeAgua& Agua : Tramo->Lagos)
		{
			double B = AbscisaMasCercana({Agua.X, Agua.Y});
			if (Sentido < 0) B = Longitud - B;
			const double Donde = B - Agua.Radio() - std::max(25.0 * Agua.Peso(), 80000.0) - 20000.0;
			const bool bRio = Agua.Nombre.size() > 3 && Agua.Nombre.rfind("Rio ", 0) == 0;
			const std::string Texto = bRio ? PanelDeNombre({Agua.Nombre.substr(4)}, 1) : PanelDeNombre({nombre_de_cauce(Agua.Nombre)}, 0);
			Colocar(17, Texto, Donde, Sentido, false, true);
		}
	}

	void ColocadorDeSenales::SenalDePuerto(int Sentido)
	{
		const PuntoDeSenal J = CruceAlFinal(Sentido);
		const int64_t H = Sentido > 0 ? Eje->Z1 : Eje->Z0;
		if (H < 700000 || Longitud < 600000.0) return;
		uint64_t U = 0;
		int Contados = 0;
		for (const EjeVia& E : Celda.Red.Ejes)
		{
			int64_t Otra;
			if (std::hypot(double(E.X0) - J.X, double(E.Y0) - J.Y) <= 2000.0) Otra = E.Z1;
			else if (std::hypot(double(E.X1) - J.X, double(E.Y1) - J.Y) <= 2000.0) Otra = E.Z0;
			else continue;
			if (Otra > H - 40000) return; // the junction is no summit
			++Contados, U ^= E.Clave;
		}
		if (Contados < 2) return;
		const std::string Nombre = NombresDePuerto[splitmix64(U) % 24];
		Colocar(18, PanelDeNombre({"puerto de " + Nombre, altitud(H)}, 0), Longitud - 100000.0, Sentido, false, true);
	}
}
