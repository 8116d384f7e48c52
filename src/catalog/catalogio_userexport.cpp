// The user-defined text export: the fields the user chose, in the chosen order.

#include "catalogio.h"

#include "catalogexport.h"
#include "exporttext.h"
#include "fixedtext.h"

namespace {

// The header word of each field, in CatalogField order.
const char *const headerWords[] = {"Year ",     "Month ",     "Day ",   "Hour ", "Min ",
                                   "Sec ",      "Latitude ",  "Longitude ", "Depth ",
                                   "M1 ",       "M2 ",        "M3 ",    "M4 ",
                                   "Intensity "};
static_assert(sizeof headerWords / sizeof headerWords[0] == FieldNumber, "one word per field");

// A five-line comment header and an empty line, then one line per record with each chosen
// field followed by one blank.
class UserTextFormat : public ExportFormat
{
public:
    UserTextFormat(const QVector<CatalogField> &fields, const QString &currentFile)
        : fields(fields), currentFile(currentFile)
    {
    }

    bool header(const ExportSource &, QByteArray &bytes) const override
    {
        const char *const end = ExportText::lineEnd;
        bytes = QByteArray("# Created on ") + ExportText::creationTime() + " by Tremlist program"
            + end + "# Output of ";
        for (const CatalogField field : fields)
            bytes += headerWords[field];
        bytes += QByteArray(end) + "# extracted from file" + end + "# " + currentFile.toLatin1()
            + end + "#" + end + end;
        return true;
    }

    int recordBytesBound() const override
    {
        return int(fields.size()) * (ExportText::fieldBytesBound + 1) + 2;
    }

    char *writeRecord(char *p, const CatalogRecord &record) const override
    {
        for (const CatalogField field : fields) {
            p = ExportText::putField(p, record, field);
            *p++ = ' ';
        }
        return FixedText::putText(p, ExportText::lineEnd);
    }

private:
    QVector<CatalogField> fields;
    QString currentFile;  // the name of the exported catalog as the user knows it
};

} // namespace

bool CatalogIO::exportCatalogText(const QString &fileName, const QVector<int> &fieldOrder,
                                  const QString &currentFile, const QString &source,
                                  PassProgress *progress) const
{
    // Only record fields can be written; the record number is not one of them.
    QVector<CatalogField> fields;
    for (const int field : fieldOrder) {
        if (field >= FieldYear && field < FieldNumber)
            fields.append(CatalogField(field));
    }
    return runCatalogExport(UserTextFormat(fields, currentFile), fileName, source,
                            progress);
}
