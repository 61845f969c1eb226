#pragma once

#include <QCheckBox>

class QAbstractItemView;
class QHeaderView;

// A caption-less select-all box on the left end of a list's header row, over column 0,
// whose caption's leading blanks keep the text clear of it. It moves with column 0 when
// the list scrolls sideways. Only the user's clicks emit clicked().
class HeaderCheckBox final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeaderCheckBox)

public:
    HeaderCheckBox(QAbstractItemView* list, QHeaderView* header);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QHeaderView* m_header;
};
