"""Reads a DXF file with ezdxf and prints what it found, one fact per line, for the C++ test
to compare: the layer table, then every entity of the model space with its layer and values.
Exit status 2 when the file cannot be read."""
import sys

import ezdxf
from ezdxf import recover


def fmt(v):
    return "%.2f" % v


def main(path):
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print("ERROR", e)
        return 2
    # The same file must also pass the tolerant reader without fixes to its structure.
    _, auditor = recover.readfile(path)
    print("AUDIT-ERRORS", len(auditor.errors))
    for layer in doc.layers:
        if layer.dxf.name in ("0", "Defpoints"):  # added by the reader
            continue
        print("LAYER", layer.dxf.name, layer.dxf.color)
    for e in doc.modelspace():
        t = e.dxftype()
        layer = e.dxf.layer
        if t == "LINE":
            s, f = e.dxf.start, e.dxf.end
            print(t, layer, fmt(s.x), fmt(s.y), fmt(s.z), fmt(f.x), fmt(f.y), fmt(f.z))
        elif t == "POLYLINE":
            pts = " ".join("%s,%s" % (fmt(v.dxf.location.x), fmt(v.dxf.location.y)) for v in e.vertices)
            print(t, layer, "closed" if e.is_closed else "open", len(e.vertices), pts)
        elif t == "CIRCLE":
            c = e.dxf.center
            print(t, layer, fmt(c.x), fmt(c.y), fmt(e.dxf.radius))
        elif t == "ARC":
            c = e.dxf.center
            print(t, layer, fmt(c.x), fmt(c.y), fmt(e.dxf.radius), fmt(e.dxf.start_angle), fmt(e.dxf.end_angle))
        elif t == "TEXT":
            print(t, layer, repr(e.dxf.text), fmt(e.dxf.height), fmt(e.dxf.rotation), e.dxf.style,
                  e.dxf.halign, e.dxf.valign)
        elif t == "INSERT":
            xd = e.get_xdata("ACAD") if e.has_xdata("ACAD") else []
            print(t, layer, e.dxf.name, " ".join(str(v.value) for v in xd))
        else:
            print(t, layer)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
