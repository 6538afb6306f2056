// A list of draws sent later gives the picture its draws give straight away, whole on the recording
// context or in strips on contexts of its share group; and a strip's copies follow the originals.
#include "../Private/Render/ContextoGL.h"
#include "../Private/Render/Franjas.h"

#include <gtest/gtest.h>
#include "falta_en_la_maquina.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace
{
	constexpr int32 Ancho = 320, Alto = 96;

	const char* Vertices = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 3) in vec2 aDesplazamiento;
uniform float uEscala;
uniform float uZ;
uniform mat4 uModelo;
out vec2 vUV;
void main()
{
	vUV = aPos * 0.5 + 0.5;
	gl_Position = uModelo * vec4(aPos * uEscala + aDesplazamiento, uZ, 1.0);
}
)";
	// Opaque, cut-out (a texture's alpha cuts holes) or translucent: the same source, by its uniforms.
	const char* Fragmentos = R"(#version 330 core
uniform vec4 uColor[2];
uniform int uModo;
uniform sampler2D uTextura;
in vec2 vUV;
out vec4 Color;
void main()
{
	vec4 t = texture(uTextura, vUV * 3.0);
	if (uModo == 1 && t.a < 0.5) discard;
	Color = uModo == 0 ? uColor[0] : uModo == 1 ? uColor[1] * t : vec4(uColor[1].rgb, 0.5);
}
)";

	struct FEscena
	{
		GLuint Programa = 0, Vao = 0, VaoInstancias = 0, Puntos = 0, Indices = 0, Instancias = 0, OtrasInstancias = 0, Textura = 0;
		GLuint Fbo = 0, Color = 0, Profundidad = 0;
		float Matiz = 0.f;

		bool Hacer(FString& Error)
		{
			Programa = CompilarPrograma(Vertices, Fragmentos, Error);
			if (!Programa) return false;
			// A triangle across the whole target and a square, in one buffer.
			const float V[] = {-1.f, -1.f, 1.f, -0.6f, -0.2f, 1.f, -0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
			const uint32 I[] = {0, 1, 2, 0, 1, 2, 0, 2, 3};
			const float D[] = {-0.8f, 0.1f, -0.35f, -0.2f, 0.1f, 0.3f, 0.62f, -0.1f};
			const float OtrasD[] = {0.4f, 0.4f, -0.6f, -0.4f, 0.2f, 0.0f, 0.8f, 0.5f};
			glGenBuffers(1, &Puntos);
			glBindBuffer(GL_ARRAY_BUFFER, Puntos);
			glBufferData(GL_ARRAY_BUFFER, sizeof(V), V, GL_STATIC_DRAW);
			glGenBuffers(1, &Instancias);
			glBindBuffer(GL_ARRAY_BUFFER, Instancias);
			glBufferData(GL_ARRAY_BUFFER, sizeof(D), D, GL_STATIC_DRAW);
			glGenBuffers(1, &OtrasInstancias);
			glBindBuffer(GL_ARRAY_BUFFER, OtrasInstancias);
			glBufferData(GL_ARRAY_BUFFER, sizeof(OtrasD), OtrasD, GL_STATIC_DRAW);
			for (GLuint* A : {&Vao, &VaoInstancias})
			{
				glGenVertexArrays(1, A);
				glBindVertexArray(*A);
				glBindBuffer(GL_ARRAY_BUFFER, Puntos);
				glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
				glEnableVertexAttribArray(0);
				if (A == &Vao) glGenBuffers(1, &Indices);
				glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices);
				if (A == &Vao) glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(I), I, GL_STATIC_DRAW);
			}
			glBindBuffer(GL_ARRAY_BUFFER, Instancias);
			glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
			glVertexAttribDivisor(3, 1);
			glEnableVertexAttribArray(3);
			glBindVertexArray(0);
			std::vector<uint8> Pixeles(8 * 8 * 4);
			for (int32 P = 0; P < 64; ++P)
			{
				const bool bLleno = ((P % 8) / 2 + (P / 8) / 2) % 2 == 0;
				for (int32 K = 0; K < 4; ++K) Pixeles[size_t(P * 4 + K)] = uint8(K == 3 ? (bLleno ? 255 : 0) : 60 + 40 * K + P);
			}
			glGenTextures(1, &Textura);
			glBindTexture(GL_TEXTURE_2D, Textura);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 8, 8, 0, GL_RGBA, GL_UNSIGNED_BYTE, Pixeles.data());
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
			glBindTexture(GL_TEXTURE_2D, 0);
			// Textures attached, as the renderer's targets: strips are drawn only into those.
			glGenTextures(1, &Color);
			glBindTexture(GL_TEXTURE_2D, Color);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Ancho, Alto, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
			glGenTextures(1, &Profundidad);
			glBindTexture(GL_TEXTURE_2D, Profundidad);
			glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH32F_STENCIL8, Ancho, Alto, 0, GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV, nullptr);
			glBindTexture(GL_TEXTURE_2D, 0);
			glGenFramebuffers(1, &Fbo);
			glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
			glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, Color, 0);
			glFramebufferTexture(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, Profundidad, 0);
			glViewport(0, 0, Ancho, Alto);
			return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
		}

		GLint U(const char* Nombre) const { return UbicacionDeUniforme(Programa, Nombre); }

		// Opaque with a draw into depth first and the stencil marking its pixels, instanced, cut out
		// after them, then translucent over them: each of the list's kinds of command.
		void Dibujar(FListaDeDibujo& G) const
		{
			G.Empezar();
			G.ClearColor(0.1f, 0.2f, 0.3f, 1.f);
			G.ClearDepth(0.0);
			G.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
			G.Enable(GL_DEPTH_TEST);
			G.DepthFunc(GL_GREATER);
			G.UseProgram(Programa);
			float Modelo[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
			G.UniformMatrix4fv(U("uModelo"), 1, Modelo);
			const float Colores[8] = {0.9f, 0.4f + Matiz, 0.1f, 1.f, 0.3f, 0.8f, 0.5f - Matiz, 1.f};
			G.Uniform4fv(U("uColor"), 2, Colores);
			G.Uniform1i(U("uTextura"), 0);
			G.Uniform1i(U("uModo"), 0);
			G.Uniform1f(U("uEscala"), 1.f);
			G.Uniform1f(U("uZ"), 0.2f);
			G.BindVertexArray(Vao);
			G.VertexAttrib4f(3, 0.f, 0.f, 0.f, 0.f);
			// Into depth and stencil alone, then shaded where the stencil marks it.
			G.Enable(GL_STENCIL_TEST);
			G.StencilMask(0xFF);
			G.StencilFunc(GL_ALWAYS, 1, 0xFF);
			G.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
			G.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
			G.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
			G.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
			G.DepthFunc(GL_GEQUAL);
			G.StencilFunc(GL_EQUAL, 1, 0xFF);
			G.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
			G.Disable(GL_STENCIL_TEST);
			G.DepthFunc(GL_GREATER);
			G.Flush();
			G.Uniform1f(U("uEscala"), 0.25f);
			G.Uniform1f(U("uZ"), 0.5f);
			G.BindVertexArray(VaoInstancias);
			G.DrawElementsInstancedBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(3 * sizeof(uint32)), 4, 0);
			// The instances read from another buffer, pointed at in the list, then back.
			G.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), 0, OtrasInstancias);
			G.Uniform1f(U("uZ"), 0.55f);
			G.Enable(GL_CULL_FACE);
			G.CullFace(GL_FRONT);
			G.DrawElementsInstancedBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(3 * sizeof(uint32)), 4, 0);
			G.CullFace(GL_BACK);
			G.DrawElementsInstancedBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_INT, reinterpret_cast<const void*>(3 * sizeof(uint32)), 4, 0);
			G.Disable(GL_CULL_FACE);
			G.VertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), 0, Instancias);
			G.BindVertexArray(Vao);
			G.Uniform1i(U("uModo"), 1);
			G.Uniform1f(U("uEscala"), 1.4f);
			G.Uniform1f(U("uZ"), 0.6f);
			G.ActiveTexture(GL_TEXTURE0);
			G.BindTexture(GL_TEXTURE_2D, Textura);
			const GLsizei Cuentas[2] = {3, 3};
			const void* Desdes[2] = {reinterpret_cast<const void*>(3 * sizeof(uint32)), reinterpret_cast<const void*>(6 * sizeof(uint32))};
			const GLint Bases[2] = {0, 0};
			G.MultiDrawElementsBaseVertex(GL_TRIANGLES, Cuentas, GL_UNSIGNED_INT, Desdes, 2, Bases);
			G.Uniform1i(U("uModo"), 2);
			G.Uniform1f(U("uEscala"), 0.9f);
			G.Uniform1f(U("uZ"), 0.8f);
			G.VertexAttrib4f(3, 0.3f, 0.1f, 0.f, 0.f);
			G.Enable(GL_BLEND);
			G.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
			G.DepthMask(GL_FALSE);
			G.DrawElementsBaseVertex(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 0);
			G.DepthMask(GL_TRUE);
			G.Disable(GL_BLEND);
			// In front of the near plane where depth maps from 0 (clip control), else over everything.
			G.Uniform1i(U("uModo"), 0);
			G.Uniform1f(U("uZ"), -0.3f);
			G.Uniform1f(U("uEscala"), 0.15f);
			G.VertexAttrib4f(3, 0.8f, 0.8f, 0.f, 0.f);
			G.DrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
			G.BindTexture(GL_TEXTURE_2D, 0);
			G.BindVertexArray(0);
			G.UseProgram(0);
			G.Acabar();
		}

		std::vector<uint32> Leer() const
		{
			std::vector<uint32> P(size_t(Ancho) * Alto);
			glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
			glReadPixels(0, 0, Ancho, Alto, GL_RGBA, GL_UNSIGNED_BYTE, P.data());
			return P;
		}

		// The picture as its draws give it straight away; the target is left with something else in it.
		std::vector<uint32> Directa() const
		{
			FListaDeDibujo Directo(false);
			Dibujar(Directo);
			std::vector<uint32> P = Leer();
			glClearColor(1, 0, 1, 1);
			glClear(GL_COLOR_BUFFER_BIT);
			return P;
		}
	};

	struct FContexto : ::testing::Test
	{
		FContextoGL C;
		FEscena E;
		void SetUp() override
		{
			FString Motivo;
			const std::string Cache = (std::filesystem::temp_directory_path() / "mulvo_lista_de_dibujo").string();
			if (!C.Iniciar(FString(Cache.c_str()), Motivo)) MULVO_FALTA_EN_LA_MAQUINA(*Motivo);
			ASSERT_TRUE(E.Hacer(Motivo)) << *Motivo;
			// Context state the pictures set once, not in any list: a strip's context takes it too.
			if (ContextoConFuncion(4, 5, "GL_ARB_clip_control")) glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
		}
	};

	int32 Distintos(const std::vector<uint32>& A, const std::vector<uint32>& B)
	{
		int32 N = 0;
		for (size_t I = 0; I < A.size(); ++I) N += A[I] != B[I];
		return N;
	}
}

