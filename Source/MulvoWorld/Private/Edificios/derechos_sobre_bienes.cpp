// The checks of every change to the possessions register, in their fixed order.
#include "Manos/registro_de_bienes.h"

#include "Municipios/azar.h"

#include <algorithm>
#include <unordered_set>

namespace mulvo::escena
{
	namespace
	{
		// Success is the value-initialised result; a refusal carries a code and a text instead.
		constexpr ResultadoDeMutacion Aceptada{};
		constexpr ResultadoDeMutacion Invalido(std::string_view Texto) { return {"montaje_invalido", Texto}; }

		// The first step of every mutation: the entity by id, live.
		const ResultadoDeMutacion* buscar(RegistroDeBienes& R, uint64_t Id, Bien*& B)
		{
			static constexpr ResultadoDeMutacion Malformada{"mutacion_malformada", "falta el identificador"};
			static constexpr ResultadoDeMutacion Inexistente{"entidad_inexistente", "no existe"};
			static constexpr ResultadoDeMutacion Borrada{"entidad_borrada", "esta borrada"};
			B = nullptr;
			if (Id == 0) return &Malformada;
			B = R.Buscar(Id);
			if (!B) return &Inexistente;
			if (B->Borrado) return &Borrada;
			return nullptr;
		}

		bool puede_montar(const Bien& B, uint64_t Actor, int32_t Hoy)
		{
			if (B.Propietario == Actor) return true;
			return std::any_of(B.Permisos.begin(), B.Permisos.end(), [&](const Permiso& P) {
				return P.Quien == Actor && P.EnVigor(Hoy) && ((P.Derechos & 4u) != 0 || P.Derechos == TodosLosDerechos);
			});
		}
	}

	Bien* RegistroDeBienes::Buscar(uint64_t Id)
	{
		const auto It = std::find_if(Bienes.begin(), Bienes.end(), [Id](const Bien& B) { return B.Id == Id; });
		return It == Bienes.end() ? nullptr : &*It;
	}

	// The non-const overload only reads, so reaching it through const_cast changes nothing in the
	// register.
	const Bien* RegistroDeBienes::Buscar(uint64_t Id) const { return const_cast<RegistroDeBienes*>(this)->Buscar(Id); }

	ResultadoDeMutacion RegistroDeBienes::Delegar(uint64_t Actor, uint64_t Entidad, uint64_t Destinatario, uint32_t Derechos, int32_t Caduca, int32_t Hoy)
	{
		Bien* B = nullptr;
		if (const ResultadoDeMutacion* E = buscar(*this, Entidad, B)) return *E;
		if (B->Propietario != Actor) return {"sin_permiso", "solo el propietario delega"};
		if (Derechos == 0 || (Derechos >= 8 && Derechos != TodosLosDerechos)) return {"derechos_invalidos", "derechos que no se pueden delegar"};
		// A Caduca of -1 skips the date test; any other value must lie after Hoy, so with Hoy 100
		// the earliest accepted is 101.
		if (Caduca != -1 && Caduca <= Hoy) return {"caducidad_invalida", "la delegacion ya habria caducado"};
		if (Destinatario == 0) return {"destinatario_desconocido", "falta a quien"};
		// The new grant replaces the old one instead of merging with it: a recipient who held 3
		// and now gets 4 ends with 4 alone.
		std::erase_if(B->Permisos, [&](const Permiso& P) { return P.Quien == Destinatario; });
		B->Permisos.push_back(Permiso{Destinatario, Derechos, Caduca});
		return Aceptada;
	}

	ResultadoDeMutacion RegistroDeBienes::Desmontar(uint64_t Actor, uint64_t Pieza, int32_t Hoy)
	{
		Bien* B = nullptr;
		if (const ResultadoDeMutacion* E = buscar(*this, Pieza, B)) return *E;
		// The right over the piece is what counts here; the owner of the thing it hangs from is
		// not asked.
		if (!puede_montar(*B, Actor, Hoy)) return {"sin_permiso", "no tienes derecho a desmontarla"};
		if (B->MontadoEn == 0) return Invalido("la pieza no esta montada");
		B->MontadoEn = 0;
		B->Ranura = 0;
		return Aceptada;
	}

