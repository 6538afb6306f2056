// The operations the walker's input routes to. Each is filled in by the work that owns it (the
// car, the map sheet, the panels, the hands, bowling, the aircraft); until then they change nothing.
#include "Actores/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"

void AMulvoPlayerController::PisarEmbrague(bool) {}
void AMulvoPlayerController::GirarLlave(bool) {}
void AMulvoPlayerController::FrenoDeMano() {}
void AMulvoPlayerController::CambiarVista() {}
void AMulvoPlayerController::MeterMarcha(int32) {}
void AMulvoPlayerController::CambiarTipoDeCambio() {}
void AMulvoPlayerController::PulsarEscape() {}
void AMulvoPlayerController::AbrirPropiedades() {}
void AMulvoPlayerController::AlternarFinca() {}
void AMulvoPlayerController::AbrirTrabajo() {}
void AMulvoPlayerController::AlternarCarta() {}
void AMulvoPlayerController::BorrarRutaDeLaCarta() {}
void AMulvoPlayerController::AlternarMochila() {}
void AMulvoPlayerController::AlternarPanel() {}
void AMulvoPlayerController::RuedaDelRaton(int32) {}
void AMulvoPlayerController::Ayuda() {}
void AMulvoPlayerController::AlternarPanelDeSensibilidad() {}
void AMulvoPlayerController::SiguientePagina() {}
void AMulvoPlayerController::AlternarIndicadorDelHud() {}
void AMulvoPlayerController::CambiarSensibilidad(float) {}
void AMulvoPlayerController::PulsarNumero(int32) {}
void AMulvoPlayerController::PulsarUsar() {}
void AMulvoPlayerController::MantenerUsar() {}
void AMulvoPlayerController::SoltarUsar() {}
void AMulvoPlayerController::Soltar() {}
void AMulvoPlayerController::PulsarLanzar() {}
void AMulvoPlayerController::SoltarLanzar() {}
void AMulvoPlayerController::EmpezarVistaPrevia() {}
void AMulvoPlayerController::QuitarVistaPrevia() {}
void AMulvoPlayerController::AbrirRueda() {}
void AMulvoPlayerController::CerrarRueda() {}
void AMulvoPlayerController::MoverRueda(double, double) {}
void AMulvoPlayerController::Patada() {}
void AMulvoPlayerController::UsarHueco(int32) {}
void AMulvoPlayerController::AlternarGuia() {}
void AMulvoPlayerController::MirarAlObjetivo() {}
void AMulvoPlayerController::NavegarMenu(int32) {}
void AMulvoPlayerController::ConfirmarEnMenu() {}
void AMulvoPlayerController::GuardarEnLaMochila() {}
void AMulvoPlayerController::DesplazarCarta(double, double) {}
void AMulvoPlayerController::CentrarCartaEnElJugador() {}
void AMulvoPlayerController::EntradaDelCoche(double, double) {}
void AMulvoPlayerController::MoverPalanca(double, double) {}
void AMulvoPlayerController::MoverBolo(double, double) {}
void AMulvoPlayerController::ApuntarBolo(double) {}
void AMulvoPlayerController::SolicitarPanel() {}
void AMulvoPlayerController::AlTomarElExplorador() {}

void AMulvoPlayerController::AplicarControles()
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->AplicarControles(TablaDeControles);
}
