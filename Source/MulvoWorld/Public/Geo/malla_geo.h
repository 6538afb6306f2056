#pragma once
// The mesh under construction that every model and scenery builder fills.
//
// Six arrays, one entry per vertex in the first five: positions (engine units,
// x forward, y right, z up), unit normals, unit tangents (the texture's U
// direction), first texture coordinates, linear vertex colours; and a triangle
// list of 32-bit indices. Builders only append.
//
// Winding: a stored triangle (a, b, c) with positions A, B, C shows its front
// toward (C - A) x (B - A), and the engine upload keeps the order.
//
// A mesh whose builders say what surface each piece shows (a town: walls, roofs, pavements)
// also keeps a surface kind per vertex; the engine upload then gives each kind its own section.
#include "Geo/vectores.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace mulvo::escena
{
	struct ContextoDePlano;
	struct ParteDeCuerpo;
	struct Punto2;
}

namespace mulvo::escena::aviacion
{
	struct FormaDeAvion;
	struct ColoresDeAvion;
}

namespace mulvo::escena::geo
{
	struct TuboGeo;
	struct MasaGeo;
	struct SombraDeMasa;
	struct AlaGeo;
	struct PuntoDePerfil;

	// The surface kind of a vertex no builder marked: it keeps the plain vertex-colour look.
	inline constexpr uint8_t SinSuperficie = 255;

	struct MallaGeo
	{
		std::vector<Vector3f> Posiciones;
		std::vector<Vector3f> Normales;
		std::vector<Vector3f> Tangentes;
		std::vector<Vector2f> UVs;
		std::vector<ColorLineal> Colores;
		std::vector<uint32_t> Indices;
		// Surface kind per vertex (0-20, SinSuperficie when unmarked). Empty in a mesh nobody
		// marked; a vertex past its end is unmarked, so builders that append vertices need not know it.
		std::vector<uint8_t> Superficies;

		uint32_t NumVertices() const { return uint32_t(Posiciones.size()); }
		size_t NumTriangulos() const { return Indices.size() / 3; }
		uint8_t SuperficieDe(uint32_t V) const { return V < Superficies.size() ? Superficies[V] : SinSuperficie; }
		bool TieneSuperficies() const { return !Superficies.empty(); }
		// Marks the vertices from PrimerVertice on as showing surface kind Tipo.
		void MarcarSuperficieDesde(uint32_t PrimerVertice, uint8_t Tipo);
		// Texture coordinates in metres along each vertex's face, from PrimerVertice on, for a
		// pattern that should not streak: level faces take (x, y), faces across x take (y, z),
		// the others (x, z); the tangent follows the first coordinate.
		void UVsDeCarasDesde(uint32_t PrimerVertice);
		// The triangles of each surface kind as a mesh of its own: unmarked ones first, then the
		// kinds in rising order, each kind once; a triangle takes the kind of its first corner.
		// Nothing for a mesh without triangles.
		std::vector<std::pair<uint8_t, MallaGeo>> PartirPorSuperficie() const;

