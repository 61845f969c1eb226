/*
 * Builds the texts of a systemd service and its timer in memory; storing them is left to the
 * caller. The timer points at the service by CleanSchedule::serviceName(), so the service text
 * must be installed under that name for the pair to work. The executable's path passes through
 * quotedWord, while the calendar text goes in as it is and must be a single line that OnCalendar
 * accepts.
 */
#include "cli/SystemdUnits.h"

#include "Product.h"
#include "settings/CleanSchedule.h"

namespace SystemdUnits {

QByteArray quotedWord(const QByteArray& word)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray quoted = "\"";
    for (const char c : word) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative: compared directly it would
        // pass the < 0x20 test and index hex below zero. A newline, 0x0A, becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            quoted.append('\\').append(c);
        else if (c == '%')
            quoted.append("%%");
        else if (c == '$')
            quoted.append("$$");
        else if (byte < 0x20 || byte == 0x7F)
            quoted.append("\\x").append(hex[byte >> 4]).append(hex[byte & 15]);
        else
            quoted.append(c);
    }
    return quoted.append('"');
}

QByteArray serviceText(const QByteArray& executable, int olderThanDays)
{
    return "[Unit]\n"
           "Description=" +
           QByteArray(Product::Title) +
           ": scheduled clean of junk files\n"
           "\n"
           "[Service]\n"
           "Type=oneshot\n"
           "ExecStart=" +
           quotedWord(executable) + " clean --yes --older-than " +
           QByteArray::number(olderThanDays) +
           "\n"
           "Nice=10\n"
           "IOSchedulingClass=idle\n";
}

QByteArray timerText(const QString& calendar)
{
    return "[Unit]\n"
           "Description=" +
           QByteArray(Product::Title) + ": scheduled clean of junk files, " + calendar.toUtf8() +
           "\n"
           "\n"
           "[Timer]\n"
           "OnCalendar=" +
           calendar.toUtf8() +
           "\n"
           "Persistent=true\n"
           "Unit=" +
           CleanSchedule::serviceName().toUtf8() +
           "\n"
           "\n"
           "[Install]\n"
           "WantedBy=timers.target\n";
}

} // namespace SystemdUnits
