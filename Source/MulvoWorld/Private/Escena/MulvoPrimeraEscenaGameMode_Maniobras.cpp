// The driven freight train: its make-up and figures when it is set up for a
// departure, the locomotive and the wagons as two bodies on the line, the
// frame's shunt that couples them, and the end of the formation.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Cuerpos/cuerpo_de_tren.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	constexpr double Grados = 180.0 / std::numbers::pi;
	constexpr uint8 VistaLateral = 1;
}

bool AMulvoPrimeraEscenaGameMode::PrepararMercancias(const LineaDeTransporte& Linea, const VehiculoDeLinea& Marcha, bool Maniobrar)
{
	// The result tells whether this is a freight train, not whether the shunt began: it is true as
	// well when no shunt was asked for or when the two bodies could not be made.
	return PrepararServicioDeMercancias(Linea, Marcha, Maniobrar);
}

bool AMulvoPrimeraEscenaGameMode::PrepararServicioDeMercancias(const LineaDeTransporte& Linea, const VehiculoDeLinea& Marcha, bool Maniobrar)
{
	const MaterialRodante* Fila = FormacionConducida.material;
	// Any other service, or a formation without rolling stock, clears the freight flag, so a flag
	// left by an earlier departure does not carry over.
	if (FormacionConducida.servicio != 9 || !Fila)
	{
		Maniobra.mercancias = false;
		return false;
	}
	Maniobra.mercancias = true;
	Maniobra.carga = componer_mercancias(carga_del_tren(FormacionConducida), *Fila, FormacionConducida.ano, 15.0, Marcha.sentido != 0);
	ParametrosDeConduccion = dinamica_de_mercancias(*Fila, Maniobra.carga);
	Maniobra.locomotora = dinamica_de_locomotora_sola(*Fila);
	// A freight train calls at no intermediate station.
	if (ParadasConducidas.size() > 1) ParadasConducidas.erase(ParadasConducidas.begin(), ParadasConducidas.end() - 1);
	// From here on only the shunt is prepared. The load, the driving figures and the single
	// remaining stop are set by now, because a train that leaves already formed needs them too.
	if (!Maniobrar) return true;

	(void)Linea;
	// The two calls split the formation at index 1: the first body starts at vehicle 0, the second
	// at vehicle 1. The wagons are not tried when the locomotive fails, so a null Vagones covers
	// both failures.
	AMulvoCuerpo* Locomotora = GenerarCuerpoDeTren(0, 1);
	AMulvoCuerpo* Vagones = Locomotora ? GenerarCuerpoDeTren(1, -1) : nullptr;
	if (!Vagones)
	{
		// Both bodies or neither: a locomotive left alone is destroyed before the members are set,
		// and the train goes on as already formed.
		if (Locomotora) Locomotora->Destroy();
		return true;
	}
	LocoManiobra = Locomotora;
	VagonesManiobra = Vagones;
	// The wagons stand with the whole train on the line (its rear at the body's lowest x), from the run's position on.
	Maniobra.posicion_de_vagones = std::max(Conduccion.Posicion, -double(Vagones->LimitesDelCuerpo().Min.X) * 0.01);
	empezar_maniobra(Maniobra, Conduccion);
	// The view must be saved before the next line overwrites it, since TerminarFormacion puts this
	// value back.
	Maniobra.vista_guardada = VistaDelTren;
	VistaDelTren = VistaLateral;
	ColocarEnLaLinea(VagonesManiobra, Maniobra.posicion_de_vagones);
	ColocarEnLaLinea(LocoManiobra, Maniobra.posicion_de_vagones + Maniobra.HuecoDeManiobra);
	if (TrenConducido) TrenConducido->SetActorHiddenInGame(true);
	AvisarAlJugador(ControladorDelJugador(),
		FString::Printf("Mercancias de %s: %d vagones, %.0f t. Maniobra: inversor atras (A), arrima la locomotora a los vagones a menos de 5 km/h",
			std::string(nombre_de_carga(Maniobra.carga.carga)).c_str(), Maniobra.carga.vagones, Maniobra.carga.toneladas));
	return true;
}

void AMulvoPrimeraEscenaGameMode::ManiobrarLocomotora(float Dt, bool Automatico) { PasoDeManiobra(Dt, Automatico); }

void AMulvoPrimeraEscenaGameMode::PasoDeManiobra(float Dt, bool Automatico)
{
	if (!Maniobra.EnManiobra) return;
	// The step takes both the frame's time and the same time at the day's pace: 0.02 s at a pace
	// of 10 gives 0.02 and 0.2. The floor of 0.001 keeps the second above zero when the day stands
	// still.
	const double Ritmo = std::max(VelocidadDelDia(), 0.001);
	std::vector<std::string> Avisos;
	paso_de_maniobra(Maniobra, Conduccion, double(Dt), double(Dt) * Ritmo, Automatico, Avisos);
	AMulvoPlayerController* C = ControladorDelJugador();
	for (const std::string& A : Avisos) AvisarAlJugador(C, FString(A));

	ColocarEnLaLinea(VagonesManiobra, Maniobra.posicion_de_vagones);
	ColocarEnLaLinea(LocoManiobra, Maniobra.posicion_de_vagones + Maniobra.HuecoDeManiobra);
	if (LocoManiobra) LocoManiobra->Animar(Dt, float(Maniobra.marcha.velocidad * 100.0 * Ritmo), 1);
	if (TrenConducido) TrenConducido->SetActorHiddenInGame(true);
	// This has to stay last: ending the formation destroys both bodies and sets their pointers to
	// null.
	if (Maniobra.fase == Formado) TerminarFormacion();
}

