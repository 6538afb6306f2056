// The builders of road vehicles: catalogue cars, the coach and generic vehicles.
#include "Modelos/vehiculos.h"
#include "Modelos/vegetales.h"
#include "Geo/splitmix.h"
#include "Geo/tubo_tenido.h"

#include <algorithm>

namespace mulvo::escena
{
	using geo::ColorLineal;
	using geo::MallaGeo;
	using geo::Vector3f;

	// Eight rows match the mask of 7 that cuerpo_de_vehiculo applies to its draw; another row
	// count would need a different way of choosing.
	const std::array<ColorDeTabla, 8> colores_de_vehiculo = {
		{{180, 25, 30}, {235, 235, 230}, {30, 60, 140}, {40, 100, 60}, {200, 185, 150}, {60, 60, 65}, {150, 150, 155}, {120, 30, 40}}};
	const std::array<ColorDeTabla, 4> libreas_de_autocar = {{{30, 70, 150}, {160, 30, 35}, {30, 120, 70}, {220, 140, 30}}};

	namespace
	{
		// Headlights and rear lights are the lamp colours the body actor splits into their own sections.
		struct Colores
		{
			ColorLineal Cristal = geo::color_lineal(40, 55, 70);
			ColorLineal CristalDeAutocar = geo::color_lineal(36, 48, 60);
			ColorLineal Moldura = geo::color_lineal(70, 70, 72);
			ColorLineal Faro = geo::color_lineal(240, 240, 220);
			ColorLineal Piloto = geo::color_lineal(200, 30, 25);
			ColorLineal Destino = geo::color_lineal(250, 200, 60);
			ColorLineal Carroceria = geo::color_lineal(236, 236, 230);
			ColorLineal Neumatico = geo::color_lineal(25, 25, 25);
			ColorLineal Flanco = geo::color_lineal(30, 30, 30);
			ColorLineal Buje = geo::color_lineal(160, 160, 165);
		};
		const Colores& colores()
		{
			// Built on the first call and kept for the rest of the run, so builders can hold the
			// reference freely.
			static const Colores C;
			return C;
		}

		// Chooses what anadir_rueda puts on the wheel faces; Ninguna leaves the bare tyre.
		enum class Llanta { Ninguna, Generica, Autocar };

		void masa_tenida(MallaGeo& M, Vector3f Centro, Vector3f Semiejes, int32_t Subdivisiones, const ColorLineal& Color)
		{
			M.MasaDeColor(Centro, Semiejes, Color, 0.f, Subdivisiones, 1);
		}

		// The pivot is placed at height R, so the tyre touches z = 0. The tyre is 0.6 R wide,
		// which for a radius of 31 makes 18.6.
		void anadir_rueda(DescripcionDeCuerpo& D, float X, float Y, float R, Llanta Tipo)
		{
			ParteDeCuerpo P;
			P.Pivote = PivoteRueda;
			P.Posicion = {X, Y, R};
			MallaGeo& M = P.Geometria;
			geo::tubo_tenido(M, {0, -0.3f * R, 0}, {0, 0.3f * R, 0}, 3, geo::radios_graduales(R, R, 3), 16, colores().Neumatico);
			for (float N : {-1.f, 1.f})
			{
				if (Tipo == Llanta::Generica)
				{
					masa_tenida(M, {0, 0.3f * R * N, 0}, {0.98f * R, 1.5f, 0.98f * R}, 2, colores().Flanco);
					// The hub sits 1 further out than the sidewall disc, with the same thickness,
					// so it shows in front of it.
					masa_tenida(M, {0, (0.3f * R + 1.f) * N, 0}, {0.55f * R, 1.5f, 0.55f * R}, 1, colores().Buje);
				}
				else if (Tipo == Llanta::Autocar) masa_tenida(M, {0, 16.f * N, 0}, {27.5f, 1.5f, 27.5f}, 1, colores().Buje);
			}
			D.Partes.push_back(std::move(P));
		}

		void caja(MallaGeo& M, float X0, float Y0, float Z0, float X1, float Y1, float Z1, const ColorLineal& Color)
		{
			M.Caja({X0, Y0, Z0}, {X1, Y1, Z1}, Color);
		}

