// The road's identity along it: its designation and plate colour, the speed-limit
// and road-number repeaters of each direction and the kilometre posts.
#include "Carta/carreteras_en_la_carta.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "Terreno/provincias.h"
#include "RedVial/altura_en_celda.h"
#include "Urbanismo/colocador_de_senales.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// A known province is used modulo the row count, and a road without one takes its row from
		// the key bits above the low eight. Either way the row is below NumProvincias, and a given
		// road gets the same one each time.
		uint64_t fila_de_provincia(const EjeVia& E) { return E.Provincia >= 0 ? uint64_t(E.Provincia) % NumProvincias : (E.Clave >> 8) % NumProvincias; }
	}

	DesignacionDeVia designacion_de_via(const EjeVia& E)
	{
		DatosDeDenominacion D;
		D.Clase = E.Clase, D.GranCiudad = E.GranCiudad, D.Clave = E.Clave, D.Variante = E.Variante;
		// A road without a route number takes it from its own key.
		D.Kilometraje.IdDeCarretera = E.IdDeCarretera != 0 ? E.IdDeCarretera : E.Clave;
		D.FilaDeProvincia = fila_de_provincia(E);
		DenominacionDeVia Salida;
		denominacion_de_via(Salida, D);
		return {std::move(Salida.Texto), Salida.Color};
	}

	std::string_view prefijo_autonomico(const EjeVia& E)
	{
		// The order is that of the Comunidad index, so an entry's place matters; "A" stands twice
		// because Andalusia and Aragon share it.
		static constexpr const char* Prefijos[15] = {"CM", "CL", "EX", "A", "A", "CV", "RM", "C", "AC", "AS", "CA", "BI", "NA", "LR", "M"};
		return Prefijos[uint64_t(std::clamp<int64_t>(provincia(fila_de_provincia(E)).Comunidad, 0, 14))];
	}

	void ColocadorDeSenales::SenalesDeRecordatorio(int Sentido)
	{
		const ExtremoDeTramo& Detras = Sentido > 0 ? Tramo->Inicio : Tramo->Fin;
		const bool bAutopista = Seccion.Codigo == 0 || Seccion.Codigo == 9;
		const std::string Velocidad = std::to_string(Seccion.Velocidad);
		// The first round stands 150 m past a roundabout or 300 m past another start, then one
		// comes every 2 km, stopping 400 m short of the end. A 5 km piece starting without a
		// roundabout gets rounds at 0.3, 2.3 and 4.3 km.
		for (double C = Detras.EntraEnGlorieta ? 150000.0 : 300000.0; C < Longitud - 400000.0; C += 2000000.0)
		{
			if (bAutopista) Colocar(4, "", C - 60000.0, Sentido);
			Colocar(0, Velocidad, C, Sentido);
			// A road without a designation still gets its limits and skips just the number plates.
			if (Designacion.empty()) continue;
			Colocar(7, Designacion, C + 120000.0, Sentido);
			if (Longitud - 400000.0 > C + 1000000.0) Colocar(7, Designacion, C + 1000000.0, Sentido);
		}
	}

	void ColocadorDeSenales::HitosKilometricos()
	{
		if (Designacion.empty() || Tramo->Parametros.size() < 2) return;
		const double A = Eje->PuntoKilometrico(Tramo->Parametros.front()) * 0.001, B = Eje->PuntoKilometrico(Tramo->Parametros.back()) * 0.001;
		const double Desvio = Seccion.CarrilesPorSentido() * Seccion.AnchoDeCarril + Seccion.MedianaMedia() + Seccion.ArcenExterior + 800.0 + Seccion.ArcenInterior;
		// Rounding up at the start and stopping before B keeps a post on a joint from being placed
		// twice: from 12.3 to 15 the piece takes 13 and 14, and the next one takes 15. If B does
		// not exceed A there are no posts.
		for (double K = std::ceil(A); K < B; K += 1.0)
		{
			const double S = (K - A) / std::max(B - A, 1e-9) * Longitud;
			const PuntoDelEje P = punto_del_eje_a_distancia(*Tramo, S);
			const double X = P.X - Desvio * P.DY, Y = P.Y + Desvio * P.DX;
			// The bounds are half open, so a post on the border of two cells belongs to one of
			// them.
			if (X < Celda.X0 || X >= Celda.X0 + Celda.Lado || Y < Celda.Y0 || Y >= Celda.Y0 + Celda.Lado || EnNucleo(X, Y)) continue;
			const int64_t XR = std::llround(X), YR = std::llround(Y);
			const AlturaEnCelda Suelo = altura_en_celda(Celda.Malla, XR, YR);
			if (!Suelo.Encontrada || Suelo.Terreno == uint8_t(TerrenoDeVia::Puente) || Suelo.Terreno == uint8_t(TerrenoDeVia::Tunel)) continue;
			SenalVial H;
			H.Tipo = 8, H.Estilo = ColorDeDesignacion, H.Texto = std::to_string(int64_t(K)), H.Texto2 = Designacion;
			H.X = int32_t(XR), H.Y = int32_t(YR), H.Z = Suelo.Altura;
			// The face looks against the axis direction, towards those travelling along it.
			H.DirX = -P.DX, H.DirY = -P.DY;
			Red.Senales.push_back(std::move(H));
		}
	}
}
