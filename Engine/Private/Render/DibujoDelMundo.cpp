#include "DibujoDelMundo.h"

#include "LucesLocales.h"
#include "NivelesDeCalidad.h"
#include "LugaresLibres.h"
#include "TrozosDeSeccion.h"
#include "MaterialDeDibujo.h"
#include "VistaDelMundo.h"

#include "Framework/World.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/LightComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "Render/SkyRecords.h"
#include "Render/StaticMesh.h"
#include "Render/Texture.h"
#include "Platform/EtapasDelFotograma.h"
#include "Platform/Tasks.h"
#include "Console/DeferredConsoleVariable.h"

#include <algorithm>
#include <array>
#include <set>
#include <limits>
#include <numeric>
#include <span>
#include <bit>
#include <chrono>
#include <cstring>
#include <functional>
#include <ctime>
#include <thread>
#include <pthread.h>
#include <sched.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>


// The far versions of a procedural mesh's sections while a worker builds them: its own copy of
// what it reads, and what it writes, read by the game thread once the task is over.
struct FLejanasEnCurso
{
	struct FSeccion
	{
		TArray<FVector> Posiciones;
		TArray<uint32> Indices; // the pieces', then their far versions after them
		TArray<FTramoLejano> Piezas, Lejanos;
		int32 PrimeraPieza = 0; // in the entry's sections
		TArray<FTrozoDeSeccion> Tramos; // the pieces' and their versions' runs, as PartirPiezas makes them
		TArray<int32> Donde;
	};
	TArray<FSeccion> Secciones;
	UE::Tasks::FTask Tarea;
};

// What uploading a procedural mesh takes that needs no context (its vertices laid out, its sections
// cut into pieces and runs), worked out from its sections as they stand.
struct FProceduralPreparada
{
	struct FSeccion
	{
		int32 Material = 0; // the mesh's section: a large one is laid out in several buffers, one after another
		bool bDibujada = false; // visible and with triangles
		FBox Limites;
		TArray<float> Vertices;
		TArray<uint32> Ordenados;
		TArray<FTrozoDeSeccion> Trozos, Tramos;
		TArray<FTramoLejano> Piezas, Lejanos;
		TArray<int32> Donde;
		TArray<FVector> Posiciones; // the far versions' worker's own copy, when they are built there
	};
	TArray<FSeccion> Secciones;
	// Without its far versions: those already on their way on a worker (one for each section drawn), if any.
	std::shared_ptr<FLejanasEnCurso> Lejanas;
};

// A mesh queued by FLejanasAdelantadas: the copy of its sections the thread reads, then what the upload
// takes of them, each drawn section cut into pieces and runs with its far versions.
struct FLejanasAdelantadas::FTrabajo
{
	uint64 Clave = 0, Version = 0;
	struct FSeccion
	{
		bool bDibujada = false; // visible and with triangles
		int32 NumVertices = 0, NumIndices = 0;
		FBox Limites;
		TArray<FVector> Posiciones; // the copy, kept while the thread reads it
		TArray<int32> Indices;
		TArray<uint32> Ordenados; // the pieces', then their far versions after them
		TArray<FTrozoDeSeccion> Trozos, Tramos;
		TArray<FTramoLejano> Piezas, Lejanos;
		TArray<int32> Donde;
		// Hands what the upload takes over to it: the indices with the versions after them, the pieces, the
		// versions and the runs.
		void Dar(TArray<uint32>& Indices, TArray<FTramoLejano>& A, TArray<FTramoLejano>& Versiones, TArray<FTrozoDeSeccion>& Runs, TArray<int32>& D)
		{
			Indices = std::move(Ordenados);
			A = std::move(Piezas);
			Versiones = std::move(Lejanos);
			Runs = std::move(Tramos);
			D = std::move(Donde);
		}
	};
	TArray<FSeccion> Secciones; // one for each of the mesh's
	// A caster within the sun's map's reach: the map meets it first and uploads it whole, without far versions.
	bool bAlMapaDelSol = false;
	// Whether it was made from sections that many, drawn where Dibujada(i) says (the version says so already).
	template <typename F> bool Encaja(int32 Num, F&& Dibujada) const
	{
		if (Secciones.Num() != Num) return false;
		for (int32 I = 0; I < Num; ++I)
			if (Secciones[I].bDibujada != Dibujada(I)) return false;
		return true;
	}
	enum EEstado : int32 { EnCola, EnCurso, Hecho, Soltado };
	std::atomic<int32> Estado{EnCola};
};

// A window's frame works out the uploads of the procedural meshes that changed on workers as it
// starts, while the sun's map is drawn; the walk that meets one takes what was worked out, waiting
// for the worker if it is at it, or works it out itself if no worker has started it. A frame ends with
// none left over: the game may change the sections after it.
struct FSubidaPreparada
{
	const UProceduralMeshComponent* Componente = nullptr;
	uint64 Version = 0;
	FProceduralPreparada Hecha;
	UE::Tasks::FTask Tarea;
	std::atomic<int32> Estado{0}; // free, taken (by the worker or the walk)
	bool bHechaAqui = false; // worked out by the walk, no worker having started it
	bool bConLejanas = false; // with its far versions (a picture that settles), its sections in one buffer each
	std::shared_ptr<FLejanasAdelantadas::FTrabajo> Adelantada; // its far versions worked out ahead, if they were
	int64 Vertices = 0; // of its sections, while worked out ahead and not taken (FDibujoDelMundo::PrepararSubidasAlDia)
	// Whoever takes it first does it.
	bool Tomar()
	{
		int32 Libre = 0;
		return Estado.compare_exchange_strong(Libre, 1);
	}
};

// A window's frame: a changed procedural mesh of more triangles than the frame may draw whole while
// its far versions are built (FCalidadDeDibujo::TriangulosEnterosPorFotograma) has its sections copied
// and worked out, far versions and all, on a worker, over as many frames as that takes; its last upload
// stays drawn meanwhile, and it goes up with its far versions once they are ready.
struct FSubidaConLejanas
{
	uint64 Version = 0;
	uint64 Serie = 0; // one number for each made
	uint64 Visto = 0; // the last frame a walk met it
	const UProceduralMeshComponent* Componente = nullptr; // read only within the frame it was met in
	TArray<FProcMeshSection> Secciones; // the copy of its sections the worker works from
	FProceduralPreparada Hecha;
	UE::Tasks::FTask Tarea;
	std::atomic<int32> Copia{0}; // not copied yet, being copied (by the worker, or the frame's end), copied
	// Copies the component's sections, by whoever comes first; the other waits for the copy.
	void Copiar()
	{
		int32 Libre = 0;
		if (!Copia.compare_exchange_strong(Libre, 1))
		{
			for (int32 C = Copia.load(); C != 2; C = Copia.load()) Copia.wait(C);
			return;
		}
		Secciones.SetNum(Componente->GetNumSections());
		for (int32 I = 0; I < Componente->GetNumSections(); ++I)
		{
			const FProcMeshSection& De = *Componente->GetProcMeshSection(I);
			FProcMeshSection& A = Secciones[I];
			A.bVisible = De.bVisible;
			A.Limites = De.Limites;
			if (!De.bVisible || De.Indices.IsEmpty()) continue;
			A.Posiciones = De.Posiciones;
			A.Indices = De.Indices;
			A.Normales = De.Normales;
			A.UV0 = De.UV0;
			A.Colores = De.Colores;
		}
		Componente = nullptr;
		Copia.store(2);
		Copia.notify_all();
	}
};

namespace
{
	constexpr int32 MaxSoles = 4;
	constexpr float MinimoEVPorDefecto = -10.f;
	const FLinearColor CieloPorDefecto{0.447f, 0.638f, 1.0f, 1.0f}; // horizon colour without a fog record
	constexpr int32 FlotantesPorVertice = 12; // position, normal, colour, UV

	const char* VerticesDeMalla = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aFila0;
layout(location = 4) in vec4 aFila1;
layout(location = 5) in vec4 aFila2;
layout(location = 6) in vec2 aUV;
uniform mat4 uModelo;    // component to world, relative to the camera
uniform mat4 uVistaProy;
uniform float uCorte;    // instances farther than this (cm) are not drawn; 0: all
out vec3 vPos;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUV;
void main()
{
	// The instance's rows (a 3 x 4 transform) and then the component's: the point and the
	// normal are carried through each in turn, cheaper than making the product of the two.
	vec4 q = vec4(aPos, 1.0);
	vec4 p = uModelo * vec4(dot(aFila0, q), dot(aFila1, q), dot(aFila2, q), 1.0);
	vPos = p.xyz;
	vNormal = mat3(uModelo) * vec3(dot(aFila0.xyz, aNormal), dot(aFila1.xyz, aNormal), dot(aFila2.xyz, aNormal));
	vColor = aColor;
	vUV = aUV;
	gl_Position = uVistaProy * p;
	if (uCorte > 0.0 && length((uModelo * vec4(aFila0.w, aFila1.w, aFila2.w, 1.0)).xyz) > uCorte) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
)";

	const char* FragmentosComunes = R"(
vec3 aSRGB(vec3 c)
{
	c = clamp(c, 0.0, 1.0);
	return mix(c * 12.92, 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055, step(vec3(0.0031308), c));
}
)";

	// The sun, sky, exposure and fog of a point seen from the camera, as every surface of the world takes them.
	const char* UniformesDeLuz = R"(
uniform int uNumSoles;
uniform vec3 uHaciaSol[4];
uniform vec3 uColorSol[4];
uniform vec3 uCieloArriba;
uniform vec3 uCieloAbajo;
uniform float uExposicion;
uniform vec3 uColorNiebla;
uniform float uDensidad;     // per metre at the fog's height
uniform float uCaida;        // per metre, natural log
uniform float uSobreNiebla;  // camera height above the fog, metres
)";
	const char* FuncionesDeLuz = R"(
// The fog between the camera and a point, over its colour.
vec3 ConNiebla(vec3 pos, vec3 l)
{
	float t = 1.0;
	if (uDensidad > 0.0)
	{
		// Density falls off exponentially with height: integrate it along the ray.
		float d = length(pos) * 0.01;
		float dz = d > 1e-4 ? pos.z * 0.01 / d : 0.0;
		float base = uDensidad * exp(-uCaida * uSobreNiebla);
		float a = uCaida * dz * d;
		float integral = abs(a) > 1e-4 ? base * (1.0 - exp(-a)) / (uCaida * dz) : base * d;
		t = exp(-integral);
	}
	return mix(uColorNiebla, l, t);
}
vec3 Iluminar(vec3 pos, vec3 n, vec3 albedo)
{
	vec3 e = mix(uCieloAbajo, uCieloArriba, n.z * 0.5 + 0.5);
	for (int i = 0; i < uNumSoles; ++i) e += uColorSol[i] * max(dot(n, uHaciaSol[i]), 0.0);
	return aSRGB(ConNiebla(pos, albedo * e * (uExposicion / 3.14159265)));
}
)";

	const char* UniformesDeMalla = R"(
in vec3 vPos;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUV;
uniform vec4 uColorBase;     // alpha: opacity
uniform float uUsaColorVertice;
uniform float uSRGBVertice;
uniform sampler2D uTextura;
uniform float uConTextura;
uniform float uRepeticion;   // texture repetitions per UV unit
uniform float uDetalle;      // above 0: the texture shades by its luminance times this
uniform float uCubierta;     // share of the level faces under the cover colour
uniform vec3 uColorCubierta;
uniform int uModo;           // 0 opaque, 1 masked, 2 translucent
uniform float uRecorte;
uniform vec3 uEmisivo;
uniform float uEmisivoDeBase;
uniform vec3 uPosLuz[8];     // cm, relative to the camera
uniform vec3 uColorLuz[8];   // candela
uniform float uRadioLuz[8];  // cm
uniform float uConSombra;    // the first sun casts the shadow map
uniform sampler2DShadow uSombra;
uniform mat4 uMuestreoSombra;
uniform float uTexelSombra;  // cm
out vec4 oColor;
)";

	// The uniforms a mesh program's fragments read that stay the same over a draw, by their GLSL
	// type and count (empty: one). The software rasteriser loads a fragment shader's uniform
	// lane by lane, for every eight pixels, each time; a flat varying it reads from the triangle's
	// setup in one load. A draw of few triangles over many pixels (one shaded after its draw into
	// depth first) takes the program that has its vertex shader hand them on as flat varyings: the
	// same values, to the bit, for a few more per triangle; the rest read them as uniforms.
	struct FUniformePlano
	{
		const char* Nombre;
		const char* Tipo;
		const char* Numero;
	};
	constexpr FUniformePlano UniformesPlanos[] = {
		{"uCieloArriba", "vec3", ""}, {"uCieloAbajo", "vec3", ""}, {"uExposicion", "float", ""}, {"uColorNiebla", "vec3", ""},
		{"uDensidad", "float", ""}, {"uCaida", "float", ""}, {"uSobreNiebla", "float", ""}, {"uHaciaSol", "vec3", "SOLES"},
		{"uColorSol", "vec3", "SOLES"}, {"uColorBase", "vec4", ""}, {"uUsaColorVertice", "float", ""}, {"uSRGBVertice", "float", ""},
		{"uRepeticion", "float", ""}, {"uDetalle", "float", ""}, {"uCubierta", "float", ""}, {"uColorCubierta", "vec3", ""},
		{"uModo", "int", ""}, {"uEmisivo", "vec3", ""}, {"uEmisivoDeBase", "float", ""}, {"uConSombra", "float", ""},
		{"uTexelSombra", "float", ""}, {"uMuestreoSombra", "mat4", ""}, {"uPosLuz", "vec3", "LUCES"}, {"uColorLuz", "vec3", "LUCES"}, {"uRadioLuz", "float", "LUCES"},
	};
	// Their declarations as flat varyings ("flat out" in the vertex shader, "flat in" in the
	// fragments'), arrays only when their count is not zero; in the fragments', each uniform's name
	// then stands for its varying (put after the uniforms' own declarations, which go unused).
	FString UniformesComoVaryings(const char* Direccion, bool bRenombrar)
	{
		FString S;
		for (const FUniformePlano& U : UniformesPlanos)
		{
			FString Linea = *U.Numero ? FString::Printf("#if %s > 0\n", U.Numero) : FString();
			Linea += FString::Printf("flat %s %s p%s%s;\n", Direccion, U.Tipo, U.Nombre + 1, *U.Numero ? *FString::Printf("[%s]", U.Numero) : "");
			if (bRenombrar) Linea += FString::Printf("#define %s p%s\n", U.Nombre, U.Nombre + 1);
			if (*U.Numero) Linea += "#endif\n";
			S += Linea;
		}
		return S;
	}

	const char* FragmentosDeMalla = R"(
// The share of the sun that reaches the point: the map's own 2 x 2 filter, or four taps of it
// half a texel apart, so the edge is a soft ramp that does not flicker texel by texel.
float Sol(vec3 p, vec3 n, vec3 haciaSol)
{
	float inclinacion = 1.0 - clamp(dot(n, haciaSol), 0.0, 1.0);
	vec4 s = uMuestreoSombra * vec4(p + n * (uTexelSombra * (1.0 + 2.0 * inclinacion)), 1.0);
	if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
#ifdef CUATRO_MUESTRAS
	vec2 d = vec2(0.5) / vec2(textureSize(uSombra, 0));
	float v = texture(uSombra, vec3(s.xy + vec2(-d.x, -d.y), s.z)) + texture(uSombra, vec3(s.xy + vec2(d.x, -d.y), s.z))
	        + texture(uSombra, vec3(s.xy + vec2(-d.x, d.y), s.z)) + texture(uSombra, vec3(s.xy + vec2(d.x, d.y), s.z));
	return v * 0.25;
#else
	return texture(uSombra, s.xyz);
#endif
}

void main()
{
	vec2 uv = vUV * uRepeticion;
	vec4 t = vec4(1.0);
#if TEXTURA == 2
	{
		// The ground's detail: its level from the distance (a pixel is some 1/800 of the distance
		// across), faded out by 80 m where the grain is finer than a pixel.
		float d = length(vPos) * 0.01;
		float cerca = 1.0 - clamp(d * (1.0 / 80.0), 0.0, 1.0);
		if (cerca > 0.0)
		{
			float nivel = log2(max(d * 0.00125 * float(textureSize(uTextura, 0).x) * uRepeticion, 1.0));
			t.rgb = vec3(mix(1.0, dot(textureLod(uTextura, uv, nivel).rgb, vec3(0.2126, 0.7152, 0.0722)) * uDetalle, cerca));
		}
	}
#elif TEXTURA == 1
	t = texture(uTextura, uv);
#endif
	float alfa = uColorBase.a * t.a * mix(1.0, vColor.a, uUsaColorVertice);
#ifdef RECORTE
	if (alfa < uRecorte) discard;
#endif
	// Both faces are lit as seen: the face's own normal, turned towards the camera, says which
	// side of the surface is in view; the vertex normal (when given) is turned to that side.
	vec3 cara = cross(dFdx(vPos), dFdy(vPos));
	if (dot(cara, vPos) > 0.0) cara = -cara;
	vec3 n = dot(vNormal, vNormal) < 1e-10 ? cara : vNormal;
	n = normalize(n);
	if (dot(n, cara) < 0.0) n = -n;
	vec3 c = vColor.rgb;
#ifdef SRGB_VERTICE
	if (uSRGBVertice > 0.5) c = aSRGB(c);
#endif
	vec3 albedo = mix(vec3(1.0), c, uUsaColorVertice) * uColorBase.rgb * t.rgb;
	if (uCubierta > 0.0)
	{
		// The cover keeps the ground's grain and lies on what is near level.
		float grano = uDetalle > 0.0 ? t.r : 1.0;
		albedo = mix(albedo, uColorCubierta * grano, uCubierta * smoothstep(0.6, 0.9, n.z));
	}
	vec3 e = mix(uCieloAbajo, uCieloArriba, n.z * 0.5 + 0.5);
	// The map is read once, outside the loop: a shader runs every branch and every turn it meets.
	// What is drawn without it takes a program that does not read it.
#ifdef SIN_SOMBRA
	float sombra = 1.0;
#else
	float sombra = Sol(vPos, n, uHaciaSol[0]);
#endif
	for (int i = 0; i < SOLES; ++i)
	{
		float luz = max(dot(n, uHaciaSol[i]), 0.0);
		if (i == 0 && uConSombra > 0.5 && luz > 0.0) luz *= sombra;
		e += uColorSol[i] * luz;
	}
	// Lamps: candela over the squared distance in metres, faded to nothing at their radius.
	for (int i = 0; i < LUCES; ++i)
	{
		vec3 d = uPosLuz[i] - vPos;
		float d2 = dot(d, d);
		float r2 = uRadioLuz[i] * uRadioLuz[i];
		if (d2 >= r2) continue;
		float q = d2 / r2;
		float borde = (1.0 - q * q) * (1.0 - q * q);
		e += uColorLuz[i] * (max(dot(n, d * inversesqrt(max(d2, 1e-4))), 0.0) * borde / max(d2 * 1e-4, 0.01));
	}
	vec3 l = albedo * e * (uExposicion / 3.14159265);
	// A glow is what the eye sees whatever the light around: added after the exposure.
	l += uEmisivo * mix(vec3(1.0), albedo, uEmisivoDeBase);
	oColor = vec4(aSRGB(ConNiebla(vPos, l)), uModo == 2 ? clamp(alfa, 0.0, 1.0) : 1.0);
}
)";

	// The sun's depth map: only what cuts a masked material's holes.
	const char* FragmentosDeSombra = R"(#version 330 core
in vec4 vColor;
in vec2 vUV;
uniform float uRecorte;      // below 0: solid
uniform float uAlfaBase;
uniform float uUsaColorVertice;
uniform sampler2D uTextura;
uniform float uConTextura;
uniform float uRepeticion;
void main()
{
	if (uRecorte >= 0.0)
	{
		float a = uAlfaBase * mix(1.0, vColor.a, uUsaColorVertice) * (uConTextura > 0.5 ? texture(uTextura, vUV * uRepeticion).a : 1.0);
		if (a < uRecorte) discard;
	}
}
)";

	const char* FragmentosDeSombraSolida = R"(#version 330 core
void main()
{
}
)";

	const char* VerticesDeCielo = R"(#version 330 core
uniform vec3 uAdelante;
uniform vec3 uDerecha;  // scaled by the half-width of the view at distance 1
uniform vec3 uArriba;   // scaled by the half-height
out vec3 vRayo;
void main()
{
	vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
	vRayo = uAdelante + p.x * uDerecha + p.y * uArriba;
	gl_Position = vec4(p, 0.0, 1.0);
}
)";

	const char* FragmentosDeCielo = R"(
in vec3 vRayo;
uniform vec3 uHorizonte;
uniform vec3 uCenit;
out vec4 oColor;
void main()
{
	float z = clamp(normalize(vRayo).z, 0.0, 1.0);
	oColor = vec4(aSRGB(mix(uHorizonte, uCenit, sqrt(z))), 1.0);
}
)";

	// Defines go right after the version line.
	FString ConComunes(const char* Cuerpo, const char* Definiciones = "")
	{
		return FString("#version 330 core\n") + Definiciones + FragmentosComunes + Cuerpo;
	}

	// The source of a mesh program: how it reads the sun's map, whether it cuts holes, its texture,
	// whether its vertex colours are encoded (the rest never pay for decoding them) and its lamps.
	// With bPlanos, the draw's uniforms come as flat varyings from FuenteDeVerticesDeMalla's of the same lamps and suns.
	FString FuenteDeMalla(int32 Lectura, int32 Recorte, int32 Textura, int32 SRGB, int32 Luces, int32 Soles, bool bPlanos = false)
	{
		const FString Definiciones = FString(Lectura == 1 ? "#define CUATRO_MUESTRAS 1\n" : Lectura == 2 ? "#define SIN_SOMBRA 1\n" : "") +
		                             (Recorte ? "#define RECORTE 1\n" : "") + (SRGB ? "#define SRGB_VERTICE 1\n" : "") +
		                             FString::Printf("#define TEXTURA %d\n#define LUCES %d\n#define SOLES %d\n", Textura, Luces, Soles);
		return ConComunes(UniformesDeLuz, *Definiciones) + UniformesDeMalla + (bPlanos ? UniformesComoVaryings("in", true) : FString()) +
		       FuncionesDeLuz + FragmentosDeMalla;
	}
	FString FuenteDeVerticesDeMalla(int32 Luces, int32 Soles, bool bPlanos)
	{
		if (!bPlanos) return VerticesDeMalla;
		FString Declaraciones = FString::Printf("#define LUCES %d\n#define SOLES %d\n", Luces, Soles) + UniformesDeLuz + R"(
uniform vec4 uColorBase;
uniform float uUsaColorVertice;
uniform float uSRGBVertice;
uniform float uRepeticion;
uniform float uDetalle;
uniform float uCubierta;
uniform vec3 uColorCubierta;
uniform int uModo;
uniform vec3 uEmisivo;
uniform float uEmisivoDeBase;
uniform vec3 uPosLuz[8];
uniform vec3 uColorLuz[8];
uniform float uRadioLuz[8];
uniform float uConSombra;
uniform mat4 uMuestreoSombra;
uniform float uTexelSombra;
)" + UniformesComoVaryings("out", false);
		FString Copias;
		for (const FUniformePlano& U : UniformesPlanos)
		{
			if (*U.Numero)
				Copias += FString::Printf("#if %s > 0\n\tfor (int i = 0; i < %s; ++i) p%s[i] = %s[i];\n#endif\n", U.Numero, U.Numero, U.Nombre + 1, U.Nombre);
			else Copias += FString::Printf("\tp%s = %s;\n", U.Nombre + 1, U.Nombre);
		}
		FString V = VerticesDeMalla;
		const int32 Version = V.Find("\n") + 1;
		V = V.Left(Version) + Declaraciones + V.Mid(Version);
		const int32 Fin = V.Find("}", ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		return V.Left(Fin) + Copias + V.Mid(Fin);
	}

	const TArray<AActor*>& ActoresDe(const UWorld* Mundo)
	{
		static const TArray<AActor*> Ninguno;
		return Mundo ? Mundo->GetActors() : Ninguno;
	}

	uint64 Clave(const UObject* O) { return (uint64(uint32(O->IndiceDeObjeto())) << 32) | O->SerieDeObjeto(); }

	// The walks over the world's components are bound by fetching each one from memory: the ones a few
	// places ahead are asked for meanwhile (what lies past an object's end is only read from, never used).
	constexpr int32 PasosAdelantados = 6;
	void Adelantar(const void* P, int32 Bytes)
	{
		const char* B = static_cast<const char*>(P);
		for (int32 D = 0; D < Bytes; D += 64) __builtin_prefetch(B + D);
	}

	// The same bits: what was worked out from one holds for the other to the last bit.
	bool MismaTransformada(const FTransform& A, const FTransform& B)
	{
		static_assert(sizeof(FTransform) == 10 * sizeof(double));
		return std::memcmp(&A, &B, sizeof(FTransform)) == 0;
	}
	bool MismaCaja(const FBox& A, const FBox& B)
	{
		return A.IsValid == B.IsValid && std::memcmp(&A.Min, &B.Min, sizeof(FVector)) == 0 && std::memcmp(&A.Max, &B.Max, sizeof(FVector)) == 0;
	}

	// One more value into a digest.
	void Mezclar(uint64& H, uint64 V)
	{
		H ^= V + 0x9E3779B97F4A7C15ull + (H << 6) + (H >> 2);
		H = (H ^ (H >> 30)) * 0xBF58476D1CE4E5B9ull;
		H = (H ^ (H >> 27)) * 0x94D049BB133111EBull;
		H ^= H >> 31;
	}
	// The occlusion key of one piece of a component (a section piece, an instance cluster) as it stands
	// now (Version: the mesh's version, or the piece's box): a changed one starts afresh.
	uint64 ClaveDePieza(uint64 Componente, uint64 Version, int32 Pieza, uint64 Clase)
	{
		uint64 H = Componente;
		for (const uint64 V : {Version, uint64(uint32(Pieza)), Clase}) Mezclar(H, V);
		return H;
	}
	// A box's digest, of the bits of its corners. A piece keyed by its box in the world keeps its
	// occlusion results across a change of its mesh that leaves the box as it was: what hid the box
	// hides whatever stands in it.
	uint64 HuellaDeCaja(const FBox& Caja)
	{
		uint64 H = 0;
		for (const FVector& P : {Caja.Min, Caja.Max})
			for (int32 K = 0; K < 3; ++K)
			{
				const double V = P[K];
				uint64 Bits;
				std::memcpy(&Bits, &V, sizeof(Bits));
				Mezclar(H, Bits);
			}
		return H;
	}
	void Mezclar(uint64& H, const FMatrizGL& M)
	{
		for (int32 I = 0; I < 16; I += 2)
		{
			uint32 A, B;
			std::memcpy(&A, &M.M[I], 4);
			std::memcpy(&B, &M.M[I + 1], 4);
			Mezclar(H, (uint64(A) << 32) | B);
		}
	}
	uint64 Bits(float F)
	{
		uint32 B;
		std::memcpy(&B, &F, 4);
		return B;
	}

	float Luminancia(const FLinearColor& C) { return 0.2126f * C.R + 0.7152f * C.G + 0.0722f * C.B; }

	// Component (or instance) space to world, translated so that the camera is at the origin.
	FMatrizGL MatrizDeModelo(const FTransform& T, const FVector& Camara)
	{
		FMatrizGL R;
		const FVector Ejes[3] = {T.Rotation.RotateVector({T.Scale3D.X, 0, 0}), T.Rotation.RotateVector({0, T.Scale3D.Y, 0}),
		                         T.Rotation.RotateVector({0, 0, T.Scale3D.Z})};
		for (int32 C = 0; C < 3; ++C)
			for (int32 F = 0; F < 3; ++F) R(F, C) = float(Ejes[C][F]);
		const FVector P = T.Translation - Camara;
		R(0, 3) = float(P.X);
		R(1, 3) = float(P.Y);
		R(2, 3) = float(P.Z);
		R(3, 3) = 1.f;
		return R;
	}

}

struct FDibujoDelMundo::FLuz
{
	int32 NumSoles = 0;
	float HaciaSol[MaxSoles * 3] = {}, ColorSol[MaxSoles * 3] = {};
	FLinearColor Arriba = FLinearColor::Black, Abajo = FLinearColor::Black;
	FLinearColor Horizonte, Cenit;
	float Exposicion = 1.f;
	const UExponentialHeightFogComponent* Niebla = nullptr;
	int32 SolQueSombrea = -1; // 0 when the first sun casts the shadow map
};

namespace
{
	using FLuz = FDibujoDelMundo::FLuz;

	// The triangles of the runs of a draw.
	int64 TriangulosDe(const TArray<FTramoLejano>& Rangos)
	{
		int64 N = 0;
		for (const FTramoLejano& R : Rangos) N += R.NumIndices / 3;
		return N;
	}

	bool SeDibuja(const USceneComponent* C)
	{
		return C && C->IsRegistered() && C->IsVisible() && !C->bHiddenInGame && !C->IsPendingKill();
	}

	// The sun and moon, the sky light, the fog and the exposure, from the world's records.
	FLuz LuzDelMundo(const FDibujoDelMundo::FDelMundo& DelMundo)
	{
		FLuz L;
		const USkyLightComponent* Cielo = DelMundo.Cielo;
		float MinimoEV = MinimoEVPorDefecto, MaximoEV = 1e9f;
		float Clave = 0.f; // illuminance on level ground
		for (const APostProcessVolume* V : DelMundo.Volumenes)
		{
			if (V->Settings.bOverride_AutoExposureMinBrightness) MinimoEV = V->Settings.AutoExposureMinBrightness;
			if (V->Settings.bOverride_AutoExposureMaxBrightness) MaximoEV = V->Settings.AutoExposureMaxBrightness;
		}
		for (const UDirectionalLightComponent* D : DelMundo.Soles)
		{
			if (D->Intensity <= 0.f || L.NumSoles == MaxSoles) continue;
			const FVector Hacia = -D->GetForwardVector();
			const FLinearColor Color = D->LightColor * D->Intensity;
			for (int32 I = 0; I < 3; ++I) L.HaciaSol[L.NumSoles * 3 + I] = float(Hacia[I]);
			L.ColorSol[L.NumSoles * 3 + 0] = Color.R;
			L.ColorSol[L.NumSoles * 3 + 1] = Color.G;
			L.ColorSol[L.NumSoles * 3 + 2] = Color.B;
			Clave += Luminancia(Color) * float(std::max(Hacia.Z, 0.0));
			// The first casting light above the horizon throws the shadows: it goes first.
			if (L.SolQueSombrea < 0 && D->CastShadows && Hacia.Z > 0.0)
			{
				L.SolQueSombrea = 0;
				for (int32 I = 0; I < 3; ++I)
				{
					std::swap(L.HaciaSol[I], L.HaciaSol[L.NumSoles * 3 + I]);
					std::swap(L.ColorSol[I], L.ColorSol[L.NumSoles * 3 + I]);
				}
			}
			++L.NumSoles;
		}
		L.Niebla = DelMundo.Niebla;
		const FLinearColor Horizonte = L.Niebla ? L.Niebla->FogInscatteringColor : CieloPorDefecto;
		const FLinearColor Cenit(Horizonte.R * 0.55f, Horizonte.G * 0.7f, Horizonte.B, 1.f);
		if (Cielo)
		{
			// The sky light gives the sky's own tint at its intensity.
			const FLinearColor Media = (Horizonte + Cenit) * 0.5f;
			const float Y = Luminancia(Media);
			const FLinearColor Tinte = Y > 1e-6f ? Media * (1.f / Y) : FLinearColor::White;
			L.Arriba = Cielo->LightColor * Tinte * Cielo->Intensity;
			if (!Cielo->bLowerHemisphereIsBlack) L.Abajo = Cielo->LowerHemisphereColor * Cielo->Intensity;
			Clave += Luminancia(L.Arriba);
		}
		// Automatic exposure puts the average of a grey world at mid-grey, but never below the
		// minimum EV100 nor above the maximum; when a bound holds, the sky darkens or brightens with everything else.
		float EscalaDelCielo = 1.f;
		float EV = MinimoEV;
		if (Clave > 0.f)
		{
			const float Auto = std::log2(0.18f * Clave / float(PI) * 8.f);
			EV = std::min(std::max(Auto, MinimoEV), std::max(MaximoEV, MinimoEV));
			EscalaDelCielo = std::exp2(Auto - EV);
		}
		L.Exposicion = 1.f / (1.2f * std::exp2(EV));
		L.Horizonte = Horizonte * EscalaDelCielo;
		L.Cenit = Cenit * EscalaDelCielo;
		return L;
	}

	// The view, light and fog uniforms of a program that lights with Iluminar (at U); leaves it in use.
	void PonerVistaYLuz(FListaDeDibujo& G, GLuint P, const FUbicacionesDelFotograma& U, const FLuz& Luz, const FCamaraDeDibujo& Cam)
	{
		G.UseProgram(P);
		G.UniformMatrix4fv(U.UVistaProy, 1, GL_FALSE, Cam.VistaProy.M);
		G.Uniform1i(U.UNumSoles, Luz.NumSoles);
		G.Uniform3fv(U.UHaciaSol, MaxSoles, Luz.HaciaSol);
		G.Uniform3fv(U.UColorSol, MaxSoles, Luz.ColorSol);
		G.Uniform3f(U.UCieloArriba, Luz.Arriba.R, Luz.Arriba.G, Luz.Arriba.B);
		G.Uniform3f(U.UCieloAbajo, Luz.Abajo.R, Luz.Abajo.G, Luz.Abajo.B);
		G.Uniform1f(U.UExposicion, Luz.Exposicion);
		G.Uniform3f(U.UColorNiebla, Luz.Horizonte.R, Luz.Horizonte.G, Luz.Horizonte.B);
		if (const UExponentialHeightFogComponent* N = Luz.Niebla)
		{
			G.Uniform1f(U.UDensidad, std::max(N->FogDensity, 0.f));
			// The density halves every 10 m / FogHeightFalloff of height.
			G.Uniform1f(U.UCaida, std::max(N->FogHeightFalloff, 0.f) * 0.1f * 0.69314718f);
			G.Uniform1f(U.USobreNiebla, float((Cam.Posicion.Z - N->GetComponentLocation().Z) * 0.01));
		}
		else G.Uniform1f(U.UDensidad, 0.f);
	}

	void Vertices(TArray<float>& V, int32 I, const FVector3f& P, const FVector3f& N, const FLinearColor& C, const FVector2f& UV)
	{
		float* D = V.GetData() + size_t(I) * FlotantesPorVertice;
		D[0] = P.X; D[1] = P.Y; D[2] = P.Z;
		D[3] = N.X; D[4] = N.Y; D[5] = N.Z;
		D[6] = C.R; D[7] = C.G; D[8] = C.B; D[9] = C.A;
		D[10] = UV.X; D[11] = UV.Y;
	}

