// The per-block records the cell launches read (site register, power network, the links'
// axes and their zones), made on workers ahead of the first cell of a block.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/coordenada_del_modelo.h"
#include "Platform/EtapasDelFotograma.h"
#include "RedVial/peajes.h"

#include <set>

namespace
{
	constexpr int64 MargenEnCeldas = 8; // km around each cell whose block is made ahead
}

void AMulvoPrimeraEscenaGameMode::AdelantarBloques(const std::vector<Celda>& Celdas)
{
	using namespace mulvo::escena;
	// The four corners find every block the margin touches, since their 16 km span is shorter than
	// a 32 km block. A cell at X = 30 gives 22 and 38, so blocks 0 and 1.
	std::set<Bloque> Cerca;
	for (const Celda& C : Celdas)
		for (const int64 Dx : {-MargenEnCeldas, MargenEnCeldas})
			for (const int64 Dy : {-MargenEnCeldas, MargenEnCeldas})
				Cerca.insert(Bloque{dividir_hacia_abajo(C.X + Dx, 32), dividir_hacia_abajo(C.Y + Dy, 32)});
	std::vector<FMulvoGlobalCoord> Origenes{Origen};
	// The next origin counts only while cells are being built for it. Axes are measured from an
	// origin, so each origin needs its own set.
	if (!CeldasPreparadas.IsEmpty() && (OrigenPreparado.XMm != Origen.XMm || OrigenPreparado.YMm != Origen.YMm || OrigenPreparado.ZMm != Origen.ZMm))
		Origenes.push_back(OrigenPreparado);
	for (const FMulvoGlobalCoord& O : Origenes)
		for (const Bloque& B : Cerca)
		{
			const auto Clave = std::make_tuple(O.XMm, O.YMm, O.ZMm, B.first, B.second);
			if (BloquesAdelantados.count(Clave) || EjesDeCarreterasPorBloque.count(Clave)) continue;
			// The register and network once per block, under whichever origin asks first.
			bool bConRed = !RedesElectricasPorBloque.count(B);
			// A pending entry may already carry this block's register and network under the other
			// origin; this one then makes only axes and zones.
			for (const auto& [K, A] : BloquesAdelantados)
				if (std::get<3>(K) == B.first && std::get<4>(K) == B.second && A.ConRed) bConRed = false;
			auto Resultado = std::make_shared<FBloqueAdelantado::FResultado>();
			const mulvo::GlobalCoord G = como_global(O);
			FBloqueAdelantado A;
			A.Resultado = Resultado;
			A.ConRed = bConRed;
			// The task captures values and shared pointers, never the game mode, so the maps can
			// change while it runs. Its share of Resultado keeps the output alive.
			A.Tarea = UE::Tasks::Launch("BloqueAdelantado", [Resultado, Carreteras = CarreterasCompartidas, B, G, bConRed]() {
				if (bConRed)
				{
					// The block's centre in mm: block 1 spans 32000000 to 64000000, so 48000000.
					Resultado->Registro = registro_de_sitio(double(B.first * 32000000 + 16000000), double(B.second * 32000000 + 16000000));
					Resultado->Red = std::make_shared<const RedElectricaDelBloque>(red_electrica_del_sitio(*Resultado->Registro));
				}
				Resultado->Ejes = ejes_de_carreteras(carreteras_cercanas(*Carreteras, B.first * 32, B.second * 32), G, -SinLimite, -SinLimite, SinLimite, SinLimite);
				Resultado->Zonas = zonas_junto_a_carreteras(Resultado->Ejes);
			});
			BloquesAdelantados.emplace(Clave, std::move(A));
		}
	// Blocks of origins left behind, or far from every cell, go once done.
	for (auto It = BloquesAdelantados.begin(); It != BloquesAdelantados.end();)
	{
		const auto& [Ox, Oy, Oz, Bx, By] = It->first;
		bool bVigente = false;
		for (const FMulvoGlobalCoord& O : Origenes)
			if (O.XMm == Ox && O.YMm == Oy && O.ZMm == Oz && Cerca.count(Bloque{Bx, By})) bVigente = true;
		// An unfinished task keeps its entry until a later call finds it completed.
		if (!bVigente && It->second.Tarea.IsCompleted())
			It = BloquesAdelantados.erase(It);
		else
			++It;
	}
}

// Moves a block's finished records into the game mode's maps, waiting for its task if it still
// runs. Where nothing was launched ahead it leaves the maps as they are, and LineasDeAltaTension
// then builds the network itself.
void AMulvoPrimeraEscenaGameMode::TomarBloqueAdelantado(int64 CeldaX, int64 CeldaY)
{
	using mulvo::escena::dividir_hacia_abajo;
	const Bloque B{dividir_hacia_abajo(CeldaX, 32), dividir_hacia_abajo(CeldaY, 32)};
	const auto Clave = std::make_tuple(Origen.XMm, Origen.YMm, Origen.ZMm, B.first, B.second);
	auto Tomar = [&](std::map<std::tuple<int64, int64, int64, int64, int64>, FBloqueAdelantado>::iterator It) {
		{
			MULVO_ETAPA("celdas.espera");
			It->second.Tarea.Wait();
		}
		FBloqueAdelantado::FResultado& R = *It->second.Resultado;
		if (It->second.ConRed)
		{
			// Records already in the maps are kept, and the copy made ahead is dropped.
			if (R.Registro && !SitiosPorBloque.count(B)) SitiosPorBloque.emplace(B, std::move(*R.Registro));
			if (R.Red && !RedesElectricasPorBloque.count(B)) RedesElectricasPorBloque.emplace(B, std::move(R.Red));
			R.Registro.reset();
			R.Red.reset();
			// The register and network have been moved out, so the entry must stop announcing
			// them; otherwise a later search would pick it and find nothing.
			It->second.ConRed = false;
		}
		// An entry of another origin gives up only its register and network. It stays in the list,
		// as its axes and zones are still needed if that origin becomes the current one.
		if (It->first != Clave) return;
		if (!EjesDeCarreterasPorBloque.count(Clave)) EjesDeCarreterasPorBloque.emplace(Clave, std::move(R.Ejes));
		if (!ZonasPorBloque.count(Clave)) ZonasPorBloque.emplace(Clave, std::move(R.Zonas));
		// Last, because R and It refer into the erased entry.
		BloquesAdelantados.erase(It);
	};
	if (const auto It = BloquesAdelantados.find(Clave); It != BloquesAdelantados.end()) Tomar(It);
	// The register and network come with whichever origin's block was launched first.
	if (RedesElectricasPorBloque.count(B) && SitiosPorBloque.count(B)) return;
	for (auto It = BloquesAdelantados.begin(); It != BloquesAdelantados.end(); ++It)
		if (std::get<3>(It->first) == B.first && std::get<4>(It->first) == B.second && It->second.ConRed)
		{
			Tomar(It);
			return;
		}
}
