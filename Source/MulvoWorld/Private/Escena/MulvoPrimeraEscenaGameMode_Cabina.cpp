// Driving a train from its cab: taking the controls of the ridden train, one
// driving step a frame (the seat's rules, the train on its track, the views),
// the keys handed in by the walker, the end of the service and the display.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Consola/MulvoVariables.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Ferrocarril/mercancias.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	constexpr double Grados = 180.0 / std::numbers::pi;
}

// Turns a timetabled train into the driven one. Without a body, running parameters or material for
// it, the request to drive is dropped and the service stays as it was.
void AMulvoPrimeraEscenaGameMode::TomarLosMandos(int32 J, const VehiculoDeLinea& V, double Avance, double Velocidad)
{
	if (J < 0 || J >= int32(LineasDeTransporte().size())) return;
	const LineaDeTransporte& L = LineasDeTransporte()[size_t(J)];
	uint64 Clave = 0;
	const FormacionDeTren F = FormarTrenDelServicio(L, V, Clave);
	AMulvoCuerpo* const* Cuerpo = TrenesPorSalida.Find(Clave);
	const auto Parametros = ParametrosDeTrenes().find(Clave);
	if (!Cuerpo || !*Cuerpo || Parametros == ParametrosDeTrenes().end() || !F.material)
	{
		QuiereConducir = false;
		return;
	}
	// Cuerpo and Parametros point into the maps, so the body and the parameters are copied out
	// before their entries are removed. From here the body belongs to the driving code, and
	// DejarLosMandos destroys it.
	TrenConducido = *Cuerpo;
	TrenesPorSalida.Remove(Clave);
	FormacionConducida = F;
	ParametrosDeConduccion = Parametros->second;
	FormacionesDeTrenes().erase(Clave);
	ParametrosDeTrenes().erase(Parametros);

	const bool Ida = V.sentido == 1;
	const MarchaDeTren Marcha = marcha_del_tren(L, V.salida, Ida);
	// Avance is a fraction of the run: 0.25 of 20000 m starts the train at 5000 m.
	const double Posicion = Marcha.longitud * Avance;
	Conduccion.Linea = J;
	Conduccion.Ida = Ida ? 1 : 0;
	Conduccion.Tren = std::string(F.material->descripcion);
	Conduccion.InicioDeConduccion.Dia = Dia;
	Conduccion.InicioDeConduccion.Minuto = HoraDelDia * 60.0;
	// The lower of what the train can do and what the line's present state allows.
	const double Limite = std::min(ParametrosDeConduccion.VelocidadMaxima, limite_de_velocidad_de_linea(EstadoDeLinea(L)));
	empezar_a_conducir(Puesto, Conduccion, HojaDeConduccion, Marcha, L.Paradas, Posicion, Velocidad, Limite);
	Conduccion.Deceleracion = ParametrosDeConduccion.DeceleracionDeServicio;
	ParadasConducidas.clear();
	// Stops are kept as fractions of the run, so 12000 m of 30000 m becomes 0.4. The floor of 1.0
	// avoids dividing by a zero length.
	for (const ParadaDeMarcha& P : Marcha.paradas) ParadasConducidas.push_back(P.distancia / std::max(Marcha.longitud, 1.0));
	// A goods train: loaded, calling only at its terminal, shunted first at its origin.
	if (PrepararServicioDeMercancias(L, V, Avance < 0.001 && Velocidad < 0.1))
	{
		Puesto.ServicioDeMercancias = true;
		Puesto.NumeroDeVagones = Maniobra.carga.vagones;
		// Keeps just the last stop: 0, 12000 and 30000 become 30000. The size test also keeps
		// end() - 1 from being formed on an empty list.
		if (Puesto.MarchaConducida.paradas.size() > 1) Puesto.MarchaConducida.paradas.erase(Puesto.MarchaConducida.paradas.begin(), Puesto.MarchaConducida.paradas.end() - 1);
		Puesto.SiguienteParada = 0;
	}
	Conduciendo = true;
	QuiereConducir = false;
	AvisarAlJugador(ControladorDelJugador(),
		"Tomas los mandos: W quita freno y tira, S quita traccion y frena (a fondo, urgencia); espacio, el pulsador del ASFA y del hombre muerto");
}

