#include "Console/ConsoleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_map>
#include <vector>

struct IConsoleManager::FDatos
{
	TArray<std::unique_ptr<IConsoleObject>> Objetos; // registration order
	std::unordered_map<std::string, IConsoleObject*> PorNombre; // key: lower-cased name
	TArray<FOutputDevice*> PilaDeSalidas;
};

IConsoleManager& IConsoleManager::Get()
{
	static IConsoleManager M;
	return M;
}

IConsoleManager::FDatos& IConsoleManager::Datos() const
{
	static FDatos D;
	return D;
}

IConsoleVariable::IConsoleVariable(FString N, FString A, uint32 B, bool bEsReal, double Def)
	: IConsoleObject(std::move(N), std::move(A), B), bReal(bEsReal), Defecto(Def), Valor(Def)
{
}

int32 IConsoleVariable::AEntero(double V)
{
	// "1e20" or "nan" typed at a real variable must not reach a plain cast, which is undefined for them.
	return FMath::TruncSaturado<int32>(V);
}

FString IConsoleVariable::GetString() const
{
	return bReal ? FString::SanitizeFloat(Valor) : FString::FromInt(int64(Valor));
}

void IConsoleVariable::Set(const char* Texto)
{
	if (bReal) Valor = EnRango(double(FCString::Atof(Texto)));
	else Valor = EnRango(double(FCString::Atoi(Texto)));
}

bool IConsoleVariable::SetTecleado(const FString& Texto, FString& Motivo)
{
	const std::string& T = Texto.Utf8();
	const FString Citado = "'" + (T.size() > 40 ? FString(T.substr(0, 40)) + "..." : Texto) + "'";
	if (bReal)
	{
		char* Fin = nullptr;
		const double V = T.empty() ? 0.0 : std::strtod(T.c_str(), &Fin);
		if (T.empty() || Fin != T.c_str() + T.size() || std::isnan(V))
		{
			Motivo = Citado + " no es un numero";
			return false;
		}
		Valor = EnRango(V);
		return true;
	}
	// Digits alone: "1e30" or "7x" read by the C conversion would be 1 or 7.
	size_t I = (!T.empty() && (T[0] == '+' || T[0] == '-')) ? 1 : 0;
	bool bCifras = I < T.size();
	for (size_t K = I; K < T.size(); ++K) bCifras = bCifras && T[K] >= '0' && T[K] <= '9';
	if (!bCifras)
	{
		Motivo = Citado + " no es un numero entero";
		return false;
	}
	Set(T.c_str());
	return true;
}

void IConsoleVariable::FijarRango(double Min, double Max)
{
	bConRango = Min <= Max;
	RangoMin = Min, RangoMax = Max;
	Valor = EnRango(Valor);
}

double IConsoleVariable::EnRango(double V) const
{
	if (!bConRango) return V;
	// A real variable's NaN has no nearer end: it takes the lower one.
	if (V != V) return RangoMin;
	return V < RangoMin ? RangoMin : V > RangoMax ? RangoMax : V;
}

IConsoleObject* IConsoleManager::Anadir(std::unique_ptr<IConsoleObject> Objeto)
{
	FDatos& D = Datos();
	std::string Clave = mulvo::texto::Minusculas(Objeto->GetName().Utf8());
	if (D.PorNombre.count(Clave))
	{
		UE_LOG(LogTemp, Warning, "El objeto de consola %s ya existe; se ignora el segundo registro", *Objeto->GetName());
		return nullptr;
	}
	IConsoleObject* P = Objeto.get();
	D.PorNombre.emplace(std::move(Clave), P);
	D.Objetos.Add(std::move(Objeto));
	return P;
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const char* Nombre, int32 Defecto, const char* Ayuda, uint32 Banderas)
{
	IConsoleObject* O = Anadir(std::make_unique<IConsoleVariable>(Nombre, Ayuda, Banderas, false, double(Defecto)));
	return O ? O->AsVariable() : nullptr;
}

