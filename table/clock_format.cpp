#include "table/clock_format.h"

namespace borlanda {

namespace {

// A piece of a format: one letter or separator of the pattern, or a whole
// quoted literal, quotes included.
struct Pezzo {
  QString testo;
  bool citato;
};

std::vector<Pezzo> pezzi_di(const QString& formato) {
  std::vector<Pezzo> pezzi;
  for (qsizetype i = 0; i < formato.size();) {
    if (formato[i] != u'\'') {
      pezzi.push_back({QString(formato[i]), false});
      ++i;
      continue;
    }
    // '' inside or outside a literal is a quote character.
    qsizetype j = i + 1;
    while (j < formato.size()) {
      if (formato[j] == u'\'') {
        if (j + 1 < formato.size() && formato[j + 1] == u'\'') {
          j += 2;
          continue;
        }
        break;
      }
      ++j;
    }
    const qsizetype fine = std::min(j + 1, formato.size());
    pezzi.push_back({formato.mid(i, fine - i), true});
    i = fine;
  }
  return pezzi;
}

bool libero(const Pezzo& p, const char16_t* caratteri) {
  if (p.citato || p.testo.size() != 1) return false;
  const QChar c = p.testo[0];
  if (c.isSpace()) return true;
  for (const char16_t* k = caratteri; *k; ++k)
    if (c == QChar(*k)) return true;
  return false;
}

bool zona(const Pezzo& p) { return !p.citato && p.testo == u"t"; }

}  // namespace

QString formato_orologio(const QLocale& locale) {
  std::vector<Pezzo> pezzi = pezzi_di(locale.timeFormat(QLocale::LongFormat));
  for (size_t a = 0; a < pezzi.size();) {
    if (!zona(pezzi[a])) {
      ++a;
      continue;
    }
    size_t b = a;
    while (b < pezzi.size() && zona(pezzi[b])) ++b;
    // The separator before the zone goes with it ("ss t", "ss, t", "ss (t)"),
    // and so does its closing bracket; a zone in front takes the blank after it.
    while (a > 0 && libero(pezzi[a - 1], u",([")) --a;
    while (b < pezzi.size() && libero(pezzi[b], u")]") && !pezzi[b].testo[0].isSpace()) ++b;
    if (a == 0)
      while (b < pezzi.size() && libero(pezzi[b], u"")) ++b;
    pezzi.erase(pezzi.begin() + static_cast<std::ptrdiff_t>(a),
                pezzi.begin() + static_cast<std::ptrdiff_t>(b));
  }
  QString formato;
  for (const Pezzo& p : pezzi) formato += p.testo;
  return formato.isEmpty() ? QStringLiteral("HH:mm:ss") : formato;
}

std::string testo_orologio(const QTime& ora, const QLocale& locale) {
  return locale.toString(ora, formato_orologio(locale)).toStdString();
}

std::vector<std::string> campioni_orologio(const QLocale& locale) {
  const QString formato = formato_orologio(locale);
  std::vector<std::string> testi;
  for (int ora = 0; ora < 24; ++ora)
    for (int cifra = 0; cifra < 10; ++cifra) {
      const int minuti = (cifra % 6) * 10 + cifra;  // 00, 11, ... 55, 06, ... 39
      testi.push_back(locale.toString(QTime(ora, minuti, minuti), formato).toStdString());
    }
  return testi;
}

}  // namespace borlanda
