// The operations the walker's input routes to. The routing ones (Escape, accept, the digits, the
// wheel, the map keys, the page key) look at what is open and hand the input to exactly one
// place, in a fixed order of priority; mulvo.Tecla and mulvo.Boton press the same keys.
// The car, the hands, bowling and the aircraft fill in their own operations; until then those
// change nothing and only note that they were asked for, so the routing can be followed.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Explorador/MulvoExplorador.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Input/InputAction.h"
#include "Platform/Time.h"

#include <algorithm>

namespace
{
	using EMenu = EMulvoMenuNivel;

	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// An accept press this soon after a question does not answer it.
	constexpr double EsperaDeConfirmacion = 0.4;
}

void AMulvoPlayerController::Anotar(const FString& Orden)
{
	OrdenesPendientes.Add(Orden);
	if (OrdenesPendientes.Num() > 32) OrdenesPendientes.RemoveAt(0);
}

void AMulvoPlayerController::AlternarFinca()
{
	if (CatastroAbierto) CatastroAbierto = false;
	else AbrirFinca();
}
void AMulvoPlayerController::BorrarRutaDeLaCarta() { BorrarRutaDelMapa(); }
void AMulvoPlayerController::AlternarAyuntamiento()
{
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this)) GM->MenuDelAyuntamiento() = 0;
	DejarSoloPanel(&AyuntamientoAbierto);
	AyuntamientoAbierto = !AyuntamientoAbierto;
}
void AMulvoPlayerController::ControlesDeAeronave(const FInputActionValue& Valor) { FijarEntradaDeMirada(Valor.X(), Valor.Y()); }

void AMulvoPlayerController::MoverPalanca(double A, double B)
{
	Anotar(FString::Printf("MoverPalanca(%g,%g)", double(A), double(B)));
	// Fore-aft and lateral; the aircraft step takes a stick not moved for a moment as centred.
	MandosDeCabina.Palanca[0] = A;
	MandosDeCabina.Palanca[1] = B;
	UWorld* W = GetWorld();
	MandosDeCabina.HoraDeLaPalanca = W ? W->GetTimeSeconds() : 0.0;
}
void AMulvoPlayerController::MoverEnBolos(double A, double B) { MoverEnLaPista(A, B); }
void AMulvoPlayerController::ApuntarEnBolos(double A) { ApuntarBolos(float(A)); }
void AMulvoPlayerController::SolicitarPanel() { Anotar("SolicitarPanel"); }

// ---- The toggles of the small panels

void AMulvoPlayerController::Ayuda()
{
	if (MenuAbierto) return;
	AyudaAbierta = !AyudaAbierta;
	if (AyudaAbierta) DejarSoloPanel(&AyudaAbierta);
}

void AMulvoPlayerController::AlternarPanelDeSensibilidad()
{
	if (MenuAbierto) return;
	SensibilidadAbierta = !SensibilidadAbierta;
	if (SensibilidadAbierta) DejarSoloPanel(&SensibilidadAbierta);
}

void AMulvoPlayerController::AlternarGuia()
{
	if (MenuAbierto) return;
	GuiaAbierta = !GuiaAbierta;
	if (GuiaAbierta) DejarSoloPanel(&GuiaAbierta);
}

void AMulvoPlayerController::AlternarIndicadorDelHud()
{
	if (MenuAbierto) return;
	bDepuracion = !bDepuracion;
}

// ---- Escape and accept

void AMulvoPlayerController::PulsarEscape()
{
	if (JugandoBolos && !MenuAbierto) return DejarLosBolos();
	if (MenuAbierto)
	{
		if (PeticionDeNombre != 0) CancelarNombre();
		else if (ConfirmacionPendiente != 0) ResponderConfirmacion("no");
		else if (EsperandoTecla())
		{
			ReasignacionPendiente.Reset();
			MensajeDeControles("Sin cambios");
		}
		else if (NivelDelMenu == EMenu::FamiliaPropia) NivelDelMenu = EMenu::Modo;
		else if (NivelDelMenu == EMenu::Controles) NivelDelMenu = EMenu::Ajustes;
		else if (NivelDelMenu != EMenu::Principal) NivelDelMenu = EMenu::Principal;
		else if (HayCurso()) ReanudarPartida();
		ActualizarModoDeEntrada();
		return;
	}
	// An interview running: Esc ends it and the company panel stays open.
	if (PanelDeEmpresaAbierto && EntradaDeTextoDeEmpresa()) return TerminarEntrevista();
	if (CapturaPendiente) return;
	const bool bCartaDelMenu = CartaAbierta && CartaDesdeElMenu;
	CartaDesdeElMenu = false;
	const bool bAlgoAbierto = AyudaAbierta || SensibilidadAbierta || MenuDeAccionesAbierto || GuiaAbierta || InternetAbierto ||
	                          VentasDePisosAbierto || ConcesionarioAbierto || BienesAbierto || TrabajoAbierto || PanelDeEmpresaAbierto ||
	                          FerreteriaAbierta || MostradorAbierto || MochilaAbierta || CobertizoAbierto || ContenedoresAbierto ||
	                          CatastroAbierto || DialogoAbierto || TarjetaDeInicio || CartaAbierta || AyuntamientoAbierto;
	if (bAlgoAbierto)
	{
		if (TarjetaDeInicio) TarjetaCerrada = true;
		DejarSoloPanel(nullptr);
		CartaAbierta = false;
		AyuntamientoAbierto = false;
		ActualizarCursor();
		ActualizarModoDeEntrada();
		if (!bCartaDelMenu) return;
	}
	GuardarPartidaLocal();
	EmpezarCaptura();
	ActualizarModoDeEntrada();
}