TEST_F(FContexto, ListSentWholeOrInStripsOnOtherContextsDrawsThePictureItsDrawsGive)
{
	const std::vector<uint32> Directa = E.Directa();
	// Something of every kind of draw shows.
	std::vector<uint32> Colores(Directa);
	std::sort(Colores.begin(), Colores.end());
	EXPECT_GE(std::unique(Colores.begin(), Colores.end()) - Colores.begin(), 6);

	FListaDeDibujo Lista;
	E.Dibujar(Lista);
	Lista.Enviar(nullptr);
	EXPECT_EQ(Distintos(E.Leer(), Directa), 0) << "entera en el contexto que la grabo";

	for (const int32 N : {2, 3, 4})
	{
		SCOPED_TRACE(N);
		FFranjas Franjas;
		ASSERT_EQ(Franjas.Iniciar(N, [&] { return C.NuevoContextoDeFranja(); }), N);
		// Twice: the second time over the copies the first made.
		for (int32 Vez = 0; Vez < 2; ++Vez)
		{
			glClearColor(1, 0, 1, 1);
			glClear(GL_COLOR_BUFFER_BIT);
			E.Dibujar(Lista);
			Franjas.Enviar(Lista);
			EXPECT_EQ(Distintos(E.Leer(), Directa), 0) << "vez " << Vez;
		}
	}
}

