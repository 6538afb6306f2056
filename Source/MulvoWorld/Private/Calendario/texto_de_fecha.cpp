#include "Calendario/texto_de_fecha.h"

#include "Calendario/fecha_civil.h"

namespace mulvo::escena
{
	std::string texto_de_fecha(int32_t Dia)
	{
		static constexpr const char* Semana[7] = {"lunes", "martes", "miercoles", "jueves", "viernes", "sabado", "domingo"};
		static constexpr const char* Meses[12] = {"enero", "febrero", "marzo", "abril", "mayo", "junio",
			"julio", "agosto", "septiembre", "octubre", "noviembre", "diciembre"};
		const int32_t D = Dia > 0 ? Dia : 0;
		FechaCivil F{27, 7, 1996};
		sumar_dias(F, D);
		return std::string(Semana[(D % 7 + 5) % 7]) + " " + std::to_string(F.Dia) + " de " + Meses[F.Mes - 1];
	}
}
