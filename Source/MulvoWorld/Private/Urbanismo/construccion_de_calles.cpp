// The street build: the village streets laid out as a road network with junctions, each cut to
// what its works have built by the day and minute, given its roadway, kerbs, sidewalks and
// median draped over the ground; the works zone at each front; the junctions of finished
// streets paved with their corner kerbs; then everything uploaded with its materials.
#include "Urbanismo/MulvoUrbanismo.h"

#include "Urbanismo/construccion_de_calles.h"

#include "Activos/activos_reales.h"
#include "Consola/MulvoVariables.h"
#include "Escena/MulvoPrimeraEscenaGameMode.h"
#include "Framework/World.h"
#include "GeoDelMotor/seccion_de_malla_geo.h"
#include "Render/InstancedStaticMeshComponent.h"
#include "Render/Material.h"
#include "Render/ProceduralMeshComponent.h"
#include "RedVial/ayudas_del_eje.h"
#include "Urbanismo/materiales_de_superficie.h"
#include "Urbanismo/mobiliario_urbano.h"
#include "Modelos/poste_urbano.h"
#include "Urbanismo/modelos_de_calle.h"
#include "Urbanismo/seccion_de_malla.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <unordered_map>

using mulvo::escena::ObraDeCalle;
using mulvo::escena::TramoDeCalzada;


namespace
{
	// std::hash has no form for a pair, so the ground cache needs this one. Multiplying only the
	// first half keeps (a, b) and (b, a) from hashing alike, which a plain xor would not.
	struct FHashDePunto
	{
		size_t operator()(const std::pair<double, double>& P) const
		{
			return std::hash<double>()(P.first) * 0x9e3779b97f4a7c15ull ^ std::hash<double>()(P.second);
		}
	};

	const FLinearColor ColorDeCalzada(0.85f, 0.85f, 0.85f, 1.f);
	const FLinearColor ColorDeBordillo(0.80f, 0.80f, 0.78f, 1.f);
	const FLinearColor ColorDeAcera(0.92f, 0.90f, 0.86f, 1.f);
	const FLinearColor ColorDeMediana(0.55f, 0.75f, 0.45f, 1.f);
	const FLinearColor ColorDeTierra(0.45f, 0.35f, 0.25f, 1.f);
	const FVector Arriba(0, 0, 1);

	// Drops Z and scales to length one. A vector shorter than 1e-4 gives zero instead of a
	// division by nearly nothing, so callers must accept a zero direction.
	FVector plano(const FVector& V)
	{
		const double L = std::hypot(V.X, V.Y);
		return L < 1e-4 ? FVector(0, 0, 0) : FVector(V.X / L, V.Y / L, 0);
	}
	// A quarter turn in plan: heading (1, 0) gives (0, 1). Cross-street offsets are measured along
	// this, so positive values lie on the right.
	FVector a_la_derecha(const FVector& D) { return FVector(-D.Y, D.X, 0); }

