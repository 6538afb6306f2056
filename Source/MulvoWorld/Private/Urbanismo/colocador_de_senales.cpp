/*
 * Decides where the signs of one road stretch stand and appends them to Red.Senales.
 * SenalizarTramo first loads the stretch, its axis, section, length and designation into members;
 * the placement methods read them from there, so it has to run before them. Positions are given as
 * a distance along the direction of travel, Sentido 1 or -1, and Colocar turns one into a roadside
 * point and drops it if the spot does not suit. LineasJuntoALaVia hands the same state to the
 * builder of roadside lines.
 */
#include "Urbanismo/colocador_de_senales.h"

#include "Urbanismo/lineas_junto_a_la_via.h"
#include "RedVial/eje_via.h"
#include "RedVial/trazado_de_calzadas.h"
#include "RedVial/altura_en_celda.h"
#include "RedVial/ayudas_del_eje.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	ColocadorDeSenales::ColocadorDeSenales(const CeldaAVestir& C, RedDeCelda& R) : Celda(C), Red(R) {}

	// Distance from the axis to the outer edge of one carriageway. Two lanes of 3500 with a half
	// median of 1000, an inner shoulder of 1000 and an outer one of 2500 give 11500 mm.
	double ColocadorDeSenales::AnchoHastaElBorde() const
	{
		return Seccion.CarrilesPorSentido() * Seccion.AnchoDeCarril + Seccion.MedianaMedia() + Seccion.ArcenInterior + Seccion.ArcenExterior;
	}

	// Tramo and Eje keep the addresses of the arguments, so both must outlive the calls that use
	// them. Villages, kilometre posts and roadside lines are handled once per stretch, and the
	// loop repeats the rest for both directions.
	void ColocadorDeSenales::SenalizarTramo(const TramoDeCalzada& T, const EjeVia& E)
	{
		Tramo = &T, Eje = &E;
		Seccion = seccion_del_eje(E);
		Longitud = longitud_de_traza(T);
		const DesignacionDeVia D = designacion_de_via(E);
		Designacion = D.Texto, ColorDeDesignacion = D.Color;
		if (Longitud < 1.0 || Seccion.Codigo == 5) return;

		// Pieces more than a kilometre from the cell sign nothing in it.
		double MinX = 1e300, MinY = 1e300, MaxX = -1e300, MaxY = -1e300;
		for (const PuntoPlano& P : T.Puntos) MinX = std::min(MinX, P.X), MinY = std::min(MinY, P.Y), MaxX = std::max(MaxX, P.X), MaxY = std::max(MaxY, P.Y);
		const double Margen = 1000000.0;
		if (MaxX < Celda.X0 - Margen || MinX > Celda.X0 + Celda.Lado + Margen || MaxY < Celda.Y0 - Margen || MinY > Celda.Y0 + Celda.Lado + Margen)
			return;

		// Sections with code 8 get roundabout signs in direction 1 and nothing else.
		if (Seccion.Codigo == 8)
		{
			SenalesDeGlorieta(1);
			return;
		}
		for (const ZonaUrbana& Z : Celda.Zonas) SenalesDePoblado(Z);
		for (int Sentido : {1, -1})
		{
			SenalesDeRecordatorio(Sentido);
			AvisoDeCurva(Sentido);
			SenalesDeGlorieta(Sentido);
			HitosDeArista(Sentido);
			SenalDeConfirmacion(Sentido);
			SenalesDeSalida(Sentido);
			SenalesDePeaje(Sentido);
			Preaviso(Sentido);
			PreavisoCorto(Sentido);
			SenalesDeCauce(Sentido);
			SenalDePendiente(Sentido);
			SenalDePuerto(Sentido);
			SenalesDeIncidencia(Sentido);
			SenalesDeAdelantamiento(Sentido);
			SenalesDeFauna(Sentido);
			SenalesDeFinDeCalzadaDoble(Sentido);
			SenalesDeProvincia(Sentido);
			SenalesDeEspacioNatural(Sentido);
			SenalesDeAreaDeServicio(Sentido);
		}
		HitosKilometricos();
		LineasJuntoALaVia();
	}

	// S counts from where the driver enters the stretch. For Sentido -1 on a stretch of 500000 mm,
	// S = 100000 is read at 400000 and the tangent is reversed to follow the traffic.
	PuntoDeSenal ColocadorDeSenales::EnElEje(double S, int Sentido) const
	{
		PuntoDelEje P = punto_del_eje_a_distancia(*Tramo, Sentido > 0 ? S : Longitud - S);
		if (Sentido < 0) P.DX = -P.DX, P.DY = -P.DY;
		return {P.X, P.Y, P.DX, P.DY};
	}

	// Shifts the axis point at right angles to the travel direction: heading (1, 0) moves it
	// towards +Y. As EnElEje reverses the tangent, the two directions land on opposite sides of
	// the road.
	PuntoDeSenal ColocadorDeSenales::PuntoAlBorde(double Distancia, int Sentido, double Holgura) const
	{
		const PuntoDeSenal P = EnElEje(Distancia, Sentido);
		const double O = AnchoHastaElBorde() + Holgura;
		return {P.X - O * P.DY, P.Y + O * P.DX, P.DX, P.DY};
	}

	bool ColocadorDeSenales::RasanteElevada(double Distancia, int Sentido) const
	{
		const PuntoDelEje P = punto_del_eje_a_distancia(*Tramo, Sentido > 0 ? Distancia : Longitud - Distancia);
		return realce_en_tramo(*Tramo, P.X, P.Y) > 0.0;
	}

	// A point exactly on the radius counts as outside, and without zones the answer is false.
	bool ColocadorDeSenales::EnNucleo(double X, double Y) const
	{
		return std::any_of(Celda.Zonas.begin(), Celda.Zonas.end(), [&](const ZonaUrbana& Z) { return std::hypot(X - Z.X, Y - Z.Y) < Z.Radio; });
	}

	// Adds one sign, or silently nothing when a test fails. SinExclusion lifts the ban on built-up
	// areas alone; the cell, raised-grade, bridge and tunnel tests still apply.
	void ColocadorDeSenales::Colocar(uint8_t Tipo, const std::string& Texto, double Distancia, int Sentido, bool Cerca, bool SinExclusion,
	                                 float Banderola, const std::optional<double>& Holgura)
	{
		// Written as a negation so that a NaN distance is rejected too.
		if (!(Distancia >= 0.0) || Distancia > Longitud) return;
		const double H = Holgura ? *Holgura : Cerca ? 600.0 : 1500.0;
		const PuntoDeSenal P = PuntoAlBorde(Distancia, Sentido, H);
		// The lower edge is included and the upper one is not, so a sign on the border between two
		// cells belongs to just one of them.
		if (P.X < Celda.X0 || P.X >= Celda.X0 + Celda.Lado || P.Y < Celda.Y0 || P.Y >= Celda.Y0 + Celda.Lado) return;
		if (!SinExclusion && EnNucleo(P.X, P.Y)) return;
		if (RasanteElevada(Distancia, Sentido)) return;
		const int64_t X = std::llround(P.X), Y = std::llround(P.Y);
		const AlturaEnCelda A = altura_en_celda(Celda.Malla, X, Y);
		if (!A.Encontrada || A.Terreno == uint8_t(TerrenoDeVia::Puente) || A.Terreno == uint8_t(TerrenoDeVia::Tunel)) return;
		SenalVial S;
		S.Tipo = Tipo, S.Estilo = ColorDeDesignacion, S.Texto = Texto;
		const uint8_t K = Seccion.Codigo;
		S.Grande = K == 0 || K == 1 || K == 9 || K == 11;
		S.X = int32_t(X), S.Y = int32_t(Y), S.Z = A.Altura;
		// The face looks against the travel direction, towards the oncoming driver.
		S.DirX = -P.DX, S.DirY = -P.DY;
		S.Banderola = Banderola;
		Red.Senales.push_back(std::move(S));
	}

	// Finds the junction at the end reached in this direction. It starts from the stretch's last
	// parameter on the axis (X0 = 0, X1 = 1000000 and 0.4 give X = 400000) and moves to the
	// nearest axis end within 450 m, keeping the start point if there is none.
	PuntoDeSenal ColocadorDeSenales::CruceAlFinal(int Sentido) const
	{
		const EjeVia& E = *Eje;
		const double F = Tramo->Parametros.empty() ? (Sentido > 0 ? 1.0 : 0.0) : (Sentido > 0 ? Tramo->Parametros.back() : Tramo->Parametros.front());
		const PuntoPlano Q{double(E.X0) + (double(E.X1) - double(E.X0)) * F, double(E.Y0) + (double(E.Y1) - double(E.Y0)) * F};
		PuntoDeSenal R{Q.X, Q.Y, 1, 0};
		double Mejor = 450000.0;
		for (const EjeVia& O : Celda.Red.Ejes)
			for (const PuntoPlano& P : {PuntoPlano{double(O.X0), double(O.Y0)}, PuntoPlano{double(O.X1), double(O.Y1)}})
			{
				const double D = std::hypot(P.X - Q.X, P.Y - Q.Y);
				if (D < Mejor) Mejor = D, R.X = P.X, R.Y = P.Y;
			}
		const double DX = double(E.X1) - double(E.X0), DY = double(E.Y1) - double(E.Y0), L = std::hypot(DX, DY);
		// The axis chord gives the direction; an axis of zero length would divide by zero, so the
		// end directions of the stretch are used then.
		if (L > 0)
			R.DX = DX / L * Sentido, R.DY = DY / L * Sentido;
		else if (Sentido > 0)
			R.DX = Tramo->DirFin().X, R.DY = Tramo->DirFin().Y;
		else
			R.DX = -Tramo->DirInicio().X, R.DY = -Tramo->DirInicio().Y;
		return R;
	}

	void ColocadorDeSenales::AvisoDeCurva(int Sentido)
	{
		const ExtremoDeTramo& Fin = Sentido > 0 ? Tramo->Fin : Tramo->Inicio;
		const double V = Seccion.Velocidad;
		// Warns of a turn above 0.26 whose radius is small for the speed: the limit is about
		// 218723 mm at V = 100 and 54681 mm at V = 50. A radius of zero or NaN gives no sign.
		if (!(std::abs(Fin.Giro) > 0.26) || !(Fin.Radio > 0) || !(Fin.Radio < V * V * 21.872265966754156)) return;
		// The sign stands 150 m before the arc, though not in the first 30% of the stretch. With
		// MedioArco 50000, a length of 400000 gives 200000, while a length of 200000 gives 60000
		// instead of 0.
		Colocar(Fin.Giro > 0 ? 1 : 2, "", std::max(Longitud - Fin.MedioArco - 150000.0, 0.3 * Longitud), Sentido);
	}

	void ColocadorDeSenales::LineasJuntoALaVia()
	{
		// The context holds a pointer to this local list, so it is valid just until this method
		// returns.
		std::vector<CirculoDeExclusion> Pueblos;
		for (const ZonaUrbana& Z : Celda.Zonas) Pueblos.push_back({Z.X, Z.Y, Z.Radio});
		ContextoDeTramo C;
		C.Nivel = Celda.Malla.Nivel;
		C.X0 = Celda.X0, C.Y0 = Celda.Y0, C.Lado = Celda.Lado;
		C.Malla = &Celda.Malla;
		C.Exclusiones = &Pueblos;
		C.Postes = &Red.Postes;
		C.Hilos = &Red.Tendidos();
		C.Tramo = Tramo, C.Eje = Eje;
		C.Anio = Celda.Anio;
		C.DesplazamientoX = double(Celda.OrigenX), C.DesplazamientoY = double(Celda.OrigenY);
		C.Seccion = Seccion;
		C.Longitud = Longitud;
		lineas_junto_a_la_via(C);
	}
}
