// The game mode's share of the household economy: the comarca's supply chain of
// the day, kept once per game day, and what the flat sales read of the village.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoObjetoMundo.h"
#include "Escena/rondas_del_pueblo.h"
#include "Geo/aritmetica.h"

#include <algorithm>

namespace
{
	// What the kept chain was made under besides the day: the course's seed, its events and the village.
	uint64 firma_de_los_precios(const mulvo::escena::RegistroDelCurso& R, int32 Habitantes)
	{
		return mulvo::escena::splitmix64(R.semilla ^ (uint64(R.Decisiones.size()) << 40) ^ uint64(uint32(Habitantes)));
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarPrecios()
{
	// Once a day, on its first frame: the cooperative's board once its place has opened, then the day's
	// chain and the shop's board. A day without a cooperative has no prices and is not tried again.
	if (Dia == DiaDeLosPrecios || !Vida) return;
	const auto cartel = [this](uint8 Clase, double Dx, const TCHAR* Nombre) -> AMulvoObjetoMundo* {
		for (const mulvo::escena::SitioDelPueblo& S : Negocios)
		{
			if (S.Clase != Clase || S.DiaDeEstreno > Dia) continue;
			FVector P(double(S.Entrada.X) * 0.1 + Dx, double(S.Entrada.Y) * 0.1, 0.0);
			P.Z = AlturaDelSuelo(P);
			AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(), EMulvoObjetoTipo::Cartel, Nombre, 0, FString(), 9);
			if (O)
			{
				Entorno.Add(O);
				Objetos.Add(O);
			}
			return O;
		}
		return nullptr;
	};
	if (!PreciosDeTienda.CartelDeLaCooperativa.IsValid()) PreciosDeTienda.CartelDeLaCooperativa = cartel(3, 0.0, TEXT("Cooperativa"));
	DiaDeLosPrecios = Dia;
	AMulvoObjetoMundo* Cooperativa = PreciosDeTienda.CartelDeLaCooperativa.Get();
	if (!Cooperativa) return;
	PreciosDelDia = mulvo::escena::cadena_de_precios(RegistroDelCurso, Dia, HabitantesDelPueblo());
	FirmaDeLosPrecios = firma_de_los_precios(RegistroDelCurso, HabitantesDelPueblo());
	if (!PreciosDeTienda.CartelDePrecios.IsValid()) PreciosDeTienda.CartelDePrecios = cartel(1, 150.0, TEXT("Precios de la tienda"));
	if (AMulvoObjetoMundo* Tienda = PreciosDeTienda.CartelDePrecios.Get())
		Tienda->Texto = FString(mulvo::escena::texto_de_precios_de_la_tienda(PreciosDelDia).c_str());
	Cooperativa->Texto = FString(mulvo::escena::texto_de_la_cooperativa(PreciosDelDia).c_str());
}

mulvo::escena::CadenaDelDia AMulvoPrimeraEscenaGameMode::CadenaDeHoy() const
{
	// The kept chain is today's only when the step made it today, which it does only with a cooperative.
	if (DiaDeLosPrecios == Dia && PreciosDeTienda.CartelDeLaCooperativa.IsValid() &&
		FirmaDeLosPrecios == firma_de_los_precios(RegistroDelCurso, HabitantesDelPueblo()))
		return PreciosDelDia;
	return mulvo::escena::cadena_de_precios(RegistroDelCurso, Dia, HabitantesDelPueblo());
}
