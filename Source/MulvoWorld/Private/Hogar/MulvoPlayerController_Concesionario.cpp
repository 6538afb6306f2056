// The player's vehicle order as the dealership sees it.
#include "Hogar/MulvoPlayerController.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Empresas/texto_pts.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Modelos/vehiculos.h"
#include "Terreno/provincias.h"
#include "Vehiculos/malla_de_coche.h"
#include "Jugador/prestamo_del_vehiculo.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

// Sells, shows and delivers the player's one vehicle, with everything about it kept in Vida. The
// panel text and the purchase build the day's offers through the same helper and read the same
// selected row, so what is marked is what is bought. A purchase takes the money, writes the
// vehicle, loan and order fields, and saves. From then on no stage of the order is stored: state
// and delivery time are worked out again from the order's day and minute against the game clock.
// The delivery step turns that state into messages and moving bodies, and the instalment step
// books the loan by day.
bool AMulvoPlayerController::PedidoDeCoche(PedidoDeVehiculo& Pedido) const
{
	// A negative row means no vehicle. Pedido is then left untouched, so callers must check the
	// result before using it.
	if (Vida.Vehiculo < 0) return false;
	Pedido.Fila = uint64(Vida.Vehiculo);
	Pedido.DeExposicion = Vida.PedidoEnExposicion ? 1 : 0;
	Pedido.Dia = Vida.DiaDelPedido;
	Pedido.Minuto = Vida.MinutoDelPedido;
	return true;
}

// The vehicle's seed serves as its id; -1 stands for no vehicle.
int64 AMulvoPlayerController::IdDelVehiculoPedido() const { return Vida.Vehiculo < 0 ? -1 : int64(Vida.SemillaDelVehiculo); }

// The used cars of the week are at least two years old.
bool AMulvoPlayerController::PedidoNuevo() const { return Vida.AnoDelVehiculo >= 1996; }

// Looks at ordered parts only, not at the vehicle. Each part keeps the day it was ordered, and its
// arrival is derived from that day on every call.
bool AMulvoPlayerController::HayEntregaEl(int32 DiaDeJuego) const
{
	for (const PiezaPedida& P : Vida.PiezasPedidas)
		if (dia_de_llegada_de_la_pieza(P.Dia) == DiaDeJuego) return true;
	return false;
}

// ---- The dealership panel and the purchase

