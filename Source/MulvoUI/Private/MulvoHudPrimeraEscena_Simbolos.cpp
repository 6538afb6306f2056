// The map sheet over its base layers: the symbols of stops, stations, aerodromes, municipalities
// and leisure places, the player's route and marks, the labels placed so that none overlaps, and
// the centre cross with its tooltip and distance line.
#include "MulvoHudPrimeraEscena.h"
#include "kit_del_hud.h"
#include "rotulos_de_la_carta.h"

#include "Carta/carta.h"
#include "Carta/leyenda_de_la_carta.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Hogar/MulvoPlayerController.h"
#include "Vida/curso.h"

#include <algorithm>
#include <cmath>

using namespace mulvo::ui;
using mulvo::escena::PuntoCarta;

namespace
{
	const FLinearColor Rosa(0.95f, 0.32f, 0.78f, 1.f);
	const FLinearColor Cian(0.1f, 0.85f, 0.95f, 1.f);
	const FLinearColor Azul(0.05f, 0.35f, 0.95f, 1.f);
	const FLinearColor Blanco(1, 1, 1, 1);
}

namespace mulvo::ui
{
	// Queues a level label without drawing it. Candidatos holds the box the placement works with
	// and Textos what is painted there; the candidate keeps the index its text is about to get, so
	// the two pushes must stay in this order. The box is the text width plus 10 by Escala * 24 +
	// 2: at scale 0.75 it is 20 px high.
	void RotulosDeCarta::Anadir(double X, double Y, const FString& Texto, uint8_t Tipo, int32_t Importancia, bool Centrado, const FLinearColor& Fondo,
	                            const FLinearColor& Color, float Escala, double Desplazamiento)
	{
		const double W = AMulvoHudPrimeraEscena::AnchoDeTexto(Lienzo, Texto, Escala) + 10, H = Escala * 24 + 2;
		Candidatos.push_back({X, Y, W, H, Importancia, Tipo, Centrado, uint64_t(Textos.size()), Desplazamiento});
		Textos.push_back({Texto, Fondo, Color, Escala, 0, W, H});
	}

	// Queues a label turned to follow the segment from A to B, centred on its midpoint. A segment
	// shorter than the text box plus 24 px gets no label: a 90 px box needs at least 114 px.
	void RotulosDeCarta::AnadirALoLargo(const PuntoCarta& A, const PuntoCarta& B, const FString& Texto, uint8_t Tipo, int32_t Importancia,
	                                    const FLinearColor& Fondo, const FLinearColor& Color, float Escala)
	{
		const double W = AMulvoHudPrimeraEscena::AnchoDeTexto(Lienzo, Texto, Escala) + 10, H = Escala * 24 + 2;
		if (std::hypot(B.X - A.X, B.Y - A.Y) < W + 24) return;
		const double Angulo = angulo_de_rotulo(B.X - A.X, B.Y - A.Y);
		const auto [Bw, Bh] = caja_girada(W, H, Angulo);
		// The candidate takes the box that encloses the turned text, since that is what must not
		// overlap, while the text keeps its unturned W and H for DibujarRotulosDeCarta to draw
		// inside the turn.
		Candidatos.push_back({(A.X + B.X) / 2, (A.Y + B.Y) / 2, Bw, Bh, Importancia, Tipo, true, uint64_t(Textos.size()), 8});
		Textos.push_back({Texto, Fondo, Color, Escala, Angulo, W, H});
	}
}

