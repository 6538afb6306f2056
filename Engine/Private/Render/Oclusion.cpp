#include "Oclusion.h"

#include "Console/DeferredConsoleVariable.h"

#include <algorithm>

namespace
{
	constinit TDeferredConsoleVariable<int32> CVarOclusion(
		"r.Oclusion", 1,
		"1: una malla que lo dibujado tapaba entera en el fotograma anterior no se dibuja (su caja se sigue probando); 0: se dibuja todo lo que cae en la vista");

	// Every box is an instance: its twelve triangles from its two corners, the vertex number picking the corner.
	// Only the faces turned to the camera (at the origin) are drawn: a ray into the box enters it through
	// one of them, nearer than where it leaves, so the back faces can show nothing the front ones do not.
	// A box the camera stands in or near draws all six: its near faces may be cut by the near plane.
	const char* VerticesDeCaja = R"(#version 430 core
layout(location = 0) in vec3 aMin;
layout(location = 1) in vec3 aMax;
uniform mat4 uVistaProy;
uniform float uTodasCerca; // cm: a box nearer than this draws every face
flat out int vCaja;
const int Esquinas[36] = int[36](0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3);
void main()
{
	int e = Esquinas[gl_VertexID];
	vec3 k = vec3(float(e & 1), float((e >> 1) & 1), float((e >> 2) & 1));
	vCaja = gl_InstanceID;
	// The faces in order: low z, high z, low y, high y, low x, high x.
	int cara = gl_VertexID / 6, eje = cara < 2 ? 2 : cara < 4 ? 1 : 0;
	bool alto = (cara & 1) == 1;
	bool haciaLaCamara = alto ? aMax[eje] < 0.0 : aMin[eje] > 0.0;
	float distancia = length(max(max(aMin, -aMax), vec3(0.0)));
	if (!haciaLaCamara && distancia >= uTodasCerca) { gl_Position = vec4(2.0, 2.0, 2.0, 1.0); return; }
	gl_Position = uVistaProy * vec4(mix(aMin, aMax, k), 1.0);
}
)";

	// Only a point that passes the depth test runs the shader, and it marks its box as seen.
	const char* FragmentosDeCaja = R"(#version 430 core
layout(early_fragment_tests) in;
flat in int vCaja;
layout(std430, binding = 0) buffer Vistos { uint uVisto[]; };
void main() { uVisto[vCaja] = 1u; }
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
	// The boxes write what they see into a buffer: a context without storage buffers draws everything.
	GLint Mayor = 0, Menor = 0;
	glGetIntegerv(GL_MAJOR_VERSION, &Mayor);
	glGetIntegerv(GL_MINOR_VERSION, &Menor);
	if (Mayor < 4 || (Mayor == 4 && Menor < 3)) return true;
	Programa = CompilarPrograma(VerticesDeCaja, FragmentosDeCaja, Error);
	if (!Programa) return false;
	UVistaProy = glGetUniformLocation(Programa, "uVistaProy");
	UTodasCerca = glGetUniformLocation(Programa, "uTodasCerca");
	glGenVertexArrays(1, &Vao);
	glGenBuffers(1, &VboCajas);
	glGenBuffers(1, &BufferDeVistos);
	glBindVertexArray(Vao);
	glBindBuffer(GL_ARRAY_BUFFER, VboCajas);
	for (GLuint A = 0; A < 2; ++A)
	{
		glEnableVertexAttribArray(A);
		glVertexAttribPointer(A, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<void*>(size_t(A) * 3 * sizeof(float)));
		glVertexAttribDivisor(A, 1);
	}
	glBindVertexArray(0);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	return true;
}

void FOclusion::Terminar()
{
	if (Valla) glDeleteSync(Valla);
	Valla = nullptr;
	if (Vao) glDeleteVertexArrays(1, &Vao);
	if (VboCajas) glDeleteBuffers(1, &VboCajas);
	if (BufferDeVistos) glDeleteBuffers(1, &BufferDeVistos);
	Vao = VboCajas = BufferDeVistos = 0;
	if (Programa) glDeleteProgram(Programa);
	Programa = 0;
	Olvidar();
}

void FOclusion::Olvidar()
{
	Estados.Reset();
	Pruebas.Reset();
	Probadas = 0;
}

