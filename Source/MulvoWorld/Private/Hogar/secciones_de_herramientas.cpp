/*
 * Turns the player's tools, hardware-shop purchases, soil, felled trees and dug holes into
 * key=value save lines, and reads such lines back. Each reader takes one line at a time and
 * returns true once the key is one of its own, even when the value is then dropped as malformed;
 * false leaves the line for another reader. List entries are appended and nothing is cleared
 * first, so loading the same lines twice into one player duplicates them. Writer and reader share
 * the field order, so the two must change together.
 */
#include "Hogar/secciones_de_herramientas.h"
#include "Partida/texto_de_partida.h"

#include <algorithm>
#include <cinttypes>

namespace mulvo::escena
{
	std::string lineas_de_herramientas(const VidaDelJugador& V, int32_t Hoy)
	{
		std::string T;
		anadir_linea(T, "herramientas_iniciadas=%d", V.HerramientasIniciadas() ? 1 : 0);
		for (int I = 0; I < 10; ++I)
		{
			const HerramientaPropia& H = V.Herramientas[I];
			// Slots with state 0 are skipped, so a load leaves them as the target player already
			// had them.
			if (H.Estado != 0) anadir_linea(T, "herramienta=%d,%d,%d,%d", I, int(H.Estado), H.Condicion, H.DiaDeEncargo());
		}
		// Purchases older than the window stay out of the save; the 64-bit subtraction keeps a
		// very low Hoy from overflowing.
		for (const CompraDeFerreteria& C : V.ComprasDeFerreteria)
			if (int64_t(C.Dia) >= int64_t(Hoy) - DiasDeComprasDeFerreteria)
				anadir_linea(T, "ferreteria_compra=%d,%d,%d", int(C.Herramienta), C.Dia, C.Minuto);
		return T;
	}

	bool leer_linea_de_herramientas(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		if (misma_clave(Clave, "herramientas_iniciadas"))
		{
			V.HerramientasIniciadas() = leer_campo_bool(Valor);
			return true;
		}
		const bool bHerramienta = misma_clave(Clave, "herramienta");
		if (!bHerramienta && !misma_clave(Clave, "ferreteria_compra")) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		if (C.size() != (bHerramienta ? 4u : 3u)) return true;
		const int32_t Indice = leer_campo_int32(C[0]);
		// Guards the ten-slot array; purchases obey the same range.
		if (Indice < 0 || Indice > 9) return true;
		// Fields 3,9,1200,-1 end up in slot 3 as state 3, condition 1000 and order day -1.
		if (bHerramienta)
			V.Herramientas[Indice] = {uint8_t(std::clamp(leer_campo_int32(C[1]), 0, 3)), std::clamp(leer_campo_int32(C[2]), 0, 1000),
			                          leer_campo_int32(C[3])};
		else
			V.ComprasDeFerreteria.push_back({uint8_t(Indice), leer_campo_int32(C[1]), leer_campo_int32(C[2])});
		return true;
	}

	std::string lineas_de_tierra(const VidaDelJugador& V)
	{
		std::string T;
		anadir_linea(T, "tierra=%d", V.Existencias[4]);
		for (const ArbolTalado& A : V.Talados)
			anadir_linea(T, "talado=%" PRIu64 ",%" PRId64 ",%" PRId64 ",%d,%d,%d", A.Clave, A.X, A.Y, A.Valor, int(A.Tipo), A.Tamano);
		for (const Hoyo& H : V.Hoyos) anadir_linea(T, "hoyo=%" PRId64 ",%" PRId64 ",%d,%d,%d", H.X, H.Y, H.Profundidad, H.Espuertas, H.Dia);
		return T;
	}

	bool leer_linea_de_tierra(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		if (misma_clave(Clave, "tierra"))
		{
			// A negative count loads as 0.
			V.Existencias[4] = std::max(0, leer_campo_int32(Valor));
			return true;
		}
		const bool bTalado = misma_clave(Clave, "talado");
		if (!bTalado && !misma_clave(Clave, "hoyo")) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		if (C.size() != (bTalado ? 6u : 5u)) return true;
		if (bTalado)
			V.Talados.push_back({leer_campo_uint64(C[0]), leer_campo_int64(C[1]), leer_campo_int64(C[2]), leer_campo_int32(C[3]),
			                     uint8_t(std::clamp(leer_campo_int32(C[4]), 0, 2)), leer_campo_int32(C[5])});
		else
			V.Hoyos.push_back({leer_campo_int64(C[0]), leer_campo_int64(C[1]), std::clamp(leer_campo_int32(C[2]), 0, 120),
			                   std::max(0, leer_campo_int32(C[3])), leer_campo_int32(C[4])});
		return true;
	}
}

bool VidaDelJugador::LeerLineaDeHerramientas(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_herramientas(Clave, Valor, *this); }

bool VidaDelJugador::LeerLineaDeTierra(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_tierra(Clave, Valor, *this); }
