#include "Sombras.h"

#include "ContextoGL.h"

#include "Render/InstancedStaticMeshComponent.h"
#include "Render/StaticMesh.h"

#include <algorithm>
#include <cmath>

namespace
{
	// Casters up to this far towards the sun beyond the square (hills, tall trees) still throw their shadow into it.
	constexpr double AlcanceHaciaElSol = 30000.0;
}

namespace
{
	// A depth texture of that side read by comparison and its framebuffer; false (and nothing made) when the driver takes none.
	bool HacerMapa(int32 Res, GLuint& Textura, GLuint& Fbo, uint32& Hechos)
	{
		++Hechos;
		GLint Antes = 0;
		glGetIntegerv(GL_FRAMEBUFFER_BINDING, &Antes);
		glGenTextures(1, &Textura);
		glBindTexture(GL_TEXTURE_2D, Textura);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Res, Res, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
		glGenFramebuffers(1, &Fbo);
		glBindFramebuffer(GL_FRAMEBUFFER, Fbo);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, Textura, 0);
		glDrawBuffer(GL_NONE);
		glReadBuffer(GL_NONE);
		const bool bCompleto = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
		glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Antes));
		if (bCompleto) return true;
		glDeleteFramebuffers(1, &Fbo);
		glDeleteTextures(1, &Textura);
		Fbo = Textura = 0;
		return false;
	}
}

void FSombraDelSol::Terminar()
{
	for (GLuint* F : {&Fbo, &FboOtro, &FboQuieto[0], &FboQuieto[1]})
		if (*F) glDeleteFramebuffers(1, F);
	for (GLuint* T : {&Textura, &TexturaOtra, &TexturaQuieta[0], &TexturaQuieta[1]})
		if (*T) glDeleteTextures(1, T);
	Fbo = Textura = FboOtro = TexturaOtra = 0;
	for (int32 Q = 0; Q < 2; ++Q) FboQuieto[Q] = TexturaQuieta[Q] = 0;
	Resolucion = 0;
	CopiaAdelantada = 0;
	bCopiaHecha = bNuevo = false;
}

bool FSombraDelSol::Preparar(const FVector& HaciaSol, const FCamaraDeDibujo& C, float Distancia, int32 Res, bool bCeroAUno)
{
	if (Distancia <= 0.f || Res <= 0 || HaciaSol.Z <= 0.02 || !HacerMapas(Res)) return false;
	Res = Resolucion;
	Eje[2] = HaciaSol.GetSafeNormal();
	Eje[0] = FVector(0, 0, 1).Cross(Eje[2]);
	if (Eje[0].SizeSquared() < 1e-8) Eje[0] = FVector(1, 0, 0);
	Eje[0] = Eje[0].GetSafeNormal();
	Eje[1] = Eje[2].Cross(Eje[0]);

	// The square covers the ground from behind the camera to Distancia ahead of it.
	Medio = double(Distancia) * 0.6;
	FVector Delante(C.Adelante.X, C.Adelante.Y, 0);
	Delante = Delante.SizeSquared() > 1e-6 ? Delante.GetSafeNormal() : FVector();
	const FVector Mundo = C.Posicion + Delante * (double(Distancia) * 0.45);
	// Whole texels of a grid fixed to the world: the map's pixels do not slide over the ground.
	Texel = float(2.0 * Medio / Res);
	double L[3];
	for (int32 I = 0; I < 3; ++I) L[I] = Mundo.Dot(Eje[I]);
	for (int32 I = 0; I < 2; ++I) L[I] = std::floor(L[I] / Texel) * Texel;
	Centro = Eje[0] * L[0] + Eje[1] * L[1] + Eje[2] * L[2] - C.Posicion;
	Hacia = Medio + AlcanceHaciaElSol;
	Lejos = Medio + 10000.0;

	// x, y across the square in -1..1; depth 0 at the sun's end to 1 at the far end.
	const double Prof = Hacia + Lejos;
	FMatrizGL V, M;
	for (int32 I = 0; I < 3; ++I)
	{
		V(0, I) = float(Eje[0][I] / Medio);
		V(1, I) = float(Eje[1][I] / Medio);
		V(2, I) = float(-Eje[2][I] / Prof);
	}
	V(0, 3) = float(-Centro.Dot(Eje[0]) / Medio);
	V(1, 3) = float(-Centro.Dot(Eje[1]) / Medio);
	V(2, 3) = float((Centro.Dot(Eje[2]) + Hacia) / Prof);
	V(3, 3) = 1.f;
	VistaProy = V;
	// Reading: x, y to 0..1, and the depth as the depth buffer stored it.
	for (int32 Col = 0; Col < 4; ++Col)
	{
		M(0, Col) = V(0, Col) * 0.5f + (Col == 3 ? 0.5f : 0.f);
		M(1, Col) = V(1, Col) * 0.5f + (Col == 3 ? 0.5f : 0.f);
		M(2, Col) = bCeroAUno ? V(2, Col) : V(2, Col) * 0.5f + (Col == 3 ? 0.5f : 0.f);
		M(3, Col) = V(3, Col);
	}
	Muestreo = M;
	return true;
}

