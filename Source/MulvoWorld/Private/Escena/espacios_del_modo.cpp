// The natural areas around the player's house: when each comes under protection, the
// player's requests for it, the month's declarations and the report of how they go.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoMunicipio.h"
#include "Escena/carta_del_modo.h"
#include "Framework/World.h"
#include "Hogar/MulvoPlayerController.h"
#include "Municipios/descripcion_del_municipio.h"
#include "Carta/relieve_de_la_carta.h"
#include "Municipios/simulacion_municipal.h"
#include "Edificios/lugares_de_ocio.h"
#include "Platform/Time.h"
#include "Vida/MulvoVida.h"
#include "Vida/bancos_y_sendas.h"

#include <algorithm>
#include <cmath>

namespace
{
	const char* NombreDeEspacio(uint8 Tipo) { return mulvo::escena::nombre_de_espacio(Tipo); }
}

// Runs once and then returns early until EspaciosPreparados is set back to false. With no house
// there is no centre to search from, so it leaves the flag unset and a later call tries again.
void AMulvoPrimeraEscenaGameMode::PrepararEspaciosNaturales()
{
	using namespace mulvo::escena;
	if (EspaciosPreparados() || !Casa) return;
	const FMulvoGlobalCoord H = FMulvoGlobalCoord::DesdeVectorLocal(Casa->GetActorLocation(), Origen);
	EspaciosNaturales.clear();
	espacios_naturales_cercanos(EspaciosNaturales, H.XMm, H.YMm, 150);
	// The player's saved requests go into the weighting together with the seed, which is why a new
	// request needs the whole preparation done again.
	std::vector<PeticionDeProteccion> Peticiones;
	if (const AMulvoPlayerController* C = ControladorDelJugador())
		for (const AMulvoPlayerController::FApoyoDeEspacio& A : C->EspaciosApoyados) Peticiones.push_back(PeticionDeProteccion{int64_t(A.Espacio), A.Mes});
	ponderar_por_hash(EspaciosNaturales, CopiaDeTecnologias().semilla, Peticiones, 480);
	// The declared list is rebuilt from scratch. A negative DeclaradoEn means no declaration; a
	// month still to come is entered too, along with its month, since nothing here compares it
	// with the current one.
	EspaciosDeclarados().clear();
	for (const EspacioNatural& E : EspaciosNaturales)
		if (E.DeclaradoEn >= 0) EspaciosDeclarados().push_back(EspacioDeclarado{{E.X, E.Y, E.Radio, E.DeclaradoEn}});
	EspaciosPreparados() = true;
}

// Picks the nearest area not yet protected this month, stores the request with the player, saves
// the game and recomputes the areas with it. Returns false, with nothing stored, when there is no
// player position or no unprotected area.
bool AMulvoPrimeraEscenaGameMode::ApoyarEspacio()
{
	PrepararEspaciosNaturales();
	AMulvoPlayerController* C = ControladorDelJugador();
	FMulvoGlobalCoord P;
	if (!GetWorld() || !C || !PosicionDelJugador(P) || EspaciosNaturales.empty()) return false;
	const int32 Mes = MesDeLaPartida();
	const mulvo::escena::EspacioNatural* Mejor = nullptr;
	double MejorD = 0.0;
	for (const mulvo::escena::EspacioNatural& E : EspaciosNaturales)
	{
		if (E.ProtegidoEn(Mes)) continue;
		const double D = std::hypot(E.X - double(P.XMm), E.Y - double(P.YMm));
		if (!Mejor || D < MejorD) Mejor = &E, MejorD = D;
	}
	if (!Mejor) return false;
	// The name is copied now because Mejor points into EspaciosNaturales, which
	// PrepararEspaciosNaturales clears and refills below; the pointer must not be used after that.
	const FString Nombre(Mejor->Nombre);
	C->EspaciosApoyados.Add(AMulvoPlayerController::FApoyoDeEspacio{Mejor->Id, Mes});
	C->GuardarPartidaLocal();
	// Every town is replayed with the new protection, and every town mesh shown is built again.
	EspaciosPreparados() = false;
	PrepararEspaciosNaturales();
	Simulaciones.clear();
	for (const auto& [Clave, A] : MunicipiosVistos)
		if (A) A->MesDeLaMalla = -1;
	C->Avisar(FString("Pides que se proteja ") + Nombre);
	return true;
}

