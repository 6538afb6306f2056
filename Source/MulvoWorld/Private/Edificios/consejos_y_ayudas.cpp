/*
 * Small helpers with no engine calls: they convert sets of hints between bit masks and
 * comma-separated names, take the shortest turn between two angles, total a container's weight and
 * volume, and join lines of text.
 */
#include "Edificios/consejos_y_ayudas.h"

#include "Modelos/cargas.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// A hint's position is its bit in the masks, so reordering rows changes what a stored mask
		// means, while the text form depends only on the names.
		constexpr std::pair<std::string_view, std::string_view> Consejos[NumConsejos] = {
			{"mirar", "Lo que miras se resalta: {usar} lo usa"},
			{"mantener", "Mantener {usar} hace la segunda accion (ver ficha, saludar, llamar)"},
			{"pesado", "Lo pesado ocupa las dos manos: no abres puertas. Mantener {soltar} lo deja"},
			{"asiento", "{usar} para sentarte; cualquier paso te levanta"},
			{"escalera", "{colocar} apoya la escalera donde miras; {usar} sube por ella"},
			{"rueda", "Mantener {rueda} abre la rueda: eliges con el raton o el stick"},
			{"agacharse", "En charcos, barro o nieve se anda mas despacio. {agacharse}: pasar por debajo y pisar sin ruido"},
			{"cansado", "Sin aliento: anda un poco y el aguante vuelve"},
		};
	}

	uint32_t mascara_de_consejos(std::string_view Texto)
	{
		uint32_t M = 0;
		while (true)
		{
			// Without a comma, substr takes the rest and the loop ends after it. Unknown names are
			// ignored and spaces are not trimmed: "mirar,rueda" gives bits 0 and 5, that is 33.
			const size_t Coma = Texto.find(',');
			const std::string_view Item = Texto.substr(0, Coma);
			for (int32_t I = 0; I < NumConsejos; ++I)
				if (Item == Consejos[I].first) M |= 1u << I;
			if (Coma == std::string_view::npos) return M;
			Texto.remove_prefix(Coma + 1);
		}
	}

	std::string texto_de_consejos(uint32_t Mascara)
	{
		std::string T;
		for (int32_t I = 0; I < NumConsejos; ++I)
		{
			if (!(Mascara & (1u << I))) continue;
			if (!T.empty()) T += ',';
			T += Consejos[I].first;
		}
		return T;
	}

	// An index past the end gives a pair of empty views.
	std::pair<std::string_view, std::string_view> consejo(uint8_t Indice)
	{
		return Indice < NumConsejos ? Consejos[Indice] : std::pair<std::string_view, std::string_view>{};
	}

	// Returns B - A brought into -180 to 180: from 350 to 10 the difference is -340, C is 160 and
	// the result 20. An exact half turn keeps the sign of the raw difference.
	double diferencia_de_angulos(double A, double B)
	{
		const double D = B - A;
		if (D < -180.0)
		{
			const double C = std::fmod(-180.0 - D, 360.0);
			return C == 0.0 ? -180.0 : 180.0 - C;
		}
		if (D > 180.0)
		{
			const double C = std::fmod(D - 180.0, 360.0);
			return C == 0.0 ? 180.0 : C - 180.0;
		}
		return D;
	}

	std::pair<double, double> ContenidoDeContenedor::PesoYVolumen() const
	{
		double Kg = 0.0, Litros = 0.0;
		// Kinds run from 1 to 5; entry 0 of Cuentas is not counted.
		for (uint8_t K = 1; K <= 5; ++K)
		{
			const FichaDeCarga F = ficha_de_carga(K);
			Kg += peso_de_carga(K, Cuentas[K]);
			// Sizes in cm give cubic cm, and 1000 of them make a litre: 50 x 40 x 30 is 60 litres.
			Litros += double(Cuentas[K]) * F.Largo * F.Ancho * F.Alto / 1000.0;
		}
		return {Kg, Litros};
	}

	std::string unir_lineas(const TextoConLineas& Texto)
	{
		std::string T;
		for (size_t I = 0; I < Texto.Lineas.size(); ++I)
		{
			// The break goes before every line but the first, so none trails at the end.
			if (I) T += '\n';
			T += Texto.Lineas[I];
		}
		return T;
	}
}
