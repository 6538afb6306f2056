// The possessions panel "Tus bienes y llaves": the register kept in step with the household, the rows
// and lines the HUD draws, the five numbered actions on the selected good and the car-part orders.
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/bienes_del_jugador.h"

#include <algorithm>

using namespace mulvo::escena;

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// Mixed into the player's seed to seed the register's key cuts.
	constexpr uint64 SalDelRegistro = 0x6c6c617665734d75ull;
	// Prices in pts. The panel lines and notices below repeat them as fixed text, so a change here
	// must be made there too.
	constexpr int32 PrecioDeCopia = 1500, PrecioDeBombin = 6000;

	FString texto(std::string_view T) { return FString(std::string(T)); }
	// The mask keeps the index within 0 to 3 whatever the model holds: 6 reads entry 2.
	const AccesorioDelCoche* pieza(uint32 Modelo) { return &accesorios_del_coche[size_t(Modelo & 3u)]; }
}

// An id of 0 stands for "none", and callers test for it.
uint64 AMulvoPlayerController::PrimerBienDelJugador(uint8 Tipo) const
{
	const Bien* B = Vida.Registro.PrimeroDe(TitularJugador, Tipo);
	return B ? B->Id : 0;
}

bool AMulvoPlayerController::TieneLlaveDelCoche() const
{
	const uint64 Coche = PrimerBienDelJugador(BienVehiculo);
	return Coche != 0 && Vida.Registro.LlaveValida(TitularJugador, Coche) != 0;
}

// Brings the register into line with the household data. It runs when the panel opens and both
// before and after an action, so a house, flat or car is created only when the player has none
// registered, and a repeated call adds no second one.
void AMulvoPlayerController::EntregarPiezasPedidas()
{
	VidaDelJugador& V = Vida;
	RegistroDeBienes& R = V.Registro;
	// A household seed of 0 leaves the register untouched, because its own seed is derived from
	// this one and has to be set before the first lock is made.
	if (V.Semilla == 0) return;
	if (R.Semilla == 0) R.Semilla = V.Semilla ^ SalDelRegistro;
	// Compared at the end to notice goods that were added. A change of owner does not alter the
	// count, which is why bCambio exists beside it.
	const size_t Antes = R.Bienes.size();
	bool bCambio = false;
	if (!R.PrimeroDe(TitularJugador, BienCasa))
	{
		// The house with three keys: two for the player, one for the family.
		const uint64 Casa = R.Crear(TitularJugador, BienCasa, 0, 4500000).Id;
		const uint64 Llave = R.InstalarCerradura(TitularJugador, Casa).Id;
		R.CopiarLlave(TitularJugador, Llave);
		R.Transferir(TitularJugador, R.CopiarLlave(TitularJugador, Llave).Id, TitularFamilia, 0);
	}
	// The flat is the player's from the deeds: it enters the register with its lock and two keys, and
	// the mortgage weighs on it while any of it is owed.
	if (V.Piso.Escriturado && V.Piso.PisoReservado >= 0 && !R.PrimeroDe(TitularJugador, BienPiso))
	{
		// The reserved flat's number becomes the model, and what has been paid so far becomes the
		// value.
		const uint64 Piso = R.Crear(TitularJugador, BienPiso, uint32(V.Piso.PisoReservado), V.Piso.Pagado).Id;
		R.CopiarLlave(TitularJugador, R.InstalarCerradura(TitularJugador, Piso).Id);
	}
	// Worked out again on each call, so the charge disappears once the mortgage debt is down to 0.
	if (const Bien* P = R.PrimeroDe(TitularJugador, BienPiso)) R.Buscar(P->Id)->Gravamen = V.Piso.DeudaHipotecaria > 0;
	const Bien* Coche = R.PrimeroDe(TitularJugador, BienVehiculo);
	if (V.Vehiculo >= 0 && !Coche && ComprobarPedidoDeCoche())
	{
		// Reached only when ComprobarPedidoDeCoche agrees; otherwise the car stays out of the
		// register and the next call asks again.
		const uint64 Id = R.Crear(TitularJugador, BienVehiculo, uint32(V.Vehiculo), valor_de_vehiculo(V.Vehiculo, V.AnoDelVehiculo, V.MetrosDelVehiculo)).Id;
		Bien* Nuevo = R.Buscar(Id);
		if (Nuevo && Nuevo->Propietario == TitularJugador && Nuevo->Bombin == 0)
		{
			// A Bombin of 0 marks a car whose lock has no number yet. It gets number 1, one key
			// and a copy of that key.
			Nuevo->Bombin = 1;
			R.CopiarLlave(TitularJugador, R.HacerLlave(TitularJugador, Id, 1));
		}
	}
	else if (V.Vehiculo < 0 && Coche)
	{
		// The household no longer has a car but the register still does: it passes to the dealer,
		// and its permissions are dropped so that nobody keeps a loan of it.
		Bien* Vendido = R.Buscar(Coche->Id);
		Vendido->Propietario = TitularConcesionario;
		Vendido->Permisos.clear();
		bCambio = true;
	}
	if (ModoDe(this))
	{
		int32 Hoy = 0, Minuto = 0;
		DiaYMinuto(Hoy, Minuto);
		// Walks backwards because erasing an order shifts only those after it, which have already
		// been visited.
		for (size_t I = V.PiezasPedidas.size(); I-- > 0;)
		{
			const PiezaPedida P = V.PiezasPedidas[I];
			const int32 Entrega = dia_de_entrega_de_pieza(P.Dia);
			// Minute 660 is 11:00. With delivery on day 5, minute 659 of that day still waits and
			// minute 660 delivers; on day 6 any minute does.
			if (Hoy < Entrega || (Hoy == Entrega && Minuto < 660)) continue;
			const AccesorioDelCoche* A = pieza(uint32(P.Pieza));
			R.Crear(TitularJugador, BienPieza, uint32(P.Pieza), A->Precio);
			V.PiezasPedidas.erase(V.PiezasPedidas.begin() + std::ptrdiff_t(I));
			Avisar(FString::Printf("La furgoneta ha traido %s al concesionario: montala junto al coche desde tus bienes (P)", *texto(A->Nombre)));
		}
	}
	// The car is looked up again because the steps above may have created it or passed it on. Its
	// charge follows the pending instalments, not the debt figure.
	if (const Bien* C = R.PrimeroDe(TitularJugador, BienVehiculo)) R.Buscar(C->Id)->Gravamen = V.CuotasPendientes > 0;
	// A copy of the register's answer: it turns false when the player has no house key left that
	// opens.
	V.LlaveCasa = R.LlaveValida(TitularJugador, PrimerBienDelJugador(BienCasa)) != 0;
	if (bCambio || R.Bienes.size() != Antes) GuardarPartidaLocal();
}

