// What the software OpenGL driver (Mesa's llvmpipe) costs the thread that issues the calls, on the
// renderer's own offscreen context and target (1280 x 720, depth and stencil as the picture's): that
// thread runs the vertex shaders, clips, sets up and bins every triangle, and validates the state a
// draw changed, while the rasteriser's threads shade the pixels. Each case sends its work, waits for
// it (glFinish) and reports the issuing thread's CPU per unit of work ("ns_por_unidad"): per draw for
// the state changes between draws, per triangle for the geometry, per instance for instanced draws.
// Meshes are laid out as the world's (position, normal, colour, UV, and the instance's three rows).
#include "../Engine/Private/Render/ContextoGL.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

namespace
{
	const char* Vertices = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFila0;
layout(location = 4) in vec4 aFila1;
layout(location = 5) in vec4 aFila2;
layout(location = 6) in vec2 aUV;
uniform mat4 uModelo;
uniform float uLejos;
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
void main()
{
	vec4 q = vec4(aPos, 1.0);
	vec4 p = uModelo * vec4(dot(aFila0, q), dot(aFila1, q), dot(aFila2, q), 1.0);
	vPos = p.xyz;
	vNormal = vec3(dot(aFila0.xyz, aNormal), dot(aFila1.xyz, aNormal), dot(aFila2.xyz, aNormal));
	vColor = aColor;
	vUV = aUV;
	gl_Position = uLejos > 0.0 ? vec4(2.0, 2.0, 2.0, 1.0) : p;
}
)";
	const char* Fragmentos = R"(#version 330 core