	// The street cross-section of one sub-step between two lines across the street.
	void seccion_de_paso(AMulvoUrbanismo::FConstruccionDeCalles& B, const mulvo::escena::LineaDeFranja& I, const mulvo::escena::LineaDeFranja& F,
	                     double VInicio, double VFin, double A, double Ac, double C)
	{
		// Each corner takes its height from the ground under itself and the line's own Z is
		// discarded, so the section bends with the terrain across the street as well as along it.
		const auto en = [&](const mulvo::escena::LineaDeFranja& L, double O, double Alto) {
			FVector P = L.Origen + L.Lateral * O;
			P.Z = B.Suelo(P.X, P.Y) + Alto;
			return P;
		};
		// A horizontal band from O1 to O2 across at height Alto.
		const auto banda = [&](FSeccionDeMalla& S, double O1, double O2, double Alto, const FLinearColor& Color, float Escala) {
			S.Cuadrilatero(en(I, O1, Alto), en(I, O2, Alto), en(F, O2, Alto), en(F, O1, Alto), Arriba, Color, Escala);
		};
		// A face standing at O from Alto down to Bajo, its normal along the lateral times Hacia.
		const auto cara = [&](double O, double Alto, double Bajo, double Hacia) {
			// Both lines' laterals are averaged, so on a bend the face gets one normal midway
			// between its two ends.
			const FVector N = plano(I.Lateral + F.Lateral) * Hacia;
			B.Bordillos.Cuadrilatero(en(I, O, Alto), en(F, O, Alto), en(F, O, Bajo), en(I, O, Bajo), N, ColorDeBordillo, 0.02f);
		};

		mulvo::escena::ContextoDeFranja K;
		K.Calzada = &B.Calzada, K.Inicio = I, K.Fin = F, K.Suelo = B.Suelo, K.Color = ColorDeCalzada, K.VInicio = VInicio, K.VFin = VFin;
		// With a median the roadway is two strips, each laid from the median's edge outwards. U is
		// the offset over 1750 in both branches, so a point 350 from the axis has U 0.2 with or
		// without a median.
		if (C > 0)
		{
			mulvo::escena::tender_franja(K, -C, -A, -C / 1750.0, -A / 1750.0);
			mulvo::escena::tender_franja(K, C, A, C / 1750.0, A / 1750.0);
			banda(B.Elevados, -C, C, 18, ColorDeMediana, 0.01f);
			cara(-C, 18, 2, -1);
			cara(C, 18, 2, 1);
		}
		else
			mulvo::escena::tender_franja(K, -A, A, -A / 1750.0, A / 1750.0);
		// From the roadway outwards, with A 300 and Ac 150: the kerb face stands at 300, a bevel
		// climbs from 13 to 15 by 302, the sidewalk runs to 450, and an outer face drops to 12
		// below ground, so the raised slab shows no open edge at its back.
		for (const double Lado : {-1.0, 1.0})
		{
			cara(Lado * A, 13, 2, -Lado); // the kerb faces the roadway
			const FVector Lateral = plano(I.Lateral + F.Lateral) * Lado;
			// The bevel rises 2 over a width of 2, so its true normal is exactly halfway between
			// up and the direction of the roadway.
			const FVector Chaflan = (Arriba - Lateral).GetSafeNormal();
			B.Bordillos.Cuadrilatero(en(I, Lado * A, 13), en(I, Lado * (A + 2), 15), en(F, Lado * (A + 2), 15), en(F, Lado * A, 13), Chaflan,
			                         ColorDeBordillo, 0.02f);
			banda(B.Aceras, Lado * (A + 2), Lado * (A + Ac), 15, ColorDeAcera, 0.02f);
			cara(Lado * (A + Ac), 15, -12, Lado);
		}
	}
}