TEST(Franjas, StripEdgesFallOnTilesAndCoverTheTarget)
{
	struct FCaso
	{
		int32 Ancho, N;
		std::vector<int32> Bordes;
	};
	for (const FCaso& K : {FCaso{1280, 4, {0, 320, 640, 960, 1280}}, FCaso{1280, 3, {0, 448, 832, 1280}}, FCaso{100, 4, {0, 64, 100}},
	                       FCaso{50, 3, {0, 50}}, FCaso{320, 1, {0, 320}}})
		EXPECT_EQ(FFranjas::Bordes(K.Ancho, K.N), K.Bordes) << K.Ancho << " en " << K.N;
}

TEST_F(FContexto, StripCopiesFollowTheOriginalsChangedBetweenLists)
{
	FFranjas Franjas;
	ASSERT_EQ(Franjas.Iniciar(3, [&] { return C.NuevoContextoDeFranja(); }), 3);
	FListaDeDibujo Lista;
	E.Dibujar(Lista);
	Franjas.Enviar(Lista);
	const std::vector<uint32> EnFranjas = E.Leer();
	ASSERT_EQ(Distintos(EnFranjas, E.Directa()), 0);

	struct FCambio
	{
		const char* Que;
		std::function<void()> Hacer;
	};
	const FCambio Cambios[] = {
	    // The instanced array's vertices from elsewhere in their buffer, pointed at outside any list.
	    {"el vao apunta a otro sitio",
	     [&] {
		     glBindVertexArray(E.VaoInstancias);
		     glBindBuffer(GL_ARRAY_BUFFER, E.Puntos);
		     glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
		     glBindVertexArray(0);
	     }},
	    {"otros valores de los uniformes", [&] { E.Matiz = 0.3f; }},
	    // The program made again (its name may come back): the copies are made again from the new one.
	    {"el programa hecho de nuevo",
	     [&] {
		     glDeleteProgram(E.Programa);
		     FString Error;
		     std::string Otro = Fragmentos;
		     Otro.replace(Otro.find("vec4(uColor[1].rgb, 0.5)"), 24, "vec4(uColor[0].bgr, 0.5)");
		     E.Programa = CompilarPrograma(Vertices, Otro.c_str(), Error);
		     ASSERT_NE(E.Programa, 0u) << *Error;
	     }},
	};
	for (const FCambio& K : Cambios)
	{
		SCOPED_TRACE(K.Que);
		const std::vector<uint32> Antes = E.Leer();
		K.Hacer();
		const std::vector<uint32> Directa = E.Directa();
		EXPECT_GT(Distintos(Directa, Antes), 0) << "el cambio se ve";
		E.Dibujar(Lista);
		Franjas.Enviar(Lista);
		EXPECT_EQ(Distintos(E.Leer(), Directa), 0);
	}
}

