// The district's lines around the village stop: the coaches and urban buses laid
// beside the railway network, and the bodies of the trains that run near the player.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Cuerpos/MulvoCuerpo.h"
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/lineas_de_la_comarca.h"
#include "Framework/World.h"
#include "Modelos/cuerpos.h"
#include "Platform/EtapasDelFotograma.h"

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

namespace
{
	// A coach line's route from its point Desde on follows the roads to its last point, as a map
	// route goes (the points before Desde stay); false, the route as it was, when no road leads there.
	bool PorCarretera(AMulvoPrimeraEscenaGameMode& Modo, LineaDeTransporte& L, size_t Desde)
	{
		if (L.Trazado.size() < Desde + 2) return false;
		const std::vector<PuntoRuta> Camino = Modo.TramoDelMapa(L.Trazado[Desde], L.Trazado.back()).Trazar();
		if (Camino.size() < 3) return false; // a straight leg: no road found
		std::vector<PuntoPlano> Trazado(L.Trazado.begin(), L.Trazado.begin() + std::ptrdiff_t(Desde) + 1);
		for (const PuntoRuta& Q : Camino)
			if (std::hypot(Q.X - Trazado.back().X, Q.Y - Trazado.back().Y) > 1.0) Trazado.push_back(Q);
		L.Trazado = std::move(Trazado);
		L.LongitudKm = longitud_en_km(L.Trazado);
		return true;
	}
}

void AMulvoPrimeraEscenaGameMode::MontarElPueblo()
{
	if (LineasMontadas) return;
	MontarRedFerroviaria();
	MontarLineasDeLaComarca();
}

void AMulvoPrimeraEscenaGameMode::MontarLineasDeLaComarca()
{
	const AActor* Objeto = ParadaDelAutobus().Get();
	if (LineasMontadas || !Objeto || !Escena) return;
	const FMulvoGlobalCoord G = FMulvoGlobalCoord::DesdeVectorLocal(Objeto->GetActorLocation(), Origen);
	MontarRedFerroviaria();
	NombreDelLugar = FString(nombre_del_lugar_en(double(G.XMm), double(G.YMm)));
	const std::vector<Municipio> Cerca = MunicipiosCerca(G.XMm, G.YMm, 40);
	const RadioDeMunicipio Radio = [this](const Municipio& M) { return RadioConstruidoDe(M); };

	// The village coach and the coaches between towns come before the railway lines, the urban buses after.
	LineasDeLaComarca Coches;
	if (!Cerca.empty())
	{
		const FVector F = Objeto->GetActorForwardVector(), D = Objeto->GetActorRightVector();
		const ParadaDeLaComarca P{{double(G.XMm), double(G.YMm)}, {F.X, F.Y}, {D.X, D.Y}};
		const std::vector<TramoDeCarretera>& Carreteras = carreteras_cercanas(CarreterasPorBloque, dividir_hacia_abajo(G.XMm, 1000000),
			dividir_hacia_abajo(G.YMm, 1000000));
		if (std::optional<LineaDeTransporte> L = linea_del_pueblo(P, std::string(*NombreDelLugar), Cerca.front(), Carreteras, Radio))
		{
			// From the street beside the stop the coach drives the roads to the town's stop, as a route on
			// the map goes, not across the fields.
			const double Recta = L->LongitudKm;
			if (L->Trazado.size() >= 3 && PorCarretera(*this, *L, 1))
				UE_LOG(LogMulvo, Display, "[MulvoLineas] Coche del pueblo por carretera: %d puntos, %.1f km (en linea recta %.1f km)", int32(L->Trazado.size()),
					L->LongitudKm, Recta);
			Coches.Lineas.push_back(std::move(*L));
			Coches.Extremos.emplace_back(0, clave_de_municipio(Cerca.front()));
		}
	}
	const size_t DelPueblo = Coches.Lineas.size();
	lineas_entre_municipios(Coches, Cerca, [](int64_t X, int64_t Y) { return carreteras_del_nodo(X, Y); }, Radio);
	// The coaches between towns drive the roads from one town's stop to the other's.
	int32 PorLaCarretera = 0;
	double Km = 0.0, KmRectos = 0.0;
	for (size_t I = DelPueblo; I < Coches.Lineas.size(); ++I)
	{
		KmRectos += Coches.Lineas[I].LongitudKm;
		PorLaCarretera += PorCarretera(*this, Coches.Lineas[I], 0) ? 1 : 0;
		Km += Coches.Lineas[I].LongitudKm;
	}
	if (Coches.Lineas.size() > DelPueblo)
		UE_LOG(LogMulvo, Display, "[MulvoLineas] Coches entre municipios: %d lineas, %d por carretera, %.1f km (en linea recta %.1f km)",
			int32(Coches.Lineas.size() - DelPueblo), PorLaCarretera, Km, KmRectos);
	LineasDeLaComarca Urbanas;
	lineas_urbanas(Urbanas, Cerca);

	// The ends of the railway lines by their terminals' towns.
	std::vector<std::pair<uint64, uint64>> Extremos = Coches.Extremos;
	const auto Clave = [this](const std::string& Nombre) -> uint64 {
		const Municipio* M = municipio_por_nombre(MunicipiosDeLaRed, Nombre);
		return M ? clave_de_municipio(*M) : 0;
	};
	for (const LineaDeTransporte& L : LineasDeTransporte()) Extremos.emplace_back(Clave(L.NombreDeOrigen), Clave(L.NombreDeDestino));
	Extremos.insert(Extremos.end(), Urbanas.Extremos.begin(), Urbanas.Extremos.end());
	for (const Municipio& M : Cerca) MunicipiosDeLaComarca.emplace(clave_de_municipio(M), M);

	// The new lines catch up with the years the railway lines were already planned for.
	for (LineaDeTransporte& L : Coches.Lineas) ActualizarLineaDelAno(L, 0, AnoDeLasLineas);
	for (LineaDeTransporte& L : Urbanas.Lineas) ActualizarLineaDelAno(L, 0, AnoDeLasLineas);
	const size_t DelTren = Coches.Lineas.size();
	LineasDeTransporte().insert(LineasDeTransporte().begin(), std::make_move_iterator(Coches.Lineas.begin()), std::make_move_iterator(Coches.Lineas.end()));
	LineasDeTransporte().insert(LineasDeTransporte().end(), std::make_move_iterator(Urbanas.Lineas.begin()), std::make_move_iterator(Urbanas.Lineas.end()));
	ExtremosDeLineas = std::move(Extremos);
	// A ride or a driven service already running keeps its line.
	if (LineaDelViaje >= 0) LineaDelViaje += int32(DelTren);
	if (Conduccion.Linea >= 0) Conduccion.Linea += int32(DelTren);
	LineasMontadas = true;
	UE_LOG(LogMulvo, Display, "[MulvoLineas] Comarca de %s: %d lineas", std::string(*NombreDelLugar).c_str(), int32(LineasDeTransporte().size()));
	ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
}