bool FSombraDelSol::HacerMapas(int32 Res)
{
	Res = std::clamp(Res, 256, 8192);
	if (Res == Resolucion) return true;
	Terminar();
	if (!HacerMapa(Res, Textura, Fbo, Hechos)) return false;
	// Without the second one every frame draws into the one.
	HacerMapa(Res, TexturaOtra, FboOtro, Hechos);
	Resolucion = Res;
	return true;
}

void FSombraDelSol::Empezar(const GLint Vista[4], bool bQuieto, bool bLimpiar)
{
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &FboAnterior);
	std::copy(Vista, Vista + 4, VistaAnterior);
	if (!bQuieto && FboOtro)
	{
		std::swap(Fbo, FboOtro);
		std::swap(Textura, TexturaOtra);
	}
	// Into the other still map; with none, into the one in use.
	const int32 Nuevo = FboQuieto[1 - EnUso] ? 1 - EnUso : EnUso;
	if (bQuieto)
	{
		++DibujosQuietos[Nuevo];
		bNuevo = Nuevo != EnUso;
	}
	else
	{
		// Drawn into now: whatever copy it held is used up.
		bCopiaHecha = CopiaAdelantada == Textura && CopiaDe == EnUso && DibujoCopiado == DibujosQuietos[EnUso];
		CopiaAdelantada = 0;
	}
	glBindFramebuffer(GL_FRAMEBUFFER, bQuieto ? FboQuieto[Nuevo] : Fbo);
	glViewport(0, 0, Resolucion, Resolucion);
	glClearDepth(1.0);
	if (bLimpiar) glClear(GL_DEPTH_BUFFER_BIT);
	glEnable(GL_DEPTH_TEST);
	glDepthFunc(GL_LESS);
	glDepthMask(GL_TRUE);
	// Casters nearer the sun than the map's range still cast, at its near end.
	glEnable(GL_DEPTH_CLAMP);
	// Sloped surfaces must not shadow themselves.
	glEnable(GL_POLYGON_OFFSET_FILL);
	glPolygonOffset(1.5f, 2.f);
}

void FSombraDelSol::Acabar()
{
	glDisable(GL_POLYGON_OFFSET_FILL);
	glDisable(GL_DEPTH_CLAMP);
	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(FboAnterior));
	glViewport(VistaAnterior[0], VistaAnterior[1], VistaAnterior[2], VistaAnterior[3]);
}

bool FSombraDelSol::HayQuieto()
{
	if (FboQuieto[0]) return true;
	if (Resolucion <= 0 || !HacerMapa(Resolucion, TexturaQuieta[0], FboQuieto[0], Hechos)) return false;
	// Without the second one each new still map is drawn into the one in use.
	HacerMapa(Resolucion, TexturaQuieta[1], FboQuieto[1], Hechos);
	bCopiaDeTexturas = ContextoConFuncion(4, 3, "GL_ARB_copy_image");
	return true;
}

void FSombraDelSol::UsarNuevo()
{
	if (!bNuevo) return;
	bNuevo = false;
	EnUso = 1 - EnUso;
}

void FSombraDelSol::AdelantarCopia(bool bTrasLaVentana, bool bSoloElEnUso)
{
	if (!FboQuieto[0] || !FboOtro || !bCopiaDeTexturas) return;
	bool bRecien[2];
	for (int32 Q = 0; Q < 2; ++Q)
	{
		bRecien[Q] = DibujoVistoAlAdelantar[Q] != DibujosQuietos[Q];
		DibujoVistoAlAdelantar[Q] = DibujosQuietos[Q];
	}
	const int32 Nuevo = 1 - EnUso;
	const int32 Fuente = bNuevo && !bSoloElEnUso && (!bRecien[Nuevo] || !bTrasLaVentana) ? Nuevo : EnUso;
	if (bRecien[Fuente] && bTrasLaVentana) return;
	glCopyImageSubData(TexturaQuieta[Fuente], GL_TEXTURE_2D, 0, 0, 0, 0, TexturaOtra, GL_TEXTURE_2D, 0, 0, 0, 0, Resolucion, Resolucion, 1);
	CopiaAdelantada = TexturaOtra;
	CopiaDe = Fuente;
	DibujoCopiado = DibujosQuietos[Fuente];
}