// A window draws its pictures into two targets in turn, each bound again every other frame: strips drawn
// into them frame after frame give the picture drawn straight away, and leave the driver's memory whole.
// Into the renderer's targets (made of textures for strips) they are drawn in strips; into renderbuffers
// (whose surface the driver keeps once for every context, each binding making it again) the list goes
// whole on the recording context.
TEST_F(FContexto, StripsIntoTwoTargetsBoundInTurnGiveThePictureFrameAfterFrame)
{
	auto LeerElLigado = [] {
		std::vector<uint32> P(size_t(Ancho) * Alto);
		glReadPixels(0, 0, Ancho, Alto, GL_RGBA, GL_UNSIGNED_BYTE, P.data());
		return P;
	};
	GLuint Renderbuferes[3] = {}, Fbos[2] = {};
	glGenRenderbuffers(3, Renderbuferes);
	glGenFramebuffers(2, Fbos);
	for (int32 I = 0; I < 3; ++I)
	{
		glBindRenderbuffer(GL_RENDERBUFFER, Renderbuferes[I]);
		glRenderbufferStorage(GL_RENDERBUFFER, I < 2 ? GL_RGBA8 : GL_DEPTH32F_STENCIL8, Ancho, Alto);
	}
	for (int32 I = 0; I < 2; ++I)
	{
		glBindFramebuffer(GL_FRAMEBUFFER, Fbos[I]);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Renderbuferes[I]);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Renderbuferes[2]);
	}
	struct FCaso
	{
		const char* Que;
		std::function<void(int32)> Ligar; // the target of that frame bound for drawing and reading
	};
	const FCaso Casos[] = {
	    {"los destinos del renderizador",
	     [&](int32 Vez) {
		     if (Vez > 0) C.OtroDestino();
		     FString Motivo;
		     ASSERT_TRUE(C.PrepararDestino(Ancho, Alto, Motivo)) << *Motivo;
	     }},
	    {"renderbuffers",
	     [&](int32 Vez) {
		     glBindFramebuffer(GL_FRAMEBUFFER, Fbos[Vez % 2]);
		     glViewport(0, 0, Ancho, Alto);
	     }},
	};
	FFranjas Franjas;
	ASSERT_EQ(Franjas.Iniciar(4, [&] { return C.NuevoContextoDeFranja(); }), 4);
	C.DestinosDeTexturas();
	for (const FCaso& K : Casos)
	{
		SCOPED_TRACE(K.Que);
		K.Ligar(0);
		FListaDeDibujo Directo(false);
		E.Dibujar(Directo);
		const std::vector<uint32> Directa = LeerElLigado();
		int32 Distintas = 0;
		for (int32 Vez = 1; Vez <= 200; ++Vez)
		{
			K.Ligar(Vez);
			glClearColor(1, 0, 1, 1);
			glClear(GL_COLOR_BUFFER_BIT);
			FListaDeDibujo Lista;
			E.Dibujar(Lista);
			Franjas.Enviar(Lista);
			Distintas += Distintos(LeerElLigado(), Directa) != 0;
		}
		EXPECT_EQ(Distintas, 0);
	}
	glDeleteFramebuffers(2, Fbos);
	glDeleteRenderbuffers(3, Renderbuferes);
}

// A strip whose thread cannot take its context would be left undrawn: none is used, and the list goes whole.
TEST_F(FContexto, StripsWhoseContextCannotBeTakenLeaveThePictureWhole)
{
	struct FSinTomar final : FContextoDeFranja
	{
		bool Tomar() override { return false; }
		void Soltar() override {}
	};
	const std::vector<uint32> Directa = E.Directa();
	FFranjas Franjas;
	int32 Hechos = 0;
	EXPECT_EQ(Franjas.Iniciar(3,
	                          [&]() -> std::unique_ptr<FContextoDeFranja> {
		                          if (Hechos++ == 0) return C.NuevoContextoDeFranja();
		                          return std::make_unique<FSinTomar>();
	                          }),
	          1);
	FListaDeDibujo Lista;
	E.Dibujar(Lista);
	Franjas.Enviar(Lista);
	EXPECT_EQ(Distintos(E.Leer(), Directa), 0);
}
