// Premises from the street: the doors of the towns, the use key at a door or a shop building,
// the room built 30 m under the door with its lights, clerk and customers, the prompt line, and
// leaving back to the street spot. The life of the room is in _EscenaDelLocal.cpp.
#include "Calendario/reloj.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoMunicipio.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Empresas/busqueda_de_locales.h"
#include "Edificios/escena_del_local.h"
#include "Edificios/interior_de_local.h"
#include "Edificios/ocupantes_de_local.h"
#include "Empresas/precios_y_salarios.h"
#include "Framework/CharacterMovementComponent.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Modelos/cuerpos.h"
#include "Geo/azar.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Render/LightComponent.h"
#include "Render/SkyRecords.h"

#include <algorithm>
#include <cctype>
#include <cmath>

using mulvo::escena::PuertaDeLocal;

namespace
{
	constexpr double Grados = 180.0 / 3.14159265358979323846;

	// Squared distance on the ground plane, in square centimetres. Callers compare it with a
	// squared radius, which avoids a square root; height plays no part.
	double Dist2H(const FVector& A, const FVector& B) { return (A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y); }
	FVector PosicionDe(const PuertaDeLocal& P) { return FVector(P.Posicion[0], P.Posicion[1], P.Posicion[2]); }

	// Called after a teleport so the pawn does not carry its walking speed into the new place. A
	// pawn that is not a character is left as it is.
	void PararAlPeon(APawn* Peon)
	{
		if (ACharacter* Personaje = Cast<ACharacter>(Peon))
			if (UCharacterMovementComponent* M = Personaje->GetCharacterMovement()) M->StopMovementImmediately();
	}

	// The exposure (EV100) of a room lit by its lamps: its floor under the lamps reads light grey.
	constexpr float ExposicionDeLaSala = 5.0f;

	// Pins the exposure while the player is indoors and gives the street's minimum back on
	// leaving. AnimarElLocal calls this each frame of a visit, so entering has to be repeatable
	// without losing the saved values.
	void FijarExposicion(APostProcessVolume* Volumen, VisitaAlLocal& V, bool bDentro)
	{
		if (!Volumen) return;
		FPostProcessSettings& S = Volumen->Settings;
		if (bDentro)
		{
			// Saved on the first call only: a second save would read back the room's own 5.0 as if
			// it were the street's minimum.
			if (!V.ExposicionFijada)
			{
				V.MinimoDeExposicionActivo = S.bOverride_AutoExposureMinBrightness;
				V.MinimoDeExposicion = S.AutoExposureMinBrightness;
				V.ExposicionFijada = true;
			}
			// With minimum and maximum equal, automatic exposure has no range left to adapt in, so
			// the picture keeps one brightness.
			S.bOverride_AutoExposureMinBrightness = S.bOverride_AutoExposureMaxBrightness = true;
			S.AutoExposureMinBrightness = S.AutoExposureMaxBrightness = ExposicionDeLaSala;
			return;
		}
		// Without an earlier save there is nothing to restore, and the volume's settings stay
		// untouched.
		if (!V.ExposicionFijada) return;
		S.bOverride_AutoExposureMinBrightness = V.MinimoDeExposicionActivo;
		S.AutoExposureMinBrightness = V.MinimoDeExposicion;
		S.bOverride_AutoExposureMaxBrightness = false;
		V.ExposicionFijada = false;
	}

	std::string Minusculas(std::string S)
	{
		// The cast matters: tolower is undefined for negative values, which a plain char can hold
		// for bytes beyond ASCII.
		for (char& C : S) C = char(std::tolower(static_cast<unsigned char>(C)));
		return S;
	}

	// Takes the pointer by reference so that the caller's own variable becomes null;
	// EntrarEnElLocal relies on that when it asks whether a clerk already exists.
	template <typename T> void Destruir(T*& A)
	{
		if (A) A->Destroy();
		A = nullptr;
	}
}

