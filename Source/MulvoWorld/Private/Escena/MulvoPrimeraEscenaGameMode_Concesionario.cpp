// The village car dealership "Automoviles Mulvo": its plot beside a road chosen once, its building
// raised as works until it opens, its sign, pump and forecourt, the cars of the day's offer in its
// yard, the car transporter on its days, the customer's car being prepared and the parts van. Every
// frame the step makes the actors match the clock, the seeds and the player's order.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Platform/EtapasDelFotograma.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Celdas/reglas_de_la_escena.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/camiones_de_reparto.h"
#include "Modelos/montajes_de_edificios.h"
#include "Modelos/vehiculos.h"
#include "Aldea/ensanche.h"
#include "RedVial/area_de_servicio.h"
#include "Aldea/obra_del_pueblo.h"
#include "Aldea/sitios_de_los_edificios.h"
#include "Vehiculos/concesionario.h"
#include "Vehiculos/malla_de_coche.h"
#include "Jugador/prestamo_del_vehiculo.h"
#include "Vida/MulvoVida.h"
#include "Vida/sucesos_del_curso.h"
#include "Vida/vecinos.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 57.29577951308232;

	// The weekdays named here are the ones the transporter's step tests as 0 and 3; the two must
	// change together.
	const FString TextoAbierto = TEXT("Automoviles Mulvo: coches nuevos y de ocasion, financiacion y surtidor. Los coches llegan de fabrica en "
	                                  "portacoches los lunes y jueves.");
	const FString TextoDelSurtidor = TEXT("Sin plomo 95: 121 pts/l. Super 97: 126. Gasoleo A: 96. Gasoleo B (agricola): 58. Mezcla: 128. GLP: 62. "
	                                      "IVA incluido; la cisterna la rellena de diario a las 9:00.");

	// The deck slots of the transporter, in the lorry's frame.
	FVector plaza_en_el_portacoches(int32 Coche)
	{
		// Centimetres from the lorry's origin: three places on the lower deck at height 92, two on
		// the upper at 252. The index is clamped, so a sixth car would share the last place.
		static const FVector Plazas[5] = {{120, 0, 92}, {-330, 0, 92}, {-780, 0, 92}, {-100, 0, 252}, {-560, 0, 252}};
		return Plazas[std::clamp(Coche, 0, 4)];
	}

	// Avance is the progress of the works in thousandths. Class 9 is also what the building actor
	// gets as its ClaseDeEdificio.
	MontajeDeEdificio montaje_del_concesionario(uint64 Semilla, int32 Avance)
	{
		MontajeDeEdificio M;
		montaje_de_edificio(M, 9, Semilla, Avance);
		return M;
	}

	// Takes the pointer by reference and clears it, so it can be called every frame and a later
	// null test tells that the body is gone.
	void destruir(AMulvoCuerpo*& Cuerpo)
	{
		if (Cuerpo) Cuerpo->Destroy();
		Cuerpo = nullptr;
	}

	// Only the horizontal part counts, so a vehicle stays level on a slope. A zero direction gives
	// yaw 0.
	FRotator rumbo_de(const FVector& Direccion) { return FRotator(0.0, std::atan2(Direccion.Y, Direccion.X) * Grados, 0.0); }
}

bool PuntoDelRecorrido(const TArray<FVector>& Ruta, double Fraccion, FVector& Punto, FVector& Direccion)
{
	return punto_del_camino(Ruta, Fraccion, Punto, Direccion);
}

bool AMulvoPrimeraEscenaGameMode::PuntoDeRuta(const TArray<FVector>& Ruta, double Fraccion, FVector& Punto, FVector& Direccion) const
{
	return PuntoDelRecorrido(Ruta, Fraccion, Punto, Direccion);
}

// Places are in the plot's frame in centimetres, with Z as height over the ground. The customer's
// car asks with the number of offers plus 3, so its place depends on that number: 12 offers give
// 15 and the place at (1100, 450), while 20 give 23 and the default one.
FVector AMulvoPrimeraEscenaGameMode::PlazaDeExposicion(int64 Oferta)
{
	switch (Oferta)
	{
	case 4: return FVector(50, 0, 12);
	case 15: return FVector(1100, 450, 4);
	case 16: return FVector(1100, 750, 4);
	case 17: return FVector(1100, -450, 4);
	default: return FVector(1350, -150, 4);
	}
}

FVector AMulvoPrimeraEscenaGameMode::PlazaDeLaExplanada(int64 Oferta) { return PlazaDeExposicion(Oferta); }

