#!/usr/bin/env bash
# The same seed draws the same picture however many cores the workers have: a jump that moves the
# world's origin and streams the cells around it, once as it comes and once held to one core, must
# give byte-identical pictures (cells, towns, roads and plants are installed on frames fixed by the
# game's own state, never by how fast a worker finished).
set -u
mulvo=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
command -v taskset > /dev/null || { echo "sin taskset: nada que comparar"; exit 0; }
captura() { # name, then the command that starts the runner
  local n=$1; shift
  "$@" "$mulvo" --registro --saved "$dir/$n" --frames 300 --exec "mulvo.Ir 700000 20000 90" --captura "$dir/$n.png" > "$dir/$n.txt" 2>&1 || { echo "falla la captura $n"; tail -5 "$dir/$n.txt"; exit 1; }
  if grep -a -q "No se puede dibujar en esta maquina" "$dir/$n.txt"; then echo "sin dibujo en esta maquina: nada que comparar"; exit 0; fi
}
captura todos env
captura uno taskset -c 0
cmp -s "$dir/todos.png" "$dir/uno.png" || { echo "la misma semilla da otra imagen con un solo nucleo"; exit 1; }
grep -a -q "Captura guardada" "$dir/todos.txt" || { echo "no se guardo la captura"; exit 1; }
echo "misma imagen con todos los nucleos y con uno"
