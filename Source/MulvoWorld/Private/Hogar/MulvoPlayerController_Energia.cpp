// The own car's energy: refuelling at the village station, the traction battery charged at home or at the
// station's fast charger and worn by use and by the calendar, the workshop's battery change, the garage's
// wallbox and the conversion of a petrol car to LPG.
#include "Calendario/reloj.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Hogar/luz_y_butano.h"
#include "Aldea/obra_del_pueblo.h"
#include "Vehiculos/gasolinera_del_pueblo.h"
#include "Vehiculos/motor_del_coche.h"
#include "Vida/dias_del_curso.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	// Returns null for a null actor, an actor without a world or a world without this game mode,
	// so callers test the result before using it.
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	FString texto(std::string_view S) { return FString(std::string(S).c_str()); }

	// In millilitres, like GlpDelVehiculo, from which Repostar works out the room left: 40000 is
	// 40 litres.
	constexpr int32 DepositoDeGlp = 40000;
	constexpr int32 PrecioDelWallbox = 120000;
	constexpr int32 PrecioDelGlp = 180000;
	constexpr double AlcanceDelCargador = 1500.0;

	// Height is left out, so a car parked above or below a charger is judged only by its distance
	// on the ground.
	double distancia_en_planta(const FVector& A, const FVector& B) { return std::hypot(A.X - B.X, A.Y - B.Y); }
}

// Starts from a copy of the catalogue row and lays the saved changes over it, so the shared
// catalogue stays untouched. The result is empty when the catalogue has no row for the saved
// vehicle.
std::optional<VehiculoDeCatalogo> AMulvoPlayerController::FichaDelVehiculoPropio() const
{
	const VehiculoDeCatalogo* Fila = vehiculo_de_catalogo(Vida.Vehiculo);
	if (!Fila) return std::nullopt;
	VehiculoDeCatalogo V = *Fila;
	// A negative DiaDelGlp means no conversion. With DiaDelGlp 12 the car keeps its catalogue
	// traction type through day 11 and becomes type 3 on day 12.
	if (Vida.DiaDelGlp >= 0 && DiaDeJuego() >= Vida.DiaDelGlp) V.TipoDeTraccion = 3;
	// Slot 2 of the saved battery is its capacity. While it is zero the catalogue figure stands;
	// otherwise the capacity left after wear replaces it.
	if (V.Bateria > 0 && Vida.BateriaDeTraccion[2] > 0) V.Bateria = capacidad_efectiva(Vida.BateriaDeTraccion);
	return V;
}

// ---- Refuelling

bool AMulvoPlayerController::CocheJuntoAlSurtidor(const AActor* Coche, const AActor* Surtidor)
{
	return Coche && Surtidor && FVector::Dist2D(Coche->GetActorLocation(), Surtidor->GetActorLocation()) <= 900.0;
}

// Returns the first pump in the object list that is within reach, which need not be the nearest.
// The result is null without a car body or a game mode.
AMulvoObjetoMundo* AMulvoPlayerController::SurtidorJuntoAlCoche() const
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !CuerpoVehiculo) return nullptr;
	for (AMulvoObjetoMundo* O : GM->Objetos)
		if (O && O->Tipo == uint8(EMulvoObjetoTipo::Surtidor) && CocheJuntoAlSurtidor(CuerpoVehiculo, O)) return O;
	return nullptr;
}