namespace
{
	AMulvoPrimeraEscenaGameMode* modo_de(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	std::vector<OfertaDeCoche> ofertas_de_hoy(const AMulvoPrimeraEscenaGameMode& G)
	{
		// The course's seed wins, and the scene's own is used only when that is zero. The panel
		// and the purchase both index this list by row, so both must keep getting it from here
		// with the same inputs.
		return ofertas_de_coches((G.SemillaDelCurso ? G.SemillaDelCurso : G.Semilla) ^ 0xC0C4Eull, G.Dia, &G.RegistroDelCurso);
	}

	// A string_view need not end in a null character, so it is copied into a std::string before
	// c_str() is taken.
	FString texto(std::string_view S) { return FString(std::string(S).c_str()); }

	const char* palabra_del_motor(uint8 Motor)
	{
		switch (Motor)
		{
		case 0: return "a pedales";
		case 1: return "dos tiempos";
		case 2: return "gasolina";
		case 3: return "diesel";
		case 4: return "electrico";
		default: return "";
		}
	}
}

// True once the vehicle has been handed over, which is state 4. Without a game mode there is no
// clock to compare with, and an owned vehicle counts as delivered.
bool AMulvoPlayerController::ComprobarPedidoDeCoche() const
{
	if (Vida.Vehiculo < 0) return false;
	const AMulvoPrimeraEscenaGameMode* G = modo_de(this);
	if (!G) return true;
	PedidoDeVehiculo P;
	PedidoDeCoche(P);
	// HoraDelDia is in hours and the order works in minutes: 10.5 becomes 630.
	return estado_del_pedido(P, G->Dia, G->HoraDelDia * 60.0) == 4;
}

void AMulvoPlayerController::AbrirConcesionario()
{
	ConcesionarioAbierto = true;
	DejarSoloPanel(&ConcesionarioAbierto);
}

FString AMulvoPlayerController::texto_de_matricula(int32 Ano, uint64 SemillaDelCoche)
{
	// The province is asked for with fixed arguments, so between calls only the year and the car's
	// seed vary.
	const Provincia& P = provincia_de(semilla_de_provincia(652, 672));
	return FString(matricula(Ano, SemillaDelCoche, P.Codigo).c_str());
}

FString AMulvoPlayerController::TextoDeEntrega() const
{
	PedidoDeVehiculo P;
	// With no order a fixed one is used, so a sentence always comes back; its date means something
	// only when there is a vehicle.
	if (!PedidoDeCoche(P)) P = PedidoDeVehiculo{0, 1, 0, 0};
	const EntregaDeVehiculo E = entrega_del_vehiculo(P);
	// Days count from 0 inside and from 1 on screen. Minute 660 is shown as 11:00.
	return FString::Printf("Te lo llevan a casa el dia %d a las %02d:%02d.", E.DiaDeEntrega + 1, E.MinutoDeEntrega / 60, E.MinutoDeEntrega % 60);
}

// Actions 1 and 2 move the selection, 3 pays cash, 4 finances and 5 changes the term. Every
// refusal returns before the money or the vehicle fields are touched, so a failed purchase leaves
// no trace in Vida.
void AMulvoPlayerController::AccionDelConcesionario(int32 Accion)
{
	AMulvoPrimeraEscenaGameMode* G = modo_de(this);
	if (!G) return;
	const std::vector<OfertaDeCoche> Ofertas = ofertas_de_hoy(*G);
	// Must be worked out before the clamp below, which would turn a wrong row into a valid one.
	const bool bLineaExiste = SeleccionDelConcesionario >= 0 && SeleccionDelConcesionario < LineasDelConcesionario;
	// A line that is not on the panel buys nothing: it is never taken for the nearest one.
	if (!bLineaExiste && Accion >= 3 && Accion <= 5)
	{
		Avisar(FString::Printf("No hay la linea %d: las del concesionario van de 0 a %d", SeleccionDelConcesionario, LineasDelConcesionario - 1));
		return;
	}
	SeleccionDelConcesionario = std::clamp(SeleccionDelConcesionario, 0, LineasDelConcesionario - 1);
	const int32 S = SeleccionDelConcesionario;
	// Adding the number of lines before the remainder keeps the value from going negative: from
	// row 0 it wraps to the last row.
	if (Accion == 1) SeleccionDelConcesionario = (S + LineasDelConcesionario - 1) % LineasDelConcesionario;
	if (Accion == 2) SeleccionDelConcesionario = (S + 1) % LineasDelConcesionario;
	if (Accion < 3 || Accion > 5) return;
	// Rows after the cars are accessories, numbered on from them. They can only be bought
	// outright, so actions 4 and 5 do nothing here.
	if (S >= NumOfertasDeCoches)
	{
		if (Accion == 3) ComprarAccesorio(S - NumOfertasDeCoches);
		return;
	}
	const OfertaDeCoche& O = Ofertas[size_t(S)];
	const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(O.Fila)];
	if (Accion == 5)
	{
		const int32 Maximo = V.PlazoMaximo();
		// Brings any stored value into 0 to 4, negatives included: -1 becomes 4.
		PlazoDelConcesionario = ((PlazoDelConcesionario % 5) + 5) % 5;
		// Moves at least one place, then skips the terms longer than this vehicle allows. The loop
		// ends because some term fits, so a positive maximum must never be below the shortest term
		// in the table.
		do PlazoDelConcesionario = (PlazoDelConcesionario + 1) % 5;
		while (Maximo > 0 && plazos_de_la_financiera[size_t(PlazoDelConcesionario)] > Maximo);
		return;
	}