// Rebuilds everything for the given moment: geometry is gathered in B by the helper methods, then
// uploaded in one pass at the end. It needs the authoritative game mode for ground heights;
// without it the method returns before touching what is already standing.
void AMulvoUrbanismo::Actualizar(uint32 Dia, double Minuto)
{
	UWorld* W = GetWorld();
	AMulvoPrimeraEscenaGameMode* G = W ? W->GetAuthGameMode<AMulvoPrimeraEscenaGameMode>() : nullptr;
	if (!G) return;
	const FVector Aqui = GetActorLocation();

	FConstruccionDeCalles B;
	B.Dia = Dia, B.Minuto = Minuto;
	// Neighbouring quads share their corners (and a face's top and foot stand on one point): each
	// point's ground is probed once per build.
	auto Sondeos = std::make_shared<std::unordered_map<std::pair<double, double>, double, FHashDePunto>>();
	// Takes and returns actor-relative values: the actor's position is added for the probe and its
	// height taken off the answer. The cache sits behind a shared pointer so that copies of this
	// function fill the same map. Keys match only on identical doubles, so shared corners must be
	// computed the same way to save a probe.
	B.Suelo = [G, Aqui, Sondeos](double X, double Y) {
		const auto [I, bNuevo] = Sondeos->try_emplace({X, Y}, 0.0);
		if (bNuevo) I->second = double(G->AlturaDelSuelo(FVector(X + Aqui.X, Y + Aqui.Y, 0.0))) - Aqui.Z;
		return I->second;
	};
	// Reset before the streets are walked, because ZonaDeObras only ever switches the flag on and
	// counts up. With no works under way the roller stays hidden.
	ApisonadoraVisible = false;
	CallesEnObras = 0;
	QuitarLoConstruido();

	// The streets as one network of class-3 axes, each piece keeping its street as its source.
	std::vector<mulvo::escena::EjeVia> Ejes;
	// One axis is pushed per street, in order and with none skipped, because the pieces' Eje is
	// later used directly as an index into Calles and Avances.
	for (const ObraDeCalle& C : Calles)
	{
		mulvo::escena::EjeVia E;
		E.X0 = C.AX, E.Y0 = C.AY, E.X1 = C.BX, E.Y1 = C.BY;
		E.SemiAncho = C.SemiAncho;
		E.Clase = 3;
		E.Clave = ~uint64_t(0);
		Ejes.push_back(E);
	}
	const mulvo::escena::TrazadoDeCalzadas Trazado = mulvo::escena::trazar_cruces_y_tramos(Ejes, {.Tolerancia = 500.0, .RadioUrbano = 9000.0, .Tope = 1e18});
	// Filled for each street before any piece is drawn, links included, since the junction pass
	// below reads the same array by street index.
	Avances.Reset();
	for (const ObraDeCalle& C : Calles) Avances.Add(float(mulvo::escena::avance_de_obra(C, int32(Dia), Minuto)));

	// Kept in B as well, because PasosDeCalleTerminada decides on the mid-block crossing from
	// there.
	const bool bSenales = B.bSenales = mulvo::consola::CVarSenalizacion.GetValueOnGameThread() != 0;
	for (const TramoDeCalzada& T : Trazado.Tramos)
	{
		if (T.Eje >= Calles.size()) continue;
		const ObraDeCalle& S = Calles[T.Eje];
		const float P = Avances[int32(T.Eje)];
		// Links have taken part in the layout above, so they still shape the junctions, but they
		// get no section, markings or furniture here.
		if (S.Enlace || P <= 0.f) continue;
		const double L = mulvo::escena::longitud_de_traza(T);
		// The street's progress is applied to each of its pieces separately. At 0.5, pieces of 40
		// m and 60 m stand at 20 m and 30 m, each with its own front.
		const double Hecho = double(P) * L;
		const TramoDeCalzada Parte = P >= 1.f ? T : mulvo::escena::tramo_hasta(T, Hecho);
		B.Metros += Hecho * 0.001;
		// A front that has barely started may leave fewer than two points, which make no segment
		// to sweep. The works zone below is still set up in that case.
		if (Parte.Puntos.size() >= 2)
		{
			SeccionDeCalle(B, Parte, S);
			if (bSenales) MarcasDeCalle(B, T, Parte, S);
		}
		// The works zone gets the whole piece T rather than the cut Parte, because it needs the
		// length still to be built beyond the front.
		if (P >= 1.f)
			PasosDeCalleTerminada(B, Parte, S);
		else
			ZonaDeObras(B, T, S, Hecho);
	}

	// A junction is paved once some street ending at it is finished (the link to the roads too).
	for (const mulvo::escena::CruceDeCalzadas& J : Trazado.Cruces)
	{
		bool bTerminada = false;
		for (size_t I = 0; I < Calles.size() && !bTerminada; ++I)
		{
			const ObraDeCalle& C = Calles[I];
			if (Avances[int32(I)] < 1.f) continue;
			// Lengths are in millimetres, and the distance is the sum of both axes: an end 600 and
			// 300 away gives 900 and counts, one 600 and 500 away gives 1100 and does not. Only
			// the two ends are tested, so a finished street that merely passes through does not
			// pave the junction.
			for (const auto& [X, Y] : {std::pair{C.AX, C.AY}, std::pair{C.BX, C.BY}})
				bTerminada = bTerminada || std::abs(double(X) - J.Centro.X) + std::abs(double(Y) - J.Centro.Y) < 1000.0;
		}
		if (!bTerminada) continue;
		if (bSenales) EquiparCruce(B, J, Trazado);
		SueloDeCruce(B, J);
	}
	// Squares and roundabouts have no partial state: they appear whole once their day has come,
	// whatever the minute.
	for (const mulvo::escena::PlazaDelPlan& P : Plazas)
		if (P.Dia <= int32(Dia)) PlazaRedonda(B, P);
	for (const mulvo::escena::GlorietaDelPlan& R : Glorietas)
		if (R.Dia <= int32(Dia)) GlorietaDelPueblo(B, R);

	// Upload.
	Calzada->ClearAllMeshSections();
	Aceras->ClearAllMeshSections();
	Senalizacion->ClearAllMeshSections();
	MontarSenalizacion(B);
	mulvo::escena::animar_semaforos(LentesDeSemaforo, TiempoDeAnimacion);
	// One instanced component per mesh. This must follow all placing, as the transforms gathered
	// during the build are handed over here in one batch.
	for (const auto& [Malla, Transformadas] : GetInstanciasReales())
	{
		UHierarchicalInstancedStaticMeshComponent* R = NewObject<UHierarchicalInstancedStaticMeshComponent>(this);
		R->SetStaticMesh(const_cast<UStaticMesh*>(Malla));
		R->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		R->bAffectDistanceFieldLighting = false;
		// Attachment is set up before registering, as the engine requires, and the instances come
		// last because their transforms are given in world space (the final true) and are
		// converted through the component's own.
		R->SetupAttachment(GetRootComponent());
		R->RegisterComponent();
		R->AddInstances(Transformadas, false, true);
		GetReales().Add(R);
	}
	B.Calzada.Subir(Calzada, 0, crear_material_de_asfalto(this, FLinearColor(0.85f, 0.85f, 0.85f, 1.f), 0.9f));
	// Sidewalks, kerbs and median tops share one component as sections 0, 1 and 2. Each needs its
	// own index, or a later upload would replace an earlier one.
	B.Aceras.Subir(Aceras, 0, crear_material_de_superficie(17, this, FLinearColor(1, 1, 1, 1), 0.85f, 0.f, 1.f));
	B.Bordillos.Subir(Aceras, 1, crear_material_de_superficie(16, this, FLinearColor(1, 1, 1, 1), 0.8f, 0.f, 1.f));
	B.Elevados.Subir(Aceras, 2, crear_material_de_superficie(10, this, FLinearColor(1, 1, 1, 1), 0.95f, 0.f, 1.f));
	B.Tierra.Subir(Obra, 0, crear_material_de_superficie(7, this, FLinearColor(1, 1, 1, 1), 0.95f, 0.f, 1.f));
	if (!B.Muebles.Indices.empty())
	{
		B.Muebles.CalcularTangentes();
		CrearSeccionDesdeMallaGeo(Mobiliario, 0, B.Muebles, 1.f, false);
		Mobiliario->SetMaterial(0, MaterialDeCuerpos());
	}
	Vallas->ClearAllMeshSections();
	if (!B.Barandillas.Indices.empty())
	{
		CrearSeccionDesdeMallaGeo(Vallas, 0, B.Barandillas, 1.f, true);
		Vallas->SetMaterial(0, MaterialDeCuerpos());
	}
	// The generated railings are built either way and only hidden when real ones are in use.
	Vallas->SetVisibility(!bBarandillasReales, true);
	if (!B.Obras.Indices.empty())
	{
		CrearSeccionDesdeMallaGeo(Obra, 1, B.Obras, 1.f, false);
		Obra->SetMaterial(1, MaterialDeCuerpos());
	}
	// Metres are summed as doubles and cut to whole numbers only here, so the fractions of short
	// pieces still add up.
	MetrosConstruidos = int32(B.Metros);
	Semaforos = B.Senales.Semaforos;
	MetrosDeMediana = int32(B.MetrosDeMediana);
	UE_LOG(LogMulvo, Display, "[MulvoUrbanismo] Calles del pueblo: %d m hechos, %d en obras, %d cruces, %d semaforos, %d m de mediana",
	       MetrosConstruidos, CallesEnObras, int32(Trazado.Cruces.size()), Semaforos, MetrosDeMediana);
	for (const mulvo::escena::GlorietaDelPlan& R : Glorietas)
		UE_LOG(LogMulvo, Display, "[MulvoUrbanismo] Glorieta del pueblo en (%lld, %lld) mm, isleta de %lld m y anillo hasta %lld m: %s", (long long)R.X,
		       (long long)R.Y, (long long)(R.RadioDeIsleta / 1000), (long long)(R.RadioExterior / 1000),
		       R.Dia <= int32(Dia) ? "hecha" : *FString::Printf("desde el dia %d", R.Dia));
}

