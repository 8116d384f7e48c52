#pragma once
// Switches the C library's number formatting (LC_NUMERIC) to a German locale, whose
// decimal point is ',', while it lives, so that tests can show that no text the program
// writes depends on it. Uses an installed German locale, or else builds one with
// localedef in a temporary folder (once per process).

#include <QByteArray>
#include <QString>

class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale &) = delete;
    CommaDecimalLocale &operator=(const CommaDecimalLocale &) = delete;

    // Whether the locale is in force; when not, why.
    bool isActive() const { return active; }
    QString failure() const { return reason; }

private:
    bool activate();

    QByteArray saved;
    QByteArray savedLocalePath;
    bool hadLocalePath = false;
    bool active = false;
    QString reason;
};
