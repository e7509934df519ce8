/*
 * Wraps one QAction per MenuItem, with a QMenu for drop-downs, placed on the bar or under a parent
 * item. Clicks, and for drop-downs the opening of the menu, reach on_click through the runtime's
 * handler runner with the item's group index. The check state is shown as a drawn tick icon and
 * changes only through setChecked. MenuGroup indexes its members from the first member's index
 * onward.
 */
#include "menu.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "form.h"
#include "runtime.h"

namespace tk {
namespace {

// The tick drawn beside a checked item.
const QIcon& spunta() {
  // Built once on first use and shared by every item.
  static const QIcon icona = [] {
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter q(&p);
    q.setRenderHint(QPainter::Antialiasing);
    QPen penna(QColor(20, 20, 20), 2.2);
    penna.setCapStyle(Qt::RoundCap);
    penna.setJoinStyle(Qt::RoundJoin);
    q.setPen(penna);
    QPainterPath tratto;
    tratto.moveTo(3.5, 8.5);
    tratto.lineTo(6.5, 11.5);
    tratto.lineTo(12.5, 4.5);
    q.drawPath(tratto);
    return QIcon(p);
  }();
  return icona;
}

}  // namespace

MenuItem::MenuItem(Form& form, const std::string& caption, Tipo tipo)
    : caption_(caption), tipo_(tipo), indice_(-1) {
  QMenuBar* barra = form.menuBar();
  if (tipo == Tipo::Tendina) {
    menu_ = barra->addMenu(QString::fromStdString(caption));
    azione_ = menu_->menuAction();
  } else {
    azione_ = barra->addAction(QString::fromStdString(caption));
  }
  collega();
}

MenuItem::MenuItem(MenuItem& padre, const std::string& caption, Tipo tipo, int indice)
    : caption_(caption), tipo_(tipo), indice_(indice), padre_(&padre) {
  if (tipo == Tipo::Tendina) {
    // The parent must be a drop-down: its menu_ is used directly.
    menu_ = padre.menu_->addMenu(QString::fromStdString(caption));
    azione_ = menu_->menuAction();
  } else {
    azione_ = padre.menu_->addAction(QString::fromStdString(caption));
  }
  collega();
}

MenuItem::~MenuItem() {
  // The QPointers read null if Qt has already destroyed the object along with its parent.
  if (menu_) {
    delete menu_;
  } else if (azione_) {
    delete azione_;
  }
}

void MenuItem::collega() {
  // Keeps the tick icon visible even where menus hide icons by default.
  azione_->setIconVisibleInMenu(true);
  if (menu_) {
    // A drop-down reports a click when its menu is about to open, not when an item in it is
    // chosen.
    QObject::connect(menu_.data(), &QMenu::aboutToShow, [this] {
      if (on_click) Runtime::corrente().esegui_gestore([this] { on_click(indice_); });
    });
  } else {
    QObject::connect(azione_.data(), &QAction::triggered, [this] {
      if (on_click) Runtime::corrente().esegui_gestore([this] { on_click(indice_); });
    });
  }
}

std::unique_ptr<MenuItem> MenuItem::aggiungi_dopo(int indice, const std::string& caption) {
  // Only works for an item with a parent menu, because padre_ is dereferenced.
  auto nuovo = std::make_unique<MenuItem>(*padre_, caption, Tipo::Comando, indice);
  // addAction put it last; move it right after this item.
  QMenu* m = padre_->menu_;
  const QList<QAction*> azioni = m->actions();
  const qsizetype qui = azioni.indexOf(azione_.data());
  // For example, with actions [A, B, C, new] and this item B at 1, azioni[2] is C, so new is moved
  // before C, giving [A, B, new, C]. When this item is last, new already follows it and nothing
  // moves.
  if (qui >= 0 && qui + 1 < azioni.size() && azioni[qui + 1] != nuovo->azione_) {
    m->removeAction(nuovo->azione_);
    m->insertAction(azioni[qui + 1], nuovo->azione_);
  }
  return nuovo;
}

void MenuItem::setCaption(const std::string& c) {
  caption_ = c;
  azione_->setText(QString::fromStdString(c));
}

void MenuItem::setChecked(bool c) {
  spuntato_ = c;
  aggiorna_icona();
}

// An empty icon removes the tick.
void MenuItem::aggiorna_icona() { azione_->setIcon(spuntato_ ? spunta() : QIcon()); }

bool MenuItem::enabled() const { return azione_->isEnabled(); }
void MenuItem::setEnabled(bool e) { azione_->setEnabled(e); }
bool MenuItem::visible() const { return azione_->isVisible(); }
void MenuItem::setVisible(bool v) { azione_->setVisible(v); }

bool MenuItem::raggiungibile() const {
  // Walks up through every parent to the bar, so a hidden or disabled menu anywhere above blocks
  // the choice.
  for (const MenuItem* m = this; m; m = m->padre_)
    if (!m->enabled() || !m->visible()) return false;
  return true;
}

void MenuItem::scegli() const {
  if (!raggiungibile()) return;
  if (menu_) {
    // Emitting the signal runs on_click as a real opening would, without showing the menu.
    emit menu_->aboutToShow();
  } else {
    azione_->trigger();
  }
}

MenuItem& MenuGroup::carica(const std::string& caption) {
  // The group must not be empty. For example, with members 0 to 2, the new item gets index 3 and
  // appears after member 2.
  MenuItem& ultimo = *membri_.back();
  membri_.push_back(ultimo.aggiungi_dopo(ubound() + 1, caption));
  return *membri_.back();
}

}  // namespace tk
