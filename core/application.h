#pragma once

#include <QApplication>

namespace ris {

// The client's application object. Its event dispatch is the last guard of every handler: a
// database failure or any other exception that leaves a click, key or timer handler is shown as
// the standard failure box, and the window it came from stays open with everything typed in it,
// instead of ending the program.
class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    ~Application() override;
    bool notify(QObject *receiver, QEvent *event) override;

    // How many exceptions the guard caught in this run.
    static int caughtCount();
};

} // namespace ris
