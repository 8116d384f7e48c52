/*
 * Turns text lines into latitude and longitude pairs and words the messages about lines that were
 * skipped or refused. Both parse, on a string, and read, on a device, cut out one line at a time
 * and hand it to a shared Reader, which holds the growing Contents and the line counter. The first
 * faulty line ends the reading, but the vertices found before it stay in the result beside the
 * error, so a caller has to look at the error before using them. The message functions work on
 * finished results and keep no state.
 */
#include "verticesfile.h"

#include <QIODevice>
#include <QLocale>
#include <QStringList>

#include <cmath>

namespace {

// A locale that refuses group separators: "1,500" is no number, not 1500.
QLocale strict(QLocale locale)
{
    // The flag joins the options that the locale already has, so its other number rules stay in
    // force.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

bool readIn(const QLocale &locale, const QString &field, float &value)
{
    bool ok = false;
    const float number = locale.toFloat(field, &ok);
    // The conversion can accept "inf" and "nan", hence the separate test. On failure value keeps
    // its old content, which lets readNumber try a second locale on the same variable.
    if (!ok || !std::isfinite(number))
        return false;
    value = number;
    return true;
}

// True for an empty line as well. A line holding only a tab is not blank: it becomes one field and
// ends in FieldCount.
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
    // Where the default locale has a decimal comma, "1,5" fails in the C locale and the second
    // attempt reads 1.5. "1.500" is taken by the first attempt as 1.5, so it never becomes 1500.
    return readIn(strict(QLocale::c()), field, value) || readIn(strict(QLocale()), field, value);
}

namespace {

// Reads a file line by line and stops at the first error: what parse and read share.
class Reader
{
public:
    explicit Reader(int vertexLimit) { read.vertexLimit = vertexLimit; }

    // The next line, without its "\n" (a "\r" before it is dropped); false once the
    // reading has stopped at an error.
    bool addLine(QString line);
    const Contents &contents() const { return read; }

private:
    Contents read;
    int lines = 0;
};

bool Reader::addLine(QString line)
{
    // Lines after the stop are ignored, so error and errorLine keep naming the first fault.
    if (read.error != Error::None)
        return false;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // Counted before comments and blank lines are skipped: a comment, a blank line and then a bad
    // line give errorLine 3.
    const int number = ++lines;
    // Only in the first column: " # note" is split into two fields and fails with FirstNumber.
    if (line.startsWith(QLatin1Char('#')))
        return true;
    if (blankOnly(line)) {
        if (read.blankLines.size() < blankLinesNamed)
            read.blankLines.append({number, line.size()});
        ++read.blankLineCount;
        return true;
    }
    // Only the blank separates: a tab belongs to its field.
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    float latitude = 0.0f;
    float longitude = 0.0f;
    Error error = Error::None;
    // The limit is tested last, so only a well-formed pair can exceed it. With a limit of 3,
    // comments after the third vertex do no harm, and the fourth pair stops the reading.
    if (fields.size() != 2)
        error = Error::FieldCount;
    else if (!readNumber(fields.at(0), latitude))
        error = Error::FirstNumber;
    else if (!readNumber(fields.at(1), longitude))
        error = Error::SecondNumber;
    else if (read.vertices.size() >= read.vertexLimit)
        error = Error::TooManyVertices;
    if (error != Error::None) {
        read.error = error;
        read.errorLine = number;
        return false;
    }
    read.vertices.append({latitude, longitude});
    return true;
}

} // namespace

Contents parse(const QString &text, int vertexLimit)
{
    Reader reader(vertexLimit);
    int start = 0;
    // A final line end opens no further line: for "1 2\n" start becomes 4, the size of the text,
    // and the loop ends.
    while (start < text.size()) {
        int end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (!reader.addLine(text.mid(start, end - start)))
            break;
        start = end + 1;
    }
    return reader.contents();
}

Contents read(QIODevice &device, int vertexLimit)
{
    Reader reader(vertexLimit);
    while (!device.atEnd()) {
        QByteArray line = device.readLine();
        // An empty line of the file still arrives as "\n", so it cannot be mistaken for this case.
        // Without the break, a device that fails before its end could keep the loop running.
        if (line.isEmpty())
            break;  // a read failure, which the device tells
        if (line.endsWith('\n'))
            line.chop(1);
        if (!reader.addLine(QString::fromUtf8(line.constData(), line.size())))
            break;
    }
    return reader.contents();
}

QString blankLineMessage(const BlankLine &blank)
{
    return QStringLiteral("i %1 count %2").arg(blank.line).arg(blank.blanks);
}

QString blankLinesMessage(const Contents &contents)
{
    QStringList lines;
    for (const BlankLine &blank : contents.blankLines)
        lines << blankLineMessage(blank);
    // Twelve blank lines give ten named ones, the dots and then the total of 12; a single one
    // gives just its own line.
    if (contents.blankLineCount > contents.blankLines.size())
        lines << QStringLiteral("...");
    if (contents.blankLineCount > 1)
        lines << QStringLiteral("%1 empty or blank lines were skipped.")
                     .arg(contents.blankLineCount);
    return lines.join(QLatin1Char('\n'));
}

QString errorMessage(Error error, int line, const QString &fileName, int vertexLimit)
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
    case Error::TooManyVertices:
        return QStringLiteral("Bad format file: Line (%1). A polygon has at most %2 vertices; "
                              "the file holds more.\nfile %3")
            .arg(QString::number(line), QString::number(vertexLimit), fileName);
    case Error::None:
        return QString();
    }
    // The file name goes in last, so a "%1" inside it is not taken for a place to fill.
    return text.arg(line).arg(fileName);
}

} // namespace VerticesFile