	void AtributosDeVertice()
	{
		const GLsizei Paso = FlotantesPorVertice * sizeof(float);
		glEnableVertexAttribArray(0);
		glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, Paso, reinterpret_cast<void*>(0));
		glEnableVertexAttribArray(1);
		glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, Paso, reinterpret_cast<void*>(3 * sizeof(float)));
		glEnableVertexAttribArray(2);
		glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, Paso, reinterpret_cast<void*>(6 * sizeof(float)));
		glEnableVertexAttribArray(6);
		glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, Paso, reinterpret_cast<void*>(10 * sizeof(float)));
	}

	void Subir(GLuint& Vao, GLuint& Vbo, GLuint& Ibo, const TArray<float>& V, const uint32* Indices, int32 NumIndices)
	{
		Vao = NuevoVao();
		glBindVertexArray(Vao);
		Vbo = BuferConDatos(GL_ARRAY_BUFFER, GLsizeiptr(V.size() * sizeof(float)), V.GetData(), GL_STATIC_DRAW);
		AtributosDeVertice();
		Ibo = BuferConDatos(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(NumIndices) * sizeof(uint32)), Indices, GL_STATIC_DRAW);
		glBindVertexArray(0);
	}
	// A vertex array over buffers already written.
	void Montar(GLuint& Vao, GLuint Vbo, GLuint Ibo)
	{
		Vao = NuevoVao();
		glBindVertexArray(Vao);
		glBindBuffer(GL_ARRAY_BUFFER, Vbo);
		AtributosDeVertice();
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
		glBindVertexArray(0);
	}

	// Where each piece of a section finds its far versions (Lejanos holds NivelesLejanos runs a piece).
	void PonerLejanas(FDibujoDelMundo::FEntrada& E, int32 PrimeraPieza, const TArray<FTramoLejano>& Lejanos)
	{
		for (int32 K = 0; K * NivelesLejanos < Lejanos.Num(); ++K)
			for (int32 L = 0; L < NivelesLejanos; ++L) E.Secciones[PrimeraPieza + K].Lejanas[L] = Lejanos[K * NivelesLejanos + L];
	}

	// Each piece and each of its far versions (Lejanos as PonerLejanas reads them) cut into runs, into
	// Tramos; Donde holds, piece after piece, NivelesLejanos + 1 pairs of the first run and how many:
	// the piece's own, then each level's (a level that repeats an earlier run takes its runs).
	void PartirPiezas(const TArray<FVector>& Posiciones, const TArray<uint32>& Indices, const TArray<FTramoLejano>& Piezas,
	                  const TArray<FTramoLejano>& Lejanos, TArray<FTrozoDeSeccion>& Tramos, TArray<int32>& Donde, bool bEnElPool = false)
	{
		constexpr int32 Pares = NivelesLejanos + 1;
		Donde.SetNum(Piezas.Num() * Pares * 2);
		// A piece's runs and their versions', into Suyos.
		auto Pieza = [&](int32 K, TArray<FTrozoDeSeccion>& Suyos) {
			FTramoLejano Runs[Pares];
			for (int32 J = 0; J < Pares; ++J)
			{
				const int32 L = K * NivelesLejanos + J - 1;
				Runs[J] = J == 0 || !Lejanos.IsValidIndex(L) ? Piezas[K] : Lejanos[L];
				int32* D = &Donde[(K * Pares + J) * 2];
				int32 Igual = 0;
				while (Igual < J && (Runs[Igual].PrimerIndice != Runs[J].PrimerIndice || Runs[Igual].NumIndices != Runs[J].NumIndices)) ++Igual;
				if (Igual < J)
				{
					D[0] = Donde[(K * Pares + Igual) * 2];
					D[1] = Donde[(K * Pares + Igual) * 2 + 1];
					continue;
				}
				D[0] = Suyos.Num();
				D[1] = PartirEnTramos(Posiciones, Indices.GetData(), Runs[J].PrimerIndice, Runs[J].NumIndices, Suyos);
			}
		};
		// With bEnElPool (a picture that settles waits for them), a large section's pieces on the pool at once,
		// their runs then put in the pieces' order: the same runs and places as piece after piece.
		int64 Todos = 0;
		for (const FTramoLejano& P : Piezas) Todos += P.NumIndices;
		if (!bEnElPool || Piezas.Num() < 2 || Todos < LeidosDeVersionesEnElPool)
		{
			for (int32 K = 0; K < Piezas.Num(); ++K) Pieza(K, Tramos);
			return;
		}
		std::vector<TArray<FTrozoDeSeccion>> DeCada(Piezas.Num());
		ParallelFor(Piezas.Num(), [&](int32 K) { Pieza(K, DeCada[K]); });
		for (int32 K = 0; K < Piezas.Num(); ++K)
		{
			const int32 Base = Tramos.Num();
			for (int32 J = 0; J < Pares; ++J) Donde[(K * Pares + J) * 2] += Base;
			Tramos.Append(DeCada[K]);
		}
	}

	// What PartirPiezas made, into the entry: its runs after those it holds, and each piece's pairs.
	void PonerTramos(FDibujoDelMundo::FEntrada& E, int32 PrimeraPieza, const TArray<FTrozoDeSeccion>& Tramos, const TArray<int32>& Donde)
	{
		constexpr int32 Pares = NivelesLejanos + 1;
		const int32 Base = E.Tramos.Num();
		E.Tramos.Append(Tramos);
		for (int32 K = 0; (K + 1) * Pares * 2 <= Donde.Num(); ++K)
			for (int32 J = 0; J < Pares; ++J)
			{
				E.Secciones[PrimeraPieza + K].Tramos[J][0] = Base + Donde[(K * Pares + J) * 2];
				E.Secciones[PrimeraPieza + K].Tramos[J][1] = Donde[(K * Pares + J) * 2 + 1];
			}
	}

	void BorrarEntrada(FDibujoDelMundo::FEntrada& E)
	{
		E.Lejanas.reset();
		if (!E.PorLlenar.IsEmpty()) glDeleteBuffers(E.PorLlenar.Num(), E.PorLlenar.GetData());
		E.PorLlenar.Reset();
		E.LlenadoDe = 0;
		for (FDibujoDelMundo::FSeccionGL& S : E.Secciones)
		{
			if (S.bComparte) continue;
			if (S.Vao) glDeleteVertexArrays(1, &S.Vao);
			if (S.Vbo) glDeleteBuffers(1, &S.Vbo);
			if (S.Ibo) glDeleteBuffers(1, &S.Ibo);
		}
		E.Secciones.Reset();
		E.Tramos.Reset();
		E.LODs.Reset();
		if (E.Vao) glDeleteVertexArrays(1, &E.Vao);
		if (E.Vbo) glDeleteBuffers(1, &E.Vbo);
		if (E.Ibo) glDeleteBuffers(1, &E.Ibo);
		if (E.VboInstancias) glDeleteBuffers(1, &E.VboInstancias);
		if (E.FilasDeTarjetas) glDeleteTextures(1, &E.FilasDeTarjetas);
		E.Vao = E.Vbo = E.Ibo = E.VboInstancias = E.FilasDeTarjetas = 0;
	}

	// A section laid out with its far versions (PartirPiezas done) as buffers of at most MaximoDeBytes each
	// (vertices and indices), its pieces whole and in their order: each buffer holds the vertices its pieces and their
	// far versions use, and their runs, which keep their order (what followed in one buffer still does), so
	// every piece and version draws the same triangles of the same vertices. Empty when it fits in one, or
	// its runs are not laid out as PartirPiezas leaves them.
	TArray<FProceduralPreparada::FSeccion> PartirEnBuferes(const FProceduralPreparada::FSeccion& H, int64 MaximoDeBytes)
	{
		constexpr int64 BytesPorVertice = FlotantesPorVertice * sizeof(float), BytesPorIndice = sizeof(uint32);
		using FSeccion = FProceduralPreparada::FSeccion;
		constexpr int32 Pares = NivelesLejanos + 1;
		const int32 NumVertices = H.Vertices.Num() / FlotantesPorVertice;
		const int32 NumPiezas = H.Piezas.Num();
		TArray<FSeccion> Partes;
		if (MaximoDeBytes <= 0 || NumVertices * BytesPorVertice + H.Ordenados.Num() * BytesPorIndice <= MaximoDeBytes || NumPiezas < 2 || H.Trozos.Num() != NumPiezas ||
		    H.Lejanos.Num() != NumPiezas * NivelesLejanos || H.Donde.Num() != NumPiezas * Pares * 2)
			return Partes;
		// A piece's runs: its own, then each far version's.
		auto Tramo = [&H](int32 K, int32 J) { return J == 0 ? H.Piezas[K] : H.Lejanos[K * NivelesLejanos + J - 1]; };
		std::vector<int32> Marca(size_t(NumVertices), -1);
		std::vector<uint32> Local(size_t(NumVertices), 0);
		int32 Desde = 0;
		while (Desde < NumPiezas)
		{
			// The pieces that fit, counting a piece's indices not in the buffer yet as new vertices (at least one piece).
			const int32 Parte = Partes.Num();
			int64 Bytes = 0;
			int32 Hasta = Desde;
			for (; Hasta < NumPiezas; ++Hasta)
			{
				int64 Nuevos = 0;
				for (int32 J = 0; J < Pares; ++J)
				{
					const FTramoLejano R = Tramo(Hasta, J);
					for (int32 X = R.PrimerIndice; X < R.PrimerIndice + R.NumIndices; ++X)
					{
						const uint32 V = H.Ordenados[X];
						if (V >= uint32(NumVertices)) return {};
						Nuevos += (Marca[V] != Parte ? BytesPorVertice : 0) + BytesPorIndice;
					}
				}
				if (Hasta > Desde && Bytes + Nuevos > MaximoDeBytes) break;
				for (int32 J = 0; J < Pares; ++J)
				{
					const FTramoLejano R = Tramo(Hasta, J);
					for (int32 X = R.PrimerIndice; X < R.PrimerIndice + R.NumIndices; ++X)
					{
						Bytes += BytesPorIndice;
						if (int32& M = Marca[H.Ordenados[X]]; M != Parte) M = Parte, Bytes += BytesPorVertice;
					}
				}
			}
			// Its runs in the order they had, one after another.
			TArray<FTramoLejano> Suyos;
			for (int32 K = Desde; K < Hasta; ++K)
				for (int32 J = 0; J < Pares; ++J) Suyos.Add(Tramo(K, J));
			std::sort(Suyos.begin(), Suyos.end(), [](const FTramoLejano& A, const FTramoLejano& B) {
				return A.PrimerIndice != B.PrimerIndice ? A.PrimerIndice < B.PrimerIndice : A.NumIndices < B.NumIndices;
			});
			TArray<FTramoLejano> Unicos;
			for (const FTramoLejano& R : Suyos)
			{
				if (!Unicos.IsEmpty() && Unicos.Last().PrimerIndice == R.PrimerIndice && Unicos.Last().NumIndices == R.NumIndices) continue;
				if (!Unicos.IsEmpty() && R.PrimerIndice < Unicos.Last().PrimerIndice + Unicos.Last().NumIndices) return {}; // runs overlap
				Unicos.Add(R);
			}
			FSeccion& P = Partes.Emplace_GetRef();
			P.Material = H.Material;
			P.bDibujada = true;
			P.Limites = H.Limites;
			TArray<int32> Nuevo; // where each of Unicos starts in the buffer
			int32 NumLocales = 0;
			for (const FTramoLejano& R : Unicos)
			{
				Nuevo.Add(P.Ordenados.Num());
				for (int32 X = R.PrimerIndice; X < R.PrimerIndice + R.NumIndices; ++X)
				{
					const uint32 V = H.Ordenados[X];
					if (Marca[V] != -2 - Parte)
					{
						Marca[V] = -2 - Parte;
						Local[V] = uint32(NumLocales++);
						const float* De = H.Vertices.GetData() + size_t(V) * FlotantesPorVertice;
						P.Vertices.insert(P.Vertices.end(), De, De + FlotantesPorVertice);
					}
					P.Ordenados.Add(Local[V]);
				}
			}
			// An index into the section's runs, into the buffer's: the last of Unicos starting at or before it.
			auto Mover = [&](int32 Indice) {
				int32 U = int32(std::upper_bound(Unicos.begin(), Unicos.end(), Indice, [](int32 I, const FTramoLejano& R) { return I < R.PrimerIndice; }) -
				                Unicos.begin()) - 1;
				U = std::max(U, 0);
				return Nuevo[U] + (Indice - Unicos[U].PrimerIndice);
			};
			for (int32 K = Desde; K < Hasta; ++K)
			{
				FTramoLejano Pieza = H.Piezas[K];
				Pieza.PrimerIndice = Mover(Pieza.PrimerIndice);
				P.Piezas.Add(Pieza);
				FTrozoDeSeccion Trozo = H.Trozos[K];
				Trozo.PrimerIndice = Mover(Trozo.PrimerIndice);
				P.Trozos.Add(Trozo);
				for (int32 L = 0; L < NivelesLejanos; ++L)
				{
					FTramoLejano Lejano = H.Lejanos[K * NivelesLejanos + L];
					Lejano.PrimerIndice = Mover(Lejano.PrimerIndice);
					P.Lejanos.Add(Lejano);
				}
				for (int32 J = 0; J < Pares; ++J)
				{
					const int32* D = &H.Donde[(K * Pares + J) * 2];
					int32 Igual = 0;
					while (Igual < J && (H.Donde[(K * Pares + Igual) * 2] != D[0] || H.Donde[(K * Pares + Igual) * 2 + 1] != D[1])) ++Igual;
					if (Igual < J)
					{
						const int32 Primero = P.Donde[((K - Desde) * Pares + Igual) * 2], Cuantos = P.Donde[((K - Desde) * Pares + Igual) * 2 + 1];
						P.Donde.Add(Primero);
						P.Donde.Add(Cuantos);
						continue;
					}
					P.Donde.Add(P.Tramos.Num());
					P.Donde.Add(D[1]);
					for (int32 Z = D[0]; Z < D[0] + D[1]; ++Z)
					{
						FTrozoDeSeccion T = H.Tramos[Z];
						T.PrimerIndice = Mover(T.PrimerIndice);
						P.Tramos.Add(T);
					}
				}
			}
			Desde = Hasta;
		}
		return Partes;
	}

	// Each section of more than MaximoDeBytes (with its far versions) laid out in several buffers (PartirEnBuferes; 0: none).
	void PartirLasGrandes(FProceduralPreparada& Hecha, int64 MaximoDeBytes)
	{
		if (MaximoDeBytes <= 0) return;
		for (int32 I = Hecha.Secciones.Num() - 1; I >= 0; --I)
		{
			TArray<FProceduralPreparada::FSeccion> Partes = Hecha.Secciones[I].bDibujada ? PartirEnBuferes(Hecha.Secciones[I], MaximoDeBytes)
			                                                                            : TArray<FProceduralPreparada::FSeccion>();
			if (Partes.IsEmpty()) continue;
			Hecha.Secciones.RemoveAt(I);
			Hecha.Secciones.insert(Hecha.Secciones.begin() + I, std::make_move_iterator(Partes.begin()), std::make_move_iterator(Partes.end()));
		}
	}

	// The section's triangles reordered in pieces (TrocearSeccion), or all of them one piece where it is drawn whole.
	void Trocear(const TArray<FVector>& Posiciones, const TArray<int32>& Indices, const FBox& Limites, TArray<uint32>& Ordenados,
	             TArray<FTrozoDeSeccion>& Trozos, TArray<FTramoLejano>& Piezas)
	{
		static_assert(sizeof(int32) == sizeof(uint32));
		if (TrocearSeccion(Posiciones, Indices, Ordenados, Trozos))
			for (const FTrozoDeSeccion& T : Trozos) Piezas.Add({T.PrimerIndice, T.NumIndices});
		else
		{
			Ordenados.assign(Indices.begin(), Indices.end());
			Piezas.Add({0, Ordenados.Num()});
			Trozos.Add({0, Ordenados.Num(), Limites});
		}
	}

	// The sections of the mesh as they stand, laid out for upload. With bLejanasAhora their far versions
	// are built here too (or taken from Adelantada, worked out ahead from the same sections), and a section
	// of more than MaximoDeBytes is laid out in several buffers (PartirEnBuferes; 0: never); otherwise each
	// piece's versions repeat the piece until a worker builds them (Adelantada's then taken by AdelantarLejanas).
	template <typename FSeccionDe>
	void PrepararSecciones(int32 NumSecciones, FSeccionDe&& SeccionDe, bool bLejanasAhora, FProceduralPreparada& Hecha, int64 MaximoDeBytes = 0,
	                       bool bEnElPool = false, FLejanasAdelantadas::FTrabajo* Adelantada = nullptr)
	{
		if (Adelantada && !Adelantada->Encaja(NumSecciones, [&](int32 I) {
			    const FProcMeshSection& S = SeccionDe(I);
			    return S.bVisible && !S.Indices.IsEmpty();
		    }))
			Adelantada = nullptr;
		if (Adelantada && bLejanasAhora) FLejanasAdelantadas::Esperar(*Adelantada);
		Hecha.Secciones.SetNum(NumSecciones);
		for (int32 I = 0; I < NumSecciones; ++I)
		{
			const FProcMeshSection& S = SeccionDe(I);
			FProceduralPreparada::FSeccion& H = Hecha.Secciones[I];
			H.Material = I;
			if (!S.bVisible || S.Indices.IsEmpty()) continue;
			H.bDibujada = true;
			H.Limites = S.Limites;
			const int32 N = S.Posiciones.Num();
			const bool bNormales = S.Normales.Num() >= N, bColores = S.Colores.Num() >= N, bUV = S.UV0.Num() >= N;
			H.Vertices.SetNum(N * FlotantesPorVertice);
			for (int32 J = 0; J < N; ++J)
				Vertices(H.Vertices, J, FVector3f(S.Posiciones[J]), bNormales ? FVector3f(S.Normales[J]) : FVector3f(),
				         bColores ? S.Colores[J] : FLinearColor::White, bUV ? FVector2f(float(S.UV0[J].X), float(S.UV0[J].Y)) : FVector2f());
			if (Adelantada && bLejanasAhora)
			{
				H.Trozos = std::move(Adelantada->Secciones[I].Trozos);
				Adelantada->Secciones[I].Dar(H.Ordenados, H.Piezas, H.Lejanos, H.Tramos, H.Donde);
				continue;
			}
			Trocear(S.Posiciones, S.Indices, S.Limites, H.Ordenados, H.Trozos, H.Piezas);
			if (bLejanasAhora)
				AnadirVersionesLejanas(S.Posiciones, H.Ordenados, H.Piezas, H.Lejanos, bEnElPool ? LeidosDeVersionesEnElPool : std::numeric_limits<int64>::max());
			else
				for (const FTramoLejano& Pieza : H.Piezas) H.Lejanos.insert(H.Lejanos.end(), NivelesLejanos, Pieza); // a level repeating its piece
			PartirPiezas(S.Posiciones, H.Ordenados, H.Piezas, H.Lejanos, H.Tramos, H.Donde, bEnElPool);
			// The component may change its sections while the worker reads them.
			if (!bLejanasAhora && !Adelantada) H.Posiciones = S.Posiciones;
		}
		if (bLejanasAhora) PartirLasGrandes(Hecha, MaximoDeBytes);
	}
	// With bEnElPool (a picture that settles waits for it), a large section's far versions and runs are worked out on the pool.
	void PrepararProcedural(const UProceduralMeshComponent* P, bool bLejanasAhora, FProceduralPreparada& Hecha, int64 MaximoDeBytes = 0, bool bEnElPool = false,
	                        FLejanasAdelantadas::FTrabajo* Adelantada = nullptr)
	{
		PrepararSecciones(P->GetNumSections(), [P](int32 I) -> const FProcMeshSection& { return *P->GetProcMeshSection(I); }, bLejanasAhora, Hecha, MaximoDeBytes,
		                  bEnElPool, Adelantada);
	}

	// The far versions of the job's sections on a worker. Whoever holds the job keeps it: one let go before
	// it starts is not built at all, and one let go while it runs only drops the result.
	void LanzarLejanas(const std::shared_ptr<FLejanasEnCurso>& Trabajo, bool bEnElPool)
	{
		// A window's frames do not wait for them: those of a large section there stay on their one worker,
		// off the pool the frames' own work shares.
		Trabajo->Tarea = UE::Tasks::Launch("VersionesLejanas", [Vivo = std::weak_ptr<FLejanasEnCurso>(Trabajo), bEnElPool] {
			if (const std::shared_ptr<FLejanasEnCurso> T = Vivo.lock())
				for (FLejanasEnCurso::FSeccion& F : T->Secciones)
				{
					AnadirVersionesLejanas(F.Posiciones, F.Indices, F.Piezas, F.Lejanos, bEnElPool ? LeidosDeVersionesEnElPool : std::numeric_limits<int64>::max());
					PartirPiezas(F.Posiciones, F.Indices, F.Piezas, F.Lejanos, F.Tramos, F.Donde, bEnElPool);
				}
		});
	}

	// Uploads the mesh's sections in pieces, from what PrepararProcedural worked out with the same
	// bLejanasAhora (worked out here when none is given, its buffers of at most MaximoDeBytes). Without
	// them, a worker builds the far versions and every piece is drawn whole until they are in. With
	// bConLosHechos the buffers E.PorLlenar holds, all made for Preparada (FDibujoDelMundo::LlenarBuferes),
	// are taken instead of new ones.
	void SubirProcedural(const UProceduralMeshComponent* P, FDibujoDelMundo::FEntrada& E, bool bLejanasAhora, FProceduralPreparada* Preparada,
	                     int64 MaximoDeBytes = 0, bool bConLosHechos = false, bool bEnElPool = false)
	{
		FProceduralPreparada Aqui;
		if (!Preparada) PrepararProcedural(P, bLejanasAhora, Aqui, MaximoDeBytes, bEnElPool);
		FProceduralPreparada& Hecha = Preparada ? *Preparada : Aqui;
		std::shared_ptr<FLejanasEnCurso> Trabajo;
		const bool bLejanasEnCamino = !bLejanasAhora && Hecha.Lejanas;
		int32 Dibujadas = 0;
		TArray<GLuint> Hechos;
		if (bConLosHechos) std::swap(Hechos, E.PorLlenar);
		BorrarEntrada(E);
		int32 Tomados = 0;
		E.Limites = FBox();
		for (int32 I = 0; I < Hecha.Secciones.Num(); ++I)
		{
			FProceduralPreparada::FSeccion& H = Hecha.Secciones[I];
			FDibujoDelMundo::FSeccionGL G;
			G.Material = H.Material;
			if (!H.bDibujada)
			{
				E.Secciones.Add(G);
				continue;
			}
			E.Limites += H.Limites;
			// One set of buffers; every piece after the first draws from the first's.
			if (Hechos.Num() >= 2 * (Tomados + 1))
			{
				G.Vbo = Hechos[2 * Tomados];
				G.Ibo = Hechos[2 * Tomados + 1];
				++Tomados;
				Montar(G.Vao, G.Vbo, G.Ibo);
			}
			else Subir(G.Vao, G.Vbo, G.Ibo, H.Vertices, H.Ordenados.GetData(), H.Ordenados.Num());
			const int32 PrimeraPieza = E.Secciones.Num();
			for (int32 K = 0; K < H.Trozos.Num(); ++K)
			{
				FDibujoDelMundo::FSeccionGL& T = E.Secciones.Emplace_GetRef(G);
				T.PrimerIndice = H.Trozos[K].PrimerIndice;
				T.NumIndices = H.Trozos[K].NumIndices;
				T.Limites = H.Trozos[K].Limites;
				T.bComparte = K > 0;
			}
			PonerLejanas(E, PrimeraPieza, H.Lejanos);
			PonerTramos(E, PrimeraPieza, H.Tramos, H.Donde);
			if (bLejanasAhora) continue;
			if (bLejanasEnCamino)
			{
				Hecha.Lejanas->Secciones[Dibujadas++].PrimeraPieza = PrimeraPieza;
				continue;
			}
			if (!Trabajo) Trabajo = std::make_shared<FLejanasEnCurso>();
			FLejanasEnCurso::FSeccion& F = Trabajo->Secciones.Emplace_GetRef();
			F.Posiciones = std::move(H.Posiciones);
			F.Indices = std::move(H.Ordenados);
			F.Piezas = std::move(H.Piezas);
			F.PrimeraPieza = PrimeraPieza;
		}
		if (Hechos.Num() > 2 * Tomados) glDeleteBuffers(Hechos.Num() - 2 * Tomados, Hechos.GetData() + 2 * Tomados);
		if (bLejanasEnCamino)
		{
			E.Lejanas = std::move(Hecha.Lejanas);
			return;
		}
		if (!Trabajo) return;
		LanzarLejanas(Trabajo, bEnElPool);
		E.Lejanas = std::move(Trabajo);
	}

	// Worked out without its far versions, where a worker builds them: that job started now (a picture that
	// settles waits for it), from copies of what the upload takes (FProceduralPreparada::Lejanas); or, with
	// Adelantada, those it holds, worked out ahead from the same sections (waited for here).
	void AdelantarLejanas(FProceduralPreparada& Hecha, FLejanasAdelantadas::FTrabajo* Adelantada = nullptr)
	{
		auto Trabajo = std::make_shared<FLejanasEnCurso>();
		if (Adelantada) FLejanasAdelantadas::Esperar(*Adelantada);
		if (Adelantada && !Adelantada->Encaja(Hecha.Secciones.Num(), [&](int32 I) { return Hecha.Secciones[I].bDibujada; })) Adelantada = nullptr;
		for (FProceduralPreparada::FSeccion& H : Hecha.Secciones)
		{
			if (!H.bDibujada) continue;
			FLejanasEnCurso::FSeccion& F = Trabajo->Secciones.Emplace_GetRef();
			if (Adelantada)
			{
				Adelantada->Secciones[H.Material].Dar(F.Indices, F.Piezas, F.Lejanos, F.Tramos, F.Donde);
				continue;
			}
			F.Posiciones = std::move(H.Posiciones);
			F.Indices = H.Ordenados;
			F.Piezas = H.Piezas;
		}
		if (Trabajo->Secciones.IsEmpty()) return;
		if (!Adelantada) LanzarLejanas(Trabajo, true);
		Hecha.Lejanas = std::move(Trabajo);
	}

	// The key and version of a procedural component's uploaded entry: shared sections are uploaded
	// once for every component that holds them, and never change.
	uint64 ClaveProcedural(const UProceduralMeshComponent* P)
	{
		const FSeccionesCompartidas* Compartidas = P->SeccionesCompartidas();
		return Compartidas ? (uint64(1) << 63) | Compartidas->Serie() : Clave(P);
	}
	uint64 VersionProcedural(const UProceduralMeshComponent* P) { return P->SeccionesCompartidas() ? 0 : P->GetVersion(); }

	// Points the instance attributes of a bound vertex array at a run of the instance buffer.
	int64 TriangulosDeLOD(const TArray<FDibujoDelMundo::FSeccionGL>& Secciones)
	{
		int64 N = 0;
		for (const FDibujoDelMundo::FSeccionGL& S : Secciones) N += S.NumIndices / 3;
		return N;
	}

	void ApuntarInstancias(FListaDeDibujo& G, GLuint VboInstancias, int32 Primera)
	{
		for (GLuint A = 0; A < 3; ++A)
			G.VertexAttribPointer(3 + A, 4, GL_FLOAT, GL_FALSE, 12 * sizeof(float), GLintptr((size_t(Primera) * 12 + size_t(A) * 4) * sizeof(float)), VboInstancias);
	}

	// The clock and every thread's CPU of the process (the rasteriser's included), in ms.
	FDibujoDelMundo::FInstante Ahora()
	{
		timespec T{};
		clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &T);
		return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(),
		        double(T.tv_sec) * 1e3 + double(T.tv_nsec) * 1e-6};
	}

	// Runs its function when the scope ends, whichever way.
	template <typename F> struct FAlSalir
	{
		F Funcion;
		~FAlSalir() { Funcion(); }
	};

	template <typename F> void Podar(TMapaPorClave<FDibujoDelMundo::FEntrada>& Mapa, uint64 Fotograma, F&& Borrar)
	{
		for (auto It = Mapa.begin(); It != Mapa.end();)
		{
			if (It->second.Uso != Fotograma)
			{
				Borrar(It->second);
				It = Mapa.erase(It);
			}
			else ++It;
		}
	}
}

// What one walk over the world draws into: the sun's depth map or the picture.
struct FDibujoDelMundo::FPase : FUbicacionesDeMalla
{
	bool bSombra = false;
	// Into the sun's map: the digest of every draw, and whether only that is made (nothing drawn).
	uint64 Huella = 0;
	bool bSoloHuella = false;
	// The upload the buffers of what is drawn now hold, and the draws made into the map so far.
	uint64 Serie = 0;
	int32 DibujosDeSombra = 0;
	uint64 HuellaDeSubidas = 0; // of the uploads alone
	int64 TriangulosDeSombra = 0; // of the draws into it so far, made or (for the digests alone) not
	// Told after each caster: its own digest (the same for the same draws) and whether it drew into the map.
	std::function<void(const FEnOrden&, uint64, uint64, bool)> Lanzador;
	// The frame's local lights, and which of them what is drawn next takes: a component beyond a
	// light's reach is drawn without it, which lights it just the same. They go into the program
	// of their number at the next draw. Without them (the deferred sections) every light of the
	// frame, LucesDelFotograma, which the frame's uniforms hold.
	const FLucesLocales* Luces = nullptr;
	uint32 LucesPuestas = 0;
	int32 LucesDelFotograma = 0, SolesDelFotograma = 0;
	bool bLucesPorEnviar = false;
	void PonerLuces(uint32 Mascara)
	{
		if (!Luces || Mascara == LucesPuestas) return;
		LucesPuestas = Mascara;
		bLucesPorEnviar = true;
	}
	int32 NumeroDeLuces() const { return Luces ? std::popcount(LucesPuestas) : LucesDelFotograma; }
	// The chosen lights into the program in use, the first of its slots.
	void EnviarLuces()
	{
		bLucesPorEnviar = false;
		if (!Luces) return;
		float Posicion[FLucesLocales::Maximo * 3], Color[FLucesLocales::Maximo * 3], Radio[FLucesLocales::Maximo];
		int32 N = 0;
		for (int32 I = 0; I < Luces->Num; ++I)
		{
			if (!(LucesPuestas & (1u << I))) continue;
			for (int32 K = 0; K < 3; ++K)
			{
				Posicion[N * 3 + K] = Luces->Posicion[I * 3 + K];
				Color[N * 3 + K] = Luces->Color[I * 3 + K];
			}
			Radio[N++] = Luces->Radio[I];
		}
		if (N == 0) return;
		Dueno->Envio.Uniform3fv(UPosLuz, N, Posicion);
		Dueno->Envio.Uniform3fv(UColorLuz, N, Color);
		Dueno->Envio.Uniform1fv(URadioLuz, N, Radio);
	}
	// The sun's map when the frame has one, and whether what is drawn now reads it: a mesh
	// wholly off its square would read full sun everywhere, as it does without reading it, so it
	// takes the program that does not read the map (the next draw puts it in use).
	const FSombraDelSol* Sombra = nullptr;
	bool bLeeSombra = true;
	void PonerSombra(bool bLee)
	{
		if (Sombra) bLeeSombra = bLee;
	}
	uint32 TodasLasLuces() const { return Luces ? (1u << Luces->Num) - 1u : 0u; }
	// The lights whose reach touches a box relative to the camera, with a margin for rounding.
	uint32 LucesQueTocan(const FBox& Caja) const
	{
		if (!Luces || !Caja.IsValid) return TodasLasLuces();
		uint32 M = 0;
		for (int32 I = 0; I < Luces->Num; ++I)
		{
			const FVector P(Luces->Posicion[I * 3], Luces->Posicion[I * 3 + 1], Luces->Posicion[I * 3 + 2]);
			const FVector Q(FMath::Clamp(P.X, Caja.Min.X, Caja.Max.X), FMath::Clamp(P.Y, Caja.Min.Y, Caja.Max.Y), FMath::Clamp(P.Z, Caja.Min.Z, Caja.Max.Z));
			if ((Q - P).Size() < double(Luces->Radio[I]) * 1.01 + 10.0) M |= 1u << I;
		}
		return M;
	}
	GLuint ProgramaDeSombra = 0; // in the sun's map: the caster program in use
	// Drawing the deferred sections: the masked ones (their program cuts holes, which costs the
	// rest their early depth test) and then the translucent ones.
	bool bDiferidas = false;
	// What the section being drawn is drawn with, for a translucent one kept for later.
	FMatrizGL Modelo;
	float Corte = 0.f, SRGB = 0.f, Distancia = 0.f;
	GLuint VboInstancias = 0;
	int32 PrimeraInstancia = 0;
	double Pantalla = 0; // pixels of the rectangle round the box of what is drawn now
	struct FPendiente
	{
		FSeccionGL Seccion;
		GLuint Vao = 0, VboInstancias = 0;
		int32 PrimeraInstancia = 0, Instancias = 0, Orden = 0;
		FMatrizGL Modelo;
		float Corte = 0.f, SRGB = 0.f, Distancia = 0.f;
		const UMaterialInterface* Material = nullptr;
	};
	TArray<FPendiente> Recortadas, Translucidas;
	// The picture's mesh programs (none in the sun's map): of the owner's, those of the frame's
	// reading of the sun's map and those that do not read it (-1: the same); and the kind in use.
	FDibujoDelMundo* Dueno = nullptr;
	int32 Lectura = -1, LecturaSinSombra = -1;
	int32 Recorte = 0;
	bool ConProgramas() const { return Lectura >= 0; }
	// The reading of the sun's map the component takes.
	int32 SuLectura() const { return bLeeSombra || LecturaSinSombra < 0 ? Lectura : LecturaSinSombra; }
	// The program the draw would take shaded after its draw into depth first, when it is made (else 0).
	GLuint TrasElPrepasoHecho(int32 ConRecorte, int32 Textura) const
	{
		return Dueno->ProgramaDeMallaHecho(SuLectura(), ConRecorte, Textura, NumeroDeLuces(), SolesDelFotograma, SRGB > 0.5f, true, Dueno->ClaseEnLaUnidad0);
	}
	GLuint ProgramaDe(int32 ConRecorte, int32 Textura, bool bTrasElPrepaso = false) const
	{
		return Dueno->ProgramaDeMalla(SuLectura(), ConRecorte, Textura, NumeroDeLuces(),
		                              SolesDelFotograma, SRGB > 0.5f, bTrasElPrepaso, Dueno->ClaseEnLaUnidad0);
	}
	// What every program takes once in the frame (the view, the sun, the fog, every light), and
	// the programs that have it since it was last set.
	std::function<void(GLuint)> PrepararPrograma;
	TArray<GLuint> Preparados;
	// Puts a program of the picture in use with what the pass holds now: the component's place,
	// the lights that reach it and whether it reads the sun's map. Returns the program.
	GLuint Usar(int32 ConRecorte, int32 Textura, bool bTrasElPrepaso = false)
	{
		Recorte = ConRecorte;
		const GLuint P = ProgramaDe(ConRecorte, Textura, bTrasElPrepaso);
		Dueno->Envio.UseProgram(P);
		if (!Preparados.Contains(P))
		{
			if (PrepararPrograma) PrepararPrograma(P);
			Preparados.Add(P);
			Dueno->Envio.UseProgram(P);
		}
		Ubicar(Dueno->UbicacionesDe(P).Malla);
		Dueno->Envio.UniformMatrix4fv(UModelo, 1, GL_FALSE, Modelo.M);
		Dueno->Envio.Uniform1f(UCorte, Corte);
		Dueno->Envio.Uniform1f(USRGB, SRGB);
		// The program may hold another component's lights: this one's go again.
		EnviarLuces();
		return P;
	}
	// The locations of the uniforms of the program put in use.
	void Ubicar(const FUbicacionesDeMalla& U) { static_cast<FUbicacionesDeMalla&>(*this) = U; }
};

bool FDibujoDelMundo::Iniciar(FString& Error)
{
	// The mesh programs with the sun's map read once, four times or not at all, plain or cutting
	// holes, without a texture, with one or with the ground's detail: chosen when compiled, since a
	// shader pays for every branch it holds whichever it takes. The plain ones without lamps and with one sun of the level's
	// reading now, the rest when asked for (the driver holds a few MB for each program made, and a cut-out's code is made at
	// its first draw either way).
	for (int32 Cuatro = 0; Cuatro < 3; ++Cuatro)
		for (int32 Recorte = 0; Recorte < 2; ++Recorte)
			for (int32 Textura = 0; Textura < 3; ++Textura)
			{
				if (Recorte || (Cuatro == 1 && Calidad.MuestrasDeSombra < 4)) continue;
				GLuint& P = ProgramasDeMalla[Cuatro][Recorte][Textura][0][0][1][0][0];
				P = CompilarPrograma(VerticesDeMalla, *FuenteDeMalla(Cuatro, Recorte, Textura, 0, 0, 1), Error);
				if (!P) return false;
			}
	ProgramaCielo = CompilarPrograma(VerticesDeCielo, *ConComunes(FragmentosDeCielo), Error);
	if (!ProgramaCielo) return false;
	ProgramaSombra = CompilarPrograma(VerticesDeMalla, FragmentosDeSombra, Error);
	if (!ProgramaSombra) return false;
	ProgramaSombraSolida = CompilarPrograma(VerticesDeMalla, FragmentosDeSombraSolida, Error);
	if (!ProgramaSombraSolida) return false;
	ProgramaProfundidad = CompilarPrograma(VerticesDeMalla, FragmentosDeSombraSolida, Error);
	if (!ProgramaProfundidad) return false;
	UModeloProfundidad = UbicacionDeUniforme(ProgramaProfundidad, "uModelo");
	UCorteProfundidad = UbicacionDeUniforme(ProgramaProfundidad, "uCorte");
	if (!Impostores.Iniciar(ConComunes(UniformesDeLuz) + FuncionesDeLuz, Error)) return false;
	if (!Oclusion.Iniciar(Error)) return false;
	if (!OclusionDelMedio.Iniciar(Error)) return false;
	glGenVertexArrays(1, &VaoVacio);
	Texturas.LeerConversion();
	return true;
}

int32 FDibujoDelMundo::ClaseDeTextura(const UTexture2D* T)
{
	// As FTexturasGL makes them: sRGB and mipmapped, filtered and wrapped alike on both axes.
	if (!T || !T->SRGB || T->Filter == TF_Nearest || T->AddressX != T->AddressY) return ClasesDeTextura - 1;
	if (T->Filter == TF_Bilinear && T->AddressX == TA_Wrap) return 0;
	if (T->Filter != TF_Bilinear && T->AddressX == TA_Clamp) return 1;
	return ClasesDeTextura - 1;
}

const FDibujoDelMundo::FUbicacionesDePrograma& FDibujoDelMundo::UbicacionesDe(GLuint P)
{
	auto [It, bNuevo] = UbicacionesDeProgramas.try_emplace(P);
	FUbicacionesDePrograma& N = It->second;
	if (!bNuevo) return N;
	FUbicacionesDeMalla& U = N.Malla;
	U.UModelo = UbicacionDeUniforme(P, "uModelo");
	U.UCorte = UbicacionDeUniforme(P, "uCorte");
	U.USRGB = UbicacionDeUniforme(P, "uSRGBVertice");
	U.UColorBase = UbicacionDeUniforme(P, "uColorBase");
	U.UUsaColor = UbicacionDeUniforme(P, "uUsaColorVertice");
	U.UConTextura = UbicacionDeUniforme(P, "uConTextura");
	U.UModo = UbicacionDeUniforme(P, "uModo");
	U.URecorte = UbicacionDeUniforme(P, "uRecorte");
	U.UEmisivo = UbicacionDeUniforme(P, "uEmisivo");
	U.UEmisivoDeBase = UbicacionDeUniforme(P, "uEmisivoDeBase");
	U.UAlfaBase = UbicacionDeUniforme(P, "uAlfaBase");
	U.URepeticion = UbicacionDeUniforme(P, "uRepeticion");
	U.UDetalle = UbicacionDeUniforme(P, "uDetalle");
	U.UCubierta = UbicacionDeUniforme(P, "uCubierta");
	U.UColorCubierta = UbicacionDeUniforme(P, "uColorCubierta");
	U.UPosLuz = UbicacionDeUniforme(P, "uPosLuz");
	U.UColorLuz = UbicacionDeUniforme(P, "uColorLuz");
	U.URadioLuz = UbicacionDeUniforme(P, "uRadioLuz");
	FUbicacionesDelFotograma& F = N.Fotograma;
	F.UVistaProy = UbicacionDeUniforme(P, "uVistaProy");
	F.UNumSoles = UbicacionDeUniforme(P, "uNumSoles");
	F.UHaciaSol = UbicacionDeUniforme(P, "uHaciaSol");
	F.UColorSol = UbicacionDeUniforme(P, "uColorSol");
	F.UCieloArriba = UbicacionDeUniforme(P, "uCieloArriba");
	F.UCieloAbajo = UbicacionDeUniforme(P, "uCieloAbajo");
	F.UExposicion = UbicacionDeUniforme(P, "uExposicion");
	F.UColorNiebla = UbicacionDeUniforme(P, "uColorNiebla");
	F.UDensidad = UbicacionDeUniforme(P, "uDensidad");
	F.UCaida = UbicacionDeUniforme(P, "uCaida");
	F.USobreNiebla = UbicacionDeUniforme(P, "uSobreNiebla");
	F.UTextura = UbicacionDeUniforme(P, "uTextura");
	F.USombra = UbicacionDeUniforme(P, "uSombra");
	F.UConSombra = UbicacionDeUniforme(P, "uConSombra");
	F.UMuestreoSombra = UbicacionDeUniforme(P, "uMuestreoSombra");
	F.UTexelSombra = UbicacionDeUniforme(P, "uTexelSombra");
	return N;
}

