// Starting a course: the player's house on its plot, one figure per member of the household,
// the telephone, letter box, well and firewood pile, the furniture one uses inside, the coin
// telephone box by the road, and the two landmarks brought to the front of the house.
#include "Escena/MulvoPrimeraEscenaGameMode.h"

#include "Escena/llamadas_del_modo.h"

#include "Actores/MulvoCasa.h"
#include "Actores/MulvoEdificio.h"
#include "Actores/MulvoObjetoMundo.h"
#include "Vida/objetos_del_curso.h"
#include "Framework/World.h"
#include "Modelos/plataforma_de_casa.h"
#include "Vida/curso.h"

using namespace mulvo::escena;

namespace
{
	FActorSpawnParameters SiempreAparece()
	{
		FActorSpawnParameters S;
		S.bAlwaysSpawn = true;
		return S;
	}

	FichaDeCasa FichaDelCurso(const Curso& C)
	{
		FichaDeCasa F;
		F.X = C.X, F.Y = C.Y, F.Z = C.Z;
		F.Ancho = C.Largo, F.Fondo = C.Ancho;
		F.AltoDeMuro = C.Alto, F.GrosorDeMuro = C.Muro, F.AnchoDePuerta = C.Puerta;
		F.Rumbo = C.Rumbo;
		F.Completa = C.TieneCasa != 0;
		return F;
	}
}

AMulvoObjetoMundo* AMulvoPrimeraEscenaGameMode::GenerarObjeto(const FVector& Posicion, const FRotator& Rotacion, EMulvoObjetoTipo Tipo,
	const FString& Titulo, uint8 Numero, const FString& Texto, uint8 Zona)
{
	UWorld* W = GetWorld();
	if (!W) return nullptr;
	AMulvoObjetoMundo* O = W->SpawnActor<AMulvoObjetoMundo>(Posicion, Rotacion, SiempreAparece());
	if (!O) return nullptr;
	// Plant variants and model turns follow the global position, so the object keeps the origin it was built under.
	O->OrigenGlobalCm = FVector(double(Origen.XMm) * 0.1, double(Origen.YMm) * 0.1, double(Origen.ZMm) * 0.1);
	O->Construir(Tipo, Titulo, Numero, Texto, Zona);
	return O;
}

std::function<float(float, float)> AMulvoPrimeraEscenaGameMode::AlturasDelSueloDesde(const FVector& Ubicacion, const FRotator& Rotacion)
{
	const FTransform T(Rotacion, Ubicacion);
	return [this, T, Base = Ubicacion.Z](float X, float Y) { return mulvo::escena::altura_sobre_la_base(*this, T, Base, X, Y); };
}

FTransform AMulvoPrimeraEscenaGameMode::MarcoDeLaCasaEnPlanta() const
{
	if (!CursoDeLaPartida) return FTransform();
	const Curso& C = *CursoDeLaPartida;
	return FTransform(FRotator(0.0, double(C.Rumbo) * 0.01, 0.0), FMulvoGlobalCoord(C.X, C.Y, C.Z).AVectorLocal(Origen));
}

FTransform AMulvoPrimeraEscenaGameMode::MarcoDeLaCasa() const
{
	FTransform M = MarcoDeLaCasaEnPlanta();
	if (!CursoDeLaPartida) return M;
	FVector T = M.GetTranslation();
	T.Z = AlturaDelSuelo(T);
	M.SetTranslation(T);
	return M;
}

AMulvoObjetoMundo* AMulvoPrimeraEscenaGameMode::ColocarObjetoDeCasa(EMulvoObjetoTipo Tipo, const FString& Nombre, int32 Valor, const FString& Texto,
	int64 X, int64 Y)
{
	const FTransform Marco = MarcoDeLaCasa();
	const double Piso = Casa ? double(Casa->NivelDelSuelo) : 140.0;
	FVector P = Marco.TransformPosition(FVector(double(X) * 0.1, double(Y) * 0.1, 0.0));
	P.Z = Marco.GetTranslation().Z + Piso;
	AMulvoObjetoMundo* O = GenerarObjeto(P, Marco.Rotator(), Tipo, Nombre, uint8(Valor), Texto, 9);
	if (O) Objetos.Add(O);
	return O;
}

