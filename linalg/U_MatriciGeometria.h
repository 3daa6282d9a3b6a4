#pragma once
// The members of the geometric types that return a Matrice: the rotation matrices of the 2D
// segment's frame (cSegmento::MatriceRotazione) and of the 3D segment's frame
// (cSegmento3D::GetMatriceRotazione), and the axes of a 3D reference frame
// (cSistemaRif::GetMatrice). Include this header to call them with the complete Matrice type.

#include "geometry/U_Segmento.h"
#include "geometry/U_Segmento3D.h"
#include "geometry/U_SistemaRif.h"
#include "linalg/U_Matrice.h"
