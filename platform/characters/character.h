#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace ris {

// What a character file (merlin.acs, Bonzi.acs; the format is described in the files
// themselves) holds.
struct CharacterLook {
    QString name;
    QColor frame;
    QColor bubble;
    QColor text;
    QString voice; // for espeak-ng; empty is its default voice
    QImage picture;
};

// Reads a character file. A file that is missing, cannot be read or is no character file throws
// std::runtime_error naming the file.
CharacterLook readCharacterFile(const QString &file);

// One request to a character, as it was queued.
struct CharacterRequest {
    enum Kind { Show, Hide, MoveTo, Play, Speak, IdleOn };
    Kind kind = Show;
    QPoint point;    // MoveTo
    QString text;    // Play: the animation; Speak: the words
    bool on = false; // IdleOn
    // "Show", "MoveTo 10,20", "Play Wave", "Speak Hello", "IdleOn true"
    QString describe() const;
};

// An animated character of the main window, in place of the desktop's agent characters. The
// requests are queued and run one after the other from the event loop, in the order they were
// made, so a caller never waits for a character; Stop drops what is queued and ends the running
// one at once.
class AnimatedCharacter : public QObject {
    Q_OBJECT
public:
    AnimatedCharacter(const QString &id, CharacterLook look);
    ~AnimatedCharacter() override;

    // The name the character was loaded under; DblClick carries it.
    QString id() const { return m_id; }
    const CharacterLook &look() const { return m_look; }

    void Show();
    void Hide();
    // The character's top left corner, in screen pixels.
    void MoveTo(int x, int y);
    // "Wave", "GetAttention", "announce", "MailCheckFull", "MailNext", "MailReturn", ...
    void Play(const QString &animation);
    void Speak(const QString &text);
    // Idle movements while nothing is asked of it.
    void setIdleOn(bool on);
    void Stop();

    // A request is running or waiting.
    bool busy() const { return m_running || !m_queue.empty(); }

signals:
    void DblClick(const QString &characterID);
    // The last queued request has run.
    void idle();

protected:
    // Runs one request; finish() says it is done, at once or later from the event loop.
    virtual void perform(const CharacterRequest &request) = 0;
    // Stop: the running request (if any) ends now, without calling finish().
    virtual void interrupt() {}
    void finish();

private:
    void enqueue(CharacterRequest request);
    void schedule();
    void runNext();

    QString m_id;
    CharacterLook m_look;
    std::deque<CharacterRequest> m_queue;
    bool m_running = false;
    bool m_scheduled = false;
};

// Records every request in the order it runs, without a window (for tests).
class RecordingCharacter : public AnimatedCharacter {
    Q_OBJECT
public:
    using AnimatedCharacter::AnimatedCharacter;
    // As CharacterRequest::describe gives them, and "Stop".
    const QStringList &requests() const { return m_requests; }

protected:
    void perform(const CharacterRequest &request) override;
    void interrupt() override;

private:
    QStringList m_requests;
};

// The main window's Agent1: loads characters by name from their files and passes their double
// clicks on.
class Agent : public QObject {
    Q_OBJECT
public:
    enum class Kind { OnScreen, Recording };
    explicit Agent(Kind kind = Kind::OnScreen);
    ~Agent() override;

    // Loads the character in `file` under `id`, replacing one loaded under that id before.
    // Throws std::runtime_error when the file is missing, unreadable or no character file.
    AnimatedCharacter *Load(const QString &id, const QString &file);
    // The character loaded under `id` (case ignored), or null.
    AnimatedCharacter *Characters(const QString &id) const;
    void Unload(const QString &id);

signals:
    void DblClick(const QString &characterID);

private:
    Kind m_kind;
    std::vector<std::unique_ptr<AnimatedCharacter>> m_characters;
};

} // namespace ris
