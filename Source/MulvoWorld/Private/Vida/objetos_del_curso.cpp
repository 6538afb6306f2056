#include "Vida/objetos_del_curso.h"

#include "Municipios/gasolineras_del_municipio.h"
#include "Vida/curso.h"

#include <cstdio>

namespace mulvo::escena
{
	std::string_view palabra_de_parentesco(uint8_t Parentesco)
	{
		static constexpr std::string_view Palabras[] = {"madre", "padre", "hermana", "hermano", "abuela", "abuelo"};
		return Parentesco < 6 ? Palabras[Parentesco] : std::string_view("?");
	}

	std::string titulo_de_familiar(const MiembroDeLaFamilia& M)
	{
		return std::string(M.Nombre) + " (" + std::string(palabra_de_parentesco(M.Parentesco)) + ", " + std::to_string(M.Edad) + ")";
	}

	std::string_view consejo_de_familiar(uint8_t Parentesco, int32_t Mes)
	{
		switch (Parentesco)
		{
		case 0:
			return Mes >= 6 && Mes <= 8 ? "Hace calor: coge agua del pozo antes de salir." : "Coge lena de la pila, que esta noche refresca.";
		case 1: return "Baja a la carretera y mira si ha pasado el cartero. Y no cruces sin mirar.";
		case 2:
		case 3: return "Desde el mirador se ve todo el valle. Te echo una carrera.";
		case 4:
		case 5: return "En mi epoca no habia telefono en casa. Aprovechalo: llama a quien haga falta.";
		default: return "";
		}
	}

	std::string_view primera_carta(bool TieneCasa, bool TieneFijo)
	{
		if (!TieneCasa) return "Aviso del ayuntamiento: parcela concedida. Levanta un refugio antes del invierno.";
		if (TieneFijo) return "Carta: 'Bienvenido a casa. Llama cuando puedas, coge lena y agua, y baja al pueblo.'";
		return "Carta: 'Sin telefono en casa todavia. La cabina de la carretera funciona con 25 pts.'";
	}

	std::vector<MuebleDeCasa> muebles_de_casa(int64_t X, int64_t Y, int64_t T)
	{
		// Integer halves and thirds, truncated towards zero.
		const int64_t H = X / 2, I = Y / 2;
		return {
			{20, "Tu cama", "Duermes: pasan ocho horas.", T - H + 1000, -(I / 3)},
			{21, "La mesa de casa", "Comes en casa a su hora.", H / 3, T - I + 1000},
			{25, "El fregadero", "Un grifo de laton sobre la pila de obra.", H - T - 400, T - I + 1800},
			{26, "La estufa", "Una estufa de hierro de lena, con su tubo al tejado.", -(H / 3), I - T - 450},
			{27, "La llave de la luz", "", H - T - 60, I / 3},
			{28, "El armario", "", T - H + 400, I - T - 900},
			{29, "La comoda", "", H / 3, I - T - 350},
		};
	}

	std::string_view lista_de_carburantes(int32_t Ano) { return Ano < 2002 ? "Super 97 - Sin plomo 95 - Gasoleo" : "95 - 98 - Diesel"; }

	std::vector<std::pair<double, double>> puntos_de_carga(int32_t Ano)
	{
		std::vector<std::pair<double, double>> P;
		for (int32_t I = 0; I < clase_de_carga(Ano); ++I) P.emplace_back(-700.0, 250.0 * I - 300.0);
		return P;
	}

	std::string linea_de_lugar(const SitioDelPueblo& S)
	{
		char B[512];
		std::snprintf(B, sizeof B, "%d %d %d %lld %lld %lld %lld %lld %lld %lld %lld %d %.1f %.1f %.1f %.1f %.6f %.6f", int(S.Clase), S.Edificio ? 1 : 0,
			int(S.DiaDeEstreno), (long long)S.X0, (long long)S.Y0, (long long)S.X1, (long long)S.Y1, (long long)S.Puerta.X, (long long)S.Puerta.Y,
			(long long)S.Entrada.X, (long long)S.Entrada.Y, S.Girada ? 1 : 0, S.Centro.X, S.Centro.Y, S.Semiejes.X, S.Semiejes.Y, S.Coseno, S.Seno);
		return B;
	}
}