// Sweeps the cross-section along the built part. Points are made relative to the actor in plan,
// and their heights come later from the ground probe, corner by corner.
void AMulvoUrbanismo::SeccionDeCalle(FConstruccionDeCalles& B, const TramoDeCalzada& Parte, const ObraDeCalle& S)
{
	const std::vector<mulvo::escena::PuntoPlano> Direcciones = mulvo::escena::direcciones_de_tramo(Parte);
	std::vector<FVector> Puntos;
	for (const mulvo::escena::PuntoPlano& P : Parte.Puntos)
	{
		FVector V;
		PosicionLocal(V, P.X, P.Y);
		Puntos.push_back(V - FVector(GetActorLocation().X, GetActorLocation().Y, 0.0));
	}
	// Plan sizes are in millimetres and the mesh is in centimetres, so a half width of 3500
	// becomes 350.
	const double A = double(S.SemiAncho) * 0.1, Ac = double(S.Acera) * 0.1, C = double(S.MedioAnchoDeMediana) * 0.1;
	if (C > 0) B.MetrosDeMediana += mulvo::escena::longitud_de_traza(Parte) * 0.001;
	double Recorrido = 0;
	for (size_t I = 0; I + 1 < Puntos.size(); ++I)
	{
		const FVector P0 = Puntos[I], P1 = Puntos[I + 1];
		// Directions belong to the points, not the segments. A segment ends on the same cross line
		// the next one starts from, so the strips meet at bends without gaps or overlaps.
		const FVector D0(Direcciones[I].X, Direcciones[I].Y, 0), D1(Direcciones[I + 1].X, Direcciones[I + 1].Y, 0);
		const double Largo = std::hypot(P1.X - P0.X, P1.Y - P0.Y);
		// Steps are at most 2 m so the surface follows the ground: a 450 segment gives 3 steps of
		// 150. The minimum of one keeps a zero-length segment from dividing by zero.
		const int32 N = std::max(1, int32(std::ceil(Largo / 200.0)));
		for (int32 J = 0; J < N; ++J)
		{
			const double F0 = double(J) / N, F1 = double(J + 1) / N;
			const mulvo::escena::LineaDeFranja Inicio{P0 + (P1 - P0) * F0, a_la_derecha(plano(D0 + (D1 - D0) * F0))};
			const mulvo::escena::LineaDeFranja Fin{P0 + (P1 - P0) * F1, a_la_derecha(plano(D0 + (D1 - D0) * F1))};
			const double Paso = Largo / N;
			seccion_de_paso(B, Inicio, Fin, Recorrido / 1750.0, (Recorrido + Paso) / 1750.0, A, Ac, C);
			// Carried over from segment to segment, so the V coordinate runs on without a jump
			// along the whole piece.
			Recorrido += Paso;
		}
	}
}

