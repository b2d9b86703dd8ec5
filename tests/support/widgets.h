#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace ris::test {

// The control `name` of `parent`, or a test failure saying which one is missing.
template <class T> T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}

// Answers the next modal dialog once it is shown: `handler` gets the dialog (to fill in and
// click); it runs from the dialog's own event loop. Gives up after `timeoutMs`.
void answerNextModal(std::function<void(QWidget *)> handler, int timeoutMs = 5000);

// The same for the next modal dialog that `accept` takes (a preview, not the window under it
// that was modal already).
void answerNextModalWhere(std::function<bool(QWidget *)> accept,
                          std::function<void(QWidget *)> handler, int timeoutMs = 5000);

// Counts the modal dialogs answered so far through answerNextModal (to check none was missed).
int answeredModals();
// Drops every answer still waiting for its dialog: for a test that answers each dialog that comes
// and re-arms after it, once the last one has come.
void forgetModalAnswers();

} // namespace ris::test