// Reports the eight nearest areas at most, each with its kind, name, distance and state. An empty
// list means there is no world, controller or player position.
TArray<FString> AMulvoPrimeraEscenaGameMode::Espacios()
{
	TArray<FString> Lineas;
	FMulvoGlobalCoord P;
	if (!GetWorld() || !ControladorDelJugador() || !PosicionDelJugador(P)) return Lineas;
	PrepararEspaciosNaturales();
	// Pointers are sorted instead of the areas, so EspaciosNaturales keeps its own order. They
	// hold only while that vector is not refilled.
	std::vector<const mulvo::escena::EspacioNatural*> Orden;
	for (const mulvo::escena::EspacioNatural& E : EspaciosNaturales) Orden.push_back(&E);
	// The squared distance is enough for ordering; the root is taken only when the kilometres are
	// printed.
	auto D2 = [&](const mulvo::escena::EspacioNatural* E) {
		const double Dx = E->X - double(P.XMm), Dy = E->Y - double(P.YMm);
		return Dx * Dx + Dy * Dy;
	};
	std::stable_sort(Orden.begin(), Orden.end(), [&](auto* A, auto* B) { return D2(A) < D2(B); });
	const int32 Mes = MesDeLaPartida();
	for (size_t I = 0; I < Orden.size() && I < 8; ++I)
	{
		const mulvo::escena::EspacioNatural& E = *Orden[I];
		// Protection is tested first, so an area already declared is not shown as pending. With
		// EnTramiteDesde = 10, an unprotected area reads "sin proteger" in month 9 and "en
		// tramite" from month 10.
		const std::string Estado = E.ProtegidoEn(Mes) ? "declarado en " + mulvo::escena::texto_de_mes(E.DeclaradoEn)
			: E.EnTramiteDesde >= 0 && E.EnTramiteDesde <= Mes                 ? std::string("en tramite")
			                                                                   : std::string("sin proteger");
		Lineas.Add(FString::Printf("%s %s, a %.1f km: %s", NombreDeEspacio(E.Tipo), E.Nombre.c_str(), std::sqrt(D2(&E)) / 1000000.0, Estado.c_str()));
	}
	return Lineas;
}

void AMulvoPrimeraEscenaGameMode::AvisarEspaciosDelMes(const FMulvoGlobalCoord& P)
{
	const int32 Mes = MesDeLaPartida();
	// The month is remembered so that repeated calls within it stop here and each declaration is
	// announced once.
	if (Mes == MesDeEspacios) return;
	MesDeEspacios = Mes;
	PrepararEspaciosNaturales();
	AMulvoPlayerController* C = ControladorDelJugador();
	if (!GetWorld() || !C) return;
	for (const mulvo::escena::EspacioNatural& E : EspaciosNaturales)
	{
		const double Dx = E.X - double(P.XMm), Dy = E.Y - double(P.YMm);
		// Positions are in millimetres, so 3.6e15 is the square of 60000000 mm: only areas whose
		// centre lies within 60 km are announced.
		if (E.DeclaradoEn == Mes && Dx * Dx + Dy * Dy < 3.6e15)
			C->Avisar(FString::Printf("Se declara el %s %s: ningun plan podra meter suelo dentro", NombreDeEspacio(E.Tipo), E.Nombre.c_str()));
	}
}

const std::vector<mulvo::escena::TramoDeCarretera>& mulvo::escena::carreteras_del_nodo_en_cache(AMulvoPrimeraEscenaGameMode& Modo, int64_t X, int64_t Y)
{
	return Modo.CarreterasPorNodo.Nodo(X, Y);
}

