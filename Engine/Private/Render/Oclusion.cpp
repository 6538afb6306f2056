#include "Oclusion.h"

#include "LugaresLibres.h"

#include "Console/DeferredConsoleVariable.h"
#include "Platform/Tasks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
	constinit TDeferredConsoleVariable<int32> CVarOclusion(
		"r.Oclusion", 1,
		"1: una malla que lo dibujado tapaba entera en el fotograma anterior no se dibuja (su caja se sigue probando); 0: se dibuja todo lo que cae en la vista");

	// Each box is its eight corners, drawn by index: only the faces turned to the camera (at the origin),
	// chosen as the boxes are sent. A ray into the box enters it through one of them, nearer than where
	// it leaves, so the back faces can show nothing the front ones do not. A box the camera stands in or
	// near draws all six: its near faces may be cut by the near plane.
	const char* VerticesDeCaja = R"(#version 430 core
layout(location = 0) in vec3 aPos;
uniform mat4 uVistaProy;
flat out int vCaja;
void main()
{
	vCaja = gl_VertexID >> 3;
	gl_Position = uVistaProy * vec4(aPos, 1.0);
}
)";

	// The faces in order: low z, high z, low y, high y, low x, high x; two triangles each, over the
	// corners numbered by their high coordinates (bit 0 x, bit 1 y, bit 2 z).
	constexpr uint32 Esquinas[36] = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};

	// Only a point that passes the depth test runs the shader, and it marks its box as seen.
	const char* FragmentosDeCaja = R"(#version 430 core
layout(early_fragment_tests) in;
flat in int vCaja;
layout(std430, binding = 0) buffer Vistos { uint uVisto[]; };
void main() { uVisto[vCaja] = 1u; }
)";

	// The same boxes when a query counts what passes: nothing to write.
	const char* FragmentosSinEscritura = R"(#version 430 core
void main() {}
)";

	// A box whose rectangle on the screen takes at least this share of it is tested with a query of its own.
	constexpr double PantallaDeUnaGrande = 0.25;

	// A hidden box is tried as its rectangle (two triangles for its four to six) while that rectangle is
	// not much larger than what the box covers: a box seen along a diagonal would find more behind it.
	constexpr double PlanoPorCaja = 1.5;
	// The rectangle grows by this much of a pixel, and its depth comes this share nearer, beyond what the
	// driver's single precision may move the box's own corners and faces.
	constexpr double MargenDelPlano = 0.1, AcercaDelPlano = 1e-4;

	// A box that showed when tested, and has stayed in view since, is tested again only every this many
	// rounds, on a round its key sets: skipping a test only draws it, which a depth-tested picture hides if
	// nothing of it shows. Hidden ones are tested every round, so that they come back the frame after.
	constexpr uint64 RondasEntreVistas = 4;
	uint64 TurnoDe(uint64 Clave) { return (Clave * 0x9E3779B97F4A7C15ull) >> 61; }

	// Beyond this many pairs of a recent box and a long hidden one, every long hidden one that shows
	// is taken as behind a recent one, without looking.
	constexpr int64 ParejasQueSeMiran = 1 << 20;

	// A box is taken as beyond a side of the view where all its corners stand farther out than this share of
	// the view's half width, and as between pixels' centres where it misses them by this much of a pixel:
	// the driver works its corners out in single precision and snaps them to a 256th of a pixel.
	constexpr double MargenDeLaVista = 1e-3, MargenEnPixeles = 0.05;
	// Whether the span from A to B (from -1 to 1 across the picture) holds the centre of one of its Pixeles.
	bool CubreUnCentro(double A, double B, int32 Pixeles)
	{
		const double Desde = (A * 0.5 + 0.5) * Pixeles - MargenEnPixeles, Hasta = (B * 0.5 + 0.5) * Pixeles + MargenEnPixeles;
		return std::floor(Hasta - 0.5) >= std::ceil(Desde - 0.5);
	}

	// The inverse of a column-major 4 x 4 matrix, by elimination; false where it has none.
	bool Invertir(const float (&M)[16], double (&Inversa)[16])
	{
		double A[4][8];
		for (int32 F = 0; F < 4; ++F)
			for (int32 C = 0; C < 4; ++C)
			{
				A[F][C] = double(M[C * 4 + F]);
				A[F][C + 4] = F == C ? 1.0 : 0.0;
			}
		for (int32 C = 0; C < 4; ++C)
		{
			int32 Mejor = C;
			for (int32 F = C + 1; F < 4; ++F)
				if (std::abs(A[F][C]) > std::abs(A[Mejor][C])) Mejor = F;
			if (std::abs(A[Mejor][C]) < 1e-300) return false;
			std::swap(A[C], A[Mejor]);
			const double D = A[C][C];
			for (double& V : A[C]) V /= D;
			for (int32 F = 0; F < 4; ++F)
				if (F != C)
				{
					const double K = A[F][C];
					for (int32 J = 0; J < 8; ++J) A[F][J] -= K * A[C][J];
				}
		}
		for (int32 F = 0; F < 4; ++F)
			for (int32 C = 0; C < 4; ++C) Inversa[C * 4 + F] = A[F][C + 4];
		return true;
	}

	// A box this near the camera may reach in front of the near plane.
	constexpr double CercaDeLaCamara = 8.0 * FCamaraDeDibujo::Cerca;
	// Boxes grow by this share of their size and by this much (cm), against rounding.
	constexpr double Holgura = 0.01, HolguraFija = 2.0;

	// The boxes write nothing but their results: a face on the nearest drawn point shows.
	void PonerLasPruebas()
	{
		glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
		glDepthMask(GL_FALSE);
		glDisable(GL_BLEND);
		glEnable(GL_DEPTH_TEST);
		glDepthFunc(GL_GEQUAL);
	}

	// What the picture draws with again after the boxes.
	void DejarLaImagen()
	{
		glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
		glDepthMask(GL_TRUE);
		glDepthFunc(GL_GREATER);
		glBindVertexArray(0);
		glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, 0);
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
	}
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
	bFlujo = ContextoConFuncion(4, 4, "GL_ARB_buffer_storage");
	UVistaProy = UbicacionDeUniforme(Programa, "uVistaProy");
	ProgramaSinEscritura = CompilarPrograma(VerticesDeCaja, FragmentosSinEscritura, Error);
	if (!ProgramaSinEscritura) return false;
	UVistaProySinEscritura = UbicacionDeUniforme(ProgramaSinEscritura, "uVistaProy");
	glGenVertexArrays(1, &Vao);
	glGenBuffers(1, &VboCajas);
	glGenBuffers(1, &IboCajas);
	glGenBuffers(1, &BufferDeVistos);
	glGenQueries(1, &ConsultaDelFin);
	glBindVertexArray(Vao);
	glBindBuffer(GL_ARRAY_BUFFER, VboCajas);
	glEnableVertexAttribArray(0);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IboCajas);
	glBindVertexArray(0);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	return true;
}

