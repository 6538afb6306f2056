/*
 * Writes the player's articles and local purchases as text lines and reads them back one line at a
 * time. The reader returns false only for a key that is not its own; a malformed line of its own
 * is dropped and still returns true.
 */
#include "Hogar/secciones_de_articulos.h"

#include "Partida/texto_de_partida.h"

namespace mulvo::escena
{
	std::string lineas_de_articulos(const ArticulosDelJugador& A)
	{
		std::string T;
		for (const LoteDeArticulo& L : A.articulos) anadir_linea(T, "articulo=%d,%d,%d", int(L.articulo), L.cantidad, L.dia_de_compra);
		for (const CompraLocal& C : A.compras) anadir_linea(T, "compra_local=%llu,%d,%d", (unsigned long long)C.Local, int(C.Id), C.Dia);
		return T;
	}

	bool leer_linea_de_articulos(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		const bool bArticulo = misma_clave(Clave, "articulo");
		if (!bArticulo && !misma_clave(Clave, "compra_local")) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		if (C.size() != 3) return true;
		if (!bArticulo)
		{
			V.Articulos.compras.push_back({leer_campo_uint64(C[0]), uint16_t(leer_campo_int32(C[1])), leer_campo_int32(C[2])});
			return true;
		}
		// Kept as int32_t until the range is checked: narrowed first, 65537 would pass as article
		// 1.
		const int32_t Id = leer_campo_int32(C[0]), Cantidad = leer_campo_int32(C[1]);
		// An article no longer in the catalogue is dropped.
		if (Id < 0 || Id > 65534 || Cantidad <= 0 || !articulo_por_id(uint16_t(Id))) return true;
		V.Articulos.Anadir(uint16_t(Id), Cantidad, leer_campo_int32(C[2]));
		return true;
	}
}

bool VidaDelJugador::LeerLineaDeArticulos(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_articulos(Clave, Valor, *this); }
