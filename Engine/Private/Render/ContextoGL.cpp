#include "ContextoGL.h"

#include "Franjas.h"
#include "Platform/Procesadores.h"
#include "Render/ReservaDeNombres.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

// GL_MESA_pack_invert's switch (not in the core headers).
#ifndef GL_PACK_INVERT_MESA
#define GL_PACK_INVERT_MESA 0x8758
#endif

namespace
{
	bool TieneExtension(const char* Lista, const char* Nombre)
	{
		if (!Lista) return false;
		const size_t N = std::strlen(Nombre);
		for (const char* P = std::strstr(Lista, Nombre); P; P = std::strstr(P + 1, Nombre))
			if ((P == Lista || P[-1] == ' ') && (P[N] == ' ' || P[N] == '\0')) return true;
		return false;
	}

	constexpr EGLint AtributosDeContexto[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
	                                          EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};

	FString ErrorEGL(const char* Paso) { return FString::Printf("%s (EGL 0x%04x)", Paso, unsigned(eglGetError())); }

	// The locations asked for, by context and program (contexts of their own on other threads name
	// their programs from the same numbers); a program's name made again (after the old one was
	// deleted) starts empty. A program may be made on a worker thread that hands the renderer over.
	struct FProgramaDe
	{
		EGLContext Contexto;
		GLuint Programa;
		bool operator==(const FProgramaDe& O) const { return Contexto == O.Contexto && Programa == O.Programa; }
	};
	struct FHashDePrograma
	{
		size_t operator()(const FProgramaDe& K) const
		{
			return std::hash<const void*>()(K.Contexto) ^ (size_t(K.Programa) * size_t(0x9E3779B97F4A7C15ull));
		}
	};
	// Names looked up as they are passed, without a string made for each lookup.
	struct FHashDeNombre
	{
		using is_transparent = void;
		size_t operator()(std::string_view N) const { return std::hash<std::string_view>()(N); }
	};
	using FUbicacionesDePrograma = std::unordered_map<std::string, GLint, FHashDeNombre, std::equal_to<>>;
	std::unordered_map<FProgramaDe, FUbicacionesDePrograma, FHashDePrograma>& Ubicaciones()
	{
		static std::unordered_map<FProgramaDe, FUbicacionesDePrograma, FHashDePrograma> U;
		return U;
	}
	std::mutex CerrojoDeUbicaciones;
}

GLint UbicacionDeUniforme(GLuint Programa, const char* Nombre)
{
	const std::lock_guard<std::mutex> Cerrojo(CerrojoDeUbicaciones);
	FUbicacionesDePrograma& DelPrograma = Ubicaciones()[{eglGetCurrentContext(), Programa}];
	if (const auto It = DelPrograma.find(std::string_view(Nombre)); It != DelPrograma.end()) return It->second;
	return DelPrograma.emplace(Nombre, glGetUniformLocation(Programa, Nombre)).first->second;
}

namespace
{
	// The driver's index of its cache: a file of 8 bytes and 65,536 keys of 20 bytes, which it maps
	// and writes into (its entries it writes with write() and checks). It makes it sparse, so on a
	// disk that fills later a write into the mapping is a bus error, not a failed write.
	constexpr off_t BytesDelIndiceDeLaCache = 8 + 65536 * 20;