		// Call it after the last part is added. It handles only Geometria, as no vehicle builder
		// here fills the far mesh.
		void terminar(DescripcionDeCuerpo& D)
		{
			for (ParteDeCuerpo& P : D.Partes) P.Geometria.CalcularTangentes();
		}
	}

	void DescripcionDeCuerpo::AnadirRueda(float X, float Y, float Radio, float Ancho) { MallaGeo::PiezasAmbosLados(Partes, X, Y, Radio, Ancho); }

	// Appends a single wheel; the two sides are its hub faces, placed at half the width plus 0.5,
	// so a width of 20 puts them at -10.5 and 10.5. Unlike anadir_rueda it takes the width
	// separately from the radius. Tangents are not computed here.
	void MallaGeo::PiezasAmbosLados(std::vector<ParteDeCuerpo>& Partes, float X, float Y, float Radio, float Ancho)
	{
		ParteDeCuerpo P;
		P.Pivote = PivoteRueda;
		P.Posicion = {X, Y, Radio};
		MallaGeo& M = P.Geometria;
		M.Cilindro({0, -Ancho / 2, 0}, {0, Ancho / 2, 0}, Radio, Radio, colores().Neumatico, 16);
		const ColorLineal Buje = geo::color_lineal(165, 165, 170);
		for (float N : {-1.f, 1.f}) masa_tenida(M, {0, (Ancho / 2 + 0.5f) * N, 0}, {0.55f * Radio, 1.f, 0.55f * Radio}, 1, Buje);
		Partes.push_back(std::move(P));
	}

	DescripcionDeCuerpo cuerpo_de_coche(const ModeloDeCoche& Fila, uint64_t Semilla)
	{
		DescripcionDeCuerpo D;
		D.NombreDelModelo = Fila.Id;
		// A row with no colours counts as having one, which avoids a modulo by zero.
		const uint64_t NumColores = Fila.Colores > 0 ? Fila.Colores : 1;
		// The seed picks within the model's own run of the shared table: PrimerColor 4 with 3
		// colours gives 4, 5 or 6. The clamp on the next line keeps a run that passes the table's
		// end on its last colour.
		const size_t Indice = size_t(Fila.PrimerColor) + size_t(geo::splitmix64(Semilla ^ 0xc010deull) % NumColores);
		D.Pintura = color_de_tabla(colores_de_coche[std::min(Indice, NumColoresDeCoche - 1)]);
		// Half length, half width, height, waistline and wheel radius; the boxes derive from them,
		// with +x as the front. With H = 140 the body ends at 84, the glass at 134 and the roof at
		// 140.
		const float HL = Fila.Largo / 2.f, HW = Fila.Ancho / 2.f, H = Fila.Alto, B = 0.6f * H, R = Fila.Rueda;
		const Colores& C = colores();

		ParteDeCuerpo Cuerpo;
		MallaGeo& M = Cuerpo.Geometria;
		caja(M, -HL, -HW, 0.9f * R, HL, HW, B, D.Pintura);
		caja(M, -0.5f * HL, 6.f - HW, B, 0.35f * HL, HW - 6.f, H - 6.f, C.Cristal);
		caja(M, -0.48f * HL, 9.f - HW, H - 6.f, 0.33f * HL, HW - 9.f, H, D.Pintura);
		// The front strip starts 45 cm in from the -y side and ends 10 cm in from the +y side.
		caja(M, HL, 45.f - HW, B - 20.f, HL + 4.f, HW - 10.f, B - 8.f, C.Faro);
		caja(M, -HL - 4.f, 10.f - HW, B - 18.f, -HL, HW - 10.f, B - 8.f, C.Piloto);
		D.Partes.push_back(std::move(Cuerpo));

		// The axle positions are used directly as x offsets from the body's origin, so they must
		// carry their sign.
		for (float X : {Fila.EjeDelantero, Fila.EjeTrasero})
			for (float Y : {-Fila.MediaVia, Fila.MediaVia}) anadir_rueda(D, X, Y, R, Llanta::Ninguna);
		D.RadioDeRueda = R;
		D.Tamano = H;
		terminar(D);
		return D;
	}

