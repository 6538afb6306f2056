/*
 * Turns game state into the words, colours, boxes and small value structs that the HUD, the cover
 * and the menus show. The functions work from their arguments, apart from the project version,
 * read from the configuration, and the save date, which follows the local time zone. Small
 * formatters feed larger ones: the objective line joins compass word, distance and route texts,
 * and the day's title counts the rows built before it. Label tables and value switches are paired
 * by row number alone, so both must change together. The layout functions place panels in a fixed
 * order, each one avoiding those already placed.
 */
#include "kit_del_hud.h"

#include "Calendario/texto_de_fecha.h"
#include "Hogar/ajustes_del_juego.h"
#include "Hogar/partidas_guardadas.h"
#include "Manos/tabla_de_controles.h"
#include "Platform/Config.h"
#include "Geo/aritmetica.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace mulvo::ui
{
	float OpacidadDelHud = 1.f;

	// Two straight segments per channel that meet at 0.55: red is about 0.80695 from either side.
	// Changing a coefficient of one segment without the other makes the colour jump there.
	FLinearColor color_de_nivel(double Nivel)
	{
		const float X = float(std::clamp(Nivel, 0.0, 1.0));
		if (X < 0.55f) return {0.92158186f - 0.20841749f * X, 0.55201137f - 0.77195215f * X, 0.08650046f - 0.11147927f * X, 1.f};
		const float A = X - 0.55f;
		return {0.80695224f - 0.72807127f * A, 0.12743768f - 0.21231478f * A, 0.02518686f - 0.0045188726f * A, 1.f};
	}

	// Under 1 km the metres are cut to a whole number and, from 10 up, rounded to the nearest 5:
	// 12 shows 10 and 13 shows 15, while 999 shows "1000 m". Below 10 km there is one decimal
	// after a comma, and beyond that whole kilometres. The sign is dropped.
	std::string texto_de_distancia(int64_t Milimetros)
	{
		// The magnitude as unsigned: the minimum int64 has no positive counterpart.
		const uint64_t A = Milimetros < 0 ? uint64_t(0) - uint64_t(Milimetros) : uint64_t(Milimetros);
		char B[48];
		if (A < 1000000)
		{
			uint64_t M = A / 1000;
			if (M >= 10) M = (M + 2) / 5 * 5;
			std::snprintf(B, sizeof B, "%llu m", (unsigned long long)M);
		}
		else if (A > 9999999) std::snprintf(B, sizeof B, "%llu km", (unsigned long long)((A + 500000) / 1000000));
		else
		{
			// Half of a tenth is added before both divisions so that the carry reaches the
			// kilometres: 1960000 becomes 2010000, giving C = 2 and tenths 20 - 20 = 0, "2,0 km".
			const uint64_t C = (A + 50000) / 1000000;
			std::snprintf(B, sizeof B, "%llu,%llu km", (unsigned long long)C, (unsigned long long)((A + 50000) / 100000 - 10 * C));
		}
		// At most 15 bytes leave here. The largest int64 distance would need 16, thirteen digits
		// and " km", and loses its last letter.
		return std::string(B).substr(0, 15);
	}

	// The negative side is floored on its magnitude and negated again, so -1.2345 m gives -1234
	// and not -1235.
	int64_t milimetros_de_metros(double Metros)
	{
		const double Mm = Metros * 1000.0;
		// Truncated towards zero, stopping at the type's ends.
		return Mm < 0 ? -mulvo::escena::piso_saturado(-Mm) : mulvo::escena::piso_saturado(Mm);
	}

	// Kilometres carry one decimal, and shorter routes go to the nearest ten metres, so 0.996
	// reads "1000 m". Time is one minute per kilometre by car (60 km/h) and 13.33 on foot (4.5
	// km/h), never under one minute: 7.5 km on foot is 100 minutes, "1 h 40 min".
	std::string texto_de_ruta(double Km, bool bEnCoche)
	{
		auto Redondo = [](double V) { return mulvo::escena::piso_saturado(V + 0.5); };
		char Distancia[64];
		if (Km >= 1.0)
		{
			const int64_t N = Redondo(Km * 10.0);
			std::snprintf(Distancia, sizeof Distancia, "%lld,%lld km", (long long)(N / 10), (long long)(N % 10));
		}
		else std::snprintf(Distancia, sizeof Distancia, "%lld m", (long long)(Redondo(Km * 100.0) * 10));
		const int64_t Minutos = std::max<int64_t>(1, Redondo(Km * (bEnCoche ? 1.0 : 13.333333333333332)));
		char Tiempo[64];
		if (Minutos < 60) std::snprintf(Tiempo, sizeof Tiempo, "%lld min", (long long)Minutos);
		else std::snprintf(Tiempo, sizeof Tiempo, "%lld h %lld min", (long long)(Minutos / 60), (long long)(Minutos % 60));
		return std::string(Distancia) + " \xC2\xB7 " + Tiempo + (bEnCoche ? " en coche" : " a pie");
	}

	// FNV-1a over the eight bytes of Valor, lowest first whatever the machine's byte order. Pass 0
	// to start a chain, which stands for the offset basis, and then pass each result back in; the
	// order of the values changes the hash.
	uint64_t mezcla_fnv1a(uint64_t Hash, uint64_t Valor)
	{
		uint64_t H = Hash == 0 ? 0xcbf29ce484222325ull : Hash;
		for (int32_t I = 0; I < 8; ++I)
		{
			H ^= (Valor >> (8 * I)) & 0xFF;
			H *= 0x100000001b3ull;
		}
		return H;
	}

	// Splits "E  Abrir  ·  cerrada" into key "E", text "Abrir" and detail "cerrada". The three
	// parts are views into T, so its characters must outlive the result. A key is one to six bytes
	// without a space, followed by two spaces; "a b  c" has a space before the gap and stays whole
	// as text. The key goes first because the detail is searched for in what remains.
	PartesDeIndicacion partir_indicacion(std::string_view T)
	{
		PartesDeIndicacion P{{}, T, {}};
		if (T.size() >= 2)
			if (const size_t Dos = T.find("  "); Dos != std::string_view::npos && Dos >= 1 && Dos <= 6 && T.substr(0, Dos).find(' ') == std::string_view::npos)
			{
				P.Tecla = T.substr(0, Dos);
				P.Texto = T.substr(Dos);
				while (!P.Texto.empty() && P.Texto.front() == ' ') P.Texto.remove_prefix(1);
			}
		static constexpr std::string_view Separador = "  \xC2\xB7  ";
		if (P.Texto.size() > 5)
			if (const size_t Q = P.Texto.find(Separador); Q != std::string_view::npos)
			{
				P.Detalle = P.Texto.substr(Q + Separador.size());
				P.Texto = P.Texto.substr(0, Q);
			}
		return P;
	}

	// Starts from the struct's own defaults and overrides only what a situation changes; an
	// unknown number keeps them all. Situations 3 and 4 differ only in the panel they switch on,
	// and so do 5 and 6.
	PerfilDeContexto perfil_de_contexto(uint8_t Situacion)
	{
		PerfilDeContexto P;
		switch (Situacion)
		{
		case 0: P.RotuloDelLugar = true; break;
		case 1:
			P.DistanciaCerca = 150000, P.DistanciaLejos = 1000000;
			P.Relieve = P.AltitudEnRotulo = P.RotuloDelLugar = true;
			break;
		case 2:
			P.DistanciaCerca = 6000, P.DistanciaLejos = 12000;
			P.NorteArriba = P.PlanoDeEdificio = P.RotuloDelLugar = true;
			P.MarcaDeNorte = false;
			break;
		case 3:
		case 4:
			P.DistanciaCerca = 120000, P.DistanciaLejos = 1000000, P.DistanciaExtra = 6000;
			(Situacion == 3 ? P.PanelDeCoche : P.PanelDeVolante) = true;
			P.CapasAPie = false;
			break;
		case 5:
		case 6:
			P.DistanciaCerca = 300000, P.DistanciaLejos = 1000000;
			P.NorteArriba = P.NecesidadesSoloCriticas = true;
			(Situacion == 5 ? P.PanelDeLinea : P.PanelDeTaxi) = true;
			P.CapasAPie = false;
			break;
		default: break;
		}
		return P;
	}

	std::string texto_del_reloj(double Horas)
	{
		// The clamp keeps the conversion to int32 in range. Minutes are cut, not rounded, so 7.999
		// reads "07:59" and not "07:60".
		const int32_t H = int32_t(std::clamp(Horas, -1e9, 1e9));
		const int32_t M = int32_t((Horas - double(H)) * 60.0);
		char B[32];
		std::snprintf(B, sizeof B, "%02d:%02d", H, M);
		return B;
	}

	const char* abreviatura_del_mes(int32_t Mes)
	{
		static const char* Meses[] = {"ene", "feb", "mar", "abr", "may", "jun", "jul", "ago", "sep", "oct", "nov", "dic"};
		return Mes >= 1 && Mes <= 12 ? Meses[Mes - 1] : "";
	}

	const char* palabra_de_direccion(double Grados)
	{
		// From +x (east) toward +y, which is south: north is -y, as on the sheet and in the sky.
		static const char* Palabras[] = {"E", "SE", "S", "SO", "O", "NO", "N", "NE"};
		// NaN and infinite angles both come out of fmod as NaN and are read as 0, which is "E".
		double A = std::fmod(Grados, 360.0);
		if (!(A == A)) A = 0;
		if (A < 0) A += 360.0;
		const double A2 = A > 180.0 ? A - 360.0 : A;
		const int64_t K = int64_t(A2 * 100.0);
		// Works in hundredths of a degree: each word covers 4500, and adding 2250 centres it on
		// its direction. 350 degrees becomes -1000, wraps to 35000, and (35000 + 2250) / 4500 = 8,
		// which the last modulo brings back to 0, "E".
		const int64_t Indice = ((((K % 36000) + 36000) % 36000 + 2250) / 4500) % 8;
		return Palabras[Indice];
	}

	// An objective wins over a marked destination, and with neither the line is empty. A
	// destination shows its plain distance until the route has two points; from then on it shows
	// the route's length and time. An objective at 90 degrees and 1234 m reads "S  ·  1,2 km".
	std::string segunda_linea_del_objetivo(const RumboDelObjetivo& R)
	{
		const std::string Separador = "  \xC2\xB7  ";
		if (R.bHayObjetivo) return palabra_de_direccion(R.Grados) + Separador + texto_de_distancia(milimetros_de_metros(R.MetrosAlObjetivo));
		if (!R.bHayDestino) return std::string();
		if (R.PuntosDeRuta < 2) return "destino marcado" + Separador + texto_de_distancia(milimetros_de_metros(R.MetrosAlDestino));
		return "destino marcado" + Separador + texto_de_ruta(R.KmDeRuta, R.bConduciendo);
	}

	FilaDelDia fila_de_paso_del_dia(const std::string& Texto, int32_t Hechos, int32_t Requeridos)
	{
		FilaDelDia F{Texto, Hechos >= Requeridos};
		// The counter shows only for steps that need two or more, and is capped: 5 done of 3 reads
		// "3/3".
		if (Requeridos >= 2) F.Etiqueta += "  " + std::to_string(std::min(Hechos, Requeridos)) + "/" + std::to_string(Requeridos);
		return F;
	}

	FilaDelDia fila_de_objetivo_del_curso(const std::string& Texto, int32_t Bit, uint32_t Hechos)
	{
		// Bit counts from 1, so bit 3 of mask 5 tests 5 >> 2 = 1, done. The range check comes
		// first because a shift by a negative amount or by 32 is undefined; a number outside it
		// counts as not done.
		return {Texto, Bit >= 1 && Bit <= 32 && (Hechos >> (Bit - 1)) & 1u};
	}

	// The guide's steps and the course's objectives are alternatives and are not mixed. Mascara
	// matters only for the objectives, as the steps carry their own counts.
	std::vector<FilaDelDia> filas_del_dia(bool bGuiaActiva, const std::vector<PasoDelDia>& Pasos, const std::vector<ObjetivoDelCurso>& Objetivos,
	                                      uint32_t Mascara)
	{
		std::vector<FilaDelDia> Filas;
		if (bGuiaActiva)
			for (const PasoDelDia& P : Pasos) Filas.push_back(fila_de_paso_del_dia(P.Texto, P.Hechos, P.Requeridos));
		else
			for (const ObjetivoDelCurso& O : Objetivos) Filas.push_back(fila_de_objetivo_del_curso(O.Texto, O.Bit, Mascara));
		return Filas;
	}

	std::string titulo_del_dia(int32_t Dia, const std::vector<FilaDelDia>& Filas)
	{
		const auto Hechas = std::count_if(Filas.begin(), Filas.end(), [](const FilaDelDia& F) { return F.bHecha; });
		// Dia counts from 0 and is shown from 1; it is widened first so that adding one cannot
		// overflow.
		return "HOY  \xC2\xB7  DIA " + std::to_string(int64_t(Dia) + 1) + "  \xC2\xB7  " + std::to_string(Hechas) + "/" + std::to_string(Filas.size());
	}

	// Returns -1 both when every row is done and when there are none, so check it before using it
	// as an index.
	int32_t primera_fila_abierta(const std::vector<FilaDelDia>& Filas)
	{
		for (size_t I = 0; I < Filas.size(); ++I)
			if (!Filas[I].bHecha) return int32_t(I);
		return -1;
	}

	BloqueDeEncargos bloque_de_encargos(float F, float B, float O0, int32_t Lineas, int32_t LineasDeDonde)
	{
		// The base is 44 without place lines, else 74 plus 18 for each, and every order line adds
		// 20: two place lines and three orders give 36 + 74 + 60 = 170.
		const float Base = LineasDeDonde < 1 ? 44.f : float(LineasDeDonde) * 18 + 74;
		return {F + (B + 10) * O0, Base + float(std::max(Lineas, 0)) * 20};
	}

	// Expects "[x] text" or "[ ] text". The first four bytes are dropped whatever they hold, so a
	// line without the mark loses the start of its text, and one of four bytes or fewer gives
	// empty text.
	LineaDeEncargo linea_de_encargo(const std::string& Linea)
	{
		LineaDeEncargo L;
		L.bHecha = Linea.size() >= 3 && Linea[0] == '[' && (Linea[1] == 'x' || Linea[1] == 'X') && Linea[2] == ']';
		L.Texto = Linea.size() > 4 ? Linea.substr(4) : std::string();
		return L;
	}

	// Progress is the slower of two: elapsed time, full at 2, and the share of residents loaded,
	// full at once when Total is zero or less. At 1 elapsed with 30 of 40 it is min(0.5, 0.75) =
	// 0.5. Ready needs both full, but 12 elapsed forces it so that loading which never completes
	// cannot hold the screen.
	Preparacion progreso_de_preparacion(double Transcurrido, int32_t Residentes, int32_t Total, double HoraDeListo)
	{
		Preparacion P;
		const double T = std::min(std::max(Transcurrido, 0.0) * 0.5, 1.0);
		const double C = Total <= 0 ? 1.0 : std::clamp(double(Residentes) / double(Total), 0.0, 1.0);
		P.Progreso = float(std::min(T, C));
		P.bLista = (T >= 1.0 && C >= 1.0) || Transcurrido >= 12.0;
		if (P.bLista) P.Progreso = 1.f;
		// A negative HoraDeListo means the fade has not begun, and opacity and activity keep their
		// defaults. Afterwards the opacity falls to zero in 0.6, and bActiva drops with it.
		if (HoraDeListo >= 0)
		{
			P.Opacidad = float(std::clamp(1.0 - (Transcurrido - HoraDeListo) * 1.6666666, 0.0, 1.0));
			if (P.Opacidad < 0.01f) P.Opacidad = 0.f;
			P.bActiva = P.Opacidad > 0.f;
		}
		return P;
	}

	const char* consejo_de_preparacion(int64_t Indice)
	{
		static const char* const Consejos[8] = {
			"Pulsa G para ver la guia de lo que puedes hacer ahora.",
			"La E sirve para todo: usar, hablar, coger y abrir.",
			"Con C abres la carta del mundo; la rueda del raton acerca y aleja.",
			"El telefono fijo de casa y las cabinas de la carretera llaman a tu agenda.",
			"Las pesetas no caen del cielo: con T abres el panel de trabajo.",
			"Tab abre el menu de acciones de lo que tienes delante.",
			"Esc vuelve al menu y guarda la partida.",
			"Lo duro no se atraviesa. Lo blando se coge o se rompe con E.",
		};
		// The second modulo handles negative indices: -1 gives -1 + 8 = 7, the last tip. The 8
		// must match the table's size.
		return Consejos[((Indice % 8) + 8) % 8];
	}

	// Moves on one tip every 4 of elapsed time, starting from Semilla: 9 elapsed with seed 7 gives
	// (2 + 7) % 8 = 1. The cap at 1e15 keeps the conversion to an unsigned integer in range.
	int32_t indice_de_consejo(double Transcurrido, uint64_t Semilla)
	{
		const double Pasos = std::min(std::max(Transcurrido, 0.0) * 0.25, 1e15);
		return int32_t((uint64_t(Pasos) % 8 + Semilla % 8) % 8);
	}

	// Counts in half percents and drops the odd half with the shift. From about 0.995 it already
	// reads "100 %", while "Listo" waits for a full 1.
	std::string texto_de_preparacion(float Progreso)
	{
		if (Progreso >= 1.f) return "Listo";
		// In float, as the bar's value is: 0.005 shows 1 %.
		const long Medios = std::lround(std::max(Progreso, 0.f) * 200.f + 0.5f);
		return "Preparando el mundo\xE2\x80\xA6  " + std::to_string(Medios >> 1) + " %";
	}

	CorchetesDelFoco corchetes_del_foco(const FVector (&Esquinas)[8], float W, float H)
	{
		CorchetesDelFoco C;
		double X0 = 1e30, X1 = -1e30, Y0 = 1e30, Y1 = -1e30;
		for (const FVector& E : Esquinas)
		{
			// One corner at or behind the eye has no usable projection, so the frame is given up
			// whole, before bVisibles is set. The negated test catches NaN as well.
			if (!(E.Z > 0)) return C;
			X0 = std::min(X0, E.X), X1 = std::max(X1, E.X), Y0 = std::min(Y0, E.Y), Y1 = std::max(Y1, E.Y);
		}
		// A screen narrower than the margins keeps the frame at its left and top margin.
		auto Dentro = [](double V, float Lado) { return float(std::max(std::min(V, double(Lado) - 8.0), 8.0)); };
		C.Izquierda = Dentro(X0, W), C.Derecha = Dentro(X1, W), C.Arriba = Dentro(Y0, H), C.Abajo = Dentro(Y1, H);
		// A quarter of the shorter side, between 8 and 28: a 200 by 80 frame gets brackets of 20.
		C.Lado = std::clamp(std::min(C.Abajo - C.Arriba, C.Derecha - C.Izquierda) * 0.25f, 8.f, 28.f);
		C.bVisibles = true;
		return C;
	}

	const FString& TituloDelJuego()
	{
		// The literal is split because a hexadecimal escape takes every hex digit after it:
		// unsplit, the 9 and the 6 would join \x99.
		static const FString Titulo("MULVO \xE2\x80\x99" "96");
		return Titulo;
	}

	const FString& VersionDelProyecto()
	{
		// Read once, on the first call, and kept for the whole run. That call needs GConfig to
		// exist already, and later changes to the setting are not seen.
		static const FString Version = [] {
			FString V;
			GConfig->GetString("/Script/EngineSettings.GeneralProjectSettings", "ProjectVersion", V, GGameIni());
			return V.IsEmpty() ? FString("?") : V;
		}();
		return Version;
	}
}

