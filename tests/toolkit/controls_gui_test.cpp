// A text box hidden at the start is built only when first shown, and is then
// the box it would have been all along: in its layer among the controls, with
// what was set on it meanwhile.

#include <gtest/gtest.h>

#include <QTextEdit>
#include <QWidget>

#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/runtime.h"

namespace {

// Higher is nearer the front.
qsizetype strato(const QWidget* w) { return w->parentWidget()->children().indexOf(w); }

tk::TextBox::Aspetto nascosta(tk::TextBox::Tipo tipo) {
  tk::TextBox::Aspetto a;
  a.tipo = tipo;
  a.nascosta = true;
  return a;
}

TEST(HiddenTextBox, BuiltWhenFirstShownInTheLayerItWouldHaveHad) {
  struct Caso {
    const char* nome;
    bool alza_casella;     // the box raised before it is built
    bool abbassa_seconda;  // the picture made after the box lowered meanwhile
    bool sopra_la_seconda;
  };
  const Caso casi[] = {
      {"as made: between the picture before it and the one after", false, false, false},
      {"raised while not built", true, false, true},
      {"the later picture lowered", false, true, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
    tk::Form form("layers");
    tk::Picture prima(form, 1);
    tk::TextBox casella(form, 1, nascosta(tk::TextBox::Tipo::Righe));
    tk::Picture seconda(form, 2);
    casella.move(10, 20, 100, 50);
    casella.setText("built later");
    if (c.alza_casella) casella.zOrder(0);
    if (c.abbassa_seconda) seconda.zOrder(1);
    EXPECT_FALSE(casella.costruita());
    EXPECT_FALSE(casella.visible());
    EXPECT_EQ(casella.text(), "built later");

    casella.setVisible(true);
    ASSERT_TRUE(casella.costruita());
    QWidget* w = casella.widget();
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(qobject_cast<QTextEdit*>(w)->toPlainText(), "built later");
    if (!c.abbassa_seconda) {
      EXPECT_GT(strato(w), strato(prima.widget()));
    }
    EXPECT_EQ(strato(w) > strato(seconda.widget()), c.sopra_la_seconda);
  }
}

}  // namespace
