/*
 * Keeps the player's notices: a short list on screen, a waiting queue ordered by priority, one
 * separate slot for place names and a bounded history. Publicar merges repeated or growing texts
 * into existing entries before it creates a new one. Actualizar retires expired entries and lets
 * waiting ones in, so it has to be called regularly with the same clock as Publicar. Visibles then
 * turns ages into opacity and slide without changing anything.
 */
#include "Hogar/feed_de_avisos.h"

#include <algorithm>

namespace
{
	std::string_view Recortar(std::string_view T)
	{
		const auto Blanco = [](char C) { return C == ' ' || C == '\t' || C == '\n'; };
		while (!T.empty() && Blanco(T.front())) T.remove_prefix(1);
		while (!T.empty() && Blanco(T.back())) T.remove_suffix(1);
		return T;
	}

	bool Contiene(std::string_view T, std::string_view S) { return T.find(S) != std::string_view::npos; }
}

const char* etiqueta_de_aviso(CategoriaDeAviso C)
{
	// Both this table and the priorities below are indexed by the category's numeric value, so
	// they must follow the order of the enum.
	static const char* Etiquetas[] = {"HECHO", "EL PUEBLO", "LUGAR", "DINERO", "OBJETIVO", "PARTIDA", "CONSEJO"};
	return uint8_t(C) <= 6 ? Etiquetas[uint8_t(C)] : "";
}

int32_t prioridad_de_aviso(CategoriaDeAviso C)
{
	static const int32_t Prioridades[] = {1, 1, 3, 2, 3, 0, 2};
	return uint8_t(C) <= 6 ? Prioridades[uint8_t(C)] : 0;
}

CategoriaDeAviso categoria_de_aviso(std::string_view Texto)
{
	const std::string_view T = Recortar(Texto);
	// The order of the tests settles texts that match several: one with both "Objetivo" and " pts"
	// is an objective, not money. ElPueblo and Consejo are never returned, so a caller has to name
	// them itself.
	if (T.starts_with("Llegas a ")) return CategoriaDeAviso::Lugar;
	if (T.starts_with("Partida ") || T.starts_with("Guardad") || T.starts_with("Ajustes")) return CategoriaDeAviso::Partida;
	if (Contiene(T, "Objetivo") || Contiene(T, "objetivo cumplido")) return CategoriaDeAviso::Objetivo;
	if (Contiene(T, " pts") || Contiene(T, "pesetas")) return CategoriaDeAviso::Dinero;
	return CategoriaDeAviso::Hecho;
}

std::string_view nombre_de_lugar(std::string_view Texto)
{
	std::string_view T = Recortar(Texto);
	if (T.starts_with("Llegas a ")) T.remove_prefix(9);
	size_t Corte = T.size();
	// A mark that is absent gives npos, the largest size, and so loses to the text's own length.
	// "Llegas a Villa (centro)" becomes "Villa". The result is a view into the caller's text and
	// must not outlive it.
	for (std::string_view Marca : {"(", ",", "\xC2\xB7", ":"}) Corte = std::min(Corte, T.find(Marca));
	return Recortar(T.substr(0, Corte));
}

double FeedDeAvisos::DuracionDe(std::string_view Texto, CategoriaDeAviso Categoria) const
{
	if (Categoria == CategoriaDeAviso::Lugar) return DuracionDeLugar;
	// The length is counted in bytes, so an accented letter in UTF-8 adds the time of two
	// characters.
	double D = DuracionBase + PorCaracter * double(Texto.size());
	if (Categoria == CategoriaDeAviso::ElPueblo || Categoria == CategoriaDeAviso::Objetivo || Categoria == CategoriaDeAviso::Consejo) D += 2.0;
	return std::clamp(D, DuracionBase, DuracionMaxima);
}

void FeedDeAvisos::Refrescar(AvisoDelFeed& A, double Ahora) const
{
	// Moving the start back puts the entry phase in the past, so a refreshed notice does not fade
	// in again.
	A.Hora = std::min(A.Hora, Ahora - Entrada);
	// Duracion counts from Hora, so the time already elapsed is added to a full reading time.
	// Shown at 10 and refreshed at 14 with a reading time of 5, it lasts 9 and ends at 19.
	A.Duracion = std::max(A.Duracion, Ahora - A.Hora + DuracionDe(A.Texto, A.Categoria));
}

void FeedDeAvisos::Anotar(const AvisoDelFeed& A, int32_t Dia, int32_t Minuto)
{
	Historial.push_front({A.Id, A.Categoria, A.Texto, Dia, Minuto, 1});
	while (Historial.size() > MaxHistorial) Historial.pop_back();
}

AvisoDelHistorial* FeedDeAvisos::LineaDelHistorial(int64_t Id)
{
	for (AvisoDelHistorial& L : Historial)
		if (L.Id == Id) return &L;
	// A line may already have dropped off the end of the history, so callers must check for null.
	return nullptr;
}

