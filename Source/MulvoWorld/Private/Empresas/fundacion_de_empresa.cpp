// The company's legal forms: a sole trader with an account, the deed of an S.L. or an
// S.A., and new partners who buy in through a capital increase.
#include "Empresas/fundacion_de_empresa.h"

#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"

#include <algorithm>

namespace mulvo::escena
{
	namespace
	{
		// Notary and registry fee (1996 pts, index-linked) and minimum capital (pts, fixed) of forms 1 and 2.
		constexpr int32_t Aranceles[3] = {0, 95000, 260000};
		constexpr int64_t CapitalMinimo[3] = {0, 500000, 10000000};
	}

	std::string nombre_de_empresa_nueva(uint64_t SemillaDePartida) { return "Hermanos " + std::string(apellido_de_la_tabla(SemillaDePartida / 128)); }

	uint8_t banco_del_alta(int32_t Anio) { return Anio > 2011 ? 1 : 0; }

	void Empresa::DarDeAltaComoAutonomo(std::string Nombre_, int64_t Aportacion, uint8_t Banco_, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		// A second registration would overwrite a living company; a bank outside the table could not be saved.
		if (Existe || Banco_ >= fichas_de_banco().size()) return;
		Existe = true;
		Nombre = std::move(Nombre_);
		DiaDeAlta = DiaDeConstitucion = Dia;
		Banco = Banco_;
		AnioDelEjercicio = anio_de_empresa(Dia);
		Apuntar(Dia, Aportacion, "Aportacion del titular");
		S.push_back({Dia, 0, "Alta como autonomo y cuenta abierta en " + std::string(fichas_de_banco()[Banco].Nombre) + ": nace " + Nombre + ".",
		             Aportacion});
	}

	bool Empresa::Constituir(uint8_t Forma, int32_t Dia, std::vector<SucesoDeEmpresa>& S)
	{
		if (Forma != 1 && Forma != 2) return false;
		const int32_t Anio = anio_de_empresa(Dia);
		const int64_t Arancel = precio_indexado(Anio, Aranceles[Forma]);
		if (!Existe || Liquidada || FormaJuridica >= Forma) return false;
		const int64_t Falta = std::max<int64_t>(0, CapitalMinimo[Forma] - CapitalSocial);
		if (Caja < sumar_pesetas(Falta, Arancel)) return false;
		Apuntar(Dia, -Arancel, "Notaria y registro mercantil");
		// Paid up out of the cash already there: no movement of its own.
		CapitalSocial = sumar_pesetas(CapitalSocial, Falta);
		FormaJuridica = Forma;
		DiaDeConstitucion = Dia;
		S.push_back({Dia, 15,
		             "Escritura firmada ante notario: la empresa es ya " + Nombre + sufijo_de_forma(Forma) + " (capital " +
		                 texto_de_dinero(Anio, CapitalSocial) + ").",
		             -Arancel});
		return true;
	}

	int64_t Empresa::AmpliarCapital(const EntornoDeEmpresa& Entorno, int32_t Participacion, uint8_t Perfil, bool PorAmpliacion, int32_t Dia,
	                                std::vector<SucesoDeEmpresa>& S)
	{
		if (FormaJuridica == 0 || Participacion <= 0 || Participacion >= 1000) return 0;
		if (int64_t(ParticipacionDelTitular()) - Participacion <= 0) return 0;
		// The share of the company as valued once his money is in.
		const int64_t Precio = escalar_pesetas(Valoracion(Entorno, Dia), Participacion, 1000 - Participacion);
		if (Precio <= 0) return 0;
		for (SocioDeEmpresa& P : Socios) P.Participacion = int32_t(int64_t(1000 - Participacion) * P.Participacion / 1000);
		const uint64_t Id = mezcla64(como_u64(Dia) ^ uint64_t(SiguienteId) ^ 0x50C10ull);
		++SiguienteId;
		Socios.push_back({Id, Participacion, Perfil, PorAmpliacion, Precio});
		// A tenth is share capital, the rest share premium.
		CapitalSocial = sumar_pesetas(CapitalSocial, Precio / 10);
		Apuntar(Dia, Precio, "Ampliacion de capital");
		S.push_back({Dia, 15,
		             "Ampliacion de capital: " + nombre_completo(Id, Id & 1) + " entra con el " + std::to_string(Participacion / 10) + " % por " +
		                 texto_de_dinero(anio_de_empresa(Dia), Precio) + ".",
		             Precio});
		return Precio;
	}
}
