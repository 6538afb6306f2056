#pragma once
// The arrow keys held on a driven farm machine for a while (the machinery step reads and counts them down),
// and the controls the move input sets on it.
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

	struct MandosDeMaquina
	{
		float Acelerador = 0.f, Freno = 0.f, Direccion = 0.f, FrenoDeMano = 0.f;
		friend bool operator==(const MandosDeMaquina&, const MandosDeMaquina&) = default;
	};
	// Forward input F and sideways S: throttle max(F, 0), brake max(-F, 0), steering S clamped
	// to -1..1, hand brake off.
	MandosDeMaquina mandos_de_maquina(float F, float S);
}
