#!/usr/bin/env python3
"""Reads the runner's PNG pictures (8-bit RGB or RGBA, not interlaced) and answers questions
about their pixels:
  pixeles.py diferencia A.png B.png CX CY R   -> "<inside> <outside>": pixels that differ within
                                                 and beyond the circle of radius R about (CX, CY)
  pixeles.py color A.png X Y                  -> "R G B" of one pixel
"""
import struct
import sys
import zlib


def leer(ruta):
    datos = open(ruta, 'rb').read()
    if datos[:8] != b'\x89PNG\r\n\x1a\n':
        raise SystemExit(ruta + ': no es un PNG')
    pos, idat, ancho, alto, canales = 8, b'', 0, 0, 0
    while pos < len(datos):
        largo, tipo = struct.unpack('>I4s', datos[pos:pos + 8])
        cuerpo = datos[pos + 8:pos + 8 + largo]
        if tipo == b'IHDR':
            ancho, alto, bits, color, _, _, entrelazado = struct.unpack('>IIBBBBB', cuerpo)
            if bits != 8 or color not in (2, 6) or entrelazado:
                raise SystemExit(ruta + ': formato no soportado')
            canales = 3 if color == 2 else 4
        elif tipo == b'IDAT':
            idat += cuerpo
        pos += 12 + largo
    crudo = zlib.decompress(idat)
    paso = ancho * canales
    filas, previa, i = [], bytearray(paso), 0
    for _ in range(alto):
        filtro, fila = crudo[i], bytearray(crudo[i + 1:i + 1 + paso])
        i += 1 + paso
        for x in range(paso):
            a = fila[x - canales] if x >= canales else 0
            b = previa[x]
            c = previa[x - canales] if x >= canales else 0
            if filtro == 1:
                fila[x] = (fila[x] + a) & 255
            elif filtro == 2:
                fila[x] = (fila[x] + b) & 255
            elif filtro == 3:
                fila[x] = (fila[x] + (a + b) // 2) & 255
            elif filtro == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                fila[x] = (fila[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        filas.append(fila)
        previa = fila
    return ancho, alto, canales, filas


def main():
    orden = sys.argv[1]
    if orden == 'diferencia':
        a, b = leer(sys.argv[2]), leer(sys.argv[3])
        cx, cy, r = float(sys.argv[4]), float(sys.argv[5]), float(sys.argv[6])
        ancho, alto, canales = a[0], a[1], a[2]
        dentro = fuera = 0
        for y in range(alto):
            fa, fb = a[3][y], b[3][y]
            if fa == fb:
                continue
            for x in range(ancho):
                k = x * canales
                if fa[k:k + 3] != fb[k:k + 3]:
                    if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                        dentro += 1
                    else:
                        fuera += 1
        print(dentro, fuera)
    elif orden == 'color':
        ancho, alto, canales, filas = leer(sys.argv[2])
        x, y = int(sys.argv[3]), int(sys.argv[4])
        print(*filas[y][x * canales:x * canales + 3])


main()
