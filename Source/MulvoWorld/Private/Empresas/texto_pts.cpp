#include "Empresas/texto_pts.h"

#include "Empresas/texto_de_dinero.h"

FString texto_pts(int64 Pesetas) { return FString(mulvo::escena::numero_con_puntos(Pesetas) + " pts"); }
