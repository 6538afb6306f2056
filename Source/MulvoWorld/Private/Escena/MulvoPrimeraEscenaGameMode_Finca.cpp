// The land around the home: the allotment crop by the calendar, the boundary stones of the
// parcel the player stands on and of its neighbours, and the parcel under a point.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Calendario/reloj.h"
#include "Campo/cultivos_de_mercado.h"
#include "Campo/parcelas.h"
#include "Framework/World.h"
#include "Edificios/descripciones_de_rotulo.h"
#include "RedVial/peajes.h"

#include <algorithm>
#include <cstdlib>
#include <set>

FString AMulvoPrimeraEscenaGameMode::TextoDelHuerto(uint8 Fase, const FString& Cultivo, double Crecimiento, int32 DiasParaCosechar,
                                                     int32 DiasDeCrecimiento, uint8 Labor)
{
	// The day's task in the market crops' words; any other value is no task.
	const mulvo::escena::TareaDelHuerto Tarea = Labor <= mulvo::escena::TareaCosechar ? mulvo::escena::TareaDelHuerto(Labor) : mulvo::escena::TareaNada;
	switch (Fase)
	{
	case 0: return TEXT("Huerto en barbecho: la tierra descansa hasta la proxima siembra.");
	case 1: return FString::Printf(TEXT("Tierra arada y abonada: se planta %s en %d dias."), *Cultivo, std::max(0, DiasParaCosechar - DiasDeCrecimiento));
	case 2:
		return FString::Printf(TEXT("%s creciendo (%.0f %%): se cosecha en %d dias. Hoy toca: %s."), *Cultivo, Crecimiento * 100.0, DiasParaCosechar,
		                       std::string(mulvo::escena::texto_de_tarea(Tarea)).c_str());
	default: return FString::Printf(TEXT("%s en cosecha: comida del huerto."), *Cultivo);
	}
}

void AMulvoPrimeraEscenaGameMode::ActualizarHuerto()
{
	using namespace mulvo::escena;
	const CultivoDelHuerto H = cultivo_del_huerto_en(Dia);
	const uint8 Fase = uint8(std::min<uint8_t>(H.Fase.Fase, 3));
	const int32 Clave = int32(Fase) + Dia * 8;
	if (Clave == ClaveDelHuerto) return;
	ClaveDelHuerto = Clave;
	const CultivoDeMercado& Fila = cultivos_de_mercado()[size_t(H.Indice)];
	// Days to the harvest: the preparation's days and the whole growth before sowing, the rest of the growth after.
	const int32 Dias = Fase == 1 ? H.Fase.DiasRestantes + Fila.DiasDeCrecimiento : Fase == 2 ? H.Fase.DiasRestantes : 0;
	const FString Texto = TextoDelHuerto(Fase, FString(std::string(Fila.Nombre)), H.Fase.Avance, Dias, Fila.DiasDeCrecimiento, uint8(H.Fase.Tarea));
	const double T = Fase == 3 ? 1.0 : H.Fase.Avance * 0.85 + 0.15;
	const bool bVisible = Fase == 2 || Fase == 3;
	for (AMulvoObjetoMundo* O : Objetos)
	{
		if (!O || O->IsPendingKill() || O->Tipo != uint8(EMulvoObjetoTipo::Cultivo) || O->IdDeColocacion != -1) continue;
		O->SetActorHiddenInGame(!bVisible);
		O->SetActorEnableCollision(bVisible);
		O->SetActorScale3D(FVector(std::max(T, 0.3), std::max(T, 0.3), T));
		O->Texto = Texto;
	}
}

bool AMulvoPrimeraEscenaGameMode::ParcelaEn(const FVector& Punto, mulvo::escena::Parcela& Salida) const
{
	using namespace mulvo::escena;
	if (!CursoDeLaPartida) return false;
	const int64 Mx = int64(Punto.X * 10.0), My = int64(Punto.Y * 10.0);
	// The parcels are read in the house frame's plan: its height (a trace of the ground at the house, every
	// step, however far the house is) changes neither X nor Y of a point taken into it.
	const FVector Local = MarcoDeLaCasaEnPlanta().InverseTransformPosition(Punto) * 10.0;
	// In a town's built area its streets are public road and the rest its urban lots; the
	// countryside's cadastre knows only the home village.
	FParcelaDePueblo& U = UltimaParcelaDePueblo;
	if (U.Valida && U.OrigenX == Origen.XMm && U.OrigenY == Origen.YMm && std::llabs(U.X - Mx) < 1000 && std::llabs(U.Y - My) < 1000)
	{
		Salida = U.Parcela;
		return true;
	}
	U.Valida = false;
	for (const auto& [Clave, A] : MunicipiosVistos)
	{
		if (!A || A == AldeaVista) continue;
		const double Dx = double(Mx + Origen.XMm - A->CentroDelMunicipio[0]), Dy = double(My + Origen.YMm - A->CentroDelMunicipio[1]);
		const double Radio = double(A->RadioDelMunicipio - 300000);
		if (Radio <= 0.0 || Dx * Dx + Dy * Dy > Radio * Radio) continue;
		U = {true, Mx, My, Origen.XMm, Origen.YMm, {}};
		if (junto_a_una_via(EjesDelPueblo, Mx, My) || junto_a_una_via(*EjesConTramos(), Mx, My))
		{
			Salida = U.Parcela = parcela_en(int64(Local.X), int64(Local.Y), Semilla, true);
			return true;
		}
		bool bComercio = false, bPublico = false;
		for (const PuertaDeLocal& D : A->Puertas)
			if ((D.Posicion[0] - Punto.X) * (D.Posicion[0] - Punto.X) + (D.Posicion[1] - Punto.Y) * (D.Posicion[1] - Punto.Y) < 1500.0 * 1500.0)
			{
				bComercio = true;
				// The sports hall and the indoor pool are the council's.
				bPublico = bPublico || D.Datos.tipo == 41 || D.Datos.tipo == 42;
			}
		Salida = U.Parcela = parcela_de_pueblo(int64(Local.X), int64(Local.Y), Semilla, Clave, bComercio, bPublico);
		return true;
	}
	Salida = parcela_en(int64(Local.X), int64(Local.Y), Semilla, junto_a_una_via(EjesDelPueblo, Mx, My));
	return true;
}

