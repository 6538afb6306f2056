#pragma once
// Materials of painted faces: the faces of junction traffic signs, signboards whose atlas is
// bound once painted, and lit signs that glow by the hour. With the real-scan master and the
// wall scan they lend the plaster's relief to the paint; without them they are plain finishes.
#include "CoreMinimal.h"
#include "Objects/Object.h"

#include <vector>

class UMaterialInstanceDynamic;
class UObject;
class UTexture2D;

namespace mulvo::escena
{
	// The lights of lit signs now (0 off ... 1 on); every new lit sign starts with it.
	extern float EncendidoActual;

	// The painted face 0 ... 4 of a junction sign as a 256 x 256 texture, made once a face and kept
	// for the run; null for another face or when the engine refuses the texture.
	UTexture2D* textura_de_senal(uint8 Cara);
	// Junction sign face 0 ... 4; without its painted texture a plain red (face 2: blue).
	UMaterialInstanceDynamic* material_de_cara_de_senal(uint8 Cara, UObject* Outer);
	// An unlit signboard; its atlas is bound later with enlazar_textura_de_rotulo.
	UMaterialInstanceDynamic* material_de_rotulo(UObject* Outer);
	// A lit sign over a placeholder atlas, listed among the lit signs.
	UMaterialInstanceDynamic* material_de_rotulo_luminoso(UObject* Outer);
	// The lit signs made so far that still exist (and, between two new ones, some that are gone).
	std::vector<TWeakObjectPtr<UMaterialInstanceDynamic>>& materiales_luminosos();
	// A road cell's sign faces over its painted atlas: on the wall scan's relief when the real
	// master and scan are there, else a smooth plain finish showing the atlas.
	UMaterialInstanceDynamic* material_de_atlas_de_senales(UObject* Outer, UTexture2D* Atlas);
	// The texture on "AlbedoReal", "Albedo" and "Atlas", whichever master the instance has.
	void enlazar_textura_de_rotulo(UMaterialInstanceDynamic* Material, UTexture2D* Textura);
}
