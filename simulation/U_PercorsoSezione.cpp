#include "simulation/U_PercorsoSezione.h"

#include "model/U_Profilo3D.h"

cPercorsoSezione::cPercorsoSezione(const cProfilo3D& modello, cPointR a, cPointR b, int e0)
    : m_(modello), a_(a), u_((b - a).Vers()), da_(a), verso_(b), L_((b - a).Norm()), corrente_(e0)
{
    if (e0 < 0 || e0 >= modello.Elementi.count)
        fase_ = 3;
    else
        piano_ = modello.Elementi[e0].Piano();
}

bool cPercorsoSezione::Accetta(cPointR p)
{
    // The points follow in order of increasing s: only the last one can coincide.
    if (!primo_ && (p && ultimoPunto_))
        return false;
    primo_ = false;
    ultimoPunto_ = p;
    return true;
}

bool cPercorsoSezione::Prossimo(double& s, double& z, int32_t& codice)
{
    if (fase_ == 0) {
        fase_ = 1;
        const cPointR p(0.0, piano_.Ordinata(a_));
        Accetta(p);
        s = p.x;
        z = p.y;
        codice = corrente_;
        return true;
    }
    while (fase_ == 1) {
        // Every step moves forward along the path; the bound only guards against a mesh that
        // would send the walk round in a circle.
        if (passi_++ > m_.Elementi.count) {
            fase_ = 2;
            break;
        }
        constexpr double kNessuno = 1e300;
        cPointR X(kNessuno, kNessuno);
        const int e = m_.Elementi[corrente_].Adiacente(da_, verso_, X);
        if (X.x != kNessuno) {
            ultimo_ = X;
            uscita_ = true;
        }
        if (e < 0 || e >= m_.Elementi.count) {
            fase_ = 2;
            break;
        }
        corrente_ = e;
        piano_ = m_.Elementi[e].Piano();
        const cPointR p((X - a_).Norm(), piano_.Ordinata(X));
        const bool accettato = Accetta(p);
        da_ = X;
        verso_ = X + u_ * 50.0;
        if (p.x > L_) {
            // The crossing beyond the end is the last point; its element is not listed.
            fase_ = 3;
            if (!accettato)
                return false;
            s = p.x;
            z = p.y;
            codice = -1;
            return true;
        }
        if (accettato) {
            s = p.x;
            z = p.y;
            codice = e;
            return true;
        }
    }
    if (fase_ == 2) {
        fase_ = 3;
        if (!uscita_)
            return false;
        const cPointR p((ultimo_ - a_).Norm(), piano_.Ordinata(ultimo_));
        if (!Accetta(p))
            return false;
        s = p.x;
        z = p.y;
        codice = -1;
        return true;
    }
    return false;
}
