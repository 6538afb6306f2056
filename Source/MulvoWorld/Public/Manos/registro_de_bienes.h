#pragma once
// The register of the player's possessions (his car and its parts, keys, his house):
// every change is a mutation tested first, that applies or answers a code and a reason.
// Holders are numbered: 1 the player, 2 his family.
#include <cstdint>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	inline constexpr uint32_t TipoDeLlave = 240;
	inline constexpr uint32_t TodosLosDerechos = 255;

	struct Permiso
	{
		uint64_t Quien = 0;
		uint32_t Derechos = 0; // bit 0 use, 1 transfer, 2 mount and unmount; 255 all
		int32_t Caduca = -1;   // the day the rights end; -1 never
		bool EnVigor(int32_t Dia) const { return Caduca == -1 || Dia < Caduca; }
		friend bool operator==(const Permiso&, const Permiso&) = default;
	};

	struct Bien
	{
		uint64_t Id = 0;
		uint32_t Tipo = 0;
		uint64_t Propietario = 0;     // for a key: who holds it
		uint32_t Bombin = 0;          // lock cylinder of a thing; 0 no lock
		uint64_t Cerradura = 0;       // for a key: the thing it opens
		uint32_t BombinDeLaLlave = 0; // for a key: the cylinder it was cut for
		uint64_t Corte = 0;           // for a key: its cut
		uint64_t MontadoEn = 0;       // the thing this piece is mounted on; 0 none
		uint32_t Ranura = 0;
		bool Borrado = false;
		std::vector<Permiso> Permisos;
		friend bool operator==(const Bien&, const Bien&) = default;
	};

	// An empty code means the change was applied.
	struct ResultadoDeMutacion
	{
		std::string_view Codigo;
		std::string_view Texto;
		bool Aceptada() const { return Codigo.empty(); }
	};

	struct RegistroDeBienes
	{
		uint64_t Semilla = 0;
		uint64_t SiguienteId = 1;
		std::vector<Bien> Bienes;

		ResultadoDeMutacion Delegar(uint64_t Actor, uint64_t Entidad, uint64_t Destinatario, uint32_t Derechos, int32_t Caduca, int32_t Hoy);
		ResultadoDeMutacion Desmontar(uint64_t Actor, uint64_t Pieza, int32_t Hoy);
		ResultadoDeMutacion Montar(uint64_t Actor, uint64_t Pieza, uint64_t Cosa, uint32_t Ranura, int32_t Hoy);
		ResultadoDeMutacion InstalarCerradura(uint64_t Actor, uint64_t Cosa, uint64_t& LlaveNueva);

		// The live keys that holder has for that thing, in register order.
		std::vector<const Bien*> LlavesDe(uint64_t Titular, uint64_t Cosa) const;
		// How many live entities are mounted on the thing.
		int64_t PiezasMontadasEn(uint64_t Cosa) const;
		// The cut a key for that cylinder of that thing must carry.
		uint64_t CorteDeLlave(uint64_t Cosa, uint32_t Bombin) const;
		// Cuts a new key of that cylinder of the thing for the holder; its id.
		uint64_t HacerLlave(uint64_t Titular, uint64_t Cosa, uint32_t Bombin);

		Bien* Buscar(uint64_t Id);
		const Bien* Buscar(uint64_t Id) const;
	};
}
