// Villagers' leisure outings: the day's plans laid out, the walk out to the square, a premises,
// the country or the sports ground and back, what they do there, and the plans' report.
#include "Vida/MulvoVida.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Edificios/consejos_y_ayudas.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Geo/azar.h"
#include "Vida/frase_de_vecino.h"
#include "Vida/sendas_del_pueblo.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::escena;

namespace
{
	constexpr double Grados = 57.29577951308232;
	constexpr double LejosCm2 = 2.25e10; // 1.5 km, squared

	// Flat distance, squared: height is left out, and a limit compared with it must be squared
	// too.
	double Distancia2(const FVector& A, const FVector& B) { return (A.X - B.X) * (A.X - B.X) + (A.Y - B.Y) * (A.Y - B.Y); }
	// The zero vector stands for "not set" in fields such as Salida and Mirar.
	bool EsCero(const FVector& V) { return V.X == 0.0 && V.Y == 0.0 && V.Z == 0.0; }
	double Longitud(const TArray<FVector>& C)
	{
		double L = 0.0;
		for (int32 K = 1; K < C.Num(); ++K) L += std::hypot(C[K].X - C[K - 1].X, C[K].Y - C[K - 1].Y);
		return L;
	}
	// The listing's phase: by the clock, but a villager already at his plan (walked there or
	// brought there at once) is no longer on his way.
	int32_t fase_del_listado(const SalidaDeOcio& S, double Minuto)
	{
		const int32_t F = mulvo::escena::fase_de_salida(S, Minuto);
		// After LlegarYa the distance walked holds the RecorridoAplazado mark until the next
		// PasoDeSalida cuts it to the path's length. The mark is therefore read as being there
		// already.
		const bool bAlli = S.EnDestino || (S.EnCurso && !S.Volviendo && S.Recorrido >= mulvo::escena::RecorridoAplazado);
		return F == 1 && bAlli ? 2 : F;
	}
	FString Reloj(int32 Minuto)
	{
		// The second modulo brings negative minutes into the day: -30 becomes 1410, shown as
		// 23:30, and 1500 becomes 01:00.
		const int32 M = ((Minuto % 1440) + 1440) % 1440;
		return FString::Printf("%02d:%02d", M / 60, M % 60);
	}
}

// Rebuilding drops the progress of every outing, so the same list of plans is ignored unless
// bForzar is set or the number of villagers has changed.
void AMulvoVida::AplicarPlanesDeOcio(const std::vector<PlanDeOcioDelDia>& Planes, bool bForzar)
{
	if (!bForzar && std::equal(Planes.begin(), Planes.end(), PlanesDelDia.begin(), PlanesDelDia.end()) &&
	    PlanesDeVecino.size() == Poblacion.Vecinos.size())
		return;
	PlanesDelDia = std::vector<PlanDelDia>(Planes.begin(), Planes.end());
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const double Ritmo = G ? std::max(G->VelocidadDelDia(), 1.0) : 60.0;
	const std::vector<EstadoDeOcio> H = horarios_de_salidas(Planes, Poblacion.Vecinos, Ritmo);
	PlanesDeVecino.assign(H.size(), SalidaDeOcio{});
	// Only the timetable part of each row is copied; path, distance and flags keep the fresh
	// values from the line above.
	for (size_t I = 0; I < H.size(); ++I) static_cast<EstadoDeOcio&>(PlanesDeVecino[I]) = H[I];
}

namespace mulvo::escena
{
	// No body is moved here. The mark lies past the end of a path, so the next PasoDeSalida clamps
	// it to the path's length and finds the villager arrived. Outings on the way back or already
	// there are left alone.
	void aplazar_planes_activos(std::vector<SalidaDeOcio>& Planes)
	{
		for (SalidaDeOcio& S : Planes)
			if (S.EnCurso && !S.Volviendo && !S.EnDestino) S.Recorrido = RecorridoAplazado;
	}
}

void AMulvoVida::LlegarYa() { mulvo::escena::aplazar_planes_activos(PlanesDeVecino); }

