// The 2D engine's step along a side, the start classification, the trajectory loop with its
// replay record, and the random start of a release position.

#include "simulation/U_DinamicaPunto.h"

#include "geometry/U_Numerici.h"
#include "simulation/U_Contatto.h"
#include "model/U_Globali.h"
#include "model/U_Profilo3D.h"
#include "model/U_Record.h"
#include "platform/U_BinIO.h"
#include "platform/U_Diagnostica.h"
#include "platform/U_Random.h"
#include "polygons/U_Poligono.h"

#include <cmath>

namespace {

using vsrec::LeggiPunto;
using vsrec::ScriviPunto;

} // namespace

// ------------------------------------------------------------------------------- start

void cDinamicaPunto::GetTipoMoto(cPointR& P, cPointR& V)
{
    const cPolilinea& pl = ProfiloCalcolo.Punti;
    int pos = pl.PosPunto(P, 1);
    if (pos == 1) {
        // Where the working ground replaces nearly straight drawn sides, the drawn ground may
        // lie up to the offset tolerance above it: a start that close counts as on the ground.
        double y = 0.0;
        const int s = LatoSotto(P.x, y);
        if (s >= 0 && fusi_[static_cast<size_t>(s)] && P.y - y <= SCOSTAMENTO_TRASCURABILE)
            pos = -1;
    }
    if (pos == 1) {
        TipoMoto = MOTO_VOLO;
        return;
    }
    if (pos == -1) {
        double y = P.y;
        if (ProfiloCalcolo.Ordinata(P, y))
            P.y = y;
    }
    TipoMoto = MOTO_VOLO;
    const int s = LatoDi(P);
    if (s < 0)
        return;
    const cPointR t = versori_[static_cast<size_t>(s)];
    const double v = V.Norm();
    if (v == 0.0) {
        TipoMoto = MOTO_ROTOLAMENTO;
        return;
    }
    const cPointR u = V / v;
    if (roundint(std::fabs(u * t) * 100.0, 1) == 100) {
        TipoMoto = MOTO_ROTOLAMENTO;
    } else if ((u ^ t) > 0.0) {
        // The velocity points into the ground: only its part along the side is kept.
        TipoMoto = MOTO_ROTOLAMENTO;
        V = t * (V * t);
    }
}

// ------------------------------------------------------------------------------- rolling

void cDinamicaPunto::ArrivoVertice(int s, int dir, cPointR& Vn, double v)
{
    TipoMoto = MOTO_VERTICE;
    const int s2 = LatoValido(s + dir, dir);
    if (s2 < 0) {
        // The block rolled off an end of the lengthened profile.
        RisTra2D = ESITO_NON_CALCOLATA;
        TipoMoto = MOTO_FINE;
        return;
    }
    const cPointR t = versori_[static_cast<size_t>(s)];
    const cPointR t2 = versori_[static_cast<size_t>(s2)];
    const double c = dir > 0 ? (t2 ^ t) : (t ^ t2);
    const bool lento = Vn.Norm() < 0.01;
    if (PiegaTrascurabile(t * dir, t2 * dir)) {
        // A fold too flat for the block to feel: it stays on the ground, turned onto the next
        // side with its speed.
        TipoMoto = MOTO_ROTOLAMENTO;
        Vn = t2 * (dir * v);
        if (lento)
            Arresto = 1;
    } else if (std::fabs(c) < 1e-6) {
        TipoMoto = MOTO_ROTOLAMENTO;
        if (lento)
            Arresto = 1;
    } else if (c > 0.0) {
        TipoMoto = MOTO_VOLO;
    } else {
        TipoMoto = MOTO_VERTICE;
        latoVertice_ = s2;
        if (lento)
            Arresto = 1;
    }
}

