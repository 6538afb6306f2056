#!/usr/bin/env python3
"""The settings page in a real window under Xvfb, driven with keys and clicks sent through XTest: a
change of "Calidad grafica" by keyboard and by mouse keeps the window's size and the canvas, a click on a
drawn control hits that control, before and after a restart; closing the window from its frame saves the
game; the frame-rate limit: "Sin limite" and 120 draw more frames a second than 60 where the machine can.
Pictures of the screen are left in the work folder (ajustes_*.png, juego_*.png).

Usage: ajustes_xvfb.py MULVO WORKDIR. Exit 77 (skipped) when Xvfb or the X libraries are missing; under CI (CI=true) that fails instead."""
import os
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xprueba as xp

SALTAR = 77
mulvo, trabajo = sys.argv[1], sys.argv[2]
shutil.rmtree(trabajo, ignore_errors=True)
os.makedirs(trabajo)
fallos = []


def fallo(texto):
    fallos.append(texto)
    print("FALLO: " + texto)


if not xp.disponible:
    if os.environ.get("CI") in ("true", "1"):
        print("FALLO: sin Xvfb o sin libX11/libXtst en la maquina de CI")
        sys.exit(1)
    print("Sin Xvfb o sin libX11/libXtst: se salta la prueba de los ajustes en la ventana")
    sys.exit(SALTAR)


def ajustes(guardado):
    try:
        with open(os.path.join(guardado, "SaveGames", "ajustes.txt"), encoding="utf-8-sig") as f:
            return dict(l.strip().split("=", 1) for l in f if "=" in l)
    except OSError:
        return {}


def hora_guardada(guardado):
    try:
        with open(os.path.join(guardado, "SaveGames", "mulvo_local.save"), encoding="utf-8-sig") as f:
            for l in f:
                if l.startswith("hora="): return float(l.split("=", 1)[1])
    except OSError:
        pass
    return None


def esperar(condicion, segundos=30):
    fin = time.time() + segundos
    while time.time() < fin:
        if condicion(): return True
        time.sleep(0.1)
    return False


class Partida:
    """The runner in a window of ANCHO x ALTO on the display, started into the world and its settings page ready to drive."""

    def __init__(self, P, nombre, ancho, alto, guardado=None, *args):
        self.P, self.ancho, self.alto = P, ancho, alto
        self.j = xp.Juego(P, trabajo, nombre, mulvo, "--ventana", "%dx%d" % (ancho, alto), *args, guardado=guardado)
        self.v = None
        self.x0 = self.y0 = 0

    def arrancar(self):
        # The veil over the first pictures goes before the world takes keys; the pointer on the window gives it the keyboard.
        if not self.j.esperar(r"Velo quitado", 300):
            fallo("%s: el mundo no llega a verse" % self.j.salida.name)
            return False
        time.sleep(2.0)
        ventanas = [(v, a) for v, a in self.P.ventanas() if a.width == self.ancho and a.height == self.alto]
        if not ventanas:
            fallo("no hay ventana de %d x %d: %s" % (self.ancho, self.alto, [(a.width, a.height) for _, a in self.P.ventanas()]))
            return False
        self.v, a = ventanas[0]
        self.x0, self.y0 = a.x, a.y
        return True

    def tamano(self):
        a = self.P.atributos(self.v)
        return a.width, a.height

    def clic_en(self, x, y):
        """A click at a point of the window (its pixels), the pointer moved there first."""
        self.P.mover(self.x0 + x, self.y0 + y)
        time.sleep(0.4)
        self.P.clic()
        time.sleep(0.6)

    def captura(self, nombre):
        """The canvas size mulvo.Captura reports for the frame it writes."""
        ruta = os.path.join(trabajo, nombre + ".png")
        desde = len(self.j.texto())
        self.j.linea("mulvo.Captura 0 " + ruta)
        m = self.j.esperar(r"^Captura guardada en .*%s\.png \((\d+) x (\d+)\)" % re.escape(nombre), 120, desde)
        return (int(m.group(1)), int(m.group(2))) if m else None

    def cerrar(self):
        self.P.cerrar(self.v)
        return self.j.terminar()


def comparar_arriba(P, p, nombre):
    """The window's top 120 rows against the capture's: the HUD's top rows drawn where the canvas has them.
    Read a few times (the game goes on) and compared by 8 x 8 blocks, one in ten allowed to differ."""
    ancho, alto, bpp, filas = xp.leer_png(os.path.join(trabajo, nombre + ".png"))
    mejor, total = None, 0
    for _ in range(8):
        _, _, vistas = P.leer(p.v, 0, 0, ancho, 120)
        distintos, total = 0, 0
        for y0 in range(0, 120 - 7, 8):
            for x0 in range(0, ancho - 7, 8):
                sp = [sum(vistas[y][x * 3 + k] for y in range(y0, y0 + 8) for x in range(x0, x0 + 8)) for k in range(3)]
                sc = [sum(filas[y][x * bpp + k] for y in range(y0, y0 + 8) for x in range(x0, x0 + 8)) for k in range(3)]
                total += 1
                distintos += max(abs(a - b) for a, b in zip(sp, sc)) > 12 * 64
        mejor = distintos if mejor is None else min(mejor, distintos)
        time.sleep(0.1)
    print("arriba, ventana y captura %s: %d de %d bloques difieren" % (nombre, mejor, total))
    if mejor > total // 10: fallo("la parte de arriba de la ventana no es la de la captura %s: %d de %d bloques difieren" % (nombre, mejor, total))


