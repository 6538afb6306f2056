// The towns' reports and the teleports into them: the towns the player knows and the
// ones around, a town's plan to come, the posters of the nearest mounted town, the
// town-hall panel, the way to a town's entrance and to its town-hall door.
#include "Empresas/formatos_de_numero.h"
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Actores/MulvoMunicipio.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Escena/coordenada_del_modelo.h"
#include "Celdas/celdas_deseadas.h"
#include "Municipios/cruces_de_calles.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Celdas/mallas_de_celda.h"
#include "Municipios/medidas_del_municipio.h"
#include "Escena/ventanilla_del_ayuntamiento.h"
#include "Municipios/politica_municipal.h"
#include "Municipios/simulacion_municipal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using mulvo::escena::Municipio;

namespace
{
	// Node coordinates count whole kilometres, so they are scaled to millimetres to match P. The
	// difference is taken before the conversion to double, and the result is in kilometres.
	double KmHasta(const Municipio& M, const FMulvoGlobalCoord& P)
	{
		return std::hypot(double(M.NodoX * 1000000 - P.XMm), double(M.NodoY * 1000000 - P.YMm)) / 1000000.0;
	}

	std::string NombreDePartido(int32 P) { return std::string(mulvo::escena::nombre_de_partido(uint8(P))); }
}

// Lists the towns the player has visited, then the undiscovered ones nearby. The number in
// brackets is an index into MunicipiosCerca with a reach of 60, the same list PlanDe and
// IrAMunicipio index, so it holds while the player stays around the same place.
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
		// Visits that resolve to no town are left out here, though the count in the heading
		// includes them.
		if (!M) continue;
		const std::vector<std::string> D = descripcion_del_municipio(*M, EstadoDe(*M).Estado, mulvo::escena::texto_de_ano_del_paso);
		for (size_t I = 0; I < D.size(); ++I)
			Lineas.Add(I == 0 ? FString::Printf("  %s (a %.1f km)", D[I].c_str(), KmHasta(*M, P)) : FString("    ") + FString(D[I]));
	}
	const std::vector<Municipio> Cerca = MunicipiosCerca(P.XMm, P.YMm, 60);
	for (size_t I = 0; I < Cerca.size(); ++I)
	{
		const Municipio& M = Cerca[I];
		// Known towns are skipped but keep their index, so the printed numbers can have gaps: if
		// town 0 is known, the list starts at [1].
		if (C->MunicipioVisitado(M.ZonaX, M.ZonaY)) continue;
		Lineas.Add(FString::Printf("  [%d] sin descubrir, a %.1f km", int32(I), KmHasta(M, P)));
		if (bTodos)
			for (const std::string& L : descripcion_del_municipio(M, EstadoDe(M).Estado, mulvo::escena::texto_de_ano_del_paso)) Lineas.Add(FString("    ") + FString(L));
	}
	return Lineas;
}

// Foretells the plan of nearby town N by running its simulation forward and writing a line
// whenever the plan's phase changes or another revision is approved. An index out of range gives
// an empty list.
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
	// The starting count and phase are the baseline, so what has already happened is not reported
	// as new.
	size_t R0 = Copia.Estado.Aprobaciones.size();
	uint8 F0 = Copia.Estado.Revision.Fase;
	for (int32 I = Copia.Estado.Paso + 1; I <= 408; ++I)
	{
		// One month at a time; a longer jump could pass over a phase that begins and ends in
		// between.
		Copia.AvanzarHasta(I);
		const size_t R = Copia.Estado.Aprobaciones.size();
		const uint8 F = Copia.Estado.Revision.Fase;
		if (F == F0 && R == R0) continue;
		// The day is derived from the month in whole numbers: month 24 gives 24 * 365 / 12 + 1 =
		// 731. A return to phase 0 prints no phase name.
		Lineas.Add(FString::Printf("%s, dia %d (mes %d): %s%s", Copia.Municipio.Nombre.c_str(), I * 365 / 12 + 1, I, R != R0 ? "revision aprobada; " : "",
			std::string(F == 0 ? std::string_view() : fase_del_plan(F)).c_str()));
		F0 = F;
		R0 = R;
	}
	return Lineas;
}

// Describes the posters of the nearest mounted town, with the distance in metres from the player.
// The lines of each poster are joined with slashes into one.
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