// The door search over one town actor: the nearest door within the best squared distance so far and
// less than 4 m above or below the point.
static void BusquedaDePuerta(const AMulvoMunicipio& Actor, const FVector& P, double& Mejor, PuertaDeLocal& Salida, bool& bHallada)
{
	// Salida and bHallada are written only on a hit, so an actor without a nearer door leaves the
	// result of the previous actors standing.
	for (const PuertaDeLocal& D : Actor.Puertas)
		if (mulvo::escena::mas_cercano(D, P.X, P.Y, P.Z, Mejor))
		{
			Salida = D;
			bHallada = true;
		}
}

// The door filter of mulvo.IrAlLocal over one town actor.
static void FiltroDePuertas(const AMulvoMunicipio& Actor, const std::string& Tipo, const mulvo::escena::Empresa& E, int32 DiaDeLaSemana, int32 Minuto,
	TArray<PuertaDeLocal>& Salida)
{
	for (const PuertaDeLocal& D : Actor.Puertas)
		if (mulvo::escena::local_elegido(Tipo, D, E, DiaDeLaSemana, Minuto)) Salida.Add(D);
}

// Hour 13.5 gives minute 810. The clamp keeps an hour of exactly 24.0 at 1439, inside the day,
// instead of 1440.
int32 AMulvoPrimeraEscenaGameMode::MinutoDelDia() const { return std::clamp(int32(std::floor(HoraDelDia * 60.0)), 0, 1439); }

// The home village goes first and is skipped if the map holds it too, so its doors are not
// searched or listed twice.
TArray<const AMulvoMunicipio*> AMulvoPrimeraEscenaGameMode::ActoresConPuertas() const
{
	TArray<const AMulvoMunicipio*> Salida;
	if (AldeaVista) Salida.Add(AldeaVista);
	for (const auto& [Clave, A] : MunicipiosVistos)
		if (A && A != AldeaVista) Salida.Add(A);
	return Salida;
}

bool AMulvoPrimeraEscenaGameMode::PuertaDeLocalCercana(const FVector& P, double Radio, PuertaDeLocal& Salida) const
{
	// The test door wins as soon as it is within the radius, even when a real door is closer.
	if (Visita.HayPuertaDePrueba && Dist2H(P, PosicionDe(Visita.PuertaDePrueba)) <= Radio * Radio)
	{
		Salida = Visita.PuertaDePrueba;
		return true;
	}
	// Starting from the squared radius makes the reach itself the first distance to beat.
	double Mejor = Radio * Radio;
	bool bHallada = false;
	for (const AMulvoMunicipio* A : ActoresConPuertas()) BusquedaDePuerta(*A, P, Mejor, Salida, bHallada);
	return bHallada;
}

// Inside a room the pawn stands far below the town, so its own position would mislead anything
// measured in the street. The spot where the visit began, or the town hall's door, is given
// instead.
FVector AMulvoPrimeraEscenaGameMode::PosicionEnLaCalle(const FVector& Posicion) const
{
	if (EnElLocal) return Visita.PuntoEnLaCalle;
	if (EnElAyuntamiento) return VisitaDelAyuntamiento.Puerta;
	return Posicion;
}

// Whether the player is still where he is being served: anywhere in a room, or within 4 m of the
// building shop last used. That is wider than the 2.6 m needed to open its counter, so a small
// step back does not end the dealing.
bool AMulvoPrimeraEscenaGameMode::JugadorCercaDelSitio() const
{
	if (EnElLocal) return true;
	if (!Visita.TiendaDeEdificio) return false;
	// The building shop counts only while it is open: its flag stays set after the visit.
	const int32 Semana = mulvo::escena::dia_de_la_semana(Dia);
	if (!mulvo::escena::oficio_abierto(Visita.Datos.tipo, Semana, MinutoDelDia())) return false;
	const AMulvoPlayerController* C = ControladorDelJugador();
	const APawn* Peon = C ? C->GetPawn() : nullptr;
	return Peon && Dist2H(Peon->GetActorLocation(), Visita.SitioDeLaTienda) <= 400.0 * 400.0;
}