// Paints the symbols at once but only queues their names in Rotulos, so the names can be placed
// together later. Most marks in D already carry sheet pixels, some with global coordinates beside
// them for the fog test; the leisure places are projected here.
void AMulvoHudPrimeraEscena::DibujarSimbolosDeCarta(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo,
                                                    const mulvo::escena::VistaDeCarta& Vista, double Mpp, RotulosDeCarta& Rotulos)
{
	UCanvas* Lienzo = Canvas;
	const AMulvoPrimeraEscenaGameMode::FCartaDibujo& D = Modo.DibujoDeLaCarta;
	const uint32 Capas = PC.CapasDeCarta;
	auto Capa = [&](int32 Bit) { return ((Capas >> Bit) & 1u) != 0; };
	// With layer 4 off, Visto accepts any point; with it on, only explored ground passes.
	const bool bNiebla = Capa(4);
	auto Visto = [&](double X, double Y) { return !bNiebla || mulvo::escena::Explorado::EstaExplorado(PC.Vida.Explorado, X, Y); };
	// For marks that carry sheet pixels alone: the pixel is turned back into a global position
	// before the fog is asked.
	auto VistoEnLaCarta = [&](double Px, double Py) {
		const PuntoCarta G = mulvo::escena::desproyectar_de_carta(Vista, Px, Py);
		return Visto(G.X, G.Y);
	};
	// One batch shared by the layers below. What is still in it at the end is painted in one go,
	// over the squares and lines already on the canvas.
	LoteDeTriangulos Discos;

	if (Capa(1))
	{
		for (size_t J = 0; J < D.LineasDeTransporte().size(); ++J)
		{
			const std::vector<PuntoCarta>& L = D.LineasDeTransporte()[J];
			if (L.size() < 2) continue;
			// The middle point by index, not by length: the third of five, or the far end of a
			// line with two.
			const PuntoCarta& A = L[L.size() / 2];
			if (!VistoEnLaCarta(A.X, A.Y)) continue;
			// Names and frequencies run parallel to the lines but may be shorter lists; a missing
			// entry becomes an empty string instead of a read past the end.
			const std::string Nombre = J < D.NombresDeLinea().size() ? D.NombresDeLinea()[J] : std::string();
			const std::string Frecuencia = J < D.FrecuenciasDeLinea().size() ? D.FrecuenciasDeLinea()[J] : std::string();
			Rotulos.Anadir(A.X, A.Y, FString(Nombre + "  ·  " + Frecuencia), estilo_de_rotulo(FuenteDeRotulo::Linea));
		}
		for (const auto& P : D.MarcasDeParada())
		{
			// The 10 px margin exceeds the square's half side of 5, so a stop cut by the sheet's
			// edge is still drawn.
			if (P.X < -10 || P.X > W + 10 || P.Y < -10 || P.Y > H + 10 || !Visto(P.XGlobal, P.YGlobal)) continue;
			Rectangulo(Lienzo, float(P.X - 5), float(P.Y - 5), 10, 10, P.Estacion ? FLinearColor(0.02f, 0.02f, 0.02f, 1.f) : FLinearColor(0.45f, 0.12f, 0.62f, 1.f));
			Rectangulo(Lienzo, float(P.X - 3), float(P.Y - 3), 6, 6, Blanco);
			if (Mpp <= 100)
				Rotulos.Anadir(P.X, P.Y, FString((P.Estacion ? "Estacion de " : "Parada de ") + P.Nombre), estilo_de_rotulo(FuenteDeRotulo::Parada));
		}
	}

	if (Capa(3))
		for (const auto& E : D.MarcasDeEspacios)
			if (E.Radio > 25 && VistoEnLaCarta(E.X, E.Y)) Rotulos.Anadir(E.X, E.Y, FString(E.Etiqueta), estilo_de_rotulo(FuenteDeRotulo::Espacio));

	if (Capa(0) && Capa(7))
		for (const auto& N : D.NumerosDeCarretera())
		{
			if (!VistoEnLaCarta(N.X, N.Y)) continue;
			const FString Texto(N.Texto);
			// Far out the number stands level at its point; at 12.5 or less it is laid along the
			// road.
			if (Mpp > 12.5)
			{
				Rotulos.Anadir(N.X, N.Y, Texto, estilo_de_rotulo(FuenteDeRotulo::NumeroDeCarretera, double(N.Rango), N.Clase));
				continue;
			}
			// The road gives a point and an angle, so a segment is made up around it, 40 px longer
			// than the text. AnadirALoLargo asks for 34 more than the text: at the same scale, a
			// 30 px number gives 70 px against the 64 needed.
			const double A = N.Angulo * 3.14159265358979 / 180.0, R = AnchoDeTexto(Lienzo, Texto, 0.72f) / 2 + 20;
			Rotulos.AnadirALoLargo({N.X - std::cos(A) * R, N.Y - std::sin(A) * R}, {N.X + std::cos(A) * R, N.Y + std::sin(A) * R}, Texto,
			                       estilo_de_rotulo(FuenteDeRotulo::NumeroALoLargo, double(N.Rango), N.Clase));
		}

	if (Capa(6))
		for (const auto& A : D.MarcasDeAeropuerto())
		{
			if (A.X < -20 || A.X > W + 20 || A.Y < -20 || A.Y > H + 20 || !Visto(A.XGlobal, A.YGlobal)) continue;
			const double O = A.Mayor ? 10 : 7, Rumbo = A.Rumbo * 3.14159265358979 / 180.0;
			Discos.Disco({A.X, A.Y}, O + 2, FLinearColor(0.02f, 0.03f, 0.06f, 0.9f), 20);
			Discos.Disco({A.X, A.Y}, O, A.Abierto ? FLinearColor(0.12f, 0.42f, 0.85f, 1.f) : FLinearColor(0.45f, 0.45f, 0.5f, 1.f), 20);
			// The discs are painted now because the line across them goes straight to the canvas;
			// left in the batch until the end, they would cover it. Emptying the batch keeps them
			// from being painted again with the later discs.
			Lienzo->DrawItem(item_de_triangulos(Discos, GetWhiteTexture()));
			Discos.Vaciar();
			// The heading runs clockwise from the top of the sheet, and Y grows downwards, hence
			// the minus on the cosine: 0 gives an upright line, 90 a level one. The ends stop 2 px
			// inside the disc, 8 px from the centre for a large aerodrome.
			Lienzo->DrawLine(FVector2D(A.X - std::sin(Rumbo) * (O - 2), A.Y + std::cos(Rumbo) * (O - 2)),
			                 FVector2D(A.X + std::sin(Rumbo) * (O - 2), A.Y - std::cos(Rumbo) * (O - 2)), Blanco, 2.5f);
			std::string Texto = A.Nombre;
			if (!A.Codigo.empty()) Texto += " (" + A.Codigo + ")";
			if (!A.Abierto) Texto += " · en obra";
			Rotulos.Anadir(A.X, A.Y, FString(Texto), estilo_de_rotulo(FuenteDeRotulo::Aerodromo, A.Mayor));
		}

	if (Capa(7))
		for (const auto& N : D.NombresDeVia())
			if (VistoEnLaCarta((N.X0 + N.X1) / 2, (N.Y0 + N.Y1) / 2))
				Rotulos.AnadirALoLargo({N.X0, N.Y0}, {N.X1, N.Y1}, FString(N.Nombre), estilo_de_rotulo(FuenteDeRotulo::NombreDeVia, Mpp));

	if (Capa(2))
		for (const auto& M : D.MarcasDeMunicipio())
		{
			// Type 1 gets a small grey dot and no name.
			if (M.Tipo == 1)
			{
				Discos.Disco({M.X, M.Y}, 4, FLinearColor(0.55f, 0.55f, 0.55f, 0.8f), 20);
				continue;
			}
			// The tinted disc stands in for the built-up area only while there are no lots to show
			// it, and only when its radius exceeds the 5 px dot by enough to be seen.
			if (M.Radio > 6 && D.Lotes().empty()) Discos.Disco({M.X, M.Y}, M.Radio, FLinearColor(0.78f, 0.45f, 0.35f, 0.35f), 20);
			Discos.Disco({M.X, M.Y}, 5, FLinearColor(0.1f, 0.1f, 0.1f, 0.9f), 20);
			Discos.Disco({M.X, M.Y}, 3.5, FLinearColor(1.f, 0.95f, 0.85f, 1.f), 20);
			Rotulos.Anadir(M.X, M.Y, FString(M.Nombre), estilo_de_rotulo(FuenteDeRotulo::Municipio, M.Radio));
		}

	if (Capa(5))
		for (const auto& O : D.LugaresDeOcio)
		{
			// These places are kept in global coordinates, so each is projected with the current
			// view. The pale inner dot added below marks one whose sign is unread.
			const PuntoCarta P = mulvo::escena::proyectar_en_carta(Vista, O.X, O.Y);
			Discos.Disco({P.X, P.Y}, 6.5, FLinearColor(0.05f, 0.05f, 0.06f, 0.9f), 20);
			Discos.Disco({P.X, P.Y}, 5, color_de_categoria_de_ocio(O.Tipo), 20);
			if (!O.Leido) Discos.Disco({P.X, P.Y}, 2.5, FLinearColor(0.97f, 0.95f, 0.9f, 1.f), 20);
		}
	// One name per group of places close together, and only close up (the layout leaves it empty otherwise).
	if (Capa(5))
		for (const mulvo::escena::MarcaDeOcioEnLaCarta& R : D.RotulosDeOcio)
			if (!R.Nombre.empty()) Rotulos.Anadir(R.X, R.Y, FString(R.Nombre), estilo_de_rotulo(FuenteDeRotulo::Ocio));
	// Discs overlap in the order they were added, so leisure places lie over municipalities.
	if (!Discos.Triangulos.empty()) Lienzo->DrawItem(item_de_triangulos(Discos, GetWhiteTexture()));
}

