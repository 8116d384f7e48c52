#pragma once
// The bytes of a splitter's saved state (as QSplitter::saveState writes them), with every
// field chosen, so that a test can hand a settings store a good or a damaged state.

#include <QByteArray>
#include <QDataStream>
#include <QList>

namespace Fixture {

struct SplitterState {
    qint32 marker = 0xff;
    qint32 version = 1;
    QList<qint32> sizes;
    // The pane count the bytes claim; -1: the number of sizes.
    qint64 claimedPanes = -1;
    bool collapsible = true;
    qint32 handleWidth = -1;
    bool opaque = true;
    qint32 orientation = Qt::Horizontal;
    QByteArray trailing;

    // Panes of 100 pixels whose bytes claim an enormous number of panes: the splitter
    // itself tried to reserve room for them all, which ended the program.
    static SplitterState enormousPaneCount(Qt::Orientation orientation, int panes = 2)
    {
        SplitterState state;
        state.orientation = orientation;
        for (int pane = 0; pane < panes; ++pane)
            state.sizes << 100;
        state.claimedPanes = 0x7ffffff0;
        return state;
    }
    // Two good panes, laid out across a splitter of the orientation own.
    static SplitterState crosswise(Qt::Orientation own)
    {
        SplitterState state;
        state.sizes = {100, 300};
        state.orientation = own == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
        return state;
    }

    QByteArray bytes() const
    {
        QByteArray state;
        QDataStream out(&state, QIODevice::WriteOnly);
        out << marker << version
            << quint32(claimedPanes < 0 ? quint32(sizes.size()) : quint32(claimedPanes));
        for (qint32 size : sizes)
            out << size;
        out << qint8(collapsible) << handleWidth << qint8(opaque) << orientation;
        if (version >= 1)
            out << qint8(0);
        state += trailing;
        return state;
    }
};

} // namespace Fixture
