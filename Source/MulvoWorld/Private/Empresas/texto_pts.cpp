/*
 * Turns peseta amounts into FString text, two functions with a fixed " pts" suffix and one by
 * year.
 */
#include "Empresas/texto_pts.h"

#include "Calendario/texto_de_dinero.h"

FString texto_de_pesetas(int64 Pesetas) { return FString(mulvo::escena::numero_con_puntos(Pesetas) + " pts"); }

FString texto_pts(int64 Pesetas) { return texto_de_pesetas(Pesetas); }

FString mulvo::escena::dinero_para_pantalla(int32_t Anio, int64_t Pesetas) { return FString(texto_de_dinero(Anio, Pesetas)); }