// Paints from the bottom up: route, marked points, objective, home, car and finally the player,
// who must stay visible over the rest. Xj and Yj are his global position. Only the objective's
// name goes through Rotulos; the car's distance is written directly and takes no part in the
// placement.
void AMulvoHudPrimeraEscena::DibujarRutaDeCarta(float W, float H, AMulvoPlayerController& PC, double Xj, double Yj, const mulvo::escena::VistaDeCarta& Vista,
                                                RotulosDeCarta& Rotulos)
{
	UCanvas* Lienzo = Canvas;
	auto Proyectar = [&](double X, double Y) { return mulvo::escena::proyectar_en_carta(Vista, X, Y); };
	// Paints concentric discs in list order, so the wide dark rim has to come first and the small
	// light centre last.
	auto Discos = [&](std::initializer_list<std::tuple<PuntoCarta, double, FLinearColor>> Lista, int32 Lados = 20) {
		LoteDeTriangulos L;
		for (const auto& [C, R, Color] : Lista) L.Disco({C.X, C.Y}, R, Color, Lados);
		FCanvasTriangleItem Item = item_de_triangulos(L, GetWhiteTexture());
		if (Lados == 4) Item.BlendMode = SE_BLEND_Opaque;
		Lienzo->DrawItem(Item);
	};

	// The route in two passes, each segment clipped to the sheet grown by 20 px.
	if (PC.RutaDeCarta().size() >= 2)
	{
		const mulvo::escena::Recinto Marco{-20, -20, double(W) + 20, double(H) + 20};
		const FLinearColor Color = PC.RutaAlObjetivo ? ColorAmbar : Rosa;
		// The dark edge of the whole route goes down before any colour. In a single pass, the 8 px
		// edge of each segment would cover the coloured end of the one before it.
		for (int32 Pasada = 0; Pasada < 2; ++Pasada)
		{
			LoteDeTriangulos Juntas;
			for (size_t I = 1; I < PC.RutaDeCarta().size(); ++I)
			{
				PuntoCarta A = Proyectar(PC.RutaDeCarta()[I - 1].X, PC.RutaDeCarta()[I - 1].Y), B = Proyectar(PC.RutaDeCarta()[I].X, PC.RutaDeCarta()[I].Y);
				if (!mulvo::escena::recortar_al_recinto(Marco, A, B)) continue;
				if (Pasada == 0) Lienzo->DrawLine(FVector2D(A.X, A.Y), FVector2D(B.X, B.Y), FLinearColor(0.04f, 0.02f, 0.05f, 0.85f), 8.f);
				else
				{
					Lienzo->DrawLine(FVector2D(A.X, A.Y), FVector2D(B.X, B.Y), Color, 5.f);
					// A disc of half the line's 5 px width fills the notch left where two segments
					// meet at an angle.
					Juntas.Disco({B.X, B.Y}, 2.5, Color, 20);
				}
			}
			if (!Juntas.Triangulos.empty()) Lienzo->DrawItem(item_de_triangulos(Juntas, GetWhiteTexture()));
		}
	}

	// The marked points: numbered stops, the destination last as a pin.
	for (size_t J = 0; J < PC.PuntosMarcados().size(); ++J)
	{
		const PuntoCarta P = Proyectar(PC.PuntosMarcados()[J].X, PC.PuntosMarcados()[J].Y);
		// A single marked point is therefore a pin, without a number; of three, the first two are
		// numbered 1 and 2.
		if (J + 1 == PC.PuntosMarcados().size())
		{
			const PuntoCarta Cabeza{P.X, P.Y - 14};
			Discos({{Cabeza, 10, FLinearColor(0.05f, 0.02f, 0.05f, 0.9f)}, {Cabeza, 8, Rosa}, {Cabeza, 3, Blanco}});
			// The head's pink disc has radius 8 and its centre 14 px above the point, so its lower
			// edge is 6 px above it. The stem starts there and its foot marks the exact place.
			Lienzo->DrawLine(FVector2D(P.X, P.Y - 6), FVector2D(P.X, P.Y), Rosa, 3.f);
			continue;
		}
		Discos({{P, 10, FLinearColor(0.05f, 0.02f, 0.05f, 0.9f)}, {P, 8.5, Rosa}});
		TextoCentrado(Lienzo, float(P.X), float(P.Y - 8), FString::Printf("%d", int32(J) + 1), Blanco, 0.7f);
	}

	// The first day's objective, only near the sheet; once the day's objectives rule, the guide's is not today's.
	if (const mulvo::escena::PasoDeGuia* O = PC.HayObjetivosDelDia() ? nullptr : PC.ObjetivoActual())
	{
		const PuntoCarta P = Proyectar(double(O->X), double(O->Y));
		if (P.X > -20 && P.X < W + 20 && P.Y > -20 && P.Y < H + 20)
		{
			Discos({{P, 11, FLinearColor(0.05f, 0.04f, 0.f, 0.95f)}, {P, 8, ColorAmbar}}, 4);
			Rotulos.Anadir(P.X, P.Y, FString("Objetivo: ") + FString(std::string(O->Titulo)), estilo_de_rotulo(FuenteDeRotulo::Objetivo));
		}
	}

	// The player's markers: the home.
	for (const AMulvoPlayerController::FMarcadorDeLaCarta& M : PC.MarcadoresDeLaCarta)
	{
		if (M.Tipo != 0) continue;
		const PuntoCarta P = Proyectar(double(M.X), double(M.Y));
		Rectangulo(Lienzo, float(P.X - 7), float(P.Y - 7), 14, 14, FLinearColor(0.1f, 0.1f, 0.1f, 1.f));
		Rectangulo(Lienzo, float(P.X - 5), float(P.Y - 5), 10, 10, FLinearColor(1.f, 0.55f, 0.1f, 1.f));
	}

	// The own car, kept on screen with its distance.
	int64 Cx = 0, Cy = 0;
	if (PC.PosicionDelCoche(Cx, Cy))
	{
		const PuntoCarta S = Proyectar(double(Cx), double(Cy));
		// S is where the car really projects and P where its symbol is drawn. The distance below
		// is taken from the global positions, so moving the symbol doesn't alter it.
		const PuntoCarta P = punto_del_coche_en_la_carta(S.X, S.Y, W, H);
		Discos({{P, 9, FLinearColor(0.02f, 0.05f, 0.06f, 1.f)}, {P, 7, Cian}});
		// Global coordinates are in millimetres, so 1e-6 turns the distance into kilometres:
		// 2,500,000 gives 2.5.
		const FString Texto(texto_del_coche(std::hypot(double(Cx) - Xj, double(Cy) - Yj) * 1e-6));
		TextoConSombra(float(P.X) - AnchoDeTexto(Lienzo, Texto, 0.75f) / 2, float(P.Y - 26), Texto, Cian, 0.75f);
	}

	const PuntoCarta Yo = Proyectar(Xj, Yj);
	// The counterpart of the route's own condition: with fewer than two route points, dashes point
	// straight from the player to the first marked point.
	if (!PC.PuntosMarcados().empty() && PC.RutaDeCarta().size() < 2)
		for (const auto& [A, B] : guiones_hacia_el_destino(Yo, Proyectar(PC.PuntosMarcados()[0].X, PC.PuntosMarcados()[0].Y)))
			Lienzo->DrawLine(FVector2D(A.X, A.Y), FVector2D(B.X, B.Y), FLinearColor(0.95f, 0.32f, 0.78f, 0.85f), 3.f);

	// The player and where he looks: 18 px along the yaw.
	const double Yaw = PC.GetControlRotation().Yaw * 3.14159265358979 / 180.0, Paso = 18 / Vista.PixelesPorMm;
	// Paso is 18 px expressed in millimetres: at 0.01 px per mm it is 1800. Projecting a point
	// that far ahead leaves the direction of the axes to the projection.
	const PuntoCarta Mira = Proyectar(Xj + std::cos(Yaw) * Paso, Yj + std::sin(Yaw) * Paso);
	Discos({{Yo, 8, Azul}});
	Lienzo->DrawLine(FVector2D(Yo.X, Yo.Y), FVector2D(Mira.X, Mira.Y), Azul, 4.f);
	// Painted after the line so that the white centre covers its root.
	Discos({{Yo, 4, Blanco}});
}

