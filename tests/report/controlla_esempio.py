#!/usr/bin/env python3
"""Writes the report of an example project with every chapter and option switched on, has it
read by another program and checks the structure that program sees: the headings and the
figure captions in their order, the rows of every data table, the pictures.

  controlla_esempio.py --modo libreoffice|pandoc --strumento <relazione_campione>
                       --progetto <project.vsl> --jpeg <figure> --cartella <work folder>

libreoffice converts the RTF file to HTML (soffice), pandoc reads it into its document tree
(JSON). A missing program skips the test: the output then says "SKIPPED:". What the report must
hold comes from the project itself (the facts file the tool writes beside the report).
"""

import argparse
import html.parser
import json
import os
import shutil
import subprocess
import sys


def fallisci(testo):
    print("FAILED: " + testo)
    sys.exit(1)


# ---------------------------------------------------------------------------------------------
# The document as a sequence of text blocks and tables: ("testo", text) and ("tabella", rows).


class LettoreHtml(html.parser.HTMLParser):
    """Paragraphs and headings outside tables, tables with their rows, pictures."""

    BLOCCHI = {"p", "h1", "h2", "h3", "h4", "h5", "h6", "li", "div"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.voci = []
        self.immagini = 0
        self.tabelle = []  # row counts of the tables open, innermost last
        self.testo = None

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            self.immagini += 1
        elif tag == "table":
            self._chiudi_testo()
            self.tabelle.append(0)
        elif tag == "tr" and self.tabelle:
            self.tabelle[-1] += 1
        elif tag in self.BLOCCHI and not self.tabelle:
            self._chiudi_testo()
            self.testo = []

    def handle_endtag(self, tag):
        if tag == "table" and self.tabelle:
            righe = self.tabelle.pop()
            if not self.tabelle:
                self.voci.append(("tabella", righe))
        elif tag in self.BLOCCHI and not self.tabelle:
            self._chiudi_testo()

    def handle_data(self, data):
        if self.testo is not None and not self.tabelle:
            self.testo.append(data)

    def _chiudi_testo(self):
        if self.testo is not None:
            t = " ".join("".join(self.testo).split())
            if t:
                self.voci.append(("testo", t))
            self.testo = None


def testo_pandoc(inlinee):
    out = []
    for i in inlinee:
        t, c = i["t"], i.get("c")
        if t == "Str":
            out.append(c)
        elif t in ("Space", "SoftBreak", "LineBreak"):
            out.append(" ")
        elif t in ("Emph", "Strong", "Underline", "Strikeout", "Superscript", "Subscript", "SmallCaps"):
            out.append(testo_pandoc(c))
        elif t in ("Span", "Quoted", "Link"):
            out.append(testo_pandoc(c[1]))
    return "".join(out)


def immagini_pandoc(nodo):
    if isinstance(nodo, dict):
        return (1 if nodo.get("t") == "Image" else 0) + sum(immagini_pandoc(v) for v in nodo.values())
    if isinstance(nodo, list):
        return sum(immagini_pandoc(v) for v in nodo)
    return 0


def leggi_pandoc(pandoc, rtf, cartella):
    uscita = os.path.join(cartella, "relazione.json")
    r = subprocess.run([pandoc, "-f", "rtf", "-t", "json", rtf, "-o", uscita], capture_output=True, text=True,
                       timeout=240)
    if r.returncode != 0:
        fallisci("pandoc did not read the report (%d): %s" % (r.returncode, r.stderr))
    with open(uscita, encoding="utf-8") as f:
        blocchi = json.load(f)["blocks"]
    voci = []
    for b in blocchi:
        if b["t"] in ("Para", "Plain"):
            t = " ".join(testo_pandoc(b["c"]).split())
            if t:
                voci.append(("testo", t))
        elif b["t"] == "Header":
            voci.append(("testo", " ".join(testo_pandoc(b["c"][2]).split())))
        elif b["t"] == "Table":
            _, _, _, testa, corpi, piede = b["c"]
            righe = len(testa[1]) + sum(len(c[2]) + len(c[3]) for c in corpi) + len(piede[1])
            voci.append(("tabella", righe))
    return voci, immagini_pandoc(blocchi)


def leggi_libreoffice(soffice, rtf, cartella):
    profilo = "file://" + os.path.join(cartella, "profilo")
    r = subprocess.run([soffice, "-env:UserInstallation=" + profilo, "--headless", "--convert-to", "html",
                        "--outdir", cartella, rtf], capture_output=True, text=True, timeout=240)
    uscita = os.path.join(cartella, "relazione.html")
    if r.returncode != 0 or not os.path.exists(uscita):
        fallisci("soffice did not convert the report (%d): %s %s" % (r.returncode, r.stdout, r.stderr))
    lettore = LettoreHtml()
    with open(uscita, encoding="utf-8", errors="replace") as f:
        lettore.feed(f.read())
    lettore.close()
    lettore._chiudi_testo()
    return lettore.voci, lettore.immagini


# ---------------------------------------------------------------------------------------------
# What the report must hold


def leggi_fatti(percorso):
    fatti = {"tabella": []}
    with open(percorso, encoding="utf-8") as f:
        for riga in f:
            chiave, valore = riga.split()
            if chiave == "tabella":
                fatti["tabella"].append(int(valore))
            else:
                fatti[chiave] = int(valore)
    return fatti


def titoli_attesi(fatti):
    """The headings and captions of a 3D report with every switch on, in document order."""
    t = ["Progetto:", "Richiami teorici", "Analisi tridimensionale", "Modello di calcolo", "Equazioni", "Dati",
         "Descrizione materiali", "Punti piano quotato"]
    if fatti["curve"]:
        t.append("Curve di livello")
    if fatti["vincoli"]:
        t += ["Linee di vincolo"] + ["Linea di vincolo n° %d" % (i + 1) for i in range(fatti["vincoli"])]
    t.append("Dati elementi")
    if fatti["barriere"]:
        t.append("Descrizione barriere")
    t += ["Fig. 1 - Geometria", "Posizioni iniziali di distacco", "Opzioni di calcolo", "Normativa", "Risultati",
          "Risultati traiettorie"]
    t += ["Traiettoria n° %d" % (i + 1) for i in range(fatti["traiettorie"])]
    t += ["Fig. 2 - Traiettorie", "Risultati elementi"]
    # Every statistic of the elements (then of the sampling sections) drawn as maps: heights,
    # velocities and kinetic energy, total energy for the maxima, means and deviations.
    mappe = []
    for k in range(5):
        mappe += ["Altezze rispetto al piano campagna", "Velocità", "Energia cinetica"]
        if k <= 2:
            mappe.append("Energia totale")
    n = 3
    for d in mappe + ["Flusso", "Numero massi"]:
        t.append("Fig. %d - %s" % (n, d))
        n += 1
    if fatti["sezioni"]:
        t.append("Risultati sezioni di campionatura")
        t += ["Sezione n° %d" % (i + 1) for i in range(fatti["sezioni"])]
        for d in mappe + ["Flusso"]:
            t.append("Fig. %d - %s" % (n, d))
            n += 1
    if fatti["barriere"]:
        t += ["Risultati barriere", "Verifica MEL", "Dettagli risultati barriere", "Barriera n° 1 - "]
    t += ["Dichiarazioni secondo N.T.C. 2008/2018 (punto 10.2)", "Affidabilità dei codici di calcolo", "Indice"]
    return t, n - 1


def controlla(voci, immagini, fatti, modo):
    # Headings and captions, each a block of its own after the previous one.
    attesi, figure = titoli_attesi(fatti)
    testi = [v[1] for v in voci if v[0] == "testo"]
    i = 0
    for a in attesi:
        while i < len(testi) and not testi[i].startswith(a):
            i += 1
        if i == len(testi):
            fallisci("%s: \"%s\" is missing or out of order" % (modo, a))
        i += 1
    # Pictures: as many as the report inserted, and as the switches ask for.
    if fatti["figure"] != figure:
        fallisci("the report inserted %d pictures, the switches ask for %d" % (fatti["figure"], figure))
    if immagini != figure:
        fallisci("%s: %d pictures read, %d written" % (modo, immagini, figure))
    # The data tables from the materials on, in order: a heading row, a row of units, then the
    # data rows (not counted for the trajectories and the standard).
    inizio = next(k for k, v in enumerate(voci) if v == ("testo", "Descrizione materiali"))
    tabelle = [v[1] for v in voci[inizio:] if v[0] == "tabella"]
    if len(tabelle) != len(fatti["tabella"]):
        fallisci("%s: %d tables read after the materials heading, %d written" %
                 (modo, len(tabelle), len(fatti["tabella"])))
    for k, (righe, attese) in enumerate(zip(tabelle, fatti["tabella"])):
        if attese >= 0 and righe - 2 != attese:
            fallisci("%s: table %d has %d data rows, not %d" % (modo, k + 1, righe - 2, attese))
        if righe < 3:
            fallisci("%s: table %d has no data row" % (modo, k + 1))


def main():
    a = argparse.ArgumentParser()
    a.add_argument("--modo", choices=("libreoffice", "pandoc"), required=True)
    a.add_argument("--strumento", required=True)
    a.add_argument("--progetto", required=True)
    a.add_argument("--jpeg", required=True)
    a.add_argument("--cartella", required=True)
    arg = a.parse_args()

    programma = shutil.which("soffice") or shutil.which("libreoffice") if arg.modo == "libreoffice" \
        else shutil.which("pandoc")
    if not programma:
        print("SKIPPED: %s is not installed" % arg.modo)
        return 0
    shutil.rmtree(arg.cartella, ignore_errors=True)
    os.makedirs(arg.cartella)
    rtf = os.path.join(arg.cartella, "relazione.rtf")
    fatti_file = os.path.join(arg.cartella, "fatti.txt")
    r = subprocess.run([arg.strumento, rtf, arg.jpeg, arg.progetto, fatti_file])
    if r.returncode != 0:
        fallisci("the report was not written (%d)" % r.returncode)
    fatti = leggi_fatti(fatti_file)
    leggi = leggi_libreoffice if arg.modo == "libreoffice" else leggi_pandoc
    voci, immagini = leggi(programma, rtf, arg.cartella)
    controlla(voci, immagini, fatti, arg.modo)
    print("%s: %s read as written (%d tables, %d pictures)" %
          (arg.modo, rtf, sum(1 for v in voci if v[0] == "tabella"), immagini))
    return 0


if __name__ == "__main__":
    sys.exit(main())
