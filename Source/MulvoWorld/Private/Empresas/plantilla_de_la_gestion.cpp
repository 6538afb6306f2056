// How the management staffs the company: weekly offers for each business's staff and
// manager and for the head office, and every third day a decision on each open offer
// after interviewing the candidates who came.
#include "Empresas/gestion_de_empresa.h"

#include "Empresas/precios_y_salarios.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// Oficio is a test on the trade, so callers can ask about one trade or about either kind
		// of manager. Offers already filled or dropped do not count.
		bool oferta_abierta(const Empresa& E, uint32_t Destino, auto&& Oficio)
		{
			return std::any_of(E.Ofertas.begin(), E.Ofertas.end(),
			                   [&](const OfertaDeEmpleo& O) { return !O.Cubierta && O.Destino == Destino && Oficio(O.Oficio); });
		}

		bool hay_empleado(const Empresa& E, auto&& Cumple)
		{
			return std::any_of(E.Empleados.begin(), E.Empleados.end(), Cumple);
		}
	}

	RespuestaDeAspirante respuesta_de_la_gestion(const Aspirante& A, const OfertaDeEmpleo& O, int32_t Anio, int64_t& Salario)
	{
		RespuestaDeAspirante R = respuesta_del_aspirante(A, O.Salario, O.Indefinido, Anio);
		// Someone who accepts less for a permanent contract still gets what he asked: an offer of
		// 200,000 to a candidate asking 208,000 ends at 208,000. Salario is set even when the
		// answer is no, so callers must look at Acepta first.
		Salario = std::max(O.Salario, A.SalarioPedido);
		// The management meets a counter-offer only up to 125 % of the trade's usual wage, then
		// asks again at that figure.
		if (!R.Acepta && R.Contraoferta > 0 && R.Contraoferta <= escalar_pesetas(salario_de_oficio(O.Oficio, Anio), 125, 100))
		{
			Salario = R.Contraoferta;
			R = respuesta_del_aspirante(A, Salario, O.Indefinido, Anio);
		}
		return R;
	}

	void GestionDeEmpresa::PublicarSiHaceFalta(Empresa& E, uint8_t Oficio, uint32_t Destino, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const auto Oficios = oficios_de_empresa();
		// One open offer per trade and destination: without this test each pass would publish, and
		// pay for, another.
		if (Oficio >= Oficios.size() || oferta_abierta(E, Destino, [Oficio](uint8_t X) { return X == Oficio; })) return;
		const int32_t Y = anio_de_empresa(Dia);
		const int64_t Salario = escalar_pesetas(salario_de_oficio(Oficio, Y), Estilo == GestionPrudente ? 105 : 100, 100);
		// The trade's row decides the channel: a base wage from 400,000 goes to the consultancy.
		// Other trades use the portal from 2003; before that, the newspaper for levels above 1 and
		// the shop window for the rest.
		const OficioDeEmpresa& O = Oficios[Oficio];
		// The employment office is never used.
		const uint8_t Canal = O.SalarioBase >= 400000 ? 4 : Y < 2003 ? (O.Nivel > 1 ? 1 : 0) : 3;
		E.PublicarOferta(Oficio, Destino, Salario, Canal, Estilo != GestionTemeraria, Dia, S);
	}

	void GestionDeEmpresa::CubrirPlantillas(Empresa& E, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (E.Negocios.empty()) return;
		// Includes businesses still waiting for a licence, so managers are sought before the third
		// one opens.
		const auto EnMarcha = std::count_if(E.Negocios.begin(), E.Negocios.end(), [](const NegocioDeEmpresa& N) { return N.Estado <= 2; });
		for (size_t I = 0; I < E.Negocios.size(); ++I)
		{
			const NegocioDeEmpresa& N = E.Negocios[I];
			// Hiring starts during the works, so that staff can be ready at the opening; a
			// business without a licence yet gets no offers.
			if (N.Estado != 1 && N.Estado != 2) continue;
			const FichaDeNegocio& F = ficha_de_negocio(N.Tipo);
			const uint32_t Id = N.Id;
			// Open offers count as filled places and the owner as one worker: two employees, one
			// offer and the owner complete a staff of 4.
			int64_t Puestos = std::count_if(E.Ofertas.begin(), E.Ofertas.end(), [Id](const OfertaDeEmpleo& O) { return !O.Cubierta && O.Destino == Id; }) +
			                  std::count_if(E.Empleados.begin(), E.Empleados.end(), [Id](const EmpleadoDeEmpresa& P) { return P.Negocio == Id; }) +
			                  (E.NegocioDelTitular == Id ? 1 : 0);
			if (Puestos >= F.Plantilla) continue;
			const auto EsMando = [](uint8_t Oficio) { return Oficio == 3 || Oficio == 8; };
			// The manager goes before ordinary staff. Once that offer is open this test fails, so
			// the next pass moves on to the staff without waiting for the hire.
			if (EnMarcha > 2 && E.NegocioDelTitular != Id && Estilo != GestionTemeraria &&
			    !hay_empleado(E, [&](const EmpleadoDeEmpresa& P) { return P.Negocio == Id && EsMando(P.Oficio); }) && !oferta_abierta(E, Id, EsMando))
			{
				PublicarSiHaceFalta(E, F.Plantilla < 5 ? 3 : 8, Id, Dia, S);
				continue;
			}
			const uint8_t Personal = uint8_t(F.OficioDelPersonal);
			if (!oferta_abierta(E, Id, [Personal](uint8_t X) { return X == Personal; })) PublicarSiHaceFalta(E, Personal, Id, Dia, S);
		}
	}

	void GestionDeEmpresa::CubrirOficina(Empresa& E, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (!reglas_de_estilo(Estilo).ConOficina) return;
		const int32_t N = E.NegociosAbiertos();
		const CapacidadDeGestion C = E.CapacidadDeGestion();
		const auto Oficios = oficios_de_empresa();
		const auto EnOficina = std::count_if(E.Ofertas.begin(), E.Ofertas.end(), [&](const OfertaDeEmpleo& O) {
			return !O.Cubierta && O.Oficio < Oficios.size() && Oficios[O.Oficio].EnOficina;
		});
		// Nothing is sought when the desks are taken, counting open offers, when there are two
		// businesses or fewer, or when there is no disorder and room for one more business.
		if (EnOficina + C.PersonalDeOficina >= C.PuestosDeOficina || N <= 2 || (C.Desorden <= 0 && C.NegociosAtendibles >= N + 1)) return;
		const auto Tiene = [&E](uint8_t Oficio) { return hay_empleado(E, [Oficio](const EmpleadoDeEmpresa& P) { return P.Oficio == Oficio; }); };
		// From 15 businesses trade 10 comes first, and the return holds trade 9 back until
		// somebody with trade 10 is hired.
		if (N > 14 && !Tiene(10)) return PublicarSiHaceFalta(E, 10, 0, Dia, S);
		if (N > 9 && !Tiene(9)) return PublicarSiHaceFalta(E, 9, 0, Dia, S);
		uint8_t Oficio = 6;
		// Trade 6 is chosen when staff are within two of what the office can handle: with room for
		// 20, 18 employees ask for it and 17 do not.
		if (int64_t(E.Empleados.size()) < int64_t(C.EmpleadosAtendibles) - 2) Oficio = Tiene(5) && N < 6 ? 4 : 5;
		PublicarSiHaceFalta(E, Oficio, 0, Dia, S);
	}

	void GestionDeEmpresa::AtenderOferta(Empresa& E, const EntornoDeEmpresa& Entorno, OfertaDeEmpleo& O, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		const int32_t Y = anio_de_empresa(Dia);
		double Paro = 0.18;
		if (!Entorno.Plazas.empty())
		{
			// Unemployment is that of the business's town; an offer that matches no business, such
			// as one for the office, takes the head office's.
			uint32_t Plaza = E.Sede.Municipio;
			for (const NegocioDeEmpresa& N : E.Negocios)
				if (N.Id == O.Destino)
				{
					Plaza = N.Municipio;
					break;
				}
			Paro = Entorno.Plazas[std::min<size_t>(Plaza, Entorno.Plazas.size() - 1)].Paro;
		}
		const std::vector<Aspirante> Llegados = aspirantes_llegados(O, Paro, Dia, Y);
		const int64_t Esperados = O.NumeroDeAspirantes(Paro, Y);
		const int64_t Espera = O.Canal < CanalesDeEmpleo ? canales_de_empleo()[O.Canal].DiasDeLlegada : 1;
		const int64_t Pasados = int64_t(Dia) - O.DiaDePublicacion;
		// An offer that brings nobody is dropped ten days after its arrival period: on day 18 for
		// the portal. CubrirPlantillas can then publish again.
		if (Llegados.empty())
		{
			// Nobody came.
			if (Pasados > Espera + 10) O.Cubierta = true;
			return;
		}
		// Waits for four candidates, or for all of them if fewer are expected, but not for ever:
		// with 3 of 8 come through the portal, it decides from day 10.
		if (int64_t(Llegados.size()) < std::min<int64_t>(Esperados, 4) && Pasados <= Espera + 2) return;
		// Only the best candidate gets an answer; if that one refuses, the others are let go with
		// the offer.
		const Aspirante Mejor = ElegirAspirante(Llegados, Y);
		int64_t Salario = 0;
		if (!respuesta_de_la_gestion(Mejor, O, Y, Salario).Acepta)
		{
			// Dropped without hiring: its candidates never come back.
			O.Candidatos = 0xFFFFFFFFu;
			O.Cubierta = true;
			return;
		}
		E.Contratar(O.Id, Mejor, std::max(Salario, O.Salario), Dia, S);
	}

	Aspirante GestionDeEmpresa::ElegirAspirante(const std::vector<Aspirante>& Aspirantes, int32_t Anio)
	{
		// Question 1 leads because the reckless style stops after it. Question 5 narrows attitude,
		// while 4 and 0 add replies without changing the score: one gives the wage and the other
		// has a wider margin than 1.
		static constexpr uint8_t Preguntas[4] = {1, 5, 4, 0};
		size_t Mejor = 0;
		int32_t Nota = -1;
		for (size_t I = 0; I < Aspirantes.size(); ++I)
		{
			Entrevista En = empezar_entrevista(Aspirantes[I]);
			for (uint8_t P : Preguntas)
			{
				En.Preguntar(P, Anio);
				if (Estilo == GestionTemeraria) break;
			}
			++Entrevistas;
			// Talent weighs double: 60 with attitude 45 gives 55. The score uses the estimates,
			// not the true values, so a wrong choice is possible. On a tie the earlier candidate
			// stays.
			const int32_t N = (En.ActitudVista + 2 * En.TalentoVisto) / 3;
			if (N > Nota) Nota = N, Mejor = I;
		}
		return Aspirantes.empty() ? Aspirante{} : Aspirantes[Mejor];
	}
}