// Puts the player at the entrance of nearby town N, facing along the heading that
// entrada_del_municipio gives; Metros is handed to that function. Returns false without a pawn or
// position, or when N is outside the list.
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
	// The cells at the destination are updated before the height is read and the player is moved
	// there.
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	const MuestraDeTerreno Nodo = nodo_del_terreno(dividir_hacia_abajo(E.X, 62500), dividir_hacia_abajo(E.Y, 62500), como_global(Origen), CarreterasPorBloque);
	FVector Donde = Destino.AVectorLocal(Origen);
	// The node's height goes from millimetres to centimetres with 2.5 m of clearance: 12000
	// becomes 1200 + 250 = 1450.
	Donde.Z = double(Nodo.Z) * 0.1 + 250.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-4.0, E.Rumbo, 0.0));
	// The towns there are mounted at once.
	ActualizarMunicipios(Destino);
	InstalarMunicipiosConstruidos(true);
	return true;
}

// Takes the player to the door of the current town's town hall. It refuses while the player is
// already inside, or when the town has no site for the building.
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
	// The spot is 3 m short of the site along Y; the yaw of 90 degrees set below looks along +Y,
	// back at the site.
	const FMulvoGlobalCoord Destino{int64(std::llround(Sitio->X)), int64(std::llround(Sitio->Y)) - 3000, Origen.ZMm};
	ActualizarCeldasAlrededor(Destino, 0, 0, nullptr);
	FVector Donde = Destino.AVectorLocal(Origen);
	Donde.Z = AlturaDelTerreno(double(Destino.XMm), double(Destino.YMm)) + 120.0;
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-4.0, 90.0, 0.0));
	return true;
}

