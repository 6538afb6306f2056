// The player's vehicle order as the dealership sees it.
#include "Hogar/MulvoPlayerController.h"
#include "Vida/dias_del_curso.h"

using namespace mulvo::escena;

bool AMulvoPlayerController::PedidoDeCoche(PedidoDeVehiculo& Pedido) const
{
	if (Vida.Vehiculo < 0) return false;
	Pedido.Fila = uint64(Vida.Vehiculo);
	Pedido.DeExposicion = Vida.PedidoEnExposicion ? 1 : 0;
	Pedido.Dia = Vida.DiaDelPedido;
	Pedido.Minuto = Vida.MinutoDelPedido;
	return true;
}

int64 AMulvoPlayerController::IdDelVehiculoPedido() const { return Vida.Vehiculo < 0 ? -1 : int64(Vida.SemillaDelVehiculo); }

// The used cars of the week are at least two years old.
bool AMulvoPlayerController::PedidoNuevo() const { return Vida.AnoDelVehiculo >= 1996; }

bool AMulvoPlayerController::HayEntregaEl(int32 DiaDeJuego) const
{
	// An accessory ordered comes on the first working day after the order.
	for (const PiezaPedida& P : Vida.PiezasPedidas)
	{
		int32 D = P.Dia + 1;
		while (es_fin_de_semana(D)) ++D;
		if (D == DiaDeJuego) return true;
	}
	return false;
}
