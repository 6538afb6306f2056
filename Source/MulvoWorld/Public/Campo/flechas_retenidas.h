#pragma once
// The arrow keys held on a driven farm machine for a while (the machinery step reads and counts them down).
namespace mulvo::escena
{
	struct FlechasRetenidas
	{
		float Adelante = 0.f, Atras = 0.f, Giro = 0.f; // 0..1, 0..1, -1..1
		float Segundos = 0.f;                          // left to hold them
		friend bool operator==(const FlechasRetenidas&, const FlechasRetenidas&) = default;
	};
	// The record held for those inputs: forward and back clamped to 0..1, turn to -1..1; the seconds as given.
	FlechasRetenidas flechas_retenidas(float Adelante, float Atras, float Giro, float Segundos);
}
