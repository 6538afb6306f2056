// The walking player's hands each frame: what they carry, held up in front of the camera, or
// turning before the eyes while its card is shown.
#include "Hogar/MulvoPlayerController.h"

#include "Explorador/MulvoExplorador.h"
#include "Manos/postura_de_carga.h"
#include "Modelos/cargas.h"
#include "Render/CameraComponent.h"

using namespace mulvo::escena;

void AMulvoPlayerController::ActualizarManos()
{
	AMulvoExplorador* E = GetPawn<AMulvoExplorador>();
	if (!E || !E->GetCamara() || Conduciendo) return;
	const CosaYCantidad Mano = Vida.CosaEnLaMano();
	E->PonerCargaEnMano(Mano.Cosa, Mano.Cantidad);
	E->CargaGirando = bFichaDeLaMano;
	PosturaDeManos P = postura_de_carga(Mano.Cosa, Mano.Cantidad, Mano.Cosa ? peso_de_carga(Mano.Cosa, Mano.Cantidad) : 0.0);
	// The camera stays where the walk put it (crouched, seated, bobbing up and down).
	P.BajadaDeCamara = float(double(E->BaseEyeHeight) - E->GetCamara()->GetRelativeLocation().Z);
	E->ColocarManos(P);
}
