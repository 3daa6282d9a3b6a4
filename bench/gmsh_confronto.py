#!/usr/bin/env python3
"""Meshes the regions written by bench_meshregioni (VS_GEO_DIR) with gmsh and recombination, and
prints the share of quadrilaterals and the worst interior angle, as the benchmark's counters do.

Usage: VS_GEO_DIR=DIR build/bench/bench_meshregioni && bench/gmsh_confronto.py DIR
"""
import glob
import math
import os
import subprocess
import sys


def leggi_msh(nome):
    nodi, elementi = {}, []
    with open(nome) as f:
        righe = f.read().split("\n")
    i = 0
    while i < len(righe):
        if righe[i] == "$Nodes":
            n = int(righe[i + 1])
            for r in righe[i + 2:i + 2 + n]:
                c = r.split()
                nodi[int(c[0])] = (float(c[1]), float(c[2]))
            i += n + 2
        elif righe[i] == "$Elements":
            n = int(righe[i + 1])
            for r in righe[i + 2:i + 2 + n]:
                c = list(map(int, r.split()))
                if c[1] in (2, 3):
                    elementi.append(c[3 + c[2]:])
            i += n + 2
        else:
            i += 1
    return nodi, elementi


def angoli(p):
    n = len(p)
    for k in range(n):
        a, b, c = p[k - 1], p[k], p[(k + 1) % n]
        u = (a[0] - b[0], a[1] - b[1])
        v = (c[0] - b[0], c[1] - b[1])
        cr = u[0] * v[1] - u[1] * v[0]
        yield math.degrees(abs(math.atan2(cr, u[0] * v[0] + u[1] * v[1])))


def main():
    cartella = sys.argv[1]
    quad = tot = 0
    peggiore = 180.0
    riusciti = 0
    for geo in sorted(glob.glob(os.path.join(cartella, "*.geo"))):
        msh = geo[:-4] + ".msh"
        r = subprocess.run(["gmsh", geo, "-2", "-format", "msh2", "-o", msh, "-v", "0"],
                           capture_output=True)
        if r.returncode != 0 or not os.path.exists(msh):
            continue
        riusciti += 1
        nodi, elementi = leggi_msh(msh)
        for e in elementi:
            tot += 1
            quad += len(e) == 4
            peggiore = min(peggiore, min(angoli([nodi[k] for k in e])))
    print(f"gmsh: riusciti={riusciti} elementi={tot} quota_quad={quad / max(tot, 1):.4f} "
          f"angolo_min={peggiore:.3f}")


if __name__ == "__main__":
    main()
