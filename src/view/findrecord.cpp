/*
 * Lets the user jump to a record of the catalog table by number or by time. setCatalogRange fills
 * the labels and limits both inputs to the open catalog, and has to run before the dialog is
 * useful. The two search slots then turn an input into a record number and pass it to the table's
 * gotoRecord; the time search goes through the table's time index first. Window position and size
 * go to the main window on closing and are read back when the next dialog is built.
 */
#include "findrecord.h"

#include "calendar.h"
#include "cattable.h"
#include "mainwindow.h"
#include "storedgeometry.h"

#include <QCloseEvent>
#include <QDateTimeEdit>

namespace {

QString spanText(QString iso)
{
    return iso.replace(QLatin1Char('-'), QLatin1Char('/')).replace(QLatin1Char('T'),
                                                                   QLatin1Char(' '));
}

} // namespace

FindRecord::FindRecord(CatTable *table) : QDialog(nullptr), table(table)
{
    // The dialog has no parent widget, so it would not take over the table's font by itself.
    setFont(table->font());
    setupUi(this);
    cancelButton->setFocus();
    setWindowIcon(QIcon(QStringLiteral(":/images/icon.png")));
    setModal(false);
    cancelButton->setDefault(true);
    // Connected to close, not to reject, because reject is overridden to do nothing.
    connect(cancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(toolButtonTimeSearch, &QPushButton::clicked, this, &FindRecord::timeSearch);
    connect(toolButtonNimberSearch, &QPushButton::clicked, this, &FindRecord::numberSearch);
    connect(spinBoxNumber, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &FindRecord::valChanged);
    connect(dateTimeEdit, &QDateTimeEdit::dateTimeChanged, this, &FindRecord::dateChanged);
    const QIcon find(QStringLiteral(":/images/find.png"));
    toolButtonTimeSearch->setIcon(find);
    toolButtonNimberSearch->setIcon(find);
    if (const MainWindow *window = MainWindow::instance) {
        StoredGeometry{window->viewSegmentCatalogPos, window->viewSegmentCatalogSize}.applyTo(
            *this);
    }
    lastNumber = 1;
    lastDateTime = QDateTime();
    spinBoxNumber->setValue(lastNumber);
}

FindRecord::~FindRecord() = default;

QDateTime FindRecord::earliestEditable()
{
    return QDateTime(QDate(100, 1, 1), QTime(0, 0, 0));
}

QDateTime FindRecord::latestEditable()
{
    return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59));
}

QDateTime FindRecord::editableDateTime(const QString &iso)
{
    const QString datePart = iso.section(QLatin1Char('T'), 0, 0);
    const QStringList date = datePart.split(QLatin1Char('-'));
    const QStringList time = iso.section(QLatin1Char('T'), 1).split(QLatin1Char(':'));
    // A negative year writes a '-' of its own: no date the edit holds comes before it.
    if (date.size() != 3)
        return earliestEditable();
    // Text that is not an integer reads as 0, so an unreadable year also ends at the earliest
    // date.
    const int year = date.at(0).toInt();
    if (year < earliestEditable().date().year())
        return earliestEditable();
    if (year > latestEditable().date().year())
        return latestEditable();
    const int month = qBound(1, date.at(1).toInt(), 12);
    // The month is bounded first so that daysInMonth gets a real month: 2001-02-31 becomes
    // 2001-02-28.
    const int day = qBound(1, date.at(2).toInt(), QDate(year, month, 1).daysInMonth());
    // A missing time part is an empty string here and counts as 0; a second of 60 becomes 59.
    const QTime at(qBound(0, time.value(0).toInt(), 23), qBound(0, time.value(1).toInt(), 59),
                   qBound(0, time.value(2).toInt(), 59));
    return QDateTime(QDate(year, month, day), at);
}

