#include "engine/scan/CostlyCaches.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace {

// By the folder each tool makes in the cache home.
constexpr std::string_view costlyNames[] = {
    "huggingface",   // Hugging Face model and data sets hub
    "torch",         // PyTorch hub models
    "whisper",       // OpenAI Whisper models
    "lm-studio",     // LM Studio's downloaded models
    "modelscope",    // ModelScope models
    "kagglehub",     // Kaggle models and data sets
    "ms-playwright", // browsers downloaded by Playwright
    "ms-playwright-go",
    "puppeteer",     // browsers downloaded by Puppeteer
    "Cypress",       // Cypress's test browser runtime
    "selenium",      // Selenium's browser drivers
    "bazelisk",      // Bazel releases
    "coursier",      // Scala toolchains and libraries
    "pypoetry",      // Poetry's virtual environments of projects
    "winetricks",    // installers, some no longer offered anywhere
    "JetBrains",     // JetBrains IDEs' indexes, slow to rebuild, and their local history
};

} // namespace

namespace CostlyCaches {

bool isCostly(std::string_view name)
{
    return std::find(std::begin(costlyNames), std::end(costlyNames), name) != std::end(costlyNames);
}

QString reason()
{
    return QCoreApplication::translate(
        "CostlyCaches", "Not ticked: it takes long or costs money to fetch again");
}

} // namespace CostlyCaches
