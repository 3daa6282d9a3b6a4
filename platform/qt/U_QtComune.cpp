#include "platform/qt/U_QtComune.h"

QString ToQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string FromQString(const QString& s) { return s.toUtf8().toStdString(); }