// The use key. Indoors it tries the exit, the counter and then the bowling lanes; outdoors, shop
// buildings before doors. True means the key was answered, which includes a mere notice that the
// place is closed; false means nothing here took it.
bool AMulvoPrimeraEscenaGameMode::UsarLocal(AMulvoPlayerController* C)
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!W || !Peon || EnElAyuntamiento) return false;
	const FVector P = Peon->GetActorLocation();
	const Empresa& E = C->Vida.Empresa;
	const int32 Semana = mulvo::escena::dia_de_la_semana(Dia), Minuto = MinutoDelDia();

	if (EnElLocal)
	{
		// The exit is tested before the counter, so it wins where the two circles overlap.
		// IndicacionDeLocal uses the same order and radii; change them together or the prompt will
		// announce something the key does not do.
		if (Dist2H(P, Visita.Salida) <= 250.0 * 250.0)
		{
			SalirDelLocal(C);
			return true;
		}
		if (Dist2H(P, Visita.Mostrador) <= 260.0 * 260.0)
		{
			// This points into the stored name, so the name must not be reassigned before the last
			// use of Quien below.
			const char* Quien = *Visita.NombreDelDependiente;
			// A key of 0 marks a door tied to no plot, as the test door is, and must not match a
			// seat. The seat is tested before the company's businesses, so it takes precedence on
			// a shared plot.
			if (Visita.Clave != 0 && E.TieneSede && int64_t(E.Sede.ClaveDelSolar) == Visita.Clave)
			{
				C->AbrirPanelDeEmpresa(4);
				C->Avisar("Te sientas en el despacho de la sede");
			}
			else if (E.NegocioEn(uint64_t(Visita.Clave)))
			{
				C->AbrirPanelDeEmpresa(1);
				C->Avisar(FString::Printf("%s: buenas, jefe; aqui tienes las cuentas del mes", Quien));
			}
			else if (Visita.Datos.tipo != 18)
			{
				C->Avisar(FString::Printf("%s: buenas, ¿que le pongo?", Quien));
				C->AbrirMostrador();
			}
			else
			{
				C->AbrirPanelDeEmpresa(5);
				C->Avisar("El director de la sucursal: sientese, ¿en que puedo ayudarle?");
			}
			return true;
		}
		// A lane answers only when a game has been paid for; otherwise the key falls through to
		// the hint that sends the player to the counter.
		const int32 Pista = PistaLibreCercana(P, 120.0);
		if (Pista >= 0 && C->PartidasPagadas > 0) return C->EmpezarBolos(Pista);
		C->Avisar(FString::Printf("El mostrador, al fondo: te atiende %s", *Visita.NombreDelDependiente));
		return true;
	}

	// A shop in a building of its own serves from the street; the first within reach answers.
	for (AMulvoEdificio* Edificio : Edificios)
	{
		FVector Centro;
		// CentroDeLoMostrado fills Centro, so it has to come before the distance test in this
		// chain.
		if (!Edificio || !Edificio->TieneLocal || !CentroDeLoMostrado(*Edificio, Centro) || Dist2H(P, Centro) > 260.0 * 260.0) continue;
		const Local& L = Edificio->LocalDelEdificio;
		if (oficio_abierto(L.tipo, Semana, Minuto))
		{
			// This sale sets no EnElLocal. The type, the spot and the flag stored here are what
			// JugadorCercaDelSitio uses to tell whether the player is still at the shop.
			Visita.Datos = L;
			Visita.NombreDelDependiente = "el tendero";
			Visita.TiendaDeEdificio = true;
			Visita.SitioDeLaTienda = Centro;
			C->Avisar("El tendero: buenas, ¿que le pongo?");
			C->AbrirMostrador();
		}
		else C->Avisar(FString::Printf("La tienda esta cerrada: abre %s", texto_de_horario(L.tipo).c_str()));
		return true;
	}

	PuertaDeLocal Puerta;
	if (!PuertaDeLocalCercana(P, 230.0, Puerta)) return false;
	const Local& L = Puerta.Datos;
	// Any state but 0 cannot be walked into. The player's own business gets a notice, premises
	// with a key open the letting panel, and those without one are just described.
	if (L.estado != 0)
	{
		if (E.NegocioEn(uint64_t(Puerta.Clave))) C->Avisar("Es tu local: dentro siguen la licencia y la obra");
		else if (Puerta.Clave != 0)
		{
			// A negative town index is raised to 0, so the panel is never given one below the
			// first.
			C->AbrirBajoVacio(uint64(Puerta.Clave), std::max(0, MunicipioCercano(P)));
			C->Avisar(FString::Printf("%s: llamas al telefono del cartel y miras que podrias abrir aqui", L.nombre.c_str()));
		}
		else C->Avisar(FString::Printf("El local esta vacio y cerrado: %s, %s", L.nombre.c_str(), L.subtitulo.c_str()));
		return true;
	}
	if (!oficio_abierto(L.tipo, Semana, Minuto))
	{
		// Minute 815 is shown as 13:35: 815 / 60 is 13 and the remainder is 35.
		C->Avisar(FString::Printf("%s esta cerrado a las %02d:%02d: abre %s", L.nombre.c_str(), Minuto / 60, Minuto % 60, texto_de_horario(L.tipo).c_str()));
		return true;
	}
	// A load in the hands stays outside: no one walks into the bank or the bar with an armful of logs.
	if (!C->ManosLibresPara(FString::Printf("entrar en %s", L.nombre.c_str()))) return true;
	return EntrarEnElLocal(C, Peon, Puerta);
}

