#include "app/AppWindows.h"

#include "app/AboutWindow.h"
#include "app/DataFolderWatch.h"
#include "app/OverviewPage.h"
#include "app/StatusLabels.h"
#include "platform/desktop/DataFolder.h"
#include "platform/error/PlatformError.h"
#include "platform/models/CheckableListModel.h"
#include "settings/ui/AddScanTypeDialog.h"
#include "settings/ui/HistoryPage.h"
#include "settings/ui/OptionsDialog.h"
#include "widgets/ErrorBox.h"

AppWindows::AppWindows(MainWindow::Hooks hooks)
    // The options dialog's controls come first because the main window's clean runs hold
    // its lists; its creation step, the loading of the settings, still runs after the main
    // window's.
    : m_options(std::make_unique<OptionsDialog>())
    , m_main(std::make_unique<MainWindow>(*m_options, std::move(hooks)))
{
    // A failing creation step is reported; the remaining windows are still created.
    runGuarded(nullptr, [this] { m_main->initialise(); });
    runGuarded(nullptr, [this] { m_options->initialise(); });
    // Said once per start: a Quick Clean then walks only the folders that are left.
    if (!m_options->skippedRoots().isEmpty())
        showErrorBox(m_main.get(), m_options->skippedRoots().join(u'\n'));
    m_about = std::make_unique<AboutWindow>();
    m_addType = std::make_unique<AddScanTypeDialog>(*m_options->scanTypes());
    m_options->setAddDialog(m_addType.get());
    m_dataWatch = std::make_unique<DataFolderWatch>(DataFolder::path());
    QObject::connect(m_dataWatch.get(), &DataFolderWatch::changed, m_main.get(),
                     [this] { showRecordsOfOthers(); });
}

AppWindows::~AppWindows() = default;

// Nobody asked for this, so it shows no error: a status that cannot be read back keeps the
// labels' texts, and a history file that cannot be read is named by the save at Exit.
void AppWindows::showRecordsOfOthers()
{
    try {
        ShowStoredStatus(m_main->overviewPage()->statusLabels());
    } catch (const PlatformError&) {
        // Silent by design, see above.
    }
    try {
        m_options->historyPage()->reload();
    } catch (const PlatformError&) {
        // Silent by design, see above.
    }
}
