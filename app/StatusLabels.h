#pragma once

class QLabel;

// The four value labels of the overview page's status group.
struct StatusLabels {
    QLabel* LabelPPn;      // "Processed:"
    QLabel* LabelJfcM;     // "Cleaned:"
    QLabel* LabelLatetime; // "Last clean:"
    QLabel* healthWord;    // "Current state:"
    QLabel* healthIcon;    // its picture, greyed while there is no verdict
};

// Puts the status stored in config.ini into the labels, as the readers return it; "Cleaned:"
// says how much was freed and how much moved to the trash, where the file stores that.
// A failing read throws; the labels filled before it keep their new texts.
void ShowStoredStatus(const StatusLabels& labels);
