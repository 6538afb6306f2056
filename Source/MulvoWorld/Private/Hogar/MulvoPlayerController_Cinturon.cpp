// What the hands hold, changed from the belt, the hand wheel or the change-hand key, and the backpack panel.
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Jugador/mano_y_mochila.h"
#include "Modelos/cargas.h"

#include <algorithm>
#include <climits>
#include <vector>

using namespace mulvo::escena;

namespace
{
	// The temporary std::string lives until the end of the full expression, so the pointer from
	// c_str() is still valid while the FString is built from it.
	FString Plural(uint8 Cosa) { return FString(std::string(ficha_de_carga(Cosa).Plural).c_str()); }
	constexpr uint8 AccionDelCinturon = 5;
}

// Entry 0 stands for empty hands and entries 1 to 5 for the kinds of load, shown with the amount
// carried. Any other number gives an empty string, so a caller can pass an index without checking
// it first.
FString AMulvoPlayerController::TextoDeHueco(int32 Entrada) const
{
	if (Entrada == 0) return "Manos libres";
	if (Entrada < 1 || Entrada > 5) return FString();
	return FString::Printf("%s  %d", *Plural(uint8(Entrada)), Vida.Cantidad(uint8(Entrada)));
}

void AMulvoPlayerController::AvisarLoDeLaMano()
{
	// A swap can end with nothing in the hands, which reads as kind 0, so the message has two
	// forms.
	const CosaYCantidad M = Vida.CosaEnLaMano();
	Avisar(M.Cosa == 0 ? FString("Manos libres") : "En la mano: " + FString(texto_de_carga(M.Cosa, M.Cantidad).c_str()));
}

void AMulvoPlayerController::AvisarLoSacado()
{
	const CosaYCantidad M = Vida.CosaEnLaMano();
	Avisar("En la mano: " + FString(texto_de_carga(M.Cosa, M.Cantidad).c_str()));
}

// Test and message in one. It changes nothing, and on false the player has already been told why,
// so callers just return.
bool AMulvoPlayerController::LoDeLaManoCabe()
{
	if (CabeLoDeLaManoEnLaMochila()) return true;
	Avisar(FString::Printf("Lo que llevas no cabe en la mochila: sueltalo (mantener %s)", *TeclaDeAccion("soltar")));
	return false;
}

void AMulvoPlayerController::UsarHueco(int32 Hueco)
{
	if (Hueco < 0 || Hueco > 3 || !PuedeActuar()) return;
	const uint8 Cosa = Vida.Cinturon[Hueco];
	// Choosing the slot of what is already held ends here, before any check that could show a
	// message.
	if (Cosa == Vida.CosaEnLaMano().Cosa) return;
	if (Vida.ExistenciasDe(Cosa) < 1) return Avisar("No llevas " + Plural(Cosa) + " en la mochila");
	if (!LoDeLaManoCabe()) return;
	// The kind is captured by value, so the action takes out what the slot held when the key was
	// pressed, even if the belt changes in the meantime.
	EmpezarAccion(AccionDelCinturon, [Cosa](VidaDelJugador& V) { V.SacarALaMano(Cosa); }, nullptr, [this] { AvisarLoSacado(); });
}

void AMulvoPlayerController::CambiarLoDeLaMano(int32 Cosa)
{
	// Kind 0 is a valid request: it puts the held load away and takes nothing out, which is why
	// the stock check below skips it.
	if (Cosa < 0 || Cosa > 5 || Cosa == Vida.CosaEnLaMano().Cosa) return;
	if (!LoDeLaManoCabe()) return;
	if (Cosa != 0 && Vida.ExistenciasDe(uint8(Cosa)) < 1) return Avisar("No llevas " + Plural(uint8(Cosa)));
	// A switch while another timed action runs would replace it: it waits for the hands to be free.
	if (bAccionEnCurso) return;
	EmpezarAccion(AccionDelCinturon, [Cosa](VidaDelJugador& V) { V.GuardarYSacar(uint8(Cosa)); }, nullptr, [this] { AvisarLoDeLaMano(); });
}

