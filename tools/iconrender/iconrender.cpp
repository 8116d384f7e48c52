// Renders the program's SVG icon sources to the PNG images compiled into its resources.
//
//   iconrender <icons-dir> <images-dir> [--sheet <contact-sheet.png>]
//
// <icons-dir>/manifest.txt names every image, one a line: the SVG source, the PNG to
// write (relative to <images-dir>) and its size in pixels, e.g. "save.svg save.png 22x22".
// Lines starting with '#' are comments. With --sheet, a contact sheet of every image at
// its own size and magnified is written as well, to look the set over.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// One image of the manifest. The paths stay as written there, relative to the two folders given to
// the program, and readManifest lets a size through only if both sides are 1 to 1024 pixels.
struct Entry {
    QString source;
    QString target;
    QSize size;
};

// Always returns false, so a caller can report an error and give up in one return statement; main
// turns that into exit status 1.
bool fail(const QString &message)
{
    std::fprintf(stderr, "iconrender: %s\n", qPrintable(message));
    return false;
}

// Appends to entries in manifest order and stops at the first malformed line, leaving the entries
// read before it in place. Blank lines and comments are skipped but still counted, so the number
// in the message matches the file.
bool readManifest(const QString &path, std::vector<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(path));
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // value() yields an empty string for a missing part, so a line that is too short gets as
        // far as the check below instead of indexing out of range.
        const QStringList size = parts.value(2).split(QLatin1Char('x'));
        bool widthOk = false;
        bool heightOk = false;
        Entry entry{parts.value(0), parts.value(1),
                    QSize(size.value(0).toInt(&widthOk), size.value(1).toInt(&heightOk))};
        // Exactly three parts are required, so a file name containing a space is rejected. The
        // lower bound also keeps render from dividing by a zero height.
        if (parts.size() != 3 || size.size() != 2 || !widthOk || !heightOk
            || entry.size.width() < 1 || entry.size.height() < 1 || entry.size.width() > 1024
            || entry.size.height() > 1024)
            return fail(QStringLiteral("%1:%2: expected \"source.svg target.png WxH\"")
                            .arg(path)
                            .arg(lineNumber));
        entries.push_back(entry);
    }
    return true;
}

bool render(const QString &source, QImage &image)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return fail(QStringLiteral("%1 is not a valid SVG file").arg(source));
    // The renderer stretches the drawing over the whole target rectangle, so a differing aspect
    // would distort it. A 24x24 view box suits a 22x22 image (both 1.0), but not a 32x16 one (1.0
    // against 2.0).
    const QSizeF box = renderer.viewBoxF().size();
    const double want = double(image.width()) / image.height();
    if (qAbs(box.width() / box.height() - want) > 0.01)
        return fail(QStringLiteral("%1: view box %2x%3 does not match the image's aspect")
                        .arg(source)
                        .arg(box.width())
                        .arg(box.height()));
    // A QImage created from a size holds uninitialised pixels, and the drawing need not cover them
    // all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    return true;
}

bool savePng(const QImage &image, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder of %1").arg(path));
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // encoding leaves an earlier image intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Each cell shows the image at its own size, then magnified to fit a 96-pixel box.
bool writeSheet(const std::vector<Entry> &entries, const std::vector<QImage> &images,
                const QString &path)
{
    const int cellWidth = 240;
    const int cellHeight = 176;
    const int columns = 4;
    // Rounds up so that a partly filled last row gets its space: 5 images make (5 + 3) / 4 = 2
    // rows.
    const int rows = int((entries.size() + columns - 1) / columns);
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&sheet);
    for (size_t i = 0; i < entries.size(); ++i) {
        const QPoint origin(int(i % columns) * cellWidth, int(i / columns) * cellHeight);
        const QImage &image = images[i];
        painter.drawImage(origin + QPoint(8, 8), image);
        QSize large = image.size();
        // Expanding the box to the image's size means an image is never shrunk: 48x24 grows to
        // 96x48, while 200x100 stays as it is.
        large.scale(QSize(96, 96).expandedTo(image.size()), Qt::KeepAspectRatio);
        const QRect magnified(origin + QPoint(8 + qMin(image.width(), 90) + 16, 8), large);
        painter.fillRect(magnified, Qt::white);
        // Fast transformation repeats pixels without smoothing, so single pixels stay visible when
        // magnified.
        painter.drawImage(magnified, image.scaled(large, Qt::KeepAspectRatio,
                                                  Qt::FastTransformation));
        painter.setPen(Qt::black);
        painter.drawText(QRect(origin.x() + 4, origin.y() + cellHeight - 20, cellWidth - 8, 16),
                         Qt::AlignLeft | Qt::AlignVCenter, entries[i].target);
    }
    painter.end();
    return savePng(sheet, path);
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text with QPainter, as the sheet's labels do, needs a QGuiApplication for its fonts.
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString sheetPath;
    const int sheetAt = arguments.indexOf(QStringLiteral("--sheet"));
    if (sheetAt >= 0) {
        sheetPath = arguments.value(sheetAt + 1);
        // Removes the option and its value wherever they stand, leaving the two folders. The qMin
        // keeps the range inside the list when --sheet comes last without a value; the empty
        // sheetPath then leads to the usage message.
        arguments.erase(arguments.begin() + sheetAt, arguments.begin() + qMin(sheetAt + 2,
                                                                              arguments.size()));
    }
    if (arguments.size() != 2 || (sheetAt >= 0 && sheetPath.isEmpty())) {
        std::fprintf(stderr, "usage: iconrender <icons-dir> <images-dir> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir icons(arguments[0]);
    const QDir images(arguments[1]);

    std::vector<Entry> entries;
    if (!readManifest(icons.filePath(QStringLiteral("manifest.txt")), entries))
        return 1;
    std::vector<QImage> rendered;
    for (const Entry &entry : entries) {
        QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
        if (!render(icons.filePath(entry.source), image))
            return 1;
        // Painting used premultiplied alpha; PNG stores colours unmultiplied.
        image = image.convertToFormat(QImage::Format_ARGB32);
        if (!savePng(image, images.filePath(entry.target)))
            return 1;
        // Kept in the order of entries, because writeSheet pairs image and label by index.
        rendered.push_back(image);
    }
    if (!sheetPath.isEmpty() && !writeSheet(entries, rendered, sheetPath))
        return 1;
    std::printf("iconrender: %zu images written to %s\n", entries.size(),
                qPrintable(images.path()));
    return 0;
}
