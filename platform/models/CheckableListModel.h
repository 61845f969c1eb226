#pragma once

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Rows with a check state, a caption and ordered sub-item texts, under captioned columns:
// the model behind the lists of texts of the application (scan roots, junk-file types,
// history, drives). Column 0 shows the caption and the check box, column c > 0 shows
// sub-item c - 1. A row's texts are stored as one UTF-8 block. (The result lists, whose rows
// are found entries, have a model of their own: ResultListModel.)
class CheckableListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableListModel)

public:
    struct Row {
        bool checked = false;
        QString caption;
        QStringList subItems;
    };

    explicit CheckableListModel(const QStringList& columnCaptions = {}, QObject* parent = nullptr);

    // Columns
    int columnCount(const QModelIndex& parent = {}) const override;
    QString columnCaption(int column) const;
    void setColumnCaptions(const QStringList& captions);

    // Rows
    int rowCount(const QModelIndex& parent = {}) const override;
    void appendRow(const Row& row);
    void appendRows(const QList<Row>& rows);
    void removeRowAt(int row);
    void clear();

    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    void setAllChecked(bool checked);
    int checkedCount() const;
    // The captions of the checked rows, in row order.
    QStringList checkedCaptions() const;

    QString caption(int row) const;
    void setCaption(int row, const QString& caption);
    QString subItem(int row, int index) const; // empty when the row has no such sub-item
    QStringList subItems(int row) const;
    void setSubItem(int row, int index, const QString& text);
    Row row(int row) const;

    // Whether the user may edit captions in place (off by default).
    void setCaptionsEditable(bool editable);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

signals:
    // A single row's check state changed (by the user or by setChecked).
    void checkStateChanged(int row, bool checked);
    // Every row's check state was set at once (setAllChecked).
    void allCheckStatesChanged(bool checked);

private:
    struct StoredRow {
        QByteArray texts; // caption and sub-items, UTF-8, each followed by 0xFF
        bool checked = false;
    };

    static StoredRow store(const Row& row);
    static QStringList unpack(const QByteArray& texts);
    static QString field(const QByteArray& texts, int position);
    bool validRow(int row) const { return row >= 0 && row < int(m_rows.size()); }

    QStringList m_columns;
    std::vector<StoredRow> m_rows;
    bool m_captionsEditable = false;
};