	const int32 Dia = G->Dia;
	const double Minuto = G->HoraDelDia * 60.0;
	if (!concesionario_abierto(Dia, Minuto))
	{
		Avisar(FString::Printf("El concesionario esta en obras: abre el dia %d", dia_de_apertura_del_concesionario() + 1));
		return;
	}
	// Cars on show are identified by their offer row. A used car has to be there to be sold, while
	// a new one that is not on show can still be ordered from the factory.
	const std::vector<uint64_t> Vistos = coches_en_exposicion(Dia, Minuto);
	const bool bExpuesto = std::find(Vistos.begin(), Vistos.end(), uint64_t(S)) != Vistos.end();
	if (!O.Nuevo && !bExpuesto)
	{
		Avisar(TEXT("Esa ocasion aun no ha llegado: viene en el portacoches del lunes"));
		return;
	}
	// Returns nothing, like Avisar, so a refusal can be told and left in a single return
	// statement.
	const auto rechazo_por_dinero = [this](const char* Razon, int64 Hace) {
		Avisar(FString::Printf("%s: hacen falta %s y tienes %s", Razon, *texto_pts(Hace), *texto_pts(Vida.Dinero)));
	};
	if (Vida.Vehiculo >= 0) return Avisar(TEXT("ya tienes un vehiculo"));
	if (!O.EnVenta) return Avisar(TEXT("aun no se vende: ninguna empresa lo fabrica todavia (mulvo.Mercado)"));
	// Pagado is what leaves the player's money today, the full cost or the down payment. Meses
	// stays 0 for cash, and the closing message relies on that.
	int32 Pagado = 0, Meses = 0;
	CondicionesDeCredito C;
	if (Accion == 3)
	{
		Pagado = O.Precio + O.GastosDeCompra();
		if (Vida.Dinero < Pagado) return rechazo_por_dinero("no tienes dinero para pagarlo al contado", Pagado);
		Vida.Dinero -= Pagado;
	}
	else
	{
		Meses = plazos_de_la_financiera[size_t(std::clamp(PlazoDelConcesionario, 0, 4))];
		// Motor 0, the pedal kind, is never financed, and the chosen term may not exceed the
		// vehicle's own maximum.
		if (V.Motor == 0 || Meses > V.PlazoMaximo()) return Avisar(TEXT("ese plazo no lo da la financiera"));
		C = condiciones_de_credito(O, Meses);
		Pagado = C.Entrada;
		if (Vida.Dinero < Pagado) return rechazo_por_dinero("no tienes dinero para la entrada", Pagado);
		Vida.Dinero -= Pagado;
		Vida.CuotaDelVehiculo = C.Cuota;
		Vida.CuotasPendientes = Meses;
		Vida.ImpagosDelVehiculo = 0;
		// The debt is the sum of the instalments, without the down payment: 36 months at 10000
		// leave 360000. The first one falls due 30 days after the purchase, so buying on day 5
		// gives day 35.
		Vida.DeudaDelVehiculo = Meses * C.Cuota;
		Vida.DiaDeLaCuota = Dia + 30;
	}
	Vida.Vehiculo = int32(O.Fila);
	Vida.SemillaDelVehiculo = O.Semilla;
	Vida.AnoDelVehiculo = O.Ano;
	Vida.MetrosDelVehiculo = O.Metros;
	// Tank contents are in thousandths of a litre. A new vehicle gets 8 litres, or a full tank if
	// it holds less. A used one gets between 10 and 39 hundredths of its tank, fixed by its seed:
	// seed 1234 gives 4 + 10 = 14, so a 50000 tank holds 7000.
	Vida.CombustibleDelVehiculo = O.Nuevo ? std::min(V.Deposito, 8000) : int32(O.Semilla % 30 + 10) * (V.Deposito / 100);
	// Starts at eight tenths of capacity, which is 0 for a vehicle without a battery.
	Vida.CargaDeBateria = V.Bateria * 8 / 10;
	// Chemistry, maker, capacity, health (per ten thousand), memory, cycles, ageing day.
	const int32 Bateria[7] = {int32(V.Quimica), 0, V.Bateria, 10000, 0, 0, Dia};
	std::copy(std::begin(Bateria), std::end(Bateria), std::begin(Vida.BateriaDeTraccion));
	Vida.GlpDelVehiculo = 0;
	Vida.DiaDelGlp = -1;
	Vida.DiaDelPedido = Dia;
	Vida.MinutoDelPedido = int32(Minuto);
	// Kept with the order because the car on show changes later, while the delivery date must go
	// on being derived from how things stood at the purchase.
	Vida.PedidoEnExposicion = bExpuesto;
	AnotarHecho(1, O.Fila);
	if (V.Bateria > 0) AnotarHecho(7, V.TipoDeMotor());

