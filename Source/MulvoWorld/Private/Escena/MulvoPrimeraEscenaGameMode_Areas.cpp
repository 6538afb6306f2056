// The motorway service areas around the player: once a second the areas within
// reach get their usable objects (canopies, pumps, totem, charging points) and
// the day's vehicles; every frame the vehicles near the player are shown as
// moving bodies. And the teleport to an area in one of six views.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/eleccion_de_vehiculo.h"
#include "Escena/vias_de_celda.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Geo/rotulos.h"
#include "RedVial/vista_del_area.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/objetos_del_curso.h"
#include "Platform/EtapasDelFotograma.h"
#include "RedVial/red_de_tramos.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 180.0 / std::numbers::pi;

	// Engine position of a point of the area's frame (mm), at the road plane's height there.
	FVector en_el_area(const AreaDeServicio& A, const FMulvoGlobalCoord& Origen, double X, double Y)
	{
		// X runs along the area's forward axis and Y along its side axis. A.X and A.Y are relative
		// to the world origin while A.Z is not, so only the height has the origin subtracted. The
		// factor 0.1 turns mm into cm: with a forward axis of (0, 1), X = 1000 moves the point 100
		// cm along world Y.
		return FVector((A.X + X * A.AvanceX + Y * A.CostadoX) * 0.1, (A.Y + X * A.AvanceY + Y * A.CostadoY) * 0.1,
		               (A.Z + X * A.Pendiente - double(Origen.ZMm)) * 0.1);
	}

	// World yaw (degrees) of a heading of the area's frame (radians).
	double rumbo_en_el_mundo(const AreaDeServicio& A, double Rumbo)
	{
		// The heading is made a vector on the area's two axes and measured again in the world,
		// which also holds if the side axis lies on the other hand. Heading 0 gives the direction
		// of the forward axis.
		const double C = std::cos(Rumbo), S = std::sin(Rumbo);
		return std::atan2(C * A.AvanceY + S * A.CostadoY, C * A.AvanceX + S * A.CostadoX) * Grados;
	}

	// Distances to an area are measured to a point 54 m beyond the half width on its side, in mm
	// from the origin, and not to A.X, A.Y on the axis.
	double centro_x(const AreaDeServicio& A) { return A.X + (A.SemiAncho + 54000.0) * A.CostadoX; }
	double centro_y(const AreaDeServicio& A) { return A.Y + (A.SemiAncho + 54000.0) * A.CostadoY; }

	APawn* peon_del_jugador(UWorld* W)
	{
		APlayerController* C = W ? W->GetFirstPlayerController() : nullptr;
		return C ? C->GetPawn() : nullptr;
	}
}

// Collects the areas of the cells around the position, 32 km apart: Alcance 0 looks at one cell, 1
// at nine. At kilometre 40 the columns are 8, 40 and 72, which fall under cache keys 0, 1 and 2.
void AMulvoPrimeraEscenaGameMode::AreasCercanas(std::vector<AreaDeServicio>& Salida, const FMulvoGlobalCoord& Posicion, int32 Alcance)
{
	Salida.clear();
	const int64 Cx = dividir_hacia_abajo(Posicion.XMm, 1000000), Cy = dividir_hacia_abajo(Posicion.YMm, 1000000);
	for (int32 I = -Alcance; I <= Alcance; ++I)
		for (int32 J = -Alcance; J <= Alcance; ++J)
		{
			const Celda C{Cx + 32 * I, Cy + 32 * J, 0};
			const std::vector<EjeVia> Ejes = EjesCercanos(C);
			// The sites depend on every axis of the list; they are worked out again only when the
			// origin or the axes changed.
			uint64 Firma = 0;
			// Each step feeds on the previous one, so the order of the axes counts too. Y1 is
			// shifted because equal values would cancel out: 5 ^ 5 is 0, while 5 ^ 10 is 15.
			for (const EjeVia& E : Ejes) Firma = splitmix64(Firma ^ E.Clave ^ uint64(E.X0) ^ (uint64(E.Y1) << 1));
			FAreasDeCelda& Cache = AreasPorCelda[{dividir_hacia_abajo(C.X, 32), dividir_hacia_abajo(C.Y, 32)}];
			if (Cache.Ox != Origen.XMm || Cache.Oy != Origen.YMm || Cache.Ejes != Ejes.size() || Cache.Firma != Firma)
			{
				Cache = FAreasDeCelda{Origen.XMm, Origen.YMm, Ejes.size(), Firma, areas_de_servicio(Ejes)};
			}
			// Neighbouring cells can yield the same area; the first one found for a key is kept.
			for (const AreaDeServicio& A : Cache.Areas)
				if (std::none_of(Salida.begin(), Salida.end(), [&](const AreaDeServicio& B) { return B.Clave == A.Clave; })) Salida.push_back(A);
		}
}

