#include "Edificios/locales.h"

#include "Municipios/azar.h"

namespace mulvo::escena
{
	void crear_local(Local& Salida, TipoDeLocal Tipo, int32_t Ano, uint64_t Semilla, std::string_view, std::string_view Nombre)
	{
		Salida = Local{};
		Salida.tipo = Tipo;
		Salida.ano_de_apertura = Ano;
		Salida.ano_de_reforma = Ano;
		Salida.semilla = mezcla64(Semilla ^ 0x7e4dull);
		if (!Nombre.empty()) Salida.nombre = std::string(Nombre);
	}

	void fachada_de_local(int32_t, float, float, int32_t, const ContextoDeLocales*)
	{
	}
}