// Last stage of the labels, to be called once Rotulos is filled. The placement returns boxes with
// the index of their candidate, and the candidate leads to its text, so neither list may be
// reordered or trimmed on its own in between.
void AMulvoHudPrimeraEscena::DibujarRotulosDeCarta(float W, float H, const RotulosDeCarta& Rotulos)
{
	UCanvas* Lienzo = Canvas;
	UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
	for (const RotuloColocado& R : colocar_rotulos(Rotulos.Candidatos, W, H, reservas_de_la_carta(W, H), 3))
	{
		const CandidatoDeRotulo& K = Rotulos.Candidatos[R.Candidato];
		const TextoDeRotulo& T = Rotulos.Textos[size_t(K.Texto)];
		double X = R.Caja.X0, Y = R.Caja.Y0, An = R.Caja.X1 - R.Caja.X0, Al = R.Caja.Y1 - R.Caja.Y0;
		const bool bGirado = std::abs(T.Angulo) > 0.01;
		if (bGirado)
		{
			// The placed box encloses the turned text, so only its centre is used; the text's own
			// size is laid round it and the canvas does the turning. A box from 100 to 180 by 50
			// to 90 has its centre at 140, 70, and a text of 80 by 20 starts at 100, 60.
			const double Cx = (R.Caja.X0 + R.Caja.X1) / 2, Cy = (R.Caja.Y0 + R.Caja.Y1) / 2;
			Lienzo->FijarGiro(float(T.Angulo), FVector2D(Cx, Cy));
			An = T.Ancho;
			Al = T.Alto;
			X = Cx - An / 2;
			Y = Cy - Al / 2;
		}
		if (T.Fondo.A > 0) Rectangulo(Lienzo, float(X), float(Y), float(An), float(Al), T.Fondo);
		if (K.Tipo == 2)
		{
			const FLinearColor Marco(1, 1, 1, 0.9f);
			Rectangulo(Lienzo, float(X), float(Y), float(An), 1, Marco);
			Rectangulo(Lienzo, float(X), float(Y + Al - 1), float(An), 1, Marco);
			Rectangulo(Lienzo, float(X), float(Y), 1, float(Al), Marco);
			Rectangulo(Lienzo, float(X + An - 1), float(Y), 1, float(Al), Marco);
		}
		// A label without a background is outlined so that it can be read over whatever the map
		// shows beneath.
		if (T.Fondo.A > 0) DrawText(T.Texto, T.Color, float(X + 5), float(Y + 1), Fuente, T.Escala);
		else Lienzo->DrawTextConContorno(T.Texto, T.Color, FLinearColor(0.02f, 0.03f, 0.04f, 0.95f), float(X + 5), float(Y + 1), T.Escala);
		// The turn belongs to the canvas, so it must be undone here or the next label would be
		// drawn turned too.
		if (bGirado) Lienzo->QuitarGiro();
	}
}