// Paves the junction as a fan of triangles from its centre to its outline, then runs a kerb and a
// strip of sidewalk along each corner curve, at the same heights as in seccion_de_paso so that the
// two line up.
void AMulvoUrbanismo::SueloDeCruce(FConstruccionDeCalles& B, const mulvo::escena::CruceDeCalzadas& J)
{
	const FVector Aqui(GetActorLocation().X, GetActorLocation().Y, 0.0);
	const auto local = [&](const mulvo::escena::PuntoPlano& P) {
		FVector V;
		PosicionLocal(V, P.X, P.Y);
		return V - Aqui;
	};
	const auto al_suelo = [&](FVector V, double Alto) {
		V.Z = B.Suelo(V.X, V.Y) + Alto;
		return V;
	};
	const FVector Centro = local(J.Centro);
	if (J.Contorno.size() >= 2)
	{
		std::vector<FVector> Contorno;
		double XMin = 1e300, XMax = -1e300;
		for (const mulvo::escena::PuntoPlano& P : J.Contorno)
		{
			Contorno.push_back(local(P));
			XMin = std::min(XMin, Contorno.back().X), XMax = std::max(XMax, Contorno.back().X);
		}
		// U is squeezed into 0.1 to 0.4 across the outline's width: with X from -400 to 400, the
		// middle gets 0.25. The floor of 1 avoids dividing by zero on an outline with no width.
		const auto uv = [&](const FVector& V) { return FVector2D(0.1 + 0.3 * (V.X - XMin) / std::max(1.0, XMax - XMin), V.Y / 1750.0); };
		for (size_t K = 0; K < Contorno.size(); ++K)
		{
			// The centre is passed twice, which folds each quad into a triangle. The modulo joins
			// the last outline point back to the first and closes the fan.
			const FVector C0 = al_suelo(Centro, 3.5), A = al_suelo(Contorno[(K + 1) % Contorno.size()], 3.5), Bq = al_suelo(Contorno[K], 3.5);
			B.Calzada.CuadrilateroConUV(C0, A, Bq, C0, Arriba, ColorDeCalzada, uv(C0), uv(A), uv(Bq), uv(C0));
		}
	}
	// The corner kerbs: a 1.5 m band of sidewalk round each corner between two arms.
	for (const std::vector<mulvo::escena::PuntoPlano>& Curva : J.Bordillos)
	{
		// Also protects the code below: a single point would leave Normales empty, and its size
		// minus one would wrap round.
		if (Curva.size() < 2) continue;
		std::vector<FVector> Q;
		for (const mulvo::escena::PuntoPlano& P : Curva) Q.push_back(local(P));
		std::vector<FVector> Normales;
		for (size_t I = 0; I + 1 < Q.size(); ++I)
		{
			const FVector D = plano(Q[I + 1] - Q[I]);
			FVector N(-D.Y, D.X, 0);
			const FVector Medio = (Q[I] + Q[I + 1]) * 0.5;
			// The curve may run either way round, so the normal is flipped whenever it points
			// towards the centre. The kerb faces below rely on it pointing outwards.
			if ((Medio.X - Centro.X) * N.X + (Medio.Y - Centro.Y) * N.Y < 0) N = -N;
			Normales.push_back(N);
		}
		std::vector<FVector> Desvios;
		for (size_t I = 0; I < Q.size(); ++I)
		{
			FVector S(0, 0, 0);
			if (I > 0) S += Normales[I - 1];
			if (I < Normales.size()) S += Normales[I];
			S = plano(S);
			// Mitre offset: the joint direction is lengthened so the band keeps its width through
			// a bend. At a right angle the product is 0.707, so 150 becomes about 212 along the
			// diagonal. The floor of 0.5 limits the stretch to double on sharp bends. End points
			// have a single normal and get length one.
			const FVector& Siguiente = Normales[std::min(I, Normales.size() - 1)];
			Desvios.push_back(S / std::max(0.5, S.X * Siguiente.X + S.Y * Siguiente.Y));
		}
		for (size_t I = 0; I + 1 < Q.size(); ++I)
		{
			const FVector &P = Q[I], &R = Q[I + 1], &DP = Desvios[I], &DR = Desvios[I + 1];
			B.Aceras.Cuadrilatero(al_suelo(P + DP * 2, 15), al_suelo(P + DP * 150, 15), al_suelo(R + DR * 150, 15), al_suelo(R + DR * 2, 15), Arriba,
			                      ColorDeAcera, 0.02f);
			B.Bordillos.Cuadrilatero(al_suelo(P, 13), al_suelo(R, 13), al_suelo(R, 2), al_suelo(P, 2), -Normales[I], ColorDeBordillo, 0.02f);
			B.Bordillos.Cuadrilatero(al_suelo(P, 13), al_suelo(R, 13), al_suelo(R + DR * 2, 15), al_suelo(P + DP * 2, 15),
			                         (Arriba - Normales[I]).GetSafeNormal(), ColorDeBordillo, 0.02f);
		}
	}
}

