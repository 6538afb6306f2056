// The store, shed and ride panels, menu navigation with the cross, the key swap and the map route's stops.
#include "Actores/MulvoHuella.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Jugador/ferreteria.h"
#include "Ferrocarril/lineas_de_viaje.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Render/CameraComponent.h"
#include "Terreno/MulvoTerrenoActor.h"
#include "Hogar/MulvoPlayerController.h"
#include "Manos/obras_de_mano.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Replaces the contents of Salida instead of adding to them.
	void AnadirLineas(TArray<FString>& Salida, const std::vector<std::string>& Lineas)
	{
		Salida.Reset();
		for (const std::string& L : Lineas) Salida.Add(FString(L));
	}

	// The remainder of a negative number is negative in C++, hence the added N: with 5 rows, -1
	// becomes 4 and 5 becomes 0. An empty list gives 0 without dividing.
	int32 Ciclico(int32 Valor, int32 N) { return N > 0 ? ((Valor % N) + N) % N : 0; }
}

void AMulvoPlayerController::TextoDeFerreteria(TArray<FString>& Lineas) const
{
	// Day 0 at noon (720 minutes) stands in if DiaYMinuto leaves the values untouched.
	int32 Hoy = 0, Minuto = 720;
	DiaYMinuto(Hoy, Minuto);
	AnadirLineas(Lineas, mulvo::escena::texto_de_ferreteria(Vida, SeleccionDeFerreteria, Hoy, Minuto));
}

void AMulvoPlayerController::TextoDelCobertizo(TArray<FString>& Lineas) const
{
	AnadirLineas(Lineas, mulvo::escena::texto_del_cobertizo(Vida, SeleccionDelCobertizo));
}

void AMulvoPlayerController::AbrirFerreteria()
{
	// The panel's flag is raised after the call that leaves only this panel, and the cursor is
	// updated last, once the flags are settled.
	DejarSoloPanel(&FerreteriaAbierta);
	FerreteriaAbierta = true;
	ActualizarCursor();
}

void AMulvoPlayerController::AbrirCobertizo()
{
	DejarSoloPanel(&CobertizoAbierto);
	CobertizoAbierto = true;
	ActualizarCursor();
}

// Gathers the state of the taxi, the line vehicle and the driven train into one plain structure
// and lets lineas_de_viaje word it. Without the game mode the list stays empty.
void AMulvoPlayerController::LineasDelViaje(TArray<FString>& Lineas) const
{
	Lineas.Reset();
	const AMulvoPrimeraEscenaGameMode* GM = Cast<AMulvoPrimeraEscenaGameMode>(GetWorld() ? GetWorld()->GetAuthGameMode() : nullptr);
	if (!GM) return;
	mulvo::escena::EstadoDeViaje V;
	V.bTaxi = EnTaxi;
	V.Taximetro = ImporteDelTaxi;
	V.KmQuedan = KmQuedanEnTaxi;
	V.bCocheDeLinea = bEnCocheDeLinea;
	V.bConduceTren = GM->TrenConducido != nullptr;
	V.Linea = GM->LineaDelViaje;
	V.bHaciaDelante = GM->SentidoDelViaje;
	V.MinutoDeSalida = GM->SalidaDelViaje;
	V.HoraDelDia = GM->HoraDelDia;
	std::vector<std::string> Puesto;
	for (const FString& L : GM->TextoDelPuestoDeConduccion()) Puesto.push_back(L.Utf8());
	AnadirLineas(Lineas, mulvo::escena::lineas_de_viaje(V, GM->LineasDeTransporte(), Puesto));
}

void AMulvoPlayerController::NavegarCarta(int32 Direccion)
{
	// Directions 0 and 2 move one row back or on; 1 and 3 leave the row alone and act below.
	const int32 Paso = Direccion == 0 ? -1 : Direccion == 2 ? 1 : 0;
	if (Paso != 0) FilaElegida = Ciclico(FilaElegida + Paso, int32(FilasDeLeyenda().size()));
	if (Direccion == 1) MapaLeyenda(-1);
	// The stop goes where the sheet's cross stands, its centre.
	if (Direccion == 3 && PestanaDeCarta == 0) AnadirParada(CentroDeLaCarta[0], CentroDeLaCarta[1]);
}

// One press does one of three things: a stop within reach is removed; failing that, the last stop
// moves to the point; with no stops, the first is set. Adding further stops is left to
// AnadirParada.
void AMulvoPlayerController::AlternarParadaDeRuta(double X, double Y)
{
	// Stops are held in millimetres, so the reach is metres per pixel x 20 x 1000: at 2 m per
	// pixel it is 40000, or 40 m on the ground.
	const double Alcance = MetrosPorPixel(ZoomDeLaCarta) * 20000.0; // 20 pixels of the map
	int32 Cercana = -1;
	double Mejor = Alcance;
	std::vector<PuntoDeRuta>& Paradas = ParadasDeRuta();
	for (int32 I = 0; I < int32(Paradas.size()); ++I)
	{
		const double D = std::hypot(Paradas[size_t(I)].X - X, Paradas[size_t(I)].Y - Y);
		// A stop exactly at the limit counts, and between two equally near the later one wins.
		if (D <= Mejor)
		{
			Mejor = D;
			Cercana = I;
		}
	}
	if (Cercana >= 0) Paradas.erase(Paradas.begin() + Cercana);
	else if (!Paradas.empty()) Paradas.back() = {X, Y};
	else Paradas.push_back({X, Y});
	// RutaCambiada gives a reference, and all three outcomes mark the route as changed.
	RutaCambiada() = true;
}