void AMulvoPrimeraEscenaGameMode::ActualizarAreasDeServicio(float Delta)
{
	MULVO_ETAPA("areas de servicio");
	// A negative second means the traffic clock has not started: it takes the game's hour and day
	// once and then advances by Delta alone. It runs before the pawn is looked for, so it does not
	// stop while there is none.
	if (SegundoDelTrafico < 0.0)
	{
		SegundoDelTrafico = HoraDelDia * 3600.0;
		DiaDelTrafico = Dia;
	}
	SegundoDelTrafico += double(Delta);
	if (SegundoDelTrafico >= 86400.0)
	{
		DiaDelTrafico += 1;
		// Subtracting keeps the remainder: 86399.9 plus 0.2 becomes 0.1 of the next day.
		SegundoDelTrafico -= 86400.0;
	}
	APawn* Peon = peon_del_jugador(GetWorld());
	if (!Peon) return;

	RelojDeAreas += Delta;
	if (RelojDeAreas >= 1.f)
	{
		RelojDeAreas = 0.f;
		const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
		const double Rx = double(G.XMm - Origen.XMm), Ry = double(G.YMm - Origen.YMm);
		// All areas are marked unseen, those in reach are marked again below, and whatever stays
		// unmarked is taken down at the end of the pass.
		for (auto& [Clave, E] : AreasDeServicio) E.Visto = false;
		const int32 Ano = ano_del_dia(Dia);
		std::vector<AreaDeServicio> Lista;
		AreasCercanas(Lista, G, 0);
		for (const AreaDeServicio& A : Lista)
		{
			// An area comes in at 1.6 km and leaves at 2.2 km. One at 1.8 km therefore stays if it
			// was mounted and is not mounted if it was not, which avoids rebuilding it over and
			// over at the edge.
			const double Alcance = AreasDeServicio.contains(A.Clave) ? 2200000.0 : 1600000.0;
			if (std::hypot(centro_x(A) - Rx, centro_y(A) - Ry) > Alcance) continue;
			EstadoDeArea& E = AreasDeServicio[A.Clave];
			E.Area = A;
			E.Visto = true;
			// The objects depend on the year, and their positions on the world origin, so a change
			// of either puts them up again. The old ones must go first or they would stand twice.
			if (E.AnoMontado != Ano || E.RebasesAlMontar != Rebases)
			{
				DesmontarArea(E);
				MontarObjetosDelArea(E, Ano);
				E.AnoMontado = Ano;
				E.RebasesAlMontar = Rebases;
			}
			if (E.DiaDeVehiculos != DiaDelTrafico)
			{
				E.Vehiculos = vehiculos_del_area(A, DiaDelTrafico, Ano);
				E.DiaDeVehiculos = DiaDelTrafico;
				// Bodies are keyed by their index in Vehiculos. With a new list the same index is
				// another vehicle, so the old bodies cannot be kept.
				for (auto& [K, Cuerpo] : E.Cuerpos)
					if (AMulvoCuerpo* C = Cuerpo.Get()) C->Destroy();
				E.Cuerpos.Empty();
			}
		}
		for (auto It = AreasDeServicio.begin(); It != AreasDeServicio.end();)
		{
			if (It->second.Visto)
			{
				++It;
				continue;
			}
			DesmontarArea(It->second);
			It = AreasDeServicio.erase(It);
		}
	}
	const USceneComponent* Raiz = Peon->GetRootComponent();
	const FVector Jugador = Raiz ? Peon->GetActorLocation() : FVector(0, 0, 0);
	// Outside the once-a-second block, since the vehicles have to move every frame.
	for (auto& [Clave, E] : AreasDeServicio) MoverVehiculosDelArea(E, Jugador, Delta);
}