// Answers only for an outing under way; otherwise Punto is not written.
bool AMulvoVida::DestinoDelPlan(int32 V, FVector& Punto) const
{
	if (V < 0 || size_t(V) >= PlanesDeVecino.size() || PlanesDeVecino[size_t(V)].Plan < 0 || !PlanesDeVecino[size_t(V)].EnCurso) return false;
	Punto = PlanesDeVecino[size_t(V)].Destino;
	return true;
}

FString AMulvoVida::FraseDeVecino(int32 A) const
{
	if (A < 0 || size_t(A) >= Poblacion.Vecinos.size() || size_t(A) >= EstadosDeSer.size()) return FString();
	return FString(std::string(frase_de_vecino(Poblacion.Vecinos[size_t(A)], EstadosDeSer[size_t(A)].Actividad)));
}

// Fills S.Destino according to S.Lugar. A sports ground or premises that cannot be found turns the
// outing into one out of the village, and false comes back only when that has no candidate either,
// upon which PasoDeSalida drops the plan.
bool AMulvoVida::BuscarDestino(int32 I, SalidaDeOcio& S)
{
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const auto& V = Poblacion.Vecinos[size_t(I)];
	// All the choices below draw on this hash of the seed, so a villager makes the same ones each
	// time instead of rolling new ones.
	const uint64 H = mezcla64(V.Semilla ^ 0x91a0);
	const LugarDeOcio Lugar = S.Plan >= 0 && size_t(S.Plan) < PlanesDelDia.size() ? PlanesDelDia[size_t(S.Plan)].lugar : 0;
	// B is the reference point for every search: the centre of the first class 4 site, or the
	// villager's own body when there is none.
	FVector B = CuerposSeres[I] ? CuerposSeres[I]->GetActorLocation() : FVector(0, 0, 0);
	for (const SitioDelPueblo& Sitio : Sitios)
		if (Sitio.Clase == 4)
		{
			B = PosicionDesdeEscena(double(Sitio.X0 + Sitio.X1) * 0.5, double(Sitio.Y0 + Sitio.Y1) * 0.5);
			B.Z = SueloDe(G, B);
			break;
		}
	if (S.Lugar == LugarDeportivo)
	{
		FVector2D Medidas;
		bool bTemporada = false;
		if (G && G->InstalacionDelPueblo(Lugar, S.Instalacion, S.Eje, Medidas, bTemporada))
		{
			S.Medidas = Medidas;
			S.Temporada = bTemporada;
			S.Destino = S.Instalacion;
			return true;
		}
		S.Lugar = LugarFuera;
	}
	else if (S.Lugar == LugarLocal)
	{
		FVector Puerta, Normal;
		if (G && G->LocalDeOcioCercano(Lugar, B, Puerta, Normal))
		{
			// The villager stops 60 cm out from the door, along its normal.
			S.Destino = Puerta + Normal * 60.0;
			return true;
		}
		S.Lugar = LugarFuera;
	}
	else if (S.Lugar == LugarPlaza)
	{
		const int32 Hora = S.Empieza / 60;
		const int32 Grupos = std::max(S.Grupos, 1);
		// Groups share a circle round B, which turns 37 degrees for each hour of the start time.
		// Group 1 of 3 at ten o'clock stands at 120 + 370 degrees, that is 130, at a radius of 3 ·
		// 110 + 250 = 580 cm.
		const double Alfa = double(S.Grupo) * 360.0 / double(Grupos) / Grados + double(Hora) * 0.6457718232379019;
		const double Rho = Grupos == 1 ? 300.0 : double(Grupos) * 110.0 + 250.0;
		S.Mirar = B + FVector(Rho * std::cos(Alfa), Rho * std::sin(Alfa), 0.0);
		// Members stand in a ring round the group's centre, kept in Mirar so that they can face
		// it. Four of them are 90 degrees apart at 4 · 15 + 50 = 110 cm, each shifted by 0 to 19
		// degrees of its own.
		const double Beta = (double(H % 20) + double(S.Puesto) * 360.0 / double(std::max(S.Miembros, 1))) / Grados;
		S.Destino = S.Mirar + FVector(std::cos(Beta), std::sin(Beta), 0.0) * (double(S.Miembros) * 15.0 + 50.0);
		return true;
	}
	if (S.Lugar != LugarFuera) return true;

	// Out of the village: the bus stop when the square is near it, or the far dead ends of the footpaths.
	TArray<FVector> Candidatos;
	for (const SitioDelPueblo& Sitio : Sitios)
		if (Sitio.Clase == 8)
		{
			const FVector E = PosicionDesdeEscena(double(Sitio.Entrada.X), double(Sitio.Entrada.Y));
			// Only an entrance within 600 m of B is a candidate. The hash spreads the waiting
			// places from -600 to almost 600 on each axis, taking different bits for X and Y.
			if (Distancia2(E, B) <= 60000.0 * 60000.0)
				Candidatos.Add(PosicionDesdeEscena(double(Sitio.Entrada.X) + double(H % 1000) * 1.2 - 600.0,
					double(Sitio.Entrada.Y) + double((H >> 12) % 1000) * 1.2 - 600.0));
			break;
		}
	const RedDeSendas& Red = Poblacion.Red;
	double Lejano2 = 0.0;
	for (const PuntoDelPueblo& N : Red.Nodos) Lejano2 = std::max(Lejano2, Distancia2(PosicionDesdeEscena(double(N.X), double(N.Y)), B));
	for (size_t N = 0; N < Red.Nodos.size() && N < Red.TramosPorNodo.size(); ++N)
	{
		// A node with a single link is a dead end.
		if (Red.TramosPorNodo[N].size() != 1) continue;
		const FVector P = PosicionDesdeEscena(double(Red.Nodos[N].X), double(Red.Nodos[N].Y));
		// 0.36 is 0.6 squared: with the farthest node 1000 m away, only dead ends beyond 600 m
		// count.
		if (Distancia2(P, B) > 0.36 * Lejano2) Candidatos.Add(P);
	}
	if (Candidatos.Num() == 0) return false;
	S.Destino = Candidatos[int32((H >> 24) % uint64(Candidatos.Num()))];
	const FVector D(S.Destino.X - B.X, S.Destino.Y - B.Y, 0.0);
	const double L = std::hypot(D.X, D.Y);
	// A point 150 m past the destination on the line from B, so the walk goes on out of the
	// village. It stays zero, meaning no extra leg, when the destination is B itself.
	S.Salida = L > 0.0 ? S.Destino + D * (15000.0 / L) : FVector(0, 0, 0);
	return true;
}

