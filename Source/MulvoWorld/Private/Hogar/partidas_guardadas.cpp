/*
 * Lists the saved games in a folder and prepares what a menu shows of them: header, order, pages,
 * ages, durations and thumbnails. listar_partidas reads each save, has leer_cabecera_de_partida
 * pick out the known keys, drops those without the right first line and sorts the rest. Bad
 * numbers fall back to a default instead of failing, so one damaged field does not hide a save. An
 * entry's Fichero is the name without extension, from which the path functions rebuild the save's
 * and the thumbnail's paths.
 */
#include "Hogar/partidas_guardadas.h"
#include "Hogar/nombres_de_partida.h"
#include "Hogar/ficheros_del_jugador.h"
#include "Partida/texto_de_partida.h"
#include "Platform/EscrituraDurable.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/RedimensionDeImagen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace mulvo::escena
{
	namespace
	{
		// Reads an optional minus and the digits after it, stopping at the first other character:
		// "12abc" gives 12. No digits, or a value out of range, gives the default.
		template <typename T> T LeerEntero(std::string_view Texto, T PorDefecto)
		{
			size_t I = 0;
			const bool bNegativo = !Texto.empty() && Texto[0] == '-';
			if (bNegativo) ++I;
			const size_t Inicio = I;
			// Accumulate negatively: the larger half of the range.
			T Valor = 0;
			for (; I < Texto.size() && Texto[I] >= '0' && Texto[I] <= '9'; ++I)
			{
				const T D = T(Texto[I] - '0');
				// Tests before multiplying, so the signed value never overflows. For 32 bits,
				// -214748364 followed by an 8 just fits, and followed by a 9 gives the default.
				if (Valor < (std::numeric_limits<T>::min() + D) / 10) return PorDefecto;
				Valor = T(Valor * 10 - D);
			}
			if (I == Inicio) return PorDefecto;
			if (bNegativo) return Valor;
			// The lowest value has no positive counterpart: "2147483648" as 32 bits ends here and
			// gives the default.
			return Valor == std::numeric_limits<T>::min() ? PorDefecto : T(-Valor);
		}

		uint32_t LeerSinSigno32(std::string_view Texto)
		{
			uint64_t Valor = 0;
			size_t I = 0;
			for (; I < Texto.size() && Texto[I] >= '0' && Texto[I] <= '9'; ++I)
			{
				Valor = Valor * 10 + uint64_t(Texto[I] - '0');
				// Checking after each digit also keeps the 64-bit sum from wrapping, however long
				// the text is.
				if (Valor > 0xFFFFFFFFull) return 0;
			}
			return uint32_t(Valor);
		}

		char Minuscula(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }
	}

	int32_t leer_entero(std::string_view Texto, int32_t PorDefecto) { return LeerEntero<int32_t>(Texto, PorDefecto); }
	int64_t leer_entero64(std::string_view Texto, int64_t PorDefecto) { return LeerEntero<int64_t>(Texto, PorDefecto); }

	double leer_real(std::string_view Texto, double PorDefecto)
	{
		// strtod needs a terminated string, which a view does not promise. The copy is capped at
		// 64 characters.
		const std::string Copia(Texto.substr(0, std::min<size_t>(Texto.size(), 64)));
		char* Fin = nullptr;
		const double V = std::strtod(Copia.c_str(), &Fin);
		return Fin == Copia.c_str() ? PorDefecto : V;
	}

	// The first line must carry the label; otherwise the entry goes back before Valida is set and
	// the listing drops it. Lines after it may come in any order, unknown keys are ignored, and a
	// repeated key keeps its last value.
	EntradaDePartida leer_cabecera_de_partida(const std::string& Fichero, std::string_view Texto)
	{
		EntradaDePartida E;
		E.Fichero = Fichero;
		bool bPrimera = true, bConDia = false;
		// The <= lets an empty text through once, as one empty line that goes to the label test.
		for (size_t I = 0; I <= Texto.size();)
		{
			size_t Fin = Texto.find('\n', I);
			if (Fin == std::string_view::npos) Fin = Texto.size();
			std::string_view Linea = Texto.substr(I, Fin - I);
			I = Fin + 1;
			// Accepts files with Windows line ends.
			if (!Linea.empty() && Linea.back() == '\r') Linea.remove_suffix(1);
			if (bPrimera)
			{
				bPrimera = false;
				if (!empieza_por_etiqueta(Linea, false)) return E;
				E.Valida = true;
				continue;
			}
			std::string_view Clave, Valor;
			if (!partir_linea(Linea, Clave, Valor)) continue;
			if (Clave == "nombre") E.NombreMostrado = limpiar_nombre(Valor);
			else if (Clave == "guardada") E.Guardada = leer_entero64(Valor, 0);
			else if (Clave == "jugado_s") E.JugadoS = leer_entero64(Valor, 0);
			else if (Clave == "modo") E.Modo = leer_entero(Valor, 0);
			else if (Clave == "dia") E.Dia = leer_entero(Valor, 0), bConDia = true;
			else if (Clave == "hora") E.Hora = leer_real(Valor, 12.0);
			else if (Clave == "dinero") E.Dinero = leer_entero(Valor, 0);
			else if (Clave == "hechos") E.Hechos = std::popcount(LeerSinSigno32(Valor));
			else if (Clave == "objetivos_total") E.ObjetivosTotal = leer_entero(Valor, 0);
			else if (Clave == "lugar") E.Lugar = limpiar_nombre(Valor);
			else if (Clave == "fecha")
			{
				const size_t A = Valor.find('-');
				// Both hyphens must be there, or the date is left as it was.
				const size_t B = A == std::string_view::npos || A + 1 >= Valor.size() ? std::string_view::npos : Valor.find('-', A + 1);
				if (B == std::string_view::npos) continue;
				E.Fecha.Anio = leer_entero(Valor.substr(0, A), 0);
				E.Fecha.Mes = leer_entero(Valor.substr(A + 1, B - A - 1), 0);
				E.Fecha.Dia = leer_entero(Valor.substr(B + 1), 0);
				// The month is checked before dias_del_mes is asked about it. "1998-2-30" is read
				// in full but is not valid, as that February has 28 days.
				E.FechaValida = E.Fecha.Anio > 0 && E.Fecha.Mes >= 1 && E.Fecha.Mes <= 12 && E.Fecha.Dia >= 1 &&
				                E.Fecha.Dia <= dias_del_mes(E.Fecha.Mes, E.Fecha.Anio);
			}
		}
		// A save without a usable name shows its file's name.
		if (E.NombreMostrado.empty()) E.NombreMostrado = E.Fichero.empty() ? std::string("Mi mundo") : E.Fichero;
		// The day counter is what the game keeps: the date shown is the calendar's date of that day, also for
		// saves written while the start date was drawn from the seed.
		if (E.FechaValida && bConDia) E.Fecha = fecha_de_dia(E.Dia);
		return E;
	}

	void ordenar_partidas(std::vector<EntradaDePartida>& Partidas)
	{
		// Newest first, then by name. Entries equal in both keep the order they were found in.
		std::stable_sort(Partidas.begin(), Partidas.end(), [](const EntradaDePartida& A, const EntradaDePartida& B) {
			if (A.Guardada != B.Guardada) return A.Guardada > B.Guardada;
			return A.NombreMostrado < B.NombreMostrado;
		});
	}

	std::vector<EntradaDePartida> listar_partidas(const FString& Carpeta)
	{
		std::vector<EntradaDePartida> R;
		TArray<FString> Ficheros;
		IFileManager::Get().FindFiles(Ficheros, *Carpeta, "*.save");
		for (const FString& F : Ficheros)
		{
			FString Texto;
			// A named pipe among the saves is not opened (it would wait for ever) nor listed.
			if (hay_algo_que_no_es_fichero(FPaths::Combine(Carpeta, F).Utf8())) continue;
			// A save that cannot be read is skipped, and the rest are still listed.
			if (!FFileHelper::LoadFileToString(Texto, *FPaths::Combine(Carpeta, F))) continue;
			EntradaDePartida E = leer_cabecera_de_partida(FPaths::GetBaseFilename(F).Utf8(), Texto.Utf8());
			if (E.Valida) R.push_back(std::move(E));
		}
		ordenar_partidas(R);
		return R;
	}

	// Compares without regard to ASCII case. Returns -1 when nothing matches, and the last match
	// when names differ only in case.
	int32_t indice_de_partida(const std::vector<EntradaDePartida>& Partidas, std::string_view Fichero)
	{
		int32_t Indice = -1;
		for (size_t I = 0; I < Partidas.size(); ++I)
		{
			const std::string& F = Partidas[I].Fichero;
			if (F.size() != Fichero.size()) continue;
			bool bIgual = true;
			for (size_t K = 0; K < F.size() && bIgual; ++K) bIgual = Minuscula(F[K]) == Minuscula(Fichero[K]);
			if (bIgual) Indice = int32_t(I);
		}
		return Indice;
	}

	int32_t paginas_de_partidas(size_t Entradas)
	{
		// Rounds up, and an empty list still has one page.
		return std::max<int32_t>(1, int32_t((Entradas + PartidasPorPagina - 1) / PartidasPorPagina));
	}

	std::string texto_hace(int64_t S)
	{
		// A time in the future, as after setting the clock back, reads as just now. Each unit is
		// cut, not rounded: 7300 s gives 2 h.
		S = std::max<int64_t>(0, S);
		if (S <= 9) return "hace un momento";
		if (S <= 59) return "hace " + std::to_string(S) + " s";
		if (S <= 3599) return "hace " + std::to_string(S / 60) + " min";
		if (S <= 86399) return "hace " + std::to_string(S / 3600) + " h";
		const int64_t D = S / 86400;
		return "hace " + std::to_string(D) + (D == 1 ? " dia" : " dias");
	}

	std::string texto_de_duracion(int64_t S)
	{
		// Seconds are dropped: 3700 s is 61 min, shown as "1 h 1 min".
		const int64_t M = std::max<int64_t>(0, S) / 60;
		if (M == 0) return "menos de 1 min";
		if (M <= 59) return std::to_string(M) + " min";
		return std::to_string(M / 60) + " h " + std::to_string(M % 60) + " min";
	}

	// The functions that take Fichero add the extension themselves, so they need the name without
	// it. The local save and the current thumbnail lie one folder higher, outside the one for the
	// saves.
	FString carpeta_de_partidas() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "Partidas"); }
	FString RutaDePartida(const FString& Fichero) { return FPaths::Combine(carpeta_de_partidas(), Fichero + ".save"); }
	FString ruta_de_miniatura(const FString& Fichero) { return FPaths::Combine(carpeta_de_partidas(), Fichero + ".png"); }
	FString ruta_de_miniatura(const PartidaGuardada& Partida) { return ruta_de_miniatura(FString(Partida.Fichero)); }
	FString ruta_de_miniatura_actual() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "miniatura_actual.png"); }
	FString ruta_de_partida_local() { return FPaths::Combine(FPaths::ProjectSavedDir(), "SaveGames", "mulvo_local.save"); }

	int32_t alto_de_miniatura(int32_t Ancho, int32_t Alto)
	{
		if (Ancho <= 0 || Alto <= 0) return 1;
		// Keeps the image's proportions, rounds to the nearest pixel and never goes below 1. A
		// 1920 by 1080 image gives nine sixteenths of the thumbnail's width.
		return std::max<int32_t>(1, int32_t(std::floor(double(Alto) * AnchoDeMiniatura / double(Ancho) + 0.5)));
	}

	bool guardar_miniatura(int32_t Ancho, int32_t Alto, const TArray<uint8>& BGRA, const FString& Ruta)
	{
		// The buffer must hold exactly four bytes a pixel, since the resize trusts the sizes
		// given. The product is taken in size_t so that large images do not overflow 32 bits.
		if (Ancho <= 0 || Alto <= 0 || size_t(Ancho) * size_t(Alto) * 4 != BGRA.size()) return false;
		const int32_t AltoChico = alto_de_miniatura(Ancho, Alto);
		TArray<uint8> Chica, Png;
		// Each step runs only if the one before it succeeded, so a failed resize or encoding
		// leaves the file at Ruta untouched.
		return FRedimensionDeImagen::RedimensionarBGRA(BGRA.GetData(), BGRA.size(), Ancho, Alto, AnchoDeMiniatura, AltoChico, Chica) &&
		       FPng::Codificar(Chica.GetData(), AnchoDeMiniatura, AltoChico, Png) && FEscrituraDurable::Escribir(Ruta, Png.GetData(), Png.size());
	}
}
