#pragma once
// Unit conversion tool: its own unit lists (forces, pressures, unit weights, lengths, areas,
// volumes, angles), independent of the project's unit choice.

#include <string>

enum PaginaConversione : int {
    CONV_FORZE = 0,
    CONV_PRESSIONI,
    CONV_PESI,
    CONV_LUNGHEZZE,
    CONV_SUPERFICI,
    CONV_VOLUMI,
    CONV_ANGOLI,
    CONV_PAGINE
};

// One unit of a page: its item texts in the "from" and "to" lists, and its size in the page's
// base unit (N, Pa, N/m³, mm, mm², mm³, degree).
struct UnitaConversione {
    const char* da;
    const char* a;
    double size;
};

int NumUnitaConversione(int page);
// Unit i of the page (i in 0..NumUnitaConversione(page) − 1).
const UnitaConversione& UnitaDiConversione(int page, int i);
// How many "to" units make one "from" unit; 0 for an index outside the page.
double FattoreConversione(int page, int from, int to);
// The converted value as the tool shows it (general format, 12 digits).
std::string TestoConversione(double value, int page, int from, int to);
// The slope in percent of an angle given in the unit `from` of the angle page: "Verticale" at
// 90 degrees, "Impossibile" beyond.
std::string TestoPendenza(double value, int from);

// The values of the seven pages; they start at 1 and outlive the tool's windows.
struct ValoriConversione {
    double Forza = 1.0;
    double Press = 1.0;
    double Pesi = 1.0;
    double Lungh = 1.0;
    double Area = 1.0;
    double Vol = 1.0;
    double Ang = 1.0;
};
extern ValoriConversione valoriConversione;