namespace mulvo::ui
{
	// Finds the part of a texture that fills an area without distortion, cutting only the axis
	// that has too much. Fx and Fy are the focus, kept central until the window would leave the
	// texture. A 200x100 texture in a square area shows half its width: focus 0.5 starts at U
	// 0.25, and focus 0.9 would start at 0.65 but stops at 0.5. Sizes that are not positive return
	// the default rectangle.
	RectanguloUV rectangulo_de_portada(float Tw, float Th, float Aw, float Ah, float Fx, float Fy)
	{
		RectanguloUV R;
		if (!(Tw > 0) || !(Th > 0) || !(Aw > 0) || !(Ah > 0)) return R;
		const float Ta = Tw / Th, Sa = Aw / Ah;
		if (Sa > Ta)
		{
			R.Alto = Ta / Sa;
			R.V = std::clamp(Fy - R.Alto * 0.5f, 0.f, 1.f - R.Alto);
		}
		else
		{
			R.Ancho = Sa / Ta;
			R.U = std::clamp(Fx - R.Ancho * 0.5f, 0.f, 1.f - R.Ancho);
		}
		return R;
	}

	const FString& lema_de_portada()
	{
		static const FString Lema("VIVE LA ESPA\xC3\x91" "A DE 1996");
		return Lema;
	}
}