	PedidoDeVehiculo P;
	// Reads back the fields just written to Vida, so it has to come after all of them.
	PedidoDeCoche(P);
	// The order's steps from now on are told (only a loaded game starts silent).
	UltimoEstadoDelPedido = int8(estado_del_pedido(P, Dia, Minuto));
	const EntregaDeVehiculo E = entrega_del_vehiculo(P);
	// A negative arrival day means there is no trip on the transporter: the vehicle only needs
	// preparing.
	const FString Llegada = E.Llegada < 0 ? FString(TEXT("Te lo preparan (gestoria, matricula y limpieza). "))
	                                      : FString::Printf("Se pide a fabrica: llega en el portacoches del dia %d. ", E.Llegada + 1);
	MostrarDialogo(TEXT("Automoviles Mulvo"), FString::Printf("%s%s te lo lleva a casa el dia %d a las %02d:%02d. Las llaves, en la entrega.", *Llegada,
		E.EnFurgoneta ? "La furgoneta de reparto" : "Un empleado del concesionario", E.DiaDeEntrega + 1, 11, 0));
	// C is filled only when financing, so its instalment is read only when Meses is above 0.
	const FString Cuotas = Meses > 0 ? FString::Printf(" y %d cuotas de %s", Meses, *texto_pts(C.Cuota)) : FString();
	Avisar(FString::Printf("Tuyo: %s, matricula %s. Pagas %s%s. %s", *texto(V.Nombre), *texto_de_matricula(O.Ano, O.Semilla), *texto_pts(Pagado),
		*Cuotas, *TextoDeEntrega()));
	ConcesionarioAbierto = false;
	// Saved last, so that the payment, the vehicle, the loan and the order reach the file
	// together.
	GuardarPartidaLocal();
}