// Turns a point of the plot's frame, in centimetres, into millimetres of the scene. The cast cuts
// towards zero: 123.45 cm becomes 1234 mm.
std::pair<int64, int64> AMulvoPrimeraEscenaGameMode::PuntoDelConcesionario(double X, double Y) const
{
	const FVector P = TransformacionDelConcesionario.TransformPosition(FVector(X, Y, 0.0));
	return {int64(P.X * 10.0), int64(P.Y * 10.0)};
}

AMulvoObjetoMundo* AMulvoPrimeraEscenaGameMode::ColocarObjetoEnElConcesionario(EMulvoObjetoTipo Tipo, const FString& Nombre, const FString& Texto,
	const FVector& Local, double GiroExtra)
{
	// Only X and Y go through the plot's transform. The height is taken from the ground at that
	// spot, and Local.Z is added to it, so the object follows uneven terrain.
	FVector P = TransformacionDelConcesionario.TransformPosition(FVector(Local.X, Local.Y, 0.0));
	P.Z = AlturaDelSuelo(P) + Local.Z;
	FRotator R = TransformacionDelConcesionario.Rotator();
	R.Yaw += GiroExtra;
	AMulvoObjetoMundo* O = GenerarObjeto(P, R, Tipo, Nombre, 0, Texto, 9);
	if (!O) return nullptr;
	// The object is held in both lists. Whoever destroys it must take it out of both, as the
	// forecourt's rebuilding does.
	Entorno.Add(O);
	Objetos.Add(O);
	return O;
}

// Makes the body of a catalogue car from its row and seed. It appears at the origin, and the
// caller must place it. Returns null without a world or when the spawn fails.
AMulvoCuerpo* AMulvoPrimeraEscenaGameMode::CrearCocheDeCatalogo(int64 Fila, uint64 SemillaDelCoche)
{
	UWorld* W = GetWorld();
	if (!W) return nullptr;
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
	if (!C) return nullptr;
	C->Construir(malla_de_coche(Fila, SemillaDelCoche), false, 0, 0, {});
	return C;
}

// Accepts null, so the result of CrearCocheDeCatalogo can be passed on unchecked. The car faces
// the way the plot does.
void AMulvoPrimeraEscenaGameMode::ColocarEnElConcesionario(AMulvoCuerpo* Cuerpo, const FVector& Plaza) const
{
	if (!Cuerpo) return;
	FVector P = MarcoDelConcesionario().TransformPosition(FVector(Plaza.X, Plaza.Y, 0.0));
	P.Z = AlturaDelSuelo(P) + Plaza.Z;
	Cuerpo->SetActorLocationAndRotation(P, MarcoDelConcesionario().Rotator());
}