// The order is part of the contract: the first house, flat and car, then loose or mounted parts
// and keys as the register holds them. FilaDeBienes is an index into this list, so drawing and
// acting must both take their rows from here.
std::vector<uint64> AMulvoPlayerController::BienesDelPanel() const
{
	std::vector<uint64> Filas;
	for (uint8 Tipo : {BienCasa, BienPiso, BienVehiculo})
		if (const uint64 Id = PrimerBienDelJugador(Tipo)) Filas.push_back(Id);
	for (const Bien& B : Vida.Registro.Bienes)
		if (!B.Borrado && B.Propietario == TitularJugador && (B.Tipo == BienPieza || B.Tipo == BienLlave)) Filas.push_back(B.Id);
	return Filas;
}

FString AMulvoPlayerController::NombreDeBien(uint64 Id) const
{
	const RegistroDeBienes& R = Vida.Registro;
	const Bien* B = R.Buscar(Id);
	if (!B) return FString();
	switch (B->Tipo)
	{
	case BienCasa: return "Tu casa";
	case BienPiso: return "Tu piso";
	case BienVehiculo:
	{
		const VehiculoDeCatalogo* F = vehiculo_de_catalogo(B->Modelo);
		return FString::Printf("Tu %s", F ? std::string(F->Nombre).c_str() : "vehiculo");
	}
	case BienPieza: return texto(pieza(B->Modelo)->Nombre) + (B->Anfitrion() != 0 ? " (montada en el coche)" : " (suelta)");
	case BienLlave:
	{
		const Bien* Abre = R.Buscar(B->Cerradura);
		// The key is tried on its own lock, so one cut before a change of bombin is shown as old
		// while it stays among the goods.
		const bool bVieja = !R.ComprobarLlave(TitularJugador, B->Cerradura, B->Id).Aceptada();
		const char* De = !Abre ? "del coche" : Abre->Tipo == BienCasa ? "de casa" : Abre->Tipo == BienPiso ? "del piso" : "del coche";
		return FString::Printf("Llave %s%s", De, bVieja ? " (vieja: ya no abre)" : "");
	}
	default: return FString();
	}
}

