// The train-driver school as the game mode runs it: the three console
// commands, the end of a driven service and the instructor in the cab.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Ferrocarril/preguntas_de_maquinista.h"
#include "Hogar/MulvoPlayerController.h"

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

// Keeps the player's driver record, the Maquinista of the player controller, in step with the
// theory exam, the driven services and the advice in the cab. The console commands and the end of
// a service do nothing without a controller. Passing the theory sets a bit in Titulos, while a
// driven service becomes a logbook entry judged with HojaDeConduccion; both then save the local
// game. The cab methods read the same record to decide whether the instructor still speaks or
// helps.
mulvo::escena::ferrovia::EstadoDeMaquinista* AMulvoPrimeraEscenaGameMode::EstadoDeMaquinista() const { return RegistroDeMaquinista(); }

mulvo::escena::ferrovia::EstadoDeMaquinista* AMulvoPrimeraEscenaGameMode::RegistroDeMaquinista() const
{
	AMulvoPlayerController* C = ControladorDelJugador();
	return C ? &C->Maquinista : nullptr;
}

void AMulvoPrimeraEscenaGameMode::ExamenDeMaquinista(const TArray<FString>& Args)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	// The paper depends only on Dia, so the call that lists the questions and a later one with the
	// answers agree if both fall on the same day.
	const std::vector<PreguntaDeExamen> Preguntas = preguntas_de_maquinista(semilla_del_examen(Dia));
	if (Args.Num() < 1)
	{
		AvisarAlJugador(C, FString(texto_de_examen()));
		for (size_t K = 0; K < Preguntas.size(); ++K) AvisarAlJugador(C, FString(texto_de_pregunta(Preguntas[K], int32(K) + 1)));
		return;
	}
	std::string Respuestas = Args[0].Utf8();
	// This word, in upper or lower case, stands in for a full set of right answers, which then
	// goes through the ordinary marking.
	if (Args[0].Equals(FString("estudiado"), ESearchCase::IgnoreCase)) Respuestas = respuestas_correctas(Preguntas);
	const int32 Aciertos = aciertos_del_examen(Preguntas, Respuestas);
	if (Aciertos >= AciertosParaAprobar)
	{
		C->Maquinista.TeoricoAprobado = true;
		// The bit is ORed in, so other titles stay and a second pass changes nothing; a fail
		// leaves an earlier pass as it was.
		C->Maquinista.Titulos |= 1;
		C->GuardarPartidaLocal();
	}
	AvisarAlJugador(C, FString(texto_de_nota(Aciertos, int32(Preguntas.size()), AnoActual())));
}

void AMulvoPrimeraEscenaGameMode::EscuelaDeMaquinistas()
{
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!C) return;
	for (const std::string& T : textos_de_titulos(C->Maquinista, AnoActual())) AvisarAlJugador(C, FString(T));
}

void AMulvoPrimeraEscenaGameMode::LibroDelMaquinista()
{
	if (AMulvoPlayerController* C = ControladorDelJugador()) AvisarAlJugador(C, FString(texto_del_libro(C->Maquinista)));
}

void AMulvoPrimeraEscenaGameMode::AvanzarExamenDeMaquinista(bool Completo)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	// The index is checked before the cast to size_t, which would turn a negative line into a huge
	// one.
	if (!C || Conduccion.Linea < 0 || Conduccion.Linea >= int32(LineasDeTransporte().size())) return;
	const LineaDeTransporte& Linea = LineasDeTransporte()[size_t(Conduccion.Linea)];
	AsientoDelMaquinista A;
	A.Dia = Dia;
	A.Trayecto = Conduccion.Ida ? Linea.NombreDeOrigen + " a " + Linea.NombreDeDestino : Linea.NombreDeDestino + " a " + Linea.NombreDeOrigen;
	A.Tren = Conduccion.Tren.empty() ? std::string("tren") : Conduccion.Tren;
	// Metres to kilometres whichever way the position runs: from 12500 to 4000 gives 8.5.
	A.Kilometros = std::abs(Conduccion.Posicion - Conduccion.InicioDeConduccion.Posicion) / 1000.0;
	A.Minutos = minutos_de_servicio(Conduccion.InicioDeConduccion.Dia, Conduccion.InicioDeConduccion.Minuto, Dia, double(int32(HoraDelDia * 60.0)));
	A.Nota = HojaDeConduccion.Nota();
	ResultadoDePracticas R;
	// The entry is moved in here, so A must be complete before this call and not read after it; R
	// brings back what is new for the notices below.
	evaluar_servicio(R, C->Maquinista, std::move(A), HojaDeConduccion, Completo);
	for (const uint8 E : R.EjerciciosNuevos)
		AvisarAlJugador(C, FString::Printf("El instructor da por hecho el ejercicio: %s", std::string(ejercicio_de_maquinista(E).Nombre).c_str()));
	if (R.ExamenHecho) AvisarAlJugador(C, FString(R.ExamenAprobado ? "Examen practico aprobado" : "Examen practico suspendido: otro servicio"));
	for (const uint8 T : R.TitulosNuevos)
		AvisarAlJugador(C, FString::Printf("Nuevo titulo: %s", std::string(nombre_de_titulo(T, AnoActual())).c_str()));
	C->GuardarPartidaLocal();
}

void AMulvoPrimeraEscenaGameMode::ConsejoDelInstructor(float Segundos, double DistanciaAParada, bool ListoParaSalir)
{
	EjerciciosDeCabina(Segundos, DistanciaAParada, ListoParaSalir);
}

void AMulvoPrimeraEscenaGameMode::EjerciciosDeCabina(float Segundos, double DistanciaAParada, bool ListoParaSalir)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	// Once bit 2 of Titulos is set the instructor gives no more advice.
	if (C && (C->Maquinista.Titulos & 4)) return;
	const uint8 Consejo = consejo_del_instructor(Conduccion, DistanciaAParada, ListoParaSalir);
	if (Instructor.Paso(Segundos, Consejo)) AvisarAlJugador(C, FString(texto_de_consejo(Consejo)));
}

bool AMulvoPrimeraEscenaGameMode::AyudaConElASFA() const { return InstructorEnCabina(); }

bool AMulvoPrimeraEscenaGameMode::InstructorEnCabina() const
{
	const AMulvoPlayerController* C = ControladorDelJugador();
	// Help needs the theory title, exercise 5 still undone and fewer than two acknowledged signals
	// on this sheet, so the second one ends it.
	return C && (C->Maquinista.Titulos & 1) && !(C->Maquinista.Ejercicios & (1u << 5)) && HojaDeConduccion.AnunciosReconocidos < 2;
}
