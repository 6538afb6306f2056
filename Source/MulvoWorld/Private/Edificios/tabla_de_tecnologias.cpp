// The technology tables: vehicles, energy, communications, farming, industry
// and services; three more services; the leisure technologies.
#include "Edificios/tecnologias.h"

namespace mulvo::escena
{
	// Rows are found by id and not by position, so their order is free: row 6 names 52 as its
	// prerequisite although 52 comes later. Ids must be unique, because tecnologia_por_id stops at
	// the first match and the memos of calibration and market are keyed by id. Id 0 is reserved,
	// since it stands for no prerequisite. The prerequisites must not form a loop: the simulation
	// first works out the prerequisite's market, so 63 leads to 62, then 8, then 53, where the
	// chain ends at 0.
	const std::vector<Tecnologia>& tecnologias()
	{
		// Built on the first call and kept for the run; C++ guarantees that concurrent first
		// callers see it constructed once. The whole number from 0 to 4 after the market size
		// selects the yearly growth rate in the simulation, where 4 means no growth.
		static const std::vector<Tecnologia> Tabla = {
			{6, "hibrido", 1990, 2000, 1000000, 0, 0.3, 0.35, 52, "prototipos de los fabricantes japoneses desde 1990"},
			{7, "hibrido enchufable", 1997, 2012, 1000000, 0, 0.4, 0.8, 53, ""},
			{8, "electrico de litio", 1991, 2011, 1000000, 0, 0.45, 1.2, 53, ""},
			{52, "niquel-hidruro", 1985, 1997, 3000000, 4, 0.3, 0.3, 0, ""},
			{53, "litio NMC", 1985, 2008, 3000000, 4, 0.5, 0.6, 0, ""},
			{54, "litio ferrofosfato", 1996, 2010, 3000000, 4, 0.45, 0.5, 53, ""},
			{55, "estado solido", 2010, 2030, 3000000, 4, 0.6, 1, 53, ""},
			{61, "wallbox", 2006, 2012, 200000, 4, 0.4, 0.4, 8, ""},
			{62, "carga rapida", 2008, 2014, 20000, 4, 0.5, 0.8, 8, ""},
			{63, "carga ultrarrapida", 2013, 2019, 10000, 4, 0.5, 1, 62, ""},
			{90, "internet en casa", 1990, 1998, 12000000, 4, 0.5, 0.5, 0, ""},
			{91, "telefono inteligente", 1994, 2008, 15000000, 4, 0.6, 1, 90, ""},
			{101, "invernadero de alta tecnologia", 1985, 2005, 20000, 1, 0.5, 1, 0, "invernaderos de plastico de Almeria"},
			{102, "variedades resistentes a la sequia", 1990, 2008, 20000, 1, 0.3, 0.2, 0, ""},
			{103, "agricultura de precision", 2000, 2015, 20000, 2, 0.3, 0.6, 91, ""},
			{104, "desaladoras para riego", 1995, 2005, 2000, 1, 0.4, 1, 0, ""},
			{105, "cultivos tropicales", 2000, 2014, 20000, 4, 0.2, 0.3, 0, ""},
			{106, "agrovoltaica", 2010, 2022, 20000, 3, 0.3, 0.8, 0, ""},
			{107, "proteina alternativa", 2013, 2035, 500000, 4, 0.4, 0.9, 0, ""},
			{201, "automatizacion y robots", 1985, 2010, 5000, 2, 0.4, 0.8, 0, ""},
			{202, "solar en la fabrica", 2005, 2018, 5000, 3, 0.3, 0.7, 0, ""},
			{203, "biogas de restos", 2000, 2012, 5000, 3, 0.25, 0.6, 0, ""},
			{204, "envases compostables", 2012, 2024, 5000, 4, 0.15, 0.4, 0, ""},
			{205, "impresion 3D industrial", 2010, 2025, 5000, 2, 0.3, 0.9, 0, ""},
			{301, "comercio electronico", 1995, 2005, 12000000, 4, 0.3, 0.1, 90, ""},
			{302, "banca online", 1995, 2002, 12000000, 4, 0.3, 0.05, 90, ""},
			// Table two.
			{303, "pago con el movil", 2010, 2016, 12000000, 4, 0.3, 0.05, 91, ""},
			{304, "teletrabajo", 2000, 2020, 2000000, 4, 0.3, 0.2, 90, ""},
			{305, "reparto con drones", 2015, 2032, 1000000, 2, 0.2, 1, 91, ""},
			// Table three: what leisure places depend on.
			{401, "campos de paintball", 1981, 1992, 300000, 4, 0.3, 0.3, 0, ""},
			{402, "karting de alquiler", 1960, 1995, 500000, 4, 0.35, 0.4, 0, "los karts de competicion y las pistas de feria"},
			{403, "laser tag", 1984, 1999, 300000, 4, 0.3, 0.5, 0, ""},
			{404, "salas de escape", 2007, 2014, 2000000, 4, 0.4, 0.6, 90, ""},
			{405, "parques de camas elasticas", 2011, 2016, 1000000, 4, 0.3, 0.6, 0, ""},
			{406, "realidad virtual de ocio", 1991, 2016, 1000000, 4, 0.45, 1.2, 0, ""},
			{407, "pistas de padel", 1974, 2005, 3000000, 4, 0.4, 0.3, 0, ""},
			{408, "videojuegos en red y torneos", 1993, 2008, 4000000, 4, 0.5, 0.4, 90, ""},
			{409, "alquiler de patinetes y bicis electricas", 2009, 2018, 3000000, 4, 0.35, 0.5, 91, ""},
			{410, "reservas de ocio por el movil", 2008, 2015, 10000000, 4, 0.4, 0.1, 91, ""},
			{411, "circuitos pumptrack", 2005, 2017, 500000, 4, 0.3, 0.5, 0, ""},
			{412, "consola conectada", 1999, 2006, 6000000, 4, 0.5, 0.3, 90, ""},
			{413, "rocodromos", 1985, 2000, 400000, 4, 0.35, 0.6, 0, ""},
			{414, "parques de aventura en los arboles", 1995, 2008, 600000, 4, 0.3, 0.7, 0, ""},
			{415, "spas urbanos", 1990, 2004, 1500000, 4, 0.3, 0.8, 0, ""},
			{416, "vias ferratas equipadas", 1990, 2002, 300000, 4, 0.3, 0.5, 0, ""},
			{417, "drones de carreras", 2010, 2016, 200000, 4, 0.3, 0.8, 91, ""},
			{418, "tablas de paddle surf", 2004, 2012, 800000, 4, 0.3, 0.4, 0, ""},
		};
		// Handing out a reference matters beyond saving a copy: tecnologia_por_id returns pointers
		// to these elements. They stay valid because the vector is constant and never reallocates
		// after construction.
		return Tabla;
	}
}
