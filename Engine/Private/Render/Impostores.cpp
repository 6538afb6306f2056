#include "Impostores.h"
#include "DibujoDelMundo.h"
#include "Oclusion.h"
#include "VersionesLejanas.h"

#include "Console/DeferredConsoleVariable.h"
#include "Render/Renderer.h"
#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>

namespace
{
	constinit TDeferredConsoleVariable<float> CVarImpostores(
		"r.Impostores", 0.1f,
		"Parte de la pantalla (radio del modelo entre media altura) por debajo de la cual un arbol lejano se dibuja como tarjeta; 0: nunca, todo con su malla");

	// Mesh space to one view of the atlas: an orthographic look at the mesh's sphere along
	// uAdelante, with depth in [0, 1] whichever way the context maps it.
	const char* VerticesDeHorneado = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform vec3 uCentro;
uniform float uRadio;
uniform vec3 uDerecha;
uniform vec3 uArriba;
uniform vec3 uAdelante;
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
void main()
{
	vec3 p = aPos - uCentro;
	vPos = aPos;
	vNormal = aNormal;
	vColor = aColor;
	gl_Position = vec4(dot(p, uDerecha) / uRadio, dot(p, uArriba) / uRadio, 0.5 + 0.5 * dot(p, uAdelante) / uRadio, 1.0);
}
)";

	// The vertex colour (sRGB-encoded, so that dark leaves keep their steps) with full coverage,
	// and the normal turned to the viewer as the mesh's own shading turns it, with the slot.
	const char* FragmentosDeHorneado = R"(
in vec3 vPos;
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uHaciaVista;
uniform float uRanura;
layout(location = 0) out vec4 oColor;
layout(location = 1) out vec4 oNormal;
void main()
{
	vec3 cara = cross(dFdx(vPos), dFdy(vPos));
	if (dot(cara, uHaciaVista) < 0.0) cara = -cara;
	vec3 n = dot(vNormal, vNormal) < 1e-10 ? cara : vNormal;
	n = normalize(n);
	if (dot(n, cara) < 0.0) n = -n;
	oColor = vec4(aSRGB(vColor.rgb), 1.0);
	oNormal = vec4(n * 0.5 + 0.5, uRanura);
}
)";

	// One card per instance, four vertices each, built from the instance's rows: centred on the mesh's sphere, facing
	// the camera and upright along the instance's up axis; the camera's direction in the mesh's
	// own axes (its yaw included) picks the view, its scale the size. The card covers only the
	// view's picture, not its whole square: far forests are many small cards, and their pixels count.
	const char* VerticesDeTarjeta = R"(#version 330 core