		// One vertex with normal (0, 0, 1) and tangent (1, 0, 0); returns its index.
		uint32_t Vertice(const Vector3f& Posicion, const Vector2f& UV, const ColorLineal& Color);
		// One triangle whose front faces Hacia; one in the triangle's plane keeps the given order.
		// A triangle naming a vertex that does not exist is not added.
		void Triangulo(uint32_t A, uint32_t B, uint32_t C, const Vector3f& Hacia);
		// Axis-aligned box, 24 vertices and 12 triangles; the face normals are fixed, not
		// derived from the corners, and the UV of every vertex is (x, z) / 100.
		void Caja(const Vector3f& Min, const Vector3f& Max, const ColorLineal& Color);
		// A beam between two points given in metres, written in engine units minus Origen.
		void Viga(const Vector3d& Desde, const Vector3d& Hasta, double Ancho, double Alto, const ColorLineal& Color,
		          const Vector3f& Origen = {});
		// One flat quad a, b, c, d with its own four vertices: the normal (c - a) x (d - b), turned
		// to lie on Fuera's side (Fuera itself when the quad has no area), UVs (x, z) / 100.
		void CaraOrientada(const Vector3f& A, const Vector3f& B, const Vector3f& C, const Vector3f& D, const ColorLineal& Color,
		                   const Vector3f& Fuera);
		// A rail wheel pair at X: a wheel of radius 46, 14 wide, at y = +-MedioAncho, and its axle.
		void ParDeRuedas(float X, float MedioAncho);
		void anadir_eje(float X, float MedioAncho) { ParDeRuedas(X, MedioAncho); }
		// One road wheel appended to a body's parts, turning about its pivot at (X, Y, Radio): a near-black
		// tyre of 16 sides across y over the width, and a grey hub on each face (built with the bodies).
		static void PiezasAmbosLados(std::vector<ParteDeCuerpo>& Partes, float X, float Y, float Radio, float Ancho);
		// A flat fan from Centro over every edge of the closed outline Puntos (UVs one per point),
		// every vertex of it with normal Normal, its triangles facing Normal.
		void Abanico(const std::vector<Vector3f>& Puntos, const std::vector<Vector2f>& UVs, const Vector3f& Centro, const Vector2f& UVCentro,
		             const Vector3f& Normal, const ColorLineal& Color);
		// The vertical walls of a prism on a closed horizontal profile from Z0 up, one CaraOrientada per
		// edge facing out: the top of a vertex at x stands at Z1 + Subida (xmax - x) / (xmax - xmin).
		void ParedesDePrisma(const std::vector<Vector2f>& Perfil, float Z0, float Z1, float Subida, const ColorLineal& Color);
		// The walls and a cap over the top: a fan from the profile's mean point, UVs (x, y) / 100,
		// facing up and tilted by the rise.
		void Prisma(const std::vector<Vector2f>& Perfil, float Z0, float Z1, float Subida, const ColorLineal& Color);
		// Quad seen from both sides: both windings are emitted.
		void Cuadrilatero(const Vector3f& A, const Vector3f& B, const Vector3f& C, const Vector3f& D, const Vector3f& Normal,
		                  const ColorLineal& Color);
		// A white textured plate Ancho x Alto centred 1.5 cm in front of Centro along the level facing Normal,
		// texture rectangle (Ua, Va) top left to (Ub, Vb) bottom right; with DosCaras a second face behind,
		// its horizontal flipped so it reads the right way from there too.
		void Placa(float Ua, float Va, float Ub, float Vb, const Vector3f& Centro, const Vector2f& Normal, float Ancho, float Alto, bool DosCaras);
		// Tints the grey shading of the vertices from PrimerVertice on: only the old red channel is read.
		void TenirDesde(uint32_t PrimerVertice, const ColorLineal& Color);
		// Tangents of every vertex from the UVs; builders call it once, at the end.
		void CalcularTangentes();

		// Ring swept along an axis polyline (trunks, branches, limbs, pipes).
		void Tubo(const TuboGeo& Tubo);
		// A profile of (distance, radius) pairs lathed in Lados sides about the line through Inicio
		// (metres) parallel to x, going towards -x; written in engine units minus Origen, UVs
		// (side / Lados, distance), normals (0, cos a, sin a), triangles facing out.
		void Torno(const Vector3d& Inicio, const std::vector<Vector2f>& Perfil, const ColorLineal& Color, const Vector3f& Origen,
		           int32_t Lados);
		// Straight open tube of one colour, radius graded from end to end.
		void Cilindro(const Vector3f& Desde, const Vector3f& Hasta, float RadioDesde, float RadioHasta, const ColorLineal& Color,
		              int32_t Lados);
		// Noisy ellipsoid from a subdivided icosphere (crowns, shrubs, heads, heaps).
		void Masa(const MasaGeo& Masa, const SombraDeMasa& Sombra);
		// A mass of one colour, without shading.
		void MasaDeColor(const Vector3f& Centro, const Vector3f& Semiejes, const ColorLineal& Color, float Amplitud,
		                 int32_t Subdivisiones, uint64_t Semilla);
		// The same mass under the name the village's body builders use.
		void MasaSencilla(const Vector3f& Centro, const Vector3f& Semiejes, const ColorLineal& Color, float Amplitud,
		                  int32_t Subdivisiones, uint64_t Semilla);
		// Smooth area-weighted normals for the vertices from PrimerVertice on, from the triangles
		// from PrimerIndice on.
		void NormalesDesde(uint32_t PrimerVertice, size_t PrimerIndice);