# The settings page's rows at a canvas 720 high: 40 apart, the first centred at 143; the arrows of a row at
# 1280 wide: "<" centred at 640, ">" at 980.
def fila(i): return 143 + 40 * i
MENOS, MAS = 640, 980


def pagina_de_ajustes(p):
    """The settings page open: the menu opens once its thumbnail of the scene is written (or given up on)."""
    miniatura = os.path.join(p.j.guardado, "SaveGames", "miniatura_actual.png")
    desde = time.time() - 0.5
    p.j.linea("mulvo.Menu 5")
    esperar(lambda: os.path.exists(miniatura) and os.path.getmtime(miniatura) >= desde, 30)
    time.sleep(1.5)


def comprobar_clics(p, guardado, cuando):
    """A click on "<" of the vertical inversion sets it, a second one on ">" clears it: the click hits the control drawn."""
    p.clic_en(MENOS, fila(1))
    if not esperar(lambda: ajustes(guardado).get("invertir_y") == "1", 20):
        fallo("%s: un clic en el < de Invertir el eje vertical no lo cambia: %s" % (cuando, ajustes(guardado)))
    p.clic_en(MAS, fila(1))
    if not esperar(lambda: ajustes(guardado).get("invertir_y") == "0", 20):
        fallo("%s: un clic en el > de Invertir el eje vertical no lo devuelve: %s" % (cuando, ajustes(guardado)))


P = xp.Pantalla.arrancar(1280, 800)
if not P:
    print("Xvfb no arranca o no se le puede hablar: se salta la prueba")
    sys.exit(SALTAR)