// Dresses the front of an unfinished piece, Hecho millimetres along it, and records where the
// roller stands. With several fronts open, the last one visited sets its position and heading.
void AMulvoUrbanismo::ZonaDeObras(FConstruccionDeCalles& B, const TramoDeCalzada& Tramo, const ObraDeCalle& S, double Hecho)
{
	ApisonadoraVisible = true;
	++CallesEnObras;
	const mulvo::escena::PuntoDelEje E = mulvo::escena::punto_del_eje_a_distancia(Tramo, Hecho);
	FVector F;
	PosicionLocal(F, E.X, E.Y);
	const FVector D(E.DX, E.DY, 0), N(-E.DY, E.DX, 0);
	// Saved before the actor's position is subtracted from F below. The roller's base therefore
	// keeps that offset, while the meshes use the relative point.
	BaseDeApisonadora = FVector(F.X, F.Y, 0.0);
	RumboDeApisonadora = D;
	F -= FVector(GetActorLocation().X, GetActorLocation().Y, 0.0);

	// Bare earth up to 15 m ahead of the front across the whole street.
	const double Z = std::min(1500.0, (mulvo::escena::longitud_de_traza(Tramo) - Hecho) * 0.1);
	const double Ancho = double(S.SemiAncho + S.Acera) * 0.1;
	// Z shrinks as the front nears the end: with 8 m left it is 800 and makes 4 pieces, while the
	// full 1500 makes 7 of about 214 each. The minimum of one covers the last two metres and keeps
	// the division valid.
	const int32 Piezas = std::max(1, int32(Z * 0.005));
	const auto al_suelo = [&](FVector V, double Alto) {
		V.Z = B.Suelo(V.X, V.Y) + Alto;
		return V;
	};
	for (int32 J = 0; J < Piezas; ++J)
	{
		const FVector A = F + D * (J * Z / Piezas), C = F + D * ((J + 1) * Z / Piezas);
		B.Tierra.Cuadrilatero(al_suelo(A - N * Ancho, 2), al_suelo(A + N * Ancho, 2), al_suelo(C + N * Ancho, 2), al_suelo(C - N * Ancho, 2), Arriba,
		                      ColorDeTierra, 0.01f);
	}
	// Five cones just ahead of the front, two barriers at the far end of the zone.
	static const mulvo::escena::geo::MallaGeo Cono = mulvo::escena::malla_de_cono();
	// Static, so both models are generated on the first call and reused by later builds.
	static const mulvo::escena::geo::MallaGeo Valla = mulvo::escena::malla_de_valla_de_obra();
	for (int32 I = -2; I <= 2; ++I)
	{
		// Spaced 130 apart across the axis, from -260 to 260, and 60 ahead of the front.
		const FVector P = al_suelo(F + D * 60.0 + N * (130.0 * I), 2);
		B.Obras.AnadirPieza(Cono, {P.X, P.Y, P.Z}, 0.0);
	}
	const double Rumbo = std::atan2(D.Y, D.X) * 180.0 / std::numbers::pi;
	for (const int32 K : {-1, 1})
	{
		const FVector P = al_suelo(F + D * Z + N * (110.0 * K), 0);
		B.Obras.AnadirPieza(Valla, {P.X, P.Y, P.Z}, Rumbo);
	}
	// The works' own furniture, shown only with its real models.
	for (const mulvo::escena::MuebleDeObra& M : mulvo::escena::mobiliario_de_obra(S.SemiAncho, S.Acera))
	{
		// The base height follows what lies underneath: the wheelbarrow stands at sidewalk level,
		// pieces behind the front (negative distance) on the laid roadway, and the rest on the
		// bare earth ahead.
		const double Alto = mulvo::escena::es_mobiliario(M.Tipo, mulvo::escena::TipoDeMobiliario::Carretilla) ? 15.0 : M.Distancia < 0 ? 4.0 : 0.0;
		Colocador(B).Colocar(M.Tipo, al_suelo(F + D * (0.1 * M.Distancia) + N * (0.1 * M.Desplazamiento), Alto), Rumbo + M.Giro);
	}
}

