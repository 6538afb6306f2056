#pragma once
// Draws the world's meshes under its sky records: the sky colour, the sun and sky
// light, distance fog. Meshes are uploaded once and again only when they change.
#include "ContextoGL.h"
#include "Render/Renderer.h"

class UWorld;
class UStaticMesh;

class FDibujoDelMundo
{
public:
	bool Iniciar(FString& Error);
	void Terminar();
	void Dibujar(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto);
	int32 NumMallas() const { return Procedurales.Num() + Estaticas.Num() + Instanciadas.Num(); }
	int32 Subidas = 0; // uploads made since start

	// A run of indices drawn with one material slot; procedural sections own their buffers.
	struct FSeccionGL { GLuint Vao = 0, Vbo = 0, Ibo = 0; int32 PrimerIndice = 0, NumIndices = 0, Material = 0; };
	struct FEntrada
	{
		uint64 Version = 0;
		uint64 Uso = 0;
		TArray<FSeccionGL> Secciones;
		FBox Limites; // component or mesh space
		// Static meshes: one set of buffers for every section. Instanced components: their own
		// vertex array over the mesh's buffers, and the instance buffer.
		GLuint Vao = 0, Vbo = 0, Ibo = 0, VboInstancias = 0;
		int32 NumInstancias = 0;
		uint64 ClaveDeMalla = 0, VersionDeMalla = 0;
	};

private:
	FEntrada* MallaEstatica(const UStaticMesh* Malla);

	GLuint ProgramaMalla = 0, ProgramaCielo = 0, VaoVacio = 0;
	TMap<uint64, FEntrada> Procedurales, Estaticas, Instanciadas;
	uint64 Fotograma = 0;
};