uniform samplerBuffer uFilas; // the component's instance rows, three texels an instance
uniform mat4 uModelo;
uniform mat4 uVistaProy;
uniform float uCorte;
uniform vec3 uCentro;
uniform float uRadio;
// Each view's picture within its square, in radii: left, bottom, right, top. A buffer of the atlas's
// own: an array of uniforms this long set at each draw waited for every command sent, where the driver
// runs the commands on a thread of its own.
layout(std140) uniform BloqueDeMarcos { vec4 uMarcos[32]; };
const float Columnas = 8.0;
const float Filas = 4.0;
const float RadianesEntreFilas = 0.43633231;
out vec3 vPos;
out vec2 vUV;
flat out mat3 vGiro;
void main()
{
	const vec2 Esquinas[4] = vec2[4](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
	int k = (gl_VertexID / 4) * 3; // a run's first corner is its first instance's (the draw's base vertex)
	mat4 m = uModelo * transpose(mat4(texelFetch(uFilas, k), texelFetch(uFilas, k + 1), texelFetch(uFilas, k + 2), vec4(0.0, 0.0, 0.0, 1.0)));
	vec3 c = (m * vec4(uCentro, 1.0)).xyz;
	vec3 ejes = vec3(length(m[0].xyz), length(m[1].xyz), length(m[2].xyz));
	mat3 giro = mat3(m[0].xyz / ejes.x, m[1].xyz / ejes.y, m[2].xyz / ejes.z);
	vec3 haciaCamara = normalize(-c);
	vec3 d = transpose(giro) * haciaCamara;
	float columna = mod(floor(atan(d.y, d.x) / (6.28318531 / Columnas) + 0.5), Columnas);
	float fila = clamp(floor(asin(clamp(d.z, -1.0, 1.0)) / RadianesEntreFilas + 0.5), 0.0, Filas - 1.0);
	vec3 adelante = -haciaCamara;
	vec3 derecha = cross(adelante, giro[2]);
	derecha = dot(derecha, derecha) > 1e-8 ? normalize(derecha) : giro[1];
	vec3 arriba = cross(derecha, adelante);
	vec4 marco = uMarcos[int(fila * Columnas + columna)];
	vec2 e = mix(marco.xy, marco.zw, Esquinas[gl_VertexID % 4]);
	vec3 p = c + uRadio * max(ejes.x, max(ejes.y, ejes.z)) * (e.x * derecha + e.y * arriba);
	vPos = p;
	vUV = (vec2(columna, fila) + e * 0.5 + 0.5) / vec2(Columnas, Filas);
	vGiro = giro;
	gl_Position = uVistaProy * vec4(p, 1.0);
	if (uCorte > 0.0 && length(m[3].xyz) > uCorte) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
)";

	// Colour and normal come premultiplied by coverage (the empty texels are zero), so dividing
	// by the filtered coverage gives the covered texels' own average, without dark fringes.
	const char* FragmentosDeTarjeta = R"(
in vec3 vPos;
in vec2 vUV;
flat in mat3 vGiro;
uniform sampler2D uAtlasColor;
uniform sampler2D uAtlasNormal;
uniform float uUmbral;
uniform vec3 uColorBase[2];
uniform float uUsaColorVertice[2];
uniform float uSRGBVertice;
out vec4 oColor;
void main()
{
	vec4 c = texture(uAtlasColor, vUV);
	if (c.a < uUmbral) discard;
	vec4 nr = texture(uAtlasNormal, vUV) / c.a;
	vec3 n = normalize(vGiro * (nr.xyz * 2.0 - 1.0));
	vec3 vc = c.rgb / c.a;
	if (uSRGBVertice > 0.5) vc = aSRGB(vc);
	vec3 a0 = mix(vec3(1.0), vc, uUsaColorVertice[0]) * uColorBase[0];
	vec3 a1 = mix(vec3(1.0), vc, uUsaColorVertice[1]) * uColorBase[1];
	oColor = vec4(Iluminar(vPos, n, mix(a0, a1, clamp(nr.w, 0.0, 1.0))), 1.0);
}
)";

	// The views are the same for every mesh: the direction towards the viewer, and the view's sides.
	struct FVistaDeAtlas
	{
		FVector3f HaciaVista, Adelante, Derecha, Arriba;
	};
	FVistaDeAtlas VistaDeAtlas(int32 Columna, int32 Fila)
	{
		const double Az = Columna * 2.0 * PI / FImpostores::Columnas, El = FMath::DegreesToRadians(Fila * double(FImpostores::GradosEntreFilas));
		const FVector Hacia(std::cos(El) * std::cos(Az), std::cos(El) * std::sin(Az), std::sin(El));
		const FVector Adelante = -Hacia;
		const FVector Derecha = FVector::CrossProduct(Adelante, FVector(0, 0, 1)).GetSafeNormal();
		const FVector Arriba = FVector::CrossProduct(Derecha, Adelante);
		return {FVector3f(Hacia), FVector3f(Adelante), FVector3f(Derecha), FVector3f(Arriba)};
	}

	GLuint TexturaDeAtlas(GLenum Formato)
	{
		GLuint T = 0;
		glGenTextures(1, &T);
		glBindTexture(GL_TEXTURE_2D, T);
		glTexImage2D(GL_TEXTURE_2D, 0, Formato, FImpostores::Columnas * FImpostores::LadoDeVista, FImpostores::Filas * FImpostores::LadoDeVista, 0,
		             GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
		return T;
	}

	// The uniform buffer's binding point the cards read their atlas's frames from.
	constexpr GLuint PuntoDeLosMarcos = 1;

	void BorrarAtlas(FImpostores::FAtlas& A)
	{
		if (A.Color) glDeleteTextures(1, &A.Color);
		if (A.Normal) glDeleteTextures(1, &A.Normal);
		if (A.BuferDeMarcos) glDeleteBuffers(1, &A.BuferDeMarcos);
		A.Color = A.Normal = A.BuferDeMarcos = 0;
	}

	// The atlas's frames into its buffer, made the first time.
	void SubirMarcos(FImpostores::FAtlas& A)
	{
		if (!A.BuferDeMarcos) A.BuferDeMarcos = NuevoBufer();
		glBindBuffer(GL_UNIFORM_BUFFER, A.BuferDeMarcos);
		glBufferData(GL_UNIFORM_BUFFER, sizeof(A.Marcos), A.Marcos, GL_STATIC_DRAW);
		glBindBuffer(GL_UNIFORM_BUFFER, 0);
	}
}

