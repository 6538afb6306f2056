#!/usr/bin/env python3
"""The runner's window under Xvfb: without a display it says so and exits 2; with one it opens,
draws, takes keys and mouse motion sent through the X server, lets go of a held key when the
focus goes, shows on screen the picture mulvo.Captura writes, and closes cleanly.

Usage: ventana_xvfb.py MULVO WORKDIR. Exit 77 (skipped) when Xvfb or the X libraries are missing; under CI (CI=true) that fails instead."""
import ctypes
import ctypes.util
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xprueba import Pantalla, XClientMessageEvent, XImage, XWindowAttributes, leer_png

SALTAR = 77
mulvo, trabajo = sys.argv[1], sys.argv[2]
shutil.rmtree(trabajo, ignore_errors=True)
os.makedirs(trabajo)
fallos = []


def fallo(texto):
    fallos.append(texto)
    print("FALLO: " + texto)


# --- without a display: one line, exit 2 -----------------------------------------------------
sin = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
r = subprocess.run([mulvo, "--ventana", "--frames", "3", "--saved", trabajo + "/sin"], env=sin, capture_output=True, text=True, timeout=60)
lineas = (r.stdout + r.stderr).splitlines()
if r.returncode != 2 or len(lineas) != 1 or not lineas[0].startswith("No hay pantalla: "):
    fallo("sin pantalla: estado %d, salida %r" % (r.returncode, lineas))

xvfb = shutil.which("Xvfb")
x11 = ctypes.util.find_library("X11")
xtst = ctypes.util.find_library("Xtst")
if not xvfb or not x11 or not xtst:
    if os.environ.get("CI") in ("true", "1"):
        # CI's machine is set up by scripts/preparar.sh: a missing piece there fails the run.
        print("FALLO: sin Xvfb o sin libX11/libXtst en la maquina de CI")
        sys.exit(1)
    print("Sin Xvfb o sin libX11/libXtst: se salta la prueba de la ventana")
    sys.exit(1 if fallos else SALTAR)

# The libraries as the shared helpers bind them, with the two calls only this test makes.
from xprueba import X, XT
X.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
X.XResizeWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_uint]


# --- Xvfb on a display number of our own, as the shared helpers start it -----------------------
servidor = Pantalla.arrancar()
if not servidor:
    print("Xvfb no arranca o no se le puede hablar: se salta la prueba de la ventana")
    sys.exit(1 if fallos else SALTAR)
pantalla, d, raiz = servidor.nombre, servidor.d, servidor.raiz


def ventana_del_juego(ancho, alto):
    """The mapped top-level window of that size (no window manager: the window itself)."""
    padre, r_ = ctypes.c_ulong(), ctypes.c_ulong()
    hijos = ctypes.POINTER(ctypes.c_ulong)()
    n = ctypes.c_uint()
    X.XQueryTree(d, raiz, ctypes.byref(r_), ctypes.byref(padre), ctypes.byref(hijos), ctypes.byref(n))
    for i in range(n.value):
        a = XWindowAttributes()
        X.XGetWindowAttributes(d, hijos[i], ctypes.byref(a))
        if a.map_state == 2 and a.width == ancho and a.height == alto:
            return hijos[i], a
    return None, None


def tecla(keysym, abajo):
    XT.XTestFakeKeyEvent(d, X.XKeysymToKeycode(d, keysym), 1 if abajo else 0, 0)
    X.XFlush(d)


def peon(texto):
    """The pawn's report lines: (step, x, y, z, speed, yaw)."""
    return [(int(m.group(1)),) + tuple(float(m.group(i)) for i in range(2, 7)) for m in re.finditer(
        r"^\[MulvoPeon\] fotograma (\d+) pos (-?[\d.]+) (-?[\d.]+) (-?[\d.]+) vel ([\d.]+) giro (-?[\d.]+)", texto, re.M)]


