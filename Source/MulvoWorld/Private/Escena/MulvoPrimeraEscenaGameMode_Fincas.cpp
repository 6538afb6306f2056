// The farm step: the arable plots within 600 m of the player with their day
// states, the day plan of each near plot, the field surface of each plot, the
// fields cleared of rocks and plants; and the farm commands' work.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Calendario/texto_de_dinero.h"
#include "Campo/calendario_agrario.h"
#include "Campo/labores.h"
#include "Campo/pasadas.h"
#include "Campo/marco_de_parcelas.h"
#include "Campo/paso_de_fincas.h"
#include "Campo/superficie_de_finca.h"
#include "Campo/zonas_agrarias.h"
#include "Aldea/obra_del_pueblo.h"
#include "Celdas/celdas_deseadas.h"
#include "Consola/lector_de_argumentos.h"
#include "Escena/alturas_del_municipio.h"
#include "Escena/coordenada_del_modelo.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/superficie_en_vivo.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Physics/Collision.h"
#include "Physics/IndiceDeConsultas.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"
#include "Platform/Time.h"
#include "RedVial/peajes.h"
#include "Render/Material.h"
#include "Render/PrimitiveComponent.h"
#include "Render/ProceduralMeshComponent.h"
#include "Geo/aritmetica.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Terreno/suelo_de_celda.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using namespace mulvo::escena;

namespace
{
	constexpr double BudgetDeConstruccion = 0.0015; // s of wall-clock time per frame for finishing plots
	// Traces a frame under foreign bodies, whatever the clock says: a time budget alone lets a
	// slow or virtual clock spend a whole frame on them.
	constexpr int32 SondeosPorFotograma = 48;
	// Nor more than this much of the frame's wall-clock time on them, past the first few (a trace over a
	// town's bodies takes a tenth of a millisecond: 48 of them were a spike of their own).
	constexpr int32 SondeosSeguros = 8;
	constexpr double MilisegundosDeSondeo = 1.0;
	constexpr int32 GridsPorFotograma = 4; // grids handed to workers a frame
	constexpr int32 GridsEnCurso = 8;      // and on the workers at once
	constexpr int32 FincasPorFotograma = 2; // plots given their plan and surface a frame
	// Frames a plot's traces wait for the collision of the bodies over it, cooked on workers; past them
	// they trace anyway (a body that changes every frame would keep them waiting).
	constexpr int32 EsperasDeColision = 120;

	bool vivo(const TWeakObjectPtr<AMulvoCuerpo>& C) { return cuerpo_vivo(C); }

	// The plot's actors go (only its surface when asked), and out of the body lists with them.
	void destruir_cuerpos(FincaDeLabor& F, TArray<AMulvoCuerpo*>& Lista, TArray<AMulvoCuerpo*>& Maquinas, bool SoloSuperficie = false)
	{
		if (!F.Cuerpos) return;
		for (TWeakObjectPtr<AMulvoCuerpo>* C : {&F.Cuerpos->Superficie, &F.Cuerpos->Maquina, &F.Cuerpos->Apero})
		{
			if (SoloSuperficie && C != &F.Cuerpos->Superficie) continue;
			Maquinas.Remove(C->Get());
			destruir(*C, Lista);
		}
	}

	// The two surface materials of every plot, made once for the program.
	UMaterialInstanceDynamic* material_de_finca(bool Cultivo)
	{
		static UMaterialInstanceDynamic* Tierra = nullptr;
		static UMaterialInstanceDynamic* Plantas = nullptr;
		UMaterialInstanceDynamic*& M = Cultivo ? Plantas : Tierra;
		if (!M) M = crear_material_de_superficie(Cultivo ? 10 : 7, GetTransientPackage(), FLinearColor(1.f, 1.f, 1.f, 1.f), 0.95f, 0.f, 1.f);
		return M;
	}

	// The words a plot is described by for the look-up command.
	std::string descripcion_de_finca(const CultivoDeFinca& C)
	{
		const FichaDeCultivo* F = C.Cultivo.Ficha();
		std::string S(texto_de_aspecto(C.Aspecto));
		S += ' ';
		S += texto_de_clase_de_finca(C.Perfil.Clase);
		S += ' ';
		if (F) S += F->Clave;
		S += ' ';
		S += texto_de_etapa(C.Cultivo.Etapa);
		S += ' ';
		S += nombre_de_labor(C.LaborDeHoy);
		return S;
	}
}

EstadoDeLabores& AMulvoPrimeraEscenaGameMode::EstadoDeLasLabores()
{
	if (!LaborEnCurso) LaborEnCurso = std::make_shared<EstadoDeLabores>();
	return *LaborEnCurso;
}

bool AMulvoPrimeraEscenaGameMode::MarcoDeFincas(FTransform& Salida) const
{
	if (!CursoDeLaPartida) return false;
	const Curso& C = *CursoDeLaPartida;
	FVector T = FMulvoGlobalCoord(C.X, C.Y, C.Z).AVectorLocal(Origen);
	T.Z = 0.0;
	Salida = FTransform(FRotator(0.0, double(C.Rumbo) * 0.01, 0.0), T);
	return true;
}

void AMulvoPrimeraEscenaGameMode::OlvidarIndicesDeLabores()
{
	if (!LaborEnCurso) return;
	for (auto& [Id, F] : LaborEnCurso->Fincas) F.Dia = -1;
}

void AMulvoPrimeraEscenaGameMode::RecargarVegetacion()
{
	// Every resident cell whose plants have not been through the exclusion test is planted again with its road
	// axes, on the background replanting (two cells at a time) that the towns' clearings use: planting a cell,
	// or asking the test for its tens of thousands of squares, on the game thread would stall the frame. The
	// worker passes the plants through its own copy of the test; a cell with no plant on worked land keeps its own.
	if (!Terreno || !Vegetacion) return;
	for (const Celda& C : Terreno->CeldasResidentes())
		if (Terreno->CeldaDeTerreno(int32(C.X), int32(C.Y)) && !Vegetacion->CeldaCribada(C.X, C.Y)) CeldasPorCribar.Add({int32(C.X), int32(C.Y)});
}

void AMulvoPrimeraEscenaGameMode::ActualizarFincas() { PasoDeFincas(); }

