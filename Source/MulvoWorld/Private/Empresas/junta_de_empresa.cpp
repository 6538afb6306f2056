/*
 * Decides how the owner and the partners vote on a motion and applies the outcome of the yearly
 * meeting. The company's debt, last result and years of losses are condensed into one situation,
 * each partner's profile judges the motion against it, and the votes are added up by share in per
 * mille. The management asks for such a vote before borrowing, paying dividends or raising
 * capital. The yearly meeting can take the direction away from the owner.
 */
#include "Empresas/junta_de_empresa.h"

#include "Empresas/precios_y_salarios.h"

namespace mulvo::escena
{
	SituacionDeJunta situacion_de_junta(const Empresa& E, const EntornoDeEmpresa& Entorno, int32_t Dia)
	{
		double Deuda = 0;
		for (const PrestamoDeEmpresa& P : E.Prestamos) Deuda += double(P.Pendiente);
		const int64_t N = E.PatrimonioNeto(Entorno, Dia);
		SituacionDeJunta S;
		// Net worth is floored at one peseta, which avoids a division by zero. A company with none
		// left gets an enormous ratio, and the profiles with a debt limit then refuse.
		S.Endeudamiento = Deuda / double(N < 2 ? 1 : N);
		S.UltimoResultado = E.Ejercicios.empty() ? 0 : E.Ejercicios.back().Resultado;
		S.AniosEnPerdidas = E.AniosEnPerdidas;
		return S;
	}

	// Motivo is filled in with the reason that goes with the vote, for or against, and is emptied
	// for an unknown motion, which counts as a vote against.
	bool voto_de_socio(uint8_t P, const MocionDeJunta& M, const SituacionDeJunta& S, std::string& Motivo)
	{
		const double E = S.Endeudamiento;
		const int64_t R = S.UltimoResultado;
		auto Voto = [&Motivo](bool Si, const char* AFavor, const char* EnContra) {
			Motivo = Si ? AFavor : EnContra;
			return Si;
		};
		switch (M.Tipo)
		{
		case 0: return Voto(true, "las cuentas estan auditadas", "");
		case 1:
			if (P == 1)
				return Voto(!(escalar_pesetas(M.Importe, 10, 1) > escalar_pesetas(R, 4, 1)), "es justo que los socios cobren",
				            "ese dinero hace falta para crecer");
			return Voto(R > 0, "es justo que los socios cobren", "es justo que los socios cobren");
		case 2:
			if (P == 0) return Voto(!(E > 0.8 || R < 1), "el mercado esta ahi", "primero hay que bajar la deuda");
			if (P == 3) return Voto(!(R < 1), "el mercado esta ahi", "no se crece perdiendo dinero");
			return Voto(true, "el mercado esta ahi", "");
		case 3:
		{
			// The family profile (2) has a limit so high that it hardly ever refuses a loan; a
			// profile outside the table is held to a ratio of 1.
			const double Limite = P == 0 ? 0.5 : P == 1 ? 1.5 : P == 2 ? 1e9 : 1.0;
			return Voto(E <= Limite, "la deuda es razonable", "ya debemos demasiado");
		}
		case 4: return Voto(P != 3, "mas fondos para crecer", "me diluye");
		case 5: return Voto(P != 1, "lo que pierde, fuera", "cerrar es rendirse");
		case 6:
		{
			const int32_t Limite = P == 1 ? 3 : P == 2 ? 4 : 2;
			return Voto(S.AniosEnPerdidas >= Limite, "lleva demasiados anos perdiendo dinero", "hay que darle tiempo");
		}
		default: Motivo.clear(); return false;
		}
	}

	ResultadoDeVotacion votacion_de_junta(const Empresa& E, const EntornoDeEmpresa& Entorno, const MocionDeJunta& M, int32_t Dia)
	{
		static const char* const Perfiles[] = {"prudente", "ambicioso", "de la familia", "inversor"};
		ResultadoDeVotacion R;
		// The owner backs each motion except number 6, his own removal, where his whole share
		// counts against.
		const bool Propia = M.Tipo != 6;
		R.Votos.push_back({"usted", E.ParticipacionDelTitular(), Propia, Propia ? "es su propuesta" : "no va a votar su propio cese"});
		const SituacionDeJunta S = situacion_de_junta(E, Entorno, Dia);
		for (const SocioDeEmpresa& P : E.Socios)
		{
			VotoDeSocio V;
			V.Nombre = nombre_completo(P.Id, P.Id & 1) + " (" + (P.Perfil < 4 ? Perfiles[P.Perfil] : "") + ")";
			V.Peso = P.Participacion;
			V.AFavor = voto_de_socio(P.Perfil, M, S, V.Motivo);
			R.Votos.push_back(std::move(V));
		}
		for (const VotoDeSocio& V : R.Votos) (V.AFavor ? R.AFavor : R.EnContra) += V.Peso;
		// A strict majority of the thousand is needed: 500 is a tie and fails.
		R.Aprobada = R.AFavor > 500;
		return R;
	}

	void Empresa::JuntaGeneral(const EntornoDeEmpresa& Entorno, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (FormaJuridica == 0 || Ejercicios.empty()) return;
		const ResultadoDeVotacion Cuentas = votacion_de_junta(*this, Entorno, {0, 0}, Dia);
		S.push_back({Dia, 13,
		             "Junta general ordinaria: cuentas de " + std::to_string(Ejercicios.back().Anio) + (Cuentas.Aprobada ? " aprobadas" : " rechazadas") +
		                 " (" + std::to_string(Cuentas.AFavor / 10) + " % a favor).",
		             0});
		// Removal is put to the vote from the second year of losses on, and needs partners and an
		// owner still in charge.
		if (Socios.empty() || !DirigeElTitular || AniosEnPerdidas <= 1) return;
		if (!votacion_de_junta(*this, Entorno, {6, 0}, Dia).Aprobada) return;
		DirigeElTitular = false;
		S.push_back({Dia, 13,
		             "El consejo le aparta de la direccion: un consejero delegado profesional llevara la empresa. Usted conserva su " +
		                 std::to_string(ParticipacionDelTitular() / 10) + " %.",
		             0});
	}
}