in vec3 vPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
uniform vec4 uColor;
uniform float uLuz;
uniform sampler2D uTextura;
out vec4 oColor;
void main()
{
	vec3 n = normalize(vNormal + vec3(1e-5));
	oColor = vec4(vColor.rgb * uColor.rgb * texture(uTextura, vUV).rgb * (max(n.z, 0.0) * uLuz + 0.2) + vPos * 1e-6, 1.0);
}
)";
	const char* SoloProfundidad = "#version 330 core\nvoid main() {}\n";

	double CpuDelHiloEnNs()
	{
		timespec T;
		clock_gettime(CLOCK_THREAD_CPUTIME_ID, &T);
		return double(T.tv_sec) * 1e9 + double(T.tv_nsec);
	}

	struct FMalla
	{
		GLuint Vao = 0, Vbo = 0, Ibo = 0;
		GLsizei Indices = 0;
	};

	// N x N squares over [X0, X1] x [Y0, Y1] in clip space at depth Z (Z1: the far edge's depth, for
	// a mesh that crosses the near and far planes), wound towards the viewer unless bDorso.
	FMalla Rejilla(int32 N, float X0, float Y0, float X1, float Y1, float Z, bool bDorso = false, float Z1 = -100.f)
	{
		std::vector<float> V;
		std::vector<uint32> I;
		for (int32 J = 0; J <= N; ++J)
			for (int32 K = 0; K <= N; ++K)
			{
				const float U = float(K) / float(N), W = float(J) / float(N);
				const float Fila[12] = {X0 + (X1 - X0) * U, Y0 + (Y1 - Y0) * W, Z1 > -100.f ? Z + (Z1 - Z) * W : Z, 0, 0, 1, 0.5f, 0.6f, 0.7f, 1, U, W};
				V.insert(V.end(), Fila, Fila + 12);
			}
		for (int32 J = 0; J < N; ++J)
			for (int32 K = 0; K < N; ++K)
			{
				const uint32 A = uint32(J * (N + 1) + K), B = A + 1, C = A + uint32(N) + 1, D = C + 1;
				const uint32 Delante[6] = {A, B, D, A, D, C}, Detras[6] = {A, D, B, A, C, D};
				I.insert(I.end(), bDorso ? Detras : Delante, (bDorso ? Detras : Delante) + 6);
			}
		FMalla M;
		glGenVertexArrays(1, &M.Vao);
		glBindVertexArray(M.Vao);
		glGenBuffers(1, &M.Vbo);
		glBindBuffer(GL_ARRAY_BUFFER, M.Vbo);
		glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(V.size() * sizeof(float)), V.data(), GL_STATIC_DRAW);
		glGenBuffers(1, &M.Ibo);
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, M.Ibo);
		glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(I.size() * sizeof(uint32)), I.data(), GL_STATIC_DRAW);
		const GLsizei Paso = 12 * sizeof(float);
		const std::pair<GLuint, GLint> Atributos[] = {{0, 3}, {1, 3}, {2, 4}, {6, 2}};
		size_t Desde = 0;
		for (const auto& [Lugar, Componentes] : Atributos)
		{
			glEnableVertexAttribArray(Lugar);
			glVertexAttribPointer(Lugar, Componentes, GL_FLOAT, GL_FALSE, Paso, reinterpret_cast<const void*>(Desde * sizeof(float)));
			Desde += size_t(Componentes);
		}
		M.Indices = GLsizei(I.size());
		return M;
	}

	// The context, target, programs and textures, made once for every case.
	struct FBanco
	{
		FContextoGL Contexto;
		bool bListo = false;
		FString Motivo;
		GLuint Programa = 0, Otro = 0, Profundidad = 0, Texturas[2] = {};
		GLint UColor = -1, ULuz = -1, UModelo = -1;

		FBanco()
		{
			// The driver copies the constants of every changed state into memory it takes and gives back
			// as it goes. A fresh process's allocator hands those pages back to the system and faults them
			// in again at each copy (some 35 µs a draw that changes a fragment uniform); the renderer's
			// process keeps them (its drawing thread takes a couple of page faults a frame). So these
			// pages are kept here too, and every case reports its faults beside its time.
			mallopt(M_MMAP_THRESHOLD, 64 << 20);
			mallopt(M_TRIM_THRESHOLD, 256 << 20);
			const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_bench_costes_gl").string();
			if (!Contexto.Iniciar(FString(Cache.c_str()), Motivo) || !Contexto.PrepararDestino(1280, 720, Motivo)) return;
			FString Error;
			Programa = CompilarPrograma(Vertices, Fragmentos, Error);
			Otro = CompilarPrograma(Vertices, Fragmentos, Error);
			Profundidad = CompilarPrograma(Vertices, SoloProfundidad, Error);
			if (!Programa || !Otro || !Profundidad)
			{
				Motivo = Error;
				return;
			}
			const float Identidad[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
			for (const GLuint P : {Programa, Otro, Profundidad})
			{
				glUseProgram(P);
				glUniformMatrix4fv(glGetUniformLocation(P, "uModelo"), 1, GL_FALSE, Identidad);
				glUniform4f(glGetUniformLocation(P, "uColor"), 1, 1, 1, 1);
				glUniform1f(glGetUniformLocation(P, "uLuz"), 1);
			}
			UColor = glGetUniformLocation(Programa, "uColor");
			ULuz = glGetUniformLocation(Programa, "uLuz");
			UModelo = glGetUniformLocation(Programa, "uModelo");
			glGenTextures(2, Texturas);
			for (int32 T = 0; T < 2; ++T)
			{
				std::vector<uint32> Pixeles(256 * 256, 0xff80c0ffu - uint32(T));
				glBindTexture(GL_TEXTURE_2D, Texturas[T]);
				glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixeles.data());
				glGenerateMipmap(GL_TEXTURE_2D);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
			}
			// A draw without instance rows reads them as the identity, as the world's plain draws do.
			glVertexAttrib4f(3, 1, 0, 0, 0);
			glVertexAttrib4f(4, 0, 1, 0, 0);
			glVertexAttrib4f(5, 0, 0, 1, 0);
			glEnable(GL_DEPTH_TEST);
			glDepthFunc(GL_LEQUAL);
			bListo = true;
		}
	};

	FBanco& Banco()
	{
		static FBanco B;
		return B;
	}

	// The context is current (made at the first case), or the case is skipped with the reason.
	bool Listo(benchmark::State& State)
	{
		if (Banco().bListo) return true;
		State.SkipWithError(*Banco().Motivo);
		return false;
	}

	// Times Enviar (which sends Unidades units of work) frame by frame: cleared, sent, finished.
	template <typename F> void Medir(benchmark::State& State, double Unidades, F&& Enviar)
	{
		FBanco& B = Banco();
		glUseProgram(B.Programa);
		glBindTexture(GL_TEXTURE_2D, B.Texturas[0]);
		auto Fotograma = [&] {
			glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
			Enviar();
			glFinish();
		};
		Fotograma(); // the driver's code for these states is made on first use
		double Ns = 0;
		rusage Antes{}, Despues{};
		getrusage(RUSAGE_THREAD, &Antes);
		for (auto _ : State)
		{
			const double Desde = CpuDelHiloEnNs();
			Fotograma();
			Ns += CpuDelHiloEnNs() - Desde;
		}
		getrusage(RUSAGE_THREAD, &Despues);
		const double Total = double(std::max<int64_t>(State.iterations(), 1)) * Unidades;
		State.counters["ns_por_unidad"] = Ns / Total;
		State.counters["fallos_por_unidad"] = double(Despues.ru_minflt - Antes.ru_minflt) / Total; // page faults of this thread
	}

	// Per draw of a small square: 0 nothing changed between draws; 1 a fragment shader's uniform;
	// 2 a vertex shader's uniform; 3 the program; 4 the texture; 5 back-face culling; 6 the draw first
	// into depth alone and then shaded where it is nearest (the picture's sequence for such draws).
	void BM_CambioEntreLlamadas(benchmark::State& State)
	{
		if (!Listo(State)) return;
		static const FMalla Cuadro = Rejilla(1, 0.f, 0.f, 0.01f, 0.01f, 0.5f);
		FBanco& B = Banco();
		constexpr int32 Llamadas = 500;
		const int64 Caso = State.range(0);
		Medir(State, Llamadas, [&] {
			glBindVertexArray(Cuadro.Vao);
			float Matriz[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
			for (int32 I = 0; I < Llamadas; ++I)
			{
				const bool bPar = (I & 1) == 0;
				if (Caso == 1) glUniform1f(B.ULuz, bPar ? 1.f : 0.5f);
				if (Caso == 2)
				{
					Matriz[12] = bPar ? 0.f : 1e-3f;
					glUniformMatrix4fv(B.UModelo, 1, GL_FALSE, Matriz);
				}
				if (Caso == 3) glUseProgram(bPar ? B.Programa : B.Otro);
				if (Caso == 4) glBindTexture(GL_TEXTURE_2D, B.Texturas[bPar ? 0 : 1]);
				if (Caso == 5) bPar ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
				if (Caso == 6)
				{
					glEnable(GL_STENCIL_TEST);
					glStencilFunc(GL_ALWAYS, 1, 0xFF);
					glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
					glUseProgram(B.Profundidad);
					glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
					glDrawElements(GL_TRIANGLES, Cuadro.Indices, GL_UNSIGNED_INT, nullptr);
					glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
					glUseProgram(B.Programa);
					glStencilFunc(GL_EQUAL, 1, 0xFF);
					glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
				}
				glDrawElements(GL_TRIANGLES, Cuadro.Indices, GL_UNSIGNED_INT, nullptr);
				if (Caso == 6) glDisable(GL_STENCIL_TEST);
			}
			glDisable(GL_CULL_FACE);
			glUseProgram(B.Programa);
		});
	}
	BENCHMARK(BM_CambioEntreLlamadas)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

	// Per triangle of a mesh of 64,800 in one draw: 0 all within a few pixels; 1 over a quarter of
	// the screen (some 3.5 pixels each); 2 over all of it; 3 turned away and culled; 4 turned away,
	// drawn; 5 off the screen; 6 crossing the near and far planes (clipped); 7 thrown out by the vertex
	// shader (as instances beyond their cull distance are).
	void BM_Triangulos(benchmark::State& State)
	{
		if (!Listo(State)) return;
		constexpr int32 N = 180;
		static const FMalla Mallas[] = {Rejilla(N, 0.f, 0.f, 0.02f, 0.02f, 0.5f),  Rejilla(N, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f),
		                                Rejilla(N, -1.f, -1.f, 1.f, 1.f, 0.5f),    Rejilla(N, -1.f, -1.f, 1.f, 1.f, 0.5f, true),
		                                Rejilla(N, 1.5f, 1.5f, 3.f, 3.f, 0.5f),    Rejilla(N, -1.f, -1.f, 1.f, 1.f, -3.f, false, 3.f)};
		FBanco& B = Banco();
		const int64 Caso = State.range(0);
		const FMalla& M = Mallas[Caso <= 2 ? Caso : Caso <= 4 ? 3 : Caso == 5 ? 4 : Caso == 6 ? 5 : 1];
		Medir(State, double(M.Indices / 3), [&] {
			if (Caso == 3) glEnable(GL_CULL_FACE);
			if (Caso == 7) glUniform1f(glGetUniformLocation(B.Programa, "uLejos"), 1.f);
			glBindVertexArray(M.Vao);
			glDrawElements(GL_TRIANGLES, M.Indices, GL_UNSIGNED_INT, nullptr);
			glDisable(GL_CULL_FACE);
			glUniform1f(glGetUniformLocation(B.Programa, "uLejos"), 0.f);
		});
	}
	BENCHMARK(BM_Triangulos)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

	// Per draw of two triangles making a square of Arg pixels across (clamped to the screen): the
	// setup bins a triangle into every 64 x 64 tile it touches.
	void BM_TriangulosGrandes(benchmark::State& State)
	{
		if (!Listo(State)) return;
		const float Lado = std::min(float(State.range(0)) / 720.f, 1.f);
		const FMalla M = Rejilla(1, -Lado, -Lado, Lado, Lado, 0.5f);
		constexpr int32 Llamadas = 200;
		Medir(State, Llamadas, [&] {
			glBindVertexArray(M.Vao);
			for (int32 I = 0; I < Llamadas; ++I) glDrawElements(GL_TRIANGLES, M.Indices, GL_UNSIGNED_INT, nullptr);
		});
		glDeleteVertexArrays(1, &M.Vao);
		glDeleteBuffers(1, &M.Vbo);
		glDeleteBuffers(1, &M.Ibo);
	}
	BENCHMARK(BM_TriangulosGrandes)->Arg(16)->Arg(64)->Arg(256)->Arg(720)->Unit(benchmark::kMillisecond);

	// Per instance of 63 x 63 of a mesh of 2 x Arg0^2 triangles: Arg1 0 drawn instanced (the driver runs
	// its vertex pipeline once per instance), 1 the same triangles laid out in one mesh, one plain draw.
	void BM_Instancias(benchmark::State& State)
	{
		if (!Listo(State)) return;
		constexpr int32 Lado = 63, Numero = Lado * Lado;
		const int32 K = int32(State.range(0));
		const bool bJuntas = State.range(1) != 0;
		FMalla M = bJuntas ? Rejilla(Lado * K, -0.4f, -0.4f, 0.4f, 0.4f, 0.5f) : Rejilla(K, 0.f, 0.f, 0.05f, 0.05f, 0.5f);
		GLuint Filas = 0;
		if (!bJuntas)
		{
			std::vector<float> F;
			for (int32 I = 0; I < Numero; ++I)
			{
				const float X = 0.8f * (float(I % Lado) / Lado - 0.5f), Y = 0.8f * (float(I / Lado) / Lado - 0.5f);
				const float Fila[12] = {1, 0, 0, X, 0, 1, 0, Y, 0, 0, 1, 0};
				F.insert(F.end(), Fila, Fila + 12);
			}
			glBindVertexArray(M.Vao);
			glGenBuffers(1, &Filas);
			glBindBuffer(GL_ARRAY_BUFFER, Filas);
			glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(F.size() * sizeof(float)), F.data(), GL_STATIC_DRAW);
			for (GLuint A = 0; A < 3; ++A)
			{
				glEnableVertexAttribArray(3 + A);
				glVertexAttribPointer(3 + A, 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float), reinterpret_cast<const void*>(size_t(A) * 4 * sizeof(float)));
				glVertexAttribDivisor(3 + A, 1);
			}
		}
		Medir(State, Numero, [&] {
			glBindVertexArray(M.Vao);
			if (bJuntas) glDrawElements(GL_TRIANGLES, M.Indices, GL_UNSIGNED_INT, nullptr);
			else glDrawElementsInstanced(GL_TRIANGLES, M.Indices, GL_UNSIGNED_INT, nullptr, Numero);
		});
		glDeleteVertexArrays(1, &M.Vao);
		for (const GLuint Bufer : {M.Vbo, M.Ibo, Filas})
			if (Bufer) glDeleteBuffers(1, &Bufer);
	}
	BENCHMARK(BM_Instancias)->ArgsProduct({{1, 2, 4, 8}, {0, 1}})->Unit(benchmark::kMillisecond);
}