bool FOclusion::Omitir(uint64 Clave, const FBox& Caja)
{
	if (!Programa || !Caja.IsValid || DistanciaAlOrigen(Caja) < CercaDeLaCamara) return false;
	FEstado& E = Estados.FindOrAdd(Clave);
	E.Fotograma = Fotograma;
	FPrueba& P = Pruebas.Emplace_GetRef();
	P.Clave = Clave;
	P.Caja = Caja;
	P.bOmitido = E.bOculto;
	return E.bOculto;
}

void FOclusion::Probar(const FMatrizGL& VistaProy)
{
	if (Programa && !Pruebas.IsEmpty())
	{
		// One draw for every box, each an instance; the buffer starts the draw all unseen.
		Cajas.SetNum(size_t(Pruebas.Num()) * 6);
		for (int32 I = 0; I < Pruebas.Num(); ++I)
		{
			const FPrueba& P = Pruebas[I];
			const FVector Margen = P.Caja.GetSize() * Holgura + FVector(HolguraFija);
			const FVector Min = P.Caja.Min - Margen, Max = P.Caja.Max + Margen;
			float* F = Cajas.GetData() + size_t(I) * 6;
			for (int32 K = 0; K < 3; ++K)
			{
				F[K] = float(Min[K]);
				F[3 + K] = float(Max[K]);
			}
		}
		glBindBuffer(GL_ARRAY_BUFFER, VboCajas);
		glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(Cajas.Num() * sizeof(float)), Cajas.GetData(), GL_STREAM_DRAW);
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, BufferDeVistos);
		glBufferData(GL_SHADER_STORAGE_BUFFER, GLsizeiptr(size_t(Pruebas.Num()) * sizeof(uint32)), nullptr, GL_STREAM_READ);
		const uint32 Cero = 0;
		glClearBufferData(GL_SHADER_STORAGE_BUFFER, GL_R32UI, GL_RED_INTEGER, GL_UNSIGNED_INT, &Cero);
		glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, BufferDeVistos);
		glUseProgram(Programa);
		glUniformMatrix4fv(UVistaProy, 1, GL_FALSE, VistaProy.M);
		glUniform1f(UTodasCerca, float(CercaDeLaCamara));
		glBindVertexArray(Vao);
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glDepthMask(GL_FALSE);
		glDisable(GL_BLEND);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GEQUAL); // a face on the nearest drawn point shows
		glDrawArraysInstanced(GL_TRIANGLES, 0, 36, GLsizei(Pruebas.Num()));
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDepthMask(GL_TRUE);
		glDepthFunc(GL_GREATER);
		glBindVertexArray(0);
		glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, 0);
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
		// The barrier before the results are read goes with the reading (Recoger): the software
		// rasteriser's barrier waits for everything sent, which here would be the whole frame.
		if (Valla) glDeleteSync(Valla);
		Valla = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
		Probadas = Pruebas.Num();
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
	// Results not in yet draw every component (a window's frame does not wait for them).
	bool bHay = Valla && Probadas > 0;
	if (bHay && !bEsperar)
	{
		const GLenum R = glClientWaitSync(Valla, GL_SYNC_FLUSH_COMMANDS_BIT, 0);
		bHay = R == GL_ALREADY_SIGNALED || R == GL_CONDITION_SATISFIED;
	}
	if (bHay)
	{
		// The tests' writes made visible to the read; once the fence has passed there is nothing left to wait for.
		glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
		Vistos.SetNum(Probadas);
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, BufferDeVistos);
		glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GLsizeiptr(size_t(Probadas) * sizeof(uint32)), Vistos.GetData());
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
	}
	for (int32 I = 0; I < std::min(Probadas, Pruebas.Num()); ++I)
	{
		const FPrueba& P = Pruebas[I];
		const bool bVisto = !bHay || Vistos[I] != 0;
		if (FEstado* E = Estados.Find(P.Clave)) E->bOculto = !bVisto;
		bSeVeAlgunOmitido = bSeVeAlgunOmitido || (P.bOmitido && bVisto);
	}
	if (Valla) glDeleteSync(Valla);
	Valla = nullptr;
	Probadas = 0;
	Pruebas.Reset();
	return bSeVeAlgunOmitido;
}