// Chooses the plot and raises the actors on the first call that finds a reference building, then
// on each call adds the dealership to the village's sites. The choice is kept in
// TransformacionDelConcesionario, which the other methods here read.
void AMulvoPrimeraEscenaGameMode::MontarConcesionario(std::vector<SitioDelPueblo>& Sitios, TArray<TWeakObjectPtr<AActor>>& Actores)
{
	UWorld* W = GetWorld();
	if (!W || !CursoDeLaPartida) return;
	MontajeDeEdificio Medidas;
	montaje_de_concesionario(Medidas, Semilla);
	// The measures are in millimetres, hence the many factors of 0.1 below where they meet
	// positions in centimetres. M3 is a half length, so M3 * 0.1 is the distance from the
	// building's centre to its front.
	const double M1 = double(Medidas.Fondo), M2 = double(Medidas.MedioAnchoDeParcela), M3 = double(Medidas.MedioLargo);

	if (!ConcesionarioColocado)
	{
		const IndiceDeSitios Indice = indice_de_sitios(Sitios);
		// Without a site of class 4 nothing is marked as done, so a later call tries again. When
		// there is one of class 8, the search starts around that instead.
		if (Indice.De(4) < 0) return;
		const SitioDelPueblo& Referencia = Sitios[size_t(Indice.De(8) >= 0 ? Indice.De(8) : Indice.De(4))];
		const std::vector<SitioDelPueblo> Ocupados = SitiosOcupadosJuntoAVia(Sitios);
		ColocacionJuntoAVia Solar;
		solar_junto_a_via(Solar, (Referencia.X0 + Referencia.X1) / 2, (Referencia.Y0 + Referencia.Y1) / 2, EjesDelPueblo, Ocupados, int64(M1),
			int64(M2));
		// Marked before the result is looked at: when no plot is found, the search is not repeated
		// and the village stays without a dealership.
		ConcesionarioColocado = true;
		if (!Solar.Hallada) return;

		// 0.05 is one half times the step from millimetres to centimetres: with M1 30000 and M3
		// 10000 the building moves 1000 cm back from the plot's centre, against the way it faces.
		// This local Origen hides the member of the same name, the scene's global origin.
		FVector Origen(double(Solar.X) * 0.1 - (M1 - M3) * Solar.Cos * 0.05, double(Solar.Y) * 0.1 - (M1 - M3) * Solar.Sin * 0.05, 0.0);
		Origen.Z = AlturaDelSuelo(Origen);
		const FRotator Giro(0.0, std::atan2(Solar.Sin, Solar.Cos) * Grados, 0.0);
		TransformacionDelConcesionario = FTransform(Giro, Origen);

		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		EdificioConcesionario = W->SpawnActor<AMulvoEdificio>(Origen, Giro, Siempre);
		if (EdificioConcesionario)
		{
			// The progress is stored along with the request for the mesh, so the frame step does
			// not ask again until the works reach the next 2 %.
			AvanceDelConcesionario = avance_en_milesimas(Dia, HoraDelDia * 60.0);
			EdificioConcesionario->DiaDeObra = 1;
			EdificioConcesionario->ClaseDeEdificio = 9;
			PedirMallaDeEdificio(*EdificioConcesionario, montaje_del_concesionario(Semilla, AvanceDelConcesionario));
		}
		LetreroDelConcesionario = ColocarObjetoEnElConcesionario(EMulvoObjetoTipo::Concesionario, TEXT("Automoviles Mulvo"),
			TEXT("Obras del concesionario."), FVector(M3 * 0.1 + 250.0, 260.0, 0.0), 0.0);

		// The transporter comes 300 m down the nearest village road, turns in at the gate and stops in the yard.
		RutaDelPortacoches.Reset();
		const FVector Puerta = TransformacionDelConcesionario.TransformPosition(FVector(M3 * 0.1 + 1600.0, 0.0, 0.0));
		const EjeVia* Mejor = nullptr;
		double MejorD = 0.0;
		FVector MejorP, MejorU;
		for (const EjeVia& E : EjesDelPueblo)
		{
			const FVector A(double(E.X0) * 0.1, double(E.Y0) * 0.1, 0.0), B(double(E.X1) * 0.1, double(E.Y1) * 0.1, 0.0);
			const FVector AB = B - A;
			const double L2 = AB.X * AB.X + AB.Y * AB.Y;
			// Nearest point of the road's axis to the gate. For an axis from (0, 0) to (1000, 0)
			// and a gate at (250, 400), T is 0.25, the point is (250, 0) and the squared distance
			// 160000. The clamp keeps the point between the ends; an axis without length gives its
			// start.
			const double T = L2 > 0.0 ? std::clamp(((Puerta.X - A.X) * AB.X + (Puerta.Y - A.Y) * AB.Y) / L2, 0.0, 1.0) : 0.0;
			const FVector P = A + AB * T;
			const double D = (P.X - Puerta.X) * (P.X - Puerta.X) + (P.Y - Puerta.Y) * (P.Y - Puerta.Y);
			if (!Mejor || D < MejorD)
			{
				Mejor = &E, MejorD = D, MejorP = P;
				MejorU = L2 > 0.0 ? AB / std::sqrt(L2) : FVector(0, 0, 0);
			}
		}
		// When the village has no road axis, the route is just the gate and the yard, still the
		// two points that the transporter and the van need.
		if (Mejor)
		{
			RutaDelPortacoches.Add(MejorP - MejorU * 30000.0);
			RutaDelPortacoches.Add(MejorP);
		}
		RutaDelPortacoches.Add(Puerta);
		RutaDelPortacoches.Add(TransformacionDelConcesionario.TransformPosition(FVector(M3 * 0.1 + 540.0, -250.0, 0.0)));

		// The plot is cleared of the surroundings' objects.
		// The dealer's own objects and its pumps stay.
		DespejarParcela(TransformacionDelConcesionario, -(M3 * 0.1) - 300.0, M3 * 0.1 + 1200.0, M2 * 0.1 + 300.0, [](const AMulvoObjetoMundo& O) {
			return O.Tipo == uint8(EMulvoObjetoTipo::Concesionario) || O.Tipo == uint8(EMulvoObjetoTipo::Surtidor);
		});
	}

	// Reached with no building when no plot was found or the spawn failed; no site is added then.
	if (!EdificioConcesionario) return;
	ActualizarConcesionario();
	SitioDelPueblo S;
	// The site is of class 2 during the works and of class 15 from the opening day on, the class
	// that CaminoAlConcesionario looks for.
	S.Clase = Dia < dia_de_apertura_del_concesionario() ? 2 : 15;
	const FVector Centro = TransformacionDelConcesionario.TransformPosition(FVector(450.0, 0.0, 0.0));
	const FVector Eje = TransformacionDelConcesionario.GetRotation().RotateVector(FVector(1, 0, 0));
	S.PonerCajaGirada(Centro.X * 10.0, Centro.Y * 10.0, M3 + 4800.0, M2 + 300.0, Eje.X, Eje.Y);
	const auto punto = [this](double X) {
		const auto [Px, Py] = PuntoDelConcesionario(X, 0.0);
		return PuntoDelPueblo{Px, Py};
	};
	// The door is in the front wall and the entrance 11.5 m before it. The way in starts 9.2 m
	// outside, passes 15 cm before the door and ends 1.2 m inside.
	S.Puerta = punto(M3 * 0.1);
	S.Entrada = punto(M3 * 0.1 + 1150.0);
	S.CaminoDeEntrada = {punto(M3 * 0.1 + 920.0), punto(M3 * 0.1 + 15.0), punto(M3 * 0.1 - 120.0)};
	Sitios.push_back(std::move(S));
	// An empty actor goes with the site, so that each site pushed here has its entry in Actores.
	Actores.Add(TWeakObjectPtr<AActor>());
}

