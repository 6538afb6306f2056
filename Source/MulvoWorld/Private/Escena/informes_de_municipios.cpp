// The towns' reports and the teleports into them: the towns the player knows and the
// ones around, a town's plan to come, the posters of the nearest mounted town, the
// town-hall panel, the way to a town's entrance and to its town-hall door.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Escena/coordenada_del_modelo.h"
#include "Municipios/celdas_deseadas.h"
#include "Municipios/cruces_de_calles.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Municipios/mallas_de_celda.h"
#include "Municipios/medidas_del_municipio.h"
#include "Municipios/simulacion_municipal.h"

#include <cmath>

using mulvo::escena::Municipio;

namespace
{
	double KmHasta(const Municipio& M, const FMulvoGlobalCoord& P)
	{
		return std::hypot(double(M.NodoX * 1000000 - P.XMm), double(M.NodoY * 1000000 - P.YMm)) / 1000000.0;
	}

	std::string NombreDePartido(int32 P) { return std::string(mulvo::escena::nombre_de_partido(uint8(P))); }
}

TArray<FString> AMulvoPrimeraEscenaGameMode::InformeDeMunicipios(bool bTodos)
{
	using namespace mulvo::escena;
	TArray<FString> Lineas;
	FMulvoGlobalCoord P;
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C || !PosicionDelJugador(P)) return Lineas;
	Lineas.Add(FString::Printf("Municipios que conoces: %d", C->MunicipiosVisitados.Num()));
	for (const AMulvoPlayerController::FMunicipioVisitado& V : C->MunicipiosVisitados)
	{
		const Municipio* M = MunicipioEn(V.ZonaX, V.ZonaY);
		if (!M) continue;
		const std::vector<std::string> D = descripcion_del_municipio(*M, EstadoDe(*M).Estado);
		for (size_t I = 0; I < D.size(); ++I)
			Lineas.Add(I == 0 ? FString::Printf("  %s (a %.1f km)", D[I].c_str(), KmHasta(*M, P)) : FString("    ") + FString(D[I]));
	}
	const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
	for (size_t I = 0; I < Cerca.size(); ++I)
	{
		const Municipio& M = Cerca[I];
		if (C->MunicipioVisitado(M.ZonaX, M.ZonaY)) continue;
		Lineas.Add(FString::Printf("  [%d] sin descubrir, a %.1f km", int32(I), KmHasta(M, P)));
		if (bTodos)
			for (const std::string& L : descripcion_del_municipio(M, EstadoDe(M).Estado)) Lineas.Add(FString("    ") + FString(L));
	}
	return Lineas;
}

TArray<FString> AMulvoPrimeraEscenaGameMode::PlanDe(int32 N)
{
	using namespace mulvo::escena;
	TArray<FString> Lineas;
	FMulvoGlobalCoord P;
	if (!ControladorDelJugador() || !PosicionDelJugador(P)) return Lineas;
	const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
	if (N < 0 || N >= int32(Cerca.size())) return Lineas;
	// A copy runs ahead; the game's own town is not touched.
	SimulacionMunicipal Copia = EstadoDe(Cerca[size_t(N)]);
	size_t R0 = Copia.Estado.Aprobaciones.size();
	uint8 F0 = Copia.Estado.Revision.Fase;
	for (int32 I = Copia.Estado.Paso + 1; I <= 408; ++I)
	{
		Copia.AvanzarHasta(I);
		const size_t R = Copia.Estado.Aprobaciones.size();
		const uint8 F = Copia.Estado.Revision.Fase;
		if (F == F0 && R == R0) continue;
		Lineas.Add(FString::Printf("%s, dia %d (mes %d): %s%s", Copia.Municipio.Nombre.c_str(), I * 365 / 12 + 1, I, R != R0 ? "revision aprobada; " : "",
			std::string(F == 0 ? std::string_view() : fase_del_plan(F)).c_str()));
		F0 = F;
		R0 = R;
	}
	return Lineas;
}

