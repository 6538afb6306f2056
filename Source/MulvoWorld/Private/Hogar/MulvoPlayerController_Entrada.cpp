// The operations the walker's input routes to. Each is filled in by the work that owns it (the
// car, the map sheet, the panels, the hands, bowling, the aircraft); until then they change nothing
// and only note that they were asked for, so the routing can be followed.
#include "Explorador/MulvoExplorador.h"
#include "Hogar/MulvoPlayerController.h"

void AMulvoPlayerController::Anotar(const FString& Orden)
{
	OrdenesPendientes.Add(Orden);
	if (OrdenesPendientes.Num() > 32) OrdenesPendientes.RemoveAt(0);
}

void AMulvoPlayerController::PisarEmbrague(bool A) { Anotar(FString::Printf("PisarEmbrague(%g)", double(A))); }
void AMulvoPlayerController::GirarLlave(bool A) { Anotar(FString::Printf("GirarLlave(%g)", double(A))); }
void AMulvoPlayerController::FrenoDeMano() { Anotar("FrenoDeMano"); }
void AMulvoPlayerController::CambiarVista() { Anotar("CambiarVista"); }
void AMulvoPlayerController::MeterMarcha(int32 A) { Anotar(FString::Printf("MeterMarcha(%g)", double(A))); }
void AMulvoPlayerController::CambiarTipoDeCambio() { Anotar("CambiarTipoDeCambio"); }
void AMulvoPlayerController::PulsarEscape() { Anotar("PulsarEscape"); }
void AMulvoPlayerController::AbrirPropiedades() { Anotar("AbrirPropiedades"); }
void AMulvoPlayerController::AlternarFinca() { Anotar("AlternarFinca"); }
void AMulvoPlayerController::AbrirTrabajo() { Anotar("AbrirTrabajo"); }
void AMulvoPlayerController::AlternarCarta() { Anotar("AlternarCarta"); }
void AMulvoPlayerController::BorrarRutaDeLaCarta() { Anotar("BorrarRutaDeLaCarta"); }
void AMulvoPlayerController::AlternarMochila() { Anotar("AlternarMochila"); }
void AMulvoPlayerController::AlternarPanel() { PanelDelAyuntamiento = !PanelDelAyuntamiento; }
void AMulvoPlayerController::RuedaDelRaton(int32 A) { Anotar(FString::Printf("RuedaDelRaton(%g)", double(A))); }
void AMulvoPlayerController::Ayuda() { Anotar("Ayuda"); }
void AMulvoPlayerController::AlternarPanelDeSensibilidad() { Anotar("AlternarPanelDeSensibilidad"); }
void AMulvoPlayerController::SiguientePagina() { Anotar("SiguientePagina"); }
void AMulvoPlayerController::AlternarIndicadorDelHud() { Anotar("AlternarIndicadorDelHud"); }
void AMulvoPlayerController::CambiarSensibilidad(float A) { Anotar(FString::Printf("CambiarSensibilidad(%g)", double(A))); }
void AMulvoPlayerController::PulsarNumero(int32 A)
{
	if (!TeclaDeHerramientas(A)) Anotar(FString::Printf("PulsarNumero(%g)", double(A)));
}
void AMulvoPlayerController::PulsarUsar() { Anotar("PulsarUsar"); }
void AMulvoPlayerController::MantenerUsar() { Anotar("MantenerUsar"); }
void AMulvoPlayerController::SoltarUsar() { Anotar("SoltarUsar"); }
void AMulvoPlayerController::Soltar() { Anotar("Soltar"); }
void AMulvoPlayerController::PulsarLanzar() { Anotar("PulsarLanzar"); }
void AMulvoPlayerController::SoltarLanzar() { Anotar("SoltarLanzar"); }
void AMulvoPlayerController::EmpezarVistaPrevia() { Anotar("EmpezarVistaPrevia"); }
void AMulvoPlayerController::QuitarVistaPrevia() { Anotar("QuitarVistaPrevia"); }
void AMulvoPlayerController::AbrirRueda() { Anotar("AbrirRueda"); }
void AMulvoPlayerController::CerrarRueda() { Anotar("CerrarRueda"); }
void AMulvoPlayerController::MoverRueda(double A, double B) { Anotar(FString::Printf("MoverRueda(%g,%g)", double(A), double(B))); }
void AMulvoPlayerController::Patada() { Anotar("Patada"); }
void AMulvoPlayerController::UsarHueco(int32 A) { Anotar(FString::Printf("UsarHueco(%g)", double(A))); }
void AMulvoPlayerController::AlternarGuia() { Anotar("AlternarGuia"); }
void AMulvoPlayerController::ConfirmarEnMenu() { Anotar("ConfirmarEnMenu"); }
void AMulvoPlayerController::GuardarEnLaMochila() { Anotar("GuardarEnLaMochila"); }
void AMulvoPlayerController::DesplazarCarta(double A, double B) { Anotar(FString::Printf("DesplazarCarta(%g,%g)", double(A), double(B))); }
void AMulvoPlayerController::CentrarCartaEnElJugador() { Anotar("CentrarCartaEnElJugador"); }
void AMulvoPlayerController::EntradaDelCoche(double A, double B) { Anotar(FString::Printf("EntradaDelCoche(%g,%g)", double(A), double(B))); }
void AMulvoPlayerController::MoverPalanca(double A, double B) { Anotar(FString::Printf("MoverPalanca(%g,%g)", double(A), double(B))); }
void AMulvoPlayerController::MoverBolo(double A, double B) { Anotar(FString::Printf("MoverBolo(%g,%g)", double(A), double(B))); }
void AMulvoPlayerController::ApuntarBolo(double A) { Anotar(FString::Printf("ApuntarBolo(%g)", double(A))); }
void AMulvoPlayerController::SolicitarPanel() { Anotar("SolicitarPanel"); }
void AMulvoPlayerController::AlTomarElExplorador() { Anotar("AlTomarElExplorador"); }

void AMulvoPlayerController::AplicarControles()
{
	if (AMulvoExplorador* E = GetPawn<AMulvoExplorador>()) E->AplicarControles(TablaDeControles);
}
