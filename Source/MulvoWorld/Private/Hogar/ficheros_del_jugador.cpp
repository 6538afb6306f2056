/*
 * Reads text files within the caller's limits, copies rejected files aside and holds two flags
 * shared by the whole process. Reading goes block by block and reports in L which lines were
 * dropped and whether the text was truncated or its last line cut. Copying takes the first free
 * numbered name beside the file, unless it meets an identical copy on the way.
 */
#include "Hogar/ficheros_del_jugador.h"
#include "Platform/EscrituraDurable.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace mulvo::escena
{
	// Errors and missing paths give false, so a caller's own open has to deal with those. Links
	// are followed: a link to a regular file counts as one.
	bool hay_algo_que_no_es_fichero(const std::string& Ruta)
	{
		std::error_code Error;
		const std::filesystem::file_status E = std::filesystem::status(std::filesystem::path(Ruta), Error);
		return !Error && std::filesystem::exists(E) && !std::filesystem::is_regular_file(E);
	}

	bool leer_fichero_de_texto(const FString& Ruta, size_t MaximoDeLinea, size_t MaximoDeTexto, LecturaDeFicheroDeTexto& L)
	{
		L = LecturaDeFicheroDeTexto();
		if (hay_algo_que_no_es_fichero(Ruta.Utf8()))
		{
			L.NoEsFichero = true;
			return false;
		}
		std::ifstream F(Ruta.Utf8(), std::ios::binary);
		if (!F) return false;
		std::string Linea;
		bool bLarga = false, bAlgo = false;
		char Bloque[4096];
		while (F && !L.Truncado)
		{
			F.read(Bloque, sizeof Bloque);
			const std::streamsize N = F.gcount();
			if (N <= 0) break;
			bAlgo = true;
			for (std::streamsize I = 0; I < N; ++I)
			{
				const char C = Bloque[I];
				if (C == '\n')
				{
					if (bLarga) ++L.LineasLargas;
					else
					{
						// The 1 is the line feed. A line that does not fit is left out whole, and
						// reading ends there.
						if (L.Texto.size() + Linea.size() + 1 > MaximoDeTexto)
						{
							L.Truncado = true;
							break;
						}
						L.Texto += Linea;
						L.Texto += '\n';
					}
					Linea.clear();
					bLarga = false;
				}
				else if (!bLarga && Linea.size() < MaximoDeLinea) Linea += C;
				else
				{
					// The flag drops the rest of the line up to its line feed, even across blocks.
					// With a limit of 3, "abcd" adds nothing to the text and one to LineasLargas.
					bLarga = true;
					Linea.clear();
				}
			}
		}
		if (F.bad()) return false;
		if (!L.Truncado && (bLarga || !Linea.empty()))
		{
			// A last line without its line feed: the file was cut in the middle of it.
			L.Cortado = bAlgo;
			if (bLarga) ++L.LineasLargas;
			else L.Texto += Linea;
		}
		return true;
	}

	std::string copiar_aparte_rechazado(const std::string& Ruta)
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		const auto Leer = [](const std::string& R) {
			std::ifstream F(R, std::ios::binary);
			return std::string((std::istreambuf_iterator<char>(F)), std::istreambuf_iterator<char>());
		};
		// Anything this large is not a file of ours worth a copy.
		const uintmax_t Tamano = fs::file_size(fs::path(Ruta), Error);
		if (Error || Tamano > (16u << 20)) return std::string();
		const std::string Bytes = Leer(Ruta);
		for (int N = 1; N < 1000; ++N)
		{
			const std::string Destino = Ruta + ".rechazada" + (N > 1 ? "." + std::to_string(N) : std::string());
			if (fs::exists(fs::path(Destino), Error))
			{
				// Rejecting the same content again returns the copy already made instead of using
				// up another number.
				if (fs::file_size(fs::path(Destino), Error) == Tamano && Leer(Destino) == Bytes) return Destino;
				continue;
			}
			return FEscrituraDurable::Escribir(FString(Destino), Bytes.data(), Bytes.size()) ? Destino : std::string();
		}
		return std::string();
	}

	bool& controles_rehusados()
	{
		static bool bRehusados = false;
		return bRehusados;
	}

	namespace
	{
		std::atomic<bool>& ControlesSinGuardar()
		{
			static std::atomic<bool> B{false};
			return B;
		}
	}

	void anotar_controles_sin_guardar() { ControlesSinGuardar() = true; }

	// Reading and clearing are one atomic step, so a note made meanwhile by another thread is not
	// lost.
	bool sacar_controles_sin_guardar() { return ControlesSinGuardar().exchange(false); }
}
