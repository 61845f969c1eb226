#pragma once

#include <QLabel>

// A label that shows a value (a count, a time, a word) beside the caption label whose buddy
// it is. Assistive technology reads the text it shows, also when that is empty: for a plain
// label without text it would read the buddy caption's text or the group box's title, as
// if the caption were the value.
class ValueLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ValueLabel)

public:
    explicit ValueLabel(const QString& text, QWidget* parent = nullptr);
};