void AMulvoPlayerController::AbrirRuedaDeMano()
{
	if (RuedaDeManoAbierta || !PuedeActuar()) return;
	RuedaDeManoAbierta = true;
	PunteroDeRueda[0] = PunteroDeRueda[1] = 0.0;
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// The wheel opens on the held kind, or on 0 when there is none. Closing it without moving the
	// selection then asks for what is already held, and CambiarLoDeLaMano returns without doing
	// anything.
	SeleccionDeRueda = M.Cosa >= 1 && M.Cosa <= 5 && M.Cantidad >= 1 ? M.Cosa : 0;
	if (TablaDeControles.CamaraLentaRueda && GetWorld()) GetWorld()->TimeDilation = 0.3f;
}

void AMulvoPlayerController::CerrarRuedaDeMano()
{
	if (!RuedaDeManoAbierta) return;
	RuedaDeManoAbierta = false;
	// Normal speed comes back whatever the slow-motion setting says now, so changing that setting
	// while the wheel is open cannot leave the world slowed.
	if (GetWorld()) GetWorld()->TimeDilation = 1.f;
	CambiarLoDeLaMano(SeleccionDeRueda);
}

void AMulvoPlayerController::GuardarEnLaMochila()
{
	if (MenuAbierto || bAccionEnCurso) return;
	if (!CabeLoDeLaManoEnLaMochila())
		return Avisar(FString::Printf("No cabe en la mochila (%s): sueltalo (mantener %s)", *TextoDeMochila(), *TeclaDeAccion("soltar")));
	const CosaYCantidad M = Vida.CosaEnLaMano();
	// Something in the hands or in the backpack is enough to go on; only when both are empty does
	// the player get the hint instead.
	bool bAlgo = M.Cosa != 0;
	for (uint8 K = 1; K <= 5; ++K) bAlgo = bAlgo || Vida.ExistenciasDe(K) > 0;
	if (!bAlgo) return Avisar("No llevas nada. Coge lena, agua, piedra o verduras con E.");
	// The next kind after the held one, in the order 1-5, that the backpack has.
	uint8 Siguiente = 0;
	// If no other kind is in stock, Siguiente stays 0 and the action only puts the held load away.
	for (int32 Paso = 1; Paso <= 5 && Siguiente == 0; ++Paso)
	{
		// Walks the ring 1 to 5 starting after the held kind. Holding 4, the steps give 5, 1, 2, 3
		// and then 4 itself, which the next line rejects. With empty hands (0) they give 1, 2, 3,
		// 4, 5.
		const uint8 K = uint8((M.Cosa + Paso - 1) % 5 + 1);
		if (K != M.Cosa && Vida.ExistenciasDe(K) > 0) Siguiente = K;
	}
	EmpezarAccion(AccionDelCinturon, [Siguiente](VidaDelJugador& V) { V.GuardarYSacar(Siguiente); }, nullptr, [this] { AvisarDeLaMano(); });
}

namespace
{
	// The distinct articles carried, in order of first appearance (ids of the catalogue only).
	std::vector<int16_t> ArticulosDistintos(const ArticulosDelJugador& A)
	{
		// The panel and its keys both number their rows by this list, so its order must be the
		// same for the same lots. Several lots of one article share one row.
		std::vector<int16_t> Ids;
		for (const LoteDeArticulo& L : A.articulos)
			if (L.articulo >= 0 && L.articulo < int16_t(IdsDeArticulo) && std::find(Ids.begin(), Ids.end(), L.articulo) == Ids.end())
				Ids.push_back(L.articulo);
		return Ids;
	}
}

int32 AMulvoPlayerController::EntradasDeMochila() const
{
	// Home food takes one row however many rations there are: two rations and three different
	// articles make 4 rows.
	return (Vida.Cantidad(4) >= 1 ? 1 : 0) + int32(ArticulosDistintos(Articulos).size());
}