// Builds the town-hall panel for the player's town: first its politics, accounts and current
// business, then the player's own standing, and last the numbered choices of the page that is
// open. Without a town it returns a single line saying so.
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
	// From here on the panel works with its own copy of the town and no longer depends on the
	// pointer.
	const Municipio Copia = *M;
	const bool bEmpadronado = EmpadronadoEn(Copia);
	const EstadoMunicipio& E = EstadoDe(Copia).Estado;
	Lineas.Add(FString::Printf("Ayuntamiento de %s (%s)", Copia.Nombre.c_str(), bEmpadronado ? "estas empadronado aqui" : "de visita"));
	const PoliticaMunicipal& Pol = E.Politica;
	std::string Pleno;
	int32 Total = 0;
	for (int32 I = 0; I < 4; ++I)
	{
		// All four parties enter the total, but only those with seats are named in the list.
		Total += Pol.Concejales[size_t(I)];
		if (Pol.Concejales[size_t(I)] > 0)
			Pleno += std::string(Pleno.empty() ? "" : ", ") + NombreDePartido(I) + " " + std::to_string(Pol.Concejales[size_t(I)]);
	}
	Lineas.Add(FString::Printf("Gobierna %s%s. Pleno de %d: %s.", NombreDePartido(Pol.Gobierno).c_str(), Pol.PorUnPacto ? " (por un pacto, no es la lista mas votada)" : "",
		Total, Pleno.c_str()));
	if (!Pol.Mociones.empty())
	{
		// Only the latest motion is told, the last in the list; the confidence votes, elections
		// and budgets below are treated the same way.
		const MocionDeCensura& Mo = Pol.Mociones.back();
		Lineas.Add(FString::Printf("%s (%s): %s, %d a favor y %d en contra; candidato de %s%s.", Mo.TrasCuestion ? "Alternativa a la cuestion de confianza" : "Mocion de censura",
			texto_de_mes(Mo.Paso).c_str(), Mo.Prospera ? "prospera" : "fracasa", Mo.Si, Mo.No, NombreDePartido(Mo.Candidato).c_str(),
			Mo.DelJugador ? " (la promoviste tu)" : ""));
	}
	if (!Pol.Cuestiones.empty())
		Lineas.Add(FString::Printf("Cuestion de confianza (%s): %s.", texto_de_mes(Pol.Cuestiones.back().Paso).c_str(),
			Pol.Cuestiones.back().Superada ? "superada; el presupuesto queda aprobado" : "perdida; la oposicion eligio otro alcalde"));
	if (!Pol.Elecciones.empty())
	{
		std::string Cuotas;
		for (int32 I = 0; I < 4; ++I)
		{
			char B[96];
			// Votes are stored as fractions, so 0.4 prints as 40 %. The size limit cuts an
			// overlong name instead of writing past the buffer.
			std::snprintf(B, sizeof B, "%s%s %.0f %%", I ? ", " : "", NombreDePartido(I).c_str(), Pol.Elecciones.back().Votos[size_t(I)] * 100.0);
			Cuotas += B;
		}
		Lineas.Add(FString::Printf("Elecciones de %s: %s.", texto_de_mes(Pol.Elecciones.back().Paso).c_str(), Cuotas.c_str()));
	}
	const int32 Mes = MesDeLaPartida();
	// Three situations: outside, the opening hours are shown; inside, either the clerk attending
	// the player or the wait still left.
	if (!EnElAyuntamiento)
	{
		const HorarioDeVentanilla H = horario_del_ayuntamiento(E.Poblacion, MesDelCalendario(), Dia);
		// The hour of the day is passed as whole minutes, so 9.5 becomes 570.
		const bool bAbierto = ayuntamiento_abierto(H, mulvo::escena::dia_de_la_semana(Dia), int32(std::trunc(HoraDelDia * 60.0)));
		Lineas.Add(FString::Printf("Registro y padron: %s (%s). Los tramites, en persona: E en su puerta.", texto_de_dias_y_horas(H).c_str(),
			bAbierto ? "ahora abierto" : "ahora cerrado"));
	}
	else if (AtendidoEnLaVentanilla) Lineas.Add(FString::Printf("En el registro: te atiende %s.", *NombreDelFuncionario));
	else Lineas.Add(FString::Printf("En la sala de espera: unos %d min; luego, al mostrador.", MinutosDeEspera));
	Lineas.Add(FString::Printf("Proximas elecciones: %s%s", texto_de_mes(Pol.ProximasElecciones).c_str(), Pol.ProximasElecciones == Mes ? " (ESTE MES)" : ""));
	Lineas.Add(FString::Printf("Gobierna asi: suelo x%.1f%s; servicios x%.2f; paga el %.0f %% del deficit de los coches de linea%s.", Pol.Programa.Suelo,
		Pol.Programa.ProtegerHuerta ? ", la huerta protegida" : "", Pol.Programa.InversionEnServicios, Pol.Programa.FrecuenciaDeCoches * 100.0,
		Pol.Programa.ViviendaProtegida ? "; promueve vivienda protegida" : ""));
	// The first twelve steps, 0 to 11, have no previous year whose accounts could be shown.
	if (E.Paso > 11)
	{
		const CuentasMunicipales& K = E.CuentasDelAnoPasado;
		// M turns the amounts into millions. The debt share below divides by at least 1, so a year
		// without income does not divide by zero.
		const double M = 0.000001, Ingresos = K.Ingresos();
		Lineas.Add(FString::Printf("Presupuesto del ano pasado: ingresos %.0f millones (IBI %.0f, empresas %.0f, obras %.0f, Estado %.0f); gastos %.0f; inversiones %.0f; deuda %.0f "
		                           "millones (%.0f %% de los ingresos).",
			Ingresos * M, K.Ibi * M, K.Empresas * M, K.LicenciasDeObra * M, K.TransferenciasDelEstado * M, (K.GastoCorriente + K.Mantenimiento + K.Intereses) * M,
			K.Inversion * M, E.Deuda * M, E.Deuda / std::max(Ingresos, 1.0) * 100.0));
	}
	if (!Pol.Presupuestos.empty())
	{
		const VotacionDePresupuesto& V = Pol.Presupuestos.back();
		Lineas.Add(FString::Printf("Pleno del presupuesto (%s): %s, %d a favor y %d en contra%s.", texto_de_mes(V.Paso).c_str(), V.Aprobado ? "aprobado" : "rechazado", V.Si,
			V.No, Pol.PresupuestoProrrogado ? "; PRORROGADO: este ano no empieza ninguna inversion" : ""));
	}
	if (E.Revision.Fase != 0)
		Lineas.Add(FString::Printf("Revision del plan %s (%d a favor, %d en contra).", std::string(fase_del_plan(E.Revision.Fase)).c_str(), E.Revision.AlegacionesAFavor,
			E.Revision.AlegacionesEnContra));
	for (const Propuesta& P : Pol.Propuestas)
		Lineas.Add(FString::Printf("En el pleno: %s (%s).", std::string(nombre_de_propuesta(P.Tipo)).c_str(), P.Iniciativa ? "tu propuesta" : "de los vecinos"));
	const AMulvoPlayerController* C = ControladorDelJugador();
	// Party, reputation and signatures are shown only to a player registered in this town.
	if (bEmpadronado)
	{
		std::string L = Pol.PartidoDelJugador < 0 ? std::string("No militas en ningun partido") : "Militas en " + NombreDePartido(Pol.PartidoDelJugador);
		L += "; tu reputacion: " + std::to_string(Pol.Meritos);
		// Mayor comes before councillor, and both before plain membership. The expected place on
		// the list rises one step per four merits: 20 merits give 9 - 5 = 4, and from 32 upwards
		// it stays at 1.
		if (Pol.Alcalde) L += "; ERES EL ALCALDE";
		else if (Pol.Concejal) L += "; eres concejal (n.o " + std::to_string(Pol.PuestoEnLaLista) + " de tu lista)";
		else if (Pol.PartidoDelJugador >= 0) L += "; en las proximas irias el " + std::to_string(Pol.Meritos / 4 > 8 ? 1 : 9 - Pol.Meritos / 4) + ".o de la lista";
		L += ".";
		// A signature drive belongs to one town, so it appears only in the panel of that town; a
		// negative Inicio means none is under way.
		if (C && C->RecogidaDeFirmas.Inicio >= 0 && C->RecogidaDeFirmas.ZonaX == Copia.ZonaX && C->RecogidaDeFirmas.ZonaY == Copia.ZonaY)
		{
			char B[200];
			std::snprintf(B, sizeof B, " Recogiendo firmas para %s: %d de %d.", std::string(nombre_de_propuesta(C->RecogidaDeFirmas.Tipo)).c_str(),
				C->RecogidaDeFirmas.Firmas, firmas_necesarias(E.Poblacion));
			L += B;
		}
		Lineas.Add(FString(L));
	}
	Lineas.Add("");
	static const char* const Cinco = "1 mas coches de linea  2 proteger la huerta  3 vivienda protegida  4 invertir en servicios  5 mas suelo";
	static const char* const Partidos = "Afiliarte: 1 Progreso  2 Conservadora  3 Independientes  4 Verdes";
	// Pages 1, 2 and 4 offer the same five measures under different headings, and page 3 the
	// parties. Any other value falls to the general page, whose choices depend on the month and on
	// the player's standing.
	switch (PaginaDelAyuntamiento)
	{
	case 1: Lineas.Add("Proponer al pleno:"); Lineas.Add(Cinco); break;
	case 2: Lineas.Add("Recoger firmas para:"); Lineas.Add(Cinco); break;
	case 4: Lineas.Add("Decretar (como alcalde):"); Lineas.Add(Cinco); break;
	case 3:
		// The motion of no confidence is offered only to a councillor who belongs to a party other
		// than the governing one.
		Lineas.Add(Pol.Concejal && Pol.PartidoDelJugador >= 0 && Pol.PartidoDelJugador != int32(Pol.Gobierno) ? FString(Partidos) + "   5 promover una mocion de censura"
		                                                                                                     : FString(Partidos));
		break;
	default:
	{
		const SimulacionMunicipal& S = EstadoDe(Copia);
		// The order sets the priority: in an election month voting replaces the other choices,
		// then a councillor's pending budget vote does, and the ordinary procedures are listed
		// only when neither applies.
		if (bEmpadronado && Mes == Pol.ProximasElecciones)
		{
			// A vote is recognised by its event in the simulation for this same month, so the
			// choices give way to a notice once it is recorded.
			const bool bVotado = std::any_of(S.Sucesos.begin(), S.Sucesos.end(), [&](const Suceso& X) { return X.Paso == Mes && X.Tipo == uint8(TipoDeSuceso::Voto); });
			Lineas.Add(bVotado ? "Ya has votado." : "Votar: 1 Progreso  2 Conservadora  3 Independientes  4 Verdes");
		}
		else if (bEmpadronado && Pol.Concejal && MesDelCalendario() == 11 && !S.TieneSucesoEl(Mes))
			Lineas.Add("Pleno del presupuesto (eres concejal): 1 votar a favor   2 votar en contra");
		else
		{
			// Comments for or against the plan are offered in phase 2 alone, and to visitors as
			// well as residents.
			if (E.Revision.Fase == 2) Lineas.Add("1 alegar a favor del plan   2 alegar en contra");
			if (bEmpadronado)
				Lineas.Add(FString::Printf("3 proponer al pleno   4 %s   5 %s", C && C->RecogidaDeFirmas.Inicio >= 0 ? "presentar las firmas" : "recoger firmas",
					Pol.Alcalde ? "decretar" : "afiliarte a un partido"));
			else Lineas.Add("Solo puedes votar, proponer y militar donde estas empadronado.");
		}
	}
	}
	return Lineas;
}

