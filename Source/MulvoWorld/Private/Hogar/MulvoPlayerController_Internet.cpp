// The internet of the home computer or the smartphone: whether the player can connect, the offers of
// the towns he knows, the pages after the telephone list's, and booking an activity from them.
#include "Jugador/ofertas_de_internet.h"
#include "Edificios/fechas_de_tecnologia.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"

#include <algorithm>
#include <cmath>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDeInternet(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Within 10 m of the home (engine cm), never at exactly 10 m.
	constexpr double RadioDeCasa = 1000.0;
}

bool AMulvoPlayerController::EnCasaParaInternet() const
{
	const AMulvoPrimeraEscenaGameMode* M = ModoDeInternet(this);
	const APawn* Peon = GetPawn();
	double X = 0.0, Y = 0.0;
	if (!M || !Peon || !M->PosicionDeLaCasa(X, Y)) return false;
	// The position is turned into global millimetres to match the home's, and the radius of 1000
	// cm becomes 10000 mm. Height plays no part.
	const FMulvoGlobalCoord P = FMulvoGlobalCoord::DesdeVectorLocal(Peon->GetActorLocation(), M->Origen);
	return std::hypot(double(P.XMm) - X, double(P.YMm) - Y) < RadioDeCasa * 10.0; // mm
}

bool AMulvoPlayerController::PuedeConectarse(bool& bMovil) const
{
	bMovil = false;
	const AMulvoPrimeraEscenaGameMode* M = ModoDeInternet(this);
	if (!M) return false;
	const mulvo::escena::FechasDeTecnologia F = M->FechasDeTecnologiaDelJugador();
	const int32 Ano = AnioDeJuego();
	// The smartphone is tried first and needs neither the home nor an internet line. The computer
	// below needs both, the right year, and a call not made from the booth.
	if (Actividades.telefono_inteligente && Ano >= F.TelefonoInteligente)
	{
		bMovil = true;
		return true;
	}
	return Actividades.ordenador && Actividades.internet && Ano >= F.InternetEnCasa && !bDesdeLaCabina && EnCasaParaInternet();
}

void AMulvoPlayerController::ActualizarOfertasDeInternet()
{
	// Emptied before the checks, so losing the connection leaves no old offers to book.
	OfertasDeInternet.clear();
	AMulvoPrimeraEscenaGameMode* M = ModoDeInternet(this);
	bool bMovil = false;
	if (!M || !PuedeConectarse(bMovil)) return;
	InternetPorMovil = bMovil;
	OfertasDeInternet = mulvo::escena::ofertas_de_internet(M->PueblosDelJugador(), bMovil, M->Dia, &M->RegistroDelCurso, Actividades);
}

TArray<FString> AMulvoPlayerController::LineasDeInternet() const
{
	TArray<FString> L;
	// The page number is shared with the telephone list, whose pages come first: with 3 of those,
	// page 4 is internet page 1, counting from 0. The max keeps a list page from giving a negative
	// one.
	for (const std::string& X : mulvo::escena::lineas_de_internet(OfertasDeInternet, std::max(PaginaDeInternet - PaginasDeCinco(), 0), InternetPorMovil))
		L.Add(FString(X));
	return L;
}

int32 AMulvoPlayerController::PaginasDeInternet() const
{
	bool bMovil = false;
	if (!PuedeConectarse(bMovil)) return 0;
	// Rounds up to pages of five: 11 offers take 3. With no offers there is still one page.
	return std::max(int32((OfertasDeInternet.size() + 4) / 5), 1);
}

void AMulvoPlayerController::AbrirInternet()
{
	bool bMovil = false;
	if (!PuedeConectarse(bMovil))
	{
		MostrarDialogo("Internet", "No tienes con que conectarte: hace falta un ordenador con alta de internet en casa, o un telefono inteligente, y que eso "
		                           "haya llegado.");
		return;
	}
	bDesdeLaCabina = false;
	InternetAbierto = true;
	DejarSoloPanel(&InternetAbierto);
	ActualizarOfertasDeInternet();
	// Starts on the first page after the telephone list's.
	PaginaDeInternet = PaginasDeCinco();
	ActualizarCursor();
}

bool AMulvoPlayerController::Reservar(int32 K)
{
	const int32 Primera = PaginasDeCinco();
	if (!InternetAbierto || PaginaDeInternet < Primera || K < 1 || K > 5) return false;
	// K is the key from 1 to 5 within the page: with 3 list pages, page 4 and key 2 give 1 * 5 + 2
	// - 1 = 6, the seventh offer. A short last page is caught by the next test.
	const int64 I = int64(PaginaDeInternet - Primera) * 5 + K - 1;
	if (I < 0 || I >= int64(OfertasDeInternet.size())) return false;
	const int16 Id = OfertasDeInternet[size_t(I)].id;
	if (mulvo::escena::actividad_de_ocio(Id)) Actividades.Anadir(Id);
	if (Id == 0) return false;
	const mulvo::escena::ActividadDeOcio* A = mulvo::escena::actividad_de_ocio(Id);
	Avisar(FString::Printf("Reservado: %s. Ya sale en la carta", A ? std::string(A->nombre).c_str() : ""));
	// The offers depend on the player's activities, which the booking has just changed, so the
	// list is built again.
	ActualizarOfertasDeInternet();
	GuardarPartidaLocal();
	return true;
}
