#include "Vida/poblacion_del_dia.h"

#include "Geo/azar.h"
#include "Vida/dias_del_curso.h"
#include "Vida/familias_del_pueblo.h"
#include "paradas_previstas.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Tendero = "tendero", Mozo = "mozo del almacen", Hortelano = "hortelano";
		constexpr std::string_view TrabajaFuera = "trabaja fuera", EnCasaOficio = "en casa", Nino = "nino", Jubilado = "jubilado";

		// Walking speed by age: slow toddlers, fastest around thirty, slow again in old age.
		double FactorDeEdad(int32_t A)
		{
			constexpr double Edades[12] = {3, 6, 10, 14, 20, 30, 40, 50, 60, 70, 80, 90};
			constexpr double Factores[12] = {0.95, 1.12, 1.25, 1.34, 1.39, 1.42, 1.40, 1.37, 1.31, 1.22, 1.02, 0.80};
			if (A <= 3) return 0.95;
			if (A > 90) return 0.8;
			for (int I = 1; I < 12; ++I)
				if (double(A) <= Edades[I])
					return Factores[I - 1] + (Factores[I] - Factores[I - 1]) * (double(A) - Edades[I - 1]) / (Edades[I] - Edades[I - 1]);
			return 0.8;
		}

		// The day of a villager without a working day today, by role.
		void DiaSegunOficio(const DiaDelPueblo& D, std::string_view Oficio, int64_t H, const PuntoDelPueblo& P, uint64_t Hh, int32_t Despertar,
		                    std::vector<ParadaPrevista>& L)
		{
			const int64_t Q = D.Plaza, B = D.Parada;
			const int32_t Consulta = D.Indice.De(11), Centro = D.Indice.De(14), Tienda = D.Indice.De(1);
			const int32_t Pasto = D.Indice.De(6), Autobus = D.Indice.De(8);
			if (Oficio == TrabajaFuera && D.Laborable)
			{
				L.push_back(parada_en(H, P, 420, 445, EnCasa));
				L.push_back(parada_en(D, B, Hh, 465, 1100, FueraDelPueblo)); // the bus leaves at 7:45, back at 18:20
				L.push_back(parada_en(H, P, 1125, 1180, EnCasa));
				if ((Hh >> 17) % 100u < 40u) L.push_back(parada_en(D, Q, Hh, 1200, 1260, Charlando));
			}
			else if (Oficio == Nino)
			{
				L.push_back(parada_en(H, P, Despertar + 10, 660, EnCasa));
				if ((Hh >> 17) % 100u < 50u) L.push_back(parada_en(D, Q, Hh, 675, 825, Jugando));
				L.push_back(parada_en(H, P, 840, 1080, EnCasa));
				if ((Hh >> 23) % 100u < 60u) L.push_back(parada_en(D, Q, Hh + 1, 1095, 1260, Jugando));
			}
			else
			{
				L.push_back(parada_en(H, P, Despertar + 5, Despertar + 40, EnCasa));
				int32_t T = Despertar + 40;
				bool Medico = false;
				if (Consulta >= 0 && D.Laborable && (Hh >> 11) % 6u == 0)
				{
					L.push_back(parada_en(D, Consulta, Hh, 555, 590, EnLaConsulta));
					L.push_back(parada_en(H, P, 605, 610, EnCasa));
					T = 610;
					Medico = true;
				}
				if (Centro >= 0 && D.Sabado() && (Hh >> 13) % 3u != 0)
				{
					L.push_back(parada_en(D, Centro, Hh, 630, 690, Comprando));
					L.push_back(parada_en(H, P, 715, 730, EnCasa, 2));
					T = 730;
				}
				else if (Tienda >= 0 && (Hh >> 3) % 3u != 0 && !Medico && !D.Domingo())
				{
					L.push_back(parada_en(D, Tienda, Hh + 2, 615, 640, Comprando));
					L.push_back(parada_en(H, P, 660, 690, EnCasa, 1));
					T = 690;
				}
				const uint64_t Charla = (Hh >> 17) % 100u;
				if ((Oficio == Jubilado && Charla < 50u) || (!D.Laborable && Charla < 25u))
					L.push_back(parada_en(D, Q, Hh, std::max(T + 20, 705), 810, Charlando));
				L.push_back(parada_en(H, P, 830, 1080, EnCasa));
				if ((Hh >> 23) % 100u < 50u)
				{
					L.push_back(parada_en(D, Q, Hh + 4, 1100, 1120, Paseando));
					const int32_t Lugar = Pasto < 0 || (Hh & 32u) ? Autobus : Pasto;
					if (Lugar >= 0) L.push_back(parada_en(D, Lugar, Hh, 1145, 1165, Paseando));
					L.push_back(parada_en(D, Q, Hh + 5, 1190, 1240, Charlando));
				}
			}
		}

		struct PuestoDelPueblo
		{
			int32_t Sitio = -1;
			std::string_view Oficio;
			int64_t Hogar = -1;
			int64_t Miembro = 0;
		};
	}

	bool jornada_de_puesto(const DiaDelPueblo& D, std::string_view Oficio, int64_t Puesto, int64_t Casa, uint64_t H, std::vector<ParadaPrevista>& L)
	{
		const PuntoDelPueblo J = punto_del_sitio(*D.Sitios, size_t(Puesto), H);
		const PuntoDelPueblo P = punto_del_sitio(*D.Sitios, size_t(Casa), H);
		const int32_t Tienda = D.Indice.De(1), Obra = D.Indice.De(2);
		if (Oficio == Tendero)
		{
			if (D.Domingo()) return false;
			L.push_back(parada_en(Casa, P, 450, 500, EnCasa));
			L.push_back(parada_en(Puesto, J, 530, 840, Trabajando));
			if (D.Sabado()) return true;
			L.push_back(parada_en(Casa, P, 855, 1000, EnCasa));
			L.push_back(parada_en(Puesto, J, 1015, 1210, Trabajando));
			return true;
		}
		if (!D.Laborable) return false;
		if (Oficio == Mozo)
		{
			L.push_back(parada_en(Casa, P, 450, 480, EnCasa));
			int32_t B = 510;
			if (Obra >= 0)
				for (int32_t C : *D.Entregas)
				{
					// A trip fits when there is half an hour to load and it is in the morning.
					if (B + 30 > C || C > 750) continue;
					L.push_back(parada_en(Puesto, J, B, C - 20, Trabajando));
					L.push_back(parada_en(D, Obra, 1, C, C + 10, Trabajando, 5));
					B = C + 40;
				}
			L.push_back(parada_en(Puesto, J, B, 780, Trabajando));
			if (Tienda >= 0) L.push_back(parada_en(D, Tienda, H + 1, 795, 815, Comprando));
			L.push_back(parada_en(Puesto, J, 840, 1110, Trabajando, Tienda >= 0 ? 1 : 0));
			return true;
		}
		if (Oficio == Hortelano)
		{
			L.push_back(parada_en(Casa, P, 420, 435, EnCasa));
			L.push_back(parada_en(Puesto, J, 450, 720, Trabajando));
			L.push_back(parada_en(D, D.Plaza, H + 3, 750, 810, Charlando));
			L.push_back(parada_en(Casa, P, 830, 1005, EnCasa));
			L.push_back(parada_en(Puesto, J, 1020, 1230, Trabajando));
			return true;
		}
		return false;
	}

	PoblacionDelPueblo poblacion_del_dia(const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t S, double Ritmo,
	                                     const std::vector<int32_t>& Entregas, const std::vector<TramoDeAcera>& Aceras, const RegistroDelCurso* Curso)
	{
		PoblacionDelPueblo Pob;
		Pob.Red = red_de_sendas(Sitios, Aceras);
		Pob.Hogares = familias_del_pueblo(Sitios, Dia, S, Curso);
		vecinos_del_dia(Pob, Sitios, Dia, S, Ritmo, Entregas);
		return Pob;
	}

	void vecinos_del_dia(PoblacionDelPueblo& Pob, const std::vector<SitioDelPueblo>& Sitios, int32_t Dia, uint64_t S, double Ritmo,
	                     const std::vector<int32_t>& Entregas)
	{
		DiaDelPueblo D;
		D.Sitios = &Sitios;
		D.Dia = Dia;
		D.Semilla = S;
		D.Entregas = &Entregas;
		D.Indice = indice_de_sitios(Sitios);
		D.Plaza = D.Indice.De(4);
		if (D.Plaza < 0) return; // without a square nobody is placed
		D.Parada = D.Indice.De(8) >= 0 ? D.Indice.De(8) : D.Plaza;
		D.Laborable = !es_fin_de_semana(Dia);
		D.SemillaDelDia = mezcla64((como_u64(Dia) * 0x2545f4914f6cdd1dull) ^ S);
		const ContextoDeJornadas Ctx{Ritmo, &Pob, &Sitios};
		const int64_t Q = D.Plaza, B = D.Parada;
		const uint64_t Dd = D.SemillaDelDia;

		// The three fixed jobs go to the villagers aged 20 to 64 with the smallest key.
		PuestoDelPueblo Puestos[3] = {{D.Indice.De(1), Tendero}, {D.Indice.De(3), Mozo}, {D.Indice.De(5), Hortelano}};
		const auto PuestoDe = [&](size_t Ho, size_t Mi) -> const PuestoDelPueblo* {
			for (const PuestoDelPueblo& P : Puestos)
				if (P.Hogar == int64_t(Ho) && P.Miembro == int64_t(Mi)) return &P;
			return nullptr;
		};
		for (PuestoDelPueblo& P : Puestos)
		{
			if (P.Sitio < 0) continue;
			uint64_t Mejor = 0;
			for (size_t Ho = 0; Ho < Pob.Hogares.size(); ++Ho)
				for (size_t Mi = 0; Mi < Pob.Hogares[Ho].Miembros.size(); ++Mi)
				{
					const MiembroDelHogar& M = Pob.Hogares[Ho].Miembros[Mi];
					if (M.Edad < 20 || M.Edad > 64 || PuestoDe(Ho, Mi)) continue;
					const uint64_t K = fin_g((uint64_t(P.Sitio) * 77u) ^ M.Semilla);
					if (P.Hogar < 0 || K < Mejor) Mejor = K, P.Hogar = int64_t(Ho), P.Miembro = int64_t(Mi);
				}
		}

		const int32_t Contenedor = D.Indice.De(7);
		for (size_t Ho = 0; Ho < Pob.Hogares.size(); ++Ho)
		{
			const Hogar& Hg = Pob.Hogares[Ho];
			const int64_t H = int64_t(Hg.Sitio);
			const bool Llegan = Hg.DiaDeLlegada == Dia;
			const bool Marchan = Hg.DiaDeMarcha == Dia && !Llegan; // moving in and out the same day: moving in
			int64_t Basurero = -1;
			uint64_t MejorBasura = 0;
			for (size_t Mi = 0; Mi < Hg.Miembros.size(); ++Mi)
			{
				if (Hg.Miembros[Mi].Edad < 12) continue;
				const uint64_t K = fin_g(Dd ^ Hg.Miembros[Mi].Semilla);
				if (Basurero < 0 || K < MejorBasura) MejorBasura = K, Basurero = int64_t(Mi);
			}
			Pob.Residentes += int32_t(Hg.Miembros.size());
			for (size_t Mi = 0; Mi < Hg.Miembros.size(); ++Mi)
			{
				const MiembroDelHogar& M = Hg.Miembros[Mi];
				const int32_t A = M.Edad;
				const uint64_t Sm = M.Semilla;
				const uint64_t Hh = fin_g(Sm ^ Dd);
				const uint64_t K = fin_g(Sm ^ Hh ^ 0x3a2c4u);
				const int32_t Velocidad = int32_t(std::trunc((double(K % 1000u) * 0.16 + 920.0) * FactorDeEdad(A)));
				std::string_view Oficio = A < 18 ? Nino : A >= 65 ? Jubilado : (Sm / 128u) % 100u < 60u ? TrabajaFuera : EnCasaOficio;
				const PuestoDelPueblo* Puesto = PuestoDe(Ho, Mi);
				if (Puesto) Oficio = Puesto->Oficio;
				const PuntoDelPueblo P = punto_del_sitio(Sitios, size_t(H), Sm);
				int32_t Despertar, Dormir;
				if (A < 14) Despertar = 490 + int32_t(Hh % 41u), Dormir = 1320;
				else if (A < 65) Despertar = 410 + int32_t(Hh % 41u), Dormir = 1410;
				else Despertar = 460 + int32_t(Hh % 41u), Dormir = 1365;

				std::vector<ParadaPrevista> L;
				if (Llegan || Marchan)
				{
					if (Llegan) L.push_back(parada_en(D, B, Mi, Dormir, 580, FueraDelPueblo));
					else
					{
						L.push_back(parada_en(H, P, Dormir, Despertar, Durmiendo));
						L.push_back(parada_en(H, P, 480, 555, EnCasa));
					}
					const PuntoDelPueblo E = Sitios[size_t(H)].Entrada;
					for (int32_t R = 0; R < 3; ++R)
					{
						const int32_t Base = (Llegan ? 620 : 590) + 4 * int32_t(Mi) + 50 * R;
						L.push_back(parada_en(H, E, Base - 20, Base - 12, DeMudanza, Llegan ? 0 : 3));
						L.push_back(parada_en(H, P, Base, Base + 10, DeMudanza, Llegan ? 3 : 0));
					}
					if (Llegan)
					{
						L.push_back(parada_en(H, P, 810, 1050, EnCasa));
						L.push_back(parada_en(D, Q, Hh, 1080, 1170, Charlando));
					}
					else L.push_back(parada_en(D, B, Mi, 780, Dormir, FueraDelPueblo));
				}
				else
				{
					L.push_back(parada_en(H, P, Dormir, Despertar, Durmiendo));
					const bool Trabajo = Puesto && jornada_de_puesto(D, Oficio, Puesto->Sitio, H, Hh, L);
					if (!Trabajo) DiaSegunOficio(D, Oficio, H, P, Hh, Despertar, L);
				}
				if (!Marchan)
				{
					L.push_back(parada_en(H, P, std::max(L.back().Fin + 15, 1260), 1280, EnCasa));
					if (Basurero == int64_t(Mi) && Contenedor >= 0)
					{
						L.push_back(parada_en(D, Contenedor, 0, 1295, 1300, TirandoLaBasura, 2));
						L.push_back(parada_en(H, P, 1315, Dormir - 5, EnCasa));
					}
					else L.back().Fin = Dormir - 5;
				}

				Vecino V;
				V.Clase = 0;
				V.Nombre = M.Nombre;
				V.Oficio = Oficio;
				V.Apellido = Hg.Apellido;
				V.Hogar = int32_t(Ho);
				V.Edad = A;
				V.Semilla = Sm;
				V.Velocidad = Velocidad;
				anadir_vecino(Ctx, std::move(V), L);
			}
		}
		forasteros_del_pueblo(D, Ctx, Puestos[0].Hogar >= 0);
	}
}