GLuint FDibujoDelMundo::ProgramaDeMalla(int32 Lectura, int32 Recorte, int32 Textura, int32 Luces, int32 Soles, bool bSRGB, bool bTrasElPrepaso, int32 Clase)
{
	static_assert(MaximoDeLuces == FLucesLocales::Maximo && MaximoDeSoles == MaxSoles);
	Luces = std::clamp(Luces, 0, MaximoDeLuces);
	Soles = std::clamp(Soles, 0, MaximoDeSoles);
	Clase = std::clamp(Clase, 0, ClasesDeTextura - 1);
	GLuint& P = LugarDeMalla(ProgramasDeMalla, Lectura, Recorte, Textura, Luces, Soles, bSRGB, bTrasElPrepaso, Clase);
	if (!P)
	{
		FString Error;
		const double Desde = RelojEnMs();
		// Shaded after its draw into depth first: few triangles over many pixels, which read the draw's
		// uniforms as flat varyings. Past the driver's count of varyings, as uniforms.
		if (bTrasElPrepaso && !Recorte)
		{
			P = CompilarPrograma(*FuenteDeVerticesDeMalla(Luces, Soles, true), *FuenteDeMalla(Lectura, Recorte, Textura, bSRGB, Luces, Soles, true), Error);
			if (!P) UE_LOG(LogTemp, Display, "Programa de mallas con %d luces y %d soles por uniformes, no por varyings planos: %s", Luces, Soles, *Error);
		}
		if (!P) P = CompilarPrograma(VerticesDeMalla, *FuenteDeMalla(Lectura, Recorte, Textura, bSRGB, Luces, Soles), Error);
		if (bCalentadoElDeLaImagen)
		{
			++ProgramasHechosAlDibujar;
			UE_LOG(LogTemp, Display,
			       "Programa de mallas hecho al dibujar (%d): lectura %d, recorte %d, textura %d, sRGB %d, luces %d, soles %d, tras el prepaso %d, clase %d; %.0f ms",
			       ProgramasHechosAlDibujar, Lectura, Recorte, Textura, int32(bSRGB), Luces, Soles, int32(bTrasElPrepaso && !Recorte), Clase, RelojEnMs() - Desde);
		}
		if (!P)
		{
			// The same source as the one Iniciar compiled: drawn with that one's lights rather than not at all.
			UE_LOG(LogTemp, Error, "No se compila el programa de mallas con %d luces y %d soles: %s", Luces, Soles, *Error);
			return ProgramasDeMalla[Lectura][Recorte][Textura][0][0][1][0][0];
		}
	}
	return P;
}

void FDibujoDelMundo::Terminar()
{
	Franjas.Terminar();
	for (auto* Mapa : {&Procedurales, &Estaticas, &Instanciadas})
	{
		for (auto& [K, E] : *Mapa) BorrarEntrada(E);
		Mapa->Reset();
	}
	++Podas;
	ConLejanas.Reset();
	SoltarSubidasPreparadas();
	SubidasConLejanas.Reset();
	for (auto& [K, L] : LotesFijos) BorrarLoteFijo(L);
	LotesFijos.Reset();
	DelMundo.Primitivas.Reset(); // their batches are gone
	MaterialesLeidos.clear();
	Medidas.Reset();
	MedidasLibres.Reset();
	RanurasAntes.Reset();
	Ranuras.Reset();
	Texturas.Terminar();
	Sombra.Terminar();
	HuellaDeSombra = HuellaQuieta = 0;
	SolPorVenir = FSolPorVenir();
	VistaEnUso = SobreLaAnteriorDesde = 0;
	Impostores.Terminar();
	Oclusion.Terminar();
	OclusionDelMedio.Terminar();
	if (ConsultaDeFragmentos) glDeleteQueries(1, &ConsultaDeFragmentos);
	ConsultaDeFragmentos = 0;
	auto Borrar = [](GLuint& Programa) {
		if (Programa) glDeleteProgram(Programa);
		Programa = 0;
	};
	// Every mesh program, whatever its place in the array's dimensions.
	GLuint* const Mallas = &ProgramasDeMalla[0][0][0][0][0][0][0][0];
	for (GLuint* P = Mallas; P != Mallas + sizeof(ProgramasDeMalla) / sizeof(GLuint); ++P) Borrar(*P);
	TrasElPrepasoCalentados.Reset();
	ProgramaActivo = 0;
	UbicacionesDeProgramas.clear();
	for (GLuint* Programa : {&ProgramaCielo, &ProgramaSombra, &ProgramaSombraSolida, &ProgramaProfundidad})
	{
		if (*Programa) glDeleteProgram(*Programa);
		*Programa = 0;
	}
	if (VaoVacio) glDeleteVertexArrays(1, &VaoVacio);
	if (FilasSueltas) glDeleteTextures(1, &FilasSueltas);
	if (VboSueltas) glDeleteBuffers(1, &VboSueltas);
	VaoVacio = FilasSueltas = VboSueltas = 0;
	CapacidadSueltas = 0;
	Lotes.Reset();
	LotesEnUso = 0;
	TarjetasPendientes.Reset();
	PendientesEnUso = 0;
}

void FDibujoDelMundo::Reunir(const UWorld* Mundo)
{
	FDelMundo& M = DelMundo;
	M.Primitivas.Reset();
	M.Soles.Reset();
	M.Puntuales.Reset();
	M.Volumenes.Reset();
	M.Cielo = nullptr;
	M.Niebla = nullptr;
	const UClass* Primitiva = UPrimitiveComponent::StaticClass();
	const UClass* Luz = ULightComponentBase::StaticClass();
	const TArray<AActor*>& Actores = ActoresDe(Mundo);
	for (int32 A = 0; A < Actores.Num(); ++A)
	{
		const AActor* Actor = Actores[A];
		if (A + PasosAdelantados < Actores.Num()) Adelantar(Actores[A + PasosAdelantados], 256);
		if (Actor->IsPendingKill() || Actor->IsHidden()) continue;
		if (const APostProcessVolume* V = Cast<APostProcessVolume>(Actor); V && V->bEnabled && V->bUnbound) M.Volumenes.Add(V);
		const TArray<UActorComponent*>& Componentes = Actor->GetComponents();
		for (int32 J = 0; J < PasosAdelantados && J < Componentes.Num(); ++J)
			if (Componentes[J]) Adelantar(Componentes[J], 384);
		for (int32 J = 0; J < Componentes.Num(); ++J)
		{
			const UActorComponent* Componente = Componentes[J];
			if (J + PasosAdelantados < Componentes.Num() && Componentes[J + PasosAdelantados]) Adelantar(Componentes[J + PasosAdelantados], 384);
			if (!Componente) continue;
			// The class asked once: most components are drawn, the rest mostly neither drawn nor lights.
			const UClass* K = Componente->GetClass();
			if (K->IsChildOf(Primitiva))
			{
				const UPrimitiveComponent* C = static_cast<const UPrimitiveComponent*>(Componente);
				if (SeDibuja(C) && C->bRenderInMainPass)
				{
					FDelMundo::FPrimitiva& Nueva = M.Primitivas.Emplace_GetRef();
					Nueva.Actor = Actor;
					Nueva.Componente = C;
					Nueva.Transformada = C->GetComponentTransform();
					Nueva.bSombrea = C->CastShadow;
					Nueva.Tipo = TipoDe(K);
					if (Nueva.Tipo == FDelMundo::Procedural) Nueva.Version = static_cast<const UProceduralMeshComponent*>(C)->GetVersion();
					else if (Nueva.Tipo != FDelMundo::Otro) Nueva.Malla = static_cast<const UStaticMeshComponent*>(C)->GetStaticMesh();
				}
			}
			else if (K->IsChildOf(Luz))
			{
				const USceneComponent* C = static_cast<const USceneComponent*>(Componente);
				if (!SeDibuja(C)) continue;
				if (K->IsChildOf(UDirectionalLightComponent::StaticClass())) M.Soles.Add(static_cast<const UDirectionalLightComponent*>(C));
				else if (K->IsChildOf(UPointLightComponent::StaticClass())) M.Puntuales.Add(static_cast<const UPointLightComponent*>(C));
				else if (!M.Cielo && K->IsChildOf(USkyLightComponent::StaticClass())) M.Cielo = static_cast<const USkyLightComponent*>(C);
			}
			else if (!M.Niebla && K->IsChildOf(UExponentialHeightFogComponent::StaticClass()))
			{
				const UExponentialHeightFogComponent* F = static_cast<const UExponentialHeightFogComponent*>(Componente);
				if (SeDibuja(F)) M.Niebla = F;
			}
		}
	}
	AsignarMedidas();
}

void FDibujoDelMundo::AsignarMedidas()
{
	std::swap(RanurasAntes, Ranuras);
	Ranuras.Reset();
	TArray<FDelMundo::FPrimitiva>& Primitivas = DelMundo.Primitivas;
	// The world's actors keep their order: a component is where it was in the last frame's list, or a
	// few places on when some came or went before it. Past that (an actor of many components came or
	// went, or moved in the list), found by its key among the last frame's, and the places go on from there.
	constexpr int32 Ventana = 16;
	int32 Desfase = 0;
	auto Es = [this](int32 J, uint64 K) {
		return RanurasAntes.IsValidIndex(J) && Medidas[RanurasAntes[J]].Clave == K && Medidas[RanurasAntes[J]].Visto != Fotograma;
	};
	bool bLugaresAntes = false; // LugarAntes holds the last frame's places by key
	for (int32 I = 0; I < Primitivas.Num(); ++I)
	{
		const uint64 K = Clave(Primitivas[I].Componente);
		int32 Ranura = -1;
		if (Es(I + Desfase, K)) Ranura = RanurasAntes[I + Desfase];
		for (int32 D = 1; D <= Ventana && Ranura < 0; ++D)
			for (const int32 Paso : {D, -D})
				if (Ranura < 0 && Es(I + Desfase + Paso, K))
				{
					Desfase += Paso;
					Ranura = RanurasAntes[I + Desfase];
				}
		if (Ranura < 0 && !RanurasAntes.IsEmpty())
		{
			if (!bLugaresAntes)
			{
				LugarAntes.Vaciar(RanurasAntes.Num());
				for (int32 J = 0; J < RanurasAntes.Num(); ++J) LugarAntes.Poner(Medidas[RanurasAntes[J]].Clave, J);
				bLugaresAntes = true;
			}
			const int32 Antes = LugarAntes.Buscar(K);
			if (Antes >= 0 && Es(Antes, K))
			{
				Desfase = Antes - I;
				Ranura = RanurasAntes[Antes];
			}
		}
		if (Ranura < 0)
		{
			Ranura = TomarLugar(Medidas, MedidasLibres);
			Medidas[Ranura].Clave = K;
		}
		Medidas[Ranura].Visto = Fotograma;
		Primitivas[I].Medida = Ranura;
		Ranuras.Add(Ranura);
	}
	// Those not gathered this time are free again.
	if (Ranuras.Num() + MedidasLibres.Num() != Medidas.Num())
	{
		MedidasLibres.Reset();
		for (int32 R = 0; R < Medidas.Num(); ++R)
			if (Medidas[R].Visto != Fotograma)
			{
				Medidas[R].Visto = 0;
				MedidasLibres.Add(R);
			}
	}
}

void FDibujoDelMundo::HacerGruposPendientes()
{
	TArray<const UInstancedStaticMeshComponent*> Pendientes;
	for (const FDelMundo::FPrimitiva& K : DelMundo.Primitivas)
		if (K.Tipo == FDelMundo::Instanciado)
			if (const auto* I = static_cast<const UInstancedStaticMeshComponent*>(K.Componente); !I->GruposAlDia()) Pendientes.Add(I);
	if (Pendientes.Num() < 2) return;
	// A component met twice is made once.
	std::sort(Pendientes.begin(), Pendientes.end());
	Pendientes.erase(std::unique(Pendientes.begin(), Pendientes.end()), Pendientes.end());
	ParallelFor(Pendientes.Num(), [&](int32 K) { Pendientes[K]->GetGrupos(); });
}

void FDibujoDelMundo::AdelantarPrimitiva(const FDelMundo::FPrimitiva& K) const
{
	Adelantar(K.Componente, 512);
	if (Medidas.IsValidIndex(K.Medida)) Adelantar(&Medidas[K.Medida], int32(sizeof(FMedida)));
}

uint8 FDibujoDelMundo::TipoDe(const UClass* K)
{
	auto [It, bNuevo] = Tipos.try_emplace(K, FDelMundo::Otro);
	if (bNuevo)
	{
		if (K->IsChildOf(UProceduralMeshComponent::StaticClass())) It->second = FDelMundo::Procedural;
		else if (K->IsChildOf(UInstancedStaticMeshComponent::StaticClass())) It->second = FDelMundo::Instanciado;
		else if (K->IsChildOf(UStaticMeshComponent::StaticClass())) It->second = FDelMundo::Estatico;
	}
	return It->second;
}

FDibujoDelMundo::FEntrada& FDibujoDelMundo::EntradaDe(const FDelMundo::FPrimitiva& K, TMapaPorClave<FEntrada>& Mapa, uint64 ClaveDeEntrada)
{
	FMedida& R = Medidas[K.Medida];
	if (!R.Entrada || R.ClaveDeEntrada != ClaveDeEntrada || R.PodaDeEntrada != Podas)
	{
		R.Entrada = &Mapa.FindOrAdd(ClaveDeEntrada);
		R.ClaveDeEntrada = ClaveDeEntrada;
		R.PodaDeEntrada = Podas;
	}
	return *R.Entrada;
}

FDibujoDelMundo::FFijoVisto& FDibujoDelMundo::FijoDe(const FDelMundo::FPrimitiva& K)
{
	FFijoVisto& V = Medidas[K.Medida].Fijo;
	if (V.Visto != 0 && V.Visto < FijosRepasados) V = FFijoVisto();
	return V;
}

FDibujoDelMundo::FLanzador& FDibujoDelMundo::LanzadorDe(const FDelMundo::FPrimitiva& K)
{
	FLanzador& L = Medidas[K.Medida].Lanzador;
	if (L.Visto != 0 && L.Visto < LanzadoresRepasados) L = FLanzador();
	return L;
}

FDibujoDelMundo::FLeido& FDibujoDelMundo::LeidoDe(const UMaterialInterface* M)
{
	FLeido& L = MaterialesLeidos[M];
	if (L.Mitad != MitadDeLectura)
	{
		L.Material = LeerMaterial(M);
		L.bHuella = false;
		L.Mitad = MitadDeLectura;
		++LeidosEnLaMitad;
		// A window's texture not up yet gets its levels made on a worker from its first sight (the sun's map,
		// or the picture before it is drawn): the picture's walk finds them made.
		if (!bLejanasAlDia && L.Material.Textura && !Texturas.AlDia(L.Material.Textura)) Texturas.Preparar(L.Material.Textura);
	}
	return L;
}

void FDibujoDelMundo::OlvidarMaterialesLeidos()
{
	// Records of materials gone (or no longer drawn) would pile up: kept while they are not many more
	// than the half-frames read of late. A half that read nothing (between the frame's two halves) says
	// nothing of what is drawn: the frame's records stay for the next frame's reads, made in place.
	if (LeidosEnLaMitad == 0) return;
	if (MaterialesLeidos.size() > 2 * size_t(std::max(LeidosEnLaMitad, LeidosAntes)) + 256) MaterialesLeidos.clear();
	LeidosAntes = LeidosEnLaMitad;
	++MitadDeLectura;
	LeidosEnLaMitad = 0;
}

namespace
{
	// The side of the squares of ground whose still components are merged (cm).
	constexpr double LadoDelLoteFijo = 25000.0;
	// A still component is merged while it is small (its sections are not cut into pieces, which have
	// far versions of their own, and it lays out few vertices) and all it draws is opaque.
	constexpr int32 VerticesDeUnFijo = 16384;
	// A batch holds at most about this many vertices (more members make more batches): what one laid out
	// again costs a frame.
	constexpr int32 VerticesDeUnLote = 65536;
	// A member that changed is drawn on its own for this many frames before it joins its batch again
	// (which is then made again): one that changes often never costs its batch a remake a frame.
	constexpr uint64 QuietudDeUnFijo = 30;
	// In a window's frames a batch is made again at most once in this many frames (its members that
	// changed meanwhile drawn on their own), and a member new to it waits as one that changed: cells
	// coming in one after another do not have their square's batch laid out again frame after frame.
	constexpr uint64 FotogramasEntreLotes = 60;
	// A batch waits at most this many frames for its members' textures to go up ahead of it.
	constexpr uint64 FotogramasDeEsperaDeUnLote = 60;

	// The box, in the component's own space, of the sections it draws.
	FBox CajaDeLoDibujado(const UProceduralMeshComponent& P)
	{
		FBox Caja;
		for (int32 I = 0; I < P.GetNumSections(); ++I)
			if (const FProcMeshSection* S = P.GetProcMeshSection(I); S && S->bVisible && !S->Indices.IsEmpty()) Caja += S->Limites;
		return Caja;
	}

	void MezclarDoble(uint64& H, double D)
	{
		uint64 B;
		std::memcpy(&B, &D, 8);
		Mezclar(H, B);
	}

	// A digest of how a material draws; with bSinColor, but for its base colour and whether vertex
	// colours tint it (what a batch lays into the colours of its vertices instead).
	uint64 HuellaDeMaterial(const FMaterialDeDibujo& M, bool bSinColor)
	{
		uint64 H = uint64(reinterpret_cast<uintptr_t>(M.Textura));
		if (!bSinColor)
		{
			for (const float F : {M.Base.R, M.Base.G, M.Base.B}) Mezclar(H, Bits(F));
			Mezclar(H, uint64(M.bVertice));
		}
		for (const float F : {M.Base.A, M.Corte, M.Emisivo.R, M.Emisivo.G, M.Emisivo.B, M.Repeticion, M.Detalle, M.Cubierta, M.ColorCubierta.R,
		                      M.ColorCubierta.G, M.ColorCubierta.B})
			Mezclar(H, Bits(F));
		Mezclar(H, uint64(M.Modo) | uint64(M.bEmisivoDeBase) << 8 | uint64(M.bDosCaras) << 9);
		return H;
	}

	// Whether a section of a still component goes into its batch: drawn, opaque, and small (not cut into
	// pieces, which have far versions of their own). The component draws the others itself.
	bool SeUneAlLote(const FProcMeshSection& S, const FMaterialDeDibujo& M)
	{
		return S.bVisible && !S.Indices.IsEmpty() && M.Modo == BLEND_Opaque && S.Indices.Num() / 3 < TriangulosParaTrocear && S.DibujadaHasta <= 0.f &&
		       S.DibujadaDesde <= 0.f;
	}

	// Whether the component may join a batch of still components (some of its sections do, and they lay
	// out few vertices), and then the digest of all its draw depends on (what it holds, where it stands,
	// with what it is drawn) and whether all it draws goes into the batch.
	// Leer gives a material as it draws, and its digest (HuellaDeMaterial, with its colour).
	template <typename FLeer>
	bool HuellaDeFijo(const UProceduralMeshComponent* P, const FTransform& T, uint64& Huella, bool& bEntero, int32& Vertices, FLeer&& Leer)
	{
		if (P->Mobility() != EComponentMobility::Static) return false;
		if (!(T.Scale3D.X > 0 && T.Scale3D.Y > 0 && T.Scale3D.Z > 0)) return false; // a mirrored one turns its faces
		uint64 H = Clave(P);
		Mezclar(H, ClaveProcedural(P));
		Mezclar(H, P->GetVersion());
		for (const double D : {T.Translation.X, T.Translation.Y, T.Translation.Z, T.Rotation.X, T.Rotation.Y, T.Rotation.Z, T.Rotation.W, T.Scale3D.X,
		                       T.Scale3D.Y, T.Scale3D.Z, double(P->LDMaxDrawDistance)})
			MezclarDoble(H, D);
		Mezclar(H, uint64(P->bSRGBConversion) | uint64(P->CastShadow) << 1);
		int32 Unidas = 0;
		Vertices = 0;
		bEntero = true;
		for (int32 I = 0; I < P->GetNumSections(); ++I)
		{
			const FProcMeshSection* S = P->GetProcMeshSection(I);
			if (!S || !S->bVisible || S->Indices.IsEmpty()) continue;
			const UMaterialInterface* M = P->GetMaterial(I);
			const auto& [Leido, HuellaDelMaterial] = Leer(M);
			Mezclar(H, uint64(reinterpret_cast<uintptr_t>(M)));
			Mezclar(H, HuellaDelMaterial);
			Mezclar(H, uint64(uint32(I)));
			if (!SeUneAlLote(*S, Leido))
			{
				bEntero = false;
				continue;
			}
			Vertices += S->Posiciones.Num();
			++Unidas;
		}
		if (Unidas == 0 || Vertices > VerticesDeUnFijo) return false;
		Huella = H;
		return true;
	}
}

uint64 FDibujoDelMundo::HuellaLeida(FLeido& L)
{
	if (!L.bHuella)
	{
		L.Huella = HuellaDeMaterial(L.Material, false);
		L.bHuella = true;
	}
	return L.Huella;
}

void FDibujoDelMundo::BorrarLoteFijo(FLoteFijo& L)
{
	if (L.Vao) glDeleteVertexArrays(1, &L.Vao);
	if (L.Vbo) glDeleteBuffers(1, &L.Vbo);
	if (L.Ibo) glDeleteBuffers(1, &L.Ibo);
	L.Vao = L.Vbo = L.Ibo = 0;
}

void FDibujoDelMundo::HacerLoteFijo(FLoteFijo& L, const TArray<const FDelMundo::FPrimitiva*>& Miembros, const TArray<uint64>& Huellas)
{
	BorrarLoteFijo(L);
	L.Miembros.Reset();
	L.Tandas.Reset();
	L.Origen = Miembros[0]->Transformada.Translation;
	L.bSRGB = static_cast<const UProceduralMeshComponent*>(Miembros[0]->Componente)->bSRGBConversion;
	// Each material's sections one after another, so that the runs of neighbours in view join.
	struct FDe { int32 Miembro, Seccion; };
	TArray<TArray<FDe>> PorTanda;
	int32 TotalVertices = 0, TotalIndices = 0;
	for (int32 K = 0; K < Miembros.Num(); ++K)
	{
		const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(Miembros[K]->Componente);
		FLoteFijo::FMiembro& Nuevo = L.Miembros.Emplace_GetRef();
		Nuevo.Clave = Clave(P);
		Nuevo.Huella = Huellas[K];
		Nuevo.DistanciaMaxima = P->LDMaxDrawDistance;
		Nuevo.bPresente = true;
		for (int32 I = 0; I < P->GetNumSections(); ++I)
		{
			const FProcMeshSection* S = P->GetProcMeshSection(I);
			if (!S || !SeUneAlLote(*S, Leer(P->GetMaterial(I)))) continue;
			// Materials that differ only in their base colour draw as one, that colour laid into the
			// vertices' (but where the vertices' own are decoded from sRGB as they are drawn).
			const UMaterialInterface* M = P->GetMaterial(I);
			const FMaterialDeDibujo& Leido = Leer(M);
			const uint64 Tipo = L.bSRGB ? uint64(reinterpret_cast<uintptr_t>(M)) : HuellaDeMaterial(Leido, true);
			int32 Tanda = L.Tandas.IndexOfByPredicate([Tipo](const FLoteFijo::FTanda& D) { return D.Tipo == Tipo; });
			if (Tanda == INDEX_NONE)
			{
				Tanda = L.Tandas.Num();
				FLoteFijo::FTanda& Nueva = L.Tandas.Emplace_GetRef();
				Nueva.Material = M;
				Nueva.Tipo = Tipo;
				Nueva.Leido = Leido;
				if (!L.bSRGB)
				{
					Nueva.Leido.Base = FLinearColor(1.f, 1.f, 1.f, Leido.Base.A);
					Nueva.Leido.bVertice = true;
				}
				PorTanda.Emplace_GetRef();
			}
			PorTanda[Tanda].Add({K, I});
			TotalVertices += S->Posiciones.Num();
			TotalIndices += S->Indices.Num();
		}
	}
	// Where each section's vertices and indices go in the batch's buffers, in order.
	struct FTrozo
	{
		const FTransform* T;
		const FProcMeshSection* S;
		FLinearColor Base; // the material's colour laid into the vertices' (white where none is)
		bool bSoloAlfa;    // the vertices' own colour is not drawn, but for its alpha
		int32 Vertice, Indice;
	};
	TArray<FTrozo> Trozos;
	int32 Base = 0, Primero = 0;
	for (int32 Tanda = 0; Tanda < L.Tandas.Num(); ++Tanda)
		for (const FDe& D : PorTanda[Tanda])
		{
			const FTransform& T = Miembros[D.Miembro]->Transformada;
			const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(Miembros[D.Miembro]->Componente);
			const FProcMeshSection& S = *P->GetProcMeshSection(D.Seccion);
			const FMaterialDeDibujo& M = Leer(P->GetMaterial(D.Seccion));
			const bool bTenir = !L.bSRGB;
			Trozos.Add({&T, &S, bTenir ? FLinearColor(M.Base.R, M.Base.G, M.Base.B, 1.f) : FLinearColor::White, bTenir && !M.bVertice, Base, Primero});
			FLoteFijo::FRango R;
			R.Miembro = D.Miembro;
			R.PrimerIndice = Primero;
			R.NumIndices = S.Indices.Num();
			const FBox Caja = S.Limites.TransformBy(T);
			R.Caja = FBox(Caja.Min - L.Origen, Caja.Max - L.Origen);
			R.Seccion = D.Seccion;
			L.Miembros[D.Miembro].Caja += R.Caja;
			++L.Miembros[D.Miembro].Rangos;
			L.Tandas[Tanda].Rangos.Add(R);
			Base += S.Posiciones.Num();
			Primero += S.Indices.Num();
		}
	// The vertices where each member puts them in the world, from the batch's point: the normal as the
	// member's own transform carries it (its rotation and scale, turned to unit length by each pixel).
	// Each section writes its own part of the buffers: a large batch (a town's square, tens of thousands
	// of vertices) is laid out on the pool.
	TArray<float> V(size_t(TotalVertices) * FlotantesPorVertice);
	TArray<uint32> Indices;
	Indices.SetNum(TotalIndices);
	auto Poner = [&](int32 K) {
		const FTrozo& D = Trozos[K];
		const FTransform& T = *D.T;
		const FProcMeshSection& S = *D.S;
		const int32 N = S.Posiciones.Num();
		const bool bNormales = S.Normales.Num() >= N, bColores = S.Colores.Num() >= N, bUV = S.UV0.Num() >= N;
		for (int32 J = 0; J < N; ++J)
		{
			FLinearColor Color = bColores ? S.Colores[J] : FLinearColor::White;
			if (D.bSoloAlfa) Color = FLinearColor(1.f, 1.f, 1.f, Color.A);
			Color = FLinearColor(Color.R * D.Base.R, Color.G * D.Base.G, Color.B * D.Base.B, Color.A);
			Vertices(V, D.Vertice + J, FVector3f(T.TransformPosition(S.Posiciones[J]) - L.Origen),
			         bNormales ? FVector3f(T.TransformVector(FVector(S.Normales[J]))) : FVector3f(), Color,
			         bUV ? FVector2f(float(S.UV0[J].X), float(S.UV0[J].Y)) : FVector2f());
		}
		uint32* I = Indices.GetData() + D.Indice;
		for (const int32 Indice : S.Indices) *I++ = uint32(D.Vertice + Indice);
	};
	constexpr int32 VerticesParaElPool = 8192;
	if (TotalVertices >= VerticesParaElPool) ParallelFor(Trozos.Num(), Poner);
	else
		for (int32 K = 0; K < Trozos.Num(); ++K) Poner(K);
	Subir(L.Vao, L.Vbo, L.Ibo, V, Indices.GetData(), Indices.Num());
	L.PorClave.Vaciar(L.Miembros.Num());
	for (int32 K = 0; K < L.Miembros.Num(); ++K) L.PorClave.Poner(L.Miembros[K].Clave, K);
	L.Serie = ++SerieDeSubidas;
	L.HechoEn = Fotograma;
	++Subidas;
	++LotesFijosHechos;
	VerticesHechosAqui += TotalVertices;
}

void FDibujoDelMundo::AgruparFijos()
{
	if (!Calidad.bJuntarFijos) return;
	TArray<FDelMundo::FPrimitiva>& Primitivas = DelMundo.Primitivas;
	using FCandidato = FCandidatoFijo;
	TArray<FCandidato>& Candidatos = CandidatosFijos;
	Candidatos.Reset();
	// A material as it draws and its digest, from one lookup.
	auto LeerConHuella = [this](const UMaterialInterface* M) {
		FLeido& L = LeidoDe(M);
		return std::pair<const FMaterialDeDibujo&, uint64>(L.Material, HuellaLeida(L));
	};
	for (int32 I = 0; I < Primitivas.Num(); ++I)
	{
		if (I + PasosAdelantados < Primitivas.Num() && Primitivas[I + PasosAdelantados].Tipo == FDelMundo::Procedural)
			AdelantarPrimitiva(Primitivas[I + PasosAdelantados]);
		const UProceduralMeshComponent* P =
		    Primitivas[I].Tipo == FDelMundo::Procedural ? static_cast<const UProceduralMeshComponent*>(Primitivas[I].Componente) : nullptr;
		FCandidato K;
		if (!P || !HuellaDeFijo(P, Primitivas[I].Transformada, K.Huella, K.bEntero, K.Vertices, LeerConHuella)) continue;
		// Settled: as first met, or unchanged for a while.
		FFijoVisto& Visto = FijoDe(Primitivas[I]);
		Visto.Visto = Fotograma;
		if (Visto.Huella != K.Huella)
		{
			Visto.CambioEn = Visto.Huella || !bLejanasAlDia ? Fotograma : 0;
			Visto.Huella = K.Huella;
		}
		if (Visto.CambioEn && Fotograma < Visto.CambioEn + QuietudDeUnFijo) continue;
		const FVector& Donde = Primitivas[I].Transformada.Translation;
		K.Grupo = uint64(int64(std::floor(Donde.X / LadoDelLoteFijo)));
		Mezclar(K.Grupo, uint64(int64(std::floor(Donde.Y / LadoDelLoteFijo))));
		Mezclar(K.Grupo, uint64(P->bSRGBConversion) | uint64(P->CastShadow) << 1);
		K.Indice = I;
		Candidatos.Add(K);
	}
	FijosRepasados = Fotograma; // those not met are let go
	if (Candidatos.IsEmpty()) return;
	std::stable_sort(Candidatos.begin(), Candidatos.end(), [](const FCandidato& A, const FCandidato& B) { return A.Grupo < B.Grupo; });
	// A square's members beyond a batch's vertices go to the next of its batches.
	for (int32 A = 0, Vertices = 0, Parte = 0; A < Candidatos.Num(); ++A)
	{
		const uint64 Cuadro = Candidatos[A].Grupo;
		if (A == 0 || Cuadro != Candidatos[A - 1].Grupo) Vertices = Parte = 0;
		else if (Vertices + Candidatos[A].Vertices > VerticesDeUnLote) Vertices = 0, ++Parte;
		Vertices += Candidatos[A].Vertices;
		if (Parte) Mezclar(Candidatos[A].Grupo, uint64(Parte));
	}
	TArray<bool>& Fuera = FueraDelLote;
	Fuera.Reset();
	Fuera.resize(size_t(Primitivas.Num()), false);
	TArray<const FDelMundo::FPrimitiva*>& Miembros = MiembrosDelLote;
	TArray<uint64>& Huellas = HuellasDelLote;
	for (int32 A = 0; A < Candidatos.Num();)
	{
		int32 B = A;
		while (B < Candidatos.Num() && Candidatos[B].Grupo == Candidatos[A].Grupo) ++B;
		// One alone gains nothing from a batch.
		if (B - A < 2)
		{
			A = B;
			continue;
		}
		FLoteFijo& L = LotesFijos.FindOrAdd(Candidatos[A].Grupo);
		L.Uso = Fotograma;
		bool bAlDia = L.Vao != 0;
		for (int32 K = A; K < B && bAlDia; ++K)
		{
			const int32 Es = L.PorClave.Buscar(Clave(Primitivas[Candidatos[K].Indice].Componente));
			bAlDia = Es >= 0 && L.Miembros[Es].Huella == Candidatos[K].Huella;
		}
		if (bAlDia) L.EsperaDesde = 0; // it waits no more for the members it had waited with
		// Made again when a member changed or joined, within a window's frame's bound on the vertices laid out:
		// the frame's first batch whatever its size, a later one only where it fits in what is left (two
		// squares' batches of a town's cells made in one frame came to 92k vertices and 10 ms there).
		// In a window the textures not up yet of its members in view go up ahead first, under the frame's
		// bound on texels (a square's batch can bring several cells' atlases, which its first picture
		// uploaded together); its members are drawn on their own meanwhile, and one that waited long is
		// made whatever is up. Those of members out of view go up as the batch first draws them.
		auto Cabe = [&] {
			if (VerticesHechosAqui == 0) return true;
			int64 DelLote = 0;
			for (int32 K = A; K < B; ++K) DelLote += Candidatos[K].Vertices;
			return VerticesHechosAqui + DelLote <= Calidad.VerticesAquiPorFotograma;
		};
		if (!bAlDia && (bLejanasAlDia || ((!L.Vao || Fotograma >= L.HechoEn + FotogramasEntreLotes) && Cabe())))
		{
			Miembros.Reset();
			Huellas.Reset();
			bool bTexturasPorSubir = false;
			for (int32 K = A; K < B; ++K)
			{
				Miembros.Add(&Primitivas[Candidatos[K].Indice]);
				Huellas.Add(Candidatos[K].Huella);
				if (!bLejanasAlDia) bTexturasPorSubir = AdelantarTexturas(*Miembros.Last()) || bTexturasPorSubir;
			}
			if (bTexturasPorSubir && !L.EsperaDesde) L.EsperaDesde = Fotograma;
			if (!bTexturasPorSubir || Fotograma >= L.EsperaDesde + FotogramasDeEsperaDeUnLote)
			{
				HacerLoteFijo(L, Miembros, Huellas);
				L.EsperaDesde = 0;
				for (const FDelMundo::FPrimitiva* M : Miembros) ContarTexturas(static_cast<const UProceduralMeshComponent*>(M->Componente));
			}
		}
		for (FLoteFijo::FMiembro& M : L.Miembros) M.bPresente = false;
		int32 Representante = -1;
		L.Caja = FBox();
		if (L.Vao)
			for (int32 K = A; K < B; ++K)
			{
				const int32 I = Candidatos[K].Indice;
				const int32 Es = L.PorClave.Buscar(Clave(Primitivas[I].Componente));
				if (Es < 0 || L.Miembros[Es].Huella != Candidatos[K].Huella) continue; // drawn on its own
				L.Miembros[Es].bPresente = true;
				// One that draws some sections itself stays in the walk for them; the batch is met at the
				// first member that draws nothing else, if any.
				if (!Candidatos[K].bEntero)
				{
					Primitivas[I].bEnParteEnLote = true;
					if (Representante < 0) Representante = K;
				}
				else if (Representante < 0 || !Candidatos[Representante].bEntero) Representante = K;
				else Fuera[I] = true;
			}
		if (Representante >= 0)
		{
			for (const FLoteFijo::FTanda& T : L.Tandas)
				for (const FLoteFijo::FRango& R : T.Rangos)
					if (L.Miembros[R.Miembro].bPresente) L.Caja += R.Caja;
			Primitivas[Candidatos[Representante].Indice].Lote = &L;
		}
		A = B;
	}
	int32 Quedan = 0;
	for (int32 I = 0; I < Primitivas.Num(); ++I)
		if (!Fuera[I]) Primitivas[Quedan++] = Primitivas[I];
	Primitivas.SetNum(Quedan);
}

FDibujoDelMundo::FEntrada* FDibujoDelMundo::MallaEstatica(const UStaticMesh* Malla, FMedida* De)
{
	const FStaticMeshLOD* Primero = Malla ? Malla->GetLOD(0) : nullptr;
	if (!Primero || Primero->Indices.IsEmpty()) return nullptr;
	const uint64 ClaveDeMalla = Clave(Malla);
	if (De && (!De->EntradaDeMalla || De->ClaveDeMalla != ClaveDeMalla || De->PodaDeMalla != Podas))
	{
		De->EntradaDeMalla = &Estaticas.FindOrAdd(ClaveDeMalla);
		De->ClaveDeMalla = ClaveDeMalla;
		De->PodaDeMalla = Podas;
	}
	FEntrada& E = De ? *De->EntradaDeMalla : Estaticas.FindOrAdd(ClaveDeMalla);
	Usar(E);
	if (E.Vao && E.Version == Malla->GetVersion()) return &E;
	BorrarEntrada(E);
	// Every LOD in one vertex and one index buffer, one after the other.
	int32 TotalVertices = 0, TotalIndices = 0;
	for (int32 L = 0; L < Malla->GetNumLODs(); ++L)
	{
		TotalVertices += Malla->GetLOD(L)->Posiciones.Num();
		TotalIndices += Malla->GetLOD(L)->Indices.Num();
	}
	TArray<float> V(size_t(TotalVertices) * FlotantesPorVertice);
	TArray<uint32> Indices;
	Indices.Reserve(TotalIndices);
	E.LODs.Reset();
	int32 PrimerVertice = 0;
	for (int32 L = 0; L < Malla->GetNumLODs(); ++L)
	{
		const FStaticMeshLOD& LOD = *Malla->GetLOD(L);
		const int32 N = LOD.Posiciones.Num();
		const bool bNormales = LOD.Normales.Num() >= N, bColores = LOD.Colores.Num() >= N, bUV = LOD.UVs.Num() >= N;
		for (int32 J = 0; J < N; ++J)
			Vertices(V, PrimerVertice + J, LOD.Posiciones[J], bNormales ? LOD.Normales[J] : FVector3f(), bColores ? LOD.Colores[J] : FLinearColor::White,
			         bUV ? LOD.UVs[J] : FVector2f());
		const int32 PrimerIndice = Indices.Num();
		Indices.insert(Indices.end(), LOD.Indices.begin(), LOD.Indices.end());
		TArray<FSeccionGL>& Secciones = E.LODs.Emplace_GetRef();
		if (LOD.Secciones.IsEmpty()) Secciones.Add({0, 0, 0, PrimerIndice, LOD.Indices.Num(), 0, FBox(), PrimerVertice, false, {}});
		for (const FStaticMeshSection& S : LOD.Secciones)
			Secciones.Add({0, 0, 0, PrimerIndice + S.PrimerIndice, S.NumTriangulos * 3, S.IndiceDeMaterial, FBox(), PrimerVertice, false, {}});
		PrimerVertice += N;
	}
	Subir(E.Vao, E.Vbo, E.Ibo, V, Indices.GetData(), Indices.Num());
	E.Limites = Malla->LimitesDeTodosLosLOD();
	E.Version = Malla->GetVersion();
	E.Serie = ++SerieDeSubidas;
	++Subidas;
	return &E;
}

