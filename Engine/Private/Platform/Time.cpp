/*
 * Gives the engine its time from either the system's clocks or a virtual clock that moves only
 * when read or told to. One FReloj holds the choice and the virtual state, and its mutex guards
 * all but the atomic flag. Dates pass through a pair of day-count conversions, which also turn
 * virtual seconds into a calendar date counted from a base.
 */
#include "Platform/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

namespace
{
	struct FReloj
	{
		std::atomic<bool> bVirtual{false};
		std::mutex Cerrojo;
		double Virtual = 0.0;
		double Paso = 20e-6;
		FDateTime Base{1996, 6, 3, 8, 0, 0};
	};

	FReloj& Reloj()
	{
		static FReloj R;
		return R;
	}

	// Each read moves the clock on by Paso, so a loop waiting for time to pass still ends when
	// Paso is positive.
	double LeerVirtual()
	{
		FReloj& R = Reloj();
		std::lock_guard<std::mutex> G(R.Cerrojo);
		R.Virtual += R.Paso;
		return R.Virtual;
	}

	constexpr double NanoSegundo = 1e-9;

	// Days from 1 January 1970, negative before it, in the Gregorian calendar.
	int64 DiasDesdeCivil(int64 Y, unsigned M, unsigned D)
	{
		// Years are counted from March, which puts the leap day last: January 1970 belongs to
		// 1969, with Era 4, Yoe 369, Doy 306 and Doe 135080, and the result is 0.
		Y -= M <= 2;
		const int64 Era = (Y >= 0 ? Y : Y - 399) / 400;
		const unsigned Yoe = unsigned(Y - Era * 400);
		const unsigned Doy = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
		const unsigned Doe = Yoe * 365 + Yoe / 4 - Yoe / 100 + Doy;
		return Era * 146097 + int64(Doe) - 719468;
	}

	// The inverse of DiasDesdeCivil, with the time of day added.
	FDateTime CivilDesdeSegundos(int64 S)
	{
		// Rounds down, not towards zero: S = -1 gives day -1 and Resto 86399, which is 23:59:59 on
		// 31 December 1969.
		int64 Z = (S >= 0 ? S : S - 86399) / 86400;
		int64 Resto = S - Z * 86400;
		Z += 719468;
		const int64 Era = (Z >= 0 ? Z : Z - 146096) / 146097;
		const unsigned Doe = unsigned(Z - Era * 146097);
		const unsigned Yoe = (Doe - Doe / 1460 + Doe / 36524 - Doe / 146096) / 365;
		const int64 Y = int64(Yoe) + Era * 400;
		const unsigned Doy = Doe - (365 * Yoe + Yoe / 4 - Yoe / 100);
		const unsigned Mp = (5 * Doy + 2) / 153;
		const unsigned D = Doy - (153 * Mp + 2) / 5 + 1;
		const unsigned M = Mp < 10 ? Mp + 3 : Mp - 9;
		FDateTime R;
		// January and February close the March-based year, so they belong to the next calendar
		// year.
		R.Ano = int32(Y + (M <= 2));
		R.Mes = int32(M);
		R.Dia = int32(D);
		R.Hora = int32(Resto / 3600);
		R.Minuto = int32((Resto / 60) % 60);
		R.Segundo = int32(Resto % 60);
		return R;
	}
}

double FPlatformTime::Seconds()
{
	if (Reloj().bVirtual) return LeerVirtual();
	using namespace std::chrono;
	return duration<double>(steady_clock::now().time_since_epoch()).count();
}

uint64 FPlatformTime::Cycles64()
{
	// Shares the virtual clock with Seconds, so a call to either advances both.
	if (Reloj().bVirtual) return uint64(LeerVirtual() / NanoSegundo);
	using namespace std::chrono;
	return uint64(duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count());
}

double FPlatformTime::GetSecondsPerCycle64() { return NanoSegundo; }

namespace FRelojDePlataforma
{
	void UsarVirtual(double Inicio, double PasoPorLectura)
	{
		FReloj& R = Reloj();
		std::lock_guard<std::mutex> G(R.Cerrojo);
		R.Virtual = Inicio;
		R.Paso = PasoPorLectura;
		// Set after the start and step, so a reader that sees the flag finds them in place.
		R.bVirtual = true;
	}

	void UsarReal() { Reloj().bVirtual = false; }
	bool EsVirtual() { return Reloj().bVirtual; }

	void AvanzarVirtual(double Segundos)
	{
		FReloj& R = Reloj();
		std::lock_guard<std::mutex> G(R.Cerrojo);
		R.Virtual += Segundos;
	}
}

void FDateTime::FijarBaseVirtual(const FDateTime& Base)
{
	FReloj& R = Reloj();
	std::lock_guard<std::mutex> G(R.Cerrojo);
	R.Base = Base;
}

// Unlike Seconds, this does not advance the virtual clock. With the initial base and Virtual at
// 90.25, it gives 08:01:30 and a Fraccion of 2500000.
FDateTime FDateTime::Now()
{
	FReloj& R = Reloj();
	if (R.bVirtual)
	{
		std::lock_guard<std::mutex> G(R.Cerrojo);
		const FDateTime& B = R.Base;
		int64 S = DiasDesdeCivil(B.Ano, unsigned(B.Mes), unsigned(B.Dia)) * 86400 + B.Hora * 3600 + B.Minuto * 60 + B.Segundo;
		const double Entero = std::floor(R.Virtual);
		FDateTime F = CivilDesdeSegundos(S + int64(Entero));
		F.Fraccion = std::clamp(int32((R.Virtual - Entero) * 1e7), 0, 9999999);
		return F;
	}
	timespec Ahora{};
	clock_gettime(CLOCK_REALTIME, &Ahora);
	const std::time_t T = Ahora.tv_sec;
	std::tm L{};
	localtime_r(&T, &L);
	// tm counts years from 1900 and months from 0; nanoseconds become units of 100.
	return {L.tm_year + 1900, L.tm_mon + 1, L.tm_mday, L.tm_hour, L.tm_min, L.tm_sec, int32(Ahora.tv_nsec / 100)};
}

FDateTime FDateTime::UtcNow()
{
	// Virtual time has no time zone, so local and UTC agree.
	if (Reloj().bVirtual) return Now();
	return CivilDesdeSegundos(int64(std::time(nullptr)));
}

// Units of 100 nanoseconds since the start of year 1: one second past it is 10000000.
int64 FDateTime::GetTicks() const
{
	const int64 Dias = DiasDesdeCivil(Ano, unsigned(Mes), unsigned(Dia)) - DiasDesdeCivil(1, 1, 1);
	return ((Dias * 86400) + Hora * 3600 + Minuto * 60 + Segundo) * 10000000LL + Fraccion;
}

FString FDateTime::ToString(const char* Formato) const
{
	FString R;
	for (const char* P = Formato; *P; ++P)
	{
		// A lone % at the end is copied as it is; stepping past it would run over the terminator.
		if (*P != '%' || !P[1]) { R += *P; continue; }
		++P;
		switch (*P)
		{
		case 'd': R += FString::Printf("%02d", Dia); break;
		case 'm': R += FString::Printf("%02d", Mes); break;
		case 'Y': R += FString::Printf("%04d", Ano); break;
		case 'H': R += FString::Printf("%02d", Hora); break;
		case 'M': R += FString::Printf("%02d", Minuto); break;
		case 'S': R += FString::Printf("%02d", Segundo); break;
		default: R += '%'; R += *P; break;
		}
	}
	return R;
}
