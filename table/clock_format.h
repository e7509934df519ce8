#pragma once
// The clock's text: the time of day in the locale's long time format, without
// the time zone that Qt's long format adds, so the small box shows hours,
// minutes and seconds as the user's regional settings write them.

#include <QLocale>
#include <QString>
#include <QTime>
#include <string>

namespace borlanda {

// The locale's long time format with its time-zone part and the separators
// around it taken out; quoted literal text is left alone.
QString formato_orologio(const QLocale& locale);

std::string testo_orologio(const QTime& ora, const QLocale& locale);

}  // namespace borlanda
