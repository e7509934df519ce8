#pragma once
// Menu items of the menu bar: caption with its access key, check mark and
// enabled state, read and set; a click event with the item's index in its
// group; drop-down titles, submenus and commands right on the bar.
//
// Check marks are the game's alone: an item never ticks or unticks itself when
// chosen, the handler decides.

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tk {

class Form;

class MenuItem {
 public:
  enum class Tipo {
    Comando,  // a command: on the bar (Quit) or in a drop-down (New Game)
    Tendina,  // a title on the bar or a submenu: opens the items under it
  };

  // An item on the menu bar.
  MenuItem(Form& form, const std::string& caption, Tipo tipo);
  // An item under `padre`, with its index in its group (-1 outside a group).
  MenuItem(MenuItem& padre, const std::string& caption, Tipo tipo, int indice = -1);
  ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  // Another member of this item's group, shown right after `dopo`.
  std::unique_ptr<MenuItem> aggiungi_dopo(int indice, const std::string& caption);

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool checked() const { return spuntato_; }
  void setChecked(bool c);
  bool enabled() const;
  void setEnabled(bool e);
  bool visible() const;
  void setVisible(bool v);
  int indice() const { return indice_; }

  // Click; for a drop-down title, the opening of its menu.
  std::function<void(int indice)> on_click;

  // Chooses the item as the user would: nothing happens when it or a menu
  // above it is disabled or hidden.
  void scegli() const;
  bool raggiungibile() const;

  QAction* action() const { return azione_; }
  QMenu* menu() const { return menu_; }

 private:
  void collega();
  void aggiorna_icona();

  std::string caption_;
  Tipo tipo_;
  int indice_;
  bool spuntato_ = false;
  MenuItem* padre_ = nullptr;
  QPointer<QAction> azione_;
  QPointer<QMenu> menu_;
};

// A menu group addressed by index; members may be added at run time.
class MenuGroup {
 public:
  MenuItem& operator[](int i) { return *membri_.at(static_cast<size_t>(i - primo_)); }
  const MenuItem& operator[](int i) const { return *membri_.at(static_cast<size_t>(i - primo_)); }
  void aggiungi(std::unique_ptr<MenuItem> m) {
    if (membri_.empty()) primo_ = m->indice();
    membri_.push_back(std::move(m));
  }
  // Adds member ubound() + 1 after the last one.
  MenuItem& carica(const std::string& caption);
  int lbound() const { return primo_; }
  int ubound() const { return primo_ + static_cast<int>(membri_.size()) - 1; }

 private:
  int primo_ = 0;
  std::vector<std::unique_ptr<MenuItem>> membri_;
};

}  // namespace tk