// Builds the room, lamps, clerk and customers, records the way back, and only then moves the
// player down. False comes back only when the room's actor cannot be spawned, before any of the
// visit's state has changed.
bool AMulvoPrimeraEscenaGameMode::EntrarEnElLocal(AMulvoPlayerController* C, APawn* Peon, const PuertaDeLocal& Puerta)
{
	using namespace mulvo::escena;
	UWorld* W = GetWorld();
	const Local& L = Puerta.Datos;
	InteriorDeLocal Interior;
	interior_de_local(Interior, L, AnoActual());
	const FVector Origen = PosicionDe(Puerta) - FVector(0, 0, 3000.0);
	// SalirDelLocal destroys this actor and nulls the pointer; one that is still there is moved
	// and rebuilt instead of spawning a second.
	if (!LocalVista)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		LocalVista = W->SpawnActor<AMulvoMunicipio>(Origen, FRotator(), Siempre);
		if (!LocalVista) return false;
	}
	LocalVista->SetActorLocation(Origen);
	LocalVista->CercaSinCocinadoAsincrono();
	{
		MallaMunicipio Sala;
		Sala.Cerca = Interior.malla;
		Sala.Rotulos = Interior.rotulos;
		LocalVista->Construir(Sala);
	}

	// The lamps: the interior's, or three along the room.
	for (APointLight* Luz : LucesDeLocal)
		if (Luz) Luz->Destroy();
	// Emptied before the new lamps are added, so the list never keeps pointers to the destroyed
	// ones.
	LucesDeLocal.Reset();
	const bool bPropias = !Interior.luces.empty();
	std::vector<geo::Vector3f> Puntos = Interior.luces;
	// The fallback lamps stand at 270 cm, spaced about 3 m along Y. They are given less light and
	// a shorter reach than the interior's own.
	if (!bPropias) Puntos = {{0, -250, 270}, {0, 50, 270}, {0, 330, 270}};
	const std::array<float, 3> Color = color_de_luz_de_local(L.ano_de_reforma);
	for (const geo::Vector3f& Pt : Puntos)
		if (APointLight* Luz = W->SpawnActor<APointLight>(Origen + FVector(Pt.X, Pt.Y, Pt.Z), FRotator()))
		{
			UPointLightComponent* Componente = Luz->PointLightComponent;
			Componente->SetMobility(EComponentMobility::Movable);
			Componente->SetIntensityUnits(ELightUnits::Lumens);
			Componente->SetIntensity(bPropias ? 14000.f : 2200.f);
			Componente->SetAttenuationRadius(bPropias ? 2600.f : 900.f);
			Componente->SetLightColor(FLinearColor(Color[0], Color[1], Color[2]), true);
			Componente->SetCastShadows(false);
			Componente->bLuzPropia = true;
			LucesDeLocal.Add(Luz);
		}

	// Who serves: the default clerk, or one of the company's own staff at its business.
	DependienteDeLocal Quien;
	dependiente_de_local(Quien, L, AnoActual());
	std::string Nombre = Quien.nombre_de_pila;
	const Empresa& E = C->Vida.Empresa;
	if (const NegocioDeEmpresa* N = E.NegocioEn(uint64_t(Puerta.Clave)))
	{
		// The first employee of this business who is not EnErte and has Oficio 3 or 8 is taken at
		// once. Failing that, the first one available serves, and with none the default clerk
		// stays.
		const EmpleadoDeEmpresa* Elegido = nullptr;
		for (const EmpleadoDeEmpresa& Em : E.Empleados)
			if (Em.Negocio == N->Id && !Em.EnErte)
			{
				if (Em.Oficio == 3 || Em.Oficio == 8)
				{
					Elegido = &Em;
					break;
				}
				if (!Elegido) Elegido = &Em;
			}
		if (Elegido)
		{
			Nombre = nombre_completo(Elegido->Id, (Elegido->Id & 1) != 0);
			// Name, seed and age all come from the employee's Id, so the same person is described
			// alike on each visit. Id 100 gives 100 % 35 = 30, plus 22, an age of 52; the range is
			// 22 to 56.
			Quien.semilla = Elegido->Id;
			Quien.edad = int32(Elegido->Id % 35) + 22;
		}
	}
	Visita.NombreDelDependiente = FString(Nombre.c_str());
	if (!Dependiente)
	{
		Dependiente = W->SpawnActor<AMulvoCuerpo>(Origen + FVector(Interior.punto_del_dependiente.X, Interior.punto_del_dependiente.Y, 0.0),
		                                          FRotator(0.0, Interior.giro_del_dependiente, 0.0));
		if (Dependiente) Dependiente->Construir(cuerpo_de_persona(Quien.semilla), true, Quien.semilla, Quien.edad, Nombre);
	}

	VaciarEscenaDelLocal();
	// Interior is moved from here and must not be read afterwards; the rest of the method goes
	// through I.
	Visita.Interior = std::move(Interior);
	const InteriorDeLocal& I = Visita.Interior;
	Visita.Origen = Origen;

	// SentarClientesDelLocal reads the interior, the origin and this data from Visita, so all
	// three have to be in place before it runs.
	Visita.Datos = L;
	SentarClientesDelLocal();

	// Must be recorded before the teleport below, or leaving would put the player back inside the
	// room's space.
	Visita.PuntoEnLaCalle = Peon->GetActorLocation();
	// The door's front points out to the street, so the player comes out with his back to the
	// door. A front of (0, 1) gives a yaw of 90 degrees.
	Visita.GiroEnLaCalle = std::atan2(Puerta.Frente[1], Puerta.Frente[0]) * Grados;
	Visita.Salida = Origen + FVector(I.entrada.X, I.entrada.Y, 0.0);
	Visita.Mostrador = Origen + FVector(I.punto_del_cliente.X, I.punto_del_cliente.Y, 0.0);
	Visita.Clave = Puerta.Clave;
	EnElLocal = true;

	MontarPistasDeBolos();
	ActualizarEscenaDelLocal(0.f);
	Visita.Descripcion = FString(I.descripcion.c_str());

	FijarExposicion(Exposicion, Visita, true);
	// The player starts 70 cm in from the entrance, well within the 250 cm of the exit, so the key
	// can take him straight out again. The yaw of 90 degrees set next looks along +Y, further into
	// the room.
	Peon->TeleportTo(FVector(Visita.Salida.X, Visita.Salida.Y + 70.0, Origen.Z + 110.0), Peon->GetActorRotation());
	C->SetControlRotation(FRotator(-5.0, 90.0, 0.0));
	PararAlPeon(Peon);
	C->Avisar(FString::Printf("Entras en %s: %s. Despacha %s.", L.nombre.c_str(), *Visita.Descripcion, *Visita.NombreDelDependiente));
	return true;
}

