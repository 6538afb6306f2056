#include "Render/Texture.h"
#include "Objects/Activos.h"
#include "Platform/Paths.h"
#include "Platform/Png.h"
#include "Platform/Tasks.h"

#include <algorithm>
#include <cmath>

#include <cstring>
#include <map>

IMPLEMENT_MULVO_CLASS(UTexture, "Texture")
IMPLEMENT_MULVO_CLASS(UTexture2D, "Texture2D")

UTexture2D::~UTexture2D()
{
	// From 128 x 128 up; a smaller one costs less to free than a task.
	constexpr int32 BytesEnUnTrabajador = 64 * 1024;
	if (Pixeles.Num() < BytesEnUnTrabajador) return;
	struct FSoltar
	{
		TArray<uint8> Pixeles;
		TArray<TArray<uint8>> Mips;
	};
	LiberarEnUnTrabajador(FSoltar{std::move(Pixeles), std::move(Mips)});
}

UTexture2D* UTexture2D::CreateTransient(int32 Ancho, int32 Alto, EPixelFormat Formato, FName Nombre)
{
	if (Ancho <= 0 || Alto <= 0 || Ancho > 8192 || Alto > 8192) return nullptr;
	UTexture2D* T = NewObject<UTexture2D>(nullptr, Nombre);
	T->Ancho = Ancho;
	T->Alto = Alto;
	T->Formato = Formato;
	T->Pixeles.SetNumZeroed(Ancho * Alto * 4);
	return T;
}

UTexture2D* UTexture2D::CreateTransient(int32 Ancho, int32 Alto, EPixelFormat Formato, FName Nombre, TArray<uint8>&& Mip0)
{
	if (Ancho <= 0 || Alto <= 0 || Ancho > 8192 || Alto > 8192 || Mip0.size() != size_t(Ancho) * size_t(Alto) * 4) return nullptr;
	UTexture2D* T = NewObject<UTexture2D>(nullptr, Nombre);
	T->Ancho = Ancho;
	T->Alto = Alto;
	T->Formato = Formato;
	T->Pixeles = std::move(Mip0);
	T->CambioEntero();
	return T;
}

bool UTexture2D::CambiarMip0(TArray<uint8>& Nuevos)
{
	if (Nuevos.size() != size_t(Ancho) * size_t(Alto) * 4) return false;
	Pixeles.swap(Nuevos);
	CambioEntero();
	return true;
}

void UTexture2D::ActualizarRegion(int32 X, int32 Y, int32 W, int32 H, const uint8* Datos, int32 PasoDeFila)
{
	if (!Datos || W <= 0 || H <= 0) return;
	// Clip the region to the texture; rows outside are skipped. Ends and offsets in 64 bits:
	// a region far off the texture must not overflow on its way to being clipped away.
	const int64 X0 = std::max<int64>(0, X), Y0 = std::max<int64>(0, Y);
	const int64 X1 = std::min<int64>(Ancho, int64(X) + W), Y1 = std::min<int64>(Alto, int64(Y) + H);
	if (X0 >= X1 || Y0 >= Y1) return;
	for (int64 F = Y0; F < Y1; ++F)
		std::memcpy(Pixeles.GetData() + (size_t(F) * size_t(Ancho) + size_t(X0)) * 4,
		            Datos + size_t(F - Y) * size_t(PasoDeFila) + size_t(X0 - X) * 4, size_t(X1 - X0) * 4);
	++Version;
	// A panel repainted tile by tile keeps a short record; the oldest entries fall out of it.
	constexpr int32 Entradas = 32;
	if (Registro.Num() == Entradas)
	{
		RegistroDesde = Registro[0].Version;
		Registro.RemoveAt(0);
	}
	Registro.Add({Version, int32(Y0), int32(Y1)});
}

void UTexture2D::CambioEntero()
{
	++Version;
	Registro.Reset();
	RegistroDesde = Version;
}

bool UTexture2D::FilasCambiadasDesde(uint64 VersionDeLaCopia, int32& Desde, int32& Hasta) const
{
	if (VersionDeLaCopia < RegistroDesde || VersionDeLaCopia >= Version) return false;
	int32 A = Alto, B = 0;
	for (const FFilasCambiadas& C : Registro)
		if (C.Version > VersionDeLaCopia) A = std::min(A, C.Desde), B = std::max(B, C.Hasta);
	if (A >= B) return false;
	Desde = A, Hasta = B;
	return true;
}