void mulvo::escena::ColocadorDeMobiliario::Colocar(uint8 Tipo, const FVector& Posicion, double Rumbo) const
{
	const auto& [Malla, Encaje] = modelo_real_de_mobiliario(Modelos, Tipo);
	if (Malla)
	{
		if (bReales) *bReales = true;
		// The model's own fitting transform applies first, then heading and position. Origen is
		// added here because instances live in world space, while the generated pieces below stay
		// relative to the actor.
		Instancias[Malla].Add(Encaje * FTransform(FRotator(0.0, Rumbo, 0.0), Posicion + Origen));
		return;
	}
	if (es_mobiliario(Tipo, TipoDeMobiliario::Farola)) Lote.AnadirPieza(Farola, {Posicion.X, Posicion.Y, Posicion.Z}, Rumbo);
	if (es_mobiliario(Tipo, TipoDeMobiliario::Banco)) Lote.AnadirPieza(Banco, {Posicion.X, Posicion.Y, Posicion.Z}, Rumbo);
}

// Made afresh for each placement. It ties the generated pieces to this build's furniture mesh and
// the real ones to the actor's instance lists.
mulvo::escena::ColocadorDeMobiliario AMulvoUrbanismo::Colocador(FConstruccionDeCalles& B)
{
	return {B.Modelos, InstanciasReales, B.Muebles, mulvo::escena::malla_de_poste_urbano(), mulvo::escena::malla_de_banco(), GetActorLocation(),
	        &bInstanciasReales};
}