// Sums up how the home village has grown, from the counts kept in CrecimientoDelPueblo. Until the
// village has a plan there is one line saying so.
TArray<FString> AMulvoPrimeraEscenaGameMode::Aldea() const
{
	TArray<FString> Lineas;
	if (!MunicipioDelPueblo())
	{
		Lineas.Add("La aldea todavia no tiene plan.");
		return Lineas;
	}
	const mulvo::escena::RecuentoDeLaAldea& R = CrecimientoDelPueblo();
	// The year changes at month 6 of the game: months 0 to 5 give 1996 and month 6 gives 1997.
	Lineas.Add(FString::Printf("El pueblo en %d: %d manzanas nuevas alrededor del casco, %.0f vecinos", 1996 + (MesDeLaPartida() + 6) / 12, R.Iniciadas, R.Poblacion));
	Lineas.Add(FString::Printf("  %d edificios en pie (hasta %d plantas), %d obras, %d solares", R.Edificadas, R.NivelMaximo, R.EnObra, R.Pendientes));
	Lineas.Add(FString::Printf("  %d derribos y %d edificios levantados donde hubo otro; %d servicios", R.Derribos, R.Reconstrucciones, R.ServiciosHechos));
	return Lineas;
}

// Stands the player in front of poster K of the nearest town that has posters, looking at it. K
// counts within that town's list, so its upper bound can be checked only after the town is chosen.
bool AMulvoPrimeraEscenaGameMode::IrAlCartel(int32 K)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || K < 0) return false;
	const AMulvoMunicipio* Mejor = nullptr;
	double MejorD = 0.0;
	for (const AMulvoMunicipio* A : ListaDeMunicipiosVistos())
	{
		// A nearer town without posters must not win, or the call would fail although another town
		// has some.
		if (A->Carteles.IsEmpty()) continue;
		const double D = FVector::DistSquared(A->GetActorLocation(), Peon->GetActorLocation());
		if (!Mejor || D < MejorD) Mejor = A, MejorD = D;
	}
	if (!Mejor || K >= Mejor->Carteles.Num()) return false;
	const CartelDeMunicipio& Cartel = Mejor->Carteles[K];
	const FVector P(Cartel.Posicion[0], Cartel.Posicion[1], Cartel.Posicion[2]), N(Cartel.Direccion[0], Cartel.Direccion[1], Cartel.Direccion[2]);
	// The player stands 1.8 m out along the poster's facing direction and 75 cm below its centre
	// height.
	Peon->TeleportTo(FVector(P.X + 180.0 * N.X, P.Y + 180.0 * N.Y, P.Z + 180.0 * N.Z - 75.0), Peon->GetActorRotation());
	// The view is turned against the poster's direction: one facing +Y gives a yaw of -90 degrees.
	C->SetControlRotation(FRotator(0.0, std::atan2(-N.Y, -N.X) * 180.0 / 3.14159265358979323846, 0.0));
	return true;
}

// Moves the player 4 m behind and 1.8 m above the nearest visible townsperson, turned the same way
// and tilted 12 degrees down. With nobody in view the player stays put.
void AMulvoPrimeraEscenaGameMode::PonerCamaraTrasLaGente()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return;
	const AActor* Mejor = nullptr;
	double MejorD = 0.0;
	for (const AActor* A : GenteDeMunicipio)
	{
		// Empty entries, people being destroyed and hidden ones are passed over, so the camera
		// does not end up behind someone who cannot be seen.
		if (!A || A->IsPendingKill() || A->IsHidden()) continue;
		const double D = FVector::DistSquared(A->GetActorLocation(), Peon->GetActorLocation());
		if (!Mejor || D < MejorD) Mejor = A, MejorD = D;
	}
	if (!Mejor) return;
	Peon->TeleportTo(Mejor->GetActorLocation() - Mejor->GetActorForwardVector() * 400.0 + FVector(0, 0, 180.0), Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-12.0, Mejor->GetActorRotation().Yaw, 0.0));
}

void AMulvoPrimeraEscenaGameMode::PonerDetrasDeLaPersona() { PonerCamaraTrasLaGente(); }