// Chooses the energy, measures the room in its tank and asks vender_carburante for a sale. Only an
// accepted sale touches the money, the tank, the refuelling log and the save.
void AMulvoPlayerController::Repostar(int32 Pedida)
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	if (Vida.Vehiculo < 0 || !ComprobarPedidoDeCoche())
	{
		Avisar("No tienes vehiculo que repostar");
		return;
	}
	EstadoDeGasolinera Estado;
	GM->EstadoDeLaGasolinera(Estado);
	if (!Estado.Abierta)
	{
		Avisar("La gasolinera abre con el concesionario");
		return;
	}
	// Runs before the tank levels in Vida are read below; those levels are copied back to Mecanica
	// after the sale.
	GuardarEstadoDelCoche();
	const VehiculoDeCatalogo V = *FichaDelVehiculoPropio();
	const uint8 Tipo = V.TipoDeMotor();
	if (Tipo == 5 || Tipo == 8)
	{
		Avisar("Es electrico: se carga en el enchufe de casa, no en el surtidor");
		return;
	}
	const bool bTractor = V.Clase == 9;
	// The default by engine type: 1 takes energy 2, or 3 for a vehicle of class 9; 2 takes 5; 3
	// takes 6; the rest take 0.
	uint8 Energia = Tipo == 1 ? (bTractor ? 3 : 2) : Tipo == 2 ? 5 : Tipo == 3 ? 6 : 0;
	// A request within range replaces the default even if it does not suit the engine, because the
	// sale receives the engine type too. A request out of range leaves the default in place.
	if (Pedida >= 0 && Pedida < NumEnergias) Energia = uint8(Pedida);
	// Energy 6 has its own tank of fixed size; the others share the tank whose size comes from the
	// catalogue.
	int64 Quiere = Energia == 6 ? DepositoDeGlp - int64(Vida.GlpDelVehiculo) : int64(V.Deposito) - int64(Vida.CombustibleDelVehiculo);
	// An overfull tank counts as no room, and the rest is cut to whole litres. A 50000 ml tank
	// holding 12345 has room for 37655 and asks for 37000; under one litre of room is treated as
	// full.
	Quiere = std::max<int64>(Quiere, 0) / 1000 * 1000;
	if (Quiere == 0)
	{
		Avisar("El deposito esta lleno");
		return;
	}
	const bool bHomologado = Vida.DiaDelGlp >= 0 && DiaDeJuego() >= Vida.DiaDelGlp;
	// The money goes in as hundredths of a peseta, so 5000 pts becomes 500000. It is widened to 64
	// bits first because the product could overflow an int32.
	const VentaDeCarburante Venta = vender_carburante(Estado, Energia, Quiere, int64(Vida.Dinero) * 100, Tipo, bTractor, bHomologado);
	const FichaDeEnergia& F = ficha_de_energia(Energia);
	if (!Venta.Ok)
	{
		Avisar(FString::Printf("%s: %s", *texto(F.Nombre), *texto(Venta.Motivo)));
		return;
	}
	const DesgloseDePrecio& D = Venta.Desglose;
	// Part of a peseta is charged as a whole one: a total of 123401 hundredths costs 1235 pts, and
	// 123400 costs 1234. A total within the money passed above can therefore never cost more than
	// Vida.Dinero.
	const int64 Pesetas = (D.Total + 99) / 100;
	Vida.Dinero = int32(int64(Vida.Dinero) - Pesetas);
	int32& Tanque = Energia == 6 ? Vida.GlpDelVehiculo : Vida.CombustibleDelVehiculo;
	Tanque = int32(int64(Tanque) + Venta.Mililitros);
	// The log holds the day, the minute of the day, the energy and the millilitres. The station's
	// forecast in InformeDeLaGasolinera is computed from this list.
	Vida.ListaDeRepostajes.push_back({DiaDeJuego(), int32(GM->HoraDelDia * 60.0), int32(Energia), int32(Venta.Mililitros)});
	// The running mechanics keep their own tank levels, so they must be given the new ones
	// whenever they exist.
	if (Mecanica)
	{
		Mecanica->Combustible = double(Vida.CombustibleDelVehiculo);
		Mecanica->Glp = double(Vida.GlpDelVehiculo);
	}
	// Each share is rounded down while the price was rounded up, so the three shares can add up to
	// slightly less than the price shown.
	Avisar(FString::Printf("Repostas %.1f l de %s: %lld pts (Hacienda %lld, gasolinera %lld, refineria %lld)", double(Venta.Mililitros) * 0.001,
	                       *texto(F.Nombre), (long long)Pesetas, (long long)((D.Impuesto + D.Iva) / 100), (long long)(D.Margen / 100),
	                       (long long)(D.Refineria / 100)));
	GuardarPartidaLocal();
}

