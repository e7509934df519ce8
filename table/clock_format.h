#pragma once
// The clock's text: the time of day in the locale's long time format, without
// the time zone that Qt's long format adds, so the small box shows hours,
// minutes and seconds as the user's regional settings write them.

#include <QLocale>
#include <QString>
#include <QTime>
#include <string>
#include <vector>

namespace borlanda {

// The locale's long time format with its time-zone part and the separators
// around it taken out; quoted literal text is left alone.
QString formato_orologio(const QLocale& locale);

std::string testo_orologio(const QTime& ora, const QLocale& locale);

// The clock's text at times that bring out every hour of the day and every
// digit in each place of the minutes and seconds: the box must hold the
// widest of them.
std::vector<std::string> campioni_orologio(const QLocale& locale);

}  // namespace borlanda
