#pragma once
// The collision and shadow settings the actors' constructors give their components.
class UPrimitiveComponent;

namespace mulvo::actores
{
	// Query and physics, world static, blocking every channel.
	void ColisionCompleta(UPrimitiveComponent* C);
	void SinColision(UPrimitiveComponent* C);
	void SinSombra(UPrimitiveComponent* C);
}
