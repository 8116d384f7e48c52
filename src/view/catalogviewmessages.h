#pragma once
// The texts the catalog table shows: its message boxes and the catalog information.

#include <QCoreApplication>
#include <QString>

namespace CatalogViewMessage {

// The jump to a record found no row carrying the number; %1 is the number.
inline QString recordNotFound(int number)
{
    return QStringLiteral("Has not found record  (# %1)  ").arg(number);
}

// An error entry's record is not among the rows after the jump to it; %1 is the number.
inline QString errorRecordNotFound(int number)
{
    return QStringLiteral("Has not found the error record  (# %1)  ").arg(number);
}

// A Tools command refused for a catalog that may not be in time order.
inline QString catalogNotSorted()
{
    return QStringLiteral("Catalog is not sorted");
}

// Paste and Insert row refused; the texts go through the catalog table's translations.
inline QString pasteShapeDiffers()
{
    return QCoreApplication::translate("CatTable",
                                       "The information cannot be pasted because the copy and "
                                       "paste areas aren't the same size.");
}
inline QString pasteBeyondSegment()
{
    return QCoreApplication::translate("CatTable",
                                       "The information cannot be pasted because the paste area "
                                       "size is out of veiw buffer table.");
}
inline QString insertNeedsOneRow()
{
    return QCoreApplication::translate("CatTable",
                                       "The information cannot be inserted because the selected "
                                       "area must contain just one row.");
}

// Segment saving: the question before an edited segment is left, the question before its
// edits are dropped, the notice that there are none, and the refusal to save a catalog
// without records.
inline QString saveSegmentQuestion()
{
    return QStringLiteral("The catalog view segment has been modified.\n Do you want to save your changes?");
}
inline QString dropSegmentQuestion()
{
    return QStringLiteral("Do you want remove all catalog view segment changes?");
}
inline QString segmentNotModified()
{
    return QStringLiteral("The catalog view segment has not been modified.");
}
inline QString saveWouldEmptyCatalog()
{
    return QStringLiteral("After saving catalog will not contain records.Save canceled.");
}

// After a read error on the attached catalog: what keeps the work, and the offer to read it
// again.
inline QString readAgainQuestion()
{
    return QStringLiteral("The catalog could not be read; it stays in the work folder with "
                          "all changes, and Save or Save As copies it.\n"
                          "Do you want to read it again?");
}

// The corrections log: its title, and the line that stands for it once the corrections
// page is full (%1 is the page size).
inline QString correctionsTitle() { return QStringLiteral("*** Catalog Correction Records ***"); }
inline QString correctionsStopLine(int limit)
{
    return QStringLiteral("Stop info: number of correction lines more than %1 ... \n").arg(limit);
}

// The Info text: the catalog's end records and size, then the view segment's.
inline QString catalogInfoText(const QString &firstDate, const QString &lastDate, int count)
{
    return QStringLiteral("Current catalog:\n\nFirst record:\ndate: %1\n").arg(firstDate)
        + QStringLiteral("Last record:\ndate: %1\nCatalog size: %2\n")
              .arg(lastDate, QString::number(count));
}
inline QString segmentInfoText(const QString &firstDate, int firstNumber, const QString &lastDate,
                               int lastNumber, int size)
{
    return QStringLiteral("View segment:\n\nFirst record:\ndate: %1  number: %2\n")
               .arg(firstDate, QString::number(firstNumber))
        + QStringLiteral("Last record:\ndate: %1  number: %2\n")
              .arg(lastDate, QString::number(lastNumber))
        + QStringLiteral("Segment size: %1").arg(size);
}

} // namespace CatalogViewMessage
