#!/usr/bin/env python3
"""Writes the drawings of the DXF import tests with ezdxf into the folder given as argument:
terreno_R12.dxf (R12, Windows-1252 text) and terreno_R2010.dxf (R2010, UTF-8 text). Both hold
the same terrain, 5000 m east and 3000 m north of the origin, and the same 2D section:

  PROFILO    two polylines; the first runs from x 250 to 400
  DISTACCO   two start areas, one closed and one open
  CURVE      contour lines as polylines: at 100 (2D, a bulge in R2010) and at 110 (3D in R12)
  LINEE      contour lines as LINE entities: a chain of three at 100 (the third starts 0.05 m
             from the end of the second) and one line at 105
  PUNTI      two points
  FACCE      a triangle, a quadrilateral and a face whose corners lie on a line
  VINCOLI    a constraint line
  BARRIERE   a barrier
  MATERIALI  a material area
  QUOTE À    one point (a layer name with a blank and an accented letter)

A block holding a line on LINEE is inserted once; block contents are not imported.
"""
import sys

import ezdxf

X, Y = 5000.0, 3000.0


def polilinea(msp, r12, punti, layer, quota=0.0, chiusa=False, bulge=None):
    if r12:
        msp.add_polyline2d(punti, close=chiusa, dxfattribs={"layer": layer, "elevation": (0.0, 0.0, quota)})
    else:
        vertici = [(x, y, 0.0, 0.0, (bulge if bulge is not None and i == 1 else 0.0)) for i, (x, y) in enumerate(punti)]
        msp.add_lwpolyline(vertici, format="xyseb", close=chiusa, dxfattribs={"layer": layer, "elevation": quota})


def disegno(versione, file):
    r12 = versione == "R12"
    doc = ezdxf.new(versione)
    for nome in ("PROFILO", "DISTACCO", "CURVE", "LINEE", "PUNTI", "FACCE", "VINCOLI", "BARRIERE", "MATERIALI", "QUOTE À"):
        doc.layers.add(nome)
    msp = doc.modelspace()

    polilinea(msp, r12, [(250, 100), (300, 80), (400, 20)], "PROFILO")
    polilinea(msp, r12, [(0, 0), (10, 10)], "PROFILO")
    polilinea(msp, r12, [(260, 110), (280, 110), (280, 95), (260, 95)], "DISTACCO", chiusa=True)
    polilinea(msp, r12, [(300, 90), (320, 90), (320, 80)], "DISTACCO")

    polilinea(msp, r12, [(X, Y), (X + 100, Y + 10), (X + 200, Y)], "CURVE", quota=100.0, bulge=0.5)
    alta = [(X, Y + 50), (X + 100, Y + 60), (X + 200, Y + 50)]
    if r12:
        msp.add_polyline3d([(x, y, 110.0) for x, y in alta], dxfattribs={"layer": "CURVE"})
    else:
        polilinea(msp, r12, alta, "CURVE", quota=110.0)

    msp.add_line((X, Y, 100), (X + 10, Y, 100), dxfattribs={"layer": "LINEE"})
    msp.add_line((X + 10, Y, 100), (X + 20, Y + 5, 100), dxfattribs={"layer": "LINEE"})
    msp.add_line((X + 20.05, Y + 5, 100), (X + 30, Y + 5, 100), dxfattribs={"layer": "LINEE"})
    msp.add_line((X, Y + 20, 105), (X + 10, Y + 20, 105), dxfattribs={"layer": "LINEE"})

    msp.add_point((X + 1, Y + 2, 101.5), dxfattribs={"layer": "PUNTI"})
    msp.add_point((X + 3, Y + 4, 102.25), dxfattribs={"layer": "PUNTI"})
    msp.add_point((X + 7, Y + 8, 99), dxfattribs={"layer": "QUOTE À"})

    msp.add_3dface([(X, Y, 100), (X + 10, Y, 101), (X, Y + 10, 102)], dxfattribs={"layer": "FACCE"})
    msp.add_3dface([(X + 20, Y, 100), (X + 30, Y, 100), (X + 30, Y + 10, 105), (X + 20, Y + 10, 105)],
                   dxfattribs={"layer": "FACCE"})
    msp.add_3dface([(X, Y, 0), (X + 1, Y + 1, 0), (X + 2, Y + 2, 0)], dxfattribs={"layer": "FACCE"})

    polilinea(msp, r12, [(X + 50, Y + 50), (X + 60, Y + 70)], "VINCOLI")
    polilinea(msp, r12, [(X + 80, Y + 10), (X + 90, Y + 12), (X + 100, Y + 10)], "BARRIERE")
    polilinea(msp, r12, [(X + 10, Y + 10), (X + 40, Y + 10), (X + 40, Y + 40)], "MATERIALI", chiusa=True)

    blocco = doc.blocks.new(name="NASCOSTO")
    blocco.add_line((0, 0, 100), (1000, 1000, 100), dxfattribs={"layer": "LINEE"})
    msp.add_blockref("NASCOSTO", (X, Y))

    doc.saveas(file)


def main():
    cartella = sys.argv[1]
    disegno("R12", cartella + "/terreno_R12.dxf")
    disegno("R2010", cartella + "/terreno_R2010.dxf")


if __name__ == "__main__":
    main()