IConsoleVariable* IConsoleManager::RegisterConsoleVariable(const char* Nombre, float Defecto, const char* Ayuda, uint32 Banderas)
{
	IConsoleObject* O = Anadir(std::make_unique<IConsoleVariable>(Nombre, Ayuda, Banderas, true, double(Defecto)));
	return O ? O->AsVariable() : nullptr;
}

IConsoleCommand* IConsoleManager::RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithWorldAndArgsDelegate Del, uint32 Banderas)
{
	IConsoleObject* O = Anadir(std::make_unique<IConsoleCommand>(Nombre, Ayuda, Banderas, std::move(Del)));
	return O ? O->AsCommand() : nullptr;
}

IConsoleCommand* IConsoleManager::RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithWorldDelegate Del, uint32 Banderas)
{
	return RegisterConsoleCommand(Nombre, Ayuda,
		FConsoleCommandWithWorldAndArgsDelegate([Del = std::move(Del)](const TArray<FString>&, UWorld* W) { if (Del) Del(W); }), Banderas);
}

IConsoleCommand* IConsoleManager::RegisterConsoleCommand(const char* Nombre, const char* Ayuda, FConsoleCommandWithArgsDelegate Del, uint32 Banderas)
{
	return RegisterConsoleCommand(Nombre, Ayuda,
		FConsoleCommandWithWorldAndArgsDelegate([Del = std::move(Del)](const TArray<FString>& A, UWorld*) { if (Del) Del(A); }), Banderas);
}

void IConsoleManager::UnregisterConsoleObject(const char* Nombre)
{
	FDatos& D = Datos();
	auto It = D.PorNombre.find(mulvo::texto::Minusculas(Nombre ? Nombre : ""));
	if (It == D.PorNombre.end()) return;
	IConsoleObject* P = It->second;
	D.PorNombre.erase(It);
	int32 I = D.Objetos.IndexOfByPredicate([P](const std::unique_ptr<IConsoleObject>& O) { return O.get() == P; });
	if (I != INDEX_NONE) D.Objetos.RemoveAt(I);
}

IConsoleObject* IConsoleManager::FindConsoleObject(const char* Nombre) const
{
	FDatos& D = Datos();
	auto It = D.PorNombre.find(mulvo::texto::Minusculas(Nombre ? Nombre : ""));
	return It == D.PorNombre.end() ? nullptr : It->second;
}

IConsoleVariable* IConsoleManager::FindConsoleVariable(const char* Nombre) const
{
	IConsoleObject* O = FindConsoleObject(Nombre);
	return O ? O->AsVariable() : nullptr;
}

void IConsoleManager::ForEachConsoleObjectThatStartsWith(const std::function<void(const char*, IConsoleObject*)>& Visitante, const char* Prefijo) const
{
	const FString P(Prefijo ? Prefijo : "");
	for (auto& O : Datos().Objetos)
		if (O->GetName().StartsWith(P, ESearchCase::IgnoreCase)) Visitante(*O->GetName(), O.get());
}

TArray<FString> IConsoleManager::NombresEnOrden() const
{
	TArray<FString> R;
	for (auto& O : Datos().Objetos) R.Add(O->GetName());
	return R;
}

namespace
{
	// Edits (insert, delete, change a letter) from one lower-case name to the other.
	size_t DistanciaDeEdicion(const std::string& A, const std::string& B)
	{
		std::vector<size_t> Fila(B.size() + 1);
		for (size_t J = 0; J <= B.size(); ++J) Fila[J] = J;
		for (size_t I = 1; I <= A.size(); ++I)
		{
			size_t Diagonal = Fila[0];
			Fila[0] = I;
			for (size_t J = 1; J <= B.size(); ++J)
			{
				const size_t Arriba = Fila[J];
				Fila[J] = std::min({Fila[J] + 1, Fila[J - 1] + 1, Diagonal + (A[I - 1] == B[J - 1] ? 0 : 1)});
				Diagonal = Arriba;
			}
		}
		return Fila[B.size()];
	}
}

