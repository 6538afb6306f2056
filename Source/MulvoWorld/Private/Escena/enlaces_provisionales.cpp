#include "Escena/enlaces_provisionales.h"

#include "Escena/consultas_del_suelo.h"
#include "Escena/estado_del_cielo.h"
#include "Municipios/indice_de_calzadas.h"
#include "Terreno/altura_del_suelo.h"

#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		constexpr int64_t PasoDeMuestra = 62500;
		constexpr int64_t MediaMuestra = 31250;

		int64_t piso(int64_t A, int64_t B) { return dividir_hacia_abajo(A, B); }

		// Two triangles per square, split along the anti-diagonal, x-major vertices.
		void triangular(std::vector<int32_t>& Indices, int32_t N)
		{
			Indices.clear();
			Indices.reserve(size_t(N - 1) * size_t(N - 1) * 6);
			for (int32_t R = 0; R + 1 < N; ++R)
				for (int32_t C = 0; C + 1 < N; ++C)
				{
					const int32_t P = R * N + C, Q = (R + 1) * N + C;
					Indices.insert(Indices.end(), {P, P + 1, Q, Q, P + 1, Q + 1});
				}
		}
	}

	ModeloDeEscena::ModeloDeEscena(int64_t X, int64_t Y, bool B, int64_t D) : CeldaX(X), CeldaY(Y), Bandera(B), Dato(D)
	{
		Origen.X = piso(X * 1000000 + 5531250, 10000000) * 10000000;
		Origen.Y = piso(Y * 1000000 + 5531250, 10000000) * 10000000;
		Origen.Z = 0;
		// Without the road search the player starts on the centre sample of the start area.
		const int64_t I = (X - 1) * 16 + 24, J = (Y - 1) * 16 + 24;
		Inicio.X = I * PasoDeMuestra + MediaMuestra;
		Inicio.Y = J * PasoDeMuestra + MediaMuestra;
		Inicio.Z = altura_de_muestra(I, J) + 1500;
	}

	void muestras_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const GlobalCoord& Origen, uint8_t Nivel, CacheDeCarreteras& Carreteras)
	{
		(void)Carreteras;
		const int32_t Paso = 1 << (Nivel > 3 ? 3 : Nivel);
		const int32_t N = 16 / Paso + 1;
		Salida = MallaCelda{};
		Salida.CeldaX = CeldaX;
		Salida.CeldaY = CeldaY;
		Salida.Nivel = Nivel;
		Salida.Subdivision = 1;
		Salida.Vertices.reserve(size_t(N) * size_t(N));
		for (int32_t I = 0; I < N; ++I)
			for (int32_t J = 0; J < N; ++J)
				Salida.Vertices.push_back(nodo_del_terreno(CeldaX * 16 + I * Paso, CeldaY * 16 + J * Paso, Origen, Carreteras));
		triangular(Salida.Indices, N);
	}

	MuestraDeTerreno nodo_del_terreno(int64_t I, int64_t J, const GlobalCoord& Origen, CacheDeCarreteras& Carreteras)
	{
		(void)Carreteras;
		MuestraDeTerreno M;
		M.X = int32_t(I * PasoDeMuestra + MediaMuestra - Origen.X);
		M.Y = int32_t(J * PasoDeMuestra + MediaMuestra - Origen.Y);
		M.Z = int32_t(altura_de_muestra(I, J) - Origen.Z);
		M.Bioma = zona_climatica(piso(I, 16), piso(J, 16));
		return M;
	}

	void alturas_de_celda(MallaCelda& Salida, int64_t CeldaX, int64_t CeldaY, const GlobalCoord& Origen, const std::vector<EjeVia>& Ejes,
		const std::vector<PiezaDeCalzada>& Calles)
	{
		constexpr int32_t N = 161;
		constexpr int64_t Paso = 6250;
		Salida = MallaCelda{};
		Salida.CeldaX = CeldaX;
		Salida.CeldaY = CeldaY;
		Salida.Subdivision = 10;
		RejillaDeTramos Indice;
		const bool bConVias = !Ejes.empty() || !Calles.empty();
		if (bConVias) indice_de_calzadas(Indice, Ejes, 3750.0, Calles);
		const uint8_t Bioma = zona_climatica(CeldaX, CeldaY);
		Salida.Vertices.reserve(size_t(N) * N);
		for (int32_t I = 0; I < N; ++I)
			for (int32_t J = 0; J < N; ++J)
			{
				const int64_t X = CeldaX * 1000000 + MediaMuestra + I * Paso;
				const int64_t Y = CeldaY * 1000000 + MediaMuestra + J * Paso;
				MuestraDeTerreno M;
				M.X = int32_t(X - Origen.X);
				M.Y = int32_t(Y - Origen.Y);
				const double Natural = altura_procedural(X, Y) - double(Origen.Z);
				double Z = Natural;
				if (bConVias)
				{
					const ResultadoDeSuelo R = Indice.Consultar(double(M.X), double(M.Y), Natural);
					Z = R.Altura;
					M.Terreno = R.Terreno;
				}
				M.Z = int32_t(std::llround(Z));
				M.Bioma = Bioma;
				Salida.Vertices.push_back(M);
			}
		triangular(Salida.Indices, N);
	}

	bool altura_en_celda(const MallaCelda& Malla, int64_t X, int64_t Y, double& Altura) { return altura_en_rejilla(Malla, X, Y, Altura); }

	std::vector<EjeVia> ejes_de_carreteras(const std::vector<TramoDeCarretera>& Tramos, const GlobalCoord& Origen, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
	{
		(void)Tramos, (void)Origen, (void)X0, (void)Y0, (void)X1, (void)Y1;
		return {};
	}

	int64_t altura_de_apoyo(uint8_t TipoDeLinea) { return TipoDeLinea == 1 ? 18000 : 13000; }

	void alta_tension_en_celda(AltaTensionEnCelda& Salida, const std::vector<LineaDeAltaTension>& Lineas, double X, double Y, double Alcance,
		const std::function<bool(double, double)>& CercaDeCarretera)
	{
		(void)Lineas, (void)X, (void)Y, (void)Alcance, (void)CercaDeCarretera;
		Salida = AltaTensionEnCelda{};
	}

	RegistroDeSitio registro_de_sitio(double X, double Y)
	{
		(void)X, (void)Y;
		return {};
	}

	std::vector<ZonaUrbana> zonas_urbanas_de_celda(const Celda& C, const GlobalCoord& Origen, const ModeloDeEscena* Escena)
	{
		(void)C, (void)Origen, (void)Escena;
		return {};
	}

	std::vector<PlantaColocada> plantas_de_celda(const MallaCelda& Malla, uint64_t Semilla, const std::vector<Claro>& Claros, const std::vector<EjeVia>& Ejes)
	{
		(void)Malla, (void)Semilla, (void)Claros, (void)Ejes;
		return {};
	}

	RedParaEquipar red_para_equipar(const std::vector<EjeVia>& Ejes, int32_t Dia)
	{
		(void)Dia;
		return RedParaEquipar{Ejes};
	}

	EquipamientoDeCelda equipar_celda(const MallaCelda& Malla, const RedParaEquipar& Red, const std::vector<ZonaUrbana>& Zonas)
	{
		EquipamientoDeCelda E;
		E.Vacio = Malla.Vertices.empty() || Red.Ejes.empty();
		(void)Zonas;
		return E;
	}

	void encender_materiales_por_hora(double Hora) { (void)Hora; }
	void encender_luces_por_hora(double Hora) { (void)Hora; }

	AspectoDeSuperficie superficie_con_tiempo(const AspectoDeSuperficie& Base, const EstadoDelCielo& Cielo)
	{
		(void)Cielo;
		return Base;
	}
}
