#include "protocoltext.h"

#include "dictionary.h"

#include <QCoreApplication>
#include <QLocale>

QString composeProtocol(const QString &messages, const QString &corrections,
                        const QDateTime &time)
{
    // The ISO 8601 form with '/' in the date and a blank for the 'T'; the digits never
    // follow the user's locale.
    const QString stamp = QLocale::c().toString(time, QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    QString text = QCoreApplication::translate("PreviewImpl",
                                               "Tremlist program Protocol created on %1\n\n")
                       .arg(stamp);
    if (!messages.isEmpty())
        text += messagePageBegin() + messages + messagePageEnd();
    if (!corrections.isEmpty())
        text += correctionPageBegin() + corrections + correctionPageEnd();
    return text;
}

QByteArray protocolFileBytes(const QString &text)
{
#ifdef Q_OS_WIN
    QString lines = text;
    return lines.replace(QLatin1Char('\n'), QLatin1String("\r\n")).toLocal8Bit();
#else
    return text.toLocal8Bit();
#endif
}
