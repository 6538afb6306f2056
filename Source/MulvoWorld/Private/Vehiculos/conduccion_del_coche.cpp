// The player's three driving keys turned into the inputs of the vehicle, the
// automatic start and the progress of the start-up guide.
#include "Vehiculos/arranque_del_coche.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		double hacia(double Valor, double Objetivo, double Paso)
		{
			return Valor < Objetivo ? std::min(Valor + Paso, Objetivo) : std::max(Valor - Paso, Objetivo);
		}
	}

	void MandosDelCoche::Conducir(const TeclasDelCoche& T, const MecanicaDelCoche& M, EntradasDelCoche& E, double Dt)
	{
		Mensaje = {};
		const bool bBateria = M.TieneBateriaDeTraccion();
		const bool bPedales = M.TipoDeMotor == 0 && !bBateria;
		const bool bConCaja = M.Marchas > 0 && !bBateria && !bPedales;
		const double V = M.Velocidad / 1000.0, AV = std::fabs(V);

		// Steering: within 95 % of the grip above 3 m/s, back to the centre at least at 3.5 a second.
		double Objetivo = std::clamp(T.Giro, -1.0, 1.0);
		if (AV > 3.0 && M.GiroMaximo > 0.0)
		{
			const double Limite = std::atan(9.3195 * M.Agarre * M.Batalla / (V * V)) * (1.0 + AV / 14.0) / M.GiroMaximo;
			Objetivo = std::clamp(Objetivo, -Limite, Limite);
		}
		double Ritmo = 2.4 / (1.0 + AV / 10.0) + 1.2;
		if (std::fabs(Objetivo) < std::fabs(E.Direccion) && Ritmo <= 3.5) Ritmo = 3.5;
		E.Direccion = hacia(E.Direccion, Objetivo, Ritmo * Dt);

		// A start-up under way has the controls to itself, in either driving mode.
		if (ArranqueActivo)
		{
			AvanzarArranque(M, E, Dt);
			return;
		}

		if (CambioManual)
		{
			llevar_pedales(T.Gas, T.Freno, E, Dt);
			return;
		}

		// Reversing: the down arrow held half a second at a standstill; the up arrow ends it.
		const bool bMoviendose = AV >= 0.3;
		if (MarchaAtras)
		{
			MarchaAtras = T.Gas <= 0.05 || bMoviendose;
			RelojDeMarchaAtras = 0.0;
		}
		else if ((bConCaja || bBateria) && !bMoviendose && T.Freno > 0.5 && T.Gas < 0.05)
		{
			RelojDeMarchaAtras += Dt;
			// A small margin: the time is a sum of frame steps.
			if (RelojDeMarchaAtras >= 0.5 - 1e-9)
			{
				MarchaAtras = true;
				RelojDeMarchaAtras = 0.0;
				Mensaje = "marcha atras: la flecha abajo acelera hacia atras";
			}
		}
		else
			RelojDeMarchaAtras = 0.0;

		const double Gas = MarchaAtras ? T.Freno : T.Gas;
		const double Freno = MarchaAtras ? T.Gas : T.Freno;
		if (M.EnMarcha || bPedales)
		{
			ArranqueFallido = false;
			if (Gas > 0.05 && E.FrenoDeManoPuesto)
			{
				E.FrenoDeManoPuesto = false;
				Mensaje = "quitas el freno de mano";
			}
			if (bBateria) E.MarchaMetida = MarchaAtras ? -1 : 1;
			if (bConCaja)
				LlevarCambioManual(Gas, Freno, M, E, Dt);
			else
				llevar_pedales(Gas, Freno, E, Dt);
			return;
		}
		llevar_pedales(0.0, Freno, E, Dt);
		if (Gas <= 0.05)
			ArranqueFallido = false;
		else if (!ArranqueFallido)
			empezar_arranque(*this, M, E);
	}

	void empezar_arranque(MandosDelCoche& D, const MecanicaDelCoche& M, const EntradasDelCoche& E)
	{
		if (M.EnMarcha) return;
		const std::span<const PasoDeArranque> Tabla = pasos_de_arranque(M);
		if (std::none_of(Tabla.begin(), Tabla.end(), [](const PasoDeArranque& P) { return P.Mando == "arranque"; })) return;
		D.ArranqueActivo = true;
		D.PasoActual = 0;
		D.TiempoDelPaso = 0.0;
		D.ValorInicial = valor_del_mando(E, Tabla[0].Mando);
	}

	size_t avance_del_arranque(std::span<const PasoDeArranque> Tabla, size_t Desde, const MecanicaDelCoche& M, const EntradasDelCoche& E)
	{
		for (size_t I = Desde; I < Tabla.size(); ++I)
		{
			const PasoDeArranque& P = Tabla[I];
			const std::string_view C = P.Mando;
			const double Meta = double(P.ValorObjetivo) * 0.001;
			bool bHecho = true;
			if (C == "llave")
				bHecho = (E.Llave >= 1) == (P.ValorObjetivo >= 1000);
			else if (C == "arranque")
				bHecho = P.ValorObjetivo < 1000 ? E.Llave < 2 : (M.EnMarcha || E.Llave == 2);
			else if (C == "embrague" || C == "gas" || C == "freno")
				bHecho = std::fabs(valor_del_mando(E, C) - Meta) <= 0.2;
			else if (C == "freno_mano")
				bHecho = M.Clase == 0 || M.Clase == 1 || E.FrenoDeManoPuesto == (P.ValorObjetivo > 499);
			else if (C == "marcha")
				bHecho = E.MarchaMetida == P.ValorObjetivo;
			for (const ComprobacionDeArranque& K : P.Comprobaciones) bHecho = bHecho && comprobacion_cumplida(K, M, E);
			if (!bHecho) return I;
		}
		return Tabla.size();
	}
}