namespace mulvo::ui
{
	std::string texto_de_momento_de_partida(const mulvo::escena::EntradaDePartida& Partida)
	{
		std::string Texto = Partida.FechaValida ? mulvo::escena::texto_de_fecha(Partida.Fecha) : "dia " + std::to_string(int64_t(Partida.Dia) + 1);
		// The cap at 23.999 makes 1439 the highest minute, "23:59", so a saved hour of 24 cannot
		// show "24:00". A value that is not finite reads as midnight.
		const double Hora = std::isfinite(Partida.Hora) ? std::clamp(Partida.Hora, 0.0, 23.999) : 0.0;
		const int32_t M = int32_t(Hora * 60.0);
		char Reloj[16];
		std::snprintf(Reloj, sizeof(Reloj), "%02d:%02d", M / 60, M % 60);
		return Texto + "  \xC2\xB7  " + Reloj;
	}

	const char* nombre_de_modo(uint8_t Modo)
	{
		static const char* const Nombres[5] = {"Con familia", "Modo libre", "Aleatorio", "Crear la tuya", "En linea"};
		return Modo < 5 ? Nombres[Modo] : "?";
	}

	std::string texto_de_guardada(int64_t Segundos)
	{
		// Zero and negative times count as no date at all, so they don't show as a day around
		// 1970.
		if (Segundos <= 0) return "fecha desconocida";
		const std::time_t T = std::time_t(Segundos);
		std::tm Local{};
		if (!localtime_r(&T, &Local)) return "fecha desconocida";
		char Texto[64];
		std::strftime(Texto, sizeof(Texto), "%d/%m/%Y %H:%M", &Local);
		return std::string("guardada el ") + Texto;
	}
}

