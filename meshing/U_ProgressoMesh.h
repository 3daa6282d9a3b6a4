#pragma once
// What the mesh generators report while they run, and where they read a stop request. The
// default (ProgressoMeshPiattaforma) uses the separate meter window, the interrupt window, the
// computation log and the stop flag; tests install a recording one.

#include <string>

class ProgressoMesh {
public:
    virtual ~ProgressoMesh() = default;
    // Caption, maximum and position of the separate meter.
    virtual void Meter(const std::string& testo, int massimo, int posizione) = 0;
    virtual void MeterCaption(const std::string& testo) = 0;
    virtual void CaptionInterrompi(const std::string& testo) = 0;
    // A line of the computation log; forced lines are written even when logging is not verbose.
    virtual void Log(const std::string& riga, bool forzata) = 0;
    virtual void LogBlank(int n) = 0;
    // Lets pending events through and returns the stop request.
    virtual bool Stop() = 0;
    virtual void Chiudi() = 0;
};

class ProgressoMeshPiattaforma : public ProgressoMesh {
public:
    void Meter(const std::string& testo, int massimo, int posizione) override;
    void MeterCaption(const std::string& testo) override;
    void CaptionInterrompi(const std::string& testo) override;
    void Log(const std::string& riga, bool forzata) override;
    void LogBlank(int n) override;
    bool Stop() override;
    void Chiudi() override;
    // The one instance the generators use when they are given none.
    static ProgressoMesh& Istanza();
};
