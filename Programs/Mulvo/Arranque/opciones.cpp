/*
 * Turns the program's arguments into an FResultadoDeOpciones, checks the folder meant for saved
 * games and supplies the help text. LeerOpciones walks the arguments once from left to right,
 * passing numbers, window sizes and console lines to small helpers that report failure by return
 * value, and puts the first problem in Error as a message for the user. ComprobarCarpetaDeGuardado
 * is separate from the parsing because it touches the disk and may create folders. Nothing here
 * prints or exits, so acting on a message is left to the caller.
 */
#include "opciones.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace mulvo::arranque
{
	namespace
	{
		// A whole non-negative decimal number, nothing else; false on overflow.
		bool LeerNatural(const std::string& Texto, uint64& Valor)
		{
			// 20 digits are enough for the largest uint64, 18446744073709551615; longer text is
			// refused even when the extra digits are leading zeros.
			if (Texto.empty() || Texto.size() > 20) return false;
			// strtoull would accept leading blanks and a sign, and turn "-1" into a huge number,
			// so every character must be a digit first.
			for (char C : Texto)
				if (C < '0' || C > '9') return false;
			// strtoull sets errno on overflow but does not clear it on success, so an old ERANGE
			// would reject a good number.
			errno = 0;
			unsigned long long V = std::strtoull(Texto.c_str(), nullptr, 10);
			if (errno == ERANGE) return false;
			Valor = V;
			return true;
		}

		// Splits at the first x: "1280x720" gives 1280 and 720. "x720" fails on its empty width
		// and "1x2x3" on the height "2x3". Ancho and Alto are written only after both checks pass,
		// so a refused size leaves them as they were.
		bool LeerTamanoDeVentana(const std::string& Texto, int32& Ancho, int32& Alto)
		{
			const size_t X = Texto.find_first_of("xX");
			uint64 W = 0, H = 0;
			if (X == std::string::npos || !LeerNatural(Texto.substr(0, X), W) || !LeerNatural(Texto.substr(X + 1), H)) return false;
			if (W < 320 || H < 200 || W > 7680 || H > 4320) return false;
			Ancho = int32(W);
			Alto = int32(H);
			return true;
		}

		// Pieces left empty are dropped, so "a;;b;" gives just "a" and "b".
		std::vector<std::string> PartirEnPuntoYComa(const std::string& Texto)
		{
			std::vector<std::string> R;
			size_t P = 0;
			for (;;)
			{
				size_t Q = Texto.find(';', P);
				std::string Trozo(mulvo::texto::SinBlancos(std::string_view(Texto).substr(P, Q == std::string::npos ? std::string::npos : Q - P)));
				if (!Trozo.empty()) R.push_back(std::move(Trozo));
				if (Q == std::string::npos) break;
				// After a final ';' P equals the text's length, which substr still accepts: it
				// yields one last empty piece and the loop ends.
				P = Q + 1;
			}
			return R;
		}
	}

	// Stops at the first error, with the options read so far already set in the result. When an
	// option is repeated the last value wins, except that --exec and --teclas add to their lists.
	FResultadoDeOpciones LeerOpciones(int Argc, const char* const* Argv)
	{
		FResultadoDeOpciones R;
		for (int I = 1; I < Argc; ++I)
		{
			std::string A = Argv[I];
			std::string Valor;
			bool bConValor = false;
			// Only the first '=' separates name from value, so "--exec=x a=b" keeps "x a=b" whole.
			if (size_t Igual = A.find('='); A.rfind("--", 0) == 0 && Igual != std::string::npos)
			{
				Valor = A.substr(Igual + 1);
				A = A.substr(0, Igual);
				bConValor = true;
			}
			auto Siguiente = [&](std::string& Destino) {
				if (bConValor) { Destino = Valor; return true; }
				if (I + 1 >= Argc) { R.Error = "Falta el valor de " + A; return false; }
				Destino = Argv[++I];
				return true;
			};
			if (A == "--help" || A == "-h") R.Opciones.bAyuda = true;
			else if (A == "--realtime") R.Opciones.bTiempoReal = true;
			else if (A == "--volcar-lugares") R.Opciones.bVolcarLugares = true;
			else if (A == "--registro") R.Opciones.bRegistro = true;
			else if (A == "--ventana")
			{
				R.Opciones.bVentana = true;
				// The size is optional: taken only when the next word looks like one.
				std::string V;
				// "--ventana 800x600" consumes the size, while in "--ventana --seed 5" the '-'
				// leaves the next word for the loop. An empty value keeps the default size.
				if (bConValor) V = Valor;
				else if (I + 1 < Argc && std::string(Argv[I + 1]).find_first_not_of("0123456789xX") == std::string::npos && Argv[I + 1][0] != '\0') V = Argv[++I];
				if (!V.empty() && !LeerTamanoDeVentana(V, R.Opciones.AnchoDeVentana, R.Opciones.AltoDeVentana))
				{
					R.Error = "--ventana espera un tamano ANCHOxALTO entre 320x200 y 7680x4320: " + V;
					return R;
				}
			}
			else if (A == "--seed")
			{
				std::string V;
				if (!Siguiente(V)) return R;
				if (!LeerNatural(V, R.Opciones.Semilla)) { R.Error = "--seed espera un numero natural (0 a 18446744073709551615): " + V; return R; }
			}
			else if (A == "--frames")
			{
				std::string V;
				uint64 N = 0;
				if (!Siguiente(V)) return R;
				// Fotogramas is signed, so the upper half of the uint64 range is refused before
				// the cast. 0 is accepted here, unlike in --peon, where the number is an interval.
				if (!LeerNatural(V, N) || N > uint64(INT64_MAX)) { R.Error = "--frames espera un numero natural de fotogramas: " + V; return R; }
				R.Opciones.Fotogramas = int64(N);
			}
			else if (A == "--peon")
			{
				std::string V;
				uint64 N = 0;
				if (!Siguiente(V)) return R;
				if (!LeerNatural(V, N) || N == 0 || N > uint64(INT64_MAX)) { R.Error = "--peon espera un numero de fotogramas mayor que 0: " + V; return R; }
				R.Opciones.Peon = int64(N);
			}
			else if (A == "--teclas")
			{
				std::string V, Error;
				if (!Siguiente(V)) return R;
				auto Teclas = LeerTeclas(V, Error);
				if (!Error.empty()) { R.Error = Error; return R; }
				R.Opciones.Teclas.insert(R.Opciones.Teclas.end(), Teclas.begin(), Teclas.end());
			}
			else if (A == "--saved")
			{
				std::string V;
				if (!Siguiente(V)) return R;
				if (V.empty()) { R.Error = "--saved espera una carpeta"; return R; }
				// "--saved --registro" forgot the folder: making one named after the option helps nobody.
				if (V.rfind("--", 0) == 0) { R.Error = "--saved espera una carpeta, no la opcion " + V; return R; }
				R.Opciones.Guardado = FString(V);
			}
			else if (A == "--captura" || A == "--captura-carga")
			{
				std::string V;
				if (!Siguiente(V)) return R;
				if (V.empty()) { R.Error = A + " espera un fichero"; return R; }
				// Relative to where the runner was started, as a person typing the command expects.
				std::error_code E;
				// The error_code overload reports failure without throwing; the path is then kept
				// as typed.
				std::filesystem::path Ruta = std::filesystem::absolute(V, E);
				(A == "--captura" ? R.Opciones.Captura : R.Opciones.CapturaDeCarga) = FString(E ? V : Ruta.lexically_normal().string());
			}
			else if (A == "--exec")
			{
				std::string V;
				if (!Siguiente(V)) return R;
				for (auto& L : PartirEnPuntoYComa(V)) R.Opciones.Exec.push_back(std::move(L));
			}
			else
			{
				// Uses Argv[I] because A has lost any "=value" part by now, so the user sees the
				// word exactly as written.
				R.Error = "Opcion desconocida: " + std::string(Argv[I]) + " (mulvo --help las lista)";
				return R;
			}
		}
		return R;
	}

	// Goes from the kind of path, to creating it, to its permissions, since each step relies on
	// the one before.
	std::string ComprobarCarpetaDeGuardado(const FString& Carpeta)
	{
		namespace fs = std::filesystem;
		const fs::path Ruta(Carpeta.Utf8());
		std::error_code E;
		const fs::file_status Estado = fs::status(Ruta, E);
		if (fs::exists(Estado) && !fs::is_directory(Estado)) return "--saved: " + Carpeta.Utf8() + " no es una carpeta; la partida no se podria guardar";
		// create_directories also returns false when the folder already exists, for instance if
		// another process has just made it, so only a set E counts as failure.
		if (!fs::exists(Estado) && !fs::create_directories(Ruta, E) && E)
			return "--saved: no se puede crear la carpeta " + Carpeta.Utf8() + " (" + E.message() + ")";
		// Creating a file in a folder needs both write and search permission on it.
		if (access(Ruta.c_str(), W_OK | X_OK) != 0) return "--saved: no se puede escribir en la carpeta " + Carpeta.Utf8() + "; la partida no se podria guardar";
		return {};
	}

	// The defaults quoted in this text, such as seed 0 and 1280x720, are written by hand and must
	// change together with those in FOpciones.
	std::string TextoDeAyuda()
	{
		return "Uso: mulvo [--seed N] [--saved DIR] [--exec \"cmd; cmd\"] [--frames N] [--captura FICHERO] [--captura-carga FICHERO] [--peon N] [--teclas \"F TECLA EVENTO; ...\"] [--realtime] [--registro] [--volcar-lugares] [--ventana [AxH]] [--help]\n"
		       "\n"
		       "Arranca la primera escena sin ventana y ejecuta cada linea de la entrada estandar\n"
		       "como la caja de trucos (\"mulvo.Hora 12\", \"mulvo.Nubes\"...).\n"
		       "\n"
		       "  --seed N      semilla de la partida (0 por omision)\n"
		       "  --saved DIR   carpeta de guardado (por omision $XDG_DATA_HOME/Mulvo/Saved o ~/.local/share/Mulvo/Saved)\n"
		       "  --exec \"...\"  lineas de consola, separadas por ';', antes del primer fotograma\n"
		       "  --frames N    numero de fotogramas; sin el, hasta que se cierra la entrada\n"
		       "  --captura F   al terminar, una imagen PNG de la vista y del HUD en F (relativo a la carpeta actual)\n"
		       "  --captura-carga F  una imagen PNG de la pantalla de carga tal como se ve al cargar el mapa\n"
		       "  --peon N      cada N fotogramas y tras el ultimo, una linea [MulvoPeon] con el estado del peon\n"
		       "  --teclas \"...\" antes del fotograma F pulsa o suelta una tecla (nombre del motor) o fija un eje: \"90 W pulsar; 210 W soltar; 5 Mouse2D 2,0\";\n"
		       "                un boton del raton con un punto hace clic alli: \"60 LeftMouseButton pulsar 640,360\"\n"
		       "  --realtime    reloj real y lineas segun llegan (sin el, 60 Hz fijos y una linea por fotograma)\n"
		       "  --registro    las lineas del registro del mundo tambien a la salida de error (siempre van a Logs/Mulvo.log)\n"
		       "  --volcar-lugares  escribe los lugares del pueblo en lugares.txt de la carpeta de guardado\n"
		       "  --ventana [AxH]  jugar en una ventana (1280x720 por omision), en tiempo real, con teclado y raton\n"
		       "  --help        esta ayuda y el orden de registro del arranque\n";
	}
}
