/*
 * Moves one field machine and its implement over the ground. Avanzar cuts the time into short
 * substeps; in each, Subpaso limits the commands, has ActualizarTraccion set the load, runs the
 * vehicle dynamics and lets Desplazar move the pose and draw the trailed implement along. An
 * animal team skips the dynamics and walks by a simple speed rule. The pose is kept twice, in
 * metres here and in millimetres in Dinamica, so whatever moves the machine must write both.
 */
#include "Campo/movimiento_de_maquina.h"

#include "Campo/cuerpos_de_maquina.h"
#include "Campo/labores.h"
#include "Campo/traccion.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Relies on the harvester classes being consecutive in the enum.
		bool autopropulsada(const ModeloDeMaquina& M) { return M.Clase >= MaquinaCosechadora && M.Clase <= MaquinaRemolachera; }

		// The mass an implement rests on the machine with half its hopper load; a trailed one rolls on its own wheels.
		double masa_llevada(const ModeloDeApero& A) { return A.Arrastrado ? 0.0 : 0.5 * A.Capacidad + A.Masa; }
	}

	// The hitch offset runs along the heading, negative behind the machine's reference point.
	// Lanza is set only for trailed implements, and other methods take a positive value to mean
	// trailed.
	GeometriaDeEnganche enganche_de_maquina(const ModeloDeMaquina& M, const ModeloDeApero* A)
	{
		GeometriaDeEnganche G;
		switch (M.Clase)
		{
		case MaquinaYunta: G.DesplazamientoDeEnganche = -1.6; break;
		case MaquinaCosechadora:
		case MaquinaPicadora:
			// The head sits in front, so these classes return early and take neither the reach nor
			// the drawbar of a rear implement.
			G.DesplazamientoDeEnganche = 3.45;
			G.AnchoDeTrabajo = A ? A->Ancho : M.AnchoDeCorte;
			if (!(G.AnchoDeTrabajo > 0)) G.AnchoDeTrabajo = trabajo_de_autopropulsada(M).Ancho;
			return G;
		case MaquinaVendimiadora:
		case MaquinaRemolachera:
			G.AnchoDeTrabajo = std::max(trabajo_de_autopropulsada(M).Ancho, 1.0);
			return G;
		// The hitch moves back with the wheel: a rear radius of 80 gives -0.6.
		default: G.DesplazamientoDeEnganche = -0.2 - 0.005 * double(proporciones_de_tractor(M).RadioTrasero); break;
		}
		if (A)
		{
			G.AlcanceDelApero = 1.2;
			G.AnchoDeTrabajo = A->Ancho;
			if (A->Arrastrado) G.Lanza = A->Modelo == 22 ? 3.2 : 1.6;
		}
		return G;
	}

	// Copies the soil alone; the standing crop is left out of the machine's own copy.
	Cultivo suelo_de(const Cultivo& E)
	{
		Cultivo S;
		S.Textura = E.Textura;
		S.MateriaOrganica = E.MateriaOrganica;
		S.NitrogenoMineral = E.NitrogenoMineral;
		S.Fosforo = E.Fosforo;
		S.Potasio = E.Potasio;
		S.Ph = E.Ph;
		S.Agua = E.Agua;
		S.Compactacion = E.Compactacion;
		S.Profundidad = E.Profundidad;
		return S;
	}

	// Converts to the vehicle catalogue's integer units, cutting off fractions: kW to W, litres to
	// millilitres, km/h to mm/s (40 becomes 11111).
	VehiculoDeCatalogo vehiculo_de_maquina(const ModeloDeMaquina& M)
	{
		VehiculoDeCatalogo V;
		V.Id = M.Clave;
		V.Nombre = M.Nombre;
		V.Chasis = "chasis/tractor_agricola";
		V.Motor = M.Clase == MaquinaYunta ? 0 : 3;
		V.Clase = 9;
		V.Plazas = std::int32_t(M.NumPlazas);
		V.Marchas = 5;
		V.Masa = std::int32_t(M.Masa);
		V.Potencia = std::int32_t(M.Potencia * 1000.0);
		V.VelocidadMaxima = std::int32_t(M.VelocidadMaxima * 277.7778);
		V.Deposito = std::int32_t(M.Combustible * 1000.0);
		V.Consumo = 72;
		V.Bateria = 0;
		V.CifraDeBateria = 0;
		V.TipoDeTraccion = 1;
		V.Quimica = 1;
		return V;
	}

	MovimientoDeMaquina::MovimientoDeMaquina(std::int32_t FM, std::int32_t FA, TipoDeLabor L, const Cultivo& S, double Px, double Py, double H,
	                                         double Litros)
	    : FilaMaquina(FM), FilaApero(FA), Maquina(maquina_de_tabla(FM)), Apero(apero_de_tabla(FA)), Labor(L), Suelo(suelo_de(S))
	{
		// An unknown row leaves the machine null and unplaced; the methods that move it check for
		// that.
		if (!Maquina) return;
		const VehiculoDeCatalogo Fila = vehiculo_de_maquina(*Maquina);
		// Negative Litros means a full tank.
		Dinamica = DinamicaDelVehiculo(Fila, Litros < 0 ? Fila.Deposito : std::int32_t(Litros * 1000.0), -1.0, 0.0);
		Enganche = enganche_de_maquina(*Maquina, Apero);
		// The figures and the rolling class take the standing crop into account, as the day's plan did.
		Figuras = figuras_de_labor(FilaMaquina, Apero ? FilaApero : -1, Labor, S, 0);
		Firmeza = firmeza_para(S, Labor, Apero && Apero->Modelo == 9);
		Colocar(Px, Py, H);
	}

	// Puts the machine at rest and a trailed implement straight behind it: hitch at -0.6 and a 1.6
	// m drawbar put its point 2.2 m back.
	void MovimientoDeMaquina::Colocar(double Px, double Py, double H)
	{
		X = Px, Y = Py, Rumbo = H;
		Dinamica.X = 1000.0 * Px;
		Dinamica.Y = 1000.0 * Py;
		Dinamica.Guinada = H;
		Dinamica.Velocidad = 0.0;
		VelocidadSuelo = VelocidadRueda = 0.0;
		const double D = Enganche.DesplazamientoDeEnganche - Enganche.Lanza;
		PuntoX = Px + D * std::cos(H);
		PuntoY = Py + D * std::sin(H);
	}

	// A team or a missing machine ends with everything off; an engine starts directly at idle
	// speed.
	void MovimientoDeMaquina::ArrancarMotor()
	{
		const bool Motor = Maquina && Maquina->Clase != MaquinaYunta;
		Dinamica.EnMarcha = Motor;
		Dinamica.MotorTermicoEncendido = Motor;
		Dinamica.Rpm = Motor ? Dinamica.RpmDeRalenti : 0.0;
		Entradas.Llave = Motor ? 1 : 0;
		ConMotor = Motor;
		SinArrancar = 0;
	}

	// Sets the extra resistance, in newtons, that the dynamics must overcome, so it has to run
	// before Dinamica.Avanzar in the same substep.
	double MovimientoDeMaquina::ActualizarTraccion(double V)
	{
		Tiro = PotenciaDeToma = Patinamiento = 0.0;
		Patina = 0;
		if (!Maquina) return 0.0;
		const ModeloDeMaquina& M = *Maquina;
		// The floor of 0.5 km/h keeps the effort formulas away from zero speed.
		const double S = std::max(3.6 * V, 0.5);
		const double K = rodadura_por_firmeza(Firmeza);
		const bool Labra = Trabajando();
		const bool ConApero = Apero && !AperoSuelto;
		const double Masa = M.Masa + (ConApero ? Apero->Masa : 0.0);
		if (ConApero && !autopropulsada(M))
		{
			const EsfuerzoDeLabor E = esfuerzo_de_labor(M, *Apero, Suelo.Textura, Firmeza, S, Labor == LaborCosechar ? 3.5 : 3.0);
			// Out of the ground a trailed implement still costs its rolling resistance, while a
			// mounted one pulls nothing.
			if (Labra)
			{
				Tiro = E.Tiro;
				PotenciaDeToma = E.PotenciaDeToma;
			}
			else
				Tiro = Apero->Arrastrado ? K * Apero->Masa * 9.81 : 0.0;
			const TraccionDeMaquina T = traccion_de_maquina(M, Firmeza, Tiro, S, masa_llevada(*Apero));
			Patinamiento = T.Patinamiento;
			Patina = T.Basta ? 0 : 1;
		}
		else if (autopropulsada(M) && Labra)
		{
			const TrabajoDeAutopropulsada A = trabajo_de_autopropulsada(M);
			const double W = Enganche.AnchoDeTrabajo;
			const double Y = M.Clase == MaquinaPicadora ? 45.0 : Labor == LaborCosechar ? 3.5 : 3.0;
			PotenciaDeToma = Y * A.PotenciaPorTonelada * W * S * 0.1 + W * A.PotenciaPorMetro + A.PotenciaFija;
			Patinamiento = Firmeza == 2 ? 0.08 : 0.04;
		}
		else
			Patinamiento = Firmeza == 2 ? 0.05 : 0.02;
		// Shaft power becomes a force by dividing by the speed, floored at 1 m/s: 20 kW at 0.5 m/s
		// count as 20,000 N, not 40,000. Only rolling resistance above 0.03 is added.
		const double R = std::max(0.0, PotenciaDeToma * 1000.0 / std::max(V, 1.0) + Tiro + std::max(K - 0.03, 0.0) * Masa * 9.81);
		Dinamica.FuerzaExtra = R;
		if (Patina && Labra) Aviso = "las ruedas patinan: no sacan el apero";
		return R;
	}

	// Returns the x component of the drawbar, or 0 with nothing trailed.
	double MovimientoDeMaquina::Desplazar(double H, double V, double T)
	{
		Rumbo = H;
		X += std::cos(H) * V * T;
		Y += std::sin(H) * V * T;
		Dinamica.X = 1000.0 * X;
		Dinamica.Y = 1000.0 * Y;
		if (apero_trabajando(*this)) DistanciaTrabajada += V * T;
		if (!(Enganche.Lanza > 0) || AperoSuelto) return 0.0;
		const double Hx = X + Enganche.DesplazamientoDeEnganche * std::cos(H), Hy = Y + Enganche.DesplazamientoDeEnganche * std::sin(H);
		const double Dx = Hx - PuntoX, Dy = Hy - PuntoY;
		// The working point is drawn towards the new hitch until it is one drawbar length away:
		// from x = 0, with the hitch at 2 and Lanza 1.6, it moves to 0.4. The 1e-6 avoids a
		// division by zero.
		const double F = Enganche.Lanza / std::max(std::hypot(Dx, Dy), 1e-6);
		PuntoX = Hx - Dx * F;
		PuntoY = Hy - Dy * F;
		return Dx * F;
	}

	double MovimientoDeMaquina::Subpaso(const MandoDeMaquina& Mando, double Dt)
	{
		if (!Maquina || !(Dt > 0)) return 0.0;
		double Gas = std::clamp(Mando.Acelerador, 0.0, 1.0), Freno = std::clamp(Mando.Freno, 0.0, 1.0);
		const double Giro = std::clamp(Mando.Volante, -1.0, 1.0);
		// With the implement in the ground the machine neither backs nor runs past its working speed.
		if (Trabajando())
		{
			// Brake beyond 0.45 near standstill is a request to reverse; cutting it to 0.45 still
			// holds the machine.
			if (Freno > 0.45 && std::fabs(VelocidadSuelo) < 0.3)
			{
				Freno = 0.45;
				Aviso = "levanta el apero para ir marcha atras";
			}
			// Caps the throttle at 0.35 at working speed, at zero from about 0.29 m/s above it,
			// and leaves it free from about 0.54 m/s below.
			if (VelocidadDeTrabajo() > 0) Gas = std::min(Gas, std::clamp((VelocidadDeTrabajo() / 3.6 - VelocidadSuelo) * 1.2 + 0.35, 0.0, 1.0));
		}
		if (Maquina->Clase == MaquinaYunta)
		{
			// The team walks by itself: as fast as its pull allows, never above 1 m/s, and burns nothing.
			Tiro = Trabajando() && Apero ? traccion_de_apero(AperoAgricola(*Apero), Suelo.Textura, std::max(3.6 * std::fabs(VelocidadSuelo), 0.5), Firmeza).first : 0.0;
			// Speed is power over pull: 0.8 kW against 1000 N allows 0.8 m/s.
			const double Limite = std::min(Maquina->Potencia * 1000.0 / std::max(Tiro, 1.0), 1.0);
			// The team backs at up to 0.4 m/s, only with the implement raised and the brake past
			// half.
			const double Objetivo = Limite * Gas - (Freno > 0.5 && !AperoBajado ? 0.4 : 0.0);
			const double V = VelocidadSuelo;
			VelocidadSuelo = Objetivo > V ? std::min(V + 0.6 * Dt, Objetivo) : std::max(V - 1.2 * Dt, Objetivo);
			Patinamiento = 0.0;
			// Turning fades out with speed, so a standing team does not rotate; the full 0.5 rad/s
			// is reached at 0.4 m/s.
			const double H = Rumbo + std::min(std::fabs(VelocidadSuelo) * 2.5, 1.0) * Giro * 0.5 * Dt;
			VelocidadRueda = VelocidadSuelo;
			Dinamica.Velocidad = VelocidadSuelo * 1000.0;
			Dinamica.Guinada = H;
			return Desplazar(H, VelocidadSuelo, Dt);
		}
		ActualizarTraccion(std::max(Dinamica.Velocidad * 0.001, 0.0));
		Mandos.Conducir(TeclasDelCoche{Gas, Freno, Giro}, Dinamica, Entradas, Dt);
		// A lowered implement held at a standstill: the clutch stays down so that the engine does not stall.
		if (Trabajando() && Gas < 0.05 && Entradas.MarchaMetida > 0) Entradas.Embrague = 1.0;
		// A warning already standing is not replaced by the messages of the controls or the
		// dynamics; if both of those speak, the dynamics win.
		const std::string_view Antes = Aviso;
		Dinamica.Avanzar(Entradas, Dt);
		if (Antes.empty())
		{
			if (!Mandos.Mensaje.empty()) Aviso = Mandos.Mensaje;
			if (!Dinamica.Mensaje.empty()) Aviso = Dinamica.Mensaje;
		}
		VelocidadRueda = Dinamica.Velocidad * 0.001;
		// Slip takes from forward motion only: wheels at 2 m/s with 10 % slip move the machine at
		// 1.8.
		VelocidadSuelo = VelocidadRueda > 0 ? VelocidadRueda * (1.0 - Patinamiento) : VelocidadRueda;
		return Desplazar(Dinamica.Guinada, VelocidadSuelo, Dt);
	}

	double conducir_maquina(MovimientoDeMaquina& V, const MandoDeMaquina& Mando, double Dt) { return V.Subpaso(Mando, Dt); }

	void MovimientoDeMaquina::Avanzar(const MandoDeMaquina& Mando, double T)
	{
		// Cleared once per call, not per substep, so that a warning raised early still reaches the
		// caller.
		Aviso = {};
		constexpr double Paso = 1.0 / 240.0;
		// 1/60 s makes four substeps; the last may be shorter, and the 1e-9 keeps rounding from
		// adding an empty one.
		for (double Resto = T; Resto > 1e-9; Resto -= Paso) conducir_maquina(*this, Mando, std::min(Resto, Paso));
	}

	double MovimientoDeMaquina::RadioDeGiro() const
	{
		// The team turns on the spot at a walk; every engine runs on one tractor chassis, whose full
		// lock at a crawl draws a circle of about 4.3 m.
		return Maquina && Maquina->Clase == MaquinaYunta ? 3.0 : 5.5;
	}

	// Gives the hitch's position with the implement's heading; barra_de_trabajo measures back from
	// it to the bar.
	PosturaDelEnganche MovimientoDeMaquina::PosturaDeTrabajo() const
	{
		PosturaDelEnganche P;
		P.X = X + Enganche.DesplazamientoDeEnganche * std::cos(Rumbo);
		P.Y = Y + Enganche.DesplazamientoDeEnganche * std::sin(Rumbo);
		// A trailed implement heads from its working point to the hitch; a mounted one along the machine.
		P.Rumbo = Enganche.Lanza > 0 && !AperoSuelto ? std::atan2(P.Y - PuntoY, P.X - PuntoX) : Rumbo;
		return P;
	}
}