double cDinamicaPunto::MotoRotolamento(cPointR P, cPointR& V, cPointR& Pn, cPointR& Vn, int,
                                       double* phi, int replay)
{
    constexpr double g = GRAVITA;
    latoVertice_ = -1;
    // The side: at a vertex the one the block moves onto, else the side under P.
    int s = -1;
    int k = VerticeDi(P);
    if (k < 0) {
        s = LatoDi(P);
        // A point a hair beyond the end of a side at a corner, where no side has its foot:
        // the corner's vertex.
        if (s < 0)
            k = VerticeDi(P, 1e-5);
    }
    if (k >= 0) {
        const int avanti = LatoValido(k, 1);
        const int indietro = LatoValido(k - 1, -1);
        s = avanti;
        // The side the block moves onto: the one before the vertex when it moves against the
        // direction of the one after it.
        if (avanti < 0 ||
            (indietro >= 0 && V.Norm() > 0.0 && (V * versori_[static_cast<size_t>(avanti)]) < 0.0))
            s = indietro;
    }
    if (s < 0) {
        RisTra2D = ESITO_NON_CALCOLATA;
        TipoMoto = MOTO_FINE;
        return 0.0;
    }
    const cSegmento& lato = lati_[static_cast<size_t>(s)];
    const cPointR t = versori_[static_cast<size_t>(s)];
    const double sigma = t.y == 0.0 ? 1.0 : (t.y > 0.0 ? -1.0 : 1.0);
    const cPointR d = t * sigma;
    const double vd = V * d;
    const double alfa = std::atan2(-std::fabs(t.y), t.x);
    const cPointR D = sigma > 0.0 ? lato.P2 : lato.P1;
    const cPointR U = sigma > 0.0 ? lato.P1 : lato.P2;
    const double dD = (D - P).Norm();
    const double dU = (U - P).Norm();

    const cPointR rphi = Phi[s];
    double fi = rphi.x;
    if (replay) {
        if (phi != nullptr)
            fi = *phi;
    } else {
        if (Opzioni.TipoAnalisi == 1 && Opzioni.VarPhi)
            fi = Estrai(rphi.x, rphi.y);
        if (phi != nullptr)
            *phi = fi;
    }
    const double tanfi = std::tan(fi);

    const double a = g * (std::fabs(t.y) - tanfi * t.x);
    if (vd == 0.0 && (tanfi >= std::fabs(std::tan(alfa)) || a <= 0.0)) {
        // At rest on a slope not steeper than the friction angle.
        TipoMoto = MOTO_FINE;
        Arresto = 1;
        return 0.0;
    }

    double tau = 0.0;
    int dir = 0;           // direction of the vertex reached; 0: stopped on the side
    double arresto = 0.0;  // signed distance of a stop on the side
    double velocita = 0.0; // speed at the vertex reached
    if (vd == 0.0) {
        // From rest down a steeper slope.
        tau = std::sqrt(2.0 * dD / a);
        velocita = a * tau;
        Pn = D;
        Vn = d * velocita;
        dir = sigma > 0.0 ? 1 : -1;
    } else if (vd > 0.0) {
        bool fermo = false;
        if (a < 0.0) {
            const double ts = -vd / a;
            const double ds = 0.5 * a * ts * ts + vd * ts;
            if (dD >= ds) {
                fermo = true;
                tau = ts;
                arresto = ds;
            }
        }
        if (!fermo) {
            double v = vd;
            if (a != 0.0) {
                v = std::sqrt(vd * vd + 2.0 * a * dD);
                tau = (v - vd) / a;
            } else {
                tau = dD / vd;
            }
            Pn = D;
            Vn = d * v;
            velocita = v;
            dir = sigma > 0.0 ? 1 : -1;
        }
    } else {
        const double b = g * (std::fabs(t.y) + tanfi * t.x);
        bool fermo = false;
        if (b > 0.0) {
            const double ts = -vd / b;
            const double su = 0.5 * b * ts * ts + vd * ts;
            if (std::fabs(su) < dU) {
                fermo = true;
                tau = ts;
                arresto = su;
            }
        }
        if (!fermo) {
            // Up to the upper end, uniformly decelerated over dU.
            const double u0 = -vd;
            const double vu = std::sqrt(std::max(0.0, u0 * u0 - 2.0 * b * dU));
            tau = (b != 0.0) ? (u0 - vu) / b : dU / u0;
            Pn = U;
            Vn = d * (-vu);
            velocita = vu;
            dir = sigma > 0.0 ? -1 : 1;
        }
    }

    if (dir == 0) {
        Pn = P + d * arresto;
        Vn = cPointR(0.0, 0.0);
        Arresto = 0;
        TipoMoto = MOTO_ROTOLAMENTO;
    }
    // The arc ends with the velocity along this side, before any turn at the vertex.
    VImpatto = Vn;
    if (dir != 0)
        ArrivoVertice(s, dir, Vn, velocita);
    if (CodiciLati[static_cast<size_t>(s)] != -1 && IdBarriera == -1)
        IdBarriera = CodiciLati[static_cast<size_t>(s)];
    return tau;
}