namespace mulvo::ui
{
	// Row numbers here are the case numbers in texto_de_ajuste; a new or moved row has to change
	// in both.
	const char* etiqueta_de_ajuste(int32_t Fila)
	{
		static const char* const Etiquetas[12] = {
			"Sensibilidad del raton", "Invertir el eje vertical", "Campo de vision", "Calidad grafica", "Modo de pantalla", "Sincronia vertical",
			"Limite de imagenes/s",   "Minimapa",                 "Interfaz en juego", "Tamano de los avisos", "Ritmo del dia", "Cambio de marchas",
		};
		return Fila >= 0 && Fila < 12 ? Etiquetas[Fila] : "";
	}

	std::string texto_de_ajuste(const AjustesDelJuego& A, int32_t Fila)
	{
		// Out-of-range values show the nearest one; the controller keeps them in range.
		auto De = [](const char* const* Tabla, int32_t N, int32_t V) { return std::string(Tabla[std::clamp(V, 0, N - 1)]); };
		static const char* const Calidades[] = {"Baja", "Media", "Alta", "Epica", "Cine"};
		static const char* const Pantallas[] = {"Pantalla completa", "Ventana sin bordes", "Ventana"};
		static const char* const Limites[] = {"Sin limite", "30", "60", "120", "144"};
		static const char* const Interfaces[] = {"Contextual", "Completa", "Minima"};
		static const char* const Avisos[] = {"Normales", "Grandes", "Muy grandes"};
		static const char* const Ritmos[] = {"Normal (un dia en 24 minutos)", "Real (como el reloj)"};
		auto SiNo = [](int32_t V) { return std::string(V != 0 ? "Si" : "No"); };
		char Texto[32];
		switch (Fila)
		{
		// The local buffer is copied into the returned string before it goes out of scope.
		case 0: std::snprintf(Texto, sizeof(Texto), "%.2f", double(A.Sensibilidad)); return Texto;
		case 1: return SiNo(A.InvertirY);
		case 2: return std::to_string(A.CampoDeVision) + "\xC2\xB0";
		case 3: return De(Calidades, 5, A.Calidad);
		case 4: return De(Pantallas, 3, A.ModoDePantalla);
		case 5: return SiNo(A.Vsync);
		case 6: return De(Limites, 5, A.LimiteDeFotogramas);
		case 7: return A.Minimapa != 0 ? "Visible" : "Oculto";
		case 8: return De(Interfaces, 3, A.Interfaz);
		case 9: return De(Avisos, 3, A.TamanoAvisos);
		case 10: return De(Ritmos, 2, A.RitmoDelDia);
		case 11: return A.CambioManual != 0 ? "Manual, con embrague" : "Automatico";
		default: return std::string();
		}
	}
}