// Runs only for rooms whose interior lists no places, and stops at the shorter of the position and
// rotation lists, so an incomplete pair seats nobody.
void AMulvoPrimeraEscenaGameMode::SentarClientesDelLocal()
{
	// A room without places keeps a few customers seated where the furnishing put them.
	UWorld* W = GetWorld();
	const mulvo::escena::InteriorDeLocal& I = Visita.Interior;
	if (!W || !I.puestos.empty()) return;
	for (size_t K = 0; K < I.clientes.size() && K < I.giros_de_clientes.size(); ++K)
	{
		// Mixing the premises' seed with the index gives each seat its own person and the same one
		// on every visit to these premises.
		const uint64 S = mulvo::escena::mezcla64(Visita.Datos.semilla ^ (791015ull + 977ull * K));
		AMulvoCuerpo* Cliente =
			W->SpawnActor<AMulvoCuerpo>(Visita.Origen + FVector(I.clientes[K].X, I.clientes[K].Y, 0.0), FRotator(0.0, I.giros_de_clientes[K], 0.0));
		if (!Cliente) continue;
		// The age runs from 14 to 63: a seed ending in 20 gives 20 % 50 + 14 = 34.
		Cliente->Construir(mulvo::escena::cuerpo_de_persona(S), true, S, int32(S % 50) + 14, "cliente");
		ClientesDelLocal.Add(Cliente);
		// Added only after a successful spawn, which keeps this list in step with
		// ClientesDelLocal; AnimarElLocal pairs the two by index. A missing posture becomes 0.
		Visita.GestosDeClientes.Add(K < I.posturas_de_clientes.size() ? I.posturas_de_clientes[K] : uint8(0));
	}
}