void FOclusion::Terminar()
{
	SoltarFlujo();
	if (ConsultaDelFin) glDeleteQueries(1, &ConsultaDelFin);
	ConsultaDelFin = 0;
	bFinPendiente = false;
	if (Vao) glDeleteVertexArrays(1, &Vao);
	if (VboCajas) glDeleteBuffers(1, &VboCajas);
	if (IboCajas) glDeleteBuffers(1, &IboCajas);
	if (BufferDeVistos) glDeleteBuffers(1, &BufferDeVistos);
	Vao = VboCajas = IboCajas = BufferDeVistos = 0;
	if (Programa) glDeleteProgram(Programa);
	if (ProgramaSinEscritura) glDeleteProgram(ProgramaSinEscritura);
	Programa = ProgramaSinEscritura = 0;
	if (!Consultas.IsEmpty()) glDeleteQueries(Consultas.Num(), Consultas.GetData());
	Consultas.Reset();
	Olvidar();
}

void FOclusion::Olvidar()
{
	Estados.Reset();
	Libres.Reset();
	Tabla.Reset();
	Vivos = 0;
	Padre = Dueno = -1;
	Pruebas.Reset();
	Grandes.Reset();
	Probadas = 0;
	NuevasDeLaRonda = 0;
}

namespace
{
	uint32 CasaDe(uint64 Clave, uint32 Mascara) { return uint32((Clave * 0x9E3779B97F4A7C15ull) >> 32) & Mascara; }
}

int32 FOclusion::Buscar(uint64 Clave) const
{
	if (Tabla.IsEmpty()) return -1;
	const uint32 M = uint32(Tabla.Num() - 1);
	for (uint32 P = CasaDe(Clave, M); Tabla[P] >= 0; P = (P + 1) & M)
		if (Estados[Tabla[P]].Clave == Clave) return Tabla[P];
	return -1;
}

int32 FOclusion::Lugar(uint64 Clave, bool& bNuevo, int32* Pista)
{
	bNuevo = false;
	// A state keeps its place while it lives, and a key has one state.
	if (Pista && Guarda(*Pista, Clave)) return *Pista;
	const int32 Hallado = LugarEnLaTabla(Clave, bNuevo);
	if (Pista) *Pista = Hallado;
	return Hallado;
}

int32 FOclusion::LugarEnLaTabla(uint64 Clave, bool& bNuevo)
{
	bNuevo = false;
	if (2 * (Vivos + 1) > Tabla.Num())
	{
		// A larger table, the states put into it again.
		Tabla.SetNum(std::max(1024, Tabla.Num() * 2));
		for (int32& T : Tabla) T = -1;
		const uint32 M = uint32(Tabla.Num() - 1);
		for (int32 I = 0; I < Estados.Num(); ++I)
		{
			if (Estados[I].bLibre) continue;
			uint32 P = CasaDe(Estados[I].Clave, M);
			while (Tabla[P] >= 0) P = (P + 1) & M;
			Tabla[P] = I;
		}
	}
	const uint32 M = uint32(Tabla.Num() - 1);
	uint32 P = CasaDe(Clave, M);
	for (; Tabla[P] >= 0; P = (P + 1) & M)
		if (Estados[Tabla[P]].Clave == Clave) return Tabla[P];
	bNuevo = true;
	const int32 Nuevo = TomarLugar(Estados, Libres);
	Estados[Nuevo].Clave = Clave;
	Tabla[P] = Nuevo;
	++Vivos;
	return Nuevo;
}