void AMulvoPrimeraEscenaGameMode::PasoDeFincas()
{
	MULVO_ETAPA("fincas");
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	FTransform Marco;
	if (!Peon || !Terreno || !MarcoDeFincas(Marco)) return;
	EstadoDeLabores& E = EstadoDeLasLabores();
	const double Ahora = W->GetTimeSeconds();

	// Fields are kept clear of ground cover.
	if (Vegetacion && !GanchoDeVegetacionPuesto)
	{
		GanchoDeVegetacionPuesto = true;
		MarcoDeParcelas M;
		const FQuat Q = Marco.GetRotation();
		M.RotacionX = Q.X, M.RotacionY = Q.Y, M.RotacionZ = Q.Z, M.RotacionW = Q.W;
		const FVector T = Marco.GetTranslation(), S = Marco.GetScale3D();
		M.TraslacionX = T.X, M.TraslacionY = T.Y, M.TraslacionZ = T.Z;
		M.EscalaX = S.X, M.EscalaY = S.Y, M.EscalaZ = S.Z;
		M.Semilla = Semilla;
		M.OrigenX = Origen.XMm, M.OrigenY = Origen.YMm;
		Vegetacion->PonerPredicadoDeExclusion([M](const int64& X, const int64& Y) { return M.EsTierraDeLabor(X, Y); });
		E.RecargaDeVegetacion = Ahora + 15.0;
		RecargarVegetacion();
	}
	else if (E.RecargaDeVegetacion > 0 && Ahora >= E.RecargaDeVegetacion)
	{
		E.RecargaDeVegetacion = -1.0;
		RecargarVegetacion();
	}

	const FVector Jugador = Peon->GetActorLocation();
	const FVector Local = Marco.InverseTransformPosition(Jugador) * 10.0;
	const int64 Px = int64(Local.X), Py = int64(Local.Y);
	const int32 Hoy = DiaDelCalendario();

	// A new day: its states come with the next search, made at once.
	if (E.DiaDeEstados != Dia)
	{
		E.EstadosDelDia.clear();
		E.DiaDeEstados = Dia;
		E.HoraDelBarrido = -100.0;
	}
	for (auto It = E.Labores.begin(); It != E.Labores.end();)
	{
		if (It->second.Dia == Dia) { ++It; continue; }
		// A labour someone acted on and left unfinished at its day's end goes on on the next working day from
		// where it stood (a day gone back to keeps what is recorded).
		if (const auto F = E.Fincas.find(It->first); F != E.Fincas.end() && It->second.Dia >= 0 && It->second.Dia < Dia && F->second.Dia == It->second.Dia)
		{
			const double Avance = avance_al_dejar_la_labor(F->second, It->second);
			if (Avance > 0.0 && Avance < 1.0)
			{
				const LaborSinAcabar* Antes = E.SinAcabarDe(It->first, It->second.Dia);
				const int32 DiaDeLaLabor = Antes ? Antes->DiaDeLaLabor : dia_del_calendario(CursoDeLaPartida.get(), It->second.Dia);
				E.DejarSinAcabar(It->first, It->second.Dia, DiaDeLaLabor, Avance);
				if (const LaborSinAcabar* S = E.SinAcabarDe(It->first, dia_laborable_tras(It->second.Dia)); S && It->first == E.FincaDelJugador)
					AvisarAlJugador(FString::Printf(TEXT("la labor de %s queda al %.0f %%: sigue el proximo dia laborable (dia %d) desde ahi"),
					                                F->second.Parcela.Referencia.c_str(), Avance * 100.0, int(S->DiaDeSeguir)));
			}
		}
		if (E.FincaDelJugador == It->first) BajarDeLaMaquina(1);
		destruir_cuerpos_de_labor(It->second, MaquinasDeLabor);
		It = E.Labores.erase(It);
	}

	const auto a_motor = [&](double Xmm, double Ymm) { return Marco.TransformPosition(FVector(Xmm * 0.1, Ymm * 0.1, 0.0)); };

	// The search around the player and the day replays of the parcels it finds run on a worker;
	// its answer is taken here, on the game thread, once it is ready.
	if (E.Barrido && E.Barrido->Hecho.load(std::memory_order_acquire))
	{
		MULVO_ETAPA("fincas.barrido");
		std::shared_ptr<BarridoDeFincas> B = std::move(E.Barrido);
		if (B->Dia != Dia) E.HoraDelBarrido = -100.0; // made for another day: search again
		else
		{
			for (auto& [Id, Estados] : B->Estados) E.EstadosDelDia.try_emplace(Id, std::move(Estados));
			E.CentrosAjenos = std::unordered_set<uint64>(B->Ajenas.begin(), B->Ajenas.end());
			// A labour that runs live (the player rides it or takes its trailer) keeps its plot while the
			// plot is in range, though the moved samples may all miss a narrow parcel.
			std::vector<Parcela> EnVivo;
			for (const auto& [Id, M] : E.Labores)
				if (M.Dia == Dia && (M.EnVivo || Id == E.FincaDelJugador))
					if (const auto F = E.Fincas.find(Id); F != E.Fincas.end()) EnVivo.push_back(F->second.Parcela);
			conservar_fincas_en_vivo(B->Cercanas, EnVivo, Px, Py);
			// The old list goes with the search's record, freed on a worker below.
			std::swap(E.Cercanas, B->Cercanas);
			std::unordered_set<uint64> Tomadas;
			for (const Parcela& P : E.Cercanas) Tomadas.insert(P.Id);
			for (auto It = E.Fincas.begin(); It != E.Fincas.end();)
			{
				if (Tomadas.count(It->first)) { ++It; continue; }
				if (E.FincaDelJugador == It->first) BajarDeLaMaquina(1);
				destruir_cuerpos(It->second, CuerposDeFincas, MaquinasDeLabor);
				if (auto L = E.Labores.find(It->first); L != E.Labores.end()) destruir_cuerpos_de_labor(L->second, MaquinasDeLabor);
				E.Labores.erase(It->first);
				It = E.Fincas.erase(It);
			}
		}
		// Made on a worker: freed on one.
		LiberarEnUnTrabajador(std::move(B));
	}
	const FVector Dx(Jugador.X - E.PosicionDelBarrido[0], Jugador.Y - E.PosicionDelBarrido[1], 0.0);
	if (!E.Barrido && (Ahora - E.HoraDelBarrido > 2.0 || Dx.SizeSquared() > 3000.0 * 3000.0))
	{
		E.PosicionDelBarrido = {Jugador.X, Jugador.Y, Jugador.Z};
		E.HoraDelBarrido = Ahora;
		auto B = std::make_shared<BarridoDeFincas>();
		B->Dia = Dia;
		std::unordered_set<uint64> Sabidas;
		for (const auto& [Id, Estados] : E.EstadosDelDia) Sabidas.insert(Id);
		// The parcel at a plot's centre is found as ParcelaEn finds it: beside the village's roads or not.
		// Parcels in a clearing of the vegetation are no plots.
		std::function<bool(int64, int64)> Claro = Vegetacion ? Vegetacion->PruebaDeClaro() : nullptr;
		// A labour taken up again today: its plot has the day states of the day the labour began.
		std::unordered_map<uint64, int32> DiasDeLaLabor;
		for (const LaborSinAcabar& L : E.SinAcabar)
			if (L.DiaDeSeguir == Dia) DiasDeLaLabor.emplace(L.Parcela, L.DiaDeLaLabor);
		UE::Tasks::Launch("BarridoDeFincas", [B, Sabidas = std::move(Sabidas), Ejes = EjesDelPueblo, Claro = std::move(Claro), Marco, O = Origen, Px, Py, S = Semilla, Hoy,
		                                      DiasDeLaLabor = std::move(DiasDeLaLabor)] {
			const auto en_claro = [&](const Parcela& P) {
				if (!Claro) return false;
				const double Cx = 0.5 * double(P.X0 + P.X1), Cy = 0.5 * double(P.Y0 + P.Y1);
				for (const auto& [X, Y] : {std::pair{double(P.X0), double(P.Y0)}, std::pair{double(P.X1), double(P.Y0)}, std::pair{double(P.X0), double(P.Y1)},
				                           std::pair{double(P.X1), double(P.Y1)}, std::pair{Cx, Cy}})
				{
					const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Marco.TransformPosition(FVector(X * 0.1, Y * 0.1, 0.0)), O);
					if (Claro(G.XMm, G.YMm)) return true;
				}
				return false;
			};
			B->Cercanas = fincas_alrededor(Px, Py, S, en_claro);
			for (const Parcela& P : B->Cercanas)
			{
				const FVector Centro = Marco.TransformPosition(FVector(0.5 * double(P.X0 + P.X1) * 0.1, 0.5 * double(P.Y0 + P.Y1) * 0.1, 0.0));
				const FVector L = Marco.InverseTransformPosition(Centro) * 10.0;
				const Parcela EnElCentro = parcela_en(int64(L.X), int64(L.Y), S, junto_a_una_via(Ejes, int64(Centro.X * 10.0), int64(Centro.Y * 10.0)));
				if (!es_parcela_de_labor(EnElCentro) || EnElCentro.Id != P.Id)
				{
					B->Ajenas.push_back(P.Id);
					continue;
				}
				if (Sabidas.count(P.Id)) continue;
				const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Centro, O);
				const uint8 Zona = zona_agraria_de_nodo(div_piso(G.XMm, 1000000), div_piso(G.YMm, 1000000));
				const auto Seguida = DiasDeLaLabor.find(P.Id);
				B->Estados.emplace(P.Id, cultivos_del_dia(P.Id, Zona, S ^ 0xa6a0u, Seguida != DiasDeLaLabor.end() ? Seguida->second : Hoy));
			}
			B->Hecho.store(true, std::memory_order_release);
		});
		E.Barrido = std::move(B);
	}

	FCollisionQueryParams Params(FName("MulvoFinca"), false, Peon);
	if (Vegetacion) Params.AddIgnoredActor(Vegetacion);
	for (const auto& [Id, F] : E.Fincas)
		if (F.Cuerpos && vivo(F.Cuerpos->Superficie)) Params.AddIgnoredActor(F.Cuerpos->Superficie.Get());

	// The frame's share of the work: grids handed to workers, traces under foreign bodies, plots finished.
	const double Inicio = FPlatformTime::Seconds();
	int32 Sondeos = 0, Lanzadas = 0, Acabadas = 0, EnCurso = 0;
	double InicioDeSondeos = -1.0; // when the frame's first check under foreign bodies began
	const auto quedan_sondeos = [&] {
		if (Sondeos >= SondeosPorFotograma) return false;
		if (Sondeos < SondeosSeguros) return true;
		return (FPlatformTime::Seconds() - InicioDeSondeos) * 1000.0 < MilisegundosDeSondeo;
	};
	for (const auto& [Id, F] : E.Fincas) EnCurso += F.Medida ? 1 : 0;
	FIndiceDeConsultas* Indice = W->bUsarIndiceDeConsultas ? W->GetIndiceDeConsultas() : nullptr;
	TArray<FIndiceDeConsultas::FCandidato> Candidatos;
	std::vector<FBox> Ajenos;
	std::vector<uint8> BajoAjenos;
	for (const Parcela& P : E.Cercanas)
	{
		// The chosen plot (the labour jump's) is planned and shown as a near one wherever it lies, so that the
		// farm commands and the machine to board speak of it.
		const uint8 Cerca = finca_cercana(P, Px, Py) || P.Id == E.FincaElegida ? 1 : 0;
		FincaDeLabor& F = E.Fincas[P.Id];
		if (!F.Cuerpos) F.Cuerpos = std::make_shared<CuerposDeFinca>();
		// A build under way for another day, detail or origin starts again.
		if (F.NodosMedidos >= 0 && (F.Dia != Dia || F.Cerca != Cerca || (F.Medida && F.Medida->Rebases != Rebases)))
		{
			F.NodosMedidos = -1;
			F.Medida.reset();
		}
		RejillaDeFinca& R = F.Rejilla;
		const double X0 = double(P.X0) * 0.1, Y0 = double(P.Y0) * 0.1;
		MULVO_ETAPA("fincas.construir");
		if (F.Obra)
		{
			if (F.Dia == Dia && F.Cerca == Cerca && F.Obra->Rebases == Rebases) continue; // its surface is on a worker
			F.Obra.reset();
			F.Dia = -1;
		}
		if (F.NodosMedidos < 0)
		{
			if (F.Dia == Dia && F.Cerca == Cerca && (vivo(F.Cuerpos->Superficie) || E.CentrosAjenos.count(P.Id))) continue;
			if (E.CentrosAjenos.count(P.Id))
			{
				// Its centre lies on another parcel: no plot.
				F.Dia = Dia;
				F.Cerca = Cerca;
				continue;
			}
			// Its day states come with the search; a few grids are handed over a frame.
			if (!E.EstadosDelDia.count(P.Id) || Lanzadas >= GridsPorFotograma || EnCurso >= GridsEnCurso) continue;
			MULVO_ETAPA("fincas.lanzar");
			++Lanzadas, ++EnCurso;
			F.Dia = Dia;
			F.Cerca = Cerca;
			F.Parcela = P;
			F.LargoCm = float(double(P.X1 - P.X0) * 0.1);
			F.AnchoCm = float(double(P.Y1 - P.Y0) * 0.1);
			F.NodosMedidos = 0;
			F.CeldasProbadas = 0;
			F.EsperasDeColision = 0;

			// The roads beside it, in millimetres from the moving origin.
			double Bx0 = 1e300, By0 = 1e300, Bx1 = -1e300, By1 = -1e300;
			for (const auto& [X, Y] : {std::pair{P.X0, P.Y0}, std::pair{P.X1, P.Y0}, std::pair{P.X0, P.Y1}, std::pair{P.X1, P.Y1}})
			{
				const FVector V = a_motor(double(X), double(Y)) * 10.0;
				Bx0 = std::min(Bx0, V.X), By0 = std::min(By0, V.Y), Bx1 = std::max(Bx1, V.X), By1 = std::max(By1, V.Y);
			}
			const auto cerca_de_la_caja = [&](double Ax0, double Ay0, double Ax1, double Ay1, double Margen) {
				return std::min(Ax0, Ax1) <= Bx1 + Margen && std::max(Ax0, Ax1) >= Bx0 - Margen && std::min(Ay0, Ay1) <= By1 + Margen &&
				       std::max(Ay0, Ay1) >= By0 - Margen;
			};
			std::vector<ViaJuntoAFinca> Vias;
			const auto tomar_eje = [&](const EjeVia& V) {
				if (V.Clase == 8) return;
				const double H = double(V.SemiAncho) + HolguraDeLasVias;
				if (cerca_de_la_caja(double(V.X0), double(V.Y0), double(V.X1), double(V.Y1), H))
					Vias.push_back({double(V.X0), double(V.Y0), double(V.X1), double(V.Y1), double(V.SemiAncho)});
			};
			for (const auto& [Clave, Lista] : EjesPorPueblo)
				for (const EjeVia& V : Lista) tomar_eje(V);
			for (const EjeVia& V : EjesDelPueblo) tomar_eje(V);
			for (const auto& [Clave, Lista] : TramosPorCelda)
				for (const TramoDeCalle& T : Lista)
					if (cerca_de_la_caja(T.X0, T.Y0, T.X1, T.Y1, 20000.0))
						Vias.push_back({std::round(T.X0), std::round(T.Y0), std::round(T.X1), std::round(T.Y1), std::max(std::round(T.Ancho) - 1500.0, 0.0)});
			// The village places the grid's cells could fall in (the grid reaches one step past the far sides).
			std::vector<SitioDelPueblo> Sitios;
			const double Margen = 3000.0 + 10000.0;
			for (const SitioDelPueblo& S : Negocios)
				if (double(S.X1) + Margen > double(P.X0) && double(S.X0) - Margen < double(P.X1) && double(S.Y1) + Margen > double(P.Y0) &&
				    double(S.Y0) - Margen < double(P.Y1))
					Sitios.push_back(S);

			// The heights come from the ground cells' samples (the cells over the plot, shared with the worker).
			const FMulvoGlobalCoord Gc = FMulvoGlobalCoord::DesdeVectorLocal(a_motor(0.5 * double(P.X0 + P.X1), 0.5 * double(P.Y0 + P.Y1)), Origen);
			const int64 Radio = int64(std::hypot(double(P.X1 - P.X0), double(P.Y1 - P.Y0)) * 0.5) + 62500;
			auto Alturas = std::make_shared<AlturasDelMunicipio>(como_global(Origen), Gc.XMm, Gc.YMm, Radio);
			std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> Finas;
			for (int64 Cx = dividir_hacia_abajo(Gc.XMm - Radio - 31250, 1000000); Cx <= dividir_hacia_abajo(Gc.XMm + Radio - 31250, 1000000); ++Cx)
				for (int64 Cy = dividir_hacia_abajo(Gc.YMm - Radio - 31250, 1000000); Cy <= dividir_hacia_abajo(Gc.YMm + Radio - 31250, 1000000); ++Cy)
					if (std::shared_ptr<const MallaCelda> C = Terreno->CompartirCelda(int32(Cx), int32(Cy)); C && C->Subdivision > 1)
						Finas.emplace(std::pair{Cx, Cy}, std::move(C));
			Alturas->PonerCeldasFinas(std::move(Finas));

			auto M = std::make_shared<MedidaDeFinca>();
			M->Rebases = Rebases;
			M->Rejilla.Paso = Cerca ? 250.f : 1000.f;
			M->Rejilla.Nx = int32(std::ceil(F.LargoCm / M->Rejilla.Paso)) + 1;
			M->Rejilla.Ny = int32(std::ceil(F.AnchoCm / M->Rejilla.Paso)) + 1;
			F.Medida = M;
			UE::Tasks::Launch("RejillaDeFinca", [M, Alturas, Vias = std::move(Vias), Sitios = std::move(Sitios), Marco, O = Origen, X0, Y0] {
				RejillaDeFinca& G = M->Rejilla;
				const auto altura = [&](int32 I, int32 J) {
					const FMulvoGlobalCoord C = FMulvoGlobalCoord::DesdeVectorLocal(Marco.TransformPosition(FVector(X0 + J * G.Paso, Y0 + I * G.Paso, 0.0)), O);
					return Alturas->Altura(double(C.XMm), double(C.YMm));
				};
				// Each cell clear of roads and village places.
				const auto libre = [&](int32 I, int32 J) {
					const double Cx = X0 + (J + 0.5) * G.Paso, Cy = Y0 + (I + 0.5) * G.Paso;
					const FVector Punto = Marco.TransformPosition(FVector(Cx, Cy, 0.0));
					const double Mx = Punto.X * 10.0, My = Punto.Y * 10.0;
					if (std::any_of(Vias.begin(), Vias.end(), [&](const ViaJuntoAFinca& V) { return en_la_holgura(V, Mx, My); })) return false;
					return std::none_of(Sitios.begin(), Sitios.end(),
					                    [&](const SitioDelPueblo& S) { return en_rectangulo_crecido(S.X0, S.Y0, S.X1, S.Y1, 3000.0, Cx * 10.0, Cy * 10.0); });
				};
				medir_rejilla(G, altura, libre);
				M->Hecho.store(true, std::memory_order_release);
			});
			continue;
		}
		if (!F.Medida || !F.Medida->Hecho.load(std::memory_order_acquire)) continue; // still on the worker
		if (F.NodosMedidos == 0)
		{
			R = std::move(F.Medida->Rejilla);
			F.NodosMedidos = R.Nx * R.Ny;
		}

		// A field cell under a foreign body is no field. Only cells under the bounds of some body
		// the plot's traces would not ignore are traced; the others cannot meet one.
		const int32 Nx = R.Nx;
		const int32 Celdas = (R.Nx - 1) * (R.Ny - 1);
		if (F.CeldasProbadas < Celdas && quedan_sondeos())
		{
			if (InicioDeSondeos < 0.0) InicioDeSondeos = FPlatformTime::Seconds();
			MULVO_ETAPA("fincas.ajenos");
			Ajenos.clear();
			bool Todos = !Indice;
			if (Indice)
			{
				float Hmin = 1e30f, Hmax = -1e30f;
				for (float H : R.Alturas) Hmin = std::min(Hmin, H), Hmax = std::max(Hmax, H);
				FBox Zona;
				for (const auto& [X, Y] : {std::pair{P.X0, P.Y0}, std::pair{P.X1, P.Y0}, std::pair{P.X0, P.Y1}, std::pair{P.X1, P.Y1}})
				{
					const FVector V = a_motor(double(X), double(Y));
					Zona += FVector(V.X, V.Y, double(Hmin) - 200.0);
					Zona += FVector(V.X, V.Y, double(Hmax) + 2100.0);
				}
				Indice->DeZona(Zona, Candidatos);
				bool PorCocinar = false;
				for (const FIndiceDeConsultas::FCandidato& C : Candidatos)
				{
					if (!C.Actor || !C.Componente || C.Actor == Terreno || C.Actor->IsPendingKill() || !C.Actor->GetActorEnableCollision()) continue;
					if (!mulvo::colision::BloqueaCanal(C.Componente, ECollisionChannel::WorldStatic) || Params.Ignora(C.Actor, C.Componente)) continue;
					Ajenos.push_back(C.Componente->LimitesDeConsulta());
					// A body whose collision is not cooked yet would be cooked by the first trace, here, on the
					// game thread (a town's mesh takes tens of milliseconds): it is cooked on a worker first.
					if (const UProceduralMeshComponent* Malla = Cast<UProceduralMeshComponent>(C.Componente); Malla && Malla->ColisionPorCocinar())
					{
						Malla->CocinarEnSegundoPlano();
						PorCocinar = true;
					}
				}
				if (PorCocinar && !Ajenos.empty() && F.EsperasDeColision++ < EsperasDeColision) continue;
			}
			if (!Todos && Ajenos.empty()) F.CeldasProbadas = Celdas;
			const auto centro_de_celda = [&](int32 I, int32 J) { return Marco.TransformPosition(FVector(X0 + (J + 0.5) * R.Paso, Y0 + (I + 0.5) * R.Paso, 0.0)); };
			// The cells whose centres lie under some body's bounds, each body visiting only the cells its
			// bounds can reach (a town holds hundreds of bodies and a near plot thousands of cells).
			if (!Todos && F.CeldasProbadas < Celdas)
			{
				BajoAjenos.assign(size_t(Celdas), 0);
				const int32 Ny = R.Ny;
				for (const FBox& B : Ajenos)
				{
					if (!B.IsValid) continue;
					double J0 = 1e300, J1 = -1e300, I0 = 1e300, I1 = -1e300;
					for (const auto& [X, Y] : {std::pair{B.Min.X, B.Min.Y}, std::pair{B.Max.X, B.Min.Y}, std::pair{B.Min.X, B.Max.Y}, std::pair{B.Max.X, B.Max.Y}})
					{
						const FVector L = Marco.InverseTransformPosition(FVector(X, Y, 0.0));
						const double Jl = (L.X - X0) / R.Paso - 0.5, Il = (L.Y - Y0) / R.Paso - 0.5;
						J0 = std::min(J0, Jl), J1 = std::max(J1, Jl), I0 = std::min(I0, Il), I1 = std::max(I1, Il);
					}
					// One cell of margin each side; clamped to the grid (a far box gives an empty range).
					const auto a_celda = [](double V, int32 N) { return int32(std::clamp(V, -1.0, double(N))); };
					const int32 Ja = std::max(a_celda(std::floor(J0) - 1.0, Nx - 1), 0), Jb = std::min(a_celda(std::ceil(J1) + 1.0, Nx - 1), Nx - 2);
					const int32 Ia = std::max(a_celda(std::floor(I0) - 1.0, Ny - 1), 0), Ib = std::min(a_celda(std::ceil(I1) + 1.0, Ny - 1), Ny - 2);
					for (int32 I = Ia; I <= Ib; ++I)
						for (int32 J = Ja; J <= Jb; ++J)
						{
							uint8& Bajo = BajoAjenos[size_t(I * (Nx - 1) + J)];
							if (Bajo) continue;
							const FVector Punto = centro_de_celda(I, J);
							Bajo = Punto.X >= B.Min.X && Punto.X <= B.Max.X && Punto.Y >= B.Min.Y && Punto.Y <= B.Max.Y;
						}
				}
			}
			for (; F.CeldasProbadas < Celdas && Sondeos < SondeosPorFotograma; ++F.CeldasProbadas)
			{
				if (!R.Dentro[size_t(F.CeldasProbadas)]) continue;
				if (!Todos && !BajoAjenos[size_t(F.CeldasProbadas)]) continue;
				if (!quedan_sondeos()) break; // this cell first in the next frame
				const int32 I = F.CeldasProbadas / (Nx - 1), J = F.CeldasProbadas % (Nx - 1);
				const FVector Punto = centro_de_celda(I, J);
				++Sondeos;
				const size_t A = size_t(J + I * Nx);
				const float H = 0.25f * (R.Alturas[A] + R.Alturas[A + 1] + R.Alturas[A + size_t(Nx)] + R.Alturas[A + size_t(Nx) + 1]);
				FHitResult Golpe;
				if (W->LineTraceSingleByChannel(Golpe, FVector(Punto.X, Punto.Y, H + 2000.0), FVector(Punto.X, Punto.Y, H - 100.0),
				                                ECollisionChannel::WorldStatic, Params) &&
				    Golpe.GetActor() != Terreno)
					R.Dentro[size_t(F.CeldasProbadas)] = 0;
			}
		}
		if (F.CeldasProbadas < Celdas) continue; // the rest in the next frame
		// A few plots are finished a frame, within the frame's time.
		if (Acabadas >= FincasPorFotograma || FPlatformTime::Seconds() - Inicio > BudgetDeConstruccion) continue;
		const auto Hallados = E.EstadosDelDia.find(P.Id);
		F.NodosMedidos = -1;
		F.Medida.reset();
		F.ViasCerca.clear();
		if (Hallados == E.EstadosDelDia.end())
		{
			F.Dia = -1; // its states went with the day: built again once the search brings them
			continue;
		}
		++Acabadas;
		const CultivosDelDia* Estados = &Hallados->second;

		// The day plan of a near plot.
		F.Labor = LaborDelDia{};
		F.ConLabor = 0;
		F.EstadosListos = 0;
		if (Cerca)
		{
			F.EstadoDeAyer = Estados->Ayer;
			F.EstadoDeHoy = Estados->Hoy;
			F.EstadosListos = 1;
			F.Labor = planear_labor(F.EstadoDeAyer, F.EstadoDeHoy, Hoy, F.LargoCm * 0.01, F.AnchoCm * 0.01);
			if (const LaborSinAcabar* Seguida = E.SinAcabarDe(P.Id, Dia)) seguir_labor(F.Labor, Seguida->Avance);
			F.ConLabor = F.Labor.Activa;
		}
		F.AvanceMostrado = F.ConLabor ? F.Labor.AvanceALaHora(HoraDelDia) : 1.0;

		// The surface is built on a worker and put up here once it is ready.
		auto Obra = std::make_shared<ObraDeSuperficie>();
		Obra->Rebases = Rebases;
		Obra->Dia = Dia;
		Obra->Cerca = Cerca;
		F.Obra = Obra;
		FincaDeLabor Copia;
		Copia.Cerca = F.Cerca, Copia.ConLabor = F.ConLabor, Copia.EstadosListos = F.EstadosListos;
		Copia.EstadoDeAyer = F.EstadoDeAyer, Copia.Labor = F.Labor, Copia.Rejilla = R;
		Copia.LargoCm = F.LargoCm, Copia.AnchoCm = F.AnchoCm;
		UE::Tasks::Launch("SuperficieDeFinca", [Obra, Copia = std::move(Copia), Mostrado = Estados->Hoy, Hoy, Avance = F.AvanceMostrado] {
			Obra->Descripcion = superficie_de_finca(Copia, Mostrado, Hoy, Avance);
			Obra->Secciones = AMulvoCuerpo::PrepararSecciones(Obra->Descripcion);
			Obra->Hecho.store(true, std::memory_order_release);
		});
	}

	// The surfaces the workers have finished go up, a few a frame within the frame's time.
	int32 Puestas = 0;
	for (const Parcela& P : E.Cercanas)
	{
		auto It = E.Fincas.find(P.Id);
		if (It == E.Fincas.end()) continue;
		FincaDeLabor& F = It->second;
		if (!F.Obra || !F.Obra->Hecho.load(std::memory_order_acquire)) continue;
		if (Puestas >= FincasPorFotograma || FPlatformTime::Seconds() - Inicio > BudgetDeConstruccion + 0.002) break;
		std::shared_ptr<ObraDeSuperficie> Obra = std::move(F.Obra);
		if (Obra->Dia != F.Dia || Obra->Cerca != F.Cerca || Obra->Rebases != Rebases || F.Dia != Dia)
		{
			F.Dia = -1; // stale: the plot is built again
			continue;
		}
		++Puestas;
		MULVO_ETAPA("fincas.superficie");
		// A redrawing of the day's progress keeps the plot's machine; a new build takes everything down.
		destruir_cuerpos(F, CuerposDeFincas, MaquinasDeLabor, Obra->Avance >= 0.0);
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		const FVector Esquina = a_motor(double(P.X0), double(P.Y0));
		AMulvoCuerpo* Cuerpo = W->SpawnActor<AMulvoCuerpo>(Esquina, FRotator(0.0, Marco.Rotator().Yaw, 0.0), Siempre);
		if (!Cuerpo)
		{
			F.Dia = -1;
			continue;
		}
		{
			MULVO_ETAPA("fincas.superficie.cuerpo");
			// The meshes were made with the description on its worker: they are only handed over here.
			Cuerpo->Construir(Obra->Descripcion, false, P.Id, 0, "finca", Obra->Secciones.get());
			Cuerpo->PonerMaterialDeMalla(0, material_de_finca(false));
			Cuerpo->PonerMaterialDeMalla(1, material_de_finca(true));
		}
		CuerposDeFincas.Add(Cuerpo);
		F.Cuerpos->Superficie = Cuerpo;
		Params.AddIgnoredActor(Cuerpo);
		// The description's meshes are large: a worker frees them.
		const double AvanceDeLaObra = Obra->Avance;
		UE::Tasks::Launch("SoltarSuperficie", [Obra = std::move(Obra)]() mutable { Obra.reset(); });
		if (AvanceDeLaObra >= 0.0)
		{
			F.AvanceMostrado = AvanceDeLaObra; // a live labour's surface: the field was cleared when the plot was built
			continue;
		}

		// Rocks, bushes and trees go off the field.
		MULVO_ETAPA("fincas.superficie.despeje");
		for (int32 K = Objetos.Num() - 1; K >= 0; --K)
		{
			AMulvoObjetoMundo* O = Objetos[K];
			if (!O || (O->Tipo != uint8(EMulvoObjetoTipo::Roca) && O->Tipo != uint8(EMulvoObjetoTipo::Arbusto) && O->Tipo != uint8(EMulvoObjetoTipo::Arbol)))
				continue;
			const FVector S = Marco.InverseTransformPosition(O->GetActorLocation()) * 10.0;
			if (!sobre_la_parcela(P, S.X, S.Y)) continue;
			Objetos.RemoveAt(K);
			Entorno.Remove(O);
			O->Destroy();
		}
	}

	AvanzarLabores(Marco, W->GetDeltaSeconds());

	for (int32 K = CuerposDeFincas.Num() - 1; K >= 0; --K)
		if (!IsValid(CuerposDeFincas[K])) CuerposDeFincas.RemoveAt(K);
}

