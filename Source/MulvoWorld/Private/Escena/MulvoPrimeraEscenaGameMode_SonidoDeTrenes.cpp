// The trains heard: three voices follow the trains nearest to the listener (the
// watched or ridden one always among them), made sample by sample, and a fourth
// plays the cab's warning tones while the player drives.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Audio/AudioComponent.h"
#include "Cuerpos/MulvoCuerpo.h"
#include "Escena/fuentes_de_tren.h"
#include "Hogar/MulvoPlayerController.h"
#include "Platform/EtapasDelFotograma.h"

#include <algorithm>
#include <cstring>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// Indices 0 to 2 of the voice arrays carry trains and the index equal to this count carries
	// the cab tone, so the arrays hold one voice more than this.
	constexpr int32 VocesDeTrenes = 3;
	// Counted in bytes of 16-bit mono sound: 6300 bytes are 3150 samples. Blocks are added while
	// less than this is waiting, so a frame that lasts longer than the queue leaves a gap.
	constexpr int32 BytesEnCola = 6300; // about 0.14 s of sound ahead of playback

	void encolar(USoundWaveProcedural* Onda, const std::vector<int16_t>& Muestras)
	{
		Onda->QueueAudio(reinterpret_cast<const uint8*>(Muestras.data()), int32(Muestras.size() * sizeof(int16_t)));
	}

	// Raises the peak and never lowers it. A failed exchange reloads Antes with the value another
	// thread stored, so the loop ends once this level is in or a level at least as high is already
	// there.
	void subir_pico(std::atomic<double>& Pico, double Nivel)
	{
		double Antes = Pico.load();
		while (Nivel > Antes && !Pico.compare_exchange_weak(Antes, Nivel)) {}
	}
}

void AMulvoPrimeraEscenaGameMode::SonidosDeTren(float Delta) { SonarTrenes(Delta); }