// Works out what should stand in the yard at this minute and changes only the actors that differ,
// so it can follow a jump in the clock as well as its normal run. The order matters: the pump
// comes before its forecourt, and the player's order is read before the yard, the transporter and
// the car being prepared, which all depend on its stage.
void AMulvoPrimeraEscenaGameMode::PasoDelConcesionario()
{
	MULVO_ETAPA("concesionario");
	UWorld* W = GetWorld();
	if (!W || !EdificioConcesionario) return;
	const double Minuto = HoraDelDia * 60.0;

	// 1. The works: the building follows them every 2 % and once more when they end.
	const int32 P = avance_en_milesimas(Dia, Minuto);
	// Progress is in thousandths, so the division by 20 makes 2 % steps: going from 439 to 440
	// moves from step 21 to 22 and asks for a new mesh, going from 440 to 459 does not. A negative
	// value means no progress was recorded yet.
	if (AvanceDelConcesionario < 0 || P / 20 != AvanceDelConcesionario / 20 || (P > 999) != (AvanceDelConcesionario > 999))
	{
		AvanceDelConcesionario = P;
		PedirMallaDeEdificio(*EdificioConcesionario, montaje_del_concesionario(Semilla, P));
	}
	// 2-3. Opening and the sign.
	const int32 Apertura = dia_de_apertura_del_concesionario();
	// On the opening day itself the doors open at minute 630, which is 10:30. The pump waits for
	// this too.
	const bool bAbierto = Dia > Apertura || (Dia == Apertura && Minuto >= 630.0);
	if (AMulvoObjetoMundo* Letrero = Cast<AMulvoObjetoMundo>(LetreroDelConcesionario.Get()))
	{
		// Dia counts from 0 while the sign counts from 1, so an opening on day 5 is announced as
		// day 6.
		const FString Texto = bAbierto ? TextoAbierto
		                               : FString::Printf("Obras del concesionario Automoviles Mulvo (%d por mil). Abre el dia %d con los primeros coches de fabrica.",
		                                     P, Apertura + 1);
		if (Letrero->Texto != Texto) Letrero->Texto = Texto;
	}
	// 4. The pump, once open: it stands on its island beside the canopy's centre, where a player at it looks at
	// the pump and not at the canopy over it.
	const FVector CentroDeLaGasolinera(1100, -800, 0);
	if (bAbierto && !SurtidorDelConcesionario.IsValid())
	{
		SurtidorDelConcesionario =
			ColocarObjetoEnElConcesionario(EMulvoObjetoTipo::Surtidor, TEXT("Gasolinera"), TextoDelSurtidor, CentroDeLaGasolinera + FVector(300, 0, 0), 0.0);
		float Suelo = 0.f;
		// The pump counts as settled when there is no terrain at all, or when the terrain answers
		// with a height under it. Otherwise the block below tries again each frame.
		SurtidorAsentado = !ActorDelTerreno() || (SurtidorDelConcesionario.IsValid() && AlturaDelTerreno(SurtidorDelConcesionario->GetActorLocation(), Suelo));
	}
	// Placed before the ground under it was loaded (after a jump of days), the pump stood at the origin's
	// height, buried where no one could look at it: once the ground is there it and its forecourt stand on it.
	if (AActor* Surtidor = SurtidorDelConcesionario.Get(); Surtidor && !SurtidorAsentado)
	{
		const FVector P = Surtidor->GetActorLocation();
		float Suelo = 0.f;
		// Asks for the ground at the pump's present height first, and if that finds none, at the
		// height computed for its global coordinates. Either success fills Suelo.
		if (AlturaDelTerreno(FVector(P.X, P.Y, P.Z), Suelo) || AlturaDelTerreno(FVector(P.X, P.Y, double(AlturaDelTerreno(
			double(FMulvoGlobalCoord::DesdeVectorLocal(P, Origen).XMm), double(FMulvoGlobalCoord::DesdeVectorLocal(P, Origen).YMm)))), Suelo))
		{
			Surtidor->SetActorLocation(FVector(P.X, P.Y, AlturaDelSuelo(FVector(P.X, P.Y, double(Suelo)))));
			FirmaDeLaGasolinera = -1; // the forecourt is built again on the ground
			SurtidorAsentado = true;
		}
	}
	// 5. The forecourt follows the brand and the charging class of the year.
	if (AActor* Surtidor = SurtidorDelConcesionario.Get())
	{
		const int32 Ano = ano_de_la_partida(Dia);
		const uint64 SemillaDeLaMarca = Semilla ^ 0x6a501eu;
		// The difference of the two addresses is the brand's index. This holds only while
		// marca_de_gasolinera returns a reference into the same array that marcas_de_carburante
		// gives.
		const int32 Marca = int32(&marca_de_gasolinera(SemillaDeLaMarca, Ano) - marcas_de_carburante().data());
		// Brand and charging class in one number: brand 3 with class 2 gives 32. The class must
		// stay below 10, or two different pairs could give the same number and the forecourt would
		// not be rebuilt.
		const int32 Firma = Marca * 10 + int32(cargadores_por_ano(Ano));
		if (Firma != FirmaDeLaGasolinera || PiezasDeLaGasolinera.IsEmpty())
		{
			for (const TWeakObjectPtr<AActor>& Pieza : PiezasDeLaGasolinera)
				if (AActor* A = Pieza.Get())
				{
					// World objects leave both lists before they are destroyed, so that no list
					// keeps a pointer to a dead actor.
					if (AMulvoObjetoMundo* O = Cast<AMulvoObjetoMundo>(A))
					{
						Entorno.Remove(O);
						Objetos.Remove(O);
					}
					A->Destroy();
				}
			PiezasDeLaGasolinera.Reset();
			FirmaDeLaGasolinera = Firma;
			FVector Centro = TransformacionDelConcesionario.TransformPosition(CentroDeLaGasolinera);
			Centro.Z = AlturaDelSuelo(Centro);
			MontarGasolinera(Centro, Surtidor->GetActorRotation(), SemillaDeLaMarca, Ano, false, PiezasDeLaGasolinera);
		}
	}

	// 6. The player's order and its stage.
	AMulvoPlayerController* Jugador = Cast<AMulvoPlayerController>(W->GetFirstPlayerController());
	PedidoDeVehiculo Pedido;
	const bool bPedido = Jugador && Jugador->PedidoDeCoche(Pedido);
	// This number does two jobs: it is compared with the seeds of the offers to find the player's
	// car among them, and it is the seed from which that car's body is made.
	const int64 Suyo = Jugador ? Jugador->IdDelVehiculoPedido() : -1;
	const bool bPiezas = Jugador && Jugador->HayEntregaEl(Dia);
	// Stages: 0 not yet arrived, 1 arriving (10:05 to 10:30 on its day), 2 in the yard, 3 the last
	// half hour before the delivery, 4 delivered or no order at all. For a delivery at minute 720,
	// stage 3 begins at 690. A negative Llegada means no arrival to wait for, so the car starts at
	// 2.
	int32 Etapa = 4;
	if (bPedido)
	{
		const EntregaDeVehiculo E = entrega_del_vehiculo(Pedido);
		if (Dia > E.DiaDeEntrega || (Dia == E.DiaDeEntrega && Minuto >= E.MinutoDeEntrega)) Etapa = 4;
		else if (Dia == E.DiaDeEntrega && Minuto >= E.MinutoDeEntrega - 30) Etapa = 3;
		else if (E.Llegada < 0 || Dia > E.Llegada) Etapa = 2;
		else if (Dia < E.Llegada) Etapa = 0;
		else Etapa = Minuto < 605.0 ? 0 : Minuto < 630.0 ? 1 : 2;
	}

	// 7. The yard shows the cars of the day's offer that have come.
	const uint64 SemillaDeOfertas = (SemillaDelCurso ? SemillaDelCurso : Semilla) ^ 0xc0c4eu;
	const std::vector<OfertaDeCoche> Ofertas = ofertas_de_coches(SemillaDeOfertas, Dia, &RegistroDelCurso);
	const int64 NOfertas = int64(Ofertas.size());
	std::vector<uint64_t> Queridos;
	// The player's car leaves the display from stage 3 on, when it is about to be handed over. An
	// index past the day's offers is skipped, since it would read outside the list.
	for (uint64_t K : coches_en_exposicion(Dia, Minuto))
		if (int64(K) < NOfertas && !(Etapa >= 3 && bPedido && int64(Ofertas[K].Semilla) == Suyo)) Queridos.push_back(K);
	// Cars no longer wanted go first. The iterator is taken from erase, because the old one is not
	// valid after it.
	for (auto It = CochesEnExplanada.begin(); It != CochesEnExplanada.end();)
		if (std::find(Queridos.begin(), Queridos.end(), uint64_t(It->first)) == Queridos.end())
		{
			if (It->second) It->second->Destroy();
			It = CochesEnExplanada.erase(It);
		}
		else ++It;
	for (uint64_t K : Queridos)
	{
		if (CochesEnExplanada.Contains(int32(K))) continue;
		AMulvoCuerpo* C = CrearCocheDeCatalogo(int64(Ofertas[K].Fila), Ofertas[K].Semilla);
		// A failed spawn is not recorded, so the next frame tries again.
		if (!C) continue;
		ColocarEnElConcesionario(C, PlazaDeLaExplanada(int64(K)));
		C->PonerCajaDeVehiculo();
		CochesEnExplanada.Add(int32(K), C);
	}

	// 8. The car transporter.
	const mulvo::escena::CargaDelPortacoches Carga = carga_del_portacoches(Dia, bPedido ? &Pedido : nullptr);
	const int32 Total = int32(Carga.Ofertas.size()) + (Carga.ConElDelJugador ? 1 : 0);
	// On the opening day the lorry comes whatever the weekday, later only on days 0 and 3, Monday
	// and Thursday. With nothing to carry it does not come.
	const bool bDiaDeCamion = Total > 0 && (Dia == Apertura || (Dia > Apertura && (mulvo::escena::dia_de_la_semana(Dia) == 0 || mulvo::escena::dia_de_la_semana(Dia) == 3)));
	const EstadoDelPortacoches Camion = bDiaDeCamion ? estado_del_portacoches(Minuto, Total) : EstadoDelPortacoches();
	// The load is dropped when its size changes or the lorry's work is over. The -1 tells the code
	// below to build the load afresh.
	if (CargaDelPortacoches != Total || !Camion.Trabaja)
	{
		for (AMulvoCuerpo* C : CochesEnPortacoches)
			if (C) C->Destroy();
		CochesEnPortacoches.Reset();
		CargaDelPortacoches = -1;
	}
	if (!Camion.Trabaja || RutaDelPortacoches.Num() < 2)
	{
		// The lorry is hidden, not destroyed, and serves again on its next day.
		if (Portacoches) Portacoches->SetActorHiddenInGame(true);
	}
	else
	{
		if (!Portacoches)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			Portacoches = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
			if (Portacoches) Portacoches->Construir(geo::malla_de_portacoches(Semilla), false, 0, 0, {});
		}
		if (CargaDelPortacoches < 0)
		{
			CargaDelPortacoches = Total;
			for (uint64_t K : Carga.Ofertas)
				CochesEnPortacoches.Add(int64(K) < NOfertas ? CrearCocheDeCatalogo(int64(Ofertas[K].Fila), Ofertas[K].Semilla) : nullptr);
			if (Carga.ConElDelJugador) CochesEnPortacoches.Add(CrearCocheDeCatalogo(int64(Pedido.Fila), uint64(Suyo)));
		}
		if (Portacoches)
		{
			TArray<FVector> Ruta = RutaDelPortacoches;
			// Leaving uses the route backwards, on a copy, so the fraction again runs from 0 to 1
			// and the heading points the way the lorry drives.
			if (Camion.Saliendo) std::reverse(Ruta.begin(), Ruta.end());
			FVector Punto, Direccion;
			PuntoDeRuta(Ruta, Camion.Fraccion, Punto, Direccion);
			Punto.Z = AlturaDelSuelo(Punto);
			const FRotator Rumbo = rumbo_de(Direccion);
			Portacoches->SetActorHiddenInGame(false);
			Portacoches->SetActorLocationAndRotation(Punto, Rumbo);
			Portacoches->Animar(0.f, Camion.EnLaExplanada ? 0.f : 400.f, 1);
			const FTransform Marco(Rumbo, Punto);
			for (int32 I = 0; I < CochesEnPortacoches.Num(); ++I)
			{
				AMulvoCuerpo* C = CochesEnPortacoches[I];
				if (!C) continue;
				// Cars come off from index 0 up. With Total 5, ABordo 3 and Actual 2, cars 3 and 4
				// are aboard and car 2 is coming down. Those already off are hidden here, since
				// the yard's step shows its own bodies for them.
				const bool bABordo = I >= Total - Camion.ABordo && I != Camion.Actual;
				const bool bBajando = Camion.EnLaExplanada && I == Camion.Actual;
				C->SetActorHiddenInGame(!(bABordo || bBajando));
				if (bABordo)
				{
					C->SetActorLocationAndRotation(Marco.TransformPosition(plaza_en_el_portacoches(I)), Rumbo);
					C->Animar(0.f, Camion.EnLaExplanada ? 0.f : 400.f, 1);
				}
				else if (bBajando)
				{
					// The customer's car gets the same index as in the preparation step, so it
					// comes down to the very place where it will stand.
					const int64 Indice = I < int32(Carga.Ofertas.size()) ? int64(Carga.Ofertas[size_t(I)]) : NOfertas + 3;
					const FVector Plaza = PlazaDeLaExplanada(Indice);
					const FVector Desde = Marco.TransformPosition(plaza_en_el_portacoches(I));
					FVector Hasta = TransformacionDelConcesionario.TransformPosition(FVector(Plaza.X, Plaza.Y, 0.0));
					Hasta.Z = AlturaDelSuelo(Hasta) + Plaza.Z;
					// A straight line from deck to yard: at 0.25 the car has done a quarter of the
					// way. It keeps the lorry's heading as it goes.
					const double A = std::clamp(Camion.Avance, 0.0, 1.0);
					C->SetActorLocationAndRotation(Desde + (Hasta - Desde) * A, Rumbo);
					C->Animar(0.f, 150.f, 1);
				}
			}
		}
	}

	// 9. A used car bought is prepared in the yard until it goes home.
	const bool bAunEnElCamion = Carga.ConElDelJugador && coches_descargados(Dia, Minuto, Total) < Total;
	// Jugador is read only after bPedido, which is never true without a player. The car waits
	// until the whole load is off, being the last of it, and it disappears at stage 3.
	const bool bPreparar = bPedido && !Jugador->PedidoNuevo() && Etapa == 2 && !bAunEnElCamion;
	if (!bPreparar) destruir(CocheEnPreparacion);
	else if (!CocheEnPreparacion)
	{
		CocheEnPreparacion = CrearCocheDeCatalogo(int64(Pedido.Fila), uint64(Suyo));
		ColocarEnElConcesionario(CocheEnPreparacion, PlazaDeLaExplanada(NOfertas + 3));
		if (CocheEnPreparacion) CocheEnPreparacion->PonerCajaDeVehiculo();
	}

	// 10. The parts van on the days an ordered part comes: 10:35 in, parked to 11:05, gone by 11:20.
	const double G = Minuto - 660.0;
	// G counts minutes from 11:00, so -25 is 10:35 and 20 is 11:20. The bounds must agree with the
	// fractions below, which reach the ends of the route at those minutes.
	if (bPiezas && G >= -25.0 && G <= 20.0 && RutaDelPortacoches.Num() >= 2)
	{
		if (!FurgonetaDePiezas)
		{
			FActorSpawnParameters Siempre;
			Siempre.bAlwaysSpawn = true;
			FurgonetaDePiezas = W->SpawnActor<AMulvoCuerpo>(FVector(), FRotator(), Siempre);
			if (FurgonetaDePiezas) FurgonetaDePiezas->Construir(cuerpo_de_vehiculo(VehiculoFurgoneta, Semilla ^ 0xf0u, false), false, 0, 0, {});
		}
		if (FurgonetaDePiezas)
		{
			TArray<FVector> Ruta = RutaDelPortacoches;
			const bool bSale = G > 5.0;
			if (bSale) std::reverse(Ruta.begin(), Ruta.end());
			// Coming in, G -25 gives 0 and G 0 gives 1; then the van stands until 5. Going out, on
			// the reversed route, G 12.5 gives 0.5 and G 20 gives 1.
			const double F = G < 0.0 ? 1.0 + 0.04 * G : bSale ? (G - 5.0) / 15.0 : 1.0;
			FVector Punto, Direccion;
			PuntoDeRuta(Ruta, F, Punto, Direccion);
			Punto.Z = AlturaDelSuelo(Punto);
			FurgonetaDePiezas->SetActorHiddenInGame(false);
			FurgonetaDePiezas->SetActorLocationAndRotation(Punto, rumbo_de(Direccion));
			FurgonetaDePiezas->Animar(0.f, (G >= 0.0 && G <= 5.0) ? 0.f : 300.f, 1);
		}
	}
	else if (FurgonetaDePiezas) FurgonetaDePiezas->SetActorHiddenInGame(true);
}