namespace
{
	// Making a large mesh's buffers, 36 MiB of vertices in all (a town's largest mesh is some 37 MB), as
	// buffers of Arg MiB each, storage and data in one call (as the renderer makes them), into memory the
	// process has not touched yet (every buffer is kept until the case ends). Per buffer: the issuing
	// thread's CPU (what one window frame that makes one buffer pays) and its page faults; "ms_la_malla"
	// the CPU of all the mesh's buffers (one frame's before they went in buffers of bounded size).
	void BM_BuferesNuevos(benchmark::State& State)
	{
		if (!Listo(State)) return;
		const int64 MiB = State.range(0);
		constexpr int64 Total = 36;
		const std::vector<uint8> Datos(size_t(MiB) << 20, uint8(7));
		std::vector<GLuint> Hechos;
		double Ns = 0;
		rusage Antes{}, Despues{};
		getrusage(RUSAGE_THREAD, &Antes);
		for (auto _ : State)
		{
			const double Desde = CpuDelHiloEnNs();
			for (int64 Hecho = 0; Hecho < Total; Hecho += MiB)
			{
				GLuint B = 0;
				glGenBuffers(1, &B);
				glBindBuffer(GL_COPY_WRITE_BUFFER, B);
				glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(Datos.size()), Datos.data(), GL_STATIC_DRAW);
				Hechos.push_back(B);
			}
			glFinish();
			Ns += CpuDelHiloEnNs() - Desde;
		}
		getrusage(RUSAGE_THREAD, &Despues);
		glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
		glDeleteBuffers(GLsizei(Hechos.size()), Hechos.data());
		glFinish();
		malloc_trim(0); // the memory back to the system: the next case's is fresh too
		const double Buferes = double(std::max<size_t>(Hechos.size(), 1));
		State.counters["ms_por_bufer"] = Ns * 1e-6 / Buferes;
		State.counters["ms_la_malla"] = Ns * 1e-6 / double(std::max<int64_t>(State.iterations(), 1));
		State.counters["fallos_por_bufer"] = double(Despues.ru_minflt - Antes.ru_minflt) / Buferes;
	}
	BENCHMARK(BM_BuferesNuevos)->Arg(36)->Arg(4)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond);
}
