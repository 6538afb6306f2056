#pragma once
// The pose of a person with a skeleton, computed from scratch every frame: 19
// joints of three angles in degrees plus a few whole-body values. Gait, the
// two-bone leg solve that keeps the supporting foot on the ground, the blend
// of two poses and the joint limits. Pure functions of physique, speed and time.
#include <array>
#include <cstdint>

namespace mulvo::escena
{
	// What the pose code reads of a person.
	struct FisicoDePersona
	{
		float AlturaCm = 175;
		int32_t Edad = 35;
		uint64_t Semilla = 0;
		bool Zurdo = false;
	};

	// Joints, odd numbers on the left, even on the right from the clavicles on.
	enum : int32_t
	{
		ArtPelvis = 0,
		ArtEspalda = 1, // spine_01 and spine_02, half each
		ArtPecho = 2,
		ArtCuello = 3,
		ArtCabeza = 4,
		ArtClaviculaIzquierda = 5,
		ArtClaviculaDerecha = 6,
		ArtBrazoIzquierdo = 7,
		ArtBrazoDerecho = 8,
		ArtAntebrazoIzquierdo = 9,
		ArtAntebrazoDerecho = 10,
		ArtManoIzquierda = 11,
		ArtManoDerecha = 12,
		ArtMusloIzquierdo = 13,
		ArtMusloDerecho = 14,
		ArtEspinillaIzquierda = 15,
		ArtEspinillaDerecha = 16,
		ArtPieIzquierdo = 17,
		ArtPieDerecho = 18,
		NumArticulaciones = 19,
	};

	struct ArticulacionDePersona
	{
		float Flexion = 0;     // bends forward
		float Inclinacion = 0; // bends sideways
		float Giro = 0;        // twists
	};

	// A leg as its hip, knee and ankle joints.
	struct PiernaDePersona
	{
		int32_t Muslo, Espinilla, Pie;
	};
	inline constexpr PiernaDePersona PiernaIzquierda{ArtMusloIzquierdo, ArtEspinillaIzquierda, ArtPieIzquierdo};
	inline constexpr PiernaDePersona PiernaDerecha{ArtMusloDerecho, ArtEspinillaDerecha, ArtPieDerecho};

	struct PosturaDePersona
	{
		std::array<ArticulacionDePersona, NumArticulaciones> Articulaciones{};
		float Bajada = 0;   // cm the hip is lowered below full leg height
		float Lateral = 0;  // cm sideways shift of the body
		float Avance = 0;   // cm forward shift of the body
		float Rumbo = 0;    // degrees of extra yaw of the whole body
		float ApoyoIzquierdo = 1; // 0 ... 1, how much the left foot carries the body
		float ApoyoDerecho = 1;
		float BajadaFija = 200;   // below 100 it is the hip drop; 100 or more: computed from the legs
		bool Sostiene = false;    // the working hand holds something
		bool Golpe = false;       // the moment of a blow, shot or release

		// The walking or running cycle at a speed and time, then the hip adjustment.
		float Andar(const FisicoDePersona& Fisico, float Velocidad, float Tiempo, float Desfase);
		// Sets the hip drop from the supports, then solves the legs. Returns the larger foot lift.
		float AjustarCadera(float AlturaCm);
		// Solves the left leg, then the right one. Returns the larger foot lift.
		float AjustarPiernas(float AlturaCm);
		// Bends one leg so that its foot meets the ground under the lowered hip; returns the
		// foot's lift before the solve.
		float AjustarPierna(const PiernaDePersona& Pierna, float Soporte, float AlturaCm);
	};

	// Ferrocarril/coches_de_tren.h defines another PasoDeMarcha in this namespace; the inline namespace keeps the two apart
	// for the linker (their inline members would otherwise share one name) while code still writes escena::PasoDeMarcha.
	inline namespace pasos_de_persona
	{
		struct PasoDeMarcha
		{
			float Zancada = 0;  // step length, m
			float Cadencia = 0; // steps per minute
			float Periodo = 0;  // seconds per cycle of two steps
			bool Corre = false;
		};
	}

	struct AngulosDePierna
	{
		float Cadera = 0, Rodilla = 0, Tobillo = 0; // Flexion of thigh, shin and foot
	};

	struct LimitesDeArticulacion
	{
		float Min[3];
		float Max[3]; // Flexion, Inclinacion, Giro
	};
	extern const std::array<LimitesDeArticulacion, NumArticulaciones> limites_de_articulacion;

	PasoDeMarcha paso_de_marcha(const FisicoDePersona& Fisico, float Velocidad);
	// Height of the foot's lowest point above the ground with the hip at full leg height 0.491 H.
	float elevacion_del_pie(float AlturaCm, float Cadera, float Rodilla, float Tobillo, float Abduccion);
	AngulosDePierna angulos_de_paso(float Fase, float Intensidad);
	AngulosDePierna angulos_de_carrera(float Fase);
	// Support weight of a foot at a phase of the walking cycle.
	float apoyo_al_andar(float Fase);
	inline float apoyo_del_pie(float Fase) { return apoyo_al_andar(Fase); }

	// The hip height one leg allows: standing height minus what the leg could still lengthen
	// by straightening at its present reach (times the cosine of its sideways bend), minus
	// 30 for a foot off the ground. Angles from the pose, lengths in the caller's units.
	float altura_de_cadera_por_pierna(const PosturaDePersona& Postura, int32_t Muslo, int32_t Espinilla, float Contacto, float LargoDeMuslo,
	                                  float LargoDeEspinilla, float AlturaDePie);
	// The least hip drop at which that leg, stretched, still reaches the ground.
	float bajada_minima_de_cadera(const PosturaDePersona& Postura, const PiernaDePersona& Pierna, float Soporte, float Elevacion, float AlturaCm);

	// Smoothstep blend; the flags come from Hasta from weight 0.5 on. Salida may be either input.
	void mezclar_posturas(PosturaDePersona& Salida, const PosturaDePersona& Desde, const PosturaDePersona& Hasta, float T);
	// Clamps every joint angle to its range; whole-body values are left alone.
	void limitar_postura(PosturaDePersona& Postura);

	// Helpers of the pose code.
	float fraccion(float X);
	float suavizado(float X); // smoothstep of X clamped to [0, 1]
}