// Runs either a shunting step or a line step, not both. The line step goes from the seat's rules
// to the position on the track and then to the views, which need the train already moved.
void AMulvoPrimeraEscenaGameMode::PasoDeConduccion(float Delta)
{
	MULVO_ETAPA("viajes.cabina");
	if (!TrenConducido || Conduccion.Linea < 0 || Conduccion.Linea >= int32(LineasDeTransporte().size()))
	{
		// Set before leaving, because DejarLosMandos passes this flag on to the driver's
		// examination.
		Puesto.FinDelServicio = true;
		DejarLosMandos();
		return;
	}
	const int32 J = Conduccion.Linea;
	const LineaDeTransporte& L = LineasDeTransporte()[size_t(J)];
	// The floor keeps the pace above zero even when the day's clock stands still.
	const double Ritmo = std::max(VelocidadDelDia(), 0.001);
	const int32 Modo = mulvo::consola::CVarConducirTren.GetValueOnGameThread();
	const bool Ida = Conduccion.Ida != 0;
	if (Maniobra.EnManiobra)
	{
		Maniobra.eje_inversor = float(Puesto.MandoDelInversor);
		Maniobra.eje_palanca = float(Puesto.MandoDeTraccion);
		// The axes were handed to the shunting just above; clearing them leaves no old command in
		// the seat for the line step that follows the shunting.
		Puesto.MandoDeTraccion = Puesto.MandoDelInversor = 0.0;
		PasoDeManiobra(Delta, Modo > 1);
		if (AMulvoCuerpo* Loco = LocoManiobra ? LocoManiobra : TrenConducido; Loco && VistaActiva && VistaDelTren != 8) ActualizarVistaDelTren(Loco, Delta);
		return;
	}

	CircunstanciasDelPaso E;
	E.dt = Delta;
	E.ritmo = Ritmo;
	E.modo = Modo;
	E.minuto = HoraDelDia * 60.0;
	E.ida = Ida;
	E.instructor = InstructorEnCabina();
	const auto Ocupados = TramosOcupados.find(J);
	if (Ocupados != TramosOcupados.end()) E.ocupados = &Ocupados->second;
	const ResultadoDelPaso R = paso_de_conduccion(Puesto, Conduccion, HojaDeConduccion, ParametrosDeConduccion, E);
	AMulvoPlayerController* C = ControladorDelJugador();
	for (const std::string& A : R.avisos) AvisarAlJugador(C, FString(A));
	const double EnLinea = posicion_en_la_linea(Puesto, Ida, Puesto.EstadoConducido.posicion);
	// Marks 100 m on each side of the train as occupied: at 5000, from 4900 to 5100. It is added
	// after the step, so the rules above did not meet the stretch added in this call.
	TramosOcupados[J].emplace_back(EnLinea - 100.0, EnLinea + 100.0);
	EjerciciosDeCabina(Delta, R.distancia_a_parada, R.listo_para_salir);

	// The train on its track.
	if (L.Trazado.size() >= 2)
	{
		const double F = std::clamp(Puesto.EstadoConducido.posicion / std::max(Puesto.MarchaConducida.longitud, 1.0), 0.0, 1.0);
		double Rumbo = 0.0;
		// The track is drawn in the outward direction, so a return service reads it backwards: a
		// quarter of the run done is fraction 0.75 of the track. The heading also comes out for
		// the outward direction, hence the half turn and the opposite pitch below.
		const PuntoPlano P = punto_a_fraccion(L.Trazado, Ida ? F : 1.0 - F, &Rumbo);
		double X = P.X, Y = P.Y, Pendiente = 0.0;
		PuntoDeVia(X, Y, L, P.X, P.Y, Ida);
		FVector Donde = FMulvoGlobalCoord{int64(std::llround(X)), int64(std::llround(Y)), Origen.ZMm}.AVectorLocal(Origen);
		// The height converted from the origin is a filler; the real one comes from the rails,
		// which also give the gradient. A gradient of 0.02 pitches the train about 1.15 degrees.
		Donde.Z = double(AlturaDeVia(L, X, Y, &Pendiente)) + 66.0;
		const double Cabeceo = std::atan(Pendiente) * Grados;
		TrenConducido->SetActorLocationAndRotation(Donde, FRotator(Ida ? Cabeceo : -Cabeceo, Rumbo * Grados + (Ida ? 0.0 : 180.0), 0.0));
		TrenConducido->Animar(Delta, float(Puesto.EstadoConducido.velocidad * 100.0 * Ritmo), 1);
	}
	if (VistaActiva)
	{
		if (VistaDelTren == 8) VistaDesdeTuPlaza(TrenConducido);
		else
		{
			DejarElInterior();
			ActualizarVistaDelTren(TrenConducido, Delta);
		}
	}
	// Read after the view update, which may have left the interior. The body is hidden while it is
	// the train being ridden or while the interior is shown.
	TrenConducido->SetActorHiddenInGame(TrenConducido == TrenVisto || RecorridoDelViaje.InteriorVisible);
}