TArray<FString> AMulvoPlayerController::TextoDelConcesionario() const
{
	TArray<FString> L;
	const AMulvoPrimeraEscenaGameMode* G = modo_de(this);
	if (!G) return L;
	const std::vector<OfertaDeCoche> Ofertas = ofertas_de_hoy(*G);
	// Clamped in a local copy: drawing the panel never changes the selection.
	const int32 S = std::clamp(SeleccionDelConcesionario, 0, LineasDelConcesionario - 1);
	L.Add(TEXT("Automoviles Mulvo — concesionario y surtidor"));
	L.Add(TEXT("Nuevos con matriculacion y placas; ocasion con transferencia. Financiera: 11,5 %,"));
	L.Add(TEXT("entrada del 20 % y comision del 1,5 %; motos hasta 36 meses, coches hasta 60."));
	L.Add(FString());
	for (int32 I = 0; I < int32(Ofertas.size()); ++I)
	{
		const OfertaDeCoche& O = Ofertas[size_t(I)];
		const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(O.Fila)];
		const FString Estado = !O.EnVenta ? FString(TEXT(" (aun no se vende: llegara si la sociedad lo trae)"))
		                       : O.Nuevo  ? FString(TEXT(" (nuevo)"))
		                                  : FString::Printf(" (de ocasion, %d, %d km)", O.Ano, O.Metros / 1000);
		L.Add(FString::Printf("%s %s%s · %s", I == S ? ">" : " ", *texto(V.Nombre), *Estado, *texto_pts(O.Precio)));
	}
	// Accessories continue the numbering of the cars, so a single selected row covers both lists.
	for (int32 K = 0; K < int32(accesorios_del_coche.size()); ++K)
	{
		const AccesorioDelCoche& A = accesorios_del_coche[size_t(K)];
		L.Add(FString::Printf("%s Accesorio: %s · %s", NumOfertasDeCoches + K == S ? ">" : " ", *texto(A.Nombre), *texto_pts(A.Precio)));
	}
	L.Add(FString());
	// An accessory has neither a term nor a technical sheet, so its text ends here with its own
	// line of keys.
	if (S >= NumOfertasDeCoches)
	{
		const AccesorioDelCoche& A = accesorios_del_coche[size_t(S - NumOfertasDeCoches)];
		L.Add(FString::Printf("%s: %s. Se monta junto al coche desde tus bienes (P).", *texto(A.Nombre), *texto_pts(A.Precio)));
		L.Add(FString::Printf("Tu dinero: %s", *texto_pts(Vida.Dinero)));
		L.Add(TEXT("1 anterior · 2 siguiente · 3 comprarlo · Esc cerrar"));
		return L;
	}
	const OfertaDeCoche& O = Ofertas[size_t(S)];
	const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(O.Fila)];
	const FString Deposito = V.Deposito > 0 ? FString::Printf(", deposito de %d l", V.Deposito / 1000) : FString();
	// Power is in watts, at 735.49875 to the metric horsepower, and speed in millimetres per
	// second: 75000 shows as 102 CV and 50000 as 180 km/h.
	L.Add(FString::Printf("%s: %d plazas, %s, %d CV, %d km/h%s", *texto(V.Nombre), V.Plazas, palabra_del_motor(V.Motor),
		int32(std::lround(float(V.Potencia) / 735.49875f)), int32(std::lround(float(V.VelocidadMaxima) * 0.0036f)), *Deposito));
	L.Add(FString::Printf("Al contado: %s (precio %s + %s de impuestos, gestoria y placas)", *texto_pts(O.Precio + O.GastosDeCompra()),
		*texto_pts(O.Precio), *texto_pts(O.GastosDeCompra())));
	// When this is not above zero the vehicle is cash only: the credit line gives way to a notice
	// and keys 4 and 5 are left out below.
	const int32 Maximo = V.PlazoMaximo();
	const int32 Plazo = std::min(plazos_de_la_financiera[size_t(std::clamp(PlazoDelConcesionario, 0, 4))], std::max(Maximo, 12));
	if (Maximo > 0)
	{
		const CondicionesDeCredito C = condiciones_de_credito(O, Plazo);
		L.Add(FString::Printf("Financiado a %d meses: entrada %s y %d cuotas de %s (total %s)", Plazo, *texto_pts(C.Entrada), Plazo, *texto_pts(C.Cuota),
			*texto_pts(C.Total)));
	}
	else L.Add(TEXT("Este no se financia: solo al contado."));
	PedidoDeVehiculo P;
	const double Minuto = G->HoraDelDia * 60.0;
	if (PedidoDeCoche(P))
	{
		// The purchase is listed until it reaches state 4; after that only the line about the
		// owned vehicle remains.
		const uint8 Estado = estado_del_pedido(P, G->Dia, Minuto);
		if (Estado != 4)
			L.Add(FString::Printf("Tu compra: %s · entrega en casa el dia %d a las %02d:%02d", *texto(nombres_de_estado_del_pedido[Estado]),
				entrega_del_vehiculo(P).DiaDeEntrega + 1, 11, 0));
	}
	if (!concesionario_abierto(G->Dia, Minuto)) L.Add(FString::Printf("En obras: abre el dia %d.", dia_de_apertura_del_concesionario() + 1));
	if (const VehiculoDeCatalogo* Mio = vehiculo_de_catalogo(Vida.Vehiculo))
	{
		const FString Deuda = Vida.CuotasPendientes < 1 ? FString(TEXT(" Pagado."))
		                                                : FString::Printf(" Debes %s: %d cuotas de %s.", *texto_pts(Vida.DeudaDelVehiculo), Vida.CuotasPendientes,
		                                                      *texto_pts(Vida.CuotaDelVehiculo));
		L.Add(FString::Printf("Ya tienes un %s.%s", *texto(Mio->Nombre), *Deuda));
	}
	L.Add(FString::Printf("Tu dinero: %s", *texto_pts(Vida.Dinero)));
	L.Add(Maximo > 0 ? FString::Printf("1 anterior · 2 siguiente · 3 al contado · 4 financiar a %d meses · 5 otro plazo · Esc cerrar", Plazo)
	                 : FString(TEXT("1 anterior · 2 siguiente · 3 al contado · Esc cerrar")));
	return L;
}