	ResultadoDeMutacion RegistroDeBienes::Montar(uint64_t Actor, uint64_t Pieza, uint64_t Cosa, uint32_t Ranura, int32_t Hoy)
	{
		Bien* P = nullptr;
		Bien* C = nullptr;
		if (const ResultadoDeMutacion* E = buscar(*this, Pieza, P)) return *E;
		if (const ResultadoDeMutacion* E = buscar(*this, Cosa, C)) return *E;
		constexpr std::string_view Robo = "montar en lo de otro sin permiso es robar al reves";
		if (!puede_montar(*P, Actor, Hoy) || !puede_montar(*C, Actor, Hoy)) return {"sin_permiso", Robo};
		if (Pieza == Cosa) return Invalido("una entidad no se puede montar en si misma");
		if (P->MontadoEn != 0) return Invalido("la pieza ya esta montada");
		// Walk the whole chain the thing hangs from: a piece anywhere on it would close a loop.
		std::unordered_set<uint64_t> Vistos;
		// With A mounted on B and B on C, mounting C in A is refused at the second step, when B
		// turns out to hang from C. Vistos ends the walk if an id repeats, so a loop already in
		// the data cannot hold it forever.
		for (const Bien* Arriba = C; Arriba && Arriba->MontadoEn != 0 && Vistos.insert(Arriba->Id).second; Arriba = Buscar(Arriba->MontadoEn))
			if (Arriba->MontadoEn == Pieza) return Invalido("cerraria un ciclo");
		// A slot is the pair of Cosa and Ranura; a deleted piece no longer occupies its slot.
		const bool Ocupada = std::any_of(Bienes.begin(), Bienes.end(), [&](const Bien& B) { return !B.Borrado && B.MontadoEn == Cosa && B.Ranura == Ranura; });
		if (Ocupada) return Invalido("la ranura ya la ocupa otra pieza: hay que desmontarla antes");
		P->MontadoEn = Cosa;
		P->Ranura = Ranura;
		return Aceptada;
	}

	ResultadoDeMutacion RegistroDeBienes::InstalarCerradura(uint64_t Actor, uint64_t Cosa, uint64_t& LlaveNueva)
	{
		// Cleared first so that a refusal leaves the caller with id 0, which buscar treats as no
		// entity.
		LlaveNueva = 0;
		Bien* B = nullptr;
		if (const ResultadoDeMutacion* E = buscar(*this, Cosa, B)) return *E;
		if (B->Propietario != Actor) return {"sin_permiso", "solo el propietario instala cerraduras"};
		if (B->Bombin != 0) return {"cerradura_existente", "ya tiene cerradura; usa rekey"};
		// Bombin is written before HacerLlave appends to Bienes, the container B points into; B is
		// not touched after that call.
		B->Bombin = 1;
		LlaveNueva = HacerLlave(Actor, Cosa, 1);
		return Aceptada;
	}

	// Matches on holder and lock id without comparing BombinDeLaLlave. The pointers lead into
	// Bienes, so use them before the register changes.
	std::vector<const Bien*> RegistroDeBienes::LlavesDe(uint64_t Titular, uint64_t Cosa) const
	{
		std::vector<const Bien*> R;
		for (const Bien& B : Bienes)
			if (B.Tipo == TipoDeLlave && !B.Borrado && B.Propietario == Titular && B.Cerradura == Cosa) R.push_back(&B);
		return R;
	}

	int64_t RegistroDeBienes::PiezasMontadasEn(uint64_t Cosa) const
	{
		return std::count_if(Bienes.begin(), Bienes.end(), [Cosa](const Bien& B) { return !B.Borrado && B.MontadoEn == Cosa; });
	}

	// The cut depends on Cosa, Bombin and Semilla alone, so the same three values give the same
	// cut again.
	uint64_t RegistroDeBienes::CorteDeLlave(uint64_t Cosa, uint32_t Bombin) const
	{
		return mezcla64(mezcla64(uint64_t(Bombin) + Cosa * 0x9e3779b97f4a7c15ull) ^ Semilla);
	}

	// A key is itself an entity of the register, with its own id and owner, so it can be looked up
	// and delegated like the rest.
	uint64_t RegistroDeBienes::HacerLlave(uint64_t Titular, uint64_t Cosa, uint32_t Bombin)
	{
		Bien L;
		L.Id = SiguienteId++;
		L.Tipo = TipoDeLlave;
		L.Propietario = Titular;
		L.Cerradura = Cosa;
		L.BombinDeLaLlave = Bombin;
		L.Corte = CorteDeLlave(Cosa, Bombin);
		Bienes.push_back(std::move(L));
		return Bienes.back().Id;
	}
}
