#pragma once
// The register of what the player, his family and the dealership hold and can lock, lend, sell or
// mount: the house, the flat, the vehicle, car parts and keys. Every change is a mutation that is
// tested first and either applies whole or answers a code and a reason, leaving the register as it was.
// Holders are numbered 1 the player, 2 his family, 3 the car dealership; goods take ids from 1000 on,
// so a good and a holder are never confused.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr uint64_t TitularJugador = 1, TitularFamilia = 2, TitularConcesionario = 3;
// Kinds of good.
inline constexpr uint8_t BienCasa = 1, BienPiso = 2, BienVehiculo = 3, BienPieza = 4, BienLlave = 240;
inline constexpr uint32_t TodosLosDerechos = 255;
inline constexpr uint64_t PrimerIdDeBien = 1000;

// A right lent on one good: bit 0 use, bit 1 transfer, bit 2 mount and unmount; 255 every right.
struct Permiso
{
	uint64_t Quien = 0;
	uint32_t Derechos = 0;
	int32_t Caduca = -1; // the day the rights end; -1 never
	bool Vale(int32_t Dia) const { return Caduca == -1 || Dia < Caduca; }
	bool Da(uint32_t Bit) const { return Derechos == TodosLosDerechos || (Derechos & Bit) != 0; }
	friend bool operator==(const Permiso&, const Permiso&) = default;
};

// One good; the save lines carry the fields before Permisos in this order.
struct Bien
{
	uint64_t Id = 0;
	uint8_t Tipo = 0;
	uint32_t Modelo = 0;      // vehicle: catalogue row; car part: its part number
	uint64_t Propietario = 0;
	int32_t Valor = 0;        // pesetas when it entered the register
	bool Gravamen = false;    // a loan weighs on it
	uint32_t Bombin = 0;      // lock cylinder; 0 no lock
	uint64_t Cerradura = 0;   // key: the good it opens
	uint32_t BombinDeLaLlave = 0;
	uint64_t Corte = 0;       // key: its cut
	uint64_t MontadoEn = 0;   // mounted part: the good it is mounted on
	uint32_t Ranura = 0;
	bool Borrado = false;
	std::vector<Permiso> Permisos;
	// The good a mounted part sits on (its host), as the register's checks and panel read it; 0 when loose.
	uint64_t Anfitrion() const { return MontadoEn; }
	friend bool operator==(const Bien&, const Bien&) = default;
};

// An empty code means the change was made; Id is the good it created (0 when refused or none).
struct ResultadoDeMutacion
{
	std::string Codigo;
	std::string Texto;
	uint64_t Id = 0;
	bool Aceptada() const { return Codigo.empty(); }
	// How the possessions panel words some refusals; empty for the others.
	std::string_view TextoDelPanel() const;
};

struct RegistroDeBienes
{
	uint64_t Semilla = 0;
	uint64_t SiguienteId = PrimerIdDeBien;
	std::vector<Bien> Bienes; // in creation order; a deleted good stays, flagged

	ResultadoDeMutacion ComprobarLlave(uint64_t Titular, uint64_t Cosa, uint64_t Llave) const;
	// A key of that holder that opens the good, or 0.
	uint64_t LlaveValida(uint64_t Titular, uint64_t Cosa) const;
	// Cuts a new key of that cylinder of the good for the holder, unchecked; its id.
	uint64_t HacerLlave(uint64_t Titular, uint64_t Cosa, uint32_t Bombin);
	ResultadoDeMutacion Crear(uint64_t Titular, uint8_t Tipo, uint32_t Modelo, int32_t Valor);
	ResultadoDeMutacion CopiarLlave(uint64_t Titular, uint64_t Llave);
	ResultadoDeMutacion CambiarBombin(uint64_t Titular, uint64_t Cosa);
	ResultadoDeMutacion Borrar(uint64_t Titular, uint64_t Cosa);
	ResultadoDeMutacion Transferir(uint64_t Actor, uint64_t Cosa, uint64_t Nuevo, int32_t Dia);
	ResultadoDeMutacion Delegar(uint64_t Actor, uint64_t Cosa, uint64_t Destinatario, uint32_t Derechos, int32_t Hasta, int32_t Hoy);
	ResultadoDeMutacion Montar(uint64_t Actor, uint64_t Pieza, uint64_t Destino, uint32_t Ranura, int32_t Hoy);
	ResultadoDeMutacion Desmontar(uint64_t Actor, uint64_t Pieza, int32_t Hoy);
	// Puts a lock (cylinder 1) on a good of the actor's and cuts him its first key (the result's Id).
	ResultadoDeMutacion InstalarCerradura(uint64_t Actor, uint64_t Cosa);

	// The live keys that holder has for the good, in register order.
	std::vector<const Bien*> LlavesDe(uint64_t Titular, uint64_t Cosa) const;
	// How many live goods are mounted on the good.
	int64_t PiezasMontadasEn(uint64_t Cosa) const;
	// The first live good of that kind held by that holder, or null.
	const Bien* PrimeroDe(uint64_t Titular, uint8_t Tipo) const;
	// The cut a key for that cylinder of the good must carry.
	uint64_t CorteDeLlave(uint64_t Cosa, uint32_t Bombin) const;

	Bien* Buscar(uint64_t Id);
	const Bien* Buscar(uint64_t Id) const;
	friend bool operator==(const RegistroDeBienes&, const RegistroDeBienes&) = default;
};

namespace mulvo::escena
{
	// The summed value of the live goods of that holder (of that kind; 0 any kind): what the holder has
	// pledged to the bank. Held at the int32 limits rather than wrapping.
	int32_t suma_comprometida(const std::vector<Bien>& Bienes, uint64_t Titular, uint8_t Tipo = 0);
}