// Binds the material's texture to unit 0; false when it has none.
bool FDibujoDelMundo::PonerTextura(const FMaterialDeDibujo& M)
{
	const GLuint T = M.Textura ? Texturas.De(M.Textura, true) : 0;
	if (!T) return false;
	Envio.ActiveTexture(GL_TEXTURE0);
	Envio.BindTexture(GL_TEXTURE_2D, T);
	ClaseEnLaUnidad0 = ClaseDeTextura(M.Textura);
	return true;
}

void FDibujoDelMundo::CortarCaras(bool bSi)
{
	if (bSi == bCarasCortadas) return;
	bCarasCortadas = bSi;
	if (!bSi)
	{
		Envio.Disable(GL_CULL_FACE);
		return;
	}
	Envio.Enable(GL_CULL_FACE);
	Envio.CullFace(GL_BACK);
}

template <typename F> void FDibujoDelMundo::Contar(F&& Dibujo)
{
	if (!bDesglosar)
	{
		Dibujo();
		return;
	}
	if (!ConsultaDeFragmentos) glGenQueries(1, &ConsultaDeFragmentos);
	glBeginQuery(GL_SAMPLES_PASSED, ConsultaDeFragmentos);
	Dibujo();
	glEndQuery(GL_SAMPLES_PASSED);
	GLint64 N = 0;
	glGetQueryObjecti64v(ConsultaDeFragmentos, GL_QUERY_RESULT, &N);
	UltimoFotograma.Fragmentos += N;
}

void FDibujoDelMundo::Anotar(const FString& Clase, const FCuenta& Antes, FInstante Desde)
{
	glFinish();
	FClase& K = Desglose.FindOrAdd(Clase);
	const FInstante Fin = Ahora();
	K.Milisegundos += Fin.Pared - Desde.Pared;
	K.MilisegundosDeCpu += Fin.Cpu - Desde.Cpu;
	K.Cuenta.Llamadas += UltimoFotograma.Llamadas - Antes.Llamadas;
	K.Cuenta.Instancias += UltimoFotograma.Instancias - Antes.Instancias;
	K.Cuenta.Tarjetas += UltimoFotograma.Tarjetas - Antes.Tarjetas;
	K.Cuenta.Triangulos += UltimoFotograma.Triangulos - Antes.Triangulos;
	K.Cuenta.Fragmentos += UltimoFotograma.Fragmentos - Antes.Fragmentos;
}

const FImpostores::FAtlas* FDibujoDelMundo::AtlasDeMalla(const UStaticMesh& Estatica, uint64 ClaveDeMalla, const FEntrada& Malla)
{
	return Impostores.AtlasDe(Estatica, ClaveDeMalla, [&](GLint URanura) {
		glBindVertexArray(Malla.Vao);
		for (const FSeccionGL& S : Malla.LODs.Last())
		{
			if (S.NumIndices <= 0) continue;
			glUniform1f(URanura, S.Material > 0 ? 1.f : 0.f);
			glDrawElementsBaseVertex(GL_TRIANGLES, S.NumIndices, GL_UNSIGNED_INT, reinterpret_cast<const void*>(size_t(S.PrimerIndice) * sizeof(uint32)),
			                         S.PrimerVertice);
		}
	});
}

void FDibujoDelMundo::AnadirTarjetaSuelta(const UStaticMesh* Estatica, const UPrimitiveComponent* C, bool bSRGB, const FMatrizGL& Modelo)
{
	const UMaterialInterface* M0 = C->GetMaterial(0);
	const UMaterialInterface* M1 = C->GetMaterial(1);
	FLoteDeTarjetas* Lote = nullptr;
	for (int32 I = 0; I < LotesEnUso; ++I)
		if (FLoteDeTarjetas& L = Lotes[I]; L.Malla == Estatica && L.Materiales[0] == M0 && L.Materiales[1] == M1 && L.bSRGB == bSRGB) Lote = &L;
	if (!Lote)
	{
		if (LotesEnUso == Lotes.Num()) Lotes.Emplace_GetRef();
		Lote = &Lotes[LotesEnUso++];
		Lote->Filas.Reset();
		Lote->Malla = Estatica;
		Lote->Materiales[0] = M0;
		Lote->Materiales[1] = M1;
		Lote->bSRGB = bSRGB;
	}
	for (int32 Fila = 0; Fila < 3; ++Fila)
		for (int32 Col = 0; Col < 4; ++Col) Lote->Filas.Add(Modelo.M[Col * 4 + Fila]);
}

void FDibujoDelMundo::DibujarTarjetasSueltas()
{
	if (LotesEnUso == 0) return;
	// The walk's batches; those after them are kept with their rows' room for the next walk.
	const std::span<const FLoteDeTarjetas> DelRecorrido(Lotes.GetData(), size_t(LotesEnUso));
	CortarCaras(false);
	// Every batch's rows in one buffer, read by the cards as a component's instance buffer is.
	int64 Total = 0;
	for (const FLoteDeTarjetas& L : DelRecorrido) Total += L.Filas.Num();
	if (!VboSueltas) VboSueltas = NuevoBufer();
	glBindBuffer(GL_ARRAY_BUFFER, VboSueltas);
	if (Total > CapacidadSueltas)
	{
		CapacidadSueltas = std::max(Total, 2 * CapacidadSueltas);
		glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(CapacidadSueltas * sizeof(float)), nullptr, GL_STREAM_DRAW);
	}
	int64 Desde = 0;
	for (const FLoteDeTarjetas& L : DelRecorrido)
	{
		ParteDeBufer(GL_ARRAY_BUFFER, GLintptr(Desde * sizeof(float)), GLsizeiptr(L.Filas.Num() * sizeof(float)), L.Filas.GetData());
		Desde += L.Filas.Num();
	}
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	if (!FilasSueltas) FilasSueltas = FImpostores::TexturaDeFilas(VboSueltas);

	FCuenta& Cuenta = UltimoFotograma;
	FMatrizGL Identidad;
	for (int32 I = 0; I < 4; ++I) Identidad(I, I) = 1.f;
	int32 Primera = 0;
	for (const FLoteDeTarjetas& L : DelRecorrido)
	{
		const int32 Numero = L.Filas.Num() / 12;
		const FEntrada* Malla = MallaEstatica(L.Malla);
		if (!Malla || Numero == 0)
		{
			Primera += Numero;
			continue;
		}
		const FCuenta Antes = Cuenta;
		const FInstante Inicio = bDesglosar ? (glFinish(), Ahora()) : FInstante();
		const FImpostores::FAtlas* Atlas = AtlasDeMalla(*L.Malla, Clave(L.Malla), *Malla);
		FLinearColor Base[2];
		bool bVertice[2];
		ColoresDeTarjeta(L.Materiales, Base, bVertice);
		Impostores.Empezar(Envio, *Atlas, FilasSueltas, Identidad.M, 0.f, Base, bVertice, L.bSRGB);
		Contar([&] { Impostores.DibujarTarjetas(Envio, Primera, Numero); });
		Primera += Numero;
		++Cuenta.Llamadas;
		Cuenta.Instancias += Numero;
		Cuenta.Tarjetas += Numero;
		Cuenta.Triangulos += 2 * int64(Numero);
		if (bDesglosar) Anotar(L.Malla->GetName() + " (tarjetas sueltas)", Antes, Inicio);
	}
	LotesEnUso = 0;
	Envio.UseProgram(ProgramaActivo);
	Envio.ActiveTexture(GL_TEXTURE1);
	Envio.BindTexture(GL_TEXTURE_2D, Sombra.Textura);
	Envio.ActiveTexture(GL_TEXTURE0);
	ClaseEnLaUnidad0 = ClasesDeTextura - 1; // the cards' atlas
}

void FDibujoDelMundo::ColoresDeTarjeta(const UMaterialInterface* const Materiales[2], FLinearColor Base[2], bool bVertice[2])
{
	for (int32 K = 0; K < 2; ++K)
	{
		const FMaterialDeDibujo M = LeerMaterial(Materiales[K]);
		// Far away a mesh shows its texture's smallest level, the texture's mean: so does its card.
		const FLinearColor Media = M.Detalle > 0.f ? FLinearColor::White : Texturas.Media(M.Textura);
		Base[K] = FLinearColor(M.Base.R * Media.R, M.Base.G * Media.G, M.Base.B * Media.B, M.Base.A);
		bVertice[K] = M.bVertice;
	}
}

void FDibujoDelMundo::DibujarTarjetas(const UStaticMesh& Estatica, uint64 ClaveDeMalla, const FEntrada& Malla, FEntrada& E,
                                      const UPrimitiveComponent* C, const FMatrizGL& Modelo, float Corte, const TArray<FTramoDeInstancias>& Tramos,
                                      FCuenta& Cuenta, bool bVolver)
{
	CortarCaras(false); // cards face the camera either way, and a mesh's atlas is drawn from all sides
	const FImpostores::FAtlas* Atlas = AtlasDeMalla(Estatica, ClaveDeMalla, Malla);
	const FCuenta Antes = Cuenta;
	const FInstante Desde = bDesglosar ? (glFinish(), Ahora()) : FInstante();
	FLinearColor Base[2];
	bool bVertice[2];
	const UMaterialInterface* const Materiales[2] = {C->GetMaterial(0), C->GetMaterial(1)};
	ColoresDeTarjeta(Materiales, Base, bVertice);
	if (!E.FilasDeTarjetas) E.FilasDeTarjetas = FImpostores::TexturaDeFilas(E.VboInstancias);
	const TArray<FTramoDeInstancias>* Enviados = &Tramos;
	if (bOclusion)
	{
		TarjetasQueSeVen(*Atlas, E, C, Modelo, Tramos, Malla.LODs.Num(), TramosDeTarjetas, Cuenta);
		Enviados = &TramosDeTarjetas;
	}
	Impostores.Empezar(Envio, *Atlas, E.FilasDeTarjetas, Modelo.M, Corte, Base, bVertice);
	int32 Dibujadas = 0;
	Contar([&] { Dibujadas = Impostores.DibujarTarjetas(Envio, *Enviados, Malla.LODs.Num()); });
	Cuenta.Llamadas += Dibujadas > 0;
	for (const FTramoDeInstancias& Tramo : *Enviados)
	{
		if (Tramo.LOD != Malla.LODs.Num()) continue;
		Cuenta.Instancias += Tramo.Numero;
		Cuenta.Tarjetas += Tramo.Numero;
		Cuenta.Triangulos += 2 * int64(Tramo.Numero);
	}
	if (bVolver)
	{
		Envio.UseProgram(ProgramaActivo);
		// The cards' atlas took unit 1: the sun's map goes back.
		Envio.ActiveTexture(GL_TEXTURE1);
		Envio.BindTexture(GL_TEXTURE_2D, Sombra.Textura);
		Envio.ActiveTexture(GL_TEXTURE0);
		ClaseEnLaUnidad0 = ClasesDeTextura - 1;
	}
	if (bDesglosar)
	{
		// Noted apart, and taken out of the component's own kind when that is noted.
		Anotar(Estatica.GetName() + " (tarjetas)", Antes, Desde);
		const FInstante Fin = Ahora();
		Apartado.Milisegundos += Fin.Pared - Desde.Pared;
		Apartado.MilisegundosDeCpu += Fin.Cpu - Desde.Cpu;
		Apartado.Cuenta.Llamadas += Cuenta.Llamadas - Antes.Llamadas;
		Apartado.Cuenta.Instancias += Cuenta.Instancias - Antes.Instancias;
		Apartado.Cuenta.Tarjetas += Cuenta.Tarjetas - Antes.Tarjetas;
		Apartado.Cuenta.Triangulos += Cuenta.Triangulos - Antes.Triangulos;
		Apartado.Cuenta.Fragmentos += Cuenta.Fragmentos - Antes.Fragmentos;
	}
}

void FDibujoDelMundo::TarjetasQueSeVen(const FImpostores::FAtlas& Atlas, FEntrada& E, const UPrimitiveComponent* C, const FMatrizGL& Modelo,
                                        const TArray<FTramoDeInstancias>& Tramos, int32 LOD, TArray<FTramoDeInstancias>& Salida, FCuenta& Cuenta)
{
	Salida.Reset();
	const UInstancedStaticMeshComponent* Inst = static_cast<const UInstancedStaticMeshComponent*>(C);
	const FGruposDeInstancias& Grupos = Inst->GetGrupos();
	const TArray<FTransform>& Lista = Inst->GetInstances();
	const int32 Numero = Grupos.Orden.Num();
	FEntrada::FGruposDeTarjetas& G = E.GruposDeTarjetas;
	if (G.Serie != E.Serie || G.Radio != Atlas.Radio || std::memcmp(G.Centro, Atlas.Centro, sizeof(G.Centro)) != 0 || G.GrupoDe.Num() != Numero)
	{
		G.Serie = E.Serie;
		G.Radio = Atlas.Radio;
		std::memcpy(G.Centro, Atlas.Centro, sizeof(G.Centro));
		G.GrupoDe.SetNum(Numero);
		G.Cajas.Reset();
		G.Alcances.Reset();
		const FVector Centro(Atlas.Centro[0], Atlas.Centro[1], Atlas.Centro[2]);
		TArray<FVector> Centros;
		Centros.SetNum(Numero);
		for (int32 K = 0; K < Numero; ++K) Centros[K] = Lista[Grupos.Orden[K]].TransformPosition(Centro);
		// Each leaf's places in the order, split at the middle along the longest side of their centres.
		G.HojaDe.Reset();
		TArray<int32> Lugares;
		for (int32 Nodo = 0; Nodo < Grupos.Nodos.Num(); ++Nodo)
		{
			const FGruposDeInstancias::FNodo& N = Grupos.Nodos[Nodo];
			if (N.Hijos[0] >= 0 || N.Numero <= 0) continue;
			Lugares.Reset();
			for (int32 K = N.Primera; K < N.Primera + N.Numero; ++K) Lugares.Add(K);
			auto Partir = [&](auto&& Self, int32 Desde, int32 Hasta) -> void {
				if (Hasta - Desde > TarjetasPorGrupo)
				{
					FBox DeCentros;
					for (int32 I = Desde; I < Hasta; ++I) DeCentros += Centros[Lugares[I]];
					const FVector Lado = DeCentros.GetSize();
					const int32 Eje = Lado.X >= Lado.Y && Lado.X >= Lado.Z ? 0 : Lado.Y >= Lado.Z ? 1 : 2;
					const int32 Medio = (Desde + Hasta) / 2;
					std::nth_element(Lugares.GetData() + Desde, Lugares.GetData() + Medio, Lugares.GetData() + Hasta, [&](int32 A, int32 B) {
						return Centros[A][Eje] < Centros[B][Eje] || (Centros[A][Eje] == Centros[B][Eje] && A < B);
					});
					Self(Self, Desde, Medio);
					Self(Self, Medio, Hasta);
					return;
				}
				const int32 Grupo = G.Cajas.Num();
				FBox Caja;
				double Alcance = 0;
				for (int32 I = Desde; I < Hasta; ++I)
				{
					const FTransform& T = Lista[Grupos.Orden[Lugares[I]]];
					Caja += Centros[Lugares[I]];
					Alcance = std::max(Alcance, double(Atlas.Radio) * std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z)}));
					G.GrupoDe[Lugares[I]] = Grupo;
				}
				G.Cajas.Add(Caja);
				G.Alcances.Add(Alcance);
				G.HojaDe.Add(Nodo);
			};
			Partir(Partir, 0, Lugares.Num());
		}
		G.Lugares.SetNum(G.Cajas.Num());
		G.PreguntadoEn.SetNum(G.Cajas.Num());
		G.Ocultos.SetNum(G.Cajas.Num());
		for (int32 K = 0; K < G.Cajas.Num(); ++K)
		{
			G.Lugares[K] = -1;
			G.PreguntadoEn[K] = 0;
			G.Ocultos[K] = 0;
		}
	}
	// A card's corners stand at most its sphere's radius times the square root of two from its centre, in
	// the largest scale of the instance within the component (at most the product of the two largest).
	double Escala = 0;
	for (int32 Col = 0; Col < 3; ++Col)
		Escala = std::max(Escala, std::sqrt(double(Modelo.M[Col * 4]) * Modelo.M[Col * 4] + double(Modelo.M[Col * 4 + 1]) * Modelo.M[Col * 4 + 1] +
		                                    double(Modelo.M[Col * 4 + 2]) * Modelo.M[Col * 4 + 2]));
	const uint64 ClaveDeC = Clave(C), Pregunta = ++PreguntasDeTarjetas;
	int32 Hoja = -1; // the cluster the groups asked about are parts of
	auto Oculta = [&](int32 K) {
		const int32 Grupo = G.GrupoDe[K];
		if (G.PreguntadoEn[Grupo] != Pregunta)
		{
			if (G.HojaDe[Grupo] != Hoja)
			{
				// Its cluster as the walk asked about it (the same key and place).
				Hoja = G.HojaDe[Grupo];
				Oclusion.VolverA(ClaveDePieza(ClaveDeC, Inst->GetVersion(), Hoja, 2), *E.LugarDeOclusion(Hoja));
			}
			// The group's box relative to the camera: its centres' box through the component's transform, and the cards' reach.
			G.PreguntadoEn[Grupo] = Pregunta;
			const FBox& Local = G.Cajas[Grupo];
			FBox Caja;
			for (int32 Esquina = 0; Esquina < 8; ++Esquina)
			{
				const double P[3] = {Esquina & 1 ? Local.Max.X : Local.Min.X, Esquina & 2 ? Local.Max.Y : Local.Min.Y, Esquina & 4 ? Local.Max.Z : Local.Min.Z};
				FVector Q;
				for (int32 Fila = 0; Fila < 3; ++Fila)
					Q[Fila] = double(Modelo.M[Fila]) * P[0] + double(Modelo.M[4 + Fila]) * P[1] + double(Modelo.M[8 + Fila]) * P[2] + double(Modelo.M[12 + Fila]);
				Caja += Q;
			}
			Caja = Caja.ExpandBy(1.5 * G.Alcances[Grupo] * Escala);
			const bool bOculto = Oclusion.Omitir(ClaveDePieza(ClaveDeC, E.Serie, Grupo, 0x7A12E7A5ull), Caja, FOclusion::EPieza::Parte, 0, &G.Lugares[Grupo]);
			G.Ocultos[Grupo] = bOculto;
			Cuenta.Ocultos += bOculto;
		}
		return G.Ocultos[Grupo] != 0;
	};
	auto Enviar = [&](int32 Desde, int32 Hasta) {
		if (Hasta <= Desde) return;
		if (!Salida.IsEmpty() && Salida.Last().LOD == LOD && Salida.Last().Primera + Salida.Last().Numero == Desde) Salida.Last().Numero += Hasta - Desde;
		else Salida.Add({Desde, Hasta - Desde, LOD});
	};
	for (const FTramoDeInstancias& Tramo : Tramos)
	{
		if (Tramo.LOD != LOD) continue;
		const int32 Fin = std::min(Tramo.Primera + Tramo.Numero, Numero);
		int32 Desde = Tramo.Primera; // the start of what is sent
		for (int32 K = Tramo.Primera; K < Fin;)
		{
			if (!Oculta(K))
			{
				++K;
				continue;
			}
			int32 Hasta = K + 1;
			while (Hasta < Fin && Oculta(Hasta)) ++Hasta;
			if (Hasta - K >= TarjetasQueSeCortan)
			{
				Enviar(Desde, K);
				Desde = Hasta;
			}
			K = Hasta;
		}
		Enviar(Desde, Fin);
	}
}

void FDibujoDelMundo::DibujarTarjetasPendientes()
{
	if (PendientesEnUso == 0) return;
	for (int32 I = 0; I < PendientesEnUso; ++I)
	{
		const FTarjetasPendientes& P = TarjetasPendientes[I];
		DibujarTarjetas(*P.Estatica, P.ClaveDeMalla, *P.Malla, *P.Entrada, P.Componente, P.Modelo, P.Corte, P.Tramos, UltimoFotograma, false);
	}
	PendientesEnUso = 0;
	Envio.UseProgram(ProgramaActivo);
	Envio.ActiveTexture(GL_TEXTURE1);
	Envio.BindTexture(GL_TEXTURE_2D, Sombra.Textura);
	Envio.ActiveTexture(GL_TEXTURE0);
	ClaseEnLaUnidad0 = ClasesDeTextura - 1;
}

void FDibujoDelMundo::MedirComponente(const FDelMundo::FPrimitiva& K, const FVector& Camara, double& Cerca, double& Tamano, FBox* Caja)
{
	const UPrimitiveComponent* C = K.Componente;
	const FTransform& T = K.Transformada;
	// The bounds the distances take (as far as the mesh tells them without uploading anything) and
	// those of the occlusion box, which a card grows across its mesh's sphere.
	FBox Local, DeLaCaja;
	double Crecer = 0;
	// A batch's, at its own point (with the representative's own, when it draws some sections itself).
	const FLoteFijo* DeLote = K.Lote;
	FBox DelLote;
	if (DeLote && DeLote->Caja.IsValid) DelLote = FBox(DeLote->Caja.Min + DeLote->Origen - Camara, DeLote->Caja.Max + DeLote->Origen - Camara);
	auto Juntar = [&] {
		if (!DelLote.IsValid) return;
		if (Caja && Caja->IsValid) *Caja += DelLote;
		else if (Caja) *Caja = DelLote;
		Cerca = Tamano > 0 ? std::min(Cerca, DistanciaAlOrigen(DelLote)) : DistanciaAlOrigen(DelLote);
		Tamano = std::max(Tamano, DelLote.GetSize().Size());
	};
	if (DeLote && !K.bEnParteEnLote)
	{
		Cerca = Tamano = 0;
		if (Caja) *Caja = FBox();
		Juntar();
		return;
	}
	auto AlFinal = FAlSalir{Juntar};
	FMedida& R = Medidas[K.Medida];
	if (K.Tipo == FDelMundo::Procedural)
	{
		const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(C);
		// Its sections' bounds change only with their version (as Reunir found it: the component itself is
		// not fetched again while it stays).
		if (!R.bLocal || R.Version != K.Version)
		{
			const FBox Suma = CajaDeLoDibujado(*P);
			R.Version = K.Version;
			R.bLocal = true;
			R.bHecha = R.bHecha && MismaCaja(Suma, R.Local);
			R.Local = R.DeLaCaja = Suma;
		}
		Local = DeLaCaja = R.Local;
	}
	else if (K.Tipo == FDelMundo::Instanciado)
	{
		const UInstancedStaticMeshComponent* I = static_cast<const UInstancedStaticMeshComponent*>(C);
		const UStaticMesh* M = K.Malla;
		// Its clusters' bounds change only with its instances or its mesh.
		const uint64 VersionDeMalla = M ? M->GetVersion() : 0;
		if (!R.bGrupos || R.VersionDeGrupos != I->GetVersion() || R.MallaDeGrupos != M || R.VersionDeMallaDeGrupos != VersionDeMalla)
		{
			R.LocalDeGrupos = FBox();
			if (const FGruposDeInstancias& Grupos = I->GetGrupos(); !Grupos.Nodos.IsEmpty()) R.LocalDeGrupos = Grupos.Nodos[0].Limites;
			R.bGrupos = true;
			R.VersionDeGrupos = I->GetVersion();
			R.MallaDeGrupos = M;
			R.VersionDeMallaDeGrupos = VersionDeMalla;
		}
		Local = R.LocalDeGrupos;
		if (Caja && M && Local.IsValid)
		{
			DeLaCaja = Local;
			if (TamanoDeTarjeta > 0 && FImpostores::LlevaTarjeta(*M))
			{
				// The largest instance is known once its rows are up.
				const uint64 ClaveDeI = Clave(I);
				const FEntrada* E = R.Entrada && R.ClaveDeEntrada == ClaveDeI && R.PodaDeEntrada == Podas ? R.Entrada : Instanciadas.Find(ClaveDeI);
				if (!E || !E->Vao || E->Version != I->GetVersion()) DeLaCaja = FBox();
				else Crecer = M->RadioDeLimites() * E->EscalaMaxima;
			}
		}
	}
	else if (K.Tipo == FDelMundo::Estatico)
	{
		if (const UStaticMesh* M = K.Malla)
		{
			Local = M->GetBoundingBox();
			DeLaCaja = M->LimitesDeTodosLosLOD();
			if (TamanoDeTarjeta > 0 && FImpostores::LlevaTarjeta(*M)) Crecer = M->RadioDeLimites();
		}
	}
	// Into the world again only when the transform or the bounds changed since the last time.
	if (!R.bHecha || !MismaTransformada(R.Transformada, T) || !MismaCaja(R.Local, Local) || !MismaCaja(R.DeLaCaja, DeLaCaja) ||
	    std::memcmp(&R.Crecer, &Crecer, sizeof(double)) != 0)
	{
		R.Transformada = T;
		R.Local = Local;
		R.DeLaCaja = DeLaCaja;
		R.Crecer = Crecer;
		R.bHecha = true;
		R.EnMundo = Local.IsValid ? Local.TransformBy(T) : FBox();
		R.CajaEnMundo = FBox();
		if (DeLaCaja.IsValid)
		{
			// The same bounds give the same box, which growing by nothing keeps but for the sign of a zero.
			const bool bLaMisma = Crecer == 0 && DeLaCaja.Max.X != 0 && DeLaCaja.Max.Y != 0 && DeLaCaja.Max.Z != 0 && MismaCaja(DeLaCaja, Local);
			R.CajaEnMundo = bLaMisma ? R.EnMundo : DeLaCaja.ExpandBy(Crecer).TransformBy(T);
		}
	}
	Cerca = Tamano = 0;
	const FBox& B = R.EnMundo;
	if (B.IsValid)
	{
		Cerca = DistanciaAlOrigen(FBox(B.Min - Camara, B.Max - Camara));
		Tamano = B.GetSize().Size();
	}
	if (!Caja) return;
	*Caja = FBox();
	if (!R.CajaEnMundo.IsValid) return;
	*Caja = FBox(R.CajaEnMundo.Min - Camara, R.CajaEnMundo.Max - Camara);
}

namespace
{
	constinit TDeferredConsoleVariable<int32> CVarMedirEnElPool(
		"r.MedirEnElPool", 1,
		"1: las medidas de los componentes ante la vista se hacen en el pool, por tramos, antes del recorrido de la imagen; 0: en el hilo que dibuja");
}

void RegistrarMedidasEnElPool() { CVarMedirEnElPool.Registrar(); }

void FDibujoDelMundo::MedirEnLaVista(const FCamaraDeDibujo& Cam)
{
	const TArray<FDelMundo::FPrimitiva>& Primitivas = DelMundo.Primitivas;
	const int32 N = Primitivas.Num();
	EnLaVista.SetNum(N);
	const bool bCajas = bOclusion;
	// A component's own occlusion key; one that stands for a batch (its box holds the batch's) under a
	// key of the batch as made: what its box said alone, or another batch's, says nothing of this one.
	auto Medir = [&](int32 I) {
		const FDelMundo::FPrimitiva& K = Primitivas[I];
		FEnLaVista& V = EnLaVista[I];
		FBox Caja;
		MedirComponente(K, Cam.Posicion, V.Cerca, V.Tamano, bCajas ? &Caja : nullptr);
		V.Caja = Caja;
		V.bPreguntar = bCajas && Caja.IsValid && !FueraDeVista(Caja, Cam);
		const uint64 Propia = Medidas[K.Medida].Clave;
		V.ClaveDeOclusion = bCajas ? (K.Lote ? ClaveDePieza(Propia, K.Lote->Serie, 0, 8) : Propia) : 0;
	};
	// Each run on the pool or here; the components are fetched from memory a few places ahead.
	auto Tramo = [&](int32 Trozo) {
		const int32 Desde = Trozo * ComponentesPorTrozo, Hasta = std::min(N, Desde + ComponentesPorTrozo);
		for (int32 I = Desde; I < Hasta; ++I)
		{
			if (I + PasosAdelantados < Hasta) AdelantarPrimitiva(Primitivas[I + PasosAdelantados]);
			Medir(I);
		}
	};
	const int32 Trozos = (N + ComponentesPorTrozo - 1) / ComponentesPorTrozo;
	if (CVarMedirEnElPool.GetValueOnGameThread() > 0) ParallelFor(Trozos, Tramo);
	else
		for (int32 T = 0; T < Trozos; ++T) Tramo(T);
}

uint64 FDibujoDelMundo::ClaveProceduralDe(const FDelMundo::FPrimitiva& K)
{
	// Shared sections never change, and the component's own change its version.
	const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(K.Componente);
	FMedida& R = Medidas[K.Medida];
	const void* Compartidas = P->SeccionesCompartidas();
	if (R.VersionDeLaClave != K.Version || R.CompartidasDeLaClave != Compartidas)
	{
		R.ClaveProcedural = ClaveProcedural(P);
		R.VersionDeLaClave = K.Version;
		R.CompartidasDeLaClave = Compartidas;
	}
	return R.ClaveProcedural;
}

const FBox& FDibujoDelMundo::CajaDeMallaEnMundo(const FDelMundo::FPrimitiva& K, const FBox& Local)
{
	FMedida::FCajaDeMalla& R = Medidas[K.Medida].DeLaMalla;
	if (!R.bHecha || !MismaTransformada(R.Transformada, K.Transformada) || !MismaCaja(R.Local, Local))
	{
		R.bHecha = true;
		R.Transformada = K.Transformada;
		R.Local = Local;
		R.EnMundo = Local.TransformBy(K.Transformada);
	}
	return R.EnMundo;
}

void FDibujoDelMundo::AnotarComponente(const AActor* Actor, const UPrimitiveComponent* C, const FCuenta& Antes, FInstante Desde)
{
	FString Clase = Actor->GetClass()->GetName();
	if (const UInstancedStaticMeshComponent* I = Cast<UInstancedStaticMeshComponent>(C))
		if (const UStaticMesh* M = I->GetStaticMesh()) Clase = M->GetName();
	FCuenta SinTarjetas = Antes;
	SinTarjetas.Llamadas += Apartado.Cuenta.Llamadas;
	SinTarjetas.Instancias += Apartado.Cuenta.Instancias;
	SinTarjetas.Tarjetas += Apartado.Cuenta.Tarjetas;
	SinTarjetas.Triangulos += Apartado.Cuenta.Triangulos;
	SinTarjetas.Fragmentos += Apartado.Cuenta.Fragmentos;
	Anotar(Clase, SinTarjetas, {Desde.Pared + Apartado.Milisegundos, Desde.Cpu + Apartado.MilisegundosDeCpu});
	Apartado = FClase();
}

template <typename FFiltro>
void FDibujoDelMundo::DibujarSecciones(const TArray<FSeccionGL>& Secciones, GLuint VaoComun, const UPrimitiveComponent* P, int32 Instancias,
                                       FPase& Pase, FFiltro&& SeVe)
{
	for (const FSeccionGL& S : Secciones)
		if (S.NumIndices > 0 && SeVe(S)) DibujarSeccion(S, VaoComun ? VaoComun : S.Vao, P->GetMaterial(S.Material), Instancias, Pase);
}

bool FDibujoDelMundo::ConPrepaso(const FMaterialDeDibujo& M, int64 Triangulos, double Pantalla, const FPase& Pase) const
{
	// Few triangles over much of the screen: into depth first, then shaded where the depth is their
	// own nearest, so what the draw hides of itself is not shaded (nor shown, as before).
	// A draw over less than a thirty-second of the screen saves less than the second draw costs.
	// While the frames wait for the rasteriser (bLlenadoLento) by the bound kept for that, one-sided draws
	// too: a house's rooms lie one behind another in the same draw (the start place shaded 1.1 million
	// pixels of its house in a picture of 0.9 million), and a bridge's deck seen from under it, both faces
	// drawn, shaded three times the pixels it shows. Whether the frames gain by it is what they try.
	return !Pase.bSombra && !Pase.bDiferidas && M.Modo == BLEND_Opaque && ProgramaProfundidad && Triangulos > 0 &&
	       PixelesDelPrepaso > 0.f && Pantalla >= PixelesDeLaImagen / 32.0 && Pantalla >= double(PixelesDelPrepaso) * double(Triangulos);
}

