#!/usr/bin/env bash
# mulvo.Imperio through the runner: "jugar" runs years of a managed company and leaves the
# world and the save on its last day; "descubrir" records the towns around home in the save.
set -u
mulvo=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
campo() { grep -a -E "^$2=" "$1" | head -1 | cut -d= -f2; }

# Three prudent years: one report line whose days are at least 1,095 apart, the save on the last day.
# The home village alone is too small for any business: the towns around it are made known first.
mkdir -p "$dir/jugar"
partida="$dir/jugar/SaveGames/mulvo_local.save"
"$mulvo" --registro --saved "$dir/jugar" --exec "mulvo.Dinero 5000000; mulvo.Imperio descubrir 30; mulvo.Imperio jugar prudente 3" --frames 120 > "$dir/jugar.txt" 2>&1 \
  || { echo "la partida no termina"; tail -20 "$dir/jugar.txt"; exit 1; }
grep -a -q "Pendiente: mulvo.Imperio" "$dir/jugar.txt" && { echo "mulvo.Imperio sigue pendiente"; exit 1; }
[ "$(grep -a -c "^Imperio: del dia " "$dir/jugar.txt")" = 1 ] || { echo "no hay una linea del imperio"; grep -a Imperio "$dir/jugar.txt"; exit 1; }
linea=$(grep -a "^Imperio: del dia " "$dir/jugar.txt")
desde=$(echo "$linea" | sed -E 's/^Imperio: del dia ([0-9]+) al ([0-9]+),.*/\1/')
hasta=$(echo "$linea" | sed -E 's/^Imperio: del dia ([0-9]+) al ([0-9]+),.*/\2/')
[ $((hasta - desde)) -ge 1095 ] || { echo "dias: $linea"; exit 1; }
[ -f "$partida" ] || { echo "no hay partida guardada"; exit 1; }
[ "$(campo "$partida" dia)" = "$hasta" ] || { echo "dia guardado $(campo "$partida" dia), esperado $hasta"; exit 1; }
grep -a -q "^empresa=" "$partida" || { echo "sin empresa: $linea"; exit 1; }
grep -a -q "^emp_negocio=" "$partida" || { echo "sin negocios: $linea"; exit 1; }

# Discovering: n above 0 new towns, as many more town lines in the save.
mkdir -p "$dir/descubrir"
partida="$dir/descubrir/SaveGames/mulvo_local.save"
"$mulvo" --registro --saved "$dir/descubrir" --frames 5 > "$dir/antes.txt" 2>&1 || { echo "primera partida"; exit 1; }
antes=$(grep -a -c "^municipio=" "$partida")
"$mulvo" --registro --saved "$dir/descubrir" --exec "mulvo.Imperio descubrir 30" --frames 5 > "$dir/descubrir.txt" 2>&1 || { echo "descubrir"; exit 1; }
n=$(grep -a "^Imperio: [0-9]* municipios nuevos" "$dir/descubrir.txt" | sed -E 's/^Imperio: ([0-9]+) .*/\1/')
[ -n "$n" ] && [ "$n" -gt 0 ] || { echo "sin municipios nuevos"; grep -a Imperio "$dir/descubrir.txt"; exit 1; }
despues=$(grep -a -c "^municipio=" "$partida")
[ $((despues - antes)) = "$n" ] || { echo "municipios guardados $antes -> $despues, nuevos $n"; exit 1; }
exit 0
