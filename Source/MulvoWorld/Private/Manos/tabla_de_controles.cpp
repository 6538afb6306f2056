/*
 * Keeps the key bindings and control options, changes them, and turns them into text and back. A
 * binding change is made in the table itself, checked with the clash search and undone if it is
 * refused; the text reader applies its lines first and takes back clashing keys at the end. Rows
 * are found by action id, and a row found that way has a definition, which callers use without
 * testing it. Slots 0 and 1 hold keys that are not the gamepad's, slot 2 holds the gamepad's.
 */
#include "Manos/tabla_de_controles.h"
#include "Manos/lectura_de_controles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace mulvo::escena
{
	// Each row keeps a pointer to its definition, not a copy, so the definitions must outlive
	// every table built from them.
	std::vector<ControlDeAccion> controles_por_defecto()
	{
		std::vector<ControlDeAccion> Filas;
		Filas.reserve(definiciones_de_acciones().size());
		for (const DefinicionDeAccion& D : definiciones_de_acciones())
		{
			const std::array<std::string_view, 3> Teclas = D.TeclasPorDefecto();
			Filas.push_back({&D, {std::string(Teclas[0]), std::string(Teclas[1]), std::string(Teclas[2])}, D.AlternarTecladoPorDefecto(),
			                 D.AlternarMandoPorDefecto()});
		}
		return Filas;
	}

	bool es_alternable(const DefinicionDeAccion& D) { return D.Alternable(); }

	// The result points into Acciones, so adding or removing rows can leave it dangling.
	const ControlDeAccion* TablaDeControles::BuscarAccion(std::string_view Id) const
	{
		for (const ControlDeAccion& C : Acciones)
			if (C.Definicion && C.Definicion->Id == Id) return &C;
		return nullptr;
	}

	std::string TablaDeControles::NombreVisible(std::string_view Id) const
	{
		const ControlDeAccion* F = BuscarAccion(Id);
		// An unknown id is shown as it stands, so the caller gets some text either way.
		return std::string(F ? F->Definicion->Descripcion : Id);
	}

	ControlDeAccion* TablaDeControles::BuscarAccion(std::string_view Id)
	{
		// The cast only takes off the const added by calling through a const reference; this table
		// itself is not const here.
		return const_cast<ControlDeAccion*>(static_cast<const TablaDeControles&>(*this).BuscarAccion(Id));
	}

	// Paso matters only to options 2, 3 and 5; the others flip whatever its value. An unknown
	// option changes nothing.
	void TablaDeControles::FijarOpcion(uint8 Opcion, int32 Paso)
	{
		ControlDeAccion* Correr = BuscarAccion("correr");
		switch (Opcion)
		{
		case 0:
			if (Correr) Correr->AlternarTeclado = !Correr->AlternarTeclado;
			break;
		case 1:
			if (Correr) Correr->AlternarMando = !Correr->AlternarMando;
			break;
		case 2: ZonaMuerta = std::clamp(ZonaMuerta + float(Paso) * 0.05f, 0.05f, 0.4f); break;
		case 3: SensibilidadMando = std::clamp(SensibilidadMando + float(Paso) * 0.15f, 0.25f, 3.0f); break;
		case 4: InvertirYMando = !InvertirYMando; break;
		// Steps round three styles without going below zero: adding 4 is one forward and adding 2
		// is one back. From 0, forward gives 4 % 3 = 1 and back gives 2 % 3 = 2. A Paso of 0
		// counts as back.
		case 5: Iconos = uint8((Iconos + (Paso > 0 ? 4 : 2)) % 3); break;
		case 6:
			if (ControlDeAccion* A = BuscarAccion("agacharse"))
			{
				// The keyboard flag decides for both devices, so if they differed they are equal
				// afterwards.
				const bool Nuevo = !A->AlternarTeclado;
				A->AlternarTeclado = A->AlternarMando = Nuevo;
			}
			break;
		case 7: Cabeceo = !Cabeceo; break;
		case 8: CamaraLentaRueda = !CamaraLentaRueda; break;
		case 9: Vibracion = !Vibracion; break;
		case 10: AyudaMira = !AyudaMira; break;
		case 11:
			Pistas = !Pistas;
			// Switched back on, every hint may show again.
			if (Pistas) PistasVistas.clear();
			break;
		default: break;
		}
	}

	// Returns views into the row's strings and its definition, valid only while those stay
	// unchanged. Empty slots are left out, so a place in this list is not a slot number.
	std::vector<std::string_view> TablaDeControles::TeclasDe(const ControlDeAccion& Fila)
	{
		std::vector<std::string_view> R;
		for (const std::string& T : Fila.Teclas)
			if (!T.empty()) R.push_back(T);
		if (Fila.Definicion)
			for (std::string_view T : Fila.Definicion->TeclasFijas)
				if (!T.empty()) R.push_back(T);
		return R;
	}

	namespace
	{
		bool PuedenChocar(const DefinicionDeAccion& A, const DefinicionDeAccion& B)
		{
			// Layer 0 is active alongside every other layer for this test; two different layers
			// clash only if one of them is 0.
			if (A.Capa != B.Capa && A.Capa != 0 && B.Capa != 0) return false;
			// Rows that drive the same engine action may share a key.
			if (A.AccionDelMotor() == B.AccionDelMotor()) return false;
			// A tap and a hold of the same key are two gestures, not a clash.
			const uint8 Tocar = uint8(ModoDeTecla::Tocar), Mantener = uint8(ModoDeTecla::Mantener);
			return !((A.Disparo() == Tocar && B.Disparo() == Mantener) || (A.Disparo() == Mantener && B.Disparo() == Tocar));
		}

		bool ChocaAlguno(const std::vector<ChoqueDeTeclas>& Choques, std::string_view Id)
		{
			return std::any_of(Choques.begin(), Choques.end(), [Id](const ChoqueDeTeclas& C) { return C.A == Id || C.B == Id; });
		}
	}

	std::vector<ChoqueDeTeclas> TablaDeControles::Choques() const
	{
		// Only rows that share a key can clash: the keys are sorted to find them, and the clashes
		// are put back in table order (earlier row, later row, the key's place in the later row).
		struct Uso
		{
			std::string_view Tecla;
			uint32 Fila, Lugar;
		};
		std::vector<Uso> Usos;
		Usos.reserve(Acciones.size() * 4);
		for (size_t I = 0; I < Acciones.size(); ++I)
		{
			// Rows without a definition must stay out here, because the pair test below
			// dereferences the definition.
			if (!Acciones[I].Definicion) continue;
			uint32 Lugar = 0;
			for (std::string_view K : TeclasDe(Acciones[I])) Usos.push_back({K, uint32(I), Lugar++});
		}
		std::sort(Usos.begin(), Usos.end(), [](const Uso& A, const Uso& B) { return A.Tecla != B.Tecla ? A.Tecla < B.Tecla : A.Fila < B.Fila; });
		struct Hallado
		{
			uint32 A, B, Lugar;
			std::string_view Tecla;
		};
		std::vector<Hallado> Hallados;
		for (size_t G = 0; G < Usos.size();)
		{
			size_t Fin = G + 1;
			while (Fin < Usos.size() && Usos[Fin].Tecla == Usos[G].Tecla) ++Fin;
			for (size_t J = G + 1; J < Fin; ++J)
				for (size_t I = G; I < J; ++I)
				{
					// Each earlier row once, however many of its slots hold the key.
					if (Usos[I].Fila == Usos[J].Fila || (I > G && Usos[I - 1].Fila == Usos[I].Fila)) continue;
					// If rows 2, 2 and 5 hold a key, the pair 2 and 5 is found once. If rows 2, 5
					// and 5 hold it, the pair is found twice, with a different place each time.
					if (PuedenChocar(*Acciones[Usos[I].Fila].Definicion, *Acciones[Usos[J].Fila].Definicion))
						Hallados.push_back({Usos[I].Fila, Usos[J].Fila, Usos[J].Lugar, Usos[J].Tecla});
				}
			G = Fin;
		}
		std::sort(Hallados.begin(), Hallados.end(), [](const Hallado& X, const Hallado& Y) {
			return X.A != Y.A ? X.A < Y.A : X.B != Y.B ? X.B < Y.B : X.Lugar < Y.Lugar;
		});
		std::vector<ChoqueDeTeclas> R;
		R.reserve(Hallados.size());
		// The key text is copied because the views point into row strings, which callers change
		// while they still hold the clashes.
		for (const Hallado& H : Hallados) R.push_back({std::string(H.Tecla), Acciones[H.A].Definicion->Id, Acciones[H.B].Definicion->Id});
		return R;
	}

	bool tecla_cabe_en_ranura(std::string_view Tecla, int32 Ranura)
	{
		if (Ranura < 0 || Ranura > 2) return false;
		// Only slot 1 may be left empty; slots 0 and 2 must keep a key.
		if (Tecla.empty()) return Ranura == 1;
		const bool bDelMando = Tecla.substr(0, 8) == "Gamepad_";
		return bDelMando == (Ranura == 2);
	}

	// Codes: 4 for an unknown action, 1 for one that cannot be reassigned, 2 for a key that does
	// not fit the slot, 3 for a clash. The slot check must come before the slot is used as an
	// index.
	ResultadoDeReasignar TablaDeControles::Reasignar(std::string_view Accion, std::string_view Tecla, int32 Ranura)
	{
		ControlDeAccion* Fila = BuscarAccion(Accion);
		if (!Fila) return {4, {}};
		if (!Fila->Definicion->Reasignable) return {1, {}};
		if (!tecla_cabe_en_ranura(Tecla, Ranura)) return {2, {}};
		std::string Antes = Fila->Teclas[size_t(Ranura)];
		// The clash search reads the live table, so the new key goes in before it is known to be
		// acceptable.
		Fila->Teclas[size_t(Ranura)] = std::string(Tecla);
		ResultadoDeReasignar R;
		// Only clashes that involve this action count; one between two other actions does not stop
		// the change.
		for (ChoqueDeTeclas& C : Choques())
			if (C.A == Accion || C.B == Accion) R.Choques.push_back(std::move(C));
		if (R.Choques.empty()) return R;
		Fila->Teclas[size_t(Ranura)] = std::move(Antes);
		R.Codigo = 3;
		return R;
	}

	// Gives Tecla to A and A's former key to each slot of B that held Tecla. Unlike a plain
	// reassignment, it succeeds only if the whole table ends up without a clash.
	bool TablaDeControles::Intercambiar(std::string_view AccionA, int32 Ranura, std::string_view Tecla, std::string_view AccionB)
	{
		ControlDeAccion* A = BuscarAccion(AccionA);
		ControlDeAccion* B = BuscarAccion(AccionB);
		if (!A || !B || A == B || Ranura < 0 || Ranura > 2 || !A->Definicion->Reasignable || !B->Definicion->Reasignable) return false;
		const std::string Vieja = A->Teclas[size_t(Ranura)];
		// Undoing needs the exact slots: another slot of B may have held A's former key from the
		// start, and a search by key would overwrite it too.
		std::array<bool, 3> Cambiadas{};
		for (size_t S = 0; S < 3; ++S)
			if (B->Teclas[S] == Tecla)
			{
				B->Teclas[S] = Vieja;
				Cambiadas[S] = true;
			}
		A->Teclas[size_t(Ranura)] = std::string(Tecla);
		if (Choques().empty()) return true;
		for (size_t S = 0; S < 3; ++S)
			if (Cambiadas[S]) B->Teclas[S] = std::string(Tecla);
		A->Teclas[size_t(Ranura)] = Vieja;
		return false;
	}

	// Lists the actions of other layers that use the same key, which the clash search lets pass.
	// Layer 0 is left out on both sides because it shares its keys with every layer and is judged
	// there.
	std::vector<const DefinicionDeAccion*> TablaDeControles::OtrasSituaciones(std::string_view Accion, std::string_view Tecla) const
	{
		std::vector<const DefinicionDeAccion*> R;
		const ControlDeAccion* Fila = BuscarAccion(Accion);
		if (!Fila || Tecla.empty()) return R;
		const uint8 Capa = Fila->Definicion->Capa;
		for (const ControlDeAccion& F : Acciones)
		{
			if (&F == &Fila[0] || !F.Definicion || F.Definicion->Capa == Capa || F.Definicion->Capa == 0 || Capa == 0) continue;
			const std::vector<std::string_view> K = TeclasDe(F);
			if (std::find(K.begin(), K.end(), Tecla) != K.end()) R.push_back(F.Definicion);
		}
		return R;
	}

	std::string TablaDeControles::EtiquetaDe(uint8 Estilo, std::string_view Accion) const
	{
		const ControlDeAccion* Fila = BuscarAccion(Accion);
		if (!Fila) return {};
		// Style 0 shows slot 0, or slot 1 when slot 0 is empty; any other style shows the gamepad
		// slot.
		const std::string& Tecla = Estilo != 0 ? Fila->Teclas[2] : !Fila->Teclas[0].empty() ? Fila->Teclas[0] : Fila->Teclas[1];
		if (Tecla.empty()) return {};
		return "[" + etiqueta_de_tecla(Tecla, Estilo) + "]";
	}

	std::vector<std::string_view> acciones_reasignables(const TablaDeControles& Tabla)
	{
		std::vector<std::string_view> R;
		for (const ControlDeAccion& F : Tabla.Acciones)
			if (F.Definicion && F.Definicion->Reasignable) R.push_back(F.Definicion->Id);
		return R;
	}

	// ---- The controls file

	namespace
	{
		constexpr std::string_view Cabecera = "mulvo.controles.v1";

		// A decimal number read from the start of the value (spaces first allowed, anything after ignored).
		bool LeerDecimal(std::string_view V, float& Salida)
		{
			size_t I = 0;
			while (I < V.size() && (V[I] == ' ' || V[I] == '\t')) ++I;
			// strtof needs a terminated string, which a view into the middle of the text does not
			// give.
			const std::string Copia(V.substr(I));
			if (Copia.empty()) return false;
			char* Fin = nullptr;
			const float F = std::strtof(Copia.c_str(), &Fin);
			// On failure Salida is untouched, so the option keeps the value it had. "0.2x" reads
			// as 0.2, while "x" fails.
			if (Fin == Copia.c_str() || !std::isfinite(F)) return false;
			Salida = F;
			return true;
		}

		std::string Decimal(float V)
		{
			char B[32];
			std::snprintf(B, sizeof B, "%.2f", double(V));
			return B;
		}

		struct Deshacer
		{
			// The row is kept as an index and Antes is the key the slot held just before this one
			// change.
			size_t Fila;
			size_t Ranura;
			std::string Antes;
		};
	}

	// Options are written out, but keys and toggles only where they differ from the defaults, so
	// an untouched action follows its definition when the text is read back.
	std::string texto_de_controles(const TablaDeControles& T)
	{
		std::string S;
		S.reserve(512);
		auto Linea = [&S](std::string_view A, std::string_view B) {
			S.append(A);
			S.append(B);
			S.push_back('\n');
		};
		auto Bit = [](bool B) { return B ? "1" : "0"; };
		// This line has no equals sign, so the reader passes over it without counting it.
		Linea(Cabecera, "");
		Linea("zona_muerta=", Decimal(T.ZonaMuerta));
		Linea("sensibilidad_mando=", Decimal(T.SensibilidadMando));
		Linea("invertir_y_mando=", Bit(T.InvertirYMando));
		Linea("iconos=", std::to_string(int(T.Iconos)));
		Linea("cabeceo=", Bit(T.Cabeceo));
		Linea("camara_lenta_rueda=", Bit(T.CamaraLentaRueda));
		Linea("vibracion=", Bit(T.Vibracion));
		Linea("ayuda_mira=", Bit(T.AyudaMira));
		Linea("pistas=", Bit(T.Pistas));
		if (!T.PistasVistas.empty()) Linea("pistas_vistas=", T.PistasVistas);
		for (const ControlDeAccion& F : T.Acciones)
		{
			const DefinicionDeAccion* D = F.Definicion;
			if (!D) continue;
			const std::array<std::string_view, 3> Fabrica = D->TeclasPorDefecto();
			// A cleared slot is written as "-", which the reader turns back into an empty key.
			for (size_t R = 0; R < 3; ++R)
				if (F.Teclas[R] != Fabrica[R])
					Linea("tecla." + std::string(D->Id) + "." + char('0' + R) + "=", F.Teclas[R].empty() ? std::string("-") : F.Teclas[R]);
			// One digit for the keyboard, then one for the gamepad: "10" means toggling on the
			// keyboard only. Both are written even if just one differs.
			if (D->Alternable() && (F.AlternarTeclado != D->AlternarTecladoPorDefecto() || F.AlternarMando != D->AlternarMandoPorDefecto()))
				Linea("alternar." + std::string(D->Id) + "=", std::string(Bit(F.AlternarTeclado)) + Bit(F.AlternarMando));
		}
		return S;
	}

	// An empty function means that key names are not checked against a known list.
	TablaDeControles leer_texto_de_controles(std::string_view Texto) { return leer_texto_de_controles_con_teclas(Texto, {}, nullptr); }

	TablaDeControles leer_texto_de_controles_con_teclas(std::string_view Texto, const std::function<bool(std::string_view)>& EsTeclaConocida,
	                                                     int32* Rehusadas)
	{
		int32 Fuera = 0;
		// The count is added to, not reset, so the caller sets its starting value. The local
		// stands in when no count is wanted.
		if (!Rehusadas) Rehusadas = &Fuera;
		TablaDeControles T;
		std::vector<Deshacer> Cambios;
		// The slots a tecla line has set: a second line for one slot leaves the first one unused.
		std::vector<std::pair<size_t, int32>> Puestas;
		// A key name holds no control byte (a NUL left at its end would pass for the key without it).
		auto NombreLimpio = [](std::string_view N) {
			// Without the unsigned cast, bytes above 127 could be negative where char is signed,
			// and would be refused as control bytes.
			return std::none_of(N.begin(), N.end(), [](char C) { return static_cast<unsigned char>(C) < 32 || C == 127; });
		};
		auto IndiceDe = [&T](std::string_view Id) -> ControlDeAccion* { return T.BuscarAccion(Id); };
		size_t Inicio = 0;
		while (Inicio <= Texto.size())
		{
			size_t Fin = Texto.find('\n', Inicio);
			if (Fin == std::string_view::npos) Fin = Texto.size();
			std::string_view L = Texto.substr(Inicio, Fin - Inicio);
			// A last line without a newline sets this past the end and stops the loop; a final
			// newline just yields one more empty line, which is skipped.
			Inicio = Fin + 1;
			if (!L.empty() && L.back() == '\r') L.remove_suffix(1);
			const size_t Igual = L.find('=');
			if (L.empty() || Igual == std::string_view::npos) continue;
			const std::string_view K = L.substr(0, Igual), V = L.substr(Igual + 1);
			if (K == "zona_muerta") LeerDecimal(V, T.ZonaMuerta);
			else if (K == "sensibilidad_mando") LeerDecimal(V, T.SensibilidadMando);
			else if (K == "invertir_y_mando") T.InvertirYMando = V == "1";
			else if (K == "ayuda_mira") T.AyudaMira = V == "1";
			else if (K == "cabeceo") T.Cabeceo = V != "0";
			else if (K == "camara_lenta_rueda") T.CamaraLentaRueda = V != "0";
			else if (K == "vibracion") T.Vibracion = V != "0";
			else if (K == "pistas") T.Pistas = V != "0";
			else if (K == "pistas_vistas") T.PistasVistas = std::string(V);
			else if (K == "iconos")
			{
				const int N = V.empty() ? 0 : V[0] - '0';
				T.Iconos = uint8(N >= 0 && N <= 2 ? N : 0);
			}
			else if (K.substr(0, 6) == "tecla.")
			{
				const std::string_view Resto = K.substr(6);
				// The last dot is the one that counts, so an id may contain dots. "correr.1" has
				// its dot at 6, and 6 + 2 is the length 8, leaving exactly one digit for the slot.
				const size_t Punto = Resto.rfind('.');
				if (Punto == std::string_view::npos || Punto + 2 != Resto.size() || Resto[Punto + 1] < '0' || Resto[Punto + 1] > '2')
				{
					++*Rehusadas;
					continue;
				}
				const int32 Ranura = Resto[Punto + 1] - '0';
				ControlDeAccion* F = IndiceDe(Resto.substr(0, Punto));
				if (!F || !F->Definicion->Reasignable)
				{
					++*Rehusadas;
					continue;
				}
				const std::string_view Tecla = V == "-" ? std::string_view() : V;
				if (!tecla_cabe_en_ranura(Tecla, Ranura) || !NombreLimpio(Tecla) || (!Tecla.empty() && EsTeclaConocida && !EsTeclaConocida(Tecla)))
				{
					++*Rehusadas;
					continue;
				}
				const std::pair<size_t, int32> Ranurada{size_t(F - T.Acciones.data()), Ranura};
				// A repeated slot adds one to the count, yet the later key is the one that stays.
				if (std::find(Puestas.begin(), Puestas.end(), Ranurada) != Puestas.end()) ++*Rehusadas;
				else Puestas.push_back(Ranurada);
				// The old key must be saved before it is overwritten, in the order of the lines,
				// for the undoing below.
				Cambios.push_back({size_t(F - T.Acciones.data()), size_t(Ranura), F->Teclas[size_t(Ranura)]});
				F->Teclas[size_t(Ranura)] = std::string(Tecla);
			}
			else if (K.substr(0, 9) == "alternar.")
			{
				ControlDeAccion* F = IndiceDe(K.substr(9));
				if (!F || !es_alternable(*F->Definicion) || V.size() != 2)
				{
					++*Rehusadas;
					continue;
				}
				F->AlternarTeclado = V[0] == '1';
				F->AlternarMando = V[1] == '1';
			}
			// The file's check lines, matched by its reader against the whole file.
			else if (K == "comprobacion") {}
			// A key the file format does not have (an option misspelt, a line of something else).
			else ++*Rehusadas;
		}
		// The keys the file gave that clash are taken back, the latest first, until nothing clashes.
		// The clashes only change when a key is put back: they are worked out again only then.
		std::vector<ChoqueDeTeclas> Choques = Cambios.empty() ? std::vector<ChoqueDeTeclas>() : T.Choques();
		for (size_t I = Cambios.size(); I-- > 0 && !Choques.empty();)
		{
			ControlDeAccion& F = T.Acciones[Cambios[I].Fila];
			// The test is by action, not by slot: a changed slot of a clashing action is put back
			// even if the clash comes from another of its slots.
			if (!ChocaAlguno(Choques, F.Definicion->Id)) continue;
			// A key that clashes is one the player wrote and the table cannot take.
			if (F.Teclas[Cambios[I].Ranura] != Cambios[I].Antes) ++*Rehusadas;
			// Going backwards matters when a slot was set twice: the later record restores the
			// first key, and the earlier one restores the default.
			F.Teclas[Cambios[I].Ranura] = Cambios[I].Antes;
			Choques = T.Choques();
		}
		// The numbers were read without limits, so they are held to the menu's ranges here: a dead
		// zone of 9 becomes 0.4.
		T.ZonaMuerta = std::clamp(T.ZonaMuerta, 0.05f, 0.4f);
		T.SensibilidadMando = std::clamp(T.SensibilidadMando, 0.25f, 3.0f);
		return T;
	}
}