void FDibujoDelMundo::DibujarSeccion(const FSeccionGL& S, GLuint Vao, const UMaterialInterface* Material, int32 Instancias, FPase& Pase,
                                     const TArray<FTramoLejano>* Rangos, const FMaterialDeDibujo* Leido)
{
	const FMaterialDeDibujo& M = Leido ? *Leido : Leer(Material);
	const int64 Enviados = Rangos ? TriangulosDe(*Rangos) : int64(S.NumIndices / 3) * std::max(Instancias, 1);
	bool bPrepaso = ConPrepaso(M, Enviados, Pase.Pantalla, Pase);
	if (Pase.bSombra)
	{
		// Glass and water let the sun through.
		if (M.Modo == BLEND_Translucent) return;
		const bool bRecorte = M.Modo == BLEND_Masked;
		// Everything the draw takes, into the digest of the map: the upload its buffers hold (a
		// buffer's name may come back with other contents), and the texture's pixels by its version.
		uint64& H = Pase.Huella;
		const bool bConTextura = bRecorte && M.Textura;
		for (const uint64 V : {uint64(Vao), Pase.Serie, uint64(uint32(S.PrimerIndice)), uint64(uint32(S.NumIndices)), uint64(uint32(S.PrimerVertice)),
		                       uint64(uint32(Instancias)), uint64(Pase.VboInstancias), uint64(uint32(Pase.PrimeraInstancia)), Bits(Pase.Corte),
		                       uint64(bRecorte), Bits(M.Corte), Bits(M.Base.A), uint64(M.bVertice), Bits(M.Repeticion),
		                       uint64(bConTextura ? Texturas.De(M.Textura, true) : 0), bConTextura ? Clave(M.Textura) : 0,
		                       bConTextura ? uint64(M.Textura->GetVersion()) : 0})
			Mezclar(H, V);
		if (Rangos)
			for (const FTramoLejano& R : *Rangos) Mezclar(H, (uint64(uint32(R.PrimerIndice)) << 32) | uint32(R.NumIndices));
		Mezclar(H, Pase.Modelo);
		Mezclar(Pase.HuellaDeSubidas, Pase.Serie);
		++Pase.DibujosDeSombra;
		int64 Indices = S.NumIndices;
		if (Rangos)
		{
			Indices = 0;
			for (const FTramoLejano& R : *Rangos) Indices += R.NumIndices;
		}
		Pase.TriangulosDeSombra += Indices / 3 * std::max(Instancias, 1);
		if (Pase.bSoloHuella) return;
		// A solid caster's depth is its triangles' wherever they fall: the program without fragment work.
		// The map keeps the nearest depth whatever the order, so the draws need not be sorted by program.
		if (const GLuint P = bRecorte ? ProgramaSombra : ProgramaSombraSolida; P != Pase.ProgramaDeSombra)
		{
			Envio.UseProgram(P);
			Pase.Ubicar(UbicacionesDe(P).Malla);
			Pase.ProgramaDeSombra = P;
			Envio.UniformMatrix4fv(Pase.UModelo, 1, GL_FALSE, Pase.Modelo.M);
			Envio.Uniform1f(Pase.UCorte, Pase.Corte);
		}
		if (bRecorte)
		{
			Envio.Uniform1f(Pase.URecorte, M.Corte);
			Envio.Uniform1f(Pase.UAlfaBase, M.Base.A);
			Envio.Uniform1f(Pase.UUsaColor, M.bVertice ? 1.f : 0.f);
			Envio.Uniform1f(Pase.UConTextura, PonerTextura(M) ? 1.f : 0.f);
			Envio.Uniform1f(Pase.URepeticion, M.Repeticion);
		}
	}
	else
	{
		if (M.Modo != BLEND_Opaque && !Pase.bDiferidas)
		{
			TArray<FPase::FPendiente>& Lista = M.Modo == BLEND_Translucent ? Pase.Translucidas : Pase.Recortadas;
			FPase::FPendiente& D = Lista.Emplace_GetRef();
			D.Seccion = S;
			D.Vao = Vao;
			D.VboInstancias = Pase.VboInstancias;
			D.PrimeraInstancia = Pase.PrimeraInstancia;
			D.Instancias = Instancias;
			D.Orden = Lista.Num();
			D.Modelo = Pase.Modelo;
			D.Corte = Pase.Corte;
			D.SRGB = Pase.SRGB;
			D.Distancia = Pase.Distancia;
			D.Material = Material;
			return;
		}
		// The program of the material's texture, of the pass's kind (cutting holes or not), and its
		// own object for a draw shaded after its draw into depth first.
		const bool bTextura = PonerTextura(M);
		const int32 Textura = !bTextura ? 0 : M.Detalle > 0.f ? 2 : 1;
		// Into depth first for the rasteriser's sake only with a program the loading made ready: a program
		// made at the draw would stall the frame longer than the draw saves.
		if (bPrepaso && Calidad.PixelesPorTrianguloDelPrepaso <= 0.f && bPrepasoSoloCalentado &&
		    (!Pase.ConProgramas() || !TrasElPrepasoCalentados.Contains(Pase.TrasElPrepasoHecho(Pase.Recorte, Textura))))
			bPrepaso = false;
		if (Pase.ConProgramas())
		{
			if (Pase.ProgramaDe(Pase.Recorte, Textura, bPrepaso) != ProgramaActivo) ProgramaActivo = Pase.Usar(Pase.Recorte, Textura, bPrepaso);
			else if (Pase.bLucesPorEnviar) Pase.EnviarLuces();
		}
		Envio.Uniform4f(Pase.UColorBase, M.Base.R, M.Base.G, M.Base.B, M.Base.A);
		Envio.Uniform1f(Pase.UUsaColor, M.bVertice ? 1.f : 0.f);
		Envio.Uniform1f(Pase.UConTextura, bTextura ? 1.f : 0.f);
		Envio.Uniform1f(Pase.URepeticion, M.Repeticion);
		Envio.Uniform1f(Pase.UDetalle, M.Detalle);
		Envio.Uniform1f(Pase.UCubierta, M.Cubierta);
		Envio.Uniform3f(Pase.UColorCubierta, M.ColorCubierta.R, M.ColorCubierta.G, M.ColorCubierta.B);
		Envio.Uniform1i(Pase.UModo, M.Modo == BLEND_Masked ? 1 : M.Modo == BLEND_Translucent ? 2 : 0);
		Envio.Uniform1f(Pase.URecorte, M.Corte);
		Envio.Uniform3f(Pase.UEmisivo, M.Emisivo.R, M.Emisivo.G, M.Emisivo.B);
		Envio.Uniform1f(Pase.UEmisivoDeBase, M.bEmisivoDeBase ? 1.f : 0.f);
	}
	Envio.BindVertexArray(Vao);
	const void* Desde = reinterpret_cast<const void*>(size_t(S.PrimerIndice) * sizeof(uint32));
	auto Enviar = [&] {
		if (Rangos)
		{
			// Every run in one call: the driver checks its state once for them all.
			CuentasDeRangos.SetNum(Rangos->Num());
			DesdeDeRangos.SetNum(Rangos->Num());
			BasesDeRangos.SetNum(Rangos->Num());
			for (int32 I = 0; I < Rangos->Num(); ++I)
			{
				CuentasDeRangos[I] = (*Rangos)[I].NumIndices;
				DesdeDeRangos[I] = reinterpret_cast<const void*>(size_t((*Rangos)[I].PrimerIndice) * sizeof(uint32));
				BasesDeRangos[I] = S.PrimerVertice;
			}
			Envio.MultiDrawElementsBaseVertex(GL_TRIANGLES, CuentasDeRangos.GetData(), GL_UNSIGNED_INT, DesdeDeRangos.GetData(), Rangos->Num(),
			                              BasesDeRangos.GetData());
		}
		else if (Instancias > 0) Envio.DrawElementsInstancedBaseVertex(GL_TRIANGLES, S.NumIndices, GL_UNSIGNED_INT, Desde, Instancias, S.PrimerVertice);
		else if (S.PrimerVertice) Envio.DrawElementsBaseVertex(GL_TRIANGLES, S.NumIndices, GL_UNSIGNED_INT, Desde, S.PrimerVertice);
		else Envio.DrawElements(GL_TRIANGLES, S.NumIndices, GL_UNSIGNED_INT, Desde);
	};
	FCuenta& Cuenta = UltimoFotograma;
	CortarCaras(!Pase.bSombra && !M.bDosCaras);
	if (bPrepaso)
	{
		// Its pixels where it comes nearer than what was there are marked; then, at its nearest depth
		// in those, the first of its fragments (in draw order) is shaded and moves the mark on, so
		// the later ones at the same depth are not: the very fragments the depth test alone keeps.
		if (MarcaDelPrepaso + 2 > 255)
		{
			Envio.ClearStencil(0);
			Envio.Clear(GL_STENCIL_BUFFER_BIT);
			MarcaDelPrepaso = 1;
		}
		Envio.Enable(GL_STENCIL_TEST);
		Envio.StencilMask(0xFF);
		Envio.StencilFunc(GL_ALWAYS, MarcaDelPrepaso, 0xFF);
		Envio.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
		Envio.UseProgram(ProgramaProfundidad);
		Envio.UniformMatrix4fv(UModeloProfundidad, 1, GL_FALSE, Pase.Modelo.M);
		Envio.Uniform1f(UCorteProfundidad, Pase.Corte);
		Envio.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		Enviar();
		Envio.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		Envio.UseProgram(ProgramaActivo);
		Envio.DepthFunc(GL_GEQUAL);
		Envio.StencilFunc(GL_EQUAL, MarcaDelPrepaso, 0xFF);
		Envio.StencilOp(GL_KEEP, GL_KEEP, GL_INCR);
		MarcaDelPrepaso += 2;
		++Cuenta.Prepasos;
	}
	if (Pase.bSombra) Enviar();
	else Contar(Enviar);
	if (bPrepaso)
	{
		Envio.DepthFunc(GL_GREATER);
		Envio.Disable(GL_STENCIL_TEST);
	}
	++(Pase.bSombra ? Cuenta.LlamadasDeSombra : Cuenta.Llamadas);
	(Pase.bSombra ? Cuenta.TriangulosDeSombra : Cuenta.Triangulos) += Enviados;
	// The part of the picture sent so far goes to the rasteriser, which fills it in while the rest is
	// sent, once it holds a part's share of the triangles. (Handing a part over also as soon as its
	// draws' boxes covered the screen made the junction's wait after the walk two to three times
	// longer: the first draws are few and near, and their many small parts keep the rasteriser busy.)
	if (!Pase.bSombra && TamanoDeParte > 0 && Cuenta.Triangulos >= SiguienteParte)
	{
		Envio.Flush();
		SiguienteParte = Cuenta.Triangulos + TamanoDeParte;
	}
	if (Pase.bDiferidas && M.Modo == BLEND_Translucent) ++Cuenta.Translucidas;
}

void FDibujoDelMundo::Conservar(const FDelMundo::FPrimitiva& K)
{
	FMedida* R = Medidas.IsValidIndex(K.Medida) ? &Medidas[K.Medida] : nullptr;
	// The entry the record keeps under that key, while none was let go since; else looked up.
	auto UsarDe = [this](TMapaPorClave<FEntrada>& Mapa, uint64 K, FEntrada* Guardada, uint64 ClaveGuardada, uint64 Poda) {
		if (Guardada && ClaveGuardada == K && Poda == Podas) Usar(*Guardada);
		else if (FEntrada* E = Mapa.Find(K)) Usar(*E);
	};
	// By the kind Reunir found: an instanced one is a static mesh component too.
	const UPrimitiveComponent* C = K.Componente;
	if (K.Tipo == FDelMundo::Procedural)
	{
		UsarDe(Procedurales, ClaveProceduralDe(K), R ? R->Entrada : nullptr, R ? R->ClaveDeEntrada : 0, R ? R->PodaDeEntrada : 0);
		return;
	}
	if (K.Tipo == FDelMundo::Instanciado) UsarDe(Instanciadas, Clave(C), R ? R->Entrada : nullptr, R ? R->ClaveDeEntrada : 0, R ? R->PodaDeEntrada : 0);
	if (K.Tipo == FDelMundo::Instanciado || K.Tipo == FDelMundo::Estatico)
		if (const UStaticMesh* M = static_cast<const UStaticMeshComponent*>(C)->GetStaticMesh())
			UsarDe(Estaticas, Clave(M), R ? R->EntradaDeMalla : nullptr, R ? R->ClaveDeMalla : 0, R ? R->PodaDeMalla : 0);
}

void FDibujoDelMundo::Recorrer(const FCamaraDeDibujo& Cam, FPase& Pase, const TArray<FEnOrden>* Lista)
{
	FCuenta& Cuenta = UltimoFotograma;
	// Meshes without instances take the identity from the instance attributes' constant values.
	Envio.VertexAttrib4f(3, 1, 0, 0, 0);
	Envio.VertexAttrib4f(4, 0, 1, 0, 0);
	Envio.VertexAttrib4f(5, 0, 0, 1, 0);

	TArray<FTramoDeInstancias> Tramos;
	TArray<FTramoLejano> Rangos; // of a piece cut into runs, those sent
	FLoteDePiezas Lote;
	// A box into the world; the last one is kept, since a component's or a piece's box is asked for
	// again right after (to cull it, then to draw it).
	FBox UltimaLocal, UltimaEnMundo;
	FTransform UltimaT;
	bool bHayUltima = false;
	auto EnMundo = [&](const FBox& Local, const FTransform& T) -> const FBox& {
		if (!bHayUltima || std::memcmp(&Local, &UltimaLocal, sizeof(FBox)) != 0 || std::memcmp(&T, &UltimaT, sizeof(FTransform)) != 0)
		{
			std::memcpy(static_cast<void*>(&UltimaLocal), &Local, sizeof(FBox));
			std::memcpy(static_cast<void*>(&UltimaT), &T, sizeof(FTransform));
			UltimaEnMundo = Local.TransformBy(T);
			bHayUltima = true;
		}
		return UltimaEnMundo;
	};
	// A box already in the world.
	auto VisibleEnElMundo = [&](const UPrimitiveComponent* C, const FBox& EnElMundo) {
		const FBox Caja(EnElMundo.Min - Cam.Posicion, EnElMundo.Max - Cam.Posicion);
		if (C->LDMaxDrawDistance > 0.f && DistanciaAlOrigen(Caja) > C->LDMaxDrawDistance) return false;
		return Pase.bSombra ? Sombra.Toca(Caja, &Cam) : !FueraDeVista(Caja, Cam);
	};
	auto Visible = [&](const UPrimitiveComponent* C, const FBox& Local, const FTransform& T) {
		if (!Local.IsValid) return false;
		return VisibleEnElMundo(C, EnMundo(Local, T));
	};
	// Translucent sections are sorted by their component's distance. Given EnElMundo, Local's box in the world.
	auto Poner = [&](const FTransform& T, const FBox& Local, float Corte, float SRGB, const FBox* EnElMundo = nullptr) {
		Pase.Pantalla = 0;
		if (!Pase.bSombra)
		{
			const FBox B = Local.IsValid ? (EnElMundo ? *EnElMundo : EnMundo(Local, T)) : FBox();
			const FBox Relativa = RelativaALaCamara(B, Cam);
			if (Pase.Luces)
			{
				Pase.PonerLuces(Pase.LucesQueTocan(Relativa));
				if (Pase.Sombra) Pase.PonerSombra(Pase.Sombra->Recibe(Relativa));
			}
			if (PixelesDelPrepaso > 0.f) Pase.Pantalla = ParteDePantalla(Relativa, Cam) * PixelesDeLaImagen;
		}
		Pase.Modelo = MatrizDeModelo(T, Cam.Posicion);
		// A walk for the digests alone draws nothing: the program's uniforms are left as they are.
		if (!Pase.bSoloHuella)
		{
			Envio.UniformMatrix4fv(Pase.UModelo, 1, GL_FALSE, Pase.Modelo.M);
			Envio.Uniform1f(Pase.UCorte, Corte);
			Envio.Uniform1f(Pase.USRGB, SRGB);
		}
		Pase.Corte = Corte;
		Pase.SRGB = SRGB;
		Pase.VboInstancias = 0;
		Pase.PrimeraInstancia = 0;
		// The distance sorts the picture's translucent sections; the sun's map draws none.
		Pase.Distancia = Local.IsValid && !Pase.bSombra ? float((T.TransformPosition(Local.GetCenter()) - Cam.Posicion).Size()) : 0.f;
	};

	// A batch of still components: each material's runs in view in one draw; into the sun's map, all
	// the runs that reach it in one (its casters are opaque: their material does not change their depth).
	auto DibujarLoteFijo = [&](FLoteFijo& L) {
		if (!L.Caja.IsValid) return;
		const FVector Desde = L.Origen - Cam.Posicion;
		Pase.Serie = L.Serie;
		Poner(FTransform(L.Origen), L.Caja, 0.f, L.bSRGB ? 1.f : 0.f);
		Rangos.Reset();
		const FLoteFijo::FTanda* DeLaSombra = nullptr;
		// A material's draw: into depth first when its runs' box asks for it, as a component's.
		FBox DeLaTanda;
		auto Enviar = [&](const FLoteFijo::FTanda* Tanda) {
			if (Rangos.IsEmpty()) return;
			FSeccionGL S;
			S.Vao = L.Vao;
			S.PrimerIndice = Rangos[0].PrimerIndice;
			S.NumIndices = 0;
			for (const FTramoLejano& R : Rangos) S.NumIndices += R.NumIndices;
			Pase.Pantalla = !Pase.bSombra && DeLaTanda.IsValid && PixelesDelPrepaso > 0.f
			                    ? ParteDePantalla(DeLaTanda, Cam) * PixelesDeLaImagen
			                    : 0.0;
			if (Rangos.Num() == 1) DibujarSeccion(S, L.Vao, Tanda->Material, 0, Pase, nullptr, &Tanda->Leido);
			else DibujarSeccion(S, L.Vao, Tanda->Material, 0, Pase, &Rangos, &Tanda->Leido);
			Rangos.Reset();
			DeLaTanda = FBox();
		};
		// In the picture each member is left out while the last frame hid it, as it would be drawn alone
		// (its box tested under a key of its own in the batch).
		Vistas.SetNum(L.Miembros.Num());
		for (uint8& V : Vistas) V = 0;
		auto SeVe = [&](int32 Miembro) {
			uint8& V = Vistas[Miembro];
			if (V == 0)
			{
				FLoteFijo::FMiembro& M = L.Miembros[Miembro];
				const FBox Caja(M.Caja.Min + Desde, M.Caja.Max + Desde);
				V = 1;
				if (!Caja.IsValid || FueraDeVista(Caja, Cam)) V = 2;
				else if (bOclusion && Oclusion.Omitir(ClaveDePieza(M.Clave, 0, 0, 6), Caja, FOclusion::EPieza::Sola, M.Clave, &M.LugarDeOclusion))
				{
					++Cuenta.Ocultos;
					V = 2;
				}
			}
			return V == 1;
		};
		for (FLoteFijo::FTanda& Tanda : L.Tandas)
		{
			uint32 Luces = 0;
			bool bLee = false;
			for (FLoteFijo::FRango& R : Tanda.Rangos)
			{
				const FLoteFijo::FMiembro& M = L.Miembros[R.Miembro];
				if (!M.bPresente || (!Pase.bSombra && !SeVe(R.Miembro))) continue;
				const FBox Caja(R.Caja.Min + Desde, R.Caja.Max + Desde);
				if (M.DistanciaMaxima > 0.f && DistanciaAlOrigen(Caja) > M.DistanciaMaxima) continue;
				if (Pase.bSombra ? !Sombra.Toca(Caja, &Cam) : FueraDeVista(Caja, Cam)) continue;
				// And each section of a member of several, as the pieces of one drawn alone.
				if (!Pase.bSombra && bOclusion && M.Rangos > 1 &&
				    Oclusion.Omitir(ClaveDePieza(M.Clave, 0, R.Seccion, 7), Caja, FOclusion::EPieza::Sola, 0, &R.LugarDeOclusion))
				{
					++Cuenta.Ocultos;
					continue;
				}
				if (!Pase.bSombra && Pase.Luces)
				{
					Luces |= Pase.LucesQueTocan(Caja);
					bLee = bLee || (Pase.Sombra && Pase.Sombra->Recibe(Caja));
				}
				DeLaTanda += Caja;
				if (!Rangos.IsEmpty() && Rangos.Last().PrimerIndice + Rangos.Last().NumIndices == R.PrimerIndice)
					Rangos.Last().NumIndices += R.NumIndices;
				else Rangos.Add({R.PrimerIndice, R.NumIndices});
			}
			if (Pase.bSombra)
			{
				if (!DeLaSombra) DeLaSombra = &Tanda;
				continue;
			}
			if (Rangos.IsEmpty()) continue;
			if (Pase.Luces)
			{
				Pase.PonerLuces(Luces);
				if (Pase.Sombra) Pase.PonerSombra(bLee);
			}
			Enviar(&Tanda);
		}
		if (Pase.bSombra) Enviar(DeLaSombra);
	};

	// One component drawn into the pass, at its transform in the world.
	auto DibujarComponente = [&](const FDelMundo::FPrimitiva& K) {
		const AActor* Actor = K.Actor;
		const UPrimitiveComponent* C = K.Componente;
		const FTransform& T = K.Transformada;
		const FCuenta Antes = Cuenta;
		const bool bDesglose = bDesglosar && !Pase.bSombra;
		const FInstante Desde = bDesglose ? (glFinish(), Ahora()) : FInstante();
		auto AlAcabar = FAlSalir{[&] {
			if (bDesglose) AnotarComponente(Actor, C, Antes, Desde);
		}};
		const bool bEnParteEnLote = K.bEnParteEnLote;
		if (K.Lote)
		{
			DibujarLoteFijo(*K.Lote);
			if (!bEnParteEnLote) return;
		}
		if (K.Tipo == FDelMundo::Procedural)
		{
			const UProceduralMeshComponent* Proc = static_cast<const UProceduralMeshComponent*>(C);
			const uint64 ClaveDeMalla = ClaveProceduralDe(K);
			FEntrada& E = EntradaDe(K, Procedurales, ClaveDeMalla);
			const uint64 VersionDeMalla = VersionProcedural(Proc);
			Usar(E);
			// A picture that settles uploads only what its walks draw something of: nothing else is drawn from it.
			if (bLejanasAlDia && E.Version != VersionDeMalla && !SeDibujaAlgo(K, Pase.bSombra)) return;
			const int64 Todos = E.Version != VersionDeMalla ? TriangulosEnteros(Proc) : 0;
			// An upload now would be its first (in a window's frame).
			const bool bPrimera = E.Secciones.IsEmpty() && !bLejanasAlDia;
			if (ConLejanasAntes(Proc, Todos))
			{
				// Too large to draw whole for a frame or two: uploaded once a worker has worked it out with its far
				// versions, the last upload drawn until then (or, after a long wait, as soon as they are in).
				std::shared_ptr<FSubidaConLejanas>& S = SubidasConLejanas.FindOrAdd(ClaveDeMalla);
				if (S && S->Version != VersionDeMalla) S.reset();
				if (!S)
				{
					S = std::make_shared<FSubidaConLejanas>();
					S->Version = VersionDeMalla;
					S->Serie = ++SerieDeLlenados;
					S->Componente = Proc;
					S->Tarea = UE::Tasks::Launch("SubidaConLejanas", [S = S, Maximo = Calidad.BytesDeMallaPorFotograma] {
						S->Copiar();
						PrepararSecciones(S->Secciones.Num(), [&S](int32 I) -> const FProcMeshSection& { return S->Secciones[I]; }, true, S->Hecha, Maximo);
						S->Secciones.Reset();
					});
					CopiasDelFotograma.Add(S);
				}
				S->Visto = Fotograma;
				constexpr uint64 FotogramasDeEsperaConLejanas = 240;
				// Once worked out, one goes up a frame: its first picture draws all of it in view (the last
				// frame's depth knows nothing of its pieces), and several going up together (a town's meshes)
				// made one frame of them all. Its triangles count against the frame's bound on those drawn
				// whole, so that the meshes met after it wait for the next frame.
				const bool bLista = S->Tarea.IsCompleted() && !TexturaEnPartes(Proc);
				bool bEsperar = (!bLista && (!E.AplazadaDesde || Fotograma - E.AplazadaDesde < FotogramasDeEsperaConLejanas)) || (bLista && bConLejanasDelFotograma);
				if (!bEsperar)
				{
					S->Tarea.Wait();
					// Its buffers made over frames under the bound on bytes: it waits for the last.
					bEsperar = !LlenarBuferes(E, S->Serie, S->Hecha);
				}
				if (bEsperar)
				{
					++Aplazadas;
					if (!E.AplazadaDesde) E.AplazadaDesde = Fotograma;
					if (E.Secciones.IsEmpty()) return;
				}
				else
				{
					const std::shared_ptr<FSubidaConLejanas> Lista = std::move(S);
					SubidasConLejanas.erase(ClaveDeMalla);
					SubirProcedural(Proc, E, true, &Lista->Hecha, 0, true);
					E.PrimeraSubidaEn = bPrimera ? Fotograma : 0;
					TriangulosEnterosDelFotograma += Todos;
					bConLejanasDelFotograma = true;
					E.Version = VersionDeMalla;
					E.AplazadaDesde = 0;
					E.Serie = ++SerieDeSubidas;
					++Subidas;
				}
			}
			else if (E.Version != VersionDeMalla)
			{
				// A picture that settles builds the far versions of what the sun's map meets first on
				// the workers, all at once, and takes them before the picture (which reads them).
				const bool bLejanasAhora = bLejanasAlDia && !Pase.bSombra;
				// A change put off for a few frames goes in whatever the bound: the meshes met first (the
				// nearest) cannot keep the rest from ever showing what they became.
				constexpr uint64 FotogramasDeEspera = 4;
				// Longer under the bound on triangles drawn whole, which spreads a whole cell's meshes.
				constexpr uint64 FotogramasDeEsperaEnteros = 60;
				// One of its textures going up in parts: it waits for the last, however long (each frame sends one).
				const bool bTexturaEnPartes = TexturaEnPartes(Proc);
				const bool bTexturasPorSubir = TexelesGastados() && TexturaPorSubir(Proc);
				// Its triangles drawn whole until a worker builds its far versions, against the frame's bound on
				// them (at least one mesh a frame): a cell coming in is spread over frames, and waits longer.
				// Those worked out ahead were counted as the frame began (PrepararSubidas).
				const bool bAdelantada = SubidasPreparadas.Find(ClaveDeMalla) != nullptr;
				const int64 Enteros = bAdelantada ? 0 : Todos;
				const bool bSinTriangulos = !bAdelantada && TriangulosEnterosDelFotograma > 0 && TriangulosEnterosDelFotograma + Enteros > Calidad.TriangulosEnterosPorFotograma &&
				                            (!E.AplazadaDesde || Fotograma - E.AplazadaDesde < FotogramasDeEsperaEnteros);
				const bool bSinPresupuesto = !bLejanasAlDia && (((VerticesHechosAqui >= Calidad.VerticesAquiPorFotograma || bTexturasPorSubir) &&
				                                                 (!E.AplazadaDesde || Fotograma - E.AplazadaDesde < FotogramasDeEspera)) ||
				                                                bSinTriangulos || bTexturaEnPartes);
				std::shared_ptr<FSubidaPreparada> Preparada = bTexturaEnPartes ? nullptr : TomarSubidaPreparada(ClaveDeMalla, bSinPresupuesto);
				if (Preparada && (Preparada->Version != VersionDeMalla || (bLejanasAhora && !Preparada->bConLejanas))) Preparada = nullptr;
				// Worked out ahead with its far versions: into the sun's map with them too, as its pieces lead its
				// buffers and their runs come first, the same as a worker's would make them; in the picture, its
				// large sections laid out in several buffers as the walk would lay them.
				const bool bConLejanasYa = bLejanasAhora || (Preparada && Preparada->bConLejanas);
				if (Preparada && bLejanasAhora) PartirLasGrandes(Preparada->Hecha, Calidad.BytesDeMallaPorFotograma);
				if (!Preparada && bSinPresupuesto)
				{
					// Worked out ahead for a later frame; the last upload, if any, is drawn meanwhile.
					CambiosVistos = ~uint64(0);
					++Aplazadas;
					if (!E.AplazadaDesde) E.AplazadaDesde = Fotograma;
					if (E.Secciones.IsEmpty()) return;
				}
				else
				{
					if (!Preparada || Preparada->bHechaAqui)
						for (int32 I = 0; I < Proc->GetNumSections(); ++I) VerticesHechosAqui += Proc->GetProcMeshSection(I)->Posiciones.Num();
					if (!bLejanasAhora) TriangulosEnterosDelFotograma += Enteros;
					// What its textures not up yet cost counts against the bound from the next mesh on.
					ContarTexturas(Proc);
					SubirProcedural(Proc, E, bConLejanasYa, Preparada ? &Preparada->Hecha : nullptr, bLejanasAhora ? Calidad.BytesDeMallaPorFotograma : 0, false,
					                bLejanasAlDia);
					E.PrimeraSubidaEn = bPrimera ? Fotograma : 0;
					if (E.Lejanas && !ConLejanas.Contains(ClaveDeMalla)) ConLejanas.Add(ClaveDeMalla);
					E.Version = VersionDeMalla;
					E.AplazadaDesde = 0;
					E.Serie = ++SerieDeSubidas;
					++Subidas;
				}
			}
			// A picture that settles draws it with its far versions, built on a worker since the sun's map met it.
			if (bLejanasAlDia && !Pase.bSombra && E.Lejanas && PonerLejanasHechas(E)) glBindVertexArray(0);
			// Its boxes in the world, kept in the entry while its transform and upload stay: the frame's
			// walks, and the frames after, ask for them again.
			const int32 Cajas = E.Secciones.Num() + 1 + E.Tramos.Num();
			if (E.SerieDeCajas != E.Serie || E.CajasEnMundo.Num() != Cajas || !MismaTransformada(E.CajasDe, T))
			{
				E.CajasDe = T;
				E.SerieDeCajas = E.Serie;
				E.CajasEnMundo.SetNum(Cajas);
				E.CajasHechas.SetNum(Cajas);
				for (uint8& H : E.CajasHechas) H = 0;
			}
			// Of the whole (-1) or of a section, whose bounds are valid.
			auto CajaEnMundo = [&E, &T](int32 I) -> const FBox& {
				if (!E.CajasHechas[I + 1])
				{
					E.CajasEnMundo[I + 1] = (I < 0 ? E.Limites : E.Secciones[I].Limites).TransformBy(T);
					E.CajasHechas[I + 1] = 1;
				}
				return E.CajasEnMundo[I + 1];
			};
			// Of a run of a piece, whose bounds are valid, after the sections'.
			auto CajaDeTramo = [&E, &T](int32 Tramo) -> const FBox& {
				const int32 I = E.Secciones.Num() + 1 + Tramo;
				if (!E.CajasHechas[I])
				{
					E.CajasEnMundo[I] = E.Tramos[Tramo].Limites.TransformBy(T);
					E.CajasHechas[I] = 1;
				}
				return E.CajasEnMundo[I];
			};
			if (!E.Limites.IsValid || !VisibleEnElMundo(C, CajaEnMundo(-1))) return;
			Pase.Serie = E.Serie;
			Poner(T, E.Limites, 0.f, Proc->bSRGBConversion ? 1.f : 0.f, &CajaEnMundo(-1));
			// Far ground keeps one section per cell in one component: each is culled on its own,
			// and in the picture a far piece is sent as the far version its distance allows.
			const double Escala = std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z), 1e-6});
			const double MovidoPorDistancia = Pase.bSombra ? 0.0 : ToleranciaLejana * Cam.Pixel / Escala;
			// In the picture, each piece of a mesh of many is also left out while the last frame hid it.
			const bool bPiezasOcultables = bOclusion && !Pase.bSombra && E.Secciones.Num() > 1;
			// Uploaded for the first time this frame (a window's): what the last frame's depth would hide of
			// it is not known yet, and its first picture would send all of it in view (a town's cell coming in
			// doubled a frame's triangles). Its pieces and runs are only tested this frame, and from the next
			// those that show are drawn.
			const bool bSinVer = !Pase.bSombra && E.PrimeraSubidaEn == Fotograma;
			// The pieces of a section that follow one another in the walk, drawn with the same lights and
			// reading of the sun's map, go to the driver as one draw of their runs in their order: the same
			// triangles in the same order, one call instead of one a piece. A piece drawn into depth first
			// goes alone, as it did.
			Lote.Seccion = nullptr;
			Lote.Rangos.Reset();
			Lote.Pantalla = 0;
			auto SoltarLote = [&] {
				if (!Lote.Seccion) return;
				FSeccionGL Primera = *Lote.Seccion;
				// None of its pieces went into depth first alone; together they may.
				Pase.Pantalla = Lote.Pantalla;
				if (Lote.Rangos.Num() == 1)
				{
					Primera.PrimerIndice = Lote.Rangos[0].PrimerIndice;
					Primera.NumIndices = Lote.Rangos[0].NumIndices;
					DibujarSeccion(Primera, Primera.Vao, Lote.Material, 0, Pase);
				}
				else DibujarSeccion(Primera, Primera.Vao, Lote.Material, 0, Pase, &Lote.Rangos);
				Lote.Seccion = nullptr;
				Lote.Rangos.Reset();
				Lote.Pantalla = 0;
			};
			for (int32 I = 0; I < E.Secciones.Num(); ++I)
			{
				const FSeccionGL& S = E.Secciones[I];
				if (S.NumIndices <= 0 || (E.Secciones.Num() > 1 && !(S.Limites.IsValid && VisibleEnElMundo(C, CajaEnMundo(I))))) continue;
				// A section drawn only nearer or farther than a distance of the component's box: the
				// same box for every section, so that a near and a far version take turns.
				if (const FProcMeshSection* DeLaMalla = Proc->GetProcMeshSection(S.Material); DeLaMalla && (DeLaMalla->DibujadaHasta > 0.f || DeLaMalla->DibujadaDesde > 0.f))
				{
					const FBox& Todo = CajaEnMundo(-1);
					const double Distancia = DistanciaAlOrigen(FBox(Todo.Min - Cam.Posicion, Todo.Max - Cam.Posicion));
					if ((DeLaMalla->DibujadaHasta > 0.f && Distancia >= DeLaMalla->DibujadaHasta) || Distancia < DeLaMalla->DibujadaDesde) continue;
				}
				const UMaterialInterface* Material = C->GetMaterial(S.Material);
				// What its batch draws.
				if (bEnParteEnLote)
					if (const FProcMeshSection* DeLaMalla = Proc->GetProcMeshSection(S.Material); DeLaMalla && SeUneAlLote(*DeLaMalla, Leer(Material)))
						continue;
				const FBox Caja = S.Limites.IsValid ? CajaEnMundo(I) : FBox();
				// One left out before it was ever drawn still has its runs asked about, so that the next frame
				// sends only those that show.
				bool bSoloProbar = false;
				if (bPiezasOcultables && Caja.IsValid &&
				    Oclusion.Omitir(ClaveDePieza(Clave(C), HuellaDeCaja(Caja), I, 1), FBox(Caja.Min - Cam.Posicion, Caja.Max - Cam.Posicion), FOclusion::EPieza::ConPartes, 0,
				                    E.LugarDeOclusion(I), bSinVer))
				{
					++Cuenta.Ocultos;
					if (!Oclusion.SinVerAun()) continue;
					bSoloProbar = true;
				}
				// A piece takes only the lights and the sun's map that reach it, as a component does.
				uint32 Luces = Pase.LucesPuestas;
				bool bLee = Pase.bLeeSombra;
				double Pantalla = Pase.Pantalla;
				if (E.Secciones.Num() > 1 && Caja.IsValid && !Pase.bSombra)
				{
					const FBox Relativa(Caja.Min - Cam.Posicion, Caja.Max - Cam.Posicion);
					if (Pase.Luces)
					{
						Luces = Pase.LucesQueTocan(Relativa);
						if (Pase.Sombra) bLee = Pase.Sombra->Recibe(Relativa);
					}
					// Each section and piece by its own box: the component's may be far larger.
					if (PixelesDelPrepaso > 0.f) Pantalla = ParteDePantalla(Relativa, Cam) * PixelesDeLaImagen;
				}
				const int32 Nivel = MovidoPorDistancia > 0 && Caja.IsValid
				                        ? NivelLejano(S.Lejanas, MovidoPorDistancia * DistanciaAlOrigen(FBox(Caja.Min - Cam.Posicion, Caja.Max - Cam.Posicion)))
				                        : -1;
				const bool bEntera = Nivel < 0 || S.Lejanas[Nivel].NumIndices == S.NumIndices;
				FSeccionGL Lejana = S;
				if (!bEntera)
				{
					Lejana.PrimerIndice = S.Lejanas[Nivel].PrimerIndice;
					Lejana.NumIndices = S.Lejanas[Nivel].NumIndices;
				}
				if (Lejana.NumIndices <= 0) continue;
				// In the picture, an opaque piece cut into runs sends only those in view and not hidden
				// in the last frame, in their order: what it sends meets the depth test as before. Into the
				// sun's map, only the runs that may throw a shadow the view can see, as a piece is culled
				// (the map keeps the nearest depth whatever is left out elsewhere).
				const FMaterialDeDibujo& M = Leer(Material);
				Rangos.Reset();
				const int32* DeTramos = S.Tramos[bEntera ? 0 : Nivel + 1];
				if (DeTramos[1] > 0 && (Pase.bSombra || M.Modo == BLEND_Opaque))
				{
					const uint64 ClaveDeTramos = ClaveDePieza(Clave(C), 0, I, 3 + uint64(bEntera ? 0 : Nivel + 1));
					// The runs of a piece asked about on its own are its parts.
					const FOclusion::EPieza DeLaPieza = bPiezasOcultables && Caja.IsValid ? FOclusion::EPieza::Parte : FOclusion::EPieza::Sola;
					for (int32 K = 0; K < DeTramos[1]; ++K)
					{
						const FTrozoDeSeccion& Z = E.Tramos[DeTramos[0] + K];
						if (!Z.Limites.IsValid) continue;
						const FBox& W = CajaDeTramo(DeTramos[0] + K);
						const FBox Relativa(W.Min - Cam.Posicion, W.Max - Cam.Posicion);
						if (Pase.bSombra ? !Sombra.Toca(Relativa, &Cam) : FueraDeVista(Relativa, Cam)) continue;
						if (!Pase.bSombra && bOclusion && Oclusion.Omitir(ClaveDePieza(ClaveDeTramos, HuellaDeCaja(W), K, 4), Relativa, DeLaPieza, 0,
						                                                             E.LugarDeOclusion(E.Secciones.Num() + DeTramos[0] + K), bSinVer))
						{
							++Cuenta.Ocultos;
							continue;
						}
						if (!Rangos.IsEmpty() && Rangos.Last().PrimerIndice + Rangos.Last().NumIndices == Z.PrimerIndice)
							Rangos.Last().NumIndices += Z.NumIndices;
						else Rangos.Add({Z.PrimerIndice, Z.NumIndices});
					}
					if (Rangos.IsEmpty()) continue;
				}
				if (bSoloProbar) continue;
				if (Rangos.IsEmpty()) Rangos.Add({Lejana.PrimerIndice, Lejana.NumIndices});
				// Sections the picture keeps for later (holes cut, see-through) are not joined there.
				const bool bSeJunta = (Pase.bSombra || M.Modo == BLEND_Opaque) && !ConPrepaso(M, TriangulosDe(Rangos), Pantalla, Pase);
				if (Lote.Seccion && (!bSeJunta || Lote.Seccion->Vao != S.Vao || Lote.Material != Material || Lote.Luces != Luces || Lote.bLee != bLee))
					SoltarLote();
				if (!Pase.bSombra)
				{
					Pase.PonerLuces(Luces);
					Pase.PonerSombra(bLee);
					Pase.Pantalla = Pantalla;
				}
				if (bSeJunta)
				{
					if (!Lote.Seccion)
					{
						Lote.Seccion = &S;
						Lote.Material = Material;
						Lote.Luces = Luces;
						Lote.bLee = bLee;
					}
					Lote.Pantalla += Pantalla;
					for (const FTramoLejano& R : Rangos)
					{
						if (!Lote.Rangos.IsEmpty() && Lote.Rangos.Last().PrimerIndice + Lote.Rangos.Last().NumIndices == R.PrimerIndice)
							Lote.Rangos.Last().NumIndices += R.NumIndices;
						else Lote.Rangos.Add(R);
					}
					continue;
				}
				if (Rangos.Num() > 1 || Rangos[0].NumIndices != Lejana.NumIndices) DibujarSeccion(Lejana, S.Vao, Material, 0, Pase, &Rangos);
				else DibujarSeccion(Lejana, S.Vao, Material, 0, Pase);
			}
			SoltarLote();
		}
		else if (K.Tipo == FDelMundo::Instanciado)
		{
			const UInstancedStaticMeshComponent* Inst = static_cast<const UInstancedStaticMeshComponent*>(C);
			const UStaticMesh* Estatica = Inst->GetStaticMesh();
			FEntrada* Malla = MallaEstatica(Estatica, Medidas.IsValidIndex(K.Medida) ? &Medidas[K.Medida] : nullptr);
			if (!Malla || Inst->GetInstanceCount() == 0) return;
			FEntrada& E = EntradaDe(K, Instanciadas, Clave(Inst));
			Usar(E);
			const uint64 ClaveDeMalla = Clave(Estatica);
			const FGruposDeInstancias& Grupos = Inst->GetGrupos();
			if (Grupos.Nodos.IsEmpty()) return;
			if (!E.Vao || E.Version != Inst->GetVersion() || E.ClaveDeMalla != ClaveDeMalla || E.VersionDeMalla != Malla->Version)
			{
				BorrarEntrada(E);
				const TArray<FTransform>& Lista = Inst->GetInstances();
				TArray<float> Filas(size_t(Grupos.Orden.Num()) * 12);
				E.EscalaMaxima = 0;
				for (int32 I = 0; I < Grupos.Orden.Num(); ++I)
				{
					const FVector& Escala = Lista[Grupos.Orden[I]].Scale3D;
					E.EscalaMaxima = std::max({E.EscalaMaxima, std::abs(Escala.X), std::abs(Escala.Y), std::abs(Escala.Z)});
					const FMatrizGL M = MatrizDeModelo(Lista[Grupos.Orden[I]], FVector());
					float* F = Filas.GetData() + size_t(I) * 12;
					for (int32 Fila = 0; Fila < 3; ++Fila)
						for (int32 Col = 0; Col < 4; ++Col) F[Fila * 4 + Col] = M.M[Col * 4 + Fila];
				}
				E.Limites = Grupos.Nodos[0].Limites;
				E.Vao = NuevoVao();
				glBindVertexArray(E.Vao);
				glBindBuffer(GL_ARRAY_BUFFER, Malla->Vbo);
				AtributosDeVertice();
				E.VboInstancias = NuevoBufer();
				glBindBuffer(GL_ARRAY_BUFFER, E.VboInstancias);
				DatosDeBufer(GL_ARRAY_BUFFER, GLsizeiptr(Filas.size() * sizeof(float)), Filas.GetData(), GL_STATIC_DRAW);
				for (GLuint A = 0; A < 3; ++A)
				{
					glEnableVertexAttribArray(3 + A);
					glVertexAttribDivisor(3 + A, 1);
				}
				ApuntarInstancias(FListaDeDibujo::Directa(), E.VboInstancias, 0);
				glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Malla->Ibo);
				glBindVertexArray(0);
				E.NumInstancias = Grupos.Orden.Num();
				E.Version = Inst->GetVersion();
				E.ClaveDeMalla = ClaveDeMalla;
				E.VersionDeMalla = Malla->Version;
				E.Serie = ++SerieDeSubidas;
				++Subidas;
			}
			if (!Visible(C, E.Limites, T)) return;
			const double Corte = CorteDeInstancias(*Inst);
			// Far cards only in the picture: the sun's map takes every instance as a mesh.
			const bool bTarjetas = !Pase.bSombra && TamanoDeTarjeta > 0 && FImpostores::LlevaTarjeta(*Estatica);
			// Its clusters' boxes in the world are kept while it, its instances and its mesh stay: the sun's
			// walks and the picture's take the same.
			uint64 Llave = Inst->GetVersion();
			Mezclar(Llave, ClaveDeMalla);
			Mezclar(Llave, Estatica->GetVersion());
			if (Pase.bSombra) TramosEnSombra(Grupos, T, Sombra, Cam, Corte, *Estatica, Tramos, &Inst->GetInstances(), &E.CajasDeGrupos, Llave);
			else
			{
				// Each cluster the last frame hid is left out too.
				std::function<bool(int32, const FBox&)> OmitirNodo;
				if (bOclusion)
					// A cluster's instances are asked about right after it (their keys follow the nodes').
					OmitirNodo = [&, ClaveDeC = Clave(C), Version = Inst->GetVersion()](int32 Nodo, const FBox& Caja) {
						const bool bOmitido = Oclusion.Omitir(ClaveDePieza(ClaveDeC, Version, Nodo, 2), Caja,
						                                      Nodo < Grupos.Nodos.Num() ? FOclusion::EPieza::ConPartes : FOclusion::EPieza::Parte, 0,
						                                      E.LugarDeOclusion(Nodo));
						Cuenta.Ocultos += bOmitido;
						return bOmitido;
					};
				TramosVisibles(Grupos, T, Cam, Corte, *Estatica, Tramos, bTarjetas ? TamanoDeTarjeta : 0, &Inst->GetInstances(), OmitirNodo, &E.CajasDeGrupos, Llave);
			}
			// Runs of one mesh LOD a few instances apart go as one draw, where the instances between them
			// cost the driver less than a draw more: they stand out of view (clipped), beyond the cull
			// distance (dropped by the vertex stage) or hidden (behind what hid them), and show nothing,
			// but each of their triangles is still shaded, set up and clipped.
			{
				constexpr int64 TriangulosQueSeSalvan = 256;
				int32 N = 0;
				for (int32 K = 0; K < Tramos.Num(); ++K)
				{
					if (N > 0)
					{
						FTramoDeInstancias& U = Tramos[N - 1];
						const int32 Hueco = Tramos[K].Primera - (U.Primera + U.Numero);
						if (U.LOD == Tramos[K].LOD && Malla->LODs.IsValidIndex(U.LOD) && Hueco >= 0 &&
						    int64(Hueco) * TriangulosDeLOD(Malla->LODs[U.LOD]) <= TriangulosQueSeSalvan)
						{
							U.Numero = Tramos[K].Primera + Tramos[K].Numero - U.Primera;
							continue;
						}
					}
					Tramos[N++] = Tramos[K];
				}
				Tramos.SetNum(N);
			}
			if (Tramos.IsEmpty()) return;
			Pase.Serie = E.Serie ^ (Malla->Serie << 32);
			Poner(T, E.Limites, float(Corte), 0.f);
			Pase.Pantalla = 0; // the component's box says nothing of where a run of its clusters lies
			bool bHayTarjetas = false;
			for (const FTramoDeInstancias& Tramo : Tramos)
			{
				bHayTarjetas = bHayTarjetas || Tramo.LOD == Malla->LODs.Num();
				if (!Malla->LODs.IsValidIndex(Tramo.LOD)) continue;
				if (!Pase.bSoloHuella)
				{
					Envio.BindVertexArray(E.Vao);
					ApuntarInstancias(Envio, E.VboInstancias, Tramo.Primera);
				}
				Pase.VboInstancias = E.VboInstancias;
				Pase.PrimeraInstancia = Tramo.Primera;
				if (!Pase.bSombra) Cuenta.Instancias += Tramo.Numero;
				DibujarSecciones(Malla->LODs[Tramo.LOD], E.Vao, C, Tramo.Numero, Pase, [](const FSeccionGL&) { return true; });
			}
			// While the frame is broken down, each component's cards are drawn with it and counted apart from it.
			if (bHayTarjetas && bDesglosar) DibujarTarjetas(*Estatica, ClaveDeMalla, *Malla, E, C, Pase.Modelo, float(Corte), Tramos, Cuenta);
			else if (bHayTarjetas)
			{
				if (PendientesEnUso == TarjetasPendientes.Num()) TarjetasPendientes.Emplace_GetRef();
				FTarjetasPendientes& P = TarjetasPendientes[PendientesEnUso++];
				P.Estatica = Estatica;
				P.ClaveDeMalla = ClaveDeMalla;
				P.Malla = Malla;
				P.Entrada = &E;
				P.Componente = C;
				P.Modelo = Pase.Modelo;
				P.Corte = float(Corte);
				P.Tramos = Tramos; // into the room its runs had in an earlier walk
			}
		}
		else if (K.Tipo == FDelMundo::Estatico)
		{
			const UStaticMeshComponent* Est = static_cast<const UStaticMeshComponent*>(C);
			const UStaticMesh* Estatica = Est->GetStaticMesh();
			FEntrada* Malla = MallaEstatica(Estatica, Medidas.IsValidIndex(K.Medida) ? &Medidas[K.Medida] : nullptr);
			if (!Malla || !Malla->Limites.IsValid) return;
			const FBox& EnElMundo = CajaDeMallaEnMundo(K, Malla->Limites);
			if (!VisibleEnElMundo(C, EnElMundo)) return;
			// The distance of the centre of the mesh's bounds, as the engine measures it.
			const FVector Centro = T.TransformPosition(Estatica->GetBoundingBox().GetCenter()) - Cam.Posicion;
			const double Escala = std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z)});
			if (!Pase.bSombra && TamanoDeTarjeta > 0 && FImpostores::LlevaTarjeta(*Estatica) &&
			    TamanoEnPantalla(Estatica->RadioDeLimites() * Escala, Centro.Size(), Cam) < TamanoDeTarjeta)
			{
				AnadirTarjetaSuelta(Estatica, C, Est->bSRGBConversion, MatrizDeModelo(T, Cam.Posicion));
				return;
			}
			int32 LOD = 0;
			if (Estatica->GetNumLODs() > 1)
			{
				LOD = LODPorTamano(*Estatica, Estatica->RadioDeLimites() * Escala, Centro.Size(), Cam);
				if (Pase.bSombra) LOD = LODDeSombra(*Estatica, LOD);
			}
			if (!Malla->LODs.IsValidIndex(LOD)) return;
			Pase.Serie = Malla->Serie;
			Poner(T, Malla->Limites, 0.f, Est->bSRGBConversion ? 1.f : 0.f, &EnElMundo);
			DibujarSecciones(Malla->LODs[LOD], Malla->Vao, C, 0, Pase, [](const FSeccionGL&) { return true; });
		}
	};

	// Into the sun's map, each caster's own digest, which goes into the map's.
	auto Lanzar = [&](const FEnOrden& O) {
		if (!Pase.Lanzador) return DibujarComponente(*O.Primitiva);
		const uint64 Antes = Pase.Huella;
		const int32 Dibujos = Pase.DibujosDeSombra;
		Pase.Huella = Pase.HuellaDeSubidas = Clave(O.Primitiva->Componente);
		DibujarComponente(*O.Primitiva);
		const uint64 Propia = Pase.Huella;
		const bool bDibuja = Pase.DibujosDeSombra != Dibujos;
		Pase.Huella = Antes;
		if (bDibuja) Mezclar(Pase.Huella, Propia);
		Pase.Lanzador(O, Propia, Pase.HuellaDeSubidas, bDibuja);
	};
	if (Lista)
	{
		for (int32 I = 0; I < Lista->Num(); ++I)
		{
			if (I + PasosAdelantados < Lista->Num()) AdelantarPrimitiva(*(*Lista)[I + PasosAdelantados].Primitiva);
			Lanzar((*Lista)[I]);
		}
		Envio.BindVertexArray(0);
		return;
	}

	Orden.Reset();
	const TArray<FDelMundo::FPrimitiva>& Primitivas = DelMundo.Primitivas;
	// The sun's map keeps the walk's order.
	if (Pase.bSombra)
	{
		for (int32 I = 0; I < Primitivas.Num(); ++I)
		{
			const FDelMundo::FPrimitiva& K = Primitivas[I];
			if (I + PasosAdelantados < Primitivas.Num()) AdelantarPrimitiva(Primitivas[I + PasosAdelantados]);
			if (!K.bSombrea) continue;
			FEnOrden O;
			O.Primitiva = &K;
			Lanzar(O);
		}
		if (bOclusion) Oclusion.Salir();
		Envio.BindVertexArray(0);
		return;
	}
	// Every component measured first (on the pool), then asked about in the walk's order.
	MedirEnLaVista(Cam);
	Orden.SetNum(Primitivas.Num());
	for (int32 I = 0; I < Primitivas.Num(); ++I)
	{
		const FDelMundo::FPrimitiva& K = Primitivas[I];
		const FEnLaVista& V = EnLaVista[I];
		if (bOclusion && I + PasosAdelantados < Primitivas.Num()) Adelantar(&Medidas[Primitivas[I + PasosAdelantados].Medida].LugarDeOclusion, 4);
		FEnOrden& O = Orden[I];
		O = FEnOrden();
		O.Primitiva = &K;
		O.Indice = I;
		O.Cerca = V.Cerca;
		O.Tamano = V.Tamano;
		// Only a box in view is tested: one out of it draws nothing either way.
		if (bOclusion)
		{
			int32& Pista = Medidas[K.Medida].LugarDeOclusion;
			O.ClaveDeOclusion = V.ClaveDeOclusion;
			O.bOmitido = V.bPreguntar && Oclusion.Omitir(O.ClaveDeOclusion, V.Caja, FOclusion::EPieza::Sola, 0, &Pista);
			O.LugarDeOclusion = V.bPreguntar ? Pista : -1;
		}
	}
	// Nearest first, and of those as near the smaller first (a house the camera stands in before
	// the ground cell it stands on), so that what stands in front hides the rest before it is
	// shaded: the picture is the same, the depth test only rejects sooner.
	std::sort(Orden.begin(), Orden.end(), [](const FEnOrden& A, const FEnOrden& B) {
		return A.Cerca != B.Cerca ? A.Cerca < B.Cerca : A.Tamano != B.Tamano ? A.Tamano < B.Tamano : A.Indice < B.Indice;
	});
	// A picture read back whose boxes the last tests mostly never saw (a run's only picture, the first after
	// a jump) has the boxes of what lies beyond the nearest tested against the depth of those, drawn first.
	// What they hide is left out, never uploaded nor shaded (a house's walls hide most of the land around
	// it). The same picture: later draws only bring the depth nearer.
	int32 Corte = Orden.Num();
	OcultasEnElMedio.Reset();
	if (bOclusion && bLejanasAlDia && !Envio.Grabando() && !bDesglosar)
	{
		int32 Preguntadas = 0;
		for (const FEnOrden& O : Orden) Preguntadas += O.LugarDeOclusion >= 0;
		if (Preguntadas >= PreguntadasParaLaPruebaDelMedio && Oclusion.NuevasDeLaRonda * 2 > Preguntadas)
		{
			Corte = 0;
			while (Corte < Orden.Num() && Orden[Corte].Cerca < DistanciaDeLaPruebaDelMedio) ++Corte;
		}
	}
	for (int32 I = 0; I < Orden.Num(); ++I)
	{
		if (I == Corte) ProbarLoDeDetras(Corte);
		const FEnOrden& O = Orden[I];
		if (I + PasosAdelantados < Orden.Num() && !Orden[I + PasosAdelantados].bOmitido) AdelantarPrimitiva(*Orden[I + PasosAdelantados].Primitiva);
		if (!O.bOmitido)
		{
			if (bOclusion) Oclusion.EntrarEn(O.ClaveDeOclusion, O.LugarDeOclusion);
			DibujarComponente(*O.Primitiva);
		}
		else
		{
			++Cuenta.Ocultos;
			Conservar(*O.Primitiva);
		}
	}
	if (bOclusion) Oclusion.Salir();
	Envio.BindVertexArray(0);
}