// ------------------------------------------------------------------------------- trajectory

bool cDinamicaPunto::ScriviIntestazione(cPointR P, cPointR V, cPointR A, int pos)
{
    BinWriter w = ScrittoreMoto();
    ScriviPunto(w, P);
    ScriviPunto(w, V);
    ScriviPunto(w, A);
    w.F64(Massa);
    w.I32(pos);
    return w.Ok();
}

bool cDinamicaPunto::LeggiEstrazioni(BinReader& r)
{
    int32_t n = 0;
    if (!r.Count(n, 3 * sizeof(double)))
        return false;
    terne_.resize(static_cast<size_t>(n) * 3);
    for (double& v : terne_)
        if (!r.F64(v))
            return false;
    return true;
}

bool cDinamicaPunto::ScriviEstrazioni(const std::vector<double>& terne)
{
    BinWriter w = ScrittoreMoto();
    const int32_t n = static_cast<int32_t>(terne.size() / 3);
    w.I32(n);
    for (double v : terne)
        w.F64(v);
    // The record is complete: it reaches the file now, so that a full disk shows at once.
    return w.Ok() && (RecordMoto != nullptr || std::fflush(FileMoto) == 0);
}

BinWriter cDinamicaPunto::ScrittoreMoto()
{
    return RecordMoto != nullptr ? BinWriter(RecordMoto) : BinWriter(FileMoto);
}

bool cDinamicaPunto::ChiudiFileMoto()
{
    if (FileMoto == nullptr)
        return !ErroreFileMoto;
    const bool chiuso = std::fclose(FileMoto) == 0;
    FileMoto = nullptr;
    return chiuso && !ErroreFileMoto;
}

namespace {

// Appends the arc of a completed step and updates the reach and the first barrier.
void AggiungiArco(cTraiettoria& tr, std::vector<cParabola>& archi, const cDinamicaPunto& m, int k,
                  cPointR P, cPointR Pn, cPointR V, double T, double tau)
{
    cParabola arco;
    arco.P0 = P;
    arco.P1 = Pn;
    arco.t0 = T;
    arco.t1 = T + tau;
    arco.V0 = V;
    arco.V1 = m.VImpatto;
    arco.TipoMoto = k;
    if ((k == MOTO_VOLO || k == MOTO_VERTICE) && V.x != 0.0) {
        arco.a0 = m.a0;
        arco.a1 = m.a1;
        arco.a2 = m.a2;
    }
    if (Pn.x > tr.Xmax)
        tr.Xmax = Pn.x;
    if (Pn.x < tr.Xmin)
        tr.Xmin = Pn.x;
    if (m.IdBarriera != -1 && m.IdBarriera != tr.Barriera) {
        tr.Barriera = m.IdBarriera;
        tr.ArcoBarriera = static_cast<int32_t>(archi.size());
    }
    archi.push_back(arco);
}

// Whether the trajectory goes on after a completed step (the same rule for the computation
// and the replay): it ends when the block is at rest, when it keeps rocking slower than the
// stop speed, and, as not computed, when it reaches the step cap.
bool Continua(cDinamicaPunto& m, cPointR V, int passi, int& lenti)
{
    const double v = V.Norm();
    if (v < VELOCITA_ARRESTO && m.Arresto == 1)
        return false;
    lenti = v < VELOCITA_ARRESTO ? lenti + 1 : 0;
    if (lenti >= MAX_PASSI_LENTI)
        return false;
    if (passi >= m.PassiMassimi()) {
        m.RisTra2D = ESITO_NON_CALCOLATA;
        return false;
    }
    return true;
}

} // namespace

