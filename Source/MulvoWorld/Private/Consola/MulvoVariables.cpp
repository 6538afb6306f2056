/*
 * Defines the game's console variables with their names, defaults and help texts, and tells
 * whether the weather ones still hold their defaults. Being constinit, they have their values
 * before any dynamic initialiser runs, whatever the order of the source files. The weather
 * defaults are written twice, here and in the check at the end, so both places must change
 * together.
 */
#include "Consola/MulvoVariables.h"

namespace mulvo::consola
{
	// clang-format off
	constinit TDeferredConsoleVariable<float> CVarPersonaBrazos("mulvo.PersonaBrazos", 0.0f, "Grados de mas (o de menos) que bajan los brazos de las personas reales desde la vertical medida en su esqueleto (ADR 0189, ADR 0350)");
	// The values are bits to add up: the default 15 is 1 + 2 + 4 + 8, all four species, and 5
	// would choose broadleaf trees and bushes.
	constinit TDeferredConsoleVariable<int32> CVarVegetacionRealEspecies("mulvo.VegetacionRealEspecies", 15, "Que especies van con planta real: 1 frondosa, 2 conifera, 4 arbusto, 8 roca (suma)");
	constinit TDeferredConsoleVariable<int32> CVarModelosReales("mulvo.ModelosReales", 1, "1: muebles con modelos 3D reales donde los haya (ADR 0188); 0: muebles de cajas");
	constinit TDeferredConsoleVariable<int32> CVarPasos("mulvo.Pasos", 1, "1: los pasos suenan segun el suelo (ADR 0232); 0: no");
	constinit TDeferredConsoleVariable<int32> CVarPersonasReales("mulvo.PersonasReales", 1, "1: personas con cuerpo y cara reales (Figurin, ADR 0189) donde las haya; 0: de piezas");
	constinit TDeferredConsoleVariable<int32> CVarPosturaHuesos("mulvo.PosturaHuesos", 0, "1: dibuja las articulaciones de las personas reales (QA de las posturas, ADR 0350)");
	// Variant n has the bit 2 to the power n, so 7 covers variants 0 to 2 and 6 leaves out variant
	// 0.
	constinit TDeferredConsoleVariable<int32> CVarVegetacionRealVariantes("mulvo.VegetacionRealVariantes", 7, "Que variantes van con planta real: 1 la 0, 2 la 1, 4 la 2 (suma)");
	constinit TDeferredConsoleVariable<int32> CVarVegetacionReal("mulvo.VegetacionReal", 1, "1: arboles y arbustos reales con Microtesela donde los haya (ADR 0190); 0: procedurales");
	constinit TDeferredConsoleVariable<int32> CVarVehiculosFab("mulvo.VehiculosFab", 1, "1: utilitarios, todoterrenos, pick-ups, deportivos y camiones de caja de Almacen3D (ADR 0204) donde esten preparados; 0: el modelo propio o de cajas");
	constinit TDeferredConsoleVariable<int32> CVarVehiculosReales("mulvo.VehiculosReales", 1, "1: turismos y furgonetas con su modelo propio (ADR 0201) donde este importado; 0: de cajas");
	constinit TDeferredConsoleVariable<int32> CVarVehiculosVivos("mulvo.VehiculosVivos", 1, "1: ruedas delanteras con direccion y luces de faros, freno e intermitentes (ADR 0200); 0: ruedas rectas y luces apagadas (para comparar antes y despues)");
	constinit TDeferredConsoleVariable<int32> CVarMirada("mulvo.Mirada", 1, "1 elige lo que se mira (por omision); 0 nada (A/B)");
	// Separate from mulvo.Senalizacion, which covers town crossings and the boulevard; changing
	// one leaves the other as it was.
	constinit TDeferredConsoleVariable<int32> CVarSenalizacionVial("mulvo.SenalizacionVial", 1, "1: marcas viales, senales, hitos y barreras de las carreteras (Fase C1); 0: sin ellas (para comparar antes y despues). Se aplica a las celdas que se carguen despues.");
	constinit TDeferredConsoleVariable<int32> CVarSonidoDeTrenes("mulvo.SonidoDeTrenes", 1, "0: los trenes no suenan");
	constinit TDeferredConsoleVariable<int32> CVarTraficoAereo("mulvo.TraficoAereo", 1, "Trafico aereo con su modelo de vuelo (ADR 0404)");
	// The last two numbers are the lowest and highest values declared for the variable.
	constinit TDeferredConsoleVariable<int32> CVarMiranSiempre("mulvo.MiranSiempre", 0, "1: los vecinos cerca miran siempre al jugador (QA)", 0, 1);
	constinit TDeferredConsoleVariable<int32> CVarRotulos("mulvo.Rotulos", 1, "1: rotulos de los comercios, placas de las calles, numeros y letreros de los edificios publicos (Fase L1); 0: sin ellos (para comparar). Se aplica al montar cada pueblo.");
	constinit TDeferredConsoleVariable<int32> CVarSenalizacion("mulvo.Senalizacion", 1, "1: pasos de cebra, senales y semaforos en los cruces y el bulevar (ADR 0199); 0: sin senalizacion (para comparar antes y despues)");
	constinit TDeferredConsoleVariable<int32> CVarTerrenoReal("mulvo.TerrenoReal", 1, "1: hierba y tierra escaneadas en el terreno (ADR 0190); 0: detalle procedural");
	constinit TDeferredConsoleVariable<int32> CVarTexturasReales("mulvo.TexturasReales", 1, "1: escaneos PBR reales donde los haya (ADR 0187); 0: solo texturas procedurales");
	// One litre per square metre is 1000 micrometres deep, so the puddle threshold of 3000 is 3 mm
	// of water.
	constinit TDeferredConsoleVariable<int32> CVarAgua("mulvo.Agua", 0, "Agua encharcada, en micrometros; el suelo es charco a partir del umbral de la paleta (3000).");
	// The default -1 lies just outside the camera numbers 0 to 8, so it can stand for no choice;
	// the declared range starts at -1 to admit it.
	constinit TDeferredConsoleVariable<int32> CVarCamaraDelViaje("mulvo.CamaraDelViaje", -1, "Camara del tren al subir (pruebas): 0-8; 8 la plaza junto a la ventanilla", -1, 8);
	constinit TDeferredConsoleVariable<int32> CVarCogerLineaAuto("mulvo.CogerLineaAuto", 0, "1: sube solo al coche de linea parado junto al jugador (pruebas)");
	// Has three states, so a plain non-zero test would not tell manual driving from the automatic
	// driver.
	constinit TDeferredConsoleVariable<int32> CVarConducirTren("mulvo.ConducirTren", 0, "1: toma los mandos del tren en la cabina; 2: con el maquinista automatico (pruebas)");
	constinit TDeferredConsoleVariable<int32> CVarDemo("mulvo.Demo", 1, "1: el reloj y los mandos de demo gobiernan el estado de render; 0: estado fijo por omision, el mismo que vera el cliente sin servidor.");
	// EV100 is a logarithmic scale: raising it by 1 stands for twice the scene luminance, and a
	// negative value is meaningful too.
	constinit TDeferredConsoleVariable<float> CVarExposicionMinima("mulvo.ExposicionMinima", 0.0f, "Minimo de la exposicion automatica (EV100): mas alto, noches mas oscuras");
	// Per thousand, so 250 means 25 percent.
	constinit TDeferredConsoleVariable<int32> CVarHumedad("mulvo.Humedad", 0, "Humedad del material del suelo, en pormil (0-1000).", 0, 1000);
	// Counted as melted water, not as depth of snow: the threshold of 20000 is 20 mm of water.
	constinit TDeferredConsoleVariable<int32> CVarNieve("mulvo.Nieve", 0, "Nieve acumulada, en micrometros de agua equivalente; el suelo es nieve a partir del umbral de la paleta (20000).");
	// The default is 15 percent cover, not a clear sky, so the check at the end compares with 150
	// and not with 0.
	constinit TDeferredConsoleVariable<int32> CVarNubes("mulvo.Nubes", 150, "Cobertura de nubes, en pormil (0-1000).", 0, 1000);
	// Zero, the default, leaves the automatic closing off.
	constinit TDeferredConsoleVariable<int32> CVarSmokeFotogramas("mulvo.SmokeFotogramas", 0, "Si es > 0, la primera escena se cierra sola tras renderizar ese numero de fotogramas y escribe [MulvoSmoke] OK en el log. Es el arranque headless de la puerta test:smoke.");
	constinit TDeferredConsoleVariable<int32> CVarSoloMercancias("mulvo.SoloMercancias", 0, "1: subir solo a los mercancias (pruebas)");
	// Tenths of a degree: 240 is 24.0 degrees and -5 is half a degree below zero.
	constinit TDeferredConsoleVariable<int32> CVarTemperatura("mulvo.Temperatura", 240, "Temperatura en decimas de grado; con nieve y bajo cero, la placa es hielo.");
	constinit TDeferredConsoleVariable<int32> CVarTiempoDelDia("mulvo.TiempoDelDia", 1, "1: el tiempo de cada dia (situaciones, ADR 0209) mueve nubes, lluvia, nieve y temperatura, salvo que se toque a mano mulvo.Nieve, mulvo.Agua, mulvo.Nubes...; 0: solo los mandos de demo.");
	// A day has 86400 simulated seconds, so at 60 it lasts 1440 real seconds; at 120 it would last
	// 12 minutes.
	constinit TDeferredConsoleVariable<float> CVarVelocidadDelDia("mulvo.VelocidadDelDia", 60.0f, "Segundos simulados por segundo real del reloj de demo: 60 es un dia cada 24 minutos; 0 lo congela.");
	// Metres, unlike the micrometres of water and snow: the default is 40 km, and fog begins below
	// 1 km.
	constinit TDeferredConsoleVariable<int32> CVarVisibilidad("mulvo.Visibilidad", 40000, "Visibilidad en metros; por debajo de 1000 hay niebla (Koschmieder).");
	// clang-format on

	bool TiempoSinTocarAMano()
	{
		// Compares values and keeps no record of who set them. Typing mulvo.Nubes 150 by hand
		// still counts as untouched, while mulvo.Nubes 151 makes this false until the value is put
		// back. One changed variable out of the six is enough, and code that writes to them has
		// the same effect as the player.
		return *CVarNieve == 0 && *CVarAgua == 0 && *CVarHumedad == 0 && *CVarTemperatura == 240 && *CVarNubes == 150 &&
		       *CVarVisibilidad == 40000;
	}
}
