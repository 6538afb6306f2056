"""An Xvfb of a test's own, talked to through libX11 and XTest: the runner's window found, keys and
mouse sent, the screen read and written as a PNG. Shared by the window tests."""
import ctypes
import ctypes.util
import os
import re
import shutil
import struct
import subprocess
import time
import zlib

xvfb = shutil.which("Xvfb")
_x11 = ctypes.util.find_library("X11")
_xtst = ctypes.util.find_library("Xtst")
disponible = bool(xvfb and _x11 and _xtst)

if disponible:
    X = ctypes.CDLL(_x11)
    XT = ctypes.CDLL(_xtst)
    X.XOpenDisplay.restype = ctypes.c_void_p
    X.XOpenDisplay.argtypes = [ctypes.c_char_p]
    X.XCloseDisplay.argtypes = [ctypes.c_void_p]
    X.XDefaultRootWindow.restype = ctypes.c_ulong
    X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    X.XKeysymToKeycode.restype = ctypes.c_ubyte
    X.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    X.XFlush.argtypes = [ctypes.c_void_p]
    X.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    X.XInternAtom.restype = ctypes.c_ulong
    X.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    X.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                             ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)), ctypes.POINTER(ctypes.c_uint)]
    X.XGetImage.restype = ctypes.c_void_p
    X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    X.XDestroyImage = None
    X.XQueryPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.POINTER(ctypes.c_ulong)] * 2 + [ctypes.POINTER(ctypes.c_int)] * 4 + \
        [ctypes.POINTER(ctypes.c_uint)]
    X.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    XT.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    XT.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
    XT.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
    XT.XTestFakeRelativeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
                ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
                ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong), ("format", ctypes.c_int), ("l", ctypes.c_long * 5),
                ("relleno", ctypes.c_long * 24)]


if disponible:
    X.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(XWindowAttributes)]

# X keysyms of the keys the tests press.
TECLAS = {"Escape": 0xff1b, "Return": 0xff0d, "Up": 0xff52, "Down": 0xff54, "Left": 0xff51, "Right": 0xff53, "F2": 0xffbf}


class Pantalla:
    """An Xvfb of the given size on a display number of its own; None from arrancar() when it will not start."""

    def __init__(self, servidor, nombre, d, ancho, alto):
        self.servidor, self.nombre, self.d, self.ancho, self.alto = servidor, nombre, d, ancho, alto
        self.raiz = X.XDefaultRootWindow(d)

    @staticmethod
    def arrancar(ancho=1280, alto=800, desde=100):
        # Numbers near 0 are where other servers on this machine are likely to be: a few high ones from the process id.
        for intento in range(5):
            n = desde + (os.getpid() * 7 + intento * 131) % 800
            leer, escribir = os.pipe()
            # Autorepeat an hour away: a key held stays one press on a loaded machine.
            s_ = subprocess.Popen([xvfb, ":%d" % n, "-displayfd", str(escribir), "-screen", "0", "%dx%dx24" % (ancho, alto), "-nolisten", "tcp",
                                   "-ardelay", "3600000"], pass_fds=(escribir,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            os.close(escribir)
            leido = b""
            # The server writes its number, then a newline: closing the pipe before it kills it with SIGPIPE.
            while b"\n" not in leido:
                mas = os.read(leer, 64)
                if not mas:
                    break
                leido += mas
            os.close(leer)
            d_ = X.XOpenDisplay((":%d" % n).encode()) if leido.strip() else None
            if d_:
                return Pantalla(s_, ":%d" % n, d_, ancho, alto)
            s_.terminate()
            s_.wait(timeout=10)
        return None

    def parar(self):
        # Terminated, not killed: a killed server leaves its socket behind for the next one.
        self.servidor.terminate()
        try:
            self.servidor.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.servidor.kill()

    def ventanas(self):
        """The mapped top-level windows: (id, attributes)."""
        padre, r_ = ctypes.c_ulong(), ctypes.c_ulong()
        hijos = ctypes.POINTER(ctypes.c_ulong)()
        n = ctypes.c_uint()
        X.XQueryTree(self.d, self.raiz, ctypes.byref(r_), ctypes.byref(padre), ctypes.byref(hijos), ctypes.byref(n))
        r = []
        for i in range(n.value):
            a = XWindowAttributes()
            X.XGetWindowAttributes(self.d, hijos[i], ctypes.byref(a))
            if a.map_state == 2:
                r.append((hijos[i], a))
        return r

    def atributos(self, v):
        a = XWindowAttributes()
        X.XGetWindowAttributes(self.d, v, ctypes.byref(a))
        return a

    def tecla(self, nombre, abajo):
        ks = TECLAS.get(nombre, ord(nombre) if len(nombre) == 1 else 0)
        XT.XTestFakeKeyEvent(self.d, X.XKeysymToKeycode(self.d, ks), 1 if abajo else 0, 0)
        X.XFlush(self.d)

    def pulsar(self, nombre, pausa=0.3):
        self.tecla(nombre, True)
        time.sleep(pausa)
        self.tecla(nombre, False)
        time.sleep(pausa)

    def mover(self, x, y):
        """The pointer to a point of the screen."""
        XT.XTestFakeMotionEvent(self.d, -1, int(x), int(y), 0)
        X.XFlush(self.d)

    def puntero(self):
        """Where the pointer is on the screen."""
        r_, h_ = ctypes.c_ulong(), ctypes.c_ulong()
        x, y, wx, wy = ctypes.c_int(), ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
        m = ctypes.c_uint()
        X.XQueryPointer(self.d, self.raiz, ctypes.byref(r_), ctypes.byref(h_), ctypes.byref(x), ctypes.byref(y), ctypes.byref(wx), ctypes.byref(wy),
                        ctypes.byref(m))
        return x.value, y.value

    def clic(self, pausa=0.3):
        XT.XTestFakeButtonEvent(self.d, 1, 1, 0)
        X.XFlush(self.d)
        time.sleep(pausa)
        XT.XTestFakeButtonEvent(self.d, 1, 0, 0)
        X.XFlush(self.d)
        time.sleep(pausa)

    def cerrar(self, v):
        """What a window manager sends when the frame's close button is pressed."""
        ev = XClientMessageEvent()
        ev.type = 33  # ClientMessage
        ev.window = v
        ev.message_type = X.XInternAtom(self.d, b"WM_PROTOCOLS", 0)
        ev.format = 32
        ev.l[0] = X.XInternAtom(self.d, b"WM_DELETE_WINDOW", 0)
        X.XSendEvent(self.d, v, 0, 0, ctypes.byref(ev))
        X.XFlush(self.d)

    def leer(self, v=None, x=0, y=0, ancho=None, alto=None):
        """A rectangle of a window (the screen by default): (width, height, rows of RGB bytes)."""
        v = self.raiz if v is None else v
        if ancho is None or alto is None:
            a = self.atributos(v)
            ancho, alto = a.width, a.height
        p = X.XGetImage(self.d, v, x, y, ancho, alto, ctypes.c_ulong(-1).value, 2)
        if not p:
            return ancho, alto, []
        img = ctypes.cast(p, ctypes.POINTER(XImage)).contents
        datos = ctypes.string_at(img.data, img.bytes_per_line * alto)
        filas = []
        for fy in range(alto):
            q = fy * img.bytes_per_line
            bgrx = datos[q:q + ancho * 4]
            fila = bytearray(ancho * 3)
            fila[0::3], fila[1::3], fila[2::3] = bgrx[2::4], bgrx[1::4], bgrx[0::4]
            filas.append(bytes(fila))
        return ancho, alto, filas

    def foto(self, ruta, v=None):
        """The screen (or a window) as a PNG file: what a player sees."""
        ancho, alto, filas = self.leer(v)
        crudo = b"".join(b"\0" + f for f in filas)
        def trozo(t, datos):
            return struct.pack(">I", len(datos)) + t + datos + struct.pack(">I", zlib.crc32(t + datos) & 0xffffffff)
        with open(ruta, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 2, 0, 0, 0)) +
                    trozo(b"IDAT", zlib.compress(crudo, 6)) + trozo(b"IEND", b""))


