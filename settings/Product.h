#pragma once

#include <QString>

// The product's name and web addresses.
namespace Product {

// The application title: window caption, tray hint and the autostart entry's name.
inline QString title()
{
    return QStringLiteral("Vantrel Brushwinder");
}

// Opened in the browser by "About" and "Help" and quoted in the recommendation mail.
inline QString homePage()
{
    return QStringLiteral("https://vantrel.example");
}

inline QString downloadPage()
{
    return homePage() + QStringLiteral("/download.html");
}

} // namespace Product