void FDibujoDelMundo::ProbarLoDeDetras(int32 Corte)
{
	// A round of its own: the boxes asked about, tested against the depth drawn so far, the results
	// waited for (the rasteriser's threads fill in what was sent), the boxes asked about again.
	OclusionDelMedio.Olvidar();
	auto Preguntar = [&](const FEnOrden& O) {
		return !O.bOmitido && O.LugarDeOclusion >= 0 && OclusionDelMedio.Omitir(O.ClaveDeOclusion, EnLaVista[O.Indice].Caja);
	};
	for (int32 I = Corte; I < Orden.Num(); ++I) Preguntar(Orden[I]);
	CortarCaras(false);
	OclusionDelMedio.Probar(EnCurso.Cam.VistaProy, VistaDeLaImagen[2], VistaDeLaImagen[3]);
	OclusionDelMedio.Recoger(true);
	for (int32 I = Corte; I < Orden.Num(); ++I)
		if (FEnOrden& O = Orden[I]; Preguntar(O))
		{
			O.bOmitido = true;
			OcultasEnElMedio.Add(O.ClaveDeOclusion);
		}
	OclusionDelMedio.Olvidar();
	// The walk's program and arrays as it left them.
	Envio.UseProgram(ProgramaActivo);
	Envio.BindVertexArray(0);
}

void FDibujoDelMundo::PrepararSubidas()
{
	// What one frame works out ahead is held until its walk takes it: a bound on the vertices keeps a
	// world's first frame from laying out every mesh at once.
	const int64 VerticesAdelantados = Calidad.VerticesAdelantados;
	// Nothing changed since a look that went through them all: what still differs from its upload
	// (a component back in view) is uploaded by the walk as before.
	const uint64 Cambios = UProceduralMeshComponent::CambiosDeTodos();
	if (Cambios == CambiosVistos) return;
	CambiosVistos = Cambios;
	// The textures of those in view go up before the walk (SubirTexturasPorDelante).
	TArray<const UTexture2D*>& PorSubir = TexturasPorDelante;
	int64 Vertices = 0;
	for (const FDelMundo::FPrimitiva& Pr : DelMundo.Primitivas)
	{
		if (Pr.Tipo != FDelMundo::Procedural) continue;
		const UProceduralMeshComponent* Proc = static_cast<const UProceduralMeshComponent*>(Pr.Componente);
		const uint64 K = ClaveProcedural(Proc);
		const uint64 Version = VersionProcedural(Proc);
		if (const FEntrada* E = Procedurales.Find(K); (E && E->Version == Version) || SubidasPreparadas.Find(K)) continue;
		FBox Local;
		for (int32 I = 0; I < Proc->GetNumSections(); ++I)
		{
			const FProcMeshSection& S = *Proc->GetProcMeshSection(I);
			Vertices += S.Posiciones.Num();
			if (S.bVisible && !S.Indices.IsEmpty()) Local += S.Limites;
		}
		const int64 Enteros = TriangulosEnteros(Proc);
		if (ConLejanasAntes(Proc, Enteros)) continue; // worked out with its far versions (SubidasConLejanas)
		if (TexturaEnPartes(Proc))
		{
			CambiosVistos = ~uint64(0); // worked out once its texture is in
			continue;
		}
		if (Vertices > VerticesAdelantados ||
		    (TriangulosEnterosDelFotograma > 0 && TriangulosEnterosDelFotograma + Enteros > Calidad.TriangulosEnterosPorFotograma))
		{
			CambiosVistos = ~uint64(0); // the rest next frame
			break;
		}
		TriangulosEnterosDelFotograma += Enteros;
		if (EnLaVistaDelFotograma(Local, Pr.Transformada))
			for (int32 I = 0; I < Proc->GetNumMaterials(); ++I)
				if (const UTexture2D* T = Leer(Proc->GetMaterial(I)).Textura)
				{
					PorSubir.Add(T);
					Texturas.Preparar(T); // its levels on a worker meanwhile
				}
		auto S = std::make_shared<FSubidaPreparada>();
		S->Componente = Proc;
		S->Version = Version;
		// The task holds it: one the walk took first, or one let go at the frame's end, is not worked out there.
		S->Tarea = UE::Tasks::Launch("SubidaProcedural", [S] {
			if (S->Tomar()) PrepararProcedural(S->Componente, false, S->Hecha);
		});
		SubidasPreparadas.FindOrAdd(K) = std::move(S);
	}
}

void FDibujoDelMundo::PrepararSubidasAlDia()
{
	// Every changed procedural mesh a walk draws something of (the sun's map each caster that reaches
	// its square, the picture the rest in view), worked out on the workers as the walk would (those the
	// picture meets first with their far versions), the casters first as the walks meet them; the walk
	// takes each, or works it out itself if no worker has started it. Those neither pass draws are not
	// uploaded (SeDibujaAlgo).
	AdelantadasAlDia.Reset();
	SiguienteAlDia = 0;
	VerticesAlDia = 0;
	TomadasAdelantadas = 0;
	for (const bool bCasters : {true, false})
		for (const FDelMundo::FPrimitiva& Pr : DelMundo.Primitivas)
		{
			if (Pr.Tipo != FDelMundo::Procedural || Pr.bSombrea != bCasters || (Pr.Lote && !Pr.bEnParteEnLote)) continue;
			const UProceduralMeshComponent* Proc = static_cast<const UProceduralMeshComponent*>(Pr.Componente);
			const uint64 K = ClaveProceduralDe(Pr);
			const uint64 Version = VersionProcedural(Proc);
			if (const FEntrada* E = Procedurales.Find(K); (E && E->Version == Version) || SubidasPreparadas.Find(K)) continue;
			const bool bEnLaSombra = bCasters && EnCurso.bSombra && SeDibujaAlgo(Pr, true);
			if (!bEnLaSombra && !SeDibujaAlgo(Pr, false)) continue;
			auto S = std::make_shared<FSubidaPreparada>();
			S->Componente = Proc;
			S->Version = Version;
			// The sun's map meets it first and draws it whole: it goes up as the map meets it, and a worker builds
			// its far versions meanwhile, taken as the picture meets it (RecogerLejanasDe).
			S->bConLejanas = !bEnLaSombra;
			for (int32 I = 0; I < Proc->GetNumSections(); ++I) S->Vertices += Proc->GetProcMeshSection(I)->Posiciones.Num();
			if (LejanasAdelantadas) S->Adelantada = LejanasAdelantadas->Tomar(K, Version);
			TomadasAdelantadas += S->Adelantada != nullptr;
			AdelantadasAlDia.Add(S);
			SubidasPreparadas.FindOrAdd(K) = std::move(S);
		}
	// What this picture does not draw is not kept for it.
	if (LejanasAdelantadas) LejanasAdelantadas->Olvidar();
	LanzarAdelantadasAlDia();
}

void FDibujoDelMundo::PrepararTexturasAlDia()
{
	// Each chain waits for the walk with its first level's copy: a bound on those worked out at once keeps
	// the peak of a town's picture, with many, near the one without (the rest are made as the walk meets them).
	constexpr int64 BytesAdelantados = int64(32) << 20;
	int64 Bytes = 0;
	std::unordered_set<const UTexture2D*> Vistas;
	const FCamaraDeDibujo& Cam = EnCurso.Cam;
	for (const FDelMundo::FPrimitiva& Pr : DelMundo.Primitivas)
	{
		// Those out of view draw no texture into the picture (a cut-out's into the map goes up as the map meets it).
		if (Pr.Tipo == FDelMundo::Procedural && !SeDibujaAlgo(Pr, false)) continue;
		if (Pr.Tipo == FDelMundo::Estatico && Pr.Malla)
		{
			const FBox B = Pr.Malla->LimitesDeTodosLosLOD().TransformBy(Pr.Transformada);
			if (B.IsValid && FueraDeVista(RelativaALaCamara(B, Cam), Cam)) continue;
		}
		for (int32 I = 0; I < Pr.Componente->GetNumMaterials(); ++I)
			if (const UTexture2D* T = Leer(Pr.Componente->GetMaterial(I)).Textura; T && !Texturas.AlDia(T) && Vistas.insert(T).second)
			{
				if (Bytes >= BytesAdelantados) return;
				Bytes += int64(T->GetSizeX()) * T->GetSizeY() * 4;
				Texturas.Preparar(T);
			}
	}
}

void FDibujoDelMundo::LanzarAdelantadasAlDia()
{
	// What is worked out ahead waits in memory for the walk: a bound on its vertices keeps a world's first
	// picture from holding every mesh laid out at once, besides its buffers.
	const int64 Tope = std::max<int64>(Calidad.VerticesAdelantados, 1) * 2;
	while (SiguienteAlDia < AdelantadasAlDia.Num())
	{
		const std::shared_ptr<FSubidaPreparada> S = AdelantadasAlDia[SiguienteAlDia].lock();
		if (S && S->Estado == 0 && VerticesAlDia > 0 && VerticesAlDia + S->Vertices > Tope) break;
		++SiguienteAlDia;
		if (!S || S->Estado != 0) continue; // the walk got there first
		VerticesAlDia += S->Vertices;
		// The task holds it: one the walk took first, or one let go at the frame's end, is not worked out there.
		S->Tarea = UE::Tasks::Launch("SubidaProceduralAlDia", [S] {
			if (!S->Tomar()) return;
			PrepararProcedural(S->Componente, S->bConLejanas, S->Hecha, 0, true, S->Adelantada.get());
			// A caster's far versions start at once, not once the sun's map meets it.
			if (!S->bConLejanas) AdelantarLejanas(S->Hecha, S->Adelantada.get());
			S->Adelantada.reset();
		});
	}
}

bool FDibujoDelMundo::SeDibujaAlgo(const FDelMundo::FPrimitiva& Pr, bool bSombra) const
{
	// As the walk tests the box its upload would have: the sections drawn, in the world.
	const UProceduralMeshComponent* Proc = static_cast<const UProceduralMeshComponent*>(Pr.Componente);
	FBox Local;
	for (int32 I = 0; I < Proc->GetNumSections(); ++I)
		if (const FProcMeshSection& S = *Proc->GetProcMeshSection(I); S.bVisible && !S.Indices.IsEmpty()) Local += S.Limites;
	if (!Local.IsValid) return false;
	const FCamaraDeDibujo& Cam = EnCurso.Cam;
	const FBox Caja = RelativaALaCamara(Local.TransformBy(Pr.Transformada), Cam);
	if (Proc->LDMaxDrawDistance > 0.f && DistanciaAlOrigen(Caja) > Proc->LDMaxDrawDistance) return false;
	return bSombra ? Sombra.Toca(Caja, &Cam) : !FueraDeVista(Caja, Cam);
}

bool FDibujoDelMundo::TexturaEnPartes(const UProceduralMeshComponent* P)
{
	bool bEnPartes = false;
	for (int32 I = 0; I < P->GetNumMaterials(); ++I)
		if (const UTexture2D* T = Leer(P->GetMaterial(I)).Textura; Texturas.PorPartes(T))
		{
			Texturas.EmpezarPorPartes(T);
			bEnPartes = true;
		}
	return bEnPartes;
}

bool FDibujoDelMundo::TexturaPorSubir(const UProceduralMeshComponent* P)
{
	for (int32 I = 0; I < P->GetNumMaterials(); ++I)
		if (const UTexture2D* T = Leer(P->GetMaterial(I)).Textura; T && !Texturas.AlDia(T) && !TexturasDelFotograma.Contains(T)) return true;
	return false;
}

bool FDibujoDelMundo::EnLaVistaDelFotograma(const FBox& Local, const FTransform& T, float DistanciaMaxima) const
{
	if (!Local.IsValid) return false;
	const FBox B = Local.TransformBy(T);
	const FBox Relativa(B.Min - EnCurso.Cam.Posicion, B.Max - EnCurso.Cam.Posicion);
	return !FueraDeVista(Relativa, EnCurso.Cam) && (DistanciaMaxima <= 0.f || DistanciaAlOrigen(Relativa) <= DistanciaMaxima);
}

bool FDibujoDelMundo::AdelantarTexturas(const FDelMundo::FPrimitiva& K)
{
	const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(K.Componente);
	if (!TexturaPorSubir(P) || !EnLaVistaDelFotograma(CajaDeLoDibujado(*P), K.Transformada, P->LDMaxDrawDistance)) return false;
	for (int32 I = 0; I < P->GetNumMaterials(); ++I)
		if (const UTexture2D* T = Leer(P->GetMaterial(I)).Textura; T && !Texturas.AlDia(T)) TexturasPorDelante.Add(T);
	return true;
}

void FDibujoDelMundo::ContarTexturas(const UProceduralMeshComponent* P)
{
	if (bLejanasAlDia) return;
	for (int32 I = 0; I < P->GetNumMaterials(); ++I) ContarTextura(Leer(P->GetMaterial(I)).Textura);
}

void FDibujoDelMundo::ContarTextura(const UTexture2D* T)
{
	if (T && !Texturas.AlDia(T) && !TexturasDelFotograma.Contains(T))
	{
		TexturasDelFotograma.Add(T);
		TexelesDelFotograma += int64(T->GetSizeX()) * T->GetSizeY();
	}
}

void FDibujoDelMundo::SubirTexturasPorDelante()
{
	if (TexturasPorDelante.IsEmpty() && !Texturas.HayPorPartes()) return;
	// What the walk finds bound stays as it was: the uploads bind on a unit no program reads (the
	// texture bound on one would have to be asked of the driver, which waits there for every command
	// sent, the sun's map among them, where the driver has a thread of its own; the unit it knows).
	constexpr GLenum UnidadDeSubidas = GL_TEXTURE7;
	GLint Unidad = 0;
	glGetIntegerv(GL_ACTIVE_TEXTURE, &Unidad);
	glActiveTexture(UnidadDeSubidas);
	// Those of meshes taken go up; the others while the frame's bound lasts. A large new one goes in parts.
	for (const UTexture2D* T : TexturasPorDelante)
		if (Texturas.PorPartes(T)) Texturas.EmpezarPorPartes(T);
		else if (TexturasDelFotograma.Contains(T) || !TexelesGastados())
		{
			ContarTextura(T);
			Texturas.De(T, true);
		}
	// The parts that fit what is left of the bound, at least one; one still going spends the rest.
	if (Texturas.HayPorPartes())
	{
		TexelesDelFotograma += Texturas.SeguirPorPartes(Calidad.TexelesPorFotograma - TexelesDelFotograma);
		if (Texturas.HayPorPartes()) TexelesDelFotograma = std::max(TexelesDelFotograma, Calidad.TexelesPorFotograma);
	}
	glActiveTexture(GLenum(Unidad));
	TexturasPorDelante.Reset();
}

bool FDibujoDelMundo::LlenarBuferes(FEntrada& E, uint64 De, const FProceduralPreparada& Hecha)
{
	if (E.LlenadoDe != De)
	{
		if (!E.PorLlenar.IsEmpty()) glDeleteBuffers(E.PorLlenar.Num(), E.PorLlenar.GetData());
		E.PorLlenar.Reset();
		E.LlenadoDe = De;
	}
	// A picture that settles takes it whole; a window's frame makes at least one buffer.
	const int64 Tope = bLejanasAlDia || Calidad.BytesDeMallaPorFotograma <= 0 ? std::numeric_limits<int64>::max() : Calidad.BytesDeMallaPorFotograma;
	int32 Hechos = 0;
	for (const FProceduralPreparada::FSeccion& H : Hecha.Secciones)
	{
		if (!H.bDibujada) continue;
		if (2 * ++Hechos <= E.PorLlenar.Num()) continue;
		const int64 Vertices = int64(H.Vertices.Num()) * int64(sizeof(float)), Indices = int64(H.Ordenados.Num()) * int64(sizeof(uint32));
		if (BytesDeMallaDelFotograma > 0 && BytesDeMallaDelFotograma + Vertices + Indices > Tope) return false;
		// Made through a binding no vertex array keeps.
		for (const auto& [Datos, Bytes] : {std::pair<const void*, int64>{H.Vertices.GetData(), Vertices}, {H.Ordenados.GetData(), Indices}})
		{
			E.PorLlenar.Add(NuevoBufer());
			glBindBuffer(GL_COPY_WRITE_BUFFER, E.PorLlenar.Last());
			DatosDeBufer(GL_COPY_WRITE_BUFFER, GLsizeiptr(Bytes), Datos, GL_STATIC_DRAW);
		}
		glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
		BytesDeMallaDelFotograma += Vertices + Indices;
	}
	return true;
}

int64 FDibujoDelMundo::TriangulosEnteros(const UProceduralMeshComponent* P) const
{
	if (bLejanasAlDia || ToleranciaLejana <= 0.0) return 0;
	int64 N = 0;
	for (int32 I = 0; I < P->GetNumSections(); ++I)
		if (const FProcMeshSection& S = *P->GetProcMeshSection(I); S.bVisible) N += S.Indices.Num() / 3;
	return N;
}

bool FDibujoDelMundo::ConLejanasAntes(const UProceduralMeshComponent* P, int64 Enteros) const
{
	// Shared sections are drawn by every component that holds them, whole as many times; they never change.
	return Enteros > Calidad.TriangulosEnterosPorFotograma || (Enteros > 0 && P->SeccionesCompartidas());
}

std::shared_ptr<FSubidaPreparada> FDibujoDelMundo::TomarSubidaPreparada(uint64 ClaveDeMalla, bool bSoloSiEmpezada)
{
	auto It = SubidasPreparadas.find(ClaveDeMalla);
	if (It == SubidasPreparadas.end() || (bSoloSiEmpezada && It->second->Estado == 0)) return nullptr;
	std::shared_ptr<FSubidaPreparada> S = std::move(It->second);
	SubidasPreparadas.erase(It);
	if (S->Vertices > 0 && S->Tarea.IsValid())
	{
		VerticesAlDia -= S->Vertices;
		S->Vertices = 0;
		LanzarAdelantadasAlDia();
	}
	if (S->Tomar())
	{
		PrepararProcedural(S->Componente, S->bConLejanas, S->Hecha, 0, S->bConLejanas, S->Adelantada.get());
		if (!S->bConLejanas && S->Adelantada) AdelantarLejanas(S->Hecha, S->Adelantada.get());
		S->Adelantada.reset();
		S->bHechaAqui = true;
	}
	else S->Tarea.Wait();
	return S;
}

void FDibujoDelMundo::SoltarSubidasPreparadas()
{
	// The sections of those worked out with their far versions are copied before the game goes on.
	for (const std::shared_ptr<FSubidaConLejanas>& S : CopiasDelFotograma) S->Copiar();
	CopiasDelFotograma.Reset();
	// One a worker is at is waited for, since it reads the component; the rest are not started.
	for (auto& [Clave, S] : SubidasPreparadas)
		if (!S->Tomar()) S->Tarea.Wait();
	SubidasPreparadas.Reset();
	AdelantadasAlDia.Reset();
	SiguienteAlDia = 0;
	VerticesAlDia = 0;
}

void FDibujoDelMundo::RecogerLejanas(bool bEsperar)
{
	bool bSubidas = false;
	for (int32 K = 0; K < ConLejanas.Num();)
	{
		FEntrada* Entrada = Procedurales.Find(ConLejanas[K]);
		if (!Entrada || !Entrada->Lejanas)
		{
			ConLejanas.RemoveAt(K);
			continue;
		}
		FEntrada& E = *Entrada;
		if (!bEsperar && !E.Lejanas->Tarea.IsCompleted())
		{
			++K;
			continue;
		}
		bSubidas = PonerLejanasHechas(E) || bSubidas;
		ConLejanas.RemoveAt(K);
	}
	if (bSubidas) glBindVertexArray(0);
}

bool FDibujoDelMundo::PonerLejanasHechas(FEntrada& E)
{
	E.Lejanas->Tarea.Wait();
	bool bSubidas = false;
	for (const FLejanasEnCurso::FSeccion& F : E.Lejanas->Secciones)
	{
		// The pieces' indices again with the versions after them, into the same buffer.
		glBindVertexArray(E.Secciones[F.PrimeraPieza].Vao);
		DatosDeBufer(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(size_t(F.Indices.Num()) * sizeof(uint32)), F.Indices.GetData(), GL_STATIC_DRAW);
		PonerLejanas(E, F.PrimeraPieza, F.Lejanos);
		PonerTramos(E, F.PrimeraPieza, F.Tramos, F.Donde);
		bSubidas = true;
	}
	E.Lejanas.reset();
	return bSubidas;
}

int32 FDibujoDelMundo::LejanasEnCurso() const
{
	int32 N = 0;
	for (const uint64 K : ConLejanas)
		if (const FEntrada* E = Procedurales.Find(K)) N += E->Lejanas != nullptr;
	return N;
}

void FDibujoDelMundo::DibujarImagen(const FCamaraDeDibujo& Cam, const FLuz& Luz, bool bSombra)
{
	FCuenta& Cuenta = UltimoFotograma;
	// Parts of the last frame's size (the last part is handed over with the whole frame); none while broken down.
	// A first picture has no last frame: parts of about as many triangles as a start place's picture's
	// quarter, so the rasteriser fills the first while the rest is sent (and the scene it holds binned at
	// once is a part's, not the whole picture's).
	constexpr int64 TriangulosPorParteDeLaPrimera = 1 << 16;
	const int32 Partes = std::clamp(Calidad.PartesDeLaImagen, 1, 16);
	TamanoDeParte = Partes > 1 && !bDesglosar ? (TriangulosDeLaImagen > 0 ? TriangulosDeLaImagen / Partes : TriangulosPorParteDeLaPrimera) : 0;
	SiguienteParte = Cuenta.Triangulos + TamanoDeParte;
	Envio.DepthMask(GL_TRUE);
	Envio.ClearDepth(0.0);
	Envio.ClearStencil(0);
	Envio.StencilMask(0xFF);
	Envio.Clear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
	MarcaDelPrepaso = 1;
	ClaseEnLaUnidad0 = ClasesDeTextura - 1;
	Envio.Enable(GL_DEPTH_TEST);
	Envio.DepthFunc(GL_GREATER);
	const FLucesLocales Luces = LucesLocales(DelMundo.Puntuales, Cam, Calidad.LucesLocales);
	Cuenta.Luces = Luces.Num;
	// What every mesh of the frame is lit and fogged with, into either mesh program.
	auto UniformesDelFotograma = [&](GLuint P) {
		const FUbicacionesDePrograma& U = UbicacionesDe(P);
		PonerVistaYLuz(Envio, P, U.Fotograma, Luz, Cam);
		Envio.Uniform3fv(U.Malla.UPosLuz, FLucesLocales::Maximo, Luces.Posicion);
		Envio.Uniform3fv(U.Malla.UColorLuz, FLucesLocales::Maximo, Luces.Color);
		Envio.Uniform1fv(U.Malla.URadioLuz, FLucesLocales::Maximo, Luces.Radio);
		Envio.Uniform1i(U.Fotograma.UTextura, 0);
		Envio.Uniform1i(U.Fotograma.USombra, 1);
		Envio.Uniform1f(U.Fotograma.UConSombra, bSombra ? 1.f : 0.f);
		Envio.UniformMatrix4fv(U.Fotograma.UMuestreoSombra, 1, GL_FALSE, Sombra.Muestreo.M);
		Envio.Uniform1f(U.Fotograma.UTexelSombra, Sombra.Texel);
	};
	if (bSombra)
	{
		Envio.ActiveTexture(GL_TEXTURE1);
		Envio.BindTexture(GL_TEXTURE_2D, Sombra.Textura);
		Envio.ActiveTexture(GL_TEXTURE0);
	}
	PonerVistaYLuz(Envio, Impostores.Programa(), UbicacionesDe(Impostores.Programa()).Fotograma, Luz, Cam);
	Envio.UseProgram(ProgramaProfundidad);
	Envio.UniformMatrix4fv(UbicacionDeUniforme(ProgramaProfundidad, "uVistaProy"), 1, GL_FALSE, Cam.VistaProy.M);
	FPase Pase;
	Pase.Dueno = this;
	Pase.PrepararPrograma = UniformesDelFotograma;
	// Without the sun's map every mesh takes the programs that do not read it.
	Pase.Lectura = bSombra ? Cuatro : SinMapa;
	Pase.LecturaSinSombra = bSombra ? SinMapa : -1;
	Pase.Luces = &Luces;
	Pase.LucesPuestas = Pase.TodasLasLuces();
	Pase.LucesDelFotograma = Luces.Num;
	Pase.SolesDelFotograma = Luz.NumSoles;
	if (bSombra) Pase.Sombra = &Sombra;
	ProgramaActivo = Pase.Usar(0, 0);
	Recorrer(Cam, Pase);
	CortarCaras(false);
	DibujarTarjetasPendientes();
	DibujarTarjetasSueltas();
	// The deferred sections take every light and the sun's map: every program takes the frame's lights again.
	Pase.Luces = nullptr;
	Pase.Sombra = nullptr;
	Pase.bLeeSombra = true;
	Pase.Preparados.Reset();
	ProgramaActivo = Pase.Usar(0, 0);

	// The deferred sections, each with what it was to be drawn with.
	auto Diferidas = [&](const TArray<FPase::FPendiente>& Lista) {
		Pase.bDiferidas = true;
		for (const FPase::FPendiente& T : Lista)
		{
			Pase.Modelo = T.Modelo;
			Pase.Corte = T.Corte;
			Pase.SRGB = T.SRGB;
			Envio.UniformMatrix4fv(Pase.UModelo, 1, GL_FALSE, T.Modelo.M);
			Envio.Uniform1f(Pase.UCorte, T.Corte);
			Envio.Uniform1f(Pase.USRGB, T.SRGB);
			Envio.BindVertexArray(T.Vao);
			if (T.VboInstancias) ApuntarInstancias(Envio, T.VboInstancias, T.PrimeraInstancia);
			else
			{
				Envio.VertexAttrib4f(3, 1, 0, 0, 0);
				Envio.VertexAttrib4f(4, 0, 1, 0, 0);
				Envio.VertexAttrib4f(5, 0, 0, 1, 0);
			}
			DibujarSeccion(T.Seccion, T.Vao, T.Material, T.Instancias, Pase);
		}
		Envio.BindVertexArray(0);
	};
	// Cut-outs after the opaque, with the program that cuts them.
	if (!Pase.Recortadas.IsEmpty())
	{
		ProgramaActivo = Pase.Usar(1, 0);
		Diferidas(Pase.Recortadas);
		CortarCaras(false);
		ProgramaActivo = Pase.Usar(0, 0);
	}
	// The sky where no opaque surface was drawn, after them, so that only its own pixels are shaded:
	// at the far end of the depth range, it passes only where the depth is still the cleared one.
	const FCuenta AntesDelCielo = Cuenta;
	const FInstante DesdeElCielo = bDesglosar ? (glFinish(), Ahora()) : FInstante();
	Envio.UseProgram(ProgramaCielo);
	const FVector D = Cam.Derecha / Cam.EscalaX, A = Cam.Arriba / Cam.EscalaY;
	Envio.Uniform3f(UbicacionDeUniforme(ProgramaCielo, "uAdelante"), float(Cam.Adelante.X), float(Cam.Adelante.Y), float(Cam.Adelante.Z));
	Envio.Uniform3f(UbicacionDeUniforme(ProgramaCielo, "uDerecha"), float(D.X), float(D.Y), float(D.Z));
	Envio.Uniform3f(UbicacionDeUniforme(ProgramaCielo, "uArriba"), float(A.X), float(A.Y), float(A.Z));
	Envio.Uniform3f(UbicacionDeUniforme(ProgramaCielo, "uHorizonte"), Luz.Horizonte.R, Luz.Horizonte.G, Luz.Horizonte.B);
	Envio.Uniform3f(UbicacionDeUniforme(ProgramaCielo, "uCenit"), Luz.Cenit.R, Luz.Cenit.G, Luz.Cenit.B);
	Envio.BindVertexArray(VaoVacio);
	Envio.DepthFunc(GL_GEQUAL);
	Envio.DepthMask(GL_FALSE);
	Contar([this] { Envio.DrawArrays(GL_TRIANGLES, 0, 3); });
	Envio.DepthMask(GL_TRUE);
	Envio.DepthFunc(GL_GREATER);
	Envio.BindVertexArray(0);
	Envio.UseProgram(ProgramaActivo);
	++Cuenta.Llamadas;
	++Cuenta.Triangulos;
	if (bDesglosar) Anotar("Cielo", AntesDelCielo, DesdeElCielo);

	// Translucent surfaces over everything opaque, the farthest first, each over what is behind it.
	if (!Pase.Translucidas.IsEmpty())
	{
		std::sort(Pase.Translucidas.begin(), Pase.Translucidas.end(), [](const FPase::FPendiente& X, const FPase::FPendiente& Y) {
			return X.Distancia != Y.Distancia ? X.Distancia > Y.Distancia : X.Orden < Y.Orden;
		});
		Envio.Enable(GL_BLEND);
		Envio.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
		Envio.DepthMask(GL_FALSE);
		Diferidas(Pase.Translucidas);
		CortarCaras(false);
		Envio.DepthMask(GL_TRUE);
		Envio.Disable(GL_BLEND);
	}
	TriangulosDeLaImagen = Cuenta.Triangulos;
	// The last part is filled in while what follows the picture (the occlusion boxes) is sent.
	if (TamanoDeParte > 0) Envio.Flush();
	TamanoDeParte = 0;
}