	DescripcionDeCuerpo cuerpo_de_autocar(uint8_t Librea)
	{
		DescripcionDeCuerpo D;
		const Colores& C = colores();
		D.NombreDelModelo = "Autocar";
		D.Tamano = 320.f;
		D.RadioDeRueda = 50.f;
		D.Pintura = C.Carroceria;
		// The modulo accepts any Librea value, so 5 gives the same livery as 1.
		D.Franja = color_de_tabla(libreas_de_autocar[Librea % 4]);

		ParteDeCuerpo Cuerpo;
		MallaGeo& M = Cuerpo.Geometria;
		caja(M, -600, -125, 45, 600, 125, 175, C.Carroceria);
		// The stripe stands 1 beyond the panels on each side, so its faces don't coincide with
		// theirs and flicker.
		caja(M, -600, -126, 120, 600, 126, 150, D.Franja);
		caja(M, -560, -126, 180, 560, 126, 270, C.CristalDeAutocar);
		caja(M, -600, -125, 270, 600, 125, 320, C.Carroceria);
		// This box and the next close the two ends of the window band, where the side glass stops
		// 40 short of the body.
		caja(M, -600, -120, 175, -560, 120, 270, C.Carroceria);
		caja(M, 560, -120, 175, 600, 120, 270, C.Carroceria);
		caja(M, 596, -118, 110, 604, 118, 285, C.CristalDeAutocar);
		// On the -y side only, and 1 further out than stripe and windows, so it covers both where
		// they cross.
		caja(M, 440, -127, 45, 540, -125, 270, C.CristalDeAutocar);
		caja(M, 600, -115, 50, 610, 115, 80, C.Moldura);
		caja(M, -610, -115, 50, -600, 115, 80, C.Moldura);
		caja(M, 602, -105, 85, 608, -75, 105, C.Faro);
		caja(M, 602, 75, 85, 608, 105, 105, C.Faro);
		caja(M, -608, -110, 90, -602, -80, 120, C.Piloto);
		caja(M, -608, 80, 90, -602, 110, 120, C.Piloto);
		caja(M, 598, -90, 290, 604, 90, 315, C.Destino);
		D.Partes.push_back(std::move(Cuerpo));

		for (float X : {400.f, -380.f})
			for (float Y : {-112.f, 112.f}) anadir_rueda(D, X, Y, 50.f, Llanta::Autocar);
		terminar(D);
		return D;
	}