float TamanoDeImpostores() { return CVarImpostores.GetValueOnGameThread(); }

void FRenderizador::RegistrarVariables()
{
	CVarImpostores.Registrar();
	RegistrarVersionesLejanas();
	RegistrarOclusion();
	RegistrarMedidasEnElPool();
}

bool FImpostores::Iniciar(const FString& PreludioDeLuz, FString& Error)
{
	ProgramaHorneado = CompilarPrograma(VerticesDeHorneado, *(PreludioDeLuz + FragmentosDeHorneado), Error);
	if (!ProgramaHorneado) return false;
	ProgramaTarjeta = CompilarPrograma(VerticesDeTarjeta, *(PreludioDeLuz + FragmentosDeTarjeta), Error);
	if (!ProgramaTarjeta) return false;
	glUseProgram(ProgramaTarjeta);
	glUniform1i(UbicacionDeUniforme(ProgramaTarjeta, "uAtlasColor"), 0);
	glUniform1i(UbicacionDeUniforme(ProgramaTarjeta, "uAtlasNormal"), 1);
	glUniform1i(UbicacionDeUniforme(ProgramaTarjeta, "uFilas"), 2);
	glUniform1f(UbicacionDeUniforme(ProgramaTarjeta, "uUmbral"), UmbralDeRecorte);
	UModelo = UbicacionDeUniforme(ProgramaTarjeta, "uModelo");
	UCorte = UbicacionDeUniforme(ProgramaTarjeta, "uCorte");
	UCentro = UbicacionDeUniforme(ProgramaTarjeta, "uCentro");
	URadio = UbicacionDeUniforme(ProgramaTarjeta, "uRadio");
	glUniformBlockBinding(ProgramaTarjeta, glGetUniformBlockIndex(ProgramaTarjeta, "BloqueDeMarcos"), PuntoDeLosMarcos);
	UColorBase = UbicacionDeUniforme(ProgramaTarjeta, "uColorBase");
	UUsaColor = UbicacionDeUniforme(ProgramaTarjeta, "uUsaColorVertice");
	USRGB = UbicacionDeUniforme(ProgramaTarjeta, "uSRGBVertice");
	glUseProgram(0);
	glGenVertexArrays(1, &VaoVacio);
	glBindVertexArray(VaoVacio);
	glGenBuffers(1, &Ibo);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
	glBindVertexArray(0);
	glGenFramebuffers(1, &Fbo);
	glGenRenderbuffers(1, &Profundidad);
	glBindRenderbuffer(GL_RENDERBUFFER, Profundidad);
	glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, Columnas * LadoDeVista, Filas * LadoDeVista);
	return true;
}

void FImpostores::Terminar()
{
	for (auto& [K, A] : Atlas) BorrarAtlas(A);
	Atlas.Reset();
	if (ProgramaTarjeta) glDeleteProgram(ProgramaTarjeta);
	if (ProgramaHorneado) glDeleteProgram(ProgramaHorneado);
	if (Fbo) glDeleteFramebuffers(1, &Fbo);
	if (VaoVacio) glDeleteVertexArrays(1, &VaoVacio);
	if (Ibo) glDeleteBuffers(1, &Ibo);
	TarjetasEnIndices = 0;
	if (Profundidad) glDeleteRenderbuffers(1, &Profundidad);
	ProgramaTarjeta = ProgramaHorneado = Fbo = Profundidad = VaoVacio = Ibo = 0;
}

bool FImpostores::LlevaTarjeta(const UStaticMesh& Malla)
{
	const FStaticMeshLOD* Basto = Malla.GetLOD(Malla.GetNumLODs() - 1);
	if (Malla.bSinTarjetas || !Basto || Basto->NumTriangulos() < MinimoDeTriangulos) return false;
	for (const FStaticMeshSection& S : Basto->Secciones)
		if (S.IndiceDeMaterial > 1) return false;
	return true;
}