void AMulvoPrimeraEscenaGameMode::ActualizarConcesionario() { PasoDelConcesionario(); }

// Gives the way from the dealership to the place of the player's car at home, in that direction
// whatever the name suggests. The array is emptied first and stays empty when home has no place
// for the car.
TArray<FVector>& AMulvoPrimeraEscenaGameMode::CaminoAlConcesionario(TArray<FVector>& Camino) const
{
	Camino.Reset();
	// When several businesses have class 15, the last one counts; -1 means none.
	int32 D = -1;
	for (int32 I = 0; I < int32(Negocios.size()); ++I)
		if (Negocios[size_t(I)].Clase == 15) D = I;
	FVector Plaza;
	FRotator Giro;
	if (!SitioDelCocheEnCasa(Plaza, Giro)) return Camino;
	if (Vida && D >= 0) Vida->CaminoEntre(Camino, D, 0);
	// Without a way through the village, the path is a straight leg from the yard's default place
	// to home.
	if (Camino.IsEmpty() && EdificioConcesionario) Camino.Add(MarcoDelConcesionario().TransformPosition(FVector(1350, -150, 0)));
	Camino.Add(Plaza);
	return Camino;
}

// Gives the position of the dealership's pump. Until there is a pump it returns false and leaves
// Posicion untouched.
bool AMulvoPrimeraEscenaGameMode::PosicionDeActorGuardado(FVector& Posicion) const
{
	const AActor* Surtidor = SurtidorDelConcesionario.Get();
	if (!Surtidor) return false;
	Posicion = Surtidor->GetRootComponent() ? Surtidor->GetRootComponent()->GetComponentLocation() : FVector(0, 0, 0);
	return true;
}

