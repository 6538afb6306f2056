// The checks of every change to the possessions register, in their fixed order: the first failing
// test answers and nothing is changed.
#include "Jugador/registro_de_bienes.h"

#include "Geo/azar.h"

#include <algorithm>
#include <unordered_set>

namespace
{
	// Success carries empty code and text, plus the id of a new good where one was made, or 0.
	ResultadoDeMutacion Hecho(uint64_t Id = 0) { return {{}, {}, Id}; }
	ResultadoDeMutacion No(std::string_view Codigo, std::string_view Texto) { return {std::string(Codigo), std::string(Texto), 0}; }
	ResultadoDeMutacion Invalido(std::string_view Texto) { return No("montaje_invalido", Texto); }

	// The first step of every mutation that names a good: the good by id, live.
	template <typename R, typename B>
	bool buscar(R& Registro, uint64_t Id, B*& Salida, ResultadoDeMutacion& Error)
	{
		// Callers must stop on false, as Salida can still point to a deleted good then. The
		// template lets const methods get a const pointer and mutations a writable one through the
		// same checks.
		Salida = nullptr;
		if (Id == 0) Error = No("mutacion_malformada", "falta el identificador");
		else if (!(Salida = Registro.Buscar(Id))) Error = No("entidad_inexistente", "no existe");
		else if (Salida->Borrado) Error = No("entidad_borrada", "esta borrada");
		else return true;
		return false;
	}

	// The owner needs no permission. Anyone else needs a single permission that is in force on Dia
	// and grants Bit; the callers ask for 2 to transfer and 4 to mount or dismount.
	bool tiene_derecho(const Bien& B, uint64_t Actor, uint32_t Bit, int32_t Dia)
	{
		if (B.Propietario == Actor) return true;
		return std::any_of(B.Permisos.begin(), B.Permisos.end(), [&](const Permiso& P) { return P.Quien == Actor && P.Vale(Dia) && P.Da(Bit); });
	}

	bool con_piezas(const RegistroDeBienes& R, uint64_t Id) { return R.PiezasMontadasEn(Id) > 0; }
}

// Gives the panel's own wording for some refusal codes. Any other code, success included, yields
// an empty view.
std::string_view ResultadoDeMutacion::TextoDelPanel() const
{
	static constexpr std::pair<std::string_view, std::string_view> Tabla[] = {
		{"gravamen", "tiene un prestamo pendiente: cancelalo antes de venderlo"},
		{"anfitrion_con_piezas", "tiene piezas montadas: desmontalas antes de venderlo"},
		{"pieza_montada", "esta montada: desmontala antes"},
		{"montaje_invalido", "ese hueco ya esta ocupado (o la pieza ya esta montada)"},
		{"llave_ajena", "esa llave no es tuya"},
		{"llave_obsoleta", "esa llave es de un bombin anterior: ya no abre"},
		{"sin_permiso", "no tienes derecho a hacerlo"},
	};
	for (const auto& [C, T] : Tabla)
		if (Codigo == C) return T;
	return {};
}

// Deleted goods are found too, so callers that need a live one go through buscar. The pointer
// leads into Bienes and dies when a push_back reallocates it.
Bien* RegistroDeBienes::Buscar(uint64_t Id)
{
	// Ids are handed out in creation order, one apart: the good is normally at its offset from the first.
	if (!Bienes.empty() && Id >= Bienes.front().Id)
	{
		// With a first id of 10, id 13 is tried at index 3. The guard above keeps the unsigned
		// subtraction from wrapping, and the id is compared again before the entry is trusted.
		const uint64_t Desplazamiento = Id - Bienes.front().Id;
		if (Desplazamiento < Bienes.size() && Bienes[size_t(Desplazamiento)].Id == Id) return &Bienes[size_t(Desplazamiento)];
	}
	const auto It = std::find_if(Bienes.begin(), Bienes.end(), [Id](const Bien& B) { return B.Id == Id; });
	return It == Bienes.end() ? nullptr : &*It;
}

// The cast is sound because the other overload only reads the register.
const Bien* RegistroDeBienes::Buscar(uint64_t Id) const { return const_cast<RegistroDeBienes*>(this)->Buscar(Id); }

