#pragma once
// The protocol text as the preview shows it and a protocol file holds it, and the bytes of
// such a file. The text is composed anew from the protocol pages each time.

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The header with the time of composition, then the Messages page and the Corrections
// page between their markers, each only when it holds text.
QString composeProtocol(const QString &messages, const QString &corrections,
                        const QDateTime &time);

// A protocol file's content: text in the local 8-bit encoding with the platform's line ends.
QByteArray protocolFileBytes(const QString &text);
