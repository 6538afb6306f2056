// The stations of the railway pass: each near station's platforms, canopies,
// furniture and building, its signs on textured plates, its departure boards
// and platform clock; the boards and clocks refreshed once a game minute, and
// the textured plate meshes of the railway view (signs, boards, lineside faces).
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Escena/placas_con_textura.h"
#include "Ferrocarril/estaciones_de_la_pasada.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "Render/Material.h"
#include "Render/Texture.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <cmath>

using namespace mulvo::escena;
namespace fv = mulvo::escena::ferrovia;

void AMulvoPrimeraEscenaGameMode::DibujarEstacionesDeLinea(int32 Linea, MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano,
	const std::vector<fv::EjeFerroviario>& Vias, uint8 Clase, int32 AnoDeApertura)
{
	if (Linea < 0 || Linea >= int32(LineasFerroviarias.size()) || Vias.empty()) return;
	const LineaDeTransporte& L = LineasFerroviarias[size_t(Linea)];
	const fv::EjeFerroviario* Eje = EjeDeLinea(L);
	if (!Eje) return;
	const fv::DisposicionDeVia* D = DisposicionDeLinea(L);
	const fv::LineaADibujar Entrada{Linea, L, *Eje, D ? std::optional<fv::DisposicionDeVia>(*D) : std::nullopt, Clase};
	const fv::InfraestructuraDeLinea* Infra = InfraestructuraDe(L);
	++SerieDeTeleindicadores;
	fv::estaciones_de_linea(Malla, {Entrada, Infra ? "Linea " + numero_de_tres_cifras(Infra->Numero) : std::string(), Ano, AnoActual()}, Jugador.X, Jugador.Y, Vias,
		AnoDeApertura, double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), fv::DestinoDeEstaciones{MallaDeRotulosDeVia, MallaDeViaPendiente.AtlasDeRotulosDeVia, MallaDeViaPendiente.Teleindicadores, MallaDeViaPendiente.Relojes});
}

void AMulvoPrimeraEscenaGameMode::RotularEstacion(const LineaDeTransporte& L, int32 I, const fv::EjeFerroviario& Eje, double X, int32 Lado,
	const fv::DatosDeAnden& D, const std::string& Via, bool Doble, MallaMunicipio& Malla)
{
	const fv::InfraestructuraDeLinea* Infra = InfraestructuraDe(L);
	++SerieDeTeleindicadores;
	fv::rotular_estacion(L, Infra ? "Linea " + numero_de_tres_cifras(Infra->Numero) : std::string(), AnoActual(), I, Eje, X, Lado, D, Via, Doble, Malla.Cerca,
		double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm), fv::DestinoDeEstaciones{MallaDeRotulosDeVia, MallaDeViaPendiente.AtlasDeRotulosDeVia, MallaDeViaPendiente.Teleindicadores, MallaDeViaPendiente.Relojes});
}

FPlacasConTextura FPlacasConTextura::Preparar(const geo::MallaGeo& Malla, std::vector<uint8_t>&& Pixeles, int32 Lado)
{
	FPlacasConTextura P;
	P.Lado = Lado;
	P.Pixeles = TArray<uint8>(std::move(Pixeles));
	if (Malla.Indices.empty()) return P;
	geo::MallaGeo Copia = Malla;
	Copia.CalcularTangentes();
	P.ConIndices = SeccionDesdeMallaGeo(P.Seccion, Copia, 1.f, false);
	return P;
}

// The boards of one minute: their rows laid out, and painted when PintarSiNo differs from their keys.
struct FTablerosDelMinuto
{
	int32 Minuto = -1;
	uint64 Serie = 0;
	size_t Tableros = 0;
	int32 Dibujados = 0;
	std::vector<std::string> Claves;
	fv::AtlasDeRotulosDeVia Atlas;
	geo::MallaGeo Placas;
	bool Pintados = false;
	FPlacasConTextura Listas;

	void Hacer(const std::vector<fv::Teleindicador>& T, int32 M, const std::vector<std::string>* PintarSiNo)
	{
		Minuto = M;
		Tableros = T.size();
		Atlas.Lado = 1024;
		Dibujados = fv::teleindicadores_del_minuto(T, M, Atlas, Placas);
		for (const fv::RotuloDeVia& R : Atlas.Rotulos) Claves.push_back(R.Clave());
		if (PintarSiNo && Claves != *PintarSiNo) Pintar();
	}
	void Pintar()
	{
		Listas = FPlacasConTextura::Preparar(Placas, fv::PixelesDelAtlas(Atlas), 1024);
		Pintados = true;
	}
};

