#pragma once
// At most one paint a frame while a motion is paced. A motion of many small
// steps would otherwise paint every step that moves a pixel; the repaint
// requests that come within a frame of the last paint are held back instead
// and sent again once the frame is up, so the steps inside one frame share
// one paint, which shows the latest of them.

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <vector>

namespace tk {

class Runtime;

// Holds requests back only while the runtime waits for an instant.
class Fotogrammi : public QObject {
 public:
  explicit Fotogrammi(const Runtime& rt);
  ~Fotogrammi() override;

  bool in_sospeso() const { return !trattenuti_.empty(); }
  // When the held requests are due.
  int64_t scadenza_us() const;
  // Sends the held requests again: all of them, or only once their frame is up.
  void rilascia();
  void rilascia_se_scaduti();

 protected:
  bool eventFilter(QObject* destinatario, QEvent* e) override;

 private:
  const Runtime& rt_;
  int64_t ultimo_us_ = INT64_MIN / 2;  // the last paint let through
  std::vector<QPointer<QObject>> trattenuti_;
};

}  // namespace tk