namespace mulvo::ui
{
	// Numbered like the cases of texto_de_opcion_de_controles, and to be changed together with
	// them.
	const char* etiqueta_de_opcion_de_controles(int32_t Opcion)
	{
		static const char* const Etiquetas[12] = {
			"Correr con el teclado", "Correr con el mando", "Zona muerta de los sticks", "Sensibilidad del mando", "Invertir eje Y del mando",
			"Iconos del mando", "Agacharse", "Cabeceo de la c\xC3\xA1mara al andar", "C\xC3\xA1mara lenta con la rueda", "Vibraci\xC3\xB3n del mando",
			"Ayuda para apuntar a lo que se usa", "Ayuda la primera vez",
		};
		return Opcion >= 0 && Opcion < 12 ? Etiquetas[Opcion] : "";
	}

	std::string texto_de_opcion_de_controles(const mulvo::escena::TablaDeControles& T, int32_t Opcion)
	{
		// Keyboard and gamepad keep separate toggle flags for the same action. An action missing
		// from the table reads as "mantener".
		auto Alterna = [&T](const char* Id, bool bMando) {
			const mulvo::escena::ControlDeAccion* C = T.BuscarAccion(Id);
			return std::string(C && (bMando ? C->AlternarMando : C->AlternarTeclado) ? "pulsar y alternar" : "mantener");
		};
		auto SiNo = [](bool B) { return std::string(B ? "s\xC3\xAD" : "no"); };
		char Texto[32];
		switch (Opcion)
		{
		case 0: return Alterna("correr", false);
		case 1: return Alterna("correr", true);
		case 2: std::snprintf(Texto, sizeof(Texto), "%d %%", int(std::lround(double(T.ZonaMuerta) * 100.0))); return Texto;
		case 3: std::snprintf(Texto, sizeof(Texto), "%.2f", double(T.SensibilidadMando)); return Texto;
		case 4: return SiNo(T.InvertirYMando);
		case 5: return T.Iconos == 1 ? "Xbox" : T.Iconos == 2 ? "PlayStation" : "autom\xC3\xA1tico (Xbox)";
		case 6: return Alterna("agacharse", false);
		case 7: return SiNo(T.Cabeceo);
		case 8: return SiNo(T.CamaraLentaRueda);
		case 9: return SiNo(T.Vibracion);
		case 10: return T.AyudaMira ? "amplia" : "normal";
		case 11: return SiNo(T.Pistas);
		default: return std::string();
		}
	}

