#pragma once
// Modal boxes and file dialogs behind one seam, so that tests answer them in advance and no test
// can hang on a box.
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace orbek::dialogs {

enum class Kind { Error, Information, Question };

struct ShownBox {
    Kind kind;
    QString title;
    QString text;
};

void error(QWidget* parent, const QString& title, const QString& text);
void information(QWidget* parent, const QString& title, const QString& text);
// A question with Yes and No, No the default: true for Yes.
bool confirm(QWidget* parent, const QString& title, const QString& text);

// A question answered by one of buttons (their texts, the first the default): the index of
// the one pressed, or -1 when the box was closed without an answer.
int ask(QWidget* parent, const QString& title, const QString& text, const QStringList& buttons);

// Returns the chosen folder, or an empty text when cancelled.
QString choose_folder(QWidget* parent, const QString& start_folder);
// filters as for QFileDialog ("Text (*.txt);;All (*.*)"); empty text when cancelled.
QString choose_open_file(QWidget* parent, const QString& title, const QString& filters);

// Test mode: boxes are recorded instead of shown; dialogs take the queued answers, and cancel
// when none is queued.
namespace testing {
void enable();
std::vector<ShownBox>& shown();
void queue_folder(const QString& answer);  // an empty answer cancels
void queue_answer(int button);             // for ask(); none queued: closed (-1)
void queue_file(const QString& answer);
void queue_confirmation(bool yes);  // the next confirm(); none queued: No
struct FileDialogCall {
    QString title;
    QString filters;
};
std::vector<FileDialogCall>& file_dialog_calls();
// Runs while a box would be on screen, as the user's time with it (an empty function: none).
// A real box runs an event loop of its own until it is closed; a test may do the same here.
void while_shown(std::function<void(const ShownBox&)> run);
}  // namespace testing

}  // namespace orbek::dialogs
