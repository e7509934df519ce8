#pragma once
// Where a line edit shows its text, measured as the style lays it out.

#include <QLineEdit>
#include <QRect>
#include <QStyle>
#include <QStyleOptionFrame>

namespace borlanda::prova {

// What a line edit shows of its text: its contents less the text margins.
inline QRect contenuti(const QLineEdit& e) {
  QStyleOptionFrame o;
  o.initFrom(&e);
  o.rect = e.contentsRect();
  o.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, &e) : 0;
  o.state |= QStyle::State_Sunken;
  return e.style()
      ->subElementRect(QStyle::SE_LineEditContents, &o, &e)
      .marginsRemoved(e.textMargins());
}

}  // namespace borlanda::prova