void AMulvoPrimeraEscenaGameMode::MontarObjetosDelArea(EstadoDeArea& E, int32 Ano)
{
	UWorld* W = GetWorld();
	if (!W) return;
	const AreaDeServicio& A = E.Area;
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, Ano);
	const MarcaDeCarburante& F = marca_de_carburante_del_area(A, Ano);
	const MarcaDeCarburante& C = marca_de_recarga_del_area(A, Ano);
	const std::string_view Carburantes = lista_de_carburantes(Ano);
	const char* Potencia = Ano >= 2020 ? "150 kW" : "50 kW";
	// Three signs: the brand alone for the canopy, the brand with the fuel list for the totem, and
	// the charging brand with its power for the charging points.
	const FichaDeRotulo S0 = rotulo_de_marca(F, Ano, ""), S1 = rotulo_de_marca(F, Ano, Carburantes), S2 = rotulo_de_marca(C, Ano, Potencia);
	const double Rumbo = std::atan2(A.AvanceY, A.AvanceX) * Grados;
	const FString NombreF(F.Nombre), NombreC(C.Nombre);
	const FString DeCarburante = FString::Printf("%s: %s.", *NombreF, std::string(Carburantes).c_str());

	const auto colocar_objeto_del_area = [&](EMulvoObjetoTipo Tipo, double X, double Y, double Giro, const FString& Nombre, const FString& Texto,
	                                         const FichaDeRotulo* Rotulo)
	{
		FVector P = en_el_area(A, Origen, X, Y);
		// The height of the road plane is replaced by the ground's, plus 18 cm.
		P.Z = double(AlturaDelSuelo(P)) + 18.0;
		AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(0.0, Giro, 0.0), Tipo, Nombre, 0, Texto, 9);
		if (!O) return;
		if (Rotulo) O->ConstruirRotulo(*Rotulo);
		// Each object is entered in three lists. DesmontarArea takes it out of the same ones, so a
		// further list added here needs its removal there.
		Entorno.Add(O);
		Objetos.Add(O);
		E.ObjetosDelArea.Add(TWeakObjectPtr<AMulvoObjetoMundo>(O));
	};

	for (const double Y : D.LateralesDeIslas)
	{
		colocar_objeto_del_area(EMulvoObjetoTipo::MarquesinaGasolinera, D.XDeSurtidores, Y, Rumbo, FString::Printf("Area de servicio %s", *NombreF),
		                        FString::Printf("Area de servicio %s, PK %.0f (%d).", *NombreF, A.PuntoKilometrico / 1000.0, Ano), &S0);
		// Two pumps for each island, 2 m behind and 3 m ahead of the pump position: 10000 gives
		// 8000 and 13000.
		for (const double X : {D.XDeSurtidores - 2000.0, D.XDeSurtidores + 3000.0})
			colocar_objeto_del_area(EMulvoObjetoTipo::Surtidor, X, Y, Rumbo, FString::Printf("Surtidor de %s", *NombreF), DeCarburante, nullptr);
	}
	colocar_objeto_del_area(EMulvoObjetoTipo::TotemGasolinera, -155000.0, A.SemiAncho + 14000.0, Rumbo, FString::Printf("Totem de %s", *NombreF),
	                        DeCarburante, &S1);
	for (const PlazaDeArea& P : D.PuestosDeRecarga)
		colocar_objeto_del_area(EMulvoObjetoTipo::PuntoDeCarga, P.X, P.Y + 3300.0, rumbo_en_el_mundo(A, P.Rumbo), FString::Printf("Punto de carga %s", *NombreC),
		                        FString::Printf("Punto de carga %s: %s, toma CCS y tipo 2.", *NombreC, Potencia), &S2);
}