bool mulvo::escena::superficie_en_vivo(AMulvoPrimeraEscenaGameMode& Modo, uint64_t Id, const FTransform& Marco)
{
	(void)Marco; // the farm step puts the body up at the parcel's corner through the scene frame
	UWorld* W = Modo.GetWorld();
	EstadoDeLabores& E = Modo.EstadoDeLasLabores();
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	FincaDeLabor* F = E.FincaConLabor(Id);
	if (!F || !W || !M.RejillaLista) return false;
	const double B = parte_hecha(M), T = W->GetTimeSeconds();
	if (!redibujar_en_vivo(M.AvanceDibujado, B, F->AvanceMostrado, T, M.HoraDeDibujo)) return false;
	M.AvanceDibujado = B;
	M.HoraDeDibujo = T;
	auto Obra = std::make_shared<ObraDeSuperficie>();
	Obra->Rebases = Modo.Rebases;
	Obra->Dia = F->Dia;
	Obra->Cerca = F->Cerca;
	Obra->Avance = B;
	F->Obra = Obra;
	FincaDeLabor Copia;
	Copia.Cerca = F->Cerca, Copia.EstadoDeAyer = F->EstadoDeAyer, Copia.EstadoDeHoy = F->EstadoDeHoy, Copia.Rejilla = F->Rejilla;
	Copia.LargoCm = F->LargoCm, Copia.AnchoCm = F->AnchoCm;
	UE::Tasks::Launch("SuperficieEnVivo", [Obra, Copia = std::move(Copia), Rejilla = M.Rejilla, B, Dia = Modo.DiaDelCalendario()] {
		Obra->Descripcion = superficie_de_labor_en_vivo(Copia, Rejilla, B, Dia);
		Obra->Secciones = AMulvoCuerpo::PrepararSecciones(Obra->Descripcion);
		Obra->Hecho.store(true, std::memory_order_release);
	});
	return true;
}

