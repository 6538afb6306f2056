#pragma once
// The own car's cab seen from the driver's seat: the interior, the steering wheel on its column,
// the three dial needles and the five warning lamps, placed in the car's frame and moved each frame.
#include "Framework/Actor.h"
#include "Modelos/cabina_de_coche.h"

#include <array>

class UProceduralMeshComponent;
class UMaterialInstanceDynamic;

class AMulvoCabinaDelCoche : public AActor
{
	MULVO_CLASS(AMulvoCabinaDelCoche, AActor)
public:
	AMulvoCabinaDelCoche();
	~AMulvoCabinaDelCoche() override;

	// Builds the moving pieces of that cab: the wheel on its column, the needles and the lamps (the
	// body is placed as a piece of its own, AnadirMallaEn); the tachometer's full scale is the car's own.
	void Montar(const mulvo::escena::CabinaDelCoche& Cabina);
	// The wheel's roll (degrees), each needle's angle (degrees, -135 at rest) and each lamp's glow.
	void Mover(double GiroDelVolante, const std::array<double, 3>& Agujas, const std::array<float, 5>& Testigos);

	// One more piece of the cab: the mesh at that transform in the cab's frame, drawn like the others.
	UProceduralMeshComponent* AnadirMallaEn(const mulvo::escena::geo::MallaGeo& Malla, const FTransform& Donde);

	const std::array<mulvo::escena::EsferaDeInstrumento, 3>& Esferas() const { return EsferasDelCuadro; }
	const std::array<mulvo::escena::TestigoDelCuadro, 5>& Testigos() const { return TestigosDelCuadro; }
	USceneComponent* GetVolante() const { return PivoteDelVolante; }
	USceneComponent* GetAguja(int32 I) const { return I >= 0 && I < 3 ? PivotesDeAguja[size_t(I)] : nullptr; }
	UMaterialInstanceDynamic* GetLuzDeTestigo(int32 I) const { return I >= 0 && I < 5 ? Luces[size_t(I)] : nullptr; }
	float InclinacionDelVolante() const { return Inclinacion; }

private:
	UProceduralMeshComponent* AnadirMalla(USceneComponent* Padre, const mulvo::escena::geo::MallaGeo& Malla);

	USceneComponent* Raiz = nullptr;
	USceneComponent* PivoteDelVolante = nullptr;
	std::array<USceneComponent*, 3> PivotesDeAguja{};
	std::array<UMaterialInstanceDynamic*, 5> Luces{};
	std::array<mulvo::escena::EsferaDeInstrumento, 3> EsferasDelCuadro;
	std::array<mulvo::escena::TestigoDelCuadro, 5> TestigosDelCuadro;
	float Inclinacion = 28.f;
};
