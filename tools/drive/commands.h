#pragma once

#include "drive/driver.h"

#include <QJsonObject>

namespace vesk::drive {

/// Carries out one line of a script, and answers {"ok":true, ...} or {"ok":false,"error":...}.
QJsonObject execute(Driver& driver, const QString& line);

} // namespace vesk::drive