void AMulvoPrimeraEscenaGameMode::DesmontarCurso()
{
	OlvidarMallasDelPueblo();
	if (Casa)
	{
		Casa->Destroy();
		Casa = nullptr;
	}
	// The environment objects stand in both lists: they go from both here, so a later clear of the day
	// does not meet them again, and the service objects' weak pointers read empty.
	for (AMulvoObjetoMundo* O : Objetos)
	{
		if (!O) continue;
		Entorno.Remove(O);
		O->Destroy();
	}
	Objetos.Reset();
	// The village raised for the last course goes with it; the next day set-up raises it again.
	for (AMulvoCasa* C : CasasVecinas)
		if (C) C->Destroy();
	CasasVecinas.Reset();
	for (AMulvoEdificio* E : Edificios)
		if (E) E->Destroy();
	Edificios.Reset();
	ObrasConstruidas = 0;
}

void AMulvoPrimeraEscenaGameMode::EmpezarCurso(uint8 Modo, uint64 SemillaDeInicio, int32 Familia)
{
	if (!GetWorld() || !Escena) return;
	DesmontarCurso();
	GetWorld()->RecogerDestruidos();

	CursoDeLaPartida.reset();
	CursoDeLaPartida = std::make_shared<const Curso>(Escena.get(), Modo, SemillaDeInicio, Familia);
	const Curso& C = *CursoDeLaPartida;

	// The house.
	const FTransform Marco = MarcoDeLaCasa();
	Casa = GetWorld()->SpawnActor<AMulvoCasa>(Marco.GetTranslation(), Marco.Rotator(), SiempreAparece());
	OrigenDeLaCasa = Origen;
	if (Casa)
	{
		Casa->MallaSinCocinadoAsincrono();
		Casa->Construir(FichaDelCurso(C), 0, true, AlturasDelSueloDesde(Marco.GetTranslation(), Marco.Rotator()));
		Casa->TieneFamilia = !C.Familia.empty();
	}

	// The household, then the things at their fixed places.
	for (const MiembroDeLaFamilia& M : C.Familia)
		ColocarObjetoDeCasa(EMulvoObjetoTipo::Familiar, FString(titulo_de_familiar(M)), 3, FString(consejo_de_familiar(M.Parentesco, C.MesInicial)), M.X, M.Y);
	if (C.TieneFijo) ColocarObjetoDeCasa(EMulvoObjetoTipo::Telefono, "Telefono fijo", 4, "Descuelgas. Tono de linea.", C.PosTelefono[0], C.PosTelefono[1]);
	ColocarObjetoDeCasa(EMulvoObjetoTipo::Buzon, "Buzon", 2, FString(primera_carta(C.TieneCasa != 0, C.TieneFijo != 0)), C.PosBuzon[0], C.PosBuzon[1]);
	ColocarObjetoDeCasa(EMulvoObjetoTipo::Pozo, "Pozo", 7, "Sacas un cubo de agua fria.", C.PosPozo[0], C.PosPozo[1]);
	ColocarObjetoDeCasa(EMulvoObjetoTipo::Lena, "Pila de lena", 6, "Coges un haz de lena.", C.PosLena[0], C.PosLena[1]);

	if (C.TieneCasa)
		for (const MuebleDeCasa& M : muebles_de_casa(C.Largo, C.Ancho, C.Muro))
			ColocarObjetoDeCasa(EMulvoObjetoTipo(M.Tipo), FString(M.Titulo), 0, FString(M.Texto), M.X, M.Y);

	// The coin box by the road, in the world's own frame.
	if (Escena->Via.Valido)
	{
		FVector P = FMulvoGlobalCoord(Escena->Via.X, Escena->Via.Y, Escena->Via.Z).AVectorLocal(Origen) + FVector(250.0, 250.0, 0.0);
		P.Z = AlturaDelSuelo(P);
		if (AMulvoObjetoMundo* O = GenerarObjeto(P, FRotator(), EMulvoObjetoTipo::Cabina, "Cabina", 4, "Cabina de monedas: 25 pesetas la llamada.", 9))
			Objetos.Add(O);
	}

	// The seat and the camp move to the front of the house: the first to one side of the door, the rest to the other.
	if (!Casa) return;
	const double Piso = double(Casa->NivelDelSuelo);
	const double X = double(Casa->Ancho) * 0.5 + 160.0 + 200.0;
	bool bPrimero = true;
	for (AMulvoHitoVida* H : Hitos)
	{
		if (!H || (H->TipoDeHito != EMulvoHitoTipo::Asiento && H->TipoDeHito != EMulvoHitoTipo::Campamento)) continue;
		FVector P = Marco.TransformPosition(FVector(X, bPrimero ? 220.0 : -220.0, Piso));
		P.Z = AlturaDelSuelo(P);
		H->SetActorLocation(P);
		bPrimero = false;
	}
}
