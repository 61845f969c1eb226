/*
 * Builds a modal form for one scan type and appends the accepted entry to the list model it was
 * given by reference, which must outlive the dialog. Typing in the pattern field refreshes the
 * explanation below it. "Add" trims and checks both texts, and then either shows the refusal and
 * stays open, or appends the row, empties the fields and closes. Nothing is written to a file
 * here.
 */
#include "settings/ui/AddScanTypeDialog.h"

#include "engine/scan/LocationType.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ScanTypeText.h"
#include "widgets/ErrorBox.h"
#include "widgets/WindowFont.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AddScanTypeDialog::AddScanTypeDialog(CheckableListModel& scanTypes, QWidget* parent)
    : QDialog(parent)
    , m_scanTypes(scanTypes)
    , m_filter(new QLineEdit)
    , m_description(new QLineEdit)
    , m_explanation(new QLabel)
    , m_add(new QPushButton(tr("Add")))
    , m_cancel(new QPushButton(tr("Cancel")))
{
    setWindowTitle(tr("Add a junk file type"));
    setFont(windowFont());
    setMinimumSize(347, 211);
    setModal(true);

    auto* hint = new QLabel(tr("Enter a pattern of file names, such as *.bck"));
    // How names and places are matched, and the rule that keeps what a type left off names.
    auto* help = new QLabel(QStringLiteral(
        "A filter with \"/\" names places: ~/.cache/thumbnails/* lists what that folder holds, "
        "each folder with all it holds. A file that a type left off names more exactly is not "
        "listed: with undo histories off, *~ does not list Vim's .notes.txt.un~."));
    for (QLabel* label : {help, m_explanation})
        label->setWordWrap(true);
    auto* filterLabel = new QLabel(tr("Pattern:"));
    filterLabel->setBuddy(m_filter);
    auto* descriptionLabel = new QLabel(tr("Description:"));
    descriptionLabel->setBuddy(m_description);

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(10);
    fields->addWidget(filterLabel, 0, 0);
    fields->addWidget(m_filter, 0, 1);
    fields->addWidget(m_explanation, 1, 1);
    fields->addWidget(descriptionLabel, 2, 0);
    fields->addWidget(m_description, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {m_add, m_cancel}) {
        // QDialog makes its push buttons auto-default, which would let Enter press one of them;
        // this keeps to the rule in keyPressEvent.
        button->setAutoDefault(false);
        button->setMinimumWidth(80);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->addWidget(hint);
    layout->addSpacing(8);
    layout->addLayout(fields);
    layout->addSpacing(8);
    layout->addWidget(help);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(m_filter, m_description);
    setTabOrder(m_description, m_add);
    setTabOrder(m_add, m_cancel);

    // Runs on programmatic changes too, so the clear() after a successful add also empties the
    // explanation.
    connect(m_filter, &QLineEdit::textChanged, this, [this](const QString& filter) {
        m_explanation->setText(
            filter.trimmed().isEmpty() ? QString() : LocationType::explain(filter.trimmed()));
    });
    connect(m_add, &QPushButton::clicked, this, &AddScanTypeDialog::addClicked);
    connect(m_cancel, &QPushButton::clicked, this, &AddScanTypeDialog::cancelClicked);
}

void AddScanTypeDialog::addClicked()
{
    // The emptiness test looks at the text as typed: blanks alone pass it.
    if (m_filter->text().isEmpty())
        return;
    const QString filter = m_filter->text().trimmed();
    const QString description = m_description->text().trimmed();
    // The pattern is checked first and its refusal wins; the description is looked at only when
    // the pattern passed, so one box shows one reason.
    QString refusal = ScanTypeText::filterRefusal(filter);
    if (refusal.isEmpty() && !ScanTypeText::isStorable(description))
        refusal = ScanTypeText::refusal();
    if (!refusal.isEmpty()) {
        showErrorBox(this, refusal);
        return;
    }
    // The new row is ticked, with the pattern as caption, the description as sub-item 0 and "0" as
    // sub-item 1. Typing " *.bck " therefore adds the caption "*.bck".
    m_scanTypes.appendRow({true, filter, {description, QStringLiteral("0")}});
    // The same dialog object is opened again later, so the fields are emptied here; a refused
    // entry returns earlier and keeps its text for correction.
    m_filter->clear();
    m_description->clear();
    accept();
}

void AddScanTypeDialog::cancelClicked()
{
    reject();
}

void AddScanTypeDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would click the default button on Enter and reject on Escape. Accepting the event
    // without passing it on stops both, and other keys keep their usual handling.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