// Without a controller or pawn only the move to the street is skipped; the room is still taken
// down and the exposure given back.
void AMulvoPrimeraEscenaGameMode::SalirDelLocal(AMulvoPlayerController* C)
{
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (C && Peon)
	{
		// The pawn leaves before the room is destroyed, so it is never left standing on a floor
		// that has gone.
		Peon->TeleportTo(Visita.PuntoEnLaCalle, Peon->GetActorRotation());
		C->SetControlRotation(FRotator(0.0, Visita.GiroEnLaCalle, 0.0));
		PararAlPeon(Peon);
	}
	if (LocalVista) LocalVista->Destroy();
	LocalVista = nullptr;
	Destruir(Dependiente);
	VaciarEscenaDelLocal();
	QuitarPistasDeBolos();
	for (APointLight* Luz : LucesDeLocal)
		if (Luz) Luz->Destroy();
	LucesDeLocal.Reset();
	EnElLocal = false;
	// Comes once EnElLocal is false: while that flag holds, AnimarElLocal would pin the room's
	// exposure again on the next frame.
	FijarExposicion(Exposicion, Visita, false);
	if (C) C->Avisar("Sales a la calle");
}

// The prompt for what UsarLocal would do at this spot; an empty string means no prompt. Without a
// controller the company's cases are skipped and the general wording is used.
FString AMulvoPrimeraEscenaGameMode::IndicacionDeLocal(const FVector& P)
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	const int32 Semana = mulvo::escena::dia_de_la_semana(Dia), Minuto = MinutoDelDia();
	if (EnElLocal)
	{
		if (Dist2H(P, Visita.Salida) <= 250.0 * 250.0) return "E  salir a la calle";
		if (Dist2H(P, Visita.Mostrador) > 260.0 * 260.0)
		{
			// Lanes are counted from 0 in the code and from 1 on screen, so lane 0 reads as "pista
			// 1".
			const int32 Pista = PistaLibreCercana(P, 120.0);
			if (Pista < 0) return FString();
			if (C && C->PartidasPagadas > 0) return FString::Printf("E  jugar a los bolos en la pista %d", Pista + 1);
			return "La partida se paga en el mostrador";
		}
		if (C)
		{
			const Empresa& E = C->Vida.Empresa;
			if (Visita.Clave != 0 && E.TieneSede && int64_t(E.Sede.ClaveDelSolar) == Visita.Clave) return "E  sentarte en el despacho de la sede";
			if (E.NegocioEn(uint64_t(Visita.Clave))) return FString::Printf("E  hablar con %s (trabaja para ti)", *Visita.NombreDelDependiente);
		}
		if (Visita.Datos.tipo == 18) return "E  hablar con el director de la sucursal";
		return FString::Printf("E  pedir a %s", *Visita.NombreDelDependiente);
	}
	for (AMulvoEdificio* Edificio : Edificios)
	{
		FVector Centro;
		if (Edificio && Edificio->TieneLocal && CentroDeLoMostrado(*Edificio, Centro) && Dist2H(P, Centro) <= 260.0 * 260.0) return "E  comprar al tendero";
	}
	PuertaDeLocal Puerta;
	if (!PuertaDeLocalCercana(P, 230.0, Puerta)) return FString();
	const Local& L = Puerta.Datos;
	if (L.estado != 0)
	{
		if (C)
			if (const NegocioDeEmpresa* N = C->Vida.Empresa.NegocioEn(uint64_t(Puerta.Clave)))
				return FString::Printf("Tu %s: %s", std::string(ficha_de_tipo_de_local(N->Tipo).clave).c_str(), N->Estado == 1 ? "en obras" : "licencia en tramite");
		return FString::Printf("E  alquilar o comprar este local · %s · %s", L.nombre.c_str(), L.subtitulo.c_str());
	}
	if (oficio_abierto(L.tipo, Semana, Minuto)) return FString::Printf("E  entrar en %s", L.nombre.c_str());
	return FString::Printf("%s · cerrado (%s)", L.nombre.c_str(), texto_de_horario(L.tipo).c_str());
}

