// The labours of the plots through the working day: machines far from anyone
// placed on their routes by the clock with their surfaces redrawn as the work
// grows, and the labours someone acts on advanced in full, finished by their
// work grid, with their bodies and people on the plot.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Campo/cuerpos_de_maquina.h"
#include "Campo/cuerpos_en_el_campo.h"
#include "Campo/labores.h"
#include "Campo/mando_de_labor.h"
#include "Campo/movimiento_de_maquina.h"
#include "Campo/pasadas.h"
#include "Campo/remolque_de_cosecha.h"
#include "Campo/paso_de_fincas.h"
#include "Campo/superficie_de_finca.h"
#include "Escena/cuerpos_de_labor.h"
#include "Escena/labor_en_vivo.h"
#include "Escena/superficie_en_vivo.h"
#include "Framework/World.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace mulvo::escena;

namespace
{
	// Named apart from the game mode's own members, which a member function's lookup would find first.
	constexpr double AvanceEntreRedibujos = 0.01;      // clock progress between two surfaces of a labour by the clock
	constexpr double AvanceEntrePintados = 0.002;      // clock progress between two paintings of the work grid
	constexpr double TramoMaximoDeLabor = 0.1;         // s of the longest frame a labour advances at once
	constexpr double VelocidadMaximaDeCuerpo = 5000.0; // cm/s a body is animated at, at most
	constexpr double ParteQueAcabaLaLabor = 0.985;     // worked share of the grid that finishes a labour
	constexpr double HorasHastaRecoger = 0.25;         // h after the end that a finished labour's bodies stay
	constexpr int32 CeldasEntreRecuentos = 64;          // worked cells between two looks for the gaps a labour has left

	// A redrawing is due: the progress crossed 0 or 1, or moved by a hundredth.
	bool redibujo_debido(double D, double Mostrado)
	{
		return (D > 0) != (Mostrado > 0) || (D >= 1) != (Mostrado >= 1) || std::abs(D - Mostrado) >= AvanceEntreRedibujos;
	}

	double radianes(double Grados) { return Grados * std::numbers::pi / 180.0; }
}

void AMulvoPrimeraEscenaGameMode::RedibujarFinca(FincaDeLabor& F, double D)
{
	if (F.Obra) return; // a surface is already on a worker: the next frame tries again
	if (!F.Cuerpos || !cuerpo_vivo(F.Cuerpos->Superficie))
	{
		F.AvanceMostrado = D;
		return;
	}
	auto Obra = std::make_shared<ObraDeSuperficie>();
	Obra->Rebases = Rebases;
	Obra->Dia = F.Dia;
	Obra->Cerca = F.Cerca;
	Obra->Avance = D;
	F.Obra = Obra;
	F.AvanceMostrado = D;
	FincaDeLabor Copia;
	Copia.Cerca = F.Cerca, Copia.ConLabor = F.ConLabor, Copia.EstadosListos = F.EstadosListos;
	Copia.EstadoDeAyer = F.EstadoDeAyer, Copia.Labor = F.Labor, Copia.Rejilla = F.Rejilla;
	Copia.LargoCm = F.LargoCm, Copia.AnchoCm = F.AnchoCm;
	UE::Tasks::Launch("SuperficieDeLabor", [Obra, Copia = std::move(Copia), Mostrado = F.EstadoDeHoy, Hoy = DiaDelCalendario(), D] {
		Obra->Descripcion = superficie_de_finca(Copia, Mostrado, Hoy, D);
		Obra->Hecho.store(true, std::memory_order_release);
	});
}

