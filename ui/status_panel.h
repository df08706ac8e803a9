#pragma once
// The status line and the progress bar.
#include <QString>
#include <QVariant>
#include <QWidget>
#include <optional>

class QLabel;
class QProgressBar;

namespace orbek {

class StatusPanel : public QWidget {
    Q_OBJECT
  public:
    explicit StatusPanel(QWidget* parent = nullptr);

    // Either part may be left as it is. The value is clamped to 0..100; what is no number counts
    // as 0. The change is on screen before this returns, even while the UI thread stays busy.
    void set_status(const std::optional<QString>& text, const std::optional<QVariant>& percent);
    void set_status(const QString& text, double percent) { set_status(text, QVariant(percent)); }

    QString text() const;
    double value() const { return value_; }  // exact; the bar shows it rounded

  Q_SIGNALS:
    void textChanged(const QString& text);

  private:
    QLabel* label_;
    QProgressBar* bar_;
    double value_ = 0;
};

}  // namespace orbek
