#pragma once
// Installs the log window and the separate meter window as the services the computations
// write to; call once after the platform's services.
void InstallaServiziFinestre();
