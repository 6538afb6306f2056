// The farm step: the arable plots within 600 m of the player with their day
// states, the day plan of each near plot, a stand-in surface per plot, the
// fields cleared of rocks and plants; and the farm commands' work.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/calendario_agrario.h"
#include "Campo/labores.h"
#include "Campo/marco_de_parcelas.h"
#include "Campo/paso_de_fincas.h"
#include "Celdas/celdas_deseadas.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Physics/Collision.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Time.h"
#include "Render/Material.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Vegetacion/MulvoVegetacion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	// The actors that show a plot.
	struct CuerposDeFinca
	{
		TWeakObjectPtr<AMulvoCuerpo> Superficie, Maquina, Apero;
	};
}

using namespace mulvo::escena;

namespace
{
	constexpr double BudgetDeConstruccion = 0.004; // s of wall-clock time per frame
	// Ground probes and traces a frame, whatever the clock says: the time budget alone let a
	// slow or virtual clock spend a whole frame on probes.
	constexpr int32 SondeosPorFotograma = 48;

	bool vivo(const TWeakObjectPtr<AMulvoCuerpo>& C) { return C.IsValid() && !C->IsPendingKill(); }

	// The plot's actors go, and out of the body list with them.
	void destruir_cuerpos(FincaDeLabor& F, TArray<AMulvoCuerpo*>& Lista)
	{
		if (!F.Cuerpos) return;
		for (TWeakObjectPtr<AMulvoCuerpo>* C : {&F.Cuerpos->Superficie, &F.Cuerpos->Maquina, &F.Cuerpos->Apero})
		{
			if (AMulvoCuerpo* Cuerpo = C->Get())
			{
				Lista.Remove(Cuerpo);
				if (!Cuerpo->IsPendingKill()) Cuerpo->Destroy();
			}
			C->Reset();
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
	if (!Labores) Labores = std::make_shared<EstadoDeLabores>();
	return *Labores;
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
	if (!Labores) return;
	for (auto& [Id, F] : Labores->Fincas) F.Dia = -1;
}

void AMulvoPrimeraEscenaGameMode::RecargarVegetacion()
{
	// Every resident cell is planted again with its road axes, on the background replanting (two cells at a time)
	// that the towns' clearings use: planting a cell on the game thread would stall the frame.
	if (!Terreno || !Vegetacion) return;
	for (const Celda& C : Terreno->CeldasResidentes())
		if (Terreno->CeldaDeTerreno(int32(C.X), int32(C.Y))) CeldasPorReplantar.Add({int32(C.X), int32(C.Y)});
}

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

	if (E.DiaDeEstados != Dia)
	{
		E.EstadosDelDia.clear();
		E.DiaDeEstados = Dia;
	}
	for (auto It = E.Labores.begin(); It != E.Labores.end();)
	{
		if (It->second.Dia == Dia) { ++It; continue; }
		if (E.FincaDelJugador == It->first) E.FincaDelJugador = 0;
		It = E.Labores.erase(It);
	}

	const auto a_motor = [&](double Xmm, double Ymm) { return Marco.TransformPosition(FVector(Xmm * 0.1, Ymm * 0.1, 0.0)); };
	const FVector Dx(Jugador.X - E.PosicionDelBarrido[0], Jugador.Y - E.PosicionDelBarrido[1], 0.0);
	if (Ahora - E.HoraDelBarrido > 2.0 || Dx.SizeSquared() > 3000.0 * 3000.0)
	{
		MULVO_ETAPA("fincas.barrido");
		E.PosicionDelBarrido = {Jugador.X, Jugador.Y, Jugador.Z};
		E.HoraDelBarrido = Ahora;
		const auto en_claro = [&](const Parcela& P) {
			if (!Vegetacion) return false;
			const double Cx = 0.5 * double(P.X0 + P.X1), Cy = 0.5 * double(P.Y0 + P.Y1);
			for (const auto& [X, Y] : {std::pair{double(P.X0), double(P.Y0)}, std::pair{double(P.X1), double(P.Y0)}, std::pair{double(P.X0), double(P.Y1)},
			                           std::pair{double(P.X1), double(P.Y1)}, std::pair{Cx, Cy}})
			{
				int64 Gx = 0, Gy = 0;
				ACoordenadaGlobal(a_motor(X, Y), Gx, Gy);
				if (Vegetacion->EnClaro(Gx, Gy)) return true;
			}
			return false;
		};
		E.Cercanas = fincas_alrededor(Px, Py, Semilla, en_claro);
		std::unordered_set<uint64> Tomadas;
		for (const Parcela& P : E.Cercanas) Tomadas.insert(P.Id);
		for (auto It = E.Fincas.begin(); It != E.Fincas.end();)
		{
			if (Tomadas.count(It->first)) { ++It; continue; }
			destruir_cuerpos(It->second, CuerposDeFincas);
			if (E.FincaDelJugador == It->first) E.FincaDelJugador = 0;
			E.Labores.erase(It->first);
			It = E.Fincas.erase(It);
		}
	}

	FCollisionQueryParams Params(FName("MulvoFinca"), false, Peon);
	if (Vegetacion) Params.AddIgnoredActor(Vegetacion);
	for (const auto& [Id, F] : E.Fincas)
		if (F.Cuerpos && vivo(F.Cuerpos->Superficie)) Params.AddIgnoredActor(F.Cuerpos->Superficie.Get());

	const int32 Hoy = DiaDelCalendario();
	const double Inicio = FPlatformTime::Seconds();
	int32 Sondeos = 0;
	const auto agotado = [&] { return Sondeos >= SondeosPorFotograma || FPlatformTime::Seconds() - Inicio > BudgetDeConstruccion; };
	std::vector<TramoDeCalle> Tramos;
	bool TramosLeidos = false;
	std::vector<EjeVia> Ejes;
	std::optional<FCollisionQueryParams> Propios;
	for (const Parcela& P : E.Cercanas)
	{
		if (agotado()) break;
		const uint8 Cerca = finca_cercana(P, Px, Py) ? 1 : 0;
		FincaDeLabor& F = E.Fincas[P.Id];
		if (!F.Cuerpos) F.Cuerpos = std::make_shared<CuerposDeFinca>();
		// A build under way for another day or detail starts again.
		if (F.NodosMedidos >= 0 && (F.Dia != Dia || F.Cerca != Cerca)) F.NodosMedidos = -1;
		RejillaDeFinca& R = F.Rejilla;
		const double X0 = double(P.X0) * 0.1, Y0 = double(P.Y0) * 0.1;
		const FVector Centro = a_motor(0.5 * double(P.X0 + P.X1), 0.5 * double(P.Y0 + P.Y1));
		MULVO_ETAPA("fincas.construir");
		if (F.NodosMedidos < 0)
		{
			if (vivo(F.Cuerpos->Superficie) && F.Dia == Dia && F.Cerca == Cerca) continue;
			MULVO_ETAPA("fincas.estados");
			// The day states of the parcel found at the plot's centre.
			Parcela EnElCentro;
			const bool Propia = ParcelaEn(Centro, EnElCentro) && es_parcela_de_labor(EnElCentro) && EnElCentro.Id == P.Id;
			F.Dia = Dia;
			F.Cerca = Cerca;
			if (!Propia) continue;
			if (!E.EstadosDelDia.count(P.Id)) E.EstadosDelDia.emplace(P.Id, cultivos_del_dia(P.Id, ZonaAgrariaEn(Centro), Semilla ^ 0xa6a0u, Hoy));

			// The ground grid, measured row by row in the coming passes.
			F.Parcela = P;
			F.LargoCm = float(double(P.X1 - P.X0) * 0.1);
			F.AnchoCm = float(double(P.Y1 - P.Y0) * 0.1);
			R.Paso = Cerca ? 250.f : 1000.f;
			R.Nx = int32(std::ceil(F.LargoCm / R.Paso)) + 1;
			R.Ny = int32(std::ceil(F.AnchoCm / R.Paso)) + 1;
			R.Alturas.assign(size_t(R.Nx) * size_t(R.Ny), 0.f);
			R.Dentro.assign(size_t(R.Nx - 1) * size_t(R.Ny - 1), 1);
			F.NodosMedidos = 0;
			F.CeldasProbadas = 0;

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
			if (!TramosLeidos)
			{
				TramosDeLasCeldas(Tramos);
				Ejes = EjesGuardados();
				Ejes.insert(Ejes.end(), EjesDelPueblo.begin(), EjesDelPueblo.end());
				TramosLeidos = true;
			}
			F.ViasCerca.clear();
			for (const EjeVia& V : Ejes)
			{
				if (V.Clase == 8) continue;
				const double H = double(V.SemiAncho) + HolguraDeLasVias;
				if (cerca_de_la_caja(double(V.X0), double(V.Y0), double(V.X1), double(V.Y1), H))
					F.ViasCerca.push_back({double(V.X0), double(V.Y0), double(V.X1), double(V.Y1), double(V.SemiAncho)});
			}
			for (const TramoDeCalle& T : Tramos)
				if (cerca_de_la_caja(T.X0, T.Y0, T.X1, T.Y1, 20000.0))
					F.ViasCerca.push_back({std::round(T.X0), std::round(T.Y0), std::round(T.X1), std::round(T.Y1), std::max(std::round(T.Ancho) - 1500.0, 0.0)});
		}

		// Node heights, then the cells, while the frame's budget lasts.
		const int32 Nodos = R.Nx * R.Ny, Celdas = (R.Nx - 1) * (R.Ny - 1);
		for (; F.NodosMedidos < Nodos && !agotado(); ++F.NodosMedidos)
		{
			const int32 I = F.NodosMedidos / R.Nx, J = F.NodosMedidos % R.Nx;
			R.Alturas[size_t(F.NodosMedidos)] = AlturaDelSuelo(Marco.TransformPosition(FVector(X0 + J * R.Paso, Y0 + I * R.Paso, 0.0)), Propios);
			++Sondeos;
		}
		// Each cell: clear of roads and village places, not under a foreign body, above water.
		for (; F.NodosMedidos >= Nodos && F.CeldasProbadas < Celdas && !agotado(); ++F.CeldasProbadas)
		{
			const int32 I = F.CeldasProbadas / (R.Nx - 1), J = F.CeldasProbadas % (R.Nx - 1);
			const double Cx = X0 + (J + 0.5) * R.Paso, Cy = Y0 + (I + 0.5) * R.Paso;
			const FVector Punto = Marco.TransformPosition(FVector(Cx, Cy, 0.0));
			const double Mx = Punto.X * 10.0, My = Punto.Y * 10.0;
			bool Dentro = std::none_of(F.ViasCerca.begin(), F.ViasCerca.end(), [&](const ViaJuntoAFinca& V) { return en_la_holgura(V, Mx, My); });
			for (size_t K = 0; Dentro && K < Negocios.size(); ++K)
				if (en_rectangulo_crecido(Negocios[K].X0, Negocios[K].Y0, Negocios[K].X1, Negocios[K].Y1, 3000.0, Cx * 10.0, Cy * 10.0)) Dentro = false;
			if (Dentro)
			{
				++Sondeos;
				const size_t A = size_t(J + I * R.Nx);
				const float H = 0.25f * (R.Alturas[A] + R.Alturas[A + 1] + R.Alturas[A + size_t(R.Nx)] + R.Alturas[A + size_t(R.Nx) + 1]);
				FHitResult Golpe;
				if (W->LineTraceSingleByChannel(Golpe, FVector(Punto.X, Punto.Y, H + 2000.0), FVector(Punto.X, Punto.Y, H - 100.0),
				                                ECollisionChannel::WorldStatic, Params) &&
				    Golpe.GetActor() != Terreno)
					Dentro = false;
				else
					Dentro = altura_de_campo(H);
			}
			R.Dentro[size_t(F.CeldasProbadas)] = Dentro ? 1 : 0;
		}
		if (F.NodosMedidos < Nodos || F.CeldasProbadas < Celdas) break; // the rest in the next frame
		F.NodosMedidos = -1;
		F.ViasCerca.clear();
		auto It = E.EstadosDelDia.find(P.Id);
		if (It == E.EstadosDelDia.end()) It = E.EstadosDelDia.emplace(P.Id, cultivos_del_dia(P.Id, ZonaAgrariaEn(Centro), Semilla ^ 0xa6a0u, Hoy)).first;
		const CultivosDelDia* Estados = &It->second;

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
			F.ConLabor = F.Labor.Activa;
		}
		F.AvanceMostrado = F.ConLabor ? F.Labor.AvanceALaHora(HoraDelDia) : 1.0;

		// The surface.
		MULVO_ETAPA("fincas.superficie");
		destruir_cuerpos(F, CuerposDeFincas);
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		const FVector Esquina = a_motor(double(P.X0), double(P.Y0));
		AMulvoCuerpo* Cuerpo = W->SpawnActor<AMulvoCuerpo>(Esquina, FRotator(0.0, Marco.Rotator().Yaw, 0.0), Siempre);
		if (!Cuerpo)
		{
			F.Dia = -1;
			continue;
		}
		DescripcionDeCuerpo D;
		D.Partes.push_back({superficie_provisional(R, Estados->Hoy), PivoteFijo, {0, 0, 0}});
		Cuerpo->Construir(D, false, P.Id, 0, "finca");
		Cuerpo->PonerMaterialDeMalla(0, material_de_finca(aspecto_de_cultivo(Estados->Hoy.Aspecto)));
		CuerposDeFincas.Add(Cuerpo);
		F.Cuerpos->Superficie = Cuerpo;
		Params.AddIgnoredActor(Cuerpo);

		// Rocks, bushes and trees go off the field.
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

	for (int32 K = CuerposDeFincas.Num() - 1; K >= 0; --K)
		if (!IsValid(CuerposDeFincas[K])) CuerposDeFincas.RemoveAt(K);
}

bool AMulvoPrimeraEscenaGameMode::MirarFinca(const FString& Texto, double Altura)
{
	UWorld* W = GetWorld();
	APlayerController* PC = W ? W->GetFirstPlayerController() : nullptr;
	APawn* Peon = PC ? PC->GetPawn() : nullptr;
	FTransform Marco;
	if (!Peon || !Labores || Labores->Cercanas.empty() || !MarcoDeFincas(Marco)) return false;
	EstadoDeLabores& E = *Labores;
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
	// The plot whose labour the reports and the hour command take: the chosen one when it works today, else the first that does.
	FincaDeLabor* finca_de_la_labor(EstadoDeLabores& E)
	{
		FincaDeLabor* Primera = nullptr;
		for (auto& [Id, F] : E.Fincas)
		{
			if (!F.ConLabor) continue;
			if (Id == E.FincaElegida) return &F;
			if (!Primera) Primera = &F;
		}
		return Primera;
	}
}

void AMulvoPrimeraEscenaGameMode::HoraDeLabor(double Fraccion)
{
	if (!Labores) return;
	if (const FincaDeLabor* F = finca_de_la_labor(*Labores)) PonerHora(hora_de_labor(F->Labor, Fraccion));
}

bool AMulvoPrimeraEscenaGameMode::IrALabor(const FString& Texto, int32 Dias)
{
	FTransform Marco;
	if (!Labores || Labores->Cercanas.empty() || !MarcoDeFincas(Marco)) return false;
	EstadoDeLabores& E = *Labores;
	const std::string Buscado = Texto.Utf8();
	const int32 T = DiaDelCalendario();
	const uint64 Tiempo = Semilla ^ 0xa6a0u;
	int32 Mejor = INT32_MAX;
	uint64 Elegida = 0;
	const size_t N = std::min<size_t>(E.Cercanas.size(), 40);
	for (size_t I = 0; I < N; ++I)
	{
		const Parcela& P = E.Cercanas[I];
		const FVector Centro = Marco.TransformPosition(FVector(0.05 * double(P.X0 + P.X1), 0.05 * double(P.Y0 + P.Y1), 0.0));
		for (const EntradaDeCalendario& En : calendario_de_labores(P.Id, ZonaAgrariaEn(Centro), Tiempo, T + 1, Dias))
		{
			if (En.Labor == LaborNinguna || En.Labor == LaborRegar || En.Labor == LaborPodar) continue;
			if (nombre_de_labor(En.Labor).find(Buscado) == std::string_view::npos) continue;
			if (En.Dia < Mejor) Mejor = En.Dia, Elegida = P.Id;
			break;
		}
	}
	if (!Elegida) return false;
	E.FincaElegida = Elegida;
	for (int32 Intento = 0; Intento < 3 && DiaDelCalendario() != Mejor; ++Intento) IrAlDia(Dia + Mejor - DiaDelCalendario());
	return true;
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
	if (!es_parcela_de_labor(P)) return FString::Printf(TEXT("Cultivo: %s: %s"), P.Referencia.c_str(), std::string(palabra_de_uso(P.Uso)).c_str());
	if (E.DiaDeEstados != Dia)
	{
		E.EstadosDelDia.clear();
		E.DiaDeEstados = Dia;
	}
	auto It = E.EstadosDelDia.find(P.Id);
	if (It == E.EstadosDelDia.end()) It = E.EstadosDelDia.emplace(P.Id, cultivos_del_dia(P.Id, ZonaAgrariaEn(Punto), Semilla ^ 0xa6a0u, DiaDelCalendario())).first;
	const CultivoDeFinca& C = It->second.Hoy;
	const FichaDeCultivo* F = C.Cultivo.Ficha();
	return FString::Printf(TEXT("Cultivo: %s: %s, %s, %s, %s, agua %.0f mm"), P.Referencia.c_str(), std::string(texto_de_clase_de_finca(C.Perfil.Clase)).c_str(),
	                       F ? std::string(F->Clave).c_str() : "barbecho", std::string(texto_de_etapa(C.Cultivo.Etapa)).c_str(),
	                       std::string(texto_de_aspecto(C.Aspecto)).c_str(), C.Cultivo.Agua);
}

FString AMulvoPrimeraEscenaGameMode::LineaDeLabor()
{
	if (!Labores) return TEXT("Labor: hoy no trabaja ninguna finca");
	const FincaDeLabor* F = finca_de_la_labor(*Labores);
	if (!F) return TEXT("Labor: hoy no trabaja ninguna finca");
	const LaborDelDia& L = F->Labor;
	const ModeloDeMaquina* M = maquina_de_tabla(L.Maquina);
	const ModeloDeApero* A = apero_de_tabla(L.Apero);
	std::string Equipo(M ? M->Clave : "ninguna");
	if (A) Equipo += " + " + std::string(A->Clave);
	return FString::Printf(TEXT("Labor: %s: %s con %s, %.2f ha, %d pasadas, desde las %.2f, %.2f h, va por %.3f"), F->Parcela.Referencia.c_str(),
	                       std::string(nombre_de_labor(L.Tipo)).c_str(), Equipo.c_str(), L.Hectareas, L.Pasadas, L.HoraDeInicio, L.Horas,
	                       L.AvanceALaHora(HoraDelDia));
}
