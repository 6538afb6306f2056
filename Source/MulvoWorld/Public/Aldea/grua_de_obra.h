#pragma once
// The moving parts of the village's building site: which pallet the tower crane
// lifts at a minute, how the crane stands for it, and where the delivery lorry
// is. Pure functions of the site's state, its layout, the day and the minute (a
// double, so that a lift moves smoothly). Load kinds: 0 bricks, 1 sacks, 2 steel
// bars, 3 roof tiles; sacks never come by lorry or crane.
#include "Aldea/obra_del_pueblo.h"
#include "Modelos/medidas_de_la_obra.h"

namespace mulvo::escena
{
	struct ElevacionDeGrua
	{
		bool Activa = false;
		double Desde[3] = {0, 0, 0}; // pick-up point, mm
		double Hasta[3] = {0, 0, 0}; // drop point, mm
		double Avance = 0;           // 0 to 1
		uint8_t Carga = 0;
	};

	struct CamionDeObra
	{
		bool Activo = false;
		double Avance = 0; // 0 out of sight, 1 at the stop
		bool Saliendo = false;
		uint8_t Carga = 0;
		int32_t Palets = 0; // on the lorry
	};

	struct PosturaDeGrua
	{
		double Orientacion = 0; // the jib's heading, degrees, measured like atan2 from x
		double Carro = 0;       // trolley distance from the mast, mm
		double Gancho = 0;      // hook height, mm
		bool Cargada = false;   // the hook carries the pallet
	};

	ElevacionDeGrua trabajo_de_grua(const ObraEnCurso& Obra, const MedidasDeObra& Medidas, int32_t Dia, double Minuto);
	CamionDeObra viaje_del_camion(const ObraEnCurso& Obra, int32_t Dia, double Minuto);
	PosturaDeGrua postura_de_grua(const MedidasDeObra& Medidas, const ElevacionDeGrua& Elevacion);
	// The same three under the names the site's drawing uses.
	inline ElevacionDeGrua elevacion_en_curso(const ObraEnCurso& Obra, const MedidasDeObra& Medidas, int32_t Dia, double Minuto)
	{
		return trabajo_de_grua(Obra, Medidas, Dia, Minuto);
	}
	// The crane's manoeuvre at that minute written into Maniobra, as the site's own step asks for it.
	inline void maniobra_de_la_grua(ElevacionDeGrua& Maniobra, const ObraEnCurso& Obra, const MedidasDeObra& Medidas, int32_t Dia, double Minuto)
	{
		Maniobra = trabajo_de_grua(Obra, Medidas, Dia, Minuto);
	}
	inline CamionDeObra camion_de_la_obra(const ObraEnCurso& Obra, int32_t Dia, double Minuto) { return viaje_del_camion(Obra, Dia, Minuto); }
	inline PosturaDeGrua postura_de_la_grua(const MedidasDeObra& Medidas, const ElevacionDeGrua& Elevacion) { return postura_de_grua(Medidas, Elevacion); }
	// From heading A to B (degrees) along the shorter arc, eased by smoothstep over T in [0, 1].
	double mezclar_angulo(double A, double B, double T);
}
