// The day step at every midnight and the day's set-up: the rocks, trees, shrubs and road
// stakes around the home placed for the day, those the player took away kept away for three
// days, the clear of the day's actors, and the village's works and services brought to the day.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/coordenada_del_modelo.h"
#include "Framework/World.h"
#include "Aldea/obra_del_pueblo.h"
#include "RedVial/ejes_de_carreteras.h"
#include "RedVial/peajes.h"
#include "Urbanismo/MulvoUrbanismo.h"
#include "Vida/MulvoVida.h"

#include <cmath>
#include <limits>

using namespace mulvo::escena;

namespace
{
	// Regrowth: three days after the removal.
	constexpr int32 DiasParaRebrotar = 3;

	struct FClaseDelEntorno
	{
		EMulvoObjetoTipo Tipo;
		const char* Nombre;
		const char* Texto;
	};

	FClaseDelEntorno ClaseDelEntorno(uint8 Clase)
	{
		switch (Clase)
		{
		case 1: return {EMulvoObjetoTipo::Arbol, "Arbol (talar)", "Arbol del bioma. E para talar y obtener lena."};
		case 2: return {EMulvoObjetoTipo::Arbusto, "Arbusto (coger)", "Arbusto: E para arrancar y obtener lena. Vuelve en tres dias."};
		case 3: return {EMulvoObjetoTipo::Jalon, "Jalon de la via", "Estaca roja: marca el borde de la carretera. No se coge."};
		default: return {EMulvoObjetoTipo::Roca, "Roca (minar)", "Piedra del sitio. E para minar y sacar piedra."};
		}
	}

	template <typename T> void DestruirTodos(TArray<T*>& Lista)
	{
		for (T* A : Lista)
			if (A) A->Destroy();
		Lista.Reset();
	}

	template <typename T> void Destruir(T*& A)
	{
		if (A) A->Destroy();
		A = nullptr;
	}
}

void AMulvoPrimeraEscenaGameMode::NuevoDia()
{
	// The counter stops at its last day instead of overflowing.
	if (Dia < std::numeric_limits<int32>::max()) PonerDia(Dia + 1);
	RebrotarObjetos(Dia);
	LevantarObrasDelPueblo(Dia, true);
	MontarServiciosDelPueblo();
	PlanesDeOcioDelDia(true);
	// The village's news of the day: the families moving in and out, then the dealership's news.
	const FString Concesionario = RebajasDelDia();
	const FString Mudanzas = Vida ? Vida->TextoDeMudanzas() : FString();
	AnunciarElDia(!Mudanzas.IsEmpty() && !Concesionario.IsEmpty() ? FString::Printf("%s; %s", *Mudanzas, *Concesionario) : Mudanzas + Concesionario);
}

void AMulvoPrimeraEscenaGameMode::PonerDia(int32 DiaNuevo)
{
	Dia = DiaNuevo;
	Contados.Alcanzar(Dia);
}

void AMulvoPrimeraEscenaGameMode::AnunciarElDia(const FString& Texto)
{
	// The news of a day gone back to were told when the game first passed it.
	if (Texto.IsEmpty() || !SeCuentaHoy()) return;
	if (EdadDelAvisoDelPueblo < 1.f && !AvisoDelPuebloPendiente().IsEmpty())
		AvisoDelPuebloPendiente() = FString::Printf("%s; %s", *AvisoDelPuebloPendiente(), *Texto);
	else
		AvisoDelPuebloPendiente() = FString::Printf("Dia %d: %s", Dia, *Texto);
	EdadDelAvisoDelPueblo = 0.f;
}

void AMulvoPrimeraEscenaGameMode::RebrotarObjetos(int32 DiaNuevo)
{
	TArray<uint32> Vuelven;
	for (const auto& [Id, DiaQuitado] : ObjetosQuitados)
		if (int64(DiaNuevo) >= int64(DiaQuitado) + DiasParaRebrotar) Vuelven.Add(Id);
	for (uint32 Id : Vuelven)
	{
		ObjetosQuitados.Remove(Id);
		// An id of another seed's placements is dropped without placing anything.
		if (Id < ObjetosDelDia().size()) ColocarObjetoDelEntorno(ObjetosDelDia()[Id], int32(Id));
	}
}

void AMulvoPrimeraEscenaGameMode::QuitarDelMundo(AMulvoObjetoMundo* Objeto)
{
	if (!Objeto) return;
	if (Objeto->IdDeColocacion != -1) ObjetosQuitados.Add(uint32(Objeto->IdDeColocacion), Dia);
	Objetos.Remove(Objeto);
	Entorno.Remove(Objeto);
	Objeto->Destroy();
}

