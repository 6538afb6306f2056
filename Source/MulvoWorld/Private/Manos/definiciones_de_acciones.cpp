/*
 * Holds the fixed table of player actions, one row per action and context, with its default
 * keyboard key, gamepad button and description. F builds each row, definiciones_de_acciones owns
 * the finished table, and definicion_de_accion looks up a row by its Id. The table is built once
 * and then only read, so every caller shares the same rows and may keep references to them. Accion
 * repeats between rows, as several contexts reuse one action name, so Id is what identifies a row.
 */
#include "Manos/definiciones_de_acciones.h"

namespace mulvo::escena
{
	namespace
	{
		// Builds one row from positional arguments. An empty Tecla, Alternativa or Mando means no
		// binding of that sort: subir, for example, has only a gamepad button. Nota is a null
		// pointer when there is nothing to add. In the table it is filled exactly where Mando is
		// empty, telling the player how to manage with a gamepad or why there is no button, so a
		// new row without a button should bring a note. The last three flags are false everywhere
		// except in correr and agacharse.
		DefinicionDeAccion F(std::string_view Id, std::string_view Descripcion, std::string_view Accion, uint8 Capa, uint8 Modo, std::string_view Tecla,
		                     std::string_view Alternativa, std::string_view Mando, std::initializer_list<std::string_view> Fijas, bool Reasignable,
		                     const char* Nota, bool MandoAparte, bool AlternarTeclado, bool AlternarMando)
		{
			// The values must follow the field order of DefinicionDeAccion. Several neighbours
			// share a type, such as Capa and Modo or the three closing flags, so a swapped pair
			// would compile and quietly change the row's meaning. The inner braces start
			// TeclasFijas empty, and the loop below fills only as many slots as the row needs.
			DefinicionDeAccion D{Id, Descripcion, Accion, Capa, Modo, Tecla, Alternativa, Mando, {}, Reasignable, Nota, MandoAparte, AlternarTeclado, AlternarMando};
			size_t I = 0;
			// Copies the extra keys in the order written, because an initializer_list can't
			// initialise the array member directly. Nothing checks the length here, so a row must
			// not list more keys than TeclasFijas has slots; the longest lists, in marchas and
			// carta_capas, have four. For gases, slot 0 gets LeftControl and slot 1 gets
			// Gamepad_LeftTriggerAxis: keyboard and gamepad names share the one list.
			for (std::string_view K : Fijas) D.TeclasFijas[I++] = K;
			return D;
		}
	}

