#pragma once
// The one street post of the towns: a dark-grey post 520 high with its arm pointing
// along +x, built once on first use (from any thread) and kept for the run.
namespace mulvo::escena
{
	namespace geo { struct MallaGeo; }

	const geo::MallaGeo& malla_de_poste_urbano();
}