void AMulvoPrimeraEscenaGameMode::DespejarParcela(const FTransform& T, double DesdeX, double HastaX, double MedioY, bool (*Guardar)(const AMulvoObjetoMundo&))
{
	TArray<AMulvoObjetoMundo*> Quitar;
	for (AMulvoObjetoMundo* O : Entorno)
	{
		if (!O || (Guardar && Guardar(*O))) continue;
		const FVector Q = T.InverseTransformPosition(O->GetActorLocation());
		if (Q.X > DesdeX && Q.X < HastaX && std::abs(Q.Y) < MedioY) Quitar.Add(O);
	}
	for (AMulvoObjetoMundo* O : Quitar)
	{
		Entorno.Remove(O);
		Objetos.Remove(O);
		O->Destroy();
	}
}

void AMulvoPrimeraEscenaGameMode::IrAlDia(int32 DiaPedido) { PrepararElDia(Semilla, DiaPedido, ObjetosQuitados); }

void AMulvoPrimeraEscenaGameMode::LimpiarElDia()
{
	// The village meshes still asked for belong to buildings this clear destroys.
	OlvidarMallasDelPueblo();
	for (AMulvoObjetoMundo* O : Entorno)
	{
		if (!O) continue;
		Objetos.Remove(O);
		O->Destroy();
	}
	Entorno.Reset();
	DestruirTodos(CasasVecinas);
	if (Vida) Vida->VaciarCuerpos();
	if (Urbanismo) Urbanismo->Vaciar();
	if (Urbanismo) Urbanismo->LiberarMallas();
	DestruirTodos(Edificios);
	DestruirTodos(EdificiosCiudad);
	// The dealership and its vehicles.
	Destruir(EdificioConcesionario);
	Destruir(EdificioDelBar);
	BarColocado = false;
	PonerPuertasDelPueblo();
	for (auto& [Plaza, Coche] : CochesEnExplanada)
		if (Coche) Coche->Destroy();
	CochesEnExplanada.Empty();
	Destruir(Portacoches);
	Destruir(CocheEnPreparacion);
	Destruir(FurgonetaDePiezas);
	Destruir(Cisterna);
	Destruir(Butanero);
	DestruirTodos(CochesEnPortacoches);
	// The fuel round and the prices run again on the new day.
	RepartoDelDia = FRepartoDelDia();
	DiaDeLosPrecios = -1;
	FirmaDeLaGasolinera = -1;
	PiezasDeLaGasolinera.Reset();
	RutaDelPortacoches.Reset();
	DestruirTodos(Campos);
	Destruir(TractorDelCampo);
	DestruirTodos(Rebano);
	AvanceDelConcesionario = -1;
	CargaDelPortacoches = -1;
	ConcesionarioColocado = false;
	ObjetosDelDia().clear();
	ObrasLevantadas() = 0;
	// The town extension is set up again at the next village build.
	EnsancheDelPueblo().reset();
	OcupacionDeEdificios.Reset();
	EstadoDeEdificios.Reset();
	AvisoDelPuebloPendiente().Empty();
	EdadDelAvisoDelPueblo = 1000.f;
}

AMulvoObjetoMundo* AMulvoPrimeraEscenaGameMode::ColocarObjetoDelEntorno(const ColocacionDelEntorno& P, int32 Id)
{
	if (!GetWorld()) return nullptr;
	FVector L = FMulvoGlobalCoord(P.X, P.Y, P.Z).AVectorLocal(Origen);
	const double X = double(P.X - Origen.XMm), Y = double(P.Y - Origen.YMm);
	if (P.Tipo == 3)
	{
		// A stake stands 1.5 m beyond the edge of the nearest road, on the side it was drawn on.
		const EjeVia* Mejor = nullptr;
		double MejorD = 0, Fx = 0, Fy = 0;
		for (const EjeVia& E : EjesDelPueblo)
		{
			const double Ax = double(E.X0), Ay = double(E.Y0), Dx = double(E.X1) - Ax, Dy = double(E.Y1) - Ay;
			const double L2 = Dx * Dx + Dy * Dy;
			const double T = L2 > 0 ? std::clamp(((X - Ax) * Dx + (Y - Ay) * Dy) / L2, 0.0, 1.0) : 0.0;
			const double Qx = Ax + Dx * T, Qy = Ay + Dy * T, D = (X - Qx) * (X - Qx) + (Y - Qy) * (Y - Qy);
			if (!Mejor || D < MejorD) Mejor = &E, MejorD = D, Fx = Qx, Fy = Qy;
		}
		if (Mejor)
		{
			const double Dx = double(Mejor->X1 - Mejor->X0), Dy = double(Mejor->Y1 - Mejor->Y0), Largo = std::hypot(Dx, Dy);
			if (Largo > 0)
			{
				const double Ux = Dx / Largo, Uy = Dy / Largo, Nx = -Uy, Ny = Ux;
				const double S = Dx * (Y - Fy) - Dy * (X - Fx) >= 0 ? 1.0 : -1.0;
				const double Fuera = double(Mejor->SemiAncho) + 1500.0;
				L.X = (Fx + S * Fuera * Nx) * 0.1;
				L.Y = (Fy + S * Fuera * Ny) * 0.1;
			}
		}
	}
	else if (junto_a_una_via(EjesDelPueblo, int64(X), int64(Y)) ||
		junto_a_una_via(EjesDeLasCallesDelDia ? *EjesDeLasCallesDelDia : *EjesConTramos(), int64(X), int64(Y)))
		return nullptr;
	L.Z = AlturaDelSuelo(L);
	const FClaseDelEntorno C = ClaseDelEntorno(P.Tipo);
	AMulvoObjetoMundo* O = GenerarObjeto(L, FRotator(0.0, double(Id % 360), 0.0), C.Tipo, C.Nombre, 0, C.Texto, P.Clase);
	if (!O) return nullptr;
	O->IdDeColocacion = Id;
	Entorno.Add(O);
	Objetos.Add(O);
	return O;
}

