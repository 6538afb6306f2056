// Panel kind, gauge arcs and instrument rows by aircraft type, and the analog panel's set-up.
#include "Aviacion/panel_de_instrumentos.h"

#include "Modelos/tipo_de_avion.h"
#include "Texto/trazos_de_texto.h"

#include <cmath>

namespace mulvo::escena::aviacion
{
	namespace
	{
		bool Es(std::string_view Id, std::initializer_list<std::string_view> Claves)
		{
			for (std::string_view C : Claves)
				if (Id == C) return true;
			return false;
		}

		bool EsTurbinaDeHelicoptero(std::string_view Id) { return Es(Id, {"milano_216", "ar360", "bk115", "ep138", "super_lince"}); }
	}

	ConfiguracionDePanel configuracion_de_panel(std::string_view Id, double Ano)
	{
		ConfiguracionDePanel C;
		// Sets the five fields that each row must give. The flags assigned after a comma belong to
		// that row alone and keep their defaults in the others.
		auto Fila = [&](uint8_t Tipo, uint8_t Motor, double Max, double Ralenti, double Densidad) {
			C.Tipo = Tipo, C.ClaseDeMotor = Motor, C.RpmMaxima = Max, C.RpmRalenti = Ralenti, C.Densidad = Densidad;
		};
		// Ano matters to two aircraft: monomotor_ala_alta has kind 2 from 2005 on and
		// utilitario_turbohelice from 2008 on, both kind 1 before. Kind 0 later selects the short
		// instrument rows in filas_de_panel.
		if (Id == "biplaza_de_escuela") Fila(1, 0, 2550, 650, 0.72);
		else if (Id == "monomotor_ala_alta") Fila(Ano >= 2005 ? 2 : 1, 0, 2700, 650, 0.72);
		else if (Id == "ultraligero" || Id == "elo09") Fila(Id == "elo09" ? 1 : 0, 0, 5800, 1400, 0.72);
		else if (Id == "planeador_biplaza") Fila(0, 3, 2700, 700, 0.72), C.VarioEnMetros = 1, C.Planeador = 1;
		else if (Id == "utilitario_turbohelice") Fila(Ano >= 2008 ? 2 : 1, 1, 1900, 1000, 0.8), C.CombustibleEnLibras = 1;
		else if (Id == "rx24") Fila(1, 0, 2652, 1200, 0.72);
		else if (EsTurbinaDeHelicoptero(Id)) Fila(1, 1, 100, 60, 0.8), C.CombustibleEnLibras = Id == "milano_216";
		else if (Id == "bimotor_piston") Fila(1, 0, 2700, 700, 0.72), C.Bimotor = 1;
		else if (Id == "turbohelice_regional") Fila(2, 1, 1200, 820, 0.8), C.Grande = 1;
		else Fila(2, 2, 2700, 700, 0.8), C.Grande = 1; // the jets and any id no row names
		return C;
	}

	ArcosDeVelocimetro arcos_de_velocimetro(std::string_view Id)
	{
		auto A = [](bool KmH, double Fondo, double B0, double B1, double V0, double V1, double Vne, double Roja = 0, double Azul = 0) {
			return ArcosDeVelocimetro{KmH, Fondo, B0, B1, V0, V1, Vne, Roja, Azul};
		};
		if (Id == "biplaza_de_escuela") return A(false, 160, 35, 85, 40, 111, 149);
		if (Id == "monomotor_ala_alta") return A(false, 200, 40, 85, 48, 129, 163);
		if (Id == "ultraligero") return A(true, 250, 65, 130, 72, 175, 220);
		if (Id == "planeador_biplaza") return A(true, 300, 0, 0, 65, 180, 280);
		if (Id == "bimotor_piston") return A(false, 260, 74, 122, 84, 195, 223, 84, 101);
		if (Id == "utilitario_turbohelice") return A(false, 250, 50, 125, 63, 175, 175);
		if (Id == "rx24") return A(false, 140, 0, 0, 0, 102, 102);
		if (Id == "milano_216") return A(false, 150, 0, 0, 0, 122, 122);
		// milano_216 has already returned with its own figures, so this row serves the other four
		// turbine helicopters.
		if (Es(Id, {"ar360", "bk115", "ep138", "super_lince"})) return A(false, 200, 0, 0, 0, 140, 150);
		if (Id == "elo09") return A(false, 140, 0, 0, 25, 90, 100);
		return A(false, 400, 100, 180, 120, 300, 340);
	}

