/*
 * Gives an urban influence of zero for whatever stretch and point it receives.
 */
#include "Escena/enlaces_provisionales.h"

namespace mulvo::escena
{
	double influencia_urbana(const TramoDeCalzada& Tramo, double X, double Y)
	{
		(void)Tramo, (void)X, (void)Y;
		return 0.0;
	}
}