TArray<FString> IConsoleManager::NombresParecidos(const FString& Nombre) const
{
	const std::string Buscado = mulvo::texto::Minusculas(Nombre.Utf8());
	// A slip: up to a third of the letters after a common "prefix." and never more than three.
	const size_t Punto = Buscado.find('.');
	const size_t Propias = Punto == std::string::npos ? Buscado.size() : Buscado.size() - Punto - 1;
	const size_t Tope = std::clamp<size_t>(Propias / 3, 1, 3);
	std::vector<std::pair<size_t, FString>> Cerca;
	for (auto& O : Datos().Objetos)
	{
		// Names far longer or shorter cannot be near; skip them before measuring.
		const std::string Otro = mulvo::texto::Minusculas(O->GetName().Utf8());
		const size_t Diferencia = Otro.size() > Buscado.size() ? Otro.size() - Buscado.size() : Buscado.size() - Otro.size();
		if (Diferencia > Tope) continue;
		const size_t D = DistanciaDeEdicion(Buscado, Otro);
		if (D > 0 && D <= Tope) Cerca.emplace_back(D, O->GetName());
	}
	std::stable_sort(Cerca.begin(), Cerca.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
	TArray<FString> R;
	for (size_t I = 0; I < Cerca.size() && I < 2; ++I) R.Add(Cerca[I].second);
	return R;
}

FString MensajeDeComandoDesconocido(const FString& Linea)
{
	const FString T = Linea.TrimStartAndEnd();
	FString Mensaje = FString::Printf("No existe el comando: %s", *T);
	TArray<FString> Palabras;
	T.ParseIntoArrayWS(Palabras);
	if (Palabras.IsEmpty()) return Mensaje;
	const TArray<FString> Cerca = IConsoleManager::Get().NombresParecidos(Palabras[0]);
	if (Cerca.IsEmpty()) return Mensaje;
	Mensaje += FString::Printf(". \u00bfQuerias decir %s", *Cerca[0]);
	if (Cerca.Num() > 1) Mensaje += FString::Printf(" o %s", *Cerca[1]);
	return Mensaje + "?";
}

FOutputDevice* IConsoleManager::SalidaActual() const
{
	FDatos& D = Datos();
	return D.PilaDeSalidas.IsEmpty() ? nullptr : D.PilaDeSalidas.Last();
}

bool IConsoleManager::ProcessUserConsoleInput(const char* Linea, FOutputDevice& Salida, UWorld* Mundo)
{
	TArray<FString> Palabras;
	FString(Linea ? Linea : "").ParseIntoArrayWS(Palabras);
	if (Palabras.IsEmpty()) return false;
	IConsoleObject* O = FindConsoleObject(*Palabras[0]);
	if (!O) return false;
	TArray<FString> Args(Palabras.begin() + 1, Palabras.end());

	FDatos& D = Datos();
	D.PilaDeSalidas.Add(&Salida);
	if (IConsoleCommand* C = O->AsCommand())
	{
		// A lone "?" asks for the help, as it does for a variable; the command does not run.
		if (Args.Num() == 1 && Args[0] == "?") Salida.Log(C->GetName() + ": " + C->GetHelp());
		else C->Execute(Args, Mundo);
	}
	else if (IConsoleVariable* V = O->AsVariable())
	{
		if (!Args.IsEmpty() && Args[0] == "?")
			Salida.Log(V->GetName() + ": " + V->GetHelp());
		else
		{
			FString Motivo;
			if (Args.Num() > 1) Motivo = "sobra '" + Args[1] + "'";
			if (Motivo.IsEmpty() && (Args.IsEmpty() || V->SetTecleado(Args[0], Motivo))) Salida.Log(V->GetName() + " = " + V->GetString());
			else Salida.Log("No se hace nada: " + Motivo + ". Uso: " + (V->GetHelp().IsEmpty() ? V->GetName() : V->GetHelp()));
		}
	}
	D.PilaDeSalidas.Pop();
	return true;
}

namespace
{
	thread_local uint64 GLineasImpresas = 0;
}

void ImprimirEnConsola(const FString& Linea)
{
	if (FOutputDevice* S = IConsoleManager::Get().SalidaActual())
	{
		++GLineasImpresas;
		S->Log(Linea);
	}
	else
		UE_LOG(LogTemp, Log, "%s", *Linea);
}

uint64 LineasImpresasEnConsola() { return GLineasImpresas; }