void FOclusion::Quitar(int32 Estado)
{
	const uint32 M = uint32(Tabla.Num() - 1);
	uint32 I = CasaDe(Estados[Estado].Clave, M);
	while (Tabla[I] != Estado) I = (I + 1) & M;
	// Those after it in its run that may stand where it stood move back into its place, so that every
	// key is still found from its own place on without a gap.
	for (uint32 J = (I + 1) & M; Tabla[J] >= 0; J = (J + 1) & M)
	{
		const uint32 Casa = CasaDe(Estados[Tabla[J]].Clave, M);
		if (((J - Casa) & M) >= ((J - I) & M))
		{
			Tabla[I] = Tabla[J];
			I = J;
		}
	}
	Tabla[I] = -1;
	Estados[Estado].bLibre = true;
	Libres.Add(Estado);
	--Vivos;
}

void FOclusion::EntrarEn(uint64 Clave, int32 Lugar)
{
	// Only one asked about this round.
	const int32 Este = Lugar < 0 ? -1 : Guarda(Lugar, Clave) ? Lugar : Buscar(Clave);
	Dueno = Este >= 0 && Estados[Este].Fotograma == Fotograma ? Este : -1;
}

void FOclusion::VolverA(uint64 Clave, int32 Lugar)
{
	const int32 Este = Guarda(Lugar, Clave) ? Lugar : Buscar(Clave);
	Padre = Este >= 0 && Estados[Este].Fotograma == Fotograma ? Este : -1;
}

bool FOclusion::Omitir(uint64 Clave, const FBox& Caja, EPieza Pieza, uint64 Antes, int32* Pista, bool bSinVer)
{
	const bool bConHijos = Pieza == EPieza::ConPartes;
	bUltimaSinVer = false;
	if (!Programa || !Caja.IsValid || DistanciaAlOrigen(Caja) < CercaDeLaCamara)
	{
		// Its parts go as pieces of their own.
		if (bConHijos) Padre = -1;
		return false;
	}
	bool bNuevo = false;
	const int32 Este = Lugar(Clave, bNuevo, Pista);
	NuevasDeLaRonda += bNuevo;
	if (bNuevo && Antes != 0)
		if (const int32 De = Buscar(Antes); De >= 0 && Estados[De].Fotograma + 1 == Fotograma)
		{
			const FEstado& D = Estados[De];
			FEstado& E = Estados[Este];
			E.bOculto = D.bOculto;
			E.Ocultas = D.Ocultas;
			E.bProbado = D.bProbado;
			E.bEntera = D.bEntera;
			E.ProbadoEn = D.ProbadoEn;
			E.Fotograma = D.Fotograma;
		}
	const int32 DeQuien = Pieza == EPieza::Parte ? Padre : bConHijos ? Dueno : -1;
	FEstado& E = Estados[Este];
	// Only the last test holds: a piece of a mesh left out then was not tested (nor asked about), and
	// what it said before is no longer known. A part's last test holds too while what it is a part of
	// was left out in every round since (or itself was, as a part): nothing of it was drawn or tested
	// meanwhile.
	// Of those, one its last test found hidden for the first time was hidden by what hid the whole, as
	// the whole is not any more: it is drawn.
	const bool bDeLaRonda = E.Fotograma + 1 == Fotograma;
	const bool bUltima = bDeLaRonda ||
	                     (DeQuien >= 0 && E.DePadre == DeQuien && Estados[DeQuien].PartesDe != ~0ull && E.Fotograma == Estados[DeQuien].PartesDe);
	const bool bOculto = E.bOculto && bUltima && (bDeLaRonda || E.Ocultas > 1);
	const bool bHijoVisto = E.bHijoVisto && bUltima;
	// The round its parts' results are from; each round it is left out keeps them.
	E.PartesDe = bUltima ? E.PartesEn : ~0ull;
	if (!bOculto) E.PartesEn = Fotograma;
	E.Fotograma = Fotograma;
	E.DePadre = DeQuien;
	if (bConHijos)
	{
		// Its parts tell again this round whether one shows. A part that showed lies within this box,
		// so the box showed too: seen without a test, it is drawn and its parts are tested.
		Padre = Este;
		E.bHijoVisto = false;
		if (bHijoVisto && !bOculto)
		{
			E.bOculto = false;
			return false;
		}
	}
	const int32 Avisa = Pieza == EPieza::Parte ? DeQuien : -1;
	if (bUltima && !bOculto && E.bProbado && E.ProbadoEn + RondasEntreVistas > Fotograma &&
	    (TurnoDe(Clave) + Fotograma) % RondasEntreVistas != 0)
	{
		if (Avisa >= 0) Estados[Avisa].bHijoVisto = true;
		return false;
	}
	E.bProbado = true;
	E.ProbadoEn = Fotograma;
	FPrueba& P = Pruebas.Emplace_GetRef();
	P.Estado = Este;
	P.Padre = Avisa;
	P.Caja = Caja;
	P.bSinVer = bNuevo && bSinVer;
	P.bOmitido = bOculto || P.bSinVer;
	bUltimaSinVer = P.bSinVer;
	return P.bOmitido;
}