void AMulvoPlayerController::ConfirmarEnMenu()
{
	if (!MenuAbierto)
	{
		// On the map sheet accept marks or drops a route point at the centre; a list shown takes nothing.
		if (CartaAbierta)
		{
			if (!ListaAbierta && PestanaDeCarta == 0) AlternarParadaDeRuta(CentroDeLaCarta[0], CentroDeLaCarta[1]);
			return;
		}
		if (DialogoAbierto) DialogoAbierto = false;
		return;
	}
	if (PeticionDeNombre != 0 || CapturaPendiente) return;
	if (ConfirmacionPendiente != 0)
	{
		if (FPlatformTime::Seconds() - HoraDeConfirmacion < EsperaDeConfirmacion) return;
		ResponderConfirmacion("si");
		return;
	}
	switch (NivelDelMenu)
	{
	case EMenu::Principal: ElegirEnMenu(int32(EntradaPrincipal) + 1); break;
	case EMenu::Modo: PulsarNumeroEnMenu(int32(ModoElegido) + 1); break;
	case EMenu::FamiliaPropia: PedirNombreDeMundoNuevo(3, FamiliaElegida); break;
	case EMenu::Guardar:
		if (PartidaElegida >= 0 && size_t(PartidaElegida) < Partidas.size()) GuardarComoNueva(FString(Partidas[size_t(PartidaElegida)].NombreMostrado));
		else
		{
			NombrePropuesto = NombreLibre(NombreDelMundo);
			PeticionDeNombre = 2;
		}
		break;
	case EMenu::Abrir: AbrirRanuraElegida(); break;
	case EMenu::Ajustes:
		if (FilaDeAjustes >= 0 && FilaDeAjustes < 12) CambiarAjuste(FilaDeAjustes, +1);
		else if (FilaDeAjustes == 12) NivelDelMenu = EMenu::Controles;
		break;
	case EMenu::Controles:
	{
		const int32 Acciones = FilasDeControles() - 12;
		if (!CambioAccion.IsEmpty()) IntercambiarTeclas();
		else if (FilaDeControles >= 0 && FilaDeControles < Acciones) EmpezarReasignacion(FilaDeControles, ColumnaDeControles);
		else CambiarOpcionDeControles(FilaDeControles - Acciones, +1);
		break;
	}
	}
}

// ---- The digits

void AMulvoPlayerController::PulsarNumero(int32 Digito)
{
	if (MenuAbierto) return PulsarNumeroEnMenu(Digito);
	if (CartaAbierta) return AlternarCapaDeLaCarta(Digito - 1);
	if (InternetAbierto && !CartaAbierta) return LlamarPorTelefono(Digito);
	// The flat sales come after the map's layers and the telephone.
	if (VentasDePisosAbierto && !CartaAbierta && !InternetAbierto) return Ventas(Digito);
	if (PanelDeEmpresaAbierto && !CartaAbierta && !InternetAbierto) return AccionDeEmpresa(Digito);
	if (ConcesionarioAbierto && !CartaAbierta && !InternetAbierto) return AccionDelConcesionario(Digito);
	if (TeclaDeHerramientas(Digito)) return;
	if (MochilaAbierta && !CartaAbierta && !InternetAbierto) return TeclaDeLaMochila(Digito);
	if (TrabajoAbierto && !CartaAbierta && !InternetAbierto) return TeclaDeOfertasDeTrabajo(Digito);
	if (ContenedoresAbierto && !CartaAbierta && !InternetAbierto) return TeclaDelContenedor(Digito);
	if (MostradorAbierto && !CartaAbierta && !InternetAbierto) return TeclaDelMostrador(Digito);
	if (BienesAbierto && !CartaAbierta && !InternetAbierto) return AccionDeBien(Digito);
	if (CatastroAbierto && !CartaAbierta && !InternetAbierto) return AccionDeFinca(Digito);
	// The map's layers, the telephone and the shop, dealership, possessions, company, jobs,
	// hardware, backpack, containers, shed and land-registry panels take their digits once each lands.
	if (CartaAbierta || InternetAbierto || VentasDePisosAbierto || ConcesionarioAbierto || BienesAbierto || PanelDeEmpresaAbierto || TrabajoAbierto ||
	    FerreteriaAbierta || MostradorAbierto || MochilaAbierta || ContenedoresAbierto || CobertizoAbierto || CatastroAbierto)
		return;
	if (AyuntamientoAbierto)
	{
		if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this)) GM->AccionAyuntamiento(uint32(Digito));
		return;
	}
	if (Conduciendo) return MeterMarcha(Digito);
	// The quick actions: with their menu closed only 1 and 2 act; open, all five act and close it.
	if (Digito < 1 || Digito > 5 || (!MenuDeAccionesAbierto && Digito > 2)) return;
	EntradaDelMenuDeAcciones = Digito;
	MenuDeAccionesAbierto = false;
	switch (Digito)
	{
	case 1:
		MirarAlObjetivo();
		CerrarTarjetaDeInicio();
		break;
	case 2: PulsarUsar(); break;
	case 3: AlternarGuia(); break;
	case 4: AbrirMochila(); break;
	case 5: Ayuda(); break;
	}
}

