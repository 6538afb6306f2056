// The company panel's lines as the HUD builds them every frame: each tab of a company of 20 businesses,
// 120 employees and open offers, in the running game with 40 known towns (home and 39 visited).
#include "comun/partida_de_banco.h"
#include "Empresas/empresa.h"
#include "Empresas/precios_y_salarios.h"

#include <benchmark/benchmark.h>

using namespace mulvo::escena;

namespace
{
	// Fills the company by plain index arithmetic, so the same day and town count give the same
	// lists. The lists have to agree with each other: employees point to a business by its Id, not
	// by its position.
	Empresa empresa_de_veinte(int32_t Dia, uint32_t Pueblos)
	{
		Empresa E;
		E.Existe = true;
		E.Nombre = "Hermanos Lozano";
		E.FormaJuridica = 1;
		E.CapitalSocial = 500000;
		E.Caja = 25000000;
		E.DiaDeAlta = 0;
		E.UltimoDiaProcesado = Dia;
		const TipoDeLocal Tipos[] = {6, 6, 2, 9, 11};
		for (uint32_t I = 0; I < 20; ++I)
		{
			NegocioDeEmpresa N;
			N.Id = I + 1;
			N.Tipo = Tipos[I % 5];
			// The lower bound of 1 keeps the remainder defined when no town is known. With 40
			// towns the businesses take indices 0 to 19, one each; with 8, the business at I = 9
			// wraps round to town 1.
			N.Municipio = I % std::max<uint32_t>(Pueblos, 1);
			// The last three break the pattern: I = 17, 18 and 19 get states 1, 0 and 1.
			N.Estado = I < 17 ? 2 : uint8_t(I % 2);
			N.DiaPrevisto = Dia + 20;
			N.VentasMesAnterior = 2000000 + 10000 * I;
			N.ResultadoMesAnterior = 300000 - 20000 * I;
			E.Negocios.push_back(N);
		}
		for (uint64_t I = 0; I < 120; ++I)
		{
			EmpleadoDeEmpresa P;
			P.Id = 1000 + I * 7;
			P.Oficio = uint8_t(I % 11);
			// Business Ids start at 1, hence the added 1: employees 0 and 20 both go to business
			// 1, and each business ends with six.
			P.Negocio = uint32_t(I % 20) + 1;
			P.Salario = salario_de_oficio(P.Oficio, anio_de_empresa(Dia));
			P.Talento = uint8_t(20 + I % 70);
			P.Satisfaccion = uint8_t(40 + I % 50);
			P.EnErte = I % 17 == 0;
			E.Empleados.push_back(P);
		}
		for (uint32_t I = 0; I < 4; ++I)
		{
			OfertaDeEmpleo O;
			O.Id = 100 + I;
			O.Oficio = uint8_t(I);
			O.Destino = I + 1;
			O.Salario = salario_de_oficio(O.Oficio, anio_de_empresa(Dia));
			O.Canal = uint8_t(I % 3);
			O.DiaDePublicacion = Dia - 20;
			O.SemillaDeCandidatos = 77 + I;
			E.Ofertas.push_back(O);
		}
		for (int32_t I = 0; I < 40; ++I) E.Movimientos.push_back({Dia - 40 + I, -1000 * I, "Nominas y Seguridad Social"});
		for (int32_t A = 1996; A < 2003; ++A) E.Ejercicios.push_back({A, 90000000, 9000000, 3000000, 1000000, 17, 120, 40000000});
		E.Socios.push_back({31, 150, 3, true, 4000000});
		E.TieneSede = true;
		E.Sede.Municipio = 1, E.Sede.MetrosCuadrados = 900, E.Sede.EdificioPropio = true, E.Sede.EnPropiedad = true, E.Sede.Estado = 2;
		E.Prestamos.push_back({900, 0, 12000000, 8000000, 250000, 60, 20, 0, 650, 0});
		return E;
	}
}

// Target: under 1 ms per tab.
static void BM_PanelDeEmpresa(benchmark::State& State)
{
	FPartidaDeBanco P;
	if (!P.VisitarLosMunicipiosDeAlrededor())
	{
		State.SkipWithError("sin aldea");
		return;
	}
	// Read after the visits, because the number of towns here bounds the town index given to the
	// businesses.
	EntornoDeEmpresa Entorno;
	P.PC->EntornoActual(Entorno);
	P.PC->Vida.Empresa = empresa_de_veinte(P.PC->DiaDeJuego(), uint32_t(Entorno.Plazas.size()));
	P.PC->PestanaActual = int32(State.range(0));
	P.PC->FilaDeEmpresa = P.PC->PestanaActual == 4 ? 1 : 0; // the jobs tab lists the first offer's candidates
	// Declared outside the loop so the counter below can read what the last call left.
	TArray<FString> Lineas;
	for (auto _ : State)
	{
		P.PC->PanelDeEmpresa(Lineas);
		benchmark::DoNotOptimize(Lineas.Num());
	}
	State.counters["lineas"] = double(Lineas.Num());
	State.counters["pueblos"] = double(Entorno.Plazas.size());
}
// Both ends are included, so tabs 0 to 8 run, each with a game of its own.
BENCHMARK(BM_PanelDeEmpresa)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);
