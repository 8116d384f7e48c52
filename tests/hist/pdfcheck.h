#pragma once
// What the tests read of a PDF file without an outside tool: whether it is complete, its
// page objects, the orientation of its media box and the strings of its Info dictionary.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

namespace PdfCheck {

struct Facts {
    bool complete = false;  // "%PDF-" at the start, "%%EOF" at the end
    int pages = 0;          // objects of type /Page
    bool landscape = false; // every media box wider than high
    QString title;
    QString creator;
};

// A string of the Info dictionary: (literal) with backslash escapes, UTF-16 after a BOM.
inline QString infoString(const QByteArray &pdf, const char *key)
{
    const int at = pdf.indexOf(QByteArray(key) + " (");
    if (at < 0)
        return QString();
    QByteArray raw;
    for (int i = at + int(qstrlen(key)) + 2; i < pdf.size() && pdf[i] != ')'; ++i)
        raw += pdf[i] == '\\' && i + 1 < pdf.size() ? pdf[++i] : pdf[i];
    if (raw.startsWith("\xfe\xff")) {
        QString text;
        for (int i = 2; i + 1 < raw.size(); i += 2)
            text += QChar(ushort((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
        return text;
    }
    return QString::fromLatin1(raw);
}

inline Facts read(const QByteArray &pdf)
{
    Facts facts;
    facts.complete = pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF");
    const QString text = QString::fromLatin1(pdf.constData(), pdf.size());
    facts.pages = text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
    auto boxes = box.globalMatch(text);
    facts.landscape = boxes.hasNext();
    while (boxes.hasNext()) {
        const auto match = boxes.next();
        facts.landscape = facts.landscape && match.captured(1).toDouble() > match.captured(2).toDouble();
    }
    facts.title = infoString(pdf, "/Title");
    facts.creator = infoString(pdf, "/Creator");
    return facts;
}

} // namespace PdfCheck