def leer_png(ruta):
    """8-bit RGB or RGBA, not interlaced (what the runner writes): rows of (r, g, b)."""
    datos = open(ruta, "rb").read()
    p, idat, ancho, alto, tipo = 8, b"", 0, 0, 0
    while p < len(datos):
        n, t = struct.unpack(">I4s", datos[p:p + 8])
        trozo = datos[p + 8:p + 8 + n]
        if t == b"IHDR":
            ancho, alto, _, tipo = struct.unpack(">IIBB", trozo[:10])
        elif t == b"IDAT":
            idat += trozo
        p += 12 + n
    bpp = 4 if tipo == 6 else 3
    crudo = zlib.decompress(idat)
    fila = ancho * bpp
    previa = bytearray(fila)
    filas = []
    for y in range(alto):
        f = crudo[y * (fila + 1)]
        linea = bytearray(crudo[y * (fila + 1) + 1:(y + 1) * (fila + 1)])
        for i in range(fila):
            a = linea[i - bpp] if i >= bpp else 0
            b = previa[i]
            c = previa[i - bpp] if i >= bpp else 0
            if f == 1: linea[i] = (linea[i] + a) & 255
            elif f == 2: linea[i] = (linea[i] + b) & 255
            elif f == 3: linea[i] = (linea[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                linea[i] = (linea[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        filas.append(bytes(linea))
        previa = linea
    return ancho, alto, bpp, filas


class Juego:
    """The runner in a window on that display, its output (and log) in NOMBRE.txt of the work folder."""

    def __init__(self, pantalla, trabajo, nombre, *args, guardado=None):
        self.salida = open(os.path.join(trabajo, nombre + ".txt"), "w+")
        entorno = dict(os.environ, DISPLAY=pantalla.nombre)
        entorno.pop("WAYLAND_DISPLAY", None)
        self.guardado = guardado or os.path.join(trabajo, nombre)
        self.p = subprocess.Popen([args[0], "--registro", "--saved", self.guardado] + list(args[1:]), stdin=subprocess.PIPE, stdout=self.salida,
                                  stderr=subprocess.STDOUT, env=entorno, text=True)

    def texto(self):
        with open(self.salida.name) as f:
            return f.read()

    def buscar(self, patron):
        return re.search(patron, self.texto(), re.M)

    def esperar(self, patron, segundos=240, desde=0):
        fin = time.time() + segundos
        while time.time() < fin:
            m = re.compile(patron, re.M).search(self.texto(), desde)
            if m:
                return m
            if self.p.poll() is not None:
                break
            time.sleep(0.1)
        return None

    def linea(self, l):
        self.p.stdin.write(l + "\n")
        self.p.stdin.flush()

    def terminar(self, segundos=120):
        try:
            return self.p.wait(timeout=segundos)
        except subprocess.TimeoutExpired:
            self.p.kill()
            self.p.wait()
            return "sin terminar"