void FOclusion::Probar(const FMatrizGL& VistaProy, int32 PixelesDeAncho, int32 PixelesDeAlto)
{
	SinDibujar = Planos = 0;
	if (Programa && !Pruebas.IsEmpty())
	{
		// One draw for every box: its corners, and the triangles of the faces it shows.
		Cajas.SetNum(size_t(Pruebas.Num()) * 24);
		Indices.Reset();
		Grandes.Reset();
		DeLosLados.Reset();
		DeLasGrandes.Reset();
		// Each box on its own, on the pool in runs of boxes: its corners, its distances and rectangle on the
		// screen, and what it draws (Clases); then the boxes' triangles into their lists in the boxes' order.
		Clases.SetNum(Pruebas.Num());
		double Inversa[16];
		const bool bInversa = bConPlanos && Invertir(VistaProy.M, Inversa);
		auto Medir = [&](int32 I) {
			const FPrueba& P = Pruebas[I];
			const FVector Margen = P.Caja.GetSize() * Holgura + FVector(HolguraFija);
			const FVector Min = P.Caja.Min - Margen, Max = P.Caja.Max + Margen;
			float Bajo[3], Alto[3];
			for (int32 K = 0; K < 3; ++K)
			{
				Bajo[K] = float(Min[K]);
				Alto[K] = float(Max[K]);
			}
			float* F = Cajas.GetData() + size_t(I) * 24;
			for (int32 E = 0; E < 8; ++E)
				for (int32 K = 0; K < 3; ++K) F[E * 3 + K] = (E >> K) & 1 ? Alto[K] : Bajo[K];
			float Distancia2 = 0.f;
			for (int32 K = 0; K < 3; ++K)
			{
				const float D = std::max(std::max(Bajo[K], -Alto[K]), 0.f);
				Distancia2 += D * D;
			}
			const bool bTodas = std::sqrt(Distancia2) < float(CercaDeLaCamara);
			float Lejos2 = 0.f;
			for (int32 K = 0; K < 3; ++K) Lejos2 += std::max(Bajo[K] * Bajo[K], Alto[K] * Alto[K]);
			Pruebas[I].Cerca = std::sqrt(Distancia2);
			Pruebas[I].Lejos = std::sqrt(Lejos2);
			// Its rectangle on the screen from its corners as drawn; one behind the camera makes it large.
			double X0 = 1, Y0 = 1, X1 = -1, Y1 = -1, ZCerca = -1e30;
			double Ndc[8][2]; // where each corner lands
			bool bGrande = false, bSale = false;
			uint32 FueraPorUnLado = 0xF; // the sides of the view (+x, -x, +y, -y) every corner stands clearly beyond
			for (int32 E = 0; E < 8 && !bGrande; ++E)
			{
				const float* Q = F + E * 3;
				double Clip[4];
				for (int32 Fila = 0; Fila < 4; ++Fila)
					Clip[Fila] = double(VistaProy.M[Fila]) * Q[0] + double(VistaProy.M[4 + Fila]) * Q[1] + double(VistaProy.M[8 + Fila]) * Q[2] +
					             double(VistaProy.M[12 + Fila]);
				if (Clip[3] <= 1e-6)
				{
					bGrande = true;
					break;
				}
				const double Borde = Clip[3] * (1.0 + MargenDeLaVista);
				FueraPorUnLado &= (Clip[0] > Borde ? 1u : 0u) | (Clip[0] < -Borde ? 2u : 0u) | (Clip[1] > Borde ? 4u : 0u) | (Clip[1] < -Borde ? 8u : 0u);
				bSale = bSale || std::abs(Clip[0]) > Clip[3] || std::abs(Clip[1]) > Clip[3];
				X0 = std::min(X0, Clip[0] / Clip[3]);
				X1 = std::max(X1, Clip[0] / Clip[3]);
				Y0 = std::min(Y0, Clip[1] / Clip[3]);
				Y1 = std::max(Y1, Clip[1] / Clip[3]);
				Ndc[E][0] = Clip[0] / Clip[3];
				Ndc[E][1] = Clip[1] / Clip[3];
				ZCerca = std::max(ZCerca, Clip[2] / Clip[3]); // the depth test keeps the greater as nearer
			}
			if (!bGrande)
			{
				FPrueba& Donde = Pruebas[I];
				Donde.X0 = float(std::max(X0, -1.0));
				Donde.Y0 = float(std::max(Y0, -1.0));
				Donde.X1 = float(std::min(X1, 1.0));
				Donde.Y1 = float(std::min(Y1, 1.0));
				const double AnchoEnPantalla = std::clamp(X1, -1.0, 1.0) - std::clamp(X0, -1.0, 1.0), AltoEnPantalla = std::clamp(Y1, -1.0, 1.0) - std::clamp(Y0, -1.0, 1.0);
				bGrande = AnchoEnPantalla > 0 && AltoEnPantalla > 0 && AnchoEnPantalla * AltoEnPantalla >= 4.0 * PantallaDeUnaGrande;
				// A box wholly beyond a side of the view, or whose rectangle holds no pixel's centre, shows
				// nothing: no fragment of it could pass. It is not drawn, and its result is the zero it starts from.
				if (PixelesDeAncho > 0 && PixelesDeAlto > 0 &&
				    (FueraPorUnLado != 0 || !CubreUnCentro(X0, X1, PixelesDeAncho) || !CubreUnCentro(Y0, Y1, PixelesDeAlto)))
				{
					Clases[I] = 0;
					return;
				}
			}
			uint16 Clase = bGrande ? GrandeDeLas : bSale ? DeLado : DentroDeLaPantalla;
			for (int32 Cara = 0; Cara < 6; ++Cara)
			{
				const int32 Eje = Cara < 2 ? 2 : Cara < 4 ? 1 : 0;
				const bool bHaciaLaCamara = Cara & 1 ? Alto[Eje] < 0.f : Bajo[Eje] > 0.f;
				if (bHaciaLaCamara || bTodas) Clase |= uint16(1u << Cara);
			}
			Pruebas[I].bPlano = false;
			if (bConPlanos && P.bOmitido && !bGrande && !bSale && !bTodas && PixelesDeAncho > 0 && PixelesDeAlto > 0 && !Estados[P.Estado].bEntera &&
			    ZCerca > 0.0 && ZCerca * (1.0 + AcercaDelPlano) < 1.0 - 1e-3)
			{
				// What the box covers is what its faces turned to the camera cover; their turn on the screen is the
				// one the rectangle takes, since the faces pass the driver's culling, if it culls.
				double Cubierto = 0, Giro = 0;
				for (int32 Cara = 0; Cara < 6; ++Cara)
				{
					if (!(Clase & (1u << Cara))) continue;
					for (int32 T = 0; T < 2; ++T)
					{
						const uint32* V = Esquinas + Cara * 6 + T * 3;
						const double Area = (Ndc[V[1]][0] - Ndc[V[0]][0]) * (Ndc[V[2]][1] - Ndc[V[0]][1]) -
						                    (Ndc[V[2]][0] - Ndc[V[0]][0]) * (Ndc[V[1]][1] - Ndc[V[0]][1]);
						Cubierto += std::abs(Area) * 0.5;
						if (std::abs(Area) > std::abs(Giro)) Giro = Area;
					}
				}
				const double MX = 2.0 * MargenDelPlano / PixelesDeAncho, MY = 2.0 * MargenDelPlano / PixelesDeAlto;
				// Within the view, where nothing need be clipped: the driver sends a run of triangles down its
				// clipping path whole when one of them needs it.
				const double PX0 = std::max(X0 - MX, -1.0), PX1 = std::min(X1 + MX, 1.0), PY0 = std::max(Y0 - MY, -1.0), PY1 = std::min(Y1 + MY, 1.0);
				if (bInversa && Giro != 0 && (PX1 - PX0) * (PY1 - PY0) <= PlanoPorCaja * Cubierto)
				{
					// Its corners where the view puts them there, drawn as the boxes are.
					const double Z = ZCerca * (1.0 + AcercaDelPlano);
					const double Esquina[4][2] = {{PX0, PY0}, {PX1, PY0}, {PX1, PY1}, {PX0, PY1}};
					bool bBien = true;
					float Puntos[12];
					for (int32 E = 0; E < 4 && bBien; ++E)
					{
						double Q[4];
						for (int32 Fila = 0; Fila < 4; ++Fila)
							Q[Fila] = Inversa[Fila] * Esquina[E][0] + Inversa[4 + Fila] * Esquina[E][1] + Inversa[8 + Fila] * Z + Inversa[12 + Fila];
						bBien = std::abs(Q[3]) > 1e-30;
						for (int32 K = 0; K < 3 && bBien; ++K) Puntos[E * 3 + K] = float(Q[K] / Q[3]);
					}
					if (bBien)
					{
						std::memcpy(F, Puntos, sizeof(Puntos));
						Pruebas[I].bPlano = true;
						Clase = uint16(PlanoDe | (Giro < 0 ? 1u : 0u));
					}
				}
			}
			Clases[I] = Clase;
		};
		constexpr int32 CajasPorTrozo = 512;
		const int32 Numero = Pruebas.Num();
		ParallelFor((Numero + CajasPorTrozo - 1) / CajasPorTrozo, [&](int32 Trozo) {
			for (int32 I = Trozo * CajasPorTrozo, Hasta = std::min(Numero, I + CajasPorTrozo); I < Hasta; ++I) Medir(I);
		});
		for (int32 I = 0; I < Numero; ++I)
		{
			const uint16 Clase = Clases[I];
			if (Clase == 0)
			{
				++SinDibujar;
				continue;
			}
			// A large box left out (hidden when last tested) goes into the one draw with those over the sides:
			// few of its points pass, if any, so its writes cost the rasteriser little, and it spares a query,
			// which the software rasteriser bins into every tile of the picture at its start and at its end.
			uint16 Donde = Clase & ~uint16(0x3F);
			const uint32 Base = uint32(I) * 8;
			if (Donde == PlanoDe)
			{
				++Planos;
				for (const uint32 V : {0u, 1u, 2u, 0u, 2u, 3u}) Indices.Add(Base + (Clase & 1u ? (4u - V) & 3u : V));
				continue;
			}
			if (Donde == GrandeDeLas && Pruebas[I].bOmitido) Donde = DeLado;
			TArray<uint32>& Lista = Donde == GrandeDeLas ? DeLasGrandes : Donde == DeLado ? DeLosLados : Indices;
			const int32 Primero = Lista.Num();
			for (int32 Cara = 0; Cara < 6; ++Cara)
				if (Clase & (1u << Cara))
					for (int32 V = 0; V < 6; ++V) Lista.Add(Base + Esquinas[Cara * 6 + V]);
			if (Donde == GrandeDeLas) Grandes.Add({I, Primero, Lista.Num() - Primero});
		}
		// The boxes that reach out of the screen's sides after those within it: the driver clips a run of
		// triangles as a whole if one of them needs it, and the large ones' triangles after all those, in
		// the same buffer. The order changes no result: the boxes write nothing the others test against.
		Indices.Append(DeLosLados);
		const int32 DeLasPequenas = Indices.Num();
		for (FGrande& G : Grandes) G.Primero += Indices.Num();
		Indices.Append(DeLasGrandes);
		while (Consultas.Num() < Grandes.Num()) Consultas.Add(NuevaConsulta());
		// New storage, and zeros written into it as data: a clear of the buffer waited for everything
		// sent before it where the driver runs the commands on a thread of its own, and data given with
		// the storage, of the size the last tests had, is written into the old storage, after the
		// rasteriser is done with the last tests.
		const GLsizeiptr DeVistos = GLsizeiptr(size_t(Pruebas.Num()) * sizeof(uint32));
		if (Ceros.Num() < Pruebas.Num()) Ceros.SetNumZeroed(Pruebas.Num());
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, BufferDeVistos);
		glBufferData(GL_SHADER_STORAGE_BUFFER, DeVistos, nullptr, GL_STREAM_READ);
		ParteDeBufer(GL_SHADER_STORAGE_BUFFER, 0, DeVistos, Ceros.GetData());
		glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, BufferDeVistos);
		glUseProgram(Programa);
		glUniformMatrix4fv(UVistaProy, 1, GL_FALSE, VistaProy.M);
		glBindVertexArray(Vao);
		const GLintptr Desde = SubirCajas();
		PonerLasPruebas();
		if (DeLasPequenas > 0) glDrawElements(GL_TRIANGLES, GLsizei(DeLasPequenas), GL_UNSIGNED_INT, reinterpret_cast<const void*>(Desde));
		if (!Grandes.IsEmpty())
		{
			glUseProgram(ProgramaSinEscritura);
			glUniformMatrix4fv(UVistaProySinEscritura, 1, GL_FALSE, VistaProy.M);
			for (int32 K = 0; K < Grandes.Num(); ++K)
			{
				const FGrande& G = Grandes[K];
				glBeginQuery(GL_ANY_SAMPLES_PASSED, Consultas[K]);
				if (G.Numero > 0)
					glDrawElements(GL_TRIANGLES, GLsizei(G.Numero), GL_UNSIGNED_INT, reinterpret_cast<const void*>(Desde + GLintptr(G.Primero) * GLintptr(sizeof(uint32))));
				glEndQuery(GL_ANY_SAMPLES_PASSED);
			}
		}
		DejarLaImagen();
		// The barrier before the results are read goes with the reading (Recoger): the software
		// rasteriser's barrier waits for everything sent, which here would be the whole frame. The end
		// query is here, behind the tests alone, and sent on with them: in a window the next frame's
		// start reads it while this picture may still be filling, and one made then would be behind
		// whatever came after.
		glBeginQuery(GL_ANY_SAMPLES_PASSED, ConsultaDelFin);
		glEndQuery(GL_ANY_SAMPLES_PASSED);
		glFlush();
		bFinPendiente = true;
		Probadas = Pruebas.Num();
	}
	// Components not in view for a while are forgotten: back in view, they are drawn first. The parts
	// of one left out this round keep what they were last asked about with it, as do their parts.
	auto Sostenido = [this](int32 I) {
		for (int32 Nivel = 0; Nivel < 4; ++Nivel)
		{
			const FEstado& E = Estados[I];
			if (E.DePadre < 0) return false;
			const FEstado& Del = Estados[E.DePadre];
			if (Del.bLibre || Del.PartesEn != E.Fotograma) return false;
			if (Del.Fotograma == Fotograma) return true;
			I = E.DePadre;
		}
		return false;
	};
	Quitados.Reset();
	for (int32 I = 0; I < Estados.Num(); ++I)
		if (!Estados[I].bLibre && Estados[I].Fotograma + 1 < Fotograma && !Sostenido(I)) Quitados.Add(I);
	for (const int32 I : Quitados) Quitar(I);
	++Fotograma;
}