void AMulvoPlayerController::AlternarParadaEnCursor()
{
	if (PestanaDeCarta == 0) AlternarParadaDeRuta(CursorDeCartaX, CursorDeCartaY);
}

void AMulvoPlayerController::PonerParadaEnCursor()
{
	AnadirParada(CursorDeCartaX, CursorDeCartaY);
}

// False means neither panel is open and the number key is still free for the caller.
bool AMulvoPlayerController::TeclaDeHerramientas(int32 Numero)
{
	if (FerreteriaAbierta) AccionDeFerreteria(Numero);
	else if (CobertizoAbierto) AccionDeCobertizo(Numero);
	else return false;
	return true;
}

// Asking marks the tip as seen, so it answers true once per tip and should be called only when the
// tip is about to be shown. Tip 3 is bit 3, value 8, in a mask stored as text. With hints switched
// off nothing is marked.
bool AMulvoPlayerController::ConsejoPorVer(uint8 Consejo)
{
	if (Consejo >= mulvo::escena::NumConsejos || !TablaDeControles.Pistas) return false;
	const uint32 Vistos = mulvo::escena::mascara_de_consejos(TablaDeControles.PistasVistas);
	if (Vistos & (1u << Consejo)) return false;
	TablaDeControles.PistasVistas = mulvo::escena::texto_de_consejos(Vistos | (1u << Consejo));
	return true;
}

bool AMulvoPlayerController::TrazarCampo(ResultadoDeCampo& R) const
{
	R = {};
	const UWorld* W = GetWorld();
	const AMulvoExplorador* Peon = GetPawn<AMulvoExplorador>();
	const UCameraComponent* Camara = Peon ? Peon->GetCamara() : nullptr;
	if (!W || !Cast<AMulvoPrimeraEscenaGameMode>(W->GetAuthGameMode()) || !Camara) return false;
	// Along the view (the control rotation): the camera component keeps only the walker's facing.
	const FVector Desde = Camara->GetComponentLocation();
	// The walker is left out of the trace, or the ray could hit his own body first.
	FCollisionQueryParams Q(FName("MulvoCampo"), true, Peon);
	FHitResult Golpe;
	if (!W->LineTraceSingleByChannel(Golpe, Desde, Desde + GetControlRotation().Vector() * 320.0, ECollisionChannel::Visibility, Q)) return false;
	return CampoDelGolpe(Golpe, R);
}

// Turns a hit into a field result whose Tipo says which fields count: 1 a plant, 2 a dug hole, 3
// open ground, 4 a village situation. On false Tipo stays 0, since R is cleared first.
bool AMulvoPlayerController::CampoDelGolpe(const FHitResult& Golpe, ResultadoDeCampo& R) const
{
	R = {};
	const AMulvoPrimeraEscenaGameMode* GM = Cast<AMulvoPrimeraEscenaGameMode>(GetWorld() ? GetWorld()->GetAuthGameMode() : nullptr);
	AActor* Actor = Golpe.GetActor();
	if (!GM || !Actor) return false;
	if (const AMulvoVegetacion* V = Cast<AMulvoVegetacion>(Actor))
	{
		const VegetalEnPunto P = V->InstanciaEnPunto(Golpe.GetComponent(), Golpe.Item, GM->Origen);
		// A felled tree is a stump: nothing to fell there any more.
		if (!P.bEncontrado || ((P.Tipo == 0 || P.Tipo == 1) && mulvo::escena::arbol_talado(Vida, P.Id))) return false;
		R = {1, Golpe.ImpactPoint, Golpe.Component, Golpe.Item, P};
		return true;
	}
	if (const AMulvoHuella* H = Cast<AMulvoHuella>(Actor))
	{
		if (H->TipoDeHuella == EMulvoHuella::Situacion)
		{
			R.Tipo = 4;
			R.Situacion = H->IdDeSituacion;
		}
		else if (H->TipoDeHuella == EMulvoHuella::Hoyo)
		{
			R.Tipo = 2;
			R.X = H->ClaveDeHoyo[0];
			R.Y = H->ClaveDeHoyo[1];
			// Measured in the hole's own space, so its placement and rotation don't matter: hits
			// beyond 55 along its X are the deep part.
			R.bHondo = H->GetActorTransform().InverseTransformPosition(Golpe.ImpactPoint).X > 55.0;
		}
		else return false;
		R.Punto = Golpe.ImpactPoint;
		return true;
	}
	if (Cast<AMulvoTerrenoActor>(Actor))
	{
		// The normal's Z is the cosine of the slope, so 0.7 refuses ground of about 45 degrees or
		// more.
		if (Golpe.ImpactNormal.Z <= 0.7) return false; // a steep face is no field
		int64 X = 0, Y = 0;
		GM->ACoordenadaGlobal(Golpe.ImpactPoint, X, Y);
		// Rounds millimetres down to whole metres on both sides of zero: -1 and -1000 give -1, and
		// -1001 gives -2. Plain division would put -1 in metre 0, making that cell twice as wide.
		auto Metros = [](int64 Mm) { return Mm >= 0 ? Mm / 1000 : -((-Mm + 999) / 1000); };
		R.Tipo = 3;
		R.Punto = Golpe.ImpactPoint;
		R.X = Metros(X);
		R.Y = Metros(Y);
		return true;
	}
	return false;
}
