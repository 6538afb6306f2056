#!/usr/bin/env bash
# Runs one console script through the runner and checks what it prints.
#   # ...            a comment
#   args: ...        extra runner arguments (one line, words split at blanks; "..." keeps blanks)
#   > line           a line fed to the runner's standard input
#   = text           a line of output that must appear, after the previous '=' match
#   ~ regex          like '=', an extended regular expression
#   ! text           text that must not appear anywhere in the output
#   1 text           a line of output that must appear exactly once
#   status: N        the expected exit status (0 by default)
#   salida: exacta   standard output alone, run without --registro, must be the '=' lines and nothing else
# The output checked is the runner's standard output and error together, run with --registro so
# that the world's log lines are there as well as the console's answers.
set -u
mulvo=$1; guion=$2; dir=$3
rm -rf "$dir"; mkdir -p "$dir/saved"
args=(); entrada="$dir/entrada.txt"; : > "$entrada"; esperado=0; exacta=0
while IFS= read -r l || [ -n "$l" ]; do
  case "$l" in
    'args: '*) mapfile -t extra < <(printf '%s' "${l#args: }" | xargs printf '%s\n'); args+=("${extra[@]}") ;;
    '> '*) printf '%s\n' "${l#> }" >> "$entrada" ;;
    'status: '*) esperado=${l#status: } ;;
    'salida: exacta') exacta=1 ;;
  esac
done < "$guion"
salida="$dir/salida.txt"
if [ $exacta = 1 ]; then
  "$mulvo" --saved "$dir/saved" "${args[@]}" < "$entrada" > "$salida" 2> "$dir/error.txt"
else
  "$mulvo" --saved "$dir/saved" --registro "${args[@]}" < "$entrada" > "$salida" 2>&1
fi
estado=$?
fallo=0
if [ $exacta = 1 ] && ! diff <(grep -a '^= ' "$guion" | cut -c3-) "$salida" > "$dir/diferencia.txt"; then
  echo "la salida no es exactamente la esperada:"; cat "$dir/diferencia.txt"; fallo=1
fi
if [ "$estado" != "$esperado" ]; then echo "estado $estado, se esperaba $esperado"; fallo=1; fi
desde=1
while IFS= read -r l || [ -n "$l" ]; do
  case "$l" in
    '= '*|'~ '*)
      t=${l:2}
      if [ "${l:0:1}" = "=" ]; then n=$(tail -n +"$desde" "$salida" | grep -a -n -F -x -m1 -- "$t" | cut -d: -f1)
      else n=$(tail -n +"$desde" "$salida" | grep -a -n -E -m1 -- "$t" | cut -d: -f1); fi
      if [ -z "$n" ]; then echo "falta (desde la linea $desde): $t"; fallo=1; else desde=$((desde + n)); fi ;;
    '! '*)
      if grep -a -q -F -- "${l:2}" "$salida"; then echo "sobra: ${l:2}"; fallo=1; fi ;;
    '1 '*)
      n=$(grep -a -c -F -x -- "${l:2}" "$salida"); [ "$n" = 1 ] || { echo "$n veces, se esperaba una: ${l:2}"; fallo=1; } ;;
  esac
done < "$guion"
if [ $fallo != 0 ]; then echo "--- salida de $guion ---"; head -c 20000 "$salida"; exit 1; fi
exit 0
