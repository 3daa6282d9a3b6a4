#pragma once
// The heap in use, tracked by the benchmark program's operator new and delete.

#include <cstdint>

// Bytes in use now.
int64_t HeapInUso();
// The most bytes in use since the last AzzeraPiccoHeap.
int64_t PiccoHeap();
void AzzeraPiccoHeap();
