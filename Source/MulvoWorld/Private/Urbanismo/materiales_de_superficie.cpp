#include "Urbanismo/materiales_de_superficie.h"

#include "Render/Material.h"

UMaterialInstanceDynamic* crear_material_de_superficie(uint8 Tipo, UObject* Outer, const FLinearColor& Tinte, float Rugosidad,
                                                       float Metalico, float Repeticion)
{
	UMaterialInstanceDynamic* M = UMaterialInstanceDynamic::Create(UMaterial::GetVertexColorMaterial(), Outer);
	// The renderer multiplies the vertex colours by the base colour.
	M->ColorBase = FLinearColor(Tinte.R, Tinte.G, Tinte.B, 1.f);
	M->SetVectorParameterValue(FName("Tinte"), Tinte);
	M->SetScalarParameterValue(FName("Roughness"), Rugosidad);
	M->SetScalarParameterValue(FName("Metallic"), Metalico);
	M->SetScalarParameterValue(FName("Tiling"), Repeticion);
	M->SetScalarParameterValue(FName("Superficie"), float(Tipo));
	return M;
}
