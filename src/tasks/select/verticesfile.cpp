#include "verticesfile.h"

#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// A locale that refuses group separators: "1,500" is no number, not 1500.
QLocale strict(QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

bool readIn(const QLocale &locale, const QString &field, float &value)
{
    bool ok = false;
    const float number = locale.toFloat(field, &ok);
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

bool blankOnly(const QString &line)
{
    for (const QChar c : line) {
        if (c != QLatin1Char(' '))
            return false;
    }
    return true;
}

} // namespace

namespace VerticesFile {

bool readNumber(const QString &field, float &value)
{
    return readIn(strict(QLocale::c()), field, value) || readIn(strict(QLocale()), field, value);
}

Contents parse(const QString &text)
{
    Contents contents;
    QStringList lines = text.split(QLatin1Char('\n'));
    // The end of the last line is not a line of its own.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int number = i + 1;
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (blankOnly(line)) {
            contents.blankLines.append({number, line.size()});
            continue;
        }
        // Only the blank separates: a tab belongs to its field.
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        float latitude = 0.0f;
        float longitude = 0.0f;
        Error error = Error::None;
        if (fields.size() != 2)
            error = Error::FieldCount;
        else if (!readNumber(fields.at(0), latitude))
            error = Error::FirstNumber;
        else if (!readNumber(fields.at(1), longitude))
            error = Error::SecondNumber;
        if (error != Error::None) {
            contents.error = error;
            contents.errorLine = number;
            return contents;
        }
        contents.vertices.append({latitude, longitude});
    }
    return contents;
}

QString blankLineMessage(const BlankLine &blank)
{
    return QStringLiteral("i %1 count %2").arg(blank.line).arg(blank.blanks);
}

QString errorMessage(Error error, int line, const QString &fileName)
{
    QString text;
    switch (error) {
    case Error::FieldCount:
        text = QStringLiteral("Bad format file. Line (%1) does not contain two numbers.\nfile %2");
        break;
    case Error::FirstNumber:
        text = QStringLiteral("Bad format file: Line (%1). First number is not float.\nfile %2");
        break;
    case Error::SecondNumber:
        text = QStringLiteral("Bad format file: Line (%1). Second number is not float.\nfile %2");
        break;
    case Error::None:
        return QString();
    }
    return text.arg(line).arg(fileName);
}

} // namespace VerticesFile