// Only reads: it delivers no parts and corrects no selection, so it can be called for drawing
// without changing the game.
TArray<FString> AMulvoPlayerController::LineasDeBienes() const
{
	const RegistroDeBienes& R = Vida.Registro;
	TArray<FString> L;
	L.Add("Tus bienes y llaves");
	L.Add("Se abre con una llave valida; cambiar el bombin deja viejas las demas.");
	L.Append(LineasDeEconomiaDeCasa());
	if (AMulvoPrimeraEscenaGameMode* GM = ModoDe(this))
	{
		const TArray<FString> Municipios = GM->InformeDeMunicipios(false);
		for (int32 I = 0; I < Municipios.Num() && I < 9; ++I) L.Add(Municipios[I]);
	}
	const int32* Casa = Vida.Casa;
	// Casa[0] is in grams: 12500 is shown as 12.5 kg.
	L.Add(FString::Printf("Casa: butano %.1f kg en la bombona puesta y %d llena(s); la luz se factura cada dos meses (ultima hasta el dia %d)%s.",
	                      double(Casa[0]) * 0.001, Casa[1], Casa[4], Casa[5] > 0 ? *FString::Printf(", %d pts pendientes", Casa[5]) : ""));
	const int32* Ba = Vida.BateriaDeTraccion;
	if (Ba[2] > 0 && Vida.Vehiculo >= 0)
	{
		// Health and memory are in thousandths and Ba[2] in Wh. With 20000 Wh, health 900 and
		// memory 50, the usable charge is 0.95 * 20000 * 900 * 1e-6 = 17.1 kWh of 20.0, shown with
		// health 90.0 % and memory 5.0 %.
		const double Salud = Ba[3], Memoria = Ba[4];
		L.Add(FString::Printf("Bateria del coche: %s de %s, %.1f kWh de %.1f (salud %.1f %%, %.0f ciclos%s).", std::string(quimica_de_bateria(Ba[0])).c_str(),
		                      std::string(fabricante_de_bateria(Ba[1])).c_str(), (1.0 - Memoria / 1000.0) * Ba[2] * Salud * 1e-6, Ba[2] / 1000.0, Salud / 10.0,
		                      Ba[5] / 1000.0, Memoria > 0 ? *FString::Printf(", memoria %.1f %%", Memoria / 10.0) : ""));
	}
	L.Add("");
	const std::vector<uint64> Filas = BienesDelPanel();
	if (Filas.empty())
	{
		L.Add("No tienes nada a tu nombre.");
		return L;
	}
	// Limits only the drawn marker. FilaDeBienes keeps its value, and AccionDeBien makes its own
	// check of it.
	const int32 Elegida = std::clamp(FilaDeBienes, 0, int32(Filas.size()) - 1);
	for (int32 I = 0; I < int32(Filas.size()); ++I)
	{
		const Bien* B = R.Buscar(Filas[size_t(I)]);
		L.Add(FString::Printf("%s %s%s", I == Elegida ? ">" : "  ", *NombreDeBien(B->Id), B->Valor > 0 ? *(FString(" · ") + texto_pts(B->Valor)) : ""));
	}
	L.Add("");
	const Bien& B = *R.Buscar(Filas[size_t(Elegida)]);
	const int32 Hoy = DiaDeJuego();
	if (B.Tipo == BienCasa)
	{
		int32 Abren = 0;
		// Old keys are still listed for the lock, so each one is tried and only those accepted are
		// counted.
		for (const Bien* K : R.LlavesDe(TitularJugador, B.Id)) Abren += R.ComprobarLlave(TitularJugador, B.Id, K->Id).Aceptada() ? 1 : 0;
		L.Add(FString::Printf("Bombin n.%u. Tienes %d llave(s) que abren; tu familia %s.", B.Bombin, Abren,
		                      R.LlaveValida(TitularFamilia, B.Id) != 0 ? "tiene una" : "no tiene"));
		L.Add("3 copiar una llave en la tienda (1.500 pts) · 4 cambiar el bombin (cerrajero, 6.000 pts) · 5 dar una llave a tu familia");
	}
	else if (B.Tipo == BienPiso)
	{
		int32 Abren = 0;
		for (const Bien* K : R.LlavesDe(TitularJugador, B.Id)) Abren += R.ComprobarLlave(TitularJugador, B.Id, K->Id).Aceptada() ? 1 : 0;
		L.Add(FString::Printf("Bombin n.%u. Tienes %d llave(s) que abren · %s", B.Bombin, Abren,
		                      Vida.Piso.DeudaHipotecaria > 0 ? *(FString("hipoteca: debes ") + texto_pts(Vida.Piso.DeudaHipotecaria)) : "pagado del todo"));
		L.Add("La hipoteca y sus cuotas se llevan en la caseta de la promocion");
	}
	else if (B.Tipo == BienVehiculo)
	{
		// A loan counts only while its permission is valid today and includes right 1, the same
		// right that action 4 grants on the car.
		const bool bPrestado = B.Propietario == TitularFamilia || std::any_of(B.Permisos.begin(), B.Permisos.end(), [&](const Permiso& P) {
			                       return P.Quien == TitularFamilia && P.Vale(Hoy) && P.Da(1);
		                       });
		L.Add(FString::Printf("Bombin n.%u · %d pieza(s) montada(s) · %s%s", B.Bombin, int32(R.PiezasMontadasEn(B.Id)),
		                      B.Gravamen ? *(FString("prestamo: debes ") + texto_pts(Vida.DeudaDelVehiculo)) : "pagado", bPrestado ? " · prestado a tu familia" : ""));
		// The same calculation as in the sale, so the panel announces the price AccionDeBien will
		// pay for the car in its present state.
		const int32 Oferta = oferta_del_concesionario(valor_de_vehiculo(Vida.Vehiculo, Vida.AnoDelVehiculo, Vida.MetrosDelVehiculo));
		L.Add(FString::Printf("3 venderlo al concesionario (%s) · 4 %s · 5 cambiar el bombin (6.000 pts)", *texto_pts(Oferta),
		                      B.Gravamen ? "cancelar el prestamo" : "prestarlo a tu familia una semana"));
	}
	else if (B.Tipo == BienPieza) L.Add(B.Anfitrion() != 0 ? "3 desmontarla (junto al coche)" : "3 montarla en tu coche (junto al coche)");
	else if (B.Tipo == BienLlave) L.Add("3 tirarla · 4 darsela a tu familia");
	L.Add(FString::Printf("Tu dinero: %s · 1 anterior · 2 siguiente · Esc cerrar", *texto_pts(Dinero)));
	return L;
}