// A finished street gets a boulevard's mid-block crossing, its manholes and gullies, and its sidewalks their
// furniture: lamps every 25 m on alternate sides, bins, benches, the hydrant, the cabinet and bollards where
// they fit, each facing the roadway; then a boulevard's median railings and trees.
void AMulvoUrbanismo::PasosDeCalleTerminada(FConstruccionDeCalles& B, const TramoDeCalzada& Parte, const ObraDeCalle& S)
{
	const double L = mulvo::escena::longitud_de_traza(Parte);
	const FVector Aqui(GetActorLocation().X, GetActorLocation().Y, 0.0);
	if (B.bSenales) CruceEnMedio(B, Parte, S);
	// Manhole covers in the roadway and gully grates along the kerbs.
	static const mulvo::escena::geo::MallaGeo Imbornal = mulvo::escena::malla_de_imbornal();
	std::vector<mulvo::escena::PuestoDeTramo> Puestos;
	mulvo::escena::puestos_junto_al_tramo(Puestos, L, S.SemiAncho, S.MedioAnchoDeMediana);
	for (const mulvo::escena::PuestoDeTramo& Q : Puestos)
	{
		const mulvo::escena::PuntoDelEje E = mulvo::escena::punto_del_eje_a_distancia(Parte, Q.Largo);
		FVector P;
		// Traves is measured square to the axis, positive to the right: heading (1, 0) with 1500
		// moves the point by (0, 1500).
		PosicionLocal(P, E.X - Q.Traves * E.DY, E.Y + Q.Traves * E.DX);
		P -= Aqui;
		const double Rumbo = std::atan2(E.DY, E.DX) * 180.0 / std::numbers::pi;
		// Covers go through Colocar and so may use a real model, set slightly below ground level.
		// Gullies always use the generated grate, raised 4 to sit at the roadway surface.
		if (Q.Tapa)
		{
			P.Z = B.Suelo(P.X, P.Y) - 2.0000001907348635;
			Colocador(B).Colocar(12, P, Rumbo);
		}
		else
		{
			P.Z = B.Suelo(P.X, P.Y) + 4.0;
			B.Muebles.AnadirPieza(Imbornal, {P.X, P.Y, P.Z}, Rumbo);
		}
	}
	for (const mulvo::escena::MuebleDeCalle& M : mulvo::escena::mobiliario_de_calle(L, S.SemiAncho, S.Acera, B.Ocupados))
	{
		const mulvo::escena::PuntoDelEje E = mulvo::escena::punto_del_eje_a_distancia(Parte, M.Distancia);
		FVector P;
		PosicionLocal(P, E.X - M.Lado * M.Desplazamiento * E.DY, E.Y + M.Lado * M.Desplazamiento * E.DX);
		P -= Aqui;
		// 15 is the sidewalk's height in seccion_de_paso. The two must change together or the
		// furniture will float or sink.
		P.Z = B.Suelo(P.X, P.Y) + 15.0;
		// The heading is the reverse of the sideways offset. For a street along (1, 0) and Lado 1,
		// the piece stands towards +Y and turns to -90 degrees, back to the roadway, before its
		// own Giro is added.
		const double Rumbo = std::atan2(-M.Lado * E.DX, M.Lado * E.DY) * 180.0 / std::numbers::pi + M.Giro;
		Colocador(B).Colocar(M.Tipo, P, Rumbo);
	}
	if (S.MedioAnchoDeMediana > 0) MedianaDeBulevar(B, Parte, S);
	B.Ocupados.clear();
}

