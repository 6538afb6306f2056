#!/usr/bin/env python3
"""Checks the layers of the game's code against the layer table of docs/desarrollo.md.

Reads the table of rooms under "## Layers" (layer, room, its files, what of its own layer it may
include) and every `#include "..."` of Source/ and Programs/ outside the tests, and prints each
include that breaks a rule as `file:line: rule`, then exits with 1. The rules:

- a file may include its own room, the engine and the rooms of lower layers;
- of its own layer, only the rooms its row names; two rooms never name each other, except in the
  layers the table lets include each other both ways;
- the ground floor (layer 1) includes no other room and, of the engine, only its core types
  (`CoreMinimal.h` and `Core/`);
- a room's files that its table splits off into a higher layer (an actor beside its model) are
  not included by the room's lower files;
- every room is in the table, and every row and pattern of the table names something that exists.

Usage: capas.py [root]   (the project's root; the script's parent folder by default)
       capas.py --matriz [root]   also prints the includes counted between rooms
"""
import fnmatch
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
FILA = re.compile(r'^\|(.*)\|\s*$')
NOMBRE = re.compile(r'`([^`]+)`')
EXTENSIONES = ('.h', '.hpp', '.cpp', '.inl')
# The layers whose rooms may include each other both ways (the game mode and the controller).
CAPAS_MUTUAS = {6}
# The higher layers a row may name, by its own layer: the actors call the game mode and the controller.
ARRIBA = {5: {6}}
# What the ground floor may take from the engine.
NUCLEO_DEL_MOTOR = ('Engine/Public/CoreMinimal.h', 'Engine/Public/Core/')

# Where a module looks for quoted includes after the includer's own folder.
MODULOS = {
    'MulvoWorld': ['Public', 'Private'],
    'MulvoUI': ['Public', 'Private'],
    'MulvoCore': ['Public', 'Private'],
    'MulvoCarga': ['Public', 'Private'],
    'MulvoBuild': ['Public', 'Private'],
    'MulvoVehicles': ['Public', 'Private'],
}
DEPENDENCIAS = {
    'MulvoWorld': ['MulvoCore'],
    'MulvoUI': ['MulvoWorld', 'MulvoCore'],
    'Mulvo': ['MulvoCarga', 'MulvoCore', 'MulvoWorld', 'MulvoVehicles', 'MulvoBuild', 'MulvoUI'],
}


class Fila:
    def __init__(self, capa, sala, patrones, propias, linea):
        self.capa = capa
        self.sala = sala
        self.patrones = patrones  # stems (fnmatch) of the room's files in this row; empty: the rest
        self.propias = propias  # room -> both ways allowed
        self.linea = linea
        self.usada = set()

    def nombre(self):
        return self.sala + (' (' + ', '.join(self.patrones) + ')' if self.patrones else '')


def leer_tabla(ruta):
    filas, errores = [], []
    en_capas, en_tabla = False, False
    for n, texto in enumerate(open(ruta, encoding='utf-8'), 1):
        if texto.startswith('## '):
            en_capas = texto.strip() == '## Layers'
            en_tabla = False
            continue
        if not en_capas:
            continue
        m = FILA.match(texto.strip())
        if not m:
            en_tabla = False
            continue
        celdas = [c.strip() for c in m.group(1).split('|')]
        if celdas[:2] == ['layer', 'room']:
            en_tabla = True
            continue
        if not en_tabla or set(celdas[0]) <= set('-: '):
            continue
        if len(celdas) != 4 or not celdas[0].isdigit():
            errores.append(f'{ruta}:{n}: a row of the layer table needs a layer number and four cells')
            continue
        salas = NOMBRE.findall(celdas[1])
        if len(salas) != 1:
            errores.append(f'{ruta}:{n}: a row of the layer table names one room')
            continue
        propias = {}
        for parte in celdas[3].split(','):
            nombres = NOMBRE.findall(parte)
            for s in nombres:
                propias[s] = 'both ways' in parte
        filas.append(Fila(int(celdas[0]), salas[0], NOMBRE.findall(celdas[2]), propias, n))
    if not filas:
        errores.append(f'{ruta}: no layer table under "## Layers"')
    return filas, errores


def sala_de(rel):
    """The room of a file (path from the root) and its stem."""
    partes = rel.split('/')
    raiz = os.path.splitext(partes[-1])[0]
    if partes[0] == 'Programs':
        return partes[1], raiz
    if partes[0] == 'Source':
        if partes[1] == 'MulvoWorld' and len(partes) > 4:
            return partes[3], raiz
        return partes[1], raiz
    return None, raiz


def modulo_de(rel):
    partes = rel.split('/')
    return partes[1] if partes[0] in ('Source', 'Programs') else None


def carpetas_de_busqueda(rel):
    modulo = modulo_de(rel)
    carpetas = []
    if rel.startswith('Programs/'):
        carpetas.append('/'.join(rel.split('/')[:2]) + '/Arranque')
    for sub in MODULOS.get(modulo, []):
        carpetas.append(f'Source/{modulo}/{sub}')
    for dep in DEPENDENCIAS.get(modulo, []):
        carpetas.append(f'Source/{dep}/Public')
    carpetas.append('Engine/Public')
    return carpetas


def resolver(raiz, rel, nombre):
    for carpeta in [os.path.dirname(rel)] + carpetas_de_busqueda(rel):
        destino = os.path.normpath(os.path.join(carpeta, nombre))
        if os.path.isfile(os.path.join(raiz, destino)):
            return destino
    return None