try:
    P.mover(640, 400)
    guardado = os.path.join(trabajo, "partida")
    p = Partida(P, "primera", 1280, 720, guardado)
    if p.arrancar():
        if not p.j.buscar(r"^\[MulvoVentana\] abierta, 1280 x 720$"):
            fallo("la ventana no se abre de 1280 x 720: %s" % p.j.buscar(r"^\[MulvoVentana\] abierta.*"))
        pagina_de_ajustes(p)
        # The first click after the menu opens, with no motion before it: the pointer is already on the control.
        P.mover(p.x0 + MENOS, p.y0 + fila(1))
        time.sleep(0.5)
        P.clic()
        if not esperar(lambda: ajustes(guardado).get("invertir_y") == "1", 20):
            fallo("el primer clic con el menu abierto no actua donde esta el puntero: %s" % ajustes(guardado))
        p.clic_en(MAS, fila(1))
        # Quality by keyboard: down to its row, one step left.
        for t in ["Down", "Down", "Down", "Left"]:
            P.pulsar(t)
        if not esperar(lambda: ajustes(guardado).get("calidad") == "2", 20):
            fallo("con las flechas la calidad no baja a Alta: %s" % ajustes(guardado))
        time.sleep(1.5)
        P.foto(os.path.join(trabajo, "ajustes_1280_teclado.png"))
        if p.tamano() != (1280, 720): fallo("tras cambiar la calidad con el teclado la ventana es de %s" % (p.tamano(),))
        if ajustes(guardado).get("pantalla") != "2": fallo("la pagina no dice Ventana: %s" % ajustes(guardado))
        # Quality by mouse: ">" of its row, back to Epica; then clicks still hit what they are drawn on.
        p.clic_en(MAS, fila(3))
        if not esperar(lambda: ajustes(guardado).get("calidad") == "3", 20):
            fallo("un clic en el > de Calidad grafica no la sube: %s" % ajustes(guardado))
        time.sleep(1.5)
        P.foto(os.path.join(trabajo, "ajustes_1280_raton.png"))
        comprobar_clics(p, guardado, "tras cambiar la calidad")
        if p.tamano() != (1280, 720): fallo("tras cambiar la calidad con el raton la ventana es de %s" % (p.tamano(),))
        # Back in the game (the capture needs the world's clock running) the canvas is the window's, and the
        # window shows what the capture has: the top rows (clock, date, objective) whole.
        P.pulsar("Escape")
        P.pulsar("Escape")
        # The drawing settings of the new level are prepared under the preparation overlay, which fades.
        time.sleep(6.0)
        P.foto(os.path.join(trabajo, "juego_1280.png"))
        lienzo = p.captura("lienzo_1")
        if lienzo != (1280, 720): fallo("el lienzo tras cambiar la calidad es de %s, no 1280 x 720" % (lienzo,))
        else: comparar_arriba(P, p, "lienzo_1")
        # Closing from the frame saves the game as the menu's quit does: the save holds the hour of the close.
        antes = hora_guardada(guardado)
        time.sleep(3.0)
        estado = p.cerrar()
        if estado != 0: fallo("al cerrar la ventana: estado %s" % estado)
        if not p.j.buscar(r"^\[MulvoVentana\] Cerrada desde su marco: se guarda la partida$"): fallo("al cerrar no dice que guarda")
        despues = hora_guardada(guardado)
        print("hora guardada antes de cerrar %s, tras cerrar %s" % (antes, despues))
        if antes is None or despues is None or despues <= antes: fallo("cerrar la ventana no guarda la partida: hora %s -> %s" % (antes, despues))
        m = p.j.buscar(r"^\[MulvoVentana\] \d+ fotogramas dibujados a (\d+ x \d+[^,]*),")
        if not m or m.group(1) != "1280 x 720": fallo("la linea final dice %s" % (m.group(1) if m else None))

    # The restart keeps the window as asked, whatever the settings say, and clicks hit their controls.
    p = Partida(P, "segunda", 1280, 720, guardado)
    if p.arrancar():
        if not p.j.buscar(r"^\[MulvoVentana\] abierta, 1280 x 720$"): fallo("tras reiniciar la ventana no es de 1280 x 720")
        lienzo = p.captura("lienzo_2")
        if lienzo != (1280, 720): fallo("el lienzo tras reiniciar es de %s" % (lienzo,))
        else: comparar_arriba(P, p, "lienzo_2")
        pagina_de_ajustes(p)
        comprobar_clics(p, guardado, "tras reiniciar")
        if p.tamano() != (1280, 720): fallo("tras reiniciar la ventana es de %s" % (p.tamano(),))
        p.cerrar()

    # The frame-rate limit: the same place at "Baja", 60, 120 and none, without vertical sync. A limit above 60
    # must draw more than 60 a second whenever the run's own work a frame (its steps, handing the picture over and
    # showing it) leaves room for it: a loaded machine's slow frames are told, not failed.
    for limite, nombre in ((2, "60"), (3, "120"), (0, "sin")):
        g = os.path.join(trabajo, "limite_" + nombre)
        os.makedirs(os.path.join(g, "SaveGames"))
        with open(os.path.join(g, "SaveGames", "ajustes.txt"), "w") as f:
            f.write("mulvo.ajustes.v1\ncalidad=0\nvsync=0\nlimite_fps=%d\n" % limite)
        q = Partida(P, "limite_" + nombre, 1280, 720, g)
        if not q.arrancar(): continue
        time.sleep(8.0)
        q.cerrar()
        m = q.j.buscar(r"^\[MulvoVentana\] \d+ fotogramas dibujados [^,]*, ([\d.]+) ms de media.*; ([\d.]+) por segundo.*de media ([\d.]+) ms de pasos")
        if not m:
            fallo("limite %s: falta la linea final" % nombre)
            continue
        trabajo_ms, por_segundo = float(m.group(1)) + float(m.group(3)), float(m.group(2))
        print("limite %s a Baja: %.1f imagenes por segundo, %.1f ms de trabajo por imagen" % (nombre, por_segundo, trabajo_ms))
        if nombre == "60" and por_segundo > 63: fallo("con el limite de 60 dibuja %.1f por segundo" % por_segundo)
        if nombre != "60" and por_segundo <= 63:
            if trabajo_ms < 1000.0 / 70: fallo("con el limite %s dibuja %.1f por segundo con %.1f ms de trabajo por imagen" % (nombre, por_segundo, trabajo_ms))
            else: print("  la maquina no da para mas de 60 ahora (%.1f ms por imagen): no se juzga el limite %s" % (trabajo_ms, nombre))
finally:
    P.parar()

# The same page and the game in a window of 1920 x 1080 on a screen of that size: pictures to look at.
P = xp.Pantalla.arrancar(1920, 1080, 500)
if P:
    try:
        P.mover(960, 540)
        p = Partida(P, "grande", 1920, 1080)
        if p.arrancar():
            if not p.j.buscar(r"^\[MulvoVentana\] abierta, 1920 x 1080$"): fallo("la ventana grande no es de 1920 x 1080")
            pagina_de_ajustes(p)
            P.pulsar("Down"); P.pulsar("Down"); P.pulsar("Down"); P.pulsar("Left")
            time.sleep(2.0)
            P.foto(os.path.join(trabajo, "ajustes_1920.png"))
            P.pulsar("Escape"); P.pulsar("Escape")
            time.sleep(10.0)
            P.foto(os.path.join(trabajo, "juego_1920.png"))
            if p.captura("lienzo_1920") != (1920, 1080): fallo("el lienzo grande no es de 1920 x 1080")
            if p.tamano() != (1920, 1080): fallo("la ventana grande es de %s tras cambiar la calidad" % (p.tamano(),))
            p.cerrar()
    finally:
        P.parar()

sys.exit(1 if fallos else 0)