// Text of the day's sales, one phrase for each discounted car, joined by semicolons. It is empty
// without a course seed, without a sale event today or without discounted offers.
FString AMulvoPrimeraEscenaGameMode::RebajasDelDia() const
{
	if (SemillaDelCurso == 0) return FString();
	FString Texto;
	for (const SucesoDelCurso& S : sucesos_del_curso(RegistroDelCurso, Dia))
	{
		// The list can be read for the day and still each event's own day is checked, so only a
		// type 3 event of today adds text.
		if (S.Dia != Dia || S.Tipo != 3) continue;
		for (const OfertaDeCoche& O : ofertas_de_coches(SemillaDelCurso ^ 0xc0c4eu, Dia, &RegistroDelCurso))
		{
			if (O.Descuento <= 0) continue;
			// A row the catalogue does not know gives an empty name; the phrase is still added.
			const VehiculoDeCatalogo* V = vehiculo_de_catalogo(int64(O.Fila));
			const std::string Nombre(V ? V->Nombre : std::string_view());
			if (!Texto.IsEmpty()) Texto += TEXT("; ");
			Texto += FString::Printf("rebajas en Automoviles Mulvo: %s, un %d %% mas barato hasta el domingo", Nombre.c_str(), O.Descuento);
		}
	}
	return Texto;
}