void FDibujoDelMundo::DibujarImagenEnFranjas(const FCamaraDeDibujo& Cam, const FLuz& Luz, bool bSombra)
{
	// While broken down, each kind's draws are timed as they are sent: one strip, drawn as it is sent.
	const int32 N = bDesglosar || bSinFranjas || !HacerContextoDeFranja ? 1 : std::clamp(Calidad.FranjasDeLaImagen, 1, 8);
	if (N != Franjas.Num())
	{
		if (Franjas.Iniciar(N, HacerContextoDeFranja) < N)
		{
			UE_LOG(LogTemp, Warning, "[MulvoRender] Sin contextos para las franjas de la imagen: se dibuja entera");
			Franjas.Terminar();
			bSinFranjas = true;
		}
	}
	if (Franjas.Num() <= 1)
	{
		DibujarImagen(Cam, Luz, bSombra);
		return;
	}
	Envio.Grabar(true);
	Envio.Empezar();
	DibujarImagen(Cam, Luz, bSombra);
	Envio.Acabar();
	Envio.Grabar(false);
	Franjas.Enviar(Envio);
}

namespace
{
	// A caster whose draws into the sun's map changed counts as moving for this many frames after;
	// the casters new to the map join the still ones in batches at least this many frames apart.
	constexpr uint64 QuietudDeUnLanzador = 300;
	constexpr uint64 EsperaDeLosNuevos = 30;
	// One uploaded again may be again soon after (cells fill in in steps): it waits a while longer.
	constexpr uint64 EsperaDeLosRehechos = 90;
}

void FDibujoDelMundo::DigerirVistaDeSombra(uint64& H) const
{
	Mezclar(H, Sombra.VistaProy);
	for (const uint64 V : {uint64(uint32(Sombra.Resolucion)), uint64(Sombra.Hechos), uint64(bProfundidadDeCeroAUno)}) Mezclar(H, V);
}

void FDibujoDelMundo::DibujarEnLaSombra(const FCamaraDeDibujo& Cam, bool bQuieto, bool bLimpiar, const TArray<FEnOrden>* Lista, bool bCopiar, FPase* Pase)
{
	FPase Propio;
	FPase& P = Pase ? *Pase : Propio;
	Sombra.Empezar(VistaDeLaImagen, bQuieto, bLimpiar);
	if (bCopiar) Sombra.CopiarQuieto();
	for (const GLuint S : {ProgramaSombraSolida, ProgramaSombra})
	{
		glUseProgram(S);
		glUniformMatrix4fv(UbicacionDeUniforme(S, "uVistaProy"), 1, GL_FALSE, Sombra.VistaProy.M);
		glUniform1i(UbicacionDeUniforme(S, "uTextura"), 0);
	}
	P.bSombra = true;
	P.Ubicar(UbicacionesDe(ProgramaSombra).Malla);
	P.ProgramaDeSombra = ProgramaSombra;
	Recorrer(Cam, P, Lista);
	CortarCaras(false);
	Sombra.Acabar();
}

void FDibujoDelMundo::DibujarSombra(const FCamaraDeDibujo& Cam)
{
	FCuenta& Cuenta = UltimoFotograma;
	MsDeLaHuella = MsDeLoQuieto = MsDelMapa = 0;
	double Desde = RelojEnMs();
	// The time since the last mark, into one of the stages.
	auto Marcar = [&Desde](double& Etapa) {
		const double T = RelojEnMs();
		Etapa += T - Desde;
		Desde = T;
	};
	auto Digerir = [&](uint64& H) { DigerirVistaDeSombra(H); };
	// A frame that would draw into the map exactly what it holds keeps it: the walk is made
	// without drawing, and the digest of its draws compared. A camera or sun that moved changes
	// every draw.
	uint64 Vista = 0;
	Mezclar(Vista, Cam.VistaProy);
	Mezclar(Vista, Sombra.VistaProy);
	for (int32 I = 0; I < 3; ++I)
	{
		const double D = Cam.Posicion[I];
		uint64 B;
		std::memcpy(&B, &D, 8);
		Mezclar(Vista, B);
	}
	const bool bMismaVista = Calidad.bGuardarSombra && HuellaDeSombra != 0 && Vista == VistaDeLaSombra;
	// A view new this frame after one that stayed (the sun moved a step): the casters keep what they
	// were, still or moving, and the still map is drawn again. Views new frame after frame (the camera
	// moving) draw the map whole, in one walk.
	const bool bPartir = bMismaVista || (Calidad.bGuardarSombra && Calidad.bPartirSombra && HuellaQuieta != 0 && !bVistaNuevaAntes);
	bVistaNuevaAntes = !bMismaVista;
	// Each caster walked, against what it drew the frames before (a change only counts under the same view).
	TArray<FEnOrden>& Quietos = QuietosDelMapa;
	TArray<FEnOrden>& Moviles = MovilesDelMapa;
	TArray<uint64>& HuellasQuietas = HuellasQuietasDelMapa; // each still one's digest, in the list's order
	Quietos.Reset();
	Moviles.Reset();
	HuellasQuietas.Reset();
	int32 Promovibles = 0;
	auto Anotar = [&](const FEnOrden& O, uint64 Propia, uint64 Subidas, bool bDibuja) {
		FLanzador& L = LanzadorDe(*O.Primitiva);
		if (L.Visto == 0) L.Desde = Fotograma + EsperaDeLosNuevos;
		else if (bMismaVista && L.Huella != Propia)
		{
			// Uploaded again (a cell filling in) it is as good as new; otherwise it moved, and may move on.
			L.Desde = Fotograma + (L.Subidas != Subidas ? EsperaDeLosRehechos : QuietudDeUnLanzador);
			L.bQuieto = false;
		}
		L.Huella = Propia;
		L.Subidas = Subidas;
		L.Visto = Fotograma;
		// The frame that takes a step of the sun: one the new still map holds as it draws now joins the still ones.
		if (bPasoTomado && !L.bQuieto && Fotograma >= L.Desde)
			if (const auto Es = MiembrosQuietos.find(Clave(O.Primitiva->Componente)); Es != MiembrosQuietos.end() && Es->second == Propia)
				L.bQuieto = true;
		if (!bDibuja) return;
		if (L.bQuieto)
		{
			Quietos.Add(O);
			HuellasQuietas.Add(Propia);
		}
		else
		{
			Moviles.Add(O);
			Promovibles += Fotograma >= L.Desde;
		}
	};
	// Those not walked this time are gone from the map.
	auto Olvidar = [&] {
		LanzadoresRepasados = Fotograma;
	};
	auto Guardar = [&](uint64 Huella) {
		HuellaDeSombra = Calidad.bGuardarSombra ? Huella | 1 : 0;
		VistaDeLaSombra = Vista;
		LlamadasEnLaSombra = Cuenta.LlamadasDeSombra;
		TriangulosEnLaSombra = Cuenta.TriangulosDeSombra;
	};
	auto DibujarEn = [&](bool bQuieto, bool bLimpiar, const TArray<FEnOrden>* Lista, bool bCopiar, FPase& Pase) {
		DibujarEnLaSombra(Cam, bQuieto, bLimpiar, Lista, bCopiar, &Pase);
	};
	if (SolPorVenir.bPorDibujar)
	{
		DibujarQuietoPorVenir(Cam);
		Marcar(MsDeLoQuieto);
	}

	if (bPartir)
	{
		FPase Pase;
		Pase.bSombra = Pase.bSoloHuella = true;
		Pase.Lanzador = Anotar;
		Recorrer(Cam, Pase);
		Olvidar();
		uint64 Huella = Pase.Huella;
		Digerir(Huella);
		Marcar(MsDeLaHuella);
		bSombraGuardada = bMismaVista && (Huella | 1) == HuellaDeSombra;
		if (bSombraGuardada)
		{
			Cuenta.LlamadasDeSombra = LlamadasEnLaSombra;
			Cuenta.TriangulosDeSombra = TriangulosEnLaSombra;
			++SombrasGuardadas;
			return;
		}
		// What the still map should hold now; the casters that may join it do when it is drawn anyway, or
		// when the last time was a while ago.
		// Whatever their order: the map keeps the nearest depth of all (the walk meets them in another order
		// after a view new the frame before, and the map would be drawn again the same).
		TArray<uint64>& EnOrden = HuellasEnOrden;
		auto HuellaDeLoQuieto = [&] {
			EnOrden = HuellasQuietas;
			std::sort(EnOrden.begin(), EnOrden.end());
			uint64 H = 0;
			for (const uint64 Propia : EnOrden) Mezclar(H, Propia);
			Digerir(H);
			return H | 1;
		};
		const bool bDividir = Calidad.bPartirSombra && Sombra.HayQuieto();
		uint64 Quieta = bDividir ? HuellaDeLoQuieto() : 0;
		// Not while a step of the sun waits with its still map drawn: the casters join it after.
		const bool bPromover = bDividir && !SolPorVenir.bActivo && Promovibles > 0 &&
		                       (Quieta != HuellaQuieta || Fotograma >= UltimaQuieta + EsperaDeLosNuevos);
		if (bPromover)
		{
			TArray<FEnOrden> Siguen;
			// In the walk's order, as the map drawn whole takes them.
			TArray<FEnOrden> Todos = Quietos;
			Todos.Append(Moviles);
			Quietos.Reset();
			HuellasQuietas.Reset();
			for (const FEnOrden& O : Todos)
			{
				FLanzador& L = LanzadorDe(*O.Primitiva);
				L.bQuieto = L.bQuieto || Fotograma >= L.Desde;
				(L.bQuieto ? Quietos : Siguen).Add(O);
				if (L.bQuieto) HuellasQuietas.Add(L.Huella);
			}
			Moviles = std::move(Siguen);
			Quieta = HuellaDeLoQuieto();
		}
		// With nothing moving, over a copy of a still map that holds them all as they are (a step of the sun
		// drawn ahead), which is the map drawn whole; else the map is drawn whole.
		if (bDividir && !Quietos.IsEmpty() && (!Moviles.IsEmpty() || Quieta == HuellaQuieta))
		{
			const FCuenta AntesDelMapa = Cuenta;
			if (Quieta != HuellaQuieta)
			{
				// The still casters by key, with their digests. When every one the map holds is still in it as
				// it was, under the same view, only those new to it are drawn over it: the map keeps the nearest
				// depth whatever the order, so it is the one drawn whole (casters that joined while cells stream
				// in, or while the sun's direction is kept, would otherwise draw the whole still map again).
				std::unordered_map<uint64, uint64> Miembros;
				Miembros.reserve(size_t(Quietos.Num()));
				for (int32 I = 0; I < Quietos.Num(); ++I) Miembros[Clave(Quietos[I].Primitiva->Componente)] = HuellasQuietas[I];
				uint64 VistaQuieta = 0;
				Digerir(VistaQuieta);
				// A still map drawn now replaces the one drawn ahead for a step of the sun, which then comes as it would.
				const bool bSobreElPorVenir = SolPorVenir.bActivo;
				if (bSobreElPorVenir) SolPorVenir = FSolPorVenir();
				bool bAnadir = !bSobreElPorVenir && HuellaQuieta != 0 && VistaQuieta == VistaDeLoQuieto && MiembrosQuietos.size() < Miembros.size();
				for (auto It = MiembrosQuietos.begin(); bAnadir && It != MiembrosQuietos.end(); ++It)
				{
					const auto Ahora = Miembros.find(It->first);
					bAnadir = Ahora != Miembros.end() && Ahora->second == It->second;
				}
				FPase Todo;
				if (bAnadir)
				{
					TArray<FEnOrden> Nuevos;
					for (const FEnOrden& O : Quietos)
						if (!MiembrosQuietos.count(Clave(O.Primitiva->Componente))) Nuevos.Add(O);
					const FCuenta AntesDeLosNuevos = Cuenta;
					// Over the one in use, copied into the other, unless the other holds a newer one already.
					if (!Sombra.HayNuevo()) Sombra.CopiarAlNuevo();
					DibujarEn(true, false, &Nuevos, false, Todo);
					LlamadasQuietas += Cuenta.LlamadasDeSombra - AntesDeLosNuevos.LlamadasDeSombra;
					TriangulosQuietos += Cuenta.TriangulosDeSombra - AntesDeLosNuevos.TriangulosDeSombra;
					Cuenta.LlamadasDeSombra = AntesDeLosNuevos.LlamadasDeSombra + LlamadasQuietas;
					Cuenta.TriangulosDeSombra = AntesDeLosNuevos.TriangulosDeSombra + TriangulosQuietos;
					++SombrasQuietasAnadidas;
				}
				else
				{
					const FCuenta AntesDeLoQuieto = Cuenta;
					DibujarEn(true, true, &Quietos, false, Todo);
					LlamadasQuietas = Cuenta.LlamadasDeSombra - AntesDeLoQuieto.LlamadasDeSombra;
					TriangulosQuietos = Cuenta.TriangulosDeSombra - AntesDeLoQuieto.TriangulosDeSombra;
					++SombrasQuietasDibujadas;
				}
				MiembrosQuietos = std::move(Miembros);
				VistaDeLoQuieto = VistaQuieta;
				HuellaQuieta = Quieta;
				UltimaQuieta = Fotograma;
				Marcar(MsDeLoQuieto);
			}
			else
			{
				Cuenta.LlamadasDeSombra += LlamadasQuietas;
				Cuenta.TriangulosDeSombra += TriangulosQuietos;
			}
			// The new still map goes into use at once for a picture read back (its copy is made in the frame), or
			// with none in use of this view; a window's frame, once the map it binds holds a copy made ahead.
			uint64 VistaAhora = 0;
			Digerir(VistaAhora);
			// Still maps drawn again frame after frame keep the one in use no longer than a few frames (its
			// changed casters shadowing where they were): then the new one, and this frame's map whole.
			constexpr uint64 FotogramasSobreLaAnterior = 4;
			if (Sombra.HayNuevo() && !SolPorVenir.bActivo && (bLejanasAlDia || VistaEnUso != VistaAhora || Sombra.CopiaLista(true) ||
			                          (SobreLaAnteriorDesde && Fotograma >= SobreLaAnteriorDesde + FotogramasSobreLaAnterior)))
			{
				SobreLaAnteriorDesde = 0;
				Sombra.UsarNuevo();
				MiembrosEnUso = MiembrosQuietos;
				VistaEnUso = VistaDeLoQuieto;
				LlamadasEnUso = LlamadasQuietas;
				TriangulosEnUso = TriangulosQuietos;
			}
			if (Sombra.HayNuevo() && Sombra.CopiaLista())
			{
				// Until then over the copy of the one in use, each caster it does not hold as it is now: what
				// left it since (it moved, or changed) still shadows where it was, for these two frames.
				if (!SobreLaAnteriorDesde) SobreLaAnteriorDesde = Fotograma;
				TArray<FEnOrden> Encima;
				for (const TArray<FEnOrden>* Lista : {&Quietos, &Moviles})
					for (const FEnOrden& O : *Lista)
					{
						const auto Es = MiembrosEnUso.find(Clave(O.Primitiva->Componente));
						if (Es == MiembrosEnUso.end() || Es->second != LanzadorDe(*O.Primitiva).Huella) Encima.Add(O);
					}
				Cuenta.LlamadasDeSombra = AntesDelMapa.LlamadasDeSombra + LlamadasEnUso;
				Cuenta.TriangulosDeSombra = AntesDelMapa.TriangulosDeSombra + TriangulosEnUso;
				const FCuenta Antes = Cuenta;
				FPase Sobre;
				DibujarEn(false, false, &Encima, true, Sobre);
				Marcar(MsDelMapa);
				bSombraPartida = true;
				++SombrasPartidas;
				++SombrasSobreLaAnterior;
				LlamadasMoviles = Cuenta.LlamadasDeSombra - Antes.LlamadasDeSombra;
				TriangulosMoviles = Cuenta.TriangulosDeSombra - Antes.TriangulosDeSombra;
				// Not kept as it is: the next frame's map is another.
				Guardar(Huella ^ 0x9e3779b97f4a7c15ull);
				return;
			}
			if (!bLejanasAlDia && !Sombra.CopiaLista())
			{
				// The same map drawn whole (the nearest depth whatever the order); the still one is copied ahead for a later frame.
				Cuenta.LlamadasDeSombra = AntesDelMapa.LlamadasDeSombra;
				Cuenta.TriangulosDeSombra = AntesDelMapa.TriangulosDeSombra;
				TArray<FEnOrden> Todos = Quietos;
				Todos.Append(Moviles);
				FPase Todo;
				DibujarEn(false, true, &Todos, false, Todo);
				Marcar(MsDelMapa);
				bCopiaDeLoQuietoPorHacer = true;
				++SombrasEnteras;
				Guardar(Huella);
				return;
			}
			const FCuenta Antes = Cuenta;
			FPase Encima;
			DibujarEn(false, false, &Moviles, true, Encima);
			Marcar(MsDelMapa);
			bSombraPartida = true;
			++SombrasPartidas;
			LlamadasMoviles = Cuenta.LlamadasDeSombra - Antes.LlamadasDeSombra;
			TriangulosMoviles = Cuenta.TriangulosDeSombra - Antes.TriangulosDeSombra;
			Guardar(Huella);
			return;
		}
		// All still or all moving: the map drawn whole from the walk's casters.
		Quietos.Append(Moviles);
		FPase Todo;
		DibujarEn(false, true, &Quietos, false, Todo);
		Marcar(MsDelMapa);
		Guardar(Huella);
		++SombrasEnteras;
		return;
	}
	// A new view: the map drawn whole, each caster's draws taken for the next frame's.
	FPase Pase;
	if (Calidad.bGuardarSombra) Pase.Lanzador = Anotar;
	DibujarEn(false, true, nullptr, false, Pase);
	Marcar(MsDelMapa);
	++SombrasEnteras;
	if (Calidad.bGuardarSombra) Olvidar();
	uint64 Huella = Pase.Huella;
	Digerir(Huella);
	Guardar(Huella);
}