TArray<FString> AMulvoPrimeraEscenaGameMode::Carteles()
{
	TArray<FString> Lineas;
	UWorld* W = GetWorld();
	APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return Lineas;
	const AMulvoMunicipio* T = MunicipioMontadoMasCercano(Peon->GetActorLocation());
	if (!T)
	{
		Lineas.Add("ningun municipio montado");
		return Lineas;
	}
	Lineas.Add(FString::Printf("%d carteles de actividades", T->Carteles.Num()));
	for (int32 K = 0; K < T->Carteles.Num(); ++K)
	{
		const CartelDeMunicipio& Cartel = T->Carteles[K];
		std::string Texto;
		for (size_t I = 0; I < Cartel.Lineas.size(); ++I) Texto += (I ? " / " : "") + Cartel.Lineas[I];
		const double D = FVector::Dist(Peon->GetActorLocation(), FVector(Cartel.Posicion[0], Cartel.Posicion[1], Cartel.Posicion[2])) / 100.0;
		Lineas.Add(FString::Printf("  [%d] %s (%s) a %.0f m: %s", K, Cartel.Titulo.c_str(), Cartel.Clase == 1 ? "evento" : Cartel.Clase == 2 ? "tablon" : "puerta", D,
			Texto.c_str()));
	}
	return Lineas;
}

bool AMulvoPrimeraEscenaGameMode::IrAMunicipio(int32 N, int64 Metros)
{
	using namespace mulvo::escena;
	FMulvoGlobalCoord P;
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || !PosicionDelJugador(P)) return false;
	const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
	if (N < 0 || N >= int32(Cerca.size())) return false;
	const Municipio& M = Cerca[size_t(N)];
	const SimulacionMunicipal& S = EstadoDe(M);
	const EntradaDelMunicipio E = entrada_del_municipio(M, S.Plan, S.Estado, Metros);
	const FMulvoGlobalCoord Destino{E.X, E.Y, Origen.ZMm};
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	const MuestraDeTerreno Nodo = nodo_del_terreno(dividir_hacia_abajo(E.X, 62500), dividir_hacia_abajo(E.Y, 62500), como_global(Origen), CarreterasPorBloque);
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z = double(Nodo.Z) * 0.1 + 250.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-4.0, E.Rumbo, 0.0));
	// The towns there are mounted at once.
	ActualizarMunicipios(Destino);
	InstalarMunicipiosConstruidos(true);
	return true;
}

bool AMulvoPrimeraEscenaGameMode::IrALaPuertaDelAyuntamiento()
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!GetWorld() || !Peon || EnElAyuntamiento) return false;
	const Municipio* M = MunicipioDelJugador();
	if (!M) return false;
	const SimulacionMunicipal& S = EstadoDe(*M);
	const std::optional<PuntoPlano> Sitio = sitio_del_ayuntamiento(*M, S.Plan, S.Estado);
	if (!Sitio) return false;
	const FMulvoGlobalCoord Destino{int64(std::llround(Sitio->X)), int64(std::llround(Sitio->Y)) - 3000, Origen.ZMm};
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z = AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm)) + 120.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-4.0, 90.0, 0.0));
	return true;
}

TArray<FString> AMulvoPrimeraEscenaGameMode::TextoDelAyuntamiento()
{
	using namespace mulvo::escena;
	TArray<FString> Lineas;
	const Municipio* M = MunicipioDelJugador();
	if (!M)
	{
		Lineas.Add("Ayuntamiento: no hay ningun municipio cerca.");
		return Lineas;
	}
	const Municipio Copia = *M;
	const bool bEmpadronado = EmpadronadoEn(Copia);
	const EstadoMunicipio& E = EstadoDe(Copia).Estado;
	Lineas.Add(FString::Printf("Ayuntamiento de %s (%s)", Copia.Nombre.c_str(), bEmpadronado ? "estas empadronado aqui" : "de visita"));
	const PoliticaMunicipal& Pol = E.Politica;
	std::string Pleno;
	int32 Total = 0;
	for (int32 I = 0; I < 4; ++I)
	{
		Total += Pol.Concejales[size_t(I)];
		if (Pol.Concejales[size_t(I)] > 0)
			Pleno += std::string(Pleno.empty() ? "" : ", ") + NombreDePartido(I) + " " + std::to_string(Pol.Concejales[size_t(I)]);
	}
	Lineas.Add(FString::Printf("Gobierna %s%s. Pleno de %d: %s.", NombreDePartido(Pol.Gobierno).c_str(), Pol.PorUnPacto ? " (por un pacto, no es la lista mas votada)" : "",
		Total, Pleno.c_str()));
	Lineas.Add(FString::Printf("Proximas elecciones: %s%s", texto_de_mes(Pol.ProximasElecciones).c_str(), Pol.ProximasElecciones == MesDeLaPartida() ? " (ESTE MES)" : ""));
	return Lineas;
}
