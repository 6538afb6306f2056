#include "Partida/texto_de_partida.h"
#include "Core/Crc.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace mulvo::escena
{
	int64_t segundos_utc_desde_1970()
	{
		using namespace std::chrono;
		return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
	}

	const char* texto_del_rechazo(MotivoDeRechazo Motivo)
	{
		switch (Motivo)
		{
		case MotivoDeRechazo::Ninguno: return "sin fallos";
		case MotivoDeRechazo::Vacio: return "el fichero esta vacio";
		case MotivoDeRechazo::Ajeno: return "no es un fichero de partida";
		case MotivoDeRechazo::Antiguo: return "es de otra version del juego";
		case MotivoDeRechazo::Cortado: return "el fichero esta cortado";
		case MotivoDeRechazo::Danado: return "el fichero esta danado";
		case MotivoDeRechazo::NoSeLee: return "no se puede leer el fichero";
		case MotivoDeRechazo::NoEsFichero: return "no es un fichero normal";
		}
		return "?";
	}

	namespace
	{
		char Minuscula(char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; }

		bool IgualSinMayusculas(std::string_view A, std::string_view B)
		{
			if (A.size() != B.size()) return false;
			for (size_t I = 0; I < A.size(); ++I)
				if (Minuscula(A[I]) != Minuscula(B[I])) return false;
			return true;
		}

		// Reads the digits of "fin=<n>,<crc>" exactly: no sign, no blanks, nothing after.
		bool LeerNumeroExacto(std::string_view T, uint64_t& N)
		{
			if (T.empty() || T.size() > 20) return false;
			const auto R = std::from_chars(T.data(), T.data() + T.size(), N);
			return R.ec == std::errc() && R.ptr == T.data() + T.size();
		}

		uint32_t crc_con_fin_de_linea_lf(std::string_view Texto)
		{
			// The CRC of the text as written, before an editor turned its line feeds into CR LF.
			uint32_t Crc = 0;
			size_t Desde = 0;
			for (size_t I = Texto.find("\r\n"); I != std::string_view::npos; I = Texto.find("\r\n", I + 2))
			{
				Crc = FCrc::Crc32(Texto.data() + Desde, I - Desde, Crc);
				Desde = I + 1;
			}
			return FCrc::Crc32(Texto.data() + Desde, Texto.size() - Desde, Crc);
		}
	}

	bool empieza_por_etiqueta(std::string_view Linea, bool bSinMayusculas)
	{
		if (Linea.size() < EtiquetaDePartida.size()) return false;
		const std::string_view Cabeza = Linea.substr(0, EtiquetaDePartida.size());
		return bSinMayusculas ? IgualSinMayusculas(Cabeza, EtiquetaDePartida) : Cabeza == EtiquetaDePartida;
	}

	namespace
	{
		constexpr std::string_view ClaveDeComprobacion = "comprobacion";

		uint64_t lineas_de(std::string_view Texto)
		{
			uint64_t N = 0;
			for (char C : Texto) N += C == '\n';
			return N;
		}

		// Whether a line's key (or the whole line, without "=") keeps a piece of the check's key: one damaged
		// byte, or two far apart, leave one of these pieces whole. No key of the game holds one.
		bool resto_de_comprobacion(std::string_view Linea)
		{
			std::string K(Linea.substr(0, std::min(Linea.find('='), Linea.size())));
			for (char& C : K) C = Minuscula(C);
			for (const char* Trozo : {"compro", "mprob", "robac", "bacio"})
				if (K.find(Trozo) != std::string::npos) return true;
			return false;
		}

		// "<lines>,<crc>" of the bytes given, as a check line's value.
		std::string valor_de_comprobacion(std::string_view Cubierto)
		{
			return std::to_string(lineas_de(Cubierto)) + "," + std::to_string(FCrc::Crc32(Cubierto.data(), Cubierto.size()));
		}
	}

	std::string con_comprobacion(std::string_view Texto)
	{
		const size_t FinDeEtiqueta = Texto.find('\n');
		if (FinDeEtiqueta == std::string_view::npos) return std::string(Texto);
		const std::string_view Cuerpo = Texto.substr(FinDeEtiqueta + 1);
		// The second line covers the body, the first covers the second line and the body: losing
		// either line, or a byte of its key, still leaves a check that tells the rest.
		const std::string Segunda = std::string(ClaveDeComprobacion) + "=" + valor_de_comprobacion(Cuerpo) + "\n";
		const std::string Cubierto = Segunda + std::string(Cuerpo);
		std::string R;
		R.reserve(Texto.size() + 64);
		R.append(Texto.substr(0, FinDeEtiqueta + 1));
		R += std::string(ClaveDeComprobacion) + "=" + valor_de_comprobacion(Cubierto) + "\n";
		R += Cubierto;
		return R;
	}

	bool texto_comprobado(std::string_view Texto, bool& bConComprobacion)
	{
		bConComprobacion = false;
		if (Texto.substr(0, 3) == "\xEF\xBB\xBF") Texto.remove_prefix(3);
		size_t Pos = Texto.find('\n');
		while (Pos != std::string_view::npos && Pos + 1 < Texto.size())
		{
			const size_t Inicio = Pos + 1, Fin = Texto.find('\n', Inicio);
			std::string_view Linea = Texto.substr(Inicio, (Fin == std::string_view::npos ? Texto.size() : Fin) - Inicio);
			if (!Linea.empty() && Linea.back() == '\r') Linea.remove_suffix(1);
			std::string_view K, V;
			if (!partir_linea(Linea, K, V) || !misma_clave(K, ClaveDeComprobacion)) break;
			bConComprobacion = true;
			// A check line with nothing after it: the file ends inside its check.
			if (Fin == std::string_view::npos) return false;
			const std::string_view Cubierto = Texto.substr(Fin + 1);
			const size_t Coma = V.find(',');
			uint64_t Numero = 0, Crc = 0;
			if (Coma == std::string_view::npos || !LeerNumeroExacto(V.substr(0, Coma), Numero) || !LeerNumeroExacto(V.substr(Coma + 1), Crc)) return false;
			if (lineas_de(Cubierto) != Numero || (Crc != FCrc::Crc32(Cubierto.data(), Cubierto.size()) && Crc != crc_con_fin_de_linea_lf(Cubierto))) return false;
			Pos = Fin;
		}
		return true;
	}

	PartidaComprobada comprobar_partida(std::string_view Texto)
	{
		PartidaComprobada R;
		if (Texto.substr(0, 3) == "\xEF\xBB\xBF") Texto.remove_prefix(3);
		// Lines with the offset where each starts and where the next one begins.
		struct FLinea { std::string_view Texto; size_t Inicio; size_t Siguiente; };
		std::vector<FLinea> Lineas;
		for (size_t I = 0; I < Texto.size();)
		{
			size_t J = I;
			while (J < Texto.size() && Texto[J] != '\n' && Texto[J] != '\r') ++J;
			size_t Siguiente = J;
			if (Siguiente < Texto.size() && Texto[Siguiente] == '\r' && Siguiente + 1 < Texto.size() && Texto[Siguiente + 1] == '\n') ++Siguiente;
			if (Siguiente < Texto.size()) ++Siguiente;
			if (J > I) Lineas.push_back({Texto.substr(I, J - I), I, Siguiente});
			I = Siguiente > I ? Siguiente : I + 1;
		}
		bool bSoloBlancos = true;
		for (const FLinea& L : Lineas)
			for (char C : L.Texto) bSoloBlancos = bSoloBlancos && (C == ' ' || C == '\t');
		if (Lineas.empty() || bSoloBlancos) return R;

		const std::string_view Primera = Lineas.front().Texto;
		if (!empieza_por_etiqueta(Primera, true))
		{
			// "mulvo.save.v" with another version is an old (or newer) save, not a foreign file.
			const std::string_view Familia = EtiquetaDePartida.substr(0, EtiquetaDePartida.size() - 1);
			R.Motivo = (Primera.size() >= Familia.size() && IgualSinMayusculas(Primera.substr(0, Familia.size()), Familia)) ? MotivoDeRechazo::Antiguo
			                                                                                                             : MotivoDeRechazo::Ajeno;
			return R;
		}
		// No "key=value" line after the tag (nothing, or the file ends inside the first check's key): a save cut
		// short, which would otherwise be read as a game of defaults.
		bool bConValores = false;
		for (size_t I = 1; I < Lineas.size() && !bConValores; ++I) bConValores = Lineas[I].Texto.find('=') != std::string_view::npos;
		if (!bConValores)
		{
			R.Motivo = MotivoDeRechazo::Cortado;
			return R;
		}
		// The check lines stand right after the tag; each covers every byte after its own line.
		size_t Comprobaciones = 0;
		for (size_t I = 1; I < Lineas.size(); ++I)
		{
			std::string_view K, V;
			if (!partir_linea(Lineas[I].Texto, K, V) || !misma_clave(K, ClaveDeComprobacion)) break;
			++Comprobaciones;
			const std::string_view Cubierto = Texto.substr(Lineas[I].Siguiente);
			const size_t Coma = V.find(',');
			uint64_t Numero = 0, Crc = 0;
			if (Coma == std::string_view::npos || !LeerNumeroExacto(V.substr(0, Coma), Numero) || !LeerNumeroExacto(V.substr(Coma + 1), Crc))
			{
				R.Motivo = MotivoDeRechazo::Danado;
				return R;
			}
			const uint64_t Tiene = lineas_de(Cubierto);
			if (Tiene != Numero || (Crc != FCrc::Crc32(Cubierto.data(), Cubierto.size()) && Crc != crc_con_fin_de_linea_lf(Cubierto)))
			{
				// Fewer lines than it counted: the file lost its end.
				R.Motivo = Tiene < Numero ? MotivoDeRechazo::Cortado : MotivoDeRechazo::Danado;
				return R;
			}
		}
		// The game writes its tag alone on its line: in a checked file anything else there is damage, so the
		// check answers for the tag too.
		if (Comprobaciones > 0 && Primera != EtiquetaDePartida)
		{
			R.Motivo = MotivoDeRechazo::Danado;
			return R;
		}
		// No check, but the first lines hold what is left of one (a cut or damaged key): not a file written without them.
		for (size_t I = 1; Comprobaciones == 0 && I < Lineas.size() && I <= 2; ++I)
			if (resto_de_comprobacion(Lineas[I].Texto))
			{
				R.Motivo = I + 1 == Lineas.size() ? MotivoDeRechazo::Cortado : MotivoDeRechazo::Danado;
				return R;
			}
		const FLinea& Ultima = Lineas.back();
		std::string_view Clave, Valor;
		const bool bCierreAntiguo = Lineas.size() >= 2 && partir_linea(Ultima.Texto, Clave, Valor) && Clave == "fin";
		// A check line after the lines of the game, or a closing line that is not the last one, is damage.
		for (size_t I = 1 + Comprobaciones; I < Lineas.size(); ++I)
		{
			std::string_view K, V;
			if (!partir_linea(Lineas[I].Texto, K, V)) continue;
			if ((K == "fin" && I + 1 < Lineas.size()) || misma_clave(K, ClaveDeComprobacion))
			{
				R.Motivo = MotivoDeRechazo::Danado;
				return R;
			}
		}
		if (!bCierreAntiguo || Comprobaciones > 0)
		{
			// Checked, or a file with no check (written by hand or by an older build): its lines are read as they are.
			R.Motivo = MotivoDeRechazo::Ninguno;
			R.Lineas.reserve(Lineas.size());
			for (size_t I = 1 + Comprobaciones; I < Lineas.size(); ++I) R.Lineas.push_back(Lineas[I].Texto);
			return R;
		}
		// An older save: its closing line must end the file (one line feed at most after it).
		const size_t FinDeUltima = Ultima.Inicio + Ultima.Texto.size();
		const std::string_view Resto = Texto.substr(FinDeUltima);
		const size_t Coma = Valor.find(',');
		uint64_t Numero = 0, Crc = 0;
		const std::string_view Firmado = Texto.substr(0, Ultima.Inicio);
		if (Coma == std::string_view::npos || !LeerNumeroExacto(Valor.substr(0, Coma), Numero) || !LeerNumeroExacto(Valor.substr(Coma + 1), Crc) ||
		    !(Resto.empty() || Resto == "\n" || Resto == "\r\n") || Numero != lineas_de(Firmado) ||
		    (Crc != FCrc::Crc32(Firmado.data(), Firmado.size()) && Crc != crc_con_fin_de_linea_lf(Firmado)))
		{
			R.Motivo = MotivoDeRechazo::Danado;
			return R;
		}
		R.Motivo = MotivoDeRechazo::Ninguno;
		R.Lineas.reserve(Lineas.size() - 2);
		for (size_t I = 1; I + 1 < Lineas.size(); ++I) R.Lineas.push_back(Lineas[I].Texto);
		return R;
	}

	void anadir_linea(std::string& T, const char* Formato, ...)
	{
		char B[512];
		va_list A;
		va_start(A, Formato);
		const int N = std::vsnprintf(B, sizeof B, Formato, A);
		va_end(A);
		if (N > 0) T.append(B, std::min<size_t>(size_t(N), sizeof B - 1));
		T += '\n';
	}

	bool partir_linea(std::string_view Linea, std::string_view& Clave, std::string_view& Valor)
	{
		const size_t Igual = Linea.find('=');
		if (Igual == std::string_view::npos) return false;
		Clave = Linea.substr(0, Igual);
		Valor = Linea.substr(Igual + 1);
		return true;
	}

	bool misma_clave(std::string_view Clave, std::string_view Nombre) { return IgualSinMayusculas(Clave, Nombre); }

	std::vector<std::string_view> campos_de_valor(std::string_view Valor)
	{
		std::vector<std::string_view> R;
		size_t I = 0;
		while (I <= Valor.size())
		{
			const size_t Coma = std::min(Valor.find(',', I), Valor.size());
			if (Coma > I) R.push_back(Valor.substr(I, Coma - I));
			I = Coma + 1;
		}
		return R;
	}

	namespace
	{
		// Blanks skipped, optional sign, digits; saturates; no digit gives 0.
		template <typename T> T LeerConSigno(std::string_view Texto)
		{
			size_t I = 0;
			while (I < Texto.size() && (Texto[I] == ' ' || (Texto[I] >= '\t' && Texto[I] <= '\r'))) ++I;
			bool bNegativo = false;
			if (I < Texto.size() && (Texto[I] == '+' || Texto[I] == '-')) bNegativo = Texto[I++] == '-';
			// Accumulate as a negative number, whose range is the larger one.
			T Valor = 0;
			bool bSatura = false;
			for (; I < Texto.size() && Texto[I] >= '0' && Texto[I] <= '9'; ++I)
			{
				const T D = T(Texto[I] - '0');
				if (bSatura) continue;
				if (Valor < (std::numeric_limits<T>::min() + D) / 10) bSatura = true;
				else Valor = T(Valor * 10 - D);
			}
			if (bSatura) return bNegativo ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
			if (!bNegativo) return Valor == std::numeric_limits<T>::min() ? std::numeric_limits<T>::max() : T(-Valor);
			return Valor;
		}
	}

	int32_t leer_campo_int32(std::string_view Texto) { return LeerConSigno<int32_t>(Texto); }
	int64_t leer_campo_int64(std::string_view Texto) { return LeerConSigno<int64_t>(Texto); }

	uint64_t leer_campo_uint64(std::string_view Texto)
	{
		const std::string Copia(Texto.substr(0, std::min<size_t>(Texto.size(), 64)));
		errno = 0;
		return std::strtoull(Copia.c_str(), nullptr, 10);
	}

	double leer_campo_real(std::string_view Texto)
	{
		const std::string Copia(Texto.substr(0, std::min<size_t>(Texto.size(), 64)));
		return std::strtod(Copia.c_str(), nullptr);
	}

	std::string texto_de_seccion(std::string_view Texto)
	{
		std::string R(Texto);
		for (char& C : R)
			if (C == ',' || (unsigned char)C < 32 || C == 127) C = ' ';
		return R;
	}

	bool es_caracter_de_control(std::string_view T, size_t I, size_t L)
	{
		if (I + L > T.size() || L < 2) return L == 1 && I < T.size() && (static_cast<unsigned char>(T[I]) < 32 || T[I] == 127);
		const auto B = [&T, I](size_t K) { return static_cast<unsigned char>(T[I + K]); };
		if (L == 2) return (B(0) == 0xC2 && B(1) < 0xA0) || (B(0) == 0xD8 && B(1) == 0x9C); // C1, U+061C
		if (L != 3) return false;
		const uint32_t P = (uint32_t(B(0) & 0x0F) << 12) | (uint32_t(B(1) & 0x3F) << 6) | uint32_t(B(2) & 0x3F);
		return (P >= 0x200B && P <= 0x200F) || (P >= 0x2028 && P <= 0x202E) || (P >= 0x2060 && P <= 0x206F) || P == 0xFEFF;
	}

	std::string texto_imprimible(std::string_view T)
	{
		std::string R;
		R.reserve(T.size());
		for (size_t I = 0; I < T.size();)
		{
			const unsigned char C = static_cast<unsigned char>(T[I]);
			if (C < 0x80)
			{
				if (C >= 32 && C != 127) R += char(C);
				++I;
				continue;
			}
			// The length a lead byte announces; overlong, surrogate and beyond-range forms are not characters.
			const size_t L = C >= 0xC2 && C <= 0xDF ? 2 : C >= 0xE0 && C <= 0xEF ? 3 : C >= 0xF0 && C <= 0xF4 ? 4 : 0;
			bool bEntero = L > 0 && I + L <= T.size();
			for (size_t K = 1; bEntero && K < L; ++K) bEntero = (static_cast<unsigned char>(T[I + K]) & 0xC0) == 0x80;
			if (bEntero && L >= 3)
			{
				const unsigned char D = static_cast<unsigned char>(T[I + 1]);
				bEntero = !(C == 0xE0 && D < 0xA0) && !(C == 0xED && D >= 0xA0) && !(C == 0xF0 && D < 0x90) && !(C == 0xF4 && D >= 0x90);
			}
			if (bEntero && !es_caracter_de_control(T, I, L)) R.append(T.substr(I, L)), I += L;
			else if (bEntero) I += L;
			else ++I;
		}
		return R;
	}

	std::string hora_de_partida(double Hora)
	{
		if (!std::isfinite(Hora)) Hora = 0.0;
		// Whole ten-thousandths, truncated; the small lift keeps 0.3 from reading as 0.2999.
		double Unidades = std::floor(Hora * 10000.0 + 1e-7);
		if (Hora < 24.0 && Unidades >= 240000.0) Unidades = 239999.0;
		char B[64];
		std::snprintf(B, sizeof(B), "%.4f", Unidades / 10000.0);
		return B;
	}

	std::string apartar_partida_rechazada(const std::string& Ruta)
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		if (!fs::exists(fs::path(Ruta), Error)) return std::string();
		for (int N = 1; N < 1000; ++N)
		{
			const std::string Destino = Ruta + ".rechazada" + (N > 1 ? "." + std::to_string(N) : std::string());
			if (fs::exists(fs::path(Destino), Error)) continue;
			fs::rename(fs::path(Ruta), fs::path(Destino), Error);
			return Error ? std::string() : Destino;
		}
		return std::string();
	}
}