// Gives an empty list without a game mode and a single line when the station is closed. Otherwise
// it lists stocks, sales and the next tanker.
TArray<FString> AMulvoPlayerController::InformeDeLaGasolinera()
{
	TArray<FString> L;
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return L;
	EstadoDeGasolinera E;
	GM->EstadoDeLaGasolinera(E);
	if (!E.Abierta)
	{
		L.Add("Gasolinera del pueblo: cerrada; abre con el concesionario");
		return L;
	}
	L.Add(FString::Printf("Gasolinera del pueblo, dia %d: %d cisternas recibidas", GM->Dia + 1, E.Repartos));
	// Energies with no capacity here are skipped, but the printed number stays the table index,
	// which is the number Repostar accepts as a request.
	for (int32 I = 0; I < NumEnergias; ++I)
		if (E.Capacidades[size_t(I)] > 0)
		{
			const FichaDeEnergia& F = fichas_de_energia[size_t(I)];
			L.Add(FString::Printf("  %d %s: %lld de %lld l, %lld pts/l", I, *texto(F.Nombre), (long long)(E.Existencias[size_t(I)] / 1000),
			                      (long long)(E.Capacidades[size_t(I)] / 1000), (long long)(F.Precio / 100)));
		}
	L.Add(FString::Printf("  Ventas %lld pts: Hacienda %lld, refineria %lld, gasolinera %lld", (long long)(E.Sumas[0] / 100),
	                      (long long)(E.Sumas[1] / 100), (long long)(E.Sumas[2] / 100), (long long)(E.Sumas[3] / 100)));
	// The next tanker: the first of the next 60 mornings on which a delivery is due.
	RepeticionDeLaGasolinera Adelante = GM->RepeticionDeLaGasolinera;
	int32 Cisterna = -1;
	// The search runs on Adelante, a copy, from today onwards. It stops at the first delivery
	// found or at the last day of the course, whichever comes first.
	for (int64 D = GM->Dia; D <= std::min<int64>(int64(GM->Dia) + 60, DiaMaximoDelCurso) && Cisterna < 0; ++D)
	{
		const EstadoDeGasolinera A = Adelante.Estado(int32(D), 514.0, GM->Semilla, Vida.ListaDeRepostajes);
		// Minute 580 is 9:40. Today's delivery counts only before that time; afterwards the search
		// moves on to later days.
		if (A.DiaDelReparto == D && (D > GM->Dia || GM->HoraDelDia * 60.0 < 580.0)) Cisterna = int32(D);
	}
	// Days are counted from 0 inside and shown from 1, hence the added one.
	L.Add(Cisterna >= 0 ? FString::Printf("  La cisterna viene el dia %d a las 9:40", Cisterna + 1)
	                    : FString("  Ninguna cisterna pedida en los proximos 60 dias"));
	return L;
}

// ---- The traction battery

BateriaDeTraccion AMulvoPlayerController::EstadoDeBateria() const { return bateria_guardada(Vida.BateriaDeTraccion); }

// Every change of battery state goes through here so that the stored charge cannot stay above what
// the worn battery holds.
void AMulvoPlayerController::PonerEstadoDeBateria(const BateriaDeTraccion& B)
{
	guardar_bateria(Vida.BateriaDeTraccion, B);
	// Health and memory are in thousandths. With 20000 Wh, health 900 and memory 50, health leaves
	// 18000 and memory takes 900 of those, giving 17100.
	const int64 Capacidad = int64(double(B.CapacidadWh) * B.Salud * 0.001 - double(B.CapacidadWh) * B.Salud * B.Memoria * 1e-6);
	// The charge is only ever lowered here. A negative charge, which CargarBateria reads as full,
	// passes through unchanged.
	if (Capacidad < Vida.CargaDeBateria) Vida.CargaDeBateria = int32(Capacidad);
}

double AMulvoPlayerController::EmpujeDeBase(uint8 Tipo, int32 Dia) const { return empuje_de_base(Vida.DatosDelCurso.semilla, Tipo, Dia); }

double AMulvoPlayerController::EmpujeDeTecnologia(uint8 Tipo, int32 Dia) const
{
	return empuje_de_tecnologia(Vida.DatosDelCurso.semilla, Vida.DatosDelCurso.Decisiones, Tipo, Dia);
}