class Juego:
    def __init__(self, nombre, *args):
        self.salida = open(os.path.join(trabajo, nombre + ".txt"), "w+")
        entorno = dict(os.environ, DISPLAY=pantalla)
        entorno.pop("WAYLAND_DISPLAY", None)
        self.p = subprocess.Popen([mulvo, "--registro", "--saved", os.path.join(trabajo, nombre), "--ventana", "640x360"] + list(args),
                                  stdin=subprocess.PIPE, stdout=self.salida, stderr=subprocess.STDOUT, env=entorno, text=True)

    def texto(self):
        with open(self.salida.name) as f:
            return f.read()

    def esperar(self, patron, segundos=240):
        fin = time.time() + segundos
        while time.time() < fin:
            m = re.search(patron, self.texto(), re.M)
            if m: return m
            if self.p.poll() is not None: break
            time.sleep(0.1)
        fallo("no aparece %r" % patron)
        return None

    def linea(self, l):
        self.p.stdin.write(l + "\n")
        self.p.stdin.flush()


def comparar_con_captura(j, v, ancho_v, alto_v, nombre):
    """What the window shows against what mulvo.Captura writes of that frame. The run goes on in real
    time and a frame lasts well under a tenth of a second, so the window is read at once and again over
    the next half second, and the closest of those readings is the one compared."""
    captura = os.path.join(trabajo, nombre + ".png")
    j.linea("mulvo.Captura 0 " + captura)
    patron = re.compile(r"^Captura guardada en .*%s\.png \(%d x %d\)" % (nombre, ancho_v, alto_v), re.M)
    fin = time.time() + 240
    while time.time() < fin and not patron.search(j.texto()) and j.p.poll() is None:
        time.sleep(0.005)
    if not patron.search(j.texto()):
        fallo("no aparece la captura de %d x %d" % (ancho_v, alto_v))
        return
    lecturas = []
    for _ in range(12):
        img = ctypes.cast(X.XGetImage(d, v, 0, 0, ancho_v, alto_v, ctypes.c_ulong(-1).value, 2), ctypes.POINTER(XImage)).contents
        lecturas.append((img.bytes_per_line, ctypes.string_at(img.data, img.bytes_per_line * alto_v)))
        time.sleep(0.04)
    ancho, alto, bpp, filas = leer_png(captura)
    colores = set()
    mejor, total = None, 0
    # Compared by the mean of 8 x 8 blocks, one in 20 allowed to differ: even the closest
    # reading may be a later frame, where swaying grass and the textured ground's grain have
    # moved; a wrong picture or a missing part changes far more blocks.
    for bpl, datos in lecturas:
        distintos, total = 0, 0
        for y0 in range(0, alto - 7, 8):
            for x0 in range(0, ancho - 7, 8):
                suma_p, suma_c = [0, 0, 0], [0, 0, 0]
                for y in range(y0, y0 + 8):
                    fila = filas[y]
                    for x in range(x0, x0 + 8):
                        q = y * bpl + x * 4  # 24-bit visuals hold BGRX
                        png_rgb = tuple(fila[x * bpp:x * bpp + 3])
                        colores.add(png_rgb)
                        suma_p[0] += datos[q + 2]; suma_p[1] += datos[q + 1]; suma_p[2] += datos[q]
                        suma_c[0] += png_rgb[0]; suma_c[1] += png_rgb[1]; suma_c[2] += png_rgb[2]
                total += 1
                if max(abs(a - b) for a, b in zip(suma_p, suma_c)) > 12 * 64: distintos += 1
        mejor = distintos if mejor is None else min(mejor, distintos)
        if mejor == 0: break
    if len(colores) < 16:
        fallo("la captura de %d x %d no muestra el mundo: %d colores" % (ancho_v, alto_v, len(colores)))
    elif mejor > total // 20:
        fallo("la ventana y la captura de %d x %d difieren en %d de %d bloques" % (ancho_v, alto_v, mejor, total))
    else:
        print("ventana y captura de %d x %d: %d de %d bloques difieren" % (ancho_v, alto_v, mejor, total))


