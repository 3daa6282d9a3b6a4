#include "model/U_IdFile.h"

cIdFile IdFile;