void AMulvoPrimeraEscenaGameMode::ActualizarTeleindicadores()
{
	const int32 Minuto = int32(HoraDelDia * 60.0);
	if (Minuto == MallaDeViaPendiente.MinutoDeLosTeleindicadores || !ViaVista) return;
	UWorld* W = GetWorld();
	if (!W) return;
	// Nothing near and nothing shown: the minute costs nothing.
	const bool TablerosVistos = TeleindicadoresDeVia && TeleindicadoresDeVia->GetNumSections() > 0;
	const bool Adelantados = AdelantoDeTableros && AdelantoDeTableros->Resultado->Minuto == Minuto &&
	                         AdelantoDeTableros->Resultado->Serie == SerieDeTeleindicadores && AdelantoDeTableros->Resultado->Tableros == MallaDeViaPendiente.Teleindicadores.size();
	// The minute's boards still on a worker (a busy one, in play): the last minute's stay up a frame more
	// rather than the game thread painting them. A fixed-step run finds every job of an earlier frame done.
	if (Adelantados && !AdelantoDeTableros->Tarea.IsCompleted()) return;
	MallaDeViaPendiente.MinutoDeLosTeleindicadores = Minuto;
	if (MallaDeViaPendiente.Teleindicadores.empty() && !TablerosVistos && MallaDeViaPendiente.Relojes.empty() && RelojesEnVista == 0) return;
	MULVO_ETAPA("vias.teleindicadores");
	if (!MallaDeViaPendiente.Teleindicadores.empty() || TablerosVistos)
	{
		// The minute's boards were laid out (and painted, if they changed) on a worker during the last
		// minute; made here when the clock jumped or the boards changed since.
		std::shared_ptr<FTablerosDelMinuto> Hechos;
		if (Adelantados)
		{
			AdelantoDeTableros->Tarea.Wait();
			Hechos = AdelantoDeTableros->Resultado;
		}
		AdelantoDeTableros.reset();
		if (!Hechos)
		{
			Hechos = std::make_shared<FTablerosDelMinuto>();
			Hechos->Hacer(MallaDeViaPendiente.Teleindicadores, Minuto, nullptr);
		}
		// The rows change only when a train has left: a minute with the same boards as the last keeps them.
		if (Hechos->Claves != TablerosPintados || !TablerosVistos || Hechos->Claves.empty())
		{
			if (!Hechos->Pintados) Hechos->Pintar();
			TablerosPintados = Hechos->Claves;
			PonerPlacasConTextura(TeleindicadoresDeVia, TEXT("TeleindicadoresDeVia"), std::move(Hechos->Listas), TexturaDeTeleindicadores);
			UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] Teleindicadores: %d tablones, %d huecos, minuto %d", Hechos->Dibujados,
				int32(Hechos->Atlas.Rotulos.size()), Minuto);
		}
		// The next minute's boards, made meanwhile from the same boards.
		AdelantarTeleindicadores((Minuto + 1) % (24 * 60));
		// What the worker no longer needs goes back there too.
		UE::Tasks::Launch("SoltarTableros", [Hechos = std::move(Hechos)]() mutable { Hechos.reset(); });
	}
	if (MallaDeViaPendiente.Relojes.empty() && RelojesEnVista == 0) return;
	MULVO_ETAPA("vias.relojes");
	MallaMunicipio Esferas;
	for (const fv::RelojDeEstacion& R : MallaDeViaPendiente.Relojes) fv::reloj_de_anden(Esferas.Cerca, R.Posicion, R.Frente.X, R.Frente.Y, HoraDelDia);
	if (!RelojesVista)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		RelojesVista = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
	}
	if (!RelojesVista) return;
	RelojesVista->SetActorLocation(FVector(0, 0, 0));
	RelojesVista->Construir(Esferas);
	RelojesEnVista = int32(MallaDeViaPendiente.Relojes.size());
}

void AMulvoPrimeraEscenaGameMode::AdelantarTeleindicadores(int32 Minuto)
{
	AdelantoDeTableros.reset();
	if (MallaDeViaPendiente.Teleindicadores.empty()) return;
	if (!TablerosParaAdelantar || SerieDeLosAdelantados != SerieDeTeleindicadores || TablerosParaAdelantar->size() != MallaDeViaPendiente.Teleindicadores.size())
	{
		TablerosParaAdelantar = std::make_shared<const std::vector<fv::Teleindicador>>(MallaDeViaPendiente.Teleindicadores);
		SerieDeLosAdelantados = SerieDeTeleindicadores;
	}
	auto Siguiente = std::make_shared<FTablerosDelMinuto>();
	Siguiente->Serie = SerieDeTeleindicadores;
	Siguiente->Minuto = Minuto;
	Siguiente->Tableros = MallaDeViaPendiente.Teleindicadores.size();
	AdelantoDeTableros = FAdelantoDeTableros{UE::Tasks::Launch("TablerosDelMinuto",
		[Siguiente, T = TablerosParaAdelantar, Claves = TablerosPintados]() { Siguiente->Hacer(*T, Siguiente->Minuto, &Claves); }), Siguiente};
}