	// Returns the shared table by constant reference. Capa tells contexts apart, which is why a
	// key can appear in many rows: F is patada in layer 1, freno_mano in layer 2 and flaps_abajo
	// in layer 5. In the same way the action Mover serves walking, driving, flying, falling and
	// moving the map. When adding a row, compare its keys with those of the same layer first, and
	// remember that layer 0 holds pausa and detalle, whose Escape key also appears in layer 3 as
	// volver.
	const std::vector<DefinicionDeAccion>& definiciones_de_acciones()
	{
		// Built on the first call; C++ makes that initialisation happen once even with several
		// threads. In layer 1, rows with Modo 1 and Modo 2 come in pairs that share a key or a
		// button: usar and usar_mantener are both on E, while propiedades and finca have different
		// keys but the same Gamepad_DPad_Right. Change one of a pair and the other must be looked
		// at too. Every row with Modo 4 or with extra fixed keys has Reasignable false, and so
		// does every row of layers 3 and 4.
		static const std::vector<DefinicionDeAccion> Tabla = {
			F("pausa", "Cerrar lo abierto o pausa", "Cerrar", 0, 0, "Escape", "", "Gamepad_Special_Right", {}, true, nullptr, false, false, false),
			F("detalle", "Detalle técnico (coordenadas, terreno, tiempo)", "Detalle", 0, 0, "F3", "", "", {}, true, "herramienta de pruebas", false, false, false),
			F("mover", "Andar", "Mover", 1, 4, "W", "", "Gamepad_Left2D", {"A", "S", "D"}, false, nullptr, false, false, false),
			F("mover_flechas", "Andar (flechas)", "Mover", 1, 4, "Up", "", "", {"Down", "Left", "Right"}, false, "el stick izquierdo", false, false, false),
			F("mirar", "Mirar", "Mirar", 1, 4, "Mouse2D", "", "Gamepad_Right2D", {}, false, nullptr, false, false, false),
			F("saltar", "Saltar", "Saltar", 1, 0, "SpaceBar", "", "Gamepad_FaceButton_Bottom", {}, true, nullptr, false, false, false),
			F("correr", "Correr", "Correr", 1, 3, "LeftShift", "RightShift", "Gamepad_LeftThumbstick", {}, true, nullptr, true, false, true),
			F("agacharse", "Agacharse", "Agacharse", 1, 3, "C", "", "Gamepad_FaceButton_Right", {}, true, nullptr, true, true, true),
			F("patada", "Patada", "Patada", 1, 0, "F", "", "Gamepad_RightThumbstick", {}, true, nullptr, false, false, false),
			F("usar", "Usar: hablar, abrir, coger, subir al coche", "Fundar", 1, 1, "E", "", "Gamepad_FaceButton_Left", {}, true, nullptr, false, false, false),
			F("usar_mantener", "Segunda acción: ver ficha, llamar, saludar", "UsarMantener", 1, 2, "E", "", "Gamepad_FaceButton_Left", {}, true, nullptr, false, false, false),
			F("cambiar_mano", "Cambiar lo que llevas en la mano", "CambiarMano", 1, 1, "Q", "", "Gamepad_RightShoulder", {}, true, nullptr, false, false, false),
			F("soltar", "Soltar lo que llevas, a los pies", "Soltar", 1, 2, "Q", "", "Gamepad_RightShoulder", {}, true, nullptr, false, false, false),
			F("lanzar", "Lanzar (mantener para más fuerza); con la vista previa, colocar", "Lanzar", 1, 3, "LeftMouseButton", "", "Gamepad_RightTrigger", {}, true, nullptr, false, false, false),
			F("colocar", "Colocar donde miras (vista previa verde o roja)", "Colocar", 1, 3, "RightMouseButton", "", "Gamepad_LeftTrigger", {}, true, nullptr, false, false, false),
			F("menu_acciones", "Menú de acciones", "MenuAcciones", 1, 1, "Tab", "", "Gamepad_FaceButton_Top", {}, true, nullptr, false, false, false),
			F("rueda", "Rueda rápida de lo que llevas", "RuedaRapida", 1, 2, "Tab", "", "Gamepad_LeftShoulder", {}, true, nullptr, false, false, false),
			F("hueco_1", "Cinturón: hueco 1", "Hueco1", 1, 0, "One", "", "", {}, true, "la rueda (mantener LB)", false, false, false),
			F("hueco_2", "Cinturón: hueco 2", "Hueco2", 1, 0, "Two", "", "", {}, true, "la rueda (mantener LB)", false, false, false),
			F("hueco_3", "Cinturón: hueco 3", "Hueco3", 1, 0, "Three", "", "", {}, true, "la rueda (mantener LB)", false, false, false),
			F("hueco_4", "Cinturón: hueco 4", "Hueco4", 1, 0, "Four", "", "", {}, true, "la rueda (mantener LB)", false, false, false),
			F("carta", "Mapa del territorio (lo conocido y las rutas)", "Carta", 1, 0, "M", "", "Gamepad_Special_Left", {}, true, nullptr, false, false, false),
			F("mochila", "Mochila: comer y usar lo que llevas", "Mochila", 1, 0, "I", "", "", {}, true, "el menú de acciones, 4", false, false, false),
			F("ver_todo", "Ver todo el HUD (mantener)", "Estado", 1, 3, "LeftAlt", "RightAlt", "", {}, true, "en la pausa › Ajustes › Interfaz en juego: Completa", false, false, false),
			F("guia", "Guía", "GuiaVida", 1, 1, "G", "", "Gamepad_DPad_Up", {}, true, nullptr, false, false, false),
			F("orientar", "Mirar al objetivo actual", "Orientar", 1, 2, "G", "", "Gamepad_DPad_Up", {}, true, nullptr, false, false, false),
			F("ayuda", "Ayuda", "AyudaControles", 1, 0, "F1", "H", "Gamepad_DPad_Down", {}, true, nullptr, false, false, false),
			F("propiedades", "Tus propiedades", "Propiedades", 1, 1, "P", "", "Gamepad_DPad_Right", {}, true, nullptr, false, false, false),
			F("finca", "Tu finca", "Finca", 1, 2, "L", "", "Gamepad_DPad_Right", {}, true, nullptr, false, false, false),
			F("trabajo", "Trabajo", "Trabajo", 1, 1, "T", "", "Gamepad_DPad_Left", {}, true, nullptr, false, false, false),
			F("ayuntamiento", "Ayuntamiento", "Ayuntamiento", 1, 2, "U", "", "Gamepad_DPad_Left", {}, true, nullptr, false, false, false),
			F("configuracion", "Sensibilidad del ratón", "Configuracion", 1, 0, "O", "", "", {}, true, "en la pausa › Ajustes", false, false, false),
			F("sensibilidad_mas", "Más sensibilidad", "SensibilidadMas", 1, 0, "Equals", "Add", "", {}, true, "en la pausa › Ajustes", false, false, false),
			F("sensibilidad_menos", "Menos sensibilidad", "SensibilidadMenos", 1, 0, "Hyphen", "Subtract", "", {}, true, "en la pausa › Ajustes", false, false, false),
			F("gas", "Acelerar", "Mover", 2, 4, "W", "Up", "Gamepad_RightTriggerAxis", {}, false, nullptr, false, false, false),
			F("freno", "Frenar (y marcha atrás parado)", "Mover", 2, 4, "S", "Down", "Gamepad_LeftTriggerAxis", {}, false, nullptr, false, false, false),
			F("volante", "Girar el volante", "Mover", 2, 4, "A", "Left", "Gamepad_LeftX", {"D", "Right"}, false, nullptr, false, false, false),
			F("embrague", "Embrague", "Saltar", 2, 3, "SpaceBar", "", "Gamepad_FaceButton_Bottom", {}, false, nullptr, false, false, false),
			F("llave", "Llave: mantener para arrancar", "Llave", 2, 3, "K", "", "Gamepad_FaceButton_Top", {}, true, nullptr, false, false, false),
			F("freno_mano", "Freno de mano", "FrenoMano", 2, 0, "F", "", "Gamepad_RightShoulder", {}, true, nullptr, false, false, false),
			F("camara_tren", "Cambiar la camara del tren (persecucion, lateral, a pie de via, puente, cabina...)", "CamaraTren", 1, 0, "J", "", "", {}, true, "Sin boton propio con mando: la camara automatica va cambiando sola", false, false, false),
			F("vista_coche", "Cambiar de vista: desde fuera o desde el asiento", "VistaCoche", 2, 0, "V", "", "Gamepad_RightThumbstick", {}, true, nullptr, false, false, false),
			F("apero", "Máquina agraria: bajar o subir el apero (o el cabezal)", "Apero", 2, 0, "B", "", "Gamepad_DPad_Down", {}, true, nullptr, false, false, false),
			F("enganche", "Máquina agraria: enganchar o desenganchar el apero; en la cosechadora, el tubo de descarga", "Enganche", 2, 0, "N", "", "Gamepad_DPad_Right", {}, true, nullptr, false, false, false),
			F("plaza", "Máquina agraria: cambiar de plaza (conductor, acompañante, el apero, el remolque)", "Plaza", 2, 0, "J", "", "Gamepad_DPad_Left", {}, true, nullptr, false, false, false),
			F("punto_muerto", "Punto muerto", "CambiarMano", 2, 0, "Q", "", "Gamepad_LeftShoulder", {}, true, nullptr, false, false, false),
			F("marcha_atras", "Marcha atrás", "MarchaAtras", 2, 0, "R", "", "Gamepad_FaceButton_Right", {}, true, nullptr, false, false, false),
			F("cambio", "Cambio automático o manual", "CambioDeMarchas", 2, 0, "X", "", "", {}, true, "en la pausa › Ajustes › Cambio de marchas", false, false, false),
			F("marchas", "Meter de 1.ª a 5.ª", "Mundo", 2, 0, "One", "", "", {"Two", "Three", "Four", "Five"}, false, "el cambio va solo", false, false, false),
			F("palanca", "Palanca: picar, encabritar y alabear", "Mover", 5, 4, "W", "", "Gamepad_Left2D", {"A", "S", "D"}, false, nullptr, false, false, false),
			F("palanca_flechas", "Palanca (flechas)", "Mover", 5, 4, "Up", "", "", {"Down", "Left", "Right"}, false, "el stick izquierdo", false, false, false),
			F("timon", "Pedales del timón", "Timon", 5, 4, "Z", "", "Gamepad_LeftShoulder", {"X", "Gamepad_RightShoulder"}, false, nullptr, false, false, false),
			F("gases", "Gases: abrir y cerrar", "Gases", 5, 4, "LeftShift", "", "Gamepad_RightTriggerAxis", {"LeftControl", "Gamepad_LeftTriggerAxis"}, false, nullptr, false, false, false),
			F("flaps_abajo", "Flaps: un punto abajo", "FlapsAbajo", 5, 0, "F", "", "Gamepad_DPad_Right", {}, true, nullptr, false, false, false),
			F("flaps_arriba", "Flaps: un punto arriba", "FlapsArriba", 5, 0, "R", "", "Gamepad_DPad_Left", {}, true, nullptr, false, false, false),
			F("tren", "Tren: subir o bajar", "Tren", 5, 0, "G", "", "Gamepad_FaceButton_Top", {}, true, nullptr, false, false, false),
			F("frenos", "Frenos", "Frenos", 5, 3, "SpaceBar", "", "Gamepad_FaceButton_Bottom", {}, true, nullptr, false, false, false),
			F("freno_aparcamiento", "Freno de aparcamiento", "FrenoAparcamiento", 5, 0, "B", "", "Gamepad_LeftThumbstick", {}, true, nullptr, false, false, false),
			F("compensador", "Compensador: morro arriba o abajo", "Compensador", 5, 4, "PageUp", "", "Gamepad_DPad_Up", {"PageDown", "Gamepad_DPad_Down"}, false, nullptr, false, false, false),
			F("piloto_automatico", "Piloto automático: conectar o desconectar", "PilotoAutomatico", 5, 0, "T", "", "Gamepad_FaceButton_Right", {}, true, nullptr, false, false, false),
			F("vista_avion", "Cambiar de vista: cabina o fuera", "VistaCoche", 5, 0, "V", "", "Gamepad_RightThumbstick", {}, true, nullptr, false, false, false),
			F("salto_cuerpo", "Caída libre: girar (A/D), deriva (W), de cabeza (S). Campana: mandos (A/D), frenar (S)", "Mover", 6, 4, "W", "", "Gamepad_Left2D", {"A", "S", "D"}, false, nullptr, false, false, false),
			F("salto_abrir", "Saltar con la luz verde; abrir el paracaídas", "Fundar", 6, 1, "E", "", "Gamepad_FaceButton_Left", {}, true, nullptr, false, false, false),
			F("vista_salto", "Cambiar de vista: tus ojos o desde fuera", "VistaCoche", 6, 0, "V", "", "Gamepad_RightThumbstick", {}, true, nullptr, false, false, false),
			F("opcion_1", "Opción 1", "Mundo1", 3, 0, "One", "NumPadOne", "", {}, false, "cruceta arriba", false, false, false),
			F("opcion_2", "Opción 2", "Mundo2", 3, 0, "Two", "NumPadTwo", "", {}, false, "cruceta derecha", false, false, false),
			F("opcion_3", "Opción 3", "Mundo3", 3, 0, "Three", "NumPadThree", "", {}, false, "cruceta abajo", false, false, false),
			F("opcion_4", "Opción 4", "Mundo4", 3, 0, "Four", "NumPadFour", "", {}, false, "cruceta izquierda", false, false, false),
			F("opcion_5", "Opción 5", "Mundo5", 3, 0, "Five", "NumPadFive", "Gamepad_FaceButton_Top", {}, false, nullptr, false, false, false),
			F("subir", "Subir en la lista (o la opción 1)", "NavArriba", 3, 0, "", "", "Gamepad_DPad_Up", {}, false, nullptr, false, false, false),
			F("derecha", "Cambiar a la derecha (o la opción 2)", "NavDerecha", 3, 0, "", "", "Gamepad_DPad_Right", {}, false, nullptr, false, false, false),
			F("bajar", "Bajar en la lista (o la opción 3)", "NavAbajo", 3, 0, "", "", "Gamepad_DPad_Down", {}, false, nullptr, false, false, false),
			F("izquierda", "Cambiar a la izquierda (o la opción 4)", "NavIzquierda", 3, 0, "", "", "Gamepad_DPad_Left", {}, false, nullptr, false, false, false),
			F("confirmar", "Confirmar", "Confirmar", 3, 0, "Enter", "", "Gamepad_FaceButton_Bottom", {}, false, nullptr, false, false, false),
			F("volver", "Cerrar o volver", "Cerrar", 3, 0, "Escape", "", "Gamepad_FaceButton_Right", {}, false, nullptr, false, false, false),
			F("pagina", "Página siguiente (agenda)", "MenuAcciones", 3, 0, "Tab", "", "Gamepad_RightShoulder", {}, false, nullptr, false, false, false),
			F("carta_mover", "Mover la carta", "Mover", 4, 4, "W", "", "Gamepad_Left2D", {"A", "S", "D"}, false, nullptr, false, false, false),
			F("carta_centrar", "Volver a donde estás", "Saltar", 4, 0, "SpaceBar", "", "Gamepad_FaceButton_Bottom", {}, false, nullptr, false, false, false),
			F("carta_acercar", "Acercar y alejar", "Rueda", 4, 4, "MouseWheelAxis", "", "Gamepad_RightTriggerAxis", {"Gamepad_LeftTriggerAxis"}, false, nullptr, false, false, false),
			F("carta_destino", "Marcar o quitar el destino", "Confirmar", 4, 0, "Enter", "", "Gamepad_FaceButton_Left", {}, false, nullptr, false, false, false),
			F("carta_pestana", "Mapa o mensajes", "MenuAcciones", 4, 0, "Tab", "", "Gamepad_FaceButton_Top", {}, false, nullptr, false, false, false),
			F("carta_capas", "Encender o apagar las capas 1 a 5", "Mundo", 4, 0, "One", "", "", {"Two", "Three", "Four", "Five"}, false, "con teclado", false, false, false),
			F("carta_cerrar", "Cerrar la carta", "Carta", 4, 0, "M", "", "Gamepad_FaceButton_Right", {}, false, nullptr, false, false, false),
			F("carta_leyenda_subir", "Subir en la leyenda", "NavArriba", 4, 0, "Up", "", "Gamepad_DPad_Up", {}, false, nullptr, false, false, false),
			F("carta_leyenda_bajar", "Bajar en la leyenda", "NavAbajo", 4, 0, "Down", "", "Gamepad_DPad_Down", {}, false, nullptr, false, false, false),
			F("carta_filtrar", "Enseñar u ocultar lo elegido en la leyenda", "NavDerecha", 4, 0, "X", "", "Gamepad_DPad_Right", {}, false, nullptr, false, false, false),
			F("carta_parada", "Añadir una parada a la ruta", "NavIzquierda", 4, 0, "R", "", "Gamepad_DPad_Left", {}, false, nullptr, false, false, false),
			F("carta_borrar_ruta", "Borrar la ruta", "BorrarRuta", 4, 0, "BackSpace", "", "Gamepad_LeftShoulder", {}, false, nullptr, false, false, false),
		};
		// The static table lives until the program ends, so the reference never dangles, not even
		// between calls.
		return Tabla;
	}

	// Finds a row by its exact Id, case included: "usar" doesn't match usar_mantener, and "Mover"
	// finds nothing because that is an Accion, while "mover" gives the walking row. The pointer
	// leads into the static table, so callers may keep it and must not free it.
	const DefinicionDeAccion* definicion_de_accion(std::string_view Id)
	{
		// A plain scan in table order, where the first match wins. Ids are unique today; a
		// repeated one would hide the later row without any error.
		for (const DefinicionDeAccion& D : definiciones_de_acciones())
			if (D.Id == Id) return &D;
		// An unknown or empty Id ends here, so callers must test for null before they use the row.
		return nullptr;
	}
}
