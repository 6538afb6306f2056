#!/usr/bin/env bash
# The map route and exploration through the runner: nine stops give one refusal and eight saved
# stops (the console's line once; the notice's log line beside it); a destination 30 m away is reached; exploring adds explored runs to the save; a cleared
# destination leaves no stop; none of the map commands is a stand-in.
set -u
mulvo=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
correr() { # name, exec lines
  mkdir -p "$dir/$1"
  "$mulvo" --registro --saved "$dir/$1" --frames 30 --exec "$2" > "$dir/$1.txt" 2>&1 || { echo "fallo $1"; cat "$dir/$1.txt"; exit 1; }
  partida="$dir/$1/SaveGames/mulvo_local.save"
  [ -f "$partida" ] || { echo "$1: no hay partida guardada"; exit 1; }
}
nueve=$(printf 'mulvo.MapaParada 1 0;%.0s' 1 2 3 4 5 6 7 8 9)
correr paradas "${nueve}mulvo.Dinero 1"
n=$(grep -a -c -x -F "La ruta ya tiene ocho paradas: quita alguna para poner otra" "$dir/paradas.txt")
[ "$n" = 1 ] || { echo "la negativa sale $n veces"; cat "$dir/paradas.txt"; exit 1; }
n=$(grep -a -c '^parada=' "$partida")
[ "$n" = 8 ] || { echo "$n lineas parada="; exit 1; }

correr llegada "mulvo.Destino 0.03 0"
grep -a -q -F "[MulvoAviso] Has llegado a tu destino" "$dir/llegada.txt" || { echo "no llega"; cat "$dir/llegada.txt"; exit 1; }

correr sin_explorar "mulvo.Dinero 1"
sin=$(grep -a -c '^explorado=' "$partida")
correr explorado "mulvo.Explorar 6;mulvo.Dinero 1"
con=$(grep -a -c '^explorado=' "$partida")
[ "$con" -gt "$sin" ] || { echo "explorado: $con lineas con mulvo.Explorar 6, $sin sin"; exit 1; }

correr sin_destino "mulvo.Destino 2 2;mulvo.Destino;mulvo.Dinero 1"
! grep -a -q '^parada=' "$partida" || { echo "queda una parada"; exit 1; }

correr pendientes "mulvo.CartaCapa 3;mulvo.CartaPestana 1;mulvo.Contexto monte;mulvo.Destino;mulvo.Estado 0;mulvo.Explorar 0;mulvo.IrAEdificio 99;mulvo.MapaBorrarRuta;mulvo.MapaDesdeElMenu;mulvo.MapaParada 0 0;mulvo.MirarArbol frondosa 170;mulvo.Puerta cerrar;mulvo.MapaLeyenda 2"
! grep -a -q "Pendiente" "$dir/pendientes.txt" || { grep -a "Pendiente" "$dir/pendientes.txt"; exit 1; }
exit 0