TArray<FString> AMulvoPlayerController::LineasDeMochila() const
{
	TArray<FString> L;
	L.Add(FString::Printf("Mochila \xE2\x80\x94 llevas %d de %d cosas", Articulos.Cosas(), CosasEnLaMochila));
	L.Add(FString());
	const int32 N = EntradasDeMochila();
	if (N == 0) L.Add("No llevas nada: se compra en los comercios (E en su puerta y en el mostrador).");
	// The stored row may point past the end once an article has run out. This method is const, so
	// it clamps a copy; TeclaDeLaMochila clamps the stored one.
	const int32 Fila = N > 0 ? std::clamp(FilaDeMochila, 0, N - 1) : 0;
	int32 E = 0;
	// Each call also moves on to the next row, so it must be called exactly once per row, in the
	// order in which EntradasDeMochila counts them.
	const auto Marca = [&]() { return E++ == Fila ? ">" : " "; };
	if (Vida.Cantidad(4) >= 1) L.Add(FString::Printf("%s Comida de casa \xC3\x97%d \xC2\xB7 comer", Marca(), Vida.Cantidad(4)));
	const int32 Hoy = DiaDeJuego();
	for (const int16_t Id : ArticulosDistintos(Articulos))
	{
		const Articulo* A = articulo_por_id(uint16_t(Id));
		// Primera becomes the purchase day of the oldest lot that still has units; INT32_MAX means
		// that no lot has any.
		int32 Total = 0, Primera = INT32_MAX;
		for (const LoteDeArticulo& Lo : Articulos.articulos)
			if (Lo.articulo == Id)
			{
				Total += Lo.cantidad;
				if (Lo.cantidad > 0) Primera = std::min(Primera, Lo.dia_de_compra);
			}
		const uint8 Clase = A ? uint8(A->uso) : 255;
		const int32 Dias = A ? dias_que_aguanta(*A) : 0;
		// An article that lasts 3 days, bought on day 10, is still good on day 13 (3 < 3 is false)
		// and past its time on day 14 (3 < 4). An id without a catalogue entry has class 255 and
		// is not marked.
		const bool bPasado = Clase <= 2 && Dias >= 1 && Primera != INT32_MAX && Dias < Hoy - Primera;
		L.Add(FString::Printf("%s %s \xC3\x97%d%s", Marca(), A ? std::string(A->nombre).c_str() : "?", Total, bPasado ? " \xC2\xB7 pasado" : ""));
	}
	L.Add(FString());
	L.Add("1 anterior \xC2\xB7 2 siguiente \xC2\xB7 3 usar \xC2\xB7 Esc");
	return L;
}

void AMulvoPlayerController::TeclaDeLaMochila(int32 Tecla)
{
	const int32 N = EntradasDeMochila();
	if (N == 0) return;
	FilaDeMochila = std::clamp(FilaDeMochila, 0, N - 1);
	// Both directions wrap: with 3 rows, key 1 on row 0 goes to row 2, and key 2 on row 2 goes to
	// row 0.
	if (Tecla == 1) FilaDeMochila = FilaDeMochila == 0 ? N - 1 : FilaDeMochila - 1;
	else if (Tecla == 2) FilaDeMochila = (FilaDeMochila + 1) % N;
	else if (Tecla == 3)
	{
		const bool bComida = Vida.Cantidad(4) >= 1;
		if (bComida && FilaDeMochila == 0) return void(ComerRacion());
		const std::vector<int16_t> Ids = ArticulosDistintos(Articulos);
		// Home food, when there is some, occupies row 0 and pushes the articles down by one: row 3
		// is then Ids[2], otherwise Ids[3].
		const int32 I = FilaDeMochila - (bComida ? 1 : 0);
		if (I < 0 || I >= int32(Ids.size())) return;
		// The type needs its full name because the method ContextoDeUso hides it inside this
		// class.
		const mulvo::escena::ContextoDeUso C = ContextoDeUso();
		const ResultadoDeUso R = usar_articulo(Articulos.articulos, Necesidades.Hambre, Necesidades.Energia, uint16(Ids[size_t(I)]), C);
		if (R.premio > 0) DarDinero(R.premio);
		if (!R.texto.empty()) Avisar(FString(R.texto.c_str()));
		const Articulo* A = articulo_por_id(uint16(Ids[size_t(I)]));
		if (R.codigo == 0 && A && (A->uso == UsoDeArticulo::Comida || A->uso == UsoDeArticulo::ParaCocinar)) AvanzarObjetivoDelDia(0, 1);
		// Codes 0 and 4 write the saved game; any other result leaves it as it was.
		if (R.codigo == 0 || R.codigo == 4) GuardarPartidaLocal();
	}
}

void AMulvoPlayerController::AbrirMochila()
{
	// The flag is set after the call, so this panel ends up open whatever the call did to the
	// flags.
	DejarSoloPanel(&PanelMochila());
	PanelMochila() = true;
}
