/*
 * Saves and restores the goods register, with its permissions, and the player's land deals as key
 * and value lines. Writers and readers share the field order, so a change to one must be made in
 * the other. Readers append to the lists they are given and return false only for foreign keys,
 * while their own lines with a wrong field count are skipped and return true.
 */
#include "Hogar/secciones_de_bienes.h"

#include "Partida/texto_de_partida.h"

#include <cinttypes>

namespace mulvo::escena
{
	std::string linea_del_registro(const RegistroDeBienes& R)
	{
		std::string T;
		anadir_linea(T, "registro=%" PRIu64 ",%" PRIu64, R.Semilla, R.SiguienteId);
		return T;
	}

	std::string lineas_de_bienes(const RegistroDeBienes& R)
	{
		std::string T;
		for (const Bien& B : R.Bienes)
		{
			anadir_linea(T, "bien=%" PRIu64 ",%d,%u,%" PRIu64 ",%d,%d,%u,%" PRIu64 ",%u,%" PRIu64 ",%" PRIu64 ",%u,%d", B.Id, int(B.Tipo), B.Modelo,
			             B.Propietario, B.Valor, B.Gravamen ? 1 : 0, B.Bombin, B.Cerradura, B.BombinDeLaLlave, B.Corte, B.MontadoEn, B.Ranura,
			             B.Borrado ? 1 : 0);
			// Permissions follow their own item because the reader attaches them by looking up an
			// item already loaded.
			for (const Permiso& P : B.Permisos) anadir_linea(T, "permiso=%" PRIu64 ",%" PRIu64 ",%u,%d", B.Id, P.Quien, P.Derechos, P.Caduca);
		}
		return T;
	}

	bool leer_linea_de_bienes(std::string_view Clave, std::string_view Valor, RegistroDeBienes& R)
	{
		const bool bRegistro = misma_clave(Clave, "registro"), bBien = misma_clave(Clave, "bien");
		if (!bRegistro && !bBien && !misma_clave(Clave, "permiso")) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		if (bRegistro)
		{
			// SiguienteId is restored as saved, not worked out from the items read.
			if (C.size() == 2) R.Semilla = leer_campo_uint64(C[0]), R.SiguienteId = leer_campo_uint64(C[1]);
			return true;
		}
		if (bBien)
		{
			// Thirteen matches the fields written by lineas_de_bienes; adding one there without
			// changing this count would drop the items on loading.
			if (C.size() != 13) return true;
			Bien B;
			B.Id = leer_campo_uint64(C[0]);
			B.Tipo = leer_campo_uint8(C[1]);
			B.Modelo = leer_campo_uint32(C[2]);
			B.Propietario = leer_campo_uint64(C[3]);
			B.Valor = leer_campo_int32(C[4]);
			B.Gravamen = leer_campo_bool(C[5]);
			B.Bombin = leer_campo_uint32(C[6]);
			B.Cerradura = leer_campo_uint64(C[7]);
			B.BombinDeLaLlave = leer_campo_uint32(C[8]);
			B.Corte = leer_campo_uint64(C[9]);
			B.MontadoEn = leer_campo_uint64(C[10]);
			B.Ranura = leer_campo_uint32(C[11]);
			B.Borrado = leer_campo_bool(C[12]);
			R.Bienes.push_back(std::move(B));
			return true;
		}
		if (C.size() != 4) return true;
		// A permission whose item has not been read is ignored, so the order of the lines matters.
		if (Bien* B = R.Buscar(leer_campo_uint64(C[0])))
			B->Permisos.push_back({leer_campo_uint64(C[1]), leer_campo_uint32(C[2]), leer_campo_int32(C[3])});
		return true;
	}

	std::string lineas_de_fincas(const VidaDelJugador& V)
	{
		std::string T;
		for (const FincaComprada& F : V.FincasCompradas)
			anadir_linea(T, "finca_comprada=%" PRIu64 ",%d,%d,%" PRId64, F.Finca, F.DiaDelTrato, F.DiaDeEscritura, F.Precio);
		for (const PermisoDeSuelo& P : V.PermisosDeSuelo) anadir_linea(T, "permiso_suelo=%" PRIu64 ",%d,%d", P.Finca, P.Hasta, P.MitadDeLena ? 1 : 0);
		for (const SuerteDeLena& S : V.SuertesDeLena) anadir_linea(T, "suerte_lena=%" PRIu64 ",%d,%d", S.Finca, S.Temporada, S.Arboles);
		return T;
	}

	bool leer_linea_de_fincas(std::string_view Clave, std::string_view Valor, VidaDelJugador& V)
	{
		// The number picks both the expected field count and the target list; -1 leaves the line
		// to other readers.
		const int Tipo = misma_clave(Clave, "finca_comprada") ? 0 : misma_clave(Clave, "permiso_suelo") ? 1 : misma_clave(Clave, "suerte_lena") ? 2 : -1;
		if (Tipo < 0) return false;
		const std::vector<std::string_view> C = campos_de_valor(Valor);
		// A purchase has four fields, the other two kinds three, and in all of them the first is
		// the Finca identifier.
		if (C.size() != (Tipo == 0 ? 4u : 3u)) return true;
		const uint64_t Finca = leer_campo_uint64(C[0]);
		if (Tipo == 0) V.FincasCompradas.push_back({Finca, leer_campo_int32(C[1]), leer_campo_int32(C[2]), leer_campo_int64(C[3])});
		else if (Tipo == 1) V.PermisosDeSuelo.push_back({Finca, leer_campo_int32(C[1]), leer_campo_bool(C[2])});
		else V.SuertesDeLena.push_back({Finca, leer_campo_int32(C[1]), leer_campo_int32(C[2])});
		return true;
	}
}

bool VidaDelJugador::LeerLineaDeTierras(std::string_view Clave, std::string_view Valor) { return mulvo::escena::leer_linea_de_fincas(Clave, Valor, *this); }
