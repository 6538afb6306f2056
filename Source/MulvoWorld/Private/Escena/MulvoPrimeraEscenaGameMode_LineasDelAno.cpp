// The yearly service of the region's lines as the game mode keeps it: each
// year re-planned from the towns at its ends, the list of lines with their
// timetables, and the train that runs each departure.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Ferrocarril/infraestructura_de_linea.h"
#include "Geo/splitmix.h"
#include "Municipios/simulacion_municipal.h"
#include "Vida/dias_del_curso.h"

#include <cmath>

using namespace mulvo::escena;
using namespace mulvo::escena::ferrovia;

void AMulvoPrimeraEscenaGameMode::ActualizarLineaDelAno(LineaDeTransporte& L, int32 Desde, int32 Hasta)
{
	// The people at an end in year I: its town's figure that year (today's when the town has no
	// record of it); an end with no town of the district is the home village.
	const auto Poblacion = [this](const std::string& Nombre, int32 I) {
		const Municipio* M = municipio_por_nombre(MunicipiosDeLaRed, Nombre);
		if (!M)
			for (const auto& [Clave, K] : MunicipiosDeLaComarca)
				if (K.Nombre == Nombre) M = &K;
		if (!M) return double(std::max(20, HabitantesDelPueblo()));
		const EstadoMunicipio& E = EstadoDe(*M).Estado;
		return I >= 0 && I < int32(E.PoblacionPorAno.size()) ? double(E.PoblacionPorAno[size_t(I)]) : E.Poblacion;
	};
	for (int32 I = Desde; I <= Hasta; ++I) L.Actualizar(Poblacion(L.NombreDeOrigen, I), Poblacion(L.NombreDeDestino, I), I, Semilla, -1.0);
}

int32 AMulvoPrimeraEscenaGameMode::AnoDeLasLineasDeHoy() const { return std::min(Dia, DiaMaximoDelCurso) / 365; }

void AMulvoPrimeraEscenaGameMode::ActualizarLineasDelAno(int32 Anos)
{
	// A day far beyond the course would re-plan every line for millions of years.
	Anos = std::min(Anos, DiaMaximoDelCurso / 365);
	for (int32 I = AnoDeLasLineas + 1; I <= Anos; ++I)
		for (LineaDeTransporte& L : LineasDeTransporte()) ActualizarLineaDelAno(L, I, I);
	if (Anos > AnoDeLasLineas)
	{
		int32 EnServicio = 0;
		for (const LineaDeTransporte& L : LineasDeTransporte()) EnServicio += L.en_servicio ? 1 : 0;
		UE_LOG(LogMulvo, Display, "[MulvoLineas] Ano %d: %d lineas, %d en servicio", Anos, int32(LineasDeTransporte().size()), EnServicio);
	}
	AnoDeLasLineas = std::max(AnoDeLasLineas, Anos);
	// The village stop shows its coach's timetable.
	AMulvoObjetoMundo* Parada = Cast<AMulvoObjetoMundo>(ParadaDelPueblo.Get());
	if (!Parada) return;
	for (const LineaDeTransporte& L : LineasDeTransporte())
		if (L.DelPueblo)
		{
			Parada->Texto = FString(horario_en_texto(L)) + " Sube con E cuando el coche este en la parada.";
			break;
		}
}

TArray<FString> AMulvoPrimeraEscenaGameMode::Lineas()
{
	MontarLineasDeLaComarca();
	MontarRedFerroviaria();
	if (AnoDeLasLineasDeHoy() > AnoDeLasLineas) ActualizarLineasDelAno(AnoDeLasLineasDeHoy());
	TArray<FString> Salida;
	for (const LineaDeTransporte& L : LineasDeTransporte())
	{
		// A train line by its number, as the railway names it: the conventional and the high-speed line
		// of one pair read apart.
		std::string Via;
		if (const ferrovia::InfraestructuraDeLinea* Infra = L.Tipo == 1 ? InfraestructuraDe(L) : nullptr)
			Via = "Linea " + numero_de_tres_cifras(Infra->Numero) + (EstadoDeLinea(L) == 1 ? "; alta velocidad; " : "; ");
		FString T = FString(horario_en_texto(L)) + FString::Printf(" [%s%.1f km; %.0f viajeros al dia; ingresos %.0f y coste %.0f pts al dia]",
			Via.c_str(), L.LongitudKm, L.viajeros, L.ingresos, L.costes);
		if (L.tren_abierto && L.Apertura >= 0) T += FString::Printf(" [via nueva, abierta en %d]", L.Apertura + 1996);
		else if (!L.tren_abierto && L.InicioDeObras < 0) T += FString::Printf(" [sin via; %d anos pidiendola]", L.anos_con_demanda);
		else if (!L.tren_abierto) T += FString::Printf(" [via nueva: obra desde %d, abre en %d]", L.InicioDeObras + 1996, L.Apertura + 1996);
		Salida.Add(T);
	}
	return Salida;
}

ViaDelTren AMulvoPrimeraEscenaGameMode::EstadoDeLineaDelAno(const LineaDeTransporte& L, int32 Ano) const
{
	ViaDelTren V;
	V.estado = EstadoDeLinea(L);
	V.electrificada = uint8(Ano >= ano_de_electrificacion(L.Id, clase_de_linea(V.estado), L.Apertura + 1996));
	if (!L.Trazado.empty())
	{
		const int64 Zx = int64(std::floor(L.Trazado.front().X / 150000000.0)), Zy = int64(std::floor(L.Trazado.front().Y / 150000000.0));
		V.clave = geo::splitmix64(uint64(Zx * 40503 + Zy));
	}
	else V.clave = geo::splitmix64(0);
	return V;
}

FormacionDeTren AMulvoPrimeraEscenaGameMode::FormarTrenDelServicio(const LineaDeTransporte& L, const VehiculoDeLinea& V, uint64& Clave) const
{
	using geo::splitmix64;
	const int32 Ano = AnoActual();
	const uint64 S = splitmix64((uint64(int64(V.salida)) * geo::IncrementoSplitMix) ^ L.Id);
	Clave = splitmix64((uint64(int64(Ano)) << 40) ^ (V.sentido == 1 ? 474u : 11592058u) ^ S);
	PeticionDeTren P;
	P.ano = Ano;
	P.via = EstadoDeLineaDelAno(L, Ano);
	P.semilla = S;
	const uint64 Salida = uint64(int64(V.salida)) * 40503u;
	if (P.via.estado == 1)
	{
		const uint64 U = splitmix64(L.Id ^ Salida ^ 0xa7);
		const uint64 K = U % 4;
		P.servicio = K == 1 ? (Ano < 2004 ? 5 : 6) : K == 2 ? (Ano >= 2021 ? 7 : 5) : 5;
	}
	else
	{
		const uint64 U = splitmix64(L.Id ^ Salida);
		if (U % 7 == 0) P.servicio = 9;
		else if (U % 97 == 1 && Ano >= 1970) P.servicio = 10;
		else if (L.LongitudKm < 45.0) P.servicio = 0;
		else if (L.LongitudKm < 90.0) P.servicio = 1;
		else P.servicio = U % 5 == 2 ? 3 : U % 11 == 3 ? 4 : 2;
	}
	return formar_tren(P);
}