void AMulvoPrimeraEscenaGameMode::AnimarLocal(float Delta) { AnimarElLocal(Delta); }

void AMulvoPrimeraEscenaGameMode::AnimarElLocal(float Delta)
{
	// Stored before the early return, so it follows the frame time outdoors as well.
	UltimoDelta = Delta;
	if (!EnElLocal) return;
	// Applied again each frame so the pinned values hold if something else writes to the volume
	// during the visit.
	FijarExposicion(Exposicion, Visita, true);
	if (Dependiente) Dependiente->Animar(Delta, 0.f, 3);
	ActualizarEscenaDelLocal(Delta);
	for (int32 K = 0; K < ClientesDelLocal.Num(); ++K)
		if (AMulvoCuerpo* Cliente = ClientesDelLocal[K])
			Cliente->AnimarGesto(Delta, Visita.GestosDeClientes.IsValidIndex(K) ? Visita.GestosDeClientes[K] : uint8(0), 0.f, -1.f);
}

// Changes only the body and the name. The visit's key and data stay, so the counter goes on
// answering as that of the same premises.
void AMulvoPrimeraEscenaGameMode::MostrarEntrevistado(uint64 Semilla, int32 Edad, const std::string& Nombre)
{
	// The candidate stands behind the counter of the premises the player is in, in place of its clerk.
	UWorld* W = GetWorld();
	if (!W || !EnElLocal) return;
	const mulvo::escena::InteriorDeLocal& I = Visita.Interior;
	Destruir(Dependiente);
	Dependiente = W->SpawnActor<AMulvoCuerpo>(Visita.Origen + FVector(I.punto_del_dependiente.X, I.punto_del_dependiente.Y, 0.0),
	                                          FRotator(0.0, I.giro_del_dependiente, 0.0));
	if (Dependiente) Dependiente->Construir(mulvo::escena::cuerpo_de_persona(Semilla), true, Semilla, Edad, Nombre);
	Visita.NombreDelDependiente = FString(Nombre.c_str());
}

// ---- The commands' game-mode side