	// Nine rows to a page. With 20 rows and row 19 chosen there are 3 pages, and page 2 covers
	// rows 18 up to, but not including, 20. With no rows there is still one page, with an empty
	// range, and a choice out of range goes to the nearest row.
	PaginaDeControles pagina_de_controles(int32_t Filas, int32_t Elegida)
	{
		PaginaDeControles P;
		Filas = std::max(Filas, 0);
		P.Paginas = std::max((Filas + 8) / 9, 1);
		P.Pagina = std::clamp(Elegida, 0, std::max(Filas - 1, 0)) / 9;
		P.Primera = P.Pagina * 9;
		P.Fin = std::min(Filas, P.Primera + 9);
		return P;
	}

	std::string texto_de_celda_de_control(const std::string& Tecla, int32_t Columna, uint8_t Iconos)
	{
		if (Tecla.empty()) return "\xE2\x80\x94";
		const bool bMando = Tecla.rfind("Gamepad_", 0) == 0;
		// Style 0 is for keys that are not the gamepad's. Gamepad keys take style 1, and style 2
		// only in column 2 when Iconos is 2.
		return mulvo::escena::etiqueta_de_tecla(Tecla, !bMando ? 0 : Columna == 2 && Iconos == 2 ? 2 : 1);
	}
}