void AMulvoPrimeraEscenaGameMode::AvanzarLabores(const FTransform& Marco, double Dt)
{
	MULVO_ETAPA("fincas.labores");
	UWorld* W = GetWorld();
	if (!W || !LaborEnCurso) return;
	EstadoDeLabores& E = *LaborEnCurso;
	const double H = HoraDelDia;
	const double Yaw = Marco.Rotator().Yaw;
	for (auto& [Id, F] : E.Fincas)
	{
		if (!F.ConLabor || !F.EstadosListos) continue;
		// A labour someone acts on runs in full.
		if (auto It = E.Labores.find(Id); It != E.Labores.end() && It->second.Dia == Dia)
		{
			AvanzarLabor(Id, Marco, Dt);
			continue;
		}
		const LaborDelDia& L = F.Labor;
		const double D = L.AvanceALaHora(H);
		if (redibujo_debido(D, F.AvanceMostrado)) RedibujarFinca(F, D);

		const ModeloDeMaquina* M = maquina_de_tabla(L.Maquina);
		if (!M || !F.Cuerpos) continue;
		const ModeloDeApero* A = apero_de_tabla(L.Apero);
		const EstadoDeCombustible C = F.Combustible(H);
		const int32 Fase = L.FaseALaHora(H, C.Necesario > C.Deposito);
		TWeakObjectPtr<AMulvoCuerpo>& CuerpoMaquina = F.Cuerpos->Maquina;
		TWeakObjectPtr<AMulvoCuerpo>& CuerpoApero = F.Cuerpos->Apero;
		const bool ConApero = lleva_cuerpo_de_apero(*M, A);
		if (Fase != FaseAusente && !cuerpo_vivo(CuerpoMaquina))
		{
			CuerpoMaquina = crear_maquina_lejana(*this, cuerpo_de_maquina(*M), M->Clase != MaquinaYunta);
			if (ConApero && !cuerpo_vivo(CuerpoApero)) CuerpoApero = crear_maquina_lejana(*this, cuerpo_de_apero(*A), true);
		}
		for (TWeakObjectPtr<AMulvoCuerpo>* Cuerpo : {&CuerpoMaquina, &CuerpoApero})
			if (cuerpo_vivo(*Cuerpo)) (*Cuerpo)->SetActorHiddenInGame(Fase == FaseAusente);
		if (Fase == FaseAusente || !cuerpo_vivo(CuerpoMaquina))
		{
			F.PosicionLejanaValida = 0;
			continue;
		}

		// The machine on its route at the clock's progress: the route point is the implement's working line.
		const PosturaEnPasadas Pose = postura_en_pasadas(L, D);
		const FVector Punto = Marco.TransformPosition(FVector(double(F.Parcela.X0) * 0.1 + 100.0 * Pose.X, double(F.Parcela.Y0) * 0.1 + 100.0 * Pose.Y, 0.0));
		const FRotator Giro(0.0, Yaw + Pose.Rumbo, 0.0);
		const FVector Delante = Giro.Vector();
		FVector Donde = Punto + Delante * adelanto_de_maquina_lejana(*M);
		Donde.Z = AlturaDelSuelo(Donde);
		double Velocidad = 0;
		if (F.PosicionLejanaValida && Fase == FaseTrabajando && Dt > 0)
		{
			const double Dx = Donde.X - F.PosicionLejana[0], Dy = Donde.Y - F.PosicionLejana[1];
			Velocidad = std::min(std::sqrt(Dx * Dx + Dy * Dy) / Dt, VelocidadMaximaDeCuerpo);
		}
		F.PosicionLejana = {Donde.X, Donde.Y, Donde.Z};
		F.PosicionLejanaValida = 1;
		const double Patina = patinamiento_lejano(Pose.EnVuelta != 0, L.Figuras.Patinamiento);
		CuerpoMaquina->SetActorLocationAndRotation(Donde, Giro);
		CuerpoMaquina->Animar(float(Dt), float(Velocidad / (1.0 - Patina)), 1);
		if (cuerpo_vivo(CuerpoApero))
		{
			FVector Apero = Punto + Delante * AdelantoDeAperoLejano;
			Apero.Z = AlturaDelSuelo(Apero);
			CuerpoApero->SetActorLocationAndRotation(Apero, Giro);
			CuerpoApero->Animar(float(Dt), float(Velocidad), 1);
		}
	}
	SeguirEnLaMaquina();
	for (int32 K = MaquinasDeLabor.Num() - 1; K >= 0; --K)
		if (!IsValid(MaquinasDeLabor[K])) MaquinasDeLabor.RemoveAt(K);
}

namespace
{
	// The most slices the live labour cuts a frame's game time into.
	constexpr double PasosDeLaborPorFotograma = 120.0;
}

