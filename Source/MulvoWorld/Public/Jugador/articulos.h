#pragma once
// What every trade sells, how a carried article is found from its id, what using it
// does, and how food keeps and goes off. The carried stock (lots with their purchase
// day) belongs to the player's inventory, which calls `usar_articulo`.
#include "Edificios/locales.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mulvo::escena
{
	enum class UsoDeArticulo : uint8_t
	{
		Comida = 0, Bebida, ParaCocinar, Tabaco, Medicina, Lectura, Pelicula, Telefono, Regalo,
		Ropa, Limpieza, Arreglo, Juego, Escritura, Servicio, Ejercicio, Viaje, Aparato
	};

	struct Articulo
	{
		std::string_view nombre;      // UTF-8, keeps its accents
		int32_t precio = 0;           // pesetas of 1996
		UsoDeArticulo uso = UsoDeArticulo::Comida;
		int32_t valor = 0;            // strength on hunger or energy; 0 without one
		uint8_t en_el_local = 0;      // 1 when consumed or served in the shop itself
		uint16_t desde_ano = 0;       // first year on sale; 0 always
		uint16_t hasta_ano = 9999;    // on sale while the year is below it

		static constexpr size_t npos = size_t(-1);
		// Position of the first occurrence of Texto at or after Desde in the name, or npos.
		size_t Buscar(const char* Texto, size_t Desde = 0) const;
		bool Contiene(const char* Texto) const { return Buscar(Texto) != npos; }
		bool EnVentaEn(int32_t Ano) const { return (desde_ano == 0 || Ano >= desde_ano) && Ano < hasta_ano; }
		// As the counter and its use read them: the relief it brings (hunger, thirst, or a coffee's alertness),
		// and 1 when it is taken on the premises, never stocked nor carried.
		int32_t Sacia() const { return valor; }
		uint8_t SeTomaAqui() const { return en_el_local; }
	};

	// Article ids: trade × 32 + position in the trade's list.
	inline constexpr uint16_t ArticulosPorTipo = 32;
	inline constexpr uint16_t IdsDeArticulo = TiposDeLocal * ArticulosPorTipo; // 1376
	constexpr uint16_t id_de_articulo(TipoDeLocal Tipo, uint16_t Posicion) { return uint16_t(Tipo * ArticulosPorTipo + Posicion); }

	// One purchase of an article the player carries.
	struct LoteDeArticulo
	{
		int16_t articulo = 0;
		int32_t cantidad = 0;
		int32_t dia_de_compra = 0;
		friend bool operator==(const LoteDeArticulo&, const LoteDeArticulo&) = default;
	};

	struct ContextoDeUso
	{
		bool en_casa = false;         // within 10 m of the home
		std::string persona;          // who the player faces; empty when nobody
		uint64_t semilla = 0;         // differs from one use to the next
		int32_t ano = 1996;
		int32_t hoy = 0;
	};

	struct ResultadoDeUso
	{
		uint8_t codigo = 0;           // 0 done, 1 not carried, 2 at home only, 3 needs a person, 4 gone off
		bool gastado = false;         // one unit used up
		int32_t premio = 0;           // lottery prize in pesetas
		std::string texto;
	};

	// Builds the static catalogue, every trade's list in table order (catalogo_de_tipo builds it once, on first use).
	std::array<std::vector<Articulo>, TiposDeLocal> construir_catalogos();
	// The trade's list in table order; empty outside 0-42. Built once, lives to the end.
	const std::vector<Articulo>& catalogo_de_tipo(TipoDeLocal Tipo);
	// The article of an id, or null when there is none.
	const Articulo* articulo_por_id(uint16_t Id);
	// Days the article keeps after its purchase day; 0 when it does not go off.
	int32_t dias_que_aguanta(const Articulo& A);
	// One unit off the oldest lot of that article (an emptied lot is erased); false when none is carried.
	bool quitar_una_unidad(std::vector<LoteDeArticulo>& Lotes, int16_t Id);
	// The effect of using a fresh article on the two needs (0-100).
	ResultadoDeUso consumir_articulo(const Articulo& A, double& Hambre, double& Energia, const ContextoDeUso& C);
	// The same for an article taken on the premises, used at once.
	inline ResultadoDeUso usar_articulo_en_el_local(const Articulo& A, double& Hambre, double& Energia, const ContextoDeUso& C)
	{
		return consumir_articulo(A, Hambre, Energia, C);
	}
	// The whole use of a carried article: freshness, effect and the unit taken.
	ResultadoDeUso usar_articulo(std::vector<LoteDeArticulo>& Lotes, double& Hambre, double& Energia, uint16_t Id,
	                             const ContextoDeUso& C);
	inline ResultadoDeUso usar_articulo_llevado(std::vector<LoteDeArticulo>& Lotes, double& Hambre, double& Energia, uint16_t Id,
	                                            const ContextoDeUso& C)
	{
		return usar_articulo(Lotes, Hambre, Energia, Id, C);
	}
}
