#include "Escena/suelo_de_las_obras.h"

namespace mulvo::escena
{
	SueloDeLasObras::SueloDeLasObras(const mulvo::GlobalCoord& Origen, int64_t CentroX, int64_t CentroY, int64_t Radio)
		: Alturas(Origen, CentroX, CentroY, Radio)
	{
	}

	void SueloDeLasObras::PonerCeldasFinas(std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MallaCelda>> Finas)
	{
		const std::lock_guard<std::mutex> Cierre(Cerrojo);
		Alturas.PonerCeldasFinas(std::move(Finas));
	}

	float SueloDeLasObras::Altura(double X, double Y)
	{
		const std::lock_guard<std::mutex> Cierre(Cerrojo);
		return Alturas.Altura(X, Y);
	}
}