// One frame of an outing. True means the outing has charge of the villager this frame; false
// leaves it to its daily round, whose position now is Q. The order matters: start or turn back,
// then speed, distance, arrival, and last the pose, since each uses what the one before has set.
bool AMulvoVida::PasoDeSalida(int32 I, double M, float Dt, const FVector& Jugador, const FVector& Q)
{
	if (I < 0 || size_t(I) >= PlanesDeVecino.size() || size_t(I) >= EstadosDeSer.size()) return false;
	SalidaDeOcio& S = PlanesDeVecino[size_t(I)];
	AMulvoCuerpo* C = I < CuerposSeres.Num() ? CuerposSeres[I] : nullptr;
	if (S.Plan < 0 || !C) return false;
	const int32 Fase = fase_de_salida(S, M);
	if (!S.EnCurso && (Fase < 1 || Fase > 3)) return false;
	EstadoDeSer& E = EstadosDeSer[size_t(I)];
	const auto& V = Poblacion.Vecinos[size_t(I)];
	const AMulvoPrimeraEscenaGameMode* G = Modo();
	const auto CaminoDe = [this](const FVector& A, const FVector& B) {
		TArray<FVector> Camino;
		for (const Punto2& P : CaminoPorSendas(Poblacion.Red, EscenaDesdePosicion(A), EscenaDesdePosicion(B))) Camino.Add(PosicionDesdeEscena(P.X, P.Y));
		return Camino;
	};
	// Where the last frame left the villager; it serves as the start of new paths and for the
	// distance to the player.
	const FVector Antes(E.Posicion[0], E.Posicion[1], E.Posicion[2]);

	if (!S.EnCurso)
	{
		if (TiempoDeVida < 2.0) return false;
		// Back from it before its return time: it stays on its round.
		if (S.DestinoBuscado && Fase == 3) return false;
		// No search left this frame: it sets out on a later one.
		if (BusquedasDelFotograma >= BusquedasPorFotograma) return false;
		// Path searches share one allowance per frame among all the villagers, so every search in
		// this method checks and counts it.
		++BusquedasDelFotograma;
		RefrescarFila(I);
		if (!S.DestinoBuscado)
		{
			// Stays set after the outing ends: the destination is looked for once, and together
			// with the phase 3 test above it keeps a villager who is back early from setting out
			// again.
			S.DestinoBuscado = 1;
			if (!BuscarDestino(I, S))
			{
				S.Plan = -1;
				return false;
			}
		}
		S.EnCurso = 1, S.Volviendo = 0, S.Recorrido = 0.0, S.Rapidez = 0.0, S.Desvios = 0, S.Anunciado = 0;
		// The invited villager goes along with the player only if he is within 20 m of its place
		// on the round or of its body.
		S.ConElJugador = InvitadoDelFotograma == I && (Distancia2(Jugador, Q) < 2000.0 * 2000.0 || Distancia2(Jugador, C->GetActorLocation()) < 2000.0 * 2000.0);
		S.Camino = CaminoDe(Q, S.Destino);
		if (!EsCero(S.Salida)) S.Camino.Add(S.Salida);
	}
	double L = Longitud(S.Camino);
	// When no search is left the turn back simply waits, as the same condition holds on the next
	// frame.
	if ((Fase == 0 || Fase >= 3) && !S.Volviendo && BusquedasDelFotograma < BusquedasPorFotograma)
	{
		++BusquedasDelFotograma;
		S.Volviendo = 1;
		S.Camino = CaminoDe(S.Camino.Num() > 0 ? Antes : S.Destino, Q);
		S.Recorrido = 0.0, S.Rapidez = 0.0;
		L = Longitud(S.Camino);
	}
	const bool bCerca = Distancia2(Jugador, Antes) < 2.25e8;
	const double K = G ? G->VelocidadDelDia() : 0.0;
	const double Resta = (L - S.Recorrido) * 0.01;
	const double J = double(V.Velocidad) * 0.001;
	// Only the way out hurries to be on time; the way back has no deadline.
	const double Urgencia = S.Volviendo ? 0.0 : urgencia_de_salida(K, Resta, double(S.Empieza), M, J);
	double Rapidez = rapidez_deseada(J, Urgencia, V.Edad);
	// A position of zero means the villager has not been placed yet, so the round's position
	// stands in for it.
	const FVector R = (std::abs(Antes.X) < 1e-4 && std::abs(Antes.Y) < 1e-4 && std::abs(Antes.Z) < 1e-4) ? Q : Antes;
	if (S.ConElJugador)
	{
		const PasoConElJugador Con = con_el_jugador(J, Rapidez, std::sqrt(Distancia2(Jugador, R)) * 0.01, S.Volviendo != 0);
		S.ConElJugador = Con.Sigue;
		Rapidez = Con.Rapidez;
		if (Con.Sigue && !S.Anunciado)
		{
			S.Anunciado = 1;
			if (AMulvoPlayerController* PC = G ? G->ControladorDelJugador() : nullptr)
				PC->Avisar(FString::Printf("%s: \xc2\xa1vamos juntos!", std::string(V.Nombre).c_str()));
		}
	}
	// The same braking rule as on the way to a bench. After LlegarYa the remaining distance can be
	// negative, and the inner max keeps the square root valid.
	const double Tope = std::min(std::sqrt(std::max(Resta, 0.0) * 3.2), std::max(Rapidez, 0.0));
	if (S.Rapidez >= Tope) S.Rapidez = std::max(Tope, S.Rapidez - 1.6 * Dt);
	else S.Rapidez = std::min(Tope, S.Rapidez + 1.1 * Dt);
	const double Previo = S.Recorrido;
	S.Recorrido = std::min(S.Recorrido + S.Rapidez * 100.0 * Dt, L);
	// Out of the player's sight the walk keeps to the timetable.
	if (!bCerca && !S.ConElJugador)
	{
		const double A = S.Volviendo ? S.Termina : S.Sale, B = S.Volviendo ? S.Vuelve : S.Empieza;
		const double T = B <= A ? 1.0 : std::clamp((M - A) / (B - A), 0.0, 1.0);
		// With departure at minute 600, start at 620 and M = 610, T is 0.5, so on a 40000 cm path
		// the villager is put at 20000 less half its personal lag. The lag fades to nothing at T =
		// 1, and the outer max never moves anyone backwards.
		S.Recorrido = std::max(S.Recorrido, T * L - double((V.Semilla / 256) % 3000) * (1.0 - T));
	}
	bool bLlegado = S.Recorrido >= L - 1.0;
	// The round goes on while the villager walks home, so Q may have moved. If it is over 3 m away
	// and the player is near, a new path is laid, at most four times, after which the arrival is
	// accepted.
	if (S.Volviendo && bLlegado && bCerca && S.Desvios < 4 && Distancia2(Q, Antes) > 300.0 * 300.0)
	{
		// It waits where it stands for a frame with a search left.
		if (BusquedasDelFotograma >= BusquedasPorFotograma)
		{
			// Undoing this frame's advance makes the arrival come up again on the next one.
			S.Recorrido = Previo;
			return true;
		}
		++BusquedasDelFotograma;
		++S.Desvios;
		S.Camino = CaminoDe(Antes, Q);
		S.Recorrido = 0.0;
		L = Longitud(S.Camino);
		bLlegado = L < 1.0;
	}
	S.EnDestino = bLlegado && !S.Volviendo;
	if (S.Volviendo && bLlegado)
	{
		S.EnCurso = 0, S.Volviendo = 0;
		if (Fase == 4) S.Plan = -1;
		// The outing is closed before the villager is put back on the round, and the false below
		// lets the caller carry on with it this same frame.
		SituarVecino(I, M);
		return false;
	}

	// The pose along the walk, each villager in its own lane.
	FVector Pose = S.Camino.Num() > 0 ? S.Camino.Last() : S.Destino;
	double Rumbo = C->GetActorRotation().Yaw;
	if (S.Camino.Num() >= 2 && S.Recorrido < L)
	{
		double D = S.Recorrido;
		for (int32 K2 = 1; K2 < S.Camino.Num(); ++K2)
		{
			const FVector& A = S.Camino[K2 - 1];
			const FVector& B = S.Camino[K2];
			const double F = std::hypot(B.X - A.X, B.Y - A.Y);
			// Whole legs are taken off the distance until the current one is found: 450 along legs
			// of 300 and 500 leaves 150, so T = 0.3 on the second. The last leg takes whatever
			// remains.
			if (D > F && K2 + 1 < S.Camino.Num())
			{
				D -= F;
				continue;
			}
			const double T = F > 0.0 ? std::clamp(D / F, 0.0, 1.0) : 1.0;
			Pose = A + (B - A) * T;
			if (F > 0.0)
			{
				Rumbo = std::atan2(B.Y - A.Y, B.X - A.X) * Grados;
				// Through a doorway everyone keeps to the entrance line itself.
				const Punto2 Linea = EscenaDesdePosicion(Pose);
				const double Carril = punto_libre_de_sitios(Sitios, int64(Linea.X), int64(Linea.Y), 0) ? carril_de_paseo(V.Semilla) : 0.0;
				// The vector is the leg's unit perpendicular, so the lane shifts the pose sideways
				// without changing its progress.
				Pose += FVector(-(B.Y - A.Y) / F, (B.X - A.X) / F, 0.0) * Carril;
			}
			break;
		}
	}

	uint8 Actividad = Andando;
	bool bVisto = true;
	if (bLlegado)
	{
		if (S.Lugar == LugarDeportivo) return JugarEnLaInstalacion(I, S, C, E, Jugador, Dt);
		if (S.Lugar == LugarFuera)
		{
			const PaseoPorElCampo Campo = paseo_por_el_campo(V.Semilla, TiempoDeVida);
			Pose += FVector(Campo.X, Campo.Y, 0.0);
			Rumbo = Campo.Rumbo;
			Actividad = Campo.Descansando ? uint8(Descansando) : uint8(Paseando);
		}
		else
		{
			if (!EsCero(S.Mirar)) Rumbo = std::atan2(S.Mirar.Y - Pose.Y, S.Mirar.X - Pose.X) * Grados;
			// At the square the villager stays in view; in a premises it counts as indoors and its
			// body is hidden.
			bVisto = S.Lugar == LugarPlaza;
			Actividad = Charlando;
		}
	}
	// Waiting for the player on the way, it turns to him instead of staring down the path.
	if (S.ConElJugador && !bLlegado && S.Rapidez < 0.05) Rumbo = std::atan2(Jugador.Y - Pose.Y, Jugador.X - Pose.X) * Grados;
	E.Visible = bVisto;
	E.Actividad = Actividad;
	// Walking, it is out of sight while a straight leg takes it through a building.
	const Punto2 Aqui = EscenaDesdePosicion(Pose);
	const bool bMostrado = bVisto && Distancia2(Jugador, Pose) < LejosCm2 && (bLlegado || !caminante_dentro_de_edificio(Sitios, Aqui.X, Aqui.Y));
	// Without a known height, and with no ground trace left this frame, the body stays hidden
	// rather than appear at a wrong level. Its position still advances, and clearing AlturaValida
	// asks for a new height before it shows again.
	if (!bMostrado || (!E.AlturaValida && TrazasDelFotograma >= TrazasPorFotograma))
	{
		C->SetActorHiddenInGame(true);
		E.AlturaValida = 0;
		E.Posicion[0] = Pose.X, E.Posicion[1] = Pose.Y, E.Posicion[2] = Pose.Z;
		C->SetActorLocation(FVector(Pose.X, Pose.Y, C->GetActorLocation().Z));
		return true;
	}
	C->SetActorHiddenInGame(false);
	Pose.Z = AlturaDeSer(Pose, E);
	const double Avance = Dt > 0.f ? (S.Recorrido - Previo) / double(Dt) : 0.0;
	// The turning rate falls with speed, from 140 degrees per second at rest to no less than 45:
	// at 1.4 m/s it is 140 - 49 = 91.
	const double TopeDeGiro = std::clamp(140.0 - 35.0 * std::max(Avance * 0.01, 0.0), 45.0, 140.0) * Dt;
	const double Yaw = C->GetActorRotation().Yaw;
	C->SetActorLocationAndRotation(Pose, FRotator(0.0, Yaw + std::clamp(diferencia_de_angulos(Yaw, Rumbo), -TopeDeGiro, TopeDeGiro), 0.0));
	C->PonerCosaLlevada(0);
	MiradaDeVecino(I, C, Jugador, bLlegado ? S.Mirar : FVector(0, 0, 0), false);
	if (S.ConElJugador)
	{
		// Set after MiradaDeVecino so that the player wins over any target chosen there.
		C->ObjetivoDeMirada = Jugador + FVector(0, 0, 64);
		C->MiradaActiva = true;
	}
	C->Animar(Dt, bLlegado ? 0.f : float(Avance), Actividad);
	E.Posicion[0] = Pose.X, E.Posicion[1] = Pose.Y, E.Posicion[2] = Pose.Z;
	return true;
}

