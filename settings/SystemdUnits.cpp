/*
 * Builds the service and timer texts for the scheduled clean as bytes, so a program path that is
 * not UTF-8 can still be expressed. refusalOf has to pass a path before executableWord quotes it,
 * since the quoting adds no escapes for quotes or backslashes. serviceText puts that word into its
 * command line, and timerText points at the service by name.
 */
#include "settings/SystemdUnits.h"

#include "platform/text/EscapedBytes.h"
#include "Product.h"
#include "settings/CleanSchedule.h"

namespace SystemdUnits {

QString refusalOf(const QByteArray& executable)
{
    for (const char c : executable) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            return QStringLiteral("a double quote");
        case '\'':
            return QStringLiteral("a single quote");
        case '\\':
            return QStringLiteral("a backslash");
        case '\t':
            return QStringLiteral("a tab");
        case '\n':
            return QStringLiteral("a line break");
        case '\r':
            return QStringLiteral("a carriage return");
        default:
            break;
        }
        // The unsigned copy matters: where char is signed, bytes from 0x80 up are negative and
        // would count as control characters. Byte 0x1B is reported as "0x1b".
        if (byte < 0x20 || byte == 0x7F)
            return QStringLiteral("the control character 0x%1")
                .arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
    return {};
}

QByteArray executableWord(const QByteArray& executable)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray word = ":\"";
    for (qsizetype at = 0; at < executable.size();) {
        const char c = executable[at];
        const auto byte = static_cast<unsigned char>(c);
        // Whole UTF-8 sequences are copied unchanged, while a stray byte 0xFF becomes the four
        // characters \xff and the scan resumes at the very next byte.
        if (byte >= 0x80) {
            if (const int length = Utf8SequenceLength(executable, at); length > 0) {
                word.append(executable.sliced(at, length));
                at += length;
            } else {
                word.append("\\x").append(hex[byte >> 4]).append(hex[byte & 15]);
                ++at;
            }
            continue;
        }
        // A path /opt/50%/b comes out as :"/opt/50%%/b".
        if (c == '%')
            word.append("%%");
        else
            word.append(c);
        ++at;
    }
    return word.append('"');
}

QByteArray serviceText(const QByteArray& executable, int olderThanDays)
{
    // With Type=oneshot the unit counts as starting until the clean exits. Nice and the idle I/O
    // class let other work go first.
    return "[Unit]\n"
           "Description=" +
           QByteArray(Product::Title) +
           ": scheduled clean of junk files\n"
           "\n"
           "[Service]\n"
           "Type=oneshot\n"
           "ExecStart=" +
           executableWord(executable) + " clean --yes --notify --older-than " +
           QByteArray::number(olderThanDays) +
           "\n"
           "Nice=10\n"
           "IOSchedulingClass=idle\n";
}

QByteArray timerText(const QString& calendar)
{
    // WantedBy is what `systemctl enable` reads to create the link in timers.target.wants, the one
    // ScheduleChange looks for when it turns the schedule off.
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
