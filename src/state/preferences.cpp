/*
 * Keeps the chosen background as a decimal number in a file in the platform's data folder.
 */
#include "state/preferences.h"

#include "engine/platform.h"
#include "wire/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vesk::Globals {
namespace {

QString backgroundFile() {
    return engine::platform().dataFolder + "/txtfile";
}

} // namespace

int BG_DataRetrive() {
    QFile file(backgroundFile());
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is no number, or a number out of range, falls back to background 0, as a missing
    // file does.
    const int background = wire::parseInt(file.read(64).toStdString()).value_or(0);
    return background >= 0 && background < backgroundCount ? background : 0;
}

void BG_ImageChanged(int background) {
    QDir().mkpath(engine::platform().dataFolder);
    // QSaveFile replaces the old file only at commit(), so a failed write leaves the earlier
    // choice intact.
    QSaveFile file(backgroundFile());
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::number(background)) < 0 || !file.commit())
        qInfo("The choice of background could not be kept: %s", qPrintable(file.errorString()));
}

} // namespace vesk::Globals
