/*
 * Works out which village requests are open on a day, records the player's progress on them, and
 * words both requests and weather for display. The requests themselves are not stored: they are
 * generated again from the seed and the day, and joined by id to a small progress list, which is
 * what the save lines carry. A request without a record there counts as not started.
 */
#include "Hogar/situaciones_del_pueblo.h"

#include "Jugador/ferreteria.h"
#include "Partida/texto_de_partida.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <climits>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		const std::array<std::string_view, 6> Tiempos = {"despejado", "nubes", "lluvia", "tormenta", "nevada", "niebla"};

		// Text beyond 767 bytes is cut off. The attribute lets the compiler check the arguments
		// against the format.
		__attribute__((format(printf, 1, 2))) std::string formato(const char* F, ...)
		{
			char B[768];
			va_list A;
			va_start(A, F);
			std::vsnprintf(B, sizeof(B), F, A);
			va_end(A);
			return B;
		}

		// Wraps any day into 0 to 364; the second step is for negatives, as -1 gives 364.
		int32_t en_el_ano(int64_t D) { return int32_t(((D % 365) + 365) % 365); }

		int32_t hechas_de(const std::vector<SituacionHecha>& Hechas, const Encargo& E)
		{
			const SituacionHecha* P = progreso_de(Hechas, E.id);
			return P ? P->Hechas : 0;
		}
	}

	std::string_view Situacion::QuienLoPide(const Encargo& E) { return E.quien < 0 ? std::string_view("El ayuntamiento") : nombre_del_titular(E.quien); }

	std::string_view nombre_del_tiempo(int32_t Situacion)
	{
		return Situacion >= 0 && Situacion < int32_t(Tiempos.size()) ? Tiempos[size_t(Situacion)] : std::string_view("?");
	}

	// Tenths to whole degrees: 24 becomes 5.3, rounds to 5 and halves down to 2, while 26 becomes
	// 5.7, then 6, then 3. Taking the floor instead of truncating keeps this right below zero: -16
	// gives -2.
	int32_t grados_de_decimas(int32_t Decimas)
	{
		// Halves to even on the doubled value, then down: the report never shows 2.5 as 3 by accident.
		const double R = std::nearbyint(double(Decimas) * 0.2 + 0.5);
		return int32_t(std::floor(R / 2.0));
	}

	// The pointer goes into the vector, so it must not be kept across avanzar_situacion, which may
	// insert and move the records.
	const SituacionHecha* progreso_de(const std::vector<SituacionHecha>& Hechas, int32_t Id)
	{
		const auto I = std::find_if(Hechas.begin(), Hechas.end(), [Id](const SituacionHecha& H) { return H.Id == uint32_t(Id); });
		return I == Hechas.end() ? nullptr : &*I;
	}

	// Returns true just on the step that completes the request, so a reward tied to it is given
	// once. With cantidad 3, successive calls return false, false, true and then false.
	bool avanzar_situacion(std::vector<SituacionHecha>& Hechas, const Encargo& E)
	{
		auto I = std::find_if(Hechas.begin(), Hechas.end(), [&](const SituacionHecha& H) { return H.Id == uint32_t(E.id); });
		if (I == Hechas.end()) I = Hechas.insert(Hechas.end(), SituacionHecha{uint32_t(E.id), 0, false});
		if (I->Terminada) return false;
		I->Hechas = std::min(I->Hechas + 1, E.cantidad);
		if (I->Hechas < E.cantidad) return false;
		I->Terminada = true;
		return true;
	}

	std::vector<Encargo> situaciones_abiertas(uint64_t Semilla, int32_t Hoy, int32_t DiaDelAno, const std::vector<SituacionHecha>& Hechas)
	{
		std::vector<Encargo> R;
		// Looks back five days because a request may stay open past the day it appears; the result
		// runs from the oldest day to today.
		for (int64_t D = int64_t(Hoy) - 5; D <= Hoy; ++D)
		{
			if (D < INT32_MIN) continue;
			// The day of the year shifts by the same distance as D: with DiaDelAno 2, five days
			// back is -3, which wraps to 362.
			for (const Encargo& E : encargos_del_dia(Semilla, int32_t(D), en_el_ano(int64_t(DiaDelAno) + D - Hoy)))
			{
				const SituacionHecha* P = progreso_de(Hechas, E.id);
				if (E.hasta >= Hoy && !(P && P->Terminada)) R.push_back(E);
			}
		}
		return R;
	}

	InformeDeSituacion informe_de_situacion(const std::vector<SituacionHecha>& Hechas, const Encargo& E)
	{
		InformeDeSituacion I;
		const SituacionHecha* P = progreso_de(Hechas, E.id);
		if (P && P->Terminada)
		{
			I.bDialogo = true;
			I.Titulo = std::string(Situacion::QuienLoPide(E));
			const std::string Lena = E.lena >= 1 ? formato(", %d de lena", E.lena) : std::string();
			I.Texto = std::string(E.gracias) + formato("  (+%d pts%s)", E.pago, Lena.c_str());
			return I;
		}
		I.Texto = formato("%s: %d de %d", std::string(nombre_de_encargo(E.tipo)).c_str(), P ? P->Hechas : 0, E.cantidad);
		return I;
	}

	std::string linea_de_situacion(const std::vector<SituacionHecha>& Hechas, const Encargo& E)
	{
		// The names are string views, copied into strings first because %s needs a terminating
		// zero.
		return formato("[ ] %s: %s (%s) %d/%d \xC2\xB7 %d pts", std::string(Situacion::QuienLoPide(E)).c_str(), std::string(nombre_de_encargo(E.tipo)).c_str(),
		               std::string(verbo_de_labor(E.clase)).c_str(), hechas_de(Hechas, E), E.cantidad, E.pago);
	}

	std::string linea_del_tiempo_de_hoy(const TiempoDelDia& T)
	{
		std::string L = formato("Hoy: %s, de %d a %d grados", std::string(nombre_del_tiempo(T.situacion)).c_str(), grados_de_decimas(T.minima),
		                        grados_de_decimas(T.maxima));
		if (T.precipitacion > 0) L += formato(", %d mm", T.precipitacion);
		if (T.nieve > 0) L += formato(", %d cm de nieve", T.nieve);
		if (T.viento >= 50) L += formato(", viento de %d km/h", T.viento);
		return L;
	}

	std::vector<std::string> lineas_del_tiempo(uint64_t Semilla, int32_t Hoy, int32_t DiaDelAno, int32_t N)
	{
		// Today is listed too, so N = 0 still gives one line and the largest request gives 401.
		N = std::clamp(N, 0, 400);
		std::vector<std::string> R;
		R.reserve(size_t(N) + 1);
		for (int64_t I = Hoy; I <= int64_t(Hoy) + N && I <= INT32_MAX; ++I)
		{
			const int32_t Doy = en_el_ano(int64_t(DiaDelAno) + I - Hoy);
			// The snow lying: the 21 days up to this one replayed from each day's own weather. The day
			// count stops at its first day, so near it the replay starts there with fewer days.
			TiempoDelDia T;
			int32_t Nieve = 0;
			for (int64_t M = std::max<int64_t>(I - 20, INT32_MIN); M <= I; ++M)
			{
				T = tiempo_base_del_dia(Semilla, int32_t(M), en_el_ano(int64_t(Doy) + M - I));
				if (T.situacion == 4) Nieve += T.precipitacion;
				// Melting starts at 3.0 degrees: a maximum of 85 tenths removes 6 cm, one of 29
				// removes none. The inner max stops cold days from adding snow, the outer one
				// stops the cover going negative.
				Nieve = std::max(Nieve - std::max((T.maxima - 20) / 10, 0), 0);
			}
			std::string L = formato("dia %d: %s, %d a %d grados, %d mm, nieve %d cm, viento %d", int32_t(I), std::string(nombre_del_tiempo(T.situacion)).c_str(),
			                        grados_de_decimas(T.minima), grados_de_decimas(T.maxima), T.precipitacion, Nieve, T.viento);
			for (const Encargo& E : encargos_del_dia(Semilla, int32_t(I), Doy))
				L += formato(" | %s: %s", std::string(Situacion::QuienLoPide(E)).c_str(), std::string(nombre_de_encargo(E.tipo)).c_str());
			R.push_back(std::move(L));
		}
		return R;
	}

	std::string lineas_de_situaciones(const std::vector<SituacionHecha>& Hechas, int32_t Hoy)
	{
		std::string T;
		// Id / 8 is compared as a day number, so old progress drops out of the save: with Hoy at
		// 100, ids below 720 are not written.
		for (const SituacionHecha& H : Hechas)
			if (int64_t(H.Id / 8) >= int64_t(Hoy) - 10) anadir_linea(T, "situacion=%u,%d,%d", H.Id, H.Hechas, H.Terminada ? 1 : 0);
		return T;
	}

	bool leer_linea_de_situacion(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		if (!misma_clave(Clave, "situacion")) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		if (C.size() != 3) return true;
		V.SituacionesHechas.push_back({leer_campo_uint32(C[0]), leer_campo_int32(C[1]), leer_campo_int32(C[2]) != 0});
		return true;
	}
}

bool VidaDelJugador::LeerLineaDeSituacion(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_situacion(Clave, Valor, *this); }