void cDinamicaPunto::IniziaTraiettoria(cPointR& P, cPointR& V)
{
    archi_.clear();
    RisTra2D = ESITO_OK;
    IdBarriera = -1;
    TipoMoto = MOTO_VOLO;
    latoVertice_ = -1;
    GetTipoMoto(P, V);
    Arresto = 0;
}

double cDinamicaPunto::Passo(cPointR P, cPointR V, cPointR A, cPointR& Pn, cPointR& Vn, int pos,
                             double* terna, int replay)
{
    if (TipoMoto == MOTO_VOLO || TipoMoto == MOTO_VERTICE)
        return MotoRimbalzo(P, V, A, Pn, Vn, pos, &terna[0], &terna[1], replay);
    return MotoRotolamento(P, V, Pn, Vn, pos, &terna[2], replay);
}

double cDinamicaPunto::Percorri(cTraiettoria& tr, cPointR P, cPointR V, cPointR A, int pos,
                               bool replay)
{
    double terna[3] = {0.0, 0.0, 0.0}; // Kt, Kn, phi of the last step
    const size_t registrate = terne_.size() / 3;
    double T = 0.0;
    int passi = 0, lenti = 0;
    for (;;) {
        // The replay makes exactly the recorded steps.
        if (replay && static_cast<size_t>(passi) >= registrate)
            break;
        const int k = TipoMoto;
        cPointR Pn, Vn;
        double* estrazioni = replay ? &terne_[static_cast<size_t>(passi) * 3] : terna;
        const double tau = Passo(P, V, A, Pn, Vn, pos, estrazioni, replay ? 1 : 0);
        passi++;
        const bool fallito = RisTra2D == ESITO_NON_CALCOLATA;
        // A failed step is recorded too, so that the replay ends the same way.
        if (!replay && (TipoMoto != MOTO_FINE || fallito))
            terne_.insert(terne_.end(), terna, terna + 3);
        if (TipoMoto == MOTO_FINE || fallito)
            break;
        AggiungiArco(tr, archi_, *this, k, P, Pn, V, T, tau);
        P = Pn;
        V = Vn;
        T += tau;
        if (!Continua(*this, V, passi, lenti))
            break;
    }
    return T;
}

void cDinamicaPunto::ChiudiTraiettoria(cTraiettoria& tr, double T, int pos) const
{
    tr.Parabole.assign(archi_.begin(), archi_.end());
    tr.Tempo = T;
    tr.Massa = Massa;
    tr.Esito = RisTra2D;
    tr.Posizione = pos;
}

cTraiettoria cDinamicaPunto::Calcola(cPointR P, cPointR V, cPointR A, int pos)
{
    cTraiettoria tr;
    terne_.clear();
    const cPointR Pdato = P, Vdato = V;
    IniziaTraiettoria(P, V);
    Massa = (pos >= 0 && pos < Posizioni.Count()) ? Posizioni[pos].Masso.Peso / GRAVITA : 0.0;
    // Once a write has failed the replay file is abandoned: its records could not be read back.
    const bool registra = RegistraMoto();
    if (registra && !ScriviIntestazione(Pdato, Vdato, A, pos))
        ErroreFileMoto = true;

    double T = 0.0;
    if (Modo != 0) {
        // The rigid-block step does not advance the trajectory: nothing can be computed.
        RisTra2D = ESITO_NON_CALCOLATA;
    } else {
        T = Percorri(tr, P, V, A, pos, false);
    }
    ChiudiTraiettoria(tr, T, pos);
    if (registra && !ErroreFileMoto && !ScriviEstrazioni(terne_))
        ErroreFileMoto = true;
    return tr;
}

