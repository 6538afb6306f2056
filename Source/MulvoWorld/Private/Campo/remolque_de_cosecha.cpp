#include "Campo/remolque_de_cosecha.h"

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
		// At the threshing floor the load is tipped and the trailer is away until its return.
		const auto en_la_era = [&]
		{
			if (std::hypot(R.X - EraDelRemolqueX, R.Y - EraDelRemolqueY) >= CercaDelSitio) return false;
			++M.Viajes;
			M.HaciaLaEra = 0;
			M.HoraDeVuelta = Hora + HorasEnLaEra;
			char Texto[112];
			std::snprintf(Texto, sizeof Texto, "el remolque se va a la era con %.1f t (viaje %d); vuelve a las %.2f", M.CargaRemolque * M.DensidadRemolque,
			              int(M.Viajes), M.HoraDeVuelta);
			Avisos.emplace_back(Texto);
			return true;
		};
		MandoDeMaquina Mando;
		if (M.JugadorLlevaRemolque && !M.AsistenteLlevaRemolque)
		{
			// The player's own trailer: wherever he drives it, and emptied when he brings it full to the floor.
			if (Lleno && en_la_era()) return;
			Mando = DelJugador;
		}
		else if (M.HaciaLaEra)
		{
			if (en_la_era()) return;
			Mando = hacia(EraDelRemolqueX, EraDelRemolqueY, VelocidadDelViajeALaEra);
		}
		else if (!Lleno)
		{
			const bool Llama = M.CapacidadTolva > 0 && M.CargaTolva >= TolvaQueLlamaAlRemolque * M.CapacidadTolva;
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
			M.HaciaLaEra = 1; // a full trailer its driver or the player's assistant drives: off to the threshing floor from the next frame
		R.Avanzar(Mando, T);
	}
}
