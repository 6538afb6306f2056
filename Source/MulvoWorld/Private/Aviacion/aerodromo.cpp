/*
 * Derives a zone's airfields from its coordinates and its town, taking choices from hashes rather
 * than from stored random state. aerodromos_de_zona leads: it picks and places an airport, then
 * the smaller fields chosen by hash bits, and passes the growing list of taken points to the site
 * search. A field with a runway tries several headings over the terrain and keeps the straight
 * line that fits best. etapa_de_aerodromo works apart from this and tells from the town's growth
 * whether a field is planned, under construction or open. Positions and terrain heights are in
 * millimetres, Elevacion in metres.
 */
#include "Aviacion/aerodromo.h"

#include "Terreno/municipio.h"
#include "Geo/aritmetica.h"
#include "Terreno/altura_del_suelo.h"
#include "Terreno/poblamiento.h"
#include "Terreno/sitios_de_aerodromo.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		// The operator of the state airports is a generic public body of our own.
		constexpr std::string_view OperadorEstatal = "la red publica de aeropuertos";

		// Rows are reached by the number of the Categoria, in step with Prefijos; reordering one
		// breaks the other. Rows 5 to 8 must run from small to large, since etapa_de_aerodromo
		// climbs them in that order.
		constexpr std::array<TipoDeAerodromo, NumCategorias> Tipos{{
			{"campo de ultraligeros", "un club de ultraligeros", 500, 18, 2, 1, 0, 20, 1000, 3, 4, 6000000},
			{"campo de vuelo sin motor", "un club de vuelo a vela", 900, 60, 2, 2, 0, 40, 3000, 6, 6, 15000000},
			{"aerodromo", "el aeroclub", 1000, 18, 0, 2, 0, 40, 5000, 12, 10, 90000000},
			{"centro de paracaidismo", "una escuela de paracaidismo", 1100, 23, 0, 2, 0, 40, 15000, 12, 10, 120000000},
			{"helipuerto", "el servicio de emergencias", 0, 0, 1, 1, 0, 15, 25000, 6, 6, 40000000},
			{"aeropuerto", "la comunidad autonoma", 2200, 45, 0, 4, 1, 140, 70000, 36, 30, 6000000000},
			{"aeropuerto", OperadorEstatal, 3000, 45, 0, 4, 1, 140, 100000, 24, 30, 18000000000},
			{"aeropuerto internacional", OperadorEstatal, 3500, 45, 0, 4, 1, 140, 140000, 36, 36, 60000000000},
			{"aeropuerto internacional", OperadorEstatal, 4000, 60, 0, 4, 1, 140, 185000, 60, 48, 250000000000},
			{"base aerea", "el Ejercito del Aire", 3000, 45, 1, 4, 1, 140, 0, 0, 0, 0},
		}};

		constexpr std::string_view Prefijos[NumCategorias] = {
			"Campo de ultraligeros de ", "Campo de vuelo sin motor de ", "Aerodromo de ", "Centro de paracaidismo de ", "Helipuerto de ",
			"Aeropuerto de ", "Aeropuerto de ", "Aeropuerto de ", "Aeropuerto de ", "Base Aerea de "};

		constexpr uint64_t MezclaY = 0xc2b2ae3d27d4eb4fULL, MezclaX = 0x9e3779b97f4a7c15ULL;

		uint64_t mezcla_de_zona(int64_t ZX, int64_t ZY)
		{
			return (uint64_t(ZY) * MezclaY) ^ (uint64_t(ZX) * MezclaX);
		}

		double altura_en(double X, double Y) { return altura_procedural(std::llround(X), std::llround(Y)); }
	}

	const std::array<TipoDeAerodromo, NumCategorias>& tabla_de_tipos_de_aerodromo() { return Tipos; }

	const TipoDeAerodromo* tipo_de_aerodromo(uint8_t Clase) { return Clase < NumCategorias ? &Tipos[Clase] : nullptr; }

	std::string nombre_de_aerodromo(uint8_t Clase, std::string_view Lugar)
	{
		if (Clase >= NumCategorias) return {};
		std::string N(Prefijos[Clase]);
		N += Lugar;
		return N;
	}

	// 28 gives remainder 2 and quotient 1, so LECB. Codes repeat after 26 * 26 = 676.
	std::string codigo_oaci(uint64_t N)
	{
		std::string C = "LE";
		C += char('A' + N % 26);
		C += char('A' + (N / 26) % 26);
		return C;
	}

	// Six slots per zone in a block of 10 by 10: the largest number is 99 * 6 + 5 = 599, below the
	// 676 codes, so zones inside a block do not collide, while zones ten apart share codes. The
	// aerodrome of zone (3, -2) gets (8 * 10 + 3) * 6 + 2 = 500.
	uint64_t numero_de_codigo(int64_t ZonaX, int64_t ZonaY, Categoria K)
	{
		constexpr int64_t Lado = 10;
		const auto resto = [](int64_t V) { return uint64_t(((V % Lado) + Lado) % Lado); };
		uint64_t Hueco = 0;
		switch (K)
		{
		case Categoria::BaseAerea: Hueco = 1; break;
		case Categoria::Aerodromo: Hueco = 2; break;
		case Categoria::Paracaidismo: Hueco = 3; break;
		case Categoria::VueloSinMotor: Hueco = 4; break;
		case Categoria::Helipuerto: Hueco = 5; break;
		default: Hueco = 0; break; // the airport of every size
		}
		return (resto(ZonaY) * uint64_t(Lado) + resto(ZonaX)) * 6 + Hueco;
	}

	std::string codigo_de_aerodromo(int64_t ZonaX, int64_t ZonaY, Categoria K)
	{
		// Must return here: numero_de_codigo would put this category in slot 0, the airport's.
		if (K == Categoria::Ultraligeros) return {};
		return codigo_oaci(numero_de_codigo(ZonaX, ZonaY, K));
	}

	// Rumbo counts from +Y towards +X, so at 90 the strip runs along X. Within 160 m of the axis
	// and 300 m past the ends, the ground is the runway's sloping plane: 500 m along at slope 0.01
	// adds 5 m. Elsewhere it is the terrain.
	double Aerodromo::AlturaDelSuelo(double XMm, double YMm) const
	{
		const double Dx = (XMm - X) * 0.001, Dy = (YMm - Y) * 0.001;
		const double A = Rumbo * 0.017453293005625408;
		const double S = std::sin(A), C = std::cos(A);
		const double Largo = C * Dy + S * Dx;
		const double Traves = std::abs(S * Dy - C * Dx);
		const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(Clase));
		const double L = T ? T->Longitud : 0.0;
		if (Traves < 160 && std::abs(Largo) < L * 0.5 + 300) return Elevacion + Largo * Pendiente;
		return altura_en(XMm, YMm) * 0.001;
	}

	// An upper bound for AlturaDelSuelo, as long as TechoDelTerrenoMm bounds the terrain: the
	// strip's higher end counts too, whichever way it slopes, plus 1 m.
	double Aerodromo::TechoDelSuelo() const
	{
		const TipoDeAerodromo* T = tipo_de_aerodromo(numero_de(Clase));
		const double L = T ? T->Longitud : 0.0;
		return std::max(TechoDelTerrenoMm * 0.001, Elevacion + std::abs(Pendiente) * (L * 0.5 + 300)) + 1.0;
	}

	CamposDelMunicipio campos_del_municipio(const Municipio& M)
	{
		// One hash decides these five fields, each test reading it at another shift, so changing
		// one test leaves the outcome of the others alone.
		const uint64_t C = splitmix64(mezcla_de_zona(M.ZonaX, M.ZonaY) ^ 0xa1e0d80ULL);
		const int64_t S = M.Clase;
		CamposDelMunicipio F;
		F.Ultraligeros = (C & 3) == 1;
		F.VueloSinMotor = (C >> 8) % 7 == 3;
		F.Aerodromo = S >= 1 && (C >> 16) % 3 == 0;
		F.Paracaidismo = S >= 1 && (C >> 24) % 9 == 2;
		F.BaseAerea = S >= 1 && uint32_t(C >> 32) % 19 == 5;
		return F;
	}

	AerodromosMenores aerodromos_menores(const Municipio& M)
	{
		AerodromosMenores A;
		static_cast<CamposDelMunicipio&>(A) = campos_del_municipio(M);
		A.Helipuerto = M.Clase >= 2;
		return A;
	}

	std::vector<double> perfil_de_suelo(double XMm, double YMm, double Angulo, double Longitud, double Paso)
	{
		std::vector<double> Alturas;
		if (!(Paso > 0)) return Alturas;
		const double S = std::sin(Angulo), C = std::cos(Angulo);
		for (double G = -Longitud / 2; G <= Longitud / 2 + 0.000001; G += Paso)
			Alturas.push_back(altura_procedural(int64_t(XMm) + std::llround(G * S * 1000), int64_t(YMm) + std::llround(G * C * 1000)));
		return Alturas;
	}

	RectaDeSuelo ajustar_recta(const std::vector<double>& Alturas, double Paso, int32_t Clase)
	{
		RectaDeSuelo R;
		const size_t N = Alturas.size();
		if (N == 0) return R;
		double St = 0, Sh = 0, Sth = 0, Stt = 0;
		// Distances are centred, so Media is the height at the middle of the runway. Paso has to
		// be the one the heights were taken with.
		auto T = [&](size_t I) { return (double(I) - double(N - 1) / 2) * Paso * 1000; };
		for (size_t I = 0; I < N; ++I)
		{
			St += T(I);
			Sh += Alturas[I];
			Sth += T(I) * Alturas[I];
			Stt += T(I) * T(I);
		}
		const double Nd = double(N);
		R.Media = Sh / Nd;
		const double Limite = (Clase >= 0 && Clase <= 2) ? 0.02 : 0.01;
		// The clamp comes before the misfit is summed, so ground steeper than the limit scores
		// worse in OrientarPista. The floor of 1 covers a single sample, whose divisor is 0.
		R.Pendiente = std::clamp((Nd * Sth - St * Sh) / std::max(Nd * Stt - St * St, 1.0), -Limite, Limite);
		for (size_t I = 0; I < N; ++I) R.Desajuste += std::abs(Alturas[I] - (T(I) * R.Pendiente + R.Media));
		return R;
	}

	int64_t designador_de_pista(double XMm, double Rumbo)
	{
		const int64_t K = int64_t(std::floor(XMm / 1000000.0));
		const int64_t V = mod_piso(div_piso(K, 500), 41);
		// At XMm 0 and Rumbo 90, V is 0, C is 110 and N is 11. A result of 0 is written as 36.
		const int64_t C = mod_piso(std::llround(180 - Rumbo) - V + 20, 360);
		const int64_t N = ((C + 5) / 10) % 36;
		return N == 0 ? 36 : N;
	}

	// X, Y and, through orientar_pista, Clase must be set first. Heights are sampled every 25 m or
	// a fortieth of the length, whichever is larger: 75 m for 3000. On equal misfit the smaller
	// heading stays.
	void Aerodromo::OrientarPista(double LongitudDePista, int32_t ClaseDeCampo)
	{
		const double Paso = std::max(LongitudDePista * 0.025, 25.0);
		RectaDeSuelo Mejor;
		double Angulo = 0;
		bool bHay = false;
		for (const double Grados : {60.0, 70.0, 80.0, 90.0, 100.0, 110.0, 120.0})
		{
			const RectaDeSuelo R = ajustar_recta(perfil_de_suelo(X, Y, Grados * 3.14159265358979323846 / 180.0, LongitudDePista, Paso), Paso, ClaseDeCampo);
			if (!bHay || R.Desajuste < Mejor.Desajuste)
			{
				Mejor = R;
				Angulo = Grados;
				bHay = true;
			}
		}
		Rumbo = Angulo;
		Elevacion = Mejor.Media * 0.001;
		Pendiente = Mejor.Pendiente;
		Designador = designador_de_pista(X, Angulo);
	}

	void orientar_pista(Aerodromo& A, double LongitudDePista) { A.OrientarPista(LongitudDePista, numero_de(A.Clase)); }

	std::optional<std::pair<double, double>> sitio_de_helipuerto(double XMm, double YMm, int64_t Radio,
	                                                             const std::function<double(double, double)>& AlturaMm)
	{
		// Radio 4 gives a circle of 650 m. Sixteen points, 22.5 degrees apart from -45, are tried
		// and the first above 4 m is taken.
		const double R = double(Radio + 1) * 100000.0 + 150000.0;
		for (int32_t I = 0; I < 16; ++I)
		{
			const double Theta = I * 3.14159265358979323846 / 8 - 3.14159265358979323846 / 4;
			const double X = XMm + R * std::cos(Theta), Y = YMm + R * std::sin(Theta);
			if (AlturaMm(X, Y) > 4000) return std::make_pair(X, Y);
		}
		return std::nullopt;
	}

	FaseDeAerodromo etapa_de_aerodromo(const Aerodromo& A, int32_t Mes, int32_t MesActual, double Base, double Ahora)
	{
		(void)MesActual;
		FaseDeAerodromo F;
		const uint8_t Propia = numero_de(A.Clase);
		if (Propia >= NumCategorias) return F;
		// An airport climbs through the sizes from row 5 to its own; other categories look at
		// their own row alone.
		const uint8_t Primera = es_aeropuerto(A.Clase) ? 5 : Propia;
		int32_t M = 0;
		for (uint8_t K = Primera; K <= Propia; ++K)
		{
			const ClaseDeAerodromo T{Tipos[K]};
			if (K == 9 || Base >= T.PoblacionMinima)
			{
				F.Fase = 3;
				F.ClaseAbierta = K;
				F.HayAbierta = true;
				F.MesDeApertura = 0;
				continue;
			}
			if (Mes <= 0) return F;
			// The first look, every 3 months, at which the town has grown enough.
			int32_t Hallado = -1;
			// With Base 2000, Ahora 8000 and Mes 45, a minimum of 5000 is met at month 24. A
			// project of 12 months and works of 10 make P 36 and O 46, so the phase is 2 with
			// Avance 0.9.
			for (int32_t Mi = M > 0 ? M : 3; Mi <= Mes; Mi += 3)
				if (Base + std::min(double(Mi) / Mes, 1.0) * (Ahora - Base) >= T.PoblacionMinima)
				{
					Hallado = Mi;
					break;
				}
			if (Hallado < 0) return F;
			const int32_t P = Hallado + T.MesesDeProyecto, O = P + T.MesesDeObra;
			if (Mes < P)
			{
				// A smaller size already open stays in ClaseAbierta while the next is planned or
				// built.
				F.Fase = 1;
				F.ClaseEnObra = K;
				return F;
			}
			if (Mes < O)
			{
				F.Fase = 2;
				F.ClaseEnObra = K;
				F.Avance = double(Mes - P) / T.MesesDeObra;
				return F;
			}
			F.Fase = 3;
			F.ClaseAbierta = K;
			F.HayAbierta = true;
			F.MesDeApertura = O;
			// The next size cannot start before this one has opened.
			M = O;
		}
		return F;
	}

	std::vector<Aerodromo> aerodromos_de_zona(int64_t ZonaX, int64_t ZonaY)
	{
		std::vector<Aerodromo> Lista;
		const std::optional<Municipio> M = municipio_de_zona(ZonaX, ZonaY);
		if (!M) return Lista;
		const double Poblacion = M->Poblacion();
		const double Cx = double(M->NodoX) * 1000000.0, Cy = double(M->NodoY) * 1000000.0;
		std::vector<Punto2> Tomados{{Cx, Cy}};

		auto Anadir = [&](Categoria K, double X, double Y, uint64_t Sal) {
			const uint8_t N = numero_de(K);
			const TipoDeAerodromo& T = Tipos[N];
			Aerodromo A;
			A.Clave = splitmix64(Sal ^ mezcla_de_zona(ZonaX, ZonaY));
			A.Nombre = nombre_de_aerodromo(N, M->Nombre);
			A.Codigo = codigo_de_aerodromo(ZonaX, ZonaY, K);
			A.Clase = K;
			A.ZonaX = ZonaX;
			A.ZonaY = ZonaY;
			A.Lugar = M->Nombre;
			A.X = X;
			A.Y = Y;
			A.ExisteDesdeElInicio = K == Categoria::BaseAerea || Poblacion >= T.PoblacionMinima;
			if (T.Longitud > 0)
				orientar_pista(A, T.Longitud);
			else
				A.Elevacion = altura_en(X, Y) * 0.001;
			// Later searches see this point as taken, so the order of the calls below decides who
			// gets a site.
			Tomados.push_back({X, Y});
			Lista.push_back(std::move(A));
		};
		auto EnCelda = [](int64_t Nodo) { return double(Nodo) * 1000000.0 + 500000.0; };
		auto Buscar = [&](Categoria K, uint64_t Sal) {
			SitioDeAerodromo S;
			sitio_de_aerodromo_en_anillo(S, *M, Sal, Tomados, Tipos[numero_de(K)].Longitud);
			if (S.Encontrado) Anadir(K, EnCelda(S.X), EnCelda(S.Y), Sal);
		};

		// The airport: on the zone's flattest node when it lies clear of the town, else on the ring.
		if (const SitioDeAerodromo S = sitio_de_aerodromo_en_zona(ZonaX, ZonaY); S.Encontrado)
		{
			Categoria K = Categoria::Aeropuerto;
			if (M->Clase >= 3)
				K = (splitmix64(mezcla_de_zona(ZonaX, ZonaY) ^ 0x4e0d0ULL) & 3) == 0 ? Categoria::InternacionalMayor : Categoria::Internacional;
			const double X = EnCelda(S.X), Y = EnCelda(S.Y);
			// Town edge, half the runway and 1.5 km: Radio 9 with 3500 m gives 1,000,000 +
			// 1,750,000 + 1,500,000 mm, or 4.25 km.
			const double Requerida = double(M->Radio + 1) * 100000.0 + Tipos[numero_de(K)].Longitud * 500.0 + 1500000.0;
			if (std::hypot(X - Cx, Y - Cy) >= Requerida)
				Anadir(K, X, Y, 2574);
			else
				Buscar(K, 2574);
		}

		const AerodromosMenores F = aerodromos_menores(*M);
		if (F.BaseAerea) Buscar(Categoria::BaseAerea, 192);
		if (F.Aerodromo) Buscar(Categoria::Aerodromo, 193);
		if (F.Paracaidismo) Buscar(Categoria::Paracaidismo, 194);
		if (F.VueloSinMotor) Buscar(Categoria::VueloSinMotor, 195);
		if (F.Ultraligeros) Buscar(Categoria::Ultraligeros, 196);
		// The helipad search does not look at Tomados; coming last, it takes no point from the
		// others.
		if (F.Helipuerto)
			if (const auto P = sitio_de_helipuerto(Cx, Cy, M->Radio, altura_en)) Anadir(Categoria::Helipuerto, P->first, P->second, 19985);
		return Lista;
	}
}
