// The player's needs: the awake wear of hunger and energy, their notices, the
// own bed and the meals at the home table or from what the player carries.
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>

namespace
{
	AMulvoPrimeraEscenaGameMode* ModoDe(const AActor* A)
	{
		UWorld* W = A ? A->GetWorld() : nullptr;
		return W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	}

	// The home meal of an hour: 0 desayuno (7-10), 1 comida (13-16), 2 cena (20-23), -1 none.
	int32 comida_de_la_hora(double Hora)
	{
		if (Hora >= 7.0 && Hora < 10.0) return 0;
		if (Hora >= 13.0 && Hora < 16.0) return 1;
		if (Hora >= 20.0 && Hora < 23.0) return 2;
		return -1;
	}

	const char* texto_de_necesidad(const AMulvoPlayerController::FNecesidades& N)
	{
		if (N.Energia <= 15.0) return "Estas agotado: vuelve a casa y duerme (E en la cama)";
		if (N.Hambre >= 85.0) return "Tienes mucha hambre: come algo (E en la mesa de casa, o la comida que lleves)";
		if (N.Energia <= 30.0) return "Empiezas a estar cansado";
		if (N.Hambre >= 65.0) return "Tienes hambre";
		return "";
	}

	constexpr const char* TituloDeLaCama = "Tu cama";
	constexpr const char* TituloDeLaMesa = "La mesa de casa";
}

void AMulvoPlayerController::FNecesidades::PasarHoras(double Horas)
{
	Hambre = std::clamp(Hambre + 6.0 * Horas, 0.0, 100.0);
	Energia = std::clamp(Energia - 5.0 * Horas, 0.0, 100.0);
}

void AMulvoPlayerController::ActualizarNecesidades()
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM || !GM->CursoDeLaPartida) return;
	// A jump of six game hours or more (sleep, a trip, a load, a clock set by hand) and a clock that went back
	// are not charged as awake time.
	const double Ahora = HorasDeJuego();
	if (RelojDeNecesidades >= 0.0)
		if (const double Pasado = Ahora - RelojDeNecesidades; Pasado > 0.0 && Pasado < 6.0) Necesidades.PasarHoras(Pasado);
	RelojDeNecesidades = Ahora;
	const char* Texto = texto_de_necesidad(Necesidades);
	if (AvisoDeNecesidad == Texto) return;
	AvisoDeNecesidad = FString(Texto);
	if (*Texto) Avisar(AvisoDeNecesidad);
}

bool AMulvoPlayerController::Dormir()
{
	AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return false;
	const double Hora = GM->HoraDelDia;
	if (!(Hora >= 21.0 || Hora < 6.0 || Necesidades.Energia < 60.0))
	{
		MostrarDialogo(TituloDeLaCama, "No tienes sueno. Se duerme de noche (desde las 21) o cuando el cansancio aprieta.");
		return false;
	}
	// The night counts for the day the player went to bed.
	AvanzarObjetivoDelDia(1, 1);
	GM->AvanzarHoras(8.0);
	Necesidades.Hambre = std::min(Necesidades.Hambre + 16.0, 100.0);
	const double Antes = Necesidades.Energia;
	double Energia = std::clamp(Antes + 96.0, 0.0, 100.0);
	// Below 10 degrees outside with the stove out the night rests less.
	if (GM->AjustesDelTiempo[5] < 100 && !Vida.EstufaEncendida)
	{
		Energia = Antes + 0.6 * (Energia - Antes);
		Avisar("Has pasado frio: la estufa estaba apagada y descansas menos");
	}
	Necesidades.Energia = std::clamp(Energia, 0.0, 100.0);
	RelojDeNecesidades = HorasDeJuego();
	const double H = GM->HoraDelDia;
	const int32 Horas = int32(H), Minutos = int32((H - double(Horas)) * 60.0);
	const mulvo::escena::FechaCivil F = FechaDeJuego();
	MostrarDialogo(TituloDeLaCama, FString::Printf("Duermes ocho horas. Te despiertas a las %02d:%02d del %d/%d/%d. %s", Horas, Minutos, F.Dia, F.Mes,
	                                               F.Anio, Necesidades.Hambre >= 65.0 ? "Tienes hambre: a desayunar." : "Descansado."));
	GuardarPartidaLocal();
	return true;
}

bool AMulvoPlayerController::Comer()
{
	const AMulvoPrimeraEscenaGameMode* GM = ModoDe(this);
	if (!GM) return false;
	const int32 Indice = comida_de_la_hora(GM->HoraDelDia);
	const int32 Numero = int32(int64(GM->Dia) * 3 + Indice);
	if (Indice >= 0 && Numero != UltimaComida)
	{
		static constexpr const char* Nombres[3] = {"desayuno", "comida", "cena"};
		UltimaComida = Numero;
		Necesidades.Hambre = std::max(Necesidades.Hambre - 45.0, 0.0);
		Necesidades.Energia = std::min(Necesidades.Energia + 5.0, 100.0);
		AvanzarObjetivoDelDia(0, 1);
		const mulvo::escena::Curso* C = Curso();
		MostrarDialogo(TituloDeLaMesa, FString::Printf("Te sientas a la mesa: %s %s.", Nombres[Indice],
		                                               C && !C->Familia.empty() ? "con tu familia" : "tranquilo"));
		GuardarPartidaLocal();
		return true;
	}
	if (ComerRacion()) return true;
	MostrarDialogo(TituloDeLaMesa, Indice >= 0 ? "Ya has comido. La siguiente, a su hora."
	                                           : "No es hora de comer. En casa: desayuno de 7 a 10, comida de 13 a 16 y cena de 20 a 23.");
	return false;
}

bool AMulvoPlayerController::ComerRacion()
{
	// The hands first, then the food stock.
	if (Vida.ManoCosa == 4 && Vida.ManoCantidad >= 1)
	{
		if (--Vida.ManoCantidad == 0) Vida.ManoCosa = 0;
	}
	else if (Vida.Existencias[3] >= 1) --Vida.Existencias[3];
	else
	{
		Avisar("No llevas comida: se coge en el huerto del pueblo, o se come en casa a su hora");
		return false;
	}
	Necesidades.Hambre = std::max(Necesidades.Hambre - 30.0, 0.0);
	Necesidades.Energia = std::min(Necesidades.Energia + 5.0, 100.0);
	AvanzarObjetivoDelDia(0, 1);
	Avisar("Te comes una racion de lo que llevas");
	GuardarPartidaLocal();
	return true;
}
