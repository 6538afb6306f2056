#pragma once
// What the finished picture's depth hides. At the end of a frame the box of every component that was
// in view is drawn against the picture's depth, one query a box, without writing anything; a component
// whose box showed no pixel is left out of the next frame, its box still tested, so that it is back the
// frame after it shows again. Its box holds all it draws, so nothing it hides could have been seen: a
// frame of an unchanged view is the same picture with or without it.
#include "ContextoGL.h"
#include "VistaDelMundo.h"

// The setting: 0 draws every component in view.
bool OclusionActiva();
void RegistrarOclusion();

class FOclusion
{
public:
	bool Iniciar(FString& Error);
	void Terminar();
	// A component in view this frame, its box relative to the camera: whether it is left out, because its
	// box showed nothing when last tested. Either way its box is tested at the end of the frame. A box the
	// camera stands in or near is never left out (nor tested): its near faces would be cut by the near plane.
	bool Omitir(uint64 Clave, const FBox& Caja);
	// The boxes of the frame's components, against the depth drawn so far; the picture is left as it was.
	void Probar(const FMatrizGL& VistaProy, GLuint VaoVacio);
	// The results of the last tests. With bEsperar they are waited for; otherwise those not in yet keep
	// their component drawn. True when a component left out this frame showed after all.
	bool Recoger(bool bEsperar);
	// Forgets what was tested, and components not in view since some frames ago.
	void Olvidar();

private:
	struct FEstado
	{
		bool bOculto = false;
		uint64 Fotograma = 0; // last frame it was in view
	};
	struct FPrueba
	{
		uint64 Clave = 0;
		FBox Caja;
		GLuint Consulta = 0;
		bool bOmitido = false;
	};
	TMap<uint64, FEstado> Estados;
	TArray<FPrueba> Pruebas;
	TArray<GLuint> Consultas; // every query made, reused frame after frame
	uint64 Fotograma = 0;
	GLuint Programa = 0;
	GLint UMin = -1, UMax = -1, UVistaProy = -1;
};