// The cut depends only on Semilla, the good and its cylinder number, so ComprobarLlave can work it
// out again. Changing Semilla once keys exist would make their stored cuts stop matching.
uint64_t RegistroDeBienes::CorteDeLlave(uint64_t Cosa, uint32_t Bombin) const
{
	using mulvo::escena::mezcla64;
	// mezcla64 adds the increment first: the cut of cylinder b of good L is F(F(b + (L + 1) G) ^ seed + G).
	return mezcla64(mezcla64(uint64_t(Bombin) + Cosa * 0x9e3779b97f4a7c15ull) ^ Semilla);
}

ResultadoDeMutacion RegistroDeBienes::ComprobarLlave(uint64_t Titular, uint64_t Cosa, uint64_t Llave) const
{
	ResultadoDeMutacion E;
	const Bien* L = nullptr;
	const Bien* K = nullptr;
	if (!buscar(*this, Cosa, L, E)) return E;
	if (L->Bombin == 0) return No("sin_cerradura", "no tiene cerradura");
	if (!buscar(*this, Llave, K, E)) return E;
	if (K->Tipo != BienLlave) return No("no_es_llave", "eso no es una llave");
	if (K->Propietario != Titular) return No("llave_ajena", "esa llave no es tuya");
	if (K->Cerradura != Cosa) return No("llave_de_otra_cerradura", "la llave es de otra cerradura");
	// Tested before the cut, so a genuine key to an earlier cylinder is reported as outdated and
	// not as false.
	if (K->BombinDeLaLlave != L->Bombin) return No("llave_obsoleta", "la llave es de un bombin anterior");
	if (K->Corte != CorteDeLlave(Cosa, K->BombinDeLaLlave)) return No("llave_falsa", "la llave no encaja");
	return Hecho();
}

// Returns the oldest key that passes every check, or 0 when there is none. LlavesDe has already
// matched holder and lock, but it also lists outdated keys, which the full check weeds out.
uint64_t RegistroDeBienes::LlaveValida(uint64_t Titular, uint64_t Cosa) const
{
	for (const Bien* K : LlavesDe(Titular, Cosa))
		if (ComprobarLlave(Titular, Cosa, K->Id).Aceptada()) return K->Id;
	return 0;
}

// The push_back may move all of Bienes, so pointers a caller got from Buscar must not be used
// after this call. CambiarBombin and InstalarCerradura finish their writes first for that reason.
uint64_t RegistroDeBienes::HacerLlave(uint64_t Titular, uint64_t Cosa, uint32_t Bombin)
{
	Bien L;
	L.Id = SiguienteId++;
	L.Tipo = BienLlave;
	L.Propietario = Titular;
	L.Cerradura = Cosa;
	L.BombinDeLaLlave = Bombin;
	L.Corte = CorteDeLlave(Cosa, Bombin);
	Bienes.push_back(std::move(L));
	return Bienes.back().Id;
}

ResultadoDeMutacion RegistroDeBienes::Crear(uint64_t Titular, uint8_t Tipo, uint32_t Modelo, int32_t Valor)
{
	// Keys come only from HacerLlave or CopiarLlave, which keep the lock, cylinder and cut
	// consistent. The refusal comes before an id is used up.
	if (Tipo == BienLlave) return No("llave_no_creable", "las llaves nacen de una cerradura, no se crean");
	Bien B;
	B.Id = SiguienteId++;
	B.Tipo = Tipo;
	B.Modelo = Modelo;
	B.Propietario = Titular;
	B.Valor = Valor;
	Bienes.push_back(std::move(B));
	return Hecho(Bienes.back().Id);
}

ResultadoDeMutacion RegistroDeBienes::CopiarLlave(uint64_t Titular, uint64_t Llave)
{
	ResultadoDeMutacion E;
	Bien* K = nullptr;
	if (!buscar(*this, Llave, K, E)) return E;
	if (K->Tipo != BienLlave) return No("no_es_llave", "eso no es una llave");
	if (K->Propietario != Titular) return No("llave_ajena", "solo se copia una llave que se tiene");
	// Cylinder and cut go with the copy: a copy of an outdated key is outdated too.
	Bien Copia = *K;
	// The copy is a separate value, taken before push_back can invalidate K. It gets its own id
	// and starts with no permissions, as those were granted for the original only.
	Copia.Id = SiguienteId++;
	Copia.Propietario = Titular;
	Copia.Permisos.clear();
	Bienes.push_back(std::move(Copia));
	return Hecho(Bienes.back().Id);
}