AMulvoCuerpo* AMulvoPrimeraEscenaGameMode::TrenDeLaSalida(const LineaDeTransporte& L, const VehiculoDeLinea& V, const DinamicaDeTren** Dinamica)
{
	uint64 Clave = 0;
	const FormacionDeTren F = FormarTrenDelServicio(L, V, Clave);
	TrenesPresentes().Add(Clave);
	if (AMulvoCuerpo* const* Hay = TrenesPorSalida.Find(Clave))
	{
		if (Dinamica)
		{
			const auto It = ParametrosDeTrenes().find(Clave);
			*Dinamica = It != ParametrosDeTrenes().end() ? &It->second : nullptr;
		}
		return *Hay;
	}
	if (Dinamica) *Dinamica = nullptr;
	UWorld* W = GetWorld();
	if (!W || !F.material) return nullptr;
	// The mesh is built on a worker; the body is spawned from it on a later frame, one a frame.
	auto It = TrenesEnCurso.find(Clave);
	if (It == TrenesEnCurso.end())
	{
		FTrenEnCurso N;
		N.Malla = std::make_shared<TResultadoDeFondo<DescripcionDeCuerpo>>();
		const bool Ida = V.sentido == 1;
		const std::string Destino = Ida ? L.NombreDeDestino : L.NombreDeOrigen, Desde = Ida ? L.NombreDeOrigen : L.NombreDeDestino;
		const uint8 Pantografo = uint8(EstadoDeLineaDelAno(L, F.ano).electrificada && F.material->Electrica());
		N.Tarea = UE::Tasks::Launch("MallaDeTren", [Malla = N.Malla, F, Destino, Desde, Pantografo]() {
			malla_de_tren(Malla->Valor, F, Desde, Destino, Pantografo, 0, -1);
			Malla->Hecho = true;
		});
		It = TrenesEnCurso.emplace(Clave, std::move(N)).first;
	}
	if (!It->second.Malla->Hecho || CuerpoNuevoEnEsteFotograma) return nullptr;
	MULVO_ETAPA("viajes.tren");
	FActorSpawnParameters Siempre;
	Siempre.bAlwaysSpawn = true;
	AMulvoCuerpo* Tren = W->SpawnActor<AMulvoCuerpo>(FVector(0, 0, 0), FRotator(), Siempre);
	if (!Tren) return nullptr;
	CuerpoNuevoEnEsteFotograma = true;
	Tren->Construir(It->second.Malla->Valor, false, Clave, 0, {});
	TrenesEnCurso.erase(It);
	TrenesPorSalida.Add(Clave, Tren);
	FormacionesDeTrenes()[Clave] = F;
	DinamicaDeTren& D = ParametrosDeTrenes()[Clave] = parametros_de_marcha(*F.material, 37.5 * double(F.material->plazas));
	if (Dinamica) *Dinamica = &D;
	return Tren;
}