uint8* UTexture2D::AnadirMip(int32 Lado)
{
	if (Lado <= 0 || Lado > 8192) return nullptr;
	TArray<uint8>& M = Mips[Mips.AddDefaulted()];
	M.SetNumZeroed(Lado * Lado * 4);
	++Version;
	return M.GetData();
}

bool UTexture2D::AnadirMip(int32 Lado, TArray<uint8>&& Nivel)
{
	if (Lado <= 0 || Lado > 8192 || Nivel.size() != size_t(Lado) * size_t(Lado) * 4) return false;
	Mips.Add(std::move(Nivel));
	++Version;
	return true;
}

const TArray<uint8>& UTexture2D::Mip(int32 I) const
{
	static const TArray<uint8> Ninguno;
	if (I == 0) return Pixeles;
	return I > 0 && I <= Mips.Num() ? Mips[I - 1] : Ninguno;
}

UTexture2D* UTexture2D::CargarAsset(const FString& RutaDeObjeto)
{
	// A texture mounted at the path (a test's asset store) comes before the content folder.
	if (UTexture2D* Montada = CargarActivo<UTexture2D>(RutaDeObjeto)) return Montada;
	// "/Game/A/B.B": the package is everything before the dot, the object name after it.
	const std::string& R = RutaDeObjeto.Utf8();
	static const std::string Raiz = "/Game/";
	if (R.compare(0, Raiz.size(), Raiz) != 0) return nullptr;
	const size_t Punto = R.rfind('.');
	const size_t Barra = R.rfind('/');
	if (Punto == std::string::npos || Punto < Barra) return nullptr;
	const std::string Paquete = R.substr(Raiz.size(), Punto - Raiz.size());
	// The path names an asset inside the content folder, never a file outside it.
	if (Paquete.empty() || Paquete.find("..") != std::string::npos || Paquete.find('\\') != std::string::npos) return nullptr;

	static std::map<std::string, UTexture2D*> Cargadas;
	if (auto It = Cargadas.find(R); It != Cargadas.end()) return It->second;
	FImagenBGRA Imagen;
	if (!FPng::Cargar(FPaths::Combine(FPaths::ProjectContentDir(), FString(Paquete + ".png")), Imagen)) return nullptr;
	UTexture2D* T = CreateTransient(Imagen.Ancho, Imagen.Alto, PF_B8G8R8A8, FName(R.substr(Punto + 1).c_str()));
	if (!T) return nullptr;
	std::memcpy(T->LockMip0(), Imagen.Pixeles.GetData(), std::min(Imagen.Pixeles.size(), T->Mip0().size()));
	T->UnlockMip0();
	T->AddToRoot();
	Cargadas[R] = T;
	return T;
}

void FConversionSRGB::Indexar()
{
	int32 J = 0;
	for (int32 K = 0; K <= Tramos; ++K)
	{
		const float Inicio = float(K) / float(Tramos);
		while (J < Cambios && Umbral[J] <= Inicio) ++J;
		Primero[K] = uint16(J);
	}
	bIndexada = true;
}

FConversionSRGB FConversionSRGB::DeLasFormulas()
{
	FConversionSRGB R;
	auto Lineal = [](double S) { return S <= 0.04045 ? S / 12.92 : std::pow((S + 0.055) / 1.055, 2.4); };
	for (int32 I = 0; I < 256; ++I)
	{
		R.ALineal[I] = float(Lineal(I / 255.0));
		// Halfway between two codes, written as the upper one.
		if (I > 0)
		{
			R.Umbral[R.Cambios] = float(Lineal((I - 0.5) / 255.0));
			R.Codigo[R.Cambios++] = uint8(I);
		}
	}
	return R;
}

uint8 FConversionSRGB::BuscarSRGB(float L) const
{
	int32 Bajo = 0, Alto = Cambios; // the answer among the first Alto steps, and past the first Bajo
	while (Bajo < Alto)
	{
		const int32 M = (Bajo + Alto) / 2;
		if (L >= Umbral[M]) Bajo = M + 1;
		else Alto = M;
	}
	return Bajo == 0 ? 0 : Codigo[Bajo - 1];
}