bool AMulvoPrimeraEscenaGameMode::MirarFinca(const FString& Texto, double Altura)
{
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	FTransform Marco;
	if (!Peon || !LaborEnCurso || LaborEnCurso->Cercanas.empty() || !MarcoDeFincas(Marco)) return false;
	EstadoDeLabores& E = *LaborEnCurso;
	const std::string Buscado = Texto.Utf8();
	const int32 Hoy = DiaDelCalendario();
	for (const Parcela& P : E.Cercanas)
	{
		const FVector Centro = Marco.TransformPosition(FVector(0.05 * double(P.X0 + P.X1), 0.05 * double(P.Y0 + P.Y1), 0.0));
		auto It = E.EstadosDelDia.find(P.Id);
		if (It == E.EstadosDelDia.end())
		{
			Parcela EnElCentro;
			if (!ParcelaEn(Centro, EnElCentro) || !es_parcela_de_labor(EnElCentro) || EnElCentro.Id != P.Id) continue;
			It = E.EstadosDelDia.emplace(P.Id, cultivos_del_dia(P.Id, ZonaAgrariaEn(Centro), Semilla ^ 0xa6a0u, Hoy)).first;
		}
		const bool Vale = Buscado == "labor" ? P.Id == E.FincaElegida
		                                     : Buscado.empty() || descripcion_de_finca(It->second.Hoy).find(Buscado) != std::string::npos;
		if (!Vale) continue;
		FVector Vista = Marco.TransformPosition(FVector(double(P.X0 - 15000) * 0.1, double(P.Y0 - 15000) * 0.1, 0.0));
		Vista.Z = AlturaDelSuelo(Vista) + Altura * 100.0;
		FVector Mira = Centro;
		Mira.Z = AlturaDelSuelo(Mira);
		if (ACharacter* Personaje = Cast<ACharacter>(Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement())
			{
				M->SetMovementMode(MOVE_Flying);
				M->StopMovementImmediately();
			}
		Peon->TeleportTo(Vista, Peon->GetActorRotation());
		PC->SetControlRotation(RotadorDesdeDireccion(Mira - Vista));
		E.PuntoMirado = {Mira.X, Mira.Y, Mira.Z};
		E.MirandoPunto = 1;
		return true;
	}
	return false;
}

namespace
{
	// Today's plan of a parcel from its day states, as the farm step makes it for a near plot.
	LaborDelDia plan_de_parcela(const Parcela& P, const CultivosDelDia& Estados, int32 Hoy)
	{
		return planear_labor(Estados.Ayer, Estados.Hoy, Hoy, double(P.X1 - P.X0) * 0.001, double(P.Y1 - P.Y0) * 0.001);
	}

	// The plot the farm commands speak of and its labour today.
	struct LaborDeLosComandos
	{
		const Parcela* P = nullptr;
		LaborDelDia L;
		const FincaDeLabor* F = nullptr; // the farm step's entry, once it has planned the plot
	};

	// The chosen plot (the labour jump's) when it works today, with the farm step's plan or, until the step
	// has built the plot, the same plan made here; otherwise the first plot of the farm step that works today.
	LaborDeLosComandos labor_de_los_comandos(AMulvoPrimeraEscenaGameMode& Modo)
	{
		LaborDeLosComandos R;
		if (!Modo.LaborEnCurso) return R;
		EstadoDeLabores& E = *Modo.LaborEnCurso;
		if (E.FincaElegida)
		{
			if (const FincaDeLabor* F = E.FincaConLabor(E.FincaElegida)) return {&F->Parcela, F->Labor, F};
			FTransform Marco;
			const auto P = std::find_if(E.Cercanas.begin(), E.Cercanas.end(), [&](const Parcela& Q) { return Q.Id == E.FincaElegida; });
			if (P != E.Cercanas.end() && Modo.MarcoDeFincas(Marco))
			{
				const int32 Hoy = Modo.DiaDelCalendario();
				auto It = E.EstadosDelDia.find(P->Id);
				const LaborSinAcabar* Seguida = E.SinAcabarDe(P->Id, Modo.Dia);
				if (It == E.EstadosDelDia.end() || E.DiaDeEstados != Modo.Dia)
				{
					const FVector Centro = Marco.TransformPosition(FVector(0.05 * double(P->X0 + P->X1), 0.05 * double(P->Y0 + P->Y1), 0.0));
					const CultivosDelDia Estados = cultivos_del_dia(P->Id, Modo.ZonaAgrariaEn(Centro), Modo.Semilla ^ 0xa6a0u, Seguida ? Seguida->DiaDeLaLabor : Hoy);
					R.L = plan_de_parcela(*P, Estados, Hoy);
				}
				else
					R.L = plan_de_parcela(*P, It->second, Hoy);
				if (Seguida) seguir_labor(R.L, Seguida->Avance);
				if (R.L.Activa)
				{
					R.P = &*P;
					return R;
				}
				R.L = LaborDelDia{};
			}
		}
		for (auto& [Id, F] : E.Fincas)
			if (F.ConLabor && F.EstadosListos) return {&F.Parcela, F.Labor, &F};
		return R;
	}

	constexpr size_t DiasQueSeComprueban = 12; // calendar days the labour jump checks against the plot's plan
	constexpr const char* SinLaborHoy = "hoy no trabaja ninguna finca de alrededor (mulvo.IrALabor alzar 200 pasa al dia de una labor)";
}

bool AMulvoPrimeraEscenaGameMode::HoraDeLabor(double Fraccion, FString* Informe)
{
	const LaborDeLosComandos C = labor_de_los_comandos(*this);
	if (!C.P)
	{
		if (Informe) *Informe = SinLaborHoy;
		return false;
	}
	const double H = PonerHora(hora_de_labor(C.L, Fraccion));
	if (Informe)
		*Informe = FString::Printf(TEXT("Hora de labor: %s: %s, las %.2f"), C.P->Referencia.c_str(), std::string(nombre_de_labor(C.L.Tipo)).c_str(), H);
	return true;
}

bool AMulvoPrimeraEscenaGameMode::IrALabor(const FString& Texto, int32 Dias, FString* Informe)
{
	const auto decir = [&](FString S) {
		if (Informe) *Informe = std::move(S);
		return false;
	};
	FTransform Marco;
	if (!LaborEnCurso || LaborEnCurso->Cercanas.empty() || !MarcoDeFincas(Marco)) return decir(TEXT("aun no se ven fincas de labor alrededor; prueba en unos segundos"));
	EstadoDeLabores& E = *LaborEnCurso;
	const std::string Buscado = Texto.Utf8();
	const int32 T = DiaDelCalendario();
	const uint64 Tiempo = Semilla ^ 0xa6a0u;
	// Every day within reach on which a plot of the first 40 does a labour of that name, soonest first
	// (earlier plots first on the same day).
	struct Candidata
	{
		int32 Dia;
		size_t Orden;
		uint8 Zona;
	};
	std::vector<Candidata> Candidatas;
	const size_t N = std::min<size_t>(E.Cercanas.size(), 40);
	for (size_t I = 0; I < N; ++I)
	{
		const Parcela& P = E.Cercanas[I];
		const FVector Centro = Marco.TransformPosition(FVector(0.05 * double(P.X0 + P.X1), 0.05 * double(P.Y0 + P.Y1), 0.0));
		const uint8 Zona = ZonaAgrariaEn(Centro);
		for (const EntradaDeCalendario& En : calendario_de_labores(P.Id, Zona, Tiempo, T + 1, Dias))
		{
			if (En.Labor == LaborNinguna || En.Labor == LaborRegar || En.Labor == LaborPodar) continue;
			if (nombre_de_labor(En.Labor).find(Buscado) == std::string_view::npos) continue;
			Candidatas.push_back({En.Dia, I, Zona});
		}
	}
	std::sort(Candidatas.begin(), Candidatas.end(), [](const Candidata& A, const Candidata& B) { return A.Dia != B.Dia ? A.Dia < B.Dia : A.Orden < B.Orden; });
	// The day is taken only when the plot's plan that day is that labour with its machinery, as the farm step
	// will show it: a labour the calendar books but no machine of the year can do is passed over.
	// Each check replays the plot's farming year: a dozen of the soonest days are looked at, no more.
	if (Candidatas.size() > DiasQueSeComprueban) Candidatas.resize(DiasQueSeComprueban);
	for (const Candidata& C : Candidatas)
	{
		const Parcela& P = E.Cercanas[C.Orden];
		const LaborDelDia L = plan_de_parcela(P, cultivos_del_dia(P.Id, C.Zona, Tiempo, C.Dia), C.Dia);
		if (!L.Activa || nombre_de_labor(L.Tipo).find(Buscado) == std::string_view::npos) continue;
		const uint64 Elegida = P.Id;
		const std::string Referencia = P.Referencia;
		E.FincaElegida = Elegida;
		for (int32 Intento = 0; Intento < 3 && DiaDelCalendario() != C.Dia; ++Intento) IrAlDia(Dia + C.Dia - DiaDelCalendario());
		// The clock goes to the labour's start, so that the day's commands find it ahead.
		PonerHora(L.HoraDeInicio);
		if (Informe)
			*Informe = FString::Printf(TEXT("Ir a labor: dia %d, %s: %s con %s, desde las %.2f, %.2f h"), Dia, Referencia.c_str(),
			                           std::string(nombre_de_labor(L.Tipo)).c_str(), std::string(maquina_de_tabla(L.Maquina)->Nombre).c_str(), L.HoraDeInicio,
			                           L.Horas);
		return true;
	}
	return decir(FString::Printf(TEXT("ninguna finca de alrededor hace %s en los proximos %d dias"), *mulvo::consola::Citado(Texto), Dias));
}

bool AMulvoPrimeraEscenaGameMode::PuntoHechoHoy(const Parcela& P, const FVector& Punto)
{
	EstadoDeLabores& E = EstadoDeLasLabores();
	const FincaDeLabor* F = E.FincaConLabor(P.Id);
	if (!F || !F->ConLabor || !F->EstadosListos) return true; // no labour today: the day's state all over
	FTransform Marco;
	if (!MarcoDeFincas(Marco)) return true;
	const FVector Local = Marco.InverseTransformPosition(Punto);
	const double X = (Local.X - double(F->Parcela.X0) * 0.1) * 0.01, Y = (Local.Y - double(F->Parcela.Y0) * 0.1) * 0.01;
	const LaborDelDia& L = F->Labor;
	// A labour someone acts on has its grid of worked cells.
	if (const auto It = E.Labores.find(P.Id); It != E.Labores.end() && It->second.Dia == Dia && It->second.RejillaLista)
	{
		const MaquinaDeLabor& M = It->second;
		if (M.Acabada) return true;
		const RejillaDeLabor& R = M.Rejilla;
		const int32 Columna = int32(std::floor(X / R.Celda)), Fila = int32(std::floor(Y / R.Celda));
		if (Columna < 0 || Fila < 0 || Columna >= R.Nx || Fila >= R.Ny) return false;
		const size_t K = size_t(Fila) * size_t(R.Nx) + size_t(Columna);
		return K < R.Hecha.size() && R.Hecha[K] != 0;
	}
	// One by the clock: the finished passes, then the current pass up to the machine.
	const double D = L.AvanceALaHora(HoraDelDia);
	if (D >= 1.0) return true;
	if (D <= 0.0) return false;
	const PosturaEnPasadas Pose = postura_en_pasadas(L, D);
	if (Y < Pose.AnchoHecho) return true;
	if (Y >= Pose.AnchoHecho + L.Separacion) return false;
	return Pose.HaciaDelante ? X < Pose.LargoHecho : X >= Pose.LargoHecho;
}

FString AMulvoPrimeraEscenaGameMode::LineaDeCultivo()
{
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	if (!Peon) return {};
	EstadoDeLabores& E = EstadoDeLasLabores();
	FVector Punto = Peon->GetActorLocation();
	if (E.MirandoPunto)
	{
		Punto = FVector(E.PuntoMirado[0], E.PuntoMirado[1], E.PuntoMirado[2]);
		E.MirandoPunto = 0;
	}
	Parcela P;
	if (!ParcelaEn(Punto, P)) return {};
	if (!es_parcela_de_labor(P)) return FString::Printf(TEXT("Cultivo: %s: %s"), P.Referencia.c_str(), std::string(nombre_de_uso_del_suelo(P.Uso)).c_str());
	if (E.DiaDeEstados != Dia)
	{
		E.EstadosDelDia.clear();
		E.DiaDeEstados = Dia;
	}
	auto It = E.EstadosDelDia.find(P.Id);
	if (It == E.EstadosDelDia.end()) It = E.EstadosDelDia.emplace(P.Id, cultivos_del_dia(P.Id, ZonaAgrariaEn(Punto), Semilla ^ 0xa6a0u, DiaDelCalendario())).first;
	// The plot as it stands at this hour where the point is: worked today, its state at the day's end; not
	// yet reached by the day's labour, its state when the day began (the standing crop ahead of the combine).
	const bool bHecho = PuntoHechoHoy(P, Punto);
	const CultivoDeFinca& C = bHecho ? It->second.Hoy : It->second.Ayer;
	const FichaDeCultivo* F = C.Cultivo.Ficha();
	return FString::Printf(TEXT("Cultivo: %s: %s, %s, %s, %s, agua %.0f mm"), P.Referencia.c_str(), std::string(texto_de_clase_de_finca(C.Perfil.Clase)).c_str(),
	                       F ? std::string(F->Clave).c_str() : "barbecho", std::string(texto_de_etapa(C.Cultivo.Etapa)).c_str(),
	                       std::string(texto_de_aspecto(C.Aspecto)).c_str(), C.Cultivo.Agua);
}

FString AMulvoPrimeraEscenaGameMode::LineaDeLabor()
{
	const LaborDeLosComandos C = labor_de_los_comandos(*this);
	if (!C.P) return FString::Printf(TEXT("Labor: %s"), SinLaborHoy);
	const LaborDelDia& L = C.L;
	const ModeloDeMaquina* M = maquina_de_tabla(L.Maquina);
	const ModeloDeApero* A = apero_de_tabla(L.Apero);
	std::string Equipo(M ? M->Clave : "ninguna");
	if (A) Equipo += " + " + std::string(A->Clave);
	// A labour someone acts on goes by its grid while live, by the owner's clock otherwise.
	double Va = L.AvanceALaHora(HoraDelDia);
	std::string Era;
	if (const auto It = LaborEnCurso->Labores.find(C.P->Id); C.F && It != LaborEnCurso->Labores.end() && It->second.Dia == Dia)
	{
		const MaquinaDeLabor& M = It->second;
		Va = M.EnVivo ? parte_hecha(M) : C.F->AvanceConDueno(M, HoraDelDia);
		// What the harvest has put in the threshing floor today.
		if (M.Viajes > 0)
		{
			char Texto[128];
			std::snprintf(Texto, sizeof Texto, ", en la era %.1f t en %d viajes", M.ToneladasEnLaEra, int(M.Viajes));
			Era = Texto;
			if (M.PesetasDeLaCosecha > 0) Era += ", vendidas por " + texto_de_dinero(M.AnoDeLaCosecha, M.PesetasDeLaCosecha);
		}
	}
	return FString::Printf(TEXT("Labor: %s: %s con %s, %.2f ha, %d pasadas, desde las %.2f, %.2f h, va por %.3f%s; a %.2f km/h, rodadura %d, suelo %d"),
	                       C.P->Referencia.c_str(), std::string(nombre_de_labor(L.Tipo)).c_str(), Equipo.c_str(), L.Hectareas, L.Pasadas, L.HoraDeInicio,
	                       L.Horas, Va, Era.c_str(), L.Figuras.Velocidad, int32(L.Figuras.ClaseDeRodadura), int32(L.Figuras.Firmeza));
}