// PasoDeSalida hands over here once the villager has arrived at a sports ground. Positions are
// worked out in the ground's own axes and stepped even when the player is too far away to see the
// body.
bool AMulvoVida::JugarEnLaInstalacion(int32 I, SalidaDeOcio& S, AMulvoCuerpo* C, EstadoDeSer& E, const FVector& Jugador, float Dt)
{
	const auto& V = Poblacion.Vecinos[size_t(I)];
	const LugarDeOcio Lugar = S.Plan >= 0 && size_t(S.Plan) < PlanesDelDia.size() ? PlanesDelDia[size_t(S.Plan)].lugar : 0;
	const FVector2D Ax = FVector2D(S.Eje.X, S.Eje.Y);
	// X runs along Eje and Y across it, with Z rising along X. With Eje = (0, 1, 0) the local
	// point (10, 2) lies at an offset of (-2, 10).
	const auto EnElMundo = [&](double X, double Y) {
		return FVector(S.Instalacion.X + Ax.X * X - Ax.Y * Y, S.Instalacion.Y + Ax.Y * X + Ax.X * Y, S.Instalacion.Z + X * S.Eje.Z);
	};
	const double Eje = std::atan2(Ax.Y, Ax.X) * Grados;
	const bool bMostrado = Distancia2(Jugador, S.Instalacion) < LejosCm2;
	E.Visible = 1;
	E.Actividad = Jugando;
	C->SetActorHiddenInGame(!bMostrado);
	if (Lugar == 21 && S.Temporada)
	{
		const double Vn = velocidad_de_nado(V.Semilla, V.Edad);
		// The swimmer's place comes straight from the time and the seed, so nothing is stepped and
		// it is right again after any time out of view.
		const Brazada B = brazada(Vn, calle_de_nado(V.Semilla), fase_de_nado(V.Semilla, Vn, TiempoDeVida));
		const FVector Pose = EnElMundo(B.X, B.Y);
		E.Posicion[0] = Pose.X, E.Posicion[1] = Pose.Y, E.Posicion[2] = Pose.Z;
		const double Yaw = Eje + B.Giro;
		if (!bMostrado)
		{
			C->SetActorLocation(Pose);
			return true;
		}
		const FVector Delante(std::cos(Yaw / Grados), std::sin(Yaw / Grados), 0.0);
		// The pitch of -90 degrees lays the body flat, so its origin moves back by half its height
		// along the heading.
		FVector L = Pose - Delante * (double(C->Altura) * 0.5);
		L.Z = std::max(double(AlturaDeSer(Pose, E)), Pose.Z + 4.0) + 4.0;
		C->SetActorLocationAndRotation(L, FRotator(-90.0, Yaw, 0.0));
		C->AnimarGesto(Dt, 17, 0.f, -1.f);
		return true;
	}
	const PuntoDeJuego Objetivo = objetivo_en_instalacion(Lugar, S.Medidas.X, S.Medidas.Y, TiempoDeVida, V.Semilla, V.Edad);
	const FVector T = EnElMundo(Objetivo.X, Objetivo.Y);
	FVector Desde(E.Posicion[0], E.Posicion[1], 0.0);
	const double Alcance = std::hypot(S.Medidas.X, S.Medidas.Y) + 3000.0;
	// A player not placed yet, or left farther away than the ground's diagonal plus 30 m, starts
	// from the ground's own point instead of running in from there. For sides of 3000 and 4000
	// that reach is 8000 cm.
	if ((Desde.X == 0.0 && Desde.Y == 0.0 && E.Posicion[2] == 0.0) || Distancia2(Desde, T) > Alcance * Alcance) Desde = S.Instalacion;
	const double D = std::sqrt(Distancia2(Desde, T));
	// The lowest of three caps holds: the braking distance, 1.5 times the metres left, and the
	// target's own speed. At 2 m with a target speed of 2 they are 2.53, 3 and 2, so 2 m/s.
	const double Tope = std::min(std::sqrt(std::max(D * 0.01, 0.0) * 3.2), std::max(std::min(1.5 * D * 0.01, double(Objetivo.Velocidad)), 0.0));
	double& R = S.RapidezEnInstalacion;
	if (R >= Tope) R = std::max(Tope, R - 1.6 * Dt);
	else R = std::min(Tope, R + 1.1 * Dt);
	if (D > 1.0) Desde += FVector(T.X - Desde.X, T.Y - Desde.Y, 0.0) / D * std::min(R * 100.0 * Dt, D);
	E.Posicion[0] = Desde.X, E.Posicion[1] = Desde.Y, E.Posicion[2] = 0.0;
	if (!bMostrado)
	{
		C->SetActorLocation(FVector(Desde.X, Desde.Y, C->GetActorLocation().Z));
		return true;
	}
	// The ground is laid flat over the whole site, as high as its highest point: the search for the
	// height under a body, which starts a little above its last one, could find the earth under it.
	Desde.Z = std::max(double(AlturaDeSer(Desde, E)), S.Instalacion.Z + 2.0);
	const double Yaw = C->GetActorRotation().Yaw;
	// Almost at rest or on the target, the direction to it is unsteady, so the body keeps its
	// facing.
	const double Rumbo = R <= 0.3 || D <= 1.0 ? Yaw : std::atan2(T.Y - Desde.Y, T.X - Desde.X) * Grados;
	const double Paso = 1.5 * std::clamp(140.0 - 35.0 * R, 45.0, 140.0) * Dt;
	C->SetActorLocationAndRotation(Desde, FRotator(0.0, Yaw + std::clamp(diferencia_de_angulos(Yaw, Rumbo), -Paso, Paso), 0.0));
	C->PonerCosaLlevada(0);
	MiradaDeVecino(I, C, Jugador, FVector(0, 0, 0), false);
	C->Animar(Dt, float(R * 100.0), Objetivo.Velocidad > 0.f ? int32(Andando) : int32(Charlando));
	return true;
}