void FOclusion::Calentar()
{
	if (!Programa) return;
	const float Esquinas3[9] = {0, 0, 0.5f, 1, 0, 0.5f, 0, 1, 0.5f};
	const uint32 Triangulo[3] = {0, 1, 2};
	const float Identidad[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
	glBindVertexArray(Vao);
	glBindBuffer(GL_ARRAY_BUFFER, VboCajas);
	glBufferData(GL_ARRAY_BUFFER, sizeof(Esquinas3), Esquinas3, GL_STREAM_DRAW);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IboCajas);
	glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(Triangulo), Triangulo, GL_STREAM_DRAW);
	glBindBuffer(GL_SHADER_STORAGE_BUFFER, BufferDeVistos);
	glBufferData(GL_SHADER_STORAGE_BUFFER, sizeof(uint32), nullptr, GL_STREAM_READ);
	glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 0, BufferDeVistos);
	PonerLasPruebas();
	glDisable(GL_STENCIL_TEST);
	glUseProgram(Programa);
	glUniformMatrix4fv(UVistaProy, 1, GL_FALSE, Identidad);
	glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
	// The large boxes' program is drawn while a query counts.
	GLuint Consulta = 0;
	glGenQueries(1, &Consulta);
	glUseProgram(ProgramaSinEscritura);
	glUniformMatrix4fv(UVistaProySinEscritura, 1, GL_FALSE, Identidad);
	glBeginQuery(GL_ANY_SAMPLES_PASSED, Consulta);
	glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
	glEndQuery(GL_ANY_SAMPLES_PASSED);
	glDeleteQueries(1, &Consulta);
	DejarLaImagen();
}

