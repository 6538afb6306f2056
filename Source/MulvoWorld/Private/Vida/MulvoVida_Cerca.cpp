// The villagers near a point, as the player's look and greetings find them.
#include "Cuerpos/MulvoCuerpo.h"
#include "Vida/MulvoVida.h"

void AMulvoVida::VecinosCerca(double X, double Y, double Radio, TArray<FVecinoCercano>& Salida) const
{
	Salida.Reset();
	const double R2 = Radio * Radio;
	for (int32 I = 0; I < CuerposSeres.Num(); ++I)
	{
		AMulvoCuerpo* C = CuerposSeres[I];
		if (!C || C->IsPendingKill() || size_t(I) >= Poblacion.Vecinos.size()) continue;
		const FVector P = C->GetActorLocation();
		if ((P.X - X) * (P.X - X) + (P.Y - Y) * (P.Y - Y) <= R2) Salida.Add({I, C});
	}
}

FString AMulvoVida::DescribirVecino(int32 Indice) const
{
	if (Indice < 0 || size_t(Indice) >= Poblacion.Vecinos.size()) return FString();
	const mulvo::escena::Vecino& V = Poblacion.Vecinos[size_t(Indice)];
	const std::string Nombre(V.Nombre), Apellido(V.Apellido), Oficio(V.Oficio);
	if (Apellido.empty()) return FString::Printf("%s (%s)", Nombre.c_str(), Oficio.c_str());
	return FString::Printf("%s %s (%s, %d)", Nombre.c_str(), Apellido.c_str(), Oficio.c_str(), V.Edad);
}

void AMulvoVida::MirarA(int32 Indice, const FVector& Punto, float Segundos)
{
	if (Indice < 0 || Indice >= CuerposSeres.Num() || !CuerposSeres[Indice] || Segundos <= 0.f) return;
	AMulvoCuerpo* C = CuerposSeres[Indice];
	const FVector D = Punto - C->GetActorLocation();
	if (D.X * D.X + D.Y * D.Y < 1.0) return;
	// The bodies are posed, not animated: the whole body turns to face the point.
	C->SetActorRotation(FRotator(0.0, std::atan2(D.Y, D.X) * 57.29577951308232, 0.0));
}
