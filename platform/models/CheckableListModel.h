#pragma once

#include "platform/fs/ScannedEntry.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// Rows with a check state, a caption and ordered sub-item texts, under captioned columns:
// the one model behind every list of the application (scan roots, junk-file types,
// history, drives and the result lists). Column 0 shows the caption and the check box,
// column c > 0 shows sub-item c - 1.
//
// Result lists hold a million rows, so a row is stored compactly: its texts as one UTF-8
// block, and beside them, only when the texts cannot carry it losslessly, the exact bytes
// of the file path it stands for.
class CheckableListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CheckableListModel)

public:
    struct Row {
        bool checked = false;
        QString caption;
        QStringList subItems;
        // The file path as the file system spells it, when its text does not give back
        // exactly these bytes.
        QByteArray exactPath = {};
        // For a row that stands for a scanned entry: how a delete reaches it again.
        qsizetype rootLength = 0;
        EntryIdentity folder = {};
        EntryIdentity entry = {};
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

    QString caption(int row) const;
    void setCaption(int row, const QString& caption);
    QString subItem(int row, int index) const; // empty when the row has no such sub-item
    QStringList subItems(int row) const;
    void setSubItem(int row, int index, const QString& text);
    Row row(int row) const;

    // The exact bytes of the path shown in sub-item `index`: the stored exact path when
    // there is one, else the sub-item's text in the file system's encoding.
    QByteArray exactPath(int row, int index) const;
    // The scanned entry a row stands for, its path from exactPath(row, index).
    ScannedEntry scannedEntry(int row, int index) const;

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
        QByteArray exactPath;
        qsizetype rootLength = 0;
        EntryIdentity folder;
        EntryIdentity entry;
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