void AMulvoPrimeraEscenaGameMode::PrepararElDia(uint64 SemillaDelDia, int32 DiaPedido, const TMap<uint32, int32>& Quitados)
{
	if (!Escena) return;
	if (&Quitados != &ObjetosQuitados) ObjetosQuitados = Quitados;
	LimpiarElDia();
	if (UWorld* W = GetWorld()) W->RecogerDestruidos();
	PonerDia(DiaPedido);
	Semilla = SemillaDelDia;
	{
		const std::vector<ObjetoDelEntorno> Objetos = objetos_del_entorno(*Escena, SemillaDelDia);
		ObjetosDelDia().assign(Objetos.begin(), Objetos.end());
	}

	const PuntoConRumbo& I = Escena->Inicio;
	const int64 Ix = I.X - Origen.XMm, Iy = I.Y - Origen.YMm;
	const auto celda = [](int64 V) { return V >= 0 ? V / 1000000 : -((-V + 999999) / 1000000); };
	const std::vector<EjeVia> Cercanos = ejes_de_carreteras(carreteras_cercanas(CarreterasPorBloque, celda(I.X), celda(I.Y)), como_global(Origen),
		Ix - 312500, Iy - 312500, Ix + 312500, Iy + 312500);
	EjesDelPueblo.assign(Cercanos.begin(), Cercanos.end());

	// The building works start afresh from the course's seed and are replayed to this minute; what
	// happened on the site before it is not told again.
	TomarSueloDeLasObras();
	const int32 MinutoDelDia = HoraDelDia > 0.0 ? int32(std::min(std::trunc(HoraDelDia * 60.0), 1439.0)) : 0;
	// The replay to the day's start is kept for further set-ups of the same day (a load, mulvo.Dia).
	if (!ObraAlEmpezarElDia || SemillaDeLaObraGuardada != Semilla || DiaDeLaObraGuardada != DiaPedido)
	{
		auto Repaso = std::make_shared<ObraDelPueblo>();
		Repaso->Semilla = Semilla;
		Repaso->AvanzarHasta(DiaPedido, 0);
		ObraAlEmpezarElDia = std::move(Repaso);
		SemillaDeLaObraGuardada = Semilla;
		DiaDeLaObraGuardada = DiaPedido;
	}
	Obra = std::make_shared<ObraDelPueblo>(*ObraAlEmpezarElDia);
	Obra->AvanzarHasta(DiaPedido, MinutoDelDia);
	UltimoMinutoDeLaObra() = int64(DiaPedido) * 1440 + MinutoDelDia;

	// The towns' streets are the same for every object of the set-up.
	const std::shared_ptr<const std::vector<EjeVia>> DeLasCalles = EjesConTramos();
	EjesDeLasCallesDelDia = DeLasCalles.get();
	for (size_t K = 0; K < ObjetosDelDia().size(); ++K)
	{
		const uint32 Id = uint32(K);
		if (const int32* Quitado = ObjetosQuitados.Find(Id))
		{
			if (int64(DiaPedido) < int64(*Quitado) + DiasParaRebrotar) continue;
			ObjetosQuitados.Remove(Id);
		}
		ColocarObjetoDelEntorno(ObjetosDelDia()[K], int32(K));
	}
	EjesDeLasCallesDelDia = nullptr;
	LevantarObrasDelPueblo(DiaPedido, false);

	// The houses stand on the ground where they are.
	const auto Asentar = [this](AActor* A) {
		if (!A) return;
		FVector P = A->GetActorLocation();
		P.Z = AlturaDelSuelo(P);
		A->SetActorLocation(P);
	};
	Asentar(Casa);
	for (AMulvoCasa* C : CasasVecinas) Asentar(C);

	MontarServiciosDelPueblo();
	// The village's growth and population are those of the new day at once: a report asked right after
	// the jump does not wait for the next towns pass.
	if (AldeaDelJugador)
		mulvo::escena::estado_de_la_aldea(EstadoDeLaAldea, *AldeaDelJugador, PlanDeLaAldea.Solares, MesDeLaPartida(), &CrecimientoDeLaAldea);
	// The day's surroundings were set out again: none of their trees stays on what stands today.
	DespejadoDelPueblo.clear();
	DespejarLoConstruido();
	PlanesDeOcioDelDia(true);
	RelojDelCielo() = 0.5f;
}
