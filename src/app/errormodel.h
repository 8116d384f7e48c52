#pragma once
// The item model of the error table: one summary row and one row per error entry, in the
// four columns Record, the hidden check mark, Description and "#". Only the record,
// description and "#" cells carry text.

#include <QStandardItemModel>

class ErrorModel : public QStandardItemModel
{
    Q_OBJECT

public:
    // The table starts with its summary row reading "No input catalog".
    ErrorModel(int rows, int columns, QObject *parent);

    // The summary of a table that shows no check result.
    static QString noCatalogText();

    // Sets the four column titles.
    void setHeaders();
    // The check mark column takes an unchecked mark and ignores the text; the other
    // columns show the text. A cell outside the model is ignored.
    void setCell(int row, int column, const QString &text);
    // Row 0's description and empty vertical header.
    void setSummary(const QString &text);
};