void FOclusion::SoltarFlujo()
{
	SoltarBuferMapeado(BuferDeFlujo, Mapeado);
	PorMitad = 0;
	UltimaMitad = -1;
	MitadLibre[0] = MitadLibre[1] = true;
}

GLintptr FOclusion::SubirCajas()
{
	const GLsizeiptr DeCajas = GLsizeiptr(Cajas.Num() * sizeof(float)), DeIndices = GLsizeiptr(Indices.Num() * sizeof(uint32));
	const GLsizeiptr AIndices = (DeCajas + 255) / 256 * 256, Hace = AIndices + DeIndices;
	if (bFlujo && Hace > PorMitad)
	{
		// Made larger (and mapped again) with room to spare; the old one's draws still read it.
		SoltarFlujo();
		PorMitad = std::max<GLsizeiptr>((Hace + Hace / 2 + 65535) / 65536 * 65536, 256 << 10);
		BuferDeFlujo = BuferMapeado(2 * PorMitad, Mapeado);
		if (!BuferDeFlujo)
		{
			SoltarFlujo();
			bFlujo = false;
		}
	}
	// The half not written last if it is free, else the other; with neither free, handed over as data.
	int32 Mitad = -1;
	if (bFlujo)
		for (const int32 M : {UltimaMitad == 0 ? 1 : 0, UltimaMitad == 0 ? 0 : 1})
			if (MitadLibre[M])
			{
				Mitad = M;
				break;
			}
	if (Mitad >= 0)
	{
		const GLintptr Inicio = GLintptr(Mitad) * PorMitad;
		std::memcpy(Mapeado + Inicio, Cajas.GetData(), size_t(DeCajas));
		std::memcpy(Mapeado + Inicio + AIndices, Indices.GetData(), size_t(DeIndices));
		MitadLibre[Mitad] = false;
		UltimaMitad = Mitad;
		glBindBuffer(GL_ARRAY_BUFFER, BuferDeFlujo);
		glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), reinterpret_cast<const void*>(Inicio));
		glBindBuffer(GL_ARRAY_BUFFER, 0);
		glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, BuferDeFlujo);
		return Inicio + AIndices;
	}
	glBindBuffer(GL_ARRAY_BUFFER, VboCajas);
	DatosDeBufer(GL_ARRAY_BUFFER, DeCajas, Cajas.GetData(), GL_STREAM_DRAW);
	glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
	glBindBuffer(GL_ARRAY_BUFFER, 0);
	glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, IboCajas);
	DatosDeBufer(GL_ELEMENT_ARRAY_BUFFER, DeIndices, Indices.GetData(), GL_STREAM_DRAW);
	return 0;
}

