#!/usr/bin/env python3
"""Runs every benchmark program of a build, one after the other, and prints
one table of their goals: the figure, what it was measured against, the goal
and whether it was met.

    python3 scripts/bench-table.py [--build build] [--only REGEX] [--timeout 600]
    python3 scripts/bench-table.py --reread [--logs DIR]   (the table of a run already made)

Each program is stopped with SIGTERM at the time limit (and killed if it is
still running 30 seconds later); a program that ended so, or failed, shows
as such in the table. A program's own output goes to NAME.txt in --logs
(bench-logs in the build folder).
"""
import argparse
import os
import re
import signal
import subprocess
import sys
import time

GOAL = re.compile(
    r"^GOAL (?P<nome>.+?): (?P<grandeza>.+?) (?P<valor>\S+) \(goal (?P<sentido><=|>=) (?P<objetivo>\S+)\) "
    r"(?P<resultado>met|MISSED)(?:; floor (?P<piso>[^;]+))?(?:; (?P<detalhe>.*))?$")


def programas(pasta, filtro):
    r = []
    for nome in sorted(os.listdir(pasta)):
        caminho = os.path.join(pasta, nome)
        if nome.endswith("_bench") and os.access(caminho, os.X_OK) and os.path.isfile(caminho):
            if filtro is None or re.search(filtro, nome):
                r.append(caminho)
    return r


def roda(caminho, cwd, limite, log):
    inicio = time.monotonic()
    with open(log, "w") as saida:
        p = subprocess.Popen([caminho, "--benchmark_counters_tabular=true"], cwd=cwd, stdout=saida,
                             stderr=subprocess.STDOUT)
        estado = "ended"
        try:
            p.wait(timeout=limite)
        except subprocess.TimeoutExpired:
            p.send_signal(signal.SIGTERM)
            estado = "stopped at the time limit"
            try:
                p.wait(timeout=30)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
                estado = "killed: ignored SIGTERM"
    if estado == "ended" and p.returncode != 0:
        estado = "failed (exit %d)" % p.returncode
    return estado, time.monotonic() - inicio


def carga():
    try:
        with open("/proc/loadavg") as f:
            return f.read().split()[0]
    except OSError:
        return "?"


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--build", default="build")
    a.add_argument("--only", default=None, help="runs only the programs whose name matches")
    a.add_argument("--timeout", type=float, default=600)
    a.add_argument("--logs", default=None, help="folder of the programs' output (bench-logs in the build folder)")
    a.add_argument("--reread", action="store_true", help="prints the table of the output already in --logs")
    args = a.parse_args()
    pasta = os.path.abspath(os.path.join(args.build, "bin"))
    logs = os.path.abspath(args.logs or os.path.join(args.build, "bench-logs"))
    if args.reread:
        pasta = logs
    elif not os.path.isdir(pasta):
        sys.exit("no bin folder in %s: build the benchmarks first" % args.build)
    os.makedirs(logs, exist_ok=True)
    linhas, programasLinhas = [], []
    nomes = [n[:-4] for n in sorted(os.listdir(logs)) if n.endswith("_bench.txt")] if args.reread else [
        os.path.basename(c) for c in programas(pasta, args.only)]
    for nome in nomes:
        if args.only and not re.search(args.only, nome):
            continue
        log = os.path.join(logs, nome + ".txt")
        carga0 = carga()
        if args.reread:
            estado, segundos = "read from its output", 0
        else:
            estado, segundos = roda(os.path.join(pasta, nome), args.build, args.timeout, log)
        metas = 0
        with open(log, errors="replace") as f:
            for l in f:
                m = GOAL.match(l.rstrip("\n"))
                if m:
                    metas += 1
                    linhas.append(m.groupdict())
        programasLinhas.append((nome, estado, segundos, metas, carga0, carga()) if not args.reread else
                               (nome, estado, 0, metas, "-", "-"))
        print("%-40s %-28s %6.0f s  %d goals  load %s-%s" % programasLinhas[-1], file=sys.stderr, flush=True)

    print("| goal | figure | floor | goal | result | pairs and quartiles |")
    print("|---|---|---|---|---|---|")
    for m in linhas:
        print("| %s | %s %s | %s | %s %s | %s | %s |" % (
            m["nome"], m["grandeza"], m["valor"], (m["piso"] or "").strip(), m["sentido"], m["objetivo"],
            m["resultado"], (m["detalhe"] or "").strip()))
    print()
    print("| program | end | seconds | goals | load at start-end |")
    print("|---|---|---|---|---|")
    for p in programasLinhas:
        print("| %s | %s | %.0f | %d | %s-%s |" % p)
    perdidas = sum(1 for m in linhas if m["resultado"] != "met")
    falhas = sum(1 for p in programasLinhas if p[1] not in ("ended", "read from its output"))
    print()
    print("%d goals, %d missed; %d programs, %d did not end cleanly" % (len(linhas), perdidas, len(programasLinhas),
                                                                        falhas))
    return 1 if perdidas or falhas else 0


if __name__ == "__main__":
    sys.exit(main())