int64_t FeedDeAvisos::Publicar(std::string_view Entrante, CategoriaDeAviso Categoria, double Ahora, int32_t Dia, int32_t Minuto)
{
	const std::string_view Texto = Recortar(Entrante);
	if (Texto.empty()) return 0;

	if (Categoria == CategoriaDeAviso::Lugar)
	{
		// Places neither queue nor count repetitions: the same name only extends its stay, and a
		// different one takes the slot at once.
		if (HayLugar && Lugar.Texto == Texto)
		{
			Refrescar(Lugar, Ahora);
			return Lugar.Id;
		}
		Lugar = {++UltimoId, Categoria, std::string(Texto), Ahora, DuracionDeLugar, 1};
		Anotar(Lugar, Dia, Minuto);
		HayLugar = true;
		return Lugar.Id;
	}

	// The same notice again: counted on the entry that shows (or waits for) it.
	auto Repetido = [&](AvisoDelFeed& A) {
		if (A.Categoria != Categoria || A.Texto != Texto) return false;
		++A.Repeticiones;
		Refrescar(A, Ahora);
		if (AvisoDelHistorial* L = LineaDelHistorial(A.Id)) ++L->Repeticiones;
		return true;
	};
	for (AvisoDelFeed& A : EnPantalla)
		if (Repetido(A)) return A.Id;
	for (AvisoDelFeed& A : EnEspera)
		if (Repetido(A)) return A.Id;

	// A text that grows (a counter being typed out by the game) replaces the newest entry.
	if (!EnPantalla.empty())
	{
		AvisoDelFeed& U = EnPantalla.back();
		// Only the newest entry can grow, and only soon after its start. Refrescar never moves
		// Hora forward, so each extension does not reopen the window.
		if (U.Categoria == Categoria && Ahora - U.Hora <= VentanaDeFusion && Texto.size() > U.Texto.size() && Texto.starts_with(U.Texto))
		{
			U.Texto = std::string(Texto);
			U.Duracion = DuracionDe(U.Texto, U.Categoria);
			Refrescar(U, Ahora);
			if (AvisoDelHistorial* L = LineaDelHistorial(U.Id)) L->Texto = U.Texto;
			return U.Id;
		}
	}

	AvisoDelFeed Nuevo{++UltimoId, Categoria, std::string(Texto), Ahora, DuracionDe(Texto, Categoria), 1};
	Anotar(Nuevo, Dia, Minuto);
	const int32_t P = prioridad_de_aviso(Categoria);
	// A newcomer also queues when others are waiting, even if there is room, or it would overtake
	// them.
	if (int32_t(EnPantalla.size()) >= MaxEnPantalla || !EnEspera.empty())
	{
		// Cut short the lowest-priority entry below the new one (the oldest of equals).
		AvisoDelFeed* Cortado = nullptr;
		for (AvisoDelFeed& A : EnPantalla)
			if (prioridad_de_aviso(A.Categoria) < P && (!Cortado || prioridad_de_aviso(A.Categoria) < prioridad_de_aviso(Cortado->Categoria))) Cortado = &A;
		// The duration is cut to the time already shown, but not below the entry phase, so the
		// entry fades out instead of vanishing.
		if (Cortado) Cortado->Duracion = std::min(Cortado->Duracion, std::max(Ahora - Cortado->Hora, Entrada));
		InsertarPorPrioridad(std::move(Nuevo));
		return UltimoId;
	}
	EnPantalla.push_back(std::move(Nuevo));
	return UltimoId;
}

void FeedDeAvisos::InsertarPorPrioridad(AvisoDelFeed Aviso)
{
	const int32_t P = prioridad_de_aviso(Aviso.Categoria);
	// Stopping at the first lower priority places the notice behind its equals, which keeps them
	// in order of arrival.
	auto Sitio = std::find_if(EnEspera.begin(), EnEspera.end(), [&](const AvisoDelFeed& A) { return prioridad_de_aviso(A.Categoria) < P; });
	EnEspera.insert(Sitio, std::move(Aviso));
	while (!EnEspera.empty() && int32_t(EnEspera.size()) > std::max(MaxEnEspera, 0))
	{
		auto Menor = EnEspera.begin();
		// The strict comparison picks the oldest of the lowest priority: with room for three,
		// priorities 3, 2, 1, 1 lose the first 1. This can also be the notice just inserted, which
		// then survives only in the history.
		for (auto It = EnEspera.begin(); It != EnEspera.end(); ++It)
			if (prioridad_de_aviso(It->Categoria) < prioridad_de_aviso(Menor->Categoria)) Menor = It;
		EnEspera.erase(Menor);
	}
}

void FeedDeAvisos::Actualizar(double Ahora)
{
	std::erase_if(EnPantalla, [&](const AvisoDelFeed& A) { return Ahora >= A.Hora + A.Duracion + Salida; });
	while (int32_t(EnPantalla.size()) < MaxEnPantalla && !EnEspera.empty())
	{
		AvisoDelFeed A = std::move(EnEspera.front());
		EnEspera.pop_front();
		// The clock starts when the notice reaches the screen, so time spent waiting does not
		// shorten it.
		A.Hora = Ahora;
		EnPantalla.push_back(std::move(A));
	}
	if (HayLugar && Ahora >= Lugar.Hora + Lugar.Duracion + Salida) HayLugar = false;
}

VistaDeAviso FeedDeAvisos::EstadoDeVista(const AvisoDelFeed& A, double Ahora) const
{
	VistaDeAviso V{A.Id, A.Categoria, A.Texto, A.Repeticiones, 1.f, 0.f};
	const double Edad = Ahora - A.Hora;
	if (Edad < Entrada)
	{
		V.Opacidad = float(std::clamp(Edad / Entrada, 0.0, 1.0));
		// The slide falls with the square of what remains: halfway through the entry, opacity is
		// 0.5 and the slide 0.25.
		V.Deslizamiento = (1.f - V.Opacidad) * (1.f - V.Opacidad);
	}
	else if (Edad > A.Duracion)
		V.Opacidad = float(std::clamp(1.0 - (Edad - A.Duracion) / Salida, 0.0, 1.0));
	return V;
}

std::vector<VistaDeAviso> FeedDeAvisos::Visibles(double Ahora) const
{
	std::vector<VistaDeAviso> R;
	R.reserve(EnPantalla.size());
	// New entries are added at the back, so walking backwards puts the newest first.
	for (auto It = EnPantalla.rbegin(); It != EnPantalla.rend(); ++It) R.push_back(EstadoDeVista(*It, Ahora));
	return R;
}
