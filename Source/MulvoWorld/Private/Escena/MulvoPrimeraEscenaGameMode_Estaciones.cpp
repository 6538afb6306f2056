// The stations of the railway pass: each near station's platforms, canopies,
// furniture and building, its signs on textured plates, its departure boards
// and platform clock; the boards and clocks refreshed once a game minute, and
// the textured plate meshes of the railway view (signs, boards, lineside faces).
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Actores/MulvoMunicipio.h"
#include "Ferrocarril/equipo_de_via.h"
#include "Ferrocarril/infraestructura_de_linea.h"
#include "Framework/World.h"
#include "Geo/seccion_de_malla_geo.h"
#include "Municipios/contenido_de_la_malla_de_municipio.h"
#include "Platform/EtapasDelFotograma.h"
#include "Render/Material.h"
#include "Render/Texture.h"
#include "Urbanismo/materiales_de_superficie.h"

#include <cmath>
#include <cstring>

using namespace mulvo::escena;
namespace fv = mulvo::escena::ferrovia;

void AMulvoPrimeraEscenaGameMode::DibujarEstacionesDeLinea(int32 Linea, MallaMunicipio& Malla, const TVector2<double>& Jugador, int32 Ano,
	const std::vector<fv::EjeFerroviario>& Vias, uint8 Clase, int32 AnoDeApertura)
{
	if (Linea < 0 || Linea >= int32(LineasDeTransporte.size()) || Vias.empty()) return;
	const LineaDeTransporte& L = LineasDeTransporte[size_t(Linea)];
	const fv::EjeFerroviario* Eje = EjeDeLinea(L);
	if (!Eje) return;
	const fv::DisposicionDeVia* D = DisposicionDeLinea(L);
	const int32 Ancho = fv::equipo_de_via(Clase, Ano, AnoDeApertura, L.Id).Ancho;
	std::vector<const fv::EjeFerroviario*> Pistas;
	for (const fv::EjeFerroviario& V : Vias) Pistas.push_back(&V);
	for (const fv::EstacionDeLinea& E : fv::estaciones_cerca(L, *Eje, D ? D->TramoCompartido : 0.0, Jugador.X, Jugador.Y))
	{
		const uint8 Tipo = fv::tipo_de_estacion(Clase, E.Indice, D ? D->TamanoEnOrigen : 2, D ? D->TamanoEnDestino : 2, AnoDeApertura);
		fv::DatosDeAnden Datos = fv::datos_de_anden(Tipo, Ancho, Ano, Clase == 1 ? 200 : 120);
		Datos.Epoca = fv::epoca_de_estacion(Tipo, AnoDeApertura, Ano);
		fv::vestir_estacion(Malla.Cerca, Pistas, *Eje, E.S, Datos, D ? D->Entrevia : 0.0,
			[&](const fv::EjeFerroviario& Via, int32 Lado, const std::string& Etiqueta, bool Doble) {
				RotularEstacion(L, E.Indice, Via, E.S, Lado, Datos, Etiqueta, Doble, Malla);
			},
			double(Origen.XMm), double(Origen.YMm), double(Origen.ZMm));
	}
}

void AMulvoPrimeraEscenaGameMode::RotularEstacion(const LineaDeTransporte& L, int32 I, const fv::EjeFerroviario& Eje, double X, int32 Lado,
	const fv::DatosDeAnden& D, const std::string& Via, bool Doble, MallaMunicipio& Malla)
{
	static const std::string Vacio;
	const std::string& Nombre =
		I == 0 ? L.NombreDeOrigen : (I == 1 ? L.NombreDeDestino : (size_t(I - 2) < L.NombresDeParadas.size() ? L.NombresDeParadas[size_t(I - 2)] : Vacio));
	const fv::InfraestructuraDeLinea* Infra = InfraestructuraDe(L);
	const std::string TextoDeLinea = Infra ? "Linea " + tres_cifras(Infra->Numero) : std::string();
	const long Altitud = std::lround(Eje.PuntoEn(X).Z * 0.001);
	const double Ox = double(Origen.XMm), Oy = double(Origen.YMm), Oz = double(Origen.ZMm);
	const std::vector<fv::RotuloDeVia> Rotulos =
		fv::rotulos_de_estacion(D, X, Lado, Nombre, Via, TextoDeLinea, Altitud < 1 ? 0 : int32(Altitud), AnoActual(), "");
	fv::rotulos_de_via(MallaDeRotulosDeVia, Malla.Cerca, AtlasDeRotulosDeVia, Eje, Rotulos, D.Altura, false, Ox, Oy, Oz);

	bool ConTablero = false;
	for (const fv::RotuloDeVia& R : Rotulos) ConTablero |= R.Tipo == 4;
	if (ConTablero)
	{
		const std::vector<fv::SalidaDeTeleindicador> Salidas = fv::salidas_de_estacion(L, horario_de_linea(L), L.MinutosDeViaje(), I, Doble);
		for (const fv::RotuloDeVia& R : Rotulos)
			if (R.Tipo == 4) Teleindicadores.push_back({fv::colocar_rotulo_de_via(R, Eje, D.Altura, Ox, Oy, Oz), R.Estilo, Salidas});
	}
	if (const std::optional<fv::RelojDeEstacion> Reloj = fv::reloj_de_estacion(Eje, X, Lado, D, Ox, Oy, Oz)) Relojes.push_back(*Reloj);
}

