#pragma once

#include <QCheckBox>

class QAbstractItemView;
class QHeaderView;

// A caption-less select-all box on the left end of a list's header row, over column 0,
// whose caption's leading blanks keep the text clear of it. It moves with column 0 when
// the list scrolls sideways. Only the user's clicks emit clicked(), and Ctrl+A in the list,
// which ticks the box as a click would.
//
// It is a sibling of the list placed over the header, not a child of the header: a list's
// accessible interface lists only its cells and headers, so a box inside it would be out of
// reach of assistive technology. As a sibling it is an ordinary focusable check box, next
// after the list in the Tab order, that assistive technology sees with its state.
class HeaderCheckBox final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeaderCheckBox)

public:
    // The list must have its parent already: the box goes beside it.
    HeaderCheckBox(QAbstractItemView* list, QHeaderView* header);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QAbstractItemView* m_list;
    QHeaderView* m_header;
    bool m_inSight = true; // column 0's left end is in the header's view
};