// Combines the maker of the present battery with today's technology push for its chemistry, so the
// factor changes with the day as well as with the battery.
double AMulvoPlayerController::FactorDeDesgaste() const
{
	const BateriaDeTraccion B = EstadoDeBateria();
	const int32 Hoy = DiaDeJuego();
	return factor_de_desgaste(B.Fabricante, EmpujeDeTecnologia(fichas_de_quimica[B.Quimica].Empuja, Hoy), Hoy);
}

// An unknown technology returns false and leaves Dia as it was; callers start it at 0 and then
// apply no market limit. When it returns true, callers read a negative day as not on sale.
bool AMulvoPlayerController::DiaDeMercado(uint64 Id, int32& Dia) const
{
	const Tecnologia* T = tecnologia_por_id(Id);
	if (!T) return false;
	Dia = mercado_de_tecnologia(*T, Vida.DatosDelCurso, OpcionesDeMercado{1.0, 0.0, false}).dia_de_venta;
	return true;
}

// Charges the parked car for the minutes passed since the previous call. It returns true when
// energy was added, or when there is no car to charge and the clock had not been set before.
bool AMulvoPlayerController::CargarBateria(int32 Dia, double Minuto)
{
	const int64 Ahora = int64(Dia) * 1440 + int64(Minuto);
	const int64 Antes = Vida.MinutoDeLaUltimaCarga;
	// The time is stored before any early return, so minutes spent driving or out of reach of a
	// charger are not credited as charging later.
	Vida.MinutoDeLaUltimaCarga = int32(Ahora);
	if (Vida.Vehiculo < 0 || !ComprobarPedidoDeCoche() || Conduciendo) return Antes == -1;
	const VehiculoDeCatalogo V = *FichaDelVehiculoPropio();
	const int64 E = V.Bateria;
	// The first call only sets the clock. A repeat within the same minute, or a clock that went
	// back, adds nothing.
	if (E <= 0 || V.TipoDeMotor() == 6 || Antes == -1 || Antes >= Ahora) return false;
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !CuerpoVehiculo) return false;
	const FVector Coche = CuerpoVehiculo->GetActorLocation();
	FVector Sitio;
	FRotator Giro;
	const bool bEnCasa = GM->SitioDelCocheEnCasa(Sitio, Giro) && distancia_en_planta(Coche, Sitio) <= AlcanceDelCargador;
	if (!bEnCasa)
	{
		int32 Mercado = 0;
		if (DiaDeMercado(TecnologiaDeCargaRapida, Mercado) && (Mercado < 0 || Mercado > Dia)) return false;
		FVector Cargador;
		// The station's charger works from ten days after the technology reaches the market: with
		// market day 100, from day 110.
		if (Dia < Mercado + 10 || !GM->PosicionDeActorGuardado(Cargador) || distancia_en_planta(Coche, Cargador) > AlcanceDelCargador) return false;
	}
	GuardarEstadoDelCoche();
	// A negative stored charge means it was never set and counts as a full battery.
	const int64 Carga = Vida.CargaDeBateria < 0 ? E : Vida.CargaDeBateria;
	// Away from home the rate is 50 kW. At home the wallbox rate applies from its installation
	// day, and the ordinary socket's rate before that.
	const double Kw = !bEnCasa ? 50.0 : (Vida.DiaDelWallbox >= 0 && Dia >= Vida.DiaDelWallbox) ? double(fichas_de_cargador[1].Kw) : KwDelEnchufe;
	BateriaDeTraccion B = EstadoDeBateria();
	// At the station the energy is limited by what the player's money buys, with debts counted as
	// zero. At home nothing is paid on the spot and -1 is passed instead.
	const PasoDeCarga P =
	    paso_de_carga(B, Carga, E, Ahora - Antes, Kw, bEnCasa ? -1 : wh_de_carga_rapida(std::max(Vida.Dinero, 0)), FactorDeDesgaste());
	if (P.Anadido <= 0) return false;
	if (!bEnCasa) Vida.Dinero = int32(int64(Vida.Dinero) - pesetas_de_carga_rapida(P.Anadido));
	if (P.Terminada) Avisar(bEnCasa ? "El coche ha terminado de cargar en el garaje" : "Carga rapida terminada en la gasolinera");
	// This comes before the charge is written because it may lower CargaDeBateria. The next line
	// then sets the charge from the value read before the step.
	PonerEstadoDeBateria(B);
	Vida.CargaDeBateria = int32(Carga + P.Anadido);
	if (bEnCasa) Vida.EnergiaCargadaEnCasa = int32(int64(Vida.EnergiaCargadaEnCasa) + P.Anadido);
	if (Mecanica) Mecanica->CargaDeTraccion = double(Vida.CargaDeBateria);
	return true;
}

