// The project file reader: the input is a whole project file. Checks, against a model of
// the format walked here byte by byte, whether the file loads, how many values the set
// then holds, that a loaded set is complete, and that saving and loading it again gives
// the same values and the same bytes.

#include "fuzzsupport.h"
#include "projectparameters.h"
#include "propertyenumvalue.h"
#include "propertytransformfunction.h"
#include "propertyvalue.h"

#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <set>

namespace {

struct Model {
    bool valid = false;
    int pairs = 0;
    std::vector<qint32> ids;
};

// Magic, version, then pairs of an id and a text (a byte count, 0xFFFFFFFF for none,
// and that many bytes, an even number) that fill the file exactly.
Model modelOf(const uint8_t *data, size_t size)
{
    Model model;
    if (size < 8 || qFromBigEndian<quint32>(data) != ProjectParameters::fileMagic)
        return model;
    size_t position = 8;
    while (position < size) {
        if (size - position < 8)
            return model;
        model.ids.push_back(qint32(qFromBigEndian<quint32>(data + position)));
        const quint32 bytes = qFromBigEndian<quint32>(data + position + 4);
        position += 8;
        if (bytes == 0xFFFFFFFFu)
            continue;
        if ((bytes & 1) || bytes > size - position)
            return model;
        position += bytes;
    }
    model.valid = true;
    return model;
}

bool sameValues(const ProjectParameters &a, const ProjectParameters &b)
{
    if (a.values.size() != b.values.size())
        return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const PropertyValue *x = a.values[i];
        const PropertyValue *y = b.values[i];
        if (x->id != y->id || x->type != y->type || x->value != y->value
            || x->value.isNull() != y->value.isNull())
            return false;
    }
    return true;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    Fuzz::require(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::Session &session = Fuzz::session();
    Fuzz::SilentPrompt &prompt = session.prompt;
    static const std::set<int> knownIds = [] {
        const ProjectParameters defaults;
        std::set<int> ids;
        for (const PropertyValue *value : defaults.values)
            ids.insert(value->id);
        return ids;
    }();

    const QString input = session.write(QStringLiteral("input.pro"), data, size);

    const Model model = modelOf(data, size);
    prompt.messages = 0;
    const ProjectParameters set(input);
    Fuzz::require(set.valid == model.valid);
    Fuzz::require(prompt.messages == (model.valid ? 0 : 1));
    if (!set.valid) {
        Fuzz::require(set.values.empty() && set.convertModes.isEmpty() && !set.projectAction);
        return 0;
    }

    // Every pair of a known id, then every parameter that the file lacked.
    std::set<int> present;
    size_t known = 0;
    for (qint32 id : model.ids) {
        if (knownIds.count(id)) {
            ++known;
            present.insert(id);
        }
    }
    Fuzz::require(set.values.size() == known + knownIds.size() - present.size());
    Fuzz::require(set.convertModes.size() == 4);
    for (int k = 0; k < 4; ++k) {
        Fuzz::require(set.convertModes[k] && set.convertModes[k]->id == 1001 + k);
        Fuzz::require(set.convertFunctions[size_t(k)].size() == 4);
        for (int j = 0; j < 4; ++j) {
            const PropertyTransformFunction *function = set.convertFunctions[size_t(k)][j];
            Fuzz::require(function && function->id == 1005 + 4 * k + j);
            Fuzz::require(function->magnitudeIndex >= 0 && function->magnitudeIndex <= 3);
        }
    }
    Fuzz::require(set.projectAction && set.projectCatalog && set.mergeAddInList
            && set.substituteAddInList && set.compareReference && set.compareMode
            && set.curDocDefDoc && set.projectKind && set.rangeLatMin
            && set.subcatalogMagnitudeFunction4);

    const QString first = session.scratch.filePath(QStringLiteral("first.pro"));
    const QString second = session.scratch.filePath(QStringLiteral("second.pro"));
    Fuzz::require(set.save(first));
    const ProjectParameters reloaded(first);
    Fuzz::require(reloaded.valid && sameValues(set, reloaded));
    Fuzz::require(reloaded.save(second));
    Fuzz::require(fileBytes(first) == fileBytes(second));
    Fuzz::require(prompt.messages == 0);
    return 0;
}
