#pragma once

class QLabel;

// The four value labels of the overview page's status group.
struct StatusLabels {
    QLabel* LabelPPn;      // "Processed:"
    QLabel* LabelJfcM;     // "Cleaned:"
    QLabel* LabelLatetime; // "Last Clear:"
    QLabel* healthWord;    // "Current  State:"
};

// Puts the status stored in config.ini into the labels, exactly as the readers return it;
// "Cleaned:" adds how much of it was freed and how much moved to the trash, when stored.
// A failing read throws; the labels filled before it keep their new texts.
void ShowStoredStatus(const StatusLabels& labels);