// ---- The workshop and the garage

namespace
{
	// One battery on offer: its chemistry and maker are indexes into their tables, and the price
	// is in pesetas.
	struct OfertaDeBateria
	{
		int32 Quimica = 0, Fabricante = 0, Precio = 0;
	};
}

// The number is a position in a list rebuilt from today's market on each call, so the same number
// can mean another battery on another day. A number outside the list only reports how many there
// are.
void AMulvoPlayerController::CambiarBateria(int32 N)
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	const int32 Capacidad = Vida.BateriaDeTraccion[2];
	if (!GM || Vida.Vehiculo < 0 || Capacidad <= 0)
	{
		Avisar("Tu vehiculo no lleva bateria de traccion");
		return;
	}
	const int32 Hoy = DiaDeJuego();
	const double Ano = ano_fraccionario_de_la_partida(Hoy);
	TArray<OfertaDeBateria> Ofertas;
	for (int32 Q = 1; Q <= 5; ++Q)
	{
		int32 Mercado = 0;
		// The market identifier is 50 plus the chemistry, so chemistry 3 looks up technology 53.
		// Chemistries not yet on sale are skipped.
		if (DiaDeMercado(50 + uint64(Q), Mercado) && (Mercado < 0 || Mercado > Hoy)) continue;
		const double Empuje = EmpujeDeTecnologia(fichas_de_quimica[size_t(Q)].Empuja, Hoy);
		for (int32 F = 0; F < 6; ++F)
		{
			const FichaDeFabricanteDeBaterias& Fab = fabricantes_de_baterias[size_t(F)];
			// Quimicas is a bit mask of the chemistries a maker builds. A mask of 10 has bits 1
			// and 3 set, so chemistry 3 is offered and chemistry 2 is not. Makers not yet founded
			// are left out.
			if (!(Fab.Quimicas >> Q & 1) || Ano < double(Fab.Fundacion)) continue;
			Ofertas.Add({Q, F, precio_de_bateria_nueva(uint8(Q), uint8(F), Capacidad, Empuje, Hoy, Mercado)});
		}
	}
	if (N < 0 || N >= Ofertas.Num())
	{
		Avisar(FString::Printf("En el taller hay %d baterias para tu coche (mulvo.CambiarBateria n)", Ofertas.Num()));
		return;
	}
	const OfertaDeBateria O = Ofertas[N];
	if (Vida.Dinero < O.Precio)
	{
		Avisar(FString::Printf("La bateria nueva cuesta %d pts", O.Precio));
		return;
	}
	GuardarEstadoDelCoche();
	// The player must be out of the car before RetirarCoche takes it away further down.
	if (Conduciendo) BajarseDelCoche(true);
	Vida.Dinero -= O.Precio;
	BateriaDeTraccion B;
	B.Quimica = uint8(O.Quimica), B.Fabricante = uint8(O.Fabricante), B.CapacidadWh = Capacidad;
	Vida.BateriaDeTraccion[6] = Hoy;
	PonerEstadoDeBateria(B);
	// The new battery arrives at 80 per cent: 20000 Wh gives 16000. It is set after
	// PonerEstadoDeBateria, which had compared the old battery's charge.
	Vida.CargaDeBateria = Capacidad * 8 / 10;
	// The order is dated again to this moment, as TransformarGlp does, so the car comes back
	// through the ordinary delivery. PedidoDeCoche is read only after these fields are set.
	Vida.DiaDelPedido = Hoy, Vida.PedidoEnExposicion = true, Vida.MinutoDelPedido = int32(GM->HoraDelDia * 60.0);
	AnotarHecho(7, fichas_de_quimica[size_t(O.Quimica)].Empuja);
	RetirarCoche();
	PedidoDeVehiculo P;
	PedidoDeCoche(P);
	Avisar(FString::Printf("Bateria nueva de %s (%s): %d pts. Te traen el coche el dia %d a las 11:00", *texto(fichas_de_quimica[size_t(O.Quimica)].Nombre),
	                       *texto(fabricantes_de_baterias[size_t(O.Fabricante)].Nombre), O.Precio, entrega_del_vehiculo(P).DiaDeEntrega + 1));
	GuardarPartidaLocal();
}