bool MipsPorMitades(int32 Ancho, int32 Alto)
{
	auto Potencia = [](int32 L) { return L > 0 && (L & (L - 1)) == 0; };
	return Potencia(Ancho) && Potencia(Alto);
}

void ReducirMip(const uint8* O, int32 W, int32 H, bool bSRGB, const FConversionSRGB& C, uint8* D, int32 Desde, int32 Hasta)
{
	const int32 NW = W > 1 ? W / 2 : 1, NH = H > 1 ? H / 2 : 1;
	if (Hasta < 0 || Hasta > NH) Hasta = NH;
	const int32 DX = W > 1 ? 1 : 0;
	const size_t DY = H > 1 ? size_t(W) * 4 : 0;
	constexpr float Octeto = 1.f / 255.f;
	for (int32 Y = Desde; Y < Hasta; ++Y)
	{
		const uint8* Fila = O + size_t(H > 1 ? 2 * Y : Y) * size_t(W) * 4;
		uint8* Salida = D + size_t(Y) * size_t(NW) * 4;
		for (int32 X = 0; X < NW; ++X)
		{
			const uint8* A = Fila + size_t(W > 1 ? 2 * X : X) * 4;
			const uint8* B = A + DX * 4;
			const uint8* Cc = A + DY;
			const uint8* Dd = B + DY;
			// Across first, then down, each step halfway between its two.
			auto Filtro = [](float Va, float Vb, float Vc, float Vd) {
				const float Arriba = Va + (Vb - Va) * 0.5f, Abajo = Vc + (Vd - Vc) * 0.5f;
				return Arriba + (Abajo - Arriba) * 0.5f;
			};
			if (!bSRGB)
				for (int32 K = 0; K < 4; ++K)
				{
					const int32 Arriba = (A[K] + B[K] + 1) >> 1, Abajo = (Cc[K] + Dd[K] + 1) >> 1;
					Salida[X * 4 + K] = uint8((Arriba + Abajo + 1) >> 1);
				}
			else
			{
				for (int32 K = 0; K < 3; ++K)
					Salida[X * 4 + K] = C.ASRGB(Filtro(C.ALineal[A[K]], C.ALineal[B[K]], C.ALineal[Cc[K]], C.ALineal[Dd[K]]));
				const float M = Filtro(float(A[3]) * Octeto, float(B[3]) * Octeto, float(Cc[3]) * Octeto, float(Dd[3]) * Octeto);
				Salida[X * 4 + 3] = uint8(std::clamp(std::nearbyint(M * 255.f), 0.f, 255.f));
			}
		}
	}
}

void CadenaDeMips(const uint8* Nivel0, int32 W, int32 H, bool bSRGB, const FConversionSRGB& C, TArray<TArray<uint8>>& Niveles, bool bRepartir)
{
	int32 N = 0;
	for (int32 X = W, Y = H; X > 1 || Y > 1; X = std::max(X / 2, 1), Y = std::max(Y / 2, 1)) ++N;
	Niveles.Reset();
	Niveles.SetNum(N); // each level's bytes stay where they are as the next is made from them
	const uint8* O = Nivel0;
	for (TArray<uint8>& Nivel : Niveles)
	{
		const int32 NW = std::max(W / 2, 1), NH = std::max(H / 2, 1);
		Nivel.SetNum(NW * NH * 4);
		// The first level is three quarters of the work: in bands of rows on the pool.
		constexpr int32 FilasPorBanda = 32;
		if (bRepartir && NH >= 2 * FilasPorBanda && int64(NW) * NH >= 64 * 1024)
			ParallelFor((NH + FilasPorBanda - 1) / FilasPorBanda, [&, W, H](int32 B) {
				ReducirMip(O, W, H, bSRGB, C, Nivel.GetData(), B * FilasPorBanda, (B + 1) * FilasPorBanda);
			});
		else ReducirMip(O, W, H, bSRGB, C, Nivel.GetData());
		O = Nivel.GetData();
		W = NW;
		H = NH;
	}
}