// ---- The loan and the delivery home

void AMulvoPlayerController::CobrarCuotasDelVehiculo()
{
	const AMulvoPrimeraEscenaGameMode* G = modo_de(this);
	// A day gone back to was booked when the game passed it.
	if (!G || G->Dia == UltimoDiaDeCuotas || !G->SeCuentaHoy()) return;
	// Marked before anything is charged, so further calls on the same day stop at the check above
	// and no instalment is booked twice.
	UltimoDiaDeCuotas = G->Dia;
	const std::vector<MovimientoDelPrestamo> Movimientos = cuotas_del_vehiculo(Vida, G->Dia);
	for (const MovimientoDelPrestamo& M : Movimientos)
	{
		if (M.Tipo == "cuota") Avisar(FString::Printf("Cuota del vehiculo: %s", *texto_pts(M.Importe)));
		else if (M.Tipo == "prestamo pagado") Avisar(TEXT("Has pagado la ultima cuota: el vehiculo es tuyo del todo"));
		else if (M.Tipo == "impago") Avisar(FString::Printf("No has podido pagar la cuota de %s: al tercer impago, embargo", *texto_pts(M.Importe)));
		else if (M.Tipo == "embargo") Avisar(TEXT("La financiera embarga tu vehiculo por impago"));
	}
	// Saves only when the loan moved, not on every new day.
	if (!Movimientos.empty()) GuardarPartidaLocal();
}