void AMulvoPrimeraEscenaGameMode::AvanzarLabor(uint64 Id, const FTransform& Marco, double Dt)
{
	EstadoDeLabores& E = EstadoDeLasLabores();
	MaquinaDeLabor& M = E.LaborDeFinca(Id);
	FincaDeLabor* F = E.FincaConLabor(Id);
	if (!F) return;
	const double H = HoraDelDia;
	const LaborDelDia& L = F->Labor;
	M.HoraDelUltimoPaso = H;
	// The frame's real seconds (the keys' hold) and the game seconds they stand for on the clock: the
	// live labour runs on game time, so it takes its plan's hours at every pace of the clock.
	const double T = std::min(Dt, TramoMaximoDeLabor);
	const double TJuego = T * VelocidadDelDia();
	double TDeLosCuerpos = T;
	const bool DelJugador = Id == E.FincaDelJugador;
	if (DelJugador)
	{
		E.DesdeTeclas += T;
		if (E.DesdeTeclas > 0.15) E.MandoTeclas = MandoDeMaquina{};
		E.TiempoAnalogico = std::max(E.TiempoAnalogico - T, 0.0);
	}

	// The player's labour is live from the first frame he takes part in it.
	const bool ConElJugador = DelJugador || (M.ConRemolque && M.JugadorLlevaRemolque);
	if (ConElJugador && !M.EnVivo && !M.Acabada)
	{
		poner_maquina_en_vivo(*F, M, Marco, H, DiaDelCalendario());
		if (!M.AlVolanteJugador) devolver_el_volante(*F, M);
	}
	// Anyone else's: when the player has left it, the owner goes on alone from the work done.
	if (!ConElJugador && M.EnVivo && !M.AlVolanteJugador && !M.ManiobraDeEnganche && !M.FaseDeArrimada && !M.AperoSuelto)
	{
		const double Desde = avance_para_el_dueno(L, M);
		if (Desde >= 0.0)
		{
			M.DuenoSolo = 1;
			M.AvanceDelDueno = Desde;
			M.HoraDelDueno = H;
			M.EnVivo = 0;
			M.Ruta = RutaDeLabor{};
			AvisarAlJugador(FString::Printf(TEXT("el dueno sigue solo la labor desde el %.0f %%"), Desde * 100.0));
		}
	}

	// Turns at the wheel change here.
	Relevo(Id);

	PosesDeLabor Poses;
	if (M.EnVivo)
	{
		// The frame's game time in slices as long as the frame itself (at most PasosDeLaborPorFotograma): the
		// driver's input, the hitching steps and the implement's sweep each see a step of the size they
		// were made for, however fast the clock runs.
		const double Tramo = T > 0.0 ? std::max(T, TJuego / PasosDeLaborPorFotograma) : 0.0;
		double Queda = TJuego;
		do
		{
			const double Paso = std::min(Queda, Tramo);
			const MandoDeMaquina Mando = MandoDeLabor(Id, Paso);
			if (!M.EnVivo) return;
			paso_de_labor_en_vivo(M, Mando, Paso);
			Queda -= Paso;
		} while (Tramo > 0.0 && Queda > 1e-9);
		TDeLosCuerpos = TJuego;
		const MovimientoDeMaquina& V = M.Movimiento;
		const PosturaDelEnganche W = V.PosturaDeTrabajo();
		Poses.Maquina = {V.X, V.Y, V.Rumbo};
		Poses.Trabajo = {W.X, W.Y, W.Rumbo};
		Poses.Trabajando = V.AperoBajado != 0;
		Poses.Velocidad = V.VelocidadRueda * 100.0;
		if (!V.Aviso.empty() && V.Aviso != M.UltimoAviso && DelJugador)
		{
			M.UltimoAviso = std::string(V.Aviso);
			AvisarAlJugador(FString(M.UltimoAviso));
		}
		// The harvest: the trailer called, its trip, and the grain out of the hopper.
		CosechaEnVivo(Id, TJuego);
		// The owner (or the trailer's assistant) has stopped for the player who asked to get off.
		const double Parado = E.LlevaRemolque ? M.MovimientoRemolque.VelocidadSuelo : V.VelocidadSuelo;
		if (DelJugador && M.BajadaPedida && std::fabs(Parado) * 3.6 <= 2.0) BajarDeLaMaquina(0);
	}
	else
	{
		// By the clock, from where the owner went on alone when he did.
		const double Avance = F->AvanceConDueno(M, H);
		const PosturaEnPasadas Pose = postura_en_pasadas(L, Avance);
		if (M.RejillaLista && std::abs(Avance - M.AvanceAplicado) > AvanceEntrePintados)
		{
			M.Rejilla.MarcarHasta(L.Largo, L.Ancho, L.Separacion, Pose);
			M.AvanceAplicado = Avance;
		}
		// The route point is the implement's working line: the hitch lies ahead of it, the machine ahead of the hitch.
		const ModeloDeMaquina* Mq = maquina_de_tabla(L.Maquina);
		const GeometriaDeEnganche G = Mq ? enganche_de_maquina(*Mq, apero_de_tabla(L.Apero)) : GeometriaDeEnganche{};
		const double U = radianes(Pose.Rumbo), Cx = std::cos(U), Cy = std::sin(U);
		const double R = G.AlcanceDelApero, O = G.DesplazamientoDeEnganche;
		Poses.Trabajo = {Pose.X + R * Cx, Pose.Y + R * Cy, U};
		Poses.Maquina = {Pose.X + (R - O) * Cx, Pose.Y + (R - O) * Cy, U};
		Poses.Trabajando = !Pose.EnVuelta && Avance < 1;
		if (Avance >= 1 && !M.Acabada)
		{
			M.HoraDeFin = H;
			M.Acabada = 1;
		}
		if (M.PosicionPreviaValida && T > 0)
		{
			const double Dx = Poses.Maquina.X - M.PosicionPrevia[0], Dy = Poses.Maquina.Y - M.PosicionPrevia[1];
			Poses.Velocidad = std::min(std::sqrt(Dx * Dx + Dy * Dy) * 100.0 / T, VelocidadMaximaDeCuerpo);
		}
		M.PosicionPrevia[0] = Poses.Maquina.X, M.PosicionPrevia[1] = Poses.Maquina.Y;
		M.RumboPrevio = Poses.Maquina.Rumbo;
		M.PosicionPreviaValida = 1;
	}

	// Done when the grid says so: nearly all of it worked and, while the owner drives it live, no gap left
	// beyond the slivers between passes (he goes over them last).
	bool Hecha = M.RejillaLista && !M.Acabada && (M.Rejilla.Total < 1 || double(M.Rejilla.Hechas) / double(M.Rejilla.Total) >= ParteQueAcabaLaLabor);
	if (Hecha && M.Rejilla.Total >= 1 && M.EnVivo && !M.AlVolanteJugador && M.Ruta.Valida)
	{
		// Counted again once the worked cells have grown by a few dozen (or the grid is full): a large plot's grid
		// is not walked every frame.
		if (M.HechasAlContar < 0 || M.Rejilla.Hechas - M.HechasAlContar >= CeldasEntreRecuentos || M.Rejilla.Hechas >= M.Rejilla.Total)
		{
			M.HechasAlContar = M.Rejilla.Hechas;
			M.HuecosContados = celdas_por_labrar(M.Rejilla);
		}
		Hecha = M.HuecosContados == 0;
	}
	if (Hecha)
	{
		M.HoraDeFin = H;
		M.Acabada = 1;
		M.Rejilla.MarcarRectangulo(0, 0, M.Rejilla.Largo, M.Rejilla.Ancho);
		M.Ruta = RutaDeLabor{};
		AvisarAlJugador(FString::Printf(TEXT("labor acabada en %s: %s"), F->Parcela.Referencia.c_str(), std::string(nombre_de_labor(L.Tipo)).c_str()));
	}

	// Finished by the owner on his own: the grain in his trailer and hopper goes to the threshing floor unseen.
	if (M.Acabada && !M.EnVivo && M.ConRemolque && M.RemolquePresente)
	{
		std::vector<std::string> Avisos;
		cosecha_a_la_era_sin_verla(M, H, Avisos);
		for (const std::string& A : Avisos) AvisarAlJugador(FString(A));
	}

	mostrar_cuerpos_de_labor(*this, Id, Marco, Poses, TDeLosCuerpos);
	superficie_en_vivo(*this, Id, Marco);
	if (M.Acabada && !ConElJugador && H > M.HoraDeFin + HorasHastaRecoger) ocultar_cuerpos_de_labor(*this, Id);
}