bool FOclusion::Recoger(bool bEsperar)
{
	bool bSeVeAlgunOmitido = false;
	// Results not in yet draw every component (a window's frame does not wait for them).
	bool bHay = bFinPendiente && Probadas > 0;
	if (bHay && !bEsperar)
	{
		GLuint bListo = 0;
		glGetQueryObjectuiv(ConsultaDelFin, GL_QUERY_RESULT_AVAILABLE, &bListo);
		bHay = bListo != 0;
	}
	// Results in (waited for, or the end query in): the draws that read the boxes are done.
	if (bHay) MitadLibre[0] = MitadLibre[1] = true;
	if (bHay)
	{
		// The tests' writes made visible to the read; once the end query is in there is nothing left to wait for.
		glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
		Vistos.SetNum(Probadas);
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, BufferDeVistos);
		glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, GLsizeiptr(size_t(Probadas) * sizeof(uint32)), Vistos.GetData());
		glBindBuffer(GL_SHADER_STORAGE_BUFFER, 0);
		for (int32 K = 0; K < Grandes.Num(); ++K)
		{
			GLuint Paso = 0;
			glGetQueryObjectuiv(Consultas[K], GL_QUERY_RESULT, &Paso);
			if (Grandes[K].Prueba < Probadas) Vistos[Grandes[K].Prueba] = Paso ? 1u : 0u;
		}
	}
	const int32 Hechas = std::min(Probadas, Pruebas.Num());
	// Those left out that show, hidden only in the round before, and those hidden for longer.
	Recientes.Reset();
	Antiguas.Reset();
	for (int32 I = 0; I < Hechas; ++I)
	{
		const FPrueba& P = Pruebas[I];
		const bool bVisto = !bHay || Vistos[I] != 0;
		if (!P.bOmitido || !bVisto) continue;
		const FEstado& E = Estados[P.Estado];
		// A rectangle that showed says nothing of its box: what stands behind is not held back for it.
		if (E.Ocultas == 1 && !P.bPlano) Recientes.Add(I);
		else if (E.Ocultas > 1 && !E.bDudado) Antiguas.Add(I);
	}
	// Which of the long hidden ones a recent one stood in front of on the screen.
	Dudosas.SetNum(Hechas);
	for (uint8& D : Dudosas) D = 0;
	if (bHay && !Recientes.IsEmpty() && int64(Recientes.Num()) * Antiguas.Num() > ParejasQueSeMiran)
		for (const int32 I : Antiguas) Dudosas[I] = 1;
	else if (bHay && !Recientes.IsEmpty())
		for (const int32 I : Antiguas)
		{
			const FPrueba& P = Pruebas[I];
			for (const int32 R : Recientes)
			{
				const FPrueba& Q = Pruebas[R];
				if (Q.Cerca < P.Lejos && Q.X0 < P.X1 && P.X0 < Q.X1 && Q.Y0 < P.Y1 && P.Y0 < Q.Y1)
				{
					Dudosas[I] = 1;
					break;
				}
			}
		}
	for (int32 I = 0; I < Hechas; ++I)
	{
		const FPrueba& P = Pruebas[I];
		FEstado& E = Estados[P.Estado];
		const bool bVisto = (!bHay || Vistos[I] != 0) && !Dudosas[I];
		E.bOculto = !bVisto;
		E.bDudado = Dudosas[I] != 0;
		// A rectangle that showed may have shown over what its box did not reach: the box whole from now
		// on, until it shows.
		if (bHay && Vistos[I] != 0)
		{
			E.bEntera = P.bPlano;
			if (P.bPlano) E.bProbado = false;
		}
		E.Ocultas = bVisto ? 0 : E.Ocultas + 1;
		if (bVisto && P.Padre >= 0) Estados[P.Padre].bHijoVisto = true;
		bSeVeAlgunOmitido = bSeVeAlgunOmitido || (P.bOmitido && !P.bSinVer && (!bHay || Vistos[I] != 0));
	}
	// A box seen in a picture that lacked something which showed after all, or not tested at all, may
	// be hidden in the full one: it is tested again the next round.
	if (!bHay || bSeVeAlgunOmitido)
		for (int32 I = 0; I < Hechas; ++I) Estados[Pruebas[I].Estado].bProbado = false;
	bFinPendiente = false;
	Probadas = 0;
	NuevasDeLaRonda = 0;
	Pruebas.Reset();
	Grandes.Reset();
	Padre = Dueno = -1;
	return bSeVeAlgunOmitido;
}