void FindRecord::setCatalogRange(const QString &first, const QString &last, int count)
{
    textLabelBegin->setText(tr("First: %1").arg(spanText(first)));
    textLabelEnd->setText(tr("Last: %1").arg(spanText(last)));
    textLabelStart->setText(tr("First: %1").arg(1));
    textLabelFinish->setText(tr("Last: %1").arg(count));
    dateTimeEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd hh:mm:ss"));

    // A catalog without records has nothing to search.
    const bool records = !first.isEmpty() && !last.isEmpty() && count > 0;
    for (QWidget *search : {static_cast<QWidget *>(dateTimeEdit),
                            static_cast<QWidget *>(toolButtonTimeSearch),
                            static_cast<QWidget *>(spinBoxNumber),
                            static_cast<QWidget *>(toolButtonNimberSearch)})
        search->setEnabled(records);

    // The range starts at 1 even for an empty catalog, which keeps minimum and maximum in order.
    spinBoxNumber->setRange(1, qMax(1, count));
    // lastNumber is the value left by the previous call. If it was 50 and the catalog now has 20
    // records, setRange has already cut the box to 20, and this moves it to 1.
    if (lastNumber < 1 || lastNumber > count)
        spinBoxNumber->setValue(1);
    lastNumber = spinBoxNumber->value();

    if (records) {
        // A catalog kept newest first spans from its last record to its first one; taken
        // the other way round the edit would hold the first record's time alone.
        const QDateTime firstTime = editableDateTime(first);
        const QDateTime lastTime = editableDateTime(last);
        const QDateTime earliest = qMin(firstTime, lastTime);
        const QDateTime latest = qMax(firstTime, lastTime);
        dateTimeEdit->setDateTimeRange(earliest, latest);
        // The time chosen earlier survives an update as long as it lies in the new span. On the
        // first call lastDateTime is invalid, so the edit starts at the first record's time.
        if (!lastDateTime.isValid() || lastDateTime < earliest || lastDateTime > latest)
            dateTimeEdit->setDateTime(firstTime);
        lastDateTime = dateTimeEdit->dateTime();
    }
    // Changing the inputs above can fire valChanged or dateChanged, which make a search button the
    // default; this gives the role back to Cancel.
    cancelButton->setDefault(true);
}

void FindRecord::valChanged(int)
{
    // After a change of the number, Enter runs the number search; dateChanged does the same for
    // the time search.
    toolButtonNimberSearch->setDefault(true);
}

void FindRecord::dateChanged(const QDateTime &)
{
    toolButtonTimeSearch->setDefault(true);
}

void FindRecord::numberSearch()
{
    table->gotoRecord(spinBoxNumber->value());
}

void FindRecord::timeSearch()
{
    const QDateTime at = dateTimeEdit->dateTime();
    const QDate date = at.date();
    const QTime time = at.time();
    // The key is whole minutes plus the seconds as hundredths, so 30 seconds add 0.30, not 0.5. It
    // must be built like the keys of the time index to compare with them.
    const TimeKey key =
        double(dateToMinutes64(date.year(), date.month(), date.day(), time.hour(), time.minute()))
        + time.second() / 100.0;
    const TimeIndex &index = table->timeIndex;
    // Must come before the search, since size() - 1 on an empty index gives no usable position.
    if (index.empty())
        return;
    // Past the last key the nearest record is the last one in time.
    const std::size_t found = qMin(index.lowerBound(key), index.size() - 1);
    // The index counts records from 0, gotoRecord from 1.
    table->gotoRecord(index[found].record + 1);
}

void FindRecord::reject()
{
    // Escape leaves the dialog open; Cancel and the close button hide it.
}

// The base class's handler calls reject and ignores the event if the dialog is still visible. With
// reject empty the dialog could then not be closed, so the event is accepted here without calling
// the base.
void FindRecord::closeEvent(QCloseEvent *event)
{
    if (MainWindow *window = MainWindow::instance) {
        window->viewSegmentCatalogPos = pos();
        window->viewSegmentCatalogSize = size();
    }
    event->accept();
}