bool AMulvoPrimeraEscenaGameMode::LocalDePrueba(const FString& Tipo)
{
	using namespace mulvo::escena;
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon || Tipo.IsEmpty()) return false;
	const std::string Buscado = Minusculas(Tipo.Utf8());
	// A test for "begins with", in lower case on both sides: a request of "ba" would accept a key
	// such as "Bar". The first match found is the one used.
	auto Empieza = [&](TipoDeLocal T) { return Minusculas(std::string(ficha_de_tipo_de_local(T).clave)).rfind(Buscado, 0) == 0; };
	const int32 Ano = ano_de_la_partida(Dia);
	const FechasDeTecnologia Fechas; // 1998, 2008, 2005, not the game's own
	Local Elegido;
	bool bHallado = false;
	// The candidates come from fixed numbers, so the same request in the same year of the same
	// game finds the same premises. The search ends at the first one that is open for trade and of
	// the wanted type, or after 20000 tries.
	for (uint64_t I = 1; I <= 20000 && !bHallado; ++I)
	{
		Local L;
		local_en_frente(L, mezcla64(I ^ 0x9a0), Ano, 1900, 0.18, Semilla, "el pueblo", 7, &Fechas);
		if (L.estado == 0 && Empieza(L.tipo)) Elegido = std::move(L), bHallado = true;
	}
	// The two halls that no shop front holds.
	for (const TipoDeLocal T : {TipoDeLocal(41), TipoDeLocal(42)})
		if (!bHallado && Empieza(T))
		{
			Elegido = Local{};
			Elegido.estado = 0, Elegido.tipo = T, Elegido.ano_de_apertura = Ano, Elegido.ano_de_reforma = Ano;
			Elegido.semilla = 0xf37f3892f406ec76ull;
			Elegido.Rotular("el pueblo", 0x17203b13da0aca46ull);
			bHallado = true;
		}
	if (!bHallado) return false;
	// Only the yaw is used below, so looking up or down does not lift or sink the door.
	const FRotator Giro = C->GetControlRotation();
	const FVector Delante = FRotator(0.0, Giro.Yaw, 0.0).Vector();
	const FVector Punto = Peon->GetActorLocation() + Delante * 120.0;
	PuertaDeLocal& D = Visita.PuertaDePrueba;
	D = PuertaDeLocal{};
	// The door stands 120 cm ahead with its front turned back to the player, as if he had walked
	// up to it from the street. That is inside the 230 cm at which UsarLocal looks for doors.
	for (int32 K = 0; K < 3; ++K) D.Posicion[K] = Punto[K], D.Frente[K] = -Delante[K];
	D.Datos = std::move(Elegido);
	// No plot stands behind this door, and 0 keeps the visit from being taken for the company's
	// seat.
	D.Clave = 0;
	Visita.HayPuertaDePrueba = true;
	// The ordinary way in, so opening hours and full hands still count; true can mean that only a
	// notice was shown.
	return UsarLocal(C);
}

bool AMulvoPrimeraEscenaGameMode::IrAlLocal(const FString& Tipo, int32 Indice, bool bEntrar, double Distancia)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	if (!Peon) return false;
	// Leaving first puts the pawn back in the street, and the distances below are then measured
	// from there and not from the room underground.
	if (EnElLocal) SalirDelLocal(C);
	const int32 Semana = mulvo::escena::dia_de_la_semana(Dia), Minuto = MinutoDelDia();
	TArray<PuertaDeLocal> Puertas;
	for (const AMulvoMunicipio* A : ActoresConPuertas()) FiltroDePuertas(*A, Tipo.Utf8(), C->Vida.Empresa, Semana, Minuto, Puertas);
	if (Puertas.IsEmpty()) return false;
	const FVector P = Peon->GetActorLocation();
	// Nearest first. A stable sort keeps doors at equal distance in their listed order, so an
	// index picks the same one each time.
	std::stable_sort(Puertas.begin(), Puertas.end(),
	                 [&P](const PuertaDeLocal& A, const PuertaDeLocal& B) { return FVector::DistSquared(PosicionDe(A), P) < FVector::DistSquared(PosicionDe(B), P); });
	// The index is held within the list: with 3 doors, 7 gives the last and -1 the nearest. The
	// empty list has already been ruled out, so the upper bound is never negative.
	const PuertaDeLocal& D = Puertas[std::clamp(Indice, 0, Puertas.Num() - 1)];
	const FVector Frente(D.Frente[0], D.Frente[1], D.Frente[2]);
	Peon->TeleportTo(PosicionDe(D) + Frente * Distancia + FVector(0, 0, 110.0), Peon->GetActorRotation());
	PararAlPeon(Peon);
	// The view turns against the door's front, towards the door: a front of (0, 1) gives -90
	// degrees. From more than 4 m away it is also tilted up a little.
	C->SetControlRotation(FRotator(Distancia > 400.0 ? 8.0 : 0.0, std::atan2(-Frente.Y, -Frente.X) * Grados, 0.0));
	// Entering goes through UsarLocal, which looks for the closest door within 230 cm of the pawn,
	// so Distancia must stay below that for this door to be found.
	return bEntrar ? UsarLocal(C) : true;
}
