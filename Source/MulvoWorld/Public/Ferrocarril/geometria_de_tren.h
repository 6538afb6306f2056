#pragma once
// Train bodies in code: the layout of a train from its formation (cars, gaps,
// heights, gauge, nose, boards) and the kit its cars are built from: lofted
// body sections, noses, vehicle ends with lamps, bogies, the pantograph, the
// locomotive and coach bodies and their lettering. Train frame: x along the
// train (its front at larger x), y across, z up from the rail head, cm.
#include "Ferrocarril/material_rodante.h"
#include "Geo/malla_geo.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace mulvo::escena
{
	struct DescripcionDeCuerpo;

	struct DisposicionDelTren
	{
		const FormacionDeTren* formacion = nullptr;
		const MaterialRodante* material = nullptr; // the first stock row when the formation has none
		float semiancho = 145;
		float altura_del_piso = 110;
		float altura_del_techo = 400;
		float semiancho_de_via = 87;
		uint8_t mercancias = 0;
		uint8_t con_locomotora = 0;
		uint8_t cabezas_motrices = 0;
		uint8_t topes = 0;
		uint8_t categoria = 0;
		float nariz = 0;
		int32_t coches = 1;
		float largo_de_coche = 800;
		float separacion = 60;
		std::string rotulo_frontal;
		std::string recorrido;
		uint8_t pantografo_arriba = 0;
		uint8_t vagon = 0;
	};

	// The layout keeps a pointer to the formation: it must outlive the layout.
	DisposicionDelTren disposicion_del_tren(const FormacionDeTren& F, std::string_view Origen, std::string_view Destino, uint8_t Pantografo);
	// The body of cars Primero up to, not including, Ultimo (-1: to the end), in the whole train's
	// frame centred on its middle; the description is cleared first.
	void malla_de_tren(DescripcionDeCuerpo& D, const FormacionDeTren& F, std::string_view Origen, std::string_view Destino, uint8_t Pantografo,
	                   int32_t Primero, int32_t Ultimo);
	// The destination board: the number alone for freight and maintenance, the destination alone
	// up to 1974, else the number and the destination.
	std::string rotulo_de_tren(const FormacionDeTren& F, std::string_view Destino);
	// Running gear between X0 < X1: two bogies, or one single-axle frame near X0.
	void anadir_rodaje(geo::MallaGeo& M, float X0, float X1, const DisposicionDelTren& D, bool UnEje);
}

namespace mulvo::escena::ferrovia
{
	struct PerfilDeCaja
	{
		float Semiancho = 0, Base = 0, Cima = 0, Chaflan = 0;
	};

	// Livery colour 1-5 (body, band, accent, roof, underframe), its sRGB bytes scaled by Oscurecer
	// and rounded down before going linear.
	geo::ColorLineal color_de_librea(const LibreaDeTren& L, int32_t N, float Oscurecer = 1.f);
	// The lettering period of a year, 0-5.
	uint8_t periodo_de_rotulo(int32_t Ano);

	// The body between profile A at X0 and profile B at X1; a closed end faces away from the other.
	void tramo_de_caja(geo::MallaGeo& M, float X0, const PerfilDeCaja& A, float X1, const PerfilDeCaja& B, const geo::ColorLineal& Color,
	                   bool TapaA, bool TapaB);
	// The nose's section at T (0 at the body end, 1 at the tip); types 1-6, any other leaves it as it is.
	PerfilDeCaja perfil_de_morro(uint8_t Tipo, const PerfilDeCaja& Base, float T);
	// A nose of K sections from X towards Direccion; returns the tip's profile.
	PerfilDeCaja morro(geo::MallaGeo& M, uint8_t Tipo, float X, float Direccion, float Largo, const PerfilDeCaja& Base,
	                   const geo::ColorLineal& Cuerpo, const geo::ColorLineal& Acento, int32_t K);
	// A vehicle end with its lamps: a nose when Largo is above 1, else a flat end with a windscreen.
	PerfilDeCaja testero(geo::MallaGeo& M, float X, float Direccion, const PerfilDeCaja& Base, const LibreaDeTren& L, uint8_t Tipo, float Largo);
	// One frame of the running gear centred at X, half length B.
	void anadir_bogie(geo::MallaGeo& M, const DisposicionDelTren& D, const geo::ColorLineal& Color, bool UnEje, float X, float B);
	void pantografo(geo::MallaGeo& M, float X, float Techo, bool Arriba);
	// The operator's name on one side (+1 or -1) of a vehicle, centred at X.
	void rotulo_lateral(DescripcionDeCuerpo& D, const DisposicionDelTren& T, float X, float Altura, float Lado, float Ancho);
	// A board with Texto facing Direccion.
	void rotulo_de_destino(DescripcionDeCuerpo& D, const DisposicionDelTren& T, std::string Texto, const geo::Vector3f& Posicion,
	                       const geo::Vector3f& Direccion, float Ancho, float Alto);

	// The three bodies a car is drawn with.
	void caja_de_coche(geo::MallaGeo& M, float X0, float X1, const DisposicionDelTren& D, const LibreaDeTren& L, int32_t Coche,
	                   int32_t Coches, bool DosPisos);
	void locomotora(DescripcionDeCuerpo& Cuerpo, geo::MallaGeo& M, const DisposicionDelTren& D, float X0, float X1);
	void locomotora_de_vapor(geo::MallaGeo& M, float X0, float X1, const DisposicionDelTren& D);
	// The livery a locomotive is painted in.
	const LibreaDeTren& librea_de_locomotora(const DisposicionDelTren& D);
}
