/*
 * Holds the price list of each shop trade and applies what happens when the player uses an
 * article. An article's id is its place in the lists: the trade in the upper bits, the position in
 * the lower five. Using one goes through usar_articulo, which checks that it is carried and still
 * good, lets consumir_articulo change hunger and energy, and then takes a unit from the oldest
 * lot. Much of the behaviour hangs on fragments of the article's name, so renaming a good can
 * change how it acts.
 */
#include "Jugador/articulos.h"

#include "Empresas/precios_y_salarios.h"
#include "Calendario/texto_de_dinero.h"
#include "Geo/azar.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace mulvo::escena
{
	namespace
	{
		using U = UsoDeArticulo;

		// A good taken away, and one served in the shop.
		constexpr Articulo llevar(std::string_view N, int32_t P, U Uso, int32_t V = 0, uint16_t Desde = 0, uint16_t Hasta = 9999)
		{
			// The fifth field is what separates the two helpers: 0 here, 1 in servido.
			return Articulo{N, P, Uso, V, 0, Desde, Hasta};
		}
		constexpr Articulo servido(std::string_view N, int32_t P, U Uso, int32_t V = 0, uint16_t Desde = 0, uint16_t Hasta = 9999)
		{
			return Articulo{N, P, Uso, V, 1, Desde, Hasta};
		}

	}

	// Every trade's list, in table order.
	std::array<std::vector<Articulo>, TiposDeLocal> construir_catalogos()
		{
			// The index is the trade and the position in each list is part of the article's id.
			// Inserting or reordering goods changes what ids already held by the player refer to,
			// so additions belong at the end, and a list can hold 32 at most.
			std::array<std::vector<Articulo>, TiposDeLocal> C;
			const std::vector<Articulo> Ultramarinos = {
				llevar("Barra de pan", 60, U::Comida, 15), llevar("Litro de leche", 105, U::Bebida, 8),
				llevar("Media docena de huevos", 120, U::ParaCocinar), llevar("Litro de aceite de oliva", 450, U::ParaCocinar),
				llevar("Kilo de arroz", 150, U::ParaCocinar), llevar("Lata de atún", 130, U::Comida, 20),
				llevar("Chorizo", 250, U::Comida, 25), llevar("Paquete de galletas", 160, U::Comida, 15),
				llevar("Botella de agua", 70, U::Bebida, 4)};
			C[0] = Ultramarinos;
			// Copied before the extra goods are added, so positions 0 to 8 match trade 0 and the
			// yogurts come at position 9, id 1 * 32 + 9 = 41.
			C[1] = Ultramarinos;
			C[1].push_back(llevar("Pack de yogures", 180, U::Comida, 10));
			C[1].push_back(llevar("Refresco de 2 litros", 150, U::Bebida, 5));
			// The 0 is the value, spelled out just to reach Desde, the argument after it.
			C[1].push_back(llevar("Pizza congelada", 450, U::ParaCocinar, 0, 1985));
			// "Barra" and "Hogaza" are looked up by name both for how long they keep and for the
			// stale bread case in usar_articulo.
			C[2] = {llevar("Barra de pan", 60, U::Comida, 15), llevar("Hogaza", 180, U::Comida, 30), llevar("Croissant", 90, U::Comida, 12),
			        llevar("Napolitana de chocolate", 110, U::Comida, 14), llevar("Bolsa de magdalenas", 200, U::Comida, 20)};
			C[3] = {llevar("Medio kilo de filetes", 900, U::ParaCocinar), llevar("Pollo entero", 650, U::ParaCocinar),
			        llevar("Cien gramos de jamón", 450, U::Comida, 20), llevar("Chorizo de la casa", 250, U::Comida, 20),
			        llevar("Morcilla", 200, U::ParaCocinar)};
			C[4] = {llevar("Kilo de merluza", 1400, U::ParaCocinar), llevar("Medio kilo de sardinas", 300, U::ParaCocinar),
			        llevar("Medio kilo de boquerones", 400, U::ParaCocinar), llevar("Cuarto de gambas", 900, U::ParaCocinar)};
			C[5] = {llevar("Kilo de manzanas", 150, U::Comida, 10), llevar("Kilo de plátanos", 180, U::Comida, 12),
			        llevar("Dos kilos de naranjas", 200, U::Comida, 10), llevar("Kilo de tomates", 160, U::ParaCocinar),
			        llevar("Saco de patatas", 200, U::ParaCocinar)};
			// "Caf" in a drink's name makes it raise energy rather than still hunger.
			C[6] = {servido("Café con leche", 125, U::Bebida, 10), servido("Caña", 125, U::Bebida, 3),
			        servido("Pincho de tortilla", 200, U::Comida, 15), llevar("Bocadillo de jamón (para llevar)", 350, U::Comida, 35),
			        servido("Refresco", 150, U::Bebida, 4)};
			C[7] = {servido("Café con leche", 125, U::Bebida, 10), servido("Cortado", 100, U::Bebida, 8),
			        servido("Tostada con tomate", 150, U::Comida, 12), llevar("Bollo (para llevar)", 120, U::Comida, 12),
			        servido("Zumo de naranja", 200, U::Bebida, 6)};
			C[8] = {servido("Menú del día", 1100, U::Comida, 50), llevar("Paella (para llevar)", 1500, U::Comida, 45),
			        servido("Café", 125, U::Bebida, 10)};
			C[9] = {llevar("Caja de aspirinas", 350, U::Medicina, 15), llevar("Tiritas", 300, U::Medicina, 5),
			        llevar("Jarabe para la tos", 600, U::Medicina, 10), llevar("Crema solar", 1200, U::Ropa, 0, 1990)};
			// The lottery ticket is told from other games by "Bonoloto" in its name.
			C[10] = {llevar("Cajetilla de tabaco", 275, U::Tabaco), llevar("Mechero", 100, U::Arreglo), llevar("Sellos", 150, U::Escritura),
			         llevar("Periódico", 125, U::Lectura), llevar("Boleto de la Bonoloto", 100, U::Juego)};
			C[11] = {servido("Corte de pelo", 1200, U::Servicio), servido("Afeitado", 600, U::Servicio), llevar("Bote de champú", 500, U::Limpieza)};
			C[12] = {llevar("Hilo y aguja", 150, U::Arreglo), llevar("Botones", 100, U::Arreglo), llevar("Calcetines", 300, U::Ropa),
			         llevar("Ovillo de lana", 400, U::Arreglo)};
			C[13] = {llevar("Detergente", 450, U::Limpieza), llevar("Lejía", 120, U::Limpieza), llevar("Pastilla de jabón", 150, U::Limpieza),
			         llevar("Colonia", 900, U::Ropa)};
			C[14] = {llevar("Caja de clavos", 150, U::Arreglo), llevar("Bombilla", 200, U::Arreglo), llevar("Cinta aislante", 150, U::Arreglo),
			         llevar("Pilas", 300, U::Arreglo)};
			C[15] = {llevar("Zapatos", 6500, U::Ropa), llevar("Zapatillas de deporte", 7500, U::Ropa), llevar("Botas de campo", 9000, U::Ropa)};
			C[16] = {llevar("Periódico", 125, U::Lectura), llevar("Novela", 1800, U::Lectura), llevar("Cuaderno", 200, U::Escritura),
			         llevar("Bolígrafo", 50, U::Escritura), llevar("Mapa de carreteras", 1200, U::Lectura)};
			C[17] = {llevar("Gafas de sol", 6000, U::Ropa), servido("Revisión de la vista", 2000, U::Servicio)};
			// 18 the savings bank sells nothing.
			C[19] = {llevar("Alquiler de una película", 300, U::Pelicula), llevar("Alquiler de una novedad", 400, U::Pelicula),
			         llevar("Bolsa de chucherías", 100, U::Comida, 5)};
			C[20] = {servido("Llamada al extranjero", 500, U::Telefono), llevar("Tarjeta telefónica", 1000, U::Telefono),
			         servido("Alta de internet", 6000, U::Aparato)};
			C[21] = {llevar("Tarjeta de prepago", 2000, U::Telefono), llevar("Teléfono móvil", 15000, U::Telefono),
			         llevar("Funda", 1500, U::Ropa, 0, 2003), servido("Alta de internet", 6000, U::Aparato),
			         servido("Teléfono inteligente", 45000, U::Aparato, 0, 2007)};
			C[22] = {servido("Una hora de internet", 300, U::Lectura), servido("Refresco", 150, U::Bebida, 4)};
			// 23 the estate agent sells nothing.
			C[24] = {llevar("Pilas", 100, U::Arreglo), llevar("Linterna", 100, U::Arreglo), llevar("Paraguas", 100, U::Ropa),
			         llevar("Juguete", 100, U::Regalo)};
			// Same goods and prices, but separate ids: the first is 768 in trade 24 and 800 here.
			C[25] = C[24];
			C[26] = {llevar("Kebab (para llevar)", 500, U::Comida, 40), llevar("Durum (para llevar)", 550, U::Comida, 40),
			         llevar("Lata de refresco", 150, U::Bebida, 4)};
			C[27] = {servido("Revisión y limpieza", 3000, U::Servicio)};
			C[28] = {servido("Una sesión", 600, U::Ejercicio), llevar("Botella de agua", 100, U::Bebida, 4)};
			C[29] = {servido("Clase práctica", 3000, U::Servicio)};
			// The floppy disks pass 0 for both value and Desde, so that only the upper limit,
			// 2006, is narrowed.
			C[30] = {servido("Ordenador", 150000, U::Aparato), llevar("Caja de disquetes", 1000, U::Escritura, 0, 0, 2006),
			         llevar("CD virgen", 200, U::Escritura, 0, 1998, 2014), llevar("Ratón", 2000, U::Arreglo),
			         llevar("Videojuego", 6000, U::Juego)};
			C[31] = {llevar("Ramo de flores", 2500, U::Regalo), llevar("Una rosa", 300, U::Regalo), llevar("Maceta", 800, U::Regalo)};
			C[32] = {servido("Copa", 700, U::Bebida), servido("Cerveza", 400, U::Bebida, 2), servido("Refresco", 300, U::Bebida, 3)};
			// 33 the gold buyer sells nothing.
			C[34] = {llevar("Líquido de vapeo", 1500, U::Tabaco)};
			C[35] = {llevar("Saco de pienso", 1200, U::Regalo), servido("Consulta", 2500, U::Servicio)};
			C[36] = {servido("Manicura", 1500, U::Servicio), llevar("Crema de manos", 800, U::Ropa)};
			C[37] = {llevar("Lata de refresco", 60, U::Bebida, 4), llevar("Bolsa de patatas fritas", 100, U::Comida, 10),
			         llevar("Botella de agua", 70, U::Bebida, 4), llevar("Pan de molde", 180, U::Comida, 20),
			         llevar("Frutos secos", 150, U::Comida, 12)};
			C[38] = {servido("Excursión de un día en autocar", 3500, U::Viaje), servido("Fin de semana en la costa", 15000, U::Viaje),
			         servido("Vacaciones de una semana", 60000, U::Viaje), servido("Crucero por el Mediterráneo", 150000, U::Viaje, 0, 1998)};
			C[39] = {servido("Partida en la máquina", 25, U::Juego), servido("Partida de pinball", 25, U::Juego),
			         servido("Partida de futbolín", 25, U::Juego), servido("Refresco", 150, U::Bebida, 4)};
			C[40] = {servido("Partida de bolos", 500, U::Ejercicio), servido("Alquiler de zapatos", 200, U::Servicio),
			         servido("Refresco", 200, U::Bebida, 4)};
			// The grandstand entry has price 0 on purpose of the table: zero is a valid price and
			// not an empty entry.
			C[41] = {servido("Alquiler de la pista, una hora", 2500, U::Ejercicio), servido("Entrada a la grada", 0, U::Servicio)};
			C[42] = {servido("Entrada a la piscina", 350, U::Ejercicio), servido("Bono de diez baños", 3000, U::Ejercicio),
			         llevar("Gorro de baño", 300, U::Ropa)};
			return C;
		}

	namespace
	{
		// Built on first use, lives to the end.
		const std::array<std::vector<Articulo>, TiposDeLocal>& catalogo()
		{
			// The lists are not changed after this, so pointers and references handed out from
			// them stay valid for the rest of the run.
			static const std::array<std::vector<Articulo>, TiposDeLocal> C = construir_catalogos();
			return C;
		}

		// A fragment of an article's name and the number of days such an article keeps.
		struct Aguante { const char* Patron; int32_t Dias; };
		// Matching goes from top to bottom and the first hit wins. Fragments are compared exactly:
		// "tomates" catches the kilo of tomatoes but not the toast, whose name has "tomate".
		constexpr Aguante TablaDeAguante[] = {
			{"Barra", 2}, {"Hogaza", 3}, {"Pan de molde", 10}, {"Croissant", 3}, {"Napolitana", 3}, {"magdalenas", 7},
			{"Bollo", 3}, {"filetes", 3}, {"Pollo", 3}, {"Morcilla", 5}, {"merluza", 2}, {"sardinas", 2}, {"boquerones", 2},
			{"gambas", 2}, {"manzanas", 12}, {"plátanos", 7}, {"naranjas", 14}, {"tomates", 7}, {"leche", 7}, {"yogures", 15},
			{"huevos", 21}, {"Bocadillo", 1}};

		// Things that stay with the player after use.
		constexpr const char* Duraderos[] = {"Novela", "Mapa", "Teléfono", "Linterna", "Mechero", "Paraguas", "Zapatos", "Zapatillas",
		                                     "Botas", "Gafas", "Videojuego", "Ratón", "Funda", "Bolígrafo", "Cuaderno"};

		// Hunger counts upwards, so eating subtracts and stops at 0. The energy gain is 5 whatever
		// the food; only the hunger part depends on Valor.
		void comer(double& Hambre, double& Energia, double Valor)
		{
			Hambre = std::max(0.0, Hambre - Valor);
			Energia = std::clamp(Energia + 5.0, 0.0, 100.0);
		}
		// Changes energy alone and keeps it within 0 to 100.
		void animar(double& Energia, double Valor) { Energia = std::clamp(Energia + Valor, 0.0, 100.0); }

		// The lots of that article still holding units, oldest purchase first (list order among equal days).
		std::vector<LoteDeArticulo>::iterator mas_antiguo(std::vector<LoteDeArticulo>& Lotes, int16_t Id)
		{
			// Empty lots are passed over, so whatever is found has a unit to give; end() means
			// there is none. The strict comparison keeps the first of two lots bought on the same
			// day.
			auto Mejor = Lotes.end();
			for (auto It = Lotes.begin(); It != Lotes.end(); ++It)
				if (It->articulo == Id && It->cantidad > 0 && (Mejor == Lotes.end() || It->dia_de_compra < Mejor->dia_de_compra)) Mejor = It;
			return Mejor;
		}
	}

	// Finds Texto in the name from position Desde on, as a byte offset. A null text or a start
	// past the end counts as not found; the null test has to come before strlen, which cannot take
	// one.
	size_t Articulo::Buscar(const char* Texto, size_t Desde) const
	{
		if (Texto == nullptr) return npos;
		const size_t N = std::strlen(Texto);
		if (Desde > nombre.size()) return npos;
		const size_t P = nombre.find(std::string_view(Texto, N), Desde);
		return P == std::string_view::npos ? npos : P;
	}

	const std::vector<Articulo>& catalogo_de_tipo(TipoDeLocal Tipo)
	{
		// Static so that the reference returned for an unknown trade outlives the call.
		static const std::vector<Articulo> Vacio;
		return Tipo < TiposDeLocal ? catalogo()[Tipo] : Vacio;
	}

	// Splits the id back into trade and position: 195 >> 5 is 6 and 195 & 31 is 3, the ham
	// sandwich of trade 6. The result is null for an id out of range or a position past the end of
	// its list, so callers must test it.
	const Articulo* articulo_por_id(uint16_t Id)
	{
		if (Id >= IdsDeArticulo) return nullptr;
		const std::vector<Articulo>& L = catalogo()[Id >> 5];
		const size_t Pos = Id & 31u;
		return Pos < L.size() ? &L[Pos] : nullptr;
	}

	// Days an article keeps after purchase, where 0 means it does not spoil. Goods that are not
	// food, drink or for cooking get 0, and so does food that matches no fragment, such as the tin
	// of tuna.
	int32_t dias_que_aguanta(const Articulo& A)
	{
		if (A.uso != U::Comida && A.uso != U::Bebida && A.uso != U::ParaCocinar) return 0;
		for (const Aguante& F : TablaDeAguante)
			if (A.Contiene(F.Patron)) return F.Dias;
		// Cooked takeaway dishes outside the table keep for one day.
		return A.Contiene("Kebab") || A.Contiene("Durum") || A.Contiene("Paella") ? 1 : 0;
	}

	// Takes from the oldest purchase, the same lot whose age usar_articulo tests. A lot that
	// reaches zero is erased, which invalidates iterators into Lotes.
	bool quitar_una_unidad(std::vector<LoteDeArticulo>& Lotes, int16_t Id)
	{
		const auto It = mas_antiguo(Lotes, Id);
		if (It == Lotes.end()) return false;
		if (--It->cantidad < 1) Lotes.erase(It);
		return true;
	}

	// Applies the effect of one article and words it, without touching the player's lots; the
	// caller removes the unit according to gastado. Code 2 means it has to be done at home and 3
	// that nobody is there to receive the gift. Both refusals come before any change to hunger or
	// energy.
	ResultadoDeUso consumir_articulo(const Articulo& A, double& Hambre, double& Energia, const ContextoDeUso& C)
	{
		ResultadoDeUso R;
		// Lasting goods are recognised by name: a novel stays with the player after reading, a
		// newspaper is used up.
		R.gastado = std::none_of(std::begin(Duraderos), std::end(Duraderos), [&](const char* D) { return A.Contiene(D); });
		const std::string Nombre(A.nombre);
		// On refusal this fills in the result itself, so the caller only has to return R. Clearing
		// gastado keeps the article with the player.
		const auto en_casa = [&](const char* Fuera) {
			if (C.en_casa) return true;
			R.codigo = 2;
			R.gastado = false;
			R.texto = Fuera;
			return false;
		};
		switch (A.uso)
		{
		case U::Comida: comer(Hambre, Energia, A.Sacia()); R.texto = "Te comes: " + Nombre; break;
		case U::Bebida:
			// Coffee raises energy and leaves hunger alone; other drinks go through comer like
			// food. The fragment stops before the accented letter, so it does not depend on how
			// that letter is encoded.
			if (A.Contiene("Caf") || A.Contiene("Cortado"))
			{
				animar(Energia, A.Sacia());
				R.texto = "Te tomas el " + Nombre + ": te espabila";
			}
			else
			{
				comer(Hambre, Energia, A.Sacia());
				R.texto = "Te bebes: " + Nombre;
			}
			break;
		case U::ParaCocinar:
			if (!en_casa("Eso se cocina en casa: llevalo a la cocina")) return R;
			// A fixed amount, because the goods for cooking carry value 0 in the lists: hunger 60
			// falls to 15.
			comer(Hambre, Energia, 45.0);
			R.texto = "Cocinas en casa: " + Nombre + ", y comes a gusto";
			break;
		case U::Tabaco: animar(Energia, 3.0); R.texto = "Fumas: " + Nombre; break;
		case U::Medicina: animar(Energia, A.valor); R.texto = "Te tomas: " + Nombre + "; te encuentras mejor"; break;
		case U::Lectura: animar(Energia, 2.0); R.texto = "Lees: " + Nombre; break;
		case U::Pelicula:
			if (!en_casa("La pelicula se ve en casa, en el video")) return R;
			animar(Energia, 5.0);
			R.texto = C.ano < 2005 ? "Ves la pelicula en el video y la devuelves al videoclub" : "Ves la pelicula en casa y la devuelves al videoclub";
			break;
		case U::Telefono: R.texto = "Llamas a la familia: " + Nombre; break;
		case U::Regalo:
			if (C.persona.empty())
			{
				R.codigo = 3;
				R.gastado = false;
				R.texto = "Para regalarlo, acercate a alguien";
				return R;
			}
			R.texto = "Le regalas a " + C.persona + ": " + Nombre + ". Se le ilumina la cara";
			break;
		case U::Ropa: R.texto = "Te pones: " + Nombre; break;
		case U::Limpieza:
			if (!en_casa("Eso es para limpiar la casa")) return R;
			R.texto = "Limpias la casa con: " + Nombre;
			break;
		case U::Arreglo: R.texto = "Arreglas lo que hacia falta con: " + Nombre; break;
		case U::Juego:
			if (A.Contiene("Bonoloto"))
			{
				// Wins when the hash leaves remainder 0, one case in 50. The same semilla gives
				// the same outcome, so separate draws need different seeds.
				if (mezcla64(C.semilla ^ 0xb0u) % 50u != 0)
					R.texto = "Compruebas el boleto: no ha tocado";
				else
				{
					// Thirty times the ticket's price in that year's money. The prize is only
					// reported in the result; no money is added here.
					R.premio = precio_indexado(C.ano, A.precio) * 30;
					R.texto = "¡Te ha tocado la Bonoloto! " + texto_de_dinero(C.ano, R.premio);
				}
			}
			else
				R.texto = "Juegas un rato: " + Nombre;
			break;
		case U::Escritura: R.texto = A.Contiene("Sellos") ? std::string("Escribes una carta y la echas al buzon") : "Escribes con: " + Nombre; break;
		case U::Servicio: R.texto = "Hecho: " + Nombre; break;
		case U::Ejercicio:
			// Exercise costs 15 energy and stops at 0, so it also works for a tired player with 10
			// left.
			Energia = std::clamp(Energia - 15.0, 0.0, 100.0);
			R.texto = "Haces ejercicio: cansado, pero a gusto";
			break;
		case U::Viaje: R.texto = "Reservas: " + Nombre; break;
		case U::Aparato: R.texto = "Te llevas: " + Nombre; break;
		default: R.texto.clear(); break;
		}
		return R;
	}

	// Entry point for using something carried. Code 1 means the player has none, 4 that it had
	// spoiled and was thrown away; the rest come from consumir_articulo.
	ResultadoDeUso usar_articulo(std::vector<LoteDeArticulo>& Lotes, double& Hambre, double& Energia, uint16_t Id, const ContextoDeUso& C)
	{
		const Articulo* A = articulo_por_id(Id);
		// Lots keep the id as a signed 16-bit number, so it is converted once here for the
		// comparisons.
		const int16_t Clave = int16_t(Id);
		int64_t Total = 0;
		// Units are added up over all lots of the article, in 64 bits so large counts do not
		// overflow.
		for (const LoteDeArticulo& L : Lotes)
			if (L.articulo == Clave) Total += L.cantidad;
		if (A == nullptr || Lotes.empty() || Total <= 0) return ResultadoDeUso{1, false, 0, "No lo llevas"};

		const int32_t Dias = dias_que_aguanta(*A);
		const auto Viejo = mas_antiguo(Lotes, Clave);
		// The last day still counts as good: a loaf that keeps 2 days, bought on day 10, is fine
		// on day 12 and stale on 13. The oldest lot decides, even when fresher units are carried.
		if (Dias < 1 || Viejo == Lotes.end() || int64_t(C.hoy) - Viejo->dia_de_compra <= Dias)
		{
			ResultadoDeUso R = consumir_articulo(*A, Hambre, Energia, C);
			// A refused use or a lasting article leaves the lots as they were.
			if (R.codigo == 0 && R.gastado) quitar_una_unidad(Lotes, Clave);
			return R;
		}

		// Must be worked out before the unit is removed, since that may erase the lot Viejo points
		// to.
		const int64_t Hace = int64_t(C.hoy) - Viejo->dia_de_compra;
		quitar_una_unidad(Lotes, Clave);
		if (A->Contiene("Barra") || A->Contiene("Hogaza"))
		{
			// Stale bread is still eaten, for half its value: a loaf worth 30 takes 15 off hunger.
			comer(Hambre, Energia, A->valor * 0.5);
			return ResultadoDeUso{0, true, 0, "El pan esta duro, pero te lo comes"};
		}
		// Other spoiled food has no effect on hunger or energy, but its unit is already gone from
		// the lot.
		return ResultadoDeUso{4, true, 0, std::string(A->nombre) + " se ha puesto malo (lo compraste hace " + std::to_string(Hace) + " dias): lo tiras"};
	}
}