namespace mulvo::ui
{
	bool se_cortan(const CajaDelHud& A, const CajaDelHud& B)
	{
		if (A.Vacia() || B.Vacia()) return false;
		// Strict comparisons: boxes that only share an edge do not overlap, so panels may touch.
		return A.X < B.Derecha() && B.X < A.Derecha() && A.Y < B.Abajo() && B.Y < A.Abajo();
	}

	// Places minimap, orders, dashboard lines and notices in that order. Each step tests against
	// the boxes settled before it, so reordering the steps changes which panel gives way.
	DisposicionDelHud disposicion_del_hud(const PiezasDelHud& P)
	{
		constexpr float Hueco = 12;
		DisposicionDelHud D;
		const float R = P.RadioDelMinimapa;
		// The disc with the place caption 32 px above it and the need bars under it.
		if (R > 0) D.Minimapa = {24, P.H - 44 - 2 * R - 34, std::max(2 * R + 16, 260.f), 2 * R + 34 + 22};
		// A place is free when it lies wholly on the screen and cuts neither the boxes passed in
		// nor any fixed panel. Empty boxes block nothing.
		const auto libre = [&](const CajaDelHud& C, std::initializer_list<const CajaDelHud*> Puestas) {
			if (C.X < 0 || C.Y < 0 || C.Derecha() > P.W || C.Abajo() > P.H) return false;
			for (const CajaDelHud* O : Puestas)
				if (se_cortan(C, *O)) return false;
			for (const CajaDelHud& O : P.Fijas)
				if (se_cortan(C, O)) return false;
			return true;
		};

		// The orders: under the day list, else beside it from the column's top.
		if (P.AltoDeEncargos > 0)
		{
			D.Encargos = {24, P.ArribaDeEncargos, P.AnchoDeEncargos, P.AltoDeEncargos};
			if (!libre(D.Encargos, {&P.Dia, &D.Minimapa}))
			{
				// Without a day list the column is taken as 290 wide from x 24. If this second
				// place is taken too, the orders stay in the first one and overlap.
				const CajaDelHud Al{(P.Dia.Vacia() ? 24 + 290 : P.Dia.Derecha()) + Hueco, P.F, P.AnchoDeEncargos, P.AltoDeEncargos};
				if (libre(Al, {&P.Dia, &D.Minimapa})) D.Encargos = Al;
			}
		}

		// The dashboard's lines: over the gauges; else beside them, their bottoms level; else over the
		// gauges' right part, as low as the panels above leave room for.
		if (!P.Salpicadero.Vacia())
		{
			const std::initializer_list<const CajaDelHud*> Puestas = {&P.Dia, &D.Encargos, &D.Minimapa, &P.Indicadores};
			D.Salpicadero = P.Salpicadero;
			if (!libre(D.Salpicadero, Puestas))
			{
				// Only tried when there are gauges to stand beside; otherwise the requested place
				// stays even if it is taken.
				const CajaDelHud Al{P.Indicadores.Derecha() + Hueco, P.Indicadores.Abajo() - P.Salpicadero.Alto, P.Salpicadero.Ancho, P.Salpicadero.Alto};
				if (!P.Indicadores.Vacia() && libre(Al, Puestas)) D.Salpicadero = Al;
			}
		}

		// The notices: above the minimap at the left; else beside the column, or down beside the minimap.
		D.AnchoMaximoDeAvisos = P.AnchoMaximoDeAvisos;
		if (!P.Avisos) return D;
		const float Base = R > 0 ? D.Minimapa.Y : P.H - 48;
		// Measures the notices at the width available, then hangs them from Arriba, or stands them
		// on Abajo when Arriba is negative. The height depends on the width, so measuring comes
		// first. Less than 160 of width gives an empty box, which the choice below skips.
		const auto pila = [&](float X, float Arriba, float Abajo, float Limite) {
			const float Ancho = std::min(P.AnchoMaximoDeAvisos, Limite - X);
			if (Ancho < 160) return std::pair{CajaDelHud{}, 0.f};
			const auto [Alto, Mayor] = P.Avisos(Ancho);
			const float Y = Arriba >= 0 ? Arriba : Abajo - Alto;
			return std::pair{CajaDelHud{X, Y, Mayor, Alto}, Ancho};
		};
		// The room to the right: up to the first panel that keeps its place on that side.
		const auto limite = [&](float X, float Y0, float Y1) {
			// Only panels that start at X or beyond and cross the band from Y0 to Y1 shorten the
			// room, each leaving a gap of 12.
			float L = P.W - 24;
			for (const CajaDelHud& O : P.Fijas)
				if (O.X >= X && O.Y < Y1 && Y0 < O.Abajo()) L = std::min(L, O.X - Hueco);
			return L;
		};
		const float Columna = std::max({P.Dia.Vacia() ? 0.f : P.Dia.Derecha(), D.Encargos.Vacia() ? 0.f : D.Encargos.Derecha(), 24.f + 290});
		// The order is the preference. The first two entries are always present and the fallback
		// reads them by index, so new candidates belong after them.
		std::vector<std::pair<CajaDelHud, float>> Candidatas;
		Candidatas.push_back(pila(30, -1, Base, P.W));
		Candidatas.push_back(pila(Columna + Hueco, P.F, 0, limite(Columna + Hueco, P.F, P.F + 1)));
		if (R > 0) Candidatas.push_back(pila(D.Minimapa.Derecha() + Hueco, -1, P.H - 48, limite(D.Minimapa.Derecha() + Hueco, P.H - 200, P.H)));
		// Under the right column, down at the bottom right: where a panel open in the middle leaves room.
		Candidatas.push_back(pila(P.W - 332, -1, P.H - 48, P.W - 24));
		const auto fuera_de_los_de_en_medio = [&](const CajaDelHud& C) {
			return std::none_of(P.PanelesEnMedio.begin(), P.PanelesEnMedio.end(), [&](const CajaDelHud& O) { return se_cortan(C, O); });
		};
		for (const auto& [Caja, Ancho] : Candidatas)
			if (!Caja.Vacia() && libre(Caja, {&P.Dia, &D.Encargos, &D.Minimapa, &P.Indicadores, &D.Salpicadero}) && fuera_de_los_de_en_medio(Caja))
			{
				D.Avisos = Caja;
				D.AnchoMaximoDeAvisos = Ancho;
				return D;
			}
		// Nothing free: beside the column, where it covers the least.
		D.Avisos = Candidatas[1].first.Vacia() ? Candidatas[0].first : Candidatas[1].first;
		// Must follow the same choice as the box above, since the height was measured at this
		// width.
		D.AnchoMaximoDeAvisos = Candidatas[1].first.Vacia() ? Candidatas[0].second : Candidatas[1].second;
		return D;
	}

	// Works upwards from the bottom: the chart takes what the text lines leave, between 110 and
	// 230, and its frame ends exactly at Pie. With Y0 100, D 600 and 4 lines the height is 600 -
	// 305 - 78 = 217, the chart starts at 405, its frame runs from 371 to 652, and the lines must
	// stop at 338. The frame's x and width are left at 0.
	ResumenConGrafica resumen_con_grafica(float Y0, float D, int32_t Lineas)
	{
		ResumenConGrafica R;
		const float Pie = Y0 + D - 48; // the frame's bottom, clear of the keys line at D - 40
		R.AltoDeGrafica = std::clamp(D - 305 - 26 * float(std::max(Lineas - 1, 0)), 110.f, 230.f);
		R.YDeGrafica = Pie - 30 - R.AltoDeGrafica;
		R.Grafica = {0, R.YDeGrafica - 34, 0, R.AltoDeGrafica + 64};
		R.LimiteDeLineas = R.Grafica.Y - 8 - 25;
		return R;
	}
}