// Advances the delivery by one frame. Returns true while the vehicle is still on its way, and
// false when there is no order or it has been handed over. Bodies are created when a stage needs
// them and removed when it ends.
bool AMulvoPlayerController::EntregarVehiculo(float DeltaTime)
{
	AMulvoPrimeraEscenaGameMode* G = modo_de(this);
	UWorld* W = GetWorld();
	// Takes the pointer by reference and clears it: a later stage finds it empty and can spawn
	// again, and calling this on an empty one does no harm.
	const auto quitar = [](TObjectPtr<AMulvoCuerpo>& C) {
		if (C) C->Destroy();
		C = nullptr;
	};
	PedidoDeVehiculo P;
	// P is filled by the last test, so past this block it holds a real order. Without one, both
	// delivery bodies are removed.
	if (!G || !W || !PedidoDeCoche(P))
	{
		quitar(RepartoVehiculo);
		quitar(RepartoAPie);
		return false;
	}
	const int32 Dia = G->Dia;
	const double Minuto = G->HoraDelDia * 60.0;
	const uint8 Estado = estado_del_pedido(P, Dia, Minuto);
	const EntregaDeVehiculo E = entrega_del_vehiculo(P);
	const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(P.Fila)];
	// Each change of state is told once. With -1 no earlier state is known, so the first pass only
	// records the current one. State 2 has no message.
	if (int32(Estado) != UltimoEstadoDelPedido && UltimoEstadoDelPedido != -1)
	{
		if (Estado == 1) Avisar(TEXT("Tu vehiculo viene de fabrica en el portacoches de hoy"));
		else if (Estado == 3)
			Avisar(E.EnFurgoneta ? TEXT("La furgoneta de reparto sale hacia tu casa con tu vehiculo")
			                     : TEXT("Un empleado del concesionario sale hacia tu casa con tu coche"));
		else if (Estado == 4) Avisar(FString::Printf("Te han traido el %s: esta aparcado en casa y te dan las dos llaves", *texto(V.Nombre)));
	}
	UltimoEstadoDelPedido = int8(Estado);

	// Spawned at the parking spot by the house: without a path, that is where it stays.
	FVector Aparcamiento;
	FRotator GiroDelAparcamiento;
	if (!G->SitioDelCocheEnCasa(Aparcamiento, GiroDelAparcamiento)) Aparcamiento = FVector(), GiroDelAparcamiento = FRotator();
	// The result may be null if spawning fails; en_el_camino checks for that before moving
	// anything.
	const auto nuevo = [W, Aparcamiento, GiroDelAparcamiento](const DescripcionDeCuerpo& D) {
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		AMulvoCuerpo* C = W->SpawnActor<AMulvoCuerpo>(Aparcamiento, GiroDelAparcamiento, Siempre);
		if (C) C->Construir(D, false, 0, 0, {});
		return C;
	};
	// F is the fraction of the path covered, from 0 to 1. Height comes from the ground rather than
	// the path, and the heading from the direction of travel: (0, 1) gives a yaw of 90 degrees.
	const auto en_el_camino = [G, DeltaTime](AMulvoCuerpo* C, const TArray<FVector>& Camino, double F, float Velocidad) {
		FVector Pos, Dir;
		if (!C || !punto_del_camino(Camino, F, Pos, Dir)) return;
		Pos.Z = G->AlturaDelSuelo(Pos);
		C->SetActorLocationAndRotation(Pos, FRotator(0.0, std::atan2(Dir.Y, Dir.X) * 57.29577951308232, 0.0));
		C->Animar(DeltaTime, Velocidad, 1);
	};

	// The employee walks back from the house, 11:00 to 11:25.
	const double Vuelta = Minuto - 660.0;
	if (!E.EnFurgoneta && Dia == E.DiaDeEntrega && Vuelta >= 0.0 && Vuelta <= 25.0)
	{
		// The seed comes from the vehicle's own, so the same employee appears if the body has to
		// be created again.
		if (!RepartoAPie) RepartoAPie = nuevo(cuerpo_de_persona(Vida.SemillaDelVehiculo ^ 0xE3B1ull));
		TArray<FVector> Camino;
		G->CaminoAlSitio(Camino);
		// 25 minutes times 0.04 is the whole path; at 11:10 the employee has covered 0.4 of it.
		en_el_camino(RepartoAPie, Camino, Vuelta * 0.04, 120.f);
	}
	else quitar(RepartoAPie);

	TArray<FVector> Camino;
	if (Estado != 4) quitar(CuerpoVehiculo); // the car parked at home waits for its handover
	if (Estado == 4)
	{
		// After the handover the van drives back. It is not spawned here: only a van left over
		// from the outward trip returns.
		if (RepartoVehiculo && E.EnFurgoneta && Dia == E.DiaDeEntrega && Vuelta >= 0.0 && Vuelta <= 25.0)
		{
			G->CaminoAlConcesionario(Camino);
			// The path runs from the dealership to the house, so it is reversed for the way back.
			std::reverse(Camino.begin(), Camino.end());
			en_el_camino(RepartoVehiculo, Camino, Vuelta * 0.04, 300.f);
		}
		else quitar(RepartoVehiculo);
		return false;
	}
	if (Estado == 3)
	{
		// The body on the road is either the delivery van or the bought car itself, driven by the
		// employee.
		if (!RepartoVehiculo)
			RepartoVehiculo = nuevo(E.EnFurgoneta ? cuerpo_de_vehiculo(VehiculoFurgoneta, Vida.SemillaDelVehiculo ^ 0xF0ull, false)
			                                      : malla_de_coche(int64(P.Fila), Vida.SemillaDelVehiculo));
		G->CaminoAlConcesionario(Camino);
		// The trip takes from 10:30 to 11:00, minutes 630 to 660: at 10:45 F is 0.5. Before the
		// delivery day it stays at the start, and after it at the end.
		const double F = Dia == E.DiaDeEntrega ? std::clamp((Minuto - 630.0) / 30.0, 0.0, 1.0) : E.DiaDeEntrega < Dia ? 1.0 : 0.0;
		en_el_camino(RepartoVehiculo, Camino, F, 400.f);
	}
	else quitar(RepartoVehiculo);
	return true;
}