void AMulvoPrimeraEscenaGameMode::VaciarEstacionesDeVia()
{
	Teleindicadores.clear();
	TablerosPintados.clear();
	Relojes.clear();
	MallaDeRotulosDeVia = geo::MallaGeo{};
	AtlasDeRotulosDeVia = fv::AtlasDeRotulosDeVia{};
	AtlasDeRotulosDeVia.Lado = 1024;
}

void AMulvoPrimeraEscenaGameMode::PonerRotulosDeVia()
{
	PonerMallaConTextura(RotulosDeVia, TEXT("RotulosDeVia"), MallaDeRotulosDeVia,
		AtlasDeRotulosDeVia.Rotulos.empty() ? std::vector<uint8>{} : AtlasDeRotulosDeVia.Pintar(), AtlasDeRotulosDeVia.Lado, TexturaDeRotulos);
}

void AMulvoPrimeraEscenaGameMode::ActualizarCarasDeVia(const geo::MallaGeo& Placas, const fv::AtlasDeCarasDeVia& Atlas)
{
	PonerMallaConTextura(CarasDeVia, TEXT("CarasDeVia"), Placas, Atlas.Caras.empty() ? std::vector<uint8>{} : Atlas.Pintar(), Atlas.Lado,
		TexturaDeCarasDeVia);
}

void AMulvoPrimeraEscenaGameMode::ActualizarTeleindicadores()
{
	const int32 Minuto = int32(HoraDelDia * 60.0);
	if (Minuto == MinutoDeLosTeleindicadores || !ViaVista) return;
	MinutoDeLosTeleindicadores = Minuto;
	UWorld* W = GetWorld();
	if (!W) return;
	// Nothing near and nothing shown: the minute costs nothing.
	const bool TablerosVistos = TeleindicadoresDeVia && TeleindicadoresDeVia->GetNumSections() > 0;
	if (Teleindicadores.empty() && !TablerosVistos && Relojes.empty() && RelojesEnVista == 0) return;
	MULVO_ETAPA("vias.teleindicadores");
	if (!Teleindicadores.empty() || TablerosVistos)
	{
		fv::AtlasDeRotulosDeVia Atlas;
		Atlas.Lado = 1024;
		geo::MallaGeo Placas;
		const int32 Dibujados = fv::teleindicadores_del_minuto(Teleindicadores, Minuto, Atlas, Placas);
		// The rows change only when a train has left: a minute with the same boards as the last keeps them.
		std::vector<std::string> Claves;
		for (const fv::RotuloDeVia& R : Atlas.Rotulos) Claves.push_back(R.Clave());
		if (Claves != TablerosPintados || !TablerosVistos || Claves.empty())
		{
			TablerosPintados = std::move(Claves);
			PonerMallaConTextura(TeleindicadoresDeVia, TEXT("TeleindicadoresDeVia"), Placas,
				Atlas.Rotulos.empty() ? std::vector<uint8>{} : Atlas.Pintar(), 1024, TexturaDeTeleindicadores);
			UE_LOG(LogMulvo, Display, "[MulvoFerrocarril] Teleindicadores: %d tablones, %d huecos, minuto %d", Dibujados,
				int32(Atlas.Rotulos.size()), Minuto);
		}
	}
	if (Relojes.empty() && RelojesEnVista == 0) return;
	MallaMunicipio Esferas;
	for (const fv::RelojDeEstacion& R : Relojes) fv::reloj_de_anden(Esferas.Cerca, R.Posicion, R.Frente.X, R.Frente.Y, HoraDelDia);
	if (!RelojesVista)
	{
		FActorSpawnParameters Siempre;
		Siempre.bAlwaysSpawn = true;
		RelojesVista = W->SpawnActor<AMulvoMunicipio>(FTransform(), Siempre);
	}
	if (!RelojesVista) return;
	RelojesVista->SetActorLocation(FVector(0, 0, 0));
	RelojesVista->Construir(Esferas);
	RelojesEnVista = int32(Relojes.size());
}

void AMulvoPrimeraEscenaGameMode::PonerMallaConTextura(UProceduralMeshComponent*& Componente, const TCHAR* Nombre, const geo::MallaGeo& Malla,
	const std::vector<uint8>& Pixeles, int32 Lado, UTexture2D*& Textura)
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
	if (Malla.Indices.empty() || Pixeles.empty() || Lado <= 0 || Pixeles.size() != size_t(Lado) * size_t(Lado) * 4) return;

	// The slot's texture is refilled while its side holds; a texture of another side replaces it and the
	// old one is freed (a new texture every game minute would otherwise live as long as the game mode).
	UTexture2D* Vieja = Textura;
	UTexture2D* Nueva = Vieja && Vieja->GetSizeX() == Lado && Vieja->GetSizeY() == Lado ? Vieja : nullptr;
	if (Nueva)
	{
		std::memcpy(Nueva->LockMip0(), Pixeles.data(), Pixeles.size());
		Nueva->UnlockMip0();
	}
	else
	{
		TArray<uint8> Mip0;
		Mip0.assign(Pixeles.begin(), Pixeles.end());
		Nueva = UTexture2D::CreateTransient(Lado, Lado, PF_B8G8R8A8, FName(Nombre), std::move(Mip0));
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

	geo::MallaGeo Copia = Malla;
	Copia.CalcularTangentes();
	CrearSeccionDesdeMallaGeo(Componente, 0, Copia, 1.f, false);
	if (Material) Componente->SetMaterial(0, Material);
	Textura = Nueva;
	if (Vieja && Vieja != Nueva)
		if (UObject* Dueno = Vieja->GetOuter()) Dueno->LiberarHijo(Vieja);
}
