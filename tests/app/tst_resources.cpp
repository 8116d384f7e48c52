#include "resources.h"
#include "testregistry.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>

#include <iterator>

namespace {

struct ImageName {
    const char *name;
    QSize size;
};

// Every image name the program uses, under ":/images/", with the size it is drawn at.
const QSize toolbarSize(22, 22);
const QSize numberSize(24, 24);
const ImageName imageNames[] = {
    // Main window actions, the What's This texts and the task icons of the project tree.
    {"fileimport.png", toolbarSize}, {"open.png", toolbarSize}, {"fileclose.png", toolbarSize},
    {"save.png", toolbarSize}, {"saveas.png", toolbarSize}, {"saveall.png", toolbarSize},
    {"fileexport.png", toolbarSize}, {"exit.png", toolbarSize}, {"helpt.png", toolbarSize},
    {"help.png", toolbarSize}, {"settings.png", toolbarSize},
    {"project_new.png", toolbarSize}, {"project_open.png", toolbarSize},
    {"project_edit.png", toolbarSize}, {"exec.png", toolbarSize},
    {"project_close.png", toolbarSize}, {"project_save.png", toolbarSize},
    {"project_saveas.png", toolbarSize},
    {"cut.png", toolbarSize}, {"copy.png", toolbarSize}, {"paste.png", toolbarSize},
    {"undo.png", toolbarSize}, {"redo.png", toolbarSize}, {"viewmag+.png", toolbarSize},
    {"viewmag-.png", toolbarSize}, {"delete.png", toolbarSize},
    {"insert_table_row.png", toolbarSize},
    {"view-segment-find.png", toolbarSize}, {"view-segment-info.png", toolbarSize},
    {"view-segment-save.png", toolbarSize}, {"view-segment-rem.png", toolbarSize},
    {"error.png", toolbarSize}, {"duplicate.png", toolbarSize}, {"magnitude.png", toolbarSize},
    {"sample.png", toolbarSize}, {"mergecell.png", toolbarSize}, {"append.png", toolbarSize},
    {"comp.png", toolbarSize}, {"checksort.png", toolbarSize}, {"sort.png", toolbarSize},
    {"hist.png", toolbarSize},
    {"savecom.png", toolbarSize}, {"saveascom.png", toolbarSize}, {"preview.png", toolbarSize},
    // Project tree markers.
    {"catalog.png", toolbarSize}, {"notexists.png", toolbarSize},
    // Bottom panel tabs.
    {"errortab.png", toolbarSize}, {"exectab.png", toolbarSize}, {"editproc.png", toolbarSize},
    // Help browser.
    {"print.png", toolbarSize}, {"back.png", toolbarSize}, {"forward.png", toolbarSize},
    {"home.png", toolbarSize}, {"new.png", toolbarSize},
    // Catalog view paging and the find dialog.
    {"top.png", toolbarSize}, {"bottom.png", toolbarSize}, {"start.png", toolbarSize},
    {"finish.png", toolbarSize}, {"find.png", toolbarSize},
    // Histogram panel.
    {"pdf.png", toolbarSize}, {"exel.png", toolbarSize}, {"histXY.png", toolbarSize},
    {"histX.png", toolbarSize}, {"histY.png", toolbarSize}, {"zoom-in.png", toolbarSize},
    {"log.png", toolbarSize}, {"scale.png", toolbarSize},
    // The reset button of a property editor, shown at 8 by 8.
    {"resetproperty.png", QSize(16, 16)},
    // Window icon, about boxes and wizard page logos.
    {"icon.png", QSize(64, 64)}, {"iconLogo.png", QSize(90, 150)},
    {"qwtwidget.png", QSize(60, 60)}, {"wizardnew.png", QSize(64, 64)},
    {"wizardedit.png", QSize(64, 64)},
    // Field order pictures of the text export dialog.
    {"numbers/one.png", numberSize}, {"numbers/two.png", numberSize},
    {"numbers/three.png", numberSize}, {"numbers/four.png", numberSize},
    {"numbers/five.png", numberSize}, {"numbers/six.png", numberSize},
    {"numbers/seven.png", numberSize}, {"numbers/eight.png", numberSize},
    {"numbers/nine.png", numberSize}, {"numbers/ten.png", numberSize},
    {"numbers/eleven.png", numberSize}, {"numbers/tvelve.png", numberSize},
    {"numbers/thirteen.png", numberSize}, {"numbers/fourteen.png", numberSize},
    {"numbers/empties.png", numberSize}, {"numbers/empty.png", numberSize},
};

QString resourcePath(const char *name)
{
    return QStringLiteral(":/images/") + QLatin1String(name);
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTremlistResources(); }

    void images_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const ImageName &image : imageNames)
            QTest::newRow(image.name) << resourcePath(image.name) << image.size;
    }

    // Each image loads at its size, and is a drawn shape on a transparent ground: a
    // failed or empty rendering would be all clear, an unmasked one have no clear pixel.
    void images()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path));
        QCOMPARE(pixmap.size(), size);
        const QIcon icon(path);
        QVERIFY(!icon.isNull());
        QVERIFY(icon.availableSizes().contains(size));

        const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        int clear = 0;
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                clear += alpha == 0;
                opaque += alpha >= 128;
            }
        }
        QVERIFY2(clear > 0, qPrintable(path));
        QVERIFY2(opaque * 25 >= image.width() * image.height(), qPrintable(path));
    }

    // The compiled-in set is exactly the list: no name is missing and no image is unused.
    void noOtherImages()
    {
        QSet<QString> listed;
        for (const ImageName &image : imageNames)
            listed.insert(resourcePath(image.name));
        QCOMPARE(listed.size(), int(std::size(imageNames)));

        QSet<QString> compiled;
        QDirIterator it(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            compiled.insert(it.next());
        QCOMPARE(compiled, listed);
        QVERIFY(QFileInfo(QStringLiteral(":/images/numbers")).isDir());
    }
};

TREMLIST_TEST(TestResources)
#include "tst_resources.moc"
