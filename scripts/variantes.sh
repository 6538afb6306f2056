#!/usr/bin/env bash
# Runs the save variants' tests of a (sanitizer) test binary in slices over several processes, then
# prints each slice's figures and their sums. Used by `make fuzz` from its build folder.
#   variantes.sh TEST_BINARY PROCESSES VARIANTS
# Each slice is one process: the damaged copies from variant k*V/P on, the every-field sweep's
# fields k of P (MULVO_TROZO_DE_CAMPOS), and one process for the other tests. A slice that fails
# prints its whole output; the exit status is that of the worst slice.
set -u
Binario=$1
Procesos=$2
Variantes=$3
Salida=$(mktemp -d)
trap 'rm -rf "$Salida"' EXIT
PorTrozo=$(((Variantes + Procesos - 1) / Procesos))

{
	echo "resto MULVO_VARIANTES_DE_PARTIDA=$Variantes"
	for K in $(seq 0 $((Procesos - 1))); do
		echo "copias.$K MULVO_PRIMERA_VARIANTE=$((K * PorTrozo)) MULVO_VARIANTES_DE_PARTIDA=$PorTrozo"
		echo "campos.$K MULVO_TROZO_DE_CAMPOS=$K/$Procesos MULVO_VARIANTES_DE_PARTIDA=$Variantes"
	done
} >"$Salida/trozos"

correr() {
	local Nombre=$1
	shift
	local Filtro
	case $Nombre in
	copias.*) Filtro='VariantesDePartida.DamagedCopies*' ;;
	campos.*) Filtro='VariantesDePartida.EveryField*' ;;
	*) Filtro='VariantesDePartida.*-VariantesDePartida.DamagedCopies*:VariantesDePartida.EveryField*' ;;
	esac
	local Inicio=$SECONDS
	if env "$@" "$Binario" --gtest_filter="$Filtro" >"$Salida/$Nombre.txt" 2>&1; then
		echo "$Nombre bien en $((SECONDS - Inicio)) s" >>"$Salida/$Nombre.txt"
	else
		echo "$Nombre FALLO en $((SECONDS - Inicio)) s" >>"$Salida/$Nombre.txt"
	fi
	tail -1 "$Salida/$Nombre.txt"
}
export -f correr
export Binario Salida

xargs -P "$Procesos" -L 1 bash -c 'correr "$@"' _ <"$Salida/trozos"

Peor=0
for F in "$Salida"/*.txt; do
	if tail -1 "$F" | grep -q FALLO; then
		Peor=1
		echo "=== $(basename "$F" .txt)"
		cat "$F"
	fi
done
# The damaged copies' figures, slice by slice and summed.
grep -h "^variantes " "$Salida"/copias.*.txt | awk '
	{ print; n += $2; r += $3; t += $5; ar += $12; at += $14 }
	END { printf "en total: variantes %d: %d rechazadas, %d tomadas con los mismos valores; antiguas %d rechazadas, %d tomadas\n", n, r, t, ar, at }'
grep -h "^\[  PASSED  \]\|^\[  FAILED  \]" "$Salida"/*.txt | sort | uniq -c
exit $Peor
