#pragma once

#include "platform/characters/character.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QProcess;
class QTimer;
class QVariantAnimation;

namespace ris {

// A character's own small window: its picture, its name under it and, while it speaks, a speech
// bubble above it. Frameless and on top of every window; the shape is cut to the drawing, so
// only the character shows on the desktop. It can be dragged with the mouse.
class CharacterWindow : public QWidget {
    Q_OBJECT
public:
    explicit CharacterWindow(const CharacterLook &look);
    ~CharacterWindow() override;

    // Empty hides the bubble.
    void setBubble(const QString &text);
    QString bubble() const { return m_bubble; }
    // Where the character's own top left corner (below the bubble) is inside the window.
    QPoint characterOrigin() const;

signals:
    void doubleClicked();
    // The character was dragged so that its top left corner is now at `position` (screen).
    void dragged(const QPoint &position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void layOut();
    QRect pictureRect() const;
    QRect nameRect() const;
    QRect bubbleRect() const;
    QRect bubbleTextRect() const;

    CharacterLook m_look;
    QString m_bubble;
    int m_bodyWidth = 0;
    int m_bubbleHeight = 0; // the bubble with its tail; 0 without one
    QSize m_bubbleText;
    QPoint m_pressOffset;
};

// The character on the screen. Show, Hide and IdleOn take effect at once; MoveTo glides there,
// Play moves the character for a moment, Speak shows the words in the bubble (and says them
// through espeak-ng where it is installed) for a time that follows their length. A hidden
// character does not speak or play: those requests end at once.
class ScreenCharacter : public AnimatedCharacter {
    Q_OBJECT
public:
    ScreenCharacter(const QString &id, CharacterLook look);
    ~ScreenCharacter() override;

    // The character's window, made on first use.
    CharacterWindow *window();
    // The character's top left corner on the screen, as MoveTo gave it.
    QPoint position() const { return m_position; }

    // espeak-ng as found in PATH at first use; empty says nothing aloud.
    static QString voiceProgram();
    static void setVoiceProgram(const QString &program);

protected:
    void perform(const CharacterRequest &request) override;
    void interrupt() override;

private:
    void place(const QPoint &offset = QPoint());
    // Runs `step` with 0..1 over `ms`, then `done`.
    void animate(int ms, std::function<void(double)> step, std::function<void()> done);
    void moveTo(const QPoint &target);
    void play(const QString &animation);
    void speak(const QString &text);
    void speechPartDone(int serial);
    void idleTick();

    QPointer<CharacterWindow> m_window;
    // Children of the window: they go with it.
    QPointer<QVariantAnimation> m_animation;
    QPointer<QTimer> m_speechTimer;
    QPointer<QTimer> m_idleTimer;
    QPointer<QProcess> m_voice;
    QPoint m_position{40, 40};
    bool m_idleOn = false;
    int m_speechSerial = 0;
    int m_speechPartsLeft = 0;
};

} // namespace ris