void FImpostores::AtlasEnElMarco(FAtlas& A)
{
	A.Color = TexturaDeAtlas(GL_SRGB8_ALPHA8);
	A.Normal = TexturaDeAtlas(GL_RGBA8);
	glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, A.Color, 0);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, A.Normal, 0);
	glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, Profundidad);
	const GLenum Destinos[2] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
	glDrawBuffers(2, Destinos);
}

const FImpostores::FAtlas* FImpostores::AtlasDe(const UStaticMesh& Malla, uint64 Clave, const std::function<void(GLint)>& Dibujar)
{
	FAtlas& A = Atlas.FindOrAdd(Clave);
	if (A.Color && A.Version == Malla.GetVersion()) return &A;
	BorrarAtlas(A);
	A.Malla = &Malla;
	A.Version = Malla.GetVersion();

	// The sphere about the centre of the coarsest LOD's bounds that holds all of it.
	const FStaticMeshLOD& Basto = *Malla.GetLOD(Malla.GetNumLODs() - 1);
	FBox Caja;
	for (const FVector3f& P : Basto.Posiciones) Caja += FVector(P);
	const FVector3f Centro(Caja.GetCenter());
	float Radio2 = 0;
	for (const FVector3f& P : Basto.Posiciones) Radio2 = std::max(Radio2, (P - Centro).SizeSquared());
	A.Centro[0] = Centro.X;
	A.Centro[1] = Centro.Y;
	A.Centro[2] = Centro.Z;
	A.Radio = std::max(std::sqrt(Radio2), 1e-3f);

	GLint Antes = 0, Programa = 0, Vao = 0, Vista[4] = {}, Funcion = 0;
	GLfloat Fondo[4] = {}, FondoDeProfundidad = 0;
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Antes);
	glGetIntegerv(GL_CURRENT_PROGRAM, &Programa);
	glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &Vao);
	glGetIntegerv(GL_VIEWPORT, Vista);
	glGetIntegerv(GL_DEPTH_FUNC, &Funcion);
	glGetFloatv(GL_COLOR_CLEAR_VALUE, Fondo);
	glGetFloatv(GL_DEPTH_CLEAR_VALUE, &FondoDeProfundidad);
	const GLboolean bProfundidad = glIsEnabled(GL_DEPTH_TEST);

	AtlasEnElMarco(A);
	glViewport(0, 0, Columnas * LadoDeVista, Filas * LadoDeVista);
	glClearColor(0, 0, 0, 0);
	glClearDepth(1.0);
	glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	glUseProgram(ProgramaHorneado);
	glUniform3f(UbicacionDeUniforme(ProgramaHorneado, "uCentro"), Centro.X, Centro.Y, Centro.Z);
	glUniform1f(UbicacionDeUniforme(ProgramaHorneado, "uRadio"), A.Radio);
	const GLint UHacia = UbicacionDeUniforme(ProgramaHorneado, "uHaciaVista"), UAdelante = UbicacionDeUniforme(ProgramaHorneado, "uAdelante");
	const GLint UDerecha = UbicacionDeUniforme(ProgramaHorneado, "uDerecha"), UArriba = UbicacionDeUniforme(ProgramaHorneado, "uArriba");
	const GLint URanura = UbicacionDeUniforme(ProgramaHorneado, "uRanura");
	for (int32 Fila = 0; Fila < Filas; ++Fila)
		for (int32 Columna = 0; Columna < Columnas; ++Columna)
		{
			const FVistaDeAtlas V = VistaDeAtlas(Columna, Fila);
			// The picture's bounds in the square, a texel wider each way for the filter, within the square.
			float Marco[4] = {1.f, 1.f, -1.f, -1.f};
			for (const FVector3f& P : Basto.Posiciones)
			{
				const FVector3f D = P - Centro;
				const float X = D.Dot(V.Derecha) / A.Radio, Y = D.Dot(V.Arriba) / A.Radio;
				Marco[0] = std::min(Marco[0], X);
				Marco[1] = std::min(Marco[1], Y);
				Marco[2] = std::max(Marco[2], X);
				Marco[3] = std::max(Marco[3], Y);
			}
			const float Texel = 2.f / LadoDeVista;
			float* M = A.Marcos + (Fila * Columnas + Columna) * 4;
			M[0] = std::max(Marco[0] - Texel, -1.f);
			M[1] = std::max(Marco[1] - Texel, -1.f);
			M[2] = std::min(Marco[2] + Texel, 1.f);
			M[3] = std::min(Marco[3] + Texel, 1.f);
			glViewport(Columna * LadoDeVista, Fila * LadoDeVista, LadoDeVista, LadoDeVista);
			glUniform3f(UHacia, V.HaciaVista.X, V.HaciaVista.Y, V.HaciaVista.Z);
			glUniform3f(UAdelante, V.Adelante.X, V.Adelante.Y, V.Adelante.Z);
			glUniform3f(UDerecha, V.Derecha.X, V.Derecha.Y, V.Derecha.Z);
			glUniform3f(UArriba, V.Arriba.X, V.Arriba.Y, V.Arriba.Z);
			Dibujar(URanura);
		}
	++Horneados;
	SubirMarcos(A);

	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Antes));
	glUseProgram(GLuint(Programa));
	glBindVertexArray(GLuint(Vao));
	glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);
	glDepthFunc(GLenum(Funcion));
	glClearColor(Fondo[0], Fondo[1], Fondo[2], Fondo[3]);
	glClearDepth(FondoDeProfundidad);
	if (!bProfundidad) glDisable(GL_DEPTH_TEST);
	return &A;
}