ResultadoDeMutacion RegistroDeBienes::CambiarBombin(uint64_t Titular, uint64_t Cosa)
{
	ResultadoDeMutacion E;
	Bien* L = nullptr;
	if (!buscar(*this, Cosa, L, E)) return E;
	if (L->Propietario != Titular) return No("sin_permiso", "solo el propietario cambia el bombin");
	if (L->Bombin == 0) return No("sin_cerradura", "no tiene cerradura; usa install_lock");
	// Raising the number is what retires the old keys: after going from 1 to 2, a key with
	// BombinDeLaLlave 1 fails as llave_obsoleta. The old keys stay in the register, and the owner
	// receives one new key.
	const uint32_t Nuevo = ++L->Bombin;
	return Hecho(HacerLlave(Titular, Cosa, Nuevo));
}

ResultadoDeMutacion RegistroDeBienes::Borrar(uint64_t Titular, uint64_t Cosa)
{
	ResultadoDeMutacion E;
	Bien* B = nullptr;
	if (!buscar(*this, Cosa, B, E)) return E;
	if (B->Propietario != Titular) return No("sin_permiso", "solo el propietario lo borra");
	if (B->Anfitrion() != 0) return No("pieza_montada", "esta montada: hay que desmontarla antes de borrarla");
	if (con_piezas(*this, Cosa)) return No("anfitrion_con_piezas", "tiene piezas montadas: hay que desmontarlas antes");
	// The good is only marked and keeps its place in Bienes, so the lookup by offset still works
	// for every later id.
	B->Borrado = true;
	return Hecho();
}

// Actor may be someone other than the owner if they hold right 2. Only this good changes hands:
// its keys are goods of their own and stay with whoever holds them.
ResultadoDeMutacion RegistroDeBienes::Transferir(uint64_t Actor, uint64_t Cosa, uint64_t Nuevo, int32_t Dia)
{
	ResultadoDeMutacion E;
	Bien* B = nullptr;
	if (!buscar(*this, Cosa, B, E)) return E;
	if (!tiene_derecho(*B, Actor, 2, Dia)) return No("sin_permiso", "no tienes derecho a transferirlo");
	if (B->Gravamen) return No("gravamen", "tiene un prestamo pendiente: hay que cancelarlo antes");
	if (B->Propietario == Nuevo) return No("mismo_propietario", "ya es suyo");
	if (B->MontadoEn != 0) return No("pieza_montada", "esta montada: hay que desmontarla antes de venderla");
	if (con_piezas(*this, Cosa)) return No("anfitrion_con_piezas", "tiene piezas montadas: hay que desmontarlas antes");
	if (Nuevo == 0) return No("destinatario_desconocido", "falta a quien");
	B->Propietario = Nuevo;
	// Rights lent by the old holder end with the change of hands.
	B->Permisos.clear();
	return Hecho();
}

ResultadoDeMutacion RegistroDeBienes::Delegar(uint64_t Actor, uint64_t Cosa, uint64_t Destinatario, uint32_t Derechos, int32_t Hasta, int32_t Hoy)
{
	ResultadoDeMutacion E;
	Bien* B = nullptr;
	if (!buscar(*this, Cosa, B, E)) return E;
	if (B->Propietario != Actor) return No("sin_permiso", "solo el propietario delega");
	if (Derechos == 0 || (Derechos >= 8 && Derechos != TodosLosDerechos)) return No("derechos_invalidos", "derechos que no se pueden delegar");
	// -1 skips the date test. Otherwise the end must lie after today: with Hoy = 10, a Hasta of 10
	// is refused and 11 is accepted.
	if (Hasta != -1 && Hasta <= Hoy) return No("caducidad_invalida", "la delegacion ya habria caducado");
	if (Destinatario == 0) return No("destinatario_desconocido", "falta a quien");
	// A recipient has at most one permission per good, so a new grant replaces the earlier one,
	// even with fewer rights.
	std::erase_if(B->Permisos, [&](const Permiso& P) { return P.Quien == Destinatario; });
	B->Permisos.push_back(Permiso{Destinatario, Derechos, Hasta});
	return Hecho();
}

ResultadoDeMutacion RegistroDeBienes::Desmontar(uint64_t Actor, uint64_t Pieza, int32_t Hoy)
{
	ResultadoDeMutacion E;
	Bien* B = nullptr;
	if (!buscar(*this, Pieza, B, E)) return E;
	// The right is needed over the part alone, whereas Montar asks for it over both the part and
	// its host.
	if (!tiene_derecho(*B, Actor, 4, Hoy)) return No("sin_permiso", "no tienes derecho a desmontarla");
	if (B->MontadoEn == 0) return Invalido("la pieza no esta montada");
	B->MontadoEn = 0;
	B->Ranura = 0;
	return Hecho();
}