void AMulvoPlayerController::SiguientePagina()
{
	if (MenuAbierto) return;
	if (CartaAbierta) return AlternarPestanaDeCarta();
	if (PanelDeEmpresaAbierto) return CambiarPestanaDeEmpresa(+1);
	if (InternetAbierto)
	{
		// The internet's pages follow the list's (none without a connection).
		PaginaDeInternet = (PaginaDeInternet + 1) % std::max(1, PaginasDeCinco() + PaginasDeInternet());
		return;
	}
	MenuDeAccionesAbierto = !MenuDeAccionesAbierto;
	if (MenuDeAccionesAbierto)
	{
		DejarSoloPanel(&MenuDeAccionesAbierto);
		EntradaDelMenuDeAcciones = 1;
	}
}

// ---- The wheel, the lists and the map sheet

double AMulvoPlayerController::MetrosPorPixel(int32 Zoom)
{
	static constexpr double Escalas[10] = {1.0, 2.5, 5.0, 12.5, 25.0, 50.0, 100.0, 250.0, 500.0, 1000.0};
	return Escalas[std::clamp(Zoom, 0, 9)];
}

void AMulvoPlayerController::RuedaDelRaton(int32 Pasos)
{
	if (ListaAbierta) return DesplazarLista(Pasos);
	// The messages tab scrolls its history, newest first.
	if (CartaAbierta && PestanaDeCarta == 1)
	{
		const int64 Ultima = std::max<int64>(int64(Avisos.Historial.size()) - 1, 0);
		DesplazamientoDeMensajes = int32(std::clamp<int64>(int64(DesplazamientoDeMensajes) + Pasos, 0, Ultima));
		return;
	}
	ZoomDeLaCarta = int32(std::clamp<int64>(int64(ZoomDeLaCarta) + Pasos, 0, 9));
}

void AMulvoPlayerController::DesplazarLista(int32 Pasos)
{
	DesplazamientoDeLista = int32(std::clamp<int64>(int64(DesplazamientoDeLista) + int64(Pasos) * 3, 0, std::max(LineasDeLaLista - 1, 0)));
}

void AMulvoPlayerController::AbrirListaDesplazable(int32 Abrir)
{
	DesplazamientoDeLista = 0;
	ListaAbierta = Abrir > 0 ? 1 : 0;
}

void AMulvoPlayerController::DesplazarCarta(double X, double Y)
{
	const UWorld* W = GetWorld();
	const double Dt = W ? double(W->GetDeltaSeconds()) : 0.016;
	// 700 pixels a second at full deflection, at any scale; the stick turned a quarter turn.
	const double S = MetrosPorPixel(ZoomDeLaCarta) * 1000.0;
	const double Dx = X * 700.0 * Dt * S, Dy = Y * 700.0 * Dt * S;
	// North up: the stick's forward goes north (-y), its right east (+x).
	CentroDeLaCarta[0] += Dy;
	CentroDeLaCarta[1] -= Dx;
}

void AMulvoPlayerController::CentrarCartaEnElJugador()
{
	const APawn* Peon = GetPawn<APawn>();
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!Peon || !GM) return;
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), GM->Origen);
	CentroDeLaCarta[0] = double(P.XMm);
	CentroDeLaCarta[1] = double(P.YMm);
}

void AMulvoPlayerController::AlternarCarta()
{
	if (!MenuAbierto)
	{
		CartaDesdeElMenu = false;
		CartaAbierta = !CartaAbierta;
		if (CartaAbierta)
		{
			CentrarCartaEnElJugador();
			AbrirListaDesplazable(0);
		}
		ActualizarCursor();
		ActualizarModoDeEntrada();
		return;
	}
	if (NivelDelMenu == EMenu::Principal && ConfirmacionPendiente == 0 && PeticionDeNombre == 0 && HayCurso())
	{
		EntradaPrincipal = uint8(EMulvoMenuInicio::Mapa);
		AbrirCartaDesdeMenu();
	}
}

int32 AMulvoPlayerController::FilasDeControles() const
{
	int32 Reasignables = 0;
	for (const mulvo::escena::ControlDeAccion& A : TablaDeControles.Acciones) Reasignables += A.Definicion && A.Definicion->Reasignable;
	return Reasignables + 12;
}

void AMulvoPlayerController::AlTomarElExplorador()
{
	bShowMouseCursor = true;
	ActualizarCursor();
	ResetIgnoreMoveInput();
	if (UWorld* W = GetWorld()) W->SetPause(false);
}