XK_w, XK_d = 0x77, 0x64
# The pointer waits where the window's centre will be (no window manager: centred on the screen),
# so the window's first mouse reading is not a jump that turns the view.
XT.XTestFakeMotionEvent(d, -1, 640, 400, 0)
X.XFlush(d)
try:
    # The walk starts on open ground off the house, whose door and step would slow it. A window run
    # starts a new game, whose course seed comes from the clock: the day's weather differs from run
    # to run, and on a rainy morning the wet ground slows the walker to 0.85 of its speed. The sky
    # stays the fixed dry one.
    j = Juego("ventana", "--peon", "1", "--exec", "mulvo.TiempoDelDia 0; mulvo.MirarPunto 245375 258175 1700 600 0")
    # From its first moments until its first picture of the world, which comes after the renderer's worker
    # hands the context over ("Dibujo preparado en segundo plano"), the window shows the loading screen: its
    # dark ground in the middle (the world's first picture, under the preparation overlay, is blue there) and
    # the golden title in the upper third. A fresh saved folder has an empty shader cache: seconds of it.
    def pantalla_de_carga(v_):
        img = ctypes.cast(X.XGetImage(d, v_, 0, 0, 640, 360, ctypes.c_ulong(-1).value, 2), ctypes.POINTER(XImage)).contents
        datos = ctypes.string_at(img.data, img.bytes_per_line * 360)
        bpl = img.bytes_per_line
        q = 180 * bpl + 320 * 4
        centro = (datos[q + 2], datos[q + 1], datos[q])
        dorados = 0
        for y in range(0, 120):
            for x in range(0, 640, 2):
                q = y * bpl + x * 4
                if datos[q + 2] > 200 and 150 < datos[q + 1] < 230 and datos[q] < 130: dorados += 1
        return max(centro) < 32 and dorados >= 40, centro, dorados
    vista, visto = None, None
    fin = time.time() + 120
    while time.time() < fin and not vista and j.p.poll() is None:
        antes = "Dibujo preparado en segundo plano" in j.texto()
        v0, _ = ventana_del_juego(640, 360)
        if v0:
            si, centro, dorados = pantalla_de_carga(v0)
            visto = (centro, dorados)
            if si and not antes: vista = visto
        if antes: break
        time.sleep(0.05)
    if vista: print("pantalla de carga en la ventana: centro %s, %d pixeles dorados" % vista)
    else: fallo("la ventana no muestra la pantalla de carga antes de su primera imagen del mundo (lo ultimo visto: %s)" % (visto,))
    if j.esperar(r"^\[MulvoPeon\] fotograma 30 "):
        v, atr = ventana_del_juego(640, 360)
        if not v:
            fallo("no hay ventana de 640 x 360 en la pantalla")
        else:
            # The pointer is over the window, which gives it the keyboard (no window manager here).
            # No absolute pointer move from here on: the X server reports one to SDL's relative
            # mouse as a jump from the screen's corner.

            # Forward held for two seconds of game time (the steps, not the wall clock: a software
            # renderer slows the game down) moves the walker at its walking speed, 300 cm/s.
            tecla(XK_w, True)
            j.esperar(r"^\[MulvoVentana\] W pulsada$")
            inicio = j.esperar(r"^\[MulvoPeon\] fotograma (\d+) .* vel [1-9]")
            if inicio:
                f0 = int(inicio.group(1))
                j.esperar(r"^\[MulvoPeon\] fotograma %d " % (f0 + 120))
            tecla(XK_w, False)
            j.esperar(r"^\[MulvoVentana\] W soltada$")
            j.esperar(r"^\[MulvoPeon\] .* vel 0\.0 giro")
            if inicio:
                pasos = {p[0]: p for p in peon(j.texto())}
                a_, b_ = pasos.get(f0 + 30), pasos.get(f0 + 120)
                if not a_ or not b_:
                    fallo("faltan lineas del peon entre %d y %d" % (f0 + 30, f0 + 120))
                else:
                    dx, dy = b_[1] - a_[1], b_[2] - a_[2]
                    velocidad = math.hypot(dx, dy) / (90 / 60.0)
                    rumbo = math.radians(a_[5])
                    adelante = (dx * math.cos(rumbo) + dy * math.sin(rumbo)) / max(math.hypot(dx, dy), 1e-6)
                    print("andando: %.1f cm/s, %.3f hacia delante" % (velocidad, adelante))
                    if abs(velocidad - 300.0) > 30.0 or adelante < 0.99:
                        fallo("con W el peon anda a %.1f cm/s (%.3f hacia delante), no a 300 hacia delante" % (velocidad, adelante))

            # Mouse motion to the right turns the view.
            giro0 = peon(j.texto())[-1][5]
            for _ in range(10):
                XT.XTestFakeRelativeMotionEvent(d, 12, 0, 0)
                X.XFlush(d)
                time.sleep(0.05)
            ultimo = peon(j.texto())[-1][0]
            j.esperar(r"^\[MulvoPeon\] fotograma %d " % (ultimo + 8))
            giro1 = peon(j.texto())[-1][5]
            print("giro: %.1f -> %.1f" % (giro0, giro1))
            # 120 pixels: 8.4 mouse units, 2.5 degrees each at the walker's sensitivity 1.
            vuelta = ((giro1 - giro0) + 180) % 360 - 180
            if abs(vuelta - 21.0) > 2.0:
                fallo("120 pixeles a la derecha giran la vista %.1f grados, no 21: %.1f -> %.1f" % (vuelta, giro0, giro1))

            # F2 opens the console box; what is typed goes to its line, Enter runs it, Escape closes it.
            def pulsar(keysym):
                tecla(keysym, True)
                time.sleep(0.05)
                tecla(keysym, False)
                time.sleep(0.05)
            pulsar(0xffbf)  # F2
            j.esperar(r"^\[MulvoVentana\] F2 soltada$")
            for c in "mulvo.nubes 400":
                pulsar(ord(c))
            pulsar(0xff0d)  # Return
            j.esperar(r"^\[MulvoVentana\] Enter soltada$")
            pulsar(0xff1b)  # Escape
            j.esperar(r"^\[MulvoVentana\] Escape soltada$")
            j.linea("mulvo.Nubes")
            j.esperar(r"^mulvo\.Nubes = 400$")

            # A held key is let go when the focus goes elsewhere, and the walker stops.
            tecla(XK_w, True)
            j.esperar(r"^\[MulvoVentana\] W pulsada$")
            andando = j.esperar(r"^\[MulvoPeon\] fotograma (\d+) .* vel [1-9]")
            X.XSetInputFocus(d, raiz, 0, 0)
            X.XFlush(d)
            j.esperar(r"^\[MulvoVentana\] W soltada$")
            if andando:
                desde = int(andando.group(1))
                fin = time.time() + 120
                while time.time() < fin and not [p for p in peon(j.texto()) if p[0] > desde and p[4] == 0.0]:
                    time.sleep(0.2)
                if not [p for p in peon(j.texto()) if p[0] > desde and p[4] == 0.0]:
                    fallo("con W pulsada y sin foco el peon no se para")
            tecla(XK_w, False)

            # What the window shows is what mulvo.Captura writes of that frame, before and after a resize
            # (the picture of the old size may be on its way to the screen as the window changes).
            comparar_con_captura(j, v, 640, 360, "captura")
            X.XResizeWindow(d, v, 800, 450)
            X.XFlush(d)
            time.sleep(1.0)
            comparar_con_captura(j, v, 800, 450, "grande")

            # The end of standard input does not end a window run.
            j.p.stdin.close()
            time.sleep(2.0)
            if j.p.poll() is not None: fallo("la ventana se cierra al acabar la entrada estandar")

            # Closing the window ends the run cleanly.
            ev = XClientMessageEvent()
            ev.type = 33  # ClientMessage
            ev.window = v
            ev.message_type = X.XInternAtom(d, b"WM_PROTOCOLS", 0)
            ev.format = 32
            ev.l[0] = X.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
            X.XSendEvent(d, v, 0, 0, ctypes.byref(ev))
            X.XFlush(d)
    try:
        estado = j.p.wait(timeout=120)
    except subprocess.TimeoutExpired:
        j.p.kill()
        estado = "sin terminar"
    texto = j.texto()
    if estado != 0: fallo("al cerrar la ventana: estado %s" % estado)
    m = re.search(r"^\[MulvoVentana\] (\d+) fotogramas dibujados a 800 x 450 \(se pidio 640 x 360: [^)]*\), ([\d.]+) ms de media.*raton (-?\d+) (-?\d+)", texto, re.M)
    if not m: fallo("falta la linea final de la ventana")
    primeras = re.search(r"^\[MulvoVentana\] Primera imagen a ([\d.]+) s de abrirse, la primera del mundo a ([\d.]+) s$", texto, re.M)
    if not primeras or not 0 <= float(primeras.group(1)) < float(primeras.group(2)):
        fallo("la primera imagen de la ventana (la pantalla de carga) no viene antes que la del mundo: %s" % (primeras.group(0) if primeras else None))
    else:
        print(m.group(0))
        if (int(m.group(3)), int(m.group(4))) != (120, 0): fallo("el raton deberia sumar 120 0: %s %s" % (m.group(3), m.group(4)))
    if fallos: print("--- salida ---\n" + texto[-6000:])
finally:
    servidor.parar()
sys.exit(1 if fallos else 0)