// Fills the single drawing held in DibujoDeLaCarta and returns a reference to it, so the next call
// overwrites what an earlier caller received. The relief is resampled only when its cache asks for
// it; the other layers are rebuilt on each call.
const AMulvoPrimeraEscenaGameMode::FCartaDibujo& AMulvoPrimeraEscenaGameMode::PrepararCarta(const mulvo::escena::EstadoCarta& Estado, double Ancho, double Alto,
	const std::vector<std::pair<int64, int64>>& Conocidos, uint32 TiposOcultos, const std::unordered_set<uint64>* Explorado)
{
	using namespace mulvo::escena;
	FCartaDibujo& D = DibujoDeLaCarta;
	const VistaDeCarta Vista = vista_de_la_carta(Estado, Ancho, Alto);
	const double Ahora = FPlatformTime::Seconds();
	if (relieve_por_refrescar(CacheDelRelieve, Estado, Ancho, Ahora))
	{
		// One sample every 5 pixels.
		const int32 Columnas = std::max(16, int32(std::trunc(Ancho * 0.2))), Filas = std::max(9, int32(std::trunc(Alto * 0.2)));
		// A 1280 by 720 sheet gives 256 columns and 144 rows; very small sheets still get at least
		// 16 by 9.
		raster_de_la_carta(D.Relieve, Vista, Ancho, Alto, Columnas, Filas);
		D.ColumnasDelRelieve = Columnas;
		D.FilasDelRelieve = Filas;
		// The version goes up only with a new raster, which lets a reader tell whether its copy of
		// the relief is stale.
		++D.VersionDelRelieve;
		CacheDelRelieve = mulvo::escena::CacheDelRelieve{Estado.Paso, Estado.CentroX, Estado.CentroY, Ancho, Ahora};
	}
	capa_de_carta_por_celdas(D.Carreteras, Vista, Ancho, Alto,
		[this](int64_t X, int64_t Y) -> const std::vector<TramoDeCarretera>& { return carreteras_del_nodo_en_cache(*this, X, Y); });
	// The lines in service, one polyline each, with their kind in step.
	D.TrazosDeLineas.clear();
	D.TiposDeLineas.clear();
	for (const LineaDeTransporte& L : LineasDeTransporte())
	{
		if (!L.en_servicio) continue;
		std::vector<PuntoCarta>& Trazo = D.TrazosDeLineas.emplace_back();
		Trazo.reserve(L.Trazado.size());
		for (const PuntoPlano& P : L.Trazado) Trazo.push_back(proyectar_en_carta(Vista, P.X, P.Y));
		D.TiposDeLineas.push_back(L.Tipo);
	}
	const double MetrosPorPixel = Estado.MetrosPorPixel();
	// The home village's beaten-earth footpaths as the ground shows them, gaps at the streets and
	// roads included; the sheet dashes them.
	D.Caminos.clear();
	if (Vida)
		for (const auto& [A, B] : sendas_en_la_carta(Vida->SendasPavimentadas(), Vista, double(Vida->OrigenDeVida.XMm), double(Vida->OrigenDeVida.YMm), Ancho, Alto, 6.0))
			D.Caminos.push_back(FCartaDibujo::FCamino{{A, B}, false});
	PrepararMunicipiosDeLaCarta(Vista, Ancho, Alto, MetrosPorPixel, Conocidos);
	// The home village's places, the ones the minimap draws, close up as the street works are.
	D.SitiosDelPueblo.clear();
	if (MetrosPorPixel <= 12.5)
		for (const ContornoDeSitio& S : MarcasCercanas)
		{
			// The place is added first and filled in situ, then taken out again if its bounding
			// box falls wholly outside the sheet.
			FCartaDibujo::FSitioEnLaCarta& L = D.SitiosDelPueblo.emplace_back();
			L.Tipo = S.Tipo;
			// The box starts inverted, so the first corner sets all four limits.
			double X0 = 1e300, Y0 = 1e300, X1 = -1e300, Y1 = -1e300;
			for (int32 I = 0; I < 4; ++I)
			{
				L.Esquinas[I] = proyectar_en_carta(Vista, S.Esquinas[I].X, S.Esquinas[I].Y);
				X0 = std::min(X0, L.Esquinas[I].X), X1 = std::max(X1, L.Esquinas[I].X);
				Y0 = std::min(Y0, L.Esquinas[I].Y), Y1 = std::max(Y1, L.Esquinas[I].Y);
			}
			if (X1 < 0.0 || Y1 < 0.0 || X0 > Ancho || Y0 > Alto) D.SitiosDelPueblo.pop_back();
		}
	PrepararSimbolosDeLaCarta(Vista, Ancho, Alto, Explorado);
	ActualizarContornoDeObras();
	// Leisure: counted by kind at every zoom, shown and labelled close up unless their kind is hidden.
	D.LugaresDeOcio.clear();
	D.FichasDeOcio.clear();
	D.RotulosDeOcio.clear();
	std::fill(std::begin(D.OcioPorTipo), std::end(D.OcioPorTipo), 0);
	std::vector<FichaDeOcio> Fichas;
	for (MarcaDeOcio& M : LugaresDeOcioEnLaCarta(&Fichas))
	{
		// The count comes before the zoom and hidden-kind tests, so it includes places that are
		// not drawn. The bound keeps larger kinds from writing past the counters.
		if (M.Tipo < 15) ++D.OcioPorTipo[M.Tipo];
		// Each kind has one bit in the mask: kind 3 is hidden when bit 8 is set. The remainder
		// keeps the shift below 32.
		if (MetrosPorPixel > 12.0 || (TiposOcultos & (1u << (M.Tipo % 32)))) continue;
		D.FichasDeOcio.push_back(std::move(Fichas[M.Ficha]));
		// The index pointed into the full Fichas list and must now follow the card to its new
		// place. If the first two places are hidden, the third one's index goes from 2 to 0.
		M.Ficha = D.FichasDeOcio.size() - 1;
		D.LugaresDeOcio.push_back(std::move(M));
	}
	if (!D.LugaresDeOcio.empty())
	{
		std::vector<LugarDeOcioEnLaCarta> Lugares;
		Lugares.reserve(D.LugaresDeOcio.size());
		for (const MarcaDeOcio& M : D.LugaresDeOcio) Lugares.push_back({M.X, M.Y, M.Tipo, M.Nombre, M.Leido});
		D.RotulosDeOcio = capa_de_carta_de_trazos(Vista, Ancho, Alto, Lugares, MetrosPorPixel);
	}
	PrepararEspaciosNaturales();
	D.MarcasDeEspacios.clear();
	const int32 Mes = MesDeLaPartida();
	for (const EspacioNatural& E : EspaciosNaturales)
	{
		const PuntoCarta P = proyectar_en_carta(Vista, E.X, E.Y);
		const double R = Vista.PixelesPorMm * E.Radio;
		// The circle is tested by its enclosing square, so an area whose centre is off the sheet
		// is kept while its edge may still reach in.
		if (P.X + R < 0.0 || P.Y + R < 0.0 || P.X - R > Ancho || P.Y - R > Alto) continue;
		D.MarcasDeEspacios.push_back(MarcaDeEspacio{P.X, P.Y, R, etiqueta_de_espacio_en_la_carta(E, Mes), E.ProtegidoEn(Mes)});
	}
	return D;
}