// Takes down objects and bodies but keeps the vehicle list, from which MoverVehiculosDelArea makes
// the bodies again. The pointers are weak, so actors already destroyed elsewhere are skipped.
void AMulvoPrimeraEscenaGameMode::DesmontarArea(EstadoDeArea& E)
{
	for (const TWeakObjectPtr<AMulvoObjetoMundo>& P : E.ObjetosDelArea)
		if (AMulvoObjetoMundo* O = P.Get())
		{
			// Out of the shared lists before it is destroyed, so they keep no pointer to a dead
			// actor.
			Entorno.Remove(O);
			Objetos.Remove(O);
			O->Destroy();
		}
	E.ObjetosDelArea.Reset();
	for (auto& [K, Cuerpo] : E.Cuerpos)
		if (AMulvoCuerpo* C = Cuerpo.Get()) C->Destroy();
	E.Cuerpos.Empty();
	E.AnoMontado = -1;
}

// Places each vehicle from its plan and the traffic clock, not from its last position. A body can
// therefore be dropped and made again at any moment without losing its place.
void AMulvoPrimeraEscenaGameMode::MoverVehiculosDelArea(EstadoDeArea& E, const FVector& Jugador, float Delta)
{
	UWorld* W = GetWorld();
	if (!W) return;
	const int32 Ano = ano_del_dia(Dia);
	const AreaDeServicio& A = E.Area;
	for (size_t K = 0; K < E.Vehiculos.size(); ++K)
	{
		const VehiculoDeArea& V = E.Vehiculos[K];
		EstadoDeMarcha M;
		if (V.Inicio <= SegundoDelTrafico && SegundoDelTrafico <= V.Fin) PlanDeMarcha::EstadoEn(M, V.Plan, SegundoDelTrafico);
		FVector P(0, 0, 0);
		bool bVisible = false;
		if (M.Activo)
		{
			P = en_el_area(A, Origen, M.X, M.Y);
			const double Dx = P.X - Jugador.X, Dy = P.Y - Jugador.Y;
			// The limit is a squared distance in cm: 90000 squared, which is 900 m, measured
			// without height.
			bVisible = Dx * Dx + Dy * Dy < 8100000000.0;
		}
		const int32 Indice = int32(K);
		TWeakObjectPtr<AMulvoCuerpo>* Guardado = E.Cuerpos.Find(Indice);
		AMulvoCuerpo* Cuerpo = Guardado ? Guardado->Get() : nullptr;
		if (!bVisible)
		{
			if (Guardado)
			{
				if (Cuerpo) Cuerpo->Destroy();
				E.Cuerpos.Remove(Indice);
			}
			continue;
		}
		// Covers both a vehicle with no body yet and one whose body was destroyed elsewhere; in
		// the second case the Add below replaces the dead entry.
		if (!Cuerpo)
		{
			Cuerpo = W->SpawnActor<AMulvoCuerpo>(FVector(0, 0, 0), FRotator());
			if (!Cuerpo) continue;
			// The choice rests on the vehicle's own seed, so it gets the same arguments each time
			// it comes back into view within a year.
			Cuerpo->Construir(elegir_vehiculo(V.Tipo == 4 ? 2 : 0, V.Semilla, double(Ano)), false, 0, 0, {});
			Cuerpo->AjustarCajaDeChoque();
			E.Cuerpos.Add(Indice, TWeakObjectPtr<AMulvoCuerpo>(Cuerpo));
		}
		const double Plano = P.Z;
		const double Suelo = double(AlturaDelSuelo(P));
		// The ground is followed only when it lies less than 3 m from the road plane. With the
		// plane at 1000, ground at 1250 gives 1268, but ground at 600 is 400 away and the plane is
		// used: 1018.
		P.Z = (std::abs(Suelo - Plano) >= 300.0 ? Plano : Suelo) + 18.0;
		Cuerpo->SetActorLocationAndRotation(P, FRotator(0.0, rumbo_en_el_mundo(A, M.Rumbo), 0.0));
		Cuerpo->Animar(Delta, float(M.Velocidad * 100.0), 1);
	}
}

