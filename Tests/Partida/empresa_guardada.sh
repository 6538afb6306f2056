#!/usr/bin/env bash
# A saved game holding a company: the runner resumes it and writes the same company
# lines back after a change of money; a loan line of a bank outside the table is kept, its bank
# held to the table's last.
set -u
mulvo=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir/saved"
partida="$dir/saved/SaveGames/mulvo_local.save"
printf 'mulvo.Dinero 5\n' | "$mulvo" --registro --saved "$dir/saved" --frames 5 > "$dir/primera.txt" 2>&1 || { echo "primera partida"; cat "$dir/primera.txt"; exit 1; }
[ -f "$partida" ] || { echo "no hay partida guardada"; exit 1; }

empresa='empresa=1,0,1,3,40,3000000,2,1250000,0,5,4,90000,-12000,1996,0,0,1,0,1
empresa_nombre=Hermanos Lozano
emp_negocio=1,6,81985529216486895,0,2,0,45,46,0,0,60000,0,4000000,70,450,1,2,3,4,5,6,0
emp_empleado=77,1,1,118000,1,366,40,60,70,0,0
emp_prestamo=2,2,3000000,2900000,60000,60,1,0,850,0
emp_oferta=3,0,1,112000,1,2,1,0,99,4
emp_socio=55,200,2,0,500000
emp_sede=0,0,90,0,0,40000,0,2,1
emp_ejercicio=1996,10,-2,0,0,1,1,800000'
malo='emp_prestamo=4,9,3000000,2900000,60000,60,1,0,850,0'

# The company block goes before the land lines.
python3 - "$partida" "$empresa" "$malo" <<'PY'
import sys
ruta, empresa, malo = sys.argv[1], sys.argv[2], sys.argv[3]
t = open(ruta, 'rb').read().decode('utf-8')
# Edited by hand: without its check lines, which no longer match.
t = ''.join(l for l in t.splitlines(True) if not l.startswith('comprobacion='))
i = t.find('\ntierra=') + 1
t = t[:i] + empresa + '\n' + malo + '\n' + t[i:]
open(ruta, 'wb').write(t.encode('utf-8'))
PY

printf 'mulvo.Dinero 1\n' | "$mulvo" --registro --saved "$dir/saved" --frames 5 > "$dir/segunda.txt" 2>&1 || { echo "segunda partida"; cat "$dir/segunda.txt"; exit 1; }
grep -a -q "Ahora tienes 8.006 pts" "$dir/segunda.txt" || { echo "no se reanudo la partida"; cat "$dir/segunda.txt"; exit 1; }
escritas=$(grep -a -E '^(empresa|emp_)' "$partida")
esperadas=$(printf '%s\n' "$empresa" | sed 's/^emp_prestamo=2,2,.*$/&\nemp_prestamo=4,3,3000000,2900000,60000,60,1,0,850,0/')
if [ "$escritas" != "$esperadas" ]; then
  echo "--- esperadas ---"; echo "$esperadas"; echo "--- escritas ---"; echo "$escritas"; exit 1
fi
exit 0
