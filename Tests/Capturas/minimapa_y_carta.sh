#!/usr/bin/env bash
# The minimap and the map sheet as the runner draws them after 900 frames at 1280 x 720.
# North up and heading up differ only on the minimap (its disc, rim and north mark: within
# 104 px of its centre); the sheet's two tabs both have the top bar, and the messages tab
# shows the history column instead of the scale bar.
set -u
mulvo=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
aqui=$(cd "$(dirname "$0")" && pwd)
pix() { python3 "$aqui/pixeles.py" "$@"; }
captura() { # name, then runner arguments
  local n=$1; shift
  "$mulvo" --registro --saved "$dir/$n" --frames 900 "$@" --captura "$dir/$n.png" > "$dir/$n.txt" 2>&1 || { echo "falla la captura $n"; tail -5 "$dir/$n.txt"; exit 1; }
  if grep -a -q "No se puede dibujar en esta maquina" "$dir/$n.txt"; then echo "sin dibujo en esta maquina: nada que comparar"; exit 0; fi
}
claro() { # x y: the pixel's brightest channel
  pix color "$1" "$2" "$3" | tr ' ' '\n' | sort -n | tail -1
}

# The game starts in the house, whose minimap is north up: the street's is compared.
captura rumbo --exec "mulvo.Contexto calle"
captura norte --exec "mulvo.Contexto calle" --exec "mulvo.MapaNorte 1"
read -r dentro fuera < <(pix diferencia "$dir/rumbo.png" "$dir/norte.png" 120 586 104)
[ "$dentro" -gt 0 ] || { echo "norte arriba y rumbo arriba son iguales"; exit 1; }
[ "$fuera" = 0 ] || { echo "$fuera pixeles distintos fuera del minimapa"; exit 1; }

captura mapa --exec "mulvo.Despues 12 mulvo.Carta"
captura mensajes --exec "mulvo.Despues 12 mulvo.Carta" --exec "mulvo.Despues 13 mulvo.CartaPestana 1"
for n in mapa mensajes; do
  # The bar is dark and its amber rule runs under it; the sheet's own picture is gone from there.
  [ "$(claro "$dir/$n.png" 800 30)" -lt 60 ] || { echo "$n: sin barra arriba"; exit 1; }
  read -r r g b < <(pix color "$dir/$n.png" 640 52)
  [ "$r" -gt "$b" ] && [ "$g" -gt "$b" ] || { echo "$n: sin la raya ambar ($r $g $b)"; exit 1; }
done
# The scale bar's white rule at (342, h - 68) on the map tab only.
[ "$(claro "$dir/mapa.png" 360 653)" -gt 200 ] || { echo "mapa: sin barra de escala"; exit 1; }
[ "$(claro "$dir/mensajes.png" 360 653)" -lt 100 ] || { echo "mensajes: con barra de escala"; exit 1; }
# The history column 920 px wide, centred: each box's category bar starts at x = 180.
[ "$(claro "$dir/mensajes.png" 181 140)" -gt 150 ] || { echo "mensajes: sin la columna en x = 180"; exit 1; }
[ "$(claro "$dir/mensajes.png" 176 140)" -lt 60 ] || { echo "mensajes: la columna empieza antes de x = 180"; exit 1; }
exit 0