void AMulvoPlayerController::Wallbox()
{
	if (!ModoDe(this)) return;
	const int32 Hoy = DiaDeJuego();
	int32 Mercado = 0;
	if (DiaDeMercado(TecnologiaDelWallbox, Mercado) && (Mercado < 0 || Mercado > Hoy))
	{
		Avisar("Aun no existen los wallbox: llegaran cuando la sociedad empuje lo electrico");
		return;
	}
	// The day is set when ordering, so a wallbox still waiting for the electrician already blocks
	// a second order.
	if (Vida.DiaDelWallbox >= 0)
	{
		Avisar("Ya tienes wallbox en el garaje");
		return;
	}
	if (Vida.Dinero < PrecioDelWallbox)
	{
		Avisar(FString::Printf("El wallbox con su instalacion cuesta %d pts", PrecioDelWallbox));
		return;
	}
	Vida.Dinero -= PrecioDelWallbox;
	// Counting starts tomorrow, so it is never ready on the day it is ordered. CargarBateria uses
	// the faster rate from this day on.
	Vida.DiaDelWallbox = sumar_dias_laborables(Hoy + 1, 0);
	AnotarHecho(7, 8);
	Avisar(FString::Printf("Wallbox encargado: %d pts. El electricista lo instala el dia %d", PrecioDelWallbox, Vida.DiaDelWallbox + 1));
	GuardarPartidaLocal();
}

void AMulvoPlayerController::TransformarGlp()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return;
	if (Vida.Vehiculo < 0 || !ComprobarPedidoDeCoche())
	{
		Avisar("No tienes coche que transformar");
		return;
	}
	// This reads the plain catalogue row rather than FichaDelVehiculoPropio, so the checks see the
	// car as it was sold.
	const VehiculoDeCatalogo& V = VehiculosDelConcesionario[size_t(Vida.Vehiculo)];
	// DiaDelGlp leaves -1 as soon as a conversion is ordered, which blocks a second one even while
	// the car is still in the workshop.
	if (V.Motor != 2 || V.Bateria > 0 || V.TipoDeMotor() != 0 || V.Clase == 1 || Vida.DiaDelGlp != -1)
	{
		Avisar("A GLP solo se transforma un coche de gasolina (y una vez)");
		return;
	}
	const int32 Hoy = DiaDeJuego();
	if (!concesionario_abierto(Hoy, GM->HoraDelDia * 60.0))
	{
		Avisar("El taller del concesionario aun esta en obras");
		return;
	}
	if (Vida.Dinero < PrecioDelGlp)
	{
		Avisar(FString::Printf("La transformacion cuesta %d pts", PrecioDelGlp));
		return;
	}
	GuardarEstadoDelCoche();
	if (Conduciendo) BajarseDelCoche(true);
	Vida.Dinero -= PrecioDelGlp;
	Vida.DiaDelPedido = Hoy, Vida.PedidoEnExposicion = true, Vida.MinutoDelPedido = int32(GM->HoraDelDia * 60.0);
	// Two working days from today. Until then FichaDelVehiculoPropio still gives the old traction
	// type and Repostar does not count the car as approved for LPG.
	Vida.DiaDelGlp = sumar_dias_laborables(Hoy, 2);
	Vida.GlpDelVehiculo = 0;
	AnotarHecho(7, 3);
	RetirarCoche();
	Avisar(FString::Printf("Transformacion a GLP: %d pts. El coche se queda en el taller (deposito toroidal, homologacion e ITV de reforma) y te lo traen "
	                       "a casa el dia %d a las 11:00",
	                       PrecioDelGlp, Vida.DiaDelGlp + 1));
	GuardarPartidaLocal();
}
