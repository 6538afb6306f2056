#pragma once
// The company's lines in the save file: "empresa", "empresa_nombre" and one "emp_" line
// per business, employee, loan, job offer, partner, the head office and each closed year.
// Every field travels except the money movements.
#include "Jugador/vida_del_jugador.h"

#include <string>
#include <string_view>

namespace mulvo::escena
{
	// The whole block, whole lines; empty without a company.
	std::string lineas_de_empresa(const Empresa& E);
	// Takes one company line (keys compared without ASCII case); false for a line that is not
	// one: another key, too few fields, or a bank, trade or channel outside its table.
	// Ajustado (when given) is set when a field lay beyond what play reaches and was held within it.
	bool leer_linea_de_empresa(std::string_view Clave, std::string_view Valor, VidaDelJugador& Vida, bool* Ajustado = nullptr);
}
