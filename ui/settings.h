#pragma once
// In-memory settings: a value holder with change notification, bound to the controls that show it.
// The setting is the single source of truth; controls only mirror it.
#include <QObject>
#include <QString>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace orbek {

class SettingBase : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed();
};

template <class T>
class Setting : public SettingBase {
public:
    explicit Setting(T initial = T{}) : value_(std::move(initial)) {}
    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    void set(const T& v) {
        if (v == value_) return;
        value_ = v;
        Q_EMIT changed();
    }
    Setting& operator=(const T& v) {
        set(v);
        return *this;
    }

private:
    T value_;
};

// Two-way bindings. The control takes the setting's value now and follows it from then on; the
// user's edits go into the setting. A binding ends with the control.
void bind(QLineEdit* entry, Setting<QString>& setting);
void bind(QCheckBox* check, Setting<bool>& setting);
void bind(QComboBox* list, Setting<QString>& setting);  // read-only list: the current item's text
void bind(QRadioButton* radio, Setting<QString>& setting, const QString& value);

}  // namespace orbek