ResultadoDeMutacion RegistroDeBienes::Montar(uint64_t Actor, uint64_t Pieza, uint64_t Destino, uint32_t Ranura, int32_t Hoy)
{
	ResultadoDeMutacion E;
	Bien* P = nullptr;
	Bien* C = nullptr;
	if (!buscar(*this, Pieza, P, E) || !buscar(*this, Destino, C, E)) return E;
	if (!tiene_derecho(*P, Actor, 4, Hoy) || !tiene_derecho(*C, Actor, 4, Hoy)) return No("sin_permiso", "montar en lo de otro sin permiso es robar al reves");
	if (Pieza == Destino) return Invalido("una entidad no se puede montar en si misma");
	if (P->MontadoEn != 0) return Invalido("la pieza ya esta montada");
	// Walk the whole chain the host hangs from: the part anywhere on it would close a loop.
	std::unordered_set<uint64_t> Vistos;
	// If A hangs from B, mounting B on A is refused, because the walk starts at A and finds B
	// above it. Vistos ends the walk should the stored chain already contain a loop.
	for (const Bien* Arriba = C; Arriba && Arriba->MontadoEn != 0 && Vistos.insert(Arriba->Id).second; Arriba = Buscar(Arriba->MontadoEn))
		if (Arriba->MontadoEn == Pieza) return Invalido("cerraria un ciclo");
	// A slot is free unless a live part holds the same number on the same host; the same number on
	// another host doesn't matter.
	const bool Ocupada = std::any_of(Bienes.begin(), Bienes.end(), [&](const Bien& B) { return !B.Borrado && B.MontadoEn == Destino && B.Ranura == Ranura; });
	if (Ocupada) return Invalido("la ranura ya la ocupa otra pieza: hay que desmontarla antes");
	P->MontadoEn = Destino;
	P->Ranura = Ranura;
	return Hecho();
}

ResultadoDeMutacion RegistroDeBienes::InstalarCerradura(uint64_t Actor, uint64_t Cosa)
{
	ResultadoDeMutacion E;
	Bien* B = nullptr;
	if (!buscar(*this, Cosa, B, E)) return E;
	if (B->Propietario != Actor) return No("sin_permiso", "solo el propietario instala cerraduras");
	if (B->Bombin != 0) return No("cerradura_existente", "ya tiene cerradura; usa rekey");
	// Cylinder 0 means no lock, so numbering starts at 1. The write comes before HacerLlave, which
	// may leave B dangling.
	B->Bombin = 1;
	return Hecho(HacerLlave(Actor, Cosa, 1));
}

// Keys come back in creation order, outdated ones included. The pointers hold only until a good is
// added.
std::vector<const Bien*> RegistroDeBienes::LlavesDe(uint64_t Titular, uint64_t Cosa) const
{
	std::vector<const Bien*> R;
	for (const Bien& B : Bienes)
		if (B.Tipo == BienLlave && !B.Borrado && B.Propietario == Titular && B.Cerradura == Cosa) R.push_back(&B);
	return R;
}

int64_t RegistroDeBienes::PiezasMontadasEn(uint64_t Cosa) const
{
	return std::count_if(Bienes.begin(), Bienes.end(), [Cosa](const Bien& B) { return !B.Borrado && B.Anfitrion() == Cosa; });
}

// The first match in creation order wins; null means the holder has no live good of that type.
const Bien* RegistroDeBienes::PrimeroDe(uint64_t Titular, uint8_t Tipo) const
{
	for (const Bien& B : Bienes)
		if (!B.Borrado && B.Tipo == Tipo && B.Propietario == Titular) return &B;
	return nullptr;
}

int32_t mulvo::escena::suma_comprometida(const std::vector<Bien>& Bienes, uint64_t Titular, uint8_t Tipo)
{
	// Summed in 64 bits and clamped at the end: two goods of 2,000,000,000 give 2,147,483,647 and
	// not a wrapped negative. Tipo 0 counts every type.
	int64_t Suma = 0;
	for (const Bien& B : Bienes)
		if (!B.Borrado && B.Propietario == Titular && (Tipo == 0 || B.Tipo == Tipo)) Suma += B.Valor;
	return int32_t(std::clamp<int64_t>(Suma, INT32_MIN, INT32_MAX));
}
