// Job offers and their channels, the candidates each offer brings, the interview, the
// candidate's answer, hiring and dismissal with the severance of the year's labour law.
#include "Empresas/personal_de_empresa.h"

#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// The row's position is the channel number used as an index, so rows must keep their
		// order. The last one has price 0 because coste_de_canal works its fee out from the wage.
		constexpr CanalDeEmpleo Canales[CanalesDeEmpleo] = {
			{0, "cartel en el escaparate", 1850, 0, 2.0, 6, 0},
			{1, "anuncio en el periodico", 1900, 12000, 5.0, 8, 0},
			{2, "oficina de empleo", 1978, 0, 6.0, 20, 0},
			{3, "portal de empleo en internet", 2000, 25000, 9.0, 7, 1},
			{4, "consultora de seleccion", 1985, 0, 3.0, 25, 1},
		};

		const OficioDeEmpresa* oficio(uint8_t O) { return O < oficios_de_empresa().size() ? &oficios_de_empresa()[O] : nullptr; }

		// The level of the true value a question probes: 2 from 70, 1 from 40, else 0.
		int nivel(int32_t V) { return V >= 70 ? 2 : V >= 40 ? 1 : 0; }

		// One question: which hidden value it probes, how precise it leaves the estimate, and a
		// reply for each result of nivel, from low to high.
		struct PreguntaDeEntrevista
		{
			bool Talento;      // probes talent, else attitude
			// Half-width of the estimate after asking; smaller is more precise.
			int32_t Margen;
			const char* Respuestas[3];
		};
		// Indexed by question number. The empty row for the wage must stay, or question 5 would
		// read the wrong entry.
		constexpr PreguntaDeEntrevista TablaDePreguntas[6] = {
			{true, 20,
			 {"Duda, se le olvidan las fechas y no concreta que hacia en cada sitio.", "Cuenta sus trabajos con orden; nada que destaque, nada que falle.",
			  "Explica con detalle lo que llevaba y lo que mejoro en cada sitio, con cifras."}},
			{true, 8,
			 {"En la prueba se atasca: no resuelve el caso y se pone nervioso.", "Resuelve el caso como esta mandado, sin prisa.",
			  "Resuelve el caso enseguida y propone algo que no se nos habia ocurrido."}},
			{false, 18,
			 {"\"Porque me pilla cerca\". No sabe nada de la empresa.", "Ha mirado lo que hacemos y quiere estabilidad.",
			  "Conoce nuestros locales, ha ido de cliente y dice que quiere crecer con nosotros."}},
			{false, 25,
			 {"Pone pegas a los sabados y a los turnos de tarde.", "Se adapta a los turnos si se le avisa con tiempo.",
			  "Total: turnos, fines de semana y lo que haga falta."}},
			{false, 0, {"", "", ""}},  // the wage: answered apart
			{false, 7,
			 {"Su ultimo encargado habla de faltas sin avisar.", "Su ultimo encargado dice que cumplia, sin mas.",
			  "Su ultimo encargado dice que lo volveria a contratar manana."}},
		};
	}

	std::span<const CanalDeEmpleo> canales_de_empleo() { return Canales; }

	std::string texto_de_canal(uint8_t Canal, int32_t Anio)
	{
		if (Canal >= CanalesDeEmpleo) return {};
		if (Canal == 2) return Anio < 2003 ? "oficina del INEM" : "oficina de empleo (SEPE)";
		return std::string(Canales[Canal].Nombre);
	}

	int64_t coste_de_canal(uint8_t Canal, int64_t Salario, int32_t Anio)
	{
		if (Canal >= CanalesDeEmpleo) return 0;
		// The consultancy charges 2.16 monthly wages: 432,000 for a post at 200,000.
		if (Canal == 4) return escalar_pesetas(Salario, 216, 100);
		// Free channels must leave here, because precio_indexado never gives less than 5.
		if (Canales[Canal].Precio == 0) return 0;
		return precio_indexado(Anio, Canales[Canal].Precio);
	}

	int32_t OfertaDeEmpleo::NumeroDeAspirantes(double Paro, int32_t Anio) const
	{
		if (Canal >= CanalesDeEmpleo || Anio < Canales[Canal].DesdeAnio) return 0;
		const CanalDeEmpleo& C = Canales[Canal];
		// The offer's wage against the trade's usual one, squared below so that it weighs more: 90
		// % gives 0.81 and 120 % gives 1.44. The cap of 2 is reached at about 1.41 times, and
		// paying more brings nobody else.
		const double Q = double(Salario) / double(salario_de_oficio(Oficio, Anio));
		const double R = std::clamp(Q * Q, 0.2, 2.0);
		const double U = std::clamp(Paro, 0.0, 0.35);
		const OficioDeEmpresa* O = oficio(Oficio);
		// Well-paid trades find few people through the ordinary channels.
		const double F = (!O || O->SalarioBase < 250000 || C.Cualificado) ? U * 3 + 0.45 : U * 0.75 + 0.1125;
		// With unemployment at 15 % and the usual wage, the internet portal gives 9 * 0.9 = 8.1,
		// so 8 people. A well-paid trade in the newspaper gets a quarter of the ordinary factor: 5
		// * 0.225, so 1.
		const double N = std::round(C.Alcance * F * R);
		// A result that is not a number becomes 0. The cap of 12 also keeps each index inside the
		// 32 bits of Candidatos.
		return int32_t(std::clamp(N == N ? N : 0.0, 0.0, 12.0));
	}

	Aspirante aspirante_de_oferta(const OfertaDeEmpleo& O, int32_t I, int32_t Anio)
	{
		const uint64_t C = mezcla64((como_u64(I) * 40503u + 678165u) ^ O.SemillaDeCandidatos);
		const auto Ck = [C](uint64_t K) { return mezcla64(C ^ K); };
		const OficioDeEmpresa* Of = oficio(O.Oficio);
		const int32_t Nivel = Of ? Of->Nivel : 0;
		Aspirante A;
		A.Id = C;
		A.Mujer = (C & 1) != 0;
		A.Nombre = nombre_completo(C, A.Mujer);
		// Years since 19, from 0 to 39, so ages run from 19 to 58. Experience is a share of them:
		// at 30, D is 11 and a draw of 0.5 gives 6 years.
		const int32_t D = int32_t((C >> 4) % 40);
		A.Edad = 19 + D;
		A.Experiencia = int32_t(uniforme_de_empresa(Ck(1)) * double(D + 1));
		// Starts at the trade's level; about one in three has a step more and one in seven a step
		// less. Both can happen and cancel out.
		int32_t Estudios = Nivel;
		if ((C >> 12) % 3 == 0) ++Estudios;
		if (Nivel > 0 && (C >> 14) % 7 == 0) --Estudios;
		A.Estudios = uint8_t(std::min(3, Estudios));
		// A draw of 0.5, studies of 2 and 6 years of experience give 25 + 13.3 + 12, so talent 50.
		// Experience stops counting at 15 years.
		const double Talento = uniforme_de_empresa(Ck(2)) * 50 + A.Estudios * 6.666666666666667 + std::min(A.Experiencia, 15) * 2;
		A.Talento = uint8_t(std::clamp(int32_t(Talento), 5, 99));
		A.Actitud = uint8_t(Ck(3) % 95 + 5);
		// 85 % to 95 % of the trade's wage and a quarter of a percent per talent point, in whole thousands.
		const double Pide = double(salario_de_oficio(O.Oficio, Anio)) * (0.00085 + uniforme_de_empresa(Ck(4)) * 0.0001 + A.Talento * 0.0000025);
		// Pide is already in thousands, so truncating and multiplying by 1000 leaves round
		// figures: a usual wage of 200,000, a draw of 0.5 and talent 55 give 207.5, so 207,000.
		// The legal minimum is applied last and may not be round.
		A.SalarioPedido = std::max(salario_minimo(Anio), escalar_pesetas(truncar_pesetas(Pide), 1000, 1));
		const int32_t Dias = O.Canal < CanalesDeEmpleo ? Canales[O.Canal].DiasDeLlegada : 1;
		// Arrival falls between one day after publication and the channel's full number of days:
		// days 1 to 7 for the portal.
		A.DiaDeLlegada = O.DiaDePublicacion + 1 + int32_t(Ck(5) % uint64_t(Dias));
		return A;
	}

	std::vector<Aspirante> aspirantes_llegados(const OfertaDeEmpleo& O, double Paro, int32_t Dia, int32_t Anio)
	{
		std::vector<Aspirante> R;
		const int32_t N = O.NumeroDeAspirantes(Paro, Anio);
		for (int32_t I = 0; I < N; ++I)
		{
			// A set bit removes that candidate from the offer; a mask of all ones removes
			// everybody.
			if (O.Candidatos & (1u << I)) continue;
			Aspirante A = aspirante_de_oferta(O, I, Anio);
			if (Dia >= A.DiaDeLlegada) R.push_back(std::move(A));
		}
		return R;
	}

	Entrevista empezar_entrevista(const Aspirante& A)
	{
		Entrevista E;
		E.Aspirante = A;
		// The talent formula of aspirante_de_oferta with 25, the middle of its hidden 50-point
		// draw, in place of the draw. The interviewer thus starts from what studies and experience
		// show.
		E.TalentoVisto = int32_t(A.Estudios * 6.666666666666667 + 25 + std::min(A.Experiencia, 15) * 2);
		E.MargenDeTalento = 35;
		E.ActitudVista = 50;
		E.MargenDeActitud = 40;
		E.Dialogo.push_back(A.Nombre + ", " + std::to_string(A.Edad) + " anos, " + std::to_string(A.Experiencia) + " de experiencia.");
		return E;
	}

	void afinar_estimacion(int32_t& Estimacion, int32_t& Margen, int32_t Verdadero, int32_t NuevoMargen, uint64_t Semilla)
	{
		// Only a narrower margin replaces the estimate, so a vaguer question asked later cannot
		// spoil a good one.
		if (NuevoMargen < 0 || NuevoMargen >= Margen) return;
		// Seed modulo 2m + 1, minus m, gives a deviation from -m to m: a true 60 with margin 8 is
		// seen between 52 and 68. Margin 0 gives the true value.
		const int64_t Desvio = int64_t(Semilla % uint64_t(2 * int64_t(NuevoMargen) + 1)) - NuevoMargen;
		Estimacion = int32_t(std::clamp<int64_t>(Verdadero + Desvio, 0, 100));
		Margen = NuevoMargen;
	}

	std::string Entrevista::Preguntar(uint8_t Q, int32_t Anio)
	{
		if (Q < 8) Preguntas |= uint8_t(1u << Q);
		std::string R;
		// The wage is told exactly and leaves both estimates alone. A number from 6 up gets an
		// empty reply, which still joins the dialogue.
		if (Q == 4)
		{
			SalarioConocido = true;
			R = "Pide " + texto_de_dinero(Anio, Aspirante.SalarioPedido) + " brutos al mes.";
		}
		else if (Q < 6)
		{
			const PreguntaDeEntrevista& P = TablaDePreguntas[Q];
			// The seed depends only on question and candidate, so asking again repeats the same
			// deviation and cannot be averaged towards the truth.
			const uint64_t S = mezcla64((uint64_t(Q) + 3607u) ^ Aspirante.Id);
			const int32_t V = P.Talento ? Aspirante.Talento : Aspirante.Actitud;
			// The reply follows the true value, not the estimate, so the words can tell more than
			// the number shown.
			R = P.Respuestas[nivel(V)];
			if (P.Talento)
				afinar_estimacion(TalentoVisto, MargenDeTalento, V, P.Margen, S);
			else
				afinar_estimacion(ActitudVista, MargenDeActitud, V, P.Margen, S);
		}
		Dialogo.push_back(R);
		return R;
	}

	RespuestaDeAspirante respuesta_del_aspirante(const Aspirante& A, int64_t Salario, bool Indefinido, int32_t Anio)
	{
		if (Salario < salario_minimo(Anio)) return {false, 0, "Eso es menos del salario minimo: no es legal."};
		// A permanent contract is worth 5 % to the candidate.
		const double X = Indefinido ? double(Salario) * 1.05 : double(Salario);
		// A permanent 200,000 counts as 210,000, enough for someone asking 209,000.
		if (double(A.SalarioPedido) <= X) return {true, 0, "Acepto. Cuando empiezo?"};
		// Within a tenth of the wish the candidate names a price: asking 220,000 against a
		// temporary 200,000 gives 198,000, so there is a counter-offer. Asking 230,000 gives
		// 207,000 and a plain refusal, marked by a counter-offer of 0.
		if (double(A.SalarioPedido) * 0.9 <= X)
			return {false, A.SalarioPedido, "Me interesa, pero por menos de " + texto_de_dinero(Anio, A.SalarioPedido) + " no me compensa."};
		return {false, 0, "Lo siento, tengo otra oferta mejor."};
	}

	// Returns the new offer's Id, or 0 when refused, before anything is booked or an Id used up.
	// Cash is not checked: the channel's cost is booked even if it leaves an overdraft.
	uint32_t Empresa::PublicarOferta(uint8_t Oficio_, uint32_t Destino, int64_t Salario, uint8_t Canal, bool Indefinido, int32_t Dia,
	                                 std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		// A channel or trade outside the tables could not be saved with the offer.
		if (Canal >= CanalesDeEmpleo || !oficio(Oficio_) || Y < Canales[Canal].DesdeAnio || !Existe) return 0;
		OfertaDeEmpleo O;
		O.Id = SiguienteId++;
		O.Oficio = Oficio_;
		O.Destino = Destino;
		O.Salario = Salario;
		O.Canal = Canal;
		O.DiaDePublicacion = Dia;
		O.Indefinido = Indefinido;
		O.Cubierta = false;
		// The offer's Id is part of the seed so that two offers published on the same day bring
		// different people.
		O.SemillaDeCandidatos = mezcla64((como_u64(DiaDeAlta) * 1048576u) ^ (uint64_t(O.Id) * 1041786u) ^ como_u64(Dia));
		O.Candidatos = 0;
		const int64_t Coste = coste_de_canal(Canal, Salario, Y);
		const std::string Oficio(oficio(Oficio_)->Nombre);
		Apuntar(Dia, -Coste, "Oferta de empleo: " + Oficio);
		Ofertas.push_back(O);
		S.push_back({Dia, 6,
		             "Publicada una oferta de " + Oficio + " (" + texto_de_dinero(Y, Salario) + " al mes) en " + texto_de_canal(Canal, Y) + ".",
		             -Coste});
		return O.Id;
	}

	bool Empresa::Contratar(uint32_t Oferta, const Aspirante& A, int64_t Salario, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		auto O = std::find_if(Ofertas.begin(), Ofertas.end(), [Oferta](const OfertaDeEmpleo& X) { return X.Id == Oferta; });
		// A filled or dropped offer hires nobody, so one offer gives at most one employee.
		if (O == Ofertas.end() || O->Cubierta) return false;
		EmpleadoDeEmpresa P;
		// The candidate's Id is kept because the name is not: Despedir rebuilds it from the Id,
		// whose lowest bit also decided Mujer.
		P.Id = A.Id;
		P.Oficio = O->Oficio;
		P.Negocio = O->Destino;
		P.Salario = Salario;
		P.DiaDeAlta = Dia;
		// -1 marks a permanent contract, and Despedir chooses its scale by that sign; a temporary
		// one gets 365 days.
		P.FinDeContrato = O->Indefinido ? -1 : Dia + 365;
		P.Talento = A.Talento;
		P.Actitud = A.Actitud;
		// Starts between 56 and 79: attitude 80 gives 20 + 55 = 75.
		P.Satisfaccion = uint8_t(std::min(100, A.Actitud / 4 + 55));
		P.MesesSinCobrar = 0;
		P.EnErte = false;
		Empleados.push_back(P);
		O->Cubierta = true;
		const OficioDeEmpresa* Of = oficio(O->Oficio);
		S.push_back({Dia, 6,
		             "Contratado " + A.Nombre + " como " + std::string(Of ? Of->Nombre : "") + " (" + (O->Indefinido ? "indefinido" : "temporal") +
		                 ", " + texto_de_dinero(anio_de_empresa(Dia), Salario) + " al mes).",
		             0});
		return true;
	}

	bool Empresa::Despedir(uint64_t Id, bool Procedente, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		auto P = std::find_if(Empleados.begin(), Empleados.end(), [Id](const EmpleadoDeEmpresa& X) { return X.Id == Id; });
		if (P == Empleados.end()) return false;
		const int32_t Y = anio_de_empresa(Dia);
		const double T = double(std::max(int64_t(Dia) - P->DiaDeAlta, int64_t(0))) / 365.25;
		const double Salario = double(P->Salario);
		// Daily pay, from twelve monthly wages over 365 days. The scales below are days of pay per
		// year worked.
		const double G = Salario * 12 / 365;
		double Indemnizacion;
		// The year of dismissal sets the scale for the whole service. A permanent employee on
		// 200,000 with 4 years, dismissed fairly, gets 20 * 6,575 * 4, about 526,000, well under
		// the cap of 12 wages. For temporary staff Procedente makes no difference.
		if (P->FinDeContrato < 0)
		{
			if (Procedente)
				Indemnizacion = std::min(20 * G * T, 12 * Salario);
			else if (Y <= 2011)
				Indemnizacion = std::min(45 * G * T, 42 * Salario);
			else
				Indemnizacion = std::min(33 * G * T, 24 * Salario);
		}
		else
			Indemnizacion = Y <= 2000 ? 0.0 : Y <= 2014 ? 8 * G * T : 12 * G * T;
		const int64_t Importe = truncar_pesetas(Indemnizacion);
		// Booked without looking at cash, so a dismissal can itself start the count of days in the
		// red.
		Apuntar(Dia, -Importe, "Finiquito e indemnizacion");
		S.push_back({Dia, 8, "Despedido " + nombre_completo(Id, Id & 1) + ": " + texto_de_dinero(Y, Importe) + " de indemnizacion.", -Importe});
		Empleados.erase(P);
		return true;
	}
}
