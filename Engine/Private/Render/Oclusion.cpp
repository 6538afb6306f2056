#include "Oclusion.h"

#include "Console/DeferredConsoleVariable.h"

#include <algorithm>

namespace
{
	constinit TDeferredConsoleVariable<int32> CVarOclusion(
		"r.Oclusion", 1,
		"1: una malla que lo dibujado tapaba entera en el fotograma anterior no se dibuja (su caja se sigue probando); 0: se dibuja todo lo que cae en la vista");

	// The twelve triangles of a box from its two corners, with no buffer: the vertex number picks the corner.
	const char* VerticesDeCaja = R"(#version 330 core
uniform vec3 uMin;
uniform vec3 uMax;
uniform mat4 uVistaProy;
const int Esquinas[36] = int[36](0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3);
void main()
{
	int e = Esquinas[gl_VertexID];
	vec3 k = vec3(float(e & 1), float((e >> 1) & 1), float((e >> 2) & 1));
	gl_Position = uVistaProy * vec4(mix(uMin, uMax, k), 1.0);
}
)";

	const char* FragmentosDeCaja = R"(#version 330 core
void main() {}
)";

	// A box this near the camera may reach in front of the near plane.
	constexpr double CercaDeLaCamara = 8.0 * FCamaraDeDibujo::Cerca;
	// Boxes grow by this share of their size and by this much (cm), against rounding.
	constexpr double Holgura = 0.01, HolguraFija = 2.0;
}

bool OclusionActiva() { return CVarOclusion.GetValueOnGameThread() > 0; }
void RegistrarOclusion() { CVarOclusion.Registrar(); }

bool FOclusion::Iniciar(FString& Error)
{
	Programa = CompilarPrograma(VerticesDeCaja, FragmentosDeCaja, Error);
	if (!Programa) return false;
	UMin = glGetUniformLocation(Programa, "uMin");
	UMax = glGetUniformLocation(Programa, "uMax");
	UVistaProy = glGetUniformLocation(Programa, "uVistaProy");
	return true;
}

void FOclusion::Terminar()
{
	if (!Consultas.IsEmpty()) glDeleteQueries(GLsizei(Consultas.Num()), Consultas.GetData());
	Consultas.Reset();
	if (Programa) glDeleteProgram(Programa);
	Programa = 0;
	Olvidar();
}

void FOclusion::Olvidar()
{
	Estados.Reset();
	Pruebas.Reset();
}

bool FOclusion::Omitir(uint64 Clave, const FBox& Caja)
{
	if (!Caja.IsValid || DistanciaAlOrigen(Caja) < CercaDeLaCamara) return false;
	FEstado& E = Estados.FindOrAdd(Clave);
	E.Fotograma = Fotograma;
	FPrueba& P = Pruebas.Emplace_GetRef();
	P.Clave = Clave;
	P.Caja = Caja;
	P.bOmitido = E.bOculto;
	return E.bOculto;
}

void FOclusion::Probar(const FMatrizGL& VistaProy, GLuint VaoVacio)
{
	if (!Pruebas.IsEmpty())
	{
		while (Consultas.Num() < Pruebas.Num())
		{
			const int32 Antes = Consultas.Num();
			Consultas.SetNum(std::max(Antes * 2, Pruebas.Num()));
			glGenQueries(GLsizei(Consultas.Num() - Antes), Consultas.GetData() + Antes);
		}
		glUseProgram(Programa);
		glUniformMatrix4fv(UVistaProy, 1, GL_FALSE, VistaProy.M);
		glBindVertexArray(VaoVacio);
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glDepthMask(GL_FALSE);
		glDisable(GL_BLEND);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GEQUAL); // a face on the nearest drawn point shows
		for (int32 I = 0; I < Pruebas.Num(); ++I)
		{
			FPrueba& P = Pruebas[I];
			const FVector Margen = P.Caja.GetSize() * Holgura + FVector(HolguraFija);
			const FVector Min = P.Caja.Min - Margen, Max = P.Caja.Max + Margen;
			P.Consulta = Consultas[I];
			glUniform3f(UMin, float(Min.X), float(Min.Y), float(Min.Z));
			glUniform3f(UMax, float(Max.X), float(Max.Y), float(Max.Z));
			glBeginQuery(GL_ANY_SAMPLES_PASSED, P.Consulta);
			glDrawArrays(GL_TRIANGLES, 0, 36);
			glEndQuery(GL_ANY_SAMPLES_PASSED);
		}
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDepthMask(GL_TRUE);
		glDepthFunc(GL_GREATER);
		glBindVertexArray(0);
	}
	// Components not in view for a while are forgotten: back in view, they are drawn first.
	for (auto It = Estados.begin(); It != Estados.end();)
	{
		if (It->second.Fotograma + 1 < Fotograma) It = Estados.erase(It);
		else ++It;
	}
	++Fotograma;
}

bool FOclusion::Recoger(bool bEsperar)
{
	bool bSeVeAlgunOmitido = false;
	for (const FPrueba& P : Pruebas)
	{
		if (!P.Consulta) continue;
		GLuint Hay = 1;
		if (!bEsperar) glGetQueryObjectuiv(P.Consulta, GL_QUERY_RESULT_AVAILABLE, &Hay);
		GLuint Visto = 1; // a result not in yet draws its component
		if (Hay) glGetQueryObjectuiv(P.Consulta, GL_QUERY_RESULT, &Visto);
		if (FEstado* E = Estados.Find(P.Clave)) E->bOculto = Visto == 0;
		bSeVeAlgunOmitido = bSeVeAlgunOmitido || (P.bOmitido && Visto != 0);
	}
	Pruebas.Reset();
	return bSeVeAlgunOmitido;
}