		// The pieces of the steel and concrete road structures. Every vertex keeps the normal
		// (0, 0, 1); triangles face outward by the rule of Triangulo.
		// Open frustum between two points in Lados flat sides; nothing when the points are
		// closer than 0.001 or Lados is below 3.
		void Tronco(const Vector3f& Desde, const Vector3f& Hasta, float RadioDesde, float RadioHasta, int32_t Lados,
		            const ColorLineal& Color);
		// Tapered rectangular pillar from Base up by Alto, turned by Rumbo (radians): four sides
		// and a top, no bottom. Half sizes along its own x and y.
		void Pilar(const Vector3f& Base, float MedioXBase, float MedioYBase, float MedioXTecho, float MedioYTecho, float Alto,
		           float Rumbo, const ColorLineal& Color);
		// Twelve-sided column without caps, all in millimetres.
		void Columna(double X, double Y, double Radio, double Base, double Techo, const ColorLineal& Color);
		// Triangular lattice arm from Raiz reaching Largo along Fuera, across the line Cruce,
		// Medio the half size at the root and Alto its height there: 11 white bars.
		void BrazoDeCelosia(const Vector3f& Raiz, const Vector3f& Fuera, const Vector3f& Cruce, float Medio, float Largo, float Alto);

		// Appends Otra as it is, its indices moved past this mesh's vertices.
		void Anadir(const MallaGeo& Otra);
		// Appends every mesh of Otras in order, as Anadir one after another does, each array made at its
		// full size at once. The arrays are filled by separate jobs, each the only writer of its array,
		// handed to Repartir (jobs 0 to N - 1, all done when it returns; a task pool's parallel loop)
		// or, without it, run here in order.
		using FRepartoDeTrabajos = std::function<void(int32_t N, const std::function<void(int32_t)>& Trabajo)>;
		void AnadirTodas(const std::vector<const MallaGeo*>& Otras, const FRepartoDeTrabajos& Repartir = {});
		// Appends a copy of Otra turned by Grados about the vertical axis (counter-clockwise
		// seen from above) and moved to Punto.
		void AnadirGirada(const MallaGeo& Otra, const Vector3d& Punto, double Grados);
		void AnadirPieza(const MallaGeo& Otra, const Vector3d& Punto, double Grados) { AnadirGirada(Otra, Punto, Grados); }
		// Each profile segment (across, height) swept along the points: one quad per polyline
		// segment and profile step, facing across it (and a second facing back when two-sided);
		// nothing for fewer than two points.
		void PerfilALoLargo(const std::vector<Vector3f>& Puntos, const std::vector<Vector2f>& Perfil, const ColorLineal& Color, bool bDosCaras);
		// Appends triangle Triangulo of this mesh to Destino as three new vertices of its own;
		// nothing for a triangle or corner that does not exist.
		void CopiarTriangulo(size_t Triangulo, MallaGeo& Destino) const;
		// On a sloped ground plane (RedVial/plano_del_area.h): a quad lying on it (corners in global mm)
		// and a level box standing on it, raised by Elevacion cm.
		void CuadroEnPlano(const ContextoDePlano& Contexto, const Punto2 (&Puntos)[4], float Elevacion, const ColorLineal& Color);
		void BloqueEnPlano(const ContextoDePlano& Contexto, double X, double Y, double SizeA, double SizeB, double Alto, double Rumbo,
		                   const ColorLineal& Color, float Elevacion);