void AMulvoPrimeraEscenaGameMode::TerminarFormacion()
{
	// Together with the next line this makes a second call harmless: the view and the controls are
	// restored once per shunt.
	if (!Maniobra.EnManiobra) return;
	Maniobra.EnManiobra = false;
	// The loop runs over the addresses of the members, so that the members themselves become null
	// and not copies of them.
	for (AMulvoCuerpo** Cuerpo : {&LocoManiobra, &VagonesManiobra})
	{
		if (!*Cuerpo) continue;
		// The watched body is let go before it is destroyed, or TrenVisto would keep pointing at
		// it.
		if (TrenVisto == *Cuerpo) TrenVisto = nullptr;
		(*Cuerpo)->Destroy();
		*Cuerpo = nullptr;
	}
	if (TrenConducido) TrenConducido->SetActorHiddenInGame(false);
	VistaDelTren = Maniobra.vista_guardada;
	Conduccion.PuntoDeTraccion = 0;
	Conduccion.PuntoDeFreno = 2;
	if (Conduccion.Linea >= 0)
		AvisarAlJugador(ControladorDelJugador(), FString::Printf("Tren formado: %d vagones, %.0f t, %.0f m. Inversor adelante (D) y a su hora, via libre",
			Maniobra.carga.vagones, Maniobra.carga.toneladas, Maniobra.carga.longitud));
}

void AMulvoPrimeraEscenaGameMode::ColocarEnLaLinea(AMulvoCuerpo* Cuerpo, double Distancia)
{
	// A null body or a line index out of range leaves everything where it is, so callers pass
	// their pointers without testing them.
	if (!Cuerpo || Conduccion.Linea < 0 || Conduccion.Linea >= int32(LineasDeTransporte().size())) return;
	const LineaDeTransporte& Linea = LineasDeTransporte()[size_t(Conduccion.Linea)];
	if (Linea.Trazado.size() < 2) return;
	const bool Ida = Conduccion.Ida != 0;
	// Metres along the run become a fraction of the line: 500 m on a 2 km line is 0.25, and the
	// return run turns it into 0.75. The floor of 1 m avoids dividing by zero on a line without
	// length.
	double F = std::clamp(Distancia / std::max(Linea.LongitudKm * 1000.0, 1.0), 0.0, 1.0);
	if (!Ida) F = 1.0 - F;
	double Rumbo = 0.0;
	const PuntoPlano P = punto_a_fraccion(Linea.Trazado, F, &Rumbo);
	double X = P.X, Y = P.Y, Pendiente = 0.0;
	PuntoDeVia(X, Y, Linea, P.X, P.Y, Ida);
	const double Z = AlturaDeVia(Linea, X, Y, &Pendiente) + 66.0;
	// The height given here is the origin's own, as only X and Y are wanted from the conversion; Z
	// is replaced by the track's height just below.
	FVector Donde = FMulvoGlobalCoord{int64(std::llround(X)), int64(std::llround(Y)), Origen.ZMm}.AVectorLocal(Origen);
	Donde.Z = Z;
	const double Cabeceo = std::atan(Pendiente) * Grados;
	// Heading and slope are those of the outward direction. On the return the body is turned half
	// round, so the pitch changes sign with it: a slope of 0.02 gives about 1.15 degrees out and
	// -1.15 back.
	Cuerpo->SetActorLocationAndRotation(Donde, FRotator(Ida ? Cabeceo : -Cabeceo, Rumbo * Grados + (Ida ? 0.0 : 180.0), 0.0));
}

AMulvoCuerpo* AMulvoPrimeraEscenaGameMode::GenerarCuerpoDeTren(int32 Primero, int32 Ultimo)
{
	UWorld* W = GetWorld();
	if (!W || !FormacionConducida.material) return nullptr;
	std::string Salida = "Origen", Llegada = "Destino";
	bool Pantografo = false;
	if (Conduccion.Linea >= 0 && Conduccion.Linea < int32(LineasDeTransporte().size()))
	{
		const LineaDeTransporte& L = LineasDeTransporte()[size_t(Conduccion.Linea)];
		Salida = Conduccion.Ida ? L.NombreDeOrigen : L.NombreDeDestino;
		Llegada = Conduccion.Ida ? L.NombreDeDestino : L.NombreDeOrigen;
		// Both are needed: a line electrified in the formation's year and electric rolling stock.
		// With no valid line the pantograph stays down and the default names are used.
		Pantografo = EstadoDeLineaDelAno(L, FormacionConducida.ano).electrificada && FormacionConducida.material->Electrica();
	}
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	return lanzar_cuerpo_de_tren(W, Siempre, FormacionConducida, Salida, Llegada, Pantografo ? 1 : 0, Primero, Ultimo);
}

void AMulvoPrimeraEscenaGameMode::PasoDeLaManiobra(float Delta)
{
	// While the player drives, the cab's step runs the shunt.
	if (Maniobra.EnManiobra && !Conduciendo) PasoDeManiobra(Delta, *mulvo::consola::CVarConducirTren > 1);
}