	// So the room is tried first with real writes, the index is made here with all its blocks
	// and the files of an earlier run are given theirs now (fallocate), while a failure can still
	// be met: the cache is then off for the run. Nothing the driver maps can then meet a full disk.
	bool CacheConSitio(const std::string& Carpeta)
	{
		namespace fs = std::filesystem;
		std::error_code Error;
		fs::create_directories(Carpeta + "/mesa_shader_cache", Error);
		if (Error) return false;
		{
			const std::string Indice = Carpeta + "/mesa_shader_cache/index";
			const int D = ::open(Indice.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
			if (D < 0) return false;
			struct stat E{};
			// An index of another size would be remade sparse by the driver: it starts again here, empty and whole.
			bool bBien = ::fstat(D, &E) == 0 && (E.st_size == 0 || E.st_size == BytesDelIndiceDeLaCache || ::ftruncate(D, 0) == 0) &&
			             ::posix_fallocate(D, 0, BytesDelIndiceDeLaCache) == 0 && ::fsync(D) == 0;
			::close(D);
			if (!bBien) return false;
		}
		for (auto It = fs::recursive_directory_iterator(Carpeta, Error); !Error && It != fs::recursive_directory_iterator(); It.increment(Error))
		{
			if (!It->is_regular_file(Error)) continue;
			const int D = ::open(It->path().c_str(), O_RDWR | O_CLOEXEC);
			if (D < 0) return false;
			struct stat E{};
			const bool bBien = ::fstat(D, &E) == 0 && (E.st_size == 0 || ::posix_fallocate(D, 0, E.st_size) == 0);
			::close(D);
			if (!bBien) return false;
		}
		// Room for the index and a few programs, written for real and synced.
		const std::string Prueba = Carpeta + "/.prueba_de_sitio";
		const int D = ::open(Prueba.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
		if (D < 0) return false;
		std::vector<char> Bloque(1 << 20, 'm');
		bool bBien = true;
		for (int I = 0; I < 4 && bBien; ++I) bBien = ::write(D, Bloque.data(), Bloque.size()) == ssize_t(Bloque.size());
		bBien = bBien && ::fsync(D) == 0;
		::close(D);
		::unlink(Prueba.c_str());
		return bBien;
	}
}

void UsarCarpetaDeCacheDeShaders(const FString& Carpeta)
{
	// Mesa keeps compiled shaders under the user's home unless told otherwise: keep them in
	// our own folder, unless the person running the game chose a place or turned the cache off.
	if (std::getenv("MESA_SHADER_CACHE_DIR") || std::getenv("MESA_SHADER_CACHE_DISABLE")) return;
	if (!CacheConSitio(Carpeta.Utf8()))
	{
		UE_LOG(LogTemp, Warning, "[MulvoRender] No se puede escribir la cache de shaders en %s: sin cache en esta partida", *Carpeta);
		setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
		return;
	}
	setenv("MESA_SHADER_CACHE_DIR", *Carpeta, 0);
}

int32 ElegirHilosDelRasterizador(double& Libres)
{
	Libres = -1;
	if (const char* Puesto = std::getenv("LP_NUM_THREADS")) return std::max(0, std::atoi(Puesto));
	// Each of the rasteriser's threads takes its share of a picture's tiles, and the picture is done when
	// the last is: beside other work, a thread the system leaves waiting holds up every frame. As many as
	// the processors the rest of the machine leaves idle now, and one for the drawing thread's own, which
	// waits while they fill; but never under half the processors: where the machine has more work than
	// processors, the system shares them out by threads, and fewer would leave the picture less of them.
	// Fixed when the driver starts.
	const int32 N = FProcesadores::Usables();
	Libres = FProcesadores::LibresMedidos(0.05);
	const int32 Hilos = std::clamp(int32(std::lround(Libres)) + 1, (N + 1) / 2, N);
	setenv("LP_NUM_THREADS", std::to_string(Hilos).c_str(), 0);
	return Hilos;
}

void CompilarShadersSinOptimizar()
{
	// The driver mixes these options into its shader cache's name: code made so never reaches a window's run.
	setenv("GALLIVM_PERF", "nopt", 0);
}

namespace
{
	// Contexts of this process holding each initialised display.
	std::mutex CerrojoDePantallas;
	std::unordered_map<EGLDisplay, int32> UsosDePantallas;

	void TomarPantalla(EGLDisplay D)
	{
		std::lock_guard<std::mutex> Cerrojo(CerrojoDePantallas);
		++UsosDePantallas[D];
	}

	// True when the last holder lets it go.
	bool SoltarPantalla(EGLDisplay D)
	{
		std::lock_guard<std::mutex> Cerrojo(CerrojoDePantallas);
		const auto It = UsosDePantallas.find(D);
		if (It == UsosDePantallas.end()) return true;
		if (--It->second > 0) return false;
		UsosDePantallas.erase(It);
		return true;
	}
}

bool FContextoGL::Iniciar(const FString& CarpetaDeCache, FString& Motivo)
{
	UsarCarpetaDeCacheDeShaders(CarpetaDeCache);

	const char* Cliente = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
	if (!TieneExtension(Cliente, "EGL_MESA_platform_surfaceless") || !TieneExtension(Cliente, "EGL_EXT_platform_base"))
	{
		Motivo = "EGL sin la plataforma surfaceless de Mesa";
		return false;
	}
	auto ObtenerPantalla = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (!ObtenerPantalla)
	{
		Motivo = "EGL sin eglGetPlatformDisplayEXT";
		return false;
	}
	EGLDisplay D = ObtenerPantalla(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	EGLint Mayor = 0, Menor = 0;
	if (D == EGL_NO_DISPLAY || !eglInitialize(D, &Mayor, &Menor))
	{
		Motivo = ErrorEGL("no se puede iniciar EGL");
		return false;
	}
	Pantalla = D;
	TomarPantalla(D);
	const EGLint Atributos[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_RED_SIZE, 8,
	                            EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
	EGLConfig Config = nullptr;
	EGLint N = 0;
	if (!eglChooseConfig(D, Atributos, &Config, 1, &N) || N < 1 || !eglBindAPI(EGL_OPENGL_API))
	{
		Motivo = ErrorEGL("EGL sin configuracion OpenGL de pbuffer");
		Terminar();
		return false;
	}
	Configuracion = Config;
	Contexto = eglCreateContext(D, Config, EGL_NO_CONTEXT, AtributosDeContexto);
	if (Contexto == EGL_NO_CONTEXT)
	{
		Contexto = nullptr;
		Motivo = ErrorEGL("no se puede crear un contexto OpenGL 3.3");
		Terminar();
		return false;
	}
	// Everything is drawn into our own framebuffer; a 1 x 1 pbuffer only for drivers that need a surface.
	if (!eglMakeCurrent(D, EGL_NO_SURFACE, EGL_NO_SURFACE, Contexto))
	{
		const EGLint Tam[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
		Superficie = eglCreatePbufferSurface(D, Config, Tam);
		if (Superficie == EGL_NO_SURFACE || !eglMakeCurrent(D, Superficie, Superficie, Contexto))
		{
			Motivo = ErrorEGL("no se puede activar el contexto OpenGL");
			Terminar();
			return false;
		}
	}
	return ComprobarVersion(Motivo);
}

namespace
{
	class FContextoDeFranjaEGL final : public FContextoDeFranja
	{
	public:
		FContextoDeFranjaEGL(EGLDisplay InPantalla, EGLContext InContexto, EGLSurface InSuperficie)
		    : Pantalla(InPantalla), Contexto(InContexto), Superficie(InSuperficie)
		{
		}
		~FContextoDeFranjaEGL() override
		{
			if (Superficie) eglDestroySurface(Pantalla, Superficie);
			eglDestroyContext(Pantalla, Contexto);
		}
		bool Tomar() override { return eglBindAPI(EGL_OPENGL_API) && eglMakeCurrent(Pantalla, Superficie ? Superficie : EGL_NO_SURFACE, Superficie ? Superficie : EGL_NO_SURFACE, Contexto); }
		void Soltar() override { eglMakeCurrent(Pantalla, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

	private:
		EGLDisplay Pantalla;
		EGLContext Contexto;
		EGLSurface Superficie;
	};
}

std::unique_ptr<FContextoDeFranja> FContextoGL::NuevoContextoDeFranja() const
{
	if (bAjeno || !Pantalla || !Contexto) return nullptr;
	// The API contexts are made for is the calling thread's (this one may not be the one Iniciar ran on).
	eglBindAPI(EGL_OPENGL_API);
	EGLContext C = eglCreateContext(Pantalla, static_cast<EGLConfig>(Configuracion), Contexto, AtributosDeContexto);
	if (C == EGL_NO_CONTEXT)
	{
		UE_LOG(LogTemp, Warning, "[MulvoRender] %s", *ErrorEGL("no se puede crear un contexto compartido"));
		return nullptr;
	}
	EGLSurface S = nullptr;
	if (Superficie)
	{
		const EGLint Tam[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
		S = eglCreatePbufferSurface(Pantalla, static_cast<EGLConfig>(Configuracion), Tam);
		if (S == EGL_NO_SURFACE)
		{
			eglDestroyContext(Pantalla, C);
			return nullptr;
		}
	}
	return std::make_unique<FContextoDeFranjaEGL>(Pantalla, C, S);
}

bool FContextoGL::IniciarSobreElActual(FString& Motivo)
{
	bAjeno = true;
	const char* Hilo = std::getenv("mesa_glthread");
	bHiloDelControlador = Hilo && std::strcmp(Hilo, "true") == 0;
	return ComprobarVersion(Motivo);
}

bool FContextoGL::ComprobarVersion(FString& Motivo)
{
	GLint Version = 0;
	glGetIntegerv(GL_MAJOR_VERSION, &Version);
	if (Version < 3)
	{
		Motivo = "OpenGL anterior a 3.3";
		Terminar();
		return false;
	}
	bProfundidadDeCeroAUno = ContextoConFuncion(4, 5, "GL_ARB_clip_control");
	bLecturaInvertida = TieneExtension("GL_MESA_pack_invert");
	return true;
}

bool ContextoConFuncion(int32 Mayor, int32 Menor, const char* Extension)
{
	GLint MayorActual = 0, MenorActual = 0;
	glGetIntegerv(GL_MAJOR_VERSION, &MayorActual);
	glGetIntegerv(GL_MINOR_VERSION, &MenorActual);
	if (MayorActual > Mayor || (MayorActual == Mayor && MenorActual >= Menor)) return true;
	return TieneExtension(Extension);
}

bool TieneExtension(const char* Extension)
{
	GLint NumExt = 0;
	glGetIntegerv(GL_NUM_EXTENSIONS, &NumExt);
	for (GLint I = 0; I < NumExt; ++I)
		if (std::strcmp(reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(I))), Extension) == 0) return true;
	return false;
}

void FContextoGL::Soltar()
{
	if (!bAjeno && Pantalla) eglMakeCurrent(Pantalla, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool FContextoGL::HacerActual()
{
	if (bAjeno || !Pantalla) return true;
	return eglMakeCurrent(Pantalla, Superficie ? Superficie : EGL_NO_SURFACE, Superficie ? Superficie : EGL_NO_SURFACE, Contexto);
}

bool FContextoGL::SerElActual()
{
	if (bAjeno || !Pantalla || eglGetCurrentContext() == Contexto) return true;
	return HacerActual();
}

void FContextoGL::Terminar()
{
	OlvidarNombres();
	if (bAjeno)
	{
		// The window tears its own context down; our targets go with it.
		OlvidarDestinos();
		return;
	}
	if (!Pantalla) return;
	if (Contexto)
	{
		for (FDestino* Par : {Destinos, Reducidos})
			for (int32 I = 0; I < 2; ++I)
				if (Par[I].Fbo) glDeleteFramebuffers(1, &Par[I].Fbo);
		BorrarDestinos();
	}
	eglMakeCurrent(Pantalla, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
	if (Superficie) eglDestroySurface(Pantalla, Superficie);
	if (Contexto) eglDestroyContext(Pantalla, Contexto);
	if (SoltarPantalla(Pantalla)) eglTerminate(Pantalla);
	Pantalla = Contexto = Superficie = Configuracion = nullptr;
	OlvidarDestinos();
}

void FContextoGL::BorrarDestinos()
{
	const auto Borrar = bDeTexturas ? glDeleteTextures : glDeleteRenderbuffers;
	for (FDestino* Par : {Destinos, Reducidos})
		for (int32 I = 0; I < 2; ++I)
		{
			FDestino& D = Par[I];
			if (D.Color) Borrar(1, &D.Color);
			D.Color = 0;
			D.Ancho = D.Alto = 0;
		}
	for (GLuint* P : {&Profundidad, &ProfundidadReducida})
	{
		if (*P) Borrar(1, P);
		*P = 0;
	}
	AnchoDeProfundidad = AltoDeProfundidad = AnchoReducido = AltoReducido = 0;
}

void FContextoGL::DestinosDeTexturas()
{
	if (bDeTexturas) return;
	BorrarDestinos();
	bDeTexturas = true;
}

void FContextoGL::OlvidarDestinos()
{
	for (FDestino& D : Destinos) D = FDestino();
	for (FDestino& D : Reducidos) D = FDestino();
	bDeTexturas = false;
	EnUso = 0;
	Profundidad = ProfundidadReducida = 0;
	AnchoDeProfundidad = AltoDeProfundidad = AnchoReducido = AltoReducido = 0;
	MaximoDeDestino = 0;
}

bool FContextoGL::PrepararDestino(int32 W, int32 H, FString& Motivo)
{
	return PrepararYLigar(Destinos[EnUso], Profundidad, AnchoDeProfundidad, AltoDeProfundidad, W, H, Motivo);
}

bool FContextoGL::PrepararYLigar(FDestino& D, GLuint& Prof, int32& AnchoProf, int32& AltoProf, int32 W, int32 H, FString& Motivo)
{
	if (!DentroDelMaximo(W, H, Motivo) || !HacerDestino(D, Prof, AnchoProf, AltoProf, W, H, Motivo)) return false;
	glBindFramebuffer(GL_FRAMEBUFFER, D.Fbo);
	glViewport(0, 0, W, H);
	return true;
}

bool FContextoGL::DentroDelMaximo(int32 W, int32 H, FString& Motivo)
{
	// Asked once: each frame's question waited for every command sent, where the driver runs them on a thread of its own.
	if (!MaximoDeDestino) glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &MaximoDeDestino);
	const GLint Maximo = MaximoDeDestino;
	if (W < 1 || H < 1 || W > Maximo || H > Maximo)
	{
		Motivo = FString::Printf("tamano de imagen %d x %d fuera de 1 a %d", W, H, int32(Maximo));
		return false;
	}
	return true;
}

bool FContextoGL::HacerDestino(FDestino& D, GLuint& Prof, int32& AnchoProf, int32& AltoProf, int32 W, int32 H, FString& Motivo)
{
	if (W != D.Ancho || H != D.Alto || W != AnchoProf || H != AltoProf)
	{
		if (!D.Fbo) glGenFramebuffers(1, &D.Fbo);
		if (bDeTexturas)
		{
			GLint TexturaAntes = 0;
			glGetIntegerv(GL_TEXTURE_BINDING_2D, &TexturaAntes);
			auto Hacer = [](GLuint& T, GLenum Formato, GLenum Datos, GLenum Tipo, int32 W, int32 H) {
				if (!T) glGenTextures(1, &T);
				glBindTexture(GL_TEXTURE_2D, T);
				glTexImage2D(GL_TEXTURE_2D, 0, GLint(Formato), W, H, 0, Datos, Tipo, nullptr);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
				glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
			};
			if (W != D.Ancho || H != D.Alto) Hacer(D.Color, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, W, H);
			if (W != AnchoProf || H != AltoProf) Hacer(Prof, GL_DEPTH32F_STENCIL8, GL_DEPTH_STENCIL, GL_FLOAT_32_UNSIGNED_INT_24_8_REV, W, H);
			glBindTexture(GL_TEXTURE_2D, GLuint(TexturaAntes));
			glBindFramebuffer(GL_FRAMEBUFFER, D.Fbo);
			glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, D.Color, 0);
			glFramebufferTexture(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, Prof, 0);
		}
		else
		{
			if (!D.Color) glGenRenderbuffers(1, &D.Color);
			if (!Prof) glGenRenderbuffers(1, &Prof);
			if (W != D.Ancho || H != D.Alto)
			{
				glBindRenderbuffer(GL_RENDERBUFFER, D.Color);
				glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, W, H);
			}
			if (W != AnchoProf || H != AltoProf)
			{
				glBindRenderbuffer(GL_RENDERBUFFER, Prof);
				// Stencil beside the depth: a draw drawn into depth first marks and shades its pixels with it.
				glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH32F_STENCIL8, W, H);
			}
			glBindFramebuffer(GL_FRAMEBUFFER, D.Fbo);
			glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, D.Color);
			glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, Prof);
		}
		AnchoProf = W;
		AltoProf = H;
		if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
		{
			Motivo = "framebuffer incompleto";
			D.Ancho = D.Alto = 0;
			AnchoProf = AltoProf = 0;
			return false;
		}
		D.Ancho = W;
		D.Alto = H;
	}
	return true;
}

bool FContextoGL::PrepararDestinoReducido(int32 W, int32 H, FString& Motivo)
{
	return PrepararYLigar(Reducidos[EnUso], ProfundidadReducida, AnchoReducido, AltoReducido, W, H, Motivo);
}

void FContextoGL::AmpliarAlDestino()
{
	const FDestino& De = Reducidos[EnUso];
	const FDestino& A = Destinos[EnUso];
	glBindFramebuffer(GL_READ_FRAMEBUFFER, De.Fbo);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, A.Fbo);
	glBlitFramebuffer(0, 0, De.Ancho, De.Alto, 0, 0, A.Ancho, A.Alto, GL_COLOR_BUFFER_BIT, GL_LINEAR);
	glBindFramebuffer(GL_FRAMEBUFFER, A.Fbo);
	glViewport(0, 0, A.Ancho, A.Alto);
}

void FContextoGL::CopiarALaVentana() const
{
	const FDestino& D = Destinos[EnUso];
	glBindFramebuffer(GL_READ_FRAMEBUFFER, D.Fbo);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glBlitFramebuffer(0, 0, D.Ancho, D.Alto, 0, 0, D.Ancho, D.Alto, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	glBindFramebuffer(GL_FRAMEBUFFER, D.Fbo);
}

void FContextoGL::CopiarColorALaVentana(GLuint Color, bool bTextura, int32 Ancho, int32 Alto)
{
	GLuint Lectura = 0;
	glGenFramebuffers(1, &Lectura);
	glBindFramebuffer(GL_READ_FRAMEBUFFER, Lectura);
	if (bTextura) glFramebufferTexture(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, Color, 0);
	else glFramebufferRenderbuffer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, Color);
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glBlitFramebuffer(0, 0, Ancho, Alto, 0, 0, Ancho, Alto, GL_COLOR_BUFFER_BIT, GL_NEAREST);
	glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
	glDeleteFramebuffers(1, &Lectura);
}

void FContextoGL::LeerPixeles(TArray<uint8>& BGRA) const
{
	const int32 AnchoDestino = Destinos[EnUso].Ancho, AltoDestino = Destinos[EnUso].Alto;
	const size_t Fila = size_t(AnchoDestino) * 4;
	// Straight into the caller's buffer (a picture of the same size as the last one is not
	// allocated again), then turned over in place: GL rows run bottom to top. Read in the
	// target's own order, RGBA, which the driver copies as it is, and put into BGRA with the turn.
	BGRA.SetNum(int32(Fila * size_t(AltoDestino)));
	glPixelStorei(GL_PACK_ALIGNMENT, 1);
	const auto ABGRA = [](uint32 P) { return (P & 0xFF00FF00u) | ((P & 0xFFu) << 16) | ((P >> 16) & 0xFFu); };
	const size_t Ancho = size_t(AnchoDestino);
	if (bLecturaInvertida)
	{
		// The driver writes the rows top to bottom itself: only the swizzle is left, in one pass.
		glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
		glReadPixels(0, 0, AnchoDestino, AltoDestino, GL_RGBA, GL_UNSIGNED_BYTE, BGRA.GetData());
		glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
		uint32* P = reinterpret_cast<uint32*>(BGRA.GetData());
		for (size_t I = 0, N = Ancho * size_t(AltoDestino); I < N; ++I) P[I] = ABGRA(P[I]);
		return;
	}
	glReadPixels(0, 0, AnchoDestino, AltoDestino, GL_RGBA, GL_UNSIGNED_BYTE, BGRA.GetData());
	std::vector<uint32> Cambio(Ancho);
	for (int32 Y = 0, Z = AltoDestino - 1; Y <= Z; ++Y, --Z)
	{
		uint8* Arriba = BGRA.GetData() + size_t(Y) * Fila;
		uint8* Abajo = BGRA.GetData() + size_t(Z) * Fila;
		std::memcpy(Cambio.data(), Arriba, Fila);
		uint32* A = Cambio.data();
		for (size_t X = 0; X < Ancho; ++X) A[X] = ABGRA(A[X]);
		if (Y < Z)
		{
			uint32 B[256];
			for (size_t X0 = 0; X0 < Ancho; X0 += 256)
			{
				const size_t N = std::min<size_t>(256, Ancho - X0);
				std::memcpy(B, Abajo + X0 * 4, N * 4);
				for (size_t X = 0; X < N; ++X) B[X] = ABGRA(B[X]);
				std::memcpy(Arriba + X0 * 4, B, N * 4);
			}
		}
		std::memcpy(Abajo, Cambio.data(), Fila);
	}
}

namespace
{
	GLuint Compilar(GLenum Tipo, const char* Fuente, FString& Error)
	{
		GLuint S = glCreateShader(Tipo);
		glShaderSource(S, 1, &Fuente, nullptr);
		glCompileShader(S);
		GLint Bien = 0;
		glGetShaderiv(S, GL_COMPILE_STATUS, &Bien);
		if (!Bien)
		{
			char Registro[2048] = {};
			glGetShaderInfoLog(S, sizeof(Registro) - 1, nullptr, Registro);
			Error = FString::Printf("%s shader: %s", Tipo == GL_VERTEX_SHADER ? "vertex" : "fragment", Registro);
			glDeleteShader(S);
			return 0;
		}
		return S;
	}
}

namespace
{
	// Which compilation of CompilarPrograma made each program name in use (one deleted may come back), by
	// the context current as it was made: contexts of other share groups (the warm-up's) name theirs
	// from the same numbers. The sources are kept here, not in the shader objects: those are let go once
	// linked, and with them the compiler's tree of each (over 150 MB at the start place's first picture).
	struct FSerieDePrograma
	{
		uint64 Serie = 0;
		std::string Vertices, Fragmentos;
	};
	std::mutex CerrojoDeSeries;
	std::unordered_map<FProgramaDe, FSerieDePrograma, FHashDePrograma>& Series()
	{
		static auto& S = *new std::unordered_map<FProgramaDe, FSerieDePrograma, FHashDePrograma>; // never destroyed: contexts let go at the end still ask
		return S;
	}
	uint64 Compilaciones = 0;
}

void* ContextoActual() { return eglGetCurrentContext(); }

uint64 SerieDePrograma(void* Contexto, GLuint P)
{
	const std::lock_guard<std::mutex> Cerrojo(CerrojoDeSeries);
	const auto It = Series().find({static_cast<EGLContext>(Contexto), P});
	return It == Series().end() ? 0 : It->second.Serie;
}

bool FuentesDePrograma(void* Contexto, GLuint P, std::string& Vertices, std::string& Fragmentos)
{
	const std::lock_guard<std::mutex> Cerrojo(CerrojoDeSeries);
	const auto It = Series().find({static_cast<EGLContext>(Contexto), P});
	if (It == Series().end()) return false;
	Vertices = It->second.Vertices;
	Fragmentos = It->second.Fragmentos;
	return !Vertices.empty() && !Fragmentos.empty();
}

FEnviosDelHilo& EnviosDelHilo()
{
	thread_local FEnviosDelHilo Envios;
	return Envios;
}

namespace
{
	// The time of a buffer's data handed over, into EnviosDelHilo (the outermost call's, where one calls the other).
	struct FMedirSubida
	{
		static inline thread_local int32 Dentro = 0;
		FMsEn Medir{Dentro++ == 0 ? &EnviosDelHilo().MsDeSubidas : nullptr};
		~FMedirSubida() { --Dentro; }
	};
}

GLuint CompilarPrograma(const char* Vertices, const char* Fragmentos, FString& Error)
{
	FEnviosDelHilo& Envios = EnviosDelHilo();
	++Envios.Programas;
	const FMsEn Medir(&Envios.MsDeProgramas);
	GLuint V = Compilar(GL_VERTEX_SHADER, Vertices, Error);
	if (!V) return 0;
	GLuint F = Compilar(GL_FRAGMENT_SHADER, Fragmentos, Error);
	if (!F)
	{
		glDeleteShader(V);
		return 0;
	}
	GLuint P = glCreateProgram();
	{
		const std::lock_guard<std::mutex> Cerrojo(CerrojoDeUbicaciones);
		Ubicaciones().erase({eglGetCurrentContext(), P});
	}
	glAttachShader(P, V);
	glAttachShader(P, F);
	glLinkProgram(P);
	// Detached, the shaders go at once: the linked program is all the driver draws with.
	glDetachShader(P, V);
	glDetachShader(P, F);
	glDeleteShader(V);
	glDeleteShader(F);
	GLint Bien = 0;
	glGetProgramiv(P, GL_LINK_STATUS, &Bien);
	if (!Bien)
	{
		char Registro[2048] = {};
		glGetProgramInfoLog(P, sizeof(Registro) - 1, nullptr, Registro);
		Error = FString::Printf("link: %s", Registro);
		glDeleteProgram(P);
		return 0;
	}
	{
		const std::lock_guard<std::mutex> Cerrojo(CerrojoDeSeries);
		Series()[{eglGetCurrentContext(), P}] = {++Compilaciones, Vertices, Fragmentos};
	}
	return P;
}

namespace
{
	// Uploads over MasQueEnPiezas in the context that says when all it sent is done (a window's, after
	// its swap: SubidasHechas): written into a mapped buffer and copied from there by the driver.
	struct FPasoDeSubidas
	{
		std::mutex Mutex;
		bool bHay = false;
		const void* DeQuien = nullptr;
		FFlujoMapeado Flujo;
	};
	FPasoDeSubidas& PasoDeSubidas()
	{
		static FPasoDeSubidas& P = *new FPasoDeSubidas; // never destroyed, as the name reserves
		return P;
	}
	bool PorElPaso(GLenum Destino, GLintptr Desde, GLsizeiptr Bytes, const void* Datos, bool bNuevo, GLenum Uso)
	{
		FPasoDeSubidas& P = PasoDeSubidas();
		const std::lock_guard<std::mutex> Cerrojo(P.Mutex);
		if (!P.bHay || P.DeQuien != eglGetCurrentContext()) return false;
		GLuint Bufer = 0;
		GLintptr DesdeElPaso = 0;
		if (!P.Flujo.Escribir(Datos, Bytes, 16, Bufer, DesdeElPaso)) return false;
		if (bNuevo) glBufferData(Destino, Bytes, nullptr, Uso);
		glBindBuffer(GL_COPY_READ_BUFFER, Bufer);
		glCopyBufferSubData(GL_COPY_READ_BUFFER, Destino, DesdeElPaso, Desde, Bytes);
		glBindBuffer(GL_COPY_READ_BUFFER, 0);
		return true;
	}
}

void SubidasHechas()
{
	FPasoDeSubidas& P = PasoDeSubidas();
	const std::lock_guard<std::mutex> Cerrojo(P.Mutex);
	// The first context to say so keeps the buffer: its name is that context's.
	if (P.bHay && P.DeQuien != eglGetCurrentContext()) return;
	P.bHay = true;
	P.DeQuien = eglGetCurrentContext();
	P.Flujo.Hecho();
}

FPixelesDeSubida::FPixelesDeSubida(const void* InDatos, GLsizeiptr Bytes) : Puntero(InDatos)
{
	if (!InDatos || Bytes <= 0) return;
	EnviosDelHilo().BytesDeTexturas += Bytes;
	FPasoDeSubidas& P = PasoDeSubidas();
	const std::lock_guard<std::mutex> Cerrojo(P.Mutex);
	if (!P.bHay || P.DeQuien != eglGetCurrentContext()) return;
	GLuint Bufer = 0;
	GLintptr Desde = 0;
	if (!P.Flujo.Escribir(InDatos, Bytes, 16, Bufer, Desde)) return;
	glBindBuffer(GL_PIXEL_UNPACK_BUFFER, Bufer);
	Puntero = reinterpret_cast<const void*>(Desde);
	bLigado = true;
}

FPixelesDeSubida::~FPixelesDeSubida()
{
	if (bLigado) glBindBuffer(GL_PIXEL_UNPACK_BUFFER, 0);
}

void DatosDeBufer(GLenum Destino, GLsizeiptr Bytes, const void* Datos, GLenum Uso)
{
	const FMedirSubida Medir;
	// Counted here, or by ParteDeBufer below.
	if (Datos && (Bytes <= PiezaDeBufer || Bytes > MasQueEnPiezas)) EnviosDelHilo().BytesDeBuferes += Bytes;
	if (Datos && Bytes > MasQueEnPiezas && PorElPaso(Destino, 0, Bytes, Datos, true, Uso)) return;
	if (!Datos || Bytes <= PiezaDeBufer || Bytes > MasQueEnPiezas)
	{
		glBufferData(Destino, Bytes, Datos, Uso);
		return;
	}
	glBufferData(Destino, Bytes, nullptr, Uso);
	ParteDeBufer(Destino, 0, Bytes, Datos);
}

void ParteDeBufer(GLenum Destino, GLintptr Desde, GLsizeiptr Bytes, const void* Datos)
{
	const FMedirSubida Medir;
	EnviosDelHilo().BytesDeBuferes += Bytes;
	const uint8* D = static_cast<const uint8*>(Datos);
	if (Bytes > MasQueEnPiezas)
	{
		if (!PorElPaso(Destino, Desde, Bytes, D, false, 0)) glBufferSubData(Destino, Desde, Bytes, D);
		return;
	}
	for (GLsizeiptr Hecho = 0; Hecho < Bytes; Hecho += PiezaDeBufer)
		glBufferSubData(Destino, Desde + Hecho, std::min(PiezaDeBufer, Bytes - Hecho), D + Hecho);
}

namespace
{
	// Those AdelantarBuferes made, by size, and the context that made them: names are the context's own.
	struct FBuferesAdelantados
	{
		std::mutex Mutex;
		void* Contexto = nullptr;
		std::unordered_map<int64, std::vector<GLuint>> PorBytes;
		void Borrar() // with Contexto current
		{
			for (auto& [Tamano, Nombres] : PorBytes)
				if (!Nombres.empty()) glDeleteBuffers(GLsizei(Nombres.size()), Nombres.data());
			PorBytes.clear();
		}
	};
	FBuferesAdelantados& Adelantados()
	{
		static FBuferesAdelantados& A = *new FBuferesAdelantados; // never destroyed: a context may outlive statics
		return A;
	}
}

void AdelantarBuferes(const TArray<int64>& Bytes)
{
	FBuferesAdelantados& A = Adelantados();
	const std::lock_guard<std::mutex> Cerrojo(A.Mutex);
	// Another context's are left to it (they go as it goes).
	if (A.Contexto == eglGetCurrentContext()) A.Borrar();
	A.PorBytes.clear();
	A.Contexto = eglGetCurrentContext();
	GLint Ligado = 0;
	glGetIntegerv(GL_COPY_WRITE_BUFFER_BINDING, &Ligado);
	for (const int64 Tamano : Bytes)
	{
		if (Tamano <= 0) continue;
		GLuint N = 0;
		glGenBuffers(1, &N);
		glBindBuffer(GL_COPY_WRITE_BUFFER, N);
		glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(Tamano), nullptr, GL_STATIC_DRAW);
		A.PorBytes[Tamano].push_back(N);
	}
	glBindBuffer(GL_COPY_WRITE_BUFFER, GLuint(Ligado));
}

GLuint BuferConDatos(GLenum Destino, GLsizeiptr Bytes, const void* Datos, GLenum Uso)
{
	GLuint N = 0;
	if (Uso == GL_STATIC_DRAW && Datos)
	{
		FBuferesAdelantados& A = Adelantados();
		const std::lock_guard<std::mutex> Cerrojo(A.Mutex);
		if (A.Contexto == eglGetCurrentContext())
			if (auto It = A.PorBytes.find(int64(Bytes)); It != A.PorBytes.end() && !It->second.empty())
			{
				N = It->second.back();
				It->second.pop_back();
			}
	}
	if (N)
	{
		glBindBuffer(Destino, N);
		ParteDeBufer(Destino, 0, Bytes, Datos);
		return N;
	}
	N = NuevoBufer();
	glBindBuffer(Destino, N);
	DatosDeBufer(Destino, Bytes, Datos, Uso);
	return N;
}

int32 BuferesAdelantados()
{
	FBuferesAdelantados& A = Adelantados();
	const std::lock_guard<std::mutex> Cerrojo(A.Mutex);
	if (A.Contexto != eglGetCurrentContext()) return 0;
	size_t N = 0;
	for (const auto& [Tamano, Nombres] : A.PorBytes) N += Nombres.size();
	return int32(N);
}

GLuint BuferMapeado(GLsizeiptr Bytes, uint8*& Mapeado)
{
	const GLbitfield Mapa = GL_MAP_WRITE_BIT | GL_MAP_PERSISTENT_BIT | GL_MAP_COHERENT_BIT;
	GLuint Bufer = NuevoBufer();
	glBindBuffer(GL_COPY_WRITE_BUFFER, Bufer);
	glBufferStorage(GL_COPY_WRITE_BUFFER, Bytes, nullptr, Mapa);
	Mapeado = static_cast<uint8*>(glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, Bytes, Mapa));
	glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
	if (!Mapeado) SoltarBuferMapeado(Bufer, Mapeado);
	return Bufer;
}