double FDibujoDelMundo::RelojEnMs() { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void FDibujoDelMundo::Dibujar(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, bool bAlDia)
{
	EmpezarFotograma(Mundo, Vista, Ancho, Alto, bAlDia);
	AcabarFotograma();
}

void FDibujoDelMundo::EmpezarFotograma(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, bool bAlDia, bool bConMapa)
{
	InicioDelFotograma = RelojEnMs();
	OlvidarMaterialesLeidos(); // the game may have changed them since
	SoltarSubidasPreparadas(); // of a frame started and never finished
	Texturas.EsperarCopias();
	VerticesHechosAqui = 0;
	TriangulosEnterosDelFotograma = 0;
	bConLejanasDelFotograma = false;
	BytesDeMallaDelFotograma = 0;
	TexelesDelFotograma = 0;
	TexturasDelFotograma.Reset();
	TexturasPorDelante.Reset();
	Texturas.TexelesPorParte = bAlDia ? 0 : Calidad.TexelesPorParte;
	if (!bAlDia) AdelantarAlmacenes();
	++Fotograma;
	EntradasUsadas = 0;
	// Taken at a frame's start, so that a window's frame draws what was in before it began.
	bLejanasAlDia = bAlDia;
	RecogerLejanas(bAlDia);
	UltimoFotograma = FCuenta();
	Desglose.Reset();
	TamanoDeTarjeta = std::max(double(TamanoDeImpostores()), 0.0);
	ToleranciaLejana = std::max(double(ToleranciaDeVersionesLejanas()), 0.0);
	PixelesDelPrepaso = Calidad.PixelesPorTrianguloDelPrepaso > 0.f ? Calidad.PixelesPorTrianguloDelPrepaso
	                    : bLlenadoLento                             ? std::max(Calidad.PixelesPorTrianguloSiLlenaLento, 0.f)
	                                                                : 0.f;
	FEnCurso& F = EnCurso;
	F.Cam = HacerCamara(Vista, Ancho, Alto);
	PixelesDeLaImagen = double(Ancho) * double(Alto);
	VistaDeLaImagen[2] = Ancho; // the target's, as it was bound for the frame
	VistaDeLaImagen[3] = Alto;
	Reunir(Mundo);
	HacerGruposPendientes();
	AgruparFijos();
	if (!bAlDia) PrepararSubidas();
	if (!F.Luz) F.Luz = std::make_shared<FLuz>();
	*F.Luz = LuzDelMundo(DelMundo);
	Cuatro = Calidad.MuestrasDeSombra >= 4 ? 1 : 0;
	F.bEmpezado = true;
	F.bMapaPorDibujar = true;
	if (bConMapa) EmpezarElMapa();
	OlvidarMaterialesLeidos();
}

TMap<int32, int32> FDibujoDelMundo::LadosDeTexturasEnLaVista(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto)
{
	TMap<int32, int32> Lados;
	std::unordered_set<const UTexture2D*> Vistas;
	const FCamaraDeDibujo Cam = HacerCamara(Vista, Ancho, Alto);
	for (const AActor* Actor : ActoresDe(Mundo))
	{
		if (Actor->IsPendingKill() || Actor->IsHidden()) continue;
		for (const UActorComponent* Componente : Actor->GetComponents())
		{
			const UPrimitiveComponent* P = Cast<UPrimitiveComponent>(Componente);
			if (!P || !SeDibuja(P) || !P->bRenderInMainPass) continue;
			if (FueraDeVista(RelativaALaCamara(P->LimitesVisibles(), Cam), Cam)) continue;
			for (int32 I = 0; I < P->GetNumMaterials(); ++I)
			{
				const UTexture2D* T = LeerMaterial(P->GetMaterial(I)).Textura;
				// Those whose first upload (mipmapped) takes a storage made ahead.
				if (!FTexturasGL::ConPixeles(T) || T->Filter == TF_Nearest || !FTexturasGL::DeAlmacenAdelantado(*T) || !Vistas.insert(T).second)
					continue;
				++Lados.FindOrAdd(T->GetSizeX());
			}
		}
	}
	return Lados;
}

void FDibujoDelMundo::AdelantarAlmacenesDe(const TMap<int32, int32>& Lados)
{
	for (const auto& [Lado, Numero] : Lados) Texturas.Adelantar(Lado, Numero);
}

void FDibujoDelMundo::AdelantarAlmacenes()
{
	const int32 Pedidos[2][2] = {{Calidad.LadoDeAlmacen, Calidad.AlmacenesAdelantados}, {Calidad.LadoDeAlmacenDeEnteras, Calidad.AlmacenesDeEnterasAdelantados}};
	if (Pedidos[0][0] == LadoPedido[0] && Pedidos[0][1] == AlmacenesPedidos[0] && Pedidos[1][0] == LadoPedido[1] && Pedidos[1][1] == AlmacenesPedidos[1]) return;
	// Each side's count (both asked for one side: the two together), and none of a side no longer asked for.
	auto Cuantos = [&](int32 Lado) {
		int32 N = 0;
		for (const auto& P : Pedidos) N += P[0] == Lado ? std::max(P[1], 0) : 0;
		return N;
	};
	for (const int32 Antes : LadoPedido)
		if (Antes > 0 && Cuantos(Antes) == 0) Texturas.Adelantar(Antes, 0);
	for (int32 K = 0; K < 2; ++K)
	{
		LadoPedido[K] = Pedidos[K][0];
		AlmacenesPedidos[K] = Pedidos[K][1];
		if (Pedidos[K][0] > 0 && (K == 0 || Pedidos[1][0] != Pedidos[0][0])) Texturas.Adelantar(Pedidos[K][0], Cuantos(Pedidos[K][0]));
	}
}

void FDibujoDelMundo::EmpezarElMapa()
{
	FEnCurso& F = EnCurso;
	F.bMapaPorDibujar = false;
	const FLuz& Luz = *F.Luz;
	const bool bAlDia = bLejanasAlDia;
	glDisable(GL_CULL_FACE);
	bCarasCortadas = false;
	glDisable(GL_BLEND);

	// The sun's depth map first: the picture reads it.
	const FVector HaciaSol = SolDelFotograma(FVector(Luz.HaciaSol[0], Luz.HaciaSol[1], Luz.HaciaSol[2]), bAlDia);
	F.bSombra = Luz.SolQueSombrea == 0 && Calidad.DistanciaDeSombra > 0.f &&
	            Sombra.Preparar(HaciaSol, F.Cam, Calidad.DistanciaDeSombra, Calidad.ResolucionDeSombra, bProfundidadDeCeroAUno);
	if (bAlDia)
	{
		PrepararSubidasAlDia();
		PrepararTexturasAlDia();
	}
	bSombraGuardada = bSombraPartida = bCopiaDeLoQuietoPorHacer = false;
	if (F.bSombra) DibujarSombra(F.Cam);
	else
	{
		HuellaDeSombra = HuellaQuieta = 0;
		VistaEnUso = SobreLaAnteriorDesde = 0;
		SolPorVenir = FSolPorVenir();
	}
	bPartidaAntes = bSombraPartida || bSombraGuardada;
}

FVector FDibujoDelMundo::SolDelFotograma(const FVector& HaciaSol, bool bAlDia)
{
	FSolPorVenir& V = SolPorVenir;
	const FVector Antes = SolDeLaSombra;
	const FVector Sol = SolParaLaSombra(HaciaSol, bAlDia);
	V.bPorDibujar = false;
	bPasoTomado = false;
	if (V.bActivo)
	{
		// A picture read back takes the sun as it is, and the new still map is drawn again for it.
		if (bAlDia)
		{
			V = FSolPorVenir();
			return Sol;
		}
		// Its still map not all drawn yet: the next part this frame.
		if (V.Hechas < V.Partes)
		{
			V.bPorDibujar = true;
			SolDeLaSombra = Antes;
			return Antes;
		}
		// Its copy made ahead (or waited for long enough: then the map as without the wait), the new
		// direction and what its still map holds.
		constexpr uint64 EsperaMaxima = 3;
		if (Sombra.CopiaLista(true) || Fotograma >= V.Desde + EsperaMaxima)
		{
			bPasoTomado = true;
			SolDeLaSombra = V.Sol;
			HuellaQuieta = V.Huella;
			MiembrosQuietos = std::move(V.Miembros);
			VistaDeLoQuieto = V.Vista;
			LlamadasQuietas = V.Llamadas;
			TriangulosQuietos = V.Triangulos;
			UltimaQuieta = V.Desde;
			V = FSolPorVenir();
			return SolDeLaSombra;
		}
		SolDeLaSombra = Antes;
		return Antes;
	}
	// Only where the frame before split its map over a still map of the same view: a map drawn whole, or
	// one of no moving caster, has nothing to gain. While a new still map waits for its copy (a few frames),
	// the step waits for it to be in use.
	const bool bPodria = !bAlDia && Sol != Antes && !Antes.IsZero() && bPartidaAntes && !bVistaNuevaAntes && Calidad.bGuardarSombra &&
	                     Calidad.bPartirSombra && Sombra.HayQuieto();
	constexpr uint64 EsperaAlNuevo = 6;
	if (!bPodria || !Sombra.HayNuevo()) V.RetenidoDesde = 0;
	else if (!V.RetenidoDesde) V.RetenidoDesde = Fotograma;
	if (bPodria && Sombra.HayNuevo() && Fotograma < V.RetenidoDesde + EsperaAlNuevo)
	{
		SolDeLaSombra = Antes;
		return Antes;
	}
	if (bPodria && !Sombra.HayNuevo())
	{
		V.bActivo = V.bPorDibujar = true;
		V.Sol = Sol;
		V.Desde = Fotograma;
		SolDeLaSombra = Antes;
		return Antes;
	}
	return Sol;
}

void FDibujoDelMundo::DibujarQuietoPorVenir(const FCamaraDeDibujo& Cam)
{
	FSolPorVenir& V = SolPorVenir;
	V.bPorDibujar = false;
	const FVector Ahora = SolDeLaSombra;
	const auto Preparar = [&](const FVector& Sol) {
		return Sombra.Preparar(Sol, Cam, Calidad.DistanciaDeSombra, Calidad.ResolucionDeSombra, bProfundidadDeCeroAUno);
	};
	FCuenta& Cuenta = UltimoFotograma;
	const FCuenta Antes = Cuenta;
	// The casters of this part, drawn into the still map not in use (cleared for the first).
	auto DibujarParte = [&](const TArray<FEnOrden>& Lista, FPase& Pase) {
		DibujarEnLaSombra(Cam, true, V.Hechas == 0, &Lista, false, &Pase);
		V.Llamadas += Cuenta.LlamadasDeSombra - Antes.LlamadasDeSombra;
		V.Triangulos += Cuenta.TriangulosDeSombra - Antes.TriangulosDeSombra;
		// Not this frame's map: its counts are the one drawn with the direction before.
		Cuenta.LlamadasDeSombra = Antes.LlamadasDeSombra;
		Cuenta.TriangulosDeSombra = Antes.TriangulosDeSombra;
		V.Desde = Fotograma;
		++V.Hechas;
	};
	if (V.Hechas > 0)
	{
		// A later part: its casters by their keys, each drawing what it drew in the first walk. One that
		// changed or left since draws the still map again, whole, in the next frame.
		TArray<FEnOrden> Parte;
		int32 Esperados = 0;
		for (const auto& [ClaveDeLanzador, Suya] : V.ParteDe) Esperados += Suya == V.Hechas;
		for (const FDelMundo::FPrimitiva& K : DelMundo.Primitivas)
			if (K.bSombrea)
				if (const auto Es = V.ParteDe.find(Clave(K.Componente)); Es != V.ParteDe.end() && Es->second == V.Hechas)
					Parte.Add(FEnOrden{&K});
		bool bComoEra = Parte.Num() == Esperados && Preparar(V.Sol);
		if (bComoEra)
		{
			FPase Pase;
			Pase.Lanzador = [&](const FEnOrden& O, uint64 Propia, uint64, bool bDibuja) {
				bComoEra = bComoEra && bDibuja && V.Miembros[Clave(O.Primitiva->Componente)] == Propia;
			};
			DibujarParte(Parte, Pase);
		}
		if (!bComoEra)
		{
			V.bEnUna = true;
			V.Hechas = 0;
			V.Llamadas = 0;
			V.Triangulos = 0;
			V.Miembros.clear();
			V.ParteDe.clear();
		}
		else if (V.Hechas == V.Partes) ++SombrasQuietasDibujadas;
		Preparar(Ahora);
		return;
	}
	// The still casters as the walk under the new direction meets them, with their digests: the still map
	// and its digest as the frame that takes the new direction would draw them.
	TArray<FEnOrden> Quietos;
	TArray<uint64> Huellas;
	TArray<int64> Triangulos; // each one's, in the walk
	if (Preparar(V.Sol))
	{
		FPase Pase;
		Pase.bSombra = Pase.bSoloHuella = true;
		int64 Vistos = 0;
		// With those that may join the still ones now: they join as the step is taken, while each draws as it did.
		Pase.Lanzador = [&](const FEnOrden& O, uint64 Propia, uint64, bool bDibuja) {
			const int64 Suyos = Pase.TriangulosDeSombra - Vistos;
			Vistos = Pase.TriangulosDeSombra;
			const FLanzador& L = LanzadorDe(*O.Primitiva);
			if (!bDibuja || !(L.bQuieto || Fotograma >= L.Desde)) return;
			Quietos.Add(O);
			Huellas.Add(Propia);
			Triangulos.Add(Suyos);
			V.Miembros[Clave(O.Primitiva->Componente)] = Propia;
		};
		Recorrer(Cam, Pase);
	}
	if (Quietos.IsEmpty())
	{
		// Nothing to draw ahead: the next frame takes the new direction as it comes.
		SolDeLaSombra = V.Sol;
		V = FSolPorVenir();
		Preparar(Ahora);
		return;
	}
	std::sort(Huellas.begin(), Huellas.end());
	uint64 H = 0;
	for (const uint64 Propia : Huellas) Mezclar(H, Propia);
	DigerirVistaDeSombra(H);
	V.Huella = H | 1;
	V.Vista = 0;
	DigerirVistaDeSombra(V.Vista);
	V.Llamadas = 0;
	V.Triangulos = 0;
	// Parts only where the frames between draw into the other still map: they read the one in use.
	const int64 Todos = std::accumulate(Triangulos.begin(), Triangulos.end(), int64(0));
	constexpr int32 PartesComoMucho = 6;
	const int64 PorParte = Calidad.TriangulosQuietosPorFotograma;
	V.Partes = PorParte > 0 && !V.bEnUna && Sombra.HayOtroQuieto() ? int32(std::clamp<int64>((Todos + PorParte - 1) / PorParte, 1, PartesComoMucho)) : 1;
	TArray<FEnOrden> Primera;
	int64 Delante = 0;
	for (int32 I = 0; I < Quietos.Num(); ++I)
	{
		const int32 Suya = Todos > 0 ? int32(std::min<int64>(Delante * V.Partes / Todos, V.Partes - 1)) : 0;
		Delante += Triangulos[I];
		V.ParteDe[Clave(Quietos[I].Primitiva->Componente)] = Suya;
		if (Suya == 0) Primera.Add(Quietos[I]);
	}
	FPase Pase;
	DibujarParte(Primera, Pase);
	if (V.Hechas == V.Partes) ++SombrasQuietasDibujadas;
	Preparar(Ahora);
}

FVector FDibujoDelMundo::SolParaLaSombra(const FVector& HaciaSol, bool bAlDia)
{
	const FVector Sol = HaciaSol.GetSafeNormal();
	// Where a point this high above level ground (a house's eaves, a tree's crown) throws its shadow,
	// from below it: the shadow of the same point under the two suns lies that far apart.
	constexpr double Altura = 800.0;
	auto Pie = [](const FVector& S) { return FVector(S.X, S.Y, 0.0) * (Altura / S.Z); };
	const double Tolerancia = double(Calidad.TexelesDelSolRetenido) * 2.0 * 0.6 * double(Calidad.DistanciaDeSombra) /
	                          double(std::max(Calidad.ResolucionDeSombra, 1));
	const bool bRetener = !bAlDia && Tolerancia > 0.0 && SolDeLaSombra.Z > 0.02 && Sol.Z > 0.02 &&
	                      (Pie(Sol) - Pie(SolDeLaSombra)).Size() < Tolerancia;
	if (!bRetener) SolDeLaSombra = Sol;
	return SolDeLaSombra;
}

void FDibujoDelMundo::AcabarFotograma()
{
	if (!EnCurso.bEmpezado) return;
	EnCurso.bEmpezado = false;
	OlvidarMaterialesLeidos();
	// The game goes on after it: the workers' copies of textures are done by then.
	auto AlAcabar = FAlSalir{[this] {
		OlvidarMaterialesLeidos();
		Texturas.EsperarCopias();
	}};
	const FCamaraDeDibujo& Cam = EnCurso.Cam;
	const FLuz& Luz = *EnCurso.Luz;
	const bool bSombra = EnCurso.bSombra;
	const bool bAlDia = bLejanasAlDia;
	// What the last frame hid, as far as its tests are in (a window's frame does not wait for them).
	bOclusion = OclusionActiva();
	if (bOclusion) Oclusion.Recoger(bAlDia);
	else Oclusion.Olvidar();
	if (EnCurso.bMapaPorDibujar)
	{
		EmpezarElMapa();
		OlvidarMaterialesLeidos();
	}

	const FCuenta DeLaSombra = UltimoFotograma;
	// The map drew those pieces whole, from the indices that still lead their buffers: it keeps. A picture
	// that settles takes each one's far versions as its walk meets it, the workers building the rest
	// meanwhile, and those it did not meet after it.
	SubirTexturasPorDelante();
	const double InicioDeLaImagen = RelojEnMs(), CpuAntes = FEtapasDelFotograma::CpuDelHiloEnMs();
	DibujarImagenEnFranjas(Cam, Luz, bSombra);
	if (bAlDia) RecogerLejanas(true);
	FinDeLaImagen = RelojEnMs();
	MsAntesDeLaImagen = InicioDeLaImagen - InicioDelFotograma;
	MsDeLaImagen = FinDeLaImagen - InicioDeLaImagen;
	CpuDeLaImagen = FEtapasDelFotograma::CpuDelHiloEnMs() - CpuAntes;
	if (bOclusion)
	{
		Oclusion.Probar(Cam.VistaProy, VistaDeLaImagen[2], VistaDeLaImagen[3]);
		// A picture read back is the one the world settles to: while something left out shows after all
		// (the view or the world changed), the picture is drawn again with it. The parts of what comes
		// back go as they were, and what may have shown only for the lack of it waits a drawing: it
		// settles within a few (the bound only keeps a fault from holding the frame).
		// What the walk's middle left out must be hidden in the whole picture too.
		auto AlgunaDelMedioSeVe = [this] {
			bool bSeVe = false;
			for (const uint64 Clave : OcultasEnElMedio) bSeVe = bSeVe || !Oclusion.Oculto(Clave);
			OcultasEnElMedio.Reset();
			return bSeVe;
		};
		if (bAlDia)
			for (int32 Vez = 0; (int(Oclusion.Recoger(true)) | int(AlgunaDelMedioSeVe())) && Vez < 8; ++Vez)
			{
				++RedibujadasPorOclusion;
				UltimoFotograma = DeLaSombra;
				Desglose.Reset();
				DibujarImagenEnFranjas(Cam, Luz, bSombra);
				Oclusion.Probar(Cam.VistaProy, VistaDeLaImagen[2], VistaDeLaImagen[3]);
			}
	}

	SoltarSubidasPreparadas();
	// What was not drawn this time is let go; it is uploaded again if it comes back.
	if (EntradasUsadas != int64(Instanciadas.Num()) + Procedurales.Num() + Estaticas.Num())
	{
		Podar(Instanciadas, Fotograma, BorrarEntrada);
		Podar(Procedurales, Fotograma, BorrarEntrada);
		Podar(Estaticas, Fotograma, BorrarEntrada);
		++Podas; // what pointed at an entry looks it up again
	}
	for (auto It = LotesFijos.begin(); It != LotesFijos.end();)
	{
		if (It->second.Uso != Fotograma)
		{
			BorrarLoteFijo(It->second);
			It = LotesFijos.erase(It);
		}
		else ++It;
	}
	Texturas.Podar();
	Impostores.Podar();
	// Those no walk met for a while are let go (a worker at one finishes it for nothing).
	for (auto It = SubidasConLejanas.begin(); It != SubidasConLejanas.end();)
		if (It->second->Visto + 120 < Fotograma) It = SubidasConLejanas.erase(It);
		else ++It;
}

bool FDibujoDelMundo::Calentar(const std::atomic<bool>& Parar, FRepartoDelCalentado* Reparto, bool bDeLaImagen, std::atomic<bool>* Probables,
                              const std::function<void()>& Otros, const std::function<void()>& Entre)
{
	// The software rasteriser compiles a program's code for each set of states it is drawn with
	// (depth and stencil tests, blending, each sampled texture's format, filter and wrap), at the
	// first draw that meets it: a picture that meets many waits for all of them. The picture's
	// programs are drawn here once each with the states, the kinds of vertex arrays and the kinds
	// of textures the picture draws them with, the likeliest first, until Parar is set. The target
	// bound now is drawn into (clear it after); nothing of this stays in what a later picture draws.
	TArray<float> V(3 * FlotantesPorVertice);
	for (int32 I = 0; I < 3; ++I)
		Vertices(V, I, FVector3f(float(I == 1), float(I == 2), 0.5f), FVector3f(0, 0, 1), FLinearColor::White, FVector2f(float(I == 1), float(I == 2)));
	const uint32 Indices[3] = {0, 1, 2};
	GLuint Vao = 0, Vbo = 0, Ibo = 0, VaoInstancias = 0, VaoMovido = 0, VboFila = 0;
	Subir(Vao, Vbo, Ibo, V, Indices, 3);
	// Two more arrays over the same vertices, with the instances' rows from a buffer (two of them, the
	// same). The driver reads an array as one vertex buffer for the vertices and one for the rows
	// until it has seen the array change between draws a few times, as a component drawn in several
	// runs is pointed at each run's rows; from then on one buffer for each attribute, and its code for
	// a program is made anew: the second array is drawn with changing rows below, before its first
	// draw with any program but the first, and draws wherever the first does.
	const float Fila[24] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
	glGenBuffers(1, &VboFila);
	glBindBuffer(GL_ARRAY_BUFFER, VboFila);
	glBufferData(GL_ARRAY_BUFFER, sizeof(Fila), Fila, GL_STATIC_DRAW);
	for (GLuint* VaoDe : {&VaoInstancias, &VaoMovido})
	{
		glGenVertexArrays(1, VaoDe);
		glBindVertexArray(*VaoDe);
		glBindBuffer(GL_ARRAY_BUFFER, Vbo);
		AtributosDeVertice();
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Ibo);
		for (GLuint A = 3; A < 6; ++A)
		{
			glEnableVertexAttribArray(A);
			glVertexAttribDivisor(A, 1);
		}
		ApuntarInstancias(FListaDeDibujo::Directa(), VboFila, 0);
	}
	glBindVertexArray(0);

	// The meshes' textures as FTexturasGL makes the common ones (sRGB, mipmapped, bilinear and
	// repeating or trilinear and clamped), and a depth map as the sun's is read.
	TArray<GLuint> Hechas;
	auto Textura = [&](GLint Formato, GLint Lejos, GLint Borde) {
		GLuint T = 0;
		glGenTextures(1, &T);
		glBindTexture(GL_TEXTURE_2D, T);
		if (Formato == GL_DEPTH_COMPONENT24)
		{
			glTexImage2D(GL_TEXTURE_2D, 0, Formato, 4, 4, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
			glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
		}
		else
		{
			const uint8 Pixeles[4 * 4 * 4] = {};
			glTexImage2D(GL_TEXTURE_2D, 0, Formato, 4, 4, 0, Formato == GL_R8 ? GL_RED : GL_BGRA, GL_UNSIGNED_BYTE, Pixeles);
			if (Lejos != GL_LINEAR && Lejos != GL_NEAREST) glGenerateMipmap(GL_TEXTURE_2D);
			else glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
		}
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, Lejos);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, Lejos == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Borde);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Borde);
		Hechas.Add(T);
		return T;
	};
	const GLuint Mapa = Textura(GL_DEPTH_COMPONENT24, GL_LINEAR, GL_CLAMP_TO_EDGE);
	const GLuint Colores[2] = {Textura(GL_SRGB8_ALPHA8, GL_LINEAR_MIPMAP_NEAREST, GL_REPEAT), Textura(GL_SRGB8_ALPHA8, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE)};
	// What a picture may find left on unit 0 by others: a far mesh's atlas (bilinear, clamped, one
	// level), the interface's white and glyphs (nearest; repeating, and one channel clamped).
	const GLuint Atlas = Textura(GL_SRGB8_ALPHA8, GL_LINEAR, GL_CLAMP_TO_EDGE);
	const GLuint Blanca = Textura(GL_RGBA8, GL_NEAREST, GL_REPEAT);
	const GLuint Glifos = Textura(GL_R8, GL_NEAREST, GL_CLAMP_TO_EDGE);
	glActiveTexture(GL_TEXTURE1);
	glBindTexture(GL_TEXTURE_2D, Mapa);
	glActiveTexture(GL_TEXTURE0);

	// Each draw is run at once, on this thread: where the driver runs the calls on a thread of its own,
	// a draw that makes the driver's code for its states (the point of this) would be left to that
	// thread, and the next call that asks the driver something would wait for it there, a hand-over
	// and a wake-up each. A call that asks the driver something (glGetError) runs what is queued here.
	auto Triangulo = [&](GLuint VaoDe) {
		if (Parar) return;
		glBindVertexArray(VaoDe);
		if (VaoDe == VaoInstancias)
		{
			glDrawElementsInstancedBaseVertex(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1, 0);
			glGetError();
			glBindVertexArray(VaoMovido);
			glDrawElementsInstancedBaseVertex(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1, 0);
		}
		else
		{
			glVertexAttrib4f(3, 1, 0, 0, 0);
			glVertexAttrib4f(4, 0, 1, 0, 0);
			glVertexAttrib4f(5, 0, 0, 1, 0);
			glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
		}
		glGetError();
	};
	glDisable(GL_CULL_FACE);
	bCarasCortadas = false;
	glDisable(GL_BLEND);
	glEnable(GL_DEPTH_TEST);
	glDepthMask(GL_TRUE);
	glStencilMask(0xFF);

	// The sun's map: depth alone into a depth texture, unit 0 holding the map itself (as it does
	// after the map is made) or a cut-out's texture.
	GLint Antes = 0;
	glGetIntegerv(GL_FRAMEBUFFER_BINDING, &Antes);
	GLuint FboMapa = 0;
	const GLuint Profundidad = Textura(GL_DEPTH_COMPONENT24, GL_LINEAR, GL_CLAMP_TO_EDGE);
	glGenFramebuffers(1, &FboMapa);
	glBindFramebuffer(GL_FRAMEBUFFER, FboMapa);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Profundidad, 0);
	glDrawBuffer(GL_NONE);
	glReadBuffer(GL_NONE);
	GLint Vista[4] = {};
	glGetIntegerv(GL_VIEWPORT, Vista);
	if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
	{
		glViewport(0, 0, 4, 4);
		glDepthFunc(GL_LESS);
		glEnable(GL_DEPTH_CLAMP);
		glEnable(GL_POLYGON_OFFSET_FILL);
		glUseProgram(ProgramaSombraSolida);
		Triangulo(Vao);
		// The second instanced array turned into one the driver sees change (the draws find this
		// program's code for the first one's kind).
		for (int32 K = 0; K < 6 && !Parar; ++K)
		{
			glBindVertexArray(VaoMovido);
			ApuntarInstancias(FListaDeDibujo::Directa(), VboFila, (K + 1) & 1);
			glDrawElementsInstancedBaseVertex(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1, 0);
			glGetError();
		}
		Triangulo(VaoInstancias);
		glUseProgram(ProgramaSombra);
		glUniform1i(glGetUniformLocation(ProgramaSombra, "uTextura"), 0);
		for (const GLuint T : {Mapa, Colores[0]})
		{
			glBindTexture(GL_TEXTURE_2D, T);
			Triangulo(Vao);
			Triangulo(VaoInstancias);
		}
		// A window's maps after its interface was drawn.
		for (const GLuint T : {Glifos, Blanca})
		{
			glBindTexture(GL_TEXTURE_2D, T);
			Triangulo(Vao);
		}
		glDisable(GL_POLYGON_OFFSET_FILL);
		glDisable(GL_DEPTH_CLAMP);
	}
	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Antes));
	glViewport(Vista[0], Vista[1], Vista[2], Vista[3]);

	// The draw into depth first, as the picture makes it, after a draw with or without a texture; only
	// where the picture draws so (a later change of r.Prepaso makes its programs at their first draw).
	const bool bConPrepaso = Calidad.PixelesPorTrianguloDelPrepaso > 0.f;
	// And those of draws into depth first while a window's frames wait for the fill, else.
	const bool bPrepasoPorElRelleno = !bConPrepaso && Calidad.PixelesPorTrianguloSiLlenaLento > 0.f;
	auto ProfundidadPrimero = [&] {
		glUseProgram(ProgramaProfundidad);
		glEnable(GL_STENCIL_TEST);
		glStencilFunc(GL_ALWAYS, 1, 0xFF);
		glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glDepthFunc(GL_GREATER);
		for (const GLuint T : {Mapa, Colores[0], Colores[1]})
		{
			glBindTexture(GL_TEXTURE_2D, T);
			Triangulo(Vao);
		}
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDisable(GL_STENCIL_TEST);
	};
	if (bConPrepaso) ProfundidadPrimero();

	// The mesh programs with one sun, by the number of lamps that reach a draw, reading the sun's
	// map or not, by texture, each one item of the shared list: opaque with each kind of texture,
	// then its own object shaded after a draw into depth first (the stencil mark it leaves); the
	// cut-outs, and the opaque program blending as translucent surfaces are drawn.
	const int32 Lecturas[2] = {Calidad.MuestrasDeSombra >= 4 ? 1 : 0, SinMapa};
	auto Programa = [&](int32 Lectura, int32 Recorte, int32 ConTextura, int32 Luces, bool bTrasElPrepaso = false, int32 Clase = 0, bool bSRGB = false) {
		const GLuint P = ProgramaDeMalla(Lectura, Recorte, ConTextura, Luces, 1, bSRGB, bTrasElPrepaso, Clase);
		glUseProgram(P);
		glUniform1i(glGetUniformLocation(P, "uTextura"), 0);
		glUniform1i(glGetUniformLocation(P, "uSombra"), 1);
	};
	std::vector<std::function<void()>> Lista;
	// Each item once: one put earlier in the list is not put again where its group comes.
	std::set<std::array<int32, 7>> Puestos;
	// One program and kind of texture on unit 0 (the draw's own, or what the last draw left there
	// for one without a texture): plain, then its own object after a draw into depth first.
	auto Opaca = [&](int32 Lectura, int32 ConTextura, int32 Luces, int32 Clase = 0, bool bSRGB = false, bool bSoloTras = false) {
		if (!Puestos.insert({0, Lectura, ConTextura, Luces, Clase, int32(bSRGB), int32(bSoloTras)}).second) return;
		Lista.push_back([&, Lectura, ConTextura, Luces, Clase, bSRGB, bSoloTras] {
			for (const bool bTras : {false, true})
			{
				if (Parar || (bTras && !bConPrepaso && !bSoloTras)) return;
				if (bSoloTras && !bTras) continue;
				glBindTexture(GL_TEXTURE_2D, Colores[Clase]);
				Programa(Lectura, 0, ConTextura, Luces, bTras, Clase, bSRGB);
				if (!bTras)
				{
					glDepthFunc(GL_GREATER);
					Triangulo(Vao);
					Triangulo(VaoInstancias);
					continue;
				}
				glEnable(GL_STENCIL_TEST);
				glDepthFunc(GL_GEQUAL);
				glStencilFunc(GL_EQUAL, 1, 0xFF);
				glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
				Triangulo(Vao);
				glDisable(GL_STENCIL_TEST);
				if (!Parar) TrasElPrepasoCalentados.Add(ProgramaDeMalla(Lectura, 0, ConTextura, Luces, 1, bSRGB, true, Clase));
			}
		});
	};
	auto TrasOtraTextura = [&](int32 Lectura, int32 ConTextura, int32 Luces) {
		if (!Puestos.insert({1, Lectura, ConTextura, Luces, 0, 0, 0}).second) return;
		Lista.push_back([&, Lectura, ConTextura, Luces] {
			glDepthFunc(GL_GREATER);
			for (const GLuint T : {Glifos, Blanca, Atlas})
			{
				if (Parar) return;
				glBindTexture(GL_TEXTURE_2D, T);
				Programa(Lectura, 0, ConTextura, Luces, false, ClasesDeTextura - 1);
				Triangulo(Vao);
				Triangulo(VaoInstancias);
			}
		});
	};
	// A translucent surface (a car's windows) drawn with the opaque program blending, over the meshes'
	// own kind of texture.
	auto Translucida = [&](int32 Lectura, int32 ConTextura, int32 Luces) {
		glDepthFunc(GL_GREATER);
		glBindTexture(GL_TEXTURE_2D, Colores[0]);
		Programa(Lectura, 0, ConTextura, Luces);
		glEnable(GL_BLEND);
		glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
		glDepthMask(GL_FALSE);
		Triangulo(Vao);
		glDepthMask(GL_TRUE);
		glDisable(GL_BLEND);
	};
	auto TranslucidaEnLaLista = [&](int32 Lectura, int32 ConTextura, int32 Luces) {
		if (!Puestos.insert({2, Lectura, ConTextura, Luces, 0, 0, 0}).second) return;
		Lista.push_back([&, Lectura, ConTextura, Luces] {
			if (!Parar) Translucida(Lectura, ConTextura, Luces);
		});
	};
	// First what every picture draws, each with a program of its own (this context's warm-up is often
	// cut short when the world arrives, and the first pictures meet these for sure): the boxes every
	// picture tests against its depth at its end.
	Lista.push_back([&] {
		if (Parar) return;
		Oclusion.Calentar();
		OclusionDelMedio.Calentar();
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GREATER);
	});
	// A far mesh's atlas baked and its cards, and the sky over what the cards left on unit 0 (their
	// atlas).
	Lista.push_back([&] {
		Impostores.Calentar([&] { Triangulo(Vao); });
		glActiveTexture(GL_TEXTURE1);
		glBindTexture(GL_TEXTURE_2D, Mapa);
		glActiveTexture(GL_TEXTURE0);
		if (Parar) return;
		glBindTexture(GL_TEXTURE_2D, Atlas);
		glUseProgram(ProgramaCielo);
		glBindVertexArray(VaoVacio);
		glDepthFunc(GL_GEQUAL);
		glDepthMask(GL_FALSE);
		glDrawArrays(GL_TRIANGLES, 0, 3);
		glDepthMask(GL_TRUE);
		glBindVertexArray(0);
	});
	// The caller's own (the canvas's, which a capture draws over its picture and a window over each frame).
	Lista.push_back([&] {
		if (Otros && !Parar) Otros();
		glEnable(GL_DEPTH_TEST);
		glDisable(GL_BLEND);
		glActiveTexture(GL_TEXTURE0);
	});
	// Then what the pictures take most: reading the sun's map, the meshes' own (bilinear) texture
	// or the ground's detail, up to the five lamps that reach a draw at the start; then few lamps:
	// off the map (far), the trilinear clamped textures, no texture; then the rest. The rest of a
	// window's frames, and a capture after a short run, meet the others.
	constexpr int32 LucesCerca = 5, LucesLejos = 3;
	for (int32 Luces = 0; Luces <= LucesCerca; ++Luces)
		for (const int32 ConTextura : {1, 2}) Opaca(Lecturas[0], ConTextura, Luces);
	// The generated plants near the start, whose vertex colours are decoded.
	for (const int32 Luces : {0, LucesLejos}) Opaca(Lecturas[0], 1, Luces, 0, true);
	for (const int32 ConTextura : {1, 2, 0}) Opaca(Lecturas[1], ConTextura, 0);
	// Then the rest of what the start's picture takes: far textured draws a few lamps reach, the trilinear
	// clamped textures near, a far one's, and where the lamp posts near reach a draw with every lamp of the
	// frame, an untextured draw after a far mesh's atlas and the cars' windows.
	for (int32 Luces = 1; Luces <= LucesLejos; ++Luces) Opaca(Lecturas[1], 1, Luces);
	for (int32 Luces = 0; Luces <= LucesLejos; ++Luces) Opaca(Lecturas[0], 1, Luces, 1);
	Opaca(Lecturas[1], 1, 0, 1);
	TrasOtraTextura(Lecturas[0], 0, MaximoDeLuces);
	TranslucidaEnLaLista(Lecturas[0], 1, MaximoDeLuces);
	for (int32 Luces = 0; Luces <= LucesLejos; ++Luces)
	{
		Opaca(Lecturas[0], 1, Luces, 1);
		Opaca(Lecturas[0], 0, Luces);
		if (Luces) Opaca(Lecturas[1], 1, Luces);
		// The ground's detail beyond a short sun shadow's reach with a lamp post or two near (Alta's start
		// stalled a frame some 90 ms on it).
		if (Luces) Opaca(Lecturas[1], 2, Luces);
	}
	Opaca(Lecturas[1], 1, 0, 1);
	// An untextured draw every lamp reaches, which a window meets a few seconds in.
	Opaca(Lecturas[0], 0, MaximoDeLuces);
	// What a window meets within its first seconds in a town, at a junction, a station or an airfield,
	// and at night, which its first picture waits for too (met first in a frame, each stalls it for a few
	// hundred milliseconds; the other contexts make them for the shader cache meanwhile): untextured draws after the interface or a far mesh's
	// atlas left its texture on unit 0 (each of those kinds of texture in turn), textured translucent
	// ones, far draws (off the map) with a texture and more lamps, near ones with the most lamps.
	for (const int32 Luces : {0, 5, MaximoDeLuces, 3, 6, 7}) TrasOtraTextura(Lecturas[0], 0, Luces);
	// The textured translucent ones near, by the lamps that reach them: the cars going by in a town or
	// at a junction.
	for (const int32 Luces : {0, 5, MaximoDeLuces, 3, 6, 7, 1, 2, 4}) TranslucidaEnLaLista(Lecturas[0], 1, Luces);
	// And off the sun's map: the far ones, and all of them where the level draws no sun shadow (a junction's
	// cars then stalled the first frame that met them some 150 ms).
	for (const int32 Luces : {0, 4, 5, MaximoDeLuces, 3, 6, 7, 1, 2}) TranslucidaEnLaLista(Lecturas[1], 1, Luces);
	for (const int32 Luces : {0, 5, MaximoDeLuces}) TrasOtraTextura(Lecturas[1], 0, Luces);
	TrasOtraTextura(Lecturas[1], 1, 0);
	for (int32 Luces = LucesLejos + 1; Luces <= MaximoDeLuces; ++Luces) Opaca(Lecturas[1], 1, Luces);
	for (int32 Luces = LucesCerca + 1; Luces <= MaximoDeLuces; ++Luces) Opaca(Lecturas[0], 1, Luces);
	Opaca(Lecturas[1], 1, 2, 1);
	// The generated plants with a lamp or two near, and far off the map with up to three.
	for (const int32 Luces : {1, 2}) Opaca(Lecturas[0], 1, Luces, 0, true);
	for (int32 Luces = 0; Luces <= LucesLejos; ++Luces) Opaca(Lecturas[1], 1, Luces, 0, true);
	// The programs of draws into depth first while the window's frames wait for the rasteriser's threads
	// (only those made here are asked for so): the textured, unlit kinds a junction's roads take, and the
	// textured ones in the sun's map by the lamps that reach them (a house's rooms).
	if (bPrepasoPorElRelleno)
	{
		Lista.push_back([&] {
			if (!Parar) ProfundidadPrimero();
		});
		for (const int32 Lectura : Lecturas)
			for (const int32 Clase : {0, 1}) Opaca(Lectura, 1, 0, Clase, false, true);
		for (int32 Luces = 1; Luces <= MaximoDeLuces; ++Luces) Opaca(Lecturas[0], 1, Luces, 0, false, true);
	}
	// The other contexts stop here: the rest is seldom met early, and their compiling takes cores
	// from the world being built.
	const size_t NumAyudados = Lista.size();
	// A window's first picture waits for all of those (Probables).
	const size_t NumProbables = NumAyudados;
	for (int32 Luces = 0; Luces <= LucesCerca; ++Luces)
	{
		if (Luces > LucesLejos)
		{
			Opaca(Lecturas[0], 1, Luces, 1);
			Opaca(Lecturas[0], 0, Luces);
		}
		if (Luces && Luces <= LucesLejos)
			for (const int32 ConTextura : {2, 0}) Opaca(Lecturas[1], ConTextura, Luces);
		if (Luces <= LucesLejos && Luces) Opaca(Lecturas[1], 1, Luces, 1);
	}
	for (int32 Luces = LucesCerca + 1; Luces <= MaximoDeLuces; ++Luces)
	{
		for (const int32 ConTextura : {1, 2, 0})
			if (ConTextura || Luces < MaximoDeLuces) Opaca(Lecturas[0], ConTextura, Luces);
		Opaca(Lecturas[0], 1, Luces, 1);
	}
	for (int32 Luces = LucesLejos + 1; Luces <= MaximoDeLuces; ++Luces)
	{
		for (const int32 ConTextura : {1, 2, 0}) Opaca(Lecturas[1], ConTextura, Luces);
		Opaca(Lecturas[1], 1, Luces, 1);
	}
	for (int32 Luces = 0; Luces <= MaximoDeLuces; ++Luces)
		for (const int32 Lectura : Lecturas)
			for (int32 ConTextura = 0; ConTextura < 2; ++ConTextura)
				Lista.push_back([&, Lectura, ConTextura, Luces] {
					if (Parar) return;
					glDepthFunc(GL_GREATER);
					glBindTexture(GL_TEXTURE_2D, Colores[0]);
					Programa(Lectura, 1, ConTextura, Luces);
					Triangulo(Vao);
					Triangulo(VaoInstancias);
					Translucida(Lectura, ConTextura, Luces);
				});
	if (Lista.size() > FRepartoDelCalentado::Maximo) Lista.resize(FRepartoDelCalentado::Maximo);

	// Each item once over all the contexts, taken in order; the picture's context draws every
	// item, those the others made after them, when their code is in the shader cache.
	FRepartoDelCalentado Propio;
	FRepartoDelCalentado& R = Reparto ? *Reparto : Propio;
	size_t ProbablesHechos = 0;
	auto Dibujar = [&](size_t K) {
		Lista[K]();
		if (bDeLaImagen && Probables && K < NumProbables && !Parar && ++ProbablesHechos == NumProbables) *Probables = true;
		if (Entre && !Parar) Entre();
	};
	// Those another context is making, drawn here as soon as it has made them, before the next.
	std::vector<size_t> Despues;
	auto Hechos = [&] {
		std::erase_if(Despues, [&](size_t K) {
			if (Parar || R.Estados[K] == 1) return false;
			Dibujar(K);
			return true;
		});
	};
	const size_t Hasta = !bDeLaImagen || bCalentarSoloLoProbable ? NumAyudados : Lista.size();
	for (size_t K = 0; K < Hasta && !Parar; ++K)
	{
		if (bDeLaImagen) Hechos();
		uint8 Libre = 0;
		if (R.Estados[K].compare_exchange_strong(Libre, 1))
		{
			Dibujar(K);
			R.Estados[K] = Parar ? 0 : 2; // cut short: another context makes it
		}
		else if (!bDeLaImagen) continue;
		else if (Libre == 2) Dibujar(K);
		else Despues.push_back(K);
	}
	while (!Despues.empty() && !Parar)
	{
		Hechos();
		if (Entre && !Parar) Entre();
		if (!Despues.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	if (Probables && !Parar) *Probables = true;
	if (bDeLaImagen) bCalentadoElDeLaImagen = true;
	if (bPrepasoPorElRelleno && bDeLaImagen)
		UE_LOG(LogTemp, Display, "Programas para dibujar antes en profundidad mientras se espera al relleno: %d listos", TrasElPrepasoCalentados.Num());
	glUseProgram(0);
	glBindVertexArray(0);
	glActiveTexture(GL_TEXTURE1);
	glBindTexture(GL_TEXTURE_2D, 0);
	glActiveTexture(GL_TEXTURE0);
	glBindTexture(GL_TEXTURE_2D, 0);
	glDeleteFramebuffers(1, &FboMapa);
	glDeleteTextures(Hechas.Num(), Hechas.GetData());
	GLuint Buffers[3] = {Vbo, Ibo, VboFila};
	glDeleteBuffers(3, Buffers);
	GLuint Vaos[3] = {Vao, VaoInstancias, VaoMovido};
	glDeleteVertexArrays(3, Vaos);
	return !Parar;
}


struct FLejanasAdelantadas::FImpl
{
	std::thread Hilo;
	std::mutex Cerrojo;
	std::condition_variable Aviso;
	std::deque<std::shared_ptr<FTrabajo>> Cola; // under Cerrojo
	bool bParar = false;                        // under Cerrojo
	std::atomic<int32> Hechas{0};
	// The game thread's own: those queued and not taken, and the version each key was last queued at.
	std::unordered_map<uint64, std::shared_ptr<FTrabajo>> Lista;
	std::unordered_map<uint64, uint64> Anotadas;
	uint64 CambiosVistos = ~uint64(0);
	uint64 Llamadas = 0;

	static void Hacer(FTrabajo& T)
	{
		for (FTrabajo::FSeccion& S : T.Secciones)
		{
			if (!S.bDibujada) continue;
			Trocear(S.Posiciones, S.Indices, S.Limites, S.Ordenados, S.Trozos, S.Piezas);
			// On this thread alone: the pool's workers are the frames'.
			AnadirVersionesLejanas(S.Posiciones, S.Ordenados, S.Piezas, S.Lejanos, std::numeric_limits<int64>::max());
			PartirPiezas(S.Posiciones, S.Ordenados, S.Piezas, S.Lejanos, S.Tramos, S.Donde, false);
			S.Posiciones = TArray<FVector>();
			S.Indices = TArray<int32>();
		}
	}
	void Bucle()
	{
		for (;;)
		{
			std::shared_ptr<FTrabajo> T;
			{
				std::unique_lock<std::mutex> L(Cerrojo);
				Aviso.wait(L, [this] { return bParar || !Cola.empty(); });
				if (bParar) return;
				T = std::move(Cola.front());
				Cola.pop_front();
			}
			int32 EnCola = FTrabajo::EnCola;
			if (!T->Estado.compare_exchange_strong(EnCola, FTrabajo::EnCurso)) continue; // let go meanwhile
			Hacer(*T);
			T->Estado.store(FTrabajo::Hecho);
			T->Estado.notify_all();
			++Hechas;
		}
	}
	static void Soltar(FTrabajo& T)
	{
		int32 EnCola = FTrabajo::EnCola;
		T.Estado.compare_exchange_strong(EnCola, FTrabajo::Soltado);
	}
};

FLejanasAdelantadas::FLejanasAdelantadas() : Impl(std::make_unique<FImpl>()) {}

FLejanasAdelantadas::~FLejanasAdelantadas()
{
	if (!Impl->Hilo.joinable()) return;
	{
		std::lock_guard<std::mutex> L(Impl->Cerrojo);
		Impl->bParar = true;
	}
	Impl->Aviso.notify_all();
	Impl->Hilo.join();
}

void FLejanasAdelantadas::Anotar(const UWorld* Mundo, const FVistaDeCamara& Vista, int32 Ancho, int32 Alto, double Sombra)
{
	FImpl& I = *Impl;
	// A look over the world's components costs a walk over every actor: one every few frames, and only
	// once sections changed since the last.
	constexpr uint64 FotogramasEntreMiradas = 8;
	if (I.Llamadas++ % FotogramasEntreMiradas != 0) return;
	const uint64 Cambios = UProceduralMeshComponent::CambiosDeTodos();
	if (Cambios == I.CambiosVistos) return;
	I.CambiosVistos = Cambios;
	struct FNuevo
	{
		std::shared_ptr<FTrabajo> Trabajo;
		const UProceduralMeshComponent* Componente = nullptr;
		bool bFuera = false; // out of view, a caster
		double Distancia = 0;
	};
	TArray<FNuevo> Nuevos;
	const FCamaraDeDibujo Cam = HacerCamara(Vista, Ancho, Alto);
	const UClass* Procedural = UProceduralMeshComponent::StaticClass();
	for (const AActor* Actor : ActoresDe(Mundo))
	{
		if (Actor->IsPendingKill() || Actor->IsHidden()) continue;
		for (const UActorComponent* Componente : Actor->GetComponents())
		{
			if (!Componente || !Componente->GetClass()->IsChildOf(Procedural)) continue;
			const UProceduralMeshComponent* P = static_cast<const UProceduralMeshComponent*>(Componente);
			if (!SeDibuja(P) || !P->bRenderInMainPass) continue;
			const uint64 K = ClaveProcedural(P), Version = VersionProcedural(P);
			if (auto It = I.Anotadas.find(K); It != I.Anotadas.end() && It->second == Version) continue;
			int64 Triangulos = 0;
			FBox Local;
			for (int32 J = 0; J < P->GetNumSections(); ++J)
				if (const FProcMeshSection& S = *P->GetProcMeshSection(J); S.bVisible && !S.Indices.IsEmpty())
				{
					Triangulos += S.Indices.Num() / 3;
					Local += S.Limites;
				}
			if (Triangulos < MinimoDeTriangulos || !Local.IsValid) continue;
			const FBox Caja = RelativaALaCamara(Local.TransformBy(P->GetComponentTransform()), Cam);
			FNuevo Nuevo;
			Nuevo.Distancia = DistanciaAlOrigen(Caja);
			Nuevo.bFuera = FueraDeVista(Caja, Cam);
			if (Nuevo.bFuera && !(P->CastShadow && Nuevo.Distancia <= 2.0 * Sombra)) continue;
			I.Anotadas[K] = Version;
			auto T = std::make_shared<FTrabajo>();
			T->Clave = K;
			T->Version = Version;
			T->bAlMapaDelSol = P->CastShadow && Nuevo.Distancia <= Sombra;
			if (std::shared_ptr<FTrabajo>& Antes = I.Lista[K]) FImpl::Soltar(*Antes);
			I.Lista[K] = T;
			Nuevo.Trabajo = std::move(T);
			Nuevo.Componente = P;
			Nuevos.Add(std::move(Nuevo));
		}
	}
	if (Nuevos.IsEmpty()) return;
	// The copies, each section's positions and indices on their own, on the processors the frame leaves
	// idle as well as this one: a large mesh's pages are faulted in over several. The sections stay as
	// they are until this returns.
	struct FCopia
	{
		const FProcMeshSection* De;
		FTrabajo::FSeccion* A;
	};
	TArray<FCopia> Copias;
	for (FNuevo& N : Nuevos)
	{
		const UProceduralMeshComponent* P = N.Componente;
		FTrabajo& T = *N.Trabajo;
		T.Secciones.SetNum(P->GetNumSections());
		for (int32 J = 0; J < P->GetNumSections(); ++J)
		{
			const FProcMeshSection& De = *P->GetProcMeshSection(J);
			FTrabajo::FSeccion& A = T.Secciones[J];
			A.bDibujada = De.bVisible && !De.Indices.IsEmpty();
			if (!A.bDibujada) continue;
			A.Limites = De.Limites;
			A.NumVertices = De.Posiciones.Num();
			A.NumIndices = De.Indices.Num();
			Copias.Add({&De, &A});
		}
	}
	ParallelFor(2 * Copias.Num(), [&Copias](int32 N) {
		const FCopia& C = Copias[N / 2];
		if (N % 2) C.A->Indices = C.De->Indices;
		else C.A->Posiciones = C.De->Posiciones;
	});
	std::stable_sort(Nuevos.begin(), Nuevos.end(),
	                 [](const FNuevo& A, const FNuevo& B) { return A.bFuera != B.bFuera ? !A.bFuera : A.Distancia < B.Distancia; });
	{
		std::lock_guard<std::mutex> L(I.Cerrojo);
		for (FNuevo& N : Nuevos) I.Cola.push_back(std::move(N.Trabajo));
	}
	if (!I.Hilo.joinable())
		I.Hilo = std::thread([&I] {
			// Only on processors the frames leave idle: the world's steps never wait for it.
			sched_param Prioridad{};
			pthread_setschedparam(pthread_self(), SCHED_IDLE, &Prioridad);
			I.Bucle();
		});
	I.Aviso.notify_one();
}

std::shared_ptr<FLejanasAdelantadas::FTrabajo> FLejanasAdelantadas::Tomar(uint64 Clave, uint64 Version)
{
	auto It = Impl->Lista.find(Clave);
	if (It == Impl->Lista.end()) return nullptr;
	std::shared_ptr<FTrabajo> T = std::move(It->second);
	Impl->Lista.erase(It);
	FImpl::Soltar(*T);
	if (T->Version != Version || T->Estado.load() == FTrabajo::Soltado) return nullptr;
	return T;
}

void FLejanasAdelantadas::Esperar(const FTrabajo& T)
{
	for (int32 E = T.Estado.load(); E == FTrabajo::EnCurso; E = T.Estado.load()) T.Estado.wait(E);
}

void FLejanasAdelantadas::Olvidar()
{
	for (auto& [Clave, T] : Impl->Lista) FImpl::Soltar(*T);
	// What the thread made is best freed on a worker (Liberar).
	LiberarEnUnTrabajador(std::move(Impl->Lista));
	Impl->Lista = {};
	std::lock_guard<std::mutex> L(Impl->Cerrojo);
	Impl->Cola.clear();
}

TArray<int64> FLejanasAdelantadas::BytesDeBuferes() const
{
	// As the sun's map uploads a caster: a buffer of each drawn section's vertices and one of its indices,
	// as many as the section's (its pieces reorder them), the far versions after them going up later.
	TArray<int64> Bytes;
	for (const auto& [Clave, T] : Impl->Lista)
	{
		if (!T->bAlMapaDelSol) continue;
		for (const FTrabajo::FSeccion& S : T->Secciones)
			if (S.bDibujada)
			{
				Bytes.Add(int64(S.NumVertices) * FlotantesPorVertice * int64(sizeof(float)));
				Bytes.Add(int64(S.NumIndices) * int64(sizeof(uint32)));
			}
	}
	return Bytes;
}

int32 FLejanasAdelantadas::Hechas() const { return Impl->Hechas.load(); }
int32 FLejanasAdelantadas::EnLaLista() const { return int32(Impl->Lista.size()); }