void AMulvoPrimeraEscenaGameMode::ColocarMojones()
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon || !CursoDeLaPartida) return;
	Parcela Aqui;
	if (!ParcelaEn(Peon->GetActorLocation(), Aqui)) return;
	if (Aqui.Id == FincaDeLosMojones) return;
	FincaDeLosMojones = Aqui.Id;
	for (AMulvoObjetoMundo* M : Mojones)
		if (M) M->Destroy();
	Mojones.Reset();
	if (Aqui.Urbana) return;

	const FTransform Marco = MarcoDeLaCasa();
	std::set<uint64> Hechas;
	const auto mojones_de_la_finca = [&](const Parcela& P) {
		if (P.Urbana || !Hechas.insert(P.Id).second) return;
		const FString Texto = FString::Printf(TEXT("Linde de la finca %s."), P.Referencia.c_str());
		for (const auto& [X, Y] : {std::pair{P.X0, P.Y0}, std::pair{P.X0, P.Y1}, std::pair{P.X1, P.Y0}, std::pair{P.X1, P.Y1}})
		{
			FVector L = Marco.TransformPosition(FVector(double(X) * 0.1, double(Y) * 0.1, 0.0));
			L.Z = AlturaDelSuelo(L);
			if (AMulvoObjetoMundo* O = GenerarObjeto(L, FRotator(), EMulvoObjetoTipo::Mojon, TEXT("Mojon"), 0, Texto, 9)) Mojones.Add(O);
		}
	};
	mojones_de_la_finca(Aqui);
	const int64 Mx = (Aqui.X0 + Aqui.X1) / 2, My = (Aqui.Y0 + Aqui.Y1) / 2;
	for (const auto& [X, Y] : {std::pair{Aqui.X0 - 5000, My}, std::pair{Aqui.X1 + 5000, My}, std::pair{Mx, Aqui.Y0 - 5000}, std::pair{Mx, Aqui.Y1 + 5000}})
		mojones_de_la_finca(parcela_en(X, Y, Semilla, false));
}

void AMulvoPrimeraEscenaGameMode::ActualizarParcelaDelJugador() { ColocarMojones(); }

void AMulvoPrimeraEscenaGameMode::ActualizarLetreros()
{
	// The boards and the dealership's and hardware store's signs carry the year: a new one letters them again.
	const int32 Ano = mulvo::escena::ano_del_mes(mulvo::escena::mes_de_la_partida(Dia));
	if (Ano != AnoDeLosLetreros)
	{
		AnoDeLosLetreros = Ano;
		for (AMulvoObjetoMundo* O : Objetos)
		{
			if (!O || O->IsPendingKill()) continue;
			const EMulvoObjetoTipo T = EMulvoObjetoTipo(O->Tipo);
			if (T == EMulvoObjetoTipo::Cartel || T == EMulvoObjetoTipo::Concesionario || T == EMulvoObjetoTipo::Ferreteria) O->TieneRotulo = 0;
		}
	}
	RotularCarteles();
}

void AMulvoPrimeraEscenaGameMode::RotularCarteles()
{
	using namespace mulvo::escena;
	const std::string Lugar = NombreDelPueblo.Utf8();
	const int32 Ano = ano_del_mes(mes_de_la_partida(Dia));
	for (AMulvoObjetoMundo* O : Objetos)
	{
		if (!O || O->IsPendingKill() || O->TieneRotulo) continue;
		std::string Titulo;
		switch (EMulvoObjetoTipo(O->Tipo))
		{
		case EMulvoObjetoTipo::Cartel:
			// The place sign waits for the place's name.
			if (O->Nombre.Equals(TEXT("Cartel"), ESearchCase::IgnoreCase) && Lugar.empty()) continue;
			Titulo = O->Nombre.Utf8();
			break;
		case EMulvoObjetoTipo::Concesionario: Titulo = O->Nombre.Utf8(); break;
		case EMulvoObjetoTipo::Ferreteria: Titulo = "Ferreteria"; break;
		default: continue;
		}
		O->ConstruirRotulo(texto_de_letrero(Titulo, Ano, Lugar));
	}
}
