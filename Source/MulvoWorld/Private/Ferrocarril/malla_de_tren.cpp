/*
 * Turns a train formation into measurements and then into one mesh. disposicion_del_tren settles
 * coach count, lengths, gaps and equipment from the rolling stock's class, gauge and traction;
 * malla_de_tren places coaches along the train's axis from those figures. Lengths in the layout
 * are a hundred times those of the stock table.
 */
#include "Ferrocarril/geometria_de_tren.h"
#include "Ferrocarril/mercancias.h"
#include "Ferrocarril/coches_de_tren.h"
#include "Modelos/cuerpos.h"

#include <algorithm>

namespace mulvo::escena
{
	std::string rotulo_de_tren(const FormacionDeTren& F, std::string_view Destino)
	{
		// Boards of the first era name the destination alone.
		return rotulo_de_servicio({F.servicio, F.numero, F.epoca != 0}, Destino);
	}

	DisposicionDelTren disposicion_del_tren(const FormacionDeTren& F, std::string_view Origen, std::string_view Destino, uint8_t Pantografo)
	{
		DisposicionDelTren D;
		// The layout keeps a pointer, so F must outlive it.
		D.formacion = &F;
		D.material = F.material ? F.material : &materiales_rodantes()[0];
		const MaterialRodante& R = *D.material;
		const bool Estrecha = R.ancho == 2;
		D.semiancho_de_via = R.ancho == 0 ? 87.f : (R.ancho == 1 ? 75.35f : 53.6f);
		D.semiancho = Estrecha ? 125.f : 145.f;
		D.altura_del_piso = Estrecha ? 95.f : 110.f;
		switch (R.clase)
		{
		case 5: D.altura_del_piso = 75.f, D.altura_del_techo = 335.f; break;
		case 6: D.semiancho = 146.f, D.altura_del_techo = 375.f; break;
		case 7: D.semiancho = 145.f, D.altura_del_piso = 60.f, D.altura_del_techo = 430.f; break;
		default: D.altura_del_techo = Estrecha ? 340.f : 400.f; break;
		}
		const bool Articulado = R.clase == 5;
		D.mercancias = F.servicio == 9 || R.clase == 8;
		const bool Remolcado = R.clase == 0 || R.clase == 1 || R.clase == 2 || R.clase == 5 || R.clase == 8;
		// Articulated stock with traction 3 counts as having power cars instead of a locomotive.
		D.con_locomotora = Remolcado && !(Articulado && R.traccion == 3);
		D.cabezas_motrices = R.clase == 6 || R.clase == 7 || (Articulado && R.traccion == 3);
		D.topes = D.con_locomotora && R.ancho == 0 && !Articulado;
		D.coches = std::clamp(R.coches, 1, 14);
		// A length of 140 shared by 6 coaches gives 2333; the inner maximum prevents a division by
		// zero.
		D.largo_de_coche = std::max(float(R.longitud) * 100.f / float(std::max(R.coches, 1)), 800.f);
		D.categoria = ferrovia::categoria_de_material(R);
		D.nariz = D.categoria == 0 ? 0.f : ferrovia::medida_de_categoria(D.categoria);
		D.separacion = D.topes ? 120.f : (Articulado ? 20.f : 60.f);
		if (D.mercancias && D.con_locomotora && R.clase != 9)
		{
			const uint8_t Carga = ferrovia::carga_del_tren(F);
			D.vagon = ferrovia::vagon_de_carga(Carga, F.ano);
			const ferrovia::CargaDeMercancias C = ferrovia::componer_mercancias(Carga, R, F.ano, 15.0, true);
			// Replaces the coach count set above with one place more than the wagons, between 2
			// and 14.
			D.coches = std::clamp(C.vagones + 1, 2, 14);
			D.largo_de_coche = float(ferrovia::tipo_de_vagon(D.vagon).longitud * 100.0);
		}
		D.rotulo_frontal = rotulo_de_tren(F, Destino);
		D.recorrido = std::string(Origen) + " - " + std::string(Destino);
		D.pantografo_arriba = Pantografo;
		return D;
	}

	void malla_de_tren(DescripcionDeCuerpo& D, const FormacionDeTren& F, std::string_view Origen, std::string_view Destino, uint8_t Pantografo,
	                   int32_t Primero, int32_t Ultimo)
	{
		const CocheDeTren T(disposicion_del_tren(F, Origen, Destino, Pantografo));
		const float L = float(T.coches) * T.largo_de_coche + float(T.coches - 1) * T.separacion;
		D = DescripcionDeCuerpo{};
		D.LargoDeTren = L;
		D.CochesDeTren = T.coches;
		ParteDeCuerpo Parte;
		// The range is half open, and a negative or too large Ultimo means up to the last coach.
		const int32_t Fin = Ultimo >= 0 && Ultimo <= T.coches ? Ultimo : T.coches;
		for (int32_t I = std::max(Primero, 0); I < Fin; ++I)
		{
			// The whole train is centred on zero, even when part of it is built: two coaches of
			// 1000 with a gap of 60 have their fronts at 1030 and -30.
			const float Frente = L / 2.f - float(I) * (T.largo_de_coche + T.separacion);
			anadir_coche_de_tren(D, Parte.Geometria, T, I, Frente - T.largo_de_coche, Frente);
		}
		// Done once, after the coaches have all been added to the shared geometry.
		Parte.Geometria.CalcularTangentes();
		D.Partes.push_back(std::move(Parte));
		D.Tamano = T.altura_del_techo;
	}
}