namespace
{
	// The tooltip of a leisure place: its title, marked while its sign is unread, then the card's lines.
	TArray<FString> lineas_de_ficha_de_ocio(const AMulvoPrimeraEscenaGameMode::FichaDeOcio& Ficha)
	{
		TArray<FString> Lineas;
		Lineas.Add(FString(Ficha.Titulo + (Ficha.Leido ? "" : "  (cartel sin leer)")));
		for (const std::string& L : Ficha.Lineas) Lineas.Add(FString(L));
		return Lineas;
	}
}

// Marks the sheet's centre, which stands for Vista.CentroX and CentroY. The card starts 24 px to
// the right, clear of the cross, whose arms reach 11.
void AMulvoHudPrimeraEscena::DibujarCruzDeCarta(float W, float H, const AMulvoPlayerController& PC, const AMulvoPrimeraEscenaGameMode& Modo, double Xj,
                                                double Yj, const mulvo::escena::VistaDeCarta& Vista)
{
	UCanvas* Lienzo = Canvas;
	const float Cx = W / 2, Cy = H / 2;
	Rectangulo(Lienzo, Cx - 11, Cy - 2, 22, 4, FLinearColor(0, 0, 0, 0.5f));
	Rectangulo(Lienzo, Cx - 2, Cy - 11, 4, 22, FLinearColor(0, 0, 0, 0.5f));
	Rectangulo(Lienzo, Cx - 10, Cy - 1, 20, 2, Blanco);

	// The card of the leisure place under the centre, within 16 px (the later one on a tie); none when
	// its index names no card.
	if ((PC.CapasDeCarta >> 5) & 1u)
	{
		const AMulvoPrimeraEscenaGameMode::MarcaDeOcio* Mejor = nullptr;
		// Squared distances are compared, which saves the root: 256 is 16 px squared. A place 12
		// px across and 9 down gives 225 and becomes the new limit.
		double MejorD = 256;
		for (const auto& O : Modo.DibujoDeLaCarta.LugaresDeOcio)
		{
			const PuntoCarta P = mulvo::escena::proyectar_en_carta(Vista, O.X, O.Y);
			const double D2 = (P.X - Cx) * (P.X - Cx) + (P.Y - Cy) * (P.Y - Cy);
			if (D2 <= MejorD) Mejor = &O, MejorD = D2;
		}
		const std::vector<AMulvoPrimeraEscenaGameMode::FichaDeOcio>& Fichas = Modo.DibujoDeLaCarta.FichasDeOcio;
		if (Mejor && Mejor->Ficha < Fichas.size())
		{
			const TArray<FString> Lineas = lineas_de_ficha_de_ocio(Fichas[Mejor->Ficha]);
			// The text starts 12 px inside the card, so the extra 24 leaves the same margin on
			// both sides of the longest line. Three lines give a height of 74, centred on the
			// cross.
			float B = 160;
			for (const FString& L : Lineas) B = std::max(B, AnchoDeTexto(Lienzo, L, 0.8f) + 24);
			const float Alto = float(Lineas.Num()) * 20 + 14, T = Cy - Alto / 2;
			Rectangulo(Lienzo, Cx + 24, T, B, Alto, FLinearColor(0.015f, 0.02f, 0.03f, 0.86f));
			Lienzo->DrawTile(Cx + 24, T, 3, Alto, FLinearColor(0.95f, 0.32f, 0.78f, OpacidadDelHud));
			UFont* Fuente = GEngine ? GEngine->GetMediumFont() : nullptr;
			for (int32 K = 0; K < Lineas.Num(); ++K) DrawText(Lineas[K], K == 0 ? Rosa : ColorCrema, Cx + 36, T + 7 + 20 * float(K), Fuente, 0.8f);
		}
	}
	Lienzo->DrawTile(Cx - 1, Cy - 10, 2, 20, FLinearColor(1, 1, 1, OpacidadDelHud));

	// How far the centre is from the player, and whether it has been seen.
	const double D = std::round(std::hypot(Vista.CentroX - Xj, Vista.CentroY - Yj));
	// Asked directly, whether or not the fog layer is shown.
	const bool bVisto = mulvo::escena::Explorado::EstaExplorado(PC.Vida.Explorado, Vista.CentroX, Vista.CentroY);
	const FString Texto(texto_de_distancia(int64_t(D)) + " de ti" + (bVisto ? "" : "  ·  sin explorar"));
	TextoConSombra(Cx - AnchoDeTexto(Lienzo, Texto, 0.8f) / 2, Cy + 16, Texto, ColorCrema, 0.8f);
}