// On a refusal the panel's own wording is preferred, and the result's general text is used when
// there is none.
void AMulvoPlayerController::AvisarResultado(const ResultadoDeMutacion& Resultado, const FString& Exito)
{
	if (Resultado.Aceptada()) return Avisar(Exito);
	const std::string_view Panel = Resultado.TextoDelPanel();
	Avisar(FString::Printf("No se puede: %s", Panel.empty() ? Resultado.Texto.c_str() : std::string(Panel).c_str()));
}

void AMulvoPlayerController::AbrirPropiedades()
{
	// Runs before the panel is shown, so that parts which have arrived and new goods are already
	// among its rows.
	EntregarPiezasPedidas();
	DejarSoloPanel(&PanelDeBienes());
	PanelDeBienes() = true;
	ActualizarCursor();
}

// Actions 1 and 2 move the selection and return without saving. The others depend on the kind of
// good selected, and the game is saved after them even if the action was refused.
void AMulvoPlayerController::AccionDeBien(int32 Accion)
{
	EntregarPiezasPedidas();
	AparcarEnCasa();
	// Taken after the register is updated, since that step can add or remove rows.
	const std::vector<uint64> Filas = BienesDelPanel();
	if (Filas.empty()) return;
	const int32 N = int32(Filas.size());
	// An action on a row the panel does not show touches no possession: it is never taken for the last one.
	if ((FilaDeBienes < 0 || FilaDeBienes >= N) && Accion >= 3 && Accion <= 5)
	{
		Avisar(FString::Printf("No hay la fila %d: el panel tiene las filas 0 a %d", FilaDeBienes, N - 1));
		return;
	}
	FilaDeBienes = std::clamp(FilaDeBienes, 0, N - 1);
	if (Accion == 1 || Accion == 2)
	{
		// Adding N - 1 steps back without going negative. With 4 rows, action 1 on row 0 gives (0
		// + 3) % 4 = 3, and action 2 on row 3 gives 0.
		FilaDeBienes = (FilaDeBienes + (Accion == 1 ? N - 1 : 1)) % N;
		return;
	}
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	RegistroDeBienes& R = Vida.Registro;
	const int32 Hoy = DiaDeJuego();
	const APawn* Peon = GetPawn<APawn>();
	const FVector Aqui = Peon ? Peon->GetActorLocation() : FVector();
	const uint64 Id = Filas[size_t(FilaDeBienes)];
	// A copy of the good as it was before the action. Whatever changes in the register afterwards
	// has to be looked up again by Id.
	const Bien B = *R.Buscar(Id);
	// A refused change after paying gives the money back: the player pays only for what is done.
	const auto pagado = [&](int32 Precio, const ResultadoDeMutacion& Hecho, const FString& Exito) {
		// Added in 64 bits and capped, so a refund on a nearly full pocket cannot overflow.
		if (!Hecho.Aceptada()) Dinero = int32(std::min<int64>(int64(Dinero) + Precio, INT32_MAX));
		AvisarResultado(Hecho, Exito);
	};
	if (B.Tipo == BienCasa)
	{
		if (Accion == 3)
		{
			const uint64 Llave = R.LlaveValida(TitularJugador, Id);
			// The place and the key are checked before paying, so a missing condition costs
			// nothing and needs no refund.
			if (!GM->DentroDeNegocio(1, Aqui.X, Aqui.Y, 800.0)) Avisar("Las copias de llaves se hacen en la tienda de ultramarinos");
			else if (Llave == 0) Avisar("Para copiar una llave hace falta tener una que abra");
			else if (PagarSiLlega(PrecioDeCopia))
				pagado(PrecioDeCopia, R.CopiarLlave(TitularJugador, Llave), "El tendero te hace una copia de la llave de casa: 1.500 pts");
		}
		else if (Accion == 4 && PagarSiLlega(PrecioDeBombin))
			pagado(PrecioDeBombin, R.CambiarBombin(TitularJugador, Id),
			       "El cerrajero cambia el bombin (6.000 pts): las llaves viejas ya no abren, tampoco la de tu familia");
		else if (Accion == 5)
		{
			std::vector<uint64> Abren;
			for (const Bien* K : R.LlavesDe(TitularJugador, Id))
				if (R.ComprobarLlave(TitularJugador, Id, K->Id).Aceptada()) Abren.push_back(K->Id);
			// Two working keys are required because one leaves: the player must keep a key that
			// opens. Old keys do not count, and the last working one found is given.
			if (Abren.size() < 2) Avisar("Solo te queda una llave que abre: haz una copia antes de darla");
			else AvisarResultado(R.Transferir(TitularJugador, Abren.back(), TitularFamilia, Hoy), "Le das una llave de casa a tu familia");
		}
	}
	else if (B.Tipo == BienVehiculo)
	{
		if (Accion == 3)
		{
			if (!GM->DentroDeNegocio(15, Aqui.X, Aqui.Y, 1500.0)) Avisar("El concesionario de la carretera compra coches usados: ve alli");
			else
			{
				// Calculated before the transfer, because an accepted sale sets Vida.Vehiculo to
				// -1 and the value could no longer be derived from it.
				const int32 Oferta = oferta_del_concesionario(valor_de_vehiculo(Vida.Vehiculo, Vida.AnoDelVehiculo, Vida.MetrosDelVehiculo));
				// The player gets out before the car changes owner, and stays out even if the sale
				// is then refused.
				if (Conduciendo) BajarseDelCoche(false);
				const ResultadoDeMutacion Hecho = R.Transferir(TitularJugador, Id, TitularConcesionario, Hoy);
				if (Hecho.Aceptada())
				{
					// Paid only once the register has accepted the transfer, so a refused sale
					// brings no money.
					Dinero = int32(std::min<int64>(int64(Dinero) + Oferta, INT32_MAX));
					AnotarHecho(4, uint64(std::max(Vida.Vehiculo, 0)));
					// Needed for the call at the end of the action: with a model still set and no
					// car registered, EntregarPiezasPedidas would try to register the car again.
					Vida.Vehiculo = -1;
				}
				AvisarResultado(Hecho, FString::Printf("Vendes el coche al concesionario por %s. Tus llaves seguiran abriendo hasta que cambien el bombin.",
				                                       *texto_pts(Oferta)));
			}
		}
		else if (Accion == 4 && !B.Gravamen)
			AvisarResultado(R.Delegar(TitularJugador, Id, TitularFamilia, 1, Hoy + 7, Hoy),
			                "Prestas el coche a tu familia una semana (solo para usarlo; la llave se presta aparte)");
		else if (Accion == 4)
		{
			const int32 Deuda = Vida.DeudaDelVehiculo;
			if (PagarSiLlega(Deuda))
			{
				Avisar(FString::Printf("Cancelas el prestamo: pagas %s y el coche queda libre de cargas", *texto_pts(Deuda)));
				// The instalments must go to 0 together with the debt, because
				// EntregarPiezasPedidas derives the charge on the car from them and would
				// otherwise put it back.
				Vida.DeudaDelVehiculo = Vida.CuotasPendientes = Vida.ImpagosDelVehiculo = 0;
				R.Buscar(Id)->Gravamen = false;
			}
		}
		else if (Accion == 5 && PagarSiLlega(PrecioDeBombin))
			pagado(PrecioDeBombin, R.CambiarBombin(TitularJugador, Id), "Cambias el bombin del coche (6.000 pts): solo abre la llave nueva");
	}
	else if (B.Tipo == BienPiso && Accion >= 3 && Accion <= 5) Avisar("Del piso y su hipoteca se ocupa la caseta de la promocion, junto a la obra");
	else if (B.Tipo == BienPieza && Accion == 3)
	{
		const uint64 Coche = PrimerBienDelJugador(BienVehiculo);
		if (Coche == 0 || !CercaDelCoche(350.f)) Avisar("Hay que estar junto a tu coche para montar o desmontar piezas");
		else
		{
			// One action serves both ways: a part with a host is taken off, and a loose one goes
			// on the car in the place given by its accessory Id.
			const ResultadoDeMutacion Hecho = B.Anfitrion() != 0 ? R.Desmontar(TitularJugador, Id, Hoy)
			                                                   : R.Montar(TitularJugador, Id, Coche, uint32(pieza(B.Modelo)->Id), Hoy);
			// Reads the part from the register again because B still shows its state before the
			// change. The text is used only when the change was accepted.
			AvisarResultado(Hecho, R.Buscar(Id)->Anfitrion() != 0 ? "Montada en el coche" : "Desmontada: queda suelta, con su valor");
			if (Hecho.Aceptada())
			{
				RefrescarCoche = true;
				// The parked car's body is rebuilt in place so that it shows what is mounted on it.
				if (!Conduciendo) ReconstruirCoche = true;
			}
		}
	}
	else if (B.Tipo == BienLlave && Accion == 3) AvisarResultado(R.Borrar(TitularJugador, Id), "Tiras la llave");
	else if (B.Tipo == BienLlave && Accion == 4) AvisarResultado(R.Transferir(TitularJugador, Id, TitularFamilia, Hoy), "Le das la llave a tu familia");
	// The second pass recalculates what the action may have altered: throwing away the last house
	// key that opens, for example, turns Vida.LlaveCasa false before the save.
	EntregarPiezasPedidas();
	GuardarPartidaLocal();
}