namespace mulvo::escena
{
	TArray<FString> texto_de_planes_del_pueblo(const AMulvoVida& Vida)
	{
		TArray<FString> Lineas;
		const UWorld* W = Vida.GetWorld();
		const AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
		const double Minuto = G ? minuto_del_dia(G->HoraDelDia) : 0.0;
		for (const PlanDeOcioDelDia& P : Vida.PlanesDelDia)
		{
			// Plans and villagers are separate lists, so a plan whose villager has no row in
			// either is left out.
			if (P.vecino < 0 || size_t(P.vecino) >= Vida.PlanesDeVecino.size() || size_t(P.vecino) >= Vida.Poblacion.Vecinos.size()) continue;
			const SalidaDeOcio& S = Vida.PlanesDeVecino[size_t(P.vecino)];
			const FichaDeLugarDeOcio* F = ficha_de_lugar_de_ocio(P.lugar);
			FString L = FString::Printf("%d %s: %s a las %s (%d min), sale %s, vuelve %s; %s; fase %d", P.vecino,
				std::string(Vida.Poblacion.Vecinos[size_t(P.vecino)].Nombre).c_str(), F ? std::string(F->nombre).c_str() : "?", *Reloj(S.Empieza),
				P.duracion, *Reloj(S.Sale), *Reloj(S.Vuelve), std::string(texto_de_lugar_del_plan(S.Lugar)).c_str(),
				S.Plan < 0 ? 0 : fase_del_listado(S, Minuto));
			// A premises found for the plan is named.
			PuertaDeLocal Puerta;
			// BuscarDestino puts the destination 60 cm from the door, so a search within 100 cm
			// finds that door again.
			if (S.Lugar == LugarLocal && S.DestinoBuscado && G && G->PuertaDeLocalCercana(S.Destino, 100.0, Puerta))
				L += FString::Printf("; en %s", Puerta.Datos.nombre.c_str());
			const AMulvoCuerpo* C = P.vecino < Vida.GetCuerposSeres().Num() ? Vida.GetCuerposSeres()[P.vecino] : nullptr;
			if (S.Lugar == LugarDeportivo && S.DestinoBuscado && C && G)
			{
				FVector Zona(0, 0, 0);
				for (const auto& Z : G->ZonasDeportivas)
					if (Z.Nombre == "el pueblo")
					{
						Zona = Z.Posicion;
						break;
					}
				L += FString::Printf("; a %.0f m de su instalacion, que esta a %.0f m del centro de la zona",
					FVector::Dist(C->GetActorLocation(), S.Instalacion) * 0.01, FVector::Dist(S.Instalacion, Zona) * 0.01);
			}
			Lineas.Add(L);
		}
		return Lineas;
	}
}