namespace
{
	// Depth from one map to another of that side (the frame buffer bound after, the destination's).
	void CopiarProfundidad(bool bTexturas, GLuint De, GLuint FboDe, GLuint A, GLuint FboA, int32 Res)
	{
		if (bTexturas)
		{
			glCopyImageSubData(De, GL_TEXTURE_2D, 0, 0, 0, 0, A, GL_TEXTURE_2D, 0, 0, 0, 0, Res, Res, 1);
			return;
		}
		glBindFramebuffer(GL_READ_FRAMEBUFFER, FboDe);
		glBindFramebuffer(GL_DRAW_FRAMEBUFFER, FboA);
		glBlitFramebuffer(0, 0, Res, Res, 0, 0, Res, Res, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
		glBindFramebuffer(GL_FRAMEBUFFER, FboA);
	}
}

void FSombraDelSol::CopiarAlNuevo()
{
	const int32 Nuevo = 1 - EnUso;
	if (!FboQuieto[Nuevo]) return;
	GLint Antes = 0;
	glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &Antes);
	CopiarProfundidad(bCopiaDeTexturas, TexturaQuieta[EnUso], FboQuieto[EnUso], TexturaQuieta[Nuevo], FboQuieto[Nuevo], Resolucion);
	glBindFramebuffer(GL_FRAMEBUFFER, GLuint(Antes));
	++DibujosQuietos[Nuevo];
	bNuevo = true;
}

void FSombraDelSol::CopiarQuieto()
{
	if (!FboQuieto[EnUso] || bCopiaHecha) return;
	// Texture to texture where the driver can, the same texels as a depth blit. The software rasteriser
	// makes either on the calling thread once the work sent before it is done (a window's last picture,
	// still being filled in when the next frame's map is drawn): a window's frames find it made ahead.
	CopiarProfundidad(bCopiaDeTexturas, TexturaQuieta[EnUso], FboQuieto[EnUso], Textura, Fbo, Resolucion);
}

namespace
{
	// The least and the greatest of the box's corners along the axis (from 1e30 and -1e30).
	void EntreEsquinas(const FVector& Desde, const FVector& Hasta, const FVector& Eje, double& Min, double& Max)
	{
		double D[8];
		ProductosDeEsquinas(Desde, Hasta, Eje, D);
		Min = 1e30;
		Max = -1e30;
		for (int32 I = 0; I < 8; ++I)
		{
			Min = std::min(Min, D[I]);
			Max = std::max(Max, D[I]);
		}
	}
}

bool FSombraDelSol::Toca(const FBox& B, const FCamaraDeDibujo* C) const
{
	if (!B.IsValid) return false;
	if (C && !SombraEnVista(B, *C)) return false;
	double Min[3], Max[3];
	const FVector Desde = B.Min - Centro, Hasta = B.Max - Centro;
	for (int32 K = 0; K < 3; ++K) EntreEsquinas(Desde, Hasta, Eje[K], Min[K], Max[K]);
	return Max[0] >= -Medio && Min[0] <= Medio && Max[1] >= -Medio && Min[1] <= Medio && Max[2] >= -Lejos && Min[2] <= Hacia;
}

bool FSombraDelSol::SombraEnVista(const FBox& B, const FCamaraDeDibujo& C) const
{
	// A point reads the map a few texels along its normal and filters a texel around: the box grows by as much.
	const FVector Margen(6.0 * double(Texel) + 5.0);
	const FBox Caja(B.Min - Margen, B.Max + Margen);
	const FVector Sombra = -Eje[2]; // where shadows go
	// Each side of the view: its inward normal and offset (a point P is inside when P . N >= K).
	const FVector Lados[5] = {C.Adelante + C.Derecha * C.EscalaX, C.Adelante - C.Derecha * C.EscalaX, C.Adelante + C.Arriba * C.EscalaY,
	                          C.Adelante - C.Arriba * C.EscalaY, C.Adelante};
	const double K[5] = {0, 0, 0, 0, FCamaraDeDibujo::Cerca};
	for (int32 L = 0; L < 5; ++L)
	{
		// A sweep towards the inside of a side may end up in view from anywhere outside it.
		if (Lados[L].Dot(Sombra) > 0.0) continue;
		double D[8];
		ProductosDeEsquinas(Caja.Min, Caja.Max, Lados[L], D);
		bool bFuera = true;
		for (int32 I = 0; I < 8 && bFuera; ++I) bFuera = D[I] < K[L];
		if (bFuera) return false;
	}
	return true;
}

