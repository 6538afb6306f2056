/*
 * Works out how a course begins from a mode, a seed and an optional scene: date, money, household,
 * phone book and the guide for the first day. The constructor settles mode and placement first,
 * because the family, the agenda and the guide are then built in that order, each from what is
 * already set. Seeded choices hash the seed with a salt and an index instead of advancing a shared
 * state, so adding a draw leaves the others alone. Places around the house are kept in its own
 * frame and turned into world coordinates with integer trigonometry, angles being in hundredths of
 * a degree.
 */
#include "Vida/curso.h"

#include "Calendario/fecha_civil.h"
#include "Celdas/modelo_de_escena.h"
#include "Geo/mezcla_semilla.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mulvo::escena
{
	namespace
	{
		constexpr std::string_view Mujeres[16] = {"Carmen", "Maria", "Pilar", "Ana", "Isabel", "Dolores", "Rosa", "Marta",
		                                          "Laura", "Cristina", "Teresa", "Elena", "Lucia", "Sara", "Beatriz", "Paula"};
		constexpr std::string_view Hombres[16] = {"Jose", "Antonio", "Manuel", "Francisco", "Juan", "Javier", "Carlos", "David",
		                                          "Miguel", "Luis", "Jorge", "Alberto", "Sergio", "Pedro", "Rafael", "Daniel"};

		// Plain % keeps the sign of V: -9000 % 36000 is -9000, while this gives 27000.
		int32_t resto_no_negativo(int64_t V, int64_t M) { return int32_t(((V % M) + M) % M); }

		// Floor of the square root of a non-negative integer.
		int64_t raiz_del_cuadrado(uint64_t V)
		{
			// A double holds 53 bits, so for large V the estimate can miss by a little; the two
			// loops correct it with exact integer products.
			uint64_t R = uint64_t(std::sqrt(double(V)));
			while (R > 0 && R * R > V) --R;
			while ((R + 1) * (R + 1) <= V) ++R;
			return int64_t(R);
		}
	}

	// Sine times 1000, interpolated in a table with one entry every 10 degrees. For 4500 the entry
	// is 4 and the remainder 500, giving 643 + 500 * 123 / 1000 = 704.
	int32_t seno_en_milesimas(int32_t Angulo)
	{
		static constexpr int32_t Tabla[10] = {0, 174, 342, 500, 643, 766, 866, 940, 985, 1000};
		const int32_t A = resto_no_negativo(Angulo, 36000);
		// The second half-turn is the first one negated. The reduced angle is below 18000, so the
		// recursion goes one level deep.
		if (A >= 18000) return -seno_en_milesimas(A - 18000);
		const int32_t M = A > 9000 ? 18000 - A : A;
		const int32_t I = M / 1000;
		// Reached only at exactly 9000; without it the interpolation would read past the table's
		// end.
		if (I >= 9) return 1000;
		return Tabla[I] + (M % 1000) * (Tabla[I + 1] - Tabla[I]) / 1000;
	}

	int32_t rumbo_en_centesimas(int64_t Dx, int64_t Dy)
	{
		// A null vector has no direction, and it would also make the division below divide by
		// zero.
		if (Dx == 0 && Dy == 0) return 0;
		const int64_t P = Dx < 0 ? -Dx : Dx, Q = Dy < 0 ? -Dy : Dy;
		const int64_t R = 1000 * std::min(P, Q) / std::max(P, Q);
		// Arctangent by polynomial, with R the shorter side over the longer in thousandths. R =
		// 1000 gives exactly 4500; R = 500 gives 2250 + 397 = 2647, against a true 2657. The
		// product runs into the millions of millions, so it needs 64 bits.
		const int64_t A = 45 * R / 10 - ((R - 1000) * (663 * R / 1000 + 2447) * R * 5730) / 10000000000LL;
		// The angle covers only the first 45 degrees; these steps unfold it to the full turn. For
		// (-1, -1) it goes 4500, 13500, -13500 and finally 22500.
		int64_t Angulo = P >= Q ? A : 9000 - A;
		if (Dx < 0) Angulo = 18000 - Angulo;
		if (Dy < 0) Angulo = -Angulo;
		return resto_no_negativo(Angulo, 36000);
	}

	std::vector<MiembroDeLaFamilia> familia_del_curso(uint64_t Semilla, int32_t Cuantos)
	{
		static constexpr uint8_t Parentescos[4] = {0, 1, 2, 4};
		static constexpr int64_t Xs[4] = {4400, 4700, 4200, 4850}, Ys[4] = {-1100, 1100, -2000, 2000};
		std::vector<MiembroDeLaFamilia> Familia;
		for (int32_t I = 0; I < std::clamp(Cuantos, 0, 4); ++I)
		{
			const uint64_t G = mezcla_semilla(Semilla, 4010, uint64_t(I));
			MiembroDeLaFamilia M;
			M.Parentesco = Parentescos[I];
			// Bits 0 and 1 of G pick the variant, bits 8 to 11 the name and bits 16 up the age, so
			// the choices don't share bits.
			if (M.Parentesco == 2 && (G & 1)) M.Parentesco = 3;
			if (M.Parentesco == 4 && (G & 2)) M.Parentesco = 5;
			const bool Mujer = M.Parentesco == 0 || M.Parentesco == 2 || M.Parentesco == 4;
			const size_t Indice = (G >> 8) & 15;
			M.Nombre = Mujer ? Mujeres[Indice] : Hombres[Indice];
			const uint64_t K = G >> 16;
			// Ages run from 42 to 53 for kinds 0 and 1, from 12 to 21 for 2 and 3, and from 68 to
			// 81 for 4 and 5.
			M.Edad = M.Parentesco <= 1 ? int32_t(42 + K % 12) : M.Parentesco <= 3 ? int32_t(12 + K % 10) : int32_t(68 + K % 14);
			M.X = Xs[I];
			M.Y = Ys[I];
			Familia.push_back(M);
		}
		return Familia;
	}

	Agenda agenda_del_curso(uint64_t Semilla, const std::vector<MiembroDeLaFamilia>& Familia, bool TieneFijo)
	{
		Agenda A;
		// One prefix, 910 to 989, serves the whole agenda.
		const int32_t Prefijo = int32_t(910 + mezcla_semilla(Semilla, 166, 0) % 80);
		auto Anadir = [&](std::string_view Nombre, uint8_t Tipo, uint64_t K, std::string_view Respuesta) {
			// Entries beyond the array's capacity are dropped silently, so the order of the calls
			// below decides which ones survive.
			if (A.Cuantas >= A.Entradas.size()) return;
			// K identifies the entry, not its place in the list, so a number stays the same
			// whether or not the house has a phone. Family members take K from 1 up and must stay
			// below 20, where the services begin.
			A.Entradas[A.Cuantas++] = {Nombre, Tipo, Prefijo, int32_t(100000 + mezcla_semilla(Semilla, 167, K) % 900000), Respuesta};
		};
		if (TieneFijo) Anadir("Casa (tu fijo)", 0, 0, "Comunica: eres tu.");
		for (size_t I = 0; I < Familia.size(); ++I)
			Anadir(Familia[I].Nombre, 0, I + 1, "Estoy en casa, ven a hablar conmigo en vez de gastar el telefono.");
		Anadir("Ayuntamiento", 1, 20, "Ayuntamiento, buenos dias. Horario de 9 a 14.");
		Anadir("Medico de guardia", 1, 21, "Centro de salud. Si es urgente, vaya a la carretera y pare un coche.");
		Anadir("Taxi", 1, 22, "Taxi. Estoy en la carretera en veinte minutos.");
		Anadir("Tienda de telefonos", 1, 23, "Tenemos moviles desde 35.000 pesetas. Traiga el dinero y el DNI.");
		Anadir("Vecina de la carretera", 2, 30, "Si necesitas lena hay una pila junto al camino, cogela.");
		return A;
	}

	void Curso::EnElMundo(int64_t A, int64_t B, int64_t& OutX, int64_t& OutY) const
	{
		// The cosine is the sine a quarter turn ahead. With Rumbo = 9000, C is 0 and S is 1000, so
		// the local point (100, 0) lands 100 further along Y.
		const int64_t C = seno_en_milesimas(Rumbo + 9000), S = seno_en_milesimas(Rumbo);
		OutX = X + (A * C - B * S) / 1000;
		OutY = Y + (A * S + B * C) / 1000;
	}

	std::vector<PasoDeGuia> guia_del_primer_dia(const ModeloDeEscena* Escena, const Curso& C)
	{
		std::vector<PasoDeGuia> Guia;
		// Distances are measured from the scene's start, or from the world origin when there is no
		// scene.
		const int64_t CasaX = Escena ? Escena->Inicio.X : 0, CasaY = Escena ? Escena->Inicio.Y : 0;
		auto Anadir = [&](uint8_t Id, uint8_t Clase, std::string_view Titulo, std::string_view Pista, int64_t X, int64_t Y, int64_t Z) {
			// The steps below add up to eight at most, so this limit is just enough; a ninth would
			// vanish without notice.
			if (Guia.size() >= 8) return;
			const int64_t Dx = X - CasaX, Dy = Y - CasaY;
			Guia.push_back({Titulo, Pista, Clase, X, Y, Z, raiz_del_cuadrado(uint64_t(Dx * Dx) + uint64_t(Dy * Dy)), Id});
		};
		auto EnCasa = [&](uint8_t Id, uint8_t Clase, std::string_view Titulo, std::string_view Pista, int64_t A, int64_t B) {
			int64_t X = 0, Y = 0;
			C.EnElMundo(A, B, X, Y);
			Anadir(Id, Clase, Titulo, Pista, X, Y, C.Z);
		};
		const bool HayVia = Escena && Escena->Via.Valido;
		if (C.TieneCasa) EnCasa(1, 0, "Sal de casa", "La puerta esta enfrente. Fuera hay un buzon.", C.Largo / 2 + 1500, 0);
		EnCasa(2, 1, "Abre el buzon", "Hay una carta con lo que te toca hacer hoy.", C.PosBuzon[0], C.PosBuzon[1]);
		if (!C.Familia.empty())
			EnCasa(3, 3, "Habla con tu familia", "Alguien de casa tiene algo que decirte.", C.Familia[0].X, C.Familia[0].Y);
		// The house phone and the roadside booth are alternatives under the same id 4; with
		// neither phone nor road the step is left out.
		if (C.TieneFijo)
			EnCasa(4, 2, "Llama desde el fijo", "La agenda esta junto al telefono. Prueba el taxi.", C.PosTelefono[0], C.PosTelefono[1]);
		else if (HayVia)
			Anadir(4, 2, "Ve a la cabina de la carretera", "Sin fijo en casa: la cabina esta en la via.", Escena->Via.X, Escena->Via.Y, Escena->Via.Z);
		EnCasa(6, 1, "Coge lena o tala un arbol", "E en la pila o en un arbol. Las rocas se minan.", C.PosLena[0], C.PosLena[1]);
		EnCasa(7, 1, "Saca agua del pozo", "Detras de la casa. Cada cubo cuenta.", C.PosPozo[0], C.PosPozo[1]);
		// Ids don't follow list order: 5 comes after 6 and 7, so a step must be looked up by id,
		// not by position.
		if (HayVia) Anadir(5, 0, "Baja a la carretera", "Pisa la calzada: por ahi pasa todo.", Escena->Via.X, Escena->Via.Y, Escena->Via.Z);
		if (Escena && Escena->Mirador.Valido)
			Anadir(8, 0, "Sube al mirador", "Desde arriba entiendes el terreno que sera tuyo.", Escena->Mirador.X, Escena->Mirador.Y, Escena->Mirador.Z);
		return Guia;
	}

	Curso::Curso(const ModeloDeEscena* Escena, uint8_t ModoDeInicio, uint64_t SemillaDelCurso, int32_t CuantosEnCasa)
		: Modo(ModoDeInicio), Semilla(SemillaDelCurso)
	{
		auto H = [&](uint64_t Sal, uint64_t Indice) { return mezcla_semilla(Semilla, Sal, Indice); };
		// Every course starts on day 0 of the one calendar, whatever its mode and seed.
		const FechaCivil Inicio = fecha_de_dia(0);
		AnoInicial = Inicio.Anio;
		MesInicial = Inicio.Mes;
		DiaInicial = Inicio.Dia;
		int32_t Cuantos = 0;
		switch (Modo)
		{
		// Gives 5000 to 9000 in thousands and two to four people at home.
		case 0: Dinero = int32_t(5000 + 1000 * (H(209, 0) % 5)); TieneFijo = 1; Cuantos = int32_t(2 + H(250, 0) % 3); break;
		case 1: Dinero = 15000; TieneFijo = H(126, 0) % 4 != 0; break;
		// Gives 0 to 20000 in thousands, a phone for half of the hash values and zero to four
		// people at home.
		case 2: Dinero = int32_t(1000 * (H(209, 1) % 21)); TieneFijo = H(126, 1) % 2 == 0; Cuantos = int32_t(H(250, 1) % 5); break;
		// The only mode that reads CuantosEnCasa.
		case 3: Dinero = 10000; TieneFijo = H(126, 0) % 4 != 0; Cuantos = std::clamp(CuantosEnCasa, 0, 4); break;
		// Other modes keep the members' default money and phone, with nobody at home.
		default: break;
		}
		if (Escena)
		{
			X = Escena->Inicio.X;
			Y = Escena->Inicio.Y;
			Z = Escena->Inicio.Z - 1500;
			Rumbo = rumbo_en_centesimas(Escena->Inicio.RumboX, Escena->Inicio.RumboY);
		}
		TieneCasa = Modo != 4;
		if (Modo == 4) Largo = 3000, Ancho = 3000, Alto = 1800;
		Familia = familia_del_curso(Semilla, Cuantos);
		Agenda = agenda_del_curso(Semilla, Familia, TieneFijo != 0);
		// Must stay last: the guide reads position, heading, house, phone and family from this
		// object while it is still being constructed.
		Guia = guia_del_primer_dia(Escena, *this);
	}

	// Dia counts from the course's start, so 0 is the first day itself. The initialiser is in day,
	// month, year order.
	FechaCivil fecha_de_hoy(const Curso& C, int32_t Dia)
	{
		FechaCivil F{C.DiaInicial, C.MesInicial, C.AnoInicial};
		return sumar_dias(F, Dia);
	}
}
