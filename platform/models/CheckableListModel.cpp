/*
 * Keeps each row's caption and sub-items packed in one byte block and serves them to Qt views as
 * table cells. store() writes the block, field() reads one text from it and unpack() the whole
 * row, so these three must agree on the layout. Edits from a view enter through setData(), which
 * hands them to the same setters the program calls, and these emit the change signals. An unknown
 * row reads as empty and is left out of changes.
 */
#include "platform/models/CheckableListModel.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Ends each text in a row's block. UTF-8 never holds this byte, so a text may hold any
// character, a NUL included (hand-edited data files have them, and write them back).
constexpr char TextEnd = '\xFF';

// A stored text. QString::fromUtf8 takes a leading U+FEFF for a byte-order mark and drops
// it, but here it is a character of the text (a history row or record may begin with one).
QString textAt(const QByteArray& texts, qsizetype start, qsizetype end)
{
    const QByteArrayView text(texts.constData() + start, end - start);
    if (!text.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(text);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder(text);
}

} // namespace

CheckableListModel::CheckableListModel(const QStringList& columnCaptions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(columnCaptions)
{}

int CheckableListModel::columnCount(const QModelIndex& parent) const
{
    // Cells have no children in a table, so a valid parent has no columns.
    return parent.isValid() ? 0 : int(m_columns.size());
}

QString CheckableListModel::columnCaption(int column) const
{
    return m_columns.value(column);
}

void CheckableListModel::setColumnCaptions(const QStringList& captions)
{
    // A reset, as the number of columns may change along with their texts; views lose their
    // selection with it.
    beginResetModel();
    m_columns = captions;
    endResetModel();
}

int CheckableListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

CheckableListModel::StoredRow CheckableListModel::store(const Row& row)
{
    StoredRow stored;
    stored.checked = row.checked;
    stored.texts = row.caption.toUtf8();
    // Written even after an empty caption, so a stored block is never empty; subItems() and row()
    // rely on that when they take the first field.
    stored.texts += TextEnd;
    for (const QString& text : row.subItems) {
        stored.texts += text.toUtf8();
        stored.texts += TextEnd;
    }
    // Gives back the spare room left by appending, as the block is kept as long as the row.
    stored.texts.squeeze();
    return stored;
}

QStringList CheckableListModel::unpack(const QByteArray& texts)
{
    QStringList fields;
    qsizetype start = 0;
    while (start < texts.size()) {
        const qsizetype end = texts.indexOf(TextEnd, start);
        // Each text has its end byte, so `end` is found. With | for that byte, "a||b|" yields "a",
        // "" and "b".
        fields += textAt(texts, start, end);
        start = end + 1;
    }
    return fields;
}

QString CheckableListModel::field(const QByteArray& texts, int position)
{
    qsizetype start = 0;
    // Skips one text per step: in "ab|c|", with | for the end byte, position 1 moves start to 3,
    // and position 2 moves it to 5, the block's size, which reads as empty.
    for (; position > 0 && start < texts.size(); --position)
        start = texts.indexOf(TextEnd, start) + 1;
    if (start >= texts.size())
        return {};
    return textAt(texts, start, texts.indexOf(TextEnd, start));
}

void CheckableListModel::appendRow(const Row& row)
{
    appendRows({row});
}

void CheckableListModel::appendRows(const QList<Row>& rows)
{
    if (rows.isEmpty())
        return;
    const int first = int(m_rows.size());
    // Both ends count: 3 rows added to 5 are rows 5 to 7.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    // Grow geometrically: reserving the exact size would move every stored row again with
    // each batch, which makes filling a long list quadratic.
    const size_t needed = m_rows.size() + size_t(rows.size());
    // With 100 rows in room for 100, a batch of 10 reserves 200, so the next batches fit without
    // moving rows.
    if (needed > m_rows.capacity())
        m_rows.reserve(std::max(needed, 2 * m_rows.capacity()));
    for (const Row& row : rows)
        m_rows.push_back(store(row));
    endInsertRows();
}

void CheckableListModel::removeRowAt(int row)
{
    if (!validRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void CheckableListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    // Clearing a vector keeps its memory; this asks for it to be given back.
    m_rows.shrink_to_fit();
    endResetModel();
}

bool CheckableListModel::isChecked(int row) const
{
    return validRow(row) && m_rows[row].checked;
}

void CheckableListModel::setChecked(int row, bool checked)
{
    // A state the row already has emits nothing, so a slot that sets the same state again does not
    // loop.
    if (!validRow(row) || m_rows[row].checked == checked)
        return;
    m_rows[row].checked = checked;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
    emit checkStateChanged(row, checked);
}

void CheckableListModel::setAllChecked(bool checked)
{
    for (StoredRow& row : m_rows)
        row.checked = checked;
    // One change covers the whole column instead of one per row. An empty model has no cell to
    // name here, yet allCheckStatesChanged is still emitted.
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(int(m_rows.size()) - 1, 0), {Qt::CheckStateRole});
    emit allCheckStatesChanged(checked);
}

int CheckableListModel::checkedCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const StoredRow& row) { return row.checked; }));
}