void AMulvoPrimeraEscenaGameMode::SonarTrenes(float Delta)
{
	AMulvoPlayerController* C = ControladorDelJugador();
	APawn* Peon = C ? C->GetPawn() : nullptr;
	// Written as a negation so that a NaN Delta is turned away along with zero and negative ones.
	if (!Peon || !(Delta > 0.f)) return;
	MULVO_ETAPA("viajes.sonido");
	const FVector Oyente = Peon->GetActorLocation();
	const bool Audio = mulvo::audio::HayDispositivo();

	// Runs in full on the first call only. Wave and component are added in pairs, so one index
	// finds both.
	while (VocesDeTren.Num() < VocesDeTrenes + 1)
	{
		USoundWaveProcedural* Onda = NewObject<USoundWaveProcedural>(this);
		Onda->SampleRate = MuestrasPorSegundoDeTren;
		Onda->NumChannels = 1;
		Onda->Duration = 10000.f;
		Onda->bLooping = false;
		UAudioComponent* Voz = NewObject<UAudioComponent>(this);
		Voz->bAutoActivate = false;
		Voz->SetSound(Onda);
		Voz->RegisterComponent();
		OndasDeTren.Add(Onda);
		VocesDeTren.Add(Voz);
	}
	EstadosDeVoz.resize(size_t(VocesDeTren.Num()));
	// Kept above zero because it divides the speeds and accelerations below.
	const double Ritmo = std::max(VelocidadDelDia(), 0.001);

	// The trains that can be heard, each by its actor.
	FuentesDeTren Fuentes{Oyente.X, Oyente.Y, Oyente.Z, {}};
	for (const auto& [Clave, Cuerpo] : TrenesPorSalida) anadir_fuente_de_tren(Fuentes, Cuerpo);
	anadir_fuente_de_tren(Fuentes, TrenConducido);
	anadir_fuente_de_tren(Fuentes, LocoManiobra);
	std::vector<TrenAudible> Candidatos;
	for (const auto& [D, Tren] : Fuentes.Candidatos) Candidatos.push_back({uint64(reinterpret_cast<uintptr_t>(Tren)), D});
	AMulvoCuerpo* Dentro = TrenVisto ? TrenVisto : Conduciendo ? TrenConducido : nullptr;
	// The train the player watches or rides is taken out and put back at distance -1, below any
	// real distance; without the removal it could hold two voices.
	if (Dentro)
	{
		const uint64 Id = uint64(reinterpret_cast<uintptr_t>(Dentro));
		std::erase_if(Candidatos, [Id](const TrenAudible& T) { return T.tren == Id; });
		Candidatos.push_back({Id, -1.0});
	}
	const std::vector<TrenAudible> Oidos = trenes_oidos(std::move(Candidatos), size_t(VocesDeTrenes));

	std::vector<int16_t> Bloque;
	for (int32 J = 0; J < VocesDeTrenes; ++J)
	{
		EstadoDeVoz& Estado = EstadosDeVoz[size_t(J)];
		UAudioComponent* Voz = VocesDeTren[J];
		USoundWaveProcedural* Onda = OndasDeTren[J];
		if (!Audio || J >= int32(Oidos.size()))
		{
			if (Voz && Voz->IsPlaying()) Voz->Stop();
			Estado = EstadoDeVoz{};
			continue;
		}
		const TrenAudible& T = Oidos[size_t(J)];
		AMulvoCuerpo* Tren = reinterpret_cast<AMulvoCuerpo*>(uintptr_t(T.tren));
		// The voice passes to another train: the synthesis state, the previous speed and the
		// samples still queued belong to the old one and would be heard in the new.
		if (Estado.tren != T.tren)
		{
			Estado = EstadoDeVoz{};
			Estado.tren = T.tren;
			if (Onda) Onda->ResetAudio();
		}
		const FormacionDeTren* F = nullptr;
		// The driven train and the shunting engine share the player's formation; the others are
		// found by their departure. With no formation found, F stays null and the train sounds as
		// traction 1, not modern.
		if (Tren == TrenConducido || Tren == LocoManiobra) F = &FormacionConducida;
		else
			for (const auto& [Clave, Cuerpo] : TrenesPorSalida)
				if (Cuerpo == Tren)
				{
					const auto It = MaterialPorTren().find(Clave);
					if (It != MaterialPorTren().end()) F = &It->second;
					break;
				}
		const MaterialRodante* Fila = F ? F->material : nullptr;
		const uint8 Traccion = Fila ? Fila->traccion : 1;
		const bool Moderno = Fila && Fila->traccion >= 2 && Fila->traccion <= 4 && Fila->desde > 1989;
		double Velocidad = 0.0, Carga = 0.15, Freno = 0.0;
		if ((Tren == TrenConducido || Tren == LocoManiobra) && Conduciendo)
		{
			// At the controls the load comes from the levers: traction point 5 gives 0.5, brake
			// point 3 gives 0.6, and the emergency brake gives 1.
			Velocidad = std::abs(Maniobra.EnManiobra ? Maniobra.marcha.velocidad : Puesto.EstadoConducido.velocidad);
			Carga = double(Conduccion.PuntoDeTraccion) * 0.1;
			Freno = Conduccion.FrenoDeUrgencia ? 1.0 : double(Conduccion.PuntoDeFreno) * 0.2;
		}
		else
		{
			// Actor speed is in centimetres per real second: 3000 with Ritmo 2 is 15 m/s of game
			// time. The time step is scaled the same way, so the acceleration is in game time too.
			Velocidad = double(Tren->VelocidadActual) * 0.01 / Ritmo;
			carga_por_aceleracion((Velocidad - Estado.VelocidadPrevia) / std::max(double(Delta) * Ritmo, 0.001), Carga, Freno);
		}
		const SonidoDeTren S = oir_el_tren(Estado, Traccion, Moderno, Velocidad, Carga, Freno, T.distancia, double(Delta));
		// Filled before Play, so the voice starts with sound waiting. Each turn has to queue some
		// samples, or the loop would not end.
		while (Onda && Onda->GetAvailableAudioByteCount() < BytesEnCola)
		{
			sonido_de_tren(Bloque, Estado.sintesis, S, MuestrasPorSegundoDeTren, MuestrasPorBloqueDeTren);
			encolar(Onda, Bloque);
			subir_pico(PicoDeSonido, nivel_de_bloque(Bloque));
		}
		if (Voz && !Voz->IsPlaying()) Voz->Play();
	}

	// The cab's warning tone: the announcement to acknowledge, else the dead-man warning.
	UAudioComponent* Aviso = VocesDeTren[VocesDeTrenes];
	USoundWaveProcedural* OndaDelAviso = OndasDeTren[VocesDeTrenes];
	const bool Primero = Conduciendo && Puesto.AsfaPendiente, Segundo = Conduciendo && Puesto.AvisoDelHombreMuerto;
	if (Audio && (Primero || Segundo))
	{
		while (OndaDelAviso && OndaDelAviso->GetAvailableAudioByteCount() < BytesEnCola)
			encolar(OndaDelAviso, tono_de_cabina(Bloque, MuestrasDelAviso, Primero, Segundo));
		if (Aviso && !Aviso->IsPlaying()) Aviso->Play();
	}
	else if (Aviso && Aviso->IsPlaying())
	{
		// The rest of the tone is dropped, so the next warning does not open with the end of this
		// one.
		Aviso->Stop();
		if (OndaDelAviso) OndaDelAviso->ResetAudio();
	}

	// The peak is the loudest block since the last reset, not over a sliding 5 s: just after a
	// reset it covers only a few frames.
	const float Reloj = RelojDelPico.load() + Delta;
	if (Reloj >= 5.f)
	{
		RelojDelPico.store(0.f);
		PicoDeSonido.store(0.0);
	}
	else
		RelojDelPico.store(Reloj);
}