def fuentes(raiz):
    for arriba in ('Source', 'Programs'):
        for carpeta, subcarpetas, archivos in os.walk(os.path.join(raiz, arriba)):
            subcarpetas[:] = sorted(s for s in subcarpetas if s != 'Tests')
            for a in sorted(archivos):
                if a.endswith(EXTENSIONES):
                    yield os.path.relpath(os.path.join(carpeta, a), raiz)


def main(argv):
    matriz = '--matriz' in argv
    argv = [a for a in argv if a != '--matriz']
    raiz = os.path.abspath(argv[0] if argv else os.path.join(os.path.dirname(__file__), '..'))
    doc = os.path.join(raiz, 'docs', 'desarrollo.md')
    filas, errores = leer_tabla(doc)
    doc = os.path.relpath(doc, raiz)
    por_sala = {}
    for f in filas:
        por_sala.setdefault(f.sala, []).append(f)

    # The table itself: pairs never both ways below the mutual layers, no cycles inside a layer.
    for f in filas:
        for s, ambos in f.propias.items():
            otras = [g for g in por_sala.get(s, []) if g.capa == f.capa]
            if not otras:
                if not any(g.capa in ARRIBA.get(f.capa, ()) for g in por_sala.get(s, [])):
                    errores.append(f'{doc}:{f.linea}: `{s}` is neither a room of layer {f.capa} nor one this layer may call')
                continue
            if f.capa == 1:
                errores.append(f'{doc}:{f.linea}: the ground floor includes no other room')
            vuelta = any(f.sala in g.propias for g in otras)
            if vuelta and not (ambos and f.capa in CAPAS_MUTUAS):
                errores.append(f'{doc}:{f.linea}: `{f.sala}` and `{s}` name each other: never both ways')
    for capa in sorted({f.capa for f in filas}):
        aristas = {}
        for f in filas:
            if f.capa == capa:
                aristas.setdefault(f.sala, set()).update(
                    s for s, ambos in f.propias.items() if not ambos)
        estado = {}

        def visitar(s, camino):
            estado[s] = 1
            for t in sorted(aristas.get(s, ())):
                if estado.get(t) == 1:
                    errores.append(f'{doc}: layer {capa} names a circle: ' + ' -> '.join(camino[camino.index(t):] + [t]))
                elif t not in estado:
                    visitar(t, camino + [t])
            estado[s] = 2
        for s in sorted(aristas):
            if s not in estado:
                visitar(s, [s])

    def fila_de(rel):
        sala, tallo = sala_de(rel)
        candidatas = por_sala.get(sala)
        if not candidatas:
            return None
        for f in candidatas:
            if any(fnmatch.fnmatchcase(tallo, p) for p in f.patrones):
                f.usada.update(p for p in f.patrones if fnmatch.fnmatchcase(tallo, p))
                return f
        resto = [f for f in candidatas if not f.patrones]
        return resto[0] if resto else None

    cuentas = {}
    salas_vistas = set()
    for rel in fuentes(raiz):
        sala, _ = sala_de(rel)
        salas_vistas.add(sala)
        origen = fila_de(rel)
        if origen is None:
            errores.append(f'{rel}:1: room `{sala}` has no row in the layer table of {doc}')
            continue
        with open(os.path.join(raiz, rel), encoding='utf-8', errors='replace') as archivo:
            for n, texto in enumerate(archivo, 1):
                m = INCLUDE.match(texto)
                if not m:
                    continue
                nombre = m.group(1)
                destino = resolver(raiz, rel, nombre)
                if destino is None:
                    errores.append(f'{rel}:{n}: "{nombre}" is not a file of the project')
                    continue
                if destino.startswith('Engine/'):
                    if origen.capa == 1 and not destino.startswith(NUCLEO_DEL_MOTOR):
                        errores.append(f'{rel}:{n}: includes "{nombre}": the ground floor (layer 1) takes '
                                       'only the engine\'s core types (CoreMinimal.h, Core/)')
                    continue
                llegada = fila_de(destino)
                if llegada is None:
                    continue  # reported with the included file itself
                cuentas[(origen.sala, llegada.sala)] = cuentas.get((origen.sala, llegada.sala), 0) + 1
                regla = None
                if llegada.sala == origen.sala:
                    if llegada.capa > origen.capa:
                        regla = (f'`{origen.nombre()}` (layer {origen.capa}) includes its room\'s higher part '
                                 f'`{llegada.nombre()}` (layer {llegada.capa})')
                elif origen.capa == 1:
                    regla = f'the ground floor (layer 1) includes no other room, here `{llegada.sala}`'
                elif llegada.capa > origen.capa and not (
                        llegada.sala in origen.propias and llegada.capa in ARRIBA.get(origen.capa, ())):
                    regla = (f'`{origen.nombre()}` (layer {origen.capa}) includes the higher layer '
                             f'{llegada.capa} (`{llegada.nombre()}`)')
                elif llegada.capa == origen.capa and llegada.sala not in origen.propias:
                    regla = (f'`{origen.sala}` includes `{llegada.sala}` of its own layer {origen.capa}, '
                             f'a pair that the table does not name')
                if regla:
                    errores.append(f'{rel}:{n}: includes "{nombre}": {regla}')

    for f in filas:
        if f.sala not in salas_vistas:
            errores.append(f'{doc}:{f.linea}: room `{f.sala}` has no file')
        for p in f.patrones:
            if p not in f.usada:
                errores.append(f'{doc}:{f.linea}: `{p}` matches no file of `{f.sala}`')

    if matriz:
        for (a, b), c in sorted(cuentas.items()):
            if a != b:
                print(f'{a:14} -> {b:14} {c:4}')
    for e in errores:
        print(e)
    if errores:
        print(f'capas: {len(errores)} broken rule(s); the layer table is in {doc}')
        return 1
    print(f'capas: every include keeps the layers of {doc}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