cTraiettoria cDinamicaPunto::Calcola2(bool* ok)
{
    cTraiettoria tr;
    if (ok != nullptr)
        *ok = false;
    if (FileMoto == nullptr) {
        tr.Esito = ESITO_NON_CALCOLATA;
        return tr;
    }
    BinReader r(FileMoto);
    cPointR P, V, A;
    double massa = 0.0;
    int32_t pos = 0;
    if (!LeggiPunto(r, P) || !LeggiPunto(r, V) || !LeggiPunto(r, A) || !r.F64(massa) ||
        !r.I32(pos) || !LeggiEstrazioni(r)) {
        tr.Esito = ESITO_NON_CALCOLATA;
        return tr;
    }
    if (ok != nullptr)
        *ok = true;

    Massa = massa;
    IniziaTraiettoria(P, V);
    ChiudiTraiettoria(tr, Percorri(tr, P, V, A, pos, true), pos);
    return tr;
}

// ------------------------------------------------------------------------------- random start

cPoint3D cDinamicaPunto::GetRandomPosition(int j)
{
    const cPosizione& p = Posizioni[j];
    const double r1 = VSRandFraction();
    const double r2 = VSRandFraction();
    const double r3 = VSRandFraction();
    return cPoint3D(p.Punto.x + r1 * p.NPassi[0] * p.Passi.x, p.Punto.y + r2 * p.NPassi[1] * p.Passi.y,
                    p.Punto.z + r3 * p.NPassi[2] * p.Passi.z);
}

cPoint3D cDinamicaPunto::GetRandomVelocita(int j)
{
    const cPosizione& p = Posizioni[j];
    const double r1 = VSRandFraction();
    const double r2 = VSRandFraction();
    const double r3 = VSRandFraction();
    return cPoint3D(p.Velocita.x + r1 * p.NPassiV[0] * p.PassiV.x,
                    p.Velocita.y + r2 * p.NPassiV[1] * p.PassiV.y,
                    p.Velocita.z + r3 * p.NPassiV[2] * p.PassiV.z);
}

cPoint3D cDinamicaPunto::GetRandomPositionArea(int t, int j)
{
    const cPoligono& Q = Posizioni[j].Area;
    cPoint3D R;
    const cPointR pmin = Q.Pmin(), pmax = Q.Pmax();
    R.x = pmin.x + (pmax.x - pmin.x) * VSRandFraction();
    int n = 0;
    const std::vector<cSegmento> corde = Q.Corde(cPointR(R.x, -1e10), cPointR(R.x, 1e10), n, 1);
    const int k = n > 0 ? VSRand() % n : 0;
    const double f = VSRandFraction();
    double w = 0.0;
    if (n > 0) {
        const cSegmento& c = corde[static_cast<size_t>(k)];
        w = c.P1.y + f * c.Norm();
    } else {
        int i = -1;
        w = Q.GetYmax(R.x, i);
    }
    if (t != 0) {
        // A start within H above the terrain.
        R.y = w;
        const cProfilo3D& terreno = Terreno != nullptr ? *Terreno : Profilo3D;
        R.z = terreno.Ordinata(cPointR(R.x, R.y)) + VSRandFraction() * Posizioni[j].H;
    } else {
        R.z = w;
    }
    return R;
}

cPoint3D cDinamicaPunto::GetRandomVelocitaArea(int t, int j)
{
    const cPosizione& p = Posizioni[j];
    const cPointR vr = p.RangeVelocita, ar = p.RangeAzimut, er = p.RangeElevazione;
    const double v = vr.x + ((VSRand() % 101) * (vr.y - vr.x)) / 100.0;
    double alfa = 0.0;
    if (t == 1)
        alfa = GradiInRadianti(ar.x + VSRandFraction() * (ar.y - ar.x));
    const double beta = GradiInRadianti(er.x + VSRandFraction() * (er.y - er.x));
    return cPoint3D(v * std::cos(alfa) * std::cos(beta), v * std::sin(alfa) * std::cos(beta),
                    v * std::sin(beta));
}
