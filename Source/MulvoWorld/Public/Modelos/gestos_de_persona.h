#pragma once
// What a person shown by the body actor is doing, as a pose at a moment: the
// nineteen gestures, the idle sway most of them start from, the seated pose,
// the hand-to-mouth motion and the billiards cycle. Per-person phases drawn
// from the seed keep people out of step.
#include "Modelos/postura_de_persona.h"

#include <array>
#include <string_view>

namespace mulvo::escena
{
	using GestoDePersona = uint8_t;
	enum : GestoDePersona
	{
		GestoQuieto = 0,
		GestoAndar,
		GestoCorrer,
		GestoSentado,
		GestoComiendo,
		GestoBebiendo,
		GestoBarra,
		GestoMaquina,
		GestoFutbolin,
		GestoBillar,
		GestoDardos,
		GestoBolos,
		GestoMirando,
		GestoAplaudiendo,
		GestoCharlando,
		GestoTrabajando,
		GestoAgachado,
		GestoNadando,
		GestoPesas,
		NumGestos
	};
	// "quieto", "andar", ... "pesas", by gesture.
	extern const std::array<std::string_view, NumGestos> nombres_de_gesto;

	// The pose of a gesture at a time (for walking and running, the gait's own time).
	void postura_de_gesto(PosturaDePersona& Postura, GestoDePersona Gesto, const FisicoDePersona& Fisico, float Tiempo, float Velocidad);

	void postura_en_reposo(PosturaDePersona& Postura, const FisicoDePersona& Fisico, float Tiempo);
	void postura_sentada(PosturaDePersona& Postura, const FisicoDePersona& Fisico, float Tiempo);
	// Lado 1 the right arm, 0 the left; Avance 0 ... 1 through the motion.
	void llevar_a_la_boca(PosturaDePersona& Postura, uint8_t Lado, float Avance, float Cabeceo);
	PosturaDePersona postura_de_billar(const FisicoDePersona& Fisico, float Tiempo);

	// A per-person value in [0, 1) for one salt.
	float fase_de_persona(uint64_t Semilla, uint64_t Sal);
}
