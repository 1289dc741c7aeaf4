#include "data/SicheresSchreiben.h"

#include <QSaveFile>

bool SchreibeSicher(const QString &pfad, const QByteArray &inhalt, QString *fehler)
{
    QSaveFile datei(pfad);
    // Writing straight into the old file could leave it half written.
    datei.setDirectWriteFallback(false);
    // What still sits in Qt's buffer is written only by flush(); a full disk shows there, while
    // commit() of Qt 6.4 would rename the short file into place and report success.
    const bool ok = datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size() && datei.flush()
                    && datei.commit();
    if (!ok) {
        if (fehler)
            *fehler = datei.errorString();
        datei.cancelWriting();
    }
    return ok;
}