void AMulvoPrimeraEscenaGameMode::PonerMallaConTextura(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, const geo::MallaGeo& Malla,
	const std::vector<uint8>& Pixeles, int32 Lado, UTexture2D*& Textura)
{
	MontarComponenteDeVia(Componente, Nombre, Malla, Pixeles, Lado, Textura);
}

void AMulvoPrimeraEscenaGameMode::MontarComponenteDeVia(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, const geo::MallaGeo& Malla,
	const std::vector<uint8>& Pixeles, int32 Lado, UTexture2D*& Textura)
{
	PonerPlacasConTextura(Componente, Nombre, FPlacasConTextura::Preparar(Malla, std::vector<uint8>(Pixeles), Lado), Textura);
}

void AMulvoPrimeraEscenaGameMode::MontarComponenteDeVia(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, FPlacasConTextura&& Placas,
	UTexture2D*& Textura)
{
	PonerPlacasConTextura(Componente, Nombre, std::move(Placas), Textura);
}

void AMulvoPrimeraEscenaGameMode::PonerPlacasConTextura(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, FPlacasConTextura&& Placas,
	UTexture2D*& Textura)
{
	if (!ViaVista) return;
	if (!Componente)
	{
		Componente = NewObject<UProceduralMeshComponent>(ViaVista, FName(Nombre));
		Componente->SetupAttachment(ViaVista->GetRootComponent());
		Componente->RegisterComponent();
		Componente->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		Componente->SetCastShadow(false);
	}
	Componente->ClearAllMeshSections();
	if (Placas.Vacia()) return;
	const int32 Lado = Placas.Lado;

	// The slot's texture is refilled while its side holds; a texture of another side replaces it and the
	// old one is freed (a new texture every game minute would otherwise live as long as the game mode).
	UTexture2D* Vieja = Textura;
	UTexture2D* Nueva = Vieja && Vieja->GetSizeX() == Lado && Vieja->GetSizeY() == Lado ? Vieja : nullptr;
	if (Nueva)
	{
		// The painted pixels go in whole; the old ones are freed on a worker.
		Nueva->CambiarMip0(Placas.Pixeles);
		UE::Tasks::Launch("SoltarPixeles", [Viejos = std::move(Placas.Pixeles)]() mutable { TArray<uint8>().swap(Viejos); });
	}
	else
	{
		Nueva = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, FName(Nombre), std::move(Placas.Pixeles));
		if (!Nueva) return;
		Nueva->SRGB = true;
		Nueva->AddressX = Nueva->AddressY = TA_Clamp;
		Nueva->UpdateResource();
	}

	// One material per component, made by the game mode the first time and pointed at the texture again after.
	UMaterialInstanceDynamic* Material = Cast<UMaterialInstanceDynamic>(Componente->GetMaterial(0));
	if (Material && Material->GetOuter() != this) Material = nullptr;
	if (!Material)
	{
		DatosDeEscaneo Real;
		if (UMaterialInterface* Maestro = maestro_real(); Maestro && escaneo_real_de_superficie(0, Real) && Real.Normal && Real.ORM)
		{
			Material = UMaterialInstanceDynamic::Create(Maestro, this);
			Material->SetTextureParameterValue(FName("NormalReal"), Real.Normal);
			Material->SetTextureParameterValue(FName("ORMReal"), Real.ORM);
			Material->SetVectorParameterValue(FName("Tinte"), FLinearColor(1, 1, 1, 1));
			Material->SetScalarParameterValue(FName("Ganancia"), 1.f);
			Material->SetScalarParameterValue(FName("Tiling"), 1.f);
			Material->SetScalarParameterValue(FName("NormalFuerza"), 0.05f);
			Material->SetScalarParameterValue(FName("RugosidadEscala"), 0.55f);
		}
		else Material = crear_material_de_superficie(13, this, FLinearColor(1, 1, 1, 1), 0.5f, 0.f, 1.f);
	}
	if (Material) Material->SetTextureParameterValue(FName(Material->Texturas.Find(FName("NormalReal")) ? "AlbedoReal" : "Albedo"), Nueva);

	// The colours are linear already.
	Componente->bSRGBConversion = false;
	Componente->CrearSeccion(0, std::move(Placas.Seccion));
	if (Material) Componente->SetMaterial(0, Material);
	Textura = Nueva;
	if (Vieja && Vieja != Nueva)
		if (UObject* Dueno = Vieja->GetOuter()) Dueno->LiberarHijo(Vieja);
}
