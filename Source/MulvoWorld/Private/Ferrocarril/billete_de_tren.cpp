/*
 * Makes the texts of a train journey from a formation's data. billete_de_tren works out class,
 * price, coach and seat and joins them into one line; avisos_del_viaje_en_tren lists the
 * announcements in order of their moment, a fraction of the trip. Both depend on the service code
 * and the year, and the same inputs give the same ticket, since coach and seat are drawn from Q.
 */
#include "Ferrocarril/billete_de_tren.h"

#include "Geo/splitmix.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		std::string_view texto_de_clase(uint8_t Clase, int32_t Ano)
		{
			switch (Clase)
			{
			case 1: return Ano < 1990 ? "Segunda" : "Turista";
			case 2: return Ano < 1990 ? "Primera" : "Preferente";
			case 3: return "Coche cama";
			default: return "Clase unica";
			}
		}
	}

	BilleteDeTren billete_de_tren(const FormacionDeTren& T, std::string_view Origen, std::string_view Destino, int32_t Tarifa, uint64_t Q)
	{
		using geo::splitmix64;
		BilleteDeTren B;
		const uint8_t S = T.servicio;
		B.epoca = T.ano <= 1986 ? 0 : T.ano <= 2012 ? 1 : 2;
		B.clase = S == 4 ? 3 : (S == 3 || S == 5 || S == 6 || S == 7) ? 1 : 0;
		double K = 1.0;
		switch (S)
		{
		case 3: K = 1.4; break;
		case 4: K = 1.5; break;
		case 5: K = 2.3; break;
		case 6: K = 1.6; break;
		case 7: K = 1.1; break;
		case 8: K = 40.0; break;
		default: break;
		}
		if (B.clase == 3) K *= 2.2;
		// The nearest multiple of 5 pts, never below 5.
		const double Exacto = std::clamp(std::round(double(Tarifa) * K), -1e9, 1e9);
		B.precio = std::max((int32_t(Exacto) + 2) / 5 * 5, 5);
		int32_t C = T.material ? T.material->coches : 3;
		// At least one coach also keeps the modulo below from dividing by zero.
		if (C < 2) C = 1;
		B.coche = int32_t(splitmix64(Q) % uint64_t(C)) + 1;
		// Changing the seed gives the seat a draw of its own, apart from the coach's.
		B.plaza = int32_t(splitmix64(Q ^ 0x91) % 80) + 1;
		B.texto = std::string(operador_ferroviario(T.operador).nombre) + " - " + std::string(nombre_de_servicio(S)) + " " + std::to_string(T.numero) +
		          " - " + std::string(Origen) + " a " + std::string(Destino) + " - " + std::string(texto_de_clase(B.clase, T.ano));
		if (B.clase != 0) B.texto += " - coche " + std::to_string(B.coche) + ", plaza " + std::to_string(B.plaza);
		B.texto += " - " + std::to_string(B.precio) + " pts";
		return B;
	}

	std::vector<AvisoDelViaje> avisos_del_viaje_en_tren(const FormacionDeTren& T, std::string_view Destino, const std::vector<double>& Fracciones,
		const std::vector<std::string>& Nombres)
	{
		const std::string D(Destino);
		const std::string N(operador_ferroviario(T.operador).nombre);
		const int32_t Coches = T.material ? T.material->coches : 6;
		const uint8_t S = T.servicio;
		const size_t Paradas = std::min(Fracciones.size(), Nombres.size());
		const std::string Proxima = Paradas > 0 ? Nombres[0] : D;
		std::vector<AvisoDelViaje> A;
		A.push_back({0, 0.0, "Bienvenidos al " + N + " " + std::to_string(T.numero) + " con destino " + D + ". Proxima estacion: " + Proxima + "."});
		A.push_back({1, 0.15, T.ano < 1987   ? "El revisor pica tu billete con su alicate."
		                      : T.ano <= 2012 ? "El revisor mira tu billete y lo marca."
		                                      : "El interventor escanea el codigo de tu movil."});
		if (S == 3 || S == 4 || S == 5)
			A.push_back({2, 0.25, "Les informamos de que el servicio de cafeteria esta abierto en el coche " + std::to_string(std::max(Coches / 2, 2)) + "."});
		if (S == 4) A.push_back({5, 0.35, "Les deseamos buenas noches y un feliz viaje."});
		for (size_t I = 0; I < Paradas; ++I) A.push_back({3, std::max(Fracciones[I] - 0.05, 0.0), "Proxima estacion: " + Nombres[I] + "."});
		A.push_back({4, 0.97, "Estamos llegando a " + D + ". Final de trayecto."});
		// Stops are called 0.05 before their fraction, so they land among the fixed notices. The
		// stable sort keeps the welcome first when an early stop is held at 0.
		std::stable_sort(A.begin(), A.end(), [](const AvisoDelViaje& X, const AvisoDelViaje& Y) { return X.momento < Y.momento; });
		return A;
	}
}