void FImpostores::Calentar(const std::function<void()>& Triangulo)
{
	GLint Antes = 0, Vista[4] = {};
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Antes);
	glGetIntegerv(GL_VIEWPORT, Vista);
	FAtlas A;
	AtlasEnElMarco(A);
	if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
	{
		// A mesh is baked with another atlas (bilinear, clamped) left on unit 0.
		const GLuint Otro = TexturaDeAtlas(GL_RGBA8);
		glBindTexture(GL_TEXTURE_2D, Otro);
		glViewport(0, 0, LadoDeVista, LadoDeVista);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_LESS);
		glUseProgram(ProgramaHorneado);
		Triangulo();
		glDeleteTextures(1, &Otro);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Antes));
	glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);
	// One card of that atlas, its rows from a buffer. The software rasteriser's vertex code for a
	// buffer texture depends on the size it reads (whether bits 8 to 15 of its bytes are all 0):
	// the card is drawn once over a whole buffer of a few rows, as a component's rows are read,
	// and once over its first row alone, as a component of five or fewer instances is.
	constexpr int32 Filas = 6;
	float Datos[12 * Filas] = {};
	for (int32 K = 0; K < Filas; ++K)
		for (int32 I = 0; I < 3; ++I) Datos[K * 12 + I * 5] = 1.f;
	GLuint Vbo = 0;
	glGenBuffers(1, &Vbo);
	glBindBuffer(GL_ARRAY_BUFFER, Vbo);
	glBufferData(GL_ARRAY_BUFFER, sizeof(Datos), Datos, GL_STATIC_DRAW);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	GLuint Vistas[2] = {TexturaDeFilas(Vbo), 0};
	glGenTextures(1, &Vistas[1]);
	glBindTexture(GL_TEXTURE_BUFFER, Vistas[1]);
	glTexBufferRange(GL_TEXTURE_BUFFER, GL_RGBA32F, Vbo, 0, GLsizeiptr(12 * sizeof(float)));
	glBindTexture(GL_TEXTURE_BUFFER, 0);
	const float Modelo[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
	const FLinearColor Base[2] = {FLinearColor::White, FLinearColor::White};
	const bool bVertice[2] = {false, false};
	A.Radio = 1.f;
	SubirMarcos(A);
	glDepthFunc(GL_GREATER);
	for (const GLuint Vista : Vistas)
	{
		Empezar(FListaDeDibujo::Directa(), A, Vista, Modelo, 0.f, Base, bVertice, false);
		DibujarTarjetas(FListaDeDibujo::Directa(), 0, 1);
		glGetError(); // run at once, as the caller's draws are
	}
	glActiveTexture(GL_TEXTURE2);
	glBindTexture(GL_TEXTURE_BUFFER, 0);
	glActiveTexture(GL_TEXTURE0);
	glBindVertexArray(0);
	glDeleteTextures(2, Vistas);
	glDeleteBuffers(1, &Vbo);
	BorrarAtlas(A);
}

GLuint FImpostores::TexturaDeFilas(GLuint VboInstancias)
{
	const GLuint T = NuevaTextura();
	glBindTexture(GL_TEXTURE_BUFFER, T);
	glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, VboInstancias);
	glBindTexture(GL_TEXTURE_BUFFER, 0);
	return T;
}