// N ranks the areas by distance, 0 being the nearest. False without a pawn or with N out of range,
// and then nothing has been moved.
bool AMulvoPrimeraEscenaGameMode::IrAlAreaDeServicio(int32 N, int32 Vista)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return false;
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), Origen);
	std::vector<AreaDeServicio> Lista;
	AreasCercanas(Lista, G, 1);
	double Rx = double(G.XMm - Origen.XMm), Ry = double(G.YMm - Origen.YMm);
	// If the last visited area is in the list, distances start from it and not from the player: N
	// = 0 returns to the same area and N = 1 goes to its nearest neighbour.
	for (const AreaDeServicio& A : Lista)
		if (A.Clave == AreaVisitada) Rx = centro_x(A), Ry = centro_y(A);
	const auto distancia2 = [&](const AreaDeServicio& A) {
		const double Dx = centro_x(A) - Rx, Dy = centro_y(A) - Ry;
		return Dx * Dx + Dy * Dy;
	};
	std::stable_sort(Lista.begin(), Lista.end(), [&](const AreaDeServicio& A, const AreaDeServicio& B) {
		const double Da = distancia2(A), Db = distancia2(B);
		// Equal distances are settled by key, so the same N gives the same area whatever order the
		// list came in.
		return Da != Db ? Da < Db : A.Clave < B.Clave;
	});
	if (N < 0 || N >= int32(Lista.size())) return false;
	const AreaDeServicio A = Lista[size_t(N)];
	AreaVisitada = A.Clave;
	const DisposicionDeArea D = disposicion_del_area_de_servicio(A, ano_del_dia(Dia));
	const VistaDelArea V = vista_del_area(A, D, Vista);

	// Global points first: the streaming pass may move the origin.
	const auto global = [&](double X, double Y) {
		return FMulvoGlobalCoord{Origen.XMm + int64(A.X + X * A.AvanceX + Y * A.CostadoX), Origen.YMm + int64(A.Y + X * A.AvanceY + Y * A.CostadoY), Origen.ZMm};
	};
	const FMulvoGlobalCoord P1 = global(V.X, V.Y), P2 = global(V.MiraX, V.MiraY);
	// The cells around the target are brought up before any height is read. The local positions
	// below are worked out after it, with the origin as it then stands.
	ActualizarCeldasAlrededor(P2, 0, 0, nullptr);
	const auto altura = [&](const FMulvoGlobalCoord& P, double X, bool bPlano) {
		if (bPlano) return (A.Z + X * A.Pendiente - double(Origen.ZMm)) * 0.1;
		return double(AlturaDelTerreno(double(P.XMm), double(P.YMm)));
	};
	FVector Donde = P1.AVectorLocal(Origen), Mira = P2.AVectorLocal(Origen);
	Donde.Z = altura(P1, V.X, V.bPlanoDelPuesto) + V.AltoDelPuesto;
	Mira.Z = altura(P2, V.MiraX, V.bPlanoDeLaMira) + V.AltoDeLaMira;
	if (ACharacter* Personaje = Cast<ACharacter>(Peon))
		if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
		{
			// Flying keeps the pawn up in the raised views, where walking would let it fall.
			// Stopping it drops the speed it had before the jump.
			M->SetMovementMode(V.bEnElAire ? MOVE_Flying : MOVE_Walking);
			M->StopMovementImmediately();
		}
	Peon->TeleportTo(Donde, Peon->GetActorRotation());
	// Aimed from the computed viewpoint to the target, with both heights already set.
	C->SetControlRotation(RotadorDesdeDireccion(Mira - Donde));
	return true;
}
