/*
 * One mutex guards the height source together with the copy of the fine cells last set, so no
 * height is read halfway through a swap.
 */
#include "Escena/suelo_de_las_obras.h"

namespace mulvo::escena
{
	SueloDeLasObras::SueloDeLasObras(const mulvo::GlobalCoord& Origen, int64_t CentroX, int64_t CentroY, int64_t Radio)
		: Alturas(Origen, CentroX, CentroY, Radio)
	{
	}

	void SueloDeLasObras::PonerCeldasFinas(CeldasFinas F)
	{
		const std::lock_guard<std::mutex> Cierre(Cerrojo);
		// Copied before F is moved away below; EsElMismo compares against this copy.
		Finas = F;
		Alturas.PonerCeldasFinas(std::move(F));
	}

	bool SueloDeLasObras::EsElMismo(const mulvo::GlobalCoord& O, const CeldasFinas& F) const
	{
		const std::lock_guard<std::mutex> Cierre(Cerrojo);
		const mulvo::GlobalCoord& Mio = Alturas.OrigenDeLasAlturas();
		return Mio.X == O.X && Mio.Y == O.Y && Mio.Z == O.Z && Finas == F;
	}

	float SueloDeLasObras::Altura(double X, double Y)
	{
		const std::lock_guard<std::mutex> Cierre(Cerrojo);
		return Alturas.Altura(X, Y);
	}
}
