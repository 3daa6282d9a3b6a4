#pragma once
// Work spread over threads with results taken in order, identical to the work done in order on
// one thread.

#include <functional>

// Threads of the analysis: VS_THREADS when it holds a positive number, else the machine's cores.
int ThreadAnalisi();

// Runs calcola(0) ... calcola(n - 1) on up to ThreadAnalisi() threads, and usa(i) on the calling
// thread in order of i, each once calcola(i) is done. calcola(i) may touch only what belongs to
// item i (and read what nobody changes meanwhile); its diagnostics are reported on the calling
// thread, in order, before usa(i). An exception of calcola(i) is thrown again before usa(i).
// With one thread: calcola(i) then usa(i) for each i in turn. With finestra > 0, calcola(i)
// starts only once usa(i - finestra) is done, so that items may share finestra buffers
// (item i the buffer i % finestra).
void PerOgniInOrdine(int n, const std::function<void(int)>& calcola, const std::function<void(int)>& usa,
                     int finestra = 0);
