#pragma once
// The text export formats of fixed columns, one column per record field in CatalogField
// order: the compact and the wide text format. A record line holds every field in its
// column, so that the format description reads the line back as the record; a record
// with a value that its column cannot hold is not written, and the export stops with a
// message that names the record and the field.

#include "catalogexport.h"
#include "exporttext.h"
#include "fixedtext.h"
#include "textcolumn.h"

// The columns of a format and the character that follows each ('\0' for none).
struct ColumnLayout {
    TextColumn columns[FieldNumber];
    char followers[FieldNumber];
};

class ColumnTextFormat : public ExportFormat
{
public:
    int recordBytesBound() const override;
    QString refusal(const CatalogRecord &record, qint64 number) const override;

    using FieldValues = qint64[FieldNumber];

protected:
    // formatName as messages name the format ("wide text format").
    ColumnTextFormat(const char *formatName, const ColumnLayout &layout)
        : formatName(formatName), layout(layout)
    {
    }

    // The value of each field as its column takes it.
    virtual void fieldValues(const CatalogRecord &record, FieldValues &values) const = 0;

private:
    const char *formatName;
    const ColumnLayout &layout;
};

// A column format whose Fields give the values of a record (a static
// Fields::values(record, values)) in the columns of Layout. A template, so that the bounds
// and widths of the columns are constants of the loop that writes a line.
template <class Fields, const ColumnLayout &Layout>
class ColumnTextFormatOf : public ColumnTextFormat
{
public:
    char *writeRecord(char *p, const CatalogRecord &record) const override
    {
        FieldValues values;
        Fields::values(record, values);
#pragma GCC unroll 14
        for (int field = 0; field < FieldNumber; ++field) {
            const TextColumn &column = Layout.columns[field];
            if (!column.holds(values[field]))
                return nullptr;
            p = column.put(p, values[field]);
            if (Layout.followers[field])
                *p++ = Layout.followers[field];
        }
        return FixedText::putText(p, ExportText::lineEnd);
    }

protected:
    explicit ColumnTextFormatOf(const char *formatName) : ColumnTextFormat(formatName, Layout) {}

    void fieldValues(const CatalogRecord &record, FieldValues &values) const override
    {
        Fields::values(record, values);
    }
};

// One line of 41 characters per record, blank-padded integers without separators.
const ColumnTextFormat &compactTextFormat();
// Three header lines, then one line of 68 characters per record.
const ColumnTextFormat &wideTextFormat();
