#include "app/AppWindows.h"

#include "app/TAboutForm.h"
#include "platform/CheckableListModel.h"
#include "settings/ui/TADDScanTypeFiles.h"
#include "settings/ui/TForm2option.h"
#include "widgets/ErrorBox.h"

AppWindows::AppWindows(TForm1::Hooks hooks)
    // The options dialog's controls come first because the main window's clean runs hold
    // its lists; its creation step, the loading of the settings, still runs after the main
    // window's.
    : m_options(std::make_unique<TForm2option>())
    , m_main(std::make_unique<TForm1>(*m_options, std::move(hooks)))
{
    // A failing creation step is reported; the remaining windows are still created.
    runGuarded(nullptr, [this] { m_main->FormCreate(); });
    runGuarded(nullptr, [this] { m_options->FormCreate(); });
    m_about = std::make_unique<TAboutForm>();
    m_addType = std::make_unique<TADDScanTypeFiles>(*m_options->ListViewScanType());
    m_options->setAddDialog(m_addType.get());
}

AppWindows::~AppWindows() = default;
