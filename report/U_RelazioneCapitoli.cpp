// The input-data and result chapters of the report. They write nothing yet: the report holds
// the general data, the theory, the declarations and the table of contents, with the "Dati"
// and "Risultati" headings in their places.

#include "report/U_RelazioneVORNASLIP.h"

void RelazioneVORNASLIP::DatiMateriali() {}
void RelazioneVORNASLIP::DatiProfilo2D() {}
void RelazioneVORNASLIP::DatiTratti2D() {}
void RelazioneVORNASLIP::DatiBarriere2D() {}
void RelazioneVORNASLIP::DatiPianoQuotato() {}
void RelazioneVORNASLIP::DatiCurveLivello() {}
void RelazioneVORNASLIP::DatiLineeVincolo() {}
void RelazioneVORNASLIP::DatiElementi() {}
void RelazioneVORNASLIP::DatiBarriere3D() {}
void RelazioneVORNASLIP::DatiPosizioneMasso() {}
void RelazioneVORNASLIP::OpzioniAnalisi() {}
void RelazioneVORNASLIP::Normativa() {}
void RelazioneVORNASLIP::RisultatiTraiettorie() {}
void RelazioneVORNASLIP::RisultatiSezioni2D() {}
void RelazioneVORNASLIP::RisultatiBarriere2D() {}
void RelazioneVORNASLIP::RisultatiElementi() {}
void RelazioneVORNASLIP::RisultatiSezioniCampionatura() {}
void RelazioneVORNASLIP::RisultatiBarriere3D() {}
