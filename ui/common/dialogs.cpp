#include "common/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <deque>
#include <functional>

namespace orbek::dialogs {

namespace {
struct TestState {
    bool enabled = false;
    std::vector<ShownBox> shown;
    std::deque<QString> folders;
    std::deque<QString> files;
    std::deque<int> answers;
    std::deque<bool> confirmations;
    std::vector<testing::FileDialogCall> file_calls;
    std::function<void(const ShownBox&)> while_shown;
};
TestState& state() {
    static TestState s;
    return s;
}

void record(ShownBox box) {
    state().shown.push_back(box);
    // A copy: what runs may set another.
    if (auto run = state().while_shown) run(box);
}

QString take(std::deque<QString>& answers) {
    if (answers.empty()) return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}
}  // namespace

void error(QWidget* parent, const QString& title, const QString& text) {
    if (state().enabled) {
        record({Kind::Error, title, text});
        return;
    }
    QMessageBox::critical(parent, title, text);
}

void information(QWidget* parent, const QString& title, const QString& text) {
    if (state().enabled) {
        record({Kind::Information, title, text});
        return;
    }
    QMessageBox::information(parent, title, text);
}

int ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons) {
    if (state().enabled) {
        record({Kind::Question, title, text});
        if (state().answers.empty()) return -1;
        const int answer = state().answers.front();
        state().answers.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    std::vector<QAbstractButton*> made;
    for (const QString& b : buttons) made.push_back(box.addButton(b, QMessageBox::AcceptRole));
    if (!made.empty()) box.setDefaultButton(static_cast<QPushButton*>(made.front()));
    // Esc closes the box without an answer.
    box.addButton(QMessageBox::Cancel);
    box.exec();
    const auto it = std::find(made.begin(), made.end(), box.clickedButton());
    return it == made.end() ? -1 : int(it - made.begin());
}

bool confirm(QWidget* parent, const QString& title, const QString& text) {
    if (state().enabled) {
        record({Kind::Question, title, text});
        auto& confirmations = state().confirmations;
        if (confirmations.empty()) return false;
        const bool yes = confirmations.front();
        confirmations.pop_front();
        return yes;
    }
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

QString choose_folder(QWidget* parent, const QString& start_folder) {
    if (state().enabled) return take(state().folders);
    return QFileDialog::getExistingDirectory(parent, QString(), start_folder);
}

QString choose_open_file(QWidget* parent, const QString& title, const QString& filters) {
    if (state().enabled) {
        state().file_calls.push_back({title, filters});
        return take(state().files);
    }
    return QFileDialog::getOpenFileName(parent, title, QString(), filters);
}

namespace testing {
void enable() {
    state().enabled = true;
}
std::vector<ShownBox>& shown() {
    return state().shown;
}
void queue_folder(const QString& answer) {
    state().folders.push_back(answer);
}
void queue_answer(int button) {
    state().answers.push_back(button);
}
void queue_file(const QString& answer) {
    state().files.push_back(answer);
}
void queue_confirmation(bool yes) {
    state().confirmations.push_back(yes);
}
std::vector<FileDialogCall>& file_dialog_calls() {
    return state().file_calls;
}
void while_shown(std::function<void(const ShownBox&)> run) {
    state().while_shown = std::move(run);
}
}  // namespace testing

}  // namespace orbek::dialogs