// Gives one marker per poster that lists activities, over the towns in view. If the caller passes
// Fichas, a card is appended for each marker; without it no cards are made.
std::vector<AMulvoPrimeraEscenaGameMode::MarcaDeOcio> AMulvoPrimeraEscenaGameMode::LugaresDeOcioEnLaCarta(std::vector<FichaDeOcio>* Fichas) const
{
	std::vector<MarcaDeOcio> Marcas;
	const AMulvoPlayerController* C = ControladorDelJugador();
	for (const AMulvoMunicipio* A : ListaDeMunicipiosVistos())
		for (const CartelDeMunicipio& K : A->Carteles)
		{
			if (K.Actividades.empty()) continue;
			const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(FVector(K.Posicion[0], K.Posicion[1], K.Posicion[2]), Origen);
			MarcaDeOcio M;
			M.X = double(G.XMm);
			M.Y = double(G.YMm);
			// The kind of the first activity listed; "other" for an id the catalogue lacks.
			const mulvo::escena::ActividadDeOcio* Primera = mulvo::escena::actividad_de_ocio(K.Actividades[0]);
			M.Tipo = Primera ? Primera->categoria : 11;
			M.Nombre = K.Titulo;
			// A poster counts as read only when the player knows every activity on it; without a
			// controller nothing is read.
			const bool Leido = C && std::all_of(K.Actividades.begin(), K.Actividades.end(), [&](int16 Id) { return std::find(C->ActividadesConocidas().begin(), C->ActividadesConocidas().end(), Id) != C->ActividadesConocidas().end(); });
			M.Leido = uint8(Leido);
			// Taken before the push, so it is the index the new card is about to get; without
			// cards it is the marker's own position.
			M.Ficha = Fichas ? Fichas->size() : Marcas.size();
			if (Fichas) Fichas->push_back(FichaDeOcio{K.Titulo, K.Lineas, Leido});
			Marcas.push_back(std::move(M));
		}
	return Marcas;
}

// Lists the leisure places in metres, with the first line of each poster. It passes Fichas, which
// is what makes M.Ficha a valid index into the cards below.
TArray<FString> AMulvoPrimeraEscenaGameMode::CartaOcio() const
{
	TArray<FString> Lineas;
	std::vector<FichaDeOcio> Fichas;
	const std::vector<MarcaDeOcio> Marcas = LugaresDeOcioEnLaCarta(&Fichas);
	const int32 Leidas = int32(std::count_if(Marcas.begin(), Marcas.end(), [](const MarcaDeOcio& M) { return M.Leido; }));
	Lineas.Add(FString::Printf("%d lugares de ocio en la carta, %d con el cartel leido", int32(Marcas.size()), Leidas));
	for (const MarcaDeOcio& M : Marcas)
	{
		const FichaDeOcio& F = Fichas[M.Ficha];
		Lineas.Add(FString::Printf("  %s%s en (%.0f, %.0f) m: %s", F.Titulo.c_str(), F.Leido ? "" : " (sin leer)", M.X / 1000.0, M.Y / 1000.0,
			F.Lineas.empty() ? "" : F.Lineas[0].c_str()));
	}
	return Lineas;
}