		// Aircraft surfaces (Geo/superficies_de_avion.h): inputs in metres and degrees, vertices
		// in engine units minus Origen, so a piece can be built about its pivot.
		// The lofted fuselage in its livery, nose at x = XMorro.
		void Fuselaje(const aviacion::FormaDeAvion& Forma, double XMorro, const aviacion::ColoresDeAvion& Colores);
		// Side windows; returns how many were built, both sides counted.
		int32_t VentanillasLaterales(const aviacion::FormaDeAvion& Forma, double XMorro);
		// A lifting surface with an aerofoil section: wing, stabiliser, fin or control surface.
		void Ala(const AlaGeo& Superficie, const ColorLineal& Color, const Vector3f& Origen);
		// A body of revolution about the x axis over (distance aft of the centre, radius); open ends.
		void Revolucion(const Vector3d& Centro, const std::vector<PuntoDePerfil>& Perfil, const ColorLineal& Color,
		                const Vector3f& Origen, int32_t Lados);
		// A wheel turning about the y axis.
		void RuedaDeAvion(const Vector3d& Centro, double Radio, double Ancho, const ColorLineal& Color, const Vector3f& Origen);
	};

	// A mesh batch of one material that placed pieces are appended into (turned and moved by
	// AnadirPieza), as the road cells and the street signage hold their batches.
	struct LoteDeMalla : MallaGeo
	{
	};

	struct TuboGeo
	{
		std::vector<Vector3f> Eje;   // axis polyline
		std::vector<float> Radios;   // one per axis point
		int32_t Lados = 0;
		int32_t Lobulos = 0;         // flare lobes of the first ring, 0 for none
		float Rugosidad = 0;         // relative noise of the radius
		uint64_t Semilla = 0;
		float Sombra = 0;            // strength of the vertical grey shading
		float AlturaDeSombra = 120;  // height at which the shading reaches full brightness
	};

	struct MasaGeo
	{
		Vector3f Centro;
		Vector3f Semiejes;
		int32_t Subdivisiones = 0;
		float Amplitud = 0;
		float Frecuencia = 0;
		int32_t Octavas = 0;
		uint64_t Semilla = 0;
		ColorLineal Color = Blanco;
		float EscalaUV = 0.01f;
	};

	// Darkest deep inside and low down, brightest at the outer top. The defaults change nothing.
	struct SombraDeMasa
	{
		Vector3f Centro;
		float Radio = 1;
		float ZMin = 0;
		float ZMax = 1;
		float Minima = 1;
	};

	struct EsferaGeo
	{
		std::vector<Vector3f> Vertices; // unit length
		struct Tri { uint32_t A, B, C; };
		std::vector<Tri> Triangulos;
	};

	struct CajaGeo
	{
		Vector3d Min;
		Vector3d Max;
	};

	// Yaw in degrees, uniform scale and offset that stand a model in a box.
	struct EncajeEnCaja
	{
		double Giro = 0;
		double Escala = 1;
		double X = 0, Y = 0, Z = 0;
	};

	// (c / 255) ^ 2.2 per channel, alpha 1: the rule of every sRGB colour table.
	ColorLineal color_lineal(uint8_t R, uint8_t G, uint8_t B);
	// Quadratic Bezier with control (Desde + Hasta) / 2 + Desvio, Puntos points from end to end.
	std::vector<Vector3f> curva_de_bezier(const Vector3f& Desde, const Vector3f& Hasta, const Vector3f& Desvio, int32_t Puntos);
	// N radii from Desde to Hasta, changing fast near the start (exponent 0.8).
	std::vector<float> radios_graduales(float Desde, float Hasta, int32_t N);
	// Fits a model's bounds into a target box: turned by the base yaw plus quarter turns,
	// scaled uniformly (0.25 to 4), centred horizontally and standing on the box floor.
	void encajar_modelo(EncajeEnCaja& Encaje, const CajaGeo& Modelo, const CajaGeo& Destino, double GiroBase, int32_t CuartosDeVuelta);
	inline void encajar_en_caja(EncajeEnCaja& Encaje, const CajaGeo& Modelo, const CajaGeo& Destino, double GiroBase, int32_t CuartosDeVuelta)
	{
		encajar_modelo(Encaje, Modelo, Destino, GiroBase, CuartosDeVuelta);
	}

	// Smooth value noise in [-1, 1) on the integer lattice, continuous across cells.
	float ruido_de_valor_3d(uint64_t Semilla, float X, float Y, float Z);
	// Icosahedron subdivided Niveles times: 10 x 4^L + 2 vertices, 20 x 4^L triangles.
	EsferaGeo esfera_icosaedrica(int32_t Niveles);
}
