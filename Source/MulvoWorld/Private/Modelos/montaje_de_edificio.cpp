/*
 * Collects a building's boxes, zones and points, and places the finished set on uneven ground.
 * Empezar must run first, because it discards whatever was gathered before. edificio_en_el_suelo
 * works on a copy: it samples the ground under the footprint, sets the floor above the highest
 * sample, adds a foundation and entrance steps, and gives each box its own base height.
 */
#include "Modelos/montaje_de_edificio.h"

#include <algorithm>
#include <cmath>

namespace mulvo::escena
{
	namespace
	{
		// Division rounded up, for positive B: 181 / 180 gives 2 and -181 / 180 gives -1.
		int64_t Techo(int64_t A, int64_t B) { return A >= 0 ? (A + B - 1) / B : -((-A) / B); }
	}

	std::string_view nombre_de_tipo_de_edificio(TipoDeEdificio Tipo)
	{
		static constexpr std::string_view Nombres[11] = {"casa de piedra", "tienda de ultramarinos", "almacen", "obra", "centro de salud",
		                                                 "comisaria", "parque de bomberos", "centro comercial", "bloque de pisos",
		                                                 "concesionario", "ferreteria"};
		return Tipo < 11 ? Nombres[Tipo] : std::string_view("?");
	}

	void MontajeDeEdificio::Empezar(TipoDeEdificio T, int64_t F, int64_t MAP, int64_t ML, int64_t MA, int64_t PY, int64_t PX)
	{
		Tipo = T;
		Fondo = F;
		MedioAnchoDeParcela = MAP;
		MedioLargo = ML;
		MedioAncho = MA;
		PuertaY = PY;
		PuertaX = PX;
		Cajas = CajasDeInterior();
		Zonas.clear();
		Puntos.clear();
	}

	void MontajeDeEdificio::AnadirZona(std::string_view Nombre, int64_t X0, int64_t Y0, int64_t X1, int64_t Y1)
	{
		Zonas.push_back({Nombre, X0, Y0, X1, Y1});
	}

	void MontajeDeEdificio::AnadirRectangulo::operator()(int64_t A, int64_t B, int64_t Abajo, int64_t Arriba, uint8_t Material, const Rgb& Color,
	                                                     uint8_t DeObra) const
	{
		// Without a target, or with an empty span or height, nothing is added.
		if (!Cajas || A >= B || Abajo >= Arriba) return;
		CajaDeInterior& C = ALoLargoDeY ? Cajas->AnadirCaja(Grueso0, A, Abajo, Grueso1, B, Arriba, Material, Color, 1)
		                                : Cajas->AnadirCaja(A, Grueso0, Abajo, B, Grueso1, Arriba, Material, Color, 1);
		C.DeObra = DeObra != 0 ? 1 : 0;
	}

	EdificioEnElSuelo edificio_en_el_suelo(const MontajeDeEdificio& M, const AlturaDeObra& Altura)
	{
		// Sampling scales coordinates by 0.1 and heights by 10; without a height function the
		// ground is flat at 0.
		auto H = [&](double X, double Y) -> int64_t { return Altura ? int64_t(double(Altura(float(X * 0.1), float(Y * 0.1))) * 10.0) : 0; };
		EdificioEnElSuelo E;
		int64_t Alto = H(0, 0), Bajo = Alto;
		for (int32_t I = -2; I <= 2; ++I)
			for (int32_t J = -2; J <= 2; ++J)
			{
				// 25 samples cover the footprint from edge to edge.
				const int64_t V = H(I * double(M.MedioLargo) * 0.5, J * double(M.MedioAncho) * 0.5);
				Alto = std::max(Alto, V);
				Bajo = std::min(Bajo, V);
			}
		const int64_t B = Alto + 150;
		E.Suelo = B;
		E.Cajas = M.Cajas;
		const size_t DelMontaje = E.Cajas.Cajas.size();
		// Box heights are relative to the floor B, so this reaches from the highest sample down to
		// 400 below the lowest.
		E.Cajas.AnadirCaja(-(M.MedioLargo + 50), -(M.MedioAncho + 50), Bajo - B - 400, M.MedioLargo + 50, M.MedioAncho + 50, -150, 0,
		                   Rgb{180, 175, 165}, 1);
		if (M.Tipo != 3)
		{
			auto Peldanos = [&](int64_t Pie) { return std::max<int64_t>(0, Techo(B - Pie, 180)); };
			int64_t Pie = H(double(M.PuertaX + 300), double(M.PuertaY));
			// The number of steps depends on the ground at their foot, which moves out 300 per
			// step, so the estimate is repeated. With B = 1000 and ground at 100, the drop of 900
			// needs 5 steps of 180.
			for (int32_t Vez = 0; Vez < 3; ++Vez) Pie = H(double(M.PuertaX + Peldanos(Pie) * 300), double(M.PuertaY));
			const int64_t N = Peldanos(Pie);
			const int64_t F = H(double(M.PuertaX + N * 300), double(M.PuertaY));
			for (int64_t S = 0; S < N; ++S)
			{
				const int64_t X0 = M.PuertaX + S * 300;
				const int64_t Arriba = (S + 1) * (F - B) / N;
				const int64_t Abajo = std::min(H(double(X0 + 300), double(M.PuertaY)), H(double(X0), double(M.PuertaY))) - B - 200;
				E.Cajas.AnadirCaja(X0, M.PuertaY - 800, Arriba, X0 + 300, M.PuertaY + 800, Abajo, 0, Rgb{170, 165, 155}, 1);
			}
			E.Peldanos = int32_t(N);
		}
		// Runs after the last box is added, so that Alturas matches Cajas index for index.
		E.Alturas.assign(E.Cajas.Cajas.size(), B);
		for (size_t I = 0; I < DelMontaje; ++I)
		{
			CajaDeInterior& C = E.Cajas.Cajas[I];
			const double Cx = (C.Min[0] + C.Max[0]) * 0.5, Cy = (C.Min[1] + C.Max[1]) * 0.5;
			// Boxes centred outside the footprint stand on the ground at their own centre instead
			// of on the building's floor.
			if (std::abs(Cx) <= double(M.MedioLargo + 1) && std::abs(Cy) <= double(M.MedioAncho + 1)) continue;
			E.Alturas[I] = H(Cx, Cy);
			// Reaches into sloping ground.
			if (C.Min[2] <= 0 && C.Capa == 0) C.Min[2] -= 500;
		}
		return E;
	}
}