// Orders a part for later delivery. Every check comes before the charge, so an order that is
// turned down changes neither the money nor the pending list.
void AMulvoPlayerController::ComprarAccesorio(int32 Pieza)
{
	if (Pieza < 0 || Pieza > 3) return;
	if (int32(Vida.PiezasPedidas.size()) >= MaximoDePiezasPedidas)
	{
		Avisar(FString::Printf("Ya tienes %d piezas pedidas: espera a que lleguen", MaximoDePiezasPedidas));
		return;
	}
	const AccesorioDelCoche& A = accesorios_del_coche[size_t(Pieza)];
	if (Dinero < A.Precio)
	{
		Avisar(FString::Printf("%s cuesta %s y tienes %s", *texto(A.Nombre), *texto_pts(A.Precio), *texto_pts(Dinero)));
		return;
	}
	if (!ModoDe(this)) return;
	int32 Hoy = 0, Minuto = 0;
	DiaYMinuto(Hoy, Minuto);
	// On the opening day the minute decides; on later days any hour will do.
	if (Hoy < DiaDePedidosDePiezas || (Hoy == DiaDePedidosDePiezas && Minuto < MinutoDePedidosDePiezas))
	{
		Avisar("El concesionario aun esta en obras");
		return;
	}
	Dinero -= A.Precio;
	// The order keeps the day it was placed, from which EntregarPiezasPedidas works out the
	// delivery. The part is not a registered good until then.
	Vida.PiezasPedidas.push_back({Pieza, Hoy});
	AnotarHecho(2, uint64(Pieza));
	// Days are counted from 0 and shown from 1, hence the + 1 in the notice.
	Avisar(FString::Printf("Pides %s (%s): la furgoneta la trae al concesionario el dia %d a las 11:00", *texto(A.Nombre), *texto_pts(A.Precio),
	                       dia_de_entrega_de_pieza(Hoy) + 1));
	GuardarPartidaLocal();
}
