/*
 * Reads, bounds, steps and writes the player's settings as "key=value" text. leer_texto_de_ajustes
 * feeds the lines to leer_ajuste, which stores numbers without checking their range, and
 * acotar_ajustes then bounds the whole set. ajustes_no_tomados goes the other way: it takes the
 * settings written back by texto_de_ajustes and names the keys whose value differs from the
 * file's. A new setting therefore needs its key in both leer_ajuste and texto_de_ajustes, and its
 * range in acotar_ajustes.
 */
#include "Hogar/ajustes_del_juego.h"
#include <cstdlib>
#include <map>
#include "Hogar/partidas_guardadas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		// Adding N before the second remainder turns a negative remainder into a valid index: from
		// 0, a step of -1 with N = 3 gives -1, then 2.
		int32_t Envolver(int32_t Valor, int32_t Paso, int32_t N) { return int32_t(((int64_t(Valor) + Paso) % N + N) % N); }
		int32_t Booleano(std::string_view Valor, int32_t PorDefecto) { return leer_entero(Valor, PorDefecto) != 0 ? 1 : 0; }
	}

	// Numbers pass their current value as the fallback, whereas flags pass a fixed 0 or 1. A key
	// not listed changes nothing.
	void leer_ajuste(AjustesDelJuego& A, std::string_view Clave, std::string_view Valor)
	{
		if (Clave == "sensibilidad") A.Sensibilidad = float(leer_real(Valor, A.Sensibilidad));
		else if (Clave == "invertir_y") A.InvertirY = Booleano(Valor, 0);
		else if (Clave == "campo_de_vision") A.CampoDeVision = leer_entero(Valor, A.CampoDeVision);
		else if (Clave == "calidad") A.Calidad = leer_entero(Valor, A.Calidad);
		else if (Clave == "pantalla") A.ModoDePantalla = leer_entero(Valor, A.ModoDePantalla);
		else if (Clave == "vsync") A.Vsync = Booleano(Valor, 1);
		else if (Clave == "limite_fps") A.LimiteDeFotogramas = leer_entero(Valor, A.LimiteDeFotogramas);
		else if (Clave == "minimapa") A.Minimapa = Booleano(Valor, 1);
		else if (Clave == "interfaz") A.Interfaz = leer_entero(Valor, A.Interfaz);
		else if (Clave == "tamano_avisos") A.TamanoAvisos = leer_entero(Valor, A.TamanoAvisos);
		else if (Clave == "ritmo") A.RitmoDelDia = leer_entero(Valor, A.RitmoDelDia);
		else if (Clave == "cambio_manual") A.CambioManual = Booleano(Valor, 0);
	}

	AjustesDelJuego acotar_ajustes(AjustesDelJuego A)
	{
		// std::clamp would hand a NaN straight back, since comparisons with it are false, so it is
		// replaced first.
		A.Sensibilidad = std::isnan(A.Sensibilidad) ? 0.25f : std::clamp(A.Sensibilidad, 0.25f, 3.0f);
		A.CampoDeVision = std::clamp(A.CampoDeVision, 60, 110);
		A.Calidad = std::clamp(A.Calidad, 0, 4);
		A.LimiteDeFotogramas = std::clamp(A.LimiteDeFotogramas, 0, 4);
		A.ModoDePantalla = std::clamp(A.ModoDePantalla, 0, 2);
		A.Interfaz = std::clamp(A.Interfaz, 0, 2);
		A.TamanoAvisos = std::clamp(A.TamanoAvisos, 0, 2);
		A.RitmoDelDia = std::clamp(A.RitmoDelDia, 0, 1);
		for (int32_t* B : {&A.InvertirY, &A.Vsync, &A.Minimapa, &A.CambioManual}) *B = *B != 0 ? 1 : 0;
		return A;
	}

	AjustesDelJuego paso_de_ajuste(AjustesDelJuego A, int32_t Indice, int32_t Paso)
	{
		// The steps are small: a wild one from a caller cannot overflow the sums below.
		Paso = std::clamp(Paso, -1000, 1000);
		// Flags flip whatever the step is, quality stops at its ends and the other choices wrap
		// round. Sensitivity and field of view may overshoot here because acotar_ajustes pulls
		// them back at the end: 2.95 plus one step is 3.10, which becomes 3.0.
		switch (Indice)
		{
		case 0: A.Sensibilidad += 0.15f * float(Paso); break;
		case 1: A.InvertirY = !A.InvertirY; break;
		case 2: A.CampoDeVision += 5 * Paso; break;
		case 3: A.Calidad = std::clamp(A.Calidad + Paso, 0, 4); break;
		case 4: A.ModoDePantalla = Envolver(A.ModoDePantalla, Paso, 3); break;
		case 5: A.Vsync = !A.Vsync; break;
		case 6: A.LimiteDeFotogramas = Envolver(A.LimiteDeFotogramas, Paso, 5); break;
		case 7: A.Minimapa = !A.Minimapa; break;
		case 8: A.Interfaz = Envolver(A.Interfaz, Paso, 3); break;
		case 9: A.TamanoAvisos = Envolver(A.TamanoAvisos, Paso, 3); break;
		case 10: A.RitmoDelDia = Envolver(A.RitmoDelDia, Paso, 2); break;
		case 11: A.CambioManual = !A.CambioManual; break;
		default: return A;
		}
		return acotar_ajustes(A);
	}

	// Each "key=value" line of a settings text, past its byte-order mark, as it comes.
	template <typename F> void por_cada_ajuste(std::string_view Texto, F&& Hacer)
	{
		if (Texto.substr(0, 3) == "\xEF\xBB\xBF") Texto.remove_prefix(3);
		while (!Texto.empty())
		{
			const size_t Fin = Texto.find('\n');
			// Without a line break Fin is npos: this takes the rest of the text, and the next line
			// empties Texto, which ends the loop.
			std::string_view Linea = Texto.substr(0, Fin);
			Texto = Fin == std::string_view::npos ? std::string_view() : Texto.substr(Fin + 1);
			if (!Linea.empty() && Linea.back() == '\r') Linea.remove_suffix(1);
			const size_t Igual = Linea.find('=');
			// The first '=' splits the line, so a value may hold more of them; a line without one
			// is skipped.
			if (Igual != std::string_view::npos) Hacer(Linea.substr(0, Igual), Linea.substr(Igual + 1));
		}
	}

	AjustesDelJuego leer_texto_de_ajustes(std::string_view Texto)
	{
		AjustesDelJuego A;
		por_cada_ajuste(Texto, [&](std::string_view Clave, std::string_view Valor) { leer_ajuste(A, Clave, Valor); });
		return acotar_ajustes(A);
	}

	std::vector<std::string> ajustes_no_tomados(std::string_view Texto, const AjustesDelJuego& Leidos)
	{
		// What the settings read write back, key by key, against what the file says.
		std::map<std::string, std::string, std::less<>> Escritos;
		const std::string T = texto_de_ajustes(Leidos);
		for (size_t I = 0; I < T.size();)
		{
			const size_t Fin = T.find('\n', I), Igual = T.find('=', I);
			// For a line with no '=', the search lands in a later line or finds nothing, so Igual
			// is not below Fin and the line is left out.
			if (Igual < Fin) Escritos[T.substr(I, Igual - I)] = T.substr(Igual + 1, Fin - Igual - 1);
			I = Fin + 1;
		}
		std::vector<std::string> R;
		por_cada_ajuste(Texto, [&](std::string_view Clave, std::string_view Valor) {
			const auto It = Escritos.find(Clave);
			if (It == Escritos.end()) return;
			bool bTomado = Valor == It->second;
			if (!bTomado && Clave == "sensibilidad")
			{
				// Written with two decimals: 1.6 is 1.60.
				const std::string V(Valor);
				char* FinDelNumero = nullptr;
				const double D = std::strtod(V.c_str(), &FinDelNumero);
				// The whole text must be a number, and 0.006 leaves room for the 0.005 that
				// rounding to two decimals can add. A 5 that was bounded to 3.0 is 2 away, so its
				// key is reported.
				bTomado = !V.empty() && *FinDelNumero == '\0' && std::abs(D - double(Leidos.Sensibilidad)) < 0.006;
			}
			if (!bTomado && std::find(R.begin(), R.end(), Clave) == R.end()) R.emplace_back(Clave);
		});
		return R;
	}

	std::string texto_de_ajustes(const AjustesDelJuego& A)
	{
		char Sensibilidad[32];
		std::snprintf(Sensibilidad, sizeof Sensibilidad, "%.2f", double(A.Sensibilidad));
		std::string T = std::string(CabeceraDeAjustes) + "\n";
		auto Linea = [&T](const char* Clave, const std::string& Valor) { T += std::string(Clave) + "=" + Valor + "\n"; };
		auto Numero = [](int32_t V) { return std::to_string(V); };
		auto Bit = [](int32_t V) { return std::string(V != 0 ? "1" : "0"); };
		Linea("sensibilidad", Sensibilidad);
		Linea("invertir_y", Bit(A.InvertirY));
		Linea("campo_de_vision", Numero(A.CampoDeVision));
		Linea("calidad", Numero(A.Calidad));
		Linea("pantalla", Numero(A.ModoDePantalla));
		Linea("vsync", Bit(A.Vsync));
		Linea("limite_fps", Numero(A.LimiteDeFotogramas));
		Linea("minimapa", Bit(A.Minimapa));
		Linea("interfaz", Numero(A.Interfaz));
		Linea("tamano_avisos", Numero(A.TamanoAvisos));
		Linea("ritmo", Numero(A.RitmoDelDia));
		Linea("cambio_manual", Bit(A.CambioManual));
		return T;
	}

	float limite_de_fotogramas(int32_t Indice)
	{
		static constexpr float Tabla[5] = {0.f, 30.f, 60.f, 120.f, 144.f};
		return Indice >= 0 && Indice < 5 ? Tabla[Indice] : 0.f;
	}

	int32_t indice_de_limite(float Limite)
	{
		// Index 0 is kept out of the search and is the answer for a limit not in the table: 60
		// gives 2, 75 gives 0.
		for (int32_t I = 1; I < 5; ++I)
			if (std::abs(double(Limite) - double(limite_de_fotogramas(I))) <= 1e-8) return I;
		return 0;
	}

	void resolucion_de_pantalla(int32_t Modo, int32_t AnchoDelEscritorio, int32_t AltoDelEscritorio, int32_t& Ancho, int32_t& Alto)
	{
		// The product is made in 64 bits so that it cannot overflow before the division; mode 2
		// turns 1920 by 1080 into 1440 by 810.
		Ancho = Modo == 2 ? int32_t(int64_t(AnchoDelEscritorio) * 3 / 4) : AnchoDelEscritorio;
		Alto = Modo == 2 ? int32_t(int64_t(AltoDelEscritorio) * 3 / 4) : AltoDelEscritorio;
	}
}