// PasoDeConduccion may already have left the controls when the train or line was lost; the second
// call then returns at once, as Conduciendo is false.
void AMulvoPrimeraEscenaGameMode::PasoDeCabina(float Delta)
{
	PasoDeConduccion(Delta);
	// The service over: the controls are left, the formation closed, the school told and the body gone.
	if (Puesto.FinDelServicio) DejarLosMandos();
}

void AMulvoPrimeraEscenaGameMode::DejarLosMandos()
{
	if (!Conduciendo) return;
	Conduciendo = false;
	QuiereConducir = false;
	TerminarFormacion();
	// True when the service ended by itself, false when the controls are left before that.
	AvanzarExamenDeMaquinista(Puesto.FinDelServicio);
	if (TrenConducido)
	{
		// The ride lets go of the body before it is destroyed, so that the ridden train is not
		// left pointing at it.
		if (TrenConducido == TrenVisto) DejarElTren();
		TrenConducido->Destroy();
		TrenConducido = nullptr;
	}
	Conduccion.Linea = -1;
}

// While driving, X is traction and Y the reverser. Otherwise, in the cab, pushing either axis
// beyond half asks for the controls: 0.6 does, 0.5 does not.
void AMulvoPrimeraEscenaGameMode::MandosDelTren(double X, double Y)
{
	if (Conduciendo)
	{
		Puesto.MandoDeTraccion = X;
		Puesto.MandoDelInversor = Y;
		return;
	}
	if (EnCabina() && (std::abs(X) > 0.5 || std::abs(Y) > 0.5)) QuiereConducir = true;
}

// Before driving, the button serves as a request for the controls, and a request already made is
// kept. While driving, it is the push button of the seat's rules.
void AMulvoPrimeraEscenaGameMode::RearmarFreno()
{
	if (!Conduciendo)
	{
		QuiereConducir = QuiereConducir || EnCabina();
		return;
	}
	std::vector<std::string> Avisos;
	pulsar_el_pulsador(Puesto, Conduccion, HojaDeConduccion, Avisos);
	for (const std::string& A : Avisos) AvisarAlJugador(ControladorDelJugador(), FString(A));
}

bool AMulvoPrimeraEscenaGameMode::EnCabina() const
{
	const AMulvoPlayerController* C = ControladorDelJugador();
	// The range tests come before the index into the lines, and short-circuit evaluation makes
	// that order matter.
	return C && C->bEnCocheDeLinea && LineaDelViaje >= 0 && LineaDelViaje < int32(LineasDeTransporte().size()) &&
	       LineasDeTransporte()[size_t(LineaDelViaje)].Tipo == 1 && VistaActiva && VistaDelTren == 4;
}

TArray<FString> AMulvoPrimeraEscenaGameMode::TextoDelPuestoDeConduccion() const
{
	TArray<FString> T;
	if (!Conduciendo || Conduccion.Linea < 0 || Conduccion.Linea >= int32(LineasDeTransporte().size())) return T;
	const LineaDeTransporte& L = LineasDeTransporte()[size_t(Conduccion.Linea)];
	if (Maniobra.EnManiobra)
	{
		static constexpr const char* Pasos[] = {"arrima la locomotora a los vagones", "topes contra topes", "el enganchador rosca el husillo",
			"conecta las mangas del freno", "prueba de freno: la tuberia se carga hasta la cola", "tren formado: via libre"};
		T.Add(FString::Printf("Maniobra: %d vagones de %s", Maniobra.carga.vagones, std::string(nombre_de_carga(CargaDeManiobra())).c_str()));
		// The speed is shown without its sign because the reverser word gives the direction; 2.5
		// m/s reads as 9.0 km/h.
		T.Add(FString::Printf("%.1f km/h, inversor %s, hueco %.1f m", std::abs(VelocidadDeManiobra()) * 3.6, Conduccion.InversorAtras ? "atras" : "adelante",
			Maniobra.HuecoDeManiobra));
		// There are six texts, 0 to 5; a later phase keeps showing the last one instead of reading
		// past the array.
		T.Add(FString(Pasos[std::min<size_t>(Maniobra.fase, 5)]));
		return T;
	}
	const std::string Operador(operador_ferroviario(FormacionConducida.operador).nombre);
	for (const std::string& Linea :
		lineas_del_puesto(Puesto, Conduccion, Operador, FormacionConducida.numero, Conduccion.Ida ? L.NombreDeDestino : L.NombreDeOrigen))
		T.Add(FString(Linea));
	return T;
}