QStringList CheckableListModel::checkedCaptions() const
{
    QStringList captions;
    for (int row = 0; row < rowCount(); ++row) {
        if (isChecked(row))
            captions += caption(row);
    }
    return captions;
}

QString CheckableListModel::caption(int row) const
{
    return validRow(row) ? field(m_rows[row].texts, 0) : QString();
}

QString CheckableListModel::subItem(int row, int index) const
{
    // Position 0 is the caption, so sub-item 0 lies at position 1; without the check, index -1
    // would return the caption.
    return validRow(row) && index >= 0 ? field(m_rows[row].texts, index + 1) : QString();
}

QStringList CheckableListModel::subItems(int row) const
{
    if (!validRow(row))
        return {};
    QStringList fields = unpack(m_rows[row].texts);
    fields.removeFirst();
    return fields;
}

CheckableListModel::Row CheckableListModel::row(int row) const
{
    if (!validRow(row))
        return {};
    QStringList fields = unpack(m_rows[row].texts);
    const QString caption = fields.takeFirst();
    return {m_rows[row].checked, caption, fields};
}

void CheckableListModel::setCaption(int row, const QString& caption)
{
    if (!validRow(row))
        return;
    // A new text may differ in length, so the row is unpacked, changed and packed again. `this->`
    // is needed because the parameter hides the method.
    Row changed = this->row(row);
    changed.caption = caption;
    m_rows[row].texts = store(changed).texts;
    const QModelIndex cell = index(row, 0);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void CheckableListModel::setSubItem(int row, int index, const QString& text)
{
    if (!validRow(row) || index < 0)
        return;
    Row changed = this->row(row);
    // Pads with empty texts: setting index 2 in a row with one sub-item first adds two.
    while (changed.subItems.size() <= index)
        changed.subItems += QString();
    changed.subItems[index] = text;
    m_rows[row].texts = store(changed).texts;
    const QModelIndex cell = this->index(row, index + 1);
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole});
}

void CheckableListModel::setCaptionsEditable(bool editable)
{
    // Views are not told; flags() answers by the new value when next asked.
    m_captionsEditable = editable;
}

QVariant CheckableListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !validRow(index.row()))
        return {};
    const StoredRow& stored = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Columns match positions in the block, the caption being 0; a column past the row's texts
        // reads as empty.
        return field(stored.texts, index.column());
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return stored.checked ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool CheckableListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Sub-items cannot be changed through a view, only by setSubItem().
    if (!index.isValid() || !validRow(index.row()) || index.column() != 0)
        return false;
    if (role == Qt::CheckStateRole) {
        // A partial check counts as unchecked. setChecked() emits the signals, so none are emitted
        // here.
        setChecked(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
        return true;
    }
    if (role == Qt::EditRole && m_captionsEditable) {
        setCaption(index.row(), value.toString());
        return true;
    }
    return false;
}

Qt::ItemFlags CheckableListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == 0) {
        flags |= Qt::ItemIsUserCheckable;
        if (m_captionsEditable)
            flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QVariant CheckableListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return columnCaption(section);
    // Row headers and other roles get Qt's default, which numbers rows from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}