void SoltarBuferMapeado(GLuint& Bufer, uint8*& Mapeado)
{
	if (Bufer)
	{
		glBindBuffer(GL_COPY_WRITE_BUFFER, Bufer);
		if (Mapeado) glUnmapBuffer(GL_COPY_WRITE_BUFFER);
		glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
		glDeleteBuffers(1, &Bufer);
	}
	Bufer = 0;
	Mapeado = nullptr;
}

bool FFlujoMapeado::Escribir(const void* Datos, GLsizeiptr Bytes, GLsizeiptr Alineado, GLuint& BuferEscrito, GLintptr& Desde)
{
	if (Estado == 0) Estado = ContextoConFuncion(4, 4, "GL_ARB_buffer_storage") ? 1 : -1;
	if (Estado < 0 || Bytes <= 0) return false;
	GLsizeiptr Inicio = (Escrito + Alineado - 1) / Alineado * Alineado;
	if (!Mapeado || Inicio + Bytes > Tamano)
	{
		// Twice what this turn has asked for so far, so that a turn like it fits.
		const GLsizeiptr Pedido = std::max(MinimoDeBytes, 2 * (Inicio + Bytes));
		if (Pedido > MaximoDeBytes || !Hacer(Pedido)) return false;
		Inicio = 0;
	}
	std::memcpy(Mapeado + Inicio, Datos, size_t(Bytes));
	Escrito = Inicio + Bytes;
	BuferEscrito = Bufer;
	Desde = Inicio;
	return true;
}