void FImpostores::Empezar(FListaDeDibujo& G, const FAtlas& A, GLuint Filas, const float Modelo[16], float Corte, const FLinearColor Base[2], const bool bVertice[2],
                          bool bSRGB)
{
	G.UseProgram(ProgramaTarjeta);
	G.BindVertexArray(VaoVacio);
	G.ActiveTexture(GL_TEXTURE2);
	G.BindTexture(GL_TEXTURE_BUFFER, Filas);
	G.UniformMatrix4fv(UModelo, 1, GL_FALSE, Modelo);
	G.Uniform1f(UCorte, Corte);
	G.Uniform3f(UCentro, A.Centro[0], A.Centro[1], A.Centro[2]);
	G.Uniform1f(URadio, A.Radio);
	G.BindBufferBase(GL_UNIFORM_BUFFER, PuntoDeLosMarcos, A.BuferDeMarcos);
	// The slots' two entries one by one (an array's elements have consecutive locations): the driver's
	// thread takes single values without a wait.
	for (int32 K = 0; K < 2; ++K)
	{
		if (UColorBase >= 0) G.Uniform3f(UColorBase + K, Base[K].R, Base[K].G, Base[K].B);
		if (UUsaColor >= 0) G.Uniform1f(UUsaColor + K, bVertice[K] ? 1.f : 0.f);
	}
	G.Uniform1f(USRGB, bSRGB ? 1.f : 0.f);
	G.ActiveTexture(GL_TEXTURE1);
	G.BindTexture(GL_TEXTURE_2D, A.Normal);
	G.ActiveTexture(GL_TEXTURE0);
	G.BindTexture(GL_TEXTURE_2D, A.Color);
}

bool FImpostores::IndicesPara(int32 Tarjetas)
{
	if (Tarjetas <= TarjetasEnIndices) return false;
	// Two triangles over each card's four corners, grown in steps to the longest run seen.
	TarjetasEnIndices = std::max(Tarjetas, 2 * TarjetasEnIndices);
	TArray<uint32> Indices;
	Indices.Reserve(TarjetasEnIndices * 6);
	for (uint32 K = 0; K < uint32(TarjetasEnIndices); ++K)
		for (uint32 I : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.Add(K * 4 + I);
	// Into the cards' own array, whichever a list being recorded has bound.
	glBindVertexArray(VaoVacio);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
	DatosDeBufer(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(Indices.size() * sizeof(uint32)), Indices.GetData(), GL_STATIC_DRAW);
	return true;
}

void FImpostores::DibujarTarjetas(FListaDeDibujo& G, int32 Primera, int32 Numero)
{
	if (Numero <= 0) return;
	if (IndicesPara(Numero) && G.Grabando())
	{
		G.CambiadoFuera(VaoVacio);
		G.BindVertexArray(VaoVacio);
	}
	G.DrawElementsBaseVertex(GL_TRIANGLES, 6 * Numero, GL_UNSIGNED_INT, nullptr, 4 * Primera);
}

int32 FImpostores::DibujarTarjetas(FListaDeDibujo& G, const TArray<FTramoDeInstancias>& Tramos, int32 LOD)
{
	Cuentas.Reset();
	Desdes.Reset();
	Bases.Reset();
	int32 Mayor = 0;
	for (const FTramoDeInstancias& T : Tramos)
	{
		if (T.LOD != LOD || T.Numero <= 0) continue;
		Cuentas.Add(6 * T.Numero);
		Desdes.Add(nullptr);
		Bases.Add(4 * T.Primera);
		Mayor = std::max(Mayor, T.Numero);
	}
	if (Cuentas.Num() <= 1)
	{
		if (Cuentas.Num() == 1) DibujarTarjetas(G, Bases[0] / 4, Mayor);
		return Cuentas.Num();
	}
	if (IndicesPara(Mayor) && G.Grabando())
	{
		G.CambiadoFuera(VaoVacio);
		G.BindVertexArray(VaoVacio);
	}
	G.MultiDrawElementsBaseVertex(GL_TRIANGLES, Cuentas.GetData(), GL_UNSIGNED_INT, Desdes.GetData(), Cuentas.Num(), Bases.GetData());
	return Cuentas.Num();
}

void FImpostores::Podar()
{
	for (auto It = Atlas.begin(); It != Atlas.end();)
	{
		if (!It->second.Malla.IsValid())
		{
			BorrarAtlas(It->second);
			It = Atlas.erase(It);
		}
		else ++It;
	}
}
