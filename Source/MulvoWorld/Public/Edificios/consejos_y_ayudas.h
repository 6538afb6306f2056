#pragma once
// Small pieces other parts lean on: the eight control hints shown once each, the turn between
// two headings, the contents of a storage container and the joining of text lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	inline constexpr int32_t NumConsejos = 8;
	// The hints whose key is a whole comma-separated item of the text (exact, case-sensitive).
	uint32_t mascara_de_consejos(std::string_view Texto);
	// The keys of the set bits 0-7, in bit order, joined by ",".
	std::string texto_de_consejos(uint32_t Mascara);
	// The same text under the name the activities' save lines use.
	inline std::string consejos_en_texto(uint32_t Mascara) { return texto_de_consejos(Mascara); }
	// Key and text of hint 0-7 (the text keeps its "{accion}" placeholders); both empty past 7.
	std::pair<std::string_view, std::string_view> consejo(uint8_t Indice);

	// The signed turn in degrees from heading A to heading B, within [-180, 180].
	double diferencia_de_angulos(double A, double B);

	// A storage place's load: capacities and the count of each load kind (1 firewood ... 5 earth; 0 unused).
	struct ContenidoDeContenedor
	{
		double CapacidadKg = 0.0, CapacidadLitros = 0.0;
		int32_t Cuentas[6] = {};
		// The kilograms and litres the counts take.
		std::pair<double, double> PesoYVolumen() const;
	};

	struct TextoConLineas
	{
		std::vector<std::string> Lineas;
	};
	// The lines with a line feed between two of them.
	std::string unir_lineas(const TextoConLineas& Texto);
}