bool FFlujoMapeado::Hacer(GLsizeiptr Bytes)
{
	Terminar();
	Bufer = BuferMapeado(Bytes, Mapeado);
	if (!Bufer)
	{
		Estado = -1;
		return false;
	}
	Tamano = Bytes;
	return true;
}

void FFlujoMapeado::Terminar()
{
	SoltarBuferMapeado(Bufer, Mapeado);
	Tamano = Escrito = 0;
}

namespace
{
	// A reserve of names for each kind the frame makes, and how many each keeps at least after each
	// swap (more after a frame that took more: FReservaDeNombres::Rellenar).
	enum EReserva : int32 { ReservaDeBuferes, ReservaDeVaos, ReservaDeTexturas, ReservaDeConsultas, NumReservas };
	constexpr int32 EnReserva[NumReservas] = {128, 128, 16, 16};
	FReservaDeNombres& Reserva(EReserva K)
	{
		// never destroyed: contexts let go at the process's end still give theirs back
		static FReservaDeNombres* const Reservas[NumReservas] = {
		    new FReservaDeNombres([](int32 N, uint32* Nombres) { glGenBuffers(N, Nombres); }),
		    new FReservaDeNombres([](int32 N, uint32* Nombres) { glGenVertexArrays(N, Nombres); }),
		    new FReservaDeNombres([](int32 N, uint32* Nombres) { glGenTextures(N, Nombres); }),
		    new FReservaDeNombres([](int32 N, uint32* Nombres) { glGenQueries(N, Nombres); }),
		};
		return *Reservas[K];
	}
}