	ArcosDeMotor arcos_de_motor(std::string_view Id)
	{
		if (Id == "biplaza_de_escuela") return {3500, 1900, 2550, 0, 2550, 100};
		if (Id == "ultraligero" || Id == "elo09") return {7000, 1400, 5500, 5800, 5800, 1000};
		// These figures are set apart from RpmMaxima: the utility turboprop shares them with the
		// turbine helicopters, though its configuration row says 1900 and theirs 100.
		if (Id == "utilitario_turbohelice" || EsTurbinaDeHelicoptero(Id)) return {120, 0, 100, 0, 100, 10};
		if (Id == "rx24") return {3000, 2500, 2652, 0, 2700, 100};
		return {3500, 2100, 2700, 0, 2700, 100};
	}

	FilasDePanel filas_de_panel(std::string_view Id, const ConfiguracionDePanel& C, const TipoDeAvion& Tipo)
	{
		using namespace instrumento;
		FilasDePanel F;
		F.ConBrujula = true;
		// The glider must be tested before kind 0, because it has that kind too and would
		// otherwise get a tachometer and a fuel gauge.
		if (Id == "planeador_biplaza") F.Filas = {{Velocimetro, Variometro}, {Altimetro}};
		else if (C.Tipo == 0) F.Filas = {{Velocimetro, Altimetro, Tacometro}, {Variometro, Combustible}};
		else
		{
			// Par takes the tachometer's place according to Tipo.Motor, not C.ClaseDeMotor. With
			// the compass this makes ten instruments, or eleven on the twin.
			F.Filas = {{Velocimetro, Horizonte, Altimetro, Navegacion},
			           {Coordinador, Direccional, Variometro, Tipo.Motor == TipoDeMotor::Turbohelice ? Par : Tacometro, Combustible}};
			if (C.Bimotor) F.Filas[0].push_back(PresionDeAdmision);
		}
		return F;
	}

	PanelAnalogico::PanelAnalogico(const TipoDeAvion& Tipo, const ConfiguracionDePanel& C)
	    : Configuracion(C), Velocimetro(arcos_de_velocimetro(Tipo.Id)), Motor(arcos_de_motor(Tipo.Id)), Filas(filas_de_panel(Tipo.Id, C, Tipo))
	{
		std::vector<uint8_t> Codigos;
		for (const std::vector<uint8_t>& Fila : Filas.Filas) Codigos.insert(Codigos.end(), Fila.begin(), Fila.end());
		if (Filas.ConBrujula) Codigos.push_back(instrumento::Brujula);
		// The cells follow the flattened list, six to a row, whatever the rows in Filas were: the
		// eighth code, I = 7, lands in column 1 of row 1.
		for (size_t I = 0; I < Codigos.size(); ++I)
		{
			const CeldaDePanel Celda{Codigos[I], int32_t(I % 6) * LadoDeCelda, int32_t(I / 6) * LadoDeCelda};
			// A picture of 1024 x 512 holds three rows of six: more instruments get no face.
			if (Celda.Y + LadoDeCelda <= Imagen.alto) Celdas.push_back(Celda);
		}
		// Full tank in the gauge's own unit, from kilograms: pounds, or US gallons by way of
		// litres. 100 kg at a density of 0.72 is 138.9 litres, so 36.7 gallons; in pounds it is
		// 220.5.
		CombustibleLleno = Tipo.CombustibleMaximo * (C.CombustibleEnLibras ? 2.2046226218487757 : 0.26417205235814845 / C.Densidad);
		for (const CeldaDePanel& Celda : Celdas) PintarEsfera(Celda);
		// Taken after the faces are painted, so that Copia holds them too.
		Copia = Imagen.pixeles;
	}

	// Null when this aircraft lacks the instrument or its cell did not fit in the picture, so
	// callers must check. The pointer leads into Celdas and lasts only as long as that vector is
	// unchanged.
	const CeldaDePanel* PanelAnalogico::CeldaDe(uint8_t Codigo) const
	{
		for (const CeldaDePanel& C : Celdas)
			if (C.Codigo == Codigo) return &C;
		return nullptr;
	}
}