	DescripcionDeCuerpo cuerpo_de_vehiculo(ClaseDeVehiculo Clase, uint64_t Semilla, bool Plataforma)
	{
		DescripcionDeCuerpo D;
		const Colores& C = colores();
		uint64_t Estado = Semilla ^ 0xc0c4eull;
		D.Pintura = color_de_tabla(colores_de_vehiculo[siguiente_sorteo(Estado) & 7]);
		// Drawn for every class, though only the closed lorry and the default case use it. Keep it
		// after the paint draw, since swapping the two would change both results for a given seed.
		const bool Eleccion = siguiente_uniforme(Estado) >= 0.5f;
		const ColorLineal Pintura = D.Pintura;

		ParteDeCuerpo Cuerpo;
		MallaGeo& M = Cuerpo.Geometria;
		struct Rueda
		{
			float X, Y, R;
		};
		// Wheels are gathered first and appended after the body, which keeps the body as the first
		// part, as in the other two builders.
		std::vector<Rueda> Ruedas;
		switch (Clase)
		{
		case VehiculoTurismo:
			D.NombreDelModelo = "Turismo";
			D.Tamano = 140.f;
			D.RadioDeRueda = 31.f;
			caja(M, -205, -82, 28, 205, 82, 84, Pintura);
			caja(M, -115, -76, 84, 75, 76, 132, C.Cristal);
			caja(M, -110, -73, 132, 70, 73, 138, Pintura);
			caja(M, 205, -80, 32, 212, 80, 46, C.Moldura);
			caja(M, -212, -80, 32, -205, 80, 46, C.Moldura);
			caja(M, 205, -70, 58, 210, -45, 72, C.Faro);
			caja(M, 205, 45, 58, 210, 70, 72, C.Faro);
			caja(M, -210, -78, 58, -205, -55, 70, C.Piloto);
			caja(M, -210, 55, 58, -205, 78, 70, C.Piloto);
			Ruedas = {{130, -80, 31}, {130, 80, 31}, {-130, -80, 31}, {-130, 80, 31}};
			break;
		case VehiculoFurgoneta:
			D.NombreDelModelo = "Furgoneta";
			D.Tamano = 225.f;
			D.RadioDeRueda = 34.f;
			caja(M, -240, -95, 32, 160, 95, 220, Pintura);
			caja(M, 160, -92, 32, 245, 92, 120, Pintura);
			caja(M, 160, -88, 120, 215, 88, 190, C.Cristal);
			caja(M, 245, -90, 36, 252, 90, 52, C.Moldura);
			caja(M, 245, -80, 70, 250, -55, 86, C.Faro);
			caja(M, 245, 55, 70, 250, 80, 86, C.Faro);
			caja(M, -246, -90, 60, -240, -70, 80, C.Piloto);
			caja(M, -246, 70, 60, -240, 90, 80, C.Piloto);
			Ruedas = {{165, -92, 34}, {165, 92, 34}, {-165, -92, 34}, {-165, 92, 34}};
			break;
		case VehiculoCamion:
			D.Tamano = 370.f;
			D.RadioDeRueda = 50.f;
			if (!Plataforma)
			{
				D.NombreDelModelo = "Camion";
				// The closed box takes either the cab's paint or a pale grey, and the choice is
				// also recorded in Franja. Plataforma matters only in this case.
				const ColorLineal Carga = Eleccion ? Pintura : geo::color_lineal(230, 230, 225);
				caja(M, -420, -120, 70, 180, 120, 370, Carga);
				D.Franja = Carga;
			}
			else
			{
				caja(M, -420, -120, 72, 185, 120, 110, geo::color_lineal(150, 120, 80));
				// Three low walls stand on the deck's top at 110, and the taller panel at the
				// front end closes the side towards the cab.
				caja(M, -420, -122, 110, 185, -116, 150, Pintura);
				caja(M, -420, 116, 110, 185, 122, 150, Pintura);
				caja(M, -424, -122, 110, -418, 122, 150, Pintura);
				caja(M, 185, -120, 110, 195, 120, 260, C.Moldura);
			}
			caja(M, -420, -110, 52, 320, 110, 72, C.Moldura);
			caja(M, 195, -115, 72, 320, 115, 290, Pintura);
			caja(M, 300, -105, 180, 322, 105, 270, C.Cristal);
			caja(M, 320, -110, 60, 328, 110, 90, C.Moldura);
			caja(M, 320, -100, 100, 326, -70, 120, C.Faro);
			caja(M, 320, 70, 100, 326, 100, 120, C.Faro);
			// One front axle and two rear ones; the rear pair is 130 apart, so tyres of radius 50
			// leave 30 between them.
			for (float X : {260.f, -200.f, -330.f})
				for (float Y : {-112.f, 112.f}) Ruedas.push_back({X, Y, 50});
			break;
		// Any class not named above ends up here as a tractor.
		default:
		{
			// A tractor is red or green whatever its table paint.
			D.Tamano = 295.f;
			// A single radius is stored although the wheels differ: 78 is the rear pair, while the
			// front pair has 46.
			D.RadioDeRueda = 78.f;
			const ColorLineal Chasis = Eleccion ? geo::color_lineal(190, 35, 30) : geo::color_lineal(40, 120, 50);
			caja(M, -20, -45, 70, 170, 45, 150, Chasis);
			caja(M, -120, -60, 60, -20, 60, 140, Chasis);
			caja(M, -118, -58, 140, -112, -52, 285, C.Moldura);
			caja(M, -118, 52, 140, -112, 58, 285, C.Moldura);
			caja(M, -28, -58, 140, -22, -52, 285, C.Moldura);
			caja(M, -28, 52, 140, -22, 58, 285, C.Moldura);
			// The roof rests on the four posts ending at 285 and reaches 295, the value given as
			// Tamano.
			caja(M, -125, -62, 285, -15, 62, 295, Chasis);
			caja(M, 120, -10, 150, 130, 10, 210, C.Moldura);
			Ruedas = {{-75, -88, 78}, {-75, 88, 78}, {125, -70, 46}, {125, 70, 46}};
			break;
		}
		}
		// M refers to Cuerpo.Geometria, so every box has to be added before this move.
		D.Partes.push_back(std::move(Cuerpo));
		for (const Rueda& R : Ruedas) anadir_rueda(D, R.X, R.Y, R.R, Llanta::Generica);
		terminar(D);
		return D;
	}
}