bool FSombraDelSol::Recibe(const FBox& B) const
{
	if (!B.IsValid) return true;
	const double Margen = 4.0 * double(Texel) + 1.0;
	const FVector Desde = B.Min - Centro, Hasta = B.Max - Centro;
	for (int32 K = 0; K < 2; ++K)
	{
		double Min, Max;
		EntreEsquinas(Desde, Hasta, Eje[K], Min, Max);
		if (Max < -Medio - Margen || Min > Medio + Margen) return false;
	}
	return true;
}

int32 LODDeSombra(const UStaticMesh& Malla, int32 LOD) { return std::min(LOD + 1, std::max(Malla.GetNumLODs() - 1, 0)); }

void TramosEnSombra(const FGruposDeInstancias& G, const FTransform& T, const FSombraDelSol& S, const FCamaraDeDibujo& C, double Corte,
                    const UStaticMesh& Malla, TArray<FTramoDeInstancias>& Salida, const TArray<FTransform>* Instancias, FCajasDeGruposEnElMundo* Cajas,
                    uint64 Llave)
{
	Salida.Reset();
	if (G.Nodos.IsEmpty()) return;
	const double EscalaDelComponente = std::max({std::abs(T.Scale3D.X), std::abs(T.Scale3D.Y), std::abs(T.Scale3D.Z)});
	// The clusters' and the instances' boxes in the world, as the view's walk keeps them.
	if (Cajas) Cajas->Preparar(G, T, Llave);
	auto Relativa = [&](const FBox& B) { return FBox(B.Min - C.Posicion, B.Max - C.Posicion); };
	FCajasDeGruposEnElMundo::FDeInstancia Suelta;
	int32 Pila[128];
	int32 Cima = 0;
	Pila[Cima++] = 0;
	while (Cima > 0)
	{
		const int32 Nodo = Pila[--Cima];
		const FGruposDeInstancias::FNodo& N = G.Nodos[Nodo];
		const FBox Caja = Relativa(CajaDeGrupoEnElMundo(Cajas, Nodo, 0, T, [&] { return N.Limites; }));
		if (!S.Toca(Caja, &C)) continue;
		// Instances past the cull distance are cut one by one in the vertex shader, as in the view.
		if (Corte > 0.0 && DistanciaAlOrigen(Relativa(CajaDeGrupoEnElMundo(Cajas, Nodo, 1, T, [&] { return N.Origenes; }))) > Corte * (1.0 + 1e-5) + 1.0) continue;
		const double Radio = Malla.RadioDeLimites() * N.EscalaMaxima * EscalaDelComponente;
		const int32 LOD = LODDeSombra(Malla, LODPorTamano(Malla, Radio, DistanciaAlOrigen(Caja), C));
		const bool bUnLOD = Malla.GetNumLODs() <= 1 || LOD == LODDeSombra(Malla, LODPorTamano(Malla, Radio, DistanciaMaximaAlOrigen(Caja), C));
		auto Emitir = [&](int32 Primera, int32 Numero, int32 L) {
			if (!Salida.IsEmpty() && Salida.Last().LOD == L && Salida.Last().Primera + Salida.Last().Numero == Primera)
				Salida.Last().Numero += Numero;
			else Salida.Add({Primera, Numero, L});
		};
		if (N.Hijos[0] < 0 && Instancias && !bUnLOD && ConLODPorInstancia(Malla, LOD))
		{
			const double RadioDeMalla = Malla.RadioDeLimites() * EscalaDelComponente;
			for (int32 K = N.Primera; K < N.Primera + N.Numero; ++K)
			{
				const FTransform& I = (*Instancias)[G.Orden[K]];
				const double Escala = std::max({std::abs(I.Scale3D.X), std::abs(I.Scale3D.Y), std::abs(I.Scale3D.Z)});
				Emitir(K, 1, LODDeSombra(Malla, LODPorTamano(Malla, RadioDeMalla * Escala, DistanciaAlOrigen(Relativa(InstanciaEnElMundo(Cajas, Suelta, G, *Instancias, T, Malla, K, 2).Malla)), C)));
			}
			continue;
		}
		if (N.Hijos[0] < 0 || Cima + 2 > 128 || (bUnLOD && N.Numero <= 64))
		{
			Emitir(N.Primera, N.Numero, LOD);
			continue;
		}
		Pila[Cima++] = N.Hijos[1];
		Pila[Cima++] = N.Hijos[0];
	}
}
