#include "Campo/remolque_de_cosecha.h"

#include "Calendario/texto_de_dinero.h"
#include "Campo/cultivos.h"
#include "Campo/cultivos_de_mercado.h"
#include "Campo/mando_de_labor.h"
#include "Campo/ruta_de_labor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mulvo::escena
{
	namespace
	{
		constexpr double TolvaQueLlamaAlRemolque = 0.7; // share of the hopper at which the trailer comes alongside
		constexpr double CargaQueDescargaElDueno = 0.02; // m3 in the hopper above which the owner unloads
		constexpr double HorasEnLaEra = 0.25;
		constexpr double CercaDelSitio = 4.0;     // m from the waiting place or the threshing floor that count as there
		constexpr double LejosDeLaCosechadora = 15.0; // m beyond which the trailer catches up
		constexpr double AdelanteDelObjetivo = 6.0;   // m along the combine's heading the trailer steers to
		constexpr double PausaQueAcabaLaDescarga = 3.0; // s without grain into the trailer that end an unloading

		bool remolque_a_mano(const MaquinaDeLabor& M) { return M.ConRemolque && M.RemolquePresente && M.HoraDeVuelta < 0; }
	}

	CapacidadDeRemolque capacidad_del_remolque(const MaquinaDeLabor& M) { return {M.CapacidadRemolqueM3, M.CapacidadRemolqueT}; }

	bool remolque_bajo_el_tubo(const MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double& Diferencia)
	{
		Diferencia = 99.0;
		const ModeloDeApero* Remolque = apero_de_tabla(M.AperoRemolque);
		if (!remolque_a_mano(M) || !Remolque) return false;
		const MovimientoDeMaquina& V = M.Movimiento;
		const MovimientoDeMaquina& R = M.MovimientoRemolque;
		const PosturaDelEnganche T = R.PosturaDeTrabajo();
		Diferencia = R.VelocidadSuelo * 3.6 - M.VelocidadKmh;
		return bajo_el_tubo(boca_del_tubo(Maquina, V.X, V.Y, V.Rumbo), T.X, T.Y, T.Rumbo, Remolque->Ancho);
	}

	void descargar_tolva(MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double T, std::string& Aviso)
	{
		M.Descargando = 0;
		if (!M.ConTolva || !M.EnVivo) return;
		double D = 99.0;
		const bool Debajo = remolque_bajo_el_tubo(M, Maquina, D);
		const bool APaso = Debajo && std::fabs(D) < 1.0;
		const CapacidadDeRemolque C = capacidad_del_remolque(M);
		const bool Lleno = remolque_lleno(C, M.CargaRemolque, M.DensidadRemolque);
		const bool Abierto = M.AlVolanteJugador ? M.TuboAbierto != 0 : APaso && M.CargaTolva > CargaQueDescargaElDueno && !Lleno;
		double Q = 0.0, X = 0.0;
		if (Abierto && M.CargaTolva > 0)
		{
			Q = std::min(std::max(T * M.FactorDeTiempo, 0.0) * caudal_del_tubo(Maquina) * 0.001, M.CargaTolva);
			if (!APaso)
			{
				M.CargaTolva -= Q;
				M.GranoPerdido += Q;
				M.Descargando = 1;
			}
			else if (!Lleno)
			{
				X = std::min(sitio_en_el_remolque(C, M.CargaRemolque, M.DensidadRemolque), Q);
				M.CargaRemolque += X;
				M.CargaTolva -= X;
				M.GranoDescargado += X;
				if (X > 0) M.Descargando = 1;
			}
		}
		const bool Pierde = Q > 0 && !APaso;
		if (X > 0)
		{
			M.SegundosSinDescargar = 0;
			if (!M.DescargaEnCurso)
			{
				M.DescargaEnCurso = 1;
				M.UltimoAviso = "descarga";
				Aviso = "descargando la tolva en el remolque, en marcha";
			}
			return;
		}
		if (M.DescargaEnCurso)
		{
			// An unloading ends once no grain has reached the trailer for a while: the hopper is down, the trailer
			// full, the pipe shut, or the trailer has dropped back and the grain falls on the stubble.
			M.SegundosSinDescargar += std::max(T, 0.0);
			if (M.SegundosSinDescargar < PausaQueAcabaLaDescarga) return;
			M.DescargaEnCurso = 0;
			M.SegundosSinDescargar = 0;
			if (!Pierde)
			{
				M.UltimoAviso.clear();
				char Texto[96];
				std::snprintf(Texto, sizeof Texto, "descarga terminada: el remolque lleva %.1f m3", M.CargaRemolque);
				Aviso = Texto;
				return;
			}
		}
		if (Pierde && M.UltimoAviso != "pierde")
		{
			M.UltimoAviso = "pierde";
			Aviso = "el grano cae al rastrojo: el remolque no esta debajo del tubo o no va a la par";
		}
	}

	VentaDeGrano venta_de_grano(std::int32_t IndiceDeCultivo)
	{
		// The village economy prices durum wheat and barley (hundredths of a peseta a kilo): the wheats go with
		// the wheat, the other small grains with the barley; any other crop has no buyer there.
		const FichaDeCultivo* F = ficha_de_cultivo(IndiceDeCultivo);
		if (!F) return {};
		std::string_view Mercado;
		if (F->Clave == "trigo-blando" || F->Clave == "trigo-duro") Mercado = "trigo duro";
		else if (F->Clave == "cebada" || F->Clave == "avena" || F->Clave == "centeno") Mercado = "cebada";
		for (const CultivoDeMercado& C : cultivos_de_mercado())
			if (!Mercado.empty() && C.Nombre == Mercado) return {double(C.Precio) * 0.01, C.Destino};
		return {};
	}

	std::string apuntar_en_la_era(MaquinaDeLabor& M, double Toneladas)
	{
		Toneladas = std::max(Toneladas, 0.0);
		M.ToneladasEnLaEra += Toneladas;
		const FichaDeCultivo* F = ficha_de_cultivo(M.CultivoCosechado);
		const std::string Grano = F ? std::string(F->Nombre) : std::string("grano");
		const VentaDeGrano V = venta_de_grano(M.CultivoCosechado);
		char Texto[256];
		if (V.PesetasPorKilo > 0)
		{
			const std::int64_t Pesetas = std::int64_t(std::llround(Toneladas * 1000.0 * V.PesetasPorKilo));
			M.PesetasDeLaCosecha += Pesetas;
			std::snprintf(Texto, sizeof Texto, "en la era: %.1f t de %s; el dueno las vende (%s) a %.0f pts el kilo: %s", Toneladas, Grano.c_str(),
			              std::string(V.Destino).c_str(), V.PesetasPorKilo, texto_de_dinero(M.AnoDeLaCosecha, Pesetas).c_str());
		}
		else
			std::snprintf(Texto, sizeof Texto, "en la era: %.1f t de %s; el dueno las guarda en su granero", Toneladas, Grano.c_str());
		return Texto;
	}

	void viaje_a_la_era(MaquinaDeLabor& M, double Hora, bool Ultima, std::vector<std::string>& Avisos)
	{
		++M.Viajes;
		M.HaciaLaEra = 0;
		M.HoraDeVuelta = Hora + HorasEnLaEra;
		const double Toneladas = M.CargaRemolque * M.DensidadRemolque;
		char Texto[112];
		std::snprintf(Texto, sizeof Texto, "el remolque se va a la era con %.1f t (viaje %d); vuelve a las %.2f", Toneladas, int(M.Viajes), M.HoraDeVuelta);
		Avisos.emplace_back(Texto);
		Avisos.push_back(apuntar_en_la_era(M, Toneladas));
		M.CargaRemolque = 0;
		if (Ultima)
		{
			std::snprintf(Texto, sizeof Texto, "cosecha acabada: %.1f t en la era en %d viajes", M.ToneladasEnLaEra, int(M.Viajes));
			std::string Fin = Texto;
			if (M.PesetasDeLaCosecha > 0) Fin += ", vendidas por " + texto_de_dinero(M.AnoDeLaCosecha, M.PesetasDeLaCosecha);
			Avisos.push_back(Fin);
		}
	}

	void cosecha_a_la_era_sin_verla(MaquinaDeLabor& M, double Hora, std::vector<std::string>& Avisos)
	{
		if (!M.ConRemolque || !M.Acabada || M.HoraDeVuelta >= 0 || M.CosechaEnLaEra) return;
		// The owner empties the hopper into the trailer and it takes it all to the floor, in as many trips as it needs.
		if (M.ConTolva && M.CargaTolva > 0)
		{
			M.CargaRemolque += M.CargaTolva;
			M.GranoDescargado += M.CargaTolva;
			M.CargaTolva = 0;
		}
		if (M.CargaRemolque <= 0) return;
		const double Cabe = std::max(std::min(M.CapacidadRemolqueM3, M.DensidadRemolque > 0 ? M.CapacidadRemolqueT / M.DensidadRemolque : M.CapacidadRemolqueM3), 1e-3);
		const double Todo = M.CargaRemolque;
		double Ultima = 0;
		for (double Queda = Todo; Queda > 1e-9;)
		{
			Ultima = M.CargaRemolque = std::min(Queda, Cabe);
			Queda -= M.CargaRemolque;
			viaje_a_la_era(M, Hora + HorasEnLaEra * 2.0 * double(M.Viajes), Queda <= 1e-9, Avisos);
		}
		// It stays at the threshing floor with the last load, for the buyer to take.
		M.HoraDeVuelta = -1.0;
		M.HaciaLaEra = 0;
		M.CargaRemolque = Ultima;
		M.CosechaEnLaEra = 1;
		M.MovimientoRemolque.Colocar(EraDelRemolqueX, EraDelRemolqueY, 0.0);
	}

	bool preparar_remolque(MaquinaDeLabor& M, const Cultivo& Suelo, std::int32_t Ano, bool LoLlevaElJugador)
	{
		const EquipoDeLabor Par = remolque_del_ano(Ano);
		const ModeloDeApero* Remolque = apero_de_tabla(Par.Apero);
		if (Par.Maquina < 0 || !Remolque) return false;
		M.MaquinaRemolque = Par.Maquina;
		M.AperoRemolque = Par.Apero;
		M.MovimientoRemolque = MovimientoDeMaquina(Par.Maquina, Par.Apero, LaborRecogerPacas, Suelo, EsperaDelRemolqueX, EsperaDelRemolqueY, 0.0, -1.0);
		M.RemolquePresente = 1;
		M.MovimientoRemolque.ArrancarMotor();
		const CapacidadDeRemolque C = capacidad_de_remolque(*Remolque);
		M.DensidadRemolque = M.ConTolva ? M.DensidadGrano : 0.75;
		M.CapacidadRemolqueM3 = C.Volumen;
		M.CapacidadRemolqueT = C.Toneladas;
		M.ConRemolque = 1;
		M.JugadorLlevaRemolque = LoLlevaElJugador ? 1 : 0;
		M.HoraDeVuelta = -1.0;
		M.CargaRemolque = 0;
		M.CultivoCosechado = Suelo.IndiceDeCultivo;
		M.AnoDeLaCosecha = Ano;
		return true;
	}

	void viajes_del_remolque(MaquinaDeLabor& M, const ModeloDeMaquina& Maquina, double Hora, double T, const MandoDeMaquina& DelJugador,
	                         std::vector<std::string>& Avisos)
	{
		if (!M.ConRemolque || !M.RemolquePresente || !M.EnVivo) return;
		MovimientoDeMaquina& R = M.MovimientoRemolque;
		if (M.HoraDeVuelta >= 0)
		{
			if (Hora < M.HoraDeVuelta) return;
			M.HoraDeVuelta = -1.0;
			M.CargaRemolque = 0;
			R.Colocar(EsperaDelRemolqueX, EsperaDelRemolqueY, 0.0);
			R.ArrancarMotor();
			Avisos.emplace_back("el remolque vuelve vacio de la era");
		}
		const double V = R.VelocidadSuelo * 3.6;
		const auto hacia = [&](double X, double Y, double S) { return mando_hacia_punto(R.X, R.Y, R.Rumbo, V, X, Y, S); };
		const bool Lleno = remolque_lleno(capacidad_del_remolque(M), M.CargaRemolque, M.DensidadRemolque);
		// The plot harvested and the combine's hopper emptied: what the trailer holds is the last load.
		const bool Ultima = M.Acabada && M.CargaTolva <= CargaQueDescargaElDueno && M.CargaRemolque > 0;
		// At the threshing floor the load is tipped, booked, and the trailer is away until its return.
		const auto en_la_era = [&]
		{
			if (std::hypot(R.X - EraDelRemolqueX, R.Y - EraDelRemolqueY) >= CercaDelSitio) return false;
			viaje_a_la_era(M, Hora, Ultima, Avisos);
			return true;
		};
		MandoDeMaquina Mando;
		if (M.JugadorLlevaRemolque && !M.AsistenteLlevaRemolque)
		{
			// The player's own trailer: wherever he drives it, and emptied when he brings it to the floor full or
			// with the last load.
			if ((Lleno || Ultima) && en_la_era()) return;
			if (Ultima && !M.UltimaCargaDicha)
			{
				M.UltimaCargaDicha = 1;
				Avisos.emplace_back("cosecha hecha: lleva el remolque a la era, junto a la esquina de la finca (mulvo.LlevarRemolque 1 lo lleva el asistente)");
			}
			Mando = DelJugador;
		}
		else if (M.BajadaPedida && M.JugadorLlevaRemolque)
			Mando = MandoParado; // the assistant stops to let the player down
		else if (M.HaciaLaEra)
		{
			if (en_la_era()) return;
			Mando = hacia(EraDelRemolqueX, EraDelRemolqueY, VelocidadDelViajeALaEra);
		}
		else if (!Lleno && !Ultima)
		{
			// Called by the hopper, or by what is left in it once the plot is harvested.
			const bool Llama = (M.CapacidadTolva > 0 && M.CargaTolva >= TolvaQueLlamaAlRemolque * M.CapacidadTolva) ||
			                   (M.Acabada && M.CargaTolva > CargaQueDescargaElDueno);
			const ModeloDeApero* Remolque = apero_de_tabla(M.AperoRemolque);
			// Called, or an unloading under way (or the player's pipe open): it keeps its place under the pipe.
			const bool Tubo = M.Descargando || M.DescargaEnCurso || (M.AlVolanteJugador && M.TuboAbierto);
			if ((Llama || Tubo || M.AsistenteLlevaRemolque) && Remolque)
			{
				// Where the tractor stands with the box's centre under the spout, and ahead of that along the combine.
				const MovimientoDeMaquina& C = M.Movimiento;
				const BocaDelTubo S = boca_del_tubo(Maquina, C.X, C.Y, C.Rumbo);
				const double Cx = std::cos(C.Rumbo), Cy = std::sin(C.Rumbo);
				const double A = 1.0 - R.Enganche.DesplazamientoDeEnganche + medio_largo_de_caja(Remolque->Ancho);
				const double Px = S.X + A * Cx, Py = S.Y + A * Cy;
				if (std::hypot(Px - R.X, Py - R.Y) > LejosDeLaCosechadora)
					Mando = hacia(Px, Py, std::max(M.VelocidadKmh + 6.0, 10.0));
				else
				{
					// It steers to the line along the combine through its place, a few metres ahead of where it is
					// along that line, so that it comes in in line with the combine even where it stands still.
					const double Delante = (Px - R.X) * Cx + (Py - R.Y) * Cy;
					const double E = std::clamp(1.2 * Delante, -3.0, 5.0);
					const double A = AdelanteDelObjetivo - std::max(Delante, 0.0);
					Mando = hacia(Px + A * Cx, Py + A * Cy, std::max(M.VelocidadKmh + E, 0.0));
				}
			}
			else
			{
				const bool Lejos = std::hypot(R.X - EsperaDelRemolqueX, R.Y - EsperaDelRemolqueY) > CercaDelSitio;
				Mando = hacia(EsperaDelRemolqueX, EsperaDelRemolqueY, Lejos ? 8.0 : 0.0);
			}
		}
		else
			M.HaciaLaEra = 1; // a full trailer, or the last load, its driver or the player's assistant drives: off to the threshing floor from the next frame
		R.Avanzar(Mando, T);
	}
}
