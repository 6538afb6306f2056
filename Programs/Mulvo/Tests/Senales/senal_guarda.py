#!/usr/bin/env python3
"""A runner ended by SIGTERM, SIGINT or SIGHUP at a random frame keeps the last change it told.

Each run is fed `mulvo.Dinero 1` a line a frame; after a random number of answers the signal is
sent. The runner must exit with status 0 and its save must hold the money of its last answer,
with no temporary file left behind. A second signal straight after the first (GNU timeout sends
its signal to the command and to its process group) is the same request: the runner still saves.

    senal_guarda.py MULVO WORKDIR [RUNS]
"""
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import threading
import time

SENALES = [signal.SIGTERM, signal.SIGINT, signal.SIGHUP]
DINERO = re.compile(r"^Ahora tienes ([0-9.]+) pts$")


def dinero_guardado(carpeta):
    ruta = os.path.join(carpeta, "SaveGames", "mulvo_local.save")
    with open(ruta, encoding="utf-8") as f:
        for linea in f:
            if linea.startswith("dinero="):
                return int(linea.split("=", 1)[1])
    return None


def una_vez(mulvo, carpeta, senal, respuestas, doble):
    shutil.rmtree(carpeta, ignore_errors=True)
    os.makedirs(carpeta)
    p = subprocess.Popen([mulvo, "--saved", carpeta, "--frames", "100000"], stdin=subprocess.PIPE,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)
    salida = []
    vistas = [0]
    enviada = threading.Event()

    def leer():
        for linea in p.stdout:
            salida.append(linea.rstrip("\n"))
            if DINERO.match(salida[-1]):
                vistas[0] += 1
                if vistas[0] == respuestas and not enviada.is_set():
                    p.send_signal(senal)
                    if doble:
                        p.send_signal(senal)
                    enviada.set()

    lector = threading.Thread(target=leer)
    lector.start()
    try:
        # The lines are written as fast as the pipe takes them; the runner runs one a frame.
        while not enviada.is_set() and p.poll() is None:
            p.stdin.write("mulvo.Dinero 1\n" * 8)
            p.stdin.flush()
            time.sleep(0.002)
    except BrokenPipeError:
        pass
    try:
        estado = p.wait(timeout=60)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
        return "no termino en 60 s"
    try:
        p.stdin.close()
    except BrokenPipeError:
        pass
    lector.join()
    if estado != 0:
        return f"estado {estado}, se esperaba 0"
    dichos = [int(m.group(1).replace(".", "")) for m in map(DINERO.match, salida) if m]
    if not dichos:
        return "ninguna respuesta"
    guardado = dinero_guardado(carpeta)
    if guardado != dichos[-1]:
        return f"la partida guarda {guardado} pts, la ultima respuesta dijo {dichos[-1]}"
    sobras = [n for n in os.listdir(os.path.join(carpeta, "SaveGames")) if n.endswith(".tmp")]
    if sobras:
        return f"quedan temporales: {sobras}"
    return None


def main():
    mulvo, trabajo = sys.argv[1], sys.argv[2]
    vueltas = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    semilla = int(os.environ.get("MULVO_SEMILLA_DE_SENALES", time.time_ns() % 1000000))
    azar = random.Random(semilla)
    casos = [(SENALES[i % 3], azar.randint(1, 120), False) for i in range(vueltas)]
    casos += [(s, azar.randint(1, 120), True) for s in (signal.SIGTERM, signal.SIGINT)]
    fallos = []
    resultados = [None] * len(casos)

    def correr(i):
        senal, n, doble = casos[i]
        resultados[i] = una_vez(mulvo, os.path.join(trabajo, f"v{i}"), senal, n, doble)

    # Two runs at a time keep the wall time down on a shared machine.
    for i in range(0, len(casos), 2):
        hilos = [threading.Thread(target=correr, args=(j,)) for j in range(i, min(i + 2, len(casos)))]
        for h in hilos:
            h.start()
        for h in hilos:
            h.join()
    for i, r in enumerate(resultados):
        if r:
            senal, n, doble = casos[i]
            fallos.append(f"{senal.name} tras {n} respuestas{' (dos veces)' if doble else ''}: {r}")
    if fallos:
        print(f"semilla {semilla}")
        print("\n".join(fallos))
        return 1
    print(f"semilla {semilla}: {len(casos)} ejecuciones bien")
    shutil.rmtree(trabajo, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