GLuint NuevoBufer() { return Reserva(ReservaDeBuferes).Tomar(eglGetCurrentContext()); }
GLuint NuevoVao() { return Reserva(ReservaDeVaos).Tomar(eglGetCurrentContext()); }
GLuint NuevaTextura() { return Reserva(ReservaDeTexturas).Tomar(eglGetCurrentContext()); }
GLuint NuevaConsulta() { return Reserva(ReservaDeConsultas).Tomar(eglGetCurrentContext()); }

void RellenarNombres()
{
	for (int32 K = 0; K < NumReservas; ++K) Reserva(EReserva(K)).Rellenar(eglGetCurrentContext(), EnReserva[K]);
}

void OlvidarNombres()
{
	{
		FPasoDeSubidas& P = PasoDeSubidas();
		const std::lock_guard<std::mutex> Cerrojo(P.Mutex);
		if (P.bHay && P.DeQuien == eglGetCurrentContext())
		{
			P.Flujo.Terminar();
			P.bHay = false;
		}
	}
	for (int32 K = 0; K < NumReservas; ++K) Reserva(EReserva(K)).Olvidar(eglGetCurrentContext());
	// Those made ahead and not taken go with it: a context made later may come back under its handle.
	FBuferesAdelantados& A = Adelantados();
	const std::lock_guard<std::mutex> Cerrojo(A.Mutex);
	if (A.Contexto != eglGetCurrentContext()) return;
	A.Borrar();
	A.Contexto = nullptr;
}
