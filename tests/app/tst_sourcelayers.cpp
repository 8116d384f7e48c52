#include "testregistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QString sourceRoot = QStringLiteral(TREMLIST_SOURCE_DIR "/src");

// The layers from the bottom: catalog <- params <- view <- tasks, hist, project <- app.
const QMap<QString, int> layerOfFolder{
    {"catalog", 0}, {"resources", 0}, {"params", 1}, {"view", 2},
    {"tasks", 3},   {"hist", 3},      {"project", 3}, {"app", 4},
};

// The application context that every part of the program reads by design: the main window
// and its protocol panel with the panel's pages.
const QSet<QString> applicationContext{"mainwindow.h", "bottomwindow.h", "messagetab.h",
                                       "correctiontab.h", "comtable.h"};

// The folder under src/ that a source file belongs to.
QString folderOf(const QString &path)
{
    return path.mid(sourceRoot.size() + 1).section(QLatin1Char('/'), 0, 0);
}

QStringList sourceFiles()
{
    QStringList files;
    QDirIterator it(sourceRoot, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

} // namespace

// Lower layers never include upper ones; a part of a lower layer that must reach the layer
// above lives there (as the task launchers live with their tasks).
class TestSourceLayers : public QObject
{
    Q_OBJECT

private slots:
    void noLayerIncludesOneAboveIt()
    {
        const QStringList files = sourceFiles();
        QMap<QString, QString> folderOfHeader;
        QSet<QString> folders;
        for (const QString &path : files) {
            folders << folderOf(path);
            if (path.endsWith(QLatin1String(".h")))
                folderOfHeader.insert(QFileInfo(path).fileName(), folderOf(path));
        }
        // Every layer is read, so that a moved tree cannot pass unread.
        for (auto it = layerOfFolder.cbegin(); it != layerOfFolder.cend(); ++it)
            QVERIFY2(folders.contains(it.key()), qPrintable(it.key()));
        QVERIFY(folderOfHeader.size() > 150);

        const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""));
        QStringList upward;
        for (const QString &path : files) {
            const QString folder = folderOf(path);
            if (!layerOfFolder.contains(folder))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            int line = 0;
            while (!file.atEnd()) {
                ++line;
                const QRegularExpressionMatch match
                    = include.match(QString::fromUtf8(file.readLine()));
                if (!match.hasMatch())
                    continue;
                const QString header = QFileInfo(match.captured(1)).fileName();
                const QString target = folderOfHeader.value(header);
                if (target.isEmpty() || applicationContext.contains(header))
                    continue;
                if (layerOfFolder.value(target, 0) > layerOfFolder.value(folder))
                    upward << QStringLiteral("%1:%2 includes %3 (%4)")
                                  .arg(path.mid(sourceRoot.size() + 1))
                                  .arg(line)
                                  .arg(header, target);
            }
        }
        QVERIFY2(upward.isEmpty(), qPrintable(upward.join(QLatin1Char('\n'))));
    }
};

TREMLIST_TEST(TestSourceLayers)
#include "tst_sourcelayers.moc"
